// The tension splice's checks of cold-formed and the other shapes: weld lengths by section code
// (with the ribs and the rolled channel), the bolt factor at its limit, the two weld checks (the
// fillets by NBR 8800:2008, 6.2.5, Tabela 8, on the leg limited by the thinner part), the
// plate widths and lever arms, and the plate moment of a box with ribs.

#include <gtest/gtest.h>

#include <cmath>

#include "connections/splice_tension/ChapaBox.h"
#include "connections/splice_tension/EmtOutros.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::splice_tension::outros {
namespace {

using teste::ExpectQuatroDigitos;

TEST(EmtOutros, ComprimentoSolda) {
  struct Caso {
    int secao;
    float d, bf, tf, tw;
    bool nervuras;
    float Lw;
  };
  const Caso casos[] = {
      {12, 10, 0, 0, 0.5f, false, 31.4159f},                    // TUBO: π·d
      {8, 10, 5, 1.5f, 0.2f, false, 23.0f},                     // UENR: 2·bf + d + 2·tf
      {8, 10, 5, 1.5f, 0.2f, true, 23.0f + 2 * (4.0f - 1.5f)},  // with the ribs' welds
      {0, 10, 5, 0, 0.3f, false, 40.6f},                        // "[": (2·bf + d + tw)·2
      {20, 10, 5, 0.8f, 0.3f, false, 40.6f},                    // ULAM: the channel's rule, never 0
      {11, 10, 8, 0, 0.5f, true, 36.0f},                        // BOX: (d + bf)·2, its ribs checked apart
      {3, 6, 0, 0, 0.5f, false, 12.0f},                         // L
      {6, 6, 0, 0, 0.5f, false, 24.0f},                         // ><
      {9, 10, 5, 1.5f, 0.2f, false, 46.0f},                     // CA
      {7, 10, 5, 1.5f, 0.2f, false, 28.0f},                     // CART: 2·tf + 2·d + bf
  };
  for (const Caso& c : casos) {
    Entradas e;
    e.secao = c.secao, e.d = c.d, e.bf = c.bf, e.tf = c.tf, e.tw = c.tw, e.nervuras = c.nervuras;
    e.bn = 4.0f, e.R = 1.5f;
    ExpectQuatroDigitos(ComprimentoSolda(e), c.Lw, "Lw");
  }
}

// γ = 1.55 at 4150 kgf/cm², 1.35 above.
TEST(EmtOutros, FatorDoParafuso) {
  Entradas e;
  e.NSd = 8000, e.nParafusos = 4, e.dParafuso = 1.6f;
  e.fuParafuso = 4150;
  EXPECT_EQ(VerificarParafusos(e, 0).gama, 1.55f);
  e.fuParafuso = 4151;
  EXPECT_EQ(VerificarParafusos(e, 0).gama, 1.35f);
  // Fp with the prying force; 0.75·Ap·fub/γ by hand: 0.75·2.011·8250/1.35 = 9215 kgf.
  e.fuParafuso = 8250;
  const TracaoParafusos p = VerificarParafusos(e, 500);
  EXPECT_EQ(p.Fp, 2500.0f);
  ExpectQuatroDigitos(p.FtRd, 9215, "FtRd");
}

// The weld of a 101.6 × 5.9 box on a 15.9 mm plate (kgf, cm): Lw = (10.16 + 10.16)·2 = 40.64;
// the wall under the load normal to the weld 40.64·0.59·4000/1.65 = 58130 kgf. NBR 8800:2008,
// 6.2.5, Tabela 8, on the leg typed, at most the thinner part (6.2.2.1: the throat 0.7 of it):
//   3 mm: Aw = 40.64·0.3/√2 = 8.621, weld metal 0.6·8.621·4850/1.35 = 18580, AMB = 12.19, base metal
//   0.6·12.19·2500/1.10 = 16625 kgf: 23500/16625 = 1.4135 (the throat of the wall, 0.7·5.9 mm, gave
//   0.75·0.413·40.64·4850/1.65 = 37000 kgf and 0.6351, the 3 mm fillet as strong as a 12 mm one);
//   12 mm: the leg counts 5.9 mm, AMB = 23.98, base metal 32700 kgf: 0.7187.
// Thin parts (3.75 mm) take the same check.
TEST(EmtOutros, SoldaDoPerfil) {
  Entradas e;
  e.NSd = 23500, e.fuPerfil = 4000, e.fyPerfil = 2500, e.fyChapa = 2500, e.fw = 4850;
  e.tw = 0.59f, e.tc = 1.59f;
  struct Caso {
    float bw, dw, FwRd, razao;
  };
  const Caso casos[] = {{0.3f, 0.3f, 16625, 1.4135f}, {1.2f, 0.59f, 32700, 0.7187f}};
  for (const Caso& c : casos) {
    e.bw = c.bw;
    const SoldaPerfil s = VerificarSolda(e, 40.64f);
    ExpectQuatroDigitos(s.FwRd1, 58130, "FwRd1");
    ExpectQuatroDigitos(s.filete.dw, c.dw, "dw");
    ExpectQuatroDigitos(s.filete.FwRd, c.FwRd, "FwRd");
    ASSERT_TRUE(s.filete.v.razao);
    ExpectQuatroDigitos(*s.filete.v.razao, c.razao, "NSd / FwRd");
    EXPECT_EQ(s.filete.v.passa, c.razao <= 1.0f);
    EXPECT_TRUE(s.filete.perna.passa);
  }
  e.tw = 0.375f, e.tc = 0.375f, e.bw = 0.3f;
  const SoldaPerfil fino = VerificarSolda(e, 20.0f);
  ExpectQuatroDigitos(fino.FwRd1, 20.0 * 0.375 * 4000 / 1.65, "FwRd1");
  ExpectQuatroDigitos(fino.filete.FwRd, 0.6 * 20.0 * 0.3 * 2500 / 1.10, "FwRd");
}

// Widths and lever arms of the plate by section code.
TEST(EmtOutros, ChapaPorSecao) {
  Entradas e;
  e.Hc = 12, e.Bc = 10, e.a = 3, e.b = 3, e.s = 4, e.Sh = 7, e.Sv = 8, e.Bp = 2, e.tw = 0.5f, e.dParafuso = 1.6f;
  e.secao = 3, e.nParafusos = 1;  // L with one bolt
  EntradaAlavanca c = EntradaDaChapa(e);
  EXPECT_EQ(c.W1, 6.0f);
  EXPECT_EQ(c.W2, 5.0f);
  EXPECT_EQ(c.bLinha, 5.0f);
  e.secao = 2, e.nParafusos = 4, e.itemLayout = 2;  // "][", third layout
  c = EntradaDaChapa(e);
  EXPECT_EQ(c.W1, 8.0f);
  EXPECT_EQ(c.bLinha, 3.0f);
  e.secao = 11;  // BOX: Sh and Sv
  c = EntradaDaChapa(e);
  EXPECT_EQ(c.W1, 7.0f);
  EXPECT_EQ(c.W2, 8.0f);
  EXPECT_EQ(c.bLinha, 3.0f - 0.8f);
}

// A box with ribs: p = 6·NSd/(3·Bc·Hc); three fitted moments, the smallest governs;
// tchmin = √(16·Mo/(3·fy)).
TEST(EmtOutros, ChapaBoxComNervuras) {
  EntradaChapaBox e;
  e.NSd = 30000, e.Bc = 30, e.Hc = 30, e.bn = 6, e.b = 3, e.c = 3, e.bf = 15, e.d = 15, e.fyChapa = 2500;
  const ChapaBox m = MomentoChapaBox(e);
  ExpectQuatroDigitos(m.p, 66.67, "p");
  // r1 = 6/6 = 1 takes the second fit: k1 = 0.38/(1 + 31.21·e^-5.43) = 0.3286.
  const double k1 = 0.38 / (1 + 31.21 * std::exp(-5.43));
  ExpectQuatroDigitos(m.M1, 36 * k1 * m.p, "M1");
  const double k2 = 0.093 / (1 + 36.6 * std::exp(-10.22 * 0.4));
  ExpectQuatroDigitos(m.M2, 225 * k2 * m.p, "M2");
  const double k3 = 0.04 / (1 + 22.4 * std::exp(-5.48 * 0.4));
  ExpectQuatroDigitos(m.M3, 225 * k3 * m.p, "M3");
  EXPECT_EQ(m.Mo, std::min(std::min(m.M1, m.M2), m.M3));
  ExpectQuatroDigitos(m.tchmin, std::sqrt(16 * m.Mo / 7500), "tchmin");
}

TEST(EmtOutros, SecoesDaSequencia) {
  for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 20}) EXPECT_TRUE(SecaoDaSequencia(s)) << s;
  for (int s : {10, 13, 17, 18, 19, 21, 22, 23, 27, 255}) EXPECT_FALSE(SecaoDaSequencia(s)) << s;
}

}  // namespace
}  // namespace pelvarn::splice_tension::outros
