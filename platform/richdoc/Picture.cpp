#include "platform/richdoc/Picture.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/sys/FileRead.h"

namespace pelvarn::richdoc {

namespace {

// ---------------------------------------------------------------------------------------------
// BMP

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;
// The bits of a pixel stored as its blue, green and red bytes.
constexpr int kBitsRgb = 24;
constexpr std::int64_t kMaxSide = JPEG_MAX_DIMENSION;  // what a JPEG picture can hold

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::uint16_t U16(std::uint64_t offset) const {
    Require(offset, 2);
    return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }
  std::uint32_t U32(std::uint64_t offset) const {
    Require(offset, 4);
    return static_cast<std::uint32_t>(bytes_[offset]) | (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
  }
  std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
  std::uint8_t U8(std::uint64_t offset) const {
    Require(offset, 1);
    return bytes_[offset];
  }

 private:
  void Require(std::uint64_t offset, std::uint64_t count) const {
    if (!Has(offset, count)) throw PictureError("truncated file");
  }
  std::span<const std::uint8_t> bytes_;
};

// One colour channel described by a bit mask of a 16- or 32-bit pixel.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t maximum = 0;

  explicit Channel(std::uint32_t m) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    maximum = mask >> shift;
    if ((maximum & (maximum + 1)) != 0) throw PictureError("colour mask is not one run of bits");
  }
  std::uint8_t Value(std::uint32_t pixel, std::uint8_t absent) const {
    if (mask == 0) return absent;
    const std::uint64_t v = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((v * 255 + maximum / 2) / maximum);
  }
};

struct BmpHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive; topDown tells the row order
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  std::uint64_t paletteOffset = 0;
  int paletteEntrySize = 4;
  std::uint64_t paletteCount = 0;
  std::uint64_t dataOffset = 0;
};

BmpHeader ReadBmpHeader(const ByteReader& in) {
  if (!in.Has(0, 2) || in.U8(0) != 'B' || in.U8(1) != 'M') throw PictureError("no BM signature");
  BmpHeader h;
  h.dataOffset = in.U32(10);
  const std::uint32_t infoSize = in.U32(14);
  const std::uint64_t info = 14;
  std::uint64_t colourCount = 0;
  if (infoSize == 12) {  // the old core header
    h.width = in.U16(info + 4);
    h.height = in.U16(info + 6);
    h.bitCount = in.U16(info + 10);
    h.paletteEntrySize = 3;
  } else if (infoSize >= 40) {
    h.width = in.I32(info + 4);
    const std::int64_t height = in.I32(info + 8);
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bitCount = in.U16(info + 14);
    h.compression = in.U32(info + 16);
    colourCount = in.U32(info + 32);
    if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
      // A 40-byte header is followed by the masks; the longer headers hold them in that place.
      const int maskCount = h.compression == kBiAlphaBitfields ? 4 : 3;
      const int headerMasks = infoSize >= 56 ? 4 : infoSize >= 52 ? 3 : 0;
      const std::uint64_t maskOffset = info + 40;
      for (int i = 0; i < std::max(maskCount, headerMasks); ++i) h.masks[i] = in.U32(maskOffset + 4 * i);
      if (headerMasks == 0) h.paletteOffset = maskOffset + 4 * maskCount;
    }
  } else {
    throw PictureError("unknown header size " + std::to_string(infoSize));
  }
  if (h.paletteOffset == 0) h.paletteOffset = info + infoSize;
  if (h.width < 0) throw PictureError("negative width");
  if (h.width > kMaxSide || h.height > kMaxSide) throw PictureError("picture too large");

  switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
      if (h.compression != kBiRgb) throw PictureError("compressed bitmaps are not supported");
      h.paletteCount = colourCount != 0 ? colourCount : (std::uint64_t{1} << h.bitCount);
      if (h.paletteCount > 256) h.paletteCount = 256;
      break;
    case 16:
    case 32:
      if (h.compression == kBiRgb) {
        if (h.bitCount == 16) {
          h.masks[0] = 0x7C00;
          h.masks[1] = 0x03E0;
          h.masks[2] = 0x001F;
        } else {
          h.masks[0] = 0x00FF0000;
          h.masks[1] = 0x0000FF00;
          h.masks[2] = 0x000000FF;
        }
        h.masks[3] = 0;
      } else if (h.compression != kBiBitfields && h.compression != kBiAlphaBitfields) {
        throw PictureError("compressed bitmaps are not supported");
      }
      break;
    case 24:
      if (h.compression != kBiRgb) throw PictureError("compressed bitmaps are not supported");
      break;
    default:
      throw PictureError("unsupported bit count " + std::to_string(h.bitCount));
  }
  return h;
}

