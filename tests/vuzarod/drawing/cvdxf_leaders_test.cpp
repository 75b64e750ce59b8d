// Leaders, diameter marks and weld symbols.

#include <cmath>
#include <utility>

#include "cvdxf_support.h"
#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn::cvdxf_test {
namespace {

// Leaders measure their note with the shared glyph widths; these tests give every character the
// width 20 and put the empty tables back afterwards.
class CvDXFLeaders : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    float widths[256];
    for (float& w : widths) w = 20.0f;
    DefineLargurasDaFonte(kFonteTxt, widths);
  }
  void TearDown() override {
    const float zeros[256] = {};
    DefineLargurasDaFonte(kFonteTxt, zeros);
    DrawingTest::TearDown();
  }
};

struct Leader {
  vxDbBlockReference* insert = nullptr;
  vxDbTrace* arrow = nullptr;
  vxDbPolyline* polyline = nullptr;
  vxDbMText* text = nullptr;
  std::vector<std::string> classes;
};

Leader LastLeader(const CCvDXFBase& drawing) {
  Leader leader;
  leader.insert = static_cast<vxDbBlockReference*>(drawing.LastObject());
  if (!leader.insert->IsKindOf("vxDbBlockReference")) {
    ADD_FAILURE() << "the last object is a " << leader.insert->ClassName();
    return leader;
  }
  for (vxDbObject* object : BlockContent(*drawing.model, leader.insert->name)) {
    leader.classes.push_back(object->ClassName());
    if (object->IsKindOf("vxDbTrace")) leader.arrow = static_cast<vxDbTrace*>(object);
    if (object->IsKindOf("vxDbPolyline")) leader.polyline = static_cast<vxDbPolyline*>(object);
    if (object->IsKindOf("vxDbMText")) leader.text = static_cast<vxDbMText*>(object);
  }
  return leader;
}

void ExpectPoint(double x, double y, double ex, double ey) {
  EXPECT_NEAR(x, ex, 1e-9);
  EXPECT_NEAR(y, ey, 1e-9);
}

TEST_F(CvDXFLeaders, LeaderWithBottomLeftNote) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  const std::string name = "LEADER_" + std::to_string(drawing.ObjectCount());
  drawing.AddLeader(1000, 1000, 1200, 1300, 256, "CH. 10", 25, 4, 7);
  const Leader leader = LastLeader(drawing);
  ASSERT_NE(leader.polyline, nullptr);
  ASSERT_NE(leader.text, nullptr);

  EXPECT_EQ(leader.insert->name, name);
  ExpectPoint(leader.insert->insertionPoint.x, leader.insert->insertionPoint.y, 1000, 1000);
  EXPECT_DOUBLE_EQ(leader.insert->scale.x, 1);
  EXPECT_DOUBLE_EQ(leader.insert->rotation, 0);
  EXPECT_EQ(leader.insert->linetype, "CONTINUOUS");
  EXPECT_EQ(leader.insert->layer, "0");
  EXPECT_EQ(leader.classes, (std::vector<std::string>{"vxDbTrace", "vxDbMText", "vxDbPolyline"}));

  // In block coordinates: the arrow tip at the origin, the elbow at (200, 300).
  ExpectPoint(leader.arrow->corners[0].x, leader.arrow->corners[0].y, 0, 0);
  const double w = leader.text->TextWidth("CH. 10");
  EXPECT_DOUBLE_EQ(w, 6 * 20 * 0.03 * 25);
  ASSERT_EQ(leader.polyline->vertices.size(), 3u);
  const double base = 25 / std::hypot(200.0, 300.0);
  ExpectPoint(leader.polyline->vertices[0].x, leader.polyline->vertices[0].y, 200 * base, 300 * base);
  ExpectPoint(leader.polyline->vertices[1].x, leader.polyline->vertices[1].y, 200, 300);
  ExpectPoint(leader.polyline->vertices[2].x, leader.polyline->vertices[2].y, 275 + w, 300);
  EXPECT_FALSE(leader.polyline->IsClosed());
  EXPECT_EQ(leader.polyline->linetype, "BYLAYER");
  EXPECT_EQ(leader.polyline->colour, 256);
  EXPECT_DOUBLE_EQ(leader.polyline->constantWidth, 0);
  ExpectPoint(leader.text->insertionPoint.x, leader.text->insertionPoint.y, 220, 312.5);
  EXPECT_EQ(leader.text->contents, "CH. 10");
  EXPECT_EQ(leader.text->colour, 4);
  EXPECT_DOUBLE_EQ(leader.text->height, 25);
  EXPECT_EQ(leader.text->attachmentPoint, 7);
  EXPECT_EQ(leader.text->layer, "0");
  EXPECT_EQ(leader.text->linetype, "BYLAYER");
  EXPECT_EQ(leader.text->styleName, "STANDARD");
  EXPECT_EQ(drawing.currentLayer, "0");
}

