// Tfemvvct::Calcular: the calculation of the end-plate beam splice (Emvvct.h) written into the
// report and the summary: the input data, the beam's flanges, flange welds, web and web welds, the
// end plate with the prying evaluation, the bolts and, with ribs, the ribs and their welds.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Controles.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_tube_endplate/Comum.h"
#include "connections/splice_tube_endplate/Emvvct.h"
#include "connections/splice_tube_endplate/Escrita.h"
#include "connections/splice_tube_endplate/F_emvvct.h"

namespace pelvarn::splice_tube_endplate {

namespace {

using namespace emvvct;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;
constexpr std::string_view kResistencia = "    Resistência de cálculo.";
constexpr std::string_view kReverViga = "    Rever as dimensões da viga.";
constexpr std::string_view kReforcarSolda = "    Reforçar a solda.";
constexpr std::string_view kParafusoMaisResistente = "    Escolher parafusos com maior resistência.";
constexpr std::string_view kTituloResumoAlavanca = "Verificação do efeito alavanca";

// The pictures of the end of a check: comparison passed, failed with its advice, ratio.
FimVerificacao Fim(std::string_view passou, std::string_view falhou, std::string_view conselho,
                   std::string_view razao = {}) {
  return {passou, falhou, conselho, false, razao};
}

void Cabecalho(Tfemvvct& f, Escrita& w, const Entradas& e) {
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("EMENDA VIGA-VIGA COM CHAPA DE TOPO", kEstiloTitulo, kParagrafoTituloRelatorio, false);
  w.Vazia();
  f.Relatorio()->AdicionarFiguraAlinhada(vcl::PictureFolder() / FuracaoDoItem(e.item).figura, kAlinhamentoFigura);
  w.Titulo1("DADOS DE ENTRADA");
}

void DadosDeEntrada(Tfemvvct& f, Escrita& w, const Entradas& e) {
  const ValoresEntrada& v = f.Valores();
  auto mm = [&](int c) { return w.Milimetros(v.Real(c)); };
  auto mpa = [&](int c) { return w.MPa(v.Real(c)); };
  const AcoElemento viga = AcoDoElemento(f, "Viga");
  const AcoElemento nervuras = AcoDoElemento(f, "Nervuras");
  const AcoElemento chapa = AcoDoElemento(f, "Chapa de topo");

  w.Tabela("Solicitações de cálculo", 4,
           {{"Esforço normal atuante(Nsd)", f.ForcaDigitada(e.Nsd)},
            {"Esforço cortante atuante(Vsd)", f.ForcaDigitada(e.Vsd)},
            {"Momento fletor atuante(Msd)", f.MomentoDigitado(e.Msd)}});
  w.Tabela("Parafusos", 7,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamento do parafuso(fy)", mpa(celula::fyb)},
            {"Tensão de ruptura dos parafusos(fu)", mpa(celula::fub)},
            {"Número de parafusos(n)", f.cbx_np->Items().Strings(e.item)},
            {"Diâmetro", mm(celula::db)},
            {"Rosca", e.rosca ? "Inclusa no plano de corte" : "NÃO inclusa no plano de corte"}});
  std::vector<LinhaTabela> solda = {{"Eletrodo", f.lbl_solda->Caption()},
                                    {"Tensão de ruptura da solda(fw)", mpa(celula::fw)},
                                    {"mesas - chapa de topo(bw)", mm(celula::bwm)},
                                    {"alma - chapa de topo(bw)", mm(celula::bwa)}};
  if (e.nervuras) {
    solda.push_back({"nervuras - chapa de topo(bw)", mm(celula::bwc)});
    solda.push_back({"nervuras - mesas(bw)", mm(celula::bwf)});
  }
  w.Tabela("Solda", e.nervuras ? 7 : 5, solda);
  w.Tabela("Chapas de topo", 6,
           {{"Espessura da chapa de topo(tch)", mm(celula::tch)},
            {"Largura da chapa de topo(Bch)", mm(celula::bch)},
            {"Aço", f.sg_aco->Cells(1, 2)},
            {"Tensão de escoamento(fy)", w.MPa(chapa.fy)},
            {"Tensão de ruptura(fu)", w.MPa(chapa.fu)}});
  w.Tabela("Espaçamentos", 5,
           {{"Espaçamento vertical entre furo e borda(e1)", mm(celula::e1)},
            {"Espaçamento horizontalentre furo e borda(e2)", mm(celula::e2)},
            {"Espaçamento entre furos(s)", mm(celula::s)},
            {"Distância entre o centro do furo e a mesa da viga(g)", mm(celula::g)}});
  if (e.nervuras) {
    w.Tabela("Nervuras", 6,
             {{"Espessura das nervuras(tn)", mm(celula::tn)},
              {"Altura das nervuras(bn)", mm(celula::bn)},
              {"Aço", f.sg_aco->Cells(1, 1)},
              {"Tensão de escoamento(fy)", w.MPa(nervuras.fy)},
              {"Tensão de ruptura(fu)", w.MPa(nervuras.fu)}});
  }
  w.Tabela("Viga", 5,
           {{"Tipo", f.lbl_perfil1->Caption()},
            {"Aço", f.sg_aco->Cells(1, 0)},
            {"Tensão de escoamento(fy)", w.MPa(viga.fy)},
            {"Tensão de ruptura(fu)", w.MPa(viga.fu)}});

