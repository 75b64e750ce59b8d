// The sound behaviour where the drawing code could otherwise corrupt a drawing or a file:
// repeated block names, hiding inside blocks, non-finite numbers, broken imports.
#include "TestDrafting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <limits>

namespace pelvarn::test {
namespace {

std::string WriteInput(const std::string& name, const std::vector<std::string>& lines) {
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/dxf-input";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/" + name + ".dxf";
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  return path;
}

int CountBlocksNamed(const CvxDXFExport& model, const std::string& name) {
  int count = 0;
  for (const auto& object : model.objects) count += object && object->IsKindOf("vxDbBlockBegin") && object->name == name;
  return count;
}

TEST(vxDbFaults, BlockNamesStayUnique) {
  TestDrafting drafting;
  BeginBlock(drafting.model, "LEADER_120", true, 0);
  EndBlock(drafting.model, false);
  EXPECT_TRUE(drafting.model.BlockExists("LEADER_120"));
  EXPECT_FALSE(drafting.model.BlockExists("LEADER_121"));
  EXPECT_EQ(drafting.model.FreeBlockName("LEADER_", 120), "LEADER_121");
  EXPECT_EQ(drafting.model.FreeBlockName("LEADER_", 7), "LEADER_7");

  // A file whose named block the drawing already holds: the block is used as it is and read once.
  BeginBlock(drafting.model, "FURO", false, 0);
  drafting.AddCircle(0, 0, 9, 256);
  EndBlock(drafting.model, false);
  const std::string path = WriteInput(
      "reused_block",
      {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "FURO", "70", "0", "0", "CIRCLE", "10", "0", "20", "0", "40",
       "50", "0", "ENDBLK", "0", "BLOCK", "2", "NOVO", "0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1", "0", "ENDBLK",
       "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "FURO", "10", "5", "20", "5", "0", "INSERT",
       "2", "NOVO", "10", "1", "20", "1", "0", "ENDSEC", "0", "EOF"});
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(ImportDXF(drafting, path, false, "X"), 1);
    EXPECT_EQ(CountBlocksNamed(drafting.model, "FURO"), 1);
    EXPECT_EQ(CountBlocksNamed(drafting.model, "NOVO"), 1);
  }
  auto* circle = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "FURO", true));
  EXPECT_EQ(static_cast<vxDbCircle*>(circle->contents[1])->radius, 9.0);  // the drawing's own block
  DxfCheckResult check;
  SaveForAudit(drafting.model, "faults_reused_block", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

TEST(vxDbFaults, HidingLeavesBlockContentsAndDimensionListsAlone) {
  TestDrafting drafting;
  drafting.SetLayer("PERFIL");
  vxDbObject* marker = drafting.model.Last();
  BeginBlock(drafting.model, "*D0", true, 1);
  drafting.AddLine(-5, 5, 15, 5, 256, "BYLAYER");
  drafting.BeginPolyline(0, 256, 0, "BYLAYER");
  drafting.AddVertex(5, 5, 0);
  drafting.AddVertex(30, 5, 0);
  drafting.EndPolyline(0);
  EndBlock(drafting.model, false);
  auto* record = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "*D0", true));
  auto* dimension = new vxDbAlignedDimension();
  dimension->blockName = "*D0";
  dimension->styleName = "ISO-25";
  dimension->blockObjects = record->contents;
  drafting.model.AddObject(dimension);
  drafting.SetLayer("PERFIL");
  drafting.AddLine(-5, 5, 15, 5, 256, "BYLAYER");  // outside the block: split as usual
  const int before = drafting.model.Count();
  HideInRectangle(drafting, marker, nullptr, 0, 0, 10, 10);
  EXPECT_EQ(drafting.model.Count(), before + 2);
  for (vxDbObject* object : dimension->blockObjects) {
    EXPECT_GE(drafting.model.IndexOf(object), 0);  // nothing of the block was freed
    EXPECT_NE(object->layer, "L-HIDDEN");
  }
  EXPECT_EQ(static_cast<vxDbLine*>(record->contents[1])->end.x, 15.0);
  EXPECT_TRUE(dimension->Move(1, 0, 0));
  DxfCheckResult check;
  SaveForAudit(drafting.model, "faults_hide_blocks", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

TEST(vxDbFaults, AZeroLengthArrowIsLeftOutOfTheFile) {
  TestDrafting drafting;
  BeginBlock(drafting.model, "*D0", true, 1);
  drafting.AddArrowHead(5, 5, 5, 5, 25, 256);  // no direction: NaN base corners
  drafting.AddArrowHead(0, 0, 10, 0, 6, 256);
  EndBlock(drafting.model, false);
  drafting.AddArrowHead(7, 7, 7, 7, 25, 256);
  drafting.AddLine(0, 0, 10, 10, 256, "BYLAYER");
  DxfCheckResult check;
  const std::string text = SaveForAudit(drafting.model, "faults_zero_arrow", check);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(check.Ok()) << check.Summary();
  const std::vector<std::string> types = GroupValues(text, 0);
  EXPECT_EQ(std::count(types.begin(), types.end(), "TRACE"), 2);  // the symbol block's and the real arrow
  EXPECT_TRUE(std::isfinite(drafting.model.extentsMinimum.x));
  EXPECT_EQ(drafting.model.extentsMaximum.x, 10.0);
}

TEST(vxDbFaults, OtherNonFiniteNumbersStopTheSaveAndNameTheObject) {
  struct Case {
    const char* what;
    std::function<void(TestDrafting&)> spoil;
    const char* className;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"line", [&](TestDrafting& d) { d.AddLine(0, 0, inf, 1, 256, "BYLAYER"); }, "vxDbLine"},
      {"text height", [&](TestDrafting& d) { d.AddText(0, 0, "x", nan, 1, 0, 0, "STANDARD", 256, 0); }, "vxDbText"},
      {"arc in a block",
       [&](TestDrafting& d) {
         BeginBlock(d.model, "B", false, 0);
         d.AddArc(0, 0, 0, 1, 0, nan, 256);
         EndBlock(d.model, false);
       },
       "vxDbArc"},
      {"solid that is no arrow", [&](TestDrafting& d) { d.AddSolid(0, 0, nan, 0, 0, 1, 1, 1, 256); }, "vxDbTrace"},
  };
  for (const Case& c : cases) {
    TestDrafting drafting;
    c.spoil(drafting);
    uint32_t handle = 0;
    for (const auto& object : drafting.model.objects) {
      if (object->IsKindOf(c.className)) handle = object->handle;
    }
    const uint32_t next = drafting.model.nextHandle;
    const std::string path = DxfOutputDir() + "/../faults_non_finite.dxf";
    try {
      drafting.model.SaveToFile(path);
      ADD_FAILURE() << c.what << ": saved";
    } catch (const vxDbException& e) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%X", handle);
      const std::string message = e.what();
      EXPECT_NE(message.find(c.className), std::string::npos) << message;
      EXPECT_NE(message.find(hex), std::string::npos) << message;
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    EXPECT_EQ(drafting.model.nextHandle, next);
  }
}

