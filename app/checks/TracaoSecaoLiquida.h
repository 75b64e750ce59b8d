#pragma once
// Members and plates in tension with bolt holes, as the splices check them: the hole, the
// reduction coefficient of the net area, the net area with staggered holes, and the two design
// resistances of the section. cm, cm², kgf/cm², kgf.

namespace pelvarn::checks {

// Hole diameter of a bolt of diameter d: 1.5 mm more from 1/2" up, 0.8 mm more below.
float DiametroFuro(float d);

// NBR 8800:2008, 5.2.3: the sum s²/(4·g) of a chain of staggered holes, one term per bolt line
// past the first, the i-th line adding i·t·s²/(4·g): Σ over i = 1 .. nLinhas − 1.
float TermoZigueZague(float t, float s, float g, int nLinhas);

// Net area of a section whose holes take `furos` holes of diameter df in a thickness t, with the
// stagger term: 0.9·(A − furos·df·t + Σ).
float AreaLiquida(float A, int furos, float df, float t, float sigma);

// NBR 8800:2008, 5.2.2: gross-section yielding A·fy / γa1 and net-section rupture
// Ct·An·fu / γa2.
float TracaoEscoamento(float A, float fy);
float TracaoRuptura(float Ct, float An, float fu);

// The design tensile resistance: the smaller of yielding and rupture, and which of the two
// governs.
struct ResistenciaTracao {
  float Ry = 0.0f;
  float Rr = 0.0f;
  float R = 0.0f;
  bool escoamento = true;  // Ry ≤ Rr
};
ResistenciaTracao ResistenciaTracaoSecao(float A, float fy, float Ct, float An, float fu);

}  // namespace pelvarn::checks
