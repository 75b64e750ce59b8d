// Tlvpt::Calcular: the T-stub beam-column calculation (Lvpt.h) written into the report and the
// summary: the input data, the checks of the T profiles and their bolts, then those of the
// angles and their bolts.

#include <string>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/EscritaVerificacao.h"
#include "app/core/TabelasEngenharia.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/beam_column/Comum.h"
#include "connections/beam_column/F_lvpt.h"
#include "connections/beam_column/Lvpt.h"

namespace pelvarn::beam_column {

namespace {

using namespace lvpt;

constexpr int kParagrafoTitulo = 4;
constexpr std::string_view kConselhoParafusos = "    Escolher parafusos com maior resistência.";
constexpr std::string_view kConselhoCantoneiras = "    Escolher cantoneiras mais resistentes.";
constexpr std::string_view kConselhoAtrito = "    Reforçar a ligação.";
constexpr std::string_view kDistanciaLivre = "    Distância livre entre a borda do furo e a borda do furo adjacente.";

class RelatorioLvpt {
 public:
  RelatorioLvpt(Tlvpt& f, Escrita& w, const Entradas& e) : f_(f), w_(w), e_(e) {}

  void Abertura() {
    w_.Abertura("LIGAÇÃO VIGA-PILAR RÍGIDA COM DAROZO T E CANTONEIRAS", kParagrafoTitulo, false, *f_.im_1, *f_.im_2,
                {});
    w_.Titulo1("DADOS DE ENTRADA");
    w_.Vazia();
    Dados();
  }

  // The lines of one check, written as soon as the calculation has done it.
  void Escrever(Etapa etapa, const Resultado& r) {
    switch (etapa) {
      case Etapa::AlturaCantoneiras: AlturaCantoneiras(r.altura); return;
      case Etapa::AbaT: AbaT(r.aba); return;
      case Etapa::CorteParafusosT: CorteParafusosT(r.corteT); return;
      case Etapa::PressaoEntreFurosT: PressaoEntreFurosT(r.pressaoEntreFurosT); return;
      case Etapa::PressaoFuroBordaT: PressaoFuroBordaT(r.pressaoFuroBordaT); return;
      case Etapa::TracaoParafusosT: TracaoParafusosT(r.tracaoT, r.aba); return;
      case Etapa::EscoamentoAlmaT: EscoamentoAlmaT(r.escoamento); return;
      case Etapa::RupturaAlmaT: RupturaAlmaT(r.ruptura); return;
      case Etapa::RasgamentoAlmaT: RasgamentoAlmaT(r.rasgamento); return;
      case Etapa::CorteParafusosCantoneira: CorteParafusosCantoneira(r.corteCantoneira); return;
      case Etapa::Atrito: Atrito("Verificação da ligação por atrito nas cantoneiras", *r.atrito); return;
      case Etapa::AtritoT:
        Atrito("Verificação da ligação por atrito nos parafusos da alma do perfil T", *r.atritoT);
        return;
      case Etapa::PressaoEntreFurosCantoneira: PressaoCantoneira(kPressoes[0], r.pressaoEntreFurosCantoneira, r); return;
      case Etapa::PressaoFuroBordaCantoneira: PressaoCantoneira(kPressoes[1], r.pressaoFuroBordaCantoneira, r); return;
      case Etapa::SecaoBrutaCantoneiras: SecaoBruta(r.bruta); return;
      case Etapa::SecaoLiquidaCantoneiras: SecaoLiquida(r.liquida); return;
      case Etapa::RasgamentoCantoneiras: RasgamentoCantoneiras(r.rasgamentoCantoneiras); return;
      case Etapa::Coluna: Coluna(r); return;
    }
  }

 private:
  // ----- The input data

  std::string Texto(int n) const { return f_.Entrada(n)->Text(); }
  std::string Grade(int coluna, int linha) const { return f_.sg_aco->Cells(coluna, linha); }

