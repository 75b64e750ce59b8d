// The calculation of the fixed base: load cases, hole rules, concrete, anchors, the plate by the
// eccentricity cases of a BOX column, under a tube and as a cantilever strip, the column's
// components and its welds. kgf, cm, kgf/cm², kgf·cm.
//
// Hand calculation (BOX 200 x 200 x 10, eccentricity case 1 of the plate):
//   H = B = 40, d = bf = 20, Nsd = 50000, Msd = 0, fy of the plate 2500 (fy / 1.1 = 2272.7).
//   m = n = (40 − 0.95·20) / 2 = 10.50; lmax = 10.50; σ = 50000 / 1600 = 31.25;
//   tpmin = 10.50·√(2·31.25 / 2272.7) = 10.50·0.16583 = 1.741 cm.

#include "connections/base_fixed/Beng.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/checks/Ancoragem.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::base_fixed {
namespace {

using teste::ExpectQuatroDigitos;

Entradas Box() {
  Entradas e;
  e.Nsd = 50000.0f, e.Vsd = 4000.0f, e.Msd = 0.0f;
  e.d = 20.0f, e.bf = 20.0f, e.tf = 1.0f, e.tw = 1.0f;
  e.H = 40.0f, e.B = 40.0f, e.tp = 2.5f;
  e.a = 5.0f, e.b = 5.0f, e.c = 5.0f, e.g = 30.0f, e.s = 30.0f;
  e.phi = 2.0f, e.phiMm = 20.0f, e.nch = 4;
  e.fck = 250.0f, e.Hc = 60.0f, e.Bc = 60.0f;
  e.fyc = 3450.0f, e.fyp = 2500.0f, e.fych = 2500.0f, e.fuch = 4000.0f, e.fw = 4850.0f;
  e.bwf = 0.8f, e.bww = 0.6f;
  e.secao = secao::Box();
  return e;
}

Entradas PerfilI() {
  Entradas e = Box();
  e.secao = 23;
  e.d = 30.0f, e.bf = 20.0f, e.tf = 1.5f, e.tw = 0.8f;
  return e;
}

Entradas Tubo(bool circular) {
  Entradas e = Box();
  e.secao = secao::Tubo();
  e.placaCircular = circular;
  e.d = 20.0f;
  return e;
}

// Both builds number the shapes their own way ("BOX" 11 and 7, "TUBO" 12 and 18) and choose the
// same case for the same designation.
TEST(Casos, ChosenByShapeAndSenseInBothBuilds) {
  struct C {
    const char* designacao;
    bool tracao;
    Caso caso;
  };
  const C casos[] = {
      {"W 310 x 38.7", false, Caso::C1}, {"W 310 x 38.7", true, Caso::C3}, {"", false, Caso::C1},
      {"BOX 200 x 200", false, Caso::C5}, {"CA 200 x 100", true, Caso::C7},
      {"TUBO 219.1 x 8", false, Caso::C6}, {"TUBO 219.1 x 8", true, Caso::C8},
  };
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    const test::ConstrucaoEmTeste variante(construcao);
    for (const C& c : casos) {
      Entradas e = Box();
      e.secao = TipoSecaoAtual(c.designacao);
      e.tracao = c.tracao;
      EXPECT_EQ(CasoInicial(e), c.caso) << c.designacao << " " << c.tracao << " " << static_cast<int>(construcao);
    }
  }
}

TEST(Entradas, BuiltUpColumnsTakeTheirBoxDimensions) {
  ValoresEntrada v;
  v.DefinirReal(10, 200.0f);
  v.DefinirReal(12, 80.0f);
  v.DefinirReal(13, 12.0f);
  v.DefinirReal(11, 6.0f);
  v.DefinirReal(40, 15.0f);
  v.DefinirReal(7, 100.0f);
  Opcoes o;
  o.secao = secao::Caixa();
  const checks::UnidadesExibicao kN{"kN", "cm"};
  Entradas e = LerEntradas(v, {}, o, kN);
  EXPECT_FLOAT_EQ(e.d, 16.0f);
  EXPECT_FLOAT_EQ(e.bf, 20.0f);
  EXPECT_FLOAT_EQ(e.tf, 0.6f);
  EXPECT_EQ(e.R, 0.0f);
  EXPECT_FLOAT_EQ(e.Nsd, 10000.0f);  // 1 kN = 100 kgf
  o.p1 = false;
  e = LerEntradas(v, {}, o, kN);
  EXPECT_FLOAT_EQ(e.d, 20.0f);
  EXPECT_FLOAT_EQ(e.bf, 16.0f);
  o.secao = 23;
  e = LerEntradas(v, {}, o, kN);
  EXPECT_FLOAT_EQ(e.tf, 1.2f);
  EXPECT_FLOAT_EQ(e.R, 1.5f);
}

// The lever sum of the anchor circle: r·(nch − 4) + 4·r·cos θ with 6 and 8 anchors (θ in degrees),
// nch·r otherwise; nbeq = nch·Σ / a.
TEST(Tubo, LeverSumAndGeometry) {
  EXPECT_FLOAT_EQ(SomaBracosTubo(4, 10.0f), 40.0f);
  ExpectQuatroDigitos(SomaBracosTubo(6, 10.0f), 40.00, "6: 2r + 4r·cos 60°");
  ExpectQuatroDigitos(SomaBracosTubo(8, 10.0f), 68.28, "8: 4r + 4r·cos 45°");
  Entradas e = Tubo(true);
  const GeometriaTubo c = GeometriaDoTubo(e);
  EXPECT_FLOAT_EQ(c.r, 15.0f);
  EXPECT_FLOAT_EQ(c.lx, 36.0f);
  EXPECT_FLOAT_EQ(c.m, 10.0f);  // (36 − 16) / 2
  EXPECT_FLOAT_EQ(c.Vv, 12.0f);
  EXPECT_FLOAT_EQ(c.nbeq, 48.0f);  // 4·60 / 5
  const GeometriaTubo r = GeometriaDoTubo(Tubo(false));
  EXPECT_FLOAT_EQ(r.lx, 40.0f);
  EXPECT_FLOAT_EQ(r.m, 12.0f);
  EXPECT_FLOAT_EQ(r.Vv, r.m);
  EXPECT_FLOAT_EQ(r.nbeq, 4.0f);
  // The AISC cones of a circular tube base stand a chord apart: 2·r·sin(θ/2).
  ExpectQuatroDigitos(DistanciaEntreChumbadores(e), 21.21, "X");
}

