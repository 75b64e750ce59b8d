// The material tables dialog: the four tables, picking a row by its height in the picture, the row
// of the caller's values, typed strengths and the name given back.

#include "app/dialogs/F_tab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/Input.h"
#include "tests/app/dialogs/DialogsFixture.h"

namespace pelvarn {
namespace {

using testing::DialogsTest;
using testing::ReleaseOver;

// Drives the material table dialog as a user would and checks what its caller gets back. Dialogs
// are built with their table kind and strengths already set, because showing one looks those
// strengths up in the table. Where a dialog is shown, a callback is queued first, since ShowModal
// runs it while the window is open; the callback clicks, types and closes it. The outcome is then
// read from the modal result, from fy and fu, which carry values both ways, and from
// nomeEscolhido.
class DialogsTab : public DialogsTest {
 protected:
  // A fresh dialog, as each caller makes one.
  std::unique_ptr<Tftab> Dialogo(TipoTabela tipo, bool editavel, float fy = 0.0f, float fu = 0.0f) {
    auto dialogo = std::make_unique<Tftab>(nullptr);
    dialogo->tipoTabela = tipo;
    dialogo->editavel = editavel;
    dialogo->fy = fy;
    dialogo->fu = fu;
    return dialogo;
  }
};

TEST_F(DialogsTab, TablesHoldTheirRowsInPictureOrder) {
  struct Linha {
    const char* nome;
    float fy, fu;
  };
  // ASTM A325 and ASTM A325M each appear twice with different strengths, so a name alone does not
  // identify a row; its position does.
  const Linha parafusos[] = {
      {"ASTM A307", 1, 415},           {"ISO 898 Classe 4.6", 235, 390}, {"ASTM A325", 635, 825},
      {"ASTM A325", 560, 725},         {"ASTM A325M", 635, 825},         {"ASTM A325M", 560, 725},
      {"ISO 898 Classe 8.8", 640, 800}, {"ASTM A490", 895, 1035},        {"ASTM A490M", 895, 1035},
      {"ISO 898 Classe 10.9", 900, 1000},
  };
  // The sizes must agree before the loop runs, as the loop indexes both arrays by the same i. The
  // ASSERT ends the test instead of letting it read past the shorter one.
  ASSERT_EQ(std::size(kTabelaParafusos), std::size(parafusos));
  for (std::size_t i = 0; i < std::size(parafusos); ++i) {
    EXPECT_EQ(kTabelaParafusos[i].nome, parafusos[i].nome) << i;
    EXPECT_EQ(kTabelaParafusos[i].fy, parafusos[i].fy) << i;
    EXPECT_EQ(kTabelaParafusos[i].fu, parafusos[i].fu) << i;
  }
  const Linha chumbadores[] = {{"A 36", 250, 400}, {"SAE 1020", 240, 400}, {"SAE 1045", 430, 650}};
  ASSERT_EQ(std::size(kTabelaChumbadores), std::size(chumbadores));
  for (std::size_t i = 0; i < std::size(chumbadores); ++i) {
    EXPECT_EQ(kTabelaChumbadores[i].nome, chumbadores[i].nome) << i;
    EXPECT_EQ(kTabelaChumbadores[i].fy, chumbadores[i].fy) << i;
    EXPECT_EQ(kTabelaChumbadores[i].fu, chumbadores[i].fu) << i;
  }
  const Linha eletrodos[] = {{"6 ou E 60XX", 415, 0}, {"7 ou E 70XX", 485, 0}, {"8 ou E 80XX", 550, 0}};
  ASSERT_EQ(std::size(kTabelaEletrodos), std::size(eletrodos));
  for (std::size_t i = 0; i < std::size(eletrodos); ++i) {
    EXPECT_EQ(kTabelaEletrodos[i].nome, eletrodos[i].nome) << i;
    // An electrode has a single strength, fw, which is kept in the fy column of Linha; the 0 in
    // its fu column is not compared.
    EXPECT_EQ(kTabelaEletrodos[i].fw, eletrodos[i].fy) << i;
  }
  // For the steels this test checks the count alone. Fourteen rows of 26 pixels from 62 end at
  // 426, the first height below the table that picks nothing in the click test.
  EXPECT_EQ(NumeroLinhas(TipoTabela::Acos), 14);
  EXPECT_EQ(NumeroLinhas(TipoTabela::Eletrodos), 3);
  EXPECT_EQ(NumeroLinhas(TipoTabela::Parafusos), 10);
  EXPECT_EQ(NumeroLinhas(TipoTabela::Chumbadores), 3);
}

// Rows are 26 pixels high from 62 (steels) or 48 (the other tables) pixels below the top.
TEST_F(DialogsTab, AClickPicksTheRowUnderTheMouse) {
  struct Caso {
    TipoTabela tipo;
    int y;
    int linha;  // -1: nothing happens
    const char* nome;
    float fy, fu;
  };
  // The heights sit on row edges. For the steels, 87 gives (87 - 62) / 26 = 0 and 88 gives 1, so a
  // row owns its top pixel but not the one after its last. Height 61 needs a check of its own: (61
  // - 62) / 26 truncates to 0 in C++ and would otherwise pick the first row.
  const Caso casos[] = {
      {TipoTabela::Acos, 61, -1, "", 0, 0},
      {TipoTabela::Acos, 62, 0, "ASTM A36", 250, 400},
      {TipoTabela::Acos, 87, 0, "ASTM A36", 250, 400},
      {TipoTabela::Acos, 88, 1, "A572", 250, 365},
      {TipoTabela::Acos, 425, 13, "COS-AR-COR 500", 375, 490},
      {TipoTabela::Acos, 426, -1, "", 0, 0},
      {TipoTabela::Parafusos, 47, -1, "", 0, 0},
      {TipoTabela::Parafusos, 48, 0, "ASTM A307", 1, 415},
      {TipoTabela::Parafusos, 126, 3, "ASTM A325", 560, 725},
      {TipoTabela::Parafusos, 307, 9, "ISO 898 Classe 10.9", 900, 1000},
      {TipoTabela::Parafusos, 308, -1, "", 0, 0},
      {TipoTabela::Chumbadores, 125, 2, "SAE 1045", 430, 650},
      {TipoTabela::Chumbadores, 126, -1, "", 0, 0},
      {TipoTabela::Eletrodos, 100, 2, "8 ou E 80XX", 550, 0},
      {TipoTabela::Eletrodos, 126, -1, "", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.tipo)) + ", Y = " + std::to_string(c.y));
    // A new dialog for each case starts with both strengths at 0 and no name, which is what the
    // cases that pick nothing expect to find afterwards.
    auto dialogo = Dialogo(c.tipo, true);
    // The top is written out again here rather than taken from Descricao, so a changed value there
    // makes the highlight check fail.
    const int topo = c.tipo == TipoTabela::Acos ? 62 : 48;
    ReleaseOver(*dialogo->im, 20, c.y);
    EXPECT_EQ(dialogo->LinhaEscolhida(), c.linha);
    EXPECT_EQ(dialogo->nomeEscolhido, c.nome);
    EXPECT_EQ(dialogo->fy, c.fy);
    EXPECT_EQ(dialogo->fu, c.fu);
    // A click outside the rows must also leave the input untouched; it is still empty because this
    // dialog was never shown and had no row picked.
    if (c.linha < 0) {
      EXPECT_EQ(dialogo->ed_fy->Text(), "");
      continue;
    }
    EXPECT_EQ(dialogo->sel->Top(), c.linha * 26 + topo);
    EXPECT_EQ(dialogo->Caption(), "Tabela de " + std::string(Descricao(c.tipo).titulo));
    // The cast to int matters: std::to_string of the float 250 would give "250.000000", while the
    // input shows "250".
    EXPECT_EQ(dialogo->ed_fy->Text(), std::to_string(static_cast<int>(c.fy)));
    // Electrodes have no fu, so the second input is not compared for them.
    if (c.tipo != TipoTabela::Eletrodos) {
      EXPECT_EQ(dialogo->ed_fu->Text(), std::to_string(static_cast<int>(c.fu)));
    }
  }
}

