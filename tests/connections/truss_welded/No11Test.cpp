// The calculation of the welded truss node: the cases, the section geometry, the split of a
// member's force among its fillets (the whole table), fillet 4 and the hand-over, and the gusset
// plate with its weld to the chord, against hand calculations to four significant digits.

#include "connections/truss_welded/No11.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/checks/ModuloElasticidade.h"
#include "app/core/Perfis.h"
#include "tests/support/ConstrucaoEmTeste.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::truss_welded {
namespace {

using teste::ExpectQuatroDigitos;

// The gusset plate the members are welded to: 8 mm of A36 (fy 2500 kgf/cm²).
constexpr checks::nbr8800::ParteSoldada kGoussetA36{0.8f, 2500.0f};

const DadosCaso& Caso_(int codigo) { return *CasoDoCodigo(codigo); }

// The deciding member's shape chooses the case by its word: both builds number the shapes their
// own way ("UENR" 8 and 3, "ULAM" 20 and 29, "CA" 9 and 6) and choose the same case.
TEST(No11Casos, CodigoEscolheOCasoEmAmbasAsConstrucoes) {
  struct Linha {
    const char* designacao;
    std::optional<Caso> caso;
  };
  const Linha linhas[] = {{"[ 100 x 40 x 3", Caso::C0},   {"[] 100 x 40 x 3", Caso::C1},   {"][ 100 x 40 x 3", Caso::C2_10},
                          {"IENR 100 x 50 x 17 x 3", Caso::C2_10}, {"2L 50 x 3", Caso::C4_5}, {"LL 50 x 3", Caso::C4_5},
                          {"UENR 100 x 50 x 17 x 3", Caso::C8}, {"CA 100 x 50 x 17 x 3", Caso::C9_11},
                          {"BOX 100 x 50 x 17 x 3", Caso::C9_11}, {"2LLM 50 x 4.8", Caso::C14_15_20},
                          {"LLLM 50 x 4.8", Caso::C14_15_20}, {"ULAM 150 x 12.2", Caso::C14_15_20},
                          {"L 50 x 3", std::nullopt}, {"TUBO 100 x 3", std::nullopt}, {"LLM 50 x 4.8", std::nullopt},
                          {"UAP 100", std::nullopt}, {"", std::nullopt}};
  for (const Construcao construcao : {Construcao::Programa, Construcao::BibliotecaHost}) {
    const test::ConstrucaoEmTeste variante(construcao);
    for (const Linha& l : linhas) {
      SCOPED_TRACE(std::string(l.designacao) + (construcao == Construcao::Programa ? " program" : " host library"));
      const DadosCaso* c = CasoDoCodigo(TipoSecaoAtual(l.designacao));
      ASSERT_EQ(c != nullptr, l.caso.has_value());
      if (c != nullptr) {
        EXPECT_EQ(c->caso, *l.caso);
      }
    }
  }
}

// Each case writes codes of its own thousand, rising through a member's calculation, beginning
// above its start code; the fillet-4 check ends in each case on the codes of its hand-over.
TEST(No11Casos, CodigosDeProgressoDeCadaCaso) {
  struct Linha {
    Caso caso;
    std::int32_t inicio;
    std::int32_t ultimo;  // the last code of the member, after the hand-over (7012: none there)
  };
  const Linha linhas[] = {{Caso::C0, 6001, 6019},    {Caso::C1, 7001, 7012},   {Caso::C2_10, 8001, 8014},
                          {Caso::C4_5, 9001, 9018},  {Caso::C8, 10001, 10026}, {Caso::C9_11, 11001, 11023},
                          {Caso::C14_15_20, 12001, 12040}};
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.inicio);
    std::int32_t anterior = l.inicio;
    for (int e = 0; e <= static_cast<int>(Etapa::Modulos); ++e) {
      const std::int32_t codigo = CodigoProgresso(l.caso, static_cast<Etapa>(e));
      if (codigo == 0) continue;
      EXPECT_GT(codigo, anterior) << "point " << e;
      EXPECT_LT(codigo, l.inicio + 999) << "point " << e;
      anterior = codigo;
    }
    EXPECT_EQ(anterior, l.ultimo);
  }
}

