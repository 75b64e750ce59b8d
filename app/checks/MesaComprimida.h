#pragma once
// Local buckling of a compressed I-profile flange, an unstiffened element (NBR 8800:2008, Anexo F):
// the slenderness b/t = bf/(2·tf), its limits and the reduction factor Qs. kgf/cm².

#include <string_view>

namespace pelvarn::checks {

struct FatorQs {
  float lambda = 0.0f;   // bf / (2·tf)
  float lambdaP = 0.0f;  // 0.55·√(E / fy)
  float lambdaR = 0.0f;  // 1.02·√(E / fy)
  float Qs = 1.0f;
  float kc = 0.0f;       // 4/√(h/tw) of a welded profile (F.2 c)); 0 for the rolled limits
};

// λ ≤ λp: 1.0; λp < λ ≤ λr: 1.42 − 0.76·λ·√(fy / E); λ > λr: 0.67·E / (fy·λ²).
FatorQs FatorQsMesa(float bf, float tf, float fy, float E);

// NBR 8800:2008, Anexo F, F.2 c): the flange of a welded I profile, held by a web h/tw slender:
// kc = 4/√(h/tw) within 0.35 and 0.76, λp = 0.64·√(E/(fy/kc)), λr = 1.17·√(E/(fy/kc));
// Qs = 1.415 − 0.65·λ·√(fy/(kc·E)) between, 0.90·E·kc/(fy·λ²) beyond.
FatorQs FatorQsMesaSoldada(float bf, float tf, float h, float tw, float fy, float E);

// A welded I profile by the family word of its designation: "CS", "CVS", "VS" or "PS".
bool PerfilISoldado(std::string_view designacao);

}  // namespace pelvarn::checks
