// Report documents in Qt, off screen: the QTextDocument made of a document, the picture it
// renders, the widgets of the rich-text controls, pages, PDF printing through QPrinter and the
// print preview.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QGraphicsView>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/qtdoc/DocumentLayout.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/qtdoc/PrintRasters.h"
#include "platform/qtdoc/QtDocumentPrinter.h"
#include "platform/qtdoc/RichView.h"
#include "platform/richdoc/BandWork.h"
#include "platform/richdoc/Styles.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::qtdoc {
namespace {

namespace fs = std::filesystem;

constexpr richdoc::Color kBoxBlue = richdoc::ColorFromTColor(9580590);

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "qtdoc_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

std::shared_ptr<const richdoc::Picture> Picture(int width, int height, std::string name) {
  richdoc::Image image;
  image.width = width;
  image.height = height;
  image.rgb.assign(static_cast<std::size_t>(width) * height * 3, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x < 3 || y < 3 || x >= width - 3 || y >= height - 3) {
        std::fill_n(image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3, 3, 0);
      }
    }
  }
  return richdoc::Picture::FromImage(image, std::move(name));
}

// A report-like document: a title, a boxed heading (a boxed 1x1 table on dark blue), a data
// table with a merged title row, a picture line with text after it, a rule.
richdoc::Document SampleDocument(int repeat = 1) {
  richdoc::Document document;
  for (int n = 0; n < repeat; ++n) {
    document.AddParagraph("Relatório de cálculo " + std::to_string(n + 1), 17, 3);
    richdoc::Table boxed(1, 1);
    boxed.bestWidth = 600;
    boxed.cellSpacing = 2;
    boxed.cellPadding = 3;
    boxed.cellBorderColor = kBoxBlue;
    boxed.Cell(0, 0).color = kBoxBlue;
    boxed.SetCellText(0, 0, "  2.Verificação da altura da tala", 1, 0);
    document.AddTable(boxed);
    richdoc::Table data(3, 2);
    data.bestWidth = 550;
    data.cellPadding = 3;
    data.SetCellText(0, 0, "  Solicitações de cálculo", 1, 1);
    data.Cell(0, 0).color = kBoxBlue;
    data.MergeCells(0, 0, 2);
    data.SetCellText(1, 0, "  Esforço normal atuante na viga(Nsd)", 2, 3);
    data.SetCellText(1, 1, "  12 kN ", 0, 3);
    data.Cell(1, 1).bestWidth = 180;
    data.SetCellText(2, 0, "  Esforço cortante atuante na viga(Vsd)", 2, 3);
    data.SetCellText(2, 1, "  45 kN ", 0, 3);
    for (int r = 0; r < 3; ++r) {
      data.Cell(r, 0).borders.right = false;
      if (r < 2) data.Cell(r, 0).borders.bottom = data.Cell(r, 1).borders.bottom = false;
    }
    document.AddTable(data);
    document.AddParagraph("    ", 0, 0);
    document.AddPicture(Picture(80, 30, "fig8_zuz3.bmp"), 0, richdoc::VerticalAlign::Middle);
    document.AppendText(" = 0.75 ", 0);
    document.AppendText("<", 6);
    document.AppendText(" 1.0", 0);
    document.AppendText("    OK!", 4);
    document.AddRule(2, richdoc::Color{0, 0, 0});
    document.AddParagraph("Alguns componentes da ligação devem ser redimensionados", 5, 0);
  }
  return document;
}

int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++dark;
    }
  }
  return dark;
}

bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
          std::abs(c.blue() - colour.blue()) < 8) {
        return true;
      }
    }
  }
  return false;
}

std::string RunCommand(const std::string& command, bool* ok = nullptr) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!pipe) {
    if (ok) *ok = false;
    return out;
  }
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  const int status = pclose(pipe.release());
  if (ok) *ok = status == 0;
  return out;
}

bool Installed(const std::string& program) {
  bool ok = false;
  RunCommand("command -v " + program + " >/dev/null 2>&1", &ok);
  return ok;
}

// Events handled until the preview shows every print raster, at most a few seconds; false when it
// still shows a screen raster then.
bool WaitForPrintRasters(PreviewWidget& widget) {
  constexpr int kMostWaitMs = 20000;
  QElapsedTimer waited;
  waited.start();
  QApplication::processEvents();  // the pages painted, their reading begun
  while (widget.PrintRastersPending() && waited.elapsed() < kMostWaitMs) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  QApplication::processEvents();
  return !widget.PrintRastersPending();
}

class QtdocLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    folder_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "qtdoc" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // The print preview of a document of one picture at the zoom, as the preview widget of that
  // size shows it; the grab is kept as <folder>/<file>.
  QImage PreviewOfAPicture(std::shared_ptr<const richdoc::Picture> picture, int zoomPercent, QSize size,
                           const std::string& file) {
    QtDocumentPrinter printer;
    vcl::TForm form(nullptr);
    auto* style = new TRVStyle(&form);
    style->SetStyles(styles_);
    auto* view = new TRichView(&form);
    view->SetStyle(style);
    view->Document().AddParagraph("", 0, 0);
    view->Document().AddPicture(std::move(picture), 0, richdoc::VerticalAlign::Middle);
    auto* engine = new TRVPrint(&form);
    auto* preview = new TRVPrintPreview(&form);
    engine->AssignSource(view);
    EXPECT_EQ(engine->FormatPages(), 1);
    preview->SetRVPrint(engine);
    PreviewWidget widget(*preview);
    widget.resize(size);
    widget.show();
    widget.Refresh();
    preview->SetZoomPercent(zoomPercent);
    widget.RefreshPosition();
    EXPECT_TRUE(WaitForPrintRasters(widget));
    const QImage grab = widget.grab().toImage();
    grab.save(QString::fromStdString((folder_ / file).string()));
    return grab;
  }

  fs::path folder_;
  richdoc::StyleSheet styles_ = richdoc::ReportStyles();
};

TEST_F(QtdocLayout, DocumentBecomesBlocksTablesAndImages) {
  const richdoc::Document document = SampleDocument();
  LayoutOptions options;
  options.textWidth = 650;
  options.leftMargin = 20;
  const auto text = BuildTextDocument(document, styles_, options);
  const QString plain = text->toPlainText();
  for (const char* line : {"Relatório de cálculo 1", "2.Verificação da altura da tala", "Solicitações de cálculo",
                           "Esforço cortante atuante na viga(Vsd)", " = 0.75 < 1.0    OK!"}) {
    EXPECT_TRUE(plain.contains(QString::fromUtf8(line))) << line << "\n" << plain.toStdString();
  }
  QList<QTextTable*> tables;
  for (QTextFrame* frame : text->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.append(table);
  }
  ASSERT_EQ(tables.size(), 2);
  EXPECT_EQ(tables[1]->rows(), 3);
  EXPECT_EQ(tables[1]->columns(), 2);
  EXPECT_EQ(tables[1]->cellAt(0, 0).columnSpan(), 2) << "the title row is merged";
  EXPECT_EQ(tables[0]->cellAt(0, 0).format().toTableCellFormat().background().color(), QColor(46, 48, 146));
  // Fonts: 8 points are 11 pixels; style 17 is the header's larger bold title.
  const QTextBlock first = text->begin();
  EXPECT_EQ(first.charFormat().font().pixelSize(), 16);
  EXPECT_TRUE(first.charFormat().font().bold());
  EXPECT_EQ(text->rootFrame()->frameFormat().leftMargin(), 20);
  // The picture is a resource of the document, middle-aligned on its line.
  bool picture = false;
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      picture = true;
      const QTextImageFormat image = format.toImageFormat();
      EXPECT_EQ(image.width(), 80);
      EXPECT_EQ(image.verticalAlignment(), QTextCharFormat::AlignMiddle);
      EXPECT_FALSE(text->resource(QTextDocument::ImageResource, QUrl(image.name())).isNull());
    }
  }
  EXPECT_TRUE(picture);
}

TEST_F(QtdocLayout, RenderedDocumentIsNotBlank) {
  const QImage image = RenderDocument(SampleDocument(), styles_, 650);
  ASSERT_FALSE(image.isNull());
  image.save(QString::fromStdString((folder_ / "documento.png").string()));  // to look at
  EXPECT_GT(image.height(), 100);
  EXPECT_GT(DarkPixels(image), 500) << "text and picture frames are drawn";
  EXPECT_TRUE(HasColour(image, QColor(46, 48, 146))) << "the dark blue of boxed lines";
  EXPECT_TRUE(RenderDocument(richdoc::Document{}, styles_, 650).height() >= 1);
}

TEST_F(QtdocLayout, RichViewWidgetShowsTheControlsDocument) {
  vcl::TForm form(nullptr);
  auto* style = new TRVStyle(&form);
  style->SetStyles(styles_);
  auto* view = new TRichView(&form);
  view->SetStyle(style);
  view->SetBounds(0, 0, 700, 500);
  view->SetLeftMargin(20);
  view->SetRightMargin(700 - 20 - 630);
  RichViewWidget widget(*view);
  widget.resize(700, 500);
  widget.Refresh();
  EXPECT_EQ(widget.lineWrapColumnOrWidth(), 650);
  const QImage empty = widget.grab().toImage();
  EXPECT_EQ(DarkPixels(empty), 0) << "nothing written yet";

  view->Document() = SampleDocument();
  widget.Refresh();
  EXPECT_EQ(DarkPixels(widget.grab().toImage()), 0) << "the view shows the document once it is formatted";
  view->Format();
  widget.Refresh();
  const QImage shown = widget.grab().toImage();
  EXPECT_GT(DarkPixels(shown), 500);
  EXPECT_TRUE(widget.toPlainText().contains(QStringLiteral("Solicitações de cálculo")));
}