// The overlapping cones take the shared area Aov = lc²·(π − arccos k + k·√(1 − k²)).
TEST(Ancoragem, OverlappingConesOfTheTwoConeArea) {
  Entradas e = PerfilI();
  e.tracao = true;
  e.g = 20.0f, e.s = 15.0f;
  const float X = DistanciaEntreChumbadores(e);
  EXPECT_FLOAT_EQ(X, 15.0f);
  const checks::AncoragemAisc a =
      checks::CalcularAncoragemAisc(TracaoAncoragemAisc(e), e.phi, e.fck, X, 24.0f, 24.0f);
  EXPECT_FLOAT_EQ(a.T, 12500.0f);
  // lc typed as 12·2 = 24 > √(12500 / 13.75 / π) = 17.01; k = 15 / 48 = 0.3125:
  // Aov = 576·(π − 1.2531 + 0.3125·0.9499) = 1258.8 cm², Rcone = 13.75·1258.8 = 17309 kgf.
  ExpectQuatroDigitos(a.sobreposto.Aov, 1258.8, "Aov");
  EXPECT_TRUE(a.sobreposto.passa);
  e.tracao = false;
  e.Msd = 0.0f;  // λ = (0 − 20) / 35 ≤ −1/3: no overlap section
  EXPECT_FALSE(ConesSobrepostos(e));
  e.Msd = 500000.0f;
  EXPECT_TRUE(ConesSobrepostos(e));
}

TEST(Furos, RulesAtTheirBoundaries) {
  Entradas e = PerfilI();
  e.tp = 1.25f;
  e.s = 4.15f;  // 2·dch + 0.15: the clear distance equals dch
  e.g = 4.15f;
  e.a = e.c = 15.0f;  // 12·tp = 15 = the largest edge distance
  EXPECT_EQ(RegraFurosAbertos(e), Regra::Atendida);
  e.s = 4.14f;
  EXPECT_EQ(RegraFurosAbertos(e), Regra::DistanciaLivre);
  e.s = 4.15f;
  e.c = 15.01f;
  EXPECT_EQ(RegraFurosAbertos(e), Regra::Atendida);  // emin is the smaller of a and c
  e.a = 15.01f;
  EXPECT_EQ(RegraFurosAbertos(e), Regra::BordaMaxima);

  struct D {
    float phi, delta;
  };
  for (const D d : {D{1.6f, 0.25f}, D{1.61f, 0.15f}, D{2.53f, 0.15f}, D{2.54f, 0.0f}}) {
    EXPECT_FLOAT_EQ(AcrescimoDiametro(d.phi), d.delta) << d.phi;
  }
  Entradas b = Box();
  b.phi = 2.0f;  // dch·(1.75 + 0.15) = 3.8
  b.a = b.c = 3.8f;
  EXPECT_EQ(RegraFurosCaixa(b), Regra::Atendida);
  b.bordaCortada = false;  // dch·(1.25 + 0.15) = 2.8
  b.a = 2.79f;
  EXPECT_EQ(RegraFurosCaixa(b), Regra::BordaMinima);
}

TEST(Concreto, DesignStrengthAndModularRatio) {
  ExpectQuatroDigitos(ResistenciaCalculoConcreto(PerfilI()), 183.3, "fcd");
  ExpectQuatroDigitos(FatorHomogeneizacao(250.0f, Caso::C1).Ec, 2467, "Ec");
  ExpectQuatroDigitos(FatorHomogeneizacao(250.0f, Caso::C3).n, 8.108, "n, I columns");
  ExpectQuatroDigitos(FatorHomogeneizacao(250.0f, Caso::C7).n, 8.311, "n, BOX and CA");
  // The host library's E = 2 050 000 kgf/cm²: n = 2 050 000 / (100·2467) = 8.311 for the I columns
  // too, 20 500 / Ec in every case.
  const float E = checks::ModuloElasticidade(Construcao::BibliotecaHost);
  for (const Caso caso : {Caso::C1, Caso::C3, Caso::C5, Caso::C7}) {
    ExpectQuatroDigitos(FatorHomogeneizacao(250.0f, caso, E).n, 8.311, "n, host library");
  }

  // Fully compressed: Nsd 10000, Msd 50000 on 40 x 30, a = 5: λ = −0.4286; fc1 = 8.333 + 6.25.
  Entradas e = PerfilI();
  e.Nsd = 10000.0f, e.Msd = 50000.0f, e.H = 40.0f, e.B = 30.0f, e.a = 5.0f;
  const Avaliacao av = AvaliarCompressao(e);
  ExpectQuatroDigitos(av.lambda, -0.4286, "λ");
  EXPECT_FALSE(av.parcial);
  const TensaoConcreto t = TensaoConcretoTotal(e, ResistenciaCalculoConcreto(PerfilI()));
  ExpectQuatroDigitos(t.fc1, 14.58, "fc1");
  ExpectQuatroDigitos(t.razao, 0.07955, "fc1 / fcd");
  EXPECT_TRUE(t.passa);
  // Equal stresses fail partly or fully compressed, pass in tension.
  LinhaNeutra ln;
  ln.k = 0.5f;
  Avaliacao parcial;
  parcial.h = 35.0f;
  const TensaoConcreto p = TensaoConcretoParcial(e, parcial, ln, 0.0f);
  EXPECT_FALSE(TensaoConcretoParcial(e, parcial, ln, p.fc1).passa);
  parcial.lambda = 2.0f;
  const TensaoConcreto q = TensaoConcretoTracao(e, parcial, ln, 0.0f);
  EXPECT_TRUE(TensaoConcretoTracao(e, parcial, ln, q.fc1).passa);
}

// Under N + M the bearing stress is never above σc,Rd of NBR 8800:2008, 6.6.5, with A2 the area of
// the block similar to and concentric with the plate (k = min(Hc / H, Bc / B), A2 = k²·H·B). The
// plate 40 x 40, fck 250 kgf/cm², the program's min(0.98·250, √2·0.7·250 / 1.35) = 183.3:
// - the 60 x 60 block of the fixture: k = 1.5, σc,Rd = 1.5·127.55 = 191.3: the program's 183.3
//   stays; Nsd = 180 000, Msd = 200 000, fully compressed (λ = (1.111 − 20) / 35 = −0.54):
//   fc1 = 180 000 / 1600 + 200 000 / 10 667 = 112.5 + 18.75 = 131.25, ratio 0.7159, passes;
// - a block the size of the plate: σc,Rd = 250 / 1.96·√1 = 127.55: the same fc1 fails at 1.029;
// - a block 56 x 60: k = min(1.4, 1.5) = 1.4, A2 = 1.96·1600 = 3136, σc,Rd = 1.4·127.55 = 178.6
//   (the whole face, A2 = 3360, √2.1 = 1.449: 184.8, left 183.3); Nsd = 290 000, Msd = 0:
//   fc1 = 290 000 / 1600 = 181.25 passed against 183.3 and fails at 181.25 / 178.6 = 1.015.
TEST(Concreto, DesignStrengthBoundedByTheClause) {
  struct C {
    float Hc, Bc, Nsd, Msd, fcd, fc1;
    bool passa;
    float razao;
    const char* caso;
  };
  const C casos[] = {
      {60.0f, 60.0f, 180000.0f, 200000.0f, 183.3f, 131.25f, true, 0.7159f, "block 60 x 60"},
      {40.0f, 40.0f, 180000.0f, 200000.0f, 127.6f, 131.25f, false, 1.029f, "block of the plate's size"},
      {56.0f, 60.0f, 290000.0f, 0.0f, 178.6f, 181.25f, false, 1.015f, "block 56 x 60"},
  };
  for (const C& c : casos) {
    SCOPED_TRACE(c.caso);
    Entradas e = PerfilI();
    e.Hc = c.Hc, e.Bc = c.Bc, e.Nsd = c.Nsd, e.Msd = c.Msd;
    const float fcd = ResistenciaCalculoConcreto(e);
    ExpectQuatroDigitos(fcd, c.fcd, "fcd");
    const TensaoConcreto t = TensaoConcretoTotal(e, fcd);
    EXPECT_NEAR(t.fc1, c.fc1, 0.01f);
    EXPECT_EQ(t.passa, c.passa);
    ExpectQuatroDigitos(t.razao, c.razao, "fc1 / fcd");
  }
  // The host library's bearing stress of the plate method on the block 56 x 60: 0.5·250·1.4 = 175
  // (the whole face gave √2.1·125 = 181.1).
  Entradas box = Box();
  box.Hc = 56.0f, box.Bc = 60.0f;
  box.construcao = Construcao::BibliotecaHost;
  ExpectQuatroDigitos(VerificarPlacaBox(box, Caso::C5, ResistenciaCalculoConcreto(box)).fcd, 175.0, "host");
}

