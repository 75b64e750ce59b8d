#include "connections/tubular/F_lignt.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/checks/RegrasFormulario.h"
#include "app/core/Construcao.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/core/TabelasEngenharia.h"
#include "app/dialogs/F_aco.h"

namespace pelvarn::tubular {

namespace {

// The form's own keys live in their own section, not in the KXN2 section of the framework.
constexpr std::string_view kSecao = "KXNNT";
constexpr int kLarguraCliente = 929;
constexpr int kAlturaCliente = 637;

// The profile library's families: boxes and circular tubes; "2 diagonal" takes boxes only.
constexpr int kFamiliaCaixa = 7;
constexpr int kFamiliaTubo = 18;
// Places of d, b and t among the dimensions a profile choice returns.
constexpr int kDimensaoD = 0;
constexpr int kDimensaoB = 1;
constexpr int kDimensaoT = 3;

// Angles between a diagonal and the chord, degrees.
constexpr float kAnguloMinimo = 5.0f;
constexpr float kAnguloMaximo = 90.0f;

// Inputs by cell number.
namespace celula {
constexpr int NSd1 = 7, NSd2 = 8, NSdM = 12, NSdB = 11, NSdopB = 25;
constexpr int g1 = 30, g2 = 49, teta1 = 31, teta2 = 32;
}  // namespace celula

// The force inputs asked about the minimum design force, in order.
constexpr int kForcasMinimas[] = {celula::NSd1, celula::NSd2, celula::NSdM, celula::NSdB, celula::NSdopB};
// Force inputs whose Tag the form sets to -1 when it reads its keys (signed forces).
constexpr int kForcasComSinal[] = {celula::NSd1, celula::NSdB, celula::NSdM, celula::NSd2};

// One member of the form by its control names.
struct NomesMembro {
  std::string_view perfil, botao, d, b, t;
  std::array<std::string_view, 3> rotulos;
  std::string_view orientacao;
  std::string_view elemento;
  std::string_view chaveArea;
};
constexpr NomesMembro kNomes[] = {
    {"lbl_perfil1", "BitBtn5", "Edit19", "Edit20", "Edit47", {"Label23", "Label24", "Label123"}, "cbx_d1", "Diagonal 1", "Ag_d1"},
    {"Label129", "BitBtn6", "Edit15", "Edit16", "Edit48", {"Label19", "Label20", "Label126"}, "cbx_d2", "Diagonal 2", "Ag_d2"},
    {"Label133", "BitBtn7", "Edit13", "Edit14", "Edit28", {"Label17", "Label18", "Label111"}, "cbx_m", "Montante", "Ag_m"},
    {"lbl_perfil2", "BitBtn4", "Edit17", "Edit18", "Edit10", {"Label21", "Label22", "Label113"}, "cbx_b", "Banzo", "Ag_b"},
};
// The select buttons' Tag names the member: 0 Diagonal 1, 1 Diagonal 2, 2 Banzo, 3 Montante.
constexpr IndiceMembro kMembroDoBotao[] = {kDiagonal1, kDiagonal2, kBanzo, kMontante};
// The steel dialog learns the elements in this order.
constexpr IndiceMembro kOrdemElementos[] = {kDiagonal1, kMontante, kDiagonal2, kBanzo};

// The picture of each node type.
struct FiguraTipo {
  TipoLigacaoNo tipo;
  std::string_view figura;
};
constexpr FiguraTipo kFiguras[] = {
    {TipoLigacaoNo::Gap, "EMTT_1g.bmp"},           {TipoLigacaoNo::Overlap, "EMTT_1o.bmp"},
    {TipoLigacaoNo::DiagonalDiagonal, "EMTT_2.bmp"}, {TipoLigacaoNo::DiagonalMontanteDiagonal, "EMTT_3.bmp"},
    {TipoLigacaoNo::DiagonalBanzo, "EMTT_5.bmp"},  {TipoLigacaoNo::DuasDiagonais, "EMTT_4.bmp"},
};

// The unit captions beside the force and moment inputs.
constexpr std::string_view kRotulosForca[] = {"Label9", "Label38", "Label39", "Label40", "Label53"};
constexpr std::string_view kRotulosMomento[] = {"Label115", "Label28", "Label54", "Label55", "Label30"};

bool PrimeiraPalavraBox(const std::string& designacao) {
  const auto inicio = designacao.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  std::string palavra = designacao.substr(inicio, designacao.find(' ', inicio) - inicio);
  std::transform(palavra.begin(), palavra.end(), palavra.begin(), [](unsigned char c) { return std::tolower(c); });
  return palavra == "box";
}

std::string TextoDesignacao(const vcl::TEdit& primeiro, const vcl::TEdit& segundo, const vcl::TEdit& t) {
  return "BOX " + primeiro.Text() + " x " + segundo.Text() + " x " + t.Text();
}

// The captions of a member's d, b and t inputs: the symbols of its section (the build's numbering).
void SimbolosDimensoes(ControlesMembro& c, int codigo) {
  constexpr int kIndices[] = {kDimensaoD, kDimensaoB, kDimensaoT};
  for (std::size_t k = 0; k < 3; ++k) c.rotulos[k]->SetCaption(SimboloDimensao(kIndices[k], codigo, ConstrucaoAtual()));
}

}  // namespace

Tflignt::Tflignt(vcl::TComponent* owner) : Tfpai(owner) {
  LoadFromResource("Tflignt");
  SetClientHeight(kAlturaCliente);
  SetClientWidth(kLarguraCliente);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
  InicializarForm();
  AtualizarUnidades();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  constexpr int kLarguras[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) sg_aco->SetColWidths(c, kLarguras[c]);
  ListaElementos();
  LiberarEntradas();
  for (vcl::TImage* im : {im_1, im_2}) {
    im->SetLeft(0);
    im->SetTop(0);
    im->SetAutoSize(true);
  }
  AtualizaDarozo();
}

void Tflignt::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflignt::FormCreate);
  table.Add("rb_mdClick", this, &Tflignt::rb_mdClick);
  table.Add("cbx_d1Click", this, &Tflignt::cbx_d1Click);
  table.Add("BitBtn7Click", this, &Tflignt::BitBtn7Click);
}

