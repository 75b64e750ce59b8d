#include "app/checks/Veredito.h"

namespace pelvarn::checks {

Veredito Comparar(float S, float R) {
  Veredito v;
  if (!(R > 0.0f)) return v;
  v.passa = R >= S;
  v.razao = S / R;
  return v;
}

Veredito CompararDuplo(double S, double R) {
  Veredito v;
  if (!(R > 0.0)) return v;
  v.passa = R >= S;
  v.razao = static_cast<float>(S / R);
  return v;
}

Veredito CompararFuracao(float S, float R) {
  Veredito v = Comparar(S, R);
  v.reverFuracao = !v.razao.has_value();
  return v;
}

Veredito FuracaoInvalida() {
  Veredito v;
  v.reverFuracao = true;
  return v;
}

Tensao VerificarTensao(float S, float R) { return Tensao{S, R, Comparar(S, R)}; }

}  // namespace pelvarn::checks
