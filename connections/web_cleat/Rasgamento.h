#pragma once
// Block shear ("colapso por rasgamento") of the cleat, of one angle and of the beam web at its end,
// and the stress that the angle welds pass into the beam web. kgf, cm, kgf/cm².

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::rasgamento {

// ---- The plate (single cleat or one angle): shear along the bolt line, tension to the edge ----
//
// dh is the width a hole takes out of a net area (NBR 8800:2008, 5.2.4.1: the hole + 2.0 mm).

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
  float Cts = 0;            // one bolt line: uniform tension, 1.0
  float ruptura = 0;        // (0.6·fu·Anv + Cts·fu·Ant)/γa2
  float limite = 0;         // (0.6·fy·Agv + Cts·fu·Ant)/γa2
  float FrRd = 0;           // the smaller
  Veredito veredito;        // Vc against FrRd; net areas or FrRd of zero or less fail with kReverFuracao
};

// NBR 8800:2008, 6.5.6 with Cts = 1.0 (app/checks nbr8800::FrRd).
Bloco VerificarPlaca(float Vc, float n, float s, float e1, float e2, float t, float dh, float fy,
                     float fu);

// ---- The beam web at its end ----

struct BlocoAlma {
  float Cts = 1.0f;
  float Agt = 0, Ant = 0, Agv = 0, Anv = 0;
  float FRdr1 = 0;   // (0.6·fu·Anv + Cts·fu·Ant)/1.35
  float FRdr2 = 0;   // (0.6·fy·Agv + Cts·fu·Ant)/1.35
  float FRdr = 0;    // the smaller
  float Vsd = 0;
  Veredito veredito;  // Vsd against FRdr; net areas or FRdr of zero or less fail with kReverFuracao
};

// The beam web's block: the tension plane from the bolt line farthest from the beam end to the
// end, Agt = (B − e1 − e)·tw, crossing `furosTracao` holes (half a hole with one bolt line, one
// and a half with two); the shear plane from the cope down the far line, Agv = (L1 − folga +
// (n − 1)·s)·tw. B is the plate width across the bolt line (cleat width Lt, angle leg width m),
// e the gap to the support, L1 the distance from the top of the beam to the first bolt row and
// folga the cope clearance taken from it; dh the hole's width in a net area; tw, fy, fu of the
// beam. Cts = 1.0 with one bolt line, 0.5 with two (the tension on Ant is not uniform).
// NBR 8800:2008, 6.5.6 (app/checks nbr8800::FrRd).
struct GeometriaBlocoAlma {
  float B = 0, e1 = 0, e = 0, L1 = 0, folga = 0, n = 0, s = 0;
  float furosTracao = 0.5f;
  float Cts = 1.0f;
};
BlocoAlma VerificarAlma(float Vsd, const GeometriaBlocoAlma& g, float dh, float tw, float fy, float fu);

// ---- The beam web's shear at the bolt line (a beam on a beam) ----

// The web of the supported beam, coped at the top (and at the bottom where the beam has a bottom
// cope), in shear along its bolt line over the depth h0 left between the cuts, gross and net
// (NBR 8800:2008, 6.5.5 b), app/checks nbr8800::CisalhamentoElementoLigacao):
//   Agv = h0·tw, 0.60·fy·Agv/γa1;  Anv = (h0 − n·dh)·tw, 0.60·fu·Anv/γa2, n the holes of one line.
struct CisalhamentoAlma {
  float h0 = 0;
  float Agv = 0, Anv = 0;
  float bruta = 0, liquida = 0;  // the two resistances
  float VRd = 0;                 // the smaller
  float Vsd = 0;
  Veredito veredito;             // Vsd against VRd; a net area of zero or less fails with kReverFuracao
};

CisalhamentoAlma VerificarCisalhamentoAlma(float Vsd, float h0, float n, float dh, float tw, float fy, float fu);

// The depth of the coped web at the bolt line: from the top cut, `folga` below the top, to the
// bottom cut `fundo` below the top (the beam's depth without bottom cope).
float AlturaAlmaRecortada(float fundo, float folga);

// ---- Stress of the angle welds in the beam web (double cleats welded to the beam web) ----

// Fmb = 2·a/tw·fr with the throat a = bw/√2, against 0.54·fy of the beam.
float Fmb(float fr, float bw, float tw);

Tensao VerificarTensaoAlma(float fr, float bw, float tw, float fyViga);

}  // namespace pelvarn::web_cleat::rasgamento
