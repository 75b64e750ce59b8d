#pragma once
// Text encodings of the files this system exchanges with the Windows program.
//
// The Windows program wrote its files (projects, settings, DXF, RTF) in the Windows-1252 code page.
// Inside this program every text is UTF-8. These functions convert between the two; none of them
// depends on the process locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelvarn::text {

// Windows-1252 bytes as UTF-8. Every one of the 256 byte values has a character: 0x00-0x7F are
// ASCII, 0xA0-0xFF are Latin-1, the 0x80-0x9F block holds the Windows characters (0x80 the euro
// sign, 0x93/0x94 the curly quotes, ...) and its five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D stand for the control characters U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// itself maps them. So Windows1252FromUtf8(Utf8FromWindows1252(b)) == b for any bytes b.
std::string Utf8FromWindows1252(std::string_view windows1252);

// UTF-8 text as Windows-1252 bytes. A character with no Windows-1252 form becomes '?', and so does
// each byte of the input that is not part of a valid UTF-8 sequence.
std::string Windows1252FromUtf8(std::string_view utf8);

// The Windows-1252 byte of one character, or nothing when Windows-1252 has no form for it.
std::optional<unsigned char> Windows1252Byte(char32_t c);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF). Pure ASCII is valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The text of a file written either by the Windows program or by a UTF-8 editor: bytes that are
// valid UTF-8 are taken as UTF-8 unchanged (a byte-order mark included), any others are decoded as
// Windows-1252.
std::string DecodeWindowsText(std::string_view bytes);

// The character whose UTF-8 sequence starts at text[at], moving `at` past it. Where the bytes at
// `at` start no well-formed sequence (a stray continuation byte, an overlong form, a surrogate, a
// value above U+10FFFF, a cut sequence) it gives nothing and moves `at` one byte on.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at);

// Appends the UTF-8 bytes of the character to `out`.
void AppendUtf8(std::string& out, char32_t c);

// The number of characters of UTF-8 text: the bytes that are not continuation bytes.
std::size_t Utf8Length(std::string_view utf8);

// The first maxChars characters of UTF-8 text (all of it when it has no more), counted as
// Utf8Length counts them.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxChars);

}  // namespace pelvarn::text
