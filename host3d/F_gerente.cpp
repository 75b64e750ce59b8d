#include "host3d/F_gerente.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/framework/EstadoHost.h"
#include "app/framework/NomeDoRegistroHost.h"
#include "connections/Registro.h"
#include "connections/base_fixed/F_beng.h"
#include "connections/base_pinned/F_bflex.h"
#include "connections/base_rigid/F_brig.h"
#include "connections/beam_column/F_lvps.h"
#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"
#include "connections/truss_bolted/F_zuz41.h"
#include "connections/truss_welded/F_zuz11.h"
#include "connections/tubular/F_lignt.h"
#include "connections/web_cleat/Tflig3.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"
#include "host3d/Biblioteca.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Services.h"

namespace pelvarn::host3d {

namespace {

// A ratio of this size or less is no ratio yet.
constexpr float kMenorRazaoMostrada = 1e-10f;
constexpr const char* kFormatoRazao = "0.0##";
constexpr const char* kSemRazaoNaBarra = "?";
constexpr const char* kFalhaNaBarra = "falhou";

// The steel rows of a form's grid, made after its load.
using ListaElementos = void (*)(Tfpai&);

template <class Formulario>
void ListaElementosDe(Tfpai& formulario) {
  dynamic_cast<Formulario&>(formulario).ListaElementos();
}

struct FormularioServido {
  std::int32_t tipo;
  ListaElementos listaElementos;
};

// The connection types of the manager, each with the steel-list routine of its form class.
constexpr FormularioServido kFormulariosServidos[] = {
    {2, ListaElementosDe<tubular::Tflignt>},        {3, ListaElementosDe<web_cleat::Tflig3>},
    {6, ListaElementosDe<end_plate::Tfvprig>},      {7, ListaElementosDe<end_plate::Tflig7>},
    {10, ListaElementosDe<end_plate::Tlfce>},       {11, ListaElementosDe<truss_welded::Tflig11>},
    {13, ListaElementosDe<beam_column::Tlvps>},     {21, ListaElementosDe<base_pinned::Tfbflex>},
    {22, ListaElementosDe<base_rigid::Tfbrig>},     {23, ListaElementosDe<base_fixed::Tfbeng>},
    {41, ListaElementosDe<truss_bolted::Tflig41>},  {50, ListaElementosDe<web_cleat::Tflig5>},
    {51, ListaElementosDe<web_cleat::Tflig5vv>},
};

const FormularioServido* Servido(std::int32_t tipo) {
  for (const FormularioServido& f : kFormulariosServidos)
    if (f.tipo == tipo) return &f;
  return nullptr;
}

// The forms of the served families, registered once.
const RegistroFormularios& Registro() {
  static const RegistroFormularios registro = [] {
    RegistroFormularios r;
    RegistrarLigacoesHospedeiras(r);
    return r;
  }();
  return registro;
}

template <class T>
void Vincular(const vcl::TForm& formulario, T*& campo, std::string_view nome) {
  campo = formulario.Find<T>(nome);
  if (campo == nullptr)
    throw vcl::EFormResourceError("TFGerente.form", 0, "no control '" + std::string(nome) + "' of the expected class");
}

}  // namespace

bool TipoServido(std::int32_t tipo) { return Servido(tipo) != nullptr; }

std::string TextoIndice(int k, float razao, bool falhou, int n) {
  const std::string r = razao > kMenorRazaoMostrada ? text::FormatFloat(razao, kFormatoRazao)
                        : falhou                    ? kFalhaNaBarra
                                                    : kSemRazaoNaBarra;
  return "Ligação " + std::to_string(k) + "[" + r + "] de " + std::to_string(n);
}

TFGerente::TFGerente(vcl::TComponent* owner) : vcl::TForm(owner, "TFGerente") { LoadFromResource("TFGerente"); }

TFGerente::~TFGerente() = default;

void TFGerente::RegisterHandlers(vcl::THandlerTable& t) {
  vcl::TForm::RegisterHandlers(t);
  t.Add("FormCreate", this, &TFGerente::FormCreate);
  t.Add("FormClose", this, &TFGerente::FormClose);
  t.Add("bit_voltarClick", this, &TFGerente::bit_voltarClick);
  t.Add("bit_proximaClick", this, &TFGerente::bit_proximaClick);
  t.Add("BitBtn1Click", this, &TFGerente::BitBtn1Click);
  t.Add("BitBtn2Click", this, &TFGerente::BitBtn2Click);
}

void TFGerente::Loaded() {
  vcl::TForm::Loaded();
  Vincular(*this, p_top, "p_top");
  Vincular(*this, lbl_zuzIndex, "lbl_zuzIndex");
  Vincular(*this, bit_voltar, "bit_voltar");
  Vincular(*this, bit_proxima, "bit_proxima");
  Vincular(*this, BitBtn1, "BitBtn1");
  Vincular(*this, BitBtn2, "BitBtn2");
}

void TFGerente::FormCreate(vcl::TObject* /*Sender*/) {}

EST_ligacao* TFGerente::Ligacao(int i) const {
  if (i < 0 || i >= QuantidadeLigacoes()) return nullptr;
  return static_cast<EST_ligacao*>(ligacoes_->itens[i]);
}

void TFGerente::Iniciar(CvLista* ligacoes) {
  ligacoes_ = ligacoes;
  falhou_.assign(static_cast<std::size_t>(QuantidadeLigacoes()), false);
  MostrarLigacao(0);
  for (int i = 0; i < QuantidadeLigacoes(); ++i)
    if (EST_ligacao* ligacao = Ligacao(i)) ligacao->sdrd = kSemRazao;
  AtualizarIndice();
}

void TFGerente::MostrarLigacao(int i) {
  const int n = QuantidadeLigacoes();
  if (i >= n) i = n - 1;
  if (i < 0) i = 0;
  if (i == indice_) return;
  indice_ = i;
  FecharFormulario();
  AbrirFormulario();
  AtualizarIndice();
}

int TFGerente::AbrirFormulario() {
  EST_ligacao* ligacao = Ligacao(indice_);
  if (ligacao == nullptr) return -1;
  TipoLigacaoAtual = ligacao->tipo;
  LigacaoNova = ligacao->estado == kRegistroNovo;
  formAtual_.reset();
  const FormularioServido* servido = Servido(ligacao->tipo);
  const FabricaFormulario* fabrica = servido != nullptr ? Registro().Fabrica(ligacao->tipo) : nullptr;
  if (fabrica == nullptr) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Information, vcl::Application().Title(), kMensagemNaoImplementada);
    Close();
    return -1;
  }
  formAtual_ = (*fabrica)(this);
  formAtual_->AnexarRegistroHost(ligacao);
  // Its report and drawing are proposed under the record's number and type, in the host's folder.
  std::error_code semPasta;
  DefinirNomeDoRegistroHost(ligacao, NomeDoRegistroHost(std::filesystem::current_path(semPasta).string(),
                                                        indice_ + 1, ligacao->tipo));
  // A verification in the form shows its new governing ratio in the bar.
  formAtual_->Host()->aoVerificar = [this, ligacao = indice_] {
    falhou_.at(static_cast<std::size_t>(ligacao)) = VerificacaoFalhou(*formAtual_->Host());
    AtualizarIndice();
  };
  try {
    formAtual_->CarregarDoRegistro();
    servido->listaElementos(*formAtual_);
  } catch (...) {
    // A form that was not loaded whole (a shortage of memory in the profile look-up, a force
    // that is no number) never stores itself: the record keeps every value it had.
    formAtual_->Host()->registro = nullptr;
    formAtual_.reset();
    throw;
  }
  Embutir(*formAtual_);
  return 0;
}

