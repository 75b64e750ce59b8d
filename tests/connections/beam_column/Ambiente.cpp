#include "tests/connections/beam_column/Ambiente.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/shell/RegistroFormularios.h"
#include "connections/beam_column/Registro.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "tests/support/FigurasSubstitutas.h"
#include "tools/pelvarn-batch/Lote.h"
#include "tests/support/TextoDeArquivo.h"

namespace pelvarn::beam_column::test {

namespace fs = std::filesystem;
using teste::LerArquivo;
using teste::LinhasDoTexto;

namespace {

const fs::path kFonte = PELVARN_SOURCE_DIR;
const fs::path kDados = fs::path(PELVARN_TEST_DATA_DIR) / "connections" / "beam_column";

fs::path PastaDoTeste() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return fs::path(PELVARN_TEST_OUTPUT_DIR) / "beam_column" / info->test_suite_name() / info->name();
}

std::vector<fs::path> PastasFormularios() {
  return {kFonte / "resources" / "forms", kFonte / "app" / "report" / "forms"};
}

}  // namespace

fs::path Projeto(const std::string& nome) { return kDados / "fixtures" / nome; }

Ambiente::Ambiente() {
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  pasta = PastaDoTeste() / "bin";
  fs::remove_all(pasta.parent_path());
  fs::create_directories(pasta / "Fonts");
  fs::copy_file(kFonte / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
  teste::EscreverFigurasSubstitutas(pasta / "imagens");
  sys::SetProgramDirOverride(pasta);
  vcl::SetFormResourceFolders(PastasFormularios());
  vcl::SetPictureFolder(pasta / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
  std::ofstream configuracoes(pasta / (sys::ProgramName() + ".ini"), std::ios::binary);
  configuracoes << "[CONFIGURACOES]\r\nview_res=0\r\nview_rel=0\r\n";
}

Ambiente::~Ambiente() {
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});
  vcl::Application().ResetTerminated();
}

FormularioLigacao Ambiente::Abrir(int tipoLigacao, const fs::path& projeto) {
  RegistroFormularios registro;
  RegistrarVigaPilar(registro);
  const FabricaFormulario* fabrica = registro.Fabrica(tipoLigacao);
  if (fabrica == nullptr) return nullptr;
  menu.SetHint(projeto.string());
  FormularioLigacao formulario = (*fabrica)(&menu);
  menu.SetHint("");
  return formulario;
}

int Ambiente::Verificar(Tfpai& formulario) {
  if (!ValidarEdits(formulario.ListaEntradas())) return 0;
  return formulario.Verificar(0);
}

Lote ExecutarLote(const std::string& projeto, const std::vector<std::string>& respostas,
                  const std::vector<std::string>& configuracoes) {
  const fs::path pasta = PastaDoTeste() / fs::path(projeto).stem();
  fs::remove_all(pasta);
  fs::create_directories(pasta / "tmp");
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", (pasta / "tmp").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (pasta / "config").c_str(), 1);

  lote::RecursosPrograma recursos;
  recursos.pastasFormularios = PastasFormularios();
  recursos.pastaFiguras = pasta / "imagens";
  recursos.arquivoEstilos = kFonte / "resources" / "fonts" / "Pelvarn.fnt";
  teste::EscreverFigurasSubstitutas(recursos.pastaFiguras);
  RegistroFormularios registro;
  RegistrarVigaPilar(registro);

  std::vector<std::string> argumentos = {Projeto(projeto).string(), "--report-text", (pasta / "relatorio.txt").string(),
                                         "--summary-text", (pasta / "resumo.txt").string()};
  for (const std::string& r : respostas) argumentos.insert(argumentos.end(), {"--answer", r});
  if (!configuracoes.empty()) {
    std::ofstream arquivo(pasta / "configuracoes.ini", std::ios::binary);
    arquivo << "[CONFIGURACOES]\r\n";
    for (const std::string& linha : configuracoes) arquivo << linha << "\r\n";
    argumentos.insert(argumentos.end(), {"--settings", (pasta / "configuracoes.ini").string()});
  }
  std::ostringstream saida, erros;
  Lote l;
  l.codigo = lote::ExecutarLote(argumentos, registro, recursos, saida, erros);
  l.saida = saida.str();
  l.erros = erros.str();
  l.relatorio = LinhasDoTexto(LerArquivo(pasta / "relatorio.txt"));
  l.resumo = LinhasDoTexto(LerArquivo(pasta / "resumo.txt"));
  return l;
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
  for (std::size_t i = 0; i < std::min(ouro.size(), linhas.size()); ++i) {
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

}  // namespace pelvarn::beam_column::test
