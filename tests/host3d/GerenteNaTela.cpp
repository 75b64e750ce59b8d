// The connection manager on a screen: bin/host3d under an X server of its own (Xvfb), without a
// script, opens one host record of each served type; the grabbing mode saves the manager's first
// frame with the form embedded and closes it, which stores the record. A record of a type
// without a form gives the manager's message instead (scripted, so the message is written out).
// A script on the screen goes through three records of different types, forwards and back, and
// verifies a passing record whose verification asks a question, answered in its box.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/ProgramaEmTeste.h"
#include "tests/support/TextoDeArquivo.h"

namespace fs = std::filesystem;

namespace pelvarn::teste {
namespace {

const fs::path kRegistros = fs::path(PELVARN_TEST_DATA_DIR) / "host3d" / "registros";

// A program folder of the test's own: host3d and the library hard-linked (the library's folder is
// where its file lies), the read-only folders and libraries linked; the forms' last values and
// settings stay there. The host3d of the new folder.
fs::path PastaPropria(const fs::path& pasta) {
  const fs::path programa(PELVARN_PROGRAM_DIR);
  const fs::path bin = pasta / "bin";
  fs::create_directories(bin);
  for (const fs::directory_entry& item : fs::directory_iterator(programa)) {
    const std::string nome = item.path().filename().string();
    if (nome == "host3d" || nome == "libCV_Pelvarn3D.so") fs::create_hard_link(item.path(), bin / nome);
    else if (nome != "Config" && item.path().extension() != ".ini") fs::create_symlink(item.path(), bin / nome);
  }
  return bin / "host3d";
}

// bin/host3d of a program folder of its own in `pasta` under Xvfb, driven on the screen by the
// script's text, over the records file: the records written back go to pasta/gravado.ini, the
// standard output to pasta/saida.txt, the messages to pasta/erros.txt. The host works in
// `trabalho` (the folder of its records; empty: the test's own) with `maisAmbiente` added to its
// environment. The exit code.
int RodarGerenteNaTela(const fs::path& pasta, const fs::path& registros, const std::string& roteiro,
                       const fs::path& trabalho = {}, const std::vector<std::string>& maisAmbiente = {}) {
  fs::create_directories(pasta / "config");
  std::ofstream(pasta / "roteiro.txt") << roteiro;
  const fs::path host = PastaPropria(pasta);
  std::vector<std::string> ambiente = XvfbEnvironmentDoHospedeiro(pasta / "config");
  ambiente.push_back("PELVARN_HOST_SCRIPT=" + (pasta / "roteiro.txt").string());
  ambiente.push_back("PELVARN_SELF_TEST_GRAB=");
  ambiente.insert(ambiente.end(), maisAmbiente.begin(), maisAmbiente.end());
  return RunProgram(kXvfbRun,
                    UnderXvfb("/bin/sh", {"-c", "cd \"$4\" && exec \"$0\" \"$1\" --out \"$2\" 2>\"$3\"", host.string(),
                                          registros.string(), (pasta / "gravado.ini").string(),
                                          (pasta / "erros.txt").string(),
                                          (trabalho.empty() ? fs::current_path() : trabalho).string()}),
                    ambiente, std::chrono::seconds(240), pasta / "saida.txt");
}

TEST(Host3dGerenteNaTela, CadaFormularioServidoAbertoNoGerente) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  for (int tipo : {2, 3, 6, 7, 10, 11, 13, 21, 22, 23, 41, 50, 51}) {
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-na-tela" / std::to_string(tipo);
    fs::remove_all(pasta);
    fs::create_directories(pasta / "config");
    const fs::path host = PastaPropria(pasta);
    std::vector<std::string> ambiente = XvfbEnvironmentDoHospedeiro(pasta / "config");
    ambiente.push_back("PELVARN_SELF_TEST_GRAB=" + (pasta / "imagens").string());
    ambiente.push_back("PELVARN_HOST_SCRIPT=");
    const fs::path gravado = pasta / "gravado.ini";
    const fs::path saida = pasta / "saida.txt";
    const int codigo =
        RunProgram(kXvfbRun,
                   UnderXvfb(host, {(kRegistros / (std::to_string(tipo) + ".ini")).string(), "--out", gravado.string()}),
                   ambiente, std::chrono::seconds(240), saida);
    ASSERT_EQ(codigo, 0) << tipo << "\n" << LerArquivo(saida);
    EXPECT_EQ(LerArquivo(saida), "result " + std::to_string(tipo) + "\n") << tipo;
    const fs::path quadro = pasta / "imagens" / "TFGerente.png";
    ASSERT_TRUE(fs::exists(quadro)) << tipo;
    EXPECT_GT(fs::file_size(quadro), 10000u) << tipo;
    EXPECT_NE(LerArquivo(gravado).find("estado=2"), std::string::npos) << tipo << ": closing stored the record";
  }
}

// The value of `chave` in the section [ligacao.<registro>.<secao>] of a records file; empty when
// it has none.
std::string ValorDoRegistro(const std::string& registros, int registro, const std::string& secao,
                            const std::string& chave) {
  const std::string cabecalho = "[ligacao." + std::to_string(registro) + (secao.empty() ? "" : "." + secao) + "]\n";
  const std::size_t inicio = registros.find(cabecalho);
  if (inicio == std::string::npos) return {};
  const std::size_t fim = registros.find("\n[", inicio + cabecalho.size() - 1);
  const std::string corpo = "\n" + registros.substr(inicio + cabecalho.size(), fim - inicio - cabecalho.size() + 1);
  const std::size_t linha = corpo.find("\n" + chave + "=");
  if (linha == std::string::npos) return {};
  return corpo.substr(linha + chave.size() + 2, corpo.find('\n', linha + 1) - linha - chave.size() - 2);
}

// Three records of different types (an end plate, a single web cleat, double web cleats), each
// one the record of tests/host3d/registros/<type>.ini. A script on the screen edits an input of
// each, verifies it and goes on with "»", comes back with "«" to the first, then "Ver. todos" and
// "Sair": every control the script uses is on screen after each move (the script says where one
// cannot be reached), and each record is written back with its edited value, verified. Before,
// "Verificar" with the first input emptied says in the status line why it does not run, as the
// program's form does.
TEST(Host3dGerenteNaTela, NavegaEntreTresRegistrosEditandoCadaUm) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  struct Edicao {
    int tipo;
    const char* entrada;
    const char* valor;
  };
  const Edicao edicoes[] = {{7, "Edit36", "20"}, {3, "Edit18", "16"}, {50, "Edit21", "32"}};
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-navegacao";
  fs::remove_all(pasta);
  fs::create_directories(pasta / "config");
  const fs::path registros = pasta / "registros.ini";
  {
    std::ofstream saida(registros);
    for (int k = 0; k < 3; ++k)
      saida << std::regex_replace(LerArquivo(kRegistros / (std::to_string(edicoes[k].tipo) + ".ini")),
                                  std::regex(R"(\[ligacao\.0)"), "[ligacao." + std::to_string(k));
  }
  const fs::path imagens = pasta / "imagens";
  fs::create_directories(imagens);
  // First "Verificar" with the end plate's input empty: the status line says why nothing runs.
  const fs::path avisos = pasta / "aviso.txt";
  std::string acoes = std::string("text ") + edicoes[0].entrada + " ; click verifica; texts " + avisos.string() +
                      "; grab " + (imagens / "aviso.png").string() + "; ";
  for (int k = 0; k < 3; ++k) {
    acoes += "grab " + (imagens / ("avante-" + std::to_string(k) + ".png")).string() + "; text " + edicoes[k].entrada +
             " " + edicoes[k].valor + "; click verifica; ";
    if (k < 2) acoes += "click bit_proxima; ";
  }
  for (int k = 1; k >= 0; --k)
    acoes += "click bit_voltar; grab " + (imagens / ("volta-" + std::to_string(k) + ".png")).string() + "; click verifica; ";
  acoes += "click BitBtn1; grab " + (imagens / "ver-todos.png").string() + "; click verifica; click BitBtn2";
  const int codigo = RodarGerenteNaTela(pasta, registros, "TFGerente: " + acoes + "\n");
  const fs::path gravado = pasta / "gravado.ini";
  const fs::path saida = pasta / "saida.txt";
  const fs::path erros = pasta / "erros.txt";
  ASSERT_EQ(codigo, 0) << LerArquivo(erros);
  EXPECT_EQ(LerArquivo(saida), "result 7\n");
  EXPECT_EQ(LerArquivo(erros).find("pelvarn-host-unexpected"), std::string::npos) << LerArquivo(erros);
  EXPECT_NE(LerArquivo(avisos).find("Valor inválido em "), std::string::npos) << LerArquivo(avisos);
  EXPECT_NE(LerArquivo(avisos).find(": o campo está vazio\n"), std::string::npos) << LerArquivo(avisos);
  const std::string escrito = LerArquivo(gravado);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(edicoes[k].tipo);
    EXPECT_EQ(ValorDoRegistro(escrito, k, "", "tipo"), std::to_string(edicoes[k].tipo));
    EXPECT_EQ(ValorDoRegistro(escrito, k, "valores", edicoes[k].entrada), edicoes[k].valor) << escrito;
    EXPECT_EQ(ValorDoRegistro(escrito, k, "", "verificada"), "1") << escrito;
  }
}

