// The bolt resistances of the splice families: shear by planes and thread, tear-out against
// bearing, and the long-grip penalty.

#include <gtest/gtest.h>

#include "app/checks/ParafusosEmenda.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks::emenda {
namespace {

TEST(ParafusosEmenda, CorteDependeDosPlanosEDaRosca) {
  // db = 2.0 cm, fub = 8250 kgf/cm²: Ab = 3.1416; one plane with the thread 0.4·3.1416·8250/1.35
  // = 7679 kgf; without it 9599 kgf; two planes twice that; a common bolt at 0.4 either way.
  const float Ab = AreaParafuso(2.0f);
  struct Caso {
    float planos;
    bool rosca;
    bool comum;
    double esperado;
  } casos[] = {{1, true, false, 7679.0},  {1, false, false, 9599.0}, {2, true, false, 15360.0},
               {2, false, false, 19200.0}, {1, false, true, 7679.0},  {2, false, true, 15360.0}};
  for (const Caso& c : casos) {
    teste::ExpectQuatroDigitos(FvRd(c.planos, c.rosca, c.comum, Ab, 8250.0f), c.esperado, "FvRd");
  }
}

TEST(ParafusosEmenda, RasgamentoContraEsmagamento) {
  // db = 1.6, t = 1.0, fu = 4000: bearing 3·1.6·4000/1.35 = 14222 kgf; tear-out governs below
  // lc = 3.2 cm (2·db), where both terms are equal and the tear-out term is taken.
  struct Caso {
    float lc;
    double FcRd;
  } casos[] = {{2.0f, 8889.0}, {3.2f, 14220.0}, {5.0f, 14220.0}, {-0.5f, -2222.0}};
  for (const Caso& c : casos) {
    const PressaoFuro p = FcRd(c.lc, 1.0f, 1.6f, 4000.0f);
    teste::ExpectQuatroDigitos(p.FcRd, c.FcRd, "FcRd");
  }
  // A clear distance of zero or less leaves no resistance: the check fails without a ratio.
  const Veredito v = Comparar(100.0f, FcRd(-0.5f, 1.0f, 1.6f, 4000.0f).FcRd);
  EXPECT_FALSE(v.passa);
  EXPECT_FALSE(v.razao.has_value());
}

TEST(ParafusosEmenda, PegaLongaAcresceUmPorCentoACada1e5mm) {
  // db = 2.0 cm: no penalty up to 5·db = 10 cm; 1 % per 0.15 cm above.
  struct Caso {
    float pega;
    double fator;
  } casos[] = {{5.0f, 1.0}, {10.0f, 1.0}, {10.15f, 1.01}, {11.5f, 1.10}, {13.0f, 1.20}};
  for (const Caso& c : casos) EXPECT_NEAR(FatorPegaLonga(c.pega, 2.0f), c.fator, 1e-5) << c.pega;
}

}  // namespace
}  // namespace pelvarn::checks::emenda
