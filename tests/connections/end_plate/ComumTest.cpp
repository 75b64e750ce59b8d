#include "connections/end_plate/Comum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/ValoresEntrada.h"

namespace pelvarn::end_plate {
namespace {

TEST(EndPlateComum, CheckEndingKeepsBothVerdicts) {
  struct Case {
    const char* what;
    float Sd, Rd;
    bool passou, razaoExcede;
  };
  const float um = 1.0f;
  const float depoisDeUm = std::nextafter(um, 2.0f);
  const Case cases[] = {
      {"a resistance equal to the design value passes both marks", 1234.5f, 1234.5f, true, false},
      {"a design value one float above fails both", depoisDeUm * 1000.0f, 1000.0f, false, true},
      {"a comfortable check", 500.0f, 1000.0f, true, false},
      {"a negative design value passes", -300.0f, 1000.0f, true, false},
      // A resistance of zero or less fails and has no ratio, whatever the design value.
      {"a zero resistance fails", 0.0f, 0.0f, false, true},
      {"a negative resistance fails against a positive design value", 300.0f, -1000.0f, false, true},
      {"a negative resistance fails against a larger negative design value", -3000.0f, -1000.0f, false, true},
      {"a negative resistance fails against a zero design value", 0.0f, -1.0f, false, true},
  };
  for (const Case& c : cases) {
    const Verificacao v = Verificar(c.Sd, c.Rd);
    EXPECT_EQ(v.passou, c.passou) << c.what;
    EXPECT_EQ(v.RazaoExcede(), c.razaoExcede) << c.what;
    EXPECT_EQ(v.Falhou(), !c.passou || c.razaoExcede) << c.what;
    if (c.Rd > 0.0f) {
      ASSERT_TRUE(v.razao.has_value()) << c.what;
      EXPECT_FLOAT_EQ(*v.razao, c.Sd / c.Rd) << c.what;
    } else {
      EXPECT_FALSE(v.razao.has_value()) << c.what;
    }
    // The check held in double precision follows the same rule.
    const Verificacao d = VerificarDuplo(c.Sd, c.Rd);
    EXPECT_EQ(d.passou, c.passou) << c.what;
    EXPECT_EQ(d.Falhou(), v.Falhou()) << c.what;
    EXPECT_EQ(d.razao.has_value(), v.razao.has_value()) << c.what;
  }
  // A design value one float above the resistance never rounds to a ratio of exactly 1.0.
  for (float Rd : {1.0f, 1.9999999f, 3136.3635f, 16777215.0f}) {
    const Verificacao v = Verificar(std::nextafter(Rd, 2.0f * Rd), Rd);
    EXPECT_FALSE(v.passou) << Rd;
    EXPECT_TRUE(v.RazaoExcede()) << Rd;
  }
}

TEST(EndPlateComum, QsOfTheCompressedFlangeByBand) {
  const float fy = 3450.0f;
  const float E = kModuloElasticidade;
  const FatorQs limites = FatorQsMesaComprimida(10.0f, 1.0f, fy, E);
  // λp = 0.55·√(2e6/3450) = 13.2424, λr = 1.02·√(2e6/3450) = 24.5587.
  EXPECT_NEAR(limites.lambdaP, 13.2424f, 1e-3f);
  EXPECT_NEAR(limites.lambdaR, 24.5587f, 1e-3f);
  EXPECT_FLOAT_EQ(limites.lambda, 5.0f);

  const float lp = limites.lambdaP;
  const float lr = limites.lambdaR;
  EXPECT_EQ(Qs(lp, lp, lr, fy, E), 1.0f) << "λ = λp takes the first band";
  // Just above λp the line 1.42 − 0.76·0.551 = 1.0012 would raise the flange above its squash load:
  // NBR 8800:2008, F.2 a) keeps Qs = 1.0 there (C = 1.0005·Af·fy/1.10 passed at 0.9993, refused now).
  EXPECT_EQ(Qs(0.551f / std::sqrt(fy / E), lp, lr, fy, E), 1.0f);
  EXPECT_LT(Qs(0.56f / std::sqrt(fy / E), lp, lr, fy, E), 1.0f);
  // λ = λr takes the middle formula: 1.42 − 0.76·1.02 = 0.6448.
  EXPECT_NEAR(Qs(lr, lp, lr, fy, E), 0.6448f, 1e-4f);
  // Just above λr the slender formula: 0.67 / 1.02² = 0.6440.
  EXPECT_NEAR(Qs(std::nextafter(lr, 100.0f), lp, lr, fy, E), 0.6440f, 1e-4f);
  // The host library's modulus moves the limits with it.
  const FatorQs host = FatorQsMesaComprimida(10.0f, 1.0f, fy, kModuloElasticidadeHost);
  EXPECT_NEAR(host.lambdaP, 0.55f * std::sqrt(2050000.0f / fy), 1e-4f);
}

TEST(EndPlateComum, PlateWidthPerBoltIsTheLeastCandidate) {
  struct Case {
    const char* what;
    float c, e, s, db, p;
  };
  const Case cases[] = {
      // 2c + db = 8, e + c + db/2 = 7, s/2 + e = 9, db/2 + c + s/2 = 10, s = 12
      {"edge and flange distance govern", 3.0f, 3.0f, 12.0f, 2.0f, 7.0f},
      {"a hole spacing smaller than the other widths", 3.0f, 3.0f, 5.0f, 2.0f, 5.0f},
      {"two bolt diameters beside the flange", 1.0f, 6.0f, 12.0f, 2.0f, 4.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LarguraContribuicaoParafuso(c.c, c.e, c.s, c.db), c.p) << c.what;
}

TEST(EndPlateComum, PryingQuantities) {
  // p = 7, tch = 2.24, fy = 2500: M' = 0.1875·7·2.24²·2500 = 16464.
  EXPECT_FLOAT_EQ(MomentoResistenteChapa(7.0f, 2.24f, 2500.0f), 16464.0f);
  EXPECT_FLOAT_EQ(RazaoSecaoLiquida(2.0f, 7.0f), 1.0f - 2.15f / 7.0f);
  // T·b' − M' = 0 gives no prying force and a zero ratio.
  EXPECT_FLOAT_EQ(ForcaAlavanca(100.0f, 2.0f, 200.0f, 4.0f), 0.0f);
  EXPECT_EQ(RazaoAlavanca(100.0f, 2.0f, 200.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(ForcaAlavanca(300.0f, 2.0f, 200.0f, 4.0f), 100.0f);
  EXPECT_EQ(RazaoAlavanca(300.0f, 2.0f, 200.0f, 0.5f), 4.0f);
  // A plate that resists no moment (δ·M' ≤ 0: a steel of no strength, or holes wider than the
  // width per bolt) cannot carry the prying action: no ratio.
  EXPECT_FALSE(RazaoAlavanca(300.0f, 2.0f, -200.0f, 0.5f).has_value());
  EXPECT_FALSE(RazaoAlavanca(300.0f, 2.0f, 0.0f, 0.5f).has_value());
  EXPECT_FALSE(RazaoAlavanca(300.0f, 2.0f, 200.0f, -0.1f).has_value());
  // t' = 4·√(T·b' / (3·p·fy)) = 4·√(600 / 3·1·100) = 4·√2.
  EXPECT_FLOAT_EQ(EspessuraSemAlavanca(300.0f, 2.0f, 1.0f, 100.0f), 4.0f * std::sqrt(2.0f));
}

TEST(EndPlateComum, ShearStrengthOfTheWebByBand) {
  const float fy = 3450.0f;
  const float lp = 60.0f;
  const float lr = 77.0f;
  EXPECT_EQ(FaixaEsbeltezCisalhamento(lp, lp, lr), 1);
  EXPECT_FLOAT_EQ(TensaoCisalhamentoNominal(lp, lp, lr, fy), 0.6f * fy) << "λ = λp: 0.6·fy";
  EXPECT_EQ(FaixaEsbeltezCisalhamento(lr, lp, lr), 2);
  EXPECT_NEAR(TensaoCisalhamentoNominal(lr, lp, lr, fy) / (0.6f * fy), lp / lr, 1e-6f) << "λ = λr: the linear band";
  EXPECT_EQ(FaixaEsbeltezCisalhamento(std::nextafter(lr, 100.0f), lp, lr), 3);
  // NBR 8800:2008, 5.4.3.1.1, with λp = 1.10 and λr = 1.37 of one √(kv·E/fy): 1.10/1.37 = 0.8029 at λr,
  // 1.24·0.8029² = 0.7994 just above it.
  const float lp2 = 1.10f;
  const float lr2 = 1.37f;
  EXPECT_NEAR(TensaoCisalhamentoNominal(lr2, lp2, lr2, 1.0f) / 0.6f, 0.8029f, 1e-4f);
  EXPECT_NEAR(TensaoCisalhamentoNominal(std::nextafter(lr2, 2.0f), lp2, lr2, 1.0f) / 0.6f, 0.7994f, 1e-4f);
}

// A welded beam's compressed flange, NBR 8800:2008, Anexo F, F.2 c) (bf = 30, tf = 0.8, h = 48.4, tw = 0.4,
// fy = 3450, E = 2 000 000):
//   λ = 30/(2·0.8) = 18.75;  kc = 4/√(48.4/0.4) = 4/11 = 0.36364 (within 0.35 and 0.76)
//   √(E·kc/fy) = √(2 000 000·0.36364/3450) = 14.519;  λp = 0.64·14.519 = 9.292,  λr = 1.17·14.519 = 16.987
//   λ > λr: Qs = 0.90·E·kc/(fy·λ²) = 0.90·2 000 000·0.36364/(3450·18.75²) = 0.53966
// The rolled limits gave Qs = 1.42 − 0.76·18.75·√(3450/2 000 000) = 0.82815: a flange at 2000 kgf/cm²
// passed at 2000/(0.82815·3450/1.10) = 0.7700 and is refused at 2000/(0.53966·3450/1.10) = 1.1816.
TEST(EndPlateComum, WeldedBeamFlangeTakesTheLimitsWithKc) {
  const float E = 2000000.0f, fy = 3450.0f;
  const FatorQs laminada = FatorQsMesaViga(30.0f, 0.8f, std::nullopt, fy, E);
  EXPECT_NEAR(laminada.Qs, 0.82815f, 1e-4f);
  EXPECT_EQ(laminada.kc, 0.0f);
  const FatorQs soldada = FatorQsMesaViga(30.0f, 0.8f, AlmaSoldada{48.4f, 0.4f}, fy, E);
  EXPECT_NEAR(soldada.kc, 0.36364f, 1e-5f);
  EXPECT_NEAR(soldada.lambdaP, 9.292f, 1e-3f);
  EXPECT_NEAR(soldada.lambdaR, 16.987f, 1e-3f);
  EXPECT_NEAR(soldada.Qs, 0.53966f, 1e-4f);
  // A stocky welded web (kc at its 0.76 cap) gives wider limits than the rolled ones: the program's
  // stricter rolled factor stays.
  const FatorQs robusta = FatorQsMesaViga(30.0f, 0.8f, AlmaSoldada{10.0f, 1.0f}, fy, E);
  EXPECT_EQ(robusta.Qs, laminada.Qs);
  EXPECT_EQ(robusta.kc, 0.0f);

  // The designation tells a welded beam; its web is d − 2·tf high.
  struct Caso {
    const char* designacao;
    bool soldada;
  };
  const Caso casos[] = {{"CVS 500 x 100", true}, {"VS 500 x 61", true}, {"CS 300 x 62", true},
                        {"PS 400 x 50", true},   {"W 310 x 21.0", false}, {"HP 250 x 62", false},
                        {"", false}};
  for (const Caso& c : casos) {
    const std::optional<AlmaSoldada> alma = AlmaSeSoldada(c.designacao, 50.0f, 0.8f, 0.4f);
    EXPECT_EQ(alma.has_value(), c.soldada) << c.designacao;
    if (alma) EXPECT_FLOAT_EQ(alma->h, 48.4f) << c.designacao;
  }
}

TEST(EndPlateComum, InputsInInternalUnits) {
  EXPECT_FLOAT_EQ(TensaoInterna(250.0f), 2500.0f);
  EXPECT_FLOAT_EQ(ComprimentoInterno(22.4f), 2.24f);
  const Unidades kn{"kN", "m"};
  EXPECT_FLOAT_EQ(ForcaInterna(45.0f, kn), 4500.0f);
  EXPECT_FLOAT_EQ(MomentoInterno(150.0f, kn), 1500000.0f);  // 150 kN·m = 1 500 000 kgf·cm
  const Unidades tf{"tf", "cm"};
  EXPECT_FLOAT_EQ(ForcaInterna(2.0f, tf), 2000.0f);
  EXPECT_FLOAT_EQ(MomentoInterno(2.0f, tf), 2000.0f);
}

TEST(EndPlateComum, ProgressCodeGoesToCell109) {
  ValoresEntrada valores;
  Progresso progresso(valores);
  progresso.Marcar(502);
  EXPECT_EQ(valores.Inteiro(ValoresEntrada::kCodigoProgresso), 502);
  EXPECT_EQ(progresso.Codigo(), 502);
  Progresso semBloco;
  semBloco.Marcar(7);
  EXPECT_EQ(semBloco.Codigo(), 7);
}

TEST(EndPlateComum, ReciprocalFactorAsTheRigidFormAppliesIt) {
  EXPECT_FLOAT_EQ(PeloInverso(3450.0f, kInversoGamaA1), static_cast<float>(3450.0 / 1.1));
  EXPECT_EQ(ModuloElasticidade(Variante::Programa), 2000000.0f);
  EXPECT_EQ(ModuloElasticidade(Variante::BibliotecaHost), 2050000.0f);
}

}  // namespace
}  // namespace pelvarn::end_plate
