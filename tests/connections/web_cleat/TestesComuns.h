#pragma once
// Small helpers shared by the web-cleat tests.

#include "tests/support/QuatroDigitos.h"

namespace pelvarn::web_cleat::teste {

using pelvarn::teste::ExpectQuatroDigitos;

}  // namespace pelvarn::web_cleat::teste
