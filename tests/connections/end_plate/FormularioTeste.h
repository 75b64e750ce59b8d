#pragma once
// What the tests of the end-plate forms share: a program folder of their own for every test
// (settings, last values, the pictures of imagens/ as small stand-ins, the style file), the form
// resources of the source tree, scripted services and a main-menu owner whose Hint hands a
// project over, as the menu does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Tfpai.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::end_plate::test {

class FormularioTeste : public ::testing::Test {
 protected:
  FormularioTeste();
  ~FormularioTeste() override;
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // A form built as the main menu builds it, with `projeto` (a path, or empty) in the menu's Hint.
  template <class F>
  std::unique_ptr<F> Abrir(const std::filesystem::path& projeto = {}) {
    menu.SetHint(projeto.string());
    auto formulario = std::make_unique<F>(&menu);
    menu.SetHint("");
    return formulario;
  }

  // The form of a connection type, built as the menu builds it (the family's table of forms).
  std::unique_ptr<Tfpai> AbrirTipo(int tipoLigacao, const std::filesystem::path& projeto = {});

  // A fixture project of tests/connections/end_plate/fixtures.
  static std::filesystem::path Projeto(const std::string& nome);
  // Writes the settings file with these lines of section CONFIGURACOES ("auto_teste=0" ...).
  void EscreverConfiguracoes(const std::vector<std::string>& linhas) const;
  // The last-values file of a connection type in this test's program folder.
  std::filesystem::path ArquivoUltimosValores(int tipoLigacao) const;
  // Writes a file of the test's folder (beside the program folder) and gives its path.
  std::filesystem::path EscreverArquivo(const std::string& nome, const std::string& texto) const;

  // The "Verificar" button: the input test, then the verification driver (the settings of these
  // tests show neither the summary nor the report, so nothing modal runs). The driver's result,
  // or 0 when the input test stopped it.
  int Verificar(Tfpai& formulario);

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;  // the program folder
  vcl::TForm menu{nullptr};     // the owner of the forms, as the main menu is
};

// The lines of the form's report and summary documents (one line per paragraph and table row).
std::vector<std::string> LinhasRelatorio(const Tfpai& formulario);
std::vector<std::string> LinhasResumo(const Tfpai& formulario);

// The golden text file tests/connections/end_plate/golden/<nome>; with PELVARN_UPDATE_GOLDEN=1 in
// the environment the file is written from `linhas` instead (and the comparison passes).
void CompararComOuro(const std::string& nome, const std::vector<std::string>& linhas);

// The index of the first line holding `texto` (from `inicio` on); -1 when none.
int Procurar(const std::vector<std::string>& linhas, const std::string& texto, int inicio = 0);
// The index of the first empty line from `inicio` on; -1 when none.
int ProcurarVazia(const std::vector<std::string>& linhas, int inicio);
// How many lines hold `texto`.
int Contar(const std::vector<std::string>& linhas, const std::string& texto);

}  // namespace pelvarn::end_plate::test
