#pragma once
// Calculation of the tension-member splice (connection type 36) for cold-formed and the other
// accepted shapes (section codes 0 "[", 1 "[]", 2 "][", 3 "L", 4 "2L", 5 "LL", 6 "><", 7 "CART",
// 8 "UENR", 9 "CA", 11 "BOX", 12 "TUBO", 20 "ULAM"): the profile in tension, the end plate without
// ribs (Alavanca.h), the weld length, the bolts in tension and the weld of the profile.
//
// Units: kgf, cm, cm², kgf/cm². Every quantity is a single-precision value.

#include "app/checks/ParafusosSolicitados.h"
#include "app/checks/Veredito.h"
#include "connections/splice_tension/Alavanca.h"
#include "connections/splice_tension/PerfilSoldado.h"

namespace pelvarn::splice_tension::outros {

// The section codes of this sequence.
bool SecaoDaSequencia(int secao);

// The bolt's resistance factor: 1.35 above 4150 kgf/cm², else 1.55.
inline constexpr checks::FatorParafuso kFatorParafuso = {4150.0f, 1.35f, 1.55f};

struct Entradas {
  int secao = 0;
  float NSd = 0, nParafusos = 0;
  float dParafuso = 0, fuParafuso = 0, fw = 0;
  float fyPerfil = 0, fuPerfil = 0, AreaPerfil = 0;
  float d = 0, bf = 0, tf = 0, tw = 0, Bp = 0;  // the five profile dimensions
  float tc = 0, Bc = 0, Hc = 0, fyChapa = 0;
  float a = 0, b = 0, s = 0, Sh = 0, Sv = 0;
  float bn = 0, R = 0;       // rib height and cope
  float bw = 0;              // fillet leg
  bool nervuras = false;     // cbx_recorte
  bool sHabilitado = false;  // the layout gives the spacing s
  int itemLayout = 0;        // of cbx_np
};

// Gross-section yielding against net-section rupture with Ct = 1 (the profile is welded).
using splice_tension::TracaoPerfil;
TracaoPerfil VerificarPerfil(const Entradas& e);

// The end plate without ribs: the width candidates and the lever arm of the section code.
EntradaAlavanca EntradaDaChapa(const Entradas& e);

// The total length of the profile-to-plate fillets by section code, with the ribs' welds on "[",
// "CART" and "UENR". "ULAM", a rolled channel, takes the rule of the cold-formed channel "[".
float ComprimentoSolda(const Entradas& e);

// Bolts in tension: Fp = NSd/n + Q against 0.75·Ap·fub/γ.
struct TracaoParafusos {
  float Fp = 0, Ap = 0, gama = 0, FtRd = 0;
  checks::Veredito v;
};
TracaoParafusos VerificarParafusos(const Entradas& e, float Q);

// The weld of the profile: loading normal to its axis Lw·t·fu/1.65 (the profile's wall t), and the
// fillets by NBR 8800:2008, 6.2.5, Tabela 8 (SoldaTabela8) on the leg typed limited by the thinner
// part it joins, min(bw, t, tc) (the throat 0.7 of it), whatever the thickness of the parts.
struct SoldaPerfil {
  float Lw = 0;
  float FwRd1 = 0;
  checks::Veredito v1;
  SoldaTabela8 filete;
};
SoldaPerfil VerificarSolda(const Entradas& e, float Lw);

}  // namespace pelvarn::splice_tension::outros
