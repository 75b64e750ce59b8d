// Bitmaps as the picture pipeline writes them (Qt's BMP writer) read back pixel for pixel.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {
namespace {

std::vector<std::uint8_t> SaveAsBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "BMP"));
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

TEST(RichdocQtBitmap, BitmapsWrittenByQtReadPixelForPixel) {
  QImage rgb(7, 5, QImage::Format_RGB32);
  QImage argb(7, 5, QImage::Format_ARGB32);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      rgb.setPixel(x, y, qRgb(x * 36, y * 60, (x * y * 13) % 256));
      argb.setPixel(x, y, qRgba(x * 36, y * 60, 200, x == 0 ? 255 : y * 60));
    }
  }
  QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
  QImage mono = rgb.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);

  struct Case {
    const char* what;
    QImage image;
  };
  const Case cases[] = {{"RGB32", rgb}, {"ARGB32", argb}, {"Indexed8", indexed}, {"Mono", mono}};
  for (const Case& c : cases) {
    const Image read = ReadBmp(SaveAsBmp(c.image));
    ASSERT_EQ(read.width, 7) << c.what;
    ASSERT_EQ(read.height, 5) << c.what;
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        // Qt writes 24-bit bitmaps (and 8 or 1 bit with a colour table): alpha is not kept.
        const QRgb expected = c.image.pixel(x, y) | 0xFF000000u;
        const std::size_t at = static_cast<std::size_t>((y * 7 + x) * 3);
        EXPECT_EQ(qRgb(read.rgb[at], read.rgb[at + 1], read.rgb[at + 2]), expected)
            << c.what << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace pelvarn::richdoc
