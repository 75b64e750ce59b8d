// The column-base sheet and the setting-out plan drawn from small pinned-, fixed- and rigid-base
// forms: what the sheet leaves out for the pinned base (welds, stiffener pieces), its shear bar
// beside the anchors and refused beyond the plate, holes outside the plate, degenerate inputs, the
// fixed base's hole layouts (end rows, internal rows, the circle under a tube), its welds and least
// sheet sizes, the rigid base's hole layouts and stiffeners,
// the setting-out plan only for the setting-out tool's engine, its grid and columns by module
// counts, and the module count bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/Blocks.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

using Furos = std::vector<std::pair<double, double>>;

// The plate's holes, rounded to 0.01 mm and sorted, to compare layouts whatever their order.
Furos Ordenados(Furos v) {
  for (auto& [x, y] : v) x = std::round(x * 100) / 100 + 0.0, y = std::round(y * 100) / 100 + 0.0;
  std::sort(v.begin(), v.end());
  return v;
}
Furos FurosDaChapa(const CDChapa& chapa) {
  Furos v;
  for (const auto& f : chapa.Furos) v.emplace_back(f->X, f->Y);
  return Ordenados(v);
}
Furos Juntos(Furos a, const Furos& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A drawn outline's extent: x from, y from, x to, y to.
using Retangulo = std::array<double, 4>;
Retangulo Extensao(const vxDbPolyline& p) {
  Retangulo r{1e9, 1e9, -1e9, -1e9};
  for (const auto& v : p.vertices)
    r = {std::min(r[0], v.x), std::min(r[1], v.y), std::max(r[2], v.x), std::max(r[3], v.y)};
  return r;
}

// No number of the written file is "nan" or "inf".
void SemValoresNaoFinitos(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string dxf = bytes.str();
  for (const char* ruim : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(dxf.find(std::string("\r\n") + ruim), std::string::npos) << ruim;
}

// A pinned-base form: W 250 x 73 column, plate 284 x 334 x 25, anchors of 20 mm at c from the
// plate's edges, the NBR anchorage 591 mm, hooked.
class BaseDePilarTest : public teste::EnsaioDeLigacao, protected teste::FormularioDeTeste {
 protected:
  void SetUp() override {
    EnsaioDeLigacao::SetUp();
    Form().SetName("fbflex");
    Rotulo("lbl_perfil1", "W 250 x 73");
    Rotulo("Label36", "ASTM A36");
    Grade({{"", "ASTM A572 GR 50"}, {"", "ASTM A36"}});
    Botao("RadioButton1", true);
    Botao("RB_chumbGancho", true);
    Botao("rb_p2", false);
    Celulas({{14, 253}, {15, 254}, {16, 14.2f}, {17, 8.6f}, {6, 284}, {29, 334}, {20, 25}, {13, 20},
             {12, 122.68f}, {35, 591}});
  }

  std::unique_ptr<CZuzVuzarodmento> Motor(bool locacao, std::vector<std::string> parametros = {}) {
    auto m = std::make_unique<CZuzVuzarodmento>();
    m->FormChamador = &Form();
    m->Valores = &valores;
    m->Locacao = locacao;
    for (const std::string& p : parametros) m->Parametros.Add(p);
    // One file per test: the driver runs the tests side by side, and a test that checks a drawing
    // writes nothing must not see another's sheet.
    const std::string teste = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    m->Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / ("ligacoes-base-" + teste + ".dxf")).string();
    return m;
  }

  // A control the drawing reads is missing: the drawing ends unsaved, while the 2008 edition's
  // form, which has no such control, still draws its sheet.
  void FaltaEncerraODesenhoSalvoNaEdicao2008() {
    auto m = Motor(false);
    EXPECT_THROW(m->Vuzarodr(), FalhaNoDesenho);
    EXPECT_FALSE(m->Salvo);
    auto edicao2008 = Motor(false);
    edicao2008->Edicao2008 = true;
    edicao2008->Vuzarodr();
    EXPECT_TRUE(edicao2008->Salvo);
  }
};

// The anchor bolt's detail is subtitled with the anchor bolt chosen in the bolt table; while none
// was chosen the form's label shows the table's prompt, which is no description and is not drawn.
TEST_F(BaseDePilarTest, AnchorSubtitleIsTheChosenAnchorBoltNeverThePrompt) {
  struct Caso {
    const char* rotulo;
    const char* descricao;
  };
  const Caso casos[] = {{"ASTM A36", "ASTM A36"}, {"Selecionar parafuso", ""}, {"SELECIONAR PARAFUSO", ""}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.rotulo);
    Form().Find<vcl::TLabel>("Label36")->SetCaption(caso.rotulo);
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(m->Chumbador->Descricao, caso.descricao);
    EXPECT_EQ(teste::TemTexto(*m, "ASTM A36"), std::string(caso.descricao) == "ASTM A36");
    EXPECT_FALSE(teste::TemTexto(*m, "Selecionar parafuso"));
    EXPECT_FALSE(teste::TemTexto(*m, "SELECIONAR PARAFUSO"));
  }
}

// The pinned base verifies the column's welds too: an I column's flanges bwf (cell 65) and web bww
// (64); a box column's one weld all round, bww.
// With a shear bar its two fillets, of the leg bw its verification sizes (cell 31), get their symbol
// on the bar's top corner under the plate, and the bar is drawn there: h = 100 below the 25 mm plate,
// tb = 25 thick beside the anchors (its near face bw = 6 beyond the edge of the levelling nut drawn
// for the 20 mm anchor, 0.944 x 20 + 6 = 24.89, set out at 25 mm), the plate's whole width B = 334 in the side elevation (at
// A = 4.5 H + 2 L + 200 = 2660).
TEST_F(BaseDePilarTest, PinnedBaseWeldSymbolsReadTheVerifiedLegs) {
  struct Caso {
    const char* perfil;
    bool barra;
    teste::SoldasDaBase soldas;
  };
  const Caso casos[] = {
      {"W 250 x 73", false, {"10", "8", "", ""}},
      {"BOX 203.2 x 101.6 x 6.4", false, {"8", "", "", ""}},
      {"W 250 x 73", true, {"10", "8", "", "6"}},
      {"BOX 203.2 x 101.6 x 6.4", true, {"8", "", "", "6"}},
  };
  vcl::TCheckBox* comBarra = Caixa("cbx_recorte", false);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.perfil) + (c.barra ? " with the shear bar" : ""));
    Form().Find<vcl::TLabel>("lbl_perfil1")->SetCaption(c.perfil);
    comBarra->SetChecked(c.barra);
    Celulas({{64, 8}, {65, 10}, {22, 100}, {24, 25}, {31, 6}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(teste::SoldasDaBaseDesenhadas(*m, 25), c.soldas);
    // The bar's outlines on the plate's layer.
    std::vector<Retangulo> barras;
    for (const vxDbPolyline* p : teste::ObjetosDesenhados<vxDbPolyline>(*m, "vxDbPolyline", "FAB-CHAPA")) {
      const Retangulo r = Extensao(*p);
      if (p->vertices.size() == 4 && r[3] == -12.5 && r[1] < r[3]) barras.push_back(r);  // under the plate
    }
    std::sort(barras.begin(), barras.end());
    using Barras = std::vector<Retangulo>;
    const double face = 25;
    const Barras desenhadas = {{face, -112.5, face + 25, -12.5}, {2660 - 167, -112.5, 2660 + 167, -12.5}};
    const Barras esperadas = c.barra ? desenhadas : Barras{};
    ASSERT_EQ(barras.size(), esperadas.size());
    for (std::size_t i = 0; i < barras.size(); ++i)
      for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(barras[i][k], esperadas[i][k], 1e-9);
  }
}

