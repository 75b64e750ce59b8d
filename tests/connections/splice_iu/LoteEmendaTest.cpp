// Whole verifications of the I- and U-profile splice forms through bin/pelvarn-batch, against
// golden dumps (golden/<case>.*.txt); see tests/support/LotePelvarn.h.

#include "tests/support/LotePelvarn.h"

namespace pelvarn::splice_iu {
namespace {

using teste::CasoLote;
using teste::kAprovada;
using teste::kReprovada;

// Hand calculations behind the type 31 dumps are in EmvvTest.cpp.
const CasoLote kCasos[] = {
    {"emvv_2_linhas_sem_talas_internas", "emvv_2_linhas_sem_talas_internas.kxn", {}, {}, 0, kAprovada},
    {"emvv_4_linhas_talas_internas", "emvv_4_linhas_talas_internas.kxn", {}, {}, 0, kAprovada},
    {"emvv_6_linhas_talas_internas", "emvv_6_linhas_talas_internas.kxn", {}, {}, 0, kAprovada},
    // Slip-critical checks: μ = 0.33 writes both friction checks of each bolt group, 0.35 only the
    // check at the design force.
    {"emvv_atrito_033", "emvv_4_linhas_talas_internas.kxn", {"ila=1", "ca=0.33"}, {}, 0, kAprovada},
    {"emvv_atrito_035", "emvv_4_linhas_talas_internas.kxn", {"ila=1", "ca=0.35"}, {}, 0, kAprovada},
    // The question on the minimum force answered No: the verification stops before the report.
    {"emvv_recusada", "emvv_nsd_abaixo_do_minimo.kxn", {}, {"no"}, 2, ""},
    // No web: the web shear stress divides by zero and the verification ends with the code of the
    // stage.
    {"emvv_divisao_por_zero", "emvv_alma_nula.kxn", {}, {}, 2, ""},
    // U profiles (type 32): rolled ("ULAM") with the four plate options and a long flange joint,
    // cold-formed ("UENR") with single and double plates; hand calculations in EmuuTest.cpp.
    {"emuu_laminado_simples", "emuu_laminado_simples.kxn", {}, {}, 1, kReprovada},
    // One web pitch of 48 mm against the profile's centroid 19.9 mm from its web: Ct = 0.585, which
    // NBR 8800:2008, 5.2.5 c) does not allow (below 0.60): the profile's tension fails.
    {"emuu_laminado_AM", "emuu_laminado_AM.kxn", {}, {}, 1, kReprovada},
    {"emuu_laminado_A", "emuu_laminado_A.kxn", {"ila=1", "ca=0.33"}, {}, 1, kReprovada},
    // Across the joint the plates carry the whole 1.25·300 kN between them (19.68 cm² of plates): the
    // flange plates' stress, 375·12.0/19.68/12.0 = 19.06 kN/cm², fails the program's shear limit
    // 0.6·25/1.10 = 13.64 (1.397) and their tension at 1.083.
    {"emuu_laminado_junta_longa", "emuu_laminado_junta_longa.kxn", {}, {}, 1, kReprovada},
    {"emuu_formado_simples", "emuu_formado_simples.kxn", {}, {}, 0, kAprovada},
    {"emuu_formado_AM", "emuu_formado_AM.kxn", {}, {}, 0, kAprovada},
    {"emuu_formado_M", "emuu_formado_M.kxn", {}, {}, 0, kAprovada},
    {"emuu_recusada", "emuu_nsd_abaixo_do_minimo.kxn", {}, {"no"}, 2, ""},
    // A profile stored without its area: the centroid divides by zero.
    {"emuu_divisao_por_zero", "emuu_laminado_sem_area.kxn", {}, {}, 2, ""},
};

class LoteEmenda : public ::testing::TestWithParam<CasoLote> {};

TEST_P(LoteEmenda, RelatorioEResumo) {
  teste::VerificarCaso(std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "splice_iu", "splice_iu",
                       GetParam());
}

INSTANTIATE_TEST_SUITE_P(Emendas, LoteEmenda, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoLote>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::splice_iu
