// The steel dialog: the element list, picking a steel from the table picture, typed strengths,
// the checks of "&OK", and the connection form's own steel grid.

#include "app/dialogs/F_aco.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Input.h"
#include "tests/app/dialogs/DialogsFixture.h"
#include "tests/support/ConstrucaoEmTeste.h"

namespace pelvarn {
namespace {

using testing::DialogsTest;
using testing::ReleaseOver;

class DialogsAco : public DialogsTest {
 protected:
  // Registers the elements and fills the dialog's grid as a form's SelecionarAcos does.
  void Registrar(const std::vector<std::string>& nomes) {
    for (const auto& nome : nomes) aco.AdicionarElemento(nome);
    aco.LimparGrade();
    for (const auto& nome : nomes) aco.MostrarElemento(nome);
    aco.DefinirLinhas(static_cast<int>(nomes.size()));
  }
  std::vector<std::string> Linha(int linha) const {
    std::vector<std::string> celulas;
    for (int c = 0; c < 4; ++c) celulas.push_back(aco.sg_aco->Cells(c, linha));
    return celulas;
  }

  Tfaco aco{nullptr};
};

TEST_F(DialogsAco, BuiltHiddenWithTheLayoutOfItsResource) {
  EXPECT_FALSE(aco.Visible());
  EXPECT_EQ(aco.ClientWidth(), 751);
  EXPECT_EQ(aco.ClientHeight(), 376);
  EXPECT_EQ(aco.ContarElementos(), 0);
  const int larguras[] = {84, 109, 33, 33};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(aco.sg_aco->ColWidths(c), larguras[c]) << c;
  EXPECT_EQ(aco.sg_aco->FixedRows(), 0);
  EXPECT_EQ(aco.sg_aco->FixedCols(), 0);
  EXPECT_EQ(aco.sg_aco->RowHeights(0), 20);
  EXPECT_EQ(aco.sel->Height(), 22);
  EXPECT_EQ(aco.sel->Brush().Color(), vcl::clAqua);
  EXPECT_EQ(aco.sel->Pen().Mode(), vcl::pmMask) << "a marker over the row: the steel's name stays readable";
}

TEST_F(DialogsAco, TheBuiltInTableHoldsTheFourteenSteelsInPictureOrder) {
  struct Linha {
    const char* nome;
    float fy, fu;
  };
  const Linha esperadas[] = {
      {"ASTM A36", 250, 400},       {"A572", 250, 365},           {"COS-AR-COR 400", 250, 380},
      {"A572-GRAU 42", 290, 415},   {"COS-CIVIL 300", 300, 400},  {"USI-SAC-300", 300, 400},
      {"COS-AR-COR 400 E", 300, 380}, {"CSN-COR 420", 300, 420},  {"COS-CIVIL 350", 350, 490},
      {"ASTM A572 GR 50", 345, 450}, {"USI-SAC-350", 350, 485},   {"A588", 345, 485},
      {"USI-LN 380", 380, 490},     {"COS-AR-COR 500", 375, 490},
  };
  ASSERT_EQ(std::size(kTabelaAcos), std::size(esperadas));
  for (std::size_t i = 0; i < std::size(esperadas); ++i) {
    EXPECT_EQ(kTabelaAcos[i].nome, esperadas[i].nome) << i;
    EXPECT_EQ(kTabelaAcos[i].fy, esperadas[i].fy) << i;
    EXPECT_EQ(kTabelaAcos[i].fu, esperadas[i].fu) << i;
  }
}

// A release over the picture at height Y picks row (Y - 62) div 22 of the 14 rows.
TEST_F(DialogsAco, AClickOnThePicturePicksTheRowUnderTheMouse) {
  struct Caso {
    int y;
    int linha;  // -1: nothing happens
  };
  const Caso casos[] = {{61, -1}, {62, 0}, {83, 0}, {84, 1}, {150, 4}, {369, 13}, {370, -1}, {2000, -1}};
  for (const Caso& c : casos) {
    Tfaco dialogo(nullptr);
    dialogo.AdicionarElemento("Viga");
    dialogo.MostrarElemento("Viga");
    dialogo.sg_aco->SetRow(0);
    const int topoAntes = dialogo.sel->Top();
    ReleaseOver(*dialogo.im, 30, c.y);
    SCOPED_TRACE("Y = " + std::to_string(c.y));
    if (c.linha < 0) {
      EXPECT_EQ(dialogo.LinhaEscolhida(), -1);
      EXPECT_EQ(dialogo.sel->Top(), topoAntes);
      EXPECT_EQ(dialogo.ed_fy->Text(), "");
      EXPECT_EQ(dialogo.sg_aco->Cells(1, 0), "");
      continue;
    }
    const AcoTabelado& esperado = kTabelaAcos[c.linha];
    EXPECT_EQ(dialogo.LinhaEscolhida(), c.linha);
    EXPECT_EQ(dialogo.sel->Top(), c.linha * 22 + 62);
    EXPECT_EQ(dialogo.TipoEscolhido(), esperado.nome);
    EXPECT_EQ(dialogo.ed_fy->Text(), std::to_string(static_cast<int>(esperado.fy)));
    EXPECT_EQ(dialogo.ed_fu->Text(), std::to_string(static_cast<int>(esperado.fu)));
    EXPECT_EQ(dialogo.Caption(), "Tabela de aços");
    // The grid's current row takes the steel; the element's record is untouched until "&OK".
    EXPECT_EQ(dialogo.sg_aco->Cells(0, 0), "Viga");
    EXPECT_EQ(dialogo.sg_aco->Cells(1, 0), esperado.nome);
    EXPECT_EQ(dialogo.sg_aco->Cells(2, 0), dialogo.ed_fy->Text());
    EXPECT_EQ(dialogo.sg_aco->Cells(3, 0), dialogo.ed_fu->Text());
    EXPECT_EQ(dialogo.ProcurarElemento("Viga")->tipo, "");
  }
}

TEST_F(DialogsAco, AReleaseOverTheHighlightPicksTheRowBeneathIt) {
  Registrar({"Viga"});
  aco.sg_aco->SetRow(0);
  ReleaseOver(*aco.im, 10, 62 + 3 * 22 + 5);  // row 3, the highlight now covers it
  ReleaseOver(*aco.sel, 10, 30);              // 30 pixels below its top: row 4
  EXPECT_EQ(aco.LinhaEscolhida(), 4);
  EXPECT_EQ(aco.sg_aco->Cells(1, 0), "COS-CIVIL 300");
}

TEST_F(DialogsAco, SelecionarTipoAcoPicksTheNamedRowWithoutCase) {
  struct Caso {
    const char* nome;
    bool achou;
    int linha;
  };
  const Caso casos[] = {
      {"usi-sac-300", true, 5},     // same strengths as row 4: ends on the named row
      {"COS-CIVIL 300", true, 4},
      {"asTm a36", true, 0},
      {"COS-AR-COR 500", true, 13},
      {"User", false, -1},
      {"", false, -1},
      {"ASTM A36 ", false, -1},
  };
  for (const Caso& c : casos) {
    Tfaco dialogo(nullptr);
    EXPECT_EQ(dialogo.SelecionarTipoAco(c.nome), c.achou) << c.nome;
    EXPECT_EQ(dialogo.LinhaEscolhida(), c.linha) << c.nome;
    if (c.achou) {
      EXPECT_EQ(dialogo.sel->Top(), c.linha * 22 + 62) << c.nome;
    }
  }
}

TEST_F(DialogsAco, SelectingAGridRowShowsItsSteelWithoutChangingTheGrid) {
  aco.AdicionarElemento("Viga");
  aco.AdicionarElemento("Pilar");
  aco.AdicionarElemento("Tala");
  aco.ProcurarElemento("Pilar")->tipo = "COS-CIVIL 300";
  aco.ProcurarElemento("Pilar")->fy = 300;
  aco.ProcurarElemento("Pilar")->fu = 400;
  aco.ProcurarElemento("Tala")->tipo = "User";
  aco.ProcurarElemento("Tala")->fy = 260;
  aco.ProcurarElemento("Tala")->fu = 410;
  aco.LimparGrade();
  for (const char* nome : {"Viga", "Pilar", "Tala"}) aco.MostrarElemento(nome);
  aco.DefinirLinhas(3);

  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    const auto antes = std::vector{Linha(0), Linha(1), Linha(2)};
    ASSERT_TRUE(aco.sg_aco->UserSelectCell(0, 1));
    EXPECT_EQ(aco.LinhaEscolhida(), 4);
    EXPECT_EQ(aco.sel->Top(), 4 * 22 + 62);
    EXPECT_EQ(aco.ed_fy->Text(), "300");
    EXPECT_EQ(aco.ed_fu->Text(), "400");
    // A typed steel matches no row: nothing changes.
    ASSERT_TRUE(aco.sg_aco->UserSelectCell(0, 2));
    EXPECT_EQ(aco.LinhaEscolhida(), 4);
    EXPECT_EQ(aco.ed_fy->Text(), "300");
    EXPECT_EQ((std::vector{Linha(0), Linha(1), Linha(2)}), antes);
    aco.bit_voltar->Click();
  });
  EXPECT_EQ(aco.ShowModal(), vcl::mrCancel);
}

