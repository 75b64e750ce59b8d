#include "kalvora/Frm_conec.h"

#include <filesystem>
#include <optional>

#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "kalvora/Conector.h"
#include "kalvora/Controles.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::kalvora {

namespace {

constexpr int kLinhas = 5;
constexpr const char* kFormatoDimensao = "0.##";
// What a dimension row the kind does not use shows.
constexpr const char* kSemValor = "0";

// What each kind shows and enables.
struct AspectoConector {
  const char* lista;       // loaded from Listas/
  const char* gravarEm;    // the list shown is saved there when the form leaves the kind
  const char* rotulo;      // first text of the designation
  const char* figura;      // picture of the kind
  const char* cabecalho;   // header of the list
  const char* legendas[kLinhas];
  const char* dicas[kLinhas];
  bool habilitadas[kLinhas];
  bool porNervura;         // connectors per rib and number of lines
  bool editavel;           // the list can be extended, shortened and edited
};

constexpr AspectoConector kAspectos[] = {
    {"perfil_0.txt", "perfil_0.txt", "[", "uff.bmp", " d     b   t",
     {"d", "b", "t", "--", "Lcs"},
     {"Altura do conector", "Largura das mesas", "Espessura do perfil", "", "Comprimento do conector"},
     {true, true, true, false, true}, false, true},
    {"perfil_20.txt", "vis_ulam.lst", "ULAM", "ula.bmp", " ULAM",
     {"d", "tf", "tw", "bf", "Lcs"},
     {"Altura do conector", "Espessura das mesas", "Espessura da mesa", "Largura das mesas", "Comprimento do conector"},
     {true, true, true, true, true}, false, false},
    {"perfil_28.txt", "perfil_28.txt", "STB", "stb.bmp", " Hc    Dc",
     {"H", "D", "--", "--", "--"},
     {"Altura do conector", "Diâmetro do conector", "", "", ""},
     {true, true, false, false, false}, true, true},
};

// The rolled-U list shown is a catalogue; its dimensions are the lines of this file, in order.
constexpr const char* kDimensoesULaminado = "ULAM.lst";

const AspectoConector* Aspecto(int kind) {
  if (kind < kConectorUFormado || kind > kConectorStudBolt) return nullptr;
  return &kAspectos[kind];
}

std::string Dimensao(float valor) { return FormatarNumero(valor, kFormatoDimensao); }

}  // namespace

Tfcon::Tfcon(vcl::TComponent* owner) : vcl::TForm(owner, "Tfcon") { LoadFromResource("Tfcon"); }

void Tfcon::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormShow", this, &Tfcon::FormShow);
  table.Add("rb1Click", this, &Tfcon::rb1Click);
  table.Add("Image1MouseUp", this, &Tfcon::Image1MouseUp);
  table.Add("Edit1Change", this, &Tfcon::Edit1Change);
  table.Add("BitBtn4Click", this, &Tfcon::BitBtn4Click);
  table.Add("Button2Click", this, &Tfcon::Button2Click);
  table.Add("FormKeyDown", this, &Tfcon::FormKeyDown);
  table.Add("FormClose", this, &Tfcon::FormClose);
  table.Add("BitBtn1Click", this, &Tfcon::BitBtn1Click);
  table.Add("BitBtn2Click", this, &Tfcon::BitBtn2Click);
  table.Add("BitBtn3Click", this, &Tfcon::BitBtn3Click);
  table.Add("lb_perDblClick", this, &Tfcon::lb_perDblClick);
  table.Add("lb_perClick", this, &Tfcon::lb_perClick);
  table.Add("cbx_eaClick", this, &Tfcon::cbx_eaClick);
  table.Add("cb_furoClick", this, &Tfcon::cb_furoClick);
}

