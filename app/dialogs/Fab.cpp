#include "app/dialogs/Fab.h"

#include <string>

#include "platform/vcl/FormResource.h"

namespace pelvarn {

Tf_ab* f_ab = nullptr;

Tf_ab::Tf_ab(vcl::TComponent* owner, std::optional<VersaoPrograma> versao)
    : vcl::TForm(owner, "Tf_ab"), versao_(versao) {
  f_ab = this;
  LoadFromResource("Tf_ab");
}

Tf_ab::~Tf_ab() {
  if (f_ab == this) f_ab = nullptr;
}

void Tf_ab::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tf_ab::FormCreate);
  table.Add("Timer1Timer", this, &Tf_ab::Timer1Timer);
  table.Add("Image1Click", this, &Tf_ab::Image1Click);
  table.Add("Label1MouseUp", this, &Tf_ab::Label1MouseUp);
}

void Tf_ab::FormCreate(vcl::TObject*) {
  Image1 = Find<vcl::TImage>("Image1");
  Label1 = Find<vcl::TLabel>("Label1");
  Timer1 = Find<vcl::TTimer>("Timer1");
  if (!Image1 || !Label1 || !Timer1)
    throw vcl::EFormResourceError("Tf_ab.form", 0, "a control of the splash window is missing");
  if (versao_) Label1->SetCaption("Versão " + std::to_string(versao_->maior) + "." + std::to_string(versao_->menor));
  Timer1->SetInterval(kDuracao);
  Timer1->SetEnabled(true);
  ShowModal();
}

void Tf_ab::Timer1Timer(vcl::TObject*) {
  Timer1->SetEnabled(false);
  Close();
}

void Tf_ab::Image1Click(vcl::TObject*) { Close(); }

void Tf_ab::Label1MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
  if (versao_) Label1->SetCaption("Versão " + TextoVersaoCompleta(*versao_));
}

}  // namespace pelvarn