// Channel "[ 100 x 50 x 3" (cm): ri = 0.45, lb = 0.7065, e = 0.6, bp = 4.4, hp = 8.8,
// A = 0.3·(8.8 + 8.8 + 1.413) = 5.704 cm², xg = (4.4·2.65 + 0.363·0.45·0.7065)·0.6 / 5.704 + 0.15
// = 1.389 cm. Angle "2L 76 x 6.35": bp = 7.6 − 1.27 = 6.3295, A = 8.989 cm², xg = 2.195 cm.
// Rolled angle "2LLM 76 x 6.4": xg = (t²(d − t) + t·d²) / (2t(2d − t)) = 2.136 cm.
TEST(No11Geometria, CentroideDasSecoes) {
  Membro u;
  u.d = 10.0f, u.b = 5.0f, u.t = 0.3f, u.codigo = 0;
  const Secao s = GeometriaSecao(Caso_(0), u);
  ExpectQuatroDigitos(s.A, 5.704, "A do U");
  ExpectQuatroDigitos(s.xg, 1.389, "xg do U");

  Membro l;
  l.d = 7.6f, l.t = 0.635f, l.codigo = 4;
  const Secao a = GeometriaSecao(Caso_(4), l);
  ExpectQuatroDigitos(a.A, 8.989, "A da cantoneira");
  ExpectQuatroDigitos(a.xg, 2.195, "xg da cantoneira");

  Membro lm;
  lm.d = 7.6f, lm.t = 0.64f, lm.codigo = 14;
  ExpectQuatroDigitos(GeometriaSecao(Caso_(14), lm).xg, 2.136, "xg laminado");
}

TEST(No11Geometria, FatorDoComprimentoDeSolda) {
  EXPECT_EQ(FatorComprimento(Caso_(4), 4, true), 4);
  EXPECT_EQ(FatorComprimento(Caso_(4), 4, false), 2);
  EXPECT_EQ(FatorComprimento(Caso_(2), 14, true), 4);
  // Cases 0, 1, 8 and 9/11 always weld twice, whatever the member.
  EXPECT_EQ(FatorComprimento(Caso_(0), 4, true), 2);
  EXPECT_EQ(FatorComprimento(Caso_(8), 2, true), 2);
  EXPECT_EQ(FatorComprimento(Caso_(14), 15, true), 2);
}

// Cold-formed channel, t = 0.25 cm, fu = 4000 kgf/cm²: fillet 1 with Lw1/t = 25 exactly takes the
// long-weld formula 0.75·0.25·6.25·4000 / 1.8 = 2604 kgf; fillet 3 t·Lw·fu / 1.65; at t = 0.375 cm
// the weld metal does not limit, just above it does.
TEST(No11Resistencias, FiletesPerfilFormado) {
  Membro m;
  m.d = 10.0f, m.b = 5.0f, m.t = 0.25f, m.fu = 4000.0f, m.fy = 2500.0f, m.bw = 0.1f, m.codigo = 0;
  m.filete = {true, false, true, false};
  m.L = {3.125f, 0.0f, 5.0f, 0.0f};
  Resistencias r = DeterminarResistencias(Caso_(0), m, 4850.0f, true, kGoussetA36);
  EXPECT_EQ(r.filete[0].formula, FormulaFilete::Longo);
  ExpectQuatroDigitos(r.FRd(1), 2604.0, "FRd1 longo");
  ExpectQuatroDigitos(r.FRd(3), 6061.0, "FRd3");  // 0.25·10·4000 / 1.65
  EXPECT_EQ(r.FRd(2), 0.0f);

  m.L[0] = 2.5f;  // Lw1/t = 20: short weld, (1 − 0.2)·0.25·5·4000 / 1.65 = 2424 kgf
  r = DeterminarResistencias(Caso_(0), m, 4850.0f, true, kGoussetA36);
  EXPECT_EQ(r.filete[0].formula, FormulaFilete::Curto);
  ExpectQuatroDigitos(r.FRd(1), 2424.0, "FRd1 curto");

  m.t = 0.375f;
  m.L[0] = 20.0f;
  r = DeterminarResistencias(Caso_(1), m, 4850.0f, true, kGoussetA36);
  EXPECT_FALSE(r.filete[0].soldaGoverna);
  m.t = 0.38f;
  r = DeterminarResistencias(Caso_(1), m, 4850.0f, true, kGoussetA36);
  EXPECT_TRUE(r.filete[0].soldaGoverna);
  EXPECT_EQ(r.FRd(1), r.filete[0].FRdw);
}

