#include "app/checks/EfeitoAlavanca.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

namespace {
constexpr float kFolgaFuro = 0.15f;  // cm
constexpr float kCoeficienteMomento = 0.1875f;
}  // namespace

float LarguraContribuicaoParafuso(float g, float e, float s, float db) {
  return std::min({2.0f * g + db, g + e + db / 2.0f, e + s / 2.0f, g + db / 2.0f + s / 2.0f, s});
}

float RazaoSecaoLiquida(float db, float p) { return 1.0f - (db + kFolgaFuro) / p; }

float MomentoResistenteChapa(float p, float tch, float fy) { return kCoeficienteMomento * p * fy * tch * tch; }

float RazaoAlavanca(float T, float bLinha, float Mlinha, float delta) {
  return (T * bLinha - Mlinha) / (delta * Mlinha);
}

float ForcaAlavanca(float T, float bLinha, float Mlinha, float aLinha) { return (T * bLinha - Mlinha) / aLinha; }

float ResistenciaFlexaoAlavanca(float Mlinha, float delta, float bLinha) {
  return Mlinha * (1.0f + delta) / bLinha;
}

float ForcaAlavancaLimitada(float T, float bLinha, float Mlinha, float aLinha, float delta) {
  const float excesso = std::clamp(T * bLinha - Mlinha, 0.0f, delta * Mlinha);
  return excesso / aLinha;
}

float EspessuraSemAlavanca(float T, float bLinha, float p, float fy) {
  return 4.0f * sys::calc::sqrt(T * bLinha / (3.0f * p * fy));
}

}  // namespace pelvarn::checks
