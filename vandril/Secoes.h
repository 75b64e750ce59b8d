#pragma once
// Area and moment of inertia about the main (x) axis of the 28 profile types.
//
// Dimensions arrive in mm: d, B and b, c, t, which for the types whose template names tf (rolled
// U and I, W, PS, CS, VS) are the flange width bf, the flange thickness tf and the web thickness
// tw. A dimension the template lacks arrives as -2 and one not given as -1 (B as 0); the formulas
// use them as they are. Thin-walled cold-formed sections are computed from their mid-line
// dimensions; rolled sections come from the built-in tables (Tabelas.h).
//
// Area in cm², inertia in cm⁴. A size a table does not hold gives 0; so does a result that is no
// finite number.

#include <string>

namespace pelvarn::vandril {

struct Dimensoes {
  float d = 0.0f, b = 0.0f, c = 0.0f, t = 0.0f, B = 0.0f;  // mm
  float m = 0.0f;  // mass per metre of a rolled channel, kg/m (its table column)
};

// cm²
float CalcularArea(int tipo, const Dimensoes& dim);
// cm⁴. A is the area of the section (cm², CalcularArea) that the types 3 to 7 divide by.
float CalcularInercia(int tipo, const Dimensoes& dim, float A);

// Areas from the tables, keys in mm (the channel's mass in kg/m).
float AreaCantoneira(float d, float t);
float AreaTe(float d, float t);
float AreaU(float d, float m);
float AreaCantoneiraAbasDiferentes(float d, float b, float t);

// The texts shown: cm² and cm⁴, or m² and m⁴ when the unit is exactly "m".
std::string TextoArea(float A, const std::string& unidade);
std::string TextoInercia(float I, const std::string& unidade);

// Word n (from 0) of a line split at the separator characters, read as a number with '.' as the
// decimal point; 0 when the line has no word n or the word is no number.
float CampoNumerico(const std::string& linha, int n, const std::string& separadores);

}  // namespace pelvarn::vandril