// Hot-rolled "2LLM 76 x 6.4" in position 1 (k = 4), fillet 1 of 100 mm with bw = 6 mm, on the
// A36 gusset: FRdw = 0.6·4850·(0.6/√2)·40 / 1.35 = 36581 kgf.
// - A36 member: FRdMB = 0.6·2500·(0.6·40) / 1.10 = 32727 kgf, so FRd1 = 32727 kgf; fillet 4:
//   √2·0.6·2500 / 1.10 = 1928 kgf/cm² against 0.6·4850 / 1.35 = 2156.
// - NBR 8800:2008, 6.2.5, Tabela 8: an A572-50 member (fy 3450) on the A36 gusset. The member's fy
//   alone gave FRdMB = 0.6·3450·24/1.10 = 45160 kgf, so the weld metal's 36581 governed; the
//   gusset's base metal 32727 kgf governs: a member force of 35000 kgf passed at 0.957 and fails at
//   1.069. Fillet 4 likewise 1928 kgf/cm², not 2156.
// - Control: that member on a gusset of its own steel keeps the weld metal's 36581.
TEST(No11Resistencias, FiletesLaminados) {
  const struct {
    float fyMembro, fyGousset, FRdMB, FRd1;
  } casos[] = {{2500.0f, 2500.0f, 32730.0f, 32730.0f},
               {3450.0f, 2500.0f, 32730.0f, 32730.0f},
               {3450.0f, 3450.0f, 45160.0f, 36580.0f}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fyMembro);
    Membro m;
    m.d = 7.6f, m.t = 0.64f, m.fy = c.fyMembro, m.fu = 4000.0f, m.bw = 0.6f, m.codigo = 14;
    m.filete = {true, false, false, true};
    m.L = {10.0f, 0.0f, 0.0f, 8.0f};
    const Resistencias r = DeterminarResistencias(Caso_(14), m, 4850.0f, true, {0.8f, c.fyGousset});
    EXPECT_EQ(r.k, 4);
    ExpectQuatroDigitos(r.filete[0].FRdMB, c.FRdMB, "FRdMB");
    ExpectQuatroDigitos(r.filete[0].FRdw, 36580.0, "FRdw");
    ExpectQuatroDigitos(r.FRd(1), c.FRd1, "FRd1");
    if (c.fyGousset == 2500.0f) ExpectQuatroDigitos(r.filete4.fRd4, 1928.0, "fRd4");
  }
}

// NBR 8800:2008, 6.2.6.2: a fillet along the edges of an 8 mm angle may be at most 8 − 1.5 =
// 6.5 mm, so 7 mm fails; a 4 mm fillet on the angle and the 8 mm gusset is below the minimum of
// the thinner 8 mm (over 6.35 to 12.5 mm: 5 mm); a 5 mm fillet is within both.
TEST(No11Resistencias, PernaDosFiletesDoMembro) {
  Membro m;
  m.t = 0.8f, m.fy = 2500.0f, m.filete = {true, false, false, false};
  const struct {
    float bw;
    bool passaMin, passaMax;
  } casos[] = {{0.7f, true, false}, {0.4f, false, true}, {0.5f, true, true}};
  for (const auto& c : casos) {
    m.bw = c.bw;
    const std::vector<checks::PernaFilete> p = PernasMembro(m, kGoussetA36);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].limites.passaMin, c.passaMin) << c.bw;
    EXPECT_EQ(p[0].limites.passaMax, c.passaMax) << c.bw;
    ExpectQuatroDigitos(p[0].limites.dwMax, 0.65, "dw,max");
  }
  m.filete = {};
  EXPECT_TRUE(PernasMembro(m, kGoussetA36).empty());
}