void Tflignt::Loaded() {
  Tfpai::Loaded();
  using formulario::Vincular;
  Vincular(*this, rb_md, "rb_md");
  Vincular(*this, rb_ddg, "rb_ddg");
  Vincular(*this, rb_ddo, "rb_ddo");
  Vincular(*this, rb_dmd, "rb_dmd");
  Vincular(*this, rb_dd, "rb_dd");
  Vincular(*this, rb_db, "rb_db");
  Vincular(*this, rb_stopo, "rb_stopo");
  Vincular(*this, rb_sfilete, "rb_sfilete");
  Vincular(*this, Panel1, "Panel1");
  Vincular(*this, Panel2, "Panel2");
  Vincular(*this, im_1, "im_1");
  Vincular(*this, im_2, "im_2");
  Vincular(*this, Label129, "Label129");
  Vincular(*this, Label133, "Label133");
  Vincular(*this, BitBtn7, "BitBtn7");
  Vincular(*this, cbx_d1, "cbx_d1");
  Vincular(*this, cbx_d2, "cbx_d2");
  Vincular(*this, cbx_m, "cbx_m");
  Vincular(*this, cbx_b, "cbx_b");
  for (std::size_t i = 0; i < membros_.size(); ++i) {
    const NomesMembro& n = kNomes[i];
    ControlesMembro& m = membros_[i];
    Vincular(*this, m.perfil, n.perfil);
    Vincular(*this, m.botao, n.botao);
    Vincular(*this, m.d, n.d);
    Vincular(*this, m.b, n.b);
    Vincular(*this, m.t, n.t);
    for (std::size_t k = 0; k < 3; ++k) Vincular(*this, m.rotulos[k], n.rotulos[k]);
    Vincular(*this, m.orientacao, n.orientacao);
    m.elemento = n.elemento;
  }
}

