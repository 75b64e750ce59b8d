#include "connections/truss_welded/F_zuz11.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/NoTrelica.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "app/checks/FormularioNoTrelica.h"
#include "app/report/EscritaDocumento.h"
#include "connections/truss_welded/No11.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::truss_welded {

using no_trelica::Aviso;
using no_trelica::ValorOuZero;
using no_trelica::Vincular;

namespace {

constexpr std::string_view kSecao = "KXN11";

constexpr std::string_view kFiguraDireto = "zuz11_a.bmp";
constexpr std::string_view kFiguraEntalhe = "zuz11_b.bmp";
constexpr std::string_view kFiguraFilete = "zuz11_c.bmp";
constexpr std::string_view kFiguraDiagonal1 = "zuz11_d1.bmp";
constexpr std::string_view kFiguraDiagonal2 = "zuz11_d2.bmp";
constexpr std::string_view kFiguraMontante = "zuz11_m.bmp";

// Overlays of the members over the node picture: left, and top without and with a gusset plate.
struct PosicaoSobreposicao {
  int left, topoDireto, topoGousset;
};
constexpr PosicaoSobreposicao kPosicaoD1{20, 2, 66};
constexpr PosicaoSobreposicao kPosicaoD2{223, 11, 75};
constexpr PosicaoSobreposicao kPosicaoM{203, 2, 66};

// The profile families the library offers for the members, by the chord's shape; the chord's own.
constexpr no_trelica::FamiliasPorBanzo<13> kFamiliasMembros[] = {
    {{"[", "ULAM"}, {0, 1, 2, 10, 11, 7, 3, 6, 5, 32, 26, 27, 49}, 13},
    {{"2L", "2LLM"}, {2, 10, 5, 26, 49}, 5},
    {{"LL", "LLLM"}, {0, 32, 11, 27, 10, 26, 49}, 7},
    {{"CART", "CART"}, {0, 1, 11, 49}, 4},
    {{"UENR", "UENR"}, {10, 2, 5, 49}, 4},
};
constexpr int kFamiliasBanzo[] = {0, 32, 10, 26, 11, 27, 16, 3, 49};

// The fillet size starts equal to the thickness of the part it welds.
struct Completar {
  int alterada, destino;
};
constexpr Completar kCompletar[] = {{29, 20}, {48, 22}, {24, 23}, {11, 6}};

constexpr std::string_view kMensagemInstavel[] = {
    "Ligação instável na diagonal 1, utilizar ao menos 2 filetes de solda!",
    "Ligação instável na diagonal 2, utilizar ao menos 2 filetes de solda!",
    "Ligação instável no montante, utilizar ao menos 2 filetes de solda!",
};
constexpr std::string_view kMensagemHgEy = "O valor de Hg não pode ser maior que ey!";

// The forces the minimum-force rule looks at, in order: NOA, NOB, N1, Nm, N2.
constexpr int kEntradasForca[] = {7, 43, 42, 41, 40};

constexpr std::string_view kRecurso = "Tflig11.form";

// The members as the sheet draws them, in the order of the form: the names of a pair that lies
// one over the other, and the inputs that place each (its eccentricity, none for the montante, and
// its angle).
struct MembroNoNo {
  int numero;
  std::string_view nome, objeto;  // "A diagonal 1", "a diagonal 1"
  std::string_view ex, teta;      // "ex1", "teta1"
};
constexpr MembroNoNo kMembrosNoNo[] = {
    {1, "A diagonal 1", "a diagonal 1", "ex1", "teta1"},
    {3, "O montante", "o montante", "", "teta3"},
    {2, "A diagonal 2", "a diagonal 2", "ex2", "teta2"},
};

// The sheet's member length: half the eccentricities and 1.5 times the deepest profile, with a
// gusset at least three times its width and height, at most 800 mm (whole mm).
constexpr double kMaiorPerfil = 1.5, kGoussetNoTamanho = 3.0, kTamanhoMaximo = 800.0;

}  // namespace