void Tfcon::Loaded() {
  vcl::TForm::Loaded();
  rb1 = Vincular<vcl::TRadioButton>(*this, "rb1");
  rb2 = Vincular<vcl::TRadioButton>(*this, "rb2");
  rb3 = Vincular<vcl::TRadioButton>(*this, "rb3");
  rb4_ = Vincular<vcl::TRadioButton>(*this, "rb4_");
  Image1 = Vincular<vcl::TImage>(*this, "Image1");
  lb_per = Vincular<vcl::TListBox>(*this, "lb_per");
  Label9 = Vincular<vcl::TLabel>(*this, "Label9");
  BitBtn1 = Vincular<vcl::TBitBtn>(*this, "BitBtn1");
  BitBtn2 = Vincular<vcl::TBitBtn>(*this, "BitBtn2");
  BitBtn3 = Vincular<vcl::TBitBtn>(*this, "BitBtn3");
  Lperfil = Vincular<vcl::TLabel>(*this, "Lperfil");
  Edit1 = Vincular<vcl::TEdit>(*this, "Edit1");
  Edit2 = Vincular<vcl::TEdit>(*this, "Edit2");
  Edit3 = Vincular<vcl::TEdit>(*this, "Edit3");
  Edit8 = Vincular<vcl::TEdit>(*this, "Edit8");
  Edit7 = Vincular<vcl::TEdit>(*this, "Edit7");
  Label6 = Vincular<vcl::TLabel>(*this, "Label6");
  Label7 = Vincular<vcl::TLabel>(*this, "Label7");
  Label8 = Vincular<vcl::TLabel>(*this, "Label8");
  Label16 = Vincular<vcl::TLabel>(*this, "Label16");
  Label14 = Vincular<vcl::TLabel>(*this, "Label14");
  Label15 = Vincular<vcl::TLabel>(*this, "Label15");
  Edit5 = Vincular<vcl::TEdit>(*this, "Edit5");
  UpDown2 = Vincular<vcl::TUpDown>(*this, "UpDown2");
  Edit4 = Vincular<vcl::TEdit>(*this, "Edit4");
  UpDown1 = Vincular<vcl::TUpDown>(*this, "UpDown1");
  Edit6 = Vincular<vcl::TEdit>(*this, "Edit6");
  Edit9 = Vincular<vcl::TEdit>(*this, "Edit9");
  cbx_ea = Vincular<vcl::TCheckBox>(*this, "cbx_ea");
  cb_furo = Vincular<vcl::TCheckBox>(*this, "cb_furo");
  Button1 = Vincular<vcl::TButton>(*this, "Button1");
  Button2 = Vincular<vcl::TButton>(*this, "Button2");
  Bevel1 = Vincular<vcl::TBevel>(*this, "Bevel1");
}

vcl::TRadioButton* Tfcon::BotaoDoTipo(int kind) const {
  switch (kind) {
    case kConectorULaminado: return rb2;
    case kConectorStudBolt: return rb3;
    default: return rb1;
  }
}

// ----- Kinds

void Tfcon::SelecionarConector(int kind, bool manter) {
  if (const AspectoConector* aspecto = Aspecto(kind)) {
    Label15->Show();
    for (vcl::TEdit* linha : Linhas()) {
      linha->SetHint("");
      linha->SetReadOnly(false);
    }
    CarregarLista(aspecto->lista);
    // A row the kind does not use shows 0, as the kind's record shows it when it is opened
    // again (MostrarConector), not what the previous kind left there.
    const std::array<vcl::TEdit*, kLinhas> dimensoes = Linhas();
    for (int i = 0; i < kLinhas; ++i)
      if (!aspecto->habilitadas[i]) dimensoes[i]->SetText(kSemValor);
    tipo = kind;
    Lperfil->SetCaption(aspecto->rotulo);
    if (const std::optional<std::filesystem::path> figura = vcl::FindPicture(aspecto->figura))
      Image1->Picture().LoadFromFile(*figura);
    Label9->SetCaption(aspecto->cabecalho);
    const std::array<vcl::TLabel*, kLinhas> legendas = {Label6, Label7, Label8, Label16, Label14};
    const std::array<vcl::TEdit*, kLinhas> linhas = Linhas();
    for (int i = 0; i < kLinhas; ++i) {
      legendas[i]->SetCaption(aspecto->legendas[i]);
      linhas[i]->SetHint(aspecto->dicas[i]);
      HabilitarCampo(linhas[i], aspecto->habilitadas[i]);
    }
    UpDown2->SetEnabled(aspecto->porNervura);
    BitBtn1->SetEnabled(aspecto->editavel);
  }
  UpDown1->SetEnabled(UpDown2->Enabled());
  HabilitarCampo(Edit5, UpDown2->Enabled());
  HabilitarCampo(Edit4, UpDown2->Enabled());
  BitBtn2->SetEnabled(BitBtn1->Enabled());
  BitBtn3->SetEnabled(BitBtn1->Enabled());
  if (!manter && conector != nullptr) {
    Edit6->SetText(text::FloatToStr(conector->c_fu));
    Edit9->SetText(FormatarNumero(conector->c_atr, "0.#"));
  }
  lb_perDblClick(nullptr);
  AtualizarSomenteLeitura();
}