  void Dados() {
    const std::string forca = w_.UnidadesExibicao().forca;
    const std::vector<LinhaTabela> dados = {
        {"Viga", f_.lbl_perfil1->Caption()},      {Grade(0, 0) + "Aço ", Grade(1, 0)},
        {"Pilar", f_.Label118->Caption()},        {Grade(0, 1) + "Aço ", Grade(1, 1)},
        {"Perfil T", f_.lbl_perfil2->Caption()},  {Grade(0, 2) + "Aço ", Grade(1, 2)},
        {"Cantoneira", f_.Label125->Caption()},   {Grade(0, 3) + "Aço ", Grade(1, 3)},
        {"NSd", Texto(7) + " " + forca},          {"VSd", Texto(8) + " " + forca},
        {"MSd", Texto(27) + " " + forca + "." + w_.UnidadesExibicao().comprimento},
    };
    const std::vector<LinhaTabela> cantoneira = {{"Tipo", f_.Label36->Caption()},
                                                 {"Número", std::to_string(static_cast<int>(e_.npc))},
                                                 {"Diâmetro", Texto(10) + " mm"}};
    const std::vector<LinhaTabela> perfilT = {{"Tipo", f_.Label56->Caption()},
                                              {"Número", std::to_string(e_.npT)},
                                              {"Diâmetro", Texto(44) + " mm"}};
    w_.TabelaResumo("Dados de entrada", 12, dados);
    w_.ResumoVazio();
    w_.TabelaResumo("Parafusos-Cantoneira", 4, cantoneira);
    w_.ResumoVazio();
    w_.TabelaResumo("Parafusos-Perfil T", 4, perfilT);

    w_.Vazia();
    w_.TabelaRelatorio("", 11, dados, false);
    LinhaVazia();
    w_.TabelaRelatorio("Parafusos-Cantoneira", 4, cantoneira, false);
    LinhaVazia();
    w_.TabelaRelatorio("Parafusos-Perfil T", 4, perfilT, false);
    LinhaVazia();
    std::vector<LinhaTabela> espacamentos;
    const std::pair<std::string_view, int> distancias[] = {{"e1", 30}, {"e2", 31}, {"s", 28},  {"e3", 32}, {"e4", 55},
                                                           {"g", 29},  {"gT", 51}, {"Lt", 52}, {"X", 54},  {"Y", 26}};
    for (const auto& [rotulo, n] : distancias) espacamentos.push_back({std::string(rotulo), Texto(n) + " mm"});
    w_.TabelaRelatorio("Espaçamentos", 11, espacamentos, false);
  }

  void LinhaVazia() { f_.Relatorio()->AdicionarLinha("", kEstiloNormal, kParagrafoNormal, false); }

  // ----- Report pieces

  // A numbered, boxed heading with a blank line before it (unless not) and after it (unless a
  // sub-heading follows directly).
  void Titulo(std::string_view titulo, bool antes = true, bool depois = true) {
    if (antes) w_.Vazia();
    w_.Titulo1(titulo);
    if (depois) w_.Vazia();
  }
  void SubTitulo(std::string_view titulo) { w_.Titulo2(titulo); }

  void Par(std::string_view figura, const std::string& valor, std::string_view comentario = {}) {
    w_.Formula(figura, valor, comentario);
  }

  // The T-profile checks end with the mark, then the picture of the comparison, then the ratio.
  void FimT(const Verificacao& v, std::string_view passou, std::string_view falhou, std::string_view razao) {
    w_.MarcaEFigura(v.passou, passou, falhou);
    w_.Razao(razao, v.razao);
  }

  void AlturaCantoneiras(const lvpt::AlturaCantoneiras& a) {
    Titulo("Verficação da altura das cantoneiras");
    Par("zuzT_01.bmp", w_.Comprimento(a.hc));
    Par("zuzT_02.bmp", w_.Comprimento(a.ha));
    w_.Comparacao(a.passou, "zuzT_03.bmp", "zuzT_04.bmp");
  }

  void AbaT(const lvpt::AbaT& a) {
    Titulo("Verificação da resistência de cálculo da aba do T à flexão");
    Par("zuzT_05.bmp", w_.Forca(a.forca.Ft), "  Força máxima de tração");
    Par("zuzT_06.bmp", w_.Forca(a.forca.Fc), "  Força máxima de compressão");
    Par("zuzT_07.bmp", w_.Forca(a.forca.F));
    Par("zuzT_08.bmp", w_.Comprimento(a.bLinha));
    Par("zuzT_09.bmp", w_.Comprimento(a.dLinha));
    w_.Vazia();
    w_.Linha("p = " + w_.Comprimento(a.p));
    Par("zuzT_10.bmp", w_.Numero(a.delta));
    Par("zuzT_11.bmp", w_.Momento(a.Mrd));
    Par("zuzT_12.bmp", w_.Forca(a.Rf));
    w_.Comparacao(a.v.passou, "zuzT_13.bmp", "zuzT_14.bmp");
    w_.Razao("zuzT_15.bmp", a.v.razao);
  }

