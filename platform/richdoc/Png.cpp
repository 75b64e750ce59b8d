// PNG pictures: lossless encoding of report pictures, and the size in a PNG header. The rasters
// of drawings (the print rasters) are filtered here and deflated by zlib in bands on several
// threads; 8-bit RGB PNGs without interlacing (every print raster) are inflated by libdeflate,
// several times faster than zlib, band by band on several threads where the file has a table of
// its bands. Any other PNG goes through libpng.

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/richdoc/BandWork.h"
#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {

namespace {

// The deflate of a drawing, measured on the composed connection sketches at 384 dpi (7 MB of
// pixels, nine tenths white): zlib's level 1 makes files no larger than levels 3 to 6 in the same
// time or less; bands of 1 MiB let seven or so threads share the work of a sketch.
constexpr int kDrawingDeflateLevel = 1;
constexpr std::size_t kBandBytes = std::size_t{1} << 20;
// The filtered rows given to deflate at a time.
constexpr std::size_t kFilterChunkBytes = std::size_t{64} << 10;
// A stored drawing is deflated once and inflated at every report: zlib's best level.
constexpr int kStoredDeflateLevel = 9;
constexpr int kMemoryLevel = 8;  // zlib's default, libpng's too
constexpr int kRawDeflateBits = -15;  // a 32 KiB window, no zlib header

// The table of a stored drawing's bands: for each band its rows and the bytes of its deflate data
// (each a big-endian 32-bit number), the bands in order from the first byte after the zlib header.
// Each band's data ends on a byte boundary after an empty stored block, its matches reach no byte
// before it, and the stream ends after the last band with kFinalEmptyBlock.
constexpr char kBandTable[5] = "bnDS";
constexpr std::size_t kBandTableEntry = 8;
constexpr std::uint8_t kFinalEmptyBlock[2] = {0x03, 0x00};  // the last block: fixed codes, end of block only
constexpr std::size_t kZlibHeader = 2, kZlibTrailer = 4;
constexpr std::uint8_t kDrawingZlibHeader[2] = {0x78, 0x01};  // deflate, 32 KiB window, fastest level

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

// One band of the picture's rows, filtered and deflated (raw deflate) as a part of one stream, as
// BandDeflate says. Where its matches may reach into the 32 KiB of filtered rows before it, they
// are given as the dictionary, as the decoder has them there. Each band filters the rows it needs
// itself, so bands run on threads of their own (the shared picture threads).
struct Band {
  std::size_t firstRow = 0, endRow = 0;
  std::vector<std::uint8_t> deflated;
  std::uint32_t adler = 1;
  bool done = false;
};

// The rows of a picture `height` rows of `rowBytes` filtered bytes high, in bands of about
// kBandBytes: the first row and the end row of each. The bands depend only on the picture's size.
std::vector<std::pair<std::size_t, std::size_t>> BandsOfRows(std::size_t height, std::size_t rowBytes) {
  const std::size_t rowsPerBand = std::max<std::size_t>(1, kBandBytes / rowBytes);
  std::vector<std::pair<std::size_t, std::size_t>> bands;
  for (std::size_t first = 0; first < height; first += rowsPerBand)
    bands.emplace_back(first, std::min(height, first + rowsPerBand));
  return bands;
}

// work(i) for each i below `count`, on the shared threads and this one.
void OnThreads(std::size_t count, const std::function<void(std::size_t)>& work) { BandWork(count, work).Wait(); }

// How the bands of a picture are deflated: a drawing's at the fastest level, each band's matches
// reaching into the rows before it and the last band ending the stream; a stored drawing's at the
// best level, each band on its own (no match reaches before it, its first row is unfiltered) and
// none ending the stream.
struct BandDeflate {
  int level;
  bool onItsOwn;
  bool endsStream;
};

void DeflateBand(const Image& image, Band& band, const BandDeflate& how) {
  constexpr std::size_t kWindow = 32768;
  const std::size_t stride = static_cast<std::size_t>(image.width) * kRgbBytes;
  const std::size_t rowBytes = stride + 1;
  const std::size_t dictionaryRows = how.onItsOwn ? 0 : std::min(band.firstRow, (kWindow + rowBytes - 1) / rowBytes);
  // The rows are filtered a few at a time into one small buffer and given to deflate as they come
  // (its output does not depend on how its input is cut): a band's filtered rows are never all in
  // memory at once.
  const std::size_t chunkRows = std::max<std::size_t>({1, dictionaryRows, kFilterChunkBytes / rowBytes});
  PixelBytes filtered(chunkRows * rowBytes);  // every byte deflated is written before
  const std::vector<std::uint8_t> zeros(stride, 0);
  const std::uint8_t* rgb = image.rgb.data();
  const auto filter = [&](std::size_t from, std::size_t to) {
    for (std::size_t y = from; y < to; ++y) {
      std::uint8_t* out = filtered.data() + (y - from) * rowBytes;
      if (how.onItsOwn && y == band.firstRow) {
        out[0] = kFilterNone;
        std::copy_n(rgb + y * stride, stride, out + 1);
      } else {
        out[0] = kFilterUp;
        FilterUp(rgb + y * stride, y == 0 ? zeros.data() : rgb + (y - 1) * stride, out + 1, stride);
      }
    }
    return (to - from) * rowBytes;
  };

  z_stream z{};
  if (deflateInit2(&z, how.level, Z_DEFLATED, kRawDeflateBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return;
  if (dictionaryRows > 0) {
    const std::size_t bytes = filter(band.firstRow - dictionaryRows, band.firstRow);
    const std::size_t dictionary = std::min(bytes, kWindow);
    deflateSetDictionary(&z, filtered.data() + bytes - dictionary, static_cast<uInt>(dictionary));
  }
  // Room for the worst case, left untouched but for what deflate writes (a drawing's band
  // deflates to a few kilobytes).
  const std::size_t room = deflateBound(&z, (band.endRow - band.firstRow) * rowBytes) + 16;
  const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[room]);
  z.next_out = out.get();
  z.avail_out = static_cast<uInt>(room);
  std::uint32_t adler = 1;
  bool fed = true;
  for (std::size_t y = band.firstRow; y < band.endRow && fed; y += chunkRows) {
    const std::size_t bytes = filter(y, std::min(band.endRow, y + chunkRows));
    adler = libdeflate_adler32(adler, filtered.data(), bytes);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(bytes);
    fed = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
  }
  // A band that does not end the stream ends on a byte boundary after an empty stored block.
  const int result = fed ? deflate(&z, how.endsStream ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
  band.done = how.endsStream ? result == Z_STREAM_END : result == Z_OK && z.avail_out > 0;
  band.deflated.assign(out.get(), out.get() + z.total_out);
  deflateEnd(&z);  // a band that does not end the stream leaves it open, as meant
  band.adler = adler;
}

// A drawing's band i of `count`.
BandDeflate DrawingBand(std::size_t i, std::size_t count) { return {kDrawingDeflateLevel, false, i + 1 == count}; }

// A drawing as an 8-bit RGB PNG: every row with the UP filter (a row of line work mostly repeats
// the one above, so the differences are mostly zero), deflated in bands of about kBandBytes on as
// many threads, one zlib stream in one IDAT. The bands depend only on the picture's size, so the
// bytes are the same however many processors run them.
std::vector<Band> BandsOf(const Image& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * kRgbBytes + 1;
  std::vector<Band> bands;
  for (const auto& [first, end] : BandsOfRows(static_cast<std::size_t>(image.height), rowBytes))
    bands.push_back({first, end, {}, 1, false});
  return bands;
}

// An 8-bit RGB PNG of the image: its header, `table` (a chunk of the bands) when it is not empty,
// and the zlib stream of `header` (two bytes), the bands' deflate data, `ending` and the adler-32
// of the filtered rows, in one IDAT.
std::vector<std::uint8_t> PngOfBands(const Image& image, const std::vector<Band>& bands, const std::uint8_t (&header)[2],
                                     std::span<const std::uint8_t> ending, std::span<const std::uint8_t> table) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * kRgbBytes + 1;
  std::vector<std::uint8_t> stream(std::begin(header), std::end(header));
  std::uint32_t adler = 1;
  for (const Band& band : bands) {
    if (!band.done) throw PictureError("PNG compression failed");
    stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
    adler = static_cast<std::uint32_t>(adler32_combine(adler, band.adler, static_cast<z_off_t>((band.endRow - band.firstRow) * rowBytes)));
  }
  stream.insert(stream.end(), ending.begin(), ending.end());
  PutBigEndian32(stream, adler);

  std::vector<std::uint8_t> ihdr;
  PutBigEndian32(ihdr, static_cast<std::uint32_t>(image.width));
  PutBigEndian32(ihdr, static_cast<std::uint32_t>(image.height));
  ihdr.insert(ihdr.end(), {8, kColourTypeRgb, 0, 0, 0});  // bit depth, colour type, deflate, filters, no interlace
  std::vector<std::uint8_t> png(std::begin(kPngSignature), std::end(kPngSignature));
  png.reserve(png.size() + 4 * 12 + ihdr.size() + table.size() + stream.size());
  PutChunk(png, "IHDR", ihdr);
  if (!table.empty()) PutChunk(png, kBandTable, table);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> EncodeDrawing(const Image& image) {
  std::vector<Band> bands = BandsOf(image);
  OnThreads(bands.size(), [&](std::size_t i) { DeflateBand(image, bands[i], DrawingBand(i, bands.size())); });
  return PngOfBands(image, bands, kDrawingZlibHeader, {}, {});
}

std::vector<std::uint8_t> EncodeStoredDrawing(const Image& image) {
  std::vector<Band> bands = BandsOf(image);
  OnThreads(bands.size(), [&](std::size_t i) { DeflateBand(image, bands[i], {kStoredDeflateLevel, true, false}); });
  std::vector<std::uint8_t> table;
  for (const Band& band : bands) {
    PutBigEndian32(table, static_cast<std::uint32_t>(band.endRow - band.firstRow));
    PutBigEndian32(table, static_cast<std::uint32_t>(band.deflated.size()));
  }
  constexpr std::uint8_t kHeader[2] = {0x78, 0xDA};  // deflate, 32 KiB window, best level
  return PngOfBands(image, bands, kHeader, kFinalEmptyBlock, table);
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
  std::span<const std::uint8_t> bandTable;  // a stored drawing's table of its bands, whole; else empty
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
    } else if (is(kBandTable)) {
      if (chunks.idat.empty() && libdeflate_crc32(0, type, length + 4) == BigEndian32(bytes, at + 8 + length))
        chunks.bandTable = {data, length};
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

// Any PNG through libpng's own reading, as RGB over white. Throws PictureError.
Image ReadWithLibpng(std::span<const std::uint8_t> bytes) {
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, bytes.data(), bytes.size()))
    throw PictureError(std::string("PNG image is not valid: ") + decoded.message);
  decoded.format = PNG_FORMAT_RGB;
  // A header may claim up to libpng's own limit, a million pixels a side, whatever data follows,
  // and PNG_IMAGE_SIZE counts in 32 bits: a picture of 4 GiB or more would get a buffer of what
  // is left over and be decoded past its end. Nothing larger than the fast reader's bound (counted
  // in 64 bits) is allocated for or decoded.
  if (std::uint64_t{decoded.width} * decoded.height * kRgbBytes > kLargestFastPixels) {
    png_image_free(&decoded);
    throw PictureError("PNG image is not valid: larger than any picture of a report");
  }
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

// A decompressor for one part, made and freed with it (some ten kilobytes, nothing beside the
// megabyte of a band). It is no thread-local object: the C library registers the destructor of
// one at the first use on each thread, and aborts the process when that registration finds no
// memory; here a shortage is only a null decompressor, a part that is not inflated.
using Decompressor = std::unique_ptr<libdeflate_decompressor, FreeDecompressor>;
Decompressor NewDecompressor() { return Decompressor(libdeflate_alloc_decompressor()); }

}  // namespace

// One PNG being read. A plain RGB PNG (ReadPlainRgbChunks) is inflated by libdeflate into the
// pixels' own buffer (not zeroed first: each part's inflated size is checked to fill its rows):
// a stored drawing band by band, each band unfiltered where it was inflated when its first row
// needs no row above it; else the stream whole. Each row is then moved down over the filter bytes
// before it (and unfiltered there when its band was not). Any other PNG is one part read by libpng.
struct PngReading::File {
  struct Part {
    std::size_t from = 0, bytes = 0;  // the part's deflate data in the stream
    std::size_t firstRow = 0, endRow = 0;
    std::uint32_t adler = 1;  // of its filtered rows
    bool inflated = false, unfiltered = false;
  };

  std::span<const std::uint8_t> bytes;
  std::optional<PlainRgbChunks> chunks;
  std::vector<std::uint8_t> joined;  // the image data of several IDAT chunks, joined
  std::span<const std::uint8_t> idat;
  std::size_t stride = 0, height = 0;
  std::vector<Part> parts;  // the bands of a stored drawing, else one part: the whole file
  bool banded = false;
  Image image;
  std::atomic<std::size_t> partsLeft{0};
  std::optional<Image> result;

  explicit File(std::span<const std::uint8_t> png) : bytes(png), chunks(ReadPlainRgbChunks(png)) {
    parts.resize(1);
    if (!chunks) return;
    idat = chunks->idat.front();
    if (chunks->idat.size() > 1) {
      for (std::span<const std::uint8_t> part : chunks->idat) joined.insert(joined.end(), part.begin(), part.end());
      idat = joined;
    }
    stride = std::size_t{chunks->width} * kRgbBytes;
    height = chunks->height;
    const std::uint64_t rawSize = std::uint64_t{stride + 1} * height;
    if (std::uint64_t{stride} * height > kLargestFastPixels || rawSize > idat.size() * kLargestInflation) {
      chunks.reset();  // libpng names the fault
      return;
    }
    image = {static_cast<int>(chunks->width), static_cast<int>(chunks->height), {}};
    image.rgb.resize(rawSize);
    banded = ReadBandTable();
  }

  // The parts of a stored drawing from its table; false (one part) when the table does not
  // describe the stream.
  bool ReadBandTable() {
    const std::span<const std::uint8_t> table = chunks->bandTable;
    if (table.empty() || table.size() % kBandTableEntry != 0 || idat.size() < kZlibHeader + kZlibTrailer + 2)
      return false;
    const std::size_t end = idat.size() - kZlibTrailer - sizeof kFinalEmptyBlock;
    std::vector<Part> bands(table.size() / kBandTableEntry);
    std::size_t at = kZlibHeader, row = 0;
    for (Part& band : bands) {
      const std::size_t i = static_cast<std::size_t>(&band - bands.data());
      const std::size_t rows = BigEndian32(table, i * kBandTableEntry);
      const std::size_t length = BigEndian32(table, i * kBandTableEntry + 4);
      if (rows == 0 || rows > height - row || length > end - at) return false;
      band.from = at;
      band.bytes = length;
      band.firstRow = row;
      band.endRow = row + rows;
      at += length;
      row += rows;
    }
    if (row != height || at != end ||
        !std::equal(std::begin(kFinalEmptyBlock), std::end(kFinalEmptyBlock), idat.begin() + static_cast<std::ptrdiff_t>(end)))
      return false;
    parts = std::move(bands);
    return true;
  }

  // The part's work; true when it was the file's last part.
  bool Run(std::size_t i) {
    try {
      if (!chunks) {
        result = ReadWithLibpng(bytes);
      } else if (banded) {
        InflateBand(parts[i]);
      } else {
        std::size_t inflated = 0;
        const Decompressor decompressor = NewDecompressor();
        parts[0].inflated = decompressor != nullptr &&
                            libdeflate_zlib_decompress(decompressor.get(), idat.data(), idat.size(), image.rgb.data(),
                                                       image.rgb.size(), &inflated) == LIBDEFLATE_SUCCESS &&
                            inflated == image.rgb.size();
      }
    } catch (const std::exception&) {
      // a picture that cannot be read, or no memory for it: nothing
    }
    return --partsLeft == 0;
  }

  void InflateBand(Part& band) {
    // The band's data with the stream's last block after it: a whole deflate stream by itself.
    std::vector<std::uint8_t> data(idat.begin() + static_cast<std::ptrdiff_t>(band.from),
                                   idat.begin() + static_cast<std::ptrdiff_t>(band.from + band.bytes));
    data.insert(data.end(), std::begin(kFinalEmptyBlock), std::end(kFinalEmptyBlock));
    const std::size_t rowBytes = stride + 1;
    std::uint8_t* rows = image.rgb.data() + band.firstRow * rowBytes;
    const std::size_t size = (band.endRow - band.firstRow) * rowBytes;
    std::size_t inflated = 0;
    const Decompressor decompressor = NewDecompressor();
    band.inflated = decompressor != nullptr &&
                    libdeflate_deflate_decompress(decompressor.get(), data.data(), data.size(), rows, size, &inflated) ==
                        LIBDEFLATE_SUCCESS &&
                    inflated == size;
    if (!band.inflated) return;
    band.adler = libdeflate_adler32(1, rows, size);
    // Unfiltered where they stand when the band's first row needs no row above it.
    if (rows[0] != kFilterNone && rows[0] != kFilterSub && band.firstRow > 0) return;
    const std::vector<std::uint8_t> zeros(band.firstRow == 0 ? stride : 0, 0);
    for (std::size_t y = 0; y < band.endRow - band.firstRow; ++y) {
      std::uint8_t* row = rows + y * rowBytes;
      if (!Unfilter(row[0], row + 1, y == 0 ? zeros.data() : row + 1 - rowBytes, stride)) return;
    }
    band.unfiltered = true;
  }

  // After the last part: the checks of the whole stream, and the rows into their places.
  void Finish() {
    if (!chunks) return;
    const std::size_t rowBytes = stride + 1;
    bool inflated = std::all_of(parts.begin(), parts.end(), [](const Part& p) { return p.inflated; });
    if (inflated && banded) {
      std::uint32_t adler = 1;
      for (const Part& band : parts)
        adler = static_cast<std::uint32_t>(
            adler32_combine(adler, band.adler, static_cast<z_off_t>((band.endRow - band.firstRow) * rowBytes)));
      inflated = adler == BigEndian32(idat, idat.size() - kZlibTrailer);
    }
    if (!inflated && banded) {
      // A table that does not fit its stream: the stream inflated whole.
      banded = false;
      parts.assign(1, Part{});
      partsLeft = 1;
      Run(0);
      inflated = parts[0].inflated;
    }
    if (!inflated) return;
    const std::vector<std::uint8_t> zeros(stride, 0);
    PixelBytes& pixels = image.rgb;
    std::size_t band = 0;
    for (std::size_t y = 0; y < height; ++y) {
      while (parts[band].endRow <= y && band + 1 < parts.size()) ++band;
      const std::uint8_t filter = pixels[y * rowBytes];
      std::uint8_t* row = pixels.data() + y * stride;
      std::memmove(row, pixels.data() + y * rowBytes + 1, stride);
      if (parts[band].unfiltered) continue;
      if (!Unfilter(filter, row, y == 0 ? zeros.data() : row - stride, stride)) return;
    }
    pixels.resize(stride * height);
    result = std::move(image);
  }
};

PngReading::PngReading(const std::vector<std::span<const std::uint8_t>>& pngs) {
  for (std::span<const std::uint8_t> png : pngs) {
    files_.push_back(std::make_unique<File>(png));
    File& file = *files_.back();
    file.partsLeft = file.parts.size();
    for (std::size_t part = 0; part < file.parts.size(); ++part) items_.emplace_back(files_.size() - 1, part);
  }
  work_ = std::make_unique<BandWork>(items_.size(), [this](std::size_t i) {
    File& file = *files_[items_[i].first];
    if (file.Run(items_[i].second)) file.Finish();
  });
}

PngReading::~PngReading() { work_->Wait(); }

std::optional<Image> PngReading::Take(std::size_t i) {
  work_->Wait();
  return i < files_.size() ? std::exchange(files_[i]->result, std::nullopt) : std::nullopt;
}


std::shared_future<std::vector<std::uint8_t>> EncodeDrawingAside(Image image) {
  // The raster and its bands stay with the encoding until its PNG is asked for; the work on the
  // bands, last, is done before they go.
  struct Encoding {
    Image image;
    std::vector<Band> bands;
    std::unique_ptr<BandWork> work;
  };
  auto encoding = std::make_shared<Encoding>();
  encoding->image = std::move(image);
  if (encoding->image.width > 0 && encoding->image.height > 0 &&
      encoding->image.rgb.size() == static_cast<std::size_t>(encoding->image.width) * encoding->image.height * kRgbBytes) {
    encoding->bands = BandsOf(encoding->image);
    Encoding* e = encoding.get();
    e->work = std::make_unique<BandWork>(
        e->bands.size(), [e](std::size_t i) { DeflateBand(e->image, e->bands[i], DrawingBand(i, e->bands.size())); });
  }
  return std::async(std::launch::deferred, [encoding]() -> std::vector<std::uint8_t> {
           if (encoding->work == nullptr) return {};
           encoding->work->Wait();
           std::vector<std::uint8_t> png;
           try {
             png = PngOfBands(encoding->image, encoding->bands, kDrawingZlibHeader, {}, {});
           } catch (const PictureError&) {
             // printed from its screen pixels
           }
           encoding->image = {};  // the raster goes as soon as it is encoded
           return png;
         })
      .share();
}

std::vector<std::uint8_t> EncodePng(const Image& image, PngContent content) {
  if (image.width <= 0 || image.height <= 0) throw PictureError("empty picture");
  if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    throw PictureError("picture size does not match its pixels");
  if (content == PngContent::Drawing) return EncodeDrawing(image);
  if (content == PngContent::StoredDrawing) return EncodeStoredDrawing(image);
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
  // A plain RGB PNG read on this thread and the shared ones, any other by libpng; a PNG that
  // neither way reads is read once more by libpng, which names the fault.
  if (std::optional<Image> image = PngReading({bytes}).Take(0)) return std::move(*image);
  return ReadWithLibpng(bytes);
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
