#include "app/checks/ContagemParafusos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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

// A typed count is a whole number of at least one, as the float the inputs hold: 2^31 is whole
// (its row is what refuses it), a fraction, anything below one and a NaN are not.
TEST(ContagemParafusos, ACountIsAWholeNumberOfAtLeastOne) {
  struct Caso {
    float n;
    bool valida;
  };
  const Caso casos[] = {
      {1.0f, true},     {2.0f, true},    {7.0f, true},  {2147483648.0f, true}, {0.5f, false}, {1.5f, false},
      {2.5f, false},    {1e-3f, false},  {0.0f, false}, {-2.0f, false},
      {std::nextafter(1.0f, 0.0f), false}, {std::nextafter(6.0f, 7.0f), false},
      {std::numeric_limits<float>::quiet_NaN(), false}, {-std::numeric_limits<float>::infinity(), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ContagemValida(c.n), c.valida) << c.n;
  EXPECT_EQ(MensagemContagemInvalida({11, "O número de parafusos por aba"}),
            "O número de parafusos por aba deve ser um número inteiro maior ou igual a 1.");
}

// A row on its part: (n - 1)·s up to the part's length fits, a hair beyond does not; without a
// length, up to the drawing's 200 holes a line. A count below two is the forms' own rule; a count
// no int holds or a NaN never fits.
TEST(ContagemParafusos, ARowFitsItsPartOrTheDrawingsLine) {
  struct Caso {
    float n, s;
    std::optional<float> comprimento;
    bool cabe;
  };
  const Caso casos[] = {
      {7.0f, 48.0f, 288.0f, true},  // 6 x 48 = 288
      {7.0f, 48.0f, 287.9f, false},
      {1.0f, 48.0f, 0.0f, true},
      {21.0f, 0.0f, 320.0f, true},  // no pitch: one bolt's diameter, 20 x 16 = 320
      {22.0f, 0.0f, 320.0f, false},
      {2147483648.0f, 0.0f, std::nullopt, false},
      {std::numeric_limits<float>::quiet_NaN(), 48.0f, 320.0f, false},
      {200.0f, 48.0f, std::nullopt, true},
      {201.0f, 48.0f, std::nullopt, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FilaCabeNaPeca({0, "n", c.n, "s", c.s, 16.0f, "na chapa", c.comprimento}), c.cabe) << c.n << " " << c.s;
  }
}

}  // namespace
}  // namespace pelvarn::checks
