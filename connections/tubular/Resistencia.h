#pragma once
// Resistance of a two-brace tubular node: the chord stress factors and the chord plastification
// of the gap nodes.
//
// kgf, cm, kgf/cm², kgf·cm; angles in radians. Single precision, each formula stored once.

#include <array>

#include "connections/tubular/Espacamentos.h"

namespace pelvarn::tubular {

// Plastic section modulus of a rectangular hollow section (a circular tube with b = h):
// Z = b·h²/4·[1 − (1 − 2t/h)²·(1 − 2t/b)].
float ModuloPlastico(float h, float b, float t);
// A member's own plastic modulus: a circular tube's (1 − (1 − 2t/d)³)·d³/6, 1.5 times below the box
// formula at b = h = d; the box formula otherwise.
float ModuloPlasticoMembro(const Membro& m);

// Chord stress factor of a brace: 1.0 with the chord in tension or unstressed (n >= 0), else
// 1.3 + 0.4·n/β, at most 1.0. A factor of 0 or less leaves the brace no resistance: it fails.
struct FatorKn {
  float kn = 1.0f;
  bool passou = true;
};
FatorKn FatorTensaoBanzo(float n, float beta);

// The chord under its own force and moment on the other side of the node.
struct TensaoBanzo {
  float Z0 = 0, W0 = 0;  // plastic and elastic section moduli, cm³ (W0 by ModuloElasticoBanzo)
  float n = 0;           // NSdop/(Ag0·fy0) + Mop/(W0·fy0), negative when compression governs
  float sigma0 = 0;      // NSdop/Ag0 + Mop/W0
  std::array<FatorKn, 4> kn{};  // per brace 1..3 (index 0 unused)
};
// kn of the montante only with a montante.
TensaoBanzo VerificarTensaoBanzo(const No& no, const Validade& v, float Ag0, float NSdop,
                                 float MSdop);

// Governing mode of a brace of a box node.
enum class ModoPlastificacao { FaceBanzo, CisalhamentoBanzo, Diagonal };

struct PlastificacaoMembro {
  float alpha = 0, Av = 0;   // shear area of the chord and its gap factor
  float Nface = 0;           // chord face
  float Nshear = 0;          // chord shear
  float be = 0, Nbrace = 0;  // brace with effective width
  ModoPlastificacao modo = ModoPlastificacao::FaceBanzo;
  float N = 0;  // the least, the brace's resistance
};

struct PlastificacaoAfastada {
  float gamma = 0;                               // b0/(2·t0)
  std::array<PlastificacaoMembro, 4> membros{};  // braces 1..3 (index 0 unused)
  int recusado =
      0;  // square/round case: the first brace with β > 1 (0: none), which ends the check
};

// A circular brace on a box chord bears on it with π/4 of what a square brace of side d gives, in
// every mode but the chord's shear (EN 1993-1-8:2005, Tables 7.10 and 7.12, circular braces): 1 for
// a box brace.
double FatorBracoCircular(const Membro& m);

// Square and circular members: N = 8.9·√γ·fy0·t0²·(b1 + b2)·kn/(2·b0·sin θ), ×π/4 for a circular
// brace; a brace with β > 1 is refused and the braces after it are not computed. With a montante
// a diagonal's (b1 + b2)/2 is at most (b1 + b2 + b3)/3 (EN 1993-1-8:2005, Table 7.13, KT joints).
PlastificacaoAfastada VerificarPlastificacaoQuadrados(const No& no, const Validade& v,
                                                      const TensaoBanzo& t);

// Nodes with a rectangular member: each brace the least of chord face, chord shear and brace with
// effective width (at most the brace's width); chord face and brace ×π/4 for a circular brace. The
// chord face takes (b1 + b2 + h1 + h2)/(4·b0), with a montante a diagonal's at most (b1 + b2 + b3 + h1 + h2 + h3)/(6·b0)
// (EN 1993-1-8:2005, Table 7.13, KT joints).
PlastificacaoAfastada VerificarPlastificacaoRetangulares(const No& no, const TensaoBanzo& t);

// The chord's axial resistance in the gap of a box chord under the shear that crosses it
// (EN 1993-1-8:2005, Table 7.10, chord shear): for each brace's gap, with its shear area Av,
// Vpl = fy0·Av/√3, VSd = |NSd·sin θ| of the diagonals beside it (the larger of the two in a node
// without montante) and N0,gap,Rd = (A0 − Av)·fy0 + Av·fy0·√(1 − (VSd/Vpl)²); a shear above Vpl leaves
// the gap no resistance. The chord's force in the gap lies between its forces on the two sides:
// N0,gap,Sd = max(|N0|, |N0p|).
struct BanzoNoAfastamento {
  float Av = 0, Vpl = 0, VSd = 0, NRd = 0, NSd = 0;
  float razao = 0;  // NSd/NRd
};
struct BanzoAfastado {
  int afastamentos = 0;                     // 1, or 2 with a montante
  std::array<BanzoNoAfastamento, 3> gap{};  // gaps 1, 2 (index 0 unused)
};
BanzoAfastado VerificarBanzoNoAfastamento(const No& no, const PlastificacaoAfastada& p, float A0, float N0,
                                          float N0p);

// Overlap nodes: each diagonal bears with effective widths on the chord face (be) and on the
// other diagonal (beov), each at most the diagonal's width:
// be = 10/(b0/t0)·fy0·t0·b/(fy·t), beov = 10/(bj/tj)·fyj·tj·b/(fy·t);
// N = fy·t·(wall + be + beov) with the wall term by the overlap band, ×π/4 for a circular diagonal.
enum class FaixaSobreposicao {
  Parcial,   // Ov < 50: wall (2·h − 4·t)·0.02·Ov
  Media,     // 50 <= Ov < 80: full wall 2·h − 4·t
  Completa,  // Ov >= 80: full wall, the full width b in place of be
};

struct PlastificacaoSobreposta {
  FaixaSobreposicao faixa = FaixaSobreposicao::Parcial;
  int figura = 0;                          // "tubNOVA_<n>.bmp": 120, 121, 122 by the band
  std::array<float, 3> be{}, beov{}, N{};  // diagonals 1, 2 (index 0 unused)
};
PlastificacaoSobreposta VerificarPlastificacaoSobreposta(const No& no, float Ov);

// Punching shear of the chord face under each brace: bep = 10/(b0/t0)·b, at most the brace's width;
// Nv = fy0·t0/(√3·sin θ)·(2·h/sin θ + b + bep), ×π/4 for a circular brace. Where β ≤ 1 − 1/γ
// (γ = b0/(2·t0)) it is a failure mode of the brace's force on a node with a rectangular member
// (EN 1993-1-8:2005, Table 7.10): `aplicavel`.
struct CorteMembro {
  float bep = 0, Nv = 0;
  bool aplicavel = false;
};
std::array<CorteMembro, 4> VerificarCorte(const No& no);  // braces 1..3 (index 0 unused)

}  // namespace pelvarn::tubular
