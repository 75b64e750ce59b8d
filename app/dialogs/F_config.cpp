#include "app/dialogs/F_config.h"

#include <array>
#include <optional>
#include <string>

#include "app/core/Numeros.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Services.h"

namespace pelvarn {

Tfconfig* fconfig = nullptr;

namespace {

// Forms whose component name holds one of these have no slip-critical bolts.
constexpr std::string_view kFormulariosSemAtrito[] = {"femt", "fbeng", "fbflex", "fbrig", "flig1"};

constexpr int kTipoDuplaCantoneiraVigaViga = 51;
constexpr int kTipoCantoneiraSimples = 3;

// Tolerance of the friction coefficient when the record's value is matched to a class.
constexpr float kToleranciaAtrito = 0.001f;

constexpr vcl::TColor kCorAtivo = vcl::clBlack;
constexpr vcl::TColor kCorInativo = vcl::clGray;

// The number of an input as a single-precision value; false for a text that is no number or
// none a float can hold.
bool LerNumero(const std::string& texto, float& valor) {
  try {
    valor = TextoParaReal(texto);
    return true;
  } catch (const text::ConvertError&) {
    return false;
  }
}

// The description label that was clicked (a class has one or two).
vcl::TLabel* RotuloClicado(vcl::TObject* sender, vcl::TLabel* primeiro) {
  auto* rotulo = dynamic_cast<vcl::TLabel*>(sender);
  return rotulo ? rotulo : primeiro;
}

}  // namespace

bool FolgasHabilitadas(int tipoLigacao, bool vigaChegandoEmViga) {
  return tipoLigacao == kTipoDuplaCantoneiraVigaViga ||
         (tipoLigacao == kTipoCantoneiraSimples && vigaChegandoEmViga);
}

bool SemLigacaoPorAtrito(std::string_view nomeFormulario) {
  for (std::string_view parte : kFormulariosSemAtrito)
    if (nomeFormulario.find(parte) != std::string_view::npos) return true;
  return false;
}

Tfconfig::Tfconfig(vcl::TComponent* owner) : vcl::TForm(owner, "Tfconfig") {
  LoadFromResource("Tfconfig");
  PageControl1 = Find<vcl::TPageControl>("PageControl1");
  ts_geral = Find<vcl::TTabSheet>("ts_geral");
  ts_verificacao = Find<vcl::TTabSheet>("ts_verificacao");
  ts_relatorio = Find<vcl::TTabSheet>("ts_relatorio");
  ts_furacao = Find<vcl::TTabSheet>("ts_furacao");
  cbx_forc = Find<vcl::TComboBox>("cbx_forc");
  cbx_comp = Find<vcl::TComboBox>("cbx_comp");
  cbx_res = Find<vcl::TCheckBox>("cbx_res");
  CheckBox1 = Find<vcl::TCheckBox>("CheckBox1");
  CheckBox2 = Find<vcl::TCheckBox>("CheckBox2");
  cbx_ac = Find<vcl::TCheckBox>("cbx_ac");
  cbx_at = Find<vcl::TCheckBox>("cbx_at");
  CB_atualizacoes = Find<vcl::TCheckBox>("CB_atualizacoes");
  ed_rh = Find<vcl::TEdit>("ed_rh");
  ed_rv = Find<vcl::TEdit>("ed_rv");
  cbx_atrito = Find<vcl::TCheckBox>("cbx_atrito");
  rb_a = Find<vcl::TRadioButton>("rb_a");
  rb_b = Find<vcl::TRadioButton>("rb_b");
  rb_c = Find<vcl::TRadioButton>("rb_c");
  lbl_coeficiente = Find<vcl::TLabel>("lbl_coeficiente");
  Label16 = Find<vcl::TLabel>("Label16");
  lbl_classe_a1 = Find<vcl::TLabel>("lbl_classe_a1");
  lbl_classe_a2 = Find<vcl::TLabel>("lbl_classe_a2");
  lbl_classe_b = Find<vcl::TLabel>("lbl_classe_b");
  lbl_classe_c1 = Find<vcl::TLabel>("lbl_classe_c1");
  lbl_classe_c2 = Find<vcl::TLabel>("lbl_classe_c2");
  im_mi1 = Find<vcl::TImage>("im_mi1");
  im_mi2 = Find<vcl::TImage>("im_mi2");
  Edit1 = Find<vcl::TEdit>("Edit1");
  UpDown1 = Find<vcl::TUpDown>("UpDown1");
  Edit2 = Find<vcl::TEdit>("Edit2");
  Edit3 = Find<vcl::TEdit>("Edit3");
  ed_tra = Find<vcl::TEdit>("ed_tra");
  ed_cli = Find<vcl::TEdit>("ed_cli");
  ed_obr = Find<vcl::TEdit>("ed_obr");
  ed_res = Find<vcl::TEdit>("ed_res");
  Edit4 = Find<vcl::TEdit>("Edit4");
  Edit5 = Find<vcl::TEdit>("Edit5");
  ts_cores = Find<vcl::TTabSheet>("ts_cores");
  BitBtn3 = Find<vcl::TBitBtn>("BitBtn3");
  BitBtn4 = Find<vcl::TBitBtn>("BitBtn4");
  bit_ok = Find<vcl::TBitBtn>("bit_ok");
  bit_cancel = Find<vcl::TBitBtn>("bit_cancel");
  const vcl::TComponent* controles[] = {
      PageControl1, ts_geral, ts_verificacao, ts_relatorio, ts_furacao, cbx_forc, cbx_comp, cbx_res,
      CheckBox1, CheckBox2, cbx_ac, cbx_at, ed_rh, ed_rv, cbx_atrito, rb_a, rb_b, rb_c,
      lbl_coeficiente, Label16, lbl_classe_a1, lbl_classe_a2, lbl_classe_b, lbl_classe_c1,
      lbl_classe_c2, im_mi1, im_mi2, Edit1, UpDown1, Edit2, Edit3, ed_tra, ed_cli, ed_obr, ed_res,
      Edit4, Edit5, bit_ok, bit_cancel};
  for (const vcl::TComponent* c : controles)
    if (!c) throw vcl::EFormResourceError("Tfconfig.form", 0, "a control of the settings dialog is missing");
  fconfig = this;
}

Tfconfig::~Tfconfig() {
  if (fconfig == this) fconfig = nullptr;
}

void Tfconfig::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("rb_aClick", this, &Tfconfig::rb_aClick);
  table.Add("cbx_atritoClick", this, &Tfconfig::cbx_atritoClick);
  table.Add("lbl_classe_aClick", this, &Tfconfig::lbl_classe_aClick);
  table.Add("lbl_classe_bClick", this, &Tfconfig::lbl_classe_bClick);
  table.Add("lbl_classe_cClick", this, &Tfconfig::lbl_classe_cClick);
  table.Add("ed_rvKeyPress", this, &Tfconfig::ed_rvKeyPress);
  table.Add("FormKeyUp", this, &Tfconfig::FormKeyUp);
  table.Add("bit_okClick", this, &Tfconfig::bit_okClick);
  table.Add("bit_cancelClick", this, &Tfconfig::bit_cancelClick);
  table.Add("BitBtn3Click", this, &Tfconfig::BitBtn3Click);
  table.Add("BitBtn4Click", this, &Tfconfig::BitBtn4Click);
}

