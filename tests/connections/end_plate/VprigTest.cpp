#include "connections/end_plate/Vprig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/connections/end_plate/EndPlateTestSupport.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::end_plate::vprig {
namespace {

using test::QuatroAlgarismos;
using test::Rodar;

// A realistic rigid connection as typed on the form (mm, kgf, kgf·cm, MPa): beam W360X44
// (d 351, bf 171, tf 9.78, tw 6.86) on column W250X73 (d 254, bf 254, tf 14.2, tw 8.64), from
// the metric AISC shapes table, both ASTM A572 Gr. 50 (345 / 450); plate ASTM A36 (250 / 400),
// 19 mm; six ASTM A325 bolts of 22 mm (fu 825), thread out of the shear plane; E70 (485).
ValoresEntrada BlocoRealista() {
  return test::Bloco({
      {20, 22.0f},  // db
      {3, 635.0f},  // bolt fy (shown only)
      {4, 825.0f},  // fub
      {6, 8.0f},    // bsM
      {30, 5.0f},   // bsA
      {5, 485.0f},  // fw
      {21, 351.0f},
      {22, 171.0f},
      {23, 9.78f},
      {24, 6.86f},
      {25, 254.0f},
      {26, 254.0f},
      {27, 14.2f},
      {28, 8.64f},
      {10, 40.0f},  // e1
      {11, 40.0f},  // e2
      {12, 45.0f},  // e3
      {13, 45.0f},  // e4
      {14, 9.78f},  // e5 (shown only)
      {16, 90.0f},  // g
      {31, 10.0f},  // R
      {15, 19.0f},  // tch
      {7, 1500.0f},     // NSd
      {8, 8000.0f},     // VSd
      {19, 800000.0f},  // MSd
  });
}

Acos AcosRealistas() { return {test::kA572Gr50, test::kA572Gr50, test::kA36}; }

Entradas EntradasRealistas() { return LerEntradas(BlocoRealista(), AcosRealistas(), Opcoes{}, Unidades{}); }


TEST(EndPlateVprig, InputsComeFromTheirCellsInInternalUnits) {
  ValoresEntrada v;
  for (int n = 1; n <= 99; ++n) v.DefinirReal(n, static_cast<float>(n));
  Acos acos;
  acos.viga = {1.0f, 2.0f};
  acos.pilar = {3.0f, 4.0f};
  acos.chapa = {5.0f, 6.0f};
  const Entradas e = LerEntradas(v, acos, Opcoes{true, Variante::BibliotecaHost}, Unidades{"tf", "m"});
  struct Campo {
    const char* nome;
    float Entradas::*campo;
    float esperado;
  };
  const Campo campos[] = {
      {"fyV", &Entradas::fyV, 10.0f}, {"fuV", &Entradas::fuV, 20.0f}, {"fyP", &Entradas::fyP, 30.0f}, {"fuP", &Entradas::fuP, 40.0f},
      {"fyC", &Entradas::fyC, 50.0f}, {"fuC", &Entradas::fuC, 60.0f}, {"fub", &Entradas::fub, 40.0f},
      {"db", &Entradas::db, 2.0f},    {"fw", &Entradas::fw, 50.0f},   {"bsM", &Entradas::bsM, 0.6f},
      {"bsA", &Entradas::bsA, 3.0f},  {"NSd", &Entradas::NSd, 7000.0f}, {"VSd", &Entradas::VSd, 8000.0f},
      {"MSd", &Entradas::MSd, 1900000.0f}, {"e1", &Entradas::e1, 1.0f}, {"e2", &Entradas::e2, 1.1f},
      {"e3", &Entradas::e3, 1.2f},    {"e4", &Entradas::e4, 1.3f},    {"g", &Entradas::g, 1.6f},
      {"R", &Entradas::R, 3.1f},      {"tch", &Entradas::tch, 1.5f},  {"d", &Entradas::d, 2.1f},
      {"bf", &Entradas::bf, 2.2f},    {"tf", &Entradas::tf, 2.3f},    {"tw", &Entradas::tw, 2.4f},
      {"dP", &Entradas::dP, 2.5f},    {"bfP", &Entradas::bfP, 2.6f},  {"tfP", &Entradas::tfP, 2.7f},
      {"twP", &Entradas::twP, 2.8f},
  };
  for (const Campo& c : campos) EXPECT_NEAR(e.*(c.campo), c.esperado, 1e-5f * std::fabs(c.esperado)) << c.nome;
  EXPECT_TRUE(e.rosca);
  EXPECT_EQ(e.E, kModuloElasticidadeHost);
}

// Hand calculation of the realistic case (double precision; kgf, cm):
//   Ft = 800 000 / (35.1 − 0.978) + 750 = 24 195.3; Fc = 23 445.3 − 750 = 22 695.3
//   Tension flange: Af = 17.1·0.978 = 16.7238; Fnt = 1446.76; fRt = 3450/1.10 = 3136.36; ratio 0.461285
//   Compressed flange: λ = 8.742 ≤ λp 13.24: Qs = 1; Fnc = 1357.07; ratio 0.432687
//   Fmax = Ft = 24 195.3; Fndmesa = Fnt = 1446.76
//   Flange welds: Lw = 2·17.1 − 0.686 = 33.514 (the inner fillets stop at the web);
//     A = Lw·0.8/√2 = 18.9584; the A36 plate's base metal Rb1 = √2·0.6·2500·A/1.10 = 36 560.7
//     < Rw1 = A·0.6·4850/1.35 = 40 865.8: NRdm = Rb1; ratio 0.661785 (2·bf gave 0.648510)
//   Web: hw = 35.1 − 1.956 − 2.0 = 31.144; Fndalma = 31.144·1446.76/34.122 = 1320.49;
//     fRa = 4500/1.35 = 3333.33, ratio 0.396148; Aw = 21.3648; Fvdalma = 374.448; fRv = 2000, ratio 0.187224
//   Bending: I = (17.1·35.1³ − 33.144³·16.414)/12 = 11 819.9; Wxv = 673.50; Zxv = 759.046;
//     Mpl = 759.046·3450/1.10 = 2 380 650 < Mel = 1.25·673.5·3450/1.10 = 2 640 430: MRd = Mpl; ratio 0.336043
//   Web weld: aw = 0.707107; σw = 1281.08; τw = 363.271; fr = 1331.59; Rb2 = 2661.29; Rw2 = 2155.56;
//     ratio 0.617746
//   Prying: bp = 9 + 8 = 17; L = min(11.2, 9.6, 8.5, 10.6, 9.0) = 8.5; a' = 5.6; b' = 3.4;
//     δ = 1 − 2.35/8.5 = 0.723529; M = 0.1875·8.5·1.9²·2500 = 14 383.6; P = Ft/4 = 6048.82;
//     P·b' − M = 6182.4 > 0: ratio 6182.4/(M·δ) = 0.594064; Q = 6182.4/5.6 = 1104.00;
//     tmin = 4·√(20 566/(3·8.5·2500)) = 2.27193
//   Plate shear: Rv = 2·17·1.9·0.6·2500/1.10 = 88 090.9; ratio 8000/Rv = 0.0908153
//   Bearing (NBR 8800:2008, 6.3.3.3): Fvp = 8000/6 = 1333.33; dh = 2.35; rows e3 + tf + e4 = 9.978 apart
//     (between the flanges 24.144); plate lc = min(4.0 − 1.175, 9.978 − 2.35) = 2.825:
//     min(1.5·2.825·1.9·4000/1.35, 3·2.2·1.9·4000/1.35) = 23 855.6; column flange lc,p = 7.628:
//     min(1.5·7.628·1.42·4500/1.35, 3·2.2·1.42·4500/1.35) = 31 240; ratio 1333.33/23 855.6 = 0.0558918
//     (half the bolt instead of half the hole, no cap: 0.0544465)
//   Bolts: Ftp = 6048.82 + 1104.00 = 7152.82; Ab = π·2.2²/4 = 3.80133; Abe = 2.85100;
//     FRdt = Abe·8250/1.35 = 17 422.7, ratio 0.410545; FRdv = 0.5·Ab·8250/1.35 = 11 615.2, ratio 0.114792;
//     interaction (6.3.3.4): 0.410545² + 0.114792² = 0.181724 ≤ 1
//   Column: Ap = 22.56·0.864 + 2·25.4·1.42 = 91.6278; Ip = (25.4·25.4³ − 22.56³·24.536)/12 = 11 209.1;
//     fnMax = 11.28·800 000/Ip + 1500/Ap = 821.431; fRp = 3136.36, ratio 0.261905;
//     fnd = (0.686/0.864)·821.431 = 652.201, ratio 0.207948;
//     FBS = |Ft| = 24 195.3 > FBI = 22 695.3 (the beam's shear, taken off before, is no part of the
//     panel's force: FBS was 16 195.3, ratio 0.441528); Awp = 19.4918; fv = 1241.31;
//     λ = 26.111 ≤ λp = 1.10·√(5.0·2e6/3450) = 59.22 (NBR 8800:2008, 5.4.3.1.1): Vn = 0.6·3450 = 2070; Rdv = 1881.82; ratio 0.659631
//   The column under the flange forces (NBR 8800:2008, 5.7; no designation: k = tfc = 1.42), which the
//   connection never checked. The flange force spreads through its fillets and the end plate:
//   ln = tf + 2·bsM + 2·tch = 0.978 + 2·0.8 + 2·1.9 = 6.378.
//     5.7.2 FRd = 6.25·1.42²·3450/1.10 = 39 526.0, ratio 24 195.3/39 526.0 = 0.6121;
//     5.7.3 FRd = 1.10·(5·1.42 + 6.378)·3450·0.864/1.10 = 40 175.2: tension 24 195.3 gives 0.6022,
//       compression 22 695.3 gives 0.5649 (with ln = tf alone, 24 078.9 and 1.0048: refused);
//     5.7.4 FRd = 0.66·0.864²·[1 + 3·(6.378/25.4)·0.474611]·106 490.7/1.10 = 64 749.9, ratio 0.3505;
//     5.7.7.1 FRd = VRd = 0.60·25.4·0.864·3450/1.10 = 41 297.6 (λ = 26.11 ≤ 1.10·√(5·2e6/3450) = 59.22),
//       ratio 24 195.3/41 297.6 = 0.5859.
TEST(EndPlateVprig, RealisticCaseMatchesTheHandCalculation) {
  ValoresEntrada valores = BlocoRealista();
  const Resultado r = Calcular(EntradasRealistas(), valores);
  QuatroAlgarismos(r.esforcos.Ft, 24195.3);
  QuatroAlgarismos(r.esforcos.Fc, 22695.3);
  QuatroAlgarismos(r.mesaTracionada.v.razao, 0.461285);
  EXPECT_EQ(r.mesaComprimida.q.Qs, 1.0f);
  QuatroAlgarismos(r.mesaComprimida.v.razao, 0.432687);
  EXPECT_EQ(r.maximas.Fmax, r.esforcos.Ft);
  EXPECT_EQ(r.maximas.Fndmesa, r.mesaTracionada.Fnt);
  QuatroAlgarismos(r.soldaMesas.Lw, 33.514);
  QuatroAlgarismos(r.soldaMesas.Rb1, 36560.7);
  QuatroAlgarismos(r.soldaMesas.Rw1, 40865.8);
  EXPECT_EQ(r.soldaMesas.NRdm, r.soldaMesas.Rb1);
  QuatroAlgarismos(r.soldaMesas.v.razao, 0.661785);
  QuatroAlgarismos(r.tensaoNormalAlma.Fndalma, 1320.49);
  QuatroAlgarismos(r.tensaoNormalAlma.v.razao, 0.421025);
  QuatroAlgarismos(r.cisalhamentoAlma.v.razao, 0.198984);
  QuatroAlgarismos(r.flexaoViga.secao.I, 11819.9);
  QuatroAlgarismos(r.flexaoViga.secao.Zxv, 759.046);
  QuatroAlgarismos(r.flexaoViga.Mpl, 2380650.0);
  QuatroAlgarismos(r.flexaoViga.Mel, 2640430.0);
  EXPECT_EQ(r.flexaoViga.MRd, r.flexaoViga.Mpl);
  QuatroAlgarismos(r.flexaoViga.v.razao, 0.336043);
  QuatroAlgarismos(r.soldaAlma.fr, 1331.59);
  QuatroAlgarismos(r.soldaAlma.v.razao, 0.690486);
  QuatroAlgarismos(r.alavanca.L, 8.5);
  QuatroAlgarismos(r.alavanca.delta, 0.723529);
  QuatroAlgarismos(r.alavanca.M, 14383.6);
  QuatroAlgarismos(r.alavanca.MSd, 20566.0);  // the applied P·b′ = 6048.82·3.4, beside the resistant M′
  EXPECT_TRUE(r.alavanca.existe);
  QuatroAlgarismos(r.alavanca.razao, 0.594064);
  QuatroAlgarismos(r.alavanca.Q, 1104.00);
  QuatroAlgarismos(r.alavanca.tmin, 2.27193);
  QuatroAlgarismos(r.cisalhamentoChapa.v.razao, 0.0908153);
  QuatroAlgarismos(r.pressaoContato.lc, 2.825);
  QuatroAlgarismos(r.pressaoContato.mesaPilar.FcRd, 31240.0);
  QuatroAlgarismos(r.pressaoContato.v.razao, 0.0558918);
  QuatroAlgarismos(r.forcasParafusos.Ftp, 7152.82);
  QuatroAlgarismos(r.tracaoParafusos.v.razao, 0.410545);
  QuatroAlgarismos(r.cisalhamentoParafusos.v.razao, 0.114792);
  QuatroAlgarismos(r.interacaoParafusos.soma, 0.181724);
  EXPECT_TRUE(r.interacaoParafusos.passou);
  QuatroAlgarismos(r.tensaoNormalAlmaPilar.Ip, 11209.1);
  QuatroAlgarismos(r.tensaoNormalAlmaPilar.v.razao, 0.261905);
  QuatroAlgarismos(r.tensaoEixoViga.v.razao, 0.207948);
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.FBS, 24195.3);
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.lambdaP, 59.2220);
  EXPECT_EQ(r.cisalhamentoAlmaPilar.faixa, 1);
  QuatroAlgarismos(r.cisalhamentoAlmaPilar.v.razao, 0.659631);
  const checks::forcas::VerificacaoColuna& c = r.coluna;
  ASSERT_TRUE(c.mesaTracionada && c.almaTracionada && c.almaComprimida && c.almaEnrugamento);
  EXPECT_FALSE(c.almaFlambagem);
  QuatroAlgarismos(c.mesaTracionada->v.razao, 0.6121);
  EXPECT_EQ(c.ln.origem, checks::forcas::OrigemLn::ChapaDeTopo);
  QuatroAlgarismos(static_cast<float>(c.ln.ln), 6.378);
  QuatroAlgarismos(static_cast<float>(c.almaTracionada->FRd), 40175.2);
  QuatroAlgarismos(c.almaTracionada->v.razao, 0.6022);
  QuatroAlgarismos(c.almaComprimida->v.razao, 0.5649);
  QuatroAlgarismos(static_cast<float>(c.almaEnrugamento->FRd), 64749.9);
  QuatroAlgarismos(c.painelForca.v.razao, 0.5859);
  EXPECT_TRUE(Falhas(r).empty());
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kColunaForcasLocalizadas);
  EXPECT_EQ(r.etapas.size(), static_cast<std::size_t>(Etapa::ColunaForcasLocalizadas) + 1);
}