void Tflignt::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao);
}

void Tflignt::rb_mdClick(vcl::TObject* /*Sender*/) { AtualizaDarozo(); }
void Tflignt::cbx_d1Click(vcl::TObject* /*Sender*/) { AtualizaDarozo(); }
void Tflignt::BitBtn7Click(vcl::TObject* Sender) { BitBtn4Click(Sender); }

TipoLigacaoNo Tflignt::TipoMarcado() const {
  if (rb_ddg->Checked()) return TipoLigacaoNo::Gap;
  if (rb_ddo->Checked()) return TipoLigacaoNo::Overlap;
  if (rb_md->Checked()) return TipoLigacaoNo::DiagonalDiagonal;
  if (rb_dmd->Checked()) return TipoLigacaoNo::DiagonalMontanteDiagonal;
  if (rb_db->Checked()) return TipoLigacaoNo::DiagonalBanzo;
  return TipoLigacaoNo::DuasDiagonais;
}

bool Tflignt::MembroNoTipo(IndiceMembro m) const {
  switch (m) {
    case kDiagonal1: return membros_[kDiagonal1].d->Enabled();
    case kDiagonal2: return !rb_db->Checked();
    case kMontante: return rb_dmd->Checked();
    case kBanzo: return !rb_dd->Checked();
  }
  return false;
}

