// The composite beam's connection drawings: the support angle detail, the web-side bolt column, the
// beam-end plate, the reading of the elevation's ends, both ends' connections in the elevation and
// the plan view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {
namespace {

class AcLigacoes : public ::testing::Test {
 protected:
  void SetUp() override { DefineModoVuzarodmento(kModoAC); }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }
};

std::size_t Quantos(const CAcVuzarodmento& e, const char* classe, int desde = 0) {
  return teste::ObjetosDoModelo(e, classe, nullptr, desde).size();
}

TEST_F(AcLigacoes, SupportAngleDetail) {
  struct Caso {
    int lado;
    const char* parafusada;
    int n;
    const char* titulo;
    const char* comprimento;  // the angle length: 2 e + (n - 1) s
  };
  const Caso casos[] = {
      {0, "1", 3, "APOIO ESQUERDO", "L = 210"},
      {1, "0", 3, "APOIO DIREITO", "L = 210"},
      {5, "1", 1, "APOIOS", "L = 70"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    CAcVuzarodmento e;
    e.Parametros = {"Quantidade=3", "aco=ASTM A36"};
    e.Configuracao = {"folga_p=1.5", std::string("parafusada=") + c.parafusada};
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaDetalheApoio(0, 0, 35, 70, 76.2, 6.35, 9.525, c.n, "3''  x  1/4''", c.lado, 1);
    for (const char* t : {c.titulo, "(6x)  L  76.2 x 6.35", c.comprimento, "ASTM A36", " A325"}) {
      EXPECT_TRUE(teste::TemTexto(e, t)) << t;
    }
    const bool parafusada = std::string(c.parafusada) == "1";
    const std::size_t n = static_cast<std::size_t>(c.n);
    // Each hole: a circle in the right leg; when bolted a bolt in the left leg and the right leg's
    // section; the left leg's section always.
    EXPECT_EQ(Quantos(e, "vxDbCircle", antes), parafusada ? 2 * n : n);
    const auto secoes = teste::ObjetosDoModelo<vxDbTrace>(e, "vxDbTrace", nullptr, antes);
    EXPECT_GE(secoes.size(), parafusada ? 2 * n : n);
    // A dimension per hole level and the seven edge, length and gauge dimensions.
    EXPECT_EQ(Quantos(e, "vxDbAlignedDimension", antes), n + 7);
    // The title stands L + 180 above the centre, or higher: the titles stand clear of the hole mark
    // over the angles.
    const double L = 2 * 35 + (c.n - 1) * 70;
    std::vector<vxDbMText*> titulos, marca;
    for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText", nullptr, antes)) {
      if (t->contents == c.titulo) {
        EXPECT_GE(t->insertionPoint.y, L + 180.0);
      }
      if (t->insertionPoint.y > L / 2 && t->insertionPoint.x <= 100) titulos.push_back(t);
      if (t->insertionPoint.y > L / 2 && t->insertionPoint.x > 100) marca.push_back(t);
    }
    EXPECT_EQ(titulos.size(), 4u);
    for (vxDbMText* t : titulos) {
      vxPoint3 a0, a1;
      t->GetExtents(a0, a1);
      for (vxDbMText* m : marca) {
        vxPoint3 b0, b1;
        m->GetExtents(b0, b1);
        const bool apartados = a1.x < b0.x || b1.x < a0.x || a1.y < b0.y || b1.y < a0.y;
        EXPECT_TRUE(apartados) << t->contents << " over " << m->contents;
      }
    }
    EXPECT_EQ(e.Desenho->CurrentLayer(), "0");  // the label's leader
  }
}