// Blends a colour with its alpha over the white page.
std::uint8_t OverWhite(std::uint8_t colour, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((colour * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

namespace {

// A bitmap checked whole, as ReadBmp reads it (PictureError for what it refuses), and with
// `decode` its pixels made; `size` is its pixel size.
Image ReadBmpChecked(std::span<const std::uint8_t> bytes, bool decode, PictureSize& size) {
  const ByteReader in(bytes);
  const BmpHeader h = ReadBmpHeader(in);
  Image image;
  if (h.width == 0 || h.height == 0) return image;

  struct Rgb {
    std::uint8_t r, g, b;
  };
  std::vector<Rgb> palette;
  for (std::uint64_t i = 0; i < h.paletteCount; ++i) {
    const std::uint64_t at = h.paletteOffset + i * static_cast<std::uint64_t>(h.paletteEntrySize);
    if (!in.Has(at, static_cast<std::uint64_t>(h.paletteEntrySize))) throw PictureError("truncated colour table");
    palette.push_back(Rgb{in.U8(at + 2), in.U8(at + 1), in.U8(at)});
  }

  const std::uint64_t stride = (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.bitCount) + 31) / 32 * 4;
  const std::uint64_t height = static_cast<std::uint64_t>(h.height);
  // The padding after the last row is often left out; the pixels themselves must be there.
  const std::uint64_t lastRowBytes = (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.bitCount) + 7) / 8;
  if (!in.Has(h.dataOffset, stride * (height - 1) + lastRowBytes)) throw PictureError("truncated pixel data");

  const Channel channels[4] = {Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2]), Channel(h.masks[3])};
  size = PictureSize{static_cast<int>(h.width), static_cast<int>(h.height)};
  if (!decode) return image;
  const int pixelBytes = h.bitCount / 8;
  auto pixelAt = [&](const std::uint8_t* row, std::int64_t x) {
    const std::uint8_t* p = row + x * pixelBytes;
    std::uint32_t pixel = 0;
    for (int i = pixelBytes - 1; i >= 0; --i) pixel = (pixel << 8) | p[i];
    return pixel;
  };
  auto rowAt = [&](std::uint64_t y) {
    const std::uint64_t fileRow = h.topDown ? y : height - 1 - y;
    return bytes.data() + h.dataOffset + fileRow * stride;
  };
  // An alpha channel that is zero everywhere was left unused by the writer: the picture is opaque.
  bool hasAlpha = false;
  if (h.masks[3] != 0) {
    for (std::uint64_t y = 0; y < height && !hasAlpha; ++y) {
      for (std::int64_t x = 0; x < h.width && !hasAlpha; ++x) hasAlpha = (pixelAt(rowAt(y), x) & h.masks[3]) != 0;
    }
  }

  image.width = static_cast<int>(h.width);
  image.height = static_cast<int>(h.height);
  image.rgb.resize(static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.height) * 3);
  std::uint8_t* out = image.rgb.data();
  if (h.bitCount == kBitsRgb) {
    // Rows of blue, green and red bytes: each pixel's three in the other order.
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(h.width) * 3;
    for (std::uint64_t y = 0; y < height; ++y) {
      const std::uint8_t* row = rowAt(y);
      for (const std::uint8_t* p = row; p != row + rowBytes; p += 3, out += 3) {
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
      }
    }
    return image;
  }
  for (std::uint64_t y = 0; y < height; ++y) {
    const std::uint8_t* row = rowAt(y);
    for (std::int64_t x = 0; x < h.width; ++x) {
      std::uint8_t r = 0, g = 0, b = 0;
      switch (h.bitCount) {
        case 1:
        case 4:
        case 8: {
          const std::uint64_t bit = static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(h.bitCount);
          const int shift = 8 - h.bitCount - static_cast<int>(bit % 8);
          const std::size_t index = (row[bit / 8] >> shift) & ((1u << h.bitCount) - 1);
          if (index < palette.size()) {
            r = palette[index].r;
            g = palette[index].g;
            b = palette[index].b;
          }
          break;
        }
        default: {
          const std::uint32_t pixel = pixelAt(row, x);
          r = channels[0].Value(pixel, 0);
          g = channels[1].Value(pixel, 0);
          b = channels[2].Value(pixel, 0);
          if (hasAlpha) {
            const std::uint8_t a = channels[3].Value(pixel, 255);
            r = OverWhite(r, a);
            g = OverWhite(g, a);
            b = OverWhite(b, a);
          }
          break;
        }
      }
      *out++ = r;
      *out++ = g;
      *out++ = b;
    }
  }
  return image;
}

}  // namespace

