#pragma once
// The connection forms of every family, registered with the main program's registry of forms.

#include "app/shell/RegistroFormularios.h"

namespace pelvarn {

// Registers the forms of every family that has them.
void RegistrarLigacoes(RegistroFormularios& registro);

}  // namespace pelvarn
