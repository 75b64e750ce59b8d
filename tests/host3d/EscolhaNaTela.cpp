// The chooser on a screen: bin/host3d under an X server of its own (Xvfb), without a script, runs
// mode 0 three times, loading and unloading the library each time. The grabbing mode saves the
// menu's first frame, clicks the welded truss node and saves the variant chooser's, then closes
// it (Cancel). Each call gives the type and no variant; the process keeps no more threads after
// the third call than after the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramaEmTeste.h"

namespace fs = std::filesystem;

namespace pelvarn::teste {
namespace {

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// A folder of the test's own, made anew, and the environment of an unscripted run under Xvfb in
// it: the grabbing mode saves each window's first frame in pasta/imagens.
// gravar false: the windows stay on screen, nothing is saved.
// A window the grabbing mode saved: its picture holds something, and it is as wide as a desktop's
// title bar needs to show its title whole (<class>.titulo: the width, the width the title needs).
void EsperarQuadro(const fs::path& imagens, const std::string& classe) {
  SCOPED_TRACE(classe);
  const fs::path quadro = imagens / (classe + ".png");
  ASSERT_TRUE(fs::exists(quadro));
  EXPECT_GT(fs::file_size(quadro), 1000u);
  int largura = 0, precisa = 0;
  std::ifstream(imagens / (classe + ".titulo")) >> largura >> precisa;
  EXPECT_GT(precisa, 0) << "no title measured";
  EXPECT_GE(largura, precisa) << "the title bar cuts the title";
}

// The lines of a file the grabbing mode wrote.
std::vector<std::string> LinhasDe(const fs::path& arquivo) {
  std::vector<std::string> linhas;
  std::istringstream texto(Ler(arquivo));
  for (std::string linha; std::getline(texto, linha);) linhas.push_back(linha);
  return linhas;
}

std::vector<std::string> AmbienteDeGravacao(const fs::path& pasta, bool gravar = true) {
  fs::remove_all(pasta);
  fs::create_directories(pasta / "config");
  std::vector<std::string> ambiente = XvfbEnvironmentDoHospedeiro(pasta / "config");
  ambiente.push_back("PELVARN_SELF_TEST_GRAB=" + (gravar ? (pasta / "imagens").string() : std::string()));
  ambiente.push_back("PELVARN_HOST_SCRIPT=");
  return ambiente;
}

TEST(Host3dNaTela, ChooserShownThreeTimesAndClosedEachTime) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-na-tela";
  const std::vector<std::string> ambiente = AmbienteDeGravacao(pasta);
  const fs::path imagens = pasta / "imagens";
  const fs::path saida = pasta / "saida.txt";
  const fs::path host = fs::path(PELVARN_PROGRAM_DIR) / "host3d";
  const int codigo = RunProgram(kXvfbRun, UnderXvfb(host, {"--chooser", "--cycles", "3", "--threads"}), ambiente,
                                std::chrono::seconds(240), saida);
  ASSERT_EQ(codigo, 0) << Ler(saida);

  std::istringstream linhas(Ler(saida));
  std::vector<std::string> threads;
  int chamadas = 0;
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha.rfind("threads ", 0) == 0) {
      threads.push_back(linha);
      continue;
    }
    EXPECT_EQ(linha, chamadas % 2 == 0 ? "result 11" : "variante 0");
    ++chamadas;
  }
  EXPECT_EQ(chamadas, 6);
  ASSERT_EQ(threads.size(), 3u);
  EXPECT_EQ(threads[2], threads[0]);
  for (const char* quadro : {"TForm1", "Tftiposligacao"}) EsperarQuadro(imagens, quadro);
  // Each served type's tile shows its caption beneath its sketch: the title and 13 captions.
  const std::vector<std::string> menu = LinhasDe(imagens / "TForm1.txt");
  EXPECT_EQ(menu.size(), 14u) << Ler(imagens / "TForm1.txt");
  for (const char* legenda : {"Base flexível-articulada", "Ligação flexível com chapa de extremidade"})
    EXPECT_NE(std::find(menu.begin(), menu.end(), legenda), menu.end()) << legenda;
}

