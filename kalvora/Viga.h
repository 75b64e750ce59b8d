#pragma once
// What the composite-beam form derives from its inputs while the user types: the modular ratios
// of the concrete and the effective width of the slab.

namespace pelvarn::kalvora {

struct RelacoesModulares {
  float curtaDuracao;  // αE = Ea / Ec for short-duration actions
  float longaDuracao;  // K · αE for long-duration actions
};

// Ea / Ec with Ea = 205000 MPa and Ec = 4760·√fck (fck in MPa); both 0 when fck ≤ 0.
RelacoesModulares RelacoesModularesDe(double fck, double k);

// The effective width b (m) of the slab of a beam of span L: L/4, at most d1 for an intermediate
// beam, at most d1/2 + d2 for an edge beam.
float LarguraEfetiva(float vao, float d1, float d2, bool intermediaria);

}  // namespace pelvarn::kalvora
