// Tflig7::Calcular: the calculation of the end-plate connection (Lig7.h) written into the report
// and the summary, check by check, after the input data.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Controles.h"
#include "app/checks/EscritaVerificacao.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/end_plate/Escrita.h"
#include "connections/end_plate/F_zuz7.h"
#include "platform/vcl/Services.h"

namespace pelvarn::end_plate {

namespace {

using namespace lig7;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 220;

// ----- The input data

// The label of a profile dimension in the input tables: its symbol and the hint of its input.
std::string RotuloDimensao(const vcl::TLabel& simbolo, const vcl::TControl& entrada) {
  return simbolo.Caption() + "(" + entrada.Hint() + ")";
}

std::string TextoMPa(Tfpai& f, float mpa) { return f.FormatarValor(mpa) + " MPa"; }

void DadosDeEntrada(Tflig7& f, Escrita& w, const Entradas& e) {
  Tfrtf& rtf = *f.Relatorio();
  const bool nervuras = f.cbx_enr->Checked();
  Tfaco& acos = *f.DialogoAco();
  auto fy = [&](std::string_view elemento) { return TextoMPa(f, acos.ValorAco(elemento, "fy")); };
  auto fu = [&](std::string_view elemento) { return TextoMPa(f, acos.ValorAco(elemento, "fu")); };

  w.Vazia();
  rtf.AdicionarLinha(f.NumeroItem2(true, false) + "DADOS DE ENTRADA", kEstiloTitulo, 0, true);
  w.Vazia();

  w.Tabela(f.TituloSolicitacoes(), 10,
           {{"Esforço normal no trecho superior do pilar(NSd1)", f.ForcaDigitada(e.NSd1)},
            {"Esforço cortante no trecho superior do pilar(VSd1)", f.ForcaDigitada(e.VSd1)},
            {"Momento fletor no trecho superior do pilar(MSd1)", f.MomentoDigitado(e.MSd1)},
            {"Esforço normal na extremidade da viga(NSd2)", f.ForcaDigitada(e.NSd2)},
            {"Esforço cortante na extremidade da viga(VSd2)", f.ForcaDigitada(e.VSd2)},
            {"Momento fletor na extremidade da viga(MSd2)", f.MomentoDigitado(e.MSd2)},
            {"Força normal no trecho inferior do pilar(NSd3)", f.ForcaDigitada(e.NSd3)},
            {"Esforço cortante no trecho inferior do pilar(VSd3)", f.ForcaDigitada(e.VSd3)},
            {"Momento fletor no trecho inferior do pilar(MSd3)", f.MomentoDigitado(e.MSd3)}});

  std::vector<LinhaTabela> solda = {{"Eletrodo", f.lbl_solda->Caption()},
                                    {"Tensão de ruptura da solda(fw)", w.Tensao(e.fw)},
                                    {"Enrijecedor-Alma do pilar(bw1)", w.Milimetros(e.bw1)},
                                    {"Alma da Viga-Chapa de Topo(bw2)", w.Milimetros(e.bw2)},
                                    {"Enrijecedor-Mesa do Pilar(bw3)", w.Milimetros(e.bw3)}};
  if (nervuras) {
    solda.push_back({"Nervura-Chapa de topo(bw4)", w.Milimetros(e.bw4)});
    solda.push_back({"Nervura-Mesa da Viga(bw5)", w.Milimetros(e.bw5)});
  }
  solda.push_back({"Mesas da Viga-Chapa de topo(bw6)", w.Milimetros(e.bw6)});
  w.Tabela("Solda", nervuras ? 9 : 7, solda);

  w.Tabela("Parafusos", 7,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamento do parafuso(fy)", w.MPa(e.fyb)},
            {"Tensão de ruptura do parafuso(fu)", w.MPa(e.fub)},
            {"Diâmetro", w.Milimetros(e.db)},
            {"Número de parafusos(n)", std::to_string(e.n)},
            {"Incluir rosca no plano de corte", f.cbx_rosca->Checked() ? "SIM" : "NÃO"}});

  w.Tabela("Espaçamentos", 5,
           {{"Distância vertical entre centro do furo e borda da chapa de topo(e1)", w.Milimetros(e.e1)},
            {"Distância horizontal entre centro do furo e borda da chapa de topo(e2)", w.Milimetros(e.e2)},
            {"Espaçamento horizontal entre furos(s)", w.Milimetros(e.s)},
            {"Distãncia vertical entre centro de furo e face da mesa da viga(g)", w.Milimetros(e.g)}});

  w.Tabela("Chapa de topo", 7,
           {{"Largura da chapa de topo(bch)", w.Milimetros(e.bch)},
            {"Espessura da chapa de topo(tch)", w.Milimetros(e.tch)},
            {"Recorte(R)", w.Milimetros(e.R)},
            {"Aço", AcoDaGrade(*f.sg_aco, kElementoChapaTopo)},
            {"Tensão de escoamento(fy)", fy(kElementoChapaTopo)},
            {"Tensão de ruptura(fu)", fu(kElementoChapaTopo)}});

