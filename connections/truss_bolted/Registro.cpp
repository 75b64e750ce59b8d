#include "connections/truss_bolted/Registro.h"

#include "connections/truss_bolted/F_zuz41.h"

namespace pelvarn::truss_bolted {

void RegistrarNoParafusado(RegistroFormularios& registro) {
  registro.Registrar(Tflig41::kTipoLigacao, FabricaDe<Tflig41>());
}

}  // namespace pelvarn::truss_bolted
