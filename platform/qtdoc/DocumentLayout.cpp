#include "platform/qtdoc/DocumentLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/qtdoc/PrintRasters.h"

namespace pelvarn::qtdoc {

namespace {

using richdoc::Alignment;
using richdoc::Block;
using richdoc::Box;
using richdoc::Item;
using richdoc::Paragraph;
using richdoc::PictureItem;
using richdoc::Rule;
using richdoc::Table;
using richdoc::TextItem;

constexpr double kMillimetresPerInch = 25.4;
constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;

// The name of the document's n-th picture place (from 1) among its resources.
const QString kPictureName = QStringLiteral("richdoc-picture-");

double MmToPixels(double mm) { return mm / kMillimetresPerInch * kScreenDpi; }

QColor ToQColor(richdoc::Color c) { return QColor(c.r, c.g, c.b); }

// Text from the document: a line break inside a paragraph stays inside it.
QString ParagraphText(const std::string& utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  text.replace(QChar('\n'), QChar::LineSeparator);
  text.remove(QChar('\r'));
  return text;
}

// One block of the document as laid out: a paragraph or rule (its text block), or a table or box
// (its frame), and whether it keeps with the next.
struct Unit {
  QTextBlock block;
  QTextFrame* frame = nullptr;
  bool keepWithNext = false;
  bool table = false;
};

bool KeepsWithNext(const Block& block) {
  if (const auto* paragraph = std::get_if<Paragraph>(&block)) return paragraph->keepWithNext;
  if (const auto* table = std::get_if<Table>(&block)) return table->keepWithNext;
  return false;
}

class Builder {
 public:
  Builder(QTextDocument& document, const richdoc::StyleSheet& styles, const LayoutOptions& options)
      : doc_(document), styles_(styles), options_(options), cursor_(&document) {}

  void Build(const richdoc::Document& document) {
    for (const Block& block : document.Blocks()) {
      lastFrame_ = nullptr;
      std::visit([this](const auto& b) { Write(b); }, block);
      Unit unit;
      unit.frame = lastFrame_;
      unit.table = std::holds_alternative<Table>(block);
      if (!lastFrame_) unit.block = cursor_.block();
      unit.keepWithNext = KeepsWithNext(block);
      units_.push_back(unit);
    }
  }

  const std::vector<Unit>& Units() const { return units_; }
  // The picture of each place, in the order of their names.
  const std::vector<std::shared_ptr<const richdoc::Picture>>& Places() const { return places_; }

 private:
  double AvailableWidth() const {
    if (options_.textWidth <= 0) return 600;
    return std::max(options_.textWidth - options_.leftMargin - options_.rightMargin, 1.0);
  }

  QTextCharFormat CharFormat(int number) const {
    const richdoc::TextStyle& style = styles_.Text(number);
    QTextCharFormat format;
    QFont font(QString::fromStdString(style.fontName));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size * kScreenDpi / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    format.setFont(font);
    format.setForeground(ToQColor(style.color));
    if (style.background) format.setBackground(ToQColor(*style.background));
    return format;
  }

  QTextBlockFormat BlockFormat(int number) const {
    const richdoc::ParagraphStyle& style = styles_.Paragraph(number);
    QTextBlockFormat format;
    switch (style.alignment) {
      case Alignment::Left: format.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
      case Alignment::Center: format.setAlignment(Qt::AlignHCenter); break;
      case Alignment::Right: format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
      case Alignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    format.setTextIndent(style.firstIndent);
    format.setLeftMargin(style.leftIndent);
    format.setRightMargin(style.rightIndent);
    format.setTopMargin(style.spaceBefore);
    format.setBottomMargin(style.spaceAfter);
    return format;
  }

  static int FirstTextStyle(const Paragraph& paragraph) {
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) return text->style;
    }
    return 0;
  }

  // Moves to a fresh block for the next paragraph: the empty block the cursor stands on, or a
  // new one.
  void StartBlock(QTextCursor& cursor, bool& atEmptyBlock, const QTextBlockFormat& block, const QTextCharFormat& chars) {
    if (atEmptyBlock) {
      cursor.setBlockFormat(block);
      // The first block of a table cell carries the cell's own format (colour, borders, span):
      // the text format joins it rather than replacing it.
      if (cursor.currentTable()) {
        cursor.mergeBlockCharFormat(chars);
      } else {
        cursor.setBlockCharFormat(chars);
      }
    } else {
      cursor.insertBlock(block, chars);
    }
    atEmptyBlock = false;
  }

