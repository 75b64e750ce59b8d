// The composite beam's truss model: the section rules of the member kinds, the member records and
// panel geometry with their bill lines, the small shared drawings, the connectors' bill line, and
// the set-up of the truss elevation (support ends, end offsets, truss length, connector run).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbBlocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"

namespace pelvarn {
namespace {

class AcTrelica : public ::testing::Test {
 protected:
  void SetUp() override { DefineModoVuzarodmento(kModoAC); }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }
};

std::vector<vxDbLine*> Linhas(const CAcVuzarodmento& e, int desde = 0) {
  return teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", nullptr, desde);
}

const CAcVuzarodmento::LMaterial* Linha(const CAcVuzarodmento& e, const std::string& descricao) {
  for (const CAcVuzarodmento::LMaterial& l : e.Materiais)
    if (l.descricao == descricao) return &l;
  return nullptr;
}

// ---- section rules ----

// Every kind (and one outside 0-11) in every quarter turn and one turn code outside 0-3, with
// d 200, bf 50, tf 10, tw 6, B 20.
TEST(AcSecaoDaBarra, EveryKindInEveryRotation) {
  constexpr int kRotacoes[5] = {0, 1, 2, 3, 5};
  struct Caso {
    int tipo;
    double T;                 // extent a quarter turn brings into the plane
    double centro[5];         // per rotation above
    int orientacao[5];
    double recuo[5];          // top chord's inner offset (a family other than "][" / "IENR")
    double desvio[5];
  };
  const double t1 = 50.0 / 3, t2 = 100.0 / 3, d3 = 200.0 / 3, d23 = 400.0 / 3;
  const Caso casos[] = {
      {0, 50, {100, t1, 100, t2, t2}, {2, 1, 0, 3, 3}, {0, 194, 0, 194, 44}, {22, 0, -22, 0, 0}},
      {1, 50, {100, t1, 100, t2, t2}, {2, 1, 0, 3, 3}, {0, 194, 0, 194, 44}, {22, 0, -22, 0, 0}},
      {2, 20, {100, 10, 100, 10, 10}, {3, 0, 3, 0, 0}, {14, 194, 14, 194, 14}, {}},
      {3, 120, {100, 60, 100, 60, 60}, {3, 0, 3, 0, 0}, {114, 194, 114, 194, 114}, {}},
      {4, 100, {100, 50, 100, 50, 50}, {3, 0, 3, 0, 0}, {94, 194, 94, 194, 94}, {}},
      {5, 50, {100, 25, 100, 25, 25}, {0, 3, 0, 3, 3}, {44, 194, 44, 194, 44}, {}},
      {6, 420, {d3, 210, d23, 210, d23}, {1, 0, 3, 2, 2}, {26, 0, 26, 0, 0}, {}},
      {7, 20, {d3, 10, d23, 10, 10}, {1, 0, 3, 2, 2}, {14, 0, 14, 0, 0}, {}},
      {8, 58, {d3, 29, d23, 29, 29}, {1, 0, 3, 2, 2}, {44, 0, 44, 0, 0}, {}},
      {9, 50, {d3, 25, d23, 25, 25}, {1, 0, 3, 2, 2}, {0, 0, 0, 0, 0}, {}},
      {10, 50, {100, 25, 100, 25, 25}, {0, 3, 0, 3, 3}, {0, 190, 0, 190, 40}, {}},
      {11, 50, {100, 25, 100, 25, 25}, {2, 1, 0, 3, 3}, {0, 0, 0, 0, 0}, {}},
      {12, 0, {}, {}, {}, {}},
      {-1, 0, {}, {}, {}, {}},
  };
  for (const Caso& c : casos) {
    for (int i = 0; i < 5; ++i) {
      const BarraTrelica b{c.tipo, kRotacoes[i], 200, 50, 10, 6, 20};
      SCOPED_TRACE("kind " + std::to_string(c.tipo) + " rotation " + std::to_string(b.rotacao));
      const bool emPe = b.rotacao == 0 || b.rotacao == 2, deitada = b.rotacao == 1 || b.rotacao == 3;
      EXPECT_DOUBLE_EQ(AlturaDaBarra(b), emPe ? 200 : c.T);
      EXPECT_DOUBLE_EQ(LarguraDaBarra(b), deitada ? 200 : c.T);
      EXPECT_NEAR(CentroDaBarra(b), c.centro[i], 1e-12);
      EXPECT_EQ(OrientacaoDaSecao(b.tipo, b.rotacao), c.orientacao[i]);
      EXPECT_DOUBLE_EQ(RecuoDoBanzoSup(b, kWHP), c.recuo[i]);
      EXPECT_DOUBLE_EQ(DesvioDoBanzoSup(b), c.desvio[i]);
      EXPECT_DOUBLE_EQ(EspessuraDoBanzo(b), c.tipo >= 9 ? 10 : 6);
    }
  }
  // Kind 3 of the back-to-back families has offsets of its own.
  for (int familia : {kUUCostas, kIENR}) {
    EXPECT_DOUBLE_EQ(RecuoDoBanzoSup({3, 0, 200, 50, 10, 6, 20}, familia), 26);
    EXPECT_DOUBLE_EQ(RecuoDoBanzoSup({3, 2, 200, 50, 10, 6, 20}, familia), 26);
    EXPECT_DOUBLE_EQ(RecuoDoBanzoSup({3, 1, 200, 50, 10, 6, 20}, familia), 194);
    EXPECT_DOUBLE_EQ(RecuoDoBanzoSup({3, 5, 200, 50, 10, 6, 20}, familia), 194);
  }
  // Two worked sections.
  EXPECT_DOUBLE_EQ(AlturaDaBarra({4, 1, 80, 50, 0, 0, 0}), 100);
  EXPECT_DOUBLE_EQ(LarguraDaBarra({4, 1, 80, 50, 0, 0, 0}), 80);
  EXPECT_DOUBLE_EQ(AlturaDaBarra({8, 1, 0, 100, 10, 6, 0}), 108);
  EXPECT_DOUBLE_EQ(CentroDaBarra({8, 1, 0, 100, 10, 6, 0}), 54);
}

TEST(AcSecaoDaBarra, FamilyASectionIsDrawnWith) {
  struct Caso {
    int familia, rotacao, desenho;
  };
  const Caso casos[] = {{43, 0, kCS}, {44, 1, kCS}, {kUUE, 1, kIENR}, {kUUE, 3, kIENR},
                        {kUUE, 0, kUUE}, {kUUE, 2, kUUE}, {kWHP, 1, kWHP}, {kCS, 0, kCS}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CAcVuzarodmento::FamiliaDesenho(c.familia, c.rotacao), c.desenho) << c.familia << " " << c.rotacao;
  }
}

// ---- members and panel geometry ----

// A 12 m truss, 600 deep, chords 50 deep with their axes at mid-depth, a diagonal of extent 80.
vcl::TStrings Trelica(const std::string& modelo, const std::string& modulos) {
  return {"Modelo=" + modelo, "Edit1->Vao=12", "Altura_trelica=0.6", "Q_modulos=" + modulos,
          "banzo_sup=2L 50x4",  "banzo_sup_tipo=5", "banzo_sup_d=50", "banzo_sup_bf=40", "banzo_sup_peso=5",
          "banzo_inf=2L 50x3",  "banzo_inf_tipo=5", "banzo_inf_d=50", "banzo_inf_bf=40", "banzo_inf_peso=4",
          "diag=L 40x3",        "diag_tipo=5",      "diag_d=80",      "diag_bf=30",      "diag_peso=2",
          "mont=L 30x3",        "mont_tipo=5",      "mont_rotacao=1", "mont_d=30",       "mont_peso=1.5"};
}

