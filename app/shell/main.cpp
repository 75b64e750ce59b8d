// The program Pelvarn: the Qt application, the Qt services and the registry of connection forms
// around the program's start (app/shell/Inicio.h).
//
// Modes for the tests that start the whole program, never for users (each leaves the command line
// alone, so a project path still works behind --self-test-exit):
//   --self-test-exit, or PELVARN_SELF_TEST_EXIT=1 in the environment: the splash window closes
//     after its first frame, as a click on it would, and the main menu closes after its first
//     frame, so the program ends by itself.
//   PELVARN_SELF_TEST_GRAB=<folder>: as above; the first frame of the main menu is written to
//     <folder>/menu.png, and when connection forms are registered the menu then opens the form of
//     the first registered type, writes its first frame to <folder>/form_<n>.png (its model's
//     client size to <folder>/form_<n>.txt), closes it and closes itself.
//   In these modes a message box or question that appears is written to standard output as one
//   line "pelvarn-self-test-message <text>" (line breaks as \n) and answered at once: No where it
//   has that button, else its Cancel or OK button.
//   PELVARN_SELF_TEST_TIMES=1: at each window's first frame a line
//     "pelvarn-first-frame <form class> <CLOCK_MONOTONIC nanoseconds>" goes to standard output,
//     for the start-up benchmark.

#include <QApplication>
#include <QDir>
#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/shell/Excecao.h"
#include "app/shell/Inicio.h"
#include "app/shell/RegistroFormularios.h"
#include "app/shell/Ua.h"
#include "connections/Registro.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace {

using namespace pelvarn;

constexpr const char* kOpcaoAutoTesteSaida = "--self-test-exit";

// The application's exception box for the user's actions: an exception that escapes from an event
// handler is shown and the program goes on, as the class library's application did. Nothing may
// cross Qt's event dispatch as an exception.
class AplicacaoPelvarn : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& erro) {
      MostrarExcecao(erro);
    }
    return false;
  }
};

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0' && std::strcmp(valor, "0") != 0;
}

struct ModoAutoTeste {
  bool sair = false;        // close the splash and the menu after their first frames
  std::string pastaImagens;  // where the first frames are written; empty: none
  bool tempos = false;      // print the time of each first frame
  bool Ativo() const { return sair || tempos; }
};