TEST_F(AcLigacoes, WebSideBoltColumn) {
  struct Caso {
    const char* nome;
    bool cotas, fechamento, semParafuso;
    int lado, n;
    const char* afstTipo;
    std::size_t cotasEsperadas;
    double fimDoFechamento;  // y where the closing dimension ends (when drawn)
  };
  // y = 0, e = 40, s = 70, e2 = 35, hc = 400: a centred group of three is 210 long.
  const Caso casos[] = {
      {"chain", true, false, false, 0, 3, "0", 2, 0},
      {"one hole", true, false, false, 1, 1, "0", 0, 0},
      {"no dimensions", false, true, false, 0, 3, "0", 0, 0},
      {"closing centred", true, true, true, 1, 3, "0", 3, -105 - 200.0},
      {"closing hanging", true, true, false, 0, 3, "1", 3, -400.0},
      {"side unknown", true, true, false, 2, 3, "0", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    e.Configuracao = {"parafusada=1", std::string("Afst_tipo=") + c.afstTipo};
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaLigacaoAlma(500, 0, 40, 10, 2, c.n, 35, 70, c.cotas, 300, 600, c.lado, 400, 8, 450, 10, c.semParafuso,
                         c.fechamento);
    const auto furos = teste::ObjetosDoModelo<vxDbCircle>(e, "vxDbCircle", nullptr, antes);
    ASSERT_EQ(furos.size(), static_cast<std::size_t>(c.n));
    EXPECT_DOUBLE_EQ(furos.front()->radius, 11.0);
    EXPECT_DOUBLE_EQ(furos.back()->centre.y, -40 - (c.n - 1) * 70.0);
    const auto cortes = teste::ObjetosDoModelo<vxDbTrace>(e, "vxDbTrace", nullptr, antes);
    if (c.semParafuso) {
      EXPECT_TRUE(cortes.empty());
    } else {
      ASSERT_EQ(cortes.size(), static_cast<std::size_t>(c.n));
      // The bolt is cut through the part on the side asked: beyond the web face at 445 or 455.
      const double xs[] = {cortes.front()->corners[0].x, cortes.front()->corners[1].x, cortes.front()->corners[2].x};
      const double menor = *std::min_element(std::begin(xs), std::end(xs));
      const double maior = *std::max_element(std::begin(xs), std::end(xs));
      if (c.lado == 0) {
        EXPECT_DOUBLE_EQ(maior, 445.0);
        EXPECT_DOUBLE_EQ(menor, 437.0);
      } else {
        EXPECT_DOUBLE_EQ(menor, 455.0);
        EXPECT_DOUBLE_EQ(maior, 463.0);
      }
    }
    const auto cotas = teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension", nullptr, antes);
    ASSERT_EQ(cotas.size(), c.cotasEsperadas);
    if (c.fechamento && c.cotasEsperadas > 0) {
      const vxDbAlignedDimension& fecho = *cotas.back();
      EXPECT_DOUBLE_EQ(std::min(fecho.points[3].y, fecho.points[4].y), c.fimDoFechamento);
    }
  }
}

TEST_F(AcLigacoes, BeamEndPlate) {
  struct Caso {
    const char* nome;
    int tipo, lado, vista, n;
    const char* afst;               // "Afst_tipo" / "Afst_sup"
    double largura;                 // of the outline
    std::vector<double> furos;      // hole heights
    const char* camadaFinal;
  };
  // y = 0, b = 200, "Folgaf1" 10 (F1 = 1), s = 70, h = 300, depth 400, c = 15, e = 40.
  const Caso casos[] = {
      {"plain, detail", 0, 0, 3, 3, "0", 101, {110, 40, -30}, "REGUA80"},
      {"wide", 2, 0, 0, 3, "0", 201, {70, 0, -70}, "PERFIL"},
      {"cut, centred", 1, 1, 3, 3, "0", 101, {70, 0, -70}, "REGUA80"},
      {"cut, hanging", 2, 1, 3, 2, "60", 201, {140, 70}, "REGUA80"},
      {"one hole, detail", 1, 0, 3, 1, "0", 101, {0}, "REGUA80"},
      {"no hole", 0, 0, 1, 0, "0", 101, {}, "PERFIL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    const bool centrada = std::string(c.afst) == "0";
    e.Configuracao = {"folga_p=1.5", "Folgaf1=10", centrada ? "Afst_tipo=0" : "Afst_tipo=1",
                      std::string("Afst_sup=") + c.afst};
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaLigacaoExtremidade(1000, 0, c.tipo, 200, 40, 70, 300, 10, c.n, c.lado, 400, 15, 1, c.vista, 0, 0, 0, 0, 0,
                                9.5, 1);
    const auto contorno = teste::ObjetosDoModelo<vxDbLine>(e, "vxDbLine", "SINGLE", antes);
    ASSERT_EQ(contorno.size(), c.tipo == 0 ? 5u : 7u);
    double xMin = 1e9, xMax = -1e9;
    for (const vxDbLine* l : contorno) {
      xMin = std::min({xMin, l->start.x, l->end.x});
      xMax = std::max({xMax, l->start.x, l->end.x});
    }
    EXPECT_NEAR(xMax - xMin, c.largura, 1e-9);
    EXPECT_DOUBLE_EQ(c.lado == 0 ? xMin : xMax, 1000.0);
    const auto furos = teste::ObjetosDoModelo<vxDbCircle>(e, "vxDbCircle", "PERFIL", antes);
    ASSERT_EQ(furos.size(), c.furos.size());
    for (std::size_t i = 0; i < furos.size(); ++i) {
      EXPECT_DOUBLE_EQ(furos[i]->centre.y, c.furos[i]) << i;
      EXPECT_DOUBLE_EQ(furos[i]->radius, 21.5 / 2);
      // Two hole diameters in from the plate's far edge.
      EXPECT_DOUBLE_EQ(furos[i]->centre.x, 1000 + (c.lado == 0 ? 1 : -1) * (c.largura - 43.0));
    }
    const bool detalhe = c.vista == 3;
    const auto cotas = teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension", nullptr, antes);
    // The detail's outline dimensions, and in every view the hole column's from the free edge when
    // there are holes.
    const std::size_t daColuna = c.furos.empty() ? 0u : 1u;
    EXPECT_EQ(cotas.size(), (detalhe ? (c.tipo == 0 ? 2u : 4u) : 0u) + daColuna);
    EXPECT_EQ(teste::TemTexto(e, "CH. 9.5 mm"), detalhe);
    EXPECT_EQ(e.Desenho->CurrentLayer(), c.camadaFinal);
  }

  // The width dimension of a plain plate reads its width, and the hole column stands two hole
  // diameters (2 x 21.5 = 43) in from its free edge, on a dimension of its own.
  CAcVuzarodmento e;
  e.Configuracao = {"folga_p=1.5", "Folgaf1=10", "Afst_tipo=0"};
  e.DesenhaLigacaoExtremidade(0, 0, 0, 200, 40, 70, 300, 10, 2, 0, 400, 15, 1, 3, 0, 0, 0, 0, 0, 8, 0);
  const auto cotas = teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension");
  ASSERT_EQ(cotas.size(), 3u);
  EXPECT_DOUBLE_EQ(std::abs(cotas[1]->points[3].x - cotas[1]->points[4].x), 101.0);
  EXPECT_DOUBLE_EQ(std::abs(cotas[2]->points[3].x - cotas[2]->points[4].x), 43.0);
  EXPECT_DOUBLE_EQ(std::max(cotas[2]->points[3].x, cotas[2]->points[4].x), 101.0);  // from the free edge
}

TEST_F(AcLigacoes, BeamEndPlateRefusesWhatItCannotDraw) {
  // An arrangement without a width, and a clearance that is no number, end the drawing untouched.
  struct Caso {
    int tipo;
    const char* folga;
  };
  for (const Caso& c : {Caso{3, "folga_p=1.5"}, Caso{-1, "folga_p=1.5"}, Caso{0, "folga_p="}, Caso{1, "folga_p=x"}}) {
    CAcVuzarodmento e;
    e.Configuracao = {c.folga, "Afst_tipo=0"};
    const int antes = e.Desenho->ObjectCount();
    EXPECT_THROW(e.DesenhaLigacaoExtremidade(0, 0, c.tipo, 200, 40, 70, 300, 10, 2, 0, 400, 15, 1, 3, 0, 0, 0, 0, 0,
                                             8, 0),
                 ac::ErroDeConversao)
        << c.tipo << c.folga;
    EXPECT_EQ(e.Desenho->ObjectCount(), antes) << c.tipo << c.folga;
  }
}


// A beam 400 deep on two alike supports, with the changes of a case.
struct Alteracoes {
  std::vector<std::pair<const char*, const char*>> parametros, configuracao;
};
void Prepara(CAcVuzarodmento& e, const Alteracoes& a) {
  e.Parametros = {"Modelo=0",          "perfil=W 410 x 46.1", "Edit1->Vao=6",          "Edit8->altura=400",
                  "Edit9->largura_mesa=140", "Edit10->espessura_mesa=11", "Edit11->espessura_alma=7",
                  "Edit12->largura_mesa_inf=140", "Edit13->espessura_mesa_inf=11", "Ap_lado=UNICO",
                  "Ap_bw=500",         "Ap_bfc=200",           "Ap_tfc=15",             "Ap_tw=8",
                  "Ap_bft=200",        "Ap_tft=15",            "Ap_imagem1=0",          "Ap_cantoneira_imagem=0",
                  "Ap_tipo_cantoneira=0", "Ap_medida_cantoneira=3''  x  1/4''", "Ap_num_parafuso=3",
                  "Ap_diam_parafuso=20", "Ap_tipo_parafuso=1", "Ap_ab_parafuso=40", "Ap_af_parafuso=70",
                  "Ap_sp_esp=8"};
  e.Configuracao = {"folga_p=2", "Folgaf1=10", "Folgaf2=100", "single_plate=1", "Afst_tipo=0", "Afst_sup=60",
                    "parafusada=1"};
  for (const auto& [chave, valor] : a.parametros) e.Parametros.SetValue(chave, valor);
  for (const auto& [chave, valor] : a.configuracao) e.Configuracao.SetValue(chave, valor);
  e.Escala = 1.0;
}

TEST(AcElevacao, CopesOfAnEnd) {
  struct Caso {
    const char* nome;
    int32_t tipo, ligacao, sp;
    double bw;
    RecortesDaPonta esperado;
  };
  // tfc = tft = 16, bfc = 300, tws = 9.5, beam depth 450.
  const Caso casos[] = {
      {"deep support", kApoioAlmaDeViga, 0, 0, 600, {36, 165.25, 0}},
      {"shallow support", kApoioAlmaDeViga, 0, 0, 450, {36, 165.25, 36}},
      {"plate 1 whatever the depth", kApoioAlmaDeViga, 1, 1, 600, {36, 165.25, 36}},
      {"plate 2 cuts the flange", kApoioAlmaDeViga, 1, 2, 450, {0, 0, 0}},
      {"column web", kApoioAlmaDePilar, 0, 0, 450, {0, 0, 0}},
      {"column flange", kApoioMesaDePilar, 1, 1, 450, {0, 0, 0}},
  };
  for (const Caso& c : casos) {
    PontaDaElevacao p;
    p.apoio = {c.tipo, c.ligacao, c.sp, c.bw, 300, 9.5, 0, 0};
    p.tfc = p.tft = 16;
    const RecortesDaPonta r = RecortesDaExtremidade(p, 450);
    EXPECT_DOUBLE_EQ(r.ct, c.esperado.ct) << c.nome;
    EXPECT_DOUBLE_EQ(r.cl, c.esperado.cl) << c.nome;
    EXPECT_DOUBLE_EQ(r.cb, c.esperado.cb) << c.nome;
  }
}

TEST_F(AcLigacoes, ReadingTheEndsOfTheElevation) {
  struct Caso {
    const char* nome;
    Alteracoes alteracoes;
    double Lv, y1;
    int sp, fa;
    double aL, aT;
  };
  // S = 6000; "Folgaf2" 100 gives F2 = 10; angles 75 x 6.35 rolled; ab 40, af 70, n 3: L = 220.
  const Caso casos[] = {
      {"column web, centred", {{{"Ap_imagem1", "1"}}, {}}, 6000 - 2 * (4 + 6.35 + 10), 70, 0, 26, 75, 6.35},
      {"'0.0' is not centred", {{{"Ap_imagem1", "1"}}, {{"Afst_tipo", "0.0"}}}, 5959.3, 200 - 60, 0, 26, 75, 6.35},
      {"no Afst_sup: the top face", {{{"Ap_imagem1", "1"}}, {{"Afst_tipo", "1"}, {"Afst_sup", ""}}}, 5959.3, 200, 0,
       26, 75, 6.35},
      {"alike angles have no plate",
       {{{"Ap_imagem1", "1"}, {"Ap_tipo_cantoneira", "1"}, {"Ap_cantff_aba", "76"}, {"Ap_cantff_esp", "6.3"}},
        {{"single_plate", "2"}}},
       6000 - 2 * (4 + 6.3 + 10), 70, 0, 5, 76, 0},
      {"plate 1 centred on the support", {{{"Ap_cantoneira_imagem", "1"}}, {}}, 0, 200 - 250 + 70, 1, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    Prepara(e, c.alteracoes);
    const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0, 0);
    if (c.Lv > 0) {
      EXPECT_NEAR(g.Lv, c.Lv, 1e-5);  // the angle read in single precision
    }
    EXPECT_DOUBLE_EQ(g.esquerda.y1, c.y1);
    EXPECT_DOUBLE_EQ(g.direita.y1, c.y1);
    EXPECT_EQ(g.sp, c.sp);
    EXPECT_EQ(g.esquerda.fa, c.fa);
    EXPECT_DOUBLE_EQ(g.direita.aL, c.aL);
    if (c.aT > 0) {
      EXPECT_DOUBLE_EQ(g.direita.apoio.aT, c.aT);
    }
  }

  // Values outside their lists, a missing kind, an angle not in the table and a bolt row no
  // connection holds end the drawing.
  const Alteracoes erros[] = {
      {{{"Ap_imagem1", ""}}, {}},         {{{"Ap_imagem1", "3"}}, {}},
      {{{"Ap_imagem1", "1.0"}}, {}},      {{{"Ap_cantoneira_imagem", "2"}}, {}},
      {{{"Ap_medida_cantoneira", "3 x 1/4"}}, {}},
      {{{"Ap_cantoneira_imagem", "1"}}, {{"single_plate", "3"}}},
      {{{"Ap_num_parafuso", "1e9"}}, {}},
  };
  for (const Alteracoes& a : erros) {
    CAcVuzarodmento e;
    Prepara(e, a);
    EXPECT_THROW(e.LeGeometriaDaElevacao(0, 0), ac::ErroDeConversao)
        << (a.parametros.empty() ? a.configuracao[0].first : a.parametros[0].first);
  }
}

// The measured points of the vertical dimensions in a band of x, as (upper, lower) heights.
std::vector<std::pair<double, double>> CotasVerticais(const CAcVuzarodmento& e, int desde, double xMin, double xMax) {
  std::vector<std::pair<double, double>> v;
  for (const vxDbAlignedDimension* c : teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension",
                                                                                     nullptr, desde)) {
    const double x = c->points[4].x;
    if (c->points[3].x == c->points[4].x || (c->points[3].y != c->points[4].y && x >= xMin && x <= xMax)) {
      if (x >= xMin && x <= xMax) {
        v.emplace_back(std::max(c->points[3].y, c->points[4].y), std::min(c->points[3].y, c->points[4].y));
      }
    }
  }
  return v;
}

TEST_F(AcLigacoes, EndConnectionsInTheElevation) {
  struct Caso {
    const char* nome;
    Alteracoes alteracoes;
    double primeiraCota;  // the chain's first dimension at the left end (top edge to first hole)
    double primeiroFuro;  // its first hole's height
    bool soldas;
    double deslocamento;  // the left end offset
  };
  // y = 0, d = 400, bw = 500, tfc = 15, ab 40, af 70, n 3 (L = 220), F1 = 1, F2 = 10.
  const Caso casos[] = {
      // A deeper supporting beam centres the angles at 200 - (15 + 20 + 400)/2 = -17.5; the top edge
      // stands below the top cope (15 + 20).
      {"supporting beam, centred", {}, 200 - 35 - (-17.5 + 110 - 40), -17.5 + 110 - 40, false, 4 + 6.35 + 10},
      {"column web, centred", {{{"Ap_imagem1", "1"}}, {}}, 200 - 70, 70, false, 4 + 6.35 + 10},
      {"column flange, hanging 60, welded", {{{"Ap_imagem1", "2"}}, {{"Afst_tipo", "1"}, {"parafusada", "0"}}}, 60,
       140, true, 6.35 + 10 + 250},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    Prepara(e, c.alteracoes);
    const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0, 0);
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaLigacoesDaElevacao(g);
    const auto esquerda = CotasVerticais(e, antes, -1e9, g.Lv / 2);
    const auto direita = CotasVerticais(e, antes, g.Lv / 2, 1e9);
    ASSERT_EQ(esquerda.size(), 4u);  // edge, two spacings, closing
    ASSERT_EQ(direita.size(), 4u);
    for (const auto* cadeia : {&esquerda, &direita}) {
      EXPECT_NEAR(cadeia->front().first - cadeia->front().second, c.primeiraCota, 1e-9);
      EXPECT_NEAR(cadeia->front().second, c.primeiroFuro, 1e-9);
    }
    // Welded: a weld mark at each end and no gauge dimension; bolted: a gauge at each end.
    EXPECT_EQ(!teste::ObjetosDoModelo(e, "vxDbLine", "G-SIMBOLO", antes).empty(), c.soldas);
    const std::size_t cotas = teste::ObjetosDoModelo(e, "vxDbAlignedDimension", nullptr, antes).size();
    EXPECT_EQ(cotas, c.soldas ? 8u : 10u);
    EXPECT_DOUBLE_EQ(e.DeslocamentoEsquerdo, c.deslocamento);
  }
}

