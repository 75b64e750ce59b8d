// The primitives of the drafting interface: one object each, on the current layer.

#include <functional>

#include "cvdxf_support.h"

namespace pelvarn::cvdxf_test {
namespace {

// Calls each drawing primitive of CCvDXFBase and reads back the object it appended, taken from
// LastObject and cast to the class expected there. A table test checks what the primitives have in
// common: one object per call, its layer, colour, linetype and handle. The tests after it check
// the geometry of single primitives. Polylines and hatches are built in steps, from a begin call
// through vertices or edges to an end call, with polylineOpen and hatchOpen holding the state
// between calls. The last test draws nearly all of them into one file and audits it.
class CvDXFPrimitives : public DrawingTest {};

// The common rules: which object each primitive adds, on which layer, with which colour and
// linetype.
struct CasoPrimitiva {
  const char* nome;
  // Must add exactly one object: the test compares the object count before and after the call.
  std::function<void(CCvDXFBase&)> desenha;
  const char* className;
  const char* layer;
  // Primitives that take no colour argument, such as the block reference and the sequence end, are
  // expected to give 256.
  int colour;
  // Only the line, the polyline and the block reference take a linetype argument. The others have
  // a fixed one: BYLAYER for the mtext, CONTINUOUS for the rest.
  const char* linetype;
};

TEST_F(CvDXFPrimitives, EachAddsOneObjectOnItsLayer) {
  // The block reference case needs the block nivel_ve to exist in a newly built drawing, because
  // InsertBlock throws for a name it can't find.
  const CasoPrimitiva casos[] = {
      {"line", [](CCvDXFBase& d) { d.AddLine(0, 0, 1, 1, 3, "ACAD_ISO04W100"); }, "vxDbLine", "PERFIL", 3,
       "ACAD_ISO04W100"},
      {"rectangle", [](CCvDXFBase& d) { d.AddRectangle(0, 0, 10, 5, 2); }, "vxDbPolyline", "PERFIL", 2, "CONTINUOUS"},
      {"solid rectangle", [](CCvDXFBase& d) { d.AddSolidRectangle(0, 0, 10, 5, 1); }, "vxDbTrace", "PERFIL", 1,
       "CONTINUOUS"},
      {"solid", [](CCvDXFBase& d) { d.AddSolid(0, 0, 1, 0, 0, 1, 1, 1, 5); }, "vxDbTrace", "PERFIL", 5, "CONTINUOUS"},
      {"circle", [](CCvDXFBase& d) { d.AddCircle(1, 2, 3, 4); }, "vxDbCircle", "PERFIL", 4, "CONTINUOUS"},
      {"solid circle", [](CCvDXFBase& d) { d.AddSolidCircle(0, 0, 10, 7); }, "vxDbPolyline", "PERFIL", 7,
       "CONTINUOUS"},
      {"arc", [](CCvDXFBase& d) { d.AddArc(1, 2, 3, 4, 10, 80, 6); }, "vxDbArc", "PERFIL", 6, "CONTINUOUS"},
      {"ellipse", [](CCvDXFBase& d) { d.AddEllipse(1, 2, 10, 0, 0.5, 0, 3.14, 2); }, "vxDbEllipse", "PERFIL", 2,
       "CONTINUOUS"},
      {"text", [](CCvDXFBase& d) { d.AddText(1, 2, "ABC", 2.5, 0.8, 0, 0, "REGUA100", 2, 0); }, "vxDbText",
       "PERFIL", 2, "CONTINUOUS"},
      {"mtext", [](CCvDXFBase& d) { d.AddMText(1, 2, "ABC", 2.5, 4, 7, 0, "STANDARD"); }, "vxDbMText", "PERFIL", 4,
       "BYLAYER"},
      {"polyline", [](CCvDXFBase& d) { d.BeginPolyline(1, 5, 0, "BYLAYER"); }, "vxDbPolyline", "PERFIL", 5,
       "BYLAYER"},
      {"hatch", [](CCvDXFBase& d) { d.AddHatch(0, 0, 1, 1, "ANSI31", 8); }, "vxDbHatch", "PERFIL", 8, "CONTINUOUS"},
      {"begin hatch", [](CCvDXFBase& d) { d.BeginHatch("SOLID", 9); }, "vxDbHatch", "PERFIL", 9, "CONTINUOUS"},
      {"attribute definition",
       [](CCvDXFBase& d) { d.AddAttributeDefinition(1, 2, 3, 2.03, "PROMPT", "TAG", 0); },
       "vxDbAttributeDefinition", "PERFIL", 256, "CONTINUOUS"},
      {"arrow head", [](CCvDXFBase& d) { d.AddArrowHead(0, 0, 10, 0, 6, 3, nullptr, nullptr); }, "vxDbTrace",
       "PERFIL", 3, "CONTINUOUS"},
      // Block references and sequence ends stay on layer "0" whatever the current layer.
      {"block reference",
       [](CCvDXFBase& d) { d.InsertBlock("nivel_ve", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false); },
       "vxDbBlockReference", "0", 256, "CONTINUOUS"},
      {"sequence end", [](CCvDXFBase& d) { d.AddSequenceEnd(); }, "vxDbSequenceEnd", "0", 256, "CONTINUOUS"},
  };
  for (const CasoPrimitiva& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A new drawing for each case: the polyline and begin hatch cases leave their state open, and
    // it must not reach the next case.
    CCvDXFBase drawing;
    // Any layer other than "0" will do; with "0" the two cases that ignore the current layer would
    // prove nothing.
    drawing.SetLayer("PERFIL");
    // A new drawing already holds table records and blocks, so the count is taken as a baseline
    // and not assumed to be zero.
    const int count = drawing.ObjectCount();
    caso.desenha(drawing);
    // Fatal, because without a new object LastObject would return an unrelated one. It ends the
    // whole test, so the cases after it don't run.
    ASSERT_EQ(drawing.ObjectCount(), count + 1);
    const vxDbObject* added = drawing.LastObject();
    EXPECT_TRUE(added->IsKindOf(caso.className)) << added->ClassName();
    EXPECT_EQ(added->layer, caso.layer);
    EXPECT_EQ(added->colour, caso.colour);
    EXPECT_EQ(added->linetype, caso.linetype);
    // nextHandle is the handle the next object will get, so the one just added holds nextHandle -
    // 1. A primitive that used up a second handle would fail here.
    EXPECT_EQ(added->handle, drawing.model->nextHandle - 1);  // handles in the order of creation
    // Also holds for the objects that go to layer "0": they must not switch the current layer.
    EXPECT_EQ(drawing.currentLayer, "PERFIL");
  }
}

TEST_F(CvDXFPrimitives, Text) {
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  drawing.AddText(5, 6, "", 2.5, 1, 0, 0, "STANDARD", 2, 0);
  EXPECT_EQ(drawing.ObjectCount(), count);  // an empty text adds nothing

  drawing.AddText(5, 6, "CH-A", 23, 0.8, 1, 2, "REGUA100", 2, 30);
  ASSERT_EQ(drawing.ObjectCount(), count + 1);
  const auto* text = static_cast<const vxDbText*>(drawing.LastObject());
  EXPECT_EQ(text->contents, "CH-A");
  EXPECT_DOUBLE_EQ(text->insertionPoint.x, 5);
  EXPECT_DOUBLE_EQ(text->insertionPoint.y, 6);
  // The second point ignores the rotation: an offset of 10 turned by 30 degrees would give about
  // (13.66, 11), but the test wants (15, 6).
  EXPECT_DOUBLE_EQ(text->secondAlignmentPoint.x, 15);  // 10 to the right
  EXPECT_DOUBLE_EQ(text->secondAlignmentPoint.y, 6);
  EXPECT_DOUBLE_EQ(text->height, 23);
  EXPECT_DOUBLE_EQ(text->widthFactor, 0.8);
  EXPECT_EQ(text->horizontalJustification, 1);
  EXPECT_EQ(text->verticalJustification, 2);
  EXPECT_EQ(text->styleName, "REGUA100");
  EXPECT_DOUBLE_EQ(text->rotation, 30);
}

TEST_F(CvDXFPrimitives, MTextIsLaidOutBeforeItIsAdded) {
  CCvDXFBase drawing;
  // The doubled backslash is C++ escaping; the text holds \P, the MTEXT paragraph break, which
  // makes two lines of it.
  drawing.AddMText(10, 20, "A\\PB", 10, 4, 1, 45, "REGUA100");
  const auto* mtext = static_cast<const vxDbMText*>(drawing.LastObject());
  EXPECT_DOUBLE_EQ(mtext->insertionPoint.x, 10);
  EXPECT_DOUBLE_EQ(mtext->height, 10);
  EXPECT_EQ(mtext->attachmentPoint, 1);
  EXPECT_DOUBLE_EQ(mtext->rotation, 45);
  EXPECT_EQ(mtext->styleName, "REGUA100");
  EXPECT_EQ(mtext->contents, "A\\PB");
  // A reference width of 0 means no wrapping, so only the \P breaks the text.
  EXPECT_DOUBLE_EQ(mtext->referenceWidth, 0);
  // Two lines of height 10, top left: the box runs from -26 to 0.
  EXPECT_DOUBLE_EQ(mtext->boxMinimum.y, -26);
  // The box is relative to the insertion point: its top is 0 although the text stands at y = 20.
  // Its height of 26 is more than two text heights, 20, because it includes the line spacing.
  EXPECT_DOUBLE_EQ(mtext->boxMaximum.y, 0);
}

// The bulge belongs to the segment that starts at the vertex: the tangent of a quarter of the
// arc's angle, so 0 is a straight line and 1 a half circle.
struct Vertice {
  double x, y, bulge;
};

void ExpectVertices(const vxDbPolyline& polyline, const std::vector<Vertice>& expected) {
  // Guards the indexing below. A fatal failure here leaves only this helper; the calling test goes
  // on.
  ASSERT_EQ(polyline.vertices.size(), expected.size());
  // The count is a field of its own beside the vector, so the two have to be kept in step.
  EXPECT_EQ(polyline.vertexCount, static_cast<int32_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(polyline.vertices[i].x, expected[i].x);
    EXPECT_DOUBLE_EQ(polyline.vertices[i].y, expected[i].y);
    EXPECT_DOUBLE_EQ(polyline.vertices[i].bulge, expected[i].bulge);
    // The width of these polylines is held in constantWidth; the widths of the vertices stay zero.
    EXPECT_DOUBLE_EQ(polyline.vertices[i].startWidth, 0);
    EXPECT_DOUBLE_EQ(polyline.vertices[i].endWidth, 0);
  }
}

TEST_F(CvDXFPrimitives, RectangleAndSolidCircle) {
  CCvDXFBase drawing;
  drawing.AddRectangle(0, 0, 10, 5, 256);
  const auto* rectangle = static_cast<const vxDbPolyline*>(drawing.LastObject());
  EXPECT_TRUE(rectangle->IsClosed());
  EXPECT_DOUBLE_EQ(rectangle->constantWidth, 0);
  // Four vertices and the closed flag make the rectangle; the first corner isn't repeated at the
  // end.
  ExpectVertices(*rectangle, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}});

