// Tfemt::Calcular: the calculation of the tension splice written into the report and the summary:
// the input data, then by the section code the checks of rolled angle members and I sections
// (EmtLaminados.h) or of cold-formed and the other shapes (EmtOutros.h), or the refusal of the
// profile.

#include <optional>
#include <string>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/splice_tension/ChapaBox.h"
#include "connections/splice_tension/EmtLaminados.h"
#include "connections/splice_tension/EmtOutros.h"
#include "connections/splice_tension/F_emt.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::splice_tension {

namespace {

using checks::ComprimentoInterno;
using checks::TensaoInterna;

constexpr int kEstiloNormal = 0, kEstiloTitulo = 2, kParagrafoTitulo = 4;
constexpr int kLarguraTabela = 550, kLarguraValorResumo = 280;
const std::string kRecuo = "      ";
const std::string kSeisBrancos = "      ";
constexpr int kSecaoBox = 11;
constexpr int kSecaoL = 3;
constexpr std::string_view kPerfilRecusado = "Perfil não identificado, tente selecionar novamente!";

// Progress codes of the calculation (cell 109).
namespace progresso {
constexpr int kEntradas = 1, kParafusosLaminados = 3, kChapa = 502, kPerfil = 4, kPerfilLido = 5, kRazaoPerfil = 6,
              kSolda = 17, kParafusos = 2, kGama = 3, kSoldaMarca = 18, kRuptura = 19, kRazaoRuptura = 20;
}

// The report lines of this form.
class Escrita {
 public:
  explicit Escrita(Tfemt& f) : f_(f), forca_(f.TextoUnidade(true, false)), comprimento_(f.TextoUnidade(false, true)) {}

  Tfemt& F() { return f_; }
  void Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, 0); }
  void Linha(const std::string& texto) { f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, 0, false); }
  void Valor(std::string_view simbolo, const std::string& valor, std::string_view descricao) {
    Linha(kRecuo + std::string(simbolo) + valor + std::string(descricao));
  }
  void Acrescentar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloNormal); }
  void Figura(std::string_view nome) { f_.Relatorio()->AdicionarFigura(vcl::PictureFolder() / nome); }
  void Formula(std::string_view figura, const std::string& valor, std::string_view descricao = {}) {
    Figura(figura);
    Acrescentar(" = " + valor + std::string(descricao));
  }
  // An empty line, the boxed level-1 heading, an empty line.
  void Titulo1(std::string_view titulo, bool vaziaDepois = true) {
    Vazia();
    f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo, 0, true);
    if (vaziaDepois) Vazia();
  }
  void Titulo2(std::string_view titulo) {
    f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo, 0, false);
  }
  // The comparison picture and mark, then the ratio line (none when the resistance is not
  // positive: the check fails without a ratio).
  void Fim(const checks::Veredito& v, std::string_view passou, std::string_view falhou, std::string_view razao) {
    if (v.passa) {
      Figura(passou);
      f_.RelatorioSucesso();
    } else {
      Figura(falhou);
      Acrescentar("    ");
      if (v.reverFuracao) Acrescentar(std::string(checks::kReverFuracao));
      f_.RelatorioFalha();
    }
    if (v.razao && !razao.empty()) f_.RelatorioVerificacao(razao, *v.razao, "", true);
  }

  std::string Forca(float kgf) const { return f_.TextoValorUnidade("kgf", "", forca_, "", kgf); }
  std::string Comprimento(float cm) const { return f_.TextoValorUnidade("", "cm", "", comprimento_, cm); }
  std::string Area(float cm2) const { return f_.TextoValorUnidade("", "cm2", "", comprimento_ + "2", cm2); }
  std::string Tensao(float v) const { return f_.TextoValorUnidade("kgf", "cm2", forca_, comprimento_ + "2", v); }
  std::string Momento(float v) const { return f_.TextoValorUnidade("kgf", ".cm", forca_, "." + comprimento_, v); }
  std::string MomentoPorComprimento(float v) const {
    // Only the force is converted: the force unit followed by ".cm/cm".
    std::string texto = f_.TextoValorUnidade("kgf", "", forca_, "", v);
    if (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto + ".cm/cm ";
  }
  std::string Numero(float x) const { return f_.FormatarValor(x); }
  const std::string& UnidadeForca() const { return forca_; }

 private:
  Tfemt& f_;
  std::string forca_;
  std::string comprimento_;
};

