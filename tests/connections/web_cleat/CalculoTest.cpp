// How each form's calculation feeds the checks: which element's steel and thickness, which force,
// which clearance, and the quantities handed on from one check to the next.

#include "connections/web_cleat/Calculo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/connections/web_cleat/Execucao.h"
#include "tests/connections/web_cleat/Exemplos.h"
#include "tests/connections/web_cleat/TestesComuns.h"

namespace pelvarn::web_cleat {
namespace {

using teste::CantoneirasW310;
using teste::ExpectQuatroDigitos;
using teste::TalaW310;

OpcoesTflig3 Parafusada(bool vigaViga = true) {
  OpcoesTflig3 o;
  o.vigaViga = vigaViga;
  o.atrito = true;
  return o;
}

OpcoesCantoneiras Cantoneiras(FormaCantoneiras forma, bool soldada = false) {
  OpcoesCantoneiras o;
  o.forma = forma;
  o.soldada = soldada;
  o.excentricidade = true;
  o.atrito = true;
  return o;
}

TEST(WebCleatCalculoTflig3, SupportWeldTakesTheSupportsSteel) {
  DadosTflig3 d = TalaW310();
  d.acoVigaApoio.fy = 2500.0f;  // the base metal governs below the weld metal
  d.acoPilar.fy = 3450.0f;
  CalculoTflig3 viga(d, Parafusada(true));
  EXPECT_EQ(viga.Obter<solda::Apoio>(Etapa::SoldaApoio).fbd, solda::fbd(2500.0f));
  CalculoTflig3 pilar(d, Parafusada(false));
  EXPECT_EQ(pilar.Obter<solda::Apoio>(Etapa::SoldaApoio).fbd, solda::fbd(3450.0f));
}

TEST(WebCleatCalculoTflig3, HeightOfACopedBeamTakesTheSmallerDepth) {
  DadosTflig3 d = TalaW310();
  d.vigaApoio.d = 31.8f;  // W310X52
  OpcoesTflig3 o = Parafusada(true);
  o.recorte = true;
  CalculoTflig3 c(d, o);
  EXPECT_FLOAT_EQ(c.Obter<altura::Altura>(Etapa::Altura).hmax, 31.0f - 2.0f - 5.0f);
  o.vigaViga = false;
  CalculoTflig3 pilar(d, o);
  EXPECT_FLOAT_EQ(pilar.Obter<altura::Altura>(Etapa::Altura).hmax, 31.0f - 2.0f * 0.965f);
}

// The checks headed "( alma da viga )" are the beam web's: its thickness tw and the beam's fu,
// whatever the cleat's thickness.
TEST(WebCleatCalculoTflig3, BearingOnTheBeamWebTakesTheWebThickness) {
  DadosTflig3 d = TalaW310();
  CalculoTflig3 base(d, Parafusada());
  const auto& furos = base.Obter<contato::Contato>(Etapa::ContatoFurosAlma);
  EXPECT_EQ(furos.FcRd, contato::FcRd(3.85f, 2.0f, 0.584f, 4500.0f));

  d.tt = 1.6f;  // a thicker cleat changes nothing on the web
  CalculoTflig3 chapaGrossa(d, Parafusada());
  EXPECT_EQ(chapaGrossa.Obter<contato::Contato>(Etapa::ContatoFurosAlma).FcRd, furos.FcRd);

  d = TalaW310();
  d.viga.tw = 0.864f;
  CalculoTflig3 almaGrossa(d, Parafusada());
  EXPECT_GT(almaGrossa.Obter<contato::Contato>(Etapa::ContatoFurosAlma).FcRd, furos.FcRd);
}

TEST(WebCleatCalculoTflig3, TwoLinesKeepTheEdgeAndTheForcePerBoltOfOneLine) {
  OpcoesTflig3 uma = Parafusada(false);
  uma.mesaPilar = true;
  OpcoesTflig3 duas = uma;
  duas.duasLinhas = true;
  DadosTflig3 d = TalaW310();
  d.Lt = 14.5f;
  CalculoTflig3 c1(d, uma);
  d.g = 6.0f;
  CalculoTflig3 c2(d, duas);
  // The horizontal edge is measured from e1 alone.
  EXPECT_EQ(c1.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf,
            c2.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf);
  // The slip check counts the bolts of one line: F = Vsd/n = 2500 with one line or two.
  EXPECT_FLOAT_EQ(c1.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma).F, 2500.0f);
  EXPECT_FLOAT_EQ(c2.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma).F, 2500.0f);
  // The sections are the same; the moment shrinks on the column flange.
  EXPECT_EQ(c1.Obter<secao::Propriedades>(Etapa::PropriedadesPlaca).Wn,
            c2.Obter<secao::Propriedades>(Etapa::PropriedadesPlaca).Wn);
  EXPECT_FLOAT_EQ(c1.Obter<secao::Esforcos>(Etapa::EsforcosPlaca).Mt, 115000.0f);
  EXPECT_FLOAT_EQ(c2.Obter<secao::Esforcos>(Etapa::EsforcosPlaca).Mt, 85000.0f);
}