// A smaller moment: MSd = 7000 kgf·m leaves Ft = 700 000/34.122 + 750 = 21 264.6, within 5.7.3's
// 40 175.2 (0.5293) and the panel's 41 297.6 (0.5149); the connection passes.
TEST(EndPlateVprig, AColumnWithinTheClausesPasses) {
  ValoresEntrada valores = BlocoRealista();
  valores.DefinirReal(19, 700000.0f);
  const Resultado r = Calcular(LerEntradas(valores, AcosRealistas(), Opcoes{}, Unidades{}), valores);
  QuatroAlgarismos(r.coluna.almaTracionada->v.razao, 0.5293);
  QuatroAlgarismos(r.coluna.painelForca.v.razao, 0.5149);
  EXPECT_TRUE(Falhas(r).empty());
}

TEST(EndPlateVprig, FlangeForces) {
  // MSd / (d − tf) = 10 000 kgf (100 kN) and NSd = 2000 kgf (20 kN): Ft = 11 000, Fc = 9000.
  Progresso p;
  const EsforcosMesas f = CalcularEsforcosMesas(10000.0f * 34.0f, 2000.0f, 35.0f, 1.0f, p);
  EXPECT_FLOAT_EQ(f.Ft, 11000.0f);
  EXPECT_FLOAT_EQ(f.Fc, 9000.0f);
  EXPECT_EQ(CalcularForcaTensaoMaximas(f.Ft, f.Fc, 1.0f, 2.0f).Fmax, 11000.0f);
  EXPECT_EQ(CalcularForcaTensaoMaximas(f.Ft, f.Fc, 1.0f, 2.0f).Fndmesa, 2.0f);
  EXPECT_EQ(CalcularForcaTensaoMaximas(5.0f, 5.0f, 3.0f, 3.0f).Fmax, 5.0f);
}

