// Resistance of the two-brace node: the chord stress factors (bounded to 1.0, failing at 0 or
// less), the chord plastification of the gap nodes, square/round and with rectangular members, and
// the circular brace on a box chord.

#include <gtest/gtest.h>

#include <numbers>

#include "connections/tubular/Resistencia.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::tubular {
namespace {

constexpr float kGrau = std::numbers::pi_v<float> / 180.0f;

TEST(Resistencia, TensaoNoBanzo) {
  // Chord 10 x 10 x 0.5 cm: Z0 = 10·10²/4·[1 − 0.9²·0.9] = 250·0.271 = 67.75 cm³; its own elastic
  // modulus (10·10³ − 9·9³)/(6·10) = 57.317 cm³ is below Z0/1.12 = 60.49 and is taken (shape factor
  // 1.182). Ag0 19 cm², fy0 3500 kgf/cm², NSdop −20000 kgf:
  // n = −20000/(19·3500) = −0.3008, σ0 = −20000/19 = −1052.6 kgf/cm².
  No no;
  no.banzo = {10, 10, 0.5f, 3500, 0, true};
  Validade v;
  v.beta1 = 0.6f;
  v.beta2 = 0.2f;
  TensaoBanzo t = VerificarTensaoBanzo(no, v, 19, -20000, 0);
  teste::ExpectQuatroDigitos(t.Z0, 67.75, "Z0");
  teste::ExpectQuatroDigitos(t.W0, 57.317, "W0");
  teste::ExpectQuatroDigitos(t.n, -0.3008, "n");
  teste::ExpectQuatroDigitos(t.sigma0, -1052.6, "sigma0");
  // kn1 = 1.3 − 0.4·0.3008/0.6 = 1.0995, at most 1.0; kn2 = 1.3 − 0.4·0.3008/0.2 = 0.6985.
  EXPECT_FLOAT_EQ(t.kn[1].kn, 1.0f);
  teste::ExpectQuatroDigitos(t.kn[2].kn, 0.6985, "kn2");
  // With Mop 50000 kgf·cm: n = −0.3008 + 50000/(57.317·3500) = −0.05151, σ0 = −180.28 kgf/cm² (Z0/1.12
  // gave −0.06459 and −226.1, the moment's stress 5.5 % low).
  t = VerificarTensaoBanzo(no, v, 19, -20000, 50000);
  teste::ExpectQuatroDigitos(t.n, -0.05151, "n com momento");
  teste::ExpectQuatroDigitos(t.sigma0, -180.28, "sigma0 com momento");
  // A round chord of d 10, t 0.5: Z0 = (10³ − 9³)/6 = 45.167, W0 = π·(10⁴ − 9⁴)/(32·10) = 33.762 cm³
  // (the box formula gave 60.49, 79 % above): σ0 = −1052.6 + 50000/33.762 = 428.3 kgf/cm².
  no.banzo.caixa = false;
  no.banzo.circular = true;
  t = VerificarTensaoBanzo(no, v, 19, -20000, 50000);
  teste::ExpectQuatroDigitos(t.Z0, 45.167, "Z0 circular");
  teste::ExpectQuatroDigitos(t.W0, 33.762, "W0 circular");
  teste::ExpectQuatroDigitos(t.sigma0, 428.3, "sigma0 circular");

  struct Caso {
    float n, beta, kn;
    bool passou;
  };
  const Caso casos[] = {
      {0.5f, 0.6f, 1.0f, true},        // chord in tension: 1.0, never above
      {0.0f, 0.6f, 1.0f, true},        // unstressed chord
      {-1.0f, 0.25f, -0.3f, false},    // 1.3 − 0.4·1/0.25: no resistance left
      {-0.8125f, 0.25f, 0.0f, false},  // exactly 0 fails too
  };
  for (const auto& c : casos) {
    const FatorKn f = FatorTensaoBanzo(c.n, c.beta);
    EXPECT_NEAR(f.kn, c.kn, 1e-6) << c.n << " " << c.beta;
    EXPECT_EQ(f.passou, c.passou) << c.n << " " << c.beta;
  }
}

// Chord 20 x 20 x 1 cm of fy 3500 kgf/cm², diagonals at 45°, gaps 2 cm.
No NoBase() {
  No no;
  no.tipo = TipoNo::DiagonalDiagonalGap;
  no.banzo = {20, 20, 1, 3500, 0, true};
  no.diagonal1 = {10, 10, 0.5f, 3500, -1000, true};
  no.diagonal2 = no.diagonal1;
  no.montante = no.diagonal1;
  no.g1 = no.g2 = 2;
  no.theta1 = no.theta2 = 45 * kGrau;
  return no;
}

// A node with a montante is checked as the K nodes of each diagonal with the montante (EN 1993-1-8:2005,
// Table 7.13, KT joints): a diagonal's chord face takes the braces' mean width (b1 + b2 + b3)/3, or
// (b1 + b2 + b3 + h1 + h2 + h3)/6 with a rectangular member, where it is below the K node's. A montante
// 5 x 5: (10 + 10 + 5)/3 = 8.333 against 10, N1 = 69650·0.8333 = 58040 kgf in both formulas, where the
// montante left out gave 69650; a montante as wide as the diagonals gives the K node's value. The
// montante keeps its own face value against its own force, 49250 kgf.
TEST(Resistencia, FaceDoBanzoComMontantePelaLarguraMedia) {
  struct Caso {
    float montante;
    double N1;
  };
  const Caso casos[] = {{10, 69650}, {5, 58040}};
  for (const Caso& c : casos) {
    No no = NoBase();
    no.tipo = TipoNo::DiagonalMontanteDiagonal;
    no.montante = {c.montante, c.montante, 0.5f, 3500, -1000, true};
    Validade v;
    v.beta1 = v.beta2 = 0.5f;
    v.beta3 = c.montante / 20;
    const TensaoBanzo t;
    const PlastificacaoAfastada q = VerificarPlastificacaoQuadrados(no, v, t);
    teste::ExpectQuatroDigitos(q.membros[1].N, c.N1, "N1 quadrados");
    teste::ExpectQuatroDigitos(q.membros[2].N, c.N1, "N2 quadrados");
    teste::ExpectQuatroDigitos(q.membros[3].N, 49250, "N3 quadrados");
    const PlastificacaoAfastada r = VerificarPlastificacaoRetangulares(no, t);
    teste::ExpectQuatroDigitos(r.membros[1].Nface, c.N1, "N1 face, retangulares");
  }
}

TEST(Resistencia, PlastificacaoMembrosQuadrados) {
  No no = NoBase();
  no.tipo = TipoNo::DiagonalMontanteDiagonal;
  Validade v;
  v.beta1 = v.beta2 = v.beta3 = 0.5f;
  TensaoBanzo t;
  // γ = 10; N1 = 8.9·√10·3500·1²·(10 + 10)·1/(2·20·sin 45°) = 69650 kgf;
  // N3 = the same with sin 90°: 49250 kgf.
  PlastificacaoAfastada p = VerificarPlastificacaoQuadrados(no, v, t);
  EXPECT_EQ(p.recusado, 0);
  teste::ExpectQuatroDigitos(p.membros[1].N, 69650, "N1");
  teste::ExpectQuatroDigitos(p.membros[2].N, 69650, "N2");
  teste::ExpectQuatroDigitos(p.membros[3].N, 49250, "N3");

  // β exactly 1 is taken; diagonal 2 just above 1 is refused after N1, and the montante is not
  // computed.
  v.beta1 = 1.0f;
  v.beta2 = 1.0001f;
  p = VerificarPlastificacaoQuadrados(no, v, t);
  EXPECT_EQ(p.recusado, 2);
  EXPECT_GT(p.membros[1].N, 0);
  EXPECT_EQ(p.membros[3].N, 0);
}

TEST(Resistencia, PlastificacaoComMembroRetangular) {
  // Diagonals 15 x 10 x 0.5 cm (h x b). Chord 20 x 20 x 1, g1 = 2 cm:
  // α = √(1/(1 + 4·2²/(3·1²))) = 0.3974; Av = (2·20 + 0.3974·20)·1 = 47.95 cm²;
  // Nface = 8.9·√10·3500·1·(10 + 10 + 15 + 15)/(4·20)/sin 45° = 87070 kgf;
  // Nshear = 3500·47.95/(√3·sin 45°) = 137000 kgf;
  // be = 10/20·3500·1·10/(3500·0.5) = 10 cm; Nbrace = 3500·0.5·(30 − 2 + 10 + 10) = 84000 kgf.
  No no = NoBase();
  no.diagonal1.h = no.diagonal2.h = 15;
  PlastificacaoAfastada p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  const PlastificacaoMembro& m = p.membros[1];
  teste::ExpectQuatroDigitos(m.alpha, 0.3974, "alpha");
  teste::ExpectQuatroDigitos(m.Av, 47.95, "Av");
  teste::ExpectQuatroDigitos(m.Nface, 87070, "Nface");
  teste::ExpectQuatroDigitos(m.Nshear, 137000, "Nshear");
  teste::ExpectQuatroDigitos(m.Nbrace, 84000, "Nbrace");
  EXPECT_EQ(m.modo, ModoPlastificacao::Diagonal);
  EXPECT_EQ(m.N, m.Nbrace);

  // A thick chord (t0 2 cm) gives be = 10/10·3500·2·10/(3500·0.5) = 40 cm: bounded to the
  // brace's width 10 cm, so Nbrace stays 84000 kgf (unbounded 136500).
  no.banzo.t = 2;
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  EXPECT_EQ(p.membros[1].be, 10.0f);
  teste::ExpectQuatroDigitos(p.membros[1].Nbrace, 84000, "Nbrace limitado");

  // A thin chord (t0 0.5 cm): γ = 20, Nface = 30780 kgf governs (Nshear 63200, Nbrace 70880).
  no.banzo.t = 0.5f;
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  EXPECT_EQ(p.membros[1].modo, ModoPlastificacao::FaceBanzo);
  teste::ExpectQuatroDigitos(p.membros[1].N, 30780, "Nface");
  teste::ExpectQuatroDigitos(p.membros[1].Nshear, 63200, "Nshear");
  teste::ExpectQuatroDigitos(p.membros[1].Nbrace, 70880, "Nbrace");

  // A rectangular chord 30 deep and 20 wide (t0 1): the face slenderness is across the plane,
  // γ = b0/(2·t0) = 10, not h0/(2·t0) = 15, so Nface stays 8.9·√10·3500·50/(4·20)/sin 45° =
  // 87070 kgf (√15 would give 106600). The depth enters the shear area only:
  // Av = (2·30 + 0.3974·20)·1 = 67.95 cm².
  no.banzo = {30, 20, 1, 3500, 0, true};
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  teste::ExpectQuatroDigitos(p.gamma, 10.0, "gamma");
  teste::ExpectQuatroDigitos(p.membros[1].Nface, 87070, "Nface banzo retangular");
  teste::ExpectQuatroDigitos(p.membros[1].Av, 67.95, "Av banzo retangular");

  // Without a montante, diagonal 2 takes its α from g1; with one, from g2. The montante has α 1.
  no = NoBase();
  no.g2 = 0;
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  EXPECT_EQ(p.membros[2].alpha, p.membros[1].alpha);
  no.tipo = TipoNo::DiagonalMontanteDiagonal;
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  EXPECT_EQ(p.membros[2].alpha, 1.0f);
  EXPECT_EQ(p.membros[3].alpha, 1.0f);
  // A circular diagonal: Av = 2·h0·t0 = 40 cm².
  no.diagonal1.caixa = false;
  p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
  EXPECT_EQ(p.membros[1].Av, 40.0f);
}

// The box chord in the gap (EN 1993-1-8:2005, Table 7.10): NoBase's diagonals 15 x 10 x 0.5 on the chord
// 20 x 20 x 1 (A0 76 cm², fy0 3500), g 2 cm: Av = 47.947 cm², Vpl = 3500·47.947/√3 = 96888 kgf.
//   N1 = 80000, N2 = −80000 at 45°: VSd = 56569, N0,gap,Rd = (76 − 47.947)·3500 + 47.947·3500·
//   √(1 − (56569/96888)²) = 234427; the chord at −250000 on one side and −150000 on the other takes
//   250000: 1.0664, refused, while each brace stands at 80000/84000 = 0.952 of its least mode;
//   N2 = −150000: VSd = 106066 > Vpl, the walls carry nothing: (76 − 47.947)·3500 = 98185;
//   with a montante each gap takes its own diagonal's shear: gap 1 234427, gap 2 98185.
TEST(Resistencia, BanzoNoAfastamentoSobCortante) {
  struct Caso {
    TipoNo tipo;
    float N2;
    int afastamentos;
    double NRd1, razao1, NRd2;
  } casos[] = {
      {TipoNo::DiagonalDiagonalGap, -80000, 1, 234427, 1.0664, 0},
      {TipoNo::DiagonalDiagonalGap, -150000, 1, 98185, 2.5462, 0},
      {TipoNo::DiagonalMontanteDiagonal, -150000, 2, 234427, 1.0664, 98185},
  };
  for (const Caso& c : casos) {
    No no = NoBase();
    no.tipo = c.tipo;
    no.diagonal1.h = no.diagonal2.h = 15;
    no.diagonal1.NSd = 80000;
    no.diagonal2.NSd = c.N2;
    const PlastificacaoAfastada p = VerificarPlastificacaoRetangulares(no, TensaoBanzo{});
    EXPECT_LT(80000 / p.membros[1].N, 1.0f);
    const BanzoAfastado b = VerificarBanzoNoAfastamento(no, p, 76, -250000, -150000);
    ASSERT_EQ(b.afastamentos, c.afastamentos) << c.N2;
    teste::ExpectQuatroDigitos(b.gap[1].Vpl, 96888, "Vpl");
    teste::ExpectQuatroDigitos(b.gap[1].NRd, c.NRd1, "N0,gap,Rd 1");
    teste::ExpectQuatroDigitos(b.gap[1].razao, c.razao1, "razao 1");
    EXPECT_EQ(b.gap[1].NSd, 250000.0f);
    if (c.afastamentos == 2) teste::ExpectQuatroDigitos(b.gap[2].NRd, c.NRd2, "N0,gap,Rd 2");
  }
}

TEST(Resistencia, CorteNaFaceDoBanzo) {
  // b0 20, t0 1, fy0 2500 kgf/cm², h1 = b1 = 10: bep1 = 10/20·10 = 5 cm.
  // θ 90°: Nv1 = 2500·1/√3·(20 + 10 + 5) = 50520 kgf;
  // θ 45°: Nv2 = 2500/(√3·0.7071)·(28.28 + 10 + 5) = 88350 kgf.
  No no = NoBase();
  no.banzo.fy = 2500;
  no.theta1 = 90 * kGrau;
  auto c = VerificarCorte(no);
  EXPECT_FLOAT_EQ(c[1].bep, 5.0f);
  teste::ExpectQuatroDigitos(c[1].Nv, 50520, "Nv1");
  teste::ExpectQuatroDigitos(c[2].Nv, 88350, "Nv2");
  EXPECT_EQ(c[3].Nv, 0.0f);  // no montante
  // b0/t0 = 5 would give 2·b: bounded to the brace's width.
  no.banzo.t = 4;
  c = VerificarCorte(no);
  EXPECT_FLOAT_EQ(c[1].bep, 10.0f);
}

// A circular diagonal (d = 10) on the box chord 20 x 20 x 1 of NoBase bears with π/4 of a square
// brace of side d in every mode but the chord's shear (EN 1993-1-8:2005, Tables 7.10 and 7.12):
//   square/round case: N1 = π/4·8.9·√10·3500·(10 + 10)/(2·20·sin 45°) = π/4·69654 = 54706 kgf, where
//   the square rule alone gave 69654 (27 % above); diagonal 2, a box, keeps 69654;
//   with diagonal 2 a 15 x 10 box: Nface1 = π/4·8.9·√10·3500·45/80/sin 45° = π/4·78360 = 61544;
//   Nshear1 = 3500·(2·20·1)/(√3·sin 45°) = 114310 whatever the shape; be = 10,
//   Nbrace1 = π/4·3500·0.5·(20 − 2 + 10 + 10) = π/4·66500 = 52229, which governs (66500 before);
//   punching, fy0 2500, θ 45°: Nv1 = π/4·2500/(√3·sin 45°)·(28.28 + 10 + 5) = π/4·88354 = 69393 kgf,
//   a failure mode where β1 = 0.5 ≤ 1 − 1/γ = 0.9; a brace as wide as the chord (β = 1) is past it.
TEST(Resistencia, DiagonalCircularNoBanzoDeCaixa) {
  No no = NoBase();
  no.diagonal1.caixa = false;
  no.diagonal1.circular = true;
  Validade v;
  v.beta1 = v.beta2 = 0.5f;
  const PlastificacaoAfastada a = VerificarPlastificacaoQuadrados(no, v, TensaoBanzo{});
  teste::ExpectQuatroDigitos(a.membros[1].N, 54706, "N1 circular");
  teste::ExpectQuatroDigitos(a.membros[2].N, 69654, "N2 caixa");

  no.diagonal2.h = 15;
  const PlastificacaoMembro c = VerificarPlastificacaoRetangulares(no, TensaoBanzo{}).membros[1];
  teste::ExpectQuatroDigitos(c.Nface, 61544, "Nface circular");
  teste::ExpectQuatroDigitos(c.Nshear, 114310, "Nshear sem π/4");
  teste::ExpectQuatroDigitos(c.Nbrace, 52229, "Nbrace circular");
  EXPECT_EQ(c.modo, ModoPlastificacao::Diagonal);

  no = NoBase();
  no.banzo.fy = 2500;
  no.diagonal1.caixa = false;
  no.diagonal1.circular = true;
  no.diagonal2.b = 20;
  const auto corte = VerificarCorte(no);
  teste::ExpectQuatroDigitos(corte[1].Nv, 69393, "Nv1 circular");
  EXPECT_TRUE(corte[1].aplicavel);
  EXPECT_FALSE(corte[2].aplicavel);
}

}  // namespace
}  // namespace pelvarn::tubular