  w.Tabela("Enrijecedores", 7,
           {{"Largura do enrijecedor(bs)", w.Milimetros(e.bs)},
            {"Espessura do enrijecedor(ts)", w.Milimetros(e.ts)},
            {"Espessura do enrijecedor diagonal(tsd)", w.Milimetros(e.tsd)},
            {"Aço", AcoDaGrade(*f.sg_aco, kElementoEnrijecedores)},
            {"Tensão de escoamento(fy)", fy(kElementoEnrijecedores)},
            {"Tensão de ruptura(fu)", fu(kElementoEnrijecedores)}});

  w.Tabela("Pilar", 9,
           {{"Perfil", f.Label71->Caption()},
            {RotuloDimensao(*f.Label46, *f.Entrada(32)), w.Milimetros(e.dc)},
            {RotuloDimensao(*f.Label65, *f.Entrada(31)), w.Milimetros(e.bfc)},
            {RotuloDimensao(*f.Label47, *f.Entrada(29)), w.Milimetros(e.tfc)},
            {RotuloDimensao(*f.Label64, *f.Entrada(30)), w.Milimetros(e.twc)},
            {"Aço", AcoDaGrade(*f.sg_aco, kElementoPilar)},
            {"Tensão de escoamento(fy)", fy(kElementoPilar)},
            {"Tensão de ruptura(fu)", fu(kElementoPilar)}});