// A rectangular plate under a tube bears on H·B, not on a disc of diameter H.
TEST(Concreto, UnderATubeTheRectangularPlateBearsOnItsArea) {
  Entradas e = Tubo(false);
  e.B = 30.0f;
  const ConcretoTubo r = VerificarConcretoTubo(e);
  EXPECT_FLOAT_EQ(r.A1, 1200.0f);
  ExpectQuatroDigitos(r.sigma, 41.67, "σ = 50000 / 1200");
  const ConcretoTubo c = VerificarConcretoTubo(Tubo(true));
  ExpectQuatroDigitos(c.A1, 1256.6, "π·40²/4");
  // A2 / A1 = 2.25 < 1.96²: fRdc = 1.5·250 / 1.96.
  ExpectQuatroDigitos(c.fRdc, 191.3, "fRdc");
  e.Hc = 200.0f;  // A2 / A1 above 1.96²: capped at fck
  EXPECT_FLOAT_EQ(VerificarConcretoTubo(e).fRdc, 250.0f);
}

// NBR 8800:2008, 6.6.5: under a rectangular plate A2 is the rectangle similar to the plate and
// concentric with it within the block Hc × Bc, not a disc of diameter Hc. A 50 × 50 plate on a
// block 80 × 50: k = min(80/50, 50/50) = 1, A2 = 2500 = A1, fRdc = 250/1.96 = 127.55; N = 437500:
// σ = 175.0, 1.372. The disc π·80²/4 = 5026.5 gave fRdc = 127.55·√(5026.5/2500) = 180.86: 0.9676.
// Under the circular plate the disc of diameter Dc stays.
TEST(Concreto, UnderATubeTheRectangularPlateTakesTheSimilarAreaOfTheBlock) {
  Entradas e = Tubo(false);
  e.H = 50.0f, e.B = 50.0f, e.Hc = 80.0f, e.Bc = 50.0f, e.Nsd = 437500.0f;
  const ConcretoTubo r = VerificarConcretoTubo(e);
  EXPECT_FLOAT_EQ(r.A2, 2500.0f);
  ExpectQuatroDigitos(r.fRdc, 127.6, "fck / 1.96");
  ExpectQuatroDigitos(r.razao, 1.372, "175 / 127.55");
  EXPECT_FALSE(r.passa);
  e.Bc = 80.0f;  // the block 80 × 80: k = 1.6, A2 = 6400, fRdc = 127.55·1.6 = 204.1, 0.8575
  ExpectQuatroDigitos(VerificarConcretoTubo(e).razao, 0.8575, "80 × 80");
  e.placaCircular = true;  // a disc of Da = 50 on the disc Dc = 80: A2 / A1 = 2.56, the same 204.1
  const ConcretoTubo c = VerificarConcretoTubo(e);
  ExpectQuatroDigitos(c.A2, 5027, "π·80²/4");
  ExpectQuatroDigitos(c.fRdc, 204.1, "disc");
}

TEST(LinhaNeutra, NoRootOnTheGridStops) {
  Entradas e = Box();
  e.Msd = 0.0f;
  Avaliacao av = AvaliarCompressao(e);  // λ = −0.5714: no root in [0, 1]
  EXPECT_FALSE(PosicaoLinhaNeutra(e, av, 8.311f).encontrada);
  e.Msd = 1000000.0f;
  av = AvaliarCompressao(e);
  const LinhaNeutra ln = PosicaoLinhaNeutra(e, av, 8.311f);
  ASSERT_TRUE(ln.encontrada);
  ExpectQuatroDigitos(ln.As, 6.283, "As");
  EXPECT_FLOAT_EQ(ln.x, ln.k * 35.0f);
}

// dch = 2, fy = 2500, fu = 4000: Ab = 3.1416, FRdt = 6981.3, FRdv = 3723.4, FRdlim = 6050.5.
// The interaction holds To within min(FRdint, FRdlim), FRdint = 0.73·Ab·fu − 1.9·Vo, and the bolt
// within NBR 8800:2008, 6.3.3.4, (To / FRdt)² + (Vo / FRdv)² ≤ 1.0.
TEST(Chumbadores, InteractionHoldsTheBoltTension) {
  Entradas e = PerfilI();
  e.tracao = true;
  e.Msd = 0.0f;
  struct C {
    float Nsd, Vsd;
    bool passa;
  };
  const C casos[] = {
      {20000.0f, 4000.0f, true},    // To = 5000 ≤ FRdlim = 6050.5 (FRdint = 7273.5)
      {26000.0f, 100.0f, false},    // To = 6500 > FRdlim, however small the shear
      {20000.0f, 8000.0f, true},    // Vo = 2000: FRdint = 5373.5 still holds To = 5000
      {20000.0f, 12000.0f, false},  // Vo = 3000: FRdint = 3473.5 < To
      // To = 2300, Vo = 3600 (≤ FRdv): FRdint = 9173.5 − 6840 = 2333.5 holds To, 6.3.3.4 does not:
      // (2300 / 6981.3)² + (3600 / 3723.4)² = 0.1085 + 0.9348 = 1.043.
      {9200.0f, 14400.0f, false},
  };
  for (const C& c : casos) {
    e.Nsd = c.Nsd;
    e.Vsd = c.Vsd;
    SCOPED_TRACE(c.Nsd);
    SCOPED_TRACE(c.Vsd);
    const Chumbadores ch = VerificarChumbadores(e, Caso::C4, Avaliacao{}, LinhaNeutra{}, 0.0f);
    ExpectQuatroDigitos(ch.Ab, 3.142, "Ab");
    ExpectQuatroDigitos(ch.FRdt, 6981, "FRdt");
    ExpectQuatroDigitos(ch.FRdv, 3723, "FRdv");
    ExpectQuatroDigitos(ch.FRdlim, 6050, "FRdlim");
    EXPECT_FLOAT_EQ(ch.To, c.Nsd / 4.0f);  // M = 0: T = N / 2 on two anchors
    EXPECT_EQ(ch.passaInteracao, c.passa);
  }
}

