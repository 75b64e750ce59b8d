// How each form's calculation feeds the checks: which element's steel and thickness, which force,
// which clearance, and the quantities handed on from one check to the next.

#include "connections/web_cleat/Calculo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/checks/ParafusosNbr8800.h"

#include "tests/connections/web_cleat/Execucao.h"
#include "tests/connections/web_cleat/Exemplos.h"
#include "tests/connections/web_cleat/TestesComuns.h"

namespace pelvarn::web_cleat {
namespace {

using teste::CantoneirasW310;
using teste::ExpectQuatroDigitos;
using teste::TalaW310;
namespace nbr8800 = checks::nbr8800;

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
  d.acoTala.fy = 3450.0f;
  CalculoTflig3 pilar(d, Parafusada(false));
  EXPECT_EQ(pilar.Obter<solda::Apoio>(Etapa::SoldaApoio).fbd, solda::fbd(3450.0f));
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of each joined part; a cleat of lower fy
  // governs on the support and on the beam web: √2·0.6·2500/1.10 = 1928.5 below the weld metal
  // 0.6·4850/1.35 = 2155.6, where the support's or the beam's 3450 gave 2661.3.
  d.acoTala.fy = 2500.0f;
  CalculoTflig3 talaFraca(d, Parafusada(false));
  ExpectQuatroDigitos(talaFraca.Obter<solda::Apoio>(Etapa::SoldaApoio).fd, 1928, "fd apoio");
  OpcoesTflig3 soldada = Parafusada(false);
  soldada.soldada = true;
  CalculoTflig3 alma(d, soldada);
  ExpectQuatroDigitos(alma.Obter<solda::Grupo>(Etapa::SoldaAlma).fd, 1928, "fd alma");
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
// whatever the cleat's thickness; the cleat's own checks take its thickness and steel
// (NBR 8800:2008, 6.3.3.3: every connected part with its own t and fu).
TEST(WebCleatCalculoTflig3, BearingOnTheBeamWebTakesTheWebThickness) {
  DadosTflig3 d = TalaW310();
  CalculoTflig3 base(d, Parafusada());
  // Towards the top edge, lf = e2 − dh/2 = 1.925, the tear-out governs on either part.
  const auto& furos = base.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma);
  EXPECT_EQ(furos.FcRd, nbr8800::FcRd(1.925f, 2.0f, 0.584f, 4500.0f).FcRd);
  EXPECT_EQ(base.Obter<contato::Contato>(Etapa::ContatoBordaVerticalTala).FcRd,
            nbr8800::FcRd(1.925f, 2.0f, 0.8f, 4000.0f).FcRd);
  // The cleat's edges: e2 − dh/2 down, e1 − dh/2 towards its free edge, 3 − 1.075 = 1.925.
  EXPECT_FLOAT_EQ(base.Obter<contato::Contato>(Etapa::ContatoBordaVerticalTala).lf, 1.925f);
  EXPECT_FLOAT_EQ(base.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalTala).lf, 1.925f);
  // The beam web towards its end: Lt − e1 − e − dh/2 = 8.5 − 3 − 1.5 − 1.075 = 2.925, the gap
  // e to the support taken off.
  EXPECT_FLOAT_EQ(base.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf, 2.925f);

  d.tt = 1.6f;  // a thicker cleat changes nothing on the web
  CalculoTflig3 chapaGrossa(d, Parafusada());
  EXPECT_EQ(chapaGrossa.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).FcRd, furos.FcRd);

  d = TalaW310();
  d.viga.tw = 0.864f;
  CalculoTflig3 almaGrossa(d, Parafusada());
  EXPECT_GT(almaGrossa.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).FcRd, furos.FcRd);
}

