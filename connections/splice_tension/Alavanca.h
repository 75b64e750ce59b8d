#pragma once
// The end plate of the tension splice under its bolts, without ribs: the width of plate one bolt
// engages, the plate's bending capacity over it, the prying decision and, with prying, the plate
// rating α, the thickness at which the plate carries the bolt moment and the prying force Q added
// to each bolt. Both check sequences use it; each gives the two width candidates and the lever arm
// of its profile families. kgf, cm, kgf/cm², kgf·cm.

#include "app/checks/Veredito.h"

namespace pelvarn::splice_tension {

struct EntradaAlavanca {
  float W1 = 0, W2 = 0;      // width candidates of the family
  bool sHabilitado = false;  // the layout gives the spacing s: it is the width term
  float s = 0;
  float a = 0, b = 0;  // hole centre to the profile, to the plate edge
  float dParafuso = 0;
  float NSd = 0, nParafusos = 0;
  float tc = 0, fyChapa = 0;
  float bLinha = 0;  // lever arm of the bolt force
};

// The plate and bolt values of a sequence's inputs (any struct with these members), with the
// family's candidates and lever arm still to fill in.
template <class Entradas>
EntradaAlavanca ChapaDasEntradas(const Entradas& e) {
  EntradaAlavanca c;
  c.sHabilitado = e.sHabilitado;
  c.s = e.s;
  c.a = e.a;
  c.b = e.b;
  c.dParafuso = e.dParafuso;
  c.NSd = e.NSd;
  c.nParafusos = e.nParafusos;
  c.tc = e.tc;
  c.fyChapa = e.fyChapa;
  return c;
}

struct EspessuraChapa {
  float K = 0, L = 0;
  float P = 0, bLinha = 0, M = 0;
  float X = 0;            // P·b' − M
  bool alavanca = false;  // X ≥ 0
  float tchmin = 0;       // 2.31·√(P·b'/(L·fy)): the thickness at which M = P·b'
  float delta = 0;
  float alpha = 0;
  bool furoOcupaLargura = false;  // L ≤ d + 0.15: no plate is left beside the hole
  checks::Veredito v;             // α against 1.0, with prying only
  float Q = 0;                    // 0 without prying
};

// K: s when the layout gives it, else the smaller candidate (W2 on a tie); L: the least of K,
// 2·b + d, a + b + d/2, b + d/2 + K/2, a + K/2; M = L·tc²·fy/5.33; prying when P·b' − M ≥ 0, then
// δ = (L − (d + 0.15))/L, α = (P·b' − M)/(δ·M) and Q = (P·b' − M)/(a + d/2). A hole that takes the
// whole width L leaves no δ: the rating fails instead of giving an α at or below zero that passes.
EspessuraChapa AvaliarEspessuraChapa(const EntradaAlavanca& e);

}  // namespace pelvarn::splice_tension
