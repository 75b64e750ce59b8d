#pragma once
// Tfbrig: the form of the rigid column base with stiffener plates (connection type 22). A column
// welded to a base plate braced by stiffeners, anchored by 4, 6, 8 or 10 anchor bolts in a
// concrete block, under a normal force, a shear force and a moment. Its window is the form
// resource Tfbrig.form; its calculation is Brig.h, written into the report by Calcular
// (RelatorioBrig.cpp).
//
// Two plate layouts: "Não estendida" (cbx_aba, I columns only) puts the anchors between the
// column flanges beside the web, placed by a, g, s, b, Af1 and Af2; otherwise the plate extends
// past the column and the anchors stand beyond it, placed by a, b, c, g and s. The anchorage
// method moves with the anchor's shape, as in the pinned base.

#include <string>

#include "app/checks/FormularioBases.h"
#include "app/framework/Tfpai.h"
#include "connections/base_rigid/Brig.h"

namespace pelvarn::base_rigid {

class Tfbrig : public Tfpai {
 public:
  explicit Tfbrig(vcl::TComponent* owner);

  void AtualizarUnidades() override;
  void CriarFlechas() override;
  bool Calcular() override;
  void AposInicializar() override;
  void SelecionarPerfil(int tag) override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  bool ValidarDados() override;
  int EditAlterado(int n, int tecla) override;
  void Fechar() override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  // Mode 1 the column drawing, 2 the anchor layout; then, every mode, captions and enabling.
  void AtualizarOpcoes(int modo) override;

  void ListaElementos();
  // With automatic completion on, the dependent inputs of the column, the plate and the anchor
  // diameter again (after an option changed).
  void RecalcularDependentes(int modo);
  int Secao() const { return secao_; }
  int NumeroChumbadores() const;
  // The plate not extended beyond an I column.
  bool NaoEstendida() const { return cbx_aba->Checked(); }
  Opcoes OpcoesCalculo() const;

  // ----- handlers
  void cbx_corClick(vcl::TObject* Sender);
  void cb_nchChange(vcl::TObject* Sender);
  void rb_p1Click(vcl::TObject* Sender);
  void cbx_abaClick(vcl::TObject* Sender);
  void cbx_ciClick(vcl::TObject* Sender);
  void rb_adbClick(vcl::TObject* Sender);
  void RadioButton1Click(vcl::TObject* Sender);
  void RadioButton2Click(vcl::TObject* Sender);
  void RB_chumbGanchoClick(vcl::TObject* Sender);
  void RB_chumbHasteRetaClick(vcl::TObject* Sender);
  void BitBtn3Click(vcl::TObject* Sender);

  // ----- controls of Tfbrig.form
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;  // anchor layout, over the column drawing
  vcl::TImage* im_2 = nullptr;  // column drawing
  vcl::TImage* im_chum = nullptr;
  vcl::TImage* im_homo = nullptr;
  vcl::TImage* icaixav = nullptr;
  vcl::TImage* icaixah = nullptr;
  vcl::TLabel* Label9 = nullptr;
  vcl::TLabel* Label10 = nullptr;
  vcl::TLabel* Label48 = nullptr;
  vcl::TLabel* Label46 = nullptr;  // dimension symbols of Edit23, Edit25, Edit24, Edit26, Edit18
  vcl::TLabel* Label28 = nullptr;
  vcl::TLabel* Label47 = nullptr;
  vcl::TLabel* Label29 = nullptr;
  vcl::TLabel* Label131 = nullptr;
  vcl::TRadioButton* rb_com = nullptr;
  vcl::TRadioButton* rb_tra = nullptr;
  vcl::TRadioButton* cbx_cor = nullptr;
  vcl::TRadioButton* cbx_lam = nullptr;
  vcl::TComboBox* cb_nch = nullptr;
  vcl::TCheckBox* cbx_aba = nullptr;
  vcl::TCheckBox* cbx_ci = nullptr;
  vcl::TRadioButton* rb_p1 = nullptr;
  vcl::TRadioButton* rb_p2 = nullptr;
  vcl::TRadioButton* rb_adb = nullptr;
  vcl::TRadioButton* rb_adm = nullptr;
  vcl::TRadioButton* RadioButton1 = nullptr;
  vcl::TRadioButton* RadioButton2 = nullptr;
  vcl::TRadioButton* RB_chumbGancho = nullptr;
  vcl::TRadioButton* RB_chumbHasteReta = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  // The anchorage method and the anchor's shape, moving together.
  checks::MetodoAncoragem MetodoDeAncoragem() const { return {RadioButton1, RadioButton2, RB_chumbGancho, RB_chumbHasteReta}; }
  // The tension of one anchor (kgf) the AISC length is taken for.
  float TracaoPorChumbador() const;
  float ComprimentoAiscSemArredondar() const;
  void CompletarAncoragens();
  void CompletarNaoEstendida(int n);
  void CompletarEstendida(int n);

  int secao_ = 255;
  std::string designacaoLida_;
};

}  // namespace pelvarn::base_rigid
