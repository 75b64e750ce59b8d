// Drawing through the render context: colours, linetypes, grips, curves, texts, blocks, hatches
// and canvas drawing, recorded by the recording renderer.
#include "TestDrafting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace pelvarn::test {
namespace {

struct View {
  TestDrafting drafting;
  vxRecordingRenderer renderer;
  CDXFHelper context;
  View() {
    context.renderer = &renderer;
    context.Attach(&drafting.model);
  }
  void Draw(vxDbObject* object) {
    renderer.Clear();
    object->DrawGL(nullptr, &context);
  }
};

bool Near(const vxPoint3& p, double x, double y) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; }

TEST(vxDbRender, ColourTable) {
  vxRecordingRenderer r;
  CorGL(r, 7);
  EXPECT_NEAR(r.colour[0], 1.0f, 1e-6);
  EXPECT_NEAR(r.colour[2], 1.0f, 1e-6);
  CorGL(r, 300);  // the low byte: entry 44
  EXPECT_NEAR(r.colour[0], 144 * 0.003921569f, 1e-6);
  EXPECT_NEAR(r.colour[1], 112 * 0.003921569f, 1e-6);
  EXPECT_EQ(r.colour[2], 0.0f);
  EXPECT_EQ(CorCanvas(1), 0x0000FFu);
  EXPECT_EQ(Colour7SubstituteForBackground(0xFFFFFF), 0);
  EXPECT_EQ(Colour7SubstituteForBackground(0x000000), 0xFFFFFF);
  EXPECT_EQ(Colour7SubstituteForBackground(0x000081), 0);
}

TEST(vxDbRender, ColoursResolveThroughTheLayers) {
  struct Case {
    const char* layer;
    int colour;
    int substitute;
    float r, g, b;
  };
  const Case cases[] = {
      {"SEM-REGISTRO", 256, 0, 1, 0, 1},  // a layer without record: magenta
      {"PERFIL", 0, 0, 0, 0, 0},          // BYBLOCK is drawn with entry 0
      {"PERFIL", 256, 0, 1, 0, 0},        // layer PERFIL is red
      {"0", 256, 0, 0, 0, 0},             // layer 0 is colour 7: black on a light background
      {"0", 7, 0xFFFFFF, 1, 1, 1},        // white on a dark one
  };
  for (const Case& c : cases) {
    View view;
    SetColour7Substitute(c.substitute);
    view.drafting.SetLayer(c.layer);
    view.drafting.AddLine(0, 0, 1, 1, c.colour, "BYLAYER");
    view.Draw(view.drafting.model.Last());
    ASSERT_FALSE(view.renderer.primitives.empty());
    EXPECT_NEAR(view.renderer.primitives[0].colour[0], c.r, 1e-6) << c.layer << " " << c.colour;
    EXPECT_NEAR(view.renderer.primitives[0].colour[1], c.g, 1e-6) << c.layer << " " << c.colour;
    EXPECT_NEAR(view.renderer.primitives[0].colour[2], c.b, 1e-6) << c.layer << " " << c.colour;
  }
  SetColour7Substitute(0);
}

TEST(vxDbRender, LayerCacheAndTransformStack) {
  TestDrafting drafting;
  CDXFHelper context;
  context.model = &drafting.model;  // shown without filling the cache
  EXPECT_EQ(context.LayerLinetype("EIXO"), "CONTINUOUS");
  EXPECT_EQ(context.LayerColour("EIXO"), 5);
  EXPECT_EQ(context.LayerLinetype("EIXO"), "ACAD_ISO04W100");
  CMath first = context.current;
  context.PushMatrix();
  context.current.PostTranslate(5, 0, 0);
  context.PushMatrix();
  context.current.PostScale(2, 2, 1);
  context.PopMatrix();
  context.PopMatrix();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(context.current(i, j), first(i, j));
}

