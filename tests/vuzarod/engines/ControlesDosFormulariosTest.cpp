// The connection forms the engine draws have every control their drawings read, of the class the
// drawing reads it as: a name missing from a form stops its drawing (a label, a grid, a combo
// box) or silently reads as unchecked (a radio button or check box). The form resources are read
// as text here, with the controls they inherit from the base form; the form's Name (the class
// without its "T") is the dispatcher's key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

// Control name -> class, with what the form inherits.
std::map<std::string, std::string> ControlesDoRecurso(const std::string& classe) {
  std::map<std::string, std::string> controles;
  std::ifstream arquivo(fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms" / (classe + ".form"));
  EXPECT_TRUE(arquivo) << classe;
  std::string linha;
  while (std::getline(arquivo, linha)) {
    std::istringstream palavras(linha);
    std::string primeira, nome, segunda, base;
    palavras >> primeira;
    if (primeira == "form") {
      palavras >> nome >> segunda >> base;
      if (segunda == "inherits") controles = ControlesDoRecurso(base);
    } else if (primeira == "object") {
      palavras >> nome >> segunda;
      if (!nome.empty() && nome.back() == ':') nome.pop_back();
      controles[nome] = segunda;
    }
  }
  return controles;
}

TEST(ControlesDosFormularios, EveryControlADrawingReadsIsOnItsForm) {
  struct Caso {
    const char* classe;
    std::vector<std::pair<const char*, const char*>> controles;
  };
  const Caso casos[] = {
      {"Tflig3",
       {{"cbx_parafusada", "TRadioButton"}, {"cbx_2l", "TRadioButton"}, {"cbx_alma", "TRadioButton"},
        {"cbx_vp", "TRadioButton"}, {"Label79", "TLabel"}, {"Label73", "TLabel"}, {"Label74", "TLabel"},
        {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tflig5",
       {{"cbx_parafusada", "TRadioButton"}, {"cbx_alma", "TRadioButton"}, {"lbl_perfil1", "TLabel"},
        {"lbl_perfil2", "TLabel"}, {"Label56", "TLabel"}, {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tflig5vv",
       {{"cbx_parafusada", "TRadioButton"}, {"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"},
        {"Label70", "TLabel"}, {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tflig7",
       {{"Label70", "TLabel"}, {"Label71", "TLabel"}, {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"},
        {"cbx_enr", "TCheckBox"}, {"cbx_enri", "TCheckBox"}, {"cbx_np", "TComboBox"}}},
      {"Tlfce",
       {{"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"}, {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"},
        {"cbx_np", "TComboBox"}}},
      {"Tfvprig",
       {{"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"}, {"Label36", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tfemt",
       {{"cb_extendida", "TCheckBox"}, {"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"}, {"Label36", "TLabel"},
        {"cbx_np", "TComboBox"}, {"cbx_recorte", "TCheckBox"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    EXPECT_TRUE(CZuzVuzarodmento::TemDesenho(CZuzVuzarodmento::ChaveDoFormulario(std::string(c.classe).substr(1))));
    const auto controles = ControlesDoRecurso(c.classe);
    for (const auto& [nome, classe] : c.controles) {
      const auto achado = controles.find(nome);
      ASSERT_NE(achado, controles.end()) << nome;
      EXPECT_EQ(achado->second, classe) << nome;
    }
  }
}

}  // namespace
}  // namespace pelvarn
