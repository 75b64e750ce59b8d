#include "connections/tubular/Abacos.h"

#include <cmath>
#include <numbers>

#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"

namespace pelvarn::tubular::abacos {

namespace {

constexpr double kPi = std::numbers::pi;

// How a band chart reads p outside the bands of its inner curves.
enum class Extremos {
  // p at or below the first curve: no reading; the top band stays open, so p
  // above the last curve
  // extrapolates linearly in p.
  Circulares,
  // p at or beyond an end curve: that curve alone.
  Limitados,
};

// A band chart: its curves, how its ends read, and the first band whose lower
// curve belongs to it (p equal to the lower parameter); the bands below take p
// strictly above their lower curve.
struct Abaco {
  std::span<const Curva> curvas;
  Extremos extremos;
  int primeiraFaixaComLimiteInferior;
};

// Circular charts: 10 < p <= 15, 15 < p <= 20, 20 < p < 30, 30 <= p < 40, p
// >= 40.
constexpr int kFaixaInclusivaCirculares = 3;
// The other charts: first < p < second, then [p(i), p(i+1)).
constexpr int kFaixaInclusivaLimitados = 1;

constexpr Abaco kAbacoCircularG2{kCircularG2, Extremos::Circulares, kFaixaInclusivaCirculares};
constexpr Abaco kAbacoCircularG6{kCircularG6, Extremos::Circulares, kFaixaInclusivaCirculares};
constexpr Abaco kAbacoCircularG10{kCircularG10, Extremos::Circulares, kFaixaInclusivaCirculares};
constexpr Abaco kAbacoCircularOverlap{kCircularOverlap, Extremos::Circulares,
                                      kFaixaInclusivaCirculares};
constexpr Abaco kAbacoTracao{kTracao, Extremos::Limitados, kFaixaInclusivaLimitados};
constexpr Abaco kAbacoCompressao{kCompressao, Extremos::Limitados, kFaixaInclusivaLimitados};
constexpr Abaco kAbaco1{kGrafico1, Extremos::Limitados, kFaixaInclusivaLimitados};
constexpr Abaco kAbaco2{kGrafico2, Extremos::Limitados, kFaixaInclusivaLimitados};
constexpr Abaco kAbaco3{kGrafico3, Extremos::Limitados, kFaixaInclusivaLimitados};
constexpr Abaco kAbaco4{kGrafico4, Extremos::Limitados, kFaixaInclusivaLimitados};

constexpr double kSemLeitura = -1.0;
constexpr double kSemCurvaProxima = 1000.0;  // segments farther than this are not candidates
constexpr float kSobreACurva = 0.01f;        // a point this close to a curve takes its label
constexpr double kToleranciaCoordenada = 0.001;
constexpr double kFolgaPe = 0.01;  // widening of the segment's box for the foot
constexpr double kDistanciaSegundoPonto = 400.0;

// The band that holds p, tested from the highest down: indices of its lower and
// upper curves (equal when one curve is read alone), or false where the chart
// has no reading.
bool EscolherFaixa(const Abaco& abaco, double p, int& inferior, int& superior) {
  const int n = static_cast<int>(abaco.curvas.size());
  if (abaco.extremos == Extremos::Limitados && p >= abaco.curvas[n - 1].p) {
    inferior = superior = n - 1;
    return true;
  }
  for (int i = n - 2; i >= 0; --i) {
    const double pL = abaco.curvas[i].p;
    const bool naFaixa = i >= abaco.primeiraFaixaComLimiteInferior ? p >= pL : p > pL;
    if (naFaixa) {
      inferior = i;
      superior = i + 1;
      return true;
    }
  }
  if (abaco.extremos == Extremos::Circulares) return false;
  inferior = superior = 0;
  return true;
}

double LerAbaco(const Abaco& abaco, double x, double p) {
  int inferior = 0, superior = 0;
  if (!EscolherFaixa(abaco, p, inferior, superior)) return 0.0;
  const Curva& cL = abaco.curvas[inferior];
  const Curva& cU = abaco.curvas[superior];
  const double yL = LeCurva(cL.pontos, x);
  const double yU = LeCurva(cU.pontos, x);
  if (yL < 0 || yU < 0) return 0.0;
  if (inferior == superior) return yU;
  // y = yU + (yL − yU)·(pU − p)/(pU − pL)
  const double multiplicador = 1.0 / (cU.p - cL.p);
  const double w = (cU.p - p) * multiplicador;
  return yU + (yL - yU) * w;
}

// Foot of the perpendicular from (px, py) onto the line through (x1, y1) and
// (x2, y2), the perpendicular drawn through a second point at the segment's
// direction plus π/2.
void PePerpendicular(double x1, double y1, double x2, double y2, double px, double py, double& xf,
                     double& yf) {
  const double a = AnguloSegmento(x1, y1, x2, y2) + kPi / 2;
  const double qx = px + kDistanciaSegundoPonto * std::cos(a);
  const double qy = py + kDistanciaSegundoPonto * std::sin(a);
  const double m = (y2 - y1) / (x2 - x1);   // the segment's line
  const double mp = (qy - py) / (qx - px);  // the perpendicular
  xf = (py - y1 + m * x1 - mp * px) / (m - mp);
  yf = y1 + m * (xf - x1);
}

// A segment along an axis: distance across it, accepted when the point lies
// within its length.
double DistanciaSegmentoAlinhado(double c1, double pc, double a1, double a2, double pa) {
  const double d = CoordenadaIgual(c1, pc) ? 0.0 : std::fabs(c1 - pc);
  const double menor = std::fmin(a1, a2), maior = std::fmax(a1, a2);
  return CoordenadaMenorOuIgual(menor, pa) && CoordenadaMaiorOuIgual(maior, pa) ? d
                                                                                : kSemPerpendicular;
}

}  // namespace

double LeCurva(std::span<const Ponto> curva, double x) {
  for (int i = static_cast<int>(curva.size()) - 2; i >= 0; --i) {
    const Ponto& a = curva[i];
    const Ponto& b = curva[i + 1];
    if (x == a.x) return a.y;
    if (x > a.x)
      return Interpolar(static_cast<float>(a.x), static_cast<float>(b.x), static_cast<float>(a.y),
                        static_cast<float>(b.y), static_cast<float>(x));
  }
  return kSemLeitura;
}

double LeGraficoCircularG2(double x, double p) { return LerAbaco(kAbacoCircularG2, x, p); }
double LeGraficoCircularG6(double x, double p) { return LerAbaco(kAbacoCircularG6, x, p); }
double LeGraficoCircularG10(double x, double p) { return LerAbaco(kAbacoCircularG10, x, p); }
double LeGraficoCircularOverlap(double x, double p) {
  return LerAbaco(kAbacoCircularOverlap, x, p);
}
double LeGraficoTracao(double x, double p) { return LerAbaco(kAbacoTracao, x, p); }
double LeGraficoCompressao(double x, double p) { return LerAbaco(kAbacoCompressao, x, p); }
double LeGrafico1(double x, double p) { return LerAbaco(kAbaco1, x, p); }
double LeGrafico2(double x, double p) { return LerAbaco(kAbaco2, x, p); }
double LeGrafico3(double x, double p) { return LerAbaco(kAbaco3, x, p); }
double LeGrafico4(double x, double p) { return LerAbaco(kAbaco4, x, p); }

double LeGraficoInteracao1(double y, double x) { return InterpolarCurvas(x, y, kInteracao1); }
double LeGraficoInteracao2(double y, double x) { return InterpolarCurvas(x, y, kInteracao2); }

double InterpolarCurvas(double x, double y, std::span<const Curva> familia) {
  double melhor1 = kSemCurvaProxima, melhor2 = 2 * kSemCurvaProxima;
  std::size_t k1 = 0, k2 = 0;
  for (std::size_t k = 0; k < familia.size(); ++k) {
    const auto& pts = familia[k].pontos;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      const double d = DistanciaPontoSegmento(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, x, y);
      if (Igual(0.0f, static_cast<float>(d), kSobreACurva)) return familia[k].p;
      if (d > kSemCurvaProxima) continue;
      if (d < melhor1) {
        melhor1 = d;
        k1 = k;
      } else if (d < melhor2) {
        melhor2 = d;
        k2 = k;
      }
    }
  }
  const double r1 = familia[k1].p, r2 = familia[k2].p;
  return r1 + (r2 - r1) * melhor1 / (melhor1 + melhor2);
}

