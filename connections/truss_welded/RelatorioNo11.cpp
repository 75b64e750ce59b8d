// Tflig11::Calcular: the welded truss node's calculation (No11.h) written into the report and the
// summary: the input data, then each present member (fillet resistances, force split, fillet 4,
// new evaluation), then the gusset plate and its weld to the chord.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/Veredito.h"
#include "app/core/Construcao.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EscritaCalculo.h"
#include "app/framework/EstadoHost.h"
#include "app/checks/FormularioNoTrelica.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/truss_welded/F_zuz11.h"
#include "connections/truss_welded/No11.h"

namespace pelvarn::truss_welded {

namespace {

constexpr int kEstiloTitulo = 2;
constexpr int kParagrafoTituloLigacao = 4;
constexpr float kMontanteInclinacao = 1.5707964f;  // π/2
constexpr int kSoFilete4 = 1;  // the combination 0001
// The host library's fillet-4 check line lets the member go on up to this usage ratio.
constexpr float kToleranciaRazaoFilete4 = 1.000001f;

// Progress codes (cell 109) of the frame; the members' are their case's (No11.h).
namespace progresso {
constexpr int kInicio = 2;
constexpr int kTabelas = 3;
}  // namespace progresso

// How the report of each case lays out the force split, the verifications and fillet 4.
enum class VerificacaoInicialLayout { VaziaAntesFilete2, VaziaAposFilete1, SemTitulo };
enum class ForcaFilete4 { Figura, Linha, VaziaELinha };
struct BlocoNovaVerificacao {
  bool vaziaAntes, vaziaAposTitulo, vaziaAposMarca;
};
struct LayoutCaso {
  Caso caso;
  bool avaliacaoCondicional;  // the initial evaluation only when fillet 1, 2 or 3 is used
  bool vaziaAntesAvaliacao;
  std::string_view tituloAvaliacao;
  bool linhasComTexto;
  VerificacaoInicialLayout verificacaoInicial;
  std::string_view tituloNovaAvaliacao;
  bool f2AntesDeF1;
  bool titulosNovaVerificacao;
  BlocoNovaVerificacao novaF1, novaF2;
  bool vaziaAntesFilete4;
  ForcaFilete4 forca4;
  bool vaziaAntesMensagem, vaziaAposMensagem;
};

constexpr std::string_view kAvaliacaoInicial = "Avaliação inicial dos esforços nos filetes de solda";
constexpr std::string_view kNovaAvaliacao = "Nova avaliação dos esforços nos filetes de solda";

constexpr LayoutCaso kLayouts[] = {
    {Caso::C0, true, false, kAvaliacaoInicial, true, VerificacaoInicialLayout::VaziaAntesFilete2,
     "Nova avaliação dos esforços nos filetes de solda ", false, false, {false, false, false}, {false, false, false},
     true, ForcaFilete4::Figura, true, true},
    {Caso::C1, false, false, kAvaliacaoInicial, true, VerificacaoInicialLayout::VaziaAntesFilete2, kNovaAvaliacao,
     true, true, {false, false, true}, {false, false, false}, false, ForcaFilete4::VaziaELinha, false, false},
    {Caso::C2_10, false, true, kAvaliacaoInicial, true, VerificacaoInicialLayout::VaziaAposFilete1, kNovaAvaliacao,
     true, true, {false, true, false}, {true, true, false}, false, ForcaFilete4::Linha, false, true},
    {Caso::C4_5, false, false, kAvaliacaoInicial, true, VerificacaoInicialLayout::SemTitulo, kNovaAvaliacao, true,
     true, {false, false, false}, {true, false, false}, false, ForcaFilete4::Linha, false, true},
    {Caso::C8, false, false, kAvaliacaoInicial, true, VerificacaoInicialLayout::SemTitulo, kNovaAvaliacao, true, true,
     {false, false, false}, {true, false, false}, true, ForcaFilete4::Linha, false, true},
    {Caso::C9_11, false, false, kAvaliacaoInicial, true, VerificacaoInicialLayout::SemTitulo, kNovaAvaliacao, true,
     true, {false, false, true}, {false, false, false}, false, ForcaFilete4::Linha, false, true},
    {Caso::C14_15_20, false, true, "Determinação dos esforços nos filetes de solda", false,
     VerificacaoInicialLayout::SemTitulo, kNovaAvaliacao, true, true, {false, true, false}, {false, false, false},
     true, ForcaFilete4::VaziaELinha, false, true},
};

const LayoutCaso& LayoutDe(Caso caso) {
  for (const LayoutCaso& l : kLayouts) {
    if (l.caso == caso) return l;
  }
  return kLayouts[0];
}

constexpr std::string_view kMensagemFilete4 =
    "A LIGAÇÃO COMO UM TODO NÃO PASSA, SENDO NECESSÁRIO REFORÇAR OS FILETES DE SOLDA!";
constexpr std::string_view kResistenciaFilete = "Força resistente de cálculo da solda de filete";
constexpr std::string_view kResistenciaMetalBase = "Força resistente do metal base";
constexpr std::string_view kGargantaLimitada =
    "Garganta efetiva da solda de entalhe, limitada à menor espessura das partes soldadas";

std::string Numero(int i) { return std::to_string(i); }

using no_trelica::RotuloEntrada;
constexpr no_trelica::EntradasForcas kForcas{kEntradaNOA, kEntradaNOB, kEntradasDiagonal1.forca,
                                             kEntradasMontante.forca, kEntradasDiagonal2.forca};

class Calculo : private no_trelica::LeituraNo {
 public:
  explicit Calculo(Tflig11& f) : LeituraNo(f), f_(f), w_(f) {}

