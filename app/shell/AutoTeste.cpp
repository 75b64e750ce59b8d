#include "app/shell/AutoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/shell/Ua.h"
#include "platform/qt/FormView.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/qtdoc/QtDocumentPrinter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

namespace {

constexpr const char* kOpcaoAutoTesteSaida = "--self-test-exit";
// Time for a window that showed its first frame to lay out its documents before it is read.
constexpr int kEsperaJanelaMs = 300;

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0' && std::strcmp(valor, "0") != 0;
}

std::string Variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor != nullptr ? valor : "";
}

// A click of the left mouse button in the middle of the widget, as the window system delivers it.
void Clicar(QWidget& widget) {
  const QPointF centro = QRectF(widget.rect()).center();
  const QPointF global = widget.mapToGlobal(centro);
  QMouseEvent aperto(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &aperto);
  QMouseEvent soltura(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &soltura);
}

// The widget of a control of the window's form, found by the control's name.
QWidget* WidgetDoControle(qtview::FormView& vista, const char* nome) {
  vcl::TComponent* controle = vista.Form() ? vista.Form()->FindComponent(nome) : nullptr;
  return controle ? vista.WidgetOf(*controle) : nullptr;
}

template <class Widget>
Widget* PrimeiroVisivel(qtview::FormView& vista) {
  for (Widget* widget : vista.findChildren<Widget*>())
    if (widget->isVisible()) return widget;
  return nullptr;
}

void EscreverArquivo(const std::string& caminho, const std::string& texto) {
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  arquivo << texto;
}

}  // namespace

ModoAutoTeste ModoAutoTeste::Ler(std::vector<std::string>& argumentos) {
  ModoAutoTeste modo;
  for (auto it = argumentos.begin(); it != argumentos.end();) {
    if (it != argumentos.begin() && *it == kOpcaoAutoTesteSaida) {
      modo.sair = true;
      it = argumentos.erase(it);
    } else {
      ++it;
    }
  }
  if (Ligado("PELVARN_SELF_TEST_EXIT")) modo.sair = true;
  modo.pastaImagens = Variavel("PELVARN_SELF_TEST_GRAB");
  modo.pastaVerificar = Variavel("PELVARN_SELF_TEST_VERIFY");
  if (!modo.pastaImagens.empty() || !modo.pastaVerificar.empty()) modo.sair = true;
  modo.tempos = Ligado("PELVARN_SELF_TEST_TIMES");
  return modo;
}

AutoTeste::AutoTeste(ModoAutoTeste modo, const RegistroFormularios& registro, qtdoc::QtDocumentPrinter& impressora)
    : modo_(std::move(modo)), registro_(registro) {
  if (!modo_.pastaVerificar.empty()) {
    QDir().mkpath(QString::fromStdString(modo_.pastaVerificar));
    impressora.SetOutputFile(QString::fromStdString(modo_.pastaVerificar + "/relatorio.pdf"));
  }
}

