#pragma once
// Every picture of the formula catalogue and of the SVG sketches as a 2 x 2 bitmap in `imagens`:
// a report then names each picture it adds, and a name without a source adds nothing, as in the
// program. For form and report tests that need no real pictures (the test target defines
// PELVARN_SOURCE_DIR).

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"
#include "tests/platform/vcl/TestBitmap.h"
#include "tests/support/ProcessoLote.h"

namespace pelvarn::teste {

inline void EscreverFigurasSubstitutas(const std::filesystem::path& imagens) {
  namespace fs = std::filesystem;
  const fs::path fonte = fs::path(PELVARN_SOURCE_DIR) / "resources" / "pictures";
  fs::create_directories(imagens);
  const std::vector<vcl::TColor> pixels(4, vcl::clBlack);
  auto figura = [&](const std::string& nome) { vcl::testing::WriteBitmap(imagens / nome, 2, 2, pixels); };
  std::istringstream catalogo(LerArquivo(fonte / "formulas.tex"));
  for (std::string linha; std::getline(catalogo, linha);) {
    const std::size_t inicio = linha.find_first_not_of(" \t\r");
    if (inicio == std::string::npos || linha[inicio] == '%') continue;
    figura(linha.substr(inicio, linha.find_first_of(" \t\r", inicio) - inicio));
  }
  for (const auto& svg : fs::directory_iterator(fonte / "svg")) {
    if (svg.path().extension() == ".svg") figura(svg.path().stem().string() + ".bmp");
  }
}

}  // namespace pelvarn::teste
