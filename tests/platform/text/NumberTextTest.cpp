// Number text as the Windows program wrote and read it: picture formats, the general format of
// reals (also the text of reals in INI files), and locale-free reading.

#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <string>

namespace pelvarn::text {
namespace {

struct PictureCase {
  double value;
  const char* picture;
  const char* expected;
};

// Each row is one value in one picture. The rows cover the pictures the program uses (report
// decimals "0." plus '#'s, drawing numbers, dialogs, the DXF settings) and the picture rules.
constexpr PictureCase kPictureCases[] = {
    // Rounding is half away from zero on the decimal digits of the value.
    {0.125, "0.##", "0.13"},
    {-0.125, "0.##", "-0.13"},
    {0.5, "0", "1"},
    {-0.5, "0", "-1"},
    {1.5, "#.", "2"},
    {2.5, "#.", "3"},
    {9.996, "0.00", "10.00"},
    {99.96, "#.#", "100"},
    {0.0005, "0.000", "0.001"},
    {0.33f, "0.###", "0.33"},
    {1.7f, "0.##", "1.7"},
    // '#' drops leading and trailing zeros, '0' keeps them; the point only with decimals after it.
    {0.5, "##.##", ".5"},
    {4.5, "#.##", "4.5"},
    {0.45, "#.##", ".45"},
    {1234, "#.##", "1234"},
    {0, "#.##", ""},
    {2, "0.0#", "2.0"},
    {2.5, "0.0#", "2.5"},
    {2.25, "0.0#", "2.25"},
    {2.125, "0.0#", "2.13"},
    {0, "0.0#", "0.0"},
    {7, "0.", "7"},
    {7.6, "0.", "8"},
    {0, "#.", ""},
    {0.4, "#.", ""},
    {1234.5678, "0.###", "1234.568"},
    {0.874f, "0.0##", "0.874"},
    {0.5, "0.0##", "0.5"},
    {3, "0.#", "3"},
    {3.25, "0.#", "3.3"},
    {2.5, "0.00", "2.50"},
    {1.23456, "0.000", "1.235"},
    {12.3456, "##0.##", "12.35"},
    {0.3456, "##0.##", "0.35"},
    {1234.5, "###0.##", "1234.5"},
    {0.0012345678, "##0.######", "0.001235"},
    {0.00012345, "##0.#####", "0.00012"},
    {123.456789, "##0.####", "123.4568"},
    {5, "0000", "0005"},
    {123456, "0000", "123456"},
    {12.6, "##", "13"},
    {1234, "0", "1234"},
    {-1234, "0", "-1234"},
    {5, "#0#", "05"},
    // Integer digits beyond the placeholders all go at the first one; decimals only with '.'.
    {12.5, ".##", "12.5"},
    {0.5, ".##", ".5"},
    // Thousands separators.
    {1234, "#,##0.00", "1,234.00"},
    {-1234, "#,##0.00", "-1,234.00"},
    {0.5, "#,##0.00", "0.50"},
    {1234567.891, "#,##0.##", "1,234,567.89"},
    {123456, "#,##0", "123,456"},
    {999.999, "#,##0.00", "1,000.00"},
    // Sections: positive;negative;zero. The negative section writes its own sign.
    {1234, "#,##0.00;(#,##0.00)", "1,234.00"},
    {-1234, "#,##0.00;(#,##0.00)", "(1,234.00)"},
    {0, "#,##0.00;(#,##0.00)", "0.00"},
    {0, "#,##0.00;;Zero", "Zero"},
    {-1234, "#,##0.00;;Zero", "-1,234.00"},
    {0.001, "0.00;-0.00;\"nada\"", "nada"},
    {-0.001, "0.00;(0.00)", "0.00"},
    {-2, "0.0;'menos '0.0", "menos 2.0"},
    // Quoted literals and plain literal characters.
    {12.5, "0.0 'mm'", "12.5 mm"},
    {12.5, "\"L = \"0.0", "L = 12.5"},
    {3, "0 \"E+\"", "3 E+"},
    {1234, "00-00", "12-34"},
    // Negative zero and values that round to zero never show a minus.
    {-0.0, "0.0", "0.0"},
    {-0.0, "0.00000E+00", "0.00000E+00"},
    {-0.001, "0.00", "0.00"},
    {-0.004, "#.##", ""},
    {-0.4, "0", "0"},
    // Scientific: as many significant digits as placeholders before the 'E'.
    {0.0004, "#.##E-0", "4E-4"},
    {0.0004f, "#.##E-0", "4E-4"},
    {0.000001f, "#.##E-0", "1E-6"},
    {0.0000012345, "#.##E-0", "1.23E-6"},
    {-0.0000012389, "#.##E-0", "-1.24E-6"},
    {1234, "#.##E-0", "1.23E3"},
    {8, "0.00000E+00", "8.00000E+00"},
    {110, "0.00000E+00", "1.10000E+02"},
    {0.5, "0.00000E+00", "5.00000E-01"},
    {-15, "0.00000E+00", "-1.50000E+01"},
    {0, "0.00000E+00", "0.00000E+00"},
    {1.5e-120, "0.00000E+00", "1.50000E-120"},
    {9.999996, "0.00000E+00", "1.00000E+01"},
    {1234, "0.000E+00", "1.234E+03"},
    {-1234, "0.000E+00", "-1.234E+03"},
    {0.5, "0.000E+00", "5.000E-01"},
    {1234, "#.###E-0", "1.234E3"},
    {0.5, "#.###E-0", "5E-1"},
    {0, "#.###E-0", "0E0"},
    {1234, "0.0e+0", "1.2e+3"},
    {5, "00.0E+0", "50.0E-1"},
    // An empty picture, or a fixed one for a value beyond 18 integer digits: the general format.
    {1234, "", "1234"},
    {0.5, "", "0.5"},
    {0, "", "0"},
    {1e20, "0.00", "1E20"},
    {-2.5e19, "#,##0", "-2.5E19"},
};

TEST(PlatformTextFormatFloat, PictureTable) {
  for (const PictureCase& c : kPictureCases) {
    EXPECT_EQ(FormatFloat(c.value, c.picture), c.expected)
        << "value " << c.value << " picture \"" << c.picture << "\"";
  }
}

struct GeneralCase {
  double value;
  const char* expected;
};

// The general format, and with a float argument the text of a real in the INI files.
constexpr GeneralCase kGeneralCases[] = {
    {0.33f, "0.330000013113022"},
    {1.7f, "1.70000004768372"},
    {20.0f, "20"},
    {2.5f, "2.5"},
    {100.0f, "100"},
    {1.5f, "1.5"},
    {3.0f, "3"},
    {-0.75f, "-0.75"},
    {0.1f, "0.100000001490116"},
    {1e-5f, "9.99999974737875E-6"},
    {0.33, "0.33"},
    {0.1, "0.1"},
    {1e-5, "1E-5"},
    {0.0001, "0.0001"},
    {0.00012345, "0.00012345"},
    {-2.5e-7, "-2.5E-7"},
    {100000000000000.0, "100000000000000"},
    {123456789012345.0, "123456789012345"},
    {1e15, "1E15"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1e300, "1E300"},
    {3.4028234663852886e38, "3.40282346638529E38"},
    {0.1 + 0.2, "0.3"},
    {2.0 / 3.0, "0.666666666666667"},
    {999999999999999.9, "1E15"},
    {0.0, "0"},
    {-0.0, "0"},
};

TEST(PlatformTextFloatToStr, GeneralFormatTable) {
  for (const GeneralCase& c : kGeneralCases) {
    EXPECT_EQ(FloatToStr(c.value), c.expected) << "value " << c.value;
  }
}

// 15 significant digits of a float widened to double always read back as the same float, so a
// real written into an INI file comes back unchanged.
TEST(PlatformTextFloatToStr, FloatTextReadsBackToTheSameFloat) {
  const float samples[] = {0.33f, 1.7f, 20.0f, 1e-5f, 3.4028235e38f, 1.17549435e-38f, 1e-45f,
                           123456.789f, -0.1f, 7.0e-3f, 16777217.0f, 2.675f};
  for (const float f : samples) {
    const std::string text = FloatToStr(f);
    const std::optional<double> back = TryStrToFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(static_cast<float>(*back), f) << text;
  }
  // A sweep over some 8000 bit patterns spread over all positive finite floats.
  for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 4099u * 4099u / 64u) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    const std::optional<double> back = TryStrToFloat(FloatToStr(f));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(static_cast<float>(*back), f) << FloatToStr(f);
  }
}