TEST_F(CvDXFLeaders, NotePlacementByAttachment) {
  struct Caso {
    int attachment;
    bool shoulder;
    double shoulderX;  // without the text width, which goes the same way
    double textX, textY;
  };
  const Caso casos[] = {
      {4, true, 200 + 75, 200, 300},     {6, true, 200 - 75, 200 - 90, 300},
      {7, true, 200 + 75, 220, 312.5},   {9, true, 200 - 75, 200 - 90, 312.5},
      {5, false, 0, 0, 0},               {1, false, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.attachment);
    CCvDXFBase drawing;
    drawing.AddLeader(1000, 1000, 1200, 1300, 256, "AB", 25, 4, c.attachment);
    const Leader leader = LastLeader(drawing);
    ASSERT_NE(leader.text, nullptr);
    const double w = leader.text->TextWidth("AB");
    ASSERT_EQ(leader.polyline->vertices.size(), c.shoulder ? 3u : 2u);
    if (c.shoulder) {
      const double direction = c.shoulderX > 200 ? 1.0 : -1.0;
      ExpectPoint(leader.polyline->vertices[2].x, leader.polyline->vertices[2].y, c.shoulderX + direction * w, 300);
    }
    ExpectPoint(leader.text->insertionPoint.x, leader.text->insertionPoint.y, c.textX, c.textY);
  }
}

// A view laid out beside a leader keeps clear of its note by LeaderNoteReach: the note's far end, as the
// leader sets it, that far from the elbow (the note's side by its attachment); no reach at the arrow's tip.
TEST_F(CvDXFLeaders, NoteReachIsWhereTheNoteEnds) {
  const struct {
    int attachment;
    double sentido;  // +1 the note runs right of its insertion point, -1 left of it, 0 no shoulder
  } casos[] = {{4, 1}, {7, 1}, {6, -1}, {9, -1}, {5, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.attachment);
    CCvDXFBase drawing;
    drawing.AddLeader(1000, 1000, 1200, 1300, 256, "CH 9.5 mm", 28, 4, c.attachment);
    const Leader leader = LastLeader(drawing);
    ASSERT_NE(leader.text, nullptr);
    const double w = leader.text->DrawnWidth("CH 9.5 mm");
    const double fimDaNota = leader.text->insertionPoint.x + c.sentido * w;  // in the block, elbow at x 200
    EXPECT_NEAR(LeaderNoteReach(c.attachment, w), c.sentido == 0 ? 0.0 : c.sentido * (fimDaNota - 200), 1e-9);
  }
}

TEST_F(CvDXFLeaders, EmptyNoteGivesArrowAndLineOnly) {
  for (const int attachment : {4, 5, 7, 9}) {
    SCOPED_TRACE(attachment);
    CCvDXFBase drawing;
    drawing.AddLeader(0, 0, 100, 50, 3, "", 25, 4, attachment);
    const Leader leader = LastLeader(drawing);
    EXPECT_EQ(leader.classes, (std::vector<std::string>{"vxDbTrace", "vxDbPolyline"}));
    ASSERT_NE(leader.polyline, nullptr);
    EXPECT_EQ(leader.polyline->vertices.size(), 2u);
    EXPECT_EQ(leader.polyline->colour, 3);
    EXPECT_EQ(leader.arrow->colour, 3);
  }
}

