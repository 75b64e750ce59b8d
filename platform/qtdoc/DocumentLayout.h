#pragma once
// Report documents in Qt: a richdoc::Document made into a QTextDocument, laid out on pages,
// painted and printed.
//
// Everything is laid out in screen pixels at 96 per inch, as the report windows measure: font
// sizes in points become pixel sizes (8 points are 11 pixels), pictures keep their pixel sizes,
// tables their best widths. Printing scales these pixels to the printer's resolution, so a page
// looks the same on screen, in the preview and on paper.
//
// What each block becomes:
//   Paragraph  a text block with the paragraph style's alignment, indents, spacing; text items
//              in their text styles, pictures as inline images (middle or baseline aligned)
//   Table      a QTextTable with the table's column widths, padding, spacing, cell colours,
//              merged cells and the borders the table draws (Table::DrawnBorders)
//   Box        a frame with the box's border, background, padding and width
//   Rule       an empty block that draws a horizontal line
//
// The page: A4, with the print job's margins in millimetres, the document's own left and right
// margins inside them.

#include <QImage>
#include <QSizeF>

#include <functional>
#include <memory>

#include "platform/qtdoc/DocumentPrinting.h"
#include "platform/richdoc/Document.h"
#include "platform/richdoc/Styles.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace pelvarn::qtdoc {

inline constexpr double kScreenDpi = 96.0;

struct LayoutOptions {
  // Width of the text, margins included (pixels); 0: no fixed width.
  double textWidth = 0;
  int leftMargin = 0;
  int rightMargin = 0;
  // Page height for pagination (pixels); 0: one endless page.
  double pageHeight = 0;
  // Where the pictures' pixels come from: their screen data when this is empty, else this
  // function's image of each (paper: PaperImage; a preview: the images at its zoom). A picture
  // whose image is null is left out.
  std::function<QImage(const richdoc::Picture&)> pictureImage;
  // Pictures take their places without pixels (pages counted, nothing painted).
  bool withoutPixels = false;
};

// The document as a QTextDocument (owned by the caller).
std::unique_ptr<QTextDocument> BuildTextDocument(const richdoc::Document& document, const richdoc::StyleSheet& styles,
                                                 const LayoutOptions& options);

// The page of a print job, in 96-dpi pixels.
struct PageGeometry {
  QSizeF paper;       // the whole sheet
  double marginLeft = 0;
  double marginTop = 0;
  QSizeF text;        // the area inside the page margins
};
PageGeometry PageOf(const TPrintJob& job);

// The image a page draws for a picture (LayoutOptions::pictureImage).
using PictureImages = std::function<QImage(const richdoc::Picture&)>;

// The job's document laid out on its pages (the QTextDocument is paginated, for paper), its
// pictures drawn from `images`; without them, placed without pixels.
std::unique_ptr<QTextDocument> PaginatedDocument(const TPrintJob& job, const PictureImages& images = {});

// Pages of a job; 0 for an empty document. No picture is decoded: each takes its place by its size.
int CountPages(const TPrintJob& job);

// The job laid out on its pages as CountPages lays it out, kept to be painted (by PaintPages, as
// the job's pages) as often as asked, each time with the pictures' images of that painting.
std::shared_ptr<const TPages> LayOutPages(const TPrintJob& job);

// Paints every page of the job on the printer (or a preview of one), one sheet per page, with a
// new page between sheets. The printer's page must be the whole sheet (full-page mode). False
// when the printer could not be painted on.
// The pages are the job's own when LayOutPages made them for this job, else the job is laid out
// now. The pictures are drawn from `images` (a preview's, at its zoom); without them, from their
// paper images, every print raster decoded first. A picture whose image is null is left out, and
// the pages are then laid out anew around the pictures that have one.
bool PaintPages(const TPrintJob& job, QPrinter& printer, const PictureImages& images = {});

// Writes the job as a PDF file through QPrinter; false when the file could not be written.
bool PrintToPdf(const TPrintJob& job, const QString& fileName, const QString& title);

// The document laid out at the given text width and painted on white (for tests and thumbnails).
QImage RenderDocument(const richdoc::Document& document, const richdoc::StyleSheet& styles, int width);

}  // namespace pelvarn::qtdoc