// Showing looks for the first row of the caller's values and picks it.
TEST_F(DialogsTab, ShowingHighlightsTheFirstRowOfTheCallersValues) {
  struct Caso {
    TipoTabela tipo;
    float fy, fu;
    int linha;  // -1: none matches
    const char* nome;
    const char* titulo;
  };
  // Both strengths must match, except for electrodes: steel 250/401 finds nothing although 250/400
  // is a row. Where two rows hold the same pair, as 635/825 does in rows 2 and 4, the lower index
  // wins.
  const Caso casos[] = {
      {TipoTabela::Parafusos, 635, 825, 2, "ASTM A325", "Tabela de parafusos"},  // not row 4
      {TipoTabela::Parafusos, 560, 725, 3, "ASTM A325", "Tabela de parafusos"},
      {TipoTabela::Parafusos, 1, 415, 0, "ASTM A307", "Tabela de parafusos"},
      {TipoTabela::Eletrodos, 485, 0, 1, "7 ou E 70XX", "Tabela de eletrodos"},
      {TipoTabela::Eletrodos, 485, 999, 1, "7 ou E 70XX", "Tabela de eletrodos"},  // fu does not count
      {TipoTabela::Acos, 300, 400, 4, "COS-CIVIL 300", "Tabela de aços"},
      {TipoTabela::Acos, 0, 0, -1, "", "Tabela de  aços"},
      {TipoTabela::Acos, 250, 401, -1, "", "Tabela de  aços"},
      {TipoTabela::Chumbadores, 240, 400, 1, "SAE 1020", "Tabela de chumbadores"},
      {TipoTabela::Chumbadores, 0, 0, -1, "", "Tabela de chumbadores"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.titulo) + " " + std::to_string(c.fy) + "/" + std::to_string(c.fu));
    auto dialogo = Dialogo(c.tipo, false, c.fy, c.fu);
    // Until the dialog is shown or a row is picked it keeps its design caption; the title of the
    // table replaces it on showing.
    EXPECT_EQ(dialogo->Caption(), "Selecione um tipo de aço desejado");
    services.QueueModal("Tftab", [&](vcl::TForm&) {
      EXPECT_EQ(dialogo->LinhaEscolhida(), c.linha);
      EXPECT_EQ(dialogo->nomeEscolhido, c.nome);
      EXPECT_EQ(dialogo->Caption(), c.titulo);
      if (c.linha >= 0) {
        EXPECT_EQ(dialogo->sel->Top(), c.linha * 26 + Descricao(c.tipo).topoPrimeiraLinha);
      } else {
        // With no row to mark, the highlight bar is expected below the client area, where it
        // cannot be seen.
        EXPECT_GT(dialogo->sel->Top(), dialogo->ClientHeight());
      }
      dialogo->bit_ok->Click();
    });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
    // OK without a matching row gives back the caller's own strengths, so 250/401 returns as
    // 250/401 rather than as zeros.
    EXPECT_EQ(dialogo->fy, c.fy);
    EXPECT_EQ(dialogo->fu, c.fu);
  }
}

