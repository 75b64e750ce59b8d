#pragma once
// Helpers shared by the end-plate calculation tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ValoresEntrada.h"
#include "connections/end_plate/Comum.h"
#include "platform/sys/CalcFault.h"

namespace pelvarn::end_plate::test {

// The calculated value agrees with the hand calculation to four significant digits.
inline void QuatroAlgarismos(float calculado, double aMao) {
  EXPECT_NEAR(calculado, aMao, 5e-4 * std::fabs(aMao)) << "hand calculation " << aMao;
}

// The same for a usage ratio, which a check only has when its resistance is positive.
inline void QuatroAlgarismos(const std::optional<float>& razao, double aMao) {
  ASSERT_TRUE(razao.has_value()) << "no ratio; hand calculation " << aMao;
  QuatroAlgarismos(*razao, aMao);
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

// The steels of the realistic cases (MPa): ASTM A572 Gr. 50 and ASTM A36.
inline constexpr Aco kA572Gr50{345.0f, 450.0f};
inline constexpr Aco kA36{250.0f, 400.0f};

// A value block with these real cells (cell number, value as typed on the form).
inline ValoresEntrada Bloco(std::initializer_list<std::pair<int, float>> celulas) {
  ValoresEntrada v;
  for (const auto& [celula, valor] : celulas) v.DefinirReal(celula, valor);
  return v;
}

// One calculation of `e` on a value block of its own (the family's Calcular, found by the type of
// `e`), for the calculations that ask nothing.
template <class Entradas>
auto Rodar(const Entradas& e) {
  ValoresEntrada valores;
  return Calcular(e, valores);
}

// A change of the inputs that makes a division by zero, and the progress code the calculation
// leaves in the value block when it faults.
template <class Entradas>
struct CasoFalha {
  const char* what;
  std::function<void(Entradas&)> mudar;
  int progresso;
};

// Runs `calcular(e, valores)` for every case on `base` changed by the case, and expects each to
// end by a division-by-zero fault with the case's progress code. False when this run has no
// floating-point traps; the caller then skips.
template <class Entradas, std::size_t N, class Calculo>
bool EsperarFalhasComProgresso(const Entradas& base, const CasoFalha<Entradas> (&casos)[N], Calculo calcular) {
  for (const CasoFalha<Entradas>& c : casos) {
    Entradas e = base;
    c.mudar(e);
    ValoresEntrada valores;
    if (!EsperarFalha([&] { calcular(e, valores); }, c.what)) return false;
    EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), c.progresso) << c.what;
  }
  return true;
}

// A change of the inputs that leaves a check with a resistance of zero or less, the stage whose
// check must then fail, and the check's ratio (null for a check without a ratio line).
template <class Entradas, class Resultado, class Etapa>
struct CasoSemResistencia {
  const char* what;
  std::function<void(Entradas&)> mudar;
  Etapa etapa;
  std::function<std::optional<float>(const Resultado&)> razao;
};

// Runs `calcular(e)` with the traps armed for every case on `base` changed by the case: the
// calculation ends without a fault, the case's stage is among the failures (the family's
// Falhas), and the check has no ratio to print.
template <class Entradas, class Resultado, class Etapa, std::size_t N, class Calculo>
void EsperarFalhasSemRazao(const Entradas& base, const CasoSemResistencia<Entradas, Resultado, Etapa> (&casos)[N],
                           Calculo calcular) {
  for (const auto& c : casos) {
    Entradas e = base;
    c.mudar(e);
    std::optional<Resultado> r;
    try {
      sys::calc::Scope scope;
      r = calcular(e);
    } catch (const sys::calc::Fault& falha) {
      ADD_FAILURE() << c.what << ": the calculation faulted: " << falha.what();
      continue;
    }
    const std::vector<Etapa> falhas = Falhas(*r);
    EXPECT_NE(std::find(falhas.begin(), falhas.end(), c.etapa), falhas.end()) << c.what;
    if (c.razao) EXPECT_FALSE(c.razao(*r).has_value()) << c.what;
  }
}

}  // namespace pelvarn::end_plate::test