TEST_F(DialogsAco, ANewElementShowsOneAndOneAndPassesTheCheck) {
  Registrar({"Viga", "Pilar"});
  EXPECT_EQ(Linha(0), (std::vector<std::string>{"Viga", "", "1", "1"}));
  services.QueueModal("Tfaco", [&](vcl::TForm&) { aco.bit_ok->Click(); });
  EXPECT_EQ(aco.ShowModal(), vcl::mrOk);
  EXPECT_TRUE(services.Log().empty());
  const EST_aco* viga = aco.ProcurarElemento("Viga");
  EXPECT_EQ(viga->tipo, "");
  EXPECT_EQ(viga->fy, 1.0f);
  EXPECT_EQ(viga->fu, 1.0f);
}

TEST_F(DialogsAco, OkStoresEveryRowOfAKnownElement) {
  Registrar({"Viga", "Pilar"});
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    aco.sg_aco->UserSelectCell(0, 0);
    ReleaseOver(*aco.im, 10, 62 + 9 * 22);  // ASTM A572 GR 50
    aco.sg_aco->UserSelectCell(0, 1);
    aco.ed_fy->Clear();
    aco.ed_fu->Clear();
    ASSERT_TRUE(vcl::TypeKeys(*aco.ed_fy, "x2a65.5"));  // letters are swallowed
    ASSERT_TRUE(vcl::TypeKeys(*aco.ed_fu, "410"));
    aco.bit_ok->Click();
  });
  EXPECT_EQ(aco.ShowModal(), vcl::mrOk);
  const EST_aco* viga = aco.ProcurarElemento("Viga");
  EXPECT_EQ(viga->tipo, "ASTM A572 GR 50");
  EXPECT_EQ(viga->fy, 345.0f);
  EXPECT_EQ(viga->fu, 450.0f);
  // Typing fills the current row with "User" and both inputs' texts.
  const EST_aco* pilar = aco.ProcurarElemento("Pilar");
  EXPECT_EQ(pilar->tipo, "User");
  EXPECT_EQ(pilar->fy, 265.5f);
  EXPECT_EQ(pilar->fu, 410.0f);
}

