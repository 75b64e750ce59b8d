#pragma once
// Calculation of the tension-member splice (connection type 36) for rolled angle members and I
// sections welded along their whole perimeter to the end plates (section codes 13 "LLM",
// 14 "2LLM", 15 "LLLM", 16 "VVLM", 21 "ILAM", 23 "W"/"HP", 24 "PS", 25 "CS", 26 "VS"): the profile
// in tension, the end-plate thickness with the prying decision, the bolts in tension, the welds
// of the profile and the plate in tension.
//
// Units: kgf, cm, cm², kgf/cm², kgf·cm. Every quantity is a single-precision value.

#include "app/checks/Veredito.h"
#include "connections/splice_tension/Alavanca.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "connections/splice_tension/PerfilSoldado.h"

namespace pelvarn::splice_tension::laminados {

// The profile families of this sequence, each by its section codes.
enum class Familia { CantoneiraSimples, DuasCantoneiras2L, DuasCantoneirasLL, CantoneirasCruz, SecaoI };

// The section code's family; false for a code of the other sequence or a refused one.
bool FamiliaDaSecao(int secao, Familia& familia);

// The values the calculation frame reads and converts.
struct Entradas {
  Familia familia = Familia::SecaoI;
  float NSd = 0;         // design tension, kgf
  float AreaPerfil = 0;  // cm²
  float fyPerfil = 0, fuPerfil = 0, fyChapa = 0, fuParafuso = 0, fw = 0;
  float dParafuso = 0;
  float nParafusos = 0;
  float d = 0, bf = 0, tf = 0, tw = 0;  // angles: leg d and thickness tw (no bf, no tf)
  float tc = 0, Bc = 0, Hc = 0;
  float a = 0, b = 0, s = 0, Sh = 0, Sv = 0;
  float bw = 0;              // fillet leg
  bool sHabilitado = false;  // the layout gives the spacing s (Edit52 enabled)
};

// The profile in tension: Ct = 1 (welded all round), An = Ag, yielding A·fy/1.10 against
// rupture An·fu/1.35.
using splice_tension::TracaoPerfil;
TracaoPerfil VerificarPerfil(const Entradas& e);

// The end plate under the bolts: the width candidates and the lever arm of the family, then the
// prying decision (Alavanca.h).
EntradaAlavanca EntradaDaChapa(const Entradas& e);
EspessuraChapa AvaliarEspessuraChapa(const Entradas& e);

// The bolts in tension with the prying force Q: Fb = NSd/n + Q against 0.75·Ab·fub/1.35.
struct TracaoParafusos {
  float Fb = 0, Ab = 0, Abe = 0, FtRd = 0;
  checks::Veredito v;
};
TracaoParafusos VerificarParafusos(const Entradas& e, float Q);

// The fillet welds of the profile on the plate (SoldaTabela8 on the leg typed): Lw by family (an I
// section's 2·(bf − tw) + 2·bf + 2·(d − 2·tf), its flanges all round and its web on its clear
// height).
using SoldaPerfil = SoldaTabela8;
float ComprimentoSolda(const Entradas& e);
SoldaPerfil VerificarSolda(const Entradas& e);

// The plate in tension: Ac = tc·min(Hc, Bc), Ac·fy/1.10.
struct TracaoChapa {
  float Ac = 0, NtRd = 0;
  checks::Veredito v;
};
TracaoChapa VerificarChapa(const Entradas& e);

}  // namespace pelvarn::splice_tension::laminados
