#include "connections/web_cleat/Tflig5vv.h"

#include <string>

#include "app/report/Tfrtf.h"
#include "connections/web_cleat/EscritaRelatorio.h"
#include "connections/web_cleat/Formularios.h"

namespace pelvarn::web_cleat {

namespace {

constexpr VarianteCantoneiras kVariante{
    Tflig5vv::kTipoLigacao,
    "Tflig5vv",
    FormaCantoneiras::VigaViga,
    "Viga de apoio",
    "Label70",
    "p_canto",
    {26, 28, 27, 44},
    {"Label61", "Label65", "Label63", "Label109"},
    {38, 40, 41, 42, 43},
};

// The pictures of the report by the joint on the beam web and the bottom cope.
struct FiguraLigacao {
  bool soldada;
  bool recorte;
  std::string_view figura;
};
constexpr FiguraLigacao kFiguras[] = {
    {false, true, "zuz5_vv_pa_cr.bmp"},
    {false, false, "zuz5_vv_pa_sr.bmp"},
    {true, true, "zuz5_vv_so_cr.bmp"},
    {true, false, "zuz5_vv_so_sr.bmp"},
};

}  // namespace

Tflig5vv::Tflig5vv(vcl::TComponent* owner) : TfligCantoneiras(owner, kVariante) {
  LoadFromResource(std::string(kVariante.classe));
  SetClientWidth(901);
  SetClientHeight(573);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  InicializarForm();
  CarregarImagem(im_1, 0, 0, "zuz5vv_sri.bmp");
  CarregarImagem(im_2, 0, 0, "zuz5vv_cri.bmp");
  CarregarImagem(im_s, 78, 67, "zuz5vv_solda.bmp");
  CarregarImagem(im_p, 78, 67, "zuz5vv_parafusos.bmp");
  CarregarImagem(im_bw, 98, 136, "zuz5VV_bw_solda.bmp");
  cbx_recorteiClick(nullptr);
  cbx_soldadaClick(nullptr);
  if (EntradaVazia(*this, 23)) Entrada(23)->SetText("15");

  AbrirProjetoPendente(*this, owner);
  ListaElementos();
  LiberarEntradas();
  DefinirModificado(false);
}

void Tflig5vv::RegisterHandlers(vcl::THandlerTable& table) {
  TfligCantoneiras::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflig5vv::FormCreate);
  table.Add("cbx_soldadaClick", this, &Tflig5vv::cbx_soldadaClick);
  table.Add("cbx_recorteiClick", this, &Tflig5vv::cbx_recorteiClick);
}

void Tflig5vv::Loaded() {
  TfligCantoneiras::Loaded();
  im_s = Vincular<vcl::TImage>(*this, "im_s");
  im_p = Vincular<vcl::TImage>(*this, "im_p");
  Label70 = Vincular<vcl::TLabel>(*this, "Label70");
}

void Tflig5vv::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void Tflig5vv::cbx_soldadaClick(vcl::TObject* /*Sender*/) {
  const bool soldada = Soldada();
  im_s->SetVisible(soldada);
  im_p->SetVisible(!soldada);
  AtualizarSolda(soldada);
}

void Tflig5vv::cbx_recorteiClick(vcl::TObject* /*Sender*/) {
  const bool recorte = cbx_recortei->Checked();
  im_2->SetVisible(recorte);
  im_1->SetVisible(!recorte);
}

void Tflig5vv::AposEditAlterado(int n) {
  if (n == 10 || n == 26 || n == 27) {
    // The beam fits under the supporting beam's flange, the vertical clearance of the cope kept.
    const float dApoio = ValorDigitado(*this, 26);
    const float tfApoio = ValorDigitado(*this, 27);
    const float d = ValorDigitado(*this, 10);
    cbx_recortei->SetChecked(!(dApoio - tfApoio - Zuz().rv > d));
  }
  cbx_recorteiClick(nullptr);
}

void Tflig5vv::LiberarEntradas() {
  // Every input enabled; in the host library the forces the combinations give stay read-only.
  LiberarEntradasDaConstrucao(*this);
  cbx_soldadaClick(nullptr);
  AtualizarOpcoes(0);
}

std::string_view Tflig5vv::TituloRelatorio() const { return "LIGAÇÃO VIGA-VIGA COM DUPLA TALA DE ALMA"; }

void Tflig5vv::AdicionarFiguraRelatorio() {
  for (const FiguraLigacao& f : kFiguras) {
    if (f.soldada == Soldada() && f.recorte == Recorte())
      Relatorio()->AdicionarFigura(EscritorRelatorio::CaminhoFigura(f.figura));
  }
}

}  // namespace pelvarn::web_cleat