TEST(PlatformTextNonFinite, NeverBecomesText) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           static_cast<double>(std::numeric_limits<float>::infinity())};
  const char* pictures[] = {"0.##", "#.##E-0", "", "0.00;(0.00);zero"};
  for (const double v : values) {
    EXPECT_THROW(FloatToStr(v), NonFiniteNumber) << v;
    for (const char* picture : pictures) {
      EXPECT_THROW(FormatFloat(v, picture), NonFiniteNumber) << v << " " << picture;
    }
  }
  try {
    FloatToStr(std::numeric_limits<double>::quiet_NaN());
  } catch (const NonFiniteNumber& e) {
    EXPECT_TRUE(std::isnan(e.value()));
    EXPECT_NE(std::string(e.what()).find("NAN"), std::string::npos);
  }
}

struct StrictCase {
  const char* text;
  bool valid;
  double value;
};

constexpr StrictCase kStrictCases[] = {
    {"1.5e3", true, 1500},  {"1.5E+3", true, 1500}, {"2.5E-1", true, 0.25},  {"12", true, 12},
    {"-12", true, -12},     {"+5", true, 5},        {"5.", true, 5},         {".5", true, 0.5},
    {"-.5", true, -0.5},    {" 12 ", true, 12},     {"0.330000013113022", true, 0.330000013113022},
    {"1e-400", true, 0},    {"0", true, 0},         {"", false, 0},          {" ", false, 0},
    {".", false, 0},        {"-", false, 0},        {"--1", false, 0},       {"1.2.3", false, 0},
    {"1e", false, 0},       {"1e+", false, 0},      {"e5", false, 0},        {"12,5", false, 0},
    {"1,234.5", false, 0},  {"12a", false, 0},      {"0x10", false, 0},      {"inf", false, 0},
    {"NAN", false, 0},      {"1e400", false, 0},    {"-1e400", false, 0},    {"\t12", false, 0},
    {"1 2", false, 0},
};

