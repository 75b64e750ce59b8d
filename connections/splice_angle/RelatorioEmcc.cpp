// TfemCC::Calcular: the calculation of the angle splice (Emcc.h) written into the report and the
// summary: the input data, then the checks of the variant in their order.

#include <string>
#include <utility>
#include <vector>

#include "app/checks/EscritaVerificacao.h"
#include "app/checks/Emenda.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_angle/Emcc.h"
#include "connections/splice_angle/F_emcc.h"

namespace pelvarn::splice_angle {

namespace {

using namespace emcc;
using checks::Escrita;
using checks::FimVerificacao;
using checks::LinhaTabela;

constexpr int kParagrafoTitulo = 4;
const std::string kRecuo(checks::kRecuo);
const std::string kExpl(checks::kExplicacao);

std::string S(std::string_view x) { return std::string(x); }

// ----- title and input data

void DadosDeEntrada(TfemCC& f, Escrita& w, const Entradas& e) {
  const ValoresEntrada& v = f.Valores();
  auto mm = [&](int n) { return w.Milimetros(v.Real(n)); };
  auto aco = [&](std::string_view elemento, int linha) {
    return checks::LinhasAco(f, w, elemento, f.sg_aco->Cells(1, linha));
  };
  checks::AbrirRelatorioEmenda(f, w, "EMENDA DE CANTONEIRAS", kParagrafoTitulo, f.NomeFigura());
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  w.Tabela("Solicitações de cálculo", 2, {{"Esforço normal atuante na emenda(Nsd)", f.ForcaDigitada(e.Nsd)}});
  w.Tabela("Parafusos", 7,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamento do parafuso(fy)", w.MPa(v.Real(3))},
            {"Tensão de ruptura dos parafusos(fu)", w.MPa(v.Real(4))},
            {"Diâmetro", mm(10)},
            {"Número de parafusos por aba(n)", w.Numero(v.Real(11))},
            {"Rosca", e.opcoes.rosca ? "Inclusa no plano de corte" : "NÂO inclusa no plano de corte"}});
  const bool superiores = f.Entrada(32)->Enabled();
  std::vector<LinhaTabela> espacamentos = {{"Espaçamento entre furo e borda na horizontal(eh)", mm(14)},
                                           {"Espaçamento entre furo e borda na vertical(ev)", mm(16)}};
  if (superiores) espacamentos.push_back({"Espaçamento entre furo e borda na aba superior(e2)", mm(17)});
  espacamentos.push_back({"Espaçamento entre furos(s)", mm(13)});
  espacamentos.push_back({"Espaçamento entre furos na horizontal(gh)", mm(15)});
  if (superiores) espacamentos.push_back({"Espaçamento entre furos na aba superior(g2)", mm(18)});
  w.Tabela("Espaçamentos", superiores ? 7 : 5, espacamentos);
  std::vector<LinhaTabela> cantoneira = {{"Perfil", f.lbl_perfil1->Caption()}};
  for (const LinhaTabela& l : aco("Cantoneiras", 0)) cantoneira.push_back(l);
  w.Tabela("Cantoneira", 5, cantoneira);
  w.Tabela("Talas internas", 4, aco("Talas internas", 1));
  w.Tabela("Talas externas", 4, aco("Talas externas", 2));

