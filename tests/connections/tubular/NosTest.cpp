// The node checks of the tubular form as pure functions: one hand calculation per check to four
// significant digits, and the mended faults (signed sums, unbounded kn and effective widths, the
// interpolation from the face value at 0.85, β above 1, the wall limits of a compressed diagonal,
// a right angle, a chart without a reading, fu of the welded diagonal).
//
// kgf, cm; A572 GR 50: fy 3450, fu 4500 kgf/cm²; weld metal 4850 kgf/cm².

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/tubular/NoDiagonalBanzo.h"
#include "connections/tubular/NoDuasDiagonais.h"
#include "connections/tubular/NoTubosCirculares.h"
#include "platform/sys/CalcFault.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::tubular {
namespace {

using teste::ExpectQuatroDigitos;

constexpr float kGrau = 0.017453292519943295f;

class Progresso : public ::testing::Test {
 protected:
  ValoresEntrada valores;
  checks::ProgressoCalculo p{valores};
};

// Round chord TUBO 168 x 6.6 (A = 33.5), round diagonal TUBO 88.9 x 5.11 at 45°, N0p = −30000.
diagonal_banzo::Entradas Tubos() {
  diagonal_banzo::Entradas e;
  e.fy0 = e.fy1 = 3450;
  e.fu1 = 4500;
  e.fw = 4850;
  e.h0 = e.b0 = 16.8f;
  e.t0 = 0.66f;
  e.h1 = e.b1 = 8.89f;
  e.t1 = 0.511f;
  e.Ag0 = 33.5f;
  e.theta1 = 45 * kGrau;
  e.N1 = 8000;
  e.N0p = -30000;
  return e;
}

// Case A: Wo = π/64·(16.8⁴ − 15.48⁴)/8.4 = 129.9 cm³; σ0p = −895.5; n = −0.2596;
// kn = 1 − 0.07787 − 0.02021 = 0.9019; γ = 12.73, β = 0.5292;
// N1,Rd = 12.73^0.2·3450·0.4356/0.7071·(2.8 + 14.2·0.2800)·0.9019 = 2.160e4 kgf.
TEST_F(Progresso, DiagonalBanzoCasoA) {
  const diagonal_banzo::CasoA a = diagonal_banzo::VerificarCasoA(Tubos(), true, p);
  ExpectQuatroDigitos(a.Wo, 129.9, "Wo");
  ExpectQuatroDigitos(a.n, -0.2596, "n");
  ExpectQuatroDigitos(a.kn.kn, 0.9019, "kn");
  ExpectQuatroDigitos(a.N1Rd, 2.160e4, "N1,Rd");
  ExpectQuatroDigitos(a.r, 0.3703, "r");  // 8000/21603
  // A compressed diagonal is checked by its magnitude, not passed by a negative sum.
  diagonal_banzo::Entradas c = Tubos();
  c.N1 = -8000;
  EXPECT_FLOAT_EQ(diagonal_banzo::VerificarCasoA(c, true, p).r, a.r);
  // 90° typed: the float radians lie above the double π/2, and the angle passes.
  c.theta1 = 90 * kGrau;
  const auto itens = diagonal_banzo::VerificarCasoA(c, true, p).espacamentos;
  EXPECT_EQ(itens.back().figura, "tubos_35.bmp");
  EXPECT_TRUE(itens.back().passou);
}

// Square boxes: chord BOX 15.2 x 15.2 x 0.592, diagonal BOX 10.2 x 10.2 x 0.592.
diagonal_banzo::Entradas Caixas() {
  diagonal_banzo::Entradas e = Tubos();
  e.h0 = e.b0 = 15.2f;
  e.t0 = 0.592f;
  e.h1 = e.b1 = 10.2f;
  e.t1 = 0.592f;
  e.Ag0 = 33.8f;
  e.banzoCaixa = e.diagonalCaixa = true;
  return e;
}

// Case B: β = 10.2/15.2 = 0.6711; σ0p = −30000/33.8, n = −0.25727, kn = 1 − 0.3·0.25727 − 0.3·0.25727²
// = 0.90296 (the box's 1.3 − 0.4·0.25727/0.6711 = 1.147 passes 1.0); kn takes the whole face
// (EN 1993-1-8:2005, Table 7.11): N1,Rd = kn·fy0·t0²/(sin θ·(1 − β))·(2β/sin θ + 4·√(1 − β)) = 19677 kgf,
// where kn on the second term alone gave 20634.
TEST_F(Progresso, DiagonalBanzoCasoBParedeELimites) {
  diagonal_banzo::Entradas e = Caixas();
  const diagonal_banzo::CasoB b = diagonal_banzo::VerificarCasoB(e, p);
  ExpectQuatroDigitos(b.kn.kn, 0.90296, "kn");
  ExpectQuatroDigitos(b.N1Rd, 19677, "N1,Rd");
  EXPECT_LE(b.bep, e.b1);
  // The wall of a tensioned diagonal is held to 35, that of a compressed one to 1.25·√(E/fy) = 30.1.
  struct Caso {
    float N1, t1;
    bool passa;
  };
  for (const Caso c : {Caso{1000, 0.25f, false}, Caso{1000, 0.3f, true}, Caso{-1000, 0.33f, false}, Caso{-1000, 0.35f, true}}) {
    e.N1 = c.N1;
    e.t1 = c.t1;
    EXPECT_EQ(diagonal_banzo::VerificarCasoB(e, p).espacamentos[2].passou, c.passa) << c.N1 << " " << c.t1;
  }
  // A diagonal as wide as the chord is outside the field: no resistance is formed.
  e = Caixas();
  e.h1 = e.b1 = 15.2f;
  EXPECT_TRUE(diagonal_banzo::VerificarCasoB(e, p).foraDoCampo);
}

// The box chord's own kn where it is lower, and the round diagonal's π/4 (EN 1993-1-8:2005, Table 7.11):
//   N0p = −100000, diagonal 5 x 5 (β = 0.3289): n = −0.85756, the form's kn 0.52211, the box's
//   1.3 − 0.4·0.85756/0.3289 = 0.25721 governs: N1,Rd = 0.25721·3450·0.592²/(sin 45°·0.6711)·(2·0.3289/
//   sin 45° + 4·√0.6711) = 2757.3 kgf (6730 with the form's kn on the second term);
//   a round diagonal of d 10.2 on the Caixas chord: π/4·19677 = 15454 kgf.
TEST_F(Progresso, DiagonalBanzoCasoBKnDoBanzoEDiagonalRedonda) {
  diagonal_banzo::Entradas e = Caixas();
  e.N0p = -100000;
  e.h1 = e.b1 = 5.0f;
  const diagonal_banzo::CasoB estreita = diagonal_banzo::VerificarCasoB(e, p);
  ExpectQuatroDigitos(estreita.kn.kn, 0.25721, "kn do banzo em caixa");
  ExpectQuatroDigitos(estreita.N1Rd, 2757.3, "N1,Rd");
  e = Caixas();
  e.diagonalCaixa = false;
  ExpectQuatroDigitos(diagonal_banzo::VerificarCasoB(e, p).N1Rd, 15454, "N1,Rd diagonal redonda");
}

// Case C: the axial resistance between β 0.85 and 1 runs from the face value at 0.85 to the side
// walls; within 0.001 of 1 the side walls; above 1.001 outside the field.
TEST_F(Progresso, DiagonalBanzoCasoCFaixasDeBeta) {
  diagonal_banzo::Entradas e = Caixas();
  e.h0 = 15.2f;
  e.b0 = 10.2f;
  e.banzoCaixa = true;
  e.h1 = 8.89f;
  e.b1 = 9.4f;  // β = 0.9216
  const diagonal_banzo::CasoC c = diagonal_banzo::VerificarCasoC(e, p);
  ASSERT_TRUE(c.ramo == diagonal_banzo::RamoAxial::Interpolado || c.ramo == diagonal_banzo::RamoAxial::LarguraEfetiva);
  const double s = std::sin(45 * kGrau), eta = 8.89 / 10.2;
  const double face = 3450 * 0.592 * 0.592 / (0.15 * s) * (2 * eta / s + 4 * c.kn.kn * std::sqrt(0.15));
  const double lateral = 3450 * 0.592 / s * (2 * 8.89 / s + 10 * 0.592);
  const double interpolado = face + (lateral - face) / 0.15 * (9.4 / 10.2 - 0.85);
  if (c.ramo == diagonal_banzo::RamoAxial::Interpolado) ExpectQuatroDigitos(c.N1Rd, interpolado, "N1,Rd");
  EXPECT_LE(c.beffAxial, e.b1);
  EXPECT_LE(c.beff, e.b1);

  e.b1 = 10.205f;  // within 0.001 of 1 after the float quotient: side walls
  EXPECT_EQ(diagonal_banzo::VerificarCasoC(e, p).ramo, diagonal_banzo::RamoAxial::Lateral);
  e.b1 = 10.3f;
  EXPECT_TRUE(diagonal_banzo::VerificarCasoC(e, p).foraDoCampo);
}

// Case C, a pushed diagonal at β close to 1 on the chord BOX 15.2 x 10.2 x 0.592 (diagonal h1 8.89,
// 45°): the side walls buckle at fb = χ·fy0 with λ = 3.46·(15.2/0.592 − 2)·√(1/sin 45°)/(π·√(2e6/3450))
// = 1.2879, χ = 0.658^λ² = 0.49945, fb = 1723.1; N = kn·fb·t0/sin θ·(2·h1/sin θ + 10·t0) = 44815 kgf
// (89727 with fy0). Rows:
//   β = 1, N1 = −60000: 60000/44815 = 1.339, refused (0.669 passed with fy0);
//   β = 1 with N0p = −60000: n = −0.51454, kn = 1 − 0.3·0.51454 − 0.3·0.51454² = 0.76622: N = 34338;
//   β = 9.4/10.2 = 0.92157, N1 = −50000: face at 0.85 = 3450·0.592²/(0.15·sin θ)·(2·0.87157/sin θ
//   + 4·√0.15) = 45762, N = 45762 + (44815 − 45762)/0.15·0.07157 = 45310 (below the brace's
//   53763): 1.1035, refused (the brace's 53763 gave 0.930 while the walls took fy0);
//   a pulled diagonal at β = 1 keeps fb = fy0: 89727.
TEST_F(Progresso, DiagonalBanzoCasoCParedeLateralFlambada) {
  struct Caso {
    float b1, N1, N0p;
    diagonal_banzo::RamoAxial ramo;
    double N1Rd, r;
  } casos[] = {
      {10.2f, -60000, 0, diagonal_banzo::RamoAxial::Lateral, 44815, 1.3388},
      {10.2f, -60000, -60000, diagonal_banzo::RamoAxial::Lateral, 34338, 1.7473},
      {9.4f, -50000, 0, diagonal_banzo::RamoAxial::Interpolado, 45310, 1.1035},
      {10.2f, 60000, 0, diagonal_banzo::RamoAxial::Lateral, 89727, 0.66870},
  };
  for (const Caso& k : casos) {
    diagonal_banzo::Entradas e = Caixas();
    e.h0 = 15.2f;
    e.b0 = 10.2f;
    e.h1 = 8.89f;
    e.b1 = k.b1;
    e.N1 = k.N1;
    e.N0p = k.N0p;
    const diagonal_banzo::CasoC c = diagonal_banzo::VerificarCasoC(e, p);
    const std::string rotulo = "b1 " + std::to_string(k.b1) + " N1 " + std::to_string(k.N1);
    EXPECT_EQ(c.ramo, k.ramo) << rotulo;
    ExpectQuatroDigitos(c.N1Rd, k.N1Rd, ("N1,Rd " + rotulo).c_str());
    ExpectQuatroDigitos(c.r, k.r, ("r " + rotulo).c_str());
  }
}

// The item of a limits section written under the given progress code.
const Item* ItemDoCodigo(const std::vector<Item>& itens, int codigo) {
  for (const Item& i : itens) {
    if (i.limite && i.codigo == codigo) return &i;
  }
  return nullptr;
}

// The wall of a compressed member, b/t = 35.6 with fy = 2500 kgf/cm², against 1.25·√(E/fy):
// 1.25·√(2 000 000/2500) = 35.36 in the program (fails), 1.25·√(2 050 000/2500) = 35.79 in the
// host library (passes). Case B of a box diagonal on a box chord (b1/t1), case C of a rectangular
// diagonal (b1/t1; h1/t1 = 8.89/0.2640 = 33.67 passes in both), the node of two diagonals (b/t of
// diagonal 2; h/t = 10.2/0.4270 = 23.89 passes in both). E enters these limits only: no resistance
// and no ratio of these nodes takes it.
TEST_F(Progresso, ParedeComprimidaPeloModuloDaConstrucao) {
  struct Caso {
    Construcao construcao;
    bool passa;
    const char* diagonal;  // the b1/t1 picture of cases B and C
    const char* duas;      // the b/t picture of the node of two diagonals
  };
  const Caso casos[] = {
      {Construcao::Programa, false, "tubNOVA_08.bmp", "tubNOVA_143.bmp"},
      {Construcao::BibliotecaHost, true, "tubNOVA_07.bmp", "tubNOVA_142.bmp"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const float E = checks::ModuloElasticidade(c.construcao);
    diagonal_banzo::Entradas b = Caixas();
    b.E = E;
    b.fy1 = 2500;
    b.N1 = -1000;
    b.t1 = 10.2f / 35.6f;
    const auto casoB = diagonal_banzo::VerificarCasoB(b, p);
    const Item* parede = ItemDoCodigo(casoB.espacamentos, 6002);
    ASSERT_NE(parede, nullptr);
    EXPECT_EQ(parede->figura, c.diagonal);
    EXPECT_EQ(parede->passou, c.passa);

    diagonal_banzo::Entradas r = b;
    r.h0 = 15.2f, r.b0 = 10.2f;
    r.h1 = 8.89f, r.b1 = 9.4f;
    r.t1 = 9.4f / 35.6f;
    const diagonal_banzo::CasoC caso = diagonal_banzo::VerificarCasoC(r, p);
    const Item* largura = ItemDoCodigo(caso.espacamentos, 7002);
    const Item* altura = ItemDoCodigo(caso.espacamentos, 7003);
    ASSERT_TRUE(largura && altura);
    EXPECT_EQ(largura->figura, c.diagonal);
    EXPECT_EQ(largura->passou, c.passa);
    EXPECT_EQ(altura->figura, "tubNOVA_27.bmp");

    duas_diagonais::Entradas d;
    d.E = E;
    d.fy1 = d.fy2 = 2500;
    d.fu1 = d.fu2 = 4000;
    d.h = 10.2f, d.b = 15.2f, d.t = 15.2f / 35.6f;
    d.theta = 45 * kGrau;
    d.fw = 4850;
    d.N1 = 12000, d.N2 = -6000;
    d.A1 = 27.7f;
    const duas_diagonais::Resultado no = duas_diagonais::VerificarDuasDiagonais(d, p);
    const Item* bt = ItemDoCodigo(no.espacamentos, 8003);
    const Item* ht = ItemDoCodigo(no.espacamentos, 8004);  // the first item of its code
    ASSERT_TRUE(bt && ht);
    EXPECT_EQ(bt->figura, c.duas);
    EXPECT_EQ(bt->passou, c.passa);
    EXPECT_EQ(ht->figura, "tubNOVA_144.bmp");
  }
}

// kn of the bending check: 1.0 with the chord in tension, else min(1, 1.3 + 0.4·n'/β); a factor
// of 0 or less fails.
TEST_F(Progresso, DiagonalBanzoKnDaFlexao) {
  diagonal_banzo::Entradas e = Caixas();
  e.h0 = 15.2f;
  e.b0 = 10.2f;
  e.h1 = 8.89f;
  e.b1 = 3.1f;  // β = 0.304
  e.N0p = 60000;
  EXPECT_FLOAT_EQ(diagonal_banzo::VerificarCasoC(e, p).knFlexao.kn, 1.0f);
  e.N0p = -1.05f * 3450 * 33.8f;  // n' ≈ −1.05
  const diagonal_banzo::CasoC c = diagonal_banzo::VerificarCasoC(e, p);
  EXPECT_LE(c.knFlexao.kn, 0.0f);
  EXPECT_FALSE(c.knFlexao.passou);
}

TEST(Eficiencia, SemLeituraNoAbacoFalha) {
  const diagonal_banzo::Eficiencia e = diagonal_banzo::VerificarEficiencia(Tubos(), 0.0, 1.0f);
  EXPECT_TRUE(e.foraDoAbaco);
  EXPECT_FALSE(e.passou);
}

// Round chord TUBO 168 x 6.6 (A = 33.5), diagonals TUBO 88.9 x 5.11 pulling 8000 and TUBO 102 x 5.33
// pushing 9000 at 45°, a gap of 3 cm, N0p = −30000.
tubos_circulares::Entradas TubosComAfastamento() {
  tubos_circulares::Entradas e;
  e.tipo = tubos_circulares::Tipo::Gap;
  e.d0 = 16.8f;
  e.t0 = 0.66f;
  e.fy0 = 3450;
  e.Ag0 = 33.5f;
  e.g1 = 3;
  e.fw = 4850;
  e.N0p = -30000;
  e.bracos[1] = {true, 8.89f, 0.511f, 45 * kGrau, 3450, 4500, 8000, 0};
  e.bracos[2] = {true, 10.2f, 0.533f, 45 * kGrau, 3450, 4500, -9000, 0};
  return e;
}

// Round tubes with a gap of 3 cm: e = (6.2862 + 7.2125 + 3)·0.5 − 8.4 = −0.1507 cm;
// g' = 4.545, kg = 1.663·(1 + 0.024·21.14/(1 + e^0.9427)) = 1.900;
// N1 = (1.8 + 10.2·0.5292)·3450·0.4356·1.900·0.9019/0.7071 = 2.621e4 kgf.
TEST_F(Progresso, TubosCirculares) {
  const tubos_circulares::Entradas e = TubosComAfastamento();
  const tubos_circulares::Resultado r = tubos_circulares::VerificarTubosCirculares(e, p);
  ASSERT_TRUE(r.excentricidade.has_value());
  ExpectQuatroDigitos(r.excentricidade->e, -0.1507, "e");
  ExpectQuatroDigitos(r.kg, 1.900, "kg");
  ExpectQuatroDigitos(r.NRd[1], 2.621e4, "N1");
  // Each brace's bending takes its own diameter ratio: Mip,2/Mip,1 = (d2/d0·d2)/(d1/d0·d1).
  EXPECT_NEAR(r.Mip[2] / r.Mip[1], (10.2 * 10.2) / (8.89 * 8.89), 1e-4);
  // The compressed diagonal 2 adds its magnitude to the interaction.
  EXPECT_GT(r.r[2], 0.0f);
}

// A gap at least the two walls it parts (EN 1993-1-8:2005, Table 7.1): g1 = 0.8 cm passed g1 ≥ t1 = 0.511
// and fails g1 ≥ t1 + t2 = 1.044; with a montante of t3 = 0.4, g1 ≥ t1 + t3 = 0.911 and g2 ≥ t2 + t3 = 0.933.
TEST_F(Progresso, TubosCircularesAfastamentoPelasDuasParedes) {
  struct Caso {
    tubos_circulares::Tipo tipo;
    float g1, g2;
    bool passa1, passa2;
    std::string_view figura1;
  };
  const Caso casos[] = {{tubos_circulares::Tipo::Gap, 0.8f, 0, false, false, "tubos_26.bmp"},
                        {tubos_circulares::Tipo::Gap, 1.05f, 0, true, false, "tubos_25.bmp"},
                        {tubos_circulares::Tipo::DiagonalMontanteDiagonal, 0.92f, 0.93f, true, false, "tubos_25m.bmp"},
                        {tubos_circulares::Tipo::DiagonalMontanteDiagonal, 0.9f, 0.94f, false, true, "tubos_26m.bmp"}};
  for (const Caso& c : casos) {
    tubos_circulares::Entradas e = TubosComAfastamento();
    e.tipo = c.tipo;
    e.g1 = c.g1;
    e.g2 = c.g2;
    if (c.tipo == tubos_circulares::Tipo::DiagonalMontanteDiagonal)
      e.bracos[3] = {true, 6.0f, 0.4f, 90 * kGrau, 3450, 4500, -2000, 0};
    const tubos_circulares::Resultado r = tubos_circulares::VerificarTubosCirculares(e, p);
    EXPECT_EQ(r.afastamento1.passou, c.passa1) << c.g1;
    EXPECT_EQ(r.afastamento1.figura, c.figura1) << c.g1;
    if (c.tipo == tubos_circulares::Tipo::DiagonalMontanteDiagonal) EXPECT_EQ(r.afastamento2.passou, c.passa2) << c.g2;
  }
}

// The K node's chord face is written with the compressed diagonal's diameter (EN 1993-1-8:2005,
// Table 7.2: N2 = N1·sin θ1/sin θ2). The same node with diagonal 1 (8.89) pushing and diagonal 2 (10.2)
// pulling: N2 = (1.8 + 10.2·8.89/16.8)·3450·0.4356·1.900·0.9019/0.7071 = 2.621e4 kgf, as N1 (equal
// angles), where its own diameter gave (1.8 + 10.2·0.6071)/(1.8 + 10.2·0.5292) = 1.1105 times it,
// 2.911e4. With the larger diagonal compressed (the node above) each keeps its own diameter.
TEST_F(Progresso, TubosCircularesFaceDoBanzoPelaDiagonalComprimida) {
  tubos_circulares::Entradas e = TubosComAfastamento();
  e.bracos[1].N = -8000;
  e.bracos[2].N = 9000;
  const tubos_circulares::Resultado r = tubos_circulares::VerificarTubosCirculares(e, p);
  ExpectQuatroDigitos(r.NRd[1], 2.621e4, "N1");
  ExpectQuatroDigitos(r.NRd[2], 2.621e4, "N2 pela diagonal comprimida");
  const tubos_circulares::Resultado antes = tubos_circulares::VerificarTubosCirculares(TubosComAfastamento(), p);
  ExpectQuatroDigitos(antes.NRd[2], 2.911e4, "N2, diagonal 2 comprimida");
}

// The round node with a montante is checked as the K nodes of each diagonal with the montante
// (EN 1993-1-8:2005, Table 7.2, KT joints). The gap node above with a montante 60 x 4 at 90°, g1 = g2 = 3,
// diagonal 2 pushing with 20000 kgf: a diagonal's face is written with βm = (8.89 + 10.2 + 6)/(3·16.8)
// = 0.4978 where below its own, N1 = N2 = (1.8 + 10.2·0.4978)·3450·0.4356·1.900·0.9019/0.7071 = 2.505e4
// (its own diameter gave N2 = 2.911e4); the montante keeps its own, N3 = (1.8 + 10.2·0.3571)·… = 1.402e4.
// Pushed as diagonal 2, the montante's 6000 kgf joins it on the face: (20000·0.7071 + 6000)/0.7071
// = 28485 kgf, r2 = 28485/25048 = 1.137, refused, where its own force against its own diameter gave
// 20000/29110 = 0.687; the pulled diagonal 1 keeps its own, 8000/25048 = 0.3194. A montante pulling
// joins diagonal 1 instead, (8000 + 6000·√2)/25048 = 0.6581, and leaves diagonal 2 its own force,
// 20000/25048 = 0.7984. The montante keeps its own force on its own face, 6000/14017 = 0.4280.
TEST_F(Progresso, TubosCircularesComMontantePelosParesDeBracos) {
  struct Caso {
    float N3;
    double r1, r2;
  };
  const Caso casos[] = {{-6000, 0.3194, 1.137}, {6000, 0.6581, 0.7984}};
  for (const Caso& c : casos) {
    tubos_circulares::Entradas e = TubosComAfastamento();
    e.tipo = tubos_circulares::Tipo::DiagonalMontanteDiagonal;
    e.g2 = 3;
    e.bracos[2].N = -20000;
    e.bracos[3] = {true, 6.0f, 0.4f, 90 * kGrau, 3450, 4500, c.N3, 0};
    const tubos_circulares::Resultado r = tubos_circulares::VerificarTubosCirculares(e, p);
    ExpectQuatroDigitos(r.NRd[1], 2.505e4, "N1");
    ExpectQuatroDigitos(r.NRd[2], 2.505e4, "N2");
    ExpectQuatroDigitos(r.NRd[3], 1.402e4, "N3");
    ExpectQuatroDigitos(r.r[2], c.r2, "r2");
    ExpectQuatroDigitos(r.r[1], c.r1, "r1");
    ExpectQuatroDigitos(r.r[3], 0.4280, "r3");
  }
}

// Each diagonal's K pair with the montante has its own gap: with g2 = 6 cm beside g1 = 3 cm,
// g'2 = 6/0.66 = 9.091, kg2 = 1.663·(1 + 0.024·21.14/(1 + e^3.2155)) = 1.696 against kg = 1.900
// (γ = 12.73), so diagonal 2 keeps 2.505e4·1.696/1.900 = 2.236e4 kgf, the montante (in both pairs)
// 1.402e4·0.8925 = 1.251e4, diagonal 1 its 2.505e4; the pushed pair's r2 = 1.137·2.505/2.236 = 1.274.
// Before, every brace took g1's kg.
TEST_F(Progresso, TubosCircularesComMontanteCadaParPeloSeuAfastamento) {
  tubos_circulares::Entradas e = TubosComAfastamento();
  e.tipo = tubos_circulares::Tipo::DiagonalMontanteDiagonal;
  e.g2 = 6;
  e.bracos[2].N = -20000;
  e.bracos[3] = {true, 6.0f, 0.4f, 90 * kGrau, 3450, 4500, -6000, 0};
  const tubos_circulares::Resultado r = tubos_circulares::VerificarTubosCirculares(e, p);
  ExpectQuatroDigitos(r.kg, 1.900, "kg");
  ExpectQuatroDigitos(r.kg2, 1.696, "kg2");
  ExpectQuatroDigitos(r.NRd[1], 2.505e4, "N1");
  ExpectQuatroDigitos(r.NRd[2], 2.236e4, "N2");
  ExpectQuatroDigitos(r.NRd[3], 1.251e4, "N3");
  ExpectQuatroDigitos(r.r[2], 1.274, "r2");
}

// A chord steel of fy 0 (a project file can hold one; the form refuses it before the check runs):
// the chord stress ratio n = σ0p/fy0 divides by zero, and the verification ends with the code of
// that step, 2-9021, as the last words of its message. The check returns nothing, so none of its
// report sections is written after the fault.
TEST_F(Progresso, TubosCircularesBanzoComFy0TerminaNoCodigo9021) {
  tubos_circulares::Entradas e = TubosComAfastamento();
  e.fy0 = 0;
  bool terminou = false;
  try {
    sys::calc::Scope escopo;
    if (!escopo.TrapsEnabled()) GTEST_SKIP() << "no floating-point traps in this run";
    tubos_circulares::VerificarTubosCirculares(e, p);
  } catch (const sys::calc::Fault& falha) {
    terminou = true;
    EXPECT_EQ(falha.kind(), sys::calc::FaultKind::DivisionByZero);
    const std::string mensagem = sys::calc::FaultMessage(falha.kind(), 2, valores.Inteiro(ValoresEntrada::kCodigoProgresso));
    const std::string fim = "Código do erro 2-9021";
    ASSERT_GE(mensagem.size(), fim.size());
    EXPECT_EQ(mensagem.substr(mensagem.size() - fim.size()), fim) << mensagem;
  }
  EXPECT_TRUE(terminou) << "the check ended without a fault";
}

// Two diagonals of BOX 10.2 x 15.2 x 0.592 (h < b): the weld of diagonal 2 takes fu of diagonal 2
// in every base-metal resistance: Ls = 2·10.2/cos 22.5° + 2·15.2 = 52.48 cm, Ls/t = 88.6 ≥ 25,
// FRdp = 0.75·0.592·52.48·4000/1.8 = 5.178e4 kgf with fu2 = 4000.
TEST_F(Progresso, DuasDiagonaisSoldaComFuDaDiagonal2) {
  duas_diagonais::Entradas e;
  e.fy1 = e.fy2 = 3450;
  e.fu1 = 4500;
  e.fu2 = 4000;
  e.h = 10.2f;
  e.b = 15.2f;
  e.t = 0.592f;
  e.theta = 45 * kGrau;
  e.fw = 4850;
  e.N1 = 12000;
  e.N2 = -6000;
  e.M2 = 15000;
  e.A1 = 27.7f;
  const duas_diagonais::Resultado r = duas_diagonais::VerificarDuasDiagonais(e, p);
  ExpectQuatroDigitos(r.solda.Ls, 52.48, "Ls");
  ExpectQuatroDigitos(r.solda.FRdp, 5.178e4, "FRdp");
  EXPECT_GT(r.solda.T, 0.0f);
  EXPECT_GT(r.u, 0.0f);
  // h < b reads the chart of wider sections at b/h, inside the span of its curves.
  EXPECT_GT(r.k, 0.0f);
  EXPECT_LE(r.k, 1.0f);
}

}  // namespace
}  // namespace pelvarn::tubular
