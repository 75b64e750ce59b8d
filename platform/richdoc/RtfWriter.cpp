#include "platform/richdoc/RtfWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/richdoc/Utf8.h"
#include "platform/sys/AtomicFile.h"
#include "platform/text/Encoding.h"

namespace pelvarn::richdoc {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kClosing = "}\r\n";  // the document's group ends the file
constexpr std::size_t kHexPerLine = 128;
constexpr std::size_t kBytesPerHexLine = kHexPerLine / 2;

// Every byte's two lower-case hexadecimal digits, "00" to "ff".
constexpr std::array<char, 512> kHexPairs = [] {
  constexpr char kDigits[] = "0123456789abcdef";
  std::array<char, 512> pairs{};
  for (std::size_t b = 0; b < 256; ++b) {
    pairs[2 * b] = kDigits[b >> 4];
    pairs[2 * b + 1] = kDigits[b & 0xF];
  }
  return pairs;
}();

// The bytes as lower-case hexadecimal digits, two a byte, written at `to`; the end of what was written.
char* WriteHexDigits(const std::uint8_t* from, std::size_t count, char* to) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: each nibble n becomes '0' + n, and 'a' - 10 + n above 9.
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i letters = _mm_set1_epi8('a' - '0' - 10);
  const auto digits = [&](__m128i n) {
    return _mm_add_epi8(_mm_add_epi8(n, zero), _mm_and_si128(_mm_cmpgt_epi8(n, nine), letters));
  };
  for (; i + 16 <= count; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(bytes, 4), nibble));
    const __m128i low = digits(_mm_and_si128(bytes, nibble));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(high, low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), _mm_unpackhi_epi8(high, low));
    to += 32;
  }
#endif
  for (; i < count; ++i) {
    const char* pair = &kHexPairs[2 * std::size_t{from[i]}];
    to[0] = pair[0];
    to[1] = pair[1];
    to += 2;
  }
  return to;
}

// Numbers, control words and their values go straight into the text they belong to.
void AppendNumber(std::string& out, long long value) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), value);
  out.append(digits, end.ptr);
}

void AppendControl(std::string& out, std::string_view word, long long value) {
  out += word;
  AppendNumber(out, value);
}

void AppendTwips(std::string& out, std::string_view word, int pixels) {
  AppendControl(out, word, static_cast<long long>(pixels) * kTwipsPerPixel);
}

void AppendUnicode(std::string& out, char32_t code) {
  // \uN takes a signed 16-bit number; characters beyond the first plane go as a surrogate pair.
  auto unit = [&out](unsigned value) {
    AppendControl(out, "\\u", value >= 0x8000 ? static_cast<long long>(value) - 0x10000 : static_cast<long long>(value));
    out += '?';
  };
  if (code >= 0x10000) {
    const char32_t v = code - 0x10000;
    unit(0xD800 + static_cast<unsigned>(v >> 10));
    unit(0xDC00 + static_cast<unsigned>(v & 0x3FF));
  } else {
    unit(static_cast<unsigned>(code));
  }
}

// A character that stands for itself in RTF text: printable ASCII but for the three the syntax uses.
bool IsPlainCharacter(char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; }

void AppendEscaped(std::string& out, std::string_view utf8) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    // A run of plain characters goes in at once.
    std::size_t plain = at;
    while (plain < utf8.size() && IsPlainCharacter(utf8[plain])) ++plain;
    out.append(utf8.data() + at, plain - at);
    at = plain;
    if (at == utf8.size()) break;
    const char32_t code = NextCodePoint(utf8, at);
    switch (code) {
      case '\\': out += "\\\\"; continue;
      case '{': out += "\\{"; continue;
      case '}': out += "\\}"; continue;
      case '\t': out += "\\tab "; continue;
      case '\n': out += "\\line "; continue;
      default: break;
    }
    // Other control characters show nothing.
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) continue;
    // A valid sequence converts to one Windows-1252 byte; what has none (an invalid sequence
    // among them) goes as its character number.
    const std::optional<unsigned char> byte =
        code == kReplacementCharacter ? std::nullopt : text::Windows1252Byte(code);
    if (byte) {
      out += "\\'";
      out.append(&kHexPairs[2 * std::size_t{*byte}], 2);
    } else {
      AppendUnicode(out, code);
    }
  }
}

