// Anchor bolts and concrete of the column bases: anchorage lengths by NBR 6118 and AISC-LRFD,
// the pull-out cones, one bolt in tension and shear, concrete bearing. kgf, cm, kgf/cm².

#include "app/checks/Ancoragem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/checks/Concreto.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks {
namespace {

using teste::ExpectQuatroDigitos;

// fck = 250, fy = 2500, fu = 4000 (25, 250, 400 MPa); lb = φ·fyd / (4·fbd) with fyd = 0.33·fu
// = 1320, fctm = 0.3·25^(2/3)·10 = 25.65, fctd = 0.7·25.65 / 1.4 = 12.82.
TEST(AncoragemNbr, BasicLengthByBondAndDiameter) {
  struct Caso {
    float phi, phiMm;
    bool boa;
    float eta3, fbd, lb;
  };
  const Caso casos[] = {
      {2.5f, 25.0f, true, 1.0f, 12.82f, 64.33f},
      {2.5f, 25.0f, false, 1.0f, 8.977f, 91.90f},   // η2 = 0.7
      {3.2f, 32.0f, true, 1.0f, 12.82f, 82.34f},    // 32 mm still η3 = 1
      {4.0f, 40.0f, true, 0.92f, 11.80f, 111.9f},   // η3 = (132 − 40) / 100
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.phiMm);
    const AncoragemNbr a = CalcularAncoragemNbr(c.phi, c.phiMm, 250.0f, 2500.0f, 4000.0f, c.boa);
    ExpectQuatroDigitos(a.fyd, 1320, "fyd");
    EXPECT_TRUE(a.fydPelaTracao);
    ExpectQuatroDigitos(a.fctm, 25.65, "fctm");
    ExpectQuatroDigitos(a.fctd, 12.82, "fctd");
    ExpectQuatroDigitos(a.eta3, c.eta3, "eta3");
    ExpectQuatroDigitos(a.fbd, c.fbd, "fbd");
    ExpectQuatroDigitos(a.lb, c.lb, "lb");
  }
}

TEST(AncoragemNbr, FydTakesTheLargerAndTensionOnATie) {
  EXPECT_TRUE(FydPelaTracao(3300.0f, 4000.0f));  // 0.4·3300 = 0.33·4000 = 1320
  EXPECT_FLOAT_EQ(Fyd(3300.0f, 4000.0f), 1320.0f);
  EXPECT_FALSE(FydPelaTracao(3500.0f, 4000.0f));
  EXPECT_FLOAT_EQ(Fyd(3500.0f, 4000.0f), 1400.0f);
}

TEST(AncoragemNbr, NoBondStrengthAt132mmGivesNoLengthInsteadOfADivision) {
  const AncoragemNbr a = CalcularAncoragemNbr(13.2f, 132.0f, 250.0f, 2500.0f, 4000.0f, true);
  EXPECT_EQ(a.fbd, 0.0f);
  EXPECT_EQ(a.lb, 0.0f);
}

// Pinned base in tension, Nsd = 10000: T = 5000, Acone = 5000 / (0.055·250) = 363.6,
// lc = √(363.6 / π) = 10.76; φ = 2.5 gives lmin = 30.
TEST(AncoragemAisc, IsolatedConeAndAdoptedLength) {
  struct Caso {
    float digitadoMm;
    float L;
  };
  const Caso casos[] = {
      {300.0f, 30.0f},     // at lmin: the governing minimum
      {250.0f, 25.0f},     // any other length stands as typed, even below lmin
      {400.0f, 40.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitadoMm);
    const float cm = c.digitadoMm / 10.0f;
    const AncoragemAisc a = CalcularAncoragemAisc(5000.0f, 2.5f, 250.0f, 10.0f, cm, cm);
    ExpectQuatroDigitos(a.lmin, 30, "lmin");
    ExpectQuatroDigitos(a.isolado.Acone, 363.6, "Acone");
    ExpectQuatroDigitos(a.isolado.lc, 10.76, "lc");
    ExpectQuatroDigitos(a.L, c.L, "L");
  }
  // A length typed at lc (within 0.001 cm) follows the governing minimum as well.
  const float lc = ComprimentoConeIsolado(363.63636f);
  EXPECT_FLOAT_EQ(ComprimentoAdotado(lc + 0.0005f, lc + 0.0005f, 30.0f, lc), 30.0f);
  EXPECT_FLOAT_EQ(ComprimentoAdotado(lc + 0.01f, lc + 0.01f, 30.0f, lc), lc + 0.01f);
}

