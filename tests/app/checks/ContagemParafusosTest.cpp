#include "app/checks/ContagemParafusos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/sys/CalcFault.h"

namespace pelvarn::checks {
namespace {

// The bolt count as the inputs hold it, a float: an int holds it below 2^31 and not beyond.
TEST(ContagemParafusos, AnIntHoldsTheCountBelowTwoToThe31) {
  struct Caso {
    float n;
    bool cabe;
  };
  const float abaixoDe2a31 = std::nextafter(2147483648.0f, 0.0f);  // 2147483520
  const Caso casos[] = {
      {2.0f, true},
      {-3.0f, true},  // the sums run no term; fewer than two bolts is the forms' own refusal
      {abaixoDe2a31, true},
      {2147483648.0f, false},
      {10000000000.0f, false},
      {std::numeric_limits<float>::infinity(), false},
      {std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ContagemCabeEmInteiro(c.n), c.cabe) << c.n;
    if (c.cabe) {
      EXPECT_NO_THROW(ExigirContagemInteira(c.n)) << c.n;
    } else {
      try {
        ExigirContagemInteira(c.n);
        ADD_FAILURE() << c.n << ": no fault";
      } catch (const sys::calc::Fault& falha) {
        EXPECT_EQ(falha.kind(), sys::calc::FaultKind::Overflow) << c.n;
      }
    }
  }
  EXPECT_EQ(static_cast<long long>(abaixoDe2a31), 2147483520LL);
  EXPECT_LE(static_cast<long long>(abaixoDe2a31), kMaiorContagemParafusos);
}

}  // namespace
}  // namespace pelvarn::checks