TEST_F(QtdocLayout, LongDocumentsMakeSeveralPages) {
  TPrintJob job;
  const richdoc::Document empty;
  job.document = &empty;
  job.styles = &styles_;
  EXPECT_EQ(CountPages(job), 0);
  const richdoc::Document one = SampleDocument(1);
  job.document = &one;
  EXPECT_EQ(CountPages(job), 1);
  const richdoc::Document many = SampleDocument(40);
  job.document = &many;
  const int pages = CountPages(job);
  EXPECT_GT(pages, 3);
  // Wider page margins leave less room: at least as many pages.
  job.marginTopMm = 60;
  job.marginBottomMm = 60;
  EXPECT_GT(CountPages(job), pages);
}

// On paper a heading never stands last on its page apart from its text, and a table is never
// split between two pages: wherever the filler above puts them.
TEST_F(QtdocLayout, HeadingsKeepWithTheirTextAndTablesStayWhole) {
  TPrintJob job;
  job.styles = &styles_;
  const double altura = PageOf(job).text.height();
  for (int linhas = 40; linhas < 110; ++linhas) {
    richdoc::Document document;
    for (int k = 0; k < linhas; ++k) document.AddParagraph("linha " + std::to_string(k), 0, 0);
    document.AddParagraph("Verificação de teste", 2, 0);
    document.KeepLastWithNext();
    document.AddParagraph("texto do título", 0, 0);
    richdoc::Table tabela(6, 2);
    for (int r = 0; r < 6; ++r) tabela.SetCellText(r, 0, "linha da tabela " + std::to_string(r), 0, 0);
    document.AddTable(tabela);
    job.document = &document;
    const std::unique_ptr<QTextDocument> texto = PaginatedDocument(job);
    QAbstractTextDocumentLayout* layout = texto->documentLayout();
    const auto pagina = [&](double y) { return static_cast<int>(std::floor(y / altura)); };
    // The page of a block's first line (a line moved to the next page leaves its block behind).
    const auto paginaDe = [&](const QTextBlock& b) {
      return pagina(layout->blockBoundingRect(b).top() + b.layout()->lineAt(0).y() + 1.0);
    };
    const QTextBlock titulo = texto->find(QStringLiteral("Verificação de teste")).block();
    const QTextBlock seguinte = titulo.next();
    ASSERT_TRUE(titulo.isValid() && seguinte.isValid());
    EXPECT_EQ(paginaDe(titulo), paginaDe(seguinte))
        << linhas << " lines above: the heading stands alone";
    QTextTable* tabelaQt = nullptr;
    for (QTextFrame* frame : texto->rootFrame()->childFrames())
      if (auto* t = qobject_cast<QTextTable*>(frame)) tabelaQt = t;
    ASSERT_NE(tabelaQt, nullptr);
    const QRectF caixa = layout->frameBoundingRect(tabelaQt);
    EXPECT_EQ(pagina(caixa.top()), pagina(caixa.bottom() - 1.0)) << linhas << " lines above: the table is split";
  }
}