TEST_F(CvDXFLeaders, CompositeBeamModeHasALargerArrowAndShoulder) {
  DefineModoVuzarodmento(kModoAC);
  CCvDXFBase drawing;
  drawing.AddLeader(0, 0, 0, 100, 256, "X", 25, 4, 4);
  const Leader leader = LastLeader(drawing);
  ExpectPoint(leader.polyline->vertices[0].x, leader.polyline->vertices[0].y, 0, 35);  // arrow base
  const double w = leader.text->TextWidth("X");
  ExpectPoint(leader.polyline->vertices[2].x, leader.polyline->vertices[2].y, 350 + w, 100);
}

// Leader blocks were named after the object count, which repeats once objects have been removed:
// the second leader then named the first one's block. Names now stay unique.
TEST_F(CvDXFLeaders, BlockNamesStayUniqueAfterObjectsAreRemoved) {
  CCvDXFBase drawing;
  for (int i = 0; i < 6; ++i) drawing.AddLine(i, 0, i, 10, 256, "BYLAYER");
  const int count = drawing.ObjectCount();
  drawing.AddLeader(0, 0, 100, 100, 256, "", 25, 4, 7);
  const std::string first = drawing.LastObject()->name;
  EXPECT_EQ(first, "LEADER_" + std::to_string(count));
  // Remove the six lines: the object count is back where it was before the first leader.
  for (int i = 0; i < drawing.model->Count(); ++i) {
    vxDbObject* object = drawing.model->At(i);
    if (object != nullptr && object->IsKindOf("vxDbLine") && object->layer == "REGUA80") drawing.model->DeleteAt(i);
  }
  drawing.model->Compact();
  ASSERT_EQ(drawing.ObjectCount(), count);
  drawing.AddLeader(0, 0, -100, 100, 256, "", 25, 4, 9);
  const std::string second = drawing.LastObject()->name;
  EXPECT_NE(second, first);
  EXPECT_EQ(ObjectsOf<vxDbBlockTableRecord>(*drawing.model, "vxDbBlockTableRecord").size(), 7u);
  // Each insertion draws its own block.
  EXPECT_EQ(BlockContent(*drawing.model, second).size(), 2u);
  SaveAndAudit(drawing, "cvdxf_leaders_after_removal.dxf");

  // A name already used by another block (one read from a file, say) is skipped too: this block
  // takes the name the object count gives the next leader.
  const std::string taken = "LEADER_" + std::to_string(drawing.ObjectCount() + 3);
  drawing.BeginBlock(taken, true, 0);
  drawing.EndBlock(false);
  drawing.AddLeader(0, 0, 10, 10, 256, "", 25, 4, 7);
  const std::string third = drawing.LastObject()->name;
  EXPECT_NE(third, taken);
  EXPECT_NE(third, second);
  EXPECT_EQ(BlockContent(*drawing.model, third).size(), 2u);
  EXPECT_TRUE(BlockContent(*drawing.model, taken).empty());
}

TEST_F(CvDXFLeaders, TwoLeadersHaveTwoBlocks) {
  CCvDXFBase drawing;
  drawing.AddLeader(0, 0, 100, 100, 256, "A", 25, 4, 7);
  const std::string first = drawing.LastObject()->name;
  drawing.AddLeader(0, 0, 100, 100, 256, "B", 25, 4, 7);
  EXPECT_NE(drawing.LastObject()->name, first);
}

// A hole's mark reads the diameter it is drawn with, to the hundredth: 14.5 is not "15", the
// standard hole of a 19.05 mm bolt (20.55, a double from single-precision inputs) not "20.5", a
// whole diameter has no decimals.
TEST_F(CvDXFLeaders, DiameterMarkReadsTheDrawnDiameter) {
  const std::pair<double, const char*> casos[] = {
      {14.5, "14.5"}, {22, "22"}, {18.0, "18"}, {static_cast<double>(19.05f) + 1.5, "20.55"}, {17.375, "17.38"}};
  for (const auto& [diametro, texto] : casos) {
    CCvDXFBase drawing;
    drawing.AddDiameterMark(0, 0, diametro, true);
    EXPECT_EQ(static_cast<const vxDbMText*>(drawing.LastObject())->contents, texto) << diametro;
  }
}

