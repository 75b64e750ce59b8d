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

// The project run through the tool, with auto_teste as asked, the report written to r.txt.
teste::Processo ExecutarComAutoTeste(const fs::path& pasta, const fs::path& projeto, bool autoTeste) {
  std::vector<std::string> argumentos = {projeto.string(), "--report-text", (pasta / "r.txt").string()};
  if (!autoTeste) {
    std::ofstream(pasta / "configuracoes.ini") << "[CONFIGURACOES]\nauto_teste=0\n";
    argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
  }
  return teste::Executar(pasta, argumentos);
}

fs::path PastaDoCaso(const std::string& grupo, const std::string& nome, bool autoTeste) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / grupo / nome / (autoTeste ? "com" : "sem");
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  return pasta;
}

class LoteContagens : public ::testing::TestWithParam<CasoContagem> {};

// Each case with the settings' default (auto_teste on: the forms' validation runs) and with
// auto_teste=0 (the validation skipped, the calculation reached).
TEST_P(LoteContagens, CountsBeyondTheirPartAreRefusedAtOnceWithTheirMessage) {
  const CasoContagem& c = GetParam();
  for (const bool autoTeste : {true, false}) {
    SCOPED_TRACE(autoTeste ? "auto_teste=1" : "auto_teste=0");
    const fs::path pasta = PastaDoCaso("contagens", c.nome, autoTeste);
    const fs::path projeto = teste::ProjetoComValor(c.projeto, c.chave, c.valor, pasta);
    const auto inicio = std::chrono::steady_clock::now();
    const teste::Processo p = ExecutarComAutoTeste(pasta, projeto, autoTeste);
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

// Every typed count of every family, typed as a text a project file can hold: a whole number of
// at least one or refused with its message, before the row's fit and whatever auto_teste.
struct ContagemDaFamilia {
  const char* nome;
  const char* projeto;   // a fixture project, from tests/connections
  const char* chave;     // the count's input
  const char* fracao;    // a fraction that passed (or stopped on a division by zero) before
  const char* contagem;  // the refusal of a count that is no whole number of at least one
  const char* fila;      // the refusal of 2147483647 (a float: 2147483648), whose row fits nowhere
};

constexpr const char* kNaoCabeNaViga = "Os parafusos não cabem na altura da viga: n = 2147483648, (n - 1) x s = ";
const ContagemDaFamilia kContagensDasFamilias[] = {
    {"tipo3_n", "web_cleat/tflig3_viga_viga_parafusada.kxn", "Edit27", "3.5", "O número de parafusos (n)",
     kNaoCabeNaViga},
    {"tipo50_n", "web_cleat/tflig5_mesa_pilar_parafusada.kxn", "Edit18", "5.5",
     "O número de parafusos em cada aba da cantoneira (n)", kNaoCabeNaViga},
    {"tipo51_n", "web_cleat/tflig5vv_recorte_inferior.kxn", "Edit18", "2.5",
     "O número de parafusos em cada aba da cantoneira (n)", kNaoCabeNaViga},
    {"tipo31_npm", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit29", "2.5",
     "O número de parafusos em cada linha de parafusos das mesas (npm)",
     "Os parafusos não cabem numa linha das mesas: npm = 2147483648 passa de 200 parafusos por linha"},
    {"tipo31_nLpw", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit30", "1.5",
     "O número de linhas de parafusos na alma (nLpw)",
     "Os parafusos não cabem nas linhas da alma: nLpw = 2147483648 passa de 200 parafusos por linha"},
    {"tipo31_npw", "splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", "Edit31", "6.5",
     "A quantidade de parafusos em cada linha de parafusos da alma (npw)",
     "Os parafusos não cabem na altura da alma da viga: npw = 2147483648, (npw - 1) x s = "},
    {"tipo33_n", "splice_angle/fixtures/emcc_L.kxn", "Edit11", "2.5", "O número de parafusos por aba",
     "Os parafusos não cabem numa aba das cantoneiras: n = 2147483648 passa de 200 parafusos por linha"},
    {"tipo34_nLn", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit12", "1.5",
     "O número de linhas de parafusos (nLn e nLp)",
     "Os parafusos não cabem na largura do tubo achatado: nLn = 2147483648, (nLn - 1) x g = "},
    {"tipo34_nLp", "splice_tube_endplate/fixtures/emtc_2x2.kxn", "Edit14", "2.5",
     "O número de linhas de parafusos (nLn e nLp)",
     "Os parafusos não cabem ao longo do tubo: nLp = 2147483648 passa de 200 parafusos por linha"},
    {"tipo12_npc", "beam_column/fixtures/lvpt_4_parafusos.kxn", "Edit1", "2.5",
     "O número de parafusos na aba da cantoneira (npc)",
     "Os parafusos não cabem na aba da cantoneira: npc = 2147483648 passa de 200 parafusos por linha"},
    {"tipo41_n11", "truss_bolted/fixtures/no41_2llm_parafusada.kxn", "Edit15", "2.5",
     "O número de parafusos na diagonal 1 (n11)", "A diagonal 1 não cabe na chapa de gousset com 2147483648 parafusos"},
    {"tipo41_n1m", "truss_bolted/fixtures/no41_2llm_parafusada.kxn", "Edit16", "2.5",
     "O número de parafusos no montante (n1m)", "O montante não cabe na chapa de gousset com 2147483648 parafusos"},
    {"tipo41_n12", "truss_bolted/fixtures/no41_2llm_parafusada.kxn", "Edit6", "2.5",
     "O número de parafusos na diagonal 2 (n12)", "A diagonal 2 não cabe na chapa de gousset com 2147483648 parafusos"},
    {"tipo41_n2", "truss_bolted/fixtures/no41_2llm_parafusada.kxn", "Edit32", "2.5",
     "O número de parafusos no banzo (n2)",
     "Os 2147483648 parafusos do banzo, 60 mm entre furos, não cabem no comprimento da chapa de gousset"},
};

void PrintTo(const ContagemDaFamilia& c, std::ostream* os) { *os << c.nome; }

class ContagensDigitadas : public ::testing::TestWithParam<ContagemDaFamilia> {};

const std::string kRecusadaPeloFormulario = "stopped\tinputs refused by the form's validation\n";

// The texts as a project file holds them. A fraction (the family's own, 2.5, 1e-3) is refused
// with the count's message; 6e0 is the number 6 and runs as 6 does; "0x6" is no number as the
// program reads inputs (only digits, '.', '-', 'e' and '+'), so the file's text reads as an empty
// input, and -1 is below zero: both stop on the input's sign rule before any count is looked at;
// 2147483647 is a whole number, refused by its row's fit.
TEST_P(ContagensDigitadas, AreWholeNumbersOfAtLeastOneBeforeTheirRowsFit) {
  const ContagemDaFamilia& c = GetParam();
  enum class Recusa { Contagem, Sinal, Fila };
  struct Valor {
    const char* texto;
    Recusa recusa;
  };
  const Valor valores[] = {
      {c.fracao, Recusa::Contagem}, {"2.5", Recusa::Contagem}, {"1e-3", Recusa::Contagem},
      {"0x6", Recusa::Sinal},       {"-1", Recusa::Sinal},     {"2147483647", Recusa::Fila},
  };
  for (const bool autoTeste : {true, false}) {
    SCOPED_TRACE(autoTeste ? "auto_teste=1" : "auto_teste=0");
    for (const Valor& v : valores) {
      SCOPED_TRACE(v.texto);
      const fs::path pasta = PastaDoCaso("contagens_digitadas", std::string(c.nome) + "_" + v.texto, autoTeste);
      const teste::Processo p = ExecutarComAutoTeste(pasta, teste::ProjetoComValor(c.projeto, c.chave, v.texto, pasta),
                                                     autoTeste);
      const std::string saida = p.saida + p.erros;
      EXPECT_EQ(p.codigo, teste::kSaidaDeVerificacaoInterrompida) << saida;
      EXPECT_FALSE(fs::exists(pasta / "r.txt"));
      EXPECT_EQ(saida.find("question\t"), std::string::npos) << "refused without a question:\n" << saida;
      switch (v.recusa) {
        case Recusa::Sinal: {
          // Named as the window's status line names the input, on both streams.
          const std::string inicio = "stopped\tValor inválido em ";
          ASSERT_TRUE(p.saida.starts_with(inicio) && p.saida.ends_with("\n")) << saida;
          EXPECT_NE(p.erros.find("status\t\t" + p.saida.substr(8, p.saida.size() - 9) + "\n"), std::string::npos)
              << saida;
          break;
        }
        case Recusa::Contagem:
          EXPECT_EQ(p.saida, kRecusadaPeloFormulario) << saida;
          EXPECT_NE(p.erros.find(std::string("warning\tPelvarn\t") + c.contagem +
                                 " deve ser um número inteiro maior ou igual a 1.\n"),
                    std::string::npos)
              << saida;
          break;
        case Recusa::Fila:
          EXPECT_EQ(p.saida, kRecusadaPeloFormulario) << saida;
          EXPECT_NE(p.erros.find(std::string("warning\tPelvarn\t") + c.fila), std::string::npos) << saida;
          break;
      }
    }
    // 6e0 runs as 6: the same verdict, messages and report (whose table of inputs may show the
    // text as it was typed).
    std::string comoSeis[2];
    for (int i = 0; i < 2; ++i) {
      const std::string texto = i == 0 ? "6" : "6e0";
      const fs::path pasta = PastaDoCaso("contagens_digitadas", std::string(c.nome) + "_" + texto, autoTeste);
      const teste::Processo p = ExecutarComAutoTeste(pasta, teste::ProjetoComValor(c.projeto, c.chave, texto, pasta),
                                                     autoTeste);
      std::string relatorio = teste::Ler(pasta / "r.txt");
      const std::string digitado = "   " + texto + "\n", numero = "   6\n";
      for (std::size_t k = 0; (k = relatorio.find(digitado, k)) != std::string::npos; k += numero.size())
        relatorio.replace(k, digitado.size(), numero);
      comoSeis[i] = std::to_string(p.codigo) + "\n" + p.saida + p.erros + relatorio;
    }
    EXPECT_EQ(comoSeis[1], comoSeis[0]);
    EXPECT_EQ(comoSeis[1].find("deve ser um número inteiro"), std::string::npos) << comoSeis[1];
  }
}

INSTANTIATE_TEST_SUITE_P(Familias, ContagensDigitadas, ::testing::ValuesIn(kContagensDasFamilias),
                         [](const ::testing::TestParamInfo<ContagemDaFamilia>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn
