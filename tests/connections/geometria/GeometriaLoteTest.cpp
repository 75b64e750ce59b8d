// Geometry no shop can build, through bin/pelvarn-batch: a fixture project of the family with one
// length changed is refused at once, without a question, with the message that names its inputs;
// the nearest value that still builds goes on.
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
// Type 22 with built-up columns: "[]" (brig_UFF_compressao_parcial) stands B = 200 deep along
// H = 500, a + b = 100 beside it: B = 301 leaves (500 − 301)/2 = 99.5 mm. "LL"
// (brig_LL_compressao) stands D = 200 deep along H = 400: D = 401 is beyond the plate. "CA"
// upright (brig_CA_p1_tracao_sem_compressao) stands 2·bf along H = 400: bf = 201 is beyond it.
// Type 23, "CA" upright (beng_CA_p1_compressao_parcial): two flanges 2·bf along H = 350, bf = 176.
// Type 41 (no41_2l_parafusada): diagonal 1 at ex1 = 200 stands 22 mm clear of the montante; at 170
// their bodies overlap, at 179 they stand 1 mm apart.
// Type 3 (tflig3_viga_viga_parafusada): four holes of 21.5 mm 60 apart, the first e2 = 30 below
// the cleat's top, reach 30 + 3·60 + 10.75 = 220.75 mm down a cleat ht = 220.
// Type 50 (tflig5_mesa_pilar_parafusada): three rows 60 apart from L1 on a beam d = 310,
// tf = 9.65, holes 20.55 mm: L1 = 171 puts the last hole's edge at 301.27 mm, past 300.35.
// Type 51 (tflig5vv_recorte_inferior): holes 20.55 mm at s = 20.5 overlap.
// Type 9 (ligt_variante1_aprovada): the web bolts' holes of 21.5 mm at s2 = 21.5 touch.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LotePelvarn.h"

namespace pelvarn::teste {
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
    {"tipo22_UU_b_alem", "base_rigid/fixtures/brig_UFF_compressao_parcial.kxn", "Edit18", "301",
     "A soma de a e b (100 mm) excede o balanço da placa de base além do pilar, (H − B)/2 = 99.5 mm"},
    {"tipo22_UU_b_justo", "base_rigid/fixtures/brig_UFF_compressao_parcial.kxn", "Edit18", "300", nullptr},
    {"tipo22_LL_D_alem", "base_rigid/fixtures/brig_LL_compressao.kxn", "Edit51", "401",
     "O pilar não cabe na placa de base: D = 401 mm excede H = 400 mm. Aumente H ou escolha outro perfil!"},
    {"tipo22_CA_bf_alem", "base_rigid/fixtures/brig_CA_p1_tracao_sem_compressao.kxn", "Edit25", "201",
     "O pilar não cabe na placa de base: 2·bf = 402 mm excede H = 400 mm. Aumente H ou escolha outro perfil!"},
    {"tipo23_CA_bf_alem", "base_fixed/fixtures/beng_CA_p1_compressao_parcial.kxn", "Edit12", "176",
     "O pilar não cabe na placa de base: 2·bf = 352 mm excede H = 350 mm. Aumente H ou escolha outro perfil!"},
    {"tipo41_membros_sobrepostos", "truss_bolted/fixtures/no41_2l_parafusada.kxn", "Edit23", "170",
     "A diagonal 1 e o montante ficam um sobre o outro no nó (ex1 = 170 mm, teta1 = 45°, l1 = 40 mm; teta3 = 90°, "
     "lm = 40 mm): afaste-os pelas excentricidades ou pelos ângulos."},
    {"tipo41_membros_afastados", "truss_bolted/fixtures/no41_2l_parafusada.kxn", "Edit23", "179", nullptr},
    {"tipo3_furos_alem_da_tala", "web_cleat/tflig3_viga_viga_parafusada.kxn", "Edit21", "220",
     "Os furos não cabem na altura da tala: e2 + (n − 1)·s + raio do furo = 220.75 mm excede ht = 220 mm. "
     "Aumente ht ou reveja n, s e e2!"},
    {"tipo3_furos_na_tala", "web_cleat/tflig3_viga_viga_parafusada.kxn", "Edit21", "221", nullptr},
    {"tipo50_fila_abaixo_da_alma", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit61", "171",
     "A última fila de parafusos passa da alma da viga: L1 + (n − 1)·s + raio do furo = 171 + 2·60 + 10.27 = "
     "301.27 mm excede d − tf = 300.35 mm. Reveja L1, n ou s!"},
    {"tipo50_fila_na_alma", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit61", "170", nullptr},
    {"tipo51_furos_sobrepostos", "web_cleat/tflig5vv_recorte_inferior.kxn", "Edit22", "20.5",
     "Os furos se sobrepõem: s = 20.5 mm não passa do diâmetro do furo (20.55 mm). Aumente s!"},
    {"tipo9_furos_sobrepostos", "composite/ligt_variante1_aprovada.kxn", "Edit58", "21.5",
     "Os furos se sobrepõem: s2 = 21.5 mm não passa do diâmetro do furo (21.5 mm). Aumente s2!"},
};

void PrintTo(const CasoGeometria& c, std::ostream* os) { *os << c.nome; }

class GeometriaLote : public ::testing::TestWithParam<CasoGeometria> {};

TEST_P(GeometriaLote, WhatCannotBeBuiltIsRefusedNamingItsInputs) {
  const CasoGeometria& c = GetParam();
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "geometria" / c.nome;
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path projeto = teste::ProjetoComValor(c.projeto, c.chave, c.valor, pasta);
  const teste::Processo p = teste::Executar(pasta, {projeto.string(), "--report-text", (pasta / "r.txt").string()});
  const std::string saida = p.saida + p.erros;
  if (c.mensagem == nullptr) {
    EXPECT_EQ(saida.find("warning\tPelvarn\t"), std::string::npos) << saida;
    EXPECT_TRUE(fs::exists(pasta / "r.txt")) << saida;
    return;
  }
  EXPECT_EQ(p.codigo, teste::kSaidaDeVerificacaoInterrompida) << saida;
  EXPECT_NE(saida.find(std::string("\tPelvarn\t") + c.mensagem), std::string::npos) << saida;
  EXPECT_EQ(saida.find("question\t"), std::string::npos) << "refused without a question:\n" << saida;
  EXPECT_FALSE(fs::exists(pasta / "r.txt"));
}

INSTANTIATE_TEST_SUITE_P(Familias, GeometriaLote, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoGeometria>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::teste
