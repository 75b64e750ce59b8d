#include "connections/base_rigid/F_brig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/checks/Ancoragem.h"
#include "app/checks/FormularioBases.h"
#include "app/checks/FurosNaChapa.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::base_rigid {

namespace {

constexpr std::string_view kSecao = "KXN22";

constexpr std::string_view kElementoColuna = "Coluna";
constexpr std::string_view kElementoPlaca = "Placa de base";
constexpr std::string_view kElementoEnrijecedor = "Enrijecedor";

namespace entrada {
constexpr int fy = 3, fu = 4, fw = 5, bw = 6, Nsd = 7, Vsd = 8, Msd = 10;
constexpr int g = 11, s = 12, c = 13, a = 14, b = 15, dch = 16, B5 = 18;
constexpr int H = 20, tp = 21, B = 22, d = 23, tf = 24, bf = 25, tw = 26, Hen = 27, ten = 28, fck = 29;
constexpr int lbNbr = 36, Hc = 44, Bc = 45, D = 51, Af1 = 52, Af2 = 53, lbAisc = 63, bww = 64, bwf = 65;
}  // namespace entrada

constexpr checks::EntradasAncoragem kAncoragem = {entrada::dch, entrada::fy,     entrada::fu,     entrada::fck,
                                                  entrada::Nsd, entrada::lbNbr, entrada::lbAisc};

constexpr float kFolgaConcreto = 200.0f;  // mm: the block 100 mm around the plate
constexpr float kFolgaPlaca = 30.0f;      // mm: the plate 15 mm beyond the column depth
constexpr float kFolgaMesa = 15.0f;       // mm: anchors clear of the flange

constexpr std::string_view kMensagemAlma =
    "Os espaçamentos excedem o limite determinado pela altura da alma do perfil. Reveja a furação ou escolha um "
    "perfil com alma maior!";
constexpr std::string_view kMensagemMesa =
    "Os espaçamentos excedem o limite determinado entre as faces da chapa enrijecedora e a alma do perfil. Reveja a "
    "furação ou escolha um perfil com mesas maiores!";
constexpr std::string_view kMensagemVertical =
    "A distância vertical entre o centro do chumbador e a borda da placa de base deve ser maior que 1.5 vezes o "
    "diâmetro do chumbador!";

// The column drawing by shape; an I column with the plate not extended has its own.
struct DesenhoColuna {
  std::string_view palavra;  // the column's shape word
  bool p1;
  std::string_view figura;
};
constexpr std::array<DesenhoColuna, 6> kDesenhosColuna = {{
    {"[]", true, "brigUFF.bmp"},
    {"LL", true, "brigcant.bmp"},
    {"LLLM", true, "brigcant.bmp"},
    {"CA", true, "brigcaixav.bmp"},
    {"CA", false, "brigcaixah.bmp"},
    {"BOX", true, "brigbox.bmp"},
}};
constexpr std::string_view kDesenhoI = "brigI.bmp";
constexpr std::string_view kDesenhoINaoEstendida = "brigISL.bmp";

// The anchor layout by the number of anchors: extended plate, not extended without and with the
// inner anchors.
struct DesenhoChumbadores {
  int nch;
  std::string_view estendida, semInternos, comInternos;
};
constexpr std::array<DesenhoChumbadores, 4> kDesenhosChumbadores = {{
    {4, "brig4.bmp", "brig4SLSCI.bmp", "brig4SLCCI.bmp"},
    {6, "brig6.bmp", "brig6SLSCI.bmp", "brig6SLCCI.bmp"},
    {8, "brig8.bmp", "brig8SLSCI.bmp", "brig8SLCCI.bmp"},
    {10, "brig10.bmp", "brig10SLSCI.bmp", "brig10SLCCI.bmp"},
}};

constexpr std::array<int, 11> kFamiliasColuna = {38, 40, 41, 42, 43, 1, 11, 27, 6, 7, 49};

float Valor(const vcl::TControl* entrada) { return checks::ValorDoTexto(entrada); }

bool Em(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

}  // namespace

Tfbrig::Tfbrig(vcl::TComponent* owner) : FormularioBasePilar(owner, kAncoragem) {
  LoadFromResource("Tfbrig");
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoBaseRigida);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoBaseRigida);
  InicializarForm();
  AtualizarUnidades();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  CarregarImagem(im_homo, im_homo->Left(), im_homo->Top(), "placa_homotetica.bmp");
  CarregarImagem(im_chum, 650, 69, "chumbador_gancho.bmp");
  ListaElementos();
  LiberarEntradas();
  PreencherAiscVazio(ComprimentoAiscSemArredondar());
  AtualizarOpcoes(0);
}

