// The program update: the updater of Pelvarn, started by the program with its nine values (see
// update/Parametros.h), or without values, when it takes them from update.bin and starts itself
// again with them.
//
// The program's self-test mode (PELVARN_SELF_TEST_EXIT=1 in the environment, or --self-test-exit,
// which is not counted among the values): every message box and question is written to standard
// output as one line "pelvarn-self-test-message <text>" (line breaks as \n) instead of being shown,
// and answered at once: No, or Cancel, or OK; with PELVARN_SELF_TEST_YES=1 a Yes/No question is
// answered Yes. Never for users.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qtdoc/QtDocumentServices.h"
#include "update/Ajustes.h"
#include "update/Atualizador.h"

namespace {

using namespace pelvarn;

constexpr const char* kOpcaoAutoTesteSaida = "--self-test-exit";

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0' && std::strcmp(valor, "0") != 0;
}

// The Qt services with the boxes written out and answered at once.
class ServicosAutoTeste : public qtdoc::QtDocumentServices {
 public:
  explicit ServicosAutoTeste(bool respondeSim) : respondeSim_(respondeSim) {}

  void ShowMessage(vcl::TMessageKind, const std::string&, const std::string& text) override { Escrever(text); }

  vcl::TModalResult Ask(vcl::TMessageKind, const std::string&, const std::string& text,
                        vcl::TQuestionButtons buttons) override {
    Escrever(text);
    if (buttons == vcl::TQuestionButtons::OkCancel) return vcl::mrCancel;
    return respondeSim_ ? vcl::mrYes : vcl::mrNo;
  }

 private:
  static void Escrever(std::string texto) {
    for (std::size_t i = 0; (i = texto.find('\n', i)) != std::string::npos;) texto.replace(i, 1, "\\n");
    std::printf("pelvarn-self-test-message %s\n", texto.c_str());
    std::fflush(stdout);
  }

  bool respondeSim_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Auto-Update");
  QApplication::setStyle("Fusion");
  // The updater ends when its window closes, also while that window is hidden.
  QApplication::setQuitOnLastWindowClosed(false);

  bool autoTeste = Ligado("PELVARN_SELF_TEST_EXIT");
  update::OpcoesAtualizador opcoes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], kOpcaoAutoTesteSaida) == 0) {
      autoTeste = true;
      continue;
    }
    opcoes.argumentos.emplace_back(argv[i]);
  }
  // The program's own services (the same as every window of the system): forms, boxes, timers.
  std::unique_ptr<qtdoc::QtDocumentServices> servicos;
  if (autoTeste) servicos = std::make_unique<ServicosAutoTeste>(Ligado("PELVARN_SELF_TEST_YES"));
  else servicos = std::make_unique<qtdoc::QtDocumentServices>();

  opcoes.ajustes = update::AjustesDaCompilacao();
  opcoes.lacoDeMensagens = [] { QApplication::exec(); };
  return update::ExecutarAtualizador(opcoes);
}
