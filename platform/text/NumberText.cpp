#include "platform/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace pelvarn::text {
namespace {

// The run-time library's conversions worked on the 18 significant digits of the value.
constexpr int kSourceDigits = 18;
// FloatToStr's precision.
constexpr int kGeneralDigits = 15;
// A fixed picture falls back to the general format beyond this many integer digits.
constexpr int kMaxFixedIntegerDigits = 18;
// At most this many exponent digits are asked for by a picture.
constexpr int kMaxExponentDigits = 4;

// A decimal value: 0.d1 d2 d3 ... x 10^exponent. No leading or trailing zero digits; zero has no
// digits.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// The value's decimal expansion to kSourceDigits significant digits (correctly rounded).
Decimal Decompose(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0.0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSourceDigits - 1);
  // "d.ddddddddddddddddde[+-]xx"
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  d.exponent = exponent + 1;
  TrimTrailingZeros(d);
  return d;
}

// Keeps the first 'count' digits, rounding half away from zero on the digit that follows.
// count <= 0 keeps nothing: the value becomes zero, or one unit of the first dropped place when it
// rounds up.
void RoundToDigits(Decimal& d, int count) {
  if (d.IsZero() || count >= static_cast<int>(d.digits.size())) return;
  if (count < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count));
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  TrimTrailingZeros(d);
}

void RequireFinite(double value) {
  if (!std::isfinite(value)) throw NonFiniteNumber(value);
}

// ---- picture formats -------------------------------------------------------------------------

// One section of a picture, as the formatter needs it.
struct Section {
  std::string_view text;
  int digitCount = 0;     // placeholders before the exponent
  int decimalIndex = 0;   // placeholders before the decimal point
  int minInteger = 0;     // integer places that always show a digit (from the first '0')
  int minFraction = 0;    // decimal places that always show a digit (up to the last '0')
  bool thousands = false;
  bool scientific = false;
};

bool IsQuote(char c) { return c == '\'' || c == '"'; }

bool IsExponentAt(std::string_view text, std::size_t i) {
  return (text[i] == 'E' || text[i] == 'e') && i + 1 < text.size() &&
         (text[i + 1] == '+' || text[i + 1] == '-');
}

