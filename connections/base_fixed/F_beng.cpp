#include "connections/base_fixed/F_beng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "app/checks/FormularioBases.h"
#include "app/checks/FurosNaChapa.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Services.h"

namespace pelvarn::base_fixed {

namespace {

constexpr std::string_view kSecao = "KXN23";
constexpr int kTopoJanela = 15;  // pixels

constexpr std::string_view kElementoPilar = "Pilar";
constexpr std::string_view kElementoPlaca = "Placa de base";

// The inputs by their symbols (lengths in mm, stresses in MPa).
namespace entrada {
constexpr int fy = 3, fu = 4, fw = 5, bwf = 6, Nsd = 7, Vsd = 8, d = 10, tw = 11, bf = 12, tf = 13;
constexpr int H = 14, B = 15, tp = 16, nch = 17, dch = 18, Msd = 20, g = 22, s = 23, b = 24, a = 25, c = 26;
constexpr int bww = 28, fck = 32, lbNbr = 33, R = 40, Hc = 44, Bc = 45, lbAisc = 63, e = 64;
}  // namespace entrada

constexpr checks::EntradasAncoragem kAncoragem = {entrada::dch, entrada::fy,    entrada::fu,    entrada::fck,
                                                  entrada::Nsd, entrada::lbNbr, entrada::lbAisc};

constexpr float kFolgaConcreto = 200.0f;       // mm: the block 100 mm around the plate
constexpr int kChumbadoresInternosPorFila = 3;  // internal anchors of a row; more leave a pair at the ends
constexpr float kLarguraPorDiametro = 8.0f;    // plate width beyond the column, in anchor diameters
constexpr float kAfastamentoE = 2.0f;          // "e", in anchor diameters
constexpr std::string_view kRecortePadrao = "15";  // mm
constexpr std::string_view kItemDezChumbadores = "10";
constexpr int kChumbadoresSemInternos = 4;     // no internal anchors with 4 anchors

// The profile families the column may be, ended by 49; the host library's profile library numbers
// them its own way and ends the list with 48.
constexpr std::array<int, 9> kFamiliasColuna = {38, 40, 41, 42, 43, 6, 7, 18, 49};
constexpr std::array<int, 9> kFamiliasColunaHost = {37, 39, 40, 41, 42, 6, 7, 18, 48};

// The family codes of the I and H columns, found in the designation in this order.
struct FamiliaDesignacao {
  std::string_view texto;
  int codigo;
};
constexpr std::array<FamiliaDesignacao, 5> kFamiliasPilar = {{
    {"ILAM", 30}, {"W", 31}, {"PS", 32}, {"CS", 33}, {"VS", 34},
}};

// The part of the column drawing's name by the column's shape (every other shape: "I").
struct DesenhoColuna {
  std::string_view palavra;  // the column's shape word
  std::string_view parte;
};
constexpr std::array<DesenhoColuna, 3> kDesenhosColuna = {{
    {"[]", "UFF"}, {"LL", "cant"}, {"LLLM", "cant"},
}};

// ----- Validation ------------------------------------------------------------------------------------

constexpr float kEspacamentoMinimo = 3.0f;  // anchor diameters between holes
constexpr float kFolgaFuro = 1.5f;          // mm
constexpr float kBordaPorEspessura = 12.0f;
constexpr float kBordaMaxima = 150.0f;      // mm
constexpr int kChumbadoresMinimoTubo = 4;

constexpr std::string_view kMensagemChumbadoresTubo = "O número de chumbadores deve der maior ou igual a 4!";

// A question of the validation: raised when the inputs it needs are enabled and it is exceeded.
struct Pergunta {
  std::initializer_list<int> habilitadas;  // inputs that must be enabled
  bool (*excedida)(const ValoresEntrada& v);
  std::string_view mensagem;
  int (*aviso)(const ValoresEntrada& v);  // the input warned
};

float Cel(const ValoresEntrada& v, int n) { return v.Real(n); }

const Pergunta kPerguntas[] = {
    {{entrada::g},
     [](const ValoresEntrada& v) { return kEspacamentoMinimo * Cel(v, entrada::dch) > Cel(v, entrada::g); },
     "O valor de g deve ser maior que 3 vezes o diâmetro do chumbador!", [](const ValoresEntrada&) { return entrada::g; }},
    {{entrada::s},
     [](const ValoresEntrada& v) { return kEspacamentoMinimo * Cel(v, entrada::dch) > Cel(v, entrada::s); },
     "O valor de s deve ser maior que 3 vezes o diâmetro do chumbador!", [](const ValoresEntrada&) { return entrada::s; }},
    {{entrada::s, entrada::dch},
     [](const ValoresEntrada& v) {
       return Cel(v, entrada::s) - Cel(v, entrada::dch) + kFolgaFuro < Cel(v, entrada::dch);
     },
     "A dimensão de s não é compatível com o diâmetro do chumbador!", [](const ValoresEntrada&) { return entrada::s; }},
    {{entrada::g, entrada::dch},
     [](const ValoresEntrada& v) {
       return Cel(v, entrada::g) - Cel(v, entrada::dch) + kFolgaFuro < Cel(v, entrada::dch);
     },
     "A dimensão de g não é compatível com o diâmetro do chumbador!", [](const ValoresEntrada&) { return entrada::g; }},
    {{entrada::a, entrada::c, entrada::tp},
     [](const ValoresEntrada& v) {
       const float porEspessura = kBordaPorEspessura * Cel(v, entrada::tp);
       const float limite = porEspessura < kBordaMaxima ? porEspessura : kBordaMaxima;
       return std::min(Cel(v, entrada::a), Cel(v, entrada::c)) > limite;
     },
     "O menor valor entre 'a' e 'c' não deve exceder 12*'tp' ou 150 mm!",
     [](const ValoresEntrada& v) { return Cel(v, entrada::a) < Cel(v, entrada::c) ? entrada::a : entrada::c; }},
};

// ----- Completion ------------------------------------------------------------------------------------

// The columns a completion rule applies to.
enum class Coluna {
  Qualquer,
  Tubo,
  NaoTubo,
  TuboCircular,     // a tube on the circular plate ("Circular" checked)
  TuboNaoCircular,  // a tube with "Circular" not checked
  CaixaOuBox,       // "CA" or "BOX"
  PerfilAberto,     // not a tube, not "CA", not "BOX"
};

bool Aplica(Coluna coluna, int secaoPilar, bool circular) {
  const bool tubo = secaoPilar == secao::Tubo();
  switch (coluna) {
    case Coluna::Qualquer: return true;
    case Coluna::Tubo: return tubo;
    case Coluna::NaoTubo: return !tubo;
    case Coluna::TuboCircular: return tubo && circular;
    case Coluna::TuboNaoCircular: return tubo && !circular;
    case Coluna::CaixaOuBox: return secaoPilar == secao::Caixa() || secaoPilar == secao::Box();
    case Coluna::PerfilAberto: return !tubo && secaoPilar != secao::Caixa() && secaoPilar != secao::Box();
  }
  return false;
}

// What a rule reads and writes of the form.
class Completar {
 public:
  explicit Completar(Tfbeng& f) : f_(f) {}
  float v(int n) const { return checks::ValorDoTexto(f_.Entrada(n)); }
  void escrever(int n, float x) const { f_.Entrada(n)->SetText(f_.FormatarValor(x)); }
  void copiar(int para, int de) const { f_.Entrada(para)->SetText(f_.Entrada(de)->Text()); }
  float furoBorda() const { return f_.Zuz().distCentroFuroChapa; }
  float entreFuros() const { return f_.Zuz().distEntreFuros; }
  int indice() const { return f_.cb_nch->ItemIndex(); }
  bool internos() const { return f_.cbx_ci->Checked(); }
  int secao() const { return f_.Secao(); }
  float pilar(std::string_view nome) const { return f_.DimensaoPilar(nome); }
  Tfbeng& form() const { return f_; }

