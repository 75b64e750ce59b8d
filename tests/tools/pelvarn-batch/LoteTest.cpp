// The batch tool's work, in this process, with the framework's test form registered for connection
// type 3. What the form does comes from its project (section TESTE, key Nome):
//
//   verificacoes      two checks, the weld at Edit1 / 100 and the bolts at Edit2 / 100
//   perguntas         the validation asks about Edit1, then Edit2 ("Deseja prosseguir com o valor
//                     declarado?"), then the two checks
//   falha             a division by zero at progress code 31
//   interrompido      the calculation stops early
//   erro_matematico   the square root of -4, then the two checks
//
// The fixtures in fixtures/ are the projects; every test writes into a folder of its own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/report/Tfrtf.h"
#include "platform/sys/CalcMath.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/vcl/FormResource.h"
#include "tests/app/framework/TesteFormulario.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::lote {
namespace {

namespace fs = std::filesystem;
using pelvarn::testing::TfTeste;

constexpr const char* kAprovado = "A ligação foi dimensionada com êxito!";
constexpr const char* kReprovado = "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.";

bool DuasVerificacoes(TfTeste& t) {
  t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 10);
  t.Relatorio()->AdicionarLinha(t.NumeroItem2(true, false) + " Solda", 2, 0, false);
  t.RelatorioVerificacao("formula_solda.bmp", t.Valores().Real(1) / 100.0f, "Aumentar a solda", true);
  t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 20);
  t.Relatorio()->AdicionarLinha(t.NumeroItem2(true, false) + " Parafusos", 2, 0, false);
  t.RelatorioVerificacao("formula_parafusos.bmp", t.Valores().Real(2) / 100.0f, "Aumentar os parafusos", true);
  return true;
}

bool Calcular(TfTeste& t) {
  if (t.nome == "falha") {
    t.Relatorio()->AdicionarLinha("Linha antes da falha", 0, 0, false);
    t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 31);
    volatile float zero = 0.0f;
    const float infinito = t.Valores().Real(1) / zero;
    t.Relatorio()->AdicionarLinha("Linha depois da falha " + std::to_string(infinito), 0, 0, false);
    return true;
  }
  if (t.nome == "sem_memoria") {
    t.Relatorio()->AdicionarLinha("Linha antes da falta de memória", 0, 0, false);
    t.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, 31);
    throw std::bad_alloc();
  }
  if (t.nome == "interrompido") {
    t.Relatorio()->AdicionarLinha("Uma condição não foi aceita", 5, 0, false);
    return false;
  }
  if (t.nome == "erro_matematico") {
    volatile float raiz = sys::calc::sqrt(-4.0f);
    (void)raiz;
  }
  return DuasVerificacoes(t);
}

bool Validar(TfTeste& t) {
  if (t.nome != "perguntas") return true;
  return t.ConfirmarValor("Primeiro valor fora da faixa", t.Entrada(1)) &&
         t.ConfirmarValor("Segundo valor fora da faixa", t.Entrada(2));
}

FormularioLigacao FormularioDeTeste(vcl::TComponent* dono) {
  auto* formulario = new TfTeste(dono, 3);
  formulario->calcular = Calcular;
  formulario->validar = Validar;
  return FormularioLigacao(formulario);
}

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

struct Execucao {
  int codigo = -1;
  std::string saida;
  std::string erros;
  std::vector<std::string> LinhasErro() const { return Linhas(erros); }
};

class BatchLote : public ::testing::Test {
 protected:
  BatchLote() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "batch" / info->test_suite_name() / info->name();
    fs::remove_all(pasta);
    fs::create_directories(pasta / "tmp");
    // The private program folder goes under the test's own temporary folder.
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", (pasta / "tmp").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (pasta / "config").c_str(), 1);