// The text of the file in the order it is written: the header (font and colour tables and the
// page), then the body; the closing kClosing follows.
// A picture whose print raster was still being encoded when the body reached it stands as a
// group of its own, written after the rest of the body: `body` is cut at each such picture's place
// (in body order) and the group goes there, so the report's text is written while the raster is
// compressed.
struct RtfText {
  std::string head;
  std::string body;
  struct LatePicture {
    std::size_t at;  // its place in `body`
    std::size_t group;  // its group in `groups`
  };
  std::vector<LatePicture> late;
  std::vector<std::string> groups;

  // The body's pieces in the order they stand in the file.
  template <class Put>
  bool PutBody(Put&& put) const {
    std::size_t from = 0;
    for (const LatePicture& picture : late) {
      if (!put(std::string_view(body).substr(from, picture.at - from)) || !put(groups[picture.group])) return false;
      from = picture.at;
    }
    return put(std::string_view(body).substr(from));
  }
  std::size_t BodySize() const {
    std::size_t size = body.size();
    for (const LatePicture& picture : late) size += groups[picture.group].size();
    return size;
  }
};

class RtfBuilder {
 public:
  RtfBuilder(const StyleSheet& styles, const RtfPage& page)
      : styles_(styles), page_(page), textWidth_(page.TextWidthPixels()) {
    FontIndex(styles_.Text(0).fontName);  // font 0 is the document's default font
  }

  RtfText Build(const Document& document) {
    // The body of a report is mostly picture data: room for all of it at once spares the copies
    // of a growing string (the estimate only sizes the buffer; the bytes do not depend on it).
    body_.reserve(EstimatedBodySize(document));
    for (const Block& block : document.Blocks()) {
      std::visit([this](const auto& b) { Write(b); }, block);
    }
    std::string head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    head += kLineEnd;
    head += "{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      AppendControl(head, "{\\f", static_cast<long long>(i));
      head += "\\fswiss\\fcharset0 ";
      AppendFontName(head, fonts_[i]);
      head += ";}";
    }
    head += "}";
    head += kLineEnd;
    head += "{\\colortbl;";
    for (const Color& c : colours_) {
      AppendControl(head, "\\red", c.r);
      AppendControl(head, "\\green", c.g);
      AppendControl(head, "\\blue", c.b);
      head += ';';
    }
    head += "}";
    head += kLineEnd;
    AppendControl(head, "\\paperw", page_.paperWidth);
    AppendControl(head, "\\paperh", page_.paperHeight);
    AppendControl(head, "\\margl", page_.marginLeft);
    AppendControl(head, "\\margr", page_.marginRight);
    AppendControl(head, "\\margt", page_.marginTop);
    AppendControl(head, "\\margb", page_.marginBottom);
    head += kLineEnd;
    RtfText text{std::move(head), std::move(body_), {}, {}};
    WriteLatePictures(text);
    return text;
  }

 private:
  // About the size of the body of the document: a little more than its text and its pictures'
  // hexadecimal lines take.
  static std::size_t EstimatedSize(const Paragraph& paragraph) {
    std::size_t size = 192;
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) {
        size += 64 + text->text.size() * 3;
      } else if (const auto& picture = std::get<PictureItem>(item).picture) {
        if (picture->PrintPngPending()) continue;  // written apart, when it is ready
        const std::size_t bytes = Blob(*picture).bytes.size();
        size += 128 + bytes * 2 + (bytes / kBytesPerHexLine + 1) * kLineEnd.size();
      }
    }
    return size;
  }
  static std::size_t EstimatedBodySize(const Document& document) {
    std::size_t size = 0;
    for (const Block& block : document.Blocks()) {
      if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        size += EstimatedSize(*paragraph);
      } else if (const auto* box = std::get_if<Box>(&block)) {
        for (const Paragraph& p : box->paragraphs) size += 128 + EstimatedSize(p);
      } else if (const auto* table = std::get_if<Table>(&block)) {
        for (int r = 0; r < table->RowCount(); ++r) {
          size += 512;
          for (int c = 0; c < table->ColumnCount(); ++c) {
            size += 384;
            for (const Paragraph& p : table->Cell(r, c).paragraphs) size += EstimatedSize(p);
          }
        }
      } else {
        size += 128;
      }
    }
    return size;
  }

  static void AppendFontName(std::string& out, const std::string& name) {
    std::string clean;
    for (char c : name) {
      if (c != ';') clean += c;  // ';' ends a name in the font table
    }
    AppendEscaped(out, clean);
  }

  int FontIndex(const std::string& name) {
    const auto found = std::find(fonts_.begin(), fonts_.end(), name);
    if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
    fonts_.push_back(name);
    return static_cast<int>(fonts_.size()) - 1;
  }

  // Index in the colour table; 0 is the reader's automatic colour, so ours start at 1.
  int ColourIndex(Color colour) {
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    if (found != colours_.end()) return static_cast<int>(found - colours_.begin()) + 1;
    colours_.push_back(colour);
    return static_cast<int>(colours_.size());
  }

  // A border's control words; its colour takes its place in the colour table now.
  std::string Border(int widthPixels, Color colour) {
    std::string border;
    AppendBorder(border, widthPixels, colour);
    return border;
  }
  void AppendBorder(std::string& out, int widthPixels, Color colour) {
    out += "\\brdrs";
    AppendTwips(out, "\\brdrw", widthPixels);
    AppendControl(out, "\\brdrcf", ColourIndex(colour));
  }

  void AppendCharacterFormat(std::string& out, int textStyle) {
    const TextStyle& style = styles_.Text(textStyle);
    AppendControl(out, "\\f", FontIndex(style.fontName));
    AppendControl(out, "\\fs", style.size * 2L);
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    if (style.underline) out += "\\ul";
    AppendControl(out, "\\cf", ColourIndex(style.color));
    if (style.background) AppendControl(out, "\\chcbpat", ColourIndex(*style.background));
  }

  static bool HasMiddlePicture(const Paragraph& paragraph) {
    return std::any_of(paragraph.items.begin(), paragraph.items.end(), [](const Item& item) {
      const auto* picture = std::get_if<PictureItem>(&item);
      return picture && picture->picture && !picture->picture->IsEmpty() && picture->align == VerticalAlign::Middle;
    });
  }

  static int FirstTextStyle(const Paragraph& paragraph) {
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) return text->style;
    }
    return 0;
  }

  // One paragraph, ended by `end` (\par, or \cell for the last paragraph of a cell).
  void WriteParagraph(const Paragraph& paragraph, bool inTable, const BoxLook* box, std::string_view end,
                      bool keepWithNext = false) {
    const ParagraphStyle& style = styles_.Paragraph(paragraph.style);
    std::string& out = body_;
    out += "\\pard\\plain";
    if (inTable) out += "\\intbl";
    if (keepWithNext || paragraph.keepWithNext) out += "\\keepn";
    switch (style.alignment) {
      case Alignment::Left: out += "\\ql"; break;
      case Alignment::Center: out += "\\qc"; break;
      case Alignment::Right: out += "\\qr"; break;
      case Alignment::Justify: out += "\\qj"; break;
    }
    int rightIndent = style.rightIndent;
    if (box && box->width > 0) rightIndent = std::max(rightIndent, textWidth_ - style.leftIndent - box->width);
    AppendTwips(out, "\\fi", style.firstIndent);
    AppendTwips(out, "\\li", style.leftIndent);
    AppendTwips(out, "\\ri", rightIndent);
    if (style.spaceBefore > 0) AppendTwips(out, "\\sb", style.spaceBefore);
    if (style.spaceAfter > 0) AppendTwips(out, "\\sa", style.spaceAfter);
    if (box) {
      if (box->borderWidth > 0) {
        out += "\\box";
        AppendBorder(out, box->borderWidth, box->borderColor);
        AppendTwips(out, "\\brsp", box->padding);
      }
      if (box->background) AppendControl(out, "\\cbpat", ColourIndex(*box->background));
    } else if (style.borderWidth > 0) {
      out += "\\box";
      AppendBorder(out, style.borderWidth, style.borderColor);
    }
    if (HasMiddlePicture(paragraph)) out += "\\facenter";
    AppendCharacterFormat(out, FirstTextStyle(paragraph));
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) {
        if (text->text.empty()) continue;
        out += '{';
        AppendCharacterFormat(out, text->style);
        out += ' ';
        AppendEscaped(out, text->text);
        out += '}';
      } else if (const auto& picture = std::get<PictureItem>(item).picture) {
        WritePicture(*picture);
      }
    }
    out += end;
    out += kLineEnd;
  }

  // What a picture is written as: its print-resolution raster, else its pixels without loss (both
  // PNG), else its JPEG data (a JPEG file). The picture keeps its screen size on the page.
  struct PictureBlob {
    const char* kind;
    const std::vector<std::uint8_t>& bytes;
    int width;
    int height;
  };
  static PictureBlob Blob(const Picture& picture) {
    if (picture.HasPrintRaster()) return {"\\pngblip", picture.PrintPng(), picture.printWidth, picture.printHeight};
    if (const std::vector<std::uint8_t>& png = picture.Png(); !png.empty())
      return {"\\pngblip", png, picture.width, picture.height};
    return {"\\jpegblip", picture.Jpeg(), picture.width, picture.height};
  }

  void WritePicture(const Picture& picture) {
    if (picture.IsEmpty()) return;
    if (picture.PrintPngPending()) {
      latePictures_.push_back({body_.size(), &picture});
      return;
    }
    WritePictureGroup(picture);
  }

  // The groups of the pictures left for later, each written once, now that their rasters are
  // encoded (waited for here, while the rest of the body is already written).
  void WriteLatePictures(RtfText& text) {
    std::unordered_map<const Picture*, std::size_t> groupOf;
    for (const auto& [at, picture] : latePictures_) {
      const auto [group, added] = groupOf.try_emplace(picture, text.groups.size());
      if (added) {
        body_.clear();
        pictureHex_.clear();
        WritePictureGroup(*picture);
        text.groups.push_back(std::move(body_));
      }
      text.late.push_back({at, group->second});
    }
  }

  void WritePictureGroup(const Picture& picture) {
    const PictureBlob blob = Blob(picture);
    std::string& out = body_;
    out += "{\\pict";
    out += blob.kind;
    AppendControl(out, "\\picw", blob.width);
    AppendControl(out, "\\pich", blob.height);
    AppendTwips(out, "\\picwgoal", picture.width);
    AppendTwips(out, "\\pichgoal", picture.height);
    AppendPictureHex(picture, blob.bytes);
    out += "}";
  }

  // The picture's bytes as hexadecimal lines. A report shows the same few pictures (marks,
  // formulas) hundreds of times: each picture is encoded once per document, where it first
  // stands, and copied from there where it stands again.
  void AppendPictureHex(const Picture& picture, const std::vector<std::uint8_t>& bytes) {
    std::string& out = body_;
    const auto [written, added] = pictureHex_.try_emplace(&picture, out.size(), 0);
    if (!added) {
      out.append(out, written->second.first, written->second.second);
      return;
    }
    // Written into place: a line end before every kHexPerLine digits, two digits a byte.
    const std::size_t lines = (bytes.size() + kBytesPerHexLine - 1) / kBytesPerHexLine;
    const std::size_t length = lines * kLineEnd.size() + bytes.size() * 2;
    const std::size_t start = out.size();
    out.resize(start + length);
    char* to = out.data() + start;
    for (std::size_t line = 0; line < bytes.size(); line += kBytesPerHexLine) {
      to = std::copy(kLineEnd.begin(), kLineEnd.end(), to);
      to = WriteHexDigits(bytes.data() + line, std::min(kBytesPerHexLine, bytes.size() - line), to);
    }
    written->second.second = length;
  }

  void Write(const Paragraph& paragraph) { WriteParagraph(paragraph, false, nullptr, "\\par"); }

  void Write(const Box& box) {
    for (const Paragraph& paragraph : box.paragraphs) WriteParagraph(paragraph, false, &box.look, "\\par");
  }

  void Write(const Rule& rule) {
    body_ += "\\pard\\plain\\brdrb";
    AppendBorder(body_, rule.width, rule.color);
    body_ += "\\fs4\\par";
    body_ += kLineEnd;
  }

  void Write(const Table& table) {
    const std::vector<int> widths = table.ColumnWidths(textWidth_);
    std::string& out = body_;
    // The frame and the cell borders are the same words all through the table; their colours
    // take their places in the colour table where they are first written.
    std::optional<std::string> frame;
    std::optional<std::string> cellBorder;
    for (int r = 0; r < table.RowCount(); ++r) {
      // Rows stay whole (\trkeep) and with the next row, the last one with the next block when
      // the table is a heading: a table is never split between pages.
      const bool keepn = r + 1 < table.RowCount() || table.keepWithNext;
      AppendTwips(out, "\\trowd\\trkeep\\trgaph", table.cellPadding);
      out += "\\trleft0";
      AppendTwips(out, "\\trpaddl", table.cellPadding);
      AppendTwips(out, "\\trpaddt", table.cellPadding);
      AppendTwips(out, "\\trpaddb", table.cellPadding);
      AppendTwips(out, "\\trpaddr", table.cellPadding);
      out += "\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3";
      if (table.cellSpacing > 0) {
        AppendTwips(out, "\\trspdl", table.cellSpacing);
        AppendTwips(out, "\\trspdt", table.cellSpacing);
        AppendTwips(out, "\\trspdb", table.cellSpacing);
        AppendTwips(out, "\\trspdr", table.cellSpacing);
        out += "\\trspdfl3\\trspdft3\\trspdfb3\\trspdfr3";
      }
      if (table.borderWidth > 0) {
        if (!frame) frame = Border(table.borderWidth, table.borderColor);
        for (std::string_view side : {"\\trbrdrt", "\\trbrdrl", "\\trbrdrb", "\\trbrdrr"}) {
          out += side;
          out += *frame;
        }
      }
      long long right = 0;
      for (int c = 0; c < table.ColumnCount(); ++c) {
        const TableCell& cell = table.Cell(r, c);
        if (cell.covered) continue;
        const CellBorders drawn = table.DrawnBorders(r, c);
        if (!cellBorder) cellBorder = Border(table.cellBorderWidth, table.cellBorderColor);
        const std::pair<bool, std::string_view> sides[] = {
            {drawn.top, "\\clbrdrt"}, {drawn.left, "\\clbrdrl"}, {drawn.bottom, "\\clbrdrb"}, {drawn.right, "\\clbrdrr"}};
        for (const auto& [drawnSide, word] : sides) {
          if (!drawnSide) continue;
          out += word;
          out += *cellBorder;
        }
        if (cell.color) AppendControl(out, "\\clcbpat", ColourIndex(*cell.color));
        for (int k = c; k < c + cell.colSpan && k < table.ColumnCount(); ++k) right += widths[static_cast<std::size_t>(k)];
        AppendControl(out, "\\cellx", right * kTwipsPerPixel);
      }
      out += kLineEnd;
      for (int c = 0; c < table.ColumnCount(); ++c) {
        const TableCell& cell = table.Cell(r, c);
        if (cell.covered) continue;
        if (cell.paragraphs.empty()) {
          WriteParagraph(Paragraph{}, true, nullptr, "\\cell", keepn);
          continue;
        }
        for (std::size_t p = 0; p < cell.paragraphs.size(); ++p) {
          WriteParagraph(cell.paragraphs[p], true, nullptr, p + 1 == cell.paragraphs.size() ? "\\cell" : "\\par",
                         keepn);
        }
      }
      out += "\\row";
      out += kLineEnd;
    }
  }

  const StyleSheet& styles_;
  const RtfPage& page_;
  const int textWidth_;
  std::vector<std::string> fonts_;
  std::vector<Color> colours_;
  std::string body_;
  // Where each picture's hexadecimal lines stand in body_: their start and their length.
  std::unordered_map<const Picture*, std::pair<std::size_t, std::size_t>> pictureHex_;
  // The pictures whose print rasters were being encoded where they stand, and their places.
  std::vector<std::pair<std::size_t, const Picture*>> latePictures_;
};

}  // namespace

int RtfPage::TextWidthPixels() const {
  return std::max((paperWidth - marginLeft - marginRight) / kTwipsPerPixel, 1);
}

std::string EscapeRtfText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendEscaped(out, utf8);
  return out;
}

std::string WriteRtf(const Document& document, const StyleSheet& styles, const RtfPage& page) {
  RtfText text = RtfBuilder(styles, page).Build(document);
  std::string& out = text.head;
  out.reserve(out.size() + text.BodySize() + kClosing.size());
  text.PutBody([&out](std::string_view piece) {
    out += piece;
    return true;
  });
  out += kClosing;
  return std::move(out);
}

bool SaveRtf(const Document& document, const StyleSheet& styles, const std::filesystem::path& path,
             const RtfPage& page, int* error) {
  // WriteRtf's bytes, written piece by piece: the header and the body are never joined in memory.
  const RtfText text = RtfBuilder(styles, page).Build(document);
  sys::AtomicFileWriter file(path);
  const bool written = file.Write(text.head) &&
                       text.PutBody([&file](std::string_view piece) { return file.Write(piece); }) &&
                       file.Write(kClosing) && file.Commit();
  if (error != nullptr) *error = file.error();
  return written;
}

}  // namespace pelvarn::richdoc
