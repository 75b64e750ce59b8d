#pragma once
// The service interface on Qt: message boxes (QMessageBox with the Portuguese buttons "Sim",
// "Não", "Cancelar", "OK"), file dialogs (QFileDialog), modal runs of forms in their own event
// loop, timers (QTimer), opening files and web addresses (QDesktopServices), the screen's work
// area, and the FormView windows of the forms that are shown.
//
// A QApplication must exist. These services alone show forms but not the report documents in
// them, so a program does not install them as they are: Pelvarn, the updater and every test that
// shows windows install qtdoc::QtDocumentServices, which adds the documents and their printer
// (the constructor is protected for that reason). A library whose dialogs hold no document and
// that must not replace the program's document printer (the profile wizard) derives its own.

#include <QObject>

#include <map>
#include <vector>

#include "platform/vcl/Services.h"

class QEventLoop;
class QTimer;

namespace pelvarn::qtview {

class FormView;

// Qt's own texts (the file, print and page-setup dialogs, the context menus of inputs) in
// Brazilian Portuguese, from the translations of the Qt installation (Debian
// qt6-translations-l10n); false when they are not installed, and the texts stay English.
bool InstallPortugueseTranslations();

class QtServices : public QObject, public vcl::TServices {
  Q_OBJECT

 public:
  ~QtServices() override;

  // The window of a form, made when the form is first shown; null when it has none.
  FormView* ViewOf(const vcl::TForm& form) const;
  // The window of a form, made now when it has none.
  FormView* ShowView(vcl::TForm& form);

  // The filter of a file dialog as Qt writes it: "Arquivos KXN|*.kxn|Todos Arquivos|*.*" gives
  // "Arquivos KXN (*.kxn)" and "Todos Arquivos (*)" (patterns separated by ';' become blanks, and
  // "*.*" matches every file, as it did on Windows).
  static QStringList NameFilters(const std::string& filter);
  // The folder a file dialog opens in: the request's initial folder; else the folder of its file
  // name when that names one; else the folder of the last file chosen in a dialog; else the
  // user's home folder (never the process's working folder).
  static QString StartFolder(const vcl::TFileDialogRequest& request, const QString& lastFolder);
  // The folder of the last file chosen in a file dialog of these services; empty before the first.
  const QString& LastFolder() const { return lastFolder_; }

  // vcl::TServices
  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override;
  vcl::TModalResult Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                        vcl::TQuestionButtons buttons) override;
  std::optional<vcl::TFileDialogResult> FileDialog(const vcl::TFileDialogRequest& request) override;
  std::optional<vcl::TColor> ColorDialog(vcl::TColor initial) override;
  void RunModal(vcl::TForm& form) override;
  void FormVisibilityChanged(vcl::TForm& form) override;
  void BringFormToFront(vcl::TForm& form) override;
  void TimerChanged(vcl::TTimer& timer) override;
  void TimerDestroyed(vcl::TTimer& timer) override;
  bool ShellOpen(const std::string& target) override;
  void ProcessMessages() override;
  void Post(std::function<void()> call) override;
  void Terminate() override;
  std::optional<vcl::TRect> WorkArea() override;

 protected:
  // Installs the services unless told not to; they uninstall themselves when destroyed.
  explicit QtServices(bool install = true);

 private:
  QWidget* DialogParent() const;

  bool installed_ = false;
  QString lastFolder_;
  std::map<const vcl::TForm*, FormView*> views_;
  std::map<const vcl::TTimer*, QTimer*> timers_;
  std::vector<QEventLoop*> modalLoops_;
};

}  // namespace pelvarn::qtview
