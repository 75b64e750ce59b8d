#pragma once
// TForm1 of the host library: the chooser of connection types that CalcularZuz shows in mode 0
// (resource host3d/forms/TForm1.form, found before the program's menu of the same class).
//
// A grid of tiles, one per connection type the library serves: the sketch of the type's preview
// picture and its caption beneath. The first click on a picture or a caption chooses its type and closes the menu; for the types with variants (2, 3, 11, 13, 41)
// the variant chooser Tftiposligacao then runs and its code is kept. A key, or the mouse released
// on the exit picture, closes the menu without a choice. The menu never opens a connection form.

#include <cstdint>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::host3d {

class TForm1 : public vcl::TForm {
 public:
  // Sets TipoLigacaoAtual to -1 and the variant code to 0.
  explicit TForm1(vcl::TComponent* owner);
  ~TForm1() override;

  // ----- Handlers
  // Each tile's picture shows its preview without the preview's title band.
  void FormCreate(vcl::TObject* Sender);
  // A type picture or caption: the Sender's Tag is the connection type.
  void Label4Click(vcl::TObject* Sender);
  void FormKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void B_sairMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);

  // ----- What CalcularZuz reads after the menu closed
  std::int32_t TipoEscolhido() const;
  std::int32_t VarianteEscolhida() const { return Variante; }

  bool PedirVariante = false;
  std::int32_t Variante = 0;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
};

// The menu while a CalcularZuz call has one.
extern TForm1* Form1;

}  // namespace pelvarn::host3d
