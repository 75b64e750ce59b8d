#include "connections/base_pinned/F_bflex.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/checks/Ancoragem.h"
#include "app/checks/FormularioBases.h"
#include "app/checks/Concreto.h"
#include "app/checks/FurosNaChapa.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "platform/sys/CalcMath.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::base_pinned {

namespace {

constexpr std::string_view kSecao = "KXN21";

constexpr std::string_view kElementoPilar = "Pilar";
constexpr std::string_view kElementoPlaca = "Placa de base";
constexpr std::string_view kElementoBarra = "Barra Cisalhamento";

// The inputs by their symbols.
namespace entrada {
constexpr int fy = 3, fu = 4, H = 6, Nsd = 7, Vsd = 8, a = 10, s = 11, c = 12, phi = 13;
constexpr int d = 14, bf = 15, tf = 16, tw = 17, fck = 19, tp = 20, h = 22, ta = 23, tb = 24;
constexpr int B = 29, bw = 31, lbNbr = 35, Hc = 44, Bc = 45, lbAisc = 63, bww = 64, bwf = 65;
}  // namespace entrada

constexpr checks::EntradasAncoragem kAncoragem = {entrada::phi, entrada::fy,    entrada::fu,    entrada::fck,
                                                  entrada::Nsd, entrada::lbNbr, entrada::lbAisc};

// The concrete block is the plate with 100 mm around it.
constexpr float kFolgaConcreto = 200.0f;   // mm
// The plate is the column with 15 mm around it along its depth.
constexpr float kFolgaPlaca = 30.0f;       // mm
// Defaults of the grout space and of the shear bar's height (mm).
constexpr std::string_view kEnchimentoPadrao = "30";
constexpr std::string_view kAlturaBarraPadrao = "80";

constexpr float kBordaMaxima = 150.0f;     // mm
constexpr float kBordaPorEspessura = 12.0f;

// The drawing of the base by the column's shape, with and without the shear bar.
struct DesenhoBase {
  std::string_view palavra;  // the shape's word; empty: any shape without its own drawing
  bool p1;    // for the "CA" column: upright
  std::string_view semBarra, comBarra;
};
constexpr std::array<DesenhoBase, 4> kDesenhos = {{
    {"CA", true, "bflexcaixav.bmp", "bflexcaixav_bc.bmp"},
    {"CA", false, "bflexcaixah.bmp", "bflexcaixah_bc.bmp"},
    {"BOX", true, "bflexbox.bmp", "bflexbox_bc.bmp"},
    {"", true, "bflexI.bmp", "bflexI_bc.bmp"},
}};

// The profile families the column may be, ended by 49; the host library's profile library numbers
// them its own way and ends the list with 48.
constexpr std::array<int, 8> kFamiliasColuna = {6, 7, 38, 41, 40, 42, 43, 49};
constexpr std::array<int, 8> kFamiliasColunaHost = {6, 7, 37, 40, 39, 41, 42, 48};

float Valor(const vcl::TControl* entrada) { return checks::ValorDoTexto(entrada); }

bool Em(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

}  // namespace

Tfbflex::Tfbflex(vcl::TComponent* owner) : FormularioBasePilar(owner, kAncoragem) {
  LoadFromResource("Tfbflex");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoBaseFlexivel);
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoBaseFlexivel);
  InicializarForm();
  AtualizarUnidades();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  CarregarImagem(icaixav, 18, 2, "caixav.bmp");
  CarregarImagem(icaixah, 86, 4, "caixah.bmp");
  CarregarImagem(im_homo, 562, 179, "placa_homotetica.bmp");
  constexpr int kLargurasGradeAco[] = {100, 107, 47, 47};
  for (int c = 0; c < static_cast<int>(std::size(kLargurasGradeAco)); ++c) sg_aco->SetColWidths(c, kLargurasGradeAco[c]);
  LiberarEntradas();
  AtualizarOpcoes(0);
  PreencherAiscVazio(ComprimentoAiscSemArredondar());
}