  QImage ImageOf(const richdoc::Picture& picture) const {
    if (options_.pictureImage) return options_.pictureImage(picture);
    return QImage::fromData(picture.Jpeg().data(), static_cast<int>(picture.Jpeg().size()), "JPEG");
  }

  void WriteItems(QTextCursor& cursor, const Paragraph& paragraph) {
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) {
        if (!text->text.empty()) cursor.insertText(ParagraphText(text->text), CharFormat(text->style));
      } else {
        const PictureItem& picture = std::get<PictureItem>(item);
        if (!picture.picture || picture.picture->IsEmpty()) continue;
        places_.push_back(picture.picture);
        const QString name = kPictureName + QString::number(places_.size());
        if (!options_.withoutPixels) {
          const QImage image = ImageOf(*picture.picture);
          if (image.isNull()) continue;
          doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(picture.picture->width);
        format.setHeight(picture.picture->height);
        format.setVerticalAlignment(picture.align == richdoc::VerticalAlign::Middle ? QTextCharFormat::AlignMiddle
                                                                                     : QTextCharFormat::AlignBaseline);
        cursor.insertImage(format);
      }
    }
  }

  void WriteParagraph(QTextCursor& cursor, bool& atEmptyBlock, const Paragraph& paragraph) {
    StartBlock(cursor, atEmptyBlock, BlockFormat(paragraph.style), CharFormat(FirstTextStyle(paragraph)));
    WriteItems(cursor, paragraph);
  }

  void Write(const Paragraph& paragraph) { WriteParagraph(cursor_, atEmptyBlock_, paragraph); }

  void Write(const Rule& rule) {
    QTextBlockFormat format;
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    format.setTopMargin(rule.width);
    QTextCharFormat chars;
    QFont font;
    font.setPixelSize(2);
    chars.setFont(font);
    StartBlock(cursor_, atEmptyBlock_, format, chars);
  }

  void Write(const Box& box) {
    QTextFrameFormat format;
    format.setBorder(box.look.borderWidth);
    format.setBorderBrush(ToQColor(box.look.borderColor));
    format.setBorderStyle(box.look.borderWidth > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                   : QTextFrameFormat::BorderStyle_None);
    if (box.look.background) format.setBackground(ToQColor(*box.look.background));
    format.setPadding(box.look.padding);
    format.setWidth(QTextLength(QTextLength::FixedLength, box.look.width > 0 ? box.look.width : AvailableWidth()));
    QTextFrame* frame = cursor_.insertFrame(format);
    lastFrame_ = frame;
    QTextCursor inner = frame->firstCursorPosition();
    bool empty = true;
    for (const Paragraph& paragraph : box.paragraphs) WriteParagraph(inner, empty, paragraph);
    cursor_.movePosition(QTextCursor::End);
    atEmptyBlock_ = true;
  }

  static QTextFrameFormat::BorderStyle Side(bool drawn) {
    return drawn ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None;
  }

