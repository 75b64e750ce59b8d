// The plate of a beam end, in any view: its outline (plain or with two corners cut), its holes
// with their centre marks and, in the detail view, its axes, dimensions, thickness label and the
// hole-diameter mark.

#include <string>
#include <vector>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kChapaSimples = 0;  // the arrangements of the plate
constexpr int kChapaLarga = 2;    // the one as wide as the whole supporting flange
constexpr int kVistaDeDetalhe = 3;
constexpr int kCorDasCotas = 255, kCorDoTexto = 4, kCorDoEixo = 5;
constexpr int kCotaVertical = 2, kCotaHorizontal = 3;

// A point of the outline: x + w W + k c horizontally, the plate top or bottom + m c vertically.
struct PontoDaChapa {
  double w, k;
  bool noTopo;
  double m;
};
// One dimension of the outline as drawn for side 0; side 1 has rows of its own.
struct CotaDaChapa {
  PontoDaChapa de, ate;
  double afastamento;
  int tipo;
  bool troca;
};
struct CotasDeUmLado {
  CotaDaChapa linhas[4];
  int quantas;
};
constexpr PontoDaChapa kTopo{0, 0, true, 0}, kBase{0, 0, false, 0};
constexpr PontoDaChapa kBordaNaBase{1, 0, false, 0}, kBordaNaBaseOposta{-1, 0, false, 0};
constexpr PontoDaChapa kCorteNaBase{0, 1, false, 0}, kCorteNoTopo{0, 1, true, 0};
constexpr PontoDaChapa kCorteNoTopoOposto{0, -1, true, 0};
constexpr PontoDaChapa kAbaixoDoTopo{0, 0, true, -1}, kAcimaDaBase{0, 0, false, 1};

// By arrangement (0, 1, 2) and side (0, 1).
constexpr CotasDeUmLado kCotas[3][2] = {
    {{{{kTopo, kBase, 150, kCotaVertical, true}, {kBordaNaBase, kBase, 150, kCotaHorizontal, false}}, 2},
     {{{kTopo, kBase, 150, kCotaVertical, false}, {kBordaNaBaseOposta, kBase, 150, kCotaHorizontal, true}}, 2}},
    {{{{kTopo, kCorteNaBase, 150, kCotaVertical, true},
       {kBordaNaBase, kAcimaDaBase, 150, kCotaHorizontal, false},
       {kAbaixoDoTopo, kCorteNoTopo, 100, kCotaHorizontal, false},
       {kCorteNoTopo, kAbaixoDoTopo, 100, kCotaVertical, true}},
      4},
     {{{kTopo, kBase, 150, kCotaVertical, false},
       {kBordaNaBaseOposta, kBase, 150, kCotaHorizontal, true},
       {kTopo, kCorteNoTopoOposto, 100, kCotaHorizontal, true},
       {kTopo, kAbaixoDoTopo, 100, kCotaVertical, false}},
      4}},
    {{{{kTopo, kCorteNaBase, 200, kCotaVertical, true},
       {kBordaNaBase, kAcimaDaBase, 150, kCotaHorizontal, false},
       {kAbaixoDoTopo, kCorteNoTopo, 150, kCotaVertical, false},
       {kTopo, kCorteNoTopo, 150, kCotaHorizontal, false}},
      4},
     {{{kTopo, kBase, 200, kCotaVertical, false},
       {kBordaNaBaseOposta, kBase, 150, kCotaHorizontal, true},
       {kTopo, kCorteNoTopoOposto, 150, kCotaHorizontal, true},
       {kTopo, kAbaixoDoTopo, 150, kCotaVertical, false}},
      4}},
};

}  // namespace

std::vector<double> CAcVuzarodmento::AlturasDosFurosDaChapa(double y, int tipo, double e, double s, double h, int n,
                                                             double profundidade) const {
  // A plain plate's row from its top by the edge distance; arrangements 1 and 2 centred on y, or
  // hanging from the member's top.
  const double yPrimeiro = tipo == kChapaSimples ? y + h / 2.0 - e
                           : vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0"
                               ? CentroFuracao(s, n, y)
                               : profundidade / 2.0 + y - ac::Real(Configuracao, "Afst_sup");
  std::vector<double> alturas;
  for (int i = 0; i < n; ++i) alturas.push_back(yPrimeiro - i * s);
  return alturas;
}