void Tfbflex::RegisterHandlers(vcl::THandlerTable& table) {
  FormularioBasePilar::RegisterHandlers(table);
  table.Add("cbx_comClick", this, &Tfbflex::cbx_comClick);
  table.Add("cbx_corClick", this, &Tfbflex::cbx_corClick);
  table.Add("cbx_recorteClick", this, &Tfbflex::cbx_recorteClick);
  table.Add("rb_p2Click", this, &Tfbflex::rb_p2Click);
}

void Tfbflex::Loaded() {
  FormularioBasePilar::Loaded();
  using formulario::Vincular;
  Vincular(*this, Label18, "Label18");
  Vincular(*this, Label19, "Label19");
  Vincular(*this, Label20, "Label20");
  Vincular(*this, Label41, "Label41");
  Vincular(*this, cbx_com, "cbx_com");
  Vincular(*this, cbx_tra, "cbx_tra");
  Vincular(*this, rb_asc, "rb_asc");
  Vincular(*this, rb_velho, "rb_velho");
}

void Tfbflex::CriarFlechas() {
  CriarFlecha(Entrada(entrada::H), 13);
  CriarFlecha(Entrada(entrada::B), 13);
  CriarFlecha(Entrada(entrada::fck), 19);
  CriarFlecha(Entrada(entrada::phi), 17);
  CriarFlecha(Entrada(entrada::tp), 13);
  // The host supplies the column: its profile button is disabled and has no arrow.
  if (!NaBibliotecaHost()) CriarFlecha(BitBtn5, 5);
}

// ----- Project keys ----------------------------------------------------------------------------------

void Tfbflex::CarregarDados(ini::TIniFile& arquivo) {
  designacaoLida_ = arquivo.ReadString(kSecao, ChaveDesignacaoColuna(), kTextoSelecionarPerfil);
  barraSemChave_ = !arquivo.ValueExists(std::string(kSecao) + "_CONFIGURACOES", "cbx_recorte");
  lbl_perfil1->SetCaption(designacaoLida_);
  secao_ = designacaoLida_;
  // Each read state checks or unchecks its button; the partner takes the opposite.
  struct Par {
    std::string_view chave;
    vcl::TRadioButton* botao;
    vcl::TRadioButton* parceiro;
  };
  const Par pares[] = {
      {"cbx_cor", cbx_cor, cbx_lam},      {"cbx_com", cbx_com, cbx_tra},
      {"rb_adb", rb_adb, rb_adm},         {"rb_asc", rb_asc, rb_velho},
      {"rb_p1", rb_p1, rb_p2},            {"RB_chumbGancho", RB_chumbGancho, RB_chumbHasteReta},
      {"RadioButton1", RadioButton1, nullptr}, {"RadioButton2", RadioButton2, RadioButton1},
  };
  for (const Par& p : pares) {
    p.botao->SetChecked(arquivo.ReadBool(kSecao, p.chave, true));
    if (p.parceiro != nullptr) p.parceiro->SetChecked(!p.botao->Checked());
  }
  MostrarTipoChumbador(true);
  checks::AdicionarAcos(*this, {kElementoPilar, kElementoPlaca, kElementoBarra});
}

// The framework reads the inputs and its own designation key after CarregarDados: the stored
// designation, the defaults of the grout space and of the bar's height, and a new form's shear
// bar (none: the framework's default would tick it) are applied after it.
void Tfbflex::AposInicializar() {
  lbl_perfil1->SetCaption(designacaoLida_);
  if (barraSemChave_) cbx_recorte->SetChecked(false);
  secao_ = designacaoLida_;
  if (Valor(Entrada(entrada::ta)) == 0.0f) Entrada(entrada::ta)->SetText(std::string(kEnchimentoPadrao));
  if (Valor(Entrada(entrada::h)) == 0.0f) Entrada(entrada::h)->SetText(std::string(kAlturaBarraPadrao));
}

void Tfbflex::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, ChaveDesignacaoColuna(), lbl_perfil1->Caption());
  const std::pair<std::string_view, const vcl::TRadioButton*> estados[] = {
      {"cbx_cor", cbx_cor}, {"cbx_lam", cbx_lam}, {"cbx_com", cbx_com}, {"cbx_tra", cbx_tra},
      {"rb_p1", rb_p1}, {"RB_chumbGancho", RB_chumbGancho}, {"rb_adb", rb_adb}, {"rb_asc", rb_asc},
      {"RadioButton1", RadioButton1}, {"RadioButton2", RadioButton2},
  };
  for (const auto& [chave, botao] : estados) arquivo.WriteBool(kSecao, chave, botao->Checked());
}