TEST_F(AcLigacoes, SupportPlateInTheElevation) {
  // A plate of arrangement 1 on a column flange: placed o + F2 outside the beam end, as long as the
  // support's web less its flanges (bw - 2.5 tfc - 2 F1), its holes on the bolt line 2h in from
  // the beam end, whatever "Afst_tipo" says.
  for (const char* afst : {"0", "1"}) {
    CAcVuzarodmento e;
    Prepara(e, {{{"Ap_imagem1", "2"}, {"Ap_cantoneira_imagem", "1"}}, {{"Afst_tipo", afst}, {"Folgaf2", "10"}}});
    const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0, 0);
    const double h = 2 * 10 + 2.0;
    const double o = 200 / 2.0 - 4 * h;  // bfc/2 - 4h
    ASSERT_DOUBLE_EQ(g.esquerda.regra.o, o);
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaLigacoesDaElevacao(g);
    const auto furos = teste::ObjetosDoModelo<vxDbCircle>(e, "vxDbCircle", nullptr, antes);
    ASSERT_EQ(furos.size(), 6u);
    // xp + (bfc/2 + F1 - 2 Dh) with xp = -(o + F2).
    EXPECT_DOUBLE_EQ(furos.front()->centre.x, -(o + 1) + 100 + 1 - 2 * h);
    EXPECT_DOUBLE_EQ(furos.back()->centre.x, g.Lv + (o + 1) - (100 + 1 - 2 * h));
    EXPECT_DOUBLE_EQ(e.DeslocamentoEsquerdo, o + 1 + 250);
    EXPECT_TRUE(teste::ObjetosDoModelo(e, "vxDbLine", "SINGLE", antes).empty());  // holes only, no outline
  }
}