TEST_F(AcTrelica, PanelGeometryAndTheMembersBillLines) {
  struct Caso {
    const char* modelo;
    const char* modulos;
    double q;
    int diagonais;
    int montantes;  // -1: no line
  };
  const Caso casos[] = {
      {"1", "6", 6, 12, -1},  {"2", "6", 6, 12, 11},    {"3", "6", 6, 12, 5},
      {"2", "7.5", 7.5, 15, 14}, {"0.5", "0.5", 1, 2, -1},
      {"2", "", 1, 2, 1},     {"10", "6", 6, 12, 11},   {"", "6", 6, 12, -1},
      {"-1", "6", 6, 12, -1},
      // One rule for the verticals the drawing shows and the bill lists: 2q - 1 for every model
      // with verticals but "3", and as many as stand at the interior top nodes for "3" (seven
      // of 7.5 panels).
      {"4", "6", 6, 12, 11}, {"3", "7.5", 7.5, 15, 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("Modelo ") + c.modelo + ", panels " + c.modulos);
    CAcVuzarodmento e;
    e.Parametros = Trelica(c.modelo, c.modulos);
    e.mont = BarraTrelica{99, 0, 0, 0, 0, 0, 0};
    e.LeBarrasTrelica();
    e.GeometriaTrelica();
    // A truss between supports that take nothing off its ends: the panels divide the whole span.
    e.Arranjo.vao = e.Arranjo.comprimento_trelica = e.Arranjo.comprimento_real_trelica = 12000;
    e.MaterialDasBarrasDaTrelica();
    EXPECT_DOUBLE_EQ(e.altura_trelica, 600.0000238418579);  // 0.6 in single precision
    EXPECT_DOUBLE_EQ(e.q_modulos, c.q);
    const double h = e.altura_trelica - 50;  // 600 - 50 + 25 - 25
    const double c2 = std::sqrt(h * h + std::pow(12000 / (2 * c.q), 2));
    ASSERT_EQ(e.Materiais.size(), c.montantes < 0 ? 3U : 4U);
    const auto* sup = Linha(e, "Banzo Superior");
    const auto* inf = Linha(e, "Banzo Inferior");
    const auto* dia = Linha(e, "Diagonal");
    ASSERT_TRUE(sup && inf && dia);
    EXPECT_EQ(sup->perfil, "2L 50x4");
    EXPECT_DOUBLE_EQ(sup->compr, 12000);
    EXPECT_DOUBLE_EQ(sup->peso, 60);
    EXPECT_DOUBLE_EQ(inf->compr, 12000 * (c.q - 1) / c.q + 240);
    EXPECT_DOUBLE_EQ(inf->peso, inf->compr / 1000 * 4);
    // The web is cut as drawn: it stops 100 short of each chord's face, and the faces stand 25 past
    // the node lines (the chords' half depths less their centroids'): 550 - 2 x 25 - 2 x 100 = 300.
    const double cortado = h - 2 * 25 - 2 * 100;
    // A diagonal's ends are cut parallel to the chords at those levels: the node-to-node length over
    // the share of its height the web keeps, 300 of 550.
    const double diagonal = c2 * cortado / h;
    EXPECT_EQ(dia->quant, c.diagonais);
    EXPECT_DOUBLE_EQ(dia->compr, diagonal);
    EXPECT_DOUBLE_EQ(dia->peso, diagonal / 1000 * 2 * 2 * c.q);
    for (const auto& l : e.Materiais) EXPECT_TRUE(l.principal) << l.descricao;
    if (c.montantes >= 0) {
      const auto* mon = Linha(e, "Montante");
      ASSERT_TRUE(mon);
      EXPECT_EQ(mon->quant, c.montantes);
      EXPECT_DOUBLE_EQ(mon->compr, cortado);
      EXPECT_DOUBLE_EQ(mon->peso, c.montantes * 1.5 * cortado / 1000);
      EXPECT_EQ(e.mont.rotacao, 1);
    } else {
      EXPECT_EQ(e.mont.tipo, 99);  // untouched
    }
  }
  // A panel count no truss has ends the drawing before any line is made.
  for (const char* modulos : {"1001", "1e30"}) {
    CAcVuzarodmento e;
    e.Parametros = Trelica("2", modulos);
    e.LeBarrasTrelica();
    EXPECT_THROW(e.GeometriaTrelica(), ac::ErroDeConversao) << modulos;
    EXPECT_TRUE(e.Materiais.empty());
  }
  // The worked numbers: 6 panels, 550 between the chord axes, the bottom chord 10000 + 2 x 1.5 x 80.
  CAcVuzarodmento e;
  e.Parametros = Trelica("1", "6");
  e.LeBarrasTrelica();
  e.GeometriaTrelica();
  EXPECT_TRUE(e.Materiais.empty());  // the lines wait for the drawn truss
  e.Arranjo.vao = e.Arranjo.comprimento_trelica = e.Arranjo.comprimento_real_trelica = 12000;
  e.MaterialDasBarrasDaTrelica();
  // The diagonal 1141.27 node to node, cut to 1141.27 x 300 / 550.
  EXPECT_NEAR(Linha(e, "Diagonal")->compr, 622.51, 0.005);
  EXPECT_DOUBLE_EQ(Linha(e, "Banzo Inferior")->compr, 10240);
  EXPECT_DOUBLE_EQ(Linha(e, "Banzo Inferior")->peso, 10.24 * 4);
}

TEST(AcDiagonalCortada, TheShareOfTheNodeToNodeDiagonalTheWebKeeps) {
  // Half panel 1000, node lines 550 apart (node to node 1141.27); the web stops at the levels given.
  // A truss so shallow that the stops meet or cross keeps no web: nothing to cut, never a negative
  // length on the bill.
  struct Caso {
    double yAlma1, yAlma2, esperado;
  };
  const Caso casos[] = {
      {125, 425, 622.51},  // 300 of 550: 1141.27 x 300 / 550
      {0.001, 549.999, 1141.27},
      {300, 300, 0}, {400, 200, 0},
  };
  for (const Caso& c : casos) {
    CAcVuzarodmento::PainelDaTrelica g;
    g.h = 1000;
    g.Yb = 0;
    g.Yt = 550;
    g.yAlma1 = c.yAlma1;
    g.yAlma2 = c.yAlma2;
    EXPECT_NEAR(g.DiagonalCortada(), c.esperado, 0.005) << c.yAlma1 << " " << c.yAlma2;
  }
}

TEST(AcDiagonalCortada, AnEndDiagonalIsCutWhereTheWebEnds) {
  // The worked truss of the drawing cases: half panel 426.95, node lines 850 apart, the web between
  // 125 under the top one and 125 over the bottom one (671.44 of each diagonal), 100 inside the left
  // end and 77.3 inside the right one, an L 40 drawn 20 either side of its axis (22.38 across).
  CAcVuzarodmento::PainelDaTrelica g;
  g.n = 7;
  g.h = 426.95;
  g.Yt = 850;
  g.Yb = 0;
  g.yAlma1 = 125;
  g.yAlma2 = 725;
  g.xAlmaE = 100;
  g.xAlmaD = 14 * 426.95 - 77.3;
  const double inteira = 951.2 * 600 / 850;
  struct Caso {
    int j;
    double largura, esperado;
  };
  const Caso casos[] = {
      // The first: its lower edge from x 100 to 364.17 + 22.38 at the lower stop, 286.55 x 951.20 / 426.95.
      {0, 40, 638.40},
      // The last: its upper edge crosses the right end, its lower one stays whole.
      {13, 40, inteira}, {1, 40, inteira}, {6, 40, inteira},
      // A section so narrow (L 20, 11.19 across) that both edges of the last one cross the right end: the
      // lower one from 13 h + 51.60 at the lower stop to 14 h - 77.3, 298.05 x 951.20 / 426.95.
      {13, 20, 664.03},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(g.DiagonalCortada(c.j, c.largura), c.esperado, 0.02) << c.j << " " << c.largura;
  }
  // Nothing of a diagonal wholly past an end stays.
  g.xAlmaE = 500;
  EXPECT_DOUBLE_EQ(g.DiagonalCortada(0, 40), 0.0);
}

TEST(AcBanzoInferior, CutToTheWholeMillimetreCentredOnItsNodes) {
  // The bottom chord runs m past its end nodes, half a panel inside the truss's ends: (q - 1) Lt/q + 2 m,
  // cut to the millimetre the bill lists and every chain over it reads, its middle the truss's middle.
  struct Caso {
    double Lt, q, m;
    double comprimento, inicio;
  };
  const Caso casos[] = {
      {12000, 6, 120, 10240, 880},           // whole already: 1000 - 120
      {11977.6, 6, 76.2, 10134, 921.8},      // 10133.73 up: 998.13 - 76.2 - 0.27 / 2
      {11976.8, 6, 76.2, 10133, 921.9},      // 10133.07 down: 998.07 - 76.2 + 0.07 / 2
  };
  for (const Caso& c : casos) {
    const ac::BanzoInferiorDaTrelica b = ac::BanzoInferior(c.Lt, c.q, c.m);
    EXPECT_DOUBLE_EQ(b.comprimento, c.comprimento) << c.Lt;
    EXPECT_NEAR(b.inicio, c.inicio, 1e-9) << c.Lt;
    EXPECT_NEAR(b.inicio + b.comprimento / 2, c.Lt / 2, 1e-9) << c.Lt;
  }
}

// ---- small drawings shared by the truss views ----

