#include "connections/splice_tube_endplate/F_emtc.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "connections/splice_tube_endplate/Comum.h"
#include "connections/splice_tube_endplate/Emtc.h"

namespace pelvarn::splice_tube_endplate {

namespace {

namespace celula = emtc::celula;

// The room of the plate between the flattened walls: half the inner perimeter, (D - 2·t)·π/2,
// less the plate's own thickness twice (mm).
float LarguraTuboAchatado(const ValoresEntrada& v) {
  return (v.Real(celula::D) - 2.0f * v.Real(celula::t)) * std::numbers::pi_v<float> / 2.0f - 2.0f * v.Real(celula::tc);
}

// The lines along the force stand g apart across the plate, which lies between the flattened
// walls of the tube; the lines across the force run s apart along the tube, whose length is no
// input.
std::vector<checks::FilaNaPeca> FilasDaChapa(const ValoresEntrada& v) {
  return {
      {celula::nLn, "nLn", v.Real(celula::nLn), "g", v.Real(celula::g), v.Real(celula::d), "na largura do tubo achatado",
       LarguraTuboAchatado(v)},
      {celula::nLp, "nLp", v.Real(celula::nLp), "s", v.Real(celula::s), v.Real(celula::d), "ao longo do tubo", std::nullopt},
  };
}

// The bolt lines along and across the force, refused with one message.
constexpr std::string_view kLinhas = "O número de linhas de parafusos (nLn e nLp)";
constexpr checks::ContagemDigitada kContagens[] = {{celula::nLn, kLinhas}, {celula::nLp, kLinhas}};

constexpr std::string_view kSecao = "KXN34";
constexpr std::string_view kChaveArea = "Ag_";
constexpr std::string_view kChavePerfil = "p_tubo";
constexpr int kLarguraCliente = 606;
constexpr int kAlturaCliente = 526;
constexpr std::string_view kElementoTubo = "Tubo";
constexpr std::string_view kElementoChapa = "Chapa";
constexpr std::string_view kElementos[] = {kElementoTubo, kElementoChapa};
constexpr std::string_view kFiguraForm = "emtc.bmp";

// The profile library's family of circular tubes, closed by its end mark.
constexpr int kFamiliaTubo = 18;
// Place of the diameter and of the wall thickness among the dimensions a tube choice returns.
constexpr int kDimensaoDiametro = 0;
constexpr int kDimensaoEspessura = 3;

// Edge distances cannot exceed min(12·tc, 150 mm) nor spacings min(24·tc, 300 mm).
constexpr float kBordaMaximaPorEspessura = 12.0f;
constexpr float kBordaMaxima = 150.0f;
constexpr float kEspacamentoMaximoPorEspessura = 24.0f;
constexpr float kEspacamentoMaximo = 300.0f;

// One validation rule: the distance that breaks it, against which bound, and its message.
enum class Limite { Minimo, MaximoBorda, MaximoEspacamento };
struct Regra {
  int celula;
  Limite limite;
  std::string_view mensagem;
};
constexpr Regra kRegras[] = {
    {celula::e2, Limite::Minimo, "O valor de e2 está abaixo do recomendado pela  da NBR 8800:2008."},
    {celula::e1, Limite::Minimo, "O valor de e1 está abaixo do recomendado pela NBR 8800:2008."},
    {celula::eh, Limite::Minimo, "O valor de eh está abaixo do recomendado pela NBR 8800:2008."},
    {celula::e2, Limite::MaximoBorda, "O valor de e2 está acima do recomendado pela NBR 8800:2008."},
    {celula::e1, Limite::MaximoBorda, "O valor de e1 está acima do recomendado pela NBR 8800:2008."},
    {celula::eh, Limite::MaximoBorda, "O valor de eh está acima do recomendado pela NBR 8800:2008."},
    {celula::g, Limite::MaximoEspacamento, "O valor de g está acima do recomendado pela NBR 8800:2008."},
    {celula::s, Limite::MaximoEspacamento, "O valor de s está acima do recomendado pela NBR 8800:2008."},
};

// A count of lines that is exactly 1 disables the spacing between lines, with its two labels.
struct EspacamentoDaContagem {
  int contagem;
  int espacamento;
};
constexpr EspacamentoDaContagem kEspacamentos[] = {{celula::nLn, celula::g}, {celula::nLp, celula::s}};

}  // namespace

Tfemtc::Tfemtc(vcl::TComponent* owner) : Tfpai(owner) {
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, FilasDaChapa));
  LoadFromResource("Tfemtc");
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  CarregarImagem(im_1, 0, 0, kFiguraForm);
  InicializarForm();
  AtualizarUnidades();
  AbrirProjetoDoMenu(*this, owner);
  constexpr int kLarguras[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) sg_aco->SetColWidths(c, kLarguras[c]);
  MostrarAcos();
  LiberarEntradas();
}

void Tfemtc::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tfemtc::FormCreate);
}

