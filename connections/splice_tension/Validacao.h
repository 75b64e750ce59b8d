#pragma once
// The input rules of the tension splice (connection type 36) by variant and bolt layout: minimum
// edge distances and bolt spacings of NBR 8800:2008 and the plate sizes the profile needs. A table
// of rules read in order; each rule that fails is asked about with its message on its input.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::splice_tension {

// A failed rule: the input on its left-hand side (Edit<n>) and its message.
struct RegraFalhou {
  int entrada;
  std::string mensagem;
};

// The values the rules read (mm), by input number; and whether the spacing s is enabled.
using ValorEntrada = std::function<float(int entrada)>;

// The rules of the variant that fail for the selected layout, in the order they are asked.
// Variants 11 and 15 have none. A rule fails only when its left side is strictly below its right.
std::vector<RegraFalhou> RegrasQueFalham(int variante, std::string_view layout, const ValorEntrada& valor,
                                         bool sHabilitado);

}  // namespace pelvarn::splice_tension
