// The verification driver: its steps, the windows it shows, the faults that end it, the
// math-error hook, the angle test, the blinking warning and the detailing modes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/sys/CalcFault.h"
#include "platform/sys/CalcMath.h"
#include "platform/vcl/Input.h"
#include "tests/app/framework/TesteFormulario.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFechoRelatorio = "Pelvarn - www.corvane.com.br";
constexpr const char* kAprovado = "A ligação foi dimensionada com êxito!";
constexpr const char* kReprovado = "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.";

// Two checks: the weld with the ratio Edit1 / 100 and the bolts with the ratio Edit2 / 100.
bool DuasVerificacoes(TfTeste& t) {
  t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 10);
  t.Relatorio()->AdicionarLinha(t.NumeroItem2(true, false) + " Solda", 2, 0, false);
  t.RelatorioVerificacao("formula_solda.bmp", t.Valores().Real(1) / 100.0f, "Aumentar a solda", true);
  t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 20);
  t.Relatorio()->AdicionarLinha(t.NumeroItem2(true, false) + " Parafusos", 2, 0, false);
  t.RelatorioVerificacao("formula_parafusos.bmp", t.Valores().Real(2) / 100.0f, "Aumentar os parafusos", true);
  return true;
}

class FrameworkVerificacao : public FormularioTeste {
 protected:
  // A form whose inputs pass ValidarEdits, with the weld ratio 0.5 and the bolt ratio
  // razaoParafusos / 100.
  std::unique_ptr<TfTeste> FormularioPronto(const char* razaoParafusos = "80", int tipo = 3) {
    auto f = NovoFormulario(tipo);
    f->Entrada(1)->SetText("50");
    f->Entrada(2)->SetText(razaoParafusos);
    f->Entrada(12)->SetText("1");
    f->Entrada(13)->SetText("-1");
    f->Entrada(62)->SetText("90");
    f->calcular = DuasVerificacoes;
    f->chamadas.clear();
    return f;
  }

  static bool Contem(const std::vector<std::string>& linhas, const std::string& texto) {
    return std::find(linhas.begin(), linhas.end(), texto) != linhas.end();
  }

  static std::string UltimaLinhaNaoVazia(const std::vector<std::string>& linhas) {
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
      if (!it->empty()) return *it;
    return {};
  }
};

TEST_F(FrameworkVerificacao, VerificarEscreveOFechoEOVeredicto) {
  auto f = FormularioPronto();
  servicos.QueueModal("Tfres", vcl::mrOk);
  servicos.QueueModal("Tfrtf", vcl::mrOk);
  f->bit_verificarClick(f->bit_verificar);

  EXPECT_EQ(servicos.ModalRuns(), (std::vector<std::string>{"Tfres", "Tfrtf"}));
  EXPECT_TRUE(f->Modificado());
  EXPECT_TRUE(f->TodosPassaram());
  EXPECT_EQ(f->Valores().Real(1), 50.0f);
  EXPECT_EQ(f->Valores().Real(13), -1.0f);
  const std::vector<std::string> relatorio = LinhasRelatorio(*f);
  ASSERT_GE(relatorio.size(), 9u);
  EXPECT_EQ(relatorio[0], "");
  EXPECT_EQ(relatorio[1], "");
  EXPECT_EQ(relatorio[2].rfind("1. Solda", 0), 0u) << relatorio[2];
  // After the checks: an empty line, the closing text (its first blank removed), three empty
  // lines, the closing line and two empty lines.
  const std::vector<std::string> fim(relatorio.end() - 8, relatorio.end());
  EXPECT_EQ(fim, (std::vector<std::string>{"", std::string(17, ' ') + "Verificação finalizada", "", "", "",
                                            kFechoRelatorio, "", ""}));
  const std::vector<std::string> resumo = LinhasResumo(*f);
  EXPECT_EQ(resumo.front(), "");
  EXPECT_EQ(resumo.back(), kAprovado);
  EXPECT_EQ(resumo[resumo.size() - 2], "");
  EXPECT_EQ(resumo[resumo.size() - 3], "");
  // The state was saved first.
  EXPECT_TRUE(fs::exists(ArquivoUltimosValores()));
  EXPECT_EQ(f->chamadas, (std::vector<std::string>{"ValidarDados", "Calcular"}));
}

