// Area and moment of inertia of every profile type, against hand calculations, and the built-in
// tables they read.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vandril/Secoes.h"
#include "vandril/Tabelas.h"

namespace pelvarn::vandril {
namespace {

struct Caso {
  int tipo;
  Dimensoes dim;  // mm (the channel's mass kg/m)
  float A;        // cm²
  float I;        // cm⁴
};

// Hand values; lengths turned into cm for the inertia (d 100 mm = 10 cm).
const std::vector<Caso> kCasos = {
    // U 100 x 50 x 2: A = 0.01 (2 x 200 - 8) = 3.92;
    // I = 2[0.2 x 4.8 x 4.9² + 0.008 x 4.8/12] + 0.2 x 9.6³/12 = 60.85
    {0, {100, 50, -2, 2, 0}, 3.92f, 60.851f},
    {1, {100, 50, -2, 2, 10}, 7.84f, 121.702f},
    {2, {100, 50, -2, 2, 10}, 7.84f, 121.702f},
    // L 100 x 5: A = 0.01 (1000 - 25) = 9.75; r = 9.5, y = (9.5 x 0.5 x 5.25 + 0.25 x 4.75)/9.75 = 2.680;
    // I = 0.125 x 9.5/12 + 4.75 (5.25 - y)² + 0.5 x 9.5³/12 + 4.75 (y - 0.25)² = 95.245
    {3, {100, -2, -2, 5, 0}, 9.75f, 95.245f},
    // Two of them: each angle's centroid from its own area (9.75), the pair twice one angle: 190.49.
    {4, {100, -2, -2, 5, 10}, 19.5f, 190.490f},
    {5, {100, -2, -2, 5, 10}, 19.5f, 190.490f},
    {6, {100, -2, -2, 5, 10}, 19.5f, 190.490f},
    // Hat 100 x 50 x 20 x 2: A = 0.01 [2 (200 + 50 + 40) - 16] = 5.64; I (centroid y from the top) = 68.816
    {7, {100, 50, 20, 2, 0}, 5.64f, 68.816f},
    // Lipped U 100 x 50 x 20 x 2: one web and two flanges, A = 0.01 [2 (100 + 100 + 40) - 16] = 4.64;
    // I = 2[0.2 x 4.6 x 4.9² + 0.008 x 4.6/12] + 0.2 x 9.6³/12 + 2[0.2 x 1.8 x 3.9² + 0.2 x 1.8³/12] = 70.076
    {8, {100, 50, 20, 2, 0}, 4.64f, 70.076f},
    {9, {100, 50, 20, 2, 0}, 9.28f, 140.151f},
    {10, {100, 50, 20, 2, 0}, 9.28f, 140.151f},
    // Box 200 x 100 x 4: A = 0.01 x 8 (300 - 16) = 22.72; I = 1178.81
    {11, {200, 100, -2, 4, 0}, 22.72f, 1178.812f},
    // Tube 100 x 5: A = 0.01 x 0.25 pi (10000 - 8100) = 14.92; I = pi (10⁴ - 9⁴)/64 = 168.81
    {12, {100, -2, -2, 5, 0}, 14.923f, 168.812f},
    // Angle 50 x 6 takes the nearest row 50.8 x 6.35: A 6.06, rx 1.55 -> I = 6.06 x 1.55² = 14.559
    {13, {50, -2, -2, 6, 0}, 6.06f, 14.559f},
    // Two of them 10 mm apart (e 1.6): 2[6.06 (0.5 + 1.6)² + 6.06 x 1.55²] = 82.568
    {14, {50.8f, -2, -2, 6.35f, 10}, 12.12f, 82.568f},
    {15, {50.8f, -2, -2, 6.35f, 10}, 12.12f, 82.568f},
    // By the corner: 2 x 6.06 x rz² (0.99) = 11.879
    {16, {50.8f, -2, -2, 6.35f, 0}, 12.12f, 11.879f},
    {17, {50.8f, -2, -2, 6.35f, 10}, 12.12f, 82.568f},
    {18, {50.8f, -2, -2, 6.35f, 10}, 12.12f, 82.568f},
    // Leg under 15 mm: nothing from the table.
    {13, {10, -2, -2, 3, 0}, 0.0f, 0.0f},
    // Tee 38.1 x 4.76: A 3.4, r 1.16 -> I = 3.4 x 1.16² = 4.575
    {19, {38.1f, -2, -2, 4.76f, 0}, 3.4f, 4.575f},
    // Tee of a thickness the table has no column for, and a thin 50.8 mm tee (empty cell): 0.
    {19, {38.1f, -2, -2, 5.5f, 0}, 0.0f, 0.0f},
    {19, {50.8f, -2, -2, 3.2f, 0}, 0.0f, 0.0f},
    // Channel 101.6 mm, 9.3 kg/m: Ix 174.4 and A 11.9 of the same cell (the inertia keyed by the mass).
    {20, {101.6f, 41.9f, 7.52f, 6.27f, 0, 9.3f}, 11.9f, 174.4f},
    {20, {76.2f, 38.1f, 6.93f, 6.55f, 0, 7.44f}, 9.48f, 77.2f},
    // No line chosen (mass 0): the only column of 38.1, the second of 50.8, nothing for 152.4.
    {20, {38.1f, 0, 0, 0, 0, 0}, 2.13f, 4.05f},
    {20, {50.8f, 0, 0, 0, 0, 0}, 4.38f, 15.66f},
    {20, {152.4f, 0, 0, 0, 0, 0}, 0.0f, 0.0f},
    // I 200 x 100 x 10 x 6 (d, bf, tf, tw): A = 0.01 [20000 - 180 x 94] = 30.8; I = [10 x 20³ - 18³ x 9.4]/12 = 2098.27
    {21, {200, 100, 10, 6, 0}, 30.8f, 2098.267f},
    {23, {200, 100, 10, 6, 0}, 30.8f, 2098.267f},
    {24, {200, 100, 10, 6, 0}, 30.8f, 2098.267f},
    {25, {200, 100, 10, 6, 0}, 30.8f, 2098.267f},
    {26, {200, 100, 10, 6, 0}, 30.8f, 2098.267f},
    // Round bar 20: A = 0.0025 x 3.141592 x 400 = 3.14; I = pi 2⁴/64 = 0.7854
    {22, {20, -2, -2, -2, 0}, 3.1416f, 0.7854f},
    // Unequal angles: a listed size, a short leg the table does not list, and a long leg that takes any.
    {27, {101.6f, 88.9f, -2, 9.5f, 0}, 17.2f, 0.0f},
    {27, {101.6f, 50, -2, 9.5f, 0}, 0.0f, 0.0f},
    {27, {88.9f, 63.5f, -2, 6.4f, 0}, 9.3f, 0.0f},
};

TEST(Secoes, AreaAndInertiaOfEveryType) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE("type " + std::to_string(caso.tipo) + " d " + std::to_string(caso.dim.d));
    const float A = CalcularArea(caso.tipo, caso.dim);
    EXPECT_NEAR(A, caso.A, 1e-3f * std::max(1.0f, caso.A));
    EXPECT_NEAR(CalcularInercia(caso.tipo, caso.dim, A), caso.I, 1e-3f * std::max(1.0f, caso.I));
  }
}

