#pragma once
// Whole verifications run by the program bin/pelvarn-batch (the test target defines
// PELVARN_BATCH_EXE), each from a fixture project with the settings it names, against golden dumps
// of the report, the summary and the tool's messages.
//
// After a deliberate change of a report, PELVARN_UPDATE_GOLDEN=1 rewrites the golden files; every
// rewritten line must then be reviewed against the engineering before it is kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProcessoLote.h"
#include "tests/support/ProjetoComValor.h"

namespace pelvarn::teste {

namespace fs = std::filesystem;

inline std::string Ler(const fs::path& arquivo) { return LerArquivo(arquivo); }

// Runs the tool with a temporary, configuration and home folder of the case's own.
inline Processo Executar(const fs::path& pasta, const std::vector<std::string>& argumentos) {
  return ExecutarPrograma(PELVARN_BATCH_EXE, pasta, argumentos);
}

inline void CompararComOuro(const fs::path& arquivo, const std::string& texto) {
  const std::string nome = arquivo.filename().string();
  const char* atualizar = std::getenv("PELVARN_UPDATE_GOLDEN");
  if (atualizar != nullptr && std::string(atualizar) == "1") {
    std::ofstream(arquivo, std::ios::binary) << texto;
    return;
  }
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  std::istringstream esperado(Ler(arquivo)), obtido(texto);
  std::string a, b;
  int linha = 0;
  while (true) {
    const bool temA = static_cast<bool>(std::getline(esperado, a));
    const bool temB = static_cast<bool>(std::getline(obtido, b));
    ++linha;
    if (!temA && !temB) break;
    ASSERT_EQ(temA, temB) << nome << ": the dumps differ in length at line " << linha;
    ASSERT_EQ(a, b) << nome << ", line " << linha;
  }
}

struct CasoLote {
  std::string nome;                       // golden/<nome>.relatorio.txt and .resumo.txt
  std::string projeto;                    // fixtures/<projeto>
  std::vector<std::string> configuracoes; // lines of section CONFIGURACOES of the settings file
  std::vector<std::string> respostas;     // --answer, in order
  int saida;                              // exit code of the tool
  std::string veredito;                   // the line on standard output
};

inline void PrintTo(const CasoLote& caso, std::ostream* os) { *os << caso.nome; }

// The tool's exit code of a verification that stopped (pelvarn-batch's kSaidaInterrompida).
inline constexpr int kSaidaDeVerificacaoInterrompida = 2;

inline const std::string kAprovada = "passed\tA ligação foi dimensionada com êxito!\n";
inline const std::string kReprovada =
    "failed\tAlguns componentes da ligação devem ser redimensionados, conforme itens acima.\n";

// One whole verification: the fixture fixtures/<projeto> of the family's test folder, the
// dumps against golden/<nome>.*.txt there.
inline void VerificarCaso(const fs::path& dados, const std::string& familia, const CasoLote& caso) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / familia / caso.nome;
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path projeto = dados / "fixtures" / caso.projeto;
  std::vector<std::string> argumentos = {projeto.string(), "--report-text", (pasta / "relatorio.txt").string(),
                                         "--summary-text", (pasta / "resumo.txt").string()};
  if (!caso.configuracoes.empty()) {
    std::ofstream ini(pasta / "configuracoes.ini");
    ini << "[CONFIGURACOES]\n";
    for (const std::string& linha : caso.configuracoes) ini << linha << "\n";
    argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
  }
  for (const std::string& r : caso.respostas) argumentos.insert(argumentos.end(), {"--answer", r});

  const Processo p = Executar(pasta, argumentos);
  EXPECT_EQ(p.codigo, caso.saida) << p.saida << p.erros;
  if (!caso.veredito.empty()) {
    EXPECT_EQ(p.saida, caso.veredito) << p.erros;
  }
  CompararComOuro(dados / "golden" / (caso.nome + ".mensagens.txt"), p.saida + p.erros);
  // A verification that stopped writes no report and no summary.
  if (caso.saida == kSaidaDeVerificacaoInterrompida) {
    EXPECT_FALSE(fs::exists(pasta / "relatorio.txt"));
    EXPECT_FALSE(fs::exists(pasta / "resumo.txt"));
    return;
  }
  CompararComOuro(dados / "golden" / (caso.nome + ".relatorio.txt"), Ler(pasta / "relatorio.txt"));
  CompararComOuro(dados / "golden" / (caso.nome + ".resumo.txt"), Ler(pasta / "resumo.txt"));
}

}  // namespace pelvarn::teste
