#pragma once
// The end plate of a "BOX" member with ribs: three plate moments under the uniform pressure of the
// splice force, each fitted on a ratio of the rib height or of two lengths; the smallest governs
// and gives the minimum plate thickness. kgf, cm, kgf·cm/cm.

namespace pelvarn::splice_tension {

struct EntradaChapaBox {
  float NSd = 0;
  float Bc = 0, Hc = 0;  // plate width and height
  float bn = 0;          // rib height
  float b = 0, c = 0;    // hole centre to the plate edge, vertical and horizontal
  float bf = 0, d = 0;   // box width and depth
  float fyChapa = 0;
};

struct ChapaBox {
  double p = 0;  // 6·NSd / (3·Bc·Hc)
  double M1 = 0, M2 = 0, M3 = 0;
  double Mo = 0;     // the smallest of the three
  float tchmin = 0;  // √(16·Mo / (3·fy))
};

// M1 = (b + c)²·k1·p, k1 on r1 = bn/(b + c); M2 = bf²·k2·p, k2 on r2 = bn/bf; M3 = d²·k3·p, k3 on
// r3 = (b + c)/d; each coefficient has one fit above a ratio of 1 and another up to 1.
ChapaBox MomentoChapaBox(const EntradaChapaBox& e);

}  // namespace pelvarn::splice_tension
