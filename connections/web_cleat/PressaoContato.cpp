#include "connections/web_cleat/PressaoContato.h"

#include "app/checks/ParafusosNbr8800.h"

namespace pelvarn::web_cleat::contato {

Contato Verificar(float F, float lf, float db, float t, float fu) {
  Contato c;
  c.F = F;
  c.lf = lf;
  // NBR 8800:2008, 6.3.3.3: Fc,Rd = 1.5·lf·t·fu/γa2 ≤ 3.0·db·t·fu/γa2
  c.FcRd = checks::nbr8800::FcRd(lf, db, t, fu).FcRd;
  c.veredito = CompararFuracao(F, c.FcRd);
  return c;
}

Contato VerificarComponente(float F, float Fres, float lf, float db, float t, float fu) {
  Contato c;
  c.F = F;
  c.lf = lf;
  // NBR 8800:2008, 6.3.3.3: the tear-out 1.5·lf·t·fu/γa2 of the share along lf; the bearing
  // 3.0·db·t·fu/γa2 of the resultant, in the share's part F/Fres
  const checks::nbr8800::PressaoContato p = checks::nbr8800::FcRd(lf, db, t, fu);
  const float parte = Fres > 0.0f ? F / Fres : 1.0f;
  const float esmagamento = p.esmagamento * parte;
  c.FcRd = p.rasgamento <= esmagamento ? p.rasgamento : esmagamento;
  c.veredito = CompararFuracao(F, c.FcRd);
  return c;
}

}  // namespace pelvarn::web_cleat::contato
