// Texts typed by the user or read from files: numbers in the program's formats and profile
// designations. Every text gives a number or none, a family code or "unknown".
#include <cmath>
#include <string_view>

#include "app/core/Perfis.h"
#include "platform/text/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto value = pelvarn::text::TryStrToFloat(text)) {
    (void)pelvarn::text::FormatFloat(*value, "0.###");
    (void)pelvarn::text::FormatFloat(*value, "#.##E-0");
    (void)pelvarn::text::FloatToStr(*value);
  }
  (void)pelvarn::text::ParseLeadingNumber(text);
  const int family = pelvarn::CodigoFamiliaPerfil(text);
  const int section = pelvarn::TipoSecao(text);
  (void)family;
  (void)section;
  return 0;
}
