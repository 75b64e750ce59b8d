#pragma once
// Calculation of the T-stub beam-column connection (connection type 12, form Tlvpt): a T profile
// at each beam flange, its web bolted to the beam flange and its flange bolted to the column
// flange, carries the flange force; two angles bolted to the beam web carry the shear.
//
// kgf, cm, kgf/cm², kgf·cm; double precision. Each check is one function returning what its
// report lines print; Calcular runs them in report order and sets the progress code (cell 109)
// as each begins: the number of its report step (4 to 15).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/Atrito.h"
#include "app/checks/ForcasLocalizadas.h"
#include "app/core/ValoresEntrada.h"
#include "connections/beam_column/Comum.h"

namespace pelvarn::beam_column::lvpt {

inline constexpr int kTipoLigacao = 12;

// The allowance of the T flange's net width at a hole (d' = d2 + 0.2), cm.
inline constexpr double kFolgaAdicional = 0.2;

// --- Inputs ------------------------------------------------------------------------------------

// The steels of the elements "Viga", "Pilar", "Perfil T", "Cantoneira" (MPa).
struct Acos {
  Aco viga, pilar, perfilT, cantoneira;
};

struct Opcoes {
  int npT = 4;         // bolts in the web of each T profile (cbx_pT)
  bool rosca = false;  // cbx_rosca: the thread in the shear plane
  bool atrito = false; // the settings' slip-critical checks (ila)
  float mu = 0.33f;    // the settings' friction coefficient
  float Tb = 0.0f;     // minimum pretension of the angle bolts, kgf
  float TbT = 0.0f;    // minimum pretension of the T-web bolts, kgf
  // Common bolts (nbr8800::ParafusoComum): 0.4 in shear whatever the thread, NBR 8800:2008, 6.3.3.2.
  bool comumCantoneira = false;  // the angle bolts (Label36)
  bool comumT = false;           // the T bolts (Label56)
};

struct Entradas {
  double aba = 0, t = 0;                  // angle leg and thickness
  double e1 = 0, e2 = 0, s = 0;           // angle hole distances
  double d1 = 0, d2 = 0;                  // angle bolts, T bolts
  double npc = 0;                         // bolts in the leg of each angle
  int npT = 4;
  double fubc = 0, fubT = 0;              // bolt strengths
  double fyc = 0, fuc = 0;                // "Cantoneira"
  double fyT = 0, fuT = 0;                // "Perfil T"
  double dT = 0, bfT = 0, tfT = 0, twT = 0;
  double dv = 0, twv = 0;                 // beam
  double tfv = 0, fuv = 0;                // beam flange the T web is bolted to, "Viga"
  double e3 = 0, g = 0, gT = 0, Lt = 0, X = 0, Y = 0;
  double A = 0, e5 = 0;                   // column face to the first T-web hole; to the beam end
  double NSd = 0, VSd = 0, MSd = 0;
  double dc = 0, bfc = 0, tfc = 0, twc = 0;  // column, "Pilar"
  std::string pilar;                         // the column's designation (Label118)
  double fyp = 0;
  Opcoes opcoes;
};

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades);

// The spacing rules the form asks about before a verification (NBR 8800:2008 minimum distances),
// in the order asked: an input (mm) below its least value names its message. The spacings
// between the T-flange bolts, gT and Y, are held to three diameters of those bolts (d2).
struct RegraEspacamento {
  float minimo;
  int entrada;
  std::string_view mensagem;
};
std::vector<RegraEspacamento> RegrasEspacamento(const ValoresEntrada& valores);

namespace progresso {
inline constexpr int kAlturaCantoneiras = 4, kAbaT = 5, kCorteParafusosT = 6, kPressaoAlmaT = 7,
                     kTracaoParafusosT = 8, kEscoamentoAlmaT = 9, kRupturaAlmaT = 10, kRasgamentoAlmaT = 11,
                     kCorteParafusosCantoneira = 12, kAtrito = 13, kPressaoCantoneiras = 14, kCantoneiras = 15,
                     kColuna = 16;
}  // namespace progresso

// --- T profiles and their bolts ----------------------------------------------------------------

// Angle height: 2·e2 + (npc − 1)·s against the beam's depth less the T flange width.
struct AlturaCantoneiras {
  double hc = 0, ha = 0;
  bool passou = false;  // hc ≤ ha
};
AlturaCantoneiras VerificarAlturaCantoneiras(const Entradas& e);
double AlturaCantoneira(const Entradas& e);

// Flange force of the T profiles: Ft = NSd/2 + MSd/dv, Fc = MSd/dv − NSd/2, F the larger magnitude.
struct ForcaMesa {
  double Ft = 0, Fc = 0, F = 0;
};
ForcaMesa ForcaNaMesa(const Entradas& e);

