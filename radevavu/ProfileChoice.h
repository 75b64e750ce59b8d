#pragma once
// A chosen profile and how it goes back to the caller.
//
// The caller's text area is four fields of 100 characters: the designation (in and out), the
// area (out), a field this library does not touch, and the unit text (in). The library writes the
// designation, the area in cm² as a number with '.' (the forms read it with their comma-tolerant
// reading), and the five dimensions in mm into the first five values of the dimension block. A
// designation that does not fit into its field with its terminating zero is refused: nothing is
// written and the choice counts as not made.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "radevavu/Families.h"

namespace pelvarn::radevavu {

inline constexpr std::size_t kFieldSize = 100;

struct ProfileChoice {
  const Family* family = nullptr;
  std::string designation;
  std::array<float, 5> dims{};  // mm; kLackingDimension where the shape has no such dimension
  double areaCm2 = 0.0;
};

// A profile made from typed dimensions, or the reason (Portuguese, for the chooser) why not.
struct Composed {
  std::optional<ProfileChoice> choice;
  std::string error;
};

// The positions of the dimension block the user types for `family`: every named position of a
// typed family; the spacing B (position 4) of a family of two rolled elements.
std::vector<int> TypedPositions(const Family& family);

// A typed dimension as the user writes it: a decimal number with '.' or ','; nullopt for anything
// else (an empty text, letters, a second separator).
std::optional<double> ReadTypedValue(std::string_view text);

// The profile of a typed family from its dimensions in layout positions (mm); the positions
// TypedPositions() does not name are ignored. Every typed dimension must be positive (the spacing
// B may be 0), finite in single precision, and the section's plates must have a length.
Composed ComposeTyped(const Family& family, const std::array<double, 5>& values);

// The profile of a family of two rolled elements: the element as listed for that family
// ("2LLM 76 x 6.4", its element's dimensions and area) and the spacing B typed by the user.
Composed ComposePair(const ProfileChoice& listed, double spacing);

// A dimension in a designation: at most three decimals, '.' ("12.5", "6.35", "200").
std::string DimensionText(double value);

// The area text returned to the caller: cm², at most four decimals, '.' ("49.4").
std::string AreaText(double areaCm2);

bool FitsField(std::string_view text);

// Writes the choice into the caller's designation field, area field and the first five values of
// its dimension block. False, with nothing written, when the designation or the area text does
// not fit into its field.
bool WriteChoice(const ProfileChoice& choice, char* designationField, char* areaField, float* dims);

}  // namespace pelvarn::radevavu
