#pragma once
// The beam-column forms of this family on the main menu: the welded connection (type 13,
// Tlvps) and the T-stub connection (type 12, Tlvpt).

#include "app/shell/RegistroFormularios.h"

namespace pelvarn::beam_column {

void RegistrarVigaPilar(RegistroFormularios& registro);

}  // namespace pelvarn::beam_column
