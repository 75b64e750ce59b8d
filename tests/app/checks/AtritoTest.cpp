// Slip-critical bolt checks. kgf, cm, kgf/cm².

#include "app/checks/Atrito.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/TabelasEngenharia.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks {
namespace {

using teste::ExpectQuatroDigitos;

// NBR 8800:2008, 6.3.4.3, by hand: Ff,Rd = 1.13·μ·Ch·FTb·ns·(1 − Ft,Sd/(1.13·FTb))/1.20.
// The program checks slip with the design forces, so γe = 1.20 applies in every family (the
// families other than type 41 compared the design force with 1.13·μ·FTb·ns, 20 % above it).
struct CasoFfRd {
  float mu, Ch, FTb, ns, FtSd, FfRd;
  const char* caso;
};

TEST(Atrito, SlipResistanceByHand) {
  const CasoFfRd casos[] = {
      // 1.13·0.33·14200·1/1.2 = 5295.18/1.2 = 4412.65 (5295.18 without γe)
      {0.33f, 1.0f, 14200.0f, 1.0f, 0.0f, 4412.65f, "20 mm A325M, one plane"},
      // 1.13·0.35·12500·2/1.2 = 8239.58
      {0.35f, 1.0f, 12500.0f, 2.0f, 0.0f, 8239.58f, "3/4\" A325, two planes"},
      // 0.5·(1.13·12500 − 5000)/1.2 = 0.5·9125/1.2 = 3802.08
      {0.5f, 1.0f, 12500.0f, 1.0f, 5000.0f, 3802.08f, "with the tension term"},
      // 0.85·4412.65 = 3750.75: the hole factor as a family gives it
      {0.33f, 0.85f, 14200.0f, 1.0f, 0.0f, 3750.75f, "Ch below 1"},
  };
  for (const CasoFfRd& c : casos) {
    ExpectQuatroDigitos(atrito::FfRd(c.mu, c.Ch, c.FTb, c.ns, c.FtSd), c.FfRd, c.caso);
  }
  // A tension of 1.13·FTb leaves nothing to slip: the check fails without a ratio.
  EXPECT_NEAR(atrito::FfRd(0.33f, 1.0f, 12500.0f, 1.0f, 14125.0f), 0.0f, 1e-3f);
  const auto c = atrito::VerificarForcaCalculo(100.0f, 0.33f, 12500.0f, 1.0f, 20000.0f);
  EXPECT_LT(c.FfRd, 0.0f);
  EXPECT_FALSE(c.veredito.passa);
  EXPECT_FALSE(c.veredito.razao);
}

// NBR 8800:2008, 6.3.4.3 by hand, the type 3 bolt with Fd = 4611.47 (the most loaded bolt, the eccentric
// moment included): Ff,Rd = 1.13·0.33·1.00·14 200·1/1.20 = 4412.65, ratio 1.045: fails.
TEST(Atrito, DesignShearOfTheMostLoadedBoltAgainstTheUltimateForm) {
  const atrito::ForcaCalculo c =
      atrito::VerificarForcaCalculo(4611.47f, 0.33f, ProtensaoMinima(2.0f, "ASTM A325M"), 1.0f);
  EXPECT_EQ(c.Tb, 14200.0f);
  ExpectQuatroDigitos(c.FfRd, 4413, "FfRd");
  EXPECT_FALSE(c.veredito.passa);
  ExpectQuatroDigitos(*c.veredito.razao, 1.045, "F/FfRd");
}

TEST(Atrito, ZeroForceOnTheBeamWebBoltsPasses) {
  const auto c = atrito::VerificarForcaCalculo(0.0f, 0.33f, 12500.0f, 2.0f);
  EXPECT_EQ(c.F, 0.0f);
  EXPECT_TRUE(c.veredito.passa);
  EXPECT_EQ(*c.veredito.razao, 0.0f);
  const auto k = atrito::VerificarForcaCaracteristica(0.0f, 1.905f, 8250.0f, 2.0f);
  EXPECT_EQ(k.Vk, 0.0f);
  EXPECT_EQ(*k.veredito.razao, 0.0f);
}

struct CasoFv {
  float fub, Fv;
};

TEST(Atrito, CharacteristicShearStrengthByBoltStrength) {
  const CasoFv casos[] = {
      {4150.0f, 1450.0f},                              // ASTM A307: exactly 4150 takes 1450
      {std::nextafter(4150.0f, 5000.0f), 1170.0f},     // any higher fub takes 1170
      {8250.0f, 1170.0f},                              // ASTM A325
  };
  for (const auto& c : casos) EXPECT_EQ(atrito::Fv(c.fub), c.Fv) << c.fub;
  // Rkv = Ns·Ab·Fv = 1·π·1.905²/4·1170 = 3334.77;  the characteristic force F/1.4 = 3333.33/1.4
  const auto k = atrito::VerificarForcaCaracteristica(3333.33f, 1.905f, 8250.0f, 1.0f);
  ExpectQuatroDigitos(k.Rkv, 3335, "Rkv");
  ExpectQuatroDigitos(k.Vk, 2381, "Vk");
}

struct CasoClasse {
  float ca;
  bool classeA;
};

TEST(Atrito, ClassAWithinAThousandthOfPointThirtyThree) {
  const CasoClasse casos[] = {{0.33f, true}, {0.3305f, true}, {0.3295f, true}, {0.3315f, false},
                              {0.35f, false}, {0.5f, false}};
  for (const auto& c : casos) EXPECT_EQ(atrito::ClasseA(c.ca), c.classeA) << c.ca;
}

struct CasoPorta {
  float fub;
  bool atrito;
};

// The friction gate of the support bolts of the double cleats beam to column takes fub in
// kgf/cm²: 725 MPa is 7250 kgf/cm². (Read as 725 kgf/cm², every bolt, A307 included, passed.)
TEST(Atrito, FrictionGateByBoltStrengthInKgfPerSquareCentimetre) {
  const CasoPorta casos[] = {
      {4150.0f, false},                           // ASTM A307, 415 MPa
      {std::nextafter(7250.0f, 0.0f), false},
      {7250.0f, true},                            // ASTM A325 above 1", 725 MPa
      {8250.0f, true},                            // ASTM A325, 825 MPa
      {10350.0f, true},                           // ASTM A490
  };
  for (const auto& c : casos) EXPECT_EQ(atrito::AtritoPermitidoPorFub(c.fub), c.atrito) << c.fub;
}

TEST(Atrito, FrictionGateByBoltName) {
  EXPECT_FALSE(atrito::AtritoPermitidoPorNome("ASTM A307"));
  EXPECT_TRUE(atrito::AtritoPermitidoPorNome("ASTM A325"));
  EXPECT_TRUE(atrito::AtritoPermitidoPorNome("ASTM A490M"));
  EXPECT_TRUE(atrito::AtritoPermitidoPorNome("astm a307"));  // the name is compared as it stands
}

// Total slip resistance of the two angles against the design shear on them, per bolt the smaller
// of NBR 8800:2008, 6.3.4.3 and 1.4·0.80·μ·(Tb − Ft), with the settings' μ:
//   Vsd = 10000, n = 3, k = 1, Tb = 12500, Fdn = 8301.33
//   μ = 0.35: Rt = min(0.35·(14125 − 8301.33)/1.2 = 1698.57, 0.392·4198.67 = 1645.88) = 1645.88
//     Rc = min(0.35·14125/1.2 = 4119.79, 0.392·12500 = 4900) = 4119.79
//     Rtot = 4·1645.88 + 2·4119.79 = 14823.1;  ratio 0.6746
//   μ = 0.5: Rt = min(2426.53, 2351.25) = 2351.25;  Rc = min(5885.42, 7000) = 5885.42
//     Rtot = 9405.0 + 11770.8 = 21175.8;  ratio 0.4722
//   μ = 0.33 (class A): Rt = min(0.33·5823.67/1.2 = 1601.51, 0.3696·4198.67 = 1551.83) = 1551.83
//     Rc = min(3884.38, 4620) = 3884.38;  Rtot = 6207.32 + 7768.76 = 13976.1;  ratio 0.7155
// (A fixed 0.28 against Vsd/1.4 gave 0.6104 whatever the surfaces.)
struct CasoTotal {
  float mu, Rt, Rc, Rtot, razao;
};

TEST(Atrito, TotalSlipResistanceByHand) {
  const CasoTotal casos[] = {
      {0.35f, 1645.88f, 4119.79f, 14823.1f, 0.6746f},
      {0.5f, 2351.25f, 5885.42f, 21175.8f, 0.4722f},
      {0.33f, 1551.83f, 3884.38f, 13976.1f, 0.7155f},
  };
  for (const CasoTotal& c : casos) {
    const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 1.0f, c.mu, 12500.0f, 8301.33f);
    ExpectQuatroDigitos(t.Rt, c.Rt, "Rt");
    ExpectQuatroDigitos(t.Rc, c.Rc, "Rc");
    ExpectQuatroDigitos(t.Rtot, c.Rtot, "Rtot");
    EXPECT_EQ(t.Vsd, 10000.0f);
    ExpectQuatroDigitos(*t.veredito.razao, c.razao, "ratio");
  }
}