  bool Executar();

 private:
  Membro LerMembro(int numero) const;
  void Abertura();
  void Imagem();
  void TabelasEntrada();
  void ResumoEntrada();

  // One member: resistances, split, fillet 4, new evaluation.
  void VerificarMembro(const DadosCaso& caso, const Membro& m);
  void RelatorioResistencias(const DadosCaso& caso, const Membro& m, const Resistencias& r);
  void LinhasEsforcos(const LayoutCaso& l, bool f3Primeiro);
  void RelatorioVerificacaoInicial(const LayoutCaso& l, const Membro& m, const Excessos& x, float FRd1);
  bool RelatorioFilete4(const LayoutCaso& l, const Filete4& f4);
  // The host library writes some verdicts as check lines with their usage ratio, which then
  // reaches the host's governing ratio.
  bool LinhasDeRazao(Caso caso) const { return hospedeiro_ && caso == Caso::C0; }
  // A check this node's report shows by its mark alone still has its usage S/R: on a host record
  // it goes into the run's largest ratio, as a ratio line's does, so that the host gets the
  // governing usage (after a failure mark the run's ratio stays the failure's).
  void Uso(float S, float R) const;
  void RelatorioNovaAvaliacao(const LayoutCaso& l, const Membro& m, const Resistencias& r);

  void VerificarGousset(Gousset tipo);
  // The plate the members are welded to: the gusset, or the chord (its wall or flange).
  checks::nbr8800::ParteSoldada ParteGousset() const;
  checks::nbr8800::ParteSoldada ParteBanzo() const;

