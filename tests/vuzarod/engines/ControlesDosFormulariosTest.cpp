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
      {"Tlvps",
       {{"CB_ENR", "TCheckBox"}, {"lbl_perfil2", "TLabel"}, {"Label109", "TLabel"}, {"cbx_recorte", "TCheckBox"},
        {"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tlvpt",
       {{"Label36", "TLabel"}, {"cbx_pT", "TComboBox"}, {"lbl_perfil1", "TLabel"}, {"Label118", "TLabel"},
        {"lbl_perfil2", "TLabel"}, {"Label125", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tfligt",
       {{"cb_np", "TComboBox"}, {"rb2", "TRadioButton"}, {"rb3", "TRadioButton"}, {"rb4", "TRadioButton"},
        {"rb5", "TRadioButton"}, {"cbx_recortei", "TCheckBox"}, {"lb1", "TLabel"}, {"lb2", "TLabel"},
        {"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"}, {"sg_aco", "TStringGrid"}}},
      {"Tfemvv",
       {{"cbx_recorte", "TCheckBox"}, {"cbx_nLpm", "TComboBox"}, {"lbl_perfil1", "TLabel"},
        {"sg_aco", "TStringGrid"}, {"Label36", "TLabel"}}},
      {"Tfemuu",
       {{"cbx_tm", "TCheckBox"}, {"cbx_ta", "TCheckBox"}, {"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"},
        {"cbx_np", "TComboBox"}, {"Label36", "TLabel"}}},
      {"TfemCC",
       {{"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"}, {"cbx_dt", "TCheckBox"}, {"cbx_tm", "TCheckBox"},
        {"Label36", "TLabel"}}},
      // column bases
      {"Tfbflex",
       {{"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"}, {"Label36", "TLabel"}, {"RadioButton1", "TRadioButton"},
        {"RB_chumbGancho", "TRadioButton"}, {"rb_p1", "TRadioButton"}, {"rb_p2", "TRadioButton"}}},
      {"Tfbeng",
       {{"lbl_perfil1", "TLabel"}, {"sg_aco", "TStringGrid"}, {"Label36", "TLabel"}, {"RadioButton1", "TRadioButton"},
        {"Panel8", "TPanel"}, {"RadioButton3", "TRadioButton"}, {"RB_chumbGancho", "TRadioButton"},
        {"rb_p2", "TRadioButton"}, {"cb_nch", "TComboBox"}, {"cbx_ci", "TCheckBox"}, {"Edit6", "TEdit"}}},
      {"Tfbrig",
       {{"lbl_perfil2", "TLabel"}, {"sg_aco", "TStringGrid"}, {"Label36", "TLabel"}, {"RadioButton1", "TRadioButton"},
        {"RB_chumbGancho", "TRadioButton"}, {"rb_p1", "TRadioButton"}, {"rb_p2", "TRadioButton"},
        {"cb_nch", "TComboBox"}, {"cbx_aba", "TCheckBox"}, {"cbx_ci", "TCheckBox"}}},
      {"Tflig11",
       {{"rb_nobanzo", "TRadioButton"}, {"rb_gentalhe", "TRadioButton"}, {"rb_gfilete", "TRadioButton"},
        {"rb_pos1", "TRadioButton"}, {"Label128", "TLabel"}, {"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"},
        {"Label77", "TLabel"}, {"sg_aco", "TStringGrid"}, {"cbx_d1", "TCheckBox"}, {"cbx_montante", "TCheckBox"},
        {"cbx_d2", "TCheckBox"}, {"cbx_d1_l1", "TCheckBox"}, {"cbx_d1_l2", "TCheckBox"}, {"cbx_m_l1", "TCheckBox"},
        {"cbx_m_l2", "TCheckBox"}, {"cbx_d2_l1", "TCheckBox"}, {"cbx_d2_l2", "TCheckBox"}}},
      {"Tflig41",
       {{"rb_soldada", "TRadioButton"}, {"rb_pos1", "TRadioButton"}, {"Label128", "TLabel"},
        {"lbl_perfil1", "TLabel"}, {"lbl_perfil2", "TLabel"}, {"Label77", "TLabel"}, {"sg_aco", "TStringGrid"},
        {"cbx_d1", "TCheckBox"}, {"cbx_montante", "TCheckBox"}, {"cbx_d2", "TCheckBox"}}},
      {"Tfemtc", {}},
      {"Tflignt",
       {{"cbx_d1", "TCheckBox"}, {"cbx_d2", "TCheckBox"}, {"cbx_m", "TCheckBox"}, {"cbx_b", "TCheckBox"},
        {"rb_md", "TRadioButton"}, {"rb_ddg", "TRadioButton"}, {"rb_ddo", "TRadioButton"},
        {"rb_dmd", "TRadioButton"}, {"rb_dd", "TRadioButton"}, {"rb_db", "TRadioButton"},
        {"lbl_perfil1", "TLabel"}, {"Label129", "TLabel"}, {"Label133", "TLabel"}, {"lbl_perfil2", "TLabel"},
        {"sg_aco", "TStringGrid"}}},
      {"Tfemvvct",
       {{"cbx_np", "TComboBox"}, {"cbx_nerv", "TCheckBox"}, {"lbl_perfil1", "TLabel"}, {"Label36", "TLabel"},
        {"sg_aco", "TStringGrid"}}},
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
