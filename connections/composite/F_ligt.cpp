#include "connections/composite/F_ligt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "connections/composite/Persistencia.h"
#include "kalvora/Conector.h"
#include "kalvora/Controles.h"
#include "kalvora/Kalvora.h"

namespace pelvarn::composite {

namespace {

constexpr int kLarguraCliente = 977;
constexpr int kAlturaCliente = 647;
// Section code of an angle whose two legs the bottom-flange angle shows (Edit18 enabled).
constexpr int kCodigoCantoneiraAbasDesiguais = 27;

// The bolt counts of cb_np by variant: the end plate, the web angles.
constexpr std::array<std::string_view, 4> kParafusosChapa = {"6", "8", "10", "12"};
constexpr std::array<std::string_view, 4> kParafusosCantoneiras = {"4", "6", "8", "10"};
// The key that tells which of the two lists cb_np shows.
constexpr const char* kChaveListaCantoneiras = "cb_np_cantoneiras";

// What each variant shows: the group captions (empty: left as the resource has it), the steel
// elements, the picture names and the place of the detail picture.
struct AspectoVariante {
  std::string_view perfil1;
  std::string_view perfil2;
  std::string_view parafusosMesa;
  std::string_view parafusosAlma;
  std::vector<std::string_view> elementos;
  std::string_view figura;        // + "_" + np, or + "_1"/"_2" by the bolt lines
  bool figuraPorLinhas;
  std::string_view detalhe;       // empty: no detail picture
  int detalheLeft;
  int detalheTop;
};

const AspectoVariante& Aspecto(int variante) {
  static const AspectoVariante kAspectos[] = {
      {"Viga", "Pilar", "", "Parafusos Pilar-Chapa", {"Viga", "Pilar", "Chapa", "Enrijecedor"}, "KXNT1", false, "", 0,
       0},
      {"Viga", "Pilar", "Parafusos da Mesa inferior", "Parafusos da Alma",
       {"Viga", "Pilar", "Cant. da alma", "Cant. da mesa", "Enrijecedor"}, "KXNT2", false, "KXNT2", 62, 155},
      {"Viga", "Pilar", "Parafusos da Mesa inferior", "", {"Viga", "Pilar", "Cant. da mesa", "Enrijecedor"}, "KXNT3",
       true, "KXNT2", 62, 155},
      {"Viga1", "Viga2", "Parafusos da Mesa inferior", "Parafusos da Alma",
       {"Viga1", "Viga2", "Cant. da alma", "Cant. da mesa"}, "KXNT4", false, "KXNT4", 107, 122},
      {"Viga1", "Viga2", "Parafusos da Mesa inferior", "", {"Viga1", "Viga2", "Cant. da mesa"}, "KXNT5", true, "", 0,
       0},
  };
  return kAspectos[std::clamp(variante, 1, 5) - 1];
}

// The spacing labels written on the detail picture: by the detail, the bolt lines and the angle.
enum class CasoDetalhe { DuasLinhas, UmaLinhaCodigo27, UmaLinhaOutroCodigo };
struct RotuloDetalhe {
  std::string_view detalhe;
  CasoDetalhe caso;
  std::vector<std::pair<std::string_view, int>> textos;  // text at x
  int y;
};
const std::vector<RotuloDetalhe>& RotulosDetalhe() {
  static const std::vector<RotuloDetalhe> kRotulos = {
      {"KXNT2", CasoDetalhe::DuasLinhas, {{"e5", 135}, {"g3", 18}, {"e6", 4}}, 45},
      {"KXNT2", CasoDetalhe::UmaLinhaCodigo27, {{"e5", 139}, {"e6", 156}}, 45},
      {"KXNT2", CasoDetalhe::UmaLinhaOutroCodigo, {{"e3", 139}, {"e4", 156}}, 45},
      {"KXNT4", CasoDetalhe::DuasLinhas, {{"e5", 51}, {"g3", 21}, {"e6", 7}}, 32},
      {"KXNT4", CasoDetalhe::UmaLinhaCodigo27, {{"e5", 12}, {"e6", 52}}, 32},
      {"KXNT4", CasoDetalhe::UmaLinhaOutroCodigo, {{"e3", 12}, {"e4", 52}}, 32},
  };
  return kRotulos;
}

// The profiles of the form: chooser tag, designation label, families, dimension inputs (by
// dimension index 0..3, 0: none) and their caption labels.
struct PerfilFormulario {
  int tag;
  std::string_view rotulo;
  std::vector<int> familias;
  std::array<int, 4> entradas;
  std::array<std::string_view, 4> legendas;
};
const std::vector<PerfilFormulario>& Perfis() {
  static const std::vector<PerfilFormulario> kPerfis = {
      {1, "lbl_perfil2", {8, 24, 48}, {17, 18, 0, 19}, {"Label21", "Label22", "", "Label23"}},
      {2, "lbl_perfil1", {8, 24}, {22, 0, 0, 23}, {"Label26", "", "", "Label27"}},
      {4, "lb1", {38, 40, 41, 42, 43}, {35, 36, 37, 38}, {"Label67", "Label17", "Label18", "Label28"}},
      {5, "lb2", {38, 40, 41, 42, 43}, {39, 40, 41, 42}, {"Label113", "Label112", "Label114", "Label116"}},
  };
  return kPerfis;
}

using kalvora::Vincular;

void CopiarTexto(std::array<char, Tfpai::kTamanhoCampoPerfil>& campo, std::string_view texto) {
  campo.fill('\0');
  std::memcpy(campo.data(), texto.data(), std::min(texto.size(), campo.size() - 1));
}

}  // namespace

// ----- Construction and release

Tfligt::Tfligt(vcl::TComponent* owner) : Tfpai(owner) {
  LoadFromResource("Tfligt");
  SetClientWidth(kLarguraCliente);
  SetClientHeight(kAlturaCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);

  viga_ = std::make_unique<kalvora::EST_kalvora>(RegistroVigaNovo());
  conector_ = std::make_unique<kalvora::EST_conector>(RegistroConectorNovo());
  fkalvora_ = static_cast<kalvora::Tfkalvora*>(kalvora::NEW_KV(this));
  kalvora::_fkalvora = fkalvora_;
  fkalvora_->Hide();
  fkalvora_->viga = viga_.get();
  fkalvora_->conector = conector_.get();

  InicializarForm();
  CarregarImagem(im_1, 0, 0, "ligt1.bmp");
  DefinirModificado(false);
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  AtualizarOpcoes(0);
  constexpr int kLarguras[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) sg_aco->SetColWidths(c, kLarguras[c]);
  MostrarAcos();
  LiberarEntradas();
  DefinirModificado(false);
}

Tfligt::~Tfligt() {
  if (kalvora::_fkalvora == fkalvora_) kalvora::_fkalvora = nullptr;
}

void Tfligt::FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) {
  Tfpai::FormClose(Sender, Action);
  if (Action == vcl::caNone) return;
  // The composite-beam form lives on with this form; it must not reach the freed records.
  if (fkalvora_ != nullptr) {
    fkalvora_->viga = nullptr;
    fkalvora_->conector = nullptr;
  }
  viga_.reset();
  conector_.reset();
}

