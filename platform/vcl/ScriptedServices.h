#pragma once
// The service interface for tests: a script of answers and a record of everything asked.
//
// A test queues the answers a person would give (questions, file dialogs, what happens inside
// a modal form) and then drives the model; afterwards it reads the log of message boxes and
// questions. A question, file dialog or modal run with nothing queued for it is a test failure:
// the failure handler hears a message that names what was asked, and the call gets its safe
// answer (No, Cancel, no file, a modal result of mrCancel) so that the code under test can go
// on. Timers run on a virtual clock that only moves when the test advances it.
//
//   ScriptedServices services;             // installs itself; the destructor uninstalls it
//   services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
//   services.QueueAnswer(mrNo);
//   form.Close();
//   EXPECT_EQ(services.Log().back().text, "Deseja salvar o seu trabalho?");

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Services.h"

namespace pelvarn::vcl {

// The answer that changes nothing: No of a Yes/No question, else Cancel.
TModalResult SafeAnswer(TQuestionButtons buttons);

class ScriptedServices : public TServices {
 public:
  // Installs itself as the process's services (SetServices) unless told not to; the destructor
  // restores the default when it is still installed.
  explicit ScriptedServices(bool install = true);
  ~ScriptedServices() override;

  // ----- script
  // The answer to the next question. With `expectedText` the question's text must contain it.
  void QueueAnswer(TModalResult answer, std::string expectedText = {});
  // The next file dialog chooses this file (with this filter index, 0: the dialog's own).
  void QueueFile(std::string fileName, int filterIndex = 0);
  // The next file dialog is cancelled.
  void QueueFileCancel();
  // The next colour dialog chooses this colour; nothing: it is cancelled.
  void QueueColor(std::optional<TColor> color);
  // The next modal run must be of a form whose class name or Name is `form`; the script acts on
  // the form as a person would and sets its modal result (or calls Close). A script that leaves
  // the form open is a failure.
  void QueueModal(std::string form, std::function<void(TForm&)> script);
  // The next modal run of `form` ends with this modal result at once.
  void QueueModal(std::string form, TModalResult result);
  // Result of ShellOpen (true by default).
  void SetShellOpenResult(bool result) { shellOpenResult_ = result; }
  void SetWorkArea(std::optional<TRect> area) { workArea_ = area; }

  // ----- record
  struct Entry {
    bool question = false;  // false: a message box
    TMessageKind kind = TMessageKind::Plain;
    TQuestionButtons buttons = TQuestionButtons::YesNo;  // questions only
    std::string title;
    std::string text;
    TModalResult answer = mrOk;
  };
  // Message boxes and questions, in order.
  const std::vector<Entry>& Log() const { return log_; }
  // Just the texts of Log(), in order.
  std::vector<std::string> LogTexts() const;
  void ClearLog() { log_.clear(); }
  const std::vector<TFileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  // The colours the colour dialogs opened with, in order.
  const std::vector<TColor>& ColorDialogs() const { return colorDialogs_; }
  // Class names of the forms run modally, in order.
  const std::vector<std::string>& ModalRuns() const { return modalRuns_; }
  const std::vector<std::string>& ShellOpened() const { return shellOpened_; }
  // Names of the forms brought to the front, in order.
  const std::vector<std::string>& BroughtToFront() const { return broughtToFront_; }
  bool TerminateCalled() const { return terminated_; }

  // ----- clock
  // Milliseconds since the services were made.
  std::int64_t Now() const { return now_; }
  // Moves the clock on, firing each timer every time its interval passes, in time order (timers
  // due at the same moment fire in the order they were started).
  void Advance(std::int64_t milliseconds);
  // Timers running now.
  int ActiveTimerCount() const;

  // ----- failures
  // Called with the message of every failure (besides recording it).
  void SetFailureHandler(std::function<void(const std::string&)> handler) { onFailure_ = std::move(handler); }
  const std::vector<std::string>& Failures() const { return failures_; }
  // Reports every queued answer, file and modal script that nobody used as a failure and clears
  // them.
  void ExpectAllConsumed();

  // ----- TServices
  void ShowMessage(TMessageKind kind, const std::string& title, const std::string& text) override;
  TModalResult Ask(TMessageKind kind, const std::string& title, const std::string& text,
                   TQuestionButtons buttons) override;
  std::optional<TFileDialogResult> FileDialog(const TFileDialogRequest& request) override;
  std::optional<TColor> ColorDialog(TColor initial) override;
  void RunModal(TForm& form) override;
  void FormVisibilityChanged(TForm& form) override;
  void BringFormToFront(TForm& form) override;
  void TimerChanged(TTimer& timer) override;
  void TimerDestroyed(TTimer& timer) override;
  bool ShellOpen(const std::string& target) override;
  // Runs posted calls and lets a modal form whose result was set try to close.
  void ProcessMessages() override;
  void Post(std::function<void()> call) override;
  void Terminate() override;
  std::optional<TRect> WorkArea() override { return workArea_; }

 private:
  void Fail(const std::string& message);
  void RunPosted();

  struct Answer {
    TModalResult answer;
    std::string expectedText;
  };
  struct FileAnswer {
    bool cancel = false;
    std::string fileName;
    int filterIndex = 0;
  };
  struct ModalScript {
    std::string form;
    std::function<void(TForm&)> script;
  };
  struct Timer {
    TTimer* timer;
    std::int64_t due;
    std::uint64_t sequence;
  };

  bool installed_ = false;
  std::deque<Answer> answers_;
  std::deque<FileAnswer> files_;
  std::deque<std::optional<TColor>> colors_;
  std::vector<TColor> colorDialogs_;
  std::deque<ModalScript> modals_;
  std::vector<Entry> log_;
  std::vector<std::string> broughtToFront_;
  std::vector<TFileDialogRequest> fileDialogs_;
  std::vector<std::string> modalRuns_;
  std::vector<std::string> shellOpened_;
  std::vector<std::string> failures_;
  std::function<void(const std::string&)> onFailure_;
  std::vector<TForm*> modalStack_;
  std::deque<std::function<void()>> posted_;
  std::vector<Timer> timers_;
  std::uint64_t timerSequence_ = 0;
  std::int64_t now_ = 0;
  bool shellOpenResult_ = true;
  bool terminated_ = false;
  std::optional<TRect> workArea_ = TRect{0, 0, 1280, 800};
};

}  // namespace pelvarn::vcl
