// The program bin/pelvarn-batch itself, run as a process with the program's own registry of
// connection forms: its command line, exit codes and output streams, and a whole verification of
// a web-cleat project once those forms are registered.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "tools/pelvarn-batch/Lote.h"
#include "tests/support/ProcessoLote.h"

namespace pelvarn::lote {
namespace {

namespace fs = std::filesystem;

using teste::Processo;
std::string Ler(const fs::path& arquivo) { return teste::LerArquivo(arquivo); }

class BatchExecutavel : public ::testing::Test {
 protected:
  BatchExecutavel() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "batch" / info->test_suite_name() / info->name();
    fs::remove_all(pasta);
    for (const char* sub : {"tmp", "config", "home"}) fs::create_directories(pasta / sub);
  }

  // Runs the tool with a temporary folder, a configuration folder and a home of the test's own.
  Processo Executar(const std::vector<std::string>& argumentos) const {
    return teste::ExecutarPrograma(PELVARN_BATCH_EXE, pasta, argumentos);
  }

  static std::string Fixture(const std::string& nome) {
    return (fs::path(PELVARN_TEST_DATA_DIR) / "tools" / "pelvarn-batch" / "fixtures" / nome).string();
  }

  fs::path pasta;
};

TEST_F(BatchExecutavel, ErrosDeUsoEDeArquivo) {
  fs::create_directories(pasta / "saidas");
  struct Caso {
    std::vector<std::string> argumentos;
    std::string linhaErro;  // one of the lines of standard error
  };
  const std::string tipo8 = Fixture("tipo_8.kxn");
  const Caso casos[] = {
      {{}, "pelvarn-batch: no project file given"},
      {{Fixture("teste_aprovado.kxn"), "--dxf", (pasta / "sem_pasta" / "ligacao.dxf").string()},
       "pelvarn-batch: " + (pasta / "sem_pasta" / "ligacao.dxf").string() + ": its folder " +
           (pasta / "sem_pasta").string() + " does not exist"},
      {{Fixture("nao_existe.kxn")}, "pelvarn-batch: " + Fixture("nao_existe.kxn") + ": no such file"},
      {{Fixture("sem_zuznumber.kxn")},
       "plain\tPelvarn\tNão foi possível abrir o arquivo indicado.\\n\\n" + Fixture("sem_zuznumber.kxn")},
      {{tipo8, "--answer", "no"}, "pelvarn-batch: " + tipo8 + ": connection type 8 has no form in this program"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linhaErro);
    const Processo p = Executar(caso.argumentos);
    EXPECT_EQ(p.codigo, 3);
    EXPECT_EQ(p.saida, "");
    EXPECT_NE(("\n" + p.erros).find("\n" + caso.linhaErro + "\n"), std::string::npos) << p.erros;
  }
  EXPECT_TRUE(fs::is_empty(pasta / "saidas"));
}

// A web-cleat project verified from end to end by the program's own forms: a verdict, the three
// outputs, the same bytes from two runs, nothing left in the temporary or configuration folders
// and nothing written beside the program.
TEST_F(BatchExecutavel, ProjetoDeTalaDeAlmaDePontaAPonta) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(3)) GTEST_SKIP() << "the single web cleat form (type 3) is not registered yet";
  const fs::path projeto =
      fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "web_cleat" / "tflig3_viga_viga_parafusada.kxn";
  if (!fs::exists(projeto)) GTEST_SKIP() << projeto << " is missing";
  const std::string antesProjeto = Ler(projeto);
  const fs::path programa = fs::path(PELVARN_BATCH_EXE).parent_path();
  const bool haviaConfiguracoes = fs::exists(programa / "pelvarn-batch.ini");
  const fs::path ultimosValores = programa / "Config" / "KXN_3.ini";
  const std::string antesUltimosValores = Ler(ultimosValores);

  Processo execucoes[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path saidas = pasta / ("saidas" + std::to_string(i));
    fs::create_directories(saidas);
    execucoes[i] = Executar({projeto.string(), "--rtf", (saidas / "relatorio.rtf").string(), "--report-text",
                             (saidas / "relatorio.txt").string(), "--summary-text", (saidas / "resumo.txt").string()});
  }
  const Processo& p = execucoes[0];
  ASSERT_TRUE(p.codigo == 0 || p.codigo == 1) << p.saida << p.erros;
  EXPECT_EQ(execucoes[1].codigo, p.codigo);
  EXPECT_EQ(execucoes[1].saida, p.saida);
  EXPECT_EQ(execucoes[1].erros, p.erros);

  const std::string resumo = Ler(pasta / "saidas0" / "resumo.txt");
  const std::string veredicto =
      p.codigo == 0 ? "A ligação foi dimensionada com êxito!"
                    : "Alguns componentes da ligação devem ser redimensionados, conforme itens acima.";
  EXPECT_EQ(p.saida, (p.codigo == 0 ? "passed\t" : "failed\t") + veredicto + "\n");
  EXPECT_TRUE(resumo.ends_with(veredicto + "\n")) << resumo;
  for (const char* arquivo : {"relatorio.rtf", "relatorio.txt", "resumo.txt"}) {
    SCOPED_TRACE(arquivo);
    const std::string a = Ler(pasta / "saidas0" / arquivo);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Ler(pasta / "saidas1" / arquivo));
  }

  EXPECT_EQ(Ler(projeto), antesProjeto);
  EXPECT_TRUE(fs::is_empty(pasta / "tmp"));
  EXPECT_TRUE(fs::is_empty(pasta / "config"));
  EXPECT_TRUE(fs::is_empty(pasta / "home"));
  EXPECT_EQ(fs::exists(programa / "pelvarn-batch.ini"), haviaConfiguracoes);
  EXPECT_EQ(Ler(ultimosValores), antesUltimosValores);
}

