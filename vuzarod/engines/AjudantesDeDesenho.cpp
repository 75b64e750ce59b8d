// The drawing helpers of the connection engine: a plate with its label, bolt marks and title, a
// view title, the detail of an angle piece. Every position and offset of these sheets is laid
// out here once; E and C below are the model's two dimension distances (first dimension line
// from the element, and between successive dimension lines).

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kAmarelo = 2;
constexpr int kCiano = 4;
constexpr const char* kPorCamada = "BYLAYER";
constexpr const char* kEstiloPadrao = "STANDARD";

// MTEXT attachments.
constexpr int kSuperiorEsquerdo = 1, kSuperiorDireito = 3, kMeioEsquerdo = 4, kMeioCentro = 5;
constexpr int kInferiorEsquerdo = 7, kInferiorDireito = 9;
constexpr int kSemTexto = -1;  // a leader without note

// Text heights of the connection sheets.
constexpr double kAlturaRotulo = 25.0;     // leader labels
constexpr double kAlturaNota = 20.8;       // bolt and piece notes
constexpr double kAlturaTitulo = 38.0;     // view titles
constexpr double kAlturaLinhaTitulo = 20.0;
constexpr double kAlturaTituloChapa = 37.5;

// The view title's lines above its corner.
constexpr double kTituloY = 89.9194, kLinha2Y = 43.7381, kLinhasX = 0.2465;

// The bolt-mark columns of a plate, from its right edge: centre-line end, leader, note line, the
// diameter mark, the bolt note line and its text; a column per hole diameter, 150 apart.
constexpr double kEixoDaMarca = 120.0, kLinhaDaMarca = 100.0, kFimDaLinha = 140.7806;
constexpr double kMarcaDeDiametro = 173.4559, kInicioDaNota = 206.1312, kFimDaNota = 453.1312;
constexpr double kTextoDaNota = 216.1312, kAfastamentoDoTexto = 5.0, kColunaPorDiametro = 150.0;
constexpr double kDiametroMinimo = 0.00001;
constexpr double kRotuloSemContorno = 90.0;  // label leader of a plain rectangle, downwards

// The angle piece: views 50 either side of the reference point, its title and notes.
constexpr double kAfastamentoDasVistas = 50.0, kBaixaDaPeca = 200.0;
constexpr double kTituloPecaX = 150.0, kTituloPecaY = 180.0;
constexpr double kInicioDoGabarito = 120.0, kMarcaDoGabarito = 95.0;
constexpr double kMeioDaMarca = 32.6753, kFimDaMarca = 65.3506, kTextoDaMarca = 80.3506, kFimDaLinhaDaPeca = 365.3506;
constexpr double kLinhaDoRotulo = 300.0, kLinhaDoAco = 35.0;

std::string Numero(double v, const char* formato) { return text::FormatFloat(v, formato); }

}  // namespace

void CZuzVuzarodmento::EscreveTitulo(double x, double y, const std::string& titulo, const std::string& linha2,
                                     const std::string& linha3) {
  CCvDXF& d = *Desenho;
  d.SetLayer("REGUA120");
  d.AddMText(x, y + kTituloY, titulo, kAlturaTitulo, kAmarelo, kInferiorEsquerdo, 0.0, kEstiloPadrao);
  d.SetLayer("REGUA80");
  d.AddMText(x + kLinhasX, y + kLinha2Y, linha2, kAlturaLinhaTitulo, kCiano, kInferiorEsquerdo, 0.0, kEstiloPadrao);
  if (!linha3.empty())
    d.AddMText(x + kLinhasX, y, linha3, kAlturaLinhaTitulo, kCiano, kInferiorEsquerdo, 0.0, kEstiloPadrao);
}

