// The program as an engineer runs it, for one connection form (tests/e2e/CMakeLists.txt lists the
// forms): bin/Pelvarn opens the project under Xvfb with the xcb platform, "Verificar" is clicked
// (the program's PELVARN_SELF_TEST_VERIFY mode, app/shell/AutoTeste.h), and then
//   - the summary window and the report window show text: their pictures have text pixels where
//     the document stands, and the text of their document widgets holds every text line of the
//     summary and the report that pelvarn-batch writes for the same project;
//   - the print preview shows a page with text;
//   - "Imprimir" gives a PDF with as many pages as the preview counts, and pdftotext finds every
//     text line of the report in it.
//
//   pelvarn_e2e_tests <name> <project.kxn>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramaEmTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace pelvarn::teste;

std::string g_nome;
fs::path g_projeto;

constexpr auto kTempoMaximo = std::chrono::seconds(240);
// Dark pixels that a few lines of text make at the least; a blank window has none.
constexpr int kPixelsDeTexto = 300;
// The least resolution of a printed picture.
constexpr int kDpiImpressao = 300;
// More questions than a verification asks.
constexpr int kPerguntas = 20;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The text without blanks, tabs, line ends and no-break spaces, and with the typographic
// ligatures of a PDF's text spelt out: lines wrapped on a page or laid out in a widget compare
// with the lines of the dump.
std::string SemEspacos(std::string texto) {
  static const std::regex espacos("[ \t\n\r\f]|\xC2\xA0");
  static const std::pair<std::regex, const char*> ligaduras[] = {{std::regex("\xEF\xAC\x81"), "fi"},
                                                                 {std::regex("\xEF\xAC\x82"), "fl"}};
  for (const auto& [ligadura, letras] : ligaduras) texto = std::regex_replace(texto, ligadura, letras);
  return std::regex_replace(texto, espacos, "");
}

// The texts of the paragraphs of a document dump (tools/pelvarn-batch), without tables, boxes,
// rules and pictures, which a window and a page lay out in places of their own. A paragraph in
// columns (a value, then after a run of blanks its description) gives one text per column.
std::vector<std::string> LinhasDeTexto(const std::string& dump) {
  static const std::regex figura(R"(\[picture [^\]]*\])");
  static const std::regex colunas(" {3,}");
  std::vector<std::string> linhas;
  std::istringstream entrada(dump);
  for (std::string linha; std::getline(entrada, linha);) {
    if (linha.find(" | ") != std::string::npos || linha.starts_with("[box]") || linha == "[rule]") continue;
    linha = std::regex_replace(linha, figura, "   ");
    for (std::sregex_token_iterator coluna(linha.begin(), linha.end(), colunas, -1), fim; coluna != fim; ++coluna)
      if (!SemEspacos(*coluna).empty()) linhas.push_back(*coluna);
  }
  return linhas;
}

// Every text of `linhas` in `texto`. On a page a text that wraps inside its column may have its
// last words after the next column's text; there each of its words must be found.
enum class Quebra { Inteira, NaColuna };

void EsperarLinhas(const std::vector<std::string>& linhas, const std::string& texto, const std::string& onde,
                   Quebra quebra = Quebra::Inteira) {
  const std::string compacto = SemEspacos(texto);
  for (const std::string& linha : linhas) {
    if (compacto.find(SemEspacos(linha)) != std::string::npos) continue;
    bool achada = quebra == Quebra::NaColuna;
    std::istringstream palavras(linha);
    for (std::string palavra; achada && palavras >> palavra;) achada = compacto.find(SemEspacos(palavra)) != std::string::npos;
    EXPECT_TRUE(achada) << onde << " lacks the line: " << linha;
  }
}

int PixelsEscuros(const QImage& imagem, const QRect& area) {
  int escuros = 0;
  const QRect dentro = area.intersected(imagem.rect());
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
  return escuros;
}

// A document window: its picture has text pixels where its document stands, and its document
// widget holds the text lines of the batch's dump.
void EsperarJanela(const fs::path& tela, const std::string& janela, const fs::path& dumpEsperado) {
  const QImage imagem(QString::fromStdString((tela / (janela + ".png")).string()));
  ASSERT_FALSE(imagem.isNull()) << "no picture of the " << janela << " window";
  int x = 0, y = 0, largura = 0, altura = 0;
  std::ifstream(tela / (janela + ".area")) >> x >> y >> largura >> altura;
  ASSERT_GT(largura * altura, 0) << "the " << janela << " window shows no document widget";
  EXPECT_GT(PixelsEscuros(imagem, QRect(x, y, largura, altura)), kPixelsDeTexto)
      << "the " << janela << " window's document area is blank";
  EsperarLinhas(LinhasDeTexto(Ler(dumpEsperado)), Ler(tela / (janela + ".txt")), "the " + janela + " window");
}

