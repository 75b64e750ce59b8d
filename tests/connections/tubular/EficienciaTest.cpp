// Plastification of overlap nodes by band, the interaction of axial force and bending by
// magnitudes, and the efficiencies read from the charts (gap, overlap, rectangular overlap),
// with a chart that has no reading failing.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "connections/tubular/Eficiencia.h"
#include "connections/tubular/Resistencia.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::tubular {
namespace {

constexpr float kGrau = std::numbers::pi_v<float> / 180.0f;

// Chord 20 x 20 x t0, two diagonals 10 x 10 x 0.5 cm, all fy 3500 kgf/cm², at 90°.
No NoSobreposto(float t0) {
  No no;
  no.tipo = TipoNo::DiagonalDiagonalOverlap;
  no.banzo = {20, 20, t0, 3500, 0, true};
  no.diagonal1 = {10, 10, 0.5f, 3500, 1000, true};
  no.diagonal2 = no.diagonal1;
  no.theta1 = no.theta2 = 90 * kGrau;
  return no;
}

// A diagonal of a node with a montante bears on the chord face with the montante when both pull or
// both push (EN 1993-1-8:2005, Tables 7.2 and 7.13, KT joints): (|Ni·sin θi| + |N3|)/sin θi, a montante
// at 90°. Diagonal at 45°, N3 = ∓500: 1000 + 500·√2 = 1707 kgf when of the diagonal's sign, its own
// 1000 otherwise or with the montante unloaded.
TEST(Eficiencia, ForcaNaFaceDoNoComMontante) {
  struct Caso {
    float Ni, N3;
    double esperado;
  };
  const Caso casos[] = {{-1000, -500, 1707.1}, {1000, 500, 1707.1}, {-1000, 500, 1000}, {1000, 0, 1000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE("Ni " + std::to_string(c.Ni) + ", N3 " + std::to_string(c.N3));
    teste::ExpectQuatroDigitos(ForcaNaFaceKT(c.Ni, 45 * kGrau, c.N3, 90 * kGrau), c.esperado, "face");
  }
}

TEST(Eficiencia, PlastificacaoSobrepostaPorFaixa) {
  // t0 1: be = 10/20·3500·1·10/(3500·0.5) = 10; beov = 10/(10/0.5)·3500·0.5·10/1750 = 5 = 10·t.
  // Ov 40: N = 3500·0.5·(0.02·40·(20 − 2) + 10 + 5) = 1750·29.4 = 51450 kgf.
  PlastificacaoSobreposta p = VerificarPlastificacaoSobreposta(NoSobreposto(1), 40);
  EXPECT_EQ(p.figura, 120);
  EXPECT_FLOAT_EQ(p.be[1], 10);
  EXPECT_FLOAT_EQ(p.beov[1], 5);
  teste::ExpectQuatroDigitos(p.N[1], 51450, "N1 Ov 40");
  EXPECT_EQ(p.N[1], p.N[2]);
  // t0 0.5: be = 10/40·3500·0.5·10/1750 = 2.5. Ov 50 (middle band): 1750·(18 + 2.5 + 5) = 44625;
  // Ov 80 (last band, b in place of be): 1750·(18 + 10 + 5) = 57750 kgf.
  p = VerificarPlastificacaoSobreposta(NoSobreposto(0.5f), 50);
  EXPECT_EQ(p.figura, 121);
  EXPECT_FLOAT_EQ(p.N[1], 44625);
  p = VerificarPlastificacaoSobreposta(NoSobreposto(0.5f), 80);
  EXPECT_EQ(p.figura, 122);
  teste::ExpectQuatroDigitos(p.N[1], 57750, "N1 Ov 80");
  // t0 2 would give be = 40 cm: bounded to the diagonal's width.
  p = VerificarPlastificacaoSobreposta(NoSobreposto(2), 60);
  EXPECT_FLOAT_EQ(p.be[1], 10);
}

TEST(Eficiencia, InteracaoPorModulos) {
  struct Caso {
    float NSd, N, MSd, Mip, razao;
    bool passou;
  };
  const Caso casos[] = {
      {-20000, 40000, 0, 1, 0.5f, true},
      {40000, 40000, 0, 1, 1.0f, true},
      {40004, 40000, 0, 1, 1.0001f, false},
      // −0.9 − 0.2 signed would pass; by magnitude 1.1 fails.
      {-36000, 40000, -20000, 100000, 1.1f, false},
  };
  for (const auto& c : casos) {
    const Interacao i = VerificarInteracao(c.NSd, c.N, c.MSd, c.Mip);
    EXPECT_NEAR(i.razao, c.razao, 1e-6) << c.NSd;
    EXPECT_EQ(i.passou, c.passou) << c.NSd;
  }
}

TEST(Eficiencia, AbacosDaEficiencia) {
  // Gap node, b1 = b2: curve 1.0 of chart 1 at x = b0/t0 = 20: 0.41 − 0.09·5/10 = 0.365;
  // Ef = 0.365·3500·1·1/(sin 90°·3500·0.5) = 0.73.
  No no = NoSobreposto(1);
  no.tipo = TipoNo::DiagonalDiagonalGap;
  Eficiencia e = VerificarEficienciaAfastada(no, 1, 1.0f);
  teste::ExpectQuatroDigitos(e.C, 0.365, "Ce");
  teste::ExpectQuatroDigitos(e.Ef, 0.73, "Ef");
  // The efficiency is the node's resistance over the member's yield force: the member's force is
  // checked against Ef·A·fy, the 10 x 10 x 0.5 tube's A = 2·0.5·(10 + 10) − 4·0.5² = 19 cm².
  //   90°: Ef·A·fy = 0.73·19·3500 = 48 545; N = 1000 gives 0.0206, N = 50 000 gives 1.030 (refused).
  //   45°: Ef = 0.73/0.7071 = 1.0324 (a node stronger than its member), 68 653.0; N = 1000 gives 0.0146.
  struct CasoForca {
    float graus, N;
    double Ef, NRd, razao;
    bool passou;
  };
  const CasoForca forcas[] = {
      {90, 1000, 0.73, 48545.0, 0.020600, true},
      {90, 50000, 0.73, 48545.0, 1.029972, false},
      {90, -50000, 0.73, 48545.0, 1.029972, false},
      {45, 1000, 1.032376, 68653.0, 0.014566, true},
  };
  for (const CasoForca& c : forcas) {
    SCOPED_TRACE(testing::Message() << c.graus << " graus, N " << c.N);
    No n = no;
    n.diagonal2.A = 19.0f;
    n.diagonal2.NSd = c.N;
    n.theta2 = c.graus * kGrau;
    const Eficiencia f = VerificarEficienciaAfastada(n, 2, 1.0f);
    teste::ExpectQuatroDigitos(f.Ef, c.Ef, "Ef");
    teste::ExpectQuatroDigitos(f.forca.NRd, c.NRd, "Ef·A·fy");
    teste::ExpectQuatroDigitos(f.forca.v.razao.value(), c.razao, "razao");
    EXPECT_EQ(f.passou, c.passou);
  }
  // A member without its area has no resistance from the efficiency: the check fails.
  EXPECT_FALSE(e.passou);
  EXPECT_FALSE(e.forca.v.razao);
  // b0/t0 = 10 lies left of the chart: no reading, "Fora do ábaco." and a failure.
  e = VerificarEficienciaAfastada(NoSobreposto(2), 1, 1.0f);
  EXPECT_TRUE(e.foraDoAbaco);
  EXPECT_FALSE(e.passou);

  // Overlap of square members, diagonal 1: x = b0/t0 = 20, q = 3500·1/(3500·0.5) = 2.0.
  // Ov 50, chart 2: 0.55 − 0.11·5/7.5 = 0.4767; Ov 80 and 100, chart 3: 1 − 0.07·0.88/5.88 =
  // 0.9895.
  struct Caso {
    float Ov;
    bool semFaixa;
    double Ck;
  };
  const Caso casos[] = {{50, false, 0.4767},
                        {80, false, 0.9895},
                        {100, false, 0.9895},
                        {49.9f, true, 0},
                        {100.1f, true, 0}};
  for (const auto& c : casos) {
    const EficienciaSobreposta s = VerificarEficienciaSobreposta(NoSobreposto(1), 1, c.Ov);
    EXPECT_EQ(s.semFaixa, c.semFaixa) << c.Ov;
    if (!c.semFaixa) teste::ExpectQuatroDigitos(s.eficiencia.Ef, c.Ck, "Ck");
  }

  // Overlap with a rectangular member: chart 4 at x = h1/h0 = 0.5, q = h0/t0 = 20:
  // 0.325 + 0.01·0.05/0.15 = 0.3283; Ef = 0.3283·3500·1/(3500·0.5) = 0.6567, both diagonals alike.
  const Eficiencia d1 = VerificarEficienciaSobrepostaRetangular(NoSobreposto(1), 1, 1.0f);
  const Eficiencia d2 = VerificarEficienciaSobrepostaRetangular(NoSobreposto(1), 2, 1.0f);
  teste::ExpectQuatroDigitos(d1.C, 0.3283, "Ce");
  teste::ExpectQuatroDigitos(d1.Ef, 0.6567, "Ef1");
  EXPECT_EQ(d1.Ef, d2.Ef);
}

}  // namespace
}  // namespace pelvarn::tubular