TEST_F(AcTrelica, BrokenCornerLine) {
  CAcVuzarodmento e;
  const int antes = e.Desenho->ObjectCount();
  e.LinhaQuebrada(100, 0, 10, 1);  // no room above the 10 mm step
  EXPECT_TRUE(Linhas(e, antes).empty());
  e.LinhaQuebrada(100, 0, 30, -1);
  const auto l = Linhas(e, antes);
  ASSERT_EQ(l.size(), 2U);
  const double esperado[2][4] = {{100, 10, 80, 10}, {80, 10, 60, 30}};  // level, then 45 degrees up-left
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(l[i]->colour, 1);
    EXPECT_DOUBLE_EQ(l[i]->start.x, esperado[i][0]);
    EXPECT_DOUBLE_EQ(l[i]->start.y, esperado[i][1]);
    EXPECT_DOUBLE_EQ(l[i]->end.x, esperado[i][2]);
    EXPECT_DOUBLE_EQ(l[i]->end.y, esperado[i][3]);
  }
}

// Lines run into a top chord 100 deep, 80 wide, tf 10, tw 6, whose axis is at (0, 0).
TEST_F(AcTrelica, TrimAtTheTopChord) {
  struct Caso {
    int rotacao;
    double fimDaLinhaQueSobe;    // where the line from below ending at y 20 ends after the trim
    double inicioDaLinhaQueDesce;  // the line from (0, -53) downwards
    bool apagaAsInternas;
  };
  const Caso casos[] = {
      {2, -6, -53, true},   // the chord's inside, from tw below its axis up to its top
      {0, 20, -56, false},  // turned the other way: the band of tw under the chord
      {1, 20, -53, false},
      {3, 20, -53, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotacao);
    CAcVuzarodmento e;
    e.banzo_sup = {5, c.rotacao, 100, 80, 10, 6, 0};
    if (c.rotacao % 2 == 1) e.banzo_sup = {5, c.rotacao, 80, 100, 10, 6, 0};  // the same extents turned
    e.Desenho->AddLine(0, 0, 5, 5, 256, "BYLAYER");  // before the range: stays
    vxDbObject* depois = e.Desenho->LastObject();
    vxDbLine* sobe = nullptr;
    vxDbLine* desce = nullptr;
    e.Desenho->AddLine(0, -200, 0, 20, 256, "BYLAYER");
    sobe = static_cast<vxDbLine*>(e.Desenho->LastObject());
    e.Desenho->AddLine(0, -53, 0, -200, 256, "BYLAYER");
    desce = static_cast<vxDbLine*>(e.Desenho->LastObject());
    e.Desenho->AddLine(10, 0, 20, 10, 256, "BYLAYER");
    vxDbLine* interna = static_cast<vxDbLine*>(e.Desenho->LastObject());
    e.Desenho->AddLine(10, -52, 20, -51, 256, "BYLAYER");
    vxDbLine* naFaixa = static_cast<vxDbLine*>(e.Desenho->LastObject());
    e.Desenho->AddLine(-100, -200, -100, 20, 256, "BYLAYER");  // beside the chord
    vxDbLine* aoLado = static_cast<vxDbLine*>(e.Desenho->LastObject());
    e.RecortaBanzoSup(depois, e.Desenho->LastObject(), 0, 0);
    EXPECT_DOUBLE_EQ(sobe->end.y, c.fimDaLinhaQueSobe);
    EXPECT_DOUBLE_EQ(desce->start.y, c.inicioDaLinhaQueDesce);
    EXPECT_EQ(interna->erased, c.apagaAsInternas);
    EXPECT_EQ(naFaixa->erased, c.rotacao == 0);
    EXPECT_FALSE(aoLado->erased);
    EXPECT_DOUBLE_EQ(aoLado->end.y, 20);
    EXPECT_EQ(Linhas(e).front()->erased, false);
  }
}

TEST_F(AcTrelica, WebStripsUnderTheTopChord) {
  CAcVuzarodmento e;
  e.banzo_sup = {5, 0, 100, 80, 10, 6, 0};  // 100 deep, inner offset 80 - 6
  int antes = e.Desenho->ObjectCount();
  e.DesenhaAbasBanzoSup(0, 0, -50);  // the level is the chord's underside: nothing
  EXPECT_TRUE(Linhas(e, antes).empty());
  e.DesenhaAbasBanzoSup(0, 0, -200);
  const auto l = Linhas(e, antes);
  ASSERT_EQ(l.size(), 8U);
  for (int faixa = 0; faixa < 2; ++faixa) {
    const double x = faixa == 0 ? 0 : 74;
    // bottom, right side up, top, left side down
    const double esperado[4][4] = {
        {x, -200, x + 6, -200}, {x + 6, -200, x + 6, -50}, {x + 6, -50, x, -50}, {x, -50, x, -200}};
    for (int i = 0; i < 4; ++i) {
      const vxDbLine* a = l[faixa * 4 + i];
      EXPECT_EQ(a->colour, 256);
      EXPECT_DOUBLE_EQ(a->start.x, esperado[i][0]);
      EXPECT_DOUBLE_EQ(a->start.y, esperado[i][1]);
      EXPECT_DOUBLE_EQ(a->end.x, esperado[i][2]);
      EXPECT_DOUBLE_EQ(a->end.y, esperado[i][3]);
    }
  }
}

TEST_F(AcTrelica, ConnectorsBillLine) {
  struct Caso {
    const char* tipo;
    const char* conector;
    const char* pesoPerf;
    const char* perfil;
    double compr, peso;
  };
  // The beam's 20 connectors are weighed, whatever weight is given ("pesoconec" 12.7): a rolled
  // channel 100 long at the mass per metre its label names, 20 x 0.1 x 10.6 = 21.2 kg, or without
  // it at that of its drawn section, 2 x 50 x 8 + 84 x 6 = 1304 mm2 x 7850 kg/m3 = 10.2364 kg/m,
  // 20.4728 kg.
  // A stud by its own volume: shank 19 across up to 0.75 x 105 + 5 = 83.75, head 2 x 19 + 6 = 44
  // across over 105 - 83.75 = 21.25; pi/4 (19^2 x 83.75 + 44^2 x 21.25) = 23745.6 + 32311.3 =
  // 56056.9 mm3, x 7850e-9 = 0.440046 kg; the beam's 20 weigh 8.8009 kg.
  const Caso casos[] = {
      {"1", "U 102", "10.6", "", 100, 21.2},
      {"1", "U 102", "", "", 100, 20 * 0.1 * 1304e-6 * 7850},
      {"2", "Stud 19x105", "", "Stud 19x105", 105, 20 * 0.25 * std::numbers::pi * (19.0 * 19 * 83.75 + 44.0 * 44 * 21.25) * 7850e-9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conector);
    CAcVuzarodmento e;
    e.Parametros = {std::string("Conec->tipo=") + c.tipo, std::string("conector=") + c.conector, "Conec->Lcs=100",
                    "Conec->H=105", "Conec->Diam=19", "Conec->d=100", "Conec->bf=50", "Conec->tf=8", "Conec->tw=6",
                    std::string("peso_perf=") + c.pesoPerf, "pesoconec=12.7", "mod_conectores=1", "nconectores=10"};
    e.Dados.nconectores = 20;
    e.MaterialConectoresTrelica();
    ASSERT_EQ(e.Materiais.size(), 1U);
    const auto& l = e.Materiais.front();
    EXPECT_EQ(l.descricao, "Conectores");
    EXPECT_EQ(l.quant, 20);
    EXPECT_EQ(l.perfil, c.perfil);
    EXPECT_DOUBLE_EQ(l.compr, c.compr);
    EXPECT_NEAR(l.peso, c.peso, 1e-4);
    EXPECT_FALSE(l.principal);
  }
  // No line for another type; a channel's length that is no number ends the drawing with nothing
  // added.
  const std::vector<std::string> semLinha[] = {
      {"Conec->tipo=3", "pesoconec=12.7"},
      {"Conec->tipo=1.5", "pesoconec=12.7"},
  };
  for (const auto& p : semLinha) {
    CAcVuzarodmento e;
    for (const auto& l : p) e.Parametros.Add(l);
    e.MaterialConectoresTrelica();
    EXPECT_TRUE(e.Materiais.empty());
  }
  CAcVuzarodmento e;
  for (const char* l : {"Conec->tipo=0", "pesoconec=12.7", "Conec->Lcs="}) e.Parametros.Add(l);
  EXPECT_THROW(e.MaterialConectoresTrelica(), ac::ErroDeConversao);
  EXPECT_TRUE(e.Materiais.empty());
}

// ---- set-up of the truss elevation ----

