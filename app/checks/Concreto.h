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
// Upper bound of the confined bearing strength: 1.4·fck (NBR 8800:2008, 6.6.1).
inline constexpr float kLimiteConfinamento = 1.4f;

// Bearing strength of the concrete under a plate of area A1 on a concrete surface of area A2:
// fc = √(A2 / A1)·0.7·fck / 1.4. Without a bound (the shear bar's embedded face): the value as
// it stands. With the bound (the plate itself): the smaller of that and 1.4·fck.
float ResistenciaConcreto(float A1, float A2, float fck);
float ResistenciaConcretoLimitada(float A1, float A2, float fck);

// The concrete resistance item of a base: A1 = H·B, A2 = Hc·Bc and fc (bounded).
struct ConcretoSobPlaca {
  float A1 = 0.0f;  // loaded area under the plate
  float A2 = 0.0f;  // area of the concrete surface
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