// NBR 8800:2008, 6.3.3.3 measures lf in the direction of the force. The cleat of the hand case
// at Vsd = 130 kN (Nsd 45 kN): Vb = 3250, M = 13000·5.5 = 71500, the outer bolt's in-line share
// Fh = 1125 + 71500·9/180 = 4700 and vertical share Fv = 3250, resultant Fd = 5714.2. The whole
// resultant against the web's top edge (lf 1.925, 5621.0) refused it at 1.017; each share against
// the edge in its own direction passes every edge, the resultant bearing on the hole (web 11680,
// cleat 14222.2, in each share's part F/Fd) where that is less than the tear-out.
TEST(WebCleatCalculoTflig3, EachShareTearsOutTowardsItsOwnEdge) {
  DadosTflig3 d = TalaW310();
  d.Vsd = 13000.0f;
  CalculoTflig3 c(d, Parafusada());
  const auto& f = c.Obter<parafusos::ForcaTala>(Etapa::ForcaParafusosTala);
  ExpectQuatroDigitos(f.Fh, 4700, "Fh");
  ExpectQuatroDigitos(f.Fv, 3250, "Fv");
  ExpectQuatroDigitos(f.Fd, 5714, "Fd");
  const struct {
    Etapa etapa;
    contato::Parcela parcela;
    double FcRd, razao;
  } casos[] = {
      // between the holes: the tear-out 11242 above the bearing's part 11680·3250/5714.2 = 6643.1
      {Etapa::ContatoFurosAlma, contato::Parcela::Vertical, 6643, 0.4892},
      {Etapa::ContatoBordaVerticalAlma, contato::Parcela::Vertical, 5621, 0.5782},   // was 1.017
      {Etapa::ContatoBordaHorizontalAlma, contato::Parcela::Horizontal, 8541, 0.5503},  // was 0.6690
      {Etapa::ContatoBordaVerticalTala, contato::Parcela::Vertical, 6844, 0.4748},   // was 0.8349
      {Etapa::ContatoBordaHorizontalTala, contato::Parcela::Horizontal, 6844, 0.6867},  // was 0.8349
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.etapa));
    const auto& contato = c.Obter<contato::Contato>(caso.etapa);
    EXPECT_EQ(contato.parcela, caso.parcela);
    EXPECT_TRUE(contato.veredito.passa);
    ExpectQuatroDigitos(contato.FcRd, caso.FcRd, "FcRd");
    ExpectQuatroDigitos(*contato.veredito.razao, caso.razao, "ratio");
  }
  EXPECT_FALSE(Comparar(f.Fd, c.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).FcRd).passa);
}

// A cleat thinner and softer than the web (NBR 8800:2008, 6.3.3.3: every connected part with its
// own t and fu). Towards the edges in line with the beam the bolt's in-line share Fh = 3875 tears
// out the 4 mm cleat of A36, 1.5·1.925·0.4·4000/1.35 = 3422.2 (its part of the resultant's bearing,
// 3.0·2·0.4·4000/1.35·3875/4611.47 = 5975.4, is more): ratio 1.132, fails; the web towards the
// beam end, 1.5·2.925·0.584·4500/1.35 = 8541.0, passes at 0.4537.
TEST(WebCleatCalculoTflig3, AThinCleatFailsWhereTheWebPasses) {
  DadosTflig3 d = TalaW310();
  d.tt = 0.4f;
  CalculoTflig3 c(d, Parafusada());
  const auto& alma = c.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma);
  const auto& tala = c.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalTala);
  EXPECT_TRUE(alma.veredito.passa);
  ExpectQuatroDigitos(*alma.veredito.razao, 0.4537, "alma");
  EXPECT_FALSE(tala.veredito.passa);
  ExpectQuatroDigitos(tala.FcRd, 3422, "FcRd tala");
  ExpectQuatroDigitos(*tala.veredito.razao, 1.132, "tala");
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
  // Towards the beam end the second line stands g nearer: 14.5 − 3 − 1.5 − 1.075 = 8.925 with one
  // line, 8.925 − 6 = 2.925 with two; the cleat's own edge is e1 from the outer line in both.
  EXPECT_FLOAT_EQ(c1.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf, 8.925f);
  EXPECT_FLOAT_EQ(c2.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf, 2.925f);
  EXPECT_EQ(c1.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalTala).lf,
            c2.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalTala).lf);
  // The slip check takes the shear check's force on the most loaded bolt, never less than the
  // group's √(10000² + 4500²)/4 = 2741.4 over one line's bolts.
  for (CalculoTflig3* c : {&c1, &c2}) {
    const float Fd = c->Obter<parafusos::ForcaTala>(Etapa::ForcaParafusosTala).Fd;
    EXPECT_GT(Fd, 2741.5f);
    EXPECT_EQ(c->Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma).F, Fd);
  }
  // The web's block with two lines: one and a half holes in tension, Cts = 0.5.
  EXPECT_EQ(c1.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Cts, 1.0f);
  EXPECT_EQ(c2.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Cts, 0.5f);
  // Between the holes each share meets the hole in its own direction: the vertical one the next
  // hole of its line, lf = s − dh = 3.85, the in-line one the hole of the other line, g − dh.
  // With g = 5 (e = 14.5 − 3 − 2.5 = 9, M = 90000, J = 2·4·2.5² + 2·180 = 410) the outer bolt
  // carries Fh = 562.5 + 90000·9/410 = 2538.11 and Fv = 1250 + 90000·2.5/410 = 1798.78, Fd = 3110.9.
  // On the web the in-line share governs: 1.5·2.85·0.584·4500/1.35 = 8322.0 below its part of the
  // bearing, 11680·2538.11/3110.9 = 9529.4, ratio 0.3050; the vertical share stands at
  // 1798.78/(11680·1798.78/3110.9) = 0.2663. One line has no hole across: the vertical share only.
  d.g = 5.0f;
  CalculoTflig3 c3(d, duas);
  for (const Etapa furos : {Etapa::ContatoFurosAlma, Etapa::ContatoFurosTala}) {
    const auto& c = c3.Obter<contato::Contato>(furos);
    EXPECT_EQ(c.parcela, contato::Parcela::Horizontal);
    EXPECT_FLOAT_EQ(c.lf, 2.85f);
  }
  const auto& furosAlma = c3.Obter<contato::Contato>(Etapa::ContatoFurosAlma);
  ExpectQuatroDigitos(furosAlma.F, 2538, "Fh");
  ExpectQuatroDigitos(furosAlma.FcRd, 8322, "FcRd");
  ExpectQuatroDigitos(*furosAlma.veredito.razao, 0.3050, "ratio");
  EXPECT_EQ(c1.Obter<contato::Contato>(Etapa::ContatoFurosAlma).parcela, contato::Parcela::Vertical);
  EXPECT_FLOAT_EQ(c1.Obter<contato::Contato>(Etapa::ContatoFurosAlma).lf, 3.85f);
  // The sections are the same; the moment shrinks on the column flange.
  EXPECT_EQ(c1.Obter<secao::Propriedades>(Etapa::PropriedadesPlaca).Wn,
            c2.Obter<secao::Propriedades>(Etapa::PropriedadesPlaca).Wn);
  EXPECT_FLOAT_EQ(c1.Obter<secao::Esforcos>(Etapa::EsforcosPlaca).Mt, 115000.0f);
  EXPECT_FLOAT_EQ(c2.Obter<secao::Esforcos>(Etapa::EsforcosPlaca).Mt, 85000.0f);
}

