// Whole verifications of the fixed base through bin/pelvarn-batch against golden report and
// summary dumps (tests/support/OuroLote.h): each load case with the columns that reach it.
//
// Hand calculations (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²):
//
// beng_I_compressao_parcial: W 250 x 73 on a plate 45 x 40, a = 5, Nsd = 50000, Msd = 1000000:
//   e = 20, h = 40, λ = (20 − 22.5) / 40 = −0.0625 > −1/3: case 1. Flanges: M / (d − tf) =
//   1000000 / (25.4 − 1.42) = 41701; Pt = |41701 − 25000| = 16701 (167.0 kN), Pc = 66701 (667.0 kN);
//   flange welds Lm = 2·25.4, am = 0.8 / √2 = 0.5657, Am = 28.74 cm²; fsm = 66701 / 28.74 = 2321 kgf/cm²
//   (23.21 kN/cm²) above fRd = min(2661, 2156) = 2156: ratio 1.077.
//
// beng_box_compressao: BOX 200 x 200 x 10 on 40 x 40, Nsd = 50000, Msd = 1000000: e = 20 above
//   ecrit = (40 − 50000 / (183.32·40)) / 2 = 16.59, so the anchors balance the bearing:
//   f = 15, Y = 35 − √(35² − 2·50000·35 / 7332.96) = 7.656, To = 2·(183.32·7.656·40 − 50000) / 4
//   = 3070 kgf (30.70 kN). The same Y gives the plate's eccentricity case 3: lmax = max(√((2·10.5 −
//   7.656)·7.656), 10.5) = 10.5, tp1 = 10.5·√(2·183.32 / 2272.7) = 4.217 cm > tp = 3.2: fails.
//
// beng_I_linha_neutra_fora: Msd = 4583.34 kN.cm puts λ 3e-7 above −1/3: the root of the cubic lies
//   between the last sample and 1 and the verification stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/OuroLote.h"

namespace pelvarn::base_fixed {
namespace {

struct CasoOuro {
  std::string nome;
  int saida;  // 0 passed, 1 failed, 2 stopped
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class BengOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(BengOuro, RelatorioEResumo) {
  teste::VerificarComOuro(PELVARN_BATCH_EXE, std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_fixed",
                          GetParam().nome, GetParam().saida);
}

const CasoOuro kCasos[] = {
    {"beng_I_compressao_parcial", 1},         // case 1, NBR anchorage; the plate and the flange welds fail
    {"beng_I_compressao_total", 0},           // case 2
    {"beng_I_tracao_compressao_6", 1},        // case 3, six anchors, AISC with the cones
    {"beng_I_tracao_sem_compressao", 0},      // case 4
    {"beng_CA_p1_compressao_parcial", 1},     // "CA" upright, case 5
    {"beng_CA_p2_compressao_total", 1},       // "CA" turned, case 6
    {"beng_CA_p1_tracao_compressao", 1},      // "CA" upright, case 7
    {"beng_CA_p2_tracao_sem_compressao", 0},  // "CA" turned, case 8
    {"beng_box_compressao", 1},               // BOX, case 5 with the anchors' bearing form
    {"beng_box_compressao_sem_linha_neutra", 2},  // BOX, case 5: no neutral axis stops as for the others
    {"beng_box_compressao_sem_apoio", 1},  // BOX, case 5: no bearing length, failed anchor and plate checks
    {"beng_box_tracao", 1},                   // BOX, case 7, eight anchors
    {"beng_box_tracao_sem_compressao", 0},    // BOX, case 8
    {"beng_tubo_circular_4", 1},              // tube, case 6, C2; the ring fails
    {"beng_tubo_circular_6_tracao", 1},       // tube, case 8, T3, six anchors
    {"beng_tubo_circular_8", 1},              // tube, case 6, C3, eight anchors
    {"beng_tubo_retangular_10", 0},           // tube in tension on a rectangular plate, T2, ten anchors
    {"beng_I_furos_borda", 2},                // the edge rule stops
    {"beng_I_linha_neutra_fora", 2},          // the neutral axis off the grid: stop
};

INSTANTIATE_TEST_SUITE_P(BaseEngastada, BengOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::base_fixed
