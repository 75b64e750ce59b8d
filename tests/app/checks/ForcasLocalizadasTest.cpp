// The column under localized forces (NBR 8800:2008, 5.7) against hand calculations.
// kgf, cm, kgf/cm². Sections: rolled W shapes (d, bf, tf, tw, kdes of the AISC table), fy = 345 MPa
// taken as 3518 kgf/cm², E = 2 000 000 kgf/cm², γa1 = 1.10.

#include "app/checks/ForcasLocalizadas.h"

#include <gtest/gtest.h>

#include "radevavu/RolledTable.h"
#include "tests/support/QuatroDigitos.h"

namespace pelvarn::checks::forcas {
namespace {

using teste::ExpectQuatroDigitos;

constexpr double kFy = 3518.0;
constexpr double kE = 2000000.0;

struct Caso {
  const char* nome;
  double d, tf, tw, k, ln, distancia;
  double flexao, escoamento, enrugamento, flambagem;  // FRd by hand
  bool mesaReduzida, escoamentoExtremo;
  FormaEnrugamento forma;
  bool flambagemReduzida;
};

// √(E·fy) = 83880.87; (tw/tf)^1.5 and √(E·fy·tf/tw) per section below.
constexpr Caso kCasos[] = {
    // W310x97 in a continuous column, ln = 1.33 (a W460x60 beam flange):
    //  5.7.2  6.25·1.54²·3518/1.10 = 47405.0
    //  5.7.3  1.10·(5·3.05 + 1.33)·3518·0.991/1.10 = 57803.5
    //  5.7.4  0.66·0.991²·[1 + 3·(1.33/30.7)·0.51621]·104565.0/1.10 = 65748.6
    //  5.7.6  24·0.991³·83880.87/(27.62·1.10) = 64488.0
    {"W310x97 continua", 30.7, 1.54, 0.991, 3.05, 1.33, kColunaContinua, 47405.0, 57803.5, 65748.6, 64488.0, false,
     false, FormaEnrugamento::Interna, false},
    // The same 20 cm from the column end: 10·tf = 15.4 and d/2 = 15.35 lie nearer, d = 30.7 farther:
    //  5.7.3 takes 2.5k: 1.10·(2.5·3.05 + 1.33)·3518·0.991/1.10 = 31220.2; the others stay.
    {"W310x97 a 20 cm", 30.7, 1.54, 0.991, 3.05, 1.33, 20.0, 47405.0, 31220.2, 65748.6, 64488.0, false, true,
     FormaEnrugamento::Interna, false},
    // W200x46.1 5 cm from the end (within 10·tf = 11, d/2 = 10.15), ln/d = 1.33/20.3 = 0.0655 ≤ 0.2:
    //  5.7.2  0.5·6.25·1.10²·3518/1.10 = 12093.1
    //  5.7.3  1.10·(2.5·2.11 + 1.33)·3518·0.724/1.10 = 16823.1
    //  5.7.4  0.33·0.724²·[1 + 3·0.0655·0.53397]·103392.7/1.10 = 17965.2
    //  5.7.6  0.5·24·0.724³·83880.87/(18.1·1.10) = 19186.2
    {"W200x46.1 a 5 cm", 20.3, 1.10, 0.724, 2.11, 1.33, 5.0, 12093.1, 16823.1, 17965.2, 19186.2, true, true,
     FormaEnrugamento::ExtremidadeCurta, true},
    // W250x73 12 cm from the end with a long bearing ln = 6.0 (ln/d = 0.2362 > 0.2):
    //  5.7.2  0.5·6.25·1.42²·3518/1.10 = 20152.5 (12 < 10·tf = 14.2)
    //  5.7.3  1.10·(2.5·2.69 + 6.0)·3518·0.864/1.10 = 38678.3
    //  5.7.4  0.33·0.864²·[1 + (4·0.2362 − 0.2)·0.47461]·107535.1/1.10 = 32596.2
    //  5.7.6  0.5·24·0.864³·83880.87/(22.56·1.10) = 26161.0 (12 < d/2 = 12.7)
    {"W250x73 a 12 cm", 25.4, 1.42, 0.864, 2.69, 6.0, 12.0, 20152.5, 38678.3, 32596.2, 26161.0, true, true,
     FormaEnrugamento::ExtremidadeLonga, true},
};

TEST(ForcasLocalizadas, ClausesAgainstHandCalculations) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    const FlexaoMesa f = FlexaoLocalMesa(c.tf, kFy, c.distancia);
    ExpectQuatroDigitos(f.FRd, c.flexao, "5.7.2");
    EXPECT_EQ(f.extremidade, c.mesaReduzida);
    const EscoamentoAlma e = EscoamentoLocalAlma(c.k, c.ln, c.tw, kFy, c.d, c.distancia);
    ExpectQuatroDigitos(e.FRd, c.escoamento, "5.7.3");
    EXPECT_EQ(e.extremidade, c.escoamentoExtremo);
    const EnrugamentoAlma r = EnrugamentoAlmaColuna(c.ln, c.d, c.tw, c.tf, kFy, kE, c.distancia);
    ExpectQuatroDigitos(r.FRd, c.enrugamento, "5.7.4");
    EXPECT_EQ(r.forma, c.forma);
    const FlambagemAlma b = FlambagemAlmaComprimida(c.tw, c.d - 2.0 * c.tf, kFy, kE, c.d, c.distancia);
    ExpectQuatroDigitos(b.FRd, c.flambagem, "5.7.6");
    EXPECT_EQ(b.extremidade, c.flambagemReduzida);
  }
}

