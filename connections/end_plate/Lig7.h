#pragma once
// Calculation of the end-plate beam-column connection (connection type 7, form Tflig7): a beam
// end welded to an end plate bolted to the column flange with 8 or 16 bolts, with optional ribs,
// horizontal and diagonal column stiffeners and backing plates.
//
// kgf, cm, kgf/cm², kgf·cm; single precision, each formula in the order it is written.
//
// Each check is one function that returns every quantity its report lines print; Calcular runs
// them in the report's order, sets the progress code, takes the decisions (prying, backing
// plates, stiffeners) and builds the result code.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/ForcasLocalizadas.h"
#include "app/core/ValoresEntrada.h"
#include "connections/end_plate/Comum.h"

namespace pelvarn::end_plate::lig7 {

// ---------------------------------------------------------------------------------------------
// Inputs

// The steels of the elements "Viga", "Pilar", "Nervuras", "Enrijecedores", "Chapa de topo".
struct Acos {
  Aco viga, pilar, nervuras, enrijecedores, chapaTopo;
};

struct Opcoes {
  int n = 8;                   // bolts: 8 (cbx_np item 0) or 16 (item 1)
  bool nervuras = true;        // cbx_enr "Utilizar nervuras"
  bool enrijecedores = true;   // cbx_enri
  bool rosca = false;          // cbx_rosca "Incluir rosca no plano de corte"
  Variante variante = Variante::Programa;
};

// Every quantity of the calculation, in internal units.
struct Entradas {
  float fyv = 0, fuv = 0;    // "Viga"
  float fyp = 0, fup = 0;    // "Pilar"
  float fyn = 0, fun = 0;    // "Nervuras"
  float fye = 0, fue = 0;    // "Enrijecedores"
  float fych = 0, fuch = 0;  // "Chapa de topo"
  int n = 8;
  float NSd1 = 0, VSd1 = 0, MSd1 = 0;  // upper column segment
  float NSd2 = 0, VSd2 = 0, MSd2 = 0;  // beam end
  float NSd3 = 0, VSd3 = 0, MSd3 = 0;  // lower column segment
  float fw = 0;                        // weld metal
  float bw1 = 0, bw2 = 0, bw3 = 0, bw4 = 0, bw5 = 0, bw6 = 0;  // weld legs
  float db = 0, fub = 0, fyb = 0;                                // bolts
  float d = 0, bf = 0, tf = 0, tw = 0;                           // beam
  float dc = 0, bfc = 0, tfc = 0, twc = 0;                       // column
  std::string pilar;                                             // the column's designation
  std::string viga;                                              // the beam's designation
  float s = 0, g = 0, e1 = 0, e2 = 0;                            // bolt layout
  float bch = 0, tch = 0;                                        // end plate
  float bn = 0, tn = 0;                                          // ribs
  float bs = 0, ts = 0, tsd = 0;                                 // stiffeners
  float hb = 0;  // d − 2·tf
  float R = 0;   // cope of the stiffeners and the beam web
  bool nervuras = true;
  bool enrijecedores = true;
  bool rosca = false;
  bool comum = false;  // a common bolt (nbr8800::ParafusoComum of Label36 and fub): 0.4 in shear whatever the thread
  Variante variante = Variante::Programa;
  float E = kModuloElasticidade;
};

// The value block (lengths in mm as typed, forces and moments in the display units, stresses in
// MPa) and the element steels converted once to the internal units.
Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades);

