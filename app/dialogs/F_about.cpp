#include "app/dialogs/F_about.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {

Tfabout* fabout = nullptr;

namespace {

constexpr vcl::TColor kCorRealce = vcl::clBlue;
constexpr vcl::TColor kCorNormal = vcl::clGray;

constexpr std::string_view kArquivoAjuda = "help/KXN_HELP.HTM";

}  // namespace

Tfabout::Tfabout(vcl::TComponent* owner, std::optional<VersaoPrograma> versao)
    : vcl::TForm(owner, "Tfabout"), versao_(versao) {
  LoadFromResource("Tfabout");
  Image1 = Find<vcl::TImage>("Image1");
  Label6 = Find<vcl::TLabel>("Label6");
  Label7 = Find<vcl::TLabel>("Label7");
  Label3 = Find<vcl::TLabel>("Label3");
  Label8 = Find<vcl::TLabel>("Label8");
  if (!Image1 || !Label6 || !Label7 || !Label3 || !Label8)
    throw vcl::EFormResourceError("Tfabout.form", 0, "a control of the about window is missing");
  fabout = this;
}

Tfabout::~Tfabout() {
  if (fabout == this) fabout = nullptr;
}

void Tfabout::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormShow", this, &Tfabout::FormShow);
  table.Add("FormKeyUp", this, &Tfabout::FormKeyUp);
  table.Add("Image1MouseUp", this, &Tfabout::Image1MouseUp);
  table.Add("Label8MouseMove", this, &Tfabout::Label8MouseMove);
  table.Add("Image1MouseMove", this, &Tfabout::Image1MouseMove);
}

void Tfabout::FormShow(vcl::TObject*) {
  if (versao_) Label6->SetCaption(TextoVersaoCompleta(*versao_));
}

void Tfabout::FormKeyUp(vcl::TObject*, vcl::Word&, vcl::TShiftState) { Close(); }

void Tfabout::Image1MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { Close(); }

void Tfabout::Label8MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label8->Font().SetColor(kCorRealce); }

void Tfabout::Image1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label8->Font().SetColor(kCorNormal); }

void MostrarSobre(vcl::TComponent* owner) {
  auto* janela = new Tfabout(owner);
  janela->ShowModal();
  vcl::TObject::Free(janela);
  fabout = nullptr;
}

void AbrirAjuda(const std::filesystem::path& pasta) {
  const auto ajuda = sys::FindFileNoCase(pasta, kArquivoAjuda);
  if (!ajuda || !std::filesystem::is_regular_file(*ajuda)) {
    vcl::ShowMessage("Não foi possível encontrar o arquivo de ajuda!");
    return;
  }
  if (!vcl::Services().ShellOpen(ajuda->string()))
    vcl::ShowMessage("Não foi encontrado um programa para exibir a ajuda.\nAbra o arquivo " + ajuda->string() +
                     " num navegador.");
}

}  // namespace pelvarn
