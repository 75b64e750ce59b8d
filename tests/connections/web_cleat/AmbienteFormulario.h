#pragma once
// What the form-level tests of the web-cleat connections share: a program folder of each test's
// own (settings file, Config/, the report style file), the form resources of the source tree, the
// pictures the build made, the profile library, and scripted services in place of a person.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Tfpai.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::web_cleat::teste {

class AmbienteFormulario : public ::testing::Test {
 protected:
  AmbienteFormulario();
  ~AmbienteFormulario() override;
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // A form built as the main menu builds it, with `projeto` handed over in the menu's Hint.
  template <class F>
  std::unique_ptr<F> Abrir(const std::filesystem::path& projeto = {}) {
    menu.SetHint(projeto.string());
    auto formulario = std::make_unique<F>(&menu);
    menu.SetHint("");
    return formulario;
  }

  // Writes the settings file with these lines of section CONFIGURACOES ("ila=1" ...).
  void EscreverConfiguracoes(const std::vector<std::string>& linhas) const;
  // A project fixture of tests/connections/web_cleat.
  static std::filesystem::path Projeto(const std::string& nome);

  // "Verificar" without showing the summary and the report (the settings keep view_res and
  // view_rel off for it): the driver's result code.
  int Verificar(Tfpai& formulario);
  // "Verificar" on geometry the consistency test may refuse: with `recusa` the run stops before
  // any question with that one message and the control `controle` marked; otherwise it ends (or,
  // with `pergunta`, stops at that question answered "Não") and no message names a length.
  void VerificarGeometria(Tfpai& formulario, const char* pergunta, const char* recusa, const char* controle);

  // Types a text into an input as a person does: the input gets the focus, its text is replaced.
  static void Digitar(Tfpai& formulario, int n, const std::string& texto);

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;  // the program folder
  vcl::TForm menu{nullptr};     // the owner of the forms, as the main menu is
};

// The lines of the form's report and summary documents (one line per paragraph or table row).
std::vector<std::string> LinhasRelatorio(const Tfpai& formulario);
std::vector<std::string> LinhasResumo(const Tfpai& formulario);

}  // namespace pelvarn::web_cleat::teste
