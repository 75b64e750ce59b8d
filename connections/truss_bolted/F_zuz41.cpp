#include "connections/truss_bolted/F_zuz41.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/FurosNaChapa.h"
#include "app/checks/NoTrelica.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "app/checks/FormularioNoTrelica.h"
#include "app/report/EscritaDocumento.h"
#include "connections/truss_bolted/DistanciasFuros41.h"
#include "connections/truss_bolted/No41.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::truss_bolted {

using no_trelica::ValorOuZero;
using no_trelica::Vincular;

namespace {

constexpr std::string_view kSecao = "KXN41";

constexpr std::string_view kFiguraSoldada = "zuz41_gs.bmp";
constexpr std::string_view kFiguraParafusada = "zuz41_gp.bmp";
constexpr std::string_view kFiguraDiagonal1 = "zuz41_d1.bmp";
constexpr std::string_view kFiguraDiagonal2 = "zuz41_d2.bmp";
constexpr std::string_view kFiguraMontante = "zuz41_m.bmp";

// The profile families the library offers: the chord's, and the members' by the chord's shape.
constexpr int kFamiliasBanzo[] = {0, 32, 10, 26, 11, 27, 16, 49};
constexpr no_trelica::FamiliasPorBanzo<10> kFamiliasMembros[] = {
    {{"[", "ULAM"}, {0, 2, 10, 11, 3, 5, 32, 26, 27, 49}, 10},
    {{"2L", "2LLM"}, {2, 10, 5, 26, 49}, 5},
    {{"LL", "LLLM"}, {0, 32, 11, 27, 10, 26, 2, 3, 49}, 9},
    {{"CART", "CART"}, {0, 3, 11, 27, 49}, 5},
};

// Automatic completion of the hole distances: c = distCentroFuroChapa, s = distEntreFuros of the
// settings times the bolt diameter.
struct DistanciasFuros {
  std::array<int, 2> alteradas;  // the count or the diameter
  int diametro;
  std::array<int, 2> porBorda;   // edge distances (0: none)
  int espacamento;
};
constexpr DistanciasFuros kDistancias[] = {
    {{57, 16}, 57, {44, 0}, 45},
    {{59, 32}, 59, {19, 21}, 17},
    {{58, 15}, 58, {20, 0}, 22},
    {{31, 6}, 31, {46, 0}, 47},
};

// The forces the minimum-force rule looks at, in order: NoA, NoB, NSd1, NSdm, NSd2.
constexpr int kEntradasForca[] = {7, 29, 37, 9, 38};

// The gusset's length and the chord's bolt row on it: count, spacing and bolt diameter.
constexpr int kComprimentoGousset = 12, kParafusosDoBanzo = 32, kEspacamentoBanzo = 17, kDiametroBanzo = 59;

// The bolts of each member and of the gusset on the chord (each input disabled without its
// member, or with the gusset welded).
constexpr checks::ContagemDigitada kContagens[] = {
    {kEntradasDiagonal1.parafusos, "O número de parafusos na diagonal 1 (n11)"},
    {kEntradasMontante.parafusos, "O número de parafusos no montante (n1m)"},
    {kEntradasDiagonal2.parafusos, "O número de parafusos na diagonal 2 (n12)"},
    {kEntradaN2, "O número de parafusos no banzo (n2)"},
};

// A present member with no bolt hangs loose: its own message, in the order of the form's rule
// (diagonal 1, diagonal 2, montante). A fraction is no count at all and gets the count's message.
struct MembroSemParafuso {
  int entrada;
  std::string_view mensagem;
};
constexpr MembroSemParafuso kMembrosSemParafuso[] = {
    {kEntradasDiagonal1.parafusos, "A diagonal 1 está solta, declare ao menos um parafuso."},
    {kEntradasDiagonal2.parafusos, "A diagonal 2 está solta, declare ao menos um parafuso."},
    {kEntradasMontante.parafusos, "O montante está solto, declare ao menos um parafuso."},
};

bool ConfirmarMembrosParafusados(Tflig41& f) {
  for (const MembroSemParafuso& m : kMembrosSemParafuso) {
    const vcl::TEdit* entrada = f.Entrada(m.entrada);
    if (entrada == nullptr || !entrada->Visible() || !entrada->Enabled()) continue;
    const float n = f.Valores().Real(m.entrada);
    if (n >= 1.0f || std::floor(n) != n) continue;
    checks::RecusarEntrada(f, std::string(m.mensagem), m.entrada);
    return false;
  }
  return true;
}

constexpr std::string_view kRecurso = "Tflig41.form";

}  // namespace

