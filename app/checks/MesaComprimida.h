#pragma once
// Local buckling of a compressed I-profile flange, an unstiffened element (NBR 8800:2008, Anexo F):
// the slenderness b/t = bf/(2·tf), its limits and the reduction factor Qs. kgf/cm².

namespace pelvarn::checks {

struct FatorQs {
  float lambda = 0.0f;   // bf / (2·tf)
  float lambdaP = 0.0f;  // 0.55·√(E / fy)
  float lambdaR = 0.0f;  // 1.02·√(E / fy)
  float Qs = 1.0f;
};

// λ ≤ λp: 1.0; λp < λ ≤ λr: 1.42 − 0.76·λ·√(fy / E); λ > λr: 0.67·E / (fy·λ²).
FatorQs FatorQsMesa(float bf, float tf, float fy, float E);

}  // namespace pelvarn::checks
