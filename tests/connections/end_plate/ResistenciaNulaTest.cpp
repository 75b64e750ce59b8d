// Projects whose geometry leaves a resistance of zero or less: the check fails in the report (its
// ratio line "> 1.0" with the fail mark, never "< 1.0    OK!") and the connection is not reported
// as designed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "connections/end_plate/F_lfce.h"
#include "connections/end_plate/F_ligvprig.h"
#include "connections/end_plate/F_zuz7.h"
#include "tests/connections/end_plate/FormularioTeste.h"

namespace pelvarn::end_plate {
namespace {

using test::FormularioTeste;

struct CasoResistenciaNula {
  std::string nome;
  int tipoLigacao;
  std::string projeto;  // fixtures/<projeto>
  std::vector<std::pair<int, std::string>> entradas;  // Edit<n> typed as
  std::vector<std::string> figurasRazao;  // the ratio lines that must fail
  std::vector<std::pair<vcl::TModalResult, std::string>> respostas;
};

const CasoResistenciaNula kCasos[] = {
    // Bolt rows as close as the hole is wide (s = d' = 21.5 mm): the plate resists no prying.
    {"lig7_furos_encostados", kLigacaoChapaTopo, "lig7_16_parafusos_sem_nervuras_sem_enrijecedores.kxn",
     {{43, "21.5"}}, {"alfa1.bmp"}, {{vcl::mrNo, "contra-chapas"}}},
    // A bolt gauge of 20 mm, narrower than the hole: the width per bolt leaves no net section.
    {"vprig_gabarito_menor_que_o_furo", kLigacaoChapaTopoRigida, "vprig_alavanca_rosca.kxn", {{16, "20"}},
     {"zuz6_40.bmp"}, {}},
};

void PrintTo(const CasoResistenciaNula& caso, std::ostream* os) { *os << caso.nome; }

class EndPlateResistenciaNula : public FormularioTeste, public ::testing::WithParamInterface<CasoResistenciaNula> {};

TEST_P(EndPlateResistenciaNula, FalhaAVerificacao) {
  const CasoResistenciaNula& caso = GetParam();
  std::unique_ptr<Tfpai> f = AbrirTipo(caso.tipoLigacao, Projeto(caso.projeto));
  ASSERT_TRUE(f);
  for (const auto& [n, texto] : caso.entradas) f->Entrada(n)->SetText(texto);
  for (const auto& [resposta, pergunta] : caso.respostas) servicos.QueueAnswer(resposta, pergunta);
  ASSERT_EQ(Verificar(*f), 1) << ::testing::PrintToString(servicos.LogTexts());
  const std::vector<std::string> relatorio = test::LinhasRelatorio(*f);
  for (const std::string& figura : caso.figurasRazao) {
    const int linha = test::Procurar(relatorio, "[picture " + figura + "]");
    ASSERT_GE(linha, 0) << figura << " is not in the report";
    const std::string& texto = relatorio[static_cast<std::size_t>(linha)];
    EXPECT_NE(texto.find("> 1.0"), std::string::npos) << texto;
    EXPECT_NE(texto.find("NÃO PASSOU!"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("< 1.0"), std::string::npos) << texto;
  }
  EXPECT_FALSE(f->TodosPassaram());
  EXPECT_EQ(test::Contar(test::LinhasResumo(*f), "dimensionada com êxito"), 0);
}

INSTANTIATE_TEST_SUITE_P(EndPlate, EndPlateResistenciaNula, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoResistenciaNula>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::end_plate