void Tfligt::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tfligt::FormCreate);
  table.Add("rb1Click", this, &Tfligt::rb1Click);
  table.Add("cb_npChange", this, &Tfligt::cb_npChange);
  table.Add("cbx_recorteiClick", this, &Tfligt::cbx_recorteiClick);
  table.Add("BitBtn7Click", this, &Tfligt::BitBtn7Click);
  table.Add("BitBtn6Click", this, &Tfligt::BitBtn6Click);
  table.Add("BitBtn9Click", this, &Tfligt::BitBtn9Click);
  table.Add("FormClose", this, &Tfligt::FormClose);
}

void Tfligt::Loaded() {
  Tfpai::Loaded();
  Panel1 = Vincular<vcl::TPanel>(*this, "Panel1");
  im_1 = Vincular<vcl::TImage>(*this, "im_1");
  im_2 = Vincular<vcl::TImage>(*this, "im_2");
  im_3 = Vincular<vcl::TImage>(*this, "im_3");
  im_4 = Vincular<vcl::TImage>(*this, "im_4");
  im_parafuso = Vincular<vcl::TImage>(*this, "im_parafuso");
  rb1 = Vincular<vcl::TRadioButton>(*this, "rb1");
  rb2 = Vincular<vcl::TRadioButton>(*this, "rb2");
  rb3 = Vincular<vcl::TRadioButton>(*this, "rb3");
  rb4 = Vincular<vcl::TRadioButton>(*this, "rb4");
  rb5 = Vincular<vcl::TRadioButton>(*this, "rb5");
  cb_np = Vincular<vcl::TComboBox>(*this, "cb_np");
  CheckBox1 = Vincular<vcl::TCheckBox>(*this, "CheckBox1");
  lb1 = Vincular<vcl::TLabel>(*this, "lb1");
  lb2 = Vincular<vcl::TLabel>(*this, "lb2");
  Label1 = Vincular<vcl::TLabel>(*this, "Label1");
  Label2 = Vincular<vcl::TLabel>(*this, "Label2");
  Label8 = Vincular<vcl::TLabel>(*this, "Label8");
  Label10 = Vincular<vcl::TLabel>(*this, "Label10");
  Label12 = Vincular<vcl::TLabel>(*this, "Label12");
  Label37 = Vincular<vcl::TLabel>(*this, "Label37");
  Label66 = Vincular<vcl::TLabel>(*this, "Label66");
  Label127 = Vincular<vcl::TLabel>(*this, "Label127");
  Label129 = Vincular<vcl::TLabel>(*this, "Label129");
  BitBtn7 = Vincular<vcl::TBitBtn>(*this, "BitBtn7");
  BitBtn8 = Vincular<vcl::TBitBtn>(*this, "BitBtn8");
  BitBtn9 = Vincular<vcl::TBitBtn>(*this, "BitBtn9");
  BitBtn10 = Vincular<vcl::TBitBtn>(*this, "BitBtn10");
  for (const PerfilFormulario& p : Perfis())
    for (std::string_view legenda : p.legendas)
      if (!legenda.empty()) Vincular<vcl::TLabel>(*this, legenda);
}