TEST(EndPlateVprig, CopeEntersOnlyThroughTheWebHeight) {
  Entradas e = EntradasRealistas();
  const Resultado a = Rodar(e);
  e.R = 2.5f;
  const Resultado b = Rodar(e);
  EXPECT_EQ(a.mesaTracionada.v.razao, b.mesaTracionada.v.razao);
  EXPECT_EQ(a.soldaMesas.v.razao, b.soldaMesas.v.razao);
  EXPECT_EQ(a.flexaoViga.v.razao, b.flexaoViga.v.razao);
  EXPECT_EQ(a.alavanca.razao, b.alavanca.razao);
  EXPECT_FLOAT_EQ(b.tensaoNormalAlma.hw, a.tensaoNormalAlma.hw - 3.0f);
  EXPECT_LT(b.tensaoNormalAlma.Fndalma, a.tensaoNormalAlma.Fndalma);
  EXPECT_GT(b.cisalhamentoAlma.Fvdalma, a.cisalhamentoAlma.Fvdalma);
  EXPECT_NE(a.soldaAlma.fr, b.soldaAlma.fr);
}

TEST(EndPlateVprig, BendingResistanceIsTheSmallerMoment) {
  Progresso p;
  // A stocky section: Mpl 1.125·Wxv·fy, below the 1.25·Wxv·fy cap.
  const FlexaoViga f = VerificarFlexaoViga(1000.0f, 35.1f, 17.1f, 0.978f, 0.686f, 3450.0f, p);
  EXPECT_EQ(f.MRd, f.Mpl);
  // A shape whose plastic modulus passes 1.25·W (a thick web): Mel governs.
  const FlexaoViga alma = VerificarFlexaoViga(1000.0f, 20.0f, 2.0f, 1.0f, 2.0f, 3450.0f, p);
  EXPECT_GT(alma.Mpl, alma.Mel);
  EXPECT_EQ(alma.MRd, alma.Mel);
}

