#include "kalvora/Frm_main.h"

#include <cmath>

#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "kalvora/Controles.h"
#include "kalvora/Kalvora.h"
#include "kalvora/Viga.h"

namespace pelvarn::kalvora {

namespace {

constexpr int kLarguraCliente = 815;
constexpr int kAlturaCliente = 668;
constexpr const char* kFormatoEntrada = "##.##";
constexpr const char* kFormatoNumeroBarras = "##";
constexpr const char* kFormatoRelacao = "0.0##";
constexpr const char* kFormatoLargura = "0.##";
constexpr const char* kStatusPadrao = "Viga Mista";
// Every input of the composite-beam forms must be above zero (the rule of a positive Tag).
constexpr int kRegraPositivo = 1;
constexpr const char* kRegraPositivoTexto = "o valor deve ser maior que zero";

// The deck profiles and the dimensions that show each; clicking the deck picture goes to the next.
struct PerfilForma {
  vcl::TImage* Tfkalvora::*figura;
  float hf;  // mm
  float bf;  // mm
  const char* textoHf;
  const char* textoBf;
};
constexpr PerfilForma kPerfisForma[] = {
    {&Tfkalvora::mf50, 50.0f, 130.0f, "50", "130"},
    {&Tfkalvora::mf75, 75.0f, 119.0f, "75", "119"},
    {&Tfkalvora::pd59, 59.0f, 58.0f, "59", "58"},
};
constexpr float kToleranciaForma = 0.001f;

}  // namespace

Tfkalvora::Tfkalvora(vcl::TComponent* owner) : vcl::TForm(owner, "Tfkalvora") {
  LoadFromResource("Tfkalvora");
  fcon_ = new Tfcon(this);
  _fcon = fcon_;
  CarregarBitmap(Image4, "macica.bmp");
  CarregarBitmap(Image5, "steel_deck.bmp");
  CarregarBitmap(Image6, "pre_moldada.bmp");
  CarregarBitmap(mf50, "mf50.bmp");
  CarregarBitmap(mf75, "mf75.bmp");
  CarregarBitmap(pd59, "pd59.bmp");
}

Tfkalvora::~Tfkalvora() {
  // The connector form goes with this form.
  if (_fcon == fcon_) _fcon = nullptr;
}

void Tfkalvora::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormShow", this, &Tfkalvora::FormShow);
  table.Add("Edit1KeyUp", this, &Tfkalvora::Edit1KeyUp);
  table.Add("Edit2KeyUp", this, &Tfkalvora::Edit2KeyUp);
  table.Add("Edit3Change", this, &Tfkalvora::Edit3Change);
  table.Add("Edit16Change", this, &Tfkalvora::Edit3Change);
  table.Add("Edit1KeyPress", this, &Tfkalvora::Edit1KeyPress);
  table.Add("Edit1Enter", this, &Tfkalvora::Edit1Enter);
  table.Add("rb_maClick", this, &Tfkalvora::rb_maClick);
  table.Add("rb_inteClick", this, &Tfkalvora::rb_inteClick);
  table.Add("rb_compClick", this, &Tfkalvora::rb_compClick);
  table.Add("pd59Click", this, &Tfkalvora::pd59Click);
  table.Add("bit_okClick", this, &Tfkalvora::bit_okClick);
  table.Add("bit_cancelClick", this, &Tfkalvora::bit_cancelClick);
}