// "Definido pelo usuário" when a typed value differs from the picked row's by more than 0.0001.
TEST_F(DialogsTab, TypedValuesAreReturnedWithTheirName) {
  struct Caso {
    const char* fy;
    const char* fu;
    float esperadoFy, esperadoFu;
    const char* nome;
  };
  // The third case is 0.00001 away from the row's 635, within the tolerance, so the row's name
  // stays. The exact comparison of fy still holds, because floats near 635 are about 0.00006 apart
  // and 635.00001 rounds to 635. The first and last cases each change one strength, which is
  // enough to lose the name.
  const Caso casos[] = {
      {"635", "830", 635, 830, "Definido pelo usuário"},
      {"635", "825", 635, 825, "ASTM A325"},
      {"635.00001", "825", 635, 825, "ASTM A325"},
      {"640", "825", 640, 825, "Definido pelo usuário"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fy) + " / " + c.fu);
    auto dialogo = Dialogo(TipoTabela::Parafusos, true);
    services.QueueModal("Tftab", [&](vcl::TForm&) {
      // The height is 48 + 52 + 1 = 101, inside row 2, ASTM A325 with 635/825.
      ReleaseOver(*dialogo->im, 20, 48 + 2 * 26 + 1);
      // Picking the row has filled both inputs, so they are emptied to leave only the typed keys
      // in them.
      dialogo->ed_fy->Clear();
      dialogo->ed_fu->Clear();
      ASSERT_TRUE(vcl::TypeKeys(*dialogo->ed_fy, c.fy));
      ASSERT_TRUE(vcl::TypeKeys(*dialogo->ed_fu, c.fu));
      dialogo->bit_ok->Click();
    });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
    EXPECT_EQ(dialogo->fy, c.esperadoFy);
    EXPECT_EQ(dialogo->fu, c.esperadoFu);
    EXPECT_EQ(dialogo->nomeEscolhido, c.nome);
  }
}