// The values of the frame, read once.
struct Quadro {
  laminados::Entradas lam;
  outros::Entradas out;
  EntradaChapaBox box;
};

float Mm(Tfemt& f, int n) { return ComprimentoInterno(f.Valores().Real(n)); }

Quadro LerQuadro(Tfemt& f, std::string_view unidadeForca) {
  Tfaco& aco = *f.DialogoAco();
  Quadro q;
  outros::Entradas& e = q.out;
  e.secao = f.SecaoPerfil();
  e.fuPerfil = TensaoInterna(aco.ValorAco("Perfil", "fu"));
  e.fyPerfil = TensaoInterna(aco.ValorAco("Perfil", "fy"));
  e.fyChapa = TensaoInterna(aco.ValorAco("Chapa", "fy"));
  e.fuParafuso = TensaoInterna(f.Valores().Real(4));
  e.dParafuso = Mm(f, 14);
  e.nParafusos = static_cast<float>(f.NumeroParafusos());
  e.NSd = checks::ForcaInterna(f.Valores().Real(7), unidadeForca);
  e.fw = TensaoInterna(f.Valores().Real(5));
  e.d = Mm(f, 10);
  e.tf = Mm(f, 12);
  e.tw = Mm(f, 13);
  e.Bp = Mm(f, 49);
  e.Bc = Mm(f, 20);
  e.a = Mm(f, 17);
  e.s = Mm(f, 52);
  e.Sh = Mm(f, 22);
  e.Sv = Mm(f, 23);
  e.b = Mm(f, 18);
  e.bf = e.secao == kSecaoL ? e.d : Mm(f, 11);
  e.tc = Mm(f, 19);
  e.AreaPerfil = f.Ag;
  e.bn = Mm(f, 15);
  e.Hc = Mm(f, 21);
  e.R = Mm(f, 46);
  e.bw = Mm(f, 50);
  e.nervuras = f.cbx_recorte->Checked();
  e.sHabilitado = f.Entrada(52)->Enabled();
  e.itemLayout = f.cbx_np->ItemIndex();

  laminados::Entradas& l = q.lam;
  laminados::FamiliaDaSecao(e.secao, l.familia);
  l.NSd = e.NSd, l.AreaPerfil = e.AreaPerfil, l.fyPerfil = e.fyPerfil, l.fuPerfil = e.fuPerfil;
  l.fyChapa = e.fyChapa, l.fuParafuso = e.fuParafuso, l.fw = e.fw, l.dParafuso = e.dParafuso;
  l.nParafusos = e.nParafusos, l.d = e.d, l.bf = e.bf, l.tf = e.tf, l.tw = e.tw;
  l.tc = e.tc, l.Bc = e.Bc, l.Hc = e.Hc;
  l.a = e.a, l.b = e.b, l.s = e.s, l.Sh = e.Sh, l.Sv = e.Sv, l.sHabilitado = e.sHabilitado;
  l.bw = e.bw;

  q.box = {e.NSd, e.Bc, e.Hc, e.bn, e.b, Mm(f, 45), e.bf, e.d, e.fyChapa};
  return q;
}

std::string Mm(Tfemt& f, int n, std::string_view unidade) {
  return f.FormatarValor(f.Valores().Real(n)) + std::string(unidade);
}

void Tabela(Tfemt& f, Escrita& w, std::string_view titulo, int linhas,
            const std::vector<std::pair<std::string, std::string>>& conteudo) {
  Tfrtf& rtf = *f.Relatorio();
  rtf.IniciarTabela(linhas, 2, kLarguraTabela);
  rtf.AdicionarTituloTabela(std::string(titulo));
  for (const auto& [rotulo, valor] : conteudo) rtf.AdicionarLinhaTabela(rotulo, valor);
  rtf.InserirTabela();
  w.Vazia();
}

// The hint of an input and its symbol, as the report labels it.
std::string Rotulo(Tfemt& f, int n, std::string_view simbolo) { return f.Entrada(n)->Hint() + std::string(simbolo); }

