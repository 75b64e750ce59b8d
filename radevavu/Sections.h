#pragma once
// Areas of the sections whose dimensions the user types, and the rules that make the typed
// dimensions a section at all.
//
// The cold-formed shapes are thin plates bent at square corners: the area of one element is its
// wall thickness times the length of its middle line, which for square corners is also the exact
// area of the plates. The welded shapes are the sum of their plates. Lengths in mm, areas in mm².
// The dimension positions are those of the family layouts (Families.h): 0 d, 1 b or bf,
// 2 c or tf, 3 t or tw, 4 B.

#include <array>
#include <span>

#include "radevavu/Families.h"

namespace pelvarn::radevavu {

// Cold-formed U: web d, flanges b, wall t.
double ChannelArea(double d, double b, double t);
// Cold-formed U with lips: web d, flanges b, lips c, wall t.
double LippedChannelArea(double d, double b, double c, double t);
// Cold-formed hat: webs d, top flange b, bottom flanges c, wall t.
double HatArea(double d, double b, double c, double t);
// Angle of equal legs d, thickness t.
double AngleArea(double d, double t);
// Rectangular tube d x b, wall t.
double BoxArea(double d, double b, double t);
// Round tube of outer diameter d, wall t.
double TubeArea(double d, double t);
// Welded I: depth d, flanges bf x tf, web tw.
double WeldedIArea(double d, double bf, double tf, double tw);
// Welded tee: depth d, flange bf x tf, stem tw.
double WeldedTeeArea(double d, double bf, double tf, double tw);

// Area of one element of `section` from the dimensions in layout positions (mm²).
double SectionArea(Section section, const std::array<double, 5>& v);

// Mass per metre (kg/m) of a steel section of area A (mm²); steel density 7850 kg/m³
// (NBR 8800:2008, 4.5.2.9).
double MassPerMetre(double A);

// A plate of the section has a length only when v[larger] > factor · v[smaller].
struct SectionRule {
  int larger;
  double factor;
  int smaller;
};

std::span<const SectionRule> SectionRules(Section section);

}  // namespace pelvarn::radevavu