// Position just past the quoted literal that starts at i (an unclosed quote runs to the end).
std::size_t SkipQuoted(std::string_view text, std::size_t i) {
  const std::size_t close = text.find(text[i], i + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

std::vector<std::string_view> SplitSections(std::string_view picture) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < picture.size()) {
    if (IsQuote(picture[i])) {
      i = SkipQuoted(picture, i);
    } else if (picture[i] == ';') {
      sections.push_back(picture.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  sections.push_back(picture.substr(start));
  if (sections.size() > 3) sections.resize(3);
  return sections;
}

Section ScanSection(std::string_view text) {
  Section s;
  s.text = text;
  int decimalIndex = -1;
  int firstZero = -1;
  int lastZero = -1;  // placeholder count just after the last '0'
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsQuote(c)) {
      i = SkipQuoted(text, i);
      continue;
    }
    if (IsExponentAt(text, i)) {
      s.scientific = true;
      break;
    }
    if (c == '#') {
      ++s.digitCount;
    } else if (c == '0') {
      if (firstZero < 0) firstZero = s.digitCount;
      ++s.digitCount;
      lastZero = s.digitCount;
    } else if (c == '.') {
      if (decimalIndex < 0) decimalIndex = s.digitCount;
    } else if (c == ',') {
      s.thousands = true;
    }
    ++i;
  }
  s.decimalIndex = decimalIndex < 0 ? s.digitCount : decimalIndex;
  s.minInteger = firstZero < 0 ? 0 : std::max(0, s.decimalIndex - firstZero);
  s.minFraction = lastZero < 0 ? 0 : std::max(0, lastZero - s.decimalIndex);
  return s;
}

// The value laid out in the section's placeholders.
struct Layout {
  std::string integer;   // integer digits, padded with zeros to the section's minimum
  std::string fraction;  // decimal digits, padded with zeros to the section's minimum
  int exponent = 0;      // scientific only
};

std::string ExponentText(std::string_view text, std::size_t& i, int exponent) {
  std::string out(1, text[i]);
  const char signRule = text[i + 1];
  i += 2;
  int zeros = 0;
  while (i < text.size() && text[i] == '0') {
    ++zeros;
    ++i;
  }
  if (exponent < 0) {
    out += '-';
  } else if (signRule == '+') {
    out += '+';
  }
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  const std::size_t width = static_cast<std::size_t>(std::min(zeros, kMaxExponentDigits));
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return out + digits;
}

std::string Emit(const Section& s, const Layout& layout, bool minus) {
  std::string out;
  if (minus) out += '-';
  const int integerCount = static_cast<int>(layout.integer.size());
  const auto putInteger = [&](int place) {  // place 1 is the units digit
    out += layout.integer[static_cast<std::size_t>(integerCount - place)];
    if (s.thousands && place > 1 && (place - 1) % 3 == 0) out += ',';
  };
  bool pointWritten = false;
  int placeholder = 0;
  std::size_t i = 0;
  const std::string_view text = s.text;
  while (i < text.size()) {
    const char c = text[i];
    if (IsQuote(c)) {
      const std::size_t close = text.find(c, i + 1);
      const std::size_t contentEnd = close == std::string_view::npos ? text.size() : close;
      out.append(text.substr(i + 1, contentEnd - i - 1));
      i = SkipQuoted(text, i);
      continue;
    }
    if (s.scientific && IsExponentAt(text, i)) {
      out += ExponentText(text, i, layout.exponent);
      out.append(text.substr(i));  // what follows the exponent is literal text
      break;
    }
    if (c == '0' || c == '#') {
      const int place = s.decimalIndex - placeholder;
      if (placeholder == 0) {
        // Integer digits beyond the placeholders all go at the first one.
        for (int p = integerCount; p > std::max(place, 0); --p) putInteger(p);
      }
      if (place > 0) {
        if (place <= integerCount) putInteger(place);
      } else {
        const std::size_t j = static_cast<std::size_t>(-place);
        if (j < layout.fraction.size()) {
          if (!pointWritten) out += '.';
          pointWritten = true;
          out += layout.fraction[j];
        }
      }
      ++placeholder;
    } else if (c != '.' && c != ',') {
      out += c;
    }
    ++i;
  }
  return out;
}

void PadLayout(const Section& s, Layout& layout, int minInteger) {
  if (static_cast<int>(layout.integer.size()) < minInteger) {
    layout.integer.insert(0, static_cast<std::size_t>(minInteger) - layout.integer.size(), '0');
  }
  if (static_cast<int>(layout.fraction.size()) < s.minFraction) {
    layout.fraction.append(static_cast<std::size_t>(s.minFraction) - layout.fraction.size(), '0');
  }
}

// The digits of a rounded decimal split at the decimal point.
Layout FixedLayout(const Decimal& d) {
  Layout layout;
  if (d.IsZero()) return layout;
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent > 0) {
    layout.integer = d.digits.substr(0, static_cast<std::size_t>(std::min(d.exponent, n)));
    if (d.exponent > n) layout.integer.append(static_cast<std::size_t>(d.exponent - n), '0');
    if (d.exponent < n) layout.fraction = d.digits.substr(static_cast<std::size_t>(d.exponent));
  } else {
    layout.fraction = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
  }
  return layout;
}

// Formats the value with one section; 'ownSign' is set when the section is the negative one, which
// writes no minus. A non-zero value that rounds to zero gives nothing and sets 'roundedToZero'.
std::string FormatSection(const Decimal& value, double raw, const Section& s, bool ownSign,
                          bool& roundedToZero) {
  roundedToZero = false;
  Decimal d = value;
  Layout layout;
  if (s.scientific) {
    RoundToDigits(d, std::max(1, std::min(s.digitCount, kSourceDigits)));
    if (!d.IsZero()) {
      const std::string digits = d.digits;
      const std::size_t split = static_cast<std::size_t>(s.decimalIndex);
      layout.integer = digits.substr(0, std::min(split, digits.size()));
      if (layout.integer.size() < split) layout.integer.append(split - layout.integer.size(), '0');
      if (digits.size() > split) layout.fraction = digits.substr(split);
      layout.exponent = d.exponent - s.decimalIndex;
    }
    // A scientific mantissa shows at least its units digit.
    PadLayout(s, layout, s.decimalIndex > 0 ? std::max(s.minInteger, 1) : s.minInteger);
  } else {
    if (d.exponent > kMaxFixedIntegerDigits) return FloatToStr(raw);
    RoundToDigits(d, d.exponent + (s.digitCount - s.decimalIndex));
    layout = FixedLayout(d);
    PadLayout(s, layout, s.minInteger);
  }
  if (d.IsZero() && !value.IsZero()) {
    roundedToZero = true;
    return {};
  }
  return Emit(s, layout, d.negative && !d.IsZero() && !ownSign);
}

