#include "vuzarod/drawing/DXFText.h"

#include "platform/text/Encoding.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace pelvarn {

namespace {

// "%.9f" of a finite value by the general conversion.
void AppendFixed9Slow(std::string& out, double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 9);
  out.append(buffer, result.ptr);
}

}  // namespace

void AppendDxfReal(std::string& out, double value) {
  const size_t start = out.size();
  const double magnitude = std::fabs(value);
  if (magnitude < 4.0e15) {
    // The exact binary value, its integer part and its fraction scaled by 10^9 with
    // round-half-even: the digits "%.9f" prints, without the general conversion's cost.
    uint64_t whole = static_cast<uint64_t>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);  // exact
    uint64_t decimals = 0;
    const double scaled9 = fraction * 1e9;
    if (scaled9 < 1e9 && static_cast<double>(static_cast<uint64_t>(scaled9)) == scaled9) {
      // The rounded product is a whole number: the exact product lies within half a unit in the
      // last place (below 1e-7) of it, so it is the correctly rounded ninth decimal as well.
      decimals = static_cast<uint64_t>(scaled9);
    } else if (fraction != 0.0) {
      // fraction = m / 2^shift with the 53-bit significand m (a subnormal has fewer bits).
      uint64_t bits = 0;
      std::memcpy(&bits, &fraction, sizeof bits);
      const int biased = static_cast<int>((bits >> 52) & 0x7FF);
      uint64_t m = bits & ((uint64_t{1} << 52) - 1);
      int shift = 1074;
      if (biased != 0) {
        m |= uint64_t{1} << 52;
        shift = 1075 - biased;
      }
      const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * 1000000000u;
      if (shift < 128) {
        unsigned __int128 q = scaled >> shift;
        const unsigned __int128 rest = scaled - (q << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        decimals = static_cast<uint64_t>(q);
      }
      if (decimals == 1000000000u) {
        decimals = 0;
        ++whole;
      }
    }
    if (std::signbit(value)) out.push_back('-');
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    out.append(buffer, result.ptr);
    out.push_back('.');
    if (decimals == 0) {
      out.push_back('0');
      return;
    }
    int width = 9;
    while (decimals % 10 == 0) {
      decimals /= 10;
      --width;
    }
    char digits[9];
    for (int i = width - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + decimals % 10);
      decimals /= 10;
    }
    out.append(digits, static_cast<size_t>(width));
    return;
  } else {
    AppendFixed9Slow(out, value);
  }
  // Drop trailing zeros, keeping one digit after the point.
  size_t end = out.size();
  while (end - start >= 3 && out[end - 1] == '0' && out[end - 2] != '.') --end;
  out.resize(end);
}

// The general conversion, for the tests that compare the fast path with it.
std::string FormatDxfRealReference(double value) {
  std::string text;
  AppendFixed9Slow(text, value);
  size_t end = text.size();
  while (text[end - 1] == '0' && text[end - 2] != '.') --end;
  text.resize(end);
  return text;
}

std::string FormatFixed3(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  return std::string(buffer, result.ptr);
}

std::string FormatDxfReal(double value) {
  std::string text;
  AppendDxfReal(text, value);
  return text;
}

namespace {

// The powers of ten a double holds exactly (5^22 < 2^53).
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The plain decimal "ddd.ddd" at the start of `text` (no exponent follows) with at most 15
// significant digits and 22 decimals: its digits as a whole number w < 10^15 and its decimals k are
// both exact doubles, so the one correctly rounded division w / 10^k is the correctly rounded value
// of the text, the value the general conversion gives. False, nothing read, for any other text.
bool ParseShortDecimal(std::string_view text, double& value) {
  constexpr int kMaxDigits = 15;
  constexpr int kMaxDecimals = 22;
  const size_t n = text.size();
  size_t i = 0;
  uint64_t digits = 0;
  int significant = 0;
  int decimals = 0;
  bool any = false;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    if (digits == 0 && text[i] == '0') continue;
    if (++significant > kMaxDigits) return false;
    digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  if (i < n && text[i] == '.') {
    for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      any = true;
      if (++decimals > kMaxDecimals) return false;
      if (digits == 0 && text[i] == '0') continue;
      if (++significant > kMaxDigits) return false;
      digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
    }
  }
  if (!any || (i < n && (text[i] == 'e' || text[i] == 'E'))) return false;
  value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
  return true;
}

}  // namespace

double ParseDxfReal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return 0.0;
  double value = 0.0;
  // Drawings print their reals as short plain decimals ("39850.0", "26.666666667").
  if (ParseShortDecimal(text.substr(i), value)) return negative ? -value : value;
  auto result = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return negative ? -value : value;
}

long ParseDxfInt(std::string_view text, long fallback) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t' || text[first] == '\r')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r')) --last;
  if (first < last && text[first] == '+') ++first;
  if (first == last) return fallback;
  bool negative = false;
  size_t i = first;
  if (text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == last || last - i > 18) {
    long value = 0;
    auto result = std::from_chars(text.data() + first, text.data() + last, value, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + last) return fallback;
    return value;
  }
  long value = 0;
  for (; i < last; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return fallback;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

void AppendDxfValue(std::string& out, std::string_view utf8) {
  bool plain = true;
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x80) {
      plain = false;
      break;
    }
  }
  if (plain) {
    out.append(utf8);
    return;
  }
  for (char c : text::Windows1252FromUtf8(utf8)) {
    // A control character would break the value line.
    out.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
  }
}

std::string EncodeDxfValue(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendDxfValue(out, utf8);
  return out;
}

size_t FirstByteAbove127(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  size_t i = 0;
  const size_t n = bytes.size();
  while (i + sizeof(uint64_t) <= n) {
    uint64_t chunk;
    std::memcpy(&chunk, bytes.data() + i, sizeof chunk);
    if ((chunk & kHighBits) != 0) break;
    i += sizeof(uint64_t);
  }
  while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

bool IsValidUtf8(std::string_view bytes) {
  // Most drawings are plain ASCII.
  const size_t i = FirstByteAbove127(bytes);
  if (i == bytes.size()) return true;
  // Start the full check a little before, at a line start, so no sequence is cut.
  const size_t from = bytes.rfind('\n', i);
  return text::IsValidUtf8(bytes.substr(from == std::string_view::npos ? 0 : from));
}

void AssignDxfValue(std::string& slot, std::string_view bytes, bool fileIsUtf8) {
  if (!fileIsUtf8 && !IsAscii(bytes)) {
    slot = text::Utf8FromWindows1252(bytes);
    return;
  }
  slot.assign(bytes.data(), bytes.size());
}

std::string DecodeDxfValue(std::string_view bytes, bool fileIsUtf8) {
  if (fileIsUtf8 || IsAscii(bytes)) return std::string(bytes);
  return text::Utf8FromWindows1252(bytes);
}

}  // namespace pelvarn
