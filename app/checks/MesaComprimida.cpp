#include "app/checks/MesaComprimida.h"

#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

FatorQs FatorQsMesa(float bf, float tf, float fy, float E) {
  namespace calc = sys::calc;
  FatorQs q;
  q.lambda = bf / (2.0f * tf);
  q.lambdaP = 0.55f * calc::sqrt(E / fy);
  q.lambdaR = 1.02f * calc::sqrt(E / fy);
  if (q.lambda <= q.lambdaP) {
    q.Qs = 1.0f;
  } else if (q.lambda <= q.lambdaR) {
    q.Qs = 1.42f - 0.76f * q.lambda * calc::sqrt(fy / E);
  } else {
    q.Qs = 0.67f * E / (fy * (q.lambda * q.lambda));
  }
  return q;
}

}  // namespace pelvarn::checks
