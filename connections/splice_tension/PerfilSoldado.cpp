#include "connections/splice_tension/PerfilSoldado.h"

#include "app/checks/TracaoSecaoLiquida.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::splice_tension {

TracaoPerfil VerificarPerfilSoldado(float NSd, float Ag, float fy, float fu) {
  constexpr float kCt = 1.0f;
  TracaoPerfil t;
  t.An = kCt * Ag;
  const checks::ResistenciaTracao r = checks::ResistenciaTracaoSecao(Ag, fy, kCt, t.An, fu);
  t.R1 = r.Ry;
  t.R2 = r.Rr;
  t.ruptura = !r.escoamento;
  t.NtRd = r.R;
  t.v = checks::Comparar(NSd, t.NtRd);
  return t;
}

SoldaTabela8 VerificarSoldaTabela8(float NSd, float Lw, float perna, float dw, float fw,
                                   checks::nbr8800::ParteSoldada perfil, checks::nbr8800::ParteSoldada chapa) {
  SoldaTabela8 s;
  s.Lw = Lw;
  s.dw = dw;
  s.Aw = s.Lw * dw / sys::calc::sqrt(2.0f);
  s.AMB = s.Lw * dw;
  s.resistencias = checks::nbr8800::FwRd(s.Aw, fw, {s.AMB, perfil.fy}, {s.AMB, chapa.fy});
  s.FwRd = s.resistencias.FwRd;
  s.v = checks::Comparar(NSd, s.FwRd);
  s.perna = checks::nbr8800::VerificarPernaFilete(perna, {perfil, chapa});
  return s;
}

}  // namespace pelvarn::splice_tension