 private:
  Tfbeng& f_;
};

// s from B and c by the number of anchors (entry index of cb_nch) and the internal anchors.
void EspacamentoVertical(const Completar& k) {
  namespace en = entrada;
  const float livre = k.v(en::B) - 2.0f * k.v(en::c);
  if (k.internos()) {
    if (k.indice() != 0) k.escrever(en::s, livre * 0.5f);
    return;
  }
  constexpr std::array<float, 3> kFracao = {1.0f, 0.5f, 1.0f / 3.0f};  // 4, 6, 8 anchors
  constexpr float kFracaoDez = 0.25f;                                  // 10 anchors
  const int i = k.indice();
  k.escrever(en::s, livre * (i >= 0 && i < static_cast<int>(kFracao.size()) ? kFracao[i] : kFracaoDez));
}

// g from H and a by the internal anchors.
void EspacamentoHorizontal(const Completar& k) {
  namespace en = entrada;
  const float livre = k.v(en::H) - 2.0f * k.v(en::a);
  if (!k.internos()) {
    k.escrever(en::g, livre);
  } else if (k.indice() == 1 || k.indice() == 2) {
    k.escrever(en::g, livre * 0.5f);
  } else {
    k.escrever(en::g, livre * (1.0f / 3.0f));
  }
}

// A dependent-input rule: when the changed input is one of the triggers on such a column, it
// writes its inputs.
struct Regra {
  Coluna coluna;
  std::initializer_list<int> gatilhos;
  void (*escrever)(const Completar& k);
};

namespace en = entrada;

const Regra kRegras[] = {
    // 1: the concrete block's height (a tube stands on a block the size of its plate).
    {Coluna::Qualquer, {en::H},
     [](const Completar& k) {
       if (k.secao() == secao::Tubo()) k.copiar(en::Hc, en::H);
       else k.escrever(en::Hc, k.v(en::H) + kFolgaConcreto);
     }},
    // 2: the concrete block's width.
    {Coluna::Qualquer, {en::B},
     [](const Completar& k) {
       k.escrever(en::Bc, k.secao() == secao::Tubo() ? k.v(en::B) : k.v(en::B) + kFolgaConcreto);
     }},
    // 3: the edge distances and "e" from the anchor diameter.
    {Coluna::Qualquer, {en::dch},
     [](const Completar& k) {
       const float borda = k.furoBorda() * k.v(en::dch);
       k.escrever(en::a, borda);
       k.escrever(en::c, borda);
       k.escrever(en::b, borda);
       k.escrever(en::e, kAfastamentoE * k.v(en::dch));
     }},
    // 4: s from the plate width.
    {Coluna::NaoTubo, {en::B, en::c, en::nch}, EspacamentoVertical},
    // 5: the plate width from the anchor diameter and the column.
    {Coluna::NaoTubo, {en::dch, en::bf},
     [](const Completar& k) { k.escrever(en::B, kLarguraPorDiametro * k.v(en::dch) + k.pilar("bf")); }},
    // 6: g from the plate height.
    {Coluna::NaoTubo, {en::H, en::a, en::nch}, EspacamentoHorizontal},
    // 7: the weld leg at the flanges of a "CA" or "BOX" column.
    {Coluna::CaixaOuBox, {en::tw, en::tp},
     [](const Completar& k) {
       k.escrever(en::bwf, k.secao() == secao::Box() ? k.v(en::tw) : std::max(k.v(en::tw), k.v(en::tp)));
     }},
    // 8: the weld leg at the web.
    {Coluna::PerfilAberto, {en::tw, en::tp},
     [](const Completar& k) { k.escrever(en::bww, std::max(k.v(en::tw), k.v(en::tp))); }},
    // 9: the weld leg at the flanges follows the web cut-out.
    {Coluna::PerfilAberto, {en::R}, [](const Completar& k) { k.copiar(en::bwf, en::R); }},
    // 10: the plate height around the column.
    {Coluna::NaoTubo, {en::d, en::b, en::a},
     [](const Completar& k) { k.escrever(en::H, (k.v(en::b) + k.v(en::a)) * 2.0f + k.pilar("d")); }},
    // 11: the two minimum anchorage lengths.
    {Coluna::Qualquer, {en::dch, en::fck, en::fy, en::fu}, [](const Completar& k) { k.form().CompletarAncoragens(); }},
    // 12: a circular tube base from the anchor diameter.
    {Coluna::TuboCircular, {en::dch},
     [](const Completar& k) {
       k.escrever(en::a, k.v(en::dch) * k.furoBorda());
       k.copiar(en::b, en::a);
       k.copiar(en::c, en::a);
       k.escrever(en::s, k.v(en::d) + k.v(en::dch) * k.entreFuros());
     }},
    // 13: a circular tube base from the tube's diameter.
    {Coluna::TuboCircular, {en::d},
     [](const Completar& k) {
       k.escrever(en::g, k.v(en::d) + 2.0f * k.v(en::b));
       k.escrever(en::s, k.v(en::d) + k.v(en::dch) * k.entreFuros());
     }},
    // 14
    {Coluna::TuboCircular, {en::b}, [](const Completar& k) { k.escrever(en::g, k.v(en::d) + 2.0f * k.v(en::b)); }},
    // 15
    {Coluna::TuboCircular, {en::g, en::a}, [](const Completar& k) { k.escrever(en::H, k.v(en::g) + 2.0f * k.v(en::a)); }},
    // 16
    {Coluna::TuboCircular, {en::s, en::c}, [](const Completar& k) { k.escrever(en::B, k.v(en::s) + 2.0f * k.v(en::c)); }},
    // 17: a rectangular tube base.
    {Coluna::TuboNaoCircular, {en::d, en::a, en::b},
     [](const Completar& k) {
       k.escrever(en::H, k.v(en::d) + 2.0f * (k.v(en::b) + k.v(en::a)));
       k.copiar(en::Hc, en::H);
     }},
};

float Valor(const vcl::TControl* entrada) { return checks::ValorDoTexto(entrada); }

bool Em(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

}  // namespace

Tfbeng::Tfbeng(vcl::TComponent* owner) : FormularioBasePilar(owner, kAncoragem) {
  LoadFromResource("Tfbeng");
  SetTop(kTopoJanela);
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoBaseEngastada);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoBaseEngastada);
  InicializarForm();
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  AtualizarUnidades();
  if (Valor(Entrada(entrada::R)) == 0.0f) Entrada(entrada::R)->SetText(std::string(kRecortePadrao));
  Entrada(entrada::e)->SetText(Entrada(entrada::B)->Text());
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  CarregarImagem(icaixav, 18, 2, "caixav.bmp");
  CarregarImagem(icaixah, 86, 5, "caixah.bmp");
  CarregarImagem(im_chum, 514, 239, "chumbador_gancho.bmp");
  ListaElementos();
  LiberarEntradas();
  if (secao_ == secao::Tubo()) Panel8->SetVisible(true);
  PreencherAiscVazio(ComprimentoAiscInicial());
  Label2->SetCaption("Características da solda na\nligação placa de base com:");
  AtualizarOpcoes(0);
}

