#include "app/checks/FormularioBases.h"

#include <algorithm>
#include <cmath>

#include "app/checks/Ancoragem.h"
#include "app/checks/FurosNaChapa.h"
#include "app/core/Numeros.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/EscolhaPerfil.h"
#include "app/core/PerfisControles.h"
#include "platform/text/NumberText.h"

namespace pelvarn::checks {

float ValorDoTexto(const vcl::TControl* entrada) { return formulario::ValorOuZero(entrada); }

bool ConfirmarSolicitacaoMinima(Tfpai& formulario, std::initializer_list<int> entradas) {
  return formulario::ConfirmarSolicitacaoMinima(formulario, std::span<const int>(entradas.begin(), entradas.size()));
}

bool EscolherPerfilColuna(Tfpai& formulario, vcl::TLabel& rotulo, std::span<const int> familias,
                          std::initializer_list<vcl::TControl*> dimensoes) {
  return EscolherPerfilBiblioteca(formulario, rotulo, familias, std::span(dimensoes.begin(), dimensoes.size()));
}

void ListarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos) {
  formulario.MostrarAco("");
  for (std::string_view elemento : elementos) formulario.MostrarAco(elemento);
}

void EscolherAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos) {
  formulario::MostrarDialogoAcos(formulario, std::span(elementos.begin(), elementos.size()));
}

void AdicionarAcos(Tfpai& formulario, std::initializer_list<std::string_view> elementos) {
  for (std::string_view elemento : elementos)
    formulario.DefinirAcoAtual(formulario.DialogoAco()->AdicionarElemento(std::string(elemento)));
}

float ForcaNormalKgf(const Tfpai& formulario, int entrada) {
  return static_cast<float>(
      ConverterUnidade(formulario.TextoUnidade(true, false), "", "kgf", "", ValorDoTexto(formulario.Entrada(entrada))));
}

float ComprimentoAiscMm(const Tfpai& formulario, const EntradasAncoragem& entradas, float T) {
  const auto phi = static_cast<float>(ConverterUnidade("", "mm", "", "cm", ValorDoTexto(formulario.Entrada(entradas.dch))));
  const auto fck =
      static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", ValorDoTexto(formulario.Entrada(entradas.fck))));
  constexpr float kFckNulo = 0.0001f;  // kgf/cm²
  if (Igual(fck, 0.0f, kFckNulo)) return 0.0f;
  return static_cast<float>(ConverterUnidade("", "cm", "", "mm", ComprimentoAncoragemAiscCm(T, phi, fck)));
}

void CompletarAncoragens(Tfpai& formulario, const EntradasAncoragem& entradas, float T, bool boaAderencia) {
  auto valor = [&](int n) { return ValorDoTexto(formulario.Entrada(n)); };
  const float lb = ComprimentoAncoragemNbrMm(valor(entradas.dch), valor(entradas.fy), valor(entradas.fu),
                                             valor(entradas.fck), boaAderencia);
  formulario.Entrada(entradas.lbNbr)->SetText(formulario.FormatarValor(std::ceil(lb)));
  const float L = ComprimentoAiscMm(formulario, entradas, T);
  formulario.Entrada(entradas.lbAisc)->SetText(L == 0.0f ? std::string("0") : formulario.FormatarValor(std::ceil(L)));
}

// ----- FormularioBasePilar ------------------------------------------------------------------------

FormularioBasePilar::FormularioBasePilar(vcl::TComponent* owner, const EntradasAncoragem& ancoragem)
    : Tfpai(owner), ancoragem_(ancoragem) {}

std::string_view FormularioBasePilar::ChaveDesignacaoColuna() {
  return NaBibliotecaHost() ? "lbl_perfil1" : "p_coluna";
}

namespace {

// A length within 0.05 mm of its limit stands on it: the float of a typed or converted value.
constexpr float kToleranciaMm = 0.05f;

}  // namespace

