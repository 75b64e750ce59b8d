#include "app/checks/SoldaPilar.h"

#include "app/checks/Veredito.h"
#include "app/core/Numeros.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::checks {

SoldaGrupo VerificarSoldaGrupo(float Aw, float fy, float fw, float V) {
  const double raiz2 = sys::calc::sqrt(2.0);
  SoldaGrupo s;
  s.Aw = Aw;
  s.FRdwa = static_cast<float>(raiz2 * 0.6 * Aw * fy * kUmSobre110);
  s.FRdwb = static_cast<float>(0.6 * Aw * fw * kUmSobre135);
  s.FRdw = static_cast<float>(Menor(s.FRdwa, s.FRdwb));
  s.passa = !(s.FRdw < V);
  s.razao = V / s.FRdw;
  return s;
}

float AreaSoldaPerfilI(float dc, float bc, float tf, float tw, float aw, float af) {
  const double d = dc, b = bc;
  return static_cast<float>(((d - 2.0 * tf) * aw + (2.0 * b - 2.0 * tw) * 2.0 * af) / sys::calc::sqrt(2.0));
}

}  // namespace pelvarn::checks
