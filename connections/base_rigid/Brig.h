#pragma once
// Calculation of the rigid column base with stiffener plates (connection type 22, form Tfbrig):
// the load evaluation with its eight load cases and the neutral axis of a partly compressed
// plate; the base plate bent by the concrete pressure under its sectors and by the pull of one
// anchor bolt; the stiffeners that carry the pressure into the column, and their welds; the welds
// between the column and the plate. The anchorage, the concrete bearing and the anchor bolt
// checks are those the three bases share (app/checks).
//
// Each check is one function returning what its report lines print; Calcular
// (RelatorioBrig.cpp) runs them in the order of the load case and writes each one.
//
// kgf, cm, kgf/cm², kgf·cm; sector moments in kgf·cm per cm of plate width. Every quantity is a
// single-precision value; each formula is evaluated in double precision and rounded to single
// precision where it is stored.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "app/checks/ModuloElasticidade.h"
#include "app/checks/PlacaChumbador.h"
#include "app/checks/SoldaPilar.h"
#include "app/core/Perfis.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::base_rigid {

inline constexpr int kLigacaoBaseRigida = 22;

// Shape codes of the column in the numbering of the build that runs.
namespace secao {
inline int DuplaU() { return TipoSecaoAtual("[]"); }
inline int DuplaL() { return TipoSecaoAtual("LL"); }
inline int Caixa() { return TipoSecaoAtual("CA"); }  // two channels, upright (rb_p1) or turned
inline int Box() { return TipoSecaoAtual("BOX"); }
inline int DuplaLLM() { return TipoSecaoAtual("LLLM"); }
}  // namespace secao

// The built-up and box columns run cases 1 to 4; every other shape cases 5 to 8.
bool ColunaComposta(int codigoSecao);
// The I-shaped columns: "ILAM", "W" or "HP", "PS", "CS", "VS".
bool ColunaI(int codigoSecao);
// The columns the plate and its welds take as I-shaped: the host library adds the tees "TEE", "TW"
// and "TS".
bool ColunaI(int codigoSecao, Construcao construcao);

// ----- Inputs --------------------------------------------------------------------------------------

// The column as typed (cm): the five dimension inputs and the distance between the profiles.
struct DimensoesColuna {
  float d = 0;   // Edit23
  float bf = 0;  // Edit25
  float tf = 0;  // Edit24
  float tw = 0;  // Edit26
  float B = 0;   // Edit18: the fifth dimension of a built-up designation
  float D = 0;   // Edit51: distance between the profiles of "LL" and "LLLM"
};

struct Entradas {
  float Nsd = 0, Vsd = 0, Msd = 0;  // Nsd a magnitude; its sense is `tracao`
  float H = 0, B = 0, tp = 0;       // base plate
  float a = 0, b = 0, c = 0, s = 0; // anchor distances: to the edge and the column along H, to the edge and spacing along B
  float Af1 = 0, Af2 = 0;           // along B: column web to anchor, anchor to plate edge
  float phi = 0;                    // anchor diameter
  int nch = 4;                      // number of anchor bolts
  float fck = 0;
  float fyp = 0;                    // plate steel
  float fych = 0, fuch = 0;         // anchor steel
  float fyc = 0;                    // column steel
  float fye = 0;                    // stiffener steel
  float fw = 0;                     // weld metal
  float Hc = 0, Bc = 0;             // concrete block
  float Hen = 0, ten = 0;           // stiffeners
  float bw = 0;                     // fillet leg of the stiffener welds
  float aw = 0, af = 0;             // legs on the column web and flanges, one standing for the other
  float g = 0;                      // spacing of the anchors along H
  float lAisc = 0, lAiscDigitado = 0;  // the AISC anchorage length: cell 63 and Edit63's text (cm)
  float phiMm = 0;
  DimensoesColuna coluna;
  int secao = 255;
  bool tracao = false;              // rb_tra
  bool naoEstendida = false;        // cbx_aba
  bool p1 = true;                   // rb_p1
  float E = checks::kModuloElasticidade;  // kgf/cm², the build's steel (checks::ModuloElasticidade)
  Construcao construcao = Construcao::Programa;
};

