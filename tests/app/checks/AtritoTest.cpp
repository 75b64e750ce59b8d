// Slip-critical bolt checks. kgf, cm, kgf/cm².

#include "app/checks/Atrito.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/TabelasEngenharia.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks {
namespace {

using teste::ExpectQuatroDigitos;

// The design force on one bolt is P/n: Vk = P/(1.4·n) at characteristic level and F = Vk·1.4.
// (Taking F = Vk/1.4 would divide the design force by 1.4 twice: 14000/(1.96·4) = 1785.7.)
TEST(Atrito, DesignForceOnOneBoltIsPOverN) {
  const atrito::ForcaCalculo c =
      atrito::VerificarForcaCalculo(14000.0f, 4.0f, 0.33f, ProtensaoMinima(2.0f, "ASTM A325M"), 1.0f);
  ExpectQuatroDigitos(c.Vk, 2500, "Vk");
  ExpectQuatroDigitos(c.F, 3500, "F");
  EXPECT_EQ(c.Tb, 14200.0f);
  // Rk = 1.13·0.33·14200·1 = 5295.18
  ExpectQuatroDigitos(c.Rk, 5295, "Rk");
  ExpectQuatroDigitos(*c.veredito.razao, 0.6610, "F/Rk");
}

TEST(Atrito, ZeroForceOnTheBeamWebBoltsPasses) {
  // Double cleats with Nsd = 0: the bolts through the beam web show F = 0 and V = 0.
  const auto c = atrito::VerificarForcaCalculo(0.0f, 3.0f, 0.33f, 12500.0f, 2.0f);
  EXPECT_EQ(c.F, 0.0f);
  EXPECT_TRUE(c.veredito.passa);
  EXPECT_EQ(*c.veredito.razao, 0.0f);
  const auto k = atrito::VerificarForcaCaracteristica(0.0f, 3.0f, 1.905f, 8250.0f, 2.0f);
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
  // Rkv = Ns·Ab·Fv = 1·π·1.905²/4·1170 = 3334.77
  const auto k = atrito::VerificarForcaCaracteristica(10000.0f, 3.0f, 1.905f, 8250.0f, 1.0f);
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

// Total slip resistance of the two angles against the total characteristic force on them:
//   Vsd = 10000, n = 3, k = 1, Tb = 12500, Fdn = 8301.33
//   Rt = 0.28·(12500 − 8301.33) = 1175.63;  Rc = 0.28·12500 = 3500
//   Rtot = 2·2·1175.63 + 2·1·3500 = 11702.5;  P/1.4 = 7142.86;  ratio 0.6104
TEST(Atrito, TotalSlipResistanceByHand) {
  const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 1.0f, 12500.0f, 8301.33f);
  ExpectQuatroDigitos(t.Rt, 1176, "Rt");
  ExpectQuatroDigitos(t.Rc, 3500, "Rc");
  ExpectQuatroDigitos(t.Rtot, 11700, "Rtot");
  ExpectQuatroDigitos(t.Vtot, 7143, "P/1.4");
  ExpectQuatroDigitos(*t.veredito.razao, 0.6104, "ratio");
}

// Rtot covers all the bolts at the support, so it is compared with the force on all of them, not
// with the force on one. 12.7 mm A325 (Tb 5300), Fdn 5000, n 3, k 1, Vsd 10000:
//   Rt = 0.28·300 = 84;  Rc = 1484;  Rtot = 4·84 + 2·1484 = 3304
//   one bolt: Vk = 2380.95 (would pass);  all bolts: P/1.4 = 7142.86 (fails, ratio 2.162)
TEST(Atrito, TotalSlipResistanceIsComparedWithTheTotalForce) {
  const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 1.0f, 5300.0f, 5000.0f);
  ExpectQuatroDigitos(t.Rtot, 3304, "Rtot");
  EXPECT_GT(t.Rtot, atrito::Vk(10000.0f, 3.0f));
  EXPECT_FALSE(t.veredito.passa);
  ExpectQuatroDigitos(*t.veredito.razao, 2.162, "ratio");
}

TEST(Atrito, NegativeTotalSlipResistanceFailsWithoutARatio) {
  // Fdn above Tb makes Rt negative; with no compressed bolt Rtot = 6·0.28·(12500 − 20000) < 0.
  const atrito::Total t = atrito::VerificarTotal(10000.0f, 3.0f, 0.0f, 12500.0f, 20000.0f);
  EXPECT_LT(t.Rt, 0.0f);
  EXPECT_LT(t.Rtot, 0.0f);
  EXPECT_FALSE(t.veredito.passa);
  EXPECT_FALSE(t.veredito.razao);
  EXPECT_FALSE(t.veredito.reverFuracao);  // the check's own advice
}

}  // namespace
}  // namespace pelvarn::checks
