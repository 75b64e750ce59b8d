// The update launcher: the nine values of the updater's command line, the updater started from
// the program folder with an argument vector (each value arriving exactly as it was given), and
// nothing at all when there is no updater.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/Atualizacao.h"
#include "pelvarn/Version.h"
#include "platform/sys/Paths.h"
#include "tests/app/shell/ShellTeste.h"

namespace pelvarn::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Versao(int maior, int menor, int revisao, int compilacao) {
  return {std::to_string(maior), std::to_string(menor), std::to_string(revisao), std::to_string(compilacao)};
}

// Builds the expected vector by position: three values, then numeros, then two more. With the four
// strings from Versao that makes nine, the numbers at indices 3 to 6, exibicao at 7 and nome at 8.
// The length of numeros is not checked here, so another count would shift the last two.
std::vector<std::string> Linha(std::string_view setup, std::string_view versao, std::string_view programa,
                               const std::vector<std::string>& numeros, std::string_view exibicao,
                               std::string_view nome) {
  std::vector<std::string> linha{std::string(setup), std::string(versao), std::string(programa)};
  linha.insert(linha.end(), numeros.begin(), numeros.end());
  linha.emplace_back(exibicao);
  linha.emplace_back(nome);
  return linha;
}

using ShellAtualizacao = ShellTeste;

TEST_F(ShellAtualizacao, NoveValoresNaOrdemComAVersaoDoArquivoDoPrograma) {
  const std::vector<std::string> versaoDoPrograma = Versao(kVersionMajor, kVersionMinor, kVersionRelease, kVersionBuild);
  const fs::path semVersao = pasta / "texto.exe";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // loop below reads the file.
  std::ofstream(semVersao) << "no program";
  struct Caso {
    const char* oQue;
    OrigemAtualizacao origem;
    int exibicao;
    std::string nome;
    fs::path arquivo;
    std::vector<std::string> esperado;
  };
  // The expected paths are written out instead of taken from the origem constants, so a change to
  // those constants shows up here. In the last case programa and nome differ, which proves that
  // index 2 and index 8 are filled from separate parameters.
  const Caso casos[] = {
      {"start-up pair, the running program's version",
       kAtualizacaoInicio, 0, "Pelvarn_4.0.exe", sys::ExecutablePath(),
       Linha("AtualizacaoAutomatica/Pelvarn_4.0/update.exe", "AtualizacaoAutomatica/Pelvarn_4.0/info.dat",
             "Pelvarn_4.0.exe", versaoDoPrograma, "0", "Pelvarn_4.0.exe")},
      {"menu pair, a file without version record gives 0, 0, 0, 0",
       kAtualizacaoMenu, 0, "Pelvarn.exe", semVersao,
       Linha("AtualizacaoAutomatica/Pelvarn4/update.exe", "AtualizacaoAutomatica/Pelvarn4/info.dat", "Pelvarn.exe",
             Versao(0, 0, 0, 0), "0", "Pelvarn.exe")},
      {"a missing program file gives 0, 0, 0, 0 too; the hidden flag and a name with a blank",
       kAtualizacaoMenu, 1, "Meu Pelvarn.exe", pasta / "nao-existe",
       Linha("AtualizacaoAutomatica/Pelvarn4/update.exe", "AtualizacaoAutomatica/Pelvarn4/info.dat", "Pelvarn.exe",
             Versao(0, 0, 0, 0), "1", "Meu Pelvarn.exe")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ArgumentosAtualizador(c.origem.setup, c.origem.arquivoVersao, c.origem.programa, c.exibicao, c.nome,
                                    c.arquivo),
              c.esperado)
        << c.oQue;
  }
}

TEST_F(ShellAtualizacao, SemAtualizadorNadaAconteceENadaEMostrado) {
  // Has to run first, while the program folder still holds no entry named update.
  EXPECT_FALSE(AtualizarPrograma(kAtualizacaoInicio));
  // A file named update that cannot be run is no updater either.
  std::ofstream(programa / "update") << "#!/bin/sh\n";
  ::chmod((programa / "update").c_str(), 0644);
  EXPECT_FALSE(AtualizarPrograma(kAtualizacaoMenu));
  // A folder of that name neither.
  fs::remove(programa / "update");
  // The plain file must be removed before this call, since a directory cannot be created over it.
  // Directories normally carry execute bits, so a test of permission alone would take this one for
  // a program.
  fs::create_directories(programa / "update");
  EXPECT_FALSE(AtualizarPrograma(kAtualizacaoMenu));
  // Checked once at the end, so it covers all three attempts above.
  EXPECT_TRUE(servicos.Log().empty());
  EXPECT_FALSE(fs::exists(programa / "update-args"));
}

TEST_F(ShellAtualizacao, MenuSemAtualizadorDizQueNaoHaAtualizacaoNestaVersao) {
  AtualizarPeloMenu();
  EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{kAtualizacaoIndisponivel});

  // Without this the message logged by the first half would still be there and the empty-log check
  // below would fail.
  servicos.ClearLog();
  InstalarAtualizadorFalso();
  AtualizarPeloMenu();
  EXPECT_TRUE(servicos.Log().empty());
  EXPECT_EQ(ArgumentosRecebidos(),
            ArgumentosAtualizador(kAtualizacaoMenu.setup, kAtualizacaoMenu.arquivoVersao, kAtualizacaoMenu.programa, 0,
                                  kAtualizacaoMenu.programa, sys::ExecutablePath()));
}

// The expected vector comes from ArgumentosAtualizador itself, so this test covers only the
// passing on of the values; their content is pinned by the table of literal cases above.
TEST_F(ShellAtualizacao, AtualizadorRecebeOsValoresComoForamDados) {
  InstalarAtualizadorFalso();
  ASSERT_TRUE(AtualizarPrograma(kAtualizacaoInicio));
  EXPECT_EQ(ArgumentosRecebidos(),
            ArgumentosAtualizador(kAtualizacaoInicio.setup, kAtualizacaoInicio.arquivoVersao,
                                  kAtualizacaoInicio.programa, 0, kAtualizacaoInicio.programa, sys::ExecutablePath()));
  EXPECT_TRUE(servicos.Log().empty());
}

TEST_F(ShellAtualizacao, NenhumValorEInterpretadoNemCortado) {
  // Blanks, quotes, shell characters and a value far longer than any fixed buffer arrive as given.
  InstalarAtualizadorFalso();
  const std::string longo(5000, 'x');
  // A shell parsing this text would expand $HOME, run id and create /tmp/nada through the
  // redirection, which the last check looks for. The final escape is a single trailing backslash.
  const std::string estranho = "a \"b\" 'c' $HOME; `id` | * > /tmp/nada & \\";
  ASSERT_TRUE(IniciarAtualizador(estranho, longo, "Meu Pelvarn.exe", 1, "nome com  dois brancos"));
  const std::vector<std::string> recebidos = ArgumentosRecebidos();
  // Stops the test on a wrong count, because the indexing below would otherwise read past the end
  // of the vector.
  ASSERT_EQ(recebidos.size(), 9u);
  EXPECT_EQ(recebidos[0], estranho);
  EXPECT_EQ(recebidos[1], longo);
  EXPECT_EQ(recebidos[2], "Meu Pelvarn.exe");
  EXPECT_EQ(recebidos[7], "1");
  EXPECT_EQ(recebidos[8], "nome com  dois brancos");
  EXPECT_FALSE(fs::exists("/tmp/nada"));
}

}  // namespace
}  // namespace pelvarn::testing