// What the form decides besides the value block.
struct Opcoes {
  int secao = 255;
  int nch = 4;
  bool tracao = false, naoEstendida = false, p1 = true;
  bool almaHabilitada = true, mesaHabilitada = true;  // Edit64, Edit65
  bool afHabilitadas = true;                          // Edit52, Edit53
  Construcao construcao = Construcao::Programa;
  std::string_view unidadeForca = "kgf", unidadeComprimento = "cm";
  float lAiscDigitado = 0;  // Edit63's text as a number (mm)
};
// The steels (MPa) of "Coluna", "Placa de base", "Enrijecedor".
struct Acos {
  float fyColuna = 1, fyPlaca = 1, fyEnrijecedor = 1;
};
// Reads the value block once (mm to cm, MPa to kgf/cm², the display units to kgf and kgf·cm);
// a weld leg whose input is disabled takes the other's value. The host library keeps each leg as
// typed, and reads Af1 and Af2 only while their inputs are enabled (0 otherwise).
Entradas LerEntradas(const ValoresEntrada& v, const Acos& acos, const Opcoes& o);

// ----- Load evaluation --------------------------------------------------------------------------

// The eight load cases. Built-up or box column: 1 compression, plate partly compressed;
// 2 compression, fully compressed; 3 tension with compression in the concrete; 4 tension without.
// I-shaped and other columns: 5 tension without compression in the concrete; 6 tension with;
// 7 compression, fully compressed; 8 compression, partly compressed.
enum class Caso { C1 = 1, C2, C3, C4, C5, C6, C7, C8 };

// The bound of α between a partly and a fully compressed plate (α ≤ −1/3: fully compressed).
inline constexpr double kAlfaLimite = -0.3333333333333333;
// In the I-shaped group an α of exactly 1 is taken as this, so that the cubic keeps a root.
inline constexpr float kAlfaUm = 1.00001f;
// Steel modulus of the built-up group's modular ratio, kN/cm²; the I-shaped group takes the
// build's E (Entradas::E), kgf/cm².
inline constexpr float kEsCompostaKN = 20500.0f;
// In the I-shaped group, a plate that does not extend beyond the column has its anchors tf + 1.5
// cm closer to the compressed edge.
inline constexpr float kFolgaChumbadorMesa = 1.5f;

// The column dimensions the load evaluation and the plate use (cm).
struct ColunaCalculo {
  float dc = 0;  // depth along H
  float bc = 0;  // width along B
  float t = 0;   // wall thickness (built-up group)
  float tz = 0;  // thickness of the wall nearest to the compressed edge
  float tf = 0, tw = 0;  // I-shaped group
};
ColunaCalculo DimensoesDaColuna(const Entradas& e);

// The case of a group, sign and criterion: compression α > −1/3 partly compressed; tension
// Z > 0 with compression in the concrete.
Caso EscolherCaso(bool composta, bool tracao, double alfa, double Z);

struct LinhaNeutra {
  float As = 0;   // area of the anchors in tension (half of them)
  float rho = 0;  // As / (B·da)
  float K = 0;    // x / da: root in [0, 1] of K³ + b2·K² + b1·K + b0
  float x = 0;
};

struct Avaliacao {
  Caso caso = Caso::C1;
  ColunaCalculo coluna;
  float e = 0;     // Msd / Nsd
  float Ec = 0, n = 0;
  float da = 0;    // compressed edge to the anchors in tension
  float alfa = 0;
  float Z = 0;     // tension only
  std::optional<LinhaNeutra> linhaNeutra;  // cases 1, 3, 6, 8
  bool semRaiz = false;                    // the neutral axis lies outside the plate: stop
  float sigmaC = 0, sigmaW = 0, zw = 0;
  float T = 0, To = 0, Vo = 0, Ach = 0;
};

// The neutral axis: As, ρ and the root of the cubic on the grid of RaizNoIntervalo (no root:
// nothing).
std::optional<LinhaNeutra> PosicaoLinhaNeutra(bool tracao, float alfa, float n, float phi, int nch, float B, float da);

// The progress codes of the I-shaped group are written through `progresso` as the stages begin
// (cell 109: the verification driver names the last one when a fault stops the run).
using MarcarProgresso = std::function<void(int)>;
Avaliacao AvaliarSolicitacao(const Entradas& e, const MarcarProgresso& progresso = {});

bool TemChumbadoresTracionados(Caso caso);

// ----- Anchors in shear under a fully compressed plate ----------------------------------------

// Cases 2 and 7 put no anchor in tension, and the base has neither a shear bar nor a friction
// check: the anchors alone carry Vsd into the concrete. Vo = Vsd / nch (kgf) against the shear
// resistance of one anchor under a compressed base, 0.252·Ach·fu (app/checks/Ancoragem.h), which
// stays below NBR 8800:2008, 6.3.3.2, Fv,Rd = 0.4·Ab·fub/γa2 with the thread in the shear plane.
// Nothing in the cases with anchors in tension: their anchor item checks shear beside tension.
struct CorteChumbadores {
  float Vo = 0;        // shear of one anchor
  float Vrd = 0;       // shear resistance of one anchor
  bool passa = false;  // Vo ≤ Vrd
  float razao = 0;     // Vo / Vrd
};
std::optional<CorteChumbadores> VerificarCorteChumbadoresPlacaComprimida(const Entradas& e, Caso caso);

