// The structural auditor of the DXF files the model writes: framing of the sections, CR LF line
// ends, group codes, unique handles and their references, block names, table counts, and no
// number that is not finite.
#pragma once

#include <string>
#include <vector>

namespace pelvarn::test {

struct DxfCheckResult {
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
  std::string Summary() const;
};

DxfCheckResult CheckDxfStructure(const std::string& bytes);

}  // namespace pelvarn::test
