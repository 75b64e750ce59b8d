// What one call offers: the caller's family list, the listed profiles of the allowed families,
// the instant search over them, and reading a designation back into a profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "radevavu/Catalogue.h"

namespace pelvarn::radevavu {
namespace {

// Builds a Catalogue the way one call does: a raw code list ended by a mark goes through
// ReadFamilyList, and the families it yields, together with the rolled rows, make the object that
// the tests filter, look up and resolve against. The helpers reduce results to plain codes and
// designations, so expectations can be written as literals. Tests that need rolled rows skip
// themselves when the table was built without them; the family list test runs either way.
// Dimensions are compared exactly, with L in each slot the profile does not use.
constexpr float L = kLackingDimension;

// Callers pass only the codes. The end mark added here stops ReadFamilyList inside this short
// vector; without it the reading would go on to 49 values.
Catalogue ForFamilies(std::vector<int> codes) {
  codes.push_back(kFamilyListEnd);
  return Catalogue(ReadFamilyList(codes.data()), RolledRows(), RolledTableAvailable());
}

std::vector<int> Codes(const std::vector<const Family*>& families) {
  std::vector<int> codes;
  for (const Family* family : families) codes.push_back(family->code);
  return codes;
}

// Filter hands back row numbers into listed(), not profiles, so each is looked up here. A null
// family sets no family limit.
std::vector<std::string> Shown(const Catalogue& catalogue, std::string_view query, const Family* family = nullptr) {
  std::vector<int> rows;
  catalogue.Filter(query, family, rows);
  std::vector<std::string> names;
  for (int row : rows) names.push_back(catalogue.listed()[static_cast<std::size_t>(row)].designation);
  return names;
}

// Compares whole designations, not parts of them: a list holding only "ULAM 250 x 37 MC" does not
// contain "ULAM 250 x 37".
bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RadevavuFamilyList, ReadsTheCallersCodesUpToTheEndMark) {
  const struct {
    std::vector<int> list;
    std::vector<int> families;
  } cases[] = {
      {{38, 40, 41, 42, 43, 49}, {38, 40, 41, 42, 43}},
      {{38, 41, 40, 42, 43, 49}, {38, 41, 40, 42, 43}},  // the caller's order
      {{24, 49, 40, 41}, {24}},                          // nothing after the end mark
      {{4, 24, 99, -1, 24, 8, 49}, {24, 8}},             // unknown and repeated codes dropped
      {{49}, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> list = c.list;
    // Pads the list with zeros to the full block a caller hands over. The zeros come after the end
    // mark, so they must add no family.
    list.resize(kFamilyListSize, 0);
    EXPECT_EQ(Codes(ReadFamilyList(list.data())), c.families);
  }
  // A list without its end mark is read to its 49th value and no further.
  const std::vector<int> unended(kFamilyListSize, 24);
  // The 49 equal codes collapse into one family, since a repeated code is dropped.
  EXPECT_EQ(Codes(ReadFamilyList(unended.data())), std::vector<int>{24});
  // No list at all: every family.
  EXPECT_EQ(ReadFamilyList(nullptr).size(), std::size(kFamilies));
}

TEST(RadevavuCatalogue, OffersOnlyTheAllowedFamilies) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  const Catalogue iProfiles = ForFamilies({38, 40, 41, 42, 43});
  // One allowed list splits in two: 38 and 40 are picked from the table, while 41 to 43 have no
  // listed rows and are built from typed dimensions.
  EXPECT_EQ(Codes(iProfiles.listedFamilies()), (std::vector<int>{38, 40}));
  EXPECT_EQ(Codes(iProfiles.typedFamilies()), (std::vector<int>{41, 42, 43}));
  for (const ProfileChoice& profile : iProfiles.listed()) {
    // ASSERT ends the test at the first stray row instead of reporting one failure for each row of
    // a long list.
    ASSERT_TRUE(profile.family->code == 38 || profile.family->code == 40) << profile.designation;
  }
  EXPECT_TRUE(Contains(Shown(iProfiles, ""), "W 310 x 38.7"));
  EXPECT_TRUE(Contains(Shown(iProfiles, ""), "HP 310 x 79"));

  const Catalogue angles = ForFamilies({24});
  EXPECT_TRUE(angles.typedFamilies().empty());
  for (const ProfileChoice& profile : angles.listed()) {
    ASSERT_EQ(profile.family->code, 24) << profile.designation;
  }
  EXPECT_FALSE(Contains(Shown(angles, ""), "W 310 x 38.7"));
  // Unequal angles are a family of their own, so allowing 24 does not bring them in.
  EXPECT_FALSE(Contains(Shown(angles, ""), "LLMD 203 x 152 x 25.4"));

  // Tubes: catalogue tubes listed, any tube typed.
  const Catalogue tubes = ForFamilies({7, 18});
  EXPECT_EQ(Codes(tubes.listedFamilies()), (std::vector<int>{7, 18}));
  EXPECT_EQ(Codes(tubes.typedFamilies()), (std::vector<int>{7, 18}));
}

TEST(RadevavuCatalogue, ListsPairsOfRolledAnglesUnderThePairsWordWithTwiceTheArea) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  const Catalogue pairs = ForFamilies({26, 27});
  // The listed name has no spacing, because a pair gets its spacing only when it is chosen. A
  // negative index means not found, so it is checked before it is used.
  const int index = pairs.FindListed("2LLM 76 x 6.4");
  ASSERT_GE(index, 0);
  const ProfileChoice& pair = pairs.listed()[static_cast<std::size_t>(index)];
  EXPECT_EQ(pair.family->code, 26);
  // The leg and thickness are those of the single angle. The fifth slot, which will hold the
  // spacing, is still lacking.
  EXPECT_EQ(pair.dims, (std::array<float, 5>{76.2f, L, L, 6.35f, L}));
  // The single angle has 9.29 cm², and 2 × 9.29 = 18.58.
  EXPECT_EQ(AreaText(pair.areaCm2), "18.58");
  EXPECT_GE(pairs.FindListed("LLLM 76 x 6.4"), 0);
  EXPECT_LT(pairs.FindListed("LLM 76 x 6.4"), 0);  // the single angle is not allowed here
}