// A host with a Qt application and a window of its own: the library's menu and variant chooser
// show in the host's application, three times over, each call leaving only the host's window; the
// host's application and window are there to the end.
TEST(Host3dNaTela, QtHostsApplicationUsedAndNoWindowLeft) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-hospedeiro-qt";
  const std::vector<std::string> ambiente = AmbienteDeGravacao(pasta);
  const fs::path imagens = pasta / "imagens";
  const fs::path saida = pasta / "saida.txt";
  const int codigo = RunProgram(kXvfbRun, UnderXvfb(PELVARN_HOST3D_QT_HOST, {PELVARN_PROGRAM_DIR, "3"}), ambiente,
                                std::chrono::seconds(240), saida);
  ASSERT_EQ(codigo, 0) << Ler(saida);
  std::string esperado;
  for (int c = 0; c < 3; ++c) esperado += "result 11\nvariante 0\nwindows 1\n";
  EXPECT_EQ(Ler(saida), esperado + "application kept\n");
  for (const char* quadro : {"TForm1.png", "Tftiposligacao.png"}) EXPECT_TRUE(fs::exists(imagens / quadro)) << quadro;
}

// The host calls the library again while its menu is showing: the tables answer, a second
// CalcularZuz is refused with a message and -1 (no exception reaches the host, the variant is not
// written), and the first call goes on until the menu is closed without a choice.
TEST(Host3dNaTela, CallInsideACallIsRefused) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-chamada-aninhada";
  const std::vector<std::string> ambiente = AmbienteDeGravacao(pasta, false);
  const fs::path saida = pasta / "saida.txt";
  const int codigo = RunProgram(kXvfbRun, UnderXvfb(PELVARN_HOST3D_QT_HOST, {PELVARN_PROGRAM_DIR, "2", "--nested"}),
                                ambiente, std::chrono::seconds(240), saida);
  ASSERT_EQ(codigo, 0) << Ler(saida);
  std::string esperado;
  for (int c = 0; c < 2; ++c)
    esperado += "nested families 1\nnested result -1\nnested variante -77\n"
                "message CalcularZuz: chamada dentro de outra chamada.\nresult -1\nvariante 0\nwindows 1\n";
  EXPECT_EQ(Ler(saida), esperado + "application kept\n");
}

// A second thread of the host calls the library while its menu is showing: the call is refused
// with -1 and a message on standard error (no window may open outside the application's thread),
// the variant is not written, and the first call goes on until the menu is closed.
TEST(Host3dNaTela, CallFromAnotherThreadIsRefused) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-outra-linha";
  const std::vector<std::string> ambiente = AmbienteDeGravacao(pasta, false);
  const fs::path saida = pasta / "saida.txt";
  const int codigo = RunProgram(kXvfbRun, UnderXvfb(PELVARN_HOST3D_QT_HOST, {PELVARN_PROGRAM_DIR, "2", "--thread"}),
                                ambiente, std::chrono::seconds(240), saida);
  ASSERT_EQ(codigo, 0) << Ler(saida);
  std::string esperado;
  for (int c = 0; c < 2; ++c)
    esperado += "thread result -1\nthread variante -77\nthread message CV_Pelvarn3D: CalcularZuz: chamada de outra "
                "linha de execução que não a da interface do hospedeiro.\nresult -1\nvariante 0\nwindows 1\n";
  EXPECT_EQ(Ler(saida), esperado + "application kept\n");
}

// The manager on a screen over one record with two combinations: the grabbing mode saves the
// manager's first frame, then opens and saves the connection form's combinations window, its
// settings dialog (the library's own, with the page "Cores") and its about window, and closes.
TEST(Host3dNaTela, ManagerAndTheWindowsOfItsForm) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "no xvfb-run";
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "host3d-gerente-e-janelas";
  const std::vector<std::string> ambiente = AmbienteDeGravacao(pasta);
  const fs::path imagens = pasta / "imagens";
  const fs::path registros = pasta / "registros.ini";
  std::ofstream(registros) << "[ligacao.0]\ntipo=3\nvariante=2\nestado=1\n"
                              "[ligacao.0.combinacao.0]\nNSd1=10\nVSd1=2.5\n"
                              "[ligacao.0.combinacao.1]\nNSd1=-4\nVSd1=7\n";
  const fs::path saida = pasta / "saida.txt";
  const int codigo = RunProgram(kXvfbRun, UnderXvfb(fs::path(PELVARN_PROGRAM_DIR) / "host3d", {registros.string()}),
                                ambiente, std::chrono::seconds(240), saida);
  ASSERT_EQ(codigo, 0) << Ler(saida);
  EXPECT_EQ(Ler(saida).rfind("result 3\n", 0), 0u) << Ler(saida);
  for (const char* quadro : {"TFGerente", "TFCombinacoes", "Tfconfig", "Tfabout"}) EsperarQuadro(imagens, quadro);
  // The combinations' headings name each force's unit as the form labels its input (the
  // settings' force unit, kgf by default); the library's settings dialog speaks Portuguese.
  const std::vector<std::string> combinacoes = LinhasDe(imagens / "TFCombinacoes.txt");
  EXPECT_NE(std::find(combinacoes.begin(), combinacoes.end(), "\tNSd1 (kgf)\tVSd1 (kgf)\tSd/Rd"), combinacoes.end())
      << Ler(imagens / "TFCombinacoes.txt");
  const std::vector<std::string> configuracoes = LinhasDe(imagens / "Tfconfig.txt");
  EXPECT_NE(std::find(configuracoes.begin(), configuracoes.end(), "&Cancelar"), configuracoes.end());
  EXPECT_EQ(std::find(configuracoes.begin(), configuracoes.end(), "&Cancel"), configuracoes.end());
}

