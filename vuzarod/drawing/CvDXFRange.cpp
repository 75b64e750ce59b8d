// Operations on ranges of the drawing model: a part is drawn between two LastObject markers and
// then trimmed where another part covers it, hidden behind it, or measured.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/Geometry.h"
#include "vuzarod/drawing/ModelEditing.h"

namespace pelvarn {

// Points on the border count as inside. The limits must be in order: with xmin above xmax no point
// is inside.
bool PointInRectangle(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
}

// Even-odd rule: each edge crossed to the left of the point flips the result. For the square (0,
// 0) to (10, 10) and the point (5, 5), the left edge is met at x = 0 and flips it, the right edge
// at x = 10 does not, so the point is inside.
bool PointInPolygon(double x, double y, const vxPoint2* points, int count) {
  bool inside = false;
  for (int i = 0; i < count; ++i) {
    const vxPoint2& a = points[i];
    const vxPoint2& b = points[(i + 1) % count];
    // Skipping it also avoids a division by zero in the next step.
    if (a.y == b.y) continue;  // horizontal edge
    const float t = static_cast<float>((y - a.y) / (b.y - a.y));
    const float xc = static_cast<float>(a.x + static_cast<double>(t) * (b.x - a.x));
    if (t > 0.0f && t < 1.0f && xc < x) inside = !inside;
  }
  return inside;
}

namespace {

// The sides of a rectangle in the order the range operations try them: bottom, left, top, right.
struct Side {
  double x1, y1, x2, y2;
};

std::array<Side, 4> SidesOf(double xmin, double ymin, double xmax, double ymax) {
  return {{{xmin, ymin, xmax, ymin}, {xmin, ymin, xmin, ymax}, {xmin, ymax, xmax, ymax}, {xmax, ymin, xmax, ymax}}};
}

// The first crossing of the line with a side, in the sides' order.
bool FirstCrossing(const vxDbLine& line, const std::array<Side, 4>& sides, double& x, double& y) {
  // If the line crosses two sides, this order decides which crossing is returned.
  for (const Side& s : sides)
    if (IntersectSegments(x, y, line.start.x, line.start.y, line.end.x, line.end.y, s.x1, s.y1, s.x2, s.y2))
      return true;
  return false;
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Orders points by their distance from (x0, y0); equal distances keep their order.
void SortByDistance(std::vector<vxPoint2>& points, double x0, double y0) {
  std::stable_sort(points.begin(), points.end(), [&](const vxPoint2& a, const vxPoint2& b) {
    return Distance(x0, y0, a.x, a.y) < Distance(x0, y0, b.x, b.y);
  });
}

}  // namespace

// Index of the first object of a range. The marker itself is left out: with after at index 9 the
// range starts at 10. Null means from the start of the model.
int CCvDXFBase::RangeFirst(vxDbObject* after) const {
  if (after == nullptr) return 0;
  return model->IndexOf(after) + 1;  // an object not in the model gives 0
}

// The last index counts as part of the range, so upTo is included. Null gives Count(), one past
// the end, which is why TrimInPolygon also tests against Count().
int CCvDXFBase::RangeLast(vxDbObject* upTo) const {
  if (upTo == nullptr) return model->Count();
  return model->IndexOf(upTo);
}

bool CCvDXFBase::TrimInRectangle(vxDbObject* after, vxDbObject* upTo, double xmin, double ymin, double xmax,
                                 double ymax) {
  const auto sides = SidesOf(xmin, ymin, xmax, ymax);
  bool moved = false;
  bool inBlock = false;
  // The walk goes to the end of the list unless it meets upTo; the pieces of an exploded
  // polyline stand right after it and are met in their turn.
  for (int i = RangeFirst(after); i < model->Count(); ++i) {
    vxDbObject* object = model->At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbBlockBegin")) {
      inBlock = true;
    } else if (object->IsKindOf("vxDbBlockEnd")) {
      inBlock = false;
    } else if (!inBlock && object->IsKindOf("vxDbLine")) {
      // A line with both ends outside is left whole here even if it crosses the rectangle;
      // TrimInPolygon splits such lines.
      auto* line = static_cast<vxDbLine*>(object);
      const bool s = PointInRectangle(line->start.x, line->start.y, xmin, ymin, xmax, ymax);
      const bool e = PointInRectangle(line->end.x, line->end.y, xmin, ymin, xmax, ymax);
      double x = 0.0, y = 0.0;
      if (s && e) {
        // Only marked, so the indexes stay valid during the walk; Compact is called after it.
        line->erased = true;
      } else if (s != e && FirstCrossing(*line, sides, x, y)) {
        // The inner end is pulled out to the border: for the rectangle (0, 0) to (10, 5), a line
        // from (4, 2) to (14, 2) becomes (10, 2) to (14, 2).
        vxPoint3& inner = s ? line->start : line->end;
        inner.x = x;
        inner.y = y;
        moved = true;
      }
    } else if (!inBlock && !object->erased && object->IsKindOf("vxDbPolyline")) {
      // An erased polyline (one exploded before) stays erased: its pieces are already there.
      const auto* polyline = static_cast<const vxDbPolyline*>(object);
      // Only vertices are tested, so a polyline that passes through without a vertex inside stays
      // as it is.
      const bool anyInside =
          std::any_of(polyline->vertices.begin(), polyline->vertices.end(), [&](const vxDbPolyline::vxPOLYVertex& v) {
            return PointInRectangle(v.x, v.y, xmin, ymin, xmax, ymax);
          });
      if (anyInside) ExplodePolyline(object);
    }
    // Tested after the object has been handled, so upTo itself is trimmed too. A null upTo matches
    // nothing and the walk runs to the end.
    if (object == upTo) break;
  }
  model->Compact();
  return moved;
}

// Replaces a polyline by one straight line per segment, on the polyline's layer and with the
// colour and line type of that layer. Bulges are not used, so an arc segment becomes its chord.
void CCvDXFBase::ExplodePolyline(vxDbObject* object) {
  if (object == nullptr || !object->IsKindOf("vxDbPolyline")) return;
  auto* polyline = static_cast<vxDbPolyline*>(object);
  const int position = model->IndexOf(polyline);
  if (position < 0) return;
  const std::string layerBefore = currentLayer;
  SetLayer(polyline->layer);
  const auto& v = polyline->vertices;
  const auto piece = [&](const vxDbPolyline::vxPOLYVertex& a, const vxDbPolyline::vxPOLYVertex& b) {
    AddLine(a.x, a.y, b.x, b.y, 256, "BYLAYER");
    // Every piece goes directly behind the polyline and pushes the earlier ones on, so they end up
    // in reverse order: for a polyline at 5 with two segments, the second lands at 6 and the first
    // at 7.
    MoveLastObjectTo(position + 1);
  };
  for (size_t i = 0; i + 1 < v.size(); ++i) piece(v[i], v[i + 1]);
  if (polyline->IsClosed() && !v.empty()) piece(v.back(), v.front());
  polyline->erased = true;
  // The layer was switched only for the pieces; the caller's current layer is put back.
  currentLayer = layerBefore;
}

bool CCvDXFBase::TrimInPolygon(vxDbObject* after, vxDbObject* upTo, const vxPoint2* points, int count) {
  // Fewer than three points enclose nothing, so the model is left untouched.
  if (points == nullptr || count < 3) return false;
  const int first = RangeFirst(after);
  int last = RangeLast(upTo);
  bool moved = false;
  bool inBlock = false;
  for (int i = first; i <= last && i < model->Count(); ++i) {
    vxDbObject* object = model->At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbBlockBegin")) {
      inBlock = true;
      continue;
    }
    if (object->IsKindOf("vxDbBlockEnd")) {
      inBlock = false;
      continue;
    }
    if (inBlock || !object->IsKindOf("vxDbLine")) continue;
    auto* line = static_cast<vxDbLine*>(object);
    const bool s = PointInPolygon(line->start.x, line->start.y, points, count);
    const bool e = PointInPolygon(line->end.x, line->end.y, points, count);
    if (s && e) {
      line->erased = true;
      continue;
    }
    if (s != e) {
      // The first polygon edge that meets the line, in the order of the points, gives the new end.
      for (int k = 0; k < count; ++k) {
        const vxPoint2& a = points[k];
        const vxPoint2& b = points[(k + 1) % count];
        double x = 0.0, y = 0.0;
        if (IntersectSegments(x, y, line->start.x, line->start.y, line->end.x, line->end.y, a.x, a.y, b.x, b.y)) {
          vxPoint3& inner = s ? line->start : line->end;
          inner.x = x;
          inner.y = y;
          moved = true;
          break;
        }
      }
      continue;
    }
    // Both ends outside: the line may still run through the polygon; keep its outer pieces.
    std::vector<vxPoint2> crossings;
    for (int k = 0; k < count; ++k) {
      const vxPoint2& a = points[k];
      const vxPoint2& b = points[(k + 1) % count];
      double x = 0.0, y = 0.0;
      if (IntersectSegments(x, y, line->start.x, line->start.y, line->end.x, line->end.y, a.x, a.y, b.x, b.y))
        crossings.push_back({x, y});
    }
    if (crossings.empty()) continue;
    crossings.push_back({line->start.x, line->start.y});
    crossings.push_back({line->end.x, line->end.y});
    // Sorting from the start makes neighbours in the list the consecutive pieces of the line. A
    // line from x = 0 to 20 through a square from 5 to 15 gives 0, 5, 15, 20.
    SortByDistance(crossings, line->start.x, line->start.y);
    const std::string pieceLayer = line->layer;
    const int pieceColour = line->colour;
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
      const vxPoint2& a = crossings[k];
      const vxPoint2& b = crossings[k + 1];
      // The midpoint tells on which side a piece lies: in that example 2.5 and 17.5 are outside
      // and kept, 10 is inside and dropped.
      if (PointInPolygon((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, points, count)) continue;
      SetLayer(pieceLayer);
      AddLine(a.x, a.y, b.x, b.y, pieceColour, "BYLAYER");
      // Pieces go to the front of the range, before the walk's position, so they are not visited
      // again. With two pieces a line at index 12 moves to 14, and i must follow for DeleteAt to
      // hit the line itself.
      MoveLastObjectTo(first);
      ++i;  // the split line moved one place on
      ++last;
    }
    model->DeleteAt(i);
  }
  model->Compact();
  return moved;
}

