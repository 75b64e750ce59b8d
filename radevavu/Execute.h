#pragma once
// The export of the profile library bin/Zavizu/libradevavu.so, loaded by name at each profile
// choice and closed after it.
//
//   int Execute(char* designation, char* area, const char* unit, float* dims,
//               const int* families, const char* table);
//
// designation  field of 100 characters; in: the current designation (or a placeholder such as
//              "Selecionar perfil"), read up to its zero or its 100th character; out: the chosen
//              designation, zero-terminated, the rest of the field cleared.
// area         field of 100 characters; out: the area of the chosen profile in cm², a number
//              written with '.' ("49.4").
// unit         the caller's unit text ("cm"); accepted and not used: dimensions are always mm.
// dims         the caller's dimension block; out: the first five values, in mm, in the layout of
//              the chosen profile's family (Families.h); a dimension the shape lacks is -2.
// families     the family codes the caller allows, ended by 49 (at most 48 codes); null allows
//              every family.
// table        the table name; "PADRAO" is the only table, so any name gives it.
//
// Shows the chooser window modally in the running Qt application (ChooserDialog.h) and returns
// 1 when the user chose a profile. Zero (Cancel, no Qt application, a null field, a
// designation that does not fit into its field) leaves every field and the block as they were;
// so does -1 (kShortage, Shortage.h), when memory ran short.
// For tests, AutoChoose.h replaces the window by an environment variable.

extern "C" int Execute(char* designation, char* area, const char* unit, float* dims,
                       const int* families, const char* table);

#include <optional>
#include <string_view>

#include "radevavu/ProfileChoice.h"

namespace pelvarn::radevavu {

class Catalogue;

// The profile the user chooses among the catalogue's, starting at `current`: in the chooser
// window, or, for tests, the one RADEVAVU_AUTOCHOOSE names (AutoChoose.h). Nothing when no
// profile was chosen.
std::optional<ProfileChoice> ChooseProfile(const Catalogue& catalogue, std::string_view current);

using ExecuteFunction = int(char*, char*, const char*, float*, const int*, const char*);
}
