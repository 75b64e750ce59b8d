// The build step that turns the metric shape file into the rolled-shape table: which shapes go to
// which family, how their designations are written, which columns give their dimensions, and the
// faults of a file that must stop the build.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "radevavu/Families.h"
#include "radevavu/generator/ShapesCsv.h"

namespace pelvarn::radevavu::generator {
namespace {

// The columns in another order than the real file's, with one the table does not use, so that
// the reader must find them by name.
constexpr const char* kHeader = "Type,AISC_Manual_Label,W,tf,tw,bf,d,A,b,t,Ht,B,OD,tnom,tdes\n";

ShapeFile Read(const std::string& lines) {
  std::istringstream csv(kHeader + lines);
  return ReadShapeFile(csv);
}

struct MappingCase {
  const char* line;
  int family;
  const char* designation;
  std::array<std::string, 5> dims;
  const char* area;
};

const MappingCase kMappingCases[] = {
    {"W,W310X38.7,38.7,9.65,5.84,165,310,4940,,,,,,,", kFamilyWHP, "W 310 x 38.7",
     {"310", "165", "9.65", "5.84", ""}, "4940"},
    {"HP,HP310X79,79,11,11,305,300,10000,,,,,,,", kFamilyWHP, "HP 310 x 79",
     {"300", "305", "11", "11", ""}, "10000"},
    {"S,S610X180,180,27.7,20.3,204,622,22900,,,,,,,", kFamilyRolledI, "ILAM 610 x 180",
     {"622", "204", "27.7", "20.3", ""}, "22900"},
    {"C,C250X37,37,11.1,13.4,73.4,254,4740,,,,,,,", kFamilyRolledChannel, "ULAM 250 x 37",
     {"254", "73.4", "11.1", "13.4", ""}, "4740"},
    {"MC,MC250X37,37,14.6,9.65,86.6,254,4740,,,,,,,", kFamilyRolledChannel, "ULAM 250 x 37 MC",
     {"254", "86.6", "14.6", "9.65", ""}, "4740"},
    {"WT,WT155X16.35,16.4,10.8,6.6,102,156,2090,,,,,,,", kFamilyRolledTee, "TW 155 x 16.35",
     {"156", "102", "10.8", "6.6", ""}, "2090"},
    // Equal legs: one leg in the name. Unequal: the long leg first, whichever column holds it.
    {"L,L76X76X6.4,7.3,,,,76.2,929,76.2,6.35,,,,,", kFamilyRolledAngle, "LLM 76 x 6.4",
     {"76.2", "", "", "6.35", ""}, "929"},
    {"L,L203X152X25.4,66.2,,,,152,8450,203,25.4,,,,,", kFamilyRolledUnequalAngle,
     "LLMD 203 x 152 x 25.4", {"203", "152", "", "25.4", ""}, "8450"},
    // Tubes: the design wall, the one the file's area is computed with.
    {"HSS,HSS203.2X101.6X6.4,28.3,,,,,3380,,,203,102,,6.35,5.92", kFamilyBox,
     "BOX 203.2 x 101.6 x 6.4", {"203", "102", "", "5.92", ""}, "3380"},
    {"HSS,HSS508X12.7,155,,,,,18400,,,,,508,12.7,11.8", kFamilyTube, "TUBO 508 x 12.7",
     {"508", "", "", "11.8", ""}, "18400"},
    {"PIPE,Pipe500XS,155,,,,,17800,,,,,508,12.7,11.8", kFamilyTube, "TUBO 508 x 12.7 XS",
     {"508", "", "", "11.8", ""}, "17800"},
};

TEST(RadevavuGenerator, MapsEachShapeTypeToItsFamilyNameAndColumns) {
  for (const MappingCase& c : kMappingCases) {
    SCOPED_TRACE(c.line);
    const ShapeFile file = Read(std::string(c.line) + "\r\n");
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_TRUE(file.skipped.empty());
    EXPECT_EQ(file.rows[0].family, c.family);
    EXPECT_EQ(file.rows[0].designation, c.designation);
    EXPECT_EQ(file.rows[0].dims, c.dims);
    EXPECT_EQ(file.rows[0].areaMm2, c.area);
  }
}

TEST(RadevavuGenerator, PassesOverOtherTypesAndLeavesOutShapesWithAValueMissing) {
  const ShapeFile file = Read(
      "M,M318X18.5,18.5,5.79,3.94,95.3,318,2340,,,,,,,\n"
      "2L,2L76X76X6.4,14.6,,,,76.2,1860,76.2,6.35,,,,,\n"
      "W,W310X32.7,32.7,,5.59,102,313,4180,,,,,,,\n"
      "W,W310X38.7,38.7,9.65,5.84,165,310,4940,,,,,,,\n");
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_EQ(file.rows[0].designation, "W 310 x 38.7");
  EXPECT_EQ(file.skipped, std::vector<std::string>{"W310X32.7"});
}

// kdes, where the file has the column, goes with the I shapes, channels and tees, and with no other
// shape; a file without the column gives no kdes at all.
TEST(RadevavuGenerator, CarriesTheDesignKOfTheShapesWithAWebFillet) {
  std::istringstream csv(
      "Type,AISC_Manual_Label,W,tf,tw,bf,d,A,b,t,Ht,B,OD,tnom,tdes,kdes\n"
      "W,W360X147,147,19.8,12.3,371,361,18800,,,,,,,,35.1\n"
      "WT,WT205X42.5,42.5,18.2,10.9,181,209,5410,,,,,,,,28.4\n"
      "L,L76X76X6.4,7.3,,,,76.2,929,76.2,6.35,,,,,,15.9\n");
  const ShapeFile file = ReadShapeFile(csv);
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_EQ(file.rows[0].kdesMm, "35.1");
  EXPECT_EQ(file.rows[1].kdesMm, "28.4");
  EXPECT_EQ(file.rows[2].kdesMm, "");
  EXPECT_NE(TableSource(file.rows, true).find("18800.0f, 35.1f},"), std::string::npos);
  EXPECT_EQ(Read("W,W310X38.7,38.7,9.65,5.84,165,310,4940,,,,,,,\n").rows[0].kdesMm, "");
}

TEST(RadevavuGenerator, RefusesAFileItCannotReadSafely) {
  const std::string w = "W,W310X38.7,38.7,9.65,5.84,165,310,4940,,,,,,,\n";
  struct Bad {
    std::string csv;
    const char* reason;
  };
  const Bad cases[] = {
      {"Type,AISC_Manual_Label,A,d,bf,tw\n" + w, "no column"},
      {kHeader + std::string("W,W310X38.7,38.7,9.65\n"), "fields"},
      {kHeader + w + w, "both be named"},
      {kHeader + std::string("W,W310X3\"8,38.7,9.65,5.84,165,310,4940,,,,,,,\n"), "no number"},
      {"", "empty"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.csv);
    std::istringstream csv(bad.csv);
    try {
      ReadShapeFile(csv);
      ADD_FAILURE() << "read without complaint";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.reason), std::string::npos) << error.what();
    }
  }
}

TEST(RadevavuGenerator, WritesTheRowsAsFloatLiteralsAndTheEmptyTableOfABuildWithoutTheFile) {
  const ShapeFile file = Read("W,W310X38.7,38.7,9.65,5.84,165,310,4940,,,,,,,\n");
  const std::string source = TableSource(file.rows, true);
  EXPECT_NE(source.find("{40, \"W 310 x 38.7\", {310.0f, 165.0f, 9.65f, 5.84f, kLackingDimension}, 4940.0f, "
                        "kLackingDimension},"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("RolledTableAvailable() { return true; }"), std::string::npos);

  const std::string empty = TableSource({}, false);
  EXPECT_EQ(empty.find("kRows[]"), std::string::npos);
  EXPECT_NE(empty.find("RolledTableAvailable() { return false; }"), std::string::npos);
}

}  // namespace
}  // namespace pelvarn::radevavu::generator
