// Editing of a drawing: the selection kept in the objects' selection flags, the operations on the
// selected objects, and hiding the lines behind a rectangle.
#pragma once

#include "vuzarod/drawing/DraftingTarget.h"

namespace pelvarn {

// Selection kinds of SelectEntities.
enum vxSelectKind : int { kSelect = 0, kSelectToggle = 1, kSelectClear = 2, kSelectAll = 3 };

// Changes the selection flags of the selectable objects outside blocks; x2 < x1 makes a crossing
// selection. Returns 0.
int SelectEntities(CvxDXFExport& model, double x1, double y1, double x2, double y2, int kind, uint8_t value);
// The selected objects (flags non-zero, not erased), in model order.
std::vector<vxDbObject*> GetSelection(const CvxDXFExport& model);
// Each returns how many objects answered yes; Move, Scale and Erase update the extents when
// that count is not 0.
int MoveSelection(CvxDXFExport& model, double dx, double dy, double dz);
int ScaleSelection(CvxDXFExport& model, double baseX, double baseY, double baseZ, double factor);
int ListSelection(CvxDXFExport& model, std::vector<std::string>& lines);
int EraseSelection(CvxDXFExport& model);

// Moves what lies inside the rectangle of the lines and polylines of model positions
// first..last to layer "L-HIDDEN", splitting lines at its border; objects inside blocks are left
// alone (they belong to block contents and dimension object lists). True when a line with exactly
// one end inside was split. The current layer is left at "L-HIDDEN" or at the layer of the last
// line split.
bool HideInRectangleByIndex(vxDraftingTarget& drafting, int first, int last, double xmin, double ymin, double xmax,
                            double ymax);
// The same over the objects after `after` (from the first when null or absent) up to and
// including `upTo` (to the end when null).
bool HideInRectangle(vxDraftingTarget& drafting, vxDbObject* after, vxDbObject* upTo, double xmin, double ymin,
                     double xmax, double ymax);

}  // namespace pelvarn
