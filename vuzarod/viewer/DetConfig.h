#pragma once
// The settings dialog of the detailing window ("Configurações"): the logo of the title block and
// the background colour, and the detailing options of the current mode (connections: weld,
// stiffener and dimension distances; purlins: hole distances, tie-rod, hole and numbering
// options), kept by the drafting layer in config.ini, section "Config." + mode name. The window
// rebuilds its drawings when the dialog closes with OK. The form is the resource TdlgDetConfig.

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXF.h"

namespace pelvarn::vuzarod {

class TdlgDetConfig : public vcl::TForm {
 public:
  explicit TdlgDetConfig(vcl::TComponent* owner);
  ~TdlgDetConfig() override;

  // Reloads the settings and fills the controls of the general tab and of the mode's tab.
  void CarregaConfig();
  // Stores what the controls hold; a refused value shows its message, reloads the settings and
  // gives false.
  bool SalvaConfig();

  void OKBtnClick(vcl::TObject* Sender);
  void butFindLogoClick(vcl::TObject* Sender);
  void cmbTirantesChange(vcl::TObject* Sender);
  // The background swatch: the colour dialog, preset to the swatch's colour; a chosen colour
  // becomes the swatch's.
  void shpFundoMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);

  CCvDXF Config;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  vcl::TEdit* Edit(const char* nome) { return Find<vcl::TEdit>(nome); }
  vcl::TComboBox* Combo(const char* nome) { return Find<vcl::TComboBox>(nome); }
};

}  // namespace pelvarn::vuzarod
