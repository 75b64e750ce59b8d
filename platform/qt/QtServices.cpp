#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cstring>

#include "platform/qt/Convert.h"
#include "platform/qt/FormView.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::qtview {
namespace {

QMessageBox::Icon IconOf(vcl::TMessageKind kind) {
  switch (kind) {
    case vcl::TMessageKind::Information: return QMessageBox::Information;
    case vcl::TMessageKind::Warning: return QMessageBox::Warning;
    case vcl::TMessageKind::Error: return QMessageBox::Critical;
    case vcl::TMessageKind::Question: return QMessageBox::Question;
    case vcl::TMessageKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

// Ends a form's modal loop when its modal result is set and its close is allowed.
class ModalWatch : public vcl::TFormObserver {
 public:
  ModalWatch(vcl::TForm& form, QEventLoop& loop) : form_(form), loop_(loop) { form_.AddObserver(this); }
  ~ModalWatch() override {
    if (!gone_) form_.RemoveObserver(this);
  }
  // Runs after the event that set the modal result, as the class library's modal loop did.
  void Check() {
    if (gone_) return;
    if (!form_.ModalEnded() && form_.ModalResult() != vcl::mrNone) form_.TryCloseModal();
    if (gone_ || form_.ModalEnded() || vcl::Application().Terminated()) loop_.quit();
  }
  bool Gone() const { return gone_; }

 private:
  void PropertyChanged(vcl::TComponent& component, vcl::TProperty property) override {
    if (&component == &form_ && property == vcl::TProperty::ModalResult && form_.ModalResult() != vcl::mrNone)
      QTimer::singleShot(0, &loop_, [this] { Check(); });
  }
  void FormDestroying(vcl::TForm&) override {
    gone_ = true;
    loop_.quit();
  }

  vcl::TForm& form_;
  QEventLoop& loop_;
  bool gone_ = false;
};

}  // namespace

// Qt's translations with the file dialog's kinds of entry ("Folder", "Drive", "Shortcut"): Qt 6
// asks for them in the context of its file icon provider, and translations made for Qt 5 (Debian's
// qt6-translations-l10n among them) hold them only in the file dialog's context, where Qt 5 asked.
class TraducoesDoQt : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override {
    QString texto = QTranslator::translate(context, sourceText, disambiguation, n);
    if (texto.isEmpty() && context != nullptr && std::strcmp(context, kContextoDosIcones) == 0)
      texto = QTranslator::translate(kContextoDoDialogo, sourceText, disambiguation, n);
    return texto;
  }

 private:
  static constexpr const char* kContextoDosIcones = "QAbstractFileIconProvider";
  static constexpr const char* kContextoDoDialogo = "QFileDialog";
};

bool InstallPortugueseTranslations() {
  auto* translator = new TraducoesDoQt(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

QtServices::QtServices(bool install) {
  if (install) {
    vcl::SetServices(this);
    installed_ = true;
  }
}

QtServices::~QtServices() {
  if (installed_ && &vcl::Services() == this) vcl::SetServices(nullptr);
  for (auto& [timer, qtimer] : timers_) delete qtimer;
  auto views = views_;
  views_.clear();
  for (auto& [form, view] : views) delete view;
}

FormView* QtServices::ViewOf(const vcl::TForm& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second;
}

FormView* QtServices::ShowView(vcl::TForm& form) {
  if (FormView* view = ViewOf(form)) return view;
  auto* view = new FormView(form);
  view->SetDeleteWithForm(true);
  views_[&form] = view;
  const vcl::TForm* key = &form;
  connect(view, &FormView::formDestroyed, this, [this, key] { views_.erase(key); });
  return view;
}

QStringList QtServices::NameFilters(const std::string& filter) {
  const QStringList parts = Qs(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      patterns << (pattern == "*.*" ? QString("*") : pattern);
    }
    filters << QString("%1 (%2)").arg(parts[i], patterns.join(' '));
  }
  return filters;
}

QWidget* QtServices::DialogParent() const { return QApplication::activeWindow(); }

void QtServices::ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) {
  QMessageBox box(IconOf(kind), Qs(title), Qs(text), QMessageBox::NoButton, DialogParent());
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

vcl::TModalResult QtServices::Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                                  vcl::TQuestionButtons buttons) {
  QMessageBox box(IconOf(kind), Qs(title), Qs(text), QMessageBox::NoButton, DialogParent());
  std::vector<std::pair<QAbstractButton*, vcl::TModalResult>> answers;
  auto add = [&](const char* caption, QMessageBox::ButtonRole role, vcl::TModalResult result) {
    QPushButton* b = box.addButton(QString::fromUtf8(caption), role);
    answers.emplace_back(b, result);
    return b;
  };
  switch (buttons) {
    case vcl::TQuestionButtons::YesNo: {
      QPushButton* yes = add("Sim", QMessageBox::YesRole, vcl::mrYes);
      QPushButton* no = add("Não", QMessageBox::NoRole, vcl::mrNo);
      box.setDefaultButton(yes);
      box.setEscapeButton(no);
      break;
    }
    case vcl::TQuestionButtons::YesNoCancel: {
      QPushButton* yes = add("Sim", QMessageBox::YesRole, vcl::mrYes);
      add("Não", QMessageBox::NoRole, vcl::mrNo);
      QPushButton* cancel = add("Cancelar", QMessageBox::RejectRole, vcl::mrCancel);
      box.setDefaultButton(yes);
      box.setEscapeButton(cancel);
      break;
    }
    case vcl::TQuestionButtons::OkCancel: {
      QPushButton* ok = add("OK", QMessageBox::AcceptRole, vcl::mrOk);
      QPushButton* cancel = add("Cancelar", QMessageBox::RejectRole, vcl::mrCancel);
      box.setDefaultButton(ok);
      box.setEscapeButton(cancel);
      break;
    }
  }
  box.exec();
  for (auto& [button, result] : answers)
    if (box.clickedButton() == button) return result;
  return buttons == vcl::TQuestionButtons::YesNo ? vcl::mrNo : vcl::mrCancel;
}

QString QtServices::StartFolder(const vcl::TFileDialogRequest& request, const QString& lastFolder) {
  if (!request.initialDir.empty()) return Qs(request.initialDir);
  const QFileInfo file(Qs(request.fileName));
  if (!request.fileName.empty() && file.isAbsolute() && file.absoluteDir().exists()) return file.absolutePath();
  if (!lastFolder.isEmpty()) return lastFolder;
  return QDir::homePath();
}

std::optional<vcl::TFileDialogResult> QtServices::FileDialog(const vcl::TFileDialogRequest& request) {
  QFileDialog dialog(DialogParent(), Qs(request.title), StartFolder(request, lastFolder_));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Qs(request.defaultExt));
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  }
  if (!request.fileName.empty()) dialog.selectFile(Qs(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  vcl::TFileDialogResult result;
  result.fileName = Ss(dialog.selectedFiles().first());
  lastFolder_ = QFileInfo(dialog.selectedFiles().first()).absolutePath();
  result.filterIndex = std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
  return result;
}

std::optional<vcl::TColor> QtServices::ColorDialog(vcl::TColor initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), DialogParent());
  if (!chosen.isValid()) return std::nullopt;
  return vcl::RGB(chosen.red(), chosen.green(), chosen.blue());
}