// A 6 m truss on supports 300 deep with a top flange 200 wide and a web 8 thick; rolled angles
// 3" x 1/4" (6.35), bolts 19.05 in holes 1.5 larger; clearances 2 and 1 mm.
vcl::TStrings Apoios(bool unica, int imagem1, int ligacao) {
  vcl::TStrings p = {"Edit1->Vao=6", "Ap_tipo_cantoneira=0"};
  p.Add(unica ? "Ap_lado=UNICO" : "Ap_lado=SEPARADOS");
  const std::vector<std::string> prefixos = unica ? std::vector<std::string>{"Ap_"}
                                                  : std::vector<std::string>{"Ap_e_", "Ap_d_"};
  for (const std::string& l : prefixos) {
    for (const char* chave :
         {"bw=300", "bfc=200", "tfc=12", "tw=8", "bft=200", "tft=12", "tipo_cantoneira=0",
          "medida_cantoneira=3''  x  1/4''", "diam_parafuso=19.05", "tipo_parafuso=1", "ab_parafuso=35",
          "af_parafuso=70", "num_parafuso=3", "sp_esp=8"}) {
      p.Add(l + chave);
    }
    p.Add(l + "imagem1=" + std::to_string(imagem1));
    p.Add(l + "cantoneira_imagem=" + std::to_string(ligacao));
  }
  return p;
}
vcl::TStrings Configuracao(int singlePlate) {
  return {"folga_p=1.5", "Folgaf1=20", "Folgaf2=10", "single_plate=" + std::to_string(singlePlate)};
}

TEST(AcArranjoDaTrelica, EndOffsetsPerKindConnectionAndPlateVariant) {
  struct Caso {
    int imagem1, ligacao, variante;
    double recuo, comprimento, conectores, inicio;
    double comprimentoUnica;  // one description, where it differs
  };
  // m = 200/2 - 8/2 + 20 = 116; hole 20.55.
  const Caso casos[] = {
      {0, 0, 0, 11.35, 5977.3, 5745.3, 116, 5977.3},  // angles at a beam web: 4 + 6.35 + 1
      {0, 0, 2, 11.35, 5977.3, 5745.3, 116, 5977.3},  // (angles: any variant)
      {0, 1, 0, 23.8, 5952.4, 5720.4, 116, 5952.4},    // 100 + 2 - 4 x 20.55 + 4
      {0, 1, 1, 23.8, 5952.4, 5720.4, 116, 5952.4},
      {0, 1, 2, 123.8, 5752.4, 5752.4, 0, 5752.4},     // 200 + 2 + 4 - 82.2
      {1, 0, 0, 11.35, 5977.3, 5977.3, 0, 5977.3},
      {1, 1, 0, 23.8, 5952.4, 5952.4, 0, 5952.4},
      {1, 1, 2, 123.8, 5752.4, 5752.4, 0, 5752.4},
      {2, 0, 1, 0, 5685.3, 5685.3, 0, 5685.3},         // each end 150 + 6.35 + 1
      // each end 17.8 + 1 + 150: the plate stands F2 off the column's face, where it is drawn
      {2, 1, 0, 17.8, 5662.4, 5662.4, 0, 5662.4},
      {2, 1, 2, 117.8, 5462.4, 5462.4, 0, 5456.4},     // 117.8 + 1 + 150; one description 117.8 + 4 + 150
  };
  const BarraTrelica banzo{5, 0, 100, 80, 10, 6, 0};
  for (const Caso& c : casos) {
    for (bool unica : {false, true}) {
      SCOPED_TRACE("kind " + std::to_string(c.imagem1) + (c.ligacao == 0 ? " angles" : " plate") + " variant " +
                   std::to_string(c.variante) + (unica ? ", one description" : ", apart"));
      const ArranjoDaTrelica a =
          MontaArranjoDaTrelica(Apoios(unica, c.imagem1, c.ligacao), Configuracao(c.variante), 1.0, banzo);
      EXPECT_EQ(a.apoios_distintos, !unica);
      EXPECT_DOUBLE_EQ(a.vao, 6000);
      EXPECT_NEAR(a.apoio_e.recuo, c.recuo, 1e-4);
      EXPECT_NEAR(a.apoio_d.recuo, c.recuo, 1e-4);
      EXPECT_NEAR(a.comprimento_trelica, unica ? c.comprimentoUnica : c.comprimento, 1e-4);
      EXPECT_NEAR(a.comprimento_conectores,
                  c.comprimento == c.conectores ? (unica ? c.comprimentoUnica : c.comprimento) : c.conectores, 1e-4);
      EXPECT_DOUBLE_EQ(a.inicio_conectores, c.inicio);
      EXPECT_EQ(a.apoio_e.recortes_nulos, c.imagem1 == 0 && c.ligacao == 1 && c.variante == 2);
      EXPECT_EQ(a.apoio_d.recortes_nulos, a.apoio_e.recortes_nulos);
      // Angles at both ends described together take no plate variant.
      EXPECT_EQ(a.single_plate, unica && c.ligacao == 0 ? 0 : c.variante);
      EXPECT_DOUBLE_EQ(a.apoio_e.cant_esp, c.ligacao == 0 ? 6.35 : 0.0);
    }
  }
}

TEST(AcArranjoDaTrelica, SupportEndsAsDescribed) {
  const BarraTrelica banzo{5, 0, 100, 80, 10, 6, 0};
  // Apart: a plate (variant 1) at a beam web on the left, angles at a column flange on the right.
  const vcl::TStrings p = Apoios(false, 0, 1);
  vcl::TStrings q;
  for (int i = 0; i < p.Count(); ++i) {
    const std::string l = p[i];
    if (l == "Ap_d_imagem1=0" || l == "Ap_d_cantoneira_imagem=1") continue;
    q.Add(l);
  }
  q.Add("Ap_d_imagem1=2");
  q.Add("Ap_d_cantoneira_imagem=0");
  q.Add("Nome=VM-1");
  q.Add("banzo_sup=VSE 300");
  // The beams ordered are a whole count: 2.9 is none, refused naming its key; "2.0" is 2.
  vcl::TStrings fracao = q;
  fracao.Add("Quantidade=2.9");
  EXPECT_THROW(MontaArranjoDaTrelica(fracao, Configuracao(1), 1.0, banzo), ac::ErroDeConversao);
  q.Add("Quantidade=2.0");
  ArranjoDaTrelica a = MontaArranjoDaTrelica(q, Configuracao(1), 1.0, banzo);
  EXPECT_NEAR(a.apoio_e.recuo, 23.8, 1e-4);
  EXPECT_NEAR(a.apoio_d.recuo, 0, 1e-4);
  EXPECT_NEAR(a.apoio_d.folga, 157.35, 1e-4);
  EXPECT_NEAR(a.comprimento_trelica, 6000 - 23.8 - 157.35, 1e-4);
  EXPECT_NEAR(a.comprimento_conectores, 6000 - 139.8 - 157.35, 1e-4);
  EXPECT_DOUBLE_EQ(a.inicio_conectores, 116);
  EXPECT_EQ(a.single_plate, 1);  // kept for an end with angles when described apart
  EXPECT_EQ(a.quantidade, 2);
  EXPECT_EQ(a.nome, "VM-1");
  EXPECT_EQ(a.apoio_e.nome_parafuso, "A325");
  EXPECT_NEAR(a.apoio_e.raio_parafuso, 9.525, 1e-6);
  EXPECT_EQ(a.apoio_d.medida_cantoneira, "3''  x  1/4''");
  EXPECT_DOUBLE_EQ(a.apoio_d.cant_aba, 75);
  EXPECT_EQ(a.apoio_d.familia_cantoneira, 26);
  // The top chord as the elevation reads it: drawn as "CS", inner offset 80 - 6, web gap 6 + 74.
  EXPECT_EQ(a.banzo.familia, kCS);
  EXPECT_DOUBLE_EQ(a.banzo.recuo, 74);
  EXPECT_DOUBLE_EQ(a.banzo.alma, 80);
  EXPECT_DOUBLE_EQ(a.banzo.altura, 100);
  EXPECT_DOUBLE_EQ(a.banzo.largura, 80);
  EXPECT_DOUBLE_EQ(a.banzo.espessura, 6);

  // One description: the right end is the left one but for the angle's designation.
  a = MontaArranjoDaTrelica(Apoios(true, 0, 0), Configuracao(2), 1.0, banzo);
  EXPECT_EQ(a.apoio_e.medida_cantoneira, "3''  x  1/4''");
  EXPECT_EQ(a.apoio_d.medida_cantoneira, "");
  EXPECT_DOUBLE_EQ(a.apoio_d.cant_esp, 6.35);
  EXPECT_DOUBLE_EQ(a.apoio_d.bfc, 200);

  // Typed angle sizes: by the single description's key, also for ends described apart.
  struct Caso {
    bool unica;
    const char* tipoUnico;
    const char* tipoDaPonta;
    double esp;
    int familia;
  };
  const Caso casos[] = {
      {true, "1", nullptr, 8, 5},
      {false, "1", nullptr, 7, 26},      // the family by the end's own key, the sizes typed
      {false, "0", "1", 6.35, 5},        // the end's own key alone: family 5, table sizes
      {false, "0", nullptr, 6.35, 26},
  };
  for (const Caso& c : casos) {
    vcl::TStrings r;
    r.Add(std::string("Ap_tipo_cantoneira=") + c.tipoUnico);
    if (c.tipoDaPonta) r.Add(std::string("Ap_e_tipo_cantoneira=") + c.tipoDaPonta);
    for (const char* l : {"Ap_cantff_aba=80", "Ap_cantff_esp=8", "Ap_e_cantff_aba=70", "Ap_e_cantff_esp=7"}) r.Add(l);
    const vcl::TStrings base = Apoios(c.unica, 0, 0);
    for (int i = 0; i < base.Count(); ++i) r.Add(base[i]);
    const ArranjoDaTrelica b = MontaArranjoDaTrelica(r, Configuracao(0), 1.0, banzo);
    EXPECT_DOUBLE_EQ(b.apoio_e.cant_esp, c.esp) << c.unica << c.tipoUnico;
    EXPECT_EQ(b.apoio_e.familia_cantoneira, c.familia) << c.unica << c.tipoUnico;
  }

  // The connections' set-back from the chord's top, and texts compared exactly.
  struct Afastamento {
    std::vector<std::string> c;
    double afst;
  };
  const Afastamento afastamentos[] = {{{"Afst_tipo=0", "Afst_sup=50"}, 0}, {{"Afst_sup=50"}, 50},
                                      {{"Afst_tipo=1", "Afst_sup=50"}, 50}};
  for (const Afastamento& f : afastamentos) {
    vcl::TStrings c = Configuracao(0);
    for (const auto& l : f.c) c.Add(l);
    EXPECT_DOUBLE_EQ(MontaArranjoDaTrelica(Apoios(true, 1, 0), c, 1.0, banzo).afst_sup, f.afst);
  }
  vcl::TStrings minusculo = Apoios(false, 1, 0);
  minusculo.Add("Ap_lado=unico");
  EXPECT_TRUE(MontaArranjoDaTrelica(minusculo, Configuracao(0), 1.0, banzo).apoios_distintos);
}

