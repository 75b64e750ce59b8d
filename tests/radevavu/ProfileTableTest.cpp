// The rolled-shape table the build made from the metric shape file: designations, the dimensions
// in the families' layouts and the catalogue areas, as the file gives them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "radevavu/Families.h"
#include "radevavu/ProfileChoice.h"
#include "radevavu/RolledTable.h"

namespace pelvarn::radevavu {
namespace {

constexpr float L = kLackingDimension;

const RolledRow* FindRow(std::string_view designation) {
  for (const RolledRow& row : RolledRows()) {
    if (designation == row.designation) return &row;
  }
  return nullptr;
}

struct RowCase {
  const char* designation;
  int family;
  float dims[5];
  const char* area;  // cm², as returned to the caller
};

// Values of the shape file: W310X38.7 d 310, bf 165, tf 9.65, tw 5.84, A 4940 mm²; the angle
// L203X152X25.4 has its long leg in the file's b column; tubes carry the design wall (tdes).
constexpr RowCase kRowCases[] = {
    {"W 310 x 38.7", kFamilyWHP, {310, 165, 9.65f, 5.84f, L}, "49.4"},
    {"HP 310 x 79", kFamilyWHP, {300, 305, 11.0f, 11.0f, L}, "100"},
    {"ILAM 610 x 180", kFamilyRolledI, {622, 204, 27.7f, 20.3f, L}, "229"},
    {"ULAM 250 x 30", kFamilyRolledChannel, {254, 69.6f, 11.1f, 9.63f, L}, "37.9"},
    {"ULAM 250 x 37", kFamilyRolledChannel, {254, 73.4f, 11.1f, 13.4f, L}, "47.4"},
    {"ULAM 250 x 37 MC", kFamilyRolledChannel, {254, 86.6f, 14.6f, 9.65f, L}, "47.4"},
    {"TW 155 x 16.35", kFamilyRolledTee, {156, 102, 10.8f, 6.6f, L}, "20.9"},
    {"LLM 76 x 6.4", kFamilyRolledAngle, {76.2f, L, L, 6.35f, L}, "9.29"},
    {"LLMD 203 x 152 x 25.4", kFamilyRolledUnequalAngle, {203, 152, L, 25.4f, L}, "84.5"},
    {"BOX 203.2 x 101.6 x 6.4", kFamilyBox, {203, 102, L, 5.92f, L}, "33.8"},
    {"TUBO 508 x 12.7", kFamilyTube, {508, L, L, 11.8f, L}, "184"},
    {"TUBO 508 x 12.7 XS", kFamilyTube, {508, L, L, 11.8f, L}, "178"},
};

TEST(RadevavuRolledTable, RowsCarryTheFileDimensionsAndAreas) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.designation);
    const RolledRow* row = FindRow(c.designation);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->family, c.family);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(row->dims[i], c.dims[i]) << "position " << i;
    EXPECT_EQ(AreaText(row->areaMm2 / 100.0), c.area);
  }
}

// Whatever the file holds: one name per section, each beginning with its family's word, fitting
// the caller's field, with a positive value at every named position and none elsewhere.
TEST(RadevavuRolledTable, EveryRowIsAWellFormedProfile) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  ASSERT_GT(RolledRows().size(), 1000u);
  std::set<std::string> names;
  for (const RolledRow& row : RolledRows()) {
    SCOPED_TRACE(row.designation);
    const Family* family = FindFamily(row.family);
    ASSERT_NE(family, nullptr);
    ASSERT_TRUE(HasTableRows(*family));
    EXPECT_TRUE(names.insert(row.designation).second) << "designation repeated";
    const std::string designation = row.designation;
    const std::string word = designation.substr(0, designation.find(' '));
    EXPECT_TRUE(word == family->word || (family->code == kFamilyWHP && word == "HP")) << word;
    EXPECT_TRUE(FitsField(designation));
    EXPECT_GT(row.areaMm2, 0.0f);
    for (std::size_t i = 0; i < 5; ++i) {
      if (family->symbols[i].empty()) {
        EXPECT_EQ(row.dims[i], kLackingDimension) << "position " << i;
      } else {
        EXPECT_GT(row.dims[i], 0.0f) << "position " << i;
      }
    }
  }
}

TEST(RadevavuRolledTable, HoldsEveryRolledFamilyTheFormsAskFor) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  for (int code : {kFamilyWHP, kFamilyRolledI, kFamilyRolledChannel, kFamilyRolledTee,
                   kFamilyRolledAngle, kFamilyRolledUnequalAngle, kFamilyBox, kFamilyTube}) {
    int rows = 0;
    for (const RolledRow& row : RolledRows()) rows += row.family == code;
    EXPECT_GT(rows, 0) << "family " << code;
  }
}

}  // namespace
}  // namespace pelvarn::radevavu