// At the first row whose strengths are not both above 0 the message names its element, the dialog
// stays open and nothing is stored.
TEST_F(DialogsAco, OkRefusesARowWithoutValidStrengths) {
  struct Caso {
    const char* fy;
    const char* fu;
  };
  const Caso casos[] = {{"0", "400"}, {"250", "0"}, {"", "400"}, {"-250", "400"}, {"250", "1.2.3"},
                        {"1e39", "400"}, {"1e20", "1e20"}, {"1001", "1100"}, {"250", "1e39"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fy) + " / " + c.fu);
    Tfaco dialogo(nullptr);
    for (const char* nome : {"Viga", "Pilar"}) dialogo.AdicionarElemento(nome);
    for (const char* nome : {"Viga", "Pilar"}) dialogo.MostrarElemento(nome);
    dialogo.DefinirLinhas(2);
    services.ClearLog();
    services.QueueModal("Tfaco", [&](vcl::TForm&) {
      dialogo.sg_aco->SetCells(1, 0, "User");
      dialogo.sg_aco->SetCells(2, 0, "300");
      dialogo.sg_aco->SetCells(3, 0, "400");
      dialogo.sg_aco->SetCells(1, 1, "User");
      dialogo.sg_aco->SetCells(2, 1, c.fy);
      dialogo.sg_aco->SetCells(3, 1, c.fu);
      dialogo.bit_ok->Click();
      EXPECT_FALSE(dialogo.ModalEnded());
      EXPECT_EQ(dialogo.ModalResult(), vcl::mrNone);
      dialogo.bit_voltar->Click();
    });
    EXPECT_EQ(dialogo.ShowModal(), vcl::mrCancel);
    EXPECT_EQ(services.LogTexts(), std::vector<std::string>{"Selecione valores válidos para Pilar!"});
    EXPECT_EQ(dialogo.ProcurarElemento("Viga")->tipo, "");
    EXPECT_EQ(dialogo.ProcurarElemento("Viga")->fy, 1.0f);
  }
}

