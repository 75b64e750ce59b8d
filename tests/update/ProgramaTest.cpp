// The program bin/update of this build, as the program starts it, in the self-test mode: a build
// without update server or key says so (unless quiet) and ends with 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MaterialTeste.h"
#include "pelvarn/update/AjustesCompilados.h"
#include "platform/sys/Process.h"
#include "update/F_main.h"

namespace pelvarn::update {
namespace {

namespace fs = std::filesystem;

struct Saida {
  int codigo;
  std::string texto;
};

Saida RodarPrograma(const std::vector<std::string>& argumentos, const std::string& nome) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "update" / "programa";
  fs::create_directories(pasta);
  const fs::path saida = pasta / (nome + ".out");
  std::vector<std::string> comando = {"-c", "exec \"$0\" \"$@\" > \"$SAIDA\"", UPDATE_PROGRAM};
  comando.insert(comando.end(), argumentos.begin(), argumentos.end());
  setenv("SAIDA", saida.c_str(), 1);
  setenv("PELVARN_SELF_TEST_EXIT", "1", 1);
  setenv("XDG_STATE_HOME", (pasta / "estado").c_str(), 1);
  const sys::ProcessResult r = sys::RunAndWait("/bin/sh", comando);
  unsetenv("SAIDA");
  unsetenv("PELVARN_SELF_TEST_EXIT");
  unsetenv("XDG_STATE_HOME");
  return {r.exited ? r.exitCode : -1, teste::LerTudo(saida)};
}

TEST(Programa, WithoutServerOrKeySaysSoUnlessQuiet) {
  if (std::string(kUrlCompilada).empty() == false && std::string(kChavesCompiladas).empty() == false)
    GTEST_SKIP() << "this build has an update server and a key";
  const std::string linha = std::string("pelvarn-self-test-message ") + kMensagemNaoConfigurada + "\n";
  const std::vector<std::string> valores = {"AtualizacaoAutomatica/Pelvarn4/update.exe",
                                            "AtualizacaoAutomatica/Pelvarn4/info.dat", "Pelvarn.exe", "4", "0", "3",
                                            "12", "0", "Pelvarn.exe"};
  Saida s = RodarPrograma(valores, "visivel");
  EXPECT_EQ(s.codigo, 0);
  EXPECT_EQ(s.texto, linha);

  std::vector<std::string> quieto = valores;
  quieto[7] = "1";
  s = RodarPrograma(quieto, "quieto");
  EXPECT_EQ(s.codigo, 0);
  EXPECT_EQ(s.texto, "");
}

}  // namespace
}  // namespace pelvarn::update
