// Whole verifications of the welded truss node through bin/pelvarn-batch: each fixture project of
// fixtures/ against its golden dump of the verdict, the report and the summary (golden/).
//
// Hand calculation behind no11_2llm_entalhe (kgf, cm; hot-rolled case, diagonal 1 "2LLM 76 x 6.4"
// in position 1, so k = 4; fy = 2500, fw = 4850 kgf/cm²):
//   fillet 1: Lw1 = 4·10 = 40 cm, bw = 0.6 cm;
//   FRdMB = 0.6·2500·(0.6·40) / 1.10 = 36000 / 1.10 = 32727 kgf;
//   FRdw  = 0.6·4850·(0.6 / √2)·40 / 1.35 = 2910·0.42426·40 / 1.35 = 36581 kgf;
//   FRdMB < FRdw, so FRd1 = 32727 kgf (the report's "FRd1 = 32727.273 kgf").
//   xg = (t²(d − t) + t·d²) / (2t(2d − t)) = (0.4096·6.96 + 0.64·57.76) / (1.28·14.56)
//      = (2.8508 + 36.966) / 18.637 = 2.1364 cm.
//   Gusset plate: Vg = |20000 − 8000| = 12000 kgf; eg = ey − Hg = 18 − 16 = 2 cm; Mg = 24000 kgf·cm;
//   the diagonals' force normal to the chord Nn = (15000 − 12000)·sin 45° = 2121.3 kgf;
//   Wg = 0.95·35² / 6 = 193.96 cm³, Ag = 33.25 cm²; Nmax = 24000 / 193.96 + 2121.3 / 33.25 = 123.74 +
//   63.80 = 187.54 kgf/cm² (5.5.1.2, elastically); fRdN = 3450 / 1.10 = 3136.4 kgf/cm²; ratio 0.0598.
//   Groove weld, bw = 8 mm: Ww = 0.8·35²/6 = 163.33 cm³, sigw = 24000/163.33 + 2121.3/(0.8·35) =
//   146.94 + 75.76 = 222.70, tauw = 12000/(0.8·35) = 428.57, fr = 482.98 kgf/cm²; the base metal of
//   the weaker part, the A36 chord (NBR 8800:2008, 6.2.5, Tabela 8): fRdg = 0.6·2500/1.10 = 1363.6
//   (the gusset's own 1881.8), ratio 0.354 (0.332 without Nn).
//   no11_2llm_entalhe_garganta types bw = 12 mm on the 9.5 mm gusset and chord angles (NBR 8800:2008,
//   6.2.2.1 c): a = 0.95 cm, Ww = 193.96 cm³, sigw = 123.74 + 63.80 = 187.54, tauw = 12000/(0.95·35) =
//   360.90, fr = 406.72 kgf/cm², ratio 0.298 (on bw = 1.2 cm itself: Ww = 245, fr = 302.04 without
//   Nn, ratio 0.221).
//   The diagonals' axes cross the gusset's lower edge 150 mm either side of the node: at 60 mm the
//   two 76 mm angles, each running its 100 mm fillets into the plate, lay one over the other.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/LoteOuro.h"

namespace {

const teste::CasoLote kCasos[] = {
    {"no11_u_direto", "no11_u_direto.kxn", {}, {}},
    {"no11_caixa_entalhe", "no11_caixa_entalhe.kxn", {}, {}},
    {"no11_u_duplo_filete3", "no11_u_duplo_filete3.kxn", {}, {}},
    {"no11_2l_filete4", "no11_2l_filete4.kxn", {}, {}},
    {"no11_uenr_direto", "no11_uenr_direto.kxn", {}, {}},
    {"no11_ca_entalhe", "no11_ca_entalhe.kxn", {}, {}},
    {"no11_2llm_entalhe", "no11_2llm_entalhe.kxn", {}, {}},
    // bw = 12 mm typed on the 9.5 mm gusset: the throat a = 9.5 mm printed, fr on it.
    {"no11_2llm_entalhe_garganta", "no11_2llm_entalhe_garganta.kxn", {}, {}},
    {"no11_2l_filete4_falha", "no11_2l_filete4_falha.kxn", {}, {}},
    // Single angles have no calculation case: the input data only, and the run stops.
    {"no11_cantoneira_simples", "no11_cantoneira_simples.kxn", {}, {}},
};

class NoSoldadoOuro : public ::testing::TestWithParam<teste::CasoLote> {};

TEST_P(NoSoldadoOuro, VereditoRelatorioEResumo) {
  const std::filesystem::path testes = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "truss_welded";
  teste::VerificarContraOuro(GetParam(), testes, std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "truss_welded");
}

INSTANTIATE_TEST_SUITE_P(TrussWelded, NoSoldadoOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<teste::CasoLote>& info) { return info.param.nome; });

}  // namespace
