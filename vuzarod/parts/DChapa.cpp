#include "vuzarod/parts/DChapa.h"

#include <algorithm>
#include <cmath>

#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXF.h"

namespace pelvarn {

const std::array<LinhaDeCantoneira, 11> TabelaCantoneiras = {{
    {"2''  x  3/16''", "50", "4.76"},
    {"2''  x  1/4''", "50", "6.35"},
    {"2\xC2\xBD''  x  3/16''", "65", "4.76"},
    {"2\xC2\xBD''  x  1/4''", "65", "6.35"},
    {"2\xC2\xBD''  x  5/16''", "65", "7.93"},
    {"3''  x  3/16''", "75", "4.76"},
    {"3''  x  1/4''", "75", "6.35"},
    {"3''  x  5/16''", "75", "7.93"},
    {"4''  x  1/4''", "100", "6.35"},
    {"4''  x  5/16''", "100", "7.93"},
    {"4''  x  3/8''", "100", "9.37"},
}};

namespace {

constexpr int kCorFundoDoFuro = 255;  // blanks what lies behind a hole
constexpr double kMinimoDirecao = 0.001;

std::vector<double> OrdenaEJunta(std::vector<double> v) {
  if (v.empty()) return v;
  int n = static_cast<int>(v.size());
  SortValues(v.data(), n);
  RemoveNearValues(v.data(), n);
  v.resize(static_cast<std::size_t>(n));
  return v;
}

// The placement of a plate or hole: turned by the direction (c, s) (skipped when it is 0.001 long
// or shorter) and moved to (x, y).
void PosicionaNaDirecao(CMath& m, double x, double y, double c, double s) {
  m.SetIdentity();
  const double e = std::sqrt(c * c + s * s);
  if (e > kMinimoDirecao) {
    m(0, 0) = static_cast<float>(c / e), m(0, 1) = static_cast<float>(s / e);
    m(1, 0) = static_cast<float>(-s / e), m(1, 1) = static_cast<float>(c / e);
  }
  m(0, 3) = static_cast<float>(x), m(1, 3) = static_cast<float>(y);
}

void Camada(const char* nome) {
  if (DesenhoCorrente != nullptr) DesenhoCorrente->SetLayer(nome);
}

}  // namespace

// ---- the hole ----
void CDFuro::Desenha(double x, double y, int vista, double c, double s, int flags) {
  if (DesenhoCorrente == nullptr) return;
  PosicionaNaDirecao(Matriz, x, y, c, s);
  const double D = Diametro, P1 = ProfInicio, P2 = ProfFim;
  if (Grupo >= 0) {
    DesenhoCorrente->SetLayer(Camada.empty() ? "0" : Camada);
    if (Vista == 4) {
      Circulo(X, Y, D / 2, kCorPorCamada);
      CirculoCheio(X, Y, D / 2, kCorPorCamada);
    } else if (Vista == 1 || Vista == 3 || Vista == 0 || Vista == 2) {
      const bool vertical = Vista == 1 || Vista == 3;
      const double a = vertical ? D / 2 : P1 / 2, b = vertical ? P1 / 2 : D / 2;
      RetanguloCheio(X - a, Y - b, X + a, Y + b, kCorPorCamada);
      Retangulo(X - a, Y - b, X + a, Y + b);
      if (Eixo) {
        DesenhoCorrente->SetLayer("EIXO");
        if (vertical) Linha(X, Y - 1.5 * P1, X, Y + 1.5 * P1, kCorPorCamada);
        else Linha(X - 1.5 * P1, Y, X + 1.5 * P1, Y, kCorPorCamada);
      }
    }
    return;
  }
  if (vista == 4) {
    DesenhoCorrente->SetLayer("FAB-CHAPA");
    Circulo(X, Y, D / 2, kCorPorCamada);
    DesenhoCorrente->SetLayer("0");
    CirculoCheio(X, Y, D / 2, kCorPorCamada);
    return;
  }
  if (vista < 0 || vista > 3) return;
  double cx = (vista == 0 || vista == 2) ? X : Y;
  double y1 = -P1 / 2, y2 = P1 / 2, e1 = -1.5 * P1;
  if (P2 > 0) {
    if (flags & 8) {
      y1 = -P1, y2 = P1;
    } else {
      if ((flags & 32) && (vista == 1 || vista == 3)) cx = -Y;
      y1 = -P2, y2 = P1, e1 = -(P1 / 2 + P2);
    }
  }
  DesenhoCorrente->SetLayer("0");
  RetanguloCheio(cx - D / 2, y1, cx + D / 2, y2, kCorFundoDoFuro);
  DesenhoCorrente->SetLayer("FAB-CHAPA");
  Retangulo(cx - D / 2, y1, cx + D / 2, y2);
  DesenhoCorrente->SetLayer("EIXO");
  Linha(cx, e1, cx, 1.5 * P1, kCorPorCamada);
}

// ---- the plate ----
bool CDChapa::CompletaDimensoes() {
  if (Tipo == 5) Altura = Largura;
  return true;
}

void CDChapa::Limpa() {
  Largura = Altura = Espessura_ = 0.0;
  Furos.clear();
  Filhas.clear();
  Posicoes.fill(0.0);
  NumPosicoes = 0;
}

void CDChapa::DefineNumVertices(int n) {
  NumVertices = std::max(n, 0);
  Vertices.assign(static_cast<std::size_t>(NumVertices), VerticeChapa{});
}

namespace {

constexpr int kRetangulo = 0, kDisco = 5;
constexpr double kFolgaDaBorda = 1e-6;  // mm: a hole tangent to the border lies on the plate

}  // namespace

std::string CDChapa::NotaDoFuro(double x, double y, double diametro, const std::string& oQue) const {
  auto n = [](double v) { return text::FormatFloat(v, "0.##"); };
  return "Chapa " + n(Largura) + " x " + n(Altura) + " x " + n(Espessura_) + ": furo \xC3\x98" + n(diametro) +
         " em (" + n(x) + "; " + n(y) + ") " + oQue;
}

std::string CDChapa::FuroDeixadoDeFora(double x, double y, double diametro) const {
  return NotaDoFuro(x, y, diametro, "fora da chapa, n\xC3\xA3o desenhado.");
}

std::string CDChapa::FuroNaBorda(double x, double y, double diametro) const {
  return NotaDoFuro(x, y, diametro, "corta a borda da chapa.");
}

std::string CDChapa::FurosSobrepostos(double x, double y, double diametro, const CDFuro& outro) const {
  auto n = [](double v) { return text::FormatFloat(v, "0.##"); };
  return NotaDoFuro(x, y, diametro, "sobrep\xC3\xB5" "e o furo \xC3\x98" + n(outro.Diametro) + " em (" + n(outro.X) + "; " +
                                        n(outro.Y) + ").");
}

bool CDChapa::FuroCortaABorda(double x, double y, double diametro) const {
  const double raio = diametro / 2;
  if (Tipo == kRetangulo)
    return std::fabs(x) + raio > Largura / 2 + kFolgaDaBorda || std::fabs(y) + raio > Altura / 2 + kFolgaDaBorda;
  if (Tipo == kDisco) return std::hypot(x, y) + raio > Largura / 2 + kFolgaDaBorda;
  return false;  // a polygon's outline is not its width by its height
}

void CDChapa::AdicionaFuro(double x, double y, double diametro, double extra) {
  if (std::fabs(x) > Largura / 2 || std::fabs(y) > Altura / 2) {
    // Not drawn, as a shop drills what the sheet shows; but said, so that nobody builds the
    // plate without it.
    if (DesenhoCorrente != nullptr) DesenhoCorrente->omissionNotes.push_back(FuroDeixadoDeFora(x, y, diametro));
    return;
  }
  // Drawn, its centre being on the plate; but a hole that runs over the border is said too.
  if (DesenhoCorrente != nullptr && FuroCortaABorda(x, y, diametro))
    DesenhoCorrente->omissionNotes.push_back(FuroNaBorda(x, y, diametro));
  if (DesenhoCorrente != nullptr) {
    for (const auto& outro : Furos) {
      const double entre = std::hypot(x - outro->X, y - outro->Y);
      if (entre > kFolgaDaBorda && entre + kFolgaDaBorda < (diametro + outro->Diametro) / 2)
        DesenhoCorrente->omissionNotes.push_back(FurosSobrepostos(x, y, diametro, *outro));
    }
  }
  auto furo = std::make_unique<CDFuro>();
  furo->X = x, furo->Y = y, furo->Diametro = diametro;
  if (extra > 0) {
    furo->ProfInicio = Espessura_ / 2;
    furo->ProfFim = extra + Espessura_ / 2;
  } else {
    furo->ProfInicio = Espessura_;
  }
  Furos.push_back(std::move(furo));
}

void CDChapa::AdicionaFurosEspelhadosX(double x, double y, double diametro, double extra) {
  AdicionaFuro(x, y, diametro, extra);
  AdicionaFuro(-x, y, diametro, extra);
}

void CDChapa::AdicionaFurosEspelhadosY(double x, double y, double diametro, double extra) {
  AdicionaFuro(x, y, diametro, extra);
  AdicionaFuro(x, -y, diametro, extra);
}

void CDChapa::AdicionaFurosEspelhadosXY(double x, double y, double diametro, double extra) {
  AdicionaFuro(x, y, diametro, extra);
  AdicionaFuro(-x, y, diametro, extra);
  AdicionaFuro(x, -y, diametro, extra);
  AdicionaFuro(-x, -y, diametro, extra);
}

void CDChapa::Posiciona(float x, float y, double c, double s) { PosicionaNaDirecao(Matriz, x, y, c, s); }

void CDChapa::Desenha(float x, float y, int vista, int flags, double c, double s) {
  if (DesenhoCorrente == nullptr || vista < 0 || vista > 4) return;
  Posiciona(x, y, c, s);
  Camada("FAB-CHAPA");
  const double L = Largura, A = Altura, E = Espessura_;
  auto xs = [this](bool maior) {
    double v = Vertices.empty() ? 0.0 : Vertices[0].x;
    for (const VerticeChapa& p : Vertices) v = maior ? std::max(v, p.x) : std::min(v, p.x);
    return v;
  };
  auto ys = [this](bool maior) {
    double v = Vertices.empty() ? 0.0 : Vertices[0].y;
    for (const VerticeChapa& p : Vertices) v = maior ? std::max(v, p.y) : std::min(v, p.y);
    return v;
  };
  auto poligono = [this](double sx, double sy) {
    DesenhoCorrente->BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
    for (const VerticeChapa& p : Vertices) Vertice(sx * p.x, sy * p.y, 0.0);
    DesenhoCorrente->EndPolyline(0.0);
  };
  const bool filhas = (flags & 1) != 0;
  if (vista == 4) {
    if (Tipo == 0) {
      Retangulo(-L / 2, -A / 2, L / 2, A / 2);
      if (filhas) {
        for (const auto& f : Filhas) {
          if (f->Tipo == 1) {
            f->Desenha(x, static_cast<float>(y + f->DistY), 0, 1, 1, 0);
            f->Desenha(x, static_cast<float>(y - f->DistY), 0, 1, 1, 0);
          } else if (f->Tipo == 2) {
            if (f->NumPosicoes == 0) {
              f->Desenha(static_cast<float>(x + f->DistX), y, 0, 1, 1, 0);
              f->Desenha(static_cast<float>(x - f->DistX), y, 0, 1, 1, 0);
            }
            for (int i = 0; i < f->NumPosicoes; ++i) {
              const double p = f->Posicoes[static_cast<std::size_t>(i)];
              f->Desenha(static_cast<float>(x + p), y, 0, flags, c, s);
              f->Desenha(static_cast<float>(x - p), y, 0, flags, c, s);
            }
          }
        }
        Posiciona(x, y, c, s);
        Camada("FAB-CHAPA");
      }
    } else if (Tipo >= 1 && Tipo <= 4) {
      poligono(1, 1);
      if (flags & 2) {
        if (Tipo == 2 || Tipo == 4) poligono(-1, 1);
        if (Tipo == 3) poligono(1, -1);
      }
    } else if (Tipo == 5) {
      Circulo(0, 0, L / 2, kCorPorCamada);
    }
  } else if (vista == 1 || vista == 3) {
    if (Tipo == 0) {
      Retangulo(-A / 2, -E / 2, A / 2, E / 2);
      if (filhas) {
        for (const auto& f : Filhas) {
          if (f->Tipo == 1) {
            f->Desenha(static_cast<float>(x + f->DistY), y, 1, 1, 1, 0);
            f->Desenha(static_cast<float>(x - f->DistY), y, 1, 1, 1, 0);
          } else if (f->Tipo == 2) {
            f->Desenha(static_cast<float>(x - f->DistY), y, 4, 2, c, s);
          } else if (f->Tipo == 3) {
            const double sentido = vista == 3 ? -1.0 : 1.0;
            f->Desenha(x, static_cast<float>(y - f->DistY), 4, 2, sentido, 0);
            f->Desenha(x, static_cast<float>(y + f->DistY), 4, 2, sentido, 0);
          }
        }
        Posiciona(x, y, c, s);
        Camada("FAB-CHAPA");
      }
    } else if (Tipo >= 1 && Tipo <= 4) {
      Retangulo(-E / 2, ys(false), E / 2, ys(true));
    } else if (Tipo == 5) {
      Retangulo(-L / 2, -E / 2, L / 2, E / 2);
    }
  } else {
    if (Tipo == 0) {
      Retangulo(-L / 2, -E / 2, L / 2, E / 2);
      if (Eixo) {
        Camada("EIXO");
        Linha(-L / 2, 0, L / 2, 0, kCorPorCamada);
      }
      if (filhas) {
        for (const auto& f : Filhas) {
          if (f->Tipo == 1) {
            f->Desenha(x, y, 4, 1, 1, 0);
          } else if (f->Tipo == 2) {
            if (f->NumPosicoes == 0) {
              f->Desenha(static_cast<float>(x + f->DistX), y, 1, 1, 1, 0);
              f->Desenha(static_cast<float>(x - f->DistX), y, 1, 1, 1, 0);
            }
            for (int i = 0; i < f->NumPosicoes; ++i) {
              const double p = f->Posicoes[static_cast<std::size_t>(i)];
              f->Desenha(x, static_cast<float>(y + p), 1, flags, c, s);
              f->Desenha(x, static_cast<float>(y - p), 1, flags, c, s);
            }
          }
        }
        Posiciona(x, y, c, s);
      }
    } else if (Tipo == 1 || Tipo == 4) {
      Retangulo(xs(false), -E / 2, xs(true), E / 2);
    } else if (Tipo == 2) {
      Retangulo(-E / 2, xs(false), E / 2, xs(true));
      Retangulo(-E / 2, -xs(false), E / 2, -xs(true));
    } else if (Tipo == 5) {
      Retangulo(-L / 2, -E / 2, L / 2, E / 2);
    }
  }
  if (!(flags & 4)) DesenhaFuros(x, y, vista, c, s, flags);
}

void CDChapa::DesenhaFuros(double x, double y, int vista, double c, double s, int flags) {
  for (const auto& furo : Furos) furo->Desenha(x, y, vista, c, s, flags);
}

void CDChapa::DesenhaContorno(double x, double y, int vista) {
  if (Tipo != 0 || vista != 4 || DesenhoCorrente == nullptr) return;
  Posiciona(static_cast<float>(x), static_cast<float>(y), 1, 0);
  auto linhas = [this](std::vector<double> v, double borda, bool horizontais, double outra) {
    v.push_back(-borda);
    v.push_back(borda);
    v = OrdenaEJunta(std::move(v));
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
      DesenhoCorrente->SetLayer("EIXO");
      if (horizontais) Linha(-outra, v[i], outra, v[i], kCorPorCamada);
      else Linha(v[i], -outra, v[i], outra, kCorPorCamada);
    }
  };
  std::vector<double> ys, xs;
  for (const auto& f : Furos) ys.push_back(f->Y), xs.push_back(f->X);
  linhas(ys, Altura / 2, true, Largura / 2);
  linhas(xs, Largura / 2, false, Altura / 2);
}