void CAcVuzarodmento::DesenhaLigacaoExtremidade(double x, double y, int tipo, double b, double e, double s, double h,
                                                double r, int n, int lado, double profundidade, double c,
                                                int contorno, int vista, int /*p*/, double /*r1*/, double /*r2*/,
                                                double /*r3*/, double /*r4*/, double tp, int grau) {
  // Only the three arrangements have a width; any other ends the drawing before anything is drawn.
  if (tipo < kChapaSimples || tipo > kChapaLarga) {
    throw ac::ErroDeConversao::ValorDesconhecido("single_plate", std::to_string(tipo));
  }
  CCvDXFEditor& desenho = *Desenho;
  const double F1 = 0.1 * ac::Real(Configuracao, "Folgaf1");
  const double folga = ac::RealEstrito(Configuracao, "folga_p");
  const double Dh = static_cast<float>(2.0 * r + folga);  // hole diameter, single precision
  const double g = tipo == kChapaLarga ? 2.0 : 1.0;
  const double W = g * b / 2.0 + F1;  // plate width
  const double sentido = lado == 0 ? 1.0 : -1.0;
  const double topo = y + h / 2.0, base = y - h / 2.0;
  const bool detalhe = vista == kVistaDeDetalhe;
  const bool simples = tipo == kChapaSimples;

  desenho.AddLayer("SINGLE", 2, "CONTINUOUS");
  desenho.SetLayer("SINGLE");

  const std::vector<double> alturas = AlturasDosFurosDaChapa(y, tipo, e, s, h, n, profundidade);

  if (contorno == 1) {
    const double xb = x + sentido * W;  // the plate's far edge
    const double xc = x + sentido * c;  // the end of a cut corner
    struct Ponto {
      double x, y;
    };
    const std::vector<Ponto> contornoDaChapa =
        simples ? std::vector<Ponto>{{x, y}, {x, topo}, {xb, topo}, {xb, base}, {x, base}, {x, y}}
                : std::vector<Ponto>{{x, y},    {x, topo - c}, {xc, topo},    {xb, topo},
                                     {xb, base}, {xc, base},    {x, base + c}, {x, y}};
    for (std::size_t i = 1; i < contornoDaChapa.size(); ++i) {
      desenho.AddLine(contornoDaChapa[i - 1].x, contornoDaChapa[i - 1].y, contornoDaChapa[i].x, contornoDaChapa[i].y,
                      kCorPorCamada, "BYLAYER");
    }
    if (detalhe) {
      const auto ponto = [&](const PontoDaChapa& q, double& px, double& py) {
        px = x + q.w * W + q.k * c;
        py = (q.noTopo ? topo : base) + q.m * c;
      };
      const CotasDeUmLado& cotas = kCotas[tipo][lado == 0 ? 0 : 1];
      for (int i = 0; i < cotas.quantas; ++i) {
        const CotaDaChapa& cota = cotas.linhas[i];
        double x1, y1, x2, y2;
        ponto(cota.de, x1, y1);
        ponto(cota.ate, x2, y2);
        desenho.AddDimension(cota.afastamento, x1, y1, x2, y2, kCorDasCotas, cota.tipo, cota.troca, "", EscalaCotas);
      }
      constexpr double kRecuoDoRotulo = 150.0;
      const double xr = lado == 0 ? x : x - W;
      desenho.AddLeader(xr, base, xr - kRecuoDoRotulo, base - kRecuoDoRotulo, kCorPorCamada,
                        "CH. " + text::FormatFloat(tp, "0.##") + " mm", 30.0, kCorDoTexto, 9);
    }
  }

  desenho.SetLayer("PERFIL");
  const double xh = x + sentido * (W - 2.0 * Dh);
  const double alturaDoEixo = simples ? 100.0 : 270.0;  // how far the first hole's axis rises above the plate
  // The horizontal axes of a cut plate drawn towards -x stop at this x.
  const double fimDoEixo = !simples && lado != 0 ? x - g * b / 2.0 + F1 : x + sentido * W;
  for (int i = 0; i < n; ++i) {
    const double yh = alturas[static_cast<std::size_t>(i)];
    if (i >= 1) desenho.SetLayer("PERFIL");
    desenho.AddCircle(xh, yh, Dh / 2.0, kCorPorCamada);
    desenho.AddLine(xh - Dh, yh, xh + Dh, yh, kCorDoEixo, "BYLAYER");
    desenho.AddLine(xh, yh - Dh, xh, yh + Dh, kCorDoEixo, "BYLAYER");
    if (!detalhe) continue;
    desenho.SetLayer("EIXO");
    if (i == 0) desenho.AddLine(xh, topo + alturaDoEixo, xh, base, kCorDoEixo, "BYLAYER");
    desenho.AddLine(x, yh, fimDoEixo, yh, kCorDoEixo, "BYLAYER");
    desenho.SetLayer("PERFIL");
    if (i == 0) MarcaDiametroFuro(xh, topo + alturaDoEixo, xh, topo + alturaDoEixo, Dh, grau, 1);
  }
  // The hole column located across the plate: from its free edge, under the plate (in the detail inside
  // the width's own dimension, the column's axis reaching the plate's bottom), in every view that draws
  // the plate's outline with its holes.
  if (contorno == 1 && n > 0) {
    constexpr double kAfastamentoDaColuna = 75.0;
    const double xb = x + sentido * W;
    // A view other than the detail ends on the layer it drew the holes on, as it always did.
    const std::string camada = desenho.CurrentLayer();
    desenho.AddDimension(kAfastamentoDaColuna, xb, base, xh, base, kCorDasCotas, kCotaHorizontal, lado != 0, "",
                         EscalaCotas);
    if (!detalhe) desenho.SetLayer(camada);
  }
}

}  // namespace pelvarn
