// The load evaluation of the rigid base and its plate by sectors. kgf, cm, kgf/cm², kgf·cm.

#include "connections/base_rigid/Brig.h"

#include <string>

#include <gtest/gtest.h>

#include <vector>

#include "app/checks/Ancoragem.h"
#include "app/checks/Concreto.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::base_rigid {
namespace {

using teste::ExpectQuatroDigitos;

TEST(CasoCarga, ChosenByGroupSignAndCriterion) {
  struct Caso_ {
    bool composta, tracao;
    double alfa, Z;
    Caso caso;
  };
  const Caso_ casos[] = {
      {true, false, kAlfaLimite, 0.0, Caso::C2},            // α = −1/3: fully compressed
      {true, false, -0.3333333, 0.0, Caso::C1},
      {false, false, kAlfaLimite, 0.0, Caso::C7},
      {false, false, 0.5, 0.0, Caso::C8},
      {true, true, 0.0, 0.0, Caso::C4},                     // Z = 0: no compression in the concrete
      {true, true, 0.0, 1e-6, Caso::C3},
      {false, true, 0.0, 0.0, Caso::C5},
      {false, true, 0.0, 1e-6, Caso::C6},
  };
  for (const Caso_& c : casos) {
    EXPECT_EQ(EscolherCaso(c.composta, c.tracao, c.alfa, c.Z), c.caso)
        << c.composta << " " << c.tracao << " " << c.alfa << " " << c.Z;
  }
  EXPECT_TRUE(ColunaComposta(secao::Caixa()));
  EXPECT_FALSE(ColunaComposta(255));
  EXPECT_TRUE(ColunaI(23));
  EXPECT_FALSE(ColunaI(22));
}

// Both builds number the shapes their own way ("[]" 1 in both, "LL" 5 and 11, "CA" 9 and 6, "BOX"
// 11 and 7, "W" 23 and 37) and take the same column for the same designation: built-up or not,
// I-shaped or not, and its width across the plate (cm).
TEST(Coluna, ShapeByDesignationInBothBuilds) {
  struct C {
    const char* designacao;
    bool composta, perfilI;
    float bc;
  };
  const C casos[] = {
      {"[] 200 x 75", true, false, 20.0f},  {"LL 76 x 6.3", true, false, 12.0f},
      {"LLLM 76 x 6.3", true, false, 12.0f}, {"BOX 200 x 100", true, false, 7.5f},
      {"CA 200 x 75", true, false, 15.0f},  {"W 200 x 26.6", false, true, 10.0f},
      {"L 76 x 6.3", false, false, 10.0f},  {"", false, false, 10.0f},
  };
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    const test::ConstrucaoEmTeste variante(construcao);
    for (const C& c : casos) {
      SCOPED_TRACE(std::string(c.designacao) + (construcao == Construcao::Programa ? " program" : " host library"));
      Entradas e;
      e.secao = TipoSecaoAtual(c.designacao);
      e.p1 = false;
      e.coluna = {.d = 20.0f, .bf = 7.5f, .tf = 1.0f, .tw = 0.8f, .B = 12.0f};
      if (!c.composta) e.coluna.bf = 10.0f;
      EXPECT_EQ(ColunaComposta(e.secao), c.composta);
      EXPECT_EQ(ColunaI(e.secao), c.perfilI);
      EXPECT_FLOAT_EQ(DimensoesDaColuna(e).bc, c.bc);
    }
  }
}

// The cubic is sampled on the float grid 0, 0.001, …, 0.99999: a root between the last sample
// and 1 is no root, and the run stops.
TEST(LinhaNeutra, RootOnTheGridOnly) {
  // α just above −1/3: P(1) = 1 + 3α = 4e-6, the root at 1 − 4e-6 / 1.126.
  EXPECT_FALSE(PosicaoLinhaNeutra(false, -0.333332f, 10.0f, 2.0f, 4, 40.0f, 50.0f));
  const std::optional<LinhaNeutra> meio = PosicaoLinhaNeutra(false, 0.0f, 10.0f, 2.0f, 4, 40.0f, 50.0f);
  ASSERT_TRUE(meio);
  ExpectQuatroDigitos(meio->As, 6.283, "As");          // two anchors of φ 2
  ExpectQuatroDigitos(meio->rho, 0.003142, "rho");     // As / (B·da)
  // K³ + 0.1885·(K − 1) = 0: K = 0.4658; the grid gives the first sample past the sign change.
  EXPECT_NEAR(meio->K, 0.4658f, 0.0011f);
  EXPECT_FLOAT_EQ(meio->x, meio->K * 50.0f);
  // α = 1 in tension: K³ − 3K², 0 at the first sample and negative at the second: K = 0.001.
  const std::optional<LinhaNeutra> um = PosicaoLinhaNeutra(true, 1.0f, 10.0f, 2.0f, 4, 40.0f, 50.0f);
  ASSERT_TRUE(um);
  EXPECT_FLOAT_EQ(um->K, 0.001f);
}

