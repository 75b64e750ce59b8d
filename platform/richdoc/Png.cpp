// PNG pictures: lossless encoding of report pictures, and the size in a PNG header. The rasters
// of drawings (the print rasters) are filtered here and deflated by zlib in bands on several
// threads; 8-bit RGB PNGs without interlacing (every print raster) are inflated whole by
// libdeflate, several times faster than zlib. Any other PNG goes through libpng.

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {

namespace {

// The deflate of a drawing, measured on the composed connection sketches at 384 dpi (7 MB of
// pixels, nine tenths white): zlib's level 1 makes files no larger than levels 3 to 6 in the same
// time or less; bands of 1 MiB let seven or so threads share the work of a sketch.
constexpr int kDrawingDeflateLevel = 1;
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kRgbBytes = 3;
constexpr std::uint8_t kColourTypeRgb = 2;
constexpr std::uint8_t kFilterNone = 0, kFilterSub = 1, kFilterUp = 2, kFilterAverage = 3, kFilterPaeth = 4;
// The most pixel bytes the fast reader decodes; larger pictures go to libpng, which refuses them.
constexpr std::uint64_t kLargestFastPixels = std::uint64_t{1} << 30;
// Deflate cannot expand data by more than this factor (258 bytes from one bit and a half).
constexpr std::uint64_t kLargestInflation = 1032;

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         std::uint32_t{bytes[at + 3]};
}

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, libdeflate_crc32(0, out.data() + typeAt, out.size() - typeAt));
}

struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The UP filter of one row: each byte less the byte above it (zero above the first row).
void FilterUp(const std::uint8_t* __restrict row, const std::uint8_t* __restrict above, std::uint8_t* __restrict out,
              std::size_t stride) {
  for (std::size_t i = 0; i < stride; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
}

// One band of the picture's rows, filtered and deflated (raw deflate) as a part of one stream: its
// matches may reach into the 32 KiB of filtered rows before it (given as the dictionary, as the
// decoder has them there), and a band but the last ends on a byte boundary without ending the
// stream. Each band filters the rows it needs itself, so bands run on threads of their own.
struct Band {
  std::size_t firstRow = 0, endRow = 0;
  std::vector<std::uint8_t> deflated;
  std::uint32_t adler = 1;
  bool done = false;
};

void DeflateBand(const Image& image, Band& band, bool last) {
  constexpr std::size_t kWindow = 32768;
  constexpr int kRawDeflateBits = -15;
  constexpr int kMemoryLevel = 8;
  const std::size_t stride = static_cast<std::size_t>(image.width) * kRgbBytes;
  const std::size_t rowBytes = stride + 1;
  const std::size_t dictionaryRows = std::min(band.firstRow, (kWindow + rowBytes - 1) / rowBytes);
  const std::size_t firstRow = band.firstRow - dictionaryRows;
  PixelBytes filtered((band.endRow - firstRow) * rowBytes);  // every byte written below
  const std::vector<std::uint8_t> zeros(firstRow == 0 ? stride : 0, 0);
  const std::uint8_t* rgb = image.rgb.data();
  for (std::size_t y = firstRow; y < band.endRow; ++y) {
    std::uint8_t* out = filtered.data() + (y - firstRow) * rowBytes;
    out[0] = kFilterUp;
    FilterUp(rgb + y * stride, y == 0 ? zeros.data() : rgb + (y - 1) * stride, out + 1, stride);
  }
  const std::uint8_t* begin = filtered.data() + dictionaryRows * rowBytes;
  const std::size_t size = filtered.size() - dictionaryRows * rowBytes;

  z_stream z{};
  if (deflateInit2(&z, kDrawingDeflateLevel, Z_DEFLATED, kRawDeflateBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return;
  const std::size_t dictionary = std::min<std::size_t>(dictionaryRows * rowBytes, kWindow);
  if (dictionary > 0) deflateSetDictionary(&z, begin - dictionary, static_cast<uInt>(dictionary));
  // Room for the worst case, left untouched but for what deflate writes (a drawing's band
  // deflates to a few kilobytes).
  const std::size_t room = deflateBound(&z, size) + 16;
  const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[room]);
  z.next_in = const_cast<Bytef*>(begin);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.get();
  z.avail_out = static_cast<uInt>(room);
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  band.done = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
  band.deflated.assign(out.get(), out.get() + z.total_out);
  deflateEnd(&z);  // a band but the last leaves the stream open, as meant
  band.adler = libdeflate_adler32(1, begin, size);
}

// A drawing as an 8-bit RGB PNG: every row with the UP filter (a row of line work mostly repeats
// the one above, so the differences are mostly zero), deflated in bands of about kBandBytes on as
// many threads, one zlib stream in one IDAT. The bands depend only on the picture's size, so the
// bytes are the same however many processors run them.
std::vector<std::uint8_t> EncodeDrawing(const Image& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * kRgbBytes + 1;
  const std::size_t height = static_cast<std::size_t>(image.height);
  const std::size_t rowsPerBand = std::max<std::size_t>(1, kBandBytes / rowBytes);
  std::vector<Band> bands((height + rowsPerBand - 1) / rowsPerBand);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].firstRow = i * rowsPerBand;
    bands[i].endRow = std::min(height, (i + 1) * rowsPerBand);
  }
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < bands.size(); i = next++) DeflateBand(image, bands[i], i + 1 == bands.size());
  };
  {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    for (std::size_t k = 1; k < std::min(bands.size(), processors); ++k) threads.emplace_back(work);
    work();
  }

  constexpr std::uint8_t kZlibHeader[2] = {0x78, 0x01};  // deflate, 32 KiB window, fastest level
  std::vector<std::uint8_t> stream(std::begin(kZlibHeader), std::end(kZlibHeader));
  std::uint32_t adler = 1;
  for (const Band& band : bands) {
    if (!band.done) throw PictureError("PNG compression failed");
    stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
    adler = static_cast<std::uint32_t>(adler32_combine(adler, band.adler, static_cast<z_off_t>((band.endRow - band.firstRow) * rowBytes)));
  }
  PutBigEndian32(stream, adler);

  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, kColourTypeRgb, 0, 0, 0});  // bit depth, colour type, deflate, filters, no interlace
  std::vector<std::uint8_t> png(std::begin(kPngSignature), std::end(kPngSignature));
  png.reserve(png.size() + 3 * 12 + header.size() + stream.size());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IEND", {});
  return png;
}

