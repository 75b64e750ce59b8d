#pragma once
// Calculation of the fixed column base (connection type 23, form Tfbeng): the eight load cases
// chosen by the column's shape and the sense of the normal force; the hole and edge rules; the
// design bearing strength of the concrete, the evaluation of the plate and the neutral axis of a
// partly compressed plate; the anchor bolts; the base plate by the eccentricity cases of a BOX
// column, under a tube, or as a cantilever strip; the column's flanges and web; the welds of the
// column to the plate. The anchorage lengths, the concrete bearing of the plate dimensions and
// the resistances of one anchor bolt are those the three bases share (app/checks).
//
// Each check is one function returning what its report lines print; Calcular
// (RelatorioBeng.cpp) runs them in the order of the load case and writes each one.
//
// kgf, cm, kgf/cm², kgf·cm. Every quantity is a single-precision value; each formula is evaluated
// in double precision and rounded to single precision where it is stored.

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/ModuloElasticidade.h"
#include "app/core/Construcao.h"
#include "app/checks/UnidadesInternas.h"
#include "app/core/ValoresEntrada.h"
#include "connections/base_fixed/OpcoesBeng.h"

namespace pelvarn::base_fixed {

using checks::kModuloElasticidade;  // kgf/cm², the program's steel

// ----- Inputs --------------------------------------------------------------------------------------

struct Entradas {
  float Nsd = 0, Vsd = 0, Msd = 0;      // Nsd a magnitude; its sense is `tracao`
  float d = 0, bf = 0, tf = 0, tw = 0;  // the column for the calculation (BOX and CA: see LerEntradas)
  float R = 0;                          // web cut-out
  float H = 0, B = 0, tp = 0;           // base plate (a tube on a circular plate: H is its diameter)
  float a = 0, b = 0, c = 0;            // anchor to plate edge along H, flange face to anchor, anchor to edge across
  float g = 0, s = 0;                   // hole spacing along H and across
  float phi = 0, phiMm = 0;             // anchor diameter (cm, and as typed in mm)
  int nch = 4;
  float fck = 0;
  float Hc = 0, Bc = 0;                 // concrete block (a tube: Hc is its diameter)
  float fyc = 0;                        // column steel ("Pilar")
  float fyp = 0;                        // plate steel ("Placa de base")
  float fych = 0, fuch = 0;             // anchor steel
  float fw = 0;                         // weld metal
  float bwf = 0, bww = 0;               // fillet legs on the flanges and on the web
  float lAisc = 0;                      // cell 63: the AISC anchorage length (cm)
  int secao = 255;
  bool tracao = false;                  // cbx_tra
  bool p1 = true;                       // rb_p1: a "CA" column upright
  bool placaCircular = true;            // RadioButton3 under a tube
  bool bordaCortada = true;             // cbx_cor
  bool gHabilitado = true, sHabilitado = true;  // Edit22, Edit23
  float E = kModuloElasticidade;        // kgf/cm², the build's steel (checks::ModuloElasticidade)
  Construcao construcao = Construcao::Programa;
};

// The steels (MPa) of "Pilar" and "Placa de base".
struct Acos {
  float fyPilar = 1, fyPlaca = 1;
};
// Reads the value block once (mm to cm, MPa to kgf/cm², the display units of the settings to kgf
// and kgf·cm); g and s count as enabled (the caller tells otherwise).
// A BOX or "CA" column has no cut-out and its wall thickness for the flanges (R = 0, tf = tw); a
// "CA" column upright is 2·bf deep and d wide, turned it is 2·bf wide.
Entradas LerEntradas(const ValoresEntrada& v, const Acos& acos, const Opcoes& o,
                     const checks::UnidadesExibicao& unidades);

bool ColunaTubo(const Entradas& e);
bool ColunaBox(const Entradas& e);
bool ColunaCaixaOuBox(const Entradas& e);  // "BOX" or "CA"
// A welded I profile: "CS", "VS", "PS".
bool ColunaSoldada(const Entradas& e);

// ----- Load cases ------------------------------------------------------------------------------------

// I or H column: 1 compression, plate partly compressed; 2 fully compressed; 3 tension with the
// concrete compressed; 4 without. BOX and "CA": 5 compression, partly compressed (a BOX always);
// 6 fully compressed ("CA"; a tube in compression); 7 tension with the concrete compressed;
// 8 without (a tube in tension).
enum class Caso { C1 = 1, C2, C3, C4, C5, C6, C7, C8 };

// The case before the plate is evaluated: 1, 3, 5, 7, or 6 and 8 for a tube.
Caso CasoInicial(const Entradas& e);

// λ ≤ −1/3: the plate is fully compressed. Compared as the double nearest to −1/3.
inline constexpr double kLambdaLimite = -0.3333333333333333;

// ----- The tube's geometry --------------------------------------------------------------------------

// The bending lines of a tube lie at 0.8·d; a circular plate is taken as a square of 0.9·Da.
inline constexpr float kLinhaFlexaoTubo = 0.8f;
inline constexpr float kLadoPlacaCircular = 0.9f;

struct GeometriaTubo {
  float r = 0;       // radius of the anchor circle: d/2 + b
  float theta = 0;   // 360 / nch, degrees
  float lx = 0, ly = 0;
  float m = 0, n = 0;
  float Vv = 0;      // cantilever to the plate edge on the anchor side
  float Sigma = 0;   // lever sum of the anchor circle (circular plate)
  float nbeq = 0;    // equivalent number of anchors
};
// Σ = nch·r, and with 6 or 8 anchors r·(nch − 4) + 4·r·cos θ: the anchors' levers summed.
float SomaBracosTubo(int nch, float r);
GeometriaTubo GeometriaDoTubo(const Entradas& e);
// NBR 8800:2008, 6.3.3.1 on the most pulled anchor of nch anchors evenly spaced on a circle of
// radius r, sharing M as a bolt group (Σx² = nch·r²/2, the farthest r from the axis):
// N/nch + M·r/Σx² = N/nch + 2·M/(nch·r).
float TracaoChumbadorNoCirculo(double N, double M, int nch, double r);
// NBR 8800:2008, 6.3.3.1 on an anchor of the two rows of a rectangular plate, nch/2 anchors in each
// row at a from the plate's edges (lever H − 2a between the rows): (M/(H − 2a) + N/2)/(nch/2).
float TracaoChumbadorEmDuasLinhas(double N, double M, int nch, double H, double a);

// ----- Anchorage --------------------------------------------------------------------------------------

// The distance between anchors of the AISC cones: the chord of the anchor circle of a tube on a
// circular plate, else the smaller of the enabled spacings.
float DistanciaEntreChumbadores(const Entradas& e);
// Tu = Nsd / nch in tension, 0 in compression.
float TracaoAncoragemAisc(const Entradas& e);
// The cones with overlap are written in tension, and in compression when Tu = 0 and λ > −1/3.
bool ConesSobrepostos(const Entradas& e);

// ----- Hole and edge rules -------------------------------------------------------------------------

// The clear distance between two holes (dch + 1.5 mm each) is at least dch.
inline constexpr float kFolgaFuro = 0.15f;
// The anchor's centre lies within 12·tp and within 15 cm of the nearest edge.
inline constexpr float kBordaEspessuras = 12.0f;
inline constexpr float kBordaMaxima = 15.0f;

enum class Regra { Atendida, DistanciaLivre, BordaMinima, BordaMaxima };
float DistanciaBordaMinima(const Entradas& e);  // emin: the smaller of c and a
// Edge factors of the BOX and "CA" rule: α by the plate's edge, δ by the anchor's diameter.
float FatorBorda(bool bordaCortada);
float AcrescimoDiametro(float phi);
// An I or H column: the clear distance, then the largest edge distance.
Regra RegraFurosAbertos(const Entradas& e);
// The host library checks neither rule of the open sections (it writes nothing and goes on), and
// of the "BOX" and "CA" rules only the largest edge distance.
Regra RegraFurosAbertosDaConstrucao(const Entradas& e);
Regra RegraFurosCaixaDaConstrucao(const Entradas& e);
// A BOX or "CA" column: the smallest edge distance dch·(α + δ), then the largest.
Regra RegraFurosCaixa(const Entradas& e);

// ----- Concrete, evaluation, neutral axis --------------------------------------------------------

// fcd = the smaller of 1.4·fck·0.7, √2·0.7·fck / 1.35 and σc,Rd of NBR 8800:2008, 6.6.5 under
// the plate (A1 = H·B, A2 its concentric similar area on the face Hc × Bc): the bearing stress of
// the checks under N and M and of the stress block of the anchors.
float ResistenciaCalculoConcreto(const Entradas& e);
// n = E / (100·Ec) in cases 1 and 3 (E = 2 000 000 kgf/cm² in the program, 2 050 000 in the host
// library), 20 500 / Ec in cases 5 and 7; Ec = 1560·√(0.01·fck).
struct Homogeneizacao {
  float Ec = 0, n = 0;
};
Homogeneizacao FatorHomogeneizacao(float fck, Caso caso, float E = kModuloElasticidade);

// Compression: h = H − a, λ = (e − H/2) / h. Tension: Z = e − H/2 + b, and λ = (e + H/2) / h.
struct Avaliacao {
  float e = 0, h = 0, lambda = 0;
  float Z = 0;
  bool parcial = false;      // compression: λ > −1/3
  bool comprimido = false;   // tension: Z > 0
};
Avaliacao AvaliarCompressao(const Entradas& e);
Avaliacao AvaliarTracao(const Entradas& e);

struct LinhaNeutra {
  float As = 0;    // half the anchors
  float rho = 0;   // As / (B·h)
  float k = 0;     // root on the grid of RaizNoIntervalo
  float x = 0;     // k·h
  bool encontrada = false;  // no root: the neutral axis lies outside the plate and the run stops
};
LinhaNeutra PosicaoLinhaNeutra(const Entradas& e, const Avaliacao& av, float n);

// The largest concrete stress: partly compressed (6N / (k·h·B))·(1 + λ) / (3 − k); tension with
// the concrete compressed (6N / (k·h·B))·(λ − 1) / (3 − k); fully compressed N/A + M/W.
struct TensaoConcreto {
  float fc1 = 0, fcd = 0;
  float A = 0, W = 0;     // fully compressed
  bool passa = false;
  float razao = 0;
};
// Partly or fully compressed, the check fails at fc1 ≥ fcd; in tension at fc1 > fcd.
TensaoConcreto TensaoConcretoParcial(const Entradas& e, const Avaliacao& av, const LinhaNeutra& ln, float fcd);
TensaoConcreto TensaoConcretoTracao(const Entradas& e, const Avaliacao& av, const LinhaNeutra& ln, float fcd);
TensaoConcreto TensaoConcretoTotal(const Entradas& e, float fcd);

// Under a tube: A1 (the plate: a disc of diameter H, or H·B on the rectangular option), A2 (the
// concrete disc of diameter Dc under the circular plate; the rectangle similar to and concentric
// with the plate within the block Hc × Bc under the rectangular one), fRdc = σc,Rd of NBR 8800:2008, 6.6.5, σ = N / A1.
struct ConcretoTubo {
  float A1 = 0, A2 = 0, fRdc = 0, sigma = 0;
  bool passa = false;
  float razao = 0;
};
ConcretoTubo VerificarConcretoTubo(const Entradas& e);

// ----- Anchor bolts ------------------------------------------------------------------------------

// FRdint = 0.73·Ab·fu − 1.9·Vo.
inline constexpr double kFatorInteracao = 0.73;
inline constexpr double kFatorCorteInteracao = 1.9;

struct Chumbadores {
  float Vo = 0, T = 0, To = 0;
  float Ab = 0, FRdt = 0, FRdv = 0, FRdlim = 0, FRdint = 0;
  float interacao = 0;          // (To / FRdt)² + (Vo / FRdv)² of NBR 8800:2008, 6.3.3.4
  float ecrit = 0;              // case 5 (the host library has none)
  bool tracao = false;          // the tension line, its check and the interaction are written
  bool semApoio = false;        // BOX, case 5: the plate cannot carry the load in bearing (no To)
  bool passaTracao = false;     // FRdt ≥ To
  bool passaCorte = false;      // FRdv ≥ Vo
  bool passaInteracao = false;  // To ≤ min(FRdint, FRdlim) and interacao ≤ 1.0
};
// Cases 2 and 6 give Vo, Ab and FRdv only. The host library writes the tension and the interaction
// of the other cases without condition, and its case 5 takes To = T / (0.5·nch) for every column
// (no ecrit, no bearing form under a "BOX" column).
Chumbadores VerificarChumbadores(const Entradas& e, Caso caso, const Avaliacao& av, const LinhaNeutra& ln, float fcd);

// ----- Base plate ---------------------------------------------------------------------------------

// A BOX column: the eccentricity cases 1 to 6 (0: neither sense holds, or a negative e).
int CasoExcentricidade(bool tracao, float e, float ecrit, float f);
// The cantilever of the bearing zone: max(m, n), or max(√((2m − Y)·Y), n) when Y < m.
float BalancoGovernante(float m, float n, float Y, bool modulo);

// The bearing cantilevers of a BOX plate beyond 0.95·d and 0.95·bf.
inline constexpr float kLinhaFlexaoBox = 0.95f;

struct PlacaBox {
  float fcd = 0;          // the bearing stress of the method
  int casoExc = 0;
  float m = 0, n = 0, e = 0, ecrit = 0, f = 0;
  float Y = 0, lmax = 0, sigma = 0, FtSd = 0;
  float tp1 = 0, tp2 = 0, tpmin = 0;
  bool semApoio = false;  // eccentricity cases 3 and 6: no real bearing length
  bool passa = false;     // tpmin < tp (equal fails)
};
// The host library bears on the concrete's bearing strength under the plate (A1 = H·B, A2 its
// concentric similar area on the face Hc × Bc) in place of fcd.
PlacaBox VerificarPlacaBox(const Entradas& e, Caso caso, float fcd);

enum class Faixa { C1, C2, C3, T1, T2, T3 };
// e = 0 exactly, then 0 < e ≤ the bound (compression: (lx − N/(fRdc·ly))/2; tension: a), else 3.
Faixa FaixaTubo(bool tracao, float e, float limite);

struct PlacaTubo {
  Faixa faixa = Faixa::C1;
  float e = 0, beq = 0, x = 0, Y = 0, p = 0, lmax = 0, sigma = 0, FtSd = 0;
  float tp1 = 0, tp2 = 0, tpmin = 0;
  float emin = 0;         // T2
  bool semRaiz = false;   // T3: the anchor lies outside the cantilever (negative radicand of tp2)
  bool passa = false;     // tp ≥ tpmin
};
PlacaTubo VerificarPlacaTubo(const Entradas& e, const GeometriaTubo& g, float fRdc);

struct PlacaFaixa {
  float l = 0, sigma2 = 0, Mpl = 0, tp1 = 0;
  float Mt = 0, beff = 0, tp2 = 0;
  float tpmin = 0;
  bool momentoNegativo = false;  // case 1: Mpl < 0 leaves no thickness
  bool passa = false;            // tp ≥ tpmin
};
// The plate as a cantilever strip (I, H and "CA" columns); tc the concrete stress of the case.
PlacaFaixa VerificarPlacaFaixa(const Entradas& e, Caso caso, const Avaliacao& av, const LinhaNeutra& ln,
                               const TensaoConcreto& tc, float To);

// ----- Column flanges and web --------------------------------------------------------------------

// The web shear bands of NBR 8800:2008, 5.4.3.1.1 (kv = 5.0, no transverse stiffeners): plastic,
// inelastic, elastic buckling.
enum class RegimeAlma { Plastico, Inelastico, Elastico };

struct Componentes {
  float Pt = 0, fmt = 0, fd = 0;
  float Pc = 0, lambdaF = 0, lambdaFp = 0, lambdaFr = 0, Q = 1, fmc = 0;
  float hw = 0, Av = 0, fvdw = 0, fmax = 0, fndw = 0;
  float lambdaW = 0, lambdaWp = 0, lambdaWr = 0, fvRd = 0;
  RegimeAlma regime = RegimeAlma::Plastico;
};
// The flange forces with the lever d − tf: in compression (cases 1, 2, 5, 6)
// Pt = M/(d − tf) − N/2 and Pc = M/(d − tf) + N/2; in tension (3, 4, 7, 8) the normal force pulls
// the tension flange: Pt = M/(d − tf) + N/2, Pc = M/(d − tf) − N/2. Cases 1, 3 and 4 take |Pt|.
Componentes VerificarComponentes(const Entradas& e, Caso caso);
float ForcaMesaTracionada(const Entradas& e, Caso caso);
float ForcaMesaComprimida(const Entradas& e, Caso caso);

// ----- Welds ---------------------------------------------------------------------------------------

struct Resistencias {
  float fRd1 = 0, fRd2 = 0, fRd = 0;  // √2·0.6·fy / 1.10 of the weaker part, 0.6·fw / 1.35, the smaller
};
Resistencias ResistenciasSolda(float fy, float fw);

struct SoldaMesas {
  float Lm = 0, am = 0, Am = 0, Fm = 0, fsm = 0;
  Resistencias r;
  checks::nbr8800::LimitesPerna perna;
  bool passa = false;
  float razao = 0;
};
SoldaMesas VerificarSoldaMesas(const Entradas& e, Caso caso, const Componentes& c);

struct SoldaAlma {
  float aa = 0, f1 = 0, f2 = 0, fr = 0;
  Resistencias r;
  checks::nbr8800::LimitesPerna perna;
  bool passa = false;
  float razao = 0;
};
SoldaAlma VerificarSoldaAlma(const Entradas& e, const Componentes& c);

// The weld around a BOX column: Lp = 2·(d + bf) of throat a = bww/√2, Ap = Lp·a,
// Wp = a·(bf·d + d²/3); fr = √(fV² + (fN + fM)²), fV = Vsd/Ap, fN = Nsd/Ap, fM = Msd/Wp.
struct SoldaContorno {
  float Lp = 0, a = 0, Ap = 0, Wp = 0, fV = 0, fN = 0, fM = 0, fr = 0;
  Resistencias r;
  checks::nbr8800::LimitesPerna perna;
  bool passa = false;
  float razao = 0;
};
SoldaContorno VerificarSoldaContorno(const Entradas& e);
// The ring around a tube column of diameter d, throat a = bwf/√2: Lp = π·d, Ap = π·d·a,
// Wp = π·d²·a/4; the same fr.
SoldaContorno VerificarSoldaAnelTubo(const Entradas& e);

}  // namespace pelvarn::base_fixed
