// Tfligt::Calcular: the composite connection's calculation (Calculo.h) written into the report
// and the summary: the head with the connection's picture, the input data and the composite
// beam's data, the summary's input table, then the items of the calculation in order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/EscritaSoldaFilete.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/composite/Calculo.h"
#include "connections/composite/F_ligt.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::composite {

namespace {

constexpr int kEstiloNormal = 0;
constexpr int kEstiloTitulo = 2;
constexpr int kParagrafoNormal = 0;
constexpr int kParagrafoTitulo = 4;
constexpr int kLarguraTabela = 550;
constexpr int kLarguraValorResumo = 280;
constexpr std::string_view kSeisBrancos = "      ";

constexpr std::string_view kTitulos[] = {
    "LIGAÇÃO MISTA COM PILAR DE APOIO E CHAPA DE EXTREMIDADE COM ALTURA TOTAL",
    "LIGAÇÃO MISTA COM PILAR DE APOIO COM CANTONEIRAS PARAFUSADAS NA ALMA (2 POR VIGA) E NA MESA INFERIOR DA VIGA "
    "APOIADA",
    "LIGAÇÃO MISTA COM PILAR DE APOIO COM CANTONEIRAS PARAFUSADAS NA MESA INFERIOR DA VIGA APOIADA",
    "LIGAÇÃO MISTA COM VIGA DE APOIO E CANTONEIRAS PARAFUSADAS NA ALMA (2 POR VIGA) E NA MESA INFERIOR DA VIGA "
    "APOIADA",
    "LIGAÇÃO MISTA COM VIGA DE APOIO E CANTONEIRAS PARAFUSADAS NA MESA INFERIOR DA VIGA APOIADA",
};

// The tag of an input after its hint forms its row label in the data tables.
struct EntradaRotulada {
  int n;
  std::string_view tag;
};
constexpr EntradaRotulada kEspacamentos[] = {{12, "(e1)"}, {13, "(e2)"}, {21, "(e3)"}, {32, "(e4)"}, {59, "(e5)"},
                                             {31, "(e6)"}, {20, "(a)"},  {58, "(s2)"}, {16, "(g3)"}};

// Rows of the steel table (label, row of the steel grid) and of the profile table of a variant.
struct LinhaAco {
  std::string_view rotulo;
  int linha;
};
struct TabelasVariante {
  std::vector<LinhaAco> acos;
  bool cantoneiraAlma;  // the web angle in the profile table (after the bottom-flange angle)
  bool cantoneiraMesa;
};
const TabelasVariante& Tabelas(int variante) {
  static const TabelasVariante kTabelas[] = {
      {{{"Viga", 0}, {"Pilar", 1}, {"Chapa", 2}, {"Enrijecedor", 3}}, false, false},
      {{{"Viga", 0}, {"Pilar", 1}, {"Cant. da alma", 2}, {"Cant. da mesa", 3}, {"Enrijecedor", 4}}, true, true},
      {{{"Viga", 0}, {"Pilar", 1}, {"Cant. da mesa", 2}, {"Enrijecedor", 3}}, false, true},
      {{{"Viga1", 0}, {"Viga2", 1}, {"Cant. da alma", 2}, {"Cant. da mesa", 3}}, true, true},
      {{{"Viga1", 0}, {"Viga2", 1}, {"Cant. da mesa", 2}}, false, true},
  };
  return kTabelas[variante - 1];
}

struct LinhaTabela {
  std::string rotulo;
  std::string valor;
};

class RelatorioMisto {
 public:
  explicit RelatorioMisto(Tfligt& f) : f_(f), v_(f.Valores()) {}

  bool Executar() {
    Progresso(progresso::kInicio);
    forca_ = f_.TextoUnidade(true, false);
    comprimento_ = f_.TextoUnidade(false, true);
    Cabecalho();
    const Entradas e = Ler();
    Progresso(progresso::kLarguraEfetiva);
    Progresso(progresso::kSecaoMista);
    const SecaoMista secao = PropriedadesSecaoMista(e);
    DadosDeEntrada(e);
    DadosDaVigaMista();
    ResumoDadosDeEntrada();
    Vazia();
    EscreverSecaoMista(secao);
    const Armadura armadura = ComportamentoArmadura(e);
    const DeformacaoArmadura deformacao = CapacidadeDeformacaoArmadura(e, secao, armadura);
    const Conectores conectores = ConectoresRegiaoNegativa(e, secao, armadura);
    PartesDaLigacaoMetalica(e);
    const float kmi = LigacaoMesaInferior(e, armadura.Fsd);
    if (e.variante == 0) return true;
    CisalhamentoVertical(e);
    const Aplicabilidade aplicabilidade = PropriedadesLigacaoCompleta(e, armadura, conectores, kmi);
    const float deltaUa = e.variante == 1 ? 0.0f : kDeformacaoCantoneira;
    const CapacidadeRotacao rotacao =
        RotacaoEMomentoViga(e, secao, conectores.g.y, deformacao.deltaUs, conectores.c.deltaUcs, deltaUa);
    RotacaoNecessariaEVeredito(e, rotacao.thetaU, momentoViga_.MRdVM, aplicabilidade.MRdlig);
    if (aplicabilidade.comSoldas) PernasDasSoldas(aplicabilidade);
    return true;
  }

 private:
  // ----- Lines