void Tfbeng::RegisterHandlers(vcl::THandlerTable& table) {
  FormularioBasePilar::RegisterHandlers(table);
  table.Add("cb_nchChange", this, &Tfbeng::cb_nchChange);
  table.Add("cb_nchKeyPress", this, &Tfbeng::cb_nchKeyPress);
  table.Add("rb_p1Click", this, &Tfbeng::rb_p1Click);
  table.Add("cbx_ciClick", this, &Tfbeng::cbx_ciClick);
  table.Add("RadioButton3Click", this, &Tfbeng::RadioButton3Click);
  table.Add("RadioButton4Click", this, &Tfbeng::RadioButton4Click);
  table.Add("im_chumClick", this, &Tfbeng::im_chumClick);
}

void Tfbeng::Loaded() {
  FormularioBasePilar::Loaded();
  using formulario::Vincular;
  Vincular(*this, Label1, "Label1");
  Vincular(*this, Label2, "Label2");
  Vincular(*this, Label3, "Label3");
  Vincular(*this, Label48, "Label48");
  Vincular(*this, Label12, "Label12");
  Vincular(*this, Label13, "Label13");
  Vincular(*this, Label15, "Label15");
  Vincular(*this, Label16, "Label16");
  Vincular(*this, Label14, "Label14");
  Vincular(*this, Label17, "Label17");
  Vincular(*this, Label23, "Label23");
  Vincular(*this, Label26, "Label26");
  Vincular(*this, Label47, "Label47");
  Vincular(*this, Label56, "Label56");
  Vincular(*this, Label57, "Label57");
  Vincular(*this, Label59, "Label59");
  Vincular(*this, Label64, "Label64");
  Vincular(*this, Label65, "Label65");
  Vincular(*this, Label70, "Label70");
  Vincular(*this, Label73, "Label73");
  Vincular(*this, Label93, "Label93");
  Vincular(*this, Label122, "Label122");
  Vincular(*this, Label129, "Label129");
  Vincular(*this, Label130, "Label130");
  Vincular(*this, cbx_com, "cbx_com");
  Vincular(*this, cbx_tra, "cbx_tra");
  Vincular(*this, cb_nch, "cb_nch");
  Vincular(*this, cbx_ci, "cbx_ci");
  Vincular(*this, Panel8, "Panel8");
  Vincular(*this, RadioButton3, "RadioButton3");
  Vincular(*this, RadioButton4, "RadioButton4");
}