TEST_F(DialogsTab, KeysOfTheInputsAreFiltered) {
  auto dialogo = Dialogo(TipoTabela::Chumbadores, true);
  services.QueueModal("Tftab", [&](vcl::TForm&) {
    dialogo->ed_fy->Clear();
    // The keys a, ; and x are dropped and the comma turns into a point, so the eight keys leave
    // "250.5".
    ASSERT_TRUE(vcl::TypeKeys(*dialogo->ed_fy, "2a5;0x,5"));  // a decimal comma is the point
    EXPECT_EQ(dialogo->ed_fy->Text(), "250.5");
    dialogo->bit_voltar->Click();
  });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
}

// An empty, zero or non-numeric typed value keeps the dialog open with the focus on that input,
// without a message.
TEST_F(DialogsTab, AnInvalidTypedValueKeepsTheDialogOpenOnThatInput) {
  struct Caso {
    const char* fy;
    const char* fu;
    const char* foco;
  };
  // The bad strength is in fy for the first four cases and in fu for the rest, where fy is a good
  // 250, so the focus has to follow the faulty input. "0.0" is zero in another spelling, and
  // "1e40" is a number but exceeds the largest float, about 3.4e38.
  const Caso casos[] = {{"", "400", "ed_fy"},  {"0", "400", "ed_fy"},   {"0.0", "400", "ed_fy"},
                        {"1.2.3", "400", "ed_fy"}, {"250", "", "ed_fu"}, {"250", "--1", "ed_fu"},
                        {"250", "1e40", "ed_fu"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fy) + " / " + c.fu);
    auto dialogo = Dialogo(TipoTabela::Chumbadores, true, 250, 400);
    services.QueueModal("Tftab", [&](vcl::TForm&) {
      // The texts are set directly instead of typed, as the key filter would drop or change some
      // characters before OK could judge them.
      dialogo->ed_fy->SetText(c.fy);
      dialogo->ed_fu->SetText(c.fu);
      dialogo->bit_ok->Click();
      EXPECT_FALSE(dialogo->ModalEnded());
      ASSERT_NE(dialogo->ActiveControl(), nullptr);
      EXPECT_EQ(dialogo->ActiveControl()->Name(), c.foco);
      // The refused OK leaves the window open, so the callback has to close it itself; mrCancel
      // below then comes from this button.
      dialogo->bit_voltar->Click();
    });
    EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
    // The log collects the messages shown to the user, so an empty one means the refusal was
    // silent.
    EXPECT_TRUE(services.Log().empty());
  }
}