// The shear bar stands beside the two anchors on the plate's axis x = 0, never through them: under
// the plate each anchor has its hole and its levelling nut in the grout, and the bar's near face
// stands bw (the fillet's leg, none below the smallest weld 0.01) beyond the edge of the wider, the
// nut, so the fillet's toe reaches it and does not enter it, tb thick on the +x side; the near face
// is set out at the next whole millimetre. Read from the
// drawn model: in the front elevation the bar's section, the holes through the plate, the nut drawn
// under it and the anchor's axis, and under the bar the dimension from that axis to its near face;
// in the plan the bar's two hidden faces across the plate's width B = 334 and the hole circles clear
// of it (the plan at y = -V, V = 2.5 H + 1.5 L). The last plate is as long as the bar needs: its far
// face on the plate's edge (the near face 0.944 x 20 + 6 = 24.89 set out at 25, H = 2 (25 + 25)).
TEST_F(BaseDePilarTest, ShearBarStandsBesideTheAnchorsItsFilletsClearOfTheirHoles) {
  struct Caso {
    float tb, bw, db, H;
    double folga;  // mm, the least from the nut's edge to the bar's near face
  };
  const Caso casos[] = {
      {25, 6, 20, 284, 6},
      {19, 0, 24, 300, 0},
      {12.5f, 0.005f, 16, 200, 0},
      {32, 12.5f, 31.75f, 400, 12.5},
      {25, 6, 20, 100, 6},
  };
  Caixa("cbx_recorte", true);
  const double tp = 25, h = 100, B = 334, L = 591, yb = -tp / 2 - h;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "tb " << c.tb << " bw " << c.bw << " db " << c.db << " H " << c.H);
    Celulas({{22, static_cast<float>(h)}, {24, c.tb}, {31, c.bw}, {13, c.db}, {6, c.H}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    const double H = c.H, V = 2.5 * H + 1.5 * L;
    // Within the plate's H about x = 0: not the side elevation nor the plate "A" drawn loose.
    auto naChapa = [&](double x) { return std::fabs(x) <= H / 2 + 1e-6; };

    // The front elevation.
    std::vector<Retangulo> barras, furos;
    for (const vxDbPolyline* p : teste::ObjetosDesenhados<vxDbPolyline>(*m, "vxDbPolyline", "FAB-CHAPA")) {
      const Retangulo r = Extensao(*p);
      if (!naChapa(r[0]) || !naChapa(r[2])) continue;
      if (r[3] == -tp / 2 && r[1] < r[3]) barras.push_back(r);
      else if (r[1] == -tp / 2 && r[3] == tp / 2 && r[2] - r[0] < H) furos.push_back(r);
    }
    ASSERT_EQ(barras.size(), 1u);
    ASSERT_EQ(furos.size(), 2u);  // both anchors, one behind the other
    const Retangulo& barra = barras[0];
    EXPECT_DOUBLE_EQ(barra[1], yb);
    EXPECT_NEAR(barra[2] - barra[0], c.tb, 1e-6);
    for (const Retangulo& furo : furos) EXPECT_GE(barra[0] - furo[2], c.folga);
    // The levelling nut under the plate, in the grout: the edge of what the anchor layer draws there.
    const double grout = 30, yg = -tp / 2 - grout;
    double porca = -1e9;
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(*m, "vxDbLine", "CHU-CHUMBADOR"))
      if (naChapa(l->start.x) && l->start.y > yg && l->start.y < -tp / 2 && l->end.y > yg && l->end.y < -tp / 2)
        porca = std::max({porca, l->start.x, l->end.x});
    ASSERT_GT(porca, c.db / 2);
    EXPECT_GE(barra[0] - porca, c.folga);
    EXPECT_LT(barra[0] - porca, c.folga + 1);
    EXPECT_EQ(barra[0], std::round(barra[0]));
    std::vector<double> eixos;  // the anchors' axes down from the plate's underside
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(*m, "vxDbLine", "EIXO"))
      if (l->start.x == l->end.x && l->start.y == -tp / 2 && naChapa(l->start.x)) eixos.push_back(l->start.x);
    ASSERT_EQ(eixos, std::vector<double>{0.0});
    EXPECT_LT(eixos[0], barra[0]);
    std::vector<std::string> locacao;  // the dimensions from the anchor's axis to the bar's near face
    for (const vxDbDimension* d : teste::ObjetosDesenhados<vxDbDimension>(*m, "vxDbAlignedDimension")) {
      const vxPoint3 &p = d->points[3], &q = d->points[4];
      if (p.y != yb || q.y != yb) continue;
      if (std::min(p.x, q.x) == eixos[0] && std::max(p.x, q.x) == barra[0]) locacao.push_back(d->textOverride);
    }
    EXPECT_EQ(locacao, std::vector<std::string>{std::to_string(std::lround(barra[0]))});

    // The plan: the bar's faces hidden under the plate, the holes beside it.
    std::vector<double> faces;
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(*m, "vxDbLine", "L-HIDDEN")) {
      if (l->start.x != l->end.x || !naChapa(l->start.x)) continue;
      const double y0 = std::min(l->start.y, l->end.y), y1 = std::max(l->start.y, l->end.y);
      if (std::fabs(y0 - (-V - B / 2)) < 1e-6 && std::fabs(y1 - (-V + B / 2)) < 1e-6) faces.push_back(l->start.x);
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, (std::vector<double>{barra[0], barra[2]}));
    std::size_t noPlano = 0;
    for (const vxDbCircle* k : teste::ObjetosDesenhados<vxDbCircle>(*m, "vxDbCircle", "FAB-CHAPA")) {
      if (!naChapa(k->centre.x) || std::fabs(k->centre.y + V) > B / 2) continue;
      ++noPlano;
      const double borda = k->centre.x + k->radius;
      EXPECT_GE(barra[0] - borda, c.folga - 1e-3);  // the plan is placed in single precision
    }
    EXPECT_EQ(noPlano, 2u);
  }
}

