#include "connections/web_cleat/Altura.h"

#include <algorithm>

namespace pelvarn::web_cleat::altura {

float hmaxVigaViga(float d, float tf, float L1) { return d - tf - L1; }

float hmaxVigaVigaRecorte(float d, float dApoio, float rv, float L1) {
  return std::min(d, dApoio) - rv - L1;
}

float hmaxVigaPilar(float d, float tf) { return d - 2.0f * tf; }

float hc(float n, float s, float e2) { return 2.0f * e2 + (n - 1.0f) * s; }

float hmaxCantoneira(float L1, float e2, float n, float s) { return L1 + e2 + (n - 1.0f) * s; }

float hmaxCantoneiraRecorte(float d, float tf, float rv) { return d - 2.0f * tf - 2.0f * rv; }

Altura Verificar(float h, float hmax) { return Altura{hmax, h, !(h > hmax)}; }

}  // namespace pelvarn::web_cleat::altura