// Watches the first frame of every window of the program and acts as the test mode asks.
class AutoTeste : public QObject {
 public:
  AutoTeste(ModoAutoTeste modo, const RegistroFormularios& registro) : modo_(std::move(modo)), registro_(registro) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (modo_.sair && evento->type() == QEvent::Show) {
      if (auto* caixa = qobject_cast<QMessageBox*>(objeto)) Responder(caixa);
      return false;
    }
    if (evento->type() != QEvent::Paint || !objeto->isWidgetType()) return false;
    auto* vista = qobject_cast<qtview::FormView*>(static_cast<QWidget*>(objeto)->window());
    if (vista == nullptr || vista->Form() == nullptr || !vistas_.insert(vista).second) return false;
    connect(vista, &QObject::destroyed, this, [this, vista] { vistas_.erase(vista); });
    // The frame is complete once the paint in progress has ended.
    QPointer<qtview::FormView> alvo(vista);
    QTimer::singleShot(0, this, [this, alvo] {
      if (alvo && alvo->Form()) PrimeiroQuadro(*alvo);
    });
    return false;
  }

 private:
  void PrimeiroQuadro(qtview::FormView& vista) {
    vcl::TForm& formulario = *vista.Form();
    if (modo_.tempos) {
      timespec agora{};
      clock_gettime(CLOCK_MONOTONIC, &agora);
      std::printf("pelvarn-first-frame %s %lld\n", formulario.ClassName().c_str(),
                  static_cast<long long>(agora.tv_sec) * 1000000000LL + agora.tv_nsec);
      std::fflush(stdout);
    }
    if (!modo_.sair) return;
    if (formulario.ClassName() == "Tf_ab") {
      formulario.Close();
    } else if (&formulario == Form1) {
      MenuMostrado(vista);
    } else {
      Gravar(vista, "form_" + std::to_string(tipoAberto_));
      if (!modo_.pastaImagens.empty()) {
        std::ofstream tamanho(modo_.pastaImagens + "/form_" + std::to_string(tipoAberto_) + ".txt");
        tamanho << formulario.ClientWidth() << ' ' << formulario.ClientHeight() << '\n';
      }
      formulario.Close();
    }
  }

  void Responder(QMessageBox* caixa) {
    std::string texto = caixa->text().toStdString();
    for (std::size_t i = 0; (i = texto.find('\n', i)) != std::string::npos;) texto.replace(i, 1, "\\n");
    std::printf("pelvarn-self-test-message %s\n", texto.c_str());
    std::fflush(stdout);
    QPointer<QMessageBox> alvo(caixa);
    QTimer::singleShot(0, this, [alvo] {
      if (!alvo) return;
      QAbstractButton* escolha = nullptr;
      for (QMessageBox::ButtonRole papel : {QMessageBox::NoRole, QMessageBox::RejectRole, QMessageBox::AcceptRole}) {
        for (QAbstractButton* botao : alvo->buttons())
          if (alvo->buttonRole(botao) == papel) {
            escolha = botao;
            break;
          }
        if (escolha != nullptr) break;
      }
      if (escolha != nullptr) escolha->click();
      else alvo->reject();
    });
  }

  void MenuMostrado(qtview::FormView& vista) {
    Gravar(vista, "menu");
    const std::vector<int> tipos = registro_.Tipos();
    if (modo_.pastaImagens.empty() || tipos.empty()) {
      Form1->Close();
      return;
    }
    tipoAberto_ = tipos.front();
    QTimer::singleShot(0, this, [this] {
      if (Form1 == nullptr) return;
      for (int i = 0; i < Form1->ComponentCount(); ++i) {
        if (auto* item = dynamic_cast<vcl::TLabel*>(Form1->Components(i)); item && item->Tag() == tipoAberto_) {
          Form1->Label4Click(item);
          break;
        }
      }
      if (Form1 != nullptr) Form1->Close();
    });
  }

  void Gravar(qtview::FormView& vista, const std::string& nome) {
    if (modo_.pastaImagens.empty()) return;
    QDir().mkpath(QString::fromStdString(modo_.pastaImagens));
    vista.grab().save(QString::fromStdString(modo_.pastaImagens + "/" + nome + ".png"), "PNG");
  }

  ModoAutoTeste modo_;
  const RegistroFormularios& registro_;
  std::set<const QObject*> vistas_;
  int tipoAberto_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  AplicacaoPelvarn app(argc, argv);
  QApplication::setApplicationName("Pelvarn");
  QApplication::setStyle("Fusion");
  // The program ends when its main menu closes (the component model says so), not when its last
  // window does: the menu is hidden while a connection form runs.
  QApplication::setQuitOnLastWindowClosed(false);
  qtview::QtServices services;

  ModoAutoTeste modo;
  OpcoesInicio opcoes;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strcmp(argv[i], kOpcaoAutoTesteSaida) == 0) {
      modo.sair = true;
      continue;
    }
    opcoes.argumentos.emplace_back(argv[i]);
  }
  if (Ligado("PELVARN_SELF_TEST_EXIT")) modo.sair = true;
  if (const char* pasta = std::getenv("PELVARN_SELF_TEST_GRAB"); pasta != nullptr && *pasta != '\0') {
    modo.sair = true;
    modo.pastaImagens = pasta;
  }
  modo.tempos = Ligado("PELVARN_SELF_TEST_TIMES");

  RegistroFormularios registro;
  try {
    RegistrarLigacoes(registro);
  } catch (const std::exception& erro) {
    MostrarExcecao(erro);
    return 0;
  }

  AutoTeste autoTeste(modo, registro);
  if (modo.Ativo()) app.installEventFilter(&autoTeste);

  opcoes.lacoDeMensagens = [] { QApplication::exec(); };
  const int codigo = ExecutarPrograma(registro, opcoes);
  if (modo.Ativo()) app.removeEventFilter(&autoTeste);
  return codigo;
}
