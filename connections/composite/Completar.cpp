// The automatic completion of the composite connection form: a change of an input fills the
// inputs that follow from it (stiffener, edge distances and spacings, weld legs). One table of
// rules, run in order; a rule fires when the changed input is one of its triggers.

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/core/Controles.h"
#include "connections/composite/F_ligt.h"

namespace pelvarn::composite {

namespace {

// Edge distance and spacing of the flange bolts, in bolt diameters.
constexpr float kBordaMinimaDiametros = 1.5f;
constexpr float kEspacamentoDiametros = 3.0f;
constexpr int kCodigoCantoneiraAbasDesiguais = 27;

// What the rules read of the form.
struct Entradas {
  const Tfligt& f;
  float Valor(int n) const { return ValorDoEdit(f.Entrada(n)); }
  // The bolt leg of the bottom-flange angle.
  float La() const { return Valor(Codigo27() ? 18 : 17); }
  bool Codigo27() const { return TipoSecao(f.lbl_perfil2->Caption()) == kCodigoCantoneiraAbasDesiguais; }
  bool DuasLinhas() const { return f.cbx_recortei->Checked(); }
  bool Variante1() const { return f.rb1->Checked(); }
};

enum class Aplica { Sempre, Variantes24, Variante1, DuasLinhas, UmaLinha, UmaLinhaCodigo27, UmaLinhaOutroCodigo };

bool Aplicavel(Aplica a, const Entradas& c) {
  switch (a) {
    case Aplica::Sempre: return true;
    case Aplica::Variantes24: return c.f.rb2->Checked() || c.f.rb4->Checked();
    case Aplica::Variante1: return c.Variante1();
    case Aplica::DuasLinhas: return !c.Variante1() && c.DuasLinhas();
    case Aplica::UmaLinha: return !c.Variante1() && !c.DuasLinhas();
    case Aplica::UmaLinhaCodigo27: return !c.Variante1() && !c.DuasLinhas() && c.Codigo27();
    case Aplica::UmaLinhaOutroCodigo: return !c.Variante1() && !c.DuasLinhas() && !c.Codigo27();
  }
  return false;
}

struct Regra {
  Aplica aplica;
  std::vector<int> gatilhos;
  int alvo;
  // The value written with the form's number format; nothing leaves the target as it is.
  std::function<std::optional<float>(const Entradas&)> valor;
  // Or: the text of this input copied unchanged.
  int copia = 0;
};

// The web or plate bolts' diameter and the flange bolts' diameter.
float OAlma(const Entradas& c) { return c.Valor(46); }
float OMesa(const Entradas& c) { return c.Valor(11); }

// The spacing s2 of the end-plate bolts from the clear height left by the edge distances.
std::optional<float> EspacamentoChapa(const Entradas& c) {
  const float h = c.Valor(35) - 2.0f * c.Valor(37) - 2.0f * c.Valor(13);
  switch (c.f.NumeroParafusos()) {
    case 6: return h;
    case 8: return h / 2.0f;
    case 10: return h / 3.0f;
    case 12: return h / 4.0f;
    default: return std::nullopt;
  }
}

const std::vector<Regra>& Regras() {
  static const std::vector<Regra> kRegras = {
      {Aplica::Sempre, {39, 41}, 54, [](const Entradas& c) { return c.Valor(39) - 2.0f * c.Valor(41); }},
      {Aplica::Sempre, {42}, 53, [](const Entradas& c) { return c.Valor(42); }},
      {Aplica::Variantes24, {46, 22, 23}, 12,
       [](const Entradas& c) { return c.Valor(22) - kBordaMinimaDiametros * OAlma(c) - c.Valor(23); }},
      {Aplica::Variantes24, {46}, 13, [](const Entradas& c) { return c.f.Zuz().distCentroFuroChapa * OAlma(c); }},
      {Aplica::Variantes24, {46}, 58, [](const Entradas& c) { return c.f.Zuz().distEntreFuros * OAlma(c); }},
      {Aplica::Variante1, {37}, 6, nullptr, 37},
      {Aplica::Variante1, {38}, 55, nullptr, 38},
      {Aplica::Variante1, {46, 36, 38}, 12,
       [](const Entradas& c) { return (c.Valor(36) - c.Valor(38)) / 2.0f - kBordaMinimaDiametros * OAlma(c); }},
      {Aplica::Variante1, {46}, 13, [](const Entradas& c) { return c.f.Zuz().distCentroFuroChapa * OAlma(c); }},
      {Aplica::Variante1, {35, 37, 13}, 58, EspacamentoChapa},
      {Aplica::DuasLinhas, {11, 19}, 21, [](const Entradas& c) { return kBordaMinimaDiametros * OMesa(c) + c.Valor(19); }},
      {Aplica::DuasLinhas, {21, 18, 17}, 32, [](const Entradas& c) { return c.La() - c.Valor(21); }},
      {Aplica::DuasLinhas, {11, 19}, 59, [](const Entradas& c) { return kBordaMinimaDiametros * OMesa(c) + c.Valor(19); }},
      {Aplica::DuasLinhas, {11}, 16, [](const Entradas& c) { return kEspacamentoDiametros * OMesa(c); }},
      {Aplica::DuasLinhas, {17, 59, 16}, 31, [](const Entradas& c) { return c.Valor(17) - c.Valor(59) - c.Valor(16); }},
      {Aplica::UmaLinha, {11, 19}, 21, [](const Entradas& c) { return kBordaMinimaDiametros * OMesa(c) + c.Valor(19); }},
      {Aplica::UmaLinhaCodigo27, {11, 18, 21}, 32, [](const Entradas& c) { return c.La() - c.Valor(21); }},
      {Aplica::UmaLinhaCodigo27, {11, 19}, 59,
       [](const Entradas& c) { return kBordaMinimaDiametros * OMesa(c) + c.Valor(19); }},
      {Aplica::UmaLinhaCodigo27, {17, 59}, 31, [](const Entradas& c) { return c.Valor(17) - c.Valor(59); }},
      {Aplica::UmaLinhaOutroCodigo, {11, 17, 21}, 32, [](const Entradas& c) { return c.Valor(17) - c.Valor(21); }},
      {Aplica::UmaLinhaOutroCodigo, {12, 11, 19}, 59, nullptr, 21},
      {Aplica::UmaLinhaOutroCodigo, {13, 12, 17}, 31, nullptr, 32},
  };
  return kRegras;
}

bool Contem(const std::vector<int>& lista, int n) {
  for (int k : lista)
    if (k == n) return true;
  return false;
}

}  // namespace

int Tfligt::EditAlterado(int n, int /*tecla*/) {
  const Entradas contexto{*this};
  for (const Regra& regra : Regras()) {
    if (!Contem(regra.gatilhos, n) || !Aplicavel(regra.aplica, contexto)) continue;
    if (regra.copia != 0) {
      Entrada(regra.alvo)->SetText(Entrada(regra.copia)->Text());
    } else if (const std::optional<float> valor = regra.valor(contexto)) {
      Entrada(regra.alvo)->SetText(FormatarValor(*valor));
    }
  }
  return 1;
}

}  // namespace pelvarn::composite
