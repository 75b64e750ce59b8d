#include "host3d/RoteiroNaTela.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <fstream>
#include <memory>

#include "platform/qt/Convert.h"
#include "platform/qt/FormView.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::host3d {

namespace {

// Time for a window to show its first frame, and what an action changed, before the next action.
constexpr int kEsperaQuadroMs = 200;

// The control's widget when it is on screen: shown, and inside its window.
QWidget* NaTela(const qtview::FormView& vista, const vcl::TControl* controle) {
  QWidget* widget = controle != nullptr ? vista.WidgetOf(*controle) : nullptr;
  if (widget == nullptr || !widget->isVisible()) return nullptr;
  const QRect area(widget->mapTo(&vista, QPoint(0, 0)), widget->size());
  return area.intersects(vista.rect()) ? widget : nullptr;
}

// The text typed over the input's, key by key, as a keyboard sends it.
bool Digitar(QWidget& widget, const std::string& texto) {
  QLineEdit* linha = qobject_cast<QLineEdit*>(&widget);
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) linha = combo->lineEdit();
  if (linha == nullptr || !linha->isEnabled() || linha->isReadOnly()) return false;
  linha->setFocus(Qt::OtherFocusReason);
  linha->selectAll();
  // The selection erased first, so that an empty TEXT leaves the input empty.
  for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent apagar(tipo, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(linha, &apagar);
  }
  for (const QChar c : QString::fromStdString(texto)) {
    const int tecla = c.toUpper().unicode();
    QKeyEvent aperto(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(linha, &aperto);
    QKeyEvent soltura(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(linha, &soltura);
  }
  return true;
}

// The caption of the question box's button that gives the answer.
const char* LegendaDaResposta(vcl::TModalResult resposta) {
  switch (resposta) {
    case vcl::mrYes: return "Sim";
    case vcl::mrNo: return "Não";
    case vcl::mrCancel: return "Cancelar";
    default: return "OK";
  }
}

// The accessible role a look reports: text shown, a field to type into, or Qt's number for it.
std::string PapelAcessivel(const QAccessibleInterface* acesso) {
  if (acesso == nullptr) return "none";
  if (acesso->role() == QAccessible::StaticText) return "text";
  if (acesso->role() == QAccessible::EditableText) return "edit";
  return std::to_string(static_cast<int>(acesso->role()));
}

bool ExecutarNaTela(qtview::FormView& vista, vcl::TForm& formulario, const std::string& acao, std::string& motivo) {
  const auto [verbo, argumento] = DividirAcao(acao);
  if (verbo == "grab") {
    if (!vista.grab().save(QString::fromStdString(argumento), "PNG")) motivo = "cannot write " + argumento;
    return motivo.empty();
  }
  if (verbo == "texts") {
    std::ofstream arquivo(argumento, std::ios::binary);
    arquivo << qtview::TextosVisiveis(vista);
    if (!arquivo) motivo = "cannot write " + argumento;
    return motivo.empty();
  }
  if (verbo == "look") {
    // How the control shows itself: the colour it is painted with and what it tells assistive
    // technology (editable, read-only).
    const vcl::TControl* controle = AcharControle(formulario, argumento);
    QWidget* widget = controle != nullptr ? vista.WidgetOf(*controle) : nullptr;
    if (widget == nullptr) {
      motivo = "cannot reach " + argumento;
      return false;
    }
    const QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(widget);
    const QAccessible::State estado = acesso != nullptr ? acesso->state() : QAccessible::State();
    Relatar("look", argumento + " color=" + widget->palette().color(widget->backgroundRole()).name().toStdString() +
                        " editable=" + (estado.editable ? "1" : "0") + " readonly=" + (estado.readOnly ? "1" : "0") +
                        " role=" + PapelAcessivel(acesso));
    return true;
  }
  if (verbo == "close") {
    vista.close();
    return true;
  }
  if (verbo == "click") {
    QWidget* widget = NaTela(vista, AcharControle(formulario, argumento));
    if (widget == nullptr) motivo = "cannot reach " + argumento;
    else qtview::ClickLikeMouse(*widget);
    return motivo.empty();
  }
  if (verbo == "check" || verbo == "uncheck") {
    const vcl::TWinControl* opcao = AcharOpcao(formulario, argumento);
    QWidget* widget = NaTela(vista, opcao);
    if (widget == nullptr) motivo = "cannot reach " + argumento;
    else if (Marcada(*opcao) != (verbo == "check")) qtview::ClickLikeMouse(*widget);
    return motivo.empty();
  }
  if (verbo == "text") {
    const auto [nome, texto] = DividirAcao(argumento);
    QWidget* widget = NaTela(vista, AcharControle(formulario, nome));
    if (widget == nullptr) motivo = "cannot reach " + nome;
    else if (!Digitar(*widget, texto)) motivo = "cannot type into " + nome;
    return motivo.empty();
  }
  return ExecutarAcao(formulario, acao, motivo);
}

// The actions of one modal run, one after the other on the event loop; the watcher's life is the
// run's, so that nothing is left to act on a window that has closed.
class Acoes : public QObject {
 public:
  Acoes(ServicosRoteiroNaTela& servicos, vcl::TForm& formulario, std::deque<std::string> acoes)
      : servicos_(servicos), formulario_(formulario), acoes_(std::move(acoes)) {
    QTimer::singleShot(kEsperaQuadroMs, this, [this] { Proxima(); });
  }

 private:
  void Proxima() {
    if (formulario_.ModalEnded()) return;
    qtview::FormView* vista = servicos_.ViewOf(formulario_);
    // A question box over the window: the person answers it before touching the window again.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && vista != nullptr && modal != vista) {
      QTimer::singleShot(kEsperaQuadroMs, this, [this] { Proxima(); });
      return;
    }
    if (acoes_.empty() || vista == nullptr) {
      Relatar("unexpected", formulario_.ClassName() + ": the script left the window open");
      formulario_.Close();
      return;
    }
    const std::string acao = std::move(acoes_.front());
    acoes_.pop_front();
    if (std::string motivo; !ExecutarNaTela(*vista, formulario_, acao, motivo))
      Relatar("unexpected", formulario_.ClassName() + ": " + motivo);
    QTimer::singleShot(kEsperaQuadroMs, this, [this] { Proxima(); });
  }

  ServicosRoteiroNaTela& servicos_;
  vcl::TForm& formulario_;
  std::deque<std::string> acoes_;
};

}  // namespace