  checks::ResumoEntradaEmenda(
      f, 5,
      {{"Perfil", f.lbl_perfil1->Caption()},
       {"Esforço normal atuante na emenda(Nsd)", f.ForcaDigitada(e.Nsd)},
       {"Parafusos", "Diâmetro " + w.Numero(v.Real(10)) + "mm - " + f.Label36->Caption()},
       {"Espessura da Tala", w.Numero(v.Real(19)) + " mm"}});
}

// ----- rolled variants

// The texts of a leg group of a rolled variant.
struct TextosGrupoLaminado {
  std::string_view titulo1, tituloCorte;
  std::string_view explFp, explAb;
  std::string_view linhaPC;          // the shear check's "PC" prefix; empty: no line
  std::string_view tituloAtrito;     // a level-1 heading before the slip checks; empty: none
  bool pcNoAtrito;                   // the 2LLM lateral slip check shows its Ns
  std::string_view figuraCaracteristica;
  // Bearing
  std::string_view tituloPressao;    // a level-1 heading before the bearing checks; empty: none
  std::string_view recuoPressao;     // the prefix of "lc = " and "db = "
  bool pontoFinal;                   // the explanations end with a full stop
  std::string_view pcBorda;          // "PC" line of the edge check; empty: none
  bool pcEntreFuros;                 // "PC" line of the between-holes check
  // Block shear
  std::string_view tituloBloco;
  bool blocoSuperior2LLM;            // the 2LLM upper block's order, texts and pictures
  std::string_view simboloFb, explFb;
  bool pcBloco;
};

constexpr TextosGrupoLaminado kLLMLaterais = {
    "Ligação das talas com as abas laterais do perfil", "Resistência ao cisalhamento",
    "    Força atuante nos parafusos das abas laterais", "    Área da seção dos parafusos", "      PC= ",
    "Verificação da ligação por atrito", false, "fig2_6_atrito.bmp",
    "Verificação da pressão de contato", "      ", true, "      PC= ", false,
    "Cálculo das áreas que podem romper por rasgamento em bloco", false, "Nd = ", "    Esforço atuante na cantoneira.",
    false};
constexpr TextosGrupoLaminado kLLLMLaterais = {
    "Ligação das talas com as abas laterais do perfil", "Verificação da Resistência ao cisalhamento nos parafusos",
    "    Força atuante nos parafusos das abas laterais.", "    Área da seção dos parafusos.", "      PC= ", "", false,
    "fig6_atrito.bmp", "", "", false, "PC= ", true, "Ruptura por rasgamento da parte conectada", false, "Naba1 = ",
    "    Esforço atuante em cada aba das cantoneiras.", true};
constexpr TextosGrupoLaminado kLLLMSuperiores = {
    "Ligação das talas com as abas superiores dos perfis", "Verificação da Resistência ao cisalhamento nos parafusos",
    "    Força atuante nos parafusos das abas superiores", "    Área da seção dos parafusos", "      PC= ", "", false,
    "fig6_atrito.bmp", "", "", false, "PC= ", true, "Ruptura por rasgamento da parte conectada", false, "Naba1 = ",
    "    Esforço atuante em cada aba das cantoneiras.", true};
constexpr TextosGrupoLaminado k2LLMLaterais = {
    "Ligação das talas com as abas laterais do perfil", "Resistência ao cisalhamento",
    "    Força atuante nos parafusos das abas laterais", "    Área da seção dos parafusos", "      PC = ",
    "Verificação da ligação por atrito", true, "fig2_6_atrito.bmp",
    "Verificação da pressão de contato", "      ", true, "", false,
    "Cálculo das áreas que podem romper por rasgamento em bloco", false, "Nd = ", "    Esforço atuante na cantoneira.",
    false};
constexpr TextosGrupoLaminado k2LLMSuperiores = {
    "Ligação da tala com as abas superiores do perfil", "Resistência ao cisalhamento",
    "    Força atuante nos parafusos das abas superiores", "    Área da seção dos parafusos", "", "", false, "", "",
    "      ", true, "", false, "Cálculo das áreas que podem romper por rasgamento em bloco", true, "Naba2 = ",
    "    Esforço atuante em cada aba das cantoneiras", false};

constexpr std::string_view kConselhoParafusos = "    Reforçar os parafusos.";
constexpr std::string_view kConselhoAtrito = "    Reforçar a ligação.";
constexpr std::string_view kConselhoFuracao = "    Rever a furação das talas.";

void CorteEAtrito(Escrita& w, const TextosGrupoLaminado& t, const GrupoLaminado& g, bool rosca) {
  w.Abrir(t.tituloCorte, t.titulo1);
  w.Linha(kRecuo + "Fp = " + w.Forca(g.Fp) + S(t.explFp));
  w.Linha(kRecuo + "Ab = " + w.Area(g.corte.Ab) + S(t.explAb));
  if (!t.linhaPC.empty()) w.Linha(S(t.linhaPC) + w.SemUnidade(g.PC) + kExpl + "Número de planos de corte nos parafusos");
  w.Figura(rosca ? "fig2_1_perulam.bmp" : "fig2_2_peruLAM.bmp", " = " + w.Forca(g.corte.FvRd));
  w.Fim(g.corte.v, {"fig3_peruLAM.bmp", "fig4_peruLAM.bmp", kConselhoParafusos, "fig5_peruLAM.bmp"});

  if (g.atritoCalculo) {
    const AtritoCalculo& a = *g.atritoCalculo;
    w.Abrir("Verificação para força cortante de cálculo", t.tituloAtrito);
    w.Linha("F = " + w.Forca(a.F) + kExpl + "Esforço de cálculo atuante no parafuso.");
    if (t.pcNoAtrito) w.Linha(kRecuo + "PC = " + w.SemUnidade(a.Ns) + kExpl + "Número de planos de corte nos parafusos");
    w.Figura("fig1_atrito.bmp", " = " + w.Numero(a.ca) + kExpl + "Coeficiente médio de atrito.");
    w.Linha("Tb = " + w.Forca(a.Tb) + kExpl + "Força de protensão mínima por parafuso.");
    w.Linha("Ns = " + w.SemUnidade(a.Ns) + kExpl + "Número de planos de deslizamento.");
    w.Figura("fig2_atrito.bmp", " = " + w.Forca(a.FfRd) + kExpl + "Resistência de cálculo ao deslizamento.");
    w.Fim(a.v, {"fig3_atrito.bmp", "fig4_atrito.bmp", kConselhoAtrito, "fig5_atrito.bmp"});
  }
  if (g.atritoCaracteristico) {
    const AtritoCaracteristico& k = *g.atritoCaracteristico;
    w.Abrir("Verificação para força cortante característica");
    w.Linha("Ab = " + w.Area(k.Ab) + kExpl + "Área da seção transversal do parafuso.");
    w.Linha("Fp = " + w.Forca(k.Fp) + kExpl + "Esforço  atuante no parafuso.");
    w.Linha("Fv = " + w.Tensao(k.Fv) + kExpl + "Resistência característica ao corte.");
    w.Figura(t.figuraCaracteristica, " = " + w.Forca(k.FvRk) + kExpl + "Resistência característica.");
    w.Fim(k.v, {"fig7_atrito.bmp", "fig8_atrito.bmp", kConselhoAtrito, "fig9_atrito.bmp"});
  }
  if (g.deslizamento) {
    const Deslizamento& d = *g.deslizamento;
    w.Abrir({}, "Verificação do deslizamento");
    w.Linha(kRecuo + "F = " + w.Forca(d.F) + kExpl + "Força nominal no parafuso");
    w.Abrir("Resistência ao deslizamento");
    w.Figura("fig6_peruLAM.bmp", " = " + w.Forca(d.R));
    w.Fim(d.v, {"fig7_peruLAM.bmp", "fig8_peruLAM.bmp", kConselhoParafusos, "fig9_peruLAM.bmp"});
  }
}

void PressaoDeContato(Escrita& w, const TextosGrupoLaminado& t, const GrupoLaminado& g, float d) {
  const std::string ponto = t.pontoFinal ? "." : "";
  const FimVerificacao fim = {"fig11_peruLAM.bmp", "fig12_peruLAM.bmp", kConselhoFuracao, "fig13_peruLAM.bmp"};
  w.Abrir("Rasgamento entre furo e borda", t.tituloPressao);
  w.Linha(S(t.recuoPressao) + "lc = " + w.Comprimento(g.borda.lc) + kExpl +
          "Distância livre entre a borda do furo e a borda da parte ligada" + ponto);
  w.Linha(S(t.recuoPressao) + "db = " + w.Comprimento(d) + kExpl + "Diâmetro do parafuso" + ponto);
  if (!t.pcBorda.empty()) w.Linha(S(t.pcBorda) + w.SemUnidade(g.PC) + kExpl + "Número de planos de corte nos parafusos");
  w.Figura("fig2_1_cantLAM.bmp", " = " + w.Forca(g.borda.Rd));
  w.Fim(g.borda.v, fim);
  w.Abrir("Rasgamento entre furos");
  w.Linha(S(t.recuoPressao) + "lc = " + w.Comprimento(g.entreFuros.lc) + kExpl +
          "Distância livre entre a borda do furo e a borda do furo adjacente" + ponto);
  if (t.pcEntreFuros) w.Linha(kRecuo + "PC= " + w.SemUnidade(g.PC) + kExpl + "Número de planos de corte nos parafusos");
  w.Figura("fig2_1_cantLAM.bmp", " = " + w.Forca(g.entreFuros.Rd));
  w.Fim(g.entreFuros.v, fim);
  const std::pair<std::string_view, const Pressao*> talas[] = {
      {"Rasgamento entre furo e borda nas talas", &g.bordaTalas}, {"Rasgamento entre furos nas talas", &g.entreFurosTalas}};
  for (const auto& [titulo, p] : talas) {
    w.Abrir(titulo);
    w.Linha(kRecuo + "lc = " + w.Comprimento(p->lc) + kExpl + "Distância livre do furo na tala" + ponto);
    w.Linha(kRecuo + "t = " + w.Comprimento(g.tTalas) + kExpl + "Espessura das talas" + ponto);
    w.Figura("fig2_1_cantLAM.bmp", " = " + w.Forca(p->Rd));
    w.Fim(p->v, fim);
  }
}

void BlocoDeCisalhamento(Escrita& w, const TextosGrupoLaminado& t, const GrupoLaminado& g) {
  const Bloco& b = g.bloco;
  w.Abrir(t.tituloBloco);
  if (t.blocoSuperior2LLM) {
    w.Linha(kRecuo + "Agv = " + w.Area(b.Agv) + kExpl + "Área bruta sujeita à cisalhamento");
    w.Linha(kRecuo + "Agt = " + w.Area(b.Agt) + kExpl + "Área bruta sujeita à tração");
    w.Linha(kRecuo + "Anv = " + w.Area(b.Anv) + kExpl + "Área líquida sujeita à cisalhamento");
    w.Linha(kRecuo + "Ant = " + w.Area(b.Ant) + kExpl + "Área líquida sujeita à tração");
  } else {
    w.Linha(kRecuo + "Agt = " + w.Area(b.Agt) + kExpl + "Área bruta sujeita à tração.");
    w.Linha(kRecuo + "Agv = " + w.Area(b.Agv) + kExpl + "Área bruta sujeita ao cisalhamento.");
    w.Linha(kRecuo + "Ant = " + w.Area(b.Ant) + kExpl + "Área líquida sujeita à tração.");
    w.Linha(kRecuo + "Anv = " + w.Area(b.Anv) + kExpl + "Área líquida sujeita ao cisalhamento.");
  }
  w.Linha(kRecuo + S(t.simboloFb) + w.Forca(b.Fb) + S(t.explFb));
  if (t.pcBloco) w.Linha(kRecuo + "PC= " + w.SemUnidade(g.PC) + kExpl + "Número de planos de corte nos parafusos");
  w.Figura(b.primeiroPar ? "fig2_cantLAM.bmp" : "fig4_cantLAM.bmp");
  w.Figura(b.primeiroPar ? "fig2_3_cantLAM.bmp" : "fig2_5_cantLAM.bmp", " = " + w.Forca(b.RdPar));
  w.Figura("fig2_6_cantLAM.bmp", " = " + w.Forca(b.FrRd));
  w.Linha(kRecuo + "Rd = " + w.Forca(b.Rd) + kExpl + "A menor das resistências ao rasgamento em bloco");
  if (t.blocoSuperior2LLM) {
    w.Fim(b.v, {"fig9_cantLAM.bmp", "fig10_cantLAM.bmp", kConselhoFuracao, "fig11_cantLAM.bmp"});
  } else {
    w.Fim(b.v, {"fig6_cantLAM.bmp", "fig7_cantLAM.bmp", kConselhoFuracao, "fig8_cantLAM.bmp"});
  }
}

struct TextosTalas {
  std::string_view titulo1;
  std::string_view linhaBruta;    // prefix + explanation
  std::string_view explBruta;
  std::string_view linhaLiquida;
  std::string_view explLiquida;
};

void CisalhamentoDasTalas(Escrita& w, const TextosTalas& t, const CisalhamentoTalas& c) {
  const FimVerificacao fim = {"fig17_peruLAM.bmp", "fig18_peruLAM.bmp", kConselhoFuracao, "fig19_peruLAM.bmp"};
  w.Abrir("Verificação da Tensão Cisalhante na Seção Bruta", t.titulo1);
  w.Linha(S(t.linhaBruta) + w.Tensao(c.fvdBruta) + S(t.explBruta));
  w.Figura("fig16_peruLAM.bmp", " = " + w.Tensao(c.fRdBruta));
  w.Fim(c.bruta, fim);
  w.Abrir("Verificação da Tensão Cisalhante na Seção Líquida");
  if (c.fvdLiquida) w.Linha(S(t.linhaLiquida) + w.Tensao(*c.fvdLiquida) + S(t.explLiquida));
  w.Figura("fig20_peruLAM.bmp", " = " + w.Tensao(c.fRdLiquida));
  w.Fim(c.liquida, fim);
}

struct TextosTracaoLaminada {
  std::string_view titulo, simbolo, explicacao;
  FimVerificacao fim;
};
constexpr std::string_view kConselhoTalas = "    Reforçar as talas.";
constexpr TextosTracaoLaminada kTracaoUniao = {
    "Verificação da tração nas talas que unem as cantoneiras", "Nw = ",
    "    Parcela do esforço absorvida pelas talas que unem as cantoneiras.",
    {"fig37_peruLAM.bmp", "fig38_peruLAM.bmp", kConselhoTalas, "fig39_peruLAM.bmp"}};
constexpr TextosTracaoLaminada kTracaoAbas = {
    "Verificação da tração nas talas das abas", "Nb = ",
    "    Parcela do esforço absorvida pelas talas nas abas das cantoneiras.",
    {"fig40_peruLAM.bmp", "fig41_peruLAM.bmp", kConselhoTalas, "fig42_peruLAM.bmp"}};
constexpr TextosTracaoLaminada kTracaoSobAbas = {
    "Verificação da tração nas talas sob as abas superiores", "Ns = ",
    "    Parcela do esforço absorvida pelas talas sob as abas superiores das cantoneiras.",
    {"fig40_peruLAM.bmp", "fig41_peruLAM.bmp", kConselhoTalas, "fig42_peruLAM.bmp"}};

void TracaoLaminadaRel(Escrita& w, std::string_view titulo, const TextosTracaoLaminada& t, const checks::Tracao& x) {
  w.Abrir({}, titulo.empty() ? t.titulo : titulo);
  if (x.Ct) w.Linha(kRecuo + "Ct = " + w.SemUnidade(*x.Ct) + kExpl + "Coeficiente de redução da área líquida.");
  if (x.ctNaoPermitido) w.Linha(kRecuo + std::string(checks::kCtNaoPermitido));
  w.Linha(kRecuo + S(t.simbolo) + w.Forca(x.N) + S(t.explicacao));
  w.Linha(kRecuo + "An = " + w.Area(x.An) + kExpl + "Área líquida da seção.");
  w.Linha(kRecuo + "A = " + w.Area(x.A) + kExpl + "Área bruta da seção.");
  if (x.Ae) w.Figura("fig34_peruLAM.bmp", " = " + w.Area(*x.Ae) + kExpl + "Área líquida efetiva.");
  w.Figura("fig35_peruLAM.bmp", " = " + w.Forca(x.NtRd1));
  w.Figura("fig36_peruLAM.bmp", " = " + w.Forca(x.NtRd2));
  w.Linha(kRecuo + "NtRd = " + w.Forca(x.NtRd) + kExpl + "Força normal resistente de cálculo.");
  w.Fim(x.veredito, t.fim);
}

constexpr TextosTracaoLaminada kTracaoCantoneira = {
    "Verificação da tração na cantoneira", "Np = ",
    "    Esforço atuante no perfil na sua linha de furos mais afastada da emenda.",
    {"fig43_peruLAM.bmp", "fig44_peruLAM.bmp", kConselhoTalas, "fig45_peruLAM.bmp"}};

void CasoLaminado(Escrita& w, const Entradas& e, checks::ProgressoCalculo& progresso) {
  const Laminado r = CalcularLaminado(e, progresso);
  // The formula shown: 0.4 with the thread in the shear plane or for a common bolt, else 0.5.
  const bool rosca =
      checks::nbr8800::CorteComoRoscaNoPlano(e.opcoes.rosca, checks::nbr8800::ParafusoComum(e.opcoes.parafuso, e.fub));
  switch (r.variante) {
    case Variante::LLM:
      CorteEAtrito(w, kLLMLaterais, r.laterais, rosca);
      PressaoDeContato(w, kLLMLaterais, r.laterais, e.d);
      BlocoDeCisalhamento(w, kLLMLaterais, r.laterais);
      CisalhamentoDasTalas(w, {"Verificação das talas nas abas", "      fvd = ", "    Tensão cisalhante.",
                               "      fvd = ", "    Tensão cisalhante."},
                           r.talasLaterais);
      TracaoLaminadaRel(w, {}, kTracaoAbas, r.talasAbas);
      TracaoLaminadaRel(w, {}, kTracaoCantoneira, r.cantoneira);
      break;
    case Variante::LLLM:
      CorteEAtrito(w, kLLLMLaterais, r.laterais, rosca);
      PressaoDeContato(w, kLLLMLaterais, r.laterais, e.d);
      BlocoDeCisalhamento(w, kLLLMLaterais, r.laterais);
      CorteEAtrito(w, kLLLMSuperiores, *r.superiores, rosca);
      PressaoDeContato(w, kLLLMSuperiores, *r.superiores, e.d);
      BlocoDeCisalhamento(w, kLLLMSuperiores, *r.superiores);
      CisalhamentoDasTalas(w, {"Verificação das talas nas abas laterais", "fvd = ", "    Tensão cisalhante", "fvd = ",
                               "    Tensão cisalhante na seção líquida"},
                           r.talasLaterais);
      CisalhamentoDasTalas(w, {"Verificação das talas nas abas superiores", "      fvd = ", "    Tensão cisalhante.",
                               "      fvd = ", ""},
                           *r.talasSuperiores);
      TracaoLaminadaRel(w, {}, kTracaoUniao, *r.talaUniao);
      TracaoLaminadaRel(w, {}, kTracaoAbas, r.talasAbas);
      TracaoLaminadaRel(w, "Verificação da tração nas cantoneiras", kTracaoCantoneira, r.cantoneira);
      break;
    default:
      CorteEAtrito(w, k2LLMLaterais, r.laterais, rosca);
      PressaoDeContato(w, k2LLMLaterais, r.laterais, e.d);
      BlocoDeCisalhamento(w, k2LLMLaterais, r.laterais);
      CisalhamentoDasTalas(w, {"Verificação das talas nas abas", "      fvd = ", "    Tensão cisalhante.",
                               "      fvd = ", "    Tensão cisalhante."},
                           r.talasLaterais);
      CorteEAtrito(w, k2LLMSuperiores, *r.superiores, rosca);
      PressaoDeContato(w, k2LLMSuperiores, *r.superiores, e.d);
      BlocoDeCisalhamento(w, k2LLMSuperiores, *r.superiores);
      TracaoLaminadaRel(w, {}, kTracaoUniao, *r.talaUniao);
      TracaoLaminadaRel(w, {}, kTracaoAbas, r.talasAbas);
      if (r.talasSobAbas) TracaoLaminadaRel(w, {}, kTracaoSobAbas, *r.talasSobAbas);
      TracaoLaminadaRel(w, {}, kTracaoCantoneira, r.cantoneira);
      break;
  }
}

// ----- cold-formed variants

// The texts of a leg group of a cold-formed variant.
struct TextosGrupoFormado {
  std::string_view titulo1;
  std::string_view tituloBorda;
  bool pcEmTodas;   // "PC= " in the three checks (LL); else in the first only or none
  bool pcPrimeira;
  std::string_view explFp, explE1, explTt, explE2, explD;
  bool pcCorte;     // LL: "PC= " in the bolt shear check
};

constexpr TextosGrupoFormado kLFormado = {
    "Ligação das talas com as abas do perfil", "Rasgamento entre furo  e borda", false, true,
    "    Força atuante no parafuso", "    Distância entre centro do furo à borda do furo adjacente",
    "    Espessura da tala", "    Distância entre centro do furo à extremidade do elemento conectado",
    "    Diâmetro do parafuso da aba.", false};
constexpr TextosGrupoFormado kLLLaterais = {
    "Ligação da tala com as abas laterais do perfil", "Rasgamento entre furo e borda", true, true,
    "    Força atuante nos parafusos.", "    Distância entre centro do furo à borda do furo adjacente.",
    "    Espessura da tala.", "    Distância entre centro do furo à extremidade do elemento conectado.",
    "    Diâmetro do parafuso da abas.", true};
constexpr TextosGrupoFormado kLLSuperiores = {
    "Ligação das talas com as abas superiores do perfil", "Rasgamento entre furo e borda", true, true,
    "    Força atuante nos parafusos.", "    Distância entre centro do furo à borda do furo adjacente.",
    "    Espessura da tala.", "    Distância entre centro do furo à extremidade do elemento conectado.",
    "    Diâmetro do parafuso da abas.", true};
constexpr TextosGrupoFormado k2LLaterais = {
    "Ligação da tala com as abas laterais do perfil", "Rasgamento entre furo  e borda", false, true,
    "    Força atuante nos parafusos", "    Distância entre centro do furo à borda do furo adjacente",
    "    Espessura da tala", "    Distância entre centro do furo à extremidade do elemento conectado",
    "    Diâmetro do parafuso da aba.", false};
constexpr TextosGrupoFormado k2LSuperiores = {
    "Ligação das talas com as abas superiores do perfil", "Rasgamento entre furo  e borda", false, false,
    "    Força atuante nos parafusos.", "    Distância entre centro do furo à borda do furo adjacente",
    "    Espessura da tala", "    Distância entre centro do furo à extremidade do elemento conectado",
    "    Diâmetro do parafuso da aba.", false};

constexpr std::string_view kConselhoTalasFF = "    Rever a furação nas talas.";
constexpr FimVerificacao kFimFF = {"fig2_peruFF.bmp", "fig3_peruFF.bmp", kConselhoTalasFF, "fig4_peruFF.bmp"};

// The plates' tear-out: the cold-formed rule, and beside it 6.3.3.3's over lf where the plates are
// past the cold-formed range.
void RasgamentoFormado(Escrita& w, const Resistencia& r) {
  if (r.lf) {
    w.Linha(kRecuo + "lf = " + w.Comprimento(*r.lf) + kExpl + "Distância livre do furo na direção da força.");
    w.Figura("fig2_1b_cantFF.bmp", " = " + w.Forca(r.R));
  } else {
    w.Figura("fig2_1_cantFF.bmp", " = " + w.Forca(r.R));
  }
}

void GrupoFormadoRel(Escrita& w, const TextosGrupoFormado& t, const GrupoFormado& g, const Entradas& e) {
  const std::string pc = kRecuo + "PC= " + w.SemUnidade(g.PC) + kExpl + "Número de planos de corte nos parafusos";
  w.Abrir("Rasgamento entre furos", t.titulo1);
  w.Linha(kRecuo + "Fp = " + w.Forca(g.Fp) + S(t.explFp));
  w.Linha(kRecuo + "e = " + w.Comprimento(g.entreFuros.e) + S(t.explE1));
  w.Linha(kRecuo + "tt= " + w.Comprimento(e.tt) + S(t.explTt));
  if (t.pcPrimeira) w.Linha(pc);
  RasgamentoFormado(w, g.entreFuros);
  w.Fim(g.entreFuros.v, kFimFF);

  w.Abrir(t.tituloBorda);
  w.Linha(kRecuo + "e = " + w.Comprimento(g.borda.e) + S(t.explE2));
  if (t.pcEmTodas) w.Linha(pc);
  RasgamentoFormado(w, g.borda);
  w.Fim(g.borda.v, kFimFF);

  w.Abrir("Pressão de contato (esmagamento)");
  w.Linha(kRecuo + "d = " + w.Comprimento(e.d) + S(t.explD));
  if (t.pcEmTodas) w.Linha(pc);
  w.Figura("fig2_2_cantFF.bmp", " = " + w.Forca(g.esmagamento.R));
  w.Fim(g.esmagamento.v, kFimFF);

  // The same on the angle legs the bolt bears on, with the angles' steel.
  const FimVerificacao fimCantoneira = {"fig2_peruFF.bmp", "fig3_peruFF.bmp", "    Reforçar as cantoneiras.",
                                        "fig4_peruFF.bmp"};
  const std::string espessura =
      kRecuo + "t = " + w.Comprimento(g.tCantoneira) + kExpl + "Espessura das abas da cantoneira em contato com o parafuso.";
  const std::pair<std::string_view, const Resistencia*> cantoneira[] = {
      {"Rasgamento entre furos na cantoneira", &g.entreFurosCantoneira},
      {"Rasgamento entre furo e borda na cantoneira", &g.bordaCantoneira}};
  for (const auto& [titulo, r] : cantoneira) {
    w.Abrir(titulo);
    w.Linha(kRecuo + "e = " + w.Comprimento(r->e) + kExpl + "Distância entre centro do furo e a borda da cantoneira.");
    w.Linha(espessura);
    RasgamentoFormado(w, *r);
    w.Fim(r->v, fimCantoneira);
  }
  w.Abrir("Pressão de contato (esmagamento) na cantoneira");
  w.Linha(espessura);
  w.Figura("fig2_2_cantFF.bmp", " = " + w.Forca(g.esmagamentoCantoneira.R));
  w.Fim(g.esmagamentoCantoneira.v, fimCantoneira);

  w.Abrir("Força cortante no parafuso");
  w.Linha(kRecuo + "Ap = " + w.Area(g.corte.Ap) + kExpl + "Área bruta da seção transversal do parafuso das abas.");
  if (t.pcCorte) w.Linha(pc);
  const char* figura = e.opcoes.rosca ? "fig2_6_peruFF.bmp" : "fig2_7_peruFF.bmp";
  // The cold-formed rule beside 6.3.3.2's, whose factor is 0.4 for a common bolt in any situation.
  if (g.corte.laminado) {
    figura = e.opcoes.rosca ? "fig2_6b_peruFF.bmp" : g.corte.comum ? "fig2_7c_peruFF.bmp" : "fig2_7b_peruFF.bmp";
  }
  w.Figura(figura, " = " + w.Forca(g.corte.FvRd));
  w.Fim(g.corte.v, {"fig8_peruFF.bmp", "fig9_peruFF.bmp", kConselhoTalasFF, "fig10_peruFF.bmp"});
}

void BlocoFormadoRel(Escrita& w, Variante v, const BlocoFormado& b) {
  const std::string parte = ", da parte susceptível à ruptura por rasgamento.";
  if (v == Variante::LL) {
    w.Abrir("Ruptura por rasgamento da parte conectada");
  } else {
    w.Abrir({}, "Ruptura por rasgamento da parte conectada");
  }
  w.Linha(kRecuo + "Agt = " + w.Area(b.Agt) + kExpl + "Área bruta sujeita à tração" + parte);
  w.Linha(kRecuo + "Agv = " + w.Area(b.Agv) + kExpl + "Área bruta sujeita ao cisalhamento" + parte);
  w.Linha(kRecuo + "Ant = " + w.Area(b.Ant) + kExpl + "Área líquida sujeita à tração" + parte);
  w.Linha(kRecuo + "Anv = " + w.Area(b.Anv) + kExpl + "Área líquida sujeita ao cisalhamento" + parte);
  if (v != Variante::DoisL) w.Linha(kRecuo + "PC= " + w.SemUnidade(b.PC) + kExpl + "Número de planos de corte nos parafusos");
  if (v != Variante::LL) {
    w.Linha(kRecuo + "F = " + w.Forca(b.F) + kExpl +
            (v == Variante::L ? "Esforço em cada aba da cantoneira." : "Esforço em cada aba das cantoneiras."));
  }
  w.Figura(b.primeira ? "fig3_cantFF.bmp" : "fig5_cantFF.bmp");
  if (v == Variante::LL) w.Vazia();
  w.Figura(b.primeira ? "fig4_cantFF.bmp" : "fig2_6_cantFF.bmp", " = " + w.Forca(b.Rd));
  if (v != Variante::DoisL) {
    w.Vazia();
    w.Linha("F = " + w.Forca(b.F) + kExpl + "Esforço em cada aba da cantoneira.");
  }
  w.Fim(b.v, {"fig7_cantFF.bmp", "fig8_cantFF.bmp", "    Reforçar as cantoneiras.", "fig9_cantFF.bmp"});
}

struct TextosTracaoFormada {
  std::string_view titulo, simbolo, explN, explA, explAn;
  FimVerificacao fim;
};
constexpr std::string_view kConselhoCantoneiras = "    Reforçar as cantoneiras.";

void TracaoFormadaRel(Escrita& w, Variante v, const TextosTracaoFormada& t, const checks::Tracao& x,
                      std::optional<float> PC, bool pontoFinal) {
  const std::string ponto = pontoFinal ? "." : "";
  w.Abrir({}, t.titulo);
  w.Linha(kRecuo + S(t.simbolo) + w.Forca(x.N) + S(t.explN) + ponto);
  if (x.Ct) w.Linha(kRecuo + "Ct  = " + w.SemUnidade(*x.Ct) + kExpl + "Coeficiente de redução da área líquida" + ponto);
  w.Linha(kRecuo + "A = " + w.Area(x.A) + S(t.explA) + ponto);
  w.Linha(kRecuo + "An = " + w.Area(x.An) + S(t.explAn) + ponto);
  if (PC) w.Linha(kRecuo + "PC= " + w.SemUnidade(*PC) + kExpl + "Número de planos de corte nos parafusos");
  w.Figura("fig23_peruFF.bmp", " = " + w.Forca(x.NtRd1));
  w.Figura("fig24_peruFF.bmp", " = " + w.Forca(x.NtRd2));
  if (v != Variante::LL) w.Vazia();
  w.Linha("NtRd = " + w.Forca(x.NtRd));
  w.Fim(x.veredito, t.fim);
}

void CasoFormado(Escrita& w, const Entradas& e, checks::ProgressoCalculo& progresso) {
  const Formado f = CalcularFormado(e, progresso);
  const Variante v = f.variante;
  switch (v) {
    case Variante::L:
      GrupoFormadoRel(w, kLFormado, f.laterais, e);
      break;
    case Variante::LL:
      GrupoFormadoRel(w, kLLLaterais, f.laterais, e);
      GrupoFormadoRel(w, kLLSuperiores, *f.superiores, e);
      break;
    default:
      GrupoFormadoRel(w, k2LLaterais, f.laterais, e);
      GrupoFormadoRel(w, k2LSuperiores, *f.superiores, e);
      break;
  }
  BlocoFormadoRel(w, v, f.bloco);
  const FimVerificacao fimAbas = {"fig28_peruFF.bmp", "fig29_peruFF.bmp", kConselhoCantoneiras, "fig30_peruFF.bmp"};
  if (f.talaUniao) {
    TracaoFormadaRel(w, v,
                     {"Verificação da tração na tala que une as cantoneiras", "NTW = ",
                      "    Esforço atuante na tala que une as cantoneiras", "    Área bruta da tala",
                      "    Área líquida da tala",
                      {"fig25_peruFF.bmp", "fig26_peruFF.bmp", kConselhoCantoneiras, "fig27_peruFF.bmp"}},
                     *f.talaUniao, std::nullopt, v != Variante::LL);
  }
  TracaoFormadaRel(w, v,
                   {"Verificação da tração nas talas das abas das cantoneiras", "NTT = ",
                    "    Esforço atuante nas talas das abas", "    Área bruta da tala", "    Área líquida da tala",
                    fimAbas},
                   f.talasAbas, v == Variante::DoisL ? std::optional<float>(f.PCtalasAbas) : std::nullopt, true);
  const bool L = v == Variante::L;
  TracaoFormadaRel(w, v,
                   {"Verificação do perfil à tração", "NP = ",
                    L ? "    Esforço atuante na cantoneira" : "    Esforço atuante no perfil",
                    L ? "    Área bruta da cantoneira" : "    Área bruta do perfil",
                    L ? "    Área líquida da cantoneira" : "    Área líquida do perfil",
                    {"fig31_peruFF.bmp", "fig32_peruFF.bmp", kConselhoCantoneiras, "fig33_peruFF.bmp"}},
                   f.perfil, std::nullopt, true);
}

}  // namespace