  Tflig11& f_;
  EscritaCalculo w_;
  const bool hospedeiro_ = NaBibliotecaHost();
  Esforcos e_;  // the fillet forces, kept from one member to the next
  float NOA_ = 0, NOB_ = 0, fw_ = 0;
};

Membro Calculo::LerMembro(int numero) const {
  const Tflig11::ControlesMembro c = f_.Membro(numero);
  const EntradasMembro& e = *c.entradas;
  Membro m;
  m.numero = numero;
  m.presente = c.presente->Checked();
  m.codigo = TipoSecaoAtual(c.perfil->Caption());
  for (int i = 0; i < 4; ++i) {
    m.filete[i] = c.filetes[i]->Checked();
    m.L[i] = Mm(e.filetes[i]);
  }
  m.bw = Mm(e.bw);
  m.d = Mm(e.dimensoes[0]);
  m.b = Mm(e.dimensoes[1]);
  m.c = Mm(e.dimensoes[2]);
  if (SecaoEntre(m.codigo, {"ULAM"})) {
    m.t = Mm(e.dimensoes[2]);
    m.tw = Mm(e.dimensoes[3]);
  } else {
    m.t = Mm(e.dimensoes[3]);
  }
  m.fy = Aco(e.elemento, "fy");
  m.fu = Aco(e.elemento, "fu");
  m.N = Forca(e.forca);
  m.theta = numero == kMontante ? kMontanteInclinacao : Graus(e.inclinacao);
  return m;
}

void Calculo::Imagem() {
  no_trelica::AdicionarImagemNo(f_, f_.iml_1->Visible() ? f_.iml_1 : f_.iml_2, {f_.im_1, f_.im_2, f_.im_3});
}

void Calculo::Abertura() {
  w_.Vazia();
  f_.CabecalhoRelatorio();
  w_.Vazia();
  w_.Vazia();
  f_.Relatorio()->AdicionarLinha("LIGAÇÃO DE NÓS DE TRELIÇA SOLDADA", kEstiloTitulo, kParagrafoTituloLigacao, false);
  w_.Vazia();
  Imagem();
  w_.Vazia();
  w_.Titulo2Nivel1("DADOS DE ENTRADA");
  w_.Vazia();
}

void Calculo::TabelasEntrada() {
  using Linhas = no_trelica::LinhasTabela;
  w_.Tabela(f_.TituloSolicitacoes(), LinhasSolicitacoes(kForcas));

  const bool direto = f_.rb_nobanzo->Checked();
  const auto mm = [this](int n) { return Texto(n) + " mm"; };
  Linhas elementos = no_trelica::LinhasPerfis(f_);
  if (!direto) {
    elementos.emplace_back("Gousset(Lg)", mm(kEntradaLg));
    elementos.emplace_back("Gousset(Hg)", mm(kEntradaHg));
    elementos.emplace_back("Gousset(tg)", mm(kEntradaTg));
  }
  w_.Tabela("Elementos da ligação", elementos);

  Linhas soldas = {{"Eletrodo", f_.lbl_solda->Caption()},
                   {"Tensão de ruptura da solda(fw)", Texto(kEntradaFw) + " MPa"}};
  for (int numero : {kDiagonal1, kDiagonal2, kMontante}) {
    const Tflig11::ControlesMembro c = f_.Membro(numero);
    if (!c.presente->Checked()) continue;
    const std::string nome(c.entradas->nome);
    soldas.emplace_back(nome + "(bw)", mm(c.entradas->bw));
    for (int i = 0; i < 4; ++i) {
      if (c.filetes[i]->Checked()) soldas.emplace_back(nome + "(L" + Numero(i + 1) + ")", mm(c.entradas->filetes[i]));
    }
  }
  if (!direto) {
    const bool entalhe = f_.rb_gentalhe->Checked();
    const bool tres = f_.rb_3f->Checked();
    soldas.emplace_back("Gousset", std::string(entalhe ? "Solda de Entalhe, " : "Solda de Filete, ") +
                                       (tres ? "3 Filetes" : "4 Filetes"));
    soldas.emplace_back("Gousset(bw)", mm(kEntradaBwg));
  }
  w_.Tabela("Soldas", soldas);

  const RotuloEntrada excentricidades[] = {
      {"ex1", kEntradasDiagonal1.excentricidade}, {"ex2", kEntradasDiagonal2.excentricidade}, {"ey", kEntradaEy}};
  w_.Tabela("Excentricidades", LinhasHabilitadas(excentricidades, mm));

  if (f_.cbx_d1->Checked() || f_.cbx_d2->Checked()) {
    const RotuloEntrada angulos[] = {{"teta1", kEntradasDiagonal1.inclinacao},
                                     {"teta2", kEntradasDiagonal2.inclinacao},
                                     {"teta3", kEntradasMontante.inclinacao}};
    w_.Tabela("Ângulo Diagonais", LinhasHabilitadas(angulos, [this](int n) { return Texto(n) + " °"; }));
  }
}

void Calculo::ResumoEntrada() {
  std::optional<std::array<int, 3>> gousset;
  if (!f_.rb_nobanzo->Checked()) gousset = std::array{kEntradaHg, kEntradaLg, kEntradaTg};
  no_trelica::ResumoEntradaDoNo(f_, w_, *this, kForcas, gousset);
}

bool Calculo::Executar() {
  Marcar(progresso::kInicio);
  const Membro d1 = LerMembro(kDiagonal1);
  const Membro d2 = LerMembro(kDiagonal2);
  const Membro montante = LerMembro(kMontante);
  fw_ = MPa(f_.Valores().Real(kEntradaFw));
  NOA_ = Forca(kEntradaNOA);
  NOB_ = Forca(kEntradaNOB);

  Abertura();
  TabelasEntrada();
  Marcar(progresso::kTabelas);
  ResumoEntrada();

  const int decisivo = checks::no_trelica::CodigoDecisivo({d1.presente, d1.codigo}, {d2.presente, d2.codigo},
                                                         {montante.presente, montante.codigo});
  const DadosCaso* caso = CasoDoCodigo(decisivo);
  if (caso == nullptr) return false;
  Marcar(caso->progresso);

  for (const Membro* m : {&d1, &d2, &montante}) {
    w_.Vazia();
    if (!m->presente) continue;
    VerificarMembro(*caso, *m);
  }
  if (f_.rb_nobanzo->Checked()) return true;
  VerificarGousset(f_.rb_gentalhe->Checked() ? Gousset::Entalhe : Gousset::Filete);
  return true;
}

// ----- A member

void Calculo::VerificarMembro(const DadosCaso& caso, const Membro& m) {
  constexpr std::string_view kTitulos[] = {"Verificação da diagonal 1", "Verificação da diagonal 2",
                                           "Verificação do montante"};
  w_.Titulo3Nivel1(kTitulos[m.numero - 1]);
  const Marcador marcar = [this, &caso](Etapa etapa) {
    const std::int32_t codigo = CodigoProgresso(caso.caso, etapa);
    if (codigo != 0) Marcar(codigo);
  };
  const bool posicao1 = f_.rb_pos1->Checked();
  const checks::nbr8800::ParteSoldada apoio = f_.rb_nobanzo->Checked() ? ParteBanzo() : ParteGousset();
  const Resistencias r = DeterminarResistencias(caso, m, fw_, posicao1, apoio, marcar);
  RelatorioResistencias(caso, m, r);

  const LayoutCaso& l = LayoutDe(caso.caso);
  const int combinacao = Combinacao(m.filete);
  marcar(Etapa::Esforcos);
  marcar(Etapa::Divisao);
  DividirEsforco(caso, combinacao, m.N, r.secao.xg, r.FRd(3), e_);

  // The initial evaluation.
  marcar(Etapa::Avaliacao);
  const bool algumDe123 = m.filete[0] || m.filete[1] || m.filete[2];
  if (!l.avaliacaoCondicional || algumDe123) {
    if (l.vaziaAntesAvaliacao) w_.Vazia();
    w_.Titulo3Nivel2(l.tituloAvaliacao);
    w_.Vazia();
    LinhasEsforcos(l, true);
  }
  Excessos x;
  if (m.filete[3]) {
    marcar(Etapa::VerificacaoInicial);
    x = VerificarInicial(m.filete, e_, r.FRd(1), r.FRd(2), marcar);
    RelatorioVerificacaoInicial(l, m, x, r.FRd(1));
    // A member with fillet 4 alone (the input test switched off) has no split: fillet 3 carries
    // nothing of it, and fillet 4 takes the whole force, not what an earlier member left in F3.
    const float F3 = combinacao == kSoFilete4 ? 0.0f : e_.F3;
    const Filete4 f4 = VerificarFilete4(m, r.k, x, F3, r.filete4.fRd4, marcar);
    if (!RelatorioFilete4(l, f4)) return;
    Transferir(combinacao, f4.F4, e_, marcar);
  } else {
    Transferir(combinacao, 0.0f, e_, marcar);
  }
  RelatorioNovaAvaliacao(l, m, r);
  const std::vector<checks::PernaFilete> pernas = PernasMembro(m, apoio);
  if (pernas.empty()) return;
  w_.Vazia();
  w_.Titulo3Nivel2(checks::kTituloPernasFilete);
  w_.Vazia();
  checks::EscreverPernasFilete(f_, pernas);
}

checks::nbr8800::ParteSoldada Calculo::ParteGousset() const {
  return {Mm(kEntradaTg), Aco(kElementoGousset, "fy")};
}

checks::nbr8800::ParteSoldada Calculo::ParteBanzo() const {
  const bool ulam = SecaoEntre(TipoSecaoAtual(f_.Label128->Caption()), {"ULAM"});
  return {Mm(kDimensoesBanzo[ulam ? 2 : 3]), Aco(kElementoBanzo, "fy")};
}

void Calculo::RelatorioResistencias(const DadosCaso& caso, const Membro& m, const Resistencias& r) {
  const bool laminado = caso.geometria == Geometria::Laminado;
  w_.Titulo3Nivel2(laminado ? "Determinação da resistência de cálculo dos filetes de solda"
                            : "Determinação da Resistência de Cálculo dos Filetes de Solda");
  for (int i = 1; i <= 3; ++i) {
    const ResistenciaFilete& f = r.filete[i - 1];
    if (!f.usado) continue;
    const std::string n = Numero(i);
    if (laminado) {
      if (i > 1) w_.Vazia();
      w_.Titulo3Nivel3("Determinação da resistência do filete " + n);
      w_.Vazia();
      w_.Valor("L" + n + " = ", w_.Comprimento(f.Lw), "Comprimento do filete de solda");
      w_.Valor("bw = ", w_.Comprimento(m.bw), "Espessura do filete de solda");
      w_.FiguraValor("fig27_KXN1A.bmp", "= ", w_.Forca(f.FRdMB), kResistenciaMetalBase);
      w_.FiguraValor("fig28_KXN1A.bmp", "= ", w_.Forca(f.FRdw), kResistenciaMetalBase);
      w_.Valor("FRd" + n + " = ", w_.Forca(f.FRd));
      continue;
    }
    w_.Titulo3Nivel3("Resistência do filete de solda " + n);
    w_.Vazia();
    w_.Valor("L" + n + " = ", w_.Comprimento(f.Lw), "Comprimento de solda do filete " + n);
    // The pictures of the formula that gave the resistance: weld metal, or the base metal's.
    static constexpr std::string_view kSolda[] = {"fig05_KXN1A.bmp", "fig07_KXN1A.bmp", "fig09_KXN1A.bmp"};
    static constexpr std::string_view kBase[] = {"fig26_KXN1A.bmp", "fig06_KXN1A.bmp", "fig08_KXN1A.bmp"};
    const std::string valor = w_.Forca(f.FRd);
    if (f.soldaGoverna) {
      w_.FiguraValor(kSolda[i - 1], "= ", valor, kResistenciaFilete);
    } else if (caso.caso != Caso::C0) {
      w_.FiguraValor(kBase[i - 1], "= ", valor, kResistenciaFilete);
    } else if (i == 1) {
      const bool longo = f.formula == FormulaFilete::Longo;
      w_.Figura(longo ? "fig03_KXN1A.bmp" : "fig01_KXN1A.bmp");
      w_.FiguraValor(longo ? "fig04_KXN1A.bmp" : "fig02_KXN1A.bmp", "= ", valor);
    } else {
      w_.FiguraValor(kBase[i - 1], "= ", valor);
    }
  }
  if (!r.filete4.usado) return;
  const ResistenciaFilete4& f4 = r.filete4;
  const bool solda = f4.fRdMB >= f4.fRdw;
  if (laminado) {
    w_.Vazia();
    w_.Titulo3Nivel3("Determinação da resistência do filete 4");
    w_.FiguraValor("fig29_KXN1A.bmp", "= ", w_.Tensao(f4.fRdMB), kResistenciaMetalBase);
    w_.FiguraValor("fig30_KXN1A.bmp", "= ", w_.Tensao(f4.fRdw), kResistenciaMetalBase);
    w_.Valor("FRd4 = ", w_.Tensao(f4.fRd4));
    return;
  }
  w_.Titulo3Nivel3("Resistência do filete de solda 4");
  w_.Vazia();
  if (solda) {
    w_.FiguraValor("fig11_KXN1A.bmp", "= ", w_.Tensao(f4.fRd4), "Tensão resistente de cálculo da solda");
  } else {
    w_.FiguraValor("fig10_KXN1A.bmp", "= ", w_.Tensao(f4.fRd4), "Tensão resistente de cálculo do metal base");
  }
}

void Calculo::LinhasEsforcos(const LayoutCaso& l, bool inicial) {
  const auto linha = [&](int i, float F) {
    const std::string n = Numero(i);
    if (inicial && !l.linhasComTexto) {
      w_.Valor("F" + n + " = ", w_.Forca(F));
    } else {
      w_.Valor("F" + n + " = ", w_.Forca(F), "Solicitação de cálculo no filete " + n);
    }
  };
  if (inicial) {
    linha(3, e_.F3);
    linha(2, e_.F2);
    linha(1, e_.F1);
  } else if (l.f2AntesDeF1) {
    linha(2, e_.F2);
    linha(1, e_.F1);
  } else {
    linha(1, e_.F1);
    linha(2, e_.F2);
  }
}

void Calculo::RelatorioVerificacaoInicial(const LayoutCaso& l, const Membro& m, const Excessos& x, float FRd1) {
  const bool semTitulo = l.verificacaoInicial == VerificacaoInicialLayout::SemTitulo;
  if (!semTitulo) {
    w_.Vazia();
    w_.Titulo3Nivel2("Verificação inicial dos filetes de solda");
  }
  struct Bloco {
    bool usado, excede;
    float E;
    std::string_view excedeA, excedeB, passaA, passaB;
  };
  const Bloco blocos[] = {
      {m.filete[0], x.excede1, x.E1, "fig12_KXN1A.bmp", "fig13_KXN1A.bmp", "fig14_KXN1A.bmp", "fig15_KXN1A.bmp"},
      {m.filete[1], x.excede2, x.E2, "fig16_KXN1A.bmp", "fig17_KXN1A.bmp", "fig18_KXN1A.bmp", "fig19_KXN1A.bmp"},
  };
  for (int i = 1; i <= 2; ++i) {
    const Bloco& b = blocos[i - 1];
    if (!b.usado) continue;
    const bool vaziaAntes = semTitulo || (i == 2 && l.verificacaoInicial == VerificacaoInicialLayout::VaziaAntesFilete2);
    if (vaziaAntes) w_.Vazia();
    w_.Titulo3Nivel3("Verificação do filete " + Numero(i));
    // The host library's case 1 writes fillet 1's excess alone, then its ratio as a check line.
    const bool razaoFilete1 = i == 1 && hospedeiro_ && l.caso == Caso::C1;
    if (!razaoFilete1) w_.Figura(b.excede ? b.excedeA : b.passaA);
    w_.FiguraValor(b.excede ? b.excedeB : b.passaB, "= ", w_.Forca(b.E));
    if (razaoFilete1) w_.Razao("fig11_f1.bmp", e_.F1 / FRd1);
    if (i == 1 && l.verificacaoInicial == VerificacaoInicialLayout::VaziaAposFilete1) w_.Vazia();
  }
}

void Calculo::Uso(float S, float R) const {
  EstadoHost* host = f_.Host();
  if (!hospedeiro_ || host == nullptr || !(R > 0.0f) || host->razaoExecucao == kSemRazao) return;
  host->razaoExecucao = std::max(host->razaoExecucao, std::fabs(S / R));
}

bool Calculo::RelatorioFilete4(const LayoutCaso& l, const Filete4& f4) {
  if (l.vaziaAntesFilete4) w_.Vazia();
  w_.Titulo3Nivel3("Avaliação da Força no Filete 4");
  if (!f4.semFiletes12 || l.forca4 == ForcaFilete4::Figura) {
    w_.FiguraValor("fig20_KXN1A.bmp", "= ", w_.Forca(f4.F4));
  } else {
    if (l.forca4 == ForcaFilete4::VaziaELinha) w_.Vazia();
    w_.Valor("F4 = ", w_.Forca(f4.F4));
  }
  w_.Vazia();
  w_.Titulo3Nivel2("Verificação do Filete 4");
  w_.Vazia();
  w_.Valor("A = ", w_.Area(f4.Aw4), "Área do filete de solda");
  w_.FiguraValor("fig21_KXN1A.bmp", "= ", w_.Tensao(f4.sh4), "Tensão na direção horizontal");
  w_.FiguraValor("fig22_KXN1A.bmp", "= ", w_.Tensao(f4.sv4), "Tensão na direção vertical");
  w_.FiguraValor("fig23_KXN1A.bmp", "= ", w_.Tensao(f4.sr4));
  bool passa = f4.passa;
  if (LinhasDeRazao(l.caso)) {
    const float razao = f4.sr4 / f4.fRd4;
    w_.Razao("fig11_f4.bmp", razao);
    passa = std::fabs(razao) <= kToleranciaRazaoFilete4;
  } else {
    Uso(f4.sr4, f4.fRd4);
    w_.Marca(f4.passa, "fig25_KXN1A.bmp", "fig24_KXN1A.bmp");
  }
  if (passa) return true;
  if (l.vaziaAntesMensagem) w_.Vazia();
  w_.Linha(std::string(kMensagemFilete4));
  if (l.vaziaAposMensagem) w_.Vazia();
  return false;
}

void Calculo::RelatorioNovaAvaliacao(const LayoutCaso& l, const Membro& m, const Resistencias& r) {
  w_.Vazia();
  w_.Titulo3Nivel2(l.tituloNovaAvaliacao);
  w_.Vazia();
  LinhasEsforcos(l, false);
  if (!m.filete[0] && !m.filete[1]) return;
  w_.Vazia();
  w_.Titulo3Nivel2("Nova verificação dos filetes 1 e 2");
  const NovaVerificacao v = VerificarNovamente(m.filete, e_, r.FRd(1), r.FRd(2));
  struct Bloco {
    bool usado, passa;
    std::string_view figuraFalha, figuraPassa, figuraRazao;
    float F, FRd;
    const BlocoNovaVerificacao& layout;
  };
  const Bloco blocos[] = {
      {m.filete[0], v.passa1, "fig12_KXN1A.bmp", "fig14_KXN1A.bmp", "fig11_f1.bmp", e_.F1, r.FRd(1), l.novaF1},
      {m.filete[1], v.passa2, "fig16_KXN1A.bmp", "fig18_KXN1A.bmp", "fig11_f2.bmp", e_.F2, r.FRd(2), l.novaF2}};
  for (int i = 1; i <= 2; ++i) {
    const Bloco& b = blocos[i - 1];
    if (!b.usado) continue;
    if (b.layout.vaziaAntes) w_.Vazia();
    if (l.titulosNovaVerificacao) w_.Titulo3Nivel3("Verificação do Filete " + Numero(i));
    if (b.layout.vaziaAposTitulo) w_.Vazia();
    if (LinhasDeRazao(l.caso)) {
      w_.Razao(b.figuraRazao, b.F / b.FRd);
    } else {
      Uso(b.F, b.FRd);
      w_.Marca(b.passa, b.figuraPassa, b.figuraFalha);
    }
    if (b.layout.vaziaAposMarca) w_.Vazia();
  }
}

// ----- The gusset plate and its weld to the chord

void Calculo::VerificarGousset(Gousset tipo) {
  const float Lg = Mm(kEntradaLg), Hg = Mm(kEntradaHg), tg = Mm(kEntradaTg);
  const float hg = Mm(kEntradaHgFilete), bwg = Mm(kEntradaBwg), ey = Mm(kEntradaEy);
  const float fyg = Aco(kElementoGousset, "fy");
  const float fug = Aco(kElementoGousset, "fu");
  const MarcadorCodigo marcar = [this](std::int32_t codigo) { Marcar(codigo); };
  // A member that is not there loads neither the gusset nor its weld; the montante stands square to
  // the chord.
  const EntradasMembro& d1 = kEntradasDiagonal1;
  const EntradasMembro& d2 = kEntradasDiagonal2;
  const float N1 = f_.cbx_d1->Checked() ? Forca(d1.forca) : 0.0f;
  const float N2 = f_.cbx_d2->Checked() ? Forca(d2.forca) : 0.0f;
  const float Nm = f_.cbx_montante->Checked() ? Forca(kEntradasMontante.forca) : 0.0f;
  const float teta1 = Graus(d1.inclinacao), teta2 = Graus(d2.inclinacao);
  const float Nn = checks::gousset::SomasNo(0.0f, 0.0f, N1, teta1, N2, teta2, Nm).V;
  const ChapaGousset c = VerificarChapaGousset(tipo, NOA_, NOB_, Nn, Lg, Hg, tg, hg, ey, fyg, fug,
                                               checks::ModuloElasticidade(ConstrucaoAtual()), marcar);
  Marcar(progresso_gousset::kRelatorio);

  w_.Vazia();
  w_.Titulo2Nivel1("Verificação da chapa de gousset");
  w_.Vazia();
  w_.Valor("V = ", w_.Forca(c.Vg));
  w_.Vazia();
  w_.Valor("M = ", w_.Momento(c.Mg));
  w_.Vazia();
  w_.Valor("W = ", w_.Modulo(c.Wg));
  w_.Vazia();
  w_.Valor("Ag = ", w_.Area(c.Ag));
  w_.Vazia();
  w_.Valor("Nmax = ", w_.Tensao(c.Nmax));
  w_.Vazia();
  w_.Valor("Tmax = ", w_.Tensao(c.Tmax));

  w_.Vazia();
  w_.Titulo2Nivel2("Verificação da flambagem local");
  w_.Vazia();
  w_.FiguraValor("NO_TREL15.bmp", "= ", w_.Numero(c.flambagem.lambda), "Parâmetro de esbeltez da chapa de gousset");
  w_.FiguraValor("NO_TREL16.bmp", "= ", w_.Numero(c.flambagem.lambdaLim),
                 "Parâmetro de esbeltez limite da chapa de gousset");
  Uso(c.flambagem.lambda, c.flambagem.lambdaLim);
  w_.Marca(c.flambagem.passa, "NO_TREL17.bmp", "NO_TREL18.bmp");

  w_.Vazia();
  w_.Titulo2Nivel2("Verificação da tensão normal resultante na chapa de gousset");
  w_.Vazia();
  w_.FiguraValor("NO_TREL19.bmp", "= ", w_.Tensao(c.fRdN), "Tensão resistente normal na chapa de gousset");
  w_.Marca(c.passaN, "NO_TREL20.bmp", "NO_TREL21.bmp");
  Marcar(progresso_gousset::kNormal);
  w_.Razao("NO_TREL22.bmp", c.razaoN);

  w_.Vazia();
  w_.Titulo2Nivel2("Verificação da tensão cisalhante resultante na chapa de gousset");
  w_.Vazia();
  w_.FiguraValor("NO_TREL23.bmp", "= ", w_.Tensao(c.fRdV), "Tensão resistente cisalhante na chapa de gousset");
  w_.Marca(c.passaV, "NO_TREL24.bmp", "NO_TREL25.bmp");
  Marcar(progresso_gousset::kCisalhante);
  w_.Razao("NO_TREL26.bmp", c.razaoV);

  const bool entalhe = tipo == Gousset::Entalhe;
  SoldaGousset s;
  if (entalhe) {
    s = VerificarSoldaEntalhe(c, Nn, Lg, bwg, ParteGousset(), ParteBanzo(), fw_, marcar);
  } else {
    s = VerificarSoldaFiletes(f_.rb_3f->Checked(), Lg, Hg, bwg, N1, teta1, Mm(d1.excentricidade), N2, teta2,
                              Mm(d2.excentricidade), Nm, ey,
                              checks::nbr8800::FyMetalBase({ParteGousset(), ParteBanzo()}), fw_, marcar);
  }
  w_.Vazia();
  w_.Titulo2Nivel1("Verificação da solda entre a chapa de gousset e o banzo ");
  if (entalhe) w_.Titulo2Nivel2("Verificação da solda de topo entre o banzo e a chapa de gousset");
  w_.Vazia();
  // A size typed above the thinner welded part is checked on that part's thickness.
  if (entalhe && s.garganta.limitada) {
    w_.Valor("bw = ", w_.Comprimento(s.garganta.a), kGargantaLimitada);
  }
  w_.Valor("fr = ", w_.Tensao(s.fr), "Tensão resultante na solda");
  w_.FiguraValor(entalhe ? "NO_TREL27.bmp" : "NO_TREL30.bmp", "= ", w_.Tensao(s.fRdMBg), "Resistência do metal base");
  w_.FiguraValor(entalhe ? "NO_TREL28.bmp" : "NO_TREL31.bmp", "= ", w_.Tensao(s.fRdwg), "Resistência da solda");
  w_.Vazia();
  w_.Valor("FRdw = ", w_.Tensao(s.fRdg));
  Marcar(entalhe ? progresso_gousset::kEntalheRazao : progresso_gousset::kFiletesRazao);
  w_.Razao("NO_TREL29.bmp", s.razao);
  if (entalhe) return;
  // NBR 8800:2008, 6.2.6.2, Tabela 10: the gusset on the chord is a T-joint, no edge limit.
  w_.Vazia();
  w_.Titulo2Nivel2("Dimensões da solda entre a chapa de gousset e o banzo");
  w_.Vazia();
  checks::EscreverPernaFilete(f_, checks::nbr8800::VerificarPernaFilete(bwg, {ParteGousset(), ParteBanzo()}), "solda do gousset");
}

}  // namespace

bool Tflig11::Calcular() {
  Calculo calculo(*this);
  return calculo.Executar();
}

}  // namespace pelvarn::truss_welded
