// Whole verifications of the splice forms run by the program bin/pelvarn-batch, each from a
// fixture project (fixtures/) with the settings it names, against golden dumps of the report and
// the summary (golden/<case>.relatorio.txt, golden/<case>.resumo.txt) and the verdict line.
//
// After a deliberate change of a report, PELVARN_UPDATE_GOLDEN=1 rewrites the golden files; every
// rewritten line must then be reviewed against the engineering before it is kept.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace pelvarn::splice_iu {
namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

struct Processo {
  int codigo = -1;
  std::string saida;
  std::string erros;
};

// Runs the tool with a temporary, configuration and home folder of the case's own.
Processo Executar(const fs::path& pasta, std::vector<std::string> argumentos) {
  std::vector<std::string> ambiente;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view variavel(*v);
    if (variavel.starts_with("TMPDIR=") || variavel.starts_with("XDG_CONFIG_HOME=") || variavel.starts_with("HOME="))
      continue;
    ambiente.emplace_back(variavel);
  }
  for (const char* sub : {"tmp", "config", "home"}) fs::create_directories(pasta / sub);
  ambiente.push_back("TMPDIR=" + (pasta / "tmp").string());
  ambiente.push_back("XDG_CONFIG_HOME=" + (pasta / "config").string());
  ambiente.push_back("HOME=" + (pasta / "home").string());

  argumentos.insert(argumentos.begin(), PELVARN_BATCH_EXE);
  std::vector<char*> argv, envp;
  for (std::string& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& v : ambiente) envp.push_back(v.data());
  envp.push_back(nullptr);

  const fs::path arquivoSaida = pasta / "stdout";
  const fs::path arquivoErros = pasta / "stderr";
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

void CompararComOuro(const std::string& nome, const std::string& texto) {
  const fs::path arquivo = fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "splice_iu" / "golden" / nome;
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

void PrintTo(const CasoLote& caso, std::ostream* os) { *os << caso.nome; }

const std::string kAprovada = "passed\tA ligação foi dimensionada com êxito!\n";
const std::string kReprovada =
    "failed\tAlguns componentes da ligação devem ser redimensionados, conforme itens acima.\n";

// Hand calculations behind the type 31 dumps are in EmvvTest.cpp.
const CasoLote kCasos[] = {
    {"emvv_2_linhas_sem_talas_internas", "emvv_2_linhas_sem_talas_internas.kxn", {}, {}, 0, kAprovada},
    {"emvv_4_linhas_talas_internas", "emvv_4_linhas_talas_internas.kxn", {}, {}, 0, kAprovada},
    {"emvv_6_linhas_talas_internas", "emvv_6_linhas_talas_internas.kxn", {}, {}, 0, kAprovada},
    // Slip-critical checks: μ = 0.33 writes both friction checks of each bolt group, 0.35 only the
    // check at the design force.
    {"emvv_atrito_033", "emvv_4_linhas_talas_internas.kxn", {"ila=1", "ca=0.33"}, {}, 0, kAprovada},
    {"emvv_atrito_035", "emvv_4_linhas_talas_internas.kxn", {"ila=1", "ca=0.35"}, {}, 0, kAprovada},
    // The question on the minimum force answered No: the verification stops before the report.
    {"emvv_recusada", "emvv_nsd_abaixo_do_minimo.kxn", {}, {"no"}, 2, ""},
    // No web: the web shear stress divides by zero and the verification ends with the code of the
    // stage.
    {"emvv_divisao_por_zero", "emvv_alma_nula.kxn", {}, {}, 2, ""},
    // U profiles (type 32): rolled ("ULAM") with the four plate options and a long flange joint,
    // cold-formed ("UENR") with single and double plates; hand calculations in EmuuTest.cpp.
    {"emuu_laminado_simples", "emuu_laminado_simples.kxn", {}, {}, 1, kReprovada},
    {"emuu_laminado_AM", "emuu_laminado_AM.kxn", {}, {}, 0, kAprovada},
    {"emuu_laminado_A", "emuu_laminado_A.kxn", {"ila=1", "ca=0.33"}, {}, 1, kReprovada},
    {"emuu_laminado_junta_longa", "emuu_laminado_junta_longa.kxn", {}, {}, 0, kAprovada},
    {"emuu_formado_simples", "emuu_formado_simples.kxn", {}, {}, 0, kAprovada},
    {"emuu_formado_AM", "emuu_formado_AM.kxn", {}, {}, 0, kAprovada},
    {"emuu_formado_M", "emuu_formado_M.kxn", {}, {}, 0, kAprovada},
    {"emuu_recusada", "emuu_nsd_abaixo_do_minimo.kxn", {}, {"no"}, 2, ""},
    // A profile stored without its area: the centroid divides by zero.
    {"emuu_divisao_por_zero", "emuu_laminado_sem_area.kxn", {}, {}, 2, ""},
};

class LoteEmenda : public ::testing::TestWithParam<CasoLote> {};

TEST_P(LoteEmenda, RelatorioEResumo) {
  const CasoLote& caso = GetParam();
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "splice_iu" / caso.nome;
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  const fs::path projeto = fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "splice_iu" / "fixtures" / caso.projeto;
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
  CompararComOuro(caso.nome + ".relatorio.txt", Ler(pasta / "relatorio.txt"));
  CompararComOuro(caso.nome + ".resumo.txt", Ler(pasta / "resumo.txt"));
  CompararComOuro(caso.nome + ".mensagens.txt", p.saida + p.erros);
}

INSTANTIATE_TEST_SUITE_P(Emendas, LoteEmenda, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoLote>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::splice_iu
