#pragma once
// The material tables dialog: one of four tables (steels, weld electrodes, bolts, anchor bolts)
// shown as a picture; the user picks a row with a click and, where the caller allows it, types
// fy and fu. The caller creates the dialog for one use, sets the kind, the editable flag and its
// present fy and fu, shows it modally and, on OK, reads fy, fu and the chosen name.
//
//   ftab = new Tftab(this);
//   ftab->tipoTabela = TipoTabela::Parafusos;  ftab->editavel = true;
//   ftab->fy = fyAtual;  ftab->fu = fuAtual;
//   if (ftab->ShowModal() == vcl::mrOk) { ... ftab->fy, ftab->fu, ftab->nomeEscolhido ... }
//   delete ftab;  // clears ftab

#include <string>
#include <string_view>

#include "app/dialogs/F_aco.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

enum class TipoTabela { Acos = 1, Eletrodos = 2, Parafusos = 3, Chumbadores = 4 };

// Weld electrodes: the strength fw of the weld metal, MPa.
struct EletrodoTabelado {
  std::string_view nome;
  float fw;
};

inline constexpr EletrodoTabelado kTabelaEletrodos[] = {
    {"6 ou E 60XX", 415.0f},
    {"7 ou E 70XX", 485.0f},
    {"8 ou E 80XX", 550.0f},
};

// Bolts. The two rows of "ASTM A325" and of "ASTM A325M" differ only by their place in the
// picture (the first of each pair for the smaller diameters); "ASTM A307" carries fy 1.
inline constexpr AcoTabelado kTabelaParafusos[] = {
    {"ASTM A307", 1.0f, 415.0f},
    {"ISO 898 Classe 4.6", 235.0f, 390.0f},
    {"ASTM A325", 635.0f, 825.0f},
    {"ASTM A325", 560.0f, 725.0f},
    {"ASTM A325M", 635.0f, 825.0f},
    {"ASTM A325M", 560.0f, 725.0f},
    {"ISO 898 Classe 8.8", 640.0f, 800.0f},
    {"ASTM A490", 895.0f, 1035.0f},
    {"ASTM A490M", 895.0f, 1035.0f},
    {"ISO 898 Classe 10.9", 900.0f, 1000.0f},
};

// Anchor bolts.
inline constexpr AcoTabelado kTabelaChumbadores[] = {
    {"A 36", 250.0f, 400.0f},
    {"SAE 1020", 240.0f, 400.0f},
    {"SAE 1045", 430.0f, 650.0f},
};

// A table as the dialog shows it: its picture, the rows' place in the picture, the caption word.
struct DescricaoTabela {
  TipoTabela tipo;
  std::string_view figura;       // file of the imagens folder
  int topoPrimeiraLinha;         // pixels from the top of the picture to the first row
  std::string_view titulo;       // "Tabela de " + this
};

// Rows of every table are 26 pixels high.
inline constexpr int kAlturaLinhaTabela = 26;

inline constexpr DescricaoTabela kTabelas[] = {
    {TipoTabela::Acos, "tab_aco.bmp", 62, "aços"},
    {TipoTabela::Eletrodos, "tab_eletrodo.bmp", 48, "eletrodos"},
    {TipoTabela::Parafusos, "tab_parafuso.bmp", 48, "parafusos"},
    {TipoTabela::Chumbadores, "tab_chumbador.bmp", 48, "chumbadores"},
};

// The description of a kind (steels for a kind outside 1..4).
const DescricaoTabela& Descricao(TipoTabela tipo);
// The number of rows of a kind's table.
int NumeroLinhas(TipoTabela tipo);

class Tftab : public vcl::TForm {
 public:
  // The name given back when a typed value differs from the picked row's.
  static constexpr const char* kDefinidoPeloUsuario = "Definido pelo usuário";

  // Hidden until shown; the chosen name starts empty. Sets ftab.
  explicit Tftab(vcl::TComponent* owner);
  // Clears ftab when it refers to this dialog.
  ~Tftab() override;

  // Set by the caller before showing.
  TipoTabela tipoTabela = TipoTabela::Acos;
  bool editavel = false;
  // In: the caller's present values (0 when none). Out after OK: the picked or typed values
  // (fy holds fw for electrodes; fu is not used for them). MPa.
  float fy = 0.0f;
  float fu = 0.0f;
  // Out: the picked row's name, or "Definido pelo usuário".
  std::string nomeEscolhido;

  // The row the last pick chose (-1: none).
  int LinhaEscolhida() const { return linhaEscolhida_; }
  // A mouse button released over the picture at height y: picks the row under it.
  void EscolherLinha(int y);

  // Controls.
  vcl::TPanel* pnl_externo = nullptr;
  vcl::TPanel* pnl_tabela = nullptr;
  vcl::TImage* im = nullptr;
  vcl::TShape* sel = nullptr;
  vcl::TPanel* pnl_e = nullptr;
  vcl::TLabel* lbl_fy = nullptr;
  vcl::TLabel* lbl_fu = nullptr;
  vcl::TLabel* lbl_mpa_fy = nullptr;
  vcl::TLabel* lbl_mpa_fu = nullptr;
  vcl::TEdit* ed_fy = nullptr;
  vcl::TEdit* ed_fu = nullptr;
  vcl::TBitBtn* bit_ok = nullptr;
  vcl::TBitBtn* bit_voltar = nullptr;

  // Handlers.
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void imMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void imDblClick(vcl::TObject* Sender);
  // The highlight lies over the picture: a release over it picks as one over the picture.
  void selMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void ed_fyKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void bit_okClick(vcl::TObject* Sender);
  void bit_voltarClick(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  // Picks the first row whose values equal fy and fu (fw alone for electrodes); the highlight
  // goes out of sight when none does.
  void ProcurarLinha();
  // Takes a typed value: false (focus on the input) when it is empty, zero or no number.
  bool AceitarValor(vcl::TEdit* edit, float& valor);

  int linhaEscolhida_ = -1;
};

// The dialog while it exists.
extern Tftab* ftab;

}  // namespace pelvarn