// A project file can give a steel any strength: one the checks cannot use (not positive, or fu
// below fy) refuses the verification with the steel dialog's message, before any check runs.
TEST_F(BatchExecutavel, AcoSemSentidoRecusaAVerificacao) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(3)) GTEST_SKIP() << "the single web cleat form (type 3) is not registered yet";
  const std::string original =
      Ler(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "web_cleat" / "tflig3_viga_viga_parafusada.kxn");
  const struct {
    const char* nome;
    const char* fy;
    const char* fu;
  } casos[] = {{"fu_negativo", "345", "-5"}, {"fy_negativo", "-250", "450"}, {"fu_menor_que_fy", "345", "300"},
               {"fy_zero", "0", "450"},
               // Beyond any structural steel (fy above 1,000 MPa), and strengths that are no number.
               {"fy_fu_1e20", "1e20", "1e20"}, {"fy_1001", "1001", "1100"}, {"fu_1e39", "345", "1e39"},
               {"fy_nan", "nan", "450"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string texto = original;
    for (const auto& [chave, valor] : {std::pair{"Aco0_fy=345", c.fy}, std::pair{"Aco0_fu=450", c.fu}}) {
      const std::size_t onde = texto.find(chave);
      ASSERT_NE(onde, std::string::npos);
      texto.replace(onde, std::string(chave).size(), std::string(chave).substr(0, 7) + valor);
    }
    const fs::path projeto = pasta / (std::string(c.nome) + ".kxn");
    std::ofstream(projeto, std::ios::binary) << texto;
    const Processo p = Executar({projeto.string(), "--report-text", (pasta / (std::string(c.nome) + ".txt")).string()});
    EXPECT_EQ(p.codigo, kSaidaInterrompida) << p.erros;
    EXPECT_NE(p.erros.find("Selecione valores válidos para Viga!"), std::string::npos) << p.erros;
    EXPECT_EQ(Ler(pasta / (std::string(c.nome) + ".txt")).find("dimensionada com êxito"), std::string::npos);
  }
}