TEST(Secoes, DivisorsOfZeroAndNonFiniteResultsGiveZero) {
  // Angles with no area, a hat with no thickness.
  EXPECT_EQ(CalcularInercia(3, {0, -2, -2, 0, 0}, 0.0f), 0.0f);
  EXPECT_EQ(CalcularInercia(5, {100, -2, -2, 5, 0}, 0.0f), 0.0f);
  EXPECT_EQ(CalcularInercia(7, {100, 50, 20, 0, 0}, 5.0f), 0.0f);
  // A typed size so large that the result overflows a float.
  const Dimensoes enorme{1e30f, 1e30f, 1e30f, 1e29f, 0};
  EXPECT_EQ(CalcularInercia(21, enorme, 1.0f), 0.0f);
  EXPECT_EQ(TextoInercia(CalcularInercia(21, enorme, 1.0f), "cm"), "0");
}

TEST(Secoes, TextsInTheUnitOfTheCaller) {
  EXPECT_EQ(TextoArea(3.92f, "cm"), "3.92");
  EXPECT_EQ(TextoArea(3.92f, "mm"), "3.92");
  EXPECT_EQ(TextoArea(3.92f, "m"), "0.000392");
  EXPECT_EQ(TextoInercia(168.8115f, "cm"), "168.8115");
  EXPECT_EQ(TextoInercia(168.8115f, "m"), "0");
  EXPECT_EQ(TextoInercia(12345678.0f, "m"), "0.12346");
}

TEST(Secoes, NumericFieldOfALine) {
  EXPECT_FLOAT_EQ(CampoNumerico("ULAM 101.6 9.3", 2, " \t"), 9.3f);
  EXPECT_FLOAT_EQ(CampoNumerico("ULAM\t\t76.2\t7.44", 2, " \t"), 7.44f);
  EXPECT_EQ(CampoNumerico("ULAM 101.6", 2, " \t"), 0.0f);
  EXPECT_EQ(CampoNumerico("ULAM 101.6 peso", 2, " \t"), 0.0f);
}