std::uint8_t Paeth(std::uint8_t left, std::uint8_t above, std::uint8_t aboveLeft) {
  const int p = left + above - aboveLeft;
  const int pa = p > left ? p - left : left - p;
  const int pb = p > above ? p - above : above - p;
  const int pc = p > aboveLeft ? p - aboveLeft : aboveLeft - p;
  if (pa <= pb && pa <= pc) return left;
  return pb <= pc ? above : aboveLeft;
}

// One filtered row back into pixels in place: `row` holds the filtered bytes and becomes the
// pixels; `above` is the row decoded before (zeros for the first).
void UnfilterUp(std::uint8_t* __restrict row, const std::uint8_t* __restrict above, std::size_t stride) {
  for (std::size_t i = 0; i < stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
}

bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t stride) {
  constexpr std::size_t b = kRgbBytes;
  switch (filter) {
    case kFilterNone:
      return true;
    case kFilterSub:
      for (std::size_t i = b; i < stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - b]);
      return true;
    case kFilterUp:
      UnfilterUp(row, above, stride);
      return true;
    case kFilterAverage:
      for (std::size_t i = 0; i < stride; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + (((i >= b ? row[i - b] : 0) + above[i]) >> 1));
      return true;
    case kFilterPaeth:
      for (std::size_t i = 0; i < stride; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + (i >= b ? Paeth(row[i - b], above[i], above[i - b]) : above[i]));
      return true;
    default:
      return false;
  }
}

// The chunks of an 8-bit RGB PNG without interlacing and without chunks that change its colours
// (palette, transparency, gamma, chromaticities, colour profile, significant bits), its critical
// chunks whole (their CRCs): its size and its image data, in the order of its IDAT chunks. Nothing
// for any other PNG and for any fault found.
struct PlainRgbChunks {
  std::uint32_t width = 0, height = 0;
  std::vector<std::span<const std::uint8_t>> idat;
};

