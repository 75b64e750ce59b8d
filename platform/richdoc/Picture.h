#pragma once
// Pictures of report documents.
//
// A picture enters a document as encoded data, made when it is added, so the document does not
// change when the file it came from changes later:
//   jpeg      what the screen shows (a bitmap is compressed with libjpeg-turbo, a JPEG file is
//             kept as it is);
//   png       the bitmap's pixels without loss (libpng), for printing and saving;
//   printPng  where the picture has a print-resolution raster (a PNG file made from the same
//             source at several times the screen resolution), that file, shown on paper at the
//             picture's screen size, so formulas print as sharp as the text around them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelvarn::richdoc {

// A file that exists but cannot be read as a picture of its kind. what() names the file and the
// fault.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pixels as 8-bit red, green, blue triples, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
};

// A Windows bitmap (BMP) in memory: 1, 4 and 8 bits with a colour table, 16, 24 and 32 bits,
// uncompressed or with colour masks, rows bottom-up or top-down. An alpha channel given by the
// header is blended over white, the colour of the page. Throws PictureError for anything else
// (run-length compression, a truncated or malformed file). A bitmap of width or height 0 gives
// an empty image.
Image ReadBmp(std::span<const std::uint8_t> bytes);

// The image as a baseline JPEG of the given quality (0..100), deterministic for equal input.
// Throws PictureError for an empty image.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = 90);

struct PictureSize {
  int width = 0;
  int height = 0;
};
// The pixel size in a JPEG header; throws PictureError when the data is no JPEG.
PictureSize ReadJpegSize(std::span<const std::uint8_t> jpeg);

// The image as an 8-bit RGB PNG, deterministic for equal input. Throws PictureError for an empty
// image.
std::vector<std::uint8_t> EncodePng(const Image& image);
// The pixel size in a PNG header; throws PictureError when the data is no PNG.
PictureSize ReadPngSize(std::span<const std::uint8_t> png);
// A PNG file in memory as 8-bit RGB, transparency blended over white. Throws PictureError when
// it is no PNG.
Image ReadPng(std::span<const std::uint8_t> png);

struct Picture {
  std::string name;        // the file name without its folder, or the name given by the caller
  std::string sourcePath;  // the file it came from; empty for a picture made in memory
  int width = 0;           // pixels
  int height = 0;
  std::vector<std::uint8_t> jpeg;  // empty when the picture is empty
  std::vector<std::uint8_t> png;   // the pixels without loss; empty for a JPEG file
  int printWidth = 0;              // pixels of the print-resolution raster
  int printHeight = 0;
  std::vector<std::uint8_t> printPng;  // empty when the picture has none

  bool IsEmpty() const { return width <= 0 || height <= 0 || jpeg.empty(); }
  bool HasPrintRaster() const { return !printPng.empty(); }

  // A bitmap file made into a picture. Nothing (a null pointer) when no file exists at the path;
  // throws PictureError when the file cannot be read as a bitmap. A bitmap of width or height 0
  // gives an empty picture. With `printPath` naming an existing PNG file, that file is the
  // picture's print-resolution raster (PictureError when it is no PNG).
  static std::shared_ptr<const Picture> FromBmpFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& printPath = {});
  // A JPEG file as it stands. Nothing when no file exists at the path; throws PictureError when
  // the file is no JPEG.
  static std::shared_ptr<const Picture> FromJpegFile(const std::filesystem::path& path);
  // Pixels drawn in memory, compressed now. An empty image gives an empty picture. With
  // `printImage`, the same drawing at print resolution becomes the picture's print raster.
  static std::shared_ptr<const Picture> FromImage(const Image& image, std::string name,
                                                  const Image* printImage = nullptr);
};

inline constexpr int kJpegQuality = 90;

}  // namespace pelvarn::richdoc