void DadosDeEntrada(Tfemt& f, Escrita& w, const Quadro& q, std::optional<ChapaBox>& box) {
  Tfaco& aco = *f.DialogoAco();
  auto mpa = [&](std::string_view elemento, std::string_view chave) {
    return f.FormatarValor(aco.ValorAco(elemento, chave)) + " MPa";
  };
  w.Vazia();
  f.CabecalhoRelatorio();
  w.Vazia();
  f.Relatorio()->AdicionarLinha("EMENDA DE DAROZO A TRAÇÃO", kEstiloTitulo, kParagrafoTitulo, false);
  w.Vazia();
  // The layout picture the form shows, straight from its image: no file is written for it.
  f.Relatorio()->AdicionarImagem(f.im_1->Visible() ? *f.im_1 : *f.im_2);
  w.Titulo1("DADOS DE ENTRADA");
  Tabela(f, w, "Solicitações de cálculo", 2, {{Rotulo(f, 7, "(Nsd)"), f.ForcaDigitada(q.out.NSd)}});
  Tabela(f, w, "Perfil", 5,
         {{"Tipo", f.lbl_perfil1->Caption()},
          {"Aço", f.sg_aco->Cells(1, 0)},
          {"Tensão de escoamento(fy)", mpa("Perfil", "fy")},
          {"Tensão de ruptura(fu)", mpa("Perfil", "fu")}});
  Tabela(f, w, "Parafusos", 7,
         {{"Tipo", f.Label36->Caption()},
          {"Tensão de escoamento do parafuso(fy)", Mm(f, 3, " MPa")},
          {"Tensão de ruptura dos parafusos(fu)", Mm(f, 4, " MPa")},
          {"Diâmetro", Mm(f, 14, " mm")},
          {"Número total de parafusos(n)", std::to_string(static_cast<int>(q.out.nParafusos))},
          {"Rosca", f.cbx_rosca->Checked() ? "Inclusa no plano de corte" : "NÃO inclusa no plano de corte"}});
  Tabela(f, w, "Solda", 4,
         {{"Eletrodo", f.lbl_solda->Caption()},
          {"Tensão de ruptura da solda(fw)", Mm(f, 5, " MPa")},
          {"Tipo de solda", "Solda de filete"}});
  struct Espaco {
    int n;
    std::string_view simbolo;
  };
  constexpr Espaco kEspacos[] = {{17, "(a)"}, {18, "(b)"}, {45, "(c)"},  {47, "(e)"}, {48, "(f)"},
                                 {52, "(s)"}, {51, "(g)"}, {22, "(Sh)"}, {23, "(Sv)"}};
  std::vector<std::pair<std::string, std::string>> espacos;
  for (const Espaco& x : kEspacos) {
    if (f.Entrada(x.n)->Enabled()) espacos.push_back({Rotulo(f, x.n, x.simbolo), Mm(f, x.n, " mm")});
  }
  Tabela(f, w, "Espaçamentos", 1 + static_cast<int>(espacos.size()), espacos);
  if (f.cbx_recorte->Checked()) {
    Tabela(f, w, "Nervuras", 7,
           {{Rotulo(f, 15, "(bn)"), Mm(f, 15, " mm")},
            {Rotulo(f, 16, "(tn)"), Mm(f, 16, " mm")},
            {Rotulo(f, 46, "(R)"), Mm(f, 46, " mm")},
            {"Aço", f.sg_aco->Cells(1, 2)},
            {"Tensão de escoamento(fy)", mpa("Nervura", "fy")},
            {"Tensão de ruptura(fu)", mpa("Nervura", "fu")}});
  }
  if (f.cbx_recorte->Checked() && q.out.secao == kSecaoBox) box = MomentoChapaBox(q.box);
  Tabela(f, w, "Chapa", 7,
         {{Rotulo(f, 19, "(tc)"), Mm(f, 19, " mm")},
          {Rotulo(f, 20, "(B)"), Mm(f, 20, " mm")},
          {Rotulo(f, 21, "(H)"), Mm(f, 21, " mm")},
          {"Aço", f.sg_aco->Cells(1, 1)},
          {"Tensão de escoamento(fy)", mpa("Chapa", "fy")},
          {"Tensão de ruptura(fu)", mpa("Chapa", "fu")}});

  const bool nervura = f.cbx_recorte->Checked() && f.cbx_recorte->Enabled();
  Tfres& res = *f.Resumo();
  res.IniciarTabela(nervura ? 7 : 6, 2, kLarguraTabela);
  res.larguraValor = kLarguraValorResumo;
  res.AdicionarTituloTabela("Dados de entrada");
  res.AdicionarLinhaTabela("Solda", f.lbl_solda->Caption());
  res.AdicionarLinhaTabela("Esforço normal atuante na emenda(Nsd)", f.ForcaDigitada(q.out.NSd));
  res.AdicionarLinhaTabela("Parafusos", "Diâmetro " + Mm(f, 14, " mm - ") + f.Label36->Caption());
  res.AdicionarLinhaTabela("Perfil", f.lbl_perfil1->Caption() + "  Aço " + f.sg_aco->Cells(1, 0));
  res.AdicionarLinhaTabela("Chapa", Mm(f, 21, "x") + Mm(f, 20, "x") + Mm(f, 19, " mm Aço ") + f.sg_aco->Cells(1, 1));
  if (nervura) res.AdicionarLinhaTabela("Nervura", Mm(f, 15, "x") + Mm(f, 16, " mm Aço ") + f.sg_aco->Cells(1, 2));
  res.InserirTabela();
  res.AdicionarLinha("", kEstiloNormal, 0);
}