// Case 5: the tension parts need e > ecrit; a BOX then balances a uniform bearing, and a plate too
// short for it fails the anchor checks instead of taking a root of a negative number.
// NBR 8800:2008, 6.3.3.1 on the most pulled anchor of a tube's circular plate in tension (case 8):
// six anchors on the circle r = d/2 + b = 10 + 5 = 15 cm at 0°, 60° ... share M as a bolt group,
// Σx² = 2·15² + 4·7.5² = 675 = 6·15²/2. N = 10000, M = 300000 kgf·cm: To = 10000/6 + 300000·15/675
// = 1666.7 + 6666.7 = 8333.3 kgf against FRdt = 0.75·π·2²/4·4000/1.35 = 6981.3: 1.194. Two rows of a
// rectangle, (M/(H − 2a) + N/2)/(nch/2) = (300000/30 + 5000)/3 = 5000, passed at 0.716. The
// rectangular plate keeps its rows.
TEST(Chumbadores, TheCircleOfATubesAnchorsSharesTheMomentAsABoltGroup) {
  Entradas e = Tubo(true);
  e.tracao = true, e.nch = 6, e.Nsd = 10000.0f, e.Msd = 300000.0f;
  const Chumbadores c = VerificarChumbadores(e, Caso::C8, Avaliacao{}, LinhaNeutra{}, 0.0f);
  ExpectQuatroDigitos(c.To, 8333, "N/nch + 2·M/(nch·r)");
  ExpectQuatroDigitos(c.FRdt, 6981, "FRdt");
  EXPECT_FALSE(c.passaTracao);
  e.placaCircular = false;
  ExpectQuatroDigitos(VerificarChumbadores(e, Caso::C8, Avaliacao{}, LinhaNeutra{}, 0.0f).To, 5000, "rows");
}

TEST(Chumbadores, BoxInCaseFiveBearingForm) {
  Entradas e = Box();
  const float fcd = ResistenciaCalculoConcreto(e);
  e.Msd = 0.0f;
  EXPECT_FALSE(VerificarChumbadores(e, Caso::C5, AvaliarCompressao(e), LinhaNeutra{}, fcd).tracao);
  e.Msd = 1000000.0f;  // e = 20 > ecrit = (40 − 50000 / (183.3·40)) / 2 = 16.59
  Chumbadores c = VerificarChumbadores(e, Caso::C5, AvaliarCompressao(e), LinhaNeutra{}, fcd);
  ASSERT_TRUE(c.tracao);
  ExpectQuatroDigitos(c.ecrit, 16.59, "ecrit");
  // f = 15, Y = 35 − √(35² − 2·50000·35 / (183.32·40)) = 35 − 27.344 = 7.6558;
  // To = 2·(183.32·7.6558·40 − 50000) / 4 = 3070.
  ExpectQuatroDigitos(c.To, 3070, "To");
  e.Msd = 5000000.0f;
  c = VerificarChumbadores(e, Caso::C5, AvaliarCompressao(e), LinhaNeutra{}, fcd);
  EXPECT_TRUE(c.semApoio);
  EXPECT_FALSE(c.passaTracao);
  EXPECT_FALSE(c.passaInteracao);
  EXPECT_TRUE(std::isfinite(c.To));
}

TEST(PlacaBox, EccentricityCasesAtTheirBoundaries) {
  const float ecrit = 16.0f, f = 15.0f;
  struct C {
    bool tracao;
    float e;
    int caso;
  };
  const C casos[] = {
      {false, 0.0f, 1},   {false, 0.0005f, 1}, {false, 0.001f, 1},  // within 0.001: no eccentricity
      {false, 0.0011f, 2}, {false, 16.0f, 2},  {false, 16.001f, 3},
      {false, -0.002f, 0},                                           // negative: heading only
      {true, 0.0005f, 4}, {true, 0.002f, 5},   {true, 15.0f, 5},   {true, 15.001f, 6},
      {true, -0.5f, 0},
  };
  for (const C& c : casos) {
    EXPECT_EQ(CasoExcentricidade(c.tracao, c.e, ecrit, f), c.caso) << c.tracao << " " << c.e;
  }
  // The bearing cantilever: below m the plate bends over √((2m − Y)·Y); at Y = m both agree.
  EXPECT_FLOAT_EQ(BalancoGovernante(10.0f, 4.0f, 10.0f, false), 10.0f);
  ExpectQuatroDigitos(BalancoGovernante(10.0f, 4.0f, 9.0f, false), 9.950, "m'");
  EXPECT_FLOAT_EQ(BalancoGovernante(10.0f, 9.99f, 1.0f, false), 9.99f);
}

TEST(PlacaBox, ThicknessAndVerdict) {
  Entradas e = Box();
  const float fcd = ResistenciaCalculoConcreto(e);
  PlacaBox p = VerificarPlacaBox(e, Caso::C5, fcd);
  EXPECT_EQ(p.casoExc, 1);
  ExpectQuatroDigitos(p.m, 10.50, "m");
  ExpectQuatroDigitos(p.tpmin, 1.741, "tpmin (hand calculation above)");
  EXPECT_TRUE(p.passa);
  e.tp = p.tpmin;  // equal thicknesses fail in this method
  EXPECT_FALSE(VerificarPlacaBox(e, Caso::C5, fcd).passa);
  // Eccentricity case 3 with a plate too short to bear the load: failed, never a NaN.
  e = Box();
  e.Msd = 5000000.0f;
  p = VerificarPlacaBox(e, Caso::C5, fcd);
  EXPECT_EQ(p.casoExc, 3);
  EXPECT_TRUE(p.semApoio);
  EXPECT_FALSE(p.passa);
  // Tension, e = M/N ≤ f: FtSd = M/(f·nch) + N/nch.
  e = Box();
  e.tracao = true;
  e.Msd = 500000.0f;  // e = 10 ≤ f = 15
  p = VerificarPlacaBox(e, Caso::C8, fcd);
  EXPECT_EQ(p.casoExc, 5);
  ExpectQuatroDigitos(p.FtSd, 20830, "500000 / 60 + 12500");
}

// The ranges under a tube: e = 0 exactly, then up to the bound, else the third.
TEST(PlacaTubo, RangesAtTheirBoundaries) {
  struct C {
    bool tracao;
    float e;
    Faixa faixa;
  };
  const C casos[] = {
      {false, 0.0f, Faixa::C1},  {false, 0.0005f, Faixa::C2}, {false, 12.0f, Faixa::C2},
      {false, 12.001f, Faixa::C3}, {false, -1.0f, Faixa::C3},
      {true, 0.0f, Faixa::T1},   {true, 0.0005f, Faixa::T2},  {true, 12.0f, Faixa::T2},
      {true, 12.001f, Faixa::T3}, {true, -1.0f, Faixa::T3},
  };
  for (const C& c : casos) EXPECT_EQ(FaixaTubo(c.tracao, c.e, 12.0f), c.faixa) << c.tracao << " " << c.e;
}