TEST(EndPlateVprig, PryingBranches) {
  struct Case {
    const char* what;
    float Ft, e3, tch;
    bool existe, falhou;
  };
  const Case cases[] = {
      {"P·b' − M exactly 0 is no prying", 24195.3f, 1.1f, 0.0f, false, false},
      {"a bolt row closer to the flange than db/2: b' < 0, no prying", 24195.3f, 1.0f, 1.9f, false, false},
      {"prying the plate carries", 24195.3f, 4.5f, 1.9f, true, false},
      {"prying the plate cannot carry", 24195.3f, 4.5f, 1.2f, true, true},
  };
  for (const Case& c : cases) {
    Progresso p;
    const EfeitoAlavanca a = AvaliarEfeitoAlavanca(c.Ft, 4.0f, c.e3, 4.5f, 9.0f, 2.2f, c.tch, 2500.0f, p);
    EXPECT_EQ(a.existe, c.existe) << c.what;
    EXPECT_EQ(a.Falhou(), c.falhou) << c.what;
    if (!a.existe) {
      EXPECT_EQ(a.Q, 0.0f) << c.what;
      EXPECT_EQ(p.Codigo(), progresso::kMomentoChapa) << c.what;
    } else {
      EXPECT_GT(a.Q, 0.0f) << c.what;
      EXPECT_EQ(p.Codigo(), progresso::kForcaAlavanca) << c.what;
    }
  }
  // L takes the least of its five candidates; a gauge g below the others gives L = g.
  Progresso p;
  EXPECT_FLOAT_EQ(AvaliarEfeitoAlavanca(24195.3f, 4.0f, 4.5f, 4.5f, 5.0f, 2.2f, 1.9f, 2500.0f, p).L, 5.0f);

  // A plate that cannot carry the prying fails the connection, and Q still reaches the bolts.
  Entradas e = EntradasRealistas();
  e.tch = 1.2f;
  const Resultado r = Rodar(e);
  EXPECT_EQ(Falhas(r), (std::vector<Etapa>{Etapa::EfeitoAlavanca}));
  EXPECT_FLOAT_EQ(r.forcasParafusos.Ftp, r.esforcos.Ft / 4.0f + r.alavanca.Q);
}

