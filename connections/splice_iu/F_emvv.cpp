#include "connections/splice_iu/F_emvv.h"

#include <array>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/Emenda.h"
#include "app/checks/FurosNaChapa.h"
#include "app/core/Controles.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "connections/splice_iu/Comum.h"

namespace pelvarn::splice_iu {

namespace {

constexpr std::string_view kSecao = "KXN31";
constexpr int kLarguraCliente = 793;
constexpr int kAlturaCliente = 584;

constexpr std::array<std::string_view, 3> kElementos = {"Vigas", "Talas das mesas", "Talas da alma"};
constexpr std::array<int, 5> kFamiliasPerfilI = {38, 40, 41, 42, 43};

// The inputs.
namespace en {
constexpr int Nsd = 7, Vsd = 8, d = 10, bf = 11, tw = 12, tf = 13, ttw = 14, ev = 15, eh = 16, s = 17, g = 18,
              g1 = 19, ttm = 21, btm1 = 22, btm2 = 23, em = 24, gm = 25, gm1 = 26, db = 27, npm = 29, nLpw = 30, npw = 31,
              sm2 = 46,
              gm2 = 47, em2 = 48;
}  // namespace en

// Nsd, then Vsd: at most one question about the minimum force.
constexpr int kEntradasForca[] = {en::Nsd, en::Vsd};

using Regra = RegraDistancia;
using Tipo = RegraDistancia::Tipo;
constexpr Regra kRegras[] = {
    {Tipo::BordaMinima, en::ev, en::db, "O valor de ev está abaixo do recomendado pela NBR 8800:2008.", en::ev},
    {Tipo::BordaMinima, en::eh, en::db, "O valor de eh está abaixo do recomendado pela NBR 8800:2008.", en::eh},
    {Tipo::BordaMinima, en::em2, en::db, "O valor de em2 está abaixo do recomendado pela NBR 8800:2008.", en::em2},
    {Tipo::BordaMinima, en::em, en::db, "O valor de em está abaixo do recomendado pela NBR 8800:2008.", en::em},
    {Tipo::BordaMaxima, en::ev, en::ttw, "O valor de ev está acima do recomendado pela NBR 8800:2008.", en::ev},
    {Tipo::BordaMaxima, en::eh, en::ttw, "O valor de eh está acima do recomendado pela NBR 8800:2008.", en::eh},
    {Tipo::BordaMaxima, en::em2, en::ttm, "O valor de em2 está acima do recomendado pela NBR 8800:2008.", en::em2},
    {Tipo::BordaMaxima, en::em, en::ttm, "O valor de em está acima do recomendado pela NBR 8800:2008.", en::em},
    {Tipo::EspacamentoMaximo, en::gm, en::ttm, "O valor de gm está acima do recomendado pela NBR 8800:2008.", en::gm},
    {Tipo::EspacamentoMaximo, en::gm2, en::ttm, "O valor de gm2 está acima do recomendado pela NBR 8800:2008.",
     en::gm2},
    {Tipo::EspacamentoMaximo, en::gm1, en::ttm, "O valor de gm1 está acima do recomendado pela NBR 8800:2008.",
     en::gm1},
    {Tipo::EspacamentoMaximo, en::s, en::ttw, "O valor de s está acima do recomendado pela NBR 8800:2008.", en::s},
    {Tipo::EspacamentoMaximo, en::g, en::ttw, "O valor de g está acima do recomendado pela NBR 8800:2008.", en::g},
    {Tipo::EspacamentoMaximo, en::g1, en::ttw, "O valor de g1 está acima do recomendado pela NBR 8800:2008.", en::g1},
};

// The flange plates as the number of flange bolt lines lays them out (item of cbx_nLpm): the
// pitches sm2 that the outer plate (beyond 2·em2 + gm2) and each inner plate (beyond 1.5·db +
// em2) take.
struct LarguraTalas {
  float sm2Externa;
  float sm2Interna;
};
constexpr std::array<LarguraTalas, 3> kLargurasTalas = {{{0.0f, 0.0f}, {2.0f, 1.0f}, {4.0f, 2.0f}}};
// The inner plate's edge beside the web, in bolt diameters, and the pitch sm2, in bolt diameters:
// fixed factors, whatever the settings' hole distances.
constexpr float kBordaTalaInterna = 1.5f;
constexpr float kPassoSm2 = 3.0f;
// gm2 clears the web: 4·db + tw.
constexpr float kFolgaAlmaGm2 = 4.0f;

// The web's bolts per line stand s apart across the web, between the flanges (d - 2·tf); the
// flange lines (npm, gm apart) and the web lines (nLpw, g apart) run along the beams, whose length
// is no input.
std::vector<checks::FilaNaPeca> FilasDaEmenda(const ValoresEntrada& v) {
  return {
      {en::npw, "npw", v.Real(en::npw), "s", v.Real(en::s), v.Real(en::db), "na altura da alma da viga",
       v.Real(en::d) - 2.0f * v.Real(en::tf)},
      {en::npm, "npm", v.Real(en::npm), "gm", v.Real(en::gm), v.Real(en::db), "numa linha das mesas", std::nullopt},
      {en::nLpw, "nLpw", v.Real(en::nLpw), "g", v.Real(en::g), v.Real(en::db), "nas linhas da alma", std::nullopt},
  };
}

// The bolts of a flange line, the web's lines and the bolts of a web line.
constexpr checks::ContagemDigitada kContagens[] = {
    {en::npm, "O número de parafusos em cada linha de parafusos das mesas (npm)"},
    {en::nLpw, "O número de linhas de parafusos na alma (nLpw)"},
    {en::npw, "A quantidade de parafusos em cada linha de parafusos da alma (npw)"},
};

bool Em(int n, std::initializer_list<int> lista) {
  for (int m : lista)
    if (m == n) return true;
  return false;
}

}  // namespace

Tfemvv::Tfemvv(vcl::TComponent* owner) : Tfpai(owner) {
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, FilasDaEmenda));
  LoadFromResource("Tfemvv");
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  CarregarImagem(im_2, 0, 0, "emvv_2.bmp");
  CarregarImagem(im_1, 0, 0, "emvv_1.bmp");
  InicializarForm();
  AtualizarUnidades();
  cbx_recorteClick(cbx_recorte);
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  MostrarAcos();
  LiberarEntradas();
}

