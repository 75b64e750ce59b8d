// Tfbrig::Calcular: the calculation of the rigid column base (Brig.h) written into the report and
// the summary: the input data, the anchorage, the concrete and the plate dimensions, the load
// evaluation, then the items of the load case: anchor bolts, base plate (followed by the anchors in
// shear where the plate is fully compressed), stiffeners, stiffener welds, column welds. Each stage
// marks its progress code before it computes.

#include <string>
#include <vector>

#include "app/checks/Ancoragem.h"
#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/RelatorioBases.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/base_rigid/Brig.h"
#include "connections/base_rigid/F_brig.h"

namespace pelvarn::base_rigid {

namespace {

using checks::EscritaBase;

constexpr int kLarguraTabela = 550;
constexpr int kParagrafoTitulo = 4;
const std::string kQuatro = "    ";

using Linha = checks::LinhaTabela;

void Tabela(EscritaBase& w, std::string_view titulo, const std::vector<Linha>& linhas) {
  checks::TabelaEntrada(w, titulo, linhas);
}

class Progresso {
 public:
  explicit Progresso(Tfbrig& f) : f_(f) {}
  void operator()(int codigo) { f_.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }

 private:
  Tfbrig& f_;
};

bool GrupoI(Caso caso) { return static_cast<int>(caso) >= 5; }

// ----- Input data ----------------------------------------------------------------------------------

void DadosDeEntrada(Tfbrig& f, EscritaBase& w, const Entradas& e) {
  const vcl::TStringGrid& grade = *f.sg_aco;
  Tfaco& acos = *f.DialogoAco();
  auto texto = [&](int n, std::string_view unidade) { return f.Entrada(n)->Text() + " " + std::string(unidade); };
  auto mpa = [&](std::string_view elemento, std::string_view chave) {
    return f.FormatarValor(acos.ValorAco(elemento, chave)) + " MPa";
  };

  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("BASES RÍGIDAS", checks::kEstiloTitulo, kParagrafoTitulo, false);
  w.Vazia();
  // The column drawing with the anchor layout over it.
  checks::FiguraDaBase(f, *f.im_2, f.im_1);
  w.Vazia();
  w.Titulo1("DADOS DE ENTRADA");
  w.Vazia();
  // The input tables of a report nobody keeps would hold no text (Tfrtf::DefinirDescartado).
  if (f.Relatorio()->Descartado()) return;

  Tabela(w, f.TituloSolicitacoes(),
         {{"Esforço normal atuante na placa(Nsd)", f.ForcaDigitada(e.Nsd)},
          {"Esforço cortante atuante na placa(Vsd)", f.ForcaDigitada(e.Vsd)},
          {"Momento atuante na placa(Msd)", f.MomentoDigitado(e.Msd)}});
  Tabela(w, "Chumbadores",
         {{"Tipo", f.Label36->Caption()},
          {"Tensão de escoamento(fy)", texto(3, "MPa")},
          {"Tensão de ruptura(fu)", texto(4, "MPa")},
          {"Diâmetro", texto(16, "mm")},
          {"Comprimento de ancoragem mínimo dos chumbadores(Lanc)", texto(f.RadioButton1->Checked() ? 36 : 63, "mm")},
          {"Número de chumbadores(nch)", f.FormatarValor(static_cast<float>(e.nch))}});
  Tabela(w, "Tipo de borda",
         {{"Borda", f.cbx_cor->Checked() ? "Cortada com serra ou tesoura."
                                         : "Laminada ou lisa, sem entalhes cortada a maçarico."}});
  Tabela(w, "Concreto",
         {{"Resistência característica do concreto(fck)", texto(29, "MPa")},
          {"Altura da base de concreto(Hc)", texto(44, "mm")},
          {"Largura da base de concreto(Bc)", texto(45, "mm")}});
  Tabela(w, "Placa de base",
         {{"Altura da placa de base(H)", texto(20, "mm")},
          {"Largura da placa de base(B)", texto(22, "mm")},
          {"Espessura da placa de base(tp)", texto(21, "mm")},
          {"Aço", grade.Cells(1, 1)},
          {"Tensão de escoamento(fy)", mpa("Placa de base", "fy")},
          {"Tensão de ruptura(fu)", mpa("Placa de base", "fu")}});
  struct Espacamento {
    int n;
    std::string_view rotulo;
  };
  constexpr Espacamento kEspacamentos[] = {
      {11, "Espaçamento entre os chumbadores na horizontal(g)"},
      {12, "Espaçamento entre os chumbadores na vertical(s)"},
      {13, "Distância entre chumbadores e borda na vertical(c)"},
      {14, "Distância entre chumbadores e borda na horizontal(a)"},
      {15, "Distância entre chumbadores e a mesa da coluna na horizontal(b)"},
      {51, "Distância entre perfis(D)"},
      {52, "Afastamento vertical entre a alma do perfil e o chumbador(Af1)"},
      {53, "Afastamento vertical entre o chumbador e a borda da placa de base(Af2)"},
  };
  std::vector<Linha> espacamentos;
  for (const Espacamento& x : kEspacamentos) {
    if (f.Entrada(x.n)->Enabled()) espacamentos.push_back({std::string(x.rotulo), texto(x.n, "mm")});
  }
  Tabela(w, "Espaçamentos", espacamentos);
  Tabela(w, "Enrijecedores",
         {{"Altura do enrijecedor(Hen)", texto(27, "mm")},
          {"Espessura do enrijecedor(ten)", texto(28, "mm")},
          {"Aço", grade.Cells(1, 2)},
          {"Tensão de escoamento(fy)", mpa("Enrijecedor", "fy")},
          {"Tensão de ruptura(fu)", mpa("Enrijecedor", "fu")}});
  Tabela(w, "Eletrodo",
         {{"Tipo", f.lbl_solda->Caption()},
          {"Tensão de ruptura da solda(fw)", texto(5, "MPa")},
          {"Espessura do filete de solda(bw)", texto(6, "mm")}});
  Tabela(w, "Coluna",
         {{"Perfil", f.lbl_perfil2->Caption()},
          {"Aço", grade.Cells(1, 0)},
          {"Tensão de escoamento(fy)", mpa("Coluna", "fy")},
          {"Tensão de ruptura(fu)", mpa("Coluna", "fu")}});

  Tfres& res = *f.Resumo();
  res.IniciarTabela(10, 2, kLarguraTabela);
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil2->Caption());
  res.AdicionarLinhaTabela("Esforço normal atuante na placa(Nsd)", f.ForcaDigitada(e.Nsd));
  res.AdicionarLinhaTabela("Esforço cortante atuante na placa(Vsd)", f.ForcaDigitada(e.Vsd));
  res.AdicionarLinhaTabela("Momento atuante na placa(Msd)", f.MomentoDigitado(e.Msd));
  res.AdicionarLinhaTabela("Apoio", std::string("Com força normal de ") + (f.rb_com->Checked() ? "compressão" : "tração"));
  res.AdicionarLinhaTabela("Chumbadores", f.FormatarValor(static_cast<float>(e.nch)) + "x" + f.Entrada(16)->Text() +
                                              "mm - " + f.Label36->Caption());
  res.AdicionarLinhaTabela("Eletrodo", f.lbl_solda->Caption() + " - bw " + f.Entrada(6)->Text() + " mm");
  res.AdicionarLinhaTabela("Enrijecedores", f.Entrada(27)->Text() + "x" + f.Entrada(28)->Text() + " mm");
  res.AdicionarLinhaTabela("Placa de base", f.Entrada(20)->Text() + "x" + f.Entrada(22)->Text() + "x" +
                                                f.Entrada(21)->Text() + " mm");
  res.InserirTabela();
  res.AdicionarLinha("", checks::kEstiloTexto, 0);
}

// ----- Anchorage ---------------------------------------------------------------------------------------

// The distance between the anchors: the smaller of the spacings both enabled, else the one that is.
float DistanciaEntreChumbadores(const Tfbrig& f, const Entradas& e) {
  const bool g = f.Entrada(11)->Enabled(), s = f.Entrada(12)->Enabled();
  if (g && s) return std::min(e.g, e.s);
  return g ? e.g : e.s;
}

void Ancoragem(Tfbrig& f, EscritaBase& w, const Entradas& e) {
  const checks::AncoragemNbr nbr = checks::CalcularAncoragemNbr(e.phi, e.phiMm, e.fck, e.fych, e.fuch,
                                                                 f.rb_adb->Checked());
  if (f.RadioButton1->Checked()) {
    checks::EscreverAncoragemNbr(w, e.fck, e.phi, nbr);
    return;
  }
  const float T = e.tracao ? e.Nsd / static_cast<float>(e.nch) : 0.0f;
  const checks::AncoragemAisc aisc = checks::CalcularAncoragemAisc(T, e.phi, e.fck, DistanciaEntreChumbadores(f, e),
                                                                   e.lAiscDigitado, e.lAisc);
  // The relative eccentricity decides whether the compressed base writes the overlapping cones.
  const float R = e.naoEstendida && ColunaI(e.secao) ? e.H - (e.a + e.coluna.tf + kFolgaChumbadorMesa) : e.H - e.a;
  const auto eps = static_cast<float>((static_cast<double>(e.Msd) / e.Nsd - e.H / 2.0) / R);
  const bool sobreposto = e.tracao || (Igual(T, 0.0f, 0.0001f) && eps > kAlfaLimite);
  checks::EscreverAncoragemAisc(w, e.fck, e.phi, nbr, aisc, {.isolado = true, .sobreposto = sobreposto});
}

// ----- Load evaluation ------------------------------------------------------------------------------

// False when the neutral axis lies outside the plate.
bool EscreverAvaliacao(EscritaBase& w, const Entradas& e, const Avaliacao& av) {
  w.Item1("Avaliação da solicitação na placa de base");
  w.Formula("fig1.bmp", w.Comprimento(av.da), "    Parâmetro geométrico utilizado no cálculo da posição da linha neutra.");
  w.Formula(e.tracao ? "fig2_1.bmp" : "fig2.bmp", w.Numero(av.alfa),
            "    Parâmetro utilizado no cálculo da posição da linha neutra");
  if (e.tracao) w.Linha("Z = " + w.Numero(av.Z) + kQuatro + "Parâmetro para avaliação do esforço na placa de base.");
  struct Veredito {
    Caso casos[2];
    std::string_view figura, texto;
  };
  constexpr Veredito kVereditos[] = {
      {{Caso::C1, Caso::C8}, "fig2_base2.bmp", "    A placa de base está parcialmente comprimida."},
      {{Caso::C2, Caso::C7}, "fig3_base2.bmp", "    A placa de base está totalmente comprimida."},
      {{Caso::C3, Caso::C6}, "fig70_base1.bmp", "    Há compressão no concreto."},
      {{Caso::C4, Caso::C5}, "fig71_base1.bmp", "    Não há compressão no concreto."},
  };
  for (const Veredito& v : kVereditos) {
    if (v.casos[0] != av.caso && v.casos[1] != av.caso) continue;
    w.Figura(v.figura);
    w.Acrescentar(std::string(v.texto));
  }
  if (av.semRaiz) {
    w.Vazia();
    w.Linha(av.caso == Caso::C8
                ? "Não é possível continuar com a verificação pois a linha neutra está fora das dimensões da placa de "
                  "base. Reveja os valores dos parâmetros de determinação da posição da linha neutra."
                : "Não é possível continuar com a verificação pois a linha neutra esta fora das dimensões da placa de "
                  "base. Reveja os valores dos parametros de determinação da posição da linha neutra.");
    return false;
  }
  if (av.linhaNeutra) {
    const LinhaNeutra& ln = *av.linhaNeutra;
    w.Item1("Determinação da posição da linha neutra");
    w.Linha("As = " + w.Area(ln.As) + kQuatro + "Área dos chumbadores na região tracionada");
    w.Formula("fig4.bmp", w.Numero(ln.rho), "    Parâmetro geométrico utilizado no cálculo da posição da linha");
    w.Figura(e.tracao ? "fig73_base1.bmp" : "fig7_base1.bmp");
    w.LinhaValor("K = ", w.Numero(ln.K));
    w.Formula("fig8_base1.bmp", w.Comprimento(ln.x), "    Posição da linha neutra.");
  }
  return true;
}

// ----- Largest concrete pressure ------------------------------------------------------------------

void PressaoMaximaConcreto(EscritaBase& w, const Avaliacao& av, const PressaoMaxima& p) {
  w.Item1("Verificação da pressão máxima no concreto");
  const char* figura = !av.linhaNeutra ? "brig_sigmac_total.bmp"
                       : av.caso == Caso::C3 || av.caso == Caso::C6 ? "brig_sigmac_parcial_tracao.bmp"
                                                                    : "brig_sigmac_parcial.bmp";
  w.Formula(figura, w.Tensao(p.sigmaC), "    Pressão máxima no concreto.");
  w.Formula("brig_sigmacrd.bmp", w.Tensao(p.sigmaCRd), "    Resistência do concreto à pressão de contato.");
  w.Comparacao(p.passa, "brig_sigmac_menorIgual_sigmacrd.bmp", "brig_sigmac_maior_sigmacrd.bmp",
               "    Rever as dimensões da placa.");
  w.Razao("brig_sigmac_por_sigmacrd.bmp", p.razao);
}

// ----- Anchor bolts ----------------------------------------------------------------------------------

void Chumbadores(Progresso& progresso, EscritaBase& w, const Entradas& e, const Avaliacao& av) {
  const Caso caso = av.caso;
  const checks::TracaoChumbador tracao = checks::VerificarTracaoChumbador(av.Ach, e.fuch, av.To);
  const bool linhaNeutra = av.linhaNeutra.has_value();
  const bool codigos = caso == Caso::C6 || caso == Caso::C8;
  if (linhaNeutra) {
    w.Vazia();
    w.Titulo1(caso == Caso::C1 || caso == Caso::C8 ? "Força de tração nos chumbadores" : "Verificação dos chumbadores");
    w.Titulo2("Esforços nos chumbadores");
    w.Vazia();
    w.LinhaValor("Vo = ", w.Forca(av.Vo), "Esforço cortante em cada chumbador.");
    w.LinhaValor("To = ", w.Forca(av.To), "Esforço der tração em cada chumbador.");
    w.LinhaValor("Ach= ", w.Area(av.Ach), "Área de cada chumbador.");
    if (codigos) progresso(10602);
    w.Item2("Resistência de cálculo à tração dos chumbadores");
    checks::EscreverTracaoChumbador(w, tracao);
    if (codigos) progresso(10603);
    const float Rv = checks::ResistenciaCorteChumbadorComprimido(av.Ach, e.fuch);
    w.Item2("Resistência de cálculo ao cisalhamento");
    w.Formula("fig18_base1.bmp", w.Forca(Rv));
    w.Comparacao(!(Rv < av.Vo), "fig41_base2.bmp", "fig42_base2.bmp", "    Escolher chumbadores mais resistentes.");
    w.Razao("fig43_base2.bmp", av.Vo / Rv);
    if (codigos) progresso(10604);
  } else {
    const float Rv = caso == Caso::C4 ? checks::ResistenciaCorteChumbador(av.Ach, e.fuch)
                                      : checks::ResistenciaCorteChumbadorComprimido(av.Ach, e.fuch);
    w.Item1("Verificação dos chumbadores");
    w.Linha("Vo = " + w.Forca(av.Vo) + kQuatro + "Esforço de corte nos chumbadores.");
    w.Linha("To = " + w.Forca(av.To) + kQuatro + "Esforço de tração nos chumbadores.");
    if (caso == Caso::C5) {
      const float Mp = static_cast<float>((e.coluna.tf / 2.0 + e.b) * av.To);
      w.Linha("Mp = " + w.Momento(Mp) + kQuatro + "Momento devido à tração máxima.");
    }
    w.Item2("Verificação ao cisalhamento");
    w.Formula("fig7_base3.bmp", w.Forca(Rv));
    w.Comparacao(!(Rv < av.Vo), "fig8_base3.bmp", "fig9_base3.bmp", "    Escolher chumbadores mais resistentes.");
    w.Razao("fig10_base3.bmp", av.Vo / Rv);
    w.Item2("Verificação da tração");
    checks::EscreverTracaoChumbador(w, tracao);
    progresso(10604);
  }
  checks::EscreverInteracaoChumbador(
      w, checks::VerificarInteracaoChumbador(av.Ach, e.fych, e.fuch, av.Vo, av.To), caso != Caso::C1);
}

// ----- Base plate ------------------------------------------------------------------------------------

struct FigurasRegra {
  std::string_view primeira, coeficiente;
};

void EscreverSetor(EscritaBase& w, int numero, std::string_view figuraRazao, const Setor& s,
                   std::initializer_list<std::pair<std::string_view, float>> coeficientes, std::string_view primeira,
                   std::string_view figuraMomento) {
  w.Titulo2("Cálculo do Momento Fletor Máximo no Setor " + std::to_string(numero));
  w.Vazia();
  w.Formula(figuraRazao, w.Numero(s.r));
  w.Figura(primeira);
  for (const auto& [figura, valor] : coeficientes) w.Formula(figura, w.Numero(valor));
  w.Formula(figuraMomento, w.Numero(s.M));
}

// The host library writes the empty paragraph before sector 4 in case 7 as well.
void Setores(EscritaBase& w, const PlacaBase& p, Caso caso, Construcao construcao) {
  w.Figura("rig_chapa_set.bmp");
  const Setor& s1 = p.setor[0];
  EscreverSetor(w, 1, "placa_01.bmp", s1, {{s1.coeficiente.longa ? "placa_05.bmp" : "placa_03.bmp", s1.coeficiente.beta}},
                s1.coeficiente.longa ? "placa_04.bmp" : "placa_02.bmp", "placa_06.bmp");
  w.Vazia();
  const Setor& s2 = p.setor[1];
  EscreverSetor(w, 2, "placa_07.bmp", s2, {{s2.coeficiente.longa ? "placa_11.bmp" : "placa_09.bmp", s2.coeficiente.beta}},
                s2.coeficiente.longa ? "placa_10.bmp" : "placa_08.bmp", "placa_12.bmp");
  w.Vazia();
  const Setor& s3 = p.setor[2];
  const CoeficienteSetor& c3 = s3.coeficiente;
  const std::string_view primeira3 = c3.longa ? "placa_18.bmp" : "placa_14.bmp";
  if (p.duplaSetor3) {
    EscreverSetor(w, 3, "placa_13.bmp", s3,
                  {{c3.longa ? "placa_19.bmp" : "placa_15.bmp", c3.betaA},
                   {c3.longa ? "placa_20.bmp" : "placa_16.bmp", c3.betaB},
                   {"placa_17.bmp", c3.beta}},
                  primeira3, "placa_23.bmp");
  } else {
    EscreverSetor(w, 3, "placa_13.bmp", s3, {{c3.longa ? "placa_22.bmp" : "placa_21.bmp", c3.beta}}, primeira3,
                  "placa_23.bmp");
  }
  if (GrupoI(caso)) {
    if (caso != Caso::C7 || construcao == Construcao::BibliotecaHost) w.Vazia();
    const Setor& s4 = p.setor[3];
    EscreverSetor(w, 4, "placa_24.bmp", s4,
                  {{s4.coeficiente.longa ? "placa_28.bmp" : "placa_26.bmp", s4.coeficiente.beta}},
                  s4.coeficiente.longa ? "placa_27.bmp" : "placa_25.bmp", "placa_29.bmp");
    if (caso == Caso::C8) w.Vazia();
  }
  w.LinhaValor("Mo = ", w.Momento(p.Mo), "Momento fletor máximo.");
}

void PlacaDeBase(EscritaBase& w, const Entradas& e, const Avaliacao& av, const PlacaBase& p) {
  w.Vazia();
  w.Titulo1("Verificação da placa de base");
  if (p.setores) {
    Setores(w, p, av.caso, e.construcao);
  } else {
    w.Vazia();
  }
  if (p.tracao) w.LinhaValor("Mp = ", w.Momento(p.tracao->Mp), "Momento máximo devido a tração.");
  w.LinhaValor("tp = ", w.Comprimento(e.tp), "Espessura da placa de base.");
  const bool porFlexao = av.caso != Caso::C4 && av.caso != Caso::C5;
  if (porFlexao && p.setores) {
    w.Formula("fig7_base2.bmp", w.Comprimento(p.t1), "    Espessura mínima em função da flexão na placa.");
  } else if (porFlexao) {
    w.LinhaValor("tpmin1 = ", w.Comprimento(p.t1), "Espessura mínima em função da flexão na placa.");
  }
  if (p.tracao) {
    w.Formula("fig8_base2.bmp", w.Comprimento(p.tracao->t2), "    Espessura mínima em função da tração máxima no chumbador.");
  }
  w.Comparacao(p.passa, "fig9_base2.bmp", "fig10_base2.bmp", "    Aumentar a espessura da placa de base.");
}

// Cases 2 and 7: the anchors in shear, numbered under the plate.
void CorteChumbadoresPlacaComprimida(EscritaBase& w, const CorteChumbadores& c) {
  w.Item2("Resistência de cálculo ao cisalhamento");
  w.Formula("fig18_base1.bmp", w.Forca(c.Vrd));
  w.Comparacao(c.passa, "fig41_base2.bmp", "fig42_base2.bmp", "    Escolher chumbadores mais resistentes.");
  w.Razao("fig43_base2.bmp", c.razao);
}

// ----- Stiffeners and welds ----------------------------------------------------------------------------

void Enrijecedores(EscritaBase& w, const Avaliacao& av, const Enrijecedor& en) {
  const std::string dois = av.caso == Caso::C5 ? ":" : "";
  w.Vazia();
  w.Titulo1("Verificação dos enrijecedores" + dois);
  w.Item2("Verificação da seção paralela à placa de base" + dois);
  const std::string resistencia = "    Resistência de cálculo à tensão normal.";
  const std::string_view conselho = "    Reforçar os enrijecedores.";
  w.Linha("fen1 = " + w.Tensao(en.fen1.mostrado) + kQuatro + "Tensão paralela à placa de base.");
  w.Formula("fig13_base2.bmp", w.Tensao(en.fd), resistencia);
  w.Comparacao(en.fen1.passa, "fig14_base2.bmp", "fig15_base2.bmp", conselho);
  w.Razao("fig16_base2.bmp", en.fen1.razao);
  if (en.fen2) {
    w.Item2("Verificação da seção perpendicular à placa de base" + dois);
    w.Linha("fen2 = " + w.Tensao(en.fen2->mostrado) + kQuatro + "Tensão perpendicular à placa de base.");
    w.Formula("fig13_base2.bmp", w.Tensao(en.fd), resistencia);
    w.Comparacao(en.fen2->passa, "fig17_base2.bmp", "fig18_base2.bmp", conselho);
    w.Razao("fig19_base2.bmp", en.fen2->razao);
  }
  w.Item2("Verificação da tensão cisalhante" + dois);
  w.Linha("fv = " + w.Tensao(en.fv.mostrado) + kQuatro + "Tensão cisalhante.");
  w.Formula("fig20_base2.bmp", w.Tensao(en.fvd), "    Resistência de cálculo à tensão cisalhante.");
  w.Comparacao(en.fv.passa, "fig21_base2.bmp", "fig22_base2.bmp", conselho);
  w.Razao("fig23_base2.bmp", en.fv.razao);
}

void SoldaDosEnrijecedores(EscritaBase& w, const Avaliacao& av, const SoldaEnrijecedor& s) {
  const Caso caso = av.caso;
  const bool nos = caso == Caso::C4 || caso == Caso::C5 || caso == Caso::C7;
  if (caso != Caso::C5) w.Vazia();
  w.Titulo1(nos ? "Verificação da solda nos enrijecedores" : "Verificação da solda dos enrijecedores");
  w.Vazia();
  w.LinhaValor("fr = ", w.Tensao(s.fr), "Tensão resultante na solda.");
  w.Formula("fig25_base2.bmp", w.Tensao(s.Rdb));
  w.Formula("fig26_base2.bmp", w.Tensao(s.Rdw));
  w.Formula("fig24_base2.bmp", w.Tensao(s.Rd));
  w.Comparacao(s.passa, "fig27_base2.bmp", "fig28_base2.bmp", "    Reforçar a solda.");
  w.Razao("fig29_base2.bmp", s.razao);
  w.Item2("Dimensões da solda dos enrijecedores");
  checks::EscreverPernaFilete(w.Formulario(), s.perna, "solda dos enrijecedores");
}

void SoldasDaColuna(EscritaBase& w, const Entradas& e, const SoldasColuna& s) {
  const SoldaMesas& m = s.mesas;
  w.Vazia();
  w.Titulo1("Verificação das soldas do perfil com a placa de base");
  w.Item2("Verificação das soldas das mesas");
  w.Linha("Lf = " + w.Comprimento(m.Lf) + "      " + "Comprimento dos filetes de solda das mesas" +
          (ColunaI(e.secao, e.construcao) ? " (2·bf − tw)." : "."));
  w.Linha("fsm = " + w.Tensao(m.fsm) + "      " + "Tensão resultante nas soldas das mesas");
  w.Formula("brig_frd1.bmp", w.Tensao(m.fRd1));
  w.Formula("brig_frd2.bmp", w.Tensao(m.fRd2));
  w.Linha("fRd = " + w.Tensao(m.fRd));
  w.Comparacao(m.passa, "brig_frd_maiorIgual_fsm.bmp", "brig_frd_menor_fsm.bmp");
  w.Razao("brig_fsm_por_fRd.bmp", m.razao);

  const SoldaAlma& a = s.alma;
  w.Item2("Verificação das soldas da alma");
  w.Linha("fr = " + w.Tensao(a.fr) + "      " + "Tensão resultante nas soldas da alma");
  w.Formula("brig_frd1.bmp", w.Tensao(m.fRd1));
  w.Formula("brig_frd2.bmp", w.Tensao(m.fRd2));
  w.Linha("fRd = " + w.Tensao(m.fRd));
  w.Comparacao(a.passa, "brig_frd_maiorIgual_fr.bmp", "brig_frd_menor_fr.bmp");
  w.Razao("brig_fr_por_fRd.bmp", a.razao);
  checks::EscreverPernasSoldaPilar(w, s.pernas);
}

}  // namespace

