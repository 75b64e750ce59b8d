#pragma once
// Whole verifications through the program bin/pelvarn-batch, run as a process, against golden
// text dumps: the verdict line, the report's text and the summary's text of a fixture project.
// A test binary that includes this defines PELVARN_BATCH_EXE (the tool's path).
//
// With PELVARN_UPDATE_GOLDEN=1 in the environment the golden file is written from the run instead
// (and the comparison passes); every rewritten line must then be reviewed against the engineering
// before it is kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ProcessoLote.h"

namespace teste {

namespace lote_ouro {

using Processo = pelvarn::teste::Processo;
inline std::string Ler(const std::filesystem::path& arquivo) { return pelvarn::teste::LerArquivo(arquivo); }
inline Processo Executar(const std::filesystem::path& pasta, const std::vector<std::string>& argumentos) {
  return pelvarn::teste::ExecutarPrograma(PELVARN_BATCH_EXE, pasta, argumentos);
}

}  // namespace lote_ouro

// One golden case: the fixture project, the settings lines of section CONFIGURACOES it runs with
// ("ila=1" ...), the answers to the questions, and the golden file's name.
struct CasoLote {
  std::string nome;         // golden/<nome>.txt
  std::string projeto;      // fixtures/<projeto>
  std::vector<std::string> configuracoes;
  std::vector<std::string> respostas;  // --answer values, in order
};

// Verifies the case through bin/pelvarn-batch and compares the verdict line, the report and the
// summary with golden/<nome>.txt under `pastaTestes` (fixtures/ beside it).
inline void VerificarContraOuro(const CasoLote& caso, const std::filesystem::path& pastaTestes,
                                const std::filesystem::path& pastaSaida) {
  namespace fs = std::filesystem;
  const fs::path pasta = pastaSaida / caso.nome;
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path configuracoes = pasta / "configuracoes.ini";
  {
    std::ofstream saida(configuracoes, std::ios::binary);
    saida << "[CONFIGURACOES]\n";
    for (const std::string& linha : caso.configuracoes) saida << linha << '\n';
  }
  std::vector<std::string> argumentos = {(pastaTestes / "fixtures" / caso.projeto).string(),
                                         "--settings",
                                         configuracoes.string(),
                                         "--report-text",
                                         (pasta / "relatorio.txt").string(),
                                         "--summary-text",
                                         (pasta / "resumo.txt").string()};
  for (const std::string& r : caso.respostas) {
    argumentos.push_back("--answer");
    argumentos.push_back(r);
  }
  const lote_ouro::Processo p = lote_ouro::Executar(pasta, argumentos);
  ASSERT_LE(p.codigo, 2) << p.erros;
  const std::string obtido = "== veredito ==\n" + p.saida + "== mensagens ==\n" + p.erros + "== relatorio ==\n" +
                             lote_ouro::Ler(pasta / "relatorio.txt") + "== resumo ==\n" +
                             lote_ouro::Ler(pasta / "resumo.txt");
  // No infinity or NaN ever reaches a report, a summary or a message.
  static const std::regex naoFinito(R"((^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$))", std::regex::icase);
  EXPECT_FALSE(std::regex_search(obtido, naoFinito)) << caso.nome;
  const fs::path ouro = pastaTestes / "golden" / (caso.nome + ".txt");
  if (std::getenv("PELVARN_UPDATE_GOLDEN") != nullptr) {
    std::ofstream saida(ouro, std::ios::binary);
    saida << obtido;
    return;
  }
  const std::string esperado = lote_ouro::Ler(ouro);
  ASSERT_FALSE(esperado.empty()) << ouro << " is missing";
  // Line by line, so that a difference names its line.
  std::istringstream a(esperado), b(obtido);
  std::string la, lb;
  for (int linha = 1;; ++linha) {
    const bool ha = static_cast<bool>(std::getline(a, la));
    const bool hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) break;
    ASSERT_EQ(ha ? la : "<end>", hb ? lb : "<end>") << ouro << ":" << linha;
  }
}

}  // namespace teste
