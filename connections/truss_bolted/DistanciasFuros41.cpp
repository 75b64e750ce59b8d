#include "connections/truss_bolted/DistanciasFuros41.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/checks/FormularioNoTrelica.h"
#include "app/checks/FurosNoGousset.h"
#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"
#include "connections/truss_bolted/F_zuz41.h"

namespace pelvarn::truss_bolted {

namespace furos = checks::no_trelica;

namespace {

constexpr float kEspacamentoMinimoDiametros = 2.7f;  // NBR 8800:2008, 6.3.9

// The node's drilled hole, the standard hole of Tabela 12; the form's diameters are in millimetres.
float FuroPadraoMm(float db) { return static_cast<float>(furos::DiametroDoFuro(db)); }

enum class Tipo { Espacamento, Borda };

// One distance of the form: its symbol, its input, the input of its bolts' diameter and, for a
// spacing, the input of the bolt count (a single bolt has no spacing).
struct DistanciaFuro {
  std::string_view simbolo;
  Tipo tipo;
  int entrada;
  int diametro;
  int quantidade = 0;
};

std::string Mensagem(FalhaFuro falha, std::string_view simbolo) {
  const std::string s(simbolo);
  switch (falha) {
    case FalhaFuro::Sobreposicao:
      return "O valor de " + s + " é menor que o diâmetro do furo: os furos se sobrepõem.";
    case FalhaFuro::ForaDaPeca:
      return "O valor de " + s + " é menor que o raio do furo: o furo sai da chapa.";
    default:
      return "O valor de " + s + " está abaixo do recomendado pela NBR 8800:2008.";
  }
}

}  // namespace

FalhaFuro AvaliarEspacamento(float s, float db) {
  if (s <= FuroPadraoMm(db)) return FalhaFuro::Sobreposicao;
  if (s < kEspacamentoMinimoDiametros * db) return FalhaFuro::AbaixoDaNorma;
  return FalhaFuro::Nenhuma;
}

FalhaFuro AvaliarBorda(float e, float db) {
  if (e <= FuroPadraoMm(db) * 0.5f) return FalhaFuro::ForaDaPeca;
  if (e < DistanciaMinimaBorda(db)) return FalhaFuro::AbaixoDaNorma;
  return FalhaFuro::Nenhuma;
}

bool ConfirmarDistanciasFuros(Tflig41& f) {
  struct Membro {
    int numero;
    std::string_view e, s, l;
  };
  constexpr Membro kMembros[] = {{1, "e11", "s11", "l1"}, {3, "e1m", "s1m", "lm"}, {2, "e12", "s12", "l2"}};
  std::vector<DistanciaFuro> distancias;
  for (const Membro& m : kMembros) {
    const Tflig41::ControlesMembro c = f.Membro(m.numero);
    if (!c.presente->Checked()) continue;
    const EntradasMembro& e = *c.entradas;
    distancias.push_back({m.s, Tipo::Espacamento, e.espacamento, e.diametro, e.parafusos});
    distancias.push_back({m.e, Tipo::Borda, e.borda, e.diametro});
    distancias.push_back({m.l, Tipo::Borda, e.distancia, e.diametro});
  }
  if (f.rb_parafusada->Checked()) {
    distancias.push_back({"s2", Tipo::Espacamento, kEntradaS2, kEntradaDp, kEntradaN2});
    distancias.push_back({"e2", Tipo::Borda, kEntradaE2, kEntradaDp});
    distancias.push_back({"e3", Tipo::Borda, kEntradaE3, kEntradaDp});
  }

  const auto valor = [&f](int n) { return no_trelica::ValorOuZero(f.Entrada(n)); };
  for (const DistanciaFuro& d : distancias) {
    if (d.tipo == Tipo::Espacamento && valor(d.quantidade) < 2.0f) continue;
    const float db = valor(d.diametro);
    const FalhaFuro falha =
        d.tipo == Tipo::Espacamento ? AvaliarEspacamento(valor(d.entrada), db) : AvaliarBorda(valor(d.entrada), db);
    if (falha == FalhaFuro::Nenhuma) continue;
    if (falha != FalhaFuro::AbaixoDaNorma) {
      no_trelica::Aviso(Mensagem(falha, d.simbolo));
      return false;
    }
    if (!f.ConfirmarValor(Mensagem(falha, d.simbolo), f.Entrada(d.entrada))) return false;
  }
  return true;
}

namespace {

// The present members in the form's order, with their names on the plate and in the counts.
struct MembroNoGousset {
  int numero;  // Tflig41::Membro
  furos::Membro membro;
  std::string_view fila;      // "o furo 2 da diagonal 1"
  std::string_view nome;      // "A diagonal 1 ..."
  std::string_view objeto;    // "... e a diagonal 1"
  std::string_view contagem;  // the count's symbol
  std::string_view ex, teta, l;  // the symbols of its eccentricity (none for the montante), angle and l
};
constexpr MembroNoGousset kMembrosNoGousset[] = {
    {1, furos::Membro::Diagonal1, "da diagonal 1", "A diagonal 1", "a diagonal 1", "n11", "ex1", "teta1", "l1"},
    {3, furos::Membro::Montante, "do montante", "O montante", "o montante", "n1m", "", "teta3", "lm"},
    {2, furos::Membro::Diagonal2, "da diagonal 2", "A diagonal 2", "a diagonal 2", "n12", "ex2", "teta2", "l2"},
};

std::string Numero(float v) { return FormatarNumero(v, "0.##"); }

}  // namespace

bool ConfirmarContagensParafusos(Tflig41& f) {
  const ValoresEntrada& v = f.Valores();
  const float Lg = v.Real(kEntradaLg), Hg = v.Real(kEntradaHg);
  for (const MembroNoGousset& m : kMembrosNoGousset) {
    const Tflig41::ControlesMembro c = f.Membro(m.numero);
    if (!c.presente->Checked()) continue;
    const EntradasMembro& e = *c.entradas;
    const float n = v.Real(e.parafusos), s = v.Real(e.espacamento), l = v.Real(e.distancia);
    if (!furos::FilaCabeNoGousset(n, s, l, v.Real(e.diametro), Lg, Hg)) {
      no_trelica::Aviso(std::string(m.nome) + " não cabe na chapa de gousset com " + Numero(n) +
                        " parafusos: o último furo ficaria a " +
                        Numero(static_cast<float>(furos::AlcanceDaFila(n, s, l, v.Real(e.diametro)))) +
                        " mm da borda, além da diagonal da chapa (" + Numero(std::hypot(Lg, Hg)) +
                        " mm), ou passaria de " + std::to_string(furos::kMaximoDeFurosNaFila) +
                        " furos na fila. Reduza o número de parafusos " + std::string(m.contagem) + ".");
      return false;
    }
  }
  if (!f.rb_parafusada->Checked()) return true;
  const float n2 = v.Real(kEntradaN2), s2 = v.Real(kEntradaS2);
  if (!furos::FilaDoBanzoCabeNoGousset(n2, s2, v.Real(kEntradaDp), Lg)) {
    no_trelica::Aviso("Os " + Numero(n2) + " parafusos do banzo, " + Numero(s2) +
                      " mm entre furos, não cabem no comprimento da chapa de gousset (" + Numero(Lg) +
                      " mm) ou passam de " + std::to_string(furos::kMaximoDeFurosNaFila) +
                      " furos na fila. Reduza o número de parafusos n2.");
    return false;
  }
  return true;
}

namespace {

// The sheet draws the chord's elevation this many chord depths long, and each member at least as
// long from its end inside the node.
constexpr double kMembroPorAlturaDoBanzo = 5.0;

// One member's line of holes as the drawing and the holes' test place it.
furos::LinhaDoMembro LinhaDoMembro(const Tflig41& f, const MembroNoGousset& m, double Hg) {
  const ValoresEntrada& v = f.Valores();
  const EntradasMembro& e = *f.Membro(m.numero).entradas;
  const float ex = e.excentricidade != 0 ? v.Real(e.excentricidade) : 0.0f;
  return furos::LinhaNoGousset(m.membro, v.Real(e.inclinacao), ex, v.Real(e.borda), v.Real(e.espacamento),
                               v.Real(e.distancia), static_cast<int>(v.Real(e.parafusos)), Hg);
}

}  // namespace

bool ConfirmarMembrosSeparados(Tflig41& f) {
  const ValoresEntrada& v = f.Valores();
  const double Hg = v.Real(kEntradaHg);
  const double comprimento = kMembroPorAlturaDoBanzo * v.Real(kDimensoesBanzo[0]);
  // A chord without depth is left to the input rules.
  if (!(comprimento > 0.0)) return true;
  struct Lido {
    const MembroNoGousset* membro;
    furos::CorpoDoMembro corpo;
  };
  std::vector<Lido> lidos;
  for (const MembroNoGousset& m : kMembrosNoGousset) {
    const Tflig41::ControlesMembro c = f.Membro(m.numero);
    if (!c.presente->Checked()) continue;
    const EntradasMembro& e = *c.entradas;
    const furos::LinhaDoMembro linha = LinhaDoMembro(f, m, Hg);
    // The member's body centred on its line of holes, from its end back out of the node, as wide as
    // the sheet draws it.
    const furos::PontoFuro fim = furos::FimDoMembro(linha), u = furos::DirecaoDoEixo(linha);
    furos::CorpoDoMembro corpo;
    corpo.fimX = fim.x, corpo.fimY = fim.y;
    corpo.foraX = -u.x, corpo.foraY = -u.y;
    corpo.comprimento = comprimento;
    corpo.largura =
        furos::LarguraNoPlanoDoNo(c.perfil->Caption(), v.Real(e.dimensoes[0]), v.Real(e.dimensoes[1]), false);
    lidos.push_back({&m, corpo});
  }
  const auto valor = [&f, &v](const MembroNoGousset& m) {
    const EntradasMembro& e = *f.Membro(m.numero).entradas;
    std::string texto;
    if (e.excentricidade != 0) texto = std::string(m.ex) + " = " + Numero(v.Real(e.excentricidade)) + " mm, ";
    return texto + std::string(m.teta) + " = " + Numero(v.Real(e.inclinacao)) + "°, " + std::string(m.l) + " = " +
           Numero(v.Real(e.distancia)) + " mm";
  };
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    for (std::size_t j = i + 1; j < lidos.size(); ++j) {
      if (!furos::MembrosSobrepostos(lidos[i].corpo, lidos[j].corpo)) continue;
      const MembroNoGousset& a = *lidos[i].membro;
      const MembroNoGousset& b = *lidos[j].membro;
      no_trelica::Aviso(std::string(a.nome) + " e " + std::string(b.objeto) + " ficam um sobre o outro no nó (" +
                        valor(a) + "; " + valor(b) + "): afaste-os pelas excentricidades ou pelos ângulos.");
      return false;
    }
  }
  return true;
}

