#pragma once
// The bolt checks of the bolted splices: the shear of the bolt, the tear-out of the part it
// bears on and the bearing on that part. cm, cm², kgf/cm², kgf.

namespace pelvarn::checks {

// The bolt's resistance factor by its tensile strength: `acima` when fub is above the limit,
// `ate` otherwise. Each splice form keeps its own pair and limit.
struct FatorParafuso {
  float limite;  // kgf/cm²
  float acima;
  float ate;
};
float GamaParafuso(float fub, const FatorParafuso& fator);

// Shear of a bolt of area Ap through `planos` shear planes: planos·coef·Ap·fub / γ, coef by the
// thread's place in the shear plane.
float CisalhamentoParafuso(int planos, float coef, float Ap, float fub, float gama);

// Tear-out of a part of thickness t over the distance e: e·t·fu / γa2.
float Rasgamento(float e, float t, float fu);

// Bearing of a bolt of diameter d on a part of thickness t: coef·d·t·fu / γa2.
float PressaoContato(float coef, float d, float t, float fu);

}  // namespace pelvarn::checks
