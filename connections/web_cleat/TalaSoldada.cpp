#include "connections/web_cleat/TalaSoldada.h"

#include "connections/web_cleat/Soldas.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat::tala {

float x(float Lt, float e, float ht) { return solda::xbar(Lt - e, ht); }

float M(float Vsd, float Lt, float x) { return Vsd * (Lt - x); }

float A(float tt, float ht) { return tt * ht; }

float W(float tt, float ht) { return ht * ht * tt / 6.0f; }

float Vtala(float Vsd, float A) { return Vsd / A; }

float Ntala(float Nsd, float A, float M, float W) { return Nsd / A + M / W; }

float a(float bw) { return bw / sys::calc::sqrt(2.0); }

float fMB(float fr, float a, float tw) { return fr * a / tw; }

float RCisalhamento(float fy) { return 0.6 * fy * kUmSobre110; }

float RNormal(float fy) { return fy * kUmSobre110; }

Tensao VerificarCisalhamentoMaximo(float Vsd, float tt, float ht, float fyTala) {
  return VerificarTensao(Vtala(Vsd, A(tt, ht)), RCisalhamento(fyTala));
}

Tensao VerificarTensaoNormalMaxima(float Vsd, float Nsd, float Lt, float e, float tt, float ht,
                                   float fyTala) {
  const float momento = M(Vsd, Lt, x(Lt, e, ht));
  return VerificarTensao(Ntala(Nsd, A(tt, ht), momento, W(tt, ht)), RNormal(fyTala));
}

Tensao VerificarRasgamentoAlma(float fr, float bw, float tw, float fyViga) {
  return VerificarTensao(fMB(fr, a(bw), tw), RCisalhamento(fyViga));
}

}  // namespace pelvarn::web_cleat::tala