bool ConfirmarFurosDoGousset(Tflig41& f) {
  const ValoresEntrada& v = f.Valores();
  furos::FuracaoDoGousset g;
  g.Lg = v.Real(kEntradaLg);
  g.Hg = v.Real(kEntradaHg);
  for (const MembroNoGousset& m : kMembrosNoGousset) {
    const Tflig41::ControlesMembro c = f.Membro(m.numero);
    if (!c.presente->Checked()) continue;
    furos::AdicionarFilaDoMembro(g, std::string(m.fila), LinhaDoMembro(f, m, g.Hg), v.Real(c.entradas->diametro));
  }
  if (f.rb_parafusada->Checked()) {
    furos::AdicionarFilaDoBanzo(g, static_cast<int>(v.Real(kEntradaN2)), v.Real(kEntradaS2),
                                     v.Real(kEntradaE3), v.Real(kEntradaDp));
  }
  const furos::AvaliacaoGousset a = furos::AvaliarFurosDoGousset(g);
  switch (a.falha) {
    case furos::FalhaNoGousset::Nenhuma:
      return true;
    case furos::FalhaNoGousset::AbaixoDaNorma:
      return f.ConfirmarValor(a.mensagem, f.Entrada(kEntradaHg));
    default:
      no_trelica::Aviso(a.mensagem);
      return false;
  }
}

}  // namespace pelvarn::truss_bolted
