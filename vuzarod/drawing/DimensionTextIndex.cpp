// The grid of the dimension texts (DimensionTextIndex.h).

#include "vuzarod/drawing/DimensionTextIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelvarn {

namespace {

// An item filed in more cells than this is kept beside the grid (a span over a whole drawing).
constexpr int64_t kMaximoDeCelulas = 256;
// Cell indexes stay well inside 32 bits, so that two of them make one key.
constexpr double kMaximoIndiceDeCelula = 1e9;
// The cells are this many times the larger side of the bounds of the first text's box.
constexpr double kCelulasPorItem = 2.0;
// Slack added to every bound, relative to the size of the coordinates, far above the rounding of
// the exact tests.
constexpr double kFolgaRelativa = 1e-9;
constexpr double kFolgaAbsoluta = 1e-6;
// Two boxes that meet by the exact test have their centres within sqrt 2 times the sum of their
// circles' radii and the margin: on the axes of either box the centres lie within the sum of the
// half extents and the margin, each half extent at most a radius. A box is filed, and looked for,
// this many times its radius (and the margin) round its centre: sqrt 2 with room for rounding.
constexpr double kAlcanceDaCaixa = 1.5;

double Slack(double x, double y) { return kFolgaAbsoluta + kFolgaRelativa * (std::fabs(x) + std::fabs(y)); }

constexpr double kNaoFinito = std::numeric_limits<double>::quiet_NaN();
constexpr vxBounds kNenhures{kNaoFinito, kNaoFinito, kNaoFinito, kNaoFinito};  // outside the grid

vxBounds Around(double cx, double cy, double reach) {
  const double r = reach + Slack(cx, cy);
  const vxBounds b{cx - r, cy - r, cx + r, cy + r};
  return Finite(b) ? b : kNenhures;
}

}  // namespace

void vxBoundsGrid::Clear() {
  cellSize = 0.0;
  items = 0;
  cells.clear();
  outside.clear();
  marks.clear();
  query = 0;
}

bool Finite(const vxBounds& b) {
  return std::isfinite(b.xmin) && std::isfinite(b.ymin) && std::isfinite(b.xmax) && std::isfinite(b.ymax);
}

vxBoundsGrid::CellRange vxBoundsGrid::CellsOf(const vxBounds& b, int64_t maxCells) const {
  CellRange range;
  if (!(cellSize > 0.0) || !Finite(b)) return range;
  const double x0 = std::floor(b.xmin / cellSize), x1 = std::floor(b.xmax / cellSize);
  const double y0 = std::floor(b.ymin / cellSize), y1 = std::floor(b.ymax / cellSize);
  for (double c : {x0, x1, y0, y1}) {
    if (!(std::fabs(c) <= kMaximoIndiceDeCelula)) return range;  // also NaN
  }
  if (x1 < x0 || y1 < y0) return range;
  if ((x1 - x0 + 1.0) * (y1 - y0 + 1.0) > static_cast<double>(maxCells)) return range;
  range = {static_cast<int64_t>(x0), static_cast<int64_t>(y0), static_cast<int64_t>(x1), static_cast<int64_t>(y1),
           true};
  return range;
}

void vxBoundsGrid::SetCellSize(double side) { cellSize = std::isfinite(side) && side > 0.0 ? side : 1.0; }

uint64_t vxBoundsGrid::Key(int64_t x, int64_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

const std::vector<uint32_t>* vxBoundsGrid::Cell(int64_t x, int64_t y) const {
  const auto found = cells.find(Key(x, y));
  return found == cells.end() ? nullptr : &found->second;
}

void vxBoundsGrid::Insert(uint32_t id, const vxBounds& b) {
  if (Unsized()) SetCellSize(1.0);
  items = std::max(items, id + 1);
  marks.resize(items, 0u);
  const CellRange range = CellsOf(b, kMaximoDeCelulas);
  if (!range.inGrid) {
    outside.push_back(id);
    return;
  }
  for (int64_t x = range.x0; x <= range.x1; ++x) {
    for (int64_t y = range.y0; y <= range.y1; ++y) cells[Key(x, y)].push_back(id);
  }
}

void vxBoundsGrid::Remove(uint32_t id, const vxBounds& b) {
  const auto drop = [id](std::vector<uint32_t>& ids) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); };
  const CellRange range = CellsOf(b, kMaximoDeCelulas);
  if (!range.inGrid) {
    drop(outside);
    return;
  }
  for (int64_t x = range.x0; x <= range.x1; ++x) {
    for (int64_t y = range.y0; y <= range.y1; ++y) {
      const auto found = cells.find(Key(x, y));
      if (found != cells.end()) drop(found->second);
    }
  }
}

vxBounds vxDimensionTextIndex::StoredBounds(const vxTextBox& box) {
  return Around(box.cx, box.cy, kAlcanceDaCaixa * std::hypot(box.halfWidth, box.halfHeight));
}

vxBounds vxDimensionTextIndex::QueryBounds(const vxTextBox& box, double margin) {
  return Around(box.cx, box.cy, kAlcanceDaCaixa * (std::hypot(box.halfWidth, box.halfHeight) + std::fabs(margin)));
}

vxBounds vxDimensionTextIndex::SpanBounds(const vxDimensionText& t) {
  const double x2 = t.x1 + t.length * t.dx, y2 = t.y1 + t.length * t.dy;
  const double slack = Slack(std::fabs(t.x1) + std::fabs(x2), std::fabs(t.y1) + std::fabs(y2));
  const vxBounds b{std::min(t.x1, x2) - slack, std::min(t.y1, y2) - slack, std::max(t.x1, x2) + slack,
                   std::max(t.y1, y2) + slack};
  return Finite(b) && std::isfinite(x2) && std::isfinite(y2) ? b : kNenhures;
}

vxBounds vxDimensionTextIndex::AroundPoint(double x, double y, double reach) { return Around(x, y, reach); }

void vxDimensionTextIndex::Clear() {
  boxes.Clear();
  spans.Clear();
  besideSpan.clear();
}

void vxDimensionTextIndex::Add(const vxDimensionText& text, uint32_t id) {
  if (boxes.Unsized()) {
    const vxBounds first = StoredBounds(text.box);
    const double side = kCelulasPorItem * std::max(first.xmax - first.xmin, first.ymax - first.ymin);
    boxes.SetCellSize(side);
    spans.SetCellSize(side);
  }
  boxes.Insert(id, StoredBounds(text.box));
  spans.Insert(id, SpanBounds(text));
  if (text.side != 0) besideSpan.push_back(id);
}

void vxDimensionTextIndex::MovedOverSpan(const vxDimensionText& text, const vxTextBox& before, uint32_t id) {
  boxes.Remove(id, StoredBounds(before));
  boxes.Insert(id, StoredBounds(text.box));
  besideSpan.erase(std::remove(besideSpan.begin(), besideSpan.end(), id), besideSpan.end());
}

void vxDimensionTextIndex::Refiled(const vxDimensionText& text, const vxTextBox& before, uint32_t id) {
  boxes.Remove(id, StoredBounds(before));
  boxes.Insert(id, StoredBounds(text.box));
}

}  // namespace pelvarn
