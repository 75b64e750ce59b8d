// Bearing and tear-out at the holes, block shear and the gross and net sections of the cleat and
// of one angle. kgf, cm, kgf/cm².

#include <gtest/gtest.h>

#include <cmath>

#include "connections/web_cleat/Parafusos.h"
#include "connections/web_cleat/PressaoContato.h"
#include "connections/web_cleat/Rasgamento.h"
#include "connections/web_cleat/Secoes.h"
#include "platform/sys/CalcFault.h"
#include "tests/connections/web_cleat/TestesComuns.h"

namespace pelvarn::web_cleat {
namespace {

using teste::ExpectQuatroDigitos;

struct CasoFcRd {
  const char* nome;
  float lf;
  float FcRd;  // 1.5·lf·t·fu/1.35 or 3.0·db·t·fu/1.35, db 2.0, t 0.584, fu 4500
};

TEST(WebCleatContato, ClearDistanceGovernsBelowTwoDiameters) {
  const CasoFcRd casos[] = {
      {"lf < 2·db: tear-out", 3.0f, 8760.0f},
      {"lf = 2·db: equal terms", 4.0f, 11680.0f},
      {"lf > 2·db: bearing", 5.0f, 11680.0f},
  };
  for (const auto& c : casos) {
    ExpectQuatroDigitos(contato::FcRd(c.lf, 2.0f, 0.584f, 4500.0f), c.FcRd, c.nome);
  }
}

TEST(WebCleatContato, ResistanceEqualToTheForcePasses) {
  const float R = contato::FcRd(3.85f, 2.0f, 0.584f, 4500.0f);
  EXPECT_TRUE(contato::Verificar(R, 3.85f, 2.0f, 0.584f, 4500.0f).veredito.passa);
  EXPECT_FALSE(
      contato::Verificar(std::nextafter(R, 1e9f), 3.85f, 2.0f, 0.584f, 4500.0f).veredito.passa);
}

// A hole that reaches the edge or the next hole leaves no bearing resistance: the check fails and
// asks to review the holes; a clear distance of exactly zero is no division by zero.
TEST(WebCleatContato, NoClearDistanceIsAFailedCheck) {
  const float lfs[] = {0.0f, -0.2f};
  for (const float lf : lfs) {
    sys::calc::Scope scope;
    const contato::Contato c = contato::Verificar(4611.0f, lf, 2.0f, 0.584f, 4500.0f);
    EXPECT_LE(c.FcRd, 0.0f) << lf;
    EXPECT_FALSE(c.veredito.passa) << lf;
    EXPECT_FALSE(c.veredito.razao) << lf;
    EXPECT_TRUE(c.veredito.reverFuracao) << lf;
  }
}

TEST(WebCleatContato, ClearDistances) {
  const float dh = parafusos::dh(2.0f);  // 2.15
  EXPECT_FLOAT_EQ(contato::lfFuros(6.0f, dh), 3.85f);
  EXPECT_FLOAT_EQ(contato::lfBorda(3.0f, dh), 1.925f);
  // Across the line: from e1 alone, the distance between two lines does not enter.
  EXPECT_FLOAT_EQ(contato::lfBordaHorizontal(8.5f, 3.0f, dh), 4.425f);
}

// The plate's block, n bolts at pitch s from e2, net shear area with n − 0.5 holes: the n − 1 holes
// between the first and the last bolt and the half hole at the end of the shear line.
// Two bolts, s 6, e2 3, t 0.8, dh 2.15: Agv = 9·0.8 = 7.2, Anv = 7.2 − 1.5·2.15·0.8 = 4.62
// (with n − 1.5 holes it would deduct half a hole only: 6.34).
TEST(WebCleatRasgamento, NetShearAreaDeductsNMinusHalfAHole) {
  const float Agv = rasgamento::Agv(2.0f, 6.0f, 3.0f, 0.8f);
  EXPECT_FLOAT_EQ(Agv, 7.2f);
  EXPECT_FLOAT_EQ(rasgamento::Anv(Agv, 2.0f, 2.15f, 0.8f), 4.62f);
  EXPECT_FLOAT_EQ(rasgamento::Anv(rasgamento::Agv(4.0f, 6.0f, 3.0f, 0.8f), 4.0f, 2.15f, 0.8f),
                  10.78f);
  EXPECT_FLOAT_EQ(rasgamento::Ant(rasgamento::Agt(3.0f, 0.8f), 2.15f, 0.8f), 1.54f);
}

TEST(WebCleatRasgamento, EqualTensionAndShearRuptureTakeTheFirstCase) {
  // t = 1, dh = 1, fu 1000: Ant = 3.5 − 0.5 = 3, Anv = (3 + 3.5) − 1.5 = 5; fu·Ant = 0.6·fu·Anv.
  const rasgamento::Bloco b =
      rasgamento::VerificarPlaca(1000.0f, 2.0f, 3.0f, 3.5f, 3.5f, 1.0f, 1.0f, 800.0f, 1000.0f);
  EXPECT_EQ(b.Ant, 3.0f);
  EXPECT_EQ(b.Anv, 5.0f);
  EXPECT_TRUE(b.primeiroCaso);
  const rasgamento::Bloco segundo =
      rasgamento::VerificarPlaca(1000.0f, 2.0f, 3.0f, 3.4f, 3.5f, 1.0f, 1.0f, 800.0f, 1000.0f);
  EXPECT_FALSE(segundo.primeiroCaso);
}

// The single cleat of the realistic case: n 4, s 6, e1 3, e2 3, tt 0.8, dh 2.15, ASTM A36:
//   Agv = 21·0.8 = 16.8;  Agt = 2.4;  Anv = 16.8 − 3.5·2.15·0.8 = 10.78;  Ant = 2.4 − 0.86 = 1.54
//   4000·1.54 = 6160 < 0.6·4000·10.78 = 25872: second case
//   (0.6·4000·10.78 + 2500·2.4)/1.35 = 23608.9;  (25872 + 6160)/1.35 = 23727.4;  FrRd = 23608.9
//   Vc/FrRd = 10000/23608.9 = 0.4236
TEST(WebCleatRasgamento, BlockOfTheCleatByHand) {
  const rasgamento::Bloco b =
      rasgamento::VerificarPlaca(10000.0f, 4.0f, 6.0f, 3.0f, 3.0f, 0.8f, 2.15f, 2500.0f, 4000.0f);
  EXPECT_FALSE(b.primeiroCaso);
  ExpectQuatroDigitos(b.FrRd, 23610, "FrRd");
  ExpectQuatroDigitos(*b.veredito.razao, 0.4236, "Vc/FrRd");
}

TEST(WebCleatRasgamento, NoNetAreaIsAFailedCheckAskingToReviewTheHoles) {
  // e1 = 1 cm with a hole of 2.15 cm: the hole breaks through the edge (Ant < 0).
  sys::calc::Scope scope;
  const rasgamento::Bloco b =
      rasgamento::VerificarPlaca(10000.0f, 4.0f, 6.0f, 1.0f, 3.0f, 0.8f, 2.15f, 2500.0f, 4000.0f);
  EXPECT_LT(b.Ant, 0.0f);
  EXPECT_FALSE(b.veredito.passa);
  EXPECT_FALSE(b.veredito.razao);
  EXPECT_TRUE(b.veredito.reverFuracao);
  // A resistance of exactly zero is a failed check too, not a division by zero.
  const rasgamento::BlocoAlma zero =
      rasgamento::VerificarAlma(10000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.584f,
                                3450.0f, 4500.0f);
  EXPECT_EQ(zero.FRdr, 0.0f);
  EXPECT_FALSE(zero.veredito.passa);
  EXPECT_TRUE(zero.veredito.reverFuracao);
}

// The web of the W310X38.7 at its end (Lt 8.5, e1 3, e 1.5, L1 5, rv 2, n 4, s 6, dh 2.15,
// tw 0.584, ASTM A572 GR 50):
//   Agt = (8.5 − 3 − 1.5)·0.584 = 2.336;  Ant = 2.336 − 1.075·0.584 = 1.7082
//   Agv = (5 − 2 + 18)·0.584 = 12.264;   Anv = 12.264 − 3.5·2.15·0.584 = 7.8694
//   FRdr1 = (0.6·4500·7.8694 + 4500·1.7082)/1.35 = 21432.8
//   FRdr2 = (0.6·3450·12.264 + 4500·1.7082)/1.35 = 24498.8;  FRdr = 21432.8;  ratio 0.4666
TEST(WebCleatRasgamento, BlockOfTheBeamWebByHand) {
  const rasgamento::BlocoAlma b = rasgamento::VerificarAlma(
      10000.0f, 8.5f, 3.0f, 1.5f, 5.0f, 2.0f, 4.0f, 6.0f, 2.15f, 0.584f, 3450.0f, 4500.0f);
  ExpectQuatroDigitos(b.Anv, 7.869, "Anv");
  ExpectQuatroDigitos(b.FRdr1, 21430, "FRdr1");
  ExpectQuatroDigitos(b.FRdr2, 24500, "FRdr2");
  EXPECT_EQ(b.FRdr, b.FRdr1);
  ExpectQuatroDigitos(*b.veredito.razao, 0.4666, "Vsd/FRdr");
  EXPECT_EQ(b.Cts, 1.0f);
}

TEST(WebCleatRasgamento, WebStressOfTheAngleWelds) {
  // Fmb = 2·(0.635/√2)/0.584·741.903 = 1140.84 against 0.54·3450 = 1863
  const Tensao t = rasgamento::VerificarTensaoAlma(741.903f, 0.635f, 0.584f, 3450.0f);
  ExpectQuatroDigitos(*t.S, 1141, "Fmb");
  ExpectQuatroDigitos(t.R, 1863, "0.54 fy");
  EXPECT_TRUE(t.veredito.passa);
}

struct CasoSomaY2 {
  float n, Sy2;
};

TEST(WebCleatSecao, SumOfSquaresOfTheHoles) {
  const float s = 6.0f;
  const CasoSomaY2 casos[] = {{1, 0.0f}, {2, s * s / 2}, {3, 2 * s * s}, {4, 180.0f}};
  for (const auto& c : casos) EXPECT_FLOAT_EQ(secao::SomaY2(c.n, s), c.Sy2) << c.n;
}

// The cleat 8 × 240 mm with 4 holes of 21.5 mm at 60 mm:
//   Ag = 19.2;  Wg = 24²·0.8/6 = 76.8;  An = (24 − 8.6)·0.8 = 12.32;  Ig = 24³·0.8/12 = 921.6
//   In = 921.6 − 4·0.8·2.15³/12 − 0.8·2.15·180 = 921.6 − 2.65017 − 309.6 = 609.350;  Wn = 50.7791
TEST(WebCleatSecao, SectionOfThePlateByHand) {
  const secao::Propriedades p = secao::PropriedadesPlaca(0.8f, 24.0f, 4.0f, 2.0f, 6.0f);
  EXPECT_FLOAT_EQ(p.Ag, 19.2f);
  EXPECT_FLOAT_EQ(p.Wg, 76.8f);
  EXPECT_FLOAT_EQ(p.An, 12.32f);
  EXPECT_FLOAT_EQ(p.Ig, 921.6f);
  ExpectQuatroDigitos(p.In, 609.3, "In");
  ExpectQuatroDigitos(p.Wn, 50.78, "Wn");
  // One hole: In = Ig − t·dh³/12 = 920.937
  ExpectQuatroDigitos(secao::PropriedadesPlaca(0.8f, 24.0f, 1.0f, 2.0f, 6.0f).In, 920.9, "In n=1");
}

TEST(WebCleatSecao, ForcesOnTheCleatAndOnOneAngle) {
  // The single cleat: the moment changes with two lines only on a column flange.
  EXPECT_FLOAT_EQ(secao::EsforcosTala(10000.0f, 4500.0f, 14.5f, 3.0f, 6.0f, true).Mt, 85000.0f);
  EXPECT_FLOAT_EQ(secao::EsforcosTala(10000.0f, 4500.0f, 14.5f, 3.0f, 6.0f, false).Mt, 115000.0f);
  EXPECT_FLOAT_EQ(secao::EsforcosTala(10000.0f, 4500.0f, 14.5f, 3.0f, 0.0f, false).Mt, 115000.0f);
  // One angle takes half of Vsd and Nsd and its own eccentric moment Vsd·(2·m + tw − 2·e1)/4.
  const secao::Esforcos a = secao::EsforcosCantoneira(10000.0f, 4500.0f, 7.62f, 0.584f, 3.22f);
  EXPECT_EQ(a.Vt, 5000.0f);
  EXPECT_EQ(a.N, 2250.0f);
  ExpectQuatroDigitos(a.Mt, 23460, "Mt");
}

TEST(WebCleatSecao, GrossSectionWithFyAndNetSectionWithFu) {
  const secao::Propriedades p = secao::PropriedadesPlaca(0.8f, 24.0f, 4.0f, 2.0f, 6.0f);
  const secao::Esforcos f{10000.0f, 4500.0f, 55000.0f};
  ExpectQuatroDigitos(secao::BrutaCortante(f, p, 2500.0f).R, 1364, "0.6 fy/1.10");
  ExpectQuatroDigitos(secao::BrutaMomento(f, p, 2500.0f).R, 2273, "fy/1.10");
  ExpectQuatroDigitos(secao::LiquidaCortante(f, p, 4000.0f).R, 1778, "0.6 fu/1.35");
  ExpectQuatroDigitos(secao::LiquidaMomento(f, p, 4000.0f).R, 2963, "fu/1.35");
  // fbd net = 4500/12.32 + 55000/50.7791 = 365.260 + 1083.12 = 1448.38
  ExpectQuatroDigitos(*secao::LiquidaMomento(f, p, 4000.0f).S, 1448, "fbd net");
}

// Holes that take the whole height leave no net section: the net checks fail and ask to review
// the holes, with no stress (no division by a zero net area, no negative ratio that passes).
TEST(WebCleatSecao, NoNetSectionIsAFailedCheck) {
  struct Caso {
    const char* nome;
    float h, n, db;
  };
  const Caso casos[] = {
      {"net area exactly zero", 4.0f, 2.0f, 1.85f},  // dh = 2.0, h = 2·dh
      {"net area negative", 4.0f, 2.0f, 2.0f},       // dh = 2.15
  };
  for (const auto& c : casos) {
    sys::calc::Scope scope;
    const secao::Propriedades p = secao::PropriedadesPlaca(0.8f, c.h, c.n, c.db, 2.0f);
    EXPECT_LE(p.An, 0.0f) << c.nome;
    const secao::Esforcos f{10000.0f, 4500.0f, 55000.0f};
    for (const Tensao& t : {secao::LiquidaCortante(f, p, 4000.0f), secao::LiquidaMomento(f, p, 4000.0f)}) {
      EXPECT_FALSE(t.S) << c.nome;
      EXPECT_FALSE(t.veredito.passa) << c.nome;
      EXPECT_FALSE(t.veredito.razao) << c.nome;
      EXPECT_TRUE(t.veredito.reverFuracao) << c.nome;
    }
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
