#pragma once
// Helpers shared by the end-plate calculation tests.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/sys/CalcFault.h"

namespace pelvarn::end_plate::test {

// The calculated value agrees with the hand calculation to four significant digits.
inline void QuatroAlgarismos(float calculado, double aMao) {
  EXPECT_NEAR(calculado, aMao, 5e-4 * std::fabs(aMao)) << "hand calculation " << aMao;
}

// Runs `calculo` inside a calculation scope and expects it to end by the calculation fault
// `tipo`. False when this run has no floating-point traps (a sanitizer setting can refuse them);
// the caller then skips.
inline bool EsperarFalha(const std::function<void()>& calculo, const std::string& oque,
                         sys::calc::FaultKind tipo = sys::calc::FaultKind::DivisionByZero) {
  try {
    sys::calc::Scope scope;
    if (!scope.TrapsEnabled()) return false;
    calculo();
    ADD_FAILURE() << oque << ": the calculation ended without a fault";
  } catch (const sys::calc::Fault& falha) {
    EXPECT_EQ(falha.kind(), tipo) << oque << ": " << falha.what();
  }
  return true;
}

}  // namespace pelvarn::end_plate::test
