#include "connections/web_cleat/Alavanca.h"

#include "app/checks/EfeitoAlavanca.h"

namespace pelvarn::web_cleat::alavanca {

Aba VerificarAba(const EntradaAba& e) {
  Aba a;
  a.T = e.T;
  a.a = e.e1;
  // The leg hinges at the face of the other leg, t in from the heel.
  a.b = e.m - e.e1 - e.t;
  a.aLinha = a.a + e.db / 2.0f;
  a.bLinha = a.b - e.db / 2.0f;
  a.p = checks::LarguraContribuicaoParafuso(a.b, e.e2, e.s, e.db);
  a.delta = checks::RazaoSecaoLiquida(e.db, a.p);
  a.Mlinha = checks::MomentoResistenteChapa(a.p, e.t, e.fy);
  a.Rf = checks::ResistenciaFlexaoAlavanca(a.Mlinha, a.delta, a.bLinha);
  a.Q = checks::ForcaAlavancaLimitada(e.T, a.bLinha, a.Mlinha, a.aLinha, a.delta);
  a.veredito = Comparar(a.T, a.Rf);
  return a;
}

TracaoAlavanca VerificarTracao(const Aba& aba, float Fdn, float FtRd) {
  TracaoAlavanca t;
  t.Fdn = Fdn;
  t.Q = aba.Q;
  t.F = Fdn + aba.Q;
  t.FtRd = FtRd;
  t.veredito = Comparar(t.F, t.FtRd);
  return t;
}

}  // namespace pelvarn::web_cleat::alavanca