TEST(vxDbRender, LinetypesAndTheSelectionHighlight) {
  struct Case {
    const char* linetype;
    uint8_t flags;
    uint16_t pattern;
    int grips;
  };
  const Case cases[] = {
      {"ACAD_ISO01W100", 0, 0, 0},  // pattern computed from the record below
      {"bylayer", 0, 0xFFFF, 0},    // not BYLAYER: looked up as the record "BYLAYER" (no dashes)
      {"BYLAYER", 0, 0, 0},         // the layer's linetype (EIXO: ISO04)
      {"byblock", 0, 0, 0},         // no parent: the layer's linetype
      {"ACAD_ISO01W100", 2, 0x5555, 2},
      {"ACAD_ISO01W100", 1, 0x5555, 0},
  };
  for (const Case& c : cases) {
    View view;
    view.drafting.SetLayer("EIXO");
    view.drafting.AddLine(0, 0, 10, 0, 256, c.linetype);
    auto* line = view.drafting.model.Last();
    line->selectionFlags = c.flags;
    view.context.zoom = 2.0;
    view.Draw(line);
    uint16_t expected = c.pattern;
    if (expected == 0) {
      const std::string name = std::string(c.linetype) == "ACAD_ISO01W100" ? "ACAD_ISO01W100" : "ACAD_ISO04W100";
      expected = static_cast<vxDbLinetypeTableRecord*>(view.drafting.model.FindObject("vxDbLinetypeTableRecord", name, true))
                     ->stipplePattern;
    }
    ASSERT_FALSE(view.renderer.primitives.empty());
    EXPECT_EQ(view.renderer.primitives[0].stipplePattern, expected) << c.linetype;
    EXPECT_TRUE(view.renderer.primitives[0].stippleEnabled);
    const int loops = static_cast<int>(std::count_if(view.renderer.primitives.begin(), view.renderer.primitives.end(),
                                                     [](const auto& p) { return p.kind == vxPrimitive::LineLoop; }));
    EXPECT_EQ(loops, c.grips) << c.linetype;
    if (c.grips > 0) {
      // 8 pixels wide at a zoom of 2 pixels per unit: 4 units.
      const auto& grip = view.renderer.primitives[1].vertices;
      EXPECT_DOUBLE_EQ(grip[1].x - grip[0].x, 4.0);
    }
  }
}

