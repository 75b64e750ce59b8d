#pragma once
// The welded truss-node form for the main menu.

#include "app/shell/RegistroFormularios.h"

namespace pelvarn::truss_welded {

// Registers Tflig11 under connection type 11.
void RegistrarNoSoldado(RegistroFormularios& registro);

}  // namespace pelvarn::truss_welded