Secao Tflignt::SecaoMembro(IndiceMembro m) const {
  const ControlesMembro& c = membros_[m];
  const std::string L = TextoUnidade(false, true);
  auto emL = [&L](float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", L, mm)); };
  return LerSecao(CodigoSecao(c.perfil->Caption()), emL(formulario::ValorOuZero(c.d)), emL(formulario::ValorOuZero(c.b)),
                  c.orientacao->Checked());
}

float& Tflignt::AreaMembro(IndiceMembro m) {
  switch (m) {
    case kDiagonal1: return Ag_d1;
    case kDiagonal2: return Ag_d2;
    case kMontante: return Ag_m;
    case kBanzo: break;
  }
  return Ag_b;
}

void Tflignt::AtualizarUnidades() {
  const std::string forca = TextoUnidade(true, false);
  const std::string momento = forca + "." + TextoUnidade(false, true);
  for (std::string_view nome : kRotulosForca) Find<vcl::TLabel>(nome)->SetCaption(forca);
  for (std::string_view nome : kRotulosMomento) Find<vcl::TLabel>(nome)->SetCaption(momento);
}

void Tflignt::CriarFlechas() {}

void Tflignt::SelecionarPerfil(int tag) {
  if (tag >= 0 && tag < static_cast<int>(std::size(kMembroDoBotao))) {
    const IndiceMembro m = kMembroDoBotao[tag];
    ControlesMembro& c = membros_[m];
    constexpr int kTodas[] = {kFamiliaCaixa, kFamiliaTubo};
    constexpr int kCaixas[] = {kFamiliaCaixa};
    const std::span<const int> familias = rb_dd->Checked() ? std::span<const int>(kCaixas) : std::span<const int>(kTodas);
    if (formulario::EscolherPerfil(*this, *c.perfil, familias)) {
      const bool caixa = PrimeiraPalavraBox(c.perfil->Caption());
      MostrarValor(dimensoesPerfil[kDimensaoD], c.d);
      MostrarValor(dimensoesPerfil[kDimensaoT], c.t);
      if (caixa) MostrarValor(dimensoesPerfil[kDimensaoB], c.b);
      AreaMembro(m) = static_cast<float>(StrVirgulaParaReal(areaPerfil[1]));
    }
  }
  AtualizaDarozo();
}

void Tflignt::CarregarDados(ini::TIniFile& arquivo) {
  for (const ControlesMembro& c : membros_) c.perfil->SetCaption(arquivo.ReadString(kSecao, c.perfil->Name(), kTextoSelecionarPerfil));
  const std::pair<vcl::TRadioButton*, bool> tipos[] = {{rb_md, true},   {rb_ddg, false}, {rb_ddo, false},
                                                       {rb_dmd, false}, {rb_dd, false},  {rb_db, false}};
  for (auto [botao, padrao] : tipos) botao->SetChecked(arquivo.ReadBool(kSecao, botao->Name(), padrao));
  bool outro = false;
  for (std::size_t i = 1; i < std::size(tipos); ++i) outro = outro || tipos[i].first->Checked();
  if (!outro) rb_md->SetChecked(true);
  rb_sfilete->SetChecked(arquivo.ReadBool(kSecao, "rb_sfilete", true));
  rb_stopo->SetChecked(arquivo.ReadBool(kSecao, "rb_stopo", false));
  for (const ControlesMembro& c : membros_) c.orientacao->SetChecked(arquivo.ReadBool(kSecao, c.orientacao->Name(), false));
  for (std::size_t i = 0; i < membros_.size(); ++i) {
    AreaMembro(static_cast<IndiceMembro>(i)) = arquivo.ReadSingle(kSecao, kNomes[i].chaveArea, 1.0f);
  }
  for (IndiceMembro m : kOrdemElementos) DefinirAcoAtual(DialogoAco()->AdicionarElemento(std::string(kNomes[m].elemento)));
  // Forces are signed. The chord wall keeps its positive rule (a wall of 0 or less has no meaning).
  for (int n : kForcasComSinal) {
    if (vcl::TEdit* e = Entrada(n)) e->SetTag(-1);
  }
}

void Tflignt::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteBool(kSecao, "rb_sfilete", rb_sfilete->Checked());
  arquivo.WriteBool(kSecao, "rb_stopo", rb_stopo->Checked());
  for (IndiceMembro m : {kDiagonal2, kMontante, kDiagonal1, kBanzo}) {
    arquivo.WriteString(kSecao, membros_[m].perfil->Name(), membros_[m].perfil->Caption());
  }
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kMontante, kBanzo}) arquivo.WriteFloat(kSecao, kNomes[m].chaveArea, AreaMembro(m));
  for (vcl::TRadioButton* botao : {rb_md, rb_ddg, rb_ddo, rb_dmd, rb_dd, rb_db}) arquivo.WriteBool(kSecao, botao->Name(), botao->Checked());
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kBanzo, kMontante}) {
    arquivo.WriteBool(kSecao, membros_[m].orientacao->Name(), membros_[m].orientacao->Checked());
  }
}

bool Tflignt::ValidarDados() {
  if (!formulario::ConfirmarSolicitacaoMinima(*this, kForcasMinimas)) return false;

  // d of a member as the node sees it: its b when the orientation is changed.
  auto altura = [this](IndiceMembro m) {
    const ControlesMembro& c = membros_[m];
    return formulario::ValorOuZero(c.orientacao->Checked() ? c.b : c.d);
  };
  if (rb_dd->Checked()) {
    if (CodigoSecao(membros_[kDiagonal1].perfil->Caption()) == CodigoTubo()) {
      return ConfirmarValor("O perfil deve ser um BOX retangular ou quadrado!", nullptr);
    }
    return true;
  }
  struct Excede {
    IndiceMembro membro;
    bool aplica;
    const char* mensagem;
  };
  const Excede dimensoes[] = {
      {kDiagonal1, true, "As dimensões da Diagonal 1 não podem exceder as do Banzo!"},
      {kDiagonal2, !rb_db->Checked(), "As dimensões da Diagonal 2 não podem exceder as do Banzo!"},
      {kMontante, rb_dmd->Checked(), "As dimensões do Montante não podem exceder as do Banzo!"},
  };
  const float dBanzo = altura(kBanzo);
  for (const Excede& e : dimensoes) {
    if (e.aplica && altura(e.membro) > dBanzo) return ConfirmarValor(e.mensagem, nullptr);
  }
  const std::pair<int, const char*> angulos[] = {{celula::teta1, "Valor incorreto para teta 1!"},
                                                 {celula::teta2, "Valor incorreto para teta 2!"}};
  for (auto [n, mensagem] : angulos) {
    const vcl::TEdit* e = Entrada(n);
    if (e == nullptr || !e->Enabled()) continue;
    const float teta = formulario::ValorOuZero(e);
    if (teta < kAnguloMinimo || teta > kAnguloMaximo) return ConfirmarValor(mensagem, nullptr);
  }
  return true;
}

