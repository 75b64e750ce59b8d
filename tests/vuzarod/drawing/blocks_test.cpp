// Blocks, the symbol blocks every drawing carries, the logo, the nut symbol and view titles.
#include "TestDrafting.h"

#include <gtest/gtest.h>

namespace pelvarn::test {
namespace {

TEST(vxDbBlocks, ClosingWithCentringMovesTheContentsOntoTheOrigin) {
  TestDrafting drafting;
  vxDbBlockTableRecord* record = BeginBlock(drafting.model, "CENTRADO", false, 0);
  drafting.AddLine(10, 0, 30, 4, 256, "BYLAYER");
  drafting.AddCircle(20, 2, 1, 256);
  EndBlock(drafting.model, true);
  EXPECT_EQ(record->extentsMinimum.x, -10.0);
  EXPECT_EQ(record->extentsMinimum.y, -2.0);
  EXPECT_EQ(record->extentsMaximum.x, 10.0);
  EXPECT_EQ(record->extentsMaximum.y, 2.0);
  auto* line = static_cast<vxDbLine*>(record->contents[1]);
  EXPECT_EQ(line->start.x, -10.0);
  EXPECT_EQ(line->end.y, 2.0);
  // The record lists the block from its BLOCK marker to its ENDBLK, all as block contents.
  ASSERT_EQ(record->contents.size(), 4u);
  EXPECT_TRUE(record->contents.front()->IsKindOf("vxDbBlockBegin"));
  EXPECT_TRUE(record->contents.back()->IsKindOf("vxDbBlockEnd"));
  for (vxDbObject* object : record->contents) EXPECT_EQ(object->spaceKind, kSpaceBlockContents);
  // An empty block keeps zero extents, so references to it copy none.
  vxDbBlockTableRecord* empty = BeginBlock(drafting.model, "VAZIO", false, 0);
  EndBlock(drafting.model, true);
  EXPECT_EQ(empty->extentsMaximum.x, 0.0);
  drafting.InsertBlock("VAZIO", 5, 5, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  EXPECT_EQ(static_cast<vxDbBlockReference*>(drafting.model.Last())->blockExtentsMaximum.x, 0.0);
}

TEST(vxDbBlocks, LinetypesAreAddedOnce) {
  TestDrafting drafting;
  const int count = drafting.model.Count();
  EXPECT_FALSE(AddLinetype(drafting.model, "CONTINUOUS"));
  EXPECT_EQ(drafting.model.Count(), count);
  EXPECT_TRUE(AddLinetype(drafting.model, "NOVO"));
  EXPECT_EQ(drafting.model.Count(), count + 1);
}

TEST(vxDbBlocks, EveryDrawingCarriesTheSymbolBlocks) {
  TestDrafting drafting;
  EXPECT_EQ(drafting.CurrentLayer(), "REGUA80");
  auto* level = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "nivel_ve", true));
  // BLOCK, polyline, 3 lines, text, trace, ENDBLK
  ASSERT_EQ(level->contents.size(), 8u);
  EXPECT_EQ(level->contents[1]->layer, "G-SIMBOLO");
  EXPECT_EQ(level->contents[3]->linetype, "Continuous");
  EXPECT_EQ(static_cast<vxDbText*>(level->contents[3])->styleName, "REGUA100");
  auto* comment = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "nomepec2", true));
  ASSERT_EQ(comment->contents.size(), 5u);
  EXPECT_EQ(static_cast<vxDbBlockBegin*>(comment->contents[0])->flags, 2);
  auto* attribute = static_cast<vxDbAttributeDefinition*>(comment->contents[1]);
  EXPECT_EQ(attribute->tag, "COMENTARIO");
  EXPECT_EQ(attribute->prompt, "QUAL E O COMENTARIO:");
  EXPECT_EQ(attribute->height, 2.03);
  EXPECT_EQ(attribute->layer, "REGUA80");
  DxfCheckResult check;
  SaveForAudit(drafting.model, "blocks_symbols", check);
  EXPECT_TRUE(check.Ok()) << check.Summary();
}