// The plate under a tube is of the plate's steel, not the column's.
TEST(PlacaTubo, ThicknessTakesThePlateSteel) {
  Entradas e = Tubo(true);
  const GeometriaTubo g = GeometriaDoTubo(e);
  const float fRdc = VerificarConcretoTubo(e).fRdc;
  // C1: lmax = m = 10, σ = 50000 / 36² = 38.58, tpmin = 10·√(2·38.58 / 2272.7) = 1.843.
  const PlacaTubo p = VerificarPlacaTubo(e, g, fRdc);
  EXPECT_EQ(p.faixa, Faixa::C1);
  ExpectQuatroDigitos(p.tpmin, 1.843, "tpmin");
  e.fyc = 99999.0f;
  EXPECT_FLOAT_EQ(VerificarPlacaTubo(e, g, fRdc).tpmin, p.tpmin);
  e.tp = p.tpmin;  // equal thicknesses pass here
  EXPECT_TRUE(VerificarPlacaTubo(e, g, fRdc).passa);
}

// T3 with the anchor line outside the cantilever (Vv < a): no root of a negative number, a failed
// verdict.
TEST(PlacaTubo, TensionThirdRangeWithTheAnchorOutsideTheCantilever) {
  Entradas e = Tubo(false);
  e.tracao = true;
  e.a = 13.0f;  // Vv = m = 12 < a
  e.Msd = 1000000.0f;  // e = 20 > a
  const GeometriaTubo g = GeometriaDoTubo(e);
  const PlacaTubo p = VerificarPlacaTubo(e, g, VerificarConcretoTubo(e).fRdc);
  EXPECT_EQ(p.faixa, Faixa::T3);
  EXPECT_TRUE(p.semRaiz);
  EXPECT_FALSE(p.passa);
  EXPECT_TRUE(std::isfinite(p.tpmin));
}

// Range T2 of a tube's circular plate (0 < e = M/N ≤ a): the plate takes the most pulled anchor of
// the same bolt group as the anchor check. d = 20, b = 5: r = 15; lx = 0.9·40 = 36, m = (36 − 16)/2
// = 10, Vv = (40 − 16)/2 = 12, beq = (2 + 10 − 5)·4 = 28. N = 10000, M = 40000 (e = 4 ≤ a = 5):
// FtSd = 10000/4 + 2·40000/(4·15) = 2500 + 1333.3 = 3833.3 kgf, tpmin = √(2·4·3833.3·7 / (28·2272.7))
// = √3.3733 = 1.837 cm; M/(a·nbeq) = 40000/(5·48) = 166.7 gave 2666.7 and 1.532, passing tp = 1.7.
TEST(PlacaTubo, SecondTensionRangeTakesTheMostPulledAnchorOfTheCircle) {
  Entradas e = Tubo(true);
  e.tracao = true, e.Nsd = 10000.0f, e.Msd = 40000.0f, e.tp = 1.7f;
  const GeometriaTubo g = GeometriaDoTubo(e);
  const PlacaTubo p = VerificarPlacaTubo(e, g, VerificarConcretoTubo(e).fRdc);
  ASSERT_EQ(p.faixa, Faixa::T2);
  ExpectQuatroDigitos(p.FtSd, 3833, "FtSd");
  ExpectQuatroDigitos(p.tpmin, 1.837, "tpmin");
  EXPECT_FALSE(p.passa);
  EXPECT_FLOAT_EQ(p.FtSd, VerificarChumbadores(e, Caso::C8, Avaliacao{}, LinhaNeutra{}, 0.0f).To);
}

// Range T2 of a tube on a rectangular plate, H = B = 80, d = 20 (m = Vv = (80 − 16)/2 = 32), four anchors
// (two rows), N = 10000, M = 200000 kgf·cm. The plate's anchor takes M/(a·nch) + N/nch, never less than
// its row's real force (M/(H − 2a) + N/2)/(nch/2) of NBR 8800:2008, 6.3.3.1:
//   a = 25 (e = 20 ≤ a): 200000/100 + 2500 = 4500 against (200000/30 + 5000)/2 = 5833.3, which governs;
//   beq = (2 + 32 − 25)·4 = 36, tpmin = √(2·4·5833.3·7/(36·2272.7)) = 1.998 cm: tp = 1.9 is refused
//   (1.755 passed it);
//   a = 22: 200000/88 + 2500 = 4772.7 against (200000/36 + 5000)/2 = 5277.8 (a beyond H/4 = 20);
//   a = 15 with M = 140000 (e = 14 ≤ a): the program's 140000/60 + 2500 = 4833.3 stays above the row's
//   (140000/50 + 5000)/2 = 3900: the stricter rule is kept.
TEST(PlacaTubo, SecondTensionRangeOnARectangleTakesAtLeastTheRowsForce) {
  struct Linha {
    float a, M, FtSd;
  };
  const Linha casos[] = {{25.0f, 200000.0f, 5833.3f}, {22.0f, 200000.0f, 5277.8f}, {15.0f, 140000.0f, 4833.3f}};
  for (const Linha& k : casos) {
    Entradas e = Tubo(false);
    e.H = 80.0f, e.B = 80.0f, e.a = k.a, e.tp = 1.9f;
    e.tracao = true, e.Nsd = 10000.0f, e.Msd = k.M;
    const GeometriaTubo g = GeometriaDoTubo(e);
    const PlacaTubo p = VerificarPlacaTubo(e, g, VerificarConcretoTubo(e).fRdc);
    ASSERT_EQ(p.faixa, Faixa::T2) << k.a;
    ExpectQuatroDigitos(p.FtSd, k.FtSd, "FtSd");
    EXPECT_GE(p.FtSd, VerificarChumbadores(e, Caso::C8, Avaliacao{}, LinhaNeutra{}, 0.0f).To) << k.a;
    if (k.a == 25.0f) {
      ExpectQuatroDigitos(p.tpmin, 1.998, "tpmin");
      EXPECT_FALSE(p.passa);
    }
  }
}

