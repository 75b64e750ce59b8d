#include "connections/splice_angle/F_emcc.h"

#include <array>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/Emenda.h"
#include "app/checks/RegrasFormulario.h"
#include "app/core/Controles.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"

namespace pelvarn::splice_angle {

namespace {

using formulario::Confirmar;
using formulario::ConfirmarSolicitacaoMinima;
using formulario::ValorOuZero;
using formulario::Vincular;

constexpr std::string_view kSecao = "KXN33";
constexpr int kLarguraCliente = 636;
constexpr int kAlturaCliente = 505;

constexpr std::array<int, 6> kFamiliasCantoneiras = {8, 10, 11, 24, 26, 27};

namespace en {
constexpr int Nsd = 7, d = 10, n = 11, s = 13, eh = 14, gh = 15, ev = 16, e2 = 17, g2 = 18, tt = 19, b = 30, t = 31,
              duasAbas = 32;
}  // namespace en

constexpr int kEntradasForca[] = {en::Nsd};

// Section codes of the angle profiles: L 3, 2L 4, LL 5, LLM 13, 2LLM 14, LLLM 15.
bool UmaTalaSomente(int secao) { return secao == 3 || secao == 4 || secao == 13 || secao == 14; }
bool DuasCantoneiras(int secao) { return secao == 4 || secao == 5 || secao == 14 || secao == 15; }

// The part of the picture name by the section code: the two-angle profiles with a plate over the
// upper legs ("dupla"), those with plates joining the upper legs ("OA"), the others ("simples").
std::string ParteFigura(int secao, bool dt, bool tm) {
  if (secao == 4 || secao == 14) return std::string("dupla") + (dt ? "_dt" : "");
  if (secao == 5 || secao == 15) return std::string("OA") + (dt && tm ? "_TAM" : dt ? "_TA" : tm ? "_TM" : "");
  return std::string("simples") + (dt ? "_dt" : "");
}

// The gm2 of the upper legs: the two legs, their thicknesses and the edge distances.
constexpr float kEspessurasG2 = 4.0f;
constexpr float kFatorGh = 3.0f;
constexpr float kFatorBorda = 1.5f;

// The bolts of each leg.
constexpr checks::ContagemDigitada kContagens[] = {{en::n, "O número de parafusos por aba"}};

// The bolts of a leg stand s apart along the members, whose length is no input.
std::vector<checks::FilaNaPeca> FilasDasAbas(const ValoresEntrada& v) {
  return {{en::n, "n", v.Real(en::n), "s", v.Real(en::s), v.Real(en::d), "numa aba das cantoneiras", std::nullopt}};
}

}  // namespace

TfemCC::TfemCC(vcl::TComponent* owner) : Tfpai(owner) {
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, FilasDasAbas));
  LoadFromResource("TfemCC");
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  InicializarForm();
  AtualizarUnidades();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  AtualizarFigura();
  MostrarAcos();
  LiberarEntradas();
}

void TfemCC::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &TfemCC::FormCreate);
  table.Add("cbx_dtClick", this, &TfemCC::cbx_dtClick);
}

void TfemCC::Loaded() {
  Tfpai::Loaded();
  Vincular(*this, cbx_dt, "cbx_dt");
  Vincular(*this, cbx_tm, "cbx_tm");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, Label9, "Label9");
  Vincular(*this, Label30, "Label30");
  Vincular(*this, Label31, "Label31");
  Vincular(*this, Label32, "Label32");
  Vincular(*this, lb_e2, "lb_e2");
  Vincular(*this, lb_g2, "lb_g2");
  Vincular(*this, lb_mm17, "lb_mm17");
  Vincular(*this, lb_mm18, "lb_mm18");
}

void TfemCC::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void TfemCC::AtualizarUnidades() { Label9->SetCaption(TextoUnidade(true, false)); }

void TfemCC::CriarFlechas() {
  CriarFlecha(Entrada(en::d), 17);
  CriarFlecha(BitBtn5, 5);
}

int TfemCC::Secao() const { return TipoSecao(lbl_perfil1->Caption()); }

void TfemCC::SelecionarPerfil(int /*tag*/) {
  if (formulario::EscolherPerfil(*this, *lbl_perfil1, kFamiliasCantoneiras)) {
    MostrarValor(dimensoesPerfil[0], Entrada(en::b));
    MostrarValor(dimensoesPerfil[3], Entrada(en::t));
    MostrarValor(dimensoesPerfil[4], Entrada(en::duasAbas));
    Valores().DefinirInteiro(ValoresEntrada::kFamiliaPerfil2, CodigoFamiliaPerfil(lbl_perfil1->Caption()));
    Ag = static_cast<float>(StrVirgulaParaReal(areaPerfil[1]));
  }
  AtualizarFigura();
}

void TfemCC::CarregarDados(ini::TIniFile& arquivo) {
  lbl_perfil1->SetCaption(arquivo.ReadString(kSecao, "p_banzo", kTextoSelecionarPerfil));
  Valores().DefinirInteiro(ValoresEntrada::kFamiliaPerfil2, CodigoFamiliaPerfil(lbl_perfil1->Caption()));
  Ag = arquivo.ReadSingle(kSecao, "Ag_", 0.0f);
  cbx_dt->SetChecked(arquivo.ReadBool(kSecao, "cbx_dt", false));
  cbx_tm->SetChecked(arquivo.ReadBool(kSecao, "cbx_tm", false));
  AtualizarFigura();
  for (std::string_view elemento : {"Cantoneiras", "Talas externas", "Talas internas"})
    DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
}

