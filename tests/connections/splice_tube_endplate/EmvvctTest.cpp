// The end-plate beam splice's calculation: the flange force and the checks by hand, the prying
// evaluation, the bearing length, the interaction, the rib weld factors and the refused web.

#include <gtest/gtest.h>

#include <cmath>

#include "connections/splice_tube_endplate/Emvvct.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_tube_endplate::emvvct {
namespace {

using teste::ExpectQuatroDigitos;

// W 310 x 38.7 (d 31.0, bf 16.5, tf 0.965, tw 0.584 cm; fy 3450, fu 4500 kgf/cm²), end plates
// 1.9 x 16.5 cm and ribs of ASTM A36 (2500, 4000), bolts of 2.0 cm (fub 8250), fw 4850;
// Nsd 5000 kgf, Vsd 8000 kgf, Msd 600000 kgf·cm; g 4.0, s 8.584, e1 = e2 = 3.0, R 1.5 cm.
Entradas Base(int item = 0, bool nervuras = true, bool rosca = true) {
  Entradas e;
  e.fy = 3450, e.fu = 4500, e.fyn = 2500, e.fun = 4000, e.fych = 2500, e.fuch = 4000;
  e.Nsd = 5000, e.Vsd = 8000, e.Msd = 600000;
  e.d = 31.0f, e.bf = 16.5f, e.tf = 0.965f, e.tw = 0.584f;
  e.bn = 4.125f, e.tn = 0.584f;
  e.fub = 8250, e.fw = 4850;
  e.bwm = 0.8f, e.R = 1.5f, e.bwa = 0.6f, e.bwc = 0.6f, e.bwf = 0.6f;
  e.db = 2.0f, e.g = 4.0f, e.s = 8.584f, e.e1 = 3.0f, e.e2 = 3.0f;
  e.tch = 1.9f, e.bch = 16.5f;
  e.item = item, e.nervuras = nervuras, e.rosca = rosca;
  return e;
}

// By hand (8 bolts, thread in the shear plane):
//   Fmax = 600000/(31.0 − 0.965) + 0.5·5000 = 19977 + 2500 = 22480 kgf; Af = 15.92 cm²;
//   fndt = 22480/15.92 = 1412 kgf/cm² against 3450/1.10 = 3136;
//   flange welds: a = 0.8/√2 = 0.5657, the inner fillets stopping at the web: Lw = 2·16.5 − 0.584
//     = 32.416 cm, A = 32.416·0.5657 = 18.34 cm²;
//     the base metal of the weaker part the fillets join, the A36 end plate (NBR 8800:2008, 6.2.5):
//     Rmb = √2·0.6·2500·18.34/1.10 = 35363 kgf < Rmw = 0.6·4850·18.34/1.35 = 39527 kgf (the beam's
//     fy alone gave 48801, and the weld metal governed);
//   web: h = 31.0 − 1.93 − 3.0 = 26.07 cm; fndalma = 1412·26.07/30.035 = 1225 kgf/cm² against
//     min(3450/1.10, 4500/1.35) = 3136 (fu/1.35 = 3333 alone before);
//     Aw = 26.07·0.584 = 15.22 cm², fvdalma = 8000/15.22 = 525.5 kgf/cm² against 0.6·3136 = 1882;
//   bolts: Ftp = 22480/4 = 5619 kgf; Abe = 0.75·π·4/4 = 2.356 cm², Ftrd = 2.356·8250/1.35 = 14400;
//     Fvp = 8000/8 = 1000 kgf; Fvrd = 0.4·3.1416·8250/1.35 = 7679 kgf;
//     Ftint = 8250·3.1416/1.35 − 1.9·1000 = 19200 − 1900 = 17300 kgf;
//     6.3.3.4: (5619/14400)² + (1000/7679)² = 0.1523 + 0.0170 = 0.1693;
//   bearing: lc = min(3.0 − 2.15/2, 2·4.0 + 0.965 − 2.15) = 1.925 cm,
//     Rdc = min(1.5·1.925·1.9·4000/1.35, 3·2·1.9·4000/1.35) = 16260 kgf;
//   plate shear: 0.6·2500·16.5·1.9/1.10 = 42750 kgf.
TEST(Emvvct, PelaMao) {
  ValoresEntrada valores;
  const Resultado r = Calcular(Base(), valores);
  ExpectQuatroDigitos(r.mesas.Fmax, 22480, "Fmax");
  ExpectQuatroDigitos(r.mesas.Af, 15.92, "Af");
  ExpectQuatroDigitos(r.mesas.tracionada.S, 1412, "fndt");
  ExpectQuatroDigitos(r.mesas.tracionada.R, 3136, "fyd");
  ExpectQuatroDigitos(r.soldaMesas.Lw, 32.42, "Lw");
  ExpectQuatroDigitos(r.soldaMesas.A, 18.34, "A");
  ExpectQuatroDigitos(r.soldaMesas.Rmw, 39527, "Rmw");
  ExpectQuatroDigitos(r.soldaMesas.Rmb, 35363, "Rmb");
  EXPECT_EQ(r.soldaMesas.v.R, r.soldaMesas.Rmb);
  ExpectQuatroDigitos(r.alma.normal.S, 1225, "fndalma");
  ExpectQuatroDigitos(r.alma.Aw, 15.22, "Aw");
  ExpectQuatroDigitos(r.alma.normal.R, 3136, "fRd alma");
  ExpectQuatroDigitos(r.alma.cortante.S, 525.5, "fvdalma");
  ExpectQuatroDigitos(r.alma.cortante.R, 1882, "fvRd alma");
  ExpectQuatroDigitos(r.parafusos.Ftp, 5619, "Ftp");
  ExpectQuatroDigitos(r.parafusos.Abe, 2.356, "Abe");
  ExpectQuatroDigitos(r.parafusos.tracao.R, 14400, "Ftrd");
  ExpectQuatroDigitos(r.parafusos.corte.S, 1000, "Fvp");
  ExpectQuatroDigitos(r.parafusos.corte.R, 7679, "Fvrd");
  ExpectQuatroDigitos(r.parafusos.interacao.R, 17300, "Ftint");
  ExpectQuatroDigitos(r.parafusos.elipse.S, 0.1693, "interação");
  ExpectQuatroDigitos(r.pressao.lc, 1.925, "lc");
  ExpectQuatroDigitos(r.pressao.v.R, 16260, "Rdc");
  ExpectQuatroDigitos(r.cisalhamentoChapa.R, 42750, "Rdv");
  // With ribs: no prying, and the rib checks run under their progress code.
  EXPECT_FALSE(r.alavanca.has_value());
  ASSERT_TRUE(r.nervuras.has_value());
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), kProgressoNervuras);
}