  void CorteParafusosT(const lvpt::CorteParafusosT& c) {
    Titulo("Verificação da resistência de cálculo dos parafusos solicitados ao corte na alma do perfil T");
    w_.Linha("Ab = " + w_.Area(c.Ab));
    w_.Linha("Fvp = " + w_.Forca(c.Fvp) + "      Esforço máximo de cisalhamento em cada parafuso");
    const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(e_.opcoes.rosca, e_.opcoes.comumT);
    Par(comoRosca ? "zuzT_FRdvComPlanoCorte.bmp" : "zuzT_FRdvSemPlanoCorte.bmp", w_.Forca(c.FRdv));
    w_.Comparacao(c.v.passou, "zuzT_FRdvMaiorIgualFvp.bmp", "zuzT_FRdvMenorFvp.bmp");
    w_.Razao("zuzT_RelacaoFvpPorFRdv.bmp", c.v.razao);
  }

  // Bearing on the T web and the beam flange: the free distances, the resistances, the mark and
  // the ratio. Between the holes the beam flange has the T web's lf; towards the edge its own.
  struct FigurasPressaoT {
    std::string_view distancia;
    std::string_view distanciaViga;  // empty: the same lf as the T web
    std::string_view resistenciaViga;
  };
  void PressaoT(const PressaoContato& p, const FigurasPressaoT& f) {
    Par(f.distancia, w_.Comprimento(p.lf));
    Par(p.primeira ? "zuzT_21.bmp" : "zuzT_22.bmp", w_.Forca(p.RcT()));
    if (!f.distanciaViga.empty()) Par(f.distanciaViga, w_.Comprimento(p.lfViga));
    Par(f.resistenciaViga, w_.Forca(p.RcViga));
    FimT(p.v, "zuzT_23.bmp", "zuzT_24.bmp", "zuzT_25.bmp");
  }

  void PressaoEntreFurosT(const PressaoContato& p) {
    Titulo("Verificação da pressão de contato na alma dos perfis T", true, false);
    SubTitulo("Verificação do rasgamento entre furos consecutivos");
    w_.Vazia();
    PressaoT(p, {"zuzT_20.bmp", {}, "zuzT_22v.bmp"});
  }

  void PressaoFuroBordaT(const PressaoContato& p) {
    w_.Vazia();
    SubTitulo("Verificação do rasgamento entre furo e borda");
    w_.Vazia();
    PressaoT(p, {"zuzT_lc.bmp", "zuzT_lcv.bmp", "zuzT_22vb.bmp"});
  }

  void TracaoParafusosT(const lvpt::TracaoParafusosT& t, const lvpt::AbaT& aba) {
    Titulo("Resistência de cálculo dos parafusos tracionados nos perfis T");
    w_.Linha("Ap = " + w_.Area(t.Ap));
    Par("zuzT_27.bmp", w_.Comprimento(aba.aLinha));
    Par("zuzT_28.bmp", w_.Comprimento(aba.bLinha));
    Par("zuzT_29.bmp", w_.Forca(t.RtAlavanca));
    Par("zuzT_29p.bmp", w_.Forca(t.RtParafusos));
    FimT(t.v, "zuzT_30.bmp", "zuzT_31.bmp", "zuzT_32.bmp");
  }

  void EscoamentoAlmaT(const AlmaT& a) {
    Titulo("Resistência da alma do perfil T ao escoamento por tração");
    Par("zuzT_33.bmp", w_.Forca(a.R));
    FimT(a.v, "zuzT_34.bmp", "zuzT_35.bmp", "zuzT_36.bmp");
  }

  void RupturaAlmaT(const AlmaT& a) {
    Titulo("Resistência da alma do perfil T à ruptura por tração");
    w_.Linha("dh = " + w_.Comprimento(a.dh));
    Par("zuzT_37.bmp", w_.Forca(a.R));
    FimT(a.v, "zuzT_38.bmp", "zuzT_39.bmp", "zuzT_40.bmp");
  }

  void RasgamentoAlmaT(const lvpt::RasgamentoAlmaT& b) {
    Titulo("Resistência de cálculo por rasgamento da alma do perfil T");
    AreasRasgamento(b);
    FimT(b.v, "zuzT_43.bmp", "zuzT_44.bmp", "zuzT_45.bmp");
  }

  // The leg of one angle on the beam web, under half of VSd.
  void RasgamentoCantoneiras(const lvpt::RasgamentoAlmaT& b) {
    w_.Vazia();
    SubTitulo("Verificação do rasgamento em bloco da aba da cantoneira");
    w_.Vazia();
    w_.Linha("      F = " + w_.Forca(b.v.S) + "    Esforço em cada cantoneira.");
    AreasRasgamento(b);
    w_.Comparacao(b.v.passou, "zuzT_43.bmp", "zuzT_44.bmp", kConselhoCantoneiras);
    w_.Razao("zuzT_45.bmp", b.v.razao);
  }

