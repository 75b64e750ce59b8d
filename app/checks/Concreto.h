#pragma once
// The concrete under a column base: the bearing strength of the concrete under the base plate and
// the pressure of the plate on it, used alike by the pinned, the rigid and the fixed bases.
//
// kgf, cm, kgf/cm². Each formula is evaluated in double precision and the value rounded to single
// precision where it is stored, as the report's pass/fail boundaries depend on it.

#include "app/checks/Veredito.h"

namespace pelvarn::checks {

// NBR 6118:2003, 12.4.1: γc = 1.4, applied as the product with its reciprocal.
inline constexpr double kUmSobre14 = 1.0 / 1.4;
// NBR 8800:2008, 6.6.5: γc = γn = 1.40, applied as the product with 1 / (γc·γn) = 1 / 1.96.
inline constexpr double kUmSobreGamaCGamaN = 1.0 / 1.96;

// The program's bearing strength of the concrete under a plate of area A1 on a concrete surface
// of area A2: fc = √(A2 / A1)·0.7·fck / 1.4, without a bound.
float ResistenciaConcreto(float A1, float A2, float fck);

// NBR 8800:2008, 6.6.5: the design bearing stress of the concrete under a loaded area A1 on a
// support whose largest concentric similar area is A2: σc,Rd = fck / (γc·γn)·√(A2 / A1) ≤ fck.
float ResistenciaContatoConcreto(float A1, float A2, float fck);

// The smaller of a resistance of the program and σc,Rd of 6.6.5: the program's value is kept
// where it is the safer one.
float MenorQueContato(float resistencia, float A1, float A2, float fck);

// The bearing strength of the plate itself: the program's fc, bounded by 6.6.5 (never above fck).
float ResistenciaConcretoLimitada(float A1, float A2, float fck);

// NBR 8800:2008, 6.6.5: A2 is the largest area of the support surface geometrically similar to and
// concentric with the loaded area A1, not the whole face. A plate H × B centred on a concrete face
// Hc × Bc: the similar rectangle k·H × k·B grows until it meets the nearer edge of the face,
// k = min(Hc / H, Bc / B), so A2 = k²·H·B (cm²). A face narrower than the plate gives k < 1 and an
// A2 below A1.
float AreaSemelhanteConcentrica(float H, float B, float Hc, float Bc);

// The concrete resistance item of a base: A1 = H·B, A2 = the concentric similar area of the plate
// on the face Hc × Bc (6.6.5) and fc (bounded by 6.6.5).
struct ConcretoSobPlaca {
  float A1 = 0.0f;  // loaded area under the plate
  float A2 = 0.0f;  // the largest area of the concrete face similar to and concentric with A1
  float fc = 0.0f;  // bearing strength
};
ConcretoSobPlaca ConcretoSobPlacaDeBase(float H, float B, float Hc, float Bc, float fck);

// The plate dimension check: the pressure σ = Nsd / (B·H) against fc. σ = fc passes; the usage
// ratio σ / fc (a zero fc is a division by zero: the verification ends with its progress code).
struct DimensoesPlaca {
  float sigma = 0.0f;
  float fc = 0.0f;
  bool passa = false;  // σ ≤ fc
  float razao = 0.0f;  // σ / fc
};
DimensoesPlaca VerificarDimensoesPlaca(float Nsd, float H, float B, float fc);

}  // namespace pelvarn::checks
