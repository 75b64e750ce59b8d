// Number and text formatting of the DXF files, in one place: reals as the files print them,
// integers read from group lines, and the Windows-1252 code page of the files against the UTF-8
// texts of the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelvarn {

// "%.9f" with '.', trailing zeros removed but the first digit after the point kept. Finite
// values only.
std::string FormatDxfReal(double value);
// Appends the same text to `out`.
void AppendDxfReal(std::string& out, double value);
// The same text made by the general "%.9f" conversion (the fast path above is checked against it).
std::string FormatDxfRealReference(double value);

// "%.3f" with '.', the reals of the object listings.
std::string FormatFixed3(double value);

// The leading decimal number of the text after leading blanks (sign, digits, point, exponent);
// 0.0 when there is none. "inf", "nan" and out-of-range numbers read as 0.0.
double ParseDxfReal(std::string_view text);
// The whole text, blanks around it ignored, as a decimal integer; `fallback` when it is none.
long ParseDxfInt(std::string_view text, long fallback);

// A UTF-8 text as a value line of a DXF file: Windows-1252 bytes ('?' for characters the code
// page lacks), control characters (line breaks, tabs ...) replaced by blanks so that a value
// never breaks the two-line group structure.
std::string EncodeDxfValue(std::string_view utf8);
void AppendDxfValue(std::string& out, std::string_view utf8);
// A value line of a file as UTF-8: taken as it is when the file is UTF-8, else converted from
// Windows-1252.
std::string DecodeDxfValue(std::string_view bytes, bool fileIsUtf8);
// The same into an existing string, reusing its storage.
void AssignDxfValue(std::string& slot, std::string_view bytes, bool fileIsUtf8);
bool IsValidUtf8(std::string_view bytes);
// The position of the first byte above 127 (the size when there is none), eight bytes tested at a time.
size_t FirstByteAbove127(std::string_view bytes);
inline bool IsAscii(std::string_view bytes) { return FirstByteAbove127(bytes) == bytes.size(); }

}  // namespace pelvarn
