#include "app/checks/ContagemParafusos.h"

#include "platform/sys/CalcFault.h"

namespace pelvarn::checks {

namespace {
// 2^31: every float below it truncates to an int.
constexpr float kAcimaDoMaiorInteiro = 2147483648.0f;
static_assert(static_cast<long long>(kAcimaDoMaiorInteiro) == kMaiorContagemParafusos + 1);
}  // namespace

bool ContagemCabeEmInteiro(float n) { return n < kAcimaDoMaiorInteiro; }

bool FilaCabe(float n, float s, float comprimento) {
  const double fila = (static_cast<double>(n) - 1.0) * static_cast<double>(s);
  return fila <= static_cast<double>(comprimento);
}

void ExigirContagemInteira(float n) {
  if (!ContagemCabeEmInteiro(n)) throw sys::calc::Fault(sys::calc::FaultKind::Overflow);
}

}  // namespace pelvarn::checks
