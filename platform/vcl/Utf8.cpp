#include "platform/vcl/Utf8.h"

#include "platform/text/Encoding.h"

namespace pelvarn::vcl::utf8 {
namespace {

// Length in bytes of the sequence starting at text[i] (1 for a stray byte).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace

int Length(std::string_view text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++n;
  return n;
}

std::size_t Offset(std::string_view text, int index) {
  std::size_t i = 0;
  for (int n = 0; n < index && i < text.size(); ++n) i += SequenceLength(text, i);
  return i;
}

void Append(std::string& text, char32_t c) { text::AppendUtf8(text, c); }

std::string Encode(char32_t c) {
  std::string s;
  Append(s, c);
  return s;
}

std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = SequenceLength(text, i);
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

}  // namespace pelvarn::vcl::utf8
