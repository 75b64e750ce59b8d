// The roof top view (Indice -1) and the wall elevations (-2, -3) of the purlin engine: frames and
// grid bubbles, bay and overall dimensions, the purlin lines of each slope or wall and the sag
// rods between them, at full size in mm. x runs along the building from its first frame; y across
// the roof from one eave, or up the wall from the ground.

#include <algorithm>
#include <cmath>

#include "vuzarod/engines/TercaVuzarod.h"

namespace pelvarn {

namespace {

constexpr int kPorCamada = 256;
constexpr const char* kContinua = "Continuous";
constexpr double kEscalaDasCotas = 100.0;
constexpr double kMetro = 1000.0;  // bay and purlin spacings are given in metres

// The view's layers: name, colour.
struct Camada {
  const char* nome;
  int cor;
};
constexpr Camada kCamadasDaCobertura[] = {{"VS-VP", 2},  {"VS-TERCA", 3}, {"VS-CORRENTE", 7}, {"VS-POS", 7},
                                          {"EIXO", 5},   {"BOLA", 4},     {"FURO", 7}};
constexpr Camada kCamadasDoFechamento[] = {{"VS-VP", 2}, {"VS-TERCA", 3}, {"VS-CORRENTE", 7}, {"VS-POS", 7},
                                           {"VS-CHAPA", 1}, {"EIXO", 5}, {"BOLA", 4}, {"FURO", 7}};

// Grid lines and bubbles.
constexpr double kEixoAFora = 2500.0, kEixoADentro = 1000.0, kCentroDaBola = 3000.0, kRaioDaBola = 500.0;
constexpr double kAlturaDaBola = 440.0;
constexpr int kCorDaBola = 3, kAnexoCentro = 5;
// Dimension offsets.
constexpr double kCotaDoVao = 2000.0, kCotaDaMarca = 1500.0, kCotaTotal = 2500.0, kCotaDaLargura = 1500.0;
constexpr double kCotaDoOutroLado = 1500.0, kMarcaDoOutroLado = 1000.0, kCotaDasTercas = 1000.0;
// A frame or column drawn as a rectangle of this half width, past the roof by kAlemDaCobertura.
constexpr double kMeiaLarguraDoPortico = 100.0, kAlemDaCobertura = 50.0;
constexpr double kAlemDoChao = 1400.0;      // the ground line past the last column
constexpr double kDeslocamento = 50.0;       // laps, sleeves and alternate purlins beside the line
constexpr double kTituloY = -3500.0, kAlturaDoTitulo = 444.0;
constexpr int kCorDoTitulo = 3;
constexpr double kAlturaMinimaDaUltima = 1.0;  // the lowest girt is dimensioned to the ground above this

// Purlin systems ("ger_SistemaEstrutural").
constexpr int kComTraspasse = 2, kComLuvas = 3, kComProlongamentos = 4, kDosItens = 5;
// Roof kinds ("ger_cobertura").
constexpr int kUmaAgua = 0, kDuasAguas = 1, kCurva = 2;

std::string Chave(int i, const char* nome) { return std::to_string(i) + nome; }

// The n-th item of a kind (from 0), or none.
const ItemDeConfiguracao* Item(const std::vector<ItemDeConfiguracao>& itens, int n) {
  return n >= 0 && static_cast<std::size_t>(n) < itens.size() ? &itens[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace

GeometriaVista CTercaVuzarod::LeGeometria(const char* chaveLargura, const char* chaveTercas,
                                          const char* prefixoEspacos, const char* chaveCorrentes,
                                          int correntesPadrao) const {
  GeometriaVista g;
  g.Largura = LeValor(chaveLargura);
  g.Comprimento = LeValor("ger_comprimento");
  g.NumVaos = std::clamp(LeInteiro("ger_interporticos", 1), 0, GeometriaVista::kMaximo);
  for (int i = 0; i < g.NumVaos; ++i) g.Vaos.push_back(kMetro * LeValor("ger_interp" + std::to_string(i)));
  g.NumTercas = std::clamp(LeInteiro(chaveTercas, 0), 0, GeometriaVista::kMaximo);
  for (int i = 0; i < g.NumTercas; ++i) g.Espacos.push_back(kMetro * LeValor(prefixoEspacos + std::to_string(i)));
  g.Espacos.push_back(0.0);  // the spacing after the last purlin
  g.LinhasCorrentes = LeInteiro(chaveCorrentes, correntesPadrao);
  g.Tercas = ItensDeConfiguracao("T");
  g.Luvas = ItensDeConfiguracao("L");
  return g;
}

std::vector<std::string> CTercaVuzarod::MarcasDasTercas() const {
  std::vector<std::string> marcas;
  const vcl::TNameIndex& valores = vcl::NameIndexOf(Parametros);
  const int quantos = InteiroEscrito(valores.Values("cfg_count")).value_or(0);
  for (int k = 0; k < quantos; ++k) {
    const std::string nome = valores.Values(Chave(k, "nome"));
    if (!nome.empty() && nome[0] == 'T') marcas.push_back(nome);
  }
  return marcas;
}

void CTercaVuzarod::CotaDoVao(double x1, double x2, double y, const std::vector<std::string>& marcas,
                               std::size_t j, double offsetMedido, double offsetMarca) {
  CCvDXF& d = *Desenho;
  d.AddDimension(offsetMedido, x1, y, x2, y, kPorCamada, 3, false, "", kEscalaDasCotas);
  // A bay without a purlin mark gets only its measured dimension.
  if (j < marcas.size()) d.AddDimension(offsetMarca, x1, y, x2, y, kPorCamada, 3, false, marcas[j], kEscalaDasCotas);
}

void CTercaVuzarod::DesenhaPorticos(const GeometriaVista& g, double y, bool reverso,
                                    const std::vector<std::string>& marcas) {
  CCvDXF& d = *Desenho;
  const int sistema = LeInteiro("ger_SistemaEstrutural", 0);
  double x = 0.0;
  for (int j = 0; j <= g.NumVaos; ++j) {
    d.SetLayer("EIXO");
    d.AddLine(x, y, x, y + kEixoAFora, kPorCamada, "BYLAYER");
    d.AddLine(x, 0, x, y, kPorCamada, "BYLAYER");
    d.SetLayer("BOLA");
    d.AddCircle(x, y + kCentroDaBola, kRaioDaBola, kPorCamada);
    d.AddMText(x, y + kCentroDaBola, LetrasDaPeca(j), kAlturaDaBola, kCorDaBola, kAnexoCentro, 0.0, "STANDARD");
    if (j < g.NumVaos && sistema != kDosItens) {
      const int k = reverso ? g.NumVaos - 1 - j : j;
      const double b = g.Vaos[static_cast<std::size_t>(k)];
      CotaDoVao(x + b, x, 0, marcas, static_cast<std::size_t>(k), kCotaDoVao, kCotaDaMarca);
      x += b;
    }
  }
  if (sistema == kDosItens) {
    // The spans of the configuration's purlins, as many as there are.
    const int quantos = LeInteiro("cfg_count", 0);
    x = 0.0;
    for (int j = 0; j < quantos; ++j) {
      const ItemDeConfiguracao* item = Item(g.Tercas, reverso ? quantos - 1 - j : j);
      if (item == nullptr) continue;
      CotaDoVao(x + item->vao, x, 0, marcas, static_cast<std::size_t>(reverso ? quantos - 1 - j : j), kCotaDoVao,
                kCotaDaMarca);
      x += item->vao;
    }
  }
  d.AddDimension(kCotaTotal, g.Comprimento, 0, 0, 0, kPorCamada, 3, false, "", kEscalaDasCotas);
}

void CTercaVuzarod::DesenhaCobertura(bool completa) {
  CCvDXF& d = *Desenho;
  d.model->dimensionScale = kEscalaDasCotas;  // what a CAD program scales the header's dimension sizes by
  const GeometriaVista g = LeGeometria("ger_largura", "ger_intertercas", "ger_intert", "0lincorr", 2);
  const double W = g.Largura, L = g.Comprimento;
  const std::vector<std::string> marcas = MarcasDasTercas();
  const int sistema = LeInteiro("ger_SistemaEstrutural", 0);
  if (completa) {
    for (const Camada& c : kCamadasDaCobertura) d.AddLayer(c.nome, c.cor, kContinua);
    d.SetLayer("EIXO");
    d.AddRectangle(0, 0, L, W, kPorCamada);
    const std::pair<double, const char*> beirais[] = {{W, "1"}, {0.0, "2"}};
    for (const auto& [y, nome] : beirais) {
      d.SetLayer("EIXO");
      d.AddLine(-kEixoAFora, y, 0, y, kPorCamada, "BYLAYER");
      d.AddLine(0, y, kEixoADentro, y, kPorCamada, "BYLAYER");
      d.SetLayer("BOLA");
      d.AddCircle(-kCentroDaBola, y, kRaioDaBola, kPorCamada);
      d.AddMText(-kCentroDaBola, y, nome, kAlturaDaBola, kCorDaBola, kAnexoCentro, 0.0, "STANDARD");
    }
    d.AddDimension(kCotaDaLargura, 0, 0, 0, W, kPorCamada, 2, false, "", kEscalaDasCotas);
    DesenhaPorticos(g, W, false, marcas);
    d.SetLayer("VS-VP");
    double x = 0.0;
    for (int j = 0; j <= g.NumVaos; ++j) {
      d.AddRectangle(x - kMeiaLarguraDoPortico, -kAlemDaCobertura, x + kMeiaLarguraDoPortico, W + kAlemDaCobertura,
                     kPorCamada);
      if (j < g.NumVaos) x += g.Vaos[static_cast<std::size_t>(j)];
    }
  } else if (sistema != kDosItens) {
    double x = 0.0;
    for (int j = 0; j < g.NumVaos; ++j) {
      const double b = g.Vaos[static_cast<std::size_t>(j)];
      CotaDoVao(x, x + b, W, marcas, static_cast<std::size_t>(j), kCotaDoOutroLado, kMarcaDoOutroLado);
      x += b;
    }
  }

  const int tipo = LeInteiro("ger_cobertura", 0);
  const double af = LeValor("ger_af1"), c = LeValor("ger_cumeeira");
  const int NT = g.NumTercas;
  auto e = [&](int i) { return g.Espacos[static_cast<std::size_t>(i)]; };
  const bool multiplos = LeInteiro("det_multiplos", 0) == 1;
  const int vs = LeInteiro("det_vs", 0);
  if (tipo == kUmaAgua) {
    double y = af;
    for (int i = 0; i <= NT; ++i) {
      DesenhaLinhaTerca(g, y, y + e(i), i, NT, 1, true);
      y += e(i);
    }
  } else if (tipo == kDuasAguas) {
    const double s = multiplos ? kDeslocamento : 0.0;
    if (!multiplos || vs == 1) {
      double y = W - c + af;
      for (int i = 0; i <= NT; ++i) {
        const double y0 = i == 0 ? y + s : y;
        DesenhaLinhaTerca(g, y0, y0 + e(i), i, NT, 1, true);
        y += e(i);
      }
    }
    if (!multiplos) {
      const GeometriaVista g2 = LeGeometria("ger_largura", "ger_intertercas2", "ger_intert_", "0lincorr", 2);
      double y = W - c - af;
      for (int i = 0; i <= g2.NumTercas; ++i) {
        const double e2 = g2.Espacos[static_cast<std::size_t>(i)];
        DesenhaLinhaTerca(g, y, y - e2, i, g2.NumTercas, 0, true);
        y -= e2;
      }
    } else if (vs == 2) {
      double y = W - c - af;
      for (int i = 0; i <= NT; ++i) {
        const double y0 = i == 0 ? y - s : y;
        DesenhaLinhaTerca(g, y0, y0 - e(i), i, NT, 0, true);
        y -= e(i);
      }
    }
  } else if (tipo == kCurva) {
    // Along the arc of rise f over the width: a purlin at arc length t from the crown lies R sin(t/R)
    // from it across the roof; a roof without rise is flat (p = t).
    const double f = LeValor("ger_h2") - LeValor("ger_h1");
    const double R = f != 0.0 ? ((W / 2) * (W / 2) + f * f) / (2 * f) : 0.0;
    std::vector<double> p(static_cast<std::size_t>(NT) + 2, 0.0);
    double t = af;
    for (int i = 0; i <= NT; ++i) {
      p[static_cast<std::size_t>(i)] = f != 0.0 ? R * std::sin(t / R) : t;
      t += e(i);
    }
    const auto P = [&](int i) { return p[static_cast<std::size_t>(i)]; };
    if (!multiplos || vs == 1)
      for (int i = 0; i <= NT; ++i) DesenhaLinhaTerca(g, W / 2 + P(i), W / 2 + P(i + 1), i, NT, 1, true);
    if (!multiplos || vs == 2)
      for (int i = 0; i <= NT; ++i) DesenhaLinhaTerca(g, W / 2 - P(i), W / 2 - P(i + 1), i, NT, 0, true);
  }
  d.AddText(0, kTituloY, "VISTA SUPERIOR DA COBERTURA", kAlturaDoTitulo, 1.0, 0, 0, "STANDARD", kCorDoTitulo, 0.0);
}

void CTercaVuzarod::DesenhaLinhaTerca(const GeometriaVista& g, double y0, double y1, int i, int n, int lado,
                                      bool ultima) {
  CCvDXF& d = *Desenho;
  const CCvDXF::CvConfig& cfg = d.config;
  const bool reverso = Indice == -3;
  const int N = g.NumVaos;
  auto vao = [&](int p) { return g.Vaos[static_cast<std::size_t>(reverso ? N - 1 - p : p)]; };
  auto linha = [&](double xa, double ya, double xb, double yb) { d.AddLine(xa, ya, xb, yb, kPorCamada, "BYLAYER"); };
  // An item's end lengths with the end distance A added, exchanged in the second wall.
  auto pontas = [&](const ItemDeConfiguracao& item, double& t1, double& t4) {
    t1 = item.t1 > 1 ? item.t1 + cfg.A : item.t1;
    t4 = item.t4 > 1 ? item.t4 + cfg.A : item.t4;
    if (reverso) std::swap(t1, t4);
  };
  d.SetLayer("VS-TERCA");
  const int sistema = LeInteiro("ger_SistemaEstrutural", 0);
  double x = 0.0;
  switch (sistema) {
    case kComTraspasse: {
      const double lh = LeValor("ger_lh");
      for (int p = 0; p < N; ++p) {
        const double b = vao(p);
        linha(x, y0, x + b, y0);
        linha(x, y0 - kDeslocamento, x + lh, y0 - kDeslocamento);
        linha(x + b - lh, y0 - kDeslocamento, x + b, y0 - kDeslocamento);
        x += b;
      }
      break;
    }
    case kComLuvas:
      for (int p = 0; p < N; ++p) {
        const double b = vao(p);
        linha(x, y0, x + b, y0);
        const ItemDeConfiguracao* luva = p < N - 1 ? Item(g.Luvas, reverso ? N - 2 - p : p) : nullptr;
        if (luva != nullptr) {
          double t1 = luva->t1 + cfg.A, t4 = luva->t4 + cfg.A;
          if (reverso) std::swap(t1, t4);
          linha(x + b - t1, y0 + kDeslocamento, x + b + t4, y0 + kDeslocamento);
        }
        x += b;
      }
      break;
    case kComProlongamentos:
      for (int p = 0; p < N; ++p) {
        const double b = vao(p);
        const int k = reverso ? N - 1 - p : p;
        const double y = (k % 2 != 0) ? y0 + kDeslocamento : y0;
        if (const ItemDeConfiguracao* item = Item(g.Tercas, k)) {
          double t1 = 0, t4 = 0;
          pontas(*item, t1, t4);
          linha(x - t1, y, x + b + t4, y);
        } else {
          linha(x, y, x + b, y);
        }
        x += b;
      }
      break;
    case kDosItens: {
      const int quantos = LeInteiro("cfg_count", 0);
      for (int j = 0; j < quantos; ++j) {
        const ItemDeConfiguracao* item = Item(g.Tercas, reverso ? quantos - 1 - j : j);
        if (item == nullptr) continue;
        const double y = (j % 2 != 0) ? y0 + kDeslocamento : y0;
        double t1 = 0, t4 = 0;
        pontas(*item, t1, t4);
        linha(x - t1, y, x + item->vao + t4, y);
        x += item->vao;
      }
      break;
    }
    default: linha(0, y0, g.Comprimento, y0); break;
  }

  // The sag rods between this purlin and the next.
  const int LC = g.LinhasCorrentes;
  if (LC == 0 || i == n) return;
  d.SetLayer("VS-CORRENTE");
  double h = (cfg.linhasDeFuros - 1) * cfg.C / 2;
  const bool extremo = i == 0 || (i == n - 1 && ultima);
  if (!extremo && i % 2 != 0) h = -h;
  const double u = lado != 0 ? -1.0 : 1.0;
  x = 0.0;
  for (int p = 0; p < N; ++p) {
    const double b = vao(p), dd = b / (LC + 1);
    if (extremo) {
      for (int r = 1; r <= LC; ++r)
        for (int q = 0; q < cfg.linhasDeFuros; ++q) linha(x + r * dd - h + q * cfg.C, y0, x + r * dd - h + q * cfg.C, y1);
      const double d2 = dd - std::fabs(h);
      const double ya = i == 0 ? y0 : y1, yb = i == 0 ? y1 : y0;
      for (int q = 0; q < (LC + 1) / 2; ++q) {
        linha(x + q * d2, ya, x + (q + 1) * d2, yb);
        linha(x + b - q * d2, ya, x + b - (q + 1) * d2, yb);
      }
    } else {
      for (int r = 1; r <= LC; ++r)
        linha(x + r * dd + h, y0 + u * cfg.prolongaCorrente, x + r * dd + h, y1 - u * cfg.prolongaCorrente);
    }
    x += b;
  }
}

void CTercaVuzarod::DesenhaFechamento() {
  CCvDXF& d = *Desenho;
  d.model->dimensionScale = kEscalaDasCotas;
  const bool segunda = Indice == -3 && LeInteiro("ger_cobertura", 0) != kCurva;
  const GeometriaVista g = segunda ? LeGeometria("ger_h2", "ger_intertercas2", "ger_intert_", "ger_linhasCorrentes", 2)
                                   : LeGeometria("ger_h1", "ger_intertercas", "ger_intert", "ger_linhasCorrentes", 2);
  const double H = g.Largura, L = g.Comprimento;
  const bool reverso = Indice == -3;
  for (const Camada& c : kCamadasDoFechamento) d.AddLayer(c.nome, c.cor, kContinua);
  d.SetLayer("EIXO");
  d.AddLine(0, 0, 0, H, kPorCamada, "BYLAYER");
  d.AddLine(0, H, L, H, kPorCamada, "BYLAYER");
  d.AddLine(L, H, L, 0, kPorCamada, "BYLAYER");
  d.AddDimension(kCotaDaLargura, 0, 0, 0, H, kPorCamada, 2, false, "", kEscalaDasCotas);
  d.SetLayer("VS-CHAPA");
  d.AddLine(0, 0, L + kAlemDoChao, 0, kPorCamada, "BYLAYER");
  DesenhaPorticos(g, H, reverso, MarcasDasTercas());
  d.SetLayer("VS-VP");
  double x = 0.0;
  for (int j = 0; j <= g.NumVaos; ++j) {
    d.AddRectangle(x - kMeiaLarguraDoPortico, 0, x + kMeiaLarguraDoPortico, H + kAlemDaCobertura, kPorCamada);
    if (j < g.NumVaos) x += g.Vaos[static_cast<std::size_t>(reverso ? g.NumVaos - 1 - j : j)];
  }
  double y = H - LeValor("ger_af1");
  for (int i = 0; i <= g.NumTercas; ++i) {
    const double e = g.Espacos[static_cast<std::size_t>(i)];
    DesenhaLinhaTerca(g, y, y - e, i, g.NumTercas, 0, false);
    if (i < g.NumTercas) {
      d.AddDimension(kCotaDasTercas, 0, y - e, 0, y, kPorCamada, 2, false, "", kEscalaDasCotas);
      y -= e;
    }
  }
  if (y > kAlturaMinimaDaUltima) d.AddDimension(kCotaDasTercas, 0, 0, 0, y, kPorCamada, 2, false, "", kEscalaDasCotas);
  const std::string titulo = Parametros.Values("-2nome");
  if (!titulo.empty())
    d.AddText(0, kTituloY, titulo, kAlturaDoTitulo, 1.0, 0, 0, "STANDARD", kCorDoTitulo, 0.0);
}

}  // namespace pelvarn
