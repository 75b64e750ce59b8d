// Tfbeng::Calcular: the calculation of the fixed column base (Beng.h) written into the report and
// the summary: the input data, the anchorage, then the steps of the load case (concrete, plate
// evaluation and neutral axis, anchor bolts, base plate, the column's flanges and web, welds).
// Each step marks its progress code before it computes; the hole rules and a neutral axis
// outside the plate end the calculation with false.

#include <cmath>
#include <string>
#include <vector>

#include "app/checks/Ancoragem.h"
#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/RelatorioBases.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/base_fixed/Beng.h"
#include "connections/base_fixed/F_beng.h"

namespace pelvarn::base_fixed {

namespace {

using checks::EscritaBase;
using Linha = checks::LinhaTabela;

constexpr int kLarguraTabela = 550;
constexpr int kParagrafoTitulo = 4;
constexpr int kEstiloTitulo = checks::kEstiloTitulo;
const std::string kSeis = "      ";

// ----- Input data ----------------------------------------------------------------------------------

void DadosDeEntrada(Tfbeng& f, EscritaBase& w, const Entradas& e) {
  const vcl::TStringGrid& grade = *f.sg_aco;
  Tfaco& acos = *f.DialogoAco();
  const ValoresEntrada& v = f.Valores();
  auto celula = [&](int n, std::string_view unidade) { return f.FormatarValor(v.Real(n)) + std::string(unidade); };
  auto mpa = [&](std::string_view chave) { return f.FormatarValor(acos.ValorAco("Placa de base", chave)) + " MPa"; };
  auto mpaPilar = [&](std::string_view chave) { return f.FormatarValor(acos.ValorAco("Pilar", chave)) + " MPa"; };
  const bool tubo = ColunaTubo(e);
  const bool compressao = f.cbx_com->Checked();

  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("BASES ENGASTADAS", kEstiloTitulo, kParagrafoTitulo, false);
  w.Vazia();
  // The column drawing, with the anchor layout over it unless the column is a tube.
  checks::FiguraDaBase(f, *f.im_2, tubo ? nullptr : f.im_1);
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  // The input tables of a report nobody keeps would hold no text (Tfrtf::DefinirDescartado).
  if (f.Relatorio()->Descartado()) return;

  checks::TabelaEntrada(w, f.TituloSolicitacoes("Solicitações de calculo"),
                        {{compressao ? "Esforço normal de cálculo de compressão(Nsd)"
                                     : "Esforço normal de cálculo de tração(Nsd)",
                          f.ForcaDigitada(e.Nsd)},
                         {"Esforço cortante de calculo(Vsd)", f.ForcaDigitada(e.Vsd)},
                         {"Momento fletor de cálculo(Msd)", f.MomentoDigitado(e.Msd)}});
  checks::TabelaEntrada(w, "Chumbadores",
                        {{"Chumbador selecionado", f.Label36->Caption()},
                         {"Tensão de escoamento(fy)", celula(3, " MPa")},
                         {"Tensão de ruptura(fu)", celula(4, " MPa")},
                         {"Diâmetro", celula(18, " mm")},
                         {"Comprimento de ancoragem mínimo(Lanc)", celula(f.Entrada(33)->Enabled() ? 33 : 63, " mm")},
                         {"Número de chumbadores(nch)", f.FormatarValor(static_cast<float>(e.nch))}});
  if (f.Entrada(40)->Enabled()) checks::TabelaEntrada(w, "Recorte", {{"Recorte na alma da coluna(R)", celula(40, " mm")}});
  checks::TabelaEntrada(w, "Tipo de borda",
                        {{"Borda", f.cbx_cor->Checked() ? "Cortada com serra ou tesoura."
                                                        : "Laminada ou lisa, sem entalhes cortada a maçarico."}});
  checks::TabelaEntrada(w, "Tipo de apoio",
                        {{"Apoio", compressao ? "Apoio Com força normal de compressão" : "Com força normal de tração"}});
  std::vector<Linha> concreto{{"Resistência característica do concreto(fck)", celula(32, " MPa")}};
  if (tubo) {
    concreto.push_back({"Diâmetro da base de concreto(Dc)", celula(44, " mm")});
  } else {
    concreto.push_back({"Altura da base de concreto(Hc)", celula(44, " mm")});
    concreto.push_back({"Largura da base de concreto(Bc)", celula(45, " mm")});
  }
  checks::TabelaEntrada(w, "Concreto", concreto);
  std::vector<Linha> placa;
  if (tubo) {
    placa.push_back({"Diâmetro da placa de base(Da)", celula(14, " mm")});
  } else {
    placa.push_back({"Altura da placa de base(H)", celula(14, " mm")});
    placa.push_back({"Largura da placa de base(B)", celula(15, " mm")});
  }
  placa.push_back({"Espessura da placa de base(tp)", celula(16, " mm")});
  placa.push_back({"Aço", grade.Cells(1, 1)});
  placa.push_back({"Tensão de escoamento(fy)", mpa("fy")});
  placa.push_back({"Tensão de ruptura(fu)", mpa("fu")});
  checks::TabelaEntrada(w, "Placa de base", placa);
  if (!tubo) {
    checks::TabelaEntrada(w, "Espaçamentos",
                          {{"Entre o chumbador e a borda da placa de base na horizontal(a)", celula(25, " mm")},
                           {"Entre a face da mesa da coluna e o chumbador(b)", celula(24, " mm")},
                           {"Entre o chumbador e a borda da placa de base na vertical(c)", celula(26, " mm")},
                           {"Entre furos na horizontal(g)", celula(22, " mm")},
                           {"Entre furos na vertical(s)", celula(23, " mm")}});
  }
  std::vector<Linha> solda{{"Eletrodo", f.lbl_solda->Caption()}, {"Tensão de ruptura da solda(fw)", celula(5, " MPa")}};
  if (f.Entrada(6)->Enabled()) {
    solda.push_back({"Espessura da perna da solda na placa de base-mesa do pilar(bw)", celula(6, " mm")});
  }
  if (f.Entrada(28)->Enabled()) {
    solda.push_back({"Espessura da perna da solda na placa de base-alma do pilar(bw)", celula(28, " mm")});
  }
  checks::TabelaEntrada(w, "Solda", solda);
  checks::TabelaEntrada(w, "Pilar",
                        {{"Perfil", f.lbl_perfil1->Caption()},
                         {"Aço", grade.Cells(1, 0)},
                         {"Tensão de escoamento(fy)", mpaPilar("fy")},
                         {"Tensão de ruptura(fu)", mpaPilar("fu")}});

  Tfres& res = *f.Resumo();
  res.IniciarTabela(11, 2, kLarguraTabela);
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil1->Caption());
  res.AdicionarLinhaTabela("Resistência do concreto(fck)", celula(32, " MPa"));
  res.AdicionarLinhaTabela("Esforço normal atuante na placa(Nsd)", f.ForcaDigitada(e.Nsd));
  res.AdicionarLinhaTabela("Esforço cortante atuante na placa(Vsd)", f.ForcaDigitada(e.Vsd));
  res.AdicionarLinhaTabela("Momento atuante na placa(Msd)", f.MomentoDigitado(e.Msd));
  res.AdicionarLinhaTabela("Borda", f.cbx_cor->Checked() ? "Cortada com serra ou tesoura"
                                                         : "Laminada, ou lisa sem entalhes cortada a maçarico");
  res.AdicionarLinhaTabela("Apoio", std::string("Com força normal de ") + (compressao ? "compressão" : "tração"));
  res.AdicionarLinhaTabela("Chumbadores", f.FormatarValor(static_cast<float>(e.nch)) + "x" + celula(18, "mm - ") +
                                              f.Label36->Caption() +
                                              (f.cbx_ci->Checked() ? " Com chumbador interno" : ""));
  res.AdicionarLinhaTabela("Eletrodo", f.lbl_solda->Caption() + " - Mesa(bw) " + celula(6, " mm") + " - Alma(bw) " +
                                           celula(28, " mm"));
  res.AdicionarLinhaTabela("Placa de base", celula(14, "x") + celula(15, "x") + celula(16, " mm"));
  res.InserirTabela();
  res.AdicionarLinha("", checks::kEstiloTexto, 0);
}

// ----- The steps of the load cases ------------------------------------------------------------

// How a heading of the column components is numbered: a new first-level item (boxed), the next
// second-level one, or the current number again.
enum class Nivel { Um, Dois, Mesmo };

class Calculo {
 public:
  Calculo(Tfbeng& f, EscritaBase& w, const Entradas& e) : f_(f), w_(w), e_(e) {}