  drawing.AddSolidCircle(0, 0, 10, 256);
  const auto* dot = static_cast<const vxDbPolyline*>(drawing.LastObject());
  EXPECT_TRUE(dot->IsClosed());
  // The third argument is the radius of the dot. Two half circles between x = -5 and x = 5 form a
  // ring of radius 5, and a width of 10 reaches 5 to each side of it, so the radii from 0 to 10
  // are filled.
  EXPECT_DOUBLE_EQ(dot->constantWidth, 10);
  ExpectVertices(*dot, {{-5, 0, 1}, {5, 0, 1}});
}

TEST_F(CvDXFPrimitives, PolylineState) {
  CCvDXFBase drawing;
  int count = drawing.ObjectCount();
  drawing.AddVertex(1, 1, 0);  // before any polyline
  EXPECT_EQ(drawing.ObjectCount(), count);

  drawing.BeginPolyline(0, 256, 0.5, "BYLAYER");
  EXPECT_TRUE(drawing.polylineOpen);
  // The pointer is used after further calls on the drawing, which works because the model keeps
  // the object in place.
  auto* polyline = static_cast<vxDbPolyline*>(drawing.LastObject());
  EXPECT_FALSE(polyline->IsClosed());
  EXPECT_DOUBLE_EQ(polyline->constantWidth, 0.5);
  drawing.AddVertex(0, 0, 0);
  drawing.AddVertex(10, 0, 0.5);
  drawing.EndPolyline(2.0);
  EXPECT_FALSE(drawing.polylineOpen);
  EXPECT_DOUBLE_EQ(polyline->constantWidth, 2.0);  // the width of the end replaces the first
  drawing.AddVertex(20, 0, 0);                     // after the end
  // Two vertices, not three: the one at (20, 0) came after the end and was dropped.
  ExpectVertices(*polyline, {{0, 0, 0}, {10, 0, 0.5}});

  // A second begin without an end starts a new polyline; the first keeps its vertices.
  drawing.BeginPolyline(1, 256, 0, "BYLAYER");
  drawing.AddVertex(1, 1, 0);
  auto* second = static_cast<vxDbPolyline*>(drawing.LastObject());
  // The polyline is still open here, and no error is raised.
  drawing.BeginPolyline(1, 256, 0, "BYLAYER");
  drawing.AddVertex(2, 2, 0);
  ExpectVertices(*second, {{1, 1, 0}});
  drawing.EndPolyline(0);

  // Another object added while a polyline is being built: the vertex has no polyline to go to.
  drawing.BeginPolyline(0, 256, 0, "BYLAYER");
  auto* third = static_cast<vxDbPolyline*>(drawing.LastObject());
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");
  // Counted again after the line, so that the check below sees only what AddVertex does.
  count = drawing.ObjectCount();
  drawing.AddVertex(5, 5, 0);
  EXPECT_EQ(drawing.ObjectCount(), count);
  EXPECT_TRUE(third->vertices.empty());
  drawing.EndPolyline(3.0);
  // The end can't set its width either once another object has followed: 3.0 is dropped and the 0
  // of the begin remains.
  EXPECT_DOUBLE_EQ(third->constantWidth, 0);
  // The flag is cleared even though the width found no polyline, so the state doesn't stay open.
  EXPECT_FALSE(drawing.polylineOpen);
}