    const fs::path fonte(PELVARN_SOURCE_DIR);
    recursos.pastasFormularios = {fonte / "resources" / "forms", fonte / "app" / "report" / "forms",
                                  fonte / "tests" / "app" / "framework" / "forms"};
    recursos.pastaFiguras = pasta / "imagens";
    recursos.arquivoEstilos = fonte / "resources" / "fonts" / "Pelvarn.fnt";
    registro.Registrar(3, FormularioDeTeste);
  }

  static std::string Fixture(const std::string& nome) {
    return (fs::path(PELVARN_TEST_DATA_DIR) / "tools" / "pelvarn-batch" / "fixtures" / nome).string();
  }
  std::string Saida(const std::string& nome) const { return (pasta / nome).string(); }

  // Writes a settings file with these lines of section CONFIGURACOES.
  std::string Configuracoes(const std::vector<std::string>& linhas) const {
    const fs::path arquivo = pasta / "config.ini";
    std::ofstream saida(arquivo, std::ios::binary);
    saida << "[CONFIGURACOES]\r\n";
    for (const std::string& linha : linhas) saida << linha << "\r\n";
    return arquivo.string();
  }

  Execucao Executar(const std::vector<std::string>& argumentos) const {
    std::ostringstream saida, erros;
    Execucao e;
    e.codigo = ExecutarLote(argumentos, registro, recursos, saida, erros);
    e.saida = saida.str();
    e.erros = erros.str();
    return e;
  }

  fs::path pasta;
  RecursosPrograma recursos;
  RegistroFormularios registro;
};

// ----- Exit codes

TEST_F(BatchLote, CodigosDeSaida) {
  const std::string aprovado = Fixture("teste_aprovado.kxn");
  fs::create_directories(pasta / "uma_pasta.kxn");
  struct Caso {
    std::vector<std::string> argumentos;
    int codigo;
    std::string saida;  // standard output; empty: nothing
  };
  const Caso casos[] = {
      // usage
      {{}, kSaidaErro, ""},
      {{aprovado, Fixture("teste_reprovado.kxn")}, kSaidaErro, ""},
      {{aprovado, "--bogus", "x"}, kSaidaErro, ""},
      {{aprovado, "--answer", "talvez"}, kSaidaErro, ""},
      {{aprovado, "--rtf"}, kSaidaErro, ""},
      {{aprovado, "--rtf", ""}, kSaidaErro, ""},
      {{aprovado, "--rtf", Saida("relatorio.doc")}, kSaidaErro, ""},
      {{aprovado, "--report-text", Saida("a.txt"), "--report-text", Saida("b.txt")}, kSaidaErro, ""},
      {{"--terca", Fixture("teste_aprovado.kxn")}, kSaidaErro, ""},
      {{aprovado, "--terca", Fixture("teste_aprovado.kxn"), "--dxf", Saida("ligacao.dxf")}, kSaidaErro, ""},
      {{"--terca", Saida("nao_existe.txt"), "--dxf", Saida("ligacao.dxf")}, kSaidaErro, ""},
      {{"--ac", Fixture("teste_aprovado.kxn")}, kSaidaErro, ""},
      {{aprovado, "--ac", Fixture("teste_aprovado.kxn"), "--dxf", Saida("viga.dxf")}, kSaidaErro, ""},
      {{"--ac", Saida("nao_existe.txt"), "--dxf", Saida("viga.dxf")}, kSaidaErro, ""},
      {{"--ac", Fixture("teste_aprovado.kxn"), "--det-config", Saida("nao_existe.txt"), "--dxf", Saida("viga.dxf")},
       kSaidaErro, ""},
      {{aprovado, "--det-config", Fixture("teste_aprovado.kxn")}, kSaidaErro, ""},
      // no det_config.txt beside the tool: the drawing ends before anything is drawn
      {{"--ac", Fixture("teste_aprovado.kxn"), "--dxf", Saida("viga.dxf")}, kSaidaErro, ""},
      // files
      {{Fixture("nao_existe.kxn")}, kSaidaErro, ""},
      {{Saida("uma_pasta.kxn")}, kSaidaErro, ""},
      {{Fixture("sem_zuznumber.kxn")}, kSaidaErro, ""},
      {{Fixture("tipo_8.kxn")}, kSaidaErro, ""},
      {{Fixture("tipo_7.kxn")}, kSaidaErro, ""},
      {{aprovado, "--settings", Saida("nao_existe.ini")}, kSaidaErro, ""},
      {{aprovado, "--report-text", Saida("sem_pasta/relatorio.txt")}, kSaidaErro, ""},
      {{aprovado, "--summary-text", Saida("uma_pasta.kxn")}, kSaidaErro, ""},
      {{aprovado, "--rtf", Saida("sem_pasta/relatorio.rtf")}, kSaidaErro, ""},
      {{aprovado, "--dxf", Saida("sem_pasta/ligacao.dxf")}, kSaidaErro, ""},
      // a drawing the engine cannot make: the framework's test form is no connection it knows
      {{aprovado, "--dxf", Saida("ligacao.dxf")}, kSaidaErro, ""},
      // verdicts
      {{aprovado}, kSaidaAprovada, std::string("passed\t") + kAprovado + "\n"},
      {{Fixture("teste_reprovado.kxn")}, kSaidaReprovada, std::string("failed\t") + kReprovado + "\n"},
      {{Fixture("teste_erro_matematico.kxn")}, kSaidaReprovada, std::string("failed\t") + kReprovado + "\n"},
      {{Fixture("teste_entrada_zero.kxn")}, kSaidaInterrompida, "stopped\tValor inválido em Tensão de escoamento: o valor deve ser maior que zero\n"},
      {{Fixture("teste_perguntas.kxn"), "--answer", "no"},
       kSaidaInterrompida,
       "stopped\tinputs refused by the form's validation\n"},
      {{Fixture("teste_falha.kxn")}, kSaidaInterrompida, "stopped\tcalculation fault\n"},
      {{Fixture("teste_interrompido.kxn")},
       kSaidaInterrompida,
       "stopped\tVerificação foi finalizada, pois alguma condição não foi aceita!\n"},
  };
  for (const Caso& caso : casos) {
    std::string linha;
    for (const std::string& a : caso.argumentos) linha += " '" + a + "'";
    SCOPED_TRACE("pelvarn-batch" + linha);
    const Execucao e = Executar(caso.argumentos);
    EXPECT_EQ(e.codigo, caso.codigo) << e.erros;
    EXPECT_EQ(e.saida, caso.saida);
    if (caso.codigo == kSaidaErro) {
      // The tool says why, on a line of its own.
      bool motivo = false;
      for (const std::string& l : e.LinhasErro()) motivo = motivo || l.starts_with("pelvarn-batch: ");
      EXPECT_TRUE(motivo) << e.erros;
    }
  }
  // Nothing of a refused output was written.
  EXPECT_FALSE(fs::exists(pasta / "relatorio.rtf"));
  EXPECT_FALSE(fs::exists(pasta / "ligacao.dxf"));
}