// Which windows follow a run, by the settings, the summary's button and the verdict; with the
// report off, the message tells the verdict.
TEST_F(FrameworkVerificacao, JanelasEMensagemAoFimDaVerificacao) {
  struct Caso {
    const char* nome;
    bool viewRes;
    bool viewRel;
    vcl::TModalResult resumo;  // how the summary is closed
    const char* razaoParafusos;
    std::vector<std::string> janelas;
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {
      {"continuar", true, true, vcl::mrOk, "80", {"Tfres", "Tfrtf"}, {}},
      {"voltar", true, true, vcl::mrAbort, "80", {"Tfres"}, {}},
      {"fechado pelo sistema", true, true, vcl::mrCancel, "80", {"Tfres"}, {}},
      {"sem resumo", false, true, vcl::mrNone, "80", {"Tfrtf"}, {}},
      {"sem relatorio, aprovado", true, false, vcl::mrOk, "80", {"Tfres"}, {"Verificação finalizada com sucesso!"}},
      {"sem relatorio, reprovado", true, false, vcl::mrOk, "120", {"Tfres"}, {kReprovado}},
      {"nada", false, false, vcl::mrNone, "100", {}, {"Verificação finalizada com sucesso!"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EscreverConfiguracoes({std::string("view_res=") + (caso.viewRes ? "1" : "0"),
                           std::string("view_rel=") + (caso.viewRel ? "1" : "0")});
    auto f = FormularioPronto(caso.razaoParafusos);
    const std::size_t antes = servicos.ModalRuns().size();
    servicos.ClearLog();
    for (const std::string& janela : caso.janelas)
      servicos.QueueModal(janela, janela == "Tfres" ? caso.resumo : vcl::mrOk);
    EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
    EXPECT_EQ(std::vector<std::string>(servicos.ModalRuns().begin() + static_cast<long>(antes), servicos.ModalRuns().end()),
              caso.janelas);
    EXPECT_EQ(servicos.LogTexts(), caso.mensagens);
    servicos.ExpectAllConsumed();
  }
}

TEST_F(FrameworkVerificacao, CalcularInterrompidoNaoTemVeredicto) {
  auto f = FormularioPronto();
  f->calcular = [](TfTeste& t) {
    t.Relatorio()->AdicionarLinha("Uma condição não foi aceita", 5, 0, false);
    return false;
  };
  servicos.QueueModal("Tfres", vcl::mrOk);
  servicos.QueueModal("Tfrtf", vcl::mrOk);
  EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
  const std::vector<std::string> relatorio = LinhasRelatorio(*f);
  EXPECT_TRUE(Contem(relatorio, std::string(17, ' ') + "Verificação foi finalizada, pois alguma condição não foi aceita!"));
  EXPECT_FALSE(Contem(relatorio, std::string(17, ' ') + "Verificação finalizada"));
  EXPECT_EQ(LinhasResumo(*f), std::vector<std::string>{""});
}

// A calculation that stops says why in the window: the condition it wrote last into the report
// follows the closing text; one that wrote none (its last line a row of the input tables) shows
// the closing text alone.
TEST_F(FrameworkVerificacao, CalcularInterrompidoMostraOMotivo) {
  struct Caso {
    std::string ultimaLinha, mensagem;
  };
  const std::string fecho = "Verificação foi finalizada, pois alguma condição não foi aceita!";
  const Caso casos[] = {
      {"   A linha neutra está fora das dimensões da placa de base.  ",
       fecho + "\n\nA linha neutra está fora das dimensões da placa de base."},
      {"", fecho},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ultimaLinha);
    auto f = FormularioPronto();
    f->calcular = [&caso](TfTeste& t) {
      if (!caso.ultimaLinha.empty()) t.Relatorio()->AdicionarLinha(caso.ultimaLinha, 0, 0, false);
      t.Relatorio()->AdicionarLinha("", 0, 0, false);
      return false;
    };
    servicos.ClearLog();
    servicos.QueueModal("Tfres", vcl::mrOk);
    servicos.QueueModal("Tfrtf", vcl::mrOk);
    EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
    EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{caso.mensagem});
  }
}

TEST_F(FrameworkVerificacao, ValidarDadosRecusadoTerminaSemCalcular) {
  auto f = FormularioPronto();
  f->validar = [](TfTeste&) { return false; };
  EXPECT_EQ(f->Verificar(0), kVerificacaoRecusada);
  EXPECT_EQ(f->chamadas.back(), "ValidarDados");
  EXPECT_TRUE(servicos.ModalRuns().empty());

  // Without auto_teste the form's validation does not run.
  f->Zuz().auto_teste = false;
  servicos.QueueModal("Tfres", vcl::mrAbort);
  EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
  EXPECT_EQ(f->chamadas.back(), "Calcular");
}

// An input that stops "Verificar" gets the focus, no message box, and the status line names it and
// the rule it breaks while the input blinks with the warning timer.
TEST_F(FrameworkVerificacao, EntradaInvalidaNaoIniciaAVerificacaoEDizPorQue) {
  struct Caso {
    int entrada;
    const char* texto;
    const char* aviso;
  };
  const Caso casos[] = {
      {1, "0", "Valor inválido em Tensão de escoamento: o valor deve ser maior que zero"},   // Tag 1
      {1, "-3", "Valor inválido em Tensão de escoamento: o valor deve ser maior que zero"},  // Tag 1
      {2, "-0.5", "Valor inválido em Tensão de ruptura: o valor não pode ser negativo"},     // Tag 0
      {2, "", "Valor inválido em Tensão de ruptura: o campo está vazio"},
      // A value no float holds, whatever the rule (a project file can hold it).
      {1, "1e39", "Valor inválido em Tensão de escoamento: o valor não é um número finito"},
      {2, "nan", "Valor inválido em Tensão de ruptura: o valor não é um número finito"},
      {2, "-inf", "Valor inválido em Tensão de ruptura: o valor não é um número finito"},
      {2, "1e300", "Valor inválido em Tensão de ruptura: o valor não é um número finito"},
  };
  for (const Caso& caso : casos) {
    auto f = FormularioPronto();
    vcl::TEdit* entrada = f->Entrada(caso.entrada);
    entrada->SetText(caso.texto);
    f->bit_verificarClick(f->bit_verificar);
    EXPECT_EQ(f->ActiveControl(), entrada) << caso.aviso;
    EXPECT_EQ(std::count(f->chamadas.begin(), f->chamadas.end(), "Calcular"), 0);
    EXPECT_TRUE(servicos.Log().empty()) << "no message box";
    EXPECT_EQ(f->lb_text->Caption(), caso.aviso);
    EXPECT_EQ(f->lb_text->Font().Color(), vcl::clRed);
    EXPECT_EQ(f->ControleAviso(), entrada);
    servicos.Advance(300);
    EXPECT_EQ(entrada->Color(), vcl::clRed) << "the input blinks";
    for (int tique = 0; tique < 11; ++tique) servicos.Advance(300);
    EXPECT_FALSE(f->Timer1->Enabled());
  }
}

// The angle input: a value outside 60° to 120° only warns; the run goes on.
TEST_F(FrameworkVerificacao, TesteDoAngulo) {
  struct Caso {
    const char* angulo;
    const char* aviso;  // null: none
  };
  const Caso casos[] = {
      {"60", nullptr},
      {"120", nullptr},
      {"90", nullptr},
      {"59.99", "O valor do ângulo não pode ser menor que 60°!"},
      {"-1", "O valor do ângulo não pode ser negativo!"},
      {"120.01", "O valor do ângulo não pode ser maior que 120°!"},
      {"abc", "O valor do ângulo não pode ser menor que 60°!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.angulo);
    auto f = FormularioPronto();
    f->Zuz().view_res = false;
    f->Zuz().view_rel = false;
    f->Entrada(62)->SetText(caso.angulo);
    servicos.ClearLog();
    EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
    EXPECT_EQ(f->chamadas.back(), "Calcular");
    if (caso.aviso != nullptr) {
      EXPECT_EQ(f->lb_text->Caption(), caso.aviso);
      EXPECT_EQ(f->lb_text->Font().Color(), vcl::clRed);
      EXPECT_TRUE(f->Timer1->Enabled());
      EXPECT_EQ(f->ControleAviso(), f->Entrada(62));
      EXPECT_EQ(f->ActiveControl(), f->Entrada(62));
    } else {
      EXPECT_FALSE(f->Timer1->Enabled());
    }
  }
}

// Which types test the angle, and when.
TEST_F(FrameworkVerificacao, TiposQueTestamOAngulo) {
  struct Caso {
    int tipo;
    bool edit62Habilitado;
    bool avisa;
  };
  const Caso casos[] = {
      {3, true, true}, {3, false, false}, {7, true, true},   {7, false, false}, {50, true, true}, {50, false, false},
      {6, false, true}, {10, false, true}, {2, true, false}, {11, true, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto f = FormularioPronto("80", caso.tipo);
    f->Zuz().view_res = false;
    f->Zuz().view_rel = false;
    f->Entrada(62)->SetText("10");
    f->HabilitarCampo(f->Entrada(62), caso.edit62Habilitado);
    EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
    EXPECT_EQ(f->Timer1->Enabled(), caso.avisa);
    servicos.ClearLog();
  }
}

TEST_F(FrameworkVerificacao, TipoSemEntradaDeAnguloTerminaComMenosUm) {
  auto f = FormularioPronto("80", 13);  // type 13 also tests Edit68, which the form has not
  EXPECT_EQ(f->Verificar(0), kVerificacaoSemAngulo);
  EXPECT_EQ(std::count(f->chamadas.begin(), f->chamadas.end(), "ValidarDados"), 0);
  EXPECT_TRUE(servicos.Log().empty());
  EXPECT_TRUE(servicos.ModalRuns().empty());
}

// A division by zero inside Calcular ends the run with the coded message; the report keeps what
// it held before the fault, and nothing of what came after it.
TEST_F(FrameworkVerificacao, DivisaoPorZeroTerminaComAMensagemCodificada) {
  struct Caso {
    int tipo;
    int progresso;
  };
  for (const Caso caso : {Caso{3, 31}, Caso{50, 31}, Caso{6, 502}}) {
    SCOPED_TRACE(caso.tipo);
    auto f = FormularioPronto("80", caso.tipo);
    f->calcular = [caso](TfTeste& t) {
      t.Relatorio()->AdicionarLinha("Linha antes da falha", 0, 0, false);
      t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, caso.progresso);
      volatile float zero = 0.0f;
      const float infinito = t.Valores().Real(1) / zero;
      t.Relatorio()->AdicionarLinha("Linha depois da falha " + std::to_string(infinito), 0, 0, false);
      return true;
    };
    servicos.ClearLog();
    EXPECT_EQ(f->Verificar(0), kVerificacaoFalha);
    ASSERT_EQ(servicos.Log().size(), 1u);
    const auto& mensagem = servicos.Log()[0];
    EXPECT_EQ(mensagem.title, "KXN");
    EXPECT_EQ(mensagem.kind, vcl::TMessageKind::Warning);
    EXPECT_EQ(mensagem.text,
              "Ocorreu uma divisão por zero que resultou em um valor inválido e esta condição não é aceita.\n"
              "Por favor reveja os valores inseridos antes de voltar a verificar a ligação.\n\nCódigo do erro " +
                  std::to_string(caso.tipo) + "-" + std::to_string(caso.progresso));
    EXPECT_EQ(LinhasRelatorio(*f), (std::vector<std::string>{"", "", "Linha antes da falha", "", "", "", "", "",
                                                             kFechoRelatorio, "", ""}));
    EXPECT_TRUE(servicos.ModalRuns().empty());
    // The calculation's traps end with the run.
    volatile double zero = 0.0;
    EXPECT_TRUE(std::isinf(1.0 / zero));
  }
}

TEST_F(FrameworkVerificacao, OutraFalhaTemAMensagemGeral) {
  auto f = FormularioPronto();
  f->calcular = [](TfTeste& t) -> bool {
    t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 7);
    throw std::runtime_error("erro da forma");
  };
  EXPECT_EQ(f->Verificar(0), kVerificacaoFalha);
  EXPECT_EQ(servicos.LogTexts(),
            std::vector<std::string>{"Devido a uma conbinação inválida de valores ocorreu um erro fatal durante a "
                                     "verificação.\nPor favor reveja os valores inseridos antes de voltar a verificar "
                                     "a ligação.\n\nCódigo do erro 3-7"});
}

// A shortage of memory inside Calcular says nothing of the inputs: the driver shows no message of
// its own (none blaming the values) and lets it go to its caller, which names it.
TEST_F(FrameworkVerificacao, FaltaDeMemoriaNaoCulpaOsValores) {
  auto f = FormularioPronto();
  f->calcular = [](TfTeste& t) -> bool {
    t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 7);
    throw std::bad_alloc();
  };
  EXPECT_THROW(f->Verificar(0), std::bad_alloc);
  EXPECT_TRUE(servicos.LogTexts().empty());
  EXPECT_TRUE(servicos.ModalRuns().empty());
}