// Rtot covers all the bolts at the support, so it is compared with the force on all of them.
// 12.7 mm A325 (Tb 5300), Fdn 5000, n 3, k 1, Vsd 10000, μ 0.35:
//   Rt = min(0.35·(5989 − 5000)/1.2 = 288.46, 0.392·300 = 117.6) = 117.6
//   Rc = min(0.35·5989/1.2 = 1746.79, 2077.6) = 1746.79;  Rtot = 4·117.6 + 2·1746.79 = 3963.98
//   ratio 10000/3963.98 = 2.523, fails
TEST(Atrito, TotalSlipResistanceIsComparedWithTheTotalForce) {
  const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 1.0f, 0.35f, 5300.0f, 5000.0f);
  ExpectQuatroDigitos(t.Rtot, 3964, "Rtot");
  EXPECT_FALSE(t.veredito.passa);
  ExpectQuatroDigitos(*t.veredito.razao, 2.523, "ratio");
}

TEST(Atrito, NegativeTotalSlipResistanceFailsWithoutARatio) {
  // Fdn above Tb makes Rt negative; with no compressed bolt Rtot < 0.
  const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 0.0f, 0.35f, 12500.0f, 20000.0f);
  EXPECT_LT(t.Rt, 0.0f);
  EXPECT_LT(t.Rtot, 0.0f);
  EXPECT_FALSE(t.veredito.passa);
  EXPECT_FALSE(t.veredito.razao);
  EXPECT_FALSE(t.veredito.reverFuracao);  // the check's own advice
}

}  // namespace
}  // namespace pelvarn::checks
