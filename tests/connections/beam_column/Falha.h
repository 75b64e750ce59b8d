#pragma once
// A calculation that must end by a division by zero with its progress code in cell 109.

#include <gtest/gtest.h>

#include <functional>

#include "app/core/ValoresEntrada.h"
#include "connections/beam_column/Comum.h"
#include "platform/sys/CalcFault.h"

namespace pelvarn::beam_column::test {

// Runs the calculation inside a calculation scope; false when this run has no floating-point
// traps (a sanitizer setting can refuse them): the caller then skips.
inline bool EsperarDivisaoPorZero(const std::function<void(Progresso&)>& calculo, int codigo) {
  ValoresEntrada valores;
  Progresso progresso(valores);
  try {
    sys::calc::Scope escopo;
    if (!escopo.TrapsEnabled()) return false;
    calculo(progresso);
    ADD_FAILURE() << "the calculation ended without a fault";
  } catch (const sys::calc::Fault& falha) {
    EXPECT_EQ(falha.kind(), sys::calc::FaultKind::DivisionByZero);
  }
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), codigo);
  return true;
}

}  // namespace pelvarn::beam_column::test
