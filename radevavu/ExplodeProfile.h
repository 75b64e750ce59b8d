#pragma once
// The second export of the profile library bin/Zavizu/libradevavu.so, with which the detailing
// library loads a profile's dimensions by designation, without a window:
//
//   int CvExplodePerfil2(const char* designation, unsigned char* record);
//
// record       656 bytes, zero on the way in. Out, for a designation the library knows:
//                byte 64              the family word, zero-terminated ("W", "UENR", "LLM")
//                byte 272 + 10 i      for i = 1 .. 19: a dimension name, zero-terminated
//                byte 468 + 4 i       for the same i: that dimension in mm, a 32-bit float
//              Slot 0 of both arrays is never written. The names are those of the detailing
//              parts: "d", "bf", "tf", "tw", "B" (the wall of a cold-formed shape is "tw", the lip
//              of a lipped shape "tf", the spacing of two elements "B"); a dimension the shape lacks
//              is not written. A designation the library does not know leaves the record zero.
// Returns 1 when the designation was found, 0 otherwise (null arguments included), -1 (kShortage,
// Shortage.h) when memory ran short (the record as it was, or in part: none to use).

#include <cstddef>
#include <string_view>

extern "C" int CvExplodePerfil2(const char* designation, unsigned char* record);

namespace pelvarn::radevavu {

using ExplodeFunction = int(const char*, unsigned char*);

inline constexpr std::size_t kRecordSize = 656;
inline constexpr std::size_t kRecordFamilyOffset = 64;
inline constexpr std::size_t kRecordNamesOffset = 272;
inline constexpr std::size_t kRecordNameSize = 10;
inline constexpr std::size_t kRecordValuesOffset = 468;
inline constexpr int kRecordSlots = 19;  // slots 1 .. 19

// The detailing parts' name of a layout symbol ("b" and "bf" are "bf", "t" and "tw" are "tw", "c"
// and "tf" are "tf"); null for a symbol they do not name.
const char* DetailName(std::string_view symbol);

}  // namespace pelvarn::radevavu
