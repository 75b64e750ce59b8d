// The bolted supports of the composite beam: the detail of a support's pair of angles (side view
// and both legs face-on) and a column of bolt holes seen face-on in a web or plate.

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"

namespace pelvarn {

namespace {

constexpr double kAfastamentoDasCantoneiras = 100.0;  // gap of the pair as drawn in side view (mm)
constexpr double kMeioVao = 50.0;  // each face view stands this far beside the detail's centre (mm)
constexpr int kCorDoFuro = 1, kCorDoTitulo = 2, kCorDoTexto = 4, kCorDoEixo = 5;
constexpr double kAlturaDoTitulo = 50.0, kAlturaDoTexto = 30.0;
constexpr int kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kMarcaComParafuso = 1;

// The title of a support detail by its side.
const char* TituloDoApoio(int lado) {
  switch (lado) {
    case 0:
      return "APOIO ESQUERDO";
    case 1:
      return "APOIO DIREITO";
    default:
      return "APOIOS";
  }
}

}  // namespace

void CAcVuzarodmento::DesenhaDetalheApoio(double x, double y, double e, double s, double a, double t, double r, int n,
                                          const std::string& /*designacao*/, int lado, int grau) {
  CCvDXFEditor& desenho = *Desenho;
  const int64_t pares = 2 * static_cast<int64_t>(ac::RealInteiro(Parametros, "Quantidade"));  // two angles a beam
  const bool parafusada = vcl::NameIndexOf(Configuracao).Values("parafusada") == "1";
  const double folga = ac::Real(Configuracao, "folga_p");
  const double D = 2.0 * r;       // bolt diameter
  const double Dh = D + folga;    // hole diameter
  const float L = ComprimentoFuracao(static_cast<float>(e), static_cast<float>(s), n);  // angle length
  const double topo = y + L / 2.0, base = y - L / 2.0;
  const double xR = x + kMeioVao;            // left edge of the right face view
  const double xL = x - kMeioVao;            // right edge of the left face view
  const double G = xR + (a + t) / 2.0;       // bolt line of the right view
  const double GL = xL - (a + t) / 2.0;      // bolt line of the left view
  const double escala = EscalaCotasDetalhe;

  // The pair of angles in side view.
  CarregaParDeCantoneiras(PerfilAuxiliar, k2LLM, a, t, kAfastamentoDasCantoneiras);
  PerfilAuxiliar.Desenha(x, topo, x, base, 1, 1, 0, 0, nullptr);

  // The hole mark over the angles; then the title, count and designation, length and steel L
  // above the centre, or above the mark's texts when a short angle's would run into them.
  constexpr double kMarcaAcimaDoTopo = 60.0, kAlcanceDaMarca = 30.0;
  constexpr double kFolgaDaMarca = 20.0, kPrimeiraLinha = 30.0;
  const double topoDaMarca = MarcaDiametroFuro(G, topo + kMarcaAcimaDoTopo, G + kAlcanceDaMarca,
                                               topo + kMarcaAcimaDoTopo, Dh, grau, kMarcaComParafuso);
  const double titulos = std::max(y + L, topoDaMarca + kFolgaDaMarca - kPrimeiraLinha);
  desenho.SetLayer("PERFIL");  // the mark's leader left the layer "0"
  const std::string aba = text::FloatToStr(a), espessura = text::FloatToStr(t);
  const std::string comprimento = "L = " + text::FloatToStr(L);
  desenho.AddMText(x - 150, titulos + 180, TituloDoApoio(lado), kAlturaDoTitulo, kCorDoTitulo, 7, 0.0, "STANDARD");
  desenho.AddMText(x - 150, titulos + 100, "(" + std::to_string(pares) + "x)  L  " + aba + " x " + espessura,
                   kAlturaDoTexto, kCorDoTexto, 7, 0.0, "STANDARD");
  desenho.AddMText(x - 150, titulos + kPrimeiraLinha, comprimento, kAlturaDoTexto, kCorDoTexto, 7, 0.0, "STANDARD");
  desenho.AddMText(x + 100, titulos + kPrimeiraLinha, vcl::NameIndexOf(Parametros).Values("aco"), kAlturaDoTexto,
                   kCorDoTexto, 7, 0.0, "STANDARD");

  // The bolt line of the right view.
  desenho.SetLayer("EIXO");
  desenho.AddLine(G, topo, G, base, kCorDoEixo, "BYLAYER");
  desenho.SetLayer("PERFIL");

  constexpr double kEixoAcimaDoTopo = 80.0;
  for (int i = 0; i < n; ++i) {
    const double yi = topo - e - i * s;
    desenho.AddCircle(G, yi, r + folga / 2.0, kCorDoFuro);
    desenho.SetLayer("EIXO");
    if (i == 0) desenho.AddLine(G, yi, G, topo + kEixoAcimaDoTopo, kCorDoEixo, "BYLAYER");
    desenho.AddLine(xR, yi, xR + a, yi, kCorDoEixo, "BYLAYER");
    desenho.SetLayer("PERFIL");
    if (i == 0) desenho.AddLine(G, yi - D, G, yi + D, kCorDoEixo, "BYLAYER");
    if (parafusada) {
      desenho.AddCircle(GL, yi, r + folga / 2.0, kCorDoFuro);
      desenho.AddLine(GL - D, yi, GL + D, yi, kCorDoEixo, "BYLAYER");
      desenho.AddLine(GL, yi - D, GL, yi + D, kCorDoEixo, "BYLAYER");
      desenho.AddSolidRectangle(xR, yi - Dh / 2.0, xR + t, yi + Dh / 2.0, kCorDoFuro);
      desenho.AddLine(xR + t / 2.0 + D, yi, xR + t / 2.0 - D, yi, kCorDoEixo, "BYLAYER");
    }
    desenho.AddSolidRectangle(xL, yi - Dh / 2.0, xL - t, yi + Dh / 2.0, kCorDoFuro);
    desenho.AddLine(xL - t / 2.0 + D, yi, xL - t / 2.0 - D, yi, kCorDoEixo, "BYLAYER");
    const double anterior = i == 0 ? topo : yi + s;
    desenho.AddDimension(a, xR + a, anterior, xR + a, yi, kCorPorCamada, kCotaVertical, false, "", escala);
  }

  // The edge, length, gauge and leg dimensions of both views.
  struct Cota {
    double x1, y1, x2, y2, afastamento;
    int tipo;
    bool troca;
  };
  const double fora = 1.5 * a + 20.0;  // the overall dimensions stand outside the others
  const Cota cotas[] = {
      {xR + a, base + e, xR + a, base, a, kCotaVertical, false},
      {xL - a, topo, xL - a, base, a, kCotaVertical, true},
      {xR + a, topo, xR + a, base, fora, kCotaVertical, false},
      {xR, base, G, base, a, kCotaHorizontal, true},
      {xR + a, base, G, base, a, kCotaHorizontal, false},
      {xL, base, xL - a, base, a, kCotaHorizontal, false},
      {xR, base, xR + a, base, fora, kCotaHorizontal, true},
  };
  for (const Cota& c : cotas) {
    desenho.AddDimension(c.afastamento, c.x1, c.y1, c.x2, c.y2, kCorPorCamada, c.tipo, c.troca, "", escala);
  }

  EscreveRotulo(xL - a, base, xL - 2.0 * a, base - a, " LLM " + aba + " x " + espessura, comprimento, kAlturaDoTexto,
                0, kCorDoTexto);
}

void CAcVuzarodmento::DesenhaLigacaoAlma(double x, double y, double e, double rb, double fp, int n, double e2, double s,
                                         bool cotas, double h, double xd, int lado, double hc, double tb, double xw,
                                         double tw, bool semParafuso, bool fechamento) {
  CCvDXFEditor& desenho = *Desenho;
  const double rh = rb + fp / 2.0;  // hole radius
  const double D = 2.0 * rh;
  const bool parafusada = vcl::NameIndexOf(Configuracao).Values("parafusada") == "1" && !semParafuso;
  const bool ladoConhecido = lado == 0 || lado == 1;
  const double escala = EscalaCotasDetalhe;
  for (int i = 0; i < n; ++i) {
    const double yc = y - e - i * s;
    desenho.AddCircle(x, yc, rh, kCorDoFuro);
    desenho.AddLine(x - D, yc, x + D, yc, kCorDoEixo, "BYLAYER");
    desenho.AddLine(x, yc - D, x, yc + D, kCorDoEixo, "BYLAYER");
    if (parafusada) {
      // The bolt cut through the part beside the web.
      const double face = lado != 0 ? xw + tw / 2.0 : xw - tw / 2.0;
      const double alem = lado != 0 ? face + tb : face - tb;
      desenho.AddSolidRectangle(face, yc + rh, alem, yc - rh, kCorDoFuro);
    }
    if (cotas && ladoConhecido && i < n - 1) {
      desenho.AddDimension(h / 2.0, xd, yc, xd, yc - s, kCorPorCamada, kCotaVertical, !semParafuso, "", escala);
    }
  }
  if (cotas && fechamento && ladoConhecido) {
    const double ultimo = y - e - (n - 1) * s;
    const double L2 = ComprimentoFuracao(static_cast<float>(e2), static_cast<float>(s), n);
    const double borda = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0" ? y - L2 / 2.0 - hc / 2.0 : y - hc;
    desenho.AddDimension(h / 2.0, xd, ultimo, xd, borda, kCorPorCamada, kCotaVertical, !semParafuso, "", escala);
  }
}

}  // namespace pelvarn