TEST(AcArranjoDaTrelica, ValuesOutsideTheTablesEndTheDrawing) {
  const BarraTrelica banzo{5, 0, 100, 80, 10, 6, 0};
  struct Caso {
    bool unica;
    const char* chave;
    const char* texto;
    int singlePlate;
    int ligacao = 0;  // of the base description: 0 angles, 1 a plate
  };
  const Caso casos[] = {
      {true, "Ap_imagem1", "", 0},       {true, "Ap_imagem1", "1.0", 0},   {true, "Ap_imagem1", "3", 0},
      {false, "Ap_e_imagem1", "abc", 0}, {false, "Ap_d_imagem1", "-1", 0},
      {true, "Ap_cantoneira_imagem", "2", 0},
      {true, "Ap_medida_cantoneira", "3'' x 1/4''", 0},
      {false, "Ap_d_medida_cantoneira", "9''  x  1''", 0},
      {true, "Ap_cantoneira_imagem", "1", 3},  // a plate of an unknown variant
      {true, "Ap_num_parafuso", "1e9", 0},     // a row no connection holds
      {false, "Ap_d_num_parafuso", "201", 0},
      {true, "Ap_sp_esp", "", 0, 1},  // a plate of no thickness cannot be built
      {false, "Ap_d_sp_esp", "-8", 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.texto);
    vcl::TStrings p;
    p.Add(std::string(c.chave) + "=" + c.texto);  // the first of a name is the one read
    const vcl::TStrings base = Apoios(c.unica, 0, c.ligacao);
    for (int i = 0; i < base.Count(); ++i) p.Add(base[i]);
    EXPECT_THROW(MontaArranjoDaTrelica(p, Configuracao(c.singlePlate), 1.0, banzo), ac::ErroDeConversao);
  }
}

// ---- the web and the bottom chord in elevation ----

// The horizontal dimensions drawn from index `desde` on, as (smaller x, larger x) pairs.
std::vector<std::pair<double, double>> CotasHorizontais(const CAcVuzarodmento& e, int desde) {
  std::vector<std::pair<double, double>> v;
  for (const vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension", nullptr, desde)) {
    const double a = d->points[3].x, b = d->points[4].x;
    if (std::fabs(a - b) > 0.01) v.emplace_back(std::min(a, b), std::max(a, b));
  }
  return v;
}

// The node lines of the web drawn from index `desde` on (the sloping and upright ones).
std::vector<vxDbLine*> LinhasDeNoDaAlma(const CAcVuzarodmento& e, int desde) {
  std::vector<vxDbLine*> v;
  for (vxDbLine* l : Linhas(e, desde)) {
    if (l->colour == 5 && l->linetype == "ACAD_ISO04W100" && std::fabs(l->start.y - l->end.y) > 1) v.push_back(l);
  }
  return v;
}

// A 12 m truss of 6 panels on angles 3" x 1/4" at supporting-beam webs 8 thick, described once.
CAcVuzarodmento* TrelicaDe12m(CAcVuzarodmento& e, const std::string& modelo) {
  e.Parametros = Trelica(modelo, "6");
  for (const char* l : {"Ap_lado=UNICO", "Ap_tw=8", "Ap_bfc=200", "Ap_imagem1=0", "Ap_cantoneira_imagem=0",
                        "Ap_tipo_cantoneira=0", "Ap_medida_cantoneira=3''  x  1/4''", "diag_d=60"}) {
    e.Parametros.Insert(0, l);
  }
  e.Configuracao = {"Folgaf2=10"};
  e.LeBarrasTrelica();
  e.GeometriaTrelica();
  e.PreparaArranjoTrelica();
  return &e;
}

TEST_F(AcTrelica, BottomChordAndItsChainsOfTheWorkedTruss) {
  CAcVuzarodmento e;
  TrelicaDe12m(e, "1");
  const CAcVuzarodmento::PainelDaTrelica g = e.Painel(0, 1500);
  EXPECT_NEAR(g.eE, 11.35, 1e-9);
  EXPECT_NEAR(g.p, 1996.2167, 1e-4);
  EXPECT_NEAR(g.h, 998.1083, 1e-4);
  const int antes = e.Desenho->ObjectCount();
  e.DesenhaBanzos(0, 1500);
  const auto cotas = CotasHorizontais(e, antes);
  ASSERT_EQ(cotas.size(), 10U);  // three of offset 300, the chord's start, five panels, its end
  // The chord 5 panels + 2 x 90 = 10161.08 between its ends, cut to 10161 about the same middle: from
  // 908.1083 + 0.0417 to 11069.1917 - 0.0417.
  const std::pair<double, double> esperadas[] = {
      {11.35, 908.15},       {908.15, 11069.15},     {11069.15, 11965.95},   {908.15, 998.1083},
      {998.1083, 2994.325},  {2994.325, 4990.5417},  {4990.5417, 6986.7583}, {6986.7583, 8982.975},
      {8982.975, 10979.1917}, {10979.1917, 11069.15}};
  for (std::size_t i = 0; i < cotas.size(); ++i) {
    EXPECT_NEAR(cotas[i].first, esperadas[i].first, 1e-4) << i;
    EXPECT_NEAR(cotas[i].second, esperadas[i].second, 1e-4) << i;
  }
  EXPECT_TRUE(teste::TemTexto(e, "2L 50x3"));
}

TEST_F(AcTrelica, ATrussWithNoWebBetweenItsChordsEndsTheDrawing) {
  // The web stops 100 short of each chord: at the worked truss's depth of 600 the web keeps
  // yAlma2 - yAlma1 of it, so a depth that much shallower leaves none, and a millimetre more leaves one.
  CAcVuzarodmento e;
  TrelicaDe12m(e, "1");
  const CAcVuzarodmento::PainelDaTrelica g = e.Painel(0, 1500);
  const double semAlma = e.altura_trelica - (g.yAlma2 - g.yAlma1);
  for (const auto& [altura, desenha] : {std::pair{semAlma + 1.0, true}, std::pair{semAlma, false}, std::pair{100.0, false}}) {
    SCOPED_TRACE(altura);
    e.altura_trelica = altura;
    if (desenha) {
      EXPECT_NEAR(e.Painel(0, 1500).yAlma2 - e.Painel(0, 1500).yAlma1, 1.0, 1e-6);
      EXPECT_GT(e.PainelReal().DiagonalCortada(), 0.0);
      continue;
    }
    try {
      e.Painel(0, 1500);
      ADD_FAILURE() << "a truss with no web drew";
    } catch (const ac::ErroDeConversao& erro) {
      EXPECT_NE(std::string(erro.what()).find("(Altura_trelica) leaves"), std::string::npos) << erro.what();
    }
  }
}