void Tfbeng::AtualizarUnidades() {
  FormularioBasePilar::AtualizarUnidades();
  Label48->SetCaption(TextoUnidade(true, false) + "." + TextoUnidade(false, true));
}

// The arrows mark the inputs that drive the completion.
void Tfbeng::CriarFlechas() {
  CriarFlecha(cb_nch, 17);
  CriarFlecha(Entrada(entrada::dch), 17);
  CriarFlecha(Entrada(entrada::tp), 16);
  CriarFlecha(BitBtn5, 5);
}

int Tfbeng::NumeroChumbadores() const { return InteiroDoCombo(cb_nch); }

// The anchors on the plate: the outermost a from the borders along H and c from them across B;
// the rows of a rectangular plate set out from an edge, s apart across B (two rows at the ends) or,
// with internal anchors, g apart along H (at most three, the last pair s above the lower row).
bool Tfbeng::AncorasNaPlaca() {
  namespace en = entrada;
  const ValoresEntrada& v = Valores();
  const float H = v.Real(en::H), B = v.Real(en::B), a = v.Real(en::a), c = v.Real(en::c), dch = v.Real(en::dch);
  for (const auto& [largura, borda] : {std::pair{en::H, en::a}, std::pair{en::B, en::c}}) {
    if (!Entrada(borda)->Enabled()) continue;
    const float L = v.Real(largura);
    if (!checks::ValidarFurosNaChapa(*this, {"de base", L, checks::GabaritoPelasBordas(L, v.Real(borda)), dch},
                                     borda))
      return false;
  }
  if (BaseCircular()) return true;
  const int porFila = NumeroChumbadores() / 2;
  if (porFila < 2) return true;
  if (!cbx_ci->Checked())
    return checks::ValidarFurosNaChapa(*this, {"de base", B, (porFila - 1) * v.Real(en::s), dch, c}, en::s);
  const bool parNasPontas = porFila > kChumbadoresInternosPorFila;
  const int naFila = parNasPontas ? porFila - 1 : porFila;
  if (!checks::ValidarFurosNaChapa(*this, {"de base", H, (naFila - 1) * v.Real(en::g), dch, a}, en::g)) return false;
  return !parNasPontas || checks::ValidarFurosNaChapa(*this, {"de base", B, v.Real(en::s), dch, c}, en::s);
}