TEST_F(BatchLote, UsoMostraALinhaDeComando) {
  const Execucao e = Executar({});
  EXPECT_EQ(e.codigo, kSaidaErro);
  EXPECT_EQ(e.LinhasErro(), (std::vector<std::string>{
                                "pelvarn-batch: no project file given",
                                "usage: pelvarn-batch PROJECT.kxn [--settings FILE.ini] [--answer yes|no|cancel]... "
                                "[--rtf OUT.rtf] [--report-text OUT.txt] [--summary-text OUT.txt] [--dxf OUT.dxf]",
                                "       pelvarn-batch --terca PARAMS.txt --dxf OUT.dxf",
                                "       pelvarn-batch --ac PARAMS.txt [--det-config FILE] --dxf OUT.dxf",
                                "       pelvarn-batch --help"}));
}

// --help and -h print the usage on standard output and end well, whatever else is given.
TEST_F(BatchLote, AjudaMostraOUsoESaiBem) {
  const std::vector<std::vector<std::string>> linhas = {
      {"--help"}, {"-h"}, {Fixture("teste_aprovado.kxn"), "--help"}, {"-h", "--bogus"}};
  for (const std::vector<std::string>& argumentos : linhas) {
    SCOPED_TRACE(argumentos.front());
    const Execucao e = Executar(argumentos);
    EXPECT_EQ(e.codigo, kSaidaAprovada);
    EXPECT_TRUE(e.saida.starts_with("usage: pelvarn-batch PROJECT.kxn ")) << e.saida;
    EXPECT_TRUE(e.saida.ends_with("       pelvarn-batch --help\n")) << e.saida;
    EXPECT_EQ(e.erros, "");
  }
}

// ----- What the user would have seen