TEST(vxDbBlocks, LogoFromAFileOrTheBuiltInOne) {
  {
    TestDrafting drafting;
    EXPECT_FALSE(LoadLogoBlock(drafting, ""));
    EXPECT_EQ(drafting.logoBlocksMade, 1);
    EXPECT_TRUE(drafting.model.BlockExists("LOGO_CORVANE"));
    EXPECT_FALSE(drafting.model.BlockExists("LOGO_EMPRESA"));
  }
  {
    TestDrafting source;
    source.SetLayer("0");
    source.AddLine(0, 0, 40, 10, 256, "BYLAYER");
    const std::string path = DxfOutputPath("blocks_logo_source");
    ASSERT_TRUE(source.model.SaveToFile(path));
    TestDrafting drafting;
    EXPECT_TRUE(LoadLogoBlock(drafting, path));
    EXPECT_EQ(drafting.logoBlocksMade, 0);
    EXPECT_TRUE(drafting.model.BlockExists("LOGO_EMPRESA"));
    EXPECT_FALSE(drafting.model.BlockExists("LOGO_CORVANE"));
    drafting.InsertBlock("LOGO_EMPRESA", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
    DxfCheckResult check;
    SaveForAudit(drafting.model, "blocks_logo_loaded", check);
    EXPECT_TRUE(check.Ok()) << check.Summary();
  }
}

TEST(vxDbBlocks, AnchorBoltNutSymbol) {
  TestDrafting drafting;
  const int first = drafting.model.Count();
  AddAnchorBoltSymbol(drafting, 100, 200, 10);
  ASSERT_EQ(drafting.model.Count(), first + 14);
  int arcs = 0;
  for (int i = first; i < drafting.model.Count(); ++i) {
    vxDbObject* object = drafting.model.At(i);
    EXPECT_EQ(object->layer, "CHU-CHUMBADOR");
    EXPECT_EQ(object->colour, 256);
    if (object->IsKindOf("vxDbArc")) {
      ++arcs;
      EXPECT_DOUBLE_EQ(static_cast<vxDbArc*>(object)->arcRadius, 5.824848008921725);
    }
  }
  EXPECT_EQ(arcs, 8);
  auto* firstArc = static_cast<vxDbArc*>(drafting.model.At(first));
  EXPECT_DOUBLE_EQ(firstArc->centre.x, 100 + 2.361112055685189);
  EXPECT_EQ(firstArc->endAngle, 293.9131684862347);
  auto* thirdLine = static_cast<vxDbLine*>(drafting.model.At(first + 2));
  EXPECT_DOUBLE_EQ(thirdLine->start.y, 200 - 4.75000189998579);
}

TEST(vxDbBlocks, DrawingTitles) {
  struct Case {
    const char* title;
    const char* line2;
    const char* line3;
    bool left;
    int texts;
    int mtexts;
    double firstMTextY;
  };
  const Case cases[] = {
      {"", "", "", true, 0, 0, 0},
      {"VISTA A", "ESC 1:10", "obs", true, 1, 2, 100 - 30.1594},
      {"", "ESC 1:10", "obs", false, 0, 2, 100 + 6.7856},
      {"VISTA B", "", "obs", false, 1, 1, 100 - 63.0501},
  };
  for (const Case& c : cases) {
    TestDrafting drafting;
    drafting.SetLayer("PERFIL");
    const int first = drafting.model.Count();
    AddDrawingTitle(drafting, 50, 100, c.title, c.line2, c.line3, c.left);
    EXPECT_EQ(drafting.CurrentLayer(), "REGUA80");
    int texts = 0, mtexts = 0;
    double firstY = 0;
    for (int i = first; i < drafting.model.Count(); ++i) {
      vxDbObject* object = drafting.model.At(i);
      if (object->IsKindOf("vxDbText")) {
        ++texts;
        auto* t = static_cast<vxDbText*>(object);
        EXPECT_EQ(t->layer, "REGUA140");
        EXPECT_EQ(t->insertionPoint.y, 100 + 6.7856);
        EXPECT_EQ(t->height, 23.0);
        EXPECT_EQ(t->widthFactor, 0.8);
        EXPECT_EQ(t->colour, 2);
      } else if (object->IsKindOf("vxDbMText")) {
        auto* m = static_cast<vxDbMText*>(object);
        if (mtexts++ == 0) firstY = m->insertionPoint.y;
        EXPECT_EQ(m->layer, "REGUA80");
        EXPECT_EQ(m->attachmentPoint, c.left ? 7 : 9);
        EXPECT_EQ(m->height, 20.3);
      }
    }
    EXPECT_EQ(texts, c.texts) << c.title;
    EXPECT_EQ(mtexts, c.mtexts) << c.title;
    if (c.mtexts > 0) {
      EXPECT_DOUBLE_EQ(firstY, c.firstMTextY) << c.title;
    }
  }
}

}  // namespace
}  // namespace pelvarn::test
