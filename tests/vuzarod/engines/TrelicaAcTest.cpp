// The truss composite beam: the chord dimensions of the cross-section by section kind and
// rotation, the stud bolts across the top chord, the title, dimensions and callouts of the upper
// elevation, the bill lines of the support elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "FixturasDeDesenho.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"

namespace pelvarn {
namespace {

// The rules a chord's dimensions came from, each with v (vertical) or h (horizontal).
std::string Regras(const std::vector<ac::CotaLinear>& cotas) {
  std::string s;
  for (const ac::CotaLinear& c : cotas) {
    if (!s.empty()) s += ' ';
    s += c.regra;
    s += c.tipo == 2 ? 'v' : c.tipo == 3 ? 'h' : '?';
  }
  return s;
}

TEST(CorteTrelica, EverySectionKindAndRotationChoosesItsChordDimensions) {
  struct Caso {
    int tipo;
    const char* superior[4];  // rotations 0-3
    const char* inferior[4];
  };
  const Caso casos[] = {
      {0, {"T1h T3v T7v", "T1h T3h T7v", "T1h T3v T7v", "T1h T3h T7v"},
       {"B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v", "B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v"}},
      {1, {"T1h T3v T5v T7v", "T1h T3h T5h T7v", "T1h T3v T5v T7v", "T1h T3h T5h T7v"},
       {"B1h B3v B5v B7v B8v B9v", "B1h B3h B5h B7v B8v B9v", "B1h B3v B5v B7v B8v B9v", "B1h B3h B5h B7v B8v B9v"}},
      {2, {"T1h T3v T7v", "T1h T3h T7v", "T1h T3v T7v", "T1h T3h T7v"},
       {"B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v", "B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v"}},
      {3, {"T1h T3v T7v", "T1h T3h T7v", "T1h T3v T7v", "T1h T3h T7v"},
       {"B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v", "B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v"}},
      {4, {"T1h T3v T5v T7v", "T1h T3h T5h T7v", "T1h T3v T5v T7v", "T1h T3h T5h T7v"},
       {"B1h B3v B5v B7v B8v B9v", "B1h B3h B5h B7v B8v B9v", "B1h B3v B5v B7v B8v B9v", "B1h B3h B5h B7v B8v B9v"}},
      {5, {"T1h T3v T7v", "T1h T3h T7v", "T1h T3v T7v", "T1h T3h T7v"},
       {"B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v", "B1h B3v B7v B8v B9v", "B1h B3h B7v B8v B9v"}},
      {6, {"T1h T4v T7v", "T1h T4h T7v", "T1h T4v T7v", "T1h T4h T7v"},
       {"B1h B4v B7v B8v B9v", "B1h B4h B7v B8v B9v", "B1h B4v B7v B8v B9v", "B1h B4h B7v B8v B9v"}},
      {7, {"T1h T4v T7v", "T1h T4h T7v", "T1h T4v T7v", "T1h T4h T7v"},
       {"B1h B4v B7v B8v B9v", "B1h B4h B7v B8v B9v", "B1h B4v B7v B8v B9v", "B1h B4h B7v B8v B9v"}},
      {8, {"T1h T4v T6h T7v", "T1h T4h T6v T7v", "T1h T4v T6h T7v", "T1h T4h T6v T7v"},
       {"B1h B4v B6h B7v B8v B9v", "B1h B4h B6v B7v B8v B9v", "B1h B4v B6h B7v B8v B9v", "B1h B4h B6v B7v B8v B9v"}},
      {9, {"T1h T2h T4v T7v", "T1h T2v T4h T7v", "T1h T2h T4v T7v", "T1h T2v T4h T7v"},
       {"B1h B2h B4v B7v B8v B9v", "B1h B2v B4h B7v B8v B9v", "B1h B2h B4v B7v B8v B9v", "B1h B2v B4h B7v B8v B9v"}},
      {10, {"T1h T2h T3v T7v", "T1h T2v T3h T7v", "T1h T2h T3v T7v", "T1h T2v T3h T7v"},
       {"B1h B2h B3v B7v B8v B9v", "B1h B2v B3h B7v B8v B9v", "B1h B2h B3v B7v B8v B9v", "B1h B2v B3h B7v B8v B9v"}},
      {11, {"T1h T7v", "T1h T7v", "T1h T7v", "T1h T7v"},
       {"B1h B7v B8v B9v", "B1h B7v B8v B9v", "B1h B7v B8v B9v", "B1h B7v B8v B9v"}},
  };
  for (const Caso& c : casos) {
    for (int r = 0; r < 4; ++r) {
      ac::BanzoNoCorte b;
      b.tipo = c.tipo;
      b.rotacao = r;
      EXPECT_EQ(Regras(ac::CotasDoBanzoSuperiorNoCorte(b, 100)), c.superior[r]) << "kind " << c.tipo << " rot " << r;
      EXPECT_EQ(Regras(ac::CotasDoBanzoInferiorNoCorte(b, 0, 0)), c.inferior[r]) << "kind " << c.tipo << " rot " << r;
    }
  }
}

TEST(CorteTrelica, ChordDimensionsStandOnTheFacesTheyMeasure) {
  // A chord 120 wide and 100 deep centred on (1000, 1500): legs 6, flange 8, web 5; connector 80
  // high; the bottom chord's lower face 600 below, the top chord's lower face at 1450, truss 700.
  ac::BanzoNoCorte b;
  b.x = 1000, b.y = 1500, b.W = 120, b.H = 100, b.T = 6, b.tf = 8, b.E = 5;
  struct Caso {
    bool superior;
    int tipo, rotacao;
    const char* regra;
    double afastamento, x1, y1, x2, y2;
  };
  const Caso casos[] = {
      {true, 0, 0, "T1", 230, 1060, 1550, 940, 1550},       // the width over the connector height
      {true, 0, 1, "T3", 50, 1060, 1550, 1054, 1550},       // the leg at the upper face
      {true, 0, 2, "T3", 75, 1060, 1450, 1060, 1456},
      {true, 9, 3, "T4", 75, 946, 1550, 940, 1550},         // the fourth rotation at the left edge
      {true, 9, 1, "T2", 0, 1000, 1497.5, 1000, 1502.5},    // the web turned upright
      {true, 8, 0, "T6", 75, 948, 1550, 940, 1550},
      {true, 4, 1, "T5", 75, 948, 1550, 940, 1550},
      {false, 0, 1, "B3", 75, 1054, 1450, 1060, 1450},      // the leg at the lower face
      {false, 6, 3, "B4", 75, 940, 1450, 946, 1450},
      {false, 1, 0, "B5", 75, 1060, 1542, 1060, 1550},
      {false, 0, 0, "B8", 150, 1060, 1550, 1060, 1900},     // clear distance up to the top chord
      {false, 0, 0, "B9", 300, 1060, 1450, 1060, 2150},     // the truss depth from the lower face
  };
  for (const Caso& c : casos) {
    b.tipo = c.tipo;
    b.rotacao = c.rotacao;
    const auto cotas = c.superior ? ac::CotasDoBanzoSuperiorNoCorte(b, 80) : ac::CotasDoBanzoInferiorNoCorte(b, 1900, 700);
    bool achou = false;
    for (const ac::CotaLinear& d : cotas) {
      if (std::string(d.regra) != c.regra) continue;
      achou = true;
      EXPECT_DOUBLE_EQ(d.afastamento, c.afastamento) << c.regra;
      EXPECT_DOUBLE_EQ(d.x1, c.x1) << c.regra;
      EXPECT_DOUBLE_EQ(d.y1, c.y1) << c.regra;
      EXPECT_DOUBLE_EQ(d.x2, c.x2) << c.regra;
      EXPECT_DOUBLE_EQ(d.y2, c.y2) << c.regra;
      EXPECT_TRUE(d.troca);
    }
    EXPECT_TRUE(achou) << c.regra << " kind " << c.tipo << " rot " << c.rotacao;
  }
}

TEST(CorteTrelica, StudBoltsAcrossTheTopChordByTheirCount) {
  const std::vector<double> nenhum;
  EXPECT_EQ(ac::PosicoesDosStudsNoCorte(500, 120, 1), std::vector<double>({500}));
  EXPECT_EQ(ac::PosicoesDosStudsNoCorte(500, 120, 2), std::vector<double>({470, 530}));
  EXPECT_EQ(ac::PosicoesDosStudsNoCorte(500, 120, 3), std::vector<double>({460, 500, 540}));
  for (int n : {0, 4, -1}) EXPECT_EQ(ac::PosicoesDosStudsNoCorte(500, 120, n), nenhum) << n;
}


TEST(ApoiosTrelica, TitleSupportFamiliesAndBoltCallouts) {
  EXPECT_EQ(ac::TituloDaTrelica("VT-1", 4.0F, 7250.0), "VT-1  (4x)  / L = 7250");
  EXPECT_EQ(ac::TituloDaTrelica("VT-2", 2.9F, 12345.6), "VT-2  (2x)  / L = 12345.6");
  EXPECT_EQ(ac::TituloDaTrelica("", 0.0F, 0.0), "  (0x)  / L = 0");

  EXPECT_EQ(ac::FamiliaDoApoio(0, "Ap_tipo_perfil"), kPS);
  EXPECT_EQ(ac::FamiliaDoApoio(1, "Ap_tipo_perfil"), kWHP);
  EXPECT_EQ(ac::FamiliaDoApoio(2, "Ap_tipo_perfil"), kVS);
  for (int codigo : {3, -1}) EXPECT_THROW(ac::FamiliaDoApoio(codigo, "Ap_e_tipo_perfil"), ac::ErroDeConversao);

  // Each angle of a pair carries its own row; a plate carries one. The bolt's own diameter to the
  // hundredth (a 3/4" bolt is 19.05, never "19.1"), its hole on a line of its own.
  EXPECT_EQ(ac::ChamadaDosParafusos(3, true, 16.0), "6 paraf. \u00f816");
  EXPECT_EQ(ac::ChamadaDosParafusos(4, false, 19.05F), "4 paraf. \u00f819.05");
  EXPECT_EQ(ac::ChamadaDosFuros(19.05F + 1.5F), "furos \u00f820.55");
}

// The dimensions as (name, from, to) along the axis, and what each measures.
TEST(ApoiosTrelica, SpanDimensionsRunBetweenEachEndsOwnSupport) {
  struct Caso {
    const char* nome;
    double Lt, rE, rD, q;
    double vaoDe, vaoAte;  // the span, from the right support to the left one
    int meiosPaineis;
  };
  const Caso casos[] = {
      // One description: both offsets alike, the chain of 6 half panels ends on the left chord end.
      {"alike", 6000 - 22.7, 11.35, 11.35, 3, 6000 - 11.35, -11.35, 6},
      // Separate supports of different offsets: the left end keeps its own offset.
      {"apart", 6000 - 70, 20, 50, 3, 5980, -20, 6},
      {"half panels", 6000 - 70, 20, 50, 2.5, 5980, -20, 5},
      // A plate at a beam web (its axis 12.65 before the end) and angles at a column flange (its axis
      // 157.35 past the end, half the column's depth beyond the flange): the span reads 6000 between
      // the axes, the half panels are those of the drawn truss, its web's panels.
      {"apart, a column flange's axis past its face", 6000 - 12.65 - 157.35, 12.65, 157.35, 3, 5987.35, -12.65, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto cotas = ac::CotasDaElevacaoSuperior(0, 5000, c.Lt, c.rE, c.rD, 100, c.q);
    ASSERT_EQ(cotas.size(), 3U + c.meiosPaineis);
    EXPECT_DOUBLE_EQ(cotas.front().x1, c.vaoDe);
    EXPECT_DOUBLE_EQ(cotas.front().x2, c.vaoAte);
    EXPECT_DOUBLE_EQ(cotas.front().afastamento, 500);
    EXPECT_DOUBLE_EQ(cotas[1].x2, c.Lt);
    EXPECT_DOUBLE_EQ(cotas.back().x1, 0);
    EXPECT_DOUBLE_EQ(cotas.back().x2, -c.rE);
    // The chain runs leftwards from the right chord end in equal half panels and closes on the
    // left end.
    for (std::size_t i = 2; i + 1 < cotas.size(); ++i) {
      EXPECT_NEAR(cotas[i].x1 - cotas[i].x2, c.Lt / c.meiosPaineis, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(cotas[2].x1, c.Lt);
    EXPECT_NEAR(cotas[cotas.size() - 2].x2, 0, 1e-9);
    for (const ac::CotaLinear& d : cotas) {
      EXPECT_EQ(d.tipo, 3);
      EXPECT_TRUE(d.troca);
      EXPECT_DOUBLE_EQ(d.y1, 5000);
    }
  }
  // No panel count: no chain, and nothing that is not a number.
  const auto semPaineis = ac::CotasDaElevacaoSuperior(0, 5000, 5930, 20, 50, 100, 0);
  EXPECT_EQ(semPaineis.size(), 3U);
}

TEST(SecoesDeApoioTrelica, SupportBillLinesCountAndWeighBothSupportsOfOneDescription) {
  using Linha = CAcVuzarodmento::LMaterial;
  // Plate 101 x 210 x 8 (bfc 200, Folgaf1 10 read as 1 mm, three bolts 70 apart, edge 35).
  const Linha chapa = CAcVuzarodmento::MaterialChapaDeApoio(101, 210, 8, false);
  EXPECT_EQ(chapa.quant, 1);
  EXPECT_EQ(chapa.perfil, "CH 101 x 210 x 8");
  EXPECT_EQ(chapa.descricao, "Chapa de Apoio");
  EXPECT_EQ(chapa.compr, 210.0);
  EXPECT_NEAR(chapa.peso, 0.101 * 0.008 * 0.210 * 7850, 1e-5);
  EXPECT_FALSE(chapa.principal);

  const Linha cantoneiras = CAcVuzarodmento::MaterialCantoneirasDeApoio(76.2, 6.35, 210.4F, false);
  EXPECT_EQ(cantoneiras.quant, 2);
  EXPECT_EQ(cantoneiras.perfil, "L 76.2 x 76.2 x 6.35");
  EXPECT_EQ(cantoneiras.descricao, "Cantoneira de Apoio");
  EXPECT_EQ(cantoneiras.compr, 210.0);
  EXPECT_DOUBLE_EQ(cantoneiras.peso, CAcVuzarodmento::PesoCantoneiras(76.2, 210.4F, 6.35));

  // One description lists the elements of both supports, and their steel: the same as the two
  // lines of the supports described apart.
  struct Caso {
    Linha separada, ambos;
  };
  const Caso casos[] = {
      {chapa, CAcVuzarodmento::MaterialChapaDeApoio(101, 210, 8, true)},
      {cantoneiras, CAcVuzarodmento::MaterialCantoneirasDeApoio(76.2, 6.35, 210.4F, true)},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.ambos.quant, 2 * c.separada.quant) << c.ambos.descricao;
    EXPECT_DOUBLE_EQ(c.ambos.peso, 2 * c.separada.peso) << c.ambos.descricao;
    EXPECT_EQ(c.ambos.perfil, c.separada.perfil);
    EXPECT_EQ(c.ambos.compr, c.separada.compr);
  }
}

TEST(DetalheDaVigaDeApoio, ChordEndCutByConnectionAndSupport) {
  using C = ac::CorteDaPonta;
  // Support: flange 200 x 12.5 over a web 8, lower flange 9.5; chord 100 deep.
  struct Caso {
    const char* nome;
    int32_t ligacao, variante, imagem1;
    double bw;
    C corte;
    double sup, comp, inf;
  };
  const ac::RecortesDaTrelica anteriores{C::kInteira, 1, 2, 3};
  const Caso casos[] = {
      {"wide plate notch", 1, 2, 0, 300, C::kEntalhe, 1, 2, 3},
      {"column web", 0, 0, 1, 300, C::kInteira, 1, 2, 3},
      {"column flange plate", 1, 0, 2, 300, C::kInteira, 1, 2, 3},
      {"deep beam", 0, 0, 0, 300, C::kRecorteSuperior, 32.5, 116, 0},
      {"shallow beam", 0, 0, 0, 120, C::kRecorteNaMesaInferior, 32.5, 116, 100 - 120 + 9.5 + 20},
      {"clears by nothing", 0, 0, 0, 129.5, C::kRecorteSuperior, 32.5, 116, 0},
      {"plate variant 1", 1, 1, 0, 300, C::kRecorteNaFaceInferior, 32.5, 116, 29.5},
  };
  for (const Caso& c : casos) {
    const ac::PontaNoDetalhe p{c.ligacao, c.variante, c.imagem1, c.bw, 200, 12.5, 8, 9.5, 100};
    const ac::RecortesDaTrelica r = ac::RecortesNoDetalhe(p, anteriores);
    EXPECT_EQ(r.corte, c.corte) << c.nome;
    EXPECT_DOUBLE_EQ(r.sup, c.sup) << c.nome;
    EXPECT_DOUBLE_EQ(r.comp, c.comp) << c.nome;
    EXPECT_DOUBLE_EQ(r.inf, c.inf) << c.nome;
  }
}

TEST(DetalheDaVigaDeApoio, PlatePlaceByVariantSupportAndBoltRow) {
  ac::LugaresDaChapa l;
  l.xr = 10, l.xs = 20, l.yd = 100, l.yh = 200, l.yw = 300, l.L = 210, l.Lp = 250;
  l.recuo = 40, l.folgaf2 = 1, l.bw = 300;
  struct Caso {
    int32_t variante, imagem1;
    bool centrada;
    double x, y, comprimento, recuo_apoio;
  };
  const Caso casos[] = {
      {0, 0, true, 10, 100, 210, 40},  {0, 1, false, 10, 200, 210, 40}, {0, 2, true, 20, 100, 210, 191},
      {0, 2, false, 20, 200, 210, 191}, {1, 1, true, 10, 300, 250, 40}, {1, 2, false, 20, 300, 250, 191},
      {2, 0, false, 10, 300, 250, 40}, {2, 2, true, 20, 300, 250, 191},
  };
  for (const Caso& c : casos) {
    const auto chapa = ac::ChapaDoDetalhe(c.variante, c.imagem1, c.centrada, l);
    ASSERT_TRUE(chapa.has_value()) << c.variante << "/" << c.imagem1;
    EXPECT_EQ(chapa->variante, c.variante);
    EXPECT_DOUBLE_EQ(chapa->x, c.x) << c.variante << "/" << c.imagem1;
    EXPECT_DOUBLE_EQ(chapa->y, c.y) << c.variante << "/" << c.imagem1;
    EXPECT_DOUBLE_EQ(chapa->comprimento, c.comprimento) << c.variante << "/" << c.imagem1;
    EXPECT_DOUBLE_EQ(chapa->recuo_apoio, c.recuo_apoio) << c.variante << "/" << c.imagem1;
  }
  EXPECT_FALSE(ac::ChapaDoDetalhe(3, 0, true, l).has_value());
  EXPECT_FALSE(ac::ChapaDoDetalhe(0, 3, true, l).has_value());
  EXPECT_FALSE(ac::ChapaDoDetalhe(1, -1, false, l).has_value());
}

TEST(DetalheDaVigaDeApoio, FirstDiagonalStopsAtHalfAMetre) {
  const ac::DiagonalNoDetalhe curta = ac::PrimeiraDiagonal(1000, 800, 200, 400);
  EXPECT_DOUBLE_EQ(curta.x2, 1400);
  EXPECT_DOUBLE_EQ(curta.y2, 200);
  const ac::DiagonalNoDetalhe longa = ac::PrimeiraDiagonal(1000, 800, 200, 1000);
  EXPECT_DOUBLE_EQ(longa.x2, 1500);
  EXPECT_DOUBLE_EQ(longa.y2, 500);  // on the line to the bottom node
}

// A 6 m truss on two supports, described together or apart, ready for its views.
class TrelicaNosApoios : public ::testing::Test {
 protected:
  void SetUp() override { DefineModoVuzarodmento(kModoAC); }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }

  // The support keys come first: a key given there stands over the default below.
  static void Prepara(CAcVuzarodmento& e, const std::vector<std::string>& apoios) {
    for (const std::string& l : apoios) e.Parametros.Add(l);
    for (const char* l : {"Modelo=1", "Nome=VT-1", "Quantidade=1", "Vg_Quantidade=0", "Edit1->Vao=6",
                          "Altura_trelica=0.6", "Q_modulos=6", "banzo_sup=2L 50", "banzo_sup_tipo=5", "banzo_sup_d=50",
                          "banzo_sup_bf=40", "banzo_sup_tw=4", "banzo_inf=2L 50", "banzo_inf_tipo=5",
                          "banzo_inf_d=50", "banzo_inf_bf=40", "diag=L 40", "diag_tipo=5", "diag_d=40",
                          "diag_bf=40", "Conec->tipo=3", "aco=ASTM A572"}) {
      e.Parametros.Add(l);
    }
    for (const char* l : {"folga_p=1.5", "Folgaf1=10", "Folgaf2=10", "single_plate=0", "Afst_tipo=0", "parafusada=1"}) {
      e.Configuracao.Add(l);
    }
    e.LeBarrasTrelica();
    e.GeometriaTrelica();
    e.PreparaArranjoTrelica();
  }
  // One support's keys under a prefix: a rolled W beam web by a pair of angles.
  static std::vector<std::string> Apoio(const std::string& p) {
    std::vector<std::string> v;
    for (const char* k : {"perfil=W 410 x 38.8", "tipo_perfil=1", "bw=410", "bfc=180", "tw=8", "tfc=12", "bft=180",
                          "tft=12", "imagem1=0", "cantoneira_imagem=0", "tipo_cantoneira=0",
                          "medida_cantoneira=3''  x  1/4''", "num_parafuso=3", "diam_parafuso=19.05",
                          "tipo_parafuso=1", "ab_parafuso=35", "af_parafuso=70"}) {
      v.push_back(p + k);
    }
    return v;
  }
  // Both supports described apart, alike, after the given keys.
  static std::vector<std::string> Separados(std::vector<std::string> v) {
    v.push_back("Ap_lado=SEPARADOS");
    for (const char* lado : {"Ap_e_", "Ap_d_"}) {
      for (const std::string& k : Apoio(lado)) v.push_back(k);
    }
    return v;
  }
};

TEST_F(TrelicaNosApoios, SupportingTrussesDescribedApartFollowTheirOwnKinds) {
  // No single-description kind is given: each end's supporting truss reads its own.
  CAcVuzarodmento e;
  Prepara(e, Separados({"apoio_trelica=1"}));
  EXPECT_NO_THROW(e.DesenhaApoiosTrelica(0, 5600));
}

TEST_F(TrelicaNosApoios, OneDescriptionBillsTheAnglesOfBothSupports) {
  struct Caso {
    const char* nome;
    std::vector<std::string> apoios;
    int linhas, quantidade;
  };
  const std::vector<std::string> separados = Separados({});
  std::vector<std::string> unico = {"Ap_lado=UNICO"};
  for (const std::string& k : Apoio("Ap_")) unico.push_back(k);
  const Caso casos[] = {{"together", unico, 1, 4}, {"apart", separados, 2, 2}};
  const double par = CAcVuzarodmento::PesoCantoneiras(75, 210, 6.35);  // one pair, 3 bolts 70 apart, edge 35
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    Prepara(e, c.apoios);
    e.DesenhaSecoesDeApoioTrelica(0, 1500);
    int linhas = 0;
    double peso = 0.0;
    for (const CAcVuzarodmento::LMaterial& m : e.Materiais) {
      if (m.descricao != "Cantoneira de Apoio") continue;
      ++linhas;
      EXPECT_EQ(m.quant, c.quantidade) << c.nome;
      EXPECT_EQ(m.perfil, "L 75 x 75 x 6.35") << c.nome;
      peso += m.peso;
    }
    EXPECT_EQ(linhas, c.linhas) << c.nome;
    EXPECT_NEAR(peso, 2 * par, 1e-4) << c.nome;  // both supports' steel either way
  }
}

TEST_F(TrelicaNosApoios, PlateSectionsDrawTheSupportingMemberWithItsOwnFamily) {
  // Plates at W 410 beam webs (410 deep, flanges 180) under a 2L top chord. Apart: each support's
  // section is one W outline over the whole depth, not a pair of angles of the chord's family.
  // Described together: one section of the top chord cut across under "SECAO DOS APOIOS ", no
  // supporting member, and one plate line for both supports' plates.
  std::vector<std::string> unica = {"Ap_lado=UNICO", "Ap_cantoneira_imagem=1", "Ap_sp_esp=8"};
  for (const std::string& k : Apoio("Ap_")) unica.push_back(k);
  struct Caso {
    const char* nome;
    std::vector<std::string> apoios;
    int secoes, titulos, linhas;
  };
  const Caso casos[] = {
      {"apart",
       Separados({"Ap_e_cantoneira_imagem=1", "Ap_d_cantoneira_imagem=1", "Ap_e_sp_esp=8", "Ap_d_sp_esp=8"}), 2, 0, 2},
      {"together", unica, 0, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    Prepara(e, c.apoios);
    e.DesenhaSecoesDeApoioTrelica(0, 1500);
    int secoes = 0;
    for (const vxDbPolyline* p : teste::ObjetosDoModelo<vxDbPolyline>(e, "vxDbPolyline", "PERFIL")) {
      double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
      for (const auto& v : p->vertices) {
        x1 = std::min(x1, v.x);
        x2 = std::max(x2, v.x);
        y1 = std::min(y1, v.y);
        y2 = std::max(y2, v.y);
      }
      if (std::abs(y2 - y1 - 410) < 1e-6) {
        ++secoes;
        EXPECT_NEAR(x2 - x1, 180, 1e-6);
        EXPECT_NEAR((y1 + y2) / 2, 1500, 1e-6);
      }
    }
    EXPECT_EQ(secoes, c.secoes);
    int titulos = 0;
    for (const vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) titulos += t->contents == "SECAO DOS APOIOS ";
    EXPECT_EQ(titulos, c.titulos);
    int linhas = 0, chapas = 0;
    for (const CAcVuzarodmento::LMaterial& m : e.Materiais) {
      if (m.descricao != "Chapa de Apoio") continue;
      ++linhas;
      chapas += m.quant;
    }
    EXPECT_EQ(linhas, c.linhas);
    EXPECT_EQ(chapas, 2);  // both supports' plates either way
  }
}

TEST_F(TrelicaNosApoios, PlateAtAColumnWebLabelsItsThicknessTowardsTheSpan) {
  // Plates apart at column webs: the left thickness label runs right of its leader, the right one
  // ends in three blanks and stands left of it.
  struct Caso {
    const char* lado;
    const char* texto;
    int anexo;
  };
  const Caso casos[] = {{"Ap_e_", "CH 8 mm", 7}, {"Ap_d_", "CH 8 mm   ", 9}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lado);
    CAcVuzarodmento e;
    Prepara(e, Separados({std::string(c.lado) + "imagem1=1", std::string(c.lado) + "cantoneira_imagem=1",
                          std::string(c.lado) + "sp_esp=8"}));
    e.DesenhaSecoesDeApoioTrelica(0, 1500);
    int rotulos = 0;
    for (const vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) {
      if (t->contents.rfind("CH 8 mm", 0) != 0) continue;
      ++rotulos;
      EXPECT_EQ(t->contents, c.texto);
      EXPECT_EQ(t->attachmentPoint, c.anexo);
    }
    EXPECT_EQ(rotulos, 1);
  }
}

TEST_F(TrelicaNosApoios, AngleSectionsShowEachRowsGaugeFromTheChordAxis) {
  // Supports apart, angles 75 x 6.35 centred on a top chord 100 deep: the left section stands at
  // x0 - 100 - 400, the right one past the truss end; each gauge is 75/2 + 6.35 = 43.85.
  CAcVuzarodmento e;
  Prepara(e, Separados({"banzo_sup_d=100"}));
  e.DesenhaSecoesDeApoioTrelica(0, 1500);
  const double xR = e.Arranjo.comprimento_trelica + 100 + 400;
  struct Cota {
    double x1, x2;
  };
  const Cota esperadas[] = {{-500, -543.85}, {-500, -456.15}, {xR, xR - 43.85}, {xR, xR + 43.85}};
  for (const Cota& c : esperadas) {
    bool achou = false;
    for (const vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
      // The swap flag may give the measured points in either order.
      const double a = d->points[3].x, b = d->points[4].x;
      const bool pontas = (std::abs(a - c.x1) < 1e-6 && std::abs(b - c.x2) < 1e-6) ||
                          (std::abs(a - c.x2) < 1e-6 && std::abs(b - c.x1) < 1e-6);
      achou = achou || (pontas && std::abs(d->points[3].y - 1550) < 1e-6 && std::abs(d->points[4].y - 1550) < 1e-6);
    }
    EXPECT_TRUE(achou) << c.x1 << " to " << c.x2;
  }
}

// The chord cut across at each end's angle section is the chord at its size, whichever end: the right
// end's section drew the 2L 76.2 chord as a 304.8 x 304.8 box (the member part loaded with the
// chord's width where its depth belongs), 115 mm off the cleats and across their holes. Both sections
// stand on the chord's axis y0 = 1500 with their cleats alike, so they draw the same lines about
// their own axis, none above the chord's top face y0 + 76.2 / 2.
TEST_F(TrelicaNosApoios, BothEndSectionsDrawTheChordAtItsSize) {
  CAcVuzarodmento e;
  Prepara(e, Separados({"banzo_sup=2L 76.2 x 6.35", "banzo_sup_tipo=4", "banzo_sup_d=76.2", "banzo_sup_bf=76.2",
                        "banzo_sup_tf=6.35", "banzo_sup_tw=6.35", "banzo_sup_B=8"}));
  e.DesenhaSecoesDeApoioTrelica(0, 1500);
  const double Ht = e.Arranjo.banzo.altura, topo = 1500 + Ht / 2;
  ASSERT_NEAR(Ht, 76.2, 1e-4);
  const double secoes[2] = {-Ht - 400, e.Arranjo.comprimento_trelica + Ht + 400};
  std::vector<std::array<double, 4>> linhas[2];
  for (int lado = 0; lado < 2; ++lado) {
    const double xa = secoes[lado];
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine")) {
      // The members' outlines, seen and hidden (a dimension's lines stand on layer "0").
      if (l->layer != "PERFIL" && l->layer != "L-HIDDEN") continue;
      const bool perto = std::abs(l->start.x - xa) < 250 && std::abs(l->end.x - xa) < 250 &&
                         std::abs(l->start.y - 1500) < 400 && std::abs(l->end.y - 1500) < 400;
      if (!perto) continue;
      EXPECT_LE(std::max(l->start.y, l->end.y), topo + 1e-6) << lado;
      linhas[lado].push_back({std::round((l->start.x - xa) * 100), std::round(l->start.y * 100),
                              std::round((l->end.x - xa) * 100), std::round(l->end.y * 100)});
    }
    std::sort(linhas[lado].begin(), linhas[lado].end());
  }
  EXPECT_FALSE(linhas[0].empty());
  EXPECT_EQ(linhas[0], linhas[1]);
}

// A chord is drawn in the elevation at the height its section rules give it: its outline runs from
// the node line Ht/2 down to Ht/2 up, the top face the connectors stand on. A pair of angles given the
// kind of a single section (5) drew its pair from above, 2·d + B tall, its studs inside it.
TEST_F(TrelicaNosApoios, EveryChordStandsInTheElevationAtItsHeight) {
  struct Caso {
    const char* designacao;
    int tipo, rotacao;
    double d, bf, tf, tw, B;
    double Ht;  // the height its kind and rotation give, worked by hand
  };
  const Caso casos[] = {
      {"2L 50x4", 5, 0, 50, 40, 4, 4, 8, 50},          // the pair under a single section's kind: d
      {"2L 50x4", 5, 2, 50, 40, 4, 4, 8, 50},
      {"2L 76.2 x 6.35", 4, 0, 76.2, 76.2, 6.35, 6.35, 8, 76.2},
      {"2L 76.2 x 6.35", 3, 0, 76.2, 76.2, 6.35, 6.35, 8, 76.2},
      {"[ 150 x 50 x 3", 0, 0, 150, 50, 3, 3, 0, 150},
      {"[ 150 x 50 x 3", 0, 1, 150, 50, 3, 3, 0, 50},  // lying: the quarter turn brings bf into the plane
  };
  constexpr double y0 = 1500;
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    const auto n = [](double v) { return text::FormatFloat(v, "0.##"); };
    Prepara(e, Separados({std::string("banzo_sup=") + c.designacao, "banzo_sup_tipo=" + std::to_string(c.tipo),
                          "banzo_sup_rotacao=" + std::to_string(c.rotacao), "banzo_sup_d=" + n(c.d),
                          "banzo_sup_bf=" + n(c.bf), "banzo_sup_tf=" + n(c.tf), "banzo_sup_tw=" + n(c.tw),
                          "banzo_sup_B=" + n(c.B)}));
    ASSERT_NEAR(e.Arranjo.banzo.altura, c.Ht, 1e-4) << c.designacao;
    e.DesenhaElevacaoTrelica(0, y0);
    // The chord's long lines: horizontal, over most of the truss, near its node line.
    double baixo = 1e9, alto = -1e9;
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine")) {
      if ((l->layer != "PERFIL" && l->layer != "L-HIDDEN") || std::abs(l->start.y - l->end.y) > 1e-9) continue;
      if (std::abs(l->end.x - l->start.x) < e.Arranjo.comprimento_trelica / 2 || std::abs(l->start.y - y0) > 200) continue;
      baixo = std::min(baixo, l->start.y);
      alto = std::max(alto, l->start.y);
    }
    EXPECT_NEAR(alto, y0 + c.Ht / 2, 1e-3) << c.designacao << " kind " << c.tipo << " rotation " << c.rotacao;
    EXPECT_NEAR(baixo, y0 - c.Ht / 2, 1e-3) << c.designacao << " kind " << c.tipo << " rotation " << c.rotacao;
  }
}

}  // namespace
}  // namespace pelvarn
