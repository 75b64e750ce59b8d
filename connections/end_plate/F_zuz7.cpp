#include "connections/end_plate/F_zuz7.h"

#include <algorithm>
#include <utility>

#include "app/checks/FurosNaChapa.h"
#include "app/core/Construcao.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EstadoHost.h"
#include "connections/end_plate/FormularioComum.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::end_plate {

namespace {

constexpr std::string_view kSecao = "KXN7";

constexpr std::string_view kFiguraOitoParafusos = "zuz7_8.bmp";
constexpr std::string_view kFiguraDezParafusos = "zuz7_10.bmp";
constexpr std::string_view kFiguraDezesseisParafusos = "zuz7_16.bmp";

constexpr std::string_view kAlavancaAvaliada = "Efeito Alavanca será avaliado";
constexpr std::string_view kAlavancaNaoAvaliada = "Efeito Alavanca não será avaliado";
constexpr std::string_view kAnguloReto = "90";
constexpr std::string_view kRecortePadrao = "15";
constexpr std::string_view kParafusoPadrao = "Selecionar Parafuso";

// The host library also enables the stiffener welds bw3 and bw1 with the stiffener box.
constexpr int kSoldasEnrijecedorHost[] = {22, 23};

// The second item of cbx_np: 16 bolts.
constexpr int kItemDezesseisParafusos = 1;

// The forces the minimum-force rule looks at, in order: NSd1, VSd1, NSd2, VSd2, NSd3, VSd3.
constexpr int kEntradasForca[] = {7, 8, 11, 12, 14, 15};

constexpr std::string_view kMensagemPernaSolda =
    "A perna da solda deve ser menor ou igual a espessura do elemento conectado.";

// A weld leg and the thickness of the element it joins: the leg may not be larger.
struct RegraPernaSolda {
  int perna;
  int espessura;
};
// bw6 and the beam flange, bw1 and the column web, bw2 and the beam web, bw3 and the stiffener.
constexpr RegraPernaSolda kRegrasPernaSolda[] = {{6, 26}, {23, 30}, {20, 27}, {22, 9}};

// Edge distances and the spacing of the bolts, each with the input it marks.
constexpr int kE1 = 41;
constexpr int kE2 = 40;
constexpr int kS = 43;
constexpr int kDiametro = 17;
constexpr int kEspessuraChapa = 18;
constexpr int kLarguraChapa = 39;

struct RegraBorda {
  int entrada;
  std::string_view nome;
  std::string_view maximo;
};
constexpr RegraBorda kRegrasBorda[] = {
    {kE1, "e1", "O valor de e1 esta acima de 12*tch ou 150 mm."},
    {kE2, "e2", "O valor de e2 esta acima de 12*tch ou 150 mm."},
};
constexpr std::string_view kMensagemEspacamento = "O valor de s esta acima de 24*tch ou 300 mm.";

// Largest edge distance and bolt spacing: 12·tch up to 150 mm, 24·tch up to 300 mm.
float DistanciaMaximaBorda(float tch) { return 12.0f * tch >= 150.0f ? 150.0f : 12.0f * tch; }
float EspacamentoMaximo(float tch) { return 24.0f * tch >= 300.0f ? 300.0f : 24.0f * tch; }

template <class T>
void Vincular(const vcl::TForm& formulario, T*& campo, std::string_view nome) {
  campo = formulario.Find<T>(nome);
  if (campo == nullptr) {
    throw vcl::EFormResourceError("Tflig7.form", 0, "the form has no control '" + std::string(nome) + "'");
  }
}

}  // namespace

Tflig7::Tflig7(vcl::TComponent* owner) : Tfpai(owner) {
  LoadFromResource("Tflig7");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoChapaTopo);
  InicializarForm();
  CarregarImagem(im_1, 0, 0, kFiguraOitoParafusos);
  CarregarImagem(im_2, 0, 0, kFiguraDezParafusos);
  CarregarImagem(im_3, 0, 0, kFiguraDezesseisParafusos);
  cbx_npChange(cbx_np);
  for (vcl::TControl* angulo : std::initializer_list<vcl::TControl*>{Label91, Label94, Label95, Edit62})
    angulo->SetVisible(true);
  if (!(ValorOuZero(Entrada(36)) > 0.0f)) Entrada(36)->SetText(std::string(kRecortePadrao));
  if (Edit62->Text().empty()) Edit62->SetText(std::string(kAnguloReto));
  AbrirProjetoDoMenu(*this, owner);
  ListaElementos();
  LiberarEntradas();
}

