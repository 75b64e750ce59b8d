// The bolted splice drawings: the hole chain that splits the distance across the joint at the joint
// line, the refusal of sizes that are not positive lengths, and the bolt layout taken when the
// form's bolt-count list has no item chosen.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

class EmendaTest : public teste::MotorDeLigacaoTest {
 protected:
  // The x of the two measured points of each dimension added since the start, in the order given
  // (the model keeps the first point given in its slot 4).
  std::vector<std::pair<double, double>> PontosDasCotas() const {
    std::vector<std::pair<double, double>> v;
    CvxDXFExport& m = *motor->Desenho->Model();
    for (int i = inicio; i < m.Count(); ++i) {
      vxDbObject* o = m.At(i);
      if (o == nullptr || !o->IsKindOf("vxDbDimension")) continue;
      const auto* c = static_cast<vxDbDimension*>(o);
      v.emplace_back(c->points[4].x, c->points[3].x);
    }
    return v;
  }

  // A splice form with the controls every splice drawing reads and a bolt-count list without a
  // chosen item.
  void Formulario(const char* nome, const char* lista, const char* perfil) {
    Form().SetName(nome);
    Rotulo("lbl_perfil1", perfil);
    Rotulo("Label36", "ASTM A325");
    Grade({}, 3);
    Lista(lista, {"2", "4", "6"});
    motor->FormChamador = &Form();
    motor->Valores = &valores;
    motor->Nome = (fs::path(PELVARN_TEST_OUTPUT_DIR) / (std::string("emenda-") + nome + ".dxf")).string();
    fs::remove(motor->Nome);
  }
};

TEST_F(EmendaTest, HoleChainSplitsTheDistanceAcrossTheJointAtTheJointLine) {
  CDChapa chapa;
  chapa.Largura = 300;
  chapa.Altura = 100;
  chapa.SetEspessura(8);
  chapa.AdicionaFurosEspelhadosX(24, 0, 18, 0);
  chapa.AdicionaFurosEspelhadosX(72, 0, 18, 0);
  using O = CZuzVuzarodmento::OrdemPelaJunta;
  const struct {
    bool espelhadas;
    O ordem;
    std::vector<std::pair<double, double>> esperadas;
  } casos[] = {
      // Joint at x = 1000: -72 .. -24 on one side, -24 .. 24 across (split at 1000), 24 .. 72.
      {false, O::DaJuntaPorUltimo, {{928, 976}, {976, 1000}, {1000, 1024}, {1024, 1072}}},
      {false, O::DaJuntaPrimeiro, {{928, 976}, {1000, 1024}, {976, 1000}, {1024, 1072}}},
      // Mirrored (a plan seen from the other face): the pairs in the plate's order, each from its
      // mirrored left end.
      {true, O::DaJuntaPrimeiro, {{1024, 1072}, {1000, 1024}, {976, 1000}, {928, 976}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.espelhadas);
    inicio = motor->Desenho->Model()->Count();
    motor->CotaFurosPelaJunta(chapa, 1000, 50, 110, 180, c.espelhadas, c.ordem);
    const auto cotas = PontosDasCotas();
    ASSERT_EQ(cotas.size(), c.esperadas.size());
    for (std::size_t i = 0; i < cotas.size(); ++i) {
      EXPECT_NEAR(cotas[i].first, c.esperadas[i].first, 1e-9) << i;
      EXPECT_NEAR(cotas[i].second, c.esperadas[i].second, 1e-9) << i;
    }
  }

  // One hole position: nothing to dimension.
  CDChapa umaLinha;
  umaLinha.Largura = 100;
  umaLinha.Altura = 100;
  umaLinha.AdicionaFuro(0, 20, 18, 0);
  umaLinha.AdicionaFuro(0, -20, 18, 0);
  inicio = motor->Desenho->Model()->Count();
  motor->CotaFurosPelaJunta(umaLinha, 0, 0, 110, 180, false, O::DaJuntaPorUltimo);
  EXPECT_TRUE(PontosDasCotas().empty());
}

// A size that is not a finite length above zero (or, where zero is a size, one below zero) ends
// the drawing; the message names the size, led by the refusing drawing's own words.
TEST(MedidasDoDesenho, OnlyFiniteLengthsPassAndEachDrawingKeepsItsWords) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double valor;
    bool positivo, naoNegativo;
  } casos[] = {
      {8.0, true, true},    {1e-6, true, true},   {0.0, false, true},    {-12.5, false, false},
      {kNaN, false, false}, {kInf, false, false}, {-kInf, false, false},
  };
  // What the refusal says; empty when the size passes.
  const auto Recusa = [](const auto& exige) -> std::string {
    try {
      exige();
    } catch (const FalhaNoDesenho& f) {
      return f.what();
    }
    return {};
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // A splice's list of sizes: the first that fails is named.
    EXPECT_EQ(Recusa([&] { Positivos({{"d", 300.0}, {"ttw", c.valor}}, kEmendaRecusada); }),
              c.positivo ? "" : "A emenda não pode ser desenhada: ttw deve ser maior que zero.");
    // One size of another drawing, handed back when it passes.
    EXPECT_EQ(Recusa([&] { EXPECT_EQ(Positivo(c.valor, "a altura da viga"), c.valor); }),
              c.positivo ? "" : "O desenho não pode ser feito: a altura da viga deve ser maior que zero.");
    EXPECT_EQ(Recusa([&] { EXPECT_EQ(NaoNegativo(c.valor, "o recorte do enrijecedor"), c.valor); }),
              c.naoNegativo ? "" : "O desenho não pode ser feito: o recorte do enrijecedor não pode ser negativo.");
  }
}