bool Tflig11::ConfirmarMembrosSeparados() {
  const ValoresEntrada& v = Valores();
  const double ex1 = v.Real(kEntradasDiagonal1.excentricidade), ex2 = v.Real(kEntradasDiagonal2.excentricidade);
  struct Lido {
    const MembroNoNo* membro;
    checks::no_trelica::CorpoDoMembro corpo;
  };
  std::vector<Lido> lidos;
  double maisFundo = v.Real(kDimensoesBanzo[0]);
  std::vector<std::pair<const MembroNoNo*, std::pair<MembroNoDesenho, LarguraNoPlano>>> membros;
  for (const MembroNoNo& n : kMembrosNoNo) {
    const ControlesMembro c = Membro(n.numero);
    if (!c.presente->Checked()) continue;
    const EntradasMembro& e = *c.entradas;
    truss_welded::Membro m;
    m.codigo = TipoSecaoAtual(c.perfil->Caption());
    const DadosCaso* caso = CasoDoCodigo(m.codigo);
    // A shape the calculation has no case for stops there.
    if (caso == nullptr) return true;
    m.d = v.Real(e.dimensoes[0]);
    m.b = v.Real(e.dimensoes[1]);
    m.c = v.Real(e.dimensoes[2]);
    const bool ulam = SecaoEntre(m.codigo, {"ULAM"});
    m.t = v.Real(e.dimensoes[ulam ? 2 : 3]);
    if (ulam) m.tw = v.Real(e.dimensoes[3]);
    MembroNoDesenho d;
    d.x = n.numero == kDiagonal1 ? -ex1 : n.numero == kDiagonal2 ? ex2 : 0.0;
    d.angulo = v.Real(e.inclinacao);
    d.espelhado = n.numero == kDiagonal2;
    d.l1 = c.filetes[0]->Checked() ? v.Real(e.filetes[0]) : 0.0;
    d.l2 = c.filetes[1]->Checked() ? v.Real(e.filetes[1]) : 0.0;
    // A member along the chord has no place at the node: the sheet refuses it.
    if (!(d.angulo > 0.0 && d.angulo < 180.0)) return true;
    maisFundo = std::max(maisFundo, static_cast<double>(m.d));
    membros.push_back({&n, {d, LarguraDoMembro(*caso, m)}});
  }
  double comprimento = (ex1 + ex2) / 2 + kMaiorPerfil * maisFundo;
  if (!rb_nobanzo->Checked()) {
    comprimento = std::max({comprimento, kGoussetNoTamanho * v.Real(kEntradaLg), kGoussetNoTamanho * v.Real(kEntradaHg)});
  }
  comprimento = std::min(std::trunc(comprimento), kTamanhoMaximo);
  for (const auto& [n, m] : membros) lidos.push_back({n, CorpoNoDesenho(m.first, m.second, comprimento)});
  const auto valor = [this, &v](const MembroNoNo& n) {
    const EntradasMembro& e = *Membro(n.numero).entradas;
    std::string texto;
    if (!n.ex.empty()) texto = std::string(n.ex) + " = " + FormatarNumero(v.Real(e.excentricidade), "0.##") + " mm, ";
    return texto + std::string(n.teta) + " = " + FormatarNumero(v.Real(e.inclinacao), "0.##") + "°";
  };
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    for (std::size_t j = i + 1; j < lidos.size(); ++j) {
      if (!checks::no_trelica::MembrosSobrepostos(lidos[i].corpo, lidos[j].corpo)) continue;
      const MembroNoNo& a = *lidos[i].membro;
      const MembroNoNo& b = *lidos[j].membro;
      Aviso(std::string(a.nome) + " e " + std::string(b.objeto) + " ficam um sobre o outro no nó (" + valor(a) +
            "; " + valor(b) + "): afaste-os pelas excentricidades ou pelos ângulos.");
      return false;
    }
  }
  if (rb_nobanzo->Checked()) return true;
  // The gusset as the sheet draws it: Lg wide about the node, Hg up from the line the members'
  // axes cross.
  const double Lg = v.Real(kEntradaLg), Hg = v.Real(kEntradaHg);
  for (const Lido& l : lidos) {
    if (!checks::no_trelica::MembroAlemDaChapa(l.corpo, {-Lg / 2, Lg / 2, Hg})) continue;
    Aviso(std::string(l.membro->nome) + " passa da chapa de gousset (" + valor(*l.membro) + "; Lg = " +
          FormatarNumero(Lg, "0.##") + " mm, Hg = " + FormatarNumero(Hg, "0.##") +
          " mm): aumente a chapa ou reposicione o membro.");
    return false;
  }
  return true;
}

