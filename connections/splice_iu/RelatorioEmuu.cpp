// Tfemuu::Calcular: the calculation of the U-profile splice (Emuu.h) written into the report and
// the summary: the input data, then the rolled or the cold-formed case.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/Emenda.h"
#include "app/core/Controles.h"
#include "app/core/Perfis.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_iu/Emuu.h"
#include "connections/splice_iu/Comum.h"
#include "connections/splice_iu/F_emuu.h"

namespace pelvarn::splice_iu {

namespace {

using namespace emuu;

constexpr int kParagrafoTitulo = 4;

const std::string kRecuoTexto(kRecuo);
const std::string kExpl(kExplicacao);

// ----- title and input data

void DadosDeEntrada(Tfemuu& f, Escrita& w, const Entradas& e) {
  const ValoresEntrada& v = f.Valores();
  auto mm = [&](int n) { return w.Milimetros(v.Real(n)); };
  auto aco = [&](std::string_view elemento, int linha) {
    return checks::LinhasAco(f, w, elemento, f.sg_aco->Cells(1, linha));
  };

  checks::AbrirRelatorioEmenda(f, w, "EMENDA VIGA-VIGA EM PERFIL U", kParagrafoTitulo, f.NomeFigura());
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  w.Tabela("Solicitações de cálculo", 2, {{"Esforço normal atuante na viga(Nsd)", f.ForcaDigitada(e.Nsd)}});

  std::vector<LinhaTabela> parafusos = {{"Tipo", f.Label36->Caption()},
                                        {"Tensão de escoamento do parafuso(fy)", w.MPa(v.Real(3))},
                                        {"Tensão de ruptura dos parafusos(fu)", w.MPa(v.Real(4))},
                                        {"Diâmetro(mesas)", mm(15)},
                                        {"Diâmetro(almas)", mm(14)}};
  const int item = f.cbx_np->ItemIndex();
  if (item >= 0 && item < static_cast<int>(kDisposicoes.size())) {
    const Disposicao& d = kDisposicoes[static_cast<std::size_t>(item)];
    parafusos.push_back({"Número total de parafusos(n)", std::to_string(d.n)});
    parafusos.push_back({"Número de parafusos na alma(nw)", std::to_string(d.nw)});
    parafusos.push_back({"Número de parafusos nas abas(nb)", std::to_string(d.nb)});
  }
  parafusos.push_back({"Rosca", e.opcoes.rosca ? "inclusa no plano de corte" : "NÃO inclusa no plano de corte"});
  w.Tabela("Parafusos", 10, parafusos);
  w.Tabela("Aço das talas", 4, aco("Talas", 0));
  w.Tabela("Tala da alma", 7,
           {{"Espessura da tala da alma do perfil(ttw)", mm(18)},
            {"Distância entre furo e borda na direção horizontal(ew)", mm(24)},
            {"Distância entre furo e borda na direção vertical(ewv)", mm(23)},
            {"Distância entre furos na direção horizontal(sw)", mm(16)},
            {"Distância entre furos na direção vertical(swv)", mm(17)},
            {"Distância entre furos na direção horizontal(gw)", mm(54)}});
  std::vector<LinhaTabela> mesas = {{"Espessura da tala da mesa do perfil(ttm)", mm(22)},
                                    {"Distância entre furo e borda na direção horizontal (em)", mm(20)},
                                    {"Distância entre furo e borda na direção vertical(emv)", mm(21)},
                                    {"Distância entre furos na direção horizontal (sm)", mm(19)}};
  if (item > 0) mesas.push_back({"Distância entre furos na direção vertical(gm)", mm(32)});
  w.Tabela("Talas das mesas", 6, mesas);
  std::vector<LinhaTabela> viga = {{"Perfil", f.lbl_perfil1->Caption()}};
  for (const LinhaTabela& l : aco("Perfil", 1)) viga.push_back(l);
  w.Tabela("Viga", 5, viga);

  checks::ResumoEntradaEmenda(
      f, 6,
      {{"Esforço normal atuante na viga(Nsd)", f.ForcaDigitada(e.Nsd)},
       {"Parafusos", w.Numero(static_cast<float>(InteiroDoCombo(f.cbx_np))) + " do tipo " + f.Label36->Caption()},
       {"Parafusos da alma", "Diâmetro " + w.Numero(v.Real(14)) + " mm"},
       {"Parafusos da mesa", "Diâmetro " + w.Numero(v.Real(15)) + " mm"},
       {"Perfil", f.lbl_perfil1->Caption()}});
}

// ----- rolled profile

// What differs between the flange and the web blocks of the rolled case.
struct TextosLaminado {
  std::string_view secaoLigacao, secaoTalas;
  std::string_view forca;        // explanation of the "Fp = " line
  bool abComExplicacao;          // flanges: Ab, PC, a gap and the one-plane FvRd; web: PC, Ab, FvRd
  std::string_view simboloDb, explicacaoDb;
  std::string_view brutaExpl, liquidaTitulo, liquidaExpl;
};

constexpr TextosLaminado kMesasLaminado = {
    "Ligação das talas com as mesas do perfil", "Verificação das talas nas mesas",
    "    Força atuante nos parafusos das mesas.", true, "      dbm = ", "    Diâmetro do parafuso das mesas.",
    "    Tensão cisalhante na seção bruta", "Verificação da Tensão Cisalhante na Seção Líquida",
    "    Tensão cisalhante na seção líquida"};
constexpr TextosLaminado kAlmaLaminado = {
    "Ligação da tala com a alma do perfil", "Verificação da tala na alma", "    Força atuante nos parafusos da alma",
    false, "      dbw = ", "    Diâmetro do parafuso da alma", "    Tensão cisalhante na seção bruta.",
    "Verificação da Tensão Cisalhante na Seção líquida", "    Tensão cisalhante na seção líquida."};

constexpr std::string_view kConselhoAtrito = "    Reforçar a ligação.";
constexpr std::string_view kConselhoFuracao = "    Rever a furação das talas.";

void Atrito(Escrita& w, const std::optional<AtritoCalculo>& c, const std::optional<AtritoCaracteristico>& k,
            std::string_view figuraCaracteristica) {
  if (c) {
    w.Abrir("Verificação para força cortante de cálculo");
    w.Linha("F = " + w.Forca(c->F) + kExpl + "Esforço de cálculo atuante no parafuso.");
    w.Figura("fig1_atrito.bmp", " = " + w.Numero(c->ca) + kExpl + "Coeficiente médio de atrito.");
    w.Linha("Tb = " + w.Forca(c->Tb) + kExpl + "Força de protensão mínima por parafuso.");
    w.Linha("Ns = " + w.SemUnidade(c->Ns) + kExpl + "Número de planos de deslizamento.");
    w.Figura("fig2_atrito.bmp", " = " + w.Forca(c->FfRd) + kExpl + "Resistência de cálculo ao deslizamento.");
    w.Fim(c->v, {"fig3_atrito.bmp", "fig4_atrito.bmp", kConselhoAtrito, "fig5_atrito.bmp"});
  }
  if (k) {
    w.Abrir("Verificação para força cortante característica");
    w.Linha("Ab = " + w.Area(k->Ab) + kExpl + "Área da seção transversal do parafuso.");
    w.Linha("Fp = " + w.Forca(k->Fp) + kExpl + "Esforço  atuante no parafuso.");
    w.Linha("Fv = " + w.Tensao(k->Fv) + kExpl + "Resistência característica ao corte.");
    w.Figura(figuraCaracteristica, " = " + w.Forca(k->FvRk) + kExpl + "Resistência característica.");
    w.Fim(k->v, {"fig7_atrito.bmp", "fig8_atrito.bmp", kConselhoAtrito, "fig9_atrito.bmp"});
  }
}

void LigacaoLaminada(Escrita& w, const TextosLaminado& t, const LigacaoLaminado& l, float db, float tt,
                     bool corteComoRosca) {
  const FimVerificacao fimCorte = {"fig3_peruLAM.bmp", "fig4_peruLAM.bmp", "    Reforçar os parafusos.",
                                   "fig5_peruLAM.bmp"};
  const FimVerificacao fimRasgamento = {"fig11_peruLAM.bmp", "fig12_peruLAM.bmp", kConselhoFuracao,
                                        "fig13_peruLAM.bmp"};
  const FimVerificacao fimTalas = {"fig17_peruLAM.bmp", "fig18_peruLAM.bmp", kConselhoFuracao, "fig19_peruLAM.bmp"};
  const std::string_view figuraCorte = corteComoRosca ? "fig2_1_peruLAM.bmp" : "fig2_2_peruLAM.bmp";

  w.Abrir("Resistência ao cisalhamento", t.secaoLigacao);
  w.Linha(kRecuoTexto + "Fp = " + w.Forca(l.grupo.Fp) + std::string(t.forca));
  if (t.abComExplicacao) {
    w.Linha(kRecuoTexto + "Ab = " + w.Area(l.corte.Ab) + kExpl + "Área da seção dos parafusos das mesas.");
    w.Linha(kRecuoTexto + "PC = " + w.SemUnidade(l.grupo.PC) + kExpl + "Número de planos de cortes nos parafusos.");
    w.Vazia();
    w.Figura(figuraCorte, " = " + w.Forca(l.corte.FvRd1));
  } else {
    w.Linha(kRecuoTexto + "PC = " + w.SemUnidade(l.grupo.PC) + kExpl + "Número de planos de cortes nos parafusos.");
    w.Linha(kRecuoTexto + "Ab = " + w.Area(l.corte.Ab));
    w.Figura(figuraCorte, " = " + w.Forca(l.corte.FvRd));
  }
  w.Fim(l.corte.v, fimCorte);
  Atrito(w, l.atritoCalculo, l.atritoCaracteristico, "fig2_6_atrito.bmp");

  // Tear-out of the profile part, then of the plates: a heading, lc, the lines of the part, FcRd.
  const auto rasgamento = [&](std::string_view titulo, const RasgamentoLaminado& r, std::string_view ate,
                              const std::string& linha) {
    w.Abrir(titulo);
    w.Linha(kRecuoTexto + "lc = " + w.Comprimento(r.lc) + kExpl + "Distância livre entre a borda do furo e a borda " +
            std::string(ate));
    if (!linha.empty()) w.Linha(linha);
    w.Figura("fig2_10_peruLAM.bmp", " = " + w.Forca(r.FcRd));
    w.Fim(r.v, fimRasgamento);
  };
  const std::string furoAdjacente = "do furo adjacente.";
  rasgamento("Rasgamento entre furo e borda", l.borda, "da parte ligada.",
             std::string(t.simboloDb) + w.Comprimento(db) + std::string(t.explicacaoDb));
  rasgamento("Rasgamento entre furos", l.entreFuros, furoAdjacente, {});
  rasgamento("Rasgamento entre furo e borda nas talas", l.bordaTalas, "da tala.",
             kRecuoTexto + "PC·tt = " + w.Comprimento(l.grupo.PC * tt) + kExpl + "Espessura das talas.");
  rasgamento("Rasgamento entre furos nas talas", l.entreFurosTalas, furoAdjacente, {});

  w.Abrir("Verificação da Tensão Cisalhante na Seção Bruta", t.secaoTalas);
  w.Linha(kRecuoTexto + "fvd = " + w.Tensao(*l.bruta.fvd) + std::string(t.brutaExpl));
  w.Figura("fig16_peruLAM.bmp", " = " + w.Tensao(l.bruta.fvRd));
  w.Fim(l.bruta.v, fimTalas);
  w.Abrir(t.liquidaTitulo);
  if (l.liquida.fvd) w.Linha(kRecuoTexto + "fvd = " + w.Tensao(*l.liquida.fvd) + std::string(t.liquidaExpl));
  w.Figura("fig20_peruLAM.bmp", " = " + w.Tensao(l.liquida.fvRd));
  w.Fim(l.liquida.v, fimTalas);
}

struct TextosTracao {
  std::string_view titulo, simbolo, parcela;
  FimVerificacao fim;
};
constexpr TextosTracao kTracoes[] = {
    {"Verificação da tração nas talas das mesas", "      Nb = ",
     "    Parcela do esforço absorvida pelas talas que unem as mesas.",
     {"fig40_peruLAM.bmp", "fig41_peruLAM.bmp", "    Reforçar as talas.", "fig42_peruLAM.bmp"}},
    {"Verificação da tração na tala da alma", "      Nw = ",
     "    Parcela do esforço absorvida pelas talas que unem a alma do perfil.",
     {"fig37_peruLAM.bmp", "fig38_peruLAM.bmp", "    ", "fig39_peruLAM.bmp"}},
    {"Verificação do perfil à tração", "      Np = ",
     "    Esforço atuante no perfil na sua linha de furos mais afastada da emenda.",
     {"fig43_peruLAM.bmp", "fig44_peruLAM.bmp", "    ", "fig45_peruLAM.bmp"}},
};

void TracaoLaminada(Escrita& w, const TextosTracao& t, const Tracao& x) {
  w.Abrir({}, t.titulo);
  if (x.Ct) w.Linha(kRecuoTexto + "Ct = " + w.SemUnidade(*x.Ct) + kExpl + "Coeficiente de redução da área líquida.");
  if (x.ctNaoPermitido) w.Linha(kRecuoTexto + std::string(checks::kCtNaoPermitido));
  w.Linha(std::string(t.simbolo) + w.Forca(x.N) + std::string(t.parcela));
  w.Linha(kRecuoTexto + "An = " + w.Area(x.An) + kExpl + "Área líquida da seção.");
  w.Linha(kRecuoTexto + "A  = " + w.Area(x.A) + kExpl + "Área bruta da seção.");
  if (x.Ae) w.Figura("fig34_peruLAM.bmp", " = " + w.Area(*x.Ae) + kExpl + "Área líquida efetiva.");
  w.Figura("fig35_peruLAM.bmp", " = " + w.Forca(x.NtRd1));
  w.Figura("fig36_peruLAM.bmp", " = " + w.Forca(x.NtRd2));
  w.Linha("NtRd = " + w.Forca(x.NtRd) + kExpl + "Força normal resistente de cálculo.");
  w.Fim(x.veredito, t.fim);
}

void CasoLaminado(Escrita& w, const Entradas& e, checks::ProgressoCalculo& progresso) {
  const emuu::Laminado r = CalcularLaminado(e, progresso);
  // The formula of 0.4 or of 0.5 (NBR 8800:2008, 6.3.3.2), 0.4 for a common bolt.
  const bool corteComoRosca =
      checks::nbr8800::CorteComoRoscaNoPlano(e.opcoes.rosca, checks::nbr8800::ParafusoComum(e.opcoes.parafuso, e.fub));
  LigacaoLaminada(w, kMesasLaminado, r.mesas, e.dbm, e.ttm, corteComoRosca);
  LigacaoLaminada(w, kAlmaLaminado, r.alma, e.dbw, e.ttw, corteComoRosca);
  TracaoLaminada(w, kTracoes[0], r.tracao.talaMesa);
  TracaoLaminada(w, kTracoes[1], r.tracao.talaAlma);
  TracaoLaminada(w, kTracoes[2], r.tracao.perfil);
}

// ----- cold-formed profile

struct FigurasFormado {
  std::string_view rasgamento, esmagamento, corteRosca, corteSemRosca;
};
constexpr FigurasFormado kMesasSimples = {"fig1_peruFF.bmp", "fig5_peruFF.bmp", "fig6_peruFF.bmp", "fig7_peruFF.bmp"};
constexpr FigurasFormado kMesasDuplas = {"fig2_1_peruFF.bmp", "fig2_5_peruFF.bmp", "fig2_6_peruFF.bmp",
                                         "fig2_7_peruFF.bmp"};
constexpr FigurasFormado kAlmaSimples = {"fig11_peruFF.bmp", "fig12_peruFF.bmp", "fig6_peruFF.bmp", "fig7_peruFF.bmp"};
constexpr FigurasFormado kAlmaDupla = {"fig2_11_peruFF.bmp", "fig2_12_peruFF.bmp", "fig2_6_peruFF.bmp",
                                       "fig2_7_peruFF.bmp"};

constexpr std::string_view kConselhoTalas = "    Rever a furação nas talas.";
constexpr FimVerificacao kFimParafusoFF = {"fig2_peruFF.bmp", "fig3_peruFF.bmp", kConselhoTalas, "fig4_peruFF.bmp"};

// A tear-out's resistance: the cold-formed rule, and beside it 6.3.3.3's over lf where the plates are
// past the cold-formed range.
void RasgamentoFormado(Escrita& w, const VerificacaoFormado& r, std::string_view figura) {
  if (r.lf) {
    w.Linha(kRecuoTexto + "lf = " + w.Comprimento(*r.lf) + kExpl + "Distância livre do furo na direção da força.");
    w.Figura("fig2_1b_cantFF.bmp", " = " + w.Forca(r.R));
  } else {
    w.Figura(figura, " = " + w.Forca(r.R));
  }
}

// The bolt shear's resistance: the cold-formed rule, beside 6.3.3.2's (0.4 for a common bolt in any
// situation) where a part is past the cold-formed range.
void CorteFormado(Escrita& w, const Entradas& e, const VerificacaoFormado& c, const FigurasFormado& fig) {
  std::string_view figura = e.opcoes.rosca ? fig.corteRosca : fig.corteSemRosca;
  if (c.laminado) {
    figura = e.opcoes.rosca ? "fig2_6b_peruFF.bmp" : c.comum ? "fig2_7c_peruFF.bmp" : "fig2_7b_peruFF.bmp";
  }
  w.Figura(figura, " = " + w.Forca(c.R));
}

// The resistance and the ending of the tear-out between holes, after its value lines.
void FimRasgamentoEntreFuros(Escrita& w, const LigacaoFormado& l, const FigurasFormado& fig) {
  RasgamentoFormado(w, l.entreFuros, fig.rasgamento);
  w.Fim(l.entreFuros.v, kFimParafusoFF);
}

void MesasFormado(Escrita& w, const Entradas& e, const LigacaoFormado& l) {
  const FigurasFormado& fig = e.opcoes.talaDuplaMesas ? kMesasDuplas : kMesasSimples;
  w.Abrir("Rasgamento entre furos", "Ligação das talas com as mesas do perfil");
  w.Linha(kRecuoTexto + "Fp = " + w.Forca(l.Fp) + kExpl + "Força atuante nos parafusos das mesas.");
  w.Linha(kRecuoTexto + "e = " + w.Comprimento(l.entreFuros.e) + kExpl +
          "Distância entre centro do furo à borda do furo adjacente.");
  w.Linha(kRecuoTexto + "ttm = " + w.Comprimento(e.ttm) + kExpl + "Espessura das talas das mesas.");
  w.Linha(kRecuoTexto + "PC = " + w.SemUnidade(l.m) + kExpl + "Número de planos de cortes nos parafusos.");
  FimRasgamentoEntreFuros(w, l, fig);

  w.Abrir("Rasgamento entre furo e borda");
  w.Linha(kRecuoTexto + "e = " + w.Comprimento(l.borda.e) + kExpl +
          "Distância entre centro do furo à extremidade do elemento conectado.");
  RasgamentoFormado(w, l.borda, fig.rasgamento);
  w.Fim(l.borda.v, kFimParafusoFF);

  w.Abrir("Pressão de contato (esmagamento)");
  w.Linha(kRecuoTexto + "dbm = " + w.Comprimento(e.dbm) + kExpl + "Diâmetro do parafuso das mesas.");
  w.Figura(fig.esmagamento, " = " + w.Forca(l.esmagamento.R));
  w.Fim(l.esmagamento.v, kFimParafusoFF);

  w.Abrir("Força cortante no parafuso");
  w.Linha(kRecuoTexto + "Ab = " + w.Area(l.Ab) + kExpl + "Área bruta da seção transversal do parafuso das mesas.");
  CorteFormado(w, e, l.corte, fig);
  w.Fim(l.corte.v, {"fig8_peruFF.bmp", "fig9_peruFF.bmp", kConselhoTalas, "fig10_peruFF.bmp"});

  const TracaoTala& t = l.tala;
  w.Abrir("Verificação da tração nas talas das mesas");
  w.Linha(kRecuoTexto + "NTT = " + w.Forca(t.N) + kExpl + "Esforço atuante na tala de uma das mesas.");
  w.Linha(kRecuoTexto + "Ct = " + w.SemUnidade(t.Ct) + kExpl + "coeficiente de redução da área líquida.");
  w.Linha(kRecuoTexto + "At = " + w.Area(t.A));
  w.Linha(kRecuoTexto + "An = " + w.Area(t.An) + kExpl + "Área de uma tala da mesa.");
  w.Figura("fig11A_peruFF.bmp", " = " + w.Forca(t.NtRd1));
  w.Figura("fig24_peruFF.bmp", " = " + w.Forca(t.NtRd2));
  w.Linha(kRecuoTexto + "NtRd = " + w.Forca(t.NtRd));
  w.Fim(t.v, {"fig13_peruFF.bmp", "fig14_peruFF.bmp", kConselhoTalas, "fig15_peruFF.bmp"});
}

// The tension of the web plate and of the profile: the force, Ct, the gross and net areas, the
// two resistances, a blank line and "Nt,Rd = ".
struct TextosTracaoFormada {
  std::string_view titulo2, titulo1;
  std::string_view simboloN, explicacaoN, simboloA, explicacaoA, explicacaoAn, figuraBruta;
  FimVerificacao fim;
};
constexpr TextosTracaoFormada kTracaoTalaAlma = {
    "Verificação da tração na tala da alma", {}, "NTW = ", "Esforço atuante na tala da alma.", "Atw = ",
    "Área da tala da alma.", "Área de uma tala da alma", "fig11A_peruFF.bmp",
    {"fig17_peruFF.bmp", "fig18_peruFF.bmp", "    Reforçar a tala da alma.", "fig19_peruFF.bmp"}};
constexpr TextosTracaoFormada kTracaoPerfil = {
    {}, "Verificação do perfil à tração", "NP = ", "Esforço atuante no perfil.", "Ag = ", "Área bruta do perfil.",
    "Área líquida do perfil.", "fig11a_peruFF.bmp",
    {"fig20_peruFF.bmp", "fig21_peruFF.bmp", "    Escolher perfil mais resistente.", "fig22_peruFF.bmp"}};

struct ValoresTracaoFormada {
  float N, Ct, A, An, NtRd1, NtRd2, NtRd;
};

void TracaoFormada(Escrita& w, const TextosTracaoFormada& t, const ValoresTracaoFormada& x,
                   const checks::Veredito& v) {
  w.Abrir(t.titulo2, t.titulo1);
  w.Linha(kRecuoTexto + std::string(t.simboloN) + w.Forca(x.N) + kExpl + std::string(t.explicacaoN));
  w.Linha(kRecuoTexto + "Ct = " + w.SemUnidade(x.Ct) + kExpl + "coeficiente de redução da área líquida");
  w.Linha(kRecuoTexto + std::string(t.simboloA) + w.Area(x.A) + kExpl + std::string(t.explicacaoA));
  w.Linha(kRecuoTexto + "An = " + w.Area(x.An) + kExpl + std::string(t.explicacaoAn));
  w.Figura(t.figuraBruta, " = " + w.Forca(x.NtRd1));
  w.Figura("fig24_peruFF.bmp", " = " + w.Forca(x.NtRd2));
  w.Vazia();
  w.Linha("Nt,Rd = " + w.Forca(x.NtRd));
  w.Fim(v, t.fim);
}

void AlmaFormado(Escrita& w, const Entradas& e, const LigacaoFormado& l) {
  const bool dupla = e.opcoes.talaDuplaAlma;
  const FigurasFormado& fig = dupla ? kAlmaDupla : kAlmaSimples;
  w.Abrir("Rasgamento entre furos", "Ligação das talas com a alma do perfil");
  w.Linha(kRecuoTexto + "e = " + w.Comprimento(l.entreFuros.e) + kExpl +
          "Distância entre centro do furo à borda do furo adjacente.");
  w.Linha(kRecuoTexto + "ttw = " + w.Comprimento(e.ttw) + kExpl + "Espessura da tala da alma.");
  w.Linha(kRecuoTexto + "Fp = " + w.Forca(l.Fp) + kExpl + "Força atuante nos parafusos.");
  if (dupla) {
    w.Linha(kRecuoTexto + "PC = 2     Planos de corte nos parafusos");
  } else {
    w.Linha(kRecuoTexto + "PC = " + w.SemUnidade(l.m) + kExpl + "Número de planos de cortes nos parafusos.");
  }
  FimRasgamentoEntreFuros(w, l, fig);

  w.Abrir("Rasgamento entre furo e borda");
  w.Linha(kRecuoTexto + "e = " + w.Comprimento(l.borda.e));
  RasgamentoFormado(w, l.borda, fig.rasgamento);
  w.Fim(l.borda.v, kFimParafusoFF);

  w.Abrir("Pressão de contato (esmagamento)");
  w.Linha(kRecuoTexto + "d = " + w.Comprimento(e.dbw));
  w.Figura(fig.esmagamento, " = " + w.Forca(l.esmagamento.R));
  w.Fim(l.esmagamento.v, kFimParafusoFF);

  w.Abrir("Força cortante no parafuso");
  w.Linha(kRecuoTexto + "Ab = " + w.Area(l.Ab));
  CorteFormado(w, e, l.corte, fig);
  w.Fim(l.corte.v, {"fig8_peruFF.bmp", "fig9_peruFF.bmp", kConselhoTalas, "fig10_peruFF.bmp"});

  const TracaoTala& t = l.tala;
  TracaoFormada(w, kTracaoTalaAlma, {t.N, t.Ct, t.A, t.An, t.NtRd1, t.NtRd2, t.NtRd}, t.v);
}

void PerfilFormadoTracao(Escrita& w, const Entradas& e, const emuu::PerfilFormado& p) {
  TracaoFormada(w, kTracaoPerfil, {p.NP, p.Ct, e.Ag, p.An, p.NtRd1, p.NtRd2, p.NtRd}, p.v);
}

}  // namespace

bool Tfemuu::Calcular() {
  Escrita w(*this);
  checks::ProgressoCalculo progresso(Valores());
  progresso.Marcar(1);
  Tfaco& dialogo = *DialogoAco();
  const AcoElemento perfil{dialogo.ValorAco("Perfil", "fy"), dialogo.ValorAco("Perfil", "fu")};
  const AcoElemento talas{dialogo.ValorAco("Talas", "fy"), dialogo.ValorAco("Talas", "fu")};
  Opcoes opcoes;
  opcoes.talaDuplaAlma = cbx_ta->Checked();
  opcoes.talaDuplaMesas = cbx_tm->Checked();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.parafuso = Label36->Caption();
  opcoes.atrito = Zuz().ila;
  opcoes.ca = Zuz().ca;
  opcoes.laminado = EhFamiliaLM(Valores().Inteiro(ValoresEntrada::kFamiliaPerfil2));
  Entradas e = LerEntradas(Valores(), Ag, perfil, talas, opcoes, w.Unidades());
  progresso.Marcar(2);

  DadosDeEntrada(*this, w, e);
  // The summary's bolt count selects the first layout when none is.
  e.opcoes.disposicao = cbx_np->ItemIndex();

  if (e.opcoes.laminado) {
    CasoLaminado(w, e, progresso);
  } else {
    const Formado f = CalcularFormado(e, progresso);
    MesasFormado(w, e, f.mesas);
    AlmaFormado(w, e, f.alma);
    PerfilFormadoTracao(w, e, f.perfil);
  }
  return true;
}

}  // namespace pelvarn::splice_iu
