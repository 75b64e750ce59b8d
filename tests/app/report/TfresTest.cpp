// The summary window: usage bands, section titles between rules, its tables, the legend and the
// buttons that decide whether the report follows.

#include <gtest/gtest.h>

#include "platform/richdoc/TextDump.h"
#include "platform/vcl/Input.h"
#include "tests/app/report/RelatorioFixture.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;

class ReportTfres : public RelatorioTeste {
 protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    CriarJanelas();
  }
  const richdoc::Document& Doc() const { return fres->rv->Document(); }
};

TEST(ReportTfresBands, UsageBandTakesTheFloorOfThePercentage) {
  struct Caso {
    float porcentagem;
    int estilo;
    vcl::TColor cor;
  };
  const Caso casos[] = {
      {0.0f, 11, vcl::RGB(0, 255, 255)},     {20.0f, 11, vcl::RGB(0, 255, 255)},
      {20.9f, 11, vcl::RGB(0, 255, 255)},    {21.0f, 12, vcl::RGB(0, 0, 255)},
      {40.99f, 12, vcl::RGB(0, 0, 255)},     {41.0f, 13, vcl::RGB(0, 128, 0)},
      {60.5f, 13, vcl::RGB(0, 128, 0)},      {61.0f, 14, vcl::RGB(128, 128, 0)},
      {80.9f, 14, vcl::RGB(128, 128, 0)},    {81.0f, 15, vcl::RGB(255, 190, 0)},
      {100.0f, 15, vcl::RGB(255, 190, 0)},   {100.5f, 15, vcl::RGB(255, 190, 0)},
      {100.9f, 15, vcl::RGB(255, 190, 0)},   {101.0f, 16, vcl::RGB(255, 0, 0)},
      {1.005f * 100.0f, 15, vcl::RGB(255, 190, 0)}, {-5.0f, 11, vcl::RGB(0, 255, 255)},
      {1e9f, 16, vcl::RGB(255, 0, 0)},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Tfres::EstiloPorcentagem(c.porcentagem), c.estilo) << c.porcentagem;
    EXPECT_EQ(Tfres::CorPorcentagem(c.porcentagem), c.cor) << c.porcentagem;
  }
}

TEST(ReportTfresBands, LegendBandsOfAPanel440High) {
  const auto faixas = FaixasLegenda(440);
  const int esperado[7] = {0, 73, 146, 220, 293, 366, 440};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(faixas[static_cast<std::size_t>(k)].topo, esperado[k]) << k;
    EXPECT_EQ(faixas[static_cast<std::size_t>(k)].base, esperado[k + 1]) << k;
  }
}

TEST_F(ReportTfres, SectionTitlesStandBetweenRules) {
  struct Caso {
    int nivel2;
    std::string texto;
    int estiloTexto;
    int estiloParagrafo;
    std::string esperado;
  };
  const Caso casos[] = {
      {0, "2.Verificação da altura da tala", 2, 0, "[rule]\np2 {2:2.Verificação da altura da tala}\n[rule]\n"},
      {1, "2.1.Verificação do cisalhamento", 2, 0, "p0 {2:2.1.Verificação do cisalhamento}\n"},
      {0, "", 2, 4, "p4 {2:}\n"},
      {0, " com branco", 1, 0, "p0 {1: com branco}\n"},
      {0, "A ligação foi dimensionada com êxito!", 4, 0, "p0 {4:A ligação foi dimensionada com êxito!}\n"},
  };
  for (const Caso& c : casos) {
    fres->rv->Clear();
    valores.DefinirInteiro(ValoresEntrada::kContadorTitulo2, c.nivel2);
    fres->AdicionarLinha(c.texto, c.estiloTexto, c.estiloParagrafo);
    EXPECT_EQ(DumpComEstilos(Doc()), c.esperado) << c.texto;
  }
  const auto& regua = std::get<richdoc::Rule>(
      (fres->rv->Clear(), valores.DefinirInteiro(ValoresEntrada::kContadorTitulo2, 0),
       fres->AdicionarLinha("t", 2, 0), Doc().Blocks()[0]));
  EXPECT_EQ(regua.width, 2);
  EXPECT_EQ(regua.color, (richdoc::Color{0, 0, 0}));
}

