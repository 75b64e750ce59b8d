// The version record of the system's own files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/core/VersaoArquivo.h"
#include "pelvarn/Version.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

struct Versao {
  int maior = -1, menor = -1, revisao = -1, compilacao = -1;
};

Versao Ler(const fs::path& arquivo) {
  Versao v;
  VersaoArquivo(arquivo, v.maior, v.menor, v.revisao, v.compilacao);
  return v;
}

TEST(AppCoreVersaoArquivo, OwnExecutableCarriesTheBuildVersion) {
  // This test program links the version record, as every program of the system does.
  const Versao v = Ler(fs::read_symlink("/proc/self/exe"));
  EXPECT_EQ(v.maior, kVersionMajor);
  EXPECT_EQ(v.menor, kVersionMinor);
  EXPECT_EQ(v.revisao, kVersionRelease);
  EXPECT_EQ(v.compilacao, kVersionBuild);
}

TEST(AppCoreVersaoArquivo, OtherFilesHaveNoVersion) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "app_core_versao";
  fs::create_directories(pasta);
  const fs::path texto = pasta / "leia-me.txt";
  std::ofstream(texto) << "sem versão\n";
  const fs::path elfCurto = pasta / "curto.so";
  std::ofstream(elfCurto, std::ios::binary) << "\x7f" "ELF\x02\x01\x01";

  for (const fs::path& arquivo : {texto, elfCurto, pasta / "nao-existe", pasta, fs::path("/bin/sh")}) {
    const Versao v = Ler(arquivo);
    EXPECT_EQ(v.maior, 0) << arquivo;
    EXPECT_EQ(v.menor, 0) << arquivo;
    EXPECT_EQ(v.revisao, 0) << arquivo;
    EXPECT_EQ(v.compilacao, 0) << arquivo;
  }
}

}  // namespace
}  // namespace pelvarn