void CZuzVuzarodmento::DesenhaChapa(double x, double y, CDChapa& chapa, const std::string& nome, int vista,
                                    double diametroParafuso) {
  CCvDXF& d = *Desenho;
  const double E = d.config.dCotaElem, C = d.config.dCotaCota;
  const double W = chapa.Largura, H = chapa.Altura;
  const std::string rotulo = "CH. " + Numero(chapa.Espessura(), "0.##") + "\\P" + chapa.Aco;
  // The midpoint of the outline edge from the second to the third vertex (the origin for an
  // outline of fewer vertices).
  double mx = 0.0, my = 0.0;
  if (chapa.Vertices.size() >= 3) {
    mx = (chapa.Vertices[1].x + chapa.Vertices[2].x) / 2;
    my = (chapa.Vertices[1].y + chapa.Vertices[2].y) / 2;
  }

  if (vista == 2) {
    const double dx = -(chapa.LarguraNaPosicao(0.0, 4) + chapa.LarguraNaPosicao(0.0, 6)) / 2;
    chapa.DesenhaVistas(x + dx, y, 2, 255);
    chapa.Desenha(static_cast<float>(x + dx), static_cast<float>(y), 4, 0, 1.0, 0.0);
    d.SetLayer("0");
    d.AddLeader(x + dx + mx, y + my, x + dx + mx - E, y + my + E, kCorPorCamada, rotulo, kAlturaRotulo, kCiano,
                kInferiorDireito);
  } else {
    chapa.DesenhaVistas(x, y, vista, 255);
    chapa.DesenhaContorno(x, y, 4);
    chapa.Desenha(static_cast<float>(x), static_cast<float>(y), 4, 0, 1.0, 0.0);
    d.SetLayer("0");
    if (chapa.Vertices.empty()) {
      d.AddLeader(x - W / 4, y - H / 2, x - W / 4, y - H / 2 - kRotuloSemContorno, kCorPorCamada, rotulo,
                  kAlturaRotulo, kCiano, kMeioEsquerdo);
    } else if (vista == 5) {
      d.AddLeader(x + mx, y + my, x + mx + E, y + my - E, kCorPorCamada, rotulo, kAlturaRotulo, kCiano,
                  kInferiorEsquerdo);
    } else if (vista == 6) {
      d.AddLeader(x + mx, y + my, x + mx - E, y + my, kCorPorCamada, rotulo, kAlturaRotulo, kCiano,
                  kInferiorDireito);
    } else {
      const double y0 = chapa.Vertices.front().y;
      d.AddLeader(x, y + y0, x, y + y0 - E, kCorPorCamada, rotulo, kAlturaRotulo, kCiano, kMeioEsquerdo);
    }

    // Bolt marks: a column per hole diameter, a centre line per hole row, leaders joining the
    // rows up to the note line above the plate.
    const std::vector<double> diametros = chapa.DiametrosDosFuros();
    const double xr = x + W / 2, ytopo = y + H / 2 + E + C;
    for (std::size_t k = 0; k < diametros.size(); ++k) {
      const double o = kColunaPorDiametro * static_cast<double>(k);
      const std::vector<double> linhas = chapa.PosicoesDosFuros(diametros[k]);
      for (std::size_t i = linhas.size(); i-- > 0;) {
        const double yi = y + linhas[i];
        d.SetLayer("EIXO");
        d.AddLine(xr, yi, xr + kEixoDaMarca + o, yi, kCorPorCamada, kPorCamada);
        d.SetLayer("0");
        const double xm = xr + kLinhaDaMarca + o;
        if (i + 1 < linhas.size()) {
          d.AddLeader(xm, yi, xm, y + linhas[i + 1], kCorPorCamada, "", kAlturaRotulo, kCiano, kSemTexto);
          continue;
        }
        d.AddLeader(xm, yi, xm, ytopo, kCorPorCamada, "", kAlturaRotulo, kCiano, kSemTexto);
        d.AddLine(xm, ytopo, xr + kFimDaLinha + o, ytopo, kCorPorCamada, kPorCamada);
        d.AddDiameterMark(xr + kMarcaDeDiametro + o, ytopo, diametros[k], true);
        if (diametroParafuso > kDiametroMinimo) {
          d.AddLine(xr + kInicioDaNota + o, ytopo, xr + kFimDaNota + o, ytopo, kCiano, kPorCamada);
          d.AddMText(xr + kTextoDaNota + o, ytopo + kAfastamentoDoTexto,
                     "PARAFUSO %%c" + Numero(diametroParafuso, "0.##"), kAlturaNota, kCiano, kInferiorEsquerdo, 0.0,
                     kEstiloPadrao);
          d.AddMText(xr + kTextoDaNota + o, ytopo - kAfastamentoDoTexto, chapa.Parafuso, kAlturaNota, kCiano,
                     kSuperiorEsquerdo, 0.0, kEstiloPadrao);
        }
      }
    }
  }

  d.SetLayer("REGUA120");
  d.AddMText(x, y + H / 2 + E + 2.5 * C, "CHAPA \"" + nome + "\"", kAlturaTituloChapa, kAmarelo, kMeioCentro, 0.0,
             "REGUA100");
}

