#pragma once
// The member of the tension splice in tension. It is welded to its end plate and has no holes:
// Ct = 1 and An = Ag; gross-section yielding Ag·fy/1.10 against net-section rupture An·fu/1.35.
// kgf, cm², kgf/cm².

#include "app/checks/Veredito.h"

namespace pelvarn::splice_tension {

struct TracaoPerfil {
  float An = 0, R1 = 0, R2 = 0, NtRd = 0;
  bool ruptura = false;  // R1 > R2
  checks::Veredito v;
};
TracaoPerfil VerificarPerfilSoldado(float NSd, float Ag, float fy, float fu);

}  // namespace pelvarn::splice_tension
