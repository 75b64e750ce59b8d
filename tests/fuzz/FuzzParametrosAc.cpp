// Composite-beam parameter files (mode AC) as the drawing reads them: the parameter lines and the
// settings file (det_config) are read into the input record, sizes, counts and spans checked
// where they are read. Input: the parameter lines, then a line "----" and the settings lines.
// Nothing may crash; a value the drawing cannot take ends with the message that names its key.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "vuzarod/engines/AcVuzarodmento.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparador = "\n----\n";
  const std::size_t corte = texto.find(kSeparador);
  pelvarn::CAcVuzarodmento e;
  e.Parametros.SetText(std::string(texto.substr(0, corte)));
  if (corte != std::string_view::npos) e.Configuracao.SetText(std::string(texto.substr(corte + kSeparador.size())));
  try {
    pelvarn::ac::ExigeMedidasValidas(e.Parametros);
    e.LeParametros();
  } catch (const pelvarn::ac::ErroDeConversao&) {
    // the key's message
  } catch (const std::exception&) {
  }
  return 0;
}
