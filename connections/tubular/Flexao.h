#pragma once
// In-plane bending resistance of the braces of a two-brace tubular node at the chord: chord face
// (β <= 0.85), brace failure with an effective width (0.85 < β <= 1.0) and the chord side walls;
// the least governs.
//
// kgf, cm, kgf·cm; angles in radians.

#include <array>

#include "connections/tubular/Espacamentos.h"
#include "connections/tubular/Resistencia.h"

namespace pelvarn::tubular {

enum class RamoFlexao { FaceBanzo, FalhaDiagonal, BetaAcimaDeUm };

struct FlexaoMembro {
  RamoFlexao ramo = RamoFlexao::FaceBanzo;
  float Z = 0;     // plastic modulus of the brace
  float kn = 1;    // chord stress factor taken
  float M = 0;     // chord face or brace failure (not formed with β > 1)
  float be = 0;    // effective width of the brace failure, at most the brace's width
  float Ms = 0;    // side walls: 0.5·fy0·t0·(5·t0 + h)²
  float Mip = 0;   // the resistance taken
  int figura = 0;  // picture "tubNOVA_<n>.bmp": 92 chord face, 93 brace failure, 94 side walls
};

// One brace with its width ratio, angle and chord stress factor.
FlexaoMembro MomentoResistenteNoPlano(const Membro& banzo, const Membro& m, float beta, float theta,
                                      float kn);

// A brace with β > 1 in each case: the line written, whether it takes the fail mark and whether
// the check ends there (the overlap case without rectangular members goes on with the side-wall
// resistance).
struct RecusaBeta {
  Caso caso;
  int membro;
  const char* texto;
  bool marcaFalha;
  bool termina;
};

// The refusal of brace `membro` (1..3) in the case; null where the case has none.
const RecusaBeta* RecusaDe(Caso caso, int membro);

struct Flexao {
  std::array<FlexaoMembro, 4> membros{};  // braces 1..3 (index 0 unused)
  std::array<bool, 4> calculado{};        // the brace's block ran
  const RecusaBeta* recusa = nullptr;     // the last β refusal written
  bool terminou = false;                  // a refusal ended the check
};

// The braces of the case in order (diagonal 1, diagonal 2, montante where the node has one). The
// box cases B, C, D form kn again from the chord stress ratio n; case A takes those of the chord
// stress set-up.
Flexao VerificarFlexao(const No& no, Caso caso, const Validade& v, const TensaoBanzo& t);

}  // namespace pelvarn::tubular
