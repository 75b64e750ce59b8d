#include "platform/richdoc/RtfWriter.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "platform/richdoc/Utf8.h"
#include "platform/sys/AtomicFile.h"
#include "platform/text/Encoding.h"

namespace pelvarn::richdoc {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kHexPerLine = 128;

std::string Number(long long value) { return std::to_string(value); }

std::string Twips(int pixels) { return Number(static_cast<long long>(pixels) * kTwipsPerPixel); }

void AppendUnicode(std::string& out, char32_t code) {
  // \uN takes a signed 16-bit number; characters beyond the first plane go as a surrogate pair.
  auto unit = [&out](unsigned value) {
    out += "\\u";
    out += Number(value >= 0x8000 ? static_cast<long long>(value) - 0x10000 : static_cast<long long>(value));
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

void AppendHexByte(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

class RtfBuilder {
 public:
  RtfBuilder(const StyleSheet& styles, const RtfPage& page)
      : styles_(styles), page_(page), textWidth_(page.TextWidthPixels()) {
    FontIndex(styles_.Text(0).fontName);  // font 0 is the document's default font
  }

  std::string Build(const Document& document) {
    // The body of a report is mostly picture data: room for all of it at once spares the copies
    // of a growing string (the estimate only sizes the buffer; the bytes do not depend on it).
    body_.reserve(EstimatedBodySize(document));
    for (const Block& block : document.Blocks()) {
      std::visit([this](const auto& b) { Write(b); }, block);
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    out += kLineEnd;
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + Number(static_cast<long long>(i)) + "\\fswiss\\fcharset0 " + FontNameText(fonts_[i]) + ";}";
    }
    out += "}";
    out += kLineEnd;
    out += "{\\colortbl;";
    for (const Color& c : colours_) {
      out += "\\red" + Number(c.r) + "\\green" + Number(c.g) + "\\blue" + Number(c.b) + ";";
    }
    out += "}";
    out += kLineEnd;
    out += "\\paperw" + Number(page_.paperWidth) + "\\paperh" + Number(page_.paperHeight) + "\\margl" +
           Number(page_.marginLeft) + "\\margr" + Number(page_.marginRight) + "\\margt" + Number(page_.marginTop) +
           "\\margb" + Number(page_.marginBottom);
    out += kLineEnd;
    out.reserve(out.size() + body_.size() + 1 + kLineEnd.size());
    out += body_;
    out += "}";
    out += kLineEnd;
    return out;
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
        const std::size_t bytes = Blob(*picture).bytes.size();
        size += 128 + bytes * 2 + (bytes / (kHexPerLine / 2) + 1) * kLineEnd.size();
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

  static std::string FontNameText(const std::string& name) {
    std::string clean;
    for (char c : name) {
      if (c != ';') clean += c;  // ';' ends a name in the font table
    }
    return EscapeRtfText(clean);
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

  std::string Border(int widthPixels, Color colour) {
    return "\\brdrs\\brdrw" + Twips(widthPixels) + "\\brdrcf" + Number(ColourIndex(colour));
  }

  std::string CharacterFormat(int textStyle) {
    const TextStyle& style = styles_.Text(textStyle);
    std::string out = "\\f" + Number(FontIndex(style.fontName)) + "\\fs" + Number(style.size * 2L);
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    if (style.underline) out += "\\ul";
    out += "\\cf" + Number(ColourIndex(style.color));
    if (style.background) out += "\\chcbpat" + Number(ColourIndex(*style.background));
    return out;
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
    out += "\\fi" + Twips(style.firstIndent) + "\\li" + Twips(style.leftIndent) + "\\ri" + Twips(rightIndent);
    if (style.spaceBefore > 0) out += "\\sb" + Twips(style.spaceBefore);
    if (style.spaceAfter > 0) out += "\\sa" + Twips(style.spaceAfter);
    if (box) {
      if (box->borderWidth > 0) out += "\\box" + Border(box->borderWidth, box->borderColor) + "\\brsp" + Twips(box->padding);
      if (box->background) out += "\\cbpat" + Number(ColourIndex(*box->background));
    } else if (style.borderWidth > 0) {
      out += "\\box" + Border(style.borderWidth, style.borderColor);
    }
    if (HasMiddlePicture(paragraph)) out += "\\facenter";
    out += CharacterFormat(FirstTextStyle(paragraph));
    for (const Item& item : paragraph.items) {
      if (const auto* text = std::get_if<TextItem>(&item)) {
        if (text->text.empty()) continue;
        out += "{" + CharacterFormat(text->style) + " " + EscapeRtfText(text->text) + "}";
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
    const PictureBlob blob = Blob(picture);
    std::string& out = body_;
    out += std::string("{\\pict") + blob.kind + "\\picw" + Number(blob.width) + "\\pich" + Number(blob.height) +
           "\\picwgoal" + Twips(picture.width) + "\\pichgoal" + Twips(picture.height);
    out += PictureHex(picture, blob.bytes);
    out += "}";
  }

  // The picture's bytes as hexadecimal lines. A report shows the same few pictures (marks,
  // formulas) hundreds of times, so each picture is encoded once per document.
  const std::string& PictureHex(const Picture& picture, const std::vector<std::uint8_t>& bytes) {
    auto [entry, added] = pictureHex_.try_emplace(&picture);
    if (added) {
      // Written into place: a line end before every kHexPerLine digits, two digits a byte.
      static constexpr char kHex[] = "0123456789abcdef";
      constexpr std::size_t kBytesPerLine = kHexPerLine / 2;
      std::string& hex = entry->second;
      const std::size_t lines = (bytes.size() + kBytesPerLine - 1) / kBytesPerLine;
      hex.resize(lines * kLineEnd.size() + bytes.size() * 2);
      char* out = hex.data();
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % kBytesPerLine == 0) out = std::copy(kLineEnd.begin(), kLineEnd.end(), out);
        *out++ = kHex[bytes[i] >> 4];
        *out++ = kHex[bytes[i] & 0xF];
      }
    }
    return entry->second;
  }

  void Write(const Paragraph& paragraph) { WriteParagraph(paragraph, false, nullptr, "\\par"); }

  void Write(const Box& box) {
    for (const Paragraph& paragraph : box.paragraphs) WriteParagraph(paragraph, false, &box.look, "\\par");
  }

  void Write(const Rule& rule) {
    body_ += "\\pard\\plain\\brdrb" + Border(rule.width, rule.color) + "\\fs4\\par";
    body_ += kLineEnd;
  }

  void Write(const Table& table) {
    const std::vector<int> widths = table.ColumnWidths(textWidth_);
    const std::string padding = Twips(table.cellPadding);
    for (int r = 0; r < table.RowCount(); ++r) {
      std::string& out = body_;
      // Rows stay whole (\trkeep) and with the next row, the last one with the next block when
      // the table is a heading: a table is never split between pages.
      const bool keepn = r + 1 < table.RowCount() || table.keepWithNext;
      out += "\\trowd\\trkeep\\trgaph" + padding + "\\trleft0";
      out += "\\trpaddl" + padding + "\\trpaddt" + padding + "\\trpaddb" + padding + "\\trpaddr" + padding +
             "\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3";
      if (table.cellSpacing > 0) {
        const std::string spacing = Twips(table.cellSpacing);
        out += "\\trspdl" + spacing + "\\trspdt" + spacing + "\\trspdb" + spacing + "\\trspdr" + spacing +
               "\\trspdfl3\\trspdft3\\trspdfb3\\trspdfr3";
      }
      if (table.borderWidth > 0) {
        const std::string frame = Border(table.borderWidth, table.borderColor);
        out += "\\trbrdrt" + frame + "\\trbrdrl" + frame + "\\trbrdrb" + frame + "\\trbrdrr" + frame;
      }
      long long right = 0;
      for (int c = 0; c < table.ColumnCount(); ++c) {
        const TableCell& cell = table.Cell(r, c);
        if (cell.covered) continue;
        const CellBorders drawn = table.DrawnBorders(r, c);
        const std::string border = Border(table.cellBorderWidth, table.cellBorderColor);
        if (drawn.top) out += "\\clbrdrt" + border;
        if (drawn.left) out += "\\clbrdrl" + border;
        if (drawn.bottom) out += "\\clbrdrb" + border;
        if (drawn.right) out += "\\clbrdrr" + border;
        if (cell.color) out += "\\clcbpat" + Number(ColourIndex(*cell.color));
        for (int k = c; k < c + cell.colSpan && k < table.ColumnCount(); ++k) right += widths[static_cast<std::size_t>(k)];
        out += "\\cellx" + Number(right * kTwipsPerPixel);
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
      body_ += "\\row";
      body_ += kLineEnd;
    }
  }

  const StyleSheet& styles_;
  const RtfPage& page_;
  const int textWidth_;
  std::vector<std::string> fonts_;
  std::vector<Color> colours_;
  std::string body_;
  std::unordered_map<const Picture*, std::string> pictureHex_;
};

}  // namespace

int RtfPage::TextWidthPixels() const {
  return std::max((paperWidth - marginLeft - marginRight) / kTwipsPerPixel, 1);
}

std::string EscapeRtfText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t start = at;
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
    if (code < 0x80) {
      out += static_cast<char>(code);
      continue;
    }
    // A valid sequence converts to one Windows-1252 byte, or to '?' when there is none.
    const std::string byte = code == kReplacementCharacter ? std::string("?")
                                                           : text::Windows1252FromUtf8(utf8.substr(start, at - start));
    if (byte.size() == 1 && byte[0] != '?') {
      out += "\\'";
      AppendHexByte(out, static_cast<unsigned char>(byte[0]));
    } else {
      AppendUnicode(out, code);
    }
  }
  return out;
}

std::string WriteRtf(const Document& document, const StyleSheet& styles, const RtfPage& page) {
  return RtfBuilder(styles, page).Build(document);
}

bool SaveRtf(const Document& document, const StyleSheet& styles, const std::filesystem::path& path,
             const RtfPage& page) {
  return SaveRtfBytes(WriteRtf(document, styles, page), path);
}

bool SaveRtfBytes(std::string_view bytes, const std::filesystem::path& path, int* error) {
  // Replaced only when the new report is complete: a full disk keeps the old one.
  return sys::WriteFileAtomically(path, bytes, error);
}

}  // namespace pelvarn::richdoc