// ---------------------------------------------------------------------------------------------
// Progress codes (cell 109), in the order they are written. 101 marks both the end of the input
// conversion and the flange welds of the horizontal stiffeners; 4 stands before the web weld.
namespace progresso {
inline constexpr int kEntradas = 101;
inline constexpr int kForcaMesa = 102;
inline constexpr int kMesaTracionada = 103;
inline constexpr int kMesaComprimida = 104;
inline constexpr int kForcaAbsoluta = 201;
inline constexpr int kSoldaMesas = 202;
inline constexpr int kAlmaViga = 301;
inline constexpr int kTensaoNormalAlma = 302;
inline constexpr int kCisalhamentoAlma = 4;
inline constexpr int kSoldaAlma = 501;
inline constexpr int kAlavanca = 502;
inline constexpr int kCisalhamentoChapa = 502;
inline constexpr int kCisalhamentoChapaFeito = 504;
inline constexpr int kPressaoContato = 505;
inline constexpr int kTracaoParafusos = 601;
inline constexpr int kCisalhamentoParafusos = 602;
inline constexpr int kInteracaoParafusos = 604;
inline constexpr int kEnrijecedoresComprimidos = 701;
inline constexpr int kEnrijecedoresTracionados = 702;
inline constexpr int kDimensoesEnrijecedores = 801;
inline constexpr int kEsmagamentoLocal = 802;
inline constexpr int kFlambagemEnrijecedor = 803;
inline constexpr int kTracaoEnrijecedor = 804;
inline constexpr int kTensaoNormalPilar = 901;
inline constexpr int kTensaoEixoViga = 902;
inline constexpr int kCisalhamentoPilar = 903;
inline constexpr int kEnrijecedoresDiagonais = 904;
inline constexpr int kSoldaHorizontalMesas = 101;
inline constexpr int kSoldaHorizontalAlma = 1002;
inline constexpr int kSoldaDiagonalMesas = 1101;
inline constexpr int kSoldaDiagonalAlma = 1102;
}  // namespace progresso

// Bits of the result code (cell 1 and Edit1), which the drawing of the connection reads.
namespace codigo {
inline constexpr std::int32_t kContraChapa = 1;           // backing plates adopted
inline constexpr std::int32_t kEnrijecedorTracionado = 2;  // stiffeners in use (tension flange decision)
inline constexpr std::int32_t kEnrijecedorComprimido = 4;  // stiffeners in use (compression flange decision)
inline constexpr std::int32_t kEnrijecedoresDiagonais = 8;
inline constexpr std::int32_t kConcluido = 16;             // always set at the end
}  // namespace codigo

// ---------------------------------------------------------------------------------------------
// Beam flanges and web, and their fillet welds

// F = MSd2 / (d − tf) + NSd2·0.5 (ForcaMesaTracionada of Comum.h).

// Extra flange area of the ribs: 5·bn·tn with 8 bolts, 9·bn·tn with any other number.
float FatorNervuras(int n);

struct MesaTracionada {
  float Af = 0;    // bf·tf
  float A = 0;     // Af + k·bn·tn with ribs, else Af
  float fndt = 0;  // F / A (signed)
  Verificacao v;   // fndt against fy,v / 1.10
};
MesaTracionada VerificarMesaTracionada(float F, float bf, float tf, bool nervuras, int n, float bn,
                                       float tn, float fyv);

struct MesaComprimida {
  FatorQs q;
  float fndc = 0;  // F / (Af + k·bn·tn) with ribs (signed), |F| / Af without
  Verificacao v;   // fndc against Qs·fy,v / 1.10
};
MesaComprimida VerificarMesaComprimida(float F, float bf, float tf, std::optional<AlmaSoldada> alma, bool nervuras,
                                       int n, float bn, float tn, float fyv, float E);

// fnd,max: fndc when fndt < fndc, else fndt.
float TensaoMaximaMesas(float fndt, float fndc);

struct SoldaMesas {
  float Lw = 0;     // 2·bf − tw: the fillets around the flange, less the web
  float A = 0;      // Lw·(bw6 / √2), throat area
  float Rbase = 0;  // √2·0.6·fy·A / 1.10, fy the smaller of the beam's and the end plate's
  float Rweld = 0;  // 0.6·fw·A / 1.35
  Verificacao v;    // F against the smaller (Rbase when equal)
};
SoldaMesas VerificarSoldaMesas(float F, float bf, float tw, float bw6, float fyv, float fych, float fw);

// hw = d − 2·tf − 2·R.
float AlturaAlmaViga(float d, float tf, float R);

