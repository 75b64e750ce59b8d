// The connections of both beam ends in the solid-web elevation: a pair of angle cleats with their
// hole row, or the holes of a support plate; the bolt row's dimension chain; a weld mark or the
// gauge of the bolt line. The right end is the left end mirrored about the beam's end.

#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCotaHorizontal = 3;
constexpr double kAfastamentoDaBitola = 100.0;  // offset of the gauge dimensions (mm)
constexpr double kAlcanceDaSolda = 60.0;        // the weld mark's leader runs this far up and along
constexpr int kSoldaDeFilete = 1;
constexpr int kVistaLateral = 1, kVistaLateralEspelhada = 3;
constexpr int kSemContorno = 0;
constexpr int kChapaSimples = 0, kChapaLarga = 2;

// What an end of the elevation is: which way the span lies from it (+1 left end, -1 right end),
// its x and which side the routines it calls take.
struct LadoDaPonta {
  double sentido;
  double xe;
  int lado;  // 0 left, 1 right
  bool esquerda() const { return lado == 0; }
};

// A vertical dimension chain of a bolt row: the line's x, the top edge, the x where the top edge's
// extension starts, the first hole and the closing level.
struct Cadeia {
  double x, topo, xTopo, primeiro, fim;
};

// The heights of an angle pair's hole row at one end and its chain (the x of the chain's top edge
// still relative to the end).
struct FileiraDeCantoneiras {
  double baixo, alto;  // the angle's extent
  double topo;         // top of the hole row
  double yw;           // the weld mark's point
  Cadeia cadeia;
};

FileiraDeCantoneiras FileiraDasCantoneiras(const GeometriaDaElevacao& g, const PontaDaElevacao& p, const LadoDaPonta& l,
                                           double Lr) {
  const RecortesDaPonta& rc = p.recortes;
  const double topoDaViga = g.y + g.d / 2, baseDaViga = g.y - g.d / 2;
  const ApoioDaElevacao& a = p.apoio;
  FileiraDeCantoneiras f{};
  f.alto = p.y1 + p.ab;  // the angles' top, an edge distance over the end's top bolt
  f.baixo = f.alto - Lr;
  f.topo = f.alto;
  f.yw = f.alto - Lr / 2;
  if (g.centrada) {
    f.cadeia = a.imagem1 == kApoioAlmaDeViga ? Cadeia{l.xe, topoDaViga - rc.ct, l.xe, p.y1, baseDaViga + rc.cb}
                                             : Cadeia{l.xe, topoDaViga, l.xe, p.y1, baseDaViga};
  } else {
    const double xTopo = a.imagem1 == kApoioAlmaDeViga ? l.xe + l.sentido * rc.cl : l.xe;
    f.cadeia = Cadeia{l.xe, topoDaViga, xTopo, p.y1, baseDaViga + rc.cb};
  }
  return f;
}

}  // namespace

