#include "app/checks/MesaComprimida.h"

#include <algorithm>
#include <array>

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

FatorQs FatorQsMesa(float bf, float tf, float fy, float E) {
  namespace calc = sys::calc;
  FatorQs q;
  q.lambda = bf / (2.0f * tf);
  q.lambdaP = 0.55f * calc::sqrt(E / fy);
  q.lambdaR = 1.02f * calc::sqrt(E / fy);
  if (q.lambda <= q.lambdaP) {
    q.Qs = 1.0f;
  } else if (q.lambda <= q.lambdaR) {
    q.Qs = 1.42f - 0.76f * q.lambda * calc::sqrt(fy / E);
  } else {
    q.Qs = 0.67f * E / (fy * (q.lambda * q.lambda));
  }
  return q;
}

FatorQs FatorQsMesaSoldada(float bf, float tf, float h, float tw, float fy, float E) {
  namespace calc = sys::calc;
  constexpr double kKcMinimo = 0.35, kKcMaximo = 0.76;
  FatorQs q;
  q.lambda = bf / (2.0f * tf);
  const double kc = std::clamp(4.0 / calc::sqrt(static_cast<double>(h) / tw), kKcMinimo, kKcMaximo);
  const double raiz = calc::sqrt(E * kc / fy);
  q.kc = static_cast<float>(kc);
  q.lambdaP = static_cast<float>(0.64 * raiz);
  q.lambdaR = static_cast<float>(1.17 * raiz);
  if (q.lambda <= q.lambdaP) {
    q.Qs = 1.0f;
  } else if (q.lambda <= q.lambdaR) {
    q.Qs = static_cast<float>(1.415 - 0.65 * q.lambda / raiz);
  } else {
    q.Qs = static_cast<float>(0.90 * E * kc / (fy * static_cast<double>(q.lambda) * q.lambda));
  }
  return q;
}

bool PerfilISoldado(std::string_view designacao) {
  constexpr std::array<std::string_view, 4> kFamiliasSoldadas = {"CS", "CVS", "VS", "PS"};
  const std::size_t inicio = designacao.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return false;
  designacao.remove_prefix(inicio);
  const std::string_view palavra = designacao.substr(0, designacao.find(' '));
  return std::find(kFamiliasSoldadas.begin(), kFamiliasSoldadas.end(), palavra) != kFamiliasSoldadas.end();
}

}  // namespace pelvarn::checks
