#include "app/checks/SoldaPilar.h"

#include "app/checks/Veredito.h"
#include "app/core/Numeros.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

SoldaGrupo VerificarSoldaGrupo(float Aw, float fw, float V, float T, std::initializer_list<nbr8800::ParteSoldada> partes) {
  const double raiz2 = sys::calc::sqrt(2.0);
  SoldaGrupo s;
  s.Aw = Aw;
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker joined part, AMB = √2·Aw
  s.FRdwa = static_cast<float>(raiz2 * 0.6 * Aw * nbr8800::FyMetalBase(partes) * kUmSobre110);
  s.FRdwb = static_cast<float>(0.6 * Aw * fw * kUmSobre135);
  s.FRdw = static_cast<float>(Menor(s.FRdwa, s.FRdwb));
  s.T = T;
  s.FSd = T > 0 ? static_cast<float>(sys::calc::sqrt(static_cast<double>(V) * V + static_cast<double>(T) * T)) : V;
  s.passa = !(s.FRdw < s.FSd);
  s.razao = s.FSd / s.FRdw;
  return s;
}

PernasSoldaPilar VerificarPernasSoldaPilar(bool comMesas, float af, float tf, float aw, float tw, float tp) {
  PernasSoldaPilar p;
  p.comMesas = comMesas;
  p.af = af;
  p.aw = aw;
  if (comMesas) p.mesas = nbr8800::VerificarPernaFilete(af, {{tf, 0}, {tp, 0}});
  p.alma = nbr8800::VerificarPernaFilete(aw, {{tw, 0}, {tp, 0}});
  p.passa = p.mesas.passa && p.alma.passa;
  return p;
}

float AreaSoldaPerfilI(float dc, float bc, float tf, float tw, float aw, float af) {
  const double d = dc, b = bc;
  return static_cast<float>(((d - 2.0 * tf) * aw + (2.0 * b - 2.0 * tw) * 2.0 * af) / sys::calc::sqrt(2.0));
}

}  // namespace pelvarn::checks