// Bending of the T flange with prying (T-stub model).
struct AbaT {
  ForcaMesa forca;
  double a = 0, b = 0;    // bolt line to the flange edge, to the web face
  double bLinha = 0;      // b − d2/2
  double aLinha = 0;      // a + d2/2
  double dLinha = 0;      // d2 + 0.2
  double p = 0;           // tributary width of one bolt
  double delta = 0;       // (p − d') / p
  double Mrd = 0;         // p·tfT²·fyT / 5.33
  double Rf = 0;          // 4·Mrd·(1 + δ) / b'
  Verificacao v;          // F against Rf
};
AbaT VerificarAbaT(const Entradas& e);
// p = Y, lowered to 2·(d2/2 + b), to Y/2 + X and to d2/2 + b + X where smaller.
double LarguraTributaria(double Y, double X, double d2, double b);

struct CorteParafusosT {
  double Ab = 0, Fvp = 0;  // π·d2²/4, F / npT
  double FRdv = 0;         // (0.4 | 0.5)·Ab·fubT / 1.35, 0.4 for a common bolt
  Verificacao v;
};
CorteParafusosT VerificarCorteParafusosT(const Entradas& e, double F);

// Bearing of the T bolts (NBR 8800:2008, 6.3.3.3) with the clear distance lf of a standard hole
// (d2 + 1.5 mm): on the T web, R1 = 1.5·lf·twT·fuT·npT / 1.35, R2 = 3·d2·twT·fuT·npT / 1.35; and on
// the beam flange they pass through, with its tf and fu and its own lf,v: between the holes the
// same g − dh, towards its edge the beam end, A − e5 from the first hole (the T web's end is e3
// from the last one).
struct PressaoContato {
  double lf = 0, R1 = 0, R2 = 0;
  bool primeira = false;  // the T web's Rc = R1
  double lfViga = 0;      // the beam flange's clear distance
  double RcViga = 0;      // npT·min(1.5·lf,v·tfv·fuv, 3·d2·tfv·fuv) / 1.35
  Verificacao v;          // F against the smaller of the T web's Rc and RcViga
  double RcT() const { return primeira ? R1 : R2; }
};
PressaoContato VerificarPressaoEntreFurosT(const Entradas& e, double F);
PressaoContato VerificarPressaoFuroBordaT(const Entradas& e, double F);

// The T bolts in tension with the flange's prying: never more than the bolts themselves carry,
// npT·Ft,Rd (NBR 8800:2008, 6.3.3.1), however thick the T flange.
struct TracaoParafusosT {
  double Ap = 0;         // π·d2²/4
  double RtAlavanca = 0; // (0.75·Ap·fubT/1.35·a' + Mrd)·npT / (a' + b')
  double RtParafusos = 0;  // npT·0.75·Ap·fubT / 1.35
  double Rt = 0;         // the smaller
  Verificacao v;
};
TracaoParafusosT VerificarTracaoParafusosT(const Entradas& e, const AbaT& aba);

struct AlmaT {
  double dh = 0;  // net-section hole, d2 + 3.5 mm (NBR 8800:2008, 5.2.4.1)
  double R = 0;
  Verificacao v;
};
AlmaT VerificarEscoamentoAlmaT(const Entradas& e, double F);  // fyT·Lt·twT / 1.1
AlmaT VerificarRupturaAlmaT(const Entradas& e, double F);     // (Lt − 2·dh)·twT·fuT / 1.35

// Block shear of the T web (NBR 8800:2008, 6.5.6, Cts = 1.0), holes of d2 + 3.5 mm in the net areas.
struct RasgamentoAlmaT {
  double Agt = 0, Agv = 0, Ant = 0, Anv = 0;
  double R1 = 0, R2 = 0;  // (0.6·fuT·Anv + fuT·Ant)/1.35, (0.6·fyT·Agv + fuT·Ant)/1.35
  bool primeira = false;  // R1 < R2
  Verificacao v;
};
RasgamentoAlmaT VerificarRasgamentoAlmaT(const Entradas& e, double F);

// Block shear of the leg of one angle on the beam web (NBR 8800:2008, 6.5.6, Cts = 1.0, one line of
// bolts), under half of VSd: shear along the bolt line from the angle's end, (npc − 1)·s + e2, tension
// from the bolt line to the leg's edge, e1; holes of d1 + 3.5 mm in the net areas. Same areas and
// resistances as the T web's, with the angles' fy and fu.
RasgamentoAlmaT VerificarRasgamentoCantoneiras(const Entradas& e);

// --- Angles and their bolts ----------------------------------------------------------------------

struct CorteParafusosCantoneira {
  double Fdc = 0;  // VSd / (2·npc)
  double FRd = 0;  // (0.4 | 0.5)·Ab1·fubc / 1.35, 0.4 for a common bolt
  Verificacao v;
};
CorteParafusosCantoneira VerificarCorteParafusosCantoneira(const Entradas& e);