void CDChapa::DesenhaVistas(double x, double y, int layout, int flags) {
  if (DesenhoCorrente == nullptr) return;
  Posiciona(static_cast<float>(x), static_cast<float>(y), 1, 0);
  DesenhoCorrente->SetLayer("0");
  const CCvDXF* config = dynamic_cast<const CCvDXF*>(DesenhoCorrente);
  const double E = config != nullptr ? config->config.dCotaElem : 0.0;
  const double C = config != nullptr ? config->config.dCotaCota : 0.0;
  const double L = Largura, A = Altura;
  const bool comFuros = !Furos.empty();
  auto cadeia = [&](bool alturas) {
    std::vector<double> v;
    for (const auto& f : Furos) v.push_back(alturas ? f->Y : f->X);
    if (flags & 2) {
      v.push_back(alturas ? -A / 2 : -L / 2);
      v.push_back(alturas ? A / 2 : L / 2);
    }
    return OrdenaEJunta(std::move(v));
  };
  auto V = [this](int i) { return Vertices[static_cast<std::size_t>(i)]; };
  auto cota = [&](double x1, double y1, double x2, double y2, int tipo, double off) {
    Cota(off, x1, y1, x2, y2, kCorPorCamada, tipo);
  };
  switch (layout) {
    case 0:
    case 3: {
      // The hole chains only where there are holes (layout 3 always); the overall sizes always,
      // one step further out when the chains stand before them.
      const bool direita = layout == 3;
      const bool cadeias = comFuros || direita;
      if (cadeias && (flags & (1 | 4))) {
        const auto h = cadeia(true);
        for (std::size_t i = 1; i < h.size(); ++i) {
          if (direita) cota(L / 2, h[i], L / 2, h[i - 1], 2, E);
          else cota(-L / 2, h[i - 1], -L / 2, h[i], 2, E);
        }
      }
      if (cadeias && (flags & (2 | 8))) {
        const auto w = cadeia(false);
        for (std::size_t i = 1; i < w.size(); ++i) cota(w[i - 1], A / 2, w[i], A / 2, 3, E);
      }
      const double total = cadeias ? E + C : E;
      if (flags & 16) {
        if (direita) cota(L / 2, A / 2, L / 2, -A / 2, 2, total);
        else cota(-L / 2, -A / 2, -L / 2, A / 2, 2, total);
      }
      if (flags & 32) cota(-L / 2, A / 2, L / 2, A / 2, 3, total);
      break;
    }
    case 1: {
      if (Tipo != 1 && Tipo != 4) break;
      std::vector<double> xs;
      for (const VerticeChapa& p : Vertices) xs.push_back(p.x);
      xs = OrdenaEJunta(std::move(xs));
      const double extra = Tipo == 4 && config != nullptr ? config->config.yEnrigInt : 0.0;
      double h = 0.0;
      for (std::size_t i = 1; i < xs.size(); ++i) {
        const double ya = LarguraNaPosicao(xs[i - 1], 3), yb = LarguraNaPosicao(xs[i], 3);
        cota(xs[i - 1], ya, xs[i], yb, 3, E + extra);
        h = yb;
      }
      if (!xs.empty()) {
        if (Tipo == 1) {
          const double ymax = LarguraNaPosicao(0, 7), ymin = LarguraNaPosicao(0, 5);
          cota(xs.front(), ymin, xs.back(), ymin, 3, ymax + E + C);
        } else {
          cota(xs.front(), h, xs.back(), h, 3, E + extra + C);
        }
      }
      if (NumVertices >= 6) {
        cota(V(5).x, V(5).y, V(4).x, V(4).y, 2, E);
        cota(V(2).x, V(2).y, V(0).x, V(0).y, 2, E);
      }
      break;
    }
    case 2:
      if (Tipo != 2 || NumVertices < 4) break;
      cota(V(3).x, V(3).y, V(3).x, V(0).y, 2, E);
      cota(V(3).x, V(0).y, V(0).x, V(0).y, 3, E);
      cota(V(0).x, V(0).y, V(1).x, V(1).y, 2, E);
      break;
    case 4:
      if (flags & (2 | 8)) {
        const auto w = cadeia(false);
        for (std::size_t i = 1; i < w.size(); ++i) cota(w[i], -A / 2, w[i - 1], -A / 2, 3, E);
      }
      if (flags & 32) cota(L / 2, -A / 2, -L / 2, -A / 2, 3, E + C);
      break;
    case 5:
      if (NumVertices < 6) break;
      cota(V(4).x, V(0).y, V(0).x, V(0).y, 3, E + C);
      cota(V(4).x, V(5).y, V(5).x, V(5).y, 3, E);
      cota(V(2).x, V(2).y, V(3).x, V(3).y, 3, E);
      cota(V(3).x, V(3).y, V(3).x, V(5).y, 2, E + C);
      cota(V(4).x, V(4).y, V(4).x, V(5).y, 2, E);
      cota(V(0).x, V(0).y, V(1).x, V(1).y, 2, E);
      break;
    case 6:
      if (NumVertices < 5) break;
      cota(V(0).x, V(0).y, V(1).x, V(1).y, 3, E);
      cota(V(2).x, V(2).y, V(3).x, V(3).y, 3, E);
      cota(V(3).x, V(3).y, V(0).x, V(0).y, 2, E + C);
      cota(V(4).x, V(4).y, V(0).x, V(0).y, 2, E);
      break;
    default:
      break;
  }
}