void Tfemtc::Loaded() {
  Tfpai::Loaded();
  Panel1 = Vincular<vcl::TPanel>(*this, "Panel1");
  im_1 = Vincular<vcl::TImage>(*this, "im_1");
  Label9 = Vincular<vcl::TLabel>(*this, "Label9");
  Label21 = Vincular<vcl::TLabel>(*this, "Label21");
  Label45 = Vincular<vcl::TLabel>(*this, "Label45");
  Label22 = Vincular<vcl::TLabel>(*this, "Label22");
  Label46 = Vincular<vcl::TLabel>(*this, "Label46");
}

void Tfemtc::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void Tfemtc::AtualizarUnidades() { Label9->SetCaption(TextoUnidade(true, false)); }

void Tfemtc::CriarFlechas() { CriarFlecha(Entrada(celula::d), 17); }

void Tfemtc::SelecionarPerfil(int /*tag*/) {
  constexpr int kFamilias[] = {kFamiliaTubo};
  if (!EscolherPerfil(*this, *lbl_perfil1, kFamilias)) return;
  MostrarValor(dimensoesPerfil[kDimensaoDiametro], Entrada(celula::D));
  MostrarValor(dimensoesPerfil[kDimensaoEspessura], Entrada(celula::t));
  AreaTubo = static_cast<float>(StrVirgulaParaReal(areaPerfil[1]));
}

void Tfemtc::CarregarDados(ini::TIniFile& arquivo) {
  AreaTubo = arquivo.ReadSingle(kSecao, kChaveArea, 0.0f);
  lbl_perfil1->SetCaption(arquivo.ReadString(kSecao, kChavePerfil, kTextoSelecionarPerfil));
  for (std::string_view elemento : kElementos) DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
}

void Tfemtc::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, kChavePerfil, lbl_perfil1->Caption());
  arquivo.WriteFloat(kSecao, kChaveArea, AreaTubo);
}

// The rules in the order the user is asked about them: minimum force, edge distances not below
// the minimum of the bolt and not above 12·tc (150 mm), spacings not above 24·tc (300 mm), and a
// plate that fits in the flattened tube.
bool Tfemtc::ValidarDados() {
  const ValoresEntrada& v = Valores();
  constexpr int kForca[] = {celula::Nsd};
  if (!ConfirmarSolicitacaoMinima(*this, kForca)) return false;

  const float dmin = DistanciaMinimaBorda(v.Real(celula::d));
  const float tc = v.Real(celula::tc);
  const float emax = std::min(kBordaMaximaPorEspessura * tc, kBordaMaxima);
  const float pmax = std::min(kEspacamentoMaximoPorEspessura * tc, kEspacamentoMaximo);
  for (const Regra& r : kRegras) {
    const float x = v.Real(r.celula);
    const bool falha = r.limite == Limite::Minimo ? dmin > x : (r.limite == Limite::MaximoBorda ? emax : pmax) < x;
    if (falha && !ConfirmarValor(std::string(r.mensagem), Entrada(r.celula))) return false;
  }

  // The plate lies between the flattened walls: its width e1 + e2 + 2·g (two spacings whatever
  // nLn) must fit in half the inner perimeter less the plate's own thickness twice.
  const float larguraTubo = LarguraTuboAchatado(v);
  const float larguraChapa = v.Real(celula::e1) + v.Real(celula::e2) + 2.0f * v.Real(celula::g);
  if (larguraTubo < larguraChapa &&
      !ConfirmarValor("A largura da chapa excede a dimensão do tubo, ajustar ", Entrada(celula::D))) {
    return false;
  }
  return true;
}

// Typing the bolt diameter fills the edge distances and the spacings by the settings' factors; a
// single line disables the spacing between lines. A text that is no number throws, and the
// framework's change handler reports it.
int Tfemtc::EditAlterado(int n, int /*tecla*/) {
  if (n == celula::d) {
    const float d = ValorDoEdit(Entrada(celula::d));
    for (int m : {celula::e1, celula::e2, celula::eh})
      Entrada(m)->SetText(FormatarValor(d * Zuz().distCentroFuroChapa));
    for (int m : {celula::g, celula::s}) Entrada(m)->SetText(FormatarValor(d * Zuz().distEntreFuros));
    return 1;
  }
  const std::pair<vcl::TLabel*, vcl::TLabel*> rotulos[] = {{Label21, Label45}, {Label22, Label46}};
  for (std::size_t i = 0; i < std::size(kEspacamentos); ++i) {
    if (n != kEspacamentos[i].contagem) continue;
    const bool varias = ValorDoEdit(Entrada(n)) != 1.0f;
    HabilitarCampo(Entrada(kEspacamentos[i].espacamento), varias);
    rotulos[i].first->SetEnabled(varias);
    rotulos[i].second->SetEnabled(varias);
  }
  return 1;
}

void Tfemtc::Fechar() { Close(); }

int Tfemtc::SelecionarAcos() {
  SelecionarAcosDosElementos(*this, kElementos);
  return 1;
}

void Tfemtc::LiberarEntradas() { HabilitarEntradas(*this); }

void Tfemtc::MostrarAcos() { MostrarAcosDosElementos(*this, kElementos); }

}  // namespace pelvarn::splice_tube_endplate
