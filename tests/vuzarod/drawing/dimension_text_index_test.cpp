// The grid of the dimension texts: a text tested through it keeps clear or not exactly as when it
// is tested against every text drawn, whatever lies near or far, turned or not, moved or out of the
// grid's reach.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A dimension text of width w and height h standing with its centre at (cx, cy), turned by
// `degrees`, its dimension line of length `span` through (x1, y1) in the text's direction.
vxDimensionText Text(double cx, double cy, double w, double h, double degrees, double x1, double y1, double span,
                     int side = 0) {
  vxDimensionText t;
  const double r = degrees * kPi / 180.0;
  t.box = {cx, cy, std::cos(r), std::sin(r), w / 2, h / 2};
  t.x1 = x1, t.y1 = y1, t.dx = std::cos(r), t.dy = std::sin(r);
  t.length = span;
  t.width = w, t.height = h, t.gap = 10.0, t.rotation = degrees;
  t.upX = -std::sin(r), t.upY = std::cos(r);
  t.side = side;
  return t;
}

// Texts of a connection sheet (text height 20, gap 10): a chain of horizontal spans, a vertical
// one, turned ones, an overall span over the whole sheet, one far away and one whose box lies
// nowhere (not finite).
std::vector<vxDimensionText> Drawn() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<vxDimensionText> drawn = {
      Text(100.0, 60.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0),
      Text(300.0, 60.0, 40.0, 20.0, 0.0, 200.0, 40.0, 200.0),
      Text(455.0, 60.0, 60.0, 20.0, 0.0, 400.0, 40.0, 50.0, 1),  // beside its short span
      Text(-40.0, 200.0, 20.0, 40.0, 90.0, -30.0, 100.0, 200.0),
      Text(600.0, 300.0, 40.0, 20.0, 45.0, 550.0, 250.0, 140.0),
      Text(700.0, 100.0, 40.0, 20.0, 30.0, 650.0, 80.0, 120.0),
      Text(800.0, 300.0, 20.0, 20.0, 45.0, 780.0, 280.0, 60.0),  // two digits, square
      Text(5000.0, 60.0, 40.0, 20.0, 0.0, -20000.0, 40.0, 50000.0),  // overall: beside the grid
      Text(1.0e6, -1.0e6, 40.0, 20.0, 0.0, 1.0e6, -1.0e6 - 20.0, 100.0),
      Text(nan, 60.0, 40.0, 20.0, 0.0, nan, 40.0, 100.0),
  };
  return drawn;
}

vxDimensionTextIndex IndexOf(const std::vector<vxDimensionText>& drawn) {
  vxDimensionTextIndex index;
  for (std::size_t i = 0; i < drawn.size(); ++i) index.Add(drawn[i], static_cast<uint32_t>(i));
  return index;
}

struct Placement {
  const char* what;
  vxDimensionText text;
  bool beside;
  double from, to;  // along the text's own line
  bool clear;       // as a test of every text says
};

TEST(DimensionTextIndex, GivesThePlacesOfAPlainScan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Placement> table = {
      {"over its span, on a text", Text(110.0, 65.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), false, 80.0, 120.0, false},
      {"a gap clear of its neighbour", Text(100.0, 90.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), false, 0.0, 0.0, true},
      {"touching within half a gap", Text(100.0, 84.9, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), false, 0.0, 0.0, false},
      {"exactly half a gap off", Text(145.0, 60.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), false, 0.0, 0.0, true},
      {"beside, over the next span", Text(200.0, 120.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), true, 180.0, 220.0,
       false},
      {"beside, under the overall span alone", Text(870.0, 60.0, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0), true, 850.0,
       890.0, true},  // a span holding the text's own is no other span's value
      {"beside, on another line", Text(200.0, 500.0, 40.0, 20.0, 0.0, 0.0, 480.0, 200.0), true, 180.0, 220.0, true},
      {"turned, clear of a turned box by its corner", Text(640.0, 250.0, 40.0, 20.0, 45.0, 560.0, 200.0, 140.0),
       false, 0.0, 0.0, true},
      {"turned, on a turned box", Text(605.0, 305.0, 40.0, 20.0, 30.0, 560.0, 280.0, 140.0), false, 0.0, 0.0, false},
      // On the axes of both squares the centres lie 24.9 apart against 25 (two half sides and half a
      // gap): they meet, though their centres lie farther apart (35.2) than their circles and the
      // margin reach (2 x 14.14 + 5).
      {"turned square within half a gap of a turned square, corner on",
       Text(800.0, 300.0 + 24.9 * std::sqrt(2.0), 20.0, 20.0, 45.0, 780.0, 320.0, 60.0), false, 0.0, 0.0, false},
      {"vertical beside a vertical text", Text(-40.0, 212.0, 20.0, 40.0, 90.0, -30.0, 100.0, 200.0), false, 0.0, 0.0,
       false},
      {"far from everything", Text(-3.0e5, 7.0e5, 40.0, 20.0, 0.0, -3.0e5, 7.0e5, 100.0), false, 0.0, 0.0, true},
      {"a box not finite", Text(nan, nan, 40.0, 20.0, 0.0, 0.0, 0.0, 100.0), false, 0.0, 0.0, false},
      {"a box wider than the sheet", Text(0.0, 60.0, 1.0e7, 20.0, 0.0, 0.0, 40.0, 100.0), false, 0.0, 0.0, false},
  };
  const std::vector<vxDimensionText> drawn = Drawn();
  vxDimensionTextIndex index = IndexOf(drawn);
  for (const Placement& p : table) {
    const bool plain = DimensionTextClear(drawn, nullptr, drawn.size(), p.text, p.text.box, p.beside, p.from, p.to);
    const bool indexed = DimensionTextClear(drawn, &index, drawn.size(), p.text, p.text.box, p.beside, p.from, p.to);
    EXPECT_EQ(indexed, plain) << p.what;
    // The not-finite text of the drawing meets every box (no side of it parts them): a box is
    // clear only when the drawing holds no such text.
    std::vector<vxDimensionText> finite(drawn.begin(), drawn.end() - 1);
    vxDimensionTextIndex finiteIndex = IndexOf(finite);
    const bool finitePlain = DimensionTextClear(finite, nullptr, finite.size(), p.text, p.text.box, p.beside, p.from,
                                                p.to);
    EXPECT_EQ(DimensionTextClear(finite, &finiteIndex, finite.size(), p.text, p.text.box, p.beside, p.from, p.to),
              finitePlain)
        << p.what;
    EXPECT_EQ(finitePlain, p.clear) << p.what;
    EXPECT_FALSE(plain) << p.what;
  }
}