// The column within its plate, its depth along H (a tube's diameter within the circular plate's),
// and the outer anchors a from the plate's edge and b from the column's face beside it:
// H = d + 2·(a + b) at most.
bool Tfbeng::PilarNaPlaca() {
  namespace en = entrada;
  const ValoresEntrada& v = Valores();
  const float H = v.Real(en::H), d = DimensaoPilar("d");
  const bool circular = BaseCircular();
  const float bf = circular ? d : DimensaoPilar("bf"), B = circular ? H : v.Real(en::B);
  checks::NomesDoPilar nomes = checks::NomesDoPilarNaPlaca(secao_ == secao::Caixa(), rb_p1->Checked());
  if (circular) nomes.bf = nomes.d;  // the tube's diameter both ways
  if (!checks::ValidarPilarNaPlaca(*this, d, H, bf, B, en::H, circular ? en::H : en::B, nomes.d, nomes.bf))
    return false;
  if (!Entrada(en::a)->Enabled() || !Entrada(en::b)->Enabled()) return true;
  return checks::ValidarChumbadorNoBalanco(*this, v.Real(en::a), v.Real(en::b), H, d,
                                           "o chumbador ficaria sob o pilar", en::b, nomes.d);
}

bool Tfbeng::BaseCircular() const { return Panel8->Visible() && !RadioButton4->Checked(); }

int Tfbeng::CodigoFamiliaPilar(const std::string& designacao) {
  for (const FamiliaDesignacao& f : kFamiliasPilar) {
    if (designacao.find(f.texto) != std::string::npos) return f.codigo;
  }
  return -1;
}

float Tfbeng::DimensaoPilar(std::string_view nome) const {
  const float d = Valor(Entrada(entrada::d));
  const float bf = Valor(Entrada(entrada::bf));
  const bool profundidade = nome == "d";
  if (secao_ == secao::Caixa()) {
    // The two channels side by side double bf across the pair.
    if (rb_p1->Checked()) return profundidade ? 2.0f * bf : d;
    return profundidade ? d : 2.0f * bf;
  }
  return profundidade ? d : bf;
}

// ----- Project keys ----------------------------------------------------------------------------------

void Tfbeng::CarregarDados(ini::TIniFile& arquivo) {
  auto ler = [&](std::string_view chave, bool padrao) { return arquivo.ReadBool(kSecao, chave, padrao); };
  designacaoLida_ = arquivo.ReadString(kSecao, ChaveDesignacaoColuna(), kTextoSelecionarPerfil);
  lbl_perfil1->SetCaption(designacaoLida_);
  secao_ = designacaoLida_;
  secao2_ = arquivo.ReadInteger(kSecao, "Perfil2", -1);
  cbx_cor->SetChecked(ler("cbx_cor", true));
  cbx_lam->SetChecked(ler("cbx_lam", false));
  cbx_com->SetChecked(ler("cbx_com", true));
  cbx_tra->SetChecked(ler("cbx_tra", false));
  rb_adb->SetChecked(ler("rb_adb", true));
  rb_adm->SetChecked(ler("rb_adm", false));
  rb_adm->SetChecked(!rb_adb->Checked());
  RadioButton1->SetChecked(ler("RadioButton1", true));
  RadioButton2->SetChecked(ler("RadioButton2", true));
  RadioButton1->SetChecked(!RadioButton2->Checked());
  HabilitarCampo(Entrada(entrada::lbNbr), RadioButton1->Checked());
  HabilitarCampo(Entrada(entrada::lbAisc), !RadioButton1->Checked());
  rb_p1->SetChecked(ler("rb_p1", true));
  rb_p2->SetChecked(!rb_p1->Checked());
  familia_ = CodigoFamiliaPilar(designacaoLida_);
  // The entry "10" (a rectangular plate under a tube offers it, and it stays when another column
  // is chosen) is put in the list before the stored entry is chosen, so that a base of 10 anchors
  // reopens with 10; a circular plate under a tube takes it away again.
  const bool tubo = secao_ == secao::Tubo();
  const bool retangular = tubo && arquivo.ReadInteger(kSecao, "TipoBasePilar", 0) != 0;
  const int item = arquivo.ReadInteger(kSecao, "cb_nch", 0);
  if (item >= cb_nch->Items().Count() && cb_nch->Items().IndexOf(kItemDezChumbadores) < 0)
    cb_nch->Items().Add(std::string(kItemDezChumbadores));
  cb_nch->SetItemIndex(item);
  if (tubo) {
    if (retangular) {
      RadioButton4->SetChecked(true);
    } else {
      RadioButton3->SetChecked(true);
    }
  }
  RB_chumbGancho->SetChecked(ler("RB_chumbGancho", true));
  RB_chumbHasteReta->SetChecked(!RB_chumbGancho->Checked());
  MetodoDeAncoragem().HabilitarPelaEscolha();
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  // The internal anchors change the layout, the summary, the completion of g and the drawing: a
  // project keeps them (read once the anchor count has set whether the box may be ticked).
  cbx_ci->SetChecked(ler("cbx_ci", false));
  MostrarTipoChumbador(true);
  checks::AdicionarAcos(*this, {kElementoPilar, kElementoPlaca});
}

