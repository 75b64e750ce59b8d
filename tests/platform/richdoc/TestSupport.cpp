/*
 * Builds the input files of the document tests and takes the output apart again, without going
 * through the code under test for either. MakeBmp lays out a bitmap byte by byte from a
 * description, so a test can choose row order, depth, masks and palette. The two decoders turn
 * JPEG and PNG data back into RGB pixels with the system libraries, and throw on bad data. ReadRtf
 * walks the RTF once with a stack of groups and collects text, pictures and control words, while
 * noting whether the groups were well formed. The file helpers work in binary, so bytes come back
 * exactly as written.
 */
#include "tests/platform/richdoc/TestSupport.h"

#include <csetjmp>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "platform/text/Encoding.h"

namespace pelvarn::richdoc::test {

namespace {

// Writes the low byte first, as BMP wants it, and drops whatever lies above 16 bits: 2835 is
// 0x0B13 and goes out as 13 0B.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

// Works out all sizes first, because the header states the file size and the pixel offset before
// those parts are written. The pixels must hold width * height values, top row first whatever the
// row order in the file.
std::vector<std::uint8_t> MakeBmp(const BmpLayout& layout) {
  const std::uint32_t infoSize = layout.v4Header ? 108 : 40;
  // Masks stand between a 40-byte header and the palette, three of them (12 bytes) or four (16
  // bytes). The 108-byte header has room for them inside, so nothing is added after it.
  const bool masksAfterHeader = !layout.v4Header && (layout.compression == 3 || layout.compression == 6);
  const std::uint32_t maskBytes = masksAfterHeader ? (layout.compression == 6 ? 16 : 12) : 0;
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(layout.palette.size()) * 4;
  const std::uint32_t dataOffset = 14 + infoSize + maskBytes + paletteBytes;
  // Rows are padded to whole groups of four bytes. Three pixels of 24 bits are 72 bits: (72 + 31)
  // / 32 = 3 groups, so 12 bytes, of which the last 3 are padding.
  const std::uint32_t stride = (static_cast<std::uint32_t>(layout.width * layout.bitCount) + 31) / 32 * 4;
  const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(layout.height);

  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, dataOffset + dataSize);
  Put32(out, 0);
  Put32(out, dataOffset);
  Put32(out, infoSize);
  Put32(out, static_cast<std::uint32_t>(layout.width));
  // A negative height is how a BMP says that its first row is the top one.
  Put32(out, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(layout.bitCount));
  Put32(out, layout.compression);
  Put32(out, dataSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, static_cast<std::uint32_t>(layout.palette.size()));
  Put32(out, 0);
  // The four masks follow the first 40 header bytes, and zeros fill the rest up to offset 14 + 108
  // = 122, where the palette or the pixels are announced to begin.
  if (layout.v4Header) {
    for (std::uint32_t mask : layout.masks) Put32(out, mask);
    while (out.size() < 14 + infoSize) out.push_back(0);
  }
  if (masksAfterHeader) {
    for (std::uint32_t i = 0; i < maskBytes / 4; ++i) Put32(out, layout.masks[i]);
  }
  for (std::uint32_t colour : layout.palette) {
    out.push_back(static_cast<std::uint8_t>(colour & 0xFF));
    out.push_back(static_cast<std::uint8_t>((colour >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((colour >> 16) & 0xFF));
    out.push_back(0);
  }
  for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
    // For a bottom-up file the first row written is the last one of the picture: with height 3,
    // file rows 0, 1, 2 take y = 2, 1, 0.
    const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
    // Starts zeroed: small pixels are OR-ed into their byte, and the padding must have a fixed
    // value.
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t v = layout.pixels[static_cast<std::size_t>(y * layout.width + x)];
      switch (layout.bitCount) {
        case 1:
        case 4:
        case 8: {
          const int bit = x * layout.bitCount;
          // The leftmost pixel takes the highest bits. With 4 bits, pixel 0 is shifted by 4 and
          // pixel 1 by 0. A value wider than the bit count would spill into its neighbour.
          row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(v << (8 - layout.bitCount - bit % 8));
          break;
        }
        // The value is already packed with the masks, so it is only split into its two bytes.
        case 16:
          row[static_cast<std::size_t>(x * 2)] = static_cast<std::uint8_t>(v & 0xFF);
          row[static_cast<std::size_t>(x * 2 + 1)] = static_cast<std::uint8_t>(v >> 8);
          break;
        case 24:
          // The low byte of 0xRRGGBB is blue, which is also the first byte of a BMP pixel.
          row[static_cast<std::size_t>(x * 3)] = static_cast<std::uint8_t>(v & 0xFF);
          row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
          row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
          break;
        default:
          for (int i = 0; i < 4; ++i) row[static_cast<std::size_t>(x * 4 + i)] = static_cast<std::uint8_t>(v >> (8 * i));
          break;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::filesystem::path OutputFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "richdoc" / name;
  // Clears what an earlier run left, so a test can't pass on old files. Each test needs a name of
  // its own, or it would wipe another's folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, and
// OnDecodeError casts that pointer to the whole struct to reach the jump buffer.
struct DecodeErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg does not expect this handler to return, and its default one ends the process. The jump
// goes back into Decode, which then returns false.
[[noreturn]] void OnDecodeError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<DecodeErrors*>(info->err)->jump, 1);
}

// The image and the error state belong to the caller, so a jump out of libjpeg skips no destructor
// in this frame, and the pixel buffer is freed in the ordinary way.
bool Decode(const std::vector<std::uint8_t>& jpeg, Image& image, DecodeErrors& errors) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors.manager);
  // Has to follow jpeg_std_error, which fills in the default handlers.
  errors.manager.error_exit = OnDecodeError;
  // Set before the first call that can fail; a later error comes back here with 1.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Goes between reading the header, which picks a default, and starting the decoder, which fixes
  // it. Grey pictures then also give the three bytes per pixel that the buffer is sized for.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  // jpeg_read_scanlines moves output_scanline on, so the row pointer is worked out anew on each
  // pass.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.rgb.data() + static_cast<std::size_t>(info.output_scanline) * static_cast<std::size_t>(image.width) * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Image DecodePng(const std::vector<std::uint8_t>& png) {
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, png.data(), png.size())) throw std::runtime_error("no PNG");
  // Asks libpng to convert to 8-bit RGB. It must be set before PNG_IMAGE_SIZE, which computes the
  // buffer size from the format.
  decoded.format = PNG_FORMAT_RGB;
  Image image{static_cast<int>(decoded.width), static_cast<int>(decoded.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(decoded));
  if (!png_image_finish_read(&decoded, nullptr, image.rgb.data(), 0, nullptr)) {
    png_image_free(&decoded);
    throw std::runtime_error("no PNG");
  }
  return image;
}

