#pragma once
// The project file named on the program's command line.

#include <string>
#include <vector>

namespace pelvarn {

// The project path taken from the command-line arguments (argumentos[0] is the program): the
// arguments 1 to 11 joined with single blanks, from argument 1 up to and including the first one
// that holds ".kxn" (exactly, case-sensitive). A path with blanks typed without quotes arrives
// in pieces and is joined back this way. Empty when no argument up to the eleventh holds ".kxn"
// or when the joined path names no existing file (a folder does not count). An argument beyond
// the last reads as empty.
std::string ArquivoDaLinhaDeComando(const std::vector<std::string>& argumentos);

}  // namespace pelvarn
