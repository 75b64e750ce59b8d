// The PNG reader and the drawing encoder against libpng: the reader's own path (8-bit RGB,
// libdeflate and the five row filters) must give libpng's pixels, every other PNG must still go
// through libpng, and a drawing's banded stream must be one valid PNG of the same pixels.

#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <random>
#include <string>
#include <vector>

#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc {
namespace {

// A picture of line work on white, as the sketches are, with a noisy patch so that libpng's
// choice of filters takes all five, and a colour run at each edge.
Image Drawing(int width, int height, unsigned seed) {
  Image image{width, height, PixelBytes(static_cast<std::size_t>(width) * height * 3, 255)};
  std::mt19937 random(seed);
  const auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
    p[0] = r;
    p[1] = g;
    p[2] = b;
  };
  for (int y = 0; y < height; ++y) {
    put(0, y, 0, 0, 0);
    put(width - 1, y, 200, 30, 10);
    if (width > 4) put((y * 7) % width, y, 90, 90, 90);  // a slanted line
  }
  for (int y = height / 3; y < height / 3 + std::min(height, 20); ++y) {
    for (int x = 0; x < std::min(width, 40); ++x) {
      if (y < height) put(x, y, static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), 128);
    }
  }
  return image;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// What libpng writes for the 8-bit RGB rows: `filters` a PNG_FILTER_* mask, optionally
// interlaced, with a gamma chunk or a transparent colour.
struct Escrita {
  int filters = PNG_ALL_FILTERS;
  bool interlaced = false;
  bool gamma = false;
  bool transparentWhite = false;
  int colourType = PNG_COLOR_TYPE_RGB;  // RGB, or grey from the red channel
};

std::vector<std::uint8_t> WriteWithLibpng(const Image& image, const Escrita& escrita) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> out;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the test picture";
    return {};
  }
  png_set_write_fn(png, &out, AppendBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               escrita.colourType, escrita.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, escrita.filters);
  if (escrita.gamma) png_set_gAMA(png, info, 1.0);
  png_color_16 branco{0, 255, 255, 255, 255};
  if (escrita.transparentWhite) png_set_tRNS(png, info, nullptr, 0, &branco);
  png_write_info(png, info);
  const int channels = escrita.colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
  std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
      rows[y].insert(rows[y].end(), p, p + channels);
    }
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// libpng's own reading, as RGB over white: what ReadPng gave before it had a path of its own.
Image ReadWithLibpng(const std::vector<std::uint8_t>& bytes) {
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, bytes.data(), bytes.size())) return {};
  decoded.format = PNG_FORMAT_RGB;
  Image image{static_cast<int>(decoded.width), static_cast<int>(decoded.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(decoded));
  const png_color branco{255, 255, 255};
  if (!png_image_finish_read(&decoded, &branco, image.rgb.data(), 0, nullptr)) return {};
  return image;
}

void ExpectSamePixels(const Image& actual, const Image& expected, const std::string& what) {
  EXPECT_EQ(actual.width, expected.width) << what;
  EXPECT_EQ(actual.height, expected.height) << what;
  EXPECT_TRUE(actual.rgb == expected.rgb) << what;
}

struct Tamanho {
  int width, height;
};
// One pixel, a row, a column, odd sizes, and one large enough for several bands of the encoder.
constexpr Tamanho kTamanhos[] = {{1, 1}, {37, 1}, {1, 23}, {5, 3}, {333, 41}, {1201, 907}};

TEST(RichdocPng, RgbPngsOfEveryRowFilterReadAsLibpngReadsThem) {
  struct Filtro {
    int mask;
    const char* name;
  };
  const Filtro filtros[] = {{PNG_FILTER_NONE, "none"}, {PNG_FILTER_SUB, "sub"},     {PNG_FILTER_UP, "up"},
                            {PNG_FILTER_AVG, "average"}, {PNG_FILTER_PAETH, "paeth"}, {PNG_ALL_FILTERS, "all"}};
  for (const Tamanho& t : kTamanhos) {
    const Image image = Drawing(t.width, t.height, static_cast<unsigned>(t.width * 31 + t.height));
    for (const Filtro& f : filtros) {
      Escrita escrita;
      escrita.filters = f.mask;
      const std::vector<std::uint8_t> png = WriteWithLibpng(image, escrita);
      const std::string what = std::to_string(t.width) + "x" + std::to_string(t.height) + " " + f.name;
      ExpectSamePixels(ReadPng(png), image, what);
    }
  }
}

