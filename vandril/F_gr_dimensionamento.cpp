#include "vandril/F_gr_dimensionamento.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/text/AsciiCase.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"
#include "vandril/Arquivos.h"
#include "vandril/Favoritos.h"
#include "vandril/Secoes.h"
#include "vandril/U_dim_sort.h"

namespace pelvarn::vandril {

__attribute__((visibility("default"))) TFrm_GR_Dim* Frm_GR_Dim = nullptr;

const std::array<std::string_view, kNumeroTipos> kLegendasTipos = {
    "U   (Formado a frio)",
    "2U (F.F.)  opostos pelas mesas",
    "2U (F.F.)  opostos pelas almas",
    "Cantoneira (F.F.)",
    "2 Cantoneiras (F.F.) opostas pelas abas",
    "2 Cantoneiras (F.F.) opostas pelas mesas",
    "2 Cantoneiras (F.F.) opostas pelo vértice",
    "Cartola (F.F.)",
    "U Enrigecido",
    "Caixa (F.F.)",
    "I Enrigecido",
    "Box (F.F.)",
    "Tubo circular (F.F.)",
    "Cantoneira Laminada",
    "2 Cantoneiras (Lam.) opostas pelas abas",
    "2 Cantoneiras (Lam.) opostas pelas mesas",
    "2 Cantoneiras (Lam.) opostas pelo vértice",
    "2 Cantoneiras (Lam.) em cruz",
    "2 Cantoneiras (Lam.) em Z",
    "Tee (Lam.)",
    "U (Lam.)",
    "Perfil I Laminado",
    "Redondo",
    "Perfil I da Açominas",
    "PS",
    "CS",
    "VS",
    "Cantoneira de abas diferentes",
};

namespace {

constexpr std::array<std::string_view, kNumeroTipos> kPrefixos = {
    "[", "[] ", "][", "L", "2L", "LL ", "><", "CART", "UENR", "CA", "IENR", "BOX ", "TUBO", "LLM ",
    "2LLM", "LLLM", "VVLM ", "LXLM", "LZLM", "TEE", "ULAM", "ILAM", "RED", "W", "PS", "CS", "VS", "LLMD",
};

// Favourite lines of these types carry the family word.
constexpr int kCatalogosComPalavra[] = {kULaminado, kW, kCS, kVS};
// Types whose designation is the catalogue's and is not rebuilt from the fields.
constexpr int kTiposNaoRecompostos[] = {kILaminado, kCS, kVS};
// Types whose designation and area come from the selected catalogue line.
constexpr int kTiposDeCatalogo[] = {kULaminado, kILaminado, kW, kCS, kVS};

constexpr const char* kFormatoCampo = "##0.##";
constexpr const char* kFormatoEspessura = "###0.##";
constexpr double kPadraoCampo = -10.0;
constexpr int kPassosExtras = 5;  // search bound beyond the number of types
constexpr vcl::Char kBackspace = 8;
constexpr std::string_view kSeparadoresMassa = " \t";
constexpr int kPalavraMassa = 2;  // the catalogue line's third word: the channel's mass per metre
// The dimensions handed back in the caller's records 0 to 7, in that order.
constexpr const char* kNomesDimensoes[VANDRIL_DIMENSOES] = {"d", "b", "c", "t", "B", "bf", "tf", "tw"};
constexpr const char* kPerfilInvalido =
    "Perfil inválido: a área, o momento de inércia e as dimensões do perfil devem ser números positivos.";

template <std::size_t N>
bool Entre(int tipo, const int (&tipos)[N]) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

std::string PrimeiraPalavraAteBranco(const std::string& texto) { return texto.substr(0, texto.find(' ')); }

// Copies a text into a caller's field of VANDRIL_CAMPO characters: at most 99 and the NUL.
void CopiarParaCampo(char* campo, const std::string& texto) {
  const std::size_t n = std::min(texto.size(), static_cast<std::size_t>(VANDRIL_CAMPO - 1));
  std::memcpy(campo, texto.data(), n);
  campo[n] = '\0';
}

std::string LerCampo(const char* campo) { return std::string(campo, strnlen(campo, VANDRIL_CAMPO - 1)); }

// Whether `parte` stands in `texto` as whole words: 'W 150 x 13' is in 'W 150 x 13 TR 2' but not in
// 'W 150 x 13.5'.
bool ContemPalavras(const std::string& texto, const std::string& parte) {
  for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) {
    const std::size_t fim = p + parte.size();
    const bool inicioLivre = p == 0 || texto[p - 1] == ' ' || parte.empty() || parte.front() == ' ';
    const bool fimLivre = fim == texto.size() || texto[fim] == ' ' || parte.empty() || parte.back() == ' ';
    if (inicioLivre && fimLivre) return true;
  }
  return false;
}

// Resets the refresh guard however the refresh ends.
struct Guarda {
  bool& ativa;
  ~Guarda() { ativa = false; }
};

}  // namespace

