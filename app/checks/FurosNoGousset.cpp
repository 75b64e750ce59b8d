#include "app/checks/FurosNoGousset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"

namespace pelvarn::checks::no_trelica {

namespace {

constexpr double kEspacamentoMinimoDiametros = 2.7;     // NBR 8800:2008, 6.3.9
constexpr double kEspacamentoPreferidoDiametros = 3.0;  // NBR 8800:2008, 6.3.9, "de preferência"

std::string Mm(double v) { return TextoMm(static_cast<float>(v)); }

std::string Nome(const FuroNoGousset& f) { return "o furo " + std::to_string(f.numero) + " " + f.fila; }

// The plate's edge nearest a hole's centre and the distance to it (below 0 off the plate).
struct Borda {
  std::string_view nome;
  double distancia;
};
Borda BordaMaisProxima(const FuracaoDoGousset& g, PontoFuro c) {
  const std::array<Borda, 4> bordas = {Borda{"inferior", c.y + g.Hg / 2}, Borda{"superior", g.Hg / 2 - c.y},
                                       Borda{"esquerda", c.x + g.Lg / 2}, Borda{"direita", g.Lg / 2 - c.x}};
  return *std::min_element(bordas.begin(), bordas.end(),
                           [](const Borda& a, const Borda& b) { return a.distancia < b.distancia; });
}

constexpr std::string_view kBordaSuperior = "superior";

constexpr std::string_view kRevise = " Reveja as dimensões da chapa de gousset e a furação das barras.";

}  // namespace

void AdicionarFilaDoMembro(FuracaoDoGousset& g, std::string fila, const LinhaDoMembro& m, double db) {
  // Hole i counted from the member's end; numbered from the gusset's edge, 1 the one l from it.
  for (int i = 0; i < m.n; ++i) g.furos.push_back({fila, m.n - i, CentroDoFuro(m, i), db, {}});
}

void AdicionarFilaDoBanzo(FuracaoDoGousset& g, int n, double s2, double e3, double db) {
  for (int i = 0; i < n; ++i)
    g.furos.push_back({"do banzo", i + 1, CentroDoFuroDoBanzo(i, n, s2, g.Hg, e3), db, kBordaSuperior});
}

AvaliacaoGousset AvaliarFurosDoGousset(const FuracaoDoGousset& g) {
  AvaliacaoGousset abaixo;  // the first distance below the code's minimum, asked about only when nothing is refused
  const auto anotar = [&abaixo](std::string mensagem) {
    if (abaixo.falha == FalhaNoGousset::Nenhuma) abaixo = {FalhaNoGousset::AbaixoDaNorma, std::move(mensagem)};
  };
  for (std::size_t i = 0; i < g.furos.size(); ++i) {
    const FuroNoGousset& a = g.furos[i];
    // To the nearest edge: refused at or past the hole's radius, asked below Tabela 14
    // (NBR 8800:2008, 6.3.10).
    const Borda borda = BordaMaisProxima(g, a.centro);
    const double raio = DiametroDoFuro(a.db) / 2;
    if (borda.distancia <= raio) {
      const std::string onde = borda.distancia < 0 ? "fica fora da chapa de gousset, " + Mm(-borda.distancia) +
                                                         " além da borda " + std::string(borda.nome)
                                                   : "fica a " + Mm(borda.distancia) + " da borda " +
                                                         std::string(borda.nome) + " da chapa de gousset";
      std::string m = Nome(a) + " " + onde + ": o furo de " + Mm(2 * raio) + " sai da chapa." + std::string(kRevise);
      m[0] = 'O';
      return {FalhaNoGousset::NaBorda, m};
    }
    const double minimaBorda = DistanciaMinimaBorda(static_cast<float>(a.db));
    if (borda.distancia < minimaBorda && borda.nome != a.bordaDaFila) {
      std::string m = Nome(a) + " fica a " + Mm(borda.distancia) + " da borda " + std::string(borda.nome) +
                      " da chapa de gousset, abaixo do mínimo da NBR 8800:2008 (6.3.10, Tabela 14: " +
                      Mm(minimaBorda) + ").";
      m[0] = 'O';
      anotar(m);
    }
    // To the holes of the other rows: refused where they touch or overlap, asked below 2.7·db of
    // the larger bolt (NBR 8800:2008, 6.3.9).
    for (std::size_t j = i + 1; j < g.furos.size(); ++j) {
      const FuroNoGousset& b = g.furos[j];
      if (b.fila == a.fila) continue;
      const double entre = std::hypot(a.centro.x - b.centro.x, a.centro.y - b.centro.y);
      const double encosto = (DiametroDoFuro(a.db) + DiametroDoFuro(b.db)) / 2;
      const std::string par = Nome(a) + " e " + Nome(b) + " ficam a " + Mm(entre) + " entre centros";
      if (entre <= encosto) {
        std::string m = par + " na chapa de gousset: os furos se sobrepõem (a soma dos raios é " + Mm(encosto) +
                        ")." + std::string(kRevise);
        m[0] = 'O';
        return {FalhaNoGousset::Sobreposicao, m};
      }
      const double db = std::max(a.db, b.db);
      if (entre < kEspacamentoMinimoDiametros * db) {
        std::string m = par + ", abaixo do mínimo da NBR 8800:2008 (6.3.9: 2.7·db = " +
                        Mm(kEspacamentoMinimoDiametros * db) + ", de preferência 3·db = " +
                        Mm(kEspacamentoPreferidoDiametros * db) + ").";
        m[0] = 'O';
        anotar(m);
      }
    }
  }
  return abaixo;
}

double AlcanceDaFila(double n, double s, double l, double db) { return l + (n - 1.0) * std::max(s, DiametroDoFuro(db)); }

bool FilaCabeNoGousset(double n, double s, double l, double db, double Lg, double Hg) {
  return n <= kMaximoDeFurosNaFila && AlcanceDaFila(n, s, l, db) <= std::hypot(Lg, Hg);
}

bool FilaDoBanzoCabeNoGousset(double n2, double s2, double db, double Lg) {
  return n2 <= kMaximoDeFurosNaFila && (n2 - 1.0) * std::max(s2, DiametroDoFuro(db)) <= Lg;
}

}  // namespace pelvarn::checks::no_trelica
