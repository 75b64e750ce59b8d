// The tension-member splice drawing (form femt) read from a stand-in form: the holes of the chosen
// layout for the profile's family, a family or item without a layout, and the sizes that end the
// drawing with a message instead of a sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

struct CasoEmenda {
  const char* nome;
  const char* perfil;
  bool estendida;
  int item;
  std::vector<std::pair<int, float>> celulas;  // over the plate below
  std::vector<std::pair<double, double>> furos;  // expected, in the plate's frame
};

// A plate 340 along x, 180 along y, 19 thick; a 30, b 30, c 57.08, s 60, g 55.35; bolt 20.
const std::vector<std::pair<int, float>> kChapa = {{21, 340.0f}, {20, 180.0f}, {19, 19.0f}, {14, 20.0f},
                                                   {17, 30.0f},  {18, 30.0f},  {45, 57.08f}, {52, 60.0f},
                                                   {51, 55.35f}, {10, 310.0f}, {11, 165.0f}, {12, 9.65f},
                                                   {13, 5.84f}};

const CasoEmenda kCasos[] = {
    // Ten bolts of an I profile on a plate that is not extended: columns at 0, ±g, ±(s + g).
    {"i_10", "W 310 x 38.7", false, 3, {},
     {{115.35, 32.92}, {-115.35, 32.92}, {115.35, -32.92}, {-115.35, -32.92}, {55.35, 32.92}, {-55.35, 32.92},
      {55.35, -32.92}, {-55.35, -32.92}, {0, 32.92}, {0, -32.92}}},
    // The same plate extended, "8": corners, the middle column and the middle row.
    {"i_8_estendida", "W 310 x 38.7", true, 3, {},
     {{140, 60}, {-140, 60}, {140, -60}, {-140, -60}, {0, 60}, {0, -60}, {140, 0}, {-140, 0}}},
    // Two channels "][", "2": on the x axis c/2 from the plate's ends.
    {"uu_2", "][ 250 x 30", false, 0, {}, {{141.46, 0}, {-141.46, 0}}},
    // A single angle, "1": the plate's centre.
    {"l_1", "L 102 x 9.5", false, 0, {}, {{0, 0}}},
    // A family without layouts, and an item beyond the family's list: no holes, the sheet drawn.
    {"ienr", "IENR 300 x 150", false, 0, {}, {}},
    {"l_fora", "L 102 x 9.5", false, 2, {}, {}},
};

class EmendaTracaoTest : public ::testing::TestWithParam<CasoEmenda> {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-config").c_str(), 1);
    DefineModoVuzarodmento(kModoKXN);
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    form.SetName("femt");
    auto* rotulo = new vcl::TLabel(&form);
    rotulo->SetName("lbl_perfil1");
    perfil = rotulo;
    auto* parafuso = new vcl::TLabel(&form);
    parafuso->SetName("Label36");
    parafuso->SetCaption("ASTM A325");
    auto* grade = new vcl::TStringGrid(&form);
    grade->SetName("sg_aco");
    grade->SetColCount(2);
    grade->SetRowCount(3);
    grade->SetCells(1, 0, "ASTM A572 GR 50");
    grade->SetCells(1, 1, "ASTM A36");
    np = new vcl::TComboBox(&form);
    np->SetName("cbx_np");
    for (const char* item : {"4", "6", "8", "10"}) np->Items().Add(item);
    extendida = new vcl::TCheckBox(&form);
    extendida->SetName("cb_extendida");
    for (const auto& [n, v] : kChapa) valores.DefinirReal(n, v);
  }

  std::unique_ptr<CZuzVuzarodmento> Motor(const std::string& nome) {
    auto motor = CriaMotorDeLigacao(&form, &valores, false, {});
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "dxf-vuzarod-engines";
    fs::create_directories(pasta);
    motor->Nome = (pasta / ("femt_" + nome + ".dxf")).string();
    fs::remove(motor->Nome);
    return motor;
  }

  vcl::ScriptedServices servicos;
  vcl::TForm form{nullptr};
  vcl::TLabel* perfil = nullptr;
  vcl::TComboBox* np = nullptr;
  vcl::TCheckBox* extendida = nullptr;
  ValoresEntrada valores;
};

TEST_P(EmendaTracaoTest, FurosDaDisposicao) {
  const CasoEmenda& caso = GetParam();
  perfil->SetCaption(caso.perfil);
  extendida->SetChecked(caso.estendida);
  np->SetItemIndex(caso.item);
  for (const auto& [n, v] : caso.celulas) valores.DefinirReal(n, v);
  auto motor = Motor(caso.nome);
  motor->Vuzarodr();
  EXPECT_TRUE(motor->Salvo);
  EXPECT_EQ(motor->TipoDetalhe, 4);
  std::vector<std::pair<double, double>> furos;
  for (const auto& f : motor->Chapa->Furos) {
    EXPECT_NEAR(f->Diametro, 22.0, 1e-9);
    furos.emplace_back(f->X, f->Y);
  }
  ASSERT_EQ(furos.size(), caso.furos.size());
  for (std::size_t i = 0; i < furos.size(); ++i) {
    EXPECT_NEAR(furos[i].first, caso.furos[i].first, 1e-3) << i;
    EXPECT_NEAR(furos[i].second, caso.furos[i].second, 1e-3) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Femt, EmendaTracaoTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoEmenda>& info) { return info.param.nome; });

// A plate, bolt or rib that is not of positive size ends the drawing with its message; nothing is
// written.
TEST_F(EmendaTracaoTest, TamanhoNaoPositivoEncerraODesenho) {
  perfil->SetCaption("W 310 x 38.7");
  np->SetItemIndex(0);
  auto* nervuras = new vcl::TCheckBox(&form);
  nervuras->SetName("cbx_recorte");
  nervuras->SetChecked(true);
  const std::pair<int, float> casos[] = {{19, 0.0f}, {20, -5.0f}, {21, 0.0f}, {14, 0.0f}, {15, 0.0f}, {16, 0.0f}};
  for (const auto& [celula, valor] : casos) {
    SCOPED_TRACE(celula);
    valores.DefinirReal(15, 60.0f);
    valores.DefinirReal(16, 8.0f);
    for (const auto& [n, v] : kChapa) valores.DefinirReal(n, v);
    valores.DefinirReal(celula, valor);
    auto motor = Motor("falha");
    EXPECT_THROW(motor->Vuzarodr(), FalhaNoDesenho);
    EXPECT_FALSE(motor->Salvo);
    EXPECT_FALSE(fs::exists(motor->Nome));
  }
}

}  // namespace
}  // namespace pelvarn