// A cancelled choice leaves the form as it was: the plate sizes and weld legs typed against the
// column stay as typed.
void Tfbflex::SelecionarPerfil(int /*tag*/) {
  namespace en = entrada;
  if (!checks::EscolherPerfilColuna(*this, *lbl_perfil1, NaBibliotecaHost() ? kFamiliasColunaHost : kFamiliasColuna,
                                    {Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw)}))
    return;
  designacaoLida_ = lbl_perfil1->Caption();
  secao_ = designacaoLida_;
  AtualizarOpcoes(0);
  for (int n : {en::d, en::bf, en::tf, en::tw}) EditAlterado(n, kTeclaCompletar);
}

// ----- Steels ------------------------------------------------------------------------------------

// The host library's column steel comes from the host: the dialog leaves it out.
int Tfbflex::SelecionarAcos() {
  const bool host = NaBibliotecaHost();
  Tfaco& dialogo = *DialogoAco();
  dialogo.LimparGrade();
  if (!host) dialogo.MostrarElemento(kElementoPilar);
  dialogo.MostrarElemento(kElementoPlaca);
  if (cbx_recorte->Checked()) dialogo.MostrarElemento(kElementoBarra);
  if (!host) dialogo.DefinirLinhas(sg_aco->RowCount());
  dialogo.ShowModal();
  ListaElementos();
  return 1;
}

void Tfbflex::ListaElementos() {
  MostrarAco("");
  MostrarAco(kElementoPilar);
  MostrarAco(kElementoPlaca);
  if (cbx_recorte->Checked()) MostrarAco(kElementoBarra);
  AjustarGradeAco();
}

// ----- Options -----------------------------------------------------------------------------------

void Tfbflex::LiberarEntradas() {
  formulario::LiberarEntradasDaConstrucao(*this);
  AtualizarOpcoes(0);
}

void Tfbflex::AtualizarOpcoes(int /*modo*/) {
  if (!Carregado()) return;
  // The host writes the designation into the label: the shape follows it.
  if (NaBibliotecaHost()) secao_ = lbl_perfil1->Caption();
  // A base in tension takes the Bellei method of the plate thickness.
  if (cbx_tra->Checked()) {
    rb_asc->SetEnabled(false);
    rb_velho->SetChecked(true);
  } else {
    rb_asc->SetEnabled(true);
  }
  CarregarImagem(im_chum, 553, 367, RB_chumbGancho->Checked() ? "chumbador_gancho.bmp" : "chumbador_hasteReta.bmp");
  rb_p1->SetEnabled(secao_ == SecaoCaixaDuplaU());
  rb_p2->SetEnabled(secao_ == SecaoCaixaDuplaU());

  // The drawing goes into the hidden image of the pair, which then takes the place of the other.
  const auto desenho = std::find_if(kDesenhos.begin(), kDesenhos.end() - 1, [this](const DesenhoBase& x) {
    return SecaoEntre(secao_, {x.palavra}) && (secao_ != SecaoCaixaDuplaU() || x.p1 == rb_p1->Checked());
  });
  vcl::TImage* mostrar = im_1->Visible() ? im_2 : im_1;
  vcl::TImage* esconder = mostrar == im_1 ? im_2 : im_1;
  CarregarImagem(mostrar, 0, 0, cbx_recorte->Checked() ? desenho->comBarra : desenho->semBarra);
  mostrar->Show();
  esconder->Hide();

  vcl::TLabel* simbolos[] = {Label18, Label19, Label20, Label41};
  for (int i = 0; i < 4; ++i) simbolos[i]->SetCaption(SimboloDimensao(i, secao_, ConstrucaoAtual()));
  vcl::TControl* dimensoes[] = {Entrada(entrada::d), Entrada(entrada::bf), Entrada(entrada::tf), Entrada(entrada::tw)};
  BloquearDimensoes(secao_, dimensoes[0], dimensoes[1], dimensoes[2], dimensoes[3], nullptr, ConstrucaoAtual());
  DicasDimensoes(lbl_perfil1, dimensoes[0], dimensoes[1], dimensoes[2], dimensoes[3], nullptr);

  for (int n : {entrada::h, entrada::ta, entrada::tb, entrada::bw}) HabilitarEdit(Entrada(n), cbx_recorte->Checked());
  HabilitarEdit(Entrada(entrada::bwf), Entrada(entrada::tf)->Enabled());
  HabilitarEdit(Entrada(entrada::lbNbr), RadioButton1->Checked());
  HabilitarEdit(Entrada(entrada::lbAisc), !RadioButton1->Checked());
  ListaElementos();
}

