// Profiles made from typed dimensions (welded and cold-formed families), the refusals of
// dimensions that make no section, and the writing of a choice into the caller's fields.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "radevavu/Families.h"
#include "radevavu/ProfileChoice.h"
#include "radevavu/Sections.h"

namespace pelvarn::radevavu {
namespace {

constexpr float L = kLackingDimension;

struct TypedCase {
  int family;
  std::array<double, 5> values;  // in layout positions; unused positions 0
  const char* designation;
  const char* area;  // cm²
  std::array<float, 5> dims;
};

// Hand calculations (mm, mm²):
//   PS 500 x 250 x 12.5 x 6.3: 2·250·12.5 + (500 − 25)·6.3 = 6250 + 2992.5 = 9242.5
//   CS 300, bf 300, tf 9.5, tw 8: 5700 + 281·8 = 7948; 7948e-6 m² · 7850 kg/m³ = 62.4 kg/m -> "CS 300 x 62"
//   VS 500, bf 250, tf 12.5, tw 6.3: 9242.5 -> 72.55 kg/m -> "VS 500 x 73"
//   CVS 300, bf 200, tf 12.5, tw 8: 5000 + 275·8 = 7200 -> 56.52 kg/m -> "CVS 300 x 57"
//   TS 200, bf 150, tf 9.5, tw 6.3: 1425 + 190.5·6.3 = 2625.15
//   [ 100 x 50 x 2: 2·(100 + 100 − 4) = 392 (3.92 cm², as the profile wizard gives it)
//   UENR 200 x 75 x 25 x 2.65: 2.65·(200 + 150 + 50 − 10.6) = 1031.91
//   CA and IENR 150 x 60 x 20 x 2: 2 · 2·(150 + 120 + 40 − 8) = 1208
//   CART 100 x 50 x 20 x 2: 2·(200 + 50 + 40 − 8) = 564
//   L 50 x 3: 3·(100 − 3) = 291;   BOX 200 x 100 x 4: 8·(300 − 8) = 2336
//   TUBO 100 x 5: π·5·95 = 1492.26 (π/4 (100² − 90²), 14.92 cm² as the wizard gives it)
const TypedCase kTypedCases[] = {
    {41, {500, 250, 12.5, 6.3, 0}, "PS 500 x 250 x 12.5 x 6.3", "92.425", {500, 250, 12.5f, 6.3f, L}},
    {42, {300, 300, 9.5, 8, 0}, "CS 300 x 62", "79.48", {300, 300, 9.5f, 8, L}},
    {43, {500, 250, 12.5, 6.3, 0}, "VS 500 x 73", "92.425", {500, 250, 12.5f, 6.3f, L}},
    {45, {300, 200, 12.5, 8, 0}, "CVS 300 x 57", "72", {300, 200, 12.5f, 8, L}},
    {47, {200, 150, 9.5, 6.3, 0}, "TS 200 x 150 x 9.5 x 6.3", "26.2515", {200, 150, 9.5f, 6.3f, L}},
    {0, {100, 50, 0, 2, 0}, "[ 100 x 50 x 2", "3.92", {100, 50, L, 2, L}},
    {1, {100, 50, 0, 2, 10}, "[] 100 x 50 x 2 x 10", "7.84", {100, 50, L, 2, 10}},
    {2, {100, 50, 0, 2, 0}, "][ 100 x 50 x 2 x 0", "7.84", {100, 50, L, 2, 0}},
    {3, {200, 75, 25, 2.65, 0}, "UENR 200 x 75 x 25 x 2.65", "10.3191", {200, 75, 25, 2.65f, L}},
    {6, {150, 60, 20, 2, 0}, "CA 150 x 60 x 20 x 2", "12.08", {150, 60, 20, 2, L}},
    {5, {150, 60, 20, 2, 8}, "IENR 150 x 60 x 20 x 2 x 8", "12.08", {150, 60, 20, 2, 8}},
    {16, {100, 50, 20, 2, 0}, "CART 100 x 50 x 20 x 2", "5.64", {100, 50, 20, 2, L}},
    {8, {50, 0, 0, 3, 0}, "L 50 x 3", "2.91", {50, L, L, 3, L}},
    {10, {50, 0, 0, 3, 10}, "2L 50 x 3 x 10", "5.82", {50, L, L, 3, 10}},
    {11, {50, 0, 0, 3, 12.5}, "LL 50 x 3 x 12.5", "5.82", {50, L, L, 3, 12.5f}},
    {12, {50, 0, 0, 3, 0}, ">< 50 x 3 x 0", "5.82", {50, L, L, 3, 0}},
    {7, {200, 100, 0, 4, 0}, "BOX 200 x 100 x 4", "23.36", {200, 100, L, 4, L}},
    {18, {100, 0, 0, 5, 0}, "TUBO 100 x 5", "14.9226", {100, L, L, 5, L}},
};

TEST(RadevavuTypedProfile, BuildsTheDesignationAreaAndDimensionsOfEachTypedFamily) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.designation);
    const Family* family = FindFamily(c.family);
    ASSERT_NE(family, nullptr);
    const Composed composed = ComposeTyped(*family, c.values);
    ASSERT_TRUE(composed.choice) << composed.error;
    EXPECT_EQ(composed.choice->family, family);
    EXPECT_EQ(composed.choice->designation, c.designation);
    EXPECT_EQ(AreaText(composed.choice->areaCm2), c.area);
    EXPECT_EQ(composed.choice->dims, c.dims);
  }
}