  void Write(const Table& table) {
    const double available = AvailableWidth();
    const std::vector<int> widths = table.ColumnWidths(static_cast<int>(available));
    QTextTableFormat format;
    QList<QTextLength> constraints;
    for (int width : widths) constraints.append(QTextLength(QTextLength::FixedLength, width));
    format.setColumnWidthConstraints(constraints);
    format.setCellPadding(table.cellPadding);
    format.setAlignment(Qt::AlignLeft);
    format.setMargin(0);
    const bool spaced = table.cellSpacing > 0;
    if (spaced) {
      // Each cell draws its own frame, apart from its neighbours.
      format.setBorderCollapse(false);
      format.setCellSpacing(table.cellSpacing);
      format.setBorder(table.cellBorderWidth);
      format.setBorderBrush(ToQColor(table.cellBorderColor));
      format.setBorderStyle(Side(table.cellBorderWidth > 0));
    } else {
      // Neighbouring cells share their sides: each cell tells which of its sides are drawn.
      format.setBorderCollapse(true);
      format.setCellSpacing(0);
      format.setBorder(table.borderWidth);
      format.setBorderBrush(ToQColor(table.borderColor));
      format.setBorderStyle(Side(table.borderWidth > 0));
    }
    QTextTable* qtable = cursor_.insertTable(table.RowCount(), table.ColumnCount(), format);
    lastFrame_ = qtable;
    for (int r = 0; r < table.RowCount(); ++r) {
      for (int c = 0; c < table.ColumnCount(); ++c) {
        const richdoc::TableCell& cell = table.Cell(r, c);
        if (cell.covered) continue;
        QTextTableCell qcell = qtable->cellAt(r, c);
        QTextTableCellFormat cellFormat = qcell.format().toTableCellFormat();
        if (cell.color) cellFormat.setBackground(ToQColor(*cell.color));
        if (!spaced) {
          const richdoc::CellBorders drawn = table.DrawnBorders(r, c);
          const QBrush brush(ToQColor(table.cellBorderColor));
          const double w = table.cellBorderWidth;
          cellFormat.setLeftBorder(drawn.left ? w : 0);
          cellFormat.setTopBorder(drawn.top ? w : 0);
          cellFormat.setRightBorder(drawn.right ? w : 0);
          cellFormat.setBottomBorder(drawn.bottom ? w : 0);
          cellFormat.setLeftBorderStyle(Side(drawn.left));
          cellFormat.setTopBorderStyle(Side(drawn.top));
          cellFormat.setRightBorderStyle(Side(drawn.right));
          cellFormat.setBottomBorderStyle(Side(drawn.bottom));
          cellFormat.setLeftBorderBrush(brush);
          cellFormat.setTopBorderBrush(brush);
          cellFormat.setRightBorderBrush(brush);
          cellFormat.setBottomBorderBrush(brush);
        }
        qcell.setFormat(cellFormat);
        QTextCursor inner = qcell.firstCursorPosition();
        bool empty = true;
        for (const Paragraph& paragraph : cell.paragraphs) WriteParagraph(inner, empty, paragraph);
      }
    }
    // Merged runs last: a cell's format written afterwards would lose its span.
    for (int r = 0; r < table.RowCount(); ++r) {
      for (int c = 0; c < table.ColumnCount(); ++c) {
        const richdoc::TableCell& cell = table.Cell(r, c);
        if (!cell.covered && cell.colSpan > 1) qtable->mergeCells(r, c, 1, cell.colSpan);
      }
    }
    cursor_.movePosition(QTextCursor::End);
    atEmptyBlock_ = true;
  }

  QTextDocument& doc_;
  const richdoc::StyleSheet& styles_;
  LayoutOptions options_;
  QTextCursor cursor_;
  bool atEmptyBlock_ = true;
  QTextFrame* lastFrame_ = nullptr;
  std::vector<Unit> units_;
  std::vector<std::shared_ptr<const richdoc::Picture>> places_;
};

// Where a block or frame stands. A block's line that did not fit on a page was moved to the next
// one without the block: its top is that of its first line.
QRectF Bounds(QTextDocument& document, const Unit& unit) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  if (unit.frame) return layout->frameBoundingRect(unit.frame);
  QRectF bounds = layout->blockBoundingRect(unit.block);
  if (const QTextLayout* text = unit.block.layout(); text && text->lineCount() > 0)
    bounds.setTop(bounds.top() + text->lineAt(0).y());
  return bounds;
}

void BreakPageBefore(const Unit& unit) {
  if (unit.frame) {
    QTextFrameFormat format = unit.frame->frameFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    unit.frame->setFrameFormat(format);
  } else {
    QTextBlockFormat format = unit.block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(unit.block).setBlockFormat(format);
  }
}

// Pages as a word processor makes them from the RTF (\trkeep, \keepn): a table that would be
// split between two pages and fits on one begins a new page, and so does a heading that would
// stand last on its page apart from what follows it; the headings just above such a block go
// with it. A run longer than a page is left to break where it falls.
void KeepTogether(QTextDocument& document, const std::vector<Unit>& units, double pageHeight) {
  // Positions within this distance of a page's top count as its top.
  constexpr double kTolerance = 1.0;
  const auto page = [pageHeight](double y) { return static_cast<int>(std::floor(y / pageHeight)); };
  for (std::size_t i = 0; i < units.size(); ++i) {
    const QRectF bounds = Bounds(document, units[i]);
    const int last = page(bounds.bottom() - kTolerance);
    const bool tableSplit = units[i].table && page(bounds.top()) != last;
    const bool headingAlone = units[i].keepWithNext && i + 1 < units.size() &&
                              page(Bounds(document, units[i + 1]).top() + kTolerance) > last;
    if (!tableSplit && !headingAlone) continue;
    std::size_t start = i;
    while (start > 0 && units[start - 1].keepWithNext) --start;
    for (; start <= i; ++start) {
      const double top = Bounds(document, units[start]).top();
      const bool atPageTop = top - page(top) * pageHeight < kTolerance;
      if (!atPageTop && bounds.bottom() - top <= pageHeight) break;
    }
    if (start > i) continue;
    BreakPageBefore(units[start]);
  }
}

