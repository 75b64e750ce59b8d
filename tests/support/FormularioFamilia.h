#pragma once
// What the form tests of a connection family need: a program folder of their own for every test
// (settings, last values, the pictures of imagens/ as small stand-ins, the style file), the form
// resources of the source tree, scripted services, a main-menu owner whose Hint hands a project
// over as the menu does, and golden text dumps of the report and the summary under
// tests/connections/<family>/golden. Header only: a family's test target includes it.
//
// A family derives its fixture with its folder name and its table of forms:
//
//   class EmendaTeste : public teste::FormularioFamilia {
//    protected:
//     EmendaTeste() : FormularioFamilia("splice_tube_endplate", &CriarFormularioEmenda...) {}
//   };

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/ListaEntradas.h"
#include "app/framework/Tfpai.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/ScriptedServices.h"
#include "tests/support/FigurasSubstitutas.h"
#include "tests/support/TextoDeArquivo.h"

namespace pelvarn::teste {

namespace familia_detalhe {

namespace fs = std::filesystem;

}  // namespace familia_detalhe

class FormularioFamilia : public ::testing::Test {
 public:
  using CriarFormulario = std::unique_ptr<Tfpai> (*)(int tipoLigacao, vcl::TComponent* dono);

 protected:
  FormularioFamilia(std::string familia, CriarFormulario criar) : familia_(std::move(familia)), criar_(criar) {
    namespace fs = std::filesystem;
    const fs::path fonte = PELVARN_SOURCE_DIR;
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / familia_ / info->test_suite_name() / info->name() / "bin";
    fs::remove_all(pasta.parent_path());
    fs::create_directories(pasta / "Fonts");
    fs::copy_file(fonte / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
    EscreverFigurasSubstitutas(pasta / "imagens");
    sys::SetProgramDirOverride(pasta);
    vcl::SetFormResourceFolders({fonte / "resources" / "forms", fonte / "app" / "report" / "forms"});
    vcl::SetPictureFolder(pasta / "imagens");
    vcl::Application().SetTitle("Pelvarn");
    vcl::Application().ResetTerminated();
    EscreverConfiguracoes({});
  }
  ~FormularioFamilia() override {
    sys::SetProgramDirOverride({});
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
    vcl::Application().ResetTerminated();
  }
  void TearDown() override { servicos.ExpectAllConsumed(); }

  // The form of a connection type, built as the menu builds it, with `projeto` in the menu's Hint.
  std::unique_ptr<Tfpai> AbrirTipo(int tipoLigacao, const std::filesystem::path& projeto = {}) {
    menu.SetHint(projeto.string());
    std::unique_ptr<Tfpai> formulario = criar_(tipoLigacao, &menu);
    menu.SetHint("");
    return formulario;
  }

  // A fixture project of tests/connections/<family>/fixtures.
  std::filesystem::path Projeto(const std::string& nome) const { return Dados() / "fixtures" / nome; }

  // The settings file with these lines of section CONFIGURACOES besides view_res=0, view_rel=0.
  void EscreverConfiguracoes(const std::vector<std::string>& linhas) const {
    std::ofstream saida(pasta / (sys::ProgramName() + ".ini"), std::ios::binary);
    saida << "[CONFIGURACOES]\r\nview_res=0\r\nview_rel=0\r\n";
    for (const std::string& linha : linhas) saida << linha << "\r\n";
  }

  // "Verificar": the input test, then the driver; the driver's result, or 0 when the input test
  // stopped it.
  int Verificar(Tfpai& formulario) {
    if (!ValidarEdits(formulario.ListaEntradas())) return 0;
    return formulario.Verificar(0);
  }

  static std::vector<std::string> LinhasRelatorio(const Tfpai& formulario) {
    return LinhasDoTexto(richdoc::DumpText(formulario.Relatorio()->rv->Document()));
  }
  static std::vector<std::string> LinhasResumo(const Tfpai& formulario) {
    return LinhasDoTexto(richdoc::DumpText(formulario.Resumo()->rv->Document()));
  }

  // The golden text file golden/<nome>; PELVARN_UPDATE_GOLDEN=1 writes it from `linhas` instead.
  void CompararComOuro(const std::string& nome, const std::vector<std::string>& linhas) const {
    const std::filesystem::path arquivo = Dados() / "golden" / nome;
    if (const char* atualizar = std::getenv("PELVARN_UPDATE_GOLDEN"); atualizar != nullptr && atualizar[0] == '1') {
      std::filesystem::create_directories(arquivo.parent_path());
      std::ofstream saida(arquivo, std::ios::binary);
      for (const std::string& linha : linhas) saida << linha << '\n';
      return;
    }
    ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo << " is missing (PELVARN_UPDATE_GOLDEN=1 writes it)";
    const std::vector<std::string> ouro = LinhasDoTexto(LerArquivo(arquivo));
    for (std::size_t i = 0; i < std::min(ouro.size(), linhas.size()); ++i) {
      ASSERT_EQ(linhas[i], ouro[i]) << nome << ", line " << (i + 1);
    }
    EXPECT_EQ(linhas.size(), ouro.size()) << nome << ": number of lines";
  }

  vcl::ScriptedServices servicos;
  std::filesystem::path pasta;  // the program folder
  vcl::TForm menu{nullptr};     // the owner of the forms, as the main menu is

 private:
  std::filesystem::path Dados() const {
    return std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / familia_;
  }

  std::string familia_;
  CriarFormulario criar_;
};

// The index of the first line holding `texto`; -1 when none.
inline int Procurar(const std::vector<std::string>& linhas, const std::string& texto) {
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (linhas[i].find(texto) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pelvarn::teste
