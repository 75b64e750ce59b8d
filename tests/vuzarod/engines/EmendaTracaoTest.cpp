// The tension-member splice drawing (form femt) read from a stand-in form: the holes of the chosen
// layout for the profile's family, a family or item without a layout, and the sizes that end the
// drawing with a message instead of a sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FixturasDeDesenho.h"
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

class EmendaTracaoTest : public teste::EnsaioDeLigacao,
                         protected teste::FormularioDeTeste,
                         public ::testing::WithParamInterface<CasoEmenda> {
 protected:
  void SetUp() override {
    EnsaioDeLigacao::SetUp();
    Form().SetName("femt");
    perfil = Rotulo("lbl_perfil1");
    Rotulo("Label36", "ASTM A325");
    Grade({{"", "ASTM A572 GR 50"}, {"", "ASTM A36"}}, 3);
    np = Lista("cbx_np", {"4", "6", "8", "10"});
    extendida = Caixa("cb_extendida", false);
    for (const auto& [n, v] : kChapa) valores.DefinirReal(n, v);
  }

  std::unique_ptr<CZuzVuzarodmento> Motor(const std::string& nome) {
    auto motor = CriaMotorDeLigacao(&Form(), &valores, false, {});
    motor->Nome = (teste::PastaDosDesenhos() / ("femt_" + nome + ".dxf")).string();
    fs::remove(motor->Nome);
    return motor;
  }

  vcl::TLabel* perfil = nullptr;
  vcl::TComboBox* np = nullptr;
  vcl::TCheckBox* extendida = nullptr;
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
    EXPECT_NEAR(f->Diametro, 21.5, 1e-9);  // the 20 mm bolt + 1.5, the standard hole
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
  Caixa("cbx_recorte", true);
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

// Every sheet draws the member's weld on its plate with the leg its verification takes: the
// typed bw (cell 50) for the rolled angles and the I sections; for the other shapes bw no more than
// the thinner of the plate tc and the member's wall t (a "[" of t 9.63 on a 19 mm plate typed 12:
// 9.63, drawn "10"; a box of t 8 typed 5: 5; the same box typed 8 on a plate of 6: 6; a tube of
// 6.6 typed 8: 6.6, drawn "7"). The I's symbol stands in the end view, the others' at the
// member's face in the first side view.
TEST_F(EmendaTracaoTest, TheMembersWeldReadsTheVerifiedLeg) {
  struct Caso {
    const char* perfil;
    float t, tc, bw;
    const char* lido;
  };
  const Caso casos[] = {{"W 310 x 38.7", 5.84f, 19, 8, "8"},       {"LLM 76 x 6.4", 6.4f, 19, 7, "7"},
                        {"[ 250 x 30", 9.63f, 19, 12, "10"},       {"BOX 203.2 x 101.6 x 8", 8, 19, 5, "5"},
                        {"BOX 203.2 x 101.6 x 8", 8, 6, 8, "6"},   {"TUBO 168.3 x 7.1", 6.6f, 19, 8, "7"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.perfil);
    perfil->SetCaption(c.perfil);
    np->SetItemIndex(0);
    for (const auto& [n, v] : kChapa) valores.DefinirReal(n, v);
    valores.DefinirReal(13, c.t);
    valores.DefinirReal(19, c.tc);
    valores.DefinirReal(50, c.bw);
    auto motor = Motor("solda");
    motor->Vuzarodr();
    ASSERT_TRUE(motor->Salvo);
    std::vector<std::string> lidos;
    for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(*motor, "vxDbMText", "DIM-1"))
      if (t->contents != "TIP") lidos.push_back(t->contents);
    EXPECT_EQ(lidos, std::vector<std::string>{c.lido});
  }
}

}  // namespace
}  // namespace pelvarn
