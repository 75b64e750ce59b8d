// The project path of the command line: arguments 1 to 11 joined with single blanks up to and
// including the first that holds ".kxn"; empty when none does or the path names no file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/LinhaDeComando.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

// Checks ArquivoDaLinhaDeComando against real files in a scratch folder, because its answer
// depends on what exists on disk as well as on the text. The folder is emptied and refilled first,
// then each table row passes one argument list and compares the returned path, where an empty
// string means no project.
TEST(ShellLinhaDeComando, ArgumentosJuntadosAteOPrimeiroComKxn) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "shell" / "LinhaDeComando";
  fs::remove_all(pasta);
  // A folder whose name ends in .kxn shows that an existing path is not enough: it must be a file.
  fs::create_directories(pasta / "pasta.kxn");
  const std::string p = pasta.string() + "/";
  // Several of these files exist so that an empty result has one possible cause. "a b ... l.kxn"
  // is on disk, so its row fails only through the limit of eleven pieces, and "x viga.kxn" has one
  // blank where joining "x", "" and "viga.kxn" gives two.
  for (const char* nome : {"viga.kxn", "viga 1.kxn", "dois  brancos.kxn", "VIGA.KXN", "a b c d e f g h i j k.kxn",
                           "a b c d e f g h i j k l.kxn", "copia.kxn.bak", "x viga.kxn"})
    std::ofstream(pasta / nome) << "[IDENT]\r\nZuzNumber=3\r\n";

  struct Caso {
    const char* oQue;
    std::vector<std::string> argumentos;  // after the program
    std::string esperado;
  };
  const Caso casos[] = {
      {"nothing on the command line", {}, ""},
      {"a path in quotes arrives as one argument", {p + "viga 1.kxn"}, p + "viga 1.kxn"},
      {"the same path without quotes is joined back", {p + "viga", "1.kxn"}, p + "viga 1.kxn"},
      {"two blanks in a row come back as one: not found", {p + "dois", "brancos.kxn"}, ""},
      {"an extension in capitals is not recognised", {p + "VIGA.KXN"}, ""},
      {"an option before the path makes another path", {"/x", p + "viga.kxn"}, ""},
      {"a folder is not a project file", {p + "pasta.kxn"}, ""},
      {"a path that does not exist", {p + "nada.kxn"}, ""},
      {"arguments without .kxn", {p + "viga", "1"}, ""},
      {"arguments after the project are left out", {p + "viga.kxn", "--outro", "b.kxn"}, p + "viga.kxn"},
      {".kxn anywhere in the argument counts", {p + "copia.kxn.bak"}, p + "copia.kxn.bak"},
      {"eleven pieces are joined",
       {p + "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k.kxn"},
       p + "a b c d e f g h i j k.kxn"},
      {"a twelfth piece is never reached",
       {p + "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l.kxn"},
       ""},
      {"an empty argument adds a blank of its own", {p + "x", "", "viga.kxn"}, ""},
  };
  for (const Caso& caso : casos) {
    // The program's path fills index 0, which the function must skip when joining.
    std::vector<std::string> argumentos{"/opt/pelvarn/Pelvarn"};
    argumentos.insert(argumentos.end(), caso.argumentos.begin(), caso.argumentos.end());
    EXPECT_EQ(ArquivoDaLinhaDeComando(argumentos), caso.esperado) << caso.oQue;
  }
}

}  // namespace
}  // namespace pelvarn
