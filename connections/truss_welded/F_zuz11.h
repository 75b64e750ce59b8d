#pragma once
// Tflig11: the form of the welded truss node (connection type 11). A chord and up to three
// members (diagonal 1, diagonal 2, the montante), each welded with up to four fillets L1..L4,
// directly on the chord or on a gusset plate welded to the chord by a groove weld or by three or
// four fillets. Its window is the form resource Tflig11.form; its calculation is No11.h, written
// into the report by Calcular (RelatorioNo11.cpp).
//
// The detailing library finds the form by its name "flig11" and reads sg_aco, rb_nobanzo,
// rb_gentalhe, rb_gfilete, cbx_d1, cbx_d1_l1..4, cbx_d2, cbx_d2_l1..4, cbx_montante, cbx_m_l1..4,
// rb_pos1, Label128, Label77, lbl_perfil1 and lbl_perfil2 by name: those names are fixed.

#include <array>
#include <string_view>

#include "app/framework/CargaHost.h"
#include "app/checks/NoTrelica.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::truss_welded {

inline constexpr int kLigacaoNoSoldado = 11;

// The elements of the steel dialog, shared by both node forms.
using checks::no_trelica::kElementoBanzo;
using checks::no_trelica::kElementoDiagonal1;
using checks::no_trelica::kElementoDiagonal2;
using checks::no_trelica::kElementoGousset;
using checks::no_trelica::kElementoMontante;

// The inputs of one member, by input number (Edit<n>).
struct EntradasMembro {
  std::array<int, 5> dimensoes;  // rows 1..5
  int forca;
  std::array<int, 4> filetes;    // lengths L1..L4
  int bw;
  int inclinacao;
  int excentricidade;            // 0: none (the montante)
  std::string_view elemento;
  std::string_view nome;         // in the report's labels: "Diagonal 1", "Diagonal 2", "Montante"
};
inline constexpr EntradasMembro kEntradasDiagonal1{{26, 27, 28, 29, 30}, 42, {13, 14, 15, 16}, 20, 21, 17,
                                                   kElementoDiagonal1, "Diagonal 1"};
inline constexpr EntradasMembro kEntradasDiagonal2{{45, 46, 47, 48, 49}, 40, {50, 51, 52, 53}, 22, 44, 18,
                                                   kElementoDiagonal2, "Diagonal 2"};
inline constexpr EntradasMembro kEntradasMontante{{31, 32, 33, 24, 34}, 41, {3, 4, 55, 54}, 23, 56, 0,
                                                  kElementoMontante, "Montante"};
inline constexpr std::array<int, 5> kDimensoesBanzo{39, 38, 37, 36, 35};
// The chord forces on either side of the node, the eccentricity ey, the weld metal, the gusset
// plate (Lg, Hg, tg), its weld to the chord (bw, hg).
inline constexpr int kEntradaNOA = 7, kEntradaNOB = 43, kEntradaEy = 57, kEntradaFw = 5;
inline constexpr int kEntradaLg = 10, kEntradaHg = 12, kEntradaTg = 11, kEntradaBwg = 6, kEntradaHgFilete = 25;

class Tflig11 : public Tfpai {
 public:
  static constexpr int kTipoLigacao = kLigacaoNoSoldado;

  explicit Tflig11(vcl::TComponent* owner);

  // ----- the virtual operations of Tfpai
  void AtualizarUnidades() override;
  void CriarFlechas() override;
  bool Calcular() override;
  void AposInicializar() override;
  void SelecionarPerfil(int tag) override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  bool ValidarDados() override;
  void Reservado() override;
  int EditAlterado(int n, int tecla) override;
  void Fechar() override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  // Host library build: the load from the host record and the store back, and their table.
  void CarregarDoHost() override;
  void SalvarNoHost() override;
  static const TabelaCargaHost& TabelaHost();

  // ----- handlers
  void FormCreate(vcl::TObject* Sender);
  void cbx_d1Click(vcl::TObject* Sender);

  // A member's controls: its presence box, profile caption, fillet boxes and profile button
  // (1 diagonal 1, 2 diagonal 2, 3 the montante).
  struct ControlesMembro {
    const EntradasMembro* entradas;
    vcl::TCheckBox* presente;
    vcl::TLabel* perfil;
    std::array<vcl::TCheckBox*, 4> filetes;
    vcl::TBitBtn* botao;
    std::array<vcl::TLabel*, 5> simbolos;
  };
  ControlesMembro Membro(int numero) const;

  // The node picture, the dimension captions and locks, the enabled inputs, the steel grid.
  void AtualizaDarozo();
  // The steel grid: Banzo, the present members, Gousset with a gusset plate.
  void ListaElementos();
  // The present members as the sheet draws them do not lie one over another; else a warning that
  // names the pair and their eccentricities and angles, and false.
  bool ConfirmarMembrosSeparados();

  // ----- controls of Tflig11.form
  vcl::TCheckBox* cbx_d1 = nullptr;
  vcl::TCheckBox* cbx_d2 = nullptr;
  vcl::TCheckBox* cbx_montante = nullptr;
  std::array<vcl::TCheckBox*, 4> cbx_d1_l{};  // cbx_d1_l1 .. cbx_d1_l4
  std::array<vcl::TCheckBox*, 4> cbx_d2_l{};
  std::array<vcl::TCheckBox*, 4> cbx_m_l{};
  vcl::TRadioButton* rb_nobanzo = nullptr;
  vcl::TRadioButton* rb_gentalhe = nullptr;
  vcl::TRadioButton* rb_gfilete = nullptr;
  vcl::TRadioButton* rb_3f = nullptr;
  vcl::TRadioButton* rb_4f = nullptr;
  vcl::TRadioButton* rb_pos1 = nullptr;
  vcl::TRadioButton* rb_pos2 = nullptr;
  vcl::TLabel* Label77 = nullptr;   // diagonal 2's profile
  vcl::TLabel* Label128 = nullptr;  // the chord's profile
  vcl::TBitBtn* BitBtn7 = nullptr;  // the chord's profile button
  vcl::TPanel* Panel1 = nullptr;    // the node picture
  vcl::TImage* iml_1 = nullptr;
  vcl::TImage* iml_2 = nullptr;
  vcl::TImage* im_1 = nullptr;
  vcl::TImage* im_2 = nullptr;
  vcl::TImage* im_3 = nullptr;
  vcl::TImage* Image1 = nullptr;
  vcl::TImage* Image2 = nullptr;
  // The force unit captions of NOA, NOB, N1, Nm, N2.
  vcl::TLabel* Label9 = nullptr;
  vcl::TLabel* lb_ui3 = nullptr;
  vcl::TLabel* Label123 = nullptr;
  vcl::TLabel* Label112 = nullptr;
  vcl::TLabel* Label124 = nullptr;
  // The dimension symbols of diagonal 1, the montante, diagonal 2 and the chord.
  std::array<vcl::TLabel*, 5> simbolosD1{};
  std::array<vcl::TLabel*, 5> simbolosM{};
  std::array<vcl::TLabel*, 5> simbolosD2{};
  std::array<vcl::TLabel*, 5> simbolosBanzo{};

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  // The node variant picture from the chord's and the deciding member's shapes.
  void AtualizaVariante();
  bool atualizando_ = false;
};

}  // namespace pelvarn::truss_welded