// The value stands between the rhombus's side corners (65.3506 apart), where a leader or a note's
// line meets the mark, measured as a dimension's number (every character a digit's advance, 20/21 of
// the height): "22" (38.1 wide at 20) keeps its height of 20, "21.5" (76.2) and "20.55" (95.2) are
// set as high as fits, so that no line runs into their digits.
TEST_F(CvDXFLeaders, DiameterValueStaysBetweenTheRhombusCorners) {
  constexpr double kDiagonal = 2 * 32.6753, kAvanco = 20.0 / 21.0;
  const std::pair<double, bool> casos[] = {
      {22, true}, {18, true}, {21.5, false}, {static_cast<double>(19.05f) + 1.5, false}, {17.375, false}};
  for (const auto& [diametro, cabe] : casos) {
    SCOPED_TRACE(diametro);
    CCvDXFBase drawing;
    drawing.AddDiameterMark(0, 0, diametro, true);
    const auto* valor = static_cast<const vxDbMText*>(drawing.LastObject());
    const double largura = static_cast<double>(valor->contents.size()) * kAvanco * valor->height;
    if (cabe) {
      EXPECT_DOUBLE_EQ(valor->height, 20.0);
      EXPECT_LE(largura, kDiagonal);
    } else {
      EXPECT_LT(valor->height, 20.0);
      EXPECT_NEAR(largura, kDiagonal, 1e-4);
    }
  }
}

TEST_F(CvDXFLeaders, DiameterMark) {
  struct Caso {
    bool signLeft;
    double signX;
    int attachment;
  };
  for (const Caso& c : {Caso{true, 100 - 40.1015, 7}, Caso{false, 100 + 40.1015, 9}}) {
    SCOPED_TRACE(c.signLeft);
    CCvDXFBase drawing;
    drawing.SetLayer("PERFIL");
    const int first = drawing.ObjectCount();
    drawing.AddDiameterMark(100, 200, 19.6, c.signLeft);
    ASSERT_EQ(drawing.ObjectCount(), first + 3);
    const auto* rhombus = static_cast<const vxDbPolyline*>(drawing.model->At(first));
    ASSERT_TRUE(rhombus->IsKindOf("vxDbPolyline"));
    EXPECT_TRUE(rhombus->IsClosed());
    EXPECT_EQ(rhombus->colour, 4);
    EXPECT_EQ(rhombus->linetype, "BYLAYER");
    EXPECT_EQ(rhombus->layer, "0");
    ASSERT_EQ(rhombus->vertices.size(), 4u);
    ExpectPoint(rhombus->vertices[0].x, rhombus->vertices[0].y, 132.6753, 200);
    ExpectPoint(rhombus->vertices[1].x, rhombus->vertices[1].y, 100, 232.6753);
    ExpectPoint(rhombus->vertices[2].x, rhombus->vertices[2].y, 67.3247, 200);
    ExpectPoint(rhombus->vertices[3].x, rhombus->vertices[3].y, 100, 167.3247);

    const auto* sign = static_cast<const vxDbMText*>(drawing.model->At(first + 1));
    EXPECT_EQ(sign->contents, "%%c");
    ExpectPoint(sign->insertionPoint.x, sign->insertionPoint.y, c.signX, 219.2171);
    EXPECT_EQ(sign->attachmentPoint, c.attachment);
    EXPECT_DOUBLE_EQ(sign->height, 25.4);
    EXPECT_EQ(sign->colour, 4);

    const auto* value = static_cast<const vxDbMText*>(drawing.model->At(first + 2));
    EXPECT_EQ(value->contents, "19.6");  // tenths shown: a drill is not rounded to the next millimetre
    ExpectPoint(value->insertionPoint.x, value->insertionPoint.y, 100, 200);
    // Four digits' advances (20/21 of the height each) between the side corners: 65.3506 / (4 x 20/21).
    EXPECT_NEAR(value->height, 2 * 32.6753 / (4 * 20.0 / 21.0), 1e-6);
    EXPECT_EQ(value->colour, 256);
    EXPECT_EQ(value->attachmentPoint, 5);
    EXPECT_EQ(drawing.currentLayer, "0");
  }
}

