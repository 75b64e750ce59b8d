#pragma once
// A program folder and a user configuration folder of the test's own under the build tree, set as
// the wizard's folders for the test's lifetime.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vandril/Arquivos.h"

namespace pelvarn::vandril::testing {

class PastasTemporarias {
 public:
  PastasTemporarias() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    raiz = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "vandril" / info->test_suite_name() / info->name();
    LiberarEscrita();
    std::filesystem::remove_all(raiz);
    programa = raiz / "programa";
    usuario = raiz / "usuario";
    std::filesystem::create_directories(programa / "Listas");
    DefinirPastas({programa, usuario});
  }
  ~PastasTemporarias() {
    LiberarEscrita();
    DefinirPastas({});
  }

  // Writes a list file of the program folder (lines ended by CR LF).
  void Escrever(const std::string& relativo, const std::vector<std::string>& linhas) const {
    std::ofstream saida(programa / relativo, std::ios::binary);
    for (const std::string& linha : linhas) saida << linha << "\r\n";
  }

  // The program folder's Listas/ as a user without write access sees it. The superuser writes
  // into any folder of its own, so the folder is also marked by the wizard's own test hook.
  void ProibirEscritaPrograma() const {
    std::filesystem::permissions(programa / "Listas", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    DefinirPastas({programa, usuario, /*programaSomenteLeitura=*/true});
  }

  std::filesystem::path raiz, programa, usuario;

 private:
  void LiberarEscrita() {
    if (std::filesystem::exists(raiz / "programa" / "Listas", erro_))
      std::filesystem::permissions(raiz / "programa" / "Listas", std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, erro_);
  }
  std::error_code erro_;
};

// The lines of a file without their CR LF.
inline std::vector<std::string> Linhas(const std::filesystem::path& arquivo) {
  std::vector<std::string> linhas;
  std::ifstream entrada(arquivo, std::ios::binary);
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  return linhas;
}

}  // namespace pelvarn::vandril::testing
