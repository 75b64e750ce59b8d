#include "app/checks/CisalhamentoAlmaNbr8800.h"

#include "app/checks/ParafusosNbr8800.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::checks::nbr8800 {

namespace calc = sys::calc;

// NBR 8800:2008, 5.4.3.1.1.
CisalhamentoAlma VRdAlma(float d, float h, float tw, float fy, float E) {
  CisalhamentoAlma c;
  c.Aw = d * tw;
  c.lambda = static_cast<float>(static_cast<double>(h) / tw);
  const double raiz = calc::sqrt(kKvSemEnrijecedores * E / fy);
  c.lambdaP = static_cast<float>(kFatorLambdaP * raiz);
  c.lambdaR = static_cast<float>(kFatorLambdaR * raiz);
  c.Vpl = static_cast<float>(kFatorVpl * c.Aw * fy);
  const double razao = static_cast<double>(c.lambdaP) / c.lambda;
  double fator = 1.0;
  if (c.lambda <= c.lambdaP) {
    c.faixa = 1;
  } else if (c.lambda <= c.lambdaR) {
    c.faixa = 2;
    fator = razao;
  } else {
    c.faixa = 3;
    fator = kFatorFlambagemElastica * razao * razao;
  }
  c.VRd = static_cast<float>(fator * c.Vpl * kUmSobreGamaA1);
  return c;
}

}  // namespace pelvarn::checks::nbr8800
