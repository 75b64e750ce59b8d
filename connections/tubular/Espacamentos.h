#pragma once
// Validity of the geometry of a two-brace tubular node, before any resistance:
// the width ratios of the braces to the chord, the wall slenderness of braces
// and chord, the depth-to-width ratio of the braces, the gaps (gap nodes) or
// the overlap (overlap nodes), and the eccentricity of the node. Each limit is
// a row of a table: its progress code, when it is written, what it compares and
// the pictures of its verdict; one loop evaluates the rows of a case in their
// report order.
//
// kgf, cm, kgf/cm²; angles in radians. Ratios are pure numbers.

#include <vector>

#include "app/checks/ModuloElasticidade.h"

namespace pelvarn::tubular {

// One member of the node, as the calculation holds it.
struct Membro {
  float h = 0, b = 0, t = 0;  // depth in the node's plane, width, wall thickness
  float fy = 0;               // yield strength
  float NSd = 0;              // axial force, negative in compression
  bool caixa = false;         // rectangular hollow section ("BOX"); a circular tube has b = h
  float A = 0;                // gross area, cm²
  bool circular = false;      // a circular tube ("TUBO"), its diameter in h and b
};

// The node type options of the form.
enum class TipoNo {
  DiagonalDiagonal,          // rb_md: the gap input is disabled
  DiagonalDiagonalGap,       // rb_ddg
  DiagonalMontanteDiagonal,  // rb_dmd: a montante between the diagonals, two
                             // gaps
  DiagonalDiagonalOverlap,   // rb_ddo: diagonal 2 overlaps diagonal 1; g1 is the
                             // overlap length
};

struct No {
  TipoNo tipo = TipoNo::DiagonalDiagonalGap;
  Membro banzo, diagonal1, diagonal2, montante;
  float g1 = 0,
        g2 = 0;  // gaps as typed (g1 the overlap length in an overlap node)
  float theta1 = 0, theta2 = 0;
  float E = checks::kModuloElasticidade;  // kgf/cm², the build's modulus (checks::ModuloElasticidade)
};

bool ComMontante(const No& no);

// Member i of the node: 0 chord, 1 diagonal 1, 2 diagonal 2, 3 montante.
const Membro& MembroDoNo(const No& no, int i);

// Angle of brace i to the chord; the montante stands at 90°.
float AnguloDoBraco(const No& no, int i);

// The gaps that decide the checks. A disabled input never does: g1 counts 0 in
// a node without gap input, g2 only with a montante.
float AfastamentoG1(const No& no);
float AfastamentoG2(const No& no);

// The two gap cases (without and with a rectangular member) and the two overlap
// cases.
enum class Caso { A, B, C, D };

// One report item of the validity section: a value after its picture, or a
// limit with the picture of its verdict and the pass or fail mark.
struct ItemValidade {
  int codigo = 0;       // progress code in force
  int figura = 0;       // picture "tubNOVA_<figura>.bmp"
  bool limite = false;  // a limit (mark written) or a value item
  bool passou = true;
  double valor = 0;  // the value compared (or printed)
};

struct Validade {
  float beta1 = 0, beta2 = 0,
        beta3 = 0;  // width ratios of the braces to the chord
  float p = 0;      // overlap cases: projection of diagonal 2 on the chord face, h2/sin θ2
  float Ov = 0;     // overlap cases: overlap in percent, g1/p·100
  std::vector<ItemValidade> itens;
};

// The spacing limits of a case, in report order.
Validade VerificarEspacamentos(const No& no, Caso caso);

// Eccentricity of the node: the depth at which the diagonals' axes meet, less
// half the chord: e = [h1/(2·sin θ1) + h2/(2·sin θ2) + g]·sin θ1·sin θ2/sin(θ1
// + θ2) − h0/2, within −0.55·h0 ≤ e ≤ 0.25·h0.
struct Excentricidade {
  float e = 0;
  double razao = 0;  // e/h0
  int figura = 0;    // 86 within the range, 87 below, 88 above
  bool passou = true;
};

Excentricidade VerificarExcentricidade(float h0, float h1, float h2, float theta1, float theta2,
                                       float g);

// The eccentricities of a node: e with g1, or e1 with g1 and e2 with g2 with a
// montante. An overlap enters as a negative gap.
std::vector<Excentricidade> VerificarExcentricidades(const No& no);

}  // namespace pelvarn::tubular