TEST_F(AcTrelica, WebNodesOnTheChordsOfTheDrawnTruss) {
  struct Caso {
    const char* nome;
    bool separados;
    double comprimento;  // the drawn truss: nodes from 0 to here
    double eD;           // the right end's gap
  };
  const Caso casos[] = {
      {"one description, angles at beam webs", false, 11977.3, 11.35},
      // A plate at a beam web on the left, angles at a column flange on the right: each end's own
      // allowance, and the web spans the drawn chords.
      {"apart, plate and column flange", true, 12000 - 23.8 - 157.35, 157.35},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    if (c.separados) {
      e.Parametros = Trelica("2", "6");
      e.Parametros.Insert(0, "diag_d=60");
      const vcl::TStrings apoios = Apoios(false, 0, 1);
      for (int i = 0; i < apoios.Count(); ++i) {
        const std::string l = apoios[i];
        if (l == "Ap_d_imagem1=0" || l == "Ap_d_cantoneira_imagem=1" || l.rfind("Edit1", 0) == 0) continue;
        e.Parametros.Add(l);
      }
      e.Parametros.Add("Ap_d_imagem1=2");
      e.Parametros.Add("Ap_d_cantoneira_imagem=0");
      e.Configuracao = Configuracao(1);
      e.LeBarrasTrelica();
      e.GeometriaTrelica();
      e.PreparaArranjoTrelica();
    } else {
      TrelicaDe12m(e, "2");
    }
    EXPECT_NEAR(e.Arranjo.comprimento_trelica, c.comprimento, 1e-4);
    int antes = e.Desenho->ObjectCount();
    e.DesenhaDiagonais(0, 1500);
    const auto diagonais = LinhasDeNoDaAlma(e, antes);
    ASSERT_EQ(diagonais.size(), 12U);
    double menor = 1e9, maior = -1e9;
    for (const vxDbLine* l : diagonais) {
      menor = std::min({menor, l->start.x, l->end.x});
      maior = std::max({maior, l->start.x, l->end.x});
    }
    EXPECT_NEAR(menor, 0, 1e-9);
    EXPECT_NEAR(maior, c.comprimento, 1e-4);
    EXPECT_EQ(diagonais.front()->layer, "PERFIL");  // after members drawn with end lines

    antes = e.Desenho->ObjectCount();
    e.DesenhaMontantes(0, 1500);
    const auto montantes = LinhasDeNoDaAlma(e, antes);
    ASSERT_EQ(montantes.size(), 11U);  // at every interior node
    EXPECT_NEAR(montantes.back()->start.x, c.comprimento * 11 / 12, 1e-4);

    antes = e.Desenho->ObjectCount();
    e.DesenhaBanzos(0, 1500);
    const auto cotas = CotasHorizontais(e, antes);
    ASSERT_GE(cotas.size(), 3U);
    // The bottom chord around its end nodes, a past each, cut to the millimetre about the middle.
    const double a = 1.5 * 60, h = c.comprimento / 12, corte = std::round(c.comprimento - 2 * h + 2 * a);
    EXPECT_NEAR(cotas[1].first, c.comprimento / 2 - corte / 2, 1e-4);
    EXPECT_NEAR(cotas[1].second, c.comprimento / 2 + corte / 2, 1e-4);
    EXPECT_NEAR(cotas[2].second, c.comprimento - c.eD, 1e-4);
  }
}

