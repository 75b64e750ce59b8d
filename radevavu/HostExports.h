#pragma once
// The exports of the profile library that the host library's forms call, without loading it: a
// 3D host has loaded the profile library before, and the host library finds it among the loaded
// modules.
//
//   int GetDimPerfil(CvTextos* names, CvTextos* values, const char* designation);
//       appends the profile's dimension names ("d", "bf", "tf", "tw", "B") to `names` and, at the
//       same places, their values in mm as a designation writes them ("203", "7.24") to
//       `values`; a dimension the shape lacks is not listed. 1 when the designation was found, 0
//       otherwise (nothing appended); -1 (kHostShortage) when memory ran short (nothing appended:
//       the profile may well exist).
//   int CvSetVar(int what, int, int, int, const char* families);
//       what 4: the families the next CvDimensionar offers, as family words separated by blanks
//       ("LLM"); an empty text, or one naming no family, offers every family. 1 for what 4, else 0.
//   int CvDimensionar(int what, void* window, unsigned char* record, int, int, float, float,
//                     const char*, const char*, const char*, const char*);
//       what 4: the profile choice (the chooser window, or RADEVAVU_AUTOCHOOSE as for Execute),
//       starting at the designation of the record. Record: 284 bytes; at byte 80 the designation,
//       NUL-terminated, at most 95 characters; at byte 176 the area in cm², a 32-bit float. On a
//       choice the designation and the area are written and the result is non-zero; otherwise
//       (Cancel, a designation too long for the record, another `what`) nothing is written and
//       the result is 0; -1 when memory ran short (nothing written).
//   int CvExplodePerfil(const char* designation, float* values);
//       ten values: the five dimensions of the profile's family layout in mm (-2 where the shape
//       lacks one), then five times -2. 1 when the designation was found; 0 leaves the values;
//       -1 when memory ran short (the values as they were, or in part the profile's: none to use).
//
// The lists follow platform/sys/ListasC.h: lines are malloc'ed and belong to the caller.

#include <cstddef>

#include "platform/sys/ListasC.h"
#include "radevavu/Shortage.h"

extern "C" {
int GetDimPerfil(CvTextos* names, CvTextos* values, const char* designation);
int CvSetVar(int what, int, int, int, const char* families);
int CvDimensionar(int what, void* window, unsigned char* record, int, int, float, float, const char*, const char*,
                  const char*, const char*);
int CvExplodePerfil(const char* designation, float* values);
}

namespace pelvarn::radevavu {

inline constexpr int kHostChoice = 4;  // the `what` of CvSetVar and CvDimensionar the host uses
inline constexpr std::size_t kHostRecordSize = 284;
inline constexpr std::size_t kHostRecordDesignationOffset = 80;
inline constexpr std::size_t kHostRecordAreaOffset = 176;
inline constexpr std::size_t kHostRecordDesignationSize = kHostRecordAreaOffset - kHostRecordDesignationOffset;
inline constexpr int kHostExplodedValues = 10;
inline constexpr int kHostShortage = kShortage;  // GetDimPerfil, CvDimensionar, CvExplodePerfil

using GetDimFunction = int(CvTextos*, CvTextos*, const char*);
using SetVarFunction = int(int, int, int, int, const char*);
using DimensionarFunction = int(int, void*, unsigned char*, int, int, float, float, const char*, const char*,
                                const char*, const char*);
using ExplodeTenFunction = int(const char*, float*);

}  // namespace pelvarn::radevavu