// The messages the main menu shows for a file it cannot open in a form come before the tool's
// own line.
TEST_F(BatchLote, MensagensDoMenuParaArquivosSemFormulario) {
  struct Caso {
    std::string projeto;
    std::vector<std::string> linhas;
  };
  const std::string semZuz = Fixture("sem_zuznumber.kxn");
  const std::string tipo8 = Fixture("tipo_8.kxn");
  const std::string tipo7 = Fixture("tipo_7.kxn");
  const Caso casos[] = {
      {semZuz,
       {"plain\tPelvarn\tNão foi possível abrir o arquivo indicado.\\n\\n" + semZuz,
        "pelvarn-batch: " + semZuz + ": not a KXN project file ([IDENT] ZuzNumber is missing or not above 0)"}},
      {tipo8,
       {"plain\tPelvarn\tO caminho do arquivo solicitado esta incorreto ou contem dados correspondentes a outra "
        "versão do Pelvarn.\\nReveja as ultimas ações realizadas e se o problema persistir entre em contato com "
        "suporte.\\n\\nCaminho:: " + tipo8,
        "pelvarn-batch: " + tipo8 + ": connection type 8 has no form in this program"}},
      // A type of the program whose form this registry lacks: only the tool's line.
      {tipo7, {"pelvarn-batch: " + tipo7 + ": connection type 7 has no form in this program"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.projeto);
    const Execucao e = Executar({caso.projeto});
    EXPECT_EQ(e.codigo, kSaidaErro);
    EXPECT_EQ(e.LinhasErro(), caso.linhas);
  }
}

// --dxf draws through the connection engine once "Visualizar" has verified: the framework's test
// form is no connection the engine knows (its message, nothing written); a failed verification
// asks first, and an answer of No draws nothing.
TEST_F(BatchLote, DesenhoSemLigacaoConhecida) {
  const std::string dxf = Saida("ligacao.dxf");
  struct Caso {
    std::vector<std::string> argumentos;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {{Fixture("teste_aprovado.kxn"), "--dxf", dxf},
       {"information\tCorvane :: Vuzarodmento\tA ligação solicitada não foi reconhecida.",
        "pelvarn-batch: " + dxf + ": the drawing was not written"}},
      {{Fixture("teste_reprovado.kxn"), "--dxf", dxf, "--answer", "no"},
       {"question\tPelvarn\tAlgumas verificações não passaram!\\n\\nDeseja prosseguir?\tno",
        "pelvarn-batch: " + dxf + ": no drawing was asked for (the question was not answered yes)"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos.front());
    const Execucao e = Executar(caso.argumentos);
    EXPECT_EQ(e.codigo, kSaidaErro);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.LinhasErro(), caso.linhas);
    EXPECT_FALSE(fs::exists(dxf));
  }
}

// Questions are answered from the list in order, Yes once it has run out; an answer of No marks
// the input with the status-line warning, and the validation refuses.
TEST_F(BatchLote, PerguntasRespondidasEmOrdem) {
  const std::string q1 = "question\tPelvarn\tPrimeiro valor fora da faixa\\n\\nDeseja prosseguir com o valor declarado?\t";
  const std::string q2 = "question\tPelvarn\tSegundo valor fora da faixa\\n\\nDeseja prosseguir com o valor declarado?\t";
  struct Caso {
    std::vector<std::string> respostas;
    int codigo;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {{}, kSaidaAprovada, {q1 + "yes", q2 + "yes"}},
      {{"yes"}, kSaidaAprovada, {q1 + "yes", q2 + "yes"}},
      {{"yes", "no"}, kSaidaInterrompida, {q1 + "yes", q2 + "no", "status\t\tSegundo valor fora da faixa"}},
      {{"no", "yes"}, kSaidaInterrompida, {q1 + "no", "status\t\tPrimeiro valor fora da faixa"}},
      // A Yes/No question has no Cancel: cancel answers No.
      {{"cancel"}, kSaidaInterrompida, {q1 + "no", "status\t\tPrimeiro valor fora da faixa"}},
  };
  for (const Caso& caso : casos) {
    std::vector<std::string> argumentos{Fixture("teste_perguntas.kxn")};
    std::string respostas;
    for (const std::string& r : caso.respostas) {
      argumentos.insert(argumentos.end(), {"--answer", r});
      respostas += r + " ";
    }
    SCOPED_TRACE("answers: " + respostas);
    const Execucao e = Executar(argumentos);
    EXPECT_EQ(e.codigo, caso.codigo);
    EXPECT_EQ(e.LinhasErro(), caso.linhas);
  }
}

TEST_F(BatchLote, MensagensDaVerificacao) {
  struct Caso {
    std::string projeto;
    std::vector<std::string> configuracoes;  // empty: no --settings
    int codigo;
    std::vector<std::string> linhas;
  };
  const std::string erroMatematico =
      "warning\tAtenção\tOcorreu um erro durante os cálculos, a verificação irá prosseguir, mas poderão ser\\n"
      "gerados resultados inconsistentes. Reveja os valores da janela de entrada e volte a\\nverificar, caso o erro "
      "persista entre em contato com o suporte.\\n\\nOrigem: cálculo, antes do primeiro item do relatório.";
  const Caso casos[] = {
      // The summary and the report are shown and closed: no message.
      {"teste_aprovado.kxn", {}, kSaidaAprovada, {}},
      {"teste_falha.kxn",
       {},
       kSaidaInterrompida,
       {"warning\tKXN\tOcorreu uma divisão por zero que resultou em um valor inválido e esta condição não é aceita."
        "\\nPor favor reveja os valores inseridos antes de voltar a verificar a ligação.\\n\\nCódigo do erro 3-31"}},
      {"teste_erro_matematico.kxn", {}, kSaidaReprovada, {erroMatematico}},
      // An angle out of range only warns in the status line.
      {"teste_angulo_45.kxn", {}, kSaidaAprovada, {"status\t\tO valor do ângulo não pode ser menor que 60°!"}},
      // The settings file given is the one the form reads: without the report window the driver
      // says how the run ended.
      {"teste_aprovado.kxn", {"view_rel=0"}, kSaidaAprovada, {"plain\tPelvarn\tVerificação finalizada com sucesso!"}},
      {"teste_reprovado.kxn", {"view_rel=0"}, kSaidaReprovada, {std::string("warning\tPelvarn\t") + kReprovado}},
      // Without the form's validation the questions are not asked.
      {"teste_perguntas.kxn", {"auto_teste=0"}, kSaidaAprovada, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.projeto + (caso.configuracoes.empty() ? "" : " " + caso.configuracoes.front()));
    std::vector<std::string> argumentos{Fixture(caso.projeto)};
    if (!caso.configuracoes.empty()) argumentos.insert(argumentos.end(), {"--settings", Configuracoes(caso.configuracoes)});
    const Execucao e = Executar(argumentos);
    EXPECT_EQ(e.codigo, caso.codigo);
    EXPECT_EQ(e.LinhasErro(), caso.linhas);
  }
}

// ----- Outputs

TEST_F(BatchLote, SaidasEscritasEEstaveis) {
  const auto executar = [&](const std::string& nome) {
    fs::create_directories(pasta / nome);
    const Execucao e = Executar({Fixture("teste_reprovado.kxn"), "--rtf", Saida(nome + "/relatorio.rtf"),
                                 "--report-text", Saida(nome + "/relatorio.txt"), "--summary-text",
                                 Saida(nome + "/resumo.txt")});
    EXPECT_EQ(e.codigo, kSaidaReprovada) << e.erros;
  };
  executar("a");
  executar("b");

  for (const char* arquivo : {"relatorio.rtf", "relatorio.txt", "resumo.txt"}) {
    SCOPED_TRACE(arquivo);
    const std::string a = Ler(pasta / "a" / arquivo);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Ler(pasta / "b" / arquivo));
  }
  EXPECT_TRUE(Ler(pasta / "a" / "relatorio.rtf").starts_with("{\\rtf1"));

  // The dumps are the documents line by line, in UTF-8.
  const std::vector<std::string> relatorio = Linhas(Ler(pasta / "a" / "relatorio.txt"));
  EXPECT_NE(std::find(relatorio.begin(), relatorio.end(), "2. Parafusos = 1.5 > 1.0    NÃO PASSOU!    Aumentar os parafusos"),
            relatorio.end());
  EXPECT_EQ(relatorio.at(relatorio.size() - 3), "Pelvarn - www.corvane.com.br");
  EXPECT_EQ(Linhas(Ler(pasta / "a" / "resumo.txt")),
            (std::vector<std::string>{"", "1. Solda  50 %", "2. Parafusos    NÃO PASSOU!  150 %", "", "", kReprovado}));
}