// The split of N = 10000 kgf with FRd3 = 4000 kgf and xg = 2 cm over the eleven combinations and the
// three rules, then the hand-over with F4 = 500 kgf where fillet 4 is used (or the row's own F4).
// Rows 1010, 0110, 1011 and 0111 share |N| by every rule (rule A's quotient by xg divided a force
// by a length). Wherever fillet 3 is used it takes min(FRd3, |N|), the other fillets their share
// and what remains, never below zero, the same for either sign.
TEST(No11Divisao, TabelaDasCombinacoes) {
  struct Linha {
    int combinacao;
    int codigo;  // 0 rule A, 1 rule B, 2 rule C, 14 rule A hot-rolled
    float N;
    float F3, F2, F1;        // the split
    float F1final, F2final;  // after the hand-over
    float F4 = 500;          // where fillet 4 is used
  };
  const Linha linhas[] = {
      // the eleven combinations (fillets 1 2 3 4 as digits: 110 is 0110) by rule A (case 0), B (case 1)
      // and C (case 2/10)
      {1100, 0, 10000, 0, 5000, 5000, 5000, 5000}, {1100, 1, 10000, 0, 5000, 5000, 5000, 5000},
      {1100, 2, 10000, 0, 5000, 5000, 5000, 5000}, {1010, 0, 10000, 4000, 0, 6000, 6000, 0},
      {1010, 1, 10000, 4000, 0, 6000, 6000, 0}, {1010, 2, 10000, 4000, 0, 6000, 6000, 0},
      {1001, 0, 10000, 0, 0, 10000, 9500, 0}, {1001, 1, 10000, 0, 0, 10000, 9500, 0},
      {1001, 2, 10000, 0, 0, 10000, 9500, 0}, {110, 0, 10000, 4000, 6000, 0, 0, 6000},
      {110, 1, 10000, 4000, 6000, 0, 0, 6000}, {110, 2, 10000, 4000, 6000, 0, 0, 6000},
      {101, 0, 10000, 0, 10000, 0, 0, 9500}, {101, 1, 10000, 0, 10000, 0, 0, 9500},
      {101, 2, 10000, 0, 10000, 0, 0, 9500}, {11, 0, 10000, 4000, 0, 0, 0, 0},
      {11, 1, 10000, 4000, 0, 0, 0, 0}, {11, 2, 10000, 4000, 0, 0, 0, 0},
      {1110, 0, 10000, 4000, 2500, 3500, 3500, 2500}, {1110, 1, 10000, 4000, 2500, 3500, 3500, 2500},
      {1110, 2, 10000, 4000, 5000, 1000, 1000, 5000}, {1101, 0, 10000, 0, 5000, 5000, 4500, 4500},
      {1101, 1, 10000, 0, 5000, 5000, 4500, 4500}, {1101, 2, 10000, 0, 5000, 5000, 4500, 4500},
      {1011, 0, 10000, 4000, 0, 6000, 5500, 0}, {1011, 1, 10000, 4000, 0, 6000, 5500, 0},
      {1011, 2, 10000, 4000, 0, 6000, 5500, 0}, {111, 0, 10000, 4000, 6000, 0, 0, 5500},
      {111, 1, 10000, 4000, 6000, 0, 0, 5500}, {111, 2, 10000, 4000, 6000, 0, 0, 5500},
      {1111, 0, 10000, 4000, 2500, 3500, 3000, 2000}, {1111, 1, 10000, 4000, 3000, 3000, 2500, 2500},
      {1111, 2, 10000, 4000, 3000, 3000, 2500, 2500},
      // compressed members, the hot-rolled last row: the same split as a tensioned member (the
      // hot-rolled row took |N − FRd3 − F2| = 16500 on fillet 1 at N = −10000)
      {1100, 2, -10000, 0, -5000, -5000, 5000, 5000},
      {1101, 1, -10000, 0, 5000, 5000, 4500, 4500},
      {1111, 0, -10000, 4000, 2500, 3500, 3000, 2000},
      {1111, 14, -10000, 4000, 2500, 3500, 3000, 2000},
      {1111, 14, 10000, 4000, 2500, 3500, 3000, 2000},
      // 1111 below FRd3 + F2 (rule A) or FRd3 (rules B, C): nothing left for fillets 1 and 2, where
      // rule A's |N| − FRd3 − F2 = −1750 at N = 3000 and rules B and C's 0.5·(|N| − FRd3) = −1000 at
      // N = 2000 came back as magnitudes; F4 = |E1 − E2| = 0 there.
      {1111, 0, 3000, 3000, 750, 0, 0, 750, 0}, {1111, 14, -3000, 3000, 750, 0, 0, 750, 0},
      {1111, 1, 2000, 2000, 0, 0, 0, 0, 0},     {1111, 2, -2000, 2000, 0, 0, 0, 0, 0},
      {1111, 1, 6000, 4000, 1000, 1000, 1000, 1000, 0},
      // 1011 and 0111 with fillet 4: |N − FRd3| gave 1000 at N = 3000 and 14000 at N = −10000
      {1011, 0, 3000, 3000, 0, 0, 0, 0, 0},      {1011, 1, -10000, 4000, 0, 6000, 5500, 0},
      {111, 2, 3000, 3000, 0, 0, 0, 0, 0},       {111, 0, -10000, 4000, 6000, 0, 0, 5500},
      // fillets 3 and 4: fillet 3 up to |N|
      {11, 1, 3000, 3000, 0, 0, 0, 0, 0},
      // A box member's three fillets (1110) share |N| whatever its sign, by every rule: fillet 3 up
      // to FRd3 = 4000 and never more than |N|, fillet 2 its share, fillet 1 the rest, never below 0.
      {1110, 0, -10000, 4000, 2500, 3500, 3500, 2500}, {1110, 2, 3000, 3000, 1500, 0, 0, 1500},
      {1110, 2, -10000, 4000, 5000, 1000, 1000, 5000},
      {1110, 1, -10000, 4000, 2500, 3500, 3500, 2500},
      {1110, 1, 6000, 4000, 1500, 500, 500, 1500},
      {1110, 1, 5000, 4000, 1250, 0, 0, 1250},   // below FRd3 + F2: nothing left for fillet 1
      {1110, 1, 3000, 3000, 750, 0, 0, 750},     // below FRd3: fillet 3 takes all of it
      {1110, 1, -3000, 3000, 750, 0, 0, 750},
      // Two fillets without fillet 4 (1010, 0110) share |N| the same way, by every rule.
      {1010, 0, 3000, 3000, 0, 0, 0, 0}, {1010, 2, -10000, 4000, 0, 6000, 6000, 0},
      {110, 1, 3000, 3000, 0, 0, 0, 0},  {110, 2, -10000, 4000, 6000, 0, 0, 6000},
  };

  for (const Linha& l : linhas) {
    SCOPED_TRACE(testing::Message() << l.combinacao << " codigo " << l.codigo << " N " << l.N);
    Esforcos e;
    ASSERT_TRUE(DividirEsforco(Caso_(l.codigo), l.combinacao, l.N, 2.0f, 4000.0f, e));
    EXPECT_FLOAT_EQ(e.F3, l.F3);
    EXPECT_FLOAT_EQ(e.F2, l.F2);
    EXPECT_FLOAT_EQ(e.F1, l.F1);
    const float F4 = l.combinacao % 10 == 1 ? l.F4 : 0.0f;
    Transferir(l.combinacao, F4, e);
    EXPECT_FLOAT_EQ(e.F1, l.F1final);
    EXPECT_FLOAT_EQ(e.F2, l.F2final);
    EXPECT_GE(e.F3, 0.0f);
  }
}

