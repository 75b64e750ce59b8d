// The help page tells what this version does: its table of connection types marks as verified
// exactly the types whose forms are registered, and lists every type of the main menu. A family
// that registers its forms changes its row from "indisponivel" to "disponivel" in
// resources/help/KXN_HELP.HTM, or this test fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/shell/RegistroFormularios.h"
#include "app/shell/TiposLigacao.h"
#include "connections/Registro.h"

namespace pelvarn::testing {
namespace {

TEST(ShellAjuda, PaginaDizQuaisTiposEstaVersaoVerifica) {
  std::ifstream arquivo(std::filesystem::path(PELVARN_PROGRAM_DIR) / "help" / "KXN_HELP.HTM");
  ASSERT_TRUE(arquivo) << "help/KXN_HELP.HTM is missing from the program folder";
  std::stringstream pagina;
  pagina << arquivo.rdbuf();
  const std::string texto = pagina.str();

  static const std::regex linha(R"re(<tr data-tipo="(\d+)">.*?<td class="(disponivel|indisponivel)">)re");
  std::set<int> tipos, disponiveis;
  for (std::sregex_iterator it(texto.begin(), texto.end(), linha), fim; it != fim; ++it) {
    const int tipo = std::stoi((*it)[1]);
    EXPECT_TRUE(tipos.insert(tipo).second) << "type " << tipo << " has two rows";
    if ((*it)[2] == "disponivel") disponiveis.insert(tipo);
  }

  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const std::vector<int> registrados = registro.Tipos();
  EXPECT_EQ(disponiveis, std::set<int>(registrados.begin(), registrados.end()))
      << "resources/help/KXN_HELP.HTM: the rows marked \"disponivel\" must be the registered connection types";
  EXPECT_EQ(tipos, std::set<int>(std::begin(kTiposComFormulario), std::end(kTiposComFormulario)))
      << "every connection type of the menu has its row";
}

}  // namespace
}  // namespace pelvarn::testing