// Outputs that exist are replaced under their own names (the report window alone would take the
// next free numbered name).
TEST_F(BatchLote, SaidasExistentesSaoSubstituidas) {
  for (const char* arquivo : {"relatorio.rtf", "resumo.txt"}) std::ofstream(pasta / arquivo) << "antigo";
  const Execucao e = Executar({Fixture("teste_aprovado.kxn"), "--rtf", Saida("relatorio.rtf"), "--summary-text",
                               Saida("resumo.txt")});
  EXPECT_EQ(e.codigo, kSaidaAprovada) << e.erros;
  EXPECT_TRUE(Ler(pasta / "relatorio.rtf").starts_with("{\\rtf1"));
  EXPECT_EQ(Linhas(Ler(pasta / "resumo.txt")).back(), kAprovado);
  EXPECT_FALSE(fs::exists(pasta / "relatorio1.rtf"));
}

// A report that cannot be written whole (a device that is full) ends the run with the system's
// reason, and nothing of it is left in the folder the name stands in.
TEST_F(BatchLote, RelatorioQueNaoCabeTerminaComOMotivo) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  fs::create_symlink("/dev/full", pasta / "cheio.rtf");
  const auto nomesNaPasta = [&] {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta)) nomes.push_back(entrada.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  };
  const std::vector<std::string> antes = nomesNaPasta();
  const Execucao e = Executar({Fixture("teste_aprovado.kxn"), "--rtf", Saida("cheio.rtf")});
  EXPECT_EQ(e.codigo, kSaidaErro) << e.erros;
  EXPECT_EQ(e.saida, "");
  EXPECT_EQ(e.LinhasErro().back(), "pelvarn-batch: " + Saida("cheio.rtf") +
                                       ": the report could not be saved: cannot be written: " +
                                       std::generic_category().message(ENOSPC));
  EXPECT_EQ(nomesNaPasta(), antes);
  EXPECT_TRUE(fs::is_symlink(pasta / "cheio.rtf"));
}

