#pragma once
// The wizard's standard lists, made at build time: the rolled angles, tees and unequal angles of
// its built-in tables, and the channels, I sections and W/HP sections of the metric rolled-shape
// file, each catalogue with its file of dimensions (line k of one pairs with line k of the other).
// Nothing here invents a number: every number is a table value or a text of the shape file.
//
//   Perfil_13 .. Perfil_18   rolled angles: leg and thickness of each table row
//   Perfil_19                tees: leg and thickness of each filled cell (the thinnest column
//                            written with 3.2 mm, within its 3.0 to 3.6 mm range)
//   Perfil_27                unequal angles: long leg, short leg, thickness of the area table;
//                            where the table takes any short leg, the short leg of the shape-file
//                            angle of that long leg and thickness whose area is within 1 %
//   Perfil_20 + ULAM.lst     channels: the channel table's height and mass; bf, tf, tw of the
//                            shape-file channel of that height and nearest mass whose area is within
//                            1 % of the cell's (d stays the table's height); keys without one are
//                            left out
//   Perfil_21 + ILAM.lst     S shapes of the shape file ("ILAM 310 52": d, bf, tf, tw)
//   Perfil_23 + w_hp.lst     W and HP shapes of the shape file ("W 310 38.7", "HP 310 79")
//   Perfil_25, Perfil_26, cs.lst, vs.lst   welded CS and VS: no source, shipped empty
// Without the shape file the lists it feeds are written empty.

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace pelvarn::vandril::generator {

// File name in Listas/ -> its lines.
using ListasPadrao = std::map<std::string, std::vector<std::string>>;

// The names of every list written (for the build's outputs).
std::vector<std::string> NomesListasPadrao();

// The lists; `csv` null when there is no shape file. Throws std::runtime_error for a shape file
// that cannot be read.
ListasPadrao GerarListasPadrao(std::istream* csv);

// The favourite lists of the types the user fills (cold-formed, round bar, PS): shipped empty.
std::vector<std::string> NomesListasUsuario();

}  // namespace pelvarn::vandril::generator