void Tfbrig::RegisterHandlers(vcl::THandlerTable& table) {
  FormularioBasePilar::RegisterHandlers(table);
  table.Add("cbx_corClick", this, &Tfbrig::cbx_corClick);
  table.Add("cb_nchChange", this, &Tfbrig::cb_nchChange);
  table.Add("rb_p1Click", this, &Tfbrig::rb_p1Click);
  table.Add("cbx_abaClick", this, &Tfbrig::cbx_abaClick);
  table.Add("cbx_ciClick", this, &Tfbrig::cbx_ciClick);
}

void Tfbrig::Loaded() {
  FormularioBasePilar::Loaded();
  using formulario::Vincular;
  Vincular(*this, Label48, "Label48");
  Vincular(*this, Label46, "Label46");
  Vincular(*this, Label28, "Label28");
  Vincular(*this, Label47, "Label47");
  Vincular(*this, Label29, "Label29");
  Vincular(*this, Label131, "Label131");
  Vincular(*this, rb_com, "rb_com");
  Vincular(*this, rb_tra, "rb_tra");
  Vincular(*this, cb_nch, "cb_nch");
  Vincular(*this, cbx_aba, "cbx_aba");
  Vincular(*this, cbx_ci, "cbx_ci");
}

void Tfbrig::AtualizarUnidades() {
  FormularioBasePilar::AtualizarUnidades();
  Label48->SetCaption(TextoUnidade(true, false) + "." + TextoUnidade(false, true));
  CarregarImagem(icaixav, 18, 2, "caixav.bmp");
  CarregarImagem(icaixah, 86, 5, "caixah.bmp");
}

void Tfbrig::CriarFlechas() {
  CriarFlecha(Entrada(entrada::dch), 15);
  CriarFlecha(cb_nch, 22);
  CriarFlecha(Entrada(entrada::tp), 17);
  CriarFlecha(Entrada(entrada::D), 17);
  CriarFlecha(Entrada(entrada::Af2), 19);
  // The host supplies the column: its profile button is disabled and has no arrow.
  if (!NaBibliotecaHost()) CriarFlecha(BitBtn5, 3);
}

int Tfbrig::NumeroChumbadores() const { return InteiroDoCombo(cb_nch); }

// The anchors on the plate: the corner anchors a from the borders along H and c from them across
// B; on an extended plate, from six anchors on, a pair s above the lower corners, and from eight
// on the anchors g apart along the lower edge, set out from a.
bool Tfbrig::AncorasNaPlaca() {
  namespace en = entrada;
  const ValoresEntrada& v = Valores();
  const float H = v.Real(en::H), B = v.Real(en::B), a = v.Real(en::a), c = v.Real(en::c), dch = v.Real(en::dch);
  for (const auto& [largura, borda] : {std::pair{en::H, en::a}, std::pair{en::B, en::c}}) {
    const float L = v.Real(largura);
    if (!checks::ValidarFurosNaChapa(*this, {"de base", L, checks::GabaritoPelasBordas(L, v.Real(borda)), dch}, borda))
      return false;
  }
  const int nch = NumeroChumbadores();
  if ((cbx_aba->Checked() && ColunaI(secao_)) || nch < 6) return true;
  if (!checks::ValidarFurosNaChapa(*this, {"de base", B, v.Real(en::s), dch, c}, en::s)) return false;
  const int espacamentos = nch / 2 - 3;
  return espacamentos < 1 ||
         checks::ValidarFurosNaChapa(*this, {"de base", H, espacamentos * v.Real(en::g), dch, a}, en::g);
}

// ----- Project keys ----------------------------------------------------------------------------------