Tflig41::Tflig41(vcl::TComponent* owner) : Tfpai(owner) {
  // What the counts cannot be, whatever auto_teste (checks::RecusarContagensImpossiveis), a present
  // member without bolts first, by its own message.
  DefinirValidacaoObrigatoria([this] {
    return ConfirmarMembrosParafusados(*this) && checks::ValidarContagens(*this, kContagens) &&
           ConfirmarContagensParafusos(*this);
  });
  LoadFromResource("Tflig41");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoNoParafusado);
  for (vcl::TImage* base : {im_gs, im_gp}) base->SetBounds(0, 0, Panel1->Width(), Panel1->Height());
  CarregarImagem(im_gs, 0, 0, kFiguraSoldada);
  CarregarImagem(im_gp, 0, 0, kFiguraParafusada);
  CarregarImagem(im_1, 17, 93, kFiguraDiagonal1);
  CarregarImagem(im_2, 224, 93, kFiguraDiagonal2);
  CarregarImagem(im_3, 187, 93, kFiguraMontante);
  InicializarForm();
  AtualizarUnidades();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  constexpr int kLargurasGradeAco[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) sg_aco->SetColWidths(c, kLargurasGradeAco[c]);
  ListaElementos();
  LiberarEntradas();
}

void Tflig41::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflig41::FormCreate);
  table.Add("cbx_d1Click", this, &Tflig41::cbx_d1Click);
  table.Add("rb_soldadaClick", this, &Tflig41::rb_soldadaClick);
}

void Tflig41::Loaded() {
  Tfpai::Loaded();
  no_trelica::VincularControlesDoNo(*this, kRecurso);
  rb_parafusada = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_parafusada");
  rb_soldada = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_soldada");
  im_gs = Vincular<vcl::TImage>(*this, kRecurso, "im_gs");
  im_gp = Vincular<vcl::TImage>(*this, kRecurso, "im_gp");
  Edit9 = Vincular<vcl::TEdit>(*this, kRecurso, "Edit9");
  no_trelica::VincularRotulos(*this, kRecurso, {"Label9", "Label81", "Label79", "Label120", "Label119"}, unidadesForca);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label18", "Label122", "Label123", "Label17", "Label124"}, simbolosD1);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label109", "Label110", "Label111", "Label31", "Label84"}, simbolosM);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label115", "Label114", "Label113", "Label112", "Label116"}, simbolosD2);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label73", "Label72", "Label71", "Label70", "Label69"}, simbolosBanzo);
}

void Tflig41::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoNoParafusado);
}

Tflig41::ControlesMembro Tflig41::Membro(int numero) const {
  switch (numero) {
    case 1:
      return {&kEntradasDiagonal1, cbx_d1, lbl_perfil1, BitBtn4, simbolosD1};
    case 2:
      return {&kEntradasDiagonal2, cbx_d2, Label77, BitBtn6, simbolosD2};
    default:
      return {&kEntradasMontante, cbx_montante, lbl_perfil2, BitBtn5, simbolosM};
  }
}

int Tflig41::PlanosDeCorte(int codigoBanzo, int codigoMembro) const {
  return truss_bolted::PlanosDeCorte(codigoBanzo, codigoMembro, rb_pos1->Checked());
}

// ----- Units and arrows

void Tflig41::AtualizarUnidades() {
  const std::string forca = TextoUnidade(true, false);
  for (vcl::TLabel* rotulo : unidadesForca) rotulo->SetCaption(forca);
}

void Tflig41::CriarFlechas() {
  const std::pair<int, int> flechas[] = {{32, 22}, {15, 22}, {16, 24}, {6, 22}, {11, 17}, {10, 17}};
  for (const auto& [n, folga] : flechas) CriarFlecha(Entrada(n), folga);
}

// ----- Profiles

void Tflig41::SelecionarPerfil(int tag) {
  no_trelica::EscolherPerfilDoNo(*this, tag, kDimensoesBanzo, kFamiliasBanzo, kFamiliasMembros);
}

// ----- The form's own keys

void Tflig41::CarregarDados(ini::TIniFile& arquivo) {
  no_trelica::LerPerfisEMembros(*this, arquivo, kSecao);
  rb_parafusada->SetChecked(arquivo.ReadBool(kSecao, "rb_parafusada", true));
  rb_soldada->SetChecked(arquivo.ReadBool(kSecao, "rb_soldada", false));
  no_trelica::AdicionarElementosAco(*this);
  AtualizaDarozo();
}

void Tflig41::SalvarDados(ini::TIniFile& arquivo) {
  no_trelica::GravarPerfisEMembros(*this, arquivo, kSecao);
  arquivo.WriteBool(kSecao, "rb_parafusada", rb_parafusada->Checked());
  arquivo.WriteBool(kSecao, "rb_soldada", rb_soldada->Checked());
}

// ----- The input test before a verification