TEST_F(DialogsAco, VoltarStoresNothing) {
  Registrar({"Viga"});
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    aco.sg_aco->UserSelectCell(0, 0);
    ReleaseOver(*aco.im, 10, 70);
    aco.bit_voltar->Click();
  });
  EXPECT_EQ(aco.ShowModal(), vcl::mrCancel);
  EXPECT_EQ(aco.ProcurarElemento("Viga")->tipo, "");
  EXPECT_EQ(aco.ProcurarElemento("Viga")->fy, 1.0f);
}

TEST_F(DialogsAco, ShowingSizesTheGridToItsFilledRowsAndHidingResetsIt) {
  Registrar({"Viga", "Pilar", "Tala"});
  aco.DefinirLinhas(6);
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    EXPECT_EQ(aco.sg_aco->RowCount(), 3);
    EXPECT_EQ(aco.sg_aco->Height(), 3 * 20 + 3 + 1);
    EXPECT_TRUE(aco.ed_fy->Enabled());
    EXPECT_TRUE(aco.ed_fu->Enabled());
    // Nothing picked yet: no row matches, the highlight is out of sight.
    EXPECT_EQ(aco.Caption(), "Tabela de  aços");
    EXPECT_GT(aco.sel->Top(), aco.ClientHeight());
    aco.bit_voltar->Click();
  });
  aco.ShowModal();
  EXPECT_EQ(aco.sg_aco->RowCount(), 15);
}

TEST_F(DialogsAco, ShowingAgainHighlightsThePickedSteelAndKeepsTheGrid) {
  Registrar({"Viga", "Pilar"});
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    aco.sg_aco->UserSelectCell(0, 0);
    ReleaseOver(*aco.im, 10, 62 + 22 + 1);  // A572 for Viga
    aco.sg_aco->UserSelectCell(0, 1);       // Pilar has no steel: the pick stays
    aco.ed_fy->Clear();
    aco.ed_fu->Clear();
    ASSERT_TRUE(vcl::TypeKeys(*aco.ed_fy, "260"));
    ASSERT_TRUE(vcl::TypeKeys(*aco.ed_fu, "410"));
    aco.bit_ok->Click();
  });
  ASSERT_EQ(aco.ShowModal(), vcl::mrOk);
  ASSERT_EQ(aco.ProcurarElemento("Pilar")->tipo, "User");

  aco.LimparGrade();
  aco.MostrarElemento("Viga");
  aco.MostrarElemento("Pilar");
  aco.DefinirLinhas(2);
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    EXPECT_EQ(aco.Caption(), "Tabela de aços");
    EXPECT_EQ(aco.LinhaEscolhida(), 1);
    EXPECT_EQ(aco.sel->Top(), 22 + 62);
    EXPECT_EQ(Linha(0), (std::vector<std::string>{"Viga", "A572", "250", "365"}));
    EXPECT_EQ(Linha(1), (std::vector<std::string>{"Pilar", "User", "260", "410"}));
    aco.bit_ok->Click();
  });
  ASSERT_EQ(aco.ShowModal(), vcl::mrOk);
  EXPECT_EQ(aco.ProcurarElemento("Pilar")->fy, 260.0f);
}

