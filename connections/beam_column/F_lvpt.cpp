#include "connections/beam_column/F_lvpt.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/checks/ContagemParafusos.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"
#include "connections/beam_column/Comum.h"
#include "connections/beam_column/Lvpt.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::beam_column {

namespace {

constexpr std::string_view kRecurso = "Tlvpt.form";
constexpr std::string_view kSecao = "KXN12";
constexpr int kLarguraCliente = 902;
constexpr int kAlturaCliente = 601;

constexpr std::string_view kElementos[] = {"Viga", "Pilar", "Perfil T", "Cantoneira"};

// NSd, then VSd: at most one question about the minimum design force.
constexpr int kEntradasForca[] = {7, 8};

// The inputs of the form.
namespace entrada {
constexpr int npc = 1, d1 = 10, dT = 12, bfT = 13, tfT = 14, bfv = 17, twv = 19, d2 = 44, aba = 48;
constexpr int Y = 26, s = 28, g = 29, e1 = 30, e2 = 31, e3 = 32, gT = 51, Lt = 52, X = 54, e4 = 55, A = 63, e5 = 64;
}  // namespace entrada

// The bolts in the leg of each angle.
constexpr checks::ContagemDigitada kContagens[] = {{entrada::npc, "O número de parafusos na aba da cantoneira (npc)"}};

// The bolts of an angle's leg stand s apart down the angle, whose height follows them (its check
// against the room on the beam is the calculation's): their bound is the drawing's line.
std::vector<checks::FilaNaPeca> FilasDasCantoneiras(const ValoresEntrada& v) {
  return {{entrada::npc, "npc", v.Real(entrada::npc), "s", v.Real(entrada::s), v.Real(entrada::d1),
           "na aba da cantoneira", std::nullopt}};
}

// The distance from the T flange to the first web hole when the form opens empty, mm.
constexpr std::string_view kAfastamentoPadrao = "15";
// Clearance added to the T flange thickness for the first web hole and for the beam gap, mm.
constexpr float kFolgaMesaT = 10.0f;

// The profile choices by the Tag of the pressed button: the families the profile library offers
// (ended by 49) and which returned dimension (0..4) fills which input (0: none).
struct Familias {
  int tag;
  std::initializer_list<int> codigos;
  std::array<int, 5> entradas;
};
const Familias kEscolhas[] = {
    {1, {38, 40, 41, 42, 43, 49}, {16, 17, 18, 19, 0}},  // beam: lbl_perfil1
    {2, {37, 47, 49}, {12, 13, 14, 15, 0}},              // T profile: lbl_perfil2
    {3, {8, 24, 49}, {48, 0, 0, 49, 0}},                 // angle: Label125
    {4, {38, 40, 41, 42, 43, 49}, {24, 25, 47, 23, 0}},  // column: Label118
};

}  // namespace

Tlvpt::Tlvpt(vcl::TComponent* owner) : Tfpai(owner) {
  checks::RecusarContagensImpossiveis(*this, kContagens, checks::FilasQueCabem(*this, FilasDasCantoneiras));
  LoadFromResource("Tlvpt");
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
  im_1->SetAlign(vcl::alClient);
  im_2->SetAlign(vcl::alClient);
  InicializarForm();
  AtualizarUnidades();
  AbrirProjetoDoMenu(*this, owner);
  LargurasGradeAco(*this);
  im_1->Show();
  im_2->Hide();
  ListaElementos();
  namespace en = entrada;
  if (Entrada(en::X)->Text().empty() && !Entrada(en::bfv)->Text().empty()) {
    const float k = Zuz().distCentroFuroChapa;
    Entrada(en::X)->SetText(FormatarValor(ValorOuZero(Entrada(en::bfv)) - 2.0f * k * ValorOuZero(Entrada(en::d2))));
  }
  LiberarEntradas();
  if (Entrada(en::A)->Text().empty()) Entrada(en::A)->SetText(std::string(kAfastamentoPadrao));
}

void Tlvpt::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("BitBtn7Click", this, &Tlvpt::BitBtn7Click);
  table.Add("BitBtn8Click", this, &Tlvpt::BitBtn8Click);
  table.Add("cbx_pTChange", this, &Tlvpt::cbx_pTChange);
}

