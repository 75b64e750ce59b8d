// Whole verifications of the composite connection: fixture projects run through the batch tool
// against golden text dumps of the report and the summary (golden/<case>.relatorio.txt,
// golden/<case>.resumo.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/composite/Registro.h"
#include "tests/support/LoteEmTeste.h"
#include "tools/pelvarn-batch/Lote.h"

namespace pelvarn::composite {
namespace {

namespace fs = std::filesystem;

const fs::path kDados = fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "composite";

teste::Lote Executar(const std::string& projeto) {
  RegistroFormularios registro;
  RegistrarLigacaoMista(registro);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "composite" / "ouro" / info->name();
  return teste::ExecutarLote(registro, kDados / projeto, pasta);
}

struct CasoOuro {
  std::string nome;     // golden/<nome>.*.txt
  std::string projeto;  // <projeto>.kxn
};

const CasoOuro kCasos[] = {
    // Variant 1, solid slab, studs, six bars of 12.5 mm CA 50, a 300 mm column, a = 50 mm.
    // By hand (1 MPa = 10 kgf/cm²): bef = min(800/4, 250) = 200 cm; A = 2·18·1.25 + 37.5·0.8
    // = 75.00 cm²; Ec = 47600·√25 = 238000 kgf/cm²; αE = 4e6/238000 = 16.81; Asl = 6·π·1.25²/4
    // = 7.363 cm²; ks = 7.363·2e6/(15 + 5) = 736300 kgf/cm; Fsd = 5000·7.363/1.15 = 32010 kgf;
    // QRk = 0.5·2.835·√(0.01·238000·250)·10 = 10940 kgf; N = ⌈7.363·5000/10940⌉ = ⌈3.367⌉ = 4;
    // FRd,cs = 0.8·4·10940 = 34990 kgf ≥ Fsd.
    {"ligt_variante1_stud", "ligt_variante1_stud"},
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class CompositeOuro : public ::testing::TestWithParam<CasoOuro> {};

// The items built so far end the verification early, without a verdict; every line written up
// to there is the golden text.
TEST_P(CompositeOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  const teste::Lote l = Executar(caso.projeto + ".kxn");
  EXPECT_EQ(l.codigo, lote::kSaidaInterrompida) << l.saida << l.erros;
  EXPECT_FALSE(teste::TemNaoFinito(l.relatorio));
  teste::CompararComOuro(kDados / "golden" / (caso.nome + ".relatorio.txt"), l.relatorio);
  teste::CompararComOuro(kDados / "golden" / (caso.nome + ".resumo.txt"), l.resumo);
}

INSTANTIATE_TEST_SUITE_P(Composite, CompositeOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::composite