// The framework reads its own designation key after CarregarDados: the stored one stands.
void Tfbeng::AposInicializar() {
  lbl_perfil1->SetCaption(designacaoLida_);
  secao_ = designacaoLida_;
  familia_ = CodigoFamiliaPilar(designacaoLida_);
}

void Tfbeng::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, ChaveDesignacaoColuna(), lbl_perfil1->Caption());
  const std::pair<std::string_view, const vcl::TRadioButton*> primeiros[] = {
      {"cbx_cor", cbx_cor}, {"cbx_lam", cbx_lam}, {"cbx_com", cbx_com}, {"cbx_tra", cbx_tra},
      {"rb_p1", rb_p1},     {"rb_adb", rb_adb},   {"rb_adm", rb_adm},
  };
  for (const auto& [chave, botao] : primeiros) arquivo.WriteBool(kSecao, chave, botao->Checked());
  arquivo.WriteInteger(kSecao, "cb_nch", cb_nch->ItemIndex());
  arquivo.WriteInteger(kSecao, "Perfil1", secao_);
  arquivo.WriteInteger(kSecao, "Perfil2", secao2_);
  const std::pair<std::string_view, const vcl::TRadioButton*> ultimos[] = {
      {"RB_chumbGancho", RB_chumbGancho}, {"RadioButton1", RadioButton1}, {"RadioButton2", RadioButton2},
  };
  for (const auto& [chave, botao] : ultimos) arquivo.WriteBool(kSecao, chave, botao->Checked());
  if (secao_ == secao::Tubo()) arquivo.WriteInteger(kSecao, "TipoBasePilar", RadioButton3->Checked() ? 0 : 1);
  arquivo.WriteBool(kSecao, "cbx_ci", cbx_ci->Checked());
}

// A cancelled choice leaves the form as it was: the plate thickness typed against the column
// stays as typed.
void Tfbeng::SelecionarPerfil(int /*tag*/) {
  namespace en = entrada;
  if (!checks::EscolherPerfilColuna(*this, *lbl_perfil1, NaBibliotecaHost() ? kFamiliasColunaHost : kFamiliasColuna,
                                    {Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw)}))
    return;
  designacaoLida_ = lbl_perfil1->Caption();
  familia_ = CodigoFamiliaPilar(designacaoLida_);
  secao_ = designacaoLida_;
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  EditAlterado(en::tp, kTeclaCompletar);
}

// ----- Steels ------------------------------------------------------------------------------------

// The host library's column steel comes from the host: the dialog leaves it out.
int Tfbeng::SelecionarAcos() {
  if (NaBibliotecaHost()) {
    checks::EscolherAcos(*this, {kElementoPlaca});
  } else {
    checks::EscolherAcos(*this, {kElementoPilar, kElementoPlaca});
  }
  ListaElementos();
  return 1;
}

void Tfbeng::ListaElementos() { checks::ListarAcos(*this, {kElementoPilar, kElementoPlaca}); }

// ----- Options -----------------------------------------------------------------------------------

void Tfbeng::LiberarEntradas() {
  formulario::LiberarEntradasDaConstrucao(*this);
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
}

