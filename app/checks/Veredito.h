#pragma once
// Common ground of the checks of every connection family: the verdict of a design value against
// a resistance, and the resistance factors.
//
// Units inside the calculations: forces in kgf, lengths in cm, stresses in kgf/cm², moments in
// kgf·cm, areas in cm², section moduli in cm³. Every named quantity is held as a float; the
// resistance factors of NBR 8800:2008 are applied as multiplications by their reciprocals. A division by zero inside a calculation is left to trap: the verification ends with
// the connection type and the progress code (sys::calc::Scope). A check whose resistance comes out
// zero or negative is no division by zero but a failed check (Veredito below).

#include <optional>
#include <string_view>

namespace pelvarn::checks {

// NBR 8800:2008, 4.8.2 (Tabela 3): γa1 = 1.10 (yielding), γa2 = 1.35 (rupture, bolts, weld metal).
inline constexpr double kUmSobre110 = 1.0 / 1.10;
inline constexpr double kUmSobre135 = 1.0 / 1.35;
inline constexpr double kPi = 3.141592653589793;

// The advice of a check that fails because a net area, a net section modulus or a resistance
// reduced by the holes is zero or negative.
inline constexpr std::string_view kReverFuracao = "Rever a furação.";

// A usage ratio passes when it is at most 1.0, compared in single precision without rounding.
constexpr bool RazaoPassa(float razao) { return !(razao > 1.0f); }

// The outcome of a check of a design value S against a resistance R.
struct Veredito {
  bool passa = false;           // the check's own comparison, R ≥ S (equality passes)
  std::optional<float> razao;   // usage ratio S / R; absent when R (or the section) is not positive
  bool reverFuracao = false;    // failed because the holes leave no net section or resistance
};

// R ≥ S passes, ratio S / R. A resistance of zero or less fails and has no ratio (the report
// writes the check's own advice).
Veredito Comparar(float S, float R);

// The same for a check held in double precision: R ≥ S compared in double, the ratio S / R
// rounded to single precision.
Veredito CompararDuplo(double S, double R);

// The same for a resistance that the holes reduce (bearing, block shear, net section): a
// resistance of zero or less fails with the advice kReverFuracao.
Veredito CompararFuracao(float S, float R);

// A net area or net section modulus of zero or less: the check fails with kReverFuracao.
Veredito FuracaoInvalida();

// A stress check in the common pattern: design stress S (absent when the net section does not
// exist), resistance R, verdict.
struct Tensao {
  std::optional<float> S;
  float R = 0.0f;
  Veredito veredito;
};

Tensao VerificarTensao(float S, float R);

}  // namespace pelvarn::checks