// A math error inside a check: the warning once, naming the report item it came from, 1.0 in place
// of the result, the run goes on; the report and the summary name the function and the item, the
// verdict is the failed one and the report does not close as a finished verification.
TEST_F(FrameworkVerificacao, ErroMatematicoAvisaEReprovaAVerificacao) {
  auto f = FormularioPronto();
  float substituto = 0.0f;
  f->calcular = [&substituto](TfTeste& t) {
    t.Relatorio()->AdicionarLinha(t.NumeroItem2(true, false) + " Solda", 2, 0, false);
    substituto = sys::calc::sqrt(-4.0f);
    t.RelatorioVerificacao("formula_solda.bmp", 0.5f, "Aumentar a solda", true);
    return true;
  };
  servicos.QueueModal("Tfres", vcl::mrOk);
  servicos.QueueModal("Tfrtf", vcl::mrOk);
  EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
  EXPECT_EQ(substituto, 1.0f);
  ASSERT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log()[0].title, "Atenção");
  EXPECT_EQ(servicos.Log()[0].kind, vcl::TMessageKind::Warning);
  EXPECT_EQ(servicos.Log()[0].text,
            "Ocorreu um erro durante os cálculos, a verificação irá prosseguir, mas poderão ser\ngerados resultados "
            "inconsistentes. Reveja os valores da janela de entrada e volte a\nverificar, caso o erro persista entre "
            "em contato com o suporte.\n\nOrigem: item \"1. Solda\".");
  const std::string linha = "Erro matemático em sqrtf(-4) (origem: item \"1. Solda\"): o resultado foi substituído por "
                            "1.0 e a verificação não é válida.";
  EXPECT_TRUE(Contem(LinhasRelatorio(*f), linha));
  EXPECT_TRUE(Contem(LinhasResumo(*f), linha));
  EXPECT_FALSE(f->TodosPassaram());
  EXPECT_EQ(LinhasResumo(*f).back(), kReprovado);
  EXPECT_FALSE(Contem(LinhasRelatorio(*f), std::string(17, ' ') + "Verificação finalizada"));
  EXPECT_TRUE(Contem(LinhasRelatorio(*f),
                     std::string(17, ' ') + "Verificação foi finalizada, pois alguma condição não foi aceita!"));

  // Before the calculation's first heading the warning says so.
  f->calcular = [](TfTeste& t) {
    sys::calc::sqrt(-1.0f);
    return DuasVerificacoes(t);
  };
  servicos.QueueModal("Tfres", vcl::mrAbort);
  EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
  EXPECT_TRUE(servicos.Log().back().text.ends_with("Origem: cálculo, antes do primeiro item do relatório."))
      << servicos.Log().back().text;
  EXPECT_EQ(LinhasResumo(*f).back(), kReprovado);

  // The next run without the error passes again.
  f->calcular = DuasVerificacoes;
  servicos.QueueModal("Tfres", vcl::mrAbort);
  EXPECT_EQ(f->Verificar(0), kVerificacaoConcluida);
  EXPECT_EQ(LinhasResumo(*f).back(), kAprovado);
}