void TFGerente::Embutir(Tfpai& formulario) {
  const int h = formulario.ClientHeight();
  const int w = formulario.ClientWidth();
  p_top->SetWidth(w);
  formulario.SetBorderStyle(vcl::TFormBorderStyle::bsNone);
  formulario.SetParent(this);
  formulario.SetClientHeight(h);
  formulario.SetClientWidth(w);
  formulario.SetTop(p_top->Height());
  formulario.SetLeft(0);
  formulario.Show();
  SetClientWidth(w);
  SetClientHeight(p_top->Height() + h);
}

void TFGerente::FecharFormulario() {
  if (formAtual_ == nullptr) return;
  if (!formAtual_->Fechado()) formAtual_->Close();
  formAtual_.reset();
}

void TFGerente::AtualizarIndice() {
  if (formAtual_ == nullptr) return;
  const EST_ligacao* ligacao = Ligacao(indice_);
  const bool falhou = indice_ >= 0 && static_cast<std::size_t>(indice_) < falhou_.size() && falhou_[indice_];
  lbl_zuzIndex->SetCaption(
      TextoIndice(indice_ + 1, ligacao != nullptr ? ligacao->sdrd : kSemRazao, falhou, QuantidadeLigacoes()));
  SetCaption(formAtual_->Caption());
}

void TFGerente::FormClose(vcl::TObject* /*Sender*/, vcl::TCloseAction& /*Action*/) { FecharFormulario(); }

void TFGerente::bit_voltarClick(vcl::TObject* /*Sender*/) { MostrarLigacao(indice_ - 1); }

void TFGerente::bit_proximaClick(vcl::TObject* /*Sender*/) { MostrarLigacao(indice_ + 1); }

void TFGerente::BitBtn1Click(vcl::TObject* /*Sender*/) {
  if (formAtual_ == nullptr) return;
  const int lembrado = indice_;
  for (int i = 0; i < QuantidadeLigacoes(); ++i) {
    MostrarLigacao(i);
    Tfpai* formulario = formAtual_.get();
    if (formulario == nullptr || formulario->Host() == nullptr) continue;
    struct MensagensDeVolta {
      EstadoHost& host;
      ~MensagensDeVolta() { host.mensagensAtivas = true; }
    } deVolta{*formulario->Host()};
    formulario->Host()->mensagensAtivas = false;
    formulario->bit_verificarClick(formulario->bit_verificar);
  }
  MostrarLigacao(lembrado);
  AtualizarIndice();
}

void TFGerente::BitBtn2Click(vcl::TObject* /*Sender*/) {
  FecharFormulario();
  Close();
}

void AbrirGerente(CvLista& ligacoes, void* /*dono*/) {
  auto* gerente = new TFGerente(nullptr);
  struct Liberar {
    TFGerente* f;
    ~Liberar() { vcl::TObject::Free(f); }
  } liberar{gerente};
  gerente->Iniciar(&ligacoes);
  gerente->ShowModal();
}

}  // namespace pelvarn::host3d
