#pragma once
// Bearing and tear-out of a connected part around the bolt holes (NBR 8800:2008, 6.3.3.3), each
// part with its own thickness, steel and force. kgf, cm, kgf/cm².

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::contato {

// The force a check sets against lf: the bolt's whole force, or one share of its resultant.
enum class Parcela { Resultante, Vertical, Horizontal };

struct Contato {
  Parcela parcela = Parcela::Resultante;
  float F = 0;       // force the most stressed bolt puts on the part (or its share along lf)
  float lf = 0;      // clear distance along the force (app/checks nbr8800::lfBorda, lfEntreFuros)
  float FcRd = 0;
  Veredito veredito;  // F against FcRd; a FcRd of zero or less fails with kReverFuracao
};

// t is the thickness of the part the bolt bears on and fu its steel.
Contato Verificar(float F, float lf, float db, float t, float fu);

// A bolt that carries a resultant Fres of a vertical and a horizontal share: the share F in the
// direction of lf tears out towards that edge or hole, 1.5·lf·t·fu/γa2, while the bearing limit
// 3.0·db·t·fu/γa2 holds for the resultant, F taking its part F/Fres of it (NBR 8800:2008, 6.3.3.3).
Contato VerificarComponente(Parcela parcela, float F, float Fres, float lf, float db, float t, float fu);

// Of two checks of the same part, the one that governs: a failed one before a passed one, then
// the higher usage (the first where the two agree to rounding).
const Contato& Governante(const Contato& a, const Contato& b);

}  // namespace pelvarn::web_cleat::contato
