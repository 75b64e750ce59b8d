#pragma once
// The form of the tubular lattice node by connection type number, as the main menu opens it.

#include <memory>

#include "app/framework/Tfpai.h"

namespace pelvarn::tubular {

// The form of connection type 2; null for any other type.
std::unique_ptr<Tfpai> CriarFormularioTubular(int tipoLigacao, vcl::TComponent* dono);

}  // namespace pelvarn::tubular
