// What the measured dimensions of a drawing read, as a shop cuts and drills by them: a lone
// dimension and an overall read their length rounded, a chain's links are whole millimetres that
// add up to its overall and read at most a millimetre off their own length, and a span two
// measures share reads one number in both.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cvdxf_support.h"

namespace pelvarn::cvdxf_test {
namespace {

class DimensionReadings : public DrawingTest {};

// A dimension as a drawing places it: horizontal (type 3) along y = line, or vertical (type 2)
// along x = line, from `from` to `to`; a text given or none.
struct Vao {
  int type;
  double line, from, to;
  std::string given;
};

constexpr int kH = 3;
constexpr int kV = 2;

std::vector<std::string> Draw(const std::vector<Vao>& vaos, bool reversed) {
  CCvDXFBase drawing;
  std::vector<std::size_t> order(vaos.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (reversed) std::reverse(order.begin(), order.end());
  std::vector<std::size_t> drawnAs(vaos.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Vao& v = vaos[order[k]];
    drawnAs[order[k]] = k;
    if (v.type == kH) {
      drawing.AddDimension(10, v.from, v.line, v.to, v.line, 256, kH, false, v.given, 1);
    } else {
      drawing.AddDimension(10, v.line, v.from, v.line, v.to, 256, kV, false, v.given, 1);
    }
  }
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < vaos.size(); ++i) {
    const vxDimensionText& t = drawing.dimensionTexts[drawnAs[i]];
    shown.push_back(t.shown);
    // The entity and its block's text say the same.
    for (int o = 0; o < drawing.model->Count(); ++o) {
      const vxDbObject* object = drawing.model->At(o);
      if (object->handle == t.text) EXPECT_EQ(static_cast<const vxDbMText*>(object)->contents, t.shown);
      if (object->handle == t.entity) EXPECT_EQ(static_cast<const vxDbDimension*>(object)->textOverride, t.shown);
    }
  }
  return shown;
}

// Each case by hand from its lengths. Drawn in order and in reverse order, the texts are the same.
TEST_F(DimensionReadings, EachSpanReadsOneNumberAndEveryChainAddsUp) {
  struct Caso {
    const char* nome;
    std::vector<Vao> vaos;
    std::vector<std::string> lidos;
  };
  // End panels beside a middle span, and the middle's own chain in line with them.
  const std::vector<Vao> pontas{{kH, 0, 0, 10.6, ""}, {kH, 0, 10.6, 110.6, ""}, {kH, 0, 110.6, 121.2, ""}};
  std::vector<Vao> pontasEMeio = pontas;
  pontasEMeio.insert(pontasEMeio.end(),
                     {{kH, 50, 10.6, 43.9, ""}, {kH, 50, 43.9, 77.3, ""}, {kH, 50, 77.3, 110.6, ""}});
  // A chord of four panels between two end gaps, its overall, and the panels' span alone below with
  // the text given or none.
  const auto corda = [](const std::string& vao) {
    return std::vector<Vao>{{kH, 0, 0, 2.65, ""},         {kH, 0, 2.65, 102.525, ""},   {kH, 0, 102.525, 202.4, ""},
                            {kH, 0, 202.4, 302.275, ""},  {kH, 0, 302.275, 402.15, ""}, {kH, 0, 402.15, 403.65, ""},
                            {kH, 50, 0, 403.65, ""},      {kH, -50, 2.65, 402.15, vao}};
  };
  const Caso casos[] = {
      // Rounded each, 290.7 and 222.7 read 291 and 223; from a datum of the drawing they could read
      // 290 and 222, a plate cut a millimetre short.
      {"a lone dimension and an overall read their length rounded",
       {{kH, 0, 0.3, 291.0, ""}, {kV, 0, 10.6, 233.3, ""}},
       {"291", "223"}},
      // 37.4 + 66 + 37.4 = 140.8, the overall 141. Positions rounded from the chain's end read
      // "37 66 38": one edge distance of the plate read two ways. Its two edge distances read one
      // number and the middle span takes the millimetre: 37 + 67 + 37 = 141.
      {"equal edge distances read one number, the chain adding up to its overall",
       {{kH, 0, 0, 37.4, ""}, {kH, 0, 37.4, 103.4, ""}, {kH, 0, 103.4, 140.8, ""}, {kH, 50, 0, 140.8, ""}},
       {"37", "67", "37", "141"}},
      // Two pitches of 60.4 and an end distance of 30, 150.8: 60 + 60 + 31 = 151, not 60 + 61 + 30.
      {"equal pitches read one number",
       {{kH, 0, 0, 60.4, ""}, {kH, 0, 60.4, 120.8, ""}, {kH, 0, 120.8, 150.8, ""}},
       {"60", "60", "31"}},
      // Seven links of 18.75, 5 x 37.5, 18.75 (225): the pitches cannot all read one number and add
      // up with the edges within a millimetre of where the holes are, so they read 37 and 38 in turn,
      // each hole within half a millimetre of its place.
      {"pitches that cannot read one number stay nearest their places",
       {{kH, 0, 0, 18.75, ""},
        {kH, 0, 18.75, 56.25, ""},
        {kH, 0, 56.25, 93.75, ""},
        {kH, 0, 93.75, 131.25, ""},
        {kH, 0, 131.25, 168.75, ""},
        {kH, 0, 168.75, 206.25, ""},
        {kH, 0, 206.25, 225, ""}},
       {"19", "37", "38", "37", "38", "37", "19"}},
      // A plate in two views drawn in line: its holes 222.7 apart, its edges 43.65 out in one view
      // (overall 310) and 34 in the other (290.7, 291). Each chain rounded on its own reads the holes
      // "222" in the first (44 + 222 + 44 = 310) and "223" in the second: one span, two numbers. Read
      // once, the span is 223 in both and the first view's far edge takes the millimetre.
      {"a span two views share reads one number in both",
       {{kV, 0, -155, -111.35, ""},
        {kV, 0, -111.35, 111.35, ""},
        {kV, 0, 111.35, 155, ""},
        {kV, 500, -145.35, -111.35, ""},
        {kV, 500, -111.35, 111.35, ""},
        {kV, 500, 111.35, 145.35, ""},
        {kV, 550, -145.35, 145.35, ""}},
       {"44", "223", "43", "34", "223", "34", "291"}},
      // The same chain, and lone dimensions of its edge distances (same two points) that must read
      // 44: then the holes can only read 222 in the first view, and the second view's chain adds up
      // to 291 with a link a millimetre over its 34. Every rule holds; the one link gives way.
      {"where the rules meet, a link gives the millimetre",
       {{kV, 0, -155, -111.35, ""},
        {kV, 0, -111.35, 111.35, ""},
        {kV, 0, 111.35, 155, ""},
        {kV, 300, -155, -111.35, ""},
        {kV, 320, 111.35, 155, ""},
        {kV, 500, -145.35, -111.35, ""},
        {kV, 500, -111.35, 111.35, ""},
        {kV, 500, 111.35, 145.35, ""},
        {kV, 550, -145.35, 145.35, ""}},
       {"44", "222", "44", "44", "44", "34", "222", "35", "291"}},
      // Edges of 126.5 beside two pitches of 75 (403), the edges also dimensioned alone: a half
      // millimetre reads either number beside it, so the chain reads 127 + 75 + 75 + 126 = 403 and
      // each lone edge reads as its link does.
      {"a half millimetre reads either way so that the chain adds up",
       {{kV, 0, 0, 126.5, ""},
        {kV, 0, 126.5, 201.5, ""},
        {kV, 0, 201.5, 276.5, ""},
        {kV, 0, 276.5, 403, ""},
        {kV, 40, 0, 126.5, ""},
        {kV, 40, 276.5, 403, ""}},
       {"127", "75", "75", "126", "127", "126"}},
      // A truss chord: end gaps of 60.5 beside five panels of 995.8 (5100), an end gap also
      // dimensioned alone. Read chain by chain, the lone gap rounds to 61, the chain's gap over the
      // same two points must read it too, and a panel takes the millimetre back: 61 996 996 996 996
      // 995 60, a run of equal panels a shop reads as unequal. Read as one, the gap reads 60 (half a
      // millimetre either way) and every panel 996.
      {"equal panels read one number though a span they share reads a half millimetre",
       {{kH, 100, 0, 60.5, ""},
        {kH, 0, 0, 60.5, ""},
        {kH, 0, 60.5, 1056.3, ""},
        {kH, 0, 1056.3, 2052.1, ""},
        {kH, 0, 2052.1, 3047.9, ""},
        {kH, 0, 3047.9, 4043.7, ""},
        {kH, 0, 4043.7, 5039.5, ""},
        {kH, 0, 5039.5, 5100, ""},
        {kH, 50, 0, 5100, ""}},
       {"60", "60", "996", "996", "996", "996", "996", "60", "5100"}},
      // End panels of 910.6 beside a middle of 6857.2, 1.8 in from the overall of 8697.2 (its gap
      // dimensioned). Placed from the overall's end, the panels read 911 and 910; the middle can take
      // the millimetre (6858, 0.8 over) and both panels read 910.
      {"end panels of one length read one number",
       {{kH, 0, 1.8, 912.4, ""}, {kH, 0, 912.4, 7769.6, ""}, {kH, 0, 7769.6, 8680.2, ""}, {kH, 50, 0, 8697.2, ""},
        {kH, 40, 0, 1.8, ""}},
       {"910", "6858", "910", "8697", "2"}},
      // Edges of 128.5 beside a web of 48 (305): alone, the edges read one number and the web takes
      // the millimetre (128 49 128, as 37.4 66 37.4 above). With a 48 read elsewhere on the sheet
      // (drawn before the chain or after it) the web reading 49 would split the 48s as the edges
      // are split now: as many lengths read two numbers either way, and the chain keeps the reading
      // nearer its lengths.
      {"a split that only moves to another length stays",
       {{kH, 0, 0, 128.5, ""}, {kH, 0, 128.5, 176.5, ""}, {kH, 0, 176.5, 305, ""}, {kH, 50, 0, 305, ""}},
       {"128", "49", "128", "305"}},
      {"a split that only moves to another length stays: the other length drawn",
       {{kH, 0, 0, 128.5, ""}, {kH, 0, 128.5, 176.5, ""}, {kH, 0, 176.5, 305, ""}, {kH, 50, 0, 305, ""},
        {kH, 0, 1000, 1048, ""}},
       {"129", "48", "128", "305", "48"}},
      // A plate with stiffeners in two views drawn in line: edges of 33, end pitches of 47.5 in one
      // view and 80.5 in the other about the 362 between the two bolt rows. Each chain alone reads
      // 33 48 362 47 33 and 33 81 362 80 33: the 362 both share holds and each view splits its
      // pitches. The 362 reading 363 in both (a millimetre over) lets every pitch read one number.
      {"two lengths read one number where a shared span takes the millimetre in both views",
       {{kV, 0, -261.5, -228.5, ""},
        {kV, 0, -228.5, -181, ""},
        {kV, 0, -181, 181, ""},
        {kV, 0, 181, 228.5, ""},
        {kV, 0, 228.5, 261.5, ""},
        {kV, 300, -294.5, -261.5, ""},
        {kV, 300, -261.5, -181, ""},
        {kV, 300, -181, 181, ""},
        {kV, 300, 181, 261.5, ""},
        {kV, 300, 261.5, 294.5, ""}},
       {"33", "47", "363", "47", "33", "33", "80", "363", "80", "33"}},
      // End panels of 10.6 beside a middle span of 100 (121.2, 121): alone, the middle takes the
      // millimetre (11 99 11, 1 mm under). A chain of the middle's own (33.3 33.4 33.3) in line with it
      // holds the span at 100: the end panels cannot both read one number, and one gives the millimetre.
      {"end panels of one length beside a middle a chain in line holds", pontas, {"11", "99", "11"}},
      {"end panels of one length beside a middle a chain in line holds: the middle's chain drawn",
       pontasEMeio,
       {"10", "100", "11", "33", "34", "33"}},
      // A chord: end gaps of 2.65 and 1.5 beside four panels of 99.875 (403.65, 404), the panels' span
      // of 399.5 dimensioned alone below. Measured, the span reads either whole millimetre beside its
      // half, so it reads 400 and every panel 100, the 1.5 gap 1. Given as "399", it holds the panels
      // to 399: one of them reads 99.
      {"equal panels read one number where the span over them is a half millimetre",
       corda(""),
       {"3", "100", "100", "100", "100", "1", "404", "400"}},
      {"equal panels read one number where the span over them is a half millimetre: the span given",
       corda("399"),
       {"3", "100", "100", "100", "99", "2", "404", "399"}},
      // A compressed span: a link given as "2000" drawn 1000 long between measured end pieces of 5.75
      // and 7.35, the overall given as "2013". The pieces read 6 and 7, adding up to the overall, as
      // they would on the span drawn at full length (next case).
      {"a given whole number is the length it stands for: compressed",
       {{kH, 0, -5.75, 0, ""}, {kH, 0, 0, 1000, "2000"}, {kH, 0, 1000, 1007.35, ""}, {kH, 50, -5.75, 1007.35, "2013"}},
       {"6", "2000", "7", "2013"}},
      {"a given whole number is the length it stands for: at full length",
       {{kH, 0, -5.75, 0, ""}, {kH, 0, 0, 2000, "2000"}, {kH, 0, 2000, 2007.35, ""}, {kH, 50, -5.75, 2007.35, "2013"}},
       {"6", "2000", "7", "2013"}},
  };
  for (const Caso& c : casos) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (reversed ? ", drawn in reverse order" : ""));
      EXPECT_EQ(Draw(c.vaos, reversed), c.lidos);
    }
  }
}

// A span drawn where no drawing has a point (a project's absurd input reaching the sheet: an
// ordinary length at some 10^19 mm) joins no chain, reads its own length and leaves the chains
// beside it as they read. Before, its places overflowed the integers they are held in.
TEST_F(DimensionReadings, ASpanBeyondAnyDrawingJoinsNoChain) {
  for (const double longe : {-1e19, 1e19, -1e13}) {
    SCOPED_TRACE(longe);
    const std::vector<std::string> lidos = Draw({{kH, 0, 0, 100, ""},
                                                 {kH, 0, 100, 150.4, ""},
                                                 {kH, 0, longe, longe + 8192, ""},
                                                 {kH, 0, longe + 8192, longe + 16384, ""},
                                                 {kV, longe, longe, longe + 8192, ""}},
                                                false);
    EXPECT_EQ(lidos, (std::vector<std::string>{"100", "50", "8192", "8192", "8192"}));
  }
}

}  // namespace
}  // namespace pelvarn::cvdxf_test
