/*
 * Works on a model's object list in two ways. Selection is a flag byte stored on each object:
 * SelectEntities writes it, and the move, scale, list and erase operations gather the flagged
 * objects through GetSelection before touching them. Hiding walks the list by position and cuts
 * lines at a rectangle's border, adding the cut pieces through the drafting target and so changing
 * its current layer. Partly covered polylines are first exploded, and their pieces go through the
 * same walk. The model is compacted only when the walk is over.
 */
#include "vuzarod/drawing/ModelEditing.h"

#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelvarn {

int SelectEntities(CvxDXFExport& model, double x1, double y1, double x2, double y2, int kind, uint8_t value) {
  bool crossing = false;
  // The order of x decides the mode and has to be read before the swap: x1 = 10, x2 = 4 becomes
  // the window 4..10 with crossing set. The order of y carries no meaning.
  if (x2 < x1) {
    std::swap(x1, x2);
    crossing = true;
  }
  if (y2 < y1) std::swap(y1, y2);
  bool insideBlock = false;
  for (const auto& object : model.objects) {
    if (!object || object->erased) continue;
    if (object->IsKindOf("vxDbBlockBegin")) {
      insideBlock = true;
      continue;
    }
    if (object->IsKindOf("vxDbBlockEnd")) {
      insideBlock = false;
      continue;
    }
    // Holds for every kind, so even kSelectClear leaves the flags of block contents and
    // unselectable objects as they were.
    if (insideBlock || !object->selectable) continue;
    switch (kind) {
      case kSelect:
        // Objects outside the window keep their flags, so successive calls add to the selection.
        if (object->InWindow(x1, y1, x2, y2, crossing)) object->selectionFlags = value;
        break;
      case kSelectToggle:
        // With value 1, flags 0 become 1 and flags 1 become 0; bits that are not in value end up
        // cleared.
        if (object->InWindow(x1, y1, x2, y2, crossing))
          object->selectionFlags = static_cast<uint8_t>(value & ~object->selectionFlags);
        break;
      case kSelectClear:
        object->selectionFlags = 0;
        break;
      case kSelectAll:
        object->selectionFlags = 255;
        break;
      default:
        break;
    }
  }
  return 0;
}

std::vector<vxDbObject*> GetSelection(const CvxDXFExport& model) {
  std::vector<vxDbObject*> selection;
  for (const auto& object : model.objects) {
    // The model keeps ownership; the list holds plain pointers, good only while their objects stay
    // in the model.
    if (object && object->selectionFlags != 0 && !object->erased) selection.push_back(object.get());
  }
  return selection;
}

int MoveSelection(CvxDXFExport& model, double dx, double dy, double dz) {
  int moved = 0;
  for (vxDbObject* object : GetSelection(model)) {
    if (object->Move(dx, dy, dz)) ++moved;
  }
  if (moved != 0) model.UpdateExtents();
  return moved;
}

int ScaleSelection(CvxDXFExport& model, double baseX, double baseY, double baseZ, double factor) {
  int scaled = 0;
  for (vxDbObject* object : GetSelection(model)) {
    if (object->Scale(baseX, baseY, baseZ, factor)) ++scaled;
  }
  if (scaled != 0) model.UpdateExtents();
  return scaled;
}

int ListSelection(CvxDXFExport& model, std::vector<std::string>& lines) {
  int listed = 0;
  for (vxDbObject* object : GetSelection(model)) {
    if (object->List(lines)) ++listed;
  }
  return listed;
}

int EraseSelection(CvxDXFExport& model) {
  const std::vector<vxDbObject*> selection = GetSelection(model);
  // Only marks the objects: they stay in the model's list with their flags, and GetSelection
  // passes over them from now on.
  for (vxDbObject* object : selection) object->erased = true;
  if (!selection.empty()) model.UpdateExtents();
  return static_cast<int>(selection.size());
}

// ---------------------------------------------------------------- hiding

