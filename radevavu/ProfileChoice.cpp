#include "radevavu/ProfileChoice.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/text/NumberText.h"
#include "radevavu/Sections.h"

namespace pelvarn::radevavu {

namespace {

constexpr int kSpacing = 4;

std::string SymbolText(const Family& family, int position) {
  return std::string(family.symbols[static_cast<std::size_t>(position)]);
}

bool FitsFloat(double value) {
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string RuleText(const Family& family, const SectionRule& rule) {
  std::string text = SymbolText(family, rule.larger) + " deve ser maior que ";
  if (rule.factor != 1) text += DimensionText(rule.factor) + " × ";
  return text + SymbolText(family, rule.smaller) + ".";
}

Composed Refused(std::string error) { return Composed{std::nullopt, std::move(error)}; }

Composed Checked(ProfileChoice choice) {
  if (!FitsField(choice.designation)) {
    return Refused("A designação \"" + choice.designation + "\" não cabe em " +
                   std::to_string(kFieldSize - 1) + " caracteres.");
  }
  return Composed{std::move(choice), {}};
}

}  // namespace

std::vector<int> TypedPositions(const Family& family) {
  if (family.source == Source::TablePair) return {kSpacing};
  std::vector<int> positions;
  if (!IsTyped(family)) return positions;
  for (int i = 0; i < 5; ++i) {
    if (!family.symbols[static_cast<std::size_t>(i)].empty()) positions.push_back(i);
  }
  return positions;
}

std::optional<double> ReadTypedValue(std::string_view text) {
  std::string number(text);
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  return text::TryStrToFloat(number);
}

Composed ComposeTyped(const Family& family, const std::array<double, 5>& typed) {
  if (!IsTyped(family)) return Refused("A família " + std::string(family.word) + " não é digitada.");
  ProfileChoice choice;
  choice.family = &family;
  choice.dims.fill(kLackingDimension);
  std::array<double, 5> values{};  // only the typed positions; the others stay 0
  for (int position : TypedPositions(family)) {
    const double value = typed[static_cast<std::size_t>(position)];
    values[static_cast<std::size_t>(position)] = value;
    const bool spacing = position == kSpacing;
    // A dimension goes back in single precision: it must stay positive there too.
    if (!FitsFloat(value) || value < 0 || (static_cast<float>(value) == 0 && !spacing)) {
      return Refused(spacing ? "Digite para B um valor que não seja negativo."
                             : "Digite para " + SymbolText(family, position) + " um valor positivo.");
    }
    choice.dims[static_cast<std::size_t>(position)] = static_cast<float>(value);
  }
  for (const SectionRule& rule : SectionRules(family.section)) {
    if (!(values[static_cast<std::size_t>(rule.larger)] >
          rule.factor * values[static_cast<std::size_t>(rule.smaller)])) {
      return Refused(RuleText(family, rule));
    }
  }
  const double A = family.elements * SectionArea(family.section, values);  // mm²
  choice.areaCm2 = A / 100.0;

  choice.designation = std::string(family.word) + " " + DimensionText(values[0]);
  if (family.naming == Naming::DepthAndMass) {
    choice.designation += " x " + text::FormatFloat(MassPerMetre(A), "0");
  } else {
    for (int position : TypedPositions(family)) {
      if (position != 0) choice.designation += " x " + DimensionText(values[static_cast<std::size_t>(position)]);
    }
  }
  return Checked(std::move(choice));
}

Composed ComposePair(const ProfileChoice& listed, double spacing) {
  if (!FitsFloat(spacing) || spacing < 0) return Refused("Digite para B um valor que não seja negativo.");
  ProfileChoice choice = listed;
  choice.dims[kSpacing] = static_cast<float>(spacing);
  choice.designation += " x " + DimensionText(spacing);
  return Checked(std::move(choice));
}

std::string DimensionText(double value) { return text::FormatFloat(value, "0.###"); }

std::string AreaText(double areaCm2) { return text::FormatFloat(areaCm2, "0.####"); }

bool FitsField(std::string_view text) { return text.size() < kFieldSize; }

bool WriteChoice(const ProfileChoice& choice, char* designationField, char* areaField, float* dims) {
  const std::string area = AreaText(choice.areaCm2);
  if (!FitsField(choice.designation) || !FitsField(area)) return false;
  // The rest of each field is cleared, as a fixed-size field is.
  std::memset(designationField, 0, kFieldSize);
  std::memcpy(designationField, choice.designation.data(), choice.designation.size());
  std::memset(areaField, 0, kFieldSize);
  std::memcpy(areaField, area.data(), area.size());
  for (std::size_t i = 0; i < choice.dims.size(); ++i) dims[i] = choice.dims[i];
  return true;
}

}  // namespace pelvarn::radevavu
