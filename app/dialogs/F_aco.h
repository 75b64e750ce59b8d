#pragma once
// The steel dialog: the named elements of a connection (beam, column, cleat, plate ...), each with
// its steel grade and strengths. The user picks a grade for an element from the picture of the
// built-in steel table (a click on its row) or types fy and fu; the calculations ask the
// strengths of an element by name (ValorAco). Every connection form owns one dialog for its
// lifetime and shows the same list in a small grid of its own (MostrarAco, AjustarGradeAco,
// RecarregarElementos below).

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sys/RegistrosC.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

// The steel of one connection element. fy and fu in MPa; 1.0 until a steel is chosen.
struct EST_aco {
  std::string elemento;  // the element's name ("Viga", "Pilar", "Chapa de topo" ...)
  std::string tipo;      // the steel grade's name; "User" when fy and fu were typed
  float fy = 1.0f;
  float fu = 1.0f;
};

// One row of a steel table: name, yield and tensile strength in MPa.
struct AcoTabelado {
  std::string_view nome;
  float fy;
  float fu;
};

// The built-in steel table, in the order of the rows of its picture.
inline constexpr AcoTabelado kTabelaAcos[] = {
    {"ASTM A36", 250.0f, 400.0f},
    {"A572", 250.0f, 365.0f},
    {"COS-AR-COR 400", 250.0f, 380.0f},
    {"A572-GRAU 42", 290.0f, 415.0f},
    {"COS-CIVIL 300", 300.0f, 400.0f},
    {"USI-SAC-300", 300.0f, 400.0f},
    {"COS-AR-COR 400 E", 300.0f, 380.0f},
    {"CSN-COR 420", 300.0f, 420.0f},
    {"COS-CIVIL 350", 350.0f, 490.0f},
    {"ASTM A572 GR 50", 345.0f, 450.0f},
    {"USI-SAC-350", 350.0f, 485.0f},
    {"A588", 345.0f, 485.0f},
    {"USI-LN 380", 380.0f, 490.0f},
    {"COS-AR-COR 500", 375.0f, 490.0f},
};

class Tfaco : public vcl::TForm {
 public:
  // Geometry of the table picture imagens/tab_aco1.bmp: the first row starts 62 pixels from its
  // top, every row is 22 pixels high.
  static constexpr int kTopoPrimeiraLinha = 62;
  static constexpr int kAlturaLinha = 22;
  static constexpr int kNumeroAcos = static_cast<int>(std::size(kTabelaAcos));
  static constexpr const char* kFigura = "tab_aco1.bmp";

  // The yield strength above which no structural steel goes, MPa: a larger fy is a typing or file
  // error, never a steel.
  static constexpr float kFyMaximo = 1000.0f;
  // A steel the checks can use: both strengths positive and finite, fu not below fy, fy within
  // structural steels.
  static bool AcoValido(float fy, float fu) {
    return std::isfinite(fy) && std::isfinite(fu) && fy > 0.0f && fu > 0.0f && fu >= fy && fy <= kFyMaximo;
  }
  // The message that refuses an element's steel.
  static std::string MensagemAcoInvalido(std::string_view elemento) {
    return "Selecione valores válidos para " + std::string(elemento) + "!";
  }

  // Built from its form resource, hidden, with an empty element list.
  explicit Tfaco(vcl::TComponent* owner);
  ~Tfaco() override;

  // Appends a new element (no steel, fy = fu = 1.0) of that name; names are not checked for
  // duplicates. The record stays owned by the dialog.
  EST_aco* AdicionarElemento(const std::string& nome);
  // Writes the element's row (name, steel, fy, fu as "0.##") into the first of the grid's first
  // nine rows whose first cell is empty; nothing when the element is unknown or no row is free.
  // In the host library a row beyond the grid's row count is added first.
  void MostrarElemento(std::string_view nome);
  // The first element of that name, compared without case; null when none. It becomes the
  // current element.
  EST_aco* ProcurarElemento(std::string_view nome);
  // Empties every cell of the grid.
  void LimparGrade();
  // The grid's row count; a negative count keeps the leading rows whose first cell is filled (the
  // host library's forms size the grid to their elements).
  void DefinirLinhas(int linhas);
  // Host library build: removes the first element of that name (without case); nothing when
  // there is none.
  void RemoverElemento(std::string_view nome);
  // Host library build: fy or fu was edited since the dialog was last activated.
  bool Alterado() const { return alterado_; }
  // Picks the built-in row of that name (without case) as a click on its picture would, writing
  // nothing into the grid; false when no row has that name.
  bool SelecionarTipoAco(std::string_view nome);
  // Stores a steel read from a file: copied into the element of the same name when there is
  // one (the given record is then freed), otherwise appended.
  void DefinirElemento(std::unique_ptr<EST_aco> aco);
  // Host library build. Merges a steel row of the host's record: the element of the same name
  // (without case) takes the host's steel, name, fy and fu when the host row names a steel and
  // stays as it is otherwise; an element the dialog does not know is appended as a copy. Either
  // way the element mirrors the host row from then on (DevolverAoHost).
  void DefinirElementoHost(::EST_aco& linha);
  // Writes the steel (name, fy, fu) of every element that mirrors a host row back into that row.
  void DevolverAoHost() const;