std::string PrefixoDoTipo(int tipo) {
  if (tipo < 0 || tipo >= kNumeroTipos) return "[";
  return std::string(kPrefixos[static_cast<std::size_t>(tipo)]);
}

std::string PrefixoDoFavorito(int tipo) {
  if (Entre(tipo, kCatalogosComPalavra) || tipo < 0 || tipo >= kNumeroTipos) return {};
  std::string prefixo(kPrefixos[static_cast<std::size_t>(tipo)]);
  while (!prefixo.empty() && prefixo.back() == ' ') prefixo.pop_back();
  return prefixo + " ";
}

std::string FiguraDoTipo(int tipo) {
  char nome[32];
  std::snprintf(nome, sizeof nome, "%02d_perfil.bmp", tipo);
  return nome;
}

std::string IconeDoTipo(int tipo) {
  char nome[32];
  std::snprintf(nome, sizeof nome, "%02d_icone.bmp", tipo);
  return nome;
}

// ---------------------------------------------------------------------------------------------

TFrm_GR_Dim::TFrm_GR_Dim(vcl::TComponent* owner) : vcl::TForm(owner, "TFrm_GR_Dim") {
  LoadFromResource("TFrm_GR_Dim");
  cb_desvia = Find<vcl::TComboBoxEx>("cb_desvia");
  imlist = Find<vcl::TImageList>("imlist");
  CmbBx_Perfil = Find<vcl::TComboBox>("CmbBx_Perfil");
  Img_Perfil = Find<vcl::TImage>("Img_Perfil");
  Edt_d = Find<vcl::TEdit>("Edt_d");
  Edt_b = Find<vcl::TEdit>("Edt_b");
  Edt_c = Find<vcl::TEdit>("Edt_c");
  Edt_t = Find<vcl::TEdit>("Edt_t");
  Edt_bb = Find<vcl::TEdit>("Edt_bb");
  Lbl_d = Find<vcl::TLabel>("Lbl_d");
  Lbl_b = Find<vcl::TLabel>("Lbl_b");
  Lbl_c = Find<vcl::TLabel>("Lbl_c");
  Lbl_t = Find<vcl::TLabel>("Lbl_t");
  Lbl_bb = Find<vcl::TLabel>("Lbl_bb");
  Lbl_mm_d = Find<vcl::TLabel>("Lbl_mm_d");
  Lbl_mm_b = Find<vcl::TLabel>("Lbl_mm_b");
  Lbl_mm_c = Find<vcl::TLabel>("Lbl_mm_c");
  Lbl_mm_t = Find<vcl::TLabel>("Lbl_mm_t");
  Lbl_mm_bb = Find<vcl::TLabel>("Lbl_mm_bb");
  Lbl_Dimen = Find<vcl::TStaticText>("Lbl_Dimen");
  Lbl_Area = Find<vcl::TStaticText>("Lbl_Area");
  Lbl_UniComp = Find<vcl::TLabel>("Lbl_UniComp");
  Lbl_Inercia = Find<vcl::TLabel>("Lbl_Inercia");
  LstBx_Favoritos = Find<vcl::TListBox>("LstBx_Favoritos");
  Lbl_Dim = Find<vcl::TLabel>("Lbl_Dim");
  Btn_Adiciona = Find<vcl::TButton>("Btn_Adiciona");
  Btn_Remove = Find<vcl::TButton>("Btn_Remove");
  Button1 = Find<vcl::TButton>("Button1");
  But_Organizar = Find<vcl::TButton>("But_Organizar");
  B_Ok = Find<vcl::TBitBtn>("B_Ok");
  B_Cancel = Find<vcl::TBitBtn>("B_Cancel");
  B_Aplic = Find<vcl::TBitBtn>("B_Aplic");
}

