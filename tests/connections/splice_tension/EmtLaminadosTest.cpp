// The tension splice's checks of rolled angle members and I sections: the prying decision of the
// end plate, the weld lengths by family, the profile and the plate in tension.

#include <gtest/gtest.h>

#include "connections/splice_tension/EmtLaminados.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_tension::laminados {
namespace {

using teste::ExpectQuatroDigitos;

// An I section with 4 bolts of 2 cm: s = 10, a = b = 4, tc = 1.6 cm, fy,ch = 2500 kgf/cm².
Entradas SecaoIQuatroParafusos(float NSd, float tc) {
  Entradas e;
  e.familia = Familia::SecaoI;
  e.NSd = NSd;
  e.nParafusos = 4;
  e.dParafuso = 2.0f;
  e.s = 10.0f, e.a = 4.0f, e.b = 4.0f, e.Sh = 10.0f, e.Sv = 10.0f;
  e.tc = tc;
  e.fyChapa = 2500.0f;
  e.sHabilitado = true;
  return e;
}

// By hand: the candidates 10, 2·4 + 2 = 10, 4 + 4 + 1 = 9, 4 + 1 + 5 = 10, 4 + 5 = 9 give L = 9 cm;
// P = 40000/4 = 10000 kgf; b' = 4 − 1 = 3 cm; M = 9·1.6²·2500/5.33 = 10810 kgf·cm;
// P·b' − M = 19190 kgf·cm: prying; δ = (9 − 2.15)/9 = 0.7611; α = 19190/(0.7611·10810) = 2.333
// (fails); Q = 19190/(4 + 1) = 3839 kgf; tchmin = 2.31·√(10000·3/(9·2500)) = 2.667 cm.
TEST(EmtLaminados, AlavancaPelaMao) {
  const EspessuraChapa c = AvaliarEspessuraChapa(SecaoIQuatroParafusos(40000, 1.6f));
  ExpectQuatroDigitos(c.L, 9.0, "L");
  ExpectQuatroDigitos(c.P, 10000, "P");
  ExpectQuatroDigitos(c.bLinha, 3.0, "b'");
  ExpectQuatroDigitos(c.M, 10810, "M");
  EXPECT_TRUE(c.alavanca);
  ExpectQuatroDigitos(c.delta, 0.7611, "delta");
  ExpectQuatroDigitos(c.alpha, 2.333, "alpha");
  EXPECT_FALSE(c.v.passa);
  ExpectQuatroDigitos(c.Q, 3839, "Q");
  ExpectQuatroDigitos(c.tchmin, 2.667, "tchmin");
  // The plate at tchmin carries P·b' exactly.
  ExpectQuatroDigitos(c.L * c.tchmin * c.tchmin * 2500 / 5.33, 10000 * 3.0 * (2.31 * 2.31 / 5.33), "M(tchmin)");
  ExpectQuatroDigitos(VerificarParafusos(SecaoIQuatroParafusos(40000, 1.6f), c.Q).Fb, 13840, "Fb");
}

// The same plate 2.0 cm thick under 8000 kgf: M = 16890 > P·b' = 6000, no prying, Q = 0.
TEST(EmtLaminados, SemAlavanca) {
  const EspessuraChapa c = AvaliarEspessuraChapa(SecaoIQuatroParafusos(8000, 2.0f));
  ExpectQuatroDigitos(c.M, 16890, "M");
  EXPECT_FALSE(c.alavanca);
  EXPECT_EQ(c.Q, 0.0f);
  EXPECT_EQ(VerificarParafusos(SecaoIQuatroParafusos(8000, 2.0f), c.Q).Fb, 2000.0f);
}

// A contribution width no wider than the hole leaves no plate beside it: δ ≤ 0 would give an α
// at or below zero that passes; the check fails instead.
TEST(EmtLaminados, FuroOcupaTodaALargura) {
  Entradas e = SecaoIQuatroParafusos(40000, 1.6f);
  e.s = 2.1f;
  const EspessuraChapa c = AvaliarEspessuraChapa(e);
  EXPECT_TRUE(c.alavanca);
  EXPECT_TRUE(c.furoOcupaLargura);
  EXPECT_FALSE(c.v.passa);
  EXPECT_FALSE(c.v.razao.has_value());
}

// Without the spacing s the width comes from the family's candidates; one bolt on a single angle
// takes half the plate for both the candidates and the lever arm.
TEST(EmtLaminados, CandidatosPorFamilia) {
  Entradas e;
  e.familia = Familia::CantoneiraSimples;
  e.nParafusos = 1;
  e.NSd = 5000;
  e.dParafuso = 1.6f;
  e.Hc = 12.0f, e.Bc = 10.0f, e.a = 3.0f, e.b = 3.0f, e.tc = 1.0f, e.fyChapa = 2500;
  const EntradaAlavanca chapa = EntradaDaChapa(e);
  EXPECT_EQ(chapa.W1, 6.0f);
  EXPECT_EQ(chapa.W2, 5.0f);
  const EspessuraChapa c = AvaliarEspessuraChapa(e);
  EXPECT_EQ(c.K, 5.0f);
  EXPECT_EQ(c.bLinha, 5.0f);

  e.familia = Familia::DuasCantoneiras2L;
  e.nParafusos = 4;
  e.Sv = 7.5f;
  EXPECT_EQ(EntradaDaChapa(e).W2, 7.5f);
}

// An I section's fillets run around both flanges, 2·bf outside and 2·(bf − tw) inside, and along
// both faces of the web between the flanges, 2·(d − 2·tf):
//   d 30, bf 15, tf = tw = 0.8: 2·14.2 + 30 + 2·28.4 = 115.2
//   W 310 x 38.7 (d 31, bf 16.5, tf 0.965, tw 0.584): 2·15.916 + 33 + 2·(31 − 1.93) = 122.972, where
//     the web counted as d − 2·tw, longer than the web between the flanges, gave 124.496
TEST(EmtLaminados, ComprimentoSolda) {
  struct Caso {
    Familia familia;
    float d, bf, tf, tw, Lw;
  };
  for (const Caso& c : {Caso{Familia::SecaoI, 30, 15, 0.8f, 0.8f, 115.2f},
                        Caso{Familia::SecaoI, 31, 16.5f, 0.965f, 0.584f, 122.972f},
                        Caso{Familia::DuasCantoneiras2L, 5, 0, 0, 0, 40},
                        Caso{Familia::CantoneiraSimples, 5, 0, 0, 0, 20},
                        Caso{Familia::CantoneirasCruz, 5, 0, 0, 0, 40}}) {
    Entradas e;
    e.familia = c.familia, e.d = c.d, e.bf = c.bf, e.tf = c.tf, e.tw = c.tw;
    ExpectQuatroDigitos(ComprimentoSolda(e), c.Lw, "Lw");
  }
  Entradas e;
  e.familia = Familia::SecaoI, e.d = 30, e.bf = 15, e.tf = 0.8f, e.tw = 0.8f, e.bw = 0.8f, e.fw = 4850,
  e.NSd = 100000;
  ExpectQuatroDigitos(VerificarSolda(e).Aw, 115.2 * 0.8 / 1.414214, "Aw");

  // NBR 8800:2008, 6.2.5: Lw = 115.2, bw = 0.8: the weld metal 0.6·65.17·4850/1.35 = 140500 kgf; the
  // base metal AMB = 92.16 cm², of the profile 0.6·92.16·3450/1.10 = 173400, of an A36 plate
  // 0.6·92.16·2500/1.10 = 125700 kgf, which governs (the weld metal alone was checked before).
  e.fyPerfil = 3450.0f;
  e.fyChapa = 2500.0f;
  const SoldaPerfil s = VerificarSolda(e);
  ExpectQuatroDigitos(s.resistencias.metalSolda, 140500, "metal da solda");
  ExpectQuatroDigitos(s.resistencias.metalBase1, 173400, "metal base do perfil");
  ExpectQuatroDigitos(s.FwRd, 125700, "metal base da chapa");
  EXPECT_TRUE(s.v.passa);
  // 130000 kgf passed the weld metal alone; the plate's base metal fails it.
  e.NSd = 130000;
  EXPECT_FALSE(VerificarSolda(e).v.passa);
}

// The smaller of yielding and rupture governs; equality passes; the plate takes the smaller of
// its sides.
TEST(EmtLaminados, PerfilEChapa) {
  Entradas e;
  e.AreaPerfil = 10.0f;
  e.fyPerfil = 3450.0f;
  e.fuPerfil = 4500.0f;  // 10·3450/1.10 = 31360 < 10·4500/1.35 = 33330: yielding
  TracaoPerfil t = VerificarPerfil(e);
  EXPECT_FALSE(t.ruptura);
  ExpectQuatroDigitos(t.NtRd, 31360, "NtRd escoamento");
  e.fuPerfil = 4000.0f;  // 29630: rupture
  t = VerificarPerfil(e);
  EXPECT_TRUE(t.ruptura);
  ExpectQuatroDigitos(t.NtRd, 29630, "NtRd ruptura");
  e.NSd = t.NtRd;
  EXPECT_TRUE(VerificarPerfil(e).v.passa);

  e.tc = 1.25f, e.Hc = 20.0f, e.Bc = 15.0f, e.fyChapa = 2500;
  ExpectQuatroDigitos(VerificarChapa(e).Ac, 18.75, "Ac");
  e.Hc = 15.0f;
  ExpectQuatroDigitos(VerificarChapa(e).Ac, 18.75, "Ac igual");

  Familia f;
  EXPECT_TRUE(FamiliaDaSecao(23, f));
  EXPECT_EQ(f, Familia::SecaoI);
  EXPECT_FALSE(FamiliaDaSecao(10, f));  // "IENR": refused
  EXPECT_FALSE(FamiliaDaSecao(11, f));  // "BOX": the other sequence
}

}  // namespace
}  // namespace pelvarn::splice_tension::laminados