  Tfres& res = *f.Resumo();
  res.IniciarTabela(e.nervuras ? 9 : 8, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil1->Caption());
  res.AdicionarLinhaTabela("Solda", f.lbl_solda->Caption());
  res.AdicionarLinhaTabela("Parafusos", w.Numero(static_cast<float>(FuracaoDoItem(e.item).n)) + "x" +
                                            w.Numero(v.Real(celula::db)) + " mm " + " do tipo " + f.Label36->Caption());
  if (e.nervuras)
    res.AdicionarLinhaTabela("Nervura", w.Numero(v.Real(celula::bn)) + "x" + w.Numero(v.Real(celula::tn)) + " mm ");
  res.AdicionarLinhaTabela("Chapa de topo",
                           w.Numero(v.Real(celula::bch)) + "x" + w.Numero(v.Real(celula::tch)) + " mm");
  res.AdicionarLinhaTabela("Esforço normal atuante(Nsd)", f.ForcaDigitada(e.Nsd));
  res.AdicionarLinhaTabela("Esforço cortante atuante(Vsd)", f.ForcaDigitada(e.Vsd));
  res.AdicionarLinhaTabela("Momento fletor atuante(Msd)", f.MomentoDigitado(e.Msd));
  res.InserirTabela();
  res.AdicionarLinha("", kEstiloNormal, 0);
}

// A resistance picture with its value and description.
void Resistencia(Escrita& w, std::string_view figura, const std::string& valor, std::string_view descricao = {}) {
  w.Formula(figura, valor);
  if (!descricao.empty()) w.Acrescentar(std::string(descricao));
}

void MesasEAlma(Escrita& w, const Resultado& r) {
  const Mesas& m = r.mesas;
  w.Vazia();
  w.Nivel1("Verificação das mesas da viga");
  w.Titulo2("Esforço máximo nas mesas da viga");
  w.Linha("fndt = ", w.Tensao(m.tracionada.S), "    Tensão máxima atuante na mesa tracionada.");
  Resistencia(w, "fig1_zuz7.bmp", w.Tensao(m.tracionada.R), kResistencia);
  w.Fim(m.tracionada.v, Fim("fig2_zuz7.bmp", "fig3_zuz7.bmp", kReverViga, "fig4_zuz7.bmp"));

  w.Vazia();
  w.Titulo2("Verificação da mesa comprimida");
  w.Linha("Qs = ", w.Numero(m.qs.Qs), "    coeficiente de flambagem.");
  w.Linha("fndc = ", w.Tensao(m.comprimida.S), "    Tensão máxima atuante na mesa comprimida.");
  w.Fim(m.comprimida.v, Fim("fig6_zuz7.bmp", "fig7_zuz7.bmp", kReverViga, "fig8_zuz7.bmp"));

  const SoldaMesas& sm = r.soldaMesas;
  w.Vazia();
  w.Nivel1("Verificação da ligação das mesa com a chapa de topo");
  w.Titulo2("Ligação com solda de filete");
  w.Linha("Lw = ", w.Comprimento(sm.Lw), "    Comprimento de solda nas mesas (2·bf − tw).");
  w.Linha("A = ", w.Area(sm.A), "    Área de solda.");
  w.Linha("Fmax = ", w.Forca(m.Fmax), "    Força máxima na viga.");
  Resistencia(w, "fig10_zuz7.bmp", w.Forca(sm.Rmb), "    Resistência do metal base.");
  Resistencia(w, "fig11_zuz7.bmp", w.Forca(sm.Rmw), "    Resistência do metal da solda.");
  Resistencia(w, "fig9_zuz7.bmp", w.Forca(sm.v.R));
  w.Fim(sm.v.v, Fim("fig12_zuz7.bmp", "fig13_zuz7.bmp", kReforcarSolda, "fig14_zuz7.bmp"));

  const Alma& a = r.alma;
  w.Vazia();
  w.Nivel1("Verificação da alma da viga");
  w.Titulo2("Verificação da tensão normal na alma");
  w.Linha("fndalma = ", w.Tensao(a.normal.S), "    Tensão normal na alma da viga.");
  Resistencia(w, "fig15_emvvct.bmp", w.Tensao(a.normal.R), kResistencia);
  w.Fim(a.normal.v, Fim("fig16_zuz7.bmp", "fig17_zuz7.bmp", kReverViga, "fig18_zuz7.bmp"));

  w.Vazia();
  w.Titulo2("Verificação da tensão cisalhante na alma");
  w.Linha("fvdalma = ", w.Tensao(a.cortante.S), "    Tensão cisalhante na alma da viga.");
  Resistencia(w, "fig19_emvvct.bmp", w.Tensao(a.cortante.R), kResistencia);
  w.Fim(a.cortante.v, Fim("fig20_zuz7.bmp", "fig21_zuz7.bmp", kReverViga, "fig22_zuz7.bmp"));

  const SoldaTensao& sa = r.soldaAlma;
  w.Vazia();
  w.Titulo2("Verificação da solda da alma à chapa de topo");
  w.Linha("fr = ", w.Tensao(sa.v.S), "    Tensão resultante da solda.");
  Resistencia(w, "fig24_zuz7.bmp", w.Tensao(sa.rmb), "    Resistência do metal base.");
  Resistencia(w, "fig25_zuz7.bmp", w.Tensao(sa.rmw), "    Resistência do metal da solda.");
  Resistencia(w, "fig23_zuz7.bmp", w.Tensao(sa.v.R));
  w.Fim(sa.v.v, Fim("fig26_zuz7.bmp", "fig27_zuz7.bmp", kReforcarSolda, "fig28_zuz7.bmp"));
}

void ChapaDeTopo(Tfemvvct& f, Escrita& w, const Entradas& e, const Resultado& r) {
  const ChapaTopo& c = r.chapa;
  w.Vazia();
  w.Nivel1("Verificação da chapa de topo");
  w.Titulo2("Verificação da espessura mínima");
  w.Linha("Msd = ", w.Momento(c.Mch), "    Momento atuante na chapa.");
  w.Linha("bch = ", w.Comprimento(e.bch), "    Largura da chapa de topo.");
  w.Linha("tch = ", w.Comprimento(e.tch), "    Espessura da chapa de topo.");
  Resistencia(w, "fig29_zuz7.bmp", w.Comprimento(c.espessura.S));
  w.Fim(c.espessura.v, Fim("fig30_zuz7.bmp", "fig31_zuz7.bmp", "    Aumentar a espessura da chapa de topo."));

  // Prying, only without ribs. A plate that cannot carry it (α above 1.0) fails the connection,
  // with an entry of its own in the summary.
  if (r.alavanca) {
    const Alavanca& a = *r.alavanca;
    f.Relatorio()->subTitulo = std::string(kTituloResumoAlavanca);
    f.RelatorioVerificacao("alfa1.bmp", a.alfa, "A chapa não suporta o efeito alavanca.", true);
    w.Vazia();
    if (a.existe) {
      w.Vazia();
      w.Texto("A espessura mínima para não haver efeito alavanca, sem considerar o acréscimo de força Q deve ser " +
              w.Comprimento(a.tp) + ".");
      if (a.Q != 0.0f) {
        w.Vazia();
        w.Texto("Q= " + w.Forca(a.Q) + "    Acréscimo de força nos parafusos devido ao efeito alavanca.");
      }
    }
  }

  w.Vazia();
  w.Titulo2("Verificação do cisalhamento na chapa de topo");
  w.Linha("Ft = ", w.Forca(r.cisalhamentoChapa.S));
  Resistencia(w, "fig32a_zuz7.bmp", w.Forca(r.cisalhamentoChapa.R), kResistencia);
  w.Fim(r.cisalhamentoChapa.v, Fim("fig33_zuz7.bmp", "fig34_zuz7.bmp", kReverViga, "fig35_zuz7.bmp"));

  const Pressao& p = r.pressao;
  w.Vazia();
  w.Titulo2("Verificação da pressão de contato");
  w.Linha("t = ", w.Comprimento(p.t), "    Espessura da parte conectada");
  w.Linha("lc = ", w.Comprimento(p.lc),
          "    Menor valor entre a distancia entre borda de furos adjacentes e borda da chapa e furo.");
  w.Linha("Fvp = ", w.Forca(p.Fvp), "    Esforço em cada parafuso");
  w.Linha("db = ", w.Comprimento(e.db), "    Diâmetro do parafuso");
  Resistencia(w, "figem1.bmp", w.Forca(p.v.R));
  w.Fim(p.v.v, Fim("figem2.bmp", "figem3.bmp", kReverViga, "figem4.bmp"));
}

void ParafusosDaEmenda(Escrita& w, const Entradas& e, const Resultado& r) {
  const Parafusos& b = r.parafusos;
  w.Vazia();
  w.Nivel1("Verificação dos parafusos");
  w.Titulo2("Verificação do esforço de tração");
  w.Linha("Ftp = ", w.Forca(b.Ftp), "    Força de tração nos parafusos.");
  Resistencia(w, "fig41_zuz7.bmp", w.Area(b.Abe), kResistencia);
  Resistencia(w, "fig42_zuz7.bmp", w.Forca(b.tracao.R), kResistencia);
  w.Fim(b.tracao.v, Fim("fig43_zuz7.bmp", "fig44_zuz7.bmp", kParafusoMaisResistente, "fig45_zuz7.bmp"));

  w.Vazia();
  w.Titulo2("Verificação do cisalhamento");
  w.Linha("Fvp = ", w.Forca(b.corte.S), "    Força de cisalhamento nos parafusos.");
  w.Figura(checks::nbr8800::CorteComoRoscaNoPlano(e.rosca, e.comum) ? "fig46_zuz7.bmp" : "fig47_zuz7.bmp");
  w.Vazia();
  Resistencia(w, "fig48_zuz7.bmp", w.Forca(b.corte.R));
  w.Fim(b.corte.v, Fim("fig49_zuz7.bmp", "fig50_zuz7.bmp", kParafusoMaisResistente, "fig51_zuz7.bmp"));

  w.Vazia();
  w.Titulo2("Verificação da interação Tração + Cisalhamento");
  Resistencia(w, e.rosca ? "zuz7_teste_planocorte.bmp" : "zuz7_teste_semplanocorte.bmp", w.Forca(b.interacao.R));
  if (e.rosca) {
    w.Fim(b.interacao.v, Fim("zuz7_ftp_menorIgual_teste.bmp", "zuz7_ftp_maior_teste.bmp", {}));
  } else {
    w.Fim(b.interacao.v,
          Fim("zuz7_ftp_menorIgual_teste_semplanocorte.bmp", "zuz7_ftp_maior_teste_semplanocorte.bmp", {}));
  }
  Resistencia(w, "emvvct_interacao.bmp", w.Numero(b.elipse.S));
  w.Fim(b.elipse.v, Fim("emvvct_interacao_passa.bmp", "emvvct_interacao_falha.bmp", kParafusoMaisResistente,
                        "emvvct_interacao_razao.bmp"));
}

void SoldaNervura(Escrita& w, const SoldaTensao& s) {
  w.Linha("fr = ", w.Tensao(s.v.S), "    Tensão resultante da solda.");
  Resistencia(w, "fig132_zuz7.bmp", w.Tensao(s.rmb), "    Resistência do metal base.");
  Resistencia(w, "fig133_zuz7.bmp", w.Tensao(s.rmw), "    Resistência do metal da solda.");
  Resistencia(w, "fig131_zuz7.bmp", w.Tensao(s.v.R));
  w.Fim(s.v.v, Fim("fig134_zuz7.bmp", "fig135_zuz7.bmp", kReforcarSolda, "fig136_zuz7.bmp"));
}

void NervurasDaEmenda(Escrita& w, const Nervuras& nv) {
  w.Vazia();
  w.Nivel1("Verificação das dimensões das nervuras");
  w.Vazia();
  w.Linha("bsmax = ", w.Comprimento(nv.largura.R), "    Largura máxima da nervura");
  w.Fim(nv.largura.v, Fim("fig61a_zuz7.bmp", "fig62a_zuz7.bmp", "    Diminuir a largura da nervura"));
  w.Vazia();
  w.Linha("tsmin = ", w.Comprimento(nv.espessura.S), "    Espessura mínima da nervura");
  w.Fim(nv.espessura.v, Fim("fig63a_zuz7.bmp", "fig64a_zuz7.bmp", "    Aumentar a espessura da nervura"));

  w.Vazia();
  w.Nivel1("Verificação da solda das nervuras");
  w.Titulo2("Solda das nervuras na chapa de topo");
  SoldaNervura(w, nv.soldaChapa);
  w.Vazia();
  w.Titulo2("Solda das nervuras nas mesas da viga");
  SoldaNervura(w, nv.soldaMesas);
}

}  // namespace

