// The web and the bottom chord of the truss in elevation: the diagonals (with the node lines, the
// depth and chord dimensions and the top chord's label), the verticals and the bottom chord with
// its dimension chain. The panels divide the drawn truss of the elevation set-up: nodes from x0 to
// x0 + comprimento_trelica, so the web meets the chords whatever the supports. No layer is chosen
// here: each entity goes to the layer the previous call left current.

#include <algorithm>
#include <array>
#include <cmath>

#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCorDoRotulo = 255, kCorDoTextoDoRotulo = 2, kAnexoDoRotulo = 9;
constexpr double kCadeiaExternaDoBanzoInferior = 300.0;  // the bottom chord's outer chain below it
constexpr double kAlturaDoRotulo = 30.0;
constexpr int kCorDoNo = 5;
constexpr const char* kTracejadoDoNo = "ACAD_ISO04W100";
constexpr int kCotaAlinhada = 1, kCotaVertical = 2, kCotaHorizontal = 3;

// How far past the chords the trimming rectangles reach, and how far the web stops short of them.
constexpr double kAlemDoBanzo = 300.0, kAlemDaPonta = 500.0, kFolgaDaAlma = 100.0;

}  // namespace

std::vector<double> PosicoesDosMontantes(const std::string& modelo, double q, double painel) {
  // Model "3": one at each interior top node; the others: one at every interior node of both
  // chords. Whole counters against the real panel count.
  const bool soNosSuperiores = modelo == "3";
  const double passo = soNosSuperiores ? painel : painel / 2.0;
  const double limite = soNosSuperiores ? q - 1.0 : 2.0 * q - 1.0;
  std::vector<double> x;
  for (int i = 1; i - 1 < limite; ++i) x.push_back(i * passo);
  return x;
}

namespace ac {

BanzoInferiorDaTrelica BanzoInferior(double Lt, double q, double m) {
  const double p = Lt / q;
  const double entreAsPontas = (q - 1.0) * p + 2.0 * m;
  // Cut to the whole millimetre the bill lists, centred on its nodes: every chain over the chord then
  // reads the bill's length, whatever fraction its ends stand at.
  BanzoInferiorDaTrelica b;
  b.comprimento = std::round(entreAsPontas);
  b.inicio = p / 2.0 - m - (b.comprimento - entreAsPontas) / 2.0;
  return b;
}

}  // namespace ac

namespace {

// The panels of a truss `comprimento` long.
CAcVuzarodmento::PainelDaTrelica PainelDe(const CAcVuzarodmento& e, double x0, double y0, double S,
                                         double comprimento) {
  CAcVuzarodmento::PainelDaTrelica g;
  g.x0 = x0;
  g.y0 = y0;
  g.S = S;
  g.comprimento = comprimento;
  g.eE = e.Arranjo.apoio_e.folga;
  g.eD = e.Arranjo.apoio_d.folga;
  g.n = e.q_modulos;
  g.p = g.comprimento / g.n;
  g.h = g.p / 2.0;
  g.L = e.altura_trelica;
  g.Ht = e.AlturaBarra(CAcVuzarodmento::kBanzoSuperior);
  g.Hb = e.AlturaBarra(CAcVuzarodmento::kBanzoInferior);
  g.ct = e.CentroBarra(1);
  g.cb = e.CentroBarra(0);
  g.Yt = y0 + g.Ht / 2.0 - g.ct;
  g.Yb = y0 - g.L + g.Ht / 2.0 + g.Hb - g.cb;
  g.Yc = y0 - g.L + g.Ht / 2.0 + g.Hb / 2.0;
  // The web stops 100 below the top chord's lower face and 100 above the bottom chord's upper face.
  g.yAlma1 = g.Yb + g.cb + kFolgaDaAlma;
  g.yAlma2 = y0 - g.Ht / 2.0 - kFolgaDaAlma;
  // And 100 inside either end, the right one taken from the span's end.
  g.xAlmaE = x0 + kFolgaDaAlma;
  g.xAlmaD = x0 + S - kFolgaDaAlma;
  // A truss no deeper than its chords and the two stops has no web to draw, bill or cut.
  if (!(g.yAlma2 > g.yAlma1)) throw ac::ErroDeConversao::TrelicaSemAlma(g.L, g.yAlma2 - g.yAlma1, kFolgaDaAlma);
  return g;
}

}  // namespace

double CAcVuzarodmento::PainelDaTrelica::DiagonalCortada() const {
  const double alma = yAlma2 - yAlma1;  // mm, the height of the web between its stops
  if (!(alma > 0.0)) return 0.0;
  // The stops stand inside the node lines (yAlma1 > Yb, yAlma2 < Yt), so Yt - Yb > alma > 0: the
  // node-to-node diagonal scaled by the share of its height the web keeps.
  const double entreNos = Yt - Yb;
  return std::hypot(h, entreNos) * alma / entreNos;
}