void Tfbeng::AtualizarOpcoes(int modo) {
  namespace en = entrada;
  const bool tubo = secao_ == secao::Tubo();
  const int nch = NumeroChumbadores();
  const std::string item = cb_nch->Text();

  // No internal anchors with 4 anchors (unchecking runs cbx_ciClick, which comes back here once).
  cbx_ci->SetEnabled(nch != kChumbadoresSemInternos);
  if (nch == kChumbadoresSemInternos && cbx_ci->Checked()) cbx_ci->SetChecked(false);

  if (modo == 1) {
    std::string parte = "I";
    const auto desenho = std::find_if(kDesenhosColuna.begin(), kDesenhosColuna.end(),
                                      [this](const DesenhoColuna& x) { return SecaoEntre(secao_, {x.palavra}); });
    if (desenho != kDesenhosColuna.end()) parte = desenho->parte;
    if (secao_ == secao::Caixa()) parte = rb_p1->Checked() ? "caixav" : "caixah";
    if (secao_ == secao::Box()) parte = cbx_ci->Checked() ? "boxe" : "box";
    if (tubo) {
      parte = RadioButton3->Checked() ? "Tubo" + item : "TuboRet" + item + (cbx_ci->Checked() ? "cci" : "sci");
    }
    CarregarImagem(im_2, 0, 0, "beng" + parte + ".bmp");
  } else if (modo == 2) {
    // A tube has no anchor layout over its drawing: its name is empty.
    std::string nome = "beng" + item;
    if (Panel8->Visible() && (RadioButton3->Checked() || RadioButton4->Checked())) {
      nome.clear();
    } else {
      nome += cbx_ci->Checked() ? "cci" : "sci";
    }
    CarregarImagem(im_1, 54, 28, nome + ".bmp");
  }
  im_1->SetVisible(!tubo);
  const std::string_view homotetica = !tubo                    ? "placa_homotetica.bmp"
                                      : RadioButton3->Checked() ? "placa_homotetica_tuboBaseCircular.bmp"
                                                                : "placa_homotetica_tuboBaseRetangular.bmp";
  CarregarImagem(im_homo, im_homo->Left(), im_homo->Top(), homotetica);
  CarregarImagem(im_chum, 514, 239, RB_chumbGancho->Checked() ? "chumbador_gancho.bmp" : "chumbador_hasteReta.bmp");
  Panel8->SetVisible(tubo);

  // Ten anchors only on a rectangular plate under a tube; the entry stays for other columns.
  if (Panel8->Visible()) {
    const int dez = cb_nch->Items().IndexOf(kItemDezChumbadores);
    if (RadioButton4->Checked() && dez < 0) cb_nch->Items().Add(std::string(kItemDezChumbadores));
    if (RadioButton3->Checked() && dez >= 0) cb_nch->Items().Delete(dez);
  }
  HabilitarCampo(Entrada(en::lbNbr), RadioButton1->Checked());
  HabilitarCampo(Entrada(en::lbAisc), !RadioButton1->Checked());

  const int codigo = TipoSecaoAtual(lbl_perfil1->Caption());
  vcl::TLabel* simbolos[] = {Label13, Label15, Label16, Label14};
  for (int i = 0; i < 4; ++i) simbolos[i]->SetCaption(SimboloDimensao(i, codigo, ConstrucaoAtual()));
  DicasDimensoes(lbl_perfil1, Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw), nullptr);
  BloquearDimensoes(codigo, Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw), nullptr, ConstrucaoAtual());

  HabilitarCampo(Entrada(en::b), true);
  HabilitarCampo(Entrada(en::a), true);
  HabilitarCampo(Entrada(en::R), !tubo);
  HabilitarCampo(Entrada(en::bww), !tubo);
  HabilitarCampo(Entrada(en::e), (tubo || secao_ == secao::Box()) && cbx_ci->Checked());
  const bool circular = BaseCircular();
  for (int n : {en::c, en::B, en::Bc, en::g, en::s}) HabilitarCampo(Entrada(n), !circular);
  Label17->SetCaption(circular ? "Da" : "H");
  HabilitarCampo(Entrada(en::bwf), secao_ != secao::Box());
  Label129->SetCaption(tubo && !RadioButton4->Checked() ? "Dc" : "Hc");
  Label56->SetCaption(tubo ? "Perfil" : "Mesas do perfil");
  rb_p1->SetEnabled(secao_ == secao::Caixa());
  rb_p2->SetEnabled(secao_ == secao::Caixa());
}

void Tfbeng::cb_nchChange(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
  Edit8Change(Entrada(entrada::nch));
}

void Tfbeng::cb_nchKeyPress(vcl::TObject* /*Sender*/, vcl::Char& Key) {
  Key = FiltrarTecla(Key);
  if (Key == U'.' || Key == U',') Key = 0;
}