void Tfbrig::CarregarDados(ini::TIniFile& arquivo) {
  designacaoLida_ = arquivo.ReadString(kSecao, "p_coluna", kTextoSelecionarPerfil);
  lbl_perfil2->SetCaption(designacaoLida_);
  secao_ = designacaoLida_;
  auto ler = [&](std::string_view chave, bool padrao) { return arquivo.ReadBool(kSecao, chave, padrao); };
  cbx_aba->SetChecked(ler("cbx_aba", false));
  cbx_cor->SetChecked(ler("cbx_cor", true));
  cbx_lam->SetChecked(ler("cbx_lam", false));
  rb_com->SetChecked(ler("rb_com", true));
  rb_tra->SetChecked(!rb_com->Checked());
  cb_nch->SetItemIndex(arquivo.ReadInteger(kSecao, "cb_nch", 0));
  rb_p1->SetChecked(ler("rb_p1", true));
  rb_p2->SetChecked(!rb_p1->Checked());
  rb_adb->SetChecked(ler("rb_adb", true));
  rb_adm->SetChecked(ler("rb_adm", false));
  rb_adm->SetChecked(!rb_adb->Checked());
  RadioButton1->SetChecked(ler("RadioButton1", true));
  RadioButton2->SetChecked(ler("RadioButton2", true));
  RadioButton1->SetChecked(!RadioButton2->Checked());
  RB_chumbGancho->SetChecked(ler("RB_chumbGancho", true));
  RB_chumbHasteReta->SetChecked(!RB_chumbGancho->Checked());
  MetodoDeAncoragem().HabilitarPelaEscolha();
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  cbx_ci->SetChecked(ler("cbx_ci", false));
  MostrarTipoChumbador(true);
  checks::AdicionarAcos(*this, {kElementoColuna, kElementoPlaca, kElementoEnrijecedor});
}

// The framework reads its own designation key after CarregarDados: the stored one stands.
void Tfbrig::AposInicializar() {
  lbl_perfil2->SetCaption(designacaoLida_);
  secao_ = designacaoLida_;
}

void Tfbrig::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_coluna", lbl_perfil2->Caption());
  arquivo.WriteBool(kSecao, "cbx_cor", cbx_cor->Checked());
  arquivo.WriteBool(kSecao, "cbx_lam", cbx_lam->Checked());
  arquivo.WriteBool(kSecao, "rb_com", rb_com->Checked());
  arquivo.WriteInteger(kSecao, "cb_nch", cb_nch->ItemIndex());
  arquivo.WriteBool(kSecao, "rb_p1", rb_p1->Checked());
  arquivo.WriteBool(kSecao, "cbx_aba", cbx_aba->Checked());
  arquivo.WriteBool(kSecao, "cbx_ci", cbx_ci->Checked());
  arquivo.WriteBool(kSecao, "rb_adb", rb_adb->Checked());
  arquivo.WriteBool(kSecao, "rb_adm", rb_adm->Checked());
  arquivo.WriteBool(kSecao, "RadioButton1", RadioButton1->Checked());
  arquivo.WriteBool(kSecao, "RadioButton2", RadioButton2->Checked());
  arquivo.WriteBool(kSecao, "RB_chumbGancho", RB_chumbGancho->Checked());
}

// A cancelled choice leaves the form as it was: the inputs filled from the column stay as typed.
void Tfbrig::SelecionarPerfil(int /*tag*/) {
  namespace en = entrada;
  if (!checks::EscolherPerfilColuna(*this, *lbl_perfil2, kFamiliasColuna,
                                    {Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw), Entrada(en::B5)}))
    return;
  designacaoLida_ = lbl_perfil2->Caption();
  secao_ = designacaoLida_;
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  RecalcularDependentes(1);
}

// ----- Steels ------------------------------------------------------------------------------------

// The host library's column steel comes from the host: the dialog leaves it out.
int Tfbrig::SelecionarAcos() {
  if (NaBibliotecaHost()) {
    checks::EscolherAcos(*this, {kElementoPlaca, kElementoEnrijecedor});
  } else {
    checks::EscolherAcos(*this, {kElementoColuna, kElementoPlaca, kElementoEnrijecedor});
  }
  ListaElementos();
  return 1;
}

