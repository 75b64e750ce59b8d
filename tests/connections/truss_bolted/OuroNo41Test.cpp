// Whole verifications of the bolted truss node through bin/pelvarn-batch: each fixture project of
// fixtures/, with the friction checks of the settings off and on, against its golden dump of the
// verdict, the report and the summary (golden/).
//
// Hand calculation behind no41_2llm_parafusada (kgf, cm; two shear planes, chord "2LLM"):
//   diagonal 1, N1 = 150 kN = 15000 kgf on n11 = 4 bolts: Fp = 15000 / (2·4) = 1875 kgf;
//   Ap = π·1.6²/4 = 2.0106 cm²; with the thread in the shear plane
//   Rv = 2·0.4·2.0106·8250 / 1.35 = 9829.6 kgf; ratio 1875 / 9829.6 = 0.1907.
//   Bearing between holes: lf = 4.8 cm, t = 0.64 cm, fu = 4000: 2·1.5·4.8·0.64·4000 / 1.35 = 27307 kgf
//   against 2·3.0·1.6·0.64·4000 / 1.35 = 18204 kgf, which governs: ratio 1875 / 18204 = 0.1030.
//   Slip: FTb = 9100 kgf (16 mm, A325), Rs = 1.13·0.33·9100·2 / 1.2 = 5655.7 kgf against Fp:
//   ratio 0.3315.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/LoteOuro.h"

namespace {

const teste::CasoLote kCasos[] = {
    {"no41_2llm_parafusada", "no41_2llm_parafusada.kxn", {"ila=0"}, {}},
    {"no41_2llm_parafusada_atrito", "no41_2llm_parafusada.kxn", {"ila=1"}, {}},
    {"no41_ulam_soldada", "no41_ulam_soldada.kxn", {"ila=0"}, {}},
    {"no41_ulam_soldada_atrito", "no41_ulam_soldada.kxn", {"ila=1"}, {}},
    {"no41_2l_parafusada", "no41_2l_parafusada.kxn", {"ila=1"}, {}},
    {"no41_u_soldada", "no41_u_soldada.kxn", {}, {}},
    // A friction coefficient of 0 with the friction checks on: the slip resistance of diagonal 1
    // is zero, its ratio a division by zero, and the verification ends with the code of that step.
    {"no41_atrito_coeficiente_zero", "no41_2llm_parafusada.kxn", {"ila=1", "ca=0"}, {}},
};

class NoParafusadoOuro : public ::testing::TestWithParam<teste::CasoLote> {};

TEST_P(NoParafusadoOuro, VereditoRelatorioEResumo) {
  const std::filesystem::path testes = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_bolted";
  teste::VerificarContraOuro(GetParam(), testes, std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "truss_bolted");
}

INSTANTIATE_TEST_SUITE_P(TrussBolted, NoParafusadoOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<teste::CasoLote>& info) { return info.param.nome; });

}  // namespace
