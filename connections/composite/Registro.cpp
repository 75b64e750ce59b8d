#include "connections/composite/Registro.h"

#include "connections/composite/F_ligt.h"

namespace pelvarn::composite {

void RegistrarLigacaoMista(RegistroFormularios& registro) {
  registro.Registrar(Tfligt::kTipoLigacao, FabricaDe<Tfligt>());
}

}  // namespace pelvarn::composite