// Aov = L²·(π − arccos k + k·√(1 − k²)), k = X / (2·L) limited to [−1, 1].
TEST(AncoragemAisc, OverlappingConesLoseHalfTheirLens) {
  const float L = 30.0f;
  const double circulo = kPi * L * L;
  EXPECT_NEAR(AreaConesSobrepostos(60.0f, L), circulo, 0.05);       // touching: no overlap
  EXPECT_NEAR(AreaConesSobrepostos(200.0f, L), circulo, 0.05);      // k limited to 1
  EXPECT_NEAR(AreaConesSobrepostos(0.0f, L), circulo / 2.0, 0.05);  // the same cone: half each
  EXPECT_NEAR(AreaConesSobrepostos(-200.0f, L), 0.0, 0.05);         // k limited to −1
  // X = 10.864 (2·5 + 0.864), L = 30: k = 0.18107, Aov = 900·1.93094 = 1737.8.
  ExpectQuatroDigitos(AreaConesSobrepostos(10.864f, L), 1737.8, "Aov");
  ExpectQuatroDigitos(ResistenciaCone(1737.8f, 250.0f), 23895, "Rcone");
}

TEST(AncoragemAisc, ConeResistanceEqualToTheForcePasses) {
  const float Aov = AreaConesSobrepostos(10.0f, 30.0f);
  const float T = ResistenciaCone(Aov, 250.0f);
  EXPECT_TRUE(CalcularAncoragemAisc(T, 2.5f, 250.0f, 10.0f, 30.0f, 30.0f).sobreposto.passa);
  EXPECT_FALSE(CalcularAncoragemAisc(std::nextafter(T, 1e9f), 2.5f, 250.0f, 10.0f, 30.0f, 30.0f).sobreposto.passa);
}

// One bolt of φ 2 cm (Ach = 3.1416), fy = 2500, fu = 4000: FRdt = 0.75·3.1416·4000 / 1.35 = 6981;
// Rtlim = min(3.1416·2500 / 1.10 = 7140, 0.65·3.1416·4000 / 1.35 = 6050) = 6050;
// Rti = 3.1416·4000 / 1.35 − 1.9·Vo = 9308 − 1.9·Vo.
TEST(Chumbador, TensionResistanceAndLimit) {
  const float Ach = AreaChumbador(2.0f);
  ExpectQuatroDigitos(Ach, 3.142, "Ach");
  ExpectQuatroDigitos(ResistenciaTracaoChumbador(Ach, 4000.0f), 6981, "FRdt");
  ExpectQuatroDigitos(LimiteTracaoChumbador(Ach, 2500.0f, 4000.0f), 6050, "Rtlim");
  ExpectQuatroDigitos(ResistenciaCorteChumbador(Ach, 4000.0f), 3723, "Rv");
  ExpectQuatroDigitos(ResistenciaCorteChumbadorComprimido(Ach, 4000.0f), 3167, "Rv compressed");
  const TracaoChumbador igual = VerificarTracaoChumbador(Ach, 4000.0f, ResistenciaTracaoChumbador(Ach, 4000.0f));
  EXPECT_TRUE(igual.passa);
  EXPECT_FLOAT_EQ(igual.razao, 1.0f);
}

