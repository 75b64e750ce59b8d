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
  int codigo = lote::kSaidaReprovada;  // exit code of the batch tool
};

const CasoOuro kCasos[] = {
    // Variant 1, solid slab, studs, six bars of 12.5 mm CA 50, a 300 mm column, a = 50 mm.
    // By hand (1 MPa = 10 kgf/cm²): bef = min(800/4, 250) = 200 cm; A = 2·18·1.25 + 37.5·0.8
    // = 75.00 cm²; Ec = 47600·√25 = 238000 kgf/cm²; αE = 4e6/238000 = 16.81; Asl = 6·π·1.25²/4
    // = 7.363 cm²; ks = 7.363·2e6/(15 + 5) = 736300 kgf/cm; Fsd = 5000·7.363/1.15 = 32010 kgf;
    // QRk = 0.5·2.835·√(0.01·238000·250)·10 = 10940 kgf, QRd = QRk/1.25 = 8748 kgf;
    // N = ⌈7.363·5000/8748⌉ = ⌈4.208⌉ = 5; FRd,cs = 5·8748 = 43740 kgf ≥ Fsd. The end plate's flange
    // (of the default 1 MPa steel) is far below Fsd: the compression check fails.
    {"ligt_variante1_stud", "ligt_variante1_stud"},
    {"ligt_variante1_aprovada", "ligt_variante1_aprovada", lote::kSaidaAprovada},
    // The approved case with studs 70 x 19: hcs = 7 cm < 4·1.9 = 7.6 cm refuses it, every other
    // check passing as before.
    {"ligt_variante1_stud_curto", "ligt_variante1_stud_curto"},
    // Plate 25 mm > 0.4·20 mm; stiffeners 2·0.8·(30 − 3 − 3) = 38.4 cm² < 1.5·30 = 45 cm²;
    // twenty bars of 20 mm CA 60: Asl = 62.83 cm², Fsd = 6000·62.83/1.15 = 327800 kgf; the
    // connectors counted by QRd, N = ⌈62.83·6000/8748⌉ = 44, carry it, FRd,cs = 44·8748 = 384900
    // kgf (by QRk the count was 35 and 0.8·35·10940 = 306200 refused it); the bottom flange,
    // 1.2·3450·22.5/1.1 = 84680 kgf, does not: 3.871.
    {"ligt_variante1_falhas", "ligt_variante1_falhas"},
    // a = 15 cm: L = 0.5·30 + min(15, 21.09) = 30 cm > 25, the design-resistance line fails.
    {"ligt_variante1_comprimento_referencia", "ligt_variante1_comprimento_referencia"},
    // Deck along the beam: r = 15/7.5 = 2 > 1.5, Rf = 1; edge beam: bef = min(200, 125 + 50) = 175 cm.
    {"ligt_variante2_deck_paralelo", "ligt_variante2_deck_paralelo"},
    {"ligt_variante3_premoldada_ulaminado", "ligt_variante3_premoldada_ulaminado"},
    // kt1 = 1.5·3/1.6 = 2.813 > 2.5; FRd,mesa = 1.2·3450·6·0.63/1.1 = 14230 kgf < FRd,cant = 15360.
    {"ligt_variante3_cantoneira_falhas", "ligt_variante3_cantoneira_falhas"},
    // λf = 18/(2·0.63) = 14.29 > 0.38·√(2e6/2500) = 10.75; λw = (40 − 1.26)/0.4 = 96.85 ≤ 106.3;
    // MSd = 5e6 kgf·cm above MRdlig.
    {"ligt_variante1_condicoes", "ligt_variante1_condicoes"},
    // Cold-formed channel: QRk = 0.3·1.5·4.75·100·√(0.0001·250·238000) = 16490 kgf, QRd = 13190.
    // One line of bolts, two through the flange: 2·7679 = 15360 < Fsd = 38420 kgf, 2.501.
    {"ligt_variante4_deck_perpendicular_uff", "ligt_variante4_deck_perpendicular_uff"},
    {"ligt_variante5_perfobond", "ligt_variante5_perfobond"},
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class CompositeOuro : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(CompositeOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  const teste::Lote l = Executar(caso.projeto + ".kxn");
  EXPECT_EQ(l.codigo, caso.codigo) << l.saida << l.erros;
  EXPECT_FALSE(teste::TemNaoFinito(l.relatorio));
  teste::CompararComOuro(kDados / "golden" / (caso.nome + ".relatorio.txt"), l.relatorio);
  teste::CompararComOuro(kDados / "golden" / (caso.nome + ".resumo.txt"), l.resumo);
}

INSTANTIATE_TEST_SUITE_P(Composite, CompositeOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

// A concrete strength of 0 ends the verification on the division by the concrete modulus, named by
// its code, before any item is written.
TEST(CompositeFalha, FckZeroTerminaComCodigo) {
  const teste::Lote l = Executar("ligt_fck_zero.kxn");
  EXPECT_EQ(l.codigo, lote::kSaidaInterrompida) << l.saida;
  EXPECT_NE(l.erros.find("Código do erro 9-3"), std::string::npos) << l.erros;
  EXPECT_FALSE(teste::TemNaoFinito(l.relatorio));
  EXPECT_EQ(teste::Procurar(l.relatorio, "DADOS DE ENTRADA"), -1);
  EXPECT_EQ(teste::Procurar(l.relatorio, "bef = "), -1);
}

}  // namespace
}  // namespace pelvarn::composite