bool Tfemvvct::Calcular() {
  Escrita w(*this);
  const AcoElemento viga = AcoDoElemento(*this, "Viga");
  const AcoElemento nervuras = AcoDoElemento(*this, "Nervuras");
  const AcoElemento chapa = AcoDoElemento(*this, "Chapa de topo");
  Opcoes opcoes;
  InteiroDoCombo(cbx_np);  // no item chosen: the first
  opcoes.item = cbx_np->ItemIndex();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.nervuras = cbx_nerv->Checked();
  opcoes.avaliarAlavanca = Zuz().iea;
  Entradas e = LerEntradas(Valores(), {viga.fy, viga.fu}, {nervuras.fy, nervuras.fu}, {chapa.fy, chapa.fu}, opcoes,
                           w.UnidadeForca(), TextoUnidade(false, true));
  e.comum = checks::nbr8800::ParafusoComum(Label36->Caption(), e.fub);
  Cabecalho(*this, w, e);
  DadosDeEntrada(*this, w, e);
  // Without a clear web between the copes the web and flange forces have no meaning.
  if (!GeometriaValida(e)) {
    ConfirmarValor(std::string(kMensagemGeometria), nullptr);
    Relatorio()->AdicionarLinha(std::string(kMensagemGeometria), kEstiloFalha, 0, false);
    return false;
  }
  const Resultado r = emvvct::Calcular(e, Valores());
  MesasEAlma(w, r);
  ChapaDeTopo(*this, w, e, r);
  ParafusosDaEmenda(w, e, r);
  if (r.nervuras) NervurasDaEmenda(w, *r.nervuras);
  w.Vazia();
  w.Nivel1(checks::kTituloPernasFilete);
  w.Vazia();
  checks::EscreverPernasFilete(*this, r.pernas);
  return true;
}

}  // namespace pelvarn::splice_tube_endplate