// A bar that does not fit on the plate beside the anchors (its far face nut + bw + tb from their
// axis beyond H/2) ends the drawing with its message and writes nothing: a plate a tenth of a
// millimetre too short, and a plate the bar would fit without its fillets.
TEST_F(BaseDePilarTest, ShearBarBeyondThePlateEndsTheDrawing) {
  struct Caso {
    float bw, H;
    const char* mensagem;
  };
  const Caso casos[] = {
      {6, 99.9f,
       "A barra de cisalhamento não cabe na chapa de base ao lado dos chumbadores e de suas porcas: H 99.9 mm, "
       "espaço necessário 100 mm"},
      {20, 120,
       "A barra de cisalhamento não cabe na chapa de base ao lado dos chumbadores e de suas porcas: H 120 mm, "
       "espaço necessário 128 mm"},
  };
  Caixa("cbx_recorte", true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.H);
    Celulas({{22, 100}, {24, 25}, {31, c.bw}, {6, c.H}});
    auto m = Motor(false);
    fs::remove(m->Nome);
    try {
      m->Vuzarodr();
      ADD_FAILURE() << "the drawing went on";
    } catch (const FalhaNoDesenho& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    EXPECT_FALSE(m->Salvo);
    EXPECT_FALSE(fs::exists(m->Nome));
  }
}

TEST_F(BaseDePilarTest, PinnedBaseSheetWithoutLegsHasNoWeldsNoStiffenersAndTheAnchorTitle) {
  auto m = Motor(false);
  m->Vuzarodr();
  EXPECT_TRUE(m->Salvo);
  EXPECT_EQ(m->TipoDetalhe, 0);
  EXPECT_TRUE(teste::TemTexto(*m, "CHUMBADOR %%c20 L=751mm"));  // L + 8 db
  EXPECT_TRUE(teste::TemTexto(*m, "DET. DA BASE DOS PILARES"));
  EXPECT_FALSE(teste::TemTexto(*m, "TIP"));  // the tail note of every weld symbol
  EXPECT_FALSE(teste::TemTexto(*m, "CHAPA \"B\""));
  EXPECT_FALSE(teste::TemTexto(*m, "CHAPA \"C\""));
  EXPECT_FALSE(teste::TemTexto(*m, "LOCAÇÃO DE PILARES E CHUMBADORES"));
  ASSERT_EQ(m->Chapa->Furos.size(), 2u);
  EXPECT_NEAR(m->Chapa->Furos[0]->Y, 44.32, 1e-4);
  EXPECT_NEAR(m->Chapa->Furos[1]->Y, -44.32, 1e-4);
  EXPECT_EQ(m->Chapa->PosicoesXDosFuros().size(), 1u);  // both anchors stand in one row
}

// A straight anchor gets its lower nut and its note, a hooked one the two hook dimensions.
TEST_F(BaseDePilarTest, AnchorEndByShape) {
  for (const bool gancho : {true, false}) {
    SCOPED_TRACE(gancho);
    static_cast<vcl::TRadioButton*>(Form().FindComponent("RB_chumbGancho"))->SetChecked(gancho);
    auto m = Motor(false);
    m->Vuzarodr();
    EXPECT_EQ(m->Chumbador->Tipo, gancho ? 0 : 1);
    EXPECT_EQ(teste::TemTexto(*m, "PORCA\\P%%c20"), !gancho);
  }
}

TEST_F(BaseDePilarTest, HolesOutsideThePlateAreLeftOutAndTheSheetStillCompletes) {
  valores.DefinirReal(12, 400.0f);  // c larger than B
  auto m = Motor(false);
  m->Vuzarodr();
  EXPECT_TRUE(m->Salvo);
  EXPECT_TRUE(m->Chapa->Furos.empty());
}

TEST_F(BaseDePilarTest, SettingOutPlanOnlyForTheSettingOutEngine) {
  const std::vector<std::string> grade = {"A=20000", "B=30000", "A_Mod=1", "B_Mod=1", "A_Mod_0=20000",
                                          "B_Mod_0=30000"};
  auto m = Motor(true, grade);
  m->Vuzarodr();
  EXPECT_TRUE(m->Salvo);
  EXPECT_TRUE(teste::TemTexto(*m, "LOCAÇÃO DE PILARES E CHUMBADORES"));
  for (const char* bolha : {"1", "2", "A", "B"}) EXPECT_TRUE(teste::TemTexto(*m, bolha)) << bolha;
  EXPECT_FALSE(teste::TemTexto(*m, "3"));
  EXPECT_FALSE(teste::TemTexto(*m, "C"));
}

TEST_F(BaseDePilarTest, SettingOutColumnsByModuleCount) {
  struct Caso {
    std::vector<std::string> parametros;
    std::size_t colunas;  // base plates drawn: two per grid line on the short sides, two per interior row
    std::size_t bolhas;
  };
  const Caso casos[] = {
      {{"A=20000", "B=30000", "A_Mod=1", "B_Mod=1", "A_Mod_0=20000", "B_Mod_0=30000"}, 4, 4},
      {{"A=20000", "B=30000", "A_Mod=3", "B_Mod=2", "A_Mod_0=5000", "A_Mod_1=10000", "A_Mod_2=5000",
        "B_Mod_0=15000", "B_Mod_1=15000", "Oitao=1"},
       6 + 4, 4 + 3},
      {{}, 4, 4},                                         // nothing given: one module each way
      {{"A_Mod=100000", "B_Mod=2"}, 6 + 2 * 499, 501 + 3},  // at most 500 modules are read
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bolhas);
    auto m = Motor(true, c.parametros);
    m->PreenchePilarDaBase("lbl_perfil1", 253, 254, 14.2, 8.6);
    m->PreencheChapaDaBase(284, 334, 25);
    m->DesenhaLocacao(0, 0);
    EXPECT_EQ(teste::ObjetosDoModelo(*m, "vxDbPolyline", "FAB-CHAPA").size(), c.colunas);
    EXPECT_EQ(teste::ObjetosDoModelo(*m, "vxDbCircle", "BOLA").size(), c.bolhas);
  }
}

