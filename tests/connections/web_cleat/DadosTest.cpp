// Reading the value block into the internal units of the calculation, form by form.

#include "connections/web_cleat/Dados.h"

#include <gtest/gtest.h>

namespace pelvarn::web_cleat {
namespace {

TEST(WebCleatDados, SingleCleatInputsInInternalUnits) {
  ValoresEntrada v;
  v.DefinirReal(7, 45.0f);     // Nsd, kN
  v.DefinirReal(8, 100.0f);    // Vsd, kN
  v.DefinirReal(4, 825.0f);    // bolt fu, MPa
  v.DefinirReal(5, 485.0f);    // fw, MPa
  v.DefinirReal(13, 5.84f);    // beam tw, mm
  v.DefinirReal(26, 8.64f);    // column tw, mm
  v.DefinirReal(17, 7.62f);    // supporting beam tw, mm
  v.DefinirReal(27, 4.0f);     // bolt count: as typed
  v.DefinirReal(29, 60.0f);    // g
  v.DefinirReal(30, 20.0f);    // db
  OpcoesTflig3 o;
  const AcosTflig3MPa acos{{345.0f, 450.0f}, {250.0f, 400.0f}, {300.0f, 420.0f}, {250.0f, 400.0f}};
  const DadosTflig3 d = LerDadosTflig3(v, acos, o, "kN", 20.0f, 15.0f, "ASTM A325M");
  EXPECT_FLOAT_EQ(d.Nsd, 4500.0f);
  EXPECT_FLOAT_EQ(d.Vsd, 10000.0f);
  EXPECT_FLOAT_EQ(d.fub, 8250.0f);
  EXPECT_FLOAT_EQ(d.fw, 4850.0f);
  EXPECT_FLOAT_EQ(d.viga.tw, 0.584f);
  EXPECT_FLOAT_EQ(d.pilar.tw, 0.864f);
  EXPECT_FLOAT_EQ(d.vigaApoio.tw, 0.762f);
  EXPECT_EQ(d.n, 4.0f);
  EXPECT_FLOAT_EQ(d.db, 2.0f);
  EXPECT_EQ(d.g, 0.0f);  // one line: no distance between lines
  EXPECT_FLOAT_EQ(d.rv, 2.0f);
  EXPECT_FLOAT_EQ(d.rh, 1.5f);
  EXPECT_FLOAT_EQ(d.acoViga.fy, 3450.0f);
  EXPECT_FLOAT_EQ(d.acoPilar.fu, 4200.0f);
  EXPECT_EQ(d.parafuso, "ASTM A325M");

  o.duasLinhas = true;
  EXPECT_FLOAT_EQ(LerDadosTflig3(v, acos, o, "kN", 20.0f, 20.0f, "").g, 6.0f);
}

struct CasoForca {
  const char* unidade;
  float digitado, kgf;
};

TEST(WebCleatDados, ForcesFromTheForceUnitOfTheSettings) {
  const CasoForca casos[] = {{"kgf", 4500.0f, 4500.0f}, {"kN", 45.0f, 4500.0f}, {"tf", 4.5f, 4500.0f}};
  for (const auto& c : casos) {
    ValoresEntrada v;
    v.DefinirReal(8, c.digitado);
    EXPECT_FLOAT_EQ(LerDadosTflig3(v, {}, {}, c.unidade, 20.0f, 20.0f, "").Vsd, c.kgf) << c.unidade;
  }
}

// The double cleats place the support's dimensions in different inputs: Edit26 is the column web
// thickness beam to column and the supporting beam's depth beam to beam.
TEST(WebCleatDados, DoubleCleatsReadTheSupportFromTheirOwnInputs) {
  ValoresEntrada v;
  v.DefinirReal(10, 310.0f);
  v.DefinirReal(13, 165.0f);
  v.DefinirReal(11, 9.65f);
  v.DefinirReal(12, 5.84f);
  v.DefinirReal(14, 254.0f);
  v.DefinirReal(15, 14.2f);
  v.DefinirReal(26, 8.64f);
  v.DefinirReal(27, 254.0f);
  v.DefinirReal(28, 167.0f);
  v.DefinirReal(44, 7.62f);
  v.DefinirReal(17, 76.2f);
  v.DefinirReal(16, 6.35f);
  v.DefinirReal(18, 3.0f);
  v.DefinirReal(4, 825.0f);

  const DadosCantoneiras pilar =
      LerDadosCantoneiras(v, {}, FormaCantoneiras::VigaPilar, "kgf", 20.0f, 20.0f, "ASTM A325");
  EXPECT_FLOAT_EQ(pilar.viga.d, 31.0f);
  EXPECT_FLOAT_EQ(pilar.viga.bf, 16.5f);
  EXPECT_FLOAT_EQ(pilar.viga.tf, 0.965f);
  EXPECT_FLOAT_EQ(pilar.viga.tw, 0.584f);
  EXPECT_FLOAT_EQ(pilar.apoio.d, 25.4f);
  EXPECT_FLOAT_EQ(pilar.apoio.bf, 25.4f);
  EXPECT_FLOAT_EQ(pilar.apoio.tf, 1.42f);
  EXPECT_FLOAT_EQ(pilar.apoio.tw, 0.864f);
  EXPECT_FLOAT_EQ(pilar.m, 7.62f);
  EXPECT_FLOAT_EQ(pilar.t, 0.635f);
  EXPECT_EQ(pilar.n, 3.0f);
  EXPECT_FLOAT_EQ(pilar.fub, 8250.0f);

  // The same block read as beam to beam: d from Edit26, bf Edit28, tf Edit27, tw Edit44.
  const DadosCantoneiras viga =
      LerDadosCantoneiras(v, {}, FormaCantoneiras::VigaViga, "kgf", 20.0f, 20.0f, "ASTM A325");
  EXPECT_FLOAT_EQ(viga.apoio.d, 0.864f);
  EXPECT_FLOAT_EQ(viga.apoio.bf, 16.7f);
  EXPECT_FLOAT_EQ(viga.apoio.tf, 25.4f);
  EXPECT_FLOAT_EQ(viga.apoio.tw, 0.762f);
}

TEST(WebCleatDados, SteelsThatWereNeverChosenStayAtOneMegapascal) {
  const DadosCantoneiras d =
      LerDadosCantoneiras(ValoresEntrada{}, {}, FormaCantoneiras::VigaViga, "kN", 20.0f, 20.0f, "");
  EXPECT_FLOAT_EQ(d.acoCantoneiras.fy, 10.0f);
  EXPECT_FLOAT_EQ(d.acoViga.fu, 10.0f);
}

}  // namespace
}  // namespace pelvarn::web_cleat