// ----- Largest concrete pressure -------------------------------------------------------------

// NBR 8800:2008, 6.6.5: the largest pressure under the plate from Nsd and Msd, σc of the load
// evaluation (Nsd/A + Msd/W with the plate in full contact, cases 2 and 7; the stress block of the
// neutral axis where the plate lifts, cases 1, 3, 6 and 8), against σc,Rd (fc of the concrete item,
// kgf/cm²). Nothing in cases 4 and 5, where the concrete is not compressed.
struct PressaoMaxima {
  float sigmaC = 0;
  float sigmaCRd = 0;
  bool passa = false;  // σc ≤ σc,Rd
  float razao = 0;     // σc / σc,Rd
};
std::optional<PressaoMaxima> VerificarPressaoMaxima(const Avaliacao& av, float sigmaCRd);

// ----- Plate coefficients by sector ------------------------------------------------------------

// The coefficient rules of the sector moments M = β·σ·span²: the logistic
// f(r; A, C, k) = A / (1 + C·e^(−k·r)), one row per rule; sector 2 long alone is
// 0.091 / (1 − 0.25·e^(−2.06·r)).
enum class Regra {
  Setor1Curta, Setor1Longa,
  Setor2Curta,
  Setor3SimplesCurta, Setor3SimplesLonga,
  Setor3DuplaCurtaA, Setor3DuplaCurtaB, Setor3DuplaLongaA, Setor3DuplaLongaB,
  Setor4Curta, Setor4Longa,
};
struct Logistica {
  Regra regra;
  double A, C, k;
};
inline constexpr std::array<Logistica, 11> kRegrasLogisticas = {{
    {Regra::Setor1Curta, 0.38, 31.21, 5.43},
    {Regra::Setor1Longa, 0.4, 38.9, 5.6},
    {Regra::Setor2Curta, 0.093, 36.6, 10.22},
    {Regra::Setor3SimplesCurta, 0.04, 22.4, 5.48},
    {Regra::Setor3SimplesLonga, 0.05, 7.27, 3.15},
    {Regra::Setor3DuplaCurtaA, 0.06, 35.87, 5.14},
    {Regra::Setor3DuplaCurtaB, 0.05, 24.06, 5.73},
    {Regra::Setor3DuplaLongaA, 0.07, 15.15, 3.37},
    {Regra::Setor3DuplaLongaB, 0.05, 23.34, 5.42},
    {Regra::Setor4Curta, 0.08, 39.46, 6.23},
    {Regra::Setor4Longa, 0.1, 18.8, 3.36},
}};
inline constexpr double kSetor2LongaA = 0.091, kSetor2LongaC = 0.25, kSetor2LongaK = 2.06;

float Coeficiente(Regra regra, float r);
float CoeficienteSetor2Longa(float r);

// The coefficient of a sector by its side ratio: the short rule up to the boundary (r ≤ 1; sector
// 2 of case 2: r < 1), the long one above.
struct CoeficienteSetor {
  bool longa = false;
  float beta = 0;
  float betaA = 0, betaB = 0;  // sector 3, double rule
};
CoeficienteSetor CoeficienteSetor1(float r);
CoeficienteSetor CoeficienteSetor2(float r, bool longaEmUm);
CoeficienteSetor CoeficienteSetor3(float r, bool dupla);
CoeficienteSetor CoeficienteSetor4(float r);

// ----- Base plate -------------------------------------------------------------------------------

struct Setor {
  float vao = 0;  // span
  float r = 0;    // side ratio
  CoeficienteSetor coeficiente;
  float M = 0;
};

// The plate moment of one anchor in tension and the width of plate that carries it; with the b
// distances it is the strip the fixed base shares (app/checks/PlacaChumbador.h).
using checks::TracaoNaPlaca;
using checks::TracaoDistanciasB;
using checks::EspessuraPorMomento;
// Af distances: Mp = (tf/2 + a)·To, beff = min(2a + φ, Af2 + a + φ/2, Af1/2 + Af2, φ/2 + a + Af2/2, Af2).
TracaoNaPlaca TracaoDistanciasAf(float tf, float a, float Af1, float Af2, float phi, float To, float fy);