bool Tflig41::ValidarDados() {
  if (!no_trelica::ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  if (!no_trelica::ConfirmarAlgumMembro(*this)) return false;
  if (!no_trelica::ConfirmarMesmoTipo(*this)) return false;
  if (!ConfirmarDistanciasFuros(*this)) return false;
  if (rb_parafusada->Checked()) {
    // The chord's bolt row on the gusset, along its length: n bolts s2 apart.
    const ValoresEntrada& v = Valores();
    const float n = std::trunc(v.Real(kParafusosDoBanzo));
    if (!checks::ValidarFurosNaChapa(
            *this, {"gousset", v.Real(kComprimentoGousset), std::max(n - 1.0f, 0.0f) * v.Real(kEspacamentoBanzo),
                    v.Real(kDiametroBanzo)},
            kComprimentoGousset))
      return false;
  }
  // Holes of two members that overlap name the holes; members whose bodies overlap elsewhere come
  // next.
  if (!ConfirmarFurosDoGousset(*this)) return false;
  return ConfirmarMembrosSeparados(*this);
}

void Tflig41::Reservado() {}

// ----- Automatic completion: hole distances from the bolt diameters, e4 and Lg chained

int Tflig41::EditAlterado(int n, int /*tecla*/) {
  auto valor = [this](int m) { return ValorOuZero(Entrada(m)); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarNumero(x, "0.0#")); };
  const float c = Zuz().distCentroFuroChapa;
  const float s = Zuz().distEntreFuros;
  for (const DistanciasFuros& d : kDistancias) {
    if (n != d.alteradas[0] && n != d.alteradas[1]) continue;
    for (int borda : d.porBorda) {
      if (borda != 0) escrever(borda, valor(d.diametro) * c);
    }
    escrever(d.espacamento, valor(d.diametro) * s);
  }
  if (n == kEntradaHg || n == kEntradaE3) escrever(kEntradaE4, valor(kEntradaHg) - valor(kEntradaE3));
  if (n == kEntradaS2 || n == kEntradaE2 || n == kEntradaN2) {
    escrever(kEntradaLg, 2.0f * valor(kEntradaE2) + (valor(kEntradaN2) - 1.0f) * valor(kEntradaS2));
  }
  if (n == kEntradaTg && Entrada(kEntradaBw)->Enabled()) Entrada(kEntradaBw)->SetText(Entrada(kEntradaTg)->Text());
  return 1;
}

void Tflig41::Fechar() { Close(); }

// ----- Steels

int Tflig41::SelecionarAcos() {
  no_trelica::SelecionarAcosDoNo(*this, true);
  return 1;
}

// The bolted node always has its gusset plate.
void Tflig41::ListaElementos() { no_trelica::MostrarAcosDoNo(*this, true); }

// ----- Options, pictures and enabling

void Tflig41::LiberarEntradas() { no_trelica::LiberarEntradasDoNo(*this); }

void Tflig41::cbx_d1Click(vcl::TObject* /*Sender*/) { AtualizaDarozo(); }

void Tflig41::rb_soldadaClick(vcl::TObject* /*Sender*/) { AtualizaDarozo(); }

void Tflig41::AtualizaVariante() {
  const std::optional<int> membro = no_trelica::CodigoFiguraDoNo(*this);
  if (!membro) return;
  rb_pos1->SetVisible(true);
  rb_pos2->SetVisible(true);
  no_trelica::MostrarFiguraSecao("zuz41", TipoSecaoAtual(Label128->Caption()), *membro, Image1, Image2, rb_pos1, rb_pos2);
}

void Tflig41::AtualizaDarozo() {
  if (!Carregado()) return;
  im_1->SetVisible(cbx_d1->Checked());
  im_2->SetVisible(cbx_d2->Checked());
  im_3->SetVisible(cbx_montante->Checked());
  im_gs->SetVisible(rb_soldada->Checked());
  im_gp->SetVisible(rb_parafusada->Checked());

  // In the host library the members' profiles, and whether they are present, are the host's: the
  // profile and electrode buttons stay as the form has them.
  const bool hospedeiro = NaBibliotecaHost();
  no_trelica::AtualizarDimensoesDoNo(*this, kDimensoesBanzo, !hospedeiro);

  AtualizaVariante();

  for (int numero : {1, 2, 3}) {
    const ControlesMembro m = Membro(numero);
    const EntradasMembro& e = *m.entradas;
    const bool presente = m.presente->Checked();
    for (int n : {e.inclinacao, e.excentricidade, e.borda, e.espacamento, e.distancia, e.parafusos, e.forca}) {
      if (n != 0) HabilitarCampo(Entrada(n), presente);
    }
    for (int n : e.dimensoes) {
      vcl::TEdit* dimensao = Entrada(n);
      if (!presente && dimensao->Enabled()) HabilitarCampo(dimensao, false);
    }
  }
  const bool soldada = rb_soldada->Checked();
  HabilitarCampo(Entrada(kEntradaBw), soldada);
  HabilitarCampo(Entrada(kEntradaFw), soldada);
  if (!hospedeiro) BitBtn2->SetEnabled(soldada);
  for (int n : {kEntradaN2, kEntradaS2, kEntradaE2, kEntradaE3, kEntradaE4, kEntradaEy}) {
    HabilitarCampo(Entrada(n), rb_parafusada->Checked());
  }
  // Each bolt diameter follows its count.
  for (const EntradasMembro* e : {&kEntradasDiagonal1, &kEntradasMontante, &kEntradasDiagonal2}) {
    HabilitarCampo(Entrada(e->diametro), Entrada(e->parafusos)->Enabled());
  }
  HabilitarCampo(Entrada(kEntradaDp), Entrada(kEntradaN2)->Enabled());
  ListaElementos();
}

}  // namespace pelvarn::truss_bolted
