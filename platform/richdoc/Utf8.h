#pragma once
// Reading UTF-8 text one character at a time (for the RTF escaping).

#include <cstddef>
#include <string_view>

#include "platform/text/Encoding.h"

namespace pelvarn::richdoc {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at `at`, moving `at` past it. A byte that starts no valid sequence
// (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a cut
// sequence) gives U+FFFD and moves one byte on.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  return text::NextUtf8(text, at).value_or(kReplacementCharacter);
}

}  // namespace pelvarn::richdoc
