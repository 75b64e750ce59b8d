// Selection editing and hiding the lines behind a rectangle.
#include "TestDrafting.h"

#include <gtest/gtest.h>

namespace pelvarn::test {
namespace {

struct Scene {
  TestDrafting drafting;
  vxDbLine* inside = nullptr;
  vxDbLine* half = nullptr;
  vxDbCircle* far = nullptr;
  Scene() {
    drafting.SetLayer("PERFIL");
    drafting.AddLine(1, 1, 4, 4, 256, "BYLAYER");
    inside = static_cast<vxDbLine*>(drafting.model.Last());
    drafting.AddLine(5, 5, 50, 5, 256, "BYLAYER");
    half = static_cast<vxDbLine*>(drafting.model.Last());
    drafting.AddCircle(100, 100, 5, 256);
    far = static_cast<vxDbCircle*>(drafting.model.Last());
    drafting.model.UpdateExtents();
  }
};

TEST(vxDbEditing, WindowAndCrossingSelection) {
  struct Case {
    double x1, y1, x2, y2;
    bool inside, half;
  };
  const Case cases[] = {
      {0, 0, 10, 10, true, false},  // left to right: window
      {10, 0, 0, 10, true, true},   // right to left: crossing
      {0, 10, 10, 0, true, false},  // swapped y only: still a window
  };
  for (const Case& c : cases) {
    Scene scene;
    EXPECT_EQ(SelectEntities(scene.drafting.model, c.x1, c.y1, c.x2, c.y2, kSelect, 1), 0);
    EXPECT_EQ(scene.inside->selectionFlags != 0, c.inside);
    EXPECT_EQ(scene.half->selectionFlags != 0, c.half);
    EXPECT_EQ(scene.far->selectionFlags, 0);
  }
}

TEST(vxDbEditing, SelectAllLeavesRecordsMarkersAndBlockContents) {
  Scene scene;
  SelectEntities(scene.drafting.model, 0, 0, 0, 0, kSelectAll, 1);
  int selected = 0;
  for (vxDbObject* object : GetSelection(scene.drafting.model)) {
    ++selected;
    EXPECT_EQ(object->spaceKind, kSpaceEntity);
    EXPECT_EQ(object->selectionFlags, 255);
  }
  EXPECT_EQ(selected, 3);
  SelectEntities(scene.drafting.model, 0, 0, 0, 0, kSelectClear, 1);
  EXPECT_TRUE(GetSelection(scene.drafting.model).empty());
}

TEST(vxDbEditing, ToggleTwiceRestoresTheSelection) {
  Scene scene;
  scene.far->selectionFlags = 1;
  SelectEntities(scene.drafting.model, 0, 0, 200, 200, kSelectToggle, 1);
  EXPECT_EQ(scene.far->selectionFlags, 0);
  EXPECT_EQ(scene.inside->selectionFlags, 1);
  SelectEntities(scene.drafting.model, 0, 0, 200, 200, kSelectToggle, 1);
  EXPECT_EQ(scene.far->selectionFlags, 1);
  EXPECT_EQ(scene.inside->selectionFlags, 0);
}

TEST(vxDbEditing, OperationsOnTheSelection) {
  Scene scene;
  CvxDXFExport& model = scene.drafting.model;
  EXPECT_EQ(EraseSelection(model), 0);
  EXPECT_EQ(model.extentsMaximum.x, 105.0);
  SelectEntities(model, 0, 0, 10, 10, kSelect, 1);
  model.extentsMaximum.x = -1;  // to see whether the extents are recomputed
  EXPECT_EQ(ScaleSelection(model, 0, 0, 0, 2), 0);  // lines do not scale
  EXPECT_EQ(model.extentsMaximum.x, -1.0);
  EXPECT_EQ(MoveSelection(model, 200, 0, 0), 1);
  EXPECT_EQ(scene.inside->start.x, 201.0);
  EXPECT_EQ(model.extentsMaximum.x, 204.0);
  EXPECT_NE(scene.inside->selectionFlags, 0);  // moved objects stay selected
  std::vector<std::string> lines;
  EXPECT_EQ(ListSelection(model, lines), 1);
  EXPECT_EQ(lines[0].substr(0, 6), "LINHA\t");
  EXPECT_EQ(EraseSelection(model), 1);
  EXPECT_TRUE(scene.inside->erased);
  EXPECT_TRUE(GetSelection(model).empty());
  EXPECT_EQ(model.extentsMaximum.x, 204.0);  // erased objects still count for the extents
}

TEST(vxDbEditing, MovingADimensionMovesItsBlock) {
  TestDrafting drafting;
  BeginBlock(drafting.model, "*D0", true, 1);
  drafting.AddLine(0, 0, 10, 0, 256, "BYLAYER");
  auto* piece = static_cast<vxDbLine*>(drafting.model.Last());
  EndBlock(drafting.model, false);
  auto* dimension = new vxDbAlignedDimension();
  dimension->blockName = "*D0";
  dimension->blockObjects = static_cast<vxDbBlockTableRecord*>(drafting.model.FindObject("vxDbBlockTableRecord", "*D0", true))->contents;
  drafting.model.AddObject(dimension);
  dimension->selectionFlags = 1;
  EXPECT_EQ(MoveSelection(drafting.model, 5, 5, 0), 1);
  EXPECT_EQ(piece->start.x, 5.0);
  EXPECT_EQ(dimension->points[0].x, 5.0);
}

TEST(vxDbEditing, HidingLinesBehindARectangle) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool result;
    std::vector<std::string> pieces;  // layer and coordinates of every line afterwards
  };
  const Case cases[] = {
      {"through", -5, 5, 15, 5, false,
       {"PERFIL -5.000 5.000 0.000 5.000", "L-HIDDEN 0.000 5.000 10.000 5.000", "PERFIL 10.000 5.000 15.000 5.000"}},
      {"start inside", 5, 5, 15, 5, true, {"PERFIL 10.000 5.000 15.000 5.000", "L-HIDDEN 5.000 5.000 10.000 5.000"}},
      {"inside", 2, 2, 8, 8, false, {"L-HIDDEN 2.000 2.000 8.000 8.000"}},
      {"outside", 20, 20, 30, 30, false, {"PERFIL 20.000 20.000 30.000 30.000"}},
  };
  for (const Case& c : cases) {
    TestDrafting drafting;
    drafting.SetLayer("PERFIL");
    vxDbObject* marker = drafting.model.Last();
    drafting.AddLine(c.x1, c.y1, c.x2, c.y2, 256, "BYLAYER");
    EXPECT_EQ(HideInRectangle(drafting, marker, nullptr, 0, 0, 10, 10), c.result) << c.what;
    std::vector<std::string> pieces;
    for (int i = drafting.model.IndexOf(marker) + 1; i < drafting.model.Count(); ++i) {
      auto* line = static_cast<vxDbLine*>(drafting.model.At(i));
      pieces.push_back(line->layer + " " + FormatFixed3(line->start.x) + " " + FormatFixed3(line->start.y) + " " +
                       FormatFixed3(line->end.x) + " " + FormatFixed3(line->end.y));
    }
    EXPECT_EQ(pieces, c.pieces) << c.what;
  }
}

