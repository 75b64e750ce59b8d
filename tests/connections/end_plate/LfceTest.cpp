#include "connections/end_plate/Lfce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tests/connections/end_plate/EndPlateTestSupport.h"
#include "tests/support/CisalhamentoParafusoComum.h"

namespace pelvarn::end_plate::lfce {
namespace {

using test::QuatroAlgarismos;
using test::Rodar;

// A realistic flexible connection as typed on the form (mm, kgf, MPa): beam W310X38.7
// (d 310, bf 165, tf 9.65, tw 5.84) from the metric AISC shapes table, ASTM A572 Gr. 50
// (345 / 450); plate ASTM A36 (250 / 400) 12.5 mm; six ISO 8.8 bolts of 20 mm (fu 800) with
// e2 = 35 and g = 110.35 filling the clear web of 290.7 mm; E70 (485).
ValoresEntrada BlocoRealista() {
  return test::Bloco({
      {16, 310.0f},  // d
      {17, 165.0f},  // bf
      {18, 9.65f},   // tf
      {19, 5.84f},   // tw
      {10, 20.0f},   // db
      {3, 640.0f},
      {4, 800.0f},   // fub
      {5, 485.0f},   // fw
      {6, 5.0f},     // bww
      {20, 6.0f},    // bwf
      {27, 12.5f},   // tch
      {28, 60.0f},   // s
      {29, 110.35f}, // g
      {30, 34.0f},   // e1
      {31, 35.0f},   // e2
      {32, 60.0f},   // e3 (no such distance with 6 bolts)
      {55, 60.0f},   // e4 (no such distance with 6 bolts)
      {7, 5000.0f},  // NSd
      {8, 15000.0f}, // VSd
      {14, 10.0f},   // column flange thickness as typed
  });
}

Acos AcosRealistas() { return {test::kA572Gr50, test::kA572Gr50, test::kA36}; }

Entradas EntradasRealistas(int n = 6) {
  Opcoes o;
  o.n = n;
  return LerEntradas(BlocoRealista(), AcosRealistas(), o, Unidades{});
}


TEST(EndPlateLfce, InputsComeFromTheirCellsInInternalUnits) {
  ValoresEntrada v;
  for (int n = 1; n <= 99; ++n) v.DefinirReal(n, static_cast<float>(n));
  Acos acos;
  acos.viga = {1.0f, 2.0f};
  acos.chapa = {5.0f, 6.0f};
  const Entradas e = LerEntradas(v, acos, Opcoes{10, true, Variante::Programa}, Unidades{"kN", "cm"});
  struct Campo {
    const char* nome;
    float Entradas::*campo;
    float esperado;
  };
  const Campo campos[] = {
      {"d", &Entradas::d, 1.6f},      {"tf", &Entradas::tf, 1.8f},   {"tw", &Entradas::tw, 1.9f},
      {"bf", &Entradas::bf, 1.7f},    {"db", &Entradas::db, 1.0f},   {"fyv", &Entradas::fyv, 10.0f},
      {"fuv", &Entradas::fuv, 20.0f},
      {"fw", &Entradas::fw, 50.0f},   {"bww", &Entradas::bww, 0.6f}, {"bwf", &Entradas::bwf, 2.0f},
      {"NSd", &Entradas::NSd, 700.0f}, {"VSd", &Entradas::VSd, 800.0f}, {"fub", &Entradas::fub, 40.0f},
      {"fych", &Entradas::fych, 50.0f}, {"fuch", &Entradas::fuch, 60.0f}, {"tch", &Entradas::tch, 2.7f},
      {"e3", &Entradas::e3, 3.2f},    {"e4", &Entradas::e4, 5.5f},   {"e2", &Entradas::e2, 3.1f},
      {"g", &Entradas::g, 2.9f},      {"s", &Entradas::s, 2.8f},     {"hw", &Entradas::hw, 1.6f - 3.6f},
  };
  for (const Campo& c : campos) EXPECT_NEAR(e.*(c.campo), c.esperado, 1e-5f * std::fabs(c.esperado)) << c.nome;
  EXPECT_EQ(e.n, 10);
  EXPECT_TRUE(e.rosca);
}

// Hand calculation of the realistic case (double precision; kgf, cm):
//   hw = 31.0 − 2·0.965 = 29.07; 6 bolts: L = 2·3.5 + 2·11.035 = 29.07; |L − hw| = 0 ≤ 0.2
//   2. Vd = 15 000 / 6 = 2500; Ap = 2·(2·π)·0.25 = 3.14159; FvRd = 0.5·Ap·8000 / 1.35 = 9308.42;
//      ratio 0.268574
//   3. Ab = π·2·2·0.25 = 3.14159; Fbt = 5000 / 6 = 833.333; FtRd = 0.75·Ab·8000 / 1.35 = 13 962.6;
//      ratio 0.0596831
//      interaction (NBR 8800:2008, 6.3.3.4): 0.0596831² + 0.268574² = 0.0756931 ≤ 1
//   4. (6.3.3.3, standard hole dh = 2.15) lf = g − dh = 8.885; plate Rc1 = 1.5·8.885·1.25·4000 / 1.35 =
//      49 361.1 > Rc2 = 3·2·1.25·4000 / 1.35 = 22 222.2; column flange (10 mm, fu 4500):
//      min(1.5·8.885·1.0·4500 / 1.35, 3·2·1.0·4500 / 1.35) = 20 000 governs; ratio 2500 / 20 000 = 0.125
//      (the centre distance on the plate alone gave 0.1125)
//   5. lf = e2 − dh/2 = 2.425; Rc1 = 1.5·2.425·1.25·4000 / 1.35 = 13 472.2 ≤ Rc2: ratio 0.185567
//      (lf = e2 = 3.5 gave 0.128571, 44 % more resistance)
//   6. (6.5.5, 5.2.4.1) df = db + 0.35 = 2.35; Rv1 = 0.6·2500·(2·29.07·1.25) / 1.1 = 99 102.3;
//      Rv2 = 0.6·4000·2·(29.07 − 3·2.35)·1.25 / 1.35 = 97 866.7 < Rv1: Rd = Rv2; ratio 0.153270
//      (db + 2 mm gave Rv2 = 99 866.7, Rd = Rv1, ratio 0.151359)
//   7. VwRd = 3450·0.6·29.07·0.584 / 1.1 = 31 947.4; ratio 0.469522
//   8. Ft = 2500; the plate bends out of its plane over hw × tch: FtRd = 4·29.07·1.25²·2500 / (6·6·1.1)
//      = 11 470.2; ratio 0.217957 (the section in its own plane, 4·1.25·29.07²·…, gave 266 750 and 0.00937)
//   9. Lw = 2·16.5 − 0.584 = 32.416 (the inner fillets stop at the web); a = 0.6/√2; Aw = 13.7529;
//      the base metal of the weaker part, the A36 plate (6.2.5, Tabela 8):
//      Rbm = √2·0.6·2500·Aw / 1.1 = 26 522.2 < Rwm = 4850·0.6·Aw / 1.35 = 29 645.2: Rd = Rbm;
//      fr = √(15 000² + 5000²) = 15 811.4; ratio 0.596157 (the beam's 3450 gave Rd = Rwm, 0.533353)
//  10. a = 0.5/√2 = 0.353553; Aw = (29.07 − 4)·0.584·2 = 29.2818; σ = 170.755; τ = 512.264;
//      σw = σ·0.584 / a = 282.053; τw = 846.159; fr = 891.930; fbm = √2·0.6·2500 / 1.1 = 1928.47 < fwm = 2155.56:
//      Rd = fbm; ratio 0.462508 (0.413782 with the beam's fy)
TEST(EndPlateLfce, RealisticCaseMatchesTheHandCalculation) {
  ValoresEntrada valores = BlocoRealista();
  const Resultado r = Calcular(EntradasRealistas(), valores);
  ASSERT_TRUE(r.Retorno());
  EXPECT_LT(r.alturaChapa.diferenca, 1e-5);
  EXPECT_EQ(r.alturaChapa.e3, 0.0f);
  EXPECT_EQ(r.alturaChapa.e4, 0.0f);
  ASSERT_TRUE(r.corteParafusos && r.tracaoParafusos && r.pressaoEntreFuros && r.pressaoFuroBorda &&
              r.cisalhamentoChapa && r.cisalhamentoAlmaViga && r.flexaoChapa && r.soldaMesas && r.soldaAlma);
  QuatroAlgarismos(r.corteParafusos->FvRd, 9308.42);
  QuatroAlgarismos(r.corteParafusos->v.razao, 0.268574);
  EXPECT_NEAR(r.tracaoParafusos->FtRd, 13962.6, 0.1);
  QuatroAlgarismos(r.tracaoParafusos->v.razao, 0.0596831);
  ASSERT_TRUE(r.interacaoParafusos.has_value());
  QuatroAlgarismos(r.interacaoParafusos->soma, 0.0756931);
  EXPECT_TRUE(r.interacaoParafusos->passou);
  QuatroAlgarismos(r.pressaoEntreFuros->lf, 8.885);
  EXPECT_TRUE(r.pressaoEntreFuros->limitadaPeloDiametro);
  ASSERT_TRUE(r.pressaoEntreFuros->mesaPilar.has_value());
  QuatroAlgarismos(r.pressaoEntreFuros->mesaPilar->FcRd, 20000.0);
  QuatroAlgarismos(r.pressaoEntreFuros->v.razao, 0.125);
  EXPECT_FALSE(r.pressaoFuroBorda->mesaPilar.has_value());
  QuatroAlgarismos(r.pressaoFuroBorda->lf, 2.425);
  EXPECT_FALSE(r.pressaoFuroBorda->limitadaPeloDiametro);
  QuatroAlgarismos(r.pressaoFuroBorda->v.razao, 0.185567);
  QuatroAlgarismos(r.cisalhamentoChapa->Rv1, 99102.3);
  QuatroAlgarismos(r.cisalhamentoChapa->Rv2, 97866.7);
  EXPECT_TRUE(r.cisalhamentoChapa->secaoLiquida);
  QuatroAlgarismos(r.cisalhamentoChapa->v.razao, 0.153270);
  QuatroAlgarismos(r.cisalhamentoAlmaViga->v.razao, 0.469522);
  QuatroAlgarismos(r.flexaoChapa->FtRd, 11470.2);
  QuatroAlgarismos(r.flexaoChapa->v.razao, 0.217957);
  QuatroAlgarismos(r.soldaMesas->fr, 15811.4);
  EXPECT_FALSE(r.soldaMesas->metalSolda);
  QuatroAlgarismos(r.soldaMesas->Lw, 32.416);
  QuatroAlgarismos(r.soldaMesas->v.razao, 0.596157);
  QuatroAlgarismos(r.soldaAlma->fr, 891.930);
  EXPECT_FALSE(r.soldaAlma->metalSolda);
  QuatroAlgarismos(r.soldaAlma->v.razao, 0.462508);
  EXPECT_TRUE(Falhas(r).empty());
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kConcluido);
}

TEST(EndPlateLfce, PlateHeightByLayout) {
  struct Case {
    const char* what;
    int n;
    float hw, e2, e3, e4, g;
    bool passou;
    float e3depois, e4depois, gdepois;
  };
  const Case cases[] = {
      // d 300, tf 10: hw = 28.0 cm.
      {"4 bolts that fill the web", 4, 28.0f, 4.0f, 9.0f, 9.0f, 20.0f, true, 0.0f, 0.0f, 20.0f},
      {"4 bolts 3 mm off", 4, 28.0f, 4.0f, 9.0f, 9.0f, 20.3f, false, 0.0f, 0.0f, 20.3f},
      {"6 bolts", 6, 28.0f, 4.0f, 9.0f, 9.0f, 10.0f, true, 0.0f, 0.0f, 10.0f},
      {"8 bolts", 8, 28.0f, 4.0f, 5.0f, 9.0f, 10.0f, true, 5.0f, 0.0f, 10.0f},
      {"10 bolts: g is zero whatever the form shows", 10, 28.0f, 4.0f, 5.0f, 5.0f, 50.0f, true, 5.0f, 5.0f, 0.0f},
      {"12 bolts", 12, 28.0f, 4.0f, 5.0f, 3.0f, 4.0f, true, 5.0f, 3.0f, 4.0f},
      {"a difference under 2 mm passes", 4, 28.0f, 4.0f, 0, 0, 19.8125f, true, 0, 0, 19.8125f},
  };
  for (const Case& c : cases) {
    const AlturaChapa a = VerificarAlturaChapa(c.n, c.hw, c.e2, c.e3, c.e4, c.g);
    EXPECT_EQ(a.passou, c.passou) << c.what << " L = " << a.L;
    EXPECT_EQ(a.e3, c.e3depois) << c.what;
    EXPECT_EQ(a.e4, c.e4depois) << c.what;
    EXPECT_EQ(a.g, c.gdepois) << c.what;
  }
  EXPECT_THROW(VerificarAlturaChapa(5, 28.0f, 4.0f, 0, 0, 20.0f), std::invalid_argument);

  // A failed test ends the calculation: false, no check, the progress code of the inputs.
  Entradas e = EntradasRealistas();
  e.g += 0.3f;
  ValoresEntrada valores;
  const Resultado r = Calcular(e, valores);
  EXPECT_FALSE(r.Retorno());
  EXPECT_EQ(r.etapas, std::vector<Etapa>{Etapa::AlturaChapa});
  EXPECT_EQ(Falhas(r), std::vector<Etapa>{Etapa::AlturaChapa});
  EXPECT_FALSE(r.corteParafusos.has_value());
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), progresso::kEntradas);
}

