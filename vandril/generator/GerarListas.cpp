// Build step: writes the wizard's standard lists into the program folder's Listas/.
//
//   vandril_list_generator <shape file .csv> <Listas folder>
//
// A missing shape file is no error: the lists taken from it are written empty. The favourite
// lists of the types the user fills are created empty where they do not exist yet, and never
// replaced (they hold the user's favourites).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "vandril/Arquivos.h"
#include "vandril/generator/Listas.h"

namespace fs = std::filesystem;
using namespace pelvarn::vandril;

namespace {

// Writes only when the text changed, so that the build does not see a change that is none.
void EscreverSeMudou(const fs::path& arquivo, const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  std::ifstream existente(arquivo, std::ios::binary);
  std::ostringstream antigo;
  antigo << existente.rdbuf();
  if (existente && antigo.str() == texto) return;
  existente.close();
  if (!EscreverLinhas(arquivo, linhas)) throw std::runtime_error("cannot write " + arquivo.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vandril_list_generator <shape file .csv> <Listas folder>\n";
    return 2;
  }
  const fs::path csvPath = argv[1];
  const fs::path pasta = argv[2];
  try {
    fs::create_directories(pasta);
    std::ifstream csv(csvPath, std::ios::binary);
    if (!csv) {
      std::cerr << "vandril: shape file " << csvPath.string()
                << " not found; the channel, I and W/HP lists are empty\n";
    }
    const generator::ListasPadrao listas = generator::GerarListasPadrao(csv ? &csv : nullptr);
    for (const auto& [nome, linhas] : listas) EscreverSeMudou(pasta / nome, linhas);
    for (const std::string& nome : generator::NomesListasUsuario()) {
      if (!fs::exists(pasta / nome) && !EscreverLinhas(pasta / nome, {}))
        throw std::runtime_error("cannot write " + (pasta / nome).string());
    }
    return 0;
  } catch (const std::exception& erro) {
    std::cerr << "vandril: " << erro.what() << "\n";
    return 1;
  }
}
