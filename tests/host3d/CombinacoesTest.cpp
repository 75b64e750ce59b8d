// The load-combinations window of a host connection form, in-process on C records: its grid (forces
// by name, ratios, the row chosen from the host's ratios), the look of each row (governing bold,
// ratio of 1 or more and failed runs red, the current row highlighted), its width, and the "Combinações" button of
// the served forms opening it with the form's ratios.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/EstadoHost.h"
#include "app/framework/F_combinacoes.h"
#include "host3d/F_gerente.h"
#include "platform/vcl/ComCtrls.h"
#include "tests/app/framework/RegistroHostTeste.h"
#include "tests/host3d/AmbienteHost.h"

namespace pelvarn::host3d {
namespace {

using pelvarn::testing::RegistroHostTeste;

using Host3dCombinacoes = AmbienteHost;

// Five combinations of a single web cleat: the third governed the verification, the second holds
// the largest ratio the host's records carry (the row shown as current), the fourth failed.
struct Cenario {
  RegistroHostTeste registro{3};
  std::vector<double> razoes{0.123456, 0.95, 1.0, -1.0, 0.0};
  int governante = 2;
  Cenario() {
    const float razoesHost[] = {0.2f, 0.9f, 0.9f, -1.0f, 0.3f};
    registro.Combinar({"NSd1=10", "VSd1=2.5"});
    registro.Combinar({"VSd1=7", "MSd1=3"});  // no NSd1: its cell stays empty; MSd1 is no force of type 3
    registro.Combinar({"nsd1=-4", "VSd1=0"});
    registro.Combinar({"NSd1=1", "VSd1=1"});
    registro.Combinar({"NSd1=2", "VSd1=2"});
    for (int i = 0; i < 5; ++i) registro.Combinacao(i).sdrd = razoesHost[i];
    janela = std::make_unique<TFCombinacoes>(nullptr, 3, &registro.combinacoes);
    janela->DefinirGovernante(governante);
    janela->DefinirRazoes(razoes);
    janela->PreencherGrade();
  }
  std::unique_ptr<TFCombinacoes> janela;
};

TEST_F(Host3dCombinacoes, GradeComForcasERazoes) {
  Cenario c;
  TFCombinacoes& janela = *c.janela;
  vcl::TStringGrid& grade = *janela.SG_combinacoes;
  ASSERT_EQ(grade.RowCount(), 6);
  ASSERT_EQ(grade.ColCount(), 4) << "NSd1, VSd1, the name and the ratio";

  struct Celula {
    int col, row;
    const char* texto;
  };
  const Celula celulas[] = {
      {0, 0, ""},         {1, 0, "NSd1"},          {2, 0, "VSd1"},  {3, 0, "Sd/Rd"},
      {0, 1, "Combinação 1"}, {1, 1, "10"},        {2, 1, "2.5"},   {3, 1, "0.123"},
      {0, 2, "Combinação 2"}, {1, 2, ""},          {2, 2, "7"},     {3, 2, "0.95"},
      {1, 3, "-4"},       {2, 3, "0"},             {3, 3, "1"},     {3, 4, "-1"},
      {0, 5, "Combinação 5"}, {3, 5, "0"},
  };
  for (const Celula& e : celulas) EXPECT_EQ(grade.Cells(e.col, e.row), e.texto) << e.col << "," << e.row;

  EXPECT_EQ(grade.Row(), 2) << "the first row of the largest ratio the host's records hold";
  EXPECT_EQ(janela.ClientWidth(), 2 * 8 + 665);
  EXPECT_EQ(janela.BitBtn3->Left(), 292) << "681 / 2 - 97 / 2, rounded";
}

TEST_F(Host3dCombinacoes, CorDeCadaLinha) {
  Cenario c;
  TFCombinacoes& janela = *c.janela;
  struct Caso {
    int col, row;
    vcl::TColor pincel, fonte;
    bool negrito;
    const char* porque;
  };
  const Caso casos[] = {
      {1, 1, vcl::clWindow, vcl::clBlack, false, "0.123, not current"},
      {2, 2, vcl::clMenuHighlight, vcl::clMenuText, false, "0.95, the current row"},
      {0, 2, vcl::clBtnFace, vcl::clBlack, false, "the fixed name cell is never selected"},
      {1, 3, vcl::clWindow, vcl::clRed, true, "the governing row is bold, red by its ratio of 1"},
      {0, 3, vcl::clBtnFace, vcl::clRed, true, "the whole governing row"},
      {1, 4, vcl::clWindow, vcl::clRed, false, "a failed run (-1) is red"},
      {1, 5, vcl::clWindow, vcl::clBlack, false, "no run yet (0)"},
      {3, 0, vcl::clBtnFace, vcl::clWindowText, false, "the header row"},
  };
  for (const Caso& caso : casos) {
    const vcl::TCellLook look = janela.SG_combinacoes->CellLook(caso.col, caso.row);
    EXPECT_EQ(look.brushColor, caso.pincel) << caso.porque;
    EXPECT_EQ(look.fontColor, caso.fonte) << caso.porque;
    EXPECT_EQ(look.fontStyle.Contains(vcl::fsBold), caso.negrito) << caso.porque;
  }

  // Another governing row: the ratio of 1 stays red, one of 0.95 black, also as the current row.
  janela.DefinirGovernante(0);
  EXPECT_EQ(janela.SG_combinacoes->CellLook(1, 3).fontColor, vcl::clRed);
  janela.SG_combinacoes->SetRow(3);
  EXPECT_EQ(janela.SG_combinacoes->CellLook(1, 3).fontColor, vcl::clRed);
  EXPECT_EQ(janela.SG_combinacoes->CellLook(1, 2).fontColor, vcl::clBlack);
}

TEST_F(Host3dCombinacoes, GradeSemForcasOuSemRazoes) {
  struct Caso {
    int tipo;
    float razaoHost;
    int colunas, linhaAtual;
  };
  const Caso casos[] = {
      {9, 0.5f, 1, 1},   // a type without forces: the name column alone
      {6, 0.0f, 5, 1},   // no positive ratio in the host's records: the first row
      {6, -1.0f, 5, 1},
  };
  for (const Caso& caso : casos) {
    RegistroHostTeste r(caso.tipo);
    r.Combinar({"NSd1=1"}).sdrd = caso.razaoHost;
    r.Combinar({"NSd1=2"}).sdrd = caso.razaoHost;
    TFCombinacoes janela(nullptr, caso.tipo, &r.combinacoes);
    janela.PreencherGrade();
    EXPECT_EQ(janela.SG_combinacoes->ColCount(), caso.colunas) << caso.tipo;
    EXPECT_EQ(janela.SG_combinacoes->Row(), caso.linhaAtual) << caso.tipo;
    EXPECT_EQ(janela.SG_combinacoes->Cells(0, 2), "Combinação 2") << caso.tipo;
  }
}

// The served forms carry the button (the flexible end plate as Button3) at the end of the tool bar,
// and it shows the window with the form's governing combination and ratios, each force's heading
// with the unit the form labels its input with (forces in the settings' force unit, moments in
// it times the length); "Sair" closes it.
TEST_F(Host3dCombinacoes, BotaoDoFormularioAbreAJanela) {
  struct Caso {
    int tipo;
    const char* botao;
    std::vector<std::string> cabecalhos;  // of the force columns
  };
  const Caso casos[] = {{3, "Button1", {"NSd1 (kgf)", "VSd1 (kgf)"}},
                        {10, "Button3", {"NSd1 (kgf)", "VSd1 (kgf)"}},
                        {21, "Button1", {"NSd1 (kgf)", "VSd1 (kgf)"}},
                        {22, "Button1", {"NSd1 (kgf)", "VSd1 (kgf)", "MSd1 (kgf.cm)"}},
                        {50, "Button1", {"NSd1 (kgf)", "VSd1 (kgf)"}}};
  for (const Caso& caso : casos) {
    RegistroHostTeste r(caso.tipo);
    r.Combinar({"NSd1=1", "VSd1=2"});
    CvLista lista{};
    CvListaAcrescentar(&lista, &r.registro);
    {
      TFGerente gerente(nullptr);
      gerente.Iniciar(&lista);
      Tfpai* f = gerente.FormAtual();
      ASSERT_NE(f, nullptr) << caso.tipo;
      auto* botao = f->Find<vcl::TToolButton>(caso.botao);
      ASSERT_NE(botao, nullptr) << caso.tipo;
      EXPECT_EQ(botao->Caption(), "Combinações");
      auto* barra = f->Find<vcl::TToolBar>("pai_ferramentas");
      ASSERT_NE(barra, nullptr);
      EXPECT_EQ(barra->Controls(barra->ControlCount() - 1), botao) << caso.tipo;
      f->Host()->combinacaoGovernante = 0;
      f->Host()->razoesCombinacao = {0.5};
      servicos.QueueModal("TFCombinacoes", [&caso](vcl::TForm& janela) {
        auto& c = dynamic_cast<TFCombinacoes&>(janela);
        for (std::size_t k = 0; k < caso.cabecalhos.size(); ++k)
          EXPECT_EQ(c.SG_combinacoes->Cells(static_cast<int>(k) + 1, 0), caso.cabecalhos[k]) << caso.tipo;
        EXPECT_EQ(c.SG_combinacoes->Cells(static_cast<int>(caso.cabecalhos.size()) + 1, 1), "0.5");
        EXPECT_TRUE(c.SG_combinacoes->CellLook(1, 1).fontStyle.Contains(vcl::fsBold));
        c.BitBtn3->Click();
      });
      botao->Click();
      EXPECT_EQ(FCombinacoes, nullptr) << "freed when it closed";
      gerente.BitBtn2Click(nullptr);
    }
    CvListaLiberar(&lista);
  }
}

}  // namespace
}  // namespace pelvarn::host3d
