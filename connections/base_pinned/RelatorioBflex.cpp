// Tfbflex::Calcular: the calculation of the pinned column base (Bflex.h) written into the report
// and the summary: the input data, the anchorage length of the anchor bolts, the shear bar, then
// the compressed base or the base in tension, and last the column weld. Each stage marks its
// progress code before it computes, and writes what its check returned.

#include <string>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/RelatorioBases.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/base_pinned/Bflex.h"
#include "connections/base_pinned/F_bflex.h"

namespace pelvarn::base_pinned {

namespace {

using checks::EscritaBase;

constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;
constexpr int kParagrafoTitulo = 4;
const std::string kSeis = "      ";
const std::string kQuatro = "    ";

using Linha = checks::LinhaTabela;

void Tabela(EscritaBase& w, std::string_view titulo, const std::vector<Linha>& linhas) {
  checks::TabelaEntrada(w, titulo, linhas);
}

void Progresso(Tfbflex& f, int codigo) { f.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }

// ----- Input data ----------------------------------------------------------------------------------

void DadosDeEntrada(Tfbflex& f, EscritaBase& w, const Entradas& e) {
  const vcl::TStringGrid& grade = *f.sg_aco;
  Tfaco& acos = *f.DialogoAco();
  auto texto = [&](int n, std::string_view unidade) { return f.Entrada(n)->Text() + " " + std::string(unidade); };
  auto mpa = [&](std::string_view elemento, std::string_view chave) {
    return f.FormatarValor(acos.ValorAco(elemento, chave)) + " MPa";
  };
  const std::string comprimentoAncoragem = f.Entrada(35)->Enabled()   ? texto(35, "mm")
                                           : f.Entrada(63)->Enabled() ? texto(63, "mm")
                                                                      : "0 mm";

  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("BASES FLEXÍVEIS", checks::kEstiloTitulo, kParagrafoTitulo, false);
  w.Vazia();
  if (f.im_1->Visible()) {
    f.Relatorio()->AdicionarImagem(*f.im_1);
  } else if (f.im_2->Visible()) {
    f.Relatorio()->AdicionarImagem(*f.im_2);
  }
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  // The input tables of a report nobody keeps would hold no text (Tfrtf::DefinirDescartado).
  if (f.Relatorio()->Descartado()) return;

  Tabela(w, "Pilar",
         {{"Perfil", f.lbl_perfil1->Caption()},
          {"Aço", grade.Cells(1, 0)},
          {"Tensão de escoamento(fy)", mpa("Pilar", "fy")},
          {"Tensão de ruptura(fu)", mpa("Pilar", "fu")}});
  Tabela(w, f.TituloSolicitacoes(),
         {{"Esforço normal atuante na placa de base(Nsd)", f.ForcaDigitada(e.Nsd)},
          {"Esforço cortante atuante na placa de base(Vsd)", f.ForcaDigitada(e.Vsd)}});
  Tabela(w, "Chumbadores",
         {{"Tipo", f.Label36->Caption()},
          {"Tensão de escoamento(fy)", texto(3, "MPa")},
          {"Tensão de ruptura(fu)", texto(4, "MPa")},
          {"Diâmetro", texto(13, "mm")},
          {"Comprimento de ancoragem mínimo(lb)", comprimentoAncoragem},
          {"Número de chumbadores(n)", " 2"}});
  Tabela(w, "Tipo de borda",
         {{"Borda", f.cbx_cor->Checked() ? "Cortada com serra ou tesoura."
                                         : "Laminada ou lisa, sem entalhes cortada a maçarico."}});
  Tabela(w, "Tipo de apoio",
         {{"Apoio", f.cbx_com->Checked() ? "Apoio Com força normal de compressão." : "Com força normal de tração."}});
  Tabela(w, "Concreto",
         {{"Resistência característica do concreto(fck)", texto(19, "MPa")},
          {"Altura da base de concreto(Hc)", texto(44, "mm")},
          {"Largura da base de concreto(Bc)", texto(45, "mm")}});
  Tabela(w, "Placa de base",
         {{"Altura da placa de base(H)", texto(6, "mm")},
          {"Largura da placa de base(B)", texto(29, "mm")},
          {"Espessura da placa de base(tp)", texto(20, "mm")},
          {"Aço", grade.Cells(1, 1)},
          {"Tensão de escoamento(fy)", mpa("Placa de base", "fy")},
          {"Tensão de ruptura(fu)", mpa("Placa de base", "fu")}});
  if (e.opcoes.barra) {
    Tabela(w, "Barra de cisalhamento",
           {{"Altura(h)", texto(22, "mm")},
            {"Espaço de enchimento(ta)", texto(23, "mm")},
            {"Espessura(tb)", texto(24, "mm")},
            {"Aço", grade.Cells(1, 2)},
            {"Tensão de escoamento(fy)", mpa("Barra Cisalhamento", "fy")},
            {"Tensão de ruptura(fu)", mpa("Barra Cisalhamento", "fu")},
            {"Eletrodo", f.lbl_solda->Caption()},
            {"Tensão de ruptura da solda(fw)", texto(5, "MPa")},
            {"Largura do filete de solda(bw)", texto(31, "mm")}});
  }
  Tabela(w, "Espaçamentos",
         {{"Distância horizontal entre a borda da placa e o chumbador(a)", texto(10, "mm")},
          {"Distância entre o chumbador e a alma do perfil(s)", texto(11, "mm")},
          {"Distância vertical entre a borda da placa e o chumbador(c)", texto(12, "mm")}});

  Tfres& res = *f.Resumo();
  res.IniciarTabela(9, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil1->Caption());
  res.AdicionarLinhaTabela("Resistência do concreto(fck)", texto(19, "MPa"));
  res.AdicionarLinhaTabela("Esforço normal atuante na placa(Nsd)", f.ForcaDigitada(e.Nsd));
  res.AdicionarLinhaTabela("Esforço cortante atuante na placa(Vsd)", f.ForcaDigitada(e.Vsd));
  res.AdicionarLinhaTabela("Apoio", std::string("Com força normal de ") + (f.cbx_com->Checked() ? "compressão" : "tração"));
  res.AdicionarLinhaTabela("Borda", f.cbx_cor->Checked() ? "Cortada com serra ou tesoura"
                                                         : "Laminada, ou lisa sem entalhes cortada a maçarico");
  res.AdicionarLinhaTabela("Chumbadores", "Diâmetro " + f.Entrada(13)->Text() + "mm - " + f.Label36->Caption());
  res.AdicionarLinhaTabela("Placa de base", f.Entrada(6)->Text() + "x" + f.Entrada(29)->Text() + "x" +
                                                f.Entrada(20)->Text() + " mm");
  res.InserirTabela();
  res.AdicionarLinha("", checks::kEstiloTexto, 0);
}

// ----- Shear bar -----------------------------------------------------------------------------------

void BarraDeCisalhamento(EscritaBase& w, const Entradas& e) {
  const PressaoBarra p = VerificarPressaoBarra(e);
  w.Item1e2("Cálculo das barras de cisalhamento", "Pressão da barra sobre o concreto");
  w.LinhaValor("ta = ", w.Comprimento(e.ta), "Espaço de enchimento");
  w.LinhaValor("h = ", w.Comprimento(e.h), "Altura da barra de cisalhamento");
  w.Formula("fig18_flex.bmp", w.Tensao(p.sigma));
  w.Formula("fig19_flex.bmp", w.Tensao(p.fcRd), "    Resistência do concreto");
  w.Comparacao(p.passa, "fig20_flex.bmp", "fig21_flex.bmp");
  w.Razao("fig42_flex.bmp", p.razao);

  const CorteBarra c = VerificarCorteBarra(e);
  w.Item2("Cisalhamento da barra");
  w.LinhaValor("tb = ", w.Comprimento(e.tb), "Espessura da barra de cisalhamento");
  w.Formula("fig22_flex.bmp", w.Tensao(c.tau));
  w.Formula("fig23_flex.bmp", w.Tensao(c.tauRd));
  w.Comparacao(c.passa, "fig24_flex.bmp", "fig25_flex.bmp");
  w.Razao("fig43_flex.bmp", c.razao);

  const FlexaoBarra m = VerificarFlexaoBarra(e);
  w.Item2("Flexão da barra de cisalhamento");
  w.Formula("fig26_flex.bmp", w.Momento(m.M));
  w.Formula("fig27_flex.bmp", w.Momento(m.MRdpl));
  w.Formula("fig28_flex.bmp", w.Momento(m.MRdel));
  w.Formula("fig31_flex.bmp", w.Momento(m.MRd));
  w.Comparacao(m.passa, "fig29_flex.bmp", "fig30_flex.bmp");
  w.Razao("fig44_flex.bmp", m.razao);

  const SoldaBarra s = VerificarSoldaBarra(e, m.M);
  w.Item2("Dimensionamento das soldas");
  w.LinhaValor("bwb = ", w.Comprimento(e.bw));
  w.Formula("fig32_flex.bmp", w.Area(s.Aw));
  w.Formula("fig33_flex.bmp", w.Modulo(s.Ww));
  w.Formula("fig34_flex.bmp", w.Tensao(s.tauw));
  w.Formula("fig35_flex.bmp", w.Tensao(s.sigmaw));
  w.Formula("fig36_flex.bmp", w.Tensao(s.fr));
  w.Formula("fig37_flex.bmp", w.Tensao(s.Rdw));
  w.Formula("fig38_flex.bmp", w.Tensao(s.Rdb));
  w.Formula("fig39_flex.bmp", w.Tensao(s.Rd));
  w.Comparacao(s.passa, "fig40_flex.bmp", "fig41_flex.bmp");
  w.Razao("fig45_flex.bmp", s.razao);
  w.Item2("Dimensões das soldas da barra de cisalhamento");
  checks::EscreverPernaFilete(w.Formulario(), s.perna, "solda da barra");
}

// ----- Compressed base ---------------------------------------------------------------------------

void CorteDosChumbadores(EscritaBase& w, const CorteChumbadores& c) {
  w.Formula("fig7_base3.bmp", w.Forca(c.Rv), "    Resistência ao cisalhamento de cada chumbador.");
  w.Comparacao(c.passa, "fig8_base3.bmp", "fig9_base3.bmp", "    Reforçar os chumbadores.");
  w.Razao("fig10_base3.bmp", c.razao);
}

void BaseComprimida(Tfbflex& f, EscritaBase& w, const Entradas& e) {
  const bool escrever = e.opcoes.compressao;
  Progresso(f, progresso::kCompressao);
  Progresso(f, progresso::kConcreto);
  const checks::ConcretoSobPlaca concreto = checks::ConcretoSobPlacaDeBase(e.H, e.B, e.Hc, e.Bc, e.fck);
  if (escrever) checks::EscreverResistenciaConcreto(w, concreto);

  Progresso(f, progresso::kDimensoes);
  const checks::DimensoesPlaca dimensoes = checks::VerificarDimensoesPlaca(e.Nsd, e.H, e.B, concreto.fc);
  if (escrever) checks::EscreverDimensoesPlaca(w, dimensoes);

  Progresso(f, progresso::kBalancos);
  if (escrever) {
    w.Item1("Cálculo dos balanços");
    const Balancos b = CalcularBalancos(e, dimensoes.sigma, concreto.fc);
    w.Formula("fig05_flex.bmp", w.Comprimento(b.m) + kQuatro);
    w.Formula("fig06_flex.bmp", w.Comprimento(b.n) + kQuatro);
    if (e.opcoes.bellei) {
      w.Formula("bflex_nlinha.bmp", w.Comprimento(b.nLinha) + kQuatro);
    } else {
      w.Formula("fig07_bft.bmp", w.Forca(b.P));
      w.Formula("fig08_bft.bmp", w.Area(b.AH), "    Área efetiva");
      w.Formula("fig09_bft.bmp", w.Comprimento(b.c) + kQuatro);
    }

    Progresso(f, progresso::kEspessura);
    w.Item1("Cálculo da espessura mínima da placa de base");
    const EspessuraMinima t = VerificarEspessuraMinima(e, b, dimensoes.sigma, concreto.fc);
    if (e.opcoes.bellei) {
      w.LinhaValor("z = ", w.Comprimento(b.l), "Parâmetro para cálculo da espessura mínima da placa de base.");
      w.LinhaValor("tp = ", w.Comprimento(e.tp), "Espessura da placa de base.");
      w.Formula("bflex_tpmin.bmp", w.Comprimento(t.tpmin) + kQuatro);
    } else {
      w.LinhaValor("tp = ", w.Comprimento(e.tp), "Espessura da placa de base.");
      w.Formula("fig10_bft.bmp", w.Comprimento(t.t1) + kQuatro);
      w.Formula("fig11_bft.bmp", w.Comprimento(t.t2) + kQuatro);
      w.LinhaValor("tpmin = ", w.Comprimento(t.tpmin));
    }
    w.Comparacao(t.passa, "fig12_flex.bmp", "fig13_flex.bmp", "    Aumentar a espessura da placa de base");
    if (t.recomendar12) w.Acrescentar("    Recomenda-se utilizar uma placa de espessura 12mm");
  } else {
    Progresso(f, progresso::kEspessura);
  }

  Progresso(f, progresso::kAreaChumbadores);
  Progresso(f, progresso::kCorteChumbadores);
  const CorteChumbadores c = VerificarCorteChumbadoresComprimida(e);
  if (escrever) {
    w.Item1("Verificação dos chumbadores");
    w.LinhaValor("Ach = ", w.Area(c.Ach), "Área de um chumbador.");
    w.LinhaValor("Vo = ", w.Forca(c.Vo), "Esforço cisalhante nos chumbadores.");
    CorteDosChumbadores(w, c);
  }
}

// ----- Base in tension ---------------------------------------------------------------------------

void PlacaSobTracao(Tfbflex& f, EscritaBase& w, const Entradas& e) {
  Progresso(f, progresso::kTracao);
  Progresso(f, progresso::kPlacaTracao1);
  Progresso(f, progresso::kPlacaTracao2);
  PlacaTracao p = MomentoResistentePlaca(e);
  w.Item1e2("Verificação da espessura da placa de base", "Cálculo do momento resistente");
  w.LinhaValor("W = ", w.Modulo(p.W), "Módulo de resistência elástico.");
  w.LinhaValor("Zp = ", w.Modulo(p.Zp), "Módulo de resistência plástico.");
  w.LinhaValor("b = ", w.Comprimento(p.b), "Largura tomada para análise da espessura da placa de base.");
  if (p.plastico) {
    w.Formula("fig01_bft.bmp", w.Momento(p.MRdpl));
  } else {
    w.Formula("fig02_bft.bmp", w.Momento(p.MRdel));
  }
  w.Item2("Cálculo do momento fletor de cálculo");
  w.LinhaValor("c = ", w.Comprimento(p.c), "Distância entre a alma e o centro do furo.");
  w.LinhaValor("a = ", w.Comprimento(p.a), "Altura da alma do pilar.");
  w.Formula("fig03_bft.bmp", w.Forca(p.T), "    Força de arrancamento em cada chumbador");
  w.Vazia();
  w.Linha(kSeis + "Fator Km obtido por interpolação");

  // The table of Km as the report prints it, from the largest ratio down.
  Tfrtf& rtf = *f.Relatorio();
  rtf.IniciarTabela(2, 5, kLarguraTabela);
  rtf.EscreverCelula("c/a", 0, 0, checks::kEstiloTitulo, 0, 0);
  rtf.EscreverCelula("Km", 1, 0, checks::kEstiloTitulo, 0, 0);
  constexpr std::string_view kRazoes[] = {"1.00", "0.75", "0.5", "0.25"};
  constexpr std::string_view kFatores[] = {"0.509", "0.428", "0.37", "0.332"};
  for (int i = 0; i < 4; ++i) {
    rtf.EscreverCelula(std::string(kRazoes[i]), 0, i + 1, checks::kEstiloTexto, 0, 0);
    rtf.EscreverCelula(std::string(kFatores[i]), 1, i + 1, checks::kEstiloTexto, 0, 0);
  }
  rtf.InserirTabela();
  w.Vazia();

  VerificarMomentoPlaca(e, p);
  w.LinhaValor("Km = ", w.Numero(p.Km));
  w.Formula("fig04_bft.bmp", w.Momento(p.Md));
  if (p.passa) {
    w.Figura("fig05_bft.bmp");
    w.Acrescentar("    A espessura da placa de base pode ser mantida");
    f.RelatorioSucesso();
  } else {
    w.Figura("fig06_bft.bmp");
    w.Acrescentar("    A espessura da placa de base deve ser aumentada");
    f.RelatorioFalha();
  }
}

void ChumbadoresSobTracao(Tfbflex& f, EscritaBase& w, const Entradas& e) {
  Progresso(f, progresso::kChumbadoresTracao);
  Progresso(f, progresso::kCorteChumbadoresTracao);
  const CorteChumbadores c = VerificarCorteChumbadoresTracionada(e);
  const float To = MomentoResistentePlaca(e).T;
  w.Item1("Verificação dos chumbadores");
  w.LinhaValor("Ach = ", w.Area(c.Ach), "Área de um chumbador.");
  w.LinhaValor("Vo = ", w.Forca(c.Vo), "Esforço cisalhante nos chumbadores.");
  w.LinhaValor("To = ", w.Forca(To), "Esforço de tração nos chumbadores.");
  w.Item2("Verificação do cisalhamento");
  CorteDosChumbadores(w, c);

  Progresso(f, progresso::kLimiteTracao);
  Progresso(f, progresso::kResistenciaTracao);
  w.Item2("Resistência de cálculo à tração dos chumbadores");
  checks::EscreverTracaoChumbador(w, checks::VerificarTracaoChumbador(c.Ach, e.fuch, To));

  Progresso(f, progresso::kInteracao);
  checks::EscreverInteracaoChumbador(w, checks::VerificarInteracaoChumbador(c.Ach, e.fych, e.fuch, c.Vo, To), true);
}

}  // namespace

bool Tfbflex::Calcular() {
  Acos acos;
  Tfaco& dialogo = *DialogoAco();
  acos.pilar = {dialogo.ValorAco("Pilar", "fy"), dialogo.ValorAco("Pilar", "fu")};
  acos.placa = {dialogo.ValorAco("Placa de base", "fy"), dialogo.ValorAco("Placa de base", "fu")};
  acos.barra = {dialogo.ValorAco("Barra Cisalhamento", "fy"), dialogo.ValorAco("Barra Cisalhamento", "fu")};
  Opcoes opcoes = OpcoesCalculo();
  const std::string forca = TextoUnidade(true, false);
  opcoes.unidadeForca = forca;
  const Entradas e = LerEntradas(Valores(), acos, opcoes);

  EscritaBase w(*this);
  DadosDeEntrada(*this, w, e);

  const Ancoragem ancoragem = CalcularAncoragem(e);
  if (e.opcoes.nbr) {
    checks::EscreverAncoragemNbr(w, e.fck, e.phi, ancoragem.nbr);
  } else {
    checks::EscreverAncoragemAisc(w, e.fck, e.phi, ancoragem.nbr, ancoragem.aisc,
                                  {.isolado = ancoragem.cones, .sobreposto = ancoragem.cones});
  }

  if (e.opcoes.barra) BarraDeCisalhamento(w, e);

  if (e.opcoes.tracao) {
    PlacaSobTracao(*this, w, e);
    ChumbadoresSobTracao(*this, w, e);
  } else {
    BaseComprimida(*this, w, e);
  }
  checks::EscreverSoldaPilarPlaca(w, VerificarSoldaPilar(e));
  checks::EscreverPernasSoldaPilar(w, VerificarPernasSoldaPilar(e));
  return true;
}

}  // namespace pelvarn::base_pinned
