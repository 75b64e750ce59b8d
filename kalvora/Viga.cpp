/*
 * Two independent calculations that keep no state, one from the concrete's strength, the other
 * from the beam's geometry.
 */
#include "kalvora/Viga.h"

#include <cmath>

namespace pelvarn::kalvora {

namespace {
constexpr double kModuloAco = 205000.0;           // Ea, MPa
constexpr double kFatorModuloConcreto = 4760.0;   // Ec = 4760·√fck, MPa
constexpr float kFracaoVao = 0.25f;
constexpr float kMetade = 0.5f;
}  // namespace

RelacoesModulares RelacoesModularesDe(double fck, double k) {
  // The negated test also catches a NaN fck, which would pass a plain fck <= 0 check.
  if (!(fck > 0.0)) return {0.0f, 0.0f};
  const float curta = static_cast<float>(kModuloAco / (kFatorModuloConcreto * std::sqrt(fck)));
  return {curta, static_cast<float>(k * curta)};
}

float LarguraEfetiva(float vao, float d1, float d2, bool intermediaria) {
  float b = vao * kFracaoVao;
  if (intermediaria) {
    if (b > d1) b = d1;
  } else if (d1 * kMetade + d2 < b) {
    // With vao 8, d1 2 and d2 0.5, the quarter span of 2 drops to 1.5.
    b = d1 * kMetade + d2;
  }
  return b;
}

}  // namespace pelvarn::kalvora
