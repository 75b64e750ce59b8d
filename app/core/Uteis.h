#pragma once
// Reading numbers typed with a decimal comma.

#include <string>
#include <string_view>

namespace pelvarn {

// Turns decimal commas into points in place. somentePrimeira: the first ',' becomes '.' and a
// second ',' ends the text there ("1,5,3" gives "1.5"); otherwise every ',' becomes '.'.
void CorrigirDecimal(std::string& texto, bool somentePrimeira);

enum class ModoConversao {
  Tolerante,  // the number at the start of the text; what follows it is ignored
  Estrito,    // the whole text must be the number
};

// Reads a number that may use a decimal comma. valor is set to 0 first. A text of 100 characters
// or more gives false. The text is trimmed; an empty text gives true with 0. The first ',' counts
// as the decimal point and a second ',' ends the number. Tolerante: true, valor the number at the
// start (0 when none). Estrito: valor as Tolerante, true only when the number is the whole text.
bool TextoParaDouble(std::string_view texto, double& valor, ModoConversao modo);

}  // namespace pelvarn