// The document written into `text` and laid out; the picture of each place.
std::vector<std::shared_ptr<const richdoc::Picture>> Build(QTextDocument* text, const richdoc::Document& document,
                                                           const richdoc::StyleSheet& styles,
                                                           const LayoutOptions& options) {
  text->setUndoRedoEnabled(false);
  text->setDocumentMargin(0);
  QFont base(QStringLiteral("Tahoma"));
  base.setPixelSize(11);
  text->setDefaultFont(base);
  QTextFrameFormat root = text->rootFrame()->frameFormat();
  root.setLeftMargin(options.leftMargin);
  root.setRightMargin(options.rightMargin);
  text->rootFrame()->setFrameFormat(root);
  if (options.pageHeight > 0 && options.textWidth > 0) {
    text->setPageSize(QSizeF(options.textWidth, options.pageHeight));
  } else if (options.textWidth > 0) {
    text->setTextWidth(options.textWidth);
  }
  Builder builder(*text, styles, options);
  builder.Build(document);
  if (options.pageHeight > 0 && options.textWidth > 0) KeepTogether(*text, builder.Units(), options.pageHeight);
  return builder.Places();
}

// The job's page for the text laid out on it.
LayoutOptions PaperOptions(const TPrintJob& job, const PictureImages& images) {
  const PageGeometry page = PageOf(job);
  LayoutOptions options;
  options.textWidth = page.text.width();
  options.pageHeight = page.text.height();
  options.pictureImage = images;
  options.withoutPixels = !images;
  options.leftMargin = std::max(job.leftMarginPx, 0);
  options.rightMargin = std::max(job.rightMarginPx, 0);
  return options;
}

const richdoc::Document& DocumentOf(const TPrintJob& job) {
  static const richdoc::Document kEmpty;
  return job.document ? *job.document : kEmpty;
}

const richdoc::StyleSheet& StylesOf(const TPrintJob& job) {
  static const richdoc::StyleSheet kPlain;
  return job.styles ? *job.styles : kPlain;
}

// Paints the pages of the text, laid out on the job's pages, on the printer: one sheet a page.
bool DrawPages(QTextDocument& text, const TPrintJob& job, QPrinter& printer) {
  const PageGeometry page = PageOf(job);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Pictures go into a PDF without loss (Qt would compress them as JPEG).
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const double scale = printer.resolution() / kScreenDpi;
  const int pages = text.pageCount();
  for (int p = 0; p < pages; ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    painter.save();
    painter.scale(scale, scale);
    painter.translate(page.marginLeft, page.marginTop);
    const QRectF visible(0, p * page.text.height(), page.text.width(), page.text.height());
    painter.setClipRect(QRectF(QPointF(0, 0), page.text));
    painter.translate(0, -visible.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = visible;
    context.palette.setColor(QPalette::Text, Qt::black);
    text.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return painter.end();
}

// A text whose pictures are drawn from the images the painting under way hands it, one for each
// place: laid out once, it is painted at every zoom of a preview, with screen or print rasters,
// and on paper.
class PaintedText : public QTextDocument {
 public:
  // The image of place n is (*images)[n - 1]; null outside a painting.
  const std::vector<QImage>* images = nullptr;

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    const QString text = name.toString();
    if (type == QTextDocument::ImageResource && images != nullptr && text.startsWith(kPictureName)) {
      bool number = false;
      const qsizetype place = text.mid(kPictureName.size()).toLongLong(&number);
      if (number && place >= 1 && place <= static_cast<qsizetype>(images->size()))
        return images->at(static_cast<std::size_t>(place - 1));
    }
    return QTextDocument::loadResource(type, name);
  }
};

// A job laid out on its pages, without pixels: each picture takes its place by its size.
class LaidOutPages final : public TPages {
 public:
  explicit LaidOutPages(const TPrintJob& job)
      : document_(job.document),
        styles_(job.styles),
        marginsMm_{job.marginLeftMm, job.marginRightMm, job.marginTopMm, job.marginBottomMm},
        marginsPx_{job.leftMarginPx, job.rightMarginPx},
        text_(std::make_unique<PaintedText>()) {
    places_ = Build(text_.get(), DocumentOf(job), StylesOf(job), PaperOptions(job, {}));
  }

  int Count() const override { return text_->pageCount(); }

  // Laid out from the job's document in its styles on its page.
  bool MadeFor(const TPrintJob& job) const {
    return job.document == document_ && job.styles == styles_ &&
           marginsMm_ == std::array{job.marginLeftMm, job.marginRightMm, job.marginTopMm, job.marginBottomMm} &&
           marginsPx_ == std::array{job.leftMarginPx, job.rightMarginPx};
  }

  // The image of each place; empty when some picture has none (a picture without an image is left
  // out, and what follows it moves up: those pages are laid out anew).
  std::vector<QImage> Images(const PictureImages& images) const {
    std::vector<QImage> shown;
    shown.reserve(places_.size());
    for (const auto& picture : places_) {
      shown.push_back(images(*picture));
      if (shown.back().isNull()) return {};
    }
    return shown;
  }

  bool Draw(const std::vector<QImage>& images, const TPrintJob& job, QPrinter& printer) const {
    text_->images = &images;
    const bool drawn = DrawPages(*text_, job, printer);
    text_->images = nullptr;
    return drawn;
  }

  bool HasPictures() const { return !places_.empty(); }

 private:
  const richdoc::Document* document_;
  const richdoc::StyleSheet* styles_;
  std::array<int, 4> marginsMm_;
  std::array<int, 2> marginsPx_;
  // The pictures are kept with the pages: the document may change or go while they are shown.
  std::vector<std::shared_ptr<const richdoc::Picture>> places_;
  std::unique_ptr<PaintedText> text_;
};

}  // namespace

