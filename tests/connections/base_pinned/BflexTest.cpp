// The checks of the pinned base, each against a hand calculation. kgf, cm, kgf/cm², kgf·cm.

#include "connections/base_pinned/Bflex.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::base_pinned {
namespace {

using teste::ExpectQuatroDigitos;

TEST(FatorKm, InterpolatedBetweenTheTablePointsAndOneOutsideIt) {
  struct Caso {
    float r, Km;
  };
  const Caso casos[] = {
      {0.0f, 0.0f},      {0.125f, 0.166f}, {0.25f, 0.332f}, {0.5f, 0.37f},   {0.6f, 0.3932f},
      {0.75f, 0.428f},   {1.0f, 0.509f},   {1.2f, 1.0f},    {-0.1f, 1.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(FatorKm(c.r), c.Km, 1e-6);
  }
}

Entradas Base() {
  Entradas e;
  e.H = 40.0f, e.B = 30.0f, e.tp = 1.25f;
  e.d = 20.0f, e.bf = 20.0f, e.tf = 1.0f, e.tw = 0.8f;
  e.Hc = 60.0f, e.Bc = 50.0f, e.fck = 250.0f;
  e.fyp = 2500.0f, e.fyb = 2500.0f, e.fyc = 3450.0f, e.fw = 4850.0f;
  e.phi = 2.0f, e.fych = 2500.0f, e.fuch = 4000.0f;
  e.Nsd = 10000.0f, e.Vsd = 5000.0f;
  e.h = 10.0f, e.ta = 3.0f, e.tb = 2.5f, e.bw = 0.6f;
  e.s = 5.0f, e.aw = 0.8f, e.af = 1.0f;
  return e;
}

TEST(BaseComprimida, Cantilevers) {
  Entradas e = Base();
  const Balancos b = CalcularBalancos(e, 10.0f, 200.0f);
  ExpectQuatroDigitos(b.m, 10.5, "m");   // (40 − 0.95·20) / 2
  ExpectQuatroDigitos(b.n, 7.0, "n");    // (30 − 0.8·20) / 2
  ExpectQuatroDigitos(b.nLinha, 5.0, "n'");
  ExpectQuatroDigitos(b.l, 10.5, "l");
  ExpectQuatroDigitos(b.P, 4000, "P");   // σ·bf·d
  ExpectQuatroDigitos(b.AH, 20.0, "AH");
}

// Bellei: tpmin = l·1.49·√(σ / fyp) = 10.5·1.49·√(10 / 2500) = 0.9895 < 1.2: the 12 mm advice.
// AISC: t1 = l·√(2σ / (fyp / 1.1)) = 10.5·√(20 / 2272.7) = 0.9850.
TEST(BaseComprimida, MinimumThicknessByEitherMethod) {
  Entradas e = Base();
  e.opcoes.bellei = true;
  const EspessuraMinima bellei = VerificarEspessuraMinima(e, CalcularBalancos(e, 10.0f, 200.0f), 10.0f, 200.0f);
  ExpectQuatroDigitos(bellei.tpmin, 0.9895, "tpmin Bellei");
  EXPECT_TRUE(bellei.passa);
  EXPECT_TRUE(bellei.recomendar12);

  e.opcoes.bellei = false;
  const EspessuraMinima aisc = VerificarEspessuraMinima(e, CalcularBalancos(e, 10.0f, 200.0f), 10.0f, 200.0f);
  ExpectQuatroDigitos(aisc.t1, 0.9850, "t1");
  EXPECT_FALSE(aisc.recomendar12);
  e.tp = aisc.tpmin;
  EXPECT_TRUE(VerificarEspessuraMinima(e, CalcularBalancos(e, 10.0f, 200.0f), 10.0f, 200.0f).passa);
}

// Rv = 0.252·π·2²/4·4000 = 3167; Vo = 5000 / 2 = 2500; ratio 0.7895.
TEST(BaseComprimida, AnchorBoltsInShear) {
  const CorteChumbadores c = VerificarCorteChumbadoresComprimida(Base());
  ExpectQuatroDigitos(c.Ach, 3.142, "Ach");
  ExpectQuatroDigitos(c.Rv, 3167, "Rv");
  ExpectQuatroDigitos(c.razao, 0.7895, "Vo/Rv");
  EXPECT_TRUE(c.passa);
}

// h = 10, ta = 3, V = 5000, B = 30: σ = 5000 / (7·30) = 23.81, M = 5000·6.5 = 32500;
// bw = 0.6, tb = 2.5: Aw = 0.6·30·2 / √2 = 25.46, Ww = 30·0.6·2.5 / √2 = 31.82.
TEST(BarraCisalhamento, PressureShearBendingAndWelds) {
  Entradas e = Base();
  ExpectQuatroDigitos(VerificarPressaoBarra(e).sigma, 23.81, "sigma");
  ExpectQuatroDigitos(VerificarCorteBarra(e).tau, 66.67, "tau");
  const FlexaoBarra f = VerificarFlexaoBarra(e);
  ExpectQuatroDigitos(f.M, 32500, "M");
  EXPECT_EQ(f.MRd, f.MRdel);  // 1.25·B·tb²/6 < B·tb²/4
  const SoldaBarra s = VerificarSoldaBarra(e, f.M);
  ExpectQuatroDigitos(s.Aw, 25.46, "Aw");
  ExpectQuatroDigitos(s.Ww, 31.82, "Ww");
  ExpectQuatroDigitos(s.Rdw, 2156, "Rdw");  // 0.6·4850 / 1.35
  ExpectQuatroDigitos(s.Rdb, 1928, "Rdb");  // √2·0.6·2500 / 1.1 = 1928.5
  EXPECT_EQ(s.Rd, s.Rdb);
  // NBR 8800:2008, 6.2.5, Tabela 8: an A572-50 bar (fy 3450) on the A36 plate still takes the
  // plate's base metal, 1928.5 below the weld metal (the bar's 2661 alone gave the weld metal's
  // 2156); on a plate of the bar's steel the weld metal governs.
  e.fyb = 3450.0f;
  ExpectQuatroDigitos(VerificarSoldaBarra(e, f.M).Rdb, 1928, "Rdb da placa");
  e.fyp = 3450.0f;
  EXPECT_EQ(VerificarSoldaBarra(e, f.M).Rd, VerificarSoldaBarra(e, f.M).Rdw);  // Rdb = 2661
  // 6 mm on the 25 mm bar and the plate of 12.5 mm: at least 5 mm.
  EXPECT_TRUE(s.perna.passa);
}

// The bar's side face gets no confinement from the plate's area: NBR 8800:2008, 6.6.5 with A2 = A1 =
// (h − ta)·B gives 250 / 1.96 = 127.55 kgf/cm². The plate 40 x 30 on the block 60 x 50: A2 of the
// plate is its similar concentric area, k = min(60 / 40, 50 / 30) = 1.5, A2 = 2.25·1200 = 2700 (not
// the face's 3000); the program's √(2700 / 1200)·0.7·250 / 1.4 = 187.5 passed V = 31 500 kgf (σ =
// 31 500 / (7·30) = 150, ratio 0.8); the clause fails it at 1.176. On a block the size of the plate
// the program's 0.5·250 = 125 is the lower and stays.
TEST(BarraCisalhamento, BearingOfTheFaceBoundedByTheClause) {
  Entradas e = Base();
  e.Vsd = 31500.0f;
  const PressaoBarra p = VerificarPressaoBarra(e);
  EXPECT_NEAR(p.A2, 2700.0f, 0.01f);
  EXPECT_NEAR(p.sigma, 150.0f, 0.01f);
  ExpectQuatroDigitos(p.fcRd, 127.6, "fcRd by 6.6.5");
  EXPECT_FALSE(p.passa);
  ExpectQuatroDigitos(p.razao, 1.176, "sigma / fcRd");
  e.Hc = e.H, e.Bc = e.B;
  e.Vsd = 5000.0f;
  const PressaoBarra controle = VerificarPressaoBarra(e);
  EXPECT_FLOAT_EQ(controle.fcRd, 125.0f);
  EXPECT_TRUE(controle.passa);
}

TEST(BarraCisalhamento, PressureEqualToTheResistancePasses) {
  Entradas e = Base();
  const PressaoBarra p = VerificarPressaoBarra(e);
  e.Vsd = p.fcRd * (e.h - e.ta) * e.B;
  const PressaoBarra igual = VerificarPressaoBarra(e);
  EXPECT_TRUE(igual.passa);
}

// tp = 1.25, fyp = 2500: W = 0.2604, Zp = 0.3906 per cm; MRd = MRd,el = 1.25·0.2604·2500 / 1.1
// = 739.8. c = s = 5, a = 20 − 2·1 = 18, r = 0.2778: Km = 0.332 + 0.038·0.0278 / 0.25 = 0.3362;
// Md = 0.3362·5000 = 1681 > MRd: the plate must be thicker.
TEST(BaseTracionada, PlateUnderThePullOfTheBolts) {
  const PlacaTracao p = VerificarPlacaTracao(Base());
  ExpectQuatroDigitos(p.W, 0.2604, "W");
  ExpectQuatroDigitos(p.Zp, 0.3906, "Zp");
  EXPECT_FALSE(p.plastico);
  ExpectQuatroDigitos(p.MRd, 739.8, "MRd");
  ExpectQuatroDigitos(p.Km, 0.3362, "Km");
  ExpectQuatroDigitos(p.Md, 1681, "Md");
  EXPECT_FALSE(p.passa);
}

// Rv = 0.4·3.1416·4000 / 1.35 = 3723 in tension, Vo = 2500.
TEST(BaseTracionada, AnchorBoltsInShear) {
  const CorteChumbadores c = VerificarCorteChumbadoresTracionada(Base());
  ExpectQuatroDigitos(c.Rv, 3723, "Rv");
  EXPECT_TRUE(c.passa);
}

// The prepared column and its weld group by shape: d 254, bf 127 (mm), tf 10, tw 6, legs 8 and 10.
// Both builds number the shapes their own way ("CA" 9 and 6, "BOX" 11 and 7) and give the same
// column, weld and anchor spacing for the same designation.
// The column's welds as a group, W column 20 x 20, tf 10, tw 8 mm, legs 8 (web) and 10 mm (flanges):
// Aw = ((20 − 2)·0.8 + (40 − 1.6)·2·1.0)/√2 = 64.49 cm². NBR 8800:2008, 6.2.5, Tabela 8: the A36
// plate's base metal √2·0.6·64.49·2500/1.10 = 124400 kgf governs, below the weld metal
// 0.6·64.49·4850/1.35 = 139000 (the A572-50 column's 171600 gave the latter). In uplift the group
// carries the tension too: Nsd 130000 and Vsd 5000 give √(5000² + 130000²) = 130100 kgf, 1.046,
// where V alone passed at 5000/139000 = 0.036. In compression the welds take V only.
TEST(SoldaPilar, UpliftAndTheWeakerPart) {
  Entradas e = Base();
  e.Nsd = 130000.0f;
  e.opcoes.tracao = true;
  const checks::SoldaGrupo s = VerificarSoldaPilar(e);
  ExpectQuatroDigitos(s.Aw, 64.49, "Aw");
  ExpectQuatroDigitos(s.FRdwa, 124400, "FRdwa da placa");
  ExpectQuatroDigitos(s.FRdw, 124400, "FRdw");
  ExpectQuatroDigitos(s.FSd, 130100, "FSd");
  ExpectQuatroDigitos(s.razao, 1.046, "razão");
  EXPECT_FALSE(s.passa);
  e.opcoes.tracao = false;
  const checks::SoldaGrupo c = VerificarSoldaPilar(e);
  EXPECT_EQ(c.FSd, e.Vsd);
  EXPECT_TRUE(c.passa);
  // The legs: 8 mm on the 8 mm web and 10 mm on the 10 mm flanges, over the 12.5 mm plate: at
  // least 5 mm each.
  EXPECT_TRUE(VerificarPernasSoldaPilar(e).passa);
  e.aw = 0.3f;
  EXPECT_FALSE(VerificarPernasSoldaPilar(e).alma.passaMin);
}

TEST(SoldaPilar, ThroatAreaByShapeFromTheValueBlockInBothBuilds) {
  ValoresEntrada v;
  v.DefinirReal(14, 254.0f);
  v.DefinirReal(15, 127.0f);
  v.DefinirReal(16, 10.0f);
  v.DefinirReal(17, 6.0f);
  v.DefinirReal(64, 8.0f);
  v.DefinirReal(65, 10.0f);
  v.DefinirReal(11, 25.0f);  // s (mm)
  struct Caso {
    const char* designacao;
    bool p1;
    float d, bf, Aw;
    float distancia;  // between the anchors across the column (cm)
  };
  const Caso casos[] = {
      // (bc·2 + dc)·2·aw / √2 with dc = 2·12.7, bc = 25.4: (50.8 + 25.4)·1.6 / √2 = 86.21;
      // 2·s + d = 5.0 + 25.4
      {"CA 254 x 127", true, 25.4f, 25.4f, 86.21f, 30.4f},
      // turned: bc = 2·12.7, dc = 25.4: (50.8 + 25.4)·1.6 / √2 = 86.21; 2·s + 2·bf = 5.0 + 50.8
      {"CA 254 x 127", false, 25.4f, 25.4f, 86.21f, 55.8f},
      // (dc + bc)·2·aw / √2 = 38.1·1.6 / √2 = 43.11; 2·s + bf = 5.0 + 12.7
      {"BOX 254 x 127", true, 25.4f, 12.7f, 43.11f, 17.7f},
      // ((25.4 − 2)·0.8 + (25.4 − 1.2)·2·1.0) / √2 = (18.72 + 48.4) / √2 = 47.46; 2·s + tw = 5.0 + 0.6
      {"W 250 x 32.7", true, 25.4f, 12.7f, 47.46f, 5.6f},
      {"Selecionar perfil", true, 25.4f, 12.7f, 47.46f, 5.6f},
  };
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    const test::ConstrucaoEmTeste variante(construcao);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.designacao) + (construcao == Construcao::Programa ? " program" : " host library"));
      Opcoes o;
      o.secao = TipoSecaoAtual(c.designacao);
      o.p1 = c.p1;
      const Entradas e = LerEntradas(v, Acos{}, o);
      ExpectQuatroDigitos(e.d, c.d, "d");
      ExpectQuatroDigitos(e.bf, c.bf, "bf");
      EXPECT_EQ(e.tf == e.tw, o.secao == SecaoCaixaDuplaU() || o.secao == SecaoBox());
      ExpectQuatroDigitos(AreaSoldaPilar(e), c.Aw, "Aw");
      ExpectQuatroDigitos(DistanciaEntreChumbadores(e), c.distancia, "distancia");
    }
  }
}