// The ratio as the manager's bar shows it: the record's sdrd in the format "0.0##".
std::string RazaoNaBarra(float razao) {
  char numero[32];
  std::snprintf(numero, sizeof numero, "%.3f", razao);
  std::string texto = numero;
  while (texto.back() == '0' && texto[texto.size() - 2] != '.') texto.pop_back();
  return texto;
}

// A type-7 record that passes, whose end plate is thicker than the column flange: the first
// combination's run asks whether backing plates are adopted, in a question box on the screen
// answered by a click on its button, and the later runs keep that answer; the manager's "Ver.
// todos" asks nothing. However it is verified, the bar shows the governing ratio and the record is
// written with it, the largest of its combinations' ratios, each combination with its own; a run
// refused after its inputs were stored leaves the record and its combinations without a ratio, and
// so does a failing one, whose bar says it failed.
TEST(Host3dGerenteNaTela, RazaoDoRegistroAprovadoComAPerguntaDasContraChapas) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  struct Caso {
    const char* nome;
    const char* resposta;  // the button the question box is answered with; empty: no question
    const char* acoes;
    int perguntas;         // question boxes shown
    bool comRazao;         // the last run verified the record's inputs
    bool reprovado;        // the last verification failed
  };
  const Caso casos[] = {
      {"verificar-sim", "yes", "click verifica", 1, true, false},
      {"verificar-nao", "no", "click verifica", 1, true, false},
      {"ver-todos", "", "click BitBtn1", 0, true, false},
      {"verificar-e-ver-todos", "yes", "click verifica; click BitBtn1", 1, true, false},
      {"ver-todos-e-verificar", "no", "click BitBtn1; click verifica", 1, true, false},
      // The bolt diameter emptied after a passing run: the next "Verificar" stores the inputs in
      // the record and refuses to run, and the record keeps no ratio of the inputs it had before.
      {"aprovado-e-recusado", "yes", "click verifica; text Edit36 ; click verifica", 1, false, false},
      // An 8 mm end plate fails (thinner than the column flange: no question): the record keeps no
      // ratio, and the bar says the verification failed, however it was run; a passing run after it
      // shows its ratio again.
      {"reprovado", "", "text Edit18 8; click verifica", 0, false, true},
      {"reprovado-ver-todos", "", "text Edit18 8; click BitBtn1", 0, false, true},
      {"reprovado-e-aprovado", "yes", "text Edit18 8; click verifica; text Edit18 25; click verifica", 1, true, false},
  };
  const std::string pergunta = "pelvarn-host-message A espessura da chapa de topo é maior que a espessura da mesa";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-razao" / caso.nome;
    fs::remove_all(pasta);
    fs::create_directories(pasta / "config");
    const fs::path barra = pasta / "barra.txt";
    std::string roteiro = caso.perguntas > 0 ? std::string("answer ") + caso.resposta + "\n" : std::string();
    roteiro += std::string("TFGerente: ") + caso.acoes + "; texts " + barra.string() + "; grab " +
               (pasta / "gerente.png").string() + "; click BitBtn2\n";
    const int codigo = RodarGerenteNaTela(pasta, kRegistros / "7-contra-chapas.ini", roteiro);
    const fs::path gravado = pasta / "gravado.ini";
    const fs::path erros = pasta / "erros.txt";
    ASSERT_EQ(codigo, 0) << LerArquivo(erros);
    const std::string mensagens = LerArquivo(erros);
    EXPECT_EQ(mensagens.find("pelvarn-host-unexpected"), std::string::npos) << mensagens;
    int perguntas = 0;
    for (std::size_t i = mensagens.find(pergunta); i != std::string::npos; i = mensagens.find(pergunta, i + 1)) ++perguntas;
    EXPECT_EQ(perguntas, caso.perguntas) << mensagens;

    const std::string escrito = LerArquivo(gravado);
    EXPECT_EQ(ValorDoRegistro(escrito, 0, "", "verificada"), "1") << escrito;
    if (!caso.comRazao) {
      if (!caso.reprovado) EXPECT_EQ(ValorDoRegistro(escrito, 0, "valores", "Edit36"), "") << escrito;
      for (const char* secao : {"", "combinacao.0", "combinacao.1"})
        EXPECT_EQ(ValorDoRegistro(escrito, 0, secao, "sdrd"), "-1") << secao << "\n" << escrito;
      const std::string esperada = caso.reprovado ? "Ligação 1[falhou] de 1\n" : "Ligação 1[?] de 1\n";
      EXPECT_NE(LerArquivo(barra).find(esperada), std::string::npos) << LerArquivo(barra);
      continue;
    }
    const float razao = std::stof(ValorDoRegistro(escrito, 0, "", "sdrd"));
    const float primeira = std::stof(ValorDoRegistro(escrito, 0, "combinacao.0", "sdrd"));
    const float segunda = std::stof(ValorDoRegistro(escrito, 0, "combinacao.1", "sdrd"));
    EXPECT_GT(segunda, 0.0f) << escrito;
    EXPECT_GT(primeira, segunda) << escrito;
    EXPECT_LE(primeira, 1.0f) << escrito;
    EXPECT_EQ(razao, primeira) << escrito;
    EXPECT_NE(LerArquivo(barra).find("Ligação 1[" + RazaoNaBarra(razao) + "] de 1\n"), std::string::npos)
        << LerArquivo(barra);
  }
}

