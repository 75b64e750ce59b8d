// The double cleats' outstanding legs under the beam's tension, and the coped beam web in shear at
// the bolt line, by hand. kgf, cm, kgf/cm².

#include <gtest/gtest.h>

#include "connections/web_cleat/Alavanca.h"
#include "connections/web_cleat/Calculo.h"
#include "connections/web_cleat/Parafusos.h"
#include "connections/web_cleat/Rasgamento.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::web_cleat {
namespace {

using teste::ExpectQuatroDigitos;

// The legs bend between the heel and the bolt line as a T-stub's flange, under each bolt's share of
// the tension, Nb = Nsd/(2·n) (NBR 8800:2008, 6.3.5; the model of the T-stub connection):
//   b = m − e1 − t, b' = b − db/2, a' = e1 + db/2, p = min(2b + db, b + e2 + db/2, e2 + s/2,
//   b + db/2 + s/2, s), δ = 1 − (db + 0.15)/p, M' = 0.1875·p·t²·fy, Rf = M'·(1 + δ)/b'.
// The project tflig5vv_recorte_inferior (two LLM 89 × 6.4 of ASTM A36, three 3/4" bolts, e1 = 39.45,
// e2 = 30, s = 60 mm, Nsd = 50 kN, no eccentricity): Nb = 5000/6 = 833.33;  b = 8.89 − 3.945 − 0.635
//   = 4.31;  b' = 3.3575;  a' = 4.8975;  p = min(10.525, 8.2625, 6, 8.2625, 6) = 6;  δ = 0.6575;
//   M' = 0.1875·6·0.635²·2500 = 1134.07;  Rf = 1134.07·1.6575/3.3575 = 559.85;  ratio 1.488, fails
//   (the program checked no leg: it passed). The prying at α = 1: Q = 0.6575·1134.07/4.8975 = 152.25.
// The same with 12.7 mm legs (control): b = 3.675;  b' = 2.7225;  p = 6;  M' = 4536.28;
//   Rf = 4536.28·1.6575/2.7225 = 2761.76;  ratio 0.3017;  833.33·2.7225 = 2268.8 < M': no prying.
struct CasoAba {
  const char* caso;
  float t;
  float bLinha, p, delta, Mlinha, Rf, razao, Q;
  bool passa;
};

TEST(WebCleatAlavanca, OutstandingLegsUnderTensionByHand) {
  const CasoAba casos[] = {
      {"6.35 mm legs", 0.635f, 3.3575f, 6.0f, 0.6575f, 1134.07f, 559.85f, 1.488f, 152.25f, false},
      {"12.7 mm legs", 1.27f, 2.7225f, 6.0f, 0.6575f, 4536.28f, 2761.76f, 0.3017f, 0.0f, true},
  };
  for (const CasoAba& c : casos) {
    SCOPED_TRACE(c.caso);
    alavanca::EntradaAba e;
    e.T = 5000.0f / 6.0f;
    e.m = 8.89f;
    e.t = c.t;
    e.e1 = 3.945f;
    e.e2 = 3.0f;
    e.s = 6.0f;
    e.db = 1.905f;
    e.fy = 2500.0f;
    const alavanca::Aba a = alavanca::VerificarAba(e);
    ExpectQuatroDigitos(a.bLinha, c.bLinha, "b'");
    ExpectQuatroDigitos(a.aLinha, 4.8975, "a'");
    ExpectQuatroDigitos(a.p, c.p, "p");
    ExpectQuatroDigitos(a.delta, c.delta, "delta");
    ExpectQuatroDigitos(a.Mlinha, c.Mlinha, "M'");
    ExpectQuatroDigitos(a.Rf, c.Rf, "Rf");
    EXPECT_EQ(a.veredito.passa, c.passa);
    ExpectQuatroDigitos(*a.veredito.razao, c.razao, "ratio");
    if (c.Q == 0.0f) {
      EXPECT_EQ(a.Q, 0.0f);
    } else {
      ExpectQuatroDigitos(a.Q, c.Q, "Q");
    }
    // The prying adds to the most stressed bolt's whole tension: 833.33 + 152.25 = 985.58 against
    // FtRd = 2.13659·8250/1.35 = 13056.9.
    const alavanca::TracaoAlavanca t = alavanca::VerificarTracao(a, 833.33f, 13056.9f);
    EXPECT_FLOAT_EQ(t.F, 833.33f + a.Q);
    EXPECT_TRUE(t.veredito.passa);
  }
}

// NBR 8800:2008, 6.5.5 b) on the coped depth h0 at the bolt line: 0.60·fy·Agv/1.10 and
// 0.60·fu·Anv/1.35. W 310 × 28.3 (tw 0.597, A572 GR 50) on a W 310 × 38.7 (d 31.0, tf 0.965), three
// 3/4" bolts, holes of 2.255 in the net area, coped 2 cm at the top:
//   no bottom cope: h0 = 31.0 − 2 = 29.0;  Agv = 17.313;  Anv = (29 − 6.765)·0.597 = 13.2743;
//     0.6·3450·17.313/1.1 = 32580.1;  0.6·4500·13.2743/1.35 = 26548.6;  Vsd = 80 kN: ratio 0.3013
//   with the bottom cope, 2 cm above the support's flange: min(31, 31 − 0.965 − 2) = 28.035,
//     h0 = 26.035;  Agv = 15.5429;  Anv = (26.035 − 6.765)·0.597 = 11.5042;  26548.6 → 23008.4
//   a cope that leaves the holes the whole depth (h0 = 3·2.255) fails and asks to review the holes.
struct CasoAlma {
  const char* caso;
  float h0, Agv, Anv, VRd, razao;
};

TEST(WebCleatCisalhamentoAlma, CopedWebInShearAtTheBoltLineByHand) {
  const CasoAlma casos[] = {
      {"top cope", 29.0f, 17.313f, 13.2743f, 26548.6f, 0.3013f},
      {"both copes", 26.035f, 15.5429f, 11.5042f, 23008.4f, 0.3477f},
  };
  for (const CasoAlma& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto r = rasgamento::VerificarCisalhamentoAlma(8000.0f, c.h0, 3.0f, 2.255f, 0.597f, 3450.0f, 4500.0f);
    ExpectQuatroDigitos(r.Agv, c.Agv, "Agv");
    ExpectQuatroDigitos(r.Anv, c.Anv, "Anv");
    ExpectQuatroDigitos(r.VRd, c.VRd, "VRd");
    ExpectQuatroDigitos(*r.veredito.razao, c.razao, "ratio");
    EXPECT_TRUE(r.veredito.passa);
  }
  const auto semAlma = rasgamento::VerificarCisalhamentoAlma(8000.0f, 3.0f * 2.255f, 3.0f, 2.255f, 0.597f, 3450.0f,
                                                             4500.0f);
  EXPECT_FALSE(semAlma.veredito.passa);
  EXPECT_TRUE(semAlma.veredito.reverFuracao);
}

// The double cleats on a beam take the coped depth from the web block's clearance down to the cope
// below (or the beam's bottom): the same project on its form's calculation.
TEST(WebCleatCisalhamentoAlma, DoubleCleatsOnABeamTakeTheCopedDepth) {
  DadosCantoneiras d;
  d.Vsd = 8000.0f;
  d.Nsd = 5000.0f;
  d.viga = Perfil{31.0f, 10.2f, 0.889f, 0.597f};
  d.apoio = Perfil{31.0f, 16.5f, 0.965f, 0.584f};
  d.m = 8.89f;
  d.t = 0.635f;
  d.n = 3.0f;
  d.db = 1.905f;
  d.e1 = 3.945f;
  d.e2 = 3.0f;
  d.s = 6.0f;
  d.e = 1.5f;
  d.L1 = 5.0f;
  d.rv = 2.0f;
  d.rh = 2.0f;
  d.fub = 8250.0f;
  d.acoViga = Aco{3450.0f, 4500.0f};
  d.acoApoio = Aco{3450.0f, 4500.0f};
  d.acoCantoneiras = Aco{2500.0f, 4000.0f};
  OpcoesCantoneiras o;
  o.forma = FormaCantoneiras::VigaViga;
  for (const bool recorte : {false, true}) {
    o.recorte = recorte;
    CalculoCantoneiras c(d, o);
    const auto& r = c.Obter<rasgamento::CisalhamentoAlma>(Etapa::CisalhamentoAlmaViga);
    ExpectQuatroDigitos(r.h0, recorte ? 26.035 : 29.0, "h0");
    const auto& aba = c.Obter<alavanca::Aba>(Etapa::FlexaoAbasApoio);
    ExpectQuatroDigitos(*aba.veredito.razao, 1.488, "legs");
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
