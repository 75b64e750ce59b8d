#pragma once
// Tfbeng: the form of the fixed column base (connection type 23). A column welded to a base
// plate anchored by 4, 6, 8 or 10 anchor bolts in a concrete block, under a normal force, a shear
// force and a moment. Its window is the form resource Tfbeng.form; its calculation is written
// into the report by Calcular (RelatorioBeng.cpp).
//
// Under a tube column the panel "Opções de base" chooses a circular plate (anchors on a circle,
// placed by a, b and the column diameter) or a rectangular one (which also offers 10 anchors).
// The anchorage method moves with the anchor's shape, as in the other column bases.

#include <string>

#include "app/framework/CargaHost.h"
#include "app/checks/FormularioBases.h"
#include "connections/base_fixed/OpcoesBeng.h"

namespace pelvarn::base_fixed {

class Tfbeng : public checks::FormularioBasePilar {
 public:
  explicit Tfbeng(vcl::TComponent* owner);

  void AtualizarUnidades() override;
  void CriarFlechas() override;
  bool Calcular() override;
  void AposInicializar() override;
  void SelecionarPerfil(int tag) override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  bool ValidarDados() override;
  int EditAlterado(int n, int tecla) override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  // Mode 1 the column drawing, 2 the anchor layout; then, every mode, pictures, captions and
  // enabling.
  void AtualizarOpcoes(int modo) override;
  // Host library build: the load from the host record and the store back, and their table.
  void CarregarDoHost() override;
  void SalvarNoHost() override;
  static const TabelaCargaHost& TabelaHost();

  // The steel grid: "Pilar" and "Placa de base".
  void ListaElementos();
  // The family code of a column designation: "ILAM" 30, "W" 31, "PS" 32, "CS" 33, "VS" 34 (the
  // first found, case respected), else -1.
  static int CodigoFamiliaPilar(const std::string& designacao);
  // The column dimension the plate rules use, "d" or "bf": a "CA" column doubles bf across its
  // two profiles, along d in position 1 and along bf in position 2.
  float DimensaoPilar(std::string_view nome) const;

  int FamiliaPilar() const { return familia_; }
  int NumeroChumbadores() const;
  // A tube column on the circular plate.
  bool BaseCircular() const;
  bool AncorasNaPlaca();
  // The column within its plate and the outer anchors beside it (a refusal names the inputs).
  bool PilarNaPlaca();
  // The options and typed values of a verification, as the calculation reads them.
  Opcoes OpcoesCalculo() const;
  // In tension every anchor pulls; in compression the anchors of one side.
  float TracaoPorChumbador() const override;

  // ----- handlers
  void cb_nchChange(vcl::TObject* Sender);
  void cb_nchKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void rb_p1Click(vcl::TObject* Sender);
  void cbx_ciClick(vcl::TObject* Sender);
  void RadioButton3Click(vcl::TObject* Sender);
  void RadioButton4Click(vcl::TObject* Sender);
  // A hooked anchor takes either anchorage method.
  void RB_chumbGanchoClick(vcl::TObject* Sender) override;
  void im_chumClick(vcl::TObject* Sender);

  // ----- controls of Tfbeng.form
  vcl::TLabel* Label1 = nullptr;    // "Tipo de apoio:"
  vcl::TLabel* Label2 = nullptr;    // heading of the welds
  vcl::TLabel* Label3 = nullptr;    // "Relação Homotética: Placa x Concreto"
  vcl::TLabel* Label48 = nullptr;   // moment unit of Msd
  vcl::TLabel* Label12 = nullptr;   // "lb (AISC)"
  vcl::TLabel* Label13 = nullptr;   // dimension symbols of Edit10, Edit12, Edit13, Edit11
  vcl::TLabel* Label15 = nullptr;
  vcl::TLabel* Label16 = nullptr;
  vcl::TLabel* Label14 = nullptr;
  vcl::TLabel* Label17 = nullptr;   // "H", or "Da" on a circular tube base
  vcl::TLabel* Label23 = nullptr;   // "Pilar"
  vcl::TLabel* Label26 = nullptr;   // "Borda:"
  vcl::TLabel* Label47 = nullptr;   // "Placa de base"
  vcl::TLabel* Label56 = nullptr;   // "Mesas do perfil", or "Perfil" under a tube
  vcl::TLabel* Label57 = nullptr;   // "Alma do perfil"
  vcl::TLabel* Label59 = nullptr;   // "Furos"
  vcl::TLabel* Label64 = nullptr;   // "Resistência do concreto"
  vcl::TLabel* Label65 = nullptr;   // "Chumbadores"
  vcl::TLabel* Label70 = nullptr;   // "lb (NBR)"
  vcl::TLabel* Label73 = nullptr;   // "Recorte"
  vcl::TLabel* Label93 = nullptr;   // "e"
  vcl::TLabel* Label122 = nullptr;  // "Aderência"
  vcl::TLabel* Label129 = nullptr;  // "Hc", or "Dc" under a tube on a circular plate
  vcl::TLabel* Label130 = nullptr;  // "Bc"
  vcl::TRadioButton* cbx_com = nullptr;
  vcl::TRadioButton* cbx_tra = nullptr;
  vcl::TComboBox* cb_nch = nullptr;
  vcl::TCheckBox* cbx_ci = nullptr;
  vcl::TPanel* Panel8 = nullptr;    // "Opções de base", only under a tube
  vcl::TRadioButton* RadioButton3 = nullptr;  // "Circular"
  vcl::TRadioButton* RadioButton4 = nullptr;  // "Retangular"

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  // The default AISC anchorage length of an empty Edit63 (mm, unrounded).
  float ComprimentoAiscInicial() const;
  // g from H and a, by the internal anchors.
  void CompletarEspacamentoHorizontal();

  int secao2_ = -1;  // the second section code, kept in the project; the column is the only profile
  int familia_ = -1;
};

}  // namespace pelvarn::base_fixed