void Tfcon::MostrarConector(const std::string& rotulo) {
  vcl::TRadioButton* botao = nullptr;
  if (rotulo.find('[') != std::string::npos)
    botao = rb1;
  else if (rotulo.find("ULAM") != std::string::npos)
    botao = rb2;
  else if (rotulo.find("STB") != std::string::npos)
    botao = rb3;
  // The kind edited is the kind checked: a button that was checked already (the form shown
  // before on another record) does not click, and a record whose designation names another kind
  // than its c_tipo would be shown as one kind and written as the other.
  const auto marcar = [this](vcl::TRadioButton* b) {
    b->SetChecked(true);
    if (tipo != b->Tag()) SelecionarConector(b->Tag(), false);
  };
  if (botao == nullptr) {
    marcar(rb1);
    return;
  }
  marcar(botao);
  if (conector == nullptr) return;
  const EST_conector& c = *conector;
  const std::string zero = kSemValor;
  switch (tipo) {
    case kConectorUFormado:
      Edit1->SetText(Dimensao(c.c_d));
      Edit2->SetText(Dimensao(c.c_b));
      Edit3->SetText(Dimensao(c.c_t));
      Edit8->SetText(zero);
      Edit7->SetText(Dimensao(c.c_Lcs));
      break;
    case kConectorULaminado:
      Edit1->SetText(Dimensao(c.c_d));
      Edit2->SetText(Dimensao(c.c_tf));
      Edit3->SetText(Dimensao(c.c_tw));
      Edit8->SetText(Dimensao(c.c_bf));
      Edit7->SetText(Dimensao(c.c_Lcs));
      break;
    default:
      Edit1->SetText(Dimensao(c.c_H));
      Edit2->SetText(Dimensao(c.c_D));
      Edit3->SetText(zero);
      Edit8->SetText(zero);
      Edit7->SetText(zero);
      break;
  }
}

void Tfcon::AtualizarSomenteLeitura() {
  const auto aplicar = [this] {
    for (vcl::TEdit* linha : Linhas()) linha->SetReadOnly(!BitBtn1->Enabled());
  };
  aplicar();
  if (rb2->Checked()) Edit7->SetReadOnly(false);
  if (rb3->Checked()) aplicar();
}

void Tfcon::HabilitarCampo(vcl::TControl* controle, bool habilitar) { HabilitarEdit(controle, habilitar); }

float Tfcon::AreaConector(float d, float b, float t) const {
  float area = 0.0f;
  if (rb1->Checked()) area = AreaUFormado(d, b, t);
  if (rb2->Checked()) area = AreaULaminado(b, t);
  return area;
}

// ----- Lists

void Tfcon::CarregarLista(std::string_view nome) {
  if (lb_per->Items().Count() > 0) {
    if (const AspectoConector* atual = Aspecto(tipo)) GravarLista(atual->gravarEm, lb_per->Items().Lines());
  }
  lb_per->Items().Clear();
  for (const std::string& linha : LerLista(nome)) {
    std::string colunas = LinhaEmColunas(linha);
    if (!colunas.empty()) lb_per->Items().Add(std::move(colunas));
  }
  for (vcl::TEdit* linha : {Edit1, Edit2, Edit3}) linha->SetText("");
}

std::string Tfcon::MontarLinha() const {
  std::string linha = CompletarColuna(Edit1->Text()) + CompletarColuna(Edit2->Text());
  if (tipo == kConectorUFormado) linha += CompletarColuna(Edit3->Text());
  return linha;
}

void Tfcon::lb_perClick(vcl::TObject* Sender) { lb_perDblClick(Sender); }