void Tfligt::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

// ----- State of the options

int Tfligt::Variante() const {
  const vcl::TRadioButton* botoes[] = {rb1, rb2, rb3, rb4, rb5};
  for (int i = 0; i < 5; ++i)
    if (botoes[i]->Checked()) return i + 1;
  return 0;
}

int Tfligt::NumeroParafusos() const {
  const int i = cb_np->ItemIndex();
  if (i < 0 || i >= cb_np->Items().Count()) return 0;
  return static_cast<int>(StrParaReal(cb_np->Items()[i]));
}

bool Tfligt::DuasLinhas() const { return cbx_recortei->Checked() && cbx_recortei->Enabled(); }

bool Tfligt::CodigoCantoneira27() const { return TipoSecao(lbl_perfil2->Caption()) == kCodigoCantoneiraAbasDesiguais; }

// ----- Option update

// The counts of a variant put in the list one by one in place, the chosen entry kept.
void Tfligt::PreencherParafusos(const std::array<std::string_view, 4>& itens) {
  const int escolhido = cb_np->ItemIndex();
  for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
    if (i < cb_np->Items().Count())
      cb_np->Items().Put(i, std::string(itens[i]));
    else
      cb_np->Items().Add(std::string(itens[i]));
  }
  cb_np->SetItemIndex(escolhido);
}

bool Tfligt::ParafusosDasCantoneiras() const {
  return cb_np->Items().Count() > 0 && cb_np->Items()[0] == kParafusosCantoneiras[0];
}

void Tfligt::AtualizarOpcoes(int modo) {
  HabilitarCampo(Entrada(18), CodigoCantoneira27());
  cbx_recortei->SetEnabled(!rb1->Checked());

  if (modo == 2) {
    const std::array<std::string_view, 4>* itens = nullptr;
    if (rb1->Checked()) {
      itens = &kParafusosChapa;
      cb_np->SetEnabled(true);
    } else if (rb4->Checked() || rb2->Checked()) {
      itens = &kParafusosCantoneiras;
      cb_np->SetEnabled(true);
    } else if (rb5->Checked() || rb3->Checked()) {
      cb_np->SetEnabled(false);
    }
    if (itens != nullptr) PreencherParafusos(*itens);
  }
  if (cb_np->ItemIndex() < 0) cb_np->SetItemIndex(0);

  int variante = 1;
  if (rb2->Checked())
    variante = 2;
  else if (rb3->Checked())
    variante = 3;
  else if (rb4->Checked())
    variante = 4;
  else if (rb5->Checked())
    variante = 5;
  else
    rb1->SetChecked(true);
  const AspectoVariante& aspecto = Aspecto(variante);
  Label8->SetCaption(std::string(aspecto.perfil1));
  Label66->SetCaption(std::string(aspecto.perfil2));
  if (!aspecto.parafusosMesa.empty()) Label1->SetCaption(std::string(aspecto.parafusosMesa));
  if (!aspecto.parafusosAlma.empty()) Label2->SetCaption(std::string(aspecto.parafusosAlma));

  const std::string sufixo =
      aspecto.figuraPorLinhas ? (cbx_recortei->Checked() ? "_2" : "_1") : "_" + cb_np->Text();
  vcl::TImage* principal = im_1->Visible() ? im_2 : im_1;
  vcl::TImage* anterior = principal == im_1 ? im_2 : im_1;
  CarregarImagem(principal, 0, 0, std::string(aspecto.figura) + sufixo + ".bmp");
  principal->Show();
  anterior->Hide();

  AtualizarDetalhe(variante);
  HabilitarPorVariante(variante);
  MostrarAcos();
  AtualizarDimensoes();
}