void CZuzVuzarodmento::DesenhaPeca(DetalheDePeca p) {
  CCvDXF& dx = *Desenho;
  CDPerfil& perfil = *p.perfil;
  const double E = dx.config.dCotaElem, C = dx.config.dCotaCota;
  const double d = perfil.d, tw = perfil.tw, x = p.x, L = p.L, g = p.g, phi = p.phi;
  const double y = p.y - kBaixaDaPeca;
  const double a = kAfastamentoDasVistas;
  auto cota = [&](double offset, double x1, double y1, double x2, double y2, int tipo) {
    dx.AddDimension(offset, x1, y1, x2, y2, kCorPorCamada, tipo, false, "", 1.0);
  };
  auto linha = [&](const char* camada, double x1, double y1, double x2, double y2) {
    dx.SetLayer(camada);
    dx.AddLine(x1, y1, x2, y2, kCorPorCamada, kPorCamada);
  };
  auto furo = [&](int i) { return y - p.e - i * p.s; };

  EscreveTitulo(x - kTituloPecaX, y + kTituloPecaY, "PEÇA-" + p.marca, perfil.Designacao,
                "L=" + Numero(L, "0.") + "mm    " + perfil.Aco);

  // The right view runs up from the bottom, the left view down from the top.
  perfil.Desenha(x + a + d / 2, y - L, x + a + d / 2, y, 1, 1, 1, 0, nullptr);
  perfil.Desenha(x - a - d / 2, y, x - a - d / 2, y - L, 1, 1, 1, 0, nullptr);

  const double xg = x - a - d + g;  // gauge line of the left view
  if (p.abas & DetalheDePeca::kAbaPrimeira) {
    for (int i = 0; i < p.n; ++i) {
      const double yi = furo(i);
      linha("EIXO", x + a + 2 * tw, yi, x + a - tw, yi);
      dx.SetLayer("PERFIL");
      dx.AddSolidRectangle(x + a + tw, yi - phi / 2, x + a, yi + phi / 2, kCorPorCamada);
    }
    linha("EIXO", xg, y + kInicioDoGabarito, xg, y - L);
    dx.AddLeader(xg, y + kMarcaDoGabarito, xg - g - E, y + kMarcaDoGabarito, kCorPorCamada, "", 0.0, kCorPorCamada, 0);
    dx.AddDiameterMark(xg - g - E - kMeioDaMarca, y + kMarcaDoGabarito, phi, false);
    for (int i = 0; i < p.n; ++i) {
      const double yi = furo(i);
      linha("EIXO", x - a, yi, x - a - d, yi);
      dx.SetLayer("PERFIL");
      dx.AddSolidCircle(xg, yi, phi / 2, kCorPorCamada);
    }
  }

  if (!(p.abas & DetalheDePeca::kAbaSegunda)) return;

  cota(E, x - a - d, y - L, x - a - d, y, 2);
  if (p.abas & DetalheDePeca::kAbaPrimeira) {
    cota(E + C, x - a, y - L, x - a - d, y - L, 3);
    cota(E, x - a, y - L, xg, y - L, 3);
    cota(E, xg, y - L, x - a - d, y - L, 3);
  } else {
    cota(E, x - a, y - L, x - a - d, y - L, 3);
  }
  for (int i = 0; i < p.n; ++i) {
    const double yi = furo(i);
    linha("EIXO", x - a - 2 * tw, yi, x - a + tw, yi);
    dx.SetLayer("PERFIL");
    dx.AddSolidRectangle(x - a - tw, yi - phi / 2, x - a, yi + phi / 2, kCorPorCamada);
  }

  const double xh = x + a + d - g;  // gauge line of the right view
  const double xn = xh + g + E;     // its note
  const double ym = y + kMarcaDoGabarito;
  linha("EIXO", xh, y + kInicioDoGabarito, xh, y - L);
  dx.AddLeader(xh, ym, xn, ym, kCorPorCamada, "", 0.0, kCorPorCamada, 0);
  dx.AddDiameterMark(xn + kMeioDaMarca, ym, phi, false);
  dx.SetLayer("0");
  dx.AddLine(xn + kFimDaMarca, ym, xn + kFimDaLinhaDaPeca, ym, kCiano, kPorCamada);
  dx.AddMText(xn + kTextoDaMarca, ym + kAfastamentoDoTexto, "PARAFUSO %%c" + Numero(p.diametroParafuso, "0."),
              kAlturaNota, kCiano, kInferiorEsquerdo, 0.0, kEstiloPadrao);
  dx.AddMText(xn + kTextoDaMarca, ym - kAfastamentoDoTexto, p.parafuso, kAlturaNota, kCiano, kSuperiorEsquerdo, 0.0,
              kEstiloPadrao);
  for (int i = 0; i < p.n; ++i) {
    const double yi = furo(i);
    linha("EIXO", x + a, yi, x + a + d, yi);
    dx.SetLayer("PERFIL");
    dx.AddSolidCircle(xh, yi, phi / 2, kCorPorCamada);
  }

  cota(E, xh, y - L, x + a, y - L, 3);
  cota(E, x + a + d, y - L, xh, y - L, 3);
  cota(E + C, x + a + d, y - L, x + a, y - L, 3);

  const double xr = x + a + d;  // the hole chain
  double anterior = y;
  for (int i = 0; i < p.n; ++i) {
    cota(E, xr, anterior, xr, furo(i), 2);
    anterior = furo(i);
  }
  cota(E, xr, anterior, xr, y - L, 2);
  cota(E + C, xr, y, xr, y - L, 2);

  const double lx = x - a - d - E, ly = y - L - E;
  dx.SetLayer("0");
  dx.AddLeader(x - a - d, y - L, lx, ly, kCorPorCamada, "", 0.0, kCorPorCamada, 0);
  dx.AddLine(lx, ly, lx - kLinhaDoRotulo, ly, kCorPorCamada, kPorCamada);
  dx.AddMText(lx, ly + kAfastamentoDoTexto, perfil.Designacao, kAlturaNota, kCiano, kInferiorDireito, 0.0,
              kEstiloPadrao);
  dx.AddMText(lx, ly - kAfastamentoDoTexto, "L=" + Numero(L, "0.") + "mm", kAlturaNota, kCiano, kSuperiorDireito, 0.0,
              kEstiloPadrao);
  dx.AddMText(lx, ly - kLinhaDoAco, perfil.Aco, kAlturaNota, kCiano, kSuperiorDireito, 0.0, kEstiloPadrao);
}