struct Linha {
  double x1, y1, x2, y2;
  int colour;
};

struct CasoSolda {
  const char* nome;
  int32_t modo;
  bool leftward;
  int type;
  double factor;
  std::vector<Linha> lines;  // on "G-SIMBOLO", in order
  double circleRadius;       // 0: no circle
  int circleColour;
  bool tip;                  // the note "TIP"
  const char* sizeText;      // nullptr: no size text
  double sizeX, sizeY, sizeHeight;
  int sizeColour;
  const char* finalLayer;
};

void PrintTo(const CasoSolda& c, std::ostream* os) { *os << c.nome; }

class CvDXFWeldSymbol : public CvDXFLeaders, public ::testing::WithParamInterface<CasoSolda> {};

TEST_P(CvDXFWeldSymbol, DrawsTheSymbolOfItsKind) {
  const CasoSolda& c = GetParam();
  DefineModoVuzarodmento(c.modo);
  CCvDXFBase drawing;
  const int first = drawing.ObjectCount();
  drawing.AddWeldSymbol(0, 0, c.leftward, c.type, 8, c.factor);

  std::vector<const vxDbLine*> lines;
  const vxDbCircle* circle = nullptr;
  std::vector<const vxDbMText*> texts;
  for (int i = first; i < drawing.ObjectCount(); ++i) {
    const vxDbObject* object = drawing.model->At(i);
    if (object->IsKindOf("vxDbLine")) {
      lines.push_back(static_cast<const vxDbLine*>(object));
      EXPECT_EQ(object->layer, "G-SIMBOLO");
      EXPECT_EQ(object->linetype, "BYLAYER");
    } else if (object->IsKindOf("vxDbCircle")) {
      circle = static_cast<const vxDbCircle*>(object);
      EXPECT_EQ(object->layer, "G-SIMBOLO");
    } else if (object->IsKindOf("vxDbMText")) {
      texts.push_back(static_cast<const vxDbMText*>(object));
      EXPECT_EQ(object->layer, "DIM-1");
    } else {
      ADD_FAILURE() << object->ClassName();
    }
  }
  ASSERT_EQ(lines.size(), c.lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectPoint(lines[i]->start.x, lines[i]->start.y, c.lines[i].x1, c.lines[i].y1);
    ExpectPoint(lines[i]->end.x, lines[i]->end.y, c.lines[i].x2, c.lines[i].y2);
    EXPECT_EQ(lines[i]->colour, c.lines[i].colour);
  }
  if (c.circleRadius > 0) {
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->radius, c.circleRadius);
    EXPECT_EQ(circle->colour, c.circleColour);
    ExpectPoint(circle->centre.x, circle->centre.y, 0, 0);
  } else {
    EXPECT_EQ(circle, nullptr);
  }
  size_t next = 0;
  if (c.tip) {
    ASSERT_GT(texts.size(), next);
    EXPECT_EQ(texts[next]->contents, "TIP");
    ExpectPoint(texts[next]->insertionPoint.x, texts[next]->insertionPoint.y, c.leftward ? -133 : 133, 0);
    EXPECT_DOUBLE_EQ(texts[next]->height, 15);
    EXPECT_EQ(texts[next]->attachmentPoint, 5);
    ++next;
  }
  if (c.sizeText != nullptr) {
    ASSERT_GT(texts.size(), next);
    EXPECT_EQ(texts[next]->contents, c.sizeText);
    ExpectPoint(texts[next]->insertionPoint.x, texts[next]->insertionPoint.y, c.sizeX, c.sizeY);
    EXPECT_DOUBLE_EQ(texts[next]->height, c.sizeHeight);
    EXPECT_EQ(texts[next]->colour, c.sizeColour);
    ++next;
  }
  EXPECT_EQ(texts.size(), next);
  EXPECT_EQ(drawing.currentLayer, c.finalLayer);
}

