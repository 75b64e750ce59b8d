#include "host3d/Ua.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "host3d/Biblioteca.h"
#include "host3d/U_tiposligacao.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::host3d {

TForm1* Form1 = nullptr;

namespace {

// The connection types the library serves; a picture of another type chooses nothing.
constexpr int kTiposServidos[] = {2, 3, 6, 7, 10, 11, 13, 21, 22, 23, 41, 50, 51};

constexpr const char* kTituloAoEscolher = "Pelvarn :: Selecione um item nos menus abaixo";

// The band at the top of every connection preview (fini_<type>.svg, 480 x 450) that holds its
// title and the rule beneath it (the rule at y = 50): a tile shows the sketch below it, and its
// caption label names the type at the program's font.
constexpr int kFaixaDoTituloDaPrevia = 56;

// The options of the variant chooser, per type, in the order added. Group 0 is GroupBox3 (radio
// buttons when exclusive, else check boxes); groups 1 and 2 are the single web cleat's boxes.
struct Opcao {
  std::string_view texto;
  int grupo = 0;
};
struct OpcoesDoTipo {
  int tipo;
  bool exclusivas;
  std::span<const Opcao> opcoes;
};

constexpr Opcao kOpcoesTubular[] = {{"Diagonal-Diagonal"},         {"Diagonal-Diagonal Gap"},
                                    {"Diagonal-Diagonal Overlap"}, {"Diagonal-Montante-Diagonal"},
                                    {"2 Diagonal"},                {"Diagonal-Banzo"}};
constexpr Opcao kOpcoesTalaSimples[] = {{"Viga chegando em pilar", 1},
                                        {"Viga chegando em viga", 1},
                                        {"Viga chegando na alma do pilar", 2},
                                        {"Viga chegando na mesa do pilar", 2}};
constexpr Opcao kOpcoesBarras[] = {{"Montante"}, {"Diagonal 1"}, {"Diagonal 2"}};
constexpr Opcao kOpcoesSoldada[] = {{"Duas vigas (uma em cada lado do pilar)"}};

constexpr OpcoesDoTipo kVariantes[] = {
    {2, true, kOpcoesTubular},  {3, true, kOpcoesTalaSimples}, {11, false, kOpcoesBarras},
    {13, false, kOpcoesSoldada}, {41, false, kOpcoesBarras},
};

const OpcoesDoTipo* VariantesDe(int tipo) {
  for (const OpcoesDoTipo& v : kVariantes)
    if (v.tipo == tipo) return &v;
  return nullptr;
}

// The variant chooser of a type with variants, run modally; its code when closed with OK.
std::optional<std::int32_t> EscolherVariante(vcl::TComponent* dono, const OpcoesDoTipo& variantes) {
  auto* escolha = new Tftiposligacao(dono);
  struct Liberar {
    Tftiposligacao* f;
    ~Liberar() { vcl::TObject::Free(f); }
  } liberar{escolha};
  escolha->TipoLigacao = variantes.tipo;
  for (const Opcao& o : variantes.opcoes) {
    if (o.grupo > 0) escolha->AdicionarOpcaoGrupo(std::string(o.texto), o.grupo);
    else escolha->AdicionarOpcao(std::string(o.texto), variantes.exclusivas);
  }
  if (escolha->ShowModal() != vcl::mrOk) return std::nullopt;
  return escolha->LerVariante();
}

}  // namespace

TForm1::TForm1(vcl::TComponent* owner) : vcl::TForm(owner, "TForm1") {
  TipoLigacaoAtual = -1;
  Variante = 0;
  Form1 = this;
  LoadFromResource("TForm1");
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::RegisterHandlers(vcl::THandlerTable& table) {
  vcl::TForm::RegisterHandlers(table);
  table.Add("FormCreate", this, &TForm1::FormCreate);
  table.Add("Label4Click", this, &TForm1::Label4Click);
  table.Add("FormKeyPress", this, &TForm1::FormKeyPress);
  table.Add("B_sairMouseUp", this, &TForm1::B_sairMouseUp);
}

void TForm1::FormCreate(vcl::TObject* /*Sender*/) {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* figura = dynamic_cast<vcl::TImage*>(Components(i)); figura != nullptr && figura->Tag() > 0) {
      const vcl::TPicture& previa = figura->Picture();
      if (previa.Height() > kFaixaDoTituloDaPrevia)
        figura->SetPictureArea({0, kFaixaDoTituloDaPrevia, previa.Width(), previa.Height()});
    }
  PedirVariante = false;
}

void TForm1::Label4Click(vcl::TObject* Sender) {
  const auto* figura = dynamic_cast<const vcl::TComponent*>(Sender);
  if (figura == nullptr) return;
  const int tipo = figura->Tag();
  const OpcoesDoTipo* variantes = nullptr;
  if (std::ranges::find(kTiposServidos, tipo) != std::end(kTiposServidos)) {
    TipoLigacaoAtual = tipo;
    variantes = VariantesDe(tipo);
    PedirVariante = variantes != nullptr;
  }
  // The menu's modal run ends once this click has been handled: the variant chooser runs first.
  SetCaption(kTituloAoEscolher);
  Close();
  if (PedirVariante && variantes != nullptr)
    if (const std::optional<std::int32_t> codigo = EscolherVariante(this, *variantes)) Variante = *codigo;
}

void TForm1::FormKeyPress(vcl::TObject* /*Sender*/, vcl::Char& /*Key*/) { Close(); }

void TForm1::B_sairMouseUp(vcl::TObject* /*Sender*/, vcl::TMouseButton /*Button*/, vcl::TShiftState /*Shift*/, int /*X*/,
                           int /*Y*/) {
  Close();
}

std::int32_t TForm1::TipoEscolhido() const { return TipoLigacaoAtual; }

}  // namespace pelvarn::host3d
