// A 3D host with a Qt application of its own: it loads the profile library and the host library by
// absolute path with RTLD_LOCAL, calls CalcularZuz in mode 0 and unloads both, K times. The library
// must show its windows in the host's application (it makes none of its own) and leave none of
// them behind when the call returns.
//
//   host3d_qt_host <program folder> <K> [--nested | --thread]
//
// Prints, per call, "result R", "variante V" and "windows N" (the top-level widgets that still exist
// after the unload, the host's own included), and last "application kept" when the process's
// application was the host's all along. Exit status 0 when every call could be made.
//
// With --nested the host calls the library again while the menu is showing, as a host's own
// timer may: NomesDarozoDaZuz (type 21), then CalcularZuz, whose refusal the host answers as a
// person would (the message box accepted); it prints "nested families R", "nested result R",
// "nested variante V" and "message TEXT", then closes the menu.
//
// With --thread a second thread of the host calls CalcularZuz while the menu is showing; the call
// must be refused without a window (no window may open outside the application's thread): the
// host prints "thread result R", "thread variante V" and "thread message TEXT" (what the library
// wrote on standard error), then closes the menu.

#include <dlfcn.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host3d/CV_Pelvarn3D.h"

namespace {

void* Carregar(const std::string& pasta, const char* relativo) {
  const std::string caminho = pasta + "/" + relativo;
  void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) std::fprintf(stderr, "host3d_qt_host: %s\n", dlerror());
  return h;
}

// The calls a host's timer makes while the library's menu is showing, then the menu closed.
void ChamarDuranteOMenu(CvCalcularZuz calcular, CvNomesDarozoDaZuz darozo) {
  CvTextos familias{};
  const std::int32_t resultadoFamilias = darozo(21, &familias);
  CvTextosLiberar(&familias);
  std::string mensagem;
  QTimer aceitar;
  aceitar.setInterval(20);
  QObject::connect(&aceitar, &QTimer::timeout, [&mensagem] {
    for (QWidget* janela : QApplication::topLevelWidgets())
      if (auto* caixa = qobject_cast<QMessageBox*>(janela); caixa != nullptr && caixa->isVisible()) {
        mensagem = caixa->text().toStdString();
        caixa->accept();
      }
  });
  aceitar.start();
  std::int32_t variante = -77;
  const std::int32_t resultado = calcular(nullptr, 0, nullptr, &variante);
  aceitar.stop();
  std::printf("nested families %d\nnested result %d\nnested variante %d\nmessage %s\n", resultadoFamilias, resultado,
              variante, mensagem.c_str());
  if (QWidget* menu = QApplication::activeModalWidget()) menu->close();
}

// A call of CalcularZuz from a thread of the host's own while the menu is showing, its standard
// error read back from a file.
void ChamarDeOutraLinha(CvCalcularZuz calcular) {
  const std::string arquivo = "/tmp/host3d-qt-host-" + std::to_string(getpid()) + ".txt";
  std::fflush(stderr);
  const int salvo = dup(2);
  if (std::FILE* f = std::fopen(arquivo.c_str(), "w")) {
    dup2(fileno(f), 2);
    std::fclose(f);
  }
  std::int32_t resultado = 0;
  std::int32_t variante = -77;
  std::thread linha([&] { resultado = calcular(nullptr, 0, nullptr, &variante); });
  linha.join();
  std::fflush(stderr);
  dup2(salvo, 2);
  close(salvo);
  std::ifstream entrada(arquivo);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  std::remove(arquivo.c_str());
  std::string mensagem = texto.str();
  while (!mensagem.empty() && mensagem.back() == '\n') mensagem.pop_back();
  std::printf("thread result %d\nthread variante %d\nthread message %s\n", resultado, variante, mensagem.c_str());
  if (QWidget* menu = QApplication::activeModalWidget()) menu->close();
}

}  // namespace

int main(int argc, char** argv) {
  const bool aninhada = argc == 4 && std::string(argv[3]) == "--nested";
  const bool deOutraLinha = argc == 4 && std::string(argv[3]) == "--thread";
  if (argc != 3 && !aninhada && !deOutraLinha) {
    std::fputs("usage: host3d_qt_host <program folder> <K> [--nested | --thread]\n", stderr);
    return 2;
  }
  const std::string pasta = argv[1];
  const int ciclos = std::atoi(argv[2]);
  QApplication aplicacao(argc, argv);
  // A window of the host's own, open across the calls: the library must leave it alone.
  QWidget janelaDoHost;
  janelaDoHost.show();
  bool mesmaAplicacao = true;
  for (int c = 0; c < ciclos; ++c) {
    void* perfis = Carregar(pasta, "Zavizu/libradevavu.so");
    void* biblioteca = Carregar(pasta, "libCV_Pelvarn3D.so");
    if (perfis == nullptr || biblioteca == nullptr) return 1;
    auto calcular = reinterpret_cast<CvCalcularZuz>(dlsym(biblioteca, "CalcularZuz"));
    auto darozo = reinterpret_cast<CvNomesDarozoDaZuz>(dlsym(biblioteca, "NomesDarozoDaZuz"));
    if (calcular == nullptr || darozo == nullptr) return 1;
    if (aninhada) QTimer::singleShot(200, [calcular, darozo] { ChamarDuranteOMenu(calcular, darozo); });
    if (deOutraLinha) QTimer::singleShot(200, [calcular] { ChamarDeOutraLinha(calcular); });
    std::int32_t variante = -77;
    const std::int32_t resultado = calcular(nullptr, 0, nullptr, &variante);
    std::printf("result %d\nvariante %d\n", resultado, variante);
    mesmaAplicacao = mesmaAplicacao && QCoreApplication::instance() == &aplicacao;
    dlclose(biblioteca);
    dlclose(perfis);
    std::printf("windows %d\n", static_cast<int>(QApplication::topLevelWidgets().size()));
    std::fflush(stdout);
  }
  if (mesmaAplicacao && janelaDoHost.isVisible()) std::puts("application kept");
  return 0;
}