  bool Executar() {
    Ancoragem();
    if (ColunaTubo(e_)) return e_.tracao ? Caso8() : Caso6();
    Marcar(102);
    const checks::ConcretoSobPlaca concreto = checks::ConcretoSobPlacaDeBase(e_.H, e_.B, e_.Hc, e_.Bc, e_.fck);
    checks::EscreverResistenciaConcreto(w_, concreto);
    Marcar(103);
    checks::EscreverDimensoesPlaca(w_, checks::VerificarDimensoesPlaca(e_.Nsd, e_.H, e_.B, concreto.fc));
    if (ColunaCaixaOuBox(e_)) return e_.tracao ? Caso7() : Caso5();
    Marcar(10101);
    if (!RegraAtendida(RegraFurosAbertosDaConstrucao(e_))) return false;
    return e_.tracao ? Caso3() : Caso1();
  }

 private:
  void Marcar(int codigo) { f_.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }

  // ----- writing helpers

  // The pass picture and mark, or the fail picture, the mark and the advice on its line.
  void Veredito(bool passa, std::string_view figuraPassa, std::string_view figuraFalha,
                std::string_view conselho = {}) {
    if (passa) {
      w_.Figura(figuraPassa);
      f_.RelatorioSucesso();
      return;
    }
    w_.Figura(figuraFalha);
    f_.RelatorioFalha();
    if (!conselho.empty()) w_.Acrescentar(std::string(conselho));
  }

