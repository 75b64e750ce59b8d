#pragma once
// Tflignt: the form of the planar node of a tubular lattice girder (connection type 2). A chord
// (Banzo), one or two diagonals and, in one node type, a vertical (Montante), each a circular tube
// or a box chosen from the profile library; six node types decide which members and inputs take
// part. Its window is the form resource Tflignt.form; "Verificar" writes the input data and runs
// the node check that the node type and the members' shapes call for (RelatorioLignt.cpp).

#include <array>
#include <string_view>

#include "app/framework/CargaHost.h"
#include "app/framework/Tfpai.h"
#include "connections/tubular/Caso.h"

namespace pelvarn::tubular {

// The node types of the form, one radio button each.
enum class TipoLigacaoNo { DiagonalDiagonal, Gap, Overlap, DiagonalMontanteDiagonal, DuasDiagonais, DiagonalBanzo };

// The four members in the order the form lists them.
enum IndiceMembro { kDiagonal1 = 0, kDiagonal2 = 1, kMontante = 2, kBanzo = 3 };

// What the form holds of one member: its designation, select button, d, b and t inputs with their
// caption labels, its orientation box and its steel element name.
struct ControlesMembro {
  vcl::TLabel* perfil = nullptr;
  vcl::TBitBtn* botao = nullptr;
  vcl::TEdit* d = nullptr;
  vcl::TEdit* b = nullptr;
  vcl::TEdit* t = nullptr;
  std::array<vcl::TLabel*, 3> rotulos{};  // captions of d, b, t
  vcl::TCheckBox* orientacao = nullptr;
  std::string_view elemento;
};

class Tflignt : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 2;

  explicit Tflignt(vcl::TComponent* owner);

  void AtualizarUnidades() override;
  void CriarFlechas() override;
  bool Calcular() override;
  void SelecionarPerfil(int tag) override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  bool ValidarDados() override;
  int EditAlterado(int n, int tecla) override;
  void Fechar() override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  // Host library build: the load from the host record and the store back, and their table.
  void CarregarDoHost() override;
  void SalvarNoHost() override;
  static const TabelaCargaHost& TabelaHost();

  void FormCreate(vcl::TObject* Sender);
  void rb_mdClick(vcl::TObject* Sender);
  void cbx_d1Click(vcl::TObject* Sender);
  void BitBtn7Click(vcl::TObject* Sender);

  // Picture, captions, enabling, orientation and designations after any change of node type,
  // orientation or profile.
  void AtualizaDarozo();
  // The steel grid: the members of the node type.
  void ListaElementos();

  TipoLigacaoNo TipoMarcado() const;
  // Whether a member takes part in the node type (its steel row, its rows in the reports).
  bool MembroNoTipo(IndiceMembro m) const;
  const ControlesMembro& Membro(IndiceMembro m) const { return membros_[m]; }
  // The member's section: its code and d, b (mm) as typed, exchanged by its orientation box.
  Secao SecaoMembro(IndiceMembro m) const;

  // The node checks; each reads the form's inputs itself and writes its report sections. False
  // when the check refuses its case or one of its validity conditions stops it.
  bool VerificaNoDiagonalBanzo(char caso);
  bool VerificaNoTubosCirculares();
  bool VerificaNoDuasDiagonais(char caso);
  bool VerificaNoDiagonais(char caso);

  // Gross areas of the members, cm², as the profile library returns them (1.0 until chosen).
  float AreaDoMembro(IndiceMembro m) { return AreaMembro(m); }
  float Ag_d1 = 1.0f, Ag_d2 = 1.0f, Ag_b = 1.0f, Ag_m = 1.0f;

  // ----- controls of Tflignt.form
  vcl::TRadioButton* rb_md = nullptr;
  vcl::TRadioButton* rb_ddg = nullptr;
  vcl::TRadioButton* rb_ddo = nullptr;
  vcl::TRadioButton* rb_dmd = nullptr;
  vcl::TRadioButton* rb_dd = nullptr;
  vcl::TRadioButton* rb_db = nullptr;
  vcl::TRadioButton* rb_stopo = nullptr;
  vcl::TRadioButton* rb_sfilete = nullptr;
  vcl::TPanel* Panel1 = nullptr;
  vcl::TPanel* Panel2 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TLabel* Label129 = nullptr;
  vcl::TLabel* Label133 = nullptr;
  vcl::TBitBtn* BitBtn7 = nullptr;
  vcl::TCheckBox* cbx_d1 = nullptr;
  vcl::TCheckBox* cbx_d2 = nullptr;
  vcl::TCheckBox* cbx_m = nullptr;
  vcl::TCheckBox* cbx_b = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  float& AreaMembro(IndiceMembro m);
  std::array<ControlesMembro, 4> membros_{};
  bool atualizando_ = false;  // AtualizaDarozo unchecks boxes, whose handlers call it again
};

}  // namespace pelvarn::tubular
