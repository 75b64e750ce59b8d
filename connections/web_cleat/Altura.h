#pragma once
// Height of the single cleat and of the angles against the room the beam end leaves for them.
// kgf, cm.

namespace pelvarn::web_cleat::altura {

// Single cleat, beam on a beam without bottom cope: hmáx = d − tf − L1.
float hmaxVigaViga(float d, float tf, float L1);
// Single cleat, beam on a beam with bottom cope: hmáx = min(d, d_apoio) − rv − L1.
float hmaxVigaVigaRecorte(float d, float dApoio, float rv, float L1);
// Single cleat, beam on a column (web or flange): hmáx = d − 2·tf.
float hmaxVigaPilar(float d, float tf);

// Angle height hc = 2·e2 + (n − 1)·s, n as typed.
float hc(float n, float s, float e2);
// Angles without bottom cope: hmáx = L1 + e2 + (n − 1)·s (so the check fails exactly when e2 > L1).
float hmaxCantoneira(float L1, float e2, float n, float s);
// Angles of a beam with bottom cope: hmáx = d − 2·tf − 2·rv.
float hmaxCantoneiraRecorte(float d, float tf, float rv);

struct Altura {
  float hmax = 0.0f;
  float h = 0.0f;       // ht of the cleat or hc of the angles
  bool passa = false;   // fails only when h > hmáx
};

Altura Verificar(float h, float hmax);

}  // namespace pelvarn::web_cleat::altura