Entradas Base() {
  Entradas e;
  e.Nsd = 50000.0f, e.Vsd = 4000.0f, e.Msd = 0.0f;
  e.H = 40.0f, e.B = 40.0f, e.tp = 2.5f;
  e.a = 5.0f, e.b = 5.0f, e.c = 5.0f, e.s = 30.0f;
  e.phi = 2.0f, e.nch = 4, e.fck = 250.0f, e.fyp = 2500.0f, e.fuch = 4000.0f;
  e.coluna = {.d = 20.0f, .bf = 20.0f, .tf = 1.0f, .tw = 1.0f};
  e.secao = secao::Box();
  return e;
}

TEST(Avaliacao, IShapedAlphaOfOneIsMovedOffTheDoubleRoot) {
  Entradas e = Base();
  e.secao = 23;
  e.Nsd = 1000.0f, e.Msd = 55000.0f;  // e − H/2 = 35 = da
  const Avaliacao av = AvaliarSolicitacao(e);
  EXPECT_EQ(av.alfa, kAlfaUm);
  EXPECT_EQ(av.caso, Caso::C8);
}

// The I-shaped group's modular ratio with fck = 250 kgf/cm²: Ec = 1560·√2.5 = 2467 kgf/cm²,
// n = E / (100·Ec) = 8.108 with the program's E, 8.311 with the host library's 2 050 000.
TEST(Avaliacao, ModularRatioTakesTheBuildsModulus) {
  Entradas e = Base();
  e.secao = 23;
  const std::pair<Construcao, double> casos[] = {{Construcao::Programa, 8.108}, {Construcao::BibliotecaHost, 8.311}};
  for (const auto& [construcao, n] : casos) {
    e.E = checks::ModuloElasticidade(construcao);
    const Avaliacao av = AvaliarSolicitacao(e);
    EXPECT_NEAR(av.Ec, 2467.0, 0.5);
    EXPECT_NEAR(av.n, n, 0.0005);
  }
}

