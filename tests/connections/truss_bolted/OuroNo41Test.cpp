// Whole verifications of the bolted truss node through bin/pelvarn-batch: each fixture project of
// fixtures/, with the friction checks of the settings off and on, against its golden dump of the
// verdict, the report and the summary (golden/).
//
// Hand calculation behind no41_2llm_parafusada (kgf, cm; two shear planes, chord "2LLM"):
//   diagonal 1, N1 = 150 kN = 15000 kgf on n11 = 4 bolts: Fp = 15000 / 4 = 3750 kgf (NBR 8800:2008,
//   6.3.3.2: the force over the bolts, each bolt's two planes in its resistance);
//   Ap = π·1.6²/4 = 2.0106 cm²; with the thread in the shear plane
//   Rv = 2·0.4·2.0106·8250 / 1.35 = 9829.6 kgf; ratio 3750 / 9829.6 = 0.3815.
//   Bearing between holes on the two angles (6.3.3.3): dh = 1.75 cm, lf = 4.8 − 1.75 = 3.05 cm,
//   2·0.64 = 1.28 cm: 1.5·3.05·1.28·4000 / 1.35 = 17351 kgf against 3.0·1.6·1.28·4000 / 1.35 = 18204;
//   ratio 3750 / 17351 = 0.2161. On the 22.4 mm gusset plate, l1 = 40 mm from its edge: lf = 4.0 −
//   0.875 = 3.125 cm, 1.5·3.125·2.24·4000 / 1.35 = 31111 kgf; ratio 3750 / 31111 = 0.1205.
//   Slip: FTb = 9100 kgf (16 mm, A325), Rs = 1.13·0.33·9100·2 / 1.2 = 5655.7 kgf against Fp:
//   ratio 0.6630.
//   Gusset to chord, n2 = 4 bolts of 20 mm: block shear of the one plate with holes of 2.35 cm
//   (5.2.4.1) and Cts = 1.0 (6.5.6) against the resultant on one bolt √(ΣH² + ΣV²) / 4; before, the
//   resistance doubled by ns, the force halved and the holes 2 cm wide gave 1/16 of the usage.
//
// no41_cbca_cantoneira_dupla follows a published example to NBR 8800:2008: a double angle bolted to
// an 8 mm gusset plate, two 19 mm A325 bolts at s = 70 mm, 45 mm from the angles' end and from the
// gusset's edge, N = 200 kN. The book's values: bolt shear 138.6 kN, gusset bearing 124 kN at the
// end bolt and 135 kN between the holes, block shear of the gusset 314.7 kN and of the angles
// 151.5 kN; the governing check is the gusset's bearing at the end bolt, 100 / 124 = 0.81, which the
// report shows as its highest ratio (Fp = 100 kN = 10197 kgf; l1 = 45 mm, lf = 4.5 − 1.025 = 3.475
// cm; 1.5·3.475·0.8·4079 / 1.35 = 12600 kgf = 123.6 kN). The book's angle, 7.9 mm thick with its
// hole line 32 mm from the leg's free edge (its block-shear areas), stands in as "2LLM 76 x 7.9"
// (the shape file's 76.2 x 7.94, a leg whose drilling gauge is 32.2 mm from the free edge).
// Block shear at the diagonal's bolts (6.5.6, Cts = 1.0, holes 1.9 + 0.35 = 2.25 cm), Lv = 7 + 4.5
// = 11.5 cm:
//   the two angles, ns·t = 1.588 cm, Lt = 3.22 cm: Agv = 18.26, Anv = (11.5 − 1.5·2.25)·1.588 =
//   12.90, Ant = (3.22 − 1.125)·1.588 = 3.327 cm²; (0.6·25·18.26 + 40·3.327) / 1.35 = 301.5 kN
//   (150.7 an angle, the book 151.5), ratio 200 / 301.5 = 0.663;
//   the gusset, its diagonal at 45°: Lt = min(11.5·tan 45°, 270/2 mm) = 11.5 cm, Ant =
//   (11.5 − 1.125)·0.8 = 8.3 cm², (0.6·25·9.2 + 40·8.3) / 1.35 = 348.1 kN, ratio 0.574 (the book's
//   plate, 200 mm wide with the bolt line in its middle, tears 10 cm across: 314.7 kN).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/LoteOuro.h"

namespace {

const teste::CasoLote kCasos[] = {
    {"no41_2llm_parafusada", "no41_2llm_parafusada.kxn", {"ila=0"}, {}},
    {"no41_2llm_parafusada_atrito", "no41_2llm_parafusada.kxn", {"ila=1"}, {}},
    {"no41_ulam_soldada", "no41_ulam_soldada.kxn", {"ila=0"}, {}},
    {"no41_ulam_soldada_atrito", "no41_ulam_soldada.kxn", {"ila=1"}, {}},
    {"no41_2l_parafusada", "no41_2l_parafusada.kxn", {"ila=1"}, {}},
    {"no41_u_soldada", "no41_u_soldada.kxn", {}, {}},
    {"no41_cbca_cantoneira_dupla", "no41_cbca_cantoneira_dupla.kxn", {"ila=0"}, {}},
    // The layout no41_2llm_parafusada had, its diagonals' second holes 4.45 mm apart on the gusset:
    // refused before the verification, naming the two holes.
    {"no41_2llm_furos_sobrepostos", "no41_2llm_furos_sobrepostos.kxn", {"ila=0"}, {}},
    // A friction coefficient of 0 with the friction checks on: the slip resistance of diagonal 1
    // is zero, its ratio a division by zero, and the verification ends with the code of that step.
    {"no41_atrito_coeficiente_zero", "no41_2llm_parafusada.kxn", {"ila=1", "ca=0"}, {}},
};

class NoParafusadoOuro : public ::testing::TestWithParam<teste::CasoLote> {};

TEST_P(NoParafusadoOuro, VereditoRelatorioEResumo) {
  const std::filesystem::path testes = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_bolted";
  teste::VerificarContraOuro(GetParam(), testes, std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "truss_bolted");
}

// The published example's governing check, in the summary of its golden dump (the dump itself is
// held to the run above): the gusset's bearing at the end bolt, 100 / 123.6 = 0.809, the highest
// usage of the node.
TEST(NoParafusadoExemplo, PressaoDoGoussetNoFuroDeBordaGoverna) {
  std::ifstream dump(std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_bolted" / "golden" /
                     "no41_cbca_cantoneira_dupla.txt");
  ASSERT_TRUE(dump);
  const std::regex uso(R"(^\[picture certo\.bmp\](.*)  ([0-9.]+) %$)");
  double maior = 0;
  std::string onde;
  for (std::string linha; std::getline(dump, linha);) {
    std::smatch m;
    if (!std::regex_match(linha, m, uso)) continue;
    if (const double v = std::stod(m[2]); v > maior) {
      maior = v;
      onde = m[1];
    }
  }
  EXPECT_NEAR(maior, 80.94, 0.01);
  EXPECT_EQ(onde, "4.2.Contribuição da diagonal 1 na chapa de gousset");
}

INSTANTIATE_TEST_SUITE_P(TrussBolted, NoParafusadoOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<teste::CasoLote>& info) { return info.param.nome; });

}  // namespace