struct TensaoNormalAlmaViga {
  float hw = 0;
  float fndalma = 0;  // hw·fnd,max / (d − tf)
  Verificacao v;      // against the smaller of fy,v / 1.10 and fu,v / 1.35
};
TensaoNormalAlmaViga VerificarTensaoNormalAlmaViga(float fndmax, float d, float tf, float R, float fyv, float fuv);

struct CisalhamentoAlmaViga {
  float Aw = 0;       // hw·tw
  float fvdalma = 0;  // VSd2 / Aw
  Verificacao v;      // against the smaller of 0.6·fy,v / 1.10 and 0.6·fu,v / 1.35
};
CisalhamentoAlmaViga VerificarCisalhamentoAlmaViga(float VSd2, float hw, float tw, float fyv, float fuv);

struct SoldaAlmaViga {
  float a2 = 0;  // 2·bw2 / √2
  float sigmaw = 0, tauw = 0;
  float fr = 0;  // √(σw² + τw²)
  float Rbase = 0, Rweld = 0;  // √2·0.6·fy / 1.10 (fy the weaker part's); 0.6·fw / 1.35 (stresses)
  Verificacao v;               // fr against the smaller (Rbase when equal)
};
SoldaAlmaViga VerificarSoldaAlmaViga(float fndalma, float fvdalma, float tw, float bw2, float fyv, float fych,
                                     float fw);

// ---------------------------------------------------------------------------------------------
// End plate

struct EspessuraMinimaChapa {
  float pe = 0;      // g − db/4 − bw6/√2
  float Ca = 0;      // FatorPorFaixa(fy,ch)
  float Cb = 0;      // √(bf / bch)
  float alfam = 0;   // Ca·Cb·(Af/Aw)^(1/3)·(pe/db)^(1/4)
  float Md = 0;      // αm·F·pe / (n·0.5)
  float tmin = 0;    // 4·√(Md / (3·bch·fy,ch))
  bool passou = false;  // tch ≥ tmin; no ratio line
};
EspessuraMinimaChapa VerificarEspessuraMinimaChapa(float F, int n, float g, float db, float bw6, float bf,
                                                   float bch, float tch, float Af, float Aw, float fych);

// Prying action, evaluated only without ribs. α > 1.0 means the plate cannot carry the prying
// action: a failed check of the connection, ending in its ratio line.
struct EfeitoAlavanca {
  float p = 0;       // width per bolt
  float a = 0;       // e1 + db/2
  float bLinha = 0;  // g − db/2
  float dLinha = 0;  // db + 0.15
  float delta = 0;   // 1 − d'/p
  float Mlinha = 0;  // 0.1875·p·tch²·fy,ch
  float T = 0;       // F / (n·0.5)
  bool existe = false;       // T·b' − M' > 0; otherwise no prying: no α, Q stays 0, no ratio is written
  std::optional<float> alfa;  // when it exists: (T·b' − M') / (δ·M'); absent when δ·M' ≤ 0
  float tLinha = 0;          // when it exists: thickness without prying
  float Q = 0;               // when it exists: (T·b' − M') / a
  bool ChapaSuporta() const { return alfa && !(*alfa > 1.0f); }
  bool Falhou() const { return existe && !ChapaSuporta(); }
};
EfeitoAlavanca AvaliarEfeitoAlavanca(float F, int n, float g, float db, float e1, float e2, float s,
                                     float tch, float fych);

struct CisalhamentoChapa {
  Verificacao v;  // F against 0.6·fy,ch·(2·bch·tch) / 1.10
};
CisalhamentoChapa VerificarCisalhamentoChapa(float F, float bch, float tch, float fych);

