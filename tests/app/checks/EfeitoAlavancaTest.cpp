// Prying of a bolted end plate and the local buckling of a compressed flange.

#include <gtest/gtest.h>

#include <cmath>

#include "app/checks/EfeitoAlavanca.h"
#include "app/checks/MesaComprimida.h"
#include "app/checks/ParafusosSolicitados.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks {
namespace {

using teste::ExpectQuatroDigitos;

// g = 4, e = 3, s = 8.584, db = 2 cm: the widths 10, 8, 7.292, 9.292 and 8.584 give p = 7.292.
TEST(EfeitoAlavanca, LarguraERazoes) {
  const float p = LarguraContribuicaoParafuso(4.0f, 3.0f, 8.584f, 2.0f);
  ExpectQuatroDigitos(p, 7.292, "p");
  ExpectQuatroDigitos(RazaoSecaoLiquida(2.0f, p), 1 - 2.15 / 7.292, "delta");
  // M' = 0.1875·7.292·0.95²·2500 = 3085 kgf·cm; T = 5619, b' = 3, δ = 0.7052:
  // α = (16857 − 3085)/(0.7052·3085) = 6.331; Q = (16857 − 3085)/4 = 3443 kgf;
  // t' = 4·√(16857/(3·7.292·2500)) = 2.221 cm.
  const float M = MomentoResistenteChapa(p, 0.95f, 2500.0f);
  ExpectQuatroDigitos(M, 3085, "M'");
  ExpectQuatroDigitos(RazaoAlavanca(5619, 3.0f, M, 0.7052f), 6.331, "alfa");
  ExpectQuatroDigitos(ForcaAlavanca(5619, 3.0f, M, 4.0f), 3443, "Q");
  ExpectQuatroDigitos(EspessuraSemAlavanca(5619, 3.0f, p, 2500.0f), 2.221, "t'");
}

// The mechanism with full prying and the prying force it leaves on the bolt, M' = 1134.07, δ = 0.6575,
// b' = 3.3575, a' = 4.8975: T = M'·(1 + δ)/b' = 559.85; the prying (T·b' − M')/a' between none
// (T·b' ≤ M', T ≤ 337.77) and δ·M'/a' = 152.25 (α = 1, T ≥ 559.85).
struct CasoAlavanca {
  float T, Q;
};

TEST(EfeitoAlavanca, MecanismoEForcaDeAlavancaLimitada) {
  ExpectQuatroDigitos(ResistenciaFlexaoAlavanca(1134.07f, 0.6575f, 3.3575f), 559.85, "T");
  const CasoAlavanca casos[] = {
      {300.0f, 0.0f},       // the plate alone carries it
      {450.0f, 76.94f},     // (1510.88 − 1134.07)/4.8975
      {833.33f, 152.25f},   // beyond α = 1: δ·M'/a'
  };
  for (const CasoAlavanca& c : casos) {
    const float Q = ForcaAlavancaLimitada(c.T, 3.3575f, 1134.07f, 4.8975f, 0.6575f);
    if (c.Q == 0.0f) {
      EXPECT_EQ(Q, 0.0f) << c.T;
    } else {
      ExpectQuatroDigitos(Q, c.Q, "Q");
    }
  }
}

// λ = λp gives 1.0; between the limits 1.42 − 0.76·λ·√(fy/E); above λr 0.67·E/(fy·λ²).
TEST(EfeitoAlavanca, MesaComprimida) {
  const float E = 2000000.0f, fy = 3450.0f;
  const float lambdaP = 0.55f * std::sqrt(E / fy);
  EXPECT_EQ(FatorQsMesa(2.0f * lambdaP, 1.0f, fy, E).Qs, 1.0f);
  const float lambda = 0.8f * std::sqrt(E / fy);
  ExpectQuatroDigitos(FatorQsMesa(2.0f * lambda, 1.0f, fy, E).Qs, 1.42 - 0.76 * 0.8, "Qs intermediário");
  const float esbelto = 1.2f * std::sqrt(E / fy);
  ExpectQuatroDigitos(FatorQsMesa(2.0f * esbelto, 1.0f, fy, E).Qs, 0.67 / (1.2 * 1.2), "Qs esbelto");
}

// The bolt factor by strength, shear through two planes, tear-out and bearing.
TEST(EfeitoAlavanca, ParafusosSolicitados) {
  constexpr FatorParafuso fator = {4115.0f, 1.55f, 1.65f};
  EXPECT_EQ(GamaParafuso(4115.0f, fator), 1.65f);
  EXPECT_EQ(GamaParafuso(4115.5f, fator), 1.55f);
  ExpectQuatroDigitos(CisalhamentoParafuso(2, 0.45f, 2.011f, 8250.0f, 1.55f), 2 * 0.45 * 2.011 * 8250 / 1.55, "Fv");
  ExpectQuatroDigitos(Rasgamento(2.4f, 1.25f, 4000.0f), 8889, "rasgamento");
  ExpectQuatroDigitos(PressaoContato(2.4f, 1.6f, 1.25f, 4000.0f), 14220, "pressão");
}

}  // namespace
}  // namespace pelvarn::checks
