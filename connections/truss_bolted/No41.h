#pragma once
// Calculation of the bolted truss node (connection type 41, form Tflig41): diagonal 1, the montante
// and diagonal 2 bolted to a gusset plate, the plate bolted or groove-welded to the chord.
//
// kgf, cm, kgf/cm², kgf·cm, radians; every quantity single precision, each formula in the order
// written. The deciding member's shape code chooses the family of checks: rolled and welded shapes
// (codes 13 and above) by NBR 8800:2008 with slip-critical bolts; formed shapes (below 13) with the
// bolt factors 1.55 and 1.65.
//
// A member's force goes to its bolts as its magnitude: a compressed member loads its bolts as much
// as a tensioned one. A member that is not there carries no force.

#include <string_view>

#include "app/checks/ChapaGousset.h"

namespace pelvarn::truss_bolted {

// The number of shear planes of every bolt of the node: 2 when the chord is a double angle ("2L"
// or "2LLM"), or when the deciding member is one in position 1; else 1.
int PlanosDeCorte(int codigoBanzo, int codigoMembro, bool posicao1);

// Codes 13 and above (and 255, no valid designation) take the rolled-shape checks.
inline constexpr int kPrimeiroCodigoLaminado = 13;
bool FamiliaLaminada(int codigoDecisivo);

// One member's bolts.
struct ParafusosMembro {
  float N = 0;   // design force, signed
  float n = 0;   // bolts
  float d = 0;   // bolt diameter
  float t = 0;   // connected thickness
  float fu = 0;  // member steel
  float s = 0;   // spacing between holes
  float e = 0;   // hole to edge
};

// Fp = |N| / (2·n): the force on one bolt, whatever the member's angle.
float ForcaPorParafuso(float N, float n);
// Ap = π·d²/4.
float AreaParafuso(float d);

// The end of a check: the force F against the resistance R (R ≥ F passes), ratio F / R.
struct Verificacao {
  float F = 0;
  float R = 0;
  bool passa = false;
  float razao = 0;
};
Verificacao Verificar(float F, float R);

// ----- Rolled shapes (codes 13 and above), NBR 8800:2008, 6.3.3

// Bolt shear: Rv = ns·k·Ap·fub / 1.35, k = 0.4 with the thread in the shear plane, else 0.5.
struct Cisalhamento {
  float Fp = 0, Ap = 0;
  bool rosca = false;
  Verificacao v;
};
Cisalhamento VerificarCisalhamento(float Fp, float d, float fub, float ns, bool rosca);

// Slip of friction-type bolts: Rs = 1.13·μ·FTb·ns / 1.2, compared with the design force on the
// bolt (Rs carries the resistance factor).
struct Deslizamento {
  float Fp = 0, mu = 0, FTb = 0, ns = 0;
  Verificacao v;
};
Deslizamento VerificarDeslizamento(float Fp, float d, std::string_view parafuso, float mu, float ns);

// Bearing on the connected part: the smaller of ns·1.5·lf·t·fu / 1.35 and ns·3.0·d·t·fu / 1.35
// (the second replaces the first only when strictly smaller).
struct Pressao {
  float Fp = 0, lf = 0;
  Verificacao v;
};
Pressao VerificarPressao(float Fp, float lf, float d, float t, float fu, float ns);

// ----- Formed shapes (below 13)

// Bolt resistance factor: 1.65 for a bolt named with "A307", "4.6" or "Definido" (case-sensitive),
// else 1.55.
float GamaParafuso(std::string_view parafuso);

struct Rasgamento {
  float Fp = 0, lf = 0;
  Verificacao v;  // Rd = ns·t·lf·fu / 1.35
};
Rasgamento VerificarRasgamento(float Fp, float lf, float t, float fu, float ns);
// Bearing pressure Rd = ns·2.4·d·t·fu / 1.35.
Verificacao VerificarPressaoFormado(float Fp, float d, float t, float fu, float ns);
// Bolt shear Rv = ns·k·Ap·fub / γ, k = 0.45 with the thread in the shear plane, else 0.6.
struct CisalhamentoFormado {
  float Ap = 0;
  Verificacao v;
};
CisalhamentoFormado VerificarCisalhamentoFormado(float F, float d, float fub, float gama, float ns, bool rosca);

// ----- Gusset to chord

struct Gousset {
  float NoA = 0, NoB = 0;
  float N1 = 0, Nm = 0, N2 = 0;  // 0 for a member that is not there
  float teta1 = 0, teta2 = 0;
  float ex1 = 0, ex2 = 0, ey = 0;
  float Lg = 0, Hg = 0, tg = 0;
  float fy = 0, fu = 0;
  // bolts to the chord
  float n2 = 0, dp = 0, s2 = 0, e2 = 0, e4 = 0;
};

checks::gousset::SomasForcas Somas(const Gousset& g);

// Block shear areas of the plate along the bolt line (hole diameter dp).
struct AreasBloco {
  float Anv = 0, Ant = 0, Agv = 0, Agt = 0;
};
AreasBloco Areas(const Gousset& g);

// Resultant on one bolt, FR = √(ΣH² + ΣV²) / (2·n2).
float ForcaResultante(const Gousset& g);

// First branch: block shear Rbs = ns·(0.6·fu·Anv + 1.0·fu·Ant) / 1.35, or ns·(0.6·fy·Agv +
// 1.0·fu·Ant) / 1.35 when strictly smaller.
struct BlocoLaminado {
  AreasBloco a;
  float FR = 0;
  Verificacao v;
};
BlocoLaminado VerificarBlocoLaminado(const Gousset& g, float ns);

// The groove weld along the plate's width: FRS = √(fH² + fV²) on Aw = Lg·tg against the smaller of
// fy / 1.10 and 0.6·fw / 1.35.
struct SoldaEntalhe {
  float fH = 0, fV = 0;
  float fyd = 0, fwd = 0;
  Verificacao v;
};
SoldaEntalhe VerificarSoldaEntalhe(const Gousset& g, float fw);

// Second branch: block shear with the choice by 0.6·fu·Anv against fu·Ant.
struct BlocoFormado {
  AreasBloco a;
  bool primeiraFormula = false;  // 0.6·fu·Anv ≤ fu·Ant: (0.6·fy·Agv + fu·Ant) / 1.35
  Verificacao v;
};
BlocoFormado VerificarBlocoFormado(const Gousset& g, float FR);

// ----- The gusset plate itself

struct ChapaGousset {
  float H = 0, V = 0, R = 0;
  float Md = 0;  // magnitude of the diagonals' moment
  float A = 0, Ix = 0, Iy = 0, W = 0, Wx = 0, Zx = 0, J = 0, ry = 0;
  checks::gousset::FlambagemLocal flambagem;
  float fb = 0;
  Verificacao normal;      // fb against fy / 1.10
  float Fv = 0;
  Verificacao cisalhante;  // Fv against 0.6·fy / 1.10
  float Mpl = 0, Mr = 0, lambda = 0, lambdaP = 0, lambdaR = 0, Mcr = 0;
  int faixa = 1;           // 1 plastic, 2 inelastic, 3 elastic
  Verificacao flexao;      // |Md| against MRd
};
ChapaGousset VerificarChapaGousset(const Gousset& g, bool parafusada, float E = checks::gousset::kModuloElasticidade);

}  // namespace pelvarn::truss_bolted
