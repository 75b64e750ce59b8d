#pragma once
// The automatic completion of the tension splice form: per variant, a table of rules run in order.
// A rule belongs to some layouts of cbx_np (item indices) and to one state of the profile (an I
// section or not, and for the box variant whether the profile is still a "BOX"); it fires when the
// changed input is one of its triggers and writes its target input from a formula of the current
// texts. The formula may differ with the extended end plate (cb_extendida): a rule then carries
// one formula for each state, and an empty formula writes nothing in that state. The writes
// re-enter the form's change handling, so one rule may set off others (the cascade); an unchanged
// text fires nothing.
//
// Formulas are written as the engineer reads them: the inputs by name (Edit17 is a), D the bolt
// diameter, distCentroFuroChapa and distEntreFuros the settings' multiples of D, sqrt2 the square
// root of 2, numbers in mm, + - * / and parentheses. "texto Edit17" copies that input's text
// unchanged instead of computing.

#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace pelvarn::splice_tension {

// The state of the profile a rule needs.
enum class EstadoPerfil {
  Sempre,               // any profile
  PerfilI,              // an I or H section
  NaoPerfilI,           // any other section
  NaoPerfilIBox,        // not an I section, and the profile is a "BOX"
  NaoPerfilIOutraSecao  // not an I section, nor a "BOX"
};

// Layouts as a set of item indices of cbx_np.
constexpr unsigned Item(int i) { return 1u << i; }
template <class... I>
constexpr unsigned Itens(I... i) {
  return (Item(i) | ...);
}
inline constexpr unsigned kTodas = ~0u;

inline constexpr std::string_view kIgual = "=";  // the extended plate takes the same formula
inline constexpr bool kAzul = true;

struct RegraCompletar {
  int variante;
  unsigned itens;
  EstadoPerfil estado;
  std::array<int, 8> gatilhos;  // input numbers; unused places 0
  int alvo;                     // the input written
  std::string_view chapaSimples;
  std::string_view chapaEstendida = kIgual;
  bool azul = false;  // the target's font turns blue (a typed value) before the write

  bool DisparadaPor(int n) const;
  // The formula of the plate state; empty when the rule writes nothing in it.
  std::string_view Formula(bool chapaEstendida) const;
};

// Every rule of every variant, in the order they run.
std::span<const RegraCompletar> RegrasCompletar();

// What a formula reads: an input's value (mm), the bolt diameter and the settings' multiples.
struct LeituraFormula {
  std::function<float(int)> entrada;
  float D = 0.0f;
  float distCentroFuroChapa = 1.5f;
  float distEntreFuros = 3.0f;
};

// The value of a formula; a formula that does not read as one throws std::invalid_argument.
double AvaliarFormula(std::string_view formula, const LeituraFormula& leitura);
// The input a copy formula ("texto Edit17") copies; 0 for a computed formula.
int EntradaCopiada(std::string_view formula);

// Whether a profile in this state (I section, section code) meets the rule's state.
bool EstadoAtendido(EstadoPerfil estado, bool perfilI, int secao);

}  // namespace pelvarn::splice_tension