TEST_F(DialogsAco, TheWindowTakesTheSizeOfThePicture) {
  {
    // Without the picture the design size stays and rows are picked by their geometry.
    services.QueueModal("Tfaco", [&](vcl::TForm&) {
      EXPECT_TRUE(aco.im->Picture().Empty());
      EXPECT_EQ(aco.ClientWidth(), 751);
      EXPECT_EQ(aco.ClientHeight(), 376);
      ReleaseOver(*aco.im, 10, 369);
      EXPECT_EQ(aco.LinhaEscolhida(), 13);
      aco.bit_voltar->Click();
    });
    aco.ShowModal();
  }
  WritePicture("TAB_ACO1.BMP", 500, 400);  // looked up without case
  services.QueueModal("Tfaco", [&](vcl::TForm&) {
    EXPECT_EQ(aco.im->Picture().Width(), 500);
    EXPECT_EQ(aco.ClientWidth(), aco.pnl_dir->Width() + 500);
    EXPECT_EQ(aco.ClientHeight(), 400);
    EXPECT_EQ(aco.pnl_tabela->Width(), 500);
    EXPECT_EQ(aco.pnl_tabela->Height(), 400);
    EXPECT_EQ(aco.sel->Width(), 497);
    EXPECT_EQ(aco.pnl_dir->Left(), 500);
    aco.bit_voltar->Click();
  });
  aco.ShowModal();
}

TEST_F(DialogsAco, ElementsAreFoundWithoutCaseAndReplacedByName) {
  EST_aco* viga = aco.AdicionarElemento("Viga");
  aco.AdicionarElemento("Pilar");
  aco.AdicionarElemento("Viga");  // duplicates are not checked
  EXPECT_EQ(aco.ContarElementos(), 3);
  EXPECT_EQ(aco.ProcurarElemento("VIGA"), viga);
  EXPECT_EQ(aco.ElementoAtual(), viga);
  EXPECT_EQ(aco.ProcurarElemento("Chapa"), nullptr);
  EXPECT_EQ(aco.ElementoAtual(), nullptr);

  aco.DefinirElemento(std::make_unique<EST_aco>(EST_aco{"viga", "A588", 345, 485}));
  EXPECT_EQ(aco.ContarElementos(), 3);
  EXPECT_EQ(viga->elemento, "viga");
  EXPECT_EQ(viga->tipo, "A588");
  EXPECT_EQ(viga->fy, 345.0f);
  EXPECT_EQ(aco.Elemento(2).tipo, "");  // only the first of a name

  aco.DefinirElemento(std::make_unique<EST_aco>(EST_aco{"Tala", "USI-LN 380", 380, 490}));
  ASSERT_EQ(aco.ContarElementos(), 4);
  EXPECT_EQ(aco.Elemento(3).elemento, "Tala");
  EXPECT_EQ(aco.Elemento(3).fu, 490.0f);
}

