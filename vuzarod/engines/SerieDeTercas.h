#pragma once
// The purlin drawing series of mode TERCA, planned from the window's parameter lines: one sheet
// per bar of each roof slope and wall panel, the roof top view or the wall views, each with its
// "Desenhos" menu caption, its submenu, the parameter lines of its engine and its Indice. The
// window builds its menu and its engines (CTercaVuzarod) from the plan, in order.
//
// With the parameter "caminho" the panels come from that INI file (section "cfg" and one section
// per panel: Cobertura1, Cobertura2, Lateral1, Lateral2, Oitao1, Oitao2); without it, the bars
// come from the parameter lines alone, into which the generated bar names and sheet numbers are
// written back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Classes.h"

namespace pelvarn {

// The most drawings a series makes: each is an item of the window's "Desenhos" menu and a drawing
// the window keeps; a longer series is refused with kMensagemSerieGrandeDemais.
inline constexpr int kMaximoDeDesenhosDaSerie = 1000;

struct DesenhoDaSerie {
  std::string submenu;  // the "Desenhos" submenu of the item; empty: a top-level item
  std::string titulo;   // the item's caption
  int indice = 0;       // the engine's Indice: the bar number, -1 top view, -2 and -3 walls
  // The values of the panel (or the window's parameter lines), one list shared by all drawings of
  // the panel, and what this drawing's own copy had as "cfg_desenho" (the sheet "n / total").
  std::shared_ptr<const vcl::TStrings> valores;
  std::optional<std::string> folha;
  vcl::TStrings valoresAgua1;  // the first roof slope's values, for the second slope's top view

  // The engine's parameter lines: the shared values with this drawing's sheet number.
  vcl::TStrings Parametros() const;
  // The same lines put into `linhas` (an engine's own list) with one copy of the shared values.
  void PoeParametrosEm(vcl::TStrings& linhas) const;
};

// The parameter lines of a series' drawings in one list that each drawing's engine borrows in turn
// (an engine made, drawn and dropped per drawing, as the batch does): lent with the drawing's sheet
// number, given back after the drawing with what the engine added at the end of the lines (its
// bar's bill of materials) taken off again. The lines are copied from the shared values only for
// a panel's first drawing, for a sheet number that is not put in place, and after an engine that
// changed a line before those it added; each engine sees what DesenhoDaSerie::Parametros gives.
class LinhasDaSerie {
 public:
  // The lines of drawing d into `doMotor` (an engine's own list, whose lines are dropped).
  void Empresta(const DesenhoDaSerie& d, vcl::TStrings& doMotor);
  // The lines back from `doMotor`, which is left empty.
  void Devolve(vcl::TStrings& doMotor);

 private:
  // The sheet number of d put in place in lines that are its values as lent before; false when
  // that cannot be done.
  bool PoeSoAFolha(const DesenhoDaSerie& d);

  vcl::TStrings linhas_;
  const vcl::TStrings* valores_ = nullptr;  // what linhas_ holds, but for the sheet number; null: unknown
  std::size_t lentas_ = 0;                  // lines when lent
};

struct SerieDeTercas {
  std::vector<std::string> submenus;   // in menu order
  std::vector<DesenhoDaSerie> desenhos;
  int total = 0;                       // the progress maximum and the sheet count "n / total"
};

// Bar numbering of the mode's settings (numerarBarras).
inline constexpr int kNumeracaoGlobal = 0;
inline constexpr int kNumeracaoPorPainel = 1;

// A series of more than kMaximoDeDesenhosDaSerie drawings: shown as a warning, and the plan is
// empty (the window then makes an empty drawing).
std::string MensagemSerieGrandeDemais(long long desenhos);

SerieDeTercas PlanejaSerieDeTercas(vcl::TStrings& parametros, int numerarBarras);

}  // namespace pelvarn
