#include "connections/splice_tension/ChapaBox.h"

#include <algorithm>

#include "platform/sys/CalcMath.h"

namespace pelvarn::splice_tension {

namespace {

namespace calc = sys::calc;

// A coefficient k(r) = A / (1 + B·e^(C·r)); one fit for r above 1, another up to 1.
struct Ajuste {
  double A, B, C;
  double operator()(double r) const { return A / (1.0 + B * calc::exp(C * r)); }
};
struct Coeficiente {
  Ajuste acimaDeUm, ateUm;
  double operator()(double r) const { return r > 1.0 ? acimaDeUm(r) : ateUm(r); }
};
constexpr Coeficiente kK1 = {{0.4, 38.9, -5.6}, {0.38, 31.21, -5.43}};
constexpr Coeficiente kK2 = {{0.091, -0.25, -2.06}, {0.093, 36.6, -10.22}};
constexpr Coeficiente kK3 = {{0.05, 7.27, -3.15}, {0.04, 22.4, -5.48}};

}  // namespace

ChapaBox MomentoChapaBox(const EntradaChapaBox& e) {
  ChapaBox m;
  m.p = 6.0 * e.NSd / (3.0 * e.Bc * e.Hc);
  const double bc = static_cast<double>(e.b) + e.c;
  m.M1 = calc::pow(bc, 2.0) * kK1(e.bn / bc) * m.p;
  m.M2 = calc::pow(static_cast<double>(e.bf), 2.0) * kK2(static_cast<double>(e.bn) / e.bf) * m.p;
  m.M3 = calc::pow(static_cast<double>(e.d), 2.0) * kK3(bc / e.d) * m.p;
  m.Mo = std::min(std::min(m.M1, m.M2), m.M3);
  m.tchmin = static_cast<float>(calc::sqrt(16.0 * m.Mo / (3.0 * e.fyChapa)));
  return m;
}

}  // namespace pelvarn::splice_tension
