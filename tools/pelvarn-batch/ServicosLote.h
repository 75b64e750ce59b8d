#pragma once
// The services of the batch tool: no screen, no person, no clock.
//
// Every message box and question the program would have shown goes to a stream (standard error
// in the tool) as one line, as it comes:
//
//   <kind>\t<title>\t<text>                 a message box (plain, information, warning, error)
//   question\t<title>\t<text>\t<answer>     a question and the button that answered it
//   status\t\t<text>                        a warning written in red into the form's status line
//   dialog\t<title>\t\tcancelled            a file dialog (always cancelled)
//
// A line break, a tab or a backslash inside a title or a text is written as \n, \t or \\, so a
// message stays one line. Questions are answered from the queue given on the command line, in
// order, and Yes once it has run out. Modal windows (the summary, the report) are closed at once
// as a person pressing OK would; timers never fire, so nothing waits and a warning does not blink.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Services.h"

namespace pelvarn::lote {

// An answer given with --answer.
enum class Resposta { Sim, Nao, Cancelar };

// A title or text on one line: '\\', '\n', '\r' and '\t' escaped.
std::string EscaparLinha(std::string_view texto);

class ServicosLote : public vcl::TServices {
 public:
  ServicosLote(std::ostream& saida, std::vector<Resposta> respostas);

  // A warning that the status line of a connection form shows in red.
  void AvisoStatus(const std::string& texto);

  // Every line written, without its line end, in order.
  const std::vector<std::string>& Linhas() const { return linhas_; }

  // ----- TServices
  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override;
  vcl::TModalResult Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                        vcl::TQuestionButtons buttons) override;
  std::optional<vcl::TFileDialogResult> FileDialog(const vcl::TFileDialogRequest& request) override;
  // Ends the modal run as OK would ("&Continuar" of the summary lets the report follow).
  void RunModal(vcl::TForm& form) override;
  void FormVisibilityChanged(vcl::TForm& form) override;
  void TimerChanged(vcl::TTimer& timer) override;
  void TimerDestroyed(vcl::TTimer& timer) override;
  bool ShellOpen(const std::string& target) override;
  // Runs the posted calls (a form freed after its close, ...).
  void ProcessMessages() override;
  void Post(std::function<void()> call) override;
  void Terminate() override;
  // No screen: the forms keep their places.
  std::optional<vcl::TRect> WorkArea() override;

 private:
  void Escrever(std::string linha);

  std::ostream& saida_;
  std::vector<Resposta> respostas_;
  std::size_t proximaResposta_ = 0;
  std::vector<std::string> linhas_;
  std::deque<std::function<void()>> postadas_;
};

}  // namespace pelvarn::lote