TEST_F(FrameworkVerificacao, ErroMatematicoForaDaVerificacaoSomenteAvisa) {
  auto f = FormularioPronto();
  EXPECT_EQ(sys::calc::log(0.0), 1.0);
  EXPECT_EQ(servicos.Log().size(), 1u);
  EXPECT_EQ(servicos.Log()[0].title, "Atenção");
}

// The blinking warning: eleven ticks of 300 ms, the status line and the input red in every other
// tick; a second warning continues the same count.
TEST_F(FrameworkVerificacao, AvisoPiscaOnzeVezes) {
  auto f = FormularioPronto();
  vcl::TEdit* e1 = f->Entrada(1);
  f->MostrarAviso("Valor fora da faixa", e1);
  EXPECT_EQ(f->lb_text->Caption(), "Valor fora da faixa");
  EXPECT_EQ(f->ActiveControl(), e1);
  for (int tique = 1; tique <= 10; ++tique) {
    servicos.Advance(300);
    const bool vermelho = tique % 2 == 1;
    EXPECT_EQ(e1->Color(), vermelho ? vcl::clRed : vcl::clWhite) << tique;
    EXPECT_EQ(f->lb_text->Font().Color(), vermelho ? vcl::clRed : vcl::clNavy) << tique;
    EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kContadorAviso), tique);
  }
  EXPECT_TRUE(f->Timer1->Enabled());
  servicos.Advance(300);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->Valores().Inteiro(ValoresEntrada::kContadorAviso), 0);
  EXPECT_EQ(e1->Color(), vcl::clWhite);
  EXPECT_EQ(f->lb_text->Font().Color(), vcl::clNavy);
  EXPECT_EQ(f->ControleAviso(), nullptr);
  EXPECT_EQ(f->lb_text->Caption(), "Valor fora da faixa");  // the text stays

  // A disabled input blinks but does not take the focus.
  vcl::TEdit* e2 = f->Entrada(2);
  e2->SetEnabled(false);
  f->MostrarAviso("O valor do ângulo não pode ser negativo!", e2);
  EXPECT_EQ(f->ActiveControl(), e1);
  EXPECT_EQ(f->ControleAviso(), e2);
}

