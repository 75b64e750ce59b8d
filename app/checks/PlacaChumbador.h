#pragma once
// The base plate bent by the pull of one anchor bolt, as the rigid and the fixed bases take it: a
// strip from the column face to the anchor carrying the anchor's tension To, spread over the
// smallest of the widths that the neighbouring anchors and the plate edge leave it, and the
// thickness of a plate strip of unit width under a bending moment.
//
// kgf, cm, kgf/cm², kgf·cm (per cm of width for a strip moment).

namespace pelvarn::checks {

// t = √(16·M / (3·fy)) per unit width.
float EspessuraPorMomento(float M, float fy);

struct TracaoNaPlaca {
  float Mp = 0, beff = 0, t2 = 0;
};
// The moment Mp over the width beff: t2 = √(16·Mp / (3·beff·fy)).
TracaoNaPlaca TracaoNaPlacaDe(float Mp, float beff, float fy);
// The effective width at one anchor of diameter φ, b from the column face, c from the plate edge
// and s from its neighbour: min(2b + φ, c + b + φ/2, s/2 + c, φ/2 + b + s/2, s).
float LarguraEfetivaChumbador(float b, float c, float s, float phi);
// Mp = (t/2 + b)·To over that width.
TracaoNaPlaca TracaoDistanciasB(float t, float b, float c, float s, float phi, float To, float fy);

}  // namespace pelvarn::checks
