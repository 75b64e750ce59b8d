// Numbers in input texts, unit conversion, number text and the small comparisons.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/core/Numeros.h"
#include "app/core/Uteis.h"

namespace pelvarn {
namespace {

struct CasoStrParaReal {
  const char* texto;
  double esperado;
};

TEST(AppCoreStrParaReal, ReadsNumbersAndGivesZeroForForeignCharacters) {
  const CasoStrParaReal casos[] = {
      {"", 0.0},        {"-", 0.0},       {"12,5", 0.0},   {" 12", 0.0},     {"12 ", 0.0},
      {"12a", 0.0},     {"e", 0.0},       {".", 0.0},      {"+-.", 0.0},     {"1.5e3", 1500.0},
      {"-12.5", -12.5}, {"+5", 5.0},      {".5", 0.5},     {"5.", 5.0},      {"1E-2", 0.01},
      {"2e+2", 200.0},  {"1e-400", 0.0},  {"0", 0.0},      {"007", 7.0},
  };
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(StrParaReal(c.texto), c.esperado) << "'" << c.texto << "'";
  }
}

TEST(AppCoreStrParaReal, MalformedNumberOfAllowedCharactersRaisesTheConversionError) {
  for (const char* texto : {"1.2.3", "1e", "--1", "1e+", "1-", "+-1", "e5", "1e5.5", "1e400"}) {
    EXPECT_THROW(StrParaReal(texto), text::ConvertError) << "'" << texto << "'";
  }
}

TEST(AppCoreTextoParaReal, RoundsToSinglePrecision) {
  EXPECT_EQ(TextoParaReal("4.76"), 4.76f);
  EXPECT_EQ(TextoParaReal("abc"), 0.0f);
  EXPECT_EQ(TextoParaReal("1e-50"), 0.0f);
  EXPECT_THROW(TextoParaReal("1.2.3"), text::ConvertError);
  // Beyond single precision it would be an infinity in the value block.
  EXPECT_THROW(TextoParaReal("1e39"), text::ConvertError);
  EXPECT_THROW(TextoParaReal("-1e39"), text::ConvertError);
  // Just below the rounding limit the value is the largest float, not an infinity.
  EXPECT_EQ(TextoParaReal("3.40282356e38"), std::numeric_limits<float>::max());
  EXPECT_THROW(TextoParaReal("3.40282357e38"), text::ConvertError);
}

// What a file puts into an input: kept when the calculation reads it as the number it shows,
// otherwise empty (the report would print "1,5" while the value block held 0); a value no float
// holds is kept, for the input's rule to refuse (empty, it would take the form's default).
TEST(AppCoreTextoDeEntradaLido, KeepsNumbersAndEmptiesWhatIsNoNumberOfTheInput) {
  const struct {
    const char* lido;
    const char* mostrado;
  } casos[] = {{"740", "740"},   {"-12.5", "-12.5"}, {"1.5e3", "1.5e3"}, {"", ""},     {"0", "0"},
               {"-inf", "-inf"}, {"nan", "nan"},     {"1,5", ""},        {"abc", ""},  {" 12", ""},
               {"1.2.3", ""},    {"1e39", "1e39"},   {"-", ""},          {"e", ""},    {"1e-50", "1e-50"},
               {"1e300", "1e300"}, {"INF", "INF"},   {"1e400", "1e400"}, {"1e-400", "1e-400"}, {"infinito", ""}};
  for (const auto& c : casos) EXPECT_EQ(TextoDeEntradaLido(c.lido), c.mostrado) << "'" << c.lido << "'";
}

TEST(AppCoreFiltrarTecla, PassesDigitsPointMinusBackspaceAndEditingShortcutsOnly) {
  // Backspace, then Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z.
  for (char32_t c : std::u32string(U"0123456789.-\b\x01\x03\x16\x18\x1a")) EXPECT_EQ(FiltrarTecla(c), c) << int(c);
  EXPECT_EQ(FiltrarTecla(U','), U'.') << "a decimal comma is the decimal point";
  for (char32_t c : std::u32string(U"a;+eE x\r\x02\x19\u00e3\u0130\u0660")) EXPECT_EQ(FiltrarTecla(c), 0u) << int(c);
}

struct CasoUnidade {
  const char* deForca;
  const char* deComprimento;
  const char* paraForca;
  const char* paraComprimento;
  double valor;
  double esperado;
};

TEST(AppCoreConverterUnidade, ConvertsBetweenUnitSystems) {
  const CasoUnidade casos[] = {
      {"MPa", "", "kgf", "cm2", 0.0, 0.0},        // zero whatever the units
      {"xx", "yy", "zz", "ww", 0.0, 0.0},
      {"MPa", "", "kgf", "cm2", 250.0, 2500.0},   // MPa to kgf/cm2 multiplies by 10
      {"", "MPa", "kgf", "cm2", 250.0, 2500.0},
      {"kgf", "cm2", "MPa", "", 2500.0, 250.0},
      {"kgf", "", "kN", "", 4500.0, 45.0},
      {"kN", "", "kgf", "", 1.0, 100.0},
      {"tf", "", "kN", "", 1.0, 10.0},
      {"", "cm", "", "mm", 2.5, 25.0},
      {"", "mm", "", "m", 1000.0, 1.0},
      {"", "cm2", "", "mm2", 1.0, 100.0},
      {"", "cm²", "", "mm²", 1.0, 100.0},
      {"", "m3", "", "cm3", 1.0, 1e6},
      {"", "cm4", "", "mm4", 1.0, 1e4},
      {"kN", "m2", "kgf", "cm2", 1000.0, 10.0},
      {"kgf", "cm2", "tf", "m2", 1.0, 10.0},
      {"KGF", "CM", "KN", "MM", 1000.0, 1.0},     // case does not matter
      {"abc", "xyz", "def", "uvw", 7.0, 7.0},     // nothing matches: unchanged
      {"kgf/m", "", "kN", "", 5.0, 50.0},         // kind kgf, factor 1
      {"", ".cm", "", ".mm", 100.0, 1000.0},      // a moment without forces: the lengths alone
  };
  for (const auto& c : casos) {
    EXPECT_NEAR(ConverterUnidade(c.deForca, c.deComprimento, c.paraForca, c.paraComprimento, c.valor),
                c.esperado, 1e-9 * std::fabs(c.esperado))
        << c.valor << " " << c.deForca << "/" << c.deComprimento << " -> " << c.paraForca << "/"
        << c.paraComprimento;
  }
}

TEST(AppCoreConverterUnidade, MomentFactorsAreHeldInSinglePrecision) {
  // kgf·cm to kN·m: each factor 0.01 is rounded to single precision, so 10 comes out 9.9999996.
  const double r = ConverterUnidade("kgf", ".cm", "kN", ".m", 100000.0);
  EXPECT_DOUBLE_EQ(r, 100000.0 * static_cast<double>(0.01f) * static_cast<double>(0.01f));
  EXPECT_NE(r, 10.0);
  EXPECT_NEAR(r, 9.9999996, 1e-7);
}

struct CasoFormato {
  float valor;
  const char* formato;
  const char* esperado;
};

TEST(AppCoreFormatarNumero, FormatsWithPictureAndSmallValuesScientific) {
  const CasoFormato casos[] = {
      {0.0f, "0.###", "0"},      {0.0f, "", "0"},           {-0.0f, "0.00", "0"},
      {0.000001f, "0.##", "1E-6"}, {-0.000001f, "0.##", "-1E-6"}, {0.0004f, "0.##", "0"},
      {2.5f, "", "2.5"},         {2.0f, "", "2.0"},          {12.345f, "##.##", "12.35"},
      {0.5f, "##.##", ".5"},     {3.14159f, "0.###", "3.142"}, {1234.5f, "0.", "1235"},
      {0.00001f, "0.#####", "1E-5"},  // 0.00001f lies just below 0.00001
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatarNumero(c.valor, c.formato), c.esperado) << c.valor << " '" << c.formato << "'";
  }
}