void Tflig7::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflig7::FormCreate);
  table.Add("cbx_npChange", this, &Tflig7::cbx_npChange);
  table.Add("cbx_enrClick", this, &Tflig7::cbx_enrClick);
  table.Add("cbx_enriClick", this, &Tflig7::cbx_enriClick);
}

void Tflig7::Loaded() {
  Tfpai::Loaded();
  Vincular(*this, cbx_np, "cbx_np");
  Vincular(*this, cbx_enr, "cbx_enr");
  Vincular(*this, cbx_enri, "cbx_enri");
  Vincular(*this, Edit9, "Edit9");
  Vincular(*this, Edit62, "Edit62");
  Vincular(*this, Edit63, "Edit63");
  Vincular(*this, Panel1, "Panel1");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, im_3, "im_3");
  Vincular(*this, Label4, "Label4");
  Vincular(*this, Label11, "Label11");
  Vincular(*this, Label12, "Label12");
  Vincular(*this, Label68, "Label68");
  Vincular(*this, Label90, "Label90");
  Vincular(*this, Label93, "Label93");
  Vincular(*this, Label9, "Label9");
  Vincular(*this, Label10, "Label10");
  Vincular(*this, Label38, "Label38");
  Vincular(*this, Label39, "Label39");
  Vincular(*this, Label41, "Label41");
  Vincular(*this, Label42, "Label42");
  Vincular(*this, Label37, "Label37");
  Vincular(*this, Label40, "Label40");
  Vincular(*this, Label43, "Label43");
  Vincular(*this, Label48, "Label48");
  Vincular(*this, Label70, "Label70");
  Vincular(*this, Label71, "Label71");
  Vincular(*this, Label32, "Label32");
  Vincular(*this, Label35, "Label35");
  Vincular(*this, Label33, "Label33");
  Vincular(*this, Label34, "Label34");
  Vincular(*this, Label46, "Label46");
  Vincular(*this, Label65, "Label65");
  Vincular(*this, Label47, "Label47");
  Vincular(*this, Label64, "Label64");
  Vincular(*this, Label91, "Label91");
  Vincular(*this, Label94, "Label94");
  Vincular(*this, Label95, "Label95");
  Vincular(*this, BitBtn7, "BitBtn7");
  Vincular(*this, BitBtn8, "BitBtn8");
}

void Tflig7::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoChapaTopo);
}

// ----- Units and arrows

void Tflig7::AtualizarUnidades() {
  const std::string forca = TextoUnidade(true, false);
  for (vcl::TLabel* rotulo : {Label9, Label10, Label38, Label39, Label41, Label42}) rotulo->SetCaption(forca);
  const std::string momento = forca + "." + TextoUnidade(false, true);
  for (vcl::TLabel* rotulo : {Label37, Label40, Label43}) rotulo->SetCaption(momento);
}

void Tflig7::CriarFlechas() {
  CriarFlecha(Entrada(17), 17);
  CriarFlecha(Entrada(18), 22);
  CriarFlecha(BitBtn5, 5);
  CriarFlecha(BitBtn4, 5);
}

// ----- Profiles

void Tflig7::SelecionarPerfil(int tag) {
  if (tag == 1) {
    EscolherPerfil(*this, *Label70, {Entrada(25), Entrada(28), Entrada(26), Entrada(27)});
  } else {
    EscolherPerfil(*this, *Label71, {Entrada(32), Entrada(31), Entrada(29), Entrada(30)});
  }
  AtualizaDarozo();
}

// ----- The form's own keys

void Tflig7::CarregarDados(ini::TIniFile& arquivo) {
  Label70->SetCaption(arquivo.ReadString(kSecao, "p_viga", kTextoSelecionarPerfil));
  Label71->SetCaption(arquivo.ReadString(kSecao, "p_pilar", kTextoSelecionarPerfil));
  Label36->SetCaption(arquivo.ReadString(kSecao, "parafuso", std::string(kParafusoPadrao)));
  cbx_np->SetItemIndex(arquivo.ReadInteger(kSecao, "np", 0));
  cbx_enr->SetChecked(arquivo.ReadBool(kSecao, "enr", true));
  cbx_enri->SetChecked(arquivo.ReadBool(kSecao, "cbx_enri", true));
  for (std::string_view elemento :
       {kElementoPilar, kElementoViga, kElementoNervuras, kElementoEnrijecedores, kElementoChapaTopo}) {
    DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
  }
  AtualizaDarozo();
}

