#pragma once
// The about window "Sobre o Pelvarn", and the help page of the connection forms.

#include <filesystem>
#include <optional>

#include "app/dialogs/Versao.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

class Tfabout : public vcl::TForm {
 public:
  // Sets fabout. `versao` is shown on showing (the program's own by default; none keeps the
  // design text of the version label).
  explicit Tfabout(vcl::TComponent* owner, std::optional<VersaoPrograma> versao = VersaoDoPrograma());
  // Clears fabout when it refers to this window.
  ~Tfabout() override;

  // Controls.
  vcl::TImage* Image1 = nullptr;
  vcl::TLabel* Label6 = nullptr;  // the version
  vcl::TLabel* Label7 = nullptr;
  vcl::TLabel* Label3 = nullptr;
  vcl::TLabel* Label8 = nullptr;  // the program's own line

  // Handlers.
  void FormShow(vcl::TObject* Sender);
  void FormKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void Image1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void Label8MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  std::optional<VersaoPrograma> versao_;
};

// The window while it exists.
extern Tfabout* fabout;

// "&Sobre o Pelvarn": creates the about window owned by `owner`, shows it modally and frees it.
void MostrarSobre(vcl::TComponent* owner);

// The help page help/KXN_HELP.HTM of `pasta` (the program folder; the host library passes its own),
// opened with the desktop's program for it; without the file the message "Não foi possível
// encontrar o arquivo de ajuda!". A failure of the desktop to open it is not reported.
void AbrirAjuda(const std::filesystem::path& pasta);

}  // namespace pelvarn
