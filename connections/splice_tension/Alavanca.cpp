#include "connections/splice_tension/Alavanca.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::splice_tension {

namespace {
constexpr float kFolgaFuro = 0.15f;         // cm
constexpr double kUmSobre533 = 1.0 / 5.33;  // plate capacity L·tc²·fy / 5.33
constexpr float kEspessuraAlavanca = 2.31f;
}  // namespace

EspessuraChapa AvaliarEspessuraChapa(const EntradaAlavanca& e) {
  EspessuraChapa c;
  c.K = e.sHabilitado ? e.s : (e.W1 < e.W2 ? e.W1 : e.W2);
  const float db = e.dParafuso;
  c.L = std::min({c.K, 2.0f * e.b + db, e.a + e.b + db / 2.0f, e.b + db / 2.0f + c.K / 2.0f, e.a + c.K / 2.0f});
  c.P = e.NSd / e.nParafusos;
  c.bLinha = e.bLinha;
  c.M = static_cast<float>(c.L * e.tc * e.tc * e.fyChapa * kUmSobre533);
  c.X = c.P * c.bLinha - c.M;
  c.alavanca = c.X >= 0.0f;
  if (!c.alavanca) return c;
  c.tchmin = kEspessuraAlavanca * sys::calc::sqrt(c.P * c.bLinha / (c.L * e.fyChapa));
  c.Q = c.X / (e.a + db / 2.0f);
  c.furoOcupaLargura = !(c.L > db + kFolgaFuro);
  if (c.furoOcupaLargura) {
    c.v = checks::FuracaoInvalida();
    return c;
  }
  c.delta = (c.L - (db + kFolgaFuro)) / c.L;
  c.alpha = c.X / (c.delta * c.M);
  c.v = checks::Comparar(c.alpha, 1.0f);
  return c;
}

}  // namespace pelvarn::splice_tension
