#include "platform/vcl/ScriptedServices.h"

#include <algorithm>
#include <filesystem>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::vcl {
namespace {

const char* ButtonsName(TQuestionButtons buttons) {
  switch (buttons) {
    case TQuestionButtons::YesNo: return "Yes/No";
    case TQuestionButtons::YesNoCancel: return "Yes/No/Cancel";
    case TQuestionButtons::OkCancel: return "OK/Cancel";
  }
  return "?";
}

bool AnswerFits(TModalResult answer, TQuestionButtons buttons) {
  switch (buttons) {
    case TQuestionButtons::YesNo: return answer == mrYes || answer == mrNo;
    case TQuestionButtons::YesNoCancel: return answer == mrYes || answer == mrNo || answer == mrCancel;
    case TQuestionButtons::OkCancel: return answer == mrOk || answer == mrCancel;
  }
  return false;
}

std::string Describe(const TForm& form) {
  return form.Name().empty() ? form.ClassName() : form.ClassName() + " '" + form.Name() + "'";
}

}  // namespace

TModalResult SafeAnswer(TQuestionButtons buttons) {
  return buttons == TQuestionButtons::YesNo ? mrNo : mrCancel;
}

ScriptedServices::ScriptedServices(bool install) {
  if (install) {
    SetServices(this);
    installed_ = true;
  }
}

ScriptedServices::~ScriptedServices() {
  if (installed_ && &Services() == this) SetServices(nullptr);
}

void ScriptedServices::QueueAnswer(TModalResult answer, std::string expectedText) {
  answers_.push_back(Answer{answer, std::move(expectedText)});
}

void ScriptedServices::QueueFile(std::string fileName, int filterIndex) {
  files_.push_back(FileAnswer{false, std::move(fileName), filterIndex});
}

void ScriptedServices::QueueFileCancel() { files_.push_back(FileAnswer{true, {}, 0}); }

void ScriptedServices::QueueColor(std::optional<TColor> color) { colors_.push_back(color); }

void ScriptedServices::QueueModal(std::string form, std::function<void(TForm&)> script) {
  modals_.push_back(ModalScript{std::move(form), std::move(script)});
}

void ScriptedServices::QueueModal(std::string form, TModalResult result) {
  QueueModal(std::move(form), [result](TForm& f) { f.SetModalResult(result); });
}

std::vector<std::string> ScriptedServices::LogTexts() const {
  std::vector<std::string> texts;
  for (const Entry& e : log_) texts.push_back(e.text);
  return texts;
}

void ScriptedServices::Fail(const std::string& message) {
  failures_.push_back(message);
  if (onFailure_) onFailure_(message);
}

void ScriptedServices::ExpectAllConsumed() {
  if (!answers_.empty())
    Fail(std::to_string(answers_.size()) + " queued answer(s) were not used");
  if (!files_.empty()) Fail(std::to_string(files_.size()) + " queued file dialog answer(s) were not used");
  if (!colors_.empty()) Fail(std::to_string(colors_.size()) + " queued colour dialog answer(s) were not used");
  for (const ModalScript& m : modals_) Fail("the queued modal run of " + m.form + " did not happen");
  answers_.clear();
  files_.clear();
  colors_.clear();
  modals_.clear();
}

void ScriptedServices::ShowMessage(TMessageKind kind, const std::string& title, const std::string& text) {
  Entry e;
  e.question = false;
  e.kind = kind;
  e.title = title;
  e.text = text;
  e.answer = mrOk;
  log_.push_back(std::move(e));
}

TModalResult ScriptedServices::Ask(TMessageKind kind, const std::string& title, const std::string& text,
                                   TQuestionButtons buttons) {
  Entry e;
  e.question = true;
  e.kind = kind;
  e.buttons = buttons;
  e.title = title;
  e.text = text;
  if (answers_.empty()) {
    Fail(std::string("unexpected question (no answer queued), ") + ButtonsName(buttons) + ", title \"" +
         title + "\": \"" + text + "\"");
    e.answer = SafeAnswer(buttons);
  } else {
    Answer a = answers_.front();
    answers_.pop_front();
    if (!a.expectedText.empty() && text.find(a.expectedText) == std::string::npos)
      Fail("question \"" + text + "\" was asked where one containing \"" + a.expectedText + "\" was expected");
    if (!AnswerFits(a.answer, buttons)) {
      Fail("queued answer " + std::to_string(a.answer) + " does not fit the " + ButtonsName(buttons) +
           " question \"" + text + "\"");
      a.answer = SafeAnswer(buttons);
    }
    e.answer = a.answer;
  }
  log_.push_back(e);
  return e.answer;
}

