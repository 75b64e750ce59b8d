#pragma once
// Numbers as text, the way the Windows program wrote and read them.
//
// Every function here uses '.' as the decimal separator and ',' as the thousands separator,
// whatever the process locale (no printf, no strtod, no iostreams). Decimal digits come from the
// value's decimal expansion to 18 significant digits (as the Windows run-time library's extended
// precision conversion gave them) and are then rounded half away from zero at the place the
// format asks for: 0.125 with "0.##" gives "0.13".
//
// Non-finite values (infinities, NaN) never become text: every formatting function throws
// NonFiniteNumber for them, so a fault in a calculation can never print "INF" or "NAN" into a
// report, a drawing or a file. The parsers never return a non-finite value either.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelvarn::text {

// Thrown by FormatFloat and FloatToStr for an infinity or a NaN. what() names the value kind.
class NonFiniteNumber : public std::domain_error {
 public:
  explicit NonFiniteNumber(double value);
  double value() const { return value_; }

 private:
  double value_;
};

// Thrown by StrToFloat for a text that is no number: what() is "'<text>' is not a valid floating
// point value", the class library's message.
class ConvertError : public std::invalid_argument {
 public:
  explicit ConvertError(std::string_view text);
};

// The value in a picture format, with the class library's picture rules:
//   '0'    digit placeholder: a digit, or 0 when the value has none in that place
//   '#'    digit placeholder: a digit, or nothing (no leading or trailing zeros from '#')
//   '.'    the decimal point (the first one counts); it appears only when decimals follow, so
//          "#." gives a whole number and nothing at all for 0, and 0.5 with "##.##" gives ".5"
//   ','    anywhere in the section: thousands separators ',' in the integer part
//   'E+' 'E-' 'e+' 'e-'  scientific notation: the mantissa has as many significant digits as there
//          are placeholders before the 'E'; the '0's after the sign give the least number of
//          exponent digits; "E+" always writes the sign, "E-" only a minus ("#.##E-0": 0.0004 gives
//          "4E-4"; "0.00000E+00": 110 gives "1.10000E+02")
//   'x' "x"  quoted literal text, written as it stands; any other character is written as itself
//   ';'    separates sections: positive;negative;zero. A negative value formatted by its own
//          section gets no minus sign from the formatter; an empty or missing negative or zero
//          section falls back to the first. A value that rounds to zero in its section is zero:
//          it is formatted as 0 with the zero section, or the first section when there is none,
//          and never shows a minus sign (-0.001 with "0.00" gives "0.00").
// Digits of the integer part beyond the placeholders are all written ("0" with 1234 gives
// "1234"). An empty picture gives FloatToStr(value); so does a fixed picture whose value has more
// than 18 integer digits. Throws NonFiniteNumber for a non-finite value.
std::string FormatFloat(double value, std::string_view picture);

// The general format of the class library's FloatToStr: 15 significant digits, trailing zeros
// dropped, fixed notation when the value has at most 15 integer digits and is at least 0.0001 in
// magnitude, otherwise scientific with a one-digit mantissa part and an exponent without '+' or
// leading zeros ("1E-5", "1.5E20", "-2.5E-7"). Negative zero gives "0".
// A float argument is widened to double first, and the result is exactly the text the Windows
// program wrote for a real in its INI files: 0.33f gives "0.330000013113022", 2.5f "2.5",
// 100.0f "100", 1.7f "1.70000004768372", 1e-5f "9.99999974737875E-6".
// Throws NonFiniteNumber for a non-finite value.
std::string FloatToStr(double value);

// Strict reading of a whole text as a number, as the class library's StrToFloat reads it:
// optional blanks, [+-] ( digits [ '.' [digits] ] | '.' digits ) [ (e|E) [+-] digits ], optional
// blanks, and nothing else. No thousands separators, no ',' decimal, no "INF"/"NAN", no
// hexadecimal. A magnitude beyond the range of a double is no number; one below the smallest
// double reads as 0.
std::optional<double> TryStrToFloat(std::string_view text);

// TryStrToFloat, throwing ConvertError where it gives no value.
double StrToFloat(std::string_view text);

// The leading part of a text read as a number, the way the C library's strtod reads it in the C
// locale, decimal form only: leading white space (' ', '\t', '\n', '\v', '\f', '\r') is skipped,
// then the longest start that is [+-] ( digits [ '.' [digits] ] | '.' digits ) [ (e|E) [+-] digits ]
// is read (an 'e' without digits after it is left unread). 'consumed' counts the characters read
// from the start of the text, blanks included; when no number begins the text, value is 0 and
// consumed is 0. A magnitude beyond the range of a double also gives value 0 and consumed 0 (no
// infinity ever comes out); one below the smallest double reads as 0.
struct LeadingNumber {
  double value = 0.0;
  std::size_t consumed = 0;
};
LeadingNumber ParseLeadingNumber(std::string_view text);

}  // namespace pelvarn::text