void Tlvpt::Loaded() {
  Tfpai::Loaded();
  Vincular(*this, kRecurso, cbx_pT, "cbx_pT");
  Vincular(*this, kRecurso, BitBtn7, "BitBtn7");
  Vincular(*this, kRecurso, BitBtn8, "BitBtn8");
  Vincular(*this, kRecurso, Label118, "Label118");
  Vincular(*this, kRecurso, Label125, "Label125");
  Vincular(*this, kRecurso, Label56, "Label56");
  Vincular(*this, kRecurso, Panel1, "Panel1");
  Vincular(*this, kRecurso, im_1, "im_1");
  Vincular(*this, kRecurso, im_2, "im_2");
  Vincular(*this, kRecurso, Label9, "Label9");
  Vincular(*this, kRecurso, Label10, "Label10");
  Vincular(*this, kRecurso, Label111, "Label111");
  const std::string_view viga[] = {"Label19", "Label20", "Label21", "Label22"};
  const std::string_view perfilT[] = {"Label44", "Label45", "Label46", "Label47"};
  const std::string_view pilar[] = {"Label27", "Label57", "Label37", "Label25"};
  for (std::size_t i = 0; i < 4; ++i) {
    Vincular(*this, kRecurso, simbolosViga[i], viga[i]);
    Vincular(*this, kRecurso, simbolosPerfilT[i], perfilT[i]);
    Vincular(*this, kRecurso, simbolosPilar[i], pilar[i]);
  }
}

void Tlvpt::AtualizarUnidades() {
  const std::string forca = TextoUnidade(true, false);
  Label9->SetCaption(forca);
  Label10->SetCaption(forca);
  Label111->SetCaption(forca + "." + TextoUnidade(false, true));
}

void Tlvpt::CriarFlechas() {
  CriarFlecha(Entrada(entrada::d1), 17);
  CriarFlecha(Entrada(entrada::d2), 17);
  for (vcl::TControl* botao : {static_cast<vcl::TControl*>(BitBtn4), static_cast<vcl::TControl*>(BitBtn5),
                               static_cast<vcl::TControl*>(BitBtn8), static_cast<vcl::TControl*>(BitBtn6)})
    CriarFlecha(botao, 4);
}

void Tlvpt::SelecionarPerfil(int tag) {
  vcl::TLabel* rotulos[] = {lbl_perfil1, lbl_perfil2, Label125, Label118};
  for (const Familias& escolha : kEscolhas) {
    if (escolha.tag != tag) continue;
    const std::vector<int> codigos(escolha.codigos);
    std::array<vcl::TControl*, 5> dimensoes{};
    for (std::size_t i = 0; i < dimensoes.size(); ++i)
      dimensoes[i] = escolha.entradas[i] != 0 ? Entrada(escolha.entradas[i]) : nullptr;
    EscolherPerfil(*this, *rotulos[tag - 1], codigos, dimensoes);
    break;
  }
  AtualizarDarozo();
}

void Tlvpt::CarregarDados(ini::TIniFile& arquivo) {
  Label56->SetCaption(arquivo.ReadString(kSecao, "PARAFUSO_T", "Parafuso"));
  Label118->SetCaption(arquivo.ReadString(kSecao, "Label118", kTextoSelecionarPerfil));
  Label125->SetCaption(arquivo.ReadString(kSecao, "Label125", kTextoSelecionarPerfil));
  cbx_pT->SetItemIndex(arquivo.ReadInteger(kSecao, "pT", 0));
  for (std::string_view elemento : kElementos) DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(elemento)));
}

void Tlvpt::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteInteger(kSecao, "pT", cbx_pT->ItemIndex());
  arquivo.WriteString(kSecao, "PARAFUSO_T", Label56->Caption());
  arquivo.WriteString(kSecao, "Label118", Label118->Caption());
  arquivo.WriteString(kSecao, "Label125", Label125->Caption());
}