struct CasoFaixa {
  float inferior, superior, valor;
  bool dentro;
};

TEST(AppCoreDentroDaFaixa, LowerInclusiveUpperExclusiveInThousandths) {
  const CasoFaixa casos[] = {
      {12.7f, 16.0f, 12.7f, true},   {12.7f, 16.0f, 16.0f, false}, {16.0f, 12.7f, 14.0f, true},
      {12.7f, 16.0f, 12.69f, false}, {12.7f, 16.0f, 15.9999f, true},  // 15999.9 truncates to 15999
      {12.7f, 16.0f, 12.7004f, true}, {-2.0f, -1.0f, -1.5f, true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(DentroDaFaixa(c.inferior, c.superior, c.valor), c.dentro)
        << c.valor << " in " << c.inferior << ".." << c.superior;
  }
}

TEST(AppCoreDesprezarResiduo, TinyAndNonNumbersBecomeZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(DesprezarResiduo(0.0f), 0.0f);
  EXPECT_EQ(DesprezarResiduo(1e-16f), 0.0f);
  EXPECT_EQ(DesprezarResiduo(-5e-16f), 0.0f);
  EXPECT_EQ(DesprezarResiduo(nan), 0.0f);
  EXPECT_EQ(DesprezarResiduo(1e-14f), 1e-14f);
  EXPECT_EQ(DesprezarResiduo(-0.5f), -0.5f);
  EXPECT_EQ(DesprezarResiduo(inf), inf);
}

struct CasoIgual {
  float a, b, tolerancia;
  bool igual;
};

TEST(AppCoreIgual, ComparesWithinAbsoluteTolerance) {
  const CasoIgual casos[] = {
      {1.0f, 1.0005f, 0.001f, true},  {1.0f, 1.002f, 0.001f, false}, {1.002f, 1.0f, 0.001f, false},
      {1.0f, 1.0005f, -0.001f, true}, {1.0f, 1.0f, 0.0f, true},      {-1.0f, -1.0008f, 0.001f, true},
  };
  for (const auto& c : casos) EXPECT_EQ(Igual(c.a, c.b, c.tolerancia), c.igual) << c.a << " " << c.b;
  EXPECT_TRUE(IgualMilesimo(1.0, 1.0005));
  EXPECT_FALSE(IgualMilesimo(1.0, 1.002));
}

TEST(AppCoreCorrigirDecimal, FirstOnlyEndsTheTextAtASecondComma) {
  std::string a = "1,5,3";
  CorrigirDecimal(a, true);
  EXPECT_EQ(a, "1.5");
  std::string b = "1,5,3";
  CorrigirDecimal(b, false);
  EXPECT_EQ(b, "1.5.3");
  std::string c = "12";
  CorrigirDecimal(c, true);
  EXPECT_EQ(c, "12");
}

struct CasoTextoParaDouble {
  std::string texto;
  ModoConversao modo;
  bool resultado;
  double valor;
};

TEST(AppCoreTextoParaDouble, StrictAndTolerantReading) {
  const auto E = ModoConversao::Estrito;
  const auto T = ModoConversao::Tolerante;
  const CasoTextoParaDouble casos[] = {
      {" 2,5 ", E, true, 2.5},
      {"2,5x", E, false, 2.5},
      {"2,5x", T, true, 2.5},
      {"", E, true, 0.0},
      {"   ", E, true, 0.0},
      {"abc", E, false, 0.0},
      {"abc", T, true, 0.0},
      {"1,5,3", E, true, 1.5},   // the second comma ends the number
      {"-3.25", E, true, -3.25},
      {"1e", E, false, 1.0},     // an exponent letter without digits is left over
      {std::string(100, '1'), E, false, 0.0},
      {std::string(100, '1'), T, false, 0.0},
      {"1" + std::string(98, '0'), E, true, 1e98},
  };
  for (const auto& c : casos) {
    double valor = 99.0;
    EXPECT_EQ(TextoParaDouble(c.texto, valor, c.modo), c.resultado) << "'" << c.texto << "'";
    EXPECT_DOUBLE_EQ(valor, c.valor) << "'" << c.texto << "'";
  }
}

}  // namespace
}  // namespace pelvarn