// A zero, or a value that shows as zero: the zero section, else the first; never a minus.
std::string FormatZero(const std::vector<std::string_view>& sections) {
  std::string_view text = sections[0];
  if (sections.size() > 2 && !sections[2].empty()) text = sections[2];
  if (text.empty()) return "0";
  bool unused = false;
  return FormatSection(Decimal{}, 0.0, ScanSection(text), false, unused);
}

}  // namespace

NonFiniteNumber::NonFiniteNumber(double value)
    : std::domain_error(std::isnan(value) ? "Valor não finito (NAN) não pode ser escrito como número"
                                          : "Valor não finito (INF) não pode ser escrito como número"),
      value_(value) {}

ConvertError::ConvertError(std::string_view text)
    : std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value") {}

std::string FormatFloat(double value, std::string_view picture) {
  RequireFinite(value);
  const std::vector<std::string_view> sections = SplitSections(picture);
  if (value == 0.0) return FormatZero(sections);
  std::string_view text = sections[0];
  bool ownSign = false;
  if (value < 0.0 && sections.size() > 1 && !sections[1].empty()) {
    text = sections[1];
    ownSign = true;
  }
  if (text.empty()) return FloatToStr(value);
  bool roundedToZero = false;
  std::string out = FormatSection(Decompose(value), value, ScanSection(text), ownSign, roundedToZero);
  if (roundedToZero) return FormatZero(sections);
  return out;
}

std::string FloatToStr(double value) {
  RequireFinite(value);
  Decimal d = Decompose(value);
  RoundToDigits(d, kGeneralDigits);
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent > kGeneralDigits || d.exponent < -3) {
    out += d.digits[0];
    if (n > 1) out += '.' + d.digits.substr(1);
    out += 'E' + std::to_string(d.exponent - 1);
    return out;
  }
  const Layout layout = FixedLayout(d);
  out += layout.integer.empty() ? "0" : layout.integer;
  if (!layout.fraction.empty()) out += '.' + layout.fraction;
  return out;
}

// ---- reading ---------------------------------------------------------------------------------

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t CountDigits(std::string_view text, std::size_t i) {
  std::size_t n = 0;
  while (i + n < text.size() && IsDigit(text[i + n])) ++n;
  return n;
}

// Length of the longest start of the text that is [+-] ( digits [ '.' [digits] ] | '.' digits )
// [ (e|E) [+-] digits ]; 0 when no number begins it.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerDigits = CountDigits(text, i);
  i += integerDigits;
  std::size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    fractionDigits = CountDigits(text, i + 1);
    if (integerDigits + fractionDigits > 0) i += 1 + fractionDigits;
  }
  if (integerDigits + fractionDigits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentDigits = CountDigits(text, j);
    if (exponentDigits > 0) i = j + exponentDigits;
  }
  return i;
}

// Decimal order of magnitude of a number text of NumberLength form, saturated: > 0 means the
// value is at least 1.
std::int64_t Magnitude(std::string_view number) {
  std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
  std::int64_t magnitude = 0;
  bool seenNonZero = false;
  bool inFraction = false;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.') {
      inFraction = true;
    } else if (!seenNonZero) {
      if (number[i] != '0') {
        seenNonZero = true;
        magnitude = inFraction ? magnitude : 1;
      } else if (inFraction) {
        --magnitude;
      }
    } else if (!inFraction) {
      ++magnitude;
    }
  }
  std::int64_t exponent = 0;
  if (i < number.size()) {
    ++i;
    bool negative = false;
    if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
    for (; i < number.size(); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent;
}

// The value of a text of NumberLength form; nothing when it is beyond the range of a double.
std::optional<double> NumberValue(std::string_view number) {
  if (number[0] == '+') number.remove_prefix(1);
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    if (Magnitude(number) > 0) return std::nullopt;
    return number[0] == '-' ? -0.0 : 0.0;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::optional<double> TryStrToFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t length = NumberLength(text);
  if (length == 0 || length != text.size()) return std::nullopt;
  return NumberValue(text);
}

double StrToFloat(std::string_view text) {
  const std::optional<double> value = TryStrToFloat(text);
  if (!value) throw ConvertError(text);
  return *value;
}

LeadingNumber ParseLeadingNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsCSpace(text[start])) ++start;
  const std::size_t length = NumberLength(text.substr(start));
  if (length == 0) return {};
  const std::optional<double> value = NumberValue(text.substr(start, length));
  if (!value) return {};
  return {*value, start + length};
}

}  // namespace pelvarn::text
