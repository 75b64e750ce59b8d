#pragma once
// The host's lists as an export receives them, checked before the library reads or writes any of
// them: a count that is negative or above the list's room, or items without an array, would make
// the library read or write outside the host's memory. A list that is not sound is refused whole.

#include <string>

#include "platform/sys/RegistrosC.h"

namespace pelvarn::host3d {

// Throws std::invalid_argument naming the export, the list ("lista de aços") and its count and
// room when the list is not sound. A null list is sound (it reads as empty).
void ExigirListaIntegra(const char* exportacao, const CvLista* lista, const std::string& nome);
void ExigirTextosIntegros(const char* exportacao, const CvTextos* textos, const std::string& nome);

// The manager's list and every record in it, with their lists and the forces of each
// combination (a null record or list reads as empty). The messages name the record by its place (1-based).
void ExigirLigacoesIntegras(const char* exportacao, const CvLista& ligacoes);

}  // namespace pelvarn::host3d