// The weld symbol's vertical leg position, height and slope run.
constexpr double kP = 47.3501;
constexpr double kH = 21.7747;
constexpr double kW = 25.2791;

INSTANTIATE_TEST_SUITE_P(
    CvDXF, CvDXFWeldSymbol,
    ::testing::Values(
        CasoSolda{"fillet_right", kModoKXN, false, 0, 1.3,
                  {{0, 0, 100, 0, 256}, {100, 0, 114.1421, 14.1421, 256}, {100, 0, 114.1421, -14.1421, 256},
                   {kP, 0, kP, -kH, 256}, {kP, -kH, kP + kW, 0, 256}},
                  0, 0, true, "8", kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        // To the left the reference line and tail turn, the symbol does not: its vertical leg stays
        // on its left and its slope runs to the right.
        CasoSolda{"fillet_left", kModoKXN, true, 0, 1.3,
                  {{0, 0, -100, 0, 256}, {-100, 0, -114.1421, 14.1421, 256}, {-100, 0, -114.1421, -14.1421, 256},
                   {-kP, 0, -kP, -kH, 256}, {-kP, -kH, -kP + kW, 0, 256}},
                  0, 0, true, "8", -kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        CasoSolda{"fillet_all_around", kModoKXN, false, 1, 1.3,
                  {{0, 0, 100, 0, 256}, {100, 0, 114.1421, 14.1421, 256}, {100, 0, 114.1421, -14.1421, 256},
                   {kP, 0, kP, -kH, 256}, {kP, -kH, kP + kW, 0, 256}},
                  5, 256, true, "8", kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        CasoSolda{"bevel", kModoTerca, false, 2, 1.3,
                  {{0, 0, 100, 0, 256}, {100, 0, 114.1421, 14.1421, 256}, {100, 0, 114.1421, -14.1421, 256},
                   {kP, 0, kP, -kH, 256}, {kP, 0, kP + kW, -kH, 256}},
                  0, 0, true, "8", kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        CasoSolda{"fillet_both_sides", kModoKXN, false, 3, 1.3,
                  {{0, 0, 100, 0, 256}, {100, 0, 114.1421, 14.1421, 256}, {100, 0, 114.1421, -14.1421, 256},
                   {kP, kH, kP, -kH, 256}, {kP, -kH, kP + kW, 0, 256}, {kP, kH, kP + kW, 0, 256}},
                  0, 0, true, "8", kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        CasoSolda{"reference_only", kModoKXN, false, 4, 1.3,
                  {{0, 0, 100, 0, 256}, {100, 0, 114.1421, 14.1421, 256}, {100, 0, 114.1421, -14.1421, 256}},
                  0, 0, true, nullptr, 0, 0, 0, 0, "G-SIMBOLO"},
        // Mode AC: no "TIP"; the reference line and tail scale with the factor, the fillet does not.
        CasoSolda{"ac_fillet", kModoAC, false, 0, 2,
                  {{0, 0, 240, 0, 255}, {240, 0, 268.2842, 28.2842, 255}, {240, 0, 268.2842, -28.2842, 255},
                   {kP, 0, kP, -kH, 256}, {kP, -kH, kP + kW, 0, 256}},
                  0, 0, false, "8", kP - 16.8216, -15.0626, 15, 256, "DIM-1"},
        CasoSolda{"ac_fillet_all_around", kModoAC, true, 1, 2,
                  {{0, 0, -240, 0, 255}, {-240, 0, -268.2842, 28.2842, 255}, {-240, 0, -268.2842, -28.2842, 255},
                   {-110.7002, 0, -110.7002, -57.5494, 255}, {-110.7002, -57.5494, -110.7002 + 60.5582, 0, 255}},
                  15, 255, false, "8", -110.7002 - 23.8216, -44.1252, 30, 4, "DIM-1"},
        CasoSolda{"ac_reference_only", kModoAC, false, 7, 1,
                  {{0, 0, 120, 0, 255}, {120, 0, 134.1421, 14.1421, 255}, {120, 0, 134.1421, -14.1421, 255}},
                  0, 0, false, nullptr, 0, 0, 0, 0, "G-SIMBOLO"}),
    [](const ::testing::TestParamInfo<CasoSolda>& info) { return std::string(info.param.nome); });

// A weld is never shown smaller than the size its verification checked: the size is rounded up to
// the millimetre (a 10.2 mm fillet read "10" would be welded 0.2 mm short). A single-precision size
// computed a hair above a whole millimetre (6.0000002) stays that millimetre.
TEST_F(CvDXFLeaders, WeldSizeIsRoundedUpToTheMillimetre) {
  struct Caso {
    double size;
    const char* shown;
  };
  const Caso casos[] = {{10.2, "11"}, {static_cast<double>(10.2f), "11"}, {10.0, "10"}, {7.5, "8"},
                        {6.01, "7"},  {static_cast<double>(6.0000002f), "6"}, {4.9, "5"}};
  for (const Caso& c : casos) {
    CCvDXFBase drawing;
    const int first = drawing.ObjectCount();
    drawing.AddWeldSymbol(0, 0, false, 0, c.size, 1.3);
    std::vector<std::string> texts;
    for (int i = first; i < drawing.ObjectCount(); ++i)
      if (const auto* t = dynamic_cast<const vxDbMText*>(drawing.model->At(i))) texts.push_back(t->contents);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), c.shown) << c.size;  // after the "TIP" of the type
  }
}

TEST_F(CvDXFLeaders, WeldLeaderIsAnEmptyLeaderAndASymbolAtItsEnd) {
  DefineModoVuzarodmento(kModoAC);
  CCvDXFBase drawing;
  drawing.AddWeldLeader(0, 0, 100, 200, false, 0, 6);
  // The symbol follows the leader: its reference line starts at the leader's end, 1.3 times 120.
  const int insert = [&] {
    for (int i = drawing.ObjectCount() - 1; i >= 0; --i)
      if (drawing.model->At(i)->IsKindOf("vxDbBlockReference")) return i;
    return -1;
  }();
  ASSERT_GE(insert, 0);
  const auto* reference = static_cast<const vxDbLine*>(drawing.model->At(insert + 1));
  ASSERT_TRUE(reference->IsKindOf("vxDbLine"));
  ExpectPoint(reference->start.x, reference->start.y, 100, 200);
  ExpectPoint(reference->end.x, reference->end.y, 100 + 156, 200);

  const auto* leaderInsert = static_cast<const vxDbBlockReference*>(drawing.model->At(insert));
  ExpectPoint(leaderInsert->insertionPoint.x, leaderInsert->insertionPoint.y, 0, 0);
  const auto content = BlockContent(*drawing.model, leaderInsert->name);
  ASSERT_EQ(content.size(), 2u);  // no note
  EXPECT_EQ(content[0]->colour, 255);
  EXPECT_EQ(content[1]->colour, 255);
  EXPECT_EQ(drawing.currentLayer, "DIM-1");
}

TEST_F(CvDXFLeaders, LeadersAndSymbolsPassTheAudit) {
  for (const int32_t modo : {kModoTerca, kModoKXN, kModoAC}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    CCvDXFBase drawing;
    drawing.AddLeader(0, 0, 200, 300, 256, "CH. 10\\PASTM A36", 25, 4, 7);
    drawing.AddLeader(0, 0, -200, 300, 256, "PARAFUSO %%c20", 25, 4, 9);
    drawing.AddLeader(0, 0, 200, -300, 256, "", 25, 4, 4);
    drawing.AddDiameterMark(500, 500, 22, true);
    for (int type = 0; type <= 4; ++type) drawing.AddWeldSymbol(1000, type * 100.0, type % 2 == 0, type, 6, 1.3);
    drawing.AddWeldLeader(2000, 0, 2100, 100, true, 3, 8);
    const std::string report = SaveAndAudit(drawing, "cvdxf_leaders_" + std::to_string(modo) + ".dxf");
    EXPECT_NE(report.find("\"INSERT\": 4"), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