void Tfconfig::MostrarConfiguracoes() {
  if (!zuz) return;
  PageControl1->SetActivePage(ts_geral);

  cbx_forc->SetItemIndex(zuz->forca);
  cbx_comp->SetItemIndex(zuz->comprimento);
  cbx_res->SetChecked(zuz->view_res);
  CheckBox1->SetChecked(zuz->view_rel);
  CheckBox2->SetChecked(zuz->save_val);
  cbx_ac->SetChecked(zuz->auto_completar);
  cbx_at->SetChecked(zuz->auto_teste);
  if (CB_atualizacoes) CB_atualizacoes->SetChecked(zuz->atualizacaoAutomatica);
  ed_rv->SetText(FormatarNumero(zuz->rv, ""));
  ed_rh->SetText(FormatarNumero(zuz->rh, ""));
  Edit2->SetText(zuz->MSG_OK);
  Edit3->SetText(zuz->MSG_ERRADO);
  ed_tra->SetText(zuz->tra);
  ed_cli->SetText(zuz->cli);
  ed_obr->SetText(zuz->obr);
  ed_res->SetText(zuz->res);
  UpDown1->SetPosition(zuz->casas);

  rb_aClick(this);
  cbx_atritoClick(this);
  cbx_atrito->SetChecked(zuz->ila);

  vcl::TRadioButton* classe = rb_a;
  for (const ClasseAtrito& c : kClassesAtrito) {
    if (Igual(zuz->ca, c.valor, kToleranciaAtrito)) {
      classe = Find<vcl::TRadioButton>(c.botao);
      break;
    }
  }
  classe->SetChecked(true);

  cbx_atrito->SetEnabled(!(Owner() && SemLigacaoPorAtrito(Owner()->Name())));
  for (vcl::TRadioButton* botao : {rb_a, rb_b, rb_c}) {
    botao->SetEnabled(cbx_atrito->Enabled());
    botao->Font().SetColor(cbx_atrito->Font().Color());
  }

  Edit4->SetText(text::FormatFloat(zuz->distCentroFuroChapa, "0.##"));
  Edit5->SetText(text::FormatFloat(zuz->distEntreFuros, "0.##"));
}