TEST_F(DialogsAco, ValorAcoGivesFyForTheKeyFyAndFuForAnyOther) {
  aco.DefinirElemento(std::make_unique<EST_aco>(EST_aco{"Viga", "ASTM A36", 250, 400}));
  aco.AdicionarElemento("Pilar");
  struct Caso {
    const char* elemento;
    const char* chave;
    float valor;
  };
  const Caso casos[] = {{"viga", "FY", 250}, {"Viga", "fy", 250}, {"viga", "x", 400}, {"VIGA", "fu", 400},
                        {"Viga", "", 400},   {"Pilar", "fy", 1},  {"Pilar", "fu", 1},  {"Chapa", "fy", 0},
                        {"", "fu", 0}};
  for (const Caso& c : casos) EXPECT_EQ(aco.ValorAco(c.elemento, c.chave), c.valor) << c.elemento << " " << c.chave;
}

TEST_F(DialogsAco, MostrarElementoFillsTheFirstFreeOfNineRows) {
  aco.DefinirElemento(std::make_unique<EST_aco>(EST_aco{"Viga", "A588", 345.5f, 485.125f}));
  aco.MostrarElemento("Chapa");  // unknown: nothing
  EXPECT_EQ(aco.sg_aco->Cells(0, 0), "");
  aco.sg_aco->SetCells(0, 0, "Pilar");
  aco.MostrarElemento("viga");
  EXPECT_EQ(Linha(1), (std::vector<std::string>{"Viga", "A588", "345.5", "485.13"}));
  for (int linha = 2; linha < 9; ++linha) aco.sg_aco->SetCells(0, linha, "x");
  aco.DefinirLinhas(20);
  aco.MostrarElemento("Viga");
  EXPECT_EQ(aco.sg_aco->Cells(0, 9), "");
  aco.LimparGrade();
  for (int linha = 0; linha < 9; ++linha) EXPECT_EQ(aco.sg_aco->Cells(0, linha), "");
}

// The connection form's own grid.
TEST_F(DialogsAco, MostrarAcoWritesTheFormsGridOrEmptiesItForAnEmptyName) {
  aco.DefinirElemento(std::make_unique<EST_aco>(EST_aco{"Viga", "ASTM A36", 250, 400}));
  vcl::TStringGrid grade(nullptr);
  grade.SetColCount(4);
  grade.SetRowCount(4);
  grade.SetCells(0, 0, "Pilar");
  EXPECT_EQ(MostrarAco(grade, aco, "Chapa"), nullptr);
  EXPECT_EQ(grade.Cells(0, 1), "");
  EXPECT_EQ(MostrarAco(grade, aco, "VIGA"), aco.ProcurarElemento("Viga"));
  EXPECT_EQ(grade.Cells(0, 1), "Viga");
  EXPECT_EQ(grade.Cells(1, 1), "ASTM A36");
  EXPECT_EQ(grade.Cells(2, 1), "250");
  EXPECT_EQ(grade.Cells(3, 1), "400");
  for (const char* curto : {"", "V", "Ç"}) {
    MostrarAco(grade, aco, "Viga");
    EXPECT_EQ(MostrarAco(grade, aco, curto), nullptr);
    for (int linha = 0; linha < 4; ++linha) EXPECT_EQ(grade.Cells(0, linha), "") << curto;
  }
}

TEST_F(DialogsAco, AjustarGradeAcoSizesTheGridUpToTheFirstEmptyRow) {
  struct Caso {
    int preenchidas;
    int linhas;
    int altura;  // rows of 20 pixels plus one line each and one more
  };
  const Caso casos[] = {{3, 6, 4 * 20 + 4 + 1}, {6, 6, 6 * 20 + 6 + 1}, {0, 5, 1 * 20 + 1 + 1}};
  for (const Caso& c : casos) {
    vcl::TStringGrid grade(nullptr);
    grade.SetFixedRows(0);
    grade.SetDefaultRowHeight(20);
    grade.SetRowCount(c.linhas);
    for (int linha = 0; linha < c.preenchidas; ++linha) grade.SetCells(0, linha, "E" + std::to_string(linha));
    AjustarGradeAco(grade);
    EXPECT_EQ(grade.Height(), c.altura) << c.preenchidas << " of " << c.linhas;
  }
}

