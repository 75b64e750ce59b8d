// Favourite lists in the wizard: adding, removing, picking, marking the line of the designation
// shown, the organiser dialog, the catalogue of rolled channels, a missing list file and a program
// folder the user may not write.

#include <gtest/gtest.h>

#include "tests/vandril/AmbienteWizard.h"
#include "vandril/U_dim_sort.h"

namespace pelvarn::vandril {
namespace {

using testing::AmbienteWizard;
using testing::Resultado;

class FavoritosWizard : public AmbienteWizard {};

TEST_F(FavoritosWizard, AddedLineIsWrittenAndPickedBack) {
  const Resultado r = Abrir("[ 100 x 50 x 2", [](TFrm_GR_Dim& f) {
    f.Btn_Adiciona->Click();
    // Another profile typed, then the favourite picked back.
    f.Edt_d->UserEdit("12.345");
    f.Edt_b->UserEdit("100.5");
    f.Btn_Adiciona->Click();
    f.LstBx_Favoritos->UserSelect(0);
    f.Button1->Click();
    Ok(f);
  });
  // A field of five characters or more keeps a blank before the next field.
  EXPECT_EQ(ListaDoArquivo(0), (std::vector<std::string>{"100  50   2    ", "12.345 100.5 2    "}));
  EXPECT_EQ(r.designacao, "[ 100 x 50 x 2");
  EXPECT_EQ(r.area, "3.92");
}

TEST_F(FavoritosWizard, OpeningMarksTheLineOfTheDesignation) {
  pastas.Escrever("Listas/Perfil_0.txt", {"80   40   2    ", "100  50   25   ", "100  50   2    "});
  struct Caso {
    std::string designacao;
    int linha;
  };
  // '[ 100 x 50 x 2' stands in '[ 100 x 50 x 25' only as a part of a word: not that line.
  for (const Caso& caso : {Caso{"[ 100 x 50 x 2", 2}, Caso{"[ 100 x 50 x 2.5", -1}}) {
    int marcada = -2;
    Abrir(caso.designacao, [&](TFrm_GR_Dim& f) {
      marcada = f.LstBx_Favoritos->ItemIndex();
      Ok(f);
    });
    EXPECT_EQ(marcada, caso.linha) << caso.designacao;
  }
}

TEST_F(FavoritosWizard, RemoveAndPickWithoutASelection) {
  pastas.Escrever("Listas/Perfil_3.txt", {"50   5    ", "60   6    "});
  const Resultado r = Abrir("L 70 x 7", [](TFrm_GR_Dim& f) {
    f.Btn_Remove->Click();  // nothing selected: the file is written unchanged
    f.Button1->Click();     // nothing selected: nothing changes
    f.LstBx_Favoritos->UserSelect(0);
    f.Btn_Remove->Click();
    Ok(f);
  });
  EXPECT_EQ(ListaDoArquivo(3), (std::vector<std::string>{"60   6    "}));
  EXPECT_EQ(r.designacao, "L 70 x 7");
}

TEST_F(FavoritosWizard, OrganiserSortsCleansAndIsDiscardedByCancel) {
  pastas.Escrever("Listas/Perfil_0.txt", {"200  100  4    ", "100  50   2    ", "100  40   2    ", "100.4 50  2.2 "});
  Abrir("[ 100 x 50 x 2", [this](TFrm_GR_Dim& f) {
    // The organiser's runs, in order: sort and clean, then move and cancel.
    servicos.QueueModal("TFrm_DimSort", [](vcl::TForm& form) {
      auto& d = dynamic_cast<TFrm_DimSort&>(form);
      EXPECT_EQ(d.Lbl_Dim->Caption(), "d    b    t");
      d.SpeedButton1->Click();  // nothing selected
      d.Fav->UserSelect(0);
      d.SpeedButton1->Click();  // the first line cannot move up
      d.SpeedButton3->Click();
      d.SpeedButton4->Click();
      d.BitBtn2->Click();
    });
    servicos.QueueModal("TFrm_DimSort", [](vcl::TForm& form) {
      auto& d = dynamic_cast<TFrm_DimSort&>(form);
      d.Fav->UserSelect(1);
      d.SpeedButton2->Click();
      EXPECT_EQ(d.Fav->ItemIndex(), 2);
      d.BitBtn1->Click();
    });
    f.But_Organizar->Click();
    f.But_Organizar->Click();
    Ok(f);
  });
  EXPECT_EQ(ListaDoArquivo(0), (std::vector<std::string>{"100  40   2    ", "100  50   2    ", "200  100  4    "}));
  EXPECT_EQ(Frm_DimSort, nullptr);
}

TEST_F(FavoritosWizard, ChannelCatalogueLineGivesItsAreaAndInertia) {
  std::string inercia;
  const Resultado r = Abrir("ULAM 101.6 x 9.3", [&](TFrm_GR_Dim& f) {
    const int linha = f.LstBx_Favoritos->Items().IndexOf("ULAM 101.6 9.3");
    ASSERT_GE(linha, 0);
    f.LstBx_Favoritos->UserSelect(linha);
    f.LstBx_FavoritosDblClick(f.LstBx_Favoritos);
    Ok(f);
  });
  EXPECT_EQ(r.designacao, "ULAM 101.6 x 9.3");
  // Area and Ix of the same cell of the channel table: the inertia is keyed by the mass too.
  EXPECT_EQ(r.area, "11.9");
  EXPECT_EQ(r.inercia, "174.4");
  EXPECT_FLOAT_EQ(registros[0].valor, 101.6f);
  EXPECT_FLOAT_EQ(registros[7].valor, 6.27f);
}

// A W shape of the shipped catalogue: opened, shown and handed back in one designation form, its
// catalogue line marked.
TEST_F(FavoritosWizard, CatalogueDesignationKeepsItsFormAndMarksItsLine) {
  int marcada = -1, linha = -2;
  std::string mostrada;
  const Resultado r = Abrir("W 150 x 13", [&](TFrm_GR_Dim& f) {
    marcada = f.LstBx_Favoritos->ItemIndex();
    linha = f.LstBx_Favoritos->Items().IndexOf("W 150 13");
    mostrada = f.Lbl_Dimen->Caption();
    Ok(f);
  });
  EXPECT_GE(linha, 0);
  EXPECT_EQ(marcada, linha);
  EXPECT_EQ(mostrada, "W 150 x 13");
  EXPECT_EQ(r.designacao, "W 150 x 13");
  // W150X13: d 148, bf 100, tf 4.95, tw 4.32: A = 0.01 [14800 - 138.1 x 95.68] = 15.87.
  EXPECT_EQ(r.area, "15.87");
}

TEST_F(FavoritosWizard, MissingListIsReportedAndLeavesAnEmptyList) {
  std::filesystem::remove(pastas.programa / "Listas" / "Perfil_12.txt");
  int linhas = -1;
  const Resultado r = Abrir("TUBO 100 x 5", [&](TFrm_GR_Dim& f) {
    linhas = f.LstBx_Favoritos->Items().Count();
    Ok(f);
  });
  EXPECT_EQ(linhas, 0);
  ASSERT_FALSE(servicos.LogTexts().empty());
  EXPECT_EQ(servicos.LogTexts().front(),
            "Não foi encontrado o arquivo \n" + (pastas.programa / "Listas/Perfil_12.txt").string());
  // Tube 100 x 5: 0.01 x 0.25 pi (10000 - 8100) = 14.92.
  EXPECT_EQ(r.area, "14.92");
}

TEST_F(FavoritosWizard, ReadOnlyProgramFolderKeepsFavouritesInTheUsersCopy) {
  pastas.Escrever("Listas/Perfil_0.txt", {"80   40   2    "});
  pastas.ProibirEscritaPrograma();
  Abrir("[ 100 x 50 x 2", [](TFrm_GR_Dim& f) {
    f.Btn_Adiciona->Click();
    Ok(f);
  });
  EXPECT_EQ(ListaDoArquivo(0), (std::vector<std::string>{"80   40   2    "}));
  const auto copia = testing::Linhas(pastas.usuario / "Listas" / "Perfil_0.txt");
  EXPECT_EQ(copia, (std::vector<std::string>{"80   40   2    ", "100  50   2    "}));
  EXPECT_EQ(std::filesystem::status(pastas.usuario).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // The user's copy is read first from now on.
  int linhas = 0;
  Abrir("[ 1 x 1 x 1", [&](TFrm_GR_Dim& f) {
    linhas = f.LstBx_Favoritos->Items().Count();
    Cancelar(f);
  });
  EXPECT_EQ(linhas, 2);
}

TEST_F(FavoritosWizard, ListLineTooLongForADesignationIsNotOfferedNorLost) {
  const std::string longa = std::string(120, '9');
  pastas.Escrever("Listas/Perfil_0.txt", {longa, "100  50   2    "});
  int linhas = 0;
  Abrir("[ 100 x 50 x 2", [&](TFrm_GR_Dim& f) {
    linhas = f.LstBx_Favoritos->Items().Count();
    f.LstBx_Favoritos->UserSelect(0);
    f.Btn_Remove->Click();
    Ok(f);
  });
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(ListaDoArquivo(0), (std::vector<std::string>{longa}));
}

}  // namespace
}  // namespace pelvarn::vandril
