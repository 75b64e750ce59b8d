#pragma once
// Where the dimension texts of a drawing lie: the box each text takes and the span of its
// dimension line, filed in a uniform grid so that a new text is tested against the texts near it
// instead of against every text drawn before it.
//
// The grid only narrows the search: every text it hands out is still tested exactly, and it hands
// out every text that can meet the place asked for, so a search through it answers as a test of
// every text does. A text whose bounds are not finite, or span too many cells, is kept beside the
// grid and handed out for every query; a query over more cells than texts are filed is answered
// by handing out every text in order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelvarn {

// The box a text takes, turned with it, in drawing units: its centre, the unit direction of its
// lines and its half width and half height.
struct vxTextBox {
  double cx = 0.0, cy = 0.0;
  double ux = 1.0, uy = 0.0;
  double halfWidth = 0.0, halfHeight = 0.0;
  // True when the two boxes come nearer than `margin` (the boxes as turned rectangles: they are
  // apart when a side of either parts them).
  bool Overlaps(const vxTextBox& other, double margin) const;
};

// A dimension text as it was placed, kept while the drawing grows: a later dimension keeps clear
// of its box and, when its own span comes to lie under a text set beside its span, moves that text
// back over its own span. Points in drawing units.
struct vxDimensionText {
  vxTextBox box;
  double x1 = 0.0, y1 = 0.0;   // the dimension line's first end (the first arrow's tip)
  double dx = 1.0, dy = 0.0;   // its unit direction, towards the second end
  double length = 0.0;         // the span
  double width = 0.0, height = 0.0, gap = 0.0, rotation = 0.0;
  double middleX = 0.0, middleY = 0.0;  // the text's place in the middle of its span
  double upX = 0.0, upY = 1.0;          // one unit away from the dimension line
  int side = 0;                         // 0 over its span, -1 beside its first end, 1 beside its second
  // The text shown, and whether it is the measured span in whole millimetres (no text given): such
  // texts join the chain of their line (CvDXFDimensions.cpp).
  std::string shown;
  bool measuredText = false;
  double reading = 0.0;  // the whole millimetres a measured text shows
  // The objects by their handles (an object a drawing has deleted since is not found): the text,
  // the dimension line (run on under a text beside its span) and the DIMENSION entity.
  uint32_t text = 0, line = 0, entity = 0;
  double lineX1 = 0.0, lineY1 = 0.0, lineX2 = 0.0, lineY2 = 0.0;  // that line without the run-on
};

// An axis-aligned rectangle in drawing units, borders included.
struct vxBounds {
  double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

// Every corner finite: bounds that are not lie outside the grid.
bool Finite(const vxBounds& b);

// Numbered items filed by their bounds in square cells of one size. Items are numbered 0, 1, 2, ...
// in the order they are first filed.
class vxBoundsGrid {
 public:
  void Clear();
  // Whether no cell size is set yet (none since the last Clear).
  bool Unsized() const { return !(cellSize > 0.0); }
  // The side of the cells, before the first item is filed; a side not finite or not positive gives
  // one unit.
  void SetCellSize(double side);
  // Files item `id` under `bounds`.
  void Insert(uint32_t id, const vxBounds& bounds);
  // Takes item `id` out of the cells of `bounds` (the bounds it was filed under).
  void Remove(uint32_t id, const vxBounds& bounds);
  // The items that may meet `query`, each once: those filed in the cells it covers and those kept
  // beside the grid; every item in order when the query is not finite or covers more cells than
  // items are filed (a plain scan). `visit(id)` is called for each until it returns true; returns
  // whether one did.
  template <class Visit>
  bool Any(const vxBounds& query, Visit&& visit);

 private:
  struct CellRange {
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool inGrid = false;  // finite, and few enough cells to file it in each
  };
  CellRange CellsOf(const vxBounds& bounds, int64_t maxCells) const;
  static uint64_t Key(int64_t x, int64_t y);
  const std::vector<uint32_t>* Cell(int64_t x, int64_t y) const;

  double cellSize = 0.0;
  uint32_t items = 0;  // one more than the highest id filed
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
  std::vector<uint32_t> outside;  // kept beside the grid
  std::vector<uint32_t> marks;    // per item, the query that handed it out last
  uint32_t query = 0;
};

// The dimension texts of a drawing by their boxes and by their spans, and which of them stand
// beside their spans (in the order they were placed).
class vxDimensionTextIndex {
 public:
  void Clear();
  // Files text `id` as placed (the next number).
  void Add(const vxDimensionText& text, uint32_t id);
  // Text `id` has moved from box `before` back over its own span (to its box now).
  void MovedOverSpan(const vxDimensionText& text, const vxTextBox& before, uint32_t id);
  // Text `id` has changed its box in place (a chain's text rewritten), from box `before`.
  void Refiled(const vxDimensionText& text, const vxTextBox& before, uint32_t id);
  // The bounds outside which a box comes no nearer than `margin` to a box filed under its
  // `StoredBounds`; bounds not finite for a box not finite.
  static vxBounds QueryBounds(const vxTextBox& box, double margin);
  static vxBounds StoredBounds(const vxTextBox& box);
  // The bounds of a text's span: its dimension line from the first end over its length; not finite
  // for a span not finite.
  static vxBounds SpanBounds(const vxDimensionText& text);
  // The bounds of the points within `reach` of (x, y); not finite for a place not finite.
  static vxBounds AroundPoint(double x, double y, double reach);

  vxBoundsGrid boxes;
  vxBoundsGrid spans;
  std::vector<uint32_t> besideSpan;  // ascending
};

template <class Visit>
bool vxBoundsGrid::Any(const vxBounds& bounds, Visit&& visit) {
  const CellRange range = CellsOf(bounds, static_cast<int64_t>(items));
  if (!range.inGrid) {
    for (uint32_t id = 0; id < items; ++id) {
      if (visit(id)) return true;
    }
    return false;
  }
  if (++query == 0) {  // the marks wrapped round: none of them holds for this query
    std::fill(marks.begin(), marks.end(), 0u);
    query = 1;
  }
  for (uint32_t id : outside) {
    if (marks[id] == query) continue;
    marks[id] = query;
    if (visit(id)) return true;
  }
  for (int64_t x = range.x0; x <= range.x1; ++x) {
    for (int64_t y = range.y0; y <= range.y1; ++y) {
      const std::vector<uint32_t>* cell = Cell(x, y);
      if (cell == nullptr) continue;
      for (uint32_t id : *cell) {
        if (marks[id] == query) continue;
        marks[id] = query;
        if (visit(id)) return true;
      }
    }
  }
  return false;
}

}  // namespace pelvarn
