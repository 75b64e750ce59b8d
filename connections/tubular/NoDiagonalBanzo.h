#pragma once
// The node of one diagonal welded onto the chord ("Diagonal-Banzo"): round chord and round
// diagonal (case A), square or round sections not both round (case B), a rectangular member
// (case C); then the welds of the diagonal, whatever the case.
//
// kgf, cm, kgf/cm², kgf·cm; angles in radians. Forces signed: tension positive. Each quantity is
// held in single precision as the report prints it.

#include <optional>
#include <string_view>
#include <vector>

#include "app/checks/ModuloElasticidade.h"
#include "app/checks/UnidadesInternas.h"
#include "connections/tubular/ForcaEficiencia.h"
#include "connections/tubular/ItemLimite.h"
#include "connections/tubular/Soldas.h"

namespace pelvarn::tubular::diagonal_banzo {

// The progress codes mark each step before it runs, so that a calculation fault names the step.

// What the check reads of the form, converted once.
struct Entradas {
  float fy0 = 0, fy1 = 0, fu1 = 0, fw = 0;  // chord and diagonal steels, weld metal
  float h0 = 0, b0 = 0, t0 = 0;             // chord (b0 = h0 for a round chord)
  float h1 = 0, b1 = 0, t1 = 0;             // diagonal 1 (b1 = h1 for a round diagonal)
  float Ag0 = 0;                            // chord gross area, cm²
  float A1 = 0;                             // diagonal 1 gross area, cm²
  float theta1 = 0;
  float N1 = 0, M1 = 0;    // diagonal 1 force and in-plane moment
  float N0p = 0, M0p = 0;  // chord force and moment on the other side of the node
  bool banzoCaixa = false, diagonalCaixa = false;  // "BOX" designations
  float E = checks::kModuloElasticidade;  // kgf/cm², the build's modulus (checks::ModuloElasticidade)
};


// The chord stress factor and whether it leaves the diagonal any resistance.
struct Kn {
  float kn = 1.0f;
  bool passou = true;
};
// 1 + 0.3·n − 0.3·n² for a compressed chord (n < 0), else 1.
Kn FatorKnCircular(float n);

// The efficiency Ef = fy0·t0·kn·Ce/(sin θ1·fy1·t1) and diagonal 1's force against the node's
// resistance Ef·A1·fy1 (ForcaEficiencia.h); a chart without a reading fails.
struct Eficiencia {
  float Ce = 0, ef = 0;
  bool foraDoAbaco = false;
  ForcaEficiencia forca;
  bool passou = true;
};
Eficiencia VerificarEficiencia(const Entradas& e, double Ce, float kn);

// Case A: round chord, round diagonal.
struct CasoA {
  std::vector<Item> espacamentos;
  float Wo = 0, sigma0p = 0, gamma = 0, n = 0, beta = 0;
  Kn kn;
  float N1Rd = 0;  // chord face plastification
  float Nv = 0;    // punching shear, for the reader
  float Mip = 0;
  float r = 0;     // (|M1|/Mip)² + |N1|/N1,Rd
  Eficiencia eficiencia;
};
CasoA VerificarCasoA(const Entradas& e, bool diagonalHabilitada, checks::ProgressoCalculo& p);

// How the in-plane moment resistance of a box node is governed.
enum class MomentoGoverna { Lateral, Face, LarguraEfetiva };

// Case B: square or round sections, not both round.
struct CasoB {
  std::vector<Item> espacamentos;
  float W = 0, Wo = 0, sigma0p = 0, n = 0;
  Kn kn;
  float beta = 0;          // for the resistances: b1/b0 for a box diagonal, else h1/h0
  bool foraDoCampo = false;  // β >= 1: no resistance, efficiency nor interaction
  float N1Rd = 0, bep = 0, Nv = 0;
  float Z1 = 0, beff = 0, Mface = 0, Mside = 0, Mip = 0;
  MomentoGoverna governa = MomentoGoverna::Lateral;
  Eficiencia eficiencia;
  float r = 0;  // |N1|/N1,Rd + |M1|/Mip,Rd
};
CasoB VerificarCasoB(const Entradas& e, checks::ProgressoCalculo& p);

// The chord's side walls under a brace as wide as the chord (β = 1; EN 1993-1-8:2005, Table 7.11):
// N = kn·fb·t0/sin θ1·(2·h1/sin θ1 + 10·t0), ×π/4 for a round diagonal, kn at β = 1; a pulled
// diagonal takes fb = fy0, a pushed one the wall's buckling stress fb = χ·fy0, χ by NBR 8800:2008,
// 5.3.3 at λ = 3.46·(h0/t0 − 2)·√(1/sin θ1)/(π·√(E/fy0)).
struct ParedeLateral {
  float lambda = 0, chi = 1.0f, fb = 0;  // λ and χ only for a pushed diagonal
  Kn kn;
  float N = 0;
};
ParedeLateral VerificarParedeLateral(const Entradas& e, float n);

// How the axial resistance of case C is formed.
enum class RamoAxial { Face, Lateral, Interpolado, LarguraEfetiva };

// Case C: a rectangular member.
struct CasoC {
  std::vector<Item> espacamentos;
  float W = 0, Wo = 0, sigma0p = 0, n = 0;
  Kn kn;
  float beta = 0;  // for the resistances: b1/b0 for a box diagonal, else h1/b0
  float eta = 0;   // h1/b0
  bool foraDoCampo = false;  // β > 1.001
  RamoAxial ramo = RamoAxial::Face;
  float N1Rd = 0, beffAxial = 0;
  ParedeLateral lateral;  // the side walls, from β > 0.85
  float Nface085 = 0;     // the chord face at β = 0.85, kn at 0.85, between 0.85 and 1
  float bep = 0, Nv = 0;
  float nLinha = 0;  // chord utilisation of the bending check
  Kn knFlexao;       // 1.0 in tension, else min(1.0, 1.3 + 0.4·n'/β)
  float Z1 = 0, beff = 0, Mface = 0, Mside = 0, Mip = 0;
  MomentoGoverna governa = MomentoGoverna::Lateral;
  Eficiencia eficiencia;
  float r = 0;
};
CasoC VerificarCasoC(const Entradas& e, checks::ProgressoCalculo& p);

// The weld of diagonal 1 to the chord.
SoldaMembro VerificarSoldaDiagonal(const Entradas& e, checks::ProgressoCalculo& p);

// Plastic moduli: a box (b·h²/4 form) and a round tube ((1 − (1 − 2t/h)³)·h³/6).
float ModuloPlasticoCaixa(float h, float b, float t);
float ModuloPlasticoCircular(float h, float t);
// The elastic section modulus in the node's plane: a box of depth h, width b and wall t,
// [b·h³ − (b − 2t)·(h − 2t)³]/(6·h); a circular tube of diameter d, π·[d⁴ − (d − 2t)⁴]/(32·d).
float ModuloElasticoCaixa(float h, float b, float t);
float ModuloElasticoCircular(float d, float t);
// The chord's elastic modulus for its stress: a box takes Z/1.12 where that is not above its own
// modulus (a deep box's shape factor passes 1.12), a circular tube its own modulus (shape factor
// about 1.27, which Z/1.12 overrated by 13 %).
float ModuloElasticoBanzo(bool caixa, float h, float b, float t);

inline constexpr std::string_view kForaDoCampo = "β > 1: fora do campo de validade";
inline constexpr std::string_view kForaDoAbaco = "Fora do ábaco.";

}  // namespace pelvarn::tubular::diagonal_banzo