void TFrm_GR_Dim::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("FormCreate", this, &TFrm_GR_Dim::FormCreate);
  t.Add("cb_desviaChange", this, &TFrm_GR_Dim::cb_desviaChange);
  t.Add("CmbBx_PerfilChange", this, &TFrm_GR_Dim::CmbBx_PerfilChange);
  t.Add("Img_PerfilMouseDown", this, &TFrm_GR_Dim::Img_PerfilMouseDown);
  t.Add("Edt_dChange", this, &TFrm_GR_Dim::Edt_dChange);
  t.Add("Edt_bbKeyPress", this, &TFrm_GR_Dim::Edt_bbKeyPress);
  t.Add("B_OkClick", this, &TFrm_GR_Dim::B_OkClick);
  t.Add("B_AplicClick", this, &TFrm_GR_Dim::B_AplicClick);
  t.Add("B_CancelClick", this, &TFrm_GR_Dim::B_CancelClick);
  t.Add("Btn_AdicionaClick", this, &TFrm_GR_Dim::Btn_AdicionaClick);
  t.Add("Btn_RemoveClick", this, &TFrm_GR_Dim::Btn_RemoveClick);
  t.Add("Button1Click", this, &TFrm_GR_Dim::Button1Click);
  t.Add("LstBx_FavoritosDblClick", this, &TFrm_GR_Dim::LstBx_FavoritosDblClick);
  t.Add("LstBx_FavoritosKeyPress", this, &TFrm_GR_Dim::LstBx_FavoritosKeyPress);
  t.Add("But_OrganizarClick", this, &TFrm_GR_Dim::But_OrganizarClick);
}

EST_tipo_perfil* TFrm_GR_Dim::Registro(int i) const {
  if (tipos == nullptr || i < 0 || i >= kNumeroTipos) return nullptr;
  return tipos[i];
}

bool TFrm_GR_Dim::Habilitado(int i) const {
  const EST_tipo_perfil* r = Registro(i);
  return r != nullptr && r->habilitado > 0.0f;
}

std::vector<vcl::TEdit*> TFrm_GR_Dim::Campos() const { return {Edt_d, Edt_b, Edt_c, Edt_t, Edt_bb}; }

// ---- type list

void TFrm_GR_Dim::PreencherTipos() {
  cb_desvia->Items().Clear();
  for (int i = 0; i < kNumeroTipos; ++i) {
    if (!Habilitado(i)) continue;
    Registro(i)->posicao = static_cast<float>(cb_desvia->Items().Count());
    cb_desvia->AddItem(CmbBx_Perfil->Items()[i], i);
  }
}

int TFrm_GR_Dim::TipoAtual() const { return CmbBx_Perfil->ItemIndex(); }

void TFrm_GR_Dim::SelecionarPosicao(int posicao) {
  // Only the listed (enabled) records hold a place of the list; a disabled record keeps whatever
  // its caller wrote there.
  for (int i = 0; i < kNumeroTipos; ++i) {
    const EST_tipo_perfil* r = Registro(i);
    if (r != nullptr && r->habilitado > 0.0f && std::lround(r->posicao) == posicao)
      CmbBx_Perfil->SetItemIndex(static_cast<int>(std::lround(r->tipo)));
  }
  CmbBx_PerfilChange(nullptr);
}

void TFrm_GR_Dim::SincronizarIcone(int tipo) {
  if (Habilitado(tipo)) cb_desvia->SetItemIndex(static_cast<int>(std::lround(Registro(tipo)->posicao)));
}