void Tfbrig::ListaElementos() { checks::ListarAcos(*this, {kElementoColuna, kElementoPlaca, kElementoEnrijecedor}); }

// ----- Options -----------------------------------------------------------------------------------

void Tfbrig::LiberarEntradas() {
  formulario::LiberarEntradasDaConstrucao(*this);
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
}

void Tfbrig::RecalcularDependentes(int modo) {
  if (modo != 1 || !Zuz().auto_completar) return;
  for (int n : {entrada::D, entrada::d, entrada::bf, entrada::tf, entrada::tw, entrada::B5, entrada::tp, entrada::dch})
    EditAlterado(n, 0);
}

void Tfbrig::AtualizarOpcoes(int modo) {
  const bool perfilI = ColunaI(secao_);
  const bool naoEstendida = cbx_aba->Checked() && perfilI;
  const int nch = NumeroChumbadores();
  if (modo == 1) {
    const auto desenho = std::find_if(kDesenhosColuna.begin(), kDesenhosColuna.end(), [&](const DesenhoColuna& x) {
      return SecaoEntre(secao_, {x.palavra}) && (secao_ != secao::Caixa() || x.p1 == rb_p1->Checked());
    });
    const std::string_view figura = desenho != kDesenhosColuna.end() ? desenho->figura
                                    : naoEstendida                   ? kDesenhoINaoEstendida
                                                                     : kDesenhoI;
    CarregarImagem(im_2, 0, 0, figura);
    DicasDimensoes(lbl_perfil2, Entrada(entrada::d), Entrada(entrada::bf), Entrada(entrada::tf), Entrada(entrada::tw),
                   Entrada(entrada::B5));
  } else if (modo == 2) {
    const auto desenho = std::find_if(kDesenhosChumbadores.begin(), kDesenhosChumbadores.end(),
                                      [nch](const DesenhoChumbadores& x) { return x.nch == nch; });
    if (desenho != kDesenhosChumbadores.end()) {
      const std::string_view figura = !naoEstendida      ? desenho->estendida
                                      : cbx_ci->Checked() ? desenho->comInternos
                                                          : desenho->semInternos;
      CarregarImagem(im_1, 54, 28, figura);
    }
  }

  vcl::TLabel* simbolos[] = {Label46, Label28, Label47, Label29, Label131};
  for (int i = 0; i < 5; ++i) simbolos[i]->SetCaption(SimboloDimensao(i, secao_, ConstrucaoAtual()));
  BloquearDimensoes(secao_, Entrada(entrada::d), Entrada(entrada::bf), Entrada(entrada::tf), Entrada(entrada::tw),
                    Entrada(entrada::B5), ConstrucaoAtual());
  cbx_aba->SetEnabled(perfilI);
  if (!perfilI) cbx_aba->SetChecked(false);
  const bool aba = cbx_aba->Checked();
  const bool ci = cbx_ci->Checked();
  HabilitarCampo(Entrada(entrada::s), !aba || (nch == 8 && !ci) || nch == 10);
  HabilitarCampo(Entrada(entrada::c), !aba);
  HabilitarCampo(Entrada(entrada::Af1), aba);
  HabilitarCampo(Entrada(entrada::Af2), aba);
  HabilitarCampo(Entrada(entrada::g), aba || nch == 8 || nch == 10);
  HabilitarCampo(Entrada(entrada::bwf), Entrada(entrada::tf)->Enabled());
  if (aba) {
    HabilitarCampo(Entrada(entrada::b), nch == 8 && ci);
    if (cb_nch->ItemIndex() == 0) {
      cbx_ci->SetChecked(false);
      cbx_ci->SetEnabled(false);
    } else if (cb_nch->ItemIndex() == 1) {
      cbx_ci->SetChecked(true);
      cbx_ci->SetEnabled(false);
    } else {
      cbx_ci->SetEnabled(true);
    }
  } else {
    cbx_ci->SetEnabled(false);
    HabilitarCampo(Entrada(entrada::b), true);
  }
  CarregarImagem(im_chum, 650, 69, RB_chumbGancho->Checked() ? "chumbador_gancho.bmp" : "chumbador_hasteReta.bmp");
  HabilitarCampo(Entrada(entrada::D), secao_ == secao::DuplaL() || secao_ == secao::DuplaLLM());
  HabilitarCampo(Entrada(entrada::lbNbr), RadioButton1->Checked());
  HabilitarCampo(Entrada(entrada::lbAisc), !RadioButton1->Checked());
  rb_p1->SetEnabled(secao_ == secao::Caixa());
  rb_p2->SetEnabled(secao_ == secao::Caixa());
}