TEST(vxDbFaults, ABrokenImportLeavesAWritableDrawing) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"insert of a missing block",
       {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1", "0", "INSERT", "2",
        "FALTA", "10", "0", "20", "0", "0", "ENDSEC", "0", "EOF"}},
      {"a block left open by the file",
       {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "ABERTO", "0", "LINE", "10", "0", "20", "0", "11", "1", "21",
        "1", "0", "INSERT", "2", "FALTA", "0", "ENDSEC", "0", "EOF"}},
      {"polyline flags that are no number",
       {"0", "SECTION", "2", "ENTITIES", "0", "LWPOLYLINE", "70", "x", "10", "0", "20", "0", "0", "ENDSEC", "0", "EOF"}},
  };
  for (const Case& c : cases) {
    for (bool asBlock : {false, true}) {
      TestDrafting drafting;
      const std::string path = WriteInput("broken", c.lines);
      EXPECT_THROW(ImportDXF(drafting, path, asBlock, "QUEBRADO"), vxDbException) << c.what;
      DxfCheckResult check;
      const std::string text =
          SaveForAudit(drafting.model, std::string("faults_broken_import_") + (asBlock ? "block_" : "") +
                                           std::to_string(&c - cases),
                       check);
      EXPECT_FALSE(text.empty()) << c.what;
      EXPECT_TRUE(check.Ok()) << c.what << "\n" << check.Summary();
    }
  }
}

TEST(vxDbFaults, TheHandleSeedStaysAboveEveryHandleAfterDeletions) {
  TestDrafting drafting;
  for (int i = 0; i < 100; ++i) drafting.AddLine(0, 0, i, i, 256, "BYLAYER");
  for (int i = drafting.model.Count() - 100; i < drafting.model.Count(); ++i) drafting.model.DeleteAt(i);
  drafting.model.Compact();
  DxfCheckResult check;
  const std::string text = SaveForAudit(drafting.model, "faults_handle_seed", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
  unsigned long highest = 0;
  std::vector<std::string> handles = GroupValues(text, 5);
  handles.erase(handles.begin());  // the seed itself, the one group 5 of the header
  for (const std::string& handle : handles) {
    if (handle.empty() || handle.find_first_not_of("0123456789ABCDEF") != std::string::npos) continue;
    highest = std::max(highest, std::stoul(handle, nullptr, 16));
  }
  const std::string seedHead = "$HANDSEED\r\n  5\r\n";
  const size_t seed = text.find(seedHead) + seedHead.size();
  const unsigned long handSeed = std::stoul(text.substr(seed, text.find('\r', seed) - seed), nullptr, 16);
  EXPECT_GT(handSeed, highest);
}

TEST(vxDbFaults, ImportedTextsSetOnlyTheirOwnSecondPointAndDirectionsNeedNoUnitLength) {
  const std::string path = WriteInput(
      "texts",
      {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1", "0", "TEXT", "10", "0",
       "20", "0", "40", "1", "1", "   ", "72", "1", "11", "9", "21", "9", "0", "MTEXT", "10", "0", "20", "0", "40", "1",
       "71", "1", "1", "x", "11", "0", "21", "-2", "0", "ENDSEC", "0", "EOF"});
  TestDrafting drafting;
  const int first = drafting.model.Count();
  ASSERT_EQ(ImportDXF(drafting, path, false, ""), 1);
  auto* line = static_cast<vxDbLine*>(drafting.model.At(first));
  ASSERT_TRUE(line->IsKindOf("vxDbLine"));
  EXPECT_EQ(line->end.x, 1.0);
  auto* mtext = static_cast<vxDbMText*>(drafting.model.Last());
  ASSERT_TRUE(mtext->IsKindOf("vxDbMText"));
  EXPECT_NEAR(mtext->rotation, 270.0, 1e-9);
  DxfCheckResult check;
  SaveForAudit(drafting.model, "faults_imported_texts", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

}  // namespace
}  // namespace pelvarn::test
