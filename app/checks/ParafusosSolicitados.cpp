#include "app/checks/ParafusosSolicitados.h"

#include "app/checks/Veredito.h"

namespace pelvarn::checks {

float GamaParafuso(float fub, const FatorParafuso& fator) { return fub > fator.limite ? fator.acima : fator.ate; }

float CisalhamentoParafuso(int planos, float coef, float Ap, float fub, float gama) {
  return static_cast<float>(planos) * coef * Ap * fub / gama;
}

float Rasgamento(float e, float t, float fu) { return e * t * fu * kUmSobre135; }

float PressaoContato(float coef, float d, float t, float fu) { return coef * d * t * fu * kUmSobre135; }

}  // namespace pelvarn::checks
