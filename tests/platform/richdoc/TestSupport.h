#pragma once
// Helpers of the document tests: bitmaps written byte by byte, a JPEG decoder straight on
// libjpeg, and a small RTF reader that checks the group structure and gives the text back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richdoc/Picture.h"

namespace pelvarn::richdoc::test {

// A BMP file with a 40-byte header (or the 108-byte one when masks4 is set), rows bottom-up
// unless topDown. pixels holds one value per pixel: a colour-table index for 1, 4 and 8 bits,
// 0xAARRGGBB otherwise (16-bit pixels are packed with the masks given).
struct BmpLayout {
  int width = 0;
  int height = 0;
  int bitCount = 24;
  bool topDown = false;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  std::uint32_t masks[4] = {0, 0, 0, 0};
  bool v4Header = false;
  std::vector<std::uint32_t> pixels;
};
std::vector<std::uint8_t> MakeBmp(const BmpLayout& layout);

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

// The folder for this test's files, made empty.
std::filesystem::path OutputFolder(const std::string& name);

// JPEG data decoded by libjpeg into RGB; throws std::runtime_error when it is no JPEG.
Image DecodeJpeg(const std::vector<std::uint8_t>& jpeg);
// PNG data decoded by libpng into 8-bit RGB; throws std::runtime_error when it is no PNG.
Image DecodePng(const std::vector<std::uint8_t>& png);

// What the RTF reader found.
struct RtfContent {
  bool balanced = false;              // groups open and close in pairs, the file is one group
  std::vector<std::string> paragraphs;  // text of each \par or \cell-ended piece, in UTF-8
  std::vector<std::vector<std::uint8_t>> pictures;  // binary data of each \pict group
  std::vector<std::string> words;     // every control word with its parameter, in order
};
// Reads the text of the body: skips the font and colour tables, decodes \'xx as Windows-1252
// and \uN with its one fallback character, \tab as a tab and \line as a line break.
RtfContent ReadRtf(std::string_view rtf);

// How many times the text occurs.
int Count(std::string_view text, std::string_view what);

}  // namespace pelvarn::richdoc::test
