#pragma once
// The text front end of the scripted services, for the tests that drive the host library through
// a host: PELVARN_HOST_SCRIPT=FILE, read once per process. One line per modal run, in order
// across calls, and the answers to questions, in their own order:
//
//   TForm1: click I_sntrelica
//   Tftiposligacao: check Montante; uncheck Diagonal 1; click B_ok
//   answer yes
//
// Actions: click NAME, check NAME-or-caption, uncheck NAME-or-caption, key C, text NAME TEXT,
// report-text PATH, summary-text PATH, close. A name is looked up in the modal form first, then
// in a form embedded in it. Blank lines and lines beginning with '#' are skipped. A script with a
// line that is neither (no "Form:", an unknown answer, bytes of no text: control characters or
// no UTF-8) is not run: every call says on standard error, as "pelvarn-host-unexpected", which
// line of which file it could not read, and returns -1.
//
// On a screen (a Qt platform other than "offscreen") the same script drives the windows as shown
// (host3d/RoteiroNaTela.h): a click, a check and typed text go to the control's widget as a
// person's mouse and keys do, and fail when the control has no widget on screen; "grab PATH"
// saves the window's picture.
//
// The detailing library's drawing window ("Visualizar") takes a line of its own when it shows:
//
//   frmVuzarod: grab PATH; menu Editar/Configurações; close
//
// (host3d/Aplicacao.cpp); its dialogs run through these services and take the next lines.
//
// A print dialog (the report's "Imprimir", the drawing window's) takes no line: the PDF file it
// proposes is reported, "pelvarn-host-print-file PATH", and the dialog is cancelled.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::host3d {

inline constexpr const char* kVariavelRoteiro = "PELVARN_HOST_SCRIPT";

struct LinhaModal {
  std::string formulario;
  std::vector<std::string> acoes;
};

// A script that cannot be read: what names its file and line.
class RoteiroIlegivel : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Roteiro {
 public:
  // Reads the script's text; a line that is neither an answer nor "Form: actions" is refused
  // (RoteiroIlegivel: "line 3: ..." with the line, its control characters and bytes of no UTF-8
  // written as \xNN).
  static Roteiro Ler(const std::string& texto);
  // The script of PELVARN_HOST_SCRIPT, read at the first call of the process that reads it whole;
  // null when unset. A file that cannot be read, or a line of it, is reported on standard error
  // ("pelvarn-host-unexpected script FILE: line 3: ...") and throws RoteiroIlegivel, at every call.
  static Roteiro* DoAmbiente();

  std::optional<LinhaModal> ProximaModal();
  std::optional<vcl::TModalResult> ProximaResposta();
  bool Vazio() const { return modais_.empty() && respostas_.empty(); }

 private:
  std::deque<LinhaModal> modais_;
  std::deque<vcl::TModalResult> respostas_;
};

// A control of the modal form by its name, or of a form embedded in it; null when none.
vcl::TControl* AcharControle(const vcl::TForm& formulario, const std::string& nome);
// A check box or radio button by its name or its caption; null when none.
vcl::TWinControl* AcharOpcao(const vcl::TForm& formulario, const std::string& nomeOuLegenda);
bool Marcada(const vcl::TWinControl& opcao);
// The action's first word and the rest ("text Edit3 12" gives "text" and "Edit3 12").
std::pair<std::string, std::string> DividirAcao(const std::string& acao);

// Runs one action on the modal form; false, with the reason, when it cannot be done.
bool ExecutarAcao(vcl::TForm& formulario, const std::string& acao, std::string& motivo);

// The scripted services of one export call over the process's script. Message boxes print
// "pelvarn-host-message TEXT" on standard error; a question without a scripted answer gets the
// safe answer (No, Cancel) and prints "pelvarn-host-unexpected TEXT", as do a modal run without a
// line, an action that cannot be done and an end of the application.
class ServicosRoteiro : public vcl::ScriptedServices {
 public:
  explicit ServicosRoteiro(Roteiro& roteiro);

  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override;
  vcl::TModalResult Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                        vcl::TQuestionButtons buttons) override;
  void RunModal(vcl::TForm& form) override;
  // Reported as unexpected: the library never ends its host's application.
  void Terminate() override;
  // "pelvarn-host-file-dialog NAME in FOLDER": the name and folder the dialog proposes; cancelled
  // (the script chooses no file).
  std::optional<vcl::TFileDialogResult> FileDialog(const vcl::TFileDialogRequest& request) override;

 private:
  Roteiro& roteiro_;
  bool calando_ = false;  // an unscripted question already reported
};

// "pelvarn-host-<kind> TEXT" on standard error, line breaks written as \n.
void Relatar(const char* tipo, const std::string& texto);

}  // namespace pelvarn::host3d