void TFrm_GR_Dim::SelecionarTipo(int i) {
  const int ultimo = kNumeroTipos - 1;
  for (int passo = 0; passo < kNumeroTipos + kPassosExtras; ++passo) {
    if (i < 0) i = ultimo;
    if (Habilitado(i)) break;
    i = i + 1 > ultimo ? 0 : i + 1;
  }
  if (i < 0) i = ultimo;
  if (i > ultimo) i = 0;

  DadosPerfil_Modelo(dados_, i);
  const bool padrao = DadosPerfil_Padrao(dados_);
  Btn_Adiciona->SetEnabled(!padrao);
  Btn_Remove->SetEnabled(!padrao);
  But_Organizar->SetEnabled(!padrao);
  CmbBx_Perfil->SetItemIndex(i);
  SincronizarIcone(i);
  if (const auto figura = vcl::FindPicture(FiguraDoTipo(i))) {
    try {
      Img_Perfil->Picture().LoadFromFile(*figura);
    } catch (const vcl::Exception&) {
      // An unreadable picture leaves the previous one.
    }
  }
  CarregarFavoritos(i);
  for (vcl::TEdit* campo : {Edt_d, Edt_b, Edt_c, Edt_t}) campo->SetReadOnly(padrao);

  const Valores v = LerValoresPorNome();
  const bool temD = v.d != kSemDimensao, temB = Alternativo(v.b, v.bf) != kSemDimensao,
             temC = Alternativo(v.c, v.tf) != kSemDimensao, temT = Alternativo(v.t, v.tw) != kSemDimensao,
             temBB = v.B != kSemDimensao;
  std::string cabecalho;
  auto coluna = [&cabecalho](bool tem, vcl::TLabel* rotulo, const char* letra) {
    if (!tem) return;
    rotulo->SetCaption(letra);
    cabecalho += (cabecalho.empty() ? "" : "    ") + std::string(letra);
  };
  coluna(temD, Lbl_d, "d");
  coluna(temB, Lbl_b, "b");
  coluna(temC, Lbl_c, "c");
  coluna(temT, Lbl_t, "t");
  coluna(temBB, Lbl_bb, "B");
  static constexpr struct {
    int tipo;
    std::string_view cabecalho;
  } kCabecalhosFlanges[] = {{kPS, " d   bf   tf   tw"}, {kCS, "CS"},       {kVS, "VS"},
                            {kILaminado, "ILAM"},       {kW, "W"},         {kULaminado, " d      Peso"}};
  for (const auto& c : kCabecalhosFlanges) {
    if (c.tipo != i) continue;
    Lbl_b->SetCaption("bf");
    Lbl_c->SetCaption("tf");
    Lbl_t->SetCaption("tw");
    cabecalho = c.cabecalho;
  }
  Lbl_Dim->SetCaption(cabecalho);
  Lbl_Dimen->SetCaption(PrefixoDoTipo(i));
}

// ---- refresh

TFrm_GR_Dim::Valores TFrm_GR_Dim::LerValoresPorNome() const {
  return {DadosPerfil_Valor(dados_, "d"),  DadosPerfil_Valor(dados_, "b"),  DadosPerfil_Valor(dados_, "c"),
          DadosPerfil_Valor(dados_, "t"),  DadosPerfil_Valor(dados_, "B"),  DadosPerfil_Valor(dados_, "bf"),
          DadosPerfil_Valor(dados_, "tf"), DadosPerfil_Valor(dados_, "tw")};
}

void TFrm_GR_Dim::HabilitarDimensao(bool habilitar, vcl::TLabel* rotulo, vcl::TLabel* unidade, vcl::TEdit* campo) {
  const vcl::TColor cor = habilitar ? vcl::clWindowText : vcl::clInactiveCaption;
  rotulo->Font().SetColor(cor);
  unidade->Font().SetColor(cor);
  if (!habilitar) {
    campo->SetText("");
    campo->SetEnabled(false);
    campo->SetColor(vcl::clWindow);
  } else {
    campo->SetEnabled(true);
  }
}

void TFrm_GR_Dim::EscreverCampo(vcl::TEdit* campo, double valor, const char* formato) {
  campo->SetText(valor < 0.0 ? std::string() : text::FormatFloat(valor, formato));
}

