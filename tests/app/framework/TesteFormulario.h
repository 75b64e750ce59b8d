#pragma once
// What the tests of the base form share: a small connection form (TfTeste, connection type 3 by
// default) whose calculation, validation and completion each test sets, and a fixture that gives
// every test a program folder of its own, the form resources of the source tree and scripted
// services.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/Tfpai.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::testing {

class TfTeste : public Tfpai {
 public:
  // The constructor sequence of every connection form, without the modal run.
  explicit TfTeste(vcl::TComponent* owner, int tipoLigacao = 3);

  // What the form's virtual operations do; each test sets what it needs.
  std::function<bool(TfTeste&)> calcular;
  std::function<bool(TfTeste&)> validar = [](TfTeste&) { return true; };
  std::function<void(TfTeste&, int n, int tecla)> completar;

  // Calls of the virtual operations, in order ("EditAlterado 12 1", "Fechar", ...).
  std::vector<std::string> chamadas;

  // The form's own keys: section TESTE and key Variante of KXN<n>.
  std::string nome = "ligação de teste";
  int variante = 2;

  bool Calcular() override;
  bool ValidarDados() override;
  void CarregarDados(ini::TIniFile& arquivo) override;
  void SalvarDados(ini::TIniFile& arquivo) override;
  int EditAlterado(int n, int tecla) override;
  void Fechar() override;
  int SelecionarAcos() override;
  void LiberarEntradas() override;
  void AtualizarOpcoes(int modo) override;
  void CriarFlechas() override;
  // Asks the profile library for the profile of lbl_perfil1.
  void SelecionarPerfil(int tag) override;

  void FormCreate(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  int tipoLigacao_;
};

class FormularioTeste : public ::testing::Test {
 protected:
  FormularioTeste();
  ~FormularioTeste() override;
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // A form built as the menu builds it, with `projeto` in the menu's Hint.
  std::unique_ptr<TfTeste> NovoFormulario(int tipoLigacao = 3, const std::string& projeto = {});

  // The program's settings file and the last-values file of a connection type.
  std::filesystem::path ArquivoConfiguracoes() const;
  std::filesystem::path ArquivoUltimosValores(int tipoLigacao = 3) const;
  // A file of the test's folder, read whole as bytes.
  static std::string LerArquivo(const std::filesystem::path& arquivo);
  // Writes the settings file with these keys of section CONFIGURACOES ("save_val=0" ...).
  void EscreverConfiguracoes(const std::vector<std::string>& linhas) const;
  // A project file of a connection type, with the given lines after [IDENT].
  std::filesystem::path EscreverProjeto(const std::string& nome, int zuzNumber,
                                        const std::vector<std::string>& linhas = {}) const;

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;  // the program folder
  vcl::TForm menu{nullptr};     // the owner of the forms, as the main menu is
};

// The lines of the form's report and summary documents (richdoc::DumpText, one line per
// paragraph).
std::vector<std::string> LinhasRelatorio(const Tfpai& formulario);
std::vector<std::string> LinhasResumo(const Tfpai& formulario);

}  // namespace pelvarn::testing