int Tflignt::EditAlterado(int /*n*/, int /*tecla*/) { return 1; }

void Tflignt::Fechar() { Close(); }

int Tflignt::SelecionarAcos() {
  Tfaco& dialogo = *DialogoAco();
  dialogo.LimparGrade();
  if (NaBibliotecaHost()) {
    // The members' steels come with the host record: the dialog lists none of them.
    dialogo.DefinirLinhas(-1);
    dialogo.ShowModal();
    ListaElementos();
    return 1;
  }
  int linhas = 0;
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kMontante, kBanzo}) linhas += MembroNoTipo(m) ? 1 : 0;
  dialogo.DefinirLinhas(linhas);
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kMontante, kBanzo}) {
    if (MembroNoTipo(m)) dialogo.MostrarElemento(kNomes[m].elemento);
  }
  dialogo.ShowModal();
  ListaElementos();
  return 1;
}

void Tflignt::LiberarEntradas() {
  // The program leaves the inputs as the form and its options have them. The host library shows
  // the inputs the host supplies read-only and opens every other one.
  if (!NaBibliotecaHost()) return;
  formulario::LiberarEntradasDaConstrucao(*this);
  AtualizaDarozo();
}

// The grid takes a row for each member of the node first: a steel is written into the first empty
// row, so a member the choice adds (the vertical) would otherwise push the chord off the grid.
void Tflignt::ListaElementos() {
  int linhas = 0;
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kMontante, kBanzo}) linhas += MembroNoTipo(m) ? 1 : 0;
  sg_aco->SetRowCount(linhas);
  MostrarAco("");
  for (IndiceMembro m : {kDiagonal1, kDiagonal2, kMontante, kBanzo}) {
    if (MembroNoTipo(m)) MostrarAco(kNomes[m].elemento);
  }
}