// The plate check with prying, as both sequences write it; returns Q.
float EspessuraMinimaChapa(Escrita& w, const EspessuraChapa& c, float tc) {
  w.F().Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kChapa);
  w.Titulo1("Verificação da espessura mínima da chapa");
  w.Linha("tch = " + w.Comprimento(tc) + kSeisBrancos + "Espessura da chapa");
  w.Linha("L = " + w.Comprimento(c.L) + kSeisBrancos + "Largura de contribuição dos parafusos");
  w.Linha("P = " + w.Forca(c.P) + kSeisBrancos + "Força de tração em cada parafuso");
  w.Linha("M = " + w.Momento(c.M) + kSeisBrancos + "Momento fletor atuante na chapa ");
  w.Linha("b' = " + w.Comprimento(c.bLinha) + kSeisBrancos + "Braço de alavanca");
  w.Figura("fig01_alavanca.bmp");
  if (!c.alavanca) {
    w.Acrescentar(" = " + w.Momento(c.X) + " < 0" + kSeisBrancos + "Não existe efeito alavanca");
    return 0.0f;
  }
  w.Acrescentar(" = " + w.Momento(c.X) + " > 0" + kSeisBrancos + "O efeito alavanca deverá ser avaliado");
  w.Formula("fig03_alavanca.bmp", w.Comprimento(c.tchmin));
  if (c.v.razao) {
    w.F().RelatorioVerificacao("fig04_alavanca.bmp", *c.v.razao, "", true);
  } else {
    // The hole takes the whole width the bolt engages: no plate is left to rate.
    w.Figura("fig05_alavanca.bmp");
    w.Acrescentar("    " + std::string(checks::kReverFuracao));
    w.F().RelatorioFalha();
  }
  w.Vazia();
  w.F().Relatorio()->NovoParagrafo(
      c.v.passa ? "A espessura da chapa poderá ser mantida" : "A espessura deverá ser maior ou igual a tchmin",
      kEstiloNormal, 0);
  w.Vazia();
  w.Linha("Q = " + w.Forca(c.Q) + kSeisBrancos + "Acréscimo de carga em cada parafuso tracionado");
  return c.Q;
}

// The fillets by NBR 8800:2008, 6.2.5, Tabela 8, from the throat on, then their leg limits.
void SoldaTabela8Rel(Escrita& w, const SoldaTabela8& s, std::string_view passa, std::string_view falha,
                     std::string_view razao) {
  w.Valor("Aw = ", w.Area(s.Aw), "    Área efetiva da solda de filete.");
  w.Formula("fig27_1etrac.bmp", w.Forca(s.resistencias.metalSolda));
  w.Valor("AMB = ", w.Area(s.AMB), "    Área do metal base na face de fusão.");
  w.Formula("fig27_2etrac.bmp", w.Forca(s.resistencias.metalBase1), "    Metal base do perfil.");
  w.Formula("fig27_3etrac.bmp", w.Forca(s.resistencias.metalBase2), "    Metal base da chapa.");
  w.Valor("FwRd = ", w.Forca(s.FwRd), "    Resistência de cálculo da solda.");
  w.Fim(s.v, passa, falha, razao);
  w.Vazia();
  w.Titulo2("Dimensões da solda de filete");
  w.Vazia();
  checks::EscreverPernaFilete(w.F(), s.perna, "solda do perfil");
}