// W310x97 panel: Vpl = 0.60·30.7·0.991·3518 = 64218.3; λ = 27.62/0.991 = 27.87 ≤ λp = 1.10·√(5·E/fy) = 58.65,
// VRd = 64218.3/1.10 = 58380.3; Npl = 123·3518 = 432714.
// NSd = 0.3·Npl keeps VRd; NSd = 0.71·Npl: 58380.3·(1.4 − 0.71) = 40282.4. Without NSd: VRd.
// A slender web, d = 60, tw = 0.5, h = 58: λ = 116 > λr = 73.04, VRd = 1.24·(58.65/116)²·0.6·60·0.5·3518/1.10
// = 18246.1; d = 40, tw = 0.6, h = 39: λ = 65 between, VRd = (58.65/65)·50659.2/1.10 = 41552.5.
TEST(ForcasLocalizadas, PanelShearWithTheColumnAxialForce) {
  struct Painel {
    double dc, tw, h, A;
    std::optional<double> fracao;  // NSd / Npl
    int faixa;
    double VRd, FRd;
  };
  const Painel casos[] = {
      {30.7, 0.991, 27.62, 123.0, std::nullopt, 1, 58380.3, 58380.3},
      {30.7, 0.991, 27.62, 123.0, 0.3, 1, 58380.3, 58380.3},
      {30.7, 0.991, 27.62, 123.0, 0.71, 1, 58380.3, 40282.4},
      {30.7, 0.991, 27.62, 123.0, -0.71, 1, 58380.3, 40282.4},  // tension reduces it the same
      {60.0, 0.5, 58.0, 100.0, std::nullopt, 3, 18246.1, 18246.1},
      {40.0, 0.6, 39.0, 100.0, std::nullopt, 2, 41552.5, 41552.5},
  };
  for (const Painel& c : casos) {
    const double Npl = c.A * kFy;
    std::optional<double> NSd;
    if (c.fracao) NSd = *c.fracao * Npl;
    const CisalhamentoPainel p = CisalhamentoPainelAlma(c.dc, c.tw, c.h, kFy, kE, NSd, Npl);
    EXPECT_EQ(p.faixa, c.faixa);
    ExpectQuatroDigitos(p.VRd, c.VRd, "VRd");
    ExpectQuatroDigitos(p.FRd, c.FRd, "FRd");
  }
}

// A column check as the families ask for it: the T-stub's own flange resistance below 5.7.2 governs;
// a force beyond a resistance fails without stiffeners and is the stiffeners' with them (5.7.9).
TEST(ForcasLocalizadas, ColumnChecksAndTheStiffenerRule) {
  DadosColuna d;
  d.coluna = {30.7, 30.5, 1.54, 0.991, {1.54, OrigemK::EspessuraMesa}, kFy, kE, 123.0};
  d.ln = {1.33, OrigemLn::MesaSoldada};
  d.Ft = 50000.0;  // above 5.7.2's 47405.0
  d.Fc = 30000.0;
  d.Fv = 50000.0;
  d.FRdMesaPropria = 40000.0;
  VerificacaoColuna c = VerificarColuna(d);
  ASSERT_TRUE(c.mesaTracionada);
  EXPECT_DOUBLE_EQ(c.mesaTracionada->FRd, 40000.0);
  EXPECT_FALSE(c.almaFlambagem);  // one flange compressed
  // 5.7.3 with k = tf: 1.10·(5·1.54 + 1.33)·3518·0.991/1.10 = 31481.7, the tension flange 50000 fails it.
  ExpectQuatroDigitos(c.almaTracionada->FRd, 31481.7, "5.7.3");
  ExpectQuatroDigitos(*c.FRdCompressao(), 31481.7, "compression");
  EXPECT_TRUE(c.Falhou());
  EXPECT_FALSE(c.mesaTracionada->enrijecida);

  d.enrijecedoresTracao = true;
  d.enrijecedoresCompressao = true;
  c = VerificarColuna(d);
  EXPECT_TRUE(c.mesaTracionada->enrijecida);
  EXPECT_FALSE(c.almaComprimida->enrijecida);  // 30000 ≤ 31481.7 needs none
  EXPECT_FALSE(c.Falhou());                      // the panel, 50000 ≤ 58380.3, passes

  d.Fv = 60000.0;
  EXPECT_TRUE(VerificarColuna(d).Falhou());
  d.enrijecedoresDiagonais = true;
  EXPECT_FALSE(VerificarColuna(d).Falhou());

  d.compressaoNasDuasMesas = true;
  EXPECT_TRUE(VerificarColuna(d).almaFlambagem);
}