void Tfkalvora::Loaded() {
  vcl::TForm::Loaded();
  Edit1 = Vincular<vcl::TEdit>(*this, "Edit1");
  Edit2 = Vincular<vcl::TEdit>(*this, "Edit2");
  Edit4 = Vincular<vcl::TEdit>(*this, "Edit4");
  Edit5 = Vincular<vcl::TEdit>(*this, "Edit5");
  Edit14 = Vincular<vcl::TEdit>(*this, "Edit14");
  Edit3 = Vincular<vcl::TEdit>(*this, "Edit3");
  Edit6 = Vincular<vcl::TEdit>(*this, "Edit6");
  Edit15 = Vincular<vcl::TEdit>(*this, "Edit15");
  Edit7 = Vincular<vcl::TEdit>(*this, "Edit7");
  Edit16 = Vincular<vcl::TEdit>(*this, "Edit16");
  Edit49 = Vincular<vcl::TEdit>(*this, "Edit49");
  Edit50 = Vincular<vcl::TEdit>(*this, "Edit50");
  rb_ma = Vincular<vcl::TRadioButton>(*this, "rb_ma");
  rb_st = Vincular<vcl::TRadioButton>(*this, "rb_st");
  rb_pr = Vincular<vcl::TRadioButton>(*this, "rb_pr");
  rb_pe = Vincular<vcl::TRadioButton>(*this, "rb_pe");
  rb_pa = Vincular<vcl::TRadioButton>(*this, "rb_pa");
  rb_inte = Vincular<vcl::TRadioButton>(*this, "rb_inte");
  rb_extr = Vincular<vcl::TRadioButton>(*this, "rb_extr");
  rb_comp = Vincular<vcl::TRadioButton>(*this, "rb_comp");
  rb_parc = Vincular<vcl::TRadioButton>(*this, "rb_parc");
  cbx_parafusada = Vincular<vcl::TRadioButton>(*this, "cbx_parafusada");
  cbx_soldada = Vincular<vcl::TRadioButton>(*this, "cbx_soldada");
  cbx_esco = Vincular<vcl::TCheckBox>(*this, "cbx_esco");
  Image4 = Vincular<vcl::TImage>(*this, "Image4");
  Image5 = Vincular<vcl::TImage>(*this, "Image5");
  Image6 = Vincular<vcl::TImage>(*this, "Image6");
  Panel5 = Vincular<vcl::TPanel>(*this, "Panel5");
  mf50 = Vincular<vcl::TImage>(*this, "mf50");
  mf75 = Vincular<vcl::TImage>(*this, "mf75");
  pd59 = Vincular<vcl::TImage>(*this, "pd59");
  Label20 = Vincular<vcl::TLabel>(*this, "Label20");
  Label21 = Vincular<vcl::TLabel>(*this, "Label21");
  lbl_forma = Vincular<vcl::TLabel>(*this, "lbl_forma");
  lbl_hf = Vincular<vcl::TLabel>(*this, "lbl_hf");
  lbl_hf_mm = Vincular<vcl::TLabel>(*this, "lbl_hf_mm");
  lbl_bf = Vincular<vcl::TLabel>(*this, "lbl_bf");
  lbl_bf_mm = Vincular<vcl::TLabel>(*this, "lbl_bf_mm");
  lb_text = Vincular<vcl::TLabel>(*this, "lb_text");
  pconec = Vincular<vcl::TPanel>(*this, "pconec");
  bit_ok = Vincular<vcl::TBitBtn>(*this, "bit_ok");
  bit_cancel = Vincular<vcl::TBitBtn>(*this, "bit_cancel");
}

void Tfkalvora::END() {}

// ----- Derived values

void Tfkalvora::CalcularRelacaoModular() {
  const RelacoesModulares r = RelacoesModularesDe(ValorDoTexto(Edit16->Text()), ValorDoTexto(Edit3->Text()));
  Label20->SetCaption(FormatarNumero(r.curtaDuracao, kFormatoRelacao) + "  Ações de curta duração");
  Label21->SetCaption(FormatarNumero(r.longaDuracao, kFormatoRelacao) + "  Ações de longa duração");
  if (viga == nullptr) return;
  viga->m_neta = r.curtaDuracao;
  viga->m_rmt = r.longaDuracao;
}

void Tfkalvora::CalcularLarguraEfetiva() {
  const float b = LarguraEfetiva(static_cast<float>(ValorDoTexto(Edit1->Text())),
                                 static_cast<float>(ValorDoTexto(Edit2->Text())),
                                 static_cast<float>(ValorDoTexto(Edit4->Text())), rb_inte->Checked());
  Edit5->SetText(FormatarNumero(b, kFormatoLargura));
}

void Tfkalvora::AtualizarLaje() {
  const bool steelDeck = rb_st->Checked();
  const bool preMoldada = rb_pr->Checked();
  Image5->SetVisible(steelDeck);
  Image6->SetVisible(!steelDeck && preMoldada);
  Image4->SetVisible(!steelDeck && !preMoldada);
  for (const PerfilForma& perfil : kPerfisForma) (this->*perfil.figura)->SetEnabled(steelDeck);
  if (steelDeck) {
    const float hf = static_cast<float>(ValorDoTexto(Edit6->Text()));
    const float bf = static_cast<float>(ValorDoTexto(Edit15->Text()));
    for (const PerfilForma& perfil : kPerfisForma) {
      if (!Igual(hf, perfil.hf, kToleranciaForma) || !Igual(bf, perfil.bf, kToleranciaForma)) continue;
      for (const PerfilForma& outro : kPerfisForma) (this->*outro.figura)->SetVisible(&outro == &perfil);
      break;
    }
  }
  HabilitarEdit(Edit14, rb_parc->Checked());
  HabilitarEdit(Edit4, rb_extr->Checked());
  HabilitarEdit(Edit6, steelDeck || preMoldada);
  HabilitarEdit(Edit15, steelDeck);
}