void QtServices::RunModal(vcl::TForm& form) {
  QEventLoop loop;
  modalLoops_.push_back(&loop);
  {
    ModalWatch watch(form, loop);
    watch.Check();  // a result set while the form was being shown
    if (!watch.Gone() && !form.ModalEnded() && !vcl::Application().Terminated()) loop.exec();
  }
  modalLoops_.pop_back();
}

void QtServices::FormVisibilityChanged(vcl::TForm& form) {
  // A form embedded in a control of another form is a child of that form's window: the view of
  // the form on top shows it, it gets no window of its own.
  if (form.Parent() != nullptr) return;
  if (form.Visible()) {
    FormView* view = ShowView(form);
    view->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    view->move(form.Left(), form.Top());
    view->show();
    view->raise();
    view->activateWindow();
  } else if (FormView* view = ViewOf(form)) {
    view->hide();
    view->setWindowModality(Qt::NonModal);
  }
}

void QtServices::BringFormToFront(vcl::TForm& form) {
  if (FormView* view = ViewOf(form); view != nullptr && view->isVisible()) {
    view->raise();
    view->activateWindow();
  }
}

void QtServices::TimerChanged(vcl::TTimer& timer) {
  QTimer*& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = new QTimer(this);
    const vcl::TTimer* key = &timer;
    vcl::TTimer* model = &timer;
    connect(qtimer, &QTimer::timeout, this, [this, key, model] {
      if (timers_.count(key)) model->Fire();
    });
  }
  if (timer.Active()) qtimer->start(timer.Interval());
  else qtimer->stop();
}

void QtServices::TimerDestroyed(vcl::TTimer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

bool QtServices::ShellOpen(const std::string& target) {
  const QString text = Qs(target);
  const QUrl url = text.contains("://") ? QUrl(text) : QUrl::fromLocalFile(text);
  return QDesktopServices::openUrl(url);
}

void QtServices::ProcessMessages() { QCoreApplication::processEvents(); }

void QtServices::Post(std::function<void()> call) { QTimer::singleShot(0, this, std::move(call)); }

void QtServices::Terminate() {
  for (QEventLoop* loop : modalLoops_) loop->quit();
  QCoreApplication::exit(0);
}

std::optional<vcl::TRect> QtServices::WorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const QRect r = screen->availableGeometry();
  return vcl::TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace pelvarn::qtview