// The PNGs that libpng reads rather than the reader's own path: interlaced, with gamma, with a
// transparent colour, grey.
std::vector<Escrita> OutrasEscritas() {
  Escrita entrelacada;
  entrelacada.interlaced = true;
  Escrita gama;
  gama.gamma = true;
  Escrita transparente;
  transparente.transparentWhite = true;
  Escrita cinza;
  cinza.colourType = PNG_COLOR_TYPE_GRAY;
  return {entrelacada, gama, transparente, cinza};
}

TEST(RichdocPng, OtherPngsStillReadAsLibpngReadsThem) {
  const Image image = Drawing(61, 29, 7);
  for (const Escrita& escrita : OutrasEscritas()) {
    const std::vector<std::uint8_t> png = WriteWithLibpng(image, escrita);
    const Image esperada = ReadWithLibpng(png);
    ASSERT_GT(esperada.width, 0);
    ExpectSamePixels(ReadPng(png), esperada, "interlaced/gamma/transparent/grey");
  }
}

// The chunk of a PNG with the given type: the offset of its length field, or npos.
std::size_t ChunkAt(const std::vector<std::uint8_t>& png, const char* type) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                               (std::size_t{png[at + 2]} << 8) | png[at + 3];
    if (std::equal(type, type + 4, png.begin() + static_cast<std::ptrdiff_t>(at + 4))) return at;
    at += 12 + length;
  }
  return std::string::npos;
}

// A drawing, and a stored drawing (which ReadPng reads band by band), is an ordinary PNG of its
// pixels to any reader and the same bytes each time; a stored drawing has its table of bands
// before its image data.
TEST(RichdocPng, ADrawingIsOneValidPngOfItsPixelsAndTheSameBytesEachTime) {
  for (const PngContent content : {PngContent::Drawing, PngContent::StoredDrawing}) {
    for (const Tamanho& t : kTamanhos) {
      const Image image = Drawing(t.width, t.height, 3);
      const std::vector<std::uint8_t> png = EncodePng(image, content);
      const std::string what = std::to_string(t.width) + "x" + std::to_string(t.height) +
                               (content == PngContent::Drawing ? " drawing" : " stored");
      ExpectSamePixels(ReadWithLibpng(png), image, what + " read by libpng");
      ExpectSamePixels(ReadPng(png), image, what);
      EXPECT_TRUE(EncodePng(image, content) == png) << what;
      EXPECT_TRUE(IsPlainRgbPng(png)) << what;
      const PictureSize size = ReadPngSize(png);
      EXPECT_EQ(size.width, t.width);
      EXPECT_EQ(size.height, t.height);
      const std::size_t table = ChunkAt(png, "bnDS");
      EXPECT_EQ(table != std::string::npos, content == PngContent::StoredDrawing) << what;
      if (table != std::string::npos) {
        EXPECT_LT(table, ChunkAt(png, "IDAT")) << what;
      }
    }
  }
  // The screen form keeps libpng's own encoding.
  const Image image = Drawing(333, 41, 3);
  ExpectSamePixels(ReadWithLibpng(EncodePng(image)), image, "any picture");
}

