#pragma once
// The web of an I-shaped beam in shear, as NBR 8800:2008, 5.4.3.1.1 writes it. Any consistent
// units (kgf, cm, kgf/cm² in the calculations).

namespace pelvarn::checks::nbr8800 {

// NBR 8800:2008, 5.4.3.1.1: kv = 5.0 for a web without transverse stiffeners.
inline constexpr double kKvSemEnrijecedores = 5.0;
// The bounds of the web's slenderness: λp = 1.10·√(kv·E/fy), λr = 1.37·√(kv·E/fy); the elastic
// range takes 1.24·(λp/λ)².
inline constexpr double kFatorLambdaP = 1.10;
inline constexpr double kFatorLambdaR = 1.37;
inline constexpr double kFatorFlambagemElastica = 1.24;
// Vpl = 0.60·Aw·fy.
inline constexpr double kFatorVpl = 0.60;

// NBR 8800:2008, 5.4.3.1.1: the shear resistance of a web by its slenderness band.
// λ ≤ λp: Vpl/γa1; λp < λ ≤ λr: (λp/λ)·Vpl/γa1; beyond: 1.24·(λp/λ)²·Vpl/γa1.
struct CortanteResistente {
  int faixa = 1;  // 1 plastic, 2 inelastic, 3 elastic buckling
  double VRd = 0;
};
CortanteResistente CortantePorFaixa(double Vpl, double lambda, double lambdaP, double lambdaR);

// NBR 8800:2008, 5.4.3.1.1: kv of a web panel of length a and clear height h (web thickness tw):
// 5.0 where a/h > 3 or a/h > [260/(h/tw)]², else 5 + 5/(a/h)².
double CoeficienteKv(double a, double h, double tw);

// NBR 8800:2008, 5.4.3.1.1: kv of a column web panel between the beam flanges. The panel is bounded
// only where transverse stiffeners stand at both flanges; a web without them takes kv = 5.0.
double CoeficienteKvPainel(bool enrijecido, double a, double h, double tw);

// NBR 8800:2008, 5.4.3.1.1: λp = 1.10·√(kv·E/fy), λr = 1.37·√(kv·E/fy).
struct LimitesEsbeltez {
  double lambdaP = 0, lambdaR = 0;
};
LimitesEsbeltez LimitesEsbeltezCisalhamento(double kv, double E, double fy);

// NBR 8800:2008, 5.4.3.1.1: the web of depth d (Aw = d·tw) and clear height h in shear:
// λ = h/tw; VRd = Vpl/γa1 for λ ≤ λp, (λp/λ)·Vpl/γa1 for λp < λ ≤ λr, 1.24·(λp/λ)²·Vpl/γa1 beyond.
struct CisalhamentoAlma {
  float Aw = 0;                         // d·tw
  float lambda = 0, lambdaP = 0, lambdaR = 0;
  float Vpl = 0;                        // 0.60·Aw·fy
  int faixa = 1;                        // 1 plastic, 2 inelastic, 3 elastic buckling
  float VRd = 0;
};
CisalhamentoAlma VRdAlma(float d, float h, float tw, float fy, float E);

}  // namespace pelvarn::checks::nbr8800
