// Whole verifications of the pinned base through bin/pelvarn-batch: each fixture project opened
// as the program opens it, verified, and its report and summary dumps compared with
// golden/<case>.relatorio.txt and golden/<case>.resumo.txt. After a deliberate change of the
// report, PELVARN_UPDATE_GOLDEN=1 rewrites them; review every changed line against the
// engineering before keeping it.
//
// Hand calculations (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²):
//
// bflex_compressao_aisc: W 250 x 73 on a plate 28.4 x 33.4 x 2.5, block 48.4 x 53.4, fck = 250,
//   Nsd = 30000, Vsd = 5000, bolts φ 2.0 (fy 2500, fu 4000).
//   A1 = 28.4·33.4 = 948.6; A2 similar to and concentric with A1 (NBR 8800:2008, 6.6.5):
//   k = min(48.4 / 28.4, 53.4 / 33.4) = min(1.7042, 1.5988) = 1.5988, A2 = k²·948.6 = 2424.7 (not the
//   face's 2584.6); fc = min(1.5988·0.7·250 / 1.4, 1.5988·250 / 1.96, 250) = 1.5988·125 = 199.9
//   (1.999 kN/cm²); σ = 30000 / 948.6 = 31.63, ratio 0.1583.
//   m = (28.4 − 0.95·25.4) / 2 = 2.135, n = (33.4 − 0.8·25.4) / 2 = 6.540.
//   Bolts in shear: Ach = 3.142, Rv = 0.252·3.142·4000 = 3167 (31.67 kN), Vo = 2500, ratio 0.7895.
//   Anchorage by NBR: lb = 2.0·1320 / (4·12.82) = 51.46.
//   Column weld: Aw = ((25.4 − 2.84)·0.8 + (2·25.4 − 2·0.864)·2·1.0) / √2 = 82.16 cm².
//
// bflex_tracao_aisc_cones: the same base in tension, Nsd = 10000, bolts φ 2.5 with s = 5:
//   T = 5000; Acone = 5000 / (0.055·250) = 363.6, lc = 10.76, lmin = 30 = L (typed 300 mm);
//   X = 2·5 + 0.864 = 10.86, k = X / (2·L) = 0.1811, Aov = 900·(π − 1.3887 + 0.1781) = 1738;
//   Rcone = 1738·0.055·250 = 23895 (238.95 kN) ≥ T.
//   Plate: r = c / a = 5 / 22.56 = 0.2216, Km = 0.332·0.2216 / 0.25 = 0.2943, Md = 1472 kgf·cm;
//   MRd,el = 1.25·(2.5² / 6)·2500 / 1.1 = 2959 kgf·cm.
//   Interaction: Rti = 4.909·4000 / 1.35 − 1.9·2250 = 10269; Rtlim = min(11157, 9454) = 9454;
//   To = 5000 ≤ 9454.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/OuroLote.h"

namespace pelvarn::base_pinned {
namespace {

struct CasoOuro {
  std::string nome;  // fixtures/<nome>.kxn, golden/<nome>.relatorio.txt and .resumo.txt
  int saida;         // exit code of pelvarn-batch: 0 passed, 1 failed, 2 stopped
  std::string mensagem = {};  // a text of its messages
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class BflexOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(BflexOuro, RelatorioEResumo) {
  teste::VerificarComOuro(PELVARN_BATCH_EXE, std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "base_pinned",
                          GetParam().nome, GetParam().saida, GetParam().mensagem);
}
const CasoOuro kCasos[] = {
    {"bflex_compressao_aisc", 0},
    // Bellei's thickness with the recommendation of 12 mm; the shear bar; the bolts fail in shear
    // (Vo = 5000 against Rv = 3167).
    {"bflex_compressao_bellei_barra", 1},
    // NBR 8800:2008, 6.2.6.2, Tabela 10: the shear bar's 6 mm fillets join the 25 mm bar and plate,
    // over 19 mm: at least 8 mm. In uplift the column's welds carry √(V² + N²) = 109.7 kN.
    {"bflex_tracao_aisc_cones", 1},
    // d = 2·tf: the division by the web height ends the run with the code of the plate check.
    {"bflex_tracao_alma_nula", 2, "Código do erro 21-203"},
};

INSTANTIATE_TEST_SUITE_P(BaseFlexivel, BflexOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::base_pinned
