#include "platform/qtdoc/PrintRasters.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "platform/richdoc/BandWork.h"

namespace pelvarn::qtdoc {

namespace {

void AddPictures(const richdoc::Paragraph& paragraph, std::set<const richdoc::Picture*>& seen,
                 std::vector<std::shared_ptr<const richdoc::Picture>>& pictures) {
  for (const richdoc::Item& item : paragraph.items) {
    const auto* picture = std::get_if<richdoc::PictureItem>(&item);
    if (picture == nullptr || !picture->picture || picture->picture->IsEmpty()) continue;
    if (seen.insert(picture->picture.get()).second) pictures.push_back(picture->picture);
  }
}

QImage Decoded(const std::vector<std::uint8_t>& bytes, const char* format) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), format);
}

// Pixels of the program's PNG reader as a Qt image of the format Qt's own PNG reader gives for an
// RGB file, so that paper shows the same pixels whichever decoded them.
QImage ToQImage(const richdoc::Image& image) {
  const QImage rgb(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
  return rgb.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::vector<std::shared_ptr<const richdoc::Picture>> PicturesInOrder(const richdoc::Document& document) {
  std::vector<std::shared_ptr<const richdoc::Picture>> pictures;
  std::set<const richdoc::Picture*> seen;
  for (const richdoc::Block& block : document.Blocks()) {
    if (const auto* paragraph = std::get_if<richdoc::Paragraph>(&block)) {
      AddPictures(*paragraph, seen, pictures);
    } else if (const auto* box = std::get_if<richdoc::Box>(&block)) {
      for (const richdoc::Paragraph& p : box->paragraphs) AddPictures(p, seen, pictures);
    } else if (const auto* table = std::get_if<richdoc::Table>(&block)) {
      for (int r = 0; r < table->RowCount(); ++r)
        for (int c = 0; c < table->ColumnCount(); ++c)
          for (const richdoc::Paragraph& p : table->Cell(r, c).paragraphs) AddPictures(p, seen, pictures);
    }
  }
  return pictures;
}

QImage PaperImage(const richdoc::Picture& picture) {
  if (picture.HasPrintRaster()) {
    try {
      return ToQImage(richdoc::ReadPng(picture.PrintPng()));
    } catch (const std::exception&) {
      // a raster that cannot be read, or no memory for it: the picture as it is without one
    }
  }
  if (!picture.Png().empty()) return Decoded(picture.Png(), "PNG");
  return Decoded(picture.Jpeg(), "JPEG");
}

QImage ScreenImage(const richdoc::Picture& picture) { return Decoded(picture.Jpeg(), "JPEG"); }

QImage ScaledToZoom(const QImage& image, const richdoc::Picture& picture, double zoom) {
  if (zoom <= 0 || image.isNull()) return image;
  const QSize onScreen(std::max(1, static_cast<int>(std::lround(picture.width * zoom))),
                       std::max(1, static_cast<int>(std::lround(picture.height * zoom))));
  return image.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What the reading and its tasks share: the tasks may still run on the shared threads while the
// reading ends, until its BandWork has waited for them.
struct PrintRasterReading::Shared {
  std::vector<std::shared_ptr<const richdoc::Picture>> pictures;
  double zoom = 0;
  std::atomic<bool> cancelled{false};
  std::atomic<std::size_t> decoded{0};
  std::mutex mutex;
  std::map<const richdoc::Picture*, QImage> ready;  // decoded, not taken yet

  void Decode(std::size_t i) {
    if (!cancelled) {
      const richdoc::Picture& picture = *pictures[i];
      QImage image = ScaledToZoom(PaperImage(picture), picture, zoom);
      std::lock_guard lock(mutex);
      ready[&picture] = std::move(image);
    }
    ++decoded;
  }
};

PrintRasterReading::PrintRasterReading(const richdoc::Document& document, double zoom)
    : shared_(std::make_shared<Shared>()) {
  shared_->pictures = PicturesInOrder(document);
  shared_->zoom = zoom;
  Shared* shared = shared_.get();
  work_ = std::make_unique<richdoc::BandWork>(shared->pictures.size(), [shared](std::size_t i) { shared->Decode(i); });
}

double PrintRasterReading::Zoom() const { return shared_->zoom; }

PrintRasterReading::~PrintRasterReading() {
  shared_->cancelled = true;
  work_.reset();
}

std::map<const richdoc::Picture*, QImage> PrintRasterReading::TakeDecoded() {
  std::lock_guard lock(shared_->mutex);
  return std::exchange(shared_->ready, {});
}

bool PrintRasterReading::Done() const { return shared_->decoded == shared_->pictures.size(); }

void PrintRasterReading::Wait() { work_->Wait(); }

std::map<const richdoc::Picture*, QImage> DecodePaperImages(const richdoc::Document& document) {
  PrintRasterReading reading(document, 0);
  reading.Wait();
  return reading.TakeDecoded();
}

}  // namespace pelvarn::qtdoc
