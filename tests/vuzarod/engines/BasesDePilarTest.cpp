// The column-base sheet and the setting-out plan drawn from a small pinned-base form: what the
// sheet leaves out for the pinned base (welds, stiffener pieces), holes outside the plate, the
// setting-out plan only for the setting-out tool's engine, its grid and columns by module counts,
// and the module count bounded.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

// A pinned-base form: W 250 x 73 column, plate 284 x 334 x 25, anchors of 20 mm at c from the
// plate's edges, the NBR anchorage 591 mm, hooked.
class BaseDePilarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-config").c_str(), 1);
    DefineModoVuzarodmento(kModoKXN);
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    form.SetName("fbflex");
    Rotulo("lbl_perfil1", "W 250 x 73");
    Rotulo("Label36", "ASTM A36");
    auto* grade = new vcl::TStringGrid(&form);
    grade->SetName("sg_aco");
    grade->SetColCount(2);
    grade->SetRowCount(2);
    grade->SetCells(1, 0, "ASTM A572 GR 50");
    grade->SetCells(1, 1, "ASTM A36");
    Botao("RadioButton1", true);
    Botao("RB_chumbGancho", true);
    Botao("rb_p2", false);
    const std::pair<int, float> celulas[] = {{14, 253}, {15, 254}, {16, 14.2f}, {17, 8.6f}, {6, 284},
                                             {29, 334}, {20, 25},  {13, 20},    {12, 122.68f}, {35, 591}};
    for (const auto& [n, v] : celulas) valores.DefinirReal(n, v);
  }

  void Rotulo(const char* nome, const char* texto) {
    auto* r = new vcl::TLabel(&form);
    r->SetName(nome);
    r->SetCaption(texto);
  }
  void Botao(const char* nome, bool marcado) {
    auto* b = new vcl::TRadioButton(&form);
    b->SetName(nome);
    b->SetChecked(marcado);
  }

  std::unique_ptr<CZuzVuzarodmento> Motor(bool locacao, std::vector<std::string> parametros = {}) {
    auto m = std::make_unique<CZuzVuzarodmento>();
    m->FormChamador = &form;
    m->Valores = &valores;
    m->Locacao = locacao;
    for (const std::string& p : parametros) m->Parametros.Add(p);
    m->Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-base.dxf").string();
    return m;
  }

  static std::vector<vxDbObject*> Objetos(CZuzVuzarodmento& m, const char* classe, const char* camada = nullptr) {
    std::vector<vxDbObject*> v;
    CvxDXFExport& model = *m.Desenho->Model();
    for (int i = 0; i < model.Count(); ++i) {
      vxDbObject* o = model.At(i);
      if (o == nullptr || std::strcmp(o->ClassName(), classe) != 0) continue;
      if (camada != nullptr && o->layer != camada) continue;
      v.push_back(o);
    }
    return v;
  }
  static bool TemTexto(CZuzVuzarodmento& m, const std::string& texto) {
    for (vxDbObject* o : Objetos(m, "vxDbMText"))
      if (static_cast<vxDbMText*>(o)->contents == texto) return true;
    for (vxDbObject* o : Objetos(m, "vxDbText"))
      if (static_cast<vxDbText*>(o)->contents == texto) return true;
    return false;
  }

  vcl::ScriptedServices servicos;
  vcl::TForm form{nullptr};
  ValoresEntrada valores;
};

TEST_F(BaseDePilarTest, PinnedBaseSheetHasNoWeldsNoStiffenersAndTheAnchorTitle) {
  auto m = Motor(false);
  m->Vuzarodr();
  EXPECT_TRUE(m->Salvo);
  EXPECT_EQ(m->TipoDetalhe, 0);
  EXPECT_TRUE(TemTexto(*m, "CHUMBADOR %%c20 L=751mm"));  // L + 8 db
  EXPECT_TRUE(TemTexto(*m, "DET. DA BASE DOS PILARES"));
  EXPECT_FALSE(TemTexto(*m, "TIP"));  // the tail note of every weld symbol
  EXPECT_FALSE(TemTexto(*m, "CHAPA \"B\""));
  EXPECT_FALSE(TemTexto(*m, "CHAPA \"C\""));
  EXPECT_FALSE(TemTexto(*m, "LOCAÇÃO DE PILARES E CHUMBADORES"));
  ASSERT_EQ(m->Chapa->Furos.size(), 2u);
  EXPECT_NEAR(m->Chapa->Furos[0]->Y, 44.32, 1e-4);
  EXPECT_NEAR(m->Chapa->Furos[1]->Y, -44.32, 1e-4);
  EXPECT_EQ(m->Chapa->PosicoesXDosFuros().size(), 1u);  // both anchors stand in one row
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
  EXPECT_TRUE(TemTexto(*m, "LOCAÇÃO DE PILARES E CHUMBADORES"));
  for (const char* bolha : {"1", "2", "A", "B"}) EXPECT_TRUE(TemTexto(*m, bolha)) << bolha;
  EXPECT_FALSE(TemTexto(*m, "3"));
  EXPECT_FALSE(TemTexto(*m, "C"));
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
    EXPECT_EQ(Objetos(*m, "vxDbPolyline", "FAB-CHAPA").size(), c.colunas);
    EXPECT_EQ(Objetos(*m, "vxDbCircle", "BOLA").size(), c.bolhas);
  }
}

}  // namespace
}  // namespace pelvarn
