#include "platform/richdoc/Styles.h"

#include <array>

#include "platform/ini/IniFile.h"
#include "platform/text/AsciiCase.h"

namespace pelvarn::richdoc {

namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kNavy{0, 0, 128};
constexpr Color kRed{255, 0, 0};
constexpr Color kGrey{128, 128, 128};
constexpr Color kAqua{0, 255, 255};
constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 128, 0};
constexpr Color kOlive{128, 128, 0};
constexpr Color kOrange{255, 190, 0};

struct TextStyleRow {
  std::string_view name;
  int size;
  bool bold;
  bool underline;
  Color color;
};

// Every text style is Tahoma. Style 1 is written on the dark-blue box colour of boxed lines and
// table title rows, so it is white in the report; the summary has no coloured cells and keeps it
// black. Style 17 is the title line of the report header.
constexpr std::array<TextStyleRow, 18> kReportText{{
    {"Normal", 8, false, false, kBlack},
    {"Titulo", 8, true, false, kWhite},
    {"SubTitulo", 8, true, false, kBlack},
    {"Cabecario", 8, true, true, kBlack},
    {"Ok", 8, true, false, kNavy},
    {"Errado", 8, true, false, kRed},
    {"UnderLine", 8, false, true, kBlack},
    {"end", 8, false, false, kGrey},
    {"hb", 8, true, false, kBlack},
    {"hn", 8, false, false, kBlack},
    {"Font Style", 8, true, false, kAqua},
    {"por-20", 8, true, false, kAqua},
    {"por-40", 8, true, false, kBlue},
    {"por-60", 8, true, false, kGreen},
    {"por-80", 8, true, false, kOlive},
    {"por-100", 8, true, false, kOrange},
    {"por-M100", 8, true, false, kRed},
    {"Cabecalho", 12, true, false, kBlack},
}};
constexpr int kSummaryTextStyles = 17;
constexpr int kTitleStyle = 1;

struct ParagraphStyleRow {
  std::string_view name;
  Alignment alignment;
  int firstIndent;
};

constexpr std::array<ParagraphStyleRow, 7> kParagraphs{{
    {"Paragraph Style", Alignment::Left, 30},
    {"Centered", Alignment::Center, 0},
    {"SubTitulo", Alignment::Left, 3},
    {"Normal_sem_recuo", Alignment::Left, 0},
    {"cab_l", Alignment::Left, 5},
    {"cab_c", Alignment::Center, 0},
    {"cab_r", Alignment::Right, 0},
}};

struct AlignmentName {
  Alignment alignment;
  std::string_view name;
};
constexpr std::array<AlignmentName, 4> kAlignmentNames{{
    {Alignment::Left, "left"},
    {Alignment::Center, "center"},
    {Alignment::Right, "right"},
    {Alignment::Justify, "justify"},
}};

TextStyle MakeTextStyle(const TextStyleRow& row) {
  TextStyle style;
  style.name = std::string(row.name);
  style.size = row.size;
  style.bold = row.bold;
  style.underline = row.underline;
  style.color = row.color;
  return style;
}

std::vector<ParagraphStyle> BuiltInParagraphs() {
  std::vector<ParagraphStyle> styles;
  for (const ParagraphStyleRow& row : kParagraphs) {
    ParagraphStyle style;
    style.name = std::string(row.name);
    style.alignment = row.alignment;
    style.firstIndent = row.firstIndent;
    styles.push_back(style);
  }
  return styles;
}

Alignment ParseAlignment(std::string_view text) {
  for (const AlignmentName& entry : kAlignmentNames) {
    if (text::EqualsIgnoringAsciiCase(text, entry.name)) return entry.alignment;
  }
  return Alignment::Left;
}

// A count or size read from the file, kept within what a document can use.
int ReadBounded(const ini::TIniFile& file, std::string_view section, const std::string& key, int fallback,
                int low, int high) {
  const int value = file.ReadInteger(section, key, fallback);
  return (value < low || value > high) ? fallback : value;
}

constexpr int kMaxStyles = 1000;
constexpr int kMaxFontSize = 1638;  // the largest size RTF can hold in half points
constexpr int kMaxLength = 10000;   // pixels

}  // namespace