// Bearing of the bolts on the end plate and on the column flange, each with its own thickness,
// strength and clear distance lf (NBR 8800:2008, 6.3.3.3). The hole rows lie g from each beam
// flange face: 2·g + tf apart across a flange, d − 2·tf − 2·g apart between the flanges. The
// plate's top row tears out towards the plate edge (e1); the column flange goes on past the
// lowest row, so its lf is between holes only.
struct PressaoContato {
  float Fvp = 0;  // VSd2 / n
  float dh = 0;   // db + 0.15, standard hole
  float lc = 0;   // the plate: the smaller of e1 − dh/2 and the clear distance between rows
  float Rlc = 0;  // 1.5·lc·tch·fu,ch / 1.35
  float Rdb = 0;  // 3.0·db·tch·fu,ch / 1.35
  float FcRdChapa = 0;  // the smaller of Rlc and Rdb
  checks::nbr8800::PressaoContato mesaPilar;  // the column flange: tfc, fu,p, lf between rows
  Verificacao v;  // Fvp against the smallest (the plate's lc term when equal)
};
PressaoContato VerificarPressaoContato(float VSd2, int n, float e1, float g, float d, float tf, float db, float tch,
                                       float fuch, float tfc, float fup);

// Backing plates are proposed when the end plate is thicker than the column flange.
bool ChapaMaisEspessaQueMesa(float tch, float tfc);

// The question on backing plates, answered by the framework's service interface (Yes: true).
using PerguntaContraChapa = std::function<bool()>;
inline constexpr std::string_view kPerguntaContraChapa =
    "A espessura da chapa de topo é maior que a espessura da mesa do pilar. Nestes casos é "
    "recomendável utilizar contra-chapas.\n\nDeseja adotar contra-chapas?";
inline constexpr std::string_view kTituloPerguntaContraChapa = "Pelvarn";

// ---------------------------------------------------------------------------------------------
// Bolts

// At = (3π/4)·db²·0.25, 0.75 of the gross area, with the constant 2.356194490192345.
float AreaEfetivaParafuso(float db);
// Ab = π·db²·0.25.
float AreaBrutaParafuso(float db);

struct TracaoParafusos {
  float Ftp = 0;  // F / (n/2) + Q
  float At = 0;
  Verificacao v;  // Ftp against At·fub / 1.35
};
TracaoParafusos VerificarTracaoParafusos(float F, int n, float Q, float db, float fub);

struct CisalhamentoParafusos {
  float Fvp = 0;  // VSd2 / n
  float Ab = 0;
  // Fvp against 0.4·Ab·fub / 1.35 (thread in the shear plane, or a common bolt) or 0.5·Ab·fub / 1.35
  Verificacao v;
};
CisalhamentoParafusos VerificarCisalhamentoParafusos(float VSd2, int n, float db, float fub, bool rosca, bool comum);

// Tension and shear together: VerificarInteracaoParafusos (Comum.h).

// ---------------------------------------------------------------------------------------------
// Horizontal stiffeners of the column

// The need for horizontal stiffeners at each beam flange is that of the report's 5.7 checks of the
// column (checks::forcas::NecessidadeCompressao, NecessidadeTracao): the same force, k and ln, one
// answer per flange.

struct EsmagamentoLocal {
  float Bd = 0;    // F − Br; the check takes |Bd|
  float Rc1 = 0;   // 2·bs·ts·fy,e / 1.1
  float Rc2 = 0;   // (bs − R)·2·ts·fu,e / 1.35
  Verificacao v;   // |Bd| against the smaller
};
EsmagamentoLocal VerificarEsmagamentoLocal(float Bd, float bs, float ts, float R, float fye, float fue);

// The stiffener pair with a web strip 25·twc wide as a bar between the column flanges, hc long
// (NBR 8800:2008, 5.7.9 with 5.3, checks::forcas::BarraDosEnrijecedores).
struct FlambagemEnrijecedor {
  float Ae = 0;       // 25·twc² + 2·bs·ts
  float lambda0 = 0;  // √(fy,e/E)·hc/(π·r)
  float chi = 1;      // NBR 8800:2008, 5.3.3
  Verificacao v;      // Bd against Nc,Rd = χ·Ae·fy,e / 1.10
};
FlambagemEnrijecedor VerificarFlambagemEnrijecedor(float Bd, float twc, float bs, float ts, float fye, float hc,
                                                   float E);

