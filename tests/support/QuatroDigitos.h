#pragma once
// Comparison of a computed value with a hand calculation written to four significant digits.

#include <gtest/gtest.h>

#include <cmath>

namespace pelvarn::teste {

// Within half a unit of the fourth significant digit of `esperado` (the value written with four
// significant digits).
inline void ExpectQuatroDigitos(double valor, double esperado, const char* nome) {
  const double unidade = std::pow(10.0, std::floor(std::log10(std::fabs(esperado))) - 3);
  EXPECT_NEAR(valor, esperado, 0.5 * unidade) << nome;
}

}  // namespace pelvarn::teste