// E reaches the anchors' tension ratio through the neutral axis. A W column on a 40 x 40 plate in
// compression, Nsd = 29 650 kgf, Msd = 889 500 kgf·cm, a = 5, four anchors of φ 2 cm, fu 4000,
// fck 250: e = 30, da = 35, α = (30 − 20) / 35 = 0.2857 (case 8); As = 2·π·2²/4 = 6.283 cm²,
// ρ = 6.283 / (40·35) = 0.004488; n = 8.108 (program), 8.311 (host library, E = 2 050 000).
// K³ + 3α·K² + 6nρ(1 + α)·(K − 1) = 0 with 6nρ(1 + α) = 0.2807 and 0.2877: roots 0.3766 and
// 0.3798, which the grid of 0.001 takes as K = 0.377 and 0.380.
// T = Nsd·(3α + K) / (3 − K) = 29650·1.2341 / 2.623 = 1.395e4 and 29650·1.2371 / 2.620 = 1.400e4 kgf;
// To = T / 2 = 6975 and 7000 kgf; FRdt = 0.75·π·1²·4000 / 1.35 = 6981 kgf.
// To / FRdt = 0.9991 passes in the program and 1.003 fails in the host library.
TEST(Avaliacao, AnchorTensionRatioTakesTheBuildsModulus) {
  const struct {
    Construcao construcao;
    double n, K, To, razao;
    bool passa;
  } casos[] = {
      {Construcao::Programa, 8.108, 0.377, 6975.0, 0.9991, true},
      {Construcao::BibliotecaHost, 8.311, 0.380, 7000.0, 1.003, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const test::ConstrucaoEmTeste variante(c.construcao);
    Entradas e = Base();
    e.secao = TipoSecaoAtual("W");
    e.construcao = c.construcao;
    e.E = checks::ModuloElasticidade(c.construcao);
    e.Nsd = 29650.0f, e.Msd = 889500.0f;
    const Avaliacao av = AvaliarSolicitacao(e);
    ASSERT_EQ(av.caso, Caso::C8);
    ASSERT_TRUE(av.linhaNeutra);
    ExpectQuatroDigitos(av.alfa, 0.2857, "α");
    ExpectQuatroDigitos(av.linhaNeutra->rho, 0.004488, "ρ");
    ExpectQuatroDigitos(av.n, c.n, "n");
    EXPECT_NEAR(av.linhaNeutra->K, c.K, 1e-4);
    ExpectQuatroDigitos(av.To, c.To, "To");
    const checks::TracaoChumbador t = checks::VerificarTracaoChumbador(av.Ach, e.fuch, av.To);
    ExpectQuatroDigitos(t.FRdt, 6981.0, "FRdt");
    ExpectQuatroDigitos(t.razao, c.razao, "To / FRdt");
    EXPECT_EQ(t.passa, c.passa);
  }
}

TEST(Avaliacao, ColumnDimensionsOfTheBoxOfTwoChannels) {
  Entradas e = Base();
  e.secao = secao::Caixa();
  e.coluna = {.d = 20.0f, .bf = 8.0f, .tf = 0.9f, .tw = 0.6f};
  ColunaCalculo c = DimensoesDaColuna(e);
  EXPECT_FLOAT_EQ(c.dc, 16.0f);  // upright: twice the width input
  EXPECT_FLOAT_EQ(c.bc, 20.0f);
  EXPECT_FLOAT_EQ(c.tz, 0.9f);
  e.p1 = false;
  c = DimensoesDaColuna(e);
  EXPECT_FLOAT_EQ(c.dc, 20.0f);
  EXPECT_FLOAT_EQ(c.bc, 16.0f);
}

// Anchors of φ 2 in a 40 x 40 plate, nch 4 or 10: Vo = Vsd / nch, To = T / (nch / 2).
TEST(Avaliacao, ForcesOfOneAnchorInTension) {
  Entradas e = Base();
  e.tracao = true;
  e.Nsd = 10000.0f, e.Msd = 0.0f;  // e = 0: Z = −20 + 5 < 0, case 4
  Avaliacao av = AvaliarSolicitacao(e);
  EXPECT_EQ(av.caso, Caso::C4);
  EXPECT_FLOAT_EQ(av.T, 5000.0f);  // Msd / (H − 2a) + Nsd / 2
  EXPECT_FLOAT_EQ(av.To, 2500.0f);
  EXPECT_FLOAT_EQ(av.Vo, 1000.0f);
  EXPECT_EQ(av.zw, 0.0f);
  EXPECT_EQ(av.sigmaW, 0.0f);
  e.nch = 10;
  av = AvaliarSolicitacao(e);
  EXPECT_FLOAT_EQ(av.To, 1000.0f);
  EXPECT_FLOAT_EQ(av.Vo, 400.0f);
}

TEST(Coeficientes, LogisticRulesAndTheirBoundaries) {
  struct Caso_ {
    CoeficienteSetor (*regra)(float);
    float r;
    bool longa;
    float beta;
  };
  const Caso_ casos[] = {
      {CoeficienteSetor1, 1.0f, false, 0.3343f},
      {CoeficienteSetor1, 1.5f, true, 0.3965f},
      {CoeficienteSetor4, 1.0f, false, 0.07423f},
      {CoeficienteSetor4, 1.5f, true, 0.08915f},
      {[](float r) { return CoeficienteSetor3(r, false); }, 0.5f, false, 0.01635f},
      {[](float r) { return CoeficienteSetor3(r, false); }, 2.0f, true, 0.04934f},
      {[](float r) { return CoeficienteSetor3(r, true); }, 2.0f, true, 0.06877f},  // the larger of two
      {[](float r) { return CoeficienteSetor2(r, false); }, 1.0f, false, 0.09288f},
      {[](float r) { return CoeficienteSetor2(r, true); }, 1.0f, true, 0.09400f},   // case 2: r = 1 is long
  };
  for (const Caso_& c : casos) {
    SCOPED_TRACE(c.r);
    const CoeficienteSetor s = c.regra(c.r);
    EXPECT_EQ(s.longa, c.longa);
    ExpectQuatroDigitos(s.beta, c.beta, "beta");
  }
}

// NBR 8800:2008, 6.6.5 under N and M. The BOX base on a block the size of its plate (40 x 40):
// fc = min(√1·0.7·250 / 1.4, 250 / 1.96) = 125 kgf/cm². Nsd = 126 000, Msd = 720 000: e = 5.714,
// α = (5.714 − 20) / 35 = −0.408 ≤ −1/3, case 2 (full contact). The plate-dimension check takes
// N / A = 126 000 / 1600 = 78.75: 0.63 of fc, passed; the largest pressure N / A + M / W =
// 78.75 + 720 000 / 10 667 = 78.75 + 67.5 = 146.25 is 1.17 of fc and fails. Without a moment the
// same base passes at 0.63; in tension without concrete compression (case 4) there is no check.
TEST(PressaoMaxima, LargestPressureUnderNAndM) {
  Entradas e = Base();
  e.Hc = e.H, e.Bc = e.B;
  e.Nsd = 126000.0f, e.Msd = 720000.0f;
  const float fc = checks::ConcretoSobPlacaDeBase(e.H, e.B, e.Hc, e.Bc, e.fck).fc;
  EXPECT_FLOAT_EQ(fc, 125.0f);
  ExpectQuatroDigitos(checks::VerificarDimensoesPlaca(e.Nsd, e.H, e.B, fc).razao, 0.63, "N / A1 / fc");
  Avaliacao av = AvaliarSolicitacao(e);
  ASSERT_EQ(av.caso, Caso::C2);
  std::optional<PressaoMaxima> p = VerificarPressaoMaxima(av, fc);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->sigmaC, 146.25f, 0.01f);
  EXPECT_FALSE(p->passa);
  ExpectQuatroDigitos(p->razao, 1.170, "sigma c / fc");

  e.Msd = 0.0f;
  p = VerificarPressaoMaxima(AvaliarSolicitacao(e), fc);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->passa);
  ExpectQuatroDigitos(p->razao, 0.63, "control");

  e.tracao = true;
  e.Nsd = 10000.0f, e.Msd = 1000.0f;  // Z = 0.1 − 20 + 5 < 0
  av = AvaliarSolicitacao(e);
  ASSERT_EQ(av.caso, Caso::C4);
  EXPECT_FALSE(VerificarPressaoMaxima(av, fc));
}

