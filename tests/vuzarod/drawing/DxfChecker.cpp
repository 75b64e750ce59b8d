#include "DxfChecker.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace pelvarn::test {

namespace {

bool IsRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 1010 && code <= 1059);
}

bool IsIntCode(int code) {
  return (code >= 60 && code <= 99) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
         (code >= 370 && code <= 389) || (code >= 1060 && code <= 1071);
}

bool IsHandleReferenceCode(int code) { return (code >= 320 && code <= 369) || (code >= 390 && code <= 399); }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool ParseHex(const std::string& text, unsigned long& value) {
  if (text.empty()) return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

struct Pair {
  int code;
  std::string value;
  size_t line;
};

}  // namespace

std::string DxfCheckResult::Summary() const {
  std::string text;
  for (size_t i = 0; i < errors.size() && i < 20; ++i) text += errors[i] + "\n";
  if (errors.size() > 20) text += "... " + std::to_string(errors.size() - 20) + " more\n";
  return text;
}

DxfCheckResult CheckDxfStructure(const std::string& bytes) {
  DxfCheckResult result;
  auto error = [&](const std::string& message) { result.errors.push_back(message); };

  // Lines and their ends.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      error("the file does not end with CR LF");
      lines.push_back(bytes.substr(start));
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r') {
      error("line " + std::to_string(lines.size() + 1) + " ends without CR");
      lines.push_back(bytes.substr(start, lf - start));
    } else {
      lines.push_back(bytes.substr(start, lf - 1 - start));
    }
    if (lines.back().find('\r') != std::string::npos) error("line " + std::to_string(lines.size()) + " holds a CR");
    start = lf + 1;
  }
  if (lines.size() % 2 != 0) error("odd number of lines: the group structure is broken");

  std::vector<Pair> pairs;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string& codeLine = lines[i];
    int code = 0;
    size_t first = codeLine.find_first_not_of(' ');
    auto r = first == std::string::npos ? std::from_chars_result{codeLine.data(), std::errc::invalid_argument}
                                        : std::from_chars(codeLine.data() + first, codeLine.data() + codeLine.size(), code);
    if (first == std::string::npos || r.ec != std::errc() || r.ptr != codeLine.data() + codeLine.size()) {
      error("line " + std::to_string(i + 1) + " is no group code: '" + codeLine + "'");
      continue;
    }
    if (codeLine.size() < 3) error("group code at line " + std::to_string(i + 1) + " is not right-aligned in three columns");
    for (char c : lines[i + 1]) {
      if (static_cast<unsigned char>(c) < 0x20) {
        error("control character in the value at line " + std::to_string(i + 2));
        break;
      }
    }
    pairs.push_back({code, lines[i + 1], i + 1});
  }

  // Numbers.
  for (const Pair& p : pairs) {
    if (IsRealCode(p.code)) {
      const std::string lower = Lower(p.value);
      double v = 0;
      size_t f = p.value.find_first_not_of(' ');
      auto r = f == std::string::npos ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                      : std::from_chars(p.value.data() + f, p.value.data() + p.value.size(), v);
      if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos || r.ec != std::errc() ||
          r.ptr != p.value.data() + p.value.size() || !std::isfinite(v)) {
        error("group " + std::to_string(p.code) + " at line " + std::to_string(p.line) + " is no finite real: '" + p.value + "'");
      }
    } else if (IsIntCode(p.code)) {
      long v = 0;
      size_t f = p.value.find_first_not_of(' ');
      auto r = f == std::string::npos ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                      : std::from_chars(p.value.data() + f, p.value.data() + p.value.size(), v);
      if (r.ec != std::errc() || r.ptr != p.value.data() + p.value.size())
        error("group " + std::to_string(p.code) + " at line " + std::to_string(p.line) + " is no integer: '" + p.value + "'");
    }
  }

  // Sections.
  const char* expected[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
  size_t sectionIndex = 0;
  std::string section;
  std::set<unsigned long> handles;
  std::vector<std::pair<unsigned long, size_t>> references;
  std::set<std::string> blockNames;
  std::set<std::string> blockRecordNames;
  std::vector<std::pair<std::string, size_t>> referencedBlocks;
  bool blockOpen = false;
  bool eof = false;
  std::string table;
  long tableCount = -1;
  long tableRecords = 0;
  std::string entity;
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Pair& p = pairs[k];
    if (eof) {
      error("groups after EOF");
      break;
    }
    if (p.code == 0) {
      entity = p.value;
      if (p.value == "SECTION") {
        if (!section.empty()) error("SECTION inside section " + section);
        if (k + 1 >= pairs.size() || pairs[k + 1].code != 2) {
          error("SECTION without a name");
          continue;
        }
        section = pairs[k + 1].value;
        if (sectionIndex >= 6 || section != expected[sectionIndex]) error("unexpected section " + section);
        ++sectionIndex;
        ++k;
        continue;
      }
      if (p.value == "ENDSEC") {
        if (section.empty()) error("ENDSEC outside a section");
        if (blockOpen) error("BLOCK without ENDBLK in section " + section);
        section.clear();
        continue;
      }
      if (p.value == "EOF") {
        if (!section.empty()) error("EOF inside section " + section);
        eof = true;
        continue;
      }
      if (section.empty()) error("group 0 " + p.value + " outside a section");
      if (section == "TABLES") {
        if (p.value == "TABLE") {
          table = k + 1 < pairs.size() ? pairs[k + 1].value : "";
          tableCount = -1;
          tableRecords = 0;
        } else if (p.value == "ENDTAB") {
          if (tableCount != tableRecords)
            error("table " + table + " says " + std::to_string(tableCount) + " records and holds " + std::to_string(tableRecords));
          table.clear();
        } else {
          if (p.value != table) error("record " + p.value + " in table " + table);
          ++tableRecords;
        }
      }
      if (section == "BLOCKS") {
        if (p.value == "BLOCK") {
          if (blockOpen) error("BLOCK inside a block");
          blockOpen = true;
        } else if (p.value == "ENDBLK") {
          if (!blockOpen) error("ENDBLK without BLOCK");
          blockOpen = false;
        } else if (!blockOpen) {
          error(p.value + " outside a block in BLOCKS");
        }
      }
      continue;
    }
    if (section == "HEADER") continue;
    // In a DIMSTYLE record code 5 is DIMBLK, its handle has code 105.
    if ((p.code == 5 && entity != "DIMSTYLE") || p.code == 105) {
      unsigned long h = 0;
      if (!ParseHex(p.value, h)) {
        error("handle '" + p.value + "' is not hexadecimal");
      } else if (!handles.insert(h).second) {
        error("handle " + p.value + " is used twice");
      }
    }
    if (IsHandleReferenceCode(p.code) && p.code != 330) {
      unsigned long h = 0;
      if (ParseHex(p.value, h)) references.emplace_back(h, p.line);
    }
    if (p.code == 330) {
      unsigned long h = 0;
      if (ParseHex(p.value, h) && h != 0) references.emplace_back(h, p.line);
    }
    if (section == "TABLES" && p.code == 70 && tableCount < 0 && entity == "TABLE") tableCount = std::stol(p.value);
    if (p.code == 2 && section == "TABLES" && entity == "BLOCK_RECORD") {
      if (!blockRecordNames.insert(p.value).second) error("block record " + p.value + " named twice");
    }
    if (p.code == 2 && section == "BLOCKS" && entity == "BLOCK") {
      if (!blockNames.insert(p.value).second) error("block " + p.value + " defined twice");
    }
    if (p.code == 2 && (entity == "INSERT" || entity == "DIMENSION")) referencedBlocks.emplace_back(p.value, p.line);
  }
  if (sectionIndex != 6) error("the file has " + std::to_string(sectionIndex) + " of the 6 sections");
  if (!eof) error("no EOF");
  for (const auto& [name, line] : referencedBlocks) {
    if (blockNames.count(name) == 0) error("block " + name + " referenced at line " + std::to_string(line) + " is not defined");
  }
  for (const std::string& name : blockNames) {
    if (blockRecordNames.count(name) == 0) error("block " + name + " has no BLOCK_RECORD");
  }
  for (const auto& [h, line] : references) {
    if (handles.count(h) == 0) error("handle reference at line " + std::to_string(line) + " names no object");
  }
  return result;
}

}  // namespace pelvarn::test