TEST(WebCleatCalculoTflig3, WeldedCleatHandsTheWeldStressToTheBeamWeb) {
  DadosTflig3 d = TalaW310();
  d.bw2 = 1.2f;                 // the support weld does not enter
  d.acoTala.fy = 3000.0f;       // nor the cleat's steel
  OpcoesTflig3 o;
  o.soldada = true;
  CalculoTflig3 c(d, o);
  const float fr = c.Obter<solda::Grupo>(Etapa::SoldaAlma).fr;
  const Tensao& t = c.Obter<Tensao>(Etapa::RasgamentoAlmaTala);
  EXPECT_EQ(*t.S, tala::fMB(fr, tala::a(0.8f), 0.584f));
  EXPECT_EQ(t.R, tala::RCisalhamento(3450.0f));
}

TEST(WebCleatCalculoTflig3, LocalBendingUsesTheColumnAndShowsTheSupportWeldStress) {
  CalculoTflig3 c(TalaW310(), Parafusada(false));
  const auto& f = c.Obter<solda::FlexaoLocal>(Etapa::FlexaoLocalAlma);
  EXPECT_FLOAT_EQ(f.hw, 25.4f - 2.0f * 1.42f);
  EXPECT_EQ(f.frApoio, c.Obter<solda::Apoio>(Etapa::SoldaApoio).fr);
}

TEST(WebCleatCalculo, BlocksTakeTheirOwnShareOfTheShearAndTheirOwnClearance) {
  DadosTflig3 d = TalaW310();
  d.rv = 2.0f;
  d.rh = 3.0f;
  CalculoTflig3 tala(d, Parafusada());
  EXPECT_EQ(tala.Obter<rasgamento::Bloco>(Etapa::BlocoPlaca).Vc, 10000.0f);
  // The single cleat's web block deducts rv from L1.
  EXPECT_FLOAT_EQ(tala.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Agv,
                  (5.0f - 2.0f + 18.0f) * 0.584f);

  DadosCantoneiras c = CantoneirasW310();
  c.rv = 2.0f;
  c.rh = 3.0f;
  CalculoCantoneiras vv(c, Cantoneiras(FormaCantoneiras::VigaViga));
  EXPECT_EQ(vv.Obter<rasgamento::Bloco>(Etapa::BlocoPlaca).Vc, 5000.0f);
  // The double cleats' web block deducts rh from L1.
  EXPECT_FLOAT_EQ(vv.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Agv,
                  (7.5f - 3.0f + 2.0f * 5.715f) * 0.584f);
  EXPECT_EQ(vv.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Vsd, 10000.0f);
}

TEST(WebCleatCalculoCantoneiras, BearingOnTheAnglesAndOnTheBeamWeb) {
  CalculoCantoneiras c(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaPilar));
  const float Fdc = c.Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdc;
  const float lf = contato::lfFuros(5.715f, parafusos::dh(1.905f));
  // At the support the bolts bear on the angle, in the beam web on the web itself.
  EXPECT_EQ(c.Obter<contato::Contato>(Etapa::ContatoFurosApoio).FcRd,
            contato::FcRd(lf, 1.905f, 0.635f, 4000.0f));
  EXPECT_EQ(c.Obter<contato::Contato>(Etapa::ContatoFurosAlma).FcRd,
            contato::FcRd(lf, 1.905f, 0.584f, 4500.0f));
  EXPECT_EQ(c.Obter<contato::Contato>(Etapa::ContatoFurosAlma).F, Fdc);
}