TEST_F(DialogsAco, RecarregarElementosCopiesTheFormsRowsUpToTheFirstEmptyOne) {
  aco.AdicionarElemento("Viga");
  aco.AdicionarElemento("Pilar");
  aco.AdicionarElemento("Tala");
  aco.sg_aco->SetCells(0, 5, "velho");
  vcl::TStringGrid grade(nullptr);
  grade.SetRowCount(5);
  grade.SetCells(0, 0, "Pilar");
  grade.SetCells(0, 1, "Desconhecido");
  grade.SetCells(0, 2, "Viga");
  grade.SetCells(0, 4, "Tala");  // after the empty row: not shown
  RecarregarElementos(grade, aco);
  EXPECT_EQ(aco.sg_aco->Cells(0, 0), "Pilar");
  EXPECT_EQ(aco.sg_aco->Cells(0, 1), "Viga");
  EXPECT_EQ(aco.sg_aco->Cells(0, 2), "");
  EXPECT_EQ(aco.sg_aco->Cells(0, 5), "");
}

// The grid of either build on the same elements: the host library's forms size the grid to their
// elements, so a further element adds its row and a negative count trims the grid to the rows
// filled from the top; the program leaves the count as it was set.
TEST_F(DialogsAco, GradeDeCadaConstrucao) {
  struct Caso {
    Construcao construcao;
    int linhasDepoisDoTerceiro;  // two listed, a third shown
    int linhasAposNegativo;      // DefinirLinhas(-1) over a grid of five rows, three filled
  };
  const Caso casos[] = {{Construcao::Programa, 2, -1}, {Construcao::BibliotecaHost, 3, 3}};
  for (const Caso& caso : casos) {
    test::ConstrucaoEmTeste construcao(caso.construcao);
    Tfaco dialogo{nullptr};
    for (const char* nome : {"Viga", "Pilar", "Chapa"}) dialogo.AdicionarElemento(nome);
    dialogo.LimparGrade();
    dialogo.MostrarElemento("Viga");
    dialogo.MostrarElemento("Pilar");
    dialogo.DefinirLinhas(2);
    dialogo.MostrarElemento("Chapa");
    EXPECT_EQ(dialogo.sg_aco->RowCount(), caso.linhasDepoisDoTerceiro);
    EXPECT_EQ(dialogo.sg_aco->Cells(0, 2), "Chapa");

    dialogo.DefinirLinhas(5);
    if (caso.construcao == Construcao::BibliotecaHost) {
      dialogo.DefinirLinhas(-1);
      EXPECT_EQ(dialogo.sg_aco->RowCount(), caso.linhasAposNegativo);
      dialogo.DefinirLinhas(-1);
      EXPECT_EQ(dialogo.sg_aco->RowCount(), 3) << "every row filled: the count stays";
    }
  }
}

// The host's own operations on the elements: removal by name and the flag of edited strengths.
TEST_F(DialogsAco, RemoverElementoEResistenciasEditadas) {
  aco.AdicionarElemento("Viga");
  aco.AdicionarElemento("Nervuras");
  aco.RemoverElemento("nervuras");
  aco.RemoverElemento("Inexistente");
  EXPECT_EQ(aco.ContarElementos(), 1);
  EXPECT_EQ(aco.ProcurarElemento("Nervuras"), nullptr);
  EXPECT_NE(aco.ProcurarElemento("Viga"), nullptr);
  // A name held twice: the removal takes the first, and the look-up then finds the other.
  EST_aco* outraViga = aco.AdicionarElemento("VIGA");
  aco.RemoverElemento("viga");
  EXPECT_EQ(aco.ContarElementos(), 1);
  EXPECT_EQ(aco.ProcurarElemento("Viga"), outraViga);

  EXPECT_FALSE(aco.Alterado());
  aco.ed_fy->SetText("345");
  EXPECT_TRUE(aco.Alterado());
  aco.OnActivate(&aco);
  EXPECT_FALSE(aco.Alterado());
  aco.ed_fu->SetText("450");
  EXPECT_TRUE(aco.Alterado());
}

}  // namespace
}  // namespace pelvarn
