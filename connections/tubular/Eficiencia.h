#pragma once
// Interaction of axial force and in-plane bending of each brace, and the efficiency of the node
// read from the design charts and scaled by the strengths and walls of chord and brace.
//
// kgf, cm, kgf·cm, kgf/cm²; angles in radians.

#include "connections/tubular/Espacamentos.h"
#include "connections/tubular/ForcaEficiencia.h"

namespace pelvarn::tubular {

// |NSd|/N + |MSd|/Mip, at most 1.0: a compressed brace is checked by its magnitude.
struct Interacao {
  float razao = 0;
  bool passou = true;
};
Interacao VerificarInteracao(float NSd, float N, float MSd, float Mip);

// A node with a montante between the diagonals is checked as the K nodes of each diagonal with the
// montante (EN 1993-1-8:2005, Tables 7.2 and 7.13, KT joints): a diagonal and the montante pulled or
// pushed alike load one chord face together, Ni·sin θi + N3·sin θ3 ≤ Ni,Rd·sin θi. The force on the
// face of diagonal i, kgf, written along it: (|Ni·sin θi| + |N3·sin θ3| when of the same sign)/sin θi;
// the montante keeps its own force against its own face.
float ForcaNaFaceKT(float Ni, float thetai, float N3, float theta3);

// A chart value (Ce or Ck), the efficiency and the member's force against the node's resistance
// Ef·A·fy (ForcaEficiencia.h); a chart without a reading at the node's ratios gives no efficiency:
// "Fora do ábaco." and the fail mark.
struct Eficiencia {
  float C = 0;
  float Ef = 0;
  bool foraDoAbaco = false;
  ForcaEficiencia forca;
  bool passou = true;
};

// Gap nodes, brace i (1..3): Ce from the gap chart at x = b0/t0, q = (b1 + b2)/(2·bi);
// Ef = Ce·fy0·t0·kn/(sin θ·fy·t).
Eficiencia VerificarEficienciaAfastada(const No& no, int i, float kn);

// Overlap node with a rectangular member, diagonal i (1, 2): Ce from chart 4 at x = h1/h0,
// q = h0/t0, the same for both diagonals.
Eficiencia VerificarEficienciaSobrepostaRetangular(const No& no, int i, float kn);

// Overlap node of square and round members, diagonal i (1, 2): Ef = Ck of the overlap charts,
// 50 <= Ov < 80 the first, 80 <= Ov <= 100 the second, at x = b/t and q = (fy·t)/(fyi·ti) of the
// member borne on (the chord for diagonal 1, diagonal 1 for diagonal 2). An overlap in neither
// band ends the check: semFaixa.
struct EficienciaSobreposta {
  Eficiencia eficiencia;
  bool semFaixa = false;
};
EficienciaSobreposta VerificarEficienciaSobreposta(const No& no, int i, float Ov);

inline constexpr const char* kForaDoAbaco = "Fora do ábaco.";
inline constexpr const char* kSemFaixaDeOv =
    "Não foi possível encontrar o valor de Ck, o valor de Ov deve estar entre 58 e 100!";

}  // namespace pelvarn::tubular
