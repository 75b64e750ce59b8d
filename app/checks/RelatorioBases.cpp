#include "app/checks/RelatorioBases.h"

#include "app/checks/EscritaSoldaFilete.h"
#include "app/report/Tfrtf.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::checks {

namespace {

constexpr int kParagrafo = 0;
const std::string kSeis = "      ";
const std::string kQuatro = "    ";

}  // namespace

EscritaBase::EscritaBase(Tfpai& formulario)
    : f_(formulario), forca_(formulario.TextoUnidade(true, false)), comprimento_(formulario.TextoUnidade(false, true)) {}

void EscritaBase::Vazia() { f_.Relatorio()->NovoParagrafo("", kEstiloTexto, kParagrafo); }

void EscritaBase::Linha(const std::string& texto) {
  f_.Relatorio()->AdicionarLinha(texto, kEstiloTexto, kParagrafo, false);
}

void EscritaBase::LinhaValor(std::string_view rotulo, const std::string& valor, std::string_view descricao) {
  std::string texto = kSeis + std::string(rotulo) + valor;
  if (!descricao.empty()) texto += kQuatro + std::string(descricao);
  Linha(texto);
}

void EscritaBase::Acrescentar(const std::string& texto) { f_.Relatorio()->Acrescentar(texto, kEstiloTexto); }

void EscritaBase::Figura(std::string_view nome) {
  f_.Relatorio()->AdicionarFiguraDaPasta(nome);
}

void EscritaBase::Formula(std::string_view figura, const std::string& valor, std::string_view descricao) {
  Figura(figura);
  Acrescentar(" = " + valor + std::string(descricao));
}

void EscritaBase::Titulo1(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(true, false) + std::string(titulo), kEstiloTitulo, kParagrafo, true);
}

void EscritaBase::Titulo2(std::string_view titulo) {
  f_.Relatorio()->AdicionarLinha(f_.NumeroItem2(false, true) + std::string(titulo), kEstiloTitulo, kParagrafo,
                                 false);
}

void EscritaBase::Item1(std::string_view titulo) {
  Vazia();
  Titulo1(titulo);
  Vazia();
}

void EscritaBase::Item2(std::string_view titulo) {
  Vazia();
  Titulo2(titulo);
  Vazia();
}

void EscritaBase::Item1e2(std::string_view titulo1, std::string_view titulo2) {
  Vazia();
  Titulo1(titulo1);
  Titulo2(titulo2);
  Vazia();
}

void EscritaBase::Comparacao(bool passa, std::string_view figuraPassa, std::string_view figuraFalha,
                             std::string_view conselho) {
  if (passa) {
    Figura(figuraPassa);
    f_.RelatorioSucesso();
    return;
  }
  Figura(figuraFalha);
  if (!conselho.empty()) Acrescentar(std::string(conselho));
  f_.RelatorioFalha();
}

void EscritaBase::Razao(std::string_view figura, float razao) { f_.RelatorioVerificacao(figura, razao, "", true); }

std::string EscritaBase::Forca(float kgf) const { return f_.ValorDoRelatorio("kgf", "", forca_, "", kgf); }

std::string EscritaBase::Comprimento(float cm) const { return f_.ValorDoRelatorio("", "cm", "", comprimento_, cm); }

std::string EscritaBase::Area(float cm2) const {
  return f_.ValorDoRelatorio("", "cm2", "", comprimento_ + "2", cm2);
}

std::string EscritaBase::Modulo(float cm3) const {
  return f_.ValorDoRelatorio("", "cm3", "", comprimento_ + "3", cm3);
}

std::string EscritaBase::Tensao(float kgfcm2) const {
  return f_.ValorDoRelatorio("kgf", "cm2", forca_, comprimento_ + "2", kgfcm2);
}

std::string EscritaBase::Momento(float kgfcm) const {
  return f_.ValorDoRelatorio("kgf", ".cm", forca_, "." + comprimento_, kgfcm);
}

std::string EscritaBase::Numero(float x) const { return f_.ValorDoRelatorio("", "", "", "", x); }

void FiguraDaBase(Tfpai& formulario, const vcl::TImage& coluna, const vcl::TImage* arranjo) {
  constexpr int kArranjoX = 54, kArranjoY = 28;
  formulario.AdicionarFiguraComposta(coluna, coluna.Width(), coluna.Height(), {{arranjo, kArranjoX, kArranjoY}});
}

