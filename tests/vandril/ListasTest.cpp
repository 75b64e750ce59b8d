// The standard lists shipped in the program folder's Listas/: every line traces to a row of the
// built-in tables or of the metric shape file, catalogue line k pairs with dimension line k, and a
// build without the shape file ships only the lists the tables give.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "radevavu/Families.h"
#include "radevavu/generator/ShapesCsv.h"
#include "tests/vandril/PastasTemporarias.h"
#include "vandril/DadosPerfil.h"
#include "vandril/Favoritos.h"
#include "vandril/Secoes.h"
#include "vandril/Tabelas.h"
#include "vandril/generator/Listas.h"

namespace pelvarn::vandril {
namespace {

const std::filesystem::path kListas = std::filesystem::path(PELVARN_PROGRAM_DIR) / "Listas";

std::vector<double> Numeros(const std::string& linha) {
  std::vector<double> numeros;
  for (const std::string& palavra : PalavrasDoPerfil(linha)) {
    if (TipoDaPalavra(palavra) < 0) numeros.push_back(std::stod(palavra));
  }
  return numeros;
}

std::vector<radevavu::generator::TableRow> LinhasDoArquivo() {
  std::ifstream csv(PELVARN_SHAPES_CSV, std::ios::binary);
  if (!csv) return {};
  return radevavu::generator::ReadShapeFile(csv).rows;
}

bool Igual(double a, double b) { return std::abs(a - b) < 1e-4; }

TEST(ListasPadrao, AnglesAndTeesTraceToTheirTables) {
  for (int tipo = 13; tipo <= 18; ++tipo) {
    const std::vector<std::string> linhas = testing::Linhas(kListas / ("Perfil_" + std::to_string(tipo) + ".txt"));
    // 69 rows, one of them twice.
    ASSERT_EQ(linhas.size(), kCantoneiras.size() - 1) << tipo;
    for (const std::string& linha : linhas) {
      const std::vector<double> n = Numeros(linha);
      ASSERT_EQ(n.size(), 2u) << linha;
      EXPECT_TRUE(std::any_of(kCantoneiras.begin(), kCantoneiras.end(),
                              [&](const LinhaCantoneira& r) { return Igual(r.b, n[0]) && Igual(r.t, n[1]); }))
          << linha;
    }
  }
  for (const std::string& linha : testing::Linhas(kListas / "Perfil_19.txt")) {
    const std::vector<double> n = Numeros(linha);
    ASSERT_EQ(n.size(), 2u) << linha;
    EXPECT_TRUE(CelulaTeDe(static_cast<float>(n[0]), static_cast<float>(n[1]), 0.001f)) << linha;
  }
  EXPECT_EQ(testing::Linhas(kListas / "Perfil_19.txt").size(), 11u);
}

TEST(ListasPadrao, UnequalAnglesTraceToTheAreaTableAndTheShapeFile) {
  const auto arquivo = LinhasDoArquivo();
  const std::vector<std::string> linhas = testing::Linhas(kListas / "Perfil_27.txt");
  for (const std::string& linha : linhas) {
    const std::vector<double> n = Numeros(linha);
    ASSERT_EQ(n.size(), 3u) << linha;
    // Every line is a size the area table knows.
    const float A = AreaCantoneiraAbasDiferentes(static_cast<float>(n[0]), static_cast<float>(n[1]),
                                                 static_cast<float>(n[2]));
    EXPECT_GT(A, 0.0f) << linha;
    // Where the table takes any short leg, a shape of the file has it, with an area within 1 %.
    const bool qualquer = std::any_of(kAbasDiferentes.begin(), kAbasDiferentes.end(), [&](const FaixaAbasDiferentes& f) {
      return Perto(static_cast<float>(n[0]), f.d) && f.b == kQualquerAba;
    });
    if (!qualquer) continue;
    EXPECT_TRUE(std::any_of(arquivo.begin(), arquivo.end(), [&](const radevavu::generator::TableRow& r) {
      return r.family == radevavu::kFamilyRolledUnequalAngle && std::abs(std::stod(r.dims[0]) - n[0]) <= 0.5 &&
             std::abs(std::stod(r.dims[1]) - n[1]) <= 0.5 && Perto(std::stof(r.dims[3]), static_cast<float>(n[2])) &&
             std::abs(std::stod(r.areaMm2) - 100 * A) <= A;
    })) << linha;
  }
  if (!arquivo.empty()) {
    ASSERT_EQ(linhas.size(), 24u);
    // Short legs the file writes in whole millimetres take the table's leg (102 -> 101.6).
    EXPECT_EQ(linhas[15], "152.4 101.6 9.5  ");
  }
}

// A catalogue and its dimension file, line by line.
struct Par {
  std::string catalogo, dimensoes;
  int familia;
};

TEST(ListasPadrao, CataloguesPairWithTheirDimensionLines) {
  const auto arquivo = LinhasDoArquivo();
  if (arquivo.empty()) GTEST_SKIP() << "no shape file at " << PELVARN_SHAPES_CSV;
  for (const Par& par : {Par{"Perfil_21.txt", "ILAM.lst", radevavu::kFamilyRolledI},
                         Par{"Perfil_23.txt", "w_hp.lst", radevavu::kFamilyWHP}}) {
    const auto catalogo = testing::Linhas(kListas / par.catalogo);
    const auto dimensoes = testing::Linhas(kListas / par.dimensoes);
    ASSERT_EQ(catalogo.size(), dimensoes.size()) << par.catalogo;
    EXPECT_FALSE(catalogo.empty());
    for (std::size_t k = 0; k < catalogo.size(); ++k) {
      // The shape of that designation has exactly those dimensions.
      const auto row = std::find_if(arquivo.begin(), arquivo.end(), [&](const radevavu::generator::TableRow& r) {
        return r.family == par.familia && NormalizarEspacos(FormatarFavorito(catalogo[k])) == r.designation;
      });
      ASSERT_NE(row, arquivo.end()) << catalogo[k];
      EXPECT_EQ(dimensoes[k], row->dims[0] + " " + row->dims[1] + " " + row->dims[2] + " " + row->dims[3]);
    }
  }
  // Channels: the table's height and mass; the file's flange and web of a shape whose area is the cell's.
  const auto catalogo = testing::Linhas(kListas / "Perfil_20.txt");
  const auto dimensoes = testing::Linhas(kListas / "ULAM.lst");
  ASSERT_EQ(catalogo.size(), dimensoes.size());
  EXPECT_EQ(catalogo.front(), "ULAM 76.2 6.11");
  EXPECT_NE(std::find(catalogo.begin(), catalogo.end(), "ULAM 76.2 7.44"), catalogo.end());
  // No shape of the file has the area of the 381 mm, 52.1 kg/m cell: that key is left out.
  EXPECT_EQ(std::find(catalogo.begin(), catalogo.end(), "ULAM 381 52.1"), catalogo.end());
  for (std::size_t k = 0; k < catalogo.size(); ++k) {
    const std::vector<double> chave = Numeros(catalogo[k]);
    const std::vector<double> dim = Numeros(dimensoes[k]);
    ASSERT_EQ(chave.size(), 2u);
    ASSERT_EQ(dim.size(), 4u);
    EXPECT_DOUBLE_EQ(chave[0], dim[0]);
    const float A = AreaU(static_cast<float>(chave[0]), static_cast<float>(chave[1]));
    EXPECT_GT(A, 0.0f) << catalogo[k];
    EXPECT_TRUE(std::any_of(arquivo.begin(), arquivo.end(), [&](const radevavu::generator::TableRow& r) {
      return r.family == radevavu::kFamilyRolledChannel && std::abs(std::stod(r.dims[0]) - dim[0]) <= 0.5 &&
             Igual(std::stod(r.dims[1]), dim[1]) && Igual(std::stod(r.dims[2]), dim[2]) &&
             Igual(std::stod(r.dims[3]), dim[3]) && std::abs(std::stod(r.areaMm2) - 100 * A) <= A;
    })) << dimensoes[k];
  }
  // Welded CS and VS have no source: shipped empty.
  for (const char* vazio : {"Perfil_25.txt", "Perfil_26.txt", "cs.lst", "vs.lst"})
    EXPECT_TRUE(testing::Linhas(kListas / vazio).empty()) << vazio;
}

TEST(ListasPadrao, WithoutTheShapeFileOnlyTheTablesLists) {
  const generator::ListasPadrao listas = generator::GerarListasPadrao(nullptr);
  for (const char* vazio : {"Perfil_20.txt", "Perfil_21.txt", "Perfil_23.txt", "ULAM.lst", "ILAM.lst", "w_hp.lst"})
    EXPECT_TRUE(listas.at(vazio).empty()) << vazio;
  EXPECT_EQ(listas.at("Perfil_13.txt").size(), 68u);
  // Only the unequal angles whose short leg the table names.
  EXPECT_EQ(listas.at("Perfil_27.txt").size(), 7u);
}

}  // namespace
}  // namespace pelvarn::vandril