std::array<double, 4> CAcVuzarodmento::PainelDaTrelica::Diagonal(int j) const {
  const bool descendo = j % 2 == 0;
  const double xa = x0 + j * h, xb = x0 + (j + 1) * h;
  return descendo ? std::array<double, 4>{xa, Yt, xb, Yb} : std::array<double, 4>{xa, Yb, xb, Yt};
}

double CAcVuzarodmento::PainelDaTrelica::DiagonalCortada(int j, double largura) const {
  // Each outer edge between the web's levels is as long as the axis between them; the ends cut off
  // what of it stands past xAlmaE or xAlmaD.
  const double entreNiveis = DiagonalCortada();
  if (!(entreNiveis > 0.0)) return 0.0;  // then Yt > Yb: every edge crosses both levels
  const std::array<double, 4> diagonal = Diagonal(j);
  const double x1 = diagonal[0], y1 = diagonal[1], dx = diagonal[2] - x1, dy = diagonal[3] - y1;
  const double eixo = std::hypot(dx, dy);
  double maior = 0.0;
  for (const double lado : {-largura / 2.0, largura / 2.0}) {
    // The edge: the axis moved `lado` square to it; where it crosses each level.
    const double ox = -dy / eixo * lado, oy = dx / eixo * lado;
    const auto xNoNivel = [&](double y) { return x1 + ox + (y - y1 - oy) / dy * dx; };
    const double xa = xNoNivel(yAlma1), xb = xNoNivel(yAlma2);
    // The share of the edge, from its end at yAlma1 (0) to its end at yAlma2 (1), between the ends.
    double de = 0.0, ate = 1.0;
    if (xa == xb) {
      if (xa < xAlmaE || xa > xAlmaD) ate = 0.0;
    } else {
      const double uE = (xAlmaE - xa) / (xb - xa), uD = (xAlmaD - xa) / (xb - xa);
      de = std::max(de, std::min(uE, uD));
      ate = std::min(ate, std::max(uE, uD));
    }
    maior = std::max(maior, std::max(0.0, ate - de) * entreNiveis);
  }
  return maior;
}

double CAcVuzarodmento::LarguraDaDiagonalNaElevacao() {
  const int vista = PreparaBarra(diag, "diag");
  return PerfilA->LarguraDaVistaLateral(vista);
}

CAcVuzarodmento::PainelDaTrelica CAcVuzarodmento::Painel(double x0, double y0) const {
  return PainelDe(*this, x0, y0, Arranjo.vao * Escala, Arranjo.comprimento_trelica);
}

CAcVuzarodmento::PainelDaTrelica CAcVuzarodmento::PainelReal() const {
  return PainelDe(*this, 0.0, 0.0, Arranjo.vao, Arranjo.comprimento_real_trelica);
}

void CAcVuzarodmento::CarregaSecao(const BarraTrelica& b, int familia) {
  CarregaMembro(*PerfilA, familia, b.d, b.bf, b.tf, b.tw, b.B, 0.0);
}

int CAcVuzarodmento::PreparaBarra(const BarraTrelica& b, const char* chave) {
  CarregaSecao(b, FamiliaDesenho(TipoDoPerfil(vcl::NameIndexOf(Parametros).Values(chave)), b.rotacao));
  return VistaNoPlanoDaTrelica(*PerfilA, b);
}

void CAcVuzarodmento::RotuloDaBarra(double x1, double y1, double x2, double y2, const char* chave) {
  Desenho->AddLeader(x1, y1, x2, y2, kCorDoRotulo, vcl::NameIndexOf(Parametros).Values(chave), kAlturaDoRotulo, kCorDoTextoDoRotulo,
                     kAnexoDoRotulo);
}

void CAcVuzarodmento::RecortaNosBanzos(vxDbObject* depois, vxDbObject* ate, const PainelDaTrelica& g) {
  const double x0 = g.x0;
  Desenho->TrimInRectangle(depois, ate, x0 - kAlemDoBanzo, g.yAlma2, x0 + g.S + kAlemDoBanzo, g.Yt + kAlemDoBanzo);
  Desenho->TrimInRectangle(depois, ate, x0 - kAlemDoBanzo, g.Yb - g.Hb / 2.0 - kAlemDoBanzo, x0 + g.S + kAlemDoBanzo,
                           g.yAlma1);
}