TEST(RadevavuCatalogue, SearchIgnoresCaseAndBlanksAndNarrowsToTheChosenFamily) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  // Families wide enough that a name such as HP 310 x 79 is listed, and so can be absent from a
  // result only because the query or the family shuts it out.
  const Catalogue catalogue = ForFamilies({38, 40, 24, 32, 7, 18});
  const Family* whp = FindFamily(40);
  const Family* angle = FindFamily(24);
  // The query may match anywhere in the name once blanks and case are set aside: "310 x 38"
  // becomes 310x38, which lies inside W310x38.7 but not inside W310x32.7. The last row shows why
  // the family matters, since 76 also occurs in W 760 x 147.
  const struct {
    const char* query;
    const Family* family;
    const char* found;
    const char* notFound;
  } cases[] = {
      {"W 310 x 38.7", nullptr, "W 310 x 38.7", "W 310 x 32.7"},
      {"w310x38.7", nullptr, "W 310 x 38.7", "HP 310 x 79"},
      {"  W310 X 38.7 ", nullptr, "W 310 x 38.7", "LLM 76 x 6.4"},
      {"310 x 38", nullptr, "W 310 x 38.7", "W 310 x 32.7"},
      {"llm 76", nullptr, "LLM 76 x 6.4", "W 310 x 38.7"},
      {"ulam250x37mc", nullptr, "ULAM 250 x 37 MC", "ULAM 250 x 37"},
      {"tubo 508", nullptr, "TUBO 508 x 12.7 XS", "BOX 203.2 x 101.6 x 6.4"},
      {"", whp, "HP 310 x 79", "LLM 76 x 6.4"},
      {"76", angle, "LLM 76 x 6.4", "W 760 x 147"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const std::vector<std::string> shown = Shown(catalogue, c.query, c.family);
    EXPECT_TRUE(Contains(shown, c.found));
    EXPECT_FALSE(Contains(shown, c.notFound));
  }
  // An empty query with no family must leave no listed row out.
  EXPECT_EQ(Shown(catalogue, "").size(), catalogue.listed().size());
  EXPECT_TRUE(Shown(catalogue, "zz").empty());
}

