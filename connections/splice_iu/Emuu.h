#pragma once
// Calculation of the splice of two U profiles in tension (connection type 32, form Tfemuu): plates
// bolted to both flanges and to the web, single or double on each. A rolled profile ("ULAM") is
// checked by NBR 8800:2008, any other (cold-formed) by NBR 14762.
//
// kgf, cm, cm², kgf/cm²; every quantity a single-precision value, each formula evaluated in
// double and rounded when stored. Each check is one function that returns what its report lines
// print.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/checks/TracaoSecao.h"
#include "app/checks/UnidadesInternas.h"
#include "app/checks/Veredito.h"

namespace pelvarn::splice_iu::emuu {

// The bolt layouts of cbx_np: total, web and flange bolts, the picture suffix, the web pitches
// of the bolt group along the force (rolled profile), and the cold-formed reduction coefficients
// of the net area of a flange plate (a + b·db / (2·emv)) and of the web plate (a + b·db / swv).
struct Disposicao {
  int n, nw, nb;
  std::string_view sufixo;
  float passosAlma;
  double aCtMesa, bCtMesa;
  double aCtAlma, bCtAlma;
};
inline constexpr std::array<Disposicao, 5> kDisposicoes = {{
    {6, 4, 2, "6", 1.0f, 0.0, 2.5, 0.5, 1.25},
    {8, 4, 4, "8", 1.0f, 0.5, 1.25, 0.5, 1.25},
    {10, 6, 4, "10", 2.0f, 0.5, 1.25, 0.67, 0.83},
    {12, 6, 6, "12", 2.0f, 0.67, 0.83, 0.67, 0.83},
    {14, 8, 6, "14", 3.0f, 0.67, 0.83, 0.75, 0.625},
}};

// ---------------------------------------------------------------------------------------------
// Inputs

struct AcoElemento {
  float fy = 1.0f, fu = 1.0f;
};

struct Opcoes {
  int disposicao = 0;         // item of cbx_np
  bool talaDuplaAlma = false;   // cbx_ta
  bool talaDuplaMesas = false;  // cbx_tm
  bool rosca = false;
  std::string parafuso;       // Label36, for the pretension and whether the bolt is common
  bool atrito = false;
  float ca = 0.33f;
  bool laminado = false;      // family code 21..24: rolled profile
};

struct Entradas {
  float fyp = 0, fup = 0, fyb = 0, fub = 0, fyt = 0, fut = 0;
  float dbw = 0, ttw = 0, ew = 0, ewv = 0, sw = 0, swv = 0, gw = 0;
  float dbm = 0, ttm = 0, em = 0, emv = 0, sm = 0, gm = 0;
  float Nsd = 0;
  float d = 0, bf = 0, tf = 0, tw = 0;
  float Ag = 0;  // cm², as the profile library gave it
  Opcoes opcoes;
  const Disposicao& disposicao() const { return kDisposicoes[static_cast<std::size_t>(opcoes.disposicao)]; }
};

Entradas LerEntradas(const ValoresEntrada& valores, float Ag, const AcoElemento& perfil, const AcoElemento& talas,
                     const Opcoes& opcoes, const checks::UnidadesExibicao& unidades);

// ---------------------------------------------------------------------------------------------
// Rolled profile (NBR 8800:2008)

// The force on one bolt of a group: the group's share of Nsd over the bolts placed, with the
// long-grip penalty; a joint longer than 127 cm amplifies Nsd by 1.25 for what follows.
struct GrupoLaminado {
  float PC = 1;       // shear and slip planes: 2 with double plates
  float pega = 0;     // grip: profile part plus one plate
  float fatorPega = 1;
  float L = 0;        // length of the joint along the force
  bool juntaLonga = false;
  float Nsd = 0;      // after the amplification
  float N = 0;        // the group's share
  float Fp = 0;       // force on one bolt
};

struct AreasLaminado {
  float Aalma = 0, Amesas = 0, Atm = 0, Atw = 0, Atalas = 0, Atot = 0;
};
AreasLaminado CalcularAreasLaminado(const Entradas& e);

GrupoLaminado CalcularGrupoMesas(const Entradas& e, const AreasLaminado& a);
// `Nsd` is the force after the flange joint's amplification.
GrupoLaminado CalcularGrupoAlma(const Entradas& e, const AreasLaminado& a, float Nsd);

struct CorteLaminado {
  float Ab = 0, FvRd1 = 0, FvRd = 0;
  checks::Veredito v;
};
struct AtritoCalculo {
  float F = 0, ca = 0, Tb = 0, Ns = 0, FfRd = 0;
  checks::Veredito v;
};
struct AtritoCaracteristico {
  float Ab = 0, Fp = 0, Fv = 0, FvRk = 0;
  checks::Veredito v;
};
struct RasgamentoLaminado {
  float lc = 0, FcRd = 0;
  checks::Veredito v;
};
struct CisalhamentoTala {
  std::optional<float> fvd;  // absent without a net section
  float fvRd = 0;
  checks::Veredito v;
};

// The bolts and the plates of one part (the flanges or the web) of the rolled profile.
struct LigacaoLaminado {
  GrupoLaminado grupo;
  CorteLaminado corte;
  std::optional<AtritoCalculo> atritoCalculo;
  std::optional<AtritoCaracteristico> atritoCaracteristico;
  RasgamentoLaminado borda, entreFuros;          // the profile part
  RasgamentoLaminado bordaTalas, entreFurosTalas;  // the plates, PC·tt together (NBR 8800:2008, 6.3.3.3)
  float Nt = 0;  // the plates' share of Nsd
  CisalhamentoTala bruta, liquida;
};

// db, t (the profile part the bolts bear on), the edge and hole distances, the plates' area and
// thickness of the part.
struct ParteLaminado {
  float db, t, borda, espacamento, At, tt;
};
LigacaoLaminado VerificarLigacaoLaminado(const Entradas& e, const AreasLaminado& a, const GrupoLaminado& g,
                                         const ParteLaminado& parte, float Nsd, checks::ProgressoCalculo& progresso,
                                         const std::array<int, 6>& codigos);

using Tracao = checks::Tracao;

struct TracaoLaminado {
  Tracao talaMesa, talaAlma, perfil;
  float xbar = 0, Lct = 0;
};
TracaoLaminado VerificarTracaoLaminado(const Entradas& e, const AreasLaminado& a, float Nsd);

struct Laminado {
  AreasLaminado areas;
  LigacaoLaminado mesas, alma;
  TracaoLaminado tracao;
};
Laminado CalcularLaminado(const Entradas& e, checks::ProgressoCalculo& progresso);

// ---------------------------------------------------------------------------------------------
// Cold-formed profile (NBR 14762)

// Hole diameter: 0.8 mm clearance below 12.5 mm, 1.5 mm from it on.
float DiametroFuroFormado(float db);

// A part thicker than the cold-formed range is held to the rolled rules of NBR 8800:2008 too
// (checks::emenda::AcimaDoFormado): the plates' tear-out by 6.3.3.3 over the clear distance lf, the
// bolt shear by 6.3.3.2, the smaller of the two rules holding.
struct VerificacaoFormado {
  float e = 0;     // distance of the tear-out checks
  float R = 0;     // resistance
  std::optional<float> lf;  // the clear distance, when the plates take the rolled rule too
  bool laminado = false;    // bolt shear: a part past the cold-formed range, 6.3.3.2 beside
  bool comum = false;       // a common bolt: 0.4 in 6.3.3.2 whatever the thread
  checks::Veredito v;
};
struct TracaoTala {
  float N = 0, Ct = 0, A = 0, An = 0, NtRd1 = 0, NtRd2 = 0, NtRd = 0;
  checks::Veredito v;
};
struct LigacaoFormado {
  float m = 1;    // plates per part: 2 with double plates
  float dh = 0, n = 0, Nparte = 0, Fp = 0;
  VerificacaoFormado entreFuros, borda, esmagamento, corte;
  float Ab = 0, gv = 0;
  TracaoTala tala;
};
struct PerfilFormado {
  float xbar = 0, Ct = 0, An = 0, NtRd1 = 0, NtRd2 = 0, NtRd = 0, NP = 0;
  checks::Veredito v;
};
struct Formado {
  float At = 0, Atw = 0, Atalas = 0, Atm = 0, Aalma = 0, Amesas = 0, Atot = 0;
  LigacaoFormado mesas, alma;
  PerfilFormado perfil;
};
Formado CalcularFormado(const Entradas& e, checks::ProgressoCalculo& progresso);

}  // namespace pelvarn::splice_iu::emuu
