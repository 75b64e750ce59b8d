#include "tests/app/framework/TesteFormulario.h"

#include <fstream>
#include <sstream>

#include "app/dialogs/F_aco.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/TextDump.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/FormResource.h"
#include "tests/platform/vcl/TestBitmap.h"

namespace pelvarn::testing {

namespace fs = std::filesystem;

TfTeste::TfTeste(vcl::TComponent* owner, int tipoLigacao) : Tfpai(owner), tipoLigacao_(tipoLigacao) {
  LoadFromResource("TfTeste");
  Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, tipoLigacao);
  InicializarForm();
  const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
  AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
  LiberarEntradas();
}

void TfTeste::RegisterHandlers(vcl::THandlerTable& table) {
  Tfpai::RegisterHandlers(table);
  table.Add("FormCreate", this, &TfTeste::FormCreate);
}

void TfTeste::FormCreate(vcl::TObject* /*Sender*/) {
  Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, tipoLigacao_);
}

bool TfTeste::Calcular() {
  chamadas.push_back("Calcular");
  return calcular ? calcular(*this) : true;
}

bool TfTeste::ValidarDados() {
  chamadas.push_back("ValidarDados");
  return validar(*this);
}

void TfTeste::CarregarDados(ini::TIniFile& arquivo) {
  chamadas.push_back("CarregarDados");
  nome = arquivo.ReadString("TESTE", "Nome", nome);
  variante = arquivo.ReadInteger("KXN" + std::to_string(tipoLigacao_), "Variante", variante);
  DialogoAco()->AdicionarElemento("Viga");
  DialogoAco()->AdicionarElemento("Tala");
}

void TfTeste::SalvarDados(ini::TIniFile& arquivo) {
  arquivo.WriteString("TESTE", "Nome", nome);
  arquivo.WriteInteger("KXN" + std::to_string(tipoLigacao_), "Variante", variante);
}

int TfTeste::EditAlterado(int n, int tecla) {
  chamadas.push_back("EditAlterado " + std::to_string(n) + " " + std::to_string(tecla));
  if (completar) completar(*this, n, tecla);
  return 0;
}

void TfTeste::Fechar() {
  chamadas.push_back("Fechar");
  Close();
}

int TfTeste::SelecionarAcos() {
  chamadas.push_back("SelecionarAcos");
  return 0;
}

void TfTeste::LiberarEntradas() { chamadas.push_back("LiberarEntradas"); }

void TfTeste::AtualizarOpcoes(int modo) { chamadas.push_back("AtualizarOpcoes " + std::to_string(modo)); }

void TfTeste::CriarFlechas() {
  chamadas.push_back("CriarFlechas");
  CriarFlecha(Entrada(12), 4);
}

void TfTeste::SelecionarPerfil(int tag) {
  chamadas.push_back("SelecionarPerfil " + std::to_string(tag));
  CopiarNomeSelecionado(areaPerfil[0], lbl_perfil1->Caption());
  CopiarNomeSelecionado(areaPerfil[3], "cm");
  familias[0] = kFimFamilias;
  if (Execute(areaPerfil[0].data(), areaPerfil[1].data(), areaPerfil[3].data(), dimensoesPerfil.data(),
              familias.data(), "PADRAO") != 0) {
    lbl_perfil1->SetCaption(areaPerfil[0].data());
  }
}

FormularioTeste::FormularioTeste() {
  servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "framework" / info->test_suite_name() / info->name() / "bin";
  fs::remove_all(pasta.parent_path());
  fs::create_directories(pasta / "imagens");
  fs::create_directories(pasta / "Fonts");
  fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", pasta / "Fonts" / "Pelvarn.fnt");
  vcl::testing::WriteBitmap(pasta / "imagens" / "cad.bmp", 16, 12, std::vector<vcl::TColor>(16 * 12, vcl::clWhite));
  vcl::testing::WriteBitmap(pasta / "imagens" / "flecha.bmp", 10, 8, std::vector<vcl::TColor>(10 * 8, vcl::clWhite));
  sys::SetProgramDirOverride(pasta);
  const fs::path fonte(PELVARN_SOURCE_DIR);
  vcl::SetFormResourceFolders({fonte / "resources" / "forms", fonte / "app" / "report" / "forms",
                               fs::path(PELVARN_TEST_DATA_DIR) / "app" / "framework" / "forms"});
  vcl::SetPictureFolder(pasta / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
}

FormularioTeste::~FormularioTeste() {
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});
  vcl::Application().ResetTerminated();
}

std::unique_ptr<TfTeste> FormularioTeste::NovoFormulario(int tipoLigacao, const std::string& projeto) {
  menu.SetHint(projeto);
  auto formulario = std::make_unique<TfTeste>(&menu, tipoLigacao);
  menu.SetHint("");
  return formulario;
}

fs::path FormularioTeste::ArquivoConfiguracoes() const { return pasta / (sys::ProgramName() + ".ini"); }

fs::path FormularioTeste::ArquivoUltimosValores(int tipoLigacao) const {
  return pasta / "Config" / ("KXN_" + std::to_string(tipoLigacao) + ".ini");
}

std::string FormularioTeste::LerArquivo(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

void FormularioTeste::EscreverConfiguracoes(const std::vector<std::string>& linhas) const {
  std::ofstream saida(ArquivoConfiguracoes(), std::ios::binary);
  saida << "[CONFIGURACOES]\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
}

fs::path FormularioTeste::EscreverProjeto(const std::string& nome, int zuzNumber,
                                          const std::vector<std::string>& linhas) const {
  const fs::path arquivo = pasta.parent_path() / nome;
  std::ofstream saida(arquivo, std::ios::binary);
  saida << "[IDENT]\r\nZuzNumber=" << zuzNumber << "\r\nnEdit=100\r\n";
  for (const std::string& linha : linhas) saida << linha << "\r\n";
  return arquivo;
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

}  // namespace pelvarn::testing
