#pragma once
// Pictures of report documents.
//
// A picture enters a document with its data read when it is added, so the document does not
// change when the file it came from changes later:
//   Jpeg()    what the screen shows (a bitmap compressed with libjpeg-turbo, a JPEG file kept as
//             it is);
//   Png()     the bitmap's pixels without loss (libpng), for printing and saving;
//   printPng  where the picture has a print-resolution raster (a PNG file made from the same
//             source at several times the screen resolution, or a drawing composed at that
//             resolution), shown on paper at the picture's screen size, so formulas print as sharp
//             as the text around them.
// A report holds hundreds of pictures that only a window shows or only a file keeps: the pixels of
// a bitmap file, its JPEG and its PNG are made when first asked for, once (from any thread).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pelvarn::richdoc {

// A file that exists but cannot be read as a picture of its kind. what() names the file and the
// fault.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The allocator of pixel buffers: a buffer sized by resize or by its constructor keeps the bytes
// it was given as they are, rather than zeroed first (each reader of a picture writes every byte of
// the buffer it sizes, megabytes for a print raster). Values given (assign, fill) are written.
template <class T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) noexcept { return true; }
};
using PixelBytes = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

// Pixels as 8-bit red, green, blue triples, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  PixelBytes rgb;  // width * height * 3 bytes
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

// What a PNG holds, which decides the row filter that compresses it best: a drawing (line work
// and text on white, where a row mostly repeats the one above: libpng's UP filter) or any other
// picture (libpng's choice among the five filters on every row, slower). A stored drawing is a
// drawing kept in a file to be read many times (the print rasters of the program's pictures):
// its bands of rows are deflated at zlib's best level each on its own, and a table of them (the
// private chunk "bnDS", which other readers pass over) lets ReadPng inflate them on threads of
// their own.
enum class PngContent { Drawing, StoredDrawing, Any };

// The image as an 8-bit RGB PNG, deterministic for equal input. Throws PictureError for an empty
// image.
std::vector<std::uint8_t> EncodePng(const Image& image, PngContent content = PngContent::Any);
// The pixel size in a PNG header; throws PictureError when the data is no PNG.
PictureSize ReadPngSize(std::span<const std::uint8_t> png);
// A PNG file in memory as 8-bit RGB, transparency blended over white. Throws PictureError when
// it is no PNG.
Image ReadPng(std::span<const std::uint8_t> png);
class BandWork;

// A drawing's PNG (EncodePng with PngContent::Drawing, the same bytes) encoded on the shared
// threads from now on while the caller goes on; the future gives it, empty when it cannot be made.
std::shared_future<std::vector<std::uint8_t>> EncodeDrawingAside(Image image);

// PNG files in memory decoded on the shared picture threads while the caller goes on (ReadPng's
// pixels): a stored drawing band by band, any other PNG whole. The bytes stay as they are until
// the reading is over (Take or the end of the object).
class PngReading {
 public:
  explicit PngReading(const std::vector<std::span<const std::uint8_t>>& pngs);
  ~PngReading();
  PngReading(const PngReading&) = delete;
  PngReading& operator=(const PngReading&) = delete;

  // The picture of the i-th file, once the caller has read what the threads had not taken yet and
  // they are done; nothing when it is no PNG or cannot be read.
  std::optional<Image> Take(std::size_t i);

 private:
  struct File;
  std::vector<std::unique_ptr<File>> files_;
  std::vector<std::pair<std::size_t, std::size_t>> items_;  // each file's parts: (file, part)
  std::unique_ptr<BandWork> work_;  // last: done before what it works on goes
};

// An 8-bit RGB PNG without interlacing and without the chunks that change its colours
// (transparency, gamma, colour profile and the like), its critical chunks whole: any reader shows
// the colours of its rows as they are, ReadPng's. Its image data is not inflated here.
bool IsPlainRgbPng(std::span<const std::uint8_t> png);