void Tfligt::AtualizarDetalhe(int variante) {
  const AspectoVariante& aspecto = Aspecto(variante);
  if (aspecto.detalhe.empty()) {
    im_3->Hide();
    im_4->Hide();
    return;
  }
  const bool duasLinhas = cbx_recortei->Checked();
  vcl::TImage* detalhe = im_3->Visible() ? im_4 : im_3;
  vcl::TImage* anterior = detalhe == im_3 ? im_4 : im_3;
  detalhe->Canvas().Clear();
  CarregarImagem(detalhe, aspecto.detalheLeft, aspecto.detalheTop,
                 std::string(aspecto.detalhe) + (duasLinhas ? "__2" : "__1") + ".bmp");
  if (!detalhe->Picture().Empty()) {
    detalhe->SetWidth(detalhe->Picture().Width());
    detalhe->SetHeight(detalhe->Picture().Height());
  }
  detalhe->Show();
  anterior->Hide();
  detalhe->SetTransparent(true);
  vcl::TCanvas& canvas = detalhe->Canvas();
  canvas.Brush().SetStyle(vcl::TBrushStyle::bsClear);
  canvas.Font().SetName("Arial");
  canvas.Font().SetSize(8);
  canvas.Font().SetColor(vcl::clBlack);
  const CasoDetalhe caso = duasLinhas           ? CasoDetalhe::DuasLinhas
                           : CodigoCantoneira27() ? CasoDetalhe::UmaLinhaCodigo27
                                                  : CasoDetalhe::UmaLinhaOutroCodigo;
  for (const RotuloDetalhe& r : RotulosDetalhe()) {
    if (r.detalhe != aspecto.detalhe || r.caso != caso) continue;
    for (const auto& [texto, x] : r.textos) canvas.TextOut(x, r.y, std::string(texto));
  }
}

void Tfligt::HabilitarPorVariante(int variante) {
  const auto em = [variante](std::initializer_list<int> variantes) {
    return std::find(variantes.begin(), variantes.end(), variante) != variantes.end();
  };
  const auto seguir = [this](vcl::TControl* guia, std::initializer_list<vcl::TControl*> controles) {
    for (vcl::TControl* c : controles) {
      if (dynamic_cast<vcl::TCustomEdit*>(c) != nullptr)
        HabilitarCampo(c, guia->Enabled());
      else
        c->SetEnabled(guia->Enabled());
    }
  };
  vcl::TEdit* const e17 = Entrada(17);
  if (variante != 1) {
    BloquearDimensoes(TipoSecao(lbl_perfil2->Caption()), e17, Entrada(18), nullptr, Entrada(19), nullptr);
    BitBtn4->SetEnabled(true);
  } else {
    HabilitarCampo(e17, false);
    seguir(e17, {Entrada(18), Entrada(19), BitBtn4});
  }
  BitBtn5->SetEnabled(em({2, 4}));
  seguir(BitBtn5, {Entrada(22), Entrada(23)});
  cb_np->SetEnabled(em({1, 2, 4}));
  seguir(cb_np, {Entrada(46), Entrada(47), Entrada(48), BitBtn10, BitBtn6, CheckBox1});
  BitBtn3->SetEnabled(!rb1->Checked());
  seguir(BitBtn3, {Entrada(11), Entrada(3), Entrada(4), cbx_rosca});
  cbx_recortei->SetEnabled(!rb1->Checked());
  HabilitarCampo(Entrada(51), variante == 1);
  HabilitarCampo(Entrada(54), em({1, 2, 3}));
  seguir(Entrada(54), {Entrada(53)});
  BitBtn2->SetEnabled(variante == 1);
  seguir(BitBtn2, {Entrada(5), Entrada(6), Entrada(55)});
  for (int n : {12, 13, 58}) HabilitarCampo(Entrada(n), em({1, 2, 4}));
  for (int n : {21, 32}) HabilitarCampo(Entrada(n), !rb1->Checked());
  HabilitarCampo(Entrada(20), true);
  for (int n : {59, 31, 16}) HabilitarCampo(Entrada(n), DuasLinhas());
}