// A large shear: Vsd = 56800 kgf, Fvp = 7100 on each of 8 bolts. The linear rule holds Ftp = 5619
// (19200 − 1.9·7100 = 5710); NBR 8800:2008, 6.3.3.4 does not: 0.1523 + (7100/7679)² = 1.007.
TEST(Emvvct, InteracaoElipticaAlemDaLinear) {
  ValoresEntrada valores;
  Entradas e = Base();
  e.Vsd = 56800.0f;
  const Parafusos b = Calcular(e, valores).parafusos;
  EXPECT_TRUE(b.interacao.v.passa);
  ExpectQuatroDigitos(b.elipse.S, 1.007, "interação");
  EXPECT_FALSE(b.elipse.v.passa);
}

// Without ribs the prying ratio and force of a thin plate; with a thick one no prying force.
TEST(Emvvct, Alavanca) {
  ValoresEntrada valores;
  Entradas fina = Base(0, false);
  fina.tch = 0.95f;
  const Resultado r = Calcular(fina, valores);
  ASSERT_TRUE(r.alavanca.has_value());
  EXPECT_GT(r.alavanca->alfa, 1.0f);
  EXPECT_TRUE(r.alavanca->existe);
  EXPECT_GT(r.alavanca->Q, 0.0f);
  ExpectQuatroDigitos(r.parafusos.Ftp, r.mesas.Fmax / 4.0f + r.alavanca->Q, "Ftp com Q");
  EXPECT_NE(valores.Inteiro(ValoresEntrada::kCodigoProgresso), kProgressoNervuras);

  Entradas grossa = Base(0, false);
  grossa.tch = 5.0f;
  const Resultado g = Calcular(grossa, valores);
  EXPECT_FALSE(g.alavanca->existe);
  EXPECT_EQ(g.alavanca->Q, 0.0f);
  EXPECT_LT(g.alavanca->alfa, 1.0f);

  Entradas semAvaliar = Base(0, false);
  semAvaliar.avaliarAlavanca = false;
  EXPECT_FALSE(Calcular(semAvaliar, valores).alavanca.has_value());
}