void Tfcon::lb_perDblClick(vcl::TObject* /*Sender*/) {
  const vcl::TStrings& itens = lb_per->Items();
  if (itens.Count() == 0) return;
  // No line highlighted: the first one is, and its dimensions are the selected ones.
  int indice = lb_per->ItemIndex();
  if (indice < 0 || indice >= itens.Count()) {
    indice = 0;
    lb_per->SetItemIndex(indice);
  }
  std::string linha = itens[indice];
  if (tipo == kConectorULaminado) {
    // A catalogue without its dimension file, or shorter than it, picks nothing.
    const std::vector<std::string> dimensoes = LerLista(kDimensoesULaminado);
    if (indice >= static_cast<int>(dimensoes.size())) return;
    linha = dimensoes[indice];
  }
  if (linha.size() > kMaximoLinhaLida) linha.resize(kMaximoLinhaLida);
  if (linha.find_first_not_of(" \t") == std::string::npos) {
    Lperfil->SetCaption("");
    for (vcl::TEdit* e : {Edit1, Edit2, Edit3}) e->SetText("");
    return;
  }
  const std::vector<std::optional<float>> numeros = NumerosDaLinha(linha, valores.size());
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (numeros[i]) valores[i] = *numeros[i];
  switch (tipo) {
    case kConectorUFormado:
      Edit1->SetText(Dimensao(valores[0]));
      Edit2->SetText(Dimensao(valores[1]));
      Edit3->SetText(Dimensao(valores[2]));
      break;
    case kConectorULaminado:
      Edit1->SetText(Dimensao(valores[0]));
      Edit8->SetText(Dimensao(valores[1]));
      Edit2->SetText(Dimensao(valores[2]));
      Edit3->SetText(Dimensao(valores[3]));
      if (const auto terceiro = NumerosDaLinha(itens[indice], 3)[2]) valores[4] = *terceiro;
      break;
    default:
      Edit1->SetText(Dimensao(valores[0]));
      Edit2->SetText(Dimensao(valores[1]));
      break;
  }
}

void Tfcon::SelecionarNaLista() {
  std::vector<std::string> linhas =
      rb2->Checked() ? LerLista(kDimensoesULaminado, kMaximoLinhaBusca) : lb_per->Items().Lines();
  // The rows compared with the first, second, third and fourth number of a line, per kind.
  std::vector<vcl::TEdit*> comparadas;
  switch (tipo) {
    case kConectorUFormado: comparadas = {Edit1, Edit2, Edit3}; break;
    case kConectorULaminado: comparadas = {Edit1, Edit8, Edit2, Edit3}; break;
    default: comparadas = {Edit1, Edit2}; break;
  }
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    std::string& linha = linhas[i];
    if (linha.size() > kMaximoLinhaBusca) linha.resize(kMaximoLinhaBusca);
    const std::vector<std::optional<float>> numeros = NumerosDaLinha(linha, comparadas.size());
    bool igual = true;
    for (std::size_t k = 0; k < comparadas.size() && igual; ++k)
      igual = IgualMilesimo(numeros[k].value_or(0.0f), ValorDoEdit(comparadas[k]));
    if (igual) {
      lb_per->SetItemIndex(static_cast<int>(i));
      return;
    }
  }
}

void Tfcon::BitBtn1Click(vcl::TObject* /*Sender*/) {
  lb_per->Items().Add(MontarLinha());
  if (tipo != kConectorUFormado && tipo != kConectorStudBolt) return;
  GravarLista(kAspectos[tipo].gravarEm, lb_per->Items().Lines());
  SelecionarConector(BotaoDoTipo(tipo)->Tag(), false);
  lb_per->SetItemIndex(lb_per->Items().Count() - 1);
  lb_perDblClick(nullptr);
}

void Tfcon::BitBtn2Click(vcl::TObject* /*Sender*/) {
  const int indice = lb_per->ItemIndex();
  if (indice >= 0 && indice < lb_per->Items().Count()) lb_per->Items().Delete(indice);
}

void Tfcon::BitBtn3Click(vcl::TObject* /*Sender*/) {
  const int indice = lb_per->ItemIndex();
  if (indice >= 0 && indice < lb_per->Items().Count()) lb_per->Items().Put(indice, MontarLinha());
}

// ----- Designation, showing, OK and Cancel

void Tfcon::Edit1Change(vcl::TObject* /*Sender*/) {
  switch (tipo) {
    case kConectorUFormado:
      Lperfil->SetCaption(DesignacaoUFormado(Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit7->Text()));
      break;
    case kConectorStudBolt: Lperfil->SetCaption(DesignacaoStudBolt(Edit1->Text(), Edit2->Text())); break;
    case kConectorULaminado: {
      const int indice = lb_per->ItemIndex();
      if (indice < 0 || indice >= lb_per->Items().Count()) return;
      Lperfil->SetCaption(DesignacaoULaminado(lb_per->Items()[indice], Edit7->Text()));
      break;
    }
    default: break;
  }
}