// A report given through a symbolic link replaces the file the link names and the link stays;
// no file of the run is left beside it.
TEST_F(BatchLote, RelatorioPorLinkSimbolicoSubstituiODestino) {
  std::ofstream(pasta / "destino.rtf") << "antigo";
  fs::create_symlink("destino.rtf", pasta / "link.rtf");
  const Execucao e = Executar({Fixture("teste_aprovado.kxn"), "--rtf", Saida("link.rtf")});
  EXPECT_EQ(e.codigo, kSaidaAprovada) << e.erros;
  EXPECT_TRUE(fs::is_symlink(pasta / "link.rtf"));
  EXPECT_TRUE(Ler(pasta / "destino.rtf").starts_with("{\\rtf1"));
  std::vector<std::string> relatorios;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    if (entrada.path().extension() == ".rtf") relatorios.push_back(entrada.path().filename().string());
  }
  std::sort(relatorios.begin(), relatorios.end());
  EXPECT_EQ(relatorios, (std::vector<std::string>{"destino.rtf", "link.rtf"}));
}

// A run that stopped has no report: the outputs of an earlier run stay as they were (a report
// and a summary of a fault, or of a refused input, would replace them with a broken or an empty
// document), and the tool says so.
TEST_F(BatchLote, VerificacaoInterrompidaNaoEscreveSaidas) {
  for (const char* projeto : {"teste_falha.kxn", "teste_interrompido.kxn", "teste_entrada_zero.kxn"}) {
    SCOPED_TRACE(projeto);
    for (const char* arquivo : {"relatorio.txt", "resumo.txt", "relatorio.rtf"}) std::ofstream(pasta / arquivo) << "antigo";
    const Execucao e = Executar({Fixture(projeto), "--report-text", Saida("relatorio.txt"), "--summary-text",
                                 Saida("resumo.txt"), "--rtf", Saida("relatorio.rtf")});
    EXPECT_EQ(e.codigo, kSaidaInterrompida);
    EXPECT_EQ(e.LinhasErro().back(), "pelvarn-batch: the verification stopped: no output written");
    for (const char* arquivo : {"relatorio.txt", "resumo.txt", "relatorio.rtf"}) EXPECT_EQ(Ler(pasta / arquivo), "antigo");
  }
}