void Tflig7::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString(kSecao, "p_viga", Label70->Caption());
  arquivo.WriteString(kSecao, "p_pilar", Label71->Caption());
  arquivo.WriteString(kSecao, "parafuso", Label36->Caption());
  arquivo.WriteInteger(kSecao, "np", cbx_np->ItemIndex());
  arquivo.WriteBool(kSecao, "enr", cbx_enr->Checked());
  arquivo.WriteBool(kSecao, "cbx_enri", cbx_enri->Checked());
}

// ----- The input test before a verification (lengths in mm as typed)

bool Tflig7::ValidarDados() {
  const ValoresEntrada& v = Valores();
  if (!ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;

  for (const RegraPernaSolda& regra : kRegrasPernaSolda) {
    if (v.Real(regra.perna) > v.Real(regra.espessura) &&
        !ConfirmarValor(std::string(kMensagemPernaSolda), Entrada(regra.perna))) {
      return false;
    }
  }

  const float minimo = DistanciaMinimaBorda(v.Real(kDiametro));
  for (const RegraBorda& regra : kRegrasBorda) {
    if (minimo > v.Real(regra.entrada) &&
        !ConfirmarValor(formulario::MensagemBordaMinima(regra.nome, ConstrucaoAtual()), Entrada(regra.entrada)))
      return false;
  }
  const float maximo = DistanciaMaximaBorda(v.Real(kEspessuraChapa));
  for (const RegraBorda& regra : kRegrasBorda) {
    if (v.Real(regra.entrada) > maximo && !ConfirmarValor(std::string(regra.maximo), Entrada(regra.entrada)))
      return false;
  }
  if (v.Real(kS) > EspacamentoMaximo(v.Real(kEspessuraChapa)) &&
      !ConfirmarValor(std::string(kMensagemEspacamento), Entrada(kS))) {
    return false;
  }
  // Two bolt columns s apart with 8 bolts, four with 16: the outermost 3·s apart.
  const float colunasEntreOsExternos = cbx_np->ItemIndex() == 0 ? 1.0f : 3.0f;
  return checks::ValidarFurosNaChapa(
      *this, {"de topo", v.Real(kLarguraChapa), colunasEntreOsExternos * v.Real(kS), v.Real(kDiametro)},
      kLarguraChapa);
}

void Tflig7::Reservado() {}

// ----- Automatic completion
//
// Each rule reads the present texts of its inputs and writes its results as text; writing an
// input fires its own change, so the derivations cascade (a new bolt diameter sets e1, e1 sets
// e2, e2 sets s), and end where a written text does not change.

namespace {

// The inputs the completion reads and writes.
namespace entrada {
constexpr int ts = 9, tch = 18, db = 17, bw6 = 6, bw2 = 20, bw1 = 23, bw3 = 22, bw4 = 21, bw5 = 53;
constexpr int tfViga = 26, twViga = 27, bfViga = 28, twPilar = 30, bfPilar = 31;
constexpr int tsd = 63, bs = 38, tn = 48, bn = 52, bch = 39, e1 = 41, e2 = 40, g = 42, s = 43;
}  // namespace entrada

bool Em(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

}  // namespace

int Tflig7::EditAlterado(int n, int /*tecla*/) {
  namespace en = entrada;
  auto valor = [this](int m) { return TextoParaReal(Entrada(m)->Text()); };
  auto escrever = [this](int m, float x) { Entrada(m)->SetText(FormatarNumero(x, "")); };
  auto copiar = [this](int m, int de) { Entrada(m)->SetText(Entrada(de)->Text()); };

  if (n == en::ts) escrever(en::bw3, valor(en::ts));
  if (Em(n, {en::tch, en::tfViga, en::twViga})) {
    escrever(en::bw6, std::min(valor(en::tfViga), valor(en::tch)));
    escrever(en::ts, valor(en::tfViga) / 2.0f);
    escrever(en::bw2, std::min(valor(en::twViga), valor(en::tch)));
  }
  if (n == en::twPilar) {
    escrever(en::bw1, valor(en::twPilar));
    escrever(en::tsd, valor(en::twPilar));
  }
  if (Em(n, {en::twPilar, en::bfPilar})) escrever(en::bs, (valor(en::bfPilar) - valor(en::twPilar)) / 2.0f);
  // The rib welds take the larger of the two thicknesses they join.
  if (Em(n, {en::tch, en::tn})) escrever(en::bw4, std::max(valor(en::tch), valor(en::tn)));
  if (Em(n, {en::tfViga, en::tn})) escrever(en::bw5, std::max(valor(en::tfViga), valor(en::tn)));
  if (Em(n, {en::bch, en::e2})) {
    // Two bolt columns with 8 bolts, four with 16.
    const float livre = valor(en::bch) - 2.0f * valor(en::e2);
    escrever(en::s, cbx_np->ItemIndex() == 0 ? livre : livre / 3.0f);
  }
  if (Em(n, {en::db, en::tfViga, en::twViga})) {
    copiar(en::tn, en::twViga);
    escrever(en::e1, Zuz().distCentroFuroChapa * valor(en::db));
    copiar(en::e2, en::e1);
    copiar(en::g, en::e1);
  }
  if (n == en::bfPilar) escrever(en::bn, valor(en::bfPilar) / 4.0f);
  if (n == en::bfViga) copiar(en::bch, en::bfViga);
  return 1;
}

void Tflig7::Fechar() { Close(); }

// ----- Steels

int Tflig7::SelecionarAcos() {
  Tfaco& dialogo = *DialogoAco();
  dialogo.LimparGrade();
  const bool nervuras = cbx_enr->Checked();
  // The host supplies the beam's and the column's steels: its dialog lists the others only.
  if (NaConstrucaoHost()) {
    const std::pair<std::string_view, bool> elementos[] = {
        {kElementoNervuras, nervuras}, {kElementoEnrijecedores, cbx_enri->Checked()}, {kElementoChapaTopo, true}};
    int listados = 0;
    for (const auto& [elemento, listado] : elementos) {
      if (!listado) continue;
      dialogo.MostrarElemento(elemento);
      ++listados;
    }
    dialogo.DefinirLinhas(listados);
  } else {
    for (std::string_view elemento :
         {kElementoPilar, kElementoViga, kElementoNervuras, kElementoEnrijecedores, kElementoChapaTopo}) {
      if (elemento == kElementoNervuras && !nervuras) continue;
      dialogo.MostrarElemento(elemento);
    }
    dialogo.DefinirLinhas(nervuras ? 5 : 4);
  }
  dialogo.ShowModal();
  ListaElementos();
  return 1;
}

void Tflig7::ListaElementos() {
  MostrarAco("");
  const bool nervuras = cbx_enr->Checked();
  // The host library lists the beam before the column.
  const bool vigaPrimeiro = NaConstrucaoHost();
  for (std::string_view elemento : {vigaPrimeiro ? kElementoViga : kElementoPilar,
                                    vigaPrimeiro ? kElementoPilar : kElementoViga, kElementoNervuras,
                                    kElementoEnrijecedores, kElementoChapaTopo}) {
    if (elemento == kElementoNervuras && !nervuras) continue;
    MostrarAco(elemento);
  }
}

// ----- Options

void Tflig7::LiberarEntradas() {
  LiberarEntradasDaConstrucao(*this);
  cbx_npChange(cbx_np);
  AtualizaDarozo();
}

void Tflig7::cbx_npChange(vcl::TObject* /*Sender*/) {
  const int item = cbx_np->ItemIndex();
  // The host library shows the 8-bolt picture for every item but the 16-bolt one.
  const bool oito = NaConstrucaoHost() ? item != kItemDezesseisParafusos : item == 0;
  const bool dezesseis = item == kItemDezesseisParafusos;
  if (!oito && !dezesseis) return;
  im_1->SetVisible(oito);
  im_2->Hide();
  im_3->SetVisible(dezesseis);
}

namespace {

// The host library keeps an optional element in the steel dialog only while its box is checked:
// a checked box adds it (fy = fu = 1.0 when new) or shows its row, an unchecked one removes it.
void ElementoOpcional(Tfpai& formulario, std::string_view elemento, bool usado) {
  if (formulario.DialogoAco() == nullptr) return;  // the form has closed
  Tfaco& dialogo = *formulario.DialogoAco();
  if (usado) {
    if (dialogo.ProcurarElemento(elemento) == nullptr)
      dialogo.AdicionarElemento(std::string(elemento));
    else
      dialogo.MostrarElemento(elemento);
    return;
  }
  if (const EST_aco* aco = dialogo.ProcurarElemento(elemento); aco != nullptr && aco == formulario.AcoAtual())
    formulario.DefinirAcoAtual(nullptr);
  dialogo.RemoverElemento(elemento);
}

}  // namespace

void Tflig7::cbx_enrClick(vcl::TObject* /*Sender*/) { OpcaoComElemento(kElementoNervuras, cbx_enr->Checked()); }

void Tflig7::cbx_enriClick(vcl::TObject* /*Sender*/) {
  OpcaoComElemento(kElementoEnrijecedores, cbx_enri->Checked());
}

void Tflig7::OpcaoComElemento(std::string_view elemento, bool usado) {
  if (!NaConstrucaoHost()) {
    AtualizaDarozo();
    return;
  }
  ElementoOpcional(*this, elemento, usado);
  AtualizarOpcoes(0);
}

void Tflig7::AtualizarOpcoes(int /*modo*/) { AtualizaDarozo(); }

bool Tflig7::AdotarContraChapas() {
  const std::string titulo(lig7::kTituloPerguntaContraChapa);
  if (!NaConstrucaoHost()) {
    return vcl::Services().Ask(vcl::TMessageKind::Question, titulo, std::string(lig7::kPerguntaContraChapa),
                               vcl::TQuestionButtons::YesNo) == vcl::mrYes;
  }
  EstadoHost* host = Host();
  // The later combinations and the re-run of the governing one keep the first one's answer.
  if (host != nullptr && host->validarEntradas == 0) return host->adotarContraChapas;
  const vcl::TModalResult resposta = Mensagem(vcl::TMessageKind::Question, titulo,
                                              std::string(lig7::kPerguntaContraChapa), vcl::TQuestionButtons::YesNo);
  if (resposta == vcl::mrNone) return host != nullptr && host->adotarContraChapas;
  const bool adotar = resposta == vcl::mrYes;
  if (host != nullptr) host->adotarContraChapas = adotar;
  return adotar;
}

void Tflig7::AtualizaDarozo() {
  const bool nervuras = cbx_enr->Checked();
  Label48->SetCaption(std::string(nervuras ? kAlavancaNaoAvaliada : kAlavancaAvaliada));
  for (int n : {52, 48, 21, 53}) HabilitarCampo(Entrada(n), nervuras);
  // With ribs the beam meets the column at a right angle.
  if (nervuras) {
    Edit62->SetText(std::string(kAnguloReto));
    Edit62->SetReadOnly(true);
  } else {
    Edit62->SetReadOnly(false);
  }
  const bool enrijecedores = cbx_enri->Checked();
  for (vcl::TControl* controle : std::initializer_list<vcl::TControl*>{Entrada(38), Edit9, Edit63})
    HabilitarCampo(controle, enrijecedores);
  if (NaConstrucaoHost())
    for (int n : kSoldasEnrijecedorHost) HabilitarCampo(Entrada(n), enrijecedores);

  const int viga = TipoSecao(Label70->Caption(), ConstrucaoAtual());
  vcl::TLabel* simbolosViga[] = {Label32, Label35, Label33, Label34};
  for (int i = 0; i < 4; ++i) simbolosViga[i]->SetCaption(SimboloDimensao(i, viga, ConstrucaoAtual()));
  BloquearDimensoes(viga, Entrada(25), Entrada(28), Entrada(26), Entrada(27), nullptr, ConstrucaoAtual());

  const int pilar = TipoSecao(Label71->Caption(), ConstrucaoAtual());
  vcl::TLabel* simbolosPilar[] = {Label46, Label65, Label47, Label64};
  for (int i = 0; i < 4; ++i) simbolosPilar[i]->SetCaption(SimboloDimensao(i, pilar, ConstrucaoAtual()));
  BloquearDimensoes(pilar, Entrada(32), Entrada(31), Entrada(29), Entrada(30), nullptr, ConstrucaoAtual());

  DicasDimensoes(Label70, Entrada(25), Entrada(28), Entrada(26), Entrada(27), nullptr, ConstrucaoAtual());
  DicasDimensoes(Label71, Entrada(32), Entrada(31), Entrada(29), Entrada(30), nullptr, ConstrucaoAtual());
  ListaElementos();
}

int Tflig7::NumeroParafusos() { return InteiroDoCombo(cbx_np); }

}  // namespace pelvarn::end_plate