void CAcVuzarodmento::DesenhaDiagonais(double x0, double y0) {
  const PainelDaTrelica g = Painel(x0, y0);
  const double h = g.h;
  const int vista = PreparaBarra(diag, "diag");
  // Down from a top node to the next bottom node, then up to the next top node.
  const auto descendo = [&g](int k) { return g.Diagonal(2 * k); };
  const auto subindo = [&g](int k) { return g.Diagonal(2 * k + 1); };

  vxDbObject* depois = Desenho->LastObject();
  for (int k = 0; k < g.n; ++k) {
    const auto s = descendo(k);
    PerfilA->Desenha(s[0], s[1], s[2], s[3], 1, 1, vista, 0, nullptr);
  }
  for (int k = 0; k < g.n; ++k) {
    const auto s = subindo(k);
    PerfilA->Desenha(s[0], s[1], s[2], s[3], 1, 1, vista, 0, nullptr);
  }
  vxDbObject* ate = Desenho->LastObject();
  RecortaNosBanzos(depois, ate, g);
  // Nothing of the web stands past its ends, xAlmaE and xAlmaD.
  Desenho->TrimInRectangle(depois, ate, x0 - kAlemDaPonta, g.Yb - g.cb - kAlemDoBanzo, g.xAlmaE,
                           g.Yt + g.ct + kAlemDoBanzo);
  Desenho->TrimInRectangle(depois, ate, g.xAlmaD, g.Yb - g.cb - kAlemDoBanzo, x0 + g.S + kAlemDaPonta,
                           g.Yt + g.ct + kAlemDoBanzo);

  for (int k = 0; k < g.n; ++k) {
    const auto s = descendo(k);
    Desenho->AddLine(s[0], s[1], s[2], s[3], kCorDoNo, kTracejadoDoNo);
  }
  for (int k = 0; k < g.n; ++k) {
    const auto s = subindo(k);
    Desenho->AddLine(s[0], s[1], s[2], s[3], kCorDoNo, kTracejadoDoNo);
  }

  // The label on the ascending diagonal of the second panel, its note to the left; in short panels
  // the note would reach into the end connections' room left of xAlmaE, so it goes on the first
  // diagonal further in whose note ends clear of it.
  constexpr double kAfastamentoDoRotulo = 200.0, kSubidaDoRotulo = 50.0;
  vxDbMText medida;
  medida.height = kAlturaDoRotulo;
  const double alcance =
      kAfastamentoDoRotulo + LeaderNoteReach(kAnexoDoRotulo, medida.DrawnWidth(vcl::NameIndexOf(Parametros).Values("diag")));
  double meiosPaineis = 1.5;  // half panels from x0 to the labelled diagonal's middle
  while (x0 + meiosPaineis * h - alcance < g.xAlmaE && meiosPaineis + 2.0 < 2.0 * g.n) meiosPaineis += 2.0;
  const double xr = x0 + meiosPaineis * h;
  RotuloDaBarra(xr, g.Yb + g.L / 2.0, xr - kAfastamentoDoRotulo, g.Yb + g.L / 2.0 + kSubidaDoRotulo, "diag");

  // The length a diagonal is cut to, along a descending one near the middle of the span, clear of
  // the labels near the first panels and of the verticals' and the depth's dimensions at the right
  // end: its axis between the levels the web stops at, which every edge drawn shares.
  if (g.DiagonalCortada() > 0.0) {  // then the node lines stand apart: Yt > Yb
    const auto s = descendo(static_cast<int>(std::trunc((g.n - 1.0) / 2.0)));
    const auto xNoNivel = [&s](double y) { return s[0] + (s[1] - y) / (s[1] - s[3]) * (s[2] - s[0]); };
    constexpr double kAfastamentoDoComprimento = 100.0;
    Desenho->AddDimension(kAfastamentoDoComprimento, xNoNivel(g.yAlma2), g.yAlma2, xNoNivel(g.yAlma1), g.yAlma1, 256,
                          kCotaAlinhada, true, "", EscalaCotas);
  }

  // The truss depth at the right end, the top chord and the bottom chord, 0.3 of the span along.
  const double escala = EscalaCotas;
  constexpr double kAfastamentoDaAltura = 200.0, kFracaoDoVao = 0.3;
  const double topo = y0 + g.Ht / 2.0;
  const double xc = x0 + kFracaoDoVao * g.S;
  Desenho->AddDimension(kAfastamentoDaAltura, x0 + g.S - h, topo - g.L, x0 + g.S, topo, 256, kCotaVertical, true, "",
                        escala);
  Desenho->AddDimension(0.0, xc, y0 - g.Ht / 2.0, xc, topo, 256, kCotaVertical, true, "", escala);
  Desenho->AddDimension(0.0, xc, g.Yb + g.cb - g.Hb, xc, g.Yb + g.cb, 256, kCotaVertical, true, "", escala);

  Desenho->AddLine(x0, g.Yt, x0 + g.S, g.Yt, kCorDoNo, kTracejadoDoNo);
  // The top chord's label rises above the connectors.
  constexpr double kFolgaDoRotulo = 20.0;
  RotuloDaBarra(x0 + 2.3 * h, g.Yt, x0 + 2.3 * h, g.Yt + banzo_sup.d / 2.0 + Dados.conec_d + kFolgaDoRotulo,
                "banzo_sup");
}

