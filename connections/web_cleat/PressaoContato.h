#pragma once
// Bearing and tear-out of the plate around the bolt holes (NBR 8800:2008, 6.3.3.3). kgf, cm, kgf/cm².

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::contato {

// Clear distances lf: between consecutive holes s − dh; from a hole to the edge in the direction
// of the line e2 − dh/2; from a hole to the edge across the line B − (e1 + dh/2), B the plate width.
float lfFuros(float s, float dh);
float lfBorda(float e2, float dh);
float lfBordaHorizontal(float B, float e1, float dh);

// FcRd = min(1.5·lf·t·fu/1.35, 3.0·db·t·fu/1.35), the first term on equality.
float FcRd(float lf, float db, float t, float fu);

struct Contato {
  float F = 0;       // force on the most stressed bolt
  float lf = 0;
  float FcRd = 0;
  Veredito veredito;  // F against FcRd; a FcRd of zero or less fails with kReverFuracao
};

// t is the thickness of the part the bolt bears on and fu its steel.
Contato Verificar(float F, float lf, float db, float t, float fu);

}  // namespace pelvarn::web_cleat::contato