bool TfemCC::Calcular() {
  Escrita w(*this);
  checks::ProgressoCalculo progresso(Valores());
  Tfaco& dialogo = *DialogoAco();
  const AcoElemento cantoneiras{dialogo.ValorAco("Cantoneiras", "fy"), dialogo.ValorAco("Cantoneiras", "fu")};
  const AcoElemento talas{dialogo.ValorAco("Talas externas", "fy"), dialogo.ValorAco("Talas externas", "fu")};
  Opcoes opcoes;
  opcoes.variante = EscolherVariante(EhFamiliaLM(Valores().Inteiro(ValoresEntrada::kFamiliaPerfil2)), Secao());
  opcoes.duplaTala = cbx_dt->Checked();
  opcoes.duplaTalaMesas = cbx_tm->Checked();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.parafuso = Label36->Caption();
  opcoes.atrito = Zuz().ila;
  opcoes.ca = Zuz().ca;
  progresso.Marcar(progresso::kEntradas);
  const Entradas e = LerEntradas(Valores(), Ag, cantoneiras, talas, opcoes, w.Unidades());
  DadosDeEntrada(*this, w, e);
  if (Laminada(opcoes.variante)) {
    CasoLaminado(w, e, progresso);
  } else {
    CasoFormado(w, e, progresso);
  }
  return true;
}

}  // namespace pelvarn::splice_angle
