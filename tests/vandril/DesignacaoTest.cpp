// Profile templates: reading designations and catalogue lines, composing designations, and the
// catalogue lookup of the rolled and welded families.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vandril/PastasTemporarias.h"
#include "vandril/DadosPerfil.h"

namespace pelvarn::vandril {
namespace {

constexpr double N = kNaoDado;

struct CasoLeitura {
  std::string texto;
  int tipoAntes;  // the template loaded before reading
  int tipo;
  std::vector<std::pair<std::string, double>> valores;
};

TEST(Designacao, ReadsEveryFamilyAndDimensionByName) {
  const std::vector<CasoLeitura> casos = {
      {"cart 100 x 50 x 20 x 2", 0, 7, {{"d", 100}, {"b", 50}, {"c", 20}, {"t", 2}}},
      {"[ 100X50X2", 3, 0, {{"d", 100}, {"b", 50}, {"t", 2}, {"c", kSemDimensao}}},
      {"BOX 200 x 100 x 4", 0, 11, {{"d", 200}, {"b", 100}, {"t", 4}}},
      {"2L 50 x 5 x 10 TR 2", 0, 4, {{"d", 50}, {"t", 5}, {"B", 10}, {"TR", 2}}},
      {"LLMD 101.6 x 76.2 x 9.5", 0, 27, {{"d", 101.6}, {"b", 76.2}, {"t", 9.5}}},
      {"LXLM 38.1X3.2", 0, 17, {{"d", 38.1}, {"t", 3.2}, {"B", N}}},
      {"FRED 20", 0, 22, {{"d", 20}}},
      // No catalogue in this program folder: the profile is not found.
      {"hp 310 x 79", 0, 23, {{"d", N}, {"bf", N}}},
      // A leading '*' is dropped; numbers before a family word are lost.
      {"*12 RED 20", 0, 22, {{"d", 20}}},
      // A word that is no number reads 0; a negative value is not kept.
      {"TUBO abc -5 3", 0, 12, {{"d", 0}, {"t", 3}}},
      // Eleven numbers: the record keeps ten.
      {"[ 1 2 3 4 5 6 7 8 9 10 11", 0, 0, {{"d", 1}, {"b", 2}, {"t", 3}}},
  };
  testing::PastasTemporarias pastas;
  for (const CasoLeitura& caso : casos) {
    SCOPED_TRACE(caso.texto);
    DadosPerfil dados;
    DadosPerfil_Modelo(dados, caso.tipoAntes);
    DadosPerfil_LerDesignacao(dados, caso.texto);
    EXPECT_EQ(DadosPerfil_Tipo(dados), caso.tipo);
    for (const auto& [nome, valor] : caso.valores) {
      EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, nome), valor) << nome;
    }
  }
}

TEST(Designacao, ComposesFromTheValuesThatAreGiven) {
  struct Caso {
    std::string lido;
    std::string composto;
  };
  const std::vector<Caso> casos = {
      {"CART 100 x 50 x 20 x 2", "CART 100 x 50 x 20 x 2"},
      {"2L 50 x 5 x 10 TR 2", "2L 50 x 5 x 10 TR 2"},
      {"BOX 200 x 100 x 4", "BOX 200 x 100 x 4"},
      {"[ 12.345678 x 100000 x 2", "[ 12.346 x 1e+05 x 2"},
      {"RED", "RED "},
      {"LLM 38.1 x 3.2", "LLM 38.1 x 3.2"},
  };
  testing::PastasTemporarias pastas;
  for (const Caso& caso : casos) {
    DadosPerfil dados;
    DadosPerfil_LerDesignacao(dados, caso.lido);
    EXPECT_EQ(DadosPerfil_Designacao(dados), caso.composto) << caso.lido;
  }
}

