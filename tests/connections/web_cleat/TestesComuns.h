#pragma once
// Small helpers shared by the web-cleat tests.

#include "tests/support/QuatroDigitos.h"

namespace pelvarn::web_cleat::teste {

using pelvarn::teste::ExpectQuatroDigitos;

// Bolt counts no beam of the forms' valid fillings holds (d = 310 mm, s = 60 mm), each with its
// refusal: beyond the largest int, the largest float below 2^31 (it ran the checks over two billion
// bolts and passed), and 1000 bolts, 999 x 60 = 59940 mm.
struct ContagemRecusada {
  const char* n;
  const char* mensagem;
};
inline constexpr ContagemRecusada kContagensQueNaoCabem[] = {
    {"10000000000",
     "Os parafusos não cabem na altura da viga: n = 10000000000, (n - 1) x s = 599999971328 mm passa de 310 mm!"},
    {"2147483648",
     "Os parafusos não cabem na altura da viga: n = 2147483648, (n - 1) x s = 128849018880 mm passa de 310 mm!"},
    {"2147483520",
     "Os parafusos não cabem na altura da viga: n = 2147483520, (n - 1) x s = 128849010688 mm passa de 310 mm!"},
    {"1000", "Os parafusos não cabem na altura da viga: n = 1000, (n - 1) x s = 59940 mm passa de 310 mm!"},
};

}  // namespace pelvarn::web_cleat::teste