TEST_F(AcLigacoes, PlanOfTheBeamEnds) {
  CAcVuzarodmento e;
  Prepara(e, {{{"Ap_lado", "SEPARADOS"},
               {"Ap_e_imagem1", "1"}, {"Ap_e_cantoneira_imagem", "0"}, {"Ap_e_tipo_cantoneira", "1"},
               {"Ap_e_cantff_aba", "76"}, {"Ap_e_cantff_esp", "6.3"}, {"Ap_e_diam_parafuso", "16"},
               {"Ap_d_imagem1", "1"}, {"Ap_d_cantoneira_imagem", "1"}, {"Ap_d_diam_parafuso", "20"},
               {"Ap_d_sp_esp", "8"}},
              {{"Folgaf2", "20"}}});
  const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0, 1500);
  constexpr double kSimples = 1e-5;  // the lists' numbers are single precision
  const int antes = e.Desenho->ObjectCount();
  e.DesenhaPlantaDaViga(g);
  // Left angles: backs 1 + 6.3 from the end, bolt lines 44.3 above and below the axis; holes 18 high.
  const auto furos = teste::ObjetosDoModelo<vxDbTrace>(e, "vxDbTrace", nullptr, antes);
  std::vector<const vxDbTrace*> furosDasCantoneiras;
  for (const vxDbTrace* t : furos) {
    if (t->corners[0].x < 0) furosDasCantoneiras.push_back(t);
  }
  ASSERT_EQ(furosDasCantoneiras.size(), 2u);
  for (const vxDbTrace* t : furosDasCantoneiras) {
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (const vxPoint3& p : t->corners) {
      xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x), yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    EXPECT_NEAR(xMin, -7.3, kSimples);
    EXPECT_NEAR(xMax, -1.0, kSimples);
    EXPECT_NEAR(yMax - yMin, 18.0, kSimples);
    EXPECT_NEAR(std::abs((yMax + yMin) / 2), 44.3, kSimples);
  }
  // The gauge reads 88.6, the angle backs 7.3 from the end; the plate's hole axis 2h = 2 (20 + 2)
  // from the right end.
  std::vector<double> medidas;
  for (const vxDbAlignedDimension* c : teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension",
                                                                                     nullptr, antes)) {
    medidas.push_back(std::hypot(c->points[3].x - c->points[4].x, c->points[3].y - c->points[4].y));
  }
  ASSERT_EQ(medidas.size(), 3u);
  EXPECT_NEAR(medidas[0], 88.6, kSimples);
  EXPECT_NEAR(medidas[1], 7.3, kSimples);
  EXPECT_NEAR(medidas[2], 44.0, kSimples);
}

}  // namespace
}  // namespace pelvarn
