// Purlin parameter files as the TERCA mode reads them ("name=value" lines of the series, its
// panels and their bars): the series is planned, every drawing with its title and its lines.
// Input: the first byte chooses the bar numbering (global or per panel); the rest is the file.
// Nothing may crash; a value the drawing cannot take ends with the conversion error.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/vcl/Classes.h"
#include "vuzarod/engines/SerieDeTercas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int numeracao = (data[0] & 1) != 0 ? pelvarn::kNumeracaoPorPainel : pelvarn::kNumeracaoGlobal;
  pelvarn::vcl::TStrings parametros;
  parametros.SetText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    const pelvarn::SerieDeTercas serie = pelvarn::PlanejaSerieDeTercas(parametros, numeracao);
    for (const pelvarn::DesenhoDaSerie& d : serie.desenhos) (void)d.titulo.size();
  } catch (const std::exception&) {
    // the conversion error that names the key, or a series too large: refused, never a crash
  }
  return 0;
}
