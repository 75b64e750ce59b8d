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

bool IsValidUtf8(std::string_view bytes) {
  // Most drawings are plain ASCII: look for the first byte above 127 eight bytes at a time.
  size_t i = 0;
  const size_t n = bytes.size();
  while (i + 8 <= n) {
    uint64_t chunk;
    std::memcpy(&chunk, bytes.data() + i, 8);
    if ((chunk & 0x8080808080808080ull) != 0) break;
    i += 8;
  }
  while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  if (i == n) return true;
  // Start the full check a little before, at a line start, so no sequence is cut.
  const size_t from = bytes.rfind('\n', i);
  return text::IsValidUtf8(bytes.substr(from == std::string_view::npos ? 0 : from));
}

void AssignDxfValue(std::string& slot, std::string_view bytes, bool fileIsUtf8) {
  if (!fileIsUtf8) {
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) >= 0x80) {
        slot = text::Utf8FromWindows1252(bytes);
        return;
      }
    }
  }
  slot.assign(bytes.data(), bytes.size());
}

std::string DecodeDxfValue(std::string_view bytes, bool fileIsUtf8) {
  if (fileIsUtf8) return std::string(bytes);
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return text::Utf8FromWindows1252(bytes);
  }
  return std::string(bytes);
}

}  // namespace pelvarn
