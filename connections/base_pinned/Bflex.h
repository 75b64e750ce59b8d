#pragma once
// Calculation of the pinned column base (connection type 21, form Tfbflex): a column on a base
// plate held by two anchor bolts in a concrete block, with an optional shear bar welded under the
// plate. A compressed base checks the concrete bearing, the plate's plan dimensions, its
// cantilevers and minimum thickness (AISC or Bellei) and the anchor bolts in shear; a base in
// tension checks the plate under the pull of the anchor bolts and the bolts in shear, tension and
// their interaction. Both end with the weld between the column and the plate.
//
// kgf, cm, kgf/cm², kgf·cm. Every quantity is a single-precision value; each formula is
// evaluated in double precision and rounded to single precision where it is stored.
//
// Each check is one function returning every quantity its report lines print; Calcular
// (RelatorioBflex.cpp) runs them in the report's order and writes each one.

#include <array>
#include <string_view>

#include "app/checks/Ancoragem.h"
#include "app/checks/Concreto.h"
#include "app/checks/SoldaPilar.h"
#include "app/core/Construcao.h"
#include "app/core/Perfis.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::base_pinned {

// Shape codes of the column that change the calculation, in the numbering of the build that runs.
inline int SecaoCaixaDuplaU() { return TipoSecaoAtual("CA"); }  // two channels, upright (rb_p1) or turned
inline int SecaoBox() { return TipoSecaoAtual("BOX"); }
// The number of anchor bolts of this base.
inline constexpr int kNumeroChumbadores = 2;

// ----- Inputs ------------------------------------------------------------------------------------

// The steels of the elements "Pilar", "Placa de base" and "Barra Cisalhamento" as the steel
// dialog holds them (MPa).
struct Aco {
  float fy = 1.0f, fu = 1.0f;
};
struct Acos {
  Aco pilar, placa, barra;
};

struct Opcoes {
  int secao = 255;            // shape code of the column
  bool p1 = true;             // rb_p1: a "CA" column upright
  bool compressao = true;     // cbx_com
  bool tracao = false;        // cbx_tra
  bool barra = false;         // cbx_recorte: shear bar
  bool bellei = false;        // rb_velho: plate thickness by Bellei, else AISC
  bool nbr = true;            // RadioButton1: anchorage by NBR 6118, else AISC-LRFD
  bool boaAderencia = true;   // rb_adb
  std::string_view unidadeForca = "kgf";  // display force unit of the settings
  float lAiscDigitado = 0.0f;             // the text of Edit63 as a number (mm)
  Construcao construcao = Construcao::Programa;
};

struct Entradas {
  float fyc = 0, fuc = 0;     // column steel
  float fyp = 0, fup = 0;     // plate steel
  float fyb = 0;              // shear bar steel
  float fw = 0;               // weld metal
  float h = 0, ta = 0, tb = 0, bw = 0;  // shear bar: height, grout space, thickness, fillet leg
  float Hc = 0, Bc = 0;       // concrete block
  float a = 0, s = 0, c = 0;  // spacings
  float d = 0, bf = 0, tf = 0, tw = 0;  // column, as prepared for the box-shaped columns
  float B = 0, H = 0, tp = 0; // base plate
  float phi = 0;              // anchor bolt diameter
  float phiMm = 0;            // the same, as typed
  float fck = 0;
  float Nsd = 0, Vsd = 0;
  float fych = 0, fuch = 0;   // anchor bolt steel
  float aw = 0, af = 0;       // weld legs on the column web and flanges
  float lAiscDigitado = 0;    // Edit63's text, cm
  float lAisc = 0;            // cell 63, cm
  Opcoes opcoes;
};

// Reads the value block once: the conversions into kgf and cm, then the column dimensions of the
// box-shaped columns ("CA": tf = tw, and upright d = 2·bf, bf = d; turned bf = 2·bf. "BOX":
// tf = tw). The host library reads the shear bar's h, ta, tb and bw only with the bar (0 without).
Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes);