// The interaction keeps To within both Rti and Rtlim. Comparing Rti with Rtlim alone would pass
// the first case (any To under a small shear) and fail the third (To = 3000 under Vo = 2000).
TEST(Chumbador, InteractionKeepsTheTensileForceWithinBothResistances) {
  const float Ach = AreaChumbador(2.0f);
  struct Caso {
    float Vo, To;
    bool passa;
  };
  const Caso casos[] = {
      {0.0f, 9000.0f, false},   // Rti = 9308 > Rtlim = 6050 < To
      {0.0f, 6000.0f, true},
      {2000.0f, 3000.0f, true}, // Rti = 5508 < Rtlim, To below both
      {2000.0f, 5600.0f, false},
      {6000.0f, 10.0f, false},  // Rti negative
      // A large shear: the linear rule holds To = 2600 (Rti = 9308 − 1.9·3500 = 2658), NBR 8800:2008,
      // 6.3.3.4 does not: (2600 / 6981)² + (3500 / 3723)² = 0.1387 + 0.8836 = 1.022.
      {3500.0f, 2600.0f, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Vo);
    SCOPED_TRACE(c.To);
    const InteracaoChumbador i = VerificarInteracaoChumbador(Ach, 2500.0f, 4000.0f, c.Vo, c.To);
    EXPECT_EQ(i.passa, c.passa);
  }
  const InteracaoChumbador limite = VerificarInteracaoChumbador(Ach, 2500.0f, 4000.0f, 0.0f, 0.0f);
  EXPECT_TRUE(VerificarInteracaoChumbador(Ach, 2500.0f, 4000.0f, 0.0f, limite.Rtlim).passa);
  ExpectQuatroDigitos(VerificarInteracaoChumbador(Ach, 2500.0f, 4000.0f, 2000.0f, 0.0f).Rti, 5508, "Rti");
  ExpectQuatroDigitos(VerificarInteracaoChumbador(Ach, 2500.0f, 4000.0f, 3500.0f, 2600.0f).soma, 1.022, "soma");
}

