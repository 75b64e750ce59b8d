#include "tests/app/shell/ShellTeste.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::testing {

namespace fs = std::filesystem;

TfMenuTeste::TfMenuTeste(vcl::TComponent* owner, int tipoLigacao) : Tfpai(owner) {
  LoadFromResource("TfMenuTeste");
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, tipoLigacao);
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, tipoLigacao);
  InicializarForm();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  LiberarEntradas();
}

FabricaFormulario FabricaTeste(int tipoLigacao) {
  return [tipoLigacao](vcl::TComponent* dono) { return FormularioLigacao(new TfMenuTeste(dono, tipoLigacao)); };
}

ShellTeste::ShellTeste() {
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "shell" / info->test_suite_name() / info->name();
  fs::remove_all(pasta);
  programa = pasta / "bin";
  fs::create_directories(programa / "Fonts");
  fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", programa / "Fonts" / "Pelvarn.fnt");
  sys::SetProgramDirOverride(programa);
  const fs::path fonte(PELVARN_SOURCE_DIR);
  vcl::SetFormResourceFolders({fonte / "resources" / "forms", fonte / "app" / "report" / "forms",
                               fs::path(PELVARN_TEST_DATA_DIR) / "app" / "shell" / "forms"});
  vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
}

ShellTeste::~ShellTeste() {
  IniciadorAtualizacao() = nullptr;
  vcl::Application().SetMainForm(nullptr);
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});
  vcl::Application().ResetTerminated();
}

fs::path ShellTeste::EscreverProjeto(const std::string& nome, const std::string& zuzNumber,
                                     const std::vector<std::string>& linhas) const {
  const fs::path arquivo = pasta / nome;
  std::ofstream saida(arquivo, std::ios::binary);
  saida << "[IDENT]\r\n";
  if (!zuzNumber.empty()) saida << "ZuzNumber=" << zuzNumber << "\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
  return arquivo;
}

void ShellTeste::EscreverConfiguracoes(const std::vector<std::string>& linhas) const {
  std::ofstream saida(programa / (sys::ProgramName() + ".ini"), std::ios::binary);
  saida << "[CONFIGURACOES]\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
}

void ShellTeste::InstalarAtualizadorFalso() const {
  fs::copy_file(SHELL_UPDATE_FALSO, programa / "update", fs::copy_options::overwrite_existing);
}

std::vector<std::string> ShellTeste::ArgumentosRecebidos(int segundos) const {
  // The stand-in writes its arguments, each ended by a NUL byte, into update-args beside itself
  // (by renaming a finished file into place).
  const fs::path arquivo = programa / "update-args";
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  while (!fs::exists(arquivo) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream entrada(arquivo, std::ios::binary);
  std::vector<std::string> argumentos;
  for (std::string argumento; std::getline(entrada, argumento, '\0');) argumentos.push_back(argumento);
  return argumentos;
}

}  // namespace pelvarn::testing