TEST_F(FrameworkVerificacao, SegundoAvisoContinuaAContagem) {
  auto f = FormularioPronto();
  f->MostrarAviso("Primeiro", f->Entrada(1));
  servicos.Advance(5 * 300);
  f->MostrarAviso("Segundo", f->Entrada(2));
  servicos.Advance(5 * 300);
  EXPECT_TRUE(f->Timer1->Enabled());
  servicos.Advance(300);  // the eleventh tick after the first warning
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->lb_text->Caption(), "Segundo");
}

TEST_F(FrameworkVerificacao, ConfirmarValor) {
  struct Caso {
    bool comControle;
    vcl::TModalResult resposta;  // mrNone: a message, no question
    bool mantem;
    bool avisa;
  };
  const Caso casos[] = {
      {true, vcl::mrYes, true, false},
      {true, vcl::mrNo, false, true},
      {false, vcl::mrNone, false, false},
  };
  for (const Caso& caso : casos) {
    auto f = FormularioPronto();
    servicos.ClearLog();
    if (caso.resposta != vcl::mrNone) servicos.QueueAnswer(caso.resposta);
    EXPECT_EQ(f->ConfirmarValor("e1 abaixo do mínimo", caso.comControle ? f->Entrada(12) : nullptr), caso.mantem);
    ASSERT_EQ(servicos.Log().size(), 1u);
    const auto& e = servicos.Log()[0];
    EXPECT_EQ(e.question, caso.comControle);
    EXPECT_EQ(e.title, "Pelvarn");
    EXPECT_EQ(e.text, caso.comControle ? "e1 abaixo do mínimo\n\nDeseja prosseguir com o valor declarado?"
                                       : "e1 abaixo do mínimo");
    EXPECT_EQ(f->Timer1->Enabled(), caso.avisa);
    if (caso.avisa) {
      EXPECT_EQ(f->ControleAviso(), f->Entrada(12));
      EXPECT_EQ(f->lb_text->Caption(), "e1 abaixo do mínimo");
    }
  }
}

