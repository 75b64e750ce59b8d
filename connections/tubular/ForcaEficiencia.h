#pragma once
// The efficiency of a node is a capacity ratio: the design charts give the node's resistance to a
// member's force over the member's yield force, ef = N_Rd/(A·fy). A node stronger than its member
// has ef above 1, one weaker below. The member's force is checked against that resistance, which,
// like the node's other resistances, carries no further factor:
//   |N| ≤ ef·A·fy, usage |N|/(ef·A·fy).
//
// kgf, cm², kgf/cm².

#include <cmath>

#include "app/checks/Veredito.h"

namespace pelvarn::tubular {

struct ForcaEficiencia {
  float NRd = 0;        // ef·A·fy
  checks::Veredito v;   // |N| against NRd; no ratio where NRd is not positive
  bool Passou() const { return v.passa && v.razao.has_value(); }
};

inline ForcaEficiencia VerificarForcaEficiencia(float N, float ef, float A, float fy) {
  ForcaEficiencia f;
  f.NRd = static_cast<float>(double(ef) * A * fy);
  f.v = checks::Comparar(std::fabs(N), f.NRd);
  return f;
}

}  // namespace pelvarn::tubular
