#pragma once
// Report documents as RTF files, in the Windows-1252 code page the Windows program's RTF files
// used, readable by word processors.
//
// The file holds a font table and a colour table of what the document uses, then the blocks in
// order, each paragraph with its style written out in full (no style sheet): paragraphs,
// framed paragraphs for boxes (\box), tables (\trowd ... \cell ... \row), rules (a paragraph
// with a bottom border) and pictures as PNG ({\pict\pngblip ...}: the print-resolution raster
// when the picture has one, else its pixels without loss; a JPEG file stays \jpegblip), each at
// its screen size on the page (\picwgoal, \pichgoal); a picture that stands on the middle of its
// line gives its paragraph the centred font alignment (\facenter).
//
// Text never breaks the file's structure: '\', '{' and '}' are escaped, characters outside
// ASCII are written as \'xx in Windows-1252 or as \uN? when Windows-1252 has no form for them,
// tabs and line breaks become \tab and \line, other control characters are left out. The same
// document and styles always give the same bytes.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/richdoc/Document.h"
#include "platform/richdoc/Styles.h"

namespace pelvarn::richdoc {

// The page, in twips (1/1440 inch; a screen pixel is 15 twips): A4 with margins of 20 mm.
struct RtfPage {
  int paperWidth = 11906;
  int paperHeight = 16838;
  int marginLeft = 1134;
  int marginRight = 1134;
  int marginTop = 1134;
  int marginBottom = 1134;

  // The width of the text in screen pixels; tables without a width and boxes use it.
  int TextWidthPixels() const;
};

inline constexpr int kTwipsPerPixel = 15;

// The document as the bytes of an RTF file.
std::string WriteRtf(const Document& document, const StyleSheet& styles, const RtfPage& page = {});

// Writes WriteRtf's bytes to the file, replacing it only once they are all written (a link is
// written through); false, and the old file kept, when they cannot be written whole, with errno
// of the failing call in *error.
bool SaveRtf(const Document& document, const StyleSheet& styles, const std::filesystem::path& path,
             const RtfPage& page = {}, int* error = nullptr);

// A UTF-8 text as RTF text, escaped as above.
std::string EscapeRtfText(std::string_view utf8);

}  // namespace pelvarn::richdoc