TEST(No11Divisao, CombinacaoForaDaTabelaMantemOsEsforcos) {
  Esforcos e{1.0f, 2.0f, 3.0f};
  EXPECT_FALSE(DividirEsforco(Caso_(0), 1000, 10000.0f, 2.0f, 4000.0f, e));
  EXPECT_EQ(e.F1, 1.0f);
  EXPECT_EQ(e.F2, 2.0f);
  EXPECT_EQ(e.F3, 3.0f);
}

TEST(No11Filete4, ForcaTensoesEVeredito) {
  Membro m;
  m.filete = {true, true, false, true};
  m.L = {0, 0, 0, 5.0f};
  m.bw = 0.5f;
  m.theta = 0.7853982f;  // 45°
  m.N = 10000.0f;
  // F4 = |E1 − E2|, the difference: 800 − 300 = 500 kgf on Aw4 = 2·5·0.5/√2 = 3.536 cm²,
  // sr4 = 500 / 3.536 = 141.4 kgf/cm².
  Excessos x{true, true, 800.0f, 300.0f};
  Filete4 f = VerificarFilete4(m, 2, x, 0.0f, 141.42f);
  ExpectQuatroDigitos(f.F4, 500.0, "F4");
  ExpectQuatroDigitos(f.Aw4, 3.536, "Aw4");
  ExpectQuatroDigitos(f.sr4, 141.4, "sr4");
  EXPECT_FALSE(f.passa);
  EXPECT_TRUE(VerificarFilete4(m, 2, x, 0.0f, f.sr4).passa);  // equality passes

  // Fillets 3 and 4 only: F4 = max(0, |N| − F3), what fillet 3 leaves of |N| whatever its sign
  // (|N − F3| gave a compressed member 14000).
  m.filete = {false, false, true, true};
  for (const float N : {10000.0f, -10000.0f}) {
    m.N = N;
    f = VerificarFilete4(m, 2, Excessos{}, 4000.0f, 1000.0f);
    EXPECT_TRUE(f.semFiletes12);
    EXPECT_FLOAT_EQ(f.F4, 6000.0f) << N;
  }
  m.N = 10000.0f;

  // The montante (π/2 in single precision): a small force has no horizontal stress at all.
  m.theta = 1.5707964f;
  m.N = 4100.0f;
  f = VerificarFilete4(m, 2, Excessos{}, 4000.0f, 1000.0f);
  EXPECT_EQ(f.sh4, 0.0f);
  EXPECT_GT(f.sv4, 0.0f);
}

// Gusset plate 300 x 150 x 8 mm with the groove weld, NOA = 10000, NOB = 4000 kgf and ey = 10 cm,
// below the plate's height: eg = 10 − 15 = −5 cm, Mg = −30000 kgf·cm. The normal stress is the
// magnitude |Mg| / Wg = 30000 / (0.8·30²/6 = 120) = 250 kgf/cm², a ratio 250 / (2500/1.10) = 0.11.
TEST(No11Gousset, TensaoNormalPelaMagnitudeDoMomento) {
  const ChapaGousset c = VerificarChapaGousset(Gousset::Entalhe, 10000.0f, 4000.0f, 0.0f, 30.0f, 15.0f, 0.8f, 10.0f,
                                               10.0f, 2500.0f, 4000.0f);
  ExpectQuatroDigitos(c.Mg, -30000.0, "Mg");
  ExpectQuatroDigitos(c.Nmax, 250.0, "Nmax");
  ExpectQuatroDigitos(c.razaoN, 0.11, "razão normal");
  EXPECT_TRUE(c.passaN);
  ExpectQuatroDigitos(c.taug, 250.0, "taug");  // 6000 / 24
  // NOA = NOB: no force, no stress, both pass.
  const ChapaGousset zero = VerificarChapaGousset(Gousset::Filete, 5000.0f, 5000.0f, 0.0f, 30.0f, 15.0f, 0.8f, 10.0f,
                                                  20.0f, 2500.0f, 4000.0f);
  EXPECT_EQ(zero.Nmax, 0.0f);
  EXPECT_TRUE(zero.passaN && zero.passaV);
}

