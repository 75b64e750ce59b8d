// Whole verifications of the angle-splice form (type 33) through bin/pelvarn-batch, once per
// variant, against golden dumps (golden/<case>.*.txt); see tests/support/LotePelvarn.h. Hand
// calculations behind the dumps are in EmccTest.cpp.

#include "tests/support/LotePelvarn.h"

namespace pelvarn::splice_angle {
namespace {

using teste::CasoLote;

const CasoLote kCasos[] = {
    {"emcc_LLM_dupla_tala", "emcc_LLM_dupla_tala.kxn", {"ila=1", "ca=0.33"}, {}, 0, teste::kAprovada},
    {"emcc_LLLM_tala_dupla_mesas", "emcc_LLLM_tala_dupla_mesas.kxn", {"ila=1", "ca=0.33"}, {}, 0, teste::kAprovada},
    {"emcc_2LLM", "emcc_2LLM.kxn", {}, {}, 0, teste::kAprovada},
    {"emcc_L", "emcc_L.kxn", {}, {}, 0, teste::kAprovada},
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