// Slip of the single cleat (NBR 8800:2008, 6.3.4.3) with the shear check's force on the most loaded
// bolt: the hand case of 100 kN fails at 4611.47/4412.65 = 1.045; the control at Vsd = 90 kN passes,
// Fd = √((1125 + 9000·5.5·9/180)² + 2250²) = √(3600² + 2250²) = 4245.29, ratio 0.9621.
TEST(WebCleatCalculoTflig3, SlipTakesTheMostLoadedBoltAndPassesTheControl) {
  DadosTflig3 d = TalaW310();
  CalculoTflig3 caso(d, Parafusada());
  const auto& falha = caso.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma);
  EXPECT_FALSE(falha.veredito.passa);
  ExpectQuatroDigitos(*falha.veredito.razao, 1.045, "100 kN");
  d.Vsd = 9000.0f;
  CalculoTflig3 controle(d, Parafusada());
  const auto& a = controle.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma);
  ExpectQuatroDigitos(a.F, 4245, "Fd");
  EXPECT_TRUE(a.veredito.passa);
  ExpectQuatroDigitos(*a.veredito.razao, 0.9621, "90 kN");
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
  // The double cleats' web block deducts the larger clearance from L1: rh here, the cope's
  // height rv where that is larger (taking rh alone gave a longer shear plane than the cope leaves).
  EXPECT_FLOAT_EQ(vv.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Agv,
                  (7.5f - 3.0f + 2.0f * 5.715f) * 0.584f);
  EXPECT_EQ(vv.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Vsd, 10000.0f);
  c.rv = 3.0f;
  c.rh = 2.0f;
  CalculoCantoneiras fundo(c, Cantoneiras(FormaCantoneiras::VigaViga));
  EXPECT_FLOAT_EQ(fundo.Obter<rasgamento::BlocoAlma>(Etapa::BlocoAlmaViga).Agv,
                  (7.5f - 3.0f + 2.0f * 5.715f) * 0.584f);
}

