// Whole verifications of the rigid base through bin/pelvarn-batch against golden report and
// summary dumps (tests/support/OuroLote.h).
//
// Hand calculations (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²):
//
// brig_I_compressao_estendida: W 250 x 73 on a plate 45.4 x 42.9, a = b = 5, Nsd = 50000,
//   Msd = 500000: e = 10, da = 45.4 − 5 = 40.4, α = (10 − 22.7) / 40.4 = −0.3144 > −1/3: case 8.
//   Flange welds: M / (d − tf) = 500000 / (25.4 − 1.42) = 20851; F = 20851 + 25000 = 45851;
//   the fillets around a flange stop at the web: Lf = 2·25.4 − 0.864 = 49.94 cm;
//   Af = 49.94·1.0 / √2 = 35.31 cm²; fsm = 45851 / 35.31 = 1298.5 kgf/cm² (12.985 kN/cm²);
//   fRd = min(√2·0.6·2500 / 1.10 (the A36 plate), 0.6·4850 / 1.35) = min(1928.5, 2156) = 1928.5;
//   ratio 0.6733.
//
// brig_box_compressao_total: BOX 200 x 200 x 10 on a plate 40 x 40, Nsd = 50000, Msd = 100:
//   α = (0.002 − 20) / 35 = −0.5714: case 2; σc ≈ 50000 / 1600 = 31.25; sector 1: a1 = 10,
//   r1 = 1 (short rule), β1 = 0.38 / (1 + 31.21·e^(−5.43)) = 0.3343, M1 = 0.3343·31.25·100 = 1045;
//   t1 = √(16·1045 / (3·2500)) = 1.493 cm.
//   The anchors alone carry Vsd = 5000: Vo = 5000 / 4 = 1250 against 0.252·π·2²/4·4000 = 3167 (31.667 kN),
//   0.395 (the same in brig_LL_compressao; brig_CA_p2_compressao_10 shares it over ten anchors, 0.158).
//
// brig_I_linha_neutra_fora: Msd = 461670 puts α 2.3e-6 above −1/3; the root of the cubic lies
//   between the last sample 0.99999 and 1 and the verification stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/OuroLote.h"

namespace pelvarn::base_rigid {
namespace {

struct CasoOuro {
  std::string nome;
  int saida;  // 0 passed, 1 failed, 2 stopped
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class BrigOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(BrigOuro, RelatorioEResumo) {
  teste::VerificarComOuro(PELVARN_BATCH_EXE, std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_rigid",
                          GetParam().nome, GetParam().saida);
}

const CasoOuro kCasos[] = {
    {"brig_I_compressao_estendida", 1},   // case 8, sectors 1 to 4; the stiffener fails
    {"brig_box_compressao_total", 0},     // case 2
    {"brig_box_tracao_8", 1},             // case 3, eight anchors, AISC anchorage with its cones
    {"brig_I_tracao_nao_estendida", 0},   // case 5, the plate not extended
    {"brig_I_linha_neutra_fora", 2},      // the neutral axis off the grid: stop
    {"brig_UFF_compressao_parcial", 1},   // "[]", case 1, six anchors
    {"brig_CA_p1_tracao_sem_compressao", 0},  // "CA" upright, case 4
    {"brig_CA_p2_compressao_10", 1},      // "CA" turned, case 2, ten anchors
    {"brig_LL_compressao", 0},            // "LL", case 2
    {"brig_I_tracao_compressao_10", 1},   // case 6, ten anchors
    {"brig_I_compressao_total_nao_estendida", 0},
    {"brig_I_compressao_total_estendida", 0},  // case 7, four sectors, the web welds on the web area  // case 7, plate not extended: short form, edge strip
};

INSTANTIATE_TEST_SUITE_P(BaseRigida, BrigOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::base_rigid
