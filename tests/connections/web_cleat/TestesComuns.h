#pragma once
// Small helpers shared by the web-cleat tests.

#include <gtest/gtest.h>

#include <cmath>

namespace pelvarn::web_cleat::teste {

// Within half a unit of the fourth significant digit of `esperado` (the value written with four
// significant digits).
inline void ExpectQuatroDigitos(double valor, double esperado, const char* nome) {
  const double unidade = std::pow(10.0, std::floor(std::log10(std::fabs(esperado))) - 3);
  EXPECT_NEAR(valor, esperado, 0.5 * unidade) << nome;
}

}  // namespace pelvarn::web_cleat::teste