// A BOX 200 x 200 x 10 on a plate 400 x 400, Nsd = 50000, no moment: α = −20 / 35 ≤ −1/3, case 2;
// σc = σw = 50000 / 1600 = 31.25. a1 = 10, r1 = 1 (short), β1 = 0.3343, M1 = 1044.6;
// r2 = 0.5, β2 = 0.07617, M2 = 952.2; a3 = dc = 20, r3 = 19 / 36 = 0.5278 (double rule),
// β3 = max(0.01775, 0.02305), M3 = 288.1; t1 = √(16·1044.6 / 7500) = 1.493 cm.
TEST(PlacaComposta, FullyCompressedPlateBySectorsByHand) {
  const Entradas e = Base();
  const Avaliacao av = AvaliarSolicitacao(e);
  ASSERT_EQ(av.caso, Caso::C2);
  ExpectQuatroDigitos(av.sigmaC, 31.25, "sigma c");
  ExpectQuatroDigitos(av.sigmaW, 31.25, "sigma w");
  const PlacaBase p = VerificarPlacaComposta(e, av);
  ExpectQuatroDigitos(p.setor[0].coeficiente.beta, 0.3343, "beta1");
  ExpectQuatroDigitos(p.setor[0].M, 1045, "M1");
  ExpectQuatroDigitos(p.setor[1].M, 952.2, "M2");
  EXPECT_TRUE(p.duplaSetor3);
  ExpectQuatroDigitos(p.setor[2].vao, 20, "a3");
  ExpectQuatroDigitos(p.setor[2].coeficiente.beta, 0.02305, "beta3");
  ExpectQuatroDigitos(p.setor[2].M, 288.1, "M3");
  ExpectQuatroDigitos(p.t1, 1.493, "t1");
  EXPECT_FALSE(p.tracao);
  EXPECT_EQ(p.treq, p.t1);
  EXPECT_TRUE(p.passa);
}

