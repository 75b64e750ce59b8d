// Welds of the braces to the chord: the worked rectangular and circular diagonals, the short-weld
// boundary Ls/t = 25, the montante without parallel force, compressed braces by magnitude and the
// weld under the vector sum of its forces.

#include <gtest/gtest.h>

#include <numbers>

#include "connections/tubular/NoTubosCirculares.h"
#include "connections/tubular/Soldas.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::tubular {
namespace {

constexpr float kGrau = std::numbers::pi_v<float> / 180.0f;

TEST(Soldas, DiagonalRetangularECircular) {
  // h 10, b 5, θ 45°, t 0.4, t0 0.6 cm, fu 4000, fw 4850 kgf/cm², NSd 10000 kgf:
  // Ls = 2·10/sin 45° + 2·5 = 38.28 cm; T = V = 10000·0.7071 = 7071 kgf;
  // FRdn = 0.4·38.28·4000/1.65 = 37120 kgf; Ls/t = 95.7: FRdp = 0.75·0.4·38.28·4000/1.8 = 25520;
  // tef = 0.4; FRdw = 0.75·0.4·38.28·4850/1.65 = 33760 kgf: FRdn > FRdw fails, FRdp passes.
  const Membro d{10, 5, 0.4f, 0, 10000, true};
  SoldaMembro s = VerificarSoldaMembro(d, 45 * kGrau, false, 4000, 0.6f, 4850);
  teste::ExpectQuatroDigitos(s.Ls, 38.28, "Ls");
  teste::ExpectQuatroDigitos(s.T, 7071, "T");
  teste::ExpectQuatroDigitos(s.V, 7071, "V");
  teste::ExpectQuatroDigitos(s.FRdn, 37120, "FRdn");
  teste::ExpectQuatroDigitos(s.FRdp, 25520, "FRdp");
  teste::ExpectQuatroDigitos(s.FRdw, 33760, "FRdw");
  EXPECT_FALSE(s.paredeCurta);
  EXPECT_TRUE(s.normalPassou);
  EXPECT_TRUE(s.paralelaPassou);
  EXPECT_FALSE(s.soldaNormalPassou);
  EXPECT_TRUE(s.soldaParalelaPassou);
  EXPECT_EQ(s.tef, 0.4f);

  // A compressed brace is checked by the magnitudes of its components.
  Membro comprimida = d;
  comprimida.NSd = -10000;
  s = VerificarSoldaMembro(comprimida, 45 * kGrau, false, 4000, 0.6f, 4850);
  teste::ExpectQuatroDigitos(s.T, 7071, "T comprimida");
  teste::ExpectQuatroDigitos(s.V, 7071, "V comprimida");

  // Circular, diameter 4, wall 0.6 cm: Ls = π·4 = 12.57 cm whatever the angle; Ls/t = 20.94:
  // FRdp = (1 − 0.2094)·0.6·12.57·4000/1.65 = 14450 kgf; FRdn = 0.6·12.57·4000/1.65 = 18280 kgf.
  s = VerificarSoldaMembro({4, 4, 0.6f, 0, 1000, false}, 30 * kGrau, false, 4000, 0.6f, 4850);
  teste::ExpectQuatroDigitos(s.Ls, 12.57, "Ls circular");
  EXPECT_TRUE(s.paredeCurta);
  teste::ExpectQuatroDigitos(s.FRdp, 14450, "FRdp circular");
  teste::ExpectQuatroDigitos(s.FRdn, 18280, "FRdn circular");
  EXPECT_EQ(s.tef, 0.6f);  // equal walls
}

TEST(Soldas, MontanteELimiteDaParedeCurta) {
  // Montante box 3.125 x 3.125 x 0.5: Ls = 2·(3.125 + 3.125) = 12.5 cm, Ls/t = 25 exactly: the
  // long-weld formula 0.75·t·Ls·fu/1.8. No parallel force.
  No no;
  no.tipo = TipoNo::DiagonalMontanteDiagonal;
  no.banzo = {20, 20, 1, 3500, 0, true};
  no.diagonal1 = {10, 10, 0.5f, 3500, 1000, true};
  no.diagonal2 = no.diagonal1;
  no.montante = {3.125f, 3.125f, 0.5f, 3500, -3000, true};
  no.theta1 = no.theta2 = 45 * kGrau;
  const float fu[4] = {0, 4000, 4000, 4000};
  const auto soldas = VerificarSoldas(no, fu, 4850);
  ASSERT_EQ(soldas.size(), 3u);
  const SoldaMembro& m = soldas[2];
  EXPECT_EQ(m.membro, 3);
  EXPECT_FLOAT_EQ(m.Ls, 12.5f);
  EXPECT_FALSE(m.paredeCurta);
  teste::ExpectQuatroDigitos(m.FRdp, 0.75 * 0.5 * 12.5 * 4000 / 1.8, "FRdp");
  EXPECT_EQ(m.V, 0.0f);
  EXPECT_EQ(m.T, 3000.0f);
  no.tipo = TipoNo::DiagonalDiagonalGap;
  EXPECT_EQ(VerificarSoldas(no, fu, 4850).size(), 2u);
}

// NBR 8800:2008, 6.2.5, Tabela 8: the weld resists its shear as a vector sum. Box diagonal h 10, b 5 at
// 60°, t = t0 = 0.4, fu 4000, fw 5400, NSd 36000 kgf: Ls = 2·10/sin 60° + 2·5 = 33.094 cm;
// T = 31177 against FRdn = 0.4·33.094·4000/1.65 = 32091 (0.9715), V = 18000 against
// FRdp = 0.75·0.4·33.094·4000/1.8 = 22063 (0.8158), FRdw = 0.75·0.4·33.094·5400/1.65 = 32492 above
// both: every check passed. The weld carries R = √(T² + V²) = 36000 > 32492: 1.1080, refused.
TEST(Soldas, ResultanteNaSoldaContraFRdw) {
  const Membro d{10, 5, 0.4f, 0, 36000, true};
  const SoldaMembro s = VerificarSoldaMembro(d, 60 * kGrau, false, 4000, 0.4f, 5400);
  teste::ExpectQuatroDigitos(s.Ls, 33.094, "Ls");
  teste::ExpectQuatroDigitos(s.FRdn, 32091, "FRdn");
  teste::ExpectQuatroDigitos(s.FRdp, 22063, "FRdp");
  teste::ExpectQuatroDigitos(s.FRdw, 32492, "FRdw");
  EXPECT_TRUE(s.normalPassou && s.paralelaPassou && s.soldaNormalPassou && s.soldaParalelaPassou);
  teste::ExpectQuatroDigitos(s.R, 36000, "R");
  teste::ExpectQuatroDigitos(s.R / s.FRdw, 1.1080, "R/FRdw");
  // The montante has no parallel force: its R is T.
  EXPECT_EQ(ResultanteNaSolda(3000.0f, 0.0f), 3000.0f);

  // The round node's weld likewise (gap_tubos, diagonal 1): d 8.89, t 0.511 at 45° on d0 16.8, t0 0.66,
  // fw 4850, NSd 8000 kgf: π·8.89/sin 45° = 39.497 is more than the footprint's 34.612, which is taken:
  // Rw = 0.75·0.511·34.612·4850/1.65 = 38991, R = 8000: 0.20518.
  tubos_circulares::Braco b;
  b.ativo = true, b.d = 8.89f, b.t = 0.511f, b.theta = 45 * kGrau, b.fu = 4500, b.N = 8000;
  const tubos_circulares::SoldaCircular c = tubos_circulares::VerificarSoldaCircular(b, false, 16.8f, 0.66f, 4850);
  teste::ExpectQuatroDigitos(c.Ls, 34.612, "Ls circular");
  teste::ExpectQuatroDigitos(c.Rw, 38991, "Rw");
  teste::ExpectQuatroDigitos(c.R, 8000, "R circular");
  teste::ExpectQuatroDigitos(c.R / c.Rw, 0.20518, "R/Rw");
}

// The curve a round brace draws on a round chord, against closed forms: on a nearly flat chord an
// ellipse of semi-axes d/2 and d/(2·sin θ) (Ramanujan: π·[3(a + b) − √((3a + b)(a + 3b))]), a
// circle π·d at 90°, and two equal tubes at 90° half of each of two ellipses of semi-axes r and r·√2.
TEST(SoldaCircular, ContornoDoBracoNoBanzo) {
  struct Caso {
    double d, d0, grausTheta, contorno, tolerancia;
  } casos[] = {
      {10, 1e6, 30, 48.442, 1e-4},   // a = 5, b = 10
      {10, 1e4, 90, 31.416, 1e-4},   // π·10
      {10, 10, 90, 38.202, 2e-3},    // a = 5, b = 7.0711: the saddle's ends converge slowly
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(tubos_circulares::ContornoNoBanzo(c.d, c.d0, c.grausTheta * kGrau) / c.contorno, 1.0, c.tolerancia)
        << c.d << " on " << c.d0 << " at " << c.grausTheta;
  }
}

// A narrow diagonal at 30° on a wide chord: d 8.89, t 0.511 on d0 40, t0 0.66, fw 4850, NSd 55000 kgf.
// π·d/sin θ = 55.858 credited Rw = 0.75·0.511·55.858·4850/1.65 = 62925 (0.874, passed); the
// footprint is 43.175 long: Rw = 48637, 55000/48637 = 1.131, refused.
TEST(SoldaCircular, DiagonalEstreitaRecusadaPeloContorno) {
  tubos_circulares::Braco b;
  b.ativo = true, b.d = 8.89f, b.t = 0.511f, b.theta = 30 * kGrau, b.fu = 4500, b.N = 55000;
  const tubos_circulares::SoldaCircular c = tubos_circulares::VerificarSoldaCircular(b, false, 40.0f, 0.66f, 4850);
  teste::ExpectQuatroDigitos(c.Ls, 43.175, "Ls");
  teste::ExpectQuatroDigitos(c.Rw, 48637, "Rw");
  teste::ExpectQuatroDigitos(c.R / c.Rw, 1.1308, "R/Rw");
  EXPECT_GT(c.R, c.Rw);
}

}  // namespace
}  // namespace pelvarn::tubular
