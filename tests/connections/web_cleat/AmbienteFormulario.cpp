#include "tests/connections/web_cleat/AmbienteFormulario.h"

#include <fstream>
#include <sstream>

#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"

namespace pelvarn::web_cleat::teste {

namespace fs = std::filesystem;

AmbienteFormulario::AmbienteFormulario() {
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "web_cleat" / info->test_suite_name() / info->name() / "bin";
  fs::remove_all(pasta.parent_path());
  fs::create_directories(pasta / "Fonts");
  fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
  // The profile library of the build, which chooses by RADEVAVU_AUTOCHOOSE in the tests.
  const fs::path zavizu = fs::path(PELVARN_PROGRAM_DIR) / "Zavizu";
  if (fs::exists(zavizu)) fs::create_directory_symlink(zavizu, pasta / "Zavizu");
  sys::SetProgramDirOverride(pasta);
  const fs::path fonte(PELVARN_SOURCE_DIR);
  vcl::SetFormResourceFolders({fonte / "resources" / "forms", fonte / "app" / "report" / "forms"});
  // The pictures the build made: formula, verdict and connection pictures.
  vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
  EscreverConfiguracoes({});
}

AmbienteFormulario::~AmbienteFormulario() {
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});
  vcl::Application().ResetTerminated();
}

void AmbienteFormulario::EscreverConfiguracoes(const std::vector<std::string>& linhas) const {
  std::ofstream saida(pasta / (sys::ProgramName() + ".ini"), std::ios::binary);
  saida << "[CONFIGURACOES]\r\nview_rel=0\r\nview_res=0\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
}

fs::path AmbienteFormulario::Projeto(const std::string& nome) {
  return fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "web_cleat" / nome;
}

int AmbienteFormulario::Verificar(Tfpai& formulario) { return formulario.Verificar(0); }

void AmbienteFormulario::VerificarGeometria(Tfpai& formulario, const char* pergunta, const char* recusa,
                                            const char* controle) {
  servicos.ClearLog();
  if (pergunta != nullptr) servicos.QueueAnswer(vcl::mrNo, pergunta);
  const int resultado = Verificar(formulario);
  if (recusa != nullptr) {
    EXPECT_EQ(resultado, kVerificacaoRecusada);
    ASSERT_EQ(servicos.Log().size(), 1u);
    EXPECT_FALSE(servicos.Log()[0].question);
    EXPECT_EQ(servicos.Log()[0].text, recusa);
    ASSERT_NE(formulario.ControleAviso(), nullptr);
    EXPECT_EQ(formulario.ControleAviso()->Name(), controle);
    return;
  }
  for (const auto& e : servicos.Log()) EXPECT_TRUE(e.question || e.text.find(" mm") == std::string::npos) << e.text;
  EXPECT_EQ(resultado, pergunta != nullptr ? kVerificacaoRecusada : kVerificacaoConcluida);
}

void AmbienteFormulario::Digitar(Tfpai& formulario, int n, const std::string& texto) {
  vcl::TEdit* entrada = formulario.Entrada(n);
  vcl::UserFocus(*entrada);
  entrada->SetText(texto);
}

namespace {

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

}  // namespace

std::vector<std::string> LinhasRelatorio(const Tfpai& formulario) {
  return Linhas(richdoc::DumpText(formulario.Relatorio()->rv->Document()));
}

std::vector<std::string> LinhasResumo(const Tfpai& formulario) {
  return Linhas(richdoc::DumpText(formulario.Resumo()->rv->Document()));
}

}  // namespace pelvarn::web_cleat::teste