void Tfemvv::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tfemvv::FormCreate);
  table.Add("cbx_recorteClick", this, &Tfemvv::cbx_recorteClick);
  table.Add("cbx_nLpmChange", this, &Tfemvv::cbx_nLpmChange);
}

void Tfemvv::Loaded() {
  Tfpai::Loaded();
  Vincular(*this, cbx_nLpm, "cbx_nLpm");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, Label9, "Label9");
  Vincular(*this, Label10, "Label10");
  Vincular(*this, Label48, "Label48");
  Vincular(*this, Label13, "Label13");
  Vincular(*this, Label14, "Label14");
  Vincular(*this, Label15, "Label15");
  Vincular(*this, Label16, "Label16");
  Vincular(*this, lb_btm2, "lb_btm2");
  Vincular(*this, lb_mm23, "lb_mm23");
}

void Tfemvv::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void Tfemvv::AtualizarUnidades() {
  Label9->SetCaption(TextoUnidade(true, false));
  Label10->SetCaption(TextoUnidade(true, false));
  Label48->SetCaption(TextoUnidade(true, false) + "." + TextoUnidade(false, true));
}

void Tfemvv::CriarFlechas() {
  CriarFlecha(Entrada(en::db), 17);
  CriarFlecha(BitBtn5, 5);
}

void Tfemvv::SelecionarPerfil(int /*tag*/) {
  if (EscolherPerfil(*this, *lbl_perfil1, kFamiliasPerfilI)) {
    // The library gives d, bf, tf, tw in this order.
    MostrarValor(dimensoesPerfil[0], Entrada(en::d));
    MostrarValor(dimensoesPerfil[1], Entrada(en::bf));
    MostrarValor(dimensoesPerfil[3], Entrada(en::tw));
    MostrarValor(dimensoesPerfil[2], Entrada(en::tf));
    EditAlterado(en::tw, kTeclaCompletar);
  }
  AtualizarCampos();
}

void Tfemvv::CarregarDados(ini::TIniFile& arquivo) {
  lbl_perfil1->SetCaption(arquivo.ReadString(kSecao, "p_banzo", kTextoSelecionarPerfil));
  AtualizarCampos();
  for (std::string_view elemento : kElementos) DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
  cbx_nLpm->SetItemIndex(arquivo.ReadInteger(kSecao, "cbx_nLpm", 0));
}

void Tfemvv::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_banzo", lbl_perfil1->Caption());
  arquivo.WriteInteger(kSecao, "cbx_nLpm", cbx_nLpm->ItemIndex());
}

