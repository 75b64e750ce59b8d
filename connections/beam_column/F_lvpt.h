#pragma once
// Tlvpt: the form of the T-stub beam-column connection (connection type 12). A T profile at each
// beam flange, with 4 or 6 bolts in its web (cbx_pT), is bolted to the column flange; two angles
// bolted to the beam web carry the shear. Its window is the form resource Tlvpt.form; its
// calculation is Lvpt.h, written by Calcular (RelatorioLvpt.cpp).

#include <array>

#include "app/framework/Tfpai.h"

namespace pelvarn::beam_column {

class Tlvpt : public Tfpai {
 public:
  static constexpr int kTipoLigacao = 12;

  explicit Tlvpt(vcl::TComponent* owner);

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

  // The steel grid: Viga, Pilar, Perfil T, Cantoneira.
  void ListaElementos();
  // The connection picture of the T-web bolt count, the dimension symbols and locks of the beam,
  // the T profile and the column.
  void AtualizarDarozo();
  // The bolts in the web of each T profile: 4 or 6.
  int ParafusosPerfilT() const;

  void BitBtn7Click(vcl::TObject* Sender);
  void BitBtn8Click(vcl::TObject* Sender);
  void cbx_pTChange(vcl::TObject* Sender);

  // ----- controls of Tlvpt.form
  vcl::TComboBox* cbx_pT = nullptr;
  vcl::TBitBtn* BitBtn7 = nullptr;
  vcl::TBitBtn* BitBtn8 = nullptr;
  vcl::TLabel* Label118 = nullptr;  // column designation
  vcl::TLabel* Label125 = nullptr;  // angle designation
  vcl::TLabel* Label56 = nullptr;   // grade of the T-profile bolts
  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TLabel* Label9 = nullptr;
  vcl::TLabel* Label10 = nullptr;
  vcl::TLabel* Label111 = nullptr;
  std::array<vcl::TLabel*, 4> simbolosViga{};
  std::array<vcl::TLabel*, 4> simbolosPerfilT{};
  std::array<vcl::TLabel*, 4> simbolosPilar{};

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;
};

}  // namespace pelvarn::beam_column
