#include "radevavu/generator/ShapesCsv.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

#include "radevavu/Families.h"

namespace pelvarn::radevavu::generator {

namespace {

// How the dimensions of a shape type are read from the file.
enum class Layout { IShape, Angle, Hss, Pipe };

struct ShapeRule {
  std::string_view type;         // column Type
  std::string_view labelPrefix;  // what the label begins with
  std::string_view word;         // family word of the designation (Angle and Hss choose their own)
  int family;
  Layout layout;
  std::string_view suffix;       // written after the numbers
};

constexpr ShapeRule kRules[] = {
    {"W", "W", "W", kFamilyWHP, Layout::IShape, ""},
    {"HP", "HP", "HP", kFamilyWHP, Layout::IShape, ""},
    {"S", "S", "ILAM", kFamilyRolledI, Layout::IShape, ""},
    {"C", "C", "ULAM", kFamilyRolledChannel, Layout::IShape, ""},
    {"MC", "MC", "ULAM", kFamilyRolledChannel, Layout::IShape, " MC"},
    {"WT", "WT", "TW", kFamilyRolledTee, Layout::IShape, ""},
    {"L", "L", "", 0, Layout::Angle, ""},
    {"HSS", "HSS", "", 0, Layout::Hss, ""},
    {"PIPE", "Pipe", "TUBO", kFamilyTube, Layout::Pipe, ""},
};

constexpr std::string_view kColumns[] = {"AISC_Manual_Label", "Type", "A", "d", "bf", "tw", "tf",
                                         "b", "t", "Ht", "B", "OD", "tnom", "tdes"};
// The design k of the rolled I shapes, channels and tees; read where the file has the column.
constexpr std::string_view kColumnKdes = "kdes";

const ShapeRule* FindRule(std::string_view type) {
  for (const ShapeRule& rule : kRules) {
    if (rule.type == type) return &rule;
  }
  return nullptr;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r' && c != '\n') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

// A plain decimal number as the file writes them: digits, optionally a point and digits.
bool IsDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
  auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(decimals)) return false;
  return point == std::string_view::npos || !decimals.empty();
}

// The numbers of a label after its prefix: "W310X38.7" -> 310, 38.7.
std::vector<std::string> LabelNumbers(std::string_view label, std::string_view prefix) {
  if (label.substr(0, prefix.size()) != prefix) {
    throw std::runtime_error("label '" + std::string(label) + "' does not begin with '" +
                             std::string(prefix) + "'");
  }
  std::vector<std::string> numbers;
  std::string_view rest = label.substr(prefix.size());
  while (true) {
    const std::size_t x = rest.find('X');
    numbers.emplace_back(rest.substr(0, x));
    if (!IsDecimal(numbers.back())) {
      throw std::runtime_error("label '" + std::string(label) + "' has no number where expected");
    }
    if (x == std::string_view::npos) break;
    rest = rest.substr(x + 1);
  }
  return numbers;
}

std::string JoinNumbers(std::string_view word, const std::vector<std::string>& numbers) {
  std::string text(word);
  for (std::size_t i = 0; i < numbers.size(); ++i) text += (i == 0 ? " " : " x ") + numbers[i];
  return text;
}

class Line {
 public:
  Line(const std::map<std::string, std::size_t, std::less<>>& columns, std::vector<std::string> fields)
      : columns_(columns), fields_(std::move(fields)) {}
  const std::string& operator[](std::string_view column) const {
    return fields_[columns_.find(column)->second];
  }
  bool Has(std::string_view column) const { return columns_.find(column) != columns_.end(); }