TEST(Designacao, TemplatesAreBoundedAndNameTheirDimensions) {
  DadosPerfil dados;
  DadosPerfil_LerModelo(dados, "ABCDEFG LONGNAME d Padrao");
  EXPECT_TRUE(DadosPerfil_Padrao(dados));
  EXPECT_EQ(dados.nomes[0], "ABCD");
  EXPECT_EQ(DadosPerfil_IndiceDimensao(dados, "LONG"), 1);
  EXPECT_EQ(DadosPerfil_IndiceDimensao(dados, "Padrao"), -2);
  // A composed designation never passes 99 characters: a value that would not fit is left out.
  DadosPerfil_Modelo(dados, 0);
  DadosPerfil_LerTexto(dados, "[ 1.2345e300 1.2345e300 1.2345e300 1.2345e300 1.2345e300 1.2345e300 1.2345e300 "
                              "1.2345e300 1.2345e300 1.2345e300");
  EXPECT_LE(DadosPerfil_Designacao(dados).size(), kMaxDesignacao);
  // A type code outside 0..27 marks the record.
  DadosPerfil_Modelo(dados, 28);
  EXPECT_EQ(DadosPerfil_Tipo(dados), -1);
}

TEST(Designacao, TypeOfTheFirstWordWithoutCase) {
  const std::vector<std::pair<std::string, int>> casos = {
      {"cart 100", 7}, {"[] 1", 1}, {"][", 2}, {"><", 6}, {"hp 310 x 79", 23}, {"W", 23}, {"llmd", 27},
      {"FRED 20", -1}, {"", -1}, {" W", -1}, {"XYZ 1", -1}};
  for (const auto& [texto, tipo] : casos) EXPECT_EQ(TipoDaDesignacao(texto), tipo) << texto;
}

// A catalogue and its dimension file: line k of one pairs with line k of the other.
class Catalogo : public ::testing::Test {
 protected:
  void SetUp() override {
    pastas.Escrever("Listas/Perfil_23.txt", {"W 200 15", "W 250 17.9", "HP 250 62", "W\t150\t13", "W 250 62"});
    pastas.Escrever("Listas/w_hp.lst",
                    {"200 100 5.2 4.3", "251 101 5.3 4.8", "246 256 10.7 10.5", "150 100 4.9 4.3", "252 203 13.5 8.0"});
  }
  testing::PastasTemporarias pastas;
};

TEST_F(Catalogo, ReadsTheDimensionLineOfTheMatchingCatalogueLine) {
  DadosPerfil dados;
  DadosPerfil_LerDesignacao(dados, "W 150 x 13");
  EXPECT_EQ(DadosPerfil_Tipo(dados), 23);
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "d"), 150);
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "bf"), 100);
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "tf"), 4.9);
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "tw"), 4.3);
  // Composing finds the dimension line and gives its catalogue line (first tab a blank).
  EXPECT_EQ(DadosPerfil_Designacao(dados), "W 150x13");
  // A blank-separated catalogue line in the form of a picked line.
  DadosPerfil_LerDesignacao(dados, "W 200 x 15");
  EXPECT_EQ(DadosPerfil_Designacao(dados), "W 200 x 15");
}

TEST_F(Catalogo, FamilyWordTellsHpFromWOfTheSameNumbers) {
  DadosPerfil dados;
  DadosPerfil_LerDesignacao(dados, "W 250 x 62");
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "bf"), 203);
  DadosPerfil_LerDesignacao(dados, "HP 250 x 62");
  EXPECT_DOUBLE_EQ(DadosPerfil_Valor(dados, "bf"), 256);
}

TEST_F(Catalogo, UnknownProfileOrMissingFileLeavesNoValues) {
  DadosPerfil dados;
  DadosPerfil_LerDesignacao(dados, "W 999 x 1");
  EXPECT_EQ(DadosPerfil_Valor(dados, "d"), kNaoDado);
  DadosPerfil_LerDesignacao(dados, "CS 300 x 62");
  EXPECT_EQ(DadosPerfil_Valor(dados, "d"), kNaoDado);
  EXPECT_EQ(DadosPerfil_Designacao(dados), "");
  std::string linha = "antes";
  EXPECT_EQ(DadosPerfil_LerLinha("Listas/w_hp.lst", -1, linha), -1);
  EXPECT_EQ(DadosPerfil_LerLinha("Listas/w_hp.lst", 7, linha), -1);
  EXPECT_EQ(linha, "252 203 13.5 8.0");
  EXPECT_EQ(DadosPerfil_LerLinha("Listas/w_hp.lst", 2, linha), 2);
  EXPECT_EQ(linha, "246 256 10.7 10.5");
}

}  // namespace
}  // namespace pelvarn::vandril