// Every run writes its combination's forces over the form's force inputs, so in a host record's
// form they only show them: on the screen, for each served type, typing into each force input
// cannot be done, and the record comes back without the typed value.
TEST(Host3dGerenteNaTela, ForcasDasCombinacoesSomenteLeitura) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  struct Caso {
    int tipo;
    std::vector<std::string> forcas;
  };
  const Caso casos[] = {
      {2, {"Edit7", "Edit23", "Edit8", "Edit21", "Edit12", "Edit24", "Edit11", "Edit25", "Edit26", "Edit27"}},
      {3, {"Edit7", "Edit8"}},
      {6, {"Edit7", "Edit8", "Edit19"}},
      {7, {"Edit7", "Edit8", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16"}},
      {10, {"Edit7", "Edit8"}},
      {11, {"Edit7", "Edit43", "Edit42", "Edit41", "Edit40"}},
      {13, {"Edit50", "Edit51", "Edit52", "Edit7", "Edit8", "Edit9"}},
      {21, {"Edit7", "Edit8"}},
      {22, {"Edit7", "Edit8", "Edit10"}},
      {23, {"Edit7", "Edit8", "Edit20"}},
      {41, {"Edit7", "Edit29", "Edit37", "Edit9", "Edit38"}},
      {50, {"Edit7", "Edit8"}},
      {51, {"Edit7", "Edit8"}},
  };
  const std::string digitado = "98765";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-forcas" / std::to_string(caso.tipo);
    fs::remove_all(pasta);
    fs::create_directories(pasta / "config");
    std::string acoes;
    for (const std::string& forca : caso.forcas) acoes += "text " + forca + " " + digitado + "; ";
    acoes += "grab " + (pasta / "gerente.png").string() + "; click BitBtn2";
    const int codigo = RodarGerenteNaTela(pasta, kRegistros / (std::to_string(caso.tipo) + ".ini"),
                                          "TFGerente: " + acoes + "\n");
    const fs::path gravado = pasta / "gravado.ini";
    const fs::path erros = pasta / "erros.txt";
    ASSERT_EQ(codigo, 0) << LerArquivo(erros);
    const std::string mensagens = LerArquivo(erros);
    const std::string escrito = LerArquivo(gravado);
    for (const std::string& forca : caso.forcas) {
      // A force input of a member the node lacks is not on the screen at all.
      const bool recusada = mensagens.find("cannot type into " + forca + "\n") != std::string::npos ||
                            mensagens.find("cannot reach " + forca + "\n") != std::string::npos;
      EXPECT_TRUE(recusada) << forca << "\n" << mensagens;
      EXPECT_NE(ValorDoRegistro(escrito, 0, "valores", forca), digitado) << forca;
    }
  }
}