  // fy of the element when the key is "fy" (without case), fu for any other key; 0 when the
  // element is unknown.
  float ValorAco(std::string_view elemento, std::string_view chave);

  // The element list in order (Aco_Count and Aco<i>_... of the project file).
  int ContarElementos() const { return static_cast<int>(elementos_.size()); }
  const EST_aco& Elemento(int indice) const { return *elementos_.at(static_cast<std::size_t>(indice)); }
  // The element of the last look-up (null before any).
  EST_aco* ElementoAtual() const { return atual_; }

  // The row of the picture the last pick chose (-1: none), and its steel.
  int LinhaEscolhida() const { return linhaEscolhida_; }
  const std::string& TipoEscolhido() const { return tipoEscolhido_; }
  float FyEscolhido() const { return fyEscolhido_; }
  float FuEscolhido() const { return fuEscolhido_; }

  // A mouse button released over the table picture at height y: picks the row under it.
  void EscolherLinha(int y);

  // Controls.
  vcl::TPanel* pnl_tabela = nullptr;
  vcl::TImage* im = nullptr;
  vcl::TShape* sel = nullptr;
  vcl::TPanel* pnl_dir = nullptr;
  vcl::TStringGrid* sg_aco = nullptr;
  vcl::TEdit* ed_fy = nullptr;
  vcl::TEdit* ed_fu = nullptr;
  vcl::TBitBtn* bit_ok = nullptr;
  vcl::TBitBtn* bit_voltar = nullptr;

  // Handlers.
  void FormShow(vcl::TObject* Sender);
  void FormHide(vcl::TObject* Sender);
  void FormActivate(vcl::TObject* Sender);
  void imMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  // The highlight lies over the picture: a release over it picks as one over the picture.
  void selMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void sg_acoSelectCell(vcl::TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void ed_fyKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void ed_fyKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void bit_okClick(vcl::TObject* Sender);
  void bit_voltarClick(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  // Picks the first row whose strengths equal the picked ones; false (highlight out of sight)
  // when none does.
  bool ProcurarLinhaEscolhida();
  void DefinirTituloTabela(bool doisEspacos);

  // Notes an element just appended, for ProcurarElemento.
  void IndexarElemento(EST_aco* aco);

  std::vector<std::unique_ptr<EST_aco>> elementos_;
  // The first element of each name (by vcl::FoldedText): a look-up per steel read keeps a
  // project of n steels from costing n^2 name comparisons.
  std::unordered_map<std::u32string, EST_aco*> porNome_;
  EST_aco* atual_ = nullptr;
  int linhaEscolhida_ = -1;
  std::string tipoEscolhido_;
  float fyEscolhido_ = 0.0f;
  float fuEscolhido_ = 0.0f;
  bool escolhendoDaGrade_ = false;
  // The host rows the elements mirror (host library build).
  struct EspelhoHost {
    const EST_aco* elemento;
    ::EST_aco* linha;
  };
  std::vector<EspelhoHost> espelhosHost_;
  bool alterado_ = false;
};

// The connection form's own steel grid (columns element, steel, fy, fu), kept with the dialog.

// A name of at most one character empties every cell of the grid; otherwise the element's row
// (name, steel, fy and fu as "0.##") goes into the first row whose first cell is empty. Gives the
// element shown (the form's current steel), null when it is unknown or nothing was written.
EST_aco* MostrarAco(vcl::TStringGrid& grade, Tfaco& aco, std::string_view nome);
// The grid's height for its rows up to and including the first with an empty first cell (every
// row when none is empty): n × (height of row 0) + n + 1.
void AjustarGradeAco(vcl::TStringGrid& grade);
// Empties the dialog's grid and shows in it the element of every row of the form's grid, from the
// top down to the first row with an empty first cell.
void RecarregarElementos(const vcl::TStringGrid& grade, Tfaco& aco);

}  // namespace pelvarn