// Values the positions of a family do not name never reach its profile.
TEST(RadevavuTypedProfile, IgnoresValuesAtPositionsTheFamilyDoesNotType) {
  const Composed composed = ComposeTyped(*FindFamily(8), {50, 999, 999, 3, 999});
  ASSERT_TRUE(composed.choice) << composed.error;
  EXPECT_EQ(composed.choice->designation, "L 50 x 3");
  EXPECT_EQ(AreaText(composed.choice->areaCm2), "2.91");
  EXPECT_EQ(composed.choice->dims, (std::array<float, 5>{50, L, L, 3, L}));
}

struct RefusalCase {
  int family;
  std::array<double, 5> values;
  const char* error;
};

const RefusalCase kRefusalCases[] = {
    // Plates without a length: the flanges take the whole depth, the web the whole flange ...
    {41, {20, 200, 10, 6.3, 0}, "d deve ser maior que 2 × tf."},
    {42, {300, 8, 9.5, 8, 0}, "bf deve ser maior que tw."},
    {47, {9.5, 150, 9.5, 6.3, 0}, "d deve ser maior que tf."},
    {0, {100, 2, 0, 2, 0}, "b deve ser maior que t."},
    {3, {200, 75, 2.65, 2.65, 0}, "c deve ser maior que t."},
    {16, {100, 4, 20, 2, 0}, "b deve ser maior que 2 × t."},
    {8, {3, 0, 0, 3, 0}, "d deve ser maior que t."},
    {7, {200, 8, 0, 4, 0}, "b deve ser maior que 2 × t."},
    {18, {10, 0, 0, 5, 0}, "d deve ser maior que 2 × t."},
    // ... a dimension that is not positive, or beyond single precision, a negative spacing.
    {41, {500, 250, 0, 6.3, 0}, "Digite para tf um valor positivo."},
    {41, {-500, 250, 12.5, 6.3, 0}, "Digite para d um valor positivo."},
    {41, {1e39, 250, 12.5, 6.3, 0}, "Digite para d um valor positivo."},
    {8, {50, 0, 0, 1e-50, 0}, "Digite para t um valor positivo."},
    {10, {50, 0, 0, 3, -1}, "Digite para B um valor que não seja negativo."},
};

TEST(RadevavuTypedProfile, RefusesDimensionsThatMakeNoSection) {
  for (const RefusalCase& c : kRefusalCases) {
    SCOPED_TRACE(c.error);
    const Composed composed = ComposeTyped(*FindFamily(c.family), c.values);
    EXPECT_FALSE(composed.choice);
    EXPECT_EQ(composed.error, c.error);
  }
}