// Every place of a fine lattice over the texts, at every turn the dimensions take, with a text of
// the drawing left out (the one being placed again) or none, over its span and beside it.
TEST(DimensionTextIndex, AgreesWithAPlainScanOverEveryPlace) {
  std::vector<vxDimensionText> drawn = Drawn();
  drawn.pop_back();  // the text not finite meets everything
  vxDimensionTextIndex index = IndexOf(drawn);
  int compared = 0, clear = 0;
  for (double degrees : {0.0, 90.0, 30.0, 45.0, 180.0 + 60.0}) {
    for (double x = -120.0; x <= 800.0; x += 7.5) {
      for (double y = -40.0; y <= 400.0; y += 7.5) {
        const vxDimensionText t = Text(x, y, 40.0, 20.0, degrees, x - 60.0, y - 20.0, 120.0);
        for (std::size_t self : {drawn.size(), std::size_t{0}, std::size_t{4}}) {
          for (bool beside : {false, true}) {
            const bool plain = DimensionTextClear(drawn, nullptr, self, t, t.box, beside, 130.0, 170.0);
            ASSERT_EQ(DimensionTextClear(drawn, &index, self, t, t.box, beside, 130.0, 170.0), plain)
                << "at " << x << ", " << y << " turned " << degrees << " without " << self;
            ++compared, clear += plain;
          }
        }
      }
    }
  }
  EXPECT_GT(clear, 0);
  EXPECT_LT(clear, compared);  // the lattice holds both answers
}

// A text moved back over its span is found where it lies now and no longer where it was; it no
// longer counts among the texts beside their spans.
TEST(DimensionTextIndex, FollowsATextMovedOverItsSpan) {
  std::vector<vxDimensionText> drawn = Drawn();
  drawn.pop_back();
  vxDimensionTextIndex index = IndexOf(drawn);
  EXPECT_EQ(index.besideSpan, std::vector<uint32_t>{2});
  const vxTextBox before = drawn[2].box;
  drawn[2].box.cx = 425.0, drawn[2].box.cy = 95.0, drawn[2].side = 0;
  index.MovedOverSpan(drawn[2], before, 2);
  EXPECT_TRUE(index.besideSpan.empty());
  for (const vxTextBox& place : {before, drawn[2].box}) {
    const vxDimensionText t = Text(place.cx, place.cy, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0);
    EXPECT_EQ(DimensionTextClear(drawn, &index, drawn.size(), t, t.box, false, 0.0, 0.0),
              DimensionTextClear(drawn, nullptr, drawn.size(), t, t.box, false, 0.0, 0.0));
  }
  const vxDimensionText atOld = Text(before.cx, before.cy, 40.0, 20.0, 0.0, 0.0, 40.0, 200.0);
  EXPECT_TRUE(DimensionTextClear(drawn, &index, drawn.size(), atOld, atOld.box, false, 0.0, 0.0));
}

// Two boxes that meet by the exact test lie in bounds that meet, whatever their turns and shapes:
// near the corners of turned boxes the centres lie farther apart than the sum of their circles
// and the margin.
TEST(DimensionTextIndex, BoundsHoldEveryBoxThatMeets) {
  const auto meet = [](const vxBounds& a, const vxBounds& b) {
    return a.xmin <= b.xmax && b.xmin <= a.xmax && a.ymin <= b.ymax && b.ymin <= a.ymax;
  };
  struct Shape {
    double w, h;
  };
  const Shape shapes[] = {{20.0, 20.0}, {60.0, 20.0}, {4.0, 2.25}};
  const double margin = 5.0;
  int met = 0;
  for (const Shape& a : shapes) {
    for (const Shape& b : shapes) {
      for (double turnA : {0.0, 30.0, 45.0, 90.0, 135.0}) {
        for (double turnB : {0.0, 45.0, 60.0}) {
          const vxTextBox placed = Text(0.0, 0.0, b.w, b.h, turnB, 0.0, 0.0, 1.0).box;
          const double reach = a.w + b.w + a.h + b.h + 2 * margin;
          for (double x = -reach; x <= reach; x += reach / 40) {
            for (double y = -reach; y <= reach; y += reach / 40) {
              const vxTextBox box = Text(x, y, a.w, a.h, turnA, 0.0, 0.0, 1.0).box;
              if (!box.Overlaps(placed, margin)) continue;
              ++met;
              ASSERT_TRUE(meet(vxDimensionTextIndex::QueryBounds(box, margin),
                               vxDimensionTextIndex::StoredBounds(placed)))
                  << x << ", " << y << " turned " << turnA << " against " << turnB;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(met, 0);
}

}  // namespace
}  // namespace pelvarn
