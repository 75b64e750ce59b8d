#pragma once
// Calculation of the splice of two I profiles with bolted cover plates (connection type 31, form
// Tfemvv): two web plates, one on each face of the web, an outer plate on each flange and,
// optionally, two inner plates under each flange, one on each side of the web.
//
// kgf, cm, cm², cm⁴, kgf·cm, kgf/cm²; every quantity a single-precision value, each formula
// evaluated in double and rounded when stored.
//
// The forces are shared between flanges and web by the profile's areas and inertias, and between
// flange and web plates by the plates' areas and inertias; each part is checked for the larger
// share. Each check is one function that returns every quantity its report lines print.

#include <optional>
#include <string>

#include "app/checks/UnidadesInternas.h"
#include "app/checks/Veredito.h"

namespace pelvarn::splice_iu::emvv {

// ---------------------------------------------------------------------------------------------
// Inputs

// The steels of the elements "Vigas", "Talas das mesas", "Talas da alma" (MPa).
struct AcoElemento {
  float fy = 1.0f, fu = 1.0f;
};
struct Acos {
  AcoElemento vigas, talasMesas, talasAlma;
};

struct Opcoes {
  int nLpm = 2;            // bolt lines in each flange connection: 2, 4 or 6 (cbx_nLpm)
  bool talaInterna = false;  // cbx_recorte: inner flange plates
  bool rosca = false;        // cbx_rosca: thread in the shear plane
  std::string parafuso;      // the bolt type (Label36), for its pretension and whether it is common
  bool atrito = false;       // settings ila, for high-strength bolts only
  float ca = 0.33f;          // settings ca
};

struct Entradas {
  float Nsd = 0, Vsd = 0, Msd = 0;
  float d = 0, bf = 0, tw = 0, tf = 0;
  float ttw = 0, ev = 0, eh = 0, s = 0, g = 0, g1 = 0;
  float ttm = 0, btm1 = 0, btm2 = 0, em = 0, gm = 0, gm1 = 0;
  float db = 0;
  float npm = 0, nLpw = 0, npw = 0, nLpm = 2;
  float fub = 0;
  float fyv = 0, fuv = 0, fytm = 0, futm = 0, fytw = 0, futw = 0;
  float planes = 1;  // shear and slip planes of the flange bolts: 2 with inner plates
  Opcoes opcoes;
};

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const checks::UnidadesExibicao& unidades);

// ---------------------------------------------------------------------------------------------
// Section properties, force shares and the force on the most loaded web bolt

struct Propriedades {
  float h = 0, Ag = 0, Ix = 0, W = 0;
  float dh = 0, An = 0, Sy2 = 0, In = 0, Wn = 0;
  float dhLiquido = 0;  // a hole's width in a net area: dh + 0.2 cm
  float Aw = 0, Iw = 0, Awn = 0, Af = 0, If = 0;
  float hp = 0, bi = 0, Atm = 0, Atw = 0, Atot = 0, Itw = 0, Itm = 0, Itot = 0, Wtw = 0;
  float Atwn = 0, Wtwn = 0, Atm1 = 0, Atm1n = 0;
  float Nf = 0, Nw = 0, Mf = 0, Mw = 0;
  float Ntm = 0, Ntw = 0, Mtm = 0, Mtw = 0;
  float nw = 0, ew = 0, Jw = 0, Mbw1 = 0, Mbw2 = 0, Rw1 = 0, Rw2 = 0;
  float Fdw = 0;  // design force on the most loaded web bolt
  float FdwV = 0, FdwH = 0;  // its shares across the beam (V with M) and along it (N with M)
  float Fkw = 0;  // Fdw / 1.4
};

// Sum of the squared distances of the hole rows of one half of a web bolt line from its centre:
// rows at s/2, 3s/2, ... for an even count, at s, 2s, ... for an odd one.
float SomaQuadradosDistancias(float npw, float s);

Propriedades CalcularPropriedades(const Entradas& e, checks::ProgressoCalculo& progresso);

// ---------------------------------------------------------------------------------------------
// Bolt checks, alike for the web (two planes) and the flange bolts (one or two planes)

