// Whole verifications of the angle-splice form (type 33) through bin/pelvarn-batch, once per
// variant, against golden dumps (golden/<case>.*.txt); see tests/support/LotePelvarn.h. Hand
// calculations behind the dumps are in EmccTest.cpp.

#include "tests/support/LotePelvarn.h"

namespace pelvarn::splice_angle {
namespace {

using teste::CasoLote;

// The angle carries the whole force to its outer row of holes (NBR 8800:2008, 5.2.2 b): the LLM
// 76 x 6.4 at 150 kN, An = 9.29 − 2·1.95·0.635 = 6.814 cm², Ct = 0.7354, 5.011·400/1.35 = 148.5 kN,
// fails at 1.010; the cold-formed L 50 x 3 at 50 kN against 42.3 kN fails at 1.158 (EmccTest.cpp).
// The 2LLM with the double plate checks the plates under the upper legs too.
const CasoLote kCasos[] = {
    {"emcc_LLM_dupla_tala", "emcc_LLM_dupla_tala.kxn", {"ila=1", "ca=0.33"}, {}, 1, teste::kReprovada},
    {"emcc_LLLM_tala_dupla_mesas", "emcc_LLLM_tala_dupla_mesas.kxn", {"ila=1", "ca=0.33"}, {}, 0, teste::kAprovada},
    {"emcc_2LLM", "emcc_2LLM.kxn", {}, {}, 0, teste::kAprovada},
    {"emcc_2LLM_dupla_tala", "emcc_2LLM_dupla_tala.kxn", {}, {}, 0, teste::kAprovada},
    {"emcc_L", "emcc_L.kxn", {}, {}, 1, teste::kReprovada},
    {"emcc_LL_dupla_tala", "emcc_LL_dupla_tala.kxn", {}, {}, 0, teste::kAprovada},
    {"emcc_2L_dupla_tala", "emcc_2L_dupla_tala.kxn", {}, {}, 0, teste::kAprovada},
    // The question on the minimum force answered No: the verification stops before the report.
    {"emcc_recusada", "emcc_nsd_abaixo_do_minimo.kxn", {}, {"no"}, 2, ""},
    // One bolt per leg and a leg as thick as it is wide: the profile's Ct divides by zero.
    {"emcc_divisao_por_zero", "emcc_L_aba_nula.kxn", {}, {}, 2, ""},
};

class LoteCantoneiras : public ::testing::TestWithParam<CasoLote> {};

TEST_P(LoteCantoneiras, RelatorioEResumo) {
  teste::VerificarCaso(std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "splice_angle", "splice_angle",
                       GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cantoneiras, LoteCantoneiras, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoLote>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::splice_angle