// lc is the edge distance when it is the smaller, else the distance between the holes; without
// the thread the shear factor is 0.5 and the interaction 1.5; a large shear fails the interaction.
TEST(Emvvct, PressaoECisalhamento) {
  Entradas e = Base();
  e.e1 = 1.5f;
  ExpectQuatroDigitos(VerificarPressaoContato(e).lc, 1.5f - 2.15f / 2.0f, "lc borda");

  const Parafusos semRosca = VerificarParafusos(Base(0, true, false), 22480, 0);
  ExpectQuatroDigitos(semRosca.corte.R, 0.5 * 3.141593 * 8250 / 1.35, "Fvrd sem rosca");
  ExpectQuatroDigitos(semRosca.interacao.R, 8250 * 3.141593 / 1.35 - 1.5 * 1000, "Ftint sem rosca");
  // A common bolt shears at 0.4 with its thread out of the plane too (NBR 8800:2008, 6.3.3.2):
  // 0.4·π·8250/1.35 = 7680 kgf against the 0.5 of a high-strength bolt.
  Entradas comum = Base(0, true, false);
  comum.comum = true;
  ExpectQuatroDigitos(VerificarParafusos(comum, 22480, 0).corte.R, 0.4 * 3.141593 * 8250 / 1.35, "Fvrd comum");

  Entradas cortante = Base();
  cortante.Vsd = 90000;
  const Parafusos p = VerificarParafusos(cortante, 22480, 0);
  EXPECT_LT(p.interacao.R, 0.0f);
  EXPECT_FALSE(p.interacao.v.passa);
}

// The rib weld areas by the bolt count: 16 bolts give 2·(9·tn + 18·bn)·bwc/√2 and 2·9·bn·bwf/√2.
TEST(Emvvct, SoldasDasNervuras) {
  struct Caso {
    int item;
    float kt, kb, kf;
  };
  for (const Caso& c : {Caso{0, 5, 10, 5}, Caso{1, 6, 12, 6}, Caso{2, 9, 18, 9}}) {
    const Entradas e = Base(c.item);
    const Nervuras nv = VerificarNervuras(e);
    ExpectQuatroDigitos(nv.soldaChapa.Aw, 2 * (c.kt * e.tn + c.kb * e.bn) * e.bwc / std::sqrt(2.0), "Aws");
    ExpectQuatroDigitos(nv.soldaMesas.Aw, 2 * c.kf * e.bn * e.bwf / std::sqrt(2.0), "Awf");
  }
  // Equality passes: bn = bsmax and tn = tsmin.
  Entradas limite = Base();
  limite.bn = (limite.bf - limite.tw) / 2.0f;
  limite.tn = limite.tf / 2.0f;
  const Nervuras nv = VerificarNervuras(limite);
  EXPECT_TRUE(nv.largura.v.passa);
  EXPECT_TRUE(nv.espessura.v.passa);
}

// Local buckling at the limits: λ = λp gives 1.0; just above λr the slender formula.
TEST(Emvvct, MesaComprimida) {
  const float lambdaP = 0.55f * std::sqrt(kModuloElasticidade / 3450.0f);
  Entradas e = Base();
  e.tf = 1.0f;
  e.bf = 2.0f * lambdaP;
  EXPECT_FLOAT_EQ(VerificarMesas(e).qs.Qs, 1.0f);
  e.bf = 2.0f * 1.1f * 1.02f * std::sqrt(kModuloElasticidade / 3450.0f);
  EXPECT_LT(VerificarMesas(e).qs.Qs, 0.6440f);
}

TEST(Emvvct, GeometriaDaAlma) {
  struct Caso {
    float d, tf, R;
    bool valida;
  };
  for (const Caso& c : {Caso{31.0f, 0.965f, 1.5f, true}, Caso{31.0f, 0.965f, 14.535f, false},
                        Caso{31.0f, 0.965f, 15.0f, false}, Caso{1.0f, 1.0f, 0.0f, false}}) {
    Entradas e = Base();
    e.d = c.d, e.tf = c.tf, e.R = c.R;
    EXPECT_EQ(GeometriaValida(e), c.valida) << c.R;
  }
  EXPECT_EQ(FuracaoDoItem(-1).n, 8);
  EXPECT_EQ(FuracaoDoItem(2).n, 16);
}

}  // namespace
}  // namespace pelvarn::splice_tube_endplate::emvvct
