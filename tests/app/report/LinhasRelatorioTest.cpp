// The check-line helpers: unit captions, window captions, numbers and values with units, heading
// numbers, the check line with its summary entry, and a whole small report as a golden dump.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/core/Numeros.h"
#include "platform/richdoc/TextDump.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Forms.h"
#include "tests/app/report/RelatorioFixture.h"

namespace pelvarn::teste {
namespace {

namespace fs = std::filesystem;
using namespace relatorio;
using richdoc::DumpText;

class ReportLinhas : public RelatorioTeste {
 protected:
  void SetUp() override {
    RelatorioTeste::SetUp();
    CriarJanelas();
    IniciarVerificacao();
  }
  std::string Relatorio() const { return DumpComEstilos(frtf->rv->Document()); }
  std::string Resumo() const { return DumpComEstilos(fres->rv->Document()); }
};

TEST_F(ReportLinhas, TextoUnidadeJoinsForceLengthAndCharacter) {
  struct Caso {
    int forca, comprimento;
    bool comForca, comComprimento;
    char32_t extra;
    std::string esperado;
  };
  const Caso casos[] = {
      {1, 1, true, true, 0, "kN/cm"},   {0, 0, false, true, 0, "mm"},    {0, 1, false, true, U'²', "cm²"},
      {2, 2, true, false, 0, "tf"},     {0, 2, true, true, U'2', "kgf/m2"}, {7, 9, true, true, 0, "/"},
      {1, 0, false, false, U'²', "²"}, {0, 1, false, false, 0, ""},
  };
  for (const Caso& c : casos) {
    zuz.forca = c.forca;
    zuz.comprimento = c.comprimento;
    EXPECT_EQ(TextoUnidade(Contexto(), c.comForca, c.comComprimento, c.extra), c.esperado);
  }
}

TEST_F(ReportLinhas, TituloDaLigacaoNamesTheConnectionType) {
  vcl::Application().SetTitle("Pelvarn");
  struct Caso {
    bool hospedeira;
    int tipo;
    int modo;
    std::string esperado;
  };
  const Caso casos[] = {
      {false, 3, 1, "Pelvarn :: Ligação Viga-Pilar ou Viga-Viga com Simples Tala de Alma"},
      {false, 51, 1, "Pelvarn :: Ligação Viga-Viga com Dupla Tala de Alma"},
      {false, 2, 1, "Pelvarn :: Ligação Reticulada Tubular"},
      {false, 3, 0, " "},
      {false, 4, 1, " "},
      {true, 36, 1, " Emendas a Tração"},
      {true, 2, 1, " Ligação de nós de Treliça Tubular"},
      {true, 5, 1, " "},
  };
  for (const Caso& c : casos) {
    hospedeira = c.hospedeira;
    valores.DefinirInteiro(ValoresEntrada::kTipoLigacao, c.tipo);
    EXPECT_EQ(TituloDaLigacao(Contexto(), c.modo), c.esperado) << c.tipo;
  }
}

// The host library titles the table of design forces with the number of the load combination
// being checked, counted from 1; the program keeps the family's title, the base's unaccented one
// included.
TEST_F(ReportLinhas, TituloSolicitacoesNamesTheHostCombination) {
  struct Caso {
    bool hospedeira;
    int combinacao;
    std::string_view titulo;
    std::string esperado;
  };
  const Caso casos[] = {
      {false, 0, relatorio::kTituloSolicitacoes, "Solicitações de cálculo"},
      {false, 2, relatorio::kTituloSolicitacoes, "Solicitações de cálculo"},
      {false, 0, "Solicitações de calculo", "Solicitações de calculo"},
      {true, 0, relatorio::kTituloSolicitacoes, "Solicitações de cálculo: Combinação 1"},
      {true, 2, relatorio::kTituloSolicitacoes, "Solicitações de cálculo: Combinação 3"},
      {true, 11, "Solicitações de calculo", "Solicitações de calculo: Combinação 12"},
  };
  for (const Caso& c : casos) {
    hospedeira = c.hospedeira;
    relatorio::ContextoRelatorio ctx = Contexto();
    ctx.combinacao = c.combinacao;
    EXPECT_EQ(TituloSolicitacoes(ctx, c.titulo), c.esperado);
  }
}

TEST_F(ReportLinhas, FormatarValorRoundsToTheDecimalsOrGoesScientific) {
  struct Caso {
    int casas;
    float valor;
    std::string esperado;
  };
  const Caso casos[] = {
      {3, 0.0009f, "0"},   {3, -0.0009f, "0"},     {2, 0.004f, "4E-3"},   {3, 0.004f, "0.004"},
      {3, 12.34567f, "12.346"}, {3, 2.5f, "2.5"},  {3, 7.0f, "7"},        {3, 0.001f, "0"},
      {1, 0.04f, "4E-2"},  {3, -12.5f, "-12.5"},   {0, 12.6f, "13"},      {5, 1.0004f, "1.0004"},
      {3, 1.0004f, "1"},   {3, 100.5f, "100.5"},   {2, -0.004f, "-4E-3"},
  };
  for (const Caso& c : casos) {
    formatoNumero = "0." + std::string(static_cast<std::size_t>(c.casas), '#');
    EXPECT_EQ(FormatarValor(Contexto(), c.valor), c.esperado) << c.valor << " with " << c.casas << " decimals";
  }
  formatoNumero = "0.###";
  EXPECT_THROW(FormatarValor(Contexto(), INFINITY), text::NonFiniteNumber) << "never an infinity into a report";
}

// The report's ratio and the summary's usage are one text: the usage is FormatarValor of the
// ratio × 100, the ratio the same digits with the point two places to the left. Before, a ratio
// below 0.001 read "0" in the report beside the summary's 0.06291 %.
TEST_F(ReportLinhas, RatioAndUsageShareTheirDigits) {
  struct Caso {
    int casas;
    float razao;
    std::string uso, razaoTexto;
  };
  const Caso casos[] = {
      {5, 0.0006291f, "0.06291", "0.0006291"}, {3, 0.0006291f, "0.063", "0.00063"},
      {3, 0.30517f, "30.517", "0.30517"},      {3, 1.0f, "100", "1"},
      {3, 1.0004f, "100.04", "1.0004"},        {3, 0.0f, "0", "0"},
      {3, 1e-8f, "0", "0"},                    {2, 2e-5f, "2E-3", "2E-5"},
      {3, -0.072f, "-7.2", "-0.072"},          {3, 12.5f, "1250", "12.5"},
      {0, 0.456f, "46", "0.46"},
  };
  for (const Caso& c : casos) {
    formatoNumero = "0." + std::string(static_cast<std::size_t>(c.casas), '#');
    EXPECT_EQ(FormatarUso(Contexto(), c.razao), c.uso) << c.razao << " with " << c.casas << " decimals";
    EXPECT_EQ(FormatarRazao(Contexto(), c.razao), c.razaoTexto) << c.razao << " with " << c.casas << " decimals";
  }
  // Through the check line: the report's ratio beside the summary's usage.
  zuz.casas = 5;
  IniciarVerificacao();
  frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação da solda", 2, 0, true);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 0.0006291f, "", true);
  EXPECT_NE(Relatorio().find("{0: = 0.0006291 } {6:<}"), std::string::npos) << Relatorio();
  EXPECT_NE(Resumo().find("{11:  0.06291 %}"), std::string::npos) << Resumo();
}

TEST_F(ReportLinhas, TextoValorUnidadeConvertsAndWritesTheUnit) {
  struct Caso {
    std::string deForca, deComprimento, paraForca, paraComprimento;
    float valor;
    std::string esperado;
  };
  const Caso casos[] = {
      {"kgf", ".cm", "kN", ".m", 100000.0f, "10 kN.m "},
      {"kgf", ".cm", "kgf", ".cm", 150.0f, "150 kgf.cm "},
      {"kgf", "", "kN", "", 4500.0f, "45 kN "},
      {"kgf", "cm2", "kN", "cm2", 2500.0f, "25 kN/cm2 "},
      {"", "cm", "", "mm", 0.8f, "8 mm "},
      {"", "", "", "", 3.0f, "3  "},
      {"kgf", "", "kN", "", 1e-20f, "0 kN "},
      {"", "cm", "", "m", 0.2f, "0.002 m "},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoValorUnidade(Contexto(), c.deForca, c.deComprimento, c.paraForca, c.paraComprimento, c.valor),
              c.esperado);
  }
}

// A design force or moment typed in the display units, converted into kgf or kgf.cm as the
// verification converts it, echoes as typed: single precision there and back gave 14999.999 kN.m
// for 15000, 800.00012 tf.mm for 800 at five decimals; a value with decimals of its own keeps them.
TEST_F(ReportLinhas, TextoValorDigitadoEchoesTheTypedValue) {
  struct Caso {
    std::string digitado, forca, comprimento;  // comprimento: ".m" for a moment, "" for a force
    int casas;
  };
  const Caso casos[] = {
      {"15000", "kN", ".m", 3},    {"15000", "tf", ".cm", 3},  {"86000", "tf", ".m", 3},
      {"81926", "kgf", ".mm", 3},  {"800", "tf", ".mm", 5},     {"250", "kN", ".m", 5},
      {"1234.567", "kN", ".m", 3}, {"1234.567", "kN", ".m", 5}, {"-15000", "kN", ".m", 3},
      {"123.456", "kN", "", 5},    {"2500.125", "tf", "", 5},   {"12.345", "kN", "", 3},
      {"0", "kN", ".m", 3},
  };
  for (const Caso& c : casos) {
    formatoNumero = "0." + std::string(static_cast<std::size_t>(c.casas), '#');
    const std::string deComprimento = c.comprimento.empty() ? "" : ".cm";
    const float interno = static_cast<float>(
        ConverterUnidade(c.forca, c.comprimento, "kgf", deComprimento, text::StrToFloat(c.digitado)));
    EXPECT_EQ(TextoValorDigitado(Contexto(), "kgf", deComprimento, c.forca, c.comprimento, interno),
              c.digitado + " " + c.forca + c.comprimento + " ")
        << "casas=" << c.casas;
  }
  // A value the checks computed is written from its own float, as before.
  formatoNumero = "0.###";
  EXPECT_EQ(TextoValorUnidade(Contexto(), "kgf", ".cm", "kN", ".m", 1.5e8f), "14999.999 kN.m ");
}

TEST_F(ReportLinhas, FormatarDigitadoShowsNoTailOfTheFloat) {
  struct Caso {
    int casas;
    float valor;
    std::string esperado;
  };
  const Caso casos[] = {
      {5, 123.456f, "123.456"}, {5, 1234.567f, "1234.567"}, {5, 0.1f, "0.1"},
      {3, 12.34567f, "12.346"}, {3, 0.0009f, "0"},          {5, -2500.125f, "-2500.125"},
  };
  for (const Caso& c : casos) {
    formatoNumero = "0." + std::string(static_cast<std::size_t>(c.casas), '#');
    EXPECT_EQ(FormatarDigitado(Contexto(), c.valor), c.esperado) << c.valor << " with " << c.casas << " decimals";
  }
}

TEST_F(ReportLinhas, HeadingNumbersCountLevels) {
  struct Passo {
    int nivel;  // 2: NumeroItem2, 3: NumeroItem3
    bool n1, n2, n3;
    std::string esperado;
  };
  const Passo passos[] = {
      {2, true, false, false, "1."},  {2, false, false, false, "1.0."}, {2, false, true, false, "1.1."},
      {2, false, true, false, "1.2."}, {2, true, false, false, "2."},   {2, false, false, false, "2.0."},
      {3, false, true, false, "2.1."}, {3, false, false, true, "2.1.1."}, {3, false, false, true, "2.1.2."},
      {3, false, false, false, "2.1.2."}, {3, false, true, false, "2.2."}, {3, false, false, false, "2.2.0."},
      {3, true, false, false, "3."},   {3, false, false, false, "3.0.0."}, {2, true, true, false, "4."},
  };
  for (const Passo& p : passos) {
    const std::string numero =
        p.nivel == 2 ? NumeroItem2(Contexto(), p.n1, p.n2) : NumeroItem3(Contexto(), p.n1, p.n2, p.n3);
    EXPECT_EQ(numero, p.esperado);
  }
}

TEST_F(ReportLinhas, RatioOfExactlyOnePassesAndTheNextFloatFails) {
  struct Caso {
    float razao;
    int casas;
    std::string relatorio;  // the picture's line and what follows it
    bool passou;
  };
  const Caso casos[] = {
      {1.0f, 3, "p0 {pic fig1.bmp middle} {0: = 1 } {6:<} {0: 1.0} {4:    OK!}\n", true},
      {std::nextafter(1.0f, 2.0f), 3, "p0 {pic fig1.bmp middle} {0: = 1 } {0:> 1.0} {5:    NÃO PASSOU!} {0:    Reforçar a solda.}\np0 {0:}\n", false},
      // The ratio with the digits of the summary's 100.04 %: never a failing "1".
      {1.0004f, 3, "p0 {pic fig1.bmp middle} {0: = 1.0004 } {0:> 1.0} {5:    NÃO PASSOU!} {0:    Reforçar a solda.}\np0 {0:}\n", false},
      {0.5f, 2, "p0 {pic fig1.bmp middle} {0: = 0.5 } {6:<} {0: 1.0} {4:    OK!}\n", true},
  };
  for (const Caso& c : casos) {
    zuz.casas = c.casas;
    IniciarVerificacao();
    RelatorioVerificacao(Contexto(), "fig1.bmp", c.razao, "Reforçar a solda.", true);
    EXPECT_EQ(Relatorio(), "p0 {0:    }\n" + c.relatorio) << c.razao;
    EXPECT_EQ(todosPassaram, c.passou) << c.razao;
  }
}

TEST_F(ReportLinhas, SummaryShowsTheUsageInItsBandNextToTheMark) {
  frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação da solda", 2, 0, true);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 1.005f, "", true);
  EXPECT_EQ(Resumo(),
            "p0 {1:}\n"
            "p0 {0:    }\n"
            "p0 {pic errado.bmp baseline} {2:1.Verificação da solda} {5:    NÃO PASSOU!} {15:  100.5 %}\n");
  EXPECT_FALSE(todosPassaram);
  EXPECT_TRUE(frtf->tituloSecao.empty());
}

TEST_F(ReportLinhas, TwoChecksUnderOneHeadingShareOneSummaryLine) {
  frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação das soldas", 2, 0, true);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 0.25f, "", true);
  RelatorioVerificacao(Contexto(), "fig2.bmp", 0.5f, "", true);
  EXPECT_EQ(Resumo(),
            "p0 {1:}\n"
            "p0 {0:    }\n"
            "p0 {pic certo.bmp baseline} {2:1.Verificação das soldas} {12:  25 %} {13:  50 %}\n");
  EXPECT_TRUE(todosPassaram);
}

TEST_F(ReportLinhas, LevelTwoHeadingsGetTheirOwnSummaryLineUnderTheSection) {
  frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação da tala", 2, 0, true);
  frtf->AdicionarLinha(NumeroItem2(Contexto(), false, true) + "Verificação do cisalhamento máximo", 2, 0, false);
  RelatorioSucesso(Contexto());
  RelatorioVerificacao(Contexto(), "fig4.bmp", 0.7f, "", true);
  frtf->AdicionarLinha(NumeroItem2(Contexto(), false, true) + "Verificação da tensão normal máxima", 2, 0, false);
  RelatorioFalha(Contexto());
  RelatorioVerificacao(Contexto(), "fig4.bmp", 1.5f, "    Rever as dimensões da tala.", true);
  // The section takes the failure of its second sub-heading.
  EXPECT_EQ(Resumo(),
            "p0 {1:}\n"
            "p0 {0:    }\n"
            "p0 {pic errado.bmp baseline} {2:1.Verificação da tala}\n"
            "p0 {0:    }\n"
            "p0 {pic certo.bmp baseline} {2:1.1.Verificação do cisalhamento máximo} {14:  70 %}\n"
            "p0 {0:    }\n"
            "p0 {pic errado.bmp baseline} {2:1.2.Verificação da tensão normal máxima} {5:    NÃO PASSOU!} {16:  150 %}\n");
  EXPECT_FALSE(todosPassaram);
}

TEST_F(ReportLinhas, FailureUnderALevelTwoHeadingWritesTheSectionWithTheFailMark) {
  frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação dos Parafusos", 2, 0, true);
  frtf->AdicionarLinha(NumeroItem2(Contexto(), false, true) + "Verificação da tração", 2, 0, false);
  RelatorioFalha(Contexto());
  EXPECT_EQ(Resumo(),
            "p0 {1:}\n"
            "p0 {0:    }\n"
            "p0 {pic errado.bmp baseline} {2:1.Verificação dos Parafusos}\n"
            "p0 {0:    }\n"
            "p0 {pic errado.bmp baseline} {2:1.1.Verificação da tração} {5:    NÃO PASSOU!}\n");
  EXPECT_EQ(Relatorio(), "[row] | p0 {1:  1.Verificação dos Parafusos}\np0 {2:1.1.Verificação da tração} {5:    NÃO PASSOU!}\n");
  // With nothing pending, a failure touches the report only.
  fres->rv->Clear();
  RelatorioFalha(Contexto());
  EXPECT_EQ(Resumo(), "");
}

// A heading shows the worst verdict of the checks filed under it: a failure after a pass turns its
// mark, and the mark of its section, into the fail mark; a heading still pending in the report
// keeps the failure away from the headings before it.
TEST_F(ReportLinhas, AHeadingTakesTheWorstVerdictOfItsChecks) {
  const std::string vazia = "p0 {1:}\np0 {0:    }\n";
  struct Caso {
    const char* nome;
    std::function<void()> checks;
    std::string resumo;
  };
  const auto titulo1 = [this](const std::string& texto) {
    frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + texto, 2, 0, true);
  };
  const auto titulo2 = [this](const std::string& texto) {
    frtf->AdicionarLinha(NumeroItem2(Contexto(), false, true) + texto, 2, 0, false);
  };
  const Caso casos[] = {
      {"a ratio that fails after one that passes",
       [&] {
         titulo1("Verificação das soldas");
         RelatorioVerificacao(Contexto(), "fig1.bmp", 0.25f, "", true);
         RelatorioVerificacao(Contexto(), "fig2.bmp", 1.5f, "", true);
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação das soldas} {12:  25 %} {16:  150 %}\n"},
      {"a failure without ratio after a pass",
       [&] {
         titulo1("Verificação do furo");
         RelatorioSucesso(Contexto());
         RelatorioFalha(Contexto());
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação do furo}\n"},
      {"a summary entry marked NAO after a pass",
       [&] {
         titulo1("Verificação do furo");
         RelatorioSucesso(Contexto());
         RelatorioVerificacao(Contexto(), "fig1.bmp", 0.5f, "NAO", false);
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação do furo}\n"},
      {"a failing second sub-heading: the section fails, the first sub-heading keeps its pass",
       [&] {
         titulo1("Verificação da tala");
         titulo2("Verificação do cisalhamento");
         RelatorioSucesso(Contexto());
         titulo2("Verificação da tensão normal");
         RelatorioVerificacao(Contexto(), "fig4.bmp", 0.5f, "", true);
         RelatorioFalha(Contexto());
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação da tala}\n" + "p0 {0:    }\n" +
           "p0 {pic certo.bmp baseline} {2:1.1.Verificação do cisalhamento}\n" + "p0 {0:    }\n" +
           "p0 {pic errado.bmp baseline} {2:1.2.Verificação da tensão normal} {13:  50 %}\n"},
      // The weld section of a tube node: a heading of level 2 whose checks stand under headings of
      // level 3 is filed with its first one, and takes the worst verdict below it; the items under
      // the second level-2 heading count from 1 again.
      {"a failing level-3 item fails its level-2 heading and the section, not the next level-2 heading",
       [&] {
         frtf->AdicionarLinha(NumeroItem3(Contexto(), true, false, false) + "Verificação das soldas", 2, 0, true);
         const auto titulo3 = [this](bool novo2, const std::string& texto) {
           frtf->AdicionarLinha(NumeroItem3(Contexto(), false, novo2, !novo2) + texto, 2, 0, false);
         };
         titulo3(true, "Diagonal 1");
         titulo3(false, "Estado A");
         RelatorioVerificacao(Contexto(), "fig1.bmp", 0.25f, "", true);
         titulo3(false, "Estado B");
         RelatorioFalha(Contexto());
         titulo3(true, "Diagonal 2");
         titulo3(false, "Estado A");
         RelatorioVerificacao(Contexto(), "fig1.bmp", 0.25f, "", true);
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação das soldas}\n" + "p0 {0:    }\n" +
           "p0 {pic errado.bmp baseline} {2:1.1.Diagonal 1}\n" + "p0 {0:    }\n" +
           "p0 {pic certo.bmp baseline} {2:1.1.1.Estado A} {12:  25 %}\n" + "p0 {0:    }\n" +
           "p0 {pic errado.bmp baseline} {2:1.1.2.Estado B} {5:    NÃO PASSOU!}\n" + "p0 {0:    }\n" +
           "p0 {pic certo.bmp baseline} {2:1.2.Diagonal 2}\n" + "p0 {0:    }\n" +
           "p0 {pic certo.bmp baseline} {2:1.2.1.Estado A} {12:  25 %}\n"},
      {"a level-2 heading without checks of its own before the next one stays out",
       [&] {
         titulo1("Verificação das soldas");
         titulo2("Diagonal 1");
         titulo2("Diagonal 2");
         RelatorioFalha(Contexto());
       },
       vazia + "p0 {pic errado.bmp baseline} {2:1.Verificação das soldas}\n" + "p0 {0:    }\n" +
           "p0 {pic errado.bmp baseline} {2:1.2.Diagonal 2} {5:    NÃO PASSOU!}\n"},
      {"a failure under a new section leaves the passed section before it",
       [&] {
         titulo1("Verificação da altura");
         RelatorioSucesso(Contexto());
         titulo1("Verificação da solda");
         RelatorioFalha(Contexto());
       },
       vazia + "p0 {pic certo.bmp baseline} {2:1.Verificação da altura}\n" + vazia +
           "p0 {pic errado.bmp baseline} {2:2.Verificação da solda} {5:    NÃO PASSOU!}\n"},
      {"a failure while a section waits without sub-heading touches no heading",
       [&] {
         titulo1("Verificação da altura");
         RelatorioSucesso(Contexto());
         titulo1("Verificação da solda");
         NumeroItem2(Contexto(), false, true);
         RelatorioFalha(Contexto());
       },
       vazia + "p0 {pic certo.bmp baseline} {2:1.Verificação da altura}\n"},
  };
  for (const Caso& c : casos) {
    IniciarVerificacao();
    frtf->EsquecerTitulos();
    c.checks();
    EXPECT_EQ(Resumo(), c.resumo) << c.nome;
  }
}

TEST_F(ReportLinhas, CheckWithoutPictureWritesOnlyTheSummaryEntry) {
  struct Caso {
    std::string texto;
    std::string marca;
  };
  const Caso casos[] = {{"nao", "errado.bmp"}, {"NAO", "errado.bmp"}, {"Não", "certo.bmp"}, {"", "certo.bmp"}};
  for (const Caso& c : casos) {
    IniciarVerificacao();
    frtf->AdicionarLinha(NumeroItem2(Contexto(), true, false) + "Verificação do furo", 2, 0, false);
    const std::string antes = Relatorio();
    RelatorioVerificacao(Contexto(), "fig1.bmp", 3.0f, c.texto, false);
    EXPECT_EQ(Relatorio(), antes) << "nothing goes into the report";
    EXPECT_EQ(Resumo(), "p0 {1:}\np0 {0:    }\np0 {pic " + c.marca + " baseline} {2:1.Verificação do furo}\n") << c.texto;
    EXPECT_TRUE(todosPassaram) << "the verdict stays: every check passed";
  }
}

TEST_F(ReportLinhas, AHeadingPendingAtLevelTwoWithoutSubTitleWritesNothing) {
  // A section title still pending while the level-2 counter is not 0 and no sub-title is: a
  // check without picture (which writes no pass text of its own) writes nothing.
  frtf->tituloSecao = "1.Seção";
  valores.DefinirInteiro(ValoresEntrada::kContadorTitulo2, 2);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 0.1f, "", false);
  EXPECT_EQ(Resumo(), "");
  EXPECT_EQ(frtf->tituloSecao, "1.Seção");
}

TEST_F(ReportLinhas, HostLibraryKeepsTheLargestRatioUntilAFailure) {
  hospedeira = true;
  maiorRazao = 0.0f;
  frtf->AdicionarLinha("1.Seção", 2, 0, false);
  for (float razao : {0.3f, -0.8f, 0.5f}) RelatorioVerificacao(Contexto(), "fig1.bmp", razao, "", true);
  EXPECT_FLOAT_EQ(maiorRazao, 0.8f);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 1.2f, "", true);
  EXPECT_EQ(maiorRazao, -1.0f);
  RelatorioVerificacao(Contexto(), "fig1.bmp", 0.9f, "", true);
  EXPECT_EQ(maiorRazao, -1.0f);
}

// ---------------------------------------------------------------------------------------------
// A whole small report, as a form's Calcular writes it between the driver's opening and closing.

std::string LerArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

void CompararComGolden(const std::string& obtido, const std::string& nome) {
  const fs::path golden = fs::path(PELVARN_SOURCE_DIR) / "tests" / "app" / "report" / "golden" / nome;
  if (std::getenv("PELVARN_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << obtido;
    return;
  }
  const std::string esperado = LerArquivo(golden);
  ASSERT_FALSE(esperado.empty()) << golden;
  std::istringstream a(obtido), b(esperado);
  std::string la, lb;
  for (int linha = 1; std::getline(b, lb); ++linha) {
    ASSERT_TRUE(std::getline(a, la)) << nome << ": ends before line " << linha << " (" << lb << ")";
    EXPECT_EQ(la, lb) << nome << " line " << linha;
  }
  EXPECT_FALSE(std::getline(a, la)) << nome << ": more lines than the golden dump: " << la;
}

TEST_F(ReportLinhas, SmallReportThroughTheHelpersMatchesTheGoldenDump) {
  zuz.forca = 1;        // kN
  zuz.comprimento = 1;  // cm
  zuz.tra = "Galpão {A}";
  zuz.cli = "Cliente \\ B";
  zuz.obr = "";
  zuz.res = "Eng. Responsável";
  IniciarVerificacao();
  ContextoRelatorio ctx = Contexto();
  const std::string f = TextoUnidade(ctx, true, false);
  const std::string l = TextoUnidade(ctx, false, true);

  // The driver opens both documents.
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->AdicionarLinha("", 0, 0, false);
  fres->AdicionarLinha("", 0, 0);

  // Head of the report.
  frtf->rv->AddNL("", 0, 0);
  CabecalhoRelatorio(ctx);
  frtf->rv->AddNL("", 0, 0);
  frtf->AdicionarLinha("LIGAÇÃO VIGA-PILAR COM UMA TALA DE ALMA SOLDADA CHEGANDO NA MESA DO PILAR.", 2, 0, false);
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->AdicionarFigura(Imagem("fig1.bmp"));
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "DADOS DE ENTRADA", 2, 0, true);
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->IniciarTabela(3, 2, 550);
  frtf->AdicionarTituloTabela("Solicitações de cálculo");
  // Nsd = 1200 kgf and Vsd = 4500 kgf inside the calculation: 12 kN and 45 kN.
  frtf->AdicionarLinhaTabela("Esforço normal atuante na viga(Nsd)", TextoValorUnidade(ctx, "kgf", "", f, "", 1200.0f));
  frtf->AdicionarLinhaTabela("Esforço cortante atuante na viga(Vsd)", TextoValorUnidade(ctx, "kgf", "", f, "", 4500.0f));
  frtf->InserirTabela();
  frtf->AdicionarLinha("", 0, 0, false);
  fres->IniciarTabela(3, 2, 550);
  fres->larguraValor = 280;
  fres->AdicionarTituloTabela("Dados de entrada");
  fres->AdicionarLinhaTabela("Tala", "200x80x8 mm ");
  fres->AdicionarLinhaTabela("Esforço cortante atuante(Vsd)", TextoValorUnidade(ctx, "kgf", "", f, "", 4500.0f));
  fres->InserirTabela();
  fres->AdicionarLinha("", 0, 0);

  // A height check without ratio: hmáx = 30 - 2 * 1.0 = 28 cm >= ht = 20 cm, passed.
  frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "Verificação da altura da tala", 2, 0, true);
  frtf->rv->AddNL("", 0, 0);
  frtf->AdicionarLinha("      hmáx = " + TextoValorUnidade(ctx, "", "cm", "", l, 28.0f) + "    Altura máxima", 0, 0, false);
  frtf->AdicionarLinha("      ht = " + TextoValorUnidade(ctx, "", "cm", "", l, 20.0f) + "    Altura da tala", 0, 0, false);
  frtf->AdicionarFigura(Imagem("fig2.bmp"));
  RelatorioSucesso(ctx);