// rb_p2 turns a CA column by 90 degrees in the plan: with every node at the origin (no sizes, one
// module each way) the sections' extents exchange width and height; other families do not turn.
TEST_F(BaseDePilarTest, SettingOutTurnsOnlyACAColumn) {
  auto extensao = [&](const char* perfil, bool girado) {
    static_cast<vcl::TRadioButton*>(Form().FindComponent("rb_p2"))->SetChecked(girado);
    auto m = Motor(true);
    m->PreenchePilarDaBase(perfil, 200, 75, 12, 8);
    vxDbObject* antes = m->Desenho->LastObject();
    m->DesenhaLocacao(0, 0);
    double w = 0, h = 0;
    EXPECT_TRUE(m->Desenho->GetExtents(antes, nullptr, w, h, "PERFIL"));
    return std::pair{w, h};
  };
  Rotulo("lbl_ca", "CA 200 x 75");
  const auto [w, h] = extensao("lbl_ca", false);
  const auto [wg, hg] = extensao("lbl_ca", true);
  EXPECT_NE(w, h);
  EXPECT_NEAR(wg, h, 1e-6);
  EXPECT_NEAR(hg, w, 1e-6);
  const auto [wi, hi] = extensao("lbl_perfil1", false);
  const auto [wig, hig] = extensao("lbl_perfil1", true);
  EXPECT_NEAR(wig, wi, 1e-6);
  EXPECT_NEAR(hig, hi, 1e-6);
}

// The gable aligns the long sides' columns with the corner columns: a long side's column stands with
// its depth across the side (along x), a short side's with its width along x, and the long side's
// column stands off its grid line by half the difference so that their outer faces (Oitao 1) or inner
// faces (Oitao 2) are in line; a CA column turned or upright alike.
TEST_F(BaseDePilarTest, SettingOutGableAlignsTheLongSidesColumnsWithTheCornerColumns) {
  struct Caso {
    const char* perfil;
    bool girado;
  };
  Rotulo("lbl_w", "W 310 x 38.7");
  Rotulo("lbl_ca", "CA 250 x 22.8");
  for (const Caso& c : {Caso{"lbl_w", false}, Caso{"lbl_ca", false}, Caso{"lbl_ca", true}}) {
    for (const int oitao : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.perfil << (c.girado ? " girado" : "") << " oitao " << oitao);
      static_cast<vcl::TRadioButton*>(Form().FindComponent("rb_p2"))->SetChecked(c.girado);
      auto m = Motor(true, {"A=20000", "B=30000", "A_Mod=2", "B_Mod=1", "A_Mod_0=10000", "A_Mod_1=10000",
                            "B_Mod_0=30000", "Oitao=" + std::to_string(oitao)});
      if (std::string(c.perfil) == "lbl_w") {
        m->PreenchePilarDaBase(c.perfil, 310, 165, 9.65, 5.84);
      } else {
        m->PreenchePilarDaBase(c.perfil, 254, 66, 11.1, 6.1);
      }
      m->PreencheChapaDaBase(500, 400, 25);
      m->DesenhaLocacao(0, 0);
      // The faces in x of the columns on the left grid line: the corner's at y = 0, the long side's at
      // y = 10000.
      double canto[2] = {1e9, -1e9}, lado[2] = {1e9, -1e9};
      for (vxDbPolyline* p : teste::ObjetosDoModelo<vxDbPolyline>(*m, "vxDbPolyline", "PERFIL")) {
        vxPoint3 minimo, maximo;
        ASSERT_TRUE(p->GetExtents(minimo, maximo));
        if (maximo.x > 15000) continue;
        double* faces = std::fabs((minimo.y + maximo.y) / 2) < 1000 ? canto
                        : std::fabs((minimo.y + maximo.y) / 2 - 10000) < 1000 ? lado : nullptr;
        if (faces == nullptr) continue;
        faces[0] = std::min(faces[0], minimo.x);
        faces[1] = std::max(faces[1], maximo.x);
      }
      ASSERT_LT(canto[0], canto[1]);
      ASSERT_LT(lado[0], lado[1]);
      EXPECT_NE(canto[1] - canto[0], lado[1] - lado[0]);  // the column is deeper than wide, or wider
      EXPECT_NEAR(lado[oitao - 1], canto[oitao - 1], 1e-3);
    }
  }
}

// A rigid-base form: W 250 x 73 column (d 254, bf 254, tf 14.2, tw 8.64), plate 454 x 429 x 32,
// anchors of 25 mm, a 50, c 37.5, s 100, g 80, Af1 30, stiffeners 100 high and 16 thick.
class BaseRigidaTest : public BaseDePilarTest {
 protected:
  void SetUp() override {
    BaseDePilarTest::SetUp();
    Form().SetName("fbrig");
    Rotulo("lbl_perfil2", "W 250 x 73");
    n = Lista("cb_nch", {"4", "6", "8", "10"});
    aba = Caixa("cbx_aba", false);
    ci = Caixa("cbx_ci", false);
    Celulas({{23, 254}, {25, 254}, {24, 14.2f}, {26, 8.64f}, {20, 454}, {22, 429}, {21, 32},  {16, 25},
             {36, 740}, {11, 80},  {12, 100},   {13, 37.5f}, {14, 50},  {52, 30},  {27, 100}, {28, 16},
             {6, 8},    {64, 6},   {65, 6}});
    alma = Entrada("Edit64", true);
    mesas = Entrada("Edit65", true);
  }
  vcl::TEdit* alma = nullptr;   // bww
  vcl::TEdit* mesas = nullptr;  // bwf
  vcl::TComboBox* n = nullptr;
  vcl::TCheckBox* aba = nullptr;
  vcl::TCheckBox* ci = nullptr;
};