TEST(PlatformTextStrToFloat, StrictTable) {
  for (const StrictCase& c : kStrictCases) {
    const std::optional<double> value = TryStrToFloat(c.text);
    EXPECT_EQ(value.has_value(), c.valid) << "\"" << c.text << "\"";
    if (value && c.valid) {
      EXPECT_EQ(*value, c.value) << "\"" << c.text << "\"";
    }
    if (c.valid) {
      EXPECT_EQ(StrToFloat(c.text), c.value) << "\"" << c.text << "\"";
    } else {
      EXPECT_THROW(StrToFloat(c.text), ConvertError) << "\"" << c.text << "\"";
    }
  }
  try {
    StrToFloat("1.2.3");
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'1.2.3' is not a valid floating point value");
  }
}

struct LeadingCase {
  const char* text;
  double value;
  std::size_t consumed;
};

constexpr LeadingCase kLeadingCases[] = {
    {"2.5", 2.5, 3},     {"2.5x", 2.5, 3},   {"  -3e2mm", -300, 6}, {"1e", 1, 1},
    {"1e+", 1, 1},       {"1.2.3", 1.2, 3},  {"12,5", 12, 2},       {"\t\n 7", 7, 4},
    {"+.5", 0.5, 3},     {"5.", 5, 2},       {"", 0, 0},            {"abc", 0, 0},
    {"-", 0, 0},         {".", 0, 0},        {"-.e1", 0, 0},        {"inf", 0, 0},
    {"0x1A", 0, 1},      {"1e400", 0, 0},    {"1e-400x", 0, 6},
};

TEST(PlatformTextParseLeadingNumber, Table) {
  for (const LeadingCase& c : kLeadingCases) {
    const LeadingNumber n = ParseLeadingNumber(c.text);
    EXPECT_EQ(n.value, c.value) << "\"" << c.text << "\"";
    EXPECT_EQ(n.consumed, c.consumed) << "\"" << c.text << "\"";
  }
}

// The process locale may use ',' as the decimal separator; the number text must not follow it.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(PlatformTextLocale, IgnoresTheProcessLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) break;
  }
  EXPECT_EQ(FormatFloat(1234.5, "#,##0.00"), "1,234.50");
  EXPECT_EQ(FormatFloat(0.0004, "#.##E-0"), "4E-4");
  EXPECT_EQ(FloatToStr(0.33f), "0.330000013113022");
  EXPECT_EQ(TryStrToFloat("2.5"), std::optional<double>(2.5));
  EXPECT_FALSE(TryStrToFloat("2,5").has_value());
  EXPECT_EQ(ParseLeadingNumber("2,5").consumed, 1u);
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
}

}  // namespace
}  // namespace pelvarn::text
