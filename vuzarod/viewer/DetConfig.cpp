/*
 * Fills the settings dialog from the stored configuration and writes the user's choices back.
 * CarregaConfig copies Config into the controls and SalvaConfig goes the other way; both walk the
 * same field tables, so a control and its setting stay paired. ModoVuzarodmento decides which tab
 * shows and which group of settings is read or written. Until SalvaConfig runs, the handlers
 * change only controls, so the controls themselves hold the pending edits. OK closes the dialog
 * only when saving succeeded.
 */
#include "vuzarod/viewer/DetConfig.h"

#include <charconv>
#include <filesystem>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Services.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/viewer/Dialogos.h"
#include "vuzarod/viewer/Exportados.h"

// The constructor points this at the newest dialog and the destructor clears it, so it is null
// while no dialog has registered itself.
pelvarn::vuzarod::TdlgDetConfig* _dlgDetConfig = nullptr;

namespace pelvarn::vuzarod {

namespace {

constexpr double kDiametroMaior = 16.0;  // a hole of 16 mm or more shows the second diameter item
constexpr int kDiametroPadrao = 14;      // mm, when the item is no number

// A value with two decimals, '.' whatever the locale.
std::string DuasCasas(double v) {
  char texto[64];
  const auto r = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed, 2);
  return std::string(texto, r.ptr);
}

// Pairs a control's name with a pointer to the setting it edits. Adding a row to a table below
// extends loading and saving together; the name must match a TEdit of the form, since the result
// of the lookup is used without a test.
struct CampoReal {
  const char* edit;
  double CCvDXF::CvConfig::*valor;
};
constexpr CampoReal kCamposTercas[] = {{"txtA", &CCvDXF::CvConfig::A}, {"txtB", &CCvDXF::CvConfig::B},
                                       {"txtC", &CCvDXF::CvConfig::C}, {"txtD", &CCvDXF::CvConfig::D},
                                       {"txtf", &CCvDXF::CvConfig::f}};
constexpr CampoReal kCamposKxn[] = {{"txtXSolda", &CCvDXF::CvConfig::xSolda},   {"txtYSolda", &CCvDXF::CvConfig::ySolda},
                                    {"txtXEnrig", &CCvDXF::CvConfig::xEnrig},   {"txtYEnrig", &CCvDXF::CvConfig::yEnrig},
                                    {"txtCotaCota", &CCvDXF::CvConfig::dCotaCota},
                                    {"txtCotaElem", &CCvDXF::CvConfig::dCotaElem}};
// Same pairing for the hole diameters, which are picked from combo boxes and therefore need their
// own conversion in each direction.
struct CampoDiametro {
  const char* combo;
  double CCvDXF::CvConfig::*valor;
};
constexpr CampoDiametro kDiametros[] = {{"cmbTirDiametro", &CCvDXF::CvConfig::diamFuroTirante},
                                        {"cmbDiamApoio", &CCvDXF::CvConfig::diamFuroApoio},
                                        {"cmbDiamCorrente", &CCvDXF::CvConfig::diamFuroCorrente},
                                        {"cmbDiamMF", &CCvDXF::CvConfig::diamFuroMF}};

// Prefers the selected item and falls back to the typed text when nothing is selected. The whole
// text must be an integer: "16" gives 16, while an empty text or one with trailing characters
// gives the default of 14.
int DiametroDoItem(const vcl::TComboBox& c) {
  const std::string texto = c.ItemIndex() >= 0 ? c.Items()[c.ItemIndex()] : c.Text();
  int v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return r.ec == std::errc() && r.ptr == texto.data() + texto.size() && !texto.empty() ? v : kDiametroPadrao;
}

}  // namespace

TdlgDetConfig::TdlgDetConfig(vcl::TComponent* owner) : vcl::TForm(owner, "TdlgDetConfig") {
  LoadFromResource("TdlgDetConfig");
  // The array order has to follow the numeric values of the mode, because the index is compared
  // with ModoVuzarodmento to leave just that mode's tab visible.
  const char* abas[] = {"tsTercas", "tsKXN", "tsAC"};  // by ModoVuzarodmento
  for (int modo = 0; modo < 3; ++modo) {
    if (auto* aba = Find<vcl::TTabSheet>(abas[modo])) aba->SetTabVisible(modo == ModoVuzarodmento);
  }
  _dlgDetConfig = this;
}

// The test keeps a dialog that is destroyed late from clearing the pointer of another one created
// after it.
TdlgDetConfig::~TdlgDetConfig() {
  if (_dlgDetConfig == this) _dlgDetConfig = nullptr;
}

void TdlgDetConfig::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("OKBtnClick", this, &TdlgDetConfig::OKBtnClick);
  table.Add("butFindLogoClick", this, &TdlgDetConfig::butFindLogoClick);
  table.Add("cmbTirantesChange", this, &TdlgDetConfig::cmbTirantesChange);
  table.Add("shpFundoMouseUp", this, &TdlgDetConfig::shpFundoMouseUp);
}