std::optional<TFileDialogResult> ScriptedServices::FileDialog(const TFileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (files_.empty()) {
    Fail(std::string("unexpected ") + (request.save ? "save" : "open") + " dialog (no file queued), title \"" +
         request.title + "\"");
    return std::nullopt;
  }
  FileAnswer a = files_.front();
  files_.pop_front();
  if (a.cancel) return std::nullopt;
  TFileDialogResult result;
  result.fileName = a.fileName;
  result.filterIndex = a.filterIndex > 0 ? a.filterIndex : request.filterIndex;
  if (!request.defaultExt.empty() && !std::filesystem::path(result.fileName).has_extension())
    result.fileName += "." + request.defaultExt;
  return result;
}

std::optional<TColor> ScriptedServices::ColorDialog(TColor initial) {
  colorDialogs_.push_back(initial);
  if (colors_.empty()) {
    Fail("unexpected colour dialog (no colour queued)");
    return std::nullopt;
  }
  const std::optional<TColor> color = colors_.front();
  colors_.pop_front();
  return color;
}

void ScriptedServices::RunModal(TForm& form) {
  modalRuns_.push_back(form.ClassName());
  modalStack_.push_back(&form);
  struct Pop {
    std::vector<TForm*>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{modalStack_};

  if (modals_.empty()) {
    Fail("unexpected modal run of " + Describe(form) + " (no script queued)");
    form.SetModalResult(mrCancel);
    form.TryCloseModal();
    return;
  }
  ModalScript script = std::move(modals_.front());
  modals_.pop_front();
  if (script.form != form.ClassName() && script.form != form.Name())
    Fail("modal run of " + Describe(form) + " where a run of " + script.form + " was expected");
  if (script.script) script.script(form);
  RunPosted();
  if (form.ModalEnded() || Application().Terminated()) return;
  if (form.ModalResult() != mrNone && form.TryCloseModal()) return;
  Fail("the script left the modal form " + Describe(form) +
       " open (no modal result set, or its close was refused)");
}

void ScriptedServices::FormVisibilityChanged(TForm& /*form*/) {}

void ScriptedServices::BringFormToFront(TForm& form) { broughtToFront_.push_back(form.Name()); }

void ScriptedServices::TimerChanged(TTimer& timer) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.timer == &timer; }),
                timers_.end());
  if (timer.Active()) timers_.push_back(Timer{&timer, now_ + timer.Interval(), timerSequence_++});
}

void ScriptedServices::TimerDestroyed(TTimer& timer) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.timer == &timer; }),
                timers_.end());
}

int ScriptedServices::ActiveTimerCount() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.timer->Active(); }));
}

void ScriptedServices::Advance(std::int64_t milliseconds) {
  const std::int64_t target = now_ + std::max<std::int64_t>(0, milliseconds);
  for (;;) {
    Timer* next = nullptr;
    for (Timer& t : timers_)
      if (t.due <= target && (!next || t.due < next->due || (t.due == next->due && t.sequence < next->sequence)))
        next = &t;
    if (!next) break;
    now_ = next->due;
    TTimer* timer = next->timer;
    next->due += std::max(1, timer->Interval());
    timer->Fire();  // may start, stop or destroy timers
    RunPosted();
  }
  now_ = target;
}

bool ScriptedServices::ShellOpen(const std::string& target) {
  shellOpened_.push_back(target);
  return shellOpenResult_;
}

void ScriptedServices::RunPosted() {
  while (!posted_.empty()) {
    std::function<void()> call = std::move(posted_.front());
    posted_.pop_front();
    call();
  }
}

void ScriptedServices::ProcessMessages() {
  RunPosted();
  if (!modalStack_.empty()) {
    TForm* top = modalStack_.back();
    if (!top->ModalEnded() && top->ModalResult() != mrNone) top->TryCloseModal();
  }
}

void ScriptedServices::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

void ScriptedServices::Terminate() { terminated_ = true; }

}  // namespace pelvarn::vcl
