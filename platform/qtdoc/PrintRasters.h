#pragma once
// The pictures of a report on paper: each drawn from its print-resolution raster where it has
// one, else from its pixels without loss, else from its screen data (a JPEG file).
//
// A report holds tens of 384-dpi rasters, megabytes of pixels each: PrintRasterReading decodes
// them on the shared picture threads (richdoc::BandWork) through the program's own PNG reader, in
// the order the pictures stand in the document, while the caller goes on. A preview shows its
// pages at once from the screen rasters and takes each picture's paper image as it comes; the
// printer waits for them all. A picture is drawn at its own size whatever its image, so the pages
// break at the same places from either.

#include <QImage>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/richdoc/Document.h"
#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {
class BandWork;
}

namespace pelvarn::qtdoc {

// The pictures of the document in the order they stand in it (paragraphs, table cells, boxes),
// each once.
std::vector<std::shared_ptr<const richdoc::Picture>> PicturesInOrder(const richdoc::Document& document);

// The picture as paper shows it, at its raster's own size: its print raster, its lossless pixels or
// its JPEG file decoded (a null image when none of them can be read). Any thread.
QImage PaperImage(const richdoc::Picture& picture);

// The picture's screen raster (what the report window shows); a null image when it cannot be read.
QImage ScreenImage(const richdoc::Picture& picture);

// The image scaled smoothly to the pixels the picture takes at `zoom` device pixels per 96-dpi pixel;
// the image itself for a zoom of 0 or a null image. A print preview replays its pages scaling
// pictures without smoothing, which loses the thin strokes of a formula ("=" reads as "-"): its
// pictures come to it at the size they take on the screen.
QImage ScaledToZoom(const QImage& image, const richdoc::Picture& picture, double zoom);

// The paper images of a document's pictures decoded on the shared picture threads, each scaled to
// `zoom` (ScaledToZoom). The reading keeps the pictures it reads, so the document may change or go
// while it runs. Its end lets go of the pictures not begun and waits only for those being decoded.
class PrintRasterReading {
 public:
  PrintRasterReading(const richdoc::Document& document, double zoom);
  ~PrintRasterReading();
  PrintRasterReading(const PrintRasterReading&) = delete;
  PrintRasterReading& operator=(const PrintRasterReading&) = delete;

  double Zoom() const;
  // The images decoded since the last call, taken out, by picture.
  std::map<const richdoc::Picture*, QImage> TakeDecoded();
  // Every picture decoded (and not necessarily taken yet).
  bool Done() const;
  // Decodes on this thread what the shared threads have not begun, then waits for the rest.
  void Wait();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<richdoc::BandWork> work_;  // last: done before what it works on goes
};

// Every paper image of the document, decoded together on the shared threads (the printer's).
std::map<const richdoc::Picture*, QImage> DecodePaperImages(const richdoc::Document& document);

}  // namespace pelvarn::qtdoc
