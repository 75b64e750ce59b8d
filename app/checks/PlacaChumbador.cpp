#include "app/checks/PlacaChumbador.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

namespace calc = sys::calc;

float EspessuraPorMomento(float M, float fy) { return static_cast<float>(calc::sqrt(16.0 * M / (3.0 * fy))); }

TracaoNaPlaca TracaoNaPlacaDe(float Mp, float beff, float fy) {
  TracaoNaPlaca t;
  t.Mp = Mp;
  t.beff = beff;
  t.t2 = static_cast<float>(calc::sqrt(16.0 * Mp / (3.0 * beff * fy)));
  return t;
}

float LarguraEfetivaChumbador(float b, float c, float s, float phi) {
  const double d = b, p = phi;
  return static_cast<float>(std::min({2.0 * d + p, c + d + p / 2.0, s / 2.0 + c, p / 2.0 + d + s / 2.0, double{s}}));
}

TracaoNaPlaca TracaoDistanciasB(float t, float b, float c, float s, float phi, float To, float fy) {
  const auto Mp = static_cast<float>((t / 2.0 + b) * To);
  return TracaoNaPlacaDe(Mp, LarguraEfetivaChumbador(b, c, s, phi), fy);
}

}  // namespace pelvarn::checks