  // Two stress checks of one plate under one section: the first passes, the second fails.
  frtf->rv->AddNL("", 0, 0);
  frtf->AdicionarLinha(NumeroItem2(ctx, true, false) + "Verificação da tala", 2, 0, true);
  frtf->AdicionarLinha(NumeroItem2(ctx, false, true) + "Verificação do cisalhamento máximo", 2, 0, false);
  frtf->rv->AddNL("", 0, 0);
  // Vtala = 4500 kgf / (0.8 cm * 20 cm) = 281.25 kgf/cm2; resistance 0.6 * 2500 / 1.10 = 1363.636.
  const float vtala = 4500.0f / (0.8f * 20.0f);
  const float resistencia = 0.6f * 2500.0f * (1.0f / 1.10f);
  const std::string tensao = TextoUnidade(ctx, false, true, U'2');
  frtf->AdicionarLinha("      Vtala = " + TextoValorUnidade(ctx, "kgf", "cm2", f, tensao, vtala) +
                           "    Tensão de cisalhamento máximo.", 0, 0, false);
  frtf->AdicionarFigura(Imagem("fig3.bmp"));
  frtf->rv->Add(" = " + TextoValorUnidade(ctx, "kgf", "cm2", f, tensao, resistencia), 0);
  frtf->AdicionarFigura(Imagem("fig2.bmp"));
  RelatorioSucesso(ctx);
  RelatorioVerificacao(ctx, "fig4.bmp", vtala / resistencia, "", true);

