#include "app/checks/CisalhamentoAlmaNbr8800.h"

#include "app/checks/ParafusosNbr8800.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::checks::nbr8800 {

namespace calc = sys::calc;

// NBR 8800:2008, 5.4.3.1.1.
CortanteResistente CortantePorFaixa(double Vpl, double lambda, double lambdaP, double lambdaR) {
  CortanteResistente v;
  if (lambda <= lambdaP) {
    v.faixa = 1;
    v.VRd = Vpl * kUmSobreGamaA1;
  } else if (lambda <= lambdaR) {
    v.faixa = 2;
    v.VRd = (lambdaP / lambda) * Vpl * kUmSobreGamaA1;
  } else {
    v.faixa = 3;
    const double r = lambdaP / lambda;
    v.VRd = kFatorFlambagemElastica * r * r * Vpl * kUmSobreGamaA1;
  }
  return v;
}

// NBR 8800:2008, 5.4.3.1.1.
CisalhamentoAlma VRdAlma(float d, float h, float tw, float fy, float E) {
  CisalhamentoAlma c;
  c.Aw = d * tw;
  c.lambda = static_cast<float>(static_cast<double>(h) / tw);
  const double raiz = calc::sqrt(kKvSemEnrijecedores * E / fy);
  c.lambdaP = static_cast<float>(kFatorLambdaP * raiz);
  c.lambdaR = static_cast<float>(kFatorLambdaR * raiz);
  c.Vpl = static_cast<float>(kFatorVpl * c.Aw * fy);
  const CortanteResistente v = CortantePorFaixa(c.Vpl, c.lambda, c.lambdaP, c.lambdaR);
  c.faixa = v.faixa;
  c.VRd = static_cast<float>(v.VRd);
  return c;
}

}  // namespace pelvarn::checks::nbr8800