void Tfligt::AtualizarDimensoes() {
  for (const PerfilFormulario& p : Perfis()) {
    vcl::TEdit* primeira = Entrada(p.entradas[0]);
    if (!primeira->Enabled()) continue;
    const int codigo = TipoSecao(Find<vcl::TLabel>(p.rotulo)->Caption());
    std::array<vcl::TEdit*, 4> e{};
    for (int i = 0; i < 4; ++i) {
      if (p.entradas[i] != 0) e[i] = Entrada(p.entradas[i]);
      if (!p.legendas[i].empty()) Find<vcl::TLabel>(p.legendas[i])->SetCaption(SimboloDimensao(i, codigo));
    }
    BloquearDimensoes(codigo, e[0], e[1], e[2], e[3], nullptr);
  }
}

void Tfligt::MostrarAcos() {
  MostrarAco("");
  const int variante = Variante();
  if (variante != 0)
    for (std::string_view elemento : Aspecto(variante).elementos) MostrarAco(elemento);
  AjustarGradeAco();
  btn_aco3->SetTop(sg_aco->Top() + sg_aco->Height() + 4);
}

// ----- Virtual operations

void Tfligt::AtualizarUnidades() {
  Label10->SetCaption(TextoUnidade(true, false));
  Label37->SetCaption(TextoUnidade(true, false) + "." + TextoUnidade(false, true));
}

void Tfligt::CriarFlechas() {
  CriarFlecha(Entrada(11), 17);
  CriarFlecha(Entrada(46), 17);
  CriarFlecha(cb_np, 25);
  CriarFlecha(BitBtn4, 3);
  CriarFlecha(BitBtn5, 3);
  CriarFlecha(BitBtn7, 3);
  CriarFlecha(BitBtn8, 3);
}

void Tfligt::SelecionarPerfil(int tag) {
  const auto p = std::find_if(Perfis().begin(), Perfis().end(), [tag](const PerfilFormulario& f) { return f.tag == tag; });
  if (p != Perfis().end()) {
    vcl::TLabel* rotulo = Find<vcl::TLabel>(p->rotulo);
    CopiarTexto(areaPerfil[3], "cm");
    CopiarTexto(areaPerfil[0], rotulo->Caption());
    familias.fill(0);
    std::size_t i = 0;
    for (; i < p->familias.size(); ++i) familias[i] = p->familias[i];
    familias[i] = kFimFamilias;
    if (Execute(areaPerfil[0].data(), areaPerfil[1].data(), areaPerfil[3].data(), dimensoesPerfil.data(),
                familias.data(), "PADRAO") != 0) {
      AtualizarOpcoes(0);
      for (int d = 0; d < 4; ++d)
        if (p->entradas[d] != 0) MostrarValor(dimensoesPerfil[d], Entrada(p->entradas[d]));
      rotulo->SetCaption(std::string(areaPerfil[0].data(), strnlen(areaPerfil[0].data(), areaPerfil[0].size())));
    }
  }
  AtualizarOpcoes(0);
  HabilitarCampo(Entrada(18), CodigoCantoneira27());
}

void Tfligt::CarregarDados(ini::TIniFile& arquivo) {
  if (viga_ != nullptr && conector_ != nullptr) LerRegistros(arquivo, *viga_, *conector_);
  lb1->SetCaption(arquivo.ReadString(kSecaoPerfil, "lb1", kTextoSelecionarPerfil));
  lb2->SetCaption(arquivo.ReadString(kSecaoPerfil, "lb2", kTextoSelecionarPerfil));
  Label12->SetCaption(arquivo.ReadString(kSecaoParafuso, "Label12", "Selecionar"));
  Label36->SetCaption(arquivo.ReadString(kSecaoParafuso, "Label36", "Selecionar"));
  const std::array<vcl::TRadioButton*, 5> variantes = {rb1, rb2, rb3, rb4, rb5};
  for (std::size_t i = 0; i < variantes.size(); ++i)
    variantes[i]->SetChecked(arquivo.ReadBool(kSecaoVariante, variantes[i]->Name(), i == 0));
  // The bolt count and the thread of the web or plate bolts, which the drawing and the height of
  // the web angles depend on, come back with the project. Variants 3 and 5 keep the counts of the
  // variant shown before them, so the project says which list the disabled box showed.
  PreencherParafusos(arquivo.ReadBool(kSecaoVariante, kChaveListaCantoneiras, false) ? kParafusosCantoneiras
                                                                                     : kParafusosChapa);
  AtualizarOpcoes(2);
  const int np = arquivo.ReadInteger(kSecaoVariante, "cb_np", 0);
  cb_np->SetItemIndex(np >= 0 && np < cb_np->Items().Count() ? np : 0);
  CheckBox1->SetChecked(arquivo.ReadBool(kSecaoVariante, "CheckBox1", false));
  for (const char* elemento : {"Viga1", "Viga2", "Viga", "Pilar", "Chapa", "Cant. da alma", "Cant. da mesa",
                               "Enrijecedor"})
    DialogoAco()->AdicionarElemento(elemento);
  AtualizarOpcoes(0);
}