TEST(vxDbEditing, HidingSplitsAPolylineThatCrossesTheRectangle) {
  TestDrafting drafting;
  drafting.SetLayer("PERFIL");
  vxDbObject* marker = drafting.model.Last();
  drafting.BeginPolyline(1, 256, 0, "BYLAYER");
  drafting.AddVertex(5, 5, 0);
  drafting.AddVertex(20, 5, 0);
  drafting.AddVertex(20, 8, 0);
  drafting.EndPolyline(0);
  EXPECT_TRUE(HideInRectangle(drafting, marker, nullptr, 0, 0, 10, 10));
  EXPECT_TRUE(drafting.model.FindObject("vxDbPolyline", "", false) == nullptr ||
              drafting.model.IndexOf(drafting.model.FindObject("vxDbPolyline", "", false)) <= drafting.model.IndexOf(marker));
  int hidden = 0;
  for (int i = drafting.model.IndexOf(marker) + 1; i < drafting.model.Count(); ++i) {
    ASSERT_NE(drafting.model.At(i), nullptr);
    EXPECT_TRUE(drafting.model.At(i)->IsKindOf("vxDbLine"));
    hidden += drafting.model.At(i)->layer == "L-HIDDEN";
  }
  EXPECT_EQ(hidden, 2);
}

}  // namespace
}  // namespace pelvarn::test