// The fully compressed plate (case 2 of the built-up and box columns, case 7 of the I-shaped
// group) puts no anchor in tension, and the anchors alone carry Vsd into the concrete. Four anchors
// of φ 2 cm, fu = 4000 kgf/cm²: Ach = π·2²/4 = 3.1416 cm², Vrd = 0.252·3.1416·4000 = 3167 kgf,
// below NBR 8800:2008, 6.3.3.2, 0.4·Ach·fu/1.35 = 3723 kgf. Vsd = 5000 kgf (50 kN): Vo = 1250,
// 0.3947; Vsd = 15000 (150 kN): Vo = 3750, 1.184, failed; Vo = Vrd passes. The cases with anchors in
// tension check shear in their anchor item and have no such check.
TEST(CorteChumbadores, FullyCompressedPlateCarriesTheShearOnTheAnchors) {
  const float Ach = checks::AreaChumbador(2.0f);
  const float Vrd = checks::ResistenciaCorteChumbadorComprimido(Ach, 4000.0f);
  ExpectQuatroDigitos(Ach, 3.142, "Ach");
  ExpectQuatroDigitos(Vrd, 3167, "Vrd");
  EXPECT_LE(Vrd, checks::ResistenciaCorteChumbador(Ach, 4000.0f));  // 6.3.3.2: 3723
  struct Caso_ {
    int secao;
    float Vsd;
    Caso caso;
    bool passa;
    float razao;
  };
  const Caso_ casos[] = {
      {secao::Box(), 5000.0f, Caso::C2, true, 0.3947f},
      {secao::Box(), 15000.0f, Caso::C2, false, 1.184f},
      {secao::Box(), 4.0f * Vrd, Caso::C2, true, 1.0f},
      {23, 5000.0f, Caso::C7, true, 0.3947f},
      {23, 15000.0f, Caso::C7, false, 1.184f},
  };
  for (const Caso_& c : casos) {
    SCOPED_TRACE(std::to_string(c.secao) + " " + std::to_string(c.Vsd));
    Entradas e = Base();
    e.secao = c.secao;
    e.Vsd = c.Vsd;
    const Avaliacao av = AvaliarSolicitacao(e);
    ASSERT_EQ(av.caso, c.caso);
    const std::optional<CorteChumbadores> corte = VerificarCorteChumbadoresPlacaComprimida(e, av.caso);
    ASSERT_TRUE(corte);
    ExpectQuatroDigitos(corte->Vo, c.Vsd / 4.0f, "Vo");
    EXPECT_FLOAT_EQ(corte->Vrd, Vrd);
    EXPECT_EQ(corte->passa, c.passa);
    ExpectQuatroDigitos(corte->razao, c.razao, "Vo / Vrd");
  }
  for (const Caso caso : {Caso::C1, Caso::C3, Caso::C4, Caso::C5, Caso::C6, Caso::C8})
    EXPECT_FALSE(VerificarCorteChumbadoresPlacaComprimida(Base(), caso)) << static_cast<int>(caso);
}

// beff = min(2b + φ, c + b + φ/2, s/2 + c, φ/2 + b + s/2, s) = min(12, 11, 20, 21, 30) = 11;
// Mp = (t/2 + b)·To = 5.5·2500 = 13750; t2 = √(16·13750 / (3·11·2500)) = 1.633.
TEST(PlacaComposta, AnchorInTensionOnly) {
  Entradas e = Base();
  e.tracao = true;
  e.Nsd = 10000.0f;
  const PlacaBase p = VerificarPlacaComposta(e, AvaliarSolicitacao(e));
  ASSERT_TRUE(p.tracao);
  ExpectQuatroDigitos(p.tracao->beff, 11, "beff");
  ExpectQuatroDigitos(p.tracao->Mp, 13750, "Mp");
  ExpectQuatroDigitos(p.tracao->t2, 1.633, "t2");
  EXPECT_FALSE(p.setores);
  EXPECT_EQ(p.treq, p.tracao->t2);
  EXPECT_TRUE(p.passa);  // tp = 2.5
  e.tp = p.treq;
  EXPECT_TRUE(VerificarPlacaComposta(e, AvaliarSolicitacao(e)).passa);  // tp equal to treq
}

// The short form of an I column (not extended plate): rw = 2·(dc − 2tf) / (bc − tw); βw = 0.5
// above 2, else 0.189·rw + 0.119.
TEST(PlacaPerfilI, ShortFormPanelBetweenTheFlanges) {
  Entradas e = Base();
  e.secao = 23;
  e.naoEstendida = true;
  e.coluna = {.d = 20.0f, .bf = 21.0f, .tf = 1.0f, .tw = 1.0f};  // rw = 36 / 20 = 1.8
  const Avaliacao av = AvaliarSolicitacao(e);
  ASSERT_EQ(av.caso, Caso::C7);
  const PlacaBase p = VerificarPlacaPerfilI(e, av);
  EXPECT_FALSE(p.setores);
  ExpectQuatroDigitos(p.rw, 1.8, "rw");
  ExpectQuatroDigitos(p.betaW, 0.4592, "betaW");
  // t1 = 10·√(0.4592·31.25 / 1875) = 0.8748
  ExpectQuatroDigitos(p.t1, 0.8748, "t1");
  e.coluna.bf = 19.0f;  // rw = 36 / 18 = 2: 0.189·2 + 0.119
  EXPECT_FLOAT_EQ(VerificarPlacaPerfilI(e, AvaliarSolicitacao(e)).betaW, 0.497f);
}