// Progress codes (cell 109).
namespace progresso {
inline constexpr int kCompressao = 101;
inline constexpr int kConcreto = 102;
inline constexpr int kDimensoes = 103;
inline constexpr int kBalancos = 104;
inline constexpr int kEspessura = 105;
inline constexpr int kAreaChumbadores = 10601;
inline constexpr int kCorteChumbadores = 10602;
inline constexpr int kTracao = 201;
inline constexpr int kPlacaTracao1 = 202;
inline constexpr int kPlacaTracao2 = 203;
inline constexpr int kChumbadoresTracao = 20401;
inline constexpr int kCorteChumbadoresTracao = 20402;
inline constexpr int kLimiteTracao = 20403;
inline constexpr int kResistenciaTracao = 20404;
inline constexpr int kInteracao = 20405;
}  // namespace progresso

// ----- Anchorage length ------------------------------------------------------------------------------

// Distance between the two anchor bolts, across the column web: 2·s + tw; a "BOX" column
// 2·s + bf; a "CA" column 2·s + d upright, 2·s + 2·bf turned (the prepared d and bf).
float DistanciaEntreChumbadores(const Entradas& e);

struct Ancoragem {
  checks::AncoragemNbr nbr;    // computed by both methods (fyd is also reported by AISC)
  checks::AncoragemAisc aisc;  // only for the AISC item
  bool cones = false;          // the cone subsections: only with a tensile force
};
// The tension T of one anchor the AISC length is taken for: Nsd / 2 with the base in tension;
// otherwise 0 in the program, Nsd / 4 (Nsd / (2·2)) in the host library.
float TracaoAncoragem(const Entradas& e);
// The cone subsections are written when T is not nil; the host library writes them always.
Ancoragem CalcularAncoragem(const Entradas& e);

// ----- Shear bar -----------------------------------------------------------------------------------

struct PressaoBarra {
  float sigma = 0;  // V / ((h − ta)·B)
  float A1 = 0, A2 = 0;
  float fcRd = 0;   // the smaller of √(A2 / A1)·0.7·fck / 1.4 and fck / (γc·γn) (6.6.5 on the face)
  bool passa = false;
  float razao = 0;
};
PressaoBarra VerificarPressaoBarra(const Entradas& e);

struct CorteBarra {
  float tau = 0;    // V / (tb·B)
  float tauRd = 0;  // 0.6·fyb / 1.1
  bool passa = false;
  float razao = 0;
};
CorteBarra VerificarCorteBarra(const Entradas& e);

struct FlexaoBarra {
  float M = 0;      // V·(h + ta)·0.5: V at the middle of the embedded height
  float MRdpl = 0;  // tb²·B·0.25·fyb / 1.1
  float MRdel = 0;  // 1.25·fyb·B·tb² / 6 / 1.1
  float MRd = 0;
  bool passa = false;
  float razao = 0;
};
FlexaoBarra VerificarFlexaoBarra(const Entradas& e);

struct SoldaBarra {
  float Aw = 0;     // bw·B·2 / √2: throats of the two fillets
  float Ww = 0;     // B·bw·tb / √2
  float tauw = 0, sigmaw = 0, fr = 0;
  float Rdw = 0;    // 0.6·fw / 1.35
  float Rdb = 0;    // √2·0.6·min(fyb, fyp) / 1.1
  float Rd = 0;
  checks::nbr8800::LimitesPerna perna;  // bw on the bar and the plate
  bool passa = false;
  float razao = 0;
};
SoldaBarra VerificarSoldaBarra(const Entradas& e, float M);

// ----- Compressed base ---------------------------------------------------------------------------