  void AreasRasgamento(const lvpt::RasgamentoAlmaT& b) {
    w_.Linha("Agt = " + w_.Area(b.Agt) + "  Área bruta sujeita à tração");
    w_.Linha("Agv = " + w_.Area(b.Agv) + "  Área bruta sujeita ao cisalhamento");
    w_.Linha("Ant = " + w_.Area(b.Ant) + "  Área líquida sujeita à tração");
    w_.Linha("Anv = " + w_.Area(b.Anv) + "  Área líquida sujeita ao cisalhamento");
    Par(b.primeira ? "zuzT_41.bmp" : "zuzT_42.bmp", w_.Forca(b.v.R));
  }

  void LinhaFdc(double Fdc) {
    f_.Relatorio()->AdicionarLinha("      Fdc = " + w_.Forca(Fdc) + "    Força de cisalhamento máximo", kEstiloNormal,
                                   kParagrafoNormal, false);
  }

  // The ending of a friction check: the pass picture, or the fail picture with its advice before
  // the mark; the ratio line when the resistance has one.
  void FimAtrito(const checks::Veredito& v, std::string_view passou, std::string_view falhou, std::string_view razao) {
    w_.Comparacao(v.passa, passou, falhou, kConselhoAtrito);
    if (v.razao) w_.Razao(razao, *v.razao);
  }

  void CorteParafusosCantoneira(const lvpt::CorteParafusosCantoneira& c) {
    Titulo("Verificação dos Parafusos nas cantoneiras");
    LinhaFdc(c.Fdc);
    w_.Vazia();
    SubTitulo("Verificação do cisalhamento ( ligação por contato )");
    w_.Vazia();
    const bool comoRosca = checks::nbr8800::CorteComoRoscaNoPlano(e_.opcoes.rosca, e_.opcoes.comumCantoneira);
    w_.Figura(comoRosca ? "fig23_zuz3.bmp" : "fig24_zuz3.bmp");
    Par("fig13_zuz5a.bmp", w_.Forca(c.FRd));
    w_.Comparacao(c.v.passou, "fig14_zuz5a.bmp", "fig15_zuz5a.bmp", kConselhoParafusos, Escrita::Conselho::DepoisDaMarca);
    if (c.v.passou) w_.Vazia();
    w_.Razao("fig16_zuz5a.bmp", c.v.razao);
  }

  void Atrito(std::string_view titulo, const lvpt::Atrito& atrito) {
    const checks::atrito::ForcaCalculo& a = atrito.calculo;
    Titulo(titulo, true, false);
    SubTitulo("Verificação para força cortante de cálculo");
    w_.Vazia();
    w_.Linha("F = " + w_.Forca(a.F) + "    Esforço de cálculo atuante no parafuso.");
    Par("fig1_atrito.bmp", w_.Numero(a.ca), "    Coeficiente médio de atrito.");
    w_.Linha("Tb = " + w_.Forca(a.Tb) + "    Força de protensão mínima por parafuso.");
    w_.Linha("Ns = " + w_.Numero(a.Ns) + "    Número de planos de deslizamento.");
    Par("fig2_atrito.bmp", w_.Forca(a.FfRd), "    Resistência de cálculo ao deslizamento.");
    FimAtrito(a.veredito, "fig3_atrito.bmp", "fig4_atrito.bmp", "fig5_atrito.bmp");
    if (!atrito.caracteristica) return;
    const checks::atrito::ForcaCaracteristica& k = *atrito.caracteristica;
    w_.Vazia();
    SubTitulo("Verificação para força cortante característica");
    w_.Vazia();
    w_.Linha("Ab = " + w_.Area(k.Ab) + "    Área da seção transversal do parafuso.");
    w_.Linha("V = " + w_.Forca(k.Vk) + "    Esforço  atuante no parafuso.");
    w_.Linha("Fv = " + w_.Tensao(k.Fv) + "    Resistência característica ao corte.");
    Par("fig6_atrito.bmp", w_.Forca(k.Rkv), "    Resistência característica.");
    FimAtrito(k.veredito, "fig7_atrito.bmp", "fig8_atrito.bmp", "fig9_atrito.bmp");
  }

