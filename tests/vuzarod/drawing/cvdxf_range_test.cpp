// Range operations: trimming, hiding, exploding and measuring the objects drawn between two
// LastObject markers.

#include "cvdxf_support.h"

namespace pelvarn::cvdxf_test {
namespace {

// Checks the operations that change or measure objects already drawn, and the geometry tests for
// segments, rectangles and polygons. A test usually keeps LastObject as a marker, draws, and
// passes the marker so that only the later objects are treated. The start marker is outside the
// range and the end marker inside it; null leaves that side open. Erasing mostly sets a flag and
// leaves the object in the model, so positions and counts still include it. Pieces made by
// exploding or splitting are inserted within the range and not at the end of the model, which is
// why tests look them up by position.
class CvDXFRange : public DrawingTest {};

struct Linha {
  double x1, y1, x2, y2;
};

// The direction counts: a line with its ends swapped fails, so the tests also pin which end was
// moved.
void ExpectLine(const vxDbLine& line, const Linha& expected) {
  EXPECT_NEAR(line.start.x, expected.x1, 1e-9);
  EXPECT_NEAR(line.start.y, expected.y1, 1e-9);
  EXPECT_NEAR(line.end.x, expected.x2, 1e-9);
  EXPECT_NEAR(line.end.y, expected.y2, 1e-9);
}

// The lines of the model from a position on (not erased ones when `visible`).
std::vector<vxDbLine*> LinesFrom(const CvxDXFExport& model, int first, bool visible = true) {
  std::vector<vxDbLine*> lines;
  // A position can hold null, so it is tested before the object is used.
  for (int i = first; i < model.Count(); ++i)
    if (model.At(i) != nullptr && model.At(i)->IsKindOf("vxDbLine") && !(visible && model.At(i)->erased))
      lines.push_back(static_cast<vxDbLine*>(model.At(i)));
  return lines;
}

TEST_F(CvDXFRange, IntersectSegments) {
  struct Caso {
    const char* nome;
    Linha q;
    bool crosses;
    double x, y;
  };
  // The first segment is always (0, 0) to (10, 0). Touching either of its ends is no crossing,
  // while the second segment counts at its start but not at its end: (5, 0)-(5, 5) crosses, (5,
  // -5)-(5, 0) doesn't.
  const Caso casos[] = {
      {"crossing", {5, -5, 5, 5}, true, 5, 0},
      {"at the second segment's start", {5, 0, 5, 5}, true, 5, 0},
      {"at the second segment's end", {5, -5, 5, 0}, false, 0, 0},
      {"at the first segment's end", {10, -5, 10, 5}, false, 0, 0},
      {"at the first segment's start", {0, -5, 0, 5}, false, 0, 0},
      {"parallel", {0, 1, 10, 1}, false, 0, 0},
      {"beyond the first segment", {15, -5, 15, 5}, false, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A value that no case expects, to show whether the outputs were written.
    double x = -99, y = -99;
    EXPECT_EQ(IntersectSegments(x, y, 0, 0, 10, 0, c.q.x1, c.q.y1, c.q.x2, c.q.y2), c.crosses);
    if (c.crosses) {
      EXPECT_DOUBLE_EQ(x, c.x);
      EXPECT_DOUBLE_EQ(y, c.y);
    } else {
      EXPECT_EQ(x, -99);  // outputs written only on true
    }
  }
}

TEST_F(CvDXFRange, PointInRectangle) {
  struct Caso {
    double x, y, xmin, ymin, xmax, ymax;
    bool inside;
  };
  // The border belongs to the rectangle: the corner (10, 5) is inside, 10.001 is not.
  const Caso casos[] = {
      {10, 5, 0, 0, 10, 5, true},   {0, 0, 0, 0, 10, 5, true},   {5, 2, 0, 0, 10, 5, true},
      {10.001, 5, 0, 0, 10, 5, false}, {5, -0.1, 0, 0, 10, 5, false},
      {5, 2, 10, 0, 0, 5, false},   // not normalised: xmin > xmax contains nothing
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PointInRectangle(c.x, c.y, c.xmin, c.ymin, c.xmax, c.ymax), c.inside);
  }
}

TEST_F(CvDXFRange, PointInPolygon) {
  // The polygon isn't closed by repeating its first point; the last edge back to it is implied.
  const vxPoint2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const vxPoint2 triangle[] = {{0, 0}, {10, 0}, {5, 10}};
  struct Caso {
    const vxPoint2* polygon;
    int count;
    double x, y;
    bool inside;
  };
  // The border isn't treated evenly: on the square, a point on the right side (x = 10) is inside,
  // but points on the left, bottom and top sides are outside. Code that needs a border point to
  // count can't rely on this test.
  const Caso casos[] = {
      {square, 4, 5, 5, true},    {square, 4, 10, 5, true},  {square, 4, 0, 5, false},
      {square, 4, 5, 0, false},   {square, 4, 5, 10, false}, {square, 4, 15, 5, false},
      {triangle, 3, 5, 2, true},  {triangle, 3, 1, 8, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PointInPolygon(c.x, c.y, c.polygon, c.count), c.inside);
  }
}

TEST_F(CvDXFRange, TrimInRectangleLines) {
  struct Caso {
    const char* nome;
    Linha line;
    // True only when a line was cut at the border. Erasing a line gives false, so the result
    // doesn't say whether the drawing changed.
    bool result;
    bool erased;
    Linha after;
  };
  const Caso casos[] = {
      {"end inside moves to the border", {-5, 5, 5, 5}, true, false, {-5, 5, 0, 5}},
      {"start inside moves to the border", {5, 5, 5, 15}, true, false, {5, 10, 5, 15}},
      {"crossing with both ends outside stays", {-5, 5, 15, 5}, false, false, {-5, 5, 15, 5}},
      {"inside is erased", {2, 2, 8, 8}, false, true, {2, 2, 8, 8}},
      {"outside stays", {20, 20, 30, 30}, false, false, {20, 20, 30, 30}},
      // The bottom side is tried first: a line leaving through a corner moves onto it.
      {"through the corner", {5, 5, -5, -5}, true, false, {0, 0, -5, -5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    // Taken before the line is drawn, since the start marker itself isn't treated.
    vxDbObject* before = drawing.LastObject();
    drawing.AddLine(c.line.x1, c.line.y1, c.line.x2, c.line.y2, 256, "BYLAYER");
    auto* line = static_cast<vxDbLine*>(drawing.LastObject());
    EXPECT_EQ(drawing.TrimInRectangle(before, line, 0, 0, 10, 10), c.result);
    EXPECT_EQ(line->erased, c.erased);
    // An erased line keeps its coordinates; only the flag changes.
    ExpectLine(*line, c.after);
  }
}

TEST_F(CvDXFRange, TrimInRectangleKeepsOutsideTheRangeAndTheBlocks) {
  CCvDXFBase drawing;
  drawing.AddLine(2, 2, 3, 3, 256, "BYLAYER");  // before the range
  auto* earlier = static_cast<vxDbLine*>(drawing.LastObject());
  // The marker is the earlier line itself, which lies inside the rectangle and survives only
  // because the start is exclusive.
  vxDbObject* after = drawing.LastObject();
  drawing.BeginBlock("PIECE", false, 0);
  drawing.AddLine(4, 4, 5, 5, 256, "BYLAYER");  // block contents
  auto* inBlock = static_cast<vxDbLine*>(drawing.LastObject());
  drawing.EndBlock(false);
  drawing.AddLine(6, 6, 7, 7, 256, "BYLAYER");
  auto* inRange = static_cast<vxDbLine*>(drawing.LastObject());
  drawing.AddLine(8, 8, 9, 9, 256, "BYLAYER");  // after upTo
  auto* later = static_cast<vxDbLine*>(drawing.LastObject());

  // The end marker is inclusive, so `inRange` is erased while the line after it stays.
  drawing.TrimInRectangle(after, inRange, 0, 0, 10, 10);
  EXPECT_FALSE(earlier->erased);
  EXPECT_FALSE(inBlock->erased);
  EXPECT_TRUE(inRange->erased);
  EXPECT_FALSE(later->erased);

  // Without markers the whole model is walked.
  drawing.TrimInRectangle(nullptr, nullptr, 0, 0, 10, 10);
  EXPECT_TRUE(earlier->erased);
  // Block contents are skipped even when the walk covers the whole model.
  EXPECT_FALSE(inBlock->erased);
  EXPECT_TRUE(later->erased);
}

TEST_F(CvDXFRange, TrimInRectangleExplodesPolylinesWithAVertexInside) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  drawing.AddRectangle(0, 0, 20, 20, 3);
  vxDbObject* polyline = drawing.LastObject();
  const int position = drawing.model->IndexOf(polyline);
  // Another layer than the polyline's, to show that the pieces take the polyline's layer and that
  // the current one is restored.
  drawing.SetLayer("DIM-1");

  EXPECT_TRUE(drawing.TrimInRectangle(nullptr, nullptr, 10, -5, 30, 25));
  EXPECT_TRUE(polyline->erased);
  EXPECT_EQ(drawing.currentLayer, "DIM-1");
  // The four pieces stand right after it, in the reverse order of their creation, and were
  // trimmed by the same walk.
  const auto pieces = LinesFrom(*drawing.model, position + 1, false);
  // Erased lines are listed here as well, or the piece lying inside would be missing.
  ASSERT_EQ(pieces.size(), 4u);
  for (const vxDbLine* piece : pieces) {
    EXPECT_EQ(piece->layer, "PERFIL");
    // The rectangle was drawn with colour 3, but its pieces get 256: exploding keeps the layer and
    // not the colour.
    EXPECT_EQ(piece->colour, 256);
    EXPECT_EQ(piece->linetype, "BYLAYER");
  }
  ExpectLine(*pieces[0], {0, 20, 0, 0});   // closing piece, outside
  // Created as (20, 20)-(0, 20). Its start lies inside, so that end moves to x = 10.
  ExpectLine(*pieces[1], {10, 20, 0, 20}); // cut at x = 10
  EXPECT_TRUE(pieces[2]->erased);          // (20, 0)-(20, 20) inside
  ExpectLine(*pieces[3], {0, 0, 10, 0});   // cut at x = 10

  // Trimming again does not explode the erased polyline a second time (its pieces would come
  // back), and a polyline with no vertex inside stays whole, even when it crosses the rectangle.
  drawing.AddRectangle(-10, 2, 40, 4, 256);
  vxDbObject* crossing = drawing.LastObject();
  const int count = drawing.ObjectCount();
  // The corners of the new rectangle are at x = -10 and x = 40, all outside 0 to 10, so it isn't
  // exploded and the count stays the same.
  drawing.TrimInRectangle(nullptr, nullptr, 0, 0, 10, 10);
  EXPECT_FALSE(crossing->erased);
  EXPECT_EQ(drawing.ObjectCount(), count);
}

TEST_F(CvDXFRange, ExplodePolylineOnly) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  drawing.BeginPolyline(0, 1, 0, "BYLAYER");
  drawing.AddVertex(0, 0, 0);
  drawing.AddVertex(10, 0, 1.0);  // the bulge is ignored: pieces are straight
  drawing.AddVertex(10, 10, 0);
  drawing.EndPolyline(0);
  vxDbObject* polyline = drawing.LastObject();
  drawing.SetLayer("REGUA80");
  // Called directly here; TrimInRectangle gives the same result for a polyline with a vertex
  // inside.
  drawing.ExplodePolyline(polyline);
  EXPECT_TRUE(polyline->erased);
  EXPECT_EQ(drawing.currentLayer, "REGUA80");
  const auto pieces = LinesFrom(*drawing.model, drawing.model->IndexOf(polyline) + 1);
  ASSERT_EQ(pieces.size(), 2u);  // open: no closing piece
  // The last segment comes first, as each piece is inserted right behind the polyline and pushes
  // the earlier ones back.
  ExpectLine(*pieces[0], {10, 0, 10, 10});
  ExpectLine(*pieces[1], {0, 0, 10, 0});

  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  const int count = drawing.ObjectCount();
  drawing.ExplodePolyline(drawing.LastObject());  // not a polyline
  EXPECT_EQ(drawing.ObjectCount(), count);
  // An object of another class is left alone and not erased.
  EXPECT_FALSE(drawing.LastObject()->erased);
}

TEST_F(CvDXFRange, TrimInPolygon) {
  const vxPoint2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Caso {
    const char* nome;
    Linha line;
    bool result;
    bool erased;
    Linha after;
  };
  const Caso casos[] = {
      {"inside is erased", {2, 2, 8, 8}, false, true, {2, 2, 8, 8}},
      {"end inside moves to the edge", {-5, 5, 5, 5}, true, false, {-5, 5, 0, 5}},
      {"start inside moves to the edge", {5, 5, 5, 15}, true, false, {5, 10, 5, 15}},
      {"outside stays", {20, 0, 20, 10}, false, false, {20, 0, 20, 10}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    vxDbObject* before = drawing.LastObject();
    drawing.AddLine(c.line.x1, c.line.y1, c.line.x2, c.line.y2, 256, "BYLAYER");
    auto* line = static_cast<vxDbLine*>(drawing.LastObject());
    // With a null end marker the range runs to the end of the model.
    EXPECT_EQ(drawing.TrimInPolygon(before, nullptr, square, 4), c.result);
    EXPECT_EQ(line->erased, c.erased);
    ExpectLine(*line, c.after);
  }
}

TEST_F(CvDXFRange, TrimInPolygonSplitsALineRunningThrough) {
  const vxPoint2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  CCvDXFBase drawing;
  vxDbObject* before = drawing.LastObject();
  // The count before drawing is the position the line will take, and later that of its first
  // piece.
  const int first = drawing.ObjectCount();
  drawing.SetLayer("PERFIL");
  drawing.AddLine(-5, 5, 15, 5, 2, "ACAD_ISO04W100");
  drawing.SetLayer("DIM-1");
  // False although the line was split: only moving an end gives true. TrimInRectangle leaves such
  // a line whole.
  EXPECT_FALSE(drawing.TrimInPolygon(before, nullptr, square, 4));
  // The line is gone; its two outer pieces stand at the start of the range.
  ASSERT_EQ(drawing.ObjectCount(), first + 2);
  const auto pieces = LinesFrom(*drawing.model, first);
  ASSERT_EQ(pieces.size(), 2u);
  // The part from x = 0 to x = 10 is dropped. The outer pieces keep the direction of the line and
  // stand in reverse order.
  ExpectLine(*pieces[0], {10, 5, 15, 5});
  ExpectLine(*pieces[1], {-5, 5, 0, 5});
  for (const vxDbLine* piece : pieces) {
    EXPECT_EQ(piece->layer, "PERFIL");
    EXPECT_EQ(piece->colour, 2);
    // The colour is carried over but the linetype isn't: the line had ACAD_ISO04W100.
    EXPECT_EQ(piece->linetype, "BYLAYER");
  }
  // A caller that goes on drawing has to set its layer again; ExplodePolyline restores it.
  EXPECT_EQ(drawing.currentLayer, "PERFIL");  // left at the split line's layer
}

TEST_F(CvDXFRange, TrimInPolygonNeedsThreePoints) {
  const vxPoint2 two[] = {{0, 0}, {10, 10}};
  CCvDXFBase drawing;
  drawing.AddLine(2, 2, 8, 8, 256, "BYLAYER");
  const int count = drawing.ObjectCount();
  // The line lies along the two points, yet nothing is erased: fewer than three points enclose no
  // area.
  EXPECT_FALSE(drawing.TrimInPolygon(nullptr, nullptr, two, 2));
  EXPECT_FALSE(drawing.LastObject()->erased);
  EXPECT_EQ(drawing.ObjectCount(), count);
}

TEST_F(CvDXFRange, HideInRectangleSplitsACrossingLine) {
  CCvDXFBase drawing;
  vxDbObject* before = drawing.LastObject();
  drawing.SetLayer("PERFIL");
  drawing.AddLine(-5, 5, 15, 5, 256, "BYLAYER");
  auto* line = static_cast<vxDbLine*>(drawing.LastObject());
  // Hiding splits the line at both borders: -5 to 0, 0 to 10 and 10 to 15. It returns false
  // although the line was changed.
  EXPECT_FALSE(drawing.HideInRectangle(before, line, 0, 0, 10, 10));
  // The original object becomes the first outer piece, so pointers to it stay valid but now see a
  // shorter line.
  ExpectLine(*line, {-5, 5, 0, 5});
  EXPECT_EQ(line->layer, "PERFIL");
  const auto added = LinesFrom(*drawing.model, drawing.model->IndexOf(line) + 1);
  ASSERT_EQ(added.size(), 2u);
  // The hidden middle part is kept on a layer of its own, where trimming would have removed or
  // ignored it.
  ExpectLine(*added[0], {0, 5, 10, 5});
  EXPECT_EQ(added[0]->layer, "L-HIDDEN");
  ExpectLine(*added[1], {10, 5, 15, 5});
  EXPECT_EQ(added[1]->layer, "PERFIL");
}

TEST_F(CvDXFRange, GetExtents) {
  CCvDXFBase drawing;
  // No size can be negative, so -1 shows that an empty range leaves the outputs alone.
  double width = -1, height = -1;
  vxDbObject* before = drawing.LastObject();
  EXPECT_FALSE(drawing.GetExtents(before, nullptr, width, height));  // an empty range
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);

  drawing.SetLayer("PERFIL");
  drawing.AddLine(1, 2, 4, 8, 256, "BYLAYER");
  EXPECT_TRUE(drawing.GetExtents(before, nullptr, width, height));
  EXPECT_DOUBLE_EQ(width, 3);
  EXPECT_DOUBLE_EQ(height, 6);

  drawing.SetLayer("EIXO");
  drawing.AddLine(-10, 0, 40, 1, 256, "BYLAYER");
  vxDbObject* last = drawing.LastObject();
  // The filter leaves out the longer line on EIXO, so the width is still 4 - 1 = 3.
  EXPECT_TRUE(drawing.GetExtents(before, last, width, height, "PERFIL"));
  EXPECT_DOUBLE_EQ(width, 3);
  EXPECT_TRUE(drawing.GetExtents(before, last, width, height));
  // Both lines together span x from -10 to 40 and y from 0 to 8.
  EXPECT_DOUBLE_EQ(width, 50);
  EXPECT_DOUBLE_EQ(height, 8);
  EXPECT_FALSE(drawing.GetExtents(before, last, width, height, "perfil"));  // case counts

  vxPoint3 minimum, maximum;
  // Both indices are inclusive: the same one twice measures a single object. The null layer means
  // no filter.
  EXPECT_TRUE(drawing.GetExtentsByIndex(drawing.model->IndexOf(last), drawing.model->IndexOf(last), width, height,
                                        nullptr, &minimum, &maximum));
  EXPECT_DOUBLE_EQ(minimum.x, -10);
  EXPECT_DOUBLE_EQ(maximum.y, 1);
}

TEST_F(CvDXFRange, GetObjectsOnLayer) {
  CCvDXFBase drawing;
  std::vector<vxDbObject*> list;
  // The baseline for the last check: the number of objects a new drawing already has on layer "0".
  const int32_t tableRecords = drawing.GetObjectsOnLayer(list, "0");
  EXPECT_GT(tableRecords, 0);
  bool hasLayerRecord = false;
  for (const vxDbObject* object : list) {
    hasLayerRecord = hasLayerRecord || object->IsKindOf("vxDbLayerTableRecord");
    EXPECT_FALSE(object->IsKindOf("vxDbLine")) << "the line of _OBLIQUE lies inside a block";
  }
  EXPECT_TRUE(hasLayerRecord);

  drawing.SetLayer("PERFIL");
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  drawing.AddLine(0, 0, 2, 2, 256, "BYLAYER");
  drawing.LastObject()->erased = true;  // erased objects count too
  drawing.SetLayer("perfil");
  drawing.AddLine(0, 0, 3, 3, 256, "BYLAYER");
  // The list isn't cleared and the result is its total size, not the number found by this call:
  // the earlier entries plus the two lines on PERFIL. The line on "perfil" isn't counted, because
  // case matters.
  EXPECT_EQ(drawing.GetObjectsOnLayer(list, "PERFIL"), tableRecords + 2);  // appended to what was there
}

TEST_F(CvDXFRange, MoveLastObjectTo) {
  CCvDXFBase drawing;
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  vxDbObject* last = drawing.LastObject();
  // A negative position is ignored and the object stays last.
  drawing.MoveLastObjectTo(-1);
  EXPECT_EQ(drawing.LastObject(), last);
  drawing.MoveLastObjectTo(2);
  EXPECT_EQ(drawing.model->IndexOf(last), 2);

  drawing.model->Clear();
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  drawing.MoveLastObjectTo(0);  // one object: nothing to move
  EXPECT_EQ(drawing.ObjectCount(), 1);
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