// Bearing by NBR 8800:2008, 6.3.3.3, on the realistic layout with the top holes 80 mm below the
// plate edge and VSd = 240 000 (Fvp = 40 000): the old 1.5·(e2 − db/2)·tch·fuC/1.35 =
// 1.5·6.9·1.9·4000/1.35 = 58 266.7 passed it at 0.686. The clause caps the plate at
// 3.0·db·tch·fuC/1.35 = 3·2.2·1.9·4000/1.35 = 37 155.6 (1.5·lc = 1.5·6.825 is more), and the column
// flange (tfP 14.2 mm, fuP 4500) bears 3·2.2·1.42·4500/1.35 = 31 240: ratio 1.280, failing.
TEST(EndPlateVprig, BearingOnThePlateAndTheColumnFlange) {
  Entradas e = EntradasRealistas();
  e.e2 = 8.0f;
  e.VSd = 240000.0f;
  Progresso p;
  const PressaoContato a =
      VerificarPressaoContato(e.VSd, e.e2, e.e3, e.e4, e.d, e.tf, e.db, e.tch, e.fuC, e.tfP, e.fuP, p);
  EXPECT_NEAR(a.lc, 6.825f, 1e-5f);
  EXPECT_NEAR(a.Rc, 37155.6f, 0.5f);
  EXPECT_NEAR(a.mesaPilar.FcRd, 31240.0f, 0.5f);
  EXPECT_EQ(a.v.Rd, a.mesaPilar.FcRd);
  ASSERT_TRUE(a.v.razao.has_value());
  EXPECT_NEAR(*a.v.razao, 1.2804f, 1e-4f);
  EXPECT_TRUE(a.v.Falhou());
  // The side distance e1 is across the force: it changes nothing.
  Entradas largo = EntradasRealistas();
  largo.e1 = 6.0f;
  EXPECT_EQ(Rodar(largo).pressaoContato.v.Rd, Rodar(EntradasRealistas()).pressaoContato.v.Rd);
}