  // The two bearing checks of the angles: between holes, then from the hole to the edge.
  struct TextosPressao {
    bool primeira;
    std::string_view subtitulo, distancia, passou, falhou, razao;
  };
  static constexpr TextosPressao kPressoes[] = {
      {true, "Verificação do rasgamento entre furos consecutivos", "fig37_zuz5a.bmp", "fig39_zuz5a.bmp",
       "fig40_zuz5a.bmp", "fig41_zuz5a.bmp"},
      {false, "Verificação do rasgamento entre furo e borda", "fig42_zuz5a.bmp", "fig44_zuz5a.bmp", "fig45_zuz5a.bmp",
       "fig46_zuz5a.bmp"},
  };

  void PressaoCantoneira(const TextosPressao& t, const lvpt::PressaoCantoneira& p, const Resultado& r) {
    if (t.primeira)
      Titulo("Verificação da pressão de contato nas cantoneiras", true, false);
    else
      w_.Vazia();
    SubTitulo(t.subtitulo);
    w_.Vazia();
    LinhaFdc(r.corteCantoneira.Fdc);
    Par(t.distancia, w_.Comprimento(p.lf), kDistanciaLivre);
    Par("fig38_zuz5a.bmp", w_.Forca(p.Rc));
    if (p.RcAlma) Par("zuzT_RcAlma.bmp", w_.Forca(*p.RcAlma / 2.0));
    w_.Comparacao(p.v.passou, t.passou, t.falhou, kConselhoParafusos);
    w_.Razao(t.razao, p.v.razao);
  }

  void SecaoBruta(const TensaoCantoneira& t) {
    Titulo("Verificação das cantoneiras", false, false);
    SubTitulo("Verificação da tensão provocada pela força cortante na seção bruta");
    w_.Vazia();
    LinhaFvd(t.fvd);
    Par("fig47_zuz5a.bmp", w_.Tensao(t.fRd));
    w_.Comparacao(t.v.passou, "fig48_zuz5a.bmp", "fig49_zuz5a.bmp", kConselhoCantoneiras,
                  Escrita::Conselho::DepoisDaMarca);
    if (t.v.passou) w_.Vazia();
    w_.Razao("fig50_zuz5a.bmp", t.v.razao);
  }

  void SecaoLiquida(const TensaoCantoneira& t) {
    w_.Vazia();
    SubTitulo("Verificação da tensão provocada pela força cortante na seção líquida");
    w_.Vazia();
    LinhaFvd(t.fvd);
    Par("fig55_zuz5a.bmp", w_.Tensao(t.fRd));
    w_.Comparacao(t.v.passou, "fig56_zuz5a.bmp", "fig57_zuz5a.bmp", kConselhoCantoneiras);
    w_.Razao("fig58_zuz5a.bmp", t.v.razao);
  }

  void Coluna(const Resultado& r) {
    checks::Escrita coluna(f_);
    checks::forcas::EscreverColuna(coluna, r.coluna);
  }

  void LinhaFvd(double fvd) { w_.Linha("      fvd = " + w_.Tensao(fvd) + "    Tensão provocada pelo esforço cortante."); }

  Tlvpt& f_;
  Escrita& w_;
  const Entradas& e_;
};

}  // namespace

bool Tlvpt::Calcular() {
  lvpt::Acos acos{AcoDoElemento(*this, "Viga"), AcoDoElemento(*this, "Pilar"), AcoDoElemento(*this, "Perfil T"),
                  AcoDoElemento(*this, "Cantoneira")};
  lvpt::Opcoes opcoes;
  opcoes.npT = ParafusosPerfilT();
  opcoes.rosca = cbx_rosca->Checked();
  opcoes.atrito = Zuz().ila;
  opcoes.mu = Zuz().ca;
  opcoes.Tb = ProtensaoMinima(static_cast<float>(Cm(Valores().Real(10))), textoParafuso);
  opcoes.TbT = ProtensaoMinima(static_cast<float>(Cm(Valores().Real(44))), Label56->Caption());
  Escrita w(*this);
  Entradas e = LerEntradas(Valores(), acos, opcoes, w.UnidadesExibicao());
  e.opcoes.comumCantoneira = checks::nbr8800::ParafusoComum(Label36->Caption(), static_cast<float>(e.fubc));
  e.opcoes.comumT = checks::nbr8800::ParafusoComum(Label56->Caption(), static_cast<float>(e.fubT));
  e.pilar = Label118->Caption();

  RelatorioLvpt relatorio(*this, w, e);
  relatorio.Abertura();
  Progresso progresso(Valores());
  lvpt::Calcular(e, progresso, [&relatorio](Etapa etapa, const Resultado& r) { relatorio.Escrever(etapa, r); });
  return true;
}

}  // namespace pelvarn::beam_column
