#pragma once
// The fillet welds between a column and its base plate checked as one group in shear, as the
// pinned base always and the rigid base for a column without an I shape writes it: the effective
// throat area of the group times the design stress of the base metal and of the weld metal, the
// smaller against the design shear force.
//
// kgf, cm, kgf/cm².

namespace pelvarn::checks {

struct SoldaGrupo {
  float Aw = 0;      // effective throat area of the weld group
  float FRdwa = 0;   // √2·0.6·Aw·fy / 1.10: base metal
  float FRdwb = 0;   // 0.6·Aw·fw / 1.35: weld metal
  float FRdw = 0;    // the smaller
  bool passa = false;  // FRdw ≥ V
  float razao = 0;     // V / FRdw, written as a plain number
};
SoldaGrupo VerificarSoldaGrupo(float Aw, float fy, float fw, float V);

// Throat area of the welds around an I column: the web between the flanges with its leg aw and
// both faces of both flanges with their leg af, ((dc − 2·tf)·aw + (2·bc − 2·tw)·2·af) / √2.
float AreaSoldaPerfilI(float dc, float bc, float tf, float tw, float aw, float af);

}  // namespace pelvarn::checks