  frtf->rv->AddNL("", 0, 0);
  frtf->AdicionarLinha(NumeroItem2(ctx, false, true) + "Verificação da tensão normal máxima", 2, 0, false);
  frtf->rv->AddNL("", 0, 0);
  frtf->AdicionarFigura(Imagem("fig3.bmp"));
  frtf->rv->Add("    Rever as dimensões da tala.", 0);
  RelatorioFalha(ctx);
  RelatorioVerificacao(ctx, "fig4.bmp", 1.25f, "Rever as dimensões da tala.", true);

  // The driver closes both documents.
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->AdicionarLinha(std::string(18, ' ') + "Verificação finalizada", 2, 0, false);
  fres->AdicionarLinha("", 1, 0);
  fres->AdicionarLinha("", 1, 0);
  fres->AdicionarLinha(todosPassaram ? "A ligação foi dimensionada com êxito!"
                                     : "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.",
                       todosPassaram ? 4 : 5, 0);
  frtf->AdicionarLinha("", 0, 0, false);
  frtf->AdicionarLinha("Pelvarn - www.corvane.com.br", 7, 0, false);

  EXPECT_FALSE(todosPassaram);
  CompararComGolden(DumpText(frtf->rv->Document()), "relatorio_pequeno.txt");
  CompararComGolden(DumpText(fres->rv->Document()), "resumo_pequeno.txt");
}

}  // namespace
}  // namespace pelvarn::teste
