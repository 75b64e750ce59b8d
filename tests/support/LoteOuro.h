#pragma once
// Whole verifications through the program bin/pelvarn-batch, run as a process, against golden
// text dumps: the verdict line, the report's text and the summary's text of a fixture project.
// A test binary that includes this defines PELVARN_BATCH_EXE (the tool's path).
//
// With PELVARN_UPDATE_GOLDEN=1 in the environment the golden file is written from the run instead
// (and the comparison passes); every rewritten line must then be reviewed against the engineering
// before it is kept.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace teste {

namespace lote_ouro {

inline std::string Ler(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// Runs the tool with a temporary folder, a configuration folder and a home of the run's own below
// `pasta`; its standard output and exit code.
struct Processo {
  int codigo = -1;
  std::string saida;
  std::string erros;
};

inline Processo Executar(const std::filesystem::path& pasta, const std::vector<std::string>& argumentos) {
  namespace fs = std::filesystem;
  for (const char* sub : {"tmp", "config", "home"}) fs::create_directories(pasta / sub);
  std::vector<std::string> ambiente;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view variavel(*v);
    if (variavel.starts_with("TMPDIR=") || variavel.starts_with("XDG_CONFIG_HOME=") || variavel.starts_with("HOME="))
      continue;
    ambiente.emplace_back(variavel);
  }
  ambiente.push_back("TMPDIR=" + (pasta / "tmp").string());
  ambiente.push_back("XDG_CONFIG_HOME=" + (pasta / "config").string());
  ambiente.push_back("HOME=" + (pasta / "home").string());
  std::vector<std::string> linha{PELVARN_BATCH_EXE};
  linha.insert(linha.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv, envp;
  for (std::string& a : linha) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& v : ambiente) envp.push_back(v.data());
  envp.push_back(nullptr);
  const fs::path arquivoSaida = pasta / "stdout.txt";
  const fs::path arquivoErros = pasta / "stderr.txt";
  const pid_t filho = ::fork();
  if (filho == 0) {
    const int fdSaida = ::open(arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErros = ::open(arquivoErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fdSaida < 0 || fdErros < 0 || ::dup2(fdSaida, 1) < 0 || ::dup2(fdErros, 2) < 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  Processo p;
  int estado = 0;
  if (filho > 0 && ::waitpid(filho, &estado, 0) == filho && WIFEXITED(estado)) p.codigo = WEXITSTATUS(estado);
  p.saida = Ler(arquivoSaida);
  p.erros = Ler(arquivoErros);
  return p;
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
