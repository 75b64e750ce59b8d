#include "app/framework/NomeDoRegistroHost.h"

#include <filesystem>
#include <utility>

namespace pelvarn {

namespace {

// The manager shows one record's form at a time: one name, with the record it belongs to.
struct NomeDado {
  const ::EST_ligacao* registro = nullptr;
  std::string caminho;
};

NomeDado& Dado() {
  static NomeDado dado;
  return dado;
}

}  // namespace

void DefinirNomeDoRegistroHost(const ::EST_ligacao* registro, std::string caminhoSemExtensao) {
  Dado() = {caminhoSemExtensao.empty() ? nullptr : registro, std::move(caminhoSemExtensao)};
}

std::string NomeDoRegistroHost(const ::EST_ligacao* registro) {
  return registro != nullptr && Dado().registro == registro ? Dado().caminho : std::string();
}

std::string NomeDoRegistroHost(const std::string& pasta, int k, int tipo) {
  const std::string nome = "Ligação " + std::to_string(k) + " - tipo " + std::to_string(tipo);
  return pasta.empty() ? nome : (std::filesystem::path(pasta) / nome).string();
}

}  // namespace pelvarn