Image DecodeJpeg(const std::vector<std::uint8_t>& jpeg) {
  Image image;
  DecodeErrors errors;
  if (jpeg.empty() || !Decode(jpeg, image, errors)) throw std::runtime_error("no JPEG");
  return image;
}

// ---------------------------------------------------------------------------------------------

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Each opening brace copies the current group's destination and each closing brace drops it, so
// what a skipped or picture group sets ends with that group. Text is reported only when \par or
// \cell ends it; a tail without either is not in the paragraphs.
RtfContent ReadRtf(std::string_view rtf) {
  enum class Destination { Text, Skip, Picture };
  struct Group {
    Destination destination = Destination::Text;
  };
  RtfContent content;
  std::vector<Group> groups;
  std::string paragraph;
  std::vector<std::uint8_t> picture;
  int pendingHex = -1;
  int skipFallback = 0;
  char32_t highSurrogate = 0;
  bool closedRoot = false;
  bool broken = rtf.empty() || rtf[0] != '{';

  auto destination = [&] { return groups.empty() ? Destination::Skip : groups.back().destination; };
  auto addCode = [&](char32_t code) {
    if (destination() != Destination::Text) return;
    if (code >= 0xD800 && code <= 0xDBFF) {
      highSurrogate = code;
      return;
    }
    if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate != 0) {
      code = 0x10000 + ((highSurrogate - 0xD800) << 10) + (code - 0xDC00);
    }
    highSurrogate = 0;
    text::AppendUtf8(paragraph, code);
  };
  auto addByte = [&](unsigned char byte) {
    if (skipFallback > 0) {
      --skipFallback;
      return;
    }
    const std::string utf8 = text::Utf8FromWindows1252(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    if (destination() == Destination::Text) paragraph += utf8;
  };

  std::size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (closedRoot) {
      // Only line ends may follow the closing brace of the outermost group.
      if (c != '\r' && c != '\n') broken = true;
      ++i;
      continue;
    }
    if (c == '{') {
      groups.push_back(groups.empty() ? Group{} : groups.back());
      ++i;
    } else if (c == '}') {
      if (groups.empty()) {
        broken = true;
        break;
      }
      // A \* group inside a picture has its own destination, so its digits stay out of the data
      // and its end adds no picture.
      if (groups.back().destination == Destination::Picture) {
        content.pictures.push_back(picture);
        picture.clear();
      }
      groups.pop_back();
      if (groups.empty()) closedRoot = true;
      ++i;
    } else if (c == '\\') {
      if (i + 1 >= rtf.size()) {
        broken = true;
        break;
      }
      const char next = rtf[i + 1];
      if (IsLetter(next)) {
        std::size_t j = i + 1;
        while (j < rtf.size() && IsLetter(rtf[j])) ++j;
        const std::string word(rtf.substr(i + 1, j - i - 1));
        std::string parameter;
        if (j < rtf.size() && (rtf[j] == '-' || (rtf[j] >= '0' && rtf[j] <= '9'))) {
          const std::size_t start = j++;
          while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9') ++j;
          parameter = std::string(rtf.substr(start, j - start));
        }
        // One space belongs to the control word as its end; a second one is text.
        if (j < rtf.size() && rtf[j] == ' ') ++j;
        i = j;
        content.words.push_back(word + parameter);
        if (word == "fonttbl" || word == "colortbl") {
          groups.back().destination = Destination::Skip;
        } else if (word == "pict") {
          groups.back().destination = Destination::Picture;
        } else if (word == "par" || word == "cell") {
          if (destination() == Destination::Text) content.paragraphs.push_back(paragraph);
          paragraph.clear();
        } else if (word == "tab") {
          addCode('\t');
        } else if (word == "line") {
          addCode('\n');
        } else if (word == "u") {
          const long value = std::stol(parameter);
          // RTF writes the code as a signed 16-bit number, so -10179 stands for 65536 - 10179 =
          // 55357, which is 0xD83D.
          addCode(static_cast<char32_t>(value < 0 ? value + 0x10000 : value));
          skipFallback = 1;
        }
      } else if (next == '\'') {
        const int high = i + 3 < rtf.size() ? HexValue(rtf[i + 2]) : -1;
        const int low = i + 3 < rtf.size() ? HexValue(rtf[i + 3]) : -1;
        if (high < 0 || low < 0) {
          broken = true;
          break;
        }
        addByte(static_cast<unsigned char>(high * 16 + low));
        i += 4;
      } else if (next == '\\' || next == '{' || next == '}') {
        addByte(static_cast<unsigned char>(next));
        i += 2;
      } else if (next == '*') {
        // Marks a group that a reader may ignore. Its control words are still recorded, and a
        // \pict group nested inside it is still collected.
        groups.back().destination = Destination::Skip;
        i += 2;
      } else {
        i += 2;  // another control symbol
      }
    } else if (c == '\r' || c == '\n') {
      ++i;
    } else if (destination() == Destination::Picture) {
      // Two hex digits make a byte, 4 and D giving 0x4D; other characters between them are passed
      // over.
      const int value = HexValue(c);
      if (value >= 0) {
        if (pendingHex < 0) {
          pendingHex = value;
        } else {
          picture.push_back(static_cast<std::uint8_t>(pendingHex * 16 + value));
          pendingHex = -1;
        }
      }
      ++i;
    } else {
      addByte(static_cast<unsigned char>(c));
      ++i;
    }
  }
  // A group left open sets no flag while reading, but then the root was not closed either.
  content.balanced = !broken && closedRoot;
  return content;
}

// Matches don't overlap: "aa" occurs twice in "aaaa". The text sought must not be empty, or the
// search would stay on the same spot for good.
int Count(std::string_view text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace pelvarn::richdoc::test
