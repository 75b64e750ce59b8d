#pragma once
// Reading UTF-8 text one character at a time (for the RTF escaping).

#include <cstddef>
#include <string_view>

namespace pelvarn::richdoc {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at `at`, moving `at` past it. A byte that starts no valid sequence
// (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a cut
// sequence) gives U+FFFD and moves one byte on.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    ++at;
    return kReplacementCharacter;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return kReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacementCharacter;
    }
    code = (code << 6) | (next & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kReplacementCharacter;
  }
  at += static_cast<std::size_t>(length);
  return code;
}

}  // namespace pelvarn::richdoc