// The plate's shear by NBR 8800:2008, 6.5.5 b), the whole Vg = 6000 kgf on Ag = 0.8·30 = 24 cm²:
// taug = 250 kgf/cm². An A36 plate (fy = 2500, fu = 4000) yields first, 0.6·2500 / 1.10 = 1364
// against 0.6·4000 / 1.35 = 1778; a plate of fy = 4500, fu = 5000 typed by the user ruptures first,
// 0.6·5000 / 1.35 = 2222 against 0.6·4500 / 1.10 = 2455 (+10.5 % by the yield limit alone).
TEST(No11Gousset, CisalhamentoComoElementoDeLigacao) {
  const struct {
    float fy, fu;
    double fRdV;
  } casos[] = {{2500.0f, 4000.0f, 1364.0}, {4500.0f, 5000.0f, 2222.0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fy);
    const ChapaGousset c = VerificarChapaGousset(Gousset::Entalhe, 10000.0f, 4000.0f, 0.0f, 30.0f, 15.0f, 0.8f, 10.0f,
                                                 10.0f, caso.fy, caso.fu);
    ExpectQuatroDigitos(c.taug, 250.0, "taug");
    ExpectQuatroDigitos(c.fRdV, caso.fRdV, "fRdV");
    ExpectQuatroDigitos(c.razaoV, 250.0 / caso.fRdV, "razão");
  }
}

// The plate's slenderness limit by build, fyg = 2500 kgf/cm²: the program's 0.55·√(2000000/2500) =
// 15.56, the host library's 0.55·√(2050000/2500) = 15.75. A plate 156 x 10 mm (λ = 15.6) buckles
// locally in the program and not in the host library.
TEST(No11Gousset, LimiteDeEsbeltezPorConstrucao) {
  const struct {
    Construcao construcao;
    double lambdaLim;
    bool passa;
  } casos[] = {{Construcao::Programa, 15.56, false}, {Construcao::BibliotecaHost, 15.75, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.construcao == Construcao::Programa ? "program" : "host library");
    const ChapaGousset chapa = VerificarChapaGousset(Gousset::Entalhe, 10000.0f, 4000.0f, 0.0f, 30.0f, 15.6f, 1.0f, 10.0f,
                                                     20.0f, 2500.0f, 4000.0f,
                                                     checks::ModuloElasticidade(c.construcao));
    ExpectQuatroDigitos(chapa.flambagem.lambdaLim, c.lambdaLim, "λlim");
    EXPECT_EQ(chapa.flambagem.passa, c.passa);
  }
}

// NBR 8800:2008, 6.2.2.1 c): the groove weld's effective throat is at most the thinner welded part,
// the gusset (tg) or the chord's wall (t); a size typed below both is a partial-penetration throat and
// stays. A chord of unknown thickness (0) leaves the gusset's limit.
TEST(No11Gousset, GargantaEfetivaDaSoldaDeEntalhe) {
  const struct {
    float bw, tg, tBanzo;
    float a;
    bool limitada;
  } casos[] = {
      {0.95f, 0.95f, 0.95f, 0.95f, false},  // full penetration, the size the form starts with
      {0.6f, 0.95f, 0.95f, 0.6f, false},    // partial penetration
      {1.2f, 0.95f, 1.25f, 0.95f, true},    // above the gusset
      {0.8f, 1.25f, 0.475f, 0.475f, true},  // above a thinner chord wall
      {1.2f, 0.95f, 0.0f, 0.95f, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "bw " << c.bw << ", tg " << c.tg << ", t " << c.tBanzo);
    const GargantaEntalhe g = GargantaEfetivaEntalhe(c.bw, c.tg, c.tBanzo);
    EXPECT_FLOAT_EQ(g.a, c.a);
    EXPECT_EQ(g.limitada, c.limitada);
  }
}

