#pragma once
// The fillet welds between a column and its base plate checked as one group, as the pinned base
// always and the rigid base for a column without an I shape writes it: the effective throat area
// of the group times the design stress of the weld metal and of the base metal of the weaker of
// the column and the plate (NBR 8800:2008, 6.2.5, Tabela 8), the smaller against the resultant of
// the design shear force and the tension the group carries under uplift.
//
// kgf, cm, kgf/cm².

#include <initializer_list>

#include "app/checks/ElementosLigacaoNbr8800.h"

namespace pelvarn::checks {

struct SoldaGrupo {
  float Aw = 0;      // effective throat area of the weld group
  float FRdwa = 0;   // √2·0.6·Aw·min(fy)/1.10: base metal of the weaker part
  float FRdwb = 0;   // 0.6·Aw·fw / 1.35: weld metal
  float FRdw = 0;    // the smaller
  float T = 0;       // the tension on the group (0: none)
  float FSd = 0;     // √(V² + T²); V where the group carries no tension
  bool passa = false;  // FRdw ≥ FSd
  float razao = 0;     // FSd / FRdw, written as a plain number
};
// T: the uplift force the welds carry (0 in compression).
SoldaGrupo VerificarSoldaGrupo(float Aw, float fw, float V, float T, std::initializer_list<nbr8800::ParteSoldada> partes);

// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the column's welds to the plate, T-joints with
// no edge limit: the flange welds (leg af on the flange tf) where the column has flanges, the web
// or wall welds (leg aw on tw), each on the plate tp.
struct PernasSoldaPilar {
  bool comMesas = false;
  float af = 0, aw = 0;
  nbr8800::LimitesPerna mesas, alma;
  bool passa = true;
};
PernasSoldaPilar VerificarPernasSoldaPilar(bool comMesas, float af, float tf, float aw, float tw, float tp);

// Throat area of the welds around an I column: the web between the flanges with its leg aw and
// both faces of both flanges with their leg af, ((dc − 2·tf)·aw + (2·bc − 2·tw)·2·af) / √2.
float AreaSoldaPerfilI(float dc, float bc, float tf, float tw, float aw, float af);

}  // namespace pelvarn::checks