// A project value that no float holds stays in its input, where the input's rule refuses it: read
// as empty, the fixed base's AISC anchorage length (Edit63) took its default of 240 mm and the base
// was verified. The project's own 300 mm is verified as before.
TEST_F(BatchExecutavel, ValorNaoFinitoDoProjetoRecusadoPelaRegraDaEntrada) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(23)) GTEST_SKIP() << "the fixed base form (type 23) is not registered";
  const std::string original =
      Ler(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_fixed" / "fixtures" / "beng_I_tracao_compressao_6.kxn");
  ASSERT_NE(original.find("\nEdit63=300"), std::string::npos);
  const struct {
    const char* nome;
    const char* valor;
    bool recusado;
  } casos[] = {{"1e39", "1e39", true},  {"1e300", "1e300", true}, {"nan", "nan", true},
               {"inf", "inf", true},    {"menos_inf", "-inf", true}, {"controle", "300", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string texto = original;
    texto.replace(texto.find("\nEdit63=300"), 11, std::string("\nEdit63=") + c.valor);
    const fs::path projeto = pasta / (std::string("edit63_") + c.nome + ".kxn");
    std::ofstream(projeto, std::ios::binary) << texto;
    const Processo p = Executar({projeto.string()});
    if (c.recusado) {
      EXPECT_EQ(p.codigo, kSaidaInterrompida) << p.erros;
      // Named as the window's status line names it, on both streams.
      constexpr const char* kAviso = "Valor inválido em lb (AISC): o valor não é um número finito";
      EXPECT_EQ(p.saida, std::string("stopped\t") + kAviso + "\n") << p.erros;
      EXPECT_NE(p.erros.find(std::string("status\t\t") + kAviso), std::string::npos) << p.erros;
    } else {
      EXPECT_TRUE(p.codigo == kSaidaAprovada || p.codigo == kSaidaReprovada) << p.saida << p.erros;
    }
  }
}

// An input its sign rule refuses stops the run with exit 2, named by its caption as the window's
// status line names it, on stderr and after "stopped": the pinned base's VSd (Edit8) typed
// negative was "input Edit8 refused by its sign rule" on stdout alone.
TEST_F(BatchExecutavel, EntradaRecusadaNomeadaPelaLegenda) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(21)) GTEST_SKIP() << "the pinned base form (type 21) is not registered";
  std::string texto = Ler(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_pinned" / "fixtures" /
                          "bflex_compressao_aisc.kxn");
  ASSERT_NE(texto.find("\nEdit8=50"), std::string::npos);
  texto.replace(texto.find("\nEdit8=50"), 9, "\nEdit8=-5");
  const fs::path projeto = pasta / "vsd_negativo.kxn";
  std::ofstream(projeto, std::ios::binary) << texto;
  const Processo p = Executar({projeto.string()});
  constexpr const char* kAviso = "Valor inválido em VSd: o valor deve ser maior que zero";
  EXPECT_EQ(p.codigo, kSaidaInterrompida) << p.erros;
  EXPECT_EQ(p.saida, std::string("stopped\t") + kAviso + "\n");
  EXPECT_NE(p.erros.find(std::string("status\t\t") + kAviso), std::string::npos) << p.erros;
}

// A verification that stops on a condition names it on stderr, with exit 2: the box base whose
// neutral axis leaves the plate says so after the closing text.
TEST_F(BatchExecutavel, VerificacaoInterrompidaDizOMotivo) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(23)) GTEST_SKIP() << "the fixed base form (type 23) is not registered";
  const Processo p = Executar({(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_fixed" / "fixtures" /
                                "beng_box_compressao_sem_linha_neutra.kxn")
                                   .string()});
  EXPECT_EQ(p.codigo, kSaidaInterrompida) << p.erros;
  EXPECT_EQ(p.saida, "stopped\tVerificação foi finalizada, pois alguma condição não foi aceita!\n");
  EXPECT_NE(p.erros.find("Verificação foi finalizada, pois alguma condição não foi aceita!\\n\\n"
                         "Não é possível continuar com a verificação, pois a linha neutra está fora das "
                         "dimensões da placa de base."),
            std::string::npos)
      << p.erros;
}

// A run ended by SIGTERM, SIGINT or SIGHUP takes its private folder with it, and ends by that
// signal. The run is held where it delivers its summary: a FIFO that nobody reads yet.
TEST_F(BatchExecutavel, SinalLevaAPastaPrivada) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  if (!registro.Registrado(3)) GTEST_SKIP() << "the single web cleat form (type 3) is not registered yet";
  const fs::path projeto =
      fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "web_cleat" / "tflig3_viga_viga_parafusada.kxn";
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sinal));
    const fs::path fifo = pasta / "resumo.fifo";
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t filho = teste::IniciarPrograma(PELVARN_BATCH_EXE, pasta, {projeto.string(), "--summary-text", fifo.string()});
    ASSERT_GT(filho, 0);
    // The run's folder exists from the verification until the summary is delivered.
    bool esperando = false;
    for (int i = 0; i < 3000 && !esperando; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      esperando = !fs::is_empty(pasta / "tmp") && ::waitpid(filho, nullptr, WNOHANG) == 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into the FIFO's open
    ASSERT_TRUE(esperando) << teste::LerArquivo(pasta / "stderr.txt");
    ::kill(filho, sinal);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << estado;
    EXPECT_TRUE(fs::is_empty(pasta / "tmp"));
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
}