void Tfbrig::cbx_corClick(vcl::TObject* Sender) {
  if (Sender == cbx_cor) cbx_lam->SetChecked(!cbx_cor->Checked());
  if (Sender == cbx_lam) cbx_cor->SetChecked(!cbx_lam->Checked());
}

void Tfbrig::cb_nchChange(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(2);
  RecalcularDependentes(1);
}

void Tfbrig::rb_p1Click(vcl::TObject* /*Sender*/) { AtualizarOpcoes(1); }

void Tfbrig::cbx_abaClick(vcl::TObject* /*Sender*/) {
  cbx_ci->SetEnabled(cbx_aba->Checked());
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  RecalcularDependentes(1);
}

void Tfbrig::cbx_ciClick(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  RecalcularDependentes(1);
}

// ----- Completion ---------------------------------------------------------------------------------

float Tfbrig::TracaoPorChumbador() const {
  const float Nsd = checks::ForcaNormalKgf(*this, entrada::Nsd);
  const auto nch = static_cast<float>(NumeroChumbadores());
  return rb_tra->Checked() ? Nsd / nch : Nsd / (2.0f * nch);
}

// The anchors between the flanges beside the web (rules N1 to N11).
void Tfbrig::CompletarNaoEstendida(int n) {
  namespace en = entrada;
  auto v = [this](int m) { return Valor(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  const float ks = Zuz().distEntreFuros;
  const int nch = NumeroChumbadores();
  const bool ci = cbx_ci->Checked();
  const float d = v(en::d), bf = v(en::bf), tf = v(en::tf), tw = v(en::tw);
  (void)bf;
  if (n == en::dch) {  // N1
    escrever(en::Af1, 2.0f * v(en::dch));
    escrever(en::a, 2.0f * v(en::dch));
  }
  if (Em(n, {en::d, en::dch})) escrever(en::H, d + kFolgaPlaca);  // N2
  if (n == en::dch && ((nch == 8 && !ci) || nch == 10)) escrever(en::s, ks * v(en::dch));  // N3
  if (Em(n, {en::a, en::H, en::dch}) && (nch == 4 || (nch == 8 && !ci)) && Entrada(en::g)->Enabled())  // N4
    escrever(en::g, v(en::H) - 2.0f * (v(en::a) + tf + kFolgaMesa));
  if (Em(n, {en::Af1, en::Af2, en::tw}) && (nch == 4 || nch == 6 || ((nch == 8 || nch == 10) && ci)))  // N5
    escrever(en::B, 2.0f * (v(en::Af1) + v(en::Af2)) + tw);
  if (Em(n, {en::Af1, en::Af2, en::s, en::tw}) && (nch == 8 || nch == 10) && !ci)  // N6
    escrever(en::B, 2.0f * (v(en::Af1) + v(en::Af2) + v(en::s)) + tw);
  if (Em(n, {en::d, en::tf, en::a}) && (nch == 6 || (nch == 10 && !ci)))  // N7
    escrever(en::g, (d - 2.0f * tf - 2.0f * v(en::a)) / 2.0f);
  if (Em(n, {en::d, en::tf, en::a, en::s, en::dch}) && nch == 10 && ci) {  // N8
    escrever(en::s, ks * v(en::dch));
    escrever(en::g, (d - 2.0f * tf - 2.0f * v(en::a) - 2.0f * v(en::s)) / 2.0f);
  }
  if (Em(n, {en::H, en::g, en::a, en::tf}) && nch == 8 && ci)  // N9
    escrever(en::b, v(en::H) - 2.0f * (v(en::g) + v(en::a) + tf + kFolgaMesa));
  if (Em(n, {en::d, en::tf, en::a, en::g, en::dch}) && nch == 8 && ci) {  // N10
    escrever(en::b, d - 2.0f * tf - 2.0f * v(en::a) - 2.0f * v(en::g));
    escrever(en::g, ks * v(en::dch));
  }
  if (Em(n, {en::d, en::tf, en::a}) && nch == 8 && !ci)  // N11
    escrever(en::g, d - 2.0f * tf - 2.0f * v(en::a));
}

// The plate past the column (rules E1 to E5).
void Tfbrig::CompletarEstendida(int n) {
  namespace en = entrada;
  auto v = [this](int m) { return Valor(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  const int nch = NumeroChumbadores();
  if (Em(n, {en::B, en::c, 17})) escrever(en::s, nch > 4 ? v(en::B) / 2.0f - v(en::c) : v(en::B) - 2.0f * v(en::c));
  if (n == en::dch) escrever(en::a, 2.0f * v(en::dch));  // E2
  // E3: the plate around the column, by shape: the inputs that change H, its height, the inputs
  // that change B, its width.
  struct Placa {
    std::initializer_list<std::string_view> palavras;  // the column's shape words
    std::initializer_list<int> porH;
    int profundidade;  // the column input added to 2·(a + b); 0: twice b
    std::initializer_list<int> porB;
    int largura;       // the column input added to 2·c + 4·dch
  };
  const Placa placas[] = {
      {{"LL", "LLLM"}, {en::a, en::b, en::D}, en::D, {en::c, en::B5, en::dch}, en::B5},
      {{"BOX"}, {en::a, en::b, en::d}, en::d, {en::c, en::bf, en::dch}, en::bf},
      {{"[]"}, {en::a, en::b, en::B5}, en::B5, {en::c, en::d, en::dch}, en::d},
      {{"CA"}, {en::a, en::b}, 0, {en::c, en::d, en::dch}, en::d},
      {{"ILAM", "W", "HP", "PS", "CS", "VS"}, {en::a, en::b, en::d}, en::d, {en::c, en::d, en::dch}, en::bf},
  };
  for (const Placa& p : placas) {
    if (!SecaoEntre(secao_, p.palavras)) continue;
    const float ab = 2.0f * (v(en::a) + v(en::b));
    if (Em(n, p.porH)) escrever(en::H, ab + (p.profundidade == 0 ? 2.0f * v(en::b) : v(p.profundidade)));
    if (Em(n, p.porB)) escrever(en::B, 2.0f * v(en::c) + v(p.largura) + 4.0f * v(en::dch));
  }
  if (Em(n, {en::H, en::bf, en::dch, en::a}) && Entrada(en::g)->Enabled()) {  // E4
    const float H = v(en::H), a = v(en::a);
    escrever(en::g, nch == 8 ? H / 2.0f - a : nch == 10 ? (H - 2.0f * a) / 3.0f : H - 2.0f * a);
  }
  if (n == en::dch) escrever(en::b, 2.0f * v(en::dch));  // E5
}

int Tfbrig::EditAlterado(int n, int /*tecla*/) {
  namespace en = entrada;
  auto v = [this](int m) { return Valor(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  auto copiar = [this](int para, int de) { Entrada(para)->SetText(Entrada(de)->Text()); };
  const bool naoEstendida = cbx_aba->Checked();

  if (n == en::H) escrever(en::Hc, v(en::H) + kFolgaConcreto);
  if (n == en::B) escrever(en::Bc, v(en::B) + kFolgaConcreto);
  if (naoEstendida) {
    CompletarNaoEstendida(n);
  } else {
    CompletarEstendida(n);
  }
  if (n == en::tw) {
    copiar(en::ten, en::tf);
    copiar(en::bww, en::tw);
  }
  if (n == en::dch) escrever(en::c, Zuz().distCentroFuroChapa * v(en::dch));
  if (Em(n, {en::a, en::b, en::dch})) escrever(en::Hen, naoEstendida ? 2.0f * v(en::dch) : v(en::a) + v(en::b));
  if (Em(n, {en::tf, en::ten})) {
    escrever(en::bw, std::max(v(en::ten), v(en::tf)));
    if (Entrada(en::tf)->Enabled()) {
      copiar(en::bwf, en::tf);
    } else {
      HabilitarCampo(Entrada(en::bwf), false);
    }
  }
  if (Em(n, {en::dch, en::fck, en::fy, en::fu})) CompletarAncoragens();
  SentidoDaNormalDoHost("rb_com", "rb_tra");
  return 1;
}

// ----- Validation ------------------------------------------------------------------------------------

namespace {

// One side of the column on the plate: the column input (mm) it is, times how many profiles
// stand side by side along it, with its symbol.
struct LadoDaColuna {
  int entrada;
  float vezes;
  std::string_view nome;
};
// The column's depth along H and its width along B by its kind, as the calculation reads them and
// the completion sizes the plate around them: two channels "[]" stand B deep (the outer distance of
// the pair) and d wide, four angles "LL"/"LLLM" D deep (the distance between the pairs) and B wide,
// the box of two channels "CA" two flanges 2·bf along the side its position turns to H or B. Every
// other column, the I and the BOX among them, stands d deep and bf wide.
struct PegadaPorSecao {
  std::string_view palavra;
  bool p1;  // for "CA" only: rb_p1 upright, the flanges along H
  LadoDaColuna profundidade, largura;
};
constexpr PegadaPorSecao kPegadas[] = {
    {"[]", true, {entrada::B5, 1.0f, "B"}, {entrada::d, 1.0f, "d"}},
    {"LL", true, {entrada::D, 1.0f, "D"}, {entrada::B5, 1.0f, "B"}},
    {"LLLM", true, {entrada::D, 1.0f, "D"}, {entrada::B5, 1.0f, "B"}},
    {"CA", true, {entrada::bf, 2.0f, "2·bf"}, {entrada::d, 1.0f, "d"}},
    {"CA", false, {entrada::d, 1.0f, "d"}, {entrada::bf, 2.0f, "2·bf"}},
};
constexpr PegadaPorSecao kPegadaPerfil = {"", true, {entrada::d, 1.0f, "d"}, {entrada::bf, 1.0f, "bf"}};

}  // namespace

Tfbrig::PegadaDaColuna Tfbrig::PegadaNaPlaca() const {
  const PegadaPorSecao* p = &kPegadaPerfil;
  for (const PegadaPorSecao& q : kPegadas) {
    if (SecaoEntre(secao_, {q.palavra}) && (secao_ != secao::Caixa() || q.p1 == rb_p1->Checked())) p = &q;
  }
  auto medida = [this](const LadoDaColuna& l) { return l.vezes * Valor(Entrada(l.entrada)); };
  return {medida(p->profundidade), medida(p->largura), p->profundidade.nome, p->largura.nome};
}

bool Tfbrig::ValidarDados() {
  namespace en = entrada;
  const ValoresEntrada& val = Valores();
  if (!checks::ConfirmarSolicitacaoMinima(*this, {en::Nsd, en::Vsd})) return false;
  if (!AncorasNaPlaca()) return false;

  const float dch = val.Real(en::dch), g = val.Real(en::g), s = val.Real(en::s), c = val.Real(en::c);
  const float a = val.Real(en::a), b = val.Real(en::b), tp = val.Real(en::tp), Af1 = val.Real(en::Af1);
  const float d = Valor(Entrada(en::d)), bf = Valor(Entrada(en::bf)), tf = Valor(Entrada(en::tf));
  const float tw = Valor(Entrada(en::tw));
  const int nch = NumeroChumbadores();
  const bool ci = cbx_ci->Checked();
  const bool gHabilitado = Entrada(en::g)->Enabled();
  // The column stands on the plate with its depth along H and its width along B. On the plate
  // extended beyond it the stiffener runs from the plate's edge to the column's wall,
  // zw = a + b + tz/2: the anchor and its distances stand within the overhang (H − depth)/2.
  const PegadaDaColuna pegada = PegadaNaPlaca();
  if (!checks::ValidarPilarNaPlaca(*this, pegada.profundidade, val.Real(en::H), pegada.largura, val.Real(en::B), en::H,
                                   en::B, pegada.nomeProfundidade, pegada.nomeLargura))
    return false;
  if (!(ColunaI(secao_) && cbx_aba->Checked()) &&
      !checks::ValidarChumbadorNoBalanco(*this, a, b, val.Real(en::H), pegada.profundidade,
                                         "o enrijecedor (a + b + tz/2) ficaria mais longo que a placa", en::b,
                                         pegada.nomeProfundidade))
    return false;
  struct Pergunta {
    bool condicao;
    std::string_view mensagem;
    int entrada;
  };
  auto perguntar = [this](std::initializer_list<Pergunta> perguntas) {
    for (const Pergunta& p : perguntas) {
      if (p.condicao && !ConfirmarValor(std::string(p.mensagem), Entrada(p.entrada))) return false;
    }
    return true;
  };
  auto parar = [this](std::string_view mensagem) {
    ConfirmarValor(std::string(mensagem), nullptr);
    return false;
  };

  if (cbx_aba->Checked()) {
    const bool externos = nch == 4 || nch == 6 || ((nch == 8 || nch == 10) && ci);
    const bool fileiraDupla = (nch == 8 || nch == 10) && !ci;
    if (!perguntar({
            {gHabilitado && g < 3.0f * dch, "O valor de g deve ser maior que 3 vezes o diâmetro do chumbador!", en::g},
            {Af1 < 1.5f * dch, "O valor de Af1 deve ser maior que 1.5 vezes o diâmetro do chumbador!", en::Af1},
            {fileiraDupla && s < 3.0f * dch, "O valor de s deve ser maior que 3 vezes o diâmetro do chumbador!", en::s},
            {a < 1.5f * dch, "O valor de a deve ser maior que 1.5 vezes o diâmetro do chumbador!", en::a},
            {externos && (bf - tf) / 2.0f - Af1 < 1.5f * dch, kMensagemVertical, en::bf},
            {fileiraDupla && (bf - tf) / 2.0f - (Af1 + s) < 1.5f * dch, kMensagemVertical, en::bf},
            {nch == 8 && ci && b < 3.0f * dch, "O valor de b deve ser maior que 3 vezes o diâmetro do chumbador!", en::b},
        }))
      return false;
    // The room the anchors need along the web, and beside it.
    float alma = 2.0f * (a + g);
    float mesa = dch + 2.0f;
    if (nch == 4) alma = 2.0f * a + g;
    if (nch == 8 && ci) alma += b;
    if (nch == 10 && ci) alma += s;
    if (fileiraDupla) mesa = 2.0f * (dch + 2.0f);
    if (d - 2.0f * tf < alma) return parar(kMensagemAlma);
    if ((bf - tw) / 2.0f < mesa) return parar(kMensagemMesa);
  } else {
    constexpr float kBordaMaxima = 150.0f;
    const float limite = std::min(12.0f * tp, kBordaMaxima);
    if (!perguntar({
            {gHabilitado && g < 3.0f * dch, "O valor de g deve ser maior que 3 vezes o diâmetro do chumbador!", en::g},
            {s < 3.0f * dch, "O valor de s deve ser maior que 3 vezes o diâmetro do chumbador!", en::s},
            {s - dch + 1.5f < dch, "A dimensão de s não é compatível com o diâmetro do chumbador!", en::s},
            {gHabilitado && g - dch + 1.5f < dch, "A dimensão de g não é compatível com o diâmetro do chumbador!", en::g},
            {std::min(a, c) > limite, "O menor valor entre 'a' e 'c' não deve exceder 12*'tp' ou 150 mm!",
             a < c ? en::a : en::c},
        }))
      return false;
  }
  return DiametroChumbadorAceito(Entrada(en::B5)->Enabled());
}

Opcoes Tfbrig::OpcoesCalculo() const {
  Opcoes o;
  o.secao = secao_;
  o.nch = NumeroChumbadores();
  o.tracao = rb_tra->Checked();
  o.naoEstendida = cbx_aba->Checked();
  o.p1 = rb_p1->Checked();
  o.almaHabilitada = Entrada(entrada::bww)->Enabled();
  o.mesaHabilitada = Entrada(entrada::bwf)->Enabled();
  o.lAiscDigitado = Valor(Entrada(entrada::lbAisc));
  o.afHabilitadas = Entrada(entrada::Af1)->Enabled() && Entrada(entrada::Af2)->Enabled();
  o.construcao = ConstrucaoAtual();
  return o;
}

}  // namespace pelvarn::base_rigid