ServicosRoteiroNaTela::ServicosRoteiroNaTela(Roteiro& roteiro) : QtDocumentServices(true), roteiro_(roteiro) {}

void ServicosRoteiroNaTela::ShowMessage(vcl::TMessageKind /*kind*/, const std::string& /*title*/,
                                        const std::string& text) {
  Relatar("message", text);
}

vcl::TModalResult ServicosRoteiroNaTela::Ask(vcl::TMessageKind kind, const std::string& title,
                                             const std::string& text, vcl::TQuestionButtons buttons) {
  if (const std::optional<vcl::TModalResult> resposta = roteiro_.ProximaResposta()) {
    Relatar("message", text);
    // The question box is shown as to a person, and its button clicked once it has shown; the
    // watch ends with the question.
    const QString legenda = QString::fromUtf8(LegendaDaResposta(*resposta));
    QTimer vigia;
    vigia.setInterval(kEsperaQuadroMs);
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&vigia, legenda] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caixa == nullptr) return;
      for (QAbstractButton* botao : caixa->buttons()) {
        if (botao->text() != legenda || !botao->isVisible()) continue;
        vigia.stop();
        qtview::ClickLikeMouse(*botao);
        return;
      }
    });
    vigia.start();
    return QtDocumentServices::Ask(kind, title, text, buttons);
  }
  Relatar("unexpected", text);
  return vcl::SafeAnswer(buttons);
}

void ServicosRoteiroNaTela::RunModal(vcl::TForm& form) {
  std::deque<std::string> acoes;
  if (std::optional<LinhaModal> linha = roteiro_.ProximaModal()) {
    if (linha->formulario != form.ClassName() && linha->formulario != form.Name())
      Relatar("unexpected", "modal run of " + form.ClassName() + " where a run of " + linha->formulario + " was expected");
    acoes.assign(linha->acoes.begin(), linha->acoes.end());
  } else {
    Relatar("unexpected", "unexpected modal run of " + form.ClassName());
  }
  Acoes vigia(*this, form, std::move(acoes));
  QtDocumentServices::RunModal(form);
}

void ServicosRoteiroNaTela::Terminate() {
  Relatar("unexpected", "the library ended the host's application");
}

}  // namespace pelvarn::host3d