void TFrm_GR_Dim::Atualizar(int modo) {
  if (guarda_) return;
  guarda_ = true;
  const Guarda guarda{guarda_};
  const int tipo = TipoAtual();
  if (modo < 10) DadosPerfil_Modelo(dados_, tipo);
  const std::string designacao = DadosPerfil_Designacao(dados_);
  Valores v = LerValoresPorNome();
  if (v.B == kNaoDado) v.B = 0.0;

  const bool temFlanges = DadosPerfil_IndiceDimensao(dados_, "tf") >= 1;
  const double b = Alternativo(v.b, v.bf), c = Alternativo(v.c, v.tf), t = Alternativo(v.t, v.tw);
  HabilitarDimensao(DadosPerfil_IndiceDimensao(dados_, "d") >= 1, Lbl_d, Lbl_mm_d, Edt_d);
  HabilitarDimensao(DadosPerfil_IndiceDimensao(dados_, "B") >= 1, Lbl_bb, Lbl_mm_bb, Edt_bb);
  HabilitarDimensao(DadosPerfil_IndiceDimensao(dados_, "b") >= 1 || DadosPerfil_IndiceDimensao(dados_, "bf") >= 1,
                    Lbl_b, Lbl_mm_b, Edt_b);
  HabilitarDimensao(DadosPerfil_IndiceDimensao(dados_, "c") >= 1 || temFlanges, Lbl_c, Lbl_mm_c, Edt_c);
  HabilitarDimensao(DadosPerfil_IndiceDimensao(dados_, "t") >= 1 || DadosPerfil_IndiceDimensao(dados_, "tw") >= 1,
                    Lbl_t, Lbl_mm_t, Edt_t);

  const bool padrao = DadosPerfil_Padrao(dados_);
  for (vcl::TEdit* campo : Campos()) campo->SetReadOnly(padrao);
  if (tipo == kDuasCantoneirasAbas || tipo == kDuasCantoneirasMesas) Edt_bb->SetReadOnly(false);

  if (modo != 10) {
    const double valores[] = {v.d, b, c, t, v.B};
    const std::vector<vcl::TEdit*> campos = Campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
      if (campos[i]->Enabled()) EscreverCampo(campos[i], valores[i], kFormatoCampo);
    }
  }
  if (!Entre(tipo, kTiposNaoRecompostos)) Lbl_Dimen->SetCaption(designacao);
  CalcularResultados(v, temFlanges);
}

void TFrm_GR_Dim::CalcularResultados(const Valores& v, bool comFlanges) {
  Dimensoes s;
  s.d = static_cast<float>(v.d);
  s.B = static_cast<float>(v.B);
  s.b = static_cast<float>(comFlanges ? v.bf : v.b);
  s.c = static_cast<float>(comFlanges ? v.tf : v.c);
  s.t = static_cast<float>(comFlanges ? v.tw : v.t);
  s.m = MassaSelecionada();
  const int tipo = TipoAtual();
  valorArea_ = CalcularArea(tipo, s);
  valorInercia_ = CalcularInercia(tipo, s, valorArea_);
  Lbl_Area->SetCaption(TextoArea(valorArea_, unidade_));
  Lbl_Inercia->SetCaption(TextoInercia(valorInercia_, unidade_));
}

float TFrm_GR_Dim::MassaSelecionada() const {
  const int k = LstBx_Favoritos->ItemIndex();
  if (k < 0) return 0.0f;
  return CampoNumerico(LstBx_Favoritos->Items()[k], kPalavraMassa, std::string(kSeparadoresMassa));
}

