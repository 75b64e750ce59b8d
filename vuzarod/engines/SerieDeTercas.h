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

#include <string>
#include <vector>

#include "platform/vcl/Classes.h"

namespace pelvarn {

struct DesenhoDaSerie {
  std::string submenu;  // the "Desenhos" submenu of the item; empty: a top-level item
  std::string titulo;   // the item's caption
  int indice = 0;       // the engine's Indice: the bar number, -1 top view, -2 and -3 walls
  vcl::TStrings parametros;
  vcl::TStrings valoresAgua1;  // the first roof slope's values, for the second slope's top view
};

struct SerieDeTercas {
  std::vector<std::string> submenus;   // in menu order
  std::vector<DesenhoDaSerie> desenhos;
  int total = 0;                       // the progress maximum and the sheet count "n / total"
};

// Bar numbering of the mode's settings (numerarBarras).
inline constexpr int kNumeracaoGlobal = 0;
inline constexpr int kNumeracaoPorPainel = 1;

SerieDeTercas PlanejaSerieDeTercas(vcl::TStrings& parametros, int numerarBarras);

}  // namespace pelvarn