  void Progresso(int codigo) { v_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }
  void Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }
  void Anexar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloNormal); }
  void Linha(const std::string& texto) { f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false); }
  // Six blanks, the symbol with " = ", the value text and the label.
  void Valor(std::string_view simbolo, const std::string& valor, std::string_view rotulo) {
    Linha(std::string(kSeisBrancos) + std::string(simbolo) + valor + std::string(rotulo));
  }
  // The formula picture, then " = ", the value text and the label on its line.
  void Figura(std::string_view nome, const std::string& valor, std::string_view rotulo = {}) {
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / nome);
    Anexar(" = " + valor + std::string(rotulo));
  }
  // A picture line with a tail of its own (no " = ").
  void Cauda(std::string_view nome, std::string_view cauda) {
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / nome);
    Anexar(std::string(cauda));
  }
  void Titulo1(std::string_view titulo) {
    f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo,
                                   kParagrafoNormal, true);
  }
  void Titulo2(std::string_view titulo) {
    f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo,
                                   kParagrafoNormal, false);
  }

  // ----- Value texts in the display units

  std::string Comprimento(float cm) const { return f_.TextoValorUnidade("", "cm", "", comprimento_, cm); }
  std::string Area(float cm2) const { return f_.TextoValorUnidade("", "cm2", "", comprimento_ + "2", cm2); }
  std::string Tensao(float kgfCm2) const {
    return f_.TextoValorUnidade("kgf", "cm2", forca_, comprimento_ + "2", kgfCm2);
  }
  std::string Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", forca_, "", kgf); }
  std::string Rigidez(float kgfCm) const { return f_.TextoValorUnidade("kgf", "cm", forca_, comprimento_, kgfCm); }
  std::string Momento(float kgfCm) const {
    return f_.TextoValorUnidade("kgf", ".cm", forca_, "." + comprimento_, kgfCm);
  }
  std::string Numero(float x) const { return f_.TextoValorUnidade("", "", "", "", x); }
  // An input as typed, in mm or MPa, shown in the display length unit or in MPa.
  std::string Mm(int n) const { return f_.TextoValorUnidade("", "mm", "", comprimento_, v_.Real(n)); }
  std::string MPa(int n) const { return f_.TextoValorUnidade("MPa", "", "MPa", "", v_.Real(n)); }
  std::string Rotulo(int n, std::string_view tag) const { return f_.Entrada(n)->Hint() + std::string(tag); }
  std::string Aco(int linha) const { return f_.sg_aco->Cells(1, linha); }
  static std::string SimNao(bool sim) { return sim ? "SIM" : "NÃO"; }

  // ----- Tables

  void TabelaRelatorio(const std::string& titulo, const std::vector<LinhaTabela>& linhas) {
    Tfrtf& r = *f_.Relatorio();
    r.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
    r.AdicionarTituloTabela(titulo);
    for (const auto& [rotulo, valor] : linhas) r.AdicionarLinhaTabela(rotulo, valor);
    r.InserirTabela();
    Vazia();
  }

  // ----- The head

  void Cabecalho() {
    Vazia();
    f_.CabecalhoRelatorio();
    Vazia();
    const int variante = f_.Variante();
    if (variante > 0)
      f_.Relatorio()->AdicionarLinha(std::string(kTitulos[variante - 1]), kEstiloTitulo, kParagrafoTitulo, false);
    Vazia();
    // The picture panel as the form shows it: the main picture and, over it, the detail.
    vcl::TImage figura(nullptr);
    figura.SetHeight(f_.im_1->Height());
    figura.SetWidth(f_.im_1->Width());
    for (const vcl::TImage* imagem : {f_.im_1, f_.im_2, f_.im_3, f_.im_4})
      if (imagem->Visible()) f_.DesenharImagem(imagem->Left(), imagem->Top(), &figura, imagem);
    f_.Relatorio()->AdicionarImagem(figura);
  }

  Entradas Ler() const {
    const int variante = f_.Variante();
    Tfaco& acos = *f_.DialogoAco();
    const std::string_view viga = variante >= 4 ? "Viga1" : "Viga";
    AcosMPa mpa;
    mpa.fyViga = acos.ValorAco(viga, "fy");
    mpa.fuViga = acos.ValorAco(viga, "fu");
    mpa.fuCantoneiraMesa = acos.ValorAco("Cant. da mesa", "fu");
    mpa.fuCantoneiraAlma = acos.ValorAco("Cant. da alma", "fu");
    mpa.fyChapa = acos.ValorAco("Chapa", "fy");
    mpa.fuChapa = acos.ValorAco("Chapa", "fu");
    if (variante >= 4) mpa.fuViga2 = acos.ValorAco("Viga2", "fu");
    if (variante >= 1 && variante <= 3) {
      mpa.fyPilar = acos.ValorAco("Pilar", "fy");
      mpa.fuPilar = acos.ValorAco("Pilar", "fu");
    }
    const EstadoFormulario estado{variante,           f_.DuasLinhas(),
                                  f_.NumeroParafusos(), f_.cbx_rosca->Checked(),
                                  f_.Entrada(18)->Enabled(), forca_,
                                  comprimento_,       f_.CheckBox1->Checked()};
    Entradas e = LerEntradas(v_, *f_.Viga(), *f_.Conector(), mpa, estado);
    e.comum = checks::nbr8800::ParafusoComum(f_.Label36->Caption(), e.fubMesa);
    e.comumAlma = checks::nbr8800::ParafusoComum(f_.Label12->Caption(), e.fubAlma);
    return e;
  }

  // ----- Input data

  void DadosDeEntrada(const Entradas& e) {
    Titulo1("DADOS DE ENTRADA");
    Vazia();
    TabelaRelatorio("Solicitações de cálculo", {{"Esforço cortante atuante na viga(VSd)", f_.ForcaDigitada(e.VSd)},
                                                {"Momento atuante na viga(MSd)", f_.MomentoDigitado(e.MSd)}});
    const int variante = e.variante;
    if (variante > 0) {
      const TabelasVariante& t = Tabelas(variante);
      std::vector<LinhaTabela> acos;
      for (const LinhaAco& a : t.acos) acos.push_back({std::string(a.rotulo), Aco(a.linha)});
      TabelaRelatorio("Aço", acos);
      std::vector<LinhaTabela> perfis = {{f_.Label8->Caption(), f_.lb1->Caption()},
                                              {f_.Label66->Caption(), f_.lb2->Caption()}};
      if (t.cantoneiraMesa) perfis.push_back({f_.Label127->Caption(), f_.lbl_perfil2->Caption()});
      if (t.cantoneiraAlma) perfis.push_back({f_.Label129->Caption(), f_.lbl_perfil1->Caption()});
      TabelaRelatorio("Zavizu", perfis);
      if (variante == 1) {
        TabelaRelatorio("Solda", {{"Eletrodo", f_.lbl_solda->Caption()},
                                  {Rotulo(6, "(bwf)"), Mm(6)},
                                  {Rotulo(55, "(bww)"), Mm(55)}});
        TabelaRelatorio("Chapa", {{Rotulo(51, "(tch)"), Mm(51)}});
      }
    }
    if (f_.Entrada(11)->Enabled()) {
      TabelaRelatorio(f_.Label1->Caption(), {{"Tipo", f_.Label36->Caption()},
                                             {"Diâmetro", Mm(11)},
                                             {Rotulo(3, "(fy)"), MPa(3)},
                                             {Rotulo(4, "(fu)"), MPa(4)},
                                             {"Rosca inclusa no plano de corte", SimNao(f_.cbx_rosca->Checked())},
                                             {"Linhas de parafusos", f_.cbx_recortei->Checked() ? "2" : "1"}});
    }
    if (f_.Entrada(46)->Enabled()) {
      TabelaRelatorio(f_.Label2->Caption(), {{"Tipo", f_.Label12->Caption()},
                                             {"Número de parafusos", std::to_string(f_.NumeroParafusos())},
                                             {"Diâmetro", Mm(46)},
                                             {Rotulo(47, "(fy)"), MPa(47)},
                                             {Rotulo(48, "(fu)"), MPa(48)},
                                             {"Rosca inclusa no plano de corte", SimNao(f_.CheckBox1->Checked())}});
    }
    if (variante >= 1 && variante <= 3)
      TabelaRelatorio("Enrijecedor", {{Rotulo(54, "(ben)"), Mm(54)}, {Rotulo(53, "(ten)"), Mm(53)}});
    std::vector<LinhaTabela> espacamentos;
    for (const EntradaRotulada& s : kEspacamentos)
      if (f_.Entrada(s.n)->Enabled()) espacamentos.push_back({Rotulo(s.n, s.tag), Mm(s.n)});
    Tfrtf& r = *f_.Relatorio();
    r.IniciarTabela(static_cast<int>(espacamentos.size()) + 1, 2, kLarguraTabela);
    r.AdicionarTituloTabela("Espaçamentos");
    for (const auto& [rotulo, valor] : espacamentos) r.AdicionarLinhaTabela(rotulo, valor);
    r.InserirTabela();
    Vazia();
    Vazia();
  }

  void DadosDaVigaMista() {
    const kalvora::EST_kalvora& m = *f_.Viga();
    auto metros = [&](float x) { return f_.TextoValorUnidade("", "m", "", comprimento_, x); };
    auto milimetros = [&](float x) { return f_.TextoValorUnidade("", "mm", "", comprimento_, x); };
    Titulo2("DADOS DA VIGA MISTA");
    Vazia();
    std::vector<LinhaTabela> viga = {{"Vão", metros(m.m_vao)}, {"Intervigas(d1)", metros(m.m_d1)}};
    if (m.m_intermediaria) {
      viga.push_back({"Posicionamento da viga", "Viga intermediária"});
    } else {
      viga.push_back({"Intervigas de extremidade(d2)", metros(m.m_d2)});
      viga.push_back({"Posicionamento da viga", "Viga extremidade"});
    }
    viga.push_back({"Sistema de construção", m.escorada ? "Escorada" : "Não Escorada"});
    viga.push_back({"Tipo de interação",
                    m.m_completa ? "Completa" : "Parcial( " + f_.FormatarValor((m.m_porcen + 1e-10f) * 100.0f) + " % )"});
    TabelaRelatorio("Características da viga", viga);
    static constexpr std::string_view kTiposLaje[] = {"Maciça", "Fôrma metálica incorporada", "Pré Moldada"};
    const std::string tipo = m.m_laje >= 0 && m.m_laje <= 2 ? std::string(kTiposLaje[m.m_laje]) : "Não definido";
    TabelaRelatorio("Características da laje de concreto",
                    {{"Largura da Laje de concreto (bef)", metros(m.m_bef)},
                     {"Espessura da Laje (tc)", milimetros(m.m_tc)},
                     {"Tipo", tipo},
                     {"Resistência característica do concreto (fck)", f_.TextoValorUnidade("MPa", "", "MPa", "", m.m_fck)}});
    if (m.m_laje == kalvora::kLajeSteelDeck)
      TabelaRelatorio("Características da fôrma",
                      {{"Altura da fôrma (hF)", milimetros(m.m_hf)}, {"Largura da fôrma (bF)", milimetros(m.m_bf)}});
  }

  // ----- The summary's input table

  void ResumoDadosDeEntrada() {
    const int variante = f_.Variante();
    if (variante == 0) return;
    auto F = [&](int n) { return f_.FormatarValor(v_.Real(n)); };
    const std::string enrijecedor = F(54) + "x" + F(53) + " mm";
    const std::string parafusosAlma =
        std::to_string(f_.NumeroParafusos()) + " x " + F(46) + " mm, Tipo " + f_.Label12->Caption();
    const std::string parafusosMesa = "Diâmetro " + F(11) + " mm, Tipo " + f_.Label36->Caption() +
                                      (f_.cbx_recortei->Checked() ? ", 2 Linhas" : ", 1 Linha");
    const std::string chapa = F(51) + " mm";
    const std::string solda = f_.lbl_solda->Caption() + " bwf=" + F(6) + " mm e " + " bww=" + F(55) + " mm";
    const std::string cortante = f_.FormatarDigitado(v_.Real(8)) + " " + f_.Label10->Caption();
    const std::string momento = f_.FormatarDigitado(v_.Real(10)) + " " + f_.Label37->Caption();
    const std::string mesa = f_.Label127->Caption(), alma = f_.Label129->Caption();
    const std::string perfilMesa = f_.lbl_perfil2->Caption(), perfilAlma = f_.lbl_perfil1->Caption();
    const std::string viga = f_.lb1->Caption(), apoio = f_.lb2->Caption();
    std::vector<LinhaTabela> linhas;
    switch (variante) {
      case 1:
        linhas = {{"Viga", viga},           {"Pilar", apoio},          {"Enrijecedor", enrijecedor},
                  {"Aço da Viga", Aco(0)},  {"Aço do Pilar", Aco(1)},  {"Aço da Chapa", Aco(2)},
                  {"Aço do Enrijecedor", Aco(3)}, {f_.Label2->Caption(), parafusosAlma},
                  {"Chapa(tch)", chapa},    {"Eletrodo", solda},       {"VSd", cortante},
                  {"MSd", momento}};
        break;
      case 2:
        linhas = {{"Viga", viga},          {"Pilar", apoio},          {mesa, perfilMesa},
                  {alma, perfilAlma},      {"Enrijecedor", enrijecedor}, {"Aço da Viga", Aco(0)},
                  {"Aço do Pilar", Aco(1)}, {"Aço da " + alma, Aco(2)}, {"Aço da " + mesa, Aco(3)},
                  {"Aço do Enrijecedor", Aco(4)}, {f_.Label2->Caption(), parafusosAlma},
                  {f_.Label1->Caption(), parafusosMesa}, {"VSd", cortante}, {"MSd", momento}};
        break;
      case 3:
        linhas = {{"Viga", viga},          {"Pilar", apoio},          {mesa, perfilMesa},
                  {"Enrijecedor", enrijecedor}, {"Aço da Viga", Aco(0)}, {"Aço do Pilar", Aco(1)},
                  {"Aço da " + mesa, Aco(2)}, {"Aço do Enrijecedor", Aco(3)}, {f_.Label2->Caption(), parafusosAlma},
                  {f_.Label1->Caption(), parafusosMesa}, {"VSd", cortante}, {"MSd", momento}};
        break;
      case 4:
        linhas = {{"Viga1", viga},          {"Viag2", apoio},          {mesa, perfilMesa},
                  {alma, perfilAlma},       {"Aço da Viga1", Aco(0)},  {"Aço do Viga2", Aco(1)},
                  {"Aço da " + alma, Aco(2)}, {"Aço da " + mesa, Aco(3)}, {f_.Label2->Caption(), parafusosAlma},
                  {f_.Label1->Caption(), parafusosMesa}, {"VSd", cortante}, {"MSd", momento}};
        break;
      default:
        linhas = {{"Viga1", viga},         {"Viag2", apoio},          {mesa, perfilMesa},
                  {"Aço da Viga1", Aco(0)}, {"Aço do Viga2", Aco(1)}, {"Aço da " + mesa, Aco(2)},
                  {f_.Label1->Caption(), parafusosMesa}, {"VSd", cortante}, {"MSd", momento}};
        break;
    }
    Tfres& s = *f_.Resumo();
    s.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
    s.larguraValor = kLarguraValorResumo;
    s.AdicionarTituloTabela("Dados de entrada");
    for (const auto& [rotulo, valor] : linhas) s.AdicionarLinhaTabela(rotulo, valor);
    s.InserirTabela();
    s.AdicionarLinha("", kEstiloNormal, kParagrafoNormal);
  }

  // ----- Items of the calculation

  void EscreverSecaoMista(const SecaoMista& s) {
    Titulo1("Propriedades da seção mista e da viga de aço");
    Vazia();
    Valor("bef = ", Comprimento(s.bef), "    Largura efetiva da laje de concreto");
    Valor("A = ", Area(s.A), "    Área da seção transversal do perfil de aço");
    Valor("CG = ", Comprimento(s.CG), "    Centro de gravidade do perfil de aço");
    Valor("Ec = ", Tensao(s.Ec), "    Módulo de elasticidade do concreto");
    Valor("E = ", Tensao(s.E), "    Módulo de elasticidade do aço");
    Figura("fig01_ligmista.bmp", Numero(kCoeficienteFluencia), "    Coeficiente que leva em conta a fluência");
    Figura("fig02_ligmista.bmp", Numero(s.alfaE), "    Grau de interação aço-concreto");
    Valor("yGM = ", Comprimento(s.yGM), "    Centro de gravidade da seção mista homogeneizada");
    Valor("yo = ", Comprimento(s.yo),
          "    Distância vertical entre os centros de gravidade da mesa de concreto e da seção mista transformada");
  }

  Armadura ComportamentoArmadura(const Entradas& e) {
    Progresso(progresso::kRigidezArmadura);
    Vazia();
    Titulo1("Comportamento das barras da armadura");
    Titulo2("Rigidez inicial");
    Vazia();
    Armadura a;
    a.Asl = AreaArmadura(e);
    a.hc = LarguraApoio(e);
    a.ks = RigidezArmadura(e, a.Asl, a.hc);
    Valor("nb = ", Numero(e.nb), "    Número de barras que compõem a armadura");
    Figura("fig03_ligmista.bmp", Comprimento(e.dbarra), "    Diâmetro das barras da armadura");
    Valor("a = ", Comprimento(e.a), "    Distância da face do elemento de apoio até o primeiro conector");
    Valor("Asl = ", Area(a.Asl), "    Área da seção transversal da armadura longitudinal");
    Valor("hc = ", Comprimento(a.hc), "    Largura do elemento de apoio, paralelamente à armadura");
    Figura("fig04_ligmista.bmp", Rigidez(a.ks), "    Rigidez inicial");
    Progresso(progresso::kResistenciaArmadura);
    a.Fsd = ResistenciaArmadura(e, a.Asl);
    Vazia();
    Titulo2("Resistência de cálculo");
    Vazia();
    Valor("fys = ", Tensao(e.fys), "    Tensão de escoamento do aço da armadura");
    Figura("fig05_ligmista.bmp", Forca(a.Fsd), "    Resistência de cálculo");
    return a;
  }

  DeformacaoArmadura CapacidadeDeformacaoArmadura(const Entradas& e, const SecaoMista& s, const Armadura& a) {
    Progresso(progresso::kDeformacao1);
    const DeformacaoParcial p = DeformacaoConcreto(e, s, a);
    Progresso(progresso::kDeformacao2);
    const DeformacaoArmadura d = CapacidadeDeformacao(e, p, a);
    Progresso(progresso::kComprimentoReferencia);
    // The reference length closes the design-resistance line above.
    Marca(d.LAceito);
    Vazia();
    Titulo1("Capacidade de deformação");
    Vazia();
    Figura("fig06_ligmista.bmp", Numero(d.kc));
    Valor("Ac = ", Area(d.Ac), "    Área da mesa de concreto");
    Figura("fig07_ligmista.bmp", Numero(d.rho));
    Figura("fig08_ligmista.bmp", Tensao(d.fctm), "    Resistência média do concreto à tração");
    Figura("fig09_ligmista.bmp", Tensao(d.sigmaSr1), "    Tensão na armadura");
    Figura("fig10_ligmista.bmp", Numero(d.deltaEpsSr), "    Variação da deformação da armadura");
    Figura("fig11_ligmista.bmp", Comprimento(d.Lt),
           "    Comprimento de introdução da força no concreto, a partir da fissura");
    Valor("a' = ", Comprimento(d.aLinha), "    Menor valor entre 'a' e 'Lt'");
    Figura("fig12_ligmista.bmp", Numero(d.epsSy),
           "    Deformação correspondente à resistência ao escoamento da armadura");
    Figura("fig13_ligmista.bmp", Numero(e.epsSu), "    Deformação correspondente à resistência à ruptura da armadura");
    Figura("fig14_ligmista.bmp", Numero(kParametroCurtaDuracao), "    Parâmetro associado à ações de curta duração");
    Figura("fig15_ligmista.bmp", Numero(kParametroDuctilidade),
           "    Parâmetro associado à barras de alta ductilidade com saliências ou mossas");
    Figura("fig16_ligmista.bmp", Numero(d.epsSmu), "    Deformação da armadura envolvida pelo concreto");
    Valor("L = ", Comprimento(d.L),
          "    Comprimento de referência para levar em conta o efeito do concreto que envolve a armadura");
    Figura("fig17_ligmista.bmp", Comprimento(d.deltaUs), "    Capacidade de deformação da armadura");
    f_.RelatorioSucesso();
    Vazia();
    return d;
  }

  // The connectors' data and resistance, by kind.
  void DadosDosConectores(const Entradas& e, const ResistenciaConector& q) {
    constexpr int kEstiloDestaque = 6;
    constexpr std::string_view kResistencia = "    Resistência característica dos conectores";
    auto mm = [&](float x) { return f_.TextoValorUnidade("", "mm", "", comprimento_, x); };
    Vazia();
    f_.Relatorio()->AdicionarLinha("Dados dos conectores:", kEstiloDestaque, kParagrafoNormal, false);
    Vazia();
    switch (e.tipoConector) {
      case kalvora::kConectorUFormado:
        Valor("Lcs = ", mm(e.LcsU), "    Comprimento do conector");
        Valor("t = ", mm(e.tU), "    Espessura do perfil U FF");
        Figura("fig21_ligmista.bmp", Forca(q.QRk), kResistencia);
        break;
      case kalvora::kConectorULaminado:
        Valor("Lcs = ", mm(e.LcsU), "    Comprimento do conector");
        Valor("tf = ", mm(e.tfU), "    Espessura da mesa do perfil U Lam");
        Valor("tw = ", mm(e.twU), "    Espessura da alma do perfil U Lam");
        Figura("fig22_ligmista.bmp", Forca(q.QRk), kResistencia);
        break;
      case kalvora::kConectorStudBolt:
        Valor("dc = ", Comprimento(e.dc), "    Diâmetro do conector");
        Valor("hc = ", Comprimento(e.hcs), "    Altura do conector");
        Desfecho(VerificarAlturaStud(e).passou, "ligmista_hcs_maiorIgual_4dc.bmp", "ligmista_hcs_menor_4dc.bmp");
        Valor("fuc = ", Tensao(e.fucs), "    Tensão de ruptura do aço dos conectores");
        Valor("Rg = ", Numero(q.Rg), "    Coeficiente de atuação de grupos de conectores");
        Valor("Rp = ", Numero(q.Rp), "    Coeficiente de posição do conector");
        // The smaller candidate, before the deck reduction.
        if (q.Q1 > q.Q2)
          Figura("fig20_ligmista.bmp", Forca(q.Q2), kResistencia);
        else
          Figura("fig19_ligmista.bmp", Forca(q.Q1), kResistencia);
        if (e.laje == kalvora::kLajeSteelDeck) {
          Valor("Rf = ", Numero(q.Rf), "    Fator de redução do conector na fôrma de aço incorporada");
          Valor("QRk = ", Forca(q.QRk), "    Resistência característica com a redução da fôrma, se menor");
        }
        break;
      case kalvora::kConectorPerfobond:
        Valor("h = ", Comprimento(e.h), "    Altura do conector");
        Valor("t = ", Comprimento(e.tp), "    Espessura do conector");
        Valor("n = ", Numero(e.nf), "    Número de furos");
        Valor("df = ", Comprimento(e.df), "    Diâmetro dos furos");
        Valor("Atr = ", Area(e.Atr), "    Área da armadura transversal");
        Valor("fyc = ", f_.TextoValorUnidade("kgf", "cm2", "kgf", comprimento_ + "2", e.fyc),
              "    Tensão de escoamento dos conectores");
        Figura("fig24_ligmista.bmp", Forca(q.QRk), kResistencia);
        break;
      default:
        return;
    }
    Figura("fig23_ligmista.bmp", Forca(q.QRd), "    Resistência de cálculo de um conector");
  }

  struct Conectores {
    GeometriaConectores g;
    ResistenciaConector q;
    ConectoresMomentoNegativo c;
  };

  Conectores ConectoresRegiaoNegativa(const Entradas& e, const SecaoMista& secao, const Armadura& arm) {
    Titulo1("Comportamento dos conectores de cisalhamento na região de momento negativo");
    Titulo2("Rigidez inicial");
    Vazia();
    Progresso(progresso::kInerciaPerfil);
    const GeometriaConectores g = CalcularGeometriaConectores(e, secao, arm);
    Progresso(progresso::kRigidezConector);
    Valor("Ds = ", Comprimento(g.Ds),
          "    Distância do centro de gravidade do perfil metálico ao centro de gravidade da armadura");
    Valor("Ia = ", f_.TextoValorUnidade("", "cm4", "", comprimento_ + "4", g.Ia),
          "    Inércia da seção transversal do perfil de aço da viga");
    Valor("y = ", Comprimento(g.y), "    Distância do topo do perfil ao centro da armadura");
    Figura("fig18_ligmista.bmp", Numero(g.xi), "    Coeficiente que leva em conta a fluência");
    Valor("k' = ", Rigidez(g.kLinha), "");
    Valor("L1 = ", Comprimento(g.L1),
          "    Comprimento da viga adjacente ao nó, podendo ser tomado como 15% do vão");
    const MarcarProgresso marcar = [this](int codigo) { Progresso(codigo); };
    const ResistenciaConector q = CalcularResistenciaConector(e, secao, marcar);
    const ConectoresMomentoNegativo c = CalcularConectoresMomentoNegativo(e, g, q, arm, marcar);
    // The resistance check marks the "L1 = " line first.
    Marca(c.resistenciaAceita);
    Progresso(progresso::kDadosConectores);
    DadosDosConectores(e, q);
    Figura("fig25_ligmista.bmp", Numero(c.N), "    Número de conectores na região de momento negativo");
    Figura("fig26_ligmista.bmp", Numero(c.nu));
    Figura("fig27_ligmista.bmp", Numero(c.kappa));
    Figura("fig28_ligmista.bmp", Rigidez(c.kcs), "    Rigidez inicial");
    Vazia();
    Titulo2("Resistência última");
    Vazia();
    Figura("fig29_ligmista.bmp", Forca(c.FRdcs), "    Resistência de cálculo dos conectores de cisalhamento");
    Figura("fig30_ligmista.bmp", Forca(c.Fsd), "    Resistência de cálculo da armadura");
    Desfecho(c.resistenciaAceita, "fig31_ligmista.bmp", "fig32_ligmista.bmp");
    Vazia();
    Titulo2("Capacidade de deformação");
    Vazia();
    Figura("fig33_ligmista.bmp", Comprimento(c.s), "    Capacidade de deformação de um conector isolado");
    Figura("fig34_ligmista.bmp", Forca(c.Fcs), "    Força de deformação de um conector");
    Figura("fig35_ligmista.bmp", Forca(c.Fs), "    Força de deformação da armadura");
    Figura("fig36_ligmista.bmp", Comprimento(c.deltaUcs),
           "    Capacidade de deformação dos conectores de cisalhamento na região de momento negativo");
    f_.RelatorioSucesso();
    return {g, q, c};
  }

  // A picture line of a check's outcome and its mark; a failure leaves four blanks after it.
  void Desfecho(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou) {
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / (passou ? figuraPassou : figuraFalhou));
    if (!passou) Anexar("    ");
    Marca(passou);
  }

  void PartesDaLigacaoMetalica(const Entradas& e) {
    constexpr std::string_view kTitulo = "Comportamento das partes da ligação metálica";
    Progresso(progresso::kPartesLigacao);
    Vazia();
    if (e.variante == 1) {
      Titulo1(kTitulo);
      Titulo2("Ligação da alma da viga apoiada");
      Vazia();
      Figura("fig37_ligmista.bmp", Comprimento(e.dbw), "    Diâmetro dos parafusos da conexão na alma");
      Valor("tch = ", Comprimento(e.tch), "    Espessura da chapa de extremidade");
      Progresso(progresso::kChapaExtremidade);
      Desfecho(VerificarChapaExtremidade(e).passou, "fig38_ligmista.bmp", "fig39_ligmista.bmp");
    }
    if (e.variante == 2 || e.variante == 4) Progresso(progresso::kEnrijecedoresAlma);
    if (!e.ApoioEmPilar()) return;
    Progresso(progresso::kEnrijecedoresAlma);
    const EnrijecedoresAlma r = VerificarEnrijecedoresAlma(e);
    if (e.variante != 1) Titulo1(kTitulo);
    Vazia();
    Titulo2("Ligação da mesa inferior da viga apoiada-enrijecedores da alma do pilar");
    Vazia();
    Valor("Aen = ", Area(r.Aen), "    Área dos enrijecedores de alma");
    Valor("Afiap = ", Area(r.Afiap), "    Área da mesa inferior do pilar");
    Desfecho(r.passou, "fig40_ligmista.bmp", "fig41_ligmista.bmp");
  }

  // The bottom flange's stiffness (0 on the end plate, where it does not count).
  float LigacaoMesaInferior(const Entradas& e, float Fsd) {
    Vazia();
    Titulo1("Ligação da mesa inferior da viga");
    Vazia();
    if (e.variante == 1) {
      Progresso(progresso::kMesaInferiorChapa);
      const MesaInferiorChapa m = CalcularMesaInferiorChapa(e);
      Vazia();
      Titulo2("Rigidez inicial");
      Vazia();
      Cauda("fig42_ligmista.bmp", " ");
      f_.RelatorioSucesso();
      Vazia();
      Titulo2("Resistência de cálculo");
      Vazia();
      Valor("Afi = ", Area(m.Afi), "    Área da mesa inferior da viga");
      Figura("fig43_ligmista.bmp", Forca(m.FRdMesa), "    Resistência de cálculo");
      CompressaoDaMesa(Fsd, m.FRdMesa, std::nullopt);
      Vazia();
      Titulo2("Capacidade de deformação");
      Vazia();
      Cauda("fig44_ligmista.bmp", " = 0");
      f_.RelatorioSucesso();
      return 0.0f;
    }
    const MarcarProgresso marcar = [this](int codigo) { Progresso(codigo); };
    const MesaInferiorCantoneira m = CalcularMesaInferiorCantoneira(e, marcar);
    Vazia();
    Titulo2("Rigidez inicial");
    Vazia();
    Valor("tp1 = ", Comprimento(m.tp1), "    Espessura da cantoneira na mesa da viga");
    Valor("tp2 = ", Comprimento(m.tp2), "    Espessura da mesa inferior da viga");
    Valor("dm = ", Comprimento(m.dm), "    Diâmetro de referência");
    Valor("db = ", Comprimento(e.db), "    Diâmetro dos parafusos");
    Valor("fu1 = ", Tensao(e.fu1), "    Tensão de ruptura do aço da cantoneira inferior");
    Valor("fu2 = ", Tensao(m.fu2), "    Tensão de ruptura do aço da viga");
    Valor("fub = ", Tensao(e.fubMesa), "    Tensão de ruptura do aço dos parafusos na mesa inferior da viga");
    Figura("fig74_ligmista.bmp", Numero(m.kt1));
    Marca(m.kt1Aceito);
    Figura("fig75_ligmista.bmp", Numero(m.kt2));
    Marca(m.kt2Aceito);
    Cauda("fig42_ligmista.bmp", " ");
    Figura("fig76_ligmista.bmp", Numero(m.kb), "    Parâmetro associado ao rasgamento entre furos");
    Figura("fig77_ligmista.bmp", Rigidez(m.k1), "    ");
    Figura("fig78_ligmista.bmp", Rigidez(m.k2), "    ");
    Figura("fig79_ligmista.bmp", Rigidez(m.k3), "    ");
    Figura("fig80_ligmista.bmp", Rigidez(m.kmi), "    Rigidez inicial da ligação parafusada da mesa inferior");
    Vazia();
    Titulo2("Resistência de cálculo");
    Vazia();
    Valor("Afi = ", Area(m.Afi), "    Área da mesa inferior da viga");
    Valor("e = ", Comprimento(m.e), "    Espaçamento entre furo e borda");
    Valor("tc = ", Comprimento(e.t), "    Espessura da cantoneira da mesa inferior");
    const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(e.rosca, e.comum);
    Figura(comoRosca ? "fig82_ligmista.bmp" : "fig83_ligmista.bmp", Forca(m.FvRd));
    Figura(m.rasgamentoGoverna ? "fig84_ligmista.bmp" : "fig85_ligmista.bmp", Forca(m.FcRd));
    Figura(m.corteGoverna ? "fig87_ligmista.bmp" : "fig86_ligmista.bmp", Forca(m.FbRd));
    Figura("fig88_ligmista.bmp", Forca(m.FRdCant));
    Figura("fig81_ligmista.bmp", Forca(m.FRdMesa));
    Desfecho(m.passou, "fig89_ligmista.bmp", "fig90_ligmista.bmp");
    Figura("ligmista_FRd_parafusos_mesa.bmp", Forca(m.FRdParafusos),
           "    Resistência de todos os parafusos da mesa inferior (dois por linha)");
    CompressaoDaMesa(Fsd, m.FRdMesa, m.FRdParafusos);
    Vazia();
    Titulo2("Capacidade de deformação");
    Vazia();
    Cauda("fig91_ligmista.bmp", "    ");
    Progresso(progresso::kMesaInferiorDeformacao);
    return m.kmi;
  }

  // The bars' design tension against the bottom flange that carries it to the support (and the
  // bolts of an angle).
  void CompressaoDaMesa(float Fsd, float FRdMesa, std::optional<float> FRdParafusos) {
    const CompressaoMesaInferior c = VerificarCompressaoMesaInferior(Fsd, FRdMesa, FRdParafusos);
    Figura("fig30_ligmista.bmp", Forca(c.Fsd),
           "    Força de compressão na mesa inferior (tração de cálculo da armadura)");
    if (FRdParafusos)
      Verificacao(c.passou, "ligmista_Fsd_menorIgual_FRdpar.bmp", "ligmista_Fsd_maior_FRdpar.bmp",
                  "ligmista_Fsd_por_FRdpar.bmp", c.razao);
    else
      Verificacao(c.passou, "ligmista_Fsd_menorIgual_FRdmesa.bmp", "ligmista_Fsd_maior_FRdmesa.bmp",
                  "ligmista_Fsd_por_FRdmesa.bmp", c.razao);
  }

  // The outcome picture and mark of a check, then its ratio line and summary entry.
  void Verificacao(bool passou, std::string_view figuraPassou, std::string_view figuraFalhou,
                   std::string_view figuraRazao, float razao) {
    Desfecho(passou, figuraPassou, figuraFalhou);
    f_.RelatorioVerificacao(figuraRazao, razao, "", true);
  }

  // The vertical shear VSd through the steel connection: the beam web, the bolts in shear and in
  // bearing on each part, and the end plate's welds.
  void CisalhamentoVertical(const Entradas& e) {
    Progresso(progresso::kCisalhamentoVertical);
    const CisalhamentoLigacao c = VerificarCisalhamentoLigacao(e);
    Vazia();
    Titulo1("Força cortante na ligação metálica");
    Vazia();
    Valor("VSd = ", Forca(e.VSd), "    Força cortante atuante na viga");

    Vazia();
    Titulo2("Cisalhamento da alma da viga apoiada");
    Vazia();
    Figura("ligmista_Aw.bmp", Area(c.alma.Aw), "    Área efetiva de cisalhamento da alma");
    Figura("ligmista_lambda_alma.bmp", Numero(c.alma.lambda), "    Esbeltez da alma");
    Figura("ligmista_lambdap_alma.bmp", Numero(c.alma.lambdaP));
    Figura("ligmista_lambdar_alma.bmp", Numero(c.alma.lambdaR));
    constexpr std::string_view kVRd[] = {"ligmista_VRd_plastico.bmp", "ligmista_VRd_inelastico.bmp",
                                         "ligmista_VRd_elastico.bmp"};
    Figura(kVRd[c.alma.faixa - 1], Forca(c.alma.VRd), "    Força cortante resistente de cálculo da alma");
    Verificacao(c.almaPassou, "ligmista_VSd_menorIgual_VRd.bmp", "ligmista_VSd_maior_VRd.bmp",
                "ligmista_VSd_por_VRd.bmp", c.razaoAlma);

    Vazia();
    Titulo2("Parafusos ao cisalhamento");
    Vazia();
    Valor("db = ", Comprimento(c.db), "    Diâmetro dos parafusos");
    Valor("n = ", Numero(c.n * c.planos), "    Número de planos de corte que transmitem a força cortante");
    Valor("Ab = ", Area(c.Ab), "    Área bruta de um parafuso");
    Figura("ligmista_FvSd.bmp", Forca(c.FvSd), "    Força cortante em um plano de corte de um parafuso");
    const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(c.rosca, c.comum);
    Figura(comoRosca ? "ligmista_FvRd_rosca.bmp" : "ligmista_FvRd_sem_rosca.bmp", Forca(c.FvRd));
    Verificacao(c.cortePassou, "ligmista_FvSd_menorIgual_FvRd.bmp", "ligmista_FvSd_maior_FvRd.bmp",
                "ligmista_FvSd_por_FvRd.bmp", c.razaoCorte);

    Vazia();
    Titulo2("Pressão de contato nos furos");
    for (int i = 0; i < c.numeroContatos; ++i) {
      const ContatoParte& p = c.contatos[i];
      Vazia();
      Linha(std::string(kSeisBrancos) + std::string(p.nome));
      Valor("t = ", Comprimento(p.t), "    Espessura da parte");
      Valor("lf = ", Comprimento(p.lf),
            p.semBorda ? "    Sem borda na direção da força (2 db)" : "    Distância livre na direção da força");
      Valor("FcSd = ", Forca(p.FcSd), "    Força de um parafuso sobre a parte");
      Figura("ligmista_FcRd.bmp", Forca(p.contato.FcRd));
      Verificacao(p.passou, "ligmista_FcSd_menorIgual_FcRd.bmp", "ligmista_FcSd_maior_FcRd.bmp",
                  "ligmista_FcSd_por_FcRd.bmp", p.razao);
    }

    if (!c.comSolda) return;
    const SoldaCisalhamento& w = c.solda;
    Vazia();
    Titulo2("Solda da chapa de extremidade na alma da viga");
    Vazia();
    Valor("L = ", Comprimento(w.L), "    Comprimento de cada filete");
    Figura("ligmista_Aw_solda.bmp", Area(w.Aw), "    Área efetiva da solda");
    Figura("ligmista_FwRd.bmp", Forca(w.r.FwRd), "    Força resistente de cálculo da solda");
    Verificacao(w.passou, "ligmista_VSd_menorIgual_FwRd.bmp", "ligmista_VSd_maior_FwRd.bmp",
                "ligmista_VSd_por_FwRd.bmp", w.razao);
  }

  Aplicabilidade PropriedadesLigacaoCompleta(const Entradas& e, const Armadura& arm, const Conectores& con, float kmi) {
    const float Sini = RigidezInicialLigacao(e, con.g.y, arm.ks, con.c.kcs, kmi);
    Vazia();
    Titulo1("Propriedades fundamentais da ligação mista completa");
    Titulo2("Rigidez inicial");
    Vazia();
    Valor("d = ", Comprimento(e.d), "    Altura da viga");
    Figura("fig45_ligmista.bmp", Momento(Sini));
    Progresso(progresso::kRigidezLigacao);
    f_.RelatorioSucesso();
    Vazia();
    Titulo2("Momento fletor resistente da seção mista");
    Vazia();

    const MarcarProgresso marcar = [this](int codigo) { Progresso(codigo); };
    const bool comSoldas = f_.Entrada(5)->Enabled();
    const Aplicabilidade a = CondicoesAplicabilidade(e, con.c.N, con.q.QRd, arm.Asl, con.g.y, comSoldas, marcar);
    Valor("Condições para a aplicabilidade do método", "", "");
    Vazia();
    Valor("a) Resistência dos conectores na região de momento negativo deve ser maior ou igual a resistência de "
          "cálculo das barras de armadura",
          "", "");
    Figura("fig46_ligmista.bmp", Forca(a.SomaQRd));
    Figura("fig47_ligmista.bmp", Forca(a.Fs));
    Desfecho(a.conectoresAceitos, "fig48_ligmista.bmp", "fig49_ligmista.bmp");
    if (a.comSoldas) {
      Vazia();
      Valor("b) A solda inferior de composição do perfil deve ter resistência de cálculo a cisalhamento igual ou "
            "superior à da alma",
            "", "");
      Valor("Resistência da solda inferior", "", "");
      Vazia();
      Valor("Asf = ", Area(a.soldaMesas.As), "    Área de solda nas mesas da viga");
      Figura(a.soldaMesas.metalSoldaGoverna ? "fig51_ligmista.bmp" : "fig50_ligmista.bmp", Forca(a.soldaMesas.Rs));
      Vazia();
      Valor("Resistência da solda da alma", "", "");
      Vazia();
      Valor("Asw = ", Area(a.soldaAlma.As), "    Área de solda na alma da viga");
      Figura(a.soldaAlma.metalSoldaGoverna ? "fig53_ligmista.bmp" : "fig52_ligmista.bmp", Forca(a.soldaAlma.Rs));
      Desfecho(a.soldasAceitas, "fig54_ligmista.bmp", "fig55_ligmista.bmp");
    }
    Vazia();
    Valor("c) Seção do perfil metálico", "", "");
    Valor("Mesa da viga", "", "");
    Vazia();
    Figura("fig56_ligmista.bmp", Numero(a.lambdaF), "    Esbeltez da mesa inferior da viga");
    Figura("fig57_ligmista.bmp", Numero(a.lambdaPF), "    Parâmetro de esbeltez limite da mesa inferior da viga");
    Desfecho(a.mesaAceita, "fig58_ligmista.bmp", "fig59_ligmista.bmp");
    Vazia();
    Valor("Alma da viga", "", "");
    Vazia();
    Figura("fig60_ligmista.bmp", Numero(a.lambdaW), "    Esbeltez da alma da viga");
    Figura("fig61_ligmista.bmp", Numero(a.lambdaPW), "    Parâmetro de esbeltez limite alma da viga");
    Desfecho(a.almaAceita, "fig62_ligmista.bmp", "fig63_ligmista.bmp");
    Vazia();
    Valor("MSd = ", Momento(e.MSd), "    Momento fletor solicitante");
    Figura("fig64_ligmista.bmp", Momento(a.MRdlig));
    // The moment's failure leaves no blanks after its picture.
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / (a.momentoAceito ? "fig65_ligmista.bmp" : "fig66_ligmista.bmp"));
    Marca(a.momentoAceito);
    return a;
  }

  CapacidadeRotacao RotacaoEMomentoViga(const Entradas& e, const SecaoMista& secao, float y, float deltaUs,
                                        float deltaUcs, float deltaUa) {
    const MarcarProgresso marcar = [this](int codigo) { Progresso(codigo); };
    const CapacidadeRotacao r = CalcularCapacidadeRotacao(e, y, deltaUs, deltaUcs, deltaUa, marcar);
    const MomentoVigaMista m = CalcularMomentoVigaMista(e, secao, marcar);
    momentoViga_ = m;
    Vazia();
    Titulo2("Capacidade de rotação ");
    Vazia();
    Figura("fig67_ligmista.bmp", Numero(r.thetaU), " radianos");
    Figura("fig68_ligmista.bmp", Comprimento(r.yLNP), "    Posição da linha neutra plástica");
    Vazia();
    Titulo1("Determinação do momento fletor resistente da viga mista");
    Vazia();
    Cauda("fig92_ligmista.bmp", " Coeficiente relacionado à capacidade de rotação da viga");
    if (m.caso == 1) {
      Valor("Td = ", Forca(m.Td), "    Resistência de cálculo da região tracionada do perfil de aço da viga");
      Valor("d1 = ", Comprimento(m.d1), "    Distância do centro de gravidade da seção da viga até sua face superior");
      Valor("hF = ", Comprimento(e.hF), "    Altura da fôrma metálica");
      Valor("tc = ", Comprimento(e.tc), "    Espessura da laje de concreto");
      Valor("a = ", Comprimento(m.a), "    Espessura comprimida da laje");
      Figura("fig93_ligmista.bmp", Momento(m.MRdVM));
      return r;
    }
    Valor("Cd = ", Forca(m.Cd), "    Resistência de cálculo da espessura comprimida da laje");
    Valor("C'd = ", Forca(m.Cdl), "    Resistência de cálculo da região comprimida do perfil de aço");
    Valor("d = ", Comprimento(e.d), "    Altura da viga");
    Valor("hF = ", Comprimento(e.hF), "    Altura da fôrma metálica");
    Valor("yc = ", Comprimento(m.yc), "    Distância do CG da parte comprimida da viga de aço até a sua face superior");
    Valor("yt = ", Comprimento(m.yt), "    Distância do CG da parte tracionada da viga de aço até a sua face inferior");
    if (m.caso == 2) {
      Figura("fig94_ligmista.bmp", Momento(m.MRdVM));
    } else {
      Valor("a = ", Comprimento(m.a), "    Espessura comprimida da laje");
      Figura("fig95_ligmista.bmp", Momento(m.MRdVM));
    }
    return r;
  }

  void RotacaoNecessariaEVeredito(const Entradas& e, float thetaU, float MRdVM, float MRdlig) {
    Progresso(progresso::kRotacaoNecessaria);
    const RotacaoNecessaria r = VerificarRotacaoNecessaria(e, thetaU, MRdVM, MRdlig);
    Vazia();
    Titulo1("Capacidade de rotação necessária");
    Vazia();
    Figura("fig73_ligmista.bmp", Numero(r.necessaria), " radianos");
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / (r.rotacaoAceita ? "fig71_ligmista.bmp" : "fig72_ligmista.bmp"));
    Marca(r.rotacaoAceita);
    Vazia();
    Valor("MRdVM = ", Momento(MRdVM), "    Momento resistente da viga mista.");
    Valor("MRdZUZ = ", Momento(MRdlig), "    Momento resistente da ligação mista.");
    f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() /
                                    (r.momentoAceito ? "fig69_2_ligmista.bmp" : "fig70_2_ligmista.bmp"));
    Marca(r.momentoAceito);
  }

  // NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the beam's fillets on the end plate, each with
  // its own summary entry.
  void PernasDasSoldas(const Aplicabilidade& a) {
    const checks::PernaFilete pernas[] = {{"solda das mesas da viga", a.pernaMesas},
                                          {"solda da alma da viga", a.pernaAlma}};
    Vazia();
    Titulo1(checks::kTituloPernasFilete);
    Vazia();
    checks::EscreverPernasFilete(f_, pernas);
  }

  void Marca(bool passou) {
    if (passou)
      f_.RelatorioSucesso();
    else
      f_.RelatorioFalha();
  }

  Tfligt& f_;
  ValoresEntrada& v_;
  std::string forca_;
  std::string comprimento_;
  MomentoVigaMista momentoViga_;
};

}  // namespace

bool Tfligt::Calcular() { return RelatorioMisto(*this).Executar(); }

}  // namespace pelvarn::composite