// fc = √(A2 / A1)·0.7·fck / 1.4 of the program, bounded by NBR 8800:2008, 6.6.5:
// σc,Rd = fck / (1.4·1.4)·√(A2 / A1) ≤ fck (kgf/cm²), with A2 the largest area of the concrete face
// geometrically similar to and concentric with the plate: k·H × k·B with k = min(Hc / H, Bc / B),
// A2 = k²·H·B, not the whole face Hc·Bc.
TEST(Concreto, BearingStrengthBoundedByTheClause) {
  struct C {
    float H, B, Hc, Bc, fck, A2, fc, contato;
    const char* caso;
  };
  const C casos[] = {
      // A2 = A1: the program's 0.5·fck = 125 is below the clause's 250 / 1.96 = 127.55: kept.
      {20.0f, 20.0f, 20.0f, 20.0f, 250.0f, 400.0f, 125.0f, 127.55f, "A2 = A1"},
      // A2 = 4·A1: 2·0.5·250 = 250; the clause gives min(2·127.55, 250) = 250.
      {20.0f, 20.0f, 40.0f, 40.0f, 250.0f, 1600.0f, 250.0f, 250.0f, "A2 = 4·A1"},
      // A2 = 9·A1: the program's 375 was bounded at 1.4·fck = 350; the clause bounds at fck = 250.
      {20.0f, 20.0f, 60.0f, 60.0f, 250.0f, 3600.0f, 250.0f, 250.0f, "A2 = 9·A1"},
      // A plate 35 x 35 on a footing 200 x 200, fck 20.7 MPa: √(40000 / 1225) = 5.714; the
      // program's 0.5·207·5.714 = 591 was bounded at 1.4·207 = 289.8 (28.98 MPa); the clause
      // gives min(207 / 1.96·5.714, 207) = 207 (20.7 MPa).
      {35.0f, 35.0f, 200.0f, 200.0f, 207.0f, 40000.0f, 207.0f, 207.0f, "large footing"},
      // 50 x 40 on 70 x 60: k = min(1.4, 1.5) = 1.4, A2 = 1.96·2000 = 3920 (the face 4200);
      // fc = min(1.4·125, 1.4·127.55) = 175 (the face gave √2.1·125 = 181.1).
      {50.0f, 40.0f, 70.0f, 60.0f, 250.0f, 3920.0f, 175.0f, 178.57f, "margins of 10 cm"},
      // A long pedestal as wide as the plate, 40 x 30 on 120 x 30: k = min(3, 1) = 1, A2 = A1 = 1200
      // (the face 3600); fc = 125 (the face gave √3·125 = 216.5).
      {40.0f, 30.0f, 120.0f, 30.0f, 250.0f, 1200.0f, 125.0f, 127.55f, "long pedestal"},
      // A face narrower than the plate, 40 x 30 on 50 x 24: k = min(1.25, 0.8) = 0.8, A2 = 0.64·1200
      // = 768 (the face 1200); fc = 0.8·125 = 100 (the face gave 125).
      {40.0f, 30.0f, 50.0f, 24.0f, 250.0f, 768.0f, 100.0f, 102.04f, "face narrower than the plate"},
  };
  for (const C& c : casos) {
    SCOPED_TRACE(c.caso);
    const ConcretoSobPlaca concreto = ConcretoSobPlacaDeBase(c.H, c.B, c.Hc, c.Bc, c.fck);
    EXPECT_FLOAT_EQ(concreto.A1, c.H * c.B);
    EXPECT_NEAR(concreto.A2, c.A2, 0.01f);
    EXPECT_NEAR(AreaSemelhanteConcentrica(c.H, c.B, c.Hc, c.Bc), c.A2, 0.01f);
    EXPECT_NEAR(concreto.fc, c.fc, 0.01f);
    EXPECT_NEAR(ResistenciaContatoConcreto(concreto.A1, concreto.A2, c.fck), c.contato, 0.01f);
  }
  // The shear bar's own value has no bound of the program: 375 for A2 = 9·A1.
  EXPECT_FLOAT_EQ(ResistenciaConcreto(400.0f, 3600.0f, 250.0f), 375.0f);

  // Plates the old values passed and the clause fails (σ = Nsd / A1 against fc):
  // - the large footing under Nsd = 250·35·35 = 306 250 kgf: σ = 250 passed against 289.8 and fails
  //   against 207 (ratio 250 / 207 = 1.208);
  // - the long pedestal under Nsd = 200·1200 = 240 000 kgf: σ = 200 passed against the face's 216.5
  //   (ratio 0.924) and fails against 125 (ratio 1.6).
  struct Falha {
    float H, B, Hc, Bc, fck, Nsd, razao;
    const char* caso;
  };
  const Falha falhas[] = {
      {35.0f, 35.0f, 200.0f, 200.0f, 207.0f, 306250.0f, 1.208f, "large footing"},
      {40.0f, 30.0f, 120.0f, 30.0f, 250.0f, 240000.0f, 1.6f, "long pedestal"},
  };
  for (const Falha& f : falhas) {
    SCOPED_TRACE(f.caso);
    const float fc = ConcretoSobPlacaDeBase(f.H, f.B, f.Hc, f.Bc, f.fck).fc;
    const DimensoesPlaca d = VerificarDimensoesPlaca(f.Nsd, f.H, f.B, fc);
    EXPECT_FALSE(d.passa);
    EXPECT_NEAR(d.razao, f.razao, 0.001f);
  }
  const DimensoesPlaca igual = VerificarDimensoesPlaca(250.0f * 400.0f, 20.0f, 20.0f, 250.0f);
  EXPECT_TRUE(igual.passa);
  EXPECT_FLOAT_EQ(igual.razao, 1.0f);
}

}  // namespace
}  // namespace pelvarn::checks
