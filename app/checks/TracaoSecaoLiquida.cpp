#include "app/checks/TracaoSecaoLiquida.h"

#include "app/checks/Veredito.h"

namespace pelvarn::checks {

namespace {
constexpr float kDiametroFuroGrande = 1.25f;  // cm: from 1/2" up
constexpr float kFolgaFuroGrande = 0.15f;     // cm
constexpr float kFolgaFuroPequeno = 0.08f;    // cm
constexpr float kReducaoAreaLiquida = 0.9f;
}  // namespace

float DiametroFuro(float d) { return d >= kDiametroFuroGrande ? d + kFolgaFuroGrande : d + kFolgaFuroPequeno; }

float TermoZigueZague(float t, float s, float g, int nLinhas) {
  float sigma = 0.0f;
  for (int i = 1; nLinhas - 1 >= i; ++i) sigma += t * s * s * static_cast<float>(i) / (4.0f * g);
  return sigma;
}

float AreaLiquida(float A, int furos, float df, float t, float sigma) {
  return kReducaoAreaLiquida * (A - static_cast<float>(furos) * df * t + sigma);
}

float TracaoEscoamento(float A, float fy) { return A * fy * kUmSobre110; }

float TracaoRuptura(float Ct, float An, float fu) { return Ct * An * fu * kUmSobre135; }

ResistenciaTracao ResistenciaTracaoSecao(float A, float fy, float Ct, float An, float fu) {
  ResistenciaTracao r;
  r.Ry = TracaoEscoamento(A, fy);
  r.Rr = TracaoRuptura(Ct, An, fu);
  r.escoamento = r.Ry <= r.Rr;
  r.R = r.escoamento ? r.Ry : r.Rr;
  return r;
}

}  // namespace pelvarn::checks