void SequenciaLaminados(Escrita& w, const laminados::Entradas& e) {
  using namespace laminados;
  const TracaoPerfil t = VerificarPerfil(e);
  w.Titulo1("Verificação do perfil à tração");
  w.Linha(kRecuo +
          "Ct = 1.00     Fator de redução da área líquida (neste caso sempre igual a 1,00, pois o perfil está "
          " totalmente soldado na chapa)");
  w.Valor("NSd = ", w.Forca(e.NSd), "    Esforço de tração na emenda.");
  w.Valor("Ag = ", w.Area(e.AreaPerfil), "    Área bruta do perfil.");
  w.Valor("An = ", w.Area(t.An), "    Área líquida do perfil.");
  w.Formula(t.ruptura ? "fig07_etrac.bmp" : "fig06_etrac.bmp", w.Forca(t.NtRd));
  w.Fim(t.v, "fig8_etrac.bmp", "fig9_etrac.bmp", "fig10_etrac.bmp");

  float Q = 0.0f;
  if (!w.F().Entrada(15)->Enabled()) {
    Q = EspessuraMinimaChapa(w, AvaliarEspessuraChapa(e), e.tc);
    const TracaoParafusos p = VerificarParafusos(e, Q);
    w.Titulo1("Verificação da tração nos parafusos");
    w.Valor("Fb = ", w.Forca(p.Fb), "    Força de tração em cada parafuso.");
    w.Valor("Ab = ", w.Area(p.Ab), "    Área da seção transversal do parafuso.");
    w.Valor("fub = ", w.Tensao(e.fuParafuso), "    Tensão de ruptura do aço dos parafusos.");
    w.F().Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kParafusosLaminados);
    w.Formula("fig18_etrac.bmp", w.Area(p.Abe), "    Área efetiva da seção transversal do parafuso.");
    w.Formula("fig19_etrac.bmp", w.Forca(p.FtRd));
    w.Fim(p.v, "fig20_etrac.bmp", "fig21_etrac.bmp", "fig22_etrac.bmp");
  }

  const SoldaPerfil s = VerificarSolda(e);
  w.Titulo1("Verificação da solda no perfil", false);
  w.Titulo2("Esforço de tração - solicitação normal ao eixo da solda");
  w.Vazia();
  w.Valor("L = ", w.Comprimento(s.Lw), "    Comprimento do cordão de solda.");
  SoldaTabela8Rel(w, s, "fig24_etrac.bmp", "fig25_etrac.bmp", "fig26_etrac.bmp");

  const TracaoChapa c = VerificarChapa(e);
  w.Titulo1("Verificação da chapa");
  w.Valor("Ac = ", w.Area(c.Ac), "    Área da chapa.");
  w.Valor("fyc = ", w.Tensao(e.fyChapa), "    Tensão de escoamento do metal da chapa.");
  w.Formula("fig17_etrac.bmp", w.Forca(c.NtRd));
  w.Fim(c.v, "fig08_etrac.bmp", "fig09_etrac.bmp", "fig10_etrac.bmp");
}

void ChapaBoxComNervuras(Escrita& w, const ChapaBox& m, float tc) {
  w.Vazia();
  w.F().Relatorio()->AdicionarLinha(w.F().NumeroItem2(true, false) + "Espessura mínima da chapa", kEstiloTitulo, 0,
                                    true);
  w.Vazia();
  w.Acrescentar("Mo = " + w.MomentoPorComprimento(static_cast<float>(m.Mo)) + "   Momento na chapa");
  w.Vazia();
  w.Formula("emt_rel01.bmp", w.Comprimento(m.tchmin), "   Espessura mínima da chapa");
  w.Vazia();
  if (tc >= m.tchmin) {
    w.Figura("emt_rel02.bmp");
    w.F().RelatorioSucesso();
    w.F().RelatorioVerificacao("", m.tchmin, "SIM", false);
  } else {
    w.Figura("emt_rel03.bmp");
    w.F().RelatorioFalha();
    w.F().RelatorioVerificacao("", m.tchmin, "NAO", false);
  }
}

