// Design charts of the tubular nodes: the digitized tables as typed, the band
// readings at their edges (ends of the bands, curves without a reading,
// extrapolation, the vertical step), the nearest-curve interpolation of the
// interaction charts and its plane geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "connections/tubular/Abacos.h"

namespace pelvarn::tubular::abacos {
namespace {

using Leitura = double (*)(double, double);

// Point counts and coordinate sums per chart, as typed (the six contour
// outliers left out).
struct Totais {
  const char* nome;
  std::span<const Curva> familia;
  int pontos;
  double somaX, somaY;
};

TEST(Abacos, TabelasComoDigitadas) {
  const Totais casos[] = {
      {"G2", kCircularG2, 54, 30.025, 21.955},
      {"G6", kCircularG6, 52, 30.01, 18.052},
      {"G10", kCircularG10, 55, 30.72, 18.094},
      {"overlap", kCircularOverlap, 62, 34.98, 31.494},
      {"tracao", kTracao, 37, 24.15, 12.825},
      {"compressao", kCompressao, 35, 21.545, 10.055},
      {"grafico 4", kGrafico4, 35, 18.69, 13.27},
      {"grafico 1", kGrafico1, 20, 490, 7.62},
      {"grafico 2", kGrafico2, 22, 467.5, 9.53},
      {"grafico 3", kGrafico3, 20, 485.87, 17.785},
      {"interacao 1", kInteracao1, 76, 143.798, 1984.25},
      {"interacao 2", kInteracao2, 57, 113.71, 1512.6},
  };
  for (const auto& c : casos) {
    int n = 0;
    double sx = 0, sy = 0;
    for (const Curva& curva : c.familia)
      for (const Ponto& p : curva.pontos) {
        ++n;
        sx += p.x;
        sy += p.y;
      }
    EXPECT_EQ(n, c.pontos) << c.nome;
    EXPECT_NEAR(sx, c.somaX, 1e-9) << c.nome;
    EXPECT_NEAR(sy, c.somaY, 1e-9) << c.nome;
  }
  // The contour families in their order: the first curve carries the fallback
  // label 1.0.
  EXPECT_EQ(std::size(kInteracao1), 18u);
  EXPECT_EQ(std::size(kInteracao2), 13u);
  EXPECT_EQ(kInteracao1[0].p, 1.0);
  EXPECT_EQ(kInteracao2[0].p, 1.0);
  EXPECT_EQ(kInteracao2[12].p, 0.42);
}

struct CasoBanda {
  const char* nome;
  Leitura ler;
  double x, p, esperado;
};

TEST(Abacos, LeiturasNasBordasDasFaixas) {
  const CasoBanda casos[] = {
      {"circular, p no primeiro limite: sem leitura", LeGraficoCircularG2, 0.5, 10, 0.0},
      {"circular, p sobre a curva 15", LeGraficoCircularG2, 0.5, 15, 0.525},
      {"circular, meio da faixa 10-15", LeGraficoCircularG2, 0.5, 12.5, 0.5575},
      {"circular, p acima de 50 extrapola a faixa 40-50", LeGraficoCircularG2, 0.5, 60, 0.265},
      {"circular, p abaixo de 10", LeGraficoCircularOverlap, 0.5, 8, 0.0},
      // 0.54 + (0.44 − 0.54)/0.15·0.02
      {"tracao, curva 10 sozinha", LeGraficoTracao, 0.22, 10, 0.526667},
      {"tracao, curva 15 sem leitura em 0.22", LeGraficoTracao, 0.22, 12, 0.0},
      // 0.57 + (0.57 − 0.4)/0.05·0.1: the last segment of curve 35,
      // extrapolated.
      {"tracao, curva 35 sozinha, alem do fim", LeGraficoTracao, 1.1, 40, 0.91},
      {"compressao, p abaixo da primeira curva", LeGraficoCompressao, 0.4, 5, 0.415},
      {"grafico 4, x no degrau: valor de cima", LeGrafico4, 0.81, 10, 0.665},
      {"grafico 4, antes do degrau", LeGrafico4, 0.8, 10, 0.59},
      // 0.25 + (0.2 − 0.25)/7.5·5
      {"grafico 1, p abaixo de 0.6: curva 0.6", LeGrafico1, 20, 0.5, 0.216667},
      // 0.55 + (0.44 − 0.55)/7.5·5
      {"grafico 2, p acima de 2.0: curva 2.0", LeGrafico2, 20, 2.4, 0.476667},
      {"grafico 3, curva 2.0 sem leitura antes de 19.12", LeGrafico3, 15, 2.0, 0.0},
  };
  for (const auto& c : casos) EXPECT_NEAR(c.ler(c.x, c.p), c.esperado, 1e-6) << c.nome;
}

// At a curve's parameter a band chart returns that curve; between two curves it
// is linear in p.
TEST(Abacos, FaixasSaoLinearesEmP) {
  struct Grafico {
    const char* nome;
    Leitura ler;
    std::span<const Curva> familia;
    bool circular;
    std::vector<double> xs;
  };
  const std::vector<double> razoes{0.3, 0.55, 0.85, 1.0};
  const std::vector<double> esbeltezas{20, 25, 30, 35};
  const Grafico graficos[] = {
      {"G2", LeGraficoCircularG2, kCircularG2, true, razoes},
      {"G6", LeGraficoCircularG6, kCircularG6, true, razoes},
      {"G10", LeGraficoCircularG10, kCircularG10, true, razoes},
      {"overlap", LeGraficoCircularOverlap, kCircularOverlap, true, razoes},
      {"tracao", LeGraficoTracao, kTracao, false, razoes},
      {"compressao", LeGraficoCompressao, kCompressao, false, razoes},
      {"grafico 4", LeGrafico4, kGrafico4, false, razoes},
      {"grafico 1", LeGrafico1, kGrafico1, false, esbeltezas},
      {"grafico 2", LeGrafico2, kGrafico2, false, esbeltezas},
      {"grafico 3", LeGrafico3, kGrafico3, false, esbeltezas},
  };
  for (const auto& g : graficos) {
    for (std::size_t k = 0; k + 1 < g.familia.size(); ++k) {
      const Curva& inferior = g.familia[k];
      const Curva& superior = g.familia[k + 1];
      for (double x : g.xs) {
        const double yL = LeCurva(inferior.pontos, x), yU = LeCurva(superior.pontos, x);
        ASSERT_GE(yL, 0) << g.nome << " x " << x;
        ASSERT_GE(yU, 0) << g.nome << " x " << x;
        const bool semLeituraNoInicio = g.circular && k == 0;
        EXPECT_NEAR(g.ler(x, inferior.p), semLeituraNoInicio ? 0.0 : yL, 1e-6)
            << g.nome << " p " << inferior.p << " x " << x;
        EXPECT_NEAR(g.ler(x, superior.p), yU, 1e-6) << g.nome << " p " << superior.p;
        for (double t : {0.25, 0.5, 0.75}) {
          const double p = inferior.p + t * (superior.p - inferior.p);
          EXPECT_NEAR(g.ler(x, p), yL + t * (yU - yL), 1e-6) << g.nome << " p " << p << " x " << x;
        }
      }
    }
  }
}

TEST(Abacos, GeometriaDoPlano) {
  struct Distancia {
    double x1, y1, x2, y2, px, py, esperado;
  };
  const Distancia distancias[] = {
      {0, 0, 2, 2, 0, 2, std::sqrt(2.0)},     // foot (1, 1)
      {0, 0, 2, 2, 5, 5, kSemPerpendicular},  // foot beyond the segment
      {1, 0, 1, 4, 3, 2, 2},                  // vertical
      {1, 0, 1, 4, 3, 5, kSemPerpendicular},  // vertical, beside its end
      {0, 1, 4, 1, 2, 4, 3},                  // horizontal
      {0, 1, 4, 1.0005, 2, 4, 3},             // nearly horizontal: taken as horizontal
      {4, 1, 0, 1, 5, 4, kSemPerpendicular},  // horizontal, beside its end
      {1, 1, 1, 1, 2, 2, kSemPerpendicular},  // a segment of coinciding ends
  };
  for (const auto& d : distancias)
    EXPECT_NEAR(DistanciaPontoSegmento(d.x1, d.y1, d.x2, d.y2, d.px, d.py), d.esperado, 1e-9)
        << d.x1 << "," << d.y1 << " " << d.x2 << "," << d.y2 << " to " << d.px << "," << d.py;

  constexpr double pi = std::numbers::pi;
  struct Angulo {
    double x1, y1, x2, y2, esperado;
  };
  const Angulo angulos[] = {
      {0, 0, 0, 0, 0},
      {0, 0, 1, 0, 0},
      {0, 0, -1, 0, pi},
      {0, 0, 0, 1, pi / 2},
      {0, 0, 0, -1, 3 * pi / 2},
      {0, 0, -1, 1, 3 * pi / 4},
      {0, 0, -1, -1, 5 * pi / 4},
      {0, 0, 1, -1, 7 * pi / 4},
      {0, 0, 1, 1, pi / 4},
      {0, 0, 1, -0.0005, 0},  // snapped to the axis
  };
  for (const auto& a : angulos)
    EXPECT_NEAR(AnguloSegmento(a.x1, a.y1, a.x2, a.y2), a.esperado, 1e-12) << a.x2 << "," << a.y2;

  // The 0.001 tolerance is strict.
  EXPECT_TRUE(CoordenadaIgual(1.0, 1.0009));
  EXPECT_FALSE(CoordenadaIgual(1.0, 1.0011));
  EXPECT_TRUE(CoordenadaMaiorOuIgual(0.9995, 1.0));
  EXPECT_FALSE(CoordenadaMenorOuIgual(1.002, 1.0));
}

// Two horizontal curves, labels 1.0 at y = 0 and 0.5 at y = 10, over 0 <= x
// <= 10.
constexpr Ponto kBaixo[] = {{0, 0}, {10, 0}};
constexpr Ponto kAlto[] = {{0, 10}, {10, 10}};
constexpr Curva kDuasCurvas[] = {{1.0, kBaixo}, {0.5, kAlto}};

TEST(Abacos, InterpolacaoEntreCurvas) {
  // Nearest first: 1.0 + (0.5 − 1.0)·2/(2 + 8) = 0.9.
  EXPECT_NEAR(InterpolarCurvas(5, 2, kDuasCurvas), 0.9, 1e-12);
  // Nearest second: it takes the first place and the second stays empty (2000,
  // first label): 0.5 + (1.0 − 0.5)·2/(2 + 2000).
  EXPECT_NEAR(InterpolarCurvas(5, 8, kDuasCurvas), 0.5 + 0.5 * 2 / 2002.0, 1e-12);
  // On a curve (within 0.01): its label exactly.
  EXPECT_EQ(InterpolarCurvas(5, 9.995, kDuasCurvas), 0.5);
  // No perpendicular foot on any segment: the first label.
  EXPECT_EQ(InterpolarCurvas(20, 5, kDuasCurvas), 1.0);

  EXPECT_EQ(LeGraficoInteracao1(7.5, 1), 1.0);
  EXPECT_EQ(LeGraficoInteracao1(11.15, 1.5), 0.8);
  EXPECT_EQ(LeGraficoInteracao2(21, 2), 0.6);
  EXPECT_EQ(LeGraficoInteracao1(1000, 100), 1.0);
}

// Every reading over the charts' field is a label between 0.42 and 1.0; where
// the left-out point (1.5, 89) of curve 0.9 used to pull the readings at
// h/b 1.1-1.2 up towards 0.9, they now follow the curves 0.52 to 0.6 around
// them.
TEST(Abacos, InteracaoDentroDosRotulos) {
  for (double x = 1.0; x <= 3.5; x += 0.05)
    for (double y = 5; y <= 45; y += 0.5) {
      const double r1 = LeGraficoInteracao1(y, x), r2 = LeGraficoInteracao2(y, x);
      ASSERT_TRUE(r1 >= 0.42 && r1 <= 1.0) << x << "," << y << " " << r1;
      ASSERT_TRUE(r2 >= 0.42 && r2 <= 1.0) << x << "," << y << " " << r2;
    }
  for (double y : {24.0, 30.0, 36.0, 43.0}) EXPECT_LT(LeGraficoInteracao1(y, 1.15), 0.65) << y;
}

}  // namespace
}  // namespace pelvarn::tubular::abacos