// k is the rolled shape's kdes only where the designation names a rolled shape and the section's
// dimensions are still that shape's (W 360 x 147: d 361, bf 371, tf 19.8, tw 12.3, kdes 35.1 mm)
// within the table's printed precision, half a unit of its last digit (±0.5 mm on 361 and 371,
// ±0.05 mm on 19.8 and 12.3); anything else keeps tf. The shape typed from an inch table, 360.68,
// 370.84, 19.812, 12.319 mm, is the table's: k = 3.51 cm, and 5.7.3 with fillets of 8 mm on a
// 14.5 mm flange (ln = 3.05) gives (5·3.51 + 3.05)·3518·1.2319 = 89 277 kgf (875.5 kN) where k = tf
// gave (5·1.9812 + 3.05)·3518·1.2319 = 56 149 kgf (550.6 kN).
TEST(ForcasLocalizadas, KOfTheColumnFromTheRolledShapeTable) {
  if (!radevavu::RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  struct CasoK {
    const char* designacao;
    double d, bf, tf, tw;
    double k;
    OrigemK origem;
  };
  const CasoK casos[] = {
      {"W 360 x 147", 36.1, 37.1, 1.98, 1.23, 3.51, OrigemK::TabelaLaminados},
      {"W 360 x 147", 36.1, 37.1, 2.20, 1.23, 2.20, OrigemK::EspessuraMesa},  // flange typed over
      {"W 360 x 147", 36.068, 37.084, 1.9812, 1.2319, 3.51, OrigemK::TabelaLaminadosNaPrecisao},
      {"W 360 x 147", 36.145, 37.1, 1.98, 1.23, 3.51, OrigemK::TabelaLaminadosNaPrecisao},  // 361.45
      {"W 360 x 147", 36.155, 37.1, 1.98, 1.23, 1.98, OrigemK::EspessuraMesa},  // 361.55
      {"W 360 x 147", 36.1, 37.1, 1.986, 1.23, 1.986, OrigemK::EspessuraMesa},                    // 19.86
      {"W 360 x 147", 36.1, 37.1, 1.98, 1.2345, 3.51, OrigemK::TabelaLaminadosNaPrecisao},  // 12.345
      {"CS 350 x 112", 35.0, 35.0, 1.60, 0.95, 1.60, OrigemK::EspessuraMesa},  // welded: no fillet
      {"Selecionar perfil", 36.1, 37.1, 1.98, 1.23, 1.98, OrigemK::EspessuraMesa},
  };
  for (const CasoK& c : casos) {
    SCOPED_TRACE(c.designacao);
    const AlturaK k = KDaColuna(c.designacao, c.d, c.bf, c.tf, c.tw);
    EXPECT_NEAR(k.k, c.k, 1e-6);
    EXPECT_EQ(k.origem, c.origem);
  }
  const double tw = 1.2319;
  EXPECT_NEAR(EscoamentoLocalAlma(KDaColuna("W 360 x 147", 36.068, 37.084, 1.9812, tw).k, 3.05, tw, kFy, 36.068,
                                  kColunaContinua).FRd,
              89277.3, 1.0);
  EXPECT_NEAR(EscoamentoLocalAlma(1.9812, 3.05, tw, kFy, 36.068, kColunaContinua).FRd, 56149.4, 1.0);
}

// The stiffeners of 5.7.9 as a bar (5.3): the pair bs 14, ts 1.25 on a web 0.991 between flanges 27.62
// apart, fy 2500: Ae = 2·14·1.25 + 25·0.991² = 59.552, I = 1.25·28.991³/12 + (24.775 − 1.25)·0.991³/12 =
// 2540.06, r = 6.5309, λ0 = √(2500/2e6)·27.62/(π·6.5309) = 0.047594. χ of 5.3.3: 0.658^(λ0²), 0.98340 at
// 0.2, 0.38995 at 1.5; 0.877/λ0² beyond, 0.21925 at 2.0.
TEST(ForcasLocalizadas, StiffenerBarByTheColumnCurve) {
  const BarraEnrijecedores b = BarraDosEnrijecedores(14.0, 1.25, 0.991, 27.62, 2500.0, kE);
  EXPECT_NEAR(b.Ae, 59.552, 1e-3);
  EXPECT_NEAR(b.I, 2540.06, 0.01);
  EXPECT_NEAR(b.r, 6.5309, 1e-4);
  EXPECT_NEAR(b.lambda0, 0.047594, 1e-6);
  EXPECT_NEAR(FatorChi(0.2), 0.983397, 1e-6);
  EXPECT_NEAR(FatorChi(1.5), 0.389949, 1e-6);
  EXPECT_NEAR(FatorChi(2.0), 0.21925, 1e-6);
}

// A W 360 x 147 column (fy = 345 MPa) under a compressive flange force of 771.7 kN = 78691.5 kgf from a
// W 460 x 74 beam (tf = 1.45 cm), continuous beyond the connection. (tw/tf)^1.5 = 0.48960,
// √(E·fy·tf/tw) = 106420.4.
//   k = tf (a welded column of the same dimensions), ln = 1.45:
//     5.7.3  (5·1.98 + 1.45)·3518·1.23 = 49113.0 kgf = 481.6 kN < 771.7: refused
//   k = kdes = 3.51:
//     groove-welded flange, ln = 1.45:           5.7.3 (17.55 + 1.45)·4327.14 = 82215.7 kgf = 806.3 kN
//     fillets of 8 mm, ln = 1.45 + 2·0.8 = 3.05:  5.7.3 89139.1 kgf = 874.2 kN
//     25.4 mm end plate, ln = 3.05 + 2·2.54 = 8.13: 5.7.3 111121.0 kgf = 1089.7 kN
//   5.7.4  0.66·1.23²·[1 + 3·(ln/36.1)·0.48960]·106420.4/1.10: 102305.7 (ln 1.45), 108594.9 (3.05),
//          128563.3 (8.13)
TEST(ForcasLocalizadas, TheColumnBearsTheFlangeForceOverKAndTheRealLengthOfBearing) {
  struct CasoLn {
    const char* nome;
    AlturaK k;
    ComprimentoLn ln;
    double escoamento, enrugamento;
    bool falhou;
  };
  const CasoLn casos[] = {
      {"k = tf", {1.98, OrigemK::EspessuraMesa}, LnMesaSoldada(1.45, 0.0), 49113.0, 102305.7, true},
      {"solda de penetração", {3.51, OrigemK::TabelaLaminados}, LnMesaSoldada(1.45, 0.0), 82215.7, 102305.7, false},
      {"filetes de 8 mm", {3.51, OrigemK::TabelaLaminados}, LnMesaSoldada(1.45, 0.8), 89139.1, 108594.9, false},
      {"chapa de topo de 25,4 mm", {3.51, OrigemK::TabelaLaminados}, LnChapaDeTopo(1.45, 0.8, 2.54), 111121.0,
       128563.3, false},
  };
  for (const CasoLn& c : casos) {
    SCOPED_TRACE(c.nome);
    DadosColuna d;
    d.coluna = {36.1, 37.1, 1.98, 1.23, c.k, kFy, kE, 188.0};
    d.ln = c.ln;
    d.Fc = 78691.5;
    const VerificacaoColuna v = VerificarColuna(d);
    EXPECT_EQ(v.k.origem, c.k.origem);
    EXPECT_EQ(v.ln.origem, c.ln.origem);
    ExpectQuatroDigitos(v.almaComprimida->FRd, c.escoamento, "5.7.3");
    ExpectQuatroDigitos(v.almaEnrugamento->FRd, c.enrugamento, "5.7.4");
    EXPECT_EQ(v.Falhou(), c.falhou);
  }
  // Through a T-stub (TW 205 x 42.5: stem 10.9 mm, flange 18.2 mm): ln = 1.09 + 2·1.82 = 4.73.
  const ComprimentoLn t = LnPerfilT(1.09, 1.82);
  EXPECT_NEAR(t.ln, 4.73, 1e-9);
  EXPECT_EQ(t.origem, OrigemLn::PerfilT);
}

}  // namespace
}  // namespace pelvarn::checks::forcas