void TabelaEntrada(EscritaBase& w, std::string_view titulo, const std::vector<LinhaTabela>& linhas) {
  constexpr int kLarguraTabela = 550;
  Tfrtf& rtf = *w.Formulario().Relatorio();
  rtf.IniciarTabela(static_cast<int>(linhas.size()) + 1, 2, kLarguraTabela);
  rtf.AdicionarTituloTabela(std::string(titulo));
  for (const LinhaTabela& l : linhas) rtf.AdicionarLinhaTabela(l.rotulo, l.valor);
  rtf.InserirTabela();
  w.Vazia();
}

// ----- Anchorage ---------------------------------------------------------------------------------

namespace {

std::string_view DescricaoFyd(bool pelaTracao) {
  return pelaTracao ? "Resistência do chumbador à tração." : "Resistência do chumbador ao esforço cortante.";
}

}  // namespace

void EscreverAncoragemNbr(EscritaBase& w, float fck, float phi, const AncoragemNbr& a) {
  w.Item1("Cálculo do comprimento mínimo de ancoragem dos chumbadores de acordo com a NBR 6118/2003");
  w.LinhaValor("fck = ", w.Tensao(fck), "Resistência característica do concreto.");
  w.LinhaValor("fyd = ", w.Tensao(a.fyd), DescricaoFyd(a.fydPelaTracao));
  w.Formula("fig01_chu.bmp", w.Comprimento(phi), "    Diâmetro do chumbador");
  w.Figura("fig02_chu.bmp");
  w.Acrescentar("    Parâmetro considerado para barras lisas");
  if (a.eta2 == kEta2BoaAderencia) {
    w.Figura("fig03_chu.bmp");
    w.Acrescentar("    Parâmetro associado à boa aderência entre concreto e chumbador");
  } else {
    w.Figura("fig04_chu.bmp");
    w.Acrescentar("    Parâmetro associado à má aderência entre concreto e chumbador");
  }
  if (Igual(a.eta3, 1.0f, 0.001f)) {
    w.Figura("fig05_chu.bmp");
    w.Acrescentar("    Parâmetro associado ao diâmetro do chumbador");
  } else {
    w.Formula("fig06_chu.bmp", w.Numero(a.eta3), "    Parâmetro associado ao diâmetro do chumbador");
  }
  w.Formula("fig07_chu.bmp", w.Tensao(a.fctm), "    Resistência média à tração");
  w.Formula("fig08_chu.bmp", w.Tensao(a.fctd), "    Resistência à tração direta");
  w.Formula("fig09_chu.bmp", w.Tensao(a.fbd), "    Resistência de aderência de cálculo entre chumbador e concreto");
  w.Formula("fig10_chu.bmp", w.Comprimento(a.lb), "    Comprimento básico (reto) de ancoragem");
  w.Linha(kSeis + "OBS.: recomenda-se um raio de dobra de 2*Ø  e um comprimento reto mínimo de 100 mm para o gancho.");
}

void EscreverAncoragemAisc(EscritaBase& w, float fck, float phi, const AncoragemNbr& nbr, const AncoragemAisc& a,
                           CondicoesCones cones) {
  w.Item1("Cálculo do comprimento mínimo de ancoragem dos chumbadores de acordo com AISC - LRFD");
  w.Linha("fck = " + w.Tensao(fck) + kSeis + "Resistência característica do concreto.");
  w.Linha("fyd = " + w.Tensao(nbr.fyd) + kSeis + std::string(DescricaoFyd(nbr.fydPelaTracao)));
  w.Vazia();
  w.Linha("dch = " + w.Comprimento(phi) + kSeis + "Diâmetro do chumbador");
  w.Linha("X = " + w.Comprimento(a.X) + kSeis + "Distância mínima entre chumbadores");
  w.Formula("brig_lcmin.bmp", w.Comprimento(a.lmin), kSeis + "Comprimento mínimo de ancoragem");
  if (cones.isolado) {
    w.Item2("Comprimento mínimo considerando o cone de arrancamento isolado");
    w.Linha("Acone = " + w.Area(a.isolado.Acone));
    w.Formula("brig_lc.bmp", w.Comprimento(a.isolado.lc));
    w.Formula("brig_lc_adotado.bmp", w.Comprimento(a.L));
  }
  if (cones.sobreposto) {
    w.Item2("Comprimento mínimo considerando o cone de arrancamento com sobreposição");
    w.Linha("Acone = " + w.Area(a.sobreposto.Aov));
    w.Formula("brig_rcone.bmp", w.Forca(a.sobreposto.Rcone), kSeis + "Resistência do cone ao arrancamento");
    w.Comparacao(a.sobreposto.passa, "brig_rconeMaiorIgualT0.bmp", "brig_rconeMenorT0.bmp");
  }
}

