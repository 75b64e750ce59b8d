// Dimensions. The visible dimension (extension lines, dimension line or arc, arrow heads or
// ticks, text, definition points) is the content of an anonymous block "*D<n>"; a DIMENSION
// entity names that block and carries the definition points, so a CAD program sees a real
// dimension with the same picture.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/Encoding.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbTables.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/drawing/Geometry.h"
#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn {

namespace {

struct Vec {
  double x = 0.0;
  double y = 0.0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
vxPoint3 Point3(Vec v) { return {v.x, v.y, 0.0}; }

constexpr double kPi = 3.14159265358979323846;
// Degrees per radian as the text rotation of linear dimensions takes it: 180/pi in single
// precision.
constexpr double kGrausPorRadianoSimples = static_cast<double>(57.29578f);
constexpr double kGrausPorRadiano = 57.29577951308232;

// Sizes of a linear dimension per detailing mode, as factors of the scale: text height, gap
// (extension-line offset and overshoot, text distance, tick half-extent) and arrow size. The
// composite-beam mode draws oblique ticks instead of arrows.
struct DimensionSizes {
  double height;
  double gap;
  double arrow;
  bool ticks;
};

constexpr DimensionSizes kSizesTerca{2.25, 1.25, 2.5, false};
constexpr DimensionSizes kSizesKXN{20.0, 10.0, 20.0, false};  // 2.5, 1.25 and 2.5 of 8 x scale
constexpr DimensionSizes kSizesAC{2.5, 1.25, 0.0, true};

const DimensionSizes& SizesOfMode(int32_t modo) {
  if (modo == kModoTerca) return kSizesTerca;
  if (modo == kModoAC) return kSizesAC;
  return kSizesKXN;
}

// Lower limit of the measured value per dimension type.
constexpr double kMinimoAlinhada = 0.01;
constexpr double kMinimoHorizontal = 0.001;
constexpr double kMaximo = 1e30;

constexpr int kAlinhada = 1;
constexpr int kVertical = 2;
constexpr int kHorizontal = 3;

// Reads from right to left between these angles: the text is turned half a turn.
constexpr double kLimiteLeituraInicio = 1.7707963267948965;  // pi/2 + 0.2
constexpr double kLimiteLeituraFim = 4.69238898038469;      // 3 pi/2 - 0.02

// Where a dimension text stands relative to its span: over it, or outside beside its first or its
// second extension line; lifted by whole steps away from the dimension line.
enum class TextSide { Between = 0, BeforeFirst = -1, AfterSecond = 1 };

struct TextPlace {
  TextSide side = TextSide::Between;
  int lift = 0;
};

// The places a text tries, in order, until one keeps clear of the texts already drawn. A text
// that fits between its extension lines stands in the middle of its span, else one step higher.
// A text wider than its span goes outside, beside its first or its second extension line (on the
// dimension line run on beneath it), where no other span of its line lies; else over its own span
// one step higher or in the middle. Then the same places step by step higher. A text that finds
// no free place takes the last. A text set beside its span goes back over it when the span of a
// later dimension comes to lie under it (CCvDXFBase::MoveTextsOffSpan).
constexpr int kMaximoDeDegraus = 4;

std::vector<TextPlace> TextPlaces(bool fits) {
  std::vector<TextPlace> places;
  for (int lift = 0; lift <= kMaximoDeDegraus; ++lift) {
    const TextPlace over[] = {{TextSide::Between, lift}, {TextSide::Between, lift + 1}};
    const TextPlace beside[] = {{TextSide::BeforeFirst, lift}, {TextSide::AfterSecond, lift}};
    if (fits) {
      places.insert(places.end(), std::begin(over), std::end(over));
      places.insert(places.end(), std::begin(beside), std::end(beside));
    } else {
      places.insert(places.end(), std::begin(beside), std::end(beside));
      places.push_back(over[1]);
      places.push_back(over[0]);
    }
  }
  return places;
}

// The box of a text of width w and height h anchored at its bottom centre, turned by r degrees.
vxTextBox TextBoxAt(Vec anchor, double w, double h, double rotationDegrees) {
  const double r = rotationDegrees * kPi / 180.0;
  const Vec u{std::cos(r), std::sin(r)}, v{-std::sin(r), std::cos(r)};
  const Vec centre = anchor + (h / 2) * v;
  return {centre.x, centre.y, u.x, u.y, w / 2, h / 2};
}

// Points within this distance of a dimension line lie on it; spans that share less than it do not
// meet (mm, well above the single-precision placement of the parts).
constexpr double kNaLinha = 0.01;

// Where a span lies along a dimension line: its ends from the line's first end, in units along
// it; none when the span is not on that line.
std::optional<std::pair<double, double>> SpanAlong(const vxDimensionText& line, Vec a, Vec b) {
  const Vec origin{line.x1, line.y1}, d{line.dx, line.dy};
  const auto across = [&](Vec p) { return (p.x - origin.x) * -d.y + (p.y - origin.y) * d.x; };
  const auto along = [&](Vec p) { return (p.x - origin.x) * d.x + (p.y - origin.y) * d.y; };
  if (std::fabs(across(a)) > kNaLinha || std::fabs(across(b)) > kNaLinha) return std::nullopt;
  return std::pair{std::min(along(a), along(b)), std::max(along(a), along(b))};
}

// The part [t1, t2] of a dimension line (a text beside its span, measured from the line's first
// end) lies over another span of that line that does not hold the whole of the first span (an
// overall dimension on the same line does): the text would be read as that span's value.
bool OverSpan(const vxDimensionText& self, double t1, double t2, const vxDimensionText& other) {
  const auto span = SpanAlong(self, {other.x1, other.y1},
                              {other.x1 + other.length * other.dx, other.y1 + other.length * other.dy});
  if (!span) return false;
  if (span->first <= kNaLinha && span->second >= self.length - kNaLinha) return false;
  return std::min(t2, span->second) - std::max(t1, span->first) > kNaLinha;
}

// A text of digits alone (at most a length a drawing holds): a length in whole millimetres.
constexpr std::size_t kAlgarismosDeUmComprimento = 9;

bool WholeMillimetres(const std::string& text) {
  return !text.empty() && text.size() <= kAlgarismosDeUmComprimento &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where a text stands for a place: along its line from the middle, and its steps up.
Vec TextAt(const vxDimensionText& t, const TextPlace& place) {
  const double beside = t.length / 2 + t.gap + t.width / 2;  // from the middle to beside an extension line
  const double along = static_cast<int>(place.side) * beside;
  const double up = place.lift * (t.height + t.gap);
  return {t.middleX + along * t.dx + up * t.upX, t.middleY + along * t.dy + up * t.upY};
}

// The first of `places` where the text keeps at least half a gap clear of the texts drawn (but
// the one of index `self`) and, beside its span, stands over no span of them.
std::pair<Vec, TextSide> PlaceDimensionText(const std::vector<vxDimensionText>& drawn, vxDimensionTextIndex& index,
                                            std::size_t self, const vxDimensionText& t,
                                            const std::vector<TextPlace>& places) {
  std::pair<Vec, TextSide> chosen{{t.middleX, t.middleY}, TextSide::Between};
  for (const TextPlace& place : places) {
    chosen = {TextAt(t, place), place.side};
    const double middle = t.length / 2 + static_cast<int>(place.side) * (t.length / 2 + t.gap + t.width / 2);
    const vxTextBox box = TextBoxAt(chosen.first, t.width, t.height, t.rotation);
    if (DimensionTextClear(drawn, &index, self, t, box, place.side != TextSide::Between, middle - t.width / 2,
                           middle + t.width / 2)) {
      break;
    }
  }
  return chosen;
}

// The bounds of the part [from, to] of a text's dimension line and what lies on it (within
// kNaLinha of it), with as much again for rounding; not finite when a corner is not.
constexpr double kNaoFinito = std::numeric_limits<double>::quiet_NaN();

vxBounds StripBounds(const vxDimensionText& t, double from, double to) {
  const Vec origin{t.x1, t.y1}, d{t.dx, t.dy}, n{-t.dy, t.dx};
  const double lo = std::min(from, to) - kNaLinha, hi = std::max(from, to) + kNaLinha;
  vxBounds b{kMaximo, kMaximo, -kMaximo, -kMaximo};
  for (double along : {lo, hi}) {
    for (double across : {-2 * kNaLinha, 2 * kNaLinha}) {
      const Vec p = origin + along * d + across * n;
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {kNaoFinito, kNaoFinito, kNaoFinito, kNaoFinito};
      b = {std::min(b.xmin, p.x), std::min(b.ymin, p.y), std::max(b.xmax, p.x), std::max(b.ymax, p.y)};
    }
  }
  return b;
}

}  // namespace

double DimensionTextWidth(const std::string& shown, double height) {
  return static_cast<double>(text::Utf8Length(shown)) * kAvancoDoAlgarismo * height;
}

bool DimensionTextClear(const std::vector<vxDimensionText>& drawn, vxDimensionTextIndex* index, std::size_t self,
                        const vxDimensionText& t, const vxTextBox& box, bool beside, double from, double to) {
  const auto meetsBox = [&](std::size_t i) { return i != self && box.Overlaps(drawn[i].box, t.gap / 2); };
  const auto overSpan = [&](std::size_t i) { return i != self && OverSpan(t, from, to, drawn[i]); };
  if (index == nullptr) {
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (meetsBox(i) || (beside && overSpan(i))) return false;
    }
    return true;
  }
  if (index->boxes.Any(vxDimensionTextIndex::QueryBounds(box, t.gap / 2), meetsBox)) return false;
  return !beside || !index->spans.Any(StripBounds(t, from, to), overSpan);
}

vxDbObject* CCvDXFBase::ObjectWithHandle(uint32_t handle) const {
  for (int i = model->Count(); i-- > 0;) {
    vxDbObject* object = model->At(i);
    if (object != nullptr && object->handle == handle) return object;
  }
  return nullptr;
}

void CCvDXFBase::MoveTextsOffSpan(const vxDimensionText& span) {
  // Back over its own span: one step higher (it is wider than the span), in the middle, higher.
  static const std::vector<TextPlace> kSobreOVao = {{TextSide::Between, 1},
                                                    {TextSide::Between, 0},
                                                    {TextSide::Between, 2},
                                                    {TextSide::Between, 3},
                                                    {TextSide::Between, kMaximoDeDegraus}};
  // Only the texts beside their spans can move, in the order they were placed: each that moves is
  // tested against the boxes of those moved before it.
  const std::vector<uint32_t> beside = dimensionIndex.besideSpan;
  for (const uint32_t i : beside) {
    vxDimensionText& t = dimensionTexts[i];
    const Vec d{t.dx, t.dy};
    const Vec first{t.x1, t.y1};
    const auto own = SpanAlong(span, first, first + t.length * d);
    if (!own) continue;  // another line
    if (own->first >= -kNaLinha && own->second <= span.length + kNaLinha) continue;  // the new span holds it
    const double middle = t.length / 2 + t.side * (t.length / 2 + t.gap + t.width / 2);
    const auto under = SpanAlong(span, first + (middle - t.width / 2) * d, first + (middle + t.width / 2) * d);
    if (!under || std::min(under->second, span.length) - std::max(under->first, 0.0) <= kNaLinha) continue;

    const Vec before{t.box.cx - (t.height / 2) * t.upX, t.box.cy - (t.height / 2) * t.upY};
    const Vec after = PlaceDimensionText(dimensionTexts, dimensionIndex, i, t, kSobreOVao).first;
    const Vec shift = after - before;
    if (auto* text = dynamic_cast<vxDbMText*>(ObjectWithHandle(t.text))) text->Move(shift.x, shift.y, 0.0);
    if (auto* entity = dynamic_cast<vxDbAlignedDimension*>(ObjectWithHandle(t.entity))) {
      entity->points[1].x += shift.x, entity->points[1].y += shift.y;
    }
    if (auto* line = dynamic_cast<vxDbLine*>(ObjectWithHandle(t.line))) {
      line->start = {t.lineX1, t.lineY1, 0.0}, line->end = {t.lineX2, t.lineY2, 0.0};
    }
    const vxTextBox was = t.box;
    t.side = 0;
    t.box = TextBoxAt(after, t.width, t.height, t.rotation);
    dimensionIndex.MovedOverSpan(t, was, i);
  }
}

bool vxTextBox::Overlaps(const vxTextBox& other, double margin) const {
  // The axes of both boxes: on each, the distance of the centres against the two half extents.
  const Vec axes[] = {{ux, uy}, {-uy, ux}, {other.ux, other.uy}, {-other.uy, other.ux}};
  const Vec between{other.cx - cx, other.cy - cy};
  const auto reach = [](const vxTextBox& b, Vec axis) {
    return b.halfWidth * std::fabs(b.ux * axis.x + b.uy * axis.y) +
           b.halfHeight * std::fabs(-b.uy * axis.x + b.ux * axis.y);
  };
  return std::none_of(std::begin(axes), std::end(axes), [&](Vec axis) {
    return std::fabs(between.x * axis.x + between.y * axis.y) >= reach(*this, axis) + reach(other, axis) + margin;
  });
}

void CCvDXFBase::AddDimension(double offset, double x1, double y1, double x2, double y2, int colour, int type,
                              bool swap, const std::string& text, double scale) {
  const DimensionSizes& sizes = SizesOfMode(ModoVuzarodmento);
  const double h = sizes.height * scale;
  const double k = sizes.gap * scale;
  const double arrowSize = sizes.ticks ? k : sizes.arrow * scale;
  const double a = offset;

  Vec p1{x1, y1};
  Vec p2{x2, y2};
  if (swap) std::swap(p1, p2);

  double measured = 0.0;
  double lowerLimit = kMinimoAlinhada;
  Vec d;
  Vec f1;
  Vec f2;
  switch (type) {
    case kAlinhada:
      measured = std::hypot(p2.x - p1.x, p2.y - p1.y);
      if (measured > 0.0) d = (1.0 / measured) * (p2 - p1);
      f1 = p1;
      f2 = p2;
      break;
    case kVertical: {
      measured = std::fabs(p2.y - p1.y);
      const bool up = p2.y - p1.y >= 0.0;
      d = {0.0, up ? 1.0 : -1.0};
      const double xr = up ? std::min(p1.x, p2.x) : std::max(p1.x, p2.x);
      f1 = {xr, p1.y};
      f2 = {xr, p2.y};
      break;
    }
    case kHorizontal: {
      measured = std::fabs(p2.x - p1.x);
      const bool right = p2.x - p1.x >= 0.0;
      d = {right ? 1.0 : -1.0, 0.0};
      const double yr = right ? std::max(p1.y, p2.y) : std::min(p1.y, p2.y);
      f1 = {p1.x, yr};
      f2 = {p2.x, yr};
      lowerLimit = kMinimoHorizontal;
      break;
    }
    default:
      return;
  }
  if (!(measured >= lowerLimit) || measured > kMaximo) return;  // also rejects NaN

  const Vec n{-d.y, d.x};
  const Vec m = 0.5 * (f1 + f2);
  const Vec d1 = f1 + a * n;
  const Vec d2 = f2 + a * n;
  const double theta = type == kAlinhada ? VectorAngle(d.x, d.y) : 0.0;

  const std::string blockName = NextDimensionBlockName();
  vxDbBlockTableRecord* record = BeginBlock(blockName, true, type == kAlinhada ? 1 : 0);
  SetLayer("0");

  for (const auto& [p, f] : {std::pair{p1, f1}, std::pair{p2, f2}}) {
    const Vec from = p + (k / 2.0) * n;
    const Vec to = f + (a + k) * n;
    AddLine(from.x, from.y, to.x, to.y, colour, "BYLAYER");
  }

  // A measured text reads the whole millimetres of its span as the drawing's readings give them
  // (DimensionReadings.h); filing it may change what others read.
  std::string shown = text;
  double reading = 0.0;
  const uint32_t id = static_cast<uint32_t>(dimensionTexts.size());
  const vxMeasuredSpan span{f1.x, f1.y, f2.x, f2.y, d1.x, d1.y, d.x, d.y};
  if (text.empty()) {
    dimensionReadings.Add(id, span);
    reading = dimensionReadings.Reading(id);
    shown = text::FormatFloat(reading, "0.");
  } else if (WholeMillimetres(text)) {
    // A whole number given for a span holds it: the measured texts round it read by it.
    dimensionReadings.AddGiven(id, span, std::stoll(text));
  }
  Vec anchor;
  double rotation = 0.0;
  switch (type) {
    case kAlinhada:
      if (theta <= kLimiteLeituraInicio || theta >= kLimiteLeituraFim) {
        anchor = m + (a + k) * n;
        rotation = theta * kGrausPorRadianoSimples;
      } else {
        anchor = m + (a - k) * n;
        rotation = (theta + kPi) * kGrausPorRadianoSimples;
      }
      break;
    case kVertical:
      anchor = m + (d.y > 0.0 ? a + k : a - k) * n;
      rotation = 90.0;
      break;
    default:
      anchor = m + (d.x > 0.0 ? a + k : a - k) * n;
      rotation = 0.0;
      break;
  }

  // A text that does not fit between the extension lines, or would run into a text already
  // drawn, moves outside or up, and stands over no other span: a fabricator must read every value
  // on its own and by its own span.
  vxDimensionText placedText;
  placedText.x1 = d1.x, placedText.y1 = d1.y, placedText.dx = d.x, placedText.dy = d.y;
  placedText.length = measured;
  placedText.shown = shown, placedText.measuredText = text.empty(), placedText.reading = reading;
  placedText.width = DimensionTextWidth(shown, h), placedText.height = h, placedText.gap = k;
  placedText.rotation = rotation;
  placedText.middleX = anchor.x, placedText.middleY = anchor.y;
  placedText.upX = -std::sin(rotation * kPi / 180.0), placedText.upY = std::cos(rotation * kPi / 180.0);
  MoveTextsOffSpan(placedText);
  const auto [placed, side] = PlaceDimensionText(dimensionTexts, dimensionIndex, dimensionTexts.size(), placedText,
                                                 TextPlaces(placedText.width <= measured));
  placedText.side = static_cast<int>(side);
  placedText.box = TextBoxAt(placed, placedText.width, h, rotation);

  // The dimension line, run on beneath a text outside.
  Vec lineStart = d1 - k * d, lineEnd = d2 + k * d;
  if (!sizes.ticks) {
    double b1x = 0.0, b1y = 0.0, b2x = 0.0, b2y = 0.0;
    AddArrowHead(d1.x, d1.y, d2.x, d2.y, arrowSize, colour, &b1x, &b1y);
    AddArrowHead(d2.x, d2.y, d1.x, d1.y, arrowSize, colour, &b2x, &b2y);
    lineStart = {b1x, b1y}, lineEnd = {b2x, b2y};
  }
  const Vec runOnStart = side == TextSide::BeforeFirst ? d1 - (k + placedText.width) * d : lineStart;
  const Vec runOnEnd = side == TextSide::AfterSecond ? d2 + (k + placedText.width) * d : lineEnd;
  AddLine(runOnStart.x, runOnStart.y, runOnEnd.x, runOnEnd.y, colour, "BYLAYER");
  placedText.line = model->Last()->handle;
  placedText.lineX1 = lineStart.x, placedText.lineY1 = lineStart.y;
  placedText.lineX2 = lineEnd.x, placedText.lineY2 = lineEnd.y;
  if (sizes.ticks) {
    for (const Vec& foot : {d1, d2}) {
      const Vec tickStart = foot - k * n - k * d;
      const Vec tickEnd = foot + k * n + k * d;
      AddLine(tickStart.x, tickStart.y, tickEnd.x, tickEnd.y, colour, "BYLAYER");
    }
  }

  const auto addDefinitionPoint = [&](Vec p, const char* linetypeName) {
    auto point = std::make_unique<vxDbPoint>(p.x, p.y, 0.0);
    point->layer = "DEFPOINTS";
    point->linetype = linetypeName;
    point->colour = 0;
    model->AddObject(std::move(point));
  };
  if (type != kHorizontal) {
    addDefinitionPoint(p1, "BYBLOCK");
    addDefinitionPoint(p2, "BYBLOCK");
  }

  SetLayer("REGUA80");
  const Vec textShift = placed - anchor;
  anchor = placed;
  AddMText(anchor.x, anchor.y, shown, h, 4, 8, rotation, "STANDARD");
  placedText.text = model->Last()->handle;

  if (type == kHorizontal) {
    addDefinitionPoint(p1, "BYLAYER");
    addDefinitionPoint(p2, "BYLAYER");
    addDefinitionPoint(anchor, "BYLAYER");
  }

  EndBlock(false);

  auto dimension = std::make_unique<vxDbAlignedDimension>();
  dimension->blockName = blockName;
  dimension->textOverride = shown;
  switch (type) {
    case kAlinhada:
      dimension->type = 33;
      dimension->measurement = measured;
      dimension->styleName = "ISO-25";
      dimension->points[0] = Point3(f1 + a * n - k * d);
      dimension->points[1] = Point3(m + (a + k / 2.0) * n + textShift);
      dimension->points[3] = Point3(p2);
      dimension->points[4] = Point3(p1);
      break;
    case kVertical:
      dimension->type = 160;
      dimension->measurement = measured;
      dimension->rotated = true;
      dimension->rotationAngle = 90.0;
      dimension->styleName = "ISO-25";
      dimension->points[0] = Point3(f2 + a * n);
      dimension->points[1] = Point3(m + a * n + textShift);
      dimension->points[3] = Point3(p1);
      dimension->points[4] = Point3(p2);
      break;
    default:
      dimension->rotated = true;
      dimension->rotationAngle = 0.0;
      dimension->styleName = dimStyle != nullptr ? dimStyle->name : "ISO-25";
      dimension->points[0] = Point3(f1 + a * n);
      dimension->points[1] = Point3(m + a * n + textShift);
      dimension->points[3] = Point3(p2);
      dimension->points[4] = Point3(p1);
      break;
  }
  dimension->blockObjects = record->contents;
  dimension->SetStyleOverrides(arrowSize, k, h);
  model->AddObject(std::move(dimension));
  placedText.entity = model->Last()->handle;
  dimensionIndex.Add(placedText, static_cast<uint32_t>(dimensionTexts.size()));
  dimensionTexts.push_back(placedText);

  for (const uint32_t other : dimensionReadings.Changed()) {
    vxDimensionText& t = dimensionTexts[other];
    const double reads = dimensionReadings.Reading(other);
    t.reading = reads;
    const std::string now = text::FormatFloat(reads, "0.");
    if (now == t.shown) continue;
    t.shown = now;
    t.width = DimensionTextWidth(now, t.height);
    const vxTextBox was = t.box;
    t.box.halfWidth = t.width / 2;
    dimensionIndex.Refiled(t, was, other);
    if (auto* textEntity = dynamic_cast<vxDbMText*>(ObjectWithHandle(t.text))) {
      textEntity->contents = now;
      textEntity->Update();
    }
    if (auto* entity = dynamic_cast<vxDbAlignedDimension*>(ObjectWithHandle(t.entity))) entity->textOverride = now;
  }
}

void CCvDXFBase::AddAngularDimension(double radius, double cx, double cy, double x1, double y1, double x2,
                                     double y2, int colour) {
  const Vec c{cx, cy};
  const Vec p1{x1, y1};
  const Vec p2{x2, y2};

  const std::string blockName = NextDimensionBlockName();
  BeginBlock(blockName, true, 1);
  SetLayer("0");

  const auto unit = [&](Vec p) {
    const Vec v = p - c;
    const double length = std::hypot(v.x, v.y);
    return length > 0.0 ? (1.0 / length) * v : Vec{};
  };
  const Vec u1 = unit(p1);
  const Vec u2 = unit(p2);
  const double theta1 = VectorAngle(u1.x, u1.y);
  const double theta2 = VectorAngle(u2.x, u2.y);
  const double delta = 2.0 * std::asin(12.5 / radius);  // the angle of a chord of 25 on the arc

  AddArc(cx, cy, 0.0, radius, (theta1 + delta) * kGrausPorRadiano, (theta2 - delta) * kGrausPorRadiano, colour);
  const auto onArc = [&](double angle) { return c + radius * Vec{std::cos(angle), std::sin(angle)}; };
  const Vec tip1 = onArc(theta1);
  const Vec aim1 = onArc(theta1 + delta);
  const Vec tip2 = onArc(theta2);
  const Vec aim2 = onArc(theta2 - delta);
  AddArrowHead(tip1.x, tip1.y, aim1.x, aim1.y, 25.0, colour, nullptr, nullptr);
  AddArrowHead(tip2.x, tip2.y, aim2.x, aim2.y, 25.0, colour, nullptr, nullptr);

  SetLayer("REGUA80");
  Vec b = 0.5 * (u1 + u2);
  const double bLength = std::hypot(b.x, b.y);
  b = bLength > 0.00001 ? (1.0 / bLength) * b : Vec{0.0, 1.0};
  const double phi = VectorAngle(b.x, b.y) - kPi / 2.0;
  double alpha = std::fabs(theta1 - theta2);
  if (alpha > kPi) alpha = 2.0 * kPi - alpha;
  const std::string shown = "\\A1;" + text::FormatFloat(alpha * kGrausPorRadiano, "0.") + "\u00B0";
  const Vec anchor = c + (radius + 12.5) * b;
  AddMText(anchor.x, anchor.y, shown, 20.0, 4, 8, phi * kGrausPorRadiano, "STANDARD");

  EndBlock(false);

  auto dimension = std::make_unique<vxDb2LineAngularDimension>();
  dimension->blockName = blockName;
  dimension->points[0] = Point3(p1);
  dimension->points[1] = Point3(anchor);
  dimension->points[3] = Point3(c);
  dimension->points[4] = Point3(p2);
  dimension->points[6] = Point3(c + radius * b);
  model->AddObject(std::move(dimension));
}

}  // namespace pelvarn