void TfemCC::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_banzo", lbl_perfil1->Caption());
  arquivo.WriteFloat(kSecao, "Ag_", Ag);
  arquivo.WriteBool(kSecao, "cbx_dt", cbx_dt->Checked());
  arquivo.WriteBool(kSecao, "cbx_tm", cbx_tm->Checked());
}

bool TfemCC::ValidarDados() {
  const ValoresEntrada& v = Valores();
  if (!ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  const float b = v.Real(en::b), t = v.Real(en::t), ev = v.Real(en::ev), d = v.Real(en::d);
  if (!Confirmar(*this, b - 3.0f * t < ev, "A largura das talas excede o valor máximo permitido para esta cantoneira.",
                 en::ev))
    return false;
  if (Entrada(en::duasAbas)->Enabled() &&
      2.0f * v.Real(en::e2) + v.Real(en::g2) > 2.0f * b + v.Real(en::duasAbas)) {
    // No question: the plate over the upper legs cannot be wider than the profile.
    ConfirmarValor("A largura da tala superior excede as dimensões do perfil.", nullptr);
    return false;
  }
  if (!Confirmar(*this, b - t < 2.0f * ev, "A largura das talas laterais excede a largura da aba do perfil.", en::ev))
    return false;
  const float folga = b - TabelaParafuso(b);
  if (!Confirmar(*this, folga + 1.5f * d > b, "A largura da aba é insuficiente para este diâmetro de parafuso.",
                 en::b))
    return false;
  return true;
}

// Automatic completion: the distances follow the bolt diameter; g2 the angles and ev.
int TfemCC::EditAlterado(int n, int /*tecla*/) {
  auto valor = [this](int m) { return ValorOuZero(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarValor(x)); };
  if (n == en::d) {
    const float d = valor(en::d);
    escrever(en::s, d * Zuz().distEntreFuros);
    escrever(en::eh, d * Zuz().distCentroFuroChapa);
    escrever(en::gh, kFatorGh * d);
    escrever(en::ev, kFatorBorda * d);
    escrever(en::e2, kFatorBorda * d);
  }
  if (n == en::ev || n == en::t || n == en::duasAbas) {
    escrever(en::g2, kEspessurasG2 * valor(en::t) + valor(en::duasAbas) + 2.0f * valor(en::ev));
    Entrada(en::g2)->Font().SetColor(vcl::clBlue);
  }
  return 1;
}

void TfemCC::Fechar() { Close(); }

int TfemCC::SelecionarAcos() {
  constexpr std::string_view kElementos[] = {"Cantoneiras", "Talas externas", "Talas internas"};
  checks::MostrarDialogoAcos(*this, kElementos);
  MostrarAcos();
  return 1;
}

void TfemCC::LiberarEntradas() {
  for (vcl::TControl* controle : ListaEntradas()) {
    HabilitarCampo(controle, true);
    controle->SetEnabled(true);
  }
  AtualizarFigura();
}

void TfemCC::MostrarAcos() {
  MostrarAco("");
  for (std::string_view elemento : {"Cantoneiras", "Talas internas", "Talas externas"}) MostrarAco(elemento);
}

void TfemCC::cbx_dtClick(vcl::TObject* /*Sender*/) { AtualizarFigura(); }

std::string TfemCC::NomeFigura() const {
  return "emCC_" + ParteFigura(Secao(), cbx_dt->Checked(), cbx_tm->Checked()) + ".bmp";
}

void TfemCC::AtualizarFigura() {
  const int secao = Secao();
  const bool umaTala = UmaTalaSomente(secao);
  cbx_dt->SetEnabled(true);
  cbx_tm->SetEnabled(!umaTala);
  cbx_dt->SetCaption(umaTala ? "Com dupla tala" : "Com dupla tala na alma");
  DicasDimensoes(lbl_perfil1, Entrada(en::b), nullptr, nullptr, Entrada(en::t), Entrada(en::duasAbas));

  vcl::TImage* mostrar = im_1->Visible() ? im_2 : im_1;
  vcl::TImage* esconder = mostrar == im_1 ? im_2 : im_1;
  CarregarImagem(mostrar, 0, 0, NomeFigura());
  mostrar->Show();
  esconder->Hide();

  const bool superiores = DuasCantoneiras(secao);
  HabilitarCampo(Entrada(en::e2), superiores);
  HabilitarCampo(Entrada(en::g2), superiores);
  for (vcl::TLabel* rotulo : {lb_e2, lb_g2, lb_mm17, lb_mm18}) rotulo->SetEnabled(superiores);
  BloquearDimensoes(secao, Entrada(en::b), nullptr, nullptr, Entrada(en::t), Entrada(en::duasAbas));
  Label30->SetCaption(SimboloDimensao(0, secao));
  Label31->SetCaption(SimboloDimensao(3, secao));
  Label32->SetCaption(SimboloDimensao(4, secao));
}

}  // namespace pelvarn::splice_angle