Image ReadBmp(std::span<const std::uint8_t> bytes) {
  PictureSize size;
  return ReadBmpChecked(bytes, true, size);
}

// ---------------------------------------------------------------------------------------------
// JPEG through libjpeg-turbo. The library reports a fatal error through error_exit; it must not
// return, so it jumps back to the call with longjmp, and the caller throws from there. No object
// with a destructor lives in the frames it jumps over.

namespace {

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

void InitErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.manager.output_message = IgnoreJpegMessage;
  errors.message[0] = '\0';
}

struct CompressOutput {
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

// Returns false with the library's message in errors.message when compression fails.
bool Compress(const Image& image, int quality, JpegErrors& errors, CompressOutput& output) {
  jpeg_compress_struct info;
  info.err = &errors.manager;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &output.buffer, &output.size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  info.dct_method = JDCT_ISLOW;  // the exact integer transform: the same bytes on every machine
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool ReadHeader(std::span<const std::uint8_t> jpeg, JpegErrors& errors, PictureSize& size) {
  jpeg_decompress_struct info;
  info.err = &errors.manager;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  size.width = static_cast<int>(info.image_width);
  size.height = static_cast<int>(info.image_height);
  jpeg_destroy_decompress(&info);
  return true;
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  switch (sys::ReadWholeFile(path, bytes)) {
    case sys::FileRead::Done:
      return bytes;
    case sys::FileRead::NotOpened:
      throw PictureError(path.string() + ": cannot be opened");
    case sys::FileRead::Failed:
      break;
  }
  throw PictureError(path.string() + ": cannot be read");
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
  if (image.width <= 0 || image.height <= 0) throw PictureError("empty picture");
  if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    throw PictureError("picture size does not match its pixels");
  JpegErrors errors;
  InitErrors(errors);
  CompressOutput output;
  const bool done = Compress(image, std::clamp(quality, 0, 100), errors, output);
  std::vector<std::uint8_t> jpeg;
  if (done) jpeg.assign(output.buffer, output.buffer + output.size);
  std::free(output.buffer);
  if (!done) throw PictureError(std::string("JPEG compression failed: ") + errors.message);
  return jpeg;
}

PictureSize ReadJpegSize(std::span<const std::uint8_t> jpeg) {
  if (jpeg.empty()) throw PictureError("JPEG image is not valid: no data");
  JpegErrors errors;
  InitErrors(errors);
  PictureSize size;
  if (!ReadHeader(jpeg, errors, size)) throw PictureError(std::string("JPEG image is not valid: ") + errors.message);
  return size;
}

Picture::Picture(const Picture& other)
    : name(other.name),
      sourcePath(other.sourcePath),
      width(other.width),
      height(other.height),
      printWidth(other.printWidth),
      printHeight(other.printHeight),
      printPng(other.PrintPng()),
      jpegFile_(other.jpegFile_) {
  if (other.encodings_ != nullptr) KeepPixels(Pixels(*other.encodings_));
}

void Picture::KeepPixels(Image pixels) {
  width = pixels.width;
  height = pixels.height;
  encodings_ = std::make_unique<Encodings>();
  encodings_->pixels = std::move(pixels);
  std::call_once(encodings_->pixelsMade, [] {});
}

const Image& Picture::Pixels(Encodings& e) {
  // The file was checked whole when it was read, so it decodes.
  std::call_once(e.pixelsMade, [&e] {
    e.pixels = ReadBmp(e.bmpFile);
    e.bmpFile = {};
  });
  return e.pixels;
}

const std::vector<std::uint8_t>& Picture::Jpeg() const {
  if (encodings_ == nullptr) return jpegFile_;
  Encodings& e = *encodings_;
  std::call_once(e.jpegMade, [&e] { e.jpeg = EncodeJpeg(Pixels(e), kJpegQuality); });
  return e.jpeg;
}

const std::vector<std::uint8_t>& Picture::Png() const {
  static const std::vector<std::uint8_t> none;
  if (encodings_ == nullptr) return none;
  Encodings& e = *encodings_;
  std::call_once(e.pngMade, [&e] { e.png = EncodePng(Pixels(e)); });
  return e.png;
}

std::shared_ptr<const Picture> Picture::FromBmpFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& printPath) {
  if (!FileExists(path)) return nullptr;
  std::vector<std::uint8_t> printPng;
  if (!printPath.empty() && FileExists(printPath)) {
    printPng = ReadWholeFile(printPath);
    try {
      ReadPngSize(printPng);
    } catch (const PictureError& error) {
      throw PictureError(printPath.string() + ": " + error.what());
    }
  }
  return FromBmpFileWithPrintPng(path, std::move(printPng));
}

std::shared_ptr<const Picture> Picture::FromBmpFileWithPrintPng(const std::filesystem::path& path,
                                                                std::vector<std::uint8_t> printPng) {
  if (!FileExists(path)) return nullptr;
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  PictureSize size;
  try {
    ReadBmpChecked(bytes, false, size);
  } catch (const PictureError& error) {
    throw PictureError(path.string() + ": Bitmap image is not valid (" + error.what() + ")");
  }
  auto picture = std::make_shared<Picture>();
  picture->name = path.filename().string();
  picture->sourcePath = path.string();
  if (size.width > 0 && size.height > 0) {
    // The pixels are made from the file's bytes when an encoding is first asked for: a report
    // that prints the picture from its print raster never needs them.
    picture->width = size.width;
    picture->height = size.height;
    picture->encodings_ = std::make_unique<Encodings>();
    picture->encodings_->bmpFile = std::move(bytes);
    if (!printPng.empty()) {
      const PictureSize size = ReadPngSize(printPng);
      picture->printWidth = size.width;
      picture->printHeight = size.height;
      picture->printPng = std::move(printPng);
    }
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::FromJpegFile(const std::filesystem::path& path) {
  if (!FileExists(path)) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->name = path.filename().string();
  picture->sourcePath = path.string();
  picture->jpegFile_ = ReadWholeFile(path);
  try {
    const PictureSize size = ReadJpegSize(picture->jpegFile_);
    picture->width = size.width;
    picture->height = size.height;
  } catch (const PictureError& error) {
    throw PictureError(path.string() + ": " + error.what());
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::FromImage(const Image& image, std::string name, const Image* printImage) {
  auto picture = std::make_shared<Picture>();
  picture->name = std::move(name);
  if (image.width <= 0 || image.height <= 0) return picture;
  picture->KeepPixels(image);
  if (printImage != nullptr && printImage->width > 0 && printImage->height > 0) {
    picture->printPng = EncodePng(*printImage, PngContent::Drawing);
    picture->printWidth = printImage->width;
    picture->printHeight = printImage->height;
  }
  return picture;
}

std::shared_ptr<const Picture> Picture::FromImage(Image image, std::string name, Image&& printImage) {
  auto picture = std::make_shared<Picture>();
  picture->name = std::move(name);
  if (image.width <= 0 || image.height <= 0) return picture;
  picture->KeepPixels(std::move(image));
  if (printImage.width <= 0 || printImage.height <= 0) return picture;
  picture->printWidth = printImage.width;
  picture->printHeight = printImage.height;
  // The raster is encoded on the shared threads while the report goes on, and let go as soon as
  // its PNG is made: the raster is tens of times the size of its PNG.
  picture->printPngMade_ = EncodeDrawingAside(std::move(printImage));
  return picture;
}

std::shared_ptr<const Picture> Picture::FromImageWithPrintPng(Image image, std::string name,
                                                              std::vector<std::uint8_t> printPng) {
  auto picture = std::make_shared<Picture>();
  picture->name = std::move(name);
  if (image.width <= 0 || image.height <= 0) return picture;
  const PictureSize size = ReadPngSize(printPng);
  picture->KeepPixels(std::move(image));
  picture->printPng = std::move(printPng);
  picture->printWidth = size.width;
  picture->printHeight = size.height;
  return picture;
}

}  // namespace pelvarn::richdoc
