#include "app/checks/Concreto.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

namespace calc = sys::calc;

float ResistenciaConcreto(float A1, float A2, float fck) {
  return static_cast<float>(calc::sqrt(static_cast<double>(A2) / A1) * 0.7 * fck * kUmSobre14);
}

// NBR 8800:2008, 6.6.5.
float ResistenciaContatoConcreto(float A1, float A2, float fck) {
  const double sigma = calc::sqrt(static_cast<double>(A2) / A1) * (fck * kUmSobreGamaCGamaN);
  return static_cast<float>(sigma > fck ? fck : sigma);
}

float MenorQueContato(float resistencia, float A1, float A2, float fck) {
  const float contato = ResistenciaContatoConcreto(A1, A2, fck);
  return contato < resistencia ? contato : resistencia;
}

float ResistenciaConcretoLimitada(float A1, float A2, float fck) {
  return MenorQueContato(ResistenciaConcreto(A1, A2, fck), A1, A2, fck);
}

// NBR 8800:2008, 6.6.5.
float AreaSemelhanteConcentrica(float H, float B, float Hc, float Bc) {
  const double k = std::min(static_cast<double>(Hc) / H, static_cast<double>(Bc) / B);
  return static_cast<float>(k * k * H * B);
}

ConcretoSobPlaca ConcretoSobPlacaDeBase(float H, float B, float Hc, float Bc, float fck) {
  ConcretoSobPlaca c;
  c.A1 = H * B;
  c.A2 = AreaSemelhanteConcentrica(H, B, Hc, Bc);
  c.fc = ResistenciaConcretoLimitada(c.A1, c.A2, fck);
  return c;
}

DimensoesPlaca VerificarDimensoesPlaca(float Nsd, float H, float B, float fc) {
  DimensoesPlaca d;
  d.sigma = static_cast<float>(Nsd / (static_cast<double>(B) * H));
  d.fc = fc;
  d.passa = !(d.sigma > fc);
  d.razao = d.sigma / fc;
  return d;
}

}  // namespace pelvarn::checks