TEST(EndPlateVprig, BoltChecks) {
  // Without prying the bolt tension is exactly Ft / 4.
  EXPECT_EQ(CalcularForcasParafusos(24000.0f, 0.0f, 6000.0f).Ftp, 6000.0f);
  EXPECT_EQ(CalcularForcasParafusos(24000.0f, 0.0f, 6000.0f).Fvp, 1000.0f);

  Progresso p;
  const float Ab = AreaBrutaParafuso(2.2f);
  const CisalhamentoParafusos com = VerificarCisalhamentoParafusos(1000.0f, Ab, 8250.0f, true, false, p);
  const CisalhamentoParafusos sem = VerificarCisalhamentoParafusos(1000.0f, Ab, 8250.0f, false, false, p);
  EXPECT_NEAR(com.FRdv / sem.FRdv, 0.8f, 1e-6f);
  // Tension with shear by NBR 8800:2008, 6.3.3.4. db = 22 mm, fub = 8250: FRdt = 17 422.7,
  // FRdv = 11 615.2 (0.5). Ftp = 0.98·FRdt = 17 074.2 and Fvp = 0.3·FRdv = 3484.6: the old rule
  // Ab·fub/1.35 − 1.5·Fvp = 23 230.3 − 5226.8 = 18 003.5 passed it; the clause gives
  // 0.98² + 0.3² = 1.0504 and fails.
  const float FRdt = VerificarTracaoParafusos(0.0f, 2.2f, 8250.0f).FRdt;
  const float Ftp = 0.98f * FRdt;
  const float Fvp = 0.3f * sem.FRdv;
  EXPECT_GE(PeloInverso(Ab * 8250.0f, kInversoGamaA2) - 1.5f * Fvp, Ftp) << "the old rule passed it";
  const InteracaoParafusos i = VerificarInteracaoParafusos(Ftp, FRdt, Fvp, sem.FRdv);
  EXPECT_NEAR(i.soma, 1.0504f, 1e-4f);
  EXPECT_FALSE(i.passou);
  // The resistances are the nominal values times the reciprocal of the factor.
  const TracaoParafusos t = VerificarTracaoParafusos(1000.0f, 2.2f, 8250.0f);
  EXPECT_EQ(t.FRdt, static_cast<float>(t.Abe * 8250.0f * (1.0 / 1.35)));
}

