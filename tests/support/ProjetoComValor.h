#pragma once
// A fixture project with one input changed, for the tests that run the form or the batch on a
// geometry next to the fixture's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TextoDeArquivo.h"

namespace pelvarn::teste {

namespace fs = std::filesystem;

// The fixture `projeto` (from tests/connections) written into `pasta` with the line of `chave`
// replaced by `valor`.
inline fs::path ProjetoComValor(const std::string& projeto, const std::string& chave, const std::string& valor,
                                const fs::path& pasta) {
  std::istringstream linhas(LerArquivo(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / projeto));
  const std::string prefixo = chave + "=";
  std::ostringstream texto;
  bool trocada = false;
  for (std::string linha; std::getline(linhas, linha);) {
    if (!trocada && linha.rfind(prefixo, 0) == 0) {
      linha = prefixo + valor;
      trocada = true;
    }
    texto << linha << "\n";
  }
  EXPECT_TRUE(trocada) << chave << " not in " << projeto;
  const fs::path arquivo = pasta / fs::path(projeto).filename();
  std::ofstream(arquivo, std::ios::binary) << texto.str();
  return arquivo;
}

}  // namespace pelvarn::teste
