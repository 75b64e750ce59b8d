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
  std::string nome;     // fixtures/<nome>.kxn, golden/<nome>.*.txt
  int codigo;           // exit code of the batch tool
  std::vector<std::string> respostas;
};

const CasoOuro kCasos[] = {
    // Tension flange of beam 1, by hand: F = MSd1 / (d − tf) = 8000 / (40.4 − 1.12) = 203.67 kN;
    // T = F + NSd1/2 = 203.67 + 25 = 228.67 kN; Af = 1.12·14.0 = 15.68 cm²; Rt = 15.68·34.5 / 1.10
    // = 491.78 kN; ratio 0.4650.
    {"lvps_1viga_tracao", lote::kSaidaAprovada, {}},
    {"lvps_1viga_enrijecedores_compressao", lote::kSaidaReprovada, {}},
    {"lvps_2vigas_enrijecedores", lote::kSaidaReprovada, {}},
    {"lvps_2vigas_sem_enrijecedores", lote::kSaidaAprovada, {}},
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class BeamColumnOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(BeamColumnOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  const test::Lote l = ExecutarLote(caso.nome + ".kxn", caso.respostas);
  EXPECT_EQ(l.codigo, caso.codigo) << l.saida << l.erros;
  CompararComOuro(caso.nome + ".relatorio.txt", l.relatorio);
  CompararComOuro(caso.nome + ".resumo.txt", l.resumo);
}

INSTANTIATE_TEST_SUITE_P(BeamColumn, BeamColumnOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

// A stiffener weld without a leg: the verification ends at the stiffener welds with the message
// that names the connection type and the check, and the report says nothing after it.
TEST(BeamColumnFalha, SoldaDeEnrijecedorSemPernaTerminaComCodigo) {
  const test::Lote l = ExecutarLote("lvps_solda_enrijecedor_zero.kxn");
  EXPECT_EQ(l.codigo, lote::kSaidaInterrompida) << l.saida;
  EXPECT_NE(l.erros.find("Código do erro 13-631"), std::string::npos) << l.erros;
  for (const std::string& linha : l.relatorio) {
    EXPECT_EQ(linha.find("inf"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("nan"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("Soldas dos enrijecedores"), std::string::npos) << linha;
  }
}

}  // namespace
}  // namespace pelvarn::beam_column