bool CoordenadaIgual(double a, double b) {
  return a == b || std::fabs(a - b) < kToleranciaCoordenada;
}
bool CoordenadaMaiorOuIgual(double a, double b) { return CoordenadaIgual(a, b) || a > b; }
bool CoordenadaMenorOuIgual(double a, double b) { return CoordenadaIgual(a, b) || a < b; }

double DistanciaPontoSegmento(double x1, double y1, double x2, double y2, double px, double py) {
  const bool mesmoX = CoordenadaIgual(x1, x2), mesmoY = CoordenadaIgual(y1, y2);
  if (mesmoX && !mesmoY) return DistanciaSegmentoAlinhado(x1, px, y1, y2, py);
  if (mesmoY && !mesmoX) return DistanciaSegmentoAlinhado(y1, py, x1, x2, px);
  if (x1 == x2 || y1 == y2) return kSemPerpendicular;  // ends that coincide
  double xf = 0, yf = 0;
  PePerpendicular(x1, y1, x2, y2, px, py, xf, yf);
  const bool noSegmento = CoordenadaMaiorOuIgual(xf, std::fmin(x1, x2) - kFolgaPe) &&
                          CoordenadaMenorOuIgual(xf, std::fmax(x1, x2) + kFolgaPe) &&
                          CoordenadaMaiorOuIgual(yf, std::fmin(y1, y2) - kFolgaPe) &&
                          CoordenadaMenorOuIgual(yf, std::fmax(y1, y2) + kFolgaPe);
  return noSegmento ? std::hypot(px - xf, py - yf) : kSemPerpendicular;
}

double AnguloSegmento(double x1, double y1, double x2, double y2) {
  const bool mesmoX = CoordenadaIgual(x1, x2), mesmoY = CoordenadaIgual(y1, y2);
  if (mesmoX && mesmoY) return 0.0;
  if (mesmoY) return x1 < x2 ? 0.0 : kPi;
  if (mesmoX) return y1 < y2 ? kPi / 2 : 3 * kPi / 2;
  const double inclinacao = std::atan((y2 - y1) / (x2 - x1));
  if (x1 > x2 && y2 > y1) return kPi - std::fabs(inclinacao);
  if (x1 > x2 && y1 > y2) return inclinacao + kPi;
  if (x1 < x2 && y1 > y2) return 2 * kPi - std::fabs(inclinacao);
  if (x1 < x2 && y1 < y2) return inclinacao;
  return 0.0;
}

}  // namespace pelvarn::tubular::abacos