// A report's sketch hands its print raster over to be compressed aside: the picture holds the
// same PNG as one compressed at once, and so does a copy of it.
TEST(RichdocPng, APrintRasterCompressedAsideIsThePngCompressedAtOnce) {
  const Image screen = Drawing(300, 227, 11);
  const Image print = Drawing(1200, 908, 11);
  const std::shared_ptr<const Picture> atOnce = Picture::FromImage(screen, "agora", &print);
  const std::shared_ptr<const Picture> aside = Picture::FromImage(screen, "depois", Image(print));
  ASSERT_TRUE(atOnce->HasPrintRaster());
  ASSERT_TRUE(aside->HasPrintRaster());
  EXPECT_TRUE(aside->PrintPng() == atOnce->PrintPng());
  EXPECT_EQ(aside->printWidth, 1200);
  EXPECT_EQ(aside->printHeight, 908);
  const Picture copy(*aside);
  EXPECT_TRUE(copy.PrintPng() == atOnce->PrintPng());
  ExpectSamePixels(ReadPng(aside->PrintPng()), print, "aside");
  EXPECT_FALSE(Picture::FromImage(screen, "sem", Image{})->HasPrintRaster());
}

// A PNG is plain when any reader shows the colours of its rows as they are: 8-bit RGB without
// interlacing or chunks that change colours, its critical chunks whole. Its image data is not
// inflated for the answer.
TEST(RichdocPng, PlainRgbPngsAreTheOnesWhoseRowsAreTheirColours) {
  const Image image = Drawing(333, 41, 9);
  const std::vector<Escrita> outras = OutrasEscritas();
  const std::vector<std::uint8_t> desenho = EncodePng(image, PngContent::Drawing);
  std::vector<std::uint8_t> crcErrado = desenho;
  crcErrado[8 + 25 + 8 + 20] ^= 0x55;  // in the IDAT chunk's data
  std::vector<std::uint8_t> semFim(desenho.begin(), desenho.end() - 12);  // no IEND chunk
  struct Caso {
    const char* nome;
    std::vector<std::uint8_t> png;
    bool simples;
  };
  const Caso casos[] = {
      {"libpng, every filter, many IDAT chunks", WriteWithLibpng(Drawing(1201, 907, 9), Escrita{}), true},
      {"a drawing's banded stream", desenho, true},
      {"interlaced", WriteWithLibpng(image, outras[0]), false},
      {"with gamma", WriteWithLibpng(image, outras[1]), false},
      {"with a transparent colour", WriteWithLibpng(image, outras[2]), false},
      {"grey", WriteWithLibpng(image, outras[3]), false},
      {"a damaged chunk", crcErrado, false},
      {"cut before its end", semFim, false},
      {"no PNG", {'B', 'M', 0, 0}, false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(IsPlainRgbPng(caso.png), caso.simples) << caso.nome;
}

// The CRC of a chunk made right again after its data was changed.
void FixCrc(std::vector<std::uint8_t>& png, std::size_t at) {
  const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                             (std::size_t{png[at + 2]} << 8) | png[at + 3];
  const auto crc = static_cast<std::uint32_t>(crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4)));
  for (int k = 0; k < 4; ++k) png[at + 8 + length + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
}

// A table of bands that does not describe its stream (each damage with the chunk's CRC made right
// again, or a CRC that is wrong) leaves the stream to be read whole: the same pixels, by the
// reader's own path as well as by ReadPng. Damaged image data or a wrong checksum of the stream is
// still an error, though every band inflates.
TEST(RichdocPng, AStoredDrawingWhoseTableDoesNotFitItsStreamIsReadWhole) {
  const Image image = Drawing(1201, 907, 17);  // four bands
  const std::vector<std::uint8_t> png = EncodePng(image, PngContent::StoredDrawing);
  const std::size_t table = ChunkAt(png, "bnDS");
  ASSERT_NE(table, std::string::npos);
  const std::size_t data = table + 8;
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::uint8_t>&)> estragar;
  };
  const Caso casos[] = {
      {"a band one row longer", [&](std::vector<std::uint8_t>& p) { ++p[data + 3]; FixCrc(p, table); }},
      {"a band one byte longer", [&](std::vector<std::uint8_t>& p) { ++p[data + 7]; FixCrc(p, table); }},
      {"the first two bands swapped",
       [&](std::vector<std::uint8_t>& p) {
         std::swap_ranges(p.begin() + static_cast<std::ptrdiff_t>(data), p.begin() + static_cast<std::ptrdiff_t>(data + 8),
                          p.begin() + static_cast<std::ptrdiff_t>(data + 8));
         FixCrc(p, table);
       }},
      {"a wrong CRC", [&](std::vector<std::uint8_t>& p) { p[data + 1] ^= 0x40; }},
  };
  for (const Caso& caso : casos) {
    std::vector<std::uint8_t> estragado = png;
    caso.estragar(estragado);
    ASSERT_FALSE(estragado == png) << caso.nome;
    ExpectSamePixels(ReadPng(estragado), image, caso.nome);
    const std::optional<Image> lida = PngReading({estragado}).Take(0);
    ASSERT_TRUE(lida.has_value()) << caso.nome;
    ExpectSamePixels(*lida, image, caso.nome);
  }
  const std::size_t idat = ChunkAt(png, "IDAT");
  const std::size_t idatLength = (std::size_t{png[idat]} << 24) | (std::size_t{png[idat + 1]} << 16) |
                                 (std::size_t{png[idat + 2]} << 8) | png[idat + 3];
  std::vector<std::uint8_t> dadosEstragados = png;
  dadosEstragados[idat + 8 + 100] ^= 0x55;
  FixCrc(dadosEstragados, idat);
  std::vector<std::uint8_t> somaErrada = png;
  somaErrada[idat + 8 + idatLength - 1] ^= 0x01;  // the stream's adler-32, its last byte
  FixCrc(somaErrada, idat);
  for (const auto& estragado : {dadosEstragados, somaErrada}) {
    EXPECT_THROW(ReadPng(estragado), PictureError);
    EXPECT_FALSE(PngReading({estragado}).Take(0).has_value());
  }
}