TEST(Tabelas, AngleRowsByNearestSize) {
  struct CasoTabela {
    float b, t;  // mm
    PropriedadesCantoneira esperado;
  };
  const std::vector<CasoTabela> casos = {
      {50, 6, {6.06f, 1.55f, 0.99f, 1.6f}},          // row 50.8 x 6.35
      {38.1f, 3.2f, {2.32f, 1.19f, 0.76f, 1.07f}},   // two equal rows: the first
      {88.9f, 12.7f, {21.0f, 2.67f, 1.72f, 2.67f}},  // the row of the shape file's L89X89X12.7
      {500, 30, {96.8f, 6.2f, 3.96f, 6.02f}},        // beyond the table: the nearest row still
      {14.9f, 3.2f, {}},
  };
  for (const CasoTabela& c : casos) {
    const PropriedadesCantoneira p = PropriedadesCantoneiraTabela(c.b / 10, c.t / 10);
    EXPECT_FLOAT_EQ(p.A, c.esperado.A) << c.b << " x " << c.t;
    EXPECT_FLOAT_EQ(p.rx, c.esperado.rx) << c.b << " x " << c.t;
    EXPECT_FLOAT_EQ(p.rz, c.esperado.rz) << c.b << " x " << c.t;
    EXPECT_FLOAT_EQ(p.e, c.esperado.e) << c.b << " x " << c.t;
  }
}

TEST(Tabelas, ChannelAndTeeCells) {
  const auto u = PropriedadesUTabela(10.16f, 0.93f);
  ASSERT_TRUE(u);
  EXPECT_FLOAT_EQ(u->Ix, 174.4f);
  EXPECT_FLOAT_EQ(u->A, 11.9f);
  const auto u76 = PropriedadesUTabela(7.62f, 0.744f);
  ASSERT_TRUE(u76);
  EXPECT_FLOAT_EQ(u76->Ix, 77.2f);
  EXPECT_FALSE(PropriedadesUTabela(10.16f, 0.85f));  // a mass the row does not list
  EXPECT_FALSE(PropriedadesUTabela(12.0f, 0.93f));   // a height the table does not list
  const auto te = PropriedadesTeTabela(3.18f, 0.3f);  // 3.0 mm takes the thinnest column
  ASSERT_TRUE(te);
  EXPECT_FLOAT_EQ(te->A, 1.92f);
  EXPECT_FALSE(PropriedadesTeTabela(3.18f, 0.29f));
  EXPECT_FLOAT_EQ(AreaTe(38.3f, 6.2f), 4.44f);  // the area matches within 0.3 mm
  EXPECT_FALSE(PropriedadesTeTabela(3.83f, 0.635f));  // the table within 0.001 mm
}

// The row that the angle table takes from the metric shape file, checked against the file.
TEST(Tabelas, AngleRowFromTheShapeFileMatchesIt) {
  std::ifstream csv(PELVARN_SHAPES_CSV);
  if (!csv) GTEST_SKIP() << "no shape file at " << PELVARN_SHAPES_CSV;
  std::string cabecalho, linha;
  std::getline(csv, cabecalho);
  auto campos = [](const std::string& texto) {
    std::vector<std::string> c;
    std::stringstream s(texto);
    for (std::string campo; std::getline(s, campo, ',');) c.push_back(campo);
    return c;
  };
  const std::vector<std::string> nomes = campos(cabecalho);
  auto coluna = [&nomes](const std::string& nome) {
    return static_cast<std::size_t>(std::find(nomes.begin(), nomes.end(), nome) - nomes.begin());
  };
  while (std::getline(csv, linha)) {
    const std::vector<std::string> c = campos(linha);
    if (c[coluna("AISC_Manual_Label")] != "L89X89X12.7") continue;
    const PropriedadesCantoneira p = PropriedadesCantoneiraTabela(8.89f, 1.27f);
    EXPECT_FLOAT_EQ(p.A * 100, std::stof(c[coluna("A")]));
    EXPECT_FLOAT_EQ(p.rx * 10, std::stof(c[coluna("rx")]));
    EXPECT_FLOAT_EQ(p.rz * 10, std::stof(c[coluna("rz")]));
    EXPECT_FLOAT_EQ(p.e * 10, std::stof(c[coluna("x")]));
    return;
  }
  ADD_FAILURE() << "L89X89X12.7 is not in the shape file";
}

}  // namespace
}  // namespace pelvarn::vandril
