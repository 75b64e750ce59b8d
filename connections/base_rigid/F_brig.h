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

#include "app/framework/CargaHost.h"
#include "app/checks/FormularioBases.h"
#include "connections/base_rigid/Brig.h"

namespace pelvarn::base_rigid {

class Tfbrig : public checks::FormularioBasePilar {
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
  bool AncorasNaPlaca();
  // The column's footprint on the plate (mm): its depth along H and its width along B, with the
  // symbols of the inputs they come from.
  struct PegadaDaColuna {
    float profundidade = 0, largura = 0;
    std::string_view nomeProfundidade, nomeLargura;
  };
  PegadaDaColuna PegadaNaPlaca() const;
  int EditAlterado(int n, int tecla) override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  // Mode 1 the column drawing, 2 the anchor layout; then, every mode, captions and enabling.
  void AtualizarOpcoes(int modo) override;
  // Host library build: the load from the host record and the store back, and their table.
  void CarregarDoHost() override;
  void SalvarNoHost() override;
  static const TabelaCargaHost& TabelaHost();

  void ListaElementos();
  // With automatic completion on, the dependent inputs of the column, the plate and the anchor
  // diameter again (after an option changed).
  void RecalcularDependentes(int modo);
  int NumeroChumbadores() const;
  // The plate not extended beyond an I column.
  bool NaoEstendida() const { return cbx_aba->Checked(); }
  Opcoes OpcoesCalculo() const;
  // In tension every anchor pulls; in compression the anchors of one side.
  float TracaoPorChumbador() const override;

  // ----- handlers
  void cbx_corClick(vcl::TObject* Sender);
  void cb_nchChange(vcl::TObject* Sender);
  void rb_p1Click(vcl::TObject* Sender);
  void cbx_abaClick(vcl::TObject* Sender);
  void cbx_ciClick(vcl::TObject* Sender);

  // ----- controls of Tfbrig.form
  vcl::TLabel* Label48 = nullptr;
  vcl::TLabel* Label46 = nullptr;  // dimension symbols of Edit23, Edit25, Edit24, Edit26, Edit18
  vcl::TLabel* Label28 = nullptr;
  vcl::TLabel* Label47 = nullptr;
  vcl::TLabel* Label29 = nullptr;
  vcl::TLabel* Label131 = nullptr;
  vcl::TRadioButton* rb_com = nullptr;
  vcl::TRadioButton* rb_tra = nullptr;
  vcl::TComboBox* cb_nch = nullptr;
  vcl::TCheckBox* cbx_aba = nullptr;
  vcl::TCheckBox* cbx_ci = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  void CompletarNaoEstendida(int n);
  void CompletarEstendida(int n);
};

}  // namespace pelvarn::base_rigid