struct PlacaBase {
  bool setores = false;               // the sector form; else the short form (I-shaped group)
  std::array<Setor, 4> setor{};       // sectors 1 to 3 (built-up group), 1 to 4 (I sectors)
  bool duplaSetor3 = false;
  float hw = 0;                       // I sectors: the clear web depth, read by the web welds
  float Mo = 0, t1 = 0;
  float rw = 0, betaW = 0;            // short form
  std::optional<TracaoNaPlaca> tracao;
  float treq = 0;
  bool passa = false;                 // tp ≥ treq
};
// The plate of a built-up or box column (cases 1 to 4).
PlacaBase VerificarPlacaComposta(const Entradas& e, const Avaliacao& av);
// The plate of an I-shaped or other column (cases 5 to 8).
PlacaBase VerificarPlacaPerfilI(const Entradas& e, const Avaliacao& av, const MarcarProgresso& progresso = {});

// ----- Stiffeners -------------------------------------------------------------------------------

// How the stiffener collects the pressure: the strip up to the nearest column wall (built-up
// columns; I columns with the plate extended), the edge strip of width a (I columns with the
// plate not extended), none (other columns of cases 5 to 8).
enum class LayoutEnrijecedor { Parede, Borda, Descarregado };

// A stress of the stiffener: the value compared with its resistance and the value written.
struct TensaoEnrijecedor {
  float valor = 0, mostrado = 0;
  bool passa = false;  // valor < resistance (equal fails)
  float razao = 0;     // valor / resistance
};

struct Enrijecedor {
  LayoutEnrijecedor layout = LayoutEnrijecedor::Parede;
  float fd = 0, fvd = 0;      // fy / 1.10, 0.6·fy / 1.10
  float zw = 0, sigmaW = 0;   // wall strip
  float Rs = 0, xs = 0;       // resultant on the stiffener and its distance from the inner end
  float L = 0;                // length of the section parallel to the plate: zw, or Lp = H − da
  float Me = 0;
  TensaoEnrijecedor fen1;     // Rs / (L·ten) + 6·Me / (ten·L²)
  float Mc = 0, Wc = 0;       // wall strip: Rs·xs, ten·Hen² / 6
  std::optional<TensaoEnrijecedor> fen2;  // Mc / Wc
  TensaoEnrijecedor fv;       // 1.5·Rs / (ten·Hen)
};
// Cases 5 to 8 write the progress codes 10802, 10803, 10804, 1080402 and 1080403 as the stages
// begin.
Enrijecedor VerificarEnrijecedor(const Entradas& e, const Avaliacao& av, const MarcarProgresso& progresso = {});

struct SoldaEnrijecedor {
  float Rdb = 0, Rdw = 0, Rd = 0;  // √2·0.6·min(fye, fyc) / 1.1, 0.6·fw / 1.35, the smaller
  checks::nbr8800::LimitesPerna perna;  // bw on the stiffener and the column
  float Aw = 0, Ww = 0;            // (bw/√2)·2·Hen, (bw/√2)·Hen² / 3
  float tau = 0, sigma = 0, fr = 0;
  bool passa = false;              // Rd ≥ fr
  float razao = 0;
};
// Cases 5 and 7 write 2060201, 2060202 and 2060203, cases 6 and 8 1090202 and 1090203.
SoldaEnrijecedor VerificarSoldaEnrijecedor(const Entradas& e, const Avaliacao& av, const Enrijecedor& en,
                                           const MarcarProgresso& progresso = {});

// ----- Column to plate ----------------------------------------------------------------------------

// The column dimensions of the welds (cm): dl is the depth of the lever arm of the flange forces.
struct ColunaSolda {
  float dc = 0, bc = 0, tf = 0, tw = 0, dl = 0;
  float hw = 0;  // height over which the flange stress reaches the web
};
ColunaSolda DimensoesSoldaColuna(const Entradas& e, Caso caso);

// The length of the fillets around one flange (cm): 2·bc − tw for an I column (the web stops the
// inner fillets), 2·bc for every other column.
float ComprimentoSoldaMesa(const Entradas& e, const ColunaSolda& c);

struct SoldaMesas {
  float Lf = 0, thf = 0, Af = 0;
  float F1 = 0, F2 = 0, F = 0;  // |M/(dl − tf) ± N/2|
  float fsm = 0;
  float fRd1 = 0, fRd2 = 0, fRd = 0;
  bool passa = false;
  float razao = 0;
};
struct SoldaAlma {
  float thw = 0, Aw = 0, fv = 0, sigmaF = 0, sigmaW = 0, fn = 0, ft = 0, fr = 0;
  bool passa = false;
  float razao = 0;
};
struct SoldasColuna {
  SoldaMesas mesas;
  SoldaAlma alma;
  checks::PernasSoldaPilar pernas;  // the legs of the flange and web welds
};
SoldasColuna VerificarSoldasColuna(const Entradas& e, const Avaliacao& av);

}  // namespace pelvarn::base_rigid