TEST_F(DialogsTab, WithoutEditingOkReturnsThePickedRowWithoutLookingAtTheInputs) {
  auto dialogo = Dialogo(TipoTabela::Parafusos, false, 635, 825);
  services.QueueModal("Tftab", [&](vcl::TForm&) {
    EXPECT_FALSE(dialogo->pnl_e->Visible());
    EXPECT_FALSE(dialogo->ed_fy->Enabled());
    EXPECT_FALSE(dialogo->ed_fu->Enabled());
    // Height 48 + 182 = 230 is the top pixel of row 7, ASTM A490. The dialog opened on 635/825, so
    // 895/1035 afterwards can only come from this click.
    ReleaseOver(*dialogo->im, 20, 48 + 7 * 26);
    // With editing on, "0" would be refused; here OK must still succeed and return the picked row.
    dialogo->ed_fy->SetText("0");
    dialogo->ed_fu->SetText("x");
    dialogo->bit_ok->Click();
  });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
  EXPECT_EQ(dialogo->fy, 895.0f);
  EXPECT_EQ(dialogo->fu, 1035.0f);
  EXPECT_EQ(dialogo->nomeEscolhido, "ASTM A490");
}

TEST_F(DialogsTab, ElectrodesShowFwAlone) {
  // 123 is no electrode value; it is there to show that neither the lookup nor the click
  // overwrites fu.
  auto dialogo = Dialogo(TipoTabela::Eletrodos, true, 0, 123);
  services.QueueModal("Tftab", [&](vcl::TForm&) {
    EXPECT_EQ(dialogo->lbl_fy->Caption(), "fw");
    EXPECT_FALSE(dialogo->lbl_fu->Visible());
    EXPECT_FALSE(dialogo->lbl_mpa_fu->Visible());
    EXPECT_FALSE(dialogo->ed_fu->Visible());
    EXPECT_TRUE(dialogo->lbl_mpa_fy->Visible());
    ReleaseOver(*dialogo->im, 20, 48);
    EXPECT_EQ(dialogo->ed_fy->Text(), "415");
    dialogo->bit_ok->Click();
  });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
  EXPECT_EQ(dialogo->fy, 415.0f);
  EXPECT_EQ(dialogo->fu, 123.0f);  // not used for electrodes: left as given
  EXPECT_EQ(dialogo->nomeEscolhido, "6 ou E 60XX");
}

TEST_F(DialogsTab, ADoubleClickTakesTheRowOfItsFirstClickAtOnce) {
  auto dialogo = Dialogo(TipoTabela::Parafusos, true, 635, 825);
  services.QueueModal("Tftab", [&](vcl::TForm&) {
    // A plain OK would refuse this zero and stay open, so mrOk below shows that the double click
    // skips the check of the inputs.
    dialogo->ed_fu->SetText("0");  // not looked at
    // The first click of the double click picks the row under the mouse.
    ReleaseOver(*dialogo->im, 20, 48 + 6 * 26 + 3);
    // The double click is dispatched without a position, so it relies on the row picked just
    // before: 48 + 156 + 3 = 207 lies in row 6.
    dialogo->im->DispatchDblClick();
  });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrOk);
  EXPECT_EQ(dialogo->fy, 640.0f);
  EXPECT_EQ(dialogo->fu, 800.0f);
  EXPECT_EQ(dialogo->nomeEscolhido, "ISO 898 Classe 8.8");
}

TEST_F(DialogsTab, VoltarGivesCancel) {
  auto dialogo = Dialogo(TipoTabela::Acos, true, 250, 400);
  services.QueueModal("Tftab", [&](vcl::TForm&) { dialogo->bit_voltar->Click(); });
  EXPECT_EQ(dialogo->ShowModal(), vcl::mrCancel);
}

