#pragma once
// Bolted splices with cover plates (I, U and angle members): the resistances of one bolt and of
// the hole it bears on, shared by the splice families. kgf, cm, kgf/cm².

#include "app/checks/Parafusos.h"
#include "app/checks/Veredito.h"

namespace pelvarn::checks::emenda {

// Shear resistance of one bolt in `planos` shear planes, FvRd = planos·k·Ab·fub / 1.35, k the factor
// of NBR 8800:2008, 6.3.3.2 (nbr8800::FatorCisalhamento): 0.4 with the thread in the shear plane or
// for a common bolt (nbr8800::ParafusoComum), else 0.5.
float FvRd(float planos, bool roscaNoPlano, bool comum, float Ab, float fub);

// NBR 8800:2008, 6.3.3.3: tear-out and bearing of one hole, the smaller of 1.5·lc·t·fu / 1.35
// (tear-out over the clear distance lc) and 3.0·db·t·fu / 1.35 (bearing); the first when equal.
struct PressaoFuro {
  float rasgamento = 0;  // 1.5·lc·t·fu / 1.35
  float esmagamento = 0; // 3.0·db·t·fu / 1.35
  float FcRd = 0;
};
PressaoFuro FcRd(float lc, float t, float db, float fu);

// A bolt whose grip (the thickness it clamps) passes five diameters carries more per bolt: its
// force grows by 1 % for every 1.5 mm of grip above 5·db (NBR 8800:2008, 6.3.3.5, as a penalty
// on the force rather than as bolts added to the joint). 1.0 up to 5·db. Lengths in cm.
float FatorPegaLonga(float pega, float db);

// The splices of cold-formed members: a part thicker than the cold-formed range (NBR 14762: up to
// 8 mm) is held to the rolled rules of NBR 8800:2008 too, in bolt shear (6.3.3.2) and in tear-out
// (6.3.3.3), the smaller of the two rules holding. Thicknesses in cm.
inline constexpr float kEspessuraMaximaFormado = 0.8f;
inline bool AcimaDoFormado(float t) { return t > kEspessuraMaximaFormado; }

}  // namespace pelvarn::checks::emenda
