// Tfemtc::Calcular: the calculation of the tube-to-plate splice (Emtc.h) written into the report
// and the summary: the input data and the checks of the plate and the tube in tension, the
// tear-out to the edge and between holes, the bearing and the bolt shear.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_tube_endplate/Comum.h"
#include "connections/splice_tube_endplate/Emtc.h"
#include "connections/splice_tube_endplate/Escrita.h"
#include "connections/splice_tube_endplate/F_emtc.h"

namespace pelvarn::splice_tube_endplate {

namespace {

using namespace emtc;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;

const std::string kDescricaoN = "    Esforço atuante na barra.";

constexpr FimVerificacao kFimTracao = {"fig9_tubo.bmp", "fig10_tubo.bmp", "    Reforçar a chapa.", false,
                                       "fig11_tubo.bmp"};
constexpr FimVerificacao kFimApoio = {"fig16_tubo.bmp", "fig17_tubo.bmp", "", true, "fig18_tubo.bmp"};
constexpr FimVerificacao kFimCorte = {"fig22_tubo.bmp", "fig23_tubo.bmp", "", true, "fig24_tubo.bmp"};

std::string Texto(Tfpai& f, int celula, std::string_view unidade) {
  return f.FormatarValor(f.Valores().Real(celula)) + std::string(unidade);
}
// A design force's cell in the display unit, as it was typed.
std::string TextoDigitado(Tfpai& f, int celula, std::string_view unidade) {
  return f.FormatarDigitado(f.Valores().Real(celula)) + std::string(unidade);
}

void Cabecalho(Tfemtc& f, Escrita& w) {
  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  w.Vazia();
  w.TituloRelatorio("EMENDA DE TUBO EM CHAPA", "emtc.bmp");
  w.Titulo1("DADOS DE ENTRADA");
}

void DadosDeEntrada(Tfemtc& f, Escrita& w) {
  const std::string forca = " " + w.UnidadeForca();
  const AcoElemento chapa = AcoDoElemento(f, "Chapa");
  const AcoElemento tubo = AcoDoElemento(f, "Tubo");
  auto mpa = [&f](float x) { return f.FormatarValor(x) + " MPa"; };
  w.Tabela("Solicitações de cálculo", 2, {{"Esforço atuante na barra(Nsd)", TextoDigitado(f, celula::Nsd, forca)}});
  w.Tabela("Parafusos", 8,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamento do parafuso(fy)", Texto(f, celula::fyb, " MPa")},
            {"Tensão de ruptura dos parafusos(fu)", Texto(f, celula::fub, " MPa")},
            {"Diâmetro", Texto(f, celula::d, " mm")},
            {"Número de linhas de parafusos no sentido da força(nLn)", Texto(f, celula::nLn, "")},
            {"Número de linhas de parafusos no sentido perpendicular à força(nLp)", Texto(f, celula::nLp, "")},
            {"Rosca", f.cbx_rosca->Checked() ? "Inclusa no plano de corte" : "Não inclusa no plano de corte"}});
  w.Tabela("Chapa de ligação", 5,
           {{"Espessura da chapa(tc)", Texto(f, celula::tc, " mm")},
            {"Aço", AcoDaGrade(*f.sg_aco, "Chapa")},
            {"Tensão de escoamento(fy)", mpa(chapa.fy)},
            {"Tensão de ruptura(fu)", mpa(chapa.fu)}});
  w.Tabela("Espaçamentos", 6,
           {{"Distância entre furo e borba na direção da solicitação(eh)", Texto(f, celula::eh, " mm")},
            {"Distância entre furo e borda na direção perpendicular a solicitação(e1)", Texto(f, celula::e1, " mm")},
            {"Distância entre furo e borda na direção perpendicular à solicitação(e2)", Texto(f, celula::e2, " mm")},
            {"Espaçamento entre furos na direção perpendicular à solicitação(g)", Texto(f, celula::g, " mm")},
            {"Espaçamento entre furos na direção da solicitação(s)", Texto(f, celula::s, " mm")}});
  w.Tabela("Tubo", 5,
           {{"Perfil", f.lbl_perfil1->Caption()},
            {"Aço", AcoDaGrade(*f.sg_aco, "Tubo")},
            {"Tensão de escoamento(fy)", mpa(tubo.fy)},
            {"Tensão de ruptura(fu)", mpa(tubo.fu)}});

