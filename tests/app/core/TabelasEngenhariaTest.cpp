// Engineering tables and numerical helpers of the connection forms.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcFault.h"

namespace pelvarn {
namespace {

struct CasoFator {
  float fy;
  float fator;
};

TEST(AppCoreFatorPorFaixa, BandsInclusiveAtTheTop) {
  const CasoFator casos[] = {
      {0.0f, 1.13f},    {2500.0f, 1.13f}, {2500.5f, 1.11f}, {3000.0f, 1.11f}, {3450.0f, 1.09f},
      {3500.0f, 1.09f}, {3750.0f, 1.08f}, {3800.0f, 1.08f}, {4000.0f, 1.09f}, {34500.0f, 1.09f},
      {34500.5f, 0.0f}, {40000.0f, 0.0f},
  };
  for (const auto& c : casos) EXPECT_EQ(FatorPorFaixa(c.fy), c.fator) << c.fy;
}

struct CasoAba {
  float b;
  float furoBorda;
  float costasFuro;
};

TEST(AppCoreTabelaParafuso, GaugeRowsAndHalfWidthForOtherLegs) {
  const CasoAba casos[] = {
      {19.0f, 4.5f, 14.5f},     {22.2f, 6.1f, 16.1f},   {76.2f, 32.2f, 44.0f},
      {76.20005f, 32.2f, 44.0f},  // within 0.0001 of the row
      {101.6f, 37.6f, 64.0f},   {152.4f, 62.4f, 90.0f}, {60.0f, 25.0f, 35.0f},
      {76.3f, 76.3f / 2.0f - 5.0f, 76.3f / 2.0f + 5.0f},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TabelaParafuso(c.b, 1.6f), c.furoBorda) << c.b;
    EXPECT_EQ(TabelaParafuso(c.b, 2.2f), c.furoBorda) << c.b;  // the diameter changes nothing
    EXPECT_EQ(TabelaParafusoDiferenca(c.b), c.costasFuro) << c.b;
  }
}

struct CasoProtensao {
  float d;
  const char* tipo;
  float protensao;
};

TEST(AppCoreProtensaoMinima, LastRowNotAboveTheDiameter) {
  const CasoProtensao casos[] = {
      {1.0f, "ASTM A325", 5300.0f},     // below the first row: the first row
      {1.27f, "ASTM A325", 5300.0f},
      {1.905f, "ASTM A490", 15600.0f},  // row 1.9, second column
      {2.0f, "ISO 10.9", 17900.0f},
      {2.0f, "ISO 8.8", 14200.0f},
      {2.2f, "ISO 8.8", 17600.0f},
      {2.21f, "ASTM A325", 17600.0f},
      {2.22f, "ASTM A325", 17300.0f},   // 7/8 inch, a row of its own
      {2.86f, "ASTM A325", 25000.0f},
      {3.81f, "ASTM A490", 65900.0f},
      {5.0f, "ASTM A325", 46000.0f},    // above the last row: the last row
  };
  for (const auto& c : casos) EXPECT_EQ(ProtensaoMinima(c.d, c.tipo), c.protensao) << c.d << " " << c.tipo;
}

struct CasoBorda {
  float d;
  float distancia;
};

TEST(AppCoreDistanciaMinimaBorda, BandsThenExactlyThirtySixThenOneQuarterMore) {
  const CasoBorda casos[] = {
      {12.7f, 19.0f}, {15.99f, 19.0f}, {16.0f, 22.0f}, {19.05f, 26.0f}, {22.2f, 29.0f},
      {25.4f, 32.0f}, {31.75f, 42.0f}, {35.99f, 42.0f}, {36.0f, 46.0f}, {40.0f, 50.0f},
      {10.0f, 12.5f},
  };
  for (const auto& c : casos) EXPECT_EQ(DistanciaMinimaBorda(c.d), c.distancia) << c.d;
}

TEST(AppCoreCopiarNomeSelecionado, PlaceholderGivesEmptyAndCopyStaysInTheField) {
  std::array<char, 100> campo;
  campo.fill('x');
  CopiarNomeSelecionado(campo, "Selecionar perfil");
  EXPECT_STREQ(campo.data(), "");

  CopiarNomeSelecionado(campo, "W 310 x 21.0");
  EXPECT_STREQ(campo.data(), "W 310 x 21.0");

  // A designation longer than the field is cut; nothing is written past it.
  std::array<char, 120> maior;
  maior.fill('#');
  CopiarNomeSelecionado(std::span<char>(maior.data(), 100), std::string(150, 'A'));
  EXPECT_EQ(std::strlen(maior.data()), 99u);
  EXPECT_EQ(maior[100], '#');
}

TEST(AppCoreStrVirgulaParaReal, FirstCommaBecomesPointInPlace) {
  struct Caso {
    const char* texto;
    double valor;
    const char* depois;
  };
  const Caso casos[] = {
      {"12,5", 12.5, "12.5"},   {"12,5,3", 12.5, "12.5,3"}, {"3.75", 3.75, "3.75"},
      {" 3,5 cm2", 3.5, " 3.5 cm2"}, {"abc", 0.0, "abc"},  {"", 0.0, ""},
  };
  for (const auto& c : casos) {
    std::array<char, 100> campo{};
    std::strcpy(campo.data(), c.texto);
    EXPECT_DOUBLE_EQ(StrVirgulaParaReal(campo), c.valor) << c.texto;
    EXPECT_STREQ(campo.data(), c.depois);
  }
  // A field without its terminating zero is read only up to its end.
  std::array<char, 4> cheio = {'1', ',', '2', '5'};
  EXPECT_DOUBLE_EQ(StrVirgulaParaReal(cheio), 1.25);
}

// The samples of the root search: 0, then steps of 0.001 accumulated in single precision.
float UltimaAmostra() {
  float t = 0.0f, ultima = 0.0f;
  for (; t <= 1.0f; t += 0.001f) ultima = t;
  return ultima;
}

TEST(AppCoreRaizNoIntervalo, FirstSamplePastTheSignChange) {
  float t = 0.0f;
  ASSERT_TRUE(RaizNoIntervalo(0.0f, 0.0f, 1.0f, -0.5f, t));  // t - 0.5
  EXPECT_NEAR(t, 0.5f, 0.0011f);
  EXPECT_GE(t - 0.5f, 0.0f);
  EXPECT_LT(t - 0.001f - 0.5f, 0.0f);

  EXPECT_FALSE(RaizNoIntervalo(0.0f, 0.0f, 1.0f, 1.0f, t));  // t + 1
  EXPECT_EQ(t, -111111.0f);

  // Exactly 0 at t = 0 is a sign of its own: the change shows at the second sample.
  ASSERT_TRUE(RaizNoIntervalo(0.0f, 0.0f, 1.0f, 0.0f, t));
  EXPECT_EQ(t, 0.001f);

  // A cubic: t³ - 0.125 crosses at 0.5.
  ASSERT_TRUE(RaizNoIntervalo(1.0f, 0.0f, 0.0f, -0.125f, t));
  EXPECT_NEAR(t, 0.5f, 0.0011f);
}

TEST(AppCoreRaizNoIntervalo, LastSampleFallsShortOfOneBySinglePrecisionSteps) {
  const float ultima = UltimaAmostra();
  EXPECT_NEAR(ultima, 0.9999907f, 1e-7f);
  float t = 0.0f;
  // A crossing between the last sample and 1 is not found.
  EXPECT_FALSE(RaizNoIntervalo(0.0f, 0.0f, 1.0f, -0.999995f, t));
  EXPECT_EQ(t, -111111.0f);
  ASSERT_TRUE(RaizNoIntervalo(0.0f, 0.0f, 1.0f, -0.99999f, t));
  EXPECT_EQ(t, ultima);
}

TEST(AppCoreSinalMudou, ZeroIsASignOfItsOwn) {
  struct Caso {
    float x, y;
    bool mudou;
  };
  const Caso casos[] = {
      {-1.0f, 1.0f, true},  {1.0f, -1.0f, true},  {0.0f, 1.0f, true},  {1.0f, 0.0f, true},
      {0.0f, -1.0f, true},  {-1.0f, -2.0f, false}, {1.0f, 2.0f, false}, {0.0f, 0.0f, false},
      {-0.0f, 0.0f, false},
  };
  for (const auto& c : casos) EXPECT_EQ(SinalMudou(c.x, c.y), c.mudou) << c.x << " " << c.y;
}

TEST(AppCoreInterpolar, StraightLineAndDivisionByZeroFault) {
  EXPECT_EQ(Interpolar(0.0f, 10.0f, 0.0f, 100.0f, 5.0f), 50.0f);
  EXPECT_EQ(Interpolar(1.0f, 3.0f, 10.0f, 20.0f, 2.0f), 15.0f);
  EXPECT_EQ(Interpolar(0.0f, 1.0f, 0.0f, 1.0f, 2.0f), 2.0f);  // beyond b: extrapolates
  try {
    Interpolar(2.0f, 2.0f, 1.0f, 3.0f, 2.0f);
    FAIL() << "no fault";
  } catch (const sys::calc::Fault& f) {
    EXPECT_EQ(f.kind(), sys::calc::FaultKind::DivisionByZero);
  }
}

}  // namespace
}  // namespace pelvarn
