#pragma once
// The shear cases of one bolt by NBR 8800:2008, 6.3.3.2 that every family with bolts checks against
// its own shear function: a common bolt shears at 0.4·Ab·fub/γa2 in any situation, the thread in the
// shear plane or not; 0.5 is for high-strength bolts with the thread out of it.
//
// A 1/2" ASTM A307 bolt: Ab = π·1.27²/4 = 1.2668 cm², fub = 415 MPa = 4232 kgf/cm²;
// 0.4·1.2668·4232/1.35 = 1588.4 kgf, 0.5·… = 1985.5 kgf, which the common bolt with its thread out of
// the plane took before.

namespace pelvarn::teste {

inline constexpr float kDbComum = 1.27f;     // cm
inline constexpr float kFubComum = 4232.0f;  // kgf/cm²

struct CasoCisalhamentoComum {
  bool rosca, comum;
  float Rd;  // kgf, one shear plane
};

inline constexpr CasoCisalhamentoComum kCasosCisalhamentoComum[] = {
    {true, false, 1588.4f},
    {false, false, 1985.5f},
    {true, true, 1588.4f},
    {false, true, 1588.4f},
};

}  // namespace pelvarn::teste