TEST(PlacaFaixa, StripThicknesses) {
  Entradas e = PerfilI();
  e.b = 5.0f, e.a = 5.0f, e.c = 5.0f, e.s = 10.0f, e.tf = 2.0f;
  // l = 11 = x: σ2 = 0, Mpl = fc1·l² / 3.
  Avaliacao av;
  av.h = 22.0f;
  LinhaNeutra ln;
  ln.k = 0.5f;
  TensaoConcreto tc;
  tc.fc1 = 100.0f;
  PlacaFaixa p = VerificarPlacaFaixa(e, Caso::C1, av, ln, tc, 3000.0f);
  EXPECT_FLOAT_EQ(p.l, 11.0f);
  EXPECT_NEAR(p.sigma2, 0.0f, 1e-4f);
  ExpectQuatroDigitos(p.Mpl, 4033, "fc1·l²/3");
  // beff = min(12, 12, 10, 11, 10) = 10; Mt = 6·3000; tp2 = √(16·18000 / (3·10·2500)).
  EXPECT_FLOAT_EQ(p.beff, 10.0f);
  ExpectQuatroDigitos(p.tp2, 1.960, "tp2");
  // A cantilever beyond three neutral-axis depths: Mpl < 0 fails without a root.
  ln.k = 0.1f;
  p = VerificarPlacaFaixa(e, Caso::C1, av, ln, tc, 3000.0f);
  EXPECT_TRUE(p.momentoNegativo);
  EXPECT_FALSE(p.passa);
  // Case 2 with M = 0: σ2 = N/A = fc1, Mpl = fc1·l²/2.
  e.Msd = 0.0f;
  const TensaoConcreto total = TensaoConcretoTotal(e, 183.3f);
  p = VerificarPlacaFaixa(e, Caso::C2, av, ln, total, 0.0f);
  ExpectQuatroDigitos(p.Mpl, total.fc1 * 121.0f / 2.0f, "Mpl");
  e.tp = p.tpmin;
  EXPECT_TRUE(VerificarPlacaFaixa(e, Caso::C2, av, ln, total, 0.0f).passa);
}

// In tension the normal force pulls the tension flange: Pt = M/(d − tf) + N/2.
TEST(Componentes, FlangeForcesBySense) {
  Entradas e = PerfilI();  // d − tf = 28.5
  e.Nsd = 20000.0f, e.Msd = 570000.0f;  // M / (d − tf) = 20000
  struct C {
    Caso caso;
    float Pt, Pc;
  };
  const C casos[] = {
      {Caso::C1, 10000.0f, 30000.0f},
      {Caso::C3, 30000.0f, 10000.0f},
      {Caso::C4, 30000.0f, 0.0f},
  };
  for (const C& c : casos) {
    const Componentes k = VerificarComponentes(e, c.caso);
    EXPECT_FLOAT_EQ(k.Pt, c.Pt) << static_cast<int>(c.caso);
    EXPECT_FLOAT_EQ(k.Pc, c.Pc) << static_cast<int>(c.caso);
  }
  // Case 4 has no compression flange; its flange welds take the larger force themselves.
  EXPECT_FLOAT_EQ(ForcaMesaComprimida(e, Caso::C4), 10000.0f);
  e.Msd = 0.0f;  // case 1 shows |Pt|
  EXPECT_FLOAT_EQ(VerificarComponentes(e, Caso::C1).Pt, 10000.0f);
}

TEST(Componentes, ReductionAndShearRegimesAtTheirLimits) {
  Entradas e = PerfilI();
  e.fyc = 2500.0f;
  const Componentes c = VerificarComponentes(e, Caso::C1);
  ExpectQuatroDigitos(c.lambdaFp, 15.56, "0.55·√(E/fy)");
  ExpectQuatroDigitos(c.lambdaWp, 69.57, "1.10·√(5.0·E/fy)");
  // bf / (2 tf) = λfp: Q = 1.
  e.bf = 2.0f * e.tf * c.lambdaFp;
  EXPECT_FLOAT_EQ(VerificarComponentes(e, Caso::C1).Q, 1.0f);
  e.bf = 2.0f * e.tf * 20.0f;  // between the limits
  ExpectQuatroDigitos(VerificarComponentes(e, Caso::C1).Q, 1.42 - 0.76 * 20.0 * std::sqrt(2500.0 / 2e6), "Q");
  // The host library's E = 2 050 000: λfp = 0.55·√(2050000/2500) = 15.75, λwp = 70.43 and
  // Q = 1.42 − 0.76·20·√(2500/2050000) = 0.8892 (0.8826 in the program).
  Entradas host = e;
  host.E = checks::ModuloElasticidade(Construcao::BibliotecaHost);
  const Componentes h = VerificarComponentes(host, Caso::C1);
  ExpectQuatroDigitos(h.lambdaFp, 15.75, "λfp, host library");
  ExpectQuatroDigitos(h.lambdaWp, 70.43, "λwp, host library");
  ExpectQuatroDigitos(h.Q, 0.8892, "Q, host library");
  e.secao = secao::Box();
  EXPECT_FLOAT_EQ(VerificarComponentes(e, Caso::C5).Q, 1.0f);
  // hw / tw = λwp: the plastic regime.
  e = PerfilI();
  e.fyc = 2500.0f;
  e.tw = (e.d - 2.0f * e.tf) / c.lambdaWp;
  EXPECT_EQ(VerificarComponentes(e, Caso::C1).regime, RegimeAlma::Plastico);
  e.tw *= 0.99f;
  EXPECT_EQ(VerificarComponentes(e, Caso::C1).regime, RegimeAlma::Inelastico);
}

// The column web in shear by the bands of NBR 8800:2008, 5.4.3.1.1 (kv = 5.0), fy = 2500, E = 2 000 000:
// λp = 1.10·√(5·E/fy) = 69.570, λr = 1.37·√(5·E/fy) = 86.646, 0.6·fy/1.10 = 1363.64.
//   λ = 80: (69.570/80)·1363.64 = 1185.84 (kv = 5.34, 1.08 gave 70.59/80·1363.64 = 1203.2);
//   λ = 100: 1.24·(0.69570)²·1363.64 = 818.40 (kv = 5.34, 1.08 and 1.28 gave 869.8, 6 % above it).
TEST(Componentes, WebShearBandsOfTheClause) {
  struct Banda {
    float lambda;
    RegimeAlma regime;
    float fvRd;
  };
  const Banda casos[] = {{60.0f, RegimeAlma::Plastico, 1363.64f},
                        {80.0f, RegimeAlma::Inelastico, 1185.84f},
                        {100.0f, RegimeAlma::Elastico, 818.40f}};
  for (const Banda& k : casos) {
    Entradas e = PerfilI();
    e.fyc = 2500.0f;
    e.tw = (e.d - 2.0f * e.tf) / k.lambda;
    const Componentes c = VerificarComponentes(e, Caso::C1);
    ExpectQuatroDigitos(c.lambdaWr, 86.646, "1.37·√(5.0·E/fy)");
    EXPECT_EQ(c.regime, k.regime) << k.lambda;
    ExpectQuatroDigitos(c.fvRd, k.fvRd, "fvRd");
  }
}

