#include "app/checks/NoTrelica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/core/Perfis.h"

namespace pelvarn::checks::no_trelica {

int CodigoDecisivo(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante) {
  if (diagonal1.presente) return diagonal1.codigo;
  if (diagonal2.presente) return diagonal2.codigo;
  return montante.codigo;
}

std::optional<int> CodigoFigura(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante) {
  if (!diagonal1.presente && !diagonal2.presente && !montante.presente) return std::nullopt;
  return CodigoDecisivo(diagonal1, diagonal2, montante);
}

int CodigoDaFigura(int codigo) {
  struct Dobra {
    int de, para;
  };
  constexpr Dobra kDobras[] = {{14, 4}, {15, 5}, {20, 0}};  // "2LLM" as "2L", "LLLM" as "LL", "ULAM" as "["
  const int programa = TipoSecaoNoPrograma(codigo);
  for (const Dobra& d : kDobras) {
    if (d.de == programa) return d.para;
  }
  return programa;
}

FiguraSecao EscolherFiguraSecao(std::string_view prefixo, int codigoBanzo, int codigoMembro,
                                const std::function<bool(const std::string&)>& existe) {
  constexpr std::string_view kExtensao = ".bmp";
  const std::string base = std::string(prefixo) + "_" + std::to_string(CodigoDaFigura(codigoBanzo)) + "_" +
                           std::to_string(CodigoDaFigura(codigoMembro));
  FiguraSecao f;
  if (existe(base + std::string(kExtensao))) {
    f.posicoes = FiguraSecao::Posicoes::Uma;
    f.figura1 = base + std::string(kExtensao);
  } else if (existe(base + "_1" + std::string(kExtensao))) {
    f.posicoes = FiguraSecao::Posicoes::Duas;
    f.figura1 = base + "_1" + std::string(kExtensao);
    f.figura2 = base + "_2" + std::string(kExtensao);
  }
  return f;
}

namespace {

struct Vetor {
  double x = 0, y = 0;
};

// The four corners of a member's body.
std::array<Vetor, 4> Cantos(const CorpoDoMembro& m) {
  const Vetor u{m.foraX, m.foraY};
  const Vetor n{-u.y, u.x};
  const double h = m.largura / 2;
  const Vetor a{m.fimX + h * n.x, m.fimY + h * n.y}, b{m.fimX - h * n.x, m.fimY - h * n.y};
  const double L = m.comprimento;
  return {a, b, Vetor{b.x + L * u.x, b.y + L * u.y}, Vetor{a.x + L * u.x, a.y + L * u.y}};
}

// The rectangles' projections on an axis of one of them leave a gap (or only touch).
bool Separados(const std::array<Vetor, 4>& p, const std::array<Vetor, 4>& q, Vetor eixo) {
  // Below this overlap (mm) two bodies only touch.
  constexpr double kToque = 1e-6;
  auto faixa = [&eixo](const std::array<Vetor, 4>& c) {
    double menor = c[0].x * eixo.x + c[0].y * eixo.y, maior = menor;
    for (const Vetor& v : c) {
      const double t = v.x * eixo.x + v.y * eixo.y;
      menor = std::min(menor, t);
      maior = std::max(maior, t);
    }
    return std::pair{menor, maior};
  };
  const auto [p0, p1] = faixa(p);
  const auto [q0, q1] = faixa(q);
  return p1 <= q0 + kToque || q1 <= p0 + kToque;
}

}  // namespace

bool MembrosSobrepostos(const CorpoDoMembro& a, const CorpoDoMembro& b) {
  const std::array<Vetor, 4> p = Cantos(a), q = Cantos(b);
  // Two convex bodies overlap unless an edge direction of one separates them.
  for (const CorpoDoMembro* m : {&a, &b}) {
    const Vetor u{m->foraX, m->foraY};
    if (Separados(p, q, u) || Separados(p, q, Vetor{-u.y, u.x})) return false;
  }
  return true;
}

bool MembroAlemDaChapa(const CorpoDoMembro& m, const ChapaNoPlano& chapa) {
  // Below this reach (mm) the member's end only meets the plate's edge.
  constexpr double kToque = 1e-6;
  // The two corners of the member's end (the first two of its body).
  const std::array<Vetor, 4> c = Cantos(m);
  for (const Vetor& v : {c[0], c[1]}) {
    if (v.x < chapa.xMin - kToque || v.x > chapa.xMax + kToque || v.y > chapa.yMax + kToque) return true;
  }
  return false;
}

bool MesmoTipoDeSecao(std::initializer_list<Presenca> membros) {
  std::optional<int> referencia;
  for (const Presenca& m : membros) {
    if (!m.presente) continue;
    if (!referencia) referencia = m.codigo;
    if (m.codigo != *referencia) return false;
  }
  return true;
}

}  // namespace pelvarn::checks::no_trelica
