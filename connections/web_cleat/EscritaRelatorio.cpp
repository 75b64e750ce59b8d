#include "connections/web_cleat/EscritaRelatorio.h"

#include <stdexcept>
#include <utility>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::web_cleat {

namespace {

// Where the advice of a failed check stands: before the fail mark, or after it.
enum class Ordem { ConselhoAntes, MarcaAntes };

// How a check ends: the pass and fail pictures, the ratio picture (none: no ratio line), the
// advice on failure, its place, and whether a pass is followed by an empty line.
struct Desfecho {
  std::string_view passa;
  std::string_view falha;
  std::string_view razao;
  std::string_view conselho;
  Ordem ordem = Ordem::ConselhoAntes;
  bool linhaAposSucesso = false;
};

// A stress check in the common pattern: "      " + symbol + S + label, the resistance picture
// with R, then its end.
struct PadraoTensao {
  std::string_view simbolo;
  std::string_view texto;
  std::string_view resistencia;
  Desfecho desfecho;
};

// A bearing check: the force line (or none), the clear distance with its picture and text, the
// resistance "fig38_zuz5a.bmp", then its end.
struct PadraoContato {
  bool linhaForca = false;
  std::string_view distancia;
  std::string_view textoDistancia;
  Desfecho desfecho;
};

constexpr std::string_view kRecuo = "      ";  // the indent of the value lines

constexpr std::string_view kReforcarSolda = "    Reforçar a solda.";
constexpr std::string_view kDeveSeReforcarSolda = "    Deve-se reforçar a solda.";
constexpr std::string_view kEscolherParafusos = "    Escolher parafusos com maior resistência.";
constexpr std::string_view kReforcarLigacao = "    Reforçar a ligação.";
constexpr std::string_view kRevisarTala = "    Rever as dimensões da tala.";
constexpr std::string_view kEscolherTalas = "    Escolher talas mais resistentes.";
constexpr std::string_view kEscolherCantoneiras = "    Escolher cantoneiras mais resistentes.";

constexpr std::string_view kFurosAdjacentes = "    Distância livre entre a borda do furo e a borda do furo adjacente.";
constexpr std::string_view kBordaParteLigada = "    Distância livre entre a borda do furo e a borda da parte ligada.";

// ---- Welds

// The welds of the single cleat, on the beam web and on the support.
constexpr Desfecho kSoldaTala{"fig8_zuz3.bmp", "fig9_zuz3.bmp", "fig10_zuz3.bmp", kReforcarSolda,
                              Ordem::ConselhoAntes};
// The welds of the angles on the beam web: the same picture for pass and fail.
constexpr Desfecho kSoldaCantoneiras{"fig6_zuz5a.bmp", "fig6_zuz5a.bmp", "fig8_zuz5a.bmp",
                                     kDeveSeReforcarSolda, Ordem::MarcaAntes};

// ---- The welded single cleat and the beam web beside it

constexpr PadraoTensao kTalaCisalhamentoMaximo{
    "Vtala = ", "    Tensão de cisalhamento máximo.", "fig11_zuz3.bmp",
    {"fig12_zuz3.bmp", "fig13_zuz3.bmp", "fig14_zuz3.bmp", kRevisarTala, Ordem::ConselhoAntes}};
constexpr PadraoTensao kTalaTensaoNormalMaxima{
    "Ntala = ", "    Tensão normal máxima.", "fig15_zuz3.bmp",
    {"fig16_zuz3.bmp", "fig17_zuz3.bmp", "fig18_zuz3.bmp", kRevisarTala, Ordem::ConselhoAntes}};
constexpr PadraoTensao kRasgamentoAlmaTala{
    "fMB = ", "    Tensão no metal base.", "fig19_zuz3.bmp",
    {"fig20_zuz3.bmp", "fig21_zuz3.bmp", "fig22_zuz3.bmp", kReforcarSolda, Ordem::ConselhoAntes}};
// The angle welds in the beam web.
constexpr PadraoTensao kTensaoAlmaCantoneiras{
    "Fmb = ", "    Tensão crítica na alma da viga", "fig69_zuz5a.bmp",
    {"fig70_zuz5a.bmp", "fig71_zuz5a.bmp", "fig72_zuz5a.bmp", "    Aumentar a espessura da alma da viga.",
     Ordem::MarcaAntes}};

// ---- Gross and net sections: the single cleat, and one angle (rows in the order of the checks)

constexpr PadraoTensao kSecoesTala[] = {
    {"fvd = ", "    Tensão devido ao esforço cortante.", "fig48_zuz3.bmp",
     {"fig49_zuz3.bmp", "fig50_zuz3.bmp", "fig51_zuz3.bmp", kRevisarTala, Ordem::ConselhoAntes}},
    {"fbd = ", "    Tensão de cálculo.", "fig52_zuz3.bmp",
     {"fig53_zuz3.bmp", "fig54_zuz3.bmp", "fig51_zuz3_fbd.bmp", kEscolherTalas, Ordem::ConselhoAntes}},
    {"fvd = ", "    Tensão provocada pelo esforço cortante.", "fig56_zuz3.bmp",
     {"fig57_zuz3.bmp", "fig58_zuz3.bmp", "fig59_zuz3.bmp", kEscolherTalas, Ordem::ConselhoAntes}},
    {"fbd = ", "    Tensão de cálculo.", "fig60_zuz3.bmp",
     {"fig61_zuz3.bmp", "fig62_zuz3.bmp", "fig51_zuz3_fbd.bmp", kEscolherTalas, Ordem::ConselhoAntes}},
};
constexpr PadraoTensao kSecoesCantoneira[] = {
    {"fvd = ", "    Tensão provocada pelo esforço cortante.", "fig47_zuz5a.bmp",
     {"fig48_zuz5a.bmp", "fig49_zuz5a.bmp", "fig50_zuz5a.bmp", kEscolherCantoneiras, Ordem::MarcaAntes, true}},
    {"fbd = ", "    Tensão de cálculo", "fig51_zuz5a.bmp",
     {"fig52_zuz5a.bmp", "fig53_zuz5a.bmp", "fig54_zuz5a.bmp", kEscolherCantoneiras, Ordem::MarcaAntes}},
    {"fvd = ", "    Tensão provocada pelo esforço cortante.", "fig55_zuz5a.bmp",
     {"fig56_zuz5a.bmp", "fig57_zuz5a.bmp", "fig58_zuz5a.bmp", kEscolherCantoneiras, Ordem::ConselhoAntes}},
    {"fbd = ", "    Tensão de cálculo", "fig59_zuz5a.bmp",
     {"fig60_zuz5a.bmp", "fig61_zuz5a.bmp", "fig62_zuz5a.bmp", kEscolherCantoneiras, Ordem::ConselhoAntes}},
};
// The host library's single cleat ends its bending checks with the ratio pictures of the gross
// (fy / 1.10) and the net section (fu / 1.35).
constexpr std::string_view kRazaoFlexaoBrutaTalaHospedeiro = "fig55_zuz3.bmp";
constexpr std::string_view kRazaoFlexaoLiquidaTalaHospedeiro = "fig63_zuz3.bmp";
// The host library's single cleat writes beside the weld's fd which of the two resistances it is.
constexpr std::string_view kMenorResistenciaSoldaHospedeiro = "    Pegar o menor valor entre os dois.";

// The beam-to-beam angles label the shear stress on the net section otherwise.
constexpr std::string_view kTextoLiquidaCortanteVigaViga = "    Tensão de cálculo";

// ---- Bearing and tear-out

constexpr PadraoContato kContatoTala[] = {
    {true, "fig33_zuz3.bmp", kFurosAdjacentes,
     {"fig35_zuz3.bmp", "fig36_zuz3.bmp", "fig37_zuz3.bmp", kEscolherParafusos, Ordem::ConselhoAntes}},
    {false, "fig38_zuz3.bmp", kBordaParteLigada,
     {"fig40_zuz3.bmp", "fig41_zuz3.bmp", "fig42_zuz3.bmp", kEscolherParafusos, Ordem::ConselhoAntes}},
    {false, "fig43c_zuz3.bmp", kBordaParteLigada,
     {"fig45_zuz3.bmp", "fig46_zuz3.bmp", "fig47_zuz3.bmp", kEscolherParafusos, Ordem::ConselhoAntes}},
};
constexpr PadraoContato kContatoApoio[] = {
    {true, "fig37_zuz5a.bmp", kFurosAdjacentes,
     {"fig39_zuz5a.bmp", "fig40_zuz5a.bmp", "fig41_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes}},
    {true, "fig42_zuz5a.bmp", kBordaParteLigada,
     {"fig44_zuz5a.bmp", "fig45_zuz5a.bmp", "fig46_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes}},
};
constexpr PadraoContato kContatoAlmaCantoneiras[] = {
    {true, "fig37_zuz5a.bmp", kFurosAdjacentes,
     {"fig39_zuz5a.bmp", "fig40_zuz5a.bmp", "fig41_zuz5a.bmp", kEscolherParafusos, Ordem::MarcaAntes, true}},
    {true, "fig42_zuz5a.bmp", kBordaParteLigada,
     {"fig44_zuz5a.bmp", "fig45_zuz5a.bmp", "fig46_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes, true}},
    {true, "fig73c_zuz5a.bmp", kBordaParteLigada,
     {"fig44_zuz5a.bmp", "fig45_zuz5a.bmp", "fig46_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes, true}},
};
// The vertical edge of a coped beam web (beam on a beam): the cut, or e2 where that is shorter.
constexpr std::string_view kDistanciaRecorteTala = "fig38c_zuz3.bmp";
constexpr std::string_view kDistanciaRecorteCantoneiras = "fig42c_zuz5a.bmp";
// The single cleat with two bolt lines: the in-line share towards the hole of the other line.
constexpr std::string_view kDistanciaFurosEntreLinhas = "fig33g_zuz3.bmp";
// The single cleat itself writes its checks as those on the beam web, towards its own edge
// across the line; the leg on the beam web and the support under the angles.
constexpr std::string_view kDistanciaBordaTala = "fig43b_zuz3.bmp";
constexpr PadraoContato kContatoCantoneiraHorizontal{
    false, "fig73b_zuz5a.bmp", kBordaParteLigada,
    {"fig44_zuz5a.bmp", "fig45_zuz5a.bmp", "fig46_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes}};
constexpr PadraoContato kContatoSuporte{
    true, "fig37_zuz5a.bmp", kFurosAdjacentes,
    {"fig39_zuz5a.bmp", "fig40_zuz5a.bmp", "fig41_zuz5a.bmp", kEscolherParafusos, Ordem::ConselhoAntes}};
constexpr std::string_view kFiguraResistenciaContato = "fig38_zuz5a.bmp";

// ---- Bolts

constexpr Desfecho kCisalhamentoTala{"fig26_zuz3.bmp", "fig27_zuz3.bmp", "fig28_zuz3.bmp", kEscolherParafusos,
                                     Ordem::ConselhoAntes};
constexpr Desfecho kCisalhamentoCantoneiras{"fig14_zuz5a.bmp", "fig15_zuz5a.bmp", "fig16_zuz5a.bmp",
                                            kEscolherParafusos, Ordem::MarcaAntes, true};
constexpr Desfecho kTracao{"fig19_zuz5a.bmp", "fig20_zuz5a.bmp", "fig21_zuz5a.bmp", kEscolherParafusos,
                           Ordem::MarcaAntes, true};
constexpr Desfecho kAtritoCalculo{"fig3_atrito.bmp", "fig4_atrito.bmp", "fig5_atrito.bmp", kReforcarLigacao,
                                  Ordem::ConselhoAntes};
constexpr Desfecho kAtritoCaracteristica{"fig7_atrito.bmp", "fig8_atrito.bmp", "fig9_atrito.bmp", kReforcarLigacao,
                                         Ordem::ConselhoAntes};
constexpr Desfecho kAtritoTotal{"fig34_zuz5a.bmp", "fig35_zuz5a.bmp", "fig36_zuz5a.bmp", kEscolherParafusos,
                                Ordem::MarcaAntes};

// The interaction of tension and shear: formula, pass and fail pictures by the thread option.
struct FigurasInteracao {
  std::string_view formula, passa, falha;
};
// NBR 8800:2008, 6.3.3.4: the elliptical interaction, whatever the thread.
constexpr FigurasInteracao kInteracao{"fig07_tra_cis.bmp", "fig08_tra_cis.bmp", "fig09_tra_cis.bmp"};
constexpr Desfecho kInteracaoDesfecho{kInteracao.passa, kInteracao.falha, "fig10_tra_cis.bmp", kEscolherParafusos,
                                      Ordem::MarcaAntes};

// ---- Block shear

constexpr Desfecho kBlocoTala{"fignova5_zuz5.bmp", "fignova6_zuz5.bmp", "fignova7_zuz5.bmp", kEscolherTalas,
                              Ordem::MarcaAntes, true};
constexpr Desfecho kBlocoCantoneira{"fignova5_zuz5.bmp", "fignova6_zuz5.bmp", "fignova7_zuz5.bmp",
                                    kEscolherCantoneiras, Ordem::MarcaAntes, true};
constexpr Desfecho kBlocoAlma{"fig5vv_FRdrMaiorQ.bmp", "fig5vv_FRdrMenorQ.bmp", "fig5vv_VdPorFRdr.bmp", "",
                              Ordem::MarcaAntes};
constexpr Desfecho kCisalhamentoAlmaViga{"fig5vv_VsdMenorVRd.bmp", "fig5vv_VsdMaiorVRd.bmp", "fig5vv_VsdPorVRd.bmp",
                                         "    Reforçar a alma da viga ou diminuir o recorte.", Ordem::MarcaAntes};

// ---- The angles' outstanding legs under tension

constexpr Desfecho kFlexaoAbas{"fig90_zuz5a.bmp", "fig91_zuz5a.bmp", "fig92_zuz5a.bmp",
                               "    Aumentar a espessura das cantoneiras.", Ordem::MarcaAntes, true};
constexpr Desfecho kTracaoAlavanca{"fig94_zuz5a.bmp", "fig95_zuz5a.bmp", "fig96_zuz5a.bmp", kEscolherParafusos,
                                   Ordem::MarcaAntes, true};

std::string Texto(std::string_view a) { return std::string(a); }

}  // namespace

// ---------------------------------------------------------------------------------------------

EscritorRelatorio::EscritorRelatorio(Tfpai& formulario, OpcoesEscrita opcoes)
    : f_(formulario),
      o_(opcoes),
      forca_(formulario.TextoUnidade(true, false)),
      comprimento_(formulario.TextoUnidade(false, true)) {}

std::filesystem::path EscritorRelatorio::CaminhoFigura(std::string_view nome) {
  return vcl::PictureFolder() / std::string(nome);
}

// ----- Value texts

std::string EscritorRelatorio::Valor(std::string_view deForca, std::string_view deComprimento,
                                     std::string_view paraForca, std::string_view paraComprimento, float x) const {
  return f_.ValorDoRelatorio(deForca, deComprimento, paraForca, paraComprimento, x);
}

std::string EscritorRelatorio::Forca(float kgf) const { return Valor("kgf", "", forca_, "", kgf); }
std::string EscritorRelatorio::Comprimento(float cm) const { return Valor("", "cm", "", comprimento_, cm); }
std::string EscritorRelatorio::Tensao(float kgfPorCm2) const {
  return Valor("kgf", "cm2", forca_, comprimento_ + "2", kgfPorCm2);
}
std::string EscritorRelatorio::Momento(float kgfCm) const { return Valor("kgf", ".cm", forca_, "." + comprimento_, kgfCm); }
std::string EscritorRelatorio::Area(float cm2) const { return Valor("", "cm2", "", comprimento_ + "2", cm2); }
std::string EscritorRelatorio::ModuloResistente(float cm3) const {
  return Valor("", "cm3", "", comprimento_ + "3", cm3);
}
std::string EscritorRelatorio::ValorMPa(float valor) const { return f_.FormatarValorDoRelatorio(valor) + " MPa"; }
std::string EscritorRelatorio::ValorMm(float valor) const { return f_.FormatarValorDoRelatorio(valor) + " mm"; }

// ----- Single lines

void EscritorRelatorio::LinhaVazia() { f_.Relatorio()->NovoParagrafo("", kEstiloNormal, kParagrafoNormal); }

void EscritorRelatorio::Linha(const std::string& texto) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloNormal, kParagrafoNormal, false);
}

void EscritorRelatorio::Anexar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloNormal); }

void EscritorRelatorio::Figura(std::string_view nome) { f_.Relatorio()->AdicionarFiguraDaPasta(nome); }

void EscritorRelatorio::Formula(std::string_view nome, const std::string& valor, std::string_view descricao) {
  Figura(nome);
  Anexar(" = " + valor + std::string(descricao));
}

void EscritorRelatorio::Titulo(Nivel nivel, std::string_view titulo) {
  const bool nivel1 = nivel == Nivel::Um;
  const std::string numero = f_.NumeroItem2(nivel1, nivel == Nivel::Dois);
  f_.Relatorio()->AdicionarLinha(numero + std::string(titulo), kEstiloSubTitulo, kParagrafoNormal, nivel1);
}

// ----- Head and data echo

void EscritorRelatorio::Cabecalho(const std::string& titulo, int estiloParagrafo) {
  LinhaVazia();
  f_.CabecalhoRelatorio();
  LinhaVazia();
  f_.Relatorio()->AdicionarLinha(titulo, kEstiloSubTitulo, estiloParagrafo, false);
  LinhaVazia();
}

void EscritorRelatorio::DadosDeEntrada() {
  LinhaVazia();
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + "DADOS DE ENTRADA", kEstiloSubTitulo,
                                 kParagrafoNormal, true);
  LinhaVazia();
}

void EscritorRelatorio::TabelaRelatorio(const std::string& titulo, const std::vector<LinhaTabela>& linhas) {
  Tfrtf& relatorio = *f_.Relatorio();
  relatorio.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
  relatorio.AdicionarTituloTabela(titulo);
  for (const LinhaTabela& linha : linhas) relatorio.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  relatorio.InserirTabela();
  LinhaVazia();
}

void EscritorRelatorio::TabelaResumo(const std::vector<LinhaTabela>& linhas) {
  Tfres& resumo = *f_.Resumo();
  resumo.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
  resumo.larguraValor = kLarguraValorResumo;
  resumo.AdicionarTituloTabela("Dados de entrada");
  for (const LinhaTabela& linha : linhas) resumo.AdicionarLinhaTabela(linha.rotulo, linha.valor);
  resumo.InserirTabela();
  resumo.AdicionarLinha("", kEstiloNormal, kParagrafoNormal);
}

// ----- The route

void EscritorRelatorio::Executar(const std::vector<Passo>& roteiro, Calculo& calculo) {
  ValoresEntrada& valores = f_.Valores();
  const GuardarProgresso guardar = [&valores](int codigo) {
    valores.DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo);
  };
  for (const Passo& passo : roteiro) {
    switch (passo.acao) {
      case Acao::Progresso:
        guardar(passo.codigo);
        break;
      case Acao::Linha:
        LinhaVazia();
        break;
      case Acao::Titulo:
        Titulo(passo.nivel, passo.titulo);
        break;
      case Acao::Calcular:
        calculo.Executar(passo, guardar);
        break;
      case Acao::Escrever:
        Escrever(passo.etapa, calculo.Executar(passo, guardar));
        break;
    }
  }
}

// ----- The checks

namespace {

// What the writers of the single checks share: the lines, the end of a check.
class Escrita {
 public:
  Escrita(EscritorRelatorio& e, Tfpai& f) : e_(e), f_(f) {}

  void Fim(const Veredito& v, const Desfecho& d) {
    if (v.passa) {
      e_.Figura(d.passa);
      f_.RelatorioSucesso();
      if (d.linhaAposSucesso) e_.LinhaVazia();
    } else {
      e_.Figura(d.falha);
      // A resistance or net section that the holes leave at zero asks to review the holes.
      const std::string conselho = v.reverFuracao ? "    " + Texto(kReverFuracao) : Texto(d.conselho);
      if (d.ordem == Ordem::ConselhoAntes) {
        if (!conselho.empty()) e_.Anexar(conselho);
        f_.RelatorioFalha();
      } else {
        f_.RelatorioFalha();
        if (!conselho.empty()) e_.Anexar(conselho);
      }
    }
    if (v.razao) f_.RelatorioVerificacao(d.razao, *v.razao, "", true);
  }

  // A pass or fail without a ratio, from a plain test.
  void Fim(bool passa, std::string_view figuraPassa, std::string_view figuraFalha) {
    Veredito v;
    v.passa = passa;
    Fim(v, Desfecho{figuraPassa, figuraFalha, "", "", Ordem::MarcaAntes});
  }

  void Padrao(const web_cleat::Tensao& t, const PadraoTensao& p, std::string_view texto) {
    // Without a net section there is no stress to show: the resistance and the failed check.
    if (t.S) e_.Linha(Texto(kRecuo) + Texto(p.simbolo) + e_.Tensao(*t.S) + Texto(texto));
    e_.Formula(p.resistencia, e_.Tensao(t.R));
    Fim(t.veredito, p.desfecho);
  }
  void Padrao(const web_cleat::Tensao& t, const PadraoTensao& p) { Padrao(t, p, p.texto); }

  void Contato(const contato::Contato& c, const PadraoContato& p, bool tala, std::string_view distancia = {}) {
    if (c.parcela != contato::Parcela::Resultante) {
      const std::string rotulo = std::string(tala ? "Fd" : "Fdc") +
                                 (c.parcela == contato::Parcela::Vertical ? ",v = " : ",h = ");
      e_.Linha(Texto(kRecuo) + rotulo + e_.Forca(c.F) + "    Parcela da força no parafuso na direção de lf");
    } else if (p.linhaForca) {
      e_.Linha(tala ? "      Fd = " + e_.Forca(c.F) + "    Força de cisalhamento máximo."
                    : "      Fdc = " + e_.Forca(c.F) + "    Força de cisalhamento máximo");
    }
    e_.Figura(distancia.empty() ? p.distancia : distancia);
    e_.Anexar(" = " + e_.Comprimento(c.lf) + Texto(p.textoDistancia));
    e_.Formula(kFiguraResistenciaContato, e_.Forca(c.FcRd));
    Fim(c.veredito, p.desfecho);
  }

 private:
  EscritorRelatorio& e_;
  Tfpai& f_;
};

int IndiceSecao(Etapa etapa) {
  switch (etapa) {
    case Etapa::SecaoBrutaCortante:
      return 0;
    case Etapa::SecaoBrutaMomento:
      return 1;
    case Etapa::SecaoLiquidaCortante:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

void EscritorRelatorio::Escrever(Etapa etapa, const Resultado& resultado) {
  const bool tala = o_.formulario == Formulario::Tflig3;
  const bool vigaViga = o_.formulario == Formulario::Tflig5vv;
  const bool hospedeiro = o_.construcao == Construcao::BibliotecaHost;
  Escrita e(*this, f_);
  const std::string recuo(kRecuo);

  switch (etapa) {
    case Etapa::Altura: {
      const auto& a = std::get<altura::Altura>(resultado);
      Linha(recuo + "hmáx = " + Comprimento(a.hmax) + "    Altura máxima");
      if (tala) {
        Linha(recuo + "ht = " + Comprimento(a.h) + "    Altura da tala");
        if (a.passa) {
          e.Fim(true, "figuranova1_zuz3.bmp", "");
        } else {
          Figura("figuranova2_zuz3.bmp");
          Anexar("    Diminuir a altura da tala.");
          f_.RelatorioFalha();
        }
      } else {
        Linha(recuo + "hc   = " + Comprimento(a.h) + "    Altura da cantoneira");
        if (a.passa) {
          e.Fim(true, "fig86_zuz5a.bmp", "");
        } else {
          Figura("fig87_zuz5a.bmp");
          f_.RelatorioFalha();
          Anexar("    Diminuir a altura da cantoneira para hmáx.");
        }
        if (vigaViga) LinhaVazia();
      }
      return;
    }
    case Etapa::SoldaAlma: {
      const auto& g = std::get<solda::Grupo>(resultado);
      if (tala) {
        Linha(recuo + "fr = " + Tensao(g.fr) + "    Tensão resultante na solda na alma da viga.");
        Formula("fig5_zuz3.bmp", Tensao(g.fbd));
        Formula("fig6_zuz3.bmp", Tensao(g.fwd));
        Formula("fig7_zuz3.bmp", Tensao(g.fd), hospedeiro ? kMenorResistenciaSoldaHospedeiro : "");
        e.Fim(g.veredito, kSoldaTala);
        return;
      }
      Linha(recuo + "fr = " + Tensao(g.fr) + "    Tensão na solda devido à excentricidade da força");
      if (vigaViga) {
        Figura("fig3_zuz5a.bmp");
        Anexar("  será o menor valor entre:");
        Formula("fig4_zuz5a.bmp", Tensao(g.fbd), "    Resistência do metal base");
        Formula("fig5_zuz5a.bmp", Tensao(g.fwd), "    Resistência do metal da solda.");
      } else {
        Formula("fig4_zuz5a.bmp", Tensao(g.fbd), "    Resistência do metal base");
        Formula("fig5_zuz5a.bmp", Tensao(g.fwd), "    Resistência do metal da solda.");
        Formula("fig3_zuz5a.bmp", Tensao(g.fd));
      }
      e.Fim(g.veredito, kSoldaCantoneiras);
      return;
    }
    case Etapa::SoldaApoio: {
      const auto& a = std::get<solda::Apoio>(resultado);
      Linha(recuo + "fr = " + Tensao(a.fr) +
            (o_.vigaViga && !hospedeiro ? "    Tensão resultante na solda na viga de apoio."
                                        : "    Tensão resultante na solda no pilar."));
      Formula("fig5_zuz3.bmp", Tensao(a.fbd));
      Formula("fig6_zuz3.bmp", Tensao(a.fwd));
      Formula("fig7_zuz3.bmp", Tensao(a.fd), hospedeiro ? kMenorResistenciaSoldaHospedeiro : "");
      e.Fim(a.veredito, kSoldaTala);
      return;
    }
    case Etapa::FlexaoLocalAlma: {
      const auto& fl = std::get<solda::FlexaoLocal>(resultado);
      Linha(recuo + "fr = " + Tensao(fl.frApoio));
      Formula("zuz3_fig100.bmp", Momento(fl.Msd));
      Formula("zuz3_fig101.bmp", ModuloResistente(fl.Wweb));
      Formula("zuz3_fig102.bmp", Momento(fl.Mrd));
      if (fl.passa) {
        Figura("zuz3_fig104.bmp");
        Anexar("    A alma suporta o efeito da flexão local.");
        f_.RelatorioSucesso();
      } else {
        Figura("zuz3_fig103.bmp");
        Anexar("    A alma pode estar sujeita à flexão local, devendo ser reforçada.");
        f_.RelatorioFalha();
      }
      return;
    }
    case Etapa::DimensoesSoldas:
      checks::EscreverPernasFilete(f_, std::get<solda::Pernas>(resultado).soldas);
      return;
    case Etapa::TalaCisalhamentoMaximo:
      e.Padrao(std::get<web_cleat::Tensao>(resultado), kTalaCisalhamentoMaximo);
      return;
    case Etapa::TalaTensaoNormalMaxima:
      e.Padrao(std::get<web_cleat::Tensao>(resultado), kTalaTensaoNormalMaxima);
      return;
    case Etapa::RasgamentoAlmaTala:
      e.Padrao(std::get<web_cleat::Tensao>(resultado), kRasgamentoAlmaTala);
      return;
    case Etapa::TensaoAlmaCantoneiras:
      e.Padrao(std::get<web_cleat::Tensao>(resultado), kTensaoAlmaCantoneiras);
      return;

    case Etapa::ForcaParafusosTala:
      Linha(recuo + "Fd = " + Forca(std::get<parafusos::ForcaTala>(resultado).Fd) +
            "    Força de cisalhamento máximo.");
      return;
    case Etapa::ForcasParafusosApoio: {
      const auto& f = std::get<parafusos::ForcasApoio>(resultado);
      Linha(recuo + "Fdc = " + Forca(f.Fdc) + "    Força de cisalhamento máximo");
      Linha(recuo + "Fdn = " + Forca(f.Fdn) + "    Força de tração total nos parafusos");
      return;
    }
    case Etapa::ForcaParafusosAlma:
      // Both angles' share of the shear and the bolt's share of the axial force.
      Formula("fig74_zuz5a.bmp", Forca(std::get<parafusos::ForcaAlma>(resultado).Fdc),
              "    Força de cisalhamento máximo");
      return;

    case Etapa::CisalhamentoApoio:
    case Etapa::CisalhamentoAlma: {
      const auto& c = std::get<parafusos::Cisalhamento>(resultado);
      if (tala || etapa == Etapa::CisalhamentoApoio) {
        // One shear plane: the single cleat's bolts, the bolts at the support.
        if (vigaViga) Linha(recuo + "Parafusos da alma com dois planos de corte");
        Figura(checks::nbr8800::CorteComoRoscaNoPlano(c.rosca, c.comum) ? "fig23_zuz3.bmp" : "fig24_zuz3.bmp");
        Formula(tala ? "fig25_zuz3.bmp" : "fig13_zuz5a.bmp", Forca(c.Rd));
        e.Fim(c.veredito, tala ? kCisalhamentoTala : kCisalhamentoCantoneiras);
        return;
      }
      // Two shear planes: the bolts through the beam web and both angles.
      const std::string_view figura =
          checks::nbr8800::CorteComoRoscaNoPlano(c.rosca, c.comum) ? "fig9_zuz5a.bmp" : "fig10_zuz5a.bmp";
      const std::string rosca =
          c.rosca ? "    Com a  rosca inclusa no plano de corte" : "    Com a rosca fora do plano de corte";
      if (vigaViga) {
        Formula(figura, Forca(c.Rd));
        Linha(rosca);
      } else {
        Figura(figura);
        Anexar(rosca);
        Formula("fig13_zuz5a.bmp", Forca(c.Rd));
      }
      e.Fim(c.veredito, kCisalhamentoCantoneiras);
      return;
    }
    case Etapa::TracaoApoio: {
      const auto& t = std::get<parafusos::Tracao>(resultado);
      Formula("fig17_zuz5a.bmp", Area(t.Abe));
      Formula("fig_tracao.bmp", Forca(t.FtRd));
      e.Fim(t.veredito, kTracao);
      return;
    }
    case Etapa::InteracaoApoio: {
      const auto& i = std::get<parafusos::Interacao>(resultado);
      Linha(recuo + "FSdt = " + Forca(i.Fdn));
      Linha(recuo + "FSdt = " + Forca(i.Fdc));
      Formula(kInteracao.formula, f_.FormatarValor(i.soma));
      e.Fim(i.veredito, kInteracaoDesfecho);
      return;
    }

    case Etapa::AtritoCalculoApoio:
    case Etapa::AtritoCalculoAlma: {
      const auto& a = std::get<atrito::ForcaCalculo>(resultado);
      Linha("F = " + Forca(a.F) + "    Esforço de cálculo atuante no parafuso.");
      Figura("fig1_atrito.bmp");
      Anexar(" = " + f_.FormatarValor(a.ca) + "    Coeficiente médio de atrito.");
      Linha("Tb = " + Forca(a.Tb) + "    Força de protensão mínima por parafuso.");
      Linha("Ns = " + f_.FormatarValor(a.Ns) + "    Número de planos de deslizamento.");
      // The support bolts carry tension as well, which lowers their slip resistance.
      if (etapa == Etapa::AtritoCalculoApoio) {
        Linha("FtSd = " + Forca(a.FtSd) + "    Força de tração solicitante de cálculo no parafuso.");
      }
      Formula("fig2_atrito.bmp", Forca(a.FfRd), "    Resistência de cálculo ao deslizamento.");
      e.Fim(a.veredito, kAtritoCalculo);
      return;
    }
    case Etapa::AtritoCaracteristicaApoio:
    case Etapa::AtritoCaracteristicaAlma: {
      const auto& a = std::get<atrito::ForcaCaracteristica>(resultado);
      Linha("Ab = " + Area(a.Ab) + "    Área da seção transversal do parafuso.");
      Linha("V = " + Forca(a.Vk) + "    Esforço  atuante no parafuso.");
      Linha("Fv = " + Tensao(a.Fv) + "    Resistência característica ao corte.");
      Formula("fig6_atrito.bmp", Forca(a.Rkv), "    Resistência característica.");
      e.Fim(a.veredito, kAtritoCaracteristica);
      return;
    }
    case Etapa::AtritoTotalApoio: {
      const auto& t = std::get<atrito::Total>(resultado);
      const std::string comprimida = "    Resistência ao deslizamento dos parafusos situados na região comprimida.";
      LinhaVazia();
      f_.Relatorio()->AdicionarLinha("a)Resistência ao deslizamento dos parafusos situados na região tracionada",
                                     kEstiloSubItem, kParagrafoNormal, false);
      LinhaVazia();
      Formula("fig31_zuz5a.bmp", Forca(t.Rt),
              "    Resistência ao deslizamento dos parafusos situados na região tracionada");
      LinhaVazia();
      f_.Relatorio()->AdicionarLinha("b)Resistência ao deslizamento dos parafusos situados na região comprimida",
                                     kEstiloSubItem, kParagrafoNormal, false);
      LinhaVazia();
      Formula("fig32_zuz5a.bmp", Forca(t.Rc), comprimida);
      LinhaVazia();
      f_.Relatorio()->AdicionarLinha("c)Resistência total da conexão ao deslizamento", kEstiloSubItem,
                                     kParagrafoNormal, false);
      LinhaVazia();
      Formula("fig33_zuz5a.bmp", Forca(t.Rtot), comprimida);
      e.Fim(t.veredito, kAtritoTotal);
      return;
    }

    case Etapa::ContatoFurosAlma:
    case Etapa::ContatoBordaVerticalAlma:
    case Etapa::ContatoBordaHorizontalAlma: {
      const int linha = etapa == Etapa::ContatoFurosAlma ? 0 : etapa == Etapa::ContatoBordaVerticalAlma ? 1 : 2;
      std::string_view distancia;
      const auto& c = std::get<contato::Contato>(resultado);
      if (etapa == Etapa::ContatoFurosAlma && tala && c.parcela == contato::Parcela::Horizontal) {
        distancia = kDistanciaFurosEntreLinhas;
      }
      if (etapa == Etapa::ContatoBordaVerticalAlma && o_.vigaViga) {
        distancia = tala ? kDistanciaRecorteTala : kDistanciaRecorteCantoneiras;
      }
      e.Contato(c, tala ? kContatoTala[linha] : kContatoAlmaCantoneiras[linha], tala, distancia);
      return;
    }
    case Etapa::ContatoFurosApoio:
    case Etapa::ContatoBordaApoio: {
      // The share across the bolt line towards the leg's edge e1, where it governs.
      const auto& c = std::get<contato::Contato>(resultado);
      const std::string_view distancia =
          c.parcela == contato::Parcela::Horizontal ? kContatoCantoneiraHorizontal.distancia : std::string_view{};
      e.Contato(c, kContatoApoio[etapa == Etapa::ContatoFurosApoio ? 0 : 1], false, distancia);
      return;
    }
    case Etapa::ContatoFurosTala:
    case Etapa::ContatoBordaVerticalTala:
    case Etapa::ContatoBordaHorizontalTala: {
      const int linha = etapa == Etapa::ContatoFurosTala ? 0 : etapa == Etapa::ContatoBordaVerticalTala ? 1 : 2;
      std::string_view distancia;
      const auto& c = std::get<contato::Contato>(resultado);
      if (etapa == Etapa::ContatoFurosTala && c.parcela == contato::Parcela::Horizontal) {
        distancia = kDistanciaFurosEntreLinhas;
      }
      if (etapa == Etapa::ContatoBordaHorizontalTala) distancia = kDistanciaBordaTala;
      e.Contato(c, kContatoTala[linha], true, distancia);
      return;
    }
    case Etapa::ContatoBordaHorizontalCantoneira:
      e.Contato(std::get<contato::Contato>(resultado), kContatoCantoneiraHorizontal, false);
      return;
    case Etapa::ContatoFurosSuporte:
      e.Contato(std::get<contato::Contato>(resultado), kContatoSuporte, false);
      return;

    case Etapa::EsforcosPlaca: {
      const auto& s = std::get<secao::Esforcos>(resultado);
      Linha(recuo + "Vt = " + Forca(s.Vt) + "    Esforço cortante na tala.");
      Linha(recuo + "Mt = " + Momento(s.Mt) + "    Momento na tala.");
      return;
    }
    case Etapa::SecaoBrutaCortante:
    case Etapa::SecaoBrutaMomento:
    case Etapa::SecaoLiquidaCortante:
    case Etapa::SecaoLiquidaMomento: {
      const int linha = IndiceSecao(etapa);
      PadraoTensao p = tala ? kSecoesTala[linha] : kSecoesCantoneira[linha];
      if (tala && hospedeiro && etapa == Etapa::SecaoBrutaMomento) p.desfecho.razao = kRazaoFlexaoBrutaTalaHospedeiro;
      if (tala && hospedeiro && etapa == Etapa::SecaoLiquidaMomento) p.desfecho.razao = kRazaoFlexaoLiquidaTalaHospedeiro;
      const bool textoVigaViga = vigaViga && etapa == Etapa::SecaoLiquidaCortante;
      e.Padrao(std::get<web_cleat::Tensao>(resultado), p, textoVigaViga ? kTextoLiquidaCortanteVigaViga : p.texto);
      return;
    }

    case Etapa::BlocoPlaca: {
      const auto& b = std::get<rasgamento::Bloco>(resultado);
      Linha(recuo + "Vc = " + Forca(b.Vc) +
            (tala ? "    Esforço cortante atuante na tala" : "    Esforço cortante atuante na cantoneira"));
      Linha("Cts = 1,00");
      Formula("fignova8_zuz5.bmp", Forca(b.FrRd));
      e.Fim(b.veredito, tala ? kBlocoTala : kBlocoCantoneira);
      return;
    }
    case Etapa::BlocoAlmaViga: {
      const auto& b = std::get<rasgamento::BlocoAlma>(resultado);
      Linha(b.Cts == checks::nbr8800::kCtsUniforme ? "Cts = 1,00" : "Cts = 0,50");
      Linha("Ant = " + Area(b.Ant) + "      Área líquida sujeita à tração");
      Linha("Agv = " + Area(b.Agv) + "      Área bruta sujeita ao cisalhamento");
      Linha("Anv = " + Area(b.Anv) + "      Área líquida sujeita ao cisalhamento");
      LinhaVazia();
      // The single cleat's report sets the two resistances six blanks away from their pictures.
      const std::string igual = tala ? "       = " : " = ";
      Figura("fig5vv_FRdr1.bmp");
      Anexar(igual + Forca(b.FRdr1));
      Figura("fig5vv_FRdr2.bmp");
      Anexar(igual + Forca(b.FRdr2));
      LinhaVazia();
      Linha("FRdr = " + Forca(b.FRdr));
      e.Fim(b.veredito, kBlocoAlma);
      return;
    }

    case Etapa::CisalhamentoAlmaViga: {
      const auto& c = std::get<rasgamento::CisalhamentoAlma>(resultado);
      Linha(recuo + "h0 = " + Comprimento(c.h0) + "    Altura da alma recortada na linha de parafusos");
      Linha("Agv = " + Area(c.Agv) + "      Área bruta sujeita ao cisalhamento");
      Linha("Anv = " + Area(c.Anv) + "      Área líquida sujeita ao cisalhamento");
      Formula("fig5vv_VRdg.bmp", Forca(c.bruta), "    Escoamento da seção bruta");
      Formula("fig5vv_VRdn.bmp", Forca(c.liquida), "    Ruptura da seção líquida");
      Linha("VRd = " + Forca(c.VRd));
      e.Fim(c.veredito, kCisalhamentoAlmaViga);
      return;
    }
    case Etapa::FlexaoAbasApoio: {
      const auto& a = std::get<alavanca::Aba>(resultado);
      Linha(recuo + "Nb = " + Forca(a.T) + "    Parcela do esforço normal de tração em cada parafuso");
      Linha(recuo + "b' = " + Comprimento(a.bLinha) + "    Distância do furo à face da outra aba, menos db/2");
      Linha(recuo + "a' = " + Comprimento(a.aLinha) + "    Distância do furo à borda da aba, mais db/2");
      Linha(recuo + "p = " + Comprimento(a.p) + "    Largura da aba por parafuso");
      Linha(recuo + "δ = " + f_.FormatarValor(a.delta) + "    Relação entre a seção líquida e a bruta na linha de furos");
      Formula("fig88_zuz5a.bmp", Momento(a.Mlinha));
      Formula("fig89_zuz5a.bmp", Forca(a.Rf), "    Resistência da aba à flexão por parafuso");
      e.Fim(a.veredito, kFlexaoAbas);
      return;
    }
    case Etapa::TracaoAlavancaApoio: {
      const auto& t = std::get<alavanca::TracaoAlavanca>(resultado);
      Linha(recuo + "Fdn = " + Forca(t.Fdn) + "    Força de tração total nos parafusos");
      Formula("fig93_zuz5a.bmp", Forca(t.Q), "    Força de alavanca no parafuso");
      Formula("fig_tracao.bmp", Forca(t.FtRd));
      e.Fim(t.veredito, kTracaoAlavanca);
      return;
    }

    case Etapa::PropriedadesPlaca:
      break;
  }
  throw std::logic_error("web_cleat: a etapa " + std::to_string(static_cast<int>(etapa)) + " não se escreve");
}

}  // namespace pelvarn::web_cleat
