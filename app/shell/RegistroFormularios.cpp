/*
 * Keeps a map from connection type to form factory, filled through Registrar and queried through
 * Fabrica.
 */
#include "app/shell/RegistroFormularios.h"

#include <stdexcept>
#include <string>

namespace pelvarn {

void RegistroFormularios::Registrar(int tipoLigacao, FabricaFormulario fabrica) {
  if (!fabrica) throw std::logic_error("form factory of connection type " + std::to_string(tipoLigacao) + " is empty");
  // emplace leaves an existing entry untouched, so the first registration survives the throw.
  if (!fabricas_.emplace(tipoLigacao, std::move(fabrica)).second)
    throw std::logic_error("connection type " + std::to_string(tipoLigacao) + " has two forms registered");
}

const FabricaFormulario* RegistroFormularios::Fabrica(int tipoLigacao) const {
  auto it = fabricas_.find(tipoLigacao);
  // std::map does not move its elements on insertion, so the pointer survives later registrations.
  return it == fabricas_.end() ? nullptr : &it->second;
}

std::vector<int> RegistroFormularios::Tipos() const {
  std::vector<int> tipos;
  for (const auto& [tipo, fabrica] : fabricas_) tipos.push_back(tipo);
  return tipos;
}

}  // namespace pelvarn
