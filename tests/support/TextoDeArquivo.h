#pragma once
// A file's whole text, and a text's lines without their line ends (LF or CR LF), as the tests
// compare reports, summaries and outputs.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pelvarn::teste {

inline std::string LerArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

inline std::vector<std::string> LinhasDoTexto(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  return linhas;
}

}  // namespace pelvarn::teste