struct Picture {
  std::string name;        // the file name without its folder, or the name given by the caller
  std::string sourcePath;  // the file it came from; empty for a picture made in memory
  int width = 0;           // pixels
  int height = 0;
  int printWidth = 0;      // pixels of the print-resolution raster
  int printHeight = 0;
  std::vector<std::uint8_t> printPng;  // empty when the picture has none

  Picture() = default;
  // A copy has the same pixels and data; it makes its own encodings.
  Picture(const Picture& other);
  Picture& operator=(const Picture&) = delete;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool HasPrintRaster() const { return !PrintPng().empty(); }
  // The print raster of a drawing composed in memory is being encoded, or its PNG has not been
  // asked for yet: PrintPng() may wait.
  bool PrintPngPending() const {
    return printPngMade_.valid() && printPngMade_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }
  // The print raster's PNG: `printPng`, or for a drawing composed in memory its encoding, which
  // runs on the shared picture threads from FromImage on (waited for here; empty when it failed).
  const std::vector<std::uint8_t>& PrintPng() const {
    return printPngMade_.valid() ? printPngMade_.get() : printPng;
  }
  // What the screen shows; empty when the picture is empty.
  const std::vector<std::uint8_t>& Jpeg() const;
  // The pixels without loss; empty for a JPEG file and for an empty picture.
  const std::vector<std::uint8_t>& Png() const;

  // A bitmap file made into a picture. Nothing (a null pointer) when no file exists at the path;
  // throws PictureError when the file cannot be read as a bitmap. A bitmap of width or height 0
  // gives an empty picture. With `printPath` naming an existing PNG file, that file is the
  // picture's print-resolution raster (PictureError when it is no PNG).
  static std::shared_ptr<const Picture> FromBmpFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& printPath = {});
  // The same, the print raster given as a PNG file's bytes as they stand (none when empty).
  // PictureError when they are no PNG.
  static std::shared_ptr<const Picture> FromBmpFileWithPrintPng(const std::filesystem::path& path,
                                                                std::vector<std::uint8_t> printPng);
  // A JPEG file as it stands. Nothing when no file exists at the path; throws PictureError when
  // the file is no JPEG.
  static std::shared_ptr<const Picture> FromJpegFile(const std::filesystem::path& path);
  // Pixels drawn in memory, compressed now. An empty image gives an empty picture. With
  // `printImage`, the same drawing at print resolution becomes the picture's print raster.
  static std::shared_ptr<const Picture> FromImage(const Image& image, std::string name,
                                                  const Image* printImage = nullptr);
  // The same, the screen pixels and the print raster taken over, the raster encoded on the shared
  // picture threads while the caller goes on (the report goes on writing while its sketch is
  // compressed).
  static std::shared_ptr<const Picture> FromImage(Image image, std::string name, Image&& printImage);
  // The same, the print raster given as a PNG file's bytes as they stand (a drawing that is one
  // stored raster and nothing else). PictureError when they are no PNG.
  static std::shared_ptr<const Picture> FromImageWithPrintPng(Image image, std::string name,
                                                              std::vector<std::uint8_t> printPng);

 private:
  // The screen pixels of a bitmap and their two encodings, each made at its first use; a bitmap
  // file's pixels are made from its bytes, kept until then.
  struct Encodings {
    std::vector<std::uint8_t> bmpFile;
    Image pixels;
    std::once_flag pixelsMade, jpegMade, pngMade;
    std::vector<std::uint8_t> jpeg, png;
  };
  void KeepPixels(Image pixels);
  static const Image& Pixels(Encodings& e);
  std::shared_future<std::vector<std::uint8_t>> printPngMade_;  // a drawing's print raster being encoded
  std::unique_ptr<Encodings> encodings_;   // null for a JPEG file and an empty picture
  std::vector<std::uint8_t> jpegFile_;     // a JPEG file as it stands
};

inline constexpr int kJpegQuality = 90;

}  // namespace pelvarn::richdoc
