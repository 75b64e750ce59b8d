#pragma once
// Common ground of the web-cleat checks: the shared verdict and resistance factors.
//
// A division by zero inside a calculation is left to trap: the verification ends with the
// connection type and the progress code (sys::calc::Scope). A check whose resistance comes out
// zero or negative is no division by zero but a failed check (Veredito).

#include "app/checks/Atrito.h"
#include "app/checks/Veredito.h"

namespace pelvarn::web_cleat {

using checks::Comparar;
using checks::CompararFuracao;
using checks::FuracaoInvalida;
using checks::kPi;
using checks::kReverFuracao;
using checks::kUmSobre110;
using checks::kUmSobre135;
using checks::RazaoPassa;
using checks::Tensao;
using checks::Veredito;
using checks::VerificarTensao;

// The slip-critical bolt checks (app/checks/Atrito.h).
namespace atrito = checks::atrito;

}  // namespace pelvarn::web_cleat
