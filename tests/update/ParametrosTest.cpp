// The nine values: from the command line with their fallbacks, or from the scrambled parameter file
// and the program's registration; and the names and server paths the updater accepts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MaterialTeste.h"
#include "pelvarn/Version.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/Exceptions.h"
#include "update/C_crypt.h"
#include "update/Parametros.h"

namespace pelvarn::update {
namespace {

namespace fs = std::filesystem;
using teste::Codificar;
using teste::GravarTudo;

class Parametros : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "update" /
             ("parametros-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "config");
    setenv("XDG_CONFIG_HOME", (pasta_ / "config").c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

  std::vector<std::string> Todos(const ParametrosAtualizador& p) {
    std::vector<std::string> valores;
    for (int i = 1; i <= 9; ++i) valores.push_back(p.Parametro(i));
    return valores;
  }
  void ParametrosEmArquivo(const std::string& texto) {
    GravarTudo(pasta_ / kArquivoParametros, Codificar(texto, {kCryptTipoSoma, kCryptTipoSubtrai}));
  }
  void Registrar(const std::string& programa, const std::string& texto) {
    const fs::path pasta = sys::UserConfigDir(programa);
    fs::create_directories(pasta);
    GravarTudo(pasta / kArquivoRegistro, texto);
  }

  fs::path pasta_;
};

using Valores = std::vector<std::string>;

TEST_F(Parametros, CommandLineValuesAndTheirFallbacks) {
  const struct {
    const char* nome;
    Valores linha;
    Valores esperados;
  } casos[] = {
      {"three values", {"s/u", "s/i.dat", "Pelvarn.exe"},
       {"s/u", "s/i.dat", "Pelvarn.exe", "-1", "-1", "-1", "-1", "0", "Pelvarn.exe"}},
      {"empty values count as missing", {"s/u", "", "P.exe", "4", "", "3", "12", "", ""},
       {"s/u", "-1", "P.exe", "4", "-1", "3", "12", "0", "P.exe"}},
      {"nine values", {"a", "b", "Pelvarn_4.0.exe", "4", "0", "3", "12", "1", "Meu Programa.exe"},
       {"a", "b", "Pelvarn_4.0.exe", "4", "0", "3", "12", "1", "Meu Programa.exe"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(Todos(ParametrosAtualizador(caso.linha, pasta_)), caso.esperados);
  }
}

TEST_F(Parametros, WithoutValuesTheParameterFileAndTheRegistrationAnswer) {
  ParametrosEmArquivo("AtualizacaoAutomatica/Pelvarn4/update.exe\r\n");
  ParametrosAtualizador p({}, pasta_);
  EXPECT_EQ(Todos(p), (Valores{"AtualizacaoAutomatica/Pelvarn4/update.exe", "---", "---", "999", "999", "999", "999",
                               "0", "---"}));

  // The first value names another parameter file.
  const fs::path outro = pasta_ / "outro.bin";
  GravarTudo(outro, Codificar("x\ny\nPelvarn.exe\n4\n5\n6\n7\n8\nNome", {kCryptTipoSomaLonga}));
  const ParametrosAtualizador comArquivo({outro.string()}, pasta_);
  EXPECT_EQ(comArquivo.Parametro(3), "Pelvarn.exe");
  EXPECT_EQ(comArquivo.Parametro(9), "Nome");
  EXPECT_EQ(comArquivo.Parametro(8), "0");
}

TEST_F(Parametros, AMissingOrUndecodableParameterFileIsAFileOpenError) {
  const ParametrosAtualizador p({}, pasta_);
  EXPECT_THROW(p.Parametro(1), vcl::EFOpenError);
  EXPECT_EQ(p.Parametro(8), "0");  // read without the file
  GravarTudo(pasta_ / kArquivoParametros, teste::Cabecalho() + teste::Registro(kCryptTipoSoma, 5, 0));
  EXPECT_THROW(p.Parametro(2), vcl::EFOpenError);
  GravarTudo(pasta_ / kArquivoParametros, std::string(21, 'a'));
  EXPECT_THROW(p.Parametro(3), vcl::EFOpenError);
}

TEST_F(Parametros, InstalledVersionComesFromTheRegisteredProgram) {
  const fs::path programa = fs::read_symlink("/proc/self/exe");  // carries this build's version
  const std::string pasta = programa.parent_path().string();
  const std::string nome = programa.filename().string();
  const Valores propria = {std::to_string(kVersionMajor), std::to_string(kVersionMinor),
                           std::to_string(kVersionRelease), std::to_string(kVersionBuild)};
  const Valores zero = {"0", "0", "0", "0"};
  const Valores semRegistro = {"999", "999", "999", "999"};
  const struct {
    const char* nome;
    std::string programa;  // line 3 of the parameter file
    std::string registro;  // registro.ini of "Prog"; empty: none
    Valores versao;
  } casos[] = {
      {"registered program", "Prog.exe", "[Registro]\nDiretorio=" + pasta + "\nNomeExecutavel=" + nome + "\n", propria},
      {"no registration", "Prog.exe", "", semRegistro},
      {"a file name that climbs out", "Prog.exe", "[Registro]\nDiretorio=" + pasta + "\nNomeExecutavel=../x\n", zero},
      {"a relative folder", "Prog.exe", "[Registro]\nDiretorio=bin\nNomeExecutavel=" + nome + "\n", zero},
      {"a program name that climbs out", "../x.exe", "", semRegistro},
      {"a registered file without version", "Prog.exe", "[Registro]\nDiretorio=/etc\nNomeExecutavel=hostname\n", zero},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::remove_all(pasta_ / "config");
    if (!caso.registro.empty()) Registrar("Prog", caso.registro);
    // Where "../x" would lead if it were taken as a name.
    fs::create_directories(pasta_ / "config" / "x");
    GravarTudo(pasta_ / "config" / "x" / kArquivoRegistro,
               "[Registro]\nDiretorio=" + pasta + "\nNomeExecutavel=" + nome + "\n");
    ParametrosEmArquivo("s/u\ns/i\n" + caso.programa + "\n");
    const ParametrosAtualizador p({}, pasta_);
    EXPECT_EQ((Valores{p.Parametro(4), p.Parametro(5), p.Parametro(6), p.Parametro(7)}), caso.versao);
  }
}

TEST(NomesECaminhos, OnlyPlainRelativeServerPathsAndNames) {
  const struct {
    const char* texto;
    bool caminho;
    bool nome;
  } casos[] = {
      {"AtualizacaoAutomatica/Pelvarn4/info.dat", true, false},
      {"info.dat", true, true},
      {"Pelvarn_4.0-b", true, true},
      {"/etc/passwd", false, false},
      {"a/../b", false, false},
      {"..", false, false},
      {".", false, false},
      {"a//b", false, false},
      {"a/", false, false},
      {"a b", false, false},
      {"a?x=1", false, false},
      {"a%2e%2e", false, false},
      {"", false, false},
      {"a\\b", false, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(CaminhoServidorValido(caso.texto), caso.caminho);
    EXPECT_EQ(NomeSeguro(caso.texto), caso.nome);
  }
}

}  // namespace
}  // namespace pelvarn::update
