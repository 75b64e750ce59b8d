// Tlfce::Calcular: the calculation of the flexible end-plate connection (Lfce.h) written into the
// report and the summary: the input data, the plate height test and nine checks.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/end_plate/Escrita.h"
#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/FormularioComum.h"
#include "connections/end_plate/Lfce.h"

namespace pelvarn::end_plate {

namespace {

using namespace lfce;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValor = 280;
constexpr int kParagrafoTitulo = 4;
const std::string kSeparador = "      ";

// One input table into the summary or the report window.
template <class Janela>
void InserirTabela(Janela& janela, std::string_view titulo, const std::vector<LinhaTabela>& conteudo) {
  janela.IniciarTabela(static_cast<int>(conteudo.size()) + 1, 2, kLarguraTabela);
  janela.larguraValor = kLarguraValor;
  janela.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) janela.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  janela.InserirTabela();
}

// One input table in the report, followed by an empty line.
void TabelaRelatorio(Tlfce& f, Escrita& w, std::string_view titulo, const std::vector<LinhaTabela>& conteudo) {
  InserirTabela(*f.Relatorio(), titulo, conteudo);
  w.Vazia();
}

// One input table, first in the summary, then in the report, each followed by an empty line.
void Tabela(Tlfce& f, Escrita& w, std::string_view titulo, const std::vector<LinhaTabela>& conteudo) {
  InserirTabela(*f.Resumo(), titulo, conteudo);
  f.Resumo()->AdicionarLinha("", kEstiloNormal, 0);
  TabelaRelatorio(f, w, titulo, conteudo);
}

// The label of an element's steel: the word and the element of that grid row.
std::string RotuloAco(const vcl::TStringGrid& grade, int linha) { return "Aço " + grade.Cells(0, linha); }

void Cabecalho(Tlfce& f, Escrita& w) {
  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("LIGAÇÃO VIGA-PILAR FLEXÍVEL COM CHAPA DE EXTREMIDADE", kEstiloTitulo, kParagrafoTitulo,
                                false);
  // The picture of the layout the form shows, drawn into the report's picture buffer.
  vcl::TImage* visivel = f.im_2->Visible() ? f.im_2 : f.im_1;
  f.AdicionarFiguraComposta(*visivel, visivel->Width(), visivel->Height());
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
}

void DadosDeEntrada(Tlfce& f, Escrita& w, int n) {
  const vcl::TStringGrid& grade = *f.sg_aco;
  auto texto = [&](int m, std::string_view unidade) { return f.Entrada(m)->Text() + " " + std::string(unidade); };
  std::vector<LinhaTabela> dados = {{"Viga", f.lbl_perfil1->Caption()},
                                    {RotuloAco(grade, 0), grade.Cells(1, 0)},
                                    {"Pilar", f.lbl_perfil2->Caption()},
                                    {RotuloAco(grade, 1), grade.Cells(1, 1)}};
  const std::vector<LinhaTabela> forcas = {{"NSd", texto(7, w.UnidadeForca())}, {"VSd", texto(8, w.UnidadeForca())}};
  // The host library gives the forces of each load combination a report table of their own.
  if (NaBibliotecaHost()) {
    Tabela(f, w, "Dados de entrada", dados);
    TabelaRelatorio(f, w, f.TituloSolicitacoes(), forcas);
  } else {
    dados.insert(dados.end(), forcas.begin(), forcas.end());
    Tabela(f, w, "Dados de entrada", dados);
  }
  Tabela(f, w, "Parafusos",
         {{"Tipo", f.Label36->Caption()}, {"Número", std::to_string(n)}, {"Diâmetro", texto(10, "mm")}});
  Tabela(f, w, "Solda",
         {{"Eletrodo", f.lbl_solda->Caption()}, {"bww(alma)", texto(6, "mm")}, {"bwf(mesa)", texto(20, "mm")}});

  // s always; the other distances only where the layout has them.
  std::vector<LinhaTabela> espacamento = {{"s", texto(28, "mm")}};
  const std::pair<int, std::string_view> distancias[] = {{29, "g"}, {30, "e1"}, {31, "e2"}, {32, "e3"}, {55, "e4"}};
  for (const auto& [m, rotulo] : distancias) {
    if (f.Entrada(m)->Enabled()) espacamento.push_back({std::string(rotulo), texto(m, "mm")});
  }
  Tabela(f, w, "Espaçamento", espacamento);
}

// ----- The checks: an empty line, the heading, an empty line; then the lines and the ending.

void AbrirEtapa(Escrita& w, Etapa etapa) {
  w.Vazia();
  w.Titulo1(TitulosDe(etapa).titulo);
  w.Vazia();
}

void AlturaDaChapa(Escrita& w) {
  w.Vazia();
  w.Formulario().Relatorio()->AdicionarLinha(std::string(TitulosDe(Etapa::AlturaChapa).titulo), kEstiloTitulo, 0,
                                             false);
  w.Vazia();
  w.Linha("A altura da chapa é diferente da altura da alma da viga.");
  w.Formulario().RelatorioFalha();
  w.Vazia();
  w.Linha("Rever os espaçamentos");
}

void Parafusos(Escrita& w, const Entradas& e, const Resultado& r) {
  const CorteParafusos& c = *r.corteParafusos;
  AbrirEtapa(w, Etapa::CorteParafusos);
  w.Linha("n = " + std::to_string(e.n) + kSeparador + "número de parafusos");
  w.Formula("LCHE_01.bmp", w.Forca(c.Vd));
  w.Paragrafo("Ap = " + w.Area(c.Ap) + kSeparador + "Área da seção transversal dos parafusos");
  w.Formula(checks::nbr8800::CorteComoRoscaNoPlano(e.rosca, e.comum) ? "LCHE_02.bmp" : "LCHE_03.bmp", w.Forca(c.FvRd));
  w.Fim(c.v, {.passou = "LCHE_04.bmp", .falhou = "LCHE_05.bmp", .razao = "LCHE_06.bmp"});

  if (r.tracaoParafusos) {
    const TracaoParafusos& t = *r.tracaoParafusos;
    AbrirEtapa(w, Etapa::TracaoParafusos);
    w.Paragrafo("Ab = " + w.Area(static_cast<float>(t.Ab)) + kSeparador + "Área da seção transversal dos parafusos");
    w.Vazia();
    w.Acrescentar("Fbt = " + w.Forca(static_cast<float>(t.Fbt)) + kSeparador + "Força de tração nos parafusos");
    w.Formula("LCHE_40.bmp", w.Forca(static_cast<float>(t.FtRd)),
              kSeparador + "Força resistente de cálculo à tração");
    w.Fim(t.v, {.passou = "LCHE_41.bmp", .falhou = "LCHE_42.bmp", .razao = "LCHE_43.bmp"});
  }

  if (r.interacaoParafusos) {
    // The sum of the squares is the usage: its ratio line compares it with 1.0.
    const InteracaoParafusos& i = *r.interacaoParafusos;
    AbrirEtapa(w, Etapa::InteracaoParafusos);
    Verificacao v = Verificar(i.soma, 1.0f);
    v.passou = i.passou;
    // Bolts with no resistance fail with no usage to show, whatever the squares give.
    if (!i.passou && !(i.soma > 1.0f)) v.razao.reset();
    w.Fim(v, {.passou = "LCHE_44.bmp", .falhou = "LCHE_45.bmp", .razao = "LCHE_46.bmp"});
  }

  const struct {
    Etapa etapa;
    const PressaoContato* pressao;
    std::string_view distancia;
  } pressoes[] = {{Etapa::PressaoEntreFuros, &*r.pressaoEntreFuros, " Distância entre furos"},
                  {Etapa::PressaoFuroBorda, &*r.pressaoFuroBorda, " Distância entre furo e borda"}};
  for (const auto& p : pressoes) {
    AbrirEtapa(w, p.etapa);
    w.Formula("LCHE_07.bmp", w.Comprimento(p.pressao->lf), p.distancia);
    const float chapa = p.pressao->limitadaPeloDiametro ? p.pressao->Rc2 : p.pressao->Rc1;
    w.Formula(p.pressao->limitadaPeloDiametro ? "LCHE_09.bmp" : "LCHE_08.bmp", w.Forca(chapa),
              " Força resistente de cálculo à pressão de contato");
    if (p.pressao->mesaPilar) {
      w.Formula("LCHE_10.bmp", w.Forca(p.pressao->mesaPilar->FcRd),
                " Força resistente de cálculo à pressão de contato na mesa do pilar");
    }
    w.Fim(p.pressao->v, {.passou = "LCHE_11.bmp", .falhou = "LCHE_12.bmp", .razao = "LCHE_13.bmp"});
  }
}

void ChapaAlmaSoldas(Escrita& w, const Resultado& r) {
  const CisalhamentoChapa& cc = *r.cisalhamentoChapa;
  AbrirEtapa(w, Etapa::CisalhamentoChapa);
  w.Linha("df = " + w.Comprimento(cc.df) + " Diâmetro do furo");
  w.Formula(cc.secaoLiquida ? "LCHE_15.bmp" : "LCHE_14.bmp", w.Forca(cc.v.Rd),
            " Resistência à ruptura da seção líquida");
  w.Fim(cc.v, {.passou = "LCHE_17.bmp", .falhou = "LCHE_18.bmp", .razao = "LCHE_19.bmp"});

  const CisalhamentoAlmaViga& ca = *r.cisalhamentoAlmaViga;
  AbrirEtapa(w, Etapa::CisalhamentoAlmaViga);
  w.Formula("LCHE_20.bmp", w.Forca(ca.VwRd), " Resistência ao cisalhamento da alma da viga");
  w.Fim(ca.v, {.passou = "LCHE_21.bmp", .falhou = "LCHE_22.bmp", .razao = "LCHE_23.bmp"});

  const FlexaoChapa& fc = *r.flexaoChapa;
  AbrirEtapa(w, Etapa::FlexaoChapa);
  w.Linha("Ft,Rd = 4·hw·tch²·fy/(6·s·1,10) = " + w.Forca(fc.FtRd) +
          " Resistência à flexão da chapa (fora do seu plano: módulo hw·tch²/6)");
  w.Linha("Ft = " + w.Forca(fc.Ft));
  w.Fim(fc.v, {.passou = "LCHE_25.bmp", .falhou = "LCHE_26.bmp", .razao = "LCHE_27.bmp"});

  const SoldaMesas& sm = *r.soldaMesas;
  AbrirEtapa(w, Etapa::SoldaMesas);
  w.Linha("Lw = " + w.Comprimento(sm.Lw) + "  Comprimento de solda nas mesas das vigas (2·bf − tw)");
  w.Linha("A = " + w.Area(sm.Aw) + "  Área de solda nas mesas das vigas");
  w.Linha("fr = " + w.Forca(sm.fr) + "  Força resultante");
  w.Formula(sm.metalSolda ? "LCHE_29.bmp" : "LCHE_28.bmp", w.Forca(sm.v.Rd));
  w.Fim(sm.v, {.passou = "LCHE_31.bmp", .falhou = "LCHE_32.bmp", .razao = "LCHE_33.bmp"});

  const SoldaAlma& sa = *r.soldaAlma;
  AbrirEtapa(w, Etapa::SoldaAlma);
  w.Linha("fr = " + w.Tensao(sa.fr) + "  Tensão resultante na alma da viga");
  w.Formula(sa.metalSolda ? "LCHE_35.bmp" : "LCHE_34.bmp", w.Tensao(sa.v.Rd));
  w.Fim(sa.v, {.passou = "LCHE_37.bmp", .falhou = "LCHE_38.bmp", .razao = "LCHE_39.bmp"});

  AbrirEtapa(w, Etapa::DimensoesSoldas);
  checks::EscreverPernasFilete(w.Formulario(), r.pernas);
}

}  // namespace

bool Tlfce::Calcular() {
  lfce::Acos acos;
  acos.viga = AcoDoElemento(*this, kElementoViga);
  acos.pilar = AcoDoElemento(*this, kElementoPilar);
  acos.chapa = AcoDoElemento(*this, kElementoChapa);
  lfce::Opcoes opcoes;
  opcoes.n = NumeroParafusos();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.variante = ConstrucaoAtual();

  Escrita w(*this);
  lfce::Entradas e = lfce::LerEntradas(Valores(), acos, opcoes, w.UnidadesExibicao());
  e.comum = checks::nbr8800::ParafusoComum(Label36->Caption(), e.fub);
  Progresso(Valores()).Marcar(progresso::kEntradas);
  Cabecalho(*this, w);
  DadosDeEntrada(*this, w, e.n);

  const Resultado r = lfce::Calcular(e, Valores());
  if (!r.alturaChapa.passou) {
    AlturaDaChapa(w);
    return false;
  }
  Parafusos(w, e, r);
  ChapaAlmaSoldas(w, r);
  return true;
}

}  // namespace pelvarn::end_plate