// ----- Concrete and plate ---------------------------------------------------------------------------

void EscreverResistenciaConcreto(EscritaBase& w, const ConcretoSobPlaca& c) {
  w.Item1("Resistência do concreto");
  w.LinhaValor("A1 = ", w.Area(c.A1), "É a área carregada sob a placa de apoio.");
  w.LinhaValor("A2 = ", w.Area(c.A2), "É a área da superfície de concreto.");
  w.Formula("fig01_flex.bmp", w.Tensao(c.fc));
}

void EscreverDimensoesPlaca(EscritaBase& w, const DimensoesPlaca& d) {
  w.Item1("Verificação das dimensões da placa de base");
  w.Formula("fig02_flex.bmp", w.Tensao(d.sigma), "    Pressão na placa de base.");
  w.Comparacao(d.passa, "fig03_flex.bmp", "fig04_flex.bmp", "    Rever as dimensões da placa.");
  w.Razao("fig14_flex.bmp", d.razao);
}

// ----- One anchor bolt ----------------------------------------------------------------------------

void EscreverTracaoChumbador(EscritaBase& w, const TracaoChumbador& t) {
  w.Formula("beng_FRdt.bmp", w.Forca(t.FRdt));
  w.Comparacao(t.passa, "beng_FRdtMaiorIgualTo.bmp", "beng_FRdtMenorTo.bmp");
  w.Razao("beng_ToPorFRdt.bmp", t.razao);
}

void EscreverInteracaoChumbador(EscritaBase& w, const InteracaoChumbador& i, bool comValor) {
  w.Item2("Interação tração + cisalhamento");
  if (comValor) w.Formula("fig17_base3.bmp", w.Forca(i.Rti));
  w.Formula("fig17a_base3.bmp", w.Numero(i.soma));
  w.Comparacao(i.passa, "fig18_base3.bmp", "fig19_base3.bmp", "    Limitar a resistência.");
}

// ----- Column weld ---------------------------------------------------------------------------------

void EscreverSoldaPilarPlaca(EscritaBase& w, const SoldaGrupo& s) {
  w.Item1("Verificação da solda entre o pilar e a placa de base");
  w.Linha("Aw = " + w.Area(s.Aw) + kQuatro + "Área efetiva de solda");
  w.Formula("beng_frdwa.bmp", w.Forca(s.FRdwa));
  w.Formula("beng_frdwb.bmp", w.Forca(s.FRdwb));
  if (s.T > 0) {
    // Under uplift the group carries the tension beside the shear.
    w.Linha("NSd = " + w.Forca(s.T) + kQuatro + "Força de tração na solda");
    w.Formula("soldapilar_fsd.bmp", w.Forca(s.FSd));
    w.Comparacao(s.passa, "soldapilar_frdwMaiorIgual_fsd.bmp", "soldapilar_frdwMenor_fsd.bmp");
    w.Figura("soldapilar_FSdFRdw.bmp");
  } else {
    w.Comparacao(s.passa, "beng_frdwMaiorIgual_vsd.bmp", "beng_frdwMenor_vsd.bmp");
    w.Figura("beng_VSdFRdw.bmp");
  }
  w.Acrescentar(" = " + w.Formulario().FormatarValor(s.razao));
}

void EscreverPernasSoldaPilar(EscritaBase& w, const PernasSoldaPilar& p) {
  if (p.comMesas) {
    w.Item2("Dimensões das soldas das mesas do pilar com a placa de base");
    EscreverPernaFilete(w.Formulario(), p.mesas, "solda das mesas");
  }
  w.Item2(p.comMesas ? "Dimensões das soldas da alma do pilar com a placa de base"
                     : "Dimensões das soldas do pilar com a placa de base");
  EscreverPernaFilete(w.Formulario(), p.alma, p.comMesas ? "solda da alma" : "solda do pilar");
}

}  // namespace pelvarn::checks
