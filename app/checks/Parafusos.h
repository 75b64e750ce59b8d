#pragma once
// Bolt quantities used by every family with bolts. cm, cm².

#include "app/checks/Veredito.h"

namespace pelvarn::checks {

// Gross bolt area Ab = π·db²/4.
inline float AreaParafuso(float db) { return kPi * db * db / 4.0; }

}  // namespace pelvarn::checks
