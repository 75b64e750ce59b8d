#pragma once
// Block shear ("colapso por rasgamento") of the cleat, of one angle and of the beam web at its end,
// and the stress that the angle welds pass into the beam web. kgf, cm, kgf/cm².

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::rasgamento {

// ---- The plate (single cleat or one angle): shear along the bolt line, tension to the edge ----

// Gross area in shear from the edge to the last hole, Agv = ((n − 1)·s + e2)·t.
float Agv(float n, float s, float e2, float t);
// Gross area in tension from the bolt line to the edge, Agt = e1·t.
float Agt(float e1, float t);
// Net area in shear, Anv = Agv − (n − 0.5)·dh·t (n − 1 whole holes and the half hole at the end).
float Anv(float Agv, float n, float dh, float t);
// Net area in tension, Ant = Agt − dh/2·t.
float Ant(float Agt, float dh, float t);

struct Bloco {
  float Agv = 0, Agt = 0, Anv = 0, Ant = 0;
  float Vc = 0;             // shear force on the plate ("Vc = ")
  bool primeiroCaso = false;  // fu·Ant ≥ 0.6·fu·Anv (pictures fignova1/2, else fignova3/4)
  float FrRd = 0;
  Veredito veredito;        // Vc against FrRd; net areas or FrRd of zero or less fail with kReverFuracao
};

// NBR 8800:2008, 6.5.6. When fu·Ant ≥ 0.6·fu·Anv: the smaller of (0.6·fy·Agv + fu·Ant)/1.35 and
// (0.6·fu·Anv + fu·Ant)/1.35; otherwise the smaller of (0.6·fu·Anv + fy·Agt)/1.35 and
// (0.6·fu·Anv + fu·Ant)/1.35; the first term on equality.
Bloco VerificarPlaca(float Vc, float n, float s, float e1, float e2, float t, float dh, float fy,
                     float fu);

// ---- The beam web at its end (Cts = 1.00) ----

struct BlocoAlma {
  float Cts = 1.0f;
  float Agt = 0, Ant = 0, Agv = 0, Anv = 0;
  float FRdr1 = 0;   // (0.6·fu·Anv + Cts·fu·Ant)/1.35
  float FRdr2 = 0;   // (0.6·fy·Agv + Cts·fu·Ant)/1.35
  float FRdr = 0;    // the smaller; FRdr2 when they are equal
  float Vsd = 0;
  Veredito veredito;  // Vsd against FRdr; net areas or FRdr of zero or less fail with kReverFuracao
};

// B is the plate width across the bolt line (cleat width Lt, angle leg width m), e the gap to the
// support, L1 the distance from the top of the beam to the first bolt row and folga the cope
// clearance taken from it; tw, fy, fu of the beam.
BlocoAlma VerificarAlma(float Vsd, float B, float e1, float e, float L1, float folga, float n,
                        float s, float dh, float tw, float fy, float fu);

// ---- Stress of the angle welds in the beam web (double cleats welded to the beam web) ----

// Fmb = 2·a/tw·fr with the throat a = bw/√2, against 0.54·fy of the beam.
float Fmb(float fr, float bw, float tw);

Tensao VerificarTensaoAlma(float fr, float bw, float tw, float fyViga);

}  // namespace pelvarn::web_cleat::rasgamento
