#pragma once
// Tfbflex: the form of the pinned column base (connection type 21). The column stands on a base
// plate held by two anchor bolts in a concrete block, with an optional shear bar under the plate.
// Its window is the form resource Tfbflex.form; its calculation is Bflex.h, written into the
// report by Calcular (RelatorioBflex.cpp).
//
// The options move in pairs: the anchorage method goes with the anchor's shape (NBR 6118 with a
// hooked bolt, AISC-LRFD with a straight one), and a base in tension takes the Bellei method of
// the plate thickness. The shear bar is the base form's box cbx_recorte; the resource hides and
// disables cbx_recortei, whose state would otherwise decide cbx_recorte when a project is read.

#include <string>

#include "app/checks/FormularioBases.h"
#include "app/framework/Tfpai.h"
#include "connections/base_pinned/Bflex.h"

namespace pelvarn::base_pinned {

inline constexpr int kLigacaoBaseFlexivel = 21;

class Tfbflex : public Tfpai {
 public:
  explicit Tfbflex(vcl::TComponent* owner);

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
  void AtualizarOpcoes(int modo) override;

  // The steel grid: Pilar, Placa de base and, with the shear bar, Barra Cisalhamento.
  void ListaElementos();
  // The column's shape code (255 while no profile is chosen).
  int Secao() const { return secao_; }
  // The options and inputs of a verification, as the calculation reads them.
  Opcoes OpcoesCalculo() const;

  // ----- handlers
  void cbx_comClick(vcl::TObject* Sender);
  void cbx_corClick(vcl::TObject* Sender);
  void cbx_recorteClick(vcl::TObject* Sender);
  void rb_p2Click(vcl::TObject* Sender);
  void rb_adbClick(vcl::TObject* Sender);
  void RadioButton1Click(vcl::TObject* Sender);
  void RadioButton2Click(vcl::TObject* Sender);
  void RB_chumbGanchoClick(vcl::TObject* Sender);
  void RB_chumbHasteRetaClick(vcl::TObject* Sender);
  // The anchor-bolt table (the base form's, opened on the anchor bolts for this form).
  void BitBtn3Click(vcl::TObject* Sender);

  // ----- controls of Tfbflex.form
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TImage* im_chum = nullptr;
  vcl::TImage* im_homo = nullptr;
  vcl::TImage* icaixav = nullptr;
  vcl::TImage* icaixah = nullptr;
  vcl::TLabel* Label9 = nullptr;   // force unit of NSd
  vcl::TLabel* Label10 = nullptr;  // force unit of VSd
  vcl::TLabel* Label18 = nullptr;  // dimension symbols of Edit14 .. Edit17
  vcl::TLabel* Label19 = nullptr;
  vcl::TLabel* Label20 = nullptr;
  vcl::TLabel* Label41 = nullptr;
  vcl::TRadioButton* cbx_cor = nullptr;
  vcl::TRadioButton* cbx_lam = nullptr;
  vcl::TRadioButton* cbx_com = nullptr;
  vcl::TRadioButton* cbx_tra = nullptr;
  vcl::TRadioButton* rb_p1 = nullptr;
  vcl::TRadioButton* rb_p2 = nullptr;
  vcl::TRadioButton* rb_adb = nullptr;
  vcl::TRadioButton* rb_adm = nullptr;
  vcl::TRadioButton* rb_asc = nullptr;
  vcl::TRadioButton* rb_velho = nullptr;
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
  // The AISC anchorage length of the inputs, unrounded (mm): filled into an empty Edit63.
  float ComprimentoAiscSemArredondar() const;
  // The tension of one anchor (kgf) the AISC length is taken for.
  float TracaoPorChumbador() const;
  // The AISC and NBR anchorage lengths of the inputs, rounded up to whole millimetres.
  void CompletarAncoragens();

  int secao_ = 255;
  // The designation read by CarregarDados, shown once the framework has read its own keys.
  std::string designacaoLida_;
  // The file CarregarDados read holds no shear-bar key: the framework's default (ticked) is
  // replaced by the form's own (no bar) once the framework has read its keys.
  bool barraSemChave_ = false;
};

}  // namespace pelvarn::base_pinned