double CDChapa::LarguraNaPosicao(double coord, int tipo) const {
  bool achou = false;
  double r = 0.0;
  for (const VerticeChapa& p : Vertices) {
    double candidato = 0.0;
    bool menor = false;
    switch (tipo) {
      case 0: if (p.y != coord) continue; candidato = p.x, menor = true; break;
      case 1: if (p.x != coord) continue; candidato = p.y, menor = true; break;
      case 2: if (p.y != coord) continue; candidato = p.x; break;
      case 3: if (p.x != coord) continue; candidato = p.y; break;
      case 4: candidato = p.x, menor = true; break;
      case 5: candidato = p.y, menor = true; break;
      case 6: candidato = p.x; break;
      case 7: candidato = p.y; break;
      default: return 0.0;
    }
    if (!achou || (menor ? candidato < r : candidato > r)) r = std::trunc(candidato);
    achou = true;
  }
  return r;
}

std::vector<double> CDChapa::PosicoesDosFuros(double diametro) const {
  const bool todos = diametro < -1e299;
  auto tem = [&](const CDFuro& f) { return todos || std::fabs(f.Diametro - diametro) < 0.01; };
  // A hole of another diameter takes the height of the last hole that has it, so that it adds no
  // height of its own.
  double ultimo = kNenhumFuro;
  for (const auto& f : Furos) {
    if (tem(*f)) ultimo = f->Y;
  }
  std::vector<double> v;
  for (const auto& f : Furos) v.push_back(tem(*f) ? f->Y : ultimo);
  return OrdenaEJunta(std::move(v));
}

std::vector<double> CDChapa::PosicoesXDosFuros() const {
  std::vector<double> v;
  for (const auto& f : Furos) v.push_back(f->X);
  return OrdenaEJunta(std::move(v));
}

std::vector<double> CDChapa::DiametrosDosFuros() const {
  std::vector<double> v;
  for (const auto& f : Furos) v.push_back(f->Diametro);
  return OrdenaEJunta(std::move(v));
}

}  // namespace pelvarn