bool ValidarPilarNaPlaca(Tfpai& formulario, float d, float H, float bf, float B, int avisoH, int avisoB,
                         std::string_view nomeD, std::string_view nomeBf) {
  struct Lado {
    std::string_view pilar, placa;
    float medida, lado;
    int aviso;
  };
  for (const Lado& l : {Lado{nomeD, "H", d, H, avisoH}, Lado{nomeBf, "B", bf, B, avisoB}}) {
    if (l.lado <= 0.0f || l.medida <= l.lado + kToleranciaMm) continue;
    RecusarEntrada(formulario,
                   "O pilar não cabe na placa de base: " + std::string(l.pilar) + " = " + TextoMm(l.medida) + " excede " +
                       std::string(l.placa) + " = " + TextoMm(l.lado) + ". Aumente " + std::string(l.placa) +
                       " ou escolha outro perfil!",
                   l.aviso);
    return false;
  }
  return true;
}

NomesDoPilar NomesDoPilarNaPlaca(bool caixa, bool p1) {
  constexpr std::string_view kDuasMesas = "2·bf";
  if (!caixa) return {};
  return p1 ? NomesDoPilar{kDuasMesas, "d"} : NomesDoPilar{"d", kDuasMesas};
}

bool ValidarChumbadorNoBalanco(Tfpai& formulario, float a, float b, float H, float d, std::string_view consequencia,
                               int aviso, std::string_view nomeD) {
  const float balanco = (H - d) / 2.0f;
  if (H <= 0.0f || a + b <= balanco + kToleranciaMm) return true;
  RecusarEntrada(formulario,
                 "A soma de a e b (" + TextoMm(a + b) + ") excede o balanço da placa de base além do pilar, (H − " +
                     std::string(nomeD) + ")/2 = " +
                     TextoMm(balanco) + ": " + std::string(consequencia) + ". Reveja a, b ou H!",
                 aviso);
  return false;
}

void FormularioBasePilar::SentidoDaNormalDoHost(std::string_view botaoCompressao, std::string_view botaoTracao) {
  if (NaBibliotecaHost() && Host() != nullptr) DefinirNormalTracao(Host()->normalTracao, botaoCompressao, botaoTracao);
}

void FormularioBasePilar::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("rb_adbClick", this, &FormularioBasePilar::rb_adbClick);
  table.Add("RadioButton1Click", this, &FormularioBasePilar::RadioButton1Click);
  table.Add("RadioButton2Click", this, &FormularioBasePilar::RadioButton2Click);
  table.Add("RB_chumbGanchoClick", this, &FormularioBasePilar::RB_chumbGanchoClick);
  table.Add("RB_chumbHasteRetaClick", this, &FormularioBasePilar::RB_chumbHasteRetaClick);
  table.Add("BitBtn3Click", this, &FormularioBasePilar::BitBtn3Click);
}

void FormularioBasePilar::Loaded() {
  Tfpai::Loaded();
  using formulario::Vincular;
  Vincular(*this, Panel1, "Panel1");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, im_chum, "im_chum");
  Vincular(*this, im_homo, "im_homo");
  Vincular(*this, icaixav, "icaixav");
  Vincular(*this, icaixah, "icaixah");
  Vincular(*this, Label9, "Label9");
  Vincular(*this, Label10, "Label10");
  Vincular(*this, cbx_cor, "cbx_cor");
  Vincular(*this, cbx_lam, "cbx_lam");
  Vincular(*this, rb_p1, "rb_p1");
  Vincular(*this, rb_p2, "rb_p2");
  Vincular(*this, rb_adb, "rb_adb");
  Vincular(*this, rb_adm, "rb_adm");
  Vincular(*this, RadioButton1, "RadioButton1");
  Vincular(*this, RadioButton2, "RadioButton2");
  Vincular(*this, RB_chumbGancho, "RB_chumbGancho");
  Vincular(*this, RB_chumbHasteReta, "RB_chumbHasteReta");
}

