#pragma once
// The double cleats' outstanding legs under the beam's tension: each leg, bolted to the support,
// bends between the heel and the bolt line as the flange of a T-stub (the model of the T-stub
// beam-to-column connection, app/checks/EfeitoAlavanca.h), and the prying it leaves adds to the
// bolts' tension (NBR 8800:2008, 6.3.5). Per bolt of one angle, under the bolt's share of the axial
// force (the eccentric tension of the support moment is the bolts' own, Parafusos.h). kgf, cm,
// kgf/cm², kgf·cm.

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::alavanca {

struct EntradaAba {
  float T = 0;           // the bolt's share of the beam's tension, Nsd/(2·n) (Nb)
  float m = 0, t = 0;    // leg width and thickness
  float e1 = 0;          // bolt line to the leg's edge
  float e2 = 0, s = 0;   // end distance and pitch along the angle
  float db = 0;
  float fy = 0;          // the angles' steel
};

struct Aba {
  float T = 0;
  float a = 0, b = 0;            // bolt line to the edge, to the face of the leg on the beam web
  float aLinha = 0, bLinha = 0;  // a + db/2, b − db/2
  float p = 0;                   // width of leg one bolt engages (LarguraContribuicaoParafuso)
  float delta = 0;               // 1 − (db + 0.15)/p
  float Mlinha = 0;              // 0.1875·p·t²·fy
  float Rf = 0;                  // M'·(1 + δ)/b'
  float Q = 0;                   // prying force on the bolt
  Veredito veredito;             // T against Rf
};

// b = m − e1 − t, a = e1.
Aba VerificarAba(const EntradaAba& entrada);

// The most stressed bolt's tension with the prying, Fdn + Q, against its Ft,Rd.
struct TracaoAlavanca {
  float Fdn = 0, Q = 0, F = 0, FtRd = 0;
  Veredito veredito;
};

TracaoAlavanca VerificarTracao(const Aba& aba, float Fdn, float FtRd);

}  // namespace pelvarn::web_cleat::alavanca
