#include "connections/base_fixed/F_beng.h"

namespace pelvarn::base_fixed {

// Stand-in until the calculation of the fixed base is written here.
bool Tfbeng::Calcular() { return false; }

}  // namespace pelvarn::base_fixed