void Tfconfig::HabilitarFolgas(bool habilitar) {
  ed_rv->SetEnabled(habilitar);
  ed_rh->SetEnabled(habilitar);
}

// ----- friction

void Tfconfig::rb_aClick(vcl::TObject*) {
  for (const ClasseAtrito& c : kClassesAtrito) {
    if (Find<vcl::TRadioButton>(c.botao)->Checked()) {
      Label16->SetCaption(std::string(c.coeficiente));
      return;
    }
  }
}

void Tfconfig::cbx_atritoClick(vcl::TObject*) {
  const bool atrito = cbx_atrito->Checked();
  for (vcl::TRadioButton* botao : {rb_a, rb_b, rb_c}) botao->SetEnabled(atrito);
  for (vcl::TLabel* rotulo : {lbl_coeficiente, Label16, lbl_classe_a1, lbl_classe_a2, lbl_classe_b,
                              lbl_classe_c1, lbl_classe_c2})
    rotulo->Font().SetColor(atrito ? kCorAtivo : kCorInativo);
  im_mi1->SetVisible(atrito);
  im_mi2->SetVisible(!atrito);
}

void Tfconfig::SelecionarClasse(vcl::TLabel* rotulo, vcl::TRadioButton* botao) {
  if (rotulo->Font().Color() == kCorAtivo && !botao->Checked()) botao->SetChecked(true);
}

void Tfconfig::lbl_classe_aClick(vcl::TObject* Sender) { SelecionarClasse(RotuloClicado(Sender, lbl_classe_a1), rb_a); }

void Tfconfig::lbl_classe_bClick(vcl::TObject*) { SelecionarClasse(lbl_classe_b, rb_b); }

void Tfconfig::lbl_classe_cClick(vcl::TObject* Sender) { SelecionarClasse(RotuloClicado(Sender, lbl_classe_c1), rb_c); }

// ----- keys and buttons

void Tfconfig::ed_rvKeyPress(vcl::TObject*, vcl::Char& Key) { Key = FiltrarTecla(Key); }