// Groove weld of a gusset 300 x 150 x 9.5 mm on a chord wall of 12.5 mm, fw = 4850 kgf/cm², ey = 20 cm:
// eg = 20 − 15 = 5 cm. With NOA − NOB = 6000 kgf, Vg = 6000, Mg = 30000 kgf·cm; on the throat
// a = min(bw, 0.95) = 0.95 cm (NBR 8800:2008, 6.2.2.1 c): Ww = 0.95·30²/6 = 142.5 cm³,
// sigw = 30000 / 142.5 = 210.5, tauw = 6000 / (0.95·30) = 210.5, fr = √2·210.5 = 297.7 kgf/cm².
// Both parts of fy 2500: fRdg = 0.6·2500 / 1.10 = 1364 (below 0.6·4850 / 1.35 = 2156), ratio 0.2183.
// A typed bw = 12 mm gives the same; on bw = 1.2 cm itself fr was 235.7 (Ww = 180 cm³), 1/1.263 of
// the clause's. Five times the force, Vg = 30000 kgf: fr = 1489 > 1364 fails by the clause (ratio
// 1.092), where bw = 1.2 cm gave 1179 and passed. A partial-penetration throat of 6 mm: Ww = 90 cm³,
// sigw = tauw = 333.3, fr = 471.4 kgf/cm². Tabela 8, the base metal of the weaker part: a gusset of
// fy 3450 on a chord of 2500 keeps 1364 (the gusset's own 0.6·3450 / 1.10 = 1882 gave ratio 0.1582);
// both of 3450, 1882.
TEST(No11Gousset, SoldaDeEntalheNaGargantaEfetiva) {
  const struct {
    float NOA, bw, fyGousset, fyBanzo;
    double fr, fRdg, razao;
    bool limitada;
  } casos[] = {
      {10000.0f, 1.2f, 2500.0f, 2500.0f, 297.7, 1364.0, 0.2183, true},
      {10000.0f, 0.95f, 2500.0f, 2500.0f, 297.7, 1364.0, 0.2183, false},
      {34000.0f, 1.2f, 2500.0f, 2500.0f, 1489.0, 1364.0, 1.092, true},
      {10000.0f, 0.6f, 2500.0f, 2500.0f, 471.4, 1364.0, 0.3457, false},
      {10000.0f, 0.95f, 3450.0f, 2500.0f, 297.7, 1364.0, 0.2183, false},
      {10000.0f, 0.95f, 3450.0f, 3450.0f, 297.7, 1882.0, 0.1582, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "NOA " << c.NOA << ", bw " << c.bw << ", fy " << c.fyGousset << " on "
                                    << c.fyBanzo);
    const ChapaGousset chapa = VerificarChapaGousset(Gousset::Entalhe, c.NOA, 4000.0f, 0.0f, 30.0f, 15.0f, 0.95f, 10.0f,
                                                     20.0f, c.fyGousset, 4000.0f);
    const SoldaGousset s =
        VerificarSoldaEntalhe(chapa, 0.0f, 30.0f, c.bw, {0.95f, c.fyGousset}, {1.25f, c.fyBanzo}, 4850.0f);
    EXPECT_EQ(s.garganta.limitada, c.limitada);
    ExpectQuatroDigitos(s.fr, c.fr, "fr");
    ExpectQuatroDigitos(s.fRdg, c.fRdg, "fRdg");
    ExpectQuatroDigitos(s.razao, c.razao, "razão");
  }
}

