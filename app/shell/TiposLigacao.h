#pragma once
// The connection types that have a connection form. The main menu offers more items than this
// (type 8 has an item and no form); a type listed here whose family has not registered its form
// yet stays on the menu and says so when chosen.

#include <algorithm>
#include <iterator>

namespace pelvarn {

inline constexpr int kTiposComFormulario[] = {2,  3,  6,  7,  9,  10, 11, 12, 13, 21, 22,
                                              23, 31, 32, 33, 34, 35, 36, 41, 50, 51};

// Whether the connection type has a form (8, 0 and negative numbers have none).
constexpr bool TemFormulario(int numero) {
  return std::find(std::begin(kTiposComFormulario), std::end(kTiposComFormulario), numero) !=
         std::end(kTiposComFormulario);
}

}  // namespace pelvarn