bool CCvDXFBase::HideInRectangle(vxDbObject* after, vxDbObject* upTo, double xmin, double ymin, double xmax,
                                 double ymax) {
  return HideInRectangleByIndex(RangeFirst(after), RangeLast(upTo), xmin, ymin, xmax, ymax);
}

bool CCvDXFBase::HideInRectangleByIndex(int first, int last, double xmin, double ymin, double xmax, double ymax) {
  // The namespace is needed: the plain name would find this member and not the free function.
  return pelvarn::HideInRectangleByIndex(*this, first, last, xmin, ymin, xmax, ymax);
}

bool CCvDXFBase::GetExtents(vxDbObject* after, vxDbObject* upTo, double& width, double& height,
                            const char* layerFilter) {
  return GetExtentsByIndex(RangeFirst(after), RangeLast(upTo), width, height, layerFilter, nullptr, nullptr);
}

bool CCvDXFBase::GetExtentsByIndex(int first, int last, double& width, double& height, const char* layerFilter,
                                   vxPoint3* minimum, vxPoint3* maximum) {
  // A null filter is passed on as null and not as an empty name, which would be a filter of its
  // own.
  if (layerFilter == nullptr) return model->GetExtentsByIndex(first, last, width, height, nullptr, minimum, maximum);
  const std::string layer(layerFilter);
  return model->GetExtentsByIndex(first, last, width, height, &layer, minimum, maximum);
}

// Objects inside block definitions are skipped. The list is not cleared first, so the returned
// count includes whatever it already held, and the pointers in it remain the model's.
int32_t CCvDXFBase::GetObjectsOnLayer(std::vector<vxDbObject*>& list, const std::string& layerName) {
  bool inBlock = false;
  for (int i = 0; i < model->Count(); ++i) {
    vxDbObject* object = model->At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbBlockBegin")) {
      inBlock = true;
    } else if (object->IsKindOf("vxDbBlockEnd")) {
      inBlock = false;
    } else if (!inBlock && object->layer == layerName) {
      list.push_back(object);
    }
  }
  return static_cast<int32_t>(list.size());
}

void CCvDXFBase::MoveLastObjectTo(int position) { model->MoveLastObjectTo(position); }

}  // namespace pelvarn
