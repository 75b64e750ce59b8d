#include "app/checks/Atrito.h"

#include <algorithm>

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"

namespace pelvarn::checks::atrito {

namespace {
constexpr double kUmSobreGamaE = 1.0 / 1.2;  // 1/γe, γe = 1.20 (kGamaE)
}  // namespace

float FfRd(float mu, float Ch, float FTb, float ns, float FtSd) {
  // NBR 8800:2008, 6.3.4.3: the characteristic resistance in single precision, then the
  // resistance factor, as the families worked it before
  const double fator = kFatorProtensao;
  const double tracao = 1.0 - FtSd / (fator * FTb);
  const auto caracteristica = static_cast<float>(fator * mu * Ch * FTb * ns * tracao);
  return static_cast<float>(caracteristica * kUmSobreGamaE);
}

float Fv(float fub) { return fub > 4150.0f ? 1170.0f : 1450.0f; }

float Rkv(float Ns, float Ab, float Fv) { return Ns * Ab * Fv; }

float ResistenciaZona(float mu, float Tb, float Ft) {
  const float clausula = FfRd(mu, kChFuroPadrao, Tb, 1.0f, Ft);
  const float caracteristica = kFatorCaracteristico * kFatorAtritoTotal * mu * (Tb - Ft);
  return std::min(clausula, caracteristica);
}

float Rtot(float n, float k, float Rt, float Rc) {
  return 2.0f * (n - k) * Rt + 2.0f * k * Rc;
}

bool ClasseA(float ca) { return Igual(ca, 0.33f, 0.001f); }

bool AtritoPermitidoPorFub(float fub) { return fub >= nbr8800::kFubMinimoAltaResistencia; }

bool AtritoPermitidoPorNome(std::string_view parafuso) { return !nbr8800::GrauComum(parafuso); }

ForcaCalculo VerificarForcaCalculo(float F, float ca, float Tb, float Ns, float FtSd) {
  ForcaCalculo c;
  c.F = F;
  c.ca = ca;
  c.Tb = Tb;
  c.Ns = Ns;
  c.FtSd = FtSd;
  c.FfRd = FfRd(ca, c.Ch, Tb, Ns, FtSd);
  c.veredito = Comparar(c.F, c.FfRd);
  return c;
}

ForcaCaracteristica VerificarForcaCaracteristica(float F, float db, float fub, float Ns) {
  ForcaCaracteristica c;
  c.Ab = AreaParafuso(db);
  c.Vk = F / kFatorCaracteristico;
  c.Fv = Fv(fub);
  c.Ns = Ns;
  c.Rkv = Rkv(Ns, c.Ab, c.Fv);
  c.veredito = Comparar(c.Vk, c.Rkv);
  return c;
}

Total VerificarTotal(float Vsd, float n, float k, float mu, float Tb, float Fdn) {
  Total t;
  t.Rt = ResistenciaZona(mu, Tb, Fdn);
  t.Rc = ResistenciaZona(mu, Tb, 0.0f);
  t.n = n;
  t.k = k;
  t.Rtot = Rtot(n, k, t.Rt, t.Rc);
  t.Vsd = Vsd;
  t.veredito = Comparar(t.Vsd, t.Rtot);
  return t;
}

}  // namespace pelvarn::checks::atrito