TEST_F(FrameworkVerificacao, HabilitarSoldaAtuaEmEdit5EEdit6) {
  auto f = FormularioPronto();
  f->HabilitarSolda(false);
  for (int n : {5, 6}) {
    EXPECT_FALSE(f->Entrada(n)->Enabled());
    EXPECT_EQ(f->Entrada(n)->Color(), kCorEntradaDesabilitada);
  }
  f->HabilitarSolda(true);
  EXPECT_TRUE(f->Entrada(5)->Enabled());
  EXPECT_EQ(f->Entrada(6)->Color(), kCorEntradaHabilitada);
}

// ----- The detailing modes, with a detailing library of the tests' own.

class FrameworkVuzarodmento : public FrameworkVerificacao {
 protected:
  FrameworkVuzarodmento() {
    registro = pasta.parent_path() / "gokxn.txt";
    ::setenv("PELVARN_TESTE_VUZAROD", registro.c_str(), 1);
  }
  ~FrameworkVuzarodmento() override { ::unsetenv("PELVARN_TESTE_VUZAROD"); }

  void InstalarBiblioteca() { fs::copy_file(FRAMEWORK_VUZAROD_FALSO, pasta / "libvuzarod.so"); }

  std::vector<std::string> Chamadas() const {
    std::vector<std::string> linhas;
    std::ifstream entrada(registro);
    for (std::string l; std::getline(entrada, l);) linhas.push_back(l);
    return linhas;
  }