TEST_F(EmendaTest, ISpliceWithoutAChosenItemTakesTwoFlangeLinesAndRefusesAZeroPlate) {
  // W 360 x 134 with 16 mm bolts, 3 bolts per flange line, 2 web lines of 4.
  Formulario("femvv", "cbx_nLpm", "W 360 x 134");
  Celulas({{10, 356}, {11, 368}, {12, 11.2f}, {13, 18}, {14, 8}, {15, 24}, {16, 24}, {17, 48}, {18, 48},
           {19, 48}, {21, 12.5f}, {23, 48}, {24, 24}, {25, 48}, {26, 48}, {27, 16}, {29, 3}, {30, 2},
           {31, 4}, {46, 48}, {47, 75.2f}, {48, 24}});
  motor->Vuzarodr();
  ASSERT_TRUE(motor->Salvo);
  EXPECT_FLOAT_EQ(static_cast<float>(motor->Chapa->Altura), 2 * 24 + 75.2f);  // HA = 2 em2 + gm2
  EXPECT_EQ(motor->Chapa->Furos.size(), 12u);  // 3 positions x 2 sides x 2 lines
  ASSERT_EQ(motor->Chapa->Filhas.size(), 1u);  // no inner plates
  EXPECT_EQ(motor->Chapa->Filhas[0]->Furos.size(), 16u);  // 2 lines x 4 bolts x 2 sides

  valores.DefinirReal(14, 0.0f);
  auto outro = std::make_unique<CZuzVuzarodmento>();
  outro->FormChamador = &Form();
  outro->Valores = &valores;
  outro->Nome = motor->Nome + ".nulo.dxf";
  fs::remove(outro->Nome);
  EXPECT_THROW(outro->Vuzarodr(), FalhaNoDesenho);
  EXPECT_FALSE(outro->Salvo);
  EXPECT_FALSE(fs::exists(outro->Nome));
}

TEST_F(EmendaTest, USpliceWithoutAChosenItemTakesSixBoltsAndThePitchAcrossTheJoint) {
  Formulario("femuu", "cbx_np", "UENR 150 x 60 x 3");
  Celulas({{10, 150}, {11, 60}, {12, 3}, {13, 3}, {14, 12.5f}, {15, 12.5f}, {16, 40}, {17, 40}, {18, 4},
           {19, 40}, {20, 20}, {21, 20}, {22, 4}, {23, 20}, {24, 20}, {32, 70}, {54, 40}});
  motor->Vuzarodr();
  ASSERT_TRUE(motor->Salvo);
  EXPECT_EQ(motor->TipoDetalhe, 3);
  EXPECT_EQ(motor->Chapa->Furos.size(), 8u);  // web: 2 per row each side, two rows
  ASSERT_EQ(motor->Chapa->Filhas.size(), 1u);
  const CDChapa& mesa = *motor->Chapa->Filhas[0];
  EXPECT_DOUBLE_EQ(mesa.Largura, 2 * 20 + 40);  // 2 em + sm: gm (70) is disabled for one hole per side
  ASSERT_EQ(mesa.Furos.size(), 2u);
  EXPECT_DOUBLE_EQ(std::fabs(mesa.Furos[0]->X), 20);
}

}  // namespace
}  // namespace pelvarn