// The plate item writes its stage codes as each stage begins, so that a fault names the sector it
// happened in: the sector form of cases 6 and 8 and of case 7, the short form of each; case 5
// writes its codes before the item.
TEST(PlacaPerfilI, ProgressCodesByCaseAndForm) {
  struct Caso_ {
    Caso caso;
    bool naoEstendida;
    std::vector<int> codigos;
  };
  const Caso_ casos[] = {
      {Caso::C6, false, {10702, 10703, 10704, 10705, 10706}},
      {Caso::C8, false, {10702, 10703, 10704, 10705, 10706}},
      {Caso::C7, false, {20502, 20503, 20504, 20505}},
      {Caso::C6, true, {10705, 10706}},
      {Caso::C8, true, {10705, 10706}},
      {Caso::C7, true, {10705}},
      {Caso::C5, false, {}},
  };
  for (const Caso_& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.caso) * 10 + c.naoEstendida);
    Entradas e = Base();
    e.secao = 23;
    e.naoEstendida = c.naoEstendida;
    Avaliacao av = AvaliarSolicitacao(e);
    av.caso = c.caso;
    std::vector<int> escritos;
    VerificarPlacaPerfilI(e, av, [&escritos](int codigo) { escritos.push_back(codigo); });
    EXPECT_EQ(escritos, c.codigos);
  }
}

}  // namespace
}  // namespace pelvarn::base_rigid