// Pictures read together, each on the shared threads, are each what ReadPng reads alone; a file
// that is no PNG or is damaged gives nothing and spoils none of the others.
TEST(RichdocPng, PicturesReadTogetherAreEachTheOneReadAlone) {
  const Image grande = Drawing(1201, 907, 19);
  const Image pequena = Drawing(61, 29, 23);
  std::vector<std::uint8_t> danificada = EncodePng(pequena, PngContent::StoredDrawing);
  danificada[ChunkAt(danificada, "IDAT") + 8 + 10] ^= 0x55;
  const std::vector<std::vector<std::uint8_t>> arquivos = {
      EncodePng(grande, PngContent::StoredDrawing),
      WriteWithLibpng(grande, Escrita{}),
      danificada,
      EncodePng(pequena, PngContent::StoredDrawing),
      WriteWithLibpng(pequena, OutrasEscritas()[0]),
      {'G', 'I', 'F', '8'},
      EncodePng(grande, PngContent::Drawing),
  };
  const bool legivel[] = {true, true, false, true, true, false, true};
  std::vector<std::span<const std::uint8_t>> pngs(arquivos.begin(), arquivos.end());
  PngReading leitura(pngs);
  for (std::size_t i = 0; i < arquivos.size(); ++i) {
    std::optional<Image> lida = leitura.Take(i);
    ASSERT_EQ(lida.has_value(), legivel[i]) << i;
    if (lida) ExpectSamePixels(*lida, ReadPng(arquivos[i]), std::to_string(i));
  }
  EXPECT_FALSE(leitura.Take(arquivos.size()).has_value());
  EXPECT_FALSE(PngReading({}).Take(0).has_value());
}

TEST(RichdocPng, DamagedPngsThrow) {
  const Image image = Drawing(333, 41, 5);
  const std::vector<std::uint8_t> png = EncodePng(image, PngContent::Drawing);
  // The IDAT chunk's data starts after the signature (8), IHDR (25) and its own length and type (8).
  constexpr std::size_t kIdatData = 8 + 25 + 8;
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
  std::vector<std::uint8_t> badCrc = png;
  badCrc[kIdatData + 20] ^= 0x55;
  std::vector<std::uint8_t> notPng = png;
  notPng[1] = 'Q';
  for (const auto& bytes : {truncated, badCrc, notPng}) EXPECT_THROW(ReadPng(bytes), PictureError);
  EXPECT_THROW(EncodePng(Image{}, PngContent::Drawing), PictureError);
}

}  // namespace
}  // namespace pelvarn::richdoc