Tflig11::Tflig11(vcl::TComponent* owner) : Tfpai(owner) {
  LoadFromResource("Tflig11");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kLigacaoNoSoldado);
  InicializarForm();
  CarregarImagem(im_1, 0, 0, kFiguraDiagonal1);
  CarregarImagem(im_2, 0, 0, kFiguraDiagonal2);
  CarregarImagem(im_3, 0, 0, kFiguraMontante);
  for (vcl::TImage* camada : {iml_1, iml_2}) camada->SetBounds(0, 0, Panel1->Width(), Panel1->Height());
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  constexpr int kLargurasGradeAco[] = {85, 110, 54, 54};
  for (int c = 0; c < 4; ++c) sg_aco->SetColWidths(c, kLargurasGradeAco[c]);
  ListaElementos();
  LiberarEntradas();
}

void Tflig11::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &Tflig11::FormCreate);
  table.Add("cbx_d1Click", this, &Tflig11::cbx_d1Click);
}

void Tflig11::Loaded() {
  Tfpai::Loaded();
  no_trelica::VincularControlesDoNo(*this, kRecurso);
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    cbx_d1_l[i] = Vincular<vcl::TCheckBox>(*this, kRecurso, "cbx_d1_l" + n);
    cbx_d2_l[i] = Vincular<vcl::TCheckBox>(*this, kRecurso, "cbx_d2_l" + n);
    cbx_m_l[i] = Vincular<vcl::TCheckBox>(*this, kRecurso, "cbx_m_l" + n);
  }
  rb_nobanzo = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_nobanzo");
  rb_gentalhe = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_gentalhe");
  rb_gfilete = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_gfilete");
  rb_3f = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_3f");
  rb_4f = Vincular<vcl::TRadioButton>(*this, kRecurso, "rb_4f");
  iml_1 = Vincular<vcl::TImage>(*this, kRecurso, "iml_1");
  iml_2 = Vincular<vcl::TImage>(*this, kRecurso, "iml_2");
  Label9 = Vincular<vcl::TLabel>(*this, kRecurso, "Label9");
  lb_ui3 = Vincular<vcl::TLabel>(*this, kRecurso, "lb_ui3");
  Label123 = Vincular<vcl::TLabel>(*this, kRecurso, "Label123");
  Label112 = Vincular<vcl::TLabel>(*this, kRecurso, "Label112");
  Label124 = Vincular<vcl::TLabel>(*this, kRecurso, "Label124");
  no_trelica::VincularRotulos(*this, kRecurso, {"Label29", "Label130", "Label131", "Label132", "Label133"}, simbolosD1);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label30", "Label31", "Label32", "Label52", "Label62"}, simbolosM);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label86", "Label85", "Label33", "Label84", "Label83"}, simbolosD2);
  no_trelica::VincularRotulos(*this, kRecurso, {"Label117", "Label72", "Label71", "Label70", "Label69"}, simbolosBanzo);
}

void Tflig11::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kLigacaoNoSoldado);
}

Tflig11::ControlesMembro Tflig11::Membro(int numero) const {
  switch (numero) {
    case 1:
      return {&kEntradasDiagonal1, cbx_d1, lbl_perfil1, cbx_d1_l, BitBtn5, simbolosD1};
    case 2:
      return {&kEntradasDiagonal2, cbx_d2, Label77, cbx_d2_l, BitBtn6, simbolosD2};
    default:
      return {&kEntradasMontante, cbx_montante, lbl_perfil2, cbx_m_l, BitBtn4, simbolosM};
  }
}

// ----- Units and arrows

void Tflig11::AtualizarUnidades() {
  Label9->SetCaption(TextoUnidade(true, false));
  for (vcl::TLabel* rotulo : {lb_ui3, Label123, Label112, Label124}) rotulo->SetCaption(Label9->Caption());
}

void Tflig11::CriarFlechas() {}

void Tflig11::AposInicializar() {}

