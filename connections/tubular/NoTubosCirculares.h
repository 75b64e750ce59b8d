#pragma once
// The node of round tubes: the chord, two diagonals and, in one node type, the montante, all
// circular hollow sections. Proportion, gap, eccentricity and angle limits; chord stress and gap
// factors; chord plastification, punching shear and in-plane bending of each brace; the
// interaction of each brace, the efficiency from the design charts and the welds of each brace.
//
// kgf, cm, kgf/cm², kgf·cm; angles in radians. Forces signed: tension positive.

#include <array>
#include <optional>
#include <vector>

#include "app/checks/UnidadesInternas.h"
#include "connections/tubular/NoDiagonalBanzo.h"

namespace pelvarn::tubular::tubos_circulares {


// A brace of the node: 1 diagonal 1, 2 diagonal 2, 3 the montante (index 0 unused).
struct Braco {
  bool ativo = false;  // takes part in the node type
  float d = 0, t = 0;
  float theta = 0;     // radians; the montante stands at 90°
  float fy = 0, fu = 0;
  float N = 0, M = 0;
  float A = 0;  // gross area, cm²
};

enum class Tipo { DiagonalDiagonal, Gap, Overlap, DiagonalMontanteDiagonal };

struct Entradas {
  Tipo tipo = Tipo::Gap;
  float d0 = 0, t0 = 0, fy0 = 0, Ag0 = 0;
  std::array<Braco, 4> bracos{};
  float g1 = 0, g2 = 0;  // g1 is 0 in "Diagonal-Diagonal"
  bool teta1Habilitado = true, teta2Habilitado = true;
  float fw = 0;
  float N0p = 0, M0p = 0;
};

struct Excentricidade {
  float e = 0, razao = 0;
  Item limite;
};

struct SoldaCircular {
  float Ls = 0, T = 0, V = 0;
  float Rn = 0;  // 0.83·t·Ls·fu/1.8
  bool normalPassou = true;
  float Rp = 0;  // 0.75·t·Ls·fu/1.8
  bool paralelaPassou = true;
  float tef = 0, Rw = 0;  // 0.75·tef·Ls·fw/1.65
  bool soldaNormalPassou = true, soldaParalelaPassou = true;
  float R = 0;  // the weld's force as a vector sum, √(T² + V²), against Rw
};

struct Resultado {
  std::vector<Item> proporcoes;
  bool comAfastamentos = false;  // gap nodes: g1 against t1
  Item afastamento1, afastamento2;  // g1 ≥ t1 + t2 (t1 + t3 with a montante); g2 ≥ t2 + t3 only with one
  std::optional<Excentricidade> excentricidade;  // none in an overlap node
  std::vector<Item> angulos;
  float Wo = 0, sigma0p = 0, n = 0;
  diagonal_banzo::Kn kn;
  float gamma = 0, beta = 0, gLinha = 0, kg = 0;
  float gLinha2 = 0, kg2 = 0;  // with a montante: the gap g2 of diagonal 2's pair with it
  std::array<float, 4> NRd{}, Nv{}, Mip{}, r{};
  diagonal_banzo::Eficiencia eficiencia;  // Ce read once; ef of diagonal 1
  std::array<float, 4> ef{};
  std::array<ForcaEficiencia, 4> forcaEficiencia{};  // each brace's force against ef·A·fy
  std::array<SoldaCircular, 4> soldas{};
};

Resultado VerificarTubosCirculares(const Entradas& e, checks::ProgressoCalculo& p);

// The length of the curve along which a round brace of diameter d, at the angle θ (radians) to a
// round chord of diameter d0 (d <= d0), meets the chord's surface, axes crossing.
double ContornoNoBanzo(double d, double d0, double theta);

// The weld of a brace at its angle (the montante and a diagonal at 90° take no parallel force) on
// a chord of diameter d0: Ls = π·d/sin θ, at most ContornoNoBanzo.
SoldaCircular VerificarSoldaCircular(const Braco& b, bool perpendicular, float d0, float t0, float fw);

}  // namespace pelvarn::tubular::tubos_circulares