// The window is sized to its picture, with the input panel only when the values may be typed and
// the buttons below, either side of the middle.
TEST_F(DialogsTab, TheWindowIsSizedToThePictureOfItsTable) {
  struct Caso {
    TipoTabela tipo;
    bool editavel;
    bool comFigura;
    int largura, altura;  // of the picture area
  };
  // Without a picture the area falls back to a width of 400 and the height of the rows plus 10, as
  // in 48 + 78 + 10 = 136 for the anchor bolts. The picture of 380 by 300 differs from the bolts'
  // fallback of 400 by 318, so the two sources cannot be confused.
  const Caso casos[] = {
      {TipoTabela::Parafusos, true, true, 380, 300},
      {TipoTabela::Parafusos, false, true, 380, 300},
      {TipoTabela::Chumbadores, true, false, 400, 48 + 3 * 26 + 10},
      {TipoTabela::Acos, false, false, 400, 62 + 14 * 26 + 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(Descricao(c.tipo).figura) + (c.editavel ? " editable" : "") +
                 (c.comFigura ? " with picture" : ""));
    // The folder is emptied for each case, or a picture written by an earlier one could still be
    // found.
    std::filesystem::remove_all(pictures);
    if (c.comFigura) WritePicture(std::string(Descricao(c.tipo).figura), c.largura, c.altura);
    auto dialogo = Dialogo(c.tipo, c.editavel);
    services.QueueModal("Tftab", [&](vcl::TForm&) {
      EXPECT_EQ(dialogo->im->Picture().Empty(), !c.comFigura);
      EXPECT_EQ(dialogo->pnl_tabela->Width(), c.largura);
      EXPECT_EQ(dialogo->pnl_tabela->Height(), c.altura);
      EXPECT_EQ(dialogo->sel->Width(), c.largura - 3);
      // The bar is one pixel higher than the 26 pixels of a row.
      EXPECT_EQ(dialogo->sel->Height(), 27);
      EXPECT_EQ(dialogo->pnl_externo->Width(), c.largura);
      EXPECT_EQ(dialogo->pnl_externo->Height(), c.altura + (c.editavel ? dialogo->pnl_e->Height() : 0));
      EXPECT_EQ(dialogo->pnl_e->Visible(), c.editavel);
      EXPECT_EQ(dialogo->bit_ok->Top(), dialogo->pnl_externo->Top() + dialogo->pnl_externo->Height() + 5);
      EXPECT_EQ(dialogo->bit_voltar->Top(), dialogo->bit_ok->Top());
      const int meio = dialogo->ClientWidth() / 2;
      // The buttons leave a gap of 20 pixels centred on the window, 10 on either side of the
      // middle.
      EXPECT_EQ(dialogo->bit_ok->Left() + dialogo->bit_ok->Width(), meio - 10);
      EXPECT_EQ(dialogo->bit_voltar->Left(), meio + 10);
      EXPECT_GE(dialogo->ClientHeight(), dialogo->bit_ok->Top() + dialogo->bit_ok->Height());
      // Rows are picked by their geometry with or without the picture.
      ReleaseOver(*dialogo->im, 10, Descricao(c.tipo).topoPrimeiraLinha);
      EXPECT_EQ(dialogo->LinhaEscolhida(), 0);
      // Changing the width must move the buttons again: 600 / 2 + 10 = 310.
      dialogo->SetClientWidth(600);
      EXPECT_EQ(dialogo->bit_voltar->Left(), 310);
      dialogo->bit_voltar->Click();
    });
    dialogo->ShowModal();
  }
}

TEST_F(DialogsTab, TheGlobalPointerNamesTheDialogWhileItLives) {
  EXPECT_EQ(ftab, nullptr);
  {
    // The inner block ends the dialog's life before the last check, which needs the destructor to
    // have reset ftab.
    Tftab dialogo(nullptr);
    EXPECT_EQ(ftab, &dialogo);
    EXPECT_EQ(dialogo.nomeEscolhido, "");
    EXPECT_FALSE(dialogo.Visible());
  }
  EXPECT_EQ(ftab, nullptr);
}

}  // namespace
}  // namespace pelvarn
