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
// as a tensioned one. A member that is not there carries no force. Every bolt of a member carries
// the member's force over its bolts, N / n; a bolt's resistance counts each of its shear planes
// once (NBR 8800:2008, 6.3.3.2). Every connected part is checked in bearing with its own thickness
// and steel: the member (its ns parts) and the gusset plate (NBR 8800:2008, 6.3.3.3).

#include <string_view>

#include "app/checks/ChapaGousset.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Construcao.h"

namespace pelvarn::truss_bolted {

// The number of shear planes of every bolt of the node: 2 when the chord is a double angle ("2L"
// or "2LLM"), or when the deciding member is one in position 1; else 1.
int PlanosDeCorte(int codigoBanzo, int codigoMembro, bool posicao1);
// The shear planes of the gusset-to-chord bolts: 2 when the chord is a double angle, the gusset
// between its angles; else 1. A double-angle member's second plane is in the member's bolts only:
// the one gusset bears on a single chord part (NBR 8800:2008, 6.3.3.2, each plane counted once).
int PlanosDeCorteBanzo(int codigoBanzo);

// The rolled shapes (and 255, no valid designation) take the rolled-shape checks; the cold-formed
// and welded ones ("[" .. "TUBO") the others.
bool FamiliaLaminada(int codigoDecisivo);

// A member of angles ("L", "2L", "LL", "><" and the rolled "LLM", "2LLM", "LLLM"): its bolts pass
// through one leg of each angle.
bool MembroDeCantoneiras(int codigo);

// One member's bolts.
struct ParafusosMembro {
  float N = 0;   // design force, signed
  float n = 0;   // bolts
  float d = 0;   // bolt diameter
  float t = 0;   // connected thickness
  float fy = 0, fu = 0;  // member steel
  float s = 0;   // spacing between holes
  float e = 0;   // hole to the member's edge
  float l = 0;   // hole to the gusset plate's edge
  float teta = 0;  // angle to the chord, radians
  bool cantoneiras = false;  // a member of angles (MembroDeCantoneiras)
  float b = 0;   // the angles' leg width
};

// Fp = |N| / n: the force on one bolt, whatever the member's angle (NBR 8800:2008, 6.3.3.2).
float ForcaPorParafuso(float N, float n);
// The standard hole of a bolt of diameter d (cm): dh = d + 0.15 cm.
float FuroPadrao(float d);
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

// Bolt shear: Rv = ns·k·Ap·fub / 1.35, k = 0.4 with the thread in the shear plane or for a common
// bolt (nbr8800::ParafusoComum), else 0.5 (NBR 8800:2008, 6.3.3.2, each of the ns planes once).
struct Cisalhamento {
  float Fp = 0, Ap = 0;
  bool rosca = false;
  Verificacao v;
};
Cisalhamento VerificarCisalhamento(float Fp, float d, float fub, float ns, bool rosca, bool comum);

// Slip of friction-type bolts: Rs = 1.13·μ·FTb·ns / 1.2, compared with the design force on the
// bolt (Rs carries the resistance factor).
struct Deslizamento {
  float Fp = 0, mu = 0, FTb = 0, ns = 0;
  Verificacao v;
};
Deslizamento VerificarDeslizamento(float Fp, float d, std::string_view parafuso, float mu, float ns);

// Bearing on a connected part of thickness t (the member: its ns parts, ns·t; the gusset plate:
// tg), NBR 8800:2008, 6.3.3.3: Rb = 1.5·lf·t·fu / 1.35 ≤ 3.0·d·t·fu / 1.35, lf the clear distance
// along the force from the hole's edge to the next hole's edge or to the part's edge.
struct Pressao {
  float Fp = 0, lf = 0;
  Verificacao v;
};
Pressao VerificarPressao(float Fp, float lf, float d, float t, float fu);
// A bolt whose force FR has two shares (along the chord and across it): the share Fp along lf
// tears out over lf while the bearing holds for FR, Fp taking its part Fp/FR of it (NBR 8800:2008,
// 6.3.3.3, nbr8800::FcRdParcela).
Pressao VerificarPressaoParcela(float Fp, float FR, float lf, float d, float t, float fu);
// The clear distances of a standard hole of the bolt d: to the next hole at the spacing s,
// lf = s − dh; to the part's edge at the distance e from the hole's centre, lf = e − dh/2.
float lfEntreFuros(float s, float d);
float lfBorda(float e, float d);

// ----- Formed shapes (below 13)

// Bolt resistance factor: 1.65 for a bolt of a common grade or defined by the user
// (nbr8800::GrauComum, nbr8800::DefinidoPeloUsuario: a name with "A307", "4.6" or "Definido",
// case-sensitive), else 1.55.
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

// A part past the cold-formed range (NBR 14762:2010: up to 8 mm), the gusset plate or a member, is a
// rolled-range part: in the formed-shape family the checks of its bolts are then held to
// NBR 8800:2008 too, the smaller holding: the bolt shear to 6.3.3.2 (ns·(0.4 or 0.5)·Ap·fub/1.35,
// 0.4 for a common bolt) when either part it joins is past the range (tParte the thicker), a part's tear-out to 6.3.3.3
// with the clear distance lf.
inline constexpr float kEspessuraMaximaFormado = 0.8f;  // cm
bool ChapaAcimaDoFormado(float t);
CisalhamentoFormado VerificarCisalhamentoFormadoEmChapa(float F, float d, float fub, float gama, float ns, bool rosca,
                                                        bool comum, float tParte);
// The tear-out of a part of thickness t, ns of them together, over the centre distance lf,
// ns·t·lf·fu / 1.35, and past the cold-formed range also over the clear distance lfLivre by 6.3.3.3
// on ns·t. Fp is the share of the bolt's force along lf, FR the whole force (a member's bolt: the
// same), whose bearing the share takes its part of (nbr8800::FcRdParcela).
Rasgamento VerificarRasgamentoParte(float Fp, float FR, float lf, float lfLivre, float d, float t, float fu,
                                    float ns);

// ----- Gusset to chord

struct Gousset {
  float NoA = 0, NoB = 0;
  float N1 = 0, Nm = 0, N2 = 0;  // 0 for a member that is not there
  float teta1 = 0, teta2 = 0;
  float ex1 = 0, ex2 = 0, ey = 0;
  float Lg = 0, Hg = 0, tg = 0;
  float fy = 0, fu = 0;
  // bolts to the chord
  float n2 = 0, dp = 0, s2 = 0, e2 = 0, e3 = 0, e4 = 0;
};

checks::gousset::SomasForcas Somas(const Gousset& g);

// Block shear areas of the plate along the bolt line, each hole counted with the width dFuro.
struct AreasBloco {
  float Anv = 0, Ant = 0, Agv = 0, Agt = 0;
};
AreasBloco Areas(const Gousset& g, float dFuro);

// The resultant the plate hands to the chord, R = √(ΣH² + ΣV²), and its share on one bolt,
// FR = R / n2 (NBR 8800:2008, 6.3.3.2).
float ResultanteNoBanzo(const Gousset& g);
float ForcaResultante(const Gousset& g);
// The shares of FR on one bolt: along the chord, Fp = |ΣH| / n2, and across it, |ΣV| / n2. Each
// tears out towards what lies in its own direction (the next hole and the edge e2 along the chord,
// the nearer of the edges e3 and e4 across it); the bolt bears on the hole with FR, in both
// branches and both builds (the bearing holds for the bolt's whole force, NBR 8800:2008, 6.3.3.3).
float ForcaHorizontalPorParafuso(const Gousset& g);
float ForcaVerticalPorParafuso(const Gousset& g);
// The edge across the chord the vertical share tears out towards: the nearer of e3 and e4.
float BordaVertical(const Gousset& g);

// First branch: block shear of the one gusset plate, NBR 8800:2008, 6.5.6 with Cts = 1.0 and the
// holes dp + 0.35 cm of 5.2.4.1: Rbs = (0.6·fu·Anv + fu·Ant) / 1.35 ≤ (0.6·fy·Agv + fu·Ant) / 1.35,
// against the whole resultant R that the bolt group carries (FR below).
struct BlocoLaminado {
  AreasBloco a;
  float FR = 0;  // the whole resultant R
  Verificacao v;
};
BlocoLaminado VerificarBlocoLaminado(const Gousset& g);

// The groove weld along the plate's width: FRS = √(fH² + fV²) on Aw = Lg·tg against the smaller of
// the base metal in shear 0.6·fy / 1.10 and the weld metal 0.6·fw / 1.35 (NBR 8800:2008, 6.2.5,
// Tabela 8).
// The gusset groove-welded to the chord (its wall or flange, `banzo`): the full-penetration throat
// is the thinner welded part, a = min(tg, t) (NBR 8800:2008, 6.2.2.1 c); a chord of unknown thickness
// leaves tg), on the length Lg. Along the weld fH = ΣH / (a·Lg); across it the force ΣV and the
// diagonals' moment Md where they add, fV = |ΣV| / (a·Lg) + Md / (a·Lg²/6); their resultant against
// the base metal in shear of the weaker part, 0.6·fy / 1.10, or the weld metal 0.6·fw / 1.35
// (6.2.5, Tabela 8), the smaller.
struct SoldaEntalhe {
  float a = 0;
  float fH = 0, fV = 0;
  float fyd = 0, fwd = 0;
  Verificacao v;
};
SoldaEntalhe VerificarSoldaEntalhe(const Gousset& g, float fw, const checks::nbr8800::ParteSoldada& banzo);

// Second branch: block shear of the same plate against the whole resultant R, by the smaller of two
// rules on the same areas: the pair that the tension rupture decides, (0.6·fy·Agv + fu·Ant) / 1.35
// when 0.6·fu·Anv ≤ fu·Ant, else (0.6·fu·Anv + fy·Agt) / 1.35, and NBR 8800:2008, 6.5.6 with
// Cts = 1.0 (the pair's shear rupture with tension yielding falls below the clause where fy·Agt is
// less than fu·Ant).
struct BlocoFormado {
  AreasBloco a;
  bool primeiroPar = true;  // 0.6·fu·Anv ≤ fu·Ant
  float RdPar = 0;          // the pair's resistance
  float FrRd = 0;           // NBR 8800:2008, 6.5.6
  Verificacao v;            // against the smaller
};
BlocoFormado VerificarBlocoFormado(const Gousset& g, float R);
// The same two rules on any block's areas, a part of steel fy, fu, against the force F.
BlocoFormado VerificarBlocoFormado(const AreasBloco& a, float fy, float fu, float F);

// ----- Block shear at a member's bolts (NBR 8800:2008, 6.5.6, Cts = 1.0: one line of bolts)

// The block that a line of n bolts tears out of a part of thickness t: the shear plane along the
// bolt line over Lv, from the part's edge to the farthest bolt, and the tension plane across the
// force over Lt, from the bolt line to the part's free edge. Each hole of the net areas is dFuro
// wide, n − 0.5 of them on the shear plane and half of one on the tension plane; an area that the
// holes (or lengths below zero) leave below zero counts zero.
AreasBloco AreasLinhaDeFuros(float Lv, float Lt, float t, float n, float dFuro);

// The shear planes of a member's n bolts at the spacing s: in the member to its end, Lv = (n − 1)·s
// + e; in the gusset plate to its edge, Lv = (n − 1)·s + l.
float ComprimentoCisalhamento(float n, float s, float borda);

// The tension plane of the gusset plate at a member's bolts: the plate is the rectangle Lg × Hg
// whose lower edge, parallel to the chord, the member crosses at its angle θ to the chord. The
// block torn out towards that edge on the acute side ends at the perpendicular to the bolt line
// through the farthest bolt, Lt = Lv·|tan θ|; a steep member's block runs across to a side edge,
// taken at half the plate's width, Lt = min(Lv·|tan θ|, Lg/2).
float TracaoGoussetNoMembro(float Lv, float teta, float Lg);

// The tension plane of an angle leg of width b (cm): from the hole line to the leg's free edge, by
// the drilling gauges of the angle legs.
float TracaoAbaCantoneira(float b);

// Rolled shapes: Fr,Rd = (0.6·fu·Anv + fu·Ant)/1.35 ≤ (0.6·fy·Agv + fu·Ant)/1.35 on the block of
// a member's n bolts of diameter d (holes d + 0.35 cm, 5.2.4.1), against the member's force |N|.
struct BlocoMembro {
  float Lv = 0, Lt = 0;
  AreasBloco a;
  Verificacao v;
};
BlocoMembro VerificarBlocoMembro(float N, float Lv, float Lt, float t, float n, float d, float fy, float fu);
// Formed shapes: the same block by the two rules of the formed-shape family (BlocoFormado above).
struct BlocoMembroFormado {
  float Lv = 0, Lt = 0;
  BlocoFormado b;
};
BlocoMembroFormado VerificarBlocoMembroFormado(float N, float Lv, float Lt, float t, float n, float d, float fy,
                                               float fu);

// ----- The gusset plate itself

// The plate's section along the chord carries the whole of the force sums, R = √(ΣH² + ΣV²), in
// shear (NBR 8800:2008, 6.5.5 b)): the gross section 0.6·Ag·fy / 1.10 and, bolted to the chord,
// the net section through the n2 holes 0.6·Anv·fu / 1.35, Anv = (Lg − n2·(dp + 0.35))·tg; the
// check compares the stresses on the gross section, Fv = R / Ag against the smaller limit / Ag.
struct ChapaGousset {
  float H = 0, V = 0, R = 0;
  float Md = 0;  // magnitude of the diagonals' moment
  float A = 0, Ix = 0, Iy = 0, W = 0, Wx = 0, Zx = 0, J = 0, ry = 0;
  checks::gousset::FlambagemLocal flambagem;
  float fb = 0;            // |ΣV| / A + Md / W: the force across the chord and the moment
  Verificacao normal;      // fb against fy / 1.10
  float Fv = 0;
  float Anv = 0;           // the net section in shear (Ag when welded)
  Verificacao cisalhante;  // Fv against min(0.6·fy / 1.10, 0.6·fu·Anv / (1.35·Ag))
  float Mpl = 0, Mr = 0, lambda = 0, lambdaP = 0, lambdaR = 0, Mcr = 0;
  int faixa = 1;           // 1 plastic, 2 inelastic, 3 elastic
  Verificacao flexao;      // |Md| against MRd
};
ChapaGousset VerificarChapaGousset(const Gousset& g, bool parafusada,
                                   float E = checks::gousset::kModuloElasticidade);

}  // namespace pelvarn::truss_bolted