void FormularioBasePilar::AtualizarUnidades() {
  Label9->SetCaption(TextoUnidade(true, false));
  Label10->SetCaption(TextoUnidade(true, false));
}

void FormularioBasePilar::Fechar() { Close(); }

void FormularioBasePilar::MostrarTipoChumbador(bool visivel) {
  RB_chumbGancho->SetVisible(visivel);
  RB_chumbHasteReta->SetVisible(visivel);
}

float FormularioBasePilar::ComprimentoAiscSemArredondar() const {
  return ComprimentoAiscMm(*this, ancoragem_, TracaoPorChumbador());
}

void FormularioBasePilar::PreencherAiscVazio(float comprimento) {
  if (Entrada(ancoragem_.lbAisc)->Text().empty()) Entrada(ancoragem_.lbAisc)->SetText(FormatarValor(comprimento));
}

bool FormularioBasePilar::DiametroChumbadorAceito(bool verificar) {
  if (!verificar || !(Valores().Real(ancoragem_.dch) > kDiametroMaximoChumbador)) return true;
  ConfirmarValor(std::string(kMensagemDiametroMaximoChumbador), nullptr);
  if (Entrada(ancoragem_.dch)->CanFocus()) Entrada(ancoragem_.dch)->SetFocus();
  return false;
}

void FormularioBasePilar::CompletarAncoragens() {
  checks::CompletarAncoragens(*this, ancoragem_, TracaoPorChumbador(), rb_adb->Checked());
}

void FormularioBasePilar::rb_adbClick(vcl::TObject* /*Sender*/) {
  TratarAlteracao(Entrada(ancoragem_.fck), kTeclaCompletar);
}

void FormularioBasePilar::RadioButton1Click(vcl::TObject* /*Sender*/) {
  MetodoDeAncoragem().EscolherNbr();
  AtualizarOpcoes(0);
}

void FormularioBasePilar::RadioButton2Click(vcl::TObject* /*Sender*/) {
  MetodoDeAncoragem().EscolherAisc();
  AtualizarOpcoes(0);
}

void FormularioBasePilar::RB_chumbGanchoClick(vcl::TObject* /*Sender*/) { MetodoDeAncoragem().EscolherGancho(); }

void FormularioBasePilar::RB_chumbHasteRetaClick(vcl::TObject* /*Sender*/) { MetodoDeAncoragem().EscolherHasteReta(); }

void FormularioBasePilar::BitBtn3Click(vcl::TObject* /*Sender*/) { Tfpai::BitBtn3Click(this); }

// ----- MetodoAncoragem ----------------------------------------------------------------------------

void MetodoAncoragem::EscolherNbr() const {
  hasteReta->SetEnabled(false);
  gancho->SetEnabled(true);
  gancho->SetChecked(true);
  aisc->SetEnabled(true);
}

void MetodoAncoragem::EscolherAisc() const {
  gancho->SetEnabled(false);
  hasteReta->SetEnabled(true);
  hasteReta->SetChecked(true);
  nbr->SetEnabled(true);
}

void MetodoAncoragem::EscolherGancho() const {
  nbr->SetEnabled(true);
  aisc->SetEnabled(true);
  nbr->SetChecked(true);
}

// A straight anchor takes the AISC-LRFD length: choosing it chooses that method and ends as
// choosing the method does (the hooked shape locked, both methods offered, since choosing NBR 6118
// brings the hook back), the state a project read with these choices shows.
void MetodoAncoragem::EscolherHasteReta() const {
  aisc->SetEnabled(true);
  aisc->SetChecked(true);
  HabilitarPelaEscolha();
}

void MetodoAncoragem::HabilitarPelaEscolha() const {
  // NBR 6118 with the hooked anchor, AISC-LRFD with the straight one: the other shape is locked.
  const bool porNbr = nbr->Checked();
  nbr->SetEnabled(true);
  aisc->SetEnabled(true);
  gancho->SetEnabled(porNbr);
  hasteReta->SetEnabled(!porNbr);
}

}  // namespace pelvarn::checks
