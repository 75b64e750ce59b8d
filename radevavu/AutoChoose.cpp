#include "radevavu/AutoChoose.h"

#include <cstdlib>

namespace pelvarn::radevavu {

std::optional<std::string> AutoChooseDesignation() {
  const char* text = std::getenv(kAutoChooseVariable);
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

}  // namespace pelvarn::radevavu
