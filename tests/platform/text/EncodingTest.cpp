// Windows-1252 and UTF-8: the files exchanged with the Windows program are Windows-1252.

#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace pelvarn::text {
namespace {

struct ByteCase {
  unsigned char byte;
  const char* utf8;
};

// Representative bytes of each block, the whole 0x80-0x9F block of Windows characters included.
constexpr ByteCase kByteCases[] = {
    {0x00, "\0"},           {0x41, "A"},            {0x7F, "\x7F"},         {0x80, "€"},
    {0x81, "\u0081"},       {0x82, "‚"},            {0x83, "ƒ"},            {0x84, "„"},
    {0x85, "…"},            {0x86, "†"},            {0x87, "‡"},            {0x88, "ˆ"},
    {0x89, "‰"},            {0x8A, "Š"},            {0x8B, "‹"},            {0x8C, "Œ"},
    {0x8D, "\u008D"},       {0x8E, "Ž"},            {0x8F, "\u008F"},       {0x90, "\u0090"},
    {0x91, "‘"},            {0x92, "’"},            {0x93, "“"},            {0x94, "”"},
    {0x95, "•"},            {0x96, "–"},            {0x97, "—"},            {0x98, "˜"},
    {0x99, "™"},            {0x9A, "š"},            {0x9B, "›"},            {0x9C, "œ"},
    {0x9D, "\u009D"},       {0x9E, "ž"},            {0x9F, "Ÿ"},            {0xA0, "\u00A0"},
    {0xB0, "°"},            {0xB2, "²"},            {0xC3, "Ã"},            {0xC7, "Ç"},
    {0xD7, "×"},            {0xE1, "á"},            {0xE3, "ã"},            {0xE7, "ç"},
    {0xE9, "é"},            {0xF5, "õ"},            {0xF8, "ø"},            {0xFF, "ÿ"},
};

TEST(PlatformTextEncoding, Windows1252ByteTable) {
  for (const ByteCase& c : kByteCases) {
    const std::string byte(1, static_cast<char>(c.byte));
    const std::string utf8 = c.byte == 0 ? std::string(1, '\0') : std::string(c.utf8);
    EXPECT_EQ(Utf8FromWindows1252(byte), utf8) << "byte " << int{c.byte};
    EXPECT_EQ(Windows1252FromUtf8(utf8), byte) << "byte " << int{c.byte};
  }
}

TEST(PlatformTextEncoding, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Utf8FromWindows1252(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Windows1252FromUtf8(utf8), all);
}

TEST(PlatformTextEncoding, PortugueseText) {
  const std::string windows = "Liga\xE7\xE3o parafusada - N\xC3O PASSOU! 20\xB0";
  const std::string utf8 = "Ligação parafusada - NÃO PASSOU! 20°";
  EXPECT_EQ(Utf8FromWindows1252(windows), utf8);
  EXPECT_EQ(Windows1252FromUtf8(utf8), windows);
  EXPECT_FALSE(IsValidUtf8(windows));
  EXPECT_EQ(DecodeWindowsText(windows), utf8);
  EXPECT_EQ(DecodeWindowsText(utf8), utf8);
}

struct UnmappableCase {
  const char* utf8;
  const char* windows;
};

// Characters without a Windows-1252 form, and bytes that are no UTF-8, become '?'.
constexpr UnmappableCase kUnmappableCases[] = {
    {"Gy\u0151r", "Gy?r"},          {"\u65E5\u672C", "??"},        {"a\U0001F600b", "a?b"},
    {"\u0080", "?"},                 {"\u0082", "?"},               {"\u2212", "?"},
    {"x\xFFy", "x?y"},               {"\xC3", "?"},                 {"\xC3(", "?("},
    {"\xE2\x82", "??"},              {"\xC0\x80", "??"},            {"\xED\xA0\x80", "???"},
};

TEST(PlatformTextEncoding, UnmappableBecomesQuestionMark) {
  for (const UnmappableCase& c : kUnmappableCases) {
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.windows) << c.utf8;
  }
}

struct ValidityCase {
  const char* bytes;
  bool valid;
};

constexpr ValidityCase kValidityCases[] = {
    {"", true},
    {"plain ASCII [IDENT]\r\n", true},
    {"Ligação", true},
    {"\xEF\xBB\xBF[IDENT]", true},             // byte-order mark
    {"\xF0\x9F\x98\x80", true},                // U+1F600
    {"\xF4\x8F\xBF\xBF", true},                // U+10FFFF
    {"Liga\xE7\xE3o", false},                  // Windows-1252
    {"\xC0\x80", false},                       // overlong NUL
    {"\xC1\xBF", false},                       // overlong
    {"\xE0\x80\xAF", false},                   // overlong '/'
    {"\xED\xA0\x80", false},                   // surrogate
    {"\xF4\x90\x80\x80", false},               // above U+10FFFF
    {"\xF5\x80\x80\x80", false},
    {"\xC3", false},                           // truncated
    {"\xE2\x82", false},
    {"\x80", false},                           // lone continuation byte
    {"\xE7\xE3o", false},
};

TEST(PlatformTextEncoding, Utf8ValidityTable) {
  for (const ValidityCase& c : kValidityCases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
  }
}

}  // namespace
}  // namespace pelvarn::text
