#include "connections/splice_tension/PerfilSoldado.h"

#include "app/checks/TracaoSecaoLiquida.h"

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

}  // namespace pelvarn::splice_tension