// The force inputs on the screen: painted in the colour of the inputs that take no typing and told
// to assistive technology as read-only text, not editable; a typed input stays white and editable.
TEST(Host3dGerenteNaTela, ForcasDasCombinacoesMostradasSomenteParaLeitura) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-forcas-aspecto";
  fs::remove_all(pasta);
  const int codigo = RodarGerenteNaTela(pasta, kRegistros / "3-viga-viga-parafusada.ini",
                                        "TFGerente: look Edit7; look Edit8; look Edit18; click BitBtn2\n");
  const std::string mensagens = LerArquivo(pasta / "erros.txt");
  ASSERT_EQ(codigo, 0) << mensagens;
  EXPECT_NE(mensagens.find("pelvarn-host-look Edit7 color=#f0f0f0 editable=0 readonly=1 role=text\n"), std::string::npos)
      << mensagens;
  EXPECT_NE(mensagens.find("pelvarn-host-look Edit8 color=#f0f0f0 editable=0 readonly=1 role=text\n"), std::string::npos)
      << mensagens;
  EXPECT_NE(mensagens.find("pelvarn-host-look Edit18 color=#ffffff editable=1 readonly=0 role=edit\n"), std::string::npos)
      << mensagens;
}

// The PDFs of a record, its report's and its drawing's, are proposed by the print dialog (the
// system has no printer) in the folder of the host's records (where its records file lies and the
// host works) under the record's names, also where that folder lies outside the home folder (where
// Qt's dialog proposed the home folder).
TEST(Host3dGerenteNaTela, PdfsPropostosNaPastaDosRegistros) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-pdfs";
  fs::remove_all(pasta);
  const fs::path casa = pasta / "casa";
  const fs::path obra = pasta / "obra";
  fs::create_directories(casa);
  fs::create_directories(obra);
  fs::copy_file(kRegistros / "50.ini", obra / "registros.ini");
  const int codigo = RodarGerenteNaTela(pasta, obra / "registros.ini",
                                        "TFGerente: click bit_verificar; click bit_men; click sb_dxfview; click BitBtn2\n"
                                        "Tfrtf: click SpeedButton2; click SpeedButton4\n"
                                        "frmVuzarod: menu Arquivo/Imprimir; close\n"
                                        // The drawing of a connection that fails a check is asked for.
                                        "answer yes\n",
                                        obra, {"HOME=" + casa.string()});
  const std::string mensagens = LerArquivo(pasta / "erros.txt");
  ASSERT_EQ(codigo, 0) << mensagens;
  for (const std::string nome : {"Ligação 1 - tipo 50.pdf", "Ligação 1 - tipo 50 - Desenho.pdf"})
    EXPECT_NE(mensagens.find("pelvarn-host-print-file " + (obra / nome).string() + "\n"), std::string::npos)
        << nome << "\n" << mensagens;
}