// NBR 8800:2008, Anexo F, F.2 c): the compressed flange of a welded column buckles by its web's
// kc. d = 50, bf = 25, tf = 1.0, tw = 0.5 cm, fy 3450, E 2 000 000: h/tw = 48/0.5 = 96,
// kc = 4/√96 = 0.4082, √(E·kc/fy) = 15.38, λp = 0.64·15.38 = 9.846 < λ = 12.5 ≤ λr = 18.00:
// Qs = 1.415 − 0.65·12.5/15.38 = 0.8869. The rolled limit 0.55·√(E/fy) = 13.24 left Q = 1.
// Pc = M/(d − tf) + N/2 = 2450000/49 + 25000 = 75000 on bf·tf = 25 cm²: fmc = 3000 passed at
// 3000/3136.4 = 0.9565; by the clause 3000/0.8869 = 3382.7, 1.0786. A rolled W of the same
// dimensions keeps the program's Q = 1.
TEST(Componentes, AWeldedColumnsFlangeBucklesByItsWeb) {
  Entradas e = PerfilI();
  e.d = 50.0f, e.bf = 25.0f, e.tf = 1.0f, e.tw = 0.5f, e.fyc = 3450.0f;
  e.Nsd = 50000.0f, e.Msd = 2450000.0f;
  e.secao = TipoSecaoAtual("VS");
  const Componentes vs = VerificarComponentes(e, Caso::C1);
  ExpectQuatroDigitos(vs.Q, 0.8869, "Qs of F.2 c)");
  ExpectQuatroDigitos(vs.fmc / vs.fd, 1.079, "fmc / fd");
  e.secao = TipoSecaoAtual("W");
  const Componentes w = VerificarComponentes(e, Caso::C1);
  EXPECT_FLOAT_EQ(w.Q, 1.0f);
  ExpectQuatroDigitos(w.fmc / w.fd, 0.9565, "rolled");
  // A stockier web: h/tw = 48/1.6 = 30, kc = 4/√30 = 0.7303, λp = 0.64·√(E·0.7303/fy) = 13.17
  // > 12.5: Q = 1.
  e.secao = TipoSecaoAtual("CS");
  e.tw = 1.6f;
  EXPECT_FLOAT_EQ(VerificarComponentes(e, Caso::C1).Q, 1.0f);
}

// fy 2500, fw 4850: fRd1 = 1928.47, fRd2 = 2155.56. Flange welds of bf 20, leg 0.8 on the I column
// of tw 0.8, the inner fillets stopping at the web: Lm = 2·20 − 0.8 = 39.2, Am = 39.2·0.5657 = 22.17;
// under Pt 30000 and Pc 40000: fsm = 40000 / 22.17 = 1803.8, ratio 0.9354. Web fillets of leg 0.6
// on tw 0.8 with fndw 1200 and fvdw 500: fr = 1225.6, ratio 0.6356.
TEST(Soldas, FlangeAndWebWelds) {
  Entradas e = PerfilI();
  e.fyc = 2500.0f;
  e.bf = 20.0f, e.tw = 0.8f;
  Componentes c;
  c.Pt = 30000.0f, c.Pc = 40000.0f, c.fndw = 1200.0f, c.fvdw = 500.0f;
  const SoldaMesas m = VerificarSoldaMesas(e, Caso::C1, c);
  ExpectQuatroDigitos(m.r.fRd1, 1928, "fRd1");
  ExpectQuatroDigitos(m.r.fRd2, 2156, "fRd2");
  ExpectQuatroDigitos(m.Lm, 39.20, "Lm");
  ExpectQuatroDigitos(m.Am, 22.17, "Am");
  ExpectQuatroDigitos(m.fsm, 1804, "fsm");
  ExpectQuatroDigitos(m.razao, 0.9354, "ratio");
  const SoldaAlma a = VerificarSoldaAlma(e, c);
  ExpectQuatroDigitos(a.fr, 1226, "fr");
  ExpectQuatroDigitos(a.razao, 0.6356, "ratio");
  // A "CA" column in cases 6 and 7 welds one flange length, in 5 and 8 two, along the outer faces;
  // its web fillets take bwf.
  e.secao = secao::Caixa();
  EXPECT_FLOAT_EQ(VerificarSoldaMesas(e, Caso::C7, c).Lm, 20.0f);
  EXPECT_FLOAT_EQ(VerificarSoldaMesas(e, Caso::C5, c).Lm, 40.0f);
  ExpectQuatroDigitos(VerificarSoldaAlma(e, c).aa, 1.131, "2·0.8/√2");
}

// The weld all round a column as one group of lines (NBR 8800:2008, 6.2.5, Tabela 8): the whole of
// N over Ap, M through Wp, V along the lines, fr = √(fV² + (fN + fM)²); N = 50000, V = 4000, an A36
// plate's base metal √2·0.6·2500/1.10 = 1928.5 governing (the column's 2661, the weld metal's 2156).
// - BOX 200 × 200, leg 5 mm: a = 0.5/√2 = 0.3536, Lp = 80, Ap = 28.28 cm², Wp = a·(bf·d + d²/3)
//   = 0.3536·533.3 = 188.6 cm³; fV = 141.4, fN = 1768: fr = 1773, 0.9196. M = 200000: fM = 1061,
//   fr = √(141.4² + 2828²) = 2832, 1.468 (√(N² + V²)/(Lp·leg) = 1254 on the leg, without M,
//   passed at 0.650).
// - Tube d = 20 cm, wall 1 cm, leg 8 mm: a = 0.5657, Lp = π·20 = 62.83, Ap = 35.54 cm²,
//   Wp = π·20²·0.5657/4 = 177.7 cm³; fV = 112.5, fN = 1406.7: fr = 1411.2, 0.7318. M = 200000:
//   fM = 1125.4, fr = √(112.5² + 2532.1²) = 2534.6, 1.314. The flange force of an I column spread
//   over the ring, (M/(d − t) + N/2)/Ap = (10526 + 25000)/35.54 = 999.5, with the shear 1005.8,
//   passed it at 0.5216.
TEST(Soldas, AllRoundWeldsOfABoxAndOfATube) {
  struct C {
    const char* nome;
    Entradas e;
    SoldaContorno (*verificar)(const Entradas&);
    float Lp, a, Ap, Wp, fr, razao;  // without M
    float fM, frM, razaoM;           // with M = 200000
  };
  Entradas box = Box();
  box.bww = 0.5f;
  const C casos[] = {
      {"box", box, VerificarSoldaContorno, 80.0f, 0.3536f, 28.28f, 188.6f, 1773, 0.9196f, 1061, 2832, 1.468f},
      {"tube", Tubo(true), VerificarSoldaAnelTubo, 62.83f, 0.5657f, 35.54f, 177.7f, 1411, 0.7318f, 1125, 2535,
       1.314f},
  };
  for (const C& c : casos) {
    SCOPED_TRACE(c.nome);
    Entradas e = c.e;
    const SoldaContorno s = c.verificar(e);
    ExpectQuatroDigitos(s.Lp, c.Lp, "Lp");
    ExpectQuatroDigitos(s.a, c.a, "a");
    ExpectQuatroDigitos(s.Ap, c.Ap, "Ap");
    ExpectQuatroDigitos(s.Wp, c.Wp, "Wp");
    ExpectQuatroDigitos(s.fr, c.fr, "fr");
    ExpectQuatroDigitos(s.r.fRd, 1928, "the plate's base metal");
    ExpectQuatroDigitos(s.razao, c.razao, "fr / fRd");
    EXPECT_TRUE(s.passa);
    EXPECT_TRUE(s.perna.passa);
    e.Msd = 200000.0f;
    const SoldaContorno m = c.verificar(e);
    ExpectQuatroDigitos(m.fM, c.fM, "fM");
    ExpectQuatroDigitos(m.fr, c.frM, "fr with M");
    ExpectQuatroDigitos(m.razao, c.razaoM, "fr / fRd with M");
    EXPECT_FALSE(m.passa);
  }
  // The legs on the wall and the plate: the box's 5 mm on its 10 mm wall asks 5 mm, 4 mm fails;
  // the tube's 8 mm stands on its 1 cm wall.
  box.bww = 0.4f;
  EXPECT_FALSE(VerificarSoldaContorno(box).perna.passa);
  EXPECT_FLOAT_EQ(VerificarSoldaAnelTubo(Tubo(true)).perna.tMin, 1.0f);
}

