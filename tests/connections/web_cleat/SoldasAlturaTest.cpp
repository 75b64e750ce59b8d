// Height of the cleat and of the angles, the fillet welds of the cleats, the welded single cleat's
// own stresses and the local bending of the column web. kgf, cm, kgf/cm².

#include <gtest/gtest.h>

#include <cmath>

#include "connections/web_cleat/Altura.h"
#include "connections/web_cleat/Soldas.h"
#include "connections/web_cleat/TalaSoldada.h"
#include "tests/connections/web_cleat/TestesComuns.h"

namespace pelvarn::web_cleat {
namespace {

using teste::ExpectQuatroDigitos;

struct CasoAltura {
  const char* nome;
  float h, hmax;
  bool passa;
};

TEST(WebCleatAltura, FailsOnlyWhenStrictlyTaller) {
  const float hmax = altura::hmaxVigaViga(31.0f, 0.965f, 5.0f);  // W310X38.7, L1 = 50 mm
  const CasoAltura casos[] = {
      {"equal", hmax, hmax, true},
      {"shorter", 24.0f, hmax, true},
      {"next float above", std::nextafter(hmax, 100.0f), hmax, false},
  };
  for (const auto& c : casos) {
    const altura::Altura a = altura::Verificar(c.h, c.hmax);
    EXPECT_EQ(a.passa, c.passa) << c.nome;
    EXPECT_EQ(a.h, c.h);
    EXPECT_EQ(a.hmax, c.hmax);
  }
}

TEST(WebCleatAltura, MaximumHeightOfTheSingleCleat) {
  // Beam on a beam without cope: d − tf − L1; with the bottom cope the smaller depth counts.
  EXPECT_FLOAT_EQ(altura::hmaxVigaViga(31.0f, 0.965f, 7.5f), 22.535f);
  EXPECT_FLOAT_EQ(altura::hmaxVigaVigaRecorte(31.0f, 31.8f, 2.0f, 7.5f), 21.5f);
  EXPECT_FLOAT_EQ(altura::hmaxVigaVigaRecorte(31.8f, 31.0f, 2.0f, 7.5f), 21.5f);
  // Beam on a column: d − 2·tf.
  EXPECT_FLOAT_EQ(altura::hmaxVigaPilar(31.0f, 0.965f), 29.07f);
}

struct CasoCantoneira {
  float n, s;
};

TEST(WebCleatAltura, AnglesWithoutCopeFailExactlyWhenE2ExceedsL1) {
  const CasoCantoneira casos[] = {{2, 5.715f}, {3, 5.715f}, {4, 7.5f}, {7, 6.0f}};
  const float L1 = 3.0f;
  for (const auto& c : casos) {
    const float igual = 3.0f;
    const float maior = 3.05f;  // half a millimetre more
    EXPECT_TRUE(altura::Verificar(altura::hc(c.n, c.s, igual),
                                  altura::hmaxCantoneira(L1, igual, c.n, c.s))
                    .passa)
        << c.n << " " << c.s;
    EXPECT_FALSE(altura::Verificar(altura::hc(c.n, c.s, maior),
                                   altura::hmaxCantoneira(L1, maior, c.n, c.s))
                     .passa)
        << c.n << " " << c.s;
  }
}

TEST(WebCleatAltura, AnglesOfACopedBeamTakeTheDepthLessFlangesAndClearances) {
  // d = 300 mm, tf = 10 mm, rv = 20 mm: 24 cm, whatever L1.
  EXPECT_FLOAT_EQ(altura::hmaxCantoneiraRecorte(30.0f, 1.0f, 2.0f), 24.0f);
  EXPECT_FLOAT_EQ(altura::hc(3.0f, 5.715f, 2.8575f), 17.145f);
}

// The welded single cleat on a W310X38.7 web (the C-shaped weld), by hand:
//   V = 10000 kgf, N = 4500 kgf, Lt = 8.5 cm, e = 1.5 cm, ht = 24 cm, bw = 0.8 cm,
//   fy = 3450 kgf/cm² (ASTM A572 GR 50), fw = 4850 kgf/cm² (E70XX).
//   L = 8.5 − 1.5 = 7.0;  bw/√2 = 0.565685
//   A  = (2·7 + 24)·0.565685 = 21.4960 cm²
//   x̄  = 7² / 38 = 1.28947 cm
//   Ix = (2·7·12² + 24³/12)·0.565685 = (2016 + 1152)·0.565685 = 1792.09 cm⁴
//   Iy = (24·1.28947² + 2·7³/12 + 2·7·(3.5 − 1.28947)²)·0.565685
//      = (39.9058 + 57.1667 + 68.4100)·0.565685 = 93.6110 cm⁴
//   fv = 10000/21.4960 = 465.202;  fn = 4500/21.4960 = 209.341
//   Mt = 10000·(8.5 − 1.28947) = 72105.3 kgf·cm;  τ = 72105.3/(1792.09 + 93.6110) = 38.2379
//   fr = √((209.341 + 38.2379·12)² + (465.202 + 38.2379·1.28947)²)
//      = √(668.195² + 514.509²) = 843.329 kgf/cm²
//   fbd = √2·0.6·3450/1.10 = 2661.29;  fwd = 0.6·4850/1.35 = 2155.56;  fd = 2155.56
//   fr/fd = 0.3912
TEST(WebCleatSoldas, WeldGroupOnTheBeamWebByHand) {
  const solda::Grupo g =
      solda::VerificarGrupo(10000.0f, 4500.0f, 8.5f, 1.5f, 24.0f, 0.8f, 3450.0f, 4850.0f);
  ExpectQuatroDigitos(g.A, 21.50, "A");
  ExpectQuatroDigitos(g.xbar, 1.289, "x̄");
  ExpectQuatroDigitos(g.Ix, 1792, "Ix");
  ExpectQuatroDigitos(g.Iy, 93.61, "Iy");
  ExpectQuatroDigitos(g.tau, 38.24, "τ");
  ExpectQuatroDigitos(g.fr, 843.3, "fr");
  ExpectQuatroDigitos(g.fbd, 2661, "fbd");
  ExpectQuatroDigitos(g.fwd, 2156, "fwd");
  EXPECT_EQ(g.fd, g.fwd);
  ASSERT_TRUE(g.veredito.razao);
  ExpectQuatroDigitos(*g.veredito.razao, 0.3912, "fr/fd");
  EXPECT_TRUE(g.veredito.passa);
}

TEST(WebCleatSoldas, StagesComeInOrder) {
  std::vector<solda::Estagio> estagios;
  solda::VerificarGrupo(5000.0f, 2250.0f, 7.62f, 1.5f, 17.145f, 0.635f, 2500.0f, 4850.0f,
                        [&](solda::Estagio e) { estagios.push_back(e); });
  EXPECT_EQ(estagios, (std::vector<solda::Estagio>{solda::Estagio::Propriedades,
                                                   solda::Estagio::TensoesDiretas,
                                                   solda::Estagio::Resultante}));
}

TEST(WebCleatSoldas, DesignResistanceIsTheSmallerOfBaseAndWeldMetal) {
  // Angles of ASTM A36 with E70XX: the base metal governs.
  EXPECT_EQ(solda::fd(solda::fbd(2500.0f), solda::fwd(4850.0f)), solda::fbd(2500.0f));
  ExpectQuatroDigitos(solda::fbd(2500.0f), 1928, "fbd A36");
  // A572 GR 50 with E70XX: the weld metal governs.
  EXPECT_EQ(solda::fd(solda::fbd(3450.0f), solda::fwd(4850.0f)), solda::fwd(4850.0f));
  // Equal resistances: fd is that value.
  EXPECT_EQ(solda::fd(2000.0f, 2000.0f), 2000.0f);
}

// The single cleat on its support, two vertical welds (W310X38.7 on a W460X52 web):
//   Vsd = 10000, Nsd = 4500, Lt = 8.5, e = 1.5, ht = 24, bw2 = 0.8, fy = 3450, fw = 4850.
//   x̄ = 7²/(14 + 24) = 1.28947;  M = (8.5 − 1.28947)·10000 = 72105.3
//   A = 2·24·0.8/√2 = 27.1529;  Ws = 2·24²·0.8/(6·√2) = 108.612
//   fn = 4500/27.1529 + 72105.3/108.612 = 165.729 + 663.881 = 829.610;  fv = 10000/27.1529 = 368.285
//   fr = √(829.610² + 368.285²) = 907.682;  fd = 2155.56;  fr/fd = 0.4211
TEST(WebCleatSoldas, SupportWeldByHand) {
  const solda::Apoio a =
      solda::VerificarApoio(10000.0f, 4500.0f, 8.5f, 1.5f, 24.0f, 0.8f, 3450.0f, 4850.0f);
  ExpectQuatroDigitos(a.A, 27.15, "A");
  ExpectQuatroDigitos(a.Ws, 108.6, "Ws");
  ExpectQuatroDigitos(a.fn, 829.6, "fn");
  ExpectQuatroDigitos(a.fr, 907.7, "fr");
  ASSERT_TRUE(a.veredito.razao);
  ExpectQuatroDigitos(*a.veredito.razao, 0.4211, "fr/fd");
}

// Column W250X73 (d 254, tf 14.2, tw 8.64 mm), ASTM A572 GR 50:
//   hw = 25.4 − 2·1.42 = 22.56;  Msd = 4500·22.56/4 = 25380
//   Wweb = 22.56²·0.864/24 = 18.3223;  Mrd = 18.3223·3450/1.10 = 57465.5
TEST(WebCleatSoldas, LocalBendingOfTheColumnWeb) {
  const solda::FlexaoLocal f = solda::VerificarFlexaoLocal(4500.0f, 25.4f, 1.42f, 0.864f, 3450.0f);
  ExpectQuatroDigitos(f.hw, 22.56, "hw");
  ExpectQuatroDigitos(f.Msd, 25380, "Msd");
  ExpectQuatroDigitos(f.Wweb, 18.32, "Wweb");
  ExpectQuatroDigitos(f.Mrd, 57470, "Mrd");
  EXPECT_TRUE(f.passa);
  EXPECT_FALSE(solda::VerificarFlexaoLocal(12000.0f, 25.4f, 1.42f, 0.864f, 3450.0f).passa);
}

// The welded single cleat, tt = 0.8, ht = 24, Lt = 8.5, e = 1.5, ASTM A36 (fy 2500):
//   Vtala = 10000/(0.8·24) = 520.833 against 0.6·2500/1.10 = 1363.64
//   Ntala = 4500/19.2 + 72105.3/(24²·0.8/6) = 234.375 + 938.871 = 1173.25 against 2500/1.10 = 2272.73
//   fMB = 843.329·(0.8/√2)/0.584 = 816.882 against 0.6·3450/1.10 = 1881.82 (beam steel)
TEST(WebCleatTalaSoldada, StressesOfTheWeldedCleatByHand) {
  const Tensao v = tala::VerificarCisalhamentoMaximo(10000.0f, 0.8f, 24.0f, 2500.0f);
  ExpectQuatroDigitos(*v.S, 520.8, "Vtala");
  ExpectQuatroDigitos(v.R, 1364, "0.6 fy/1.10");
  const Tensao n = tala::VerificarTensaoNormalMaxima(10000.0f, 4500.0f, 8.5f, 1.5f, 0.8f, 24.0f,
                                                     2500.0f);
  ExpectQuatroDigitos(*n.S, 1173, "Ntala");
  ExpectQuatroDigitos(n.R, 2273, "fy/1.10");
  const Tensao r = tala::VerificarRasgamentoAlma(843.329f, 0.8f, 0.584f, 3450.0f);
  ExpectQuatroDigitos(*r.S, 816.9, "fMB");
  ExpectQuatroDigitos(r.R, 1882, "0.6 fy/1.10");
}

TEST(WebCleatTalaSoldada, StressEqualToItsResistancePasses) {
  const float R = tala::RCisalhamento(2500.0f);
  const Tensao t = VerificarTensao(R, R);
  EXPECT_TRUE(t.veredito.passa);
  EXPECT_EQ(*t.veredito.razao, 1.0f);
  EXPECT_FALSE(VerificarTensao(std::nextafter(R, 1e6f), R).veredito.passa);
}

}  // namespace
}  // namespace pelvarn::web_cleat