// Reads four entries of `expected` whatever its size, so a triangle has to repeat its last corner.
void ExpectCorners(const vxDbTrace& trace, const std::vector<vxPoint2>& expected) {
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The tolerance is for the arrow head, whose corners are computed; the other figures pass
    // their coordinates through.
    EXPECT_NEAR(trace.corners[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(trace.corners[i].y, expected[i].y, 1e-12);
    EXPECT_EQ(trace.corners[i].z, 0);
  }
}

TEST_F(CvDXFPrimitives, FilledFigures) {
  CCvDXFBase drawing;
  drawing.AddSolidRectangle(1, 2, 11, 7, 256);
  // The corners run in a zigzag, both lower ones and then both upper ones, as a TRACE needs.
  // Listed around the outline, they would fill a bow tie.
  ExpectCorners(*static_cast<const vxDbTrace*>(drawing.LastObject()), {{1, 2}, {11, 2}, {1, 7}, {11, 7}});
  drawing.AddSolid(1, 2, 3, 4, 5, 6, 7, 8, 256);
  // AddSolid keeps the order it is given, so the caller has to supply the zigzag.
  ExpectCorners(*static_cast<const vxDbTrace*>(drawing.LastObject()), {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
}

TEST_F(CvDXFPrimitives, ArrowHead) {
  struct Caso {
    const char* nome;
    double x1, y1, x2, y2, size;
    std::vector<vxPoint2> corners;
    // The middle of the arrow's back edge, where a dimension or leader line can join it.
    vxPoint2 base;
  };
  // The tip is the first point and the body extends towards the second, whose distance doesn't
  // matter. The length is the size and the half width a sixth of it: size 6 from (0, 0) puts the
  // back at x = 6 with y = 1 and -1, and size 3 from (5, 5) down puts it at y = 2 with x = 5.5 and
  // 4.5.
  const Caso casos[] = {
      {"towards +x", 0, 0, 10, 0, 6, {{0, 0}, {6, 1}, {6, -1}, {6, -1}}, {6, 0}},
      {"towards -y", 5, 5, 5, -20, 3, {{5, 5}, {5.5, 2}, {4.5, 2}, {4.5, 2}}, {5, 2}},
      // Two equal points have no direction: a triangle of no size at the tip.
      {"no direction", 2, 3, 2, 3, 6, {{2, 3}, {2, 3}, {2, 3}, {2, 3}}, {2, 3}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    CCvDXFBase drawing;
    // No case expects a base coordinate of -1, so an output left unwritten shows up.
    double bx = -1, by = -1;
    drawing.AddArrowHead(caso.x1, caso.y1, caso.x2, caso.y2, caso.size, 256, &bx, &by);
    const auto* arrow = static_cast<const vxDbTrace*>(drawing.LastObject());
    ExpectCorners(*arrow, caso.corners);
    EXPECT_NEAR(bx, caso.base.x, 1e-12);
    EXPECT_NEAR(by, caso.base.y, 1e-12);
    // Checks only that one missing output doesn't stop the call; the result isn't read.
    drawing.AddArrowHead(caso.x1, caso.y1, caso.x2, caso.y2, caso.size, 256, nullptr, &by);  // outputs optional
  }
}

TEST_F(CvDXFPrimitives, CurvesKeepTheirArguments) {
  CCvDXFBase drawing;
  drawing.AddCircle(1, 2, 3, 256);
  const auto* circle = static_cast<const vxDbCircle*>(drawing.LastObject());
  EXPECT_DOUBLE_EQ(circle->centre.x, 1);
  EXPECT_DOUBLE_EQ(circle->centre.y, 2);
  EXPECT_DOUBLE_EQ(circle->radius, 3);

  // Arc angles are in degrees, unlike the ellipse parameters below, which are in radians.
  drawing.AddArc(1, 2, 3, 4, 10, 80, 256);
  const auto* arc = static_cast<const vxDbArc*>(drawing.LastObject());
  EXPECT_DOUBLE_EQ(arc->centre.z, 3);
  EXPECT_DOUBLE_EQ(arc->arcRadius, 4);
  EXPECT_DOUBLE_EQ(arc->startAngle, 10);
  EXPECT_DOUBLE_EQ(arc->endAngle, 80);

  drawing.AddEllipse(1, 2, 10, 5, 0.5, 0.25, 3.0, 256);
  const auto* ellipse = static_cast<const vxDbEllipse*>(drawing.LastObject());
  EXPECT_DOUBLE_EQ(ellipse->centre.x, 1);
  // The major axis is a vector from the centre, kept as given: (10, 5), not the difference (9, 3)
  // from the centre (1, 2).
  EXPECT_DOUBLE_EQ(ellipse->majorAxis.x, 10);
  EXPECT_DOUBLE_EQ(ellipse->majorAxis.y, 5);
  EXPECT_DOUBLE_EQ(ellipse->ratio, 0.5);
  EXPECT_DOUBLE_EQ(ellipse->startParameter, 0.25);
  EXPECT_DOUBLE_EQ(ellipse->endParameter, 3.0);

  // The prompt comes before the tag; both are strings, so the compiler won't notice a swap.
  drawing.AddAttributeDefinition(1, 2, 3, 2.03, "QUAL E O COMENTARIO:", "COMENTARIO", 8);
  const auto* definition = static_cast<const vxDbAttributeDefinition*>(drawing.LastObject());
  EXPECT_DOUBLE_EQ(definition->insertionPoint.z, 3);
  EXPECT_DOUBLE_EQ(definition->height, 2.03);
  EXPECT_EQ(definition->prompt, "QUAL E O COMENTARIO:");
  EXPECT_EQ(definition->tag, "COMENTARIO");
  EXPECT_EQ(definition->flags, 8);
  // No argument carries a default value, so the contents stay empty.
  EXPECT_EQ(definition->contents, "");
}

TEST_F(CvDXFPrimitives, HatchState) {
  CCvDXFBase drawing;
  const int count = drawing.ObjectCount();
  drawing.AddHatchLoop();  // no hatch open
  drawing.AddHatchArcEdge(0, 0, 1, 0, 90, true);
  EXPECT_EQ(drawing.ObjectCount(), count);

  drawing.AddHatch(0, 0, 10, 5, "ANSI31", 256);
  const auto* rectangle = static_cast<const vxDbHatch*>(drawing.LastObject());
  EXPECT_FALSE(drawing.hatchOpen);
  ASSERT_EQ(rectangle->loops.size(), 1u);
  // One straight edge for each side of the rectangle.
  EXPECT_EQ(rectangle->loops[0]->edges.size(), 4u);
  drawing.AddHatchLoop();  // AddHatch opens no hatch state
  EXPECT_EQ(rectangle->loops.size(), 1u);

  drawing.BeginHatch("SOLID", 256);
  auto* hatch = static_cast<vxDbHatch*>(drawing.LastObject());
  EXPECT_TRUE(drawing.hatchOpen);
  // No AddHatchLoop is needed before the first edge: it lands in loop 0.
  drawing.AddHatchArcEdge(0, 0, 5, 0, 180, true);
  // This differs from a polyline, which loses its vertices once another object follows it.
  drawing.AddLine(0, 0, 1, 1, 256, "BYLAYER");  // other objects may come in between
  drawing.AddHatchLoop();
  drawing.AddHatchArcEdge(0, 0, 2, 180, 360, false);
  drawing.EndHatch();
  EXPECT_FALSE(drawing.hatchOpen);
  drawing.AddHatchArcEdge(0, 0, 3, 0, 90, true);  // after the end
  ASSERT_EQ(hatch->loops.size(), 2u);
  // Each loop has one edge, so the arc added after EndHatch reached neither of them.
  ASSERT_EQ(hatch->loops[0]->edges.size(), 1u);
  ASSERT_EQ(hatch->loops[1]->edges.size(), 1u);
  const auto& edge = hatch->loops[1]->edges[0];
  // Edge type 2 is a circular arc in a HATCH boundary. Its values run centre x, centre y, radius,
  // start angle, so index 2 holds the radius 2 and index 3 the angle 180.
  EXPECT_EQ(edge.type, 2);
  EXPECT_DOUBLE_EQ(edge.values[2], 2);
  EXPECT_DOUBLE_EQ(edge.values[3], 180);
  EXPECT_FALSE(edge.counterClockwise);
  EXPECT_EQ(hatch->patternName, "SOLID");
}

TEST_F(CvDXFPrimitives, InsertBlock) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");

  // A block closed with no objects has no extents: the reference copies none.
  drawing.BeginBlock("EMPTY", false, 0);
  drawing.EndBlock(false);
  drawing.InsertBlock("EMPTY", 5, 6, 7, 2, 3, 4, 30, "BYLAYER", true, true);
  const auto* empty = static_cast<const vxDbBlockReference*>(drawing.LastObject());
  EXPECT_EQ(empty->name, "EMPTY");
  EXPECT_EQ(empty->layer, "0");
  EXPECT_DOUBLE_EQ(empty->insertionPoint.z, 7);
  EXPECT_DOUBLE_EQ(empty->scale.y, 3);
  EXPECT_DOUBLE_EQ(empty->rotation, 30);
  EXPECT_EQ(empty->linetype, "BYLAYER");
  EXPECT_TRUE(empty->attributesFollow);
  EXPECT_TRUE(empty->shortForm);
  EXPECT_DOUBLE_EQ(empty->blockExtentsMaximum.x, 0);

  drawing.BeginBlock("BOX", false, 0);
  drawing.AddLine(1, 2, 30, 4, 256, "BYLAYER");
  drawing.EndBlock(false);
  drawing.InsertBlock("BOX", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  const auto* box = static_cast<const vxDbBlockReference*>(drawing.LastObject());
  // The extents come from the block's only line, (1, 2) to (30, 4).
  EXPECT_DOUBLE_EQ(box->blockExtentsMinimum.x, 1);
  EXPECT_DOUBLE_EQ(box->blockExtentsMaximum.x, 30);
  EXPECT_DOUBLE_EQ(box->blockExtentsMaximum.y, 4);

  const int count = drawing.ObjectCount();
  // A try block rather than EXPECT_THROW, because the message is checked too.
  try {
    drawing.InsertBlock("MISSING", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
    ADD_FAILURE() << "no exception";
  } catch (const vxDbException& error) {
    EXPECT_STREQ(error.what(), "O objeto MISSING do tipo vxDbBlockTableRecord não pôde ser encontrado.");
  }
  // The name is looked up before anything is added, so a failed insertion leaves the model as it
  // was.
  EXPECT_EQ(drawing.ObjectCount(), count);
  // Block names are case-sensitive: BOX exists, box doesn't.
  EXPECT_THROW(drawing.InsertBlock("box", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false), vxDbException);
}

TEST_F(CvDXFPrimitives, EveryPrimitiveWritesAFileThatPassesTheAudit) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  drawing.AddLine(0, 0, 100, 0, 256, "BYLAYER");
  drawing.AddRectangle(0, 0, 10, 5, 256);
  drawing.AddSolidRectangle(20, 0, 30, 5, 1);
  drawing.AddSolid(40, 0, 50, 0, 40, 5, 50, 5, 2);
  drawing.AddCircle(60, 0, 5, 256);
  drawing.AddSolidCircle(70, 0, 4, 256);
  drawing.AddArc(80, 0, 0, 5, 0, 90, 256);
  // The end parameter is 2 pi, which makes a full ellipse.
  drawing.AddEllipse(90, 0, 10, 0, 0.5, 0, 6.283185307179586, 256);
  drawing.AddText(0, 20, "TEXTO ÇÃO", 5, 0.8, 1, 2, "REGUA100", 2, 0);
  // Covers accented letters, the \P break and the %%c code for the diameter sign in one text.
  drawing.AddMText(0, 30, "LIGAÇÃO\\PDETALHE %%c20", 5, 4, 7, 0, "STANDARD");
  drawing.BeginPolyline(1, 256, 0, "BYLAYER");
  drawing.AddVertex(0, 40, 0);
  // The bulge bends the segment from here to (10, 50).
  drawing.AddVertex(10, 40, 0.5);
  drawing.AddVertex(10, 50, 0);
  drawing.EndPolyline(0.5);
  drawing.AddHatch(20, 40, 30, 50, "ANSI31", 256);
  drawing.BeginHatch("ANSI31", 256);
  drawing.AddHatchArcEdge(50, 45, 5, 0, 360, true);
  drawing.EndHatch();
  drawing.AddArrowHead(60, 40, 70, 40, 6, 256, nullptr, nullptr);
  drawing.InsertBlock("nivel_ve", 80, 40, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  const std::string report = SaveAndAudit(drawing, "cvdxf_primitives.dxf");
  // The quotes around the type matter: a bare LINE would also be found in LWPOLYLINE, and TEXT in
  // MTEXT. The list is shorter than the calls because several primitives share a type, such as
  // TRACE for solids and arrow heads.
  for (const char* type : {"LINE", "LWPOLYLINE", "TRACE", "CIRCLE", "ARC", "ELLIPSE", "TEXT", "MTEXT", "HATCH",
                           "INSERT"})
    EXPECT_NE(report.find(std::string("\"") + type + "\""), std::string::npos) << type << "\n" << report;
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