std::unique_ptr<QTextDocument> BuildTextDocument(const richdoc::Document& document, const richdoc::StyleSheet& styles,
                                                 const LayoutOptions& options) {
  auto text = std::make_unique<QTextDocument>();
  Build(text.get(), document, styles, options);
  return text;
}

PageGeometry PageOf(const TPrintJob& job) {
  PageGeometry page;
  page.paper = QSizeF(MmToPixels(kA4WidthMm), MmToPixels(kA4HeightMm));
  page.marginLeft = MmToPixels(job.marginLeftMm);
  page.marginTop = MmToPixels(job.marginTopMm);
  page.text = QSizeF(std::max(page.paper.width() - page.marginLeft - MmToPixels(job.marginRightMm), 50.0),
                     std::max(page.paper.height() - page.marginTop - MmToPixels(job.marginBottomMm), 50.0));
  return page;
}

std::unique_ptr<QTextDocument> PaginatedDocument(const TPrintJob& job, const PictureImages& images) {
  return BuildTextDocument(DocumentOf(job), StylesOf(job), PaperOptions(job, images));
}

int CountPages(const TPrintJob& job) { return LayOutPages(job)->Count(); }

std::shared_ptr<const TPages> LayOutPages(const TPrintJob& job) {
  if (!job.document || job.document->IsEmpty()) return CountedPages(0);
  return std::make_shared<LaidOutPages>(job);
}

bool PaintPages(const TPrintJob& job, QPrinter& printer, const PictureImages& images) {
  if (!job.document || job.document->IsEmpty()) return false;
  PictureImages drawn = images;
  std::map<const richdoc::Picture*, QImage> paper;
  if (!drawn) {
    // Paper never shows screen pixels in place of a print raster: every one decoded before the
    // pages are painted.
    paper = DecodePaperImages(*job.document);
    drawn = [&paper](const richdoc::Picture& picture) {
      const auto found = paper.find(&picture);
      return found != paper.end() ? found->second : PaperImage(picture);
    };
  }
  // The pages the engine laid out for this job, else the job laid out now.
  auto pages = std::dynamic_pointer_cast<const LaidOutPages>(job.pages);
  if (!pages || !pages->MadeFor(job)) pages = std::make_shared<LaidOutPages>(job);
  const std::vector<QImage> shown = pages->Images(drawn);
  if (shown.empty() && pages->HasPictures()) return DrawPages(*PaginatedDocument(job, drawn), job, printer);
  return pages->Draw(shown, job, printer);
}

bool PrintToPdf(const TPrintJob& job, const QString& fileName, const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  printer.setDocName(title);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  return PaintPages(job, printer);
}

QImage RenderDocument(const richdoc::Document& document, const richdoc::StyleSheet& styles, int width) {
  LayoutOptions options;
  options.textWidth = std::max(width, 1);
  const std::unique_ptr<QTextDocument> text = BuildTextDocument(document, styles, options);
  const QSizeF size = text->documentLayout()->documentSize();
  QImage image(std::max(width, 1), std::max(1, static_cast<int>(std::ceil(size.height()))), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  text->documentLayout()->draw(&painter, context);
  painter.end();
  return image;
}

}  // namespace pelvarn::qtdoc
