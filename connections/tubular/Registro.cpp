#include "connections/tubular/Registro.h"

#include "connections/tubular/F_lignt.h"

namespace pelvarn::tubular {

std::unique_ptr<Tfpai> CriarFormularioTubular(int tipoLigacao, vcl::TComponent* dono) {
  if (tipoLigacao != Tflignt::kTipoLigacao) return nullptr;
  return std::make_unique<Tflignt>(dono);
}

}  // namespace pelvarn::tubular
