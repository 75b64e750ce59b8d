#pragma once
// The service interface: everything the component model cannot do by itself because it needs a
// screen, a person or a clock. Message boxes, questions, file dialogs, modal runs of forms,
// timers, showing forms, opening files with the desktop, the event loop and the screen's work
// area all go through the one process-wide TServices, so that every behaviour can be driven by
// a test (ScriptedServices) as well as by a person (the Qt implementation).
//
// Each deliverable installs its implementation at its entry (SetServices). Without one the
// model uses a ScriptedServices with no script, which answers every question with its safe
// answer (No or Cancel) and reports each unexpected call on standard error.

#include <functional>
#include <optional>
#include <string>

#include "platform/vcl/Types.h"

namespace pelvarn::vcl {

class TForm;
class TTimer;

enum class TMessageKind { Plain, Information, Warning, Error, Question };

enum class TQuestionButtons { YesNo, YesNoCancel, OkCancel };

struct TFileDialogRequest {
  bool save = false;
  std::string title;
  // As the class library writes it: "Arquivos KXN|*.kxn|Todos Arquivos|*.*".
  std::string filter;
  int filterIndex = 1;  // 1 is the first filter
  std::string initialDir;
  std::string fileName;
  std::string defaultExt;  // without the dot; empty: the name is given back as typed
  bool overwritePrompt = false;
};

struct TFileDialogResult {
  std::string fileName;
  int filterIndex = 1;
};

class TServices {
 public:
  virtual ~TServices() = default;

  // A message box with an OK button.
  virtual void ShowMessage(TMessageKind kind, const std::string& title, const std::string& text) = 0;
  // A question; the answer is mrYes, mrNo, mrOk or mrCancel.
  virtual TModalResult Ask(TMessageKind kind, const std::string& title, const std::string& text,
                           TQuestionButtons buttons) = 0;
  // An open or save dialog; nothing when cancelled.
  virtual std::optional<TFileDialogResult> FileDialog(const TFileDialogRequest& request) = 0;
  // The colour dialog, preset to `initial`; the chosen colour (an RGB value), nothing when
  // cancelled. Nothing where there is no screen.
  virtual std::optional<TColor> ColorDialog(TColor initial) {
    (void)initial;
    return std::nullopt;
  }

  // Runs a form modally: TForm::ShowModal has made it modal and visible; this returns when
  // TForm::ModalEnded() is true (the implementation calls TForm::TryCloseModal whenever the
  // form's ModalResult is set) or the application was terminated.
  virtual void RunModal(TForm& form) = 0;
  // A form became visible or hidden (Show, Hide, ShowModal, Close).
  virtual void FormVisibilityChanged(TForm& form) = 0;
  // A visible top-level form asks to come before the other windows of the desktop and take the
  // keyboard (the updater's window when its run starts). Nothing where there is no screen.
  virtual void BringFormToFront(TForm& form) { (void)form; }

  // A timer was enabled, disabled or given another interval: from now on it fires after every
  // Interval milliseconds while TTimer::Active() holds (restarting the count).
  virtual void TimerChanged(TTimer& timer) = 0;
  // The timer is being destroyed: forget it.
  virtual void TimerDestroyed(TTimer& timer) = 0;

  // Opens a file or a web address with the desktop's program for it; false when that failed.
  virtual bool ShellOpen(const std::string& target) = 0;
  // Handles what is waiting (events, posted calls, a modal form whose result was set).
  virtual void ProcessMessages() = 0;
  // Runs a call after the present event has been handled.
  virtual void Post(std::function<void()> call) = 0;
  // The application is ending: leave every modal run and the main loop.
  virtual void Terminate() = 0;
  // The screen's area for windows (without task bars), in screen pixels; nothing when it cannot
  // be asked for.
  virtual std::optional<TRect> WorkArea() = 0;
};

// The services in use.
TServices& Services();
// Installs services (not owned); null restores the default.
void SetServices(TServices* services);

}  // namespace pelvarn::vcl