std::string ColorText(Color color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "#";
  for (std::uint8_t part : {color.r, color.g, color.b}) {
    text += kHex[part >> 4];
    text += kHex[part & 0xF];
  }
  return text;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(1)) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>((value >> 8) & 0xFF),
               static_cast<std::uint8_t>(value & 0xFF)};
}

const TextStyle& StyleSheet::Text(int number) const {
  static const TextStyle plain;
  if (number < 0 || static_cast<std::size_t>(number) >= textStyles.size()) return plain;
  return textStyles[static_cast<std::size_t>(number)];
}

const ParagraphStyle& StyleSheet::Paragraph(int number) const {
  static const ParagraphStyle plain;
  if (number < 0 || static_cast<std::size_t>(number) >= paragraphStyles.size()) return plain;
  return paragraphStyles[static_cast<std::size_t>(number)];
}

StyleSheet ReportStyles() {
  StyleSheet sheet;
  for (const TextStyleRow& row : kReportText) sheet.textStyles.push_back(MakeTextStyle(row));
  sheet.paragraphStyles = BuiltInParagraphs();
  return sheet;
}

StyleSheet SummaryStyles() {
  StyleSheet sheet;
  for (int n = 0; n < kSummaryTextStyles; ++n) {
    TextStyle style = MakeTextStyle(kReportText[static_cast<std::size_t>(n)]);
    if (n == kTitleStyle) style.color = kBlack;
    sheet.textStyles.push_back(style);
  }
  sheet.paragraphStyles = BuiltInParagraphs();
  return sheet;
}

std::optional<StyleSheet> ReadStyles(const ini::TIniFile& file, std::string_view section) {
  if (!file.SectionExists(section)) return std::nullopt;
  StyleSheet sheet;
  const TextStyle plainText;
  const ParagraphStyle plainParagraph;

  const int textCount = ReadBounded(file, section, "TextStyles", 0, 0, kMaxStyles);
  for (int n = 0; n < textCount; ++n) {
    const std::string key = "Text" + std::to_string(n) + ".";
    TextStyle style;
    style.name = file.ReadString(section, key + "Name", "");
    style.fontName = file.ReadString(section, key + "Font", plainText.fontName);
    if (style.fontName.empty()) style.fontName = plainText.fontName;
    style.size = ReadBounded(file, section, key + "Size", plainText.size, 1, kMaxFontSize);
    style.bold = file.ReadBool(section, key + "Bold", false);
    style.italic = file.ReadBool(section, key + "Italic", false);
    style.underline = file.ReadBool(section, key + "Underline", false);
    style.color = ParseColor(file.ReadString(section, key + "Color", "")).value_or(plainText.color);
    style.background = ParseColor(file.ReadString(section, key + "Background", ""));
    sheet.textStyles.push_back(std::move(style));
  }

  const int paragraphCount = ReadBounded(file, section, "ParaStyles", 0, 0, kMaxStyles);
  for (int n = 0; n < paragraphCount; ++n) {
    const std::string key = "Para" + std::to_string(n) + ".";
    ParagraphStyle style;
    style.name = file.ReadString(section, key + "Name", "");
    style.alignment = ParseAlignment(file.ReadString(section, key + "Alignment", "left"));
    style.firstIndent = ReadBounded(file, section, key + "FirstIndent", 0, -kMaxLength, kMaxLength);
    style.leftIndent = ReadBounded(file, section, key + "LeftIndent", 0, 0, kMaxLength);
    style.rightIndent = ReadBounded(file, section, key + "RightIndent", 0, 0, kMaxLength);
    style.spaceBefore = ReadBounded(file, section, key + "SpaceBefore", 0, 0, kMaxLength);
    style.spaceAfter = ReadBounded(file, section, key + "SpaceAfter", 0, 0, kMaxLength);
    style.borderWidth = ReadBounded(file, section, key + "Border", 0, 0, 100);
    style.borderColor =
        ParseColor(file.ReadString(section, key + "BorderColor", "")).value_or(plainParagraph.borderColor);
    sheet.paragraphStyles.push_back(std::move(style));
  }
  return sheet;
}

std::optional<StyleSheet> ReadStyleFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const ini::TIniFile file(path);
  // A sheet is a few hundred keys: read against the file as it stands, looked at once.
  std::optional<StyleSheet> sheet;
  file.ReadBatch([&] { sheet = ReadStyles(file); });
  return sheet;
}

}  // namespace pelvarn::richdoc
