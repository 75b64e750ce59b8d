// Linear and angular dimensions: the block that draws them and the DIMENSION entity that names it.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "cvdxf_support.h"
#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn::cvdxf_test {
namespace {

class CvDXFDimensions : public DrawingTest {};

// What one dimension added to the drawing.
struct Cota {
  vxDbBlockTableRecord* record = nullptr;
  vxDbBlockBegin* begin = nullptr;
  std::vector<vxDbLine*> lines;
  std::vector<vxDbTrace*> traces;
  std::vector<vxDbPoint*> points;
  std::vector<vxDbArc*> arcs;
  vxDbMText* text = nullptr;
  vxDbDimension* entity = nullptr;
  std::vector<std::string> classes;  // the block's content in order
};

Cota LastDimension(const CCvDXFBase& drawing) {
  Cota cota;
  const CvxDXFExport& model = *drawing.model;
  cota.entity = static_cast<vxDbDimension*>(drawing.LastObject());
  if (!cota.entity->IsKindOf("vxDbAlignedDimension") && !cota.entity->IsKindOf("vxDb2LineAngularDimension")) {
    ADD_FAILURE() << "the last object is a " << cota.entity->ClassName();
    return cota;
  }
  cota.record = Find<vxDbBlockTableRecord>(model, "vxDbBlockTableRecord", cota.entity->blockName);
  if (cota.record == nullptr) {
    ADD_FAILURE() << "no block " << cota.entity->blockName;
    return cota;
  }
  for (vxDbObject* object : cota.record->contents) {
    if (object->IsKindOf("vxDbBlockBegin")) {
      cota.begin = static_cast<vxDbBlockBegin*>(object);
      continue;
    }
    if (object->IsKindOf("vxDbBlockEnd")) continue;
    cota.classes.push_back(object->ClassName());
    if (object->IsKindOf("vxDbLine")) cota.lines.push_back(static_cast<vxDbLine*>(object));
    if (object->IsKindOf("vxDbTrace")) cota.traces.push_back(static_cast<vxDbTrace*>(object));
    if (object->IsKindOf("vxDbPoint")) cota.points.push_back(static_cast<vxDbPoint*>(object));
    if (object->IsKindOf("vxDbArc")) cota.arcs.push_back(static_cast<vxDbArc*>(object));
    if (object->IsKindOf("vxDbMText")) cota.text = static_cast<vxDbMText*>(object);
  }
  return cota;
}

void ExpectPoint(const vxPoint3& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_EQ(p.z, 0);
}

void ExpectLine(const vxDbLine* line, double x1, double y1, double x2, double y2) {
  ASSERT_NE(line, nullptr);
  ExpectPoint(line->start, x1, y1);
  ExpectPoint(line->end, x2, y2);
}

TEST_F(CvDXFDimensions, RejectedDimensionsAddNothing) {
  struct Caso {
    const char* nome;
    int type;
    double x1, y1, x2, y2;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"type 0", 0, 0, 0, 100, 0},
      {"type 4", 4, 0, 0, 100, 0},
      {"negative type", -1, 0, 0, 100, 0},
      {"aligned 0.005 long", 1, 0, 0, 0.005, 0},
      {"vertical 0.005 high", 2, 0, 0, 0, 0.005},
      {"vertical of a horizontal segment", 2, 0, 0, 100, 0},
      {"horizontal 0.0005 wide", 3, 0, 0, 0.0005, 0},
      {"aligned not a number", 1, 0, 0, nan, 0},
      {"horizontal beyond 1e30", 3, 0, 0, 1e31, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    drawing.SetLayer("PERFIL");
    const int count = drawing.ObjectCount();
    drawing.AddDimension(50, c.x1, c.y1, c.x2, c.y2, 256, c.type, false, "", 1);
    EXPECT_EQ(drawing.ObjectCount(), count);
    EXPECT_EQ(drawing.blockCounter, 0);  // no block name taken
    EXPECT_EQ(drawing.currentLayer, "PERFIL");
  }
}

TEST_F(CvDXFDimensions, HorizontalDrawsBelowTheAlignedLimit) {
  CCvDXFBase drawing;
  drawing.AddDimension(50, 0, 0, 0.005, 0, 256, 3, false, "", 1);
  const Cota cota = LastDimension(drawing);
  ASSERT_NE(cota.text, nullptr);
  EXPECT_EQ(cota.text->contents, "0");
  EXPECT_EQ(cota.entity->blockName, "*D0");
}

TEST_F(CvDXFDimensions, AlignedInModeTerca) {
  DefineModoVuzarodmento(kModoTerca);
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  drawing.AddDimension(50, 0, 0, 100, 0, 256, 1, false, "", 1);
  const Cota cota = LastDimension(drawing);
  ASSERT_NE(cota.record, nullptr);

  EXPECT_EQ(cota.classes, (std::vector<std::string>{"vxDbLine", "vxDbLine", "vxDbTrace", "vxDbTrace", "vxDbLine",
                                                    "vxDbPoint", "vxDbPoint", "vxDbMText"}));
  EXPECT_EQ(cota.record->name, "*D0");
  ASSERT_NE(cota.begin, nullptr);
  EXPECT_EQ(cota.begin->flags, 1);
  EXPECT_TRUE(cota.begin->paperSpace);
  ExpectLine(cota.lines[0], 0, 0.625, 0, 51.25);
  ExpectLine(cota.lines[1], 100, 0.625, 100, 51.25);
  ExpectPoint(cota.traces[0]->corners[0], 0, 50);    // arrow tips on the dimension line
  ExpectPoint(cota.traces[1]->corners[0], 100, 50);
  ExpectLine(cota.lines[2], 2.5, 50, 97.5, 50);       // between the arrows' bases
  for (const vxDbLine* line : cota.lines) {
    EXPECT_EQ(line->layer, "0");
    EXPECT_EQ(line->linetype, "BYLAYER");
  }
  ExpectPoint(cota.points[0]->position, 0, 0);
  ExpectPoint(cota.points[1]->position, 100, 0);
  for (const vxDbPoint* point : cota.points) {
    EXPECT_EQ(point->layer, "DEFPOINTS");
    EXPECT_EQ(point->linetype, "BYBLOCK");
    EXPECT_EQ(point->colour, 0);
  }
  EXPECT_EQ(cota.text->contents, "100");
  ExpectPoint(cota.text->insertionPoint, 50, 51.25);
  EXPECT_NEAR(cota.text->rotation, 0, 1e-9);
  EXPECT_DOUBLE_EQ(cota.text->height, 2.25);
  EXPECT_EQ(cota.text->colour, 4);
  EXPECT_EQ(cota.text->attachmentPoint, 8);
  EXPECT_EQ(cota.text->layer, "REGUA80");
  EXPECT_EQ(cota.text->styleName, "STANDARD");

  const auto* entity = static_cast<const vxDbAlignedDimension*>(cota.entity);
  EXPECT_EQ(entity->type, 33);
  EXPECT_DOUBLE_EQ(entity->measurement, 100);
  EXPECT_EQ(entity->styleName, "ISO-25");
  EXPECT_FALSE(entity->rotated);
  ExpectPoint(entity->points[0], -1.25, 50);
  ExpectPoint(entity->points[1], 50, 50.625);
  ExpectPoint(entity->points[3], 100, 0);
  ExpectPoint(entity->points[4], 0, 0);
  EXPECT_EQ(entity->textOverride, "100");
  EXPECT_TRUE(entity->styleOverridesPresent);
  EXPECT_DOUBLE_EQ(entity->arrowSizeOverride, 2.5);
  EXPECT_DOUBLE_EQ(entity->gapOverride, 1.25);
  EXPECT_DOUBLE_EQ(entity->textHeightOverride, 2.25);
  EXPECT_EQ(entity->blockObjects, cota.record->contents);
  EXPECT_EQ(entity->layer, "0");
  EXPECT_EQ(entity->colour, 256);
  EXPECT_EQ(drawing.currentLayer, "REGUA80");
}

TEST_F(CvDXFDimensions, AlignedReadingBackwardsIsTurned) {
  DefineModoVuzarodmento(kModoTerca);
  CCvDXFBase drawing;
  drawing.AddDimension(50, 100, 0, 0, 0, 256, 1, false, "", 1);
  const Cota cota = LastDimension(drawing);
  ExpectPoint(cota.traces[0]->corners[0], 100, -50);
  ExpectPoint(cota.traces[1]->corners[0], 0, -50);
  ExpectPoint(cota.text->insertionPoint, 50, -48.75);
  EXPECT_NEAR(cota.text->rotation, 360, 1e-4);
}

// A direction (x, y) of length about 1 whose angle, as the dimension works it out, is exactly
// `angle`.
bool DirectionAtAngle(double angle, double& x, double& y) {
  const double sine = std::sin(angle);
  double up = std::cos(angle);
  double down = up;
  for (int i = 0; i < 400; ++i) {
    for (const double tx : {up, down}) {
      const double ty = std::copysign(std::sqrt(1.0 - tx * tx), sine);
      for (const double candidate : {ty, std::nextafter(ty, 2.0), std::nextafter(ty, -2.0)}) {
        const double length = std::hypot(tx, candidate);
        if (VectorAngle((1.0 / length) * tx, (1.0 / length) * candidate) == angle) {
          x = tx;
          y = candidate;
          return true;
        }
      }
    }
    up = std::nextafter(up, 2.0);
    down = std::nextafter(down, -2.0);
  }
  return false;
}

TEST_F(CvDXFDimensions, AlignedTurnLimits) {
  struct Caso {
    const char* nome;
    double angle;
    bool exact;
    bool turned;
  };
  const Caso casos[] = {
      {"exactly pi/2 + 0.2", 1.7707963267948965, true, false},
      {"just past pi/2 + 0.2", 1.7708, false, true},
      {"just before 3 pi/2 - 0.02", 4.6923, false, true},
      {"exactly 3 pi/2 - 0.02", 4.69238898038469, true, false},
  };
  constexpr double kPi = 3.14159265358979323846;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    double x = std::cos(c.angle), y = std::sin(c.angle);
    if (c.exact) {
      ASSERT_TRUE(DirectionAtAngle(c.angle, x, y));
    }
    // Scaled by a power of two, the direction keeps its angle bit for bit.
    const double length = std::hypot(128 * x, 128 * y);
    const double theta = VectorAngle((1.0 / length) * (128 * x), (1.0 / length) * (128 * y));
    if (c.exact) {
      EXPECT_EQ(theta, c.angle);
    }
    CCvDXFBase drawing;  // mode KXN: k = 10
    drawing.AddDimension(50, 0, 0, 128 * x, 128 * y, 256, 1, false, "", 1);
    const Cota cota = LastDimension(drawing);
    ASSERT_NE(cota.text, nullptr);
    EXPECT_DOUBLE_EQ(cota.text->rotation, (c.turned ? theta + kPi : theta) * static_cast<double>(57.29578f));
    // Turned texts stand on the near side of the dimension line: a - k instead of a + k.
    const double side = (cota.text->insertionPoint.x - 64 * x) * (-y) + (cota.text->insertionPoint.y - 64 * y) * x;
    EXPECT_NEAR(side, c.turned ? 50 - 10 : 50 + 10, 1e-6);
  }
}