void CZuzVuzarodmento::CotaColunasDaChapa(const CDChapa& chapa, double x, double y, double afastamento) {
  const std::vector<double> colunas = chapa.PosicoesXDosFuros();
  if (colunas.empty()) return;
  // Under the plate, or over it for a negative distance.
  const double meia = chapa.Largura / 2, base = afastamento < 0 ? y + chapa.Altura / 2 : y - chapa.Altura / 2;
  std::vector<double> xs{x - meia};
  for (double c : colunas) xs.push_back(x + c);
  xs.push_back(x + meia);
  // Right to left: the dimension line stands below the edge.
  constexpr int kCotaHorizontal = 3;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i)
    Desenho->AddDimension(afastamento, xs[i + 1], base, xs[i], base, kCorPorCamada, kCotaHorizontal, false, "", 1.0);
}

void CZuzVuzarodmento::CotaFileirasDaChapa(const CDChapa& chapa, double xPontos, double y, double afastamento) {
  const std::vector<double> fileiras = chapa.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  if (fileiras.empty()) return;
  const double meia = chapa.Altura / 2;
  std::vector<double> ys{y - meia};
  for (double f : fileiras) ys.push_back(y + f);
  ys.push_back(y + meia);
  std::sort(ys.begin(), ys.end());
  // Upwards: the dimension line stands to the points' left.
  constexpr int kCotaVertical = 2;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i)
    Desenho->AddDimension(afastamento, xPontos, ys[i], xPontos, ys[i + 1], kCorPorCamada, kCotaVertical, false, "", 1.0);
}

}  // namespace pelvarn