// The rigid base's welds at their own welds: the flanges' bwf (cell 65), the web's bww (64), the
// stiffeners' bw (6); with the flange input disabled (an "LL" or "BOX" column, whose tf the form
// locks) the flanges take the web's leg, as the verification reads them, and the other way round.
TEST_F(BaseRigidaTest, EachWeldSymbolReadsTheLegVerifiedForThatWeld) {
  struct Caso {
    bool almaHabilitada, mesasHabilitadas;
    teste::SoldasDaBase soldas;
  };
  const Caso casos[] = {{true, true, {"12", "6", "7", ""}},
                        {true, false, {"6", "6", "7", ""}},
                        {false, true, {"12", "12", "7", ""}},
                        {false, false, {"12", "6", "7", ""}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.almaHabilitada << " " << c.mesasHabilitadas);
    alma->SetEnabled(c.almaHabilitada);
    mesas->SetEnabled(c.mesasHabilitadas);
    Celulas({{65, 12}, {64, 6}, {6, 7}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(teste::SoldasDaBaseDesenhadas(*m, 32), c.soldas);
  }
}

// The rigid base reads whether its web and flange legs are enabled directly: a form without either
// input ends the drawing; the 2008 edition's form, which types one leg, reads neither.
TEST_F(BaseRigidaTest, MissingLegInputsEndTheDrawing) {
  for (vcl::TEdit* sem : {alma, mesas}) {
    SCOPED_TRACE(sem->Name());
    sem->SetName("Outro" + sem->Name());
    FaltaEncerraODesenhoSalvoNaEdicao2008();
    sem->SetName(sem->Name().substr(5));
  }
}

// Extended: the corners (+-(H/2 - a), +-(B/2 - c)) = (+-177, +-177), a pair at y = -B/2 + c + s
// = -77 from 6 anchors, pairs at x = -177 + j g from 8. Not extended (ex = 254): beside the web
// at y = tw/2 + Af1 = 34.32, x = ex/2 - tf - a = 62.8 and, from the inner face of the flange
// xi = -d/2 + tf + a = -62.8, at xi + g = 17.2, xi + s = 37.2, xi + s + g = 117.2 or y + s = 134.32.
TEST_F(BaseRigidaTest, HoleLayoutsByAnchorCountAndStiffening) {
  const Furos cantos = {{177, 177}, {-177, 177}, {177, -177}, {-177, -177}};
  const Furos alma = {{62.8, 34.32}, {-62.8, 34.32}, {62.8, -34.32}, {-62.8, -34.32}};
  const auto com = Juntos;
  struct Caso {
    int item;  // of cb_nch
    bool naoEstendida, internos;
    Furos furos;
  };
  const Caso casos[] = {
      {0, false, false, cantos},
      {1, false, false, com(cantos, {{-177, -77}, {177, -77}})},  // the extra pair on the -y side only
      {2, false, false, com(cantos, {{-177, -77}, {177, -77}, {-97, 177}, {-97, -177}})},
      {3, false, false, com(cantos, {{-177, -77}, {177, -77}, {-97, 177}, {-97, -177}, {-17, 177}, {-17, -177}})},
      {0, true, false, alma},
      {1, true, false, com(alma, {{17.2, 34.32}, {17.2, -34.32}})},
      {2, true, false, com(alma, {{-62.8, 134.32}, {62.8, 134.32}, {-62.8, -134.32}, {62.8, -134.32}})},
      {2, true, true, com(alma, {{17.2, 34.32}, {-17.2, 34.32}, {17.2, -34.32}, {-17.2, -34.32}})},
      {3, true, false,
       com(alma, {{-62.8, 134.32}, {62.8, 134.32}, {-62.8, -134.32}, {62.8, -134.32}, {17.2, 34.32}, {17.2, -34.32}})},
      {3, true, true,
       com(alma, {{37.2, 34.32}, {-37.2, 34.32}, {37.2, -34.32}, {-37.2, -34.32}, {117.2, 34.32}, {117.2, -34.32}})},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(n->Items()[c.item] + (c.naoEstendida ? " nao estendida" : " estendida") + (c.internos ? " ci" : ""));
    n->SetItemIndex(c.item);
    aba->SetChecked(c.naoEstendida);
    ci->SetChecked(c.internos);
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(FurosDaChapa(*m->Chapa), Ordenados(c.furos));
    EXPECT_EQ(m->Chapa->Furos.front()->Diametro, 26.5);  // the 25 mm anchor + 1.5, the standard hole
    // The stiffeners: "B" along x always, "C" along y only when extended; not extended, the top
    // corners of "B" stand at +-ex/2.
    ASSERT_EQ(m->Chapa->Filhas.size(), c.naoEstendida ? 1u : 2u);
    const CDChapa& b = *m->Chapa->Filhas[0];
    EXPECT_DOUBLE_EQ(b.Vertices[2].x, c.naoEstendida ? 127.0 : 142.0);  // + xEnrig when extended
    EXPECT_DOUBLE_EQ(b.Vertices[3].x, -b.Vertices[2].x);
    EXPECT_EQ(teste::TemTexto(*m, "CHAPA \"C\""), !c.naoEstendida);
    EXPECT_TRUE(teste::TemTexto(*m, "CHAPA \"B\""));
    EXPECT_TRUE(teste::TemTexto(*m, "TIP"));  // the weld symbols
  }
}

// The stiffeners stand against the column where the verification places it, its depth along H
// (x) and its width along B (y): an I d x bf, two channels toe to toe B x d, four angles D x B, two
// channels side by side 2·bf x d upright and d x 2·bf turned. "B" runs along x beside the column,
// its inner face on the column's side (y = width/2), its top corners xEnrig beyond the column's
// faces (x = depth/2 + xEnrig); "C" continues the column's face along y (its outer face at
// x = depth/2) from the plate's edge to "B" (y0 = width/2 + ten).
TEST_F(BaseRigidaTest, StiffenersStandAgainstTheColumnAsTheVerificationPlacesIt) {
  struct Caso {
    const char* perfil;
    float d, bf, tf, tw, B, t;
    bool girado;
    double profundidade, largura;  // mm, along H and along B
  };
  const Caso casos[] = {
      {"W 310 x 38.7", 310, 165, 9.65f, 5.84f, 0, 0, false, 310, 165},
      {"[] 250 x 22.8", 254, 66, 11.1f, 6.1f, 200, 0, false, 200, 254},
      {"LL 102 x 9.5", 102, 102, 9.53f, 9.53f, 204, 300, false, 300, 204},
      {"CA 250 x 22.8", 254, 66, 11.1f, 6.1f, 0, 0, false, 132, 254},
      {"CA 250 x 22.8", 254, 66, 11.1f, 6.1f, 0, 0, true, 254, 132},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.perfil << (c.girado ? " girado" : ""));
    Form().Find<vcl::TLabel>("lbl_perfil2")->SetCaption(c.perfil);
    static_cast<vcl::TRadioButton*>(Form().FindComponent("rb_p2"))->SetChecked(c.girado);
    Celulas({{23, c.d}, {25, c.bf}, {24, c.tf}, {26, c.tw}, {18, c.B}, {51, c.t}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    ASSERT_EQ(m->Chapa->Filhas.size(), 2u);
    const double ten = 16, xEnrig = m->Desenho->config.xEnrig;
    const CDChapa &b = *m->Chapa->Filhas[0], &cc = *m->Chapa->Filhas[1];
    EXPECT_DOUBLE_EQ(b.DistY - ten / 2, c.largura / 2);
    EXPECT_DOUBLE_EQ(b.Vertices[2].x, c.profundidade / 2 + xEnrig);
    EXPECT_DOUBLE_EQ(cc.DistX + ten / 2, c.profundidade / 2);
    EXPECT_DOUBLE_EQ(-cc.Vertices[3].x, c.largura / 2 + ten);
  }
}

// Zeros everywhere draw a degenerate sheet, never a fault nor a value that is not finite; a count
// that is no number reads 4, a large one 10.
TEST_F(BaseRigidaTest, DegenerateInputsDrawAFiniteSheet) {
  for (int c = 0; c < 100; ++c) valores.DefinirReal(c, 0.0f);
  for (const char* texto : {"muitos", "1000000"}) {
    SCOPED_TRACE(texto);
    n->SetItemIndex(-1);
    n->SetText(texto);
    auto m = Motor(true, {"A_Mod=2", "B_Mod=2"});
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    SemValoresNaoFinitos(m->Nome);
  }
}


// A fixed-base form: W 250 x 73 column (d 253, bf 254, tf 14.2, tw 8.6), plate 600 x 500 x 31.5,
// anchors of 24 mm (holes of 26) a = c = 50 from the plate's edges, the NBR anchorage 600 mm,
// welds bww 6 at the web and bwf 8 at the flanges. The panel "Opções de base" is hidden (no
// tube) with "Circular" checked, as the form leaves it.
class BaseEngastadaTest : public BaseDePilarTest {
 protected:
  void SetUp() override {
    BaseDePilarTest::SetUp();
    Form().SetName("fbeng");
    opcoesDeBase = Painel("Panel8", false);
    circular = Botao("RadioButton3", true);
    n = Lista("cb_nch", {"4", "6", "8", "10"});
    ci = Caixa("cbx_ci", false);
    bwf = Entrada("Edit6", true);
    Celulas({{10, 253}, {12, 254}, {13, 14.2f}, {11, 8.6f}, {14, 600}, {15, 500}, {16, 31.5f}, {33, 600},
             {63, 300}, {18, 24}, {22, 250}, {23, 200}, {25, 50}, {26, 50}, {28, 6}, {6, 8}});
  }
  // A TUBO 219.1 x 8.18 column (d in cell 10, the wall in cell 11), the panel shown, the plate
  // circular or rectangular.
  void Tubo(bool placaCircular) {
    static_cast<vcl::TLabel*>(Form().FindComponent("lbl_perfil1"))->SetCaption("TUBO 219.1 x 8.18");
    Celulas({{10, 219.1f}, {12, 0}, {13, 0}, {11, 8.18f}});
    opcoesDeBase->SetVisible(true);
    circular->SetChecked(placaCircular);
  }
  vcl::TPanel* opcoesDeBase = nullptr;
  vcl::TRadioButton* circular = nullptr;
  vcl::TComboBox* n = nullptr;
  vcl::TCheckBox* ci = nullptr;
  vcl::TEdit* bwf = nullptr;
};

// Ends rows at x = +-(H/2 - a) = +-250 from y = -B/2 + c = -200, s apart; internal rows at
// y = +-(B/2 - c) = +-200 from x = -H/2 + a = -250, g apart, beyond three per row the last pair at
// (+-250, -200 + s); under a tube on the circular option the circle r = H/2 - a = 250, the first
// hole on the x axis, 360/N degrees apart (60: 125, 216.51; 45: 176.78).
TEST_F(BaseEngastadaTest, HoleLayoutsByAnchorCountInternalAnchorsAndPlateShape) {
  enum Coluna { kI, kTuboRetangular, kTuboCircular, kIComCircularMarcado };
  struct Caso {
    const char* nome;
    Coluna coluna;
    int item;  // of cb_nch
    bool internos, internosHabilitado;
    double g, s;
    bool edicao2008;
    int tipoDaChapa;
    Furos furos;
  };
  const Furos filasInternas = {{-250, 200}, {0, 200}, {250, 200}, {-250, -200}, {0, -200}, {250, -200}};
  const double r60 = 250 * std::sqrt(3.0) / 2, r45 = 250 / std::sqrt(2.0);
  const Caso casos[] = {
      {"I 4", kI, 0, false, true, 250, 400, false, 0, {{250, -200}, {-250, -200}, {250, 200}, {-250, 200}}},
      // the form unchecks and disables cbx_ci with 4 anchors: a disabled box reads as not checked
      {"I 4 ci desabilitado", kI, 0, true, false, 250, 400, false, 0,
       {{250, -200}, {-250, -200}, {250, 200}, {-250, 200}}},
      {"I 6", kI, 1, false, true, 250, 200, false, 0,
       {{250, -200}, {-250, -200}, {250, 0}, {-250, 0}, {250, 200}, {-250, 200}}},
      {"I 6 internos", kI, 1, true, true, 250, 200, false, 0, filasInternas},
      {"I 8 internos", kI, 2, true, true, 250, 200, false, 0, Juntos(filasInternas, {{250, 0}, {-250, 0}})},
      {"I 8", kI, 2, false, true, 250, 400.0 / 3, false, 0,
       {{250, -200}, {-250, -200}, {250, -66.67}, {-250, -66.67}, {250, 66.67}, {-250, 66.67}, {250, 200}, {-250, 200}}},
      {"tubo retangular 10", kTuboRetangular, 3, false, true, 250, 100, false, 0,
       {{250, -200}, {-250, -200}, {250, -100}, {-250, -100}, {250, 0}, {-250, 0}, {250, 100}, {-250, 100},
        {250, 200}, {-250, 200}}},
      {"tubo retangular 10 internos", kTuboRetangular, 3, true, true, 500.0 / 3, 100, false, 0,
       {{-250, 200}, {-83.33, 200}, {83.33, 200}, {250, 200}, {-250, -200}, {-83.33, -200}, {83.33, -200},
        {250, -200}, {250, -100}, {-250, -100}}},
      // rows running past the plate's edge: the holes beyond it are left out
      {"tubo retangular 10 fora da chapa", kTuboRetangular, 3, false, true, 250, 200, false, 0,
       {{250, -200}, {-250, -200}, {250, 0}, {-250, 0}, {250, 200}, {-250, 200}}},
      {"tubo circular 4", kTuboCircular, 0, false, true, 250, 200, false, 5,
       {{250, 0}, {0, 250}, {-250, 0}, {0, -250}}},
      {"tubo circular 6", kTuboCircular, 1, false, true, 250, 200, false, 5,
       {{250, 0}, {125, r60}, {-125, r60}, {-250, 0}, {-125, -r60}, {125, -r60}}},
      {"tubo circular 8", kTuboCircular, 2, false, true, 250, 200, false, 5,
       {{250, 0}, {r45, r45}, {0, 250}, {-r45, r45}, {-250, 0}, {-r45, -r45}, {0, -250}, {r45, -r45}}},
      // internal anchors take the internal rows even on the disc
      {"tubo circular 6 internos", kTuboCircular, 1, true, true, 250, 200, false, 5, filasInternas},
      // "Circular" checked on a form whose panel is hidden (no tube): a rectangle
      {"I com Circular marcado", kIComCircularMarcado, 1, false, true, 250, 200, false, 0,
       {{250, -200}, {-250, -200}, {250, 0}, {-250, 0}, {250, 200}, {-250, 200}}},
      // the 2008 edition reads no plate shape: a rectangle with end rows
      {"tubo circular 6 edicao 2008", kTuboCircular, 1, false, true, 250, 200, true, 0,
       {{250, -200}, {-250, -200}, {250, 0}, {-250, 0}, {250, 200}, {-250, 200}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.coluna == kTuboRetangular || c.coluna == kTuboCircular) {
      Tubo(c.coluna == kTuboCircular);
    } else {
      static_cast<vcl::TLabel*>(Form().FindComponent("lbl_perfil1"))->SetCaption("W 250 x 73");
      Celulas({{10, 253}, {12, 254}, {13, 14.2f}, {11, 8.6f}});
      opcoesDeBase->SetVisible(false);
      circular->SetChecked(true);
    }
    n->SetItemIndex(c.item);
    ci->SetChecked(c.internos);
    ci->SetEnabled(c.internosHabilitado);
    Celulas({{22, static_cast<float>(c.g)}, {23, static_cast<float>(c.s)}});
    auto m = Motor(false);
    m->Edicao2008 = c.edicao2008;
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(m->TipoDetalhe, 1);
    EXPECT_EQ(m->Chapa->Tipo, c.tipoDaChapa);
    EXPECT_DOUBLE_EQ(m->Chapa->Altura, c.tipoDaChapa == 5 ? 600.0 : 500.0);  // a disc is H across
    EXPECT_EQ(FurosDaChapa(*m->Chapa), Ordenados(c.furos));
    EXPECT_EQ(m->Chapa->Furos.front()->Diametro, 25.5);  // the 24 mm anchor + 1.5
  }
}

// The two layouts the batch drawings also hold, written and checked (ezdxf audits them too): an I
// column with 8 internal anchors and a tube on the circular option with 6, the plan showing the
// disc and six hole circles of radius 12.75 ((24 + 1.5)/2) on r = 250 at (x, -V + y), V = 2 H + L = 1800.
TEST_F(BaseEngastadaTest, InternalAnchorsAndTheDiscUnderATubeDrawACompleteSheet) {
  n->SetItemIndex(2);
  ci->SetChecked(true);
  auto i8 = Motor(false);
  i8->Vuzarodr();
  ASSERT_TRUE(i8->Salvo);
  EXPECT_EQ(i8->Chapa->Furos.size(), 8u);
  EXPECT_EQ(i8->Chapa->PosicoesXDosFuros().size(), 3u);  // three anchors under the front elevation
  teste::SalvaEVerifica(*i8, "base_engastada_I_8_internos.dxf");

  Tubo(true);
  n->SetItemIndex(1);
  ci->SetChecked(false);
  auto t6 = Motor(false);
  t6->Vuzarodr();
  ASSERT_TRUE(t6->Salvo);
  EXPECT_TRUE(teste::TemTexto(*t6, "DET. DA BASE DOS PILARES"));
  EXPECT_TRUE(teste::TemTexto(*t6, "CHUMBADOR %%c24 L=792mm"));  // L + 8 db
  const double V = 1800;
  std::size_t noPlano = 0;
  for (vxDbCircle* k : teste::ObjetosDesenhados<vxDbCircle>(*t6, "vxDbCircle")) {
    if (std::fabs(k->radius - 12.75) > 1e-9) continue;
    if (std::fabs(std::hypot(k->centre.x, k->centre.y + V) - 250) < 1e-3) ++noPlano;  // placed in single precision
  }
  EXPECT_EQ(noPlano, 6u);
  teste::SalvaEVerifica(*t6, "base_engastada_tubo_circular_6.dxf");
}

// The setting-out tool's engine draws the disc under a tube at each of the four corner columns of
// a one-module grid, beside the plan and the loose plate of the sheet: six discs of radius H/2.
TEST_F(BaseEngastadaTest, SettingOutPlanOfATubeOnTheCircularOptionDrawsItsDiscs) {
  Tubo(true);
  for (const bool locacao : {false, true}) {
    SCOPED_TRACE(locacao);
    auto m = Motor(locacao, {"A=20000", "B=30000", "A_Mod=1", "B_Mod=1", "A_Mod_0=20000", "B_Mod_0=30000"});
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    std::size_t discos = 0;
    for (vxDbCircle* k : teste::ObjetosDesenhados<vxDbCircle>(*m, "vxDbCircle", "FAB-CHAPA"))
      if (std::fabs(k->radius - 300) < 1e-9) ++discos;
    EXPECT_EQ(discos, locacao ? 6u : 2u);
    EXPECT_EQ(teste::TemTexto(*m, "LOCAÇÃO DE PILARES E CHUMBADORES"), locacao);
  }
}

// The fixed base's welds as its verification takes them: an I column's flanges bwf (8) and web
// bww (6); a tube's one weld round it, bwf, and nothing inside it; a box's weld all round it, bww; two
// channels "CA" bwf at their flanges and webs alike; a leg below 0.01 draws nothing.
TEST_F(BaseEngastadaTest, EachWeldSymbolReadsTheLegVerifiedForThatWeld) {
  struct Caso {
    const char* perfil;
    float bww, bwf;
    teste::SoldasDaBase soldas;
  };
  const Caso casos[] = {{"W 250 x 73", 6, 8, {"8", "6", "", ""}},
                        {"TUBO 219.1 x 8.18", 6, 8, {"8", "", "", ""}},
                        {"BOX 203.2 x 101.6 x 6.4", 6, 8, {"6", "", "", ""}},
                        {"CA 250 x 30", 6, 8, {"8", "8", "", ""}},
                        {"W 250 x 73", 0.005f, 0, {"", "", "", ""}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.perfil << " " << c.bww << " " << c.bwf);
    Form().Find<vcl::TLabel>("lbl_perfil1")->SetCaption(c.perfil);
    Celulas({{28, c.bww}, {6, c.bwf}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    EXPECT_EQ(teste::SoldasDaBaseDesenhadas(*m, 31.5), c.soldas);
  }
}

// A TUBO 168.3 x 7.1 holds the table's rounded 168 and the design wall 6.6 in its cells; the sheet
// draws and dimensions the tube its label names, 168.3 across with a 7.1 wall.
TEST_F(BaseEngastadaTest, ATubeIsDrawnAtTheSizeItsLabelNames) {
  Form().Find<vcl::TLabel>("lbl_perfil1")->SetCaption("TUBO 168.3 x 7.1");
  Celulas({{10, 168}, {12, 168}, {13, 6.6f}, {11, 6.6f}});
  opcoesDeBase->SetVisible(true);
  auto m = Motor(false);
  m->Vuzarodr();
  ASSERT_TRUE(m->Salvo);
  EXPECT_DOUBLE_EQ(m->Perfil->d, 168.3);
  EXPECT_DOUBLE_EQ(m->Perfil->tw, 7.1);
  std::vector<double> raios;
  for (vxDbCircle* c : teste::ObjetosDoModelo<vxDbCircle>(*m, "vxDbCircle", "PERFIL")) raios.push_back(c->radius);
  std::sort(raios.begin(), raios.end());
  raios.erase(std::unique(raios.begin(), raios.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
              raios.end());
  ASSERT_EQ(raios.size(), 2u);  // the plan's section: outside 168.3 / 2, inside 168.3 / 2 - 7.1
  EXPECT_NEAR(raios[0], 77.05, 1e-6);
  EXPECT_NEAR(raios[1], 84.15, 1e-6);
}

// A = max(1300, whole L, whole 4 H) and V = max(800, whole (2 H + L)) place the loose plate "A":
// the hole (-250, -200) of a 600 x 500 plate, relative to its centre, is drawn at (A - 250,
// -V - 200) there; the plan at the origin shows it at (-250, -V - 200).
TEST_F(BaseEngastadaTest, SheetSizesNeverBelowTheirLeastAndTakeWholeParts) {
  struct Caso {
    float H, L;
    double A, V;
  };
  const Caso casos[] = {
      {600, 200, 2400, 1400},     // 4 H; 2 H + L
      {520, 100, 2080, 1140},
      {600, 3000, 3000, 4200},    // L
      {600.3f, 100.7f, 2401, 1301},  // whole parts: 2401.2, 1301.3
      {550, 100, 2200, 1200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.A);
    Celulas({{14, c.H}, {33, c.L}});
    auto m = Motor(false);
    m->Vuzarodr();
    ASSERT_TRUE(m->Salvo);
    const double x = -(c.H / 2.0 - 50);
    bool noPlano = false, naPeca = false;
    for (vxDbCircle* k : teste::ObjetosDesenhados<vxDbCircle>(*m, "vxDbCircle")) {
      if (std::fabs(k->centre.y - (-c.V - 200)) > 1e-3) continue;
      noPlano = noPlano || std::fabs(k->centre.x - x) < 1e-3;
      naPeca = naPeca || std::fabs(k->centre.x - (c.A + x)) < 1e-3;
    }
    EXPECT_TRUE(noPlano);
    EXPECT_TRUE(naPeca);
  }
}

// The smallest plate and anchorage still give A = 1300 and V = 800.
TEST_F(BaseEngastadaTest, SmallBaseTakesTheLeastSheetSizes) {
  Celulas({{14, 200}, {15, 200}, {33, 100}, {25, 30}, {26, 30}, {23, 140}});
  auto m = Motor(false);
  m->Vuzarodr();
  ASSERT_TRUE(m->Salvo);
  bool naPeca = false;
  for (vxDbCircle* k : teste::ObjetosDesenhados<vxDbCircle>(*m, "vxDbCircle"))
    naPeca = naPeca || (std::fabs(k->centre.x - (1300 + 70)) < 1e-3 && std::fabs(k->centre.y - (-800 - 70)) < 1e-3);
  EXPECT_TRUE(naPeca);
}

// The controls read directly: a form without the panel "Opções de base", "Circular" or Edit6 ends
// the drawing, nothing saved; the 2008 edition reads neither the panel nor "Circular".
TEST_F(BaseEngastadaTest, MissingControlsReadDirectlyEndTheDrawing) {
  for (const char* nome : {"Panel8", "RadioButton3"}) {
    SCOPED_TRACE(nome);
    NovoFormulario("fbeng");
    Rotulo("lbl_perfil1", "W 250 x 73");
    Rotulo("Label36", "ASTM A36");
    Grade({{"Pilar", "ASTM A572 GR 50"}, {"Placa de base", "ASTM A36"}});
    Botao("RadioButton1", true);
    Lista("cb_nch", {"4", "6", "8"});
    if (std::strcmp(nome, "Panel8") != 0) Painel("Panel8", false);
    if (std::strcmp(nome, "RadioButton3") != 0) Botao("RadioButton3", true);
    Celulas({{14, 600}, {15, 500}, {16, 25}, {18, 24}, {33, 600}});
    FaltaEncerraODesenhoSalvoNaEdicao2008();
  }
}

// Zeros everywhere, on the circular option too, and an anchor count that is no number, none or
// beyond the list draw a finite sheet.
TEST_F(BaseEngastadaTest, DegenerateInputsDrawAFiniteSheet) {
  for (int c = 0; c < 100; ++c) valores.DefinirReal(c, 0.0f);
  for (const bool disco : {false, true}) {
    for (const char* texto : {"muitos", "0", "-6", "1000000"}) {
      SCOPED_TRACE(testing::Message() << disco << " " << texto);
      opcoesDeBase->SetVisible(disco);
      n->SetItemIndex(-1);
      n->SetText(texto);
      auto m = Motor(false);
      m->Vuzarodr();
      ASSERT_TRUE(m->Salvo);
      SemValoresNaoFinitos(m->Nome);
    }
  }
}

}  // namespace
}  // namespace pelvarn