// A window the library cannot make (its resource is broken) must not reach the host as an
// exception across the C boundary: the call shows the message and gives -1, the variant is not
// written, and the host goes on (calls again). The menu of the chooser, twice, and the connection
// manager of a records run.
TEST(Host3dFalha, WindowThatCannotBeMadeStaysInTheLibrary) {
  struct Caso {
    const char* recurso;  // the library's resource replaced by a broken one
    std::vector<std::string> argumentos;
    const char* saida;
  };
  const fs::path registros = fs::path(PELVARN_TEST_DATA_DIR) / "host3d" / "registros" / "3.ini";
  const Caso casos[] = {
      {"TForm1", {"--chooser", "--cycles", "2"}, "result -1\nvariante -77\nresult -1\nvariante -77\n"},
      {"TFGerente", {registros.string(), "--out", "gravado.ini"}, "result -1\n"},
  };
  const fs::path programa(PELVARN_PROGRAM_DIR);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.recurso);
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / (std::string("host3d-quebrado-") + caso.recurso);
    fs::remove_all(pasta);
    const fs::path bin = pasta / "bin";
    const fs::path formas = bin / "CV_Pelvarn3D" / "forms";
    fs::create_directories(formas);
    // Hard links: the library's own folder is where its file lies, not where a link points.
    for (const char* arquivo : {"host3d", "libCV_Pelvarn3D.so"}) fs::create_hard_link(programa / arquivo, bin / arquivo);
    for (const char* ao_lado : {"Zavizu", "forms", "imagens"}) fs::create_directory_symlink(programa / ao_lado, bin / ao_lado);
    // The library's own resources, but the one broken.
    for (const fs::directory_entry& forma : fs::directory_iterator(programa / "CV_Pelvarn3D" / "forms"))
      if (forma.path().stem() != caso.recurso) fs::create_symlink(forma.path(), formas / forma.path().filename());
    std::ofstream(formas / (std::string(caso.recurso) + ".form")) << "form " << caso.recurso << "\n  NoSuchProperty = 1\n";
    const fs::path roteiro = pasta / "roteiro.txt";
    std::ofstream(roteiro) << "";

    const fs::path saida = pasta / "saida.txt";
    const fs::path erros = pasta / "erros.txt";
    // In the case's folder (the records run writes there), standard error to erros.txt.
    std::vector<std::string> linha = {"-c", "cd \"$0\" && p=\"$1\" && shift && exec \"$p\" \"$@\" 2>erros.txt",
                                      pasta.string(), (bin / "host3d").string()};
    linha.insert(linha.end(), caso.argumentos.begin(), caso.argumentos.end());
    const int codigo = RunProgram("/bin/sh", linha,
                                  {"QT_QPA_PLATFORM=offscreen", "PELVARN_HOST_SCRIPT=" + roteiro.string(),
                                   "XDG_CONFIG_HOME=" + (pasta / "config").string()},
                                  std::chrono::seconds(120), saida);
    ASSERT_EQ(codigo, 0) << Ler(erros);
    EXPECT_EQ(Ler(saida), caso.saida);
    const std::string mensagens = Ler(erros);
    EXPECT_NE(mensagens.find("pelvarn-host-message "), std::string::npos) << mensagens;
    EXPECT_NE(mensagens.find("NoSuchProperty"), std::string::npos) << mensagens;
  }
}

}  // namespace
}  // namespace pelvarn::teste
