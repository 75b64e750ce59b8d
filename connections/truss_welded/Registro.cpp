#include "connections/truss_welded/Registro.h"

#include "connections/truss_welded/F_zuz11.h"

namespace pelvarn::truss_welded {

void RegistrarNoSoldado(RegistroFormularios& registro) {
  registro.Registrar(Tflig11::kTipoLigacao, FabricaDe<Tflig11>());
}

}  // namespace pelvarn::truss_welded