// NBR 8800:2008, 6.3.3.3: every connected part with its own thickness, steel and force. At the
// support the bolts bear on the angle and on the column (flange or web) with one angle's Fdc, its
// vertical share Vb = 1666.67 tearing out along the bolt line (its part of Fdc's bearing) and the
// moment's Fm = 2052.49 across it towards the leg's edge e1; in the beam web a bolt carries both
// angles' share, 2·Fdc, and its share of the axial force.
TEST(WebCleatCalculoCantoneiras, BearingOnTheAnglesTheSupportAndTheBeamWeb) {
  OpcoesCantoneiras o = Cantoneiras(FormaCantoneiras::VigaPilar);
  CalculoCantoneiras c(CantoneirasW310(), o);
  const auto& apoio = c.Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio);
  const float Fdc = apoio.Fdc, Vb = apoio.Vb;
  const float dh = parafusos::dh(1.905f);
  const float lf = nbr8800::lfEntreFuros(5.715f, dh);
  EXPECT_EQ(c.Obter<contato::Contato>(Etapa::ContatoFurosApoio).FcRd,
            nbr8800::FcRdParcela(lf, 1.905f, 0.635f, 4000.0f, Vb, Fdc).FcRd);
  EXPECT_EQ(c.Obter<contato::Contato>(Etapa::ContatoFurosApoio).F, Vb);
  // Towards the edges: e2 with Vb (5164.7, ratio 0.3227) and e1 − dh/2 = 2.1925 with Fm, 1.5·2.1925·
  // 0.635·4000/1.35 = 6187.7 below its part of the bearing 10752.7·2052.49/2643.96 = 8347.2: ratio
  // 0.3317, which governs.
  const auto& borda = c.Obter<contato::Contato>(Etapa::ContatoBordaApoio);
  EXPECT_EQ(borda.parcela, contato::Parcela::Horizontal);
  ExpectQuatroDigitos(borda.F, 2052.5, "Fm");
  EXPECT_FLOAT_EQ(borda.lf, 2.1925f);
  // The beam web between its holes: the vertical share Vsd/n = 3333.33 tears out towards the next
  // hole, 1.5·3.66·0.584·4500/1.35 = 10687.2, and takes its part of the resultant's bearing,
  // 3.0·1.905·0.584·4500/1.35·3333.33/6521.27 = 5686.6, the smaller.
  const auto& furosAlma = c.Obter<contato::Contato>(Etapa::ContatoFurosAlma);
  const float FAlma = c.Obter<parafusos::ForcaAlma>(Etapa::ForcaParafusosAlma).Fdc;
  ExpectQuatroDigitos(furosAlma.F, 3333.33, "Vsd/n");
  ExpectQuatroDigitos(furosAlma.FcRd, 5686.6, "the resultant's bearing, its part");
  // The column flange (tf 1.42), or its web (tw 0.864), of the column's steel.
  const auto& suporte = c.Obter<contato::Contato>(Etapa::ContatoFurosSuporte);
  EXPECT_EQ(suporte.FcRd, nbr8800::FcRdParcela(lf, 1.905f, 1.42f, 4500.0f, Vb, Fdc).FcRd);
  EXPECT_EQ(suporte.F, Vb);
  o.naAlmaDoPilar = true;
  CalculoCantoneiras alma(CantoneirasW310(), o);
  EXPECT_EQ(alma.Obter<contato::Contato>(Etapa::ContatoFurosSuporte).FcRd,
            nbr8800::FcRdParcela(lf, 1.905f, 0.864f, 4500.0f, Vb, Fdc).FcRd);
  // The angle leg on the beam web, towards its own edge: e1 − dh/2 = 3.22 − 1.0275 = 2.1925;
  // the beam web towards its end: m − e1 − e − dh/2 = 7.62 − 3.22 − 1.5 − 1.0275 = 1.8725.
  EXPECT_FLOAT_EQ(c.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalCantoneira).lf, 2.1925f);
  // Each angle's half of the web bolt's in-line share, (4104.99 + 1500) / 2 = 2802.5, tears out
  // towards that edge; the half resultant 3260.6 bears on the hole.
  const auto& bordaCantoneira = c.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalCantoneira);
  EXPECT_EQ(bordaCantoneira.parcela, contato::Parcela::Horizontal);
  EXPECT_EQ(bordaCantoneira.F, c.Obter<parafusos::ForcaAlma>(Etapa::ForcaParafusosAlma).Fh / 2.0f);
  ExpectQuatroDigitos(bordaCantoneira.F, 2802.5, "Fh / 2");
  EXPECT_LT(bordaCantoneira.F, FAlma / 2.0f);
  EXPECT_FLOAT_EQ(c.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma).lf, 1.8725f);
}