  w.Tabela("Viga", 9,
           {{"Perfil", f.Label70->Caption()},
            {RotuloDimensao(*f.Label32, *f.Entrada(25)), w.Milimetros(e.d)},
            {RotuloDimensao(*f.Label35, *f.Entrada(28)), w.Milimetros(e.bf)},
            {RotuloDimensao(*f.Label33, *f.Entrada(26)), w.Milimetros(e.tf)},
            {RotuloDimensao(*f.Label34, *f.Entrada(27)), w.Milimetros(e.tw)},
            {"Aço", AcoDaGrade(*f.sg_aco, kElementoViga)},
            {"Tensão de escoamento(fy)", fy(kElementoViga)},
            {"Tensão de ruptura(fu)", fu(kElementoViga)}});
}

// The input table of the summary: the dimensions as typed (mm), the forces as in the report.
void ResumoDeEntrada(Tflig7& f, const Entradas& e) {
  Tfres& res = *f.Resumo();
  const ValoresEntrada& v = f.Valores();
  const bool nervuras = f.cbx_enr->Checked();
  auto x = [&](int a, int b) { return f.FormatarValor(v.Real(a)) + "x" + f.FormatarValor(v.Real(b)) + " mm "; };

  res.IniciarTabela(nervuras ? 17 : 16, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Solda", f.lbl_solda->Caption());
  res.AdicionarLinhaTabela("Viga", f.Label70->Caption());
  res.AdicionarLinhaTabela("Pilar", f.Label71->Caption());
  res.AdicionarLinhaTabela("Parafusos", f.FormatarValor(static_cast<float>(e.n)) + "x" +
                                            f.FormatarValor(v.Real(17)) + " mm " + " do tipo " +
                                            f.Label36->Caption());
  res.AdicionarLinhaTabela("Chapa de topo", x(39, 18));
  if (nervuras) res.AdicionarLinhaTabela("Nervuras", x(52, 48));
  res.AdicionarLinhaTabela("Enrijecedor", x(38, 9));
  res.AdicionarLinhaTabela("Esforço normal no trecho superior do pilar(Nsd1)", f.ForcaDigitada(e.NSd1));
  res.AdicionarLinhaTabela("Esforço cortante no trecho superior do pilar(Vsd1)", f.ForcaDigitada(e.VSd1));
  res.AdicionarLinhaTabela("Momento fletor no trecho superior do pilar(Msd1)", f.MomentoDigitado(e.MSd1));
  res.AdicionarLinhaTabela("Esforço normal na extremidade da viga(Nsd2)", f.ForcaDigitada(e.NSd2));
  res.AdicionarLinhaTabela("Esforço cortante na extremidade da viga(Vsd2)", f.ForcaDigitada(e.VSd2));
  res.AdicionarLinhaTabela("Momento fletor na extremidade da viga(Msd2)", f.MomentoDigitado(e.MSd2));
  res.AdicionarLinhaTabela("Esforço normal no trecho inferior do pilar(Nsd3)", f.ForcaDigitada(e.NSd3));
  res.AdicionarLinhaTabela("Esforço cortante no trecho inferior do pilar(Vsd3)", f.ForcaDigitada(e.VSd3));
  res.AdicionarLinhaTabela("Momento fletor no trecho inferior do pilar(Msd3)", f.MomentoDigitado(e.MSd3));
  res.InserirTabela();
  res.AdicionarLinha("", kEstiloNormal, 0);
}

// ----- The checks

constexpr std::string_view kResistenciaCalculo = "    Resistência de cálculo.";
constexpr std::string_view kMetalBase = "    Resistência do metal base.";
constexpr std::string_view kMetalSolda = "    Resistência do metal da solda.";
constexpr std::string_view kReverViga = "    Rever as dimensões da viga.";
constexpr std::string_view kReforcarSolda = "    Reforçar a solda.";
constexpr std::string_view kReverChapa = "    Rever as dimensões da chapa.";
constexpr std::string_view kParafusosMaisResistentes = "    Escolher parafusos com maior resistência.";
constexpr std::string_view kReverEnrijecedores = "    Rever as dimensões dos enrijecedores.";
constexpr std::string_view kReverPilar = "    Rever as dimensões do pilar.";
constexpr std::string_view kEntao = "    então:";
// The summary's line of the prying ratio, which has no heading in the report.
constexpr const char* kTituloResumoAlavanca = "Verificação do efeito alavanca";

// The headings a stage opens with (Lig7.h): the boxed level-1 heading of a new section and the
// level-2 heading, then the empty line that follows the last heading.
void AbrirEtapa(Escrita& w, Etapa etapa) {
  const lig7::Titulos& t = TitulosDe(etapa);
  if (!t.nivel1.empty()) w.Titulo1(t.nivel1);
  if (!t.nivel2.empty()) w.Titulo2(t.nivel2);
  w.Vazia();
}

void Vigas(Escrita& w, const Resultado& r) {
  const MesaTracionada& mt = r.mesaTracionada;
  AbrirEtapa(w, Etapa::MesaTracionada);
  w.Linha("      fndt = " + w.Tensao(mt.fndt) + "    Tensão na mesa tracionada.");
  w.Fim(mt.v, {.formula = "fig1_zuz7.bmp", .valor = w.Tensao(mt.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig2_zuz7.bmp", .falhou = "fig3_zuz7.bmp", .conselho = kReverViga, .razao = "fig4_zuz7.bmp"});
  w.Vazia();

  const MesaComprimida& mc = r.mesaComprimida;
  AbrirEtapa(w, Etapa::MesaComprimida);
  if (mc.q.kc > 0.0f) w.Linha("      kc = " + w.Numero(mc.q.kc) + "     coeficiente kc da mesa de perfil soldado.");
  w.Linha("      Qs = " + w.Numero(mc.q.Qs) + "     coeficiente de flambagem.");
  w.Linha("      fndc = " + w.Tensao(mc.fndc) + "    Tensão na mesa comprimida.");
  w.Fim(mc.v, {.formula = "fig5_zuz7.bmp", .valor = w.Tensao(mc.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig6_zuz7.bmp", .falhou = "fig7_zuz7.bmp", .conselho = kReverViga, .razao = "fig8_zuz7.bmp"});
  w.Vazia();

  const SoldaMesas& sm = r.soldaMesas;
  AbrirEtapa(w, Etapa::SoldaMesas);
  w.Linha("      Lw = " + w.Comprimento(sm.Lw) + "    Comprimento de solda nas mesas (2·bf − tw).");
  w.Linha("      A = " + w.Area(sm.A) + "    Área de solda.");
  w.Linha("      Fmax = " + w.Forca(r.F) + "    Força máxima na viga.");
  w.Formula("fig10_zuz7.bmp", w.Forca(sm.Rbase), kMetalBase);
  w.Formula("fig11_zuz7.bmp", w.Forca(sm.Rweld), kMetalSolda);
  w.Fim(sm.v, {.formula = "fig9_zuz7.bmp", .valor = w.Forca(sm.v.Rd), .passou = "fig12_zuz7.bmp",
               .falhou = "fig13_zuz7.bmp", .conselho = kReforcarSolda, .razao = "fig14_zuz7.bmp"});
  w.Vazia();

  const TensaoNormalAlmaViga& tn = r.tensaoNormalAlmaViga;
  AbrirEtapa(w, Etapa::TensaoNormalAlmaViga);
  w.Linha("      fndalma = " + w.Tensao(tn.fndalma) + "    Tensão normal na alma da viga.");
  w.Fim(tn.v, {.formula = "fig15_zuz7.bmp", .valor = w.Tensao(tn.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig16_zuz7.bmp", .falhou = "fig17_zuz7.bmp", .conselho = kReverViga,
               .razao = "fig18_zuz7.bmp"});
  w.Vazia();

  const CisalhamentoAlmaViga& ca = r.cisalhamentoAlmaViga;
  AbrirEtapa(w, Etapa::CisalhamentoAlmaViga);
  w.Linha("fvdalma = " + w.Tensao(ca.fvdalma) + "    Tensão cisalhante na alma da viga.");
  w.Fim(ca.v, {.formula = "fig19_zuz7.bmp", .valor = w.Tensao(ca.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig20_zuz7.bmp", .falhou = "fig21_zuz7.bmp", .conselho = kReverViga,
               .razao = "fig18_zuz7.bmp"});
  w.Vazia();

  const SoldaAlmaViga& sa = r.soldaAlmaViga;
  AbrirEtapa(w, Etapa::SoldaAlmaViga);
  w.Linha("      fr = " + w.Tensao(sa.fr) + "    Tensão resultante da solda.");
  w.Formula("fig24_zuz7.bmp", w.Tensao(sa.Rbase), kMetalBase);
  w.Formula("fig25_zuz7.bmp", w.Tensao(sa.Rweld), kMetalSolda);
  w.Fim(sa.v, {.formula = "fig23_zuz7.bmp", .valor = w.Tensao(sa.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig26_zuz7.bmp", .falhou = "fig27_zuz7.bmp", .conselho = kReforcarSolda,
               .razao = "fig28_zuz7.bmp"});
  w.Vazia();
}

void ChapaDeTopo(Escrita& w, const Entradas& e, const Resultado& r) {
  const EspessuraMinimaChapa& em = r.espessuraMinima;
  AbrirEtapa(w, Etapa::EspessuraMinimaChapa);
  w.Linha("      Md = " + w.Momento(em.Md) + "    Momento atuante na chapa.");
  w.Linha("      bch = " + w.Comprimento(e.bch) + "    Largura da chapa de topo.");
  w.Linha("      tch = " + w.Comprimento(e.tch) + "    Espessura da chapa de topo.");
  w.Formula("fig29_zuz7.bmp", w.Comprimento(em.tmin));
  w.Comparacao(em.passou, "fig30_zuz7.bmp", "fig31_zuz7.bmp", "    Aumentar a espessura da chapa de topo.");

  // Prying, only without ribs. A plate that cannot carry it (α above 1.0) fails the connection;
  // without prying (T·b' − M' ≤ 0) there is no ratio and no summary line.
  if (r.alavanca && !r.alavanca->existe) {
    w.Vazia();
    w.Figura("alavanca0_zuz7.bmp");
    w.Acrescentar("  Não existe efeito alavanca");
  } else if (r.alavanca) {
    const EfeitoAlavanca& a = *r.alavanca;
    w.Vazia();
    // The summary gives the prying ratio a line of its own, not one of the plate thickness's.
    w.Formulario().Relatorio()->subTitulo = kTituloResumoAlavanca;
    w.Razao("alfa1.bmp", a.alfa, "A chapa não suporta o efeito alavanca.");
    w.Vazia();
    w.Vazia();
    w.Linha("A espessura mínima para não haver efeito alavanca, sem considerar o acréscimo de força Q deve ser " +
            w.Comprimento(a.tLinha) + ".");
    if (a.Q != 0.0f) {
      w.Vazia();
      w.Linha("Q= " + w.Forca(a.Q) + "    Acréscimo de força nos parafusos devido ao efeito alavanca.");
    }
  }
  w.Vazia();

  const CisalhamentoChapa& cc = r.cisalhamentoChapa;
  AbrirEtapa(w, Etapa::CisalhamentoChapa);
  w.Linha("Ft= " + w.Forca(r.F) + "    Força máxima de tração.");
  w.Fim(cc.v, {.formula = "fig32_zuz7.bmp", .valor = w.Forca(cc.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig33_zuz7.bmp", .falhou = "fig34_zuz7.bmp", .conselho = kReverChapa,
               .razao = "fig35_zuz7.bmp"});
  w.Vazia();

  const PressaoContato& pc = r.pressaoContato;
  AbrirEtapa(w, Etapa::PressaoContato);
  w.Linha("      Fvp = " + w.Forca(pc.Fvp) + "    Esforço cortante em cada parafuso.");
  w.Linha("      lc = " + w.Comprimento(pc.lc) +
          "    Distância livre entre a borda do furo e a borda do furo adjacente ou a borda da parte ligada.");
  w.Formula("fig3_arrum.bmp", w.Forca(pc.FcRdChapa), "    Resistência da chapa de topo.");
  w.Linha("      lc,p = " + w.Comprimento(pc.mesaPilar.lf) + "    Distância livre entre furos na mesa do pilar.");
  w.Formula("fig3_arrum_pilar.bmp", w.Forca(pc.mesaPilar.FcRd), "    Resistência da mesa do pilar.");
  w.Fim(pc.v, {.formula = "fig36_zuz7.bmp", .valor = w.Forca(pc.v.Rd), .descricao = kResistenciaCalculo,
               .passou = "fig38_zuz7.bmp", .falhou = "fig39_zuz7.bmp", .conselho = kReverChapa,
               .razao = "fig40_zuz7.bmp"});

  if (r.contraChapa) {
    w.Vazia();
    w.Titulo2(TitulosDe(Etapa::ContraChapa).nivel2);
    w.Linha("Contra-Chapa adotada com espessura igual a da chapa de topo");
  }
  w.Vazia();
}

void Parafusos(Escrita& w, const Entradas& e, const Resultado& r) {
  const TracaoParafusos& t = r.tracaoParafusos;
  AbrirEtapa(w, Etapa::TracaoParafusos);
  w.Linha("      Ftp = " + w.Forca(t.Ftp) + "    Força de tração nos parafusos.");
  w.Formula("fig41_zuz7.bmp", w.Area(t.At));
  w.Fim(t.v, {.formula = "fig42_zuz7.bmp", .valor = w.Forca(t.v.Rd), .passou = "fig43_zuz7.bmp",
              .falhou = "fig44_zuz7.bmp", .conselho = kParafusosMaisResistentes, .razao = "fig45_zuz7.bmp"});
  w.Vazia();

  const CisalhamentoParafusos& c = r.cisalhamentoParafusos;
  AbrirEtapa(w, Etapa::CisalhamentoParafusos);
  w.Linha("      Fvp = " + w.Forca(c.Fvp) + "    Força de cisalhamento nos parafusos.");
  const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(e.rosca, e.comum);
  w.Fim(c.v, {.formula = comoRosca ? "fig46_zuz7.bmp" : "fig47_zuz7.bmp", .valor = w.Forca(c.v.Rd),
              .passou = "fig49_zuz7.bmp", .falhou = "fig50_zuz7.bmp", .conselho = kParafusosMaisResistentes,
              .razao = "fig51_zuz7.bmp"});
  w.Vazia();

  const InteracaoParafusos& i = r.interacaoParafusos;
  AbrirEtapa(w, Etapa::InteracaoParafusos);
  if (comoRosca) {
    w.Formula("zuz7_interacao_planocorte.bmp", w.Numero(i.soma));
    w.Comparacao(i.passou, "zuz7_interacao_menorIgual.bmp", "zuz7_interacao_maior.bmp");
  } else {
    w.Formula("zuz7_interacao_semplanocorte.bmp", w.Numero(i.soma));
    w.Comparacao(i.passou, "zuz7_interacao_menorIgual_semplanocorte.bmp", "zuz7_interacao_maior_semplanocorte.bmp");
  }
}

// The need of stiffeners at one beam flange: reported, and a failure of the connection when the
// column needs them and the form has none.
struct Necessidade {
  std::string_view figuraNecessario;
  std::string_view figuraDispensado;
  std::string_view mesa;  // "comprimida" or "tracionada"
};

void EscreverNecessidade(Escrita& w, bool necessario, bool comEnrijecedores, const Necessidade& n) {
  const std::string ha = "Há necessidade de enrijecedor  para a mesa " + std::string(n.mesa) + ".";
  if (!necessario) {
    w.Figura(n.figuraDispensado);
    w.Acrescentar("    Não há necessidade de enrijecedor  para a mesa " + std::string(n.mesa) + ".");
    return;
  }
  w.Figura(n.figuraNecessario);
  if (comEnrijecedores) {
    w.Acrescentar("    " + ha);
    return;
  }
  w.Acrescentar("    " + ha, kEstiloFalha);
  Tfpai& f = w.Formulario();
  f.RelatorioFalha();
  f.Resumo()->rv->AddNL("", kEstiloNormal, 0);
  f.Resumo()->rv->AddNL("        " + ha, kEstiloFalha, 0);
}

// The column's resistances at a beam flange by the report's 5.7 checks, each with its clause, and
// the governing one.
void ResistenciasDaMesa(Escrita& w, const checks::forcas::NecessidadeMesa& n, std::string_view rotulo) {
  for (const checks::forcas::ResistenciaMesa& c : n.resistencias) {
    w.Linha("      FRd (" + std::string(c.clausula) + ") = " + w.Forca(static_cast<float>(c.FRd)) + "    " +
            std::string(c.descricao));
  }
  if (n.FRd) {
    w.Linha("      " + std::string(rotulo) + " = " + w.Forca(static_cast<float>(*n.FRd)) +
            "    A menor das verificações da coluna (NBR 8800:2008, 5.7).");
  }
}

void Enrijecedores(Escrita& w, const Resultado& r) {
  w.Vazia();
  AbrirEtapa(w, Etapa::NecessidadeComprimido);
  ResistenciasDaMesa(w, r.necessidadeComprimido, "Br ");
  w.Linha("      Fmax  = " + w.Forca(r.F) + "     Força máxima de compressão.");
  EscreverNecessidade(w, r.necessidadeComprimido.necessario, r.comEnrijecedores,
                      {"fig57_zuz7.bmp", "fig58_zuz7.bmp", "comprimida"});
  w.Vazia();

  AbrirEtapa(w, Etapa::NecessidadeTracionado);
  ResistenciasDaMesa(w, r.necessidadeTracionado, "Tr ");
  w.Linha("      Fmax  = " + w.Forca(r.F) + "    Força máxima de tração.");
  EscreverNecessidade(w, r.necessidadeTracionado.necessario, r.comEnrijecedores,
                      {"fig59_zuz7.bmp", "fig60_zuz7.bmp", "tracionada"});

  if (r.esmagamentoLocal) {
    const EsmagamentoLocal& el = *r.esmagamentoLocal;
    w.Vazia();
    AbrirEtapa(w, Etapa::EsmagamentoLocal);
    w.Linha("      Bd = " + w.Forca(el.v.Sd) + "    Força de compressão no enrijecedor.");
    w.Formula("fig66_zuz7.bmp", w.Forca(el.Rc1));
    w.Formula("fig67_zuz7.bmp", w.Forca(el.Rc2));
    w.Fim(el.v, {.formula = "fig65_zuz7.bmp", .valor = w.Forca(el.v.Rd), .passou = "fig68_zuz7.bmp",
                 .falhou = "fig69_zuz7.bmp", .conselho = kReverEnrijecedores, .razao = "fig70_zuz7.bmp"});
    // The summary says what failed below the check's line (after its usage).
    if (!el.v.passou) {
      w.Formulario().Resumo()->rv->AddNL("        Os enrijecedores da mesa comprimida não resistem ao esmagamento local.",
                                         kEstiloFalha, 0);
    }
  }
  if (r.flambagemEnrijecedor) {
    const FlambagemEnrijecedor& fl = *r.flambagemEnrijecedor;
    w.Vazia();
    AbrirEtapa(w, Etapa::FlambagemEnrijecedor);
    w.Linha("      λ0 = " + w.Numero(fl.lambda0) + "    χ = " + w.Numero(fl.chi) +
            "    Os enrijecedores com a faixa de 25·twc da alma entre as mesas da coluna (NBR 8800:2008, 5.3.3).");
    w.Fim(fl.v, {.formula = "fig4_arrum.bmp", .valor = w.Forca(fl.v.Rd), .passou = "fig72_zuz7.bmp",
                 .falhou = "fig73_zuz7.bmp", .conselho = kReverEnrijecedores, .razao = "fig74_zuz7.bmp"});
  }
  if (r.tracaoEnrijecedor) {
    const TracaoEnrijecedor& te = *r.tracaoEnrijecedor;
    w.Vazia();
    AbrirEtapa(w, Etapa::TracaoEnrijecedor);
    w.Formula("fig75_zuz7.bmp", w.Forca(te.Rt1));
    w.Formula("fig76_zuz7.bmp", w.Forca(te.Rt2));
    w.Fim(te.v, {.formula = "fig65_zuz7.bmp", .valor = w.Forca(te.v.Rd), .passou = "fig77_zuz7.bmp",
                 .falhou = "fig78_zuz7.bmp", .conselho = kReverEnrijecedores, .razao = "fig79_zuz7.bmp"});
  }
  w.Vazia();

  if (r.dimensoesEnrijecedores) {
    const DimensoesEnrijecedores& d = *r.dimensoesEnrijecedores;
    AbrirEtapa(w, Etapa::DimensoesEnrijecedores);
    w.Linha("      bsmax = " + w.Comprimento(d.bsmax) + "    Largura máxima do enrrijecedor.");
    w.Comparacao(d.larguraPassou, "fig61_zuz7.bmp", "fig62_zuz7.bmp", "    Diminuir a largura da chapa do enrrijecedor.");
    w.Linha("      tsmin = " + w.Comprimento(d.tsmin));
    w.Comparacao(d.espessuraPassou, "fig63_zuz7.bmp", "fig64_zuz7.bmp");
  }
}

void AlmaDoPilar(Escrita& w, const Resultado& r) {
  const TensaoNormalAlmaPilar& tn = r.tensaoNormalAlmaPilar;
  w.Vazia();
  AbrirEtapa(w, Etapa::TensaoNormalAlmaPilar);
  w.Linha("      fnmax  = " + w.Tensao(tn.fnmax) + "    Tensão normal máxima na alma do pilar.");
  w.Fim(tn.v, {.formula = "fig80_zuz7.bmp", .valor = w.Tensao(tn.fyd), .passou = "fig81_zuz7.bmp",
               .falhou = "fig82_zuz7.bmp", .conselho = kReverPilar, .razao = "fig83_zuz7.bmp"});
  w.Vazia();

  const TensaoEixoViga& te = r.tensaoEixoViga;
  AbrirEtapa(w, Etapa::TensaoEixoViga);
  w.Linha("      fnd = " + w.Tensao(te.fnd) + "    Tensão máxima na direção do eixo da viga.");
  w.Fim(te.v, {.formula = "fig84_zuz7.bmp", .valor = w.Tensao(te.fyd), .passou = "fig85_zuz7.bmp",
               .falhou = "fig86_zuz7.bmp", .conselho = kReverPilar, .razao = "fig87_zuz7.bmp"});
  w.Vazia();

  const CisalhamentoAlmaPilar& c = r.cisalhamentoAlmaPilar;
  AbrirEtapa(w, Etapa::CisalhamentoAlmaPilar);
  w.Linha("      fv = " + w.Tensao(c.fv) + "    Tensão cisalhante máxima na alma do pilar.");
  w.Formula("fig88_zuz7.bmp", w.Numero(c.lambda), "    Parâmetro de esbeltez da alma do pilar.");
  w.Formula("fig89_zuz7.bmp", w.Numero(c.lambdaP), "    Parâmetro de esbeltez correspondente a plastificação.");
  w.Formula("fig90_zuz7.bmp", w.Numero(c.lambdaR),
            "    Parâmetro de esbeltez correspondente ao início do escoamento.");
  w.Formula("fig91_zuz7.bmp", w.Numero(c.lambdaMax), "    Parâmetro de esbeltez máximo.");
  if (c.esbeltezExcessiva) {
    w.Figura("fig92_zuz7.bmp");
    w.Acrescentar("    Esbeltez excessiva da alma, rever as dimensões da alma do pilar.");
    w.Formulario().RelatorioFalha();
  } else {
    w.Figura("fig93_zuz7.bmp");
    w.Acrescentar(std::string(kEntao));
    w.Figura("fig94_zuz7.bmp");
  }
  if (c.faixa == 2) {
    w.Figura("fig95_zuz7.bmp");
    w.Acrescentar(std::string(kEntao));
    w.Figura("fig96_zuz7.bmp");
  } else if (c.faixa == 3) {
    w.Figura("fig97_zuz7.bmp");
    w.Acrescentar(std::string(kEntao));
    w.Figura("fig98_zuz7.bmp");
  }
  w.Fim(c.v, {.formula = "fig99_zuz7.bmp", .valor = w.Tensao(c.tauRd), .passou = "fig100_zuz7.bmp",
              .falhou = "fig101_zuz7.bmp",
              .conselho = "    Colocar um par de enrijecedores diagonais ou aumentar a espessura da alma do pilar.",
              .razao = "fig102_zuz7.bmp"});
}

// The pictures of one group of stiffener welds: base metal, weld metal, the smaller, pass, fail,
// ratio.
struct FigurasSolda {
  std::string_view base, solda, resistencia, passou, falhou, razao;
};

// The stress line of the weld group ("fr" or "fvw", its value and description), the base-metal
// and weld-metal resistances, then the ending of the check.
template <typename Solda>
void EscreverSolda(Escrita& w, const Solda& s, std::string_view rotulo, float tensao, const FigurasSolda& fig,
                   std::string_view descricao) {
  w.Linha("      " + std::string(rotulo) + " = " + w.Tensao(tensao) + std::string(descricao));
  w.Formula(fig.base, w.Tensao(s.Rbase), kMetalBase);
  w.Formula(fig.solda, w.Tensao(s.Rweld), kMetalSolda);
  w.Fim(s.v, {.formula = fig.resistencia, .valor = w.Tensao(s.v.Rd), .passou = fig.passou, .falhou = fig.falhou,
              .conselho = kReforcarSolda, .razao = fig.razao});
}

void EnrijecedoresDiagonais(Escrita& w, const Resultado& r) {
  if (r.enrijecedorDiagonal) {
    const EnrijecedorDiagonal& d = *r.enrijecedorDiagonal;
    w.Vazia();
    AbrirEtapa(w, Etapa::EnrijecedorDiagonal);
    w.Linha("      F = " + w.Forca(d.Fd) + "    Força atuante no enrijecedor.");
    w.Fim(d.v, {.formula = "flig7_frdc.bmp", .valor = w.Forca(d.NRd), .passou = "fig104_zuz7.bmp",
                .falhou = "fig105_zuz7.bmp", .conselho = kReverEnrijecedores, .razao = "fig106_zuz7.bmp"});
  }
}

void SoldasDosEnrijecedores(Escrita& w, const Resultado& r) {
  if (r.soldaHorizontalMesas && r.soldaHorizontalAlma) {
    w.Vazia();
    AbrirEtapa(w, Etapa::SoldaHorizontalMesas);
    EscreverSolda(w, *r.soldaHorizontalMesas, "fr", r.soldaHorizontalMesas->fr,
                  {"fig108_zuz7.bmp", "fig109_zuz7.bmp", "fig107_zuz7.bmp", "fig110_zuz7.bmp", "fig111_zuz7.bmp",
                   "fig112_zuz7.bmp"},
                  "    Tensão resultante da solda");
    w.Vazia();
    AbrirEtapa(w, Etapa::SoldaHorizontalAlma);
    EscreverSolda(w, *r.soldaHorizontalAlma, "fvw", r.soldaHorizontalAlma->fvw,
                  {"fig114_zuz7.bmp", "fig115_zuz7.bmp", "fig113_zuz7.bmp", "fig116_zuz7.bmp", "fig117_zuz7.bmp",
                   "fig118_zuz7.bmp"},
                  "    Tensão solda");
  }
  if (r.soldaDiagonalMesas && r.soldaDiagonalAlma) {
    w.Vazia();
    AbrirEtapa(w, Etapa::SoldaDiagonalMesas);
    EscreverSolda(w, *r.soldaDiagonalMesas, "fr", r.soldaDiagonalMesas->fr,
                  {"fig120_zuz7.bmp", "fig121_zuz7.bmp", "fig119_zuz7.bmp", "fig122_zuz7.bmp", "fig123_zuz7.bmp",
                   "fig124_zuz7.bmp"},
                  "    Tensão resultante da solda.");
    w.Vazia();
    AbrirEtapa(w, Etapa::SoldaDiagonalAlma);
    EscreverSolda(w, *r.soldaDiagonalAlma, "fvw", r.soldaDiagonalAlma->fvw,
                  {"fig126_zuz7.bmp", "fig127_zuz7.bmp", "fig125_zuz7.bmp", "fig128_zuz7.bmp", "fig129_zuz7.bmp",
                   "fig130_zuz7.bmp"},
                  "    Tensão resultante da solda.");
  }
}

}  // namespace

bool Tflig7::Calcular() {
  // Prying is evaluated only without ribs; the settings file keeps the flag.
  Zuz().iea = !cbx_enr->Checked();

  lig7::Acos acos;
  acos.viga = AcoDoElemento(*this, kElementoViga);
  acos.pilar = AcoDoElemento(*this, kElementoPilar);
  acos.nervuras = AcoDoElemento(*this, kElementoNervuras);
  acos.enrijecedores = AcoDoElemento(*this, kElementoEnrijecedores);
  acos.chapaTopo = AcoDoElemento(*this, kElementoChapaTopo);

  Escrita w(*this);
  lig7::Opcoes opcoes;
  opcoes.n = NumeroParafusos();
  opcoes.nervuras = cbx_enr->Checked();
  opcoes.enrijecedores = cbx_enri->Checked();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.variante = ConstrucaoAtual();
  lig7::Entradas e = lig7::LerEntradas(Valores(), acos, opcoes, w.UnidadesExibicao());
  e.comum = checks::nbr8800::ParafusoComum(Label36->Caption(), e.fub);
  e.pilar = Label71->Caption();
  e.viga = Label70->Caption();

  Entrada(1)->SetText("0");
  Progresso(Valores()).Marcar(lig7::progresso::kEntradas);

  // The title, with the picture of the chosen number of bolts.
  Tfrtf& rtf = *Relatorio();
  w.Vazia();
  CabecalhoRelatorio();
  w.Vazia();
  rtf.AdicionarLinha("LIGAÇÃO VIGA-PILAR COM CHAPA DE TOPO.", kEstiloTitulo, 0, false);
  w.Vazia();
  if (cbx_np->ItemIndex() == 0) w.Figura("zuz7_8.bmp");
  if (cbx_np->ItemIndex() == 1) w.Figura("zuz7_16.bmp");

  DadosDeEntrada(*this, w, e);
  ResumoDeEntrada(*this, e);

  // The backing plates are asked about when the plate is thicker than the column flange.
  const lig7::Resultado r = lig7::Calcular(e, Valores(), [this] { return AdotarContraChapas(); });

  Vigas(w, r);
  ChapaDeTopo(w, e, r);
  Parafusos(w, e, r);
  Enrijecedores(w, r);
  AlmaDoPilar(w, r);
  EnrijecedoresDiagonais(w, r);
  checks::Escrita coluna(*this);
  checks::forcas::EscreverColuna(coluna, r.coluna);
  SoldasDosEnrijecedores(w, r);
  w.Vazia();
  AbrirEtapa(w, Etapa::DimensoesSoldas);
  checks::EscreverPernasFilete(*this, r.pernas);

  // The result code for the drawing of the connection.
  Entrada(1)->SetText(std::to_string(r.codigoResultado));
  Valores().DefinirReal(1, static_cast<float>(r.codigoResultado));
  return true;
}

}  // namespace pelvarn::end_plate
