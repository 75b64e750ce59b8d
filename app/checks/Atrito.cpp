#include "app/checks/Atrito.h"

#include "app/core/Numeros.h"

namespace pelvarn::checks::atrito {

float Vk(float P, float n) { return P / (1.4 * n); }

float F(float Vk) { return Vk * 1.4; }

float Rk(float ca, float Tb, float Ns) { return 1.13 * ca * Tb * Ns; }

float Fv(float fub) { return fub > 4150.0f ? 1170.0f : 1450.0f; }

float Rkv(float Ns, float Ab, float Fv) { return Ns * Ab * Fv; }

float Rt(float Tb, float Fdn) { return 0.28 * (Tb - Fdn); }

float Rc(float Tb) { return 0.28 * Tb; }

float Rtot(float n, float k, float Rt, float Rc) {
  return 2.0f * (n - k) * Rt + 2.0f * k * Rc;
}

float Vtot(float P) { return P / 1.4; }

bool ClasseA(float ca) { return Igual(ca, 0.33f, 0.001f); }

bool AtritoPermitidoPorFub(float fub) { return fub >= 7250.0f; }

bool AtritoPermitidoPorNome(std::string_view parafuso) {
  return parafuso.find("A307") == std::string_view::npos;
}

ForcaCalculo VerificarForcaCalculo(float P, float n, float ca, float Tb, float Ns) {
  ForcaCalculo c;
  c.Vk = Vk(P, n);
  c.F = F(c.Vk);
  c.ca = ca;
  c.Tb = Tb;
  c.Ns = Ns;
  c.Rk = Rk(ca, Tb, Ns);
  c.veredito = Comparar(c.F, c.Rk);
  return c;
}

ForcaCaracteristica VerificarForcaCaracteristica(float P, float n, float db, float fub, float Ns) {
  ForcaCaracteristica c;
  c.Ab = AreaParafuso(db);
  c.Vk = Vk(P, n);
  c.Fv = Fv(fub);
  c.Ns = Ns;
  c.Rkv = Rkv(Ns, c.Ab, c.Fv);
  c.veredito = Comparar(c.Vk, c.Rkv);
  return c;
}

Total VerificarTotal(float P, float n, float k, float Tb, float Fdn) {
  Total t;
  t.Rt = Rt(Tb, Fdn);
  t.Rc = Rc(Tb);
  t.n = n;
  t.k = k;
  t.Rtot = Rtot(n, k, t.Rt, t.Rc);
  t.Vtot = Vtot(P);
  t.veredito = Comparar(t.Vtot, t.Rtot);
  return t;
}

}  // namespace pelvarn::checks::atrito