  void Titulo(Nivel nivel, std::string_view titulo) {
    switch (nivel) {
      case Nivel::Um:
        w_.Titulo1(titulo);
        break;
      case Nivel::Dois:
        w_.Titulo2(titulo);
        break;
      case Nivel::Mesmo:
        f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, false) + std::string(titulo), kEstiloTitulo, 0, false);
        break;
    }
  }

  void Abrir(Nivel nivel, std::string_view titulo) {
    w_.Vazia();
    Titulo(nivel, titulo);
    w_.Vazia();
  }

  std::string Valor(float x) const { return f_.FormatarValor(x); }

  // ----- anchorage and rules

  void Ancoragem() {
    const checks::AncoragemNbr nbr =
        checks::CalcularAncoragemNbr(e_.phi, e_.phiMm, e_.fck, e_.fych, e_.fuch, f_.rb_adb->Checked());
    if (f_.RadioButton1->Checked()) {
      checks::EscreverAncoragemNbr(w_, e_.fck, e_.phi, nbr);
      return;
    }
    const checks::AncoragemAisc aisc = checks::CalcularAncoragemAisc(
        TracaoAncoragemAisc(e_), e_.phi, e_.fck, DistanciaEntreChumbadores(e_), e_.lAisc, e_.lAisc);
    checks::EscreverAncoragemAisc(w_, e_.fck, e_.phi, nbr, aisc,
                                  {.isolado = true, .sobreposto = ConesSobrepostos(e_)});
  }

  // False, with the rule's lines, when a hole or edge rule is broken.
  bool RegraAtendida(Regra regra) {
    switch (regra) {
      case Regra::Atendida:
        return true;
      case Regra::DistanciaLivre:
        w_.Linha("    A distância livre entre as bordas de dois furos consecutivos não pode ser inferior a dch, onde:");
        w_.Linha("dch = diâmetro do chumbador.");
        return false;
      case Regra::BordaMinima:
        w_.Linha("    A distância do centro de um furo a qualquer borda da placa de base não pode ser inferior a "
                 "dch*(alfa + delta), onde:");
        w_.Linha("dch = diâmetro do chumbador.");
        w_.Linha("alfa = parâmetro em função do crte na chapa.");
        w_.Linha("delta = parâmetro em função da dimensão do chumbador.");
        return false;
      case Regra::BordaMaxima:
        w_.Linha("    A distância do cento do chumbador à borda mais próxima não pode exceder 12 vezes a espessura da "
                 "placa de base.");
        return false;
    }
    return false;
  }

  // ----- concrete, evaluation and neutral axis

  void Homogeneizacao(Caso caso, int codigoFcd, int codigoN) {
    Marcar(codigoFcd);
    fcd_ = ResistenciaCalculoConcreto(e_);
    Marcar(codigoN);
    n_ = FatorHomogeneizacao(e_.fck, caso, e_.E).n;
  }

  void PropriedadesConcreto() {
    if (ColunaBox(e_)) return;
    Abrir(Nivel::Um, "Propriedades do concreto e relações aço concreto");
    w_.Formula("fig1_base1.bmp", w_.Tensao(fcd_), "    Resistência de  cálculo do concreto");
    w_.Formula("fig2_base1.bmp", Valor(n_), "    Fator de homogeneização.");
  }

  // True for a partly compressed plate.
  bool AvaliacaoCompressao(Caso caso) {
    av_ = AvaliarCompressao(e_);
    if (ColunaBox(e_)) return true;
    const bool maiusculas = caso == Caso::C5;
    Abrir(Nivel::Um, "Avaliação da solicitação na placa de base");
    w_.Formula("fig2_base1.bmp", Valor(n_), "    Fator de homogeneização.");
    w_.Formula("fig1.bmp", w_.Comprimento(av_.h),
               "    Parâmetro geométrico utilizado no cálculo da posição da linha neutra.");
    w_.Formula("fig2.bmp", w_.Numero(av_.lambda), "    Parâmetro utilizado no cálculo da posição da linha neutra");
    if (av_.parcial) {
      w_.Figura("fig4_base1.bmp");
      w_.Acrescentar(maiusculas ? "    A PLACA DE BASE ESTÁ PARCIALMENTE COMPRIMIDA."
                                : "    a placa de base está parcialmente comprimida.");
    } else {
      w_.Figura("fig5_base1.bmp");
      w_.Acrescentar(maiusculas ? "    A PLACA DE BASE ESTÁ TOTALMENTE COMPRIMIDA."
                                : "    a placa de base está totalmente comprimida.");
    }
    return av_.parcial;
  }

  // True when the concrete is compressed.
  bool AvaliacaoTracao(Caso caso) {
    av_ = AvaliarTracao(e_);
    if (ColunaBox(e_)) return av_.comprimido;
    Abrir(Nivel::Um, "Avaliação da compressão na placa de base");
    if (caso == Caso::C3) w_.Formula("fig2_base1.bmp", Valor(n_), "    Fator de homogeneização.");
    w_.Linha("Z = " + w_.Comprimento(av_.Z) + "    Parâmetro para avaliação da compressão na placa de base.");
    w_.Figura(av_.comprimido ? "fig70_base1.bmp" : "fig71_base1.bmp");
    w_.Acrescentar(av_.comprimido ? "    Há compressão no concreto." : "    Não há compressão no concreto.");
    return av_.comprimido;
  }

  // False, with its message, when the neutral axis lies outside the plate.
  bool LinhaNeutraDoCaso(Caso caso, int codigo) {
    Marcar(codigo);
    ln_ = PosicaoLinhaNeutra(e_, av_, n_);
    if (!ln_.encontrada) {
      w_.Vazia();
      w_.Linha(caso == Caso::C7
                   ? "Não é possível continuar com a verificação pois a linha neutra está fora das dimensões da placa "
                     "de base. Reveja os valores dos parâmetros de determinação da posição da linha neutra."
                   : "Não é possível continuar com a verificação, pois a linha neutra está fora das dimensões da placa "
                     "de base. Reveja os valores dos parâmetros de determinação da posição da linha neutra.");
      return false;
    }
    if (ColunaBox(e_)) return true;
    const bool tracao = e_.tracao;
    Abrir(Nivel::Um, tracao ? "Posição da linha neutra" : "Determinação da posição da linha neutra");
    w_.Linha("As = " + w_.Area(ln_.As) + "    Área dos chumbadores na região tracionada");
    if (tracao) {
      w_.Formula("fig1.bmp", w_.Comprimento(av_.h),
                 "    Parâmetro geométrico utilizado no cálculo da posição da linha neutra.");
      w_.Formula("fig3.bmp", w_.Numero(av_.lambda), "    Parâmetro utilizado no cálculo da posição da linha neutra");
    }
    w_.Formula("fig4.bmp", w_.Numero(ln_.rho), "    Parâmetro geométrico utilizado no cálculo da posição da linha");
    w_.Figura(tracao ? "fig73_base1.bmp" : "fig7_base1.bmp");
    w_.LinhaValor(tracao ? " K = " : "K = ", w_.Numero(ln_.k));
    w_.Formula(tracao ? "fig74_base1.bmp" : "fig8_base1.bmp", w_.Comprimento(ln_.x), "    Posição da linha neutra.");
    return true;
  }

  void TensaoNoConcreto(Caso caso, int codigo) {
    Marcar(codigo);
    switch (caso) {
      case Caso::C1:
      case Caso::C5:
        tc_ = TensaoConcretoParcial(e_, av_, ln_, fcd_);
        break;
      case Caso::C3:
      case Caso::C7:
        tc_ = TensaoConcretoTracao(e_, av_, ln_, fcd_);
        break;
      default:
        tc_ = TensaoConcretoTotal(e_, fcd_);
        break;
    }
    if (ColunaBox(e_)) return;
    Abrir(Nivel::Um, "Verificação da tensão no concreto");
    w_.LinhaValor(" fc1 = ", w_.Tensao(tc_.fc1), "Tensão máxima no concreto.");
    if (caso == Caso::C1 || caso == Caso::C5) {
      w_.Formula("fig1_base1.bmp", w_.Tensao(fcd_), "    Resistência de  cálculo do concreto");
      w_.Vazia();
    }
    Veredito(tc_.passa, "fig9_base1.bmp", "fig10_base1.bmp", "    Rever as dimensões da placa.");
    w_.Razao("fig11_base1.bmp", tc_.razao);
  }

  void ConcretoSobTubo() {
    const ConcretoTubo c = VerificarConcretoTubo(e_);
    fRdc_ = c.fRdc;
    Abrir(Nivel::Um, "Verificação da resistência do concreto");
    w_.LinhaValor(" A1 = ", w_.Area(c.A1));
    w_.LinhaValor(" A2 = ", w_.Area(c.A2));
    w_.Formula("fig01_BRED.bmp", w_.Tensao(c.fRdc), "    Resistência no concreto");
    w_.Formula("fig02_BRED.bmp", w_.Tensao(c.sigma), "    Tensão resultante no concreto");
    Veredito(c.passa, "fig03_BRED.bmp", "fig04_BRED.bmp");
    w_.Razao("fig05_BRED.bmp", c.razao);
  }

  // ----- anchor bolts

  void CorteChumbadores() {
    w_.Formula("fig7_base3.bmp", w_.Forca(ch_.FRdv));
    Veredito(ch_.passaCorte, "fig8_base3.bmp", "fig9_base3.bmp", "    Reforçar os chumbadores.");
    w_.Razao("fig10_base3.bmp", ch_.Vo / ch_.FRdv);
  }

  void Chumbadores(Caso caso, int codigo) {
    Marcar(codigo);
    ch_ = VerificarChumbadores(e_, caso, av_, ln_, fcd_);
    if (caso == Caso::C2 || caso == Caso::C6) {
      Abrir(Nivel::Um, "Resistência de cálculo ao cisalhamento");
      if (caso == Caso::C6) w_.Linha("Vo = " + w_.Forca(ch_.Vo));
      CorteChumbadores();
      return;
    }
    Marcar(codigo + 1);
    Abrir(Nivel::Um, "Verificação dos chumbadores");
    w_.LinhaValor(" Vo = ", w_.Forca(ch_.Vo), "Esforço de corte nos chumbadores.");
    if (ch_.tracao && !ch_.semApoio) {
      w_.LinhaValor(" To = ", w_.Forca(ch_.To), "Esforço de tração em cada chumbador.");
    }
    if (ch_.tracao) {
      w_.Item2("Resistência de cálculo à tração dos chumbadores");
      if (ch_.semApoio) {
        // The plate cannot carry the load in bearing: no tension of the anchors follows from it.
        w_.Formula("beng_FRdt.bmp", w_.Forca(ch_.FRdt));
        Veredito(false, "", "beng_FRdtMenorTo.bmp", "    Rever as dimensões da placa.");
      } else {
        checks::EscreverTracaoChumbador(w_, {.FRdt = ch_.FRdt, .passa = ch_.passaTracao, .razao = ch_.To / ch_.FRdt});
      }
    }
    Marcar(codigo + 2);
    w_.Item2("Resistência de cálculo ao cisalhamento");
    CorteChumbadores();
    Marcar(codigo + 3);
    if (!ch_.tracao) return;
    w_.Item2("Interação tração + cisalhamento");
    w_.Formula("fig22_base1.bmp", w_.Forca(caso == Caso::C1 ? ch_.FRdlim : ch_.FRdint));
    w_.Formula("fig22a_base1.bmp", w_.Numero(ch_.interacao));
    Veredito(ch_.passaInteracao, "fig23_base1.bmp", "fig24_base1.bmp", "    Limitar a resistência.");
    // The host library follows case 5's interaction with the limit against the interaction
    // resistance.
    if (caso == Caso::C5 && e_.construcao == Construcao::BibliotecaHost)
      f_.RelatorioVerificacao("fig25_base1.bmp", ch_.FRdlim / ch_.FRdint, "", true);
  }

  // ----- base plate

  void CabecalhoPlaca() { Abrir(Nivel::Um, "Verificação da placa de base"); }

  void Placa(Caso caso) {
    if (ColunaTubo(e_)) {
      PlacaSobTubo();
    } else if (ColunaBox(e_)) {
      PlacaDoBox(caso);
    } else {
      PlacaPorFaixa(caso);
    }
  }

  void PlacaDoBox(Caso caso) {
    const PlacaBox p = VerificarPlacaBox(e_, caso, fcd_);
    CabecalhoPlaca();
    if (p.casoExc == 0) return;
    w_.Linha(" e = " + w_.Comprimento(p.e) + "    Excentricidade");
    auto finalTracao = [&](std::string_view figura, float t) {
      w_.Linha(" meq = " + w_.Comprimento(p.m));
      w_.Linha(" a1 = " + w_.Comprimento(e_.a));
      w_.Formula("beng_lyeq.bmp", w_.Comprimento(e_.B));
      w_.Formula(figura, w_.Comprimento(t));
    };
    switch (p.casoExc) {
      case 1:
      case 2:
        w_.Formula("beng_lmax.bmp", w_.Comprimento(p.lmax));
        w_.Formula("beng_sigmacsd.bmp", w_.Tensao(p.sigma), "    Tensão máxima no concreto");
        w_.Formula("beng_tpmin_com.bmp", w_.Comprimento(p.tpmin));
        break;
      case 3:
      case 6:
        if (p.semApoio) {
          // The plate is too short to bear the load: no bearing length, no thickness.
          Veredito(false, "", "beng_tpminMaiorIgual_tp.bmp", "    Rever as dimensões da placa.");
          return;
        }
        w_.Formula("beng_lmax.bmp", w_.Comprimento(p.lmax));
        w_.Formula("beng_sigmacrd.bmp", w_.Tensao(p.fcd), "    Tensão resistente no concreto");
        w_.Linha(" FtSd = " + w_.Forca(p.FtSd) + "    Força de tração solicitante de cálculo de um chumbador");
        w_.Linha(" nbeq = " + w_.Numero(static_cast<float>(e_.nch)) + "    Número de chumbadores");
        finalTracao("beng_tpmin1.bmp", p.tp1);
        w_.Formula("beng_tpmin2.bmp", w_.Comprimento(p.tp2));
        w_.Linha(" tpmin = " + w_.Comprimento(p.tpmin));
        break;
      default:  // 4 and 5
        w_.Linha(" FtSd = " + w_.Forca(p.FtSd) + "    Força de tração solicitante de cálculo de um chumbador");
        w_.Linha(" nb = " + w_.Numero(static_cast<float>(e_.nch)) + "    Número de chumbadores");
        finalTracao("beng_tpmin_tra.bmp", p.tpmin);
        break;
    }
    Veredito(p.passa, "beng_tpminMenor_tp.bmp", "beng_tpminMaiorIgual_tp.bmp");
  }

  void PlacaSobTubo() {
    const GeometriaTubo g = GeometriaDoTubo(e_);
    const PlacaTubo p = VerificarPlacaTubo(e_, g, fRdc_);
    struct Figuras {
      Faixa faixa;
      std::string_view sufixo;
    };
    constexpr Figuras kFaixas[] = {{Faixa::C1, "C1"}, {Faixa::C2, "C2"}, {Faixa::C3, "C3"},
                                   {Faixa::T1, "T1"}, {Faixa::T2, "T2"}, {Faixa::T3, "T3"}};
    std::string sufixo;
    for (const Figuras& x : kFaixas) {
      if (x.faixa == p.faixa) sufixo = std::string(x.sufixo);
    }
    auto figura = [&](std::string_view nome) { return std::string(nome) + sufixo + ".bmp"; };
    const std::string espessura = kSeis + "Espessura mínima da placa de base";
    const std::string tensao = kSeis + "Tensão máxima na placa de base";
    const bool compressao = p.faixa == Faixa::C1 || p.faixa == Faixa::C2 || p.faixa == Faixa::C3;

    CabecalhoPlaca();
    w_.Formula(figura("beng_excentricidade_"), w_.Comprimento(p.e), kSeis + "Excentricidade");
    w_.Linha("lx = " + w_.Comprimento(g.lx));
    w_.Linha("ly = " + w_.Comprimento(g.ly));
    if (e_.placaCircular) {
      w_.Formula(figura("beng_m_n_circular_"), w_.Comprimento(g.m));
    } else {
      w_.Formula(figura("beng_m_retangular_"), w_.Comprimento(g.m));
      if (compressao) w_.Vazia();
      w_.Formula(figura("beng_n_retangular_"), w_.Comprimento(g.n));
    }
    auto lmax = [&] {
      w_.Vazia();
      w_.Linha("lmax = " + w_.Comprimento(p.lmax));
    };
    switch (p.faixa) {
      case Faixa::C1:
        lmax();
        w_.Formula("beng_sigmaSd_C1.bmp", w_.Tensao(p.sigma), tensao);
        w_.Formula("beng_tpmin_C1.bmp", w_.Comprimento(p.tpmin), espessura);
        break;
      case Faixa::C2:
        w_.Formula("beng_lc_C2.bmp", w_.Comprimento(p.Y));
        w_.Formula("beng_p_C2.bmp", w_.Comprimento(p.p));
        lmax();
        w_.Formula("beng_sigmaSd_C2.bmp", w_.Tensao(p.sigma), tensao);
        w_.Formula("beng_tpmin_C2.bmp", w_.Comprimento(p.tpmin), espessura);
        break;
      case Faixa::C3:
        w_.Formula("beng_x_C3.bmp", w_.Comprimento(p.x));
        w_.Formula("beng_lc_C3.bmp", w_.Comprimento(p.Y));
        w_.Formula("beng_sigmaSd_C3.bmp", w_.Tensao(p.sigma), tensao);
        w_.Formula("beng_p_C3.bmp", w_.Comprimento(p.p));
        lmax();
        w_.Formula("beng_tpmin1_C3.bmp", w_.Comprimento(p.tp1), espessura);
        w_.Formula("beng_ftsd_C3.bmp", w_.Forca(p.FtSd));
        w_.Formula("beng_tpmin2_C3.bmp", w_.Comprimento(p.tp2), espessura);
        w_.Formula("tpmin.bmp", w_.Comprimento(p.tpmin));
        break;
      case Faixa::T1:
        w_.Formula("beng_ftsd_T1.bmp", w_.Forca(p.FtSd));
        w_.Formula("beng_tpmin_T1.bmp", w_.Comprimento(p.tpmin), espessura);
        break;
      case Faixa::T2:
        w_.Formula("beng_x_C3.bmp", w_.Comprimento(p.emin));
        if (e_.placaCircular) {
          w_.Linha(" FtSd = Nsd / nch + 2·Msd / (nch·r) = " + w_.Forca(p.FtSd) +
                   "    Força de tração solicitante de cálculo de um chumbador");
        } else {
          w_.Formula("beng_ftsd_T2.bmp", w_.Forca(p.FtSd));
        }
        w_.Formula("beng_tpmin_T2.bmp", w_.Comprimento(p.tpmin), espessura);
        break;
      case Faixa::T3:
        w_.Formula("beng_x_C3.bmp", w_.Comprimento(p.x));
        w_.Formula("beng_lc_T3.bmp", w_.Comprimento(p.Y));
        w_.Formula("beng_sigmaSd_T3.bmp", w_.Tensao(p.sigma));
        w_.Formula("beng_p_T3.bmp", w_.Comprimento(p.p));
        lmax();
        w_.Formula("beng_tpmin1_T3.bmp", w_.Comprimento(p.tp1));
        w_.Formula("beng_ftsd_T3.bmp", w_.Forca(p.FtSd));
        if (p.semRaiz) {
          // The anchor line lies outside the cantilever: the pull gives no thickness.
          Veredito(false, "", "fig17_BRED.bmp", "    Rever as dimensões da placa.");
          return;
        }
        w_.Formula("beng_tpmin2_T3.bmp", w_.Comprimento(p.tp2));
        w_.Formula("beng_tpmin_T3.bmp", w_.Comprimento(p.tpmin), espessura);
        break;
    }
    Veredito(p.passa, "fig16_BRED.bmp", "fig17_BRED.bmp");
  }

  void PlacaPorFaixa(Caso caso) {
    const PlacaFaixa p = VerificarPlacaFaixa(e_, caso, av_, ln_, tc_, ch_.To);
    CabecalhoPlaca();
    const bool tracaoSo = caso == Caso::C4 || caso == Caso::C8;
    if (tracaoSo) {
      w_.Linha(" tp = " + w_.Comprimento(e_.tp) + "    Espessura da placa de base.");
    } else {
      w_.LinhaValor(" tp = ", w_.Comprimento(e_.tp), "Espessura da placa de base.");
    }
    auto linhaTpmin = [&] { w_.LinhaValor(" tpmin = ", w_.Comprimento(p.tpmin), "Espessura mínima da placa de base."); };
    auto flexao = [&] {
      w_.Formula("fig26_base1.bmp", w_.Comprimento(p.tp1), "    Espessura mínima em função da flexão na placa.");
    };
    auto tracao = [&] {
      w_.Formula("fig27_base1.bmp", w_.Comprimento(p.tp2),
                 "    Espessura mínima em função da tração máxima no chumbador.");
    };
    std::string_view passa = "fig28_base1.bmp", falha = "fig29_base1.bmp";
    switch (caso) {
      case Caso::C1:
        flexao();
        tracao();
        linhaTpmin();
        break;
      case Caso::C2:
      case Caso::C6:
        w_.Formula("fig30_base1.bmp", w_.Comprimento(p.tpmin), "    Espessura mínima em função da flexão na placa.");
        passa = "fig31_base1.bmp", falha = "fig32_base1.bmp";
        break;
      case Caso::C3:
      case Caso::C7:
        linhaTpmin();
        flexao();
        tracao();
        break;
      case Caso::C5:
        w_.Vazia();
        flexao();
        tracao();
        w_.Vazia();
        linhaTpmin();
        break;
      default:  // 4 and 8
        w_.Formula("fig75_base1.bmp", w_.Comprimento(p.tpmin),
                   "    Espessura mínima em função da tração máxima no chumbador.");
        passa = "fig76_base1.bmp", falha = "fig77_base1.bmp";
        break;
    }
    Veredito(p.passa, passa, falha, "    Aumentar a espessura da placa de base.");
  }

  // ----- column flanges and web

  void MesaTracionada() {
    w_.Vazia();
    w_.Titulo1("Verificação dos componentes do perfil");
    w_.Titulo2("Verificação da mesa tracionada");
    w_.Vazia();
    w_.LinhaValor(" Pt = ", w_.Forca(std::fabs(co_.Pt)), "Força normal de tração nas mesas.");
    w_.LinhaValor(" fmt = ", w_.Tensao(co_.fmt), "Tensão na mesa tracionada.");
    w_.Formula("fig33_base1.bmp", w_.Tensao(co_.fd));
    Veredito(co_.fd >= co_.fmt, "fig34_base1.bmp", "fig35_base1.bmp", "    Reforçar a mesa.");
    w_.Razao("fig36_base1.bmp", co_.fmt / co_.fd);
  }

  void MesaComprimida(Nivel nivel) {
    Abrir(nivel, "Verificação da mesa comprimida");
    w_.LinhaValor(" Pc = ", w_.Forca(co_.Pc), "Força na mesa comprimida.");
    w_.LinhaValor(" fmc = ", w_.Tensao(co_.fmc), "Tensão atuante na mesa comprimida.");
    w_.Formula("fig37_base1.bmp", w_.Tensao(co_.fd));
    Veredito(co_.fd >= co_.fmc, "fig39_base138.bmp", "fig39_base1.bmp", "    Reforçar a mesa.");
    w_.Razao("fig40_base1.bmp", co_.fmc / co_.fd);
  }

  void TensoesAlma(Nivel nivel, std::string_view titulo) {
    Abrir(nivel, titulo);
    w_.LinhaValor(" fvdw = ", w_.Tensao(co_.fvdw), "Tensão de cisalhamento.");
    w_.LinhaValor(" fndw = ", w_.Tensao(co_.fndw), "Tensão normal máxima.");
  }

  void TensaoNormalAlma(Nivel nivel, std::string_view titulo) {
    Abrir(nivel, titulo);
    w_.Formula("fig54_base1.bmp", w_.Tensao(co_.fd));
    Veredito(co_.fd >= co_.fndw, "fig55_base1.bmp", "fig56_base1.bmp", "    Reforçar a alma.");
    w_.Razao("fig57_base1.bmp", co_.fndw / co_.fd);
  }

  void CisalhamentoAlma(Caso caso, Nivel nivel, std::string_view titulo) {
    Abrir(nivel, titulo);
    w_.Formula("fig41_base1.bmp", Valor(co_.lambdaW), "     Parâmetro de esbeltez.");
    w_.Formula("fig42_base1.bmp", Valor(co_.lambdaWp), "     Parâmetro de esbeltez correspondente a plastificação.");
    w_.Formula("fig43_base1.bmp", Valor(co_.lambdaWr),
               "     Parâmetro de esbeltez correspondente ao início do escoamento.");
    if (caso != Caso::C2 && caso != Caso::C6) {
      w_.Figura("fig44_base1.bmp");
      w_.Vazia();
    }
    struct Figuras {
      RegimeAlma regime;
      std::string_view limite, resistencia;
    };
    constexpr Figuras kRegimes[] = {{RegimeAlma::Plastico, "fig45_base1.bmp", "fig46_base1.bmp"},
                                    {RegimeAlma::Inelastico, "fig47_base1.bmp", "fig48_base1.bmp"},
                                    {RegimeAlma::Elastico, "fig49_base1.bmp", "fig50_base1.bmp"}};
    for (const Figuras& r : kRegimes) {
      if (r.regime != co_.regime) continue;
      w_.Figura(r.limite);
      w_.Acrescentar("    então:");
      w_.Figura(r.resistencia);
    }
    if (caso == Caso::C2 || caso == Caso::C6) {
      w_.Acrescentar(" = " + w_.Tensao(co_.fvRd));
    } else if (caso == Caso::C5 || caso == Caso::C7 || caso == Caso::C8) {
      w_.Acrescentar(" = " + Valor(co_.fvRd));
    }
    Veredito(co_.fvRd >= co_.fvdw, "fig51_base1.bmp", "fig52_base1.bmp", "    Reforçar a alma.");
    w_.Razao("fig53_base1.bmp", co_.fvdw / co_.fvRd);
  }

  // The components of the case, in its order and with its headings.
  void Componentes(Caso caso, int tracionada, int comprimida, int alma) {
    if (ColunaTubo(e_)) return;
    // Case 5 marks the tension flange's code before a BOX column skips its components.
    if (ColunaBox(e_)) {
      if (caso == Caso::C5) Marcar(tracionada);
      return;
    }
    Marcar(tracionada);
    co_ = VerificarComponentes(e_, caso);
    Marcar(comprimida);
    const std::string_view normal = "Resistência de cálculo a tensão normal";
    const std::string_view corte = "Resistência de cálculo da alma ao cisalhamento";
    const std::string_view alma1 = "Verificação da alma do pilar";
    switch (caso) {
      case Caso::C1:
      case Caso::C5:
        MesaTracionada();
        MesaComprimida(Nivel::Dois);
        Marcar(alma);
        TensoesAlma(Nivel::Dois, alma1);
        TensaoNormalAlma(Nivel::Mesmo, "1.Resistência de cálculo a tensão normal");
        CisalhamentoAlma(caso, Nivel::Mesmo, "2.Resistência de cálculo da alma ao cisalhamento");
        break;
      case Caso::C3:
        MesaTracionada();
        MesaComprimida(Nivel::Dois);
        Marcar(alma);
        TensoesAlma(Nivel::Dois, alma1);
        CisalhamentoAlma(caso, Nivel::Mesmo, "1.Resistência de cálculo da alma ao cisalhamento");
        TensaoNormalAlma(Nivel::Dois, normal);
        break;
      case Caso::C2:
      case Caso::C6:
        MesaComprimida(Nivel::Um);
        Marcar(alma);
        TensoesAlma(Nivel::Um, alma1);
        CisalhamentoAlma(caso, Nivel::Um, corte);
        TensaoNormalAlma(Nivel::Um, normal);
        break;
      case Caso::C7:
        MesaComprimida(Nivel::Dois);
        Marcar(alma);
        TensoesAlma(Nivel::Dois, "Verificação da alma do pilar:");
        CisalhamentoAlma(caso, Nivel::Mesmo, "1.Resistência de cálculo da alma ao cisalhamento");
        TensaoNormalAlma(Nivel::Dois, normal);
        break;
      default:  // 4 and 8: the tension flange and the web in shear
        MesaTracionada();
        Marcar(alma);
        CisalhamentoAlma(caso, Nivel::Mesmo, "1.Resistência de cálculo da alma ao cisalhamento");
        break;
    }
  }

  // ----- welds

  // The weld all round a BOX or a tube as one group (NBR 8800:2008, 6.2.5, Tabela 8).
  struct FigurasContorno {
    std::string_view a, Ap, Wp;
    std::string_view titulo, dimensoes, solda;
  };
  void SoldaDeContorno(const SoldaContorno& s, const FigurasContorno& fig) {
    Titulo(Nivel::Um, fig.titulo);
    w_.Formula(fig.a, w_.Comprimento(s.a), "    Garganta efetiva da solda.");
    w_.Formula(fig.Ap, w_.Area(s.Ap));
    w_.Formula(fig.Wp, w_.Modulo(s.Wp));
    w_.Formula("beng_contorno_fV.bmp", w_.Tensao(s.fV));
    w_.Formula("beng_contorno_fN.bmp", w_.Tensao(s.fN));
    w_.Formula("beng_contorno_fM.bmp", w_.Tensao(s.fM));
    w_.Formula("beng_contorno_fr.bmp", w_.Tensao(s.fr), "    Tensão resultante.");
    w_.Formula("beng_fRd1.bmp", w_.Tensao(s.r.fRd1));
    w_.Formula("beng_fRd2.bmp", w_.Tensao(s.r.fRd2));
    w_.Formula("beng_fRd.bmp", w_.Tensao(s.r.fRd));
    Veredito(s.passa, "beng_fRd_MaiorIgual_fr.bmp", "beng_fRd_Menor_fr.bmp");
    w_.Razao("beng_fr_por_fRd.bmp", s.razao);
    Abrir(Nivel::Dois, fig.dimensoes);
    checks::EscreverPernaFilete(f_, s.perna, fig.solda);
  }

  void Soldas(Caso caso, int mesas, int alma) {
    Marcar(mesas);
    if (ColunaBox(e_)) {
      SoldaDeContorno(VerificarSoldaContorno(e_),
                      {"beng_contorno_a.bmp", "beng_contorno_Ap.bmp", "beng_contorno_Wp.bmp",
                       "Verificação da solda do perfil na placa de base", "Dimensões da solda do perfil na placa de base",
                       "solda do perfil"});
      return;
    }
    if (ColunaTubo(e_)) {
      SoldaDeContorno(VerificarSoldaAnelTubo(e_),
                      {"beng_anel_a.bmp", "beng_anel_Ap.bmp", "beng_anel_Wp.bmp",
                       "Verificação da solda do tubo na placa de base", "Dimensões da solda do tubo com a placa de base",
                       "solda do tubo"});
      return;
    }
    const SoldaMesas m = VerificarSoldaMesas(e_, caso, co_);
    w_.Vazia();
    w_.Titulo1("Verificação das soldas do perfil com a placa de base");
    w_.Titulo2("Verificação das soldas das mesas com a placa de base");
    w_.Vazia();
    const bool semRecuo = caso == Caso::C2 || caso == Caso::C6;
    const std::string_view origemLm = ColunaCaixaOuBox(e_) ? "." : " (2·bf − tw).";
    w_.Linha((semRecuo ? "" : kSeis) + " Lm = " + w_.Comprimento(m.Lm) + "    Comprimento dos filetes de solda" +
             std::string(origemLm));
    w_.Linha((semRecuo ? "" : kSeis) + " fsm = " + w_.Tensao(m.fsm) + "    Tensão nos filetes de solda.");
    w_.Formula("fig59_base1.bmp", w_.Tensao(m.r.fRd1));
    w_.Formula("fig60_base1.bmp", w_.Tensao(m.r.fRd2));
    w_.Formula("fig58_base1.bmp", w_.Tensao(m.r.fRd));
    Veredito(m.passa, "fig61_base1.bmp", "fig62_base1.bmp", "    Reforçar a solda.");
    w_.Razao("fig63_base1.bmp", m.razao);
    Abrir(Nivel::Dois, "Dimensões das soldas das mesas com a placa de base");
    checks::EscreverPernaFilete(f_, m.perna, "solda das mesas");

    Marcar(alma);
    const SoldaAlma a = VerificarSoldaAlma(e_, co_);
    const bool comBranco = caso == Caso::C1 || caso == Caso::C5;
    Abrir(Nivel::Dois, comBranco ? " Verificação das soldas da Alma ( soldas de filete )"
                                 : "Verificação das soldas da Alma ( soldas de filete )");
    w_.LinhaValor(" fr = ", w_.Tensao(a.fr), "Tensão resultante.");
    w_.Formula("fig65_base1.bmp", w_.Tensao(a.r.fRd1));
    w_.Formula("fig66_base1.bmp", w_.Tensao(a.r.fRd2));
    w_.Formula("fig64_base1.bmp", w_.Tensao(a.r.fRd));
    Veredito(a.passa, "fig67_base1.bmp", "fig68_base1.bmp", "    Reforçar a solda");
    w_.Razao("fig69_base1.bmp", a.razao);
    Abrir(Nivel::Dois, "Dimensões das soldas da alma com a placa de base");
    checks::EscreverPernaFilete(f_, a.perna, "solda da alma");
  }

  // ----- the load cases

  bool Caso1() {
    Homogeneizacao(Caso::C1, 10201, 10202);
    Marcar(103);
    if (!AvaliacaoCompressao(Caso::C1)) return Caso2();
    if (!LinhaNeutraDoCaso(Caso::C1, 104)) return false;
    TensaoNoConcreto(Caso::C1, 105);
    Chumbadores(Caso::C1, 10601);
    Marcar(10701);
    Marcar(10702);
    Placa(Caso::C1);
    Componentes(Caso::C1, 10801, 10802, 10803);
    Soldas(Caso::C1, 10901, 10903);
    return true;
  }

  bool Caso2() {
    TensaoNoConcreto(Caso::C2, 204);
    Marcar(205);
    Placa(Caso::C2);
    Chumbadores(Caso::C2, 206);
    Componentes(Caso::C2, 20701, 20701, 20702);
    Soldas(Caso::C2, 20801, 20803);
    return true;
  }

  bool Caso3() {
    Homogeneizacao(Caso::C3, 30201, 30202);
    Marcar(303);
    if (!AvaliacaoTracao(Caso::C3)) return Caso4();
    if (!LinhaNeutraDoCaso(Caso::C3, 304)) return false;
    TensaoNoConcreto(Caso::C3, 305);
    Chumbadores(Caso::C3, 30601);
    Marcar(30701);
    Marcar(30702);
    Placa(Caso::C3);
    Componentes(Caso::C3, 30801, 30802, 30803);
    Soldas(Caso::C3, 30901, 30903);
    return true;
  }

  bool Caso4() {
    Chumbadores(Caso::C4, 40401);
    Marcar(405);
    Placa(Caso::C4);
    Componentes(Caso::C4, 40601, 40601, 40602);
    Soldas(Caso::C4, 40701, 40703);
    return true;
  }

  bool Caso5() {
    Marcar(50011);
    if (!RegraAtendida(RegraFurosCaixaDaConstrucao(e_))) return false;
    Homogeneizacao(Caso::C5, 50021, 50022);
    Marcar(50003);
    // A BOX column stays partly compressed whatever λ is.
    if (!AvaliacaoCompressao(Caso::C5) && !ColunaBox(e_)) return Caso6();
    if (!LinhaNeutraDoCaso(Caso::C5, 50004)) return false;
    TensaoNoConcreto(Caso::C5, 50005);
    Chumbadores(Caso::C5, 50061);
    Marcar(50071);
    Marcar(50072);
    Placa(Caso::C5);
    Componentes(Caso::C5, 50081, 50821, 50831);
    Soldas(Caso::C5, 50091, 50092);
    return true;
  }

  bool Caso6() {
    Marcar(60021);
    fcd_ = ResistenciaCalculoConcreto(e_);
    Marcar(60022);
    Marcar(60003);
    if (ColunaTubo(e_)) {
      Marcar(60004);
      ConcretoSobTubo();
    } else {
      TensaoNoConcreto(Caso::C6, 60004);
    }
    Marcar(60005);
    Placa(Caso::C6);
    Chumbadores(Caso::C6, 60006);
    Componentes(Caso::C6, 60711, 60711, 60721);
    Soldas(Caso::C6, 60081, 60083);
    return true;
  }

  bool Caso7() {
    Homogeneizacao(Caso::C7, 70021, 70022);
    PropriedadesConcreto();
    Marcar(70003);
    if (!AvaliacaoTracao(Caso::C7)) return Caso8();
    if (!LinhaNeutraDoCaso(Caso::C7, 70004)) return false;
    TensaoNoConcreto(Caso::C7, 70005);
    Chumbadores(Caso::C7, 70061);
    Marcar(70071);
    Marcar(70072);
    Placa(Caso::C7);
    Componentes(Caso::C7, 70081, 70821, 70831);
    Soldas(Caso::C7, 70091, 70093);
    return true;
  }

  bool Caso8() {
    Marcar(80021);
    fcd_ = ResistenciaCalculoConcreto(e_);
    Marcar(80022);
    Marcar(80003);
    Chumbadores(Caso::C8, 80041);
    if (ColunaTubo(e_)) ConcretoSobTubo();
    Marcar(80005);
    Placa(Caso::C8);
    Componentes(Caso::C8, 80611, 80611, 80621);
    Soldas(Caso::C8, 80071, 80073);
    return true;
  }

  Tfbeng& f_;
  EscritaBase& w_;
  const Entradas& e_;
  float fcd_ = 0, n_ = 0, fRdc_ = 0;
  Avaliacao av_;
  LinhaNeutra ln_;
  TensaoConcreto tc_;
  base_fixed::Chumbadores ch_;
  base_fixed::Componentes co_;
};

}  // namespace

bool Tfbeng::Calcular() {
  Tfaco& dialogo = *DialogoAco();
  const Acos acos{dialogo.ValorAco("Pilar", "fy"), dialogo.ValorAco("Placa de base", "fy")};
  const checks::UnidadesExibicao unidades{TextoUnidade(true, false), TextoUnidade(false, true)};
  Entradas e = LerEntradas(Valores(), acos, OpcoesCalculo(), unidades);
  e.construcao = ConstrucaoAtual();
  e.E = checks::ModuloElasticidade(e.construcao);
  e.gHabilitado = Entrada(22)->Enabled();
  e.sHabilitado = Entrada(23)->Enabled();

  EscritaBase w(*this);
  DadosDeEntrada(*this, w, e);
  Calculo calculo(*this, w, e);
  return calculo.Executar();
}

}  // namespace pelvarn::base_fixed