// ----- Profiles

void Tflig11::SelecionarPerfil(int tag) {
  no_trelica::EscolherPerfilDoNo(*this, tag, kDimensoesBanzo, kFamiliasBanzo, kFamiliasMembros);
}

// ----- The form's own keys

namespace {

// A check box or a radio button kept under a key of the form's section.
struct Opcao {
  vcl::TCheckBox* caixa;
  vcl::TRadioButton* radio;
  std::string chave;
  bool padrao;

  bool Marcado() const { return caixa != nullptr ? caixa->Checked() : radio->Checked(); }
  void Marcar(bool marcado) const {
    if (caixa != nullptr) {
      caixa->SetChecked(marcado);
    } else {
      radio->SetChecked(marcado);
    }
  }
};

// The keys of section KXN11 after those both node forms keep, in the order written and read.
std::vector<Opcao> Opcoes(const Tflig11& f) {
  std::vector<Opcao> o = {
      {nullptr, f.rb_nobanzo, "rb_nobanzo", true}, {nullptr, f.rb_gentalhe, "rb_gentalhe", false},
      {nullptr, f.rb_gfilete, "rb_gfilete", false}, {nullptr, f.rb_3f, "rb_3f", true},
      {nullptr, f.rb_4f, "rb_4f", false},
  };
  for (const auto& [prefixo, lista] :
       {std::pair{"cbx_d1_l", &f.cbx_d1_l}, std::pair{"cbx_d2_l", &f.cbx_d2_l}, std::pair{"cbx_m_l", &f.cbx_m_l}}) {
    for (int i = 0; i < 4; ++i) o.push_back({(*lista)[i], nullptr, prefixo + std::to_string(i + 1), false});
  }
  return o;
}

}  // namespace

void Tflig11::CarregarDados(ini::TIniFile& arquivo) {
  no_trelica::LerPerfisEMembros(*this, arquivo, kSecao);
  for (const Opcao& o : Opcoes(*this)) o.Marcar(arquivo.ReadBool(kSecao, o.chave, o.padrao));
  no_trelica::AdicionarElementosAco(*this);
  AtualizaDarozo();
}

void Tflig11::SalvarDados(ini::TIniFile& arquivo) {
  no_trelica::GravarPerfisEMembros(*this, arquivo, kSecao);
  for (const Opcao& o : Opcoes(*this)) arquivo.WriteBool(kSecao, o.chave, o.Marcado());
}

// ----- The input test before a verification

bool Tflig11::ValidarDados() {
  for (int numero = 1; numero <= 3; ++numero) {
    const ControlesMembro m = Membro(numero);
    if (!m.presente->Checked()) continue;
    int usados = 0;
    for (vcl::TCheckBox* caixa : m.filetes) usados += caixa->Checked() ? 1 : 0;
    if (usados < 2) {
      Aviso(kMensagemInstavel[numero - 1]);
      return false;
    }
  }
  vcl::TEdit* Hg = Entrada(kEntradaHg);
  vcl::TEdit* ey = Entrada(kEntradaEy);
  if (Hg->Enabled() && ey->Enabled() && ValorOuZero(ey) < ValorOuZero(Hg)) {
    Aviso(kMensagemHgEy);
    return false;
  }
  if (!no_trelica::ConfirmarAlgumMembro(*this)) return false;
  if (!no_trelica::ConfirmarSolicitacaoMinima(*this, kEntradasForca)) return false;
  if (!no_trelica::ConfirmarMesmoTipo(*this)) return false;
  return ConfirmarMembrosSeparados();
}

void Tflig11::Reservado() {}

// ----- Automatic completion: the weld sizes from the thicknesses they weld

int Tflig11::EditAlterado(int n, int /*tecla*/) {
  for (const Completar& c : kCompletar) {
    if (c.alterada != n) continue;
    vcl::TEdit* destino = Entrada(c.destino);
    if (destino->Enabled()) destino->SetText(Entrada(n)->Text());
  }
  return 1;
}

void Tflig11::Fechar() { Close(); }

// ----- Steels

int Tflig11::SelecionarAcos() {
  no_trelica::SelecionarAcosDoNo(*this, !rb_nobanzo->Checked());
  return 1;
}

