#include "connections/beam_column/Registro.h"

#include "connections/beam_column/F_lvps.h"
#include "connections/beam_column/F_lvpt.h"

namespace pelvarn::beam_column {

void RegistrarVigaPilar(RegistroFormularios& registro) {
  registro.Registrar(Tlvpt::kTipoLigacao, FabricaDe<Tlvpt>());
  registro.Registrar(Tlvps::kTipoLigacao, FabricaDe<Tlvps>());
}

}  // namespace pelvarn::beam_column
