// Bolt counts beyond what the connection can hold, family by family, through bin/pelvarn-batch:
// a fixture project of the family with one count changed. A count no part holds is refused at
// once with the message that names it (type 50 with 2147483520 bolts ran 9 s and passed); the
// longest row that fits goes on to the rest of the verification, one bolt more is refused. The
// refusal holds with the setting auto_teste off as on: with it off, the forms' own validation is
// skipped, and 2147483520 bolts ran for seconds and the connection passed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/LotePelvarn.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

struct CasoContagem {
  const char* nome;
  const char* projeto;  // a fixture project, from tests/connections
  const char* chave;    // the count's key
  const char* valor;
  const char* mensagem;  // the start of the refusal's message; nullptr: the count fits
};

// The web cleat of type 50 (tflig5_mesa_pilar_parafusada): d = 310 mm, s = 60 mm, so at most
// 310 / 60 + 1 = 6 bolts (5 x 60 = 300 <= 310), 7 give 360 > 310. The single cleat of type 3
// (tflig3_viga_viga_parafusada) and the beam-to-beam cleats of type 51 (tflig5vv_recorte_inferior)
// have the same d and s; a welded type 3 (tflig3_viga_alma_pilar_soldada) has no row of bolts.
// The I splice of type 31 (emvv_2_linhas_sem_talas_internas): web between the flanges
// d - 2·tf = 356 - 2 x 18 = 320 mm, s = 48 mm: npw 7 (6 x 48 = 288 <= 320) fits, 8 (336) not;
// the flange lines (npm) and web lines (nLpw) run along the beams, bounded by the drawing's line
// of 200 holes.
// The angle splice of type 33 (emcc_L): the bolts of a leg run along the members, at most 200.
// The tube splice of type 34 (emtc_2x2): D = 168.3, t = 7.9, tc = 12.5 mm, the plate's room
// between the flattened walls (168.3 - 2 x 7.9)·π/2 - 2 x 12.5 = 214.55 mm, g = 48 mm: nLn 5
// (4 x 48 = 192) fits, 6 (240) not; the lines across the force (nLp) run along the tube, at most
// 200.
const CasoContagem kCasos[] = {
    {"tipo50_enorme", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit18", "2147483520",
     "Os parafusos não cabem na altura da viga: n = 2147483520, (n - 1) x s = "},
    {"tipo50_alem_do_int", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit18", "1e10",
     "Os parafusos não cabem na altura da viga: n = 10000000000, (n - 1) x s = "},
    {"tipo50_cabe", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit18", "6", nullptr},
    {"tipo50_um_a_mais", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit18", "7",
     "Os parafusos não cabem na altura da viga: n = 7, (n - 1) x s = 360 mm passa de 310 mm!"},
    {"tipo3_enorme", "web_cleat/tflig3_viga_viga_parafusada.kxn", "Edit27", "2147483520",
     "Os parafusos não cabem na altura da viga: n = 2147483520, (n - 1) x s = "},
    {"tipo3_um_a_mais", "web_cleat/tflig3_viga_viga_parafusada.kxn", "Edit27", "7",
     "Os parafusos não cabem na altura da viga: n = 7, (n - 1) x s = 360 mm passa de 310 mm!"},
    {"tipo3_soldada_sem_fila", "web_cleat/tflig3_viga_alma_pilar_soldada.kxn", "Edit27", "7", nullptr},
    {"tipo51_enorme", "web_cleat/tflig5vv_recorte_inferior.kxn", "Edit18", "2147483520",
     "Os parafusos não cabem na altura da viga: n = 2147483520, (n - 1) x s = "},
    {"tipo31_npw_enorme", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit31", "2147483520",
     "Os parafusos não cabem na altura da alma da viga: npw = 2147483520, (npw - 1) x s = "},
    {"tipo31_npw_alem_do_int", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit31", "1e10",
     "Os parafusos não cabem na altura da alma da viga: npw = 10000000000"},
    {"tipo31_npw_cabe", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit31", "7", nullptr},
    {"tipo31_npw_um_a_mais", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit31", "8",
     "Os parafusos não cabem na altura da alma da viga: npw = 8, (npw - 1) x s = 336 mm passa de 320 mm!"},
    {"tipo31_npm_enorme", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit29", "2147483520",
     "Os parafusos não cabem numa linha das mesas: npm = 2147483520 passa de 200 parafusos por linha"},
    {"tipo31_npm_cabe", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit29", "200", nullptr},
    {"tipo31_nLpw_um_a_mais", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit30", "201",
     "Os parafusos não cabem nas linhas da alma: nLpw = 201 passa de 200 parafusos por linha, o máximo que o "
     "desenho mostra!"},
    {"tipo33_enorme", "splice_angle/fixtures/emcc_L.kxn", "Edit11", "2147483520",
     "Os parafusos não cabem numa aba das cantoneiras: n = 2147483520 passa de 200 parafusos por linha"},
    {"tipo33_cabe", "splice_angle/fixtures/emcc_L.kxn", "Edit11", "200", nullptr},
    {"tipo33_um_a_mais", "splice_angle/fixtures/emcc_L.kxn", "Edit11", "201",
     "Os parafusos não cabem numa aba das cantoneiras: n = 201 passa de 200 parafusos por linha"},
    {"tipo34_nLn_enorme", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit12", "2147483520",
     "Os parafusos não cabem na largura do tubo achatado: nLn = 2147483520, (nLn - 1) x g = "},
    {"tipo34_nLn_cabe", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit12", "5", nullptr},
    {"tipo34_nLn_um_a_mais", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit12", "6",
     "Os parafusos não cabem na largura do tubo achatado: nLn = 6, (nLn - 1) x g = 240 mm passa de 214.55 mm!"},
    {"tipo34_nLp_enorme", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit14", "2147483520",
     "Os parafusos não cabem ao longo do tubo: nLp = 2147483520 passa de 200 parafusos por linha"},
};

void PrintTo(const CasoContagem& c, std::ostream* os) { *os << c.nome; }

// The fixture with the count's line replaced.
fs::path ProjetoComContagem(const CasoContagem& c, const fs::path& pasta) {
  std::istringstream linhas(teste::Ler(fs::path(PELVARN_TEST_DATA_DIR) / "connections" / c.projeto));
  const std::string prefixo = std::string(c.chave) + "=";
  std::ostringstream texto;
  bool trocada = false;
  for (std::string linha; std::getline(linhas, linha);) {
    if (!trocada && linha.rfind(prefixo, 0) == 0) {
      linha = prefixo + c.valor;
      trocada = true;
    }
    texto << linha << "\n";
  }
  EXPECT_TRUE(trocada) << c.chave << " not in " << c.projeto;
  const fs::path projeto = pasta / fs::path(c.projeto).filename();
  std::ofstream(projeto, std::ios::binary) << texto.str();
  return projeto;
}

class LoteContagens : public ::testing::TestWithParam<CasoContagem> {};

// Each case with the settings' default (auto_teste on: the forms' validation runs) and with
// auto_teste=0 (the validation skipped, the calculation reached).
TEST_P(LoteContagens, CountsBeyondTheirPartAreRefusedAtOnceWithTheirMessage) {
  const CasoContagem& c = GetParam();
  for (const bool autoTeste : {true, false}) {
    SCOPED_TRACE(autoTeste ? "auto_teste=1" : "auto_teste=0");
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "contagens" / c.nome / (autoTeste ? "com" : "sem");
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const fs::path projeto = ProjetoComContagem(c, pasta);
    std::vector<std::string> argumentos = {projeto.string(), "--report-text", (pasta / "r.txt").string()};
    if (!autoTeste) {
      std::ofstream(pasta / "configuracoes.ini") << "[CONFIGURACOES]\nauto_teste=0\n";
      argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
    }
    const auto inicio = std::chrono::steady_clock::now();
    const teste::Processo p = teste::Executar(pasta, argumentos);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const std::string saida = p.saida + p.erros;
    if (c.mensagem == nullptr) {
      EXPECT_EQ(saida.find("Os parafusos não cabem"), std::string::npos) << saida;
      continue;
    }
    EXPECT_EQ(p.codigo, teste::kSaidaDeVerificacaoInterrompida) << saida;
    EXPECT_NE(saida.find(std::string("\tPelvarn\t") + c.mensagem), std::string::npos) << saida;
    EXPECT_EQ(saida.find("question\t"), std::string::npos) << "refused without a question:\n" << saida;
    EXPECT_FALSE(fs::exists(pasta / "r.txt"));
    // Refused before any work that grows with the count: the time of a program's start, whatever
    // the count (the sanitizers' build included).
    EXPECT_LT(segundos, 5.0) << saida;
  }
}

INSTANTIATE_TEST_SUITE_P(Familias, LoteContagens, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoContagem>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn
