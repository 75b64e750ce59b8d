#pragma once
// What the tests of the program's shell share: a small connection form (TfMenuTeste) that the
// registry can build for any connection type, and a fixture that gives every test a program
// folder of its own, the form resources of the source tree, the built pictures and scripted
// services.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/Tfpai.h"
#include "app/shell/RegistroFormularios.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::testing {

class TfMenuTeste : public Tfpai {
 public:
  // The construction sequence of every connection form, for the connection type `tipoLigacao`.
  TfMenuTeste(vcl::TComponent* owner, int tipoLigacao);
  void Fechar() override { Close(); }
  int TipoLigacao() const { return Valores().Inteiro(ValoresEntrada::kNumeroLigacao); }
};

// The factory of TfMenuTeste for one connection type.
FabricaFormulario FabricaTeste(int tipoLigacao);

class ShellTeste : public ::testing::Test {
 protected:
  ShellTeste();
  ~ShellTeste() override;
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // A project file of the test's folder with [IDENT] ZuzNumber=<zuzNumber> (nothing when empty)
  // and the given lines.
  std::filesystem::path EscreverProjeto(const std::string& nome, const std::string& zuzNumber,
                                        const std::vector<std::string>& linhas = {}) const;
  // The program's settings file with these lines in section CONFIGURACOES.
  void EscreverConfiguracoes(const std::vector<std::string>& linhas) const;
  // Puts the stand-in updater into the program folder as `update`.
  void InstalarAtualizadorFalso() const;
  // The arguments the stand-in updater was started with; waits up to `segundos` for them.
  std::vector<std::string> ArgumentosRecebidos(int segundos = 20) const;

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;     // the test's folder
  std::filesystem::path programa;  // the program folder, inside it
  RegistroFormularios registro;
};

}  // namespace pelvarn::testing