// A designation must fit into the caller's field of 100 characters with its terminating zero.
// Five values of 18 digits make an IENR designation of 107 characters.
TEST(RadevavuTypedProfile, RefusesADesignationLongerThanTheCallersField) {
  const Composed composed =
      ComposeTyped(*FindFamily(5), {5e17, 5e17, 2e17, 1e17, 4e17});
  EXPECT_FALSE(composed.choice);
  EXPECT_NE(composed.error.find("não cabe em 99 caracteres"), std::string::npos) << composed.error;

  const Composed shorter = ComposeTyped(*FindFamily(5), {5e17, 5e17, 2e17, 1e17, 4});
  ASSERT_TRUE(shorter.choice) << shorter.error;
  EXPECT_EQ(shorter.choice->designation.size(), 90u);
}

TEST(RadevavuTypedProfile, PairsTwoListedElementsWithTheTypedSpacing) {
  ProfileChoice listed{FindFamily(26), "2LLM 76 x 6.4", {76.2f, L, L, 6.35f, L}, 18.58};
  const Composed pair = ComposePair(listed, 9.5);
  ASSERT_TRUE(pair.choice) << pair.error;
  EXPECT_EQ(pair.choice->designation, "2LLM 76 x 6.4 x 9.5");
  EXPECT_EQ(pair.choice->dims, (std::array<float, 5>{76.2f, L, L, 6.35f, 9.5f}));
  EXPECT_EQ(AreaText(pair.choice->areaCm2), "18.58");
  EXPECT_TRUE(ComposePair(listed, 0).choice);
  EXPECT_FALSE(ComposePair(listed, -1).choice);
  EXPECT_FALSE(ComposePair(listed, std::numeric_limits<double>::infinity()).choice);
}

TEST(RadevavuTypedProfile, ReadsTypedValuesWithPointOrComma) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"12.5", 12.5}, {"12,5", 12.5}, {" 7 ", 7.0}, {"200", 200.0}, {"", std::nullopt},
               {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"1,2,3", std::nullopt},
               {"12 mm", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ReadTypedValue(c.text), c.value) << "'" << c.text << "'";
}

// The caller's text area: four fields of 100 characters; the dimension block of ten floats.
struct Fields {
  char text[4 * kFieldSize];
  float dims[10];
  Fields() {
    std::memset(text, '#', sizeof text);
    for (float& d : dims) d = 777.0f;
  }
};

TEST(RadevavuTypedProfile, WritesTheChoiceIntoTheFieldsAndTheFirstFiveDimensions) {
  Fields fields;
  const ProfileChoice choice{FindFamily(40), "W 310 x 38.7", {310, 165, 9.65f, 5.84f, L}, 49.4};
  ASSERT_TRUE(WriteChoice(choice, fields.text, fields.text + kFieldSize, fields.dims));
  EXPECT_STREQ(fields.text, "W 310 x 38.7");
  EXPECT_STREQ(fields.text + kFieldSize, "49.4");
  // The rest of both fields is cleared; the third and fourth fields are not touched.
  EXPECT_EQ(fields.text[kFieldSize - 1], '\0');
  EXPECT_EQ(fields.text[2 * kFieldSize - 1], '\0');
  for (std::size_t i = 2 * kFieldSize; i < 4 * kFieldSize; ++i) ASSERT_EQ(fields.text[i], '#') << i;
  const float expected[10] = {310, 165, 9.65f, 5.84f, L, 777, 777, 777, 777, 777};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(fields.dims[i], expected[i]) << i;
}

TEST(RadevavuTypedProfile, WritesNothingWhenTheDesignationDoesNotFit) {
  ProfileChoice choice{FindFamily(41), "PS " + std::string(96, '9'), {1, 1, 1, 1, L}, 1.0};
  ASSERT_EQ(choice.designation.size(), kFieldSize - 1);
  Fields fits;
  ASSERT_TRUE(WriteChoice(choice, fits.text, fits.text + kFieldSize, fits.dims));
  EXPECT_EQ(std::strlen(fits.text), kFieldSize - 1);

  choice.designation += '9';
  Fields refused;
  const Fields untouched;
  EXPECT_FALSE(WriteChoice(choice, refused.text, refused.text + kFieldSize, refused.dims));
  EXPECT_EQ(std::memcmp(refused.text, untouched.text, sizeof refused.text), 0);
  EXPECT_EQ(std::memcmp(refused.dims, untouched.dims, sizeof refused.dims), 0);
}

}  // namespace
}  // namespace pelvarn::radevavu
