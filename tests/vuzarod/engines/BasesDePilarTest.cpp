// The column-base sheet and the setting-out plan drawn from small pinned- and rigid-base forms:
// what the sheet leaves out for the pinned base (welds, stiffener pieces), holes outside the
// plate, degenerate inputs, the rigid base's hole layouts and stiffeners, the setting-out plan
// only for the setting-out tool's engine, its grid and columns by module counts, and the module
// count bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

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
    m->Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-base.dxf").string();
    return m;
  }
};

TEST_F(BaseDePilarTest, PinnedBaseSheetHasNoWeldsNoStiffenersAndTheAnchorTitle) {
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
  }
  vcl::TComboBox* n = nullptr;
  vcl::TCheckBox* aba = nullptr;
  vcl::TCheckBox* ci = nullptr;
};

// Extended: the corners (+-(H/2 - a), +-(B/2 - c)) = (+-177, +-177), a pair at y = -B/2 + c + s
// = -77 from 6 anchors, pairs at x = -177 + j g from 8. Not extended (ex = 254): beside the web
// at y = tw/2 + Af1 = 34.32, x = ex/2 - tf - a = 62.8 and, from the inner face of the flange
// xi = -d/2 + tf + a = -62.8, at xi + g = 17.2, xi + s = 37.2, xi + s + g = 117.2 or y + s = 134.32.
TEST_F(BaseRigidaTest, HoleLayoutsByAnchorCountAndStiffening) {
  using Furos = std::vector<std::pair<double, double>>;
  const Furos cantos = {{177, 177}, {-177, 177}, {177, -177}, {-177, -177}};
  const Furos alma = {{62.8, 34.32}, {-62.8, 34.32}, {62.8, -34.32}, {-62.8, -34.32}};
  auto com = [](Furos a, const Furos& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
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
    Furos feitos;
    for (const auto& f : m->Chapa->Furos) feitos.emplace_back(f->X, f->Y);
    Furos esperados = c.furos;
    auto ordem = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
      return a.first != b.first ? a.first < b.first : a.second < b.second;
    };
    auto arredonda = [](Furos v) {
      for (auto& [x, y] : v) x = std::round(x * 100) / 100, y = std::round(y * 100) / 100;
      return v;
    };
    feitos = arredonda(feitos);
    esperados = arredonda(esperados);
    std::sort(feitos.begin(), feitos.end(), ordem);
    std::sort(esperados.begin(), esperados.end(), ordem);
    EXPECT_EQ(feitos, esperados);
    EXPECT_EQ(m->Chapa->Furos.front()->Diametro, 27.0);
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
    std::ifstream in(m->Nome, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string dxf = bytes.str();
    for (const char* ruim : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(dxf.find(std::string("\r\n") + ruim), std::string::npos) << ruim;
  }
}

}  // namespace
}  // namespace pelvarn