// The groove weld takes the members' force normal to the chord across it (NBR 8800:2008, 6.2.5,
// Tabela 8), as the fillet group does. Gusset 300 x 150 x 8 mm on a chord wall of 4.75 mm, bw = 8 mm:
// a = 0.475 cm, a·Lg = 14.25 cm², Ww = 0.475·30²/6 = 71.25 cm³. Diagonal 1 of 15000 kgf at 45°,
// diagonal 2 of 10000 kgf at 135°: along the chord 15000·cos 45° − 10000·cos 45° = 3535.5 kgf =
// NOA − NOB (10000 − 6464.5); normal to it Nn = (15000 + 10000)·sin 45° = 17678 kgf. ey = 20, Hg = 15:
// eg = 5 cm, Mg = 17678 kgf·cm. sigw = 17678 / 71.25 = 248.1, tauw = 3535.5 / 14.25 = 248.1; without
// Nn fr = 350.9 kgf/cm², ratio 350.9 / (0.6·2500 / 1.10 = 1363.6) = 0.2573. With Nn / (a·Lg) =
// 17678 / 14.25 = 1240.5 at the same end: fr = √((248.1 + 1240.5)² + 248.1²) = 1509.1, ratio 1.107.
// Diagonals whose normal components cancel (Nn = 0) leave the plate's forces alone. The plate's
// section along the chord carries Nn too (NBR 8800:2008, 5.5.1.2, elastically): Wg = 0.8·30²/6 = 120,
// Nmax = 17678/120 + 17678/(30·0.8) = 147.3 + 736.6 = 883.9 kgf/cm², ratio 883.9 / 2272.7 = 0.3889
// (0.0648 without Nn).
TEST(No11Gousset, SoldaDeEntalheComAForcaNormalDasDiagonais) {
  const ChapaGousset chapa = VerificarChapaGousset(Gousset::Entalhe, 10000.0f, 6464.466f, 0.0f, 30.0f, 15.0f, 0.8f, 10.0f,
                                                   20.0f, 2500.0f, 4000.0f);
  const float Nn = checks::gousset::SomasNo(0.0f, 0.0f, 15000.0f, 0.78539816f, 10000.0f, 2.3561945f, 0.0f).V;
  ExpectQuatroDigitos(Nn, 17678.0, "Nn");
  const ChapaGousset comNn = VerificarChapaGousset(Gousset::Entalhe, 10000.0f, 6464.466f, Nn, 30.0f, 15.0f, 0.8f,
                                                   10.0f, 20.0f, 2500.0f, 4000.0f);
  ExpectQuatroDigitos(comNn.Nmax, 883.9, "Nmax");
  ExpectQuatroDigitos(comNn.razaoN, 0.3889, "razão normal");
  const struct {
    float Nn;
    double fr, razao;
  } casos[] = {{0.0f, 350.9, 0.2573}, {Nn, 1509.1, 1.107}, {-Nn, 1509.1, 1.107}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nn);
    const SoldaGousset s = VerificarSoldaEntalhe(chapa, c.Nn, 30.0f, 0.8f, {0.8f, 2500.0f}, {0.475f, 2500.0f}, 4850.0f);
    EXPECT_FLOAT_EQ(s.garganta.a, 0.475f);
    ExpectQuatroDigitos(s.fr, c.fr, "fr");
    ExpectQuatroDigitos(s.razao, c.razao, "razão");
  }
}

// Three fillets, Lg = 30, Hg = 15, bw = 0.8 cm; diagonal 1 of 10000 kgf at 135° with ex1 = 20,
// ey = 5 cm: Awg = 33.94 cm², yg = 3.75, Ixw = 795.5, Iyw = 5091 cm⁴, Mw = 106066 kgf·cm,
// fhw = −208.3, fvw = 208.3, kw = 18.02 kgf/cm³. At the corner where the stresses add,
// fr = √((208.3 + 18.02·11.25)² + (208.3 + 18.02·15)²) = 630.9 kgf/cm² (the signed sum gave 478.6).
TEST(No11Gousset, SoldaDeFiletesNoCantoMaisSolicitado) {
  const SoldaGousset s = VerificarSoldaFiletes(true, 30.0f, 15.0f, 0.8f, 10000.0f, 2.3561945f, 20.0f, 0.0f, 0.0f,
                                               0.0f, 0.0f, 5.0f, 2500.0f, 4850.0f);
  ExpectQuatroDigitos(s.Awg, 33.94, "Awg");
  ExpectQuatroDigitos(s.yg, 3.75, "yg");
  ExpectQuatroDigitos(s.Ixw, 795.5, "Ixw");
  ExpectQuatroDigitos(s.Iyw, 5091.0, "Iyw");
  ExpectQuatroDigitos(s.Mw, 106100.0, "Mw");
  ExpectQuatroDigitos(s.kw, 18.02, "kw");
  ExpectQuatroDigitos(s.fr, 630.9, "fr");
  // A montante of 5000 kgf on the plate, square to the chord, goes through the same group:
  // fvw = (7071 + 5000) / 33.94 = 355.6, fr = √((208.3 + 202.7)² + (355.6 + 270.3)²) = 748.8 kgf/cm².
  const SoldaGousset comMontante = VerificarSoldaFiletes(true, 30.0f, 15.0f, 0.8f, 10000.0f, 2.3561945f, 20.0f, 0.0f,
                                                         0.0f, 0.0f, 5000.0f, 5.0f, 2500.0f, 4850.0f);
  ExpectQuatroDigitos(comMontante.fvw, 355.6, "fvw");
  ExpectQuatroDigitos(comMontante.fr, 748.8, "fr");
  // Four fillets: yg = Hg / 2.
  EXPECT_FLOAT_EQ(VerificarSoldaFiletes(false, 30.0f, 15.0f, 0.8f, 0, 0, 0, 0, 0, 0, 0, 5.0f, 2500.0f, 4850.0f).yg, 7.5f);
  // Three fillets with Lg = 2·Hg: yg = Hg / 4.
  EXPECT_FLOAT_EQ(VerificarSoldaFiletes(true, 30.0f, 15.0f, 0.8f, 0, 0, 0, 0, 0, 0, 0, 5.0f, 2500.0f, 4850.0f).yg, 3.75f);
}

}  // namespace
}  // namespace pelvarn::truss_welded