std::optional<PlainRgbChunks> ReadPlainRgbChunks(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
  if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0)
    return std::nullopt;
  std::size_t at = sizeof kPngSignature;
  PlainRgbChunks chunks;
  bool seenHeader = false, seenEnd = false;
  while (!seenEnd) {
    if (bytes.size() - at < kChunkOverhead) return std::nullopt;
    const std::uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - kChunkOverhead) return std::nullopt;
    const std::uint8_t* type = bytes.data() + at + 4;
    const std::uint8_t* data = type + 4;
    const bool critical = (type[0] & 0x20) == 0;
    const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    if (critical && libdeflate_crc32(0, type, length + 4) != BigEndian32(bytes, at + 8 + length)) return std::nullopt;
    if (!seenHeader) {
      if (!is("IHDR") || length != 13) return std::nullopt;
      chunks.width = BigEndian32(bytes, at + 8);
      chunks.height = BigEndian32(bytes, at + 12);
      // Bit depth 8, RGB, deflate, the five filters, no interlacing.
      if (data[8] != 8 || data[9] != kColourTypeRgb || data[10] != 0 || data[11] != 0 || data[12] != 0)
        return std::nullopt;
      seenHeader = true;
    } else if (is("IDAT")) {
      chunks.idat.emplace_back(data, length);
    } else if (is("IEND")) {
      seenEnd = true;
    } else if (critical || is("tRNS") || is("gAMA") || is("cHRM") || is("sRGB") || is("iCCP") || is("sBIT")) {
      return std::nullopt;
    }
    at += kChunkOverhead + length;
  }
  if (chunks.width == 0 || chunks.height == 0 || chunks.idat.empty()) return std::nullopt;
  return chunks;
}

// A PNG that ReadPlainRgbChunks takes, decoded with libdeflate; nothing for any other PNG and for
// any fault, which libpng then reads or names.
std::optional<Image> ReadPlainRgb(std::span<const std::uint8_t> bytes) {
  const std::optional<PlainRgbChunks> chunks = ReadPlainRgbChunks(bytes);
  if (!chunks) return std::nullopt;
  const std::uint32_t width = chunks->width, height = chunks->height;
  // The image data of one IDAT chunk (as every print raster has it) is inflated where it stands.
  std::vector<std::uint8_t> joined;
  std::span<const std::uint8_t> idat = chunks->idat.front();
  if (chunks->idat.size() > 1) {
    for (std::span<const std::uint8_t> part : chunks->idat) joined.insert(joined.end(), part.begin(), part.end());
    idat = joined;
  }
  const std::uint64_t stride = std::uint64_t{width} * kRgbBytes;
  const std::uint64_t rawSize = (stride + 1) * height;
  if (stride * height > kLargestFastPixels || rawSize > idat.size() * kLargestInflation)
    return std::nullopt;
  thread_local const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(
      libdeflate_alloc_decompressor());
  if (decompressor == nullptr) return std::nullopt;
  // Inflated into the pixels' own buffer (not zeroed first: the inflated size is checked to fill
  // it), each row then moved down over the filter bytes before it and unfiltered there.
  Image image{static_cast<int>(width), static_cast<int>(height), {}};
  PixelBytes& pixels = image.rgb;
  pixels.resize(rawSize);
  std::size_t inflated = 0;
  if (libdeflate_zlib_decompress(decompressor.get(), idat.data(), idat.size(), pixels.data(), pixels.size(),
                                 &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != pixels.size())
    return std::nullopt;
  const std::vector<std::uint8_t> zeros(stride, 0);
  for (std::uint64_t y = 0; y < height; ++y) {
    const std::uint8_t filter = pixels[y * (stride + 1)];
    std::uint8_t* row = pixels.data() + y * stride;
    std::memmove(row, pixels.data() + y * (stride + 1) + 1, stride);
    if (!Unfilter(filter, row, y == 0 ? zeros.data() : row - stride, stride)) return std::nullopt;
  }
  pixels.resize(stride * height);
  return image;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image, PngContent content) {
  if (image.width <= 0 || image.height <= 0) throw PictureError("empty picture");
  if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    throw PictureError("picture size does not match its pixels");
  if (content == PngContent::Drawing) return EncodeDrawing(image);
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
  if (std::optional<Image> plain = ReadPlainRgb(bytes)) return std::move(*plain);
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

bool IsPlainRgbPng(std::span<const std::uint8_t> png) { return ReadPlainRgbChunks(png).has_value(); }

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
