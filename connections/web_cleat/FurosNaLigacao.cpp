#include "connections/web_cleat/FurosNaLigacao.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "app/checks/FurosNaChapa.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"

namespace pelvarn::web_cleat {

namespace {

std::string Num(float v) { return FormatarNumero(v, "0.##"); }

// One rule: the geometry it refuses, and what it says then.
struct Regra {
  bool recusa;
  std::string mensagem;
  std::string_view entrada;  // the symbol of the input to revise
};

std::optional<RecusaDeFuros> PrimeiraRecusa(std::initializer_list<Regra> regras) {
  for (const Regra& r : regras) {
    if (r.recusa) return RecusaDeFuros{r.mensagem, r.entrada};
  }
  return std::nullopt;
}

float Furo(const FurosDaLigacao& f) { return checks::nbr8800::DiametroFuroPadrao(f.db, checks::nbr8800::Comprimento::mm); }

// The rows of a vertical line, n holes s apart: the last one (n − 1)·s below the first.
float Fileiras(const FurosDaLigacao& f) { return (std::trunc(f.n) - 1.0f) * f.s; }

// Two holes of a line s apart (or of two lines g apart) overlap or touch: s ≤ dh.
Regra Sobrepostos(std::string_view nome, float espacamento, float db) {
  const std::optional<std::string> m = checks::FurosSobrepostos(nome, espacamento, db);
  return {m.has_value(), m.value_or(""), nome};
}

// A hole that far from its part's edge runs off it: e ≤ dh/2.
Regra ForaDaBorda(std::string_view parte, std::string_view nome, float borda, float db) {
  const std::optional<std::string> m = checks::FuroForaDaBorda(parte, nome, borda, db);
  return {m.has_value(), m.value_or(""), nome};
}

// The lowest hole of the lines, L1 + (n − 1)·s + dh/2 below the top of the beam, within the web's
// clear depth d − tf above the bottom flange (a coped bottom leaves the web no fixed edge here).
Regra AbaixoDaAlma(const FurosDaLigacao& f, const VigaDaLigacao& v, float dh) {
  const float alcance = f.L1 + Fileiras(f) + dh / 2.0f, alma = v.d - v.tf;
  return {!v.recorteInferior && alcance > alma,
          "A última fila de parafusos passa da alma da viga: L1 + (n − 1)·s + raio do furo = " + Num(f.L1) + " + " +
              Num(std::trunc(f.n) - 1.0f) + "·" + Num(f.s) + " + " + Num(dh / 2.0f) + " = " + TextoMm(alcance) +
              " excede d − tf = " + TextoMm(alma) + ". Reveja L1, n ou s!",
          "L1"};
}

// A rule that holds only where its holes are: `aplica` false lets the geometry through.
Regra Onde(bool aplica, Regra r) {
  r.recusa = aplica && r.recusa;
  return r;
}

}  // namespace

std::optional<RecusaDeFuros> RecusaFurosDaTala(const FurosDaLigacao& f, const TalaDaLigacao& tala,
                                             const VigaDaLigacao& viga) {
  if (!(f.db > 0.0f)) return std::nullopt;
  const float dh = Furo(f), r = dh / 2.0f;
  const bool duasLinhas = f.linhas > 1;
  // The lowest hole on the cleat: e2 + (n − 1)·s + dh/2 from its top edge, within ht.
  const float naAltura = f.e2 + Fileiras(f) + r;
  // The line nearest the support, Lt − e1 − g from the support's face: its hole clear of the beam's
  // end at e.
  const float linhaInterna = tala.Lt - f.e1 - (duasLinhas ? f.g : 0.0f);
  return PrimeiraRecusa({
      Sobrepostos("s", f.s, f.db),
      Onde(duasLinhas, Sobrepostos("g", f.g, f.db)),
      ForaDaBorda("da tala", "e1", f.e1, f.db),
      ForaDaBorda("da tala", "e2", f.e2, f.db),
      {tala.ht > 0.0f && naAltura > tala.ht,
       "Os furos não cabem na altura da tala: e2 + (n − 1)·s + raio do furo = " + TextoMm(naAltura) + " excede ht = " +
           TextoMm(tala.ht) + ". Aumente ht ou reveja n, s e e2!",
       "ht"},
      {tala.Lt > 0.0f && linhaInterna - r < tala.e,
       "Os furos ficam fora da viga: a linha de furos mais próxima do apoio está a Lt − e1" +
           std::string(duasLinhas ? " − g" : "") + " = " + TextoMm(linhaInterna) +
           " da face do apoio, e o furo (raio " + TextoMm(r) + ") passa da extremidade da viga, a e = " + TextoMm(tala.e) +
           ". Aumente Lt ou reduza e1" + std::string(duasLinhas ? " ou g" : "") + "!",
       "Lt"},
      AbaixoDaAlma(f, viga, dh),
  });
}

std::optional<RecusaDeFuros> RecusaFurosDasCantoneiras(const FurosDaLigacao& f, const CantoneiraDaLigacao& c,
                                                     const VigaDaLigacao& viga, bool furosNaViga) {
  if (!(f.db > 0.0f)) return std::nullopt;
  const float dh = Furo(f), r = dh / 2.0f;
  // A hole of a leg stands b − e1 from the heel: its edge clear of the other leg (t) and, on the leg
  // against the beam's web, of the beam's end (e from the support's face at the heel).
  const float doCanto = c.b - f.e1 - r;
  return PrimeiraRecusa({
      Sobrepostos("s", f.s, f.db),
      ForaDaBorda("da cantoneira", "e1", f.e1, f.db),
      ForaDaBorda("da cantoneira", "e2", f.e2, f.db),
      {c.b > 0.0f && doCanto < c.t,
       "O furo encosta na outra aba da cantoneira: d − e1 − raio do furo = " + Num(c.b) + " − " + Num(f.e1) + " − " +
           Num(r) + " = " + TextoMm(doCanto) + ", menos que t = " + TextoMm(c.t) + ". Reduza e1 ou escolha outra cantoneira!",
       "e1"},
      {furosNaViga && c.b > 0.0f && doCanto < c.e,
       "Os furos da aba na alma da viga ficam fora da viga: d − e1 − raio do furo = " + TextoMm(doCanto) +
           " da face do apoio, antes da extremidade da viga, a e = " + TextoMm(c.e) +
           ". Reduza e1 ou e, ou escolha outra cantoneira!",
       "e1"},
      Onde(furosNaViga, AbaixoDaAlma(f, viga, dh)),
  });
}

bool RecusarFuros(Tfpai& formulario, const std::optional<RecusaDeFuros>& recusa,
                  std::span<const EntradaDoSimbolo> entradas) {
  if (!recusa) return true;
  int entrada = 0;
  for (const EntradaDoSimbolo& e : entradas) {
    if (e.simbolo == recusa->entrada) entrada = e.entrada;
  }
  checks::RecusarEntrada(formulario, recusa->mensagem, entrada);
  return false;
}

}  // namespace pelvarn::web_cleat