TEST(Host3dGerenteNaTela, TipoSemFormularioDaAMensagem) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-tipo-9";
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path registros = pasta / "registros.ini";
  std::ofstream(registros) << "[ligacao.0]\ntipo=9\nvariante=0\nestado=1\n";
  const fs::path roteiro = pasta / "roteiro.txt";
  std::ofstream(roteiro) << "";
  const fs::path host = PastaPropria(pasta);
  const fs::path saida = pasta / "saida.txt";
  const fs::path erros = pasta / "erros.txt";
  const int codigo = RunProgram("/bin/sh",
                                {"-c", "exec \"$0\" \"$1\" --out \"$2\" 2>\"$3\"", host.string(), registros.string(),
                                 (pasta / "gravado.ini").string(), erros.string()},
                                {"QT_QPA_PLATFORM=offscreen", "PELVARN_HOST_SCRIPT=" + roteiro.string(),
                                 "XDG_CONFIG_HOME=" + (pasta / "config").string()},
                                std::chrono::seconds(120), saida);
  ASSERT_EQ(codigo, 0) << LerArquivo(erros);
  EXPECT_EQ(LerArquivo(saida), "result 9\n");
  EXPECT_NE(LerArquivo(erros).find("pelvarn-host-message A ligação desejada não está implementada."), std::string::npos)
      << LerArquivo(erros);
}

}  // namespace
}  // namespace pelvarn::teste