TEST_F(CvDXFDimensions, VerticalAndItsSwap) {
  struct Caso {
    const char* nome;
    bool swap;
    double lineX;
    double textX;
    double definitionY;
  };
  const Caso casos[] = {
      {"upwards: left of the leftmost point", false, -20, -30, 100},
      {"swapped: downwards, right of the rightmost point", true, 30, 20, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;  // mode KXN: k = 10
    drawing.AddDimension(20, 10, 0, 0, 100, 256, 2, c.swap, "", 1);
    const Cota cota = LastDimension(drawing);
    ASSERT_EQ(cota.traces.size(), 2u);
    EXPECT_NEAR(cota.traces[0]->corners[0].x, c.lineX, 1e-9);
    EXPECT_NEAR(cota.traces[1]->corners[0].x, c.lineX, 1e-9);
    ExpectPoint(cota.text->insertionPoint, c.textX, 50);
    EXPECT_DOUBLE_EQ(cota.text->rotation, 90);
    EXPECT_EQ(cota.text->contents, "100");
    EXPECT_DOUBLE_EQ(cota.text->height, 20);
    EXPECT_EQ(cota.begin->flags, 0);

    const auto* entity = static_cast<const vxDbAlignedDimension*>(cota.entity);
    EXPECT_EQ(entity->type, 160);
    EXPECT_DOUBLE_EQ(entity->measurement, 100);
    EXPECT_TRUE(entity->rotated);
    EXPECT_DOUBLE_EQ(entity->rotationAngle, 90);
    ExpectPoint(entity->points[0], c.lineX, c.definitionY);
    ExpectPoint(entity->points[1], c.lineX, 50);
    EXPECT_DOUBLE_EQ(entity->arrowSizeOverride, 20);
    EXPECT_DOUBLE_EQ(entity->gapOverride, 10);
    EXPECT_DOUBLE_EQ(entity->textHeightOverride, 20);
    ASSERT_EQ(cota.points.size(), 2u);
  }
}

TEST_F(CvDXFDimensions, Horizontal) {
  struct Caso {
    const char* nome;
    double x1, y1, x2, y2;
    double lineY, textY;
  };
  const Caso casos[] = {
      {"rightwards: above the topmost point", 0, 0, 100, 20, 50, 51.25},
      {"leftwards: below the lowest point", 100, 0, 0, 20, -30, -28.75},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DefineModoVuzarodmento(kModoTerca);
    CCvDXFBase drawing;
    drawing.AddDimension(30, c.x1, c.y1, c.x2, c.y2, 256, 3, false, "", 1);
    const Cota cota = LastDimension(drawing);
    EXPECT_EQ(cota.classes, (std::vector<std::string>{"vxDbLine", "vxDbLine", "vxDbTrace", "vxDbTrace", "vxDbLine",
                                                      "vxDbMText", "vxDbPoint", "vxDbPoint", "vxDbPoint"}));
    EXPECT_NEAR(cota.traces[0]->corners[0].y, c.lineY, 1e-9);
    ExpectPoint(cota.text->insertionPoint, 50, c.textY);
    EXPECT_DOUBLE_EQ(cota.text->rotation, 0);
    ExpectPoint(cota.points[2]->position, 50, c.textY);  // the third point at the text
    for (const vxDbPoint* point : cota.points) {
      EXPECT_EQ(point->linetype, "BYLAYER");
      EXPECT_EQ(point->colour, 0);
      EXPECT_EQ(point->layer, "DEFPOINTS");
    }
    const auto* entity = static_cast<const vxDbAlignedDimension*>(cota.entity);
    EXPECT_EQ(entity->type, 32);
    EXPECT_LT(entity->measurement, 0);  // not set: not written
    EXPECT_TRUE(entity->rotated);
    EXPECT_DOUBLE_EQ(entity->rotationAngle, 0);
    EXPECT_EQ(entity->styleName, drawing.dimStyle->name);
    ExpectPoint(entity->points[0], c.x1, c.lineY);
    ExpectPoint(entity->points[1], 50, c.lineY);
    ExpectPoint(entity->points[3], c.x2, c.y2);
    ExpectPoint(entity->points[4], c.x1, c.y1);
  }
}

TEST_F(CvDXFDimensions, Texts) {
  struct Caso {
    const char* nome;
    double length;
    const char* text;
    const char* shown;
  };
  const Caso casos[] = {
      {"measured rounded", 999.7, "", "1000"},
      {"measured below a half", 12.4, "", "12"},
      {"given text kept", 100, "2x 50", "2x 50"},
      {"given text that does not match", 100, "99", "99"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    drawing.AddDimension(50, 0, 0, c.length, 0, 256, 1, false, c.text, 1);
    const Cota cota = LastDimension(drawing);
    EXPECT_EQ(cota.text->contents, c.shown);
    EXPECT_EQ(cota.entity->textOverride, c.shown);
  }
}

// A chain's texts add up to the overall and drilling by the chain puts every hole within half a
// millimetre of where it is drawn. The angle splice's plate by hand: edge distances 18.75, five
// pitches of 37.5, overall 225. Rounded span by span the chain read "19 38 38 38 38 38 19" = 228
// (the sixth hole 2.75 mm off); the pitches lie halfway between two millimetres and make up the
// chain where the running place is nearest, 19, 56, 94, 131, 169, 206, 225 (the positions 18.75,
// 56.25, 93.75, 131.25, 168.75, 206.25, 225 rounded), so the texts are 19 37 38 37 38 37 19 = 225. The same spans drawn right to left, or upwards,
// read the same; a given text stays as given and breaks the chain; a span on another line (the
// overall) keeps its own rounding.
TEST_F(CvDXFDimensions, ChainTextsAreTheDifferencesOfTheRoundedPositions) {
  const std::vector<double> furos = {0, 18.75, 56.25, 93.75, 131.25, 168.75, 206.25, 225};
  const std::vector<std::string> lidos = {"19", "37", "38", "37", "38", "37", "19"};
  struct Caso {
    const char* nome;
    int type;
    bool backwards;  // each span drawn from its right (upper) end
    bool reversed;   // the spans drawn from the chain's far end
  };
  const Caso casos[] = {
      {"horizontal, left to right", 3, false, false},
      {"horizontal, each span leftwards, from the right end", 3, true, true},
      {"vertical, upwards", 2, false, false},
      {"vertical, downwards from the top", 2, true, true},
      {"aligned, spans in order, each drawn backwards", 1, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    const auto ponto = [&](double s) { return c.type == 2 ? std::pair{0.0, s} : std::pair{s, 0.0}; };
    std::vector<std::size_t> ordem;
    for (std::size_t i = 0; i + 1 < furos.size(); ++i) ordem.push_back(i);
    if (c.reversed) std::reverse(ordem.begin(), ordem.end());
    for (std::size_t i : ordem) {
      auto [x1, y1] = ponto(furos[i]);
      auto [x2, y2] = ponto(furos[i + 1]);
      if (c.backwards) std::swap(x1, x2), std::swap(y1, y2);
      drawing.AddDimension(c.backwards ? -50 : 50, x1, y1, x2, y2, 256, c.type, false, "", 1);  // one line
    }
    drawing.AddDimension(150, 0, 0, ponto(225).first, ponto(225).second, 256, c.type, false, "", 1);
    EXPECT_EQ(LastDimension(drawing).text->contents, "225");
    ASSERT_EQ(drawing.dimensionTexts.size(), lidos.size() + 1);
    for (std::size_t k = 0; k < ordem.size(); ++k) {
      const vxDimensionText& t = drawing.dimensionTexts[k];
      const std::string esperado = lidos[ordem[k]];
      EXPECT_EQ(t.shown, esperado) << "span " << ordem[k];
      const vxDbMText* texto = nullptr;
      const vxDbDimension* cota = nullptr;
      for (int i = 0; i < drawing.model->Count(); ++i) {
        vxDbObject* o = drawing.model->At(i);
        if (o->handle == t.text) texto = dynamic_cast<const vxDbMText*>(o);
        if (o->handle == t.entity) cota = dynamic_cast<const vxDbDimension*>(o);
      }
      ASSERT_NE(texto, nullptr);
      ASSERT_NE(cota, nullptr);
      EXPECT_EQ(texto->contents, esperado) << "span " << ordem[k];
      EXPECT_EQ(cota->textOverride, esperado) << "span " << ordem[k];
    }
  }

  // A given text is no part of a chain: the measured spans beside it keep their own rounding.
  CCvDXFBase drawing;
  drawing.AddDimension(50, 0, 0, 18.75, 0, 256, 3, false, "", 1);
  drawing.AddDimension(50, 18.75, 0, 56.25, 0, 256, 3, false, "2x 18.75", 1);
  drawing.AddDimension(50, 56.25, 0, 93.75, 0, 256, 3, false, "", 1);
  EXPECT_EQ(drawing.dimensionTexts[0].shown, "19");
  EXPECT_EQ(drawing.dimensionTexts[1].shown, "2x 18.75");
  EXPECT_EQ(drawing.dimensionTexts[2].shown, "38");
}

// A chain is joined link by link wherever its links lie along the line, however far from the new
// span: 300 pitches of 37.5 drawn as two halves, the left one left to right and the right one
// right to left, and the middle pitch last, which joins them. Every text is then the difference of
// the rounded positions from the left end (37 and 38 in turn), all adding up to the rounded
// overall 11250. A span a little off the line (0.005, within the 0.01 a point may lie from it)
// is a link; one 0.02 off, or one whose end is 0.02 from the chain's, is not.
TEST_F(CvDXFDimensions, AChainIsJoinedWhereverItsLinksLie) {
  constexpr int kPassos = 300;
  constexpr double kPasso = 37.5;
  CCvDXFBase drawing;
  const auto vao = [&](int i, double y = 0.0) {
    drawing.AddDimension(50, i * kPasso, y, (i + 1) * kPasso, y, 256, 3, false, "", 1);
  };
  const int meio = kPassos / 2;
  for (int i = 0; i < meio; ++i) vao(i, i == 7 ? 0.005 : 0.0);
  for (int i = kPassos - 1; i > meio; --i) vao(i);
  // Not links: beside the chain's ends, one off the line, one not meeting its end.
  drawing.AddDimension(50, -kPasso, 0.02, 0, 0.02, 256, 3, false, "", 1);
  drawing.AddDimension(50, kPassos * kPasso + 0.02, 0, (kPassos + 1) * kPasso, 0, 256, 3, false, "", 1);
  vao(meio);
  ASSERT_EQ(drawing.dimensionTexts.size(), static_cast<std::size_t>(kPassos) + 2);
  std::map<double, std::string> lidos;  // by the span's left end
  for (const vxDimensionText& t : drawing.dimensionTexts) lidos[std::min(t.x1, t.x1 + t.length * t.dx)] = t.shown;
  long soma = 0;
  for (int i = 0; i < kPassos; ++i) {
    const long esperado = std::lround((i + 1) * kPasso) - std::lround(i * kPasso);
    ASSERT_EQ(lidos[i * kPasso], std::to_string(esperado)) << "pitch " << i;
    soma += esperado;
  }
  EXPECT_EQ(soma, 11250);
  EXPECT_EQ(lidos[-kPasso], "38") << "off the line: its own rounding";
  EXPECT_EQ(lidos[kPassos * kPasso + 0.02], "37") << "not meeting the chain's end: its own rounding of 37.48";
}

// A chain of short spans, as a bolt pitch is dimensioned. Read together, "48" and "24" would be
// "4824"; a text beside the wrong span would be read as that span's pitch. Whatever order the
// chain is drawn in, every text stands over its own span, or outside beside the chain's end with
// the dimension line run on beneath it, and no two texts overlap.
TEST_F(CvDXFDimensions, ChainTextsStandByTheirOwnSpanAndNeverOverlap) {
  struct Vao {
    double de, ate;
  };
  struct Caso {
    const char* nome;
    std::vector<Vao> vaos;  // in the order drawn
  };
  const Caso casos[] = {
      {"a pitch, a short span and a long one, left to right", {{0, 48}, {48, 72}, {72, 84}, {84, 284}}},
      // A plate's holes as the splice draws them: the top edge distance first, then the bottom
      // one, then the pitches from the bottom up.
      {"edge distances first, then the pitches", {{72, 96}, {-96, -72}, {-72, -24}, {-24, 24}, {24, 72}}},
      {"right to left", {{84, 284}, {72, 84}, {48, 72}, {0, 48}}},
  };
  for (const Caso& caso : casos) {
    CCvDXFBase drawing;  // connection mode: text height 20, gap 10
    std::vector<std::pair<Vao, Cota>> cotas;
    for (const Vao& v : caso.vaos) {
      drawing.AddDimension(50, v.de, 0, v.ate, 0, 256, 3, false, "", 1);
      cotas.emplace_back(v, LastDimension(drawing));
    }
    std::vector<std::pair<vxPoint3, vxPoint3>> caixas;
    for (const auto& [vao, cota] : cotas) {
      const double x = cota.text->insertionPoint.x;  // the text's middle
      const bool sobre = vao.de - 1e-9 <= x && x <= vao.ate + 1e-9;
      const double w = 2 * kAvancoDoAlgarismo * 20;  // "48", "24", "12": two digits
      for (const auto& [outro, _] : cotas) {
        if (sobre || outro.de == vao.de) continue;
        EXPECT_FALSE(std::min(x + w / 2, outro.ate) > std::max(x - w / 2, outro.de))
            << caso.nome << ": " << cota.text->contents << " stands over the span " << outro.de << " to " << outro.ate;
      }
      EXPECT_EQ(cota.lines.size(), 3u) << caso.nome << ": two extension lines and the dimension line";
      // The entity's text point follows the text wherever it went.
      EXPECT_NEAR(cota.entity->points[1].x, x, 1e-9) << caso.nome;
      vxPoint3 a, b;
      ASSERT_TRUE(cota.text->GetExtents(a, b));
      for (const auto& [c, d] : caixas)
        EXPECT_FALSE(a.x < d.x && c.x < b.x && a.y < d.y && c.y < b.y)
            << caso.nome << ": " << cota.text->contents << " overlaps another text";
      caixas.emplace_back(a, b);
    }
  }
}

// The first case by hand (text height 20, gap 10, two digits 38.1 wide): "48" fits its 48 and
// stands in the middle; "24" does not fit and goes beside the 72 extension line, where no span is
// drawn yet; the 12 of 72-84 comes to lie under it, so it goes back one step (30) up over its own
// span, and "12" goes beside the 84 extension line; "200" comes under "12", which goes back over
// its span (one step up is taken by "24", so the middle); "200" stands in the middle of its span.
TEST_F(CvDXFDimensions, ATextBesideItsSpanGoesBackWhenASpanComesUnderIt) {
  CCvDXFBase drawing;
  const double cadeia[] = {0, 48, 72, 84, 284};
  std::vector<Cota> cotas;
  for (std::size_t i = 1; i < std::size(cadeia); ++i) {
    drawing.AddDimension(50, cadeia[i - 1], 0, cadeia[i], 0, 256, 3, false, "", 1);
    cotas.push_back(LastDimension(drawing));
    if (i == 2) {
      // Beside the 72 extension line: 72 + 10 + 38.1 / 2, the dimension line run on under it.
      EXPECT_NEAR(cotas[1].text->insertionPoint.x, 72 + 10 + kAvancoDoAlgarismo * 20, 1e-5);
      const vxDbLine* linha = cotas[1].lines.back();
      EXPECT_NEAR(std::max(linha->start.x, linha->end.x), 72 + 10 + 2 * kAvancoDoAlgarismo * 20, 1e-5);
    }
  }
  ExpectPoint(cotas[0].text->insertionPoint, 24, 60);
  ExpectPoint(cotas[1].text->insertionPoint, 60, 90);
  ExpectPoint(cotas[2].text->insertionPoint, 78, 60);
  ExpectPoint(cotas[3].text->insertionPoint, 184, 60);
  ExpectPoint(cotas[3].entity->points[1], 184, 50);
  // Back over its span, "24" has no run-on: its dimension line ends at its second arrow again.
  const vxDbLine* linha = cotas[1].lines.back();
  EXPECT_LT(std::max(linha->start.x, linha->end.x), 72.0);
}

// The drawing's extents hold what its dimensions draw (the text above the line) and a text's
// whole box, so that a program that trusts the header shows the outer dimensions.
TEST_F(CvDXFDimensions, ExtentsHoldDimensionsAndTextBoxes) {
  CCvDXFBase drawing;
  drawing.AddLine(0, 0, 1000, 0, 256, "BYLAYER");
  drawing.AddDimension(100, 0, 0, 1000, 0, 256, 3, false, "", 1);
  drawing.model->UpdateExtents();
  EXPECT_GE(drawing.model->extentsMaximum.y, 100 + 10 + 20) << "the line at 100, the text 10 above it, 20 high";
  drawing.AddMText(2000, 0, "CHAPA A", 20, 256, 1, 0, "STANDARD");
  drawing.model->UpdateExtents();
  EXPECT_NEAR(drawing.model->extentsMaximum.x, 2000 + 7 * kAvancoDoAlgarismo * 20, 1e-3);
  EXPECT_NEAR(drawing.model->extentsMinimum.y, -20, 1e-9) << "attachment 1 hangs the text below its point";
}

TEST_F(CvDXFDimensions, CompositeBeamModeDrawsTicks) {
  DefineModoVuzarodmento(kModoAC);
  CCvDXFBase drawing;
  drawing.AddDimension(10, 0, 0, 100, 0, 256, 1, false, "", 2);
  const Cota cota = LastDimension(drawing);
  EXPECT_TRUE(cota.traces.empty());
  ASSERT_EQ(cota.lines.size(), 5u);  // two extension lines, the dimension line and two ticks
  const double k = 2.5;
  ExpectLine(cota.lines[0], 0, k / 2, 0, 10 + k);
  ExpectLine(cota.lines[2], -k, 10, 100 + k, 10);
  ExpectLine(cota.lines[3], -k, 10 - k, k, 10 + k);
  ExpectLine(cota.lines[4], 100 - k, 10 - k, 100 + k, 10 + k);
  EXPECT_DOUBLE_EQ(cota.text->height, 5);
  const auto* entity = static_cast<const vxDbAlignedDimension*>(cota.entity);
  EXPECT_DOUBLE_EQ(entity->arrowSizeOverride, k);
  EXPECT_DOUBLE_EQ(entity->gapOverride, k);
  EXPECT_DOUBLE_EQ(entity->textHeightOverride, 5);
}

TEST_F(CvDXFDimensions, BlockNamesRunInOrder) {
  CCvDXFBase drawing;
  drawing.AddDimension(50, 0, 0, 100, 0, 256, 1, false, "", 1);
  ASSERT_TRUE(drawing.LastObject()->IsKindOf("vxDbAlignedDimension"));
  EXPECT_EQ(static_cast<vxDbDimension*>(drawing.LastObject())->blockName, "*D0");
  drawing.AddDimension(50, 0, 0, 0.001, 0, 256, 1, false, "", 1);  // rejected: takes no number
  drawing.AddAngularDimension(100, 0, 0, 50, 0, 0, 50, 256);
  EXPECT_EQ(static_cast<vxDbDimension*>(drawing.LastObject())->blockName, "*D1");
  drawing.AddDimension(50, 0, 0, 0, 100, 256, 2, false, "", 1);
  EXPECT_EQ(static_cast<vxDbDimension*>(drawing.LastObject())->blockName, "*D2");
  EXPECT_EQ(drawing.blockCounter, 3);
}

TEST_F(CvDXFDimensions, AngularBetweenRightAngleLegs) {
  CCvDXFBase drawing;
  drawing.SetLayer("PERFIL");
  drawing.AddAngularDimension(100, 0, 0, 50, 0, 0, 50, 3);
  const Cota cota = LastDimension(drawing);
  ASSERT_NE(cota.record, nullptr);
  EXPECT_EQ(cota.classes, (std::vector<std::string>{"vxDbArc", "vxDbTrace", "vxDbTrace", "vxDbMText"}));
  EXPECT_EQ(cota.begin->flags, 1);
  EXPECT_TRUE(cota.begin->paperSpace);
  const vxDbArc* arc = cota.arcs[0];
  EXPECT_NEAR(arc->startAngle, 14.3615, 1e-3);
  EXPECT_NEAR(arc->endAngle, 75.6385, 1e-3);
  EXPECT_DOUBLE_EQ(arc->arcRadius, 100);
  EXPECT_EQ(arc->colour, 3);
  EXPECT_EQ(arc->layer, "0");
  ExpectPoint(cota.traces[0]->corners[0], 100, 0);
  ExpectPoint(cota.traces[1]->corners[0], 0, 100);
  EXPECT_EQ(cota.text->contents, "\\A1;90\u00B0");
  const double r = 112.5 / std::sqrt(2.0);
  ExpectPoint(cota.text->insertionPoint, r, r);
  EXPECT_NEAR(cota.text->rotation, -45, 1e-9);
  EXPECT_DOUBLE_EQ(cota.text->height, 20);
  EXPECT_EQ(cota.text->layer, "REGUA80");
  EXPECT_EQ(drawing.currentLayer, "REGUA80");

  EXPECT_TRUE(cota.entity->IsKindOf("vxDb2LineAngularDimension"));
  EXPECT_EQ(cota.entity->type, 34);
  EXPECT_EQ(cota.entity->styleName, "ISO-25");
  ExpectPoint(cota.entity->points[0], 50, 0);
  ExpectPoint(cota.entity->points[1], r, r);
  ExpectPoint(cota.entity->points[3], 0, 0);
  ExpectPoint(cota.entity->points[4], 0, 50);
  ExpectPoint(cota.entity->points[6], 100 / std::sqrt(2.0), 100 / std::sqrt(2.0));
  EXPECT_TRUE(cota.entity->blockObjects.empty());
}

TEST_F(CvDXFDimensions, AngularWithOppositeLegsWritesStraightUp) {
  CCvDXFBase drawing;
  drawing.AddAngularDimension(100, 10, 20, 110, 20, -90, 20, 256);
  const Cota cota = LastDimension(drawing);
  ExpectPoint(cota.text->insertionPoint, 10, 20 + 112.5);
  EXPECT_NEAR(cota.text->rotation, 0, 1e-9);
  EXPECT_EQ(cota.text->contents, "\\A1;180\u00B0");
}

TEST_F(CvDXFDimensions, AngularTextShowsTheAngleBetweenTheLegs) {
  struct Caso {
    const char* nome;
    double x1, y1, x2, y2;
    const char* text;
  };
  const Caso casos[] = {
      {"legs in clockwise order", 0, 50, 50, 0, "\\A1;90\u00B0"},
      {"legs more than half a turn apart", 50, 0, 0, -50, "\\A1;90\u00B0"},
      {"acute", 50, 0, 50, 50, "\\A1;45\u00B0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CCvDXFBase drawing;
    drawing.AddAngularDimension(100, 0, 0, c.x1, c.y1, c.x2, c.y2, 256);
    EXPECT_EQ(LastDimension(drawing).text->contents, c.text);
  }
}

TEST_F(CvDXFDimensions, DimensionsOfEveryModePassTheAudit) {
  for (const int32_t modo : {kModoTerca, kModoKXN, kModoAC}) {
    SCOPED_TRACE(modo);
    DefineModoVuzarodmento(modo);
    CCvDXFBase drawing;
    drawing.AddDimension(50, 0, 0, 100, 30, 256, 1, false, "", 1);
    drawing.AddDimension(50, 100, 30, 0, 0, 256, 1, false, "", 1);
    drawing.AddDimension(20, 10, 0, 0, 100, 256, 2, false, "", 1);
    drawing.AddDimension(20, 10, 0, 0, 100, 256, 2, true, "", 1);
    drawing.AddDimension(30, 0, 0, 100, 20, 256, 3, false, "", 1);
    drawing.AddDimension(30, 100, 0, 0, 20, 256, 3, false, "TEXTO", 1);
    drawing.AddAngularDimension(100, 0, 0, 50, 0, 0, 50, 256);
    const std::string report = SaveAndAudit(drawing, "cvdxf_dimensions_" + std::to_string(modo) + ".dxf");
    EXPECT_NE(report.find("\"DIMENSION\": 7"), std::string::npos) << report;
    EXPECT_NE(report.find("\"*D6\""), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
