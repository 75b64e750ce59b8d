// Plots every design chart of the tubular node from its constant tables, one SVG per chart, so
// that a reviewer can lay them over the printed charts: the digitized points of each curve joined
// by lines and labelled with the curve's parameter; for the band charts the reading halfway between
// two curves (dashed), which must run between them; for the contour charts the label the reading
// gives over the plane, as shaded cells behind the curves. Each chart is written as SVG and as PNG.
//
//   abacos-tubulares <output folder>

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtSvg/QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "connections/tubular/Abacos.h"

namespace {

using namespace pelvarn::tubular::abacos;

enum class Tipo { Faixas, Contornos };

struct Grafico {
  const char* arquivo;
  const char* titulo;
  const char* eixoX;
  const char* eixoY;
  const char* parametro;
  std::span<const Curva> curvas;
  Tipo tipo;
  double (*ler)(double, double);  // band charts: ler(x, p); contour charts: ler(y, x)
};

double LerInteracao1(double y, double x) { return LeGraficoInteracao1(y, x); }
double LerInteracao2(double y, double x) { return LeGraficoInteracao2(y, x); }

const Grafico kGraficos[] = {
    {"circular_g2", "Tubos circulares, afastamento g/t0 = 2", "d1/d0", "Ce", "d0/t0", kCircularG2, Tipo::Faixas, &LeGraficoCircularG2},
    {"circular_g6", "Tubos circulares, afastamento g/t0 = 6", "d1/d0", "Ce", "d0/t0", kCircularG6, Tipo::Faixas, &LeGraficoCircularG6},
    {"circular_g10", "Tubos circulares, afastamento g/t0 = 10", "d1/d0", "Ce", "d0/t0", kCircularG10, Tipo::Faixas, &LeGraficoCircularG10},
    {"circular_overlap", "Tubos circulares, sobreposição", "d1/d0", "Ce", "d0/t0", kCircularOverlap, Tipo::Faixas, &LeGraficoCircularOverlap},
    {"tracao", "Banzo retangular, barra tracionada", "β", "Ce", "b0/t0", kTracao, Tipo::Faixas, &LeGraficoTracao},
    {"compressao", "Banzo retangular, barra comprimida", "β", "Ce", "b0/t0", kCompressao, Tipo::Faixas, &LeGraficoCompressao},
    {"grafico1", "Gráfico 1", "x", "C", "p", kGrafico1, Tipo::Faixas, &LeGrafico1},
    {"grafico2", "Gráfico 2", "x", "C", "p", kGrafico2, Tipo::Faixas, &LeGrafico2},
    {"grafico3", "Gráfico 3", "x", "C", "p", kGrafico3, Tipo::Faixas, &LeGrafico3},
    {"grafico4", "Gráfico 4", "β", "Ce", "b0/t0", kGrafico4, Tipo::Faixas, &LeGrafico4},
    {"interacao1", "Interação esforço axial - momento fletor, h ≥ b", "h/b", "b/t", "k", kInteracao1, Tipo::Contornos, &LerInteracao1},
    {"interacao2", "Interação esforço axial - momento fletor, h < b", "h/b", "b/t", "k", kInteracao2, Tipo::Contornos, &LerInteracao2},
};

// Page and plot area, pixels.
constexpr int kLargura = 900, kAltura = 640;
constexpr QRectF kArea(80, 50, 760, 520);
constexpr int kAmostras = 200;   // samples of a reading across the chart
constexpr int kCelulas = 80;     // contour charts: cells along each axis

struct Limites {
  double x0, x1, y0, y1;
};

Limites LimitesDe(std::span<const Curva> curvas) {
  Limites l{1e30, -1e30, 1e30, -1e30};
  for (const Curva& c : curvas) {
    for (const Ponto& p : c.pontos) {
      l.x0 = std::min(l.x0, p.x);
      l.x1 = std::max(l.x1, p.x);
      l.y0 = std::min(l.y0, p.y);
      l.y1 = std::max(l.y1, p.y);
    }
  }
  const double mx = (l.x1 - l.x0) * 0.05, my = (l.y1 - l.y0) * 0.08;
  return {l.x0 - mx, l.x1 + mx, std::max(0.0, l.y0 - my), l.y1 + my};
}

QColor CorDaCurva(int i, int n) { return QColor::fromHsv((i * 300) / std::max(1, n), 220, 190); }

class Plano {
 public:
  explicit Plano(const Limites& l) : l_(l) {}
  QPointF operator()(double x, double y) const {
    return {kArea.left() + (x - l_.x0) / (l_.x1 - l_.x0) * kArea.width(),
            kArea.bottom() - (y - l_.y0) / (l_.y1 - l_.y0) * kArea.height()};
  }
  const Limites& L() const { return l_; }

