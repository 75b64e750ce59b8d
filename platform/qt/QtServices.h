#pragma once
// The service interface on Qt: message boxes (QMessageBox with the Portuguese buttons "Sim",
// "Não", "Cancelar", "OK"), file dialogs (QFileDialog), modal runs of forms in their own event
// loop, timers (QTimer), opening files and web addresses (QDesktopServices), the screen's work
// area, and the FormView windows of the forms that are shown.
//
// A QApplication must exist. The program makes one QtServices after it and installs it:
//
//   QApplication app(argc, argv);
//   qtview::QtServices services;   // installs itself; uninstalls itself when destroyed

#include <QObject>

#include <map>
#include <vector>

#include "platform/vcl/Services.h"

class QEventLoop;
class QTimer;

namespace pelvarn::qtview {

class FormView;

class QtServices : public QObject, public vcl::TServices {
  Q_OBJECT

 public:
  explicit QtServices(bool install = true);
  ~QtServices() override;

  // The window of a form, made when the form is first shown; null when it has none.
  FormView* ViewOf(const vcl::TForm& form) const;
  // The window of a form, made now when it has none.
  FormView* ShowView(vcl::TForm& form);

  // The filter of a file dialog as Qt writes it: "Arquivos KXN|*.kxn|Todos Arquivos|*.*" gives
  // "Arquivos KXN (*.kxn)" and "Todos Arquivos (*)" (patterns separated by ';' become blanks, and
  // "*.*" matches every file, as it did on Windows).
  static QStringList NameFilters(const std::string& filter);

  // vcl::TServices
  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override;
  vcl::TModalResult Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                        vcl::TQuestionButtons buttons) override;
  std::optional<vcl::TFileDialogResult> FileDialog(const vcl::TFileDialogRequest& request) override;
  void RunModal(vcl::TForm& form) override;
  void FormVisibilityChanged(vcl::TForm& form) override;
  void TimerChanged(vcl::TTimer& timer) override;
  void TimerDestroyed(vcl::TTimer& timer) override;
  bool ShellOpen(const std::string& target) override;
  void ProcessMessages() override;
  void Post(std::function<void()> call) override;
  void Terminate() override;
  std::optional<vcl::TRect> WorkArea() override;

 private:
  QWidget* DialogParent() const;

  bool installed_ = false;
  std::map<const vcl::TForm*, FormView*> views_;
  std::map<const vcl::TTimer*, QTimer*> timers_;
  std::vector<QEventLoop*> modalLoops_;
};

}  // namespace pelvarn::qtview