bool Tfbrig::Calcular() {
  Tfaco& dialogo = *DialogoAco();
  const Acos acos{dialogo.ValorAco("Coluna", "fy"), dialogo.ValorAco("Placa de base", "fy"),
                  dialogo.ValorAco("Enrijecedor", "fy")};
  Opcoes opcoes = OpcoesCalculo();
  const std::string forca = TextoUnidade(true, false);
  const std::string comprimento = TextoUnidade(false, true);
  opcoes.unidadeForca = forca;
  opcoes.unidadeComprimento = comprimento;
  Entradas e = LerEntradas(Valores(), acos, opcoes);
  e.E = checks::ModuloElasticidade(e.construcao);
  Valores().DefinirReal(17, static_cast<float>(e.nch));

  EscritaBase w(*this);
  Progresso progresso(*this);
  DadosDeEntrada(*this, w, e);
  Ancoragem(*this, w, e);

  progresso(102);
  const checks::ConcretoSobPlaca concreto = checks::ConcretoSobPlacaDeBase(e.H, e.B, e.Hc, e.Bc, e.fck);
  checks::EscreverResistenciaConcreto(w, concreto);
  progresso(103);
  checks::EscreverDimensoesPlaca(w, checks::VerificarDimensoesPlaca(e.Nsd, e.H, e.B, concreto.fc));

  const Avaliacao av = AvaliarSolicitacao(e, [&progresso](int codigo) { progresso(codigo); });
  if (!EscreverAvaliacao(w, e, av)) return false;
  if (const std::optional<PressaoMaxima> pressao = VerificarPressaoMaxima(av, concreto.fc))
    PressaoMaximaConcreto(w, av, *pressao);

  if (TemChumbadoresTracionados(av.caso)) Chumbadores(progresso, w, e, av);
  // The plate item of the I-shaped group.
  if (av.caso == Caso::C5) {
    progresso(20505);
    progresso(10706);
  } else if (av.caso == Caso::C7) {
    progresso(20501);
  } else if (GrupoI(av.caso)) {
    progresso(10701);
  }
  const MarcarProgresso marcar = [&progresso](int codigo) { progresso(codigo); };
  const PlacaBase placa =
      ColunaComposta(e.secao) ? VerificarPlacaComposta(e, av) : VerificarPlacaPerfilI(e, av, marcar);
  PlacaDeBase(w, e, av, placa);
  if (const std::optional<CorteChumbadores> corte = VerificarCorteChumbadoresPlacaComprimida(e, av.caso))
    CorteChumbadoresPlacaComprimida(w, *corte);

  if (GrupoI(av.caso)) progresso(10801);
  const Enrijecedor enrijecedor = VerificarEnrijecedor(e, av, marcar);
  Enrijecedores(w, av, enrijecedor);
  if (GrupoI(av.caso)) progresso(av.caso == Caso::C5 || av.caso == Caso::C7 ? 20601 : 10901);
  SoldaDosEnrijecedores(w, av, VerificarSoldaEnrijecedor(e, av, enrijecedor, marcar));
  SoldasDaColuna(w, e, VerificarSoldasColuna(e, av));
  return true;
}

}  // namespace pelvarn::base_rigid