TEST_F(ReportTfres, InputTableOfTheSummary) {
  fres->larguraValor = 999;
  fres->IniciarTabela(4, 2, 550);
  EXPECT_EQ(fres->larguraValor, 180) << "a new summary table takes the default widths";
  fres->larguraValor = 280;
  fres->AdicionarTituloTabela("Dados de entrada");
  fres->AdicionarLinhaTabela("Viga", "W 310 x 32.7");
  fres->AdicionarLinhaTabela("", "");
  fres->AdicionarLinhaTabela("Esforço cortante atuante(Vsd)", "30 kN ");
  fres->InserirTabela();
  EXPECT_EQ(DumpComEstilos(Doc()),
            "[row] | p1 {2:  Dados de entrada}\n"
            "[row] | p3 {2:  Viga} | p3 {0:  W 310 x 32.7}\n"
            "[row] | |\n"
            "[row] | p3 {2:  Esforço cortante atuante(Vsd)} | p3 {0:  30 kN }\n");
  const auto& tabela = std::get<richdoc::Table>(Doc().Blocks()[0]);
  EXPECT_FALSE(tabela.Cell(0, 0).color.has_value()) << "the summary's title row has no colour";
  EXPECT_EQ(tabela.Cell(0, 0).colSpan, 2);
  EXPECT_EQ(tabela.Cell(1, 1).bestWidth, 280);
  EXPECT_EQ(tabela.cellSpacing, 0);
}

TEST_F(ReportTfres, LabelRowsMergeTheTitleRowAgain) {
  // A row written before any title: the title row is merged by the label rows all the same.
  fres->IniciarTabela(2, 2, 0);
  fres->AdicionarLinhaTabela("Solda", "E70XX");
  fres->AdicionarLinhaTabela("Viga", "VS 300");
  fres->InserirTabela();
  EXPECT_EQ(richdoc::DumpText(Doc()), "  Solda\n  Viga |   VS 300\n");
}

TEST_F(ReportTfres, PicturesStandOnTheBaseline) {
  fres->AdicionarFigura(Imagem("CERTO.bmp"));
  EXPECT_EQ(DumpComEstilos(Doc()), "p0 {0:    }\np0 {pic certo.bmp baseline}\n");
}

TEST_F(ReportTfres, LegendAndButtonsArePlacedWhenShownAndResized) {
  servicos->QueueModal("Tfres", [](vcl::TForm& janela) {
    auto& r = static_cast<Tfres&>(janela);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(r.imp[k]->Picture().Empty()) << "por" << k + 1 << ".bmp";
    const int altura = r.pleft->Height();
    const auto faixas = FaixasLegenda(altura);
    const auto& operacoes = r.im->Canvas().Operations();
    EXPECT_EQ(operacoes.size(), 6u);
    for (std::size_t k = 0; k < operacoes.size() && k < 6; ++k) {
      EXPECT_EQ(operacoes[k].rect.Top, faixas[k].topo);
      EXPECT_EQ(operacoes[k].rect.Bottom, faixas[k].base);
      EXPECT_EQ(operacoes[k].rect.Right, r.im->Width());
      EXPECT_EQ(r.imp[k]->Left(), 4);
    }
    EXPECT_EQ(operacoes[0].brushColor, vcl::RGB(0, 255, 255));
    EXPECT_EQ(operacoes[5].brushColor, vcl::RGB(255, 0, 0));
    // Centred on its band: trunc(b * (k + 0.5) - height div 2).
    const float b = static_cast<float>(altura * (1.0 / 6.0));
    EXPECT_EQ(r.imp[2]->Top(), static_cast<int>(b * 2.5 - r.imp[2]->Height() / 2));
    r.bit_continuar->Click();
  });
  EXPECT_EQ(fres->ShowModal(), vcl::mrOk);

  // The buttons stand side by side, centred, one button width apart.
  fres->SetClientWidth(1000);
  const int h = fres->p_baixo->Width() / 2;
  const int w = fres->bit_continuar->Width();
  EXPECT_EQ(fres->bit_voltar->Left(), static_cast<int>(h - 1.5 * w));
  EXPECT_EQ(fres->bit_continuar->Left(), static_cast<int>(h + 0.5 * w));
  servicos->ExpectAllConsumed();
}

TEST_F(ReportTfres, ButtonsAndClosingGiveTheModalResults) {
  struct Caso {
    std::string como;
    std::function<void(Tfres&)> acao;
    vcl::TModalResult resultado;
  };
  const Caso casos[] = {
      {"Continuar", [](Tfres& r) { r.bit_continuar->Click(); }, vcl::mrOk},
      {"Voltar", [](Tfres& r) { r.bit_voltar->Click(); }, vcl::mrAbort},
      {"Enter", [](Tfres& r) { vcl::PressKey(*r.rv, vcl::VK_RETURN); }, vcl::mrOk},
      {"fechar", [](Tfres& r) { r.Close(); }, vcl::mrCancel},
  };
  for (const Caso& c : casos) {
    servicos->QueueModal("Tfres", [&](vcl::TForm& janela) { c.acao(static_cast<Tfres&>(janela)); });
    EXPECT_EQ(fres->ShowModal(), c.resultado) << c.como;
  }
  servicos->ExpectAllConsumed();
}

}  // namespace
}  // namespace pelvarn::teste