double TFrm_GR_Dim::TextoParaNumero(const std::string& texto, double padrao) {
  if (texto.empty()) return padrao;
  for (char ch : texto) {
    const bool aceito = (ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == 'E' || ch == 'e' || ch == ' ';
    if (!aceito) return padrao;
  }
  std::string comPonto = texto;
  for (char& ch : comPonto)
    if (ch == ',') ch = '.';
  return text::ParseLeadingNumber(comPonto).value;
}

// ---- handlers

// Numbers are read and written with '.' whatever the locale (platform/text), so creating the window
// has nothing to set.
void TFrm_GR_Dim::FormCreate(vcl::TObject*) {}

void TFrm_GR_Dim::Edt_dChange(vcl::TObject*) {
  const int tipo = TipoAtual();
  if (Entre(tipo, kTiposNaoRecompostos)) return;
  std::string texto = tipo == kCantoneiraAbasDiferentes ? std::string() : PrimeiraPalavraAteBranco(Lbl_Dimen->Caption());
  texto += " ";
  for (vcl::TEdit* campo : Campos()) {
    if (!campo->Enabled()) continue;
    const double valor = TextoParaNumero(campo->Text(), kPadraoCampo);
    texto += valor >= 0.0 ? text::FloatToStr(valor) + " " : "0 ";
  }
  for (char& ch : texto)
    if (ch == ',') ch = '.';
  DadosPerfil_LerTexto(dados_, texto);
  Atualizar(10);
}

void TFrm_GR_Dim::Edt_bbKeyPress(vcl::TObject*, vcl::Char& Key) {
  const bool aceito = (Key >= U'0' && Key <= U'9') || Key == U'.' || Key == U'-' || Key == kBackspace;
  if (!aceito) Key = 0;
}

void TFrm_GR_Dim::cb_desviaChange(vcl::TObject*) { SelecionarPosicao(cb_desvia->ItemIndex()); }

void TFrm_GR_Dim::CmbBx_PerfilChange(vcl::TObject*) {
  try {
    SelecionarTipo(CmbBx_Perfil->ItemIndex());
    DadosPerfil_Modelo(dados_, TipoAtual());
    Atualizar(0);
  } catch (const std::exception&) {
    // A failed change of type leaves the window as it was left.
  }
}

void TFrm_GR_Dim::Img_PerfilMouseDown(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState, int, int) {
  if (LstBx_Favoritos->Items().Count() > 0) LstBx_Favoritos->SetItemIndex(0);
  if (Button == vcl::mbLeft) {
    if (TipoAtual() == 0) {
      cb_desvia->SetItemIndex(cb_desvia->Items().Count() - 1);
      cb_desviaChange(nullptr);
    } else {
      int i = TipoAtual() - 1;
      for (int passo = 0; passo < kNumeroTipos + kPassosExtras; ++passo) {
        if (i < 0) i = kNumeroTipos - 1;
        if (Habilitado(i)) break;
        --i;
      }
      SelecionarTipo(i);
    }
  } else {
    SelecionarTipo(TipoAtual() + 1);
  }
  DadosPerfil_Modelo(dados_, TipoAtual());
  Atualizar(0);
  for (vcl::TEdit* campo : Campos()) campo->SetText("");
  Lbl_Area->SetCaption("");
  Lbl_Dimen->SetCaption(PrimeiraPalavraAteBranco(Lbl_Dimen->Caption()));
  SincronizarIcone(TipoAtual());
}

bool TFrm_GR_Dim::PerfilValido() const {
  const auto positivo = [](double v) { return std::isfinite(static_cast<float>(v)) && static_cast<float>(v) > 0.0f; };
  if (!positivo(valorArea_) || !positivo(valorInercia_)) return false;
  for (const char* nome : kNomesDimensoes) {
    const double v = DadosPerfil_Valor(dados_, nome);
    if (v == kSemDimensao) continue;
    const bool folga = std::string_view(nome) == "B";
    if (folga && (v == kNaoDado || v == 0.0)) continue;
    if (!positivo(v)) return false;
  }
  return true;
}

void TFrm_GR_Dim::B_AplicClick(vcl::TObject*) {
  if (!PerfilValido()) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Warning, "", kPerfilInvalido);
    return;
  }
  confirmado_ = true;
  designacao_ = Lbl_Dimen->Caption();
  area_ = Lbl_Area->Caption();
  inercia_ = Lbl_Inercia->Caption();
}

void TFrm_GR_Dim::B_OkClick(vcl::TObject* Sender) {
  B_AplicClick(Sender);
  // A profile that cannot be used keeps the window open, with the message.
  if (PerfilValido()) SetModalResult(vcl::mrOk);
}

void TFrm_GR_Dim::B_CancelClick(vcl::TObject*) { SetModalResult(vcl::mrCancel); }

// ---- opening and closing

