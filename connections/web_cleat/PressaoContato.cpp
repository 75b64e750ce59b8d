#include "connections/web_cleat/PressaoContato.h"

namespace pelvarn::web_cleat::contato {

float lfFuros(float s, float dh) { return s - dh; }

float lfBorda(float e2, float dh) { return e2 - dh / 2.0f; }

float lfBordaHorizontal(float B, float e1, float dh) { return B - (e1 + dh / 2.0f); }

float FcRd(float lf, float db, float t, float fu) {
  const float rasgamento = 1.5 * lf * t * fu * kUmSobre135;
  const float esmagamento = 3.0 * db * t * fu * kUmSobre135;
  return rasgamento <= esmagamento ? rasgamento : esmagamento;
}

Contato Verificar(float F, float lf, float db, float t, float fu) {
  Contato c;
  c.F = F;
  c.lf = lf;
  c.FcRd = FcRd(lf, db, t, fu);
  c.veredito = CompararFuracao(F, c.FcRd);
  return c;
}

}  // namespace pelvarn::web_cleat::contato
