// The calculation of the bolted truss node: shear planes and the family of checks, the bolt, slip
// and bearing resistances of the members, the gusset-to-chord connection and the gusset plate,
// against hand calculations to four significant digits; the magnitudes of compressed members and
// negative sums, and the absent members.

#include "connections/truss_bolted/No41.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/QuatroDigitos.h"

namespace pelvarn::truss_bolted {
namespace {

using teste::ExpectQuatroDigitos;

TEST(No41, PlanosDeCorteEFamilia) {
  struct Linha {
    int banzo, membro;
    bool posicao1;
    int ns;
  };
  const Linha linhas[] = {{4, 4, false, 2}, {14, 0, false, 2}, {5, 4, true, 2}, {5, 4, false, 1},
                          {15, 14, true, 2}, {0, 0, true, 1},  {20, 20, true, 1}};
  for (const Linha& l : linhas) {
    EXPECT_EQ(PlanosDeCorte(l.banzo, l.membro, l.posicao1), l.ns) << l.banzo << " " << l.membro;
  }
  EXPECT_TRUE(FamiliaLaminada(13));
  EXPECT_TRUE(FamiliaLaminada(255));
  EXPECT_FALSE(FamiliaLaminada(12));
}

TEST(No41, GamaDoParafuso) {
  for (const char* comum : {"ASTM A307", "ISO 898 Classe 4.6", "Definido pelo usuário"}) {
    EXPECT_FLOAT_EQ(GamaParafuso(comum), 1.65f) << comum;
  }
  for (const char* alta : {"ASTM A325", "ASTM A490M", "ISO 898 Classe 10.9", "astm a307"}) {
    EXPECT_FLOAT_EQ(GamaParafuso(alta), 1.55f) << alta;
  }
}

// A compressed member loads its bolts as a tensioned one: Fp = |N| / (2n), never a negative ratio.
TEST(No41, ForcaNosParafusosPelaMagnitude) {
  EXPECT_FLOAT_EQ(ForcaPorParafuso(-15000.0f, 4.0f), 1875.0f);
  const Cisalhamento c = VerificarCisalhamento(ForcaPorParafuso(-15000.0f, 4.0f), 1.6f, 8250.0f, 2.0f, true);
  EXPECT_GT(c.v.razao, 0.0f);
  // Thread in the shear plane: Rv = 2·0.4·2.0106·8250 / 1.35 = 9830 kgf; ratio 1875 / 9830 = 0.1907.
  ExpectQuatroDigitos(c.v.R, 9830.0, "Rv");
  ExpectQuatroDigitos(c.v.razao, 0.1907, "razão");
  ExpectQuatroDigitos(VerificarCisalhamento(1875.0f, 1.6f, 8250.0f, 1.0f, false).v.R, 6144.0, "Rv sem rosca");
}

// Slip: Rs = 1.13·0.33·9100·2 / 1.2 = 5656 kgf against the design force on the bolt; a force up to
// Rs passes, the next one fails (the old comparison with Fp / 1.4 passed up to 1.4·Rs).
TEST(No41, DeslizamentoComparaAForcaDeCalculo) {
  const Deslizamento s = VerificarDeslizamento(5000.0f, 1.6f, "ASTM A325", 0.33f, 2.0f);
  EXPECT_FLOAT_EQ(s.FTb, 9100.0f);
  ExpectQuatroDigitos(s.v.R, 5656.0, "Rs");
  EXPECT_TRUE(VerificarDeslizamento(s.v.R, 1.6f, "ASTM A325", 0.33f, 2.0f).v.passa);
  EXPECT_FALSE(VerificarDeslizamento(s.v.R * 1.2f, 1.6f, "ASTM A325", 0.33f, 2.0f).v.passa);
  EXPECT_FLOAT_EQ(VerificarDeslizamento(1000.0f, 1.2f, "ASTM A490", 0.5f, 1.0f).FTb, 6600.0f);
}

// Bearing: lf = 4.8 cm gives 2·1.5·4.8·0.64·4000 / 1.35 = 27307 against the hole limit
// 2·3.0·1.6·0.64·4000 / 1.35 = 18204 kgf, which governs; at lf = 2·d both are equal.
TEST(No41, PressaoDeContato) {
  ExpectQuatroDigitos(VerificarPressao(1875.0f, 4.8f, 1.6f, 0.64f, 4000.0f, 2.0f).v.R, 18200.0, "Rb");
  ExpectQuatroDigitos(VerificarPressao(1875.0f, 2.4f, 1.6f, 0.64f, 4000.0f, 2.0f).v.R, 13650.0, "Rb borda");
  const Pressao igual = VerificarPressao(1.0f, 3.2f, 1.6f, 0.64f, 4000.0f, 1.0f);
  ExpectQuatroDigitos(igual.v.R, 9102.0, "Rb em lf = 2d");
}

Gousset GoussetExemplo() {
  Gousset g;
  g.NoA = 5000.0f;
  g.NoB = -4500.0f;
  g.N1 = 15000.0f;
  g.teta1 = 0.7853982f;
  g.N2 = -12000.0f;
  g.teta2 = 2.3561945f;
  g.Nm = 6000.0f;
  g.ex1 = 6.0f, g.ex2 = 6.0f, g.ey = 12.0f;
  g.Lg = 26.0f, g.Hg = 20.0f, g.tg = 1.6f, g.fy = 2500.0f, g.fu = 4000.0f;
  g.n2 = 4.0f, g.dp = 2.0f, g.s2 = 6.0f, g.e2 = 4.0f, g.e4 = 16.0f;
  return g;
}

// Block shear areas with n2 = 4: Anv = (3·6 + 4 − 3.5·2)·1.6 = 24, Ant = (20 − 16 − 1)·1.6 = 4.8,
// Agv = 22·1.6 = 35.2, Agt = 6.4 cm²; Rbs = min((0.6·4000·24 + 4000·4.8), (0.6·2500·35.2 +
// 4000·4.8))·2 / 1.35 = 106667 kgf.
TEST(No41, LigacaoDoGoussetAoBanzo) {
  const Gousset g = GoussetExemplo();
  const AreasBloco a = Areas(g);
  EXPECT_FLOAT_EQ(a.Anv, 24.0f);
  EXPECT_FLOAT_EQ(a.Ant, 4.8f);
  EXPECT_FLOAT_EQ(a.Agv, 35.2f);
  EXPECT_FLOAT_EQ(a.Agt, 6.4f);
  ExpectQuatroDigitos(VerificarBlocoLaminado(g, 2.0f).v.R, 106700.0, "Rbs");
  // n2 = 1: FR = √(ΣH² + ΣV²) / 2.
  Gousset um = g;
  um.n2 = 1.0f;
  const auto s = Somas(um);
  ExpectQuatroDigitos(ForcaResultante(um), std::sqrt(double(s.H) * s.H + double(s.V) * s.V) / 2.0, "FR");
  // Second branch: at 0.6·fu·Anv ≤ fu·Ant the first formula.
  Gousset b = g;
  b.e4 = 10.0f;  // Ant = (20 − 10 − 1)·1.6 = 14.4 ≥ 0.6·24
  EXPECT_TRUE(VerificarBlocoFormado(b, 1000.0f).primeiraFormula);
  EXPECT_FALSE(VerificarBlocoFormado(g, 1000.0f).primeiraFormula);
}

// A chord force sum that is negative loads the bolts as much as a positive one.
TEST(No41, SomaNegativaPelaMagnitude) {
  Gousset g = GoussetExemplo();
  g.NoA = -20000.0f;
  g.NoB = -20000.0f;
  const auto s = Somas(g);
  ASSERT_LT(s.H, 0.0f);
  EXPECT_FLOAT_EQ(ForcaPorParafuso(s.H, g.n2), std::fabs(s.H) / 8.0f);
}

// Gusset plate 260 x 200 x 16 mm, fy = 2500: λg = 20 / 1.6 = 12.5, λlim = 0.55·√(2000000/2500)
// = 15.56; W = 1.6·26²/6 = 180.3 cm³, Zx = 270.4 cm³, ry = 0.4619 cm, λ = 40 / 0.4619 = 86.60;
// λp = √(J·A)·260000 / Mpl = 14.78, λr = 332.6 (λr / λp = 22.5): the middle range,
// MRd = (676000 − 225333·(86.60 − 14.78) / (332.6 − 14.78)) / 1.10 = 568246 kgf·cm.
TEST(No41, ChapaDeGousset) {
  const ChapaGousset c = VerificarChapaGousset(GoussetExemplo(), true);
  ExpectQuatroDigitos(c.flambagem.lambda, 12.5, "λg");
  ExpectQuatroDigitos(c.flambagem.lambdaLim, 15.56, "λlim");
  ExpectQuatroDigitos(c.W, 180.3, "W");
  ExpectQuatroDigitos(c.Zx, 270.4, "Zx");
  ExpectQuatroDigitos(c.lambda, 86.60, "λ");
  ExpectQuatroDigitos(c.lambdaP, 14.78, "λp");
  ExpectQuatroDigitos(c.lambdaR, 332.6, "λr");
  EXPECT_EQ(c.faixa, 2);
  ExpectQuatroDigitos(c.flexao.R, 568200.0, "MRd");
  ExpectQuatroDigitos(c.lambdaR / c.lambdaP, 22.5, "λr/λp");
  // With the plate bolted, H and V are an eighth of the sums (n2 = 4); welded, a half.
  const auto s = Somas(GoussetExemplo());
  EXPECT_FLOAT_EQ(c.H, s.H / 8.0f);
  EXPECT_FLOAT_EQ(VerificarChapaGousset(GoussetExemplo(), false).V, s.V * 0.5f);
}

// The moment is taken by its magnitude: the same diagonals with their forces reversed give the
// same normal stress and bending ratio, never a negative ratio that passes.
TEST(No41, MomentoPelaMagnitude) {
  Gousset g = GoussetExemplo();
  const ChapaGousset positivo = VerificarChapaGousset(g, true);
  g.N1 = -g.N1;
  g.N2 = -g.N2;
  const ChapaGousset negativo = VerificarChapaGousset(g, true);
  EXPECT_GT(positivo.Md, 0.0f);
  EXPECT_FLOAT_EQ(negativo.Md, positivo.Md);
  EXPECT_FLOAT_EQ(negativo.flexao.razao, positivo.flexao.razao);
  EXPECT_GE(negativo.normal.razao, 0.0f);
  // No eccentricity: no moment, both pass with ratio 0.
  g.ex1 = g.ex2 = g.ey = 0.0f;
  const ChapaGousset zero = VerificarChapaGousset(g, true);
  EXPECT_EQ(zero.fb, 0.0f);
  EXPECT_TRUE(zero.normal.passa && zero.flexao.passa);
}

}  // namespace
}  // namespace pelvarn::truss_bolted