// The search runs over the whole list at each keystroke: every family allowed, each prefix of a
// few designations typed one character at a time. It must stay well within one frame (16 ms).
TEST(RadevavuCatalogue, SearchOverTheWholeTableTakesFarLessThanAFrame) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  // A null list allows every family, which gives the longest list to search. The skip above has
  // already established that the table is there, hence the plain true.
  const Catalogue catalogue(ReadFamilyList(nullptr), RolledRows(), true);
  using Clock = std::chrono::steady_clock;
  std::vector<int> rows;
  Clock::duration slowest{};
  int keystrokes = 0;
  // The prefixes add up to 12 + 15 + 13 + 3 = 43 keystrokes, from one-letter queries that match
  // many rows to "xyz".
  for (std::string_view typed : {"W 310 x 38.7", "tubo 508 x 12.7", "2llm 76 x 6.4", "xyz"}) {
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      const auto start = Clock::now();
      catalogue.Filter(typed.substr(0, n), nullptr, rows);
      // Keeps the worst keystroke rather than the average, so a single slow prefix cannot hide
      // among quick ones.
      slowest = std::max(slowest, Clock::now() - start);
      ++keystrokes;
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(slowest).count();
  std::printf("search over %zu listed profiles: slowest of %d keystrokes %.3f ms\n",
              catalogue.listed().size(), keystrokes, ms);
  RecordProperty("slowest_keystroke_ms", std::to_string(ms));
  EXPECT_LT(ms, 16.0);
}

TEST(RadevavuCatalogue, ResolvesADesignationAmongTheAllowedProfiles) {
  if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  const Catalogue catalogue = ForFamilies({38, 40, 41, 42, 43, 24, 26, 7});
  // The text may be written loosely, but the designation comes back in its standard form. A listed
  // name takes its dimensions from the table: BOX 203.2 x 101.6 x 6.4 gives a wall of 5.92, not
  // 6.4, while the unlisted BOX 200 x 100 x 4 keeps the typed numbers.
  const struct {
    const char* text;
    const char* designation;  // nullptr: names no allowed profile
    int family;
    std::array<float, 5> dims;
    // Typed profiles get a computed area. For the PS case, two flanges give 2 × 25 × 1.25 = 62.5
    // cm² and the web (50 - 2.5) × 0.63 = 29.925, together 92.425. For the typed box, 20 × 10 less
    // 19.2 × 9.2 leaves 23.36.
    const char* area;
  } cases[] = {
      {"W 310 x 38.7", "W 310 x 38.7", 40, {310, 165, 9.65f, 5.84f, L}, "49.4"},
      {"w310X38.7", "W 310 x 38.7", 40, {310, 165, 9.65f, 5.84f, L}, "49.4"},
      {"2LLM 76 x 6.4 x 10", "2LLM 76 x 6.4 x 10", 26, {76.2f, L, L, 6.35f, 10}, "18.58"},
      {"2llm 76 x 6.4 x 0", "2LLM 76 x 6.4 x 0", 26, {76.2f, L, L, 6.35f, 0}, "18.58"},
      {"PS 500 x 250 x 12.5 x 6.3", "PS 500 x 250 x 12.5 x 6.3", 41, {500, 250, 12.5f, 6.3f, L}, "92.425"},
      {"cs 300 x 300 x 9,5 x 8", "CS 300 x 62", 42, {300, 300, 9.5f, 8, L}, "79.48"},
      {"BOX 203.2 x 101.6 x 6.4", "BOX 203.2 x 101.6 x 6.4", 7, {203, 102, L, 5.92f, L}, "33.8"},
      {"BOX 200 x 100 x 4", "BOX 200 x 100 x 4", 7, {200, 100, L, 4, L}, "23.36"},
      // A series name cannot be read back into dimensions without a series table.
      {"CS 300 x 62", nullptr, 0, {}, ""},
      {"Selecionar perfil", nullptr, 0, {}, ""},
      {"", nullptr, 0, {}, ""},
      {"2LLM 76 x 6.4", nullptr, 0, {}, ""},           // the spacing is missing
      {"2LLM 76 x 6.4 x -3", nullptr, 0, {}, ""},      // a negative spacing
      {"PS 500 x 250 x 12.5", nullptr, 0, {}, ""},     // a dimension missing
      {"PS 20 x 250 x 12.5 x 6.3", nullptr, 0, {}, ""},  // no web left
      {"LLMD 203 x 152 x 25.4", nullptr, 0, {}, ""},   // a family not allowed here
      {"TUBO 100 x 5", nullptr, 0, {}, ""},            // a family not allowed here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ProfileChoice> profile = catalogue.Resolve(c.text);
    if (c.designation == nullptr) {
      // The message is evaluated only when the expectation fails, which is when a profile is
      // present, so the dereference never meets an empty optional.
      EXPECT_FALSE(profile) << profile->designation;
      continue;
    }
    // Must be an ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->designation, c.designation);
    EXPECT_EQ(profile->family->code, c.family);
    EXPECT_EQ(profile->dims, c.dims);
    EXPECT_EQ(AreaText(profile->areaCm2), c.area);
  }
}

}  // namespace
}  // namespace pelvarn::radevavu
