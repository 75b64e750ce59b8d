// Time of the whole verification pipeline of a connection form: the form built with a project
// handed over (as the main menu builds it), "Verificar" (mode 0) with a calculation that writes
// 200 check lines, the RTF report saved under a fresh name, the form destroyed. The median, the
// minimum and the 90th percentile of each stage and of the whole. Not a test; run it by hand:
//
//   framework_pipeline_bench [runs] [copy.rtf]     (100 runs by default)
//
// With a second argument the report of the last run is kept there, to compare reports of two
// builds byte for byte.
//
// The form runs in a private program folder made once, as pelvarn-batch makes one: the program's
// form resources, pictures and report style file, and a settings file that shows neither the
// summary nor the report, so nothing waits.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ValoresEntrada.h"
#include "app/framework/Tfpai.h"
#include "app/report/Tfrtf.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ScriptedServices.h"

namespace fs = std::filesystem;
using namespace pelvarn;

namespace {

constexpr int kTipoLigacao = 3;
constexpr int kLinhas = 200;

// The program's pictures of a strength check: resistance, pass, fail, ratio.
constexpr const char* kFiguraResistencia = "fig11_zuz3.bmp";
constexpr const char* kFiguraPassa = "fig12_zuz3.bmp";
constexpr const char* kFiguraFalha = "fig13_zuz3.bmp";
constexpr const char* kFiguraRazao = "fig14_zuz3.bmp";

// A connection form built in the sequence of every connection form, whose calculation writes
// kLinhas check lines through the check-line helpers of the base form.
class TfBench : public Tfpai {
 public:
  explicit TfBench(vcl::TComponent* owner) : Tfpai(owner) {
    LoadFromResource("TfBench");
    Valores().DefinirInteiro(ValoresEntrada::kNumeroLigacao, kTipoLigacao);
    InicializarForm();
    const auto* dono = dynamic_cast<const vcl::TControl*>(owner);
    AbrirArquivoPendente(dono != nullptr ? dono->Hint() : std::string());
    LiberarEntradas();
  }

  bool ValidarDados() override { return true; }
  void Fechar() override { Close(); }

  bool Calcular() override {
    const fs::path imagens = vcl::PictureFolder();
    CabecalhoRelatorio();
    const std::string forca = TextoUnidade(true, false);
    const std::string tensao = TextoUnidade(false, true, U'2');
    for (int linha = 0; linha < kLinhas; ++linha) {
      Relatorio()->rv->AddNL("", 0, 0);
      if (linha % 4 == 0) Relatorio()->AdicionarLinha(NumeroItem2(true, false) + "Verificação da tala", 2, 0, true);
      Relatorio()->AdicionarLinha(NumeroItem2(false, true) + "Verificação do cisalhamento máximo", 2, 0, false);
      const float s = 100.0f + static_cast<float>(linha) * 7.5f;
      const float r = 1363.636f;
      Relatorio()->AdicionarLinha("      Vtala = " + TextoValorUnidade("kgf", "cm2", forca, tensao, s) +
                                      "    Tensão de cisalhamento máximo.",
                                  0, 0, false);
      Relatorio()->AdicionarFigura(imagens / kFiguraResistencia);
      Relatorio()->rv->Add(" = " + TextoValorUnidade("kgf", "cm2", forca, tensao, r), 0);
      Relatorio()->AdicionarFigura(imagens / (s <= r ? kFiguraPassa : kFiguraFalha));
      if (s <= r) {
        RelatorioSucesso();
      } else {
        Relatorio()->rv->Add("    Rever as dimensões da tala.", 0);
        RelatorioFalha();
      }
      RelatorioVerificacao(kFiguraRazao, s / r, "", true);
    }
    return true;
  }

