#pragma once
// Text and paragraph styles of report documents.
//
// A document refers to its styles by number: every text item carries a text-style number and
// every paragraph a paragraph-style number. A StyleSheet turns the numbers into looks. Sizes are
// in points; indents, spacing and border widths are in screen pixels at 96 per inch (15 twips).
//
// The report's styles come from the style file Fonts/Pelvarn.fnt, section "StyleAzul", an INI
// file laid out as follows (booleans 1 or 0, colours #RRGGBB, an empty colour meaning none):
//
//   [StyleAzul]
//   TextStyles=18               number of text styles, numbered from 0
//   ParaStyles=7                number of paragraph styles, numbered from 0
//   Text<n>.Name=Normal
//   Text<n>.Font=Tahoma
//   Text<n>.Size=8
//   Text<n>.Bold=0   Text<n>.Italic=0   Text<n>.Underline=0
//   Text<n>.Color=#000000
//   Text<n>.Background=         character background
//   Para<n>.Name=Paragraph Style
//   Para<n>.Alignment=left      left, center, right or justify
//   Para<n>.FirstIndent=30      first line, relative to the left indent
//   Para<n>.LeftIndent=0   Para<n>.RightIndent=0
//   Para<n>.SpaceBefore=0  Para<n>.SpaceAfter=0
//   Para<n>.Border=0            width of a frame around the paragraph, 0 for none
//   Para<n>.BorderColor=#000000
//
// A key missing from a style takes the plain value (Tahoma 8, black, no background; left, no
// indent, no spacing, no border); so does a value that cannot be read or lies outside what a
// document can use (a size of 1 to 1638 points, indents and spacing up to 10000 pixels, only the
// first-line indent negative, a border up to 100 pixels). A count outside 0 to 1000 reads as 0.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::ini {
class TIniFile;
}

namespace pelvarn::richdoc {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// A colour given as the class library's colour number: blue in the high byte, red in the low
// (9580590 is red 46, green 48, blue 146).
constexpr Color ColorFromTColor(std::uint32_t tcolor) {
  return Color{static_cast<std::uint8_t>(tcolor & 0xFF), static_cast<std::uint8_t>((tcolor >> 8) & 0xFF),
               static_cast<std::uint8_t>((tcolor >> 16) & 0xFF)};
}

// "#RRGGBB" (upper-case hex digits) and back; ParseColor gives nothing for any other text.
std::string ColorText(Color color);
std::optional<Color> ParseColor(std::string_view text);

struct TextStyle {
  std::string name;
  std::string fontName = "Tahoma";
  int size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color;
  std::optional<Color> background;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class Alignment { Left, Center, Right, Justify };

struct ParagraphStyle {
  std::string name;
  Alignment alignment = Alignment::Left;
  int firstIndent = 0;  // pixels, relative to leftIndent
  int leftIndent = 0;
  int rightIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int borderWidth = 0;  // 0: no frame
  Color borderColor;
  friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

class StyleSheet {
 public:
  std::vector<TextStyle> textStyles;
  std::vector<ParagraphStyle> paragraphStyles;

  // The style of that number. A number the sheet does not hold gives the plain style, so a
  // document never fails to show or save for want of a style.
  const TextStyle& Text(int number) const;
  const ParagraphStyle& Paragraph(int number) const;

  friend bool operator==(const StyleSheet&, const StyleSheet&) = default;
};

// The report's styles: the content of the shipped Fonts/Pelvarn.fnt, used as they stand when
// that file is missing.
StyleSheet ReportStyles();

// The summary window's own styles (it reads no style file): text styles 0 to 16 and the
// report's paragraph styles.
StyleSheet SummaryStyles();

inline constexpr std::string_view kStyleSection = "StyleAzul";

// The styles of the section of an INI file; nothing when the section is missing.
std::optional<StyleSheet> ReadStyles(const ini::TIniFile& file, std::string_view section = kStyleSection);

// The styles of the style file; nothing when the file does not exist or has no section
// "StyleAzul". The caller decides what to show then (ReportStyles() is the usual fallback).
std::optional<StyleSheet> ReadStyleFile(const std::filesystem::path& path);

}  // namespace pelvarn::richdoc