// A shortage of memory in the calculation is no verdict and no fault of the inputs: exit 3, the
// shortage named (neither the allocator's name for it nor the message of an invalid combination
// of values), every output as it was.
TEST_F(BatchLote, FaltaDeMemoriaTerminaComSeuNomeESemSaidas) {
  for (const char* arquivo : {"relatorio.txt", "resumo.txt", "relatorio.rtf"}) std::ofstream(pasta / arquivo) << "antigo";
  const Execucao e = Executar({Fixture("teste_sem_memoria.kxn"), "--report-text", Saida("relatorio.txt"),
                               "--summary-text", Saida("resumo.txt"), "--rtf", Saida("relatorio.rtf")});
  EXPECT_EQ(e.codigo, kSaidaErro);
  EXPECT_EQ(e.saida, "");
  EXPECT_EQ(e.LinhasErro(),
            std::vector<std::string>{"pelvarn-batch: memória insuficiente: the run was ended; no output is half written"});
  for (const char* arquivo : {"relatorio.txt", "resumo.txt", "relatorio.rtf"}) EXPECT_EQ(Ler(pasta / arquivo), "antigo");
}

// An output that would land on a file of the run is refused before anything is written: the
// project, the settings file (by name, through a link or a hard link) and another output of the
// same run (by name, or by a path that resolves to it before it exists). Every file keeps its
// bytes.
TEST_F(BatchLote, SaidaSobreArquivoDoLoteERecusada) {
  const fs::path projeto = pasta / "p.kxn";
  fs::copy_file(Fixture("teste_aprovado.kxn"), projeto);
  const std::string configuracoes = Configuracoes({"casas=2"});
  fs::create_symlink("p.kxn", pasta / "link.rtf");
  fs::create_symlink("p.kxn", pasta / "link.dxf");
  fs::create_hard_link(configuracoes, pasta / "config-ligada.txt");
  fs::create_directories(pasta / "sub");
  const std::string p = projeto.string();
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  };
  const Caso casos[] = {
      {{p, "--report-text", p}, p + ": the output of --report-text is the project file " + p},
      {{p, "--summary-text", p}, p + ": the output of --summary-text is the project file " + p},
      {{p, "--rtf", Saida("link.rtf")}, Saida("link.rtf") + ": the output of --rtf is the project file " + p},
      {{p, "--dxf", Saida("link.dxf")}, Saida("link.dxf") + ": the output of --dxf is the project file " + p},
      {{p, "--settings", configuracoes, "--summary-text", configuracoes},
       configuracoes + ": the output of --summary-text is the settings file " + configuracoes},
      {{p, "--settings", configuracoes, "--report-text", Saida("config-ligada.txt")},
       Saida("config-ligada.txt") + ": the output of --report-text is the settings file " + configuracoes},
      {{p, "--report-text", Saida("a.txt"), "--summary-text", Saida("a.txt")},
       Saida("a.txt") + ": the output of --summary-text is also the output of --report-text"},
      {{p, "--report-text", Saida("sub/../b.txt"), "--summary-text", Saida("b.txt")},
       Saida("b.txt") + ": the output of --summary-text is also the output of --report-text"},
  };
  const std::string antesProjeto = Ler(projeto), antesConfiguracoes = Ler(configuracoes);
  for (const Caso& caso : casos) {
    std::string linha;
    for (const std::string& a : caso.argumentos) linha += " " + a;
    SCOPED_TRACE(linha);
    const Execucao e = Executar(caso.argumentos);
    EXPECT_EQ(e.codigo, kSaidaErro);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(e.LinhasErro(), std::vector<std::string>{"pelvarn-batch: " + caso.erro});
    EXPECT_EQ(Ler(projeto), antesProjeto);
    EXPECT_EQ(Ler(configuracoes), antesConfiguracoes);
    EXPECT_TRUE(fs::is_symlink(pasta / "link.rtf"));
    EXPECT_FALSE(fs::exists(pasta / "a.txt"));
    EXPECT_FALSE(fs::exists(pasta / "b.txt"));
  }
}