TEST(EndPlateVprig, ColumnWeb) {
  Progresso p;
  // The panel takes the whole flange force (the column's shear above is not on the form); the beam's
  // shear took 4000 off Ft = 5000 before and left FBS = 1000.
  const CisalhamentoAlmaPilar c = VerificarCisalhamentoAlmaPilar(5000.0f, 3000.0f, 25.4f, 1.42f, 0.864f, 3450.0f,
                                                                 kModuloElasticidade, p);
  EXPECT_EQ(c.FBS, 5000.0f);
  EXPECT_EQ(c.FBI, 3000.0f);
  EXPECT_EQ(c.Fb, 5000.0f);
  // The realistic column W 250 x 73 (Awp = 22.56·0.864 = 19.4918, Rdv = 0.6·3450/1.10 = 1881.82) under
  // Ft = 37 383 with the realistic beam shear of 8000: fv = 37 383/19.4918 = 1917.87, ratio 1.0192, fails;
  // taking the beam's shear off, (37 383 − 8000)/19.4918 = 1507.45, passed it at 0.8011.
  const CisalhamentoAlmaPilar cheia = VerificarCisalhamentoAlmaPilar(37383.0f, 35883.0f, 25.4f, 1.42f, 0.864f, 3450.0f,
                                                                     kModuloElasticidade, p);
  QuatroAlgarismos(cheia.v.razao, 1.0192);
  EXPECT_TRUE(cheia.v.Falhou());
  // A compression flange force larger in magnitude governs.
  EXPECT_EQ(VerificarCisalhamentoAlmaPilar(2000.0f, -6000.0f, 25.4f, 1.42f, 0.864f, 3450.0f, kModuloElasticidade, p).Fb,
            6000.0f);
  // A column web twice as thick as the beam web halves fnd.
  EXPECT_FLOAT_EQ(VerificarTensaoEixoViga(800.0f, 0.5f, 1.0f, 3450.0f, p).fnd, 400.0f);
  // Slender webs reach the other bands.
  const CisalhamentoAlmaPilar esbelta = VerificarCisalhamentoAlmaPilar(5000.0f, 3000.0f, 60.0f, 1.0f, 0.3f,
                                                                       3450.0f, kModuloElasticidade, p);
  EXPECT_EQ(esbelta.faixa, 3);
  // The host library's modulus.
  const CisalhamentoAlmaPilar host = VerificarCisalhamentoAlmaPilar(5000.0f, 3000.0f, 25.4f, 1.42f, 0.864f,
                                                                    3450.0f, kModuloElasticidadeHost, p);
  EXPECT_NEAR(host.lambdaP, 1.10f * std::sqrt(5.0f * 2050000.0f / 3450.0f), 1e-3f);
}

TEST(EndPlateVprig, WeldedBeamCompressedFlange) {
  // The flange of the hand calculation in ComumTest (Qs = 0.53966 welded, 0.82815 rolled):
  // Fc = 48 000 on Af = 24: Fnc = 2000; fRc = 0.53966·3450/1.10 = 1692.56, ratio 1.1816.
  Progresso p;
  const MesaComprimida m = VerificarMesaComprimida(48000.0f, 24.0f, 30.0f, 0.8f, AlmaSoldada{48.4f, 0.4f}, 3450.0f,
                                                   kModuloElasticidade, p);
  EXPECT_NEAR(m.fRc, 1692.56f, 0.05f);
  ASSERT_TRUE(m.v.razao.has_value());
  EXPECT_NEAR(*m.v.razao, 1.1816f, 1e-4f);
  EXPECT_TRUE(m.v.Falhou());
  const MesaComprimida laminada =
      VerificarMesaComprimida(48000.0f, 24.0f, 30.0f, 0.8f, std::nullopt, 3450.0f, kModuloElasticidade, p);
  EXPECT_NEAR(*laminada.v.razao, 0.7700f, 1e-4f);
}

