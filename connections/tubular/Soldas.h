#pragma once
// Welds of the braces to the chord of a two-brace tubular node: base metal under the force normal
// and parallel to the weld axis, and the weld itself, which must not be weaker than either.
// The weld's effective thickness is the thinner wall; the weld metal enters by its strength fw.
//
// kgf, cm, kgf/cm²; angles in radians.

#include <vector>

#include "connections/tubular/Espacamentos.h"

namespace pelvarn::tubular {

struct SoldaMembro {
  int membro = 0;  // 1 diagonal 1, 2 diagonal 2, 3 montante
  float Ls = 0;    // weld length
  float T = 0;     // design force normal to the weld axis, |NSd·sin θ|
  float V = 0;     // design force parallel to the weld axis, |NSd·cos θ| (0 for the montante)
  float FRdn = 0;  // base metal, normal: t·Ls·fu/1.65
  bool normalPassou = true;
  float FRdp = 0;            // base metal, parallel
  bool paredeCurta = false;  // Ls/t < 25: (1 − 0.01·Ls/t)·t·Ls·fu/1.65; else 0.75·t·Ls·fu/1.8
  bool paralelaPassou = true;
  float tef = 0;                    // the thinner of the chord's and the brace's wall
  float FRdw = 0;                   // weld: 0.75·tef·Ls·fw/1.65
  bool soldaNormalPassou = true;    // FRdn <= FRdw
  bool soldaParalelaPassou = true;  // FRdp <= FRdw
  float R = 0;  // the weld's force as a vector sum, √(T² + V²), against FRdw
};

// NBR 8800:2008, 6.2.5, Tabela 8: a fillet weld resists its shear as a vector sum, here of the
// forces normal and parallel to its axis: R = √(T² + V²).
float ResultanteNaSolda(float T, float V);

// The weld of one brace (`montante` perpendicular to the chord, with no parallel force).
SoldaMembro VerificarSoldaMembro(const Membro& m, float theta, bool montante, float fu, float t0,
                                 float fw);

// The resistances of a weld whose length Ls and forces T, V are set: base metal of wall t and
// strength fu, weld of effective thickness min(t0, t) and strength fw.
SoldaMembro ResistenciasSolda(SoldaMembro s, float t, float fu, float t0, float fw);

// The welds of diagonal 1, diagonal 2 and, with a montante, the montante; fu per brace 1..3.
std::vector<SoldaMembro> VerificarSoldas(const No& no, const float (&fu)[4], float fw);

}  // namespace pelvarn::tubular