// The minimum design force, then the spacing rules of the holes, each asked in turn: a rule that
// fails names its input and asks whether to go on; No refuses the verification.
bool Tlvpt::ValidarDados() {
  if (!ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  for (const lvpt::RegraEspacamento& regra : lvpt::RegrasEspacamento(Valores())) {
    if (regra.minimo > Valores().Real(regra.entrada) &&
        !ConfirmarValor(std::string(regra.mensagem), Entrada(regra.entrada)))
      return false;
  }
  return true;
}

namespace {

// What a completion rule reads: the form, the settings' hole factors (k from the hole to an edge,
// m between holes) and the two bolt diameters as they were when the change began.
struct Completar {
  Tlvpt& f;
  int n;
  float k, m, d1, d2;
  float v(int i) const { return ValorOuZero(f.Entrada(i)); }
  void escrever(int i, float x) const { f.Entrada(i)->SetText(f.FormatarValor(x)); }
};

// One completion rule: the inputs whose change runs it (0: none) and what it writes.
struct RegraCompletar {
  std::array<int, 3> gatilhos;
  void (*aplicar)(const Completar&);
};

namespace en = entrada;
constexpr RegraCompletar kRegrasCompletar[] = {
    {{en::d1}, [](const Completar& c) {
       c.escrever(en::e2, c.k * c.d1);
       c.escrever(en::s, c.m * c.d1);
     }},
    {{en::d2}, [](const Completar& c) {
       c.escrever(en::e4, c.k * c.d2);
       c.escrever(en::e3, c.k * c.d2);
       c.escrever(en::g, c.k * c.d2);
       c.escrever(en::A, 1.5f * c.d2 + c.v(en::tfT) + kFolgaMesaT);
     }},
    {{en::d1, en::bfv}, [](const Completar& c) { c.escrever(en::X, c.v(en::bfv) - 2.0f * c.k * c.d2); }},
    {{en::d2, en::bfT}, [](const Completar& c) { c.escrever(en::gT, c.v(en::bfT) - 3.0f * c.d2); }},
    {{en::d2, en::twv}, [](const Completar& c) { c.escrever(en::Y, 3.0f * c.d2 + c.v(en::twv)); }},
    {{en::Y, en::e4}, [](const Completar& c) { c.escrever(en::Lt, 2.0f * c.v(en::e4) + c.v(en::Y)); }},
    {{en::e3, en::tfT}, [](const Completar& c) {
       c.escrever(en::A, c.v(en::tfT) + c.v(en::e3));
       if (c.n == en::tfT) c.escrever(en::A, 1.5f * c.d2 + c.v(en::tfT) + kFolgaMesaT);
     }},
    {{en::dT, en::e3, en::A}, [](const Completar& c) {
       const float livre = c.v(en::dT) - c.v(en::A) - c.v(en::e3);
       c.escrever(en::g, c.f.ParafusosPerfilT() == 4 ? livre : livre * 0.5f);
     }},
    {{en::aba, en::d1}, [](const Completar& c) {
       c.f.Entrada(en::e1)->SetText(FormatarNumero(std::max(TabelaParafuso(c.v(en::aba)), c.k * c.d1), "0.0#"));
     }},
    {{en::tfT}, [](const Completar& c) { c.escrever(en::e5, c.v(en::tfT) + kFolgaMesaT); }},
};

}  // namespace

// Automatic completion: every rule whose inputs include n runs, in the order of the table. Writing
// an input whose text changes runs that input's own rules at once (its change handling), before
// the rule that wrote it goes on.
int Tlvpt::EditAlterado(int n, int /*tecla*/) {
  const Completar c{*this, n, Zuz().distCentroFuroChapa, Zuz().distEntreFuros, ValorOuZero(Entrada(entrada::d1)),
                    ValorOuZero(Entrada(entrada::d2))};
  for (const RegraCompletar& regra : kRegrasCompletar) {
    if (std::find(regra.gatilhos.begin(), regra.gatilhos.end(), n) != regra.gatilhos.end()) regra.aplicar(c);
  }
  return 1;
}

void Tlvpt::Fechar() { Close(); }

int Tlvpt::SelecionarAcos() {
  Tfaco& dialogo = *DialogoAco();
  dialogo.LimparGrade();
  for (std::string_view elemento : kElementos) dialogo.MostrarElemento(elemento);
  dialogo.DefinirLinhas(4);
  dialogo.ShowModal();
  ListaElementos();
  return 1;
}

void Tlvpt::LiberarEntradas() {
  for (vcl::TControl* controle : ListaEntradas()) {
    HabilitarCampo(controle, true);
    controle->SetEnabled(true);
  }
  AtualizarDarozo();
}

void Tlvpt::ListaElementos() {
  MostrarAco("");
  for (std::string_view elemento : kElementos) MostrarAco(elemento);
}

int Tlvpt::ParafusosPerfilT() const { return cbx_pT->ItemIndex() == 1 ? 6 : 4; }

void Tlvpt::AtualizarDarozo() {
  CarregarImagem(im_1, im_1->Left(), im_1->Top(), cbx_pT->ItemIndex() == 0 ? "zuzVPT4.bmp" : "zuzVPT6.bmp");
  auto entradas = [this](int a, int b, int c, int d) {
    return std::array<vcl::TControl*, 4>{Entrada(a), Entrada(b), Entrada(c), Entrada(d)};
  };
  SimbolosEBloqueio(*this, lbl_perfil1, simbolosViga, entradas(16, 17, 18, 19));
  SimbolosEBloqueio(*this, lbl_perfil2, simbolosPerfilT, entradas(12, 13, 14, 15));
  SimbolosEBloqueio(*this, Label118, simbolosPilar, entradas(24, 25, 47, 23));
}

void Tlvpt::BitBtn7Click(vcl::TObject* /*Sender*/) { SelecionarParafuso(true, Entrada(45), Entrada(46), Label56); }

void Tlvpt::BitBtn8Click(vcl::TObject* Sender) { BitBtn4Click(Sender); }

void Tlvpt::cbx_pTChange(vcl::TObject* /*Sender*/) { AtualizarDarozo(); }

}  // namespace pelvarn::beam_column