  void FormCreate(vcl::TObject* /*Sender*/) { Valores().DefinirInteiro(ValoresEntrada::kTipoLigacao, kTipoLigacao); }

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override {
    Tfpai::RegisterHandlers(table);
    table.Add("FormCreate", this, &TfBench::FormCreate);
  }
};

void Escrever(const fs::path& arquivo, const std::string& texto) {
  std::ofstream saida(arquivo, std::ios::binary);
  saida << texto;
}

struct Resumo {
  double mediana, minimo, p90;
};

Resumo Resumir(std::vector<double> tempos) {
  std::sort(tempos.begin(), tempos.end());
  const auto em = [&](double p) { return tempos[static_cast<std::size_t>(p * static_cast<double>(tempos.size() - 1) + 0.5)]; };
  return {em(0.5), tempos.front(), em(0.9)};
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  const int execucoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

  // ----- The private program folder, once.
  const fs::path programa(PELVARN_PROGRAM_DIR);
  std::string motivo;
  std::optional<sys::PrivateTempDir> privada = sys::PrivateTempDir::Create("pipeline-bench", &motivo);
  if (!privada) {
    std::fprintf(stderr, "no private program folder: %s\n", motivo.c_str());
    return 1;
  }
  const fs::path pasta = privada->path();
  std::error_code erro;
  for (const char* sub : {"forms", "imagens", "Fonts"}) {
    fs::copy(programa / sub, pasta / sub, fs::copy_options::recursive, erro);
    if (erro) {
      std::fprintf(stderr, "%s/%s cannot be copied: %s\n", programa.c_str(), sub, erro.message().c_str());
      return 1;
    }
  }
  for (const char* figura : {kFiguraResistencia, kFiguraPassa, kFiguraFalha, kFiguraRazao, "certo.bmp", "errado.bmp"}) {
    if (!fs::is_regular_file(pasta / "imagens" / figura)) {
      std::fprintf(stderr, "the program's picture imagens/%s is missing (build pelvarn_pictures)\n", figura);
      return 1;
    }
  }
  Escrever(pasta / (sys::ProgramName() + ".ini"), "[CONFIGURACOES]\r\nview_rel=0\r\nview_res=0\r\n");
  fs::create_directories(pasta / "saida");
  const fs::path projeto = pasta / "bench.kxn";
  Escrever(projeto, "[IDENT]\r\nZuzNumber=3\r\nnEdit=100\r\n");

  vcl::ScriptedServices servicos;
  servicos.SetFailureHandler([](const std::string& m) { std::fprintf(stderr, "unexpected: %s\n", m.c_str()); });
  sys::SetProgramDirOverride(pasta);
  vcl::SetFormResourceFolders({pasta / "forms", fs::path(PELVARN_BENCH_FORMS_DIR)});
  vcl::SetPictureFolder(pasta / "imagens");
  vcl::Application().SetTitle("Pelvarn");
  vcl::Application().ResetTerminated();
  vcl::TForm menu(nullptr);

  std::vector<double> abrir, verificar, salvar, destruir, total;
  std::uintmax_t tamanho = 0;
  int falhas = 0;
  for (int execucao = 0; execucao < execucoes; ++execucao) {
    const fs::path arquivo = pasta / "saida" / ("relatorio" + std::to_string(execucao) + ".rtf");
    const auto t0 = std::chrono::steady_clock::now();
    menu.SetHint(projeto.string());
    auto formulario = std::make_unique<TfBench>(&menu);
    menu.SetHint("");
    const auto t1 = std::chrono::steady_clock::now();
    const int resultado = formulario->Verificar(0);
    const auto t2 = std::chrono::steady_clock::now();
    const bool salvo = formulario->Relatorio()->SalvarRelatorio(arquivo.string());
    const auto t3 = std::chrono::steady_clock::now();
    formulario.reset();
    servicos.ProcessMessages();
    const auto t4 = std::chrono::steady_clock::now();

    if (resultado != kVerificacaoConcluida || !salvo || !fs::is_regular_file(arquivo)) ++falhas;
    else tamanho = fs::file_size(arquivo);
    if (argc > 2 && execucao + 1 == execucoes) fs::copy_file(arquivo, argv[2], fs::copy_options::overwrite_existing, erro);
    fs::remove(arquivo, erro);
    servicos.ClearLog();
    abrir.push_back(Ms(t1 - t0));
    verificar.push_back(Ms(t2 - t1));
    salvar.push_back(Ms(t3 - t2));
    destruir.push_back(Ms(t4 - t3));
    total.push_back(Ms(t4 - t0));
  }
  sys::SetProgramDirOverride({});
  vcl::SetFormResourceFolders({});
  vcl::SetPictureFolder({});

  if (falhas > 0) {
    std::fprintf(stderr, "%d of %d runs did not verify or save\n", falhas, execucoes);
    return 1;
  }
  std::printf("runs: %d, check lines: %d, RTF: %ju bytes\n", execucoes, kLinhas, tamanho);
  std::printf("%-22s %9s %9s %9s\n", "stage (ms)", "median", "min", "p90");
  const std::pair<const char*, const std::vector<double>*> etapas[] = {
      {"open (construct)", &abrir}, {"verify (Verificar 0)", &verificar}, {"save RTF", &salvar},
      {"destroy", &destruir},       {"whole", &total}};
  for (const auto& [nome, tempos] : etapas) {
    const Resumo r = Resumir(*tempos);
    std::printf("%-22s %9.3f %9.3f %9.3f\n", nome, r.mediana, r.minimo, r.p90);
  }
  const Resumo r = Resumir(total);
  std::printf("target: whole median under 20 ms: %s\n", r.mediana < 20.0 ? "met" : "MISSED");
  return 0;
}