void Tfligt::SalvarDados(ini::TIniFile& arquivo) {
  if (viga_ != nullptr && conector_ != nullptr) GravarRegistros(arquivo, *viga_, *conector_);
  for (vcl::TRadioButton* b : {rb1, rb2, rb3, rb4, rb5}) arquivo.WriteBool(kSecaoVariante, b->Name(), b->Checked());
  arquivo.WriteInteger(kSecaoVariante, "cb_np", cb_np->ItemIndex() < 0 ? 0 : cb_np->ItemIndex());
  arquivo.WriteBool(kSecaoVariante, kChaveListaCantoneiras, ParafusosDasCantoneiras());
  arquivo.WriteBool(kSecaoVariante, "CheckBox1", CheckBox1->Checked());
  arquivo.WriteString(kSecaoPerfil, "lb1", lb1->Caption());
  arquivo.WriteString(kSecaoPerfil, "lb2", lb2->Caption());
  arquivo.WriteString(kSecaoParafuso, "Label12", Label12->Caption());
  arquivo.WriteString(kSecaoParafuso, "Label36", Label36->Caption());
}

void Tfligt::Fechar() { Close(); }

int Tfligt::SelecionarAcos() {
  Tfaco& aco = *DialogoAco();
  aco.LimparGrade();
  const int variante = Variante();
  if (variante != 0) {
    const AspectoVariante& aspecto = Aspecto(variante);
    for (std::string_view elemento : aspecto.elementos) aco.MostrarElemento(elemento);
    aco.DefinirLinhas(static_cast<int>(aspecto.elementos.size()));
  }
  aco.ShowModal();
  MostrarAcos();
  return 1;
}

void Tfligt::LiberarEntradas() {
  for (vcl::TControl* entrada : ListaEntradas()) HabilitarCampo(entrada, true);
  AtualizarOpcoes(0);
  AtualizarOpcoes(2);
}

// ----- Handlers

void Tfligt::rb1Click(vcl::TObject* /*Sender*/) { AtualizarOpcoes(2); }

void Tfligt::cb_npChange(vcl::TObject* /*Sender*/) { AtualizarOpcoes(0); }

void Tfligt::cbx_recorteiClick(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(0);
  for (int n : {11, 19, 17}) TratarAlteracao(Entrada(n), kTeclaCompletar);
}

void Tfligt::BitBtn7Click(vcl::TObject* Sender) { BitBtn4Click(Sender); }

void Tfligt::BitBtn6Click(vcl::TObject* Sender) {
  const auto* botao = dynamic_cast<const vcl::TComponent*>(Sender);
  const bool alma = botao != nullptr && botao->Tag() == 1;
  vcl::TLabel* rotulo = alma ? Label12 : Label36;
  const std::string antes = rotulo->Caption();
  SelecionarParafuso(true, Entrada(alma ? 47 : 3), Entrada(alma ? 48 : 4), rotulo);
  if (rotulo->Caption() != antes) textoParafuso = rotulo->Caption();
}

void Tfligt::BitBtn9Click(vcl::TObject* /*Sender*/) { MostrarVigaMista(); }

void Tfligt::MostrarVigaMista() {
  if (fkalvora_ == nullptr || viga_ == nullptr) return;
  // The beam and its connectors are project data: what the composite-beam forms changed in them
  // is a change of the project.
  fkalvora_->Exibir();
  const kalvora::EST_kalvora vigaAntes = *viga_;
  const kalvora::EST_conector conectorAntes = *conector_;
  fkalvora_->ShowModal();
  if (!(*viga_ == vigaAntes) || !(*conector_ == conectorAntes)) DefinirModificado(true);
}

}  // namespace pelvarn::composite
