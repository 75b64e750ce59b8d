#include "tests/connections/end_plate/FormularioTeste.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/end_plate/Registro.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "tests/support/FigurasSubstitutas.h"
#include "tests/support/TextoDeArquivo.h"

namespace pelvarn::end_plate::test {

namespace fs = std::filesystem;
using teste::LerArquivo;
using teste::LinhasDoTexto;

namespace {

const fs::path kFonte = PELVARN_SOURCE_DIR;
const fs::path kDados = fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "end_plate";

}  // namespace

FormularioTeste::FormularioTeste() {
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "end_plate" / info->test_suite_name() / info->name() / "bin";
  fs::remove_all(pasta.parent_path());
  fs::create_directories(pasta / "Fonts");
  fs::copy_file(kFonte / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
  teste::EscreverFigurasSubstitutas(pasta / "imagens");
  sys::SetProgramDirOverride(pasta);
  vcl::SetFormResourceFolders({kFonte / "resources" / "forms", kFonte / "app" / "report" / "forms"});
  vcl::SetPictureFolder(pasta / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
  EscreverConfiguracoes({});
}

FormularioTeste::~FormularioTeste() {
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});
  vcl::Application().ResetTerminated();
}

std::unique_ptr<Tfpai> FormularioTeste::AbrirTipo(int tipoLigacao, const fs::path& projeto) {
  menu.SetHint(projeto.string());
  std::unique_ptr<Tfpai> formulario = CriarFormularioChapaTopo(tipoLigacao, &menu);
  menu.SetHint("");
  return formulario;
}

fs::path FormularioTeste::Projeto(const std::string& nome) { return kDados / "fixtures" / nome; }

void FormularioTeste::EscreverConfiguracoes(const std::vector<std::string>& linhas) const {
  std::ofstream saida(pasta / (sys::ProgramName() + ".ini"), std::ios::binary);
  // Neither the summary nor the report is shown after a verification in these tests.
  saida << "[CONFIGURACOES]\r\nview_res=0\r\nview_rel=0\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
}

fs::path FormularioTeste::ArquivoUltimosValores(int tipoLigacao) const {
  return pasta / "Config" / ("KXN_" + std::to_string(tipoLigacao) + ".ini");
}

fs::path FormularioTeste::EscreverArquivo(const std::string& nome, const std::string& texto) const {
  const fs::path arquivo = pasta.parent_path() / nome;
  std::ofstream saida(arquivo, std::ios::binary);
  saida << texto;
  return arquivo;
}

int FormularioTeste::Verificar(Tfpai& formulario) {
  if (!ValidarEdits(formulario.ListaEntradas())) return 0;
  return formulario.Verificar(0);
}

std::vector<std::string> LinhasRelatorio(const Tfpai& formulario) {
  return LinhasDoTexto(richdoc::DumpText(formulario.Relatorio()->rv->Document()));
}

std::vector<std::string> LinhasResumo(const Tfpai& formulario) {
  return LinhasDoTexto(richdoc::DumpText(formulario.Resumo()->rv->Document()));
}

void CompararComOuro(const std::string& nome, const std::vector<std::string>& linhas) {
  const fs::path arquivo = kDados / "golden" / nome;
  if (const char* atualizar = std::getenv("PELVARN_UPDATE_GOLDEN"); atualizar != nullptr && atualizar[0] == '1') {
    std::ofstream saida(arquivo, std::ios::binary);
    for (const std::string& linha : linhas) saida << linha << '\n';
    return;
  }
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo << " is missing (PELVARN_UPDATE_GOLDEN=1 writes it)";
  const std::vector<std::string> ouro = LinhasDoTexto(LerArquivo(arquivo));
  const std::size_t comum = std::min(ouro.size(), linhas.size());
  for (std::size_t i = 0; i < comum; ++i) {
    ASSERT_EQ(linhas[i], ouro[i]) << nome << ", line " << (i + 1);
  }
  EXPECT_EQ(linhas.size(), ouro.size()) << nome << ": number of lines";
}

int Procurar(const std::vector<std::string>& linhas, const std::string& texto, int inicio) {
  for (int i = std::max(inicio, 0); i < static_cast<int>(linhas.size()); ++i) {
    if (linhas[static_cast<std::size_t>(i)].find(texto) != std::string::npos) return i;
  }
  return -1;
}

int ProcurarVazia(const std::vector<std::string>& linhas, int inicio) {
  for (int i = std::max(inicio, 0); i < static_cast<int>(linhas.size()); ++i) {
    if (linhas[static_cast<std::size_t>(i)].empty()) return i;
  }
  return -1;
}

int Contar(const std::vector<std::string>& linhas, const std::string& texto) {
  int n = 0;
  for (const std::string& linha : linhas) n += linha.find(texto) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace pelvarn::end_plate::test
