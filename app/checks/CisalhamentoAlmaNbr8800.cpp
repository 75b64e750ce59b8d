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
double CoeficienteKv(double a, double h, double tw) {
  const double razao = a / h;
  const double limite = 260.0 / (h / tw);
  if (razao > 3.0 || razao > limite * limite) return 5.0;
  return 5.0 + 5.0 / (razao * razao);
}

// NBR 8800:2008, 5.4.3.1.1.
double CoeficienteKvPainel(bool enrijecido, double a, double h, double tw) {
  return enrijecido ? CoeficienteKv(a, h, tw) : kKvSemEnrijecedores;
}

// NBR 8800:2008, 5.4.3.1.1.
LimitesEsbeltez LimitesEsbeltezCisalhamento(double kv, double E, double fy) {
  const double raiz = calc::sqrt(kv * E / fy);
  return {kFatorLambdaP * raiz, kFatorLambdaR * raiz};
}

// NBR 8800:2008, 5.4.3.1.1.
CisalhamentoAlma VRdAlma(float d, float h, float tw, float fy, float E) {
  CisalhamentoAlma c;
  c.Aw = d * tw;
  c.lambda = static_cast<float>(static_cast<double>(h) / tw);
  const LimitesEsbeltez l = LimitesEsbeltezCisalhamento(kKvSemEnrijecedores, E, fy);
  c.lambdaP = static_cast<float>(l.lambdaP);
  c.lambdaR = static_cast<float>(l.lambdaR);
  c.Vpl = static_cast<float>(kFatorVpl * c.Aw * fy);
  const CortanteResistente v = CortantePorFaixa(c.Vpl, c.lambda, c.lambdaP, c.lambdaR);
  c.faixa = v.faixa;
  c.VRd = static_cast<float>(v.VRd);
  return c;
}

}  // namespace pelvarn::checks::nbr8800
