// The program's detailing library answers the connection forms: "Visualizar" shows on a form
// exactly when bin/libvuzarod.so accepts its connection type, and stays hidden without the library.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/shell/ShellTeste.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

using ShellVuzarodmento = ShellTeste;

TEST_F(ShellVuzarodmento, VisualizarSoParaOsTiposQueABibliotecaAceita) {
  vcl::TForm menu(nullptr);
  // Without the library in the program folder: hidden for every type.
  {
    FormularioLigacao semBiblioteca = FabricaTeste(3)(&menu);
    EXPECT_FALSE(semBiblioteca->sb_dxfview->Visible());
  }

  fs::create_symlink(fs::path(PELVARN_PROGRAM_DIR) / "libvuzarod.so", programa / "libvuzarod.so");
  struct Caso {
    int tipo;
    bool visualizar;
  };
  const Caso casos[] = {{2, true},  {3, true},   {9, true},  {23, true}, {36, true}, {41, true}, {51, true},
                        {0, false}, {1, false},  {8, false}, {14, false}, {52, false}, {-3, false}};
  for (const Caso& caso : casos) {
    FormularioLigacao formulario = FabricaTeste(caso.tipo)(&menu);
    EXPECT_EQ(formulario->sb_dxfview->Visible(), caso.visualizar) << caso.tipo;
    EXPECT_EQ(formulario->sb_dxfview->Enabled(), caso.visualizar) << caso.tipo;
    EXPECT_FALSE(formulario->sb_dxf->Visible()) << caso.tipo;
  }
  EXPECT_TRUE(servicos.Log().empty());
}

}  // namespace
}  // namespace pelvarn::testing