TEST(vxDbRender, BulgeArcsAndWidePolylines) {
  struct Case {
    double bulge;
    double midY;
  };
  for (const Case& c : {Case{1.0, -5.0}, Case{-1.0, 5.0}}) {
    View view;
    view.drafting.BeginPolyline(0, 256, 0, "BYLAYER");
    view.drafting.AddVertex(0, 0, c.bulge);
    view.drafting.AddVertex(10, 0, 0);
    view.drafting.EndPolyline(0);
    view.Draw(view.drafting.model.Last());
    const auto& v = view.renderer.primitives[0].vertices;
    ASSERT_EQ(v.size(), 37u);  // the two vertices and 35 points between them
    EXPECT_TRUE(Near(v[0], 0, 0));
    EXPECT_TRUE(Near(v[18], 5, c.midY)) << v[18].x << " " << v[18].y;
    EXPECT_TRUE(Near(v[36], 10, 0));
  }
  View wide;
  wide.drafting.BeginPolyline(0, 256, 0, "BYLAYER");
  wide.drafting.AddVertex(0, 0, 0);
  wide.drafting.AddVertex(10, 0, 0);
  wide.drafting.EndPolyline(2);
  wide.Draw(wide.drafting.model.Last());
  const auto& strip = wide.renderer.primitives[0];
  EXPECT_EQ(strip.kind, vxPrimitive::TriangleStrip);
  ASSERT_EQ(strip.vertices.size(), 4u);
  EXPECT_TRUE(Near(strip.vertices[0], 0, -1));
  EXPECT_TRUE(Near(strip.vertices[1], 0, 1));
  EXPECT_TRUE(Near(strip.vertices[2], 10, -1));
  EXPECT_TRUE(Near(strip.vertices[3], 10, 1));
  // The filled dot: two half rings that make a full ring of the width.
  View dot;
  dot.drafting.BeginPolyline(1, 256, 0, "BYLAYER");
  dot.drafting.AddVertex(-5, 0, 1);
  dot.drafting.AddVertex(5, 0, 1);
  dot.drafting.EndPolyline(10);
  dot.Draw(dot.drafting.model.Last());
  const auto& ring = dot.renderer.primitives[0].vertices;
  ASSERT_EQ(ring.size(), 2u * 37u * 2u);
  double lowest = 0, highest = 0;
  for (const vxPoint3& p : ring) {
    const double r = std::hypot(p.x, p.y);
    EXPECT_TRUE(std::fabs(r - 10) < 1e-9 || std::fabs(r) < 1e-9) << r;
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_NEAR(lowest, -10, 1e-9);
  EXPECT_NEAR(highest, 10, 1e-9);
}

TEST(vxDbRender, CurvesAndFigures) {
  View view;
  view.drafting.AddArc(0, 0, 0, 10, 350, 10, 256);
  view.Draw(view.drafting.model.Last());
  const auto& arc = view.renderer.primitives[0].vertices;
  ASSERT_EQ(arc.size(), 37u);
  EXPECT_NEAR(arc[18].y, 0.0, 1e-9);  // through 0 degrees: 20 degrees in all
  EXPECT_NEAR(arc[36].y, 10 * std::sin(10 * M_PI / 180), 1e-9);

  view.drafting.AddSolid(0, 0, 1, 0, 0, 1, 0, 1, 256);
  view.Draw(view.drafting.model.Last());
  EXPECT_EQ(view.renderer.primitives[0].vertices.size(), 3u);

  auto* point = new vxDbPoint(1, 1, 0);
  view.drafting.model.AddObject(point);
  view.Draw(point);
  EXPECT_TRUE(view.renderer.calls.empty());

  view.drafting.AddEllipse(0, 0, 10, 0, 0.5, M_PI / 2, M_PI, 256);
  view.Draw(view.drafting.model.Last());
  const auto& quarter = view.renderer.primitives[0].vertices;
  EXPECT_TRUE(Near(quarter.front(), 0, 5));
  EXPECT_TRUE(Near(quarter.back(), -10, 0));

  view.drafting.AddCircle(0, 0, 2, 256);
  view.Draw(view.drafting.model.Last());
  EXPECT_EQ(view.renderer.primitives[0].vertices.size(), 37u);
}

TEST(vxDbRender, MultiLineTextLayout) {
  View view;
  view.drafting.AddMText(100, 200, "UM\\PDOIS", 10, 256, 5, 0, "STANDARD");
  view.Draw(view.drafting.model.Last());
  ASSERT_EQ(view.renderer.texts.size(), 2u);
  EXPECT_DOUBLE_EQ(view.renderer.texts[0].y, 3.0);
  EXPECT_DOUBLE_EQ(view.renderer.texts[1].y, -13.0);
  EXPECT_EQ(view.renderer.texts[1].text, "DOIS");
  EXPECT_EQ(view.renderer.texts[0].font, 0);

  view.drafting.AddMText(0, 0, "UM", 10, 256, 1, 0, "STANDARD");
  auto* top = static_cast<vxDbMText*>(view.drafting.model.Last());
  EXPECT_EQ(top->boxMinimum.y, -10.0);
  EXPECT_EQ(top->boxMaximum.y, 0.0);

  view.drafting.AddMText(0, 0, "{\\Fromans|b0|i0|c0;PERFIL}", 10, 256, 7, 0, "STANDARD");
  view.Draw(view.drafting.model.Last());
  ASSERT_EQ(view.renderer.texts.size(), 1u);
  EXPECT_EQ(view.renderer.texts[0].text, "PERFIL");
  EXPECT_EQ(view.renderer.texts[0].font, 1);

  view.drafting.AddMText(0, 0, "%%c25", 10, 256, 0, 0, "STANDARD");  // attachment 0 draws no line
  view.Draw(view.drafting.model.Last());
  EXPECT_TRUE(view.renderer.texts.empty());

  view.drafting.AddText(0, 0, "%%c25", 10, 1, 0, 0, "ROMANS", 256, 0);
  view.Draw(view.drafting.model.Last());
  ASSERT_EQ(view.renderer.texts.size(), 1u);
  EXPECT_EQ(view.renderer.texts[0].text, "\xF8" "25");  // the diameter sign in the fonts' code page
  EXPECT_EQ(view.renderer.texts[0].font, 1);
}

TEST(vxDbRender, BlockReferencesDrawTheirContents) {
  struct Case {
    uint8_t flags;
    bool dashed;
    bool box;
    int grips;
  };
  const Case cases[] = {{0, false, false, 0}, {3, true, true, 1}, {2, false, true, 1}};
  for (const Case& c : cases) {
    View view;
    BeginBlock(view.drafting.model, "INNER", false, 0);
    view.drafting.AddLine(0, 0, 1, 1, 256, "CONTINUOUS");
    EndBlock(view.drafting.model, false);
    BeginBlock(view.drafting.model, "OUTER", false, 0);
    view.drafting.AddLine(0, 0, 2, 2, 256, "CONTINUOUS");
    view.drafting.InsertBlock("INNER", 5, 5, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
    view.drafting.model.Last()->selectionFlags = 3;  // a nested reference draws neither box nor grip
    EndBlock(view.drafting.model, false);
    view.drafting.InsertBlock("OUTER", 10, 10, 0, 2, 2, 1, 0, "CONTINUOUS", false, false);
    auto* reference = view.drafting.model.Last();
    view.context.Attach(&view.drafting.model);
    reference->selectionFlags = c.flags;
    view.Draw(reference);
    const auto& calls = view.renderer.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "blend on"), c.box ? 1 : 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stipple 1 0x5555") > 0, c.dashed);
    int loops = 0, lines = 0;
    for (const auto& p : view.renderer.primitives) {
      loops += p.kind == vxPrimitive::LineLoop;
      lines += p.kind == vxPrimitive::Lines;
    }
    EXPECT_EQ(loops, c.grips);
    EXPECT_EQ(lines, 2);  // the outer line and the nested block's line
    EXPECT_EQ(view.renderer.matrixDepth, 0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "translate 10.000 10.000 0.000"), calls.end());
  }
}