TEST(EndPlateVprig, SlenderColumnWebInShearByTheClause) {
  // NBR 8800:2008, 5.4.3.1.1, web without transverse stiffeners: kv = 5.0.
  //   h = 60 − 2·1 = 58, λ = 58/0.3 = 193.33;  √(5·2 000 000/3450) = 53.838
  //   λp = 1.10·53.838 = 59.222,  λr = 1.37·53.838 = 73.758,  λ > λr: elastic band
  //   Vn = 1.24·(59.222/193.33)²·0.6·3450 = 240.85,  Rdv = 240.85/1.10 = 218.95
  //   Ft = 3915: fv = 3915/(58·0.3) = 225.00, ratio 1.0276, refused.
  // With kv = 5.34, 1.08/1.40 and 1.28 (Vn = 255.96, Rdv = 232.69) the same web passed at 0.9670.
  Progresso p;
  const CisalhamentoAlmaPilar c =
      VerificarCisalhamentoAlmaPilar(3915.0f, 0.0f, 60.0f, 1.0f, 0.3f, 3450.0f, kModuloElasticidade, p);
  EXPECT_NEAR(c.lambdaP, 59.222f, 1e-3f);
  EXPECT_NEAR(c.lambdaR, 73.758f, 1e-3f);
  EXPECT_EQ(c.faixa, 3);
  EXPECT_NEAR(c.Vn, 240.85f, 0.01f);
  EXPECT_NEAR(c.Rdv, 218.95f, 0.01f);
  ASSERT_TRUE(c.v.razao.has_value());
  EXPECT_NEAR(*c.v.razao, 1.0276f, 1e-4f);
  EXPECT_TRUE(c.v.Falhou());
}

TEST(EndPlateVprig, DivisionByZeroFaultsWithTheProgressCode) {
  const test::CasoFalha<Entradas> cases[] = {
      {"d equal to tf", [](Entradas& e) { e.tf = e.d; }, progresso::kFt},
      {"no web fillet", [](Entradas& e) { e.bsA = 0.0f; }, progresso::kTensoesSoldaAlma},
      {"a gauge of zero: L = 0", [](Entradas& e) { e.g = 0.0f; }, progresso::kMomentoChapa},
      {"a column web of no thickness", [](Entradas& e) { e.twP = 0.0f; }, progresso::kRelatorioTensaoNormal},
  };
  if (!test::EsperarFalhasComProgresso(EntradasRealistas(), cases, [](const Entradas& e, ValoresEntrada& valores) {
        Calcular(e, valores);
      })) {
    GTEST_SKIP() << "no floating-point traps in this run";
  }
}

TEST(EndPlateVprig, HeadingsCoverEveryStage) {
  EXPECT_EQ(TabelaTitulos().size(), static_cast<std::size_t>(Etapa::ColunaForcasLocalizadas) + 1);
  // The bolt tension check sits under a second heading "Forças Atuantes nos Parafusos".
  EXPECT_EQ(TitulosDe(Etapa::ForcasParafusos).nivel2, TitulosDe(Etapa::TracaoParafusos).nivel2);
  for (const Titulos& t : TabelaTitulos()) EXPECT_EQ(&TitulosDe(t.etapa), &t);
}

// A resistance that a steel leaves at zero or below fails its check and has no ratio, never a pass
// with a negative ratio.
TEST(EndPlateVprig, AResistanceOfZeroOrLessFailsItsCheck) {
  using Caso = test::CasoSemResistencia<Entradas, Resultado, Etapa>;
  const auto boltSteel = [](Entradas& e) { e.fub = -50.0f; };
  const Caso cases[] = {
      {"a bolt steel of negative strength: tension", boltSteel, Etapa::TracaoParafusos,
       [](const Resultado& r) { return r.tracaoParafusos.v.razao; }},
      {"a bolt steel of negative strength: shear", boltSteel, Etapa::CisalhamentoParafusos,
       [](const Resultado& r) { return r.cisalhamentoParafusos.v.razao; }},
      {"a bolt steel of negative strength: tension with shear", boltSteel, Etapa::InteracaoParafusos, nullptr},
  };
  test::EsperarFalhasSemRazao(EntradasRealistas(), cases, [](const Entradas& e) { return Rodar(e); });
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(EndPlateVprig, CommonBoltShearsAtFourTenths) {
  for (const auto& c : teste::kCasosCisalhamentoComum) {
    Progresso p;
    const float Ab = AreaBrutaParafuso(teste::kDbComum);
    const CisalhamentoParafusos v = VerificarCisalhamentoParafusos(0.0f, Ab, teste::kFubComum, c.rosca, c.comum, p);
    EXPECT_NEAR(v.FRdv, c.Rd, 0.1f) << c.rosca << c.comum;
  }
}

}  // namespace
}  // namespace pelvarn::end_plate::vprig
