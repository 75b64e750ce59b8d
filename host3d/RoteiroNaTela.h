#pragma once
// The script of PELVARN_HOST_SCRIPT (host3d/Roteiro.h) on a screen: the windows are shown as to a
// person, and each modal run's line acts on its window through the widgets, once the window has
// shown its first frame and one action after the other, each after the window has shown what the
// one before changed:
//
//   click NAME            a mouse click on the control's widget
//   check NAME, uncheck NAME   a click on the option's widget when its state differs
//   text NAME TEXT        the input's text selected and TEXT typed over it, key by key
//   grab PATH             the window's picture saved as PNG
//   texts PATH            the texts of the window's shown labels, buttons and inputs, one a line
//   look NAME             "pelvarn-host-look NAME color=#rrggbb editable=0|1 readonly=0|1
//                         role=text|edit|N" on standard error: the control's painted colour and
//                         what it tells assistive technology
//   close                 the window's close button
//
// Any other action runs on the form's model as the text front end runs it (report-text,
// summary-text, key). A control without a widget on screen (none, hidden, or outside the window)
// cannot be reached: the line goes on and "pelvarn-host-unexpected FORM: cannot reach NAME" goes
// to standard error. Messages are reported (no box is shown). A question is reported, and with an
// answer of the script left its box is shown and the answer's button ("Sim", "Não", "Cancelar",
// "OK") clicked once it shows, while the window's actions wait; without one it is answered as the
// text front end does. A window the script leaves open is closed, and reported.

#include <string>

#include "host3d/Roteiro.h"
#include "platform/qtdoc/QtDocumentServices.h"

class QWidget;

namespace pelvarn::host3d {


class ServicosRoteiroNaTela : public qtdoc::QtDocumentServices {
 public:
  explicit ServicosRoteiroNaTela(Roteiro& roteiro);

  void ShowMessage(vcl::TMessageKind kind, const std::string& title, const std::string& text) override;
  vcl::TModalResult Ask(vcl::TMessageKind kind, const std::string& title, const std::string& text,
                        vcl::TQuestionButtons buttons) override;
  void RunModal(vcl::TForm& form) override;
  void Terminate() override;

 private:
  Roteiro& roteiro_;
};

}  // namespace pelvarn::host3d