void Tfbflex::cbx_comClick(vcl::TObject* /*Sender*/) { AtualizarOpcoes(0); }

void Tfbflex::cbx_corClick(vcl::TObject* /*Sender*/) {}

void Tfbflex::cbx_recorteClick(vcl::TObject* /*Sender*/) { AtualizarOpcoes(0); }

void Tfbflex::rb_p2Click(vcl::TObject* /*Sender*/) {
  if (!Carregado()) return;
  EditAlterado(entrada::phi, kTeclaCompletar);
  AtualizarOpcoes(0);
}

// ----- Completion and validation ------------------------------------------------------------------

float Tfbflex::TracaoPorChumbador() const {
  const float Nsd = checks::ForcaNormalKgf(*this, entrada::Nsd);
  return cbx_tra->Checked() ? Nsd / 2.0f : Nsd / 4.0f;
}

int Tfbflex::EditAlterado(int n, int /*tecla*/) {
  namespace en = entrada;
  auto valor = [this](int m) { return Valor(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  auto copiar = [this](int para, int de) { Entrada(para)->SetText(Entrada(de)->Text()); };

  if (n == en::H) escrever(en::Hc, valor(en::H) + kFolgaConcreto);
  if (n == en::B) escrever(en::Bc, valor(en::B) + kFolgaConcreto);
  if (n == en::tp) copiar(en::tb, en::tp);
  if (n == en::tf) {
    copiar(en::bw, en::tf);
    if (Entrada(en::tf)->Enabled()) {
      copiar(en::bwf, en::tf);
    } else {
      HabilitarCampo(Entrada(en::bwf), false);
    }
  }
  if (n == en::tw) copiar(en::bww, en::tw);
  if (n == en::H) escrever(en::a, valor(en::H) * 0.5f);

  // The plate from the column.
  const float cs = valor(en::c) + valor(en::s);
  if (secao_ == SecaoCaixaDuplaU() && rb_p1->Checked()) {
    if (Em(n, {en::d, en::c, en::s})) escrever(en::B, 2.0f * cs + valor(en::d));
    if (Em(n, {en::bf, en::phi})) escrever(en::H, 2.0f * valor(en::bf) + kFolgaPlaca);
  } else if (secao_ == SecaoCaixaDuplaU()) {
    if (Em(n, {en::bf, en::c, en::s})) escrever(en::B, 2.0f * cs + 2.0f * valor(en::bf));
    if (Em(n, {en::d, en::phi})) escrever(en::H, valor(en::d) + kFolgaPlaca);
  } else if (secao_ == SecaoBox()) {
    if (Em(n, {en::bf, en::c, en::s})) escrever(en::B, 2.0f * cs + valor(en::bf));
    if (Em(n, {en::d, en::phi})) escrever(en::H, valor(en::d) + kFolgaPlaca);
  } else {
    if (Em(n, {en::bf, en::phi})) escrever(en::B, 4.0f * valor(en::phi) + valor(en::bf));
    if (Em(n, {en::d, en::phi})) escrever(en::H, valor(en::d) + kFolgaPlaca);
  }

  if (n == en::phi) escrever(en::s, 2.0f * valor(en::phi));

  // The edge distances.
  if (secao_ == SecaoCaixaDuplaU() || secao_ == SecaoBox()) {
    if (n == en::phi) escrever(en::c, valor(en::phi) * Zuz().distCentroFuroChapa);
    if (n == en::H) escrever(en::a, valor(en::H) * 0.5f);
  } else if (Em(n, {en::B, en::tw, en::s})) {
    escrever(en::c, (valor(en::B) - valor(en::tw) - 2.0f * valor(en::s)) * 0.5f);
  }

  if (Em(n, {en::phi, en::fck, en::fy, en::fu})) CompletarAncoragens();
  SentidoDaNormalDoHost("cbx_com", "cbx_tra");
  return 1;
}

bool Tfbflex::ValidarDados() {
  namespace en = entrada;
  if (NaBibliotecaHost() && !Carregado()) return true;
  const ValoresEntrada& v = Valores();
  // The minimum design force: at most one question, NSd first.
  if (!checks::ConfirmarSolicitacaoMinima(*this, {en::Nsd, en::Vsd})) return false;
  // The two anchors on the plate's axis, c from the borders across B.
  if (!checks::ValidarFurosNaChapa(*this,
                                   {"de base", v.Real(en::B), checks::GabaritoPelasBordas(v.Real(en::B), v.Real(en::c)),
                                    v.Real(en::phi)},
                                   en::c))
    return false;

  // The column within its plate: its depth along H and its width along B, as the calculation takes
  // them (a "CA" column by the two profiles of its position).
  constexpr float kMmPorCm = 10.0f;
  const Entradas e = LerEntradas(v, Acos{}, OpcoesCalculo());
  const checks::NomesDoPilar nomes = checks::NomesDoPilarNaPlaca(e.opcoes.secao == SecaoCaixaDuplaU(), e.opcoes.p1);
  if (!checks::ValidarPilarNaPlaca(*this, kMmPorCm * e.d, kMmPorCm * e.H, kMmPorCm * e.bf, kMmPorCm * e.B, en::H,
                                   en::B, nomes.d, nomes.bf))
    return false;
  // The two anchors s beside the column across B, each c from its border, stand on the plate.
  constexpr float kToleranciaMm = 0.05f;
  const float entreChumbadores = kMmPorCm * DistanciaEntreChumbadores(e);
  const float pedida = entreChumbadores + 2.0f * v.Real(en::c);
  if (v.Real(en::B) > 0.0f && pedida > v.Real(en::B) + kToleranciaMm) {
    checks::RecusarEntrada(*this,
                           "Os chumbadores não cabem na placa de base: afastados " + TextoMm(entreChumbadores) +
                               " pelo pilar e por s, com c de cada borda pedem B = " + TextoMm(pedida) + ", maior que B = " +
                               TextoMm(v.Real(en::B)) + ". Reveja s, c ou B!",
                           en::s);
    return false;
  }

  const float phi = v.Real(en::phi);
  const float s = v.Real(en::s);
  if (1.5f * phi > s && !ConfirmarValor("O valor de s deve ser maior que 1.5 vezes o diâmetro do chumbador!",
                                        Entrada(en::s)))
    return false;
  if (s - phi + 1.5f < phi &&
      !ConfirmarValor("A dimensão de s não é compatível com o diâmetro do chumbador!", Entrada(en::s)))
    return false;
  if (v.Real(en::c) > std::min(kBordaPorEspessura * v.Real(en::tp), kBordaMaxima) &&
      !ConfirmarValor("O valor de 'c' não deve exceder 12*'tp' ou 150 mm!", Entrada(en::c)))
    return false;
  return DiametroChumbadorAceito(Entrada(en::phi)->Enabled());
}

Opcoes Tfbflex::OpcoesCalculo() const {
  Opcoes o;
  o.secao = secao_;
  o.p1 = rb_p1->Checked();
  o.compressao = cbx_com->Checked();
  o.tracao = cbx_tra->Checked();
  o.barra = cbx_recorte->Checked();
  o.bellei = rb_velho->Checked();
  o.nbr = RadioButton1->Checked();
  o.boaAderencia = rb_adb->Checked();
  o.lAiscDigitado = Valor(Entrada(entrada::lbAisc));
  o.construcao = ConstrucaoAtual();
  return o;
}

}  // namespace pelvarn::base_pinned
