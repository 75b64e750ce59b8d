#pragma once
// A connection form's report state without the form: a program folder of its own (the style
// file, a few pictures), the scripted services, a scripted printer, the report and summary
// windows, the settings record, the value block and the other fields the check-line helpers use.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/Configuracoes.h"
#include "app/core/ValoresEntrada.h"
#include "app/report/LinhasRelatorio.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/qtdoc/DocumentPrinting.h"
#include "platform/richdoc/Document.h"
#include "platform/vcl/ScriptedServices.h"

namespace pelvarn::teste {

// A 24-bit bitmap of the size with a dark frame and a diagonal, so that it is no blank picture.
void EscreverBmpDeTeste(const std::filesystem::path& arquivo, int largura, int altura);

// The print raster of a bitmap, impressao/<name>.png beside it: the bitmap `escala` times larger
// (each pixel a square of pixels).
void EscreverRasterDeTeste(const std::filesystem::path& bmp, int escala);

// The document with styles: one line per paragraph or table row, each text item as
// "{style:text}", a picture as "{pic NAME middle|baseline}", the paragraph style in front
// ("p0 "); cells joined by " | "; boxes "[box p0] ..."; rules "[rule]".
std::string DumpComEstilos(const richdoc::Document& documento);

class RelatorioTeste : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program folder of the test: Fonts/Pelvarn.fnt and imagens/ with the summary marks, the
  // legend pictures and the formula pictures fig1.bmp .. fig4.bmp.
  std::filesystem::path Programa() const { return programa_; }
  std::filesystem::path Imagem(const std::string& nome) const { return programa_ / "imagens" / nome; }
  // A folder for the test's own files.
  std::filesystem::path Saida() const { return saida_; }

  // Builds the windows (after the test has arranged the folder).
  void CriarJanelas();

  relatorio::ContextoRelatorio Contexto();

  // The verification driver's start of a run: counters 0, all passed, both documents cleared,
  // the number format of the settings.
  void IniciarVerificacao();

  std::unique_ptr<vcl::ScriptedServices> servicos;
  std::unique_ptr<qtdoc::ScriptedDocumentPrinter> impressora;
  std::unique_ptr<vcl::TForm> dono;
  Tfrtf* frtf = nullptr;
  Tfres* fres = nullptr;
  EST_zuz zuz;
  ValoresEntrada valores;
  bool todosPassaram = true;
  std::string formatoNumero = "0.###";
  float maiorRazao = 0.0f;
  bool hospedeira = false;

 private:
  std::filesystem::path programa_;
  std::filesystem::path saida_;
};

}  // namespace pelvarn::teste