bool AutoTeste::eventFilter(QObject* objeto, QEvent* evento) {
  if (modo_.sair && evento->type() == QEvent::Show) {
    if (auto* caixa = qobject_cast<QMessageBox*>(objeto)) {
      std::string texto = caixa->text().toStdString();
      for (std::size_t i = 0; (i = texto.find('\n', i)) != std::string::npos;) texto.replace(i, 1, "\\n");
      std::printf("pelvarn-self-test-message %s\n", texto.c_str());
      std::fflush(stdout);
      QPointer<QMessageBox> alvo(caixa);
      QTimer::singleShot(0, this, [alvo] {
        if (!alvo) return;
        for (QMessageBox::ButtonRole papel : {QMessageBox::NoRole, QMessageBox::RejectRole, QMessageBox::AcceptRole}) {
          for (QAbstractButton* botao : alvo->buttons()) {
            if (alvo->buttonRole(botao) != papel) continue;
            botao->click();
            return;
          }
        }
        alvo->reject();
      });
    }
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

void AutoTeste::PrimeiroQuadro(qtview::FormView& vista) {
  vcl::TForm& formulario = *vista.Form();
  if (modo_.tempos) {
    timespec agora{};
    clock_gettime(CLOCK_MONOTONIC, &agora);
    std::printf("pelvarn-first-frame %s %lld\n", formulario.ClassName().c_str(),
                static_cast<long long>(agora.tv_sec) * 1000000000LL + agora.tv_nsec);
    std::fflush(stdout);
  }
  if (!modo_.sair) return;
  const std::string classe = formulario.ClassName();
  if (classe == "Tf_ab") {
    formulario.Close();
  } else if (&formulario == Form1) {
    MenuMostrado(vista);
  } else if (!modo_.pastaVerificar.empty()) {
    if (classe == "Tfres") ResumoMostrado(vista);
    else if (classe == "Tfrtf") RelatorioMostrado(vista);
    else if (formulario.FindComponent("verifica") != nullptr && !formularioVerificado_) VerificarFormulario(vista);
  } else {
    Gravar(vista, "form_" + std::to_string(tipoAberto_));
    if (!modo_.pastaImagens.empty()) {
      std::ofstream tamanho(modo_.pastaImagens + "/form_" + std::to_string(tipoAberto_) + ".txt");
      tamanho << formulario.ClientWidth() << ' ' << formulario.ClientHeight() << '\n';
    }
    formulario.Close();
  }
}

void AutoTeste::MenuMostrado(qtview::FormView& vista) {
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

void AutoTeste::Gravar(qtview::FormView& vista, const std::string& nome) {
  if (modo_.pastaImagens.empty()) return;
  QDir().mkpath(QString::fromStdString(modo_.pastaImagens));
  vista.grab().save(QString::fromStdString(modo_.pastaImagens + "/" + nome + ".png"), "PNG");
}

// ----- The verification

void AutoTeste::Passo(const std::string& passo) {
  std::printf("pelvarn-self-test-step %s\n", passo.c_str());
  std::fflush(stdout);
}

void AutoTeste::Falha(const std::string& motivo) {
  std::printf("pelvarn-self-test-failure %s\n", motivo.c_str());
  std::fflush(stdout);
}

void AutoTeste::VerificarFormulario(qtview::FormView& vista) {
  formularioVerificado_ = &vista;
  Passo("form " + vista.Form()->ClassName());
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    QWidget* verificar = alvo ? WidgetDoControle(*alvo, "verifica") : nullptr;
    if (verificar == nullptr) {
      Falha("no Verificar button");
      if (alvo && alvo->Form()) alvo->Form()->Close();
      return;
    }
    Passo("click Verificar");
    // The summary and the report run modally inside this click.
    Clicar(*verificar);
    Passo("verification ended");
    if (alvo && alvo->Form()) alvo->Form()->Close();
  });
}

namespace {

// A report window's picture, the place of its document in it, and the document widget's text.
bool GravarJanelaDeDocumento(qtview::FormView& vista, const std::string& base) {
  auto* documento = PrimeiroVisivel<qtdoc::RichViewWidget>(vista);
  vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
  if (documento == nullptr) return false;
  const QPoint origem = documento->mapTo(&vista, QPoint(0, 0));
  EscreverArquivo(base + ".area", std::to_string(origem.x()) + ' ' + std::to_string(origem.y()) + ' ' +
                                      std::to_string(documento->width()) + ' ' +
                                      std::to_string(documento->height()) + '\n');
  EscreverArquivo(base + ".txt", documento->toPlainText().toStdString());
  return true;
}

}  // namespace

void AutoTeste::ResumoMostrado(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    if (!alvo || !alvo->Form()) return;
    if (!GravarJanelaDeDocumento(*alvo, modo_.pastaVerificar + "/resumo")) Falha("the summary shows no document");
    Passo("summary written");
    if (QWidget* continuar = WidgetDoControle(*alvo, "bit_continuar")) Clicar(*continuar);
    else alvo->Form()->Close();
  });
}

void AutoTeste::RelatorioMostrado(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    if (!alvo || !alvo->Form()) return;
    if (!GravarJanelaDeDocumento(*alvo, modo_.pastaVerificar + "/relatorio")) Falha("the report shows no document");
    Passo("report written");
    QWidget* preview = WidgetDoControle(*alvo, "SpeedButton3");
    if (preview == nullptr) {
      Falha("no Preview button");
      alvo->Form()->Close();
      return;
    }
    Clicar(*preview);
    QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
      if (alvo && alvo->Form()) PreviewMostrado(*alvo);
    });
  });
}

void AutoTeste::PreviewMostrado(qtview::FormView& vista) {
  if (auto* pagina = PrimeiroVisivel<qtdoc::PreviewWidget>(vista)) {
    pagina->grab().save(QString::fromStdString(modo_.pastaVerificar + "/preview.png"), "PNG");
  } else {
    Falha("the preview shows no page");
  }
  if (auto* rotulo = vista.Form()->Find<vcl::TLabel>("lbl_np"))
    EscreverArquivo(modo_.pastaVerificar + "/preview.txt", rotulo->Caption() + '\n');
  Passo("preview written");
  for (const char* botao : {"SpeedButton5", "SpeedButton2"}) {  // "Sair" of the preview, "Imprimir"
    QWidget* widget = WidgetDoControle(vista, botao);
    if (widget == nullptr) {
      Falha(std::string("no button ") + botao);
      break;
    }
    Clicar(*widget);
  }
  Passo(QFile::exists(QString::fromStdString(modo_.pastaVerificar + "/relatorio.pdf")) ? "printed" : "not printed");
  if (QWidget* voltar = WidgetDoControle(vista, "SpeedButton4")) Clicar(*voltar);
  else vista.Form()->Close();
}

}  // namespace pelvarn
