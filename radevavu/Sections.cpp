#include "radevavu/Sections.h"

#include <numbers>

namespace pelvarn::radevavu {

namespace {

enum Position { kD = 0, kB = 1, kC = 2, kT = 3 };

constexpr SectionRule kChannelRules[] = {{kD, 2, kT}, {kB, 1, kT}};
constexpr SectionRule kLippedRules[] = {{kD, 2, kT}, {kB, 2, kT}, {kC, 1, kT}};
constexpr SectionRule kAngleRules[] = {{kD, 1, kT}};
constexpr SectionRule kBoxRules[] = {{kD, 2, kT}, {kB, 2, kT}};
constexpr SectionRule kTubeRules[] = {{kD, 2, kT}};
// For the I and tee shapes position 2 is tf and position 3 is tw.
constexpr SectionRule kWeldedIRules[] = {{kD, 2, kC}, {kB, 1, kT}};
constexpr SectionRule kWeldedTeeRules[] = {{kD, 1, kC}, {kB, 1, kT}};

}  // namespace

// Middle line: web d - t, two flanges b - t/2.
double ChannelArea(double d, double b, double t) { return t * (d + 2 * b - 2 * t); }

// Middle line: web d - t, two flanges b - t, two lips c - t/2.
double LippedChannelArea(double d, double b, double c, double t) {
  return t * (d + 2 * b + 2 * c - 4 * t);
}

// Middle line: top flange b - t, two webs d - t, two bottom flanges c - t/2.
double HatArea(double d, double b, double c, double t) { return t * (2 * d + b + 2 * c - 4 * t); }

// Middle line: two legs d - t/2.
double AngleArea(double d, double t) { return t * (2 * d - t); }

// Middle line: the perimeter 2 (d - t) + 2 (b - t).
double BoxArea(double d, double b, double t) { return 2 * t * (d + b - 2 * t); }

// Middle line: the circle of diameter d - t; equal to π/4 (d² - (d - 2t)²).
double TubeArea(double d, double t) { return std::numbers::pi * t * (d - t); }

double WeldedIArea(double d, double bf, double tf, double tw) {
  return 2 * bf * tf + (d - 2 * tf) * tw;
}

double WeldedTeeArea(double d, double bf, double tf, double tw) { return bf * tf + (d - tf) * tw; }

double SectionArea(Section section, const std::array<double, 5>& v) {
  switch (section) {
    case Section::Channel: return ChannelArea(v[kD], v[kB], v[kT]);
    case Section::LippedChannel: return LippedChannelArea(v[kD], v[kB], v[kC], v[kT]);
    case Section::Hat: return HatArea(v[kD], v[kB], v[kC], v[kT]);
    case Section::Angle: return AngleArea(v[kD], v[kT]);
    case Section::Box: return BoxArea(v[kD], v[kB], v[kT]);
    case Section::Tube: return TubeArea(v[kD], v[kT]);
    case Section::WeldedI: return WeldedIArea(v[kD], v[kB], v[kC], v[kT]);
    case Section::WeldedTee: return WeldedTeeArea(v[kD], v[kB], v[kC], v[kT]);
    case Section::None: break;
  }
  return 0.0;
}

double MassPerMetre(double A) {
  constexpr double rho = 7850.0;  // kg/m³
  return A * 1e-6 * rho;
}

std::span<const SectionRule> SectionRules(Section section) {
  switch (section) {
    case Section::Channel: return kChannelRules;
    case Section::LippedChannel:
    case Section::Hat: return kLippedRules;
    case Section::Angle: return kAngleRules;
    case Section::Box: return kBoxRules;
    case Section::Tube: return kTubeRules;
    case Section::WeldedI: return kWeldedIRules;
    case Section::WeldedTee: return kWeldedTeeRules;
    case Section::None: break;
  }
  return {};
}

}  // namespace pelvarn::radevavu
