// Whole verifications of the beam-column forms, each a fixture project run through the batch tool
// (pelvarn-batch) as the program runs it, against golden text dumps of the report and the summary
// (golden/<case>.relatorio.txt, golden/<case>.resumo.txt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/connections/beam_column/Ambiente.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::beam_column {
namespace {

using test::CompararComOuro;
using test::ExecutarLote;

struct CasoOuro {
  std::string nome;     // golden/<nome>.*.txt
  std::string projeto;  // fixtures/<projeto>.kxn
  int codigo;           // exit code of the batch tool
  std::vector<std::string> configuracoes = {};  // settings lines
};

const CasoOuro kCasos[] = {
    // Tension flange of beam 1, by hand: F = MSd1 / (d − tf) = 8000 / (40.4 − 1.12) = 203.67 kN;
    // T = F + NSd1/2 = 203.67 + 25 = 228.67 kN; Af = 1.12·14.0 = 15.68 cm²; Rt = 15.68·34.5 / 1.10
    // = 491.78 kN; ratio 0.4650.
    {"lvps_1viga_tracao", "lvps_1viga_tracao", lote::kSaidaAprovada},
    {"lvps_1viga_enrijecedores_compressao", "lvps_1viga_enrijecedores_compressao", lote::kSaidaReprovada},
    {"lvps_2vigas_enrijecedores", "lvps_2vigas_enrijecedores", lote::kSaidaReprovada},
    {"lvps_2vigas_sem_enrijecedores", "lvps_2vigas_sem_enrijecedores", lote::kSaidaAprovada},
    // The panel between two beams (NBR 8800:2008, 5.7.7), F1 = 9000/(35.1 − 0.978) = 263.76 kN,
    // F2 = 5000/(25.9 − 0.914) = 200.11 kN, |N1|/2 + |N2|/2 = 25 + 15 = 40 kN: MSd2 typed positive,
    // the moments add, Fv = 503.87 kN (5.7.7.1: VRd = 0.6·30.7·0.991·34.5/1.10 = 572.5 kN, 0.880);
    // MSd2 typed −5000, they oppose, Fv = |263.76 − 200.11| + 40 = 103.65 kN, 0.181, the reading printed.
    {"lvps_2vigas_momentos_opostos", "lvps_2vigas_momentos_opostos", lote::kSaidaAprovada},
    // Shear of the T-web bolts, by hand: F = MSd / dv + NSd / 2 = 9000 / 52.6 + 25 = 196.10 kN;
    // Fvp = F / 4 = 49.03 kN; Ab = π·2.0² / 4 = 3.1416 cm²; FRdv = 0.5·3.1416·82.5 / 1.35 = 95.99 kN;
    // ratio 0.5107.
    {"lvpt_4_parafusos", "lvpt_4_parafusos", lote::kSaidaAprovada},
    {"lvpt_6_parafusos_rosca", "lvpt_6_parafusos_rosca", lote::kSaidaAprovada},
    // Slip of the angle bolts (NBR 8800:2008, 6.3.4.3, γe = 1.20): FfRd = 1.13·0.33·Tb/1.2 = 44.127 kN
    // against each bolt's own share, as in its shear check, F = VSd/(2·npc) = 25.0 kN, ratio 0.567:
    // passes (VSd/npc = 50.0 kN over one angle's bolts refused it at 1.133); with μ = 0.5
    // FfRd = 66.858 kN, 0.374. The T-web bolts of the same joint, A325 of 20 mm (FTb = 142 kN), each
    // with Fvp = 196.10/4 = 49.03 kN: 49.03/44.127 = 1.111, refused (the joint passed with the angle
    // bolts alone); six of them at μ = 0.5, 196.10/6 = 32.68 kN against 66.858 kN, 0.489.
    {"lvpt_4_parafusos_atrito_033", "lvpt_4_parafusos", lote::kSaidaReprovada, {"ila=1", "ca=0.33"}},
    {"lvpt_6_parafusos_atrito_05", "lvpt_6_parafusos_rosca", lote::kSaidaAprovada, {"ila=1", "ca=0.5"}},
    {"lvpt_altura_cantoneiras", "lvpt_altura_cantoneiras", lote::kSaidaReprovada},
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class BeamColumnOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(BeamColumnOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  const test::Lote l = ExecutarLote(caso.projeto + ".kxn", {}, caso.configuracoes);
  EXPECT_EQ(l.codigo, caso.codigo) << l.saida << l.erros;
  CompararComOuro(caso.nome + ".relatorio.txt", l.relatorio);
  CompararComOuro(caso.nome + ".resumo.txt", l.resumo);
}

INSTANTIATE_TEST_SUITE_P(BeamColumn, BeamColumnOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

// A stiffener weld without a leg: the verification ends at the stiffener welds with the message
// that names the connection type and the check (its progress code); a run that stopped writes no
// report.
TEST(BeamColumnFalha, SoldaDeEnrijecedorSemPernaTerminaComCodigo) {
  const test::Lote l = ExecutarLote("lvps_solda_enrijecedor_zero.kxn");
  EXPECT_EQ(l.codigo, lote::kSaidaInterrompida) << l.saida;
  EXPECT_NE(l.erros.find("Código do erro 13-631"), std::string::npos) << l.erros;
  EXPECT_TRUE(l.relatorio.empty());
}

// T-flange bolt lines on the faces of the T web (b' = 0): the spacing question is answered Yes,
// then the flange check ends the verification with its code.
TEST(BeamColumnFalha, LinhaDeFurosNaFaceDaAlmaTerminaComCodigo) {
  const test::Lote l = ExecutarLote("lvpt_linha_furos_na_alma.kxn", {"yes"});
  EXPECT_EQ(l.codigo, lote::kSaidaInterrompida) << l.saida;
  EXPECT_NE(l.erros.find("O valor de gT deve ser maior que 3 vezes"), std::string::npos) << l.erros;
  EXPECT_NE(l.erros.find("Código do erro 12-5"), std::string::npos) << l.erros;
  EXPECT_TRUE(l.relatorio.empty());
}

}  // namespace
}  // namespace pelvarn::beam_column