namespace {

constexpr const char* kHiddenLayer = "L-HIDDEN";

// The borders count as inside. The limits are not put in order here, so callers must give xmin <=
// xmax and ymin <= ymax or no point is inside.
bool Inside(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
}

struct Crossing {
  double x;
  double y;
};

// The crossings of a segment with the rectangle's sides, in the order bottom, left, top, right.
std::vector<Crossing> SideCrossings(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                                    double ymax, bool firstOnly) {
  const double sides[4][4] = {{xmin, ymin, xmax, ymin}, {xmin, ymin, xmin, ymax}, {xmin, ymax, xmax, ymax}, {xmax, ymin, xmax, ymax}};
  std::vector<Crossing> crossings;
  for (const auto& s : sides) {
    double x = 0, y = 0;
    if (IntersectSegments(x, y, x1, y1, x2, y2, s[0], s[1], s[2], s[3])) {
      crossings.push_back({x, y});
      if (firstOnly) break;
    }
  }
  return crossings;
}

// Whether position `index` lies between a block's BLOCK and ENDBLK markers.
bool InsideBlockAt(const CvxDXFExport& model, int index) {
  bool inside = false;
  // Stops short of `index` itself, because HideWalk reads the object at that position and handles
  // a marker there.
  for (int i = 0; i < index && i < model.Count(); ++i) {
    const vxDbObject* object = model.At(i);
    if (object == nullptr) continue;
    if (object->IsKindOf("vxDbBlockBegin")) inside = true;
    else if (object->IsKindOf("vxDbBlockEnd")) inside = false;
  }
  return inside;
}

bool HideLine(vxDraftingTarget& drafting, vxDbLine* line, double xmin, double ymin, double xmax, double ymax) {
  const bool s = Inside(line->start.x, line->start.y, xmin, ymin, xmax, ymax);
  const bool e = Inside(line->end.x, line->end.y, xmin, ymin, xmax, ymax);
  // A rectangle is convex, so with both ends inside the whole line is, and changing its layer is
  // enough.
  if (s && e) {
    line->layer = kHiddenLayer;
    return false;
  }
  if (s != e) {
    // With just one end inside, a single crossing tells where to cut, so the search stops at the
    // first.
    const std::vector<Crossing> c =
        SideCrossings(line->start.x, line->start.y, line->end.x, line->end.y, xmin, ymin, xmax, ymax, true);
    // An inside end on the border may yield no crossing, since IntersectSegments rejects those at
    // the first segment's ends; the line then stays whole on its layer.
    if (c.empty()) return false;
    const vxPoint3 oldStart = line->start;
    const vxPoint3 oldEnd = line->end;
    drafting.SetLayer(kHiddenLayer);
    // The existing line keeps the part outside and a new line takes the part inside. For the
    // rectangle 0..10 by 0..10, (5,5)-(15,5) shrinks to (10,5)-(15,5) and (5,5)-(10,5) is added on
    // the hidden layer.
    if (s) {
      line->start.x = c[0].x;
      line->start.y = c[0].y;
      drafting.AddLine(oldStart.x, oldStart.y, c[0].x, c[0].y, 256, "BYLAYER");
    } else {
      line->end.x = c[0].x;
      line->end.y = c[0].y;
      drafting.AddLine(c[0].x, c[0].y, oldEnd.x, oldEnd.y, 256, "BYLAYER");
    }
    return true;
  }
  std::vector<Crossing> c = SideCrossings(line->start.x, line->start.y, line->end.x, line->end.y, xmin, ymin, xmax, ymax, false);
  if (c.empty()) return false;
  const double sx = line->start.x, sy = line->start.y;
  // Crossings come in the order of the sides, not along the line. For a line from (15,5) to (-5,5)
  // the left side is found before the right, so they are sorted by distance from the start.
  std::stable_sort(c.begin(), c.end(), [&](const Crossing& a, const Crossing& b) {
    return std::hypot(a.x - sx, a.y - sy) < std::hypot(b.x - sx, b.y - sy);
  });
  const std::string ownLayer = line->layer;
  const int colourOfPieces = 256;
  for (size_t i = 0; i + 1 < c.size(); ++i) {
    const double mx = (c[i].x + c[i + 1].x) / 2;
    const double my = (c[i].y + c[i + 1].y) / 2;
    // The midpoint decides for the whole piece, as no border is crossed between neighbouring
    // crossings.
    drafting.SetLayer(Inside(mx, my, xmin, ymin, xmax, ymax) ? std::string(kHiddenLayer) : ownLayer);
    drafting.AddLine(c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, colourOfPieces, "BYLAYER");
  }
  drafting.SetLayer(ownLayer);
  // The tail has to be added before the line is shortened, since it still reads the old end.
  // (-5,5)-(15,5) across 0..10 ends as (-5,5)-(0,5) in the line itself, a hidden (0,5)-(10,5) and
  // a tail (10,5)-(15,5) on the line's own layer.
  drafting.AddLine(c.back().x, c.back().y, line->end.x, line->end.y, colourOfPieces, "BYLAYER");
  line->end.x = c.front().x;
  line->end.y = c.front().y;
  return false;
}

bool HideWalk(vxDraftingTarget& drafting, int first, int last, double xmin, double ymin, double xmax, double ymax) {
  CvxDXFExport& model = *drafting.Model();
  bool result = false;
  // The range may begin in the middle of a block, whose BLOCK marker the loop would then not meet.
  bool insideBlock = first > 0 && InsideBlockAt(model, first);
  for (int i = std::max(first, 0); i <= last && i < model.Count(); ++i) {
    vxDbObject* object = model.At(i);
    if (object == nullptr) continue;
    // Block contents belong to their block (and dimensions list them): they are left alone.
    if (object->IsKindOf("vxDbBlockBegin")) {
      insideBlock = true;
      continue;
    }
    if (object->IsKindOf("vxDbBlockEnd")) {
      insideBlock = false;
      continue;
    }
    if (insideBlock) continue;
    if (object->IsKindOf("vxDbLine")) {
      if (HideLine(drafting, static_cast<vxDbLine*>(object), xmin, ymin, xmax, ymax)) result = true;
    } else if (object->IsKindOf("vxDbPolyline")) {
      auto* polyline = static_cast<vxDbPolyline*>(object);
      size_t inside = 0;
      for (const auto& v : polyline->vertices) {
        if (Inside(v.x, v.y, xmin, ymin, xmax, ymax)) ++inside;
      }
      if (inside == polyline->vertices.size()) {
        polyline->layer = kHiddenLayer;
      } else if (inside > 0) {
        // The count before exploding marks where the pieces begin: with 40 objects they start at
        // position 40, and the nested walk treats them as lines. `noted` is used after DeleteAt,
        // so this relies on the deletion keeping later positions. If Explode answers no, the
        // polyline stays whole.
        const int noted = model.Count();
        if (polyline->Explode(&drafting)) {
          model.DeleteAt(i);
          if (HideWalk(drafting, noted, model.Count() - 1, xmin, ymin, xmax, ymax)) result = true;
        }
      }
    }
  }
  return result;
}

}  // namespace

bool HideInRectangleByIndex(vxDraftingTarget& drafting, int first, int last, double xmin, double ymin, double xmax,
                            double ymax) {
  const bool result = HideWalk(drafting, first, last, xmin, ymin, xmax, ymax);
  // Waits until the walk and its nested walks are done, because they address objects by position.
  drafting.Model()->Compact();
  return result;
}

bool HideInRectangle(vxDraftingTarget& drafting, vxDbObject* after, vxDbObject* upTo, double xmin, double ymin,
                     double xmax, double ymax) {
  const CvxDXFExport& model = *drafting.Model();
  int first = 0;
  if (after != nullptr) {
    const int index = model.IndexOf(after);
    first = index >= 0 ? index + 1 : 0;
  }
  // Count() is one past the last position, which is harmless because HideWalk also checks each
  // position against the current count.
  const int last = upTo != nullptr ? model.IndexOf(upTo) : model.Count();
  return HideInRectangleByIndex(drafting, first, last, xmin, ymin, xmax, ymax);
}

}  // namespace pelvarn