TEST(EndPlateLfce, HoleSpacingOfTheBearingCheck) {
  struct Case {
    const char* what;
    int n;
    float e3, e4, g, lf;
  };
  const Case cases[] = {
      {"4 bolts", 4, 9.0f, 9.0f, 7.0f, 7.0f},
      {"6 bolts", 6, 2.0f, 2.0f, 7.0f, 7.0f},
      {"8 bolts, e3 smaller", 8, 6.0f, 0.0f, 7.0f, 6.0f},
      {"8 bolts, e3 equal to g", 8, 7.0f, 0.0f, 7.0f, 7.0f},
      {"10 bolts", 10, 6.0f, 5.0f, 0.0f, 5.0f},
      {"12 bolts: e3 60, e4 50, g 70", 12, 6.0f, 5.0f, 7.0f, 5.0f},
      {"12 bolts, g the smallest", 12, 6.0f, 5.0f, 4.0f, 4.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(EspacamentoEntreFuros(c.n, c.e3, c.e4, c.g), c.lf) << c.what;

  // Rc1 equal to Rc2 takes Rc1 (1.5·lf = 3·db).
  Progresso p;
  const PressaoContato igual = VerificarPressaoContato(4.0f, 2500.0f, 2.0f, 1.25f, 4000.0f, p, 22, 23);
  EXPECT_EQ(igual.Rc1, igual.Rc2);
  EXPECT_FALSE(igual.limitadaPeloDiametro);
  EXPECT_EQ(p.Codigo(), 23);
  // A resistance equal to the force passes both marks.
  const PressaoContato justa = VerificarPressaoContato(4.0f, igual.v.Rd, 2.0f, 1.25f, 4000.0f, p, 31, 32);
  EXPECT_TRUE(justa.v.passou);
  EXPECT_FALSE(justa.v.RazaoExcede());
}

// Type 10 had no tension-shear interaction. NBR 8800:2008, 6.3.3.4 on the realistic layout with
// NSd = 60 000 and VSd = 40 000 (6 bolts, db 20 mm, fub 8000, thread out of the plane):
// Fbt = 10 000 against Ft,Rd = 13 962.6 (0.716) and Vd = 6666.7 against Fv,Rd = 9308.42 (0.716) pass
// apart; together 0.716² + 0.716² = 1.026 fails.
TEST(EndPlateLfce, TensionWithShearTogether) {
  Entradas e = EntradasRealistas();
  e.NSd = 60000.0f;
  e.VSd = 40000.0f;
  const Resultado r = Rodar(e);
  ASSERT_TRUE(r.tracaoParafusos && r.corteParafusos && r.interacaoParafusos);
  EXPECT_FALSE(r.tracaoParafusos->Falhou());
  EXPECT_FALSE(r.corteParafusos->v.Falhou());
  EXPECT_NEAR(r.interacaoParafusos->soma, 1.0259f, 1e-4f);
  EXPECT_FALSE(r.interacaoParafusos->passou);
  const std::vector<Etapa> falhas = Falhas(r);
  EXPECT_NE(std::find(falhas.begin(), falhas.end(), Etapa::InteracaoParafusos), falhas.end());
}

TEST(EndPlateLfce, BoltShearByThread) {
  Progresso com;
  const CorteParafusos c = VerificarCorteParafusos(15000.0f, 6, 2.0f, 8000.0f, true, false, com);
  EXPECT_EQ(c.k, 0.4f);
  EXPECT_EQ(com.Codigo(), 0) << "the thread in the shear plane writes no progress code";
  Progresso sem;
  const CorteParafusos s = VerificarCorteParafusos(15000.0f, 6, 2.0f, 8000.0f, false, false, sem);
  EXPECT_EQ(s.k, 0.5f);
  EXPECT_EQ(sem.Codigo(), progresso::kRoscaForaDoPlano);
  EXPECT_NEAR(c.FvRd / s.FvRd, 0.8f, 1e-6f);
}

TEST(EndPlateLfce, PlateWebAndWeldChecks) {
  Progresso p;
  // 10 bolts: the net section loses 5 holes of db + 3.5 mm.
  const CisalhamentoChapa dez = VerificarCisalhamentoChapa(10000.0f, 10, 2.0f, 29.07f, 1.25f, 2500.0f, 4000.0f, p);
  EXPECT_NEAR(dez.Rv2, 0.6f * 4000.0f * 2.0f * (29.07f - 10.0f * 0.5f * 2.35f) * 1.25f / 1.35f, 0.05f);
  EXPECT_TRUE(dez.secaoLiquida);
  EXPECT_EQ(dez.v.Rd, dez.Rv2);

  // The welded web in shear (NBR 8800:2008, 6.5.5.b): yielding 0.6·fy·Aw/1.10 unless rupture
  // 0.6·fu·Aw/1.35 is less, as for fy 4500, fu 5200 (fu/fy below 1.35/1.10): hw = 29.07, tw = 0.584:
  // 0.6·5200·16.977/1.35 = 39 236 against 0.6·4500·16.977/1.10 = 41 671 from yielding alone.
  EXPECT_NEAR(VerificarCisalhamentoAlmaViga(1.0f, 29.07f, 0.584f, 4500.0f, 5200.0f, p).VwRd, 39236.0f, 2.0f);
  EXPECT_NEAR(VerificarCisalhamentoAlmaViga(1.0f, 29.07f, 0.584f, 3450.0f, 4500.0f, p).VwRd, 31947.4f, 0.5f);

  // NSd = 30 000 and VSd = 40 000: the flange welds take fr = 50 000, the plate Ft = 15 000.
  const SoldaMesas mesas = VerificarSoldaMesas(30000.0f, 40000.0f, 16.5f, 0.584f, 0.6f, 3450.0f, 3450.0f, 4850.0f, p);
  EXPECT_FLOAT_EQ(mesas.fr, 50000.0f);
  // The plate bends out of its plane over hw × tch: Ft,Rd = 4·29.07·1.25²·2500/(6·6·1.1) = 11 470.2,
  // ratio 15 000/11 470.2 = 1.3077, refused, where the section tch × hw in its own plane gave
  // 4·1.25·29.07²·2500/(6·6·1.1) = 266 749 and 0.0562.
  const FlexaoChapa flexao = VerificarFlexaoChapa(30000.0f, 1.25f, 29.07f, 6.0f, 2500.0f, p);
  EXPECT_FLOAT_EQ(flexao.Ft, 15000.0f);
  EXPECT_NEAR(flexao.FtRd, 11470.2f, 0.5f);
  EXPECT_NEAR(flexao.v.razao.value(), 1.3077f, 1e-4f);
  EXPECT_TRUE(flexao.v.Falhou());
  // A36 base metal with a strong electrode: the base metal governs.
  const SoldaMesas base = VerificarSoldaMesas(30000.0f, 40000.0f, 16.5f, 0.584f, 0.6f, 2500.0f, 2500.0f, 9000.0f, p);
  EXPECT_FALSE(base.metalSolda);
  EXPECT_EQ(base.v.Rd, base.Rbm);
  const SoldaAlma alma =
      VerificarSoldaAlma(5000.0f, 15000.0f, 31.0f, 0.965f, 0.584f, 2.0f, 0.5f, 2500.0f, 2500.0f, 9000.0f, p);
  EXPECT_FALSE(alma.metalSolda);
  EXPECT_EQ(alma.v.Rd, alma.fbm);
}

// The host library passes NSd of either sign: both builds check the bolts in tension, so that
// bolts overloaded in tension fail in the library as they do in the program.
TEST(EndPlateLfce, BothBuildsCheckTheBoltsInTension) {
  for (const Variante variante : {Variante::Programa, Variante::BibliotecaHost}) {
    SCOPED_TRACE(variante == Variante::Programa ? "program" : "host library");
    Entradas e = EntradasRealistas();
    e.variante = variante;
    e.NSd = 100000.0f;  // Fbt = 100 000 / 6 = 16 667 kgf > FtRd = 13 963 kgf
    const Resultado r = Rodar(e);
    ASSERT_TRUE(r.tracaoParafusos.has_value());
    QuatroAlgarismos(r.tracaoParafusos->v.razao, 1.193662);
    const std::vector<Etapa> falhas = Falhas(r);
    EXPECT_NE(std::find(falhas.begin(), falhas.end(), Etapa::TracaoParafusos), falhas.end());
    EXPECT_EQ(r.etapas.at(0), Etapa::CorteParafusos);
    EXPECT_EQ(r.etapas.at(1), Etapa::TracaoParafusos);
    EXPECT_EQ(TitulosDe(r.etapas.at(1)).titulo, "Verificação da tração nos parafusos");
  }
}

TEST(EndPlateLfce, FailedChecksAreCountedAndTheRunGoesOn) {
  Entradas e = EntradasRealistas();
  e.VSd = 60000.0f;  // beyond the bolts in shear and the beam web
  const Resultado r = Rodar(e);
  EXPECT_TRUE(r.Retorno());
  const std::vector<Etapa> falhas = Falhas(r);
  EXPECT_EQ(falhas.front(), Etapa::CorteParafusos);
  EXPECT_NE(std::find(falhas.begin(), falhas.end(), Etapa::CisalhamentoAlmaViga), falhas.end());
  EXPECT_TRUE(r.soldaAlma.has_value()) << "every check runs whatever the earlier ones gave";
}

TEST(EndPlateLfce, DivisionByZeroFaultsWithTheProgressCode) {
  const test::CasoFalha<Entradas> cases[] = {
      // d − 2·tf = 2·db: no reference area for the web weld.
      {"a web weld of no area",
       [](Entradas& e) {
         e.n = 4;
         e.d = 6.0f;
         e.tf = 1.0f;
         e.hw = 4.0f;
         e.e2 = 1.0f;
         e.g = 2.0f;
       },
       progresso::kTensaoNormalSolda},
      {"no spacing s for the plate bending", [](Entradas& e) { e.s = 0.0f; }, progresso::kFlexaoChapa},
  };
  if (!test::EsperarFalhasComProgresso(EntradasRealistas(), cases, [](const Entradas& e, ValoresEntrada& valores) {
        Calcular(e, valores);
      })) {
    GTEST_SKIP() << "no floating-point traps in this run";
  }
}

// A resistance that the geometry or a steel leaves at zero or below fails its check and has no
// ratio: no division by zero, and never a pass with a negative ratio.
TEST(EndPlateLfce, AResistanceOfZeroOrLessFailsItsCheck) {
  using Caso = test::CasoSemResistencia<Entradas, Resultado, Etapa>;
  const auto boltSteel = [](Entradas& e) { e.fub = -50.0f; };
  const Caso cases[] = {
      {"no weld leg on the flanges", [](Entradas& e) { e.bwf = 0.0f; }, Etapa::SoldaMesas,
       [](const Resultado& r) { return r.soldaMesas ? r.soldaMesas->v.razao : 0.0f; }},
      {"a bolt steel of negative strength: shear", boltSteel, Etapa::CorteParafusos,
       [](const Resultado& r) { return r.corteParafusos ? r.corteParafusos->v.razao : 0.0f; }},
      {"a bolt steel of negative strength: tension", boltSteel, Etapa::TracaoParafusos,
       [](const Resultado& r) { return r.tracaoParafusos ? r.tracaoParafusos->v.razao : 0.0f; }},
  };
  test::EsperarFalhasSemRazao(EntradasRealistas(), cases, [](const Entradas& e) {
    ValoresEntrada valores = BlocoRealista();
    return Calcular(e, valores);
  });
}

TEST(EndPlateLfce, HeadingsCoverEveryStage) {
  EXPECT_EQ(TabelaTitulos().size(), static_cast<std::size_t>(Etapa::DimensoesSoldas) + 1);
  EXPECT_EQ(TitulosDe(Etapa::AlturaChapa).titulo, "Teste da altura da chapa");
  for (const Titulos& t : TabelaTitulos()) EXPECT_EQ(&TitulosDe(t.etapa), &t);
}

// NBR 8800:2008, 6.3.3.2: a common bolt at 0.4 whatever the thread (tests/support/CisalhamentoParafusoComum.h).
TEST(EndPlateLfce, CommonBoltShearsAtFourTenths) {
  for (const auto& c : teste::kCasosCisalhamentoComum) {
    Progresso p;
    const CorteParafusos corte =
        VerificarCorteParafusos(0.0f, 6, teste::kDbComum, teste::kFubComum, c.rosca, c.comum, p);
    EXPECT_NEAR(corte.FvRd, c.Rd, 0.1f) << c.rosca << c.comum;
  }
}

}  // namespace
}  // namespace pelvarn::end_plate::lfce
