#pragma once
// The rolled-shape table: made at build time from the metric shape file (see
// generator/ShapesCsv.h), compiled into the library. Without the shape file the table is empty and
// RolledTableAvailable() is false.

#include <span>

namespace pelvarn::radevavu {

struct RolledRow {
  int family;               // family code (Families.h)
  const char* designation;  // "W 310 x 38.7"
  float dims[5];            // mm, in the family's layout; kLackingDimension where the shape lacks one
  float areaMm2;            // catalogue area
  float kdesMm;             // rolled I shapes, channels and tees: outer face of the flange to the web
                            // toe of the fillet (design value); kLackingDimension for other shapes
};

std::span<const RolledRow> RolledRows();

// False when the build found no shape file: only typed families can then be offered.
bool RolledTableAvailable();

}  // namespace pelvarn::radevavu