struct CorteParafuso {
  float F = 0;     // force on the bolt
  float Ab = 0;    // π·db²/4
  float FvRd = 0;  // planos·k·Ab·fub / 1.35
  checks::Veredito v;
};
CorteParafuso VerificarCorteParafuso(float F, float planos, float db, float fub, bool rosca, bool comum);

// Slip at the design force (NBR 8800:2008, 6.3.4.3): FfRd = 1.13·μ·Ch·Tb·Ns/γe against F.
struct AtritoCalculo {
  float F = 0, ca = 0, Tb = 0, Ns = 0, FfRd = 0;
  checks::Veredito v;
};
AtritoCalculo VerificarAtritoCalculo(float F, float ca, float Tb, float Ns);

// Slip at the characteristic force: FvRk = Ns·Ab·Fv against Fp.
struct AtritoCaracteristico {
  float Ab = 0, Fp = 0, Fv = 0, FvRk = 0;
  checks::Veredito v;
};
AtritoCaracteristico VerificarAtritoCaracteristico(float Fp, float Ns, float db, float fub);

// Tear-out of one hole: lc the clear distance, tc the thickness that governs.
struct Rasgamento {
  float F = 0;  // the force along lc: the bolt's whole force, or its share in that direction
  float lc = 0, tc = 0, FcRd = 0;
  checks::Veredito v;
};
Rasgamento VerificarRasgamento(float F, float lc, float tc, float db, float fu);
// A bolt force of two shares (NBR 8800:2008, 6.3.3.3): the share F along lc tears out over lc,
// 1.5·lc·t·fu/1.35, and the resultant Fres bears on the hole's wall, 3.0·db·t·fu/1.35, in the share's
// part F/Fres (nbr8800::FcRdParcela).
Rasgamento VerificarRasgamentoParcela(float F, float Fres, float lc, float tc, float db, float fu);
// Every connected part in bearing (NBR 8800:2008, 6.3.3.3): the beam's part (thickness and fu of the
// beam) and the cover plates (their thickness together and their own fu); the weaker one governs.
struct ParteLigada {
  float t, fu;
};
Rasgamento VerificarRasgamentoPartes(float F, float lc, float db, ParteLigada viga, ParteLigada talas);
// The same for one share F of the resultant Fres.
Rasgamento VerificarRasgamentoPartesParcela(float F, float Fres, float lc, float db, ParteLigada viga,
                                            ParteLigada talas);

// The five checks of a bolt group; the friction checks only as the settings ask.
struct GrupoParafusos {
  CorteParafuso corte;
  std::optional<AtritoCalculo> atritoCalculo;
  std::optional<AtritoCaracteristico> atritoCaracteristico;
  Rasgamento entreFuros, furoBorda;
};

// Web bolts: two planes; tc the smaller of 2·ttw and tw. The bolt's force has two shares: the share
// across the beam tears out over s (between holes) and ev (to the edge), the share along it over g
// and eh, each with the resultant's bearing in its part; the share of the higher usage governs.
GrupoParafusos VerificarParafusosAlma(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso);

// The force of one flange across the splice and on one of its bolts.
struct ForcaMesa {
  float FtmPerfil = 0;  // Mf / (d − tf) + Nf/2
  float FtmTalas = 0;   // Mtm / (d − tf) + Ntm/2
  float lj = 0;         // (npm − 1)·gm + gm1/2 + em
  bool juntaLonga = false;  // lj > 127 cm: Ftm × 1.25
  float Ftm = 0;
  float nm = 0, Fdm = 0, Fkm = 0;
};
ForcaMesa CalcularForcaMesa(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso);

// Flange bolts: `planes` planes; tc the smaller of ttm (2·ttm with inner plates) and tf; lc from
// gm and em.
GrupoParafusos VerificarParafusosMesas(const Entradas& e, const Propriedades& p, const ForcaMesa& f,
                                       checks::ProgressoCalculo& progresso);

// ---------------------------------------------------------------------------------------------
// Section checks

// A stress against its limit. Without a net section (a net area or modulus of zero or less) the
// stress is absent and the check fails.
using Tensao = checks::Tensao;

struct EsforcosAlma {
  float NwMax = 0, MwMax = 0;
  float Mwd = 0;  // Vsd·g1/2 + MwMax
};
EsforcosAlma CalcularEsforcosAlma(const Entradas& e, const Propriedades& p);