void CAcVuzarodmento::DesenhaLigacoesDaElevacao(const GeometriaDaElevacao& g) {
  const LadoDaPonta lados[] = {{1.0, g.x, 0}, {-1.0, g.x + g.Lv, 1}};
  const PontaDaElevacao* pontas[] = {&g.esquerda, &g.direita};
  const double escala = EscalaCotas;
  const double topoDaViga = g.y + g.d / 2, baseDaViga = g.y - g.d / 2;
  for (int i = 0; i < 2; ++i) {
    const LadoDaPonta& l = lados[i];
    const PontaDaElevacao& p = *pontas[i];
    const ApoioDaElevacao& a = p.apoio;
    const RecortesDaPonta& rc = p.recortes;
    const double s = l.sentido;
    const double Lr = ComprimentoFuracao(static_cast<float>(p.ab), static_cast<float>(p.af), p.n);
    const bool tipoConhecido = a.imagem1 >= kApoioAlmaDeViga && a.imagem1 <= kApoioMesaDePilar;
    if (!tipoConhecido) continue;
    if (a.cantoneira_imagem == 0) {
      const double xa = l.xe + s * (p.aL / 2 - a.aT - g.F2);  // axis of the leg on the beam web
      const double xb = l.xe - s * (a.aT + g.F2);             // back of the angles
      const double xt = xb + s * p.aL;                        // toe of that leg
      CarregaParDeCantoneiras(PerfilAuxiliar, p.fa, p.aL, a.aT, g.tw);  // the pair straddles the beam web
      const FileiraDeCantoneiras f = FileiraDasCantoneiras(g, p, l, Lr);
      PerfilAuxiliar.Desenha(xa, f.baixo, xa, f.alto, 1, 1, l.esquerda() ? kVistaLateral : kVistaLateralEspelhada, 0,
                             nullptr);
      DesenhaFuros(xb, f.topo, g.F2, a.aT, p.ab, p.af, Lr, p.r, p.n, p.aL, l.lado, 0, 0);
      // The supported beams stand from the support's axis: the end's loss past the beam's left end.
      if (l.esquerda()) DeslocamentoEsquerdo = p.regra.dL;
      CotasSeguidas(f.cadeia.x, f.cadeia.topo, f.cadeia.xTopo, f.cadeia.primeiro, f.cadeia.fim, p.af, p.n,
                    l.esquerda() ? 1 : 0);
      if (vcl::NameIndexOf(Configuracao).Values("parafusada") == "0") {
        Desenho->AddWeldLeader(xt, f.yw, xt + s * kAlcanceDaSolda, f.yw + kAlcanceDaSolda, !l.esquerda(),
                               kSoldaDeFilete, a.aT);
      } else {
        Desenho->AddDimension(kAfastamentoDaBitola, l.xe, topoDaViga - rc.ct, xa + s * p.r, topoDaViga - rc.ct, 256,
                              kCotaHorizontal, !l.esquerda(), "", escala);
      }
      continue;
    }
    if (a.cantoneira_imagem != 1) continue;

    // A plate: the gauge and axis of its bolt line in the beam web.
    const double xLinha = l.xe + s * 2 * a.h;
    Desenho->AddDimension(kAfastamentoDaBitola, l.xe, topoDaViga, xLinha, topoDaViga, 256, kCotaHorizontal,
                          !l.esquerda(), "", escala);
    LinhaEixo(xLinha, topoDaViga, xLinha, baseDaViga + rc.cb);
    if (g.sp < kChapaSimples || g.sp > kChapaLarga) continue;
    const double o = p.regra.o;
    const double xp = a.imagem1 == kApoioMesaDePilar ? l.xe - s * (o + g.F2) : l.xe - s * (o - a.tws / 2);
    DesenhaLigacaoExtremidade(xp, p.yChapa, g.sp, a.bfc, p.ab, p.af, p.alturaDaChapa, p.r, p.n, l.lado, a.bw, p.tfc, kSemContorno,
                              kVistaLateral, 0, 0, 0, 0, 0, p.ts, 0);
    const double ctA = g.centrada ? rc.ct : 0.0;
    const double xCope = l.xe + s * rc.cl;
    Cadeia c{l.xe, topoDaViga, l.xe, p.y1, baseDaViga};
    if (a.imagem1 == kApoioAlmaDeViga && g.sp == kChapaSimples) {
      c = {l.xe, g.centrada ? topoDaViga - rc.ct : topoDaViga, xCope, p.y1, baseDaViga + rc.cb};
    } else if (a.imagem1 == kApoioAlmaDeViga && g.sp == 1) {
      c = {l.xe, topoDaViga - ctA, xCope, p.y1, baseDaViga + rc.cb};
    }
    CotasSeguidas(c.x, c.topo, c.xTopo, c.primeiro, c.fim, p.af, p.n, l.esquerda() ? 1 : 0);
    if (l.esquerda()) DeslocamentoEsquerdo = p.regra.dL;
  }
}

}  // namespace pelvarn
