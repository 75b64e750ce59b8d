// The dialogs pick a table row by the mouse's height in the table picture and take that row's
// values from their own tables: the picture sources must show the same rows, in the same order,
// at the heights the dialogs use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/F_aco.h"
#include "app/dialogs/F_tab.h"
#include "platform/text/NumberText.h"

namespace pelvarn {
namespace {

// The texts of an SVG picture source by the row band their baseline falls in.
std::map<int, std::vector<std::string>> TextosPorLinha(const std::string& figura, int topo, int altura) {
  const auto arquivo = std::filesystem::path(PELVARN_SOURCE_DIR) / "resources" / "pictures" / "svg" / (figura + ".svg");
  std::ifstream entrada(arquivo);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  const std::string svg = conteudo.str();
  EXPECT_FALSE(svg.empty()) << arquivo;
  std::map<int, std::vector<std::string>> linhas;
  for (auto p = svg.find("<text "); p != std::string::npos; p = svg.find("<text ", p + 1)) {
    const auto fimTag = svg.find('>', p);
    const std::string tag = svg.substr(p, fimTag - p);
    const auto atributoY = tag.find(" y=\"") + 4;
    const double y = text::StrToFloat(tag.substr(atributoY, tag.find('"', atributoY) - atributoY));
    const std::string conteudo = svg.substr(fimTag + 1, svg.find("</text>", fimTag) - fimTag - 1);
    if (y < topo) continue;  // titles and headings
    linhas[static_cast<int>(y - topo) / altura].push_back(conteudo);
  }
  return linhas;
}

std::string Inteiro(float valor) { return text::FormatFloat(valor, "0"); }

TEST(DialogsTabelasFiguras, PictureRowsShowTheTablesOfTheDialogs) {
  struct Caso {
    const char* figura;
    int topo;
    int altura;
    std::vector<std::vector<std::string>> linhas;
  };
  std::vector<Caso> casos;
  std::vector<std::vector<std::string>> acos;
  for (const auto& a : kTabelaAcos) acos.push_back({std::string(a.nome), Inteiro(a.fy), Inteiro(a.fu)});
  casos.push_back({"tab_aco1", Tfaco::kTopoPrimeiraLinha, Tfaco::kAlturaLinha, acos});
  casos.push_back({"tab_aco", Descricao(TipoTabela::Acos).topoPrimeiraLinha, kAlturaLinhaTabela, acos});
  std::vector<std::vector<std::string>> eletrodos;
  for (const auto& e : kTabelaEletrodos) eletrodos.push_back({std::string(e.nome), Inteiro(e.fw)});
  casos.push_back({"tab_eletrodo", Descricao(TipoTabela::Eletrodos).topoPrimeiraLinha, kAlturaLinhaTabela, eletrodos});
  std::vector<std::vector<std::string>> parafusos;
  for (const auto& p : kTabelaParafusos) parafusos.push_back({std::string(p.nome), Inteiro(p.fy), Inteiro(p.fu)});
  parafusos[0][1] = "—";  // ASTM A307 has no yield strength of its own; the program carries 1
  casos.push_back({"tab_parafuso", Descricao(TipoTabela::Parafusos).topoPrimeiraLinha, kAlturaLinhaTabela, parafusos});
  std::vector<std::vector<std::string>> chumbadores;
  for (const auto& c : kTabelaChumbadores) chumbadores.push_back({std::string(c.nome), Inteiro(c.fy), Inteiro(c.fu)});
  casos.push_back({"tab_chumbador", Descricao(TipoTabela::Chumbadores).topoPrimeiraLinha, kAlturaLinhaTabela, chumbadores});

  for (const Caso& c : casos) {
    const auto linhas = TextosPorLinha(c.figura, c.topo, c.altura);
    ASSERT_EQ(linhas.size(), c.linhas.size()) << c.figura;
    for (std::size_t r = 0; r < c.linhas.size(); ++r) {
      ASSERT_TRUE(linhas.count(static_cast<int>(r))) << c.figura << " row " << r;
      EXPECT_EQ(linhas.at(static_cast<int>(r)), c.linhas[r]) << c.figura << " row " << r;
    }
  }
}

}  // namespace
}  // namespace pelvarn
