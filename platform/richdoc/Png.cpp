// PNG pictures: lossless encoding of report pictures with libpng, and the size in a PNG header.

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {

namespace {

// The deflate level of a drawing, measured on the composed connection sketches at 384 dpi: level 3
// (zlib's fast matcher) writes their reports in about 78 % of the time of level 6 for files 6.6 %
// larger; levels 1 and 2 are no faster, 4 and above take the slow matcher.
constexpr int kDrawingDeflateLevel = 3;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image, PngContent content) {
  if (image.width <= 0 || image.height <= 0) throw PictureError("empty picture");
  if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    throw PictureError("picture size does not match its pixels");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    throw PictureError("PNG compression failed: out of memory");
  }
  std::vector<std::uint8_t> out;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw PictureError("PNG compression failed");
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (content == PngContent::Drawing) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kDrawingDeflateLevel);
  }
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(image.rgb.data() + static_cast<std::size_t>(y) * stride));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Image ReadPng(std::span<const std::uint8_t> bytes) {
  ReadPngSize(bytes);
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, bytes.data(), bytes.size()))
    throw PictureError(std::string("PNG image is not valid: ") + decoded.message);
  decoded.format = PNG_FORMAT_RGB;
  Image image{static_cast<int>(decoded.width), static_cast<int>(decoded.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(decoded));
  // Transparent pixels are blended over white, the colour of the page.
  const png_color branco{255, 255, 255};
  if (!png_image_finish_read(&decoded, &branco, image.rgb.data(), 0, nullptr)) {
    png_image_free(&decoded);
    throw PictureError(std::string("PNG image is not valid: ") + decoded.message);
  }
  return image;
}

PictureSize ReadPngSize(std::span<const std::uint8_t> png) {
  // The signature, then the IHDR chunk: length, "IHDR", width, height.
  constexpr std::size_t kHeader = 8 + 4 + 4 + 4 + 4;
  if (png.size() < kHeader || std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0 ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0)
    throw PictureError("PNG image is not valid");
  const PictureSize size{static_cast<int>(BigEndian32(png, 16)), static_cast<int>(BigEndian32(png, 20))};
  if (size.width <= 0 || size.height <= 0) throw PictureError("PNG image is not valid: empty");
  return size;
}

}  // namespace pelvarn::richdoc
