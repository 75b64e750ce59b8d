// Whole verifications of the three end-plate forms, each from a fixture project opened as the
// program opens it, against golden text dumps of the report and the summary (golden/<case>.*.txt).
// The hand calculation of one check per form stands beside its case.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"
#include "tests/connections/end_plate/FormularioTeste.h"

namespace pelvarn::end_plate {
namespace {

using test::FormularioTeste;

struct Resposta {
  vcl::TModalResult resposta;
  std::string pergunta;  // a part of the question's text
};

struct CasoOuro {
  std::string nome;      // golden/<nome>.relatorio.txt and golden/<nome>.resumo.txt
  int tipoLigacao;
  std::string projeto;   // fixtures/<projeto>
  std::vector<Resposta> respostas;
  // What the user does between opening the project and "Verificar".
  std::function<void(Tfpai&)> editar;
  int resultado;         // of the verification driver
};

const CasoOuro kCasos[] = {
    // Tension flange, by hand: F = MSd2 / (d − tf) + NSd2 / 2 = 15000 / (40.6 − 1.28) + 50 / 2
    // = 381.485 + 25 = 406.485 kN; with ribs A = bf·tf + 5·bn·tn = 17.8·1.28 + 5·7.625·0.775
    // = 22.784 + 29.547 = 52.331 cm²; fndt = 406.485 / 52.331 = 7.768 kN/cm²; Rd = 34.5 / 1.10
    // = 31.364 kN/cm²; ratio 0.248.
    {"lig7_8_nervuras_enrijecedores_contrachapa", kLigacaoChapaTopo,
     "lig7_8_parafusos_nervuras_enrijecedores_contrachapa.kxn", {{vcl::mrYes, "contra-chapas"}}, nullptr, 1},
    {"lig7_16_sem_nervuras_sem_enrijecedores", kLigacaoChapaTopo, "lig7_16_parafusos_sem_nervuras_sem_enrijecedores.kxn",
     {{vcl::mrNo, "contra-chapas"}}, nullptr, 1},
    {"lig7_8_sem_nervuras_enrijecedores_diagonais", kLigacaoChapaTopo,
     "lig7_8_parafusos_sem_nervuras_enrijecedores_diagonais.kxn", {}, nullptr, 1},
    {"lig7_16_nervuras_kgf_mm", kLigacaoChapaTopo, "lig7_16_parafusos_nervuras_kgf_mm.kxn", {}, nullptr, 1},
    // Flange welds, by hand: A = 2·bf·bsM / √2 = 2·17.8·1.0 / 1.41421 = 25.173 cm²;
    // Rw1 = A·0.6·fw / 1.35 = 25.173·0.6·48.5 / 1.35 = 542.62 kN; Rb1 = √2·0.6·34.5·A / 1.10
    // = 669.93 kN; NRdm = Rw1.
    {"vprig_alavanca_rosca", kLigacaoChapaTopoRigida, "vprig_alavanca_rosca.kxn", {}, nullptr, 1},
    {"vprig_sem_alavanca_tf_m", kLigacaoChapaTopoRigida, "vprig_sem_alavanca_tf_m.kxn", {}, nullptr, 1},
    // Bolt shear, by hand: Vd = VSd / n = 120 / 4 = 30 kN; Ap = π·2.0² / 4 = 3.1416 cm²;
    // Fv,Rd = 0.5·3.1416·82.5 / 1.35 = 95.993 kN; ratio 0.313.
    {"lfce_4_parafusos", kLigacaoChapaFlexivel, "lfce_4_parafusos.kxn", {}, nullptr, 1},
    {"lfce_6_parafusos", kLigacaoChapaFlexivel, "lfce_6_parafusos.kxn", {}, nullptr, 1},
    {"lfce_12_parafusos", kLigacaoChapaFlexivel, "lfce_12_parafusos.kxn", {}, nullptr, 1},
    // The user types a middle spacing g that no longer fills the web: 2·34 + 226 = 294 mm against
    // hw = 310 − 2·9.65 = 290.7 mm, 0.33 cm apart.
    {"lfce_4_parafusos_altura_recusada", kLigacaoChapaFlexivel, "lfce_4_parafusos.kxn", {},
     [](Tfpai& f) { f.Entrada(29)->SetText("226"); }, 1},
};

// Test names and failure messages name the case.
void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class EndPlateOuro : public FormularioTeste, public ::testing::WithParamInterface<CasoOuro> {};

TEST_P(EndPlateOuro, RelatorioEResumo) {
  const CasoOuro& caso = GetParam();
  std::unique_ptr<Tfpai> f = AbrirTipo(caso.tipoLigacao, Projeto(caso.projeto));
  ASSERT_TRUE(f);
  if (caso.editar) caso.editar(*f);
  for (const Resposta& r : caso.respostas) servicos.QueueAnswer(r.resposta, r.pergunta);
  ASSERT_EQ(Verificar(*f), caso.resultado);
  test::CompararComOuro(caso.nome + ".relatorio.txt", test::LinhasRelatorio(*f));
  test::CompararComOuro(caso.nome + ".resumo.txt", test::LinhasResumo(*f));
}

INSTANTIATE_TEST_SUITE_P(EndPlate, EndPlateOuro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::end_plate