bool Tfemvv::ValidarDados() {
  const ValoresEntrada& v = Valores();
  if (!ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  if (!ConfirmarRegras(*this, kRegras)) return false;
  if (!Confirmar(*this, v.Real(en::btm1) > v.Real(en::bf),
                 "A tala externa é maior que a mesa do perfil. Reveja os espaçamentos ou escolha um perfil de maiores "
                 "dimensões.",
                 en::btm1))
    return false;
  // The web plates fit between the flanges, less the flange plates and 20 mm.
  constexpr float kFolgaTalaAlma = 20.0f;
  const float livre = v.Real(en::d) - 2.0f * v.Real(en::tf) - 2.0f * v.Real(en::ttm) - kFolgaTalaAlma;
  const float altura = 2.0f * v.Real(en::ev) + (v.Real(en::npw) - 1.0f) * v.Real(en::s);
  if (!Confirmar(*this, livre < altura,
                 "A altura das talas da alma excede o limite imposto pela geometria. Reveja os espaçamentos ou "
                 "escolha um perfil de maiores dimensões.",
                 en::btm1))
    return false;
  // The inner flange plates beside the web are btm2 wide: their bolt lines are set out from the
  // plate's outer border, em2 to the first and sm2 between the next ones.
  if (!cbx_recorte->Checked()) return true;
  const int linhasPorTala = LinhasParafusosMesa() / 2;
  const float gabarito = static_cast<float>(linhasPorTala - 1) * v.Real(en::sm2);
  return checks::ValidarFurosNaChapa(
      *this, {"interna da mesa", v.Real(en::btm2), gabarito, v.Real(en::db), v.Real(en::em2)}, en::btm2);
}

// Automatic completion: the hole distances follow the bolt diameter, the widths of the flange
// plates follow their distances.
int Tfemvv::EditAlterado(int n, int /*tecla*/) {
  const float k1 = Zuz().distCentroFuroChapa;
  const float k2 = Zuz().distEntreFuros;
  const int item = cbx_nLpm->ItemIndex();
  const bool comLargura = item >= 0 && item < static_cast<int>(kLargurasTalas.size());
  auto valor = [this](int m) { return ValorOuZero(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };

  if (n == en::db) {
    const float db = valor(en::db);
    escrever(en::ev, k1 * db);
    escrever(en::s, k2 * db);
    escrever(en::eh, k1 * db);
    escrever(en::g, k2 * db);
    escrever(en::g1, k2 * db);
    escrever(en::em2, k1 * db);
    escrever(en::em, k1 * db);
    escrever(en::gm, k2 * db);
    escrever(en::gm1, k2 * db);
    if (item > 0) escrever(en::sm2, kPassoSm2 * db);
  }
  if (Em(n, {en::sm2, en::gm2, en::em2}) && comLargura) {
    const LarguraTalas& l = kLargurasTalas[static_cast<std::size_t>(item)];
    escrever(en::btm1, 2.0f * valor(en::em2) + valor(en::gm2) + l.sm2Externa * valor(en::sm2));
  }
  if (Em(n, {en::db, en::sm2, en::em2}) && comLargura) {
    const LarguraTalas& l = kLargurasTalas[static_cast<std::size_t>(item)];
    escrever(en::btm2, kBordaTalaInterna * valor(en::db) + valor(en::em2) + l.sm2Interna * valor(en::sm2));
  }
  if (Em(n, {en::db, en::tw})) escrever(en::gm2, kFolgaAlmaGm2 * valor(en::db) + valor(en::tw));
  return 1;
}

void Tfemvv::Fechar() { Close(); }

int Tfemvv::SelecionarAcos() {
  checks::MostrarDialogoAcos(*this, kElementos);
  MostrarAcos();
  return 1;
}

void Tfemvv::LiberarEntradas() {
  for (vcl::TControl* controle : ListaEntradas()) HabilitarCampo(controle, true);
  AtualizarCampos();
}

void Tfemvv::MostrarAcos() {
  MostrarAco("");
  for (std::string_view elemento : kElementos) MostrarAco(elemento);
}

int Tfemvv::LinhasParafusosMesa() const { return 2 * cbx_nLpm->ItemIndex() + 2; }

void Tfemvv::cbx_recorteClick(vcl::TObject* /*Sender*/) {
  const bool interna = cbx_recorte->Checked();
  im_2->SetVisible(interna);
  im_1->SetVisible(!interna);
  AtualizarCampos();
}

void Tfemvv::cbx_nLpmChange(vcl::TObject* /*Sender*/) {
  AtualizarCampos();
  EditAlterado(en::sm2, kTeclaCompletar);
}

void Tfemvv::AtualizarCampos() {
  checks::AtualizarDimensoesPerfil(*lbl_perfil1, {Label13, Label14, Label15, Label16},
                                   {Entrada(en::d), Entrada(en::bf), Entrada(en::tf), Entrada(en::tw)});

  const bool interna = cbx_recorte->Checked();
  HabilitarCampo(Entrada(en::btm2), interna);
  lb_btm2->SetEnabled(interna);
  lb_mm23->SetEnabled(interna);
  HabilitarCampo(Entrada(en::sm2), cbx_nLpm->ItemIndex() > 0);
}

}  // namespace pelvarn::splice_iu