bool TFrm_GR_Dim::Executar(std::string& designacao, std::string& area, std::string& inercia,
                           const std::string& unidade) {
  guarda_ = false;
  confirmado_ = false;
  designacao_ = designacao;
  area_ = area;
  inercia_ = inercia;
  valorArea_ = static_cast<float>(text::ParseLeadingNumber(area_).value);
  unidade_ = text::AsciiLowerCase(unidade);
  Lbl_UniComp->SetCaption(unidade_ + "²");
  Lbl_Dimen->SetCaption(designacao_);
  Lbl_Area->SetCaption(area_);

  const int k = std::max(TipoDaDesignacao(designacao_), 0);
  int anteriores = 0;
  for (int i = 0; i < std::min(k, kNumeroTipos); ++i) {
    if (Registro(i) != nullptr && std::lround(Registro(i)->habilitado) == 1) ++anteriores;
  }
  cb_desvia->SetItemIndex(anteriores);
  SelecionarPosicao(anteriores);

  DadosPerfil_Modelo(dados_, TipoAtual());
  DadosPerfil_LerDesignacao(dados_, designacao_);
  Atualizar(11);
  SelecionarTipo(DadosPerfil_Tipo(dados_));
  Edt_dChange(nullptr);

  if (Entre(TipoAtual(), kTiposNaoRecompostos)) {
    Atualizar(0);
    SelecionarTipo(DadosPerfil_Tipo(dados_));
    DadosPerfil_LerDesignacao(dados_, designacao_);
    const Valores v = LerValoresPorNome();
    const double valores[] = {v.d, Alternativo(v.b, v.bf), Alternativo(v.c, v.tf), Alternativo(v.t, v.tw), v.B};
    const std::vector<vcl::TEdit*> campos = Campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
      if (campos[i]->Enabled()) EscreverCampo(campos[i], valores[i], campos[i] == Edt_t ? kFormatoEspessura : kFormatoCampo);
    }
    Lbl_Dimen->SetCaption(designacao_);
  }

  Atualizar(11);
  MarcarFavorito();
  ShowModal();

  if (!confirmado_) return false;
  designacao = designacao_;
  area = area_;
  inercia = inercia_;
  for (int i = 0; i < VANDRIL_DIMENSOES; ++i) {
    if (EST_tipo_perfil* r = (tipos != nullptr ? tipos[i] : nullptr))
      r->valor = static_cast<float>(DadosPerfil_Valor(dados_, kNomesDimensoes[i]));
  }
  return true;
}

bool TFrm_GR_Dim::Executar(char* designacao, char* area, char* inercia, const char* unidade) {
  std::string d = LerCampo(designacao), a = LerCampo(area), i = LerCampo(inercia);
  if (!Executar(d, a, i, LerCampo(unidade))) return false;
  CopiarParaCampo(designacao, d);
  CopiarParaCampo(area, a);
  CopiarParaCampo(inercia, i);
  return true;
}

// ---- favourites

void TFrm_GR_Dim::CarregarFavoritos(int tipo) {
  const std::string relativo = ArquivoFavoritos(tipo);
  const std::optional<std::filesystem::path> arquivo = ArquivoParaLer(relativo);
  std::optional<std::vector<std::string>> linhas;
  if (arquivo) linhas = LerLinhas(*arquivo);
  LstBx_Favoritos->Items().Clear();
  ocultas_.clear();
  if (!linhas) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Warning, "",
                                "Não foi encontrado o arquivo \n" + (PastasAtuais().programa / relativo).string());
    return;
  }
  const std::string prefixo = PrefixoDoFavorito(tipo);
  vcl::TStrings offered;
  for (const std::string& linha : *linhas) {
    // A line whose designation would not fit into the caller's field is not offered.
    const bool cabe = linha.size() <= kLinhaLida &&
                      NormalizarEspacos(FormatarFavorito(prefixo + linha)).size() <= kMaxDesignacao;
    if (cabe) {
      offered.Add(linha);
    } else {
      ocultas_.push_back(linha);
    }
  }
  LstBx_Favoritos->Items().Assign(offered);
}