TEST(Ancoragem, DistanceBetweenTheBoltsAcrossTheColumn) {
  Entradas e = Base();
  EXPECT_FLOAT_EQ(DistanciaEntreChumbadores(e), 10.8f);   // 2·s + tw
  e.opcoes.secao = SecaoBox();
  EXPECT_FLOAT_EQ(DistanciaEntreChumbadores(e), 30.0f);   // 2·s + bf
  e.opcoes.secao = SecaoCaixaDuplaU();
  EXPECT_FLOAT_EQ(DistanciaEntreChumbadores(e), 30.0f);   // 2·s + d upright
  e.opcoes.p1 = false;
  EXPECT_FLOAT_EQ(DistanciaEntreChumbadores(e), 50.0f);   // 2·s + 2·bf turned
}

TEST(Ancoragem, ConesOnlyForABaseInTension) {
  Entradas e = Base();
  e.opcoes.nbr = false;
  e.lAisc = e.lAiscDigitado = 24.0f;
  EXPECT_FALSE(CalcularAncoragem(e).cones);
  e.opcoes.tracao = true;
  const Ancoragem a = CalcularAncoragem(e);
  EXPECT_TRUE(a.cones);
  EXPECT_FLOAT_EQ(a.aisc.T, 5000.0f);
}

// The host library takes the anchors' tension without a pulling force as Nsd / 4 and writes both
// cones always; it reads the shear bar only with the bar. The same inputs in both builds.
// Host, compression: T = 10000 / 4 = 2500 kgf; Acone = T / (0.055·fck) = 2500 / 13.75 = 181.8 cm²;
// lc = √(Acone / π) = √57.87 = 7.608 cm.
TEST(Ancoragem, HostLibraryTensionConesAndShearBar) {
  struct Caso {
    const char* nome;
    Construcao construcao;
    bool tracao;
    float T;
    bool cones;
    float h;  // the bar's height read without the bar (cm)
  };
  const Caso casos[] = {
      {"program, compression", Construcao::Programa, false, 0.0f, false, 8.0f},
      {"host, compression", Construcao::BibliotecaHost, false, 2500.0f, true, 0.0f},
      {"program, tension", Construcao::Programa, true, 5000.0f, true, 8.0f},
      {"host, tension", Construcao::BibliotecaHost, true, 5000.0f, true, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Entradas e = Base();
    e.opcoes.construcao = c.construcao;
    e.opcoes.nbr = false;
    e.opcoes.tracao = c.tracao;
    e.opcoes.compressao = !c.tracao;
    e.lAisc = e.lAiscDigitado = 24.0f;
    const Ancoragem a = CalcularAncoragem(e);
    EXPECT_FLOAT_EQ(a.aisc.T, c.T);
    EXPECT_EQ(a.cones, c.cones);
    if (c.construcao == Construcao::BibliotecaHost && !c.tracao) {
      ExpectQuatroDigitos(a.aisc.isolado.Acone, 181.8, "Acone");
      ExpectQuatroDigitos(a.aisc.isolado.lc, 7.608, "lc");
    }

    ValoresEntrada v;
    for (const auto& [celula, mm] : {std::pair{22, 80.0f}, {23, 30.0f}, {24, 25.0f}, {31, 6.0f}}) v.DefinirReal(celula, mm);
    Opcoes semBarra = e.opcoes;
    semBarra.barra = false;
    const Entradas lidas = LerEntradas(v, Acos{}, semBarra);
    EXPECT_FLOAT_EQ(lidas.h, c.h);
    EXPECT_FLOAT_EQ(lidas.bw, c.h == 0.0f ? 0.0f : 0.6f);
    Opcoes comBarra = semBarra;
    comBarra.barra = true;
    EXPECT_FLOAT_EQ(LerEntradas(v, Acos{}, comBarra).ta, 3.0f) << "with the bar both builds read it";
  }
}

}  // namespace
}  // namespace pelvarn::base_pinned