 private:
  const std::map<std::string, std::size_t, std::less<>>& columns_;
  std::vector<std::string> fields_;
};

double Number(const std::string& text) { return std::stod(text); }

// One table row from one line of a mapped type; false when a value the row needs is missing.
bool MakeRow(const ShapeRule& rule, const Line& line, TableRow& row) {
  const std::string& label = line["AISC_Manual_Label"];
  row = TableRow{};
  row.areaMm2 = line["A"];
  switch (rule.layout) {
    case Layout::IShape: {
      row.family = rule.family;
      row.designation = JoinNumbers(rule.word, LabelNumbers(label, rule.labelPrefix)) +
                        std::string(rule.suffix);
      row.dims = {line["d"], line["bf"], line["tf"], line["tw"], ""};
      if (line.Has(kColumnKdes) && IsDecimal(line[kColumnKdes])) row.kdesMm = line[kColumnKdes];
      break;
    }
    case Layout::Angle: {
      const std::vector<std::string> numbers = LabelNumbers(label, rule.labelPrefix);
      if (numbers.size() != 3) throw std::runtime_error("angle label '" + label + "' is not LegXLegXt");
      const std::string& first = line["d"];
      const std::string& second = line["b"];
      if (!IsDecimal(first) || !IsDecimal(second)) return false;
      const bool firstLonger = Number(first) >= Number(second);
      const std::string& longLeg = firstLonger ? first : second;
      const std::string& shortLeg = firstLonger ? second : first;
      if (numbers[0] == numbers[1]) {
        row.family = kFamilyRolledAngle;
        row.designation = JoinNumbers("LLM", {numbers[0], numbers[2]});
        row.dims = {longLeg, "", "", line["t"], ""};
      } else {
        row.family = kFamilyRolledUnequalAngle;
        row.designation = JoinNumbers("LLMD", numbers);
        row.dims = {longLeg, shortLeg, "", line["t"], ""};
      }
      break;
    }
    case Layout::Hss: {
      const std::vector<std::string> numbers = LabelNumbers(label, rule.labelPrefix);
      if (numbers.size() == 3) {
        row.family = kFamilyBox;
        row.designation = JoinNumbers("BOX", numbers);
        row.dims = {line["Ht"], line["B"], "", line["tdes"], ""};
      } else if (numbers.size() == 2) {
        row.family = kFamilyTube;
        row.designation = JoinNumbers("TUBO", numbers);
        row.dims = {line["OD"], "", "", line["tdes"], ""};
      } else {
        throw std::runtime_error("tube label '" + label + "' is neither HtXBXt nor ODXt");
      }
      break;
    }
    case Layout::Pipe: {
      if (!IsDecimal(line["OD"]) || !IsDecimal(line["tnom"])) return false;
      // The weight class closes the label ("Pipe500XS"); it tells a pipe from the round tube of
      // the same diameter and wall, whose area differs.
      const std::size_t weightClass = label.find_last_of("0123456789") + 1;
      if (weightClass == 0 || weightClass >= label.size()) {
        throw std::runtime_error("pipe label '" + label + "' has no weight class");
      }
      row.family = rule.family;
      row.designation = JoinNumbers(rule.word, {line["OD"], line["tnom"]}) + " " + label.substr(weightClass);
      row.dims = {line["OD"], "", "", line["tdes"], ""};
      break;
    }
  }
  if (!IsDecimal(row.areaMm2)) return false;
  const std::array<std::string_view, 5>& symbols = FindFamily(row.family)->symbols;
  for (std::size_t i = 0; i < row.dims.size(); ++i) {
    if (symbols[i].empty() != row.dims[i].empty()) return false;
    if (!row.dims[i].empty() && !IsDecimal(row.dims[i])) return false;
  }
  return true;
}

std::string FloatLiteral(const std::string& decimal) {
  if (decimal.empty()) return "kLackingDimension";
  return decimal + (decimal.find('.') == std::string::npos ? ".0f" : "f");
}

}  // namespace

ShapeFile ReadShapeFile(std::istream& csv) {
  std::string headerLine;
  if (!std::getline(csv, headerLine)) throw std::runtime_error("the shape file is empty");
  std::map<std::string, std::size_t, std::less<>> columns;
  const std::vector<std::string> header = SplitFields(headerLine);
  for (std::size_t i = 0; i < header.size(); ++i) columns.emplace(header[i], i);
  for (std::string_view column : kColumns) {
    if (columns.find(column) == columns.end()) {
      throw std::runtime_error("the shape file has no column " + std::string(column));
    }
  }

  ShapeFile file;
  std::map<std::string, std::string> labelOfDesignation;
  std::string text;
  for (int lineNumber = 2; std::getline(csv, text); ++lineNumber) {
    if (text.empty() || text == "\r") continue;
    std::vector<std::string> fields = SplitFields(text);
    if (fields.size() < header.size()) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + " of the shape file has " +
                               std::to_string(fields.size()) + " fields, the header " +
                               std::to_string(header.size()));
    }
    const Line line(columns, std::move(fields));
    const ShapeRule* rule = FindRule(line["Type"]);
    if (rule == nullptr) continue;
    TableRow row;
    if (!MakeRow(*rule, line, row)) {
      file.skipped.push_back(line["AISC_Manual_Label"]);
      continue;
    }
    const auto [previous, added] = labelOfDesignation.emplace(row.designation, line["AISC_Manual_Label"]);
    if (!added) {
      throw std::runtime_error("shapes " + previous->second + " and " + line["AISC_Manual_Label"] +
                               " would both be named '" + row.designation + "'");
    }
    file.rows.push_back(std::move(row));
  }
  return file;
}

std::string TableSource(const std::vector<TableRow>& rows, bool available) {
  std::string source =
      "// Made by the build from the metric rolled-shape file; do not edit.\n"
      "#include \"radevavu/Families.h\"\n"
      "#include \"radevavu/RolledTable.h\"\n\n"
      "namespace pelvarn::radevavu {\n\n"
      "namespace {\n";
  if (rows.empty()) {
    source += "constexpr std::span<const RolledRow> kRows;\n";
  } else {
    source += "constexpr RolledRow kRows[] = {\n";
    for (const TableRow& row : rows) {
      source += "    {" + std::to_string(row.family) + ", \"" + row.designation + "\", {";
      for (std::size_t i = 0; i < row.dims.size(); ++i) {
        source += (i == 0 ? "" : ", ") + FloatLiteral(row.dims[i]);
      }
      source += "}, " + FloatLiteral(row.areaMm2) + ", " + FloatLiteral(row.kdesMm) + "},\n";
    }
    source += "};\n";
  }
  source += "}  // namespace\n\n";
  source += "std::span<const RolledRow> RolledRows() { return kRows; }\n\n";
  source += std::string("bool RolledTableAvailable() { return ") + (available ? "true" : "false") +
            "; }\n\n";
  source += "}  // namespace pelvarn::radevavu\n";
  return source;
}

}  // namespace pelvarn::radevavu::generator