void Tflignt::AtualizaDarozo() {
  if (rb_md == nullptr || atualizando_) return;
  atualizando_ = true;
  const TipoLigacaoNo tipo = TipoMarcado();

  // 1. The node picture goes into the hidden holder, which is then shown.
  std::string_view figura = "EMTT_4.bmp";
  for (const FiguraTipo& f : kFiguras) {
    if (f.tipo == tipo) figura = f.figura;
  }
  vcl::TImage* oculta = im_1->Visible() ? im_2 : im_1;
  vcl::TImage* mostrada = oculta == im_1 ? im_2 : im_1;
  CarregarImagem(oculta, 0, 0, figura);
  oculta->SetVisible(true);
  mostrada->SetVisible(false);

  // 2. Captions and enabling of the dimensions by each member's section. The host library's
  // dimensions are the host's: no lock by section, and the captions at the end (step 11).
  const bool hospedeiro = NaBibliotecaHost();
  std::array<int, 4> codigo{};
  for (std::size_t i = 0; i < membros_.size(); ++i) {
    ControlesMembro& c = membros_[i];
    codigo[i] = CodigoSecao(c.perfil->Caption());
    if (hospedeiro) continue;
    SimbolosDimensoes(c, codigo[i]);
    BloquearDimensoes(codigo[i], c.d, c.b, nullptr, c.t, nullptr);
  }
  const bool dd = rb_dd->Checked(), db = rb_db->Checked(), dmd = rb_dmd->Checked();
  auto caixa = [&codigo](IndiceMembro m) { return codigo[m] == CodigoCaixa(); };
  auto manter = [this](vcl::TControl* e, bool condicao) { HabilitarCampo(e, e->Enabled() && condicao); };

  // 3. Diagonal 1 always takes part (in the host library its dimensions stay as they are).
  ControlesMembro& d1 = membros_[kDiagonal1];
  if (!hospedeiro) {
    HabilitarCampo(d1.d, true);
    HabilitarCampo(d1.t, true);
    HabilitarCampo(d1.b, caixa(kDiagonal1));
  }
  d1.botao->SetEnabled(d1.d->Enabled());
  HabilitarCampo(Entrada(7), d1.d->Enabled());
  HabilitarCampo(Entrada(23), d1.d->Enabled());
  d1.orientacao->SetEnabled(caixa(kDiagonal1));

  // 4. Diagonal 2: not in "Diagonal-Banzo"; forces and steel only in "2 diagonal".
  ControlesMembro& d2 = membros_[kDiagonal2];
  for (vcl::TControl* e : {d2.d, d2.b, d2.t}) manter(e, !dd && !db);
  HabilitarCampo(Entrada(8), !db);
  HabilitarCampo(Entrada(21), !db);
  d2.botao->SetEnabled(!dd && !db);
  d2.orientacao->SetEnabled(!dd && !db && caixa(kDiagonal2));

  // 5. Montante: only in "Diagonal-Montante-Diagonal" (in the host library its dimensions stay as
  // they are).
  ControlesMembro& mo = membros_[kMontante];
  for (vcl::TControl* e : {static_cast<vcl::TControl*>(Entrada(12)), static_cast<vcl::TControl*>(Entrada(24))}) {
    HabilitarCampo(e, dmd);
  }
  if (!hospedeiro) {
    HabilitarCampo(mo.d, dmd);
    HabilitarCampo(mo.t, dmd);
    HabilitarCampo(mo.b, dmd && codigo[kMontante] != CodigoTubo());
  }
  mo.botao->SetEnabled(dmd);
  mo.orientacao->SetEnabled(dmd && caixa(kMontante));

  // 6. Banzo: every node type but "2 diagonal".
  ControlesMembro& b = membros_[kBanzo];
  for (vcl::TControl* e : {b.d, b.b, b.t}) manter(e, !dd);
  for (int n : {11, 25, 26, 27}) HabilitarCampo(Entrada(n), !dd);
  b.botao->SetEnabled(!dd);
  b.orientacao->SetEnabled(!dd && caixa(kBanzo));

  // 7. A disabled orientation box is unchecked; the d and b captions follow the box.
  for (ControlesMembro& c : membros_) {
    if (!c.orientacao->Enabled()) c.orientacao->SetChecked(false);
    const bool girado = c.orientacao->Checked();
    c.rotulos[0]->SetCaption(girado ? "b" : "d");
    c.rotulos[1]->SetCaption(girado ? "d" : "b");
  }

  // 8. Gaps and the second angle.
  const bool comAfastamento = rb_ddg->Checked() || rb_ddo->Checked() || dmd;
  HabilitarCampo(Entrada(celula::teta2), comAfastamento);
  HabilitarCampo(Entrada(celula::g1), comAfastamento);
  HabilitarCampo(Entrada(celula::g2), dmd);

  // 9. The steel grid.
  ListaElementos();

  // 10. A box member's designation follows its orientation.
  for (ControlesMembro& c : membros_) {
    if (c.orientacao->Checked()) {
      c.perfil->SetCaption(TextoDesignacao(*c.b, *c.d, *c.t));
    } else if (c.orientacao->Enabled()) {
      c.perfil->SetCaption(TextoDesignacao(*c.d, *c.b, *c.t));
    }
  }

  // 11. The host library's captions: each member's own section's, after the designations.
  if (hospedeiro) {
    for (std::size_t i = 0; i < membros_.size(); ++i) SimbolosDimensoes(membros_[i], codigo[i]);
  }
  atualizando_ = false;
}

}  // namespace pelvarn::tubular