struct TracaoEnrijecedor {
  float Bt = 0;   // F − Tr
  float Rt1 = 0;  // bs·ts·fy,e·2 / 1.1
  float Rt2 = 0;  // (bs − R)·ts·fu,e·2 / 1.35
  Verificacao v;  // Bt against the smaller
};
TracaoEnrijecedor VerificarTracaoEnrijecedor(float Bt, float bs, float ts, float R, float fye, float fue);

struct DimensoesEnrijecedores {
  float bsmax = 0;  // (bfc − twc) / 2
  float tsmin = 0;  // tf / 2
  bool larguraPassou = false;    // bsmax ≥ bs
  bool espessuraPassou = false;  // tsmin ≤ ts
};
DimensoesEnrijecedores VerificarDimensoesEnrijecedores(float bfc, float twc, float tf, float bs, float ts);

// The force the welds of the horizontal stiffeners carry: the larger excess over the unstiffened
// resistance of the flanges that need the stiffeners (Bd at the compressed flange, Bt at the
// tensioned one).
float ForcaSoldaEnrijecedoresHorizontais(bool comprimidoNecessario, float Bd, bool tracionadoNecessario, float Bt);

// ---------------------------------------------------------------------------------------------
// Column web

struct TensaoNormalAlmaPilar {
  float Nmax = 0, Mmax = 0;  // signed maxima of the two column segments
  float hc = 0;              // dc − 2·tfc
  float A = 0;               // hc·twc + 2·bfc·tfc
  float I = 0;               // strong-axis inertia of the column built from its plates
  float fnmax = 0;           // hc·(Mmax / I)·0.5 + Nmax / A
  float fyd = 0;             // fyc / 1.1
  Verificacao v;
};
TensaoNormalAlmaPilar VerificarTensaoNormalAlmaPilar(float NSd1, float MSd1, float NSd3, float MSd3, float dc,
                                                     float bfc, float tfc, float twc, float fyc);

struct TensaoEixoViga {
  float fnd = 0;  // twb·fnmax / twc
  float fyd = 0;  // fyc / 1.1
  Verificacao v;
};
TensaoEixoViga VerificarTensaoEixoViga(float fnmax, float twb, float twc, float fyc);

struct CisalhamentoAlmaPilar {
  float Va = 0, Vb = 0;  // Fmax − VSd1, Fmax − VSd3
  float Vmax = 0;        // the larger of |Va| and |Vb|
  float Awc = 0;         // (dc − 2·tfc)·twc
  float fv = 0;          // Vmax / Awc
  float a = 0;           // d − tfb
  float hc = 0;
  float kv = 0;          // NBR 8800:2008, 5.4.3.1.1, of the panel a × hc
  float lambda = 0, lambdaP = 0, lambdaR = 0, lambdaMax = 0;
  bool esbeltezExcessiva = false;  // λ > λmax: a fail mark, the calculation goes on
  int faixa = 1;                   // 1: λ ≤ λp; 2: λp < λ ≤ λr; 3: λ > λr
  float tau = 0;
  float tauRd = 0;                 // τ / 1.1
  Verificacao v;                   // fv against τRd
  bool EnrijecedoresDiagonais() const { return tauRd < fv; }
};
// The panel a = d − tfb long is bounded by the horizontal stiffeners only when they are chosen
// (`enrijecido`); without them kv = 5.0 (NBR 8800:2008, 5.4.3.1.1).
CisalhamentoAlmaPilar VerificarCisalhamentoAlmaPilar(float Fmax, float VSd1, float VSd3, float dc, float tfc,
                                                     float twc, float d, float tfb, float fyc, float E,
                                                     bool enrijecido);

// The column under the beam's flange force F (NBR 8800:2008, 5.7): the force enters the column
// flange through the end plate (ln = tf + 2·bw6 + 2·tch; k by KDaColuna: the rolled column's kdes,
// else tfc); the panel takes
// the flange force less the column's shear above or below (the larger), with the column's larger
// axial force of the two segments against Npl = A·fy of the column.
checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, float F);