  Tfres& res = *f.Resumo();
  res.IniciarTabela(5, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil1->Caption());
  res.AdicionarLinhaTabela("Parafusos", "nLn=" + Texto(f, celula::nLn, "") + " nLp=" + Texto(f, celula::nLp, "") +
                                            " x " + Texto(f, celula::d, " mm ") + " do tipo " + f.Label36->Caption());
  res.AdicionarLinhaTabela("Chapa", Texto(f, celula::tc, " mm"));
  res.AdicionarLinhaTabela("Esforço atuante na barra(Nsd)", TextoDigitado(f, celula::Nsd, forca));
  res.InserirTabela();
  res.AdicionarLinha("", kEstiloNormal, 0);
}

void CoeficienteReducao(Escrita& w, const CoeficienteCt& ct, std::string_view descricao) {
  if (ct.figura.empty()) return;
  w.Figura(ct.figura);
  if (ct.comValor) w.Acrescentar(" = " + w.Numero(ct.Ct) + std::string(descricao));
}

void FimTracao(Escrita& w, const Tracao& tr) {
  w.Formula(tr.r.escoamento ? "fig7_tubo.bmp" : "fig8_tubo.bmp", w.Forca(tr.r.R));
  w.Fim(tr.v, kFimTracao);
}

void TracaoChapa(Escrita& w, const Entradas& e, const Resultado& r) {
  const Tracao& tr = r.chapa;
  w.Titulo1("Verificação da chapa submetida à tração");
  w.Titulo2("Determinação do coeficiente de redução da área líquida");
  w.Valor("d = ", w.Comprimento(e.d), "    Diâmetro nominal do parafuso.");
  w.Valor("g = ", w.Comprimento(r.geo.g), "    Espaçamento dos furos na direção perpendicular à solicitação.");
  CoeficienteReducao(w, tr.ct, "    Coeficiente de redução da área líquida.");
  w.Vazia();
  w.Titulo2("Determinação da força normal de tração resistente de cálculo");
  w.Valor("A = ", w.Area(tr.A), "    Área bruta da seção transversal.");
  w.Valor("df = ", w.Comprimento(tr.df), "    Diâmetro do furo.");
  w.Valor("tc = ", w.Comprimento(e.tc), "    Espessura da chapa.");
  w.Valor("Nd = ", w.Forca(e.Nsd), kDescricaoN);
  w.Figura(tr.zigueZague ? "fig6_tubo.bmp" : "fig5_tubo.bmp");
  w.Acrescentar(" = " + w.Area(tr.An) +
                (tr.zigueZague ? "    Área líquida da seção " : "    Área líquida da seção transversal"));
  FimTracao(w, tr);
}

void TracaoTubo(Escrita& w, const Entradas& e, const Resultado& r) {
  const Tracao& tr = r.tubo;
  w.Titulo1("Verificação do perfil submetido à tração");
  w.Titulo2("Determinação do coeficiente de redução da área líquida");
  CoeficienteReducao(w, tr.ct, "    Coeficiente de redução da área líquida");
  w.Vazia();
  w.Titulo2("Determinação da força normal de tração resistente de cálculo");
  w.Valor("A = ", w.Area(tr.A), "    Área bruta da seção transversal.");
  w.Valor("df = ", w.Comprimento(tr.df), "    Diâmetro do furo.");
  w.Valor("t = ", w.Comprimento(e.t), "    Espessura.");
  w.Valor("N = ", w.Forca(tr.S), kDescricaoN);
  w.Figura(tr.zigueZague ? "fig14_tubo.bmp" : "fig13_tubo.bmp");
  w.Acrescentar(" = " + w.Area(tr.An) + "    Área líquida da seção transversal");
  FimTracao(w, tr);
}

void Rasgamento(Escrita& w, std::string_view titulo, const Apoio& a, std::string_view descricaoE) {
  w.Titulo1(titulo);
  w.Valor("e = ", w.Comprimento(a.e), descricaoE);
  w.Valor("N = ", w.Forca(a.S), kDescricaoN);
  if (a.lfChapa) {
    w.Valor("lf = ", w.Comprimento(*a.lfChapa), "    Distância livre do furo na chapa na direção da força.");
    w.Formula("fig15b_tubo.bmp", w.Forca(a.R));
  } else {
    w.Formula("fig15_tubo.bmp", w.Forca(a.R));
  }
  w.Fim(a.v, kFimApoio);
}

void PressaoContato(Escrita& w, const Apoio& a) {
  w.Titulo1("Pressão de contato");
  w.Valor("N = ", w.Forca(a.S), kDescricaoN);
  w.Formula("fig19_tubo.bmp", w.Forca(a.R));
  w.Fim(a.v, kFimApoio);
}

void CorteParafuso(Escrita& w, const Corte& c) {
  w.Titulo1("Força cortante no parafuso");
  w.Valor("Ap = ", w.Area(c.Ap), "    Área bruta da seção transversal do parafuso");
  w.Valor("N = ", w.Forca(c.S), kDescricaoN);
  if (c.laminado) {
    // The cold-formed rule beside 6.3.3.2's, whose factor is 0.4 for a common bolt in any situation.
    w.Formula(c.rosca ? "fig20b_tubo.bmp" : c.comum ? "fig21c_tubo.bmp" : "fig21b_tubo.bmp", w.Forca(c.R));
  } else {
    w.Formula(c.rosca ? "fig20_tubo.bmp" : "fig21_tubo.bmp", w.Forca(c.R));
  }
  w.Fim(c.v, kFimCorte);
}

}  // namespace

bool Tfemtc::Calcular() {
  Escrita w(*this);
  const AcoElemento tubo = AcoDoElemento(*this, "Tubo");
  const AcoElemento chapa = AcoDoElemento(*this, "Chapa");
  Entradas e = LerEntradas(Valores(), {tubo.fy, tubo.fu}, {chapa.fy, chapa.fu}, AreaTubo, cbx_rosca->Checked(),
                           w.UnidadeForca());
  e.comum = checks::nbr8800::ParafusoComum(Label36->Caption(), e.fub);
  Cabecalho(*this, w);
  DadosDeEntrada(*this, w);
  const Resultado r = emtc::Calcular(e);
  TracaoChapa(w, e, r);
  TracaoTubo(w, e, r);
  Rasgamento(w, "Rasgamento entre furo e borda", r.borda,
             "    Distância entre o centro do furo e a borda mais próxima na direção da força.");
  if (r.entreFuros) {
    Rasgamento(w, "Rasgamento entre furos", *r.entreFuros,
               "    Distância entre o centro do furo à borda do furo adjacente na direção da força.");
  }
  PressaoContato(w, r.pressao);
  CorteParafuso(w, r.corte);
  return true;
}

}  // namespace pelvarn::splice_tube_endplate
