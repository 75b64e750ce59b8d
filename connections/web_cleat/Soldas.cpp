#include "connections/web_cleat/Soldas.h"

#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat::solda {

namespace {

namespace calc = sys::calc;

// The weld checks carry the reciprocals of the resistance factors and of 12 and 24 as these
// fifteen-digit constants.
constexpr double kUmSobre110Solda = 0.909090909090909;
constexpr double kUmSobre135Solda = 0.740740740740741;
constexpr double kUmDozeAvos = 0.0833333333333333;
constexpr double kUmSextoDe = 1.0 / 6.0;
constexpr double kUmVinteQuatroAvos = 0.0416666666666667;

double Raiz2() {
  static const double raiz2 = calc::sqrt(2.0);
  return raiz2;
}

void Avisar(const AposEstagio& aposEstagio, Estagio estagio) {
  if (aposEstagio) aposEstagio(estagio);
}

}  // namespace

float xbar(float L, float h) { return L * L / (2.0f * L + h); }

float A(float L, float h, float bw) { return (2.0f * L + h) * bw / Raiz2(); }

float Ix(float L, float h, float bw) {
  return (2.0f * L * (h / 2.0f) * (h / 2.0f) + h * h * h * kUmDozeAvos) * bw / Raiz2();
}

float Iy(float L, float h, float xbar, float bw) {
  const float braco = L / 2.0f - xbar;
  return (h * xbar * xbar + L * L * L * kUmDozeAvos * 2.0 + 2.0f * L * braco * braco) * bw / Raiz2();
}

float tau(float Mt, float Ix, float Iy) { return Mt / (Ix + Iy); }

float fr(float fn, float fv, float tau, float h, float xbar) {
  const float horizontal = fn + tau * h / 2.0f;
  const float vertical = fv + tau * xbar;
  return calc::sqrt(horizontal * horizontal + vertical * vertical);
}

float fbd(float fy) { return Raiz2() * (0.6 * fy) * kUmSobre110Solda; }

float fwd(float fw) { return 0.6 * fw * kUmSobre135Solda; }

float fd(float fbd, float fwd) { return fbd > fwd ? fwd : fbd; }

Grupo VerificarGrupo(float V, float N, float B, float e, float h, float bw, float fy, float fw,
                     const AposEstagio& aposEstagio) {
  Grupo g;
  g.V = V;
  g.N = N;
  g.h = h;
  g.L = B - e;
  g.A = A(g.L, h, bw);
  g.xbar = xbar(g.L, h);
  g.Ix = Ix(g.L, h, bw);
  g.Iy = Iy(g.L, h, g.xbar, bw);
  Avisar(aposEstagio, Estagio::Propriedades);
  g.fv = V / g.A;
  g.fn = N / g.A;
  Avisar(aposEstagio, Estagio::TensoesDiretas);
  g.Mt = V * (B - g.xbar);
  g.tau = tau(g.Mt, g.Ix, g.Iy);
  g.fr = fr(g.fn, g.fv, g.tau, h, g.xbar);
  Avisar(aposEstagio, Estagio::Resultante);
  g.fbd = fbd(fy);
  g.fwd = fwd(fw);
  g.fd = fd(g.fbd, g.fwd);
  g.veredito = Comparar(g.fr, g.fd);
  return g;
}

float AApoio(float ht, float bw2) { return 2.0f * ht * bw2 / Raiz2(); }

float WsApoio(float ht, float bw2) { return ht * ht * kUmSextoDe * bw2 * 2.0 / Raiz2(); }

Apoio VerificarApoio(float Vsd, float Nsd, float Lt, float e, float ht, float bw2, float fy,
                     float fw) {
  Apoio a;
  a.xbar = xbar(Lt - e, ht);
  a.M = (Lt - a.xbar) * Vsd;
  a.A = AApoio(ht, bw2);
  a.Ws = WsApoio(ht, bw2);
  a.fn = Nsd / a.A + a.M / a.Ws;
  a.fv = Vsd / a.A;
  a.fr = calc::sqrt(a.fn * a.fn + a.fv * a.fv);
  a.fbd = fbd(fy);
  a.fwd = fwd(fw);
  a.fd = fd(a.fbd, a.fwd);
  a.veredito = Comparar(a.fr, a.fd);
  return a;
}

float hw(float d, float tf) { return d - 2.0f * tf; }

float Msd(float Nsd, float hw) { return Nsd * hw * 0.25f; }

float Wweb(float hw, float tw) { return hw * hw * tw * kUmVinteQuatroAvos; }

float Mrd(float Wweb, float fy) { return Wweb * fy * kUmSobre110Solda; }

FlexaoLocal VerificarFlexaoLocal(float Nsd, float d, float tf, float tw, float fy) {
  FlexaoLocal f;
  f.hw = hw(d, tf);
  f.Msd = Msd(Nsd, f.hw);
  f.Wweb = Wweb(f.hw, tw);
  f.Mrd = Mrd(f.Wweb, fy);
  f.passa = !(f.Msd > f.Mrd);
  return f;
}

}  // namespace pelvarn::web_cleat::solda
