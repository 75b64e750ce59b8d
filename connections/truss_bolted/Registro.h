#pragma once
// The bolted truss-node form for the main menu.

#include "app/shell/RegistroFormularios.h"

namespace pelvarn::truss_bolted {

// Registers Tflig41 under connection type 41.
void RegistrarNoParafusado(RegistroFormularios& registro);

}  // namespace pelvarn::truss_bolted