struct Balancos {
  float m = 0;       // (H − 0.95·d)·0.5
  float n = 0;       // (B − 0.8·bf)·0.5
  float nLinha = 0;  // √(d·bf)·0.25
  float l = 0;       // the largest of n', m, n
  float P = 0;       // AISC: σ·bf·d
  float AH = 0;      // AISC: P / fc
  float c = 0;       // AISC: |((d + bf − tf) − √((d + bf − tf)² − 4·(AH − bf·tf)))·0.25|
};
Balancos CalcularBalancos(const Entradas& e, float sigma, float fc);

struct EspessuraMinima {
  float t1 = 0, t2 = 0;  // AISC
  float tpmin = 0;       // Bellei: l·1.49·√(σ / fyp); AISC: the larger of t1 and t2
  bool passa = false;    // tp ≥ tpmin
  bool recomendar12 = false;  // Bellei, passing, tpmin < 1.2 cm
};
EspessuraMinima VerificarEspessuraMinima(const Entradas& e, const Balancos& b, float sigma, float fc);

// Minimum recommended plate thickness of the Bellei method (cm).
inline constexpr float kEspessuraRecomendada = 1.2f;

struct CorteChumbadores {
  float Ach = 0;
  float Rv = 0;
  float Vo = 0;  // Vsd / 2
  bool passa = false;  // Rv ≥ Vo
  float razao = 0;
};
// The compressed base: Rv = 0.252·Ach·fu.
CorteChumbadores VerificarCorteChumbadoresComprimida(const Entradas& e);

// ----- Base in tension ---------------------------------------------------------------------------

// Km against r = c / a: the moment factor of the plate strip beside the web.
struct PontoKm {
  float r, Km;
};
inline constexpr std::array<PontoKm, 5> kTabelaKm = {{
    {0.0f, 0.0f}, {0.25f, 0.332f}, {0.5f, 0.37f}, {0.75f, 0.428f}, {1.0f, 0.509f}}};
// Outside (0, 1]: 1.0 (0 exactly: 0).
inline constexpr float kKmForaDaTabela = 1.0f;
float FatorKm(float r);

struct PlacaTracao {
  float T = 0;            // N·0.5: pull-out force of each anchor bolt
  float b = 1.0f;         // strip width
  float W = 0, Zp = 0;    // b·tp² / 6, b·tp² / 4
  float MRdpl = 0, MRdel = 0, MRd = 0;
  bool plastico = false;  // MRd,pl < MRd,el
  float c = 0;            // distance from the web to the hole: s
  float a = 0;            // height of the web: d − 2·tf
  float r = 0, Km = 0;
  float Md = 0;           // Km·T
  bool passa = false;     // MRd ≥ Md
};
// The resisting moment of the strip and the pull of one bolt (T to MRd), then the design moment
// by Km and the verdict (c to passa; r = c / a divides by the web height).
PlacaTracao MomentoResistentePlaca(const Entradas& e);
void VerificarMomentoPlaca(const Entradas& e, PlacaTracao& p);
PlacaTracao VerificarPlacaTracao(const Entradas& e);

// The anchor bolts of the base in tension: shear, tension, interaction.
struct ChumbadoresTracao {
  CorteChumbadores corte;
  float To = 0;
  checks::TracaoChumbador tracao;
  checks::InteracaoChumbador interacao;
};
// The base in tension: Rv = 0.4·Ach·fu / 1.35.
CorteChumbadores VerificarCorteChumbadoresTracionada(const Entradas& e);

// ----- Column weld ---------------------------------------------------------------------------------

// Aw: "CA" (bc·2 + dc)·2·aw / √2; "BOX" (dc + bc)·2·aw / √2; any other
// ((dc − 2·tf)·aw + (2·bc − 2·tw)·2·af) / √2.
float AreaSoldaPilar(const Entradas& e);
// The group carries Vsd and, with the base in tension, Nsd.
checks::SoldaGrupo VerificarSoldaPilar(const Entradas& e);
checks::PernasSoldaPilar VerificarPernasSoldaPilar(const Entradas& e);

}  // namespace pelvarn::base_pinned