namespace pelvarn::base_rigid {
namespace {

// The stiffener of the fully compressed BOX base (case 2): σc = σw = 31.25 on the strip
// zw = a + b + t/2 = 10.5 (uniform pressure: xs = zw/2, Me = 0): Rs = 62.5·5.25·20 = 6562.5,
// fen1 = Rs / (zw·ten) = 6562.5 / (10.5·1.6) = 390.6.
TEST(Enrijecedor, UniformPressureHasNoEccentricity) {
  Entradas e = Base();
  e.Msd = 0.0f, e.ten = 1.6f, e.Hen = 10.0f, e.fye = 2500.0f;
  const Enrijecedor en = VerificarEnrijecedor(e, AvaliarSolicitacao(e));
  EXPECT_EQ(en.layout, LayoutEnrijecedor::Parede);
  ExpectQuatroDigitos(en.zw, 10.5, "zw");
  ExpectQuatroDigitos(en.Rs, 6562.5, "Rs");
  EXPECT_NEAR(en.Me, 0.0f, 0.01f);
  ExpectQuatroDigitos(en.fen1.valor, 390.6, "fen1");
  ExpectQuatroDigitos(en.fd, 2273, "fd");
}

// With a moment the pressure falls across the strip and the resultant moves toward the edge; the
// bending term of fen1 is 6·Me / (ten·zw²), on the section modulus of the strip (not Me / (ten·zw²)).
TEST(Enrijecedor, ParallelSectionBendsOnItsSectionModulus) {
  Entradas e = Base();
  e.Msd = 200000.0f, e.ten = 1.6f, e.Hen = 10.0f, e.fye = 2500.0f;
  const Avaliacao av = AvaliarSolicitacao(e);
  ASSERT_EQ(av.caso, Caso::C2);
  const Enrijecedor en = VerificarEnrijecedor(e, av);
  ASSERT_GT(en.Me, 0.0f);
  const double esperado = en.Rs / (10.5 * 1.6) + 6.0 * en.Me / (1.6 * 10.5 * 10.5);
  EXPECT_NEAR(en.fen1.valor, esperado, 1e-3 * esperado);
}

// Case 4 and the short plate form determine no web height; the web welds take the clear depth.
TEST(SoldasColuna, WebHeightWhereThePlateGivesNone) {
  Entradas e = Base();
  e.tracao = true;
  e.Nsd = 10000.0f;
  ASSERT_EQ(AvaliarSolicitacao(e).caso, Caso::C4);
  EXPECT_FLOAT_EQ(DimensoesSoldaColuna(e, Caso::C4).hw, 18.0f);  // dc − 2·t of the built-up wall
  e.secao = 23;
  e.naoEstendida = true;
  EXPECT_FLOAT_EQ(DimensoesSoldaColuna(e, Caso::C7).hw, 18.0f);  // dc − 2·tf
}

// NBR 8800:2008, 6.2.5, Tabela 8: an A36 plate (fy 2500) under an A572-50 I column (fy 3450), E70
// fillets of 8 mm. The fillets around a flange 2·20 − 1 = 39 cm long on the throat 0.8/√2:
// Af = 22.06 cm²; Nsd = 95100 kgf shares F = 47550 kgf to a flange, fsm = 2155 kgf/cm². The
// column's fy alone gave fRd1 = √2·0.6·3450/1.10 = 2661, so the weld metal's 0.6·4850/1.35 = 2156
// governed. The plate's base metal √2·0.6·2500/1.10 = 1928.5 governs: 1.118. A plate of the
// column's steel keeps 0.9999. 8 mm on the 10 mm flange and web and the 25 mm plate is within
// Tabela 10 (at least 5 mm); 4 mm is not.
TEST(SoldasColuna, BaseMetalOfTheWeakerPartAndTheLegs) {
  Entradas e = Base();
  e.secao = 23;
  e.Nsd = 95100.0f;
  e.fyc = 3450.0f, e.fyp = 2500.0f, e.fw = 4850.0f;
  e.aw = e.af = 0.8f;
  const Avaliacao av = AvaliarSolicitacao(e);
  const SoldasColuna s = VerificarSoldasColuna(e, av);
  ExpectQuatroDigitos(s.mesas.Af, 22.06, "Af");
  ExpectQuatroDigitos(s.mesas.fsm, 2155, "fsm");
  ExpectQuatroDigitos(s.mesas.fRd1, 1928, "fRd1 da placa");
  ExpectQuatroDigitos(s.mesas.razao, 1.118, "razão");
  EXPECT_FALSE(s.mesas.passa);
  EXPECT_TRUE(s.pernas.passa);
  e.fyp = 3450.0f;
  const SoldasColuna controle = VerificarSoldasColuna(e, av);
  ExpectQuatroDigitos(controle.mesas.razao, 0.9999, "razão controle");
  EXPECT_TRUE(controle.mesas.passa);
  e.aw = e.af = 0.4f;
  const SoldasColuna fina = VerificarSoldasColuna(e, av);
  EXPECT_FALSE(fina.pernas.mesas.passaMin);
  EXPECT_FALSE(fina.pernas.alma.passaMin);
  EXPECT_FLOAT_EQ(fina.pernas.alma.dwMin, 0.5f);

  // A tee column of the program in case 7 takes N and M at its flange welds as every other column:
  // Lf = 2·20 = 40 (not I-shaped in the program), Af = 40·0.8/√2 = 22.63 cm², F = 95100/2 = 47550
  // kgf, fsm = 2101 kgf/cm² against the A36 plate's 1928.5: 1.090, refused. As one group in shear,
  // V/Aw = 4000/53.17 = 75.2 kgf/cm² passed at 0.039. With M = 190000: F = 190000/19 + 47550 = 57550.
  const test::ConstrucaoEmTeste programa(Construcao::Programa);
  e.construcao = Construcao::Programa;
  e.secao = TipoSecaoAtual("TEE");
  e.fyc = e.fyp = 2500.0f;
  e.aw = e.af = 0.8f;
  ASSERT_EQ(AvaliarSolicitacao(e).caso, Caso::C7);
  const SoldasColuna tee = VerificarSoldasColuna(e, AvaliarSolicitacao(e));
  ExpectQuatroDigitos(tee.mesas.Af, 22.63, "Af do tê");
  ExpectQuatroDigitos(tee.mesas.fsm, 2101, "fsm do tê");
  ExpectQuatroDigitos(tee.mesas.razao, 1.090, "razão do tê");
  EXPECT_FALSE(tee.mesas.passa);
  e.Msd = 190000.0f;
  ExpectQuatroDigitos(VerificarSoldasColuna(e, AvaliarSolicitacao(e)).mesas.F, 57550, "F do tê com M");
}

// NBR 8800:2008, 6.2.2.2: the effective length of a fillet is its whole length. Around an I column's
// flange (bf = 20, tw = 1 cm) the outer fillet runs 20 cm and the inner ones stop at the web:
// Lf = 2·20 − 1 = 39 cm, where 2·bf = 40 counted the web's footprint as weld (2.6 % too low a
// stress). The host library's tees count as I-shaped as they do for the plate; a tee in the program
// and the walls of the built-up and box columns keep 2·bc. W 250 x 73 (bf 25.4, tw 0.864):
// Lf = 49.94 cm, fsm 12.764 -> 12.985 kN/cm² in brig_I_compressao_estendida.
TEST(SoldasColuna, FlangeFilletsStopAtTheWeb) {
  struct Caso_ {
    const char* designacao;
    Construcao construcao;
    bool tracao;
    float Lf;
  };
  const Caso_ casos[] = {
      {"W", Construcao::Programa, false, 39.0f},           // case 7
      {"W", Construcao::Programa, true, 39.0f},            // case 5
      {"W", Construcao::BibliotecaHost, false, 39.0f},
      {"TEE", Construcao::BibliotecaHost, false, 39.0f},
      {"TEE", Construcao::Programa, true, 40.0f},          // case 5, not I-shaped in the program
      {"BOX", Construcao::Programa, false, 40.0f},         // case 2, bc = bf
  };
  for (const Caso_& c : casos) {
    SCOPED_TRACE(std::string(c.designacao) + (c.construcao == Construcao::Programa ? " program" : " host library"));
    const test::ConstrucaoEmTeste variante(c.construcao);
    Entradas e = Base();
    e.construcao = c.construcao;
    e.secao = TipoSecaoAtual(c.designacao);
    e.tracao = c.tracao;
    e.Nsd = c.tracao ? 10000.0f : e.Nsd;
    const Avaliacao av = AvaliarSolicitacao(e);
    const SoldasColuna s = VerificarSoldasColuna(e, av);
    EXPECT_FLOAT_EQ(s.mesas.Lf, c.Lf);
    EXPECT_FLOAT_EQ(s.mesas.Af, c.Lf * s.mesas.thf);
  }
  Entradas w = Base();
  w.secao = TipoSecaoAtual("W");
  w.coluna = {.d = 25.4f, .bf = 25.4f, .tf = 1.42f, .tw = 0.864f};
  ExpectQuatroDigitos(ComprimentoSoldaMesa(w, DimensoesSoldaColuna(w, Caso::C8)), 49.94, "Lf W 250 x 73");
}

// The same inputs in both builds. The host library takes a tee column ("TEE" 19, "TW" 28, "TS" 29)
// as I-shaped where the plate and the column welds ask: the sector form of an extended plate and
// the flange welds' 2·bf − tw. The host reads Af1 and Af2 only while their inputs are enabled and keeps each weld leg
// as typed.
TEST(Hospedeiro, TeesBuiltUpWeldsAndTheInputsRead) {
  struct Variante {
    const char* nome;
    Construcao construcao;
    bool teeI;          // tee as I-shaped: sector form in case 7
    float Af1;          // read with its input disabled (cm)
    float af;           // the flange leg with only the web's input enabled (cm)
  };
  const Variante casos[] = {
      {"program", Construcao::Programa, false, 4.0f, 0.8f},
      {"host library", Construcao::BibliotecaHost, true, 0.0f, 1.0f},
  };
  for (const Variante& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* tee : {"TEE", "TW", "TS"}) EXPECT_EQ(ColunaI(TipoSecaoAtual(tee), c.construcao), c.teeI) << tee;
    EXPECT_TRUE(ColunaI(TipoSecaoAtual("W"), c.construcao));
    EXPECT_FALSE(ColunaI(secao::Box(), c.construcao));

    Entradas e = Base();
    e.construcao = c.construcao;
    e.secao = 19;
    e.coluna = {.d = 20.0f, .bf = 20.0f, .tf = 1.0f, .tw = 1.0f};
    const Avaliacao av = AvaliarSolicitacao(e);
    ASSERT_EQ(av.caso, Caso::C7);
    EXPECT_EQ(VerificarPlacaPerfilI(e, av).setores, c.teeI);

    ValoresEntrada v;
    for (const auto& [celula, mm] : {std::pair{52, 40.0f}, {53, 30.0f}, {64, 8.0f}, {65, 10.0f}}) v.DefinirReal(celula, mm);
    Opcoes o;
    o.construcao = c.construcao;
    o.afHabilitadas = false;
    o.almaHabilitada = true;
    o.mesaHabilitada = false;
    const Entradas lidas = LerEntradas(v, Acos{}, o);
    EXPECT_FLOAT_EQ(lidas.Af1, c.Af1);
    EXPECT_FLOAT_EQ(lidas.Af2, c.Af1 == 0.0f ? 0.0f : 3.0f);
    EXPECT_FLOAT_EQ(lidas.af, c.af);
    o.afHabilitadas = true;
    EXPECT_FLOAT_EQ(LerEntradas(v, Acos{}, o).Af1, 4.0f) << "enabled, both builds read it";
  }
}

}  // namespace
}  // namespace pelvarn::base_rigid