// ----- Showing

void Tfkalvora::Exibir() {
  SetClientWidth(kLarguraCliente);
  SetClientHeight(kAlturaCliente);

  fcon_->conector = conector;
  fcon_->SetParent(pconec);
  fcon_->Button1->Hide();
  fcon_->Button2->Hide();
  fcon_->Bevel1->Hide();
  fcon_->SetBorderStyle(vcl::TFormBorderStyle::bsNone);
  // Placed by the panel, not on the screen.
  fcon_->SetPosition(vcl::poDesigned);
  fcon_->SetAlign(vcl::alClient);
  fcon_->Show();

  if (viga == nullptr || conector == nullptr) return;
  const EST_kalvora& v = *viga;
  (v.m_intermediaria ? rb_inte : rb_extr)->SetChecked(true);
  (v.m_completa ? rb_comp : rb_parc)->SetChecked(true);
  vcl::TRadioButton* const lajes[] = {rb_ma, rb_st, rb_pr};
  for (int laje = kLajeMacica; laje <= kLajePreMoldada; ++laje)
    if (v.m_laje == laje) lajes[laje]->SetChecked(true);
  (v.m_perpendicular ? rb_pe : rb_pa)->SetChecked(true);

  // The record as it stands now: the handlers of the controls set below may write into it.
  const EST_kalvora lido = v;
  const auto mostrar = [](vcl::TEdit* entrada, float valor, const char* formato = kFormatoEntrada) {
    entrada->SetText(FormatarNumero(valor, formato));
  };
  mostrar(Edit1, lido.m_vao);
  mostrar(Edit2, lido.m_d1);
  mostrar(Edit4, lido.m_d2);
  mostrar(Edit5, lido.m_bef);
  // The degree of interaction and the deck's height and width are shown whatever the options:
  // an input the options disable (greyed) shows the value the record keeps for it, as it showed
  // when the project was saved, and takes it back when an option enables it again.
  mostrar(Edit14, lido.m_porcen);
  mostrar(Edit3, lido.m_k);
  mostrar(Edit6, lido.m_hf);
  mostrar(Edit15, lido.m_bf);
  mostrar(Edit7, lido.m_tc);
  mostrar(Edit16, lido.m_fck);
  mostrar(Edit49, lido.arm_diametro);
  mostrar(Edit50, lido.arm_num, kFormatoNumeroBarras);

  (lido.arm_fys ? cbx_parafusada : cbx_soldada)->SetChecked(true);
  cbx_esco->SetChecked(lido.escorada);
  fcon_->FormShow(fcon_);
  AtualizarLaje();
}

void Tfkalvora::FormShow(vcl::TObject* /*Sender*/) {
  CalcularLarguraEfetiva();
  rb_maClick(rb_ma);
  fcon_->Show();
}

// ----- Handlers

void Tfkalvora::Edit1KeyUp(vcl::TObject* Sender, vcl::Word& /*Key*/, vcl::TShiftState /*Shift*/) {
  const int n = NumeroDoEdit(dynamic_cast<const vcl::TComponent*>(Sender));
  if (n == 1 || n == 2 || n == 4) CalcularLarguraEfetiva();
}

void Tfkalvora::Edit2KeyUp(vcl::TObject* /*Sender*/, vcl::Word& /*Key*/, vcl::TShiftState /*Shift*/) {
  CalcularRelacaoModular();
}

void Tfkalvora::Edit3Change(vcl::TObject* /*Sender*/) { CalcularRelacaoModular(); }

void Tfkalvora::Edit1KeyPress(vcl::TObject* /*Sender*/, vcl::Char& Key) { Key = FiltrarTecla(Key); }

void Tfkalvora::Edit1Enter(vcl::TObject* Sender) {
  const auto* controle = dynamic_cast<const vcl::TControl*>(Sender);
  const std::string dica = controle != nullptr ? controle->Hint() : std::string();
  lb_text->SetCaption(dica.empty() ? kStatusPadrao : dica);
}

