#include "app/core/Uteis.h"

#include "platform/text/NumberText.h"

namespace pelvarn {

namespace {

// Blanks and control characters at either end, as the class library's trim removes them.
std::string_view Aparar(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  return t;
}

constexpr std::size_t kTamanhoBuffer = 100;

}  // namespace

void CorrigirDecimal(std::string& texto, bool somentePrimeira) {
  bool primeiraVista = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != ',') continue;
    if (!somentePrimeira) {
      texto[i] = '.';
    } else if (!primeiraVista) {
      texto[i] = '.';
      primeiraVista = true;
    } else {
      texto.resize(i);
      return;
    }
  }
}

bool TextoParaDouble(std::string_view texto, double& valor, ModoConversao modo) {
  valor = 0.0;
  if (texto.size() >= kTamanhoBuffer) return false;
  std::string buffer(Aparar(texto));
  if (buffer.empty()) return true;
  CorrigirDecimal(buffer, true);
  // A number beyond the range of a double counts as no number.
  const text::LeadingNumber numero = text::ParseLeadingNumber(buffer);
  valor = numero.value;
  if (modo == ModoConversao::Tolerante) return true;
  return numero.consumed > 0 && numero.consumed == buffer.size();
}

}  // namespace pelvarn
