// Time to write a report of 200 check lines through the check-line helpers and save it as RTF:
// the median and the spread of 100 runs. Not a test; run it by hand:
//
//   report_bench [runs]
//
// Each check line is what a strength check writes: a level-1 or level-2 heading, a value line
// with its unit, a formula picture with its value, the verdict and the ratio line with its
// picture and the summary entry.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/report/ImagemControle.h"
#include "app/report/LinhasRelatorio.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/richdoc/RtfWriter.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/ScriptedServices.h"

namespace fs = std::filesystem;
using namespace pelvarn;

namespace {

void Figura(const fs::path& arquivo, int largura, int altura) {
  richdoc::Image imagem;
  imagem.width = largura;
  imagem.height = altura;
  imagem.rgb.assign(static_cast<std::size_t>(largura) * altura * 3, 255);
  for (int y = 0; y < altura; ++y) {
    for (int x = 0; x < largura; ++x) {
      if ((x + y) % 7 == 0) std::fill_n(imagem.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * largura + x) * 3, 3, 0);
    }
  }
  SalvarBmp(imagem, arquivo);
}

}  // namespace

int main(int argc, char** argv) {
  const int execucoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  constexpr int kLinhas = 200;

  const fs::path raiz = fs::path(PELVARN_TEST_OUTPUT_DIR) / "report_bench";
  fs::remove_all(raiz);
  fs::create_directories(raiz / "Fonts");
  fs::create_directories(raiz / "imagens");
  fs::create_directories(raiz / "saida");
  fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", raiz / "Fonts" / "Pelvarn.fnt");
  // The program's own pictures of a strength check (resistance, pass, fail, ratio) and the summary
  // marks when the build made them; else drawn pictures of their sizes.
  const fs::path imagens = fs::path(PELVARN_PROGRAM_DIR) / "imagens";
  const char* const nomes[][2] = {{"fig11_zuz3.bmp", "fig1.bmp"}, {"fig12_zuz3.bmp", "fig2.bmp"},
                                  {"fig13_zuz3.bmp", "fig3.bmp"}, {"fig14_zuz3.bmp", "fig4.bmp"},
                                  {"certo.bmp", "certo.bmp"},     {"errado.bmp", "errado.bmp"}};
  const int tamanhos[][2] = {{44, 35}, {88, 35}, {88, 35}, {76, 38}, {14, 14}, {14, 14}};
  bool reais = true;
  for (int k = 0; k < 6; ++k) {
    std::error_code erro;
    fs::copy_file(imagens / nomes[k][0], raiz / "imagens" / nomes[k][1], erro);
    if (erro) {
      reais = false;
      Figura(raiz / "imagens" / nomes[k][1], tamanhos[k][0], tamanhos[k][1]);
    }
  }
  std::printf("pictures: %s\n", reais ? "the program's own" : "drawn stand-ins");

  vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "app" / "report" / "forms"});
  vcl::ScriptedServices servicos;
  vcl::TForm dono(nullptr);
  auto* frtf = new Tfrtf(&dono, raiz);
  auto* fres = new Tfres(&dono, raiz);
  EST_zuz zuz;
  zuz.forca = 1;
  ValoresEntrada valores;
  bool todosPassaram = true;
  const std::string formato = "0.###";
  frtf->DefinirContadores(&valores);
  fres->DefinirContadores(&valores);
  relatorio::ContextoRelatorio ctx;
  ctx.zuz = &zuz;
  ctx.frtf = frtf;
  ctx.fres = fres;
  ctx.valores = &valores;
  ctx.todosPassaram = &todosPassaram;
  ctx.formatoNumero = &formato;
  ctx.pastaImagens = raiz / "imagens";

  std::vector<double> tempos;
  std::vector<double> temposEscrita;
  std::uintmax_t tamanho = 0;
  for (int execucao = 0; execucao < execucoes; ++execucao) {
    const fs::path arquivo = raiz / "saida" / ("relatorio" + std::to_string(execucao) + ".rtf");
    const auto inicio = std::chrono::steady_clock::now();

    frtf->rv->Clear();
    fres->rv->Clear();
    for (int c : {105, 106, 107}) valores.DefinirInteiro(c, 0);
    todosPassaram = true;
    relatorio::CabecalhoRelatorio(ctx);
    const std::string f = relatorio::TextoUnidade(ctx, true, false);
    const std::string tensao = relatorio::TextoUnidade(ctx, false, true, U'2');
    for (int linha = 0; linha < kLinhas; ++linha) {
      const bool novaSecao = linha % 4 == 0;
      frtf->rv->AddNL("", 0, 0);
      if (novaSecao) {
        frtf->AdicionarLinha(relatorio::NumeroItem2(ctx, true, false) + "Verificação da tala", 2, 0, true);
      }
      frtf->AdicionarLinha(relatorio::NumeroItem2(ctx, false, true) + "Verificação do cisalhamento máximo", 2, 0, false);
      const float s = 100.0f + static_cast<float>(linha) * 7.5f;
      const float r = 1363.636f;
      frtf->AdicionarLinha("      Vtala = " + relatorio::TextoValorUnidade(ctx, "kgf", "cm2", f, tensao, s) +
                               "    Tensão de cisalhamento máximo.", 0, 0, false);
      frtf->AdicionarFigura(ctx.pastaImagens / "fig1.bmp");
      frtf->rv->Add(" = " + relatorio::TextoValorUnidade(ctx, "kgf", "cm2", f, tensao, r), 0);
      frtf->AdicionarFigura(ctx.pastaImagens / (s <= r ? "fig2.bmp" : "fig3.bmp"));
      if (s <= r) {
        relatorio::RelatorioSucesso(ctx);
      } else {
        frtf->rv->Add("    Rever as dimensões da tala.", 0);
        relatorio::RelatorioFalha(ctx);
      }
      relatorio::RelatorioVerificacao(ctx, "fig4.bmp", s / r, "", true);
    }
    frtf->rv->Format();
    fres->rv->Format();
    const auto escrito = std::chrono::steady_clock::now();
    const bool salvo = frtf->SalvarRelatorio(arquivo.string());

    const auto fim = std::chrono::steady_clock::now();
    if (!salvo) {
      std::fprintf(stderr, "the report could not be saved: %s\n", arquivo.c_str());
      return 1;
    }
    tamanho = fs::file_size(arquivo);
    fs::remove(arquivo);
    tempos.push_back(std::chrono::duration<double, std::milli>(fim - inicio).count());
    temposEscrita.push_back(std::chrono::duration<double, std::milli>(escrito - inicio).count());
  }

  std::sort(tempos.begin(), tempos.end());
  std::sort(temposEscrita.begin(), temposEscrita.end());
  const auto percentil = [&](double p) { return tempos[static_cast<std::size_t>(p * (tempos.size() - 1))]; };
  std::printf("report of %d check lines, %zu blocks, RTF of %ju bytes, %d runs\n", kLinhas,
              frtf->rv->Document().Blocks().size(), tamanho, execucoes);
  std::printf("write + save: median %.2f ms, min %.2f ms, p90 %.2f ms, max %.2f ms\n", percentil(0.5), tempos.front(),
              percentil(0.9), tempos.back());
  std::printf("of which writing the documents: median %.2f ms\n", temposEscrita[temposEscrita.size() / 2]);
  // The RTF text of the last report alone, without the file.
  std::vector<double> temposRtf;
  for (int execucao = 0; execucao < execucoes; ++execucao) {
    const auto inicio = std::chrono::steady_clock::now();
    const std::string rtf = richdoc::WriteRtf(frtf->rv->Document(), frtf->rv->Styles());
    temposRtf.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    if (rtf.empty()) return 1;
  }
  std::sort(temposRtf.begin(), temposRtf.end());
  std::printf("the RTF text alone (richdoc::WriteRtf): median %.2f ms\n", temposRtf[temposRtf.size() / 2]);
  vcl::SetFormResourceFolders({});
  return 0;
}