// The gusset plate unless the members are welded on the chord itself.
void Tflig11::ListaElementos() { no_trelica::MostrarAcosDoNo(*this, !rb_nobanzo->Checked()); }

// ----- Options, pictures and enabling

void Tflig11::LiberarEntradas() { no_trelica::LiberarEntradasDoNo(*this); }

void Tflig11::cbx_d1Click(vcl::TObject* /*Sender*/) { AtualizaDarozo(); }

void Tflig11::AtualizaVariante() {
  const std::optional<int> membro = no_trelica::CodigoFiguraDoNo(*this);
  if (membro) {
    no_trelica::MostrarFiguraSecao("zuz11", TipoSecaoAtual(Label128->Caption()), *membro, Image1, Image2, rb_pos1, rb_pos2);
  } else {
    // No member, no section to place: the picture stays, but the positions are offered by what
    // the node holds, not by the picture the last member left, so a project without members
    // reopens as it was.
    rb_pos1->SetEnabled(false);
    rb_pos2->SetEnabled(false);
  }
  rb_pos1->SetVisible(rb_pos1->Enabled());
  rb_pos2->SetVisible(rb_pos2->Enabled());
}

void Tflig11::AtualizaDarozo() {
  if (!Carregado() || atualizando_) return;
  atualizando_ = true;
  const bool direto = rb_nobanzo->Checked();
  const std::pair<vcl::TImage*, PosicaoSobreposicao> sobreposicoes[] = {
      {im_1, kPosicaoD1}, {im_2, kPosicaoD2}, {im_3, kPosicaoM}};
  for (const auto& [imagem, p] : sobreposicoes) {
    imagem->SetLeft(p.left);
    imagem->SetTop(direto ? p.topoDireto : p.topoGousset);
  }
  im_1->SetVisible(cbx_d1->Checked());
  im_2->SetVisible(cbx_d2->Checked());
  im_3->SetVisible(cbx_montante->Checked());
  const std::string_view base = direto ? kFiguraDireto : (rb_gentalhe->Checked() ? kFiguraEntalhe : kFiguraFilete);
  vcl::TImage* oculta = iml_1->Visible() ? iml_2 : iml_1;
  vcl::TImage* mostrada = oculta == iml_1 ? iml_2 : iml_1;
  CarregarImagem(oculta, 0, 0, base);
  oculta->Show();
  mostrada->Hide();

  // Dimension rows: symbols, hints and locks by shape; the select buttons follow the members.
  no_trelica::AtualizarDimensoesDoNo(*this, kDimensoesBanzo);

  AtualizaVariante();

  // Enabling: the member's rows, fillet boxes, its own inputs; the gusset inputs.
  for (int numero : {1, 2, 3}) {
    const ControlesMembro m = Membro(numero);
    const bool presente = m.presente->Checked();
    for (int n : m.entradas->dimensoes) {
      vcl::TEdit* e = Entrada(n);
      if (!presente && e->Enabled()) HabilitarCampo(e, false);
    }
    for (int i = 0; i < 4; ++i) {
      vcl::TCheckBox* caixa = m.filetes[i];
      caixa->SetEnabled(presente);
      if (!presente) caixa->SetChecked(false);
    }
    HabilitarCampo(Entrada(m.entradas->bw), presente);
    HabilitarCampo(Entrada(m.entradas->inclinacao), presente);
    if (m.entradas->excentricidade != 0) HabilitarCampo(Entrada(m.entradas->excentricidade), presente);
    HabilitarCampo(Entrada(m.entradas->forca), presente);
    for (int i = 0; i < 4; ++i) HabilitarCampo(Entrada(m.entradas->filetes[i]), m.filetes[i]->Checked());
  }
  for (int n : {kEntradaLg, kEntradaHg, kEntradaTg, kEntradaBwg}) HabilitarCampo(Entrada(n), !direto);
  const bool filete = rb_gfilete->Checked();
  HabilitarCampo(Entrada(kEntradaHgFilete), filete);
  rb_3f->SetEnabled(filete);
  rb_4f->SetEnabled(filete);
  atualizando_ = false;
  ListaElementos();
}

}  // namespace pelvarn::truss_welded
