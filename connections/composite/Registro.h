#pragma once
// The composite connection form by its connection type number, as the main menu opens it.

#include "app/shell/RegistroFormularios.h"

namespace pelvarn::composite {

// Registers Tfligt (type 9).
void RegistrarLigacaoMista(RegistroFormularios& registro);

}  // namespace pelvarn::composite