  fs::path registro;
};

TEST_F(FrameworkVuzarodmento, VisualizarAparecePorTipoQuandoABibliotecaExiste) {
  {
    auto semBiblioteca = NovoFormulario();
    EXPECT_FALSE(semBiblioteca->TestarVuzarodmento());
    EXPECT_FALSE(semBiblioteca->sb_dxfview->Visible());
  }
  InstalarBiblioteca();
  struct Caso {
    int tipo;
    bool visivel;
  };
  for (const Caso caso : {Caso{3, true}, Caso{6, true}, Caso{13, false}}) {
    auto f = NovoFormulario(caso.tipo);
    EXPECT_EQ(f->sb_dxfview->Visible(), caso.visivel) << caso.tipo;
    EXPECT_EQ(f->sb_dxfview->Enabled(), caso.visivel) << caso.tipo;
    EXPECT_FALSE(f->sb_dxf->Visible());
    EXPECT_FALSE(f->sb_dxf->Enabled());
  }
}

TEST_F(FrameworkVuzarodmento, VisualizarComTudoAprovadoDesenhaSemMostrarAsJanelas) {
  InstalarBiblioteca();
  auto f = FormularioPronto();
  f->sb_dxfviewClick(f->sb_dxfview);
  EXPECT_EQ(Chamadas(), std::vector<std::string>{"TEMP|3|50"});
  EXPECT_TRUE(servicos.ModalRuns().empty());
  EXPECT_TRUE(f->Modificado());
}

