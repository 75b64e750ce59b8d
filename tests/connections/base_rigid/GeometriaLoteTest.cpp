// Column bases whose geometry no shop can build, through bin/pelvarn-batch: a fixture project of
// the family with one length changed is refused at once, without a question, with the message that
// names its inputs; the fixture as it stands, and the largest value that still builds, go on.
//
// Type 22 (brig_I_compressao_estendida): W 250 x 73 (d = 254 mm) on an extended plate H = 454 mm:
// the overhang beside the column is (454 − 254)/2 = 100 mm, a = 50, b = 50. b = 55 puts a + b =
// 105 mm beyond it: the anchor would stand under the flange and the stiffener, zw = a + b + tz/2,
// run 5 mm past the plate's edge. b = 50 (a + b = 100) builds.
// Type 22 (brig_box_compressao_total): BOX 200 on H = 400: overhang 100, b = 51 is refused.
// Type 22, the column beyond the plate: H = 250 mm under d = 254 mm.
// Type 23 (beng_I_compressao_parcial): W 250 x 73 on H = 450: overhang 98 = a 50 + b 48; b = 49
// is refused. A tube (beng_tubo_circular_4): d = 168 on Da = 400, overhang 116, a 50 + b 60 = 110;
// b = 67 is refused.
// Type 21 (bflex_compressao_aisc): W 250 x 73 (bf = 254, tw = 8.64) on B = 334; B = 250 is refused.
// Its two anchors s = 40 beside the web, c = 122.68 from the borders: 2·40 + 8.64 + 2·122.68 = 334
// = B; s = 41 asks 336 mm and is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LotePelvarn.h"

namespace pelvarn::base_rigid {
namespace {

namespace fs = std::filesystem;

struct CasoGeometria {
  const char* nome;
  const char* projeto;   // from tests/connections
  const char* chave;     // the input changed
  const char* valor;
  const char* mensagem;  // the refusal; nullptr: it builds
};

const CasoGeometria kCasos[] = {
    {"tipo22_I_b_alem", "base_rigid/fixtures/brig_I_compressao_estendida.kxn", "Edit15", "55",
     "A soma de a e b (105 mm) excede o balanço da placa de base além do pilar, (H − d)/2 = 100 mm: o "
     "enrijecedor (a + b + tz/2) ficaria mais longo que a placa. Reveja a, b ou H!"},
    {"tipo22_I_b_justo", "base_rigid/fixtures/brig_I_compressao_estendida.kxn", "Edit15", "50", nullptr},
    {"tipo22_box_b_alem", "base_rigid/fixtures/brig_box_compressao_total.kxn", "Edit15", "51",
     "A soma de a e b (101 mm) excede o balanço da placa de base além do pilar, (H − d)/2 = 100 mm"},
    {"tipo22_I_H_menor", "base_rigid/fixtures/brig_I_compressao_estendida.kxn", "Edit20", "250",
     "O pilar não cabe na placa de base: d = 254 mm excede H = 250 mm. Aumente H ou escolha outro perfil!"},
    {"tipo23_I_b_alem", "base_fixed/fixtures/beng_I_compressao_parcial.kxn", "Edit24", "49",
     "A soma de a e b (99 mm) excede o balanço da placa de base além do pilar, (H − d)/2 = 98 mm: o chumbador "
     "ficaria sob o pilar. Reveja a, b ou H!"},
    {"tipo23_tubo_b_alem", "base_fixed/fixtures/beng_tubo_circular_4.kxn", "Edit24", "67",
     "A soma de a e b (117 mm) excede o balanço da placa de base além do pilar, (H − d)/2 = 116 mm"},
    {"tipo23_tubo_b_justo", "base_fixed/fixtures/beng_tubo_circular_4.kxn", "Edit24", "66", nullptr},
    {"tipo21_s_alem", "base_pinned/fixtures/bflex_compressao_aisc.kxn", "Edit11", "41",
     "Os chumbadores não cabem na placa de base: afastados 90.64 mm pelo pilar e por s, com c de cada borda pedem "
     "B = 336 mm, maior que B = 334 mm. Reveja s, c ou B!"},
    {"tipo21_s_justo", "base_pinned/fixtures/bflex_compressao_aisc.kxn", "Edit11", "40", nullptr},
    {"tipo21_B_menor", "base_pinned/fixtures/bflex_compressao_aisc.kxn", "Edit29", "250",
     "O pilar não cabe na placa de base: bf = 254 mm excede B = 250 mm. Aumente B ou escolha outro perfil!"},
};

void PrintTo(const CasoGeometria& c, std::ostream* os) { *os << c.nome; }

class GeometriaLote : public ::testing::TestWithParam<CasoGeometria> {};

TEST_P(GeometriaLote, WhatCannotBeBuiltIsRefusedNamingItsInputs) {
  const CasoGeometria& c = GetParam();
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bases_geometria" / c.nome;
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path projeto = teste::ProjetoComValor(c.projeto, c.chave, c.valor, pasta);
  const teste::Processo p = teste::Executar(pasta, {projeto.string(), "--report-text", (pasta / "r.txt").string()});
  const std::string saida = p.saida + p.erros;
  if (c.mensagem == nullptr) {
    EXPECT_EQ(saida.find("não cabe na placa"), std::string::npos) << saida;
    EXPECT_EQ(saida.find("excede o balanço"), std::string::npos) << saida;
    EXPECT_TRUE(fs::exists(pasta / "r.txt")) << saida;
    return;
  }
  EXPECT_EQ(p.codigo, teste::kSaidaDeVerificacaoInterrompida) << saida;
  EXPECT_NE(saida.find(std::string("\tPelvarn\t") + c.mensagem), std::string::npos) << saida;
  EXPECT_EQ(saida.find("question\t"), std::string::npos) << "refused without a question:\n" << saida;
  EXPECT_FALSE(fs::exists(pasta / "r.txt"));
}

INSTANTIATE_TEST_SUITE_P(Bases, GeometriaLote, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoGeometria>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::base_rigid