 private:
  Limites l_;
};

// Ten divisions on each axis with their values.
void Eixos(QPainter& g, const Plano& pl, const Grafico& gr) {
  const Limites& l = pl.L();
  g.setPen(QPen(QColor(220, 220, 220), 0.8));
  g.setFont(QFont("DejaVu Sans", 9));
  for (int i = 0; i <= 10; ++i) {
    const double x = l.x0 + (l.x1 - l.x0) * i / 10.0, y = l.y0 + (l.y1 - l.y0) * i / 10.0;
    g.setPen(QPen(QColor(220, 220, 220), 0.8));
    g.drawLine(pl(x, l.y0), pl(x, l.y1));
    g.drawLine(pl(l.x0, y), pl(l.x1, y));
    g.setPen(Qt::black);
    g.drawText(pl(x, l.y0) + QPointF(-14, 16), QString::number(x, 'g', 3));
    g.drawText(pl(l.x0, y) + QPointF(-50, 4), QString::number(y, 'g', 3));
  }
  g.setPen(QPen(Qt::black, 1.2));
  g.setBrush(Qt::NoBrush);
  g.drawRect(kArea);
  g.setFont(QFont("DejaVu Sans", 12));
  g.drawText(QPointF(kArea.left(), 30), QString::fromUtf8(gr.titulo));
  g.setFont(QFont("DejaVu Sans", 10));
  g.drawText(QPointF(kArea.center().x(), kAltura - 30), QString::fromUtf8(gr.eixoX));
  g.drawText(QPointF(10, kArea.top() - 10), QString::fromUtf8(gr.eixoY));
}

void Curvas(QPainter& g, const Plano& pl, const Grafico& gr) {
  const int n = static_cast<int>(gr.curvas.size());
  g.setFont(QFont("DejaVu Sans", 9));
  for (int i = 0; i < n; ++i) {
    const Curva& c = gr.curvas[i];
    const QColor cor = CorDaCurva(i, n);
    QPainterPath caminho;
    for (std::size_t k = 0; k < c.pontos.size(); ++k) {
      const QPointF q = pl(c.pontos[k].x, c.pontos[k].y);
      if (k == 0) caminho.moveTo(q); else caminho.lineTo(q);
    }
    g.setPen(QPen(cor, 1.6));
    g.setBrush(Qt::NoBrush);
    g.drawPath(caminho);
    g.setBrush(cor);
    for (const Ponto& p : c.pontos) g.drawEllipse(pl(p.x, p.y), 2.5, 2.5);
    const Ponto& fim = c.pontos.back();
    g.setPen(cor);
    g.drawText(pl(fim.x, fim.y) + QPointF(5, -3),
               QString::fromUtf8(gr.parametro) + " = " + QString::number(c.p, 'g', 4));
  }
}

// Band charts: the reading halfway between each two curves, over the chart's span of x.
void LeiturasIntermediarias(QPainter& g, const Plano& pl, const Grafico& gr) {
  g.setPen(QPen(QColor(90, 90, 90), 1.0, Qt::DashLine));
  g.setBrush(Qt::NoBrush);
  const Limites& l = pl.L();
  for (std::size_t i = 0; i + 1 < gr.curvas.size(); ++i) {
    const double p = (gr.curvas[i].p + gr.curvas[i + 1].p) / 2.0;
    QPainterPath caminho;
    bool aberto = false;
    for (int k = 0; k <= kAmostras; ++k) {
      const double x = l.x0 + (l.x1 - l.x0) * k / kAmostras;
      const double y = gr.ler(x, p);
      if (!(y > 0)) {
        aberto = false;
        continue;
      }
      if (aberto) caminho.lineTo(pl(x, y)); else caminho.moveTo(pl(x, y));
      aberto = true;
    }
    g.drawPath(caminho);
  }
}

// Contour charts: each cell shaded by the label the reading gives at its centre.
void Campo(QPainter& g, const Plano& pl, const Grafico& gr) {
  double kMin = 1e30, kMax = -1e30;
  for (const Curva& c : gr.curvas) {
    kMin = std::min(kMin, c.p);
    kMax = std::max(kMax, c.p);
  }
  const Limites& l = pl.L();
  g.setPen(Qt::NoPen);
  for (int i = 0; i < kCelulas; ++i) {
    for (int j = 0; j < kCelulas; ++j) {
      const double x = l.x0 + (l.x1 - l.x0) * (i + 0.5) / kCelulas;
      const double y = l.y0 + (l.y1 - l.y0) * (j + 0.5) / kCelulas;
      const double k = gr.ler(y, x);
      const double t = std::clamp((k - kMin) / (kMax - kMin), 0.0, 1.0);
      g.setBrush(QColor::fromHsvF(0.6 * (1.0 - t), 0.35, 1.0));
      const QPointF a = pl(l.x0 + (l.x1 - l.x0) * i / kCelulas, l.y0 + (l.y1 - l.y0) * (j + 1) / kCelulas);
      const QPointF b = pl(l.x0 + (l.x1 - l.x0) * (i + 1) / kCelulas, l.y0 + (l.y1 - l.y0) * j / kCelulas);
      g.drawRect(QRectF(a, b));
    }
  }
}

void Desenhar(QPainter& g, const Grafico& gr) {
  g.setRenderHint(QPainter::Antialiasing);
  g.fillRect(QRect(0, 0, kLargura, kAltura), Qt::white);
  const Plano pl(LimitesDe(gr.curvas));
  if (gr.tipo == Tipo::Contornos) Campo(g, pl, gr);
  Eixos(g, pl, gr);
  if (gr.tipo == Tipo::Faixas) LeiturasIntermediarias(g, pl, gr);
  Curvas(g, pl, gr);
}

// The chart as SVG and as a PNG of twice its size.
bool Plotar(const Grafico& gr, const std::filesystem::path& pasta) {
  const std::filesystem::path base = pasta / gr.arquivo;
  QSvgGenerator svg;
  svg.setFileName(QString::fromStdString(base.string() + ".svg"));
  svg.setSize(QSize(kLargura, kAltura));
  svg.setViewBox(QRect(0, 0, kLargura, kAltura));
  svg.setTitle(QString::fromUtf8(gr.arquivo));  // the generator writes the title unescaped
  QPainter g;
  if (!g.begin(&svg)) return false;
  Desenhar(g, gr);
  if (!g.end()) return false;

  constexpr int kEscala = 2;
  QImage imagem(kLargura * kEscala, kAltura * kEscala, QImage::Format_RGB32);
  if (!g.begin(&imagem)) return false;
  g.scale(kEscala, kEscala);
  Desenhar(g, gr);
  g.end();
  return imagem.save(QString::fromStdString(base.string() + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: abacos-tubulares <output folder>\n");
    return 2;
  }
  const std::filesystem::path pasta = argv[1];
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  if (erro) {
    std::fprintf(stderr, "%s: %s\n", pasta.c_str(), erro.message().c_str());
    return 1;
  }
  for (const Grafico& gr : kGraficos) {
    if (!Plotar(gr, pasta)) {
      std::fprintf(stderr, "could not write %s.svg\n", gr.arquivo);
      return 1;
    }
  }
  return 0;
}