struct TalasAlma {
  Tensao cisalhanteBruta, normalBruta, cisalhanteLiquida, normalLiquida;
};
TalasAlma VerificarTalasAlma(const Entradas& e, const Propriedades& p, const EsforcosAlma& a,
                             checks::ProgressoCalculo& progresso);

// Shear of the web of the profile by its slenderness (NBR 8800:2008, 5.4.3.1.1, kv = 5.0).
struct CisalhamentoAlma {
  float fvd = 0;
  float lambda = 0, lambdaP = 0, lambdaR = 0, fvy = 0;
  int faixa = 1;  // 1 plastic, 2 inelastic, 3 elastic buckling
  float fvRd = 0;
  checks::Veredito v;
};
CisalhamentoAlma VerificarCisalhamentoAlma(const Entradas& e, const Propriedades& p);

// The web of the profile: its normal stress at the flange-web junction, (h/2)·Mwd over the web's
// own inertia (the gross Iw; the net In − If), plus the axial stress of the whole section.
struct AlmaPerfil {
  CisalhamentoAlma cisalhanteBruta;
  Tensao cisalhanteLiquida, normalBruta, normalLiquida;
};
AlmaPerfil VerificarAlma(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso);

struct TalasMesas {
  float Ftm = 0, Atm1 = 0;
  float NtmRd1 = 0;  // Atm1·fytm / 1.10
  float NtmRd2 = 0;  // Atm1n·futm / 1.35
  float NtmRd = 0;
  checks::Veredito v;
};
TalasMesas VerificarTalasMesas(const Entradas& e, const Propriedades& p, const ForcaMesa& f);

struct Mesas {
  Tensao bruta, liquida;
};
Mesas VerificarMesas(const Entradas& e, const Propriedades& p, checks::ProgressoCalculo& progresso);

// ---------------------------------------------------------------------------------------------
// Progress codes (cell 109).
namespace progresso {
inline constexpr int kTitulo = 3100;
inline constexpr int kSecaoBruta = 3101;
inline constexpr int kSecaoLiquida = 3102;
inline constexpr int kAlma = 3103;
inline constexpr int kAlmaLiquida = 3104;
inline constexpr int kMesas = 3105;
inline constexpr int kTalas = 3106;
inline constexpr int kTalasAlmaLiquidas = 3107;
inline constexpr int kTalasMesa = 3108;
inline constexpr int kPartesPerfil = 3109;
inline constexpr int kPartesTalas = 3110;
inline constexpr int kGrupoAlma = 3111;
inline constexpr int kPolarAlma = 3112;
inline constexpr int kForcaPerfil = 3113;
inline constexpr int kForcaTalas = 3114;
inline constexpr int kParafusoAlma = 3115;
inline constexpr int kCorteAlma = 3116;
inline constexpr int kAtritoAlma = 3117;
inline constexpr int kGeometriaRasgamento = 3118;
inline constexpr int kRasgamentoAlma = 3119;
inline constexpr int kForcaMesa = 3120;
inline constexpr int kJuntaLonga = 3121;
inline constexpr int kParafusoMesa = 3122;
inline constexpr int kCorteMesa = 3123;
inline constexpr int kRasgamentoEntreFurosMesa = 3124;
inline constexpr int kRasgamentoBordaMesa = 3125;
inline constexpr int kEsforcosAlma = 3127;
inline constexpr int kTalaAlmaCisalhanteBruta = 3128;
inline constexpr int kTalaAlmaNormalBruta = 3129;
inline constexpr int kCisalhanteLiquida = 3130;
inline constexpr int kTalaAlmaNormalLiquida = 3132;
inline constexpr int kEsforcosAlmaPerfil = 3133;
inline constexpr int kAlmaCisalhanteBruta = 3134;
inline constexpr int kAlmaNormalBruta = 3135;
inline constexpr int kAlmaNormalLiquida = 3136;
inline constexpr int kTalasMesas = 3137;
inline constexpr int kMesaBruta = 3138;
inline constexpr int kMesaLiquida = 3139;
}  // namespace progresso

// The long-joint limit of the flange joints (cm) and the factor beyond it.
inline constexpr float kJuntaLonga = 127.0f;
inline constexpr float kFatorJuntaLonga = 1.25f;

}  // namespace pelvarn::splice_iu::emvv