// An output that is a FIFO or a device is written through, never replaced by a regular file: the
// reader at the FIFO's end gets the summary; two outputs may share a character device. A device
// node is made where the test may (as root); elsewhere the FIFO alone is tried.
TEST_F(BatchLote, SaidaEspecialEEscritaNoLugar) {
  const fs::path fifo = pasta / "resumo.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there before the run (so the run's write does not wait) and reads what came
  // once the run is over: nothing, without waiting, when the run never opened the FIFO.
  const int leitor = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(leitor, 0);
  const Execucao e = Executar({Fixture("teste_reprovado.kxn"), "--summary-text", fifo.string()});
  std::string lido;
  char bloco[4096];
  for (ssize_t n; (n = ::read(leitor, bloco, sizeof bloco)) > 0;) lido.append(bloco, static_cast<std::size_t>(n));
  ::close(leitor);
  EXPECT_EQ(e.codigo, kSaidaReprovada) << e.erros;
  ASSERT_FALSE(lido.empty());
  EXPECT_EQ(Linhas(lido).back(), kReprovado);
  EXPECT_TRUE(fs::is_fifo(fifo));

  const fs::path nulo = pasta / "nulo";
  if (::mknod(nulo.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "no device node can be made here";
  const Execucao d =
      Executar({Fixture("teste_aprovado.kxn"), "--report-text", nulo.string(), "--summary-text", nulo.string()});
  EXPECT_EQ(d.codigo, kSaidaAprovada) << d.erros;
  EXPECT_TRUE(fs::is_character_file(nulo));
}

// ----- What the run leaves behind

// The form saves its settings and last values at every verification: here into the private
// program folder, which is gone afterwards. The project, the settings file given, the real program
// folder and the user's configuration folder are untouched.
TEST_F(BatchLote, NadaForaDaPastaPrivadaEAlterado) {
  const std::string configuracoes = Configuracoes({"casas=2", "save_val=1"});
  const std::string antesConfiguracoes = Ler(configuracoes);
  const std::string projeto = Fixture("teste_aprovado.kxn");
  const std::string antesProjeto = Ler(projeto);
  const fs::path programa = sys::ProgramDir();
  ASSERT_FALSE(fs::exists(programa / (sys::ProgramName() + ".ini")));
  ASSERT_FALSE(fs::exists(programa / "Config" / "KXN_3.ini"));

  const Execucao e = Executar({projeto, "--settings", configuracoes});
  EXPECT_EQ(e.codigo, kSaidaAprovada) << e.erros;

  EXPECT_EQ(Ler(projeto), antesProjeto);
  EXPECT_EQ(Ler(configuracoes), antesConfiguracoes);
  EXPECT_FALSE(fs::exists(programa / (sys::ProgramName() + ".ini")));
  EXPECT_FALSE(fs::exists(programa / "Config" / "KXN_3.ini"));
  EXPECT_FALSE(fs::exists(pasta / "config"));
  // Nothing of the run's stays in the temporary folder; the process's own private folder (where
  // a saved state is made before it replaces its file) goes with the process.
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta / "tmp"))
    EXPECT_EQ(entrada.path(), sys::ProcessTempDir());
  // The process is the caller's again.
  EXPECT_EQ(sys::ProgramDir(), programa);
  EXPECT_EQ(vcl::PictureFolder(), programa / "imagens");
}

// Each run starts from the settings given and empty last values: a second run does not see what
// the first one saved.
TEST_F(BatchLote, CadaExecucaoComecaDoZero) {
  const Execucao primeira = Executar({Fixture("teste_aprovado.kxn"), "--settings", Configuracoes({"view_rel=0"})});
  EXPECT_EQ(primeira.LinhasErro(), std::vector<std::string>{"plain\tPelvarn\tVerificação finalizada com sucesso!"});
  const Execucao segunda = Executar({Fixture("teste_aprovado.kxn")});
  EXPECT_EQ(segunda.codigo, kSaidaAprovada);
  EXPECT_TRUE(segunda.LinhasErro().empty()) << segunda.erros;
}

}  // namespace
}  // namespace pelvarn::lote
