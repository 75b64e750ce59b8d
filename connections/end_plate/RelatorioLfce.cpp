// Tlfce::Calcular: the calculation of the flexible end-plate connection (Lfce.h) written into the
// report and the summary: the input data, the plate height test and nine checks.

#include <string>
#include <vector>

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

struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

// One input table, first in the summary, then in the report, each followed by an empty line.
void Tabela(Tlfce& f, Escrita& w, std::string_view titulo, const std::vector<LinhaTabela>& conteudo) {
  const int linhas = static_cast<int>(conteudo.size()) + 1;
  Tfres& res = *f.Resumo();
  res.IniciarTabela(linhas, 2, kLarguraTabela);
  res.larguraValor = kLarguraValor;
  res.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) res.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  res.InserirTabela();
  res.AdicionarLinha("", kEstiloNormal, 0);

  Tfrtf& rtf = *f.Relatorio();
  rtf.IniciarTabela(linhas, 2, kLarguraTabela);
  rtf.larguraValor = kLarguraValor;
  rtf.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& linha : conteudo) rtf.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  rtf.InserirTabela();
  w.Vazia();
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
  vcl::TImage figura(nullptr);
  figura.SetName("im_rel");
  figura.SetWidth(visivel->Width());
  figura.SetHeight(visivel->Height());
  f.DesenharImagem(0, 0, &figura, visivel);
  f.Relatorio()->AdicionarImagem(figura);
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
}

void DadosDeEntrada(Tlfce& f, Escrita& w, int n) {
  const vcl::TStringGrid& grade = *f.sg_aco;
  auto texto = [&](int m, std::string_view unidade) { return f.Entrada(m)->Text() + " " + std::string(unidade); };
  Tabela(f, w, "Dados de entrada",
         {{"Viga", f.lbl_perfil1->Caption()},
          {RotuloAco(grade, 0), grade.Cells(1, 0)},
          {"Pilar", f.lbl_perfil2->Caption()},
          {RotuloAco(grade, 1), grade.Cells(1, 1)},
          {"NSd", texto(7, w.UnidadeForca())},
          {"VSd", texto(8, w.UnidadeForca())}});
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

void Fim(Escrita& w, const Verificacao& v, std::string_view passou, std::string_view falhou, std::string_view razao) {
  w.Comparacao(v.passou, passou, falhou);
  w.Razao(razao, v.razao);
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
  w.Formula(e.rosca ? "LCHE_02.bmp" : "LCHE_03.bmp", w.Forca(c.FvRd));
  Fim(w, c.v, "LCHE_04.bmp", "LCHE_05.bmp", "LCHE_06.bmp");

  if (r.tracaoParafusos) {
    const TracaoParafusos& t = *r.tracaoParafusos;
    AbrirEtapa(w, Etapa::TracaoParafusos);
    w.Paragrafo("Ab = " + w.Area(static_cast<float>(t.Ab)) + kSeparador + "Área da seção transversal dos parafusos");
    w.Vazia();
    w.Acrescentar("Fbt = " + w.Forca(static_cast<float>(t.Fbt)) + kSeparador + "Força de tração nos parafusos");
    w.Formula("LCHE_40.bmp", w.Forca(static_cast<float>(t.FtRd)),
              kSeparador + "Força resistente de cálculo à tração");
    w.Comparacao(t.passou, "LCHE_41.bmp", "LCHE_42.bmp");
    w.Razao("LCHE_43.bmp", t.razao);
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
    w.Formula(p.pressao->limitadaPeloDiametro ? "LCHE_09.bmp" : "LCHE_08.bmp", w.Forca(p.pressao->v.Rd),
              " Força resistente de cálculo à pressão de contato");
    Fim(w, p.pressao->v, "LCHE_11.bmp", "LCHE_12.bmp", "LCHE_13.bmp");
  }
}

void ChapaAlmaSoldas(Escrita& w, const Resultado& r) {
  const CisalhamentoChapa& cc = *r.cisalhamentoChapa;
  AbrirEtapa(w, Etapa::CisalhamentoChapa);
  w.Linha("df = " + w.Comprimento(cc.df) + " Diâmetro do furo");
  w.Formula(cc.secaoLiquida ? "LCHE_15.bmp" : "LCHE_14.bmp", w.Forca(cc.v.Rd),
            " Resistência à ruptura da seção líquida");
  Fim(w, cc.v, "LCHE_17.bmp", "LCHE_18.bmp", "LCHE_19.bmp");

  const CisalhamentoAlmaViga& ca = *r.cisalhamentoAlmaViga;
  AbrirEtapa(w, Etapa::CisalhamentoAlmaViga);
  w.Formula("LCHE_20.bmp", w.Forca(ca.VwRd), " Resistência ao cisalhamento da alma da viga");
  Fim(w, ca.v, "LCHE_21.bmp", "LCHE_22.bmp", "LCHE_23.bmp");

  const FlexaoChapa& fc = *r.flexaoChapa;
  AbrirEtapa(w, Etapa::FlexaoChapa);
  w.Formula("LCHE_24.bmp", w.Forca(fc.FtRd), " Resistência à flexão da chapa");
  w.Linha("Ft = " + w.Forca(fc.Ft));
  Fim(w, fc.v, "LCHE_25.bmp", "LCHE_26.bmp", "LCHE_27.bmp");

  const SoldaMesas& sm = *r.soldaMesas;
  AbrirEtapa(w, Etapa::SoldaMesas);
  w.Linha("A = " + w.Area(sm.Aw) + "  Área de solda nas mesas das vigas");
  w.Linha("fr = " + w.Forca(sm.fr) + "  Força resultante");
  w.Formula(sm.metalSolda ? "LCHE_29.bmp" : "LCHE_28.bmp", w.Forca(sm.v.Rd));
  Fim(w, sm.v, "LCHE_31.bmp", "LCHE_32.bmp", "LCHE_33.bmp");

  const SoldaAlma& sa = *r.soldaAlma;
  AbrirEtapa(w, Etapa::SoldaAlma);
  w.Linha("fr = " + w.Tensao(sa.fr) + "  Tensão resultante na alma da viga");
  w.Formula(sa.metalSolda ? "LCHE_35.bmp" : "LCHE_34.bmp", w.Tensao(sa.v.Rd));
  Fim(w, sa.v, "LCHE_37.bmp", "LCHE_38.bmp", "LCHE_39.bmp");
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

  Escrita w(*this);
  const lfce::Entradas e = lfce::LerEntradas(Valores(), acos, opcoes, w.UnidadesExibicao());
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