void SequenciaOutros(Escrita& w, const outros::Entradas& e, const std::optional<ChapaBox>& box) {
  using namespace outros;
  ValoresEntrada& v = w.F().Valores();
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kPerfil);
  const TracaoPerfil t = VerificarPerfil(e);
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kPerfilLido);
  w.Titulo1("Verificação do perfil à tração");
  w.Linha(kRecuo + "Ct = 1    Coeficiente de redução da área bruta");
  w.Valor("An = ", w.Area(t.An), "    Área líquida");
  w.Formula("fig6_UT.bmp", w.Forca(t.R1));
  w.Formula("fig7_UT.bmp", w.Forca(t.R2));
  w.Formula("fig8_UT.bmp", w.Forca(t.NtRd), "    Resistência do perfil à tração");
  if (t.v.passa) {
    w.Figura("fig9_UT.bmp");
    w.F().RelatorioSucesso();
  } else {
    w.Figura("fig10_UT.bmp");
    w.Acrescentar("    ");
    w.F().RelatorioFalha();
  }
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kRazaoPerfil);
  if (t.v.razao) w.F().RelatorioVerificacao("fig11_UT.bmp", *t.v.razao, "", true);

  float Q = 0.0f;
  if (!w.F().Entrada(15)->Enabled()) Q = EspessuraMinimaChapa(w, AvaliarEspessuraChapa(EntradaDaChapa(e)), e.tc);

  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kSolda);
  const float Lw = ComprimentoSolda(e);
  if (!e.nervuras) {
    w.F().RelatorioVerificacao("", Lw, "SIM", false);
  } else if (e.secao == kSecaoBox && box) {
    ChapaBoxComNervuras(w, *box, e.tc);
  }

  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kParafusos);
  const TracaoParafusos p = VerificarParafusos(e, Q);
  w.Titulo1("Verificação da tração nos parafusos");
  w.Valor("Fp = ", w.Forca(p.Fp), "    Força atuante nos parafusos");
  w.Valor("Ap = ", w.Area(p.Ap), "    Área da seção transversal de cada parafuso");
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kGama);
  w.Formula("fig1_UT.bmp", w.Numero(p.gama), "    Coeficiente de ponderação da resistência");
  w.Formula("fig2_UT.bmp", w.Forca(p.FtRd), "    Resistência à tração");
  w.Fim(p.v, "fig3_UT.bmp", "fig4_UT.bmp", "fig5_UT.bmp");

  const SoldaPerfil s = VerificarSolda(e, Lw);
  w.Titulo1("Verificação da solda no perfil", false);
  w.Titulo2("Solicitação normal ao eixo da solda");
  w.Vazia();
  w.Valor("L = ", w.Comprimento(s.Lw), "    Comprimento dos filetes de solda");
  w.Formula("fig21_UT.bmp", w.Forca(s.FwRd1));
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kSoldaMarca);
  w.Fim(s.v1, "fig13_UT.bmp", "fig14_UT.bmp", "fig15_UT.bmp");
  v.DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kRuptura);
  w.Vazia();
  w.Titulo2("Estado limite último de ruptura da solda");
  w.Vazia();
  w.Valor("dw = ", w.Comprimento(s.filete.dw), "    Perna da solda, limitada pela parte mais fina");
  w.Valor("L = ", w.Comprimento(s.Lw), "    Comprimento total dos filetes de solda");
  SoldaTabela8Rel(w, s.filete, "fig13_UT.bmp", "fig14_UT.bmp", "fig15_UT.bmp");
}

}  // namespace

bool Tfemt::Calcular() {
  Escrita w(*this);
  Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, progresso::kEntradas);
  // No layout chosen: the first. The bolts are the digits the item's text begins with
  // (NumeroParafusos), so "4 Internos" is a layout of four, not a text to refuse.
  if (cbx_np->ItemIndex() < 0) cbx_np->SetItemIndex(0);
  const Quadro q = LerQuadro(*this, w.UnidadeForca());
  std::optional<ChapaBox> box;
  DadosDeEntrada(*this, w, q, box);
  laminados::Familia familia;
  if (laminados::FamiliaDaSecao(q.out.secao, familia)) {
    SequenciaLaminados(w, q.lam);
    return true;
  }
  if (outros::SecaoDaSequencia(q.out.secao)) {
    SequenciaOutros(w, q.out, box);
    return true;
  }
  ConfirmarValor(std::string(kPerfilRecusado), nullptr);
  return false;
}

}  // namespace pelvarn::splice_tension