void TFrm_GR_Dim::GravarFavoritos() {
  const std::string relativo = ArquivoFavoritos(TipoAtual());
  std::vector<std::string> linhas = LstBx_Favoritos->Items().Lines();
  linhas.insert(linhas.end(), ocultas_.begin(), ocultas_.end());
  const std::optional<std::filesystem::path> arquivo = ArquivoParaEscrever(relativo);
  if (!arquivo || !EscreverLinhas(*arquivo, linhas)) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, "",
                                "Não foi possível gravar o arquivo \n" +
                                    (arquivo ? *arquivo : PastasAtuais().programa / relativo).string());
  }
}

void TFrm_GR_Dim::MarcarFavorito() {
  const std::string prefixo = PrefixoDoFavorito(TipoAtual());
  const std::string& designacao = Lbl_Dimen->Caption();
  const vcl::TStrings& linhas = LstBx_Favoritos->Items();
  for (int i = 0; i < linhas.Count(); ++i) {
    if (ContemPalavras(FormatarFavorito(prefixo + linhas[i]), designacao)) {
      LstBx_Favoritos->SetItemIndex(i);
      return;
    }
  }
}

void TFrm_GR_Dim::Btn_AdicionaClick(vcl::TObject*) {
  std::vector<std::string> textos;
  for (vcl::TEdit* campo : Campos()) {
    if (campo->Enabled()) textos.push_back(campo->Text());
  }
  LstBx_Favoritos->Items().Add(LinhaFavorito(textos));
  GravarFavoritos();
}

void TFrm_GR_Dim::Btn_RemoveClick(vcl::TObject*) {
  const int k = LstBx_Favoritos->ItemIndex();
  if (k >= 0) LstBx_Favoritos->Items().Delete(k);
  GravarFavoritos();
}

void TFrm_GR_Dim::EscolherFavorito() {
  const int k = LstBx_Favoritos->ItemIndex();
  if (k < 0) return;
  const std::string linha = LstBx_Favoritos->Items()[k];
  const int tipo = TipoAtual();
  DadosPerfil_Modelo(dados_, tipo);
  DadosPerfil_LerDesignacao(dados_, linha);
  Valores v = LerValoresPorNome();
  if (v.B == kNaoDado) v.B = 0.0;
  const double valores[] = {v.d, Alternativo(v.b, v.bf), Alternativo(v.c, v.tf), Alternativo(v.t, v.tw), v.B};
  const std::vector<vcl::TEdit*> campos = Campos();
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (campos[i]->Enabled()) EscreverCampo(campos[i], valores[i], campos[i] == Edt_t ? kFormatoEspessura : kFormatoCampo);
  }
  const bool temFlanges = DadosPerfil_IndiceDimensao(dados_, "tf") >= 1;
  if (Entre(tipo, kTiposDeCatalogo)) Lbl_Dimen->SetCaption(FormatarFavorito(linha));
  // Area (catalogue types) and inertia of the line's own values.
  const float areaAntes = valorArea_;
  const std::string textoAreaAntes = Lbl_Area->Caption();
  CalcularResultados(v, temFlanges);
  if (!Entre(tipo, kTiposDeCatalogo)) {
    valorArea_ = areaAntes;
    Lbl_Area->SetCaption(textoAreaAntes);
  }
  Lbl_Dimen->SetCaption(NormalizarEspacos(Lbl_Dimen->Caption()));
}

void TFrm_GR_Dim::Button1Click(vcl::TObject*) { EscolherFavorito(); }

void TFrm_GR_Dim::LstBx_FavoritosDblClick(vcl::TObject*) { EscolherFavorito(); }

void TFrm_GR_Dim::LstBx_FavoritosKeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key != 0) EscolherFavorito();
}

void TFrm_GR_Dim::But_OrganizarClick(vcl::TObject*) {
  auto* dialogo = new TFrm_DimSort(this);
  Frm_DimSort = dialogo;
  try {
    if (dialogo->Organizar(LstBx_Favoritos, Lbl_Dim->Caption())) GravarFavoritos();
  } catch (...) {
    Frm_DimSort = nullptr;
    vcl::TObject::Free(dialogo);
    throw;
  }
  Frm_DimSort = nullptr;
  vcl::TObject::Free(dialogo);
}

}  // namespace pelvarn::vandril
