// The tube-to-plate splice's calculation: derived quantities, reduction coefficients, the
// checks against the member force and against one bolt's share, and the refused line counts.

#include <gtest/gtest.h>

#include "connections/splice_tube_endplate/Emtc.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_tube_endplate::emtc {
namespace {

using teste::ExpectQuatroDigitos;

// Tube 168.3 x 7.9 (A = 37.4 cm², ASTM A572 Gr. 50: fy 3450, fu 4500 kgf/cm²), plate 12.5 mm
// ASTM A36 (2500, 4000), bolts of 16 mm A325 (fub 8250), edge distances 24 mm, spacings 48 mm.
Entradas Base(float nLn, float nLp, float Nsd) {
  Entradas e;
  e.fyT = 3450, e.fuT = 4500, e.fyC = 2500, e.fuC = 4000, e.fub = 8250;
  e.Nsd = Nsd;
  e.d = 1.6f;
  e.nLn = nLn, e.nLp = nLp;
  e.eh = e.e1 = e.e2 = 2.4f;
  e.g = nLn == 1.0f ? 0.0f : 4.8f;
  e.s = nLp == 1.0f ? 0.0f : 4.8f;
  e.tc = 1.25f, e.t = 0.79f, e.At = 37.4f;
  e.rosca = true;
  return e;
}

// One bolt, 6000 kgf, by hand:
//   B = e1 + e2 = 4.8 cm, g becomes 4.8; A = 1.25·4.8 = 6.000 cm²; df = 1.6 + 0.15 = 1.750 cm;
//   plate: Ct = 2.5·1.6/4.8 = 0.8333; An = 0.9·(6 − 1.75·1.25) = 3.431 cm²;
//     Ry = 6·2500/1.10 = 13640 kgf; Rr = 0.8333·3.431·4000/1.35 = 8472 kgf (governs);
//   tube: 2.5·d/g = 0.8333 ≤ 1, Ct = 0.8333; An = 0.9·(37.4 − 2·1.75·0.79) = 31.17 cm²;
//     Ry = 37.4·3450/1.10 = 117300 kgf; Rr = 0.8333·31.17·4500/1.35 = 86590 kgf (governs);
//   tear-out at the edge: the 12.5 mm plate, past the cold-formed range (8 mm), by NBR 8800:2008,
//     6.3.3.3: lf = 2.4 − 1.75/2 = 1.525, 1.5·1.525·1.25·4000/1.35 = 8472 (the cold-formed
//     2.4·1.25·4000/1.35 = 8889 before, +4.9 %); the 7.9 mm walls 2.4·1.58·4500/1.35 = 12640 → 8472;
//   bearing: plate 2.4·1.6·1.25·4000/1.35 = 14220, walls 2.4·1.6·1.58·4500/1.35 = 20220 → 14220;
//   bolt shear: Ap = π·1.6²/4 = 2.011 cm², γ = 1.55, 2·0.45·2.011·8250/1.55 = 9632 kgf, below
//     6.3.3.2's 2·0.4·2.011·8250/1.35 = 9831; without the thread in the planes 6.3.3.2 governs,
//     2·0.5·2.011·8250/1.35 = 12290 against 2·0.6·2.011·8250/1.55 = 12840 (+4.5 %).
TEST(Emtc, UmParafusoPelaMao) {
  const Resultado r = Calcular(Base(1, 1, 6000));
  ExpectQuatroDigitos(r.geo.B, 4.800, "B");
  ExpectQuatroDigitos(r.geo.g, 4.800, "g");
  ExpectQuatroDigitos(r.geo.N, 6000, "N");
  ExpectQuatroDigitos(r.chapa.ct.Ct, 0.8333, "Ct chapa");
  EXPECT_EQ(r.chapa.ct.figura, "fig2_tubo.bmp");
  ExpectQuatroDigitos(r.chapa.An, 3.431, "An chapa");
  ExpectQuatroDigitos(r.chapa.r.Ry, 13640, "Ry chapa");
  ExpectQuatroDigitos(r.chapa.r.Rr, 8472, "Rr chapa");
  EXPECT_FALSE(r.chapa.r.escoamento);
  ExpectQuatroDigitos(r.tubo.An, 31.17, "An tubo");
  ExpectQuatroDigitos(r.tubo.r.Ry, 117300, "Ry tubo");
  ExpectQuatroDigitos(r.tubo.r.R, 86590, "Rr tubo");
  EXPECT_EQ(r.tubo.ct.figura, "fig1_tubo.bmp");
  ExpectQuatroDigitos(r.borda.R, 8472, "rasgamento");
  ASSERT_TRUE(r.borda.lfChapa.has_value());
  ExpectQuatroDigitos(*r.borda.lfChapa, 1.525, "lf");
  ExpectQuatroDigitos(r.borda.Rparedes, 12640, "rasgamento paredes");
  EXPECT_FALSE(r.entreFuros.has_value());
  ExpectQuatroDigitos(r.pressao.R, 14220, "pressão");
  ExpectQuatroDigitos(r.corte.Ap, 2.011, "Ap");
  ExpectQuatroDigitos(r.corte.R, 9632, "corte");
  EXPECT_TRUE(r.chapa.v.passa && r.tubo.v.passa && r.borda.v.passa && r.pressao.v.passa && r.corte.v.passa);
  Entradas semRosca = Base(1, 1, 6000);
  semRosca.rosca = false;
  ExpectQuatroDigitos(Calcular(semRosca).corte.R, 12290, "corte sem rosca");
}

// Both tension checks compare the whole member force; the bolt checks one bolt's share.
TEST(Emtc, TracaoComparaNsdEParafusosUmaParte) {
  const Resultado r = Calcular(Base(3, 2, 6000));
  EXPECT_EQ(r.geo.N, 1000.0f);
  EXPECT_EQ(r.chapa.S, 6000.0f);
  EXPECT_EQ(r.tubo.S, 6000.0f);
  EXPECT_EQ(r.borda.S, 1000.0f);
  EXPECT_EQ(r.corte.S, 1000.0f);
  ASSERT_TRUE(r.entreFuros.has_value());
  ExpectQuatroDigitos(r.entreFuros->e, 4.8f - 1.75f / 2.0f, "e entre furos");
  // The tube is one tube: its resistances are not doubled.
  ExpectQuatroDigitos(r.tubo.r.Ry, 37.4 * 3450 / 1.10, "Ry tubo");
}

// The plate's Ct by the lines across the force (capped at 1.0), the tube's by one line or more.
TEST(Emtc, CoeficienteCt) {
  struct Caso {
    float d, g;
    int nLp;
    float Ct;
    std::string_view figura;
  };
  const Caso chapa[] = {
      {1.6f, 4.8f, 1, 0.8333f, "fig2_tubo.bmp"}, {1.6f, 4.8f, 2, 0.9167f, "fig3_tubo.bmp"},
      {1.6f, 4.8f, 3, 0.9467f, "fig3_tubo.bmp"}, {1.6f, 4.8f, 4, 0.9583f, "fig4_tubo.bmp"},
      {1.6f, 4.8f, 5, 0.9583f, "fig4_tubo.bmp"}, {1.6f, 3.0f, 1, 1.0f, "fig2_tubo.bmp"},
  };
  for (const Caso& c : chapa) {
    const CoeficienteCt ct = CtChapa(c.d, c.g, c.nLp);
    ExpectQuatroDigitos(ct.Ct, c.Ct, "Ct chapa");
    EXPECT_EQ(ct.figura, c.figura) << c.nLp;
  }
  EXPECT_EQ(CtTubo(1.6f, 4.8f, 2).figura, "fig12_tubo.bmp");
  EXPECT_EQ(CtTubo(1.6f, 4.8f, 2).Ct, 1.0f);
  // 2.5·d/g above 1: Ct = 1 and nothing is written.
  EXPECT_EQ(CtTubo(1.6f, 3.0f, 1).Ct, 1.0f);
  EXPECT_TRUE(CtTubo(1.6f, 3.0f, 1).figura.empty());
}

// Hole diameters, the bolt factor at its limit, and the plate that bears as one part.
TEST(Emtc, FuroGamaEApoio) {
  EXPECT_FLOAT_EQ(FormarGeometria(Base(1, 1, 6000)).df, 1.75f);
  Entradas pequeno = Base(1, 1, 6000);
  pequeno.d = 1.0f;
  EXPECT_FLOAT_EQ(FormarGeometria(pequeno).df, 1.08f);

  Entradas limite = Base(1, 1, 6000);
  limite.fub = 4115.0f;
  EXPECT_EQ(VerificarCorteParafuso(limite, FormarGeometria(limite)).gama, 1.65f);
  limite.fub = 4116.0f;
  EXPECT_EQ(VerificarCorteParafuso(limite, FormarGeometria(limite)).gama, 1.55f);

  // Thin walls govern the bearing: 2·t·fu,t < tc·fu,ch.
  Entradas fino = Base(1, 1, 6000);
  fino.t = 0.3f;
  const Apoio a = VerificarPressaoContato(fino, FormarGeometria(fino));
  EXPECT_EQ(a.R, a.Rparedes);
  EXPECT_LT(a.Rparedes, a.Rchapa);
}

// Holes that leave no net section fail the check, with no ratio.
TEST(Emtc, SemSecaoLiquidaFalha) {
  Entradas e = Base(3, 1, 6000);
  e.e1 = e.e2 = 0.3f;
  e.g = 0.3f;
  const Tracao t = VerificarTracaoChapa(e, FormarGeometria(e));
  EXPECT_LT(t.An, 0.0f);
  EXPECT_FALSE(t.v.passa);
  EXPECT_FALSE(t.v.razao.has_value());
  EXPECT_TRUE(t.v.reverFuracao);
}

// A plate past the cold-formed range holds the bolts to NBR 8800:2008, 6.3.3.2 as well, the smaller
// holding. ASTM A307 of 16 mm, Ap = 2.0106 cm², fub = 4232 kgf/cm² (415 MPa, γ = 1.55), thread out of
// the plane, two planes: cold-formed 2·0.6·2.0106·4232/1.55 = 6588 kgf; the clause for a common bolt
// 2·0.4·2.0106·4232/1.35 = 5042 kgf, which holds. The factor 0.5 gave 6303 kgf, still held by a
// high-strength bolt of the same fub.
TEST(Emtc, ParafusoComumNaChapaLaminada) {
  struct Caso {
    bool comum;
    double R;  // kgf
  };
  for (const Caso& c : {Caso{true, 5042.0}, Caso{false, 6303.0}}) {
    Entradas e = Base(1, 1, 6000);
    e.fub = 4232.0f;
    e.rosca = false;
    e.comum = c.comum;
    const Corte corte = VerificarCorteParafuso(e, FormarGeometria(e));
    ASSERT_TRUE(corte.laminado);
    ExpectQuatroDigitos(corte.R, c.R, c.comum ? "comum" : "alta resistência");
  }
}

}  // namespace
}  // namespace pelvarn::splice_tube_endplate::emtc
