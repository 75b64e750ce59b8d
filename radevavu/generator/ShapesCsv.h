#pragma once
// Reading the metric rolled-shape file into the rows of the profile table, and writing the table
// as C++ source. The build runs this once (GenerateProfileTable.cpp); the library compiles the
// result. Nothing here invents a dimension: every number of a row is a text of the shape file.
//
// Which shapes become which family, and how their designations are written (the family word, a
// blank, the numbers of the shape's label separated by " x "):
//   W, HP     W/HP    "W 310 x 38.7", "HP 310 x 79"       d, bf, tf, tw
//   S         ILAM    "ILAM 310 x 52"                     d, bf, tf, tw
//   C         ULAM    "ULAM 250 x 30"                     d, bf, tf, tw
//   MC        ULAM    "ULAM 250 x 37 MC"  (C250X37 and MC250X37 share their numbers)
//   WT        TW      "TW 155 x 19.3"                     d, bf, tf, tw
//   L equal   LLM     "LLM 76 x 6.4"                      leg, -, -, t
//   L unequal LLMD    "LLMD 203 x 152 x 25.4"             long leg, short leg, -, t
//   HSS rect. BOX     "BOX 203.2 x 101.6 x 6.4"           Ht, B, -, design wall thickness
//   HSS round TUBO    "TUBO 508 x 12.7"                   OD, -, -, design wall thickness
//   Pipe      TUBO    "TUBO 508 x 12.7 XS"  (OD x nominal wall, weight class)
//                                                       OD, -, -, design wall thickness
// The tubes carry the design wall thickness (tdes), the thickness the file's areas are computed
// with, so that the wall and the area of a tube agree. The area is the file's A, in mm². The I
// shapes, channels and tees also carry the file's kdes, the design distance from the outer face of
// the flange to the web toe of the fillet, where the file has that column.

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace pelvarn::radevavu::generator {

struct TableRow {
  int family = 0;
  std::string designation;
  std::array<std::string, 5> dims;  // decimal texts of the file; empty where the shape lacks one
  std::string areaMm2;
  std::string kdesMm;  // empty where the shape or the file gives none
};

struct ShapeFile {
  std::vector<TableRow> rows;
  std::vector<std::string> skipped;  // labels of shapes of a mapped type with a value missing
};

// Reads the shape file. Shapes of other types (M, MT, ST, 2L) are passed over. Throws
// std::runtime_error when a column the table needs is missing, when a line has fewer fields than
// the header, when a label cannot be read, or when two shapes would get the same designation.
ShapeFile ReadShapeFile(std::istream& csv);

// The C++ source that defines RolledRows() and RolledTableAvailable() (RolledTable.h).
// `available` false writes the empty table of a build without the shape file.
std::string TableSource(const std::vector<TableRow>& rows, bool available);

}  // namespace pelvarn::radevavu::generator
