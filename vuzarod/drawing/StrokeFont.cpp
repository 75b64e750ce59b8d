#include "vuzarod/drawing/StrokeFont.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <charconv>
#include <optional>

#include "vuzarod/drawing/CMath.h"
#include "platform/text/Encoding.h"

namespace pelvarn {

namespace {

// Lines of a font file are read in pieces of at most this many characters.
constexpr size_t kMaxLinha = 254;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The number at the start of the text, as the C library reads it but always with '.': leading
// blanks skipped, an optional sign, the longest prefix that is a number; 0 when there is none.
double ReadNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (result.ec != std::errc()) return 0.0;
  return negative ? -value : value;
}

int ReadInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  long value = 0;
  const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return text[i] == '-' ? -1 : 256;
  if (result.ec != std::errc()) return 0;
  if (value < -1) return -1;
  if (value > 256) return 256;
  return static_cast<int>(value);
}

std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
  std::vector<std::string_view> items;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) items.push_back(line.substr(start, i - start));
  }
  return items;
}

float Item(const std::vector<std::string_view>& items, size_t index) {
  return index < items.size() ? static_cast<float>(ReadNumber(items[index])) : 0.0f;
}

// Windows-1252 codes 0x80..0x9F and the Unicode characters they stand for (0 where unused).
constexpr char32_t kCp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned char CodigoCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252Alto[i] == c) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

// Decodes the text as UTF-8; false when it is not valid UTF-8.
bool DecodeUtf8(std::string_view text, std::u32string& out) {
  for (size_t i = 0; i < text.size();) {
    const std::optional<char32_t> c = text::NextUtf8(text, i);
    if (!c) return false;
    out.push_back(*c);
  }
  return true;
}

float g_larguras[2][256] = {};
bool g_largurasDefinidas[2] = {false, false};


}  // namespace

std::string TextoCp1252(std::string_view text) {
  std::u32string decoded;
  if (!DecodeUtf8(text, decoded)) return std::string(text);
  std::string out;
  out.reserve(decoded.size());
  for (char32_t c : decoded) out.push_back(static_cast<char>(CodigoCp1252(c)));
  return out;
}

void DefineLargurasDaFonte(int fonte, const float widths[256]) {
  if (fonte != kFonteTxt && fonte != kFonteRomans) return;
  std::memcpy(g_larguras[fonte], widths, sizeof g_larguras[fonte]);
  g_largurasDefinidas[fonte] = std::any_of(widths, widths + 256, [](float w) { return w != 0.0f; });
}

float TextAdvance(int code, int fonte) {
  if (fonte != kFonteTxt && fonte != kFonteRomans) fonte = kFonteTxt;
  return g_largurasDefinidas[fonte] ? GlyphWidth(code, fonte) : kAvancoDoAlgarismo;
}

double LineAdvances(std::string_view line, int fonte) {
  double advances = 0.0;
  for (char c : TextoCp1252(line)) advances += TextAdvance(static_cast<unsigned char>(c), fonte);
  return advances;
}

float GlyphWidth(int code, int fonte) {
  if (fonte != kFonteTxt && fonte != kFonteRomans) return 0.0f;
  if (code < 0) code += 256;
  if (code < 0 || code > 255) return 0.0f;
  return g_larguras[fonte][code];
}

bool CCvCadFont::Carrega(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  int glifo = -1;  // the glyph being filled; -1 before the first valid S line or after a bad one
  char buffer[kMaxLinha + 1];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
    const std::string_view line(buffer, std::strlen(buffer));
    if (line.empty()) continue;
    switch (line[0]) {
      case 'X':
        escala_ = static_cast<float>(ReadNumber(line.size() > 2 ? line.substr(2) : std::string_view()));
        break;
      case 'S': {
        const int code = ReadInteger(line.size() > 2 ? line.substr(2) : std::string_view());
        glifo = (code >= 0 && code <= 255) ? code : -1;
        break;
      }
      case 'L':
        if (glifo >= 0) {
          const auto items = SplitAtBlanks(line);
          glifos_[static_cast<size_t>(glifo)].push_back(
              {kLine, Item(items, 1), Item(items, 2), Item(items, 3), Item(items, 4)});
        }
        break;
      case 'M':
        if (glifo >= 0) {
          const auto items = SplitAtBlanks(line);
          glifos_[static_cast<size_t>(glifo)].push_back(
              {kMove, Item(items, 1), Item(items, 2), 0.0f, 0.0f});
        }
        break;
      default:
        break;
    }
  }
  std::fclose(file);
  return true;
}

void CCvCadFont::DesenhaGL(std::string_view text, CCvStrokeSink& sink) const {
  const std::string codes = TextoCp1252(text);
  float originX = 0.0f;  // the pen origin, moved by the glyphs' moves
  float originY = 0.0f;
  float penX = 0.0f;  // where the last stroke ended, relative to the origin
  float penY = 0.0f;
  bool stripOpen = false;
  const auto endStrip = [&] {
    if (stripOpen) sink.EndStrip();
    stripOpen = false;
  };
  for (char c : codes) {
    const auto& glifo = glifos_[static_cast<unsigned char>(c)];
    for (size_t k = 0; k < glifo.size(); ++k) {
      const CCvFontCommand& cmd = glifo[k];
      if (cmd.kind == kLine) {
        const bool continues = stripOpen && k > 0 && std::fabs(penX - cmd.x1) <= 0.001f &&
                               std::fabs(penY - cmd.y1) <= 0.001f;
        if (!continues) {
          endStrip();
          sink.BeginStrip((originX + cmd.x1) * escala_, (originY + cmd.y1) * escala_);
          stripOpen = true;
        }
        sink.AddVertex((originX + cmd.x2) * escala_, (originY + cmd.y2) * escala_);
        penX = cmd.x2;
        penY = cmd.y2;
      } else if (cmd.kind == kMove) {
        endStrip();
        originX += cmd.x1;
        originY += cmd.y1;
      }
    }
  }
  endStrip();
}

void CCvCadFont::DesenhaCanvas(CCvCanvas& canvas, std::string_view text, CMath& m) const {
  const std::string codes = TextoCp1252(text);
  m.PostScale(escala_, escala_, 1.0f);
  for (char c : codes) {
    for (const CCvFontCommand& cmd : glifos_[static_cast<unsigned char>(c)]) {
      if (cmd.kind == kLine) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        m.TransformPoint(cmd.x1, cmd.y1, 0.0, x1, y1);
        m.TransformPoint(cmd.x2, cmd.y2, 0.0, x2, y2);
        canvas.MoveTo(static_cast<int>(std::trunc(x1)), static_cast<int>(std::trunc(y1)));
        canvas.LineTo(static_cast<int>(std::trunc(x2)), static_cast<int>(std::trunc(y2)));
      } else if (cmd.kind == kMove) {
        m.PostTranslate(cmd.x1, cmd.y1, 0.0f);
      }
    }
  }
}

void CCvCadFont::Larguras(float widths[256]) const {
  for (size_t code = 0; code < 256; ++code) {
    widths[code] = 0.0f;
    const auto& glifo = glifos_[code];
    for (auto it = glifo.rbegin(); it != glifo.rend(); ++it)
      if (it->kind == kMove) {
        widths[code] = it->x1 * escala_;
        break;
      }
  }
}

}  // namespace pelvarn
