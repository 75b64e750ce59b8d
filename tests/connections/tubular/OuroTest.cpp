// Whole verifications of the tubular node through bin/pelvarn-batch against golden report and
// summary dumps (tests/support/OuroLote.h).
//
// Hand calculations (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²; A572 GR 50: fy 3450, fu 4500):
//
// db_tubos, diagonal-chord node of round tubes: d0 = 16.8, t0 = 0.66, d1 = 8.89, t1 = 0.511,
//   θ1 = 45°, N0p = −30000, Ag0 = 33.5. Wo = π/64·(16.8⁴ − 15.48⁴)/8.4 = 129.9 cm³;
//   σ0p = −30000/33.5 = −895.5; n = −0.2596; kn = 1 − 0.0779 − 0.0202 = 0.9019;
//   γ = 12.73, β = 0.5292; N1,Rd = 12.73^0.2·3450·0.4356/0.7071·(2.8 + 14.2·0.2800)·0.9019
//   = 1.663·2125·6.777·0.9019 = 21600 kgf (216.0 kN); r = 8000/21600 = 0.3704.
//
// gap_tubos, gap node of round tubes, g1 = 3: e = (8.89/1.414 + 10.2/1.414 + 3)·0.5 − 8.4
//   = −0.151 cm; g' = 4.545; kg = 1.663·(1 + 0.024·21.14/(1 + e^0.9427)) = 1.900;
//   N1,Rd = (1.8 + 10.2·0.5292)·3450·0.4356·1.900·0.9019/0.7071 = 26210 kgf (262.1 kN).
//
// dd_caixa_girada, two diagonals of BOX 102 x 152 x 5.92 turned: h = 10.2, b = 15.2, t = 0.592;
//   be = min(15.2, 10·0.592) = 5.92; Nbe = 3450·0.592·(20.4 − 2.368 + 11.84) = 61010 kgf (610.1 kN)
//   below Ncp = 2042/0.7071·(28.85 + 5.92) = 100400 kgf.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/OuroLote.h"

namespace pelvarn::tubular {
namespace {

struct CasoOuro {
  std::string nome;
  int saida;              // 0 passed, 1 failed, 2 stopped
  std::string mensagem;  // on the standard error, when given
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class LigntLote : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(LigntLote, RelatorioEResumo) {
  teste::VerificarComOuro(PELVARN_BATCH_EXE, std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "tubular",
                          GetParam().nome, GetParam().saida, GetParam().mensagem);
}

const CasoOuro kCasos[] = {
    {"db_tubos", 1, ""},          // diagonal-chord, round tubes (case A); the weld metal is weaker
    {"gap_tubos", 0, ""},         // round tubes with a gap, a compressed diagonal 2
    {"dd_caixa", 1, ""},          // two diagonals, h >= b
    {"dd_caixa_girada", 1, ""},   // two diagonals, h < b: the second interaction chart
    {"gap_caixas", 1, ""},        // two-brace gap node of square boxes (case A); weld metal weaker
    {"gap_retangular", 1, ""},    // gap node with a rectangular chord (case C)
    {"dmd_caixas", 1, ""},        // with a montante (case A)
    {"overlap_caixas", 1, ""},    // overlap of square boxes (case B), Ov = 60 %
    {"overlap_caixas_40", 2, ""}, // Ov = 40 %: outside the overlap charts, the check stops
    {"overlap_retangular", 1, ""},  // overlap with a rectangular chord (case D)
    // A chord steel of fy 0 is refused before the calculation; a chord area of 0 divides by zero in
    // the chord stress of the round-tube node, which ends with its code and writes nothing after.
    {"gap_tubos_fy0", 2, "Selecione valores válidos para Banzo!"},
    {"gap_tubos_area0", 2, "Código do erro 2-9020"},
};

INSTANTIATE_TEST_SUITE_P(Tubular, LigntLote, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::tubular