void Tfkalvora::rb_maClick(vcl::TObject* /*Sender*/) {
  const bool steelDeck = rb_st->Checked();
  rb_pa->SetEnabled(steelDeck);
  rb_pe->SetEnabled(steelDeck);
  lbl_forma->SetEnabled(steelDeck);
  Panel5->SetEnabled(steelDeck);
  HabilitarEdit(Edit6, steelDeck || rb_pr->Checked());
  lbl_hf->SetEnabled(Edit6->Enabled());
  lbl_hf_mm->SetEnabled(Edit6->Enabled());
  HabilitarEdit(Edit15, steelDeck);
  lbl_bf->SetEnabled(steelDeck);
  lbl_bf_mm->SetEnabled(steelDeck);
  AtualizarLaje();
}

void Tfkalvora::rb_inteClick(vcl::TObject* /*Sender*/) {
  CalcularLarguraEfetiva();
  rb_maClick(rb_ma);
}

void Tfkalvora::rb_compClick(vcl::TObject* /*Sender*/) { AtualizarLaje(); }

void Tfkalvora::pd59Click(vcl::TObject* /*Sender*/) {
  std::size_t proximo = 0;
  if (mf50->Visible())
    proximo = 1;
  else if (mf75->Visible())
    proximo = 2;
  for (std::size_t i = 0; i < std::size(kPerfisForma); ++i) (this->*kPerfisForma[i].figura)->SetVisible(i == proximo);
  Edit6->SetText(kPerfisForma[proximo].textoHf);
  Edit15->SetText(kPerfisForma[proximo].textoBf);
}

void Tfkalvora::bit_okClick(vcl::TObject* /*Sender*/) {
  if (viga == nullptr || conector == nullptr) return;
  // Every input of both forms is tested before anything is written: a refusal leaves both
  // records as they were.
  struct Campo {
    vcl::TEdit* entrada;
    float EST_kalvora::*campo;
    bool lido;
  };
  const Campo campos[] = {
      {Edit1, &EST_kalvora::m_vao, true},
      {Edit2, &EST_kalvora::m_d1, true},
      {Edit4, &EST_kalvora::m_d2, true},
      {Edit5, &EST_kalvora::m_bef, true},
      {Edit14, &EST_kalvora::m_porcen, rb_parc->Checked()},
      {Edit3, &EST_kalvora::m_k, true},
      {Edit6, &EST_kalvora::m_hf, !rb_ma->Checked()},
      {Edit15, &EST_kalvora::m_bf, !rb_pr->Checked()},
      {Edit7, &EST_kalvora::m_tc, true},
      {Edit16, &EST_kalvora::m_fck, true},
      {Edit49, &EST_kalvora::arm_diametro, true},
      {Edit50, &EST_kalvora::arm_num, true},
  };
  // A refused input takes the focus, and the status line says which and why.
  const auto recusar = [this](vcl::TWinControl& entrada) {
    entrada.SetFocus();
    const std::string texto = entrada.Text();
    const std::string regra = RegraQuebrada(texto, static_cast<float>(ValorDoTexto(texto)), kRegraPositivo);
    lb_text->SetCaption(AvisoEntradaInvalida(entrada, regra.empty() ? kRegraPositivoTexto : regra));
  };
  for (const Campo& c : campos) {
    if (c.lido && c.entrada->Enabled() && ValorDoTexto(c.entrada->Text()) <= 0.0) {
      recusar(*c.entrada);
      return;
    }
  }
  if (vcl::TWinControl* recusada = fcon_->EntradaRecusada()) {
    recusar(*recusada);
    return;
  }

  EST_kalvora& v = *viga;
  for (const Campo& c : campos)
    if (c.lido) v.*c.campo = static_cast<float>(ValorDoTexto(c.entrada->Text()));
  v.arm_fys = cbx_parafusada->Checked();
  v.m_intermediaria = rb_inte->Checked();
  v.m_completa = rb_comp->Checked();
  v.m_laje = kLajeMacica;
  if (rb_st->Checked()) v.m_laje = kLajeSteelDeck;
  if (rb_pr->Checked()) v.m_laje = kLajePreMoldada;
  v.m_perpendicular = rb_pe->Checked();
  fcon_->SetTag(kTagPedido);
  v.escorada = cbx_esco->Checked();
  fcon_->BitBtn4Click(fcon_);
  if (fcon_->Tag() == kTagAceito) SetModalResult(vcl::mrOk);
}

void Tfkalvora::bit_cancelClick(vcl::TObject* /*Sender*/) { SetModalResult(vcl::mrCancel); }

// ----- Exports

extern "C" {

Tfkalvora* _fkalvora = nullptr;
Tfcon* _fcon = nullptr;

vcl::TForm* NEW_KV(vcl::TForm* owner) { return new Tfkalvora(owner); }

}  // extern "C"

}  // namespace pelvarn::kalvora
