/*
 * Keeps the current detailing mode and its name in step, starting as KXN until a caller changes
 * them.
 */
#include "vuzarod/drawing/CvDXFModo.h"

namespace pelvarn {

int32_t ModoVuzarodmento = kModoKXN;
std::string NomeModo = "KXN";

void DefineModoVuzarodmento(int32_t modo) {
  static constexpr const char* kNomes[] = {"TERCA", "KXN", "AC"};
  ModoVuzarodmento = modo;
  NomeModo = (modo >= 0 && modo <= 2) ? kNomes[modo] : "";
}

}  // namespace pelvarn
