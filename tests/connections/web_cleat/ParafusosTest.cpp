// Bolt forces of the single cleat and of the double cleats at the support, and the bearing-type
// bolt checks. kgf, cm, kgf/cm².

#include "connections/web_cleat/Parafusos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/connections/web_cleat/TestesComuns.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::web_cleat {
namespace {

using teste::ExpectQuatroDigitos;

struct CasoS1 {
  float n, s, S1;
};

TEST(WebCleatParafusos, SumOfSquaresOfOneLine) {
  const CasoS1 casos[] = {
      {4, 7.5f, 281.25f},  // 2·(3.75² + 11.25²)
      {3, 7.5f, 112.5f},   // 2·7.5²
      {2, 6.0f, 18.0f},    // s²/2
      {1, 6.0f, 0.0f},     // one bolt: no lever
      {5, 6.0f, 360.0f},   // 2·(6² + 12²)
      {6, 6.0f, 630.0f},   // 2·(3² + 9² + 15²)
  };
  for (const auto& c : casos) EXPECT_FLOAT_EQ(parafusos::S1(c.n, c.s), c.S1) << c.n;
}

TEST(WebCleatParafusos, PolarMomentOfTwoLines) {
  // Two lines of three bolts: J = 6·(g/2)² + 2·(2·s²) = 1.5·g² + 4·s².
  const float g = 6.0f, s = 7.0f;
  EXPECT_FLOAT_EQ(parafusos::J(3, parafusos::S1(3, s), true, g), 1.5f * g * g + 4.0f * s * s);
  EXPECT_FLOAT_EQ(parafusos::J(3, parafusos::S1(3, s), false, g), 2.0f * s * s);
}

struct CasoExcentricidade {
  const char* nome;
  bool naMesaDoPilar;
  float e;
};

TEST(WebCleatParafusos, EccentricityOfTheSingleCleatBolts) {
  // Lt = 14.5, e1 = 3, g = 6: on a column flange the lever ends between the lines.
  const CasoExcentricidade casos[] = {{"column flange", true, 8.5f}, {"column web or beam", false, 11.5f}};
  for (const auto& c : casos) {
    EXPECT_FLOAT_EQ(parafusos::e(14.5f, 3.0f, 6.0f, c.naMesaDoPilar), c.e) << c.nome;
  }
}

// One line beam on a beam: the horizontal lever is 0, so the moment adds only to the horizontal
// component. Vsd 10000, Nsd 4500, n 4, s 6, Lt 8.5, e1 3, e2 3, ht 24:
//   M = 10000·5.5 = 55000;  y = 12 − 3 = 9;  J = S1 = 2·(3² + 9²) = 180
//   Fd = √((4500/4 + 55000·9/180)² + (10000/4)²) = √(3875² + 2500²) = 4611.47
// Two lines of three (g 6, Lt 14.5, ht 18): y = 6, x = 3, J = 6·9 + 2·72 = 198
//   column flange: e = 8.5,  M = 85000;  Fd = √((750 + 2575.76)² + (1666.67 + 1287.88)²) = 4448.60
//   column web:    e = 11.5, M = 115000; Fd = √((750 + 3484.85)² + (1666.67 + 1742.42)²) = 5436.53
TEST(WebCleatParafusos, MostStressedBoltOfTheSingleCleat) {
  parafusos::EntradaTala t;
  t.Vsd = 10000.0f;
  t.Nsd = 4500.0f;
  t.n = 4;
  t.s = 6.0f;
  t.Lt = 8.5f;
  t.e1 = 3.0f;
  t.e2 = 3.0f;
  t.ht = 24.0f;
  t.db = 2.0f;
  const parafusos::ForcaTala umaLinha = parafusos::ForcaNaTala(t);
  EXPECT_EQ(umaLinha.x, 0.0f);
  EXPECT_FLOAT_EQ(umaLinha.J, 180.0f);
  EXPECT_FLOAT_EQ(umaLinha.Fd, std::sqrt(3875.0f * 3875.0f + 2500.0f * 2500.0f));
  EXPECT_FLOAT_EQ(umaLinha.dh, 2.15f);

  t.n = 3;
  t.g = 6.0f;
  t.Lt = 14.5f;
  t.ht = 18.0f;
  t.duasLinhas = true;
  t.naMesaDoPilar = true;
  ExpectQuatroDigitos(parafusos::ForcaNaTala(t).Fd, 4449, "column flange");
  t.naMesaDoPilar = false;
  ExpectQuatroDigitos(parafusos::ForcaNaTala(t).Fd, 5437, "column web");
}

parafusos::EntradaApoio AnguloL76(float Vsd, float Nsd) {
  // Two L76X76X6.4 on a W310X38.7 web (tw 5.84 mm), 3 bolts of 19.05 mm, e1 = 32.2 mm
  // (drilling gauge of a 76.2 mm leg), e2 = 1.5·db, s = 3·db, gap 15 mm.
  parafusos::EntradaApoio a;
  a.Vsd = Vsd;
  a.Nsd = Nsd;
  a.n = 3;
  a.s = 5.715f;
  a.e1 = 3.22f;
  a.e2 = 2.8575f;
  a.m = 7.62f;
  a.t = 0.635f;
  a.tw = 0.584f;
  a.e = 1.5f;
  a.db = 1.905f;
  return a;
}

TEST(WebCleatParafusos, WithoutEccentricityTheSupportBoltsTakeTheDirectForces) {
  const auto f =
      parafusos::ForcasNoApoio(AnguloL76(10000.0f, 4500.0f), parafusos::BracoCantoneira::Pilar, false);
  EXPECT_FLOAT_EQ(f.Fdc, 10000.0f / 6.0f);
  EXPECT_FLOAT_EQ(f.Fdn, 750.0f);

  const auto semNormal =
      parafusos::ForcasNoApoio(AnguloL76(10000.0f, 0.0f), parafusos::BracoCantoneira::Pilar, false);
  EXPECT_EQ(semNormal.Fdn, 0.0f);
  const parafusos::Tracao t =
      parafusos::VerificarTracao(semNormal.Fdn, parafusos::AbeTresQuartosPi(1.905f), 8250.0f);
  EXPECT_TRUE(t.veredito.passa);
  EXPECT_EQ(*t.veredito.razao, 0.0f);
}

TEST(WebCleatParafusos, StagesOfTheSupportForces) {
  std::vector<parafusos::EstagioApoio> estagios;
  parafusos::ForcasNoApoio(AnguloL76(10000.0f, 4500.0f), parafusos::BracoCantoneira::Cantoneira,
                           true, [&](parafusos::EstagioApoio e) { estagios.push_back(e); });
  EXPECT_EQ(estagios, (std::vector<parafusos::EstagioApoio>{parafusos::EstagioApoio::Cisalhamento,
                                                            parafusos::EstagioApoio::TracaoDireta,
                                                            parafusos::EstagioApoio::Momento}));
}

TEST(WebCleatParafusos, NeutralAxisLeavesTheLowestBoltInTension) {
  // x0 = (√((3·2.85023)² + 2·7.62·2.85023·25.7175) − 3·2.85023)/7.62 = 3.40536 ≥ e2, so k = 1;
  // again with two bolts: x = 2.27024, below the second bolt (8.5725).
  const auto f =
      parafusos::ForcasNoApoio(AnguloL76(10000.0f, 4500.0f), parafusos::BracoCantoneira::Pilar, true);
  ExpectQuatroDigitos(f.x0, 3.405, "x0");
  EXPECT_EQ(f.k, 1.0f);
  EXPECT_EQ(f.nt, 2.0f);
  ExpectQuatroDigitos(f.x, 2.270, "x");
  EXPECT_GT(f.I, 0.0f);
  EXPECT_EQ(parafusos::k(2.0f, 2.8575f, 5.715f), 0.0f);  // above the first bolt: none compressed
}

struct CasoRosca {
  bool rosca;
  float c;
};

TEST(WebCleatParafusos, ThreadInTheShearPlaneChangesTheCoefficient) {
  const CasoRosca casos[] = {{true, 0.4f}, {false, 0.5f}};
  for (const auto& c : casos) {
    const parafusos::Cisalhamento v = parafusos::VerificarCisalhamento(1000.0f, 1.905f, 8250.0f, c.rosca, false);
    EXPECT_EQ(v.c, c.c);
    // Rd = c·π·1.905²/4·8250/1.35
    ExpectQuatroDigitos(v.Rd, c.rosca ? 6967 : 8709, "Rd");
    // Two shear planes: twice.
    EXPECT_FLOAT_EQ(parafusos::VerificarCisalhamentoDoisPlanos(1000.0f, 1.905f, 8250.0f, c.rosca, false).Rd,
                    2.0f * v.Rd);
  }
}

TEST(WebCleatParafusos, ShearResistanceEqualToTheForcePasses) {
  const float Rd = parafusos::VerificarCisalhamento(0.0f, 1.905f, 8250.0f, true, false).Rd;
  const auto v = parafusos::VerificarCisalhamento(Rd, 1.905f, 8250.0f, true, false);
  EXPECT_TRUE(v.veredito.passa);
  EXPECT_EQ(*v.veredito.razao, 1.0f);
  EXPECT_FALSE(parafusos::VerificarCisalhamento(std::nextafter(Rd, 1e9f), 1.905f, 8250.0f, true, false)
                   .veredito.passa);
}

TEST(WebCleatParafusos, EffectiveAreaOfTheTwoForms) {
  // 0.75·π·1.905²/4 = 2.13767 (beam on a column); 2.355·1.905²/4 = 2.13659 (beam on a beam).
  ExpectQuatroDigitos(parafusos::AbeTresQuartosPi(1.905f), 2.138, "Abe 0.75π");
  ExpectQuatroDigitos(parafusos::Abe2355(1.905f), 2.137, "Abe 2.355");
}

// NBR 8800:2008, 6.3.3.4 is elliptical. ASTM A325 3/4" with the thread in the plane:
// Ft,Rd = 0.75·2.850·8250/1.35 = 13060, Fv,Rd = 0.4·2.850·8250/1.35 = 6967. A bolt at 0.97 of its
// tension and 0.35 of its shear resistance, Fdn = 12668, Fdc = 2438.5: 0.97² + 0.35² = 1.0634,
// fails. The former linear rule passed it: Flim = Ab·fub/1.35 − 1.9·Fdc = 17418 − 4633
// = 12785 ≥ 12668. 0.6² + 0.7² = 0.85 passes; no tension leaves the shear ratio squared.
TEST(WebCleatParafusos, InteractionIsElliptical) {
  struct Caso {
    float Fdn, Fdc, soma;
    bool passa;
  };
  const float FtRd = 13060.0f, FvRd = 6967.0f;
  for (const Caso& c : {Caso{0.97f * FtRd, 0.35f * FvRd, 1.063f, false}, Caso{0.6f * FtRd, 0.7f * FvRd, 0.85f, true},
                        Caso{0.0f, 0.5f * FvRd, 0.25f, true}}) {
    const parafusos::Interacao i = parafusos::VerificarInteracao(c.Fdn, FtRd, c.Fdc, FvRd);
    ExpectQuatroDigitos(i.soma, c.soma, "soma");
    EXPECT_EQ(i.veredito.passa, c.passa) << c.soma;
    ExpectQuatroDigitos(*i.veredito.razao, c.soma, "razão");
  }
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(WebCleatParafusos, CommonBoltShearsAtFourTenths) {
  using pelvarn::teste::kDbComum;
  using pelvarn::teste::kFubComum;
  for (const auto& c : pelvarn::teste::kCasosCisalhamentoComum) {
    EXPECT_NEAR(parafusos::VerificarCisalhamento(0.0f, kDbComum, kFubComum, c.rosca, c.comum).Rd, c.Rd, 0.1f)
        << c.rosca << c.comum;
    EXPECT_NEAR(parafusos::VerificarCisalhamentoDoisPlanos(0.0f, kDbComum, kFubComum, c.rosca, c.comum).Rd,
                2.0f * c.Rd, 0.2f)
        << "two planes " << c.rosca << c.comum;
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
