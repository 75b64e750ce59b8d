// Tfemvv::Calcular: the calculation of the I-profile splice (Emvv.h) written into the report and
// the summary: the input data, the web bolts, the flange bolts, the web plates, the web, the
// flange plates and the flanges.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/Emenda.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_iu/Emvv.h"
#include "connections/splice_iu/Comum.h"
#include "connections/splice_iu/F_emvv.h"

namespace pelvarn::splice_iu {

namespace {

using namespace emvv;

constexpr std::string_view kVigas = "Vigas";
constexpr std::string_view kTalasMesas = "Talas das mesas";
constexpr std::string_view kTalasAlma = "Talas da alma";
constexpr int kParagrafoTituloInterno = 4;
constexpr int kParagrafoTituloExterno = 0;

// ----- the title, the input data of the report and of the summary

void Titulo(Tfemvv& f, Escrita& w, bool talaInterna) {
  if (talaInterna) {
    checks::AbrirRelatorioEmenda(f, w, "EMENDA EM PERFIL I COM TALAS INTERNAS", kParagrafoTituloInterno, "emvv_2.bmp");
  } else {
    checks::AbrirRelatorioEmenda(f, w, "EMENDA EM PERFIL I", kParagrafoTituloExterno, "emvv_1.bmp");
  }
}

void DadosDeEntrada(Tfemvv& f, Escrita& w, const Entradas& e) {
  const ValoresEntrada& v = f.Valores();
  auto mm = [&](int n) { return w.Milimetros(v.Real(n)); };
  auto aco = [&](std::string_view elemento) { return checks::LinhasAco(f, w, elemento, AcoDaGrade(*f.sg_aco, elemento)); };
  auto com = [](std::vector<LinhaTabela> a, const std::vector<LinhaTabela>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  w.Tabela("Solicitações de cálculo", 4,
           {{"Esforço normal de cálculo(Nsd)", f.ForcaDigitada(e.Nsd)},
            {"Esforço cortante de cálculo(Vsd)", f.ForcaDigitada(e.Vsd)},
            {"Momento fletor de cálculo(Msd)", f.MomentoDigitado(e.Msd)}});
  w.Tabela("Parafusos", 12,
           {{"Tipo", f.Label36->Caption()},
            {"Tensão de escoamento dos parafusos(fy)", w.MPa(v.Real(3))},
            {"Tensão de ruptura dos parafusos(fu)", w.MPa(v.Real(4))},
            {"Número de parafusos nas mesas(nm)", w.Numero(e.nLpm * e.npm)},
            {"Número de linhas de parafusos nas mesas(nLpm)", w.Numero(e.nLpm)},
            {"Número de parafusos por linhas nas mesas(npm)", w.Numero(e.npm)},
            {"Número de parafusos na alma(nw)", w.Numero(e.nLpw * e.npw)},
            {"Número de linhas de parafusos na alma(nLpw)", w.Numero(e.nLpw)},
            {"Número de parafusos por linha na alma(npw)", w.Numero(e.npw)},
            {"Diâmetro", mm(27)},
            {"Rosca", e.opcoes.rosca ? "Inclusa no plano de corte" : "NÃO inclusa no plano de corte"}});
  w.Tabela("Talas das mesas - Externa ao perfil", 6,
           com({{"Largura das talas das mesas externas ao perfil(btm1)", mm(22)},
                {"Espessura das talas das mesas(ttm)", mm(21)}},
               aco(kTalasMesas)));
  if (e.opcoes.talaInterna) {
    w.Tabela("Talas das mesas - Interna ao perfil", 5,
             com({{"Largura das talas das mesas internas ao perfil(btm2)", mm(23)}}, aco(kTalasMesas)));
  }
  w.Tabela("Talas da alma", 7,
           {{"Espessura das talas da alma(ttw)", mm(14)},
            {"Espaçamentos vertical entre furo e borda(ev)", mm(15)},
            {"Espaçamento horizontal entre furo e borda(eh)", mm(16)},
            {"Espaçamentos vertical entre furos(s)", mm(17)},
            {"Espaçamento horizontal entre furos(g)", mm(18)},
            {"Espaçamento entre furos das duas vigas(g1)", mm(19)}});
  const bool comSm2 = f.Entrada(46)->Enabled();
  std::vector<LinhaTabela> espacamentos = {
      {"Espaçamentos vertical entre furo e borda(ev)", mm(15)},
      {"Espaçamento entre furos das duas vigas(g1)", mm(19)},
      {"Espaçamentos vertical entre furo e borda nas mesas(em2)", mm(48)},
      {"Espaçamentos vertical entre furos(s)", mm(17)},
      {"Espaçamentos entre furos e borda(em)", mm(24)},
      {"Espaçamento entre furos na mesa da viga(gm2)", mm(47)}};
  if (comSm2) espacamentos.push_back({"Espaçamento entre furos na mesa da viga(sm2)", mm(46)});
  espacamentos.insert(espacamentos.end(), {{"Espaçamento horizontal entre furo e borda(eh)", mm(16)},
                                           {"Espaçamentos entre furos(gm)", mm(25)},
                                           {"Espaçamento horizontal entre furos(g)", mm(18)},
                                           {"Espaçamentos entre os furos das duas partes da ligação(gm1)", mm(26)}});
  w.Tabela("Espaçamentos", comSm2 ? 12 : 11, espacamentos);
  w.Tabela("Viga", 5, com({{"Tipo", f.lbl_perfil1->Caption()}}, aco(kVigas)));

  const std::string parafuso = " mm  do tipo " + f.Label36->Caption();
  checks::ResumoEntradaEmenda(
      f, 9,
      {{"Perfil", f.lbl_perfil1->Caption()},
       {"Parafusos da mesa", w.Numero(e.nLpm * e.npm) + "x" + w.Numero(v.Real(27)) + parafuso},
       {"Parafusos da alma", w.Numero(e.nLpw * e.npw) + "x" + w.Numero(v.Real(27)) + parafuso},
       {"Tala da mesa", mm(21)},
       {"Tala da alma", mm(14)},
       {"Esforço normal atuante(Nsd)", f.ForcaDigitada(e.Nsd)},
       {"Esforço cortante atuante(Vsd)", f.ForcaDigitada(e.Vsd)},
       {"Momento fletor atuante(Msd)", f.MomentoDigitado(e.Msd)}});
}

// ----- bolt groups

// What differs between the web and the flange bolt blocks.
struct TextosGrupo {
  std::string_view secao;        // H1
  std::string_view corte;        // H2 of the shear check
  std::string_view simbolo;      // "Fdw = " or "Fdm = "
  std::string_view figuraRosca, figuraSemRosca;
  FimVerificacao fimCorte;
  bool forcaNoRasgamento;        // the tear-out between holes check prints the force
  FimVerificacao fimRasgamento;
  std::string_view tituloBorda;
};

constexpr std::string_view kConselhoParafusos = "    Adotar parafusos de maior resistência.";
constexpr std::string_view kConselhoAtrito = "    Reforçar a ligação.";

constexpr TextosGrupo kAlma = {
    "Verificação dos parafusos da alma",
    "Verificação dos Parafusos ao Cisalhamento",
    "Fdw = ",
    "fig1_eme.bmp",
    "fig2_eme.bmp",
    {"fig3_eme.bmp", "fig4_eme.bmp", kConselhoParafusos, "fig5_eme.bmp"},
    false,
    {"fig11_eme.bmp", "fig12_eme.bmp", kConselhoParafusos, "fig13_eme.bmp"},
    "Verificação do rasgamento entre furos e borda"};

constexpr TextosGrupo kMesas = {
    "Verificação dos parafusos das mesas",
    "Verificação do Cisalhamento nos Parafusos das Mesas",
    "Fdm = ",
    "fig14_eme.bmp",
    "fig15_eme.bmp",
    {"fig3_eme_.bmp", "fig4_eme_.bmp", kConselhoParafusos, "fig5_eme_.bmp"},
    true,
    {"fig17_eme.bmp", "fig18_eme.bmp", kConselhoParafusos, "fig19_eme.bmp"},
    "Verificação do rasgamento entre furo e borda"};

void GrupoDeParafusos(Escrita& w, const TextosGrupo& t, const GrupoParafusos& g, float Fd, float Fk,
                      bool corteComoRosca) {
  const std::string recuo(kRecuo);
  const std::string explicacao(kExplicacao);
  const CorteParafuso& c = g.corte;
  w.Abrir(t.corte, t.secao);
  w.Linha(recuo + std::string(t.simbolo) + w.Forca(Fd) + explicacao + "Esforço máximo nos parafusos.");
  w.Linha(recuo + "Ab = " + w.Area(c.Ab) + explicacao + "Área da seção do parafuso");
  w.Figura(corteComoRosca ? t.figuraRosca : t.figuraSemRosca, " = " + w.Forca(c.FvRd));
  w.Fim(c.v, t.fimCorte);

  if (g.atritoCalculo) {
    const AtritoCalculo& a = *g.atritoCalculo;
    w.Abrir("Verificação para força cortante de cálculo");
    w.Linha("F = " + w.Forca(a.F) + explicacao + "Esforço de cálculo atuante no parafuso.");
    w.Figura("fig1_atrito.bmp", " = " + w.Numero(a.ca) + explicacao + "Coeficiente médio de atrito.");
    w.Linha("Tb = " + w.Forca(a.Tb) + explicacao + "Força de protensão mínima por parafuso.");
    w.Linha("Ns = " + w.SemUnidade(a.Ns) + explicacao + "Número de planos de deslizamento.");
    w.Figura("fig6_eme.bmp", " = " + w.Forca(a.FfRd) + explicacao + "Resistência de cálculo ao deslizamento.");
    w.Fim(a.v, {"fig3_atrito.bmp", "fig4_atrito.bmp", kConselhoAtrito, "fig5_atrito.bmp"});
  }
  if (g.atritoCaracteristico) {
    const AtritoCaracteristico& a = *g.atritoCaracteristico;
    w.Abrir("Verificação para força cortante característica");
    w.Linha("Ab = " + w.Area(a.Ab) + explicacao + "Área da seção transversal do parafuso.");
    w.Linha("Fp = " + w.Forca(Fk) + explicacao + "Esforço  atuante no parafuso.");
    w.Linha("Fv = " + w.Tensao(a.Fv) + explicacao + "Resistência característica ao corte.");
    w.Figura("fig6_atrito.bmp", " = " + w.Forca(a.FvRk) + explicacao + "Resistência característica.");
    w.Fim(a.v, {"fig7_atrito.bmp", "fig8_atrito.bmp", kConselhoAtrito, "fig9_atrito.bmp"});
  }

  const struct {
    std::string_view titulo;
    const Rasgamento* r;
    std::string_view distancia;
    bool forca;
  } rasgamentos[] = {
      {"Verificação do rasgamento entre furos consecutivos", &g.entreFuros,
       "Distância livre, na direção da força, entre a borda do furo e a borda do furo adjacente.",
       t.forcaNoRasgamento},
      {t.tituloBorda, &g.furoBorda,
       "Distância livre, na direção da força, entre a borda do furo e a borda da parte ligada.", false},
  };
  for (const auto& x : rasgamentos) {
    w.Abrir(x.titulo);
    if (x.forca) w.Linha(recuo + std::string(t.simbolo) + w.Forca(Fd) + explicacao + "Esforço máximo nos parafusos.");
    // A share of the bolt's force tears out along lc (NBR 8800:2008, 6.3.3.3): the report shows it.
    if (x.r->F != Fd)
      w.Linha(recuo + "F = " + w.Forca(x.r->F) + explicacao + "Parcela do esforço no parafuso na direção de lc.");
    w.Linha(recuo + "lc = " + w.Comprimento(x.r->lc) + explicacao + std::string(x.distancia));
    w.Linha(recuo + "tc = " + w.Comprimento(x.r->tc) + explicacao + "Espessura do elemento considerado na conexão.");
    w.Figura("fig10_eme.bmp", " = " + w.Forca(x.r->FcRd));
    w.Fim(x.r->v, t.fimRasgamento);
  }
}

// ----- sections

// A stress check in the common pattern: the stress line (none without a net section), the limit
// picture with its value, the ending.
struct PadraoTensao {
  std::string_view titulo;
  std::string_view simbolo;   // "fvd = " or "fnd = "
  std::string_view descricao; // "Tensão cisalhante." ...
  std::string_view limite;    // the limit picture
  FimVerificacao fim;
};

constexpr std::string_view kConselhoTalas = "    Reforçar as talas.";
constexpr FimVerificacao kFimCisalhante = {"fig21_eme.bmp", "fig22_eme.bmp", kConselhoTalas, "fig23_eme.bmp"};
constexpr FimVerificacao kFimNormal = {"fig25_eme.bmp", "fig26_eme.bmp", kConselhoTalas, "fig27_eme.bmp"};

constexpr PadraoTensao kCisalhanteBruta = {"Verificação da Tensão Cisalhante na Seção Bruta", "fvd = ",
                                           "Tensão cisalhante.", "fig20_eme.bmp", kFimCisalhante};
constexpr PadraoTensao kNormalBruta = {"Verificação da Tensão Normal na Seção Bruta", "fnd = ", "Tensão normal.",
                                       "fig24_eme.bmp", kFimNormal};
constexpr PadraoTensao kCisalhanteLiquida = {"Verificação da Tensão Cisalhante na Seção Líquida", "fvd = ",
                                             "Tensão cisalhante.", "fig28_eme.bmp", kFimCisalhante};
constexpr PadraoTensao kNormalLiquida = {"Verificação da Tensão Normal na Seção Líquida", "fnd = ", "Tensão normal.",
                                         "fig29_eme.bmp", kFimNormal};

void EscreverTensao(Escrita& w, const PadraoTensao& p, const emvv::Tensao& t, std::string_view titulo1 = {}) {
  w.Abrir(p.titulo, titulo1);
  if (t.S) w.Linha(std::string(kRecuo) + std::string(p.simbolo) + w.Tensao(*t.S) + std::string(kExplicacao) +
                   std::string(p.descricao));
  w.Figura(p.limite, " = " + w.Tensao(t.R));
  w.Fim(t.veredito, p.fim);
}

constexpr std::array<std::array<std::string_view, 2>, 3> kFigurasFaixa = {
    {{"fig34_eme.bmp", "fig35_eme.bmp"}, {"fig36_eme.bmp", "fig37_eme.bmp"}, {"fig38_eme.bmp", "fig39_eme.bmp"}}};

void Alma(Escrita& w, const AlmaPerfil& a) {
  const CisalhamentoAlma& c = a.cisalhanteBruta;
  w.Abrir("Verificação da Tensão Cisalhante na Seção Bruta", "Verificação da alma");
  w.Linha(std::string(kRecuo) + "fvd = " + w.Tensao(c.fvd) + std::string(kExplicacao) + "Tensão cisalhante.");
  w.Figura("fig30_eme.bmp", " = " + w.Numero(c.lambda));
  w.Figura("fig31_eme.bmp", " = " + w.Numero(c.lambdaP));
  w.Figura("fig32_eme.bmp", " = " + w.Numero(c.lambdaR));
  w.Figura("fig33_eme.bmp", "= " + w.Tensao(c.fvy));
  const auto& figuras = kFigurasFaixa[static_cast<std::size_t>(c.faixa - 1)];
  w.Figura(figuras[0]);
  w.Figura(figuras[1], "= " + w.Tensao(c.fvRd));
  w.Fim(c.v, {"fig40_eme.bmp", "fig41_eme.bmp", "    Rever as dimensões da alma da viga..", "fig42_eme.bmp"});
  EscreverTensao(w, kCisalhanteLiquida, a.cisalhanteLiquida);
  EscreverTensao(w, kNormalBruta, a.normalBruta);
  EscreverTensao(w, kNormalLiquida, a.normalLiquida);
}

constexpr std::string_view kConselhoMesas = "    Rever as dimensões das mesas da viga.";

void TalasDasMesas(Escrita& w, const TalasMesas& t) {
  const std::string recuo(kRecuo);
  w.Abrir({}, "Verificação das talas das mesas( cobrejuntas )");
  w.Linha(recuo + "Ftm = " + w.Forca(t.Ftm) + std::string(kExplicacao) + "Força atuante nas mesas.");
  w.Linha(recuo + "Atm1 = " + w.Area(t.Atm1) + std::string(kExplicacao) + "Área das talas das mesas.");
  w.Figura("fig44_eme.bmp", " = " + w.Forca(t.NtmRd1));
  w.Figura("fig45_eme.bmp", " = " + w.Forca(t.NtmRd2));
  w.Figura("fig43_eme.bmp", " = " + w.Forca(t.NtmRd));
  w.Fim(t.v, {"fig46_eme.bmp", "fig47_eme.bmp", kConselhoMesas, "fig48_eme.bmp"});
}

void MesasDoPerfil(Escrita& w, const Mesas& m) {
  const FimVerificacao fim = {"fig50_eme.bmp", "fig51_eme.bmp", kConselhoMesas, "fig52_eme.bmp"};
  const std::string descricao = std::string(kExplicacao) + "Tensão nas mesas";
  w.Abrir("Verificação da Seção Bruta", "Verificação das Mesas");
  w.Figura("fig49_eme.bmp", " = " + w.Tensao(*m.bruta.S) + descricao);
  w.Figura("fig24_eme.bmp", " = " + w.Tensao(m.bruta.R) + descricao);
  w.Fim(m.bruta.veredito, fim);
  // The net check shows the limit and the ratio, not the stress.
  w.Abrir("Verificação da Seção Líquida");
  w.Figura("fig29_eme.bmp", " = " + w.Tensao(m.liquida.R) + descricao);
  w.Fim(m.liquida.veredito, fim);
}

}  // namespace

bool Tfemvv::Calcular() {
  Tfaco& dialogo = *DialogoAco();
  auto aco = [&](std::string_view elemento) {
    return emvv::AcoElemento{dialogo.ValorAco(elemento, "fy"), dialogo.ValorAco(elemento, "fu")};
  };
  const emvv::Acos acos{aco(kVigas), aco(kTalasMesas), aco(kTalasAlma)};
  emvv::Opcoes opcoes;
  opcoes.nLpm = LinhasParafusosMesa();
  opcoes.talaInterna = cbx_recorte->Checked();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.parafuso = Label36->Caption();
  opcoes.atrito = Zuz().ila;
  opcoes.ca = Zuz().ca;

  Escrita w(*this);
  const Entradas e = LerEntradas(Valores(), acos, opcoes, w.Unidades());
  checks::ProgressoCalculo progresso(Valores());
  progresso.Marcar(progresso::kTitulo);
  Titulo(*this, w, opcoes.talaInterna);
  DadosDeEntrada(*this, w, e);

  const Propriedades p = CalcularPropriedades(e, progresso);
  // The formula of 0.4 or of 0.5 (NBR 8800:2008, 6.3.3.2), 0.4 for a common bolt.
  const bool corteComoRosca =
      checks::nbr8800::CorteComoRoscaNoPlano(opcoes.rosca, checks::nbr8800::ParafusoComum(opcoes.parafuso, e.fub));
  GrupoDeParafusos(w, kAlma, VerificarParafusosAlma(e, p, progresso), p.Fdw, p.Fkw, corteComoRosca);
  const ForcaMesa fm = CalcularForcaMesa(e, p, progresso);
  GrupoDeParafusos(w, kMesas, VerificarParafusosMesas(e, p, fm, progresso), fm.Fdm, fm.Fkm, corteComoRosca);

  progresso.Marcar(progresso::kEsforcosAlma);
  const EsforcosAlma a = CalcularEsforcosAlma(e, p);
  const TalasAlma ta = VerificarTalasAlma(e, p, a, progresso);
  EscreverTensao(w, kCisalhanteBruta, ta.cisalhanteBruta, "Verificação das talas da alma");
  EscreverTensao(w, kNormalBruta, ta.normalBruta);
  EscreverTensao(w, kCisalhanteLiquida, ta.cisalhanteLiquida);
  EscreverTensao(w, kNormalLiquida, ta.normalLiquida);

  Alma(w, VerificarAlma(e, p, progresso));
  progresso.Marcar(progresso::kTalasMesas);
  TalasDasMesas(w, VerificarTalasMesas(e, p, fm));
  MesasDoPerfil(w, VerificarMesas(e, p, progresso));
  return true;
}

}  // namespace pelvarn::splice_iu