void Tfcon::FormShow(vcl::TObject* /*Sender*/) {
  if (conector == nullptr) return;
  Lperfil->SetCaption(LerRotulo(*conector));
  SelecionarConector(BotaoDoTipo(conector->c_tipo)->Tag(), false);
  MostrarConector(LerRotulo(*conector));
  SelecionarNaLista();
  Lperfil->SetCaption(LerRotulo(*conector));
  UpDown2->SetPosition(conector->c_cpn);
  UpDown1->SetPosition(conector->c_nl);
  AtualizarSomenteLeitura();
}

void Tfcon::rb1Click(vcl::TObject* Sender) {
  if (const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender)) SelecionarConector(botao->Tag(), false);
}

void Tfcon::Image1MouseUp(vcl::TObject* /*Sender*/, vcl::TMouseButton Button, vcl::TShiftState /*Shift*/, int /*X*/,
                          int /*Y*/) {
  const std::array<vcl::TRadioButton*, 3> ciclo = {rb1, rb2, rb3};
  int atual = 0;
  for (int i = 0; i < 3; ++i)
    if (ciclo[i]->Checked()) atual = i;
  const int passo = Button == vcl::TMouseButton::mbRight ? 2 : 1;
  ciclo[(atual + passo) % 3]->SetChecked(true);
}

vcl::TWinControl* Tfcon::EntradaRecusada() {
  // Thickness, length and strength must be above zero: a negative one would give a negative
  // connector resistance.
  for (vcl::TEdit* entrada : {Edit1, Edit2, Edit3, Edit8, Edit6, Edit7}) {
    if (entrada->Enabled() && !(ValorDoEdit(entrada) > 0.0f)) {
      entrada->SetFocus();
      return entrada;
    }
  }
  return nullptr;
}

void Tfcon::GravarConector() {
  EST_conector& c = *conector;
  GravarRotulo(c, Lperfil->Caption());
  switch (tipo) {
    case kConectorUFormado:
      c.c_d = ValorDoEdit(Edit1);
      c.c_b = ValorDoEdit(Edit2);
      c.c_t = ValorDoEdit(Edit3);
      c.c_Lcs = ValorDoEdit(Edit7);
      c.c_tipo = kConectorUFormado;
      c.c_area = AreaConector(c.c_d, c.c_b, c.c_t);
      break;
    case kConectorULaminado:
      c.c_d = ValorDoEdit(Edit1);
      c.c_tf = ValorDoEdit(Edit2);
      c.c_tw = ValorDoEdit(Edit3);
      c.c_bf = ValorDoEdit(Edit8);
      c.c_Lcs = ValorDoEdit(Edit7);
      c.c_tipo = kConectorULaminado;
      c.c_area = AreaConector(c.c_d, c.c_d, c.c_bf);
      break;
    case kConectorStudBolt:
      c.c_H = ValorDoEdit(Edit1);
      c.c_D = ValorDoEdit(Edit2);
      c.c_tipo = kConectorStudBolt;
      c.c_cpn = static_cast<std::int32_t>(ValorDoEdit(Edit5));
      c.c_nl = static_cast<std::int32_t>(ValorDoEdit(Edit4));
      break;
    default: break;
  }
  c.c_fu = ValorDoEdit(Edit6);
}

void Tfcon::BitBtn4Click(vcl::TObject* /*Sender*/) {
  if (conector == nullptr || EntradaRecusada() != nullptr) return;
  GravarConector();
  SetTag(kTagAceito);
  Hide();
}

void Tfcon::Button2Click(vcl::TObject* /*Sender*/) {
  SetTag(0);
  Hide();
}

void Tfcon::FormKeyDown(vcl::TObject* /*Sender*/, vcl::Word& Key, vcl::TShiftState /*Shift*/) {
  if (Key == vcl::VK_ESCAPE) SetModalResult(vcl::mrCancel);
}

void Tfcon::FormClose(vcl::TObject* /*Sender*/, vcl::TCloseAction& /*Action*/) { SetModalResult(vcl::mrCancel); }

void Tfcon::cbx_eaClick(vcl::TObject* /*Sender*/) {
  HabilitarCampo(Edit9, cbx_ea->Enabled() && cbx_ea->Checked());
}

void Tfcon::cb_furoClick(vcl::TObject* /*Sender*/) { SelecionarConector(-1, true); }

}  // namespace pelvarn::kalvora