// A purlin series replaces each OUT-n.dxf only with a complete drawing: when a drawing of the
// series fails, the file of an earlier run under its name stays as it was.
TEST_F(BatchExecutavel, SerieDeTercasSoSubstituiDesenhosCompletos) {
  const fs::path parametros = pasta / "tercas.txt";
  std::ofstream(parametros) << "cfg_count=2\n0tipo=T\n0perfil=W 150 x 13\n0vao=6000\n"
                               "1tipo=T\n1perfil=W 150 x 13\n1vao=1e308\n";
  for (const char* n : {"1", "2"}) std::ofstream(pasta / ("serie-" + std::string(n) + ".dxf")) << "antigo";
  const Processo p = Executar({"--terca", parametros.string(), "--dxf", (pasta / "serie.dxf").string()});
  EXPECT_EQ(p.codigo, 3) << p.erros;
  EXPECT_NE(Ler(pasta / "serie-1.dxf"), "antigo");
  EXPECT_EQ(Ler(pasta / "serie-2.dxf"), "antigo");
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"config", "home", "serie-1.dxf", "serie-2.dxf", "stderr.txt",
                                             "stdout.txt", "tercas.txt", "tmp"}));
}

// A composite beam replaces OUT.dxf only with a complete drawing, and never lands on its own
// inputs: an output that is the parameter file or the settings file is refused before anything is
// written, and a drawing that ends with its message leaves the file of an earlier run as it was.
TEST_F(BatchExecutavel, VigaMistaSoSubstituiDesenhoCompleto) {
  const fs::path fixturas = fs::path(PELVARN_TEST_DATA_DIR) / "vuzarod" / "engines" / "fixtures";
  const fs::path parametros = pasta / "viga.txt", configuracao = pasta / "det_config.txt";
  fs::copy_file(fixturas / "ac_apoios_iguais.txt", parametros);
  fs::copy_file(fixturas / "ac_det_config.txt", configuracao);
  const std::string antesParametros = Ler(parametros), antesConfiguracao = Ler(configuracao);
  const fs::path desenho = pasta / "viga.dxf";
  std::ofstream(desenho) << "antigo";
  const auto viga = [&](const fs::path& lista, const fs::path& saida) {
    return Executar({"--ac", lista.string(), "--det-config", configuracao.string(), "--dxf", saida.string()});
  };
  struct Caso {
    fs::path lista, saida;
    std::string erro;
  };
  const fs::path desconhecida = fixturas / "ac_cantoneira_desconhecida.txt";
  const Caso casos[] = {
      {parametros, parametros, parametros.string() + ": the output of --dxf is the parameter file " + parametros.string()},
      {parametros, configuracao,
       configuracao.string() + ": the output of --dxf is the settings file " + configuracao.string()},
      {desconhecida, desenho,
       desconhecida.string() +
           ": the drawing failed: '3'' x 1/4''' is not a value the drawing knows (Ap_medida_cantoneira)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    const Processo p = viga(c.lista, c.saida);
    EXPECT_EQ(p.codigo, 3);
    EXPECT_EQ(p.saida, "");
    EXPECT_NE(p.erros.find("pelvarn-batch: " + c.erro + "\n"), std::string::npos) << p.erros;
    EXPECT_EQ(Ler(parametros), antesParametros);
    EXPECT_EQ(Ler(configuracao), antesConfiguracao);
    EXPECT_EQ(Ler(desenho), "antigo");
  }
  const Processo p = viga(parametros, desenho);
  EXPECT_EQ(p.codigo, 0) << p.erros;
  EXPECT_EQ(p.saida, "drawn\t1\n");
  EXPECT_EQ(Ler(desenho).rfind("  0\r\nSECTION\r\n", 0), 0u);
  EXPECT_TRUE(fs::is_empty(pasta / "tmp"));
}

}  // namespace
}  // namespace pelvarn::lote