// The friction checks of a slip-critical joint (the settings' ila) reach every bolt that carries
// shear across a faying surface, each with its own force (NBR 8800:2008, 6.3.4.3): the angle bolts on
// the beam web with VSd/(2·npc), and the T-web bolts on the beam flange with the flange force over
// npT, one slip plane each. A group is checked where its bolts are of high strength (fub at least
// 7250 kgf/cm²); the characteristic check only for surfaces of class A.
struct Atrito {
  checks::atrito::ForcaCalculo calculo;
  std::optional<checks::atrito::ForcaCaracteristica> caracteristica;
};
std::optional<Atrito> VerificarAtrito(const Entradas& e);                    // the angle bolts
std::optional<Atrito> VerificarAtritoPerfilT(const Entradas& e, double F);  // the T-web bolts

// Bearing on the angles: Rc = min(1.5·lf·t·fuc/1.35, 3·d1·t·fuc/1.35) (NBR 8800:2008, 6.3.3.3).
// Between the holes the beam web bears too, with its tw and fu: its bolts carry both angles' shares,
// 2·Fdc, so each angle's share Fdc meets half the web's resistance. The web has no free edge along
// the force (it runs on into the flanges), so its end holes bear up to 3·d1·twv·fuv/1.35 and the
// holes between govern.
struct PressaoCantoneira {
  double lf = 0, Rc = 0;
  std::optional<double> RcAlma;  // between holes: min(1.5·lf·twv·fuv, 3·d1·twv·fuv)/1.35
  Verificacao v;  // Fdc against the smaller of Rc and RcAlma/2
};
PressaoCantoneira VerificarPressaoEntreFurosCantoneira(const Entradas& e, double Fdc);
PressaoCantoneira VerificarPressaoFuroBordaCantoneira(const Entradas& e, double Fdc);

struct TensaoCantoneira {
  double fvd = 0, fRd = 0;
  Verificacao v;
};
TensaoCantoneira VerificarSecaoBrutaCantoneiras(const Entradas& e);    // 0.5·VSd / (t·hc) ≤ 0.6·fyc/1.1
TensaoCantoneira VerificarSecaoLiquidaCantoneiras(const Entradas& e);  // over (hc − npc·dh1)·t, 0.6·fuc/1.35

// --- The column ----------------------------------------------------------------------------------

// The column flange under the tension T-stub's bolts as a T-stub flange itself, the bending formula
// of the T profile with the column's parts: the bolt lines at ±Y/2 across the column,
// b = (Y − twc)/2 to the web face, b' = b − d2/2, over the length bfT of the T flange along the
// column with its two holes per line, δ = (bfT − 2·d')/bfT; Mrd = bfT·tfc²·fyp / 5.33,
// Rf = 4·Mrd·(1 + δ)/b'.
struct AbaColuna {
  double b = 0, bLinha = 0, p = 0, delta = 0, Mrd = 0, Rf = 0;
};
AbaColuna FlexaoMesaColunaComoT(const Entradas& e);

// The column under the beam's flange forces M/(d − tf) ± N/2 (NBR 8800:2008, 5.7): the tension flange
// by 5.7.2 or the T-stub formula above, whichever is smaller; the web by 5.7.3 and 5.7.4 over the
// T stub (ln = twT + 2·tfT; k by KDaColuna: the rolled column's kdes, else tfc); the panel under the
// larger flange force. One beam loads one column flange, so 5.7.6 does not arise; the form has no
// column axial force (the panel holds for NSd ≤ 0.4·Npl) and no column stiffeners.
checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const AbaColuna& aba);

// --- The whole calculation ------------------------------------------------------------------------

struct Resultado {
  AlturaCantoneiras altura;
  AbaT aba;
  CorteParafusosT corteT;
  PressaoContato pressaoEntreFurosT, pressaoFuroBordaT;
  TracaoParafusosT tracaoT;
  AlmaT escoamento, ruptura;
  RasgamentoAlmaT rasgamento;
  CorteParafusosCantoneira corteCantoneira;
  std::optional<Atrito> atrito;   // the angle bolts
  std::optional<Atrito> atritoT;  // the T-web bolts
  PressaoCantoneira pressaoEntreFurosCantoneira, pressaoFuroBordaCantoneira;
  TensaoCantoneira bruta, liquida;
  RasgamentoAlmaT rasgamentoCantoneiras;
  AbaColuna abaColuna;
  checks::forcas::VerificacaoColuna coluna;  // NBR 8800:2008, 5.7
};

// The checks in report order; each is reported to the observer of Calcular as soon as it is
// done, so that a report written along keeps what came before a calculation fault.
enum class Etapa {
  AlturaCantoneiras, AbaT, CorteParafusosT, PressaoEntreFurosT, PressaoFuroBordaT, TracaoParafusosT,
  EscoamentoAlmaT, RupturaAlmaT, RasgamentoAlmaT, CorteParafusosCantoneira, Atrito, AtritoT,
  PressaoEntreFurosCantoneira, PressaoFuroBordaCantoneira, SecaoBrutaCantoneiras, SecaoLiquidaCantoneiras,
  RasgamentoCantoneiras, Coluna,
};
using Observador = std::function<void(Etapa etapa, const Resultado& r)>;

Resultado Calcular(const Entradas& e, Progresso& progresso, const Observador& observar = {});

}  // namespace pelvarn::beam_column::lvpt