TEST(AcTrelicaMontantes, PositionsOfTheVerticals) {
  struct Caso {
    const char* modelo;
    double q;
    std::vector<double> x;  // panel 100
  };
  const Caso casos[] = {
      {"3", 1, {}},         {"2", 1, {50}},       {"3", 3, {100, 200}},
      {"2", 2, {50, 100, 150}}, {"10", 1.5, {50, 100}}, {"3", 2.5, {100, 200}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(PosicoesDosMontantes(c.modelo, c.q, 100), c.x) << c.modelo << " " << c.q;
  }
}

TEST_F(AcTrelica, BillOfTheOrderOfTrussBeams) {
  CAcVuzarodmento e;
  e.Parametros = {"Quantidade=3", "Nome=VT-1"};
  e.Materiais = {{1, "2L 50x4", "Banzo Superior", 12000, 60.0, true},
                 {12, "L 40x3", "Diagonal", 1141.27, 12.34, true},
                 {2, "2L 3''  x  1/4''", "Cantoneira de Apoio", 210, 2.5, false},
                 {2, "2L 3''  x  1/4''", "Cantoneira de Apoio", 210, 2.5, false},
                 {8, "Paraf. A325 \u00D819.05", "Parafusos: A325", 0, 0, false}};
  e.ListaMaterialTrelica();
  std::vector<std::string> celulas;
  for (const vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) celulas.push_back(t->contents);
  ASSERT_EQ(celulas.size(), 1U + 5U + 4U * 5U);
  // The order, as on the solid-web bill: every line for the three beams the title marks "(3x)", in
  // the order the lines were made; equal neighbours merged with the weight of both; no length for
  // the bolts; weights "0.#" (3 x 12.34 = 37.02 -> "37").
  EXPECT_EQ(celulas[0], "LISTA DE MATERIAL - VT-1  (3x)");
  const std::vector<std::string> corpo = {
      "Banzo Superior",      "3", "2L 50x4",           "12000", "180",
      "Diagonal",            "36", "L 40x3",           "1141", "37",
      "Cantoneira de Apoio", "12", "2L 3''  x  1/4''",  "210",   "15",
      "Parafusos: A325",     "24", "Paraf. A325 \u00D819.05", "", "0"};
  EXPECT_EQ(std::vector<std::string>(celulas.begin() + 6, celulas.end()), corpo);
}

// ---- the elevation between the supports ----

// A 12 m truss whose top chord is 100 deep on supports with a top flange 180 wide, webs 8 and
// flanges 12 thick, described once; angles 3" x 1/4", three bolts 19.05 at 35 + 2 x 70.
struct ElevacaoDeTeste {
  CAcVuzarodmento e;
  explicit ElevacaoDeTeste(const std::vector<std::string>& extras, const std::vector<std::string>& config = {}) {
    for (const std::string& l : extras) e.Parametros.Add(l);
    for (const char* l :
         {"Modelo=1", "Nome=VT-9", "Quantidade=2", "Edit1->Vao=12", "Altura_trelica=0.6", "Q_modulos=6",
          "banzo_sup=2L 80", "banzo_sup_tipo=5", "banzo_sup_d=100", "banzo_sup_bf=80", "banzo_sup_tw=6",
          "banzo_inf=2L 60", "banzo_inf_tipo=5", "banzo_inf_d=60", "banzo_inf_bf=60", "diag=L 50",
          "diag_tipo=5", "diag_d=50", "diag_bf=50", "Vg_Quantidade=0", "Ap_lado=UNICO", "Ap_bw=410", "Ap_bfc=180",
          "Ap_tw=8", "Ap_tfc=12", "Ap_bft=180", "Ap_tft=12", "Ap_imagem1=0", "Ap_cantoneira_imagem=0",
          "Ap_tipo_cantoneira=0", "Ap_medida_cantoneira=3''  x  1/4''", "Ap_num_parafuso=3",
          "Ap_diam_parafuso=19.05", "Ap_tipo_parafuso=1", "Ap_ab_parafuso=35", "Ap_af_parafuso=70",
          "Ap_sp_esp=8", "Conec->tipo=3"}) {
      e.Parametros.Add(l);
    }
    for (const std::string& l : config) e.Configuracao.Add(l);
    for (const char* l : {"folga_p=1.5", "Folgaf1=10", "Folgaf2=10", "single_plate=1", "Afst_tipo=0",
                          "parafusada=1"}) {
      e.Configuracao.Add(l);
    }
    e.LeBarrasTrelica();
    e.GeometriaTrelica();
    e.PreparaArranjoTrelica();
  }
  std::size_t Notas(const std::string& texto) const {
    std::size_t n = 0;
    for (const vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) n += t->contents == texto;
    return n;
  }
};

TEST_F(AcTrelica, ChordEndsAndConnectionsInTheElevation) {
  struct Caso {
    const char* nome;
    std::vector<std::string> p, c;
    double recorteSup, recorteComp, recorteInf;
    double deslocamento;   // the left support's reference line to the truss end
    const char* nota;      // both ends' offset notes
    int quebras;           // red lines: the break marks (two each) or the notch closings
  };
  const Caso casos[] = {
      // The supporting beam clears the chord: a top cope only, and the break mark where the
      // angles reach below the chord (1550 - 210 + 35 = 1375, more than 10 under its face 1450).
      {"beam web, angles", {}, {}, 32, 106, 0, 11.35, "(- 11.35)", 4},
      // Too shallow to clear it: a bottom cope above its lower flange, 100 - 120 + 32.
      {"shallow beam web, angles", {"Ap_bw=120"}, {}, 32, 106, 12, 11.35, "(- 11.35)", 0},
      // A plate: the bottom cope over its corner; offset 90 + 1 - 4 x 20.55 + 4.
      {"beam web, plate", {"Ap_cantoneira_imagem=1"}, {}, 32, 106, 32, 12.8, "(- 12.8)", 0},
      // A plate as wide as the supporting flange: the chord's flange notched, no copes; offset
      // 180 + 1 + 4 - 82.2.
      {"beam web, wide plate", {"Ap_cantoneira_imagem=1"}, {"single_plate=2"}, 0, 0, 0, 102.8, "(- 102.8)", 2},
      {"column web, angles", {"Ap_imagem1=1"}, {}, 0, 0, 0, 11.35, "(- 11.35)", 0},
      // At a column flange the note measures from its axis to the truss's end, the length the truss
      // loses there: 6.35 + 1 + 410 / 2 (it read "(- 205)", the angles and the clearance left out).
      {"column flange, angles", {"Ap_imagem1=2"}, {}, 0, 0, 0, 6.35 + 1 + 205, "(- 212.35)", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ElevacaoDeTeste t(c.p, c.c);
    CAcVuzarodmento& e = t.e;
    e.DesenhaElevacaoTrelica(0, 1500);
    for (const DadosApoio* a : {&e.Arranjo.apoio_e, &e.Arranjo.apoio_d}) {
      EXPECT_DOUBLE_EQ(a->recorte_sup, c.recorteSup);
      EXPECT_DOUBLE_EQ(a->recorte_comp, c.recorteComp);
      EXPECT_DOUBLE_EQ(a->recorte_inf, c.recorteInf);
      EXPECT_TRUE(a->parafuso_a325);
    }
    EXPECT_DOUBLE_EQ(e.RecorteInferior, c.recorteInf);
    EXPECT_NEAR(e.DeslocamentoEsquerdo, c.deslocamento, 1e-4);
    EXPECT_EQ(t.Notas(c.nota), 2U);
    std::size_t vermelhas = 0;
    for (const vxDbLine* l : Linhas(e)) vermelhas += l->colour == 1;
    EXPECT_EQ(vermelhas, static_cast<std::size_t>(c.quebras));
    if (c.quebras == 2) {
      for (const vxDbLine* l : Linhas(e)) {
        if (l->colour == 1) {
          EXPECT_EQ(l->layer, "EIXO");
        }
      }
    }
  }
}

TEST_F(AcTrelica, TitleLengthPositionsAndConnectorsOfTheElevation) {
  ElevacaoDeTeste t({"Conec->tipo=2", "Conec->Diam=19", "Conec->H=105", "nconectores=40", "dis_conectores=30",
                     "conector=STB 105 x 19", "pesoconec=12", "mod_conectores=0"});
  CAcVuzarodmento& e = t.e;
  e.LeParametros();
  e.DesenhaElevacaoTrelica(0, 1500);
  const double comprimento = 12000 - 2 * 11.35;
  EXPECT_TRUE(teste::TemTexto(e, "VT-9  (2x)  / L = 12000"));
  ASSERT_EQ(e.Posicoes.size(), 2u);
  EXPECT_EQ(e.Posicoes[0], (CAcVuzarodmento::PosicaoNaCadeia{0, 0}));
  EXPECT_EQ(e.Posicoes[1], (CAcVuzarodmento::PosicaoNaCadeia{comprimento, comprimento}));
  EXPECT_DOUBLE_EQ(e.ComprimentoDesenhado, comprimento);
  EXPECT_DOUBLE_EQ(e.ComprimentoVerdadeiro, comprimento);
  // The connector run and the length it stands for: the span less each end's allowance and flange.
  EXPECT_NEAR(e.ZonaConectores, 12000 - 2 * (11.35 + 106), 1e-4);
  const auto* conectores = Linha(e, "Conectores");
  ASSERT_TRUE(conectores);
  EXPECT_NEAR(conectores->peso, 40 * ac::MassaDoStudBolt(19, 105), 1e-9);  // by the studs' volume, not "pesoconec"
  // The overall length in whole millimetres.
  bool achou = false;
  for (const vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
    achou = achou || d->textOverride == "11977";
  }
  EXPECT_TRUE(achou);
}

// The bolt callouts beside the lower elevation: one for supports described together (a plate's
// 220 left of the truss end, the angles' 150 right of the other end), one per end described apart
// (170 left of the left angle face; 150 right of a right plate, 200 right of right angles), each at
// its end's top hole or, for bolts hung from the top, at the chord's top face less "Afst_sup".
TEST_F(AcTrelica, BoltCalloutsOfTheSupports) {
  // The keys of an end described apart, from the one description of ElevacaoDeTeste.
  const auto aParte = [](const char* ligacao) {
    std::vector<std::string> v = {"Ap_lado=SEPARADOS"};
    for (const char* lado : {"Ap_e_", "Ap_d_"}) {
      for (const char* k : {"bw=410", "bfc=180", "tw=8", "tfc=12", "bft=180", "tft=12", "imagem1=0",
                            "tipo_cantoneira=0", "medida_cantoneira=3''  x  1/4''", "num_parafuso=3",
                            "diam_parafuso=19.05", "tipo_parafuso=1", "ab_parafuso=35", "af_parafuso=70",
                            "sp_esp=8"}) {
        v.push_back(std::string(lado) + k);
      }
    }
    v.push_back("Ap_e_cantoneira_imagem=0");
    v.push_back(std::string("Ap_d_cantoneira_imagem=") + ligacao);
    return v;
  };
  struct Chamada {
    const char* texto;
    bool naDireita;     // measured from the right truss end, else from the left one
    double x, y;        // of the leader's end, x from that end
    int anexo;          // of the count: 9 left of the leader's end, 7 right of it
  };
  struct Caso {
    const char* nome;
    std::vector<std::string> apoios, configuracao;
    std::vector<Chamada> chamadas;
  };
  // The chord's top face at 1550; a row of 3 bolts 210 long, its top hole 35 below its top; the
  // angles' face 6.35 + 1 from the truss end.
  const Caso casos[] = {
      {"one description, a plate centred on the chord (variant 0)", {"Ap_cantoneira_imagem=1"}, {"single_plate=0"},
       {{"3 paraf. ", false, -220, 1500 + 105 - 35, 9}}},
      {"one description, angles hung from the top", {}, {"Afst_tipo=1", "Afst_sup=60"},
       {{"6 paraf. ", true, 7.35 + 150, 1490, 7}}},
      // Ends described apart have their support sections beside them: the leader rises from the top hole
      // to 250 over the chord's top, 1800, clear of the sections' dimensions.
      {"apart, angles and a plate hung from the top", aParte("1"), {"Afst_tipo=1", "Afst_sup=60"},
       {{"6 paraf. ", false, -7.35 - 170, 1800, 9}, {"3 paraf. ", true, 150, 1800, 7}}},
      {"apart, angles at both ends", aParte("0"), {"Afst_tipo=1", "Afst_sup=60"},
       {{"6 paraf. ", false, -7.35 - 170, 1800, 9}, {"6 paraf. ", true, 7.35 + 200, 1800, 7}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ElevacaoDeTeste t(c.apoios, c.configuracao);
    CAcVuzarodmento& e = t.e;
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaChamadasEPlantaTrelica(0, 1500);
    // The count stands in its leader's block; the grade under the leader's end, on the model.
    std::vector<std::string> contagens;
    std::vector<const vxDbMText*> graus;
    for (const vxDbMText* m : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText", nullptr, antes)) {
      if (m->contents.find(" paraf. \u00f8") != std::string::npos) contagens.push_back(m->contents);
      if (m->contents == "A325") graus.push_back(m);
    }
    ASSERT_EQ(contagens.size(), c.chamadas.size());
    ASSERT_EQ(graus.size(), c.chamadas.size());
    for (std::size_t i = 0; i < graus.size(); ++i) {
      const Chamada& esperada = c.chamadas[i];
      const bool aDireita = esperada.anexo == 7;  // the text runs right of the leader's end
      const double x = esperada.x + (esperada.naDireita ? e.Arranjo.comprimento_trelica : 0.0);
      EXPECT_EQ(contagens[i].rfind(esperada.texto, 0), 0u) << contagens[i];
      EXPECT_NEAR(graus[i]->insertionPoint.x, aDireita ? x + 79 : x - 100, 1e-9) << i;
      EXPECT_NEAR(graus[i]->insertionPoint.y, esperada.y - 25, 1e-9) << i;
      EXPECT_EQ(graus[i]->attachmentPoint, aDireita ? 4 : 6) << i;
    }
  }
}

TEST_F(AcTrelica, SupportSectionHolesStandAsInTheElevation) {
  // Both ends apart, each a plate against a W 410 web with 2 bolts, ab 35, af 70. The chord's top
  // face at 1500 + 100 / 2 = 1550; the supporting beam's top level with it, its mid-depth at
  // 1550 - 410 / 2 = 1345. The plates of variants 1 and 2 are centred there ("Afst_tipo" "0"): holes
  // at 1345 + 35 = 1380 and 1310. The section drew its W and plate on the chord's axis 1500, holes
  // at 1535 and 1465, the lower one 15 above the chord's bottom face while its chain read 1380.
  // Hung ("Afst_tipo" "1", Afst_sup 60): the top hole 60 under the chord's top, 1490 and 1420.
  // Variant 0 is centred on the chord's axis (1535, 1465) in the lower views; the upper elevation centred
  // it on the beam's mid-depth (1380, 1310) and now follows the lower one.
  std::vector<std::string> apoios = {"Ap_lado=SEPARADOS"};
  for (const char* lado : {"Ap_e_", "Ap_d_"}) {
    for (const char* k : {"bw=410", "bfc=180", "tw=8", "tfc=12", "bft=180", "tft=12", "imagem1=0",
                          "cantoneira_imagem=1", "tipo_cantoneira=0", "medida_cantoneira=3''  x  1/4''",
                          "num_parafuso=2", "diam_parafuso=19.05", "tipo_parafuso=1", "ab_parafuso=35",
                          "af_parafuso=70", "sp_esp=8", "tipo_perfil=1"}) {
      apoios.push_back(std::string(lado) + k);
    }
  }
  struct Caso {
    const char* nome;
    std::vector<std::string> configuracao;
    std::vector<double> furos;  // each end's hole heights, top first
  };
  const Caso casos[] = {
      {"variant 1, centred", {"single_plate=1"}, {1380, 1310}},
      {"variant 2, centred", {"single_plate=2"}, {1380, 1310}},
      {"variant 1, hung", {"single_plate=1", "Afst_tipo=1", "Afst_sup=60"}, {1490, 1420}},
      {"variant 0, centred", {"single_plate=0"}, {1535, 1465}},
  };
  constexpr double kRaioDoFuro = (19.05 + 1.5) / 2;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ElevacaoDeTeste t(apoios, c.configuracao);
    CAcVuzarodmento& e = t.e;
    const double xR = e.Arranjo.comprimento_trelica;
    // The holes drawn since `desde`, of one end (left of the truss's middle or right of it), in the
    // band of 4000 from `base` (the lower views over the details hung 3000 below, or the upper view).
    const auto furos = [&](int desde, bool esquerdo, bool fora, double base = 0.0) {
      std::vector<double> ys;
      for (const vxDbCircle* f : teste::ObjetosDesenhados<vxDbCircle>(e, "vxDbCircle", nullptr, desde)) {
        const bool naEsquerda = f->centre.x < xR / 2, alemDaPonta = f->centre.x < 0 || f->centre.x > xR;
        if (std::abs(f->radius - kRaioDoFuro) > 1e-4 || f->centre.y < base || f->centre.y > base + 4000 ||
            naEsquerda != esquerdo) {
          continue;
        }
        if (alemDaPonta == fora) ys.push_back(f->centre.y);
      }
      std::sort(ys.rbegin(), ys.rend());
      return ys;
    };
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaElevacaoTrelica(0, 1500);
    const int depois = e.Desenho->ObjectCount();
    e.DesenhaSecoesDeApoioTrelica(0, 1500);
    const int doCorte = e.Desenho->ObjectCount();
    e.DesenhaApoiosTrelica(0, 5500);
    for (const bool esquerdo : {true, false}) {
      const std::vector<double> acima = furos(doCorte, esquerdo, false, 4000);
      ASSERT_EQ(acima.size(), c.furos.size());
      for (std::size_t i = 0; i < c.furos.size(); ++i) EXPECT_NEAR(acima[i] - 4000, c.furos[i], 1e-6) << "upper " << i;
    }
    for (const bool esquerdo : {true, false}) {
      SCOPED_TRACE(esquerdo ? "left" : "right");
      const std::vector<double> elevacao = furos(antes, esquerdo, false), secao = furos(depois, esquerdo, true);
      ASSERT_EQ(elevacao.size(), c.furos.size());
      ASSERT_EQ(secao.size(), c.furos.size());
      for (std::size_t i = 0; i < c.furos.size(); ++i) {
        EXPECT_NEAR(elevacao[i], c.furos[i], 1e-6) << i;
        EXPECT_NEAR(secao[i], c.furos[i], 1e-6) << i;
      }
    }
  }
}

TEST_F(AcTrelica, ElevationReadsItsStrictKeys) {
  for (const char* chave : {"Vg_Quantidade=", "Edit1->Vao=12,0"}) {
    ElevacaoDeTeste t({chave});
    EXPECT_THROW(t.e.DesenhaElevacaoTrelica(0, 1500), ac::ErroDeConversao) << chave;
  }
}

// The leaders' insertion points (a leader is a block inserted at its arrow) drawn from `desde` on.
std::vector<std::pair<double, double>> Setas(const CAcVuzarodmento& e, int desde = 0) {
  std::vector<std::pair<double, double>> v;
  for (const vxDbBlockReference* r : teste::ObjetosDoModelo<vxDbBlockReference>(e, "vxDbBlockReference", nullptr, desde)) {
    v.emplace_back(r->insertionPoint.x, r->insertionPoint.y);
  }
  return v;
}

TEST_F(AcTrelica, NotesWeldMarksAndCopeDimensionsOfTheEnds) {
  const double xR = 12000 - 2 * 11.35;
  struct Caso {
    const char* nome;
    std::vector<std::string> p, c;
    std::vector<std::pair<double, double>> setas;  // end notes, then weld marks
    int cotasDoRecorteEsquerdo, cotasDoRecorteDireito;  // dimensions over the top cope's corner
  };
  const Caso casos[] = {
      // The notes stand 80 under the truss, its depth 600 under the chord's top 1550: 870, below the
      // depth dimension at its end and below each end's rows (the row of 3 centred on the connection's
      // height 1418 has its last hole at 1348), chain and bolt callout (its last text 90 under the top
      // hole 1488). The top cope's corner is dimensioned once per end.
      {"bolted angles at beam webs", {}, {}, {{0, 870}, {xR, 870}}, 1, 1},
      // Supported beams would lower the notes by the chord's width (1270), still above the truss's 870.
      {"with supported beams", {"Vg_Quantidade=1"}, {}, {{0, 870}, {xR, 870}}, 1, 1},
      // Welded at a column web, centred: the weld marks start at the angles' middle, the connection's
      // height 1418 where the rows are drawn, 75 - 7.35 inside.
      {"welded angles at column webs", {"Ap_imagem1=1"}, {"parafusada=0"},
       {{67.65, 1418}, {xR - 67.65, 1418}, {0, 870}, {xR, 870}}, 0, 0},
      // A plain plate at beam webs described once: the corner's vertical dimension at the right
      // end only.
      {"plain plates at beam webs", {"Ap_cantoneira_imagem=1"}, {"single_plate=0"}, {}, 1, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ElevacaoDeTeste t(c.p, c.c);
    CAcVuzarodmento& e = t.e;
    const double xr = e.Arranjo.comprimento_trelica;
    e.DesenhaElevacaoTrelica(0, 1500);
    if (!c.setas.empty()) {
      const auto setas = Setas(e);
      ASSERT_EQ(setas.size(), c.setas.size());
      for (std::size_t i = 0; i < setas.size(); ++i) {
        EXPECT_NEAR(setas[i].first, c.setas[i].first, 1e-3) << i;
        EXPECT_NEAR(setas[i].second, c.setas[i].second, 1e-3) << i;
      }
    }
    const auto noCanto = [&](double xe, double xc) {
      int n = 0;
      for (const vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
        const auto em = [](const vxPoint3& p, double x, double y) {
          return std::fabs(p.x - x) < 1e-3 && std::fabs(p.y - y) < 1e-3;
        };
        n += (em(d->points[3], xe, 1518) && em(d->points[4], xc, 1550)) ||
             (em(d->points[4], xe, 1518) && em(d->points[3], xc, 1550));
      }
      return n;
    };
    EXPECT_EQ(noCanto(0, 106), c.cotasDoRecorteEsquerdo);
    EXPECT_EQ(noCanto(xr, xr - 106), c.cotasDoRecorteDireito);
  }
}

}  // namespace
}  // namespace pelvarn