TEST_F(QtdocLayout, PrintingToPdfThroughQPrinter) {
  const richdoc::Document document = SampleDocument(15);
  TPrintJob job;
  job.document = &document;
  job.styles = &styles_;
  job.leftMarginPx = 20;
  job.rightMarginPx = 20;
  const int pages = CountPages(job);
  ASSERT_GT(pages, 1);
  const fs::path pdf = folder_ / "relatorio.pdf";
  ASSERT_TRUE(PrintToPdf(job, QString::fromStdString(pdf.string()), QStringLiteral("Pelvarn")));
  std::ifstream file(pdf, std::ios::binary);
  std::string head(5, '\0');
  file.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");

  // The same through the document printer service, with the print-job title.
  QtDocumentPrinter printer(false);
  const fs::path viaService = folder_ / "servico.pdf";
  printer.SetOutputFile(QString::fromStdString(viaService.string()));
  EXPECT_EQ(printer.Paginate(job)->Count(), pages);
  EXPECT_TRUE(printer.Print(job, "Pelvarn", 1, false));
  EXPECT_TRUE(fs::exists(viaService));
  const richdoc::Document empty;
  job.document = &empty;
  EXPECT_FALSE(printer.Print(job, "Pelvarn", 1, false));

  if (!Installed("pdftotext") || !Installed("pdfinfo")) GTEST_SKIP() << "poppler-utils not installed";
  bool ok = false;
  const std::string info = RunCommand("pdfinfo '" + pdf.string() + "'", &ok);
  ASSERT_TRUE(ok);
  const std::size_t pagesAt = info.find("Pages:");
  ASSERT_NE(pagesAt, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + pagesAt + 6), pages) << info;
  EXPECT_NE(info.find("Pelvarn"), std::string::npos) << "the job title";
  std::string text = RunCommand("pdftotext -enc UTF-8 '" + pdf.string() + "' -", &ok);
  ASSERT_TRUE(ok);
  // The font joins "fi" into one glyph; its text is the ligature character.
  for (std::size_t at = text.find("\xEF\xAC\x81"); at != std::string::npos; at = text.find("\xEF\xAC\x81", at)) {
    text.replace(at, 3, "fi");
  }
  for (const char* line : {"Relatório de cálculo 1", "Relatório de cálculo 15", "2.Verificação da altura da tala",
                           "Esforço normal atuante na viga(Nsd)", "OK!", "Alguns componentes da ligação"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST_F(QtdocLayout, PreviewWidgetShowsThePagesOfItsEngine) {
  QtDocumentPrinter printer;  // installed: the engine lays out pages with Qt
  vcl::TForm form(nullptr);
  auto* style = new TRVStyle(&form);
  style->SetStyles(styles_);
  auto* view = new TRichView(&form);
  view->SetStyle(style);
  view->Document() = SampleDocument(30);
  auto* engine = new TRVPrint(&form);
  auto* preview = new TRVPrintPreview(&form);
  engine->AssignSource(view);
  const int pages = engine->FormatPages();
  ASSERT_GT(pages, 1);
  preview->SetRVPrint(engine);

  PreviewWidget widget(*preview);
  widget.resize(800, 600);
  widget.show();
  widget.Refresh();
  QApplication::processEvents();
  EXPECT_EQ(widget.Preview()->pageCount(), pages);
  preview->Next();
  widget.RefreshPosition();
  EXPECT_EQ(widget.Preview()->currentPage(), 2);
  preview->SetZoomPercent(150);
  widget.RefreshPosition();
  EXPECT_NEAR(widget.Preview()->zoomFactor(), 1.5, 1e-9);
  EXPECT_GT(DarkPixels(widget.grab().toImage()), 100);
}

// The preview draws the 384-dpi print raster of a picture at its zoom: scaled smoothly, its thin
// strokes stay as shades where they fall between the screen's pixels (the stroke of an "=" scaled
// without smoothing vanishes or stays whole by chance). A picture of one-pixel blue stripes, one
// row in four, at 100 % gives the light blue of a smooth scaling; without it, only pure blue and
// white.
TEST_F(QtdocLayout, PreviewScalesThePrintRasterSmoothly) {
  constexpr int kLargura = 60, kAltura = 30, kEscalaImpressao = 4;
  richdoc::Image tela{kLargura, kAltura, richdoc::PixelBytes(kLargura * kAltura * 3, 255)};
  richdoc::Image impressao{kLargura * kEscalaImpressao, kAltura * kEscalaImpressao, {}};
  impressao.rgb.assign(static_cast<std::size_t>(impressao.width) * impressao.height * 3, 255);
  for (int y = 1; y < impressao.height; y += kEscalaImpressao)
    for (int x = 0; x < impressao.width; ++x) {
      auto pixel = impressao.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * impressao.width + x) * 3;
      pixel[0] = pixel[1] = 0;
    }
  const QImage grab =
      PreviewOfAPicture(richdoc::Picture::FromImage(tela, "listras.bmp", &impressao), 100, QSize(900, 1300), "preview.png");
  int azulClaro = 0, azulPuro = 0;
  for (int y = 0; y < grab.height(); ++y)
    for (int x = 0; x < grab.width(); ++x) {
      const QColor c = grab.pixelColor(x, y);
      if (c.blue() < 200 || c.blue() - c.red() < 30) continue;  // not blue
      (c.red() > 60 ? azulClaro : azulPuro) += 1;
    }
  EXPECT_GT(azulClaro, kLargura * kAltura / 2) << "the stripes blended into light blue";
  EXPECT_LT(azulPuro, kLargura) << "no stripe kept whole by chance";
}

// A formula of the reports ("f_wd = 0.6 f_w / 1.35": an equals sign, a fraction bar, subscripts)
// in the preview at 100 % and 120 %: its pixels are those of its 384-dpi print raster scaled
// smoothly to the size it takes on the screen, and differ more from the same raster scaled
// without smoothing, where the thin strokes come and go.
TEST_F(QtdocLayout, PreviewShowsAFormulaAsItsPrintRasterScaledSmoothly) {
  const fs::path imagens = fs::path(PELVARN_PROGRAM_DIR) / "imagens";
  const auto formula = richdoc::Picture::FromBmpFile(imagens / "fig6_zuz3.bmp", imagens / "impressao" / "fig6_zuz3.png");
  ASSERT_TRUE(formula && formula->HasPrintRaster()) << "the program's formula pictures are not built";
  const QImage raster = QImage::fromData(formula->printPng.data(), static_cast<int>(formula->printPng.size()), "PNG")
                            .convertToFormat(QImage::Format_Grayscale8);
  constexpr int kTinta = 160;  // darker than this is ink
  // The box of the ink of a grey picture.
  const auto tinta = [](const QImage& imagem, const QRect& onde) {
    QRect caixa;
    for (int y = onde.top(); y <= onde.bottom(); ++y)
      for (int x = onde.left(); x <= onde.right(); ++x)
        if (qGray(imagem.pixel(x, y)) < kTinta) caixa |= QRect(x, y, 1, 1);
    return caixa;
  };
  // The mean difference of grey between the grab and the picture, their inks laid over each other.
  const auto diferenca = [&tinta](const QImage& grab, const QRect& tintaDoGrab, const QImage& figura) {
    const QRect tintaDaFigura = tinta(figura, figura.rect());
    const QPoint desvio = tintaDoGrab.topLeft() - tintaDaFigura.topLeft();
    double soma = 0;
    int n = 0;
    for (int y = tintaDaFigura.top(); y <= tintaDaFigura.bottom(); ++y)
      for (int x = tintaDaFigura.left(); x <= tintaDaFigura.right(); ++x, ++n)
        soma += std::abs(qGray(grab.pixel(x + desvio.x(), y + desvio.y())) - qGray(figura.pixel(x, y)));
    return n > 0 ? soma / n : 255.0;
  };
  for (const int zoom : {100, 120}) {
    SCOPED_TRACE(std::to_string(zoom) + " %");
    const QImage grab = PreviewOfAPicture(formula, zoom, QSize(1100, 1500), "formula-" + std::to_string(zoom) + ".png")
                            .convertToFormat(QImage::Format_Grayscale8);
    // The ink on the page, not the page's shadow on the preview's grey.
    QRect pagina;
    for (int y = 0; y < grab.height(); ++y)
      for (int x = 0; x < grab.width(); ++x)
        if (qGray(grab.pixel(x, y)) == 255) pagina |= QRect(x, y, 1, 1);
    const QRect tintaDoGrab = tinta(grab, pagina.adjusted(1, 1, -1, -1));
    ASSERT_FALSE(tintaDoGrab.isEmpty()) << "the preview shows no formula";
    const QSize naTela(std::lround(formula->width * zoom / 100.0), std::lround(formula->height * zoom / 100.0));
    const double suave = diferenca(grab, tintaDoGrab, raster.scaled(naTela, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const double aspera = diferenca(grab, tintaDoGrab, raster.scaled(naTela, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_LT(suave, 4.0) << "the formula is not its raster scaled smoothly";
    EXPECT_LT(suave * 2, aspera) << "smooth " << suave << ", unsmoothed " << aspera;
  }
}


// A picture whose screen raster is white and whose print raster, `scale` times larger, is a pattern
// of colours that differs with `seed`: where a page shows which of the two is plain.
richdoc::Image PrintPattern(int width, int height, int seed) {
  richdoc::Image image{width, height, richdoc::PixelBytes(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto pixel = image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3;
      pixel[0] = static_cast<std::uint8_t>((x * 7 + seed * 40) % 256);
      pixel[1] = static_cast<std::uint8_t>(y % 8 < 2 ? 30 : 220);
      pixel[2] = static_cast<std::uint8_t>(255 - (x + y + seed) % 64);
    }
  return image;
}

richdoc::Image White(int width, int height) {
  return {width, height, richdoc::PixelBytes(static_cast<std::size_t>(width) * height * 3, 255)};
}

// Pictures of `width` x `height` screen pixels whose print rasters are stored drawings at 4 times
// that, as the program's pictures are.
// Four patterns, in turn.
std::vector<std::shared_ptr<const richdoc::Picture>> StoredDrawings(int count, int width, int height) {
  constexpr int kPrintScale = 4, kPatterns = 4;
  std::vector<std::vector<std::uint8_t>> pngs;
  for (int i = 0; i < std::min(count, kPatterns); ++i)
    pngs.push_back(richdoc::EncodePng(PrintPattern(width * kPrintScale, height * kPrintScale, i),
                                      richdoc::PngContent::StoredDrawing));
  std::vector<std::shared_ptr<const richdoc::Picture>> pictures;
  for (int i = 0; i < count; ++i)
    pictures.push_back(richdoc::Picture::FromImageWithPrintPng(White(width, height), "desenho" + std::to_string(i),
                                                               pngs[static_cast<std::size_t>(i % kPatterns)]));
  return pictures;
}

QImage QtDecoded(const std::vector<std::uint8_t>& png) {
  return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Paper shows a picture's print raster, else its pixels without loss; a raster that cannot be read
// is as none. The program's reader gives the pixels Qt's own PNG reader gives.
TEST(PaperImages, ArePrintRastersElseLosslessPixels) {
  const richdoc::Image screen = PrintPattern(40, 20, 7);
  const richdoc::Image print = PrintPattern(160, 80, 3);
  std::vector<std::uint8_t> broken = richdoc::EncodePng(print, richdoc::PngContent::StoredDrawing);
  std::fill(broken.begin() + static_cast<std::ptrdiff_t>(broken.size() / 2),
            broken.begin() + static_cast<std::ptrdiff_t>(broken.size() / 2 + 64), std::uint8_t{0x5a});
  struct Case {
    const char* name;
    std::shared_ptr<const richdoc::Picture> picture;
    bool fromPrintRaster;
  };
  const std::vector<Case> cases = {
      {"a stored drawing (bands)", richdoc::Picture::FromImageWithPrintPng(screen, "banded",
                                                                           richdoc::EncodePng(print, richdoc::PngContent::StoredDrawing)),
       true},
      {"a drawing composed in memory", richdoc::Picture::FromImage(screen, "composed", &print), true},
      {"a picture without print raster", richdoc::Picture::FromImage(screen, "screen only"), false},
      {"a print raster that cannot be read", richdoc::Picture::FromImageWithPrintPng(screen, "broken", broken), false},
  };
  richdoc::Document document;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage expected = QtDecoded(c.fromPrintRaster ? c.picture->PrintPng() : c.picture->Png());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(expected.size(), c.fromPrintRaster ? QSize(160, 80) : QSize(40, 20));
    EXPECT_EQ(PaperImage(*c.picture), expected);
    document.AddParagraph("", 0, 0);
    document.AddPicture(c.picture, 0, richdoc::VerticalAlign::Middle);
  }
  // The printer's decoding of them all together gives the same.
  const std::map<const richdoc::Picture*, QImage> together = DecodePaperImages(document);
  ASSERT_EQ(together.size(), cases.size());
  for (const Case& c : cases) EXPECT_EQ(together.at(c.picture.get()), PaperImage(*c.picture)) << c.name;
}

// The shared picture threads kept busy until Release: work handed to them meanwhile waits, so that
// a test sees the pages of a preview whose print rasters are not decoded yet.
class BusyPictureThreads {
 public:
  BusyPictureThreads() : work_(kAtMostThreads, [this](std::size_t) { released_.wait(); }) {}
  ~BusyPictureThreads() { Release(); }
  void Release() {
    if (!releasedOnce_) release_.set_value();
    releasedOnce_ = true;
  }

 private:
  static constexpr std::size_t kAtMostThreads = 8;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  bool releasedOnce_ = false;
  richdoc::BandWork work_;  // last: ends first, once released
};

// A preview of pictures on a page, as the report window shows it.
struct PreviewOfPictures {
  explicit PreviewOfPictures(const std::vector<std::shared_ptr<const richdoc::Picture>>& pictures,
                             const richdoc::StyleSheet& styles) {
    style->SetStyles(styles);
    view->SetStyle(style);
    for (const auto& picture : pictures) {
      view->Document().AddParagraph("Figura", 0, 0);
      view->Document().AddPicture(picture, 0, richdoc::VerticalAlign::Middle);
    }
    engine->AssignSource(view);
    engine->FormatPages();
    preview->SetRVPrint(engine);
  }
  QtDocumentPrinter printer;
  vcl::TForm form{nullptr};
  TRVStyle* style = new TRVStyle(&form);
  TRichView* view = new TRichView(&form);
  TRVPrint* engine = new TRVPrint(&form);
  TRVPrintPreview* preview = new TRVPrintPreview(&form);
};

int PatternPixels(const QImage& grab) {
  int count = 0;
  for (int y = 0; y < grab.height(); ++y)
    for (int x = 0; x < grab.width(); ++x) {
      if (grab.pixelColor(x, y).hsvSaturation() > 60) ++count;  // the page and its text are grey
    }
  return count;
}

// The preview's pages come at once with the screen rasters; once the print rasters are decoded,
// the pages are those of a preview that decodes every print raster with Qt's PNG reader and scales
// it smoothly, pixel for pixel.
TEST_F(QtdocLayout, PreviewShowsScreenRastersFirstThenThePrintRasters) {
  const auto pictures = StoredDrawings(6, 120, 40);
  PreviewOfPictures fixture(pictures, styles_);
  ASSERT_EQ(fixture.engine->PagesCount(), 1);
  const QSize size(900, 1300);
  BusyPictureThreads busy;
  PreviewWidget widget(*fixture.preview);
  widget.resize(size);
  widget.show();
  QApplication::processEvents();
  ASSERT_TRUE(widget.PrintRastersPending());
  const QImage first = widget.Preview()->grab().toImage();
  EXPECT_EQ(PatternPixels(first), 0) << "the first page shows print rasters not decoded yet";
  EXPECT_GT(DarkPixels(first), 100) << "the first page waited for the print rasters";

  busy.Release();
  ASSERT_TRUE(WaitForPrintRasters(widget));
  const QImage decoded = widget.Preview()->grab().toImage();
  decoded.save(QString::fromStdString((folder_ / "decodificado.png").string()));
  EXPECT_GT(PatternPixels(decoded), 1000) << "the print rasters are not on the page";

  QPrinter paper(QPrinter::HighResolution);
  paper.setPageSize(QPageSize(QPageSize::A4));
  paper.setFullPage(true);
  QPrintPreviewWidget reference(&paper);
  reference.resize(size);
  reference.show();
  const double zoom = reference.logicalDpiY() / kScreenDpi * reference.devicePixelRatioF();
  QObject::connect(&reference, &QPrintPreviewWidget::paintRequested, [&](QPrinter* printer) {
    PaintPages(fixture.engine->Job(), *printer, [zoom](const richdoc::Picture& picture) {
      const QSize onScreen(std::lround(picture.width * zoom), std::lround(picture.height * zoom));
      return QtDecoded(picture.PrintPng()).scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
  });
  reference.setZoomFactor(1.0);
  reference.updatePreview();
  QApplication::processEvents();
  const QImage expected = reference.grab().toImage();
  expected.save(QString::fromStdString((folder_ / "esperado.png").string()));
  ASSERT_EQ(decoded.size(), expected.size());
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) differing += decoded.pixel(x, y) != expected.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels of the preview's pages that differ from the print rasters decoded by Qt";
}

// What a print preview at 100 % shows of the pages `paint` paints on its printer.
struct PreviewShown {
  QImage grab;
  int pages = 0;
};
PreviewShown PreviewPainted(const std::function<void(QPrinter*)>& paint) {
  QPrinter paper(QPrinter::HighResolution);
  paper.setPageSize(QPageSize(QPageSize::A4));
  paper.setFullPage(true);
  QPrintPreviewWidget preview(&paper);
  preview.resize(900, 1300);
  preview.show();
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
  preview.setZoomFactor(1.0);
  preview.updatePreview();
  QApplication::processEvents();
  return {preview.grab().toImage(), preview.pageCount()};
}

// The pages of a job as a document built with its pictures' pixels shows them, painted page by
// page: the reference for pages kept without pixels and painted with images handed in later.
void PaintBuiltWithPixels(const TPrintJob& job, const PictureImages& images, QPrinter& printer) {
  const std::unique_ptr<QTextDocument> text = PaginatedDocument(job, images);
  const PageGeometry page = PageOf(job);
  QPainter painter(&printer);
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const double scale = printer.resolution() / kScreenDpi;
  for (int p = 0; p < text->pageCount(); ++p) {
    if (p > 0) printer.newPage();
    painter.save();
    painter.scale(scale, scale);
    painter.translate(page.marginLeft, page.marginTop);
    painter.setClipRect(QRectF(QPointF(0, 0), page.text));
    painter.translate(0, -p * page.text.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, p * page.text.height(), page.text.width(), page.text.height());
    context.palette.setColor(QPalette::Text, Qt::black);
    text->documentLayout()->draw(&painter, context);
    painter.restore();
  }
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

// Six pictures of their own colours, in paragraphs, in a box and in a table cell.
richdoc::Document DocumentOfPictures() {
  richdoc::Document document;
  for (int i = 0; i < 6; ++i) {
    const auto picture = richdoc::Picture::FromImage(PrintPattern(120, 40, i), "figura" + std::to_string(i));
    if (i == 2) {
      richdoc::Table table(1, 2);
      table.SetCellText(0, 0, "célula", 0, 0);
      table.Cell(0, 1).paragraphs.push_back(
          richdoc::Paragraph{0, {richdoc::PictureItem{picture, richdoc::VerticalAlign::Middle}}});
      document.AddTable(table);
    } else {
      document.AddParagraph("Figura " + std::to_string(i), i == 4 ? 1 : 0, 0);
      document.AddPicture(picture, 0, richdoc::VerticalAlign::Middle);
    }
  }
  return document;
}

// Pages laid out once without pixels and painted with the images each painting hands in (screen
// rasters first, print rasters when they arrive, paper's at last): every picture shows the image
// of its own place, as in the document built with those pixels, pixel for pixel.
TEST_F(QtdocLayout, KeptPagesShowEachPictureInItsPlace) {
  const richdoc::Document document = DocumentOfPictures();
  TPrintJob job;
  job.document = &document;
  job.styles = &styles_;
  job.leftMarginPx = job.rightMarginPx = 20;
  job.pages = LayOutPages(job);
  const struct {
    const char* name;
    PictureImages images;
  } paintings[] = {
      {"as they are", [](const richdoc::Picture& picture) { return PaperImage(picture); }},
      {"other images later", [](const richdoc::Picture& picture) { return PaperImage(picture).mirrored(true, true); }},
  };
  for (const auto& painting : paintings) {
    SCOPED_TRACE(painting.name);
    const PreviewShown kept = PreviewPainted([&](QPrinter* printer) { PaintPages(job, *printer, painting.images); });
    const PreviewShown built =
        PreviewPainted([&](QPrinter* printer) { PaintBuiltWithPixels(job, painting.images, *printer); });
    EXPECT_GT(PatternPixels(built.grab), 6 * 1000) << "the reference shows the pictures";
    EXPECT_EQ(kept.pages, built.pages);
    EXPECT_EQ(DifferingPixels(kept.grab, built.grab), 0);
  }
}

// A picture that has no image is left out, and the pages are laid out around the others: as the
// document without it, not a placeholder in its place.
TEST_F(QtdocLayout, KeptPagesLeaveOutAPictureWithoutImage) {
  const richdoc::Document document = DocumentOfPictures();
  const std::vector<std::shared_ptr<const richdoc::Picture>> pictures = PicturesInOrder(document);
  ASSERT_EQ(pictures.size(), 6u);
  const richdoc::Picture* missing = pictures[1].get();
  const PictureImages images = [missing](const richdoc::Picture& picture) {
    return &picture == missing ? QImage() : PaperImage(picture);
  };
  TPrintJob job;
  job.document = &document;
  job.styles = &styles_;
  job.pages = LayOutPages(job);
  const PreviewShown kept = PreviewPainted([&](QPrinter* printer) { PaintPages(job, *printer, images); });
  const PreviewShown built = PreviewPainted([&](QPrinter* printer) { PaintBuiltWithPixels(job, images, *printer); });
  EXPECT_GT(PatternPixels(built.grab), 5 * 1000) << "the reference shows the other pictures";
  EXPECT_EQ(DifferingPixels(kept.grab, built.grab), 0) << "the picture's place is not left out";
}

// The pages painted are those the job carries while they were laid out for it: a line written to
// the document since is not on them (the engine counted its pages without it, and the preview's
// label says so); pages of other margins, of another document or of a printer that lays nothing
// out are laid out anew for the job.
TEST_F(QtdocLayout, PaintedPagesAreTheJobsOwnWhileTheyFitIt) {
  const richdoc::Document other = SampleDocument(30);
  struct Caso {
    const char* name;
    std::function<void(TPrintJob&)> change;  // besides the lines written
    bool kept;
  };
  const Caso casos[] = {
      {"lines written since", [](TPrintJob&) {}, true},
      {"other page margins", [](TPrintJob& j) { j.marginTopMm = 60; }, false},
      {"other text margins", [](TPrintJob& j) { j.leftMarginPx = 40; }, false},
      {"another document", [&](TPrintJob& j) { j.document = &other; }, false},
      {"pages counted only", [](TPrintJob& j) { j.pages = CountedPages(1); }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    richdoc::Document document = SampleDocument(1);
    TPrintJob job;
    job.document = &document;
    job.styles = &styles_;
    job.pages = LayOutPages(job);
    ASSERT_EQ(job.pages->Count(), 1);
    document = SampleDocument(30);
    c.change(job);
    TPrintJob fresh = job;
    fresh.pages = nullptr;
    const int own = CountPages(fresh);
    ASSERT_GT(own, 1) << "the change makes other pages";
    const PreviewShown shown = PreviewPainted([&](QPrinter* printer) { PaintPages(job, *printer); });
    EXPECT_EQ(shown.pages, c.kept ? 1 : own);
  }
}

// Pages painted again as their print rasters arrive stay where the person scrolled to.
TEST_F(QtdocLayout, PreviewKeepsThePlaceScrolledToWhileThePrintRastersArrive) {
  const auto pictures = StoredDrawings(30, 200, 100);
  PreviewOfPictures fixture(pictures, styles_);
  ASSERT_GT(fixture.engine->PagesCount(), 2);
  BusyPictureThreads busy;
  PreviewWidget widget(*fixture.preview);
  widget.resize(700, 500);
  widget.show();
  QApplication::processEvents();  // the first pages, from the screen rasters
  ASSERT_TRUE(widget.PrintRastersPending());
  QGraphicsView* view = widget.Preview()->findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const int place = bar->maximum() / 2;
  bar->setValue(place);
  busy.Release();
  ASSERT_TRUE(WaitForPrintRasters(widget));
  EXPECT_EQ(bar->value(), place);
  EXPECT_GT(PatternPixels(widget.Preview()->grab().toImage()), 1000) << "the print rasters are not where it stands";
}

// The preview closed, its document emptied or its form gone while the shared threads decode its
// print rasters: nothing they still write belongs to what went, and the threads go on with the next
// work (under the sanitizers this is where a freed picture or reading would show).
TEST_F(QtdocLayout, ClosingThePreviewWhileItDecodesIsClean) {
  const auto pictures = StoredDrawings(12, 300, 300);
  enum class Before { Nothing, DocumentCleared, ZoomChanged, FormGone };
  const struct {
    const char* name;
    Before before;
    bool threadsBusy;  // no raster begun when it closes
  } cases[] = {
      {"closed at once", Before::Nothing, false},
      {"closed before a raster was begun", Before::Nothing, true},
      {"its document emptied first", Before::DocumentCleared, false},
      {"its zoom changed first", Before::ZoomChanged, false},
      {"its form gone first", Before::FormGone, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<BusyPictureThreads> busy;
    if (c.threadsBusy) busy.emplace();
    auto fixture = std::make_unique<PreviewOfPictures>(pictures, styles_);
    auto widget = std::make_unique<PreviewWidget>(*fixture->preview);
    widget->resize(900, 1300);
    widget->show();
    widget->Refresh();
    widget->Preview()->updatePreview();
    ASSERT_TRUE(widget->PrintRastersPending());
    switch (c.before) {
      case Before::Nothing: break;
      case Before::DocumentCleared: fixture->view->Document().Clear(); break;
      case Before::ZoomChanged:
        fixture->preview->SetZoomPercent(150);
        widget->RefreshPosition();
        widget->Preview()->updatePreview();
        EXPECT_TRUE(widget->PrintRastersPending());
        break;
      case Before::FormGone:
        widget->Forget();
        fixture.reset();
        EXPECT_FALSE(widget->PrintRastersPending());
        QApplication::processEvents();
        break;
    }
    widget.reset();
    fixture.reset();
    busy.reset();
    // The shared threads still take work: a document of the same pictures decodes whole.
    richdoc::Document document;
    for (const auto& picture : pictures) {
      document.AddParagraph("", 0, 0);
      document.AddPicture(picture, 0, richdoc::VerticalAlign::Middle);
    }
    EXPECT_EQ(DecodePaperImages(document).size(), pictures.size());
  }
}

}  // namespace
}  // namespace pelvarn::qtdoc