TEST(vxDbRender, ByBlockLinetypesFollowTheReferenceAndMissingBlocksDrawNothing) {
  View view;
  BeginBlock(view.drafting.model, "TRACEJADO", false, 0);
  view.drafting.AddLine(0, 0, 1, 1, 256, "ByBlock");
  EndBlock(view.drafting.model, false);
  view.drafting.InsertBlock("TRACEJADO", 0, 0, 0, 1, 1, 1, 0, "ACAD_ISO01W100", false, false);
  view.context.Attach(&view.drafting.model);
  view.Draw(view.drafting.model.Last());
  ASSERT_EQ(view.renderer.primitives.size(), 1u);
  const auto* iso01 =
      static_cast<vxDbLinetypeTableRecord*>(view.drafting.model.FindObject("vxDbLinetypeTableRecord", "ACAD_ISO01W100", true));
  EXPECT_EQ(view.renderer.primitives[0].stipplePattern, iso01->stipplePattern);

  auto* orphan = new vxDbBlockReference();
  orphan->name = "NAO-EXISTE";
  view.drafting.model.AddObject(orphan);
  view.Draw(orphan);
  EXPECT_TRUE(view.renderer.primitives.empty());
  EXPECT_EQ(view.renderer.matrixDepth, 0);
}

TEST(vxDbRender, ABlockThatHoldsItselfStops) {
  View view;
  BeginBlock(view.drafting.model, "LOOP", false, 0);
  view.drafting.AddLine(0, 0, 1, 1, 256, "CONTINUOUS");
  auto* self = new vxDbBlockReference();
  self->name = "LOOP";
  view.drafting.model.AddObject(self);
  EndBlock(view.drafting.model, false);
  view.drafting.InsertBlock("LOOP", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  view.context.Attach(&view.drafting.model);
  view.Draw(view.drafting.model.Last());
  EXPECT_EQ(view.renderer.primitives.size(), 1u) << "drawn once; its reference to itself draws nothing";
  EXPECT_EQ(view.renderer.matrixDepth, 0);
}

// Forty blocks N0..N39, each holding a line and two references to the next: 2^40 lines if every
// path were drawn.
void AddBlocksThatDouble(View& view) {
  constexpr int kLevels = 40;
  for (int level = kLevels - 1; level >= 0; --level) {
    BeginBlock(view.drafting.model, "N" + std::to_string(level), false, 0);
    view.drafting.AddLine(0, 0, 1, 1, 256, "CONTINUOUS");
    if (level + 1 < kLevels) {
      for (int twice = 0; twice < 2; ++twice) {
        view.drafting.InsertBlock("N" + std::to_string(level + 1), twice, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
      }
    }
    EndBlock(view.drafting.model, false);
  }
}

// One reference of the drawing to those blocks draws a bounded number of objects and returns.
TEST(vxDbRender, BlocksThatDoubleAtEveryLevelStopAtTheBudget) {
  View view;
  AddBlocksThatDouble(view);
  view.drafting.InsertBlock("N0", 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  view.context.Attach(&view.drafting.model);
  view.Draw(view.drafting.model.Last());
  EXPECT_GT(view.renderer.primitives.size(), 1000u);
  EXPECT_LE(view.renderer.primitives.size(), static_cast<size_t>(CDXFHelper::kMaxBlockObjects));
  EXPECT_EQ(view.renderer.matrixDepth, 0);
  EXPECT_TRUE(view.context.blockPath.empty());
}

// The budget is the drawing's: twenty references of that block, drawn as the window paints the
// drawing, on screen and on a canvas, are each left out whole (their cost is known before any is
// drawn), and every paint says so.
TEST(vxDbRender, ManyReferencesShareTheDrawingsBudget) {
  View view;
  AddBlocksThatDouble(view);
  constexpr int kReferences = 20;
  for (int i = 0; i < kReferences; ++i)
    view.drafting.InsertBlock("N0", i, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  view.drafting.AddLine(0, 0, 5, 5, 256, "CONTINUOUS");
  view.context.Attach(&view.drafting.model);
  for (bool canvas : {false, true, false}) {
    SCOPED_TRACE(canvas ? "canvas" : "screen");
    view.renderer.Clear();
    EXPECT_FALSE(view.context.DrawEntities(view.drafting.model, canvas));
    const std::size_t drawn =
        canvas ? static_cast<std::size_t>(std::count_if(view.renderer.calls.begin(), view.renderer.calls.end(),
                                                        [](const std::string& c) { return c.starts_with("lineto"); }))
               : view.renderer.primitives.size();
    // Each reference would draw 2^40 - 1 lines: none is drawn, the drawing's own line is.
    EXPECT_EQ(drawn, 1u);
    EXPECT_TRUE(view.context.drawingCut);
    EXPECT_FALSE(view.context.drawingEntities);
    EXPECT_TRUE(view.context.blockPath.empty());
    EXPECT_EQ(view.renderer.matrixDepth, 0);
  }
  // A reference drawn alone still has a budget of its own.
  view.Draw(view.drafting.model.At(view.drafting.model.Count() - 2));
  EXPECT_GT(view.renderer.primitives.size(), 1000u);
}

// The work of a paint as the window's renderers do it: each call, and a stroke text its
// characters.
class WorkRenderer : public vxRenderer {
public:
  void SetColour(float, float, float, float) override { ++work; }
  void EnableLineStipple(bool) override { ++work; }
  void LineStipple(int, uint16_t) override { ++work; }
  void PolygonStipple(const uint8_t*) override { ++work; }
  void EnableBlending(bool) override { ++work; }
  void LineWidth(float) override { ++work; }
  void Begin(vxPrimitive) override { ++work; }
  void Vertex(double, double, double) override { ++work; }
  void End() override { ++work; }
  void PushMatrix() override { ++work; }
  void PopMatrix() override { ++work; }
  void Translate(double, double, double) override { ++work; }
  void Scale(double, double, double) override { ++work; }
  void Rotate(double) override { ++work; }
  void Text(double, double, const std::string& text, int, double, double) override { Stroke(text); }
  void CanvasPenColour(uint32_t) override { ++work; }
  void CanvasPenWidth(int) override { ++work; }
  void CanvasBrush(vxBrushStyle, uint32_t) override { ++work; }
  void CanvasMoveTo(int, int) override { ++work; }
  void CanvasLineTo(int, int) override { ++work; }
  void CanvasPolygon(const vxPixel*, int count) override { work += 1 + count; }
  void CanvasEllipse(int, int, int, int) override { ++work; }
  void CanvasArc(int, int, int, int, int, int, int, int) override { ++work; }
  void CanvasText(const std::string& text, int, const CMath&) override { Stroke(text); }
  void Stroke(const std::string& text) {
    work += 1 + static_cast<long>(text.size());
    ++texts;
  }
  long work = 0;
  long texts = 0;
};

// A file of 24 KB: forty blocks B0..B39, B0 a line and a text of 200 characters, every other
// block twenty references to the one before it. The drawing refers to B5 (20^5 = 3.2 million
// texts), to B39 (20^31 paths down to the nesting limit), to B3 (8,000 texts) and holds a line.
std::string NestedBlocksFile() {
  const auto insert = [](int block) { return "0\nINSERT\n8\n0\n2\nB" + std::to_string(block) + "\n10\n0\n20\n0\n"; };
  std::string dxf = "0\nSECTION\n2\nBLOCKS\n";
  for (int block = 0; block < 40; ++block) {
    dxf += "0\nBLOCK\n2\nB" + std::to_string(block) + "\n70\n0\n";
    if (block == 0) {
      dxf += "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n1\n" +
             std::string(200, 'X') + "\n";
    } else {
      for (int copy = 0; copy < 20; ++copy) dxf += insert(block - 1);
    }
    dxf += "0\nENDBLK\n";
  }
  dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + insert(5) + insert(39) + insert(3) +
         "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n";
  return dxf;
}

// The drawing of that file, built through the drawing operations as the reader builds it (the
// reader refuses the file itself: its references pass what a paint shows).
void NestedBlocksDrawing(TestDrafting& drafting) {
  const auto insert = [&drafting](int block) {
    drafting.InsertBlock("B" + std::to_string(block), 0, 0, 0, 1, 1, 1, 0, "CONTINUOUS", false, false);
  };
  drafting.SetLayer("0");
  for (int block = 0; block < 40; ++block) {
    BeginBlock(drafting.model, "B" + std::to_string(block), true, 0);
    if (block == 0) {
      drafting.AddLine(0, 0, 1, 1, 256, "BYLAYER");
      drafting.AddText(0, 0, std::string(200, 'X'), 2.5, 1, 0, 0, "STANDARD", 256, 0);
    } else {
      for (int copy = 0; copy < 20; ++copy) insert(block - 1);
    }
    EndBlock(drafting.model, false);
  }
  insert(5);
  insert(39);
  insert(3);
  drafting.AddLine(0, 0, 5, 5, 256, "BYLAYER");
}

// Painted or printed, the drawing of that file does at most the budget's work: the references
// that do not fit (B5, B39) are left out whole, B3 and the line are drawn, and the paint reports
// the drawing cut. (Each reference counting only the objects it drew let B5 alone draw 81,896
// of its texts, 16 million characters.)
TEST(vxDbRender, NestedReferencesAreCountedBeforeTheyAreDrawn) {
  const std::string path = std::string(PELVARN_TEST_OUTPUT_DIR) + "/render_nested_blocks.dxf";
  std::filesystem::create_directories(PELVARN_TEST_OUTPUT_DIR);
  const std::string file = NestedBlocksFile();
  std::ofstream(path, std::ios::binary) << file;
  ASSERT_LT(file.size(), 32u * 1024u);
  TestDrafting refused;
  SetDrawingMessageHook([](const std::string&, const std::string&, vxMessageIcon) {});
  EXPECT_EQ(ImportDXF(refused, path, false, ""), 0);
  SetDrawingMessageHook(nullptr);
  TestDrafting drafting;
  NestedBlocksDrawing(drafting);
  for (bool canvas : {false, true}) {
    SCOPED_TRACE(canvas ? "canvas" : "screen");
    WorkRenderer renderer;
    CDXFHelper context;
    context.renderer = &renderer;
    context.Attach(&drafting.model);
    EXPECT_FALSE(context.DrawEntities(drafting.model, canvas));
    EXPECT_TRUE(context.drawingCut);
    EXPECT_EQ(context.renderer, &renderer);
    EXPECT_LE(renderer.work, CDXFHelper::kMaxDrawCalls);
    EXPECT_EQ(renderer.work, context.drawCalls);
    EXPECT_EQ(renderer.texts, 8000);  // B3 whole, nothing of B5
    // A drawing that fits is drawn whole and says so.
    drafting.model.At(drafting.model.Count() - 4)->erased = true;  // B5
    drafting.model.At(drafting.model.Count() - 3)->erased = true;  // B39
    renderer.work = renderer.texts = 0;
    EXPECT_TRUE(context.DrawEntities(drafting.model, canvas));
    EXPECT_FALSE(context.drawingCut);
    EXPECT_EQ(renderer.texts, 8000);
    drafting.model.At(drafting.model.Count() - 4)->erased = false;
    drafting.model.At(drafting.model.Count() - 3)->erased = false;
  }
}

TEST(vxDbRender, HatchesOnScreen) {
  struct Case {
    const char* pattern;
    bool rectangle;
    bool newLoop;
    bool stipple;
    size_t fanVertices;
  };
  const Case cases[] = {
      {"ANSI31", true, false, true, 4},
      {"SOLID", true, false, false, 4},
      {"ANSI31", false, false, true, 0},
      {"ANSI31", true, true, true, 0},
  };
  for (const Case& c : cases) {
    View view;
    auto* hatch = new vxDbHatch();
    hatch->patternName = c.pattern;
    if (c.rectangle) hatch->AddRectangle(0, 0, 10, 5);
    else hatch->CurrentLoop()->AddArcEdge(0, 0, 5, 0, 360, true);
    if (c.newLoop) hatch->AddLoop();
    view.drafting.model.AddObject(hatch);
    view.Draw(hatch);
    const auto& calls = view.renderer.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "polygon stipple on"), c.stipple ? 1 : 0) << c.pattern;
    const size_t vertices = view.renderer.primitives.empty() ? 0 : view.renderer.primitives[0].vertices.size();
    EXPECT_EQ(vertices, c.fanVertices) << c.pattern;
    EXPECT_FALSE(view.renderer.polygonStipple);
  }
}

TEST(vxDbRender, CanvasDrawing) {
  View view;
  view.context.current.PostScale(2, 2, 1);
  view.drafting.AddLine(1.4, 1.6, 3.3, 0, 256, "ACAD_ISO01W100");
  view.renderer.Clear();
  view.drafting.model.Last()->DrawCanvas(nullptr, &view.context);
  const std::vector<std::string> expected = {"stipple on", "moveto 2 3", "lineto 6 0"};
  EXPECT_EQ(view.renderer.calls, expected);  // canvas lines are always solid: no pattern is set

  view.drafting.AddSolid(0, 0, 1, 0, 0, 1, 1, 1, 256);
  view.renderer.Clear();
  view.drafting.model.Last()->DrawCanvas(nullptr, &view.context);
  EXPECT_EQ(view.renderer.calls[1], "polygon 0,0 2,0 2,2 0,2");
  EXPECT_EQ(view.renderer.calls.back(), "brush solid 16777215");
}

TEST(vxDbRender, TextsOnACanvas) {
  struct Case {
    double height;
    int attachment;
    const char* call;
  };
  const Case cases[] = {
      {10, 7, "canvas text font 0 at 100.000 200.000 'UM'"},
      {440, 7, "canvas text font 0 at 100.000 220.000 'UM'"},  // the one height laid out 20 lower
      {10, 1, "canvas text font 0 at 100.000 190.000 'UM'"},
  };
  for (const Case& c : cases) {
    View view;
    view.drafting.AddMText(100, 200, "UM", c.height, 256, c.attachment, 0, "STANDARD");
    view.renderer.Clear();
    view.drafting.model.Last()->DrawCanvas(nullptr, &view.context);
    ASSERT_FALSE(view.renderer.calls.empty());
    EXPECT_EQ(view.renderer.calls.back(), c.call) << c.height;
    EXPECT_TRUE(view.context.stack.empty());
  }
  View view;
  view.drafting.AddText(5, 6, "%%c9", 2, 1, 0, 0, "STANDARD", 256, 0);
  view.renderer.Clear();
  view.drafting.model.Last()->DrawCanvas(nullptr, &view.context);
  ASSERT_EQ(view.renderer.calls.size(), 1u);
  EXPECT_EQ(view.renderer.calls[0], "canvas text font 0 at 5.000 6.000 '\xF8" "9'");
}

TEST(vxDbRender, TextsThroughTheStrokeFonts) {
  const std::string path = std::string(PELVARN_TEST_OUTPUT_DIR) + "/render_font.cv_fonte";
  {
    std::ofstream font(path);
    font << "X 2\nS 65\nL 0 0 1 1\nL 1 1 2 0\nM 3 0\n";
  }
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(path));
  vxRecordingRenderer renderer;
  DrawStrokeTextGL(renderer, font, 10, 20, "AA", 5, 5);
  ASSERT_EQ(renderer.primitives.size(), 2u);  // one strip per glyph: its two strokes join
  EXPECT_EQ(renderer.primitives[0].vertices.size(), 3u);
  EXPECT_DOUBLE_EQ(renderer.primitives[1].vertices[0].x - renderer.primitives[0].vertices[0].x, 6.0);
  EXPECT_EQ(renderer.matrixDepth, 0);
  EXPECT_NE(std::find(renderer.calls.begin(), renderer.calls.end(), "translate 10.000 20.000 0.000"), renderer.calls.end());

  renderer.Clear();
  CMath transform(4, 4);
  transform.SetIdentity();
  transform.PostScale(10, 10, 1);
  DrawStrokeTextCanvas(renderer, font, "A", transform);
  const std::vector<std::string> expected = {"moveto 0 0", "lineto 20 20", "moveto 20 20", "lineto 40 0"};
  EXPECT_EQ(renderer.calls, expected);
  EXPECT_EQ(transform(0, 3), 0.0f);  // the caller's transform is left as it was
}

}  // namespace
}  // namespace pelvarn::test