// NBR 8800:2008, 6.2.5, Tabela 8: the I column's welds join an A572-50 column (fy 3450) and an A36
// plate (2500). The column's fy alone gave fRd1 = 2661 and the weld metal's 2156 governed; the
// plate's base metal 1928.5 does: Pc = 38000 on (2·20 − 0.8)·0.8/√2 = 22.17 cm² is fsm = 1713.7,
// ratio 0.8886; the web fillets likewise ×1.118.
TEST(Soldas, BaseMetalOfTheWeakerPart) {
  Entradas e = PerfilI();
  ASSERT_EQ(e.fyc, 3450.0f);
  Componentes c;
  c.Pt = 30000.0f, c.Pc = 38000.0f, c.fndw = 1200.0f, c.fvdw = 500.0f;
  const SoldaMesas m = VerificarSoldaMesas(e, Caso::C1, c);
  ExpectQuatroDigitos(m.r.fRd, 1928, "fRd");
  ExpectQuatroDigitos(m.razao, 0.8886, "ratio");
  const SoldaAlma a = VerificarSoldaAlma(e, c);
  ExpectQuatroDigitos(a.r.fRd, 1928, "fRd web");
  // Control: a plate of the column's steel leaves the weld metal governing.
  e.fyp = 3450.0f;
  ExpectQuatroDigitos(VerificarSoldaMesas(e, Caso::C1, c).r.fRd, 2156, "fRd control");
}

// The same inputs in both builds; what the host library does otherwise.
// - Hole rules: of the open sections none (it writes nothing and goes on); of "BOX" and "CA" only
//   the largest edge distance.
// - Anchors: the tension parts written in every case; case 5 with no ecrit and no bearing form:
//   BOX, Nsd 50000, Msd 1 500 000: e = 30, λ = (30 − 20) / 35 = 0.2857, T = N·λ = 14290 (k = 0),
//   To = T / (0.5·4) = 7143.
// - BOX plate, eccentricity case 3 (Msd 1 000 000): the bearing of the concrete under the plate,
//   0.5·250·√(3600 / 1600) = 187.5 in place of fcd = 183.3: Y = 35 − √(35² − 2·50000·35 /
//   (187.5·40)) = 7.462, FtSd = 2·(187.5·7.462·40 − 50000) / 4 = 2983,
//   tp1 = 10.5·√(2·187.5 / 2272.7) = 4.265 (program: 3070 and 4.217).
// - E = 2 050 000 in the column flange: bf / 2tf = 20 / 1.2 = 16.67 between λp and λr;
//   Q = 1.42 − 0.76·16.67·√(3450 / E) = 0.8939 (program) and 0.9004 (host);
//   Pc = 1 000 000 / 29.4 + 25000 = 59010; fmc / fd = 59010 / (Q·12) / 3136 = 1.754 and 1.742.
TEST(Hospedeiro, RulesAnchorsBearingAndModulus) {
  struct Variante {
    const char* nome;
    Construcao construcao;
    Regra abertos, caixa;
    bool tracaoSemExcentricidade;
    float ToCaso5, ecrit;
    float fcdPlaca, FtSd, tp1;
    float Q, razaoMesa;
  };
  const Variante variantes[] = {
      {"program", Construcao::Programa, Regra::DistanciaLivre, Regra::BordaMinima, false, 0.0f, 0.0f, 183.3f, 3070.0f,
       4.217f, 0.8939f, 1.754f},
      {"host library", Construcao::BibliotecaHost, Regra::Atendida, Regra::Atendida, true, 7143.0f, 0.0f, 187.5f, 2983.0f,
       4.265f, 0.9004f, 1.742f},
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nome);
    Entradas aberta = PerfilI();
    aberta.construcao = v.construcao;
    aberta.s = 2.0f;  // s − (φ + 0.15) < φ
    EXPECT_EQ(RegraFurosAbertosDaConstrucao(aberta), v.abertos);
    Entradas caixa = Box();
    caixa.construcao = v.construcao;
    caixa.a = caixa.c = 2.0f;  // below φ·(α + δ)
    EXPECT_EQ(RegraFurosCaixaDaConstrucao(caixa), v.caixa);
    caixa.a = caixa.c = 16.0f;  // beyond 15 cm: both builds
    EXPECT_EQ(RegraFurosCaixaDaConstrucao(caixa), Regra::BordaMaxima);

    Entradas e = PerfilI();
    e.construcao = v.construcao;
    e.Msd = 0.0f;
    EXPECT_EQ(VerificarChumbadores(e, Caso::C1, AvaliarCompressao(e), LinhaNeutra{}, 183.3f).tracao,
              v.tracaoSemExcentricidade);

    Entradas box = Box();
    box.construcao = v.construcao;
    const float fcd = ResistenciaCalculoConcreto(box);
    box.Msd = 1500000.0f;
    const Chumbadores ch = VerificarChumbadores(box, Caso::C5, AvaliarCompressao(box), LinhaNeutra{}, fcd);
    EXPECT_TRUE(ch.tracao);
    EXPECT_FALSE(ch.semApoio);
    if (v.construcao == Construcao::BibliotecaHost) {
      EXPECT_FLOAT_EQ(ch.ecrit, 0.0f);
      ExpectQuatroDigitos(ch.To, v.ToCaso5, "To");
    } else {
      ExpectQuatroDigitos(ch.ecrit, 16.59, "ecrit");
      EXPECT_GT(std::fabs(ch.To - v.ToCaso5), 1.0f) << "the program's bearing form";
    }

    box.Msd = 1000000.0f;
    const PlacaBox p = VerificarPlacaBox(box, Caso::C5, fcd);
    ASSERT_EQ(p.casoExc, 3);
    ExpectQuatroDigitos(p.fcd, v.fcdPlaca, "bearing stress of the method");
    ExpectQuatroDigitos(p.FtSd, v.FtSd, "FtSd");
    ExpectQuatroDigitos(p.tp1, v.tp1, "tp1");

    Entradas coluna = PerfilI();
    coluna.E = checks::ModuloElasticidade(v.construcao);
    coluna.tf = 0.6f;
    coluna.Msd = 1000000.0f;
    const Componentes c = VerificarComponentes(coluna, Caso::C1);
    ExpectQuatroDigitos(c.Q, v.Q, "Q");
    ExpectQuatroDigitos(c.fmc / c.fd, v.razaoMesa, "fmc / fd");
  }
}

}  // namespace
}  // namespace pelvarn::base_fixed
