#pragma once
// The splash window of the program's start: the picture with the version, for three seconds or
// until a click on the picture.

#include <optional>

#include "app/dialogs/Versao.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

class Tf_ab : public vcl::TForm {
 public:
  // Shows the window modally until it closes (after three seconds or a click on the picture);
  // the creator frees it afterwards. Sets f_ab. `versao` is the version shown (the program's own
  // by default; none keeps "--").
  explicit Tf_ab(vcl::TComponent* owner, std::optional<VersaoPrograma> versao = VersaoDoPrograma());
  // Clears f_ab when it refers to this window.
  ~Tf_ab() override;

  static constexpr int kDuracao = 3000;  // ms

  // Controls.
  vcl::TImage* Image1 = nullptr;
  vcl::TLabel* Label1 = nullptr;
  vcl::TTimer* Timer1 = nullptr;

  // Handlers.
  void FormCreate(vcl::TObject* Sender);
  void Timer1Timer(vcl::TObject* Sender);
  void Image1Click(vcl::TObject* Sender);
  void Label1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  std::optional<VersaoPrograma> versao_;
};

// The window while it exists.
extern Tf_ab* f_ab;

}  // namespace pelvarn