// ---------------------------------------------------------------------------------------------
// Diagonal stiffeners and stiffener welds

struct EnrijecedorDiagonal {
  float hc = 0, hb = 0;
  float theta = 0;   // arctan(hb / hc)
  float Fd = 0;      // (Vmax − Awc·τRd) / cos θ
  float As = 0;      // 2·bs·tsd + 25·twc²
  float Is = 0;      // (bs·tsd/2)·((bs + tsd)² + bs²/3) + 25·twc⁴/12
  float r = 0;       // √(Is / As)
  float L = 0;       // √(hb² + hc²)
  float lambda0 = 0; // √(fys / E)·(L / r) / π
  float beta = 0;
  float chi = 0;
  float NRd = 0;     // 2·χ·As·fys / 1.1
  Verificacao v;     // Fd against NRd
};
EnrijecedorDiagonal VerificarEnrijecedorDiagonal(float Vmax, float Awc, float tauRd, float dc, float tfc, float hb,
                                                 float bs, float tsd, float twc, float fys, float E);

// χ = 1 for λ0 ≤ 0.2, else β − √(β² − 1/λ0²), β = (1 + 0.384·√|λ0² − 0.04| + λ0²) / (2·λ0²).
float FatorReducaoCompressao(float lambda0, float beta);

// The stiffener welds on the column flanges: half the force on each, with its eccentric
// component over the column web height less the backing plate.
struct SoldaEnrijecedorMesas {
  float Lf = 0;   // bs − R
  float e = 0;    // tch with backing plates, else 0
  float m = 0;    // Lf/2 + R/2
  float Pd = 0;   // force / 2
  float Pe = 0;   // force·(m/2) / (hc − e)
  float Awf = 0;  // 2·Lf·bw3 / √2
  float fr = 0;   // √((Pd/Awf)² + (Pe/Awf)²)
  float Rbase = 0, Rweld = 0;  // √2·0.6·min(fye, fyc) / 1.1; 0.6·fw / 1.35
  Verificacao v;               // fr against the smaller
};
SoldaEnrijecedorMesas VerificarSoldaEnrijecedorMesas(float forca, float bs, float R, bool contraChapa, float tch,
                                                     float hc, float bw3, float fyBase, float fw);

struct SoldaEnrijecedorAlma {
  float Lw = 0;   // hc − 2·R − e
  float Aww = 0;  // 2·Lw·bw1 / √2
  float fvw = 0;  // Pd / Aww
  float Rbase = 0, Rweld = 0;
  Verificacao v;
};
SoldaEnrijecedorAlma VerificarSoldaEnrijecedorAlma(float Pd, float hc, float R, float e, float bw1, float fyBase,
                                                   float fw);

// ---------------------------------------------------------------------------------------------
// The sequence of the report

enum class Etapa {
  MesaTracionada,
  MesaComprimida,
  SoldaMesas,
  TensaoNormalAlmaViga,
  CisalhamentoAlmaViga,
  SoldaAlmaViga,
  EspessuraMinimaChapa,
  EfeitoAlavanca,
  CisalhamentoChapa,
  PressaoContato,
  ContraChapa,
  TracaoParafusos,
  CisalhamentoParafusos,
  InteracaoParafusos,
  NecessidadeComprimido,
  NecessidadeTracionado,
  EsmagamentoLocal,
  FlambagemEnrijecedor,
  TracaoEnrijecedor,
  DimensoesEnrijecedores,
  TensaoNormalAlmaPilar,
  TensaoEixoViga,
  CisalhamentoAlmaPilar,
  EnrijecedorDiagonal,
  ColunaForcasLocalizadas,
  SoldaHorizontalMesas,
  SoldaHorizontalAlma,
  SoldaDiagonalMesas,
  SoldaDiagonalAlma,
  DimensoesSoldas,
};