void Tfbeng::rb_p1Click(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(1);
  EditAlterado(entrada::d, kTeclaCompletar);
  EditAlterado(entrada::bf, kTeclaCompletar);
}

void Tfbeng::cbx_ciClick(vcl::TObject* /*Sender*/) {
  if (Panel8->Visible() && RadioButton4->Checked()) {
    AtualizarOpcoes(1);
  } else if (secao_ == secao::Box()) {
    AtualizarOpcoes(1);
    AtualizarOpcoes(2);
  } else {
    AtualizarOpcoes(2);
  }
  EspacamentoHorizontal(Completar(*this));
}

void Tfbeng::RadioButton3Click(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
}

void Tfbeng::RadioButton4Click(vcl::TObject* /*Sender*/) {
  AtualizarOpcoes(1);
  AtualizarOpcoes(2);
}

void Tfbeng::RB_chumbGanchoClick(vcl::TObject* /*Sender*/) {
  RadioButton1->SetEnabled(true);
  RadioButton2->SetEnabled(true);
}

void Tfbeng::im_chumClick(vcl::TObject* /*Sender*/) {}

// ----- Completion ---------------------------------------------------------------------------------

float Tfbeng::TracaoPorChumbador() const {
  const float N = checks::ForcaNormalKgf(*this, entrada::Nsd);
  const auto nch = static_cast<float>(NumeroChumbadores());
  return cbx_tra->Checked() ? N / nch : N / (2.0f * nch);
}

// The constructor's AISC length: in compression no anchor pulls, so only the 12 diameters remain;
// the host library takes half the tension share, N / (2·nch), then.
float Tfbeng::ComprimentoAiscInicial() const {
  constexpr float kMetadeHost = 2.0f;
  const float N = checks::ForcaNormalKgf(*this, entrada::Nsd);
  const auto nch = static_cast<float>(NumeroChumbadores());
  const float Tu = cbx_tra->Checked() ? N / nch : NaBibliotecaHost() ? N / (kMetadeHost * nch) : 0.0f;
  return checks::ComprimentoAiscMm(*this, kAncoragem, Tu);
}

int Tfbeng::EditAlterado(int n, int /*tecla*/) {
  const Completar k(*this);
  const bool circular = RadioButton3->Checked();
  try {
    for (const Regra& regra : kRegras) {
      if (Em(n, regra.gatilhos) && Aplica(regra.coluna, secao_, circular)) regra.escrever(k);
    }
  } catch (const std::exception&) {
    // The host library's form reports nothing of it.
    if (!NaBibliotecaHost()) vcl::ShowMessage("Exception on 'tfbeng' presskey");
  }
  SentidoDaNormalDoHost("cbx_com", "cbx_tra");
  return 1;
}

// ----- Validation ------------------------------------------------------------------------------------

bool Tfbeng::ValidarDados() {
  const ValoresEntrada& v = Valores();
  if (!checks::ConfirmarSolicitacaoMinima(*this, {entrada::Nsd, entrada::Vsd})) return false;
  if (!AncorasNaPlaca()) return false;
  if (!PilarNaPlaca()) return false;
  if (secao_ == secao::Tubo()) {
    const float texto = TextoParaReal(cb_nch->Text());
    if (static_cast<int>(std::trunc(texto)) < kChumbadoresMinimoTubo) {
      Mensagem(vcl::TMessageKind::Warning, vcl::Application().Title(), std::string(kMensagemChumbadoresTubo));
      return false;
    }
  }
  for (const Pergunta& p : kPerguntas) {
    const bool habilitadas = std::all_of(p.habilitadas.begin(), p.habilitadas.end(),
                                         [this](int n) { return Entrada(n)->Enabled(); });
    if (habilitadas && p.excedida(v) && !ConfirmarValor(std::string(p.mensagem), Entrada(p.aviso(v)))) return false;
  }
  return DiametroChumbadorAceito(Entrada(entrada::dch)->Enabled());
}

Opcoes Tfbeng::OpcoesCalculo() const {
  Opcoes o;
  o.secao = secao_;
  o.familia = familia_;
  o.nch = NumeroChumbadores();
  o.tracao = cbx_tra->Checked();
  o.laminada = cbx_lam->Checked();
  o.p1 = rb_p1->Checked();
  o.internos = cbx_ci->Checked();
  o.boaAderencia = rb_adb->Checked();
  o.nbr = RadioButton1->Checked();
  o.gancho = RB_chumbGancho->Checked();
  o.baseCircular = BaseCircular();
  o.lNbrDigitado = Valor(Entrada(entrada::lbNbr));
  o.lAiscDigitado = Valor(Entrada(entrada::lbAisc));
  return o;
}

}  // namespace pelvarn::base_fixed
