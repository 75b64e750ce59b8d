#include "connections/web_cleat/PressaoContato.h"

#include "app/checks/ParafusosNbr8800.h"

namespace pelvarn::web_cleat::contato {

Contato Verificar(float F, float lf, float db, float t, float fu) {
  // The whole force along lf: its share is the resultant itself, which takes the whole bearing.
  return VerificarComponente(Parcela::Resultante, F, F, lf, db, t, fu);
}

Contato VerificarComponente(Parcela parcela, float F, float Fres, float lf, float db, float t, float fu) {
  Contato c;
  c.parcela = parcela;
  c.F = F;
  c.lf = lf;
  // NBR 8800:2008, 6.3.3.3: Fc,Rd = 1.5·lf·t·fu/γa2 ≤ 3.0·db·t·fu/γa2, the tear-out of the share
  // along lf against the bearing of the resultant in the share's part F/Fres
  c.FcRd = checks::nbr8800::FcRdParcela(lf, db, t, fu, F, Fres).FcRd;
  c.veredito = CompararFuracao(F, c.FcRd);
  return c;
}

namespace {
// Two usages this close are the same one: the shares against equal clear distances, both held by
// the resultant's bearing, differ only by rounding, and the first check stands.
constexpr float kEmpateRelativo = 1e-5f;
}  // namespace

const Contato& Governante(const Contato& a, const Contato& b) {
  if (a.veredito.passa != b.veredito.passa) return a.veredito.passa ? b : a;
  // A failed check without a ratio (no resistance) governs any other failure.
  if (!a.veredito.razao) return a;
  if (!b.veredito.razao) return b;
  return *b.veredito.razao > *a.veredito.razao * (1.0f + kEmpateRelativo) ? b : a;
}

}  // namespace pelvarn::web_cleat::contato