void CAcVuzarodmento::DesenhaMontantes(double x0, double y0) {
  const PainelDaTrelica g = Painel(x0, y0);
  const int vista = PreparaBarra(mont, "mont");
  const std::vector<double> posicoes = PosicoesDosMontantes(vcl::NameIndexOf(Parametros).Values("Modelo"), g.n, g.p);
  vxDbObject* depois = Desenho->LastObject();
  for (double x : posicoes) PerfilA->Desenha(x0 + x, g.Yb, x0 + x, g.Yt, 1, 1, vista, 0, nullptr);
  RecortaNosBanzos(depois, Desenho->LastObject(), g);
  for (double x : posicoes) Desenho->AddLine(x0 + x, g.Yb, x0 + x, g.Yt, kCorDoNo, kTracejadoDoNo);
  // The length a vertical is cut to, beside the last one (the members' labels stand near the first).
  constexpr double kAfastamentoDoComprimento = 100.0;
  if (!posicoes.empty()) {
    const double x = x0 + posicoes.back();
    Desenho->AddDimension(kAfastamentoDoComprimento, x, g.yAlma1, x, g.yAlma2, 256, kCotaVertical, true, "",
                          EscalaCotas);
  }
  constexpr double kAfastamentoDoRotulo = 200.0, kDescidaDoRotulo = 50.0;
  RotuloDaBarra(x0 + 2.0 * g.h, g.Yb + g.L / 2.0, x0 + 2.0 * g.h - kAfastamentoDoRotulo,
                g.Yb + g.L / 2.0 - kDescidaDoRotulo, "mont");
}

double CAcVuzarodmento::CadeiaMaisBaixaDoBanzoInferior(double x0, double y0) const {
  return Painel(x0, y0).Yc - kCadeiaExternaDoBanzoInferior;
}

void CAcVuzarodmento::DesenhaBanzos(double x0, double y0) {
  const PainelDaTrelica g = Painel(x0, y0);
  const double h = g.h;
  const ac::BanzoInferiorDaTrelica banzo = ac::BanzoInferior(g.comprimento, g.n, ProlongamentoBanzoInferior());
  const double xs = x0 + banzo.inicio;
  const double xe = xs + banzo.comprimento;
  const int vista = PreparaBarra(banzo_inf, "banzo_inf");
  PerfilA->Desenha(xs, g.Yc, xe, g.Yc, 1, 1, vista, 0, nullptr);

  const double escala = EscalaCotas;
  constexpr double kCadeiaExterna = kCadeiaExternaDoBanzoInferior, kCadeiaDosPaineis = 150.0;
  const auto cota = [&](double afastamento, double x1, double y1, double x2, double y2) {
    Desenho->AddDimension(afastamento, x1, y1, x2, y2, 256, kCotaHorizontal, true, "", escala);
  };
  // Each end's gap past its truss end, and the chord between.
  const double yRef = y0 + g.Hb / 2.0;
  const double xUltimoNo = x0 + g.comprimento;
  cota(kCadeiaExterna, x0 + g.eE, yRef, xs, g.Yc);
  cota(kCadeiaExterna, xs, g.Yc, xe, g.Yc);
  cota(kCadeiaExterna, xe, g.Yc, xUltimoNo - g.eD, yRef);
  // The chord's start to the first bottom node, panel by panel, the last node to the chord's end.
  cota(kCadeiaDosPaineis, xs, g.Yc, x0 + h, g.Yc);
  for (int k = 0; k < g.n - 1.0; ++k) cota(kCadeiaDosPaineis, x0 + (2 * k + 1) * h, g.Yc, x0 + (2 * k + 3) * h, g.Yc);
  cota(kCadeiaDosPaineis, xUltimoNo - h, g.Yc, xe, g.Yc);

  constexpr double kDescidaDoRotulo = 150.0;
  RotuloDaBarra(x0 + 2.3 * h, g.Yc, x0 + 2.3 * h, g.Yc - g.Ht - kDescidaDoRotulo, "banzo_inf");
}

}  // namespace pelvarn