// The headings a stage opens with: the boxed level-1 heading of its section (empty when the stage
// continues the section before it) and its level-2 heading (empty when it has none).
struct Titulos {
  Etapa etapa;
  std::string_view nivel1;
  std::string_view nivel2;
};
std::span<const Titulos> TabelaTitulos();
const Titulos& TitulosDe(Etapa etapa);

struct Resultado {
  std::vector<Etapa> etapas;  // the stages that ran, in the order of the report

  MesaTracionada mesaTracionada;
  MesaComprimida mesaComprimida;
  float F = 0;       // flange force, absolute from the flange welds on ("Fmax")
  float fndmax = 0;
  SoldaMesas soldaMesas;
  TensaoNormalAlmaViga tensaoNormalAlmaViga;
  CisalhamentoAlmaViga cisalhamentoAlmaViga;
  SoldaAlmaViga soldaAlmaViga;

  EspessuraMinimaChapa espessuraMinima;
  std::optional<EfeitoAlavanca> alavanca;  // without ribs only
  float Q = 0;
  CisalhamentoChapa cisalhamentoChapa;
  PressaoContato pressaoContato;
  bool contraChapa = false;  // adopted: the section "Verificação da necessidade de contra-chapa"

  TracaoParafusos tracaoParafusos;
  CisalhamentoParafusos cisalhamentoParafusos;
  InteracaoParafusos interacaoParafusos;

  checks::forcas::NecessidadeMesa necessidadeComprimido;
  checks::forcas::NecessidadeMesa necessidadeTracionado;
  bool enrijecedorComprimido = false;   // needed at the compressed flange and chosen
  bool enrijecedorTracionado = false;   // needed at the tensioned flange and chosen
  bool enrijecedoresHorizontais = false;
  float Bd = 0, Bt = 0;
  std::optional<EsmagamentoLocal> esmagamentoLocal;
  std::optional<FlambagemEnrijecedor> flambagemEnrijecedor;
  std::optional<TracaoEnrijecedor> tracaoEnrijecedor;
  std::optional<DimensoesEnrijecedores> dimensoesEnrijecedores;

  TensaoNormalAlmaPilar tensaoNormalAlmaPilar;
  TensaoEixoViga tensaoEixoViga;
  CisalhamentoAlmaPilar cisalhamentoAlmaPilar;
  bool enrijecedoresDiagonais = false;
  checks::forcas::VerificacaoColuna coluna;  // NBR 8800:2008, 5.7

  std::optional<EnrijecedorDiagonal> enrijecedorDiagonal;
  float forcaSoldaHorizontal = 0;
  std::optional<SoldaEnrijecedorMesas> soldaHorizontalMesas;
  std::optional<SoldaEnrijecedorAlma> soldaHorizontalAlma;
  std::optional<SoldaEnrijecedorMesas> soldaDiagonalMesas;
  std::optional<SoldaEnrijecedorAlma> soldaDiagonalAlma;
  std::vector<checks::PernaFilete> pernas;  // the legs of the welds that ran (6.2.6.2)

  bool comEnrijecedores = false;  // cbx_enri: a needed stiffener without it is a failure
  std::int32_t codigoResultado = 0;
};

// The legs of the fillet welds that ran, against NBR 8800:2008, 6.2.6.2, Tabela 10.
std::vector<checks::PernaFilete> PernasFilete(const Entradas& e, const Resultado& r);

// Runs every check in the order of the report, writing the progress code into cell 109 as it goes
// and, at the end, the result code into cell 1. The backing-plate question is asked through
// `perguntar` (with the floating-point traps suspended) only when the plate is thicker than the
// column flange. Returns normally on every input; a calculation fault leaves by sys::calc::Fault.
Resultado Calcular(const Entradas& e, ValoresEntrada& valores, const PerguntaContraChapa& perguntar);

// The stages whose checks failed (a fail mark in the report and the summary), in report order.
// The connection is "dimensionada com êxito" only when there is none.
std::vector<Etapa> Falhas(const Resultado& r);

}  // namespace pelvarn::end_plate::lig7
