// The PNG reader of the print rasters (imagens/impressao/*.png, files beside the program that a
// report copies or decodes): the size in the header, the check of a plain RGB PNG, the readers of
// stored drawings (their band table, their bands on the shared picture threads) and libpng for any
// other PNG. Whatever the bytes: a picture whose pixels fill its size, or PictureError; the same
// picture from each reading, on whichever threads it ran.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/richdoc/Picture.h"

namespace {

bool Whole(const pelvarn::richdoc::Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.rgb.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
}

bool Same(const pelvarn::richdoc::Image& a, const pelvarn::richdoc::Image& b) {
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pelvarn::richdoc;
  const std::span<const std::uint8_t> png(data, size);
  (void)IsPlainRgbPng(png);
  std::optional<PictureSize> header;
  try {
    header = ReadPngSize(png);
  } catch (const PictureError&) {
  }
  std::optional<Image> read;
  try {
    read = ReadPng(png);
  } catch (const PictureError&) {
  }
  if (read && (!header || !Whole(*read) || read->width != header->width || read->height != header->height))
    __builtin_trap();
  // Two readings of the same file at once, their parts shared by the picture threads: what the
  // fast reader gives is the same each time and is ReadPng's picture.
  PngReading reading({png, png});
  const std::optional<Image> first = reading.Take(0), second = reading.Take(1);
  if (first.has_value() != second.has_value()) __builtin_trap();
  if (first && (!read || !Same(*first, *second) || !Same(*first, *read))) __builtin_trap();
  return 0;
}