TEST_F(FrameworkVuzarodmento, VisualizarComFalhasPerguntaAntes) {
  InstalarBiblioteca();
  struct Caso {
    vcl::TModalResult resposta;
    std::vector<std::string> chamadas;
  };
  for (const Caso& caso : {Caso{vcl::mrNo, {}}, Caso{vcl::mrYes, {"TEMP|3|50"}}}) {
    fs::remove(registro);
    auto f = FormularioPronto("150");
    servicos.QueueAnswer(caso.resposta, "Algumas verificações não passaram!\n\nDeseja prosseguir?");
    servicos.QueueModal("Tfres", vcl::mrOk);
    servicos.QueueModal("Tfrtf", vcl::mrOk);
    EXPECT_EQ(f->Verificar(1), kVerificacaoConcluida);
    EXPECT_EQ(Chamadas(), caso.chamadas);
    servicos.ExpectAllConsumed();
  }
}

TEST_F(FrameworkVuzarodmento, SalvarDxfPedeONomeEDevolveODialogo) {
  InstalarBiblioteca();
  const fs::path projeto = EscreverProjeto("ponte.kxn", 3);
  auto f = NovoFormulario(3, projeto.string());
  f->Entrada(1)->SetText("50");
  f->Entrada(2)->SetText("80");
  f->Entrada(12)->SetText("1");
  f->Entrada(13)->SetText("1");
  f->Entrada(62)->SetText("90");
  f->calcular = DuasVerificacoes;
  f->sdl->SetFileName("anterior.kxn");
  f->sdl->SetInitialDir("/tmp");
  f->DefinirModificado(false);
  const fs::path dxf = pasta.parent_path() / "desenho.dxf";
  servicos.QueueFile(dxf.string());
  EXPECT_EQ(f->Verificar(2), kVerificacaoConcluida);
  EXPECT_EQ(Chamadas(), std::vector<std::string>{dxf.string() + "|3|50"});
  const vcl::TFileDialogRequest& pedido = servicos.FileDialogs().back();
  EXPECT_TRUE(pedido.save);
  EXPECT_EQ(pedido.fileName, (pasta.parent_path() / "ponte.dxf").string());
  EXPECT_EQ(pedido.filter, "Arquivos DXF|*.dxf|Todos Arquivos|*.*");
  EXPECT_EQ(pedido.defaultExt, "dxf");
  EXPECT_EQ(f->sdl->Filter(), "Arquivos KXN|*.kxn|Todos Arquivos|*.*");
  EXPECT_EQ(f->sdl->DefaultExt(), "");
  EXPECT_EQ(f->sdl->FileName(), "anterior.kxn");
  EXPECT_EQ(f->sdl->InitialDir(), "/tmp");
  EXPECT_FALSE(f->Modificado());  // "Salvar DXF" does not count as a change

  servicos.QueueFileCancel();
  fs::remove(registro);
  EXPECT_EQ(f->Verificar(2), kVerificacaoConcluida);
  EXPECT_TRUE(Chamadas().empty());
}

TEST_F(FrameworkVuzarodmento, BibliotecaRemovidaDepoisDeAbrirNaoDesenhaNada) {
  InstalarBiblioteca();
  auto f = FormularioPronto();
  ASSERT_TRUE(f->sb_dxfview->Visible());
  fs::remove(pasta / "libvuzarod.so");
  EXPECT_EQ(f->Verificar(1), kVerificacaoConcluida);
  EXPECT_TRUE(Chamadas().empty());
  EXPECT_TRUE(servicos.Log().empty());
}

}  // namespace
}  // namespace pelvarn::testing
