#pragma once
// UTF-8 helpers of the component model's implementation (not part of its interface).

#include <string>
#include <string_view>

namespace pelvarn::vcl::utf8 {

// Number of characters (code points) of UTF-8 text; a stray byte counts as one character.
int Length(std::string_view text);
// Byte offset of character `index` (the end of the text when beyond it).
std::size_t Offset(std::string_view text, int index);
void Append(std::string& text, char32_t c);
std::string Encode(char32_t c);
// The code points of the text, one by one.
std::u32string Decode(std::string_view text);

}  // namespace pelvarn::vcl::utf8
