#pragma once
// What the tests of the beam-column forms share: a program folder of their own for every test
// (settings, the form resources of the source tree, the pictures of imagens/ as small stand-ins,
// the style file), scripted services, the forms built as the main menu builds them, and whole
// verifications run through the batch tool (pelvarn-batch) against golden text dumps.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Tfpai.h"
#include "app/shell/RegistroFormularios.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::beam_column::test {

// A fixture project of tests/connections/beam_column/fixtures.
std::filesystem::path Projeto(const std::string& nome);

class Ambiente : public ::testing::Test {
 protected:
  Ambiente();
  ~Ambiente() override;
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // The form of a connection type, built as the menu builds it, with `projeto` in the owner's Hint.
  FormularioLigacao Abrir(int tipoLigacao, const std::filesystem::path& projeto = {});

  // The "Verificar" button: the sign rules, then the verification driver; its result, or 0 when
  // the sign rules stopped it.
  int Verificar(Tfpai& formulario);

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;  // the program folder
  vcl::TForm menu{nullptr};
};

// One run of the batch tool on a fixture project, in this process, with this family's forms.
struct Lote {
  int codigo = -1;
  std::string saida;                  // the verdict line
  std::string erros;                  // the messages the user would have seen
  std::vector<std::string> relatorio;  // the report's text dump
  std::vector<std::string> resumo;     // the summary's
};
// `configuracoes`: lines of the settings' section CONFIGURACOES ("ila=1", ...).
Lote ExecutarLote(const std::string& projeto, const std::vector<std::string>& respostas = {},
                  const std::vector<std::string>& configuracoes = {});

// The golden text file golden/<nome>; with PELVARN_UPDATE_GOLDEN=1 the file is written instead.
void CompararComOuro(const std::string& nome, const std::vector<std::string>& linhas);

// The index of the first line holding `texto` (from `inicio` on); -1 when none.
int Procurar(const std::vector<std::string>& linhas, const std::string& texto, int inicio = 0);

}  // namespace pelvarn::beam_column::test