std::string Executar(const std::string& comando) {
  std::string saida;
  if (FILE* processo = popen(comando.c_str(), "r")) {
    char bloco[4096];
    for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, processo)) > 0;) saida.append(bloco, n);
    pclose(processo);
  }
  return saida;
}

TEST(VerificacaoNaTela, SummaryReportPreviewAndPrintShowTheReport) {
  ASSERT_TRUE(fs::exists(kXvfbRun)) << "xvfb-run is not installed";
  ASSERT_TRUE(fs::exists(g_projeto)) << g_projeto;
  const fs::path base = fs::path(PELVARN_TEST_OUTPUT_DIR) / "e2e" / g_nome;
  fs::remove_all(base);
  const fs::path programa = OwnProgramFolder(base / "bin");
  const fs::path projeto = base / "projeto" / g_projeto.filename();
  fs::create_directories(projeto.parent_path());
  fs::copy_file(g_projeto, projeto);
  const fs::path tela = base / "tela";

  // What the report and the summary say, from the batch tool.
  const fs::path relatorioEsperado = base / "esperado.relatorio.txt";
  const fs::path resumoEsperado = base / "esperado.resumo.txt";
  // The program answers No to every question in this mode; so does the batch tool here.
  std::vector<std::string> argumentosLote{projeto.string(), "--report-text", relatorioEsperado.string(),
                                          "--summary-text", resumoEsperado.string()};
  for (int pergunta = 0; pergunta < kPerguntas; ++pergunta) argumentosLote.insert(argumentosLote.end(), {"--answer", "no"});
  RunProgram(fs::path(PELVARN_PROGRAM_DIR).append("pelvarn-batch").string(), argumentosLote,
             {"XDG_CONFIG_HOME=" + (base / "config-lote").string()}, kTempoMaximo);
  ASSERT_TRUE(fs::exists(relatorioEsperado) && fs::exists(resumoEsperado)) << "pelvarn-batch wrote no report";

  std::vector<std::string> ambiente = XvfbEnvironment(base / "config");
  ambiente.push_back("PELVARN_SELF_TEST_VERIFY=" + tela.string());
  const fs::path saida = base / "saida.txt";
  ASSERT_EQ(RunProgram(kXvfbRun, UnderXvfb(programa, {projeto.string()}), ambiente, kTempoMaximo, saida), 0)
      << Ler(saida);
  const std::string passos = Ler(saida);
  EXPECT_EQ(passos.find("pelvarn-self-test-failure"), std::string::npos) << passos;
  for (const char* passo : {"click Verificar", "summary written", "report written", "preview written", "printed"})
    EXPECT_NE(passos.find(std::string("pelvarn-self-test-step ") + passo + "\n"), std::string::npos)
        << "missing step: " << passo << "\n" << passos;

  EsperarJanela(tela, "resumo", resumoEsperado);
  EsperarJanela(tela, "relatorio", relatorioEsperado);

  const QImage pagina(QString::fromStdString((tela / "preview.png").string()));
  ASSERT_FALSE(pagina.isNull()) << "no picture of the print preview";
  EXPECT_GT(PixelsEscuros(pagina, pagina.rect()), kPixelsDeTexto) << "the print preview is blank";

  int paginas = 0;
  std::smatch m;
  const std::string rotulo = Ler(tela / "preview.txt");
  if (std::regex_search(rotulo, m, std::regex(R"(de (\d+))"))) paginas = std::stoi(m[1]);
  EXPECT_GT(paginas, 0) << "the preview's page label: " << rotulo;

  const fs::path pdf = tela / "relatorio.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << "Imprimir printed nothing";
  const std::string info = Executar("pdfinfo '" + pdf.string() + "'");
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+" + std::to_string(paginas) + "\\n")))
      << "the printout and the preview count different pages:\n" << info;
  EsperarLinhas(LinhasDeTexto(Ler(relatorioEsperado)), Executar("pdftotext -enc UTF-8 '" + pdf.string() + "' -"),
                "the printed report", Quebra::NaColuna);

  // Formulas and sketches print as sharp as the text: every picture of the PDF at 300 dots per
  // inch or more, and none compressed with loss.
  std::istringstream figuras(Executar("pdfimages -list '" + pdf.string() + "'"));
  int contadas = 0;
  for (std::string linha; std::getline(figuras, linha);) {
    std::istringstream campos(linha);
    std::vector<std::string> c{std::istream_iterator<std::string>(campos), std::istream_iterator<std::string>()};
    if (c.size() < 14 || c[2] != "image") continue;  // the heading lines, masks
    ++contadas;
    EXPECT_GE(std::stoi(c[12]), kDpiImpressao) << linha;
    EXPECT_NE(c[8], "jpeg") << linha;
  }
  EXPECT_GT(contadas, 0) << "the printed report has no pictures";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s NAME PROJECT.kxn\n", argv[0]);
    return 2;
  }
  g_nome = argv[1];
  g_projeto = argv[2];
  return RUN_ALL_TESTS();
}