// Expects ModoVuzarodmento to be set already. In a mode other than purlins or connections, only
// the logo and the background colour are filled.
void TdlgDetConfig::CarregaConfig() {
  Config.LoadConfig();
  const CCvDXF::CvConfig& c = Config.config;
  Edit("txtLogotipo")->SetText(c.logotipo);
  Find<vcl::TShape>("shpFundo")->Brush().SetColor(static_cast<vcl::TColor>(c.backgroundColor));
  if (ModoVuzarodmento == kModoTerca) {
    for (const CampoReal& campo : kCamposTercas) Edit(campo.edit)->SetText(DuasCasas(c.*campo.valor));
    Combo("cmbTirantes")->SetItemIndex(-1);
    Combo("cmbTirantes")->SetItemIndex(c.Tirantes);
    Combo("cmbTirFormato")->SetItemIndex(c.formatoTirante);
    // The diameter is reduced to a choice between two items: 14 selects item 0, while 16 or
    // anything larger selects item 1.
    for (const CampoDiametro& d : kDiametros) Combo(d.combo)->SetItemIndex(c.*d.valor >= kDiametroMaior ? 1 : 0);
    Combo("cmbNumeracaoBarras")->SetItemIndex(c.numerarBarras);
    // Called by hand so that the tie-rod format and diameter combos are enabled or disabled to
    // suit the index just loaded.
    cmbTirantesChange(nullptr);
  } else if (ModoVuzarodmento == kModoKXN) {
    for (const CampoReal& campo : kCamposKxn) Edit(campo.edit)->SetText(DuasCasas(c.*campo.valor));
  }
}

// Values go into Config one by one, so a field refused halfway leaves it partly changed; the
// handler at the end reloads it to drop those changes. Nothing reaches the disk before SaveConfig,
// which runs after every field has been accepted.
bool TdlgDetConfig::SalvaConfig() {
  try {
    Config.LoadConfig();  // settings without a control keep their stored values
    CCvDXF::CvConfig& c = Config.config;
    c.logotipo = Edit("txtLogotipo")->Text();
    c.backgroundColor = static_cast<int32_t>(Find<vcl::TShape>("shpFundo")->Brush().Color());
    if (ModoVuzarodmento == kModoTerca) {
      // An empty field is stored as 0, and so is a disabled one. Purlin distances may be negative,
      // whereas the connection distances below refuse a value such as -5 and abort the save.
      for (const CampoReal& campo : kCamposTercas) c.*campo.valor = LeValorCampo(*Edit(campo.edit), true, false);
      c.Tirantes = Combo("cmbTirantes")->ItemIndex();
      c.formatoTirante = Combo("cmbTirFormato")->ItemIndex();
      for (const CampoDiametro& d : kDiametros) c.*d.valor = DiametroDoItem(*Combo(d.combo));
      c.numerarBarras = Combo("cmbNumeracaoBarras")->ItemIndex();
    } else if (ModoVuzarodmento == kModoKXN) {
      for (const CampoReal& campo : kCamposKxn) c.*campo.valor = LeValorCampo(*Edit(campo.edit), true, true);
    }
    // The folder of the settings file is created before saving, as it may not exist yet. A failure
    // here throws and is reported like a refused field.
    if (const std::filesystem::path arquivo = CaminhoConfigIni(); !arquivo.empty()) {
      std::filesystem::create_directories(arquivo.parent_path());
    }
    Config.SaveConfig();
    return true;
  } catch (const std::exception& e) {
    Config.LoadConfig();
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, Caption(), e.what());
    return false;
  }
}

void TdlgDetConfig::OKBtnClick(vcl::TObject* /*Sender*/) {
  // The modal result is set only after a successful save, so a refused value leaves the dialog
  // open with the user's entries still in the controls.
  if (SalvaConfig()) SetModalResult(vcl::mrOk);
}

void TdlgDetConfig::butFindLogoClick(vcl::TObject* /*Sender*/) {
  vcl::TFileDialogRequest pedido;
  pedido.filter = "Arquivos DXF (*.dxf)|*.dxf";
  pedido.defaultExt = "dxf";
  const auto escolha = vcl::Services().FileDialog(pedido);
  // A cancelled file dialog leaves the current logo path untouched.
  if (!escolha) return;
  if (ValidaDXF(escolha->fileName)) {
    Edit("txtLogotipo")->SetText(escolha->fileName);
  } else {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, Caption(),
                                "O arquivo '" + escolha->fileName +
                                    "' não é um DXF válido.\nPor favor, selecione outro arquivo ou deixe o campo "
                                    "LOGOTIPO em branco para o selo padrão.");
  }
}

void TdlgDetConfig::shpFundoMouseUp(vcl::TObject* /*Sender*/, vcl::TMouseButton /*Button*/,
                                    vcl::TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  // The swatch's brush is where the chosen colour waits until SalvaConfig reads it; cancelling the
  // colour dialog keeps the old one.
  vcl::TBrush& fundo = Find<vcl::TShape>("shpFundo")->Brush();
  if (const std::optional<vcl::TColor> cor = vcl::Services().ColorDialog(fundo.Color())) fundo.SetColor(*cor);
}

void TdlgDetConfig::cmbTirantesChange(vcl::TObject* /*Sender*/) {
  // Item 0 and no selection (-1) both count as having no tie-rods. The other hole diameters do not
  // depend on this choice and stay as they are.
  const bool comTirante = Combo("cmbTirantes")->ItemIndex() > 0;
  Combo("cmbTirFormato")->SetEnabled(comTirante);
  Combo("cmbTirDiametro")->SetEnabled(comTirante);
}

}  // namespace pelvarn::vuzarod