TEST(WebCleatCalculoCantoneiras, BeamWebBoltsOfTheTwoForms) {
  CalculoCantoneiras pilar(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaPilar));
  CalculoCantoneiras viga(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaViga));
  const float Fdc = pilar.Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdc;
  EXPECT_EQ(pilar.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F, 2.0f * Fdc);
  EXPECT_EQ(viga.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F, Fdc);
  // Their slip checks take Nsd over two slip planes.
  const auto& atrito = pilar.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma);
  EXPECT_EQ(atrito.Ns, 2.0f);
  EXPECT_FLOAT_EQ(atrito.F, 1500.0f);
}

TEST(WebCleatCalculoCantoneiras, HeightOfTheAnglesOfACopedBeamIgnoresL1) {
  DadosCantoneiras d = CantoneirasW310();
  d.viga.d = 30.0f;
  d.viga.tf = 1.0f;
  OpcoesCantoneiras o = Cantoneiras(FormaCantoneiras::VigaViga);
  o.recorte = true;
  for (const float L1 : {2.0f, 7.5f, 20.0f}) {
    d.L1 = L1;
    CalculoCantoneiras c(d, o);
    EXPECT_FLOAT_EQ(c.Obter<altura::Altura>(Etapa::Altura).hmax, 24.0f) << L1;
  }
  o.forma = FormaCantoneiras::VigaPilar;  // beam to column: no cope
  CalculoCantoneiras pilar(d, o);
  EXPECT_FLOAT_EQ(pilar.Obter<altura::Altura>(Etapa::Altura).hmax, 20.0f + 2.8575f + 11.43f);
}

TEST(WebCleatCalculoCantoneiras, WebStressOfTheWeldsUsesTheAngleWeldAndTheBeamSteel) {
  CalculoCantoneiras c(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaViga, true));
  const solda::Grupo& g = c.Obter<solda::Grupo>(Etapa::SoldaAlma);
  EXPECT_EQ(g.V, 5000.0f);  // each angle takes half
  EXPECT_EQ(g.fbd, solda::fbd(2500.0f));
  const Tensao& t = c.Obter<Tensao>(Etapa::TensaoAlmaCantoneiras);
  EXPECT_EQ(*t.S, rasgamento::Fmb(g.fr, 0.635f, 0.584f));
  EXPECT_FLOAT_EQ(t.R, 0.54f * 3450.0f);
}

TEST(WebCleatCalculo, ProgressCodesOfTheInnerStagesAreStoredInOrder) {
  OpcoesTflig3 o;
  o.soldada = true;
  const DadosTflig3 dados = TalaW310();
  CalculoTflig3 tala(dados, o);
  teste::Execucao t;
  teste::Executar(tala, RoteiroTflig3(o, dados), t);
  EXPECT_EQ(t.codigos, (std::vector<int>{0, 1, 2, 202, 203, 204, 205, 3, 401, 402, 403, 5, 6, 1302}));

  const OpcoesCantoneiras oc = Cantoneiras(FormaCantoneiras::VigaPilar, true);
  const DadosCantoneiras dc = CantoneirasW310();
  CalculoCantoneiras cantoneiras(dc, oc);
  teste::Execucao c;
  teste::Executar(cantoneiras, RoteiroCantoneiras(oc, dc), c);
  const std::vector<int> inicio(c.codigos.begin(), c.codigos.begin() + 11);
  EXPECT_EQ(inicio, (std::vector<int>{1, 21, 22, 23, 24, 31, 321, 322, 323, 324, 325}));
}

TEST(WebCleatCalculo, EachEtapaIsComputedOnce) {
  CalculoTflig3 c(TalaW310(), Parafusada());
  const Resultado& a = c.Executar(Etapa::BlocoPlaca);
  const Resultado& b = c.Executar(Etapa::BlocoPlaca);
  EXPECT_EQ(&a, &b);
}

TEST(WebCleatCalculo, StepsAndEtapasOfAnotherFormAreRefused) {
  CalculoTflig3 tala(TalaW310(), Parafusada());
  EXPECT_THROW(tala.Executar(Etapa::AtritoTotalApoio), std::logic_error);
  Passo titulo;
  titulo.acao = Acao::Titulo;
  EXPECT_THROW(tala.Executar(titulo), std::logic_error);
  CalculoCantoneiras pilar(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaPilar));
  EXPECT_THROW(pilar.Executar(Etapa::BlocoAlmaViga), std::logic_error);
  EXPECT_THROW(pilar.Executar(Etapa::ForcaParafusosTala), std::logic_error);
}

}  // namespace
}  // namespace pelvarn::web_cleat