void Tfconfig::FormKeyUp(vcl::TObject*, vcl::Word& Key, vcl::TShiftState) {
  if (Key == vcl::VK_ESCAPE) SetModalResult(vcl::mrCancel);
}

void Tfconfig::FocarEntrada(vcl::TTabSheet* pagina, vcl::TEdit* entrada) {
  PageControl1->SetActivePage(pagina);
  entrada->SetFocus();
  SetModalResult(vcl::mrNone);
}

void Tfconfig::bit_okClick(vcl::TObject*) {
  if (!zuz) return;
  float rv = zuz->rv;
  float rh = zuz->rh;
  const bool rvLido = LerNumero(ed_rv->Text(), rv);
  const bool rhLido = LerNumero(ed_rh->Text(), rh);
  // A clearance or a hole distance outside its meaning (the bounds of the settings file) is refused.
  if (ed_rv->Enabled() && (!rvLido || !ConfiguracaoComSentido(rv, kMaximaFolgaRecorteMm)))
    return FocarEntrada(ts_verificacao, ed_rv);
  if (ed_rh->Enabled() && (!rhLido || !ConfiguracaoComSentido(rh, kMaximaFolgaRecorteMm)))
    return FocarEntrada(ts_verificacao, ed_rh);
  // A hole distance that is no number would stop the storing half-way: it is refused first.
  float distCentroFuroChapa = 0.0f;
  float distEntreFuros = 0.0f;
  if (!LerNumero(Edit4->Text(), distCentroFuroChapa) ||
      !ConfiguracaoComSentido(distCentroFuroChapa, kMaximoDistCentroFuroChapa))
    return FocarEntrada(ts_furacao, Edit4);
  if (!LerNumero(Edit5->Text(), distEntreFuros) || !ConfiguracaoComSentido(distEntreFuros, kMaximoDistEntreFuros))
    return FocarEntrada(ts_furacao, Edit5);

  zuz->ila = cbx_atrito->Checked();
  zuz->ca = static_cast<float>(text::StrToFloat(Label16->Caption()));
  zuz->MSG_OK = Edit2->Text();
  zuz->MSG_ERRADO = Edit3->Text();
  zuz->obr = ed_obr->Text();
  zuz->tra = ed_tra->Text();
  zuz->res = ed_res->Text();
  zuz->cli = ed_cli->Text();
  zuz->rv = rv;
  zuz->rh = rh;
  zuz->view_res = cbx_res->Checked();
  zuz->view_rel = CheckBox1->Checked();
  zuz->save_val = CheckBox2->Checked();
  zuz->auto_completar = cbx_ac->Checked();
  zuz->auto_teste = cbx_at->Checked();
  zuz->forca = cbx_forc->ItemIndex();
  zuz->comprimento = cbx_comp->ItemIndex();
  zuz->casas = UpDown1->Position();
  zuz->distCentroFuroChapa = distCentroFuroChapa;
  zuz->distEntreFuros = distEntreFuros;
  if (CB_atualizacoes) zuz->atualizacaoAutomatica = CB_atualizacoes->Checked();

  if (Edit2->Text().empty()) return FocarEntrada(ts_relatorio, Edit2);
  if (Edit3->Text().empty()) return FocarEntrada(ts_relatorio, Edit3);
  SetModalResult(vcl::mrOk);
}

void Tfconfig::bit_cancelClick(vcl::TObject*) { SetModalResult(vcl::mrCancel); }

// ----- colours (page "Cores")

void Tfconfig::BitBtn3Click(vcl::TObject*) {
  if (const std::optional<vcl::TColor> cor = vcl::Services().ColorDialog(corSelecaoCombinacao)) corSelecaoCombinacao = *cor;
}

void Tfconfig::BitBtn4Click(vcl::TObject*) {
  if (const std::optional<vcl::TColor> cor = vcl::Services().ColorDialog(corFonteCombinacao)) corFonteCombinacao = *cor;
}

}  // namespace pelvarn
