// The drawing objects: class tests, the group codes each class writes, window tests, moves,
// listings and the linetype stipple.
#include "TestDrafting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pelvarn::test {
namespace {

// Writes one object (given its model) and returns the codes its WriteDXF printed.
std::string WriteOne(CvxDXFExport& model, vxDbObject* object) {
  model.AddObject(new vxDbViewportTableRecord());
  model.AddObject(object);
  const std::string all = model.WriteToString();
  return all;
}

// The DXF text of the single entity in ENTITIES.
std::string EntityText(vxDbObject* object) {
  CvxDXFExport model;
  const std::string all = WriteOne(model, object);
  const size_t begin = all.find("  2\r\nENTITIES\r\n") + 15;
  const size_t end = all.find("  0\r\nENDSEC\r\n", begin);
  return all.substr(begin, end - begin);
}

bool HasGroup(const std::string& text, int code) {
  char head[16];
  std::snprintf(head, sizeof head, "%3d\r\n", code);
  for (size_t pos = 0; (pos = text.find(head, pos)) != std::string::npos; pos += 1) {
    // A code line starts the text or follows a value line.
    if (pos == 0 || text[pos - 1] == '\n') {
      // count lines before pos: codes are at even lines
      size_t lines = 0;
      for (size_t i = 0; i < pos; ++i) lines += text[i] == '\n';
      if (lines % 2 == 0) return true;
    }
  }
  return false;
}

std::string Value(const std::string& text, int code) {
  const std::vector<std::string> values = GroupValues(text, code);
  return values.empty() ? std::string("<none>") : values.front();
}

TEST(vxDbObjects, IsKindOfAnswersForTheExactClassNameOnly) {
  struct Case {
    std::function<vxDbObject*()> make;
    const char* own;
    const char* notThis;  // a base class name it must not answer for
    bool answersBase;     // true for "vxDBObject"
  };
  const Case cases[] = {
      {[] { return new vxDbLine(0, 0, 0, 1, 1, 0); }, "vxDbLine", "vxDbPolyline", true},
      {[] { return new vxDbArc(); }, "vxDbArc", "vxDbCircle", true},
      {[] { return new vxDbCircle(); }, "vxDbCircle", "vxDbArc", true},
      {[] { return new vxDbText(); }, "vxDbText", "vxDbMText", false},
      {[] { return new vxDbAttributeDefinition(); }, "vxDbAttributeDefinition", "vxDbText", false},
      {[] { return new vxDbSequenceEnd(); }, "vxDbSequenceEnd", "vxDbBlockEnd", false},
      {[] { return new vxDbMText(); }, "vxDbMText", "vxDbText", true},
      {[] { return new vxDbAlignedDimension(); }, "vxDbAlignedDimension", "vxDb2LineAngularDimension", true},
      {[] { return new vxDb2LineAngularDimension(); }, "vxDb2LineAngularDimension", "vxDbAlignedDimension", true},
      {[] { return new vxDbHatch(); }, "vxDbHatch", "vxDbTrace", true},
      {[] { return new vxDbBlockReference(); }, "vxDbBlockReference", "vxDbBlockBegin", true},
      {[] { return new vxDbLayerTableRecord(); }, "vxDbLayerTableRecord", "vxDbLinetypeTableRecord", true},
      {[] { return new vxDbDictionary(); }, "vxDbDictionary", "vxDbMlineStyle", true},
  };
  for (const Case& c : cases) {
    std::unique_ptr<vxDbObject> object(c.make());
    EXPECT_TRUE(object->IsKindOf(c.own)) << c.own;
    EXPECT_FALSE(object->IsKindOf(c.notThis)) << c.own;
    EXPECT_FALSE(object->IsKindOf("vxDbObject")) << c.own;
    EXPECT_EQ(object->IsKindOf("vxDBObject"), c.answersBase) << c.own;
    EXPECT_FALSE(object->IsKindOf(std::string(c.own) + " ")) << c.own;
  }
  // The two dimension classes answer for their base dimension class.
  EXPECT_TRUE(vxDbAlignedDimension().IsKindOf("vxDbDimension"));
  EXPECT_TRUE(vxDb2LineAngularDimension().IsKindOf("vxDbDimension"));
}

TEST(vxDbObjects, EntityHeadWritesLayerLinetypeAndColourAsFlagged) {
  auto* line = new vxDbLine(0, 0, 0, 10, 0, 0);
  line->linetype = "BYLAYER";
  line->colour = 0;
  line->paperSpace = true;
  const std::string text = EntityText(line);
  EXPECT_EQ(Value(text, 67), "     1");
  EXPECT_EQ(Value(text, 62), "     0");  // BYBLOCK is written
  EXPECT_FALSE(HasGroup(text, 6));        // BYLAYER is not
  auto* dashed = new vxDbLine(0, 0, 0, 10, 0, 0);
  dashed->linetype = "bylayer";  // only the exact upper-case text is BYLAYER
  EXPECT_EQ(Value(EntityText(dashed), 6), "bylayer");
}

TEST(vxDbObjects, OptionalGroupsOfTheEntities) {
  struct Case {
    const char* what;
    std::function<vxDbObject*()> make;
    std::vector<int> present;
    std::vector<int> absent;
  };
  const Case cases[] = {
      {"TEXT width factor 1.0005", [] { auto* t = new vxDbText(); t->contents = "x"; t->widthFactor = 1.0005; return t; },
       {1, 7, 72}, {41, 11, 73}},
      {"TEXT width factor 1.002", [] { auto* t = new vxDbText(); t->contents = "x"; t->widthFactor = 1.002; return t; },
       {41}, {11}},
      {"TEXT justified 1", [] { auto* t = new vxDbText(); t->contents = "x"; t->horizontalJustification = 1; return t; },
       {11, 21, 31}, {73}},
      {"MTEXT style STANDARD", [] { auto* t = new vxDbMText(); t->contents = "x"; return t; }, {71, 72, 50}, {7}},
      {"MTEXT style ROMANS", [] { auto* t = new vxDbMText(); t->contents = "x"; t->styleName = "ROMANS"; return t; }, {7}, {}},
      {"LWPOLYLINE dashed, constant width", [] {
         auto* p = new vxDbPolyline(); p->linetype = "ACAD_ISO04W100"; p->AddVertex(0, 0, 0, 1, 2); return p; },
       {43, 90}, {6, 40, 41, 42}},
      {"LWPOLYLINE per-vertex widths", [] {
         auto* p = new vxDbPolyline(); p->constantWidthFlag = false; p->AddVertex(0, 0, 0.5, 1, 2); return p; },
       {40, 41, 42}, {43}},
      {"DIMENSION measurement -1", [] { return new vxDbAlignedDimension(); }, {2, 3, 70}, {42, 1, 53, 50, 1001}},
      {"DIMENSION measurement 0, text rotation 0.0001", [] {
         auto* d = new vxDbAlignedDimension(); d->measurement = 0.0; d->textRotation = 0.0001; d->textOverride = "x";
         return d; }, {42, 53, 1}, {}},
      {"DIMENSION text rotation 0.000005", [] {
         auto* d = new vxDbAlignedDimension(); d->textRotation = 0.000005; return d; }, {}, {53}},
      {"rotated DIMENSION 0.0005", [] {
         auto* d = new vxDbAlignedDimension(); d->rotated = true; d->rotationAngle = 0.0005; return d; }, {13, 14}, {50}},
      {"INSERT scale (2, 2, 1)", [] {
         auto* r = new vxDbBlockReference(); r->name = "B"; r->scale = {2, 2, 1}; return r; },
       {41, 42}, {43, 50, 70, 71, 44, 45, 66}},
      {"INSERT two columns, spacings 0", [] {
         auto* r = new vxDbBlockReference(); r->name = "B"; r->columnCount = 2; return r; }, {70, 44, 45}, {71}},
      {"INSERT two columns, column spacing 1", [] {
         auto* r = new vxDbBlockReference(); r->name = "B"; r->columnCount = 2; r->columnSpacing = 1.0; return r; },
       {70, 45}, {44}},
      {"HATCH", [] { auto* h = new vxDbHatch(); h->AddRectangle(0, 0, 10, 5); return h; }, {91, 92, 93, 97, 98}, {6}},
  };
  for (const Case& c : cases) {
    const std::string text = EntityText(c.make());
    for (int code : c.present) EXPECT_TRUE(HasGroup(text, code)) << c.what << " lacks " << code;
    for (int code : c.absent) EXPECT_FALSE(HasGroup(text, code)) << c.what << " has " << code;
  }
}

TEST(vxDbObjects, ShortInsertWritesFiveGroups) {
  auto* reference = new vxDbBlockReference();
  reference->name = "B";
  reference->shortForm = true;
  reference->insertionPoint = {1, 2, 3};
  const std::string text = EntityText(reference);
  EXPECT_EQ(text, "  0\r\nINSERT\r\n  5\r\n101\r\n  8\r\n0\r\n  2\r\nB\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n3.0\r\n");
}

TEST(vxDbObjects, DimensionOverridesAndAngularExtendedData) {
  auto* aligned = new vxDbAlignedDimension();
  aligned->SetStyleOverrides(2.5, 1.0, 2.0);
  const std::string text = EntityText(aligned);
  EXPECT_NE(text.find("1001\r\nACAD\r\n1000\r\nDSTYLE\r\n1002\r\n{\r\n1070\r\n    41\r\n1040\r\n2.5\r\n1070\r\n   147\r\n"
                      "1040\r\n1.0\r\n1070\r\n   140\r\n1040\r\n2.0\r\n1002\r\n}\r\n"),
            std::string::npos);
  auto* angular = new vxDb2LineAngularDimension();
  angular->points[3] = {1, 2, 0};
  const std::string a = EntityText(angular);
  EXPECT_EQ(Value(a, 70), "    34");
  EXPECT_EQ(Value(a, 3), "ISO-25");
  EXPECT_EQ(Value(a, 15), "1.0");
  EXPECT_NE(a.find("1070\r\n    42\r\n1040\r\n0.625\r\n1002\r\n}\r\n"), std::string::npos);
}

TEST(vxDbObjects, HatchFromARectangleWritesItsFourEdges) {
  auto* hatch = new vxDbHatch();
  hatch->AddRectangle(0, 0, 10, 5);
  hatch->solidFill = 5;
  const std::string text = EntityText(hatch);
  EXPECT_EQ(Value(text, 70), "     1");
  EXPECT_NE(text.find(" 91\r\n        1\r\n 92\r\n        1\r\n 93\r\n        4\r\n"
                      " 72\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 11\r\n0.0\r\n 21\r\n5.0\r\n"
                      " 72\r\n     1\r\n 10\r\n0.0\r\n 20\r\n5.0\r\n 11\r\n10.0\r\n 21\r\n5.0\r\n"
                      " 72\r\n     1\r\n 10\r\n10.0\r\n 20\r\n5.0\r\n 11\r\n10.0\r\n 21\r\n0.0\r\n"
                      " 72\r\n     1\r\n 10\r\n10.0\r\n 20\r\n0.0\r\n 11\r\n0.0\r\n 21\r\n0.0\r\n 97\r\n        0\r\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 45\r\n-2.24506403\r\n 46\r\n2.24506403\r\n"), std::string::npos);
  // Whatever the pattern's name, the one line of ANSI31 is written.
  auto* solid = new vxDbHatch();
  solid->patternName = "SOLID";
  const std::string t1 = EntityText(solid);
  EXPECT_EQ(Value(t1, 2), "SOLID");
  EXPECT_EQ(Value(t1, 53), "45.0");
  EXPECT_EQ(Value(t1, 78), "     1");
  // A new loop keeps both in the file.
  auto* twoLoops = new vxDbHatch();
  twoLoops->AddRectangle(0, 0, 1, 1);
  twoLoops->AddLoop();
  twoLoops->CurrentLoop()->AddArcEdge(0, 0, 1, 0, 90, true);
  const std::string t2 = EntityText(twoLoops);
  EXPECT_EQ(Value(t2, 91), "        2");
  EXPECT_EQ(Value(t2, 73), "     1");
}

TEST(vxDbObjects, LinetypeStipplePatterns) {
  struct Case {
    const char* name;
    double length;
    std::vector<double> elements;
    uint16_t pattern;
  };
  const Case cases[] = {
      {"A", 1.0, {0.5, -0.25, 0.25}, 0xF07F},
      {"B", 1.0, {0.5, -0.5}, 0x007F},
      {"C", 1.0, {0.0, -0.5, 0.5}, 0xFF01},
      {"ACAD_ISO07W100", 1.0, {0.5, -0.5}, 0x8888},
      {"no elements", 1.0, {}, 0xFFFF},
      {"no period", 0.0, {0.5, -0.5}, 0xFFFF},
  };
  for (const Case& c : cases) {
    vxDbLinetypeTableRecord record;
    record.name = c.name;
    record.patternLength = c.length;
    for (double e : c.elements) record.AddElement(e, 0);
    EXPECT_EQ(record.stipplePattern, c.pattern) << c.name;
    EXPECT_EQ(record.stippleFactor, 1);
    EXPECT_EQ(record.elementCount, static_cast<int>(c.elements.size()));
  }
}

TEST(vxDbObjects, ViewportFitsItsViewToTheExtents) {
  struct Case {
    double x2, y2;
    const char* height;
    const char* aspect;
  };
  const Case cases[] = {{100, 50, "120.0", "2.0"}, {100, 0, "120.0", "1.6832"}};
  for (const Case& c : cases) {
    CvxDXFExport model;
    model.AddObject(new vxDbViewportTableRecord());
    model.AddObject(new vxDbLine(0, 0, 0, c.x2, c.y2, 0));
    const std::string text = model.WriteToString();
    const size_t vport = text.find("  0\r\nVPORT\r\n");
    const std::string record = text.substr(vport, text.find("ENDTAB", vport) - vport);
    EXPECT_EQ(Value(record, 40), c.height);
    EXPECT_EQ(Value(record, 41), c.aspect);
    EXPECT_EQ(Value(record, 12), FormatDxfReal(c.x2 / 2));
  }
}

TEST(vxDbObjects, WindowTestsMovesAndListings) {
  vxDbLine line(0, 0, 0, 10, 0, 0);
  EXPECT_TRUE(line.InWindow(2, -1, 3, 1, true));   // outcodes 1 and 2 combine to 3
  EXPECT_FALSE(line.InWindow(2, -1, 3, 1, false));
  vxDbLine halfIn(5, 5, 0, 50, 5, 0);
  EXPECT_TRUE(halfIn.InWindow(0, 0, 10, 10, true));
  EXPECT_FALSE(halfIn.InWindow(0, 0, 10, 10, false));
  vxDbLine diagonal(-5, 8, 0, 8, -5, 0);  // crosses the corner region: decided by the edges
  EXPECT_TRUE(diagonal.InWindow(0, 0, 10, 10, true));
  vxDbLine outside(-5, 20, 0, 20, 12, 0);
  EXPECT_FALSE(outside.InWindow(0, 0, 10, 10, true));

  vxDbPolyline polyline;
  EXPECT_TRUE(polyline.InWindow(0, 0, 1, 1, false));  // no vertices
  polyline.AddVertex(1, 1, 0, 0, 0);
  polyline.AddVertex(20, 1, 0, 0, 0);
  EXPECT_FALSE(polyline.InWindow(0, 0, 10, 10, false));
  EXPECT_TRUE(polyline.InWindow(0, 0, 10, 10, true));

  vxDbArc arc;
  arc.centre = {0, 0, 0};
  arc.arcRadius = 5;
  arc.startAngle = 350;
  arc.endAngle = 10;
  vxPoint3 lo, hi;
  ASSERT_TRUE(arc.GetExtents(lo, hi));
  EXPECT_EQ(lo.x, -5.0);
  EXPECT_EQ(hi.y, 5.0);
  EXPECT_TRUE(arc.InWindow(-5, -5, 5, 5, false));  // the arc's own radius, not the circle's 1.0

  vxDbText text;
  text.contents = "abc";
  text.height = 10;
  text.insertionPoint = {1, 1, 0};
  text.secondAlignmentPoint = {11, 1, 0};
  ASSERT_TRUE(text.GetExtents(lo, hi));
  EXPECT_DOUBLE_EQ(hi.x, 1 + 10 * 0.8 * 3);
  EXPECT_FALSE(text.InWindow(0, 0, 10, 10, false));
  text.Move(-2, 0, 0);
  EXPECT_TRUE(text.InWindow(-1, 0, 10, 10, false));

  vxDbAlignedDimension aligned;
  vxDbDimension plain;
  for (vxDbDimension* d : {static_cast<vxDbDimension*>(&aligned), &plain}) {
    d->points[0] = {1, 1, 0};
    d->points[1] = {2, 2, 0};
    d->points[3] = {50, 50, 0};
    d->points[4] = {3, 3, 0};
  }
  EXPECT_TRUE(plain.InWindow(0, 0, 10, 10, false));
  EXPECT_FALSE(aligned.InWindow(0, 0, 10, 10, false));

  vxDbEllipse ellipse;
  EXPECT_FALSE(ellipse.GetExtents(lo, hi));
  EXPECT_FALSE(ellipse.Move(1, 1, 0));
  vxDbHatch hatch;
  EXPECT_FALSE(hatch.Move(1, 1, 0));

  line.handle = 0x1AB;
  std::vector<std::string> lines;
  ASSERT_TRUE(line.List(lines));
  const std::vector<std::string> expected = {"LINHA\tHandle: 1AB", "\tLayer: 0", "\tLinetype: CONTINUOUS",
                                             "\tPontos: (0.000, 0.000)-(10.000, 0.000)", ""};
  EXPECT_EQ(lines, expected);
  lines.clear();
  vxDbAlignedDimension listed;
  listed.blockName = "*D3";
  ASSERT_TRUE(listed.List(lines));
  EXPECT_EQ(lines[1], "\tBloco: *D3");
  EXPECT_EQ(lines[2], "\tTipo: Alinhada");
  EXPECT_EQ(lines.size(), 8u);
}

TEST(vxDbObjects, ScalingIsForBlockReferencesOnly) {
  vxDbBlockReference reference;
  reference.insertionPoint = {10, 20, 5};
  EXPECT_TRUE(reference.Scale(0, 0, 100, 2));
  EXPECT_EQ(reference.insertionPoint.x, 20.0);
  EXPECT_EQ(reference.insertionPoint.y, 40.0);
  EXPECT_EQ(reference.insertionPoint.z, 5.0);
  EXPECT_EQ(reference.scale.z, 2.0);
  vxDbLine line(0, 0, 0, 1, 1, 0);
  EXPECT_FALSE(line.Scale(0, 0, 0, 2));
  // A reference whose block box was never set is picked around its insertion point.
  EXPECT_TRUE(reference.InWindow(19, 39, 21, 41, false));
}

TEST(vxDbObjects, ConvertTextControlCodes) {
  struct Case {
    const char* raw;
    const char* shown;
  };
  const Case cases[] = {
      {"%%c25", "\xC3\xB8" "25"},
      {"%%C25", "\xC3\xB8" "25"},
      {"%%237 25", "\xC3\xB8" "25"},
      {"\\A1;90", "90"},
      {"AB\\PCD", "AB\nCD"},
      {"{\\Fromans|b0|i0;PERFIL}", "PERFIL"},
      {"{\\Fromans;a}}b\\}", "ab}"},
      {"a\\{b", "a\\{b"},
  };
  for (const Case& c : cases) EXPECT_EQ(vxDbObject::ConvertText(c.raw), c.shown) << c.raw;
}

}  // namespace
}  // namespace pelvarn::test