// The coped web of a beam on a beam: its edge above the bolts is the cut, L1 − max(rv, rh) from
// the top row, where that is nearer than the angle's e2.
TEST(WebCleatCalculoCantoneiras, CopedWebTakesTheCutAsItsVerticalEdge) {
  DadosCantoneiras d = CantoneirasW310();
  const float dh = parafusos::dh(1.905f);
  d.L1 = 4.5f;  // 4.5 − 2 = 2.5 < e2 = 2.8575
  CalculoCantoneiras vv(d, Cantoneiras(FormaCantoneiras::VigaViga));
  ExpectQuatroDigitos(vv.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).lf, 2.5 - 1.0275, "lf");
  CalculoCantoneiras vp(d, Cantoneiras(FormaCantoneiras::VigaPilar));  // no cope: e2
  EXPECT_FLOAT_EQ(vp.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).lf, nbr8800::lfBorda(2.8575f, dh));
  d.rv = 2.5f;  // the cope 25 mm deep: 4.5 − 2.5 = 2.0
  CalculoCantoneiras funda(d, Cantoneiras(FormaCantoneiras::VigaViga));
  ExpectQuatroDigitos(funda.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).lf, 2.0 - 1.0275, "lf");
  d.L1 = 7.5f;  // the cut is farther than e2: e2 governs
  CalculoCantoneiras longe(d, Cantoneiras(FormaCantoneiras::VigaViga));
  EXPECT_FLOAT_EQ(longe.Obter<contato::Contato>(Etapa::ContatoBordaVerticalAlma).lf, nbr8800::lfBorda(2.8575f, dh));
}

// A bolt through the beam web and both angles: at the end bolt the moment's share and the axial
// share both act along the beam and add in line (NBR 8800:2008, 6.3.3.2, the most loaded bolt).
// By hand: Fm = 2052.49, so Fdc = √(1666.67² + 2052.49²) = 2643.96 at the support; on the web
// F = √((10000/3)² + (2·2052.49 + 4500/3)²) = 6521.27 (the elastic group on the web with the
// eccentricity m − e1 = 4.4 gives the less, 3849.5 + 1500). Towards the beam end the web
// (lf = 1.8725, tw 0.584, fu 4500) bears 1.5·1.8725·0.584·4500/1.35 = 5467.7: 2·Fdc alone passed
// at 0.967, the sum at right angles √((2·Fdc)² + 1500²) = 5496.55 failed at 1.005; the tear-out
// towards the beam end takes the in-line share alone, 2·2052.49 + 1500 = 5604.99: 1.025 (the
// whole resultant 6521.27 against that edge gave 1.193). The clear distance without the gap e, the former m − (e1 + dh/2) = 3.3725, gave
// 1.5·3.3725·0.584·4500/1.35 = 9847.7. Without axial force the in-line force is 2·Fdc.
TEST(WebCleatCalculoCantoneiras, BeamWebBoltsOfTheTwoForms) {
  CalculoCantoneiras pilar(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaPilar));
  CalculoCantoneiras viga(CantoneirasW310(), Cantoneiras(FormaCantoneiras::VigaViga));
  const float Fdc = pilar.Obter<parafusos::ForcasApoio>(Etapa::ForcasParafusosApoio).Fdc;
  ExpectQuatroDigitos(Fdc, 2644, "Fdc");
  // In line at the end bolt: √((10000/3)² + (2·2052.49 + 4500/3)²) = 6521.27.
  ExpectQuatroDigitos(pilar.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F, 6521, "F");
  EXPECT_EQ(viga.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F,
            pilar.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F);
  const auto& borda = pilar.Obter<contato::Contato>(Etapa::ContatoBordaHorizontalAlma);
  ExpectQuatroDigitos(borda.FcRd, 5468, "FcRd");
  ExpectQuatroDigitos(2.0f * Fdc / borda.FcRd, 0.9671, "2·Fdc alone");
  EXPECT_FALSE(borda.veredito.passa);
  ExpectQuatroDigitos(borda.F, 5605, "in-line share");
  ExpectQuatroDigitos(*borda.veredito.razao, 1.025, "ratio");
  const float semFolga = 7.62f - (3.22f + parafusos::dh(1.905f) / 2.0f);
  ExpectQuatroDigitos(nbr8800::FcRd(semFolga, 1.905f, 0.584f, 4500.0f).FcRd, 9848, "lf without the gap");
  DadosCantoneiras semNormal = CantoneirasW310();
  semNormal.Nsd = 0.0f;
  CalculoCantoneiras corte(semNormal, Cantoneiras(FormaCantoneiras::VigaPilar));
  ExpectQuatroDigitos(corte.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F, 2.0f * Fdc, "2·Fdc");
  // Their slip checks take the same force over two slip planes.
  const auto& atrito = pilar.Obter<atrito::ForcaCalculo>(Etapa::AtritoCalculoAlma);
  EXPECT_EQ(atrito.Ns, 2.0f);
  EXPECT_EQ(atrito.F, pilar.Obter<parafusos::Cisalhamento>(Etapa::CisalhamentoAlma).F);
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
