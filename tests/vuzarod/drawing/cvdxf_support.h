#pragma once
// Helpers of the drafting-interface tests: the detailing mode and the configuration folder of a
// test, looking objects up in a model, and the independent check of written DXF files by ezdxf.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <filesystem>
#include <string>
#include <vector>

#include "DxfChecker.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/Drawing.h"

namespace pelvarn::cvdxf_test {

namespace fs = std::filesystem;

// Every test runs with its own configuration folder (never the user's) and in mode KXN unless it
// sets another; the mode goes back to KXN afterwards.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    configHome_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "cvdxf-config" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(configHome_);
    fs::create_directories(configHome_);
    setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
    DefineModoVuzarodmento(kModoKXN);
  }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }

  // The folder config.ini of this test lives in (not created).
  fs::path ConfigFolder() const { return configHome_ / "Corvane" / "Vuzarod"; }

 private:
  fs::path configHome_;
};

inline std::string ClassOf(const vxDbObject* object) {
  return object == nullptr ? std::string("(null)") : std::string(object->ClassName());
}

inline std::vector<std::string> ClassSequence(const CvxDXFExport& model, int first = 0, int last = -1) {
  std::vector<std::string> classes;
  if (last < 0) last = model.Count() - 1;
  for (int i = first; i <= last && i < model.Count(); ++i) classes.push_back(ClassOf(model.At(i)));
  return classes;
}

template <typename T>
std::vector<T*> ObjectsOf(const CvxDXFExport& model, const char* className) {
  std::vector<T*> found;
  for (int i = 0; i < model.Count(); ++i)
    if (model.At(i) != nullptr && model.At(i)->IsKindOf(className)) found.push_back(static_cast<T*>(model.At(i)));
  return found;
}

template <typename T>
T* Find(const CvxDXFExport& model, const char* className, const std::string& name) {
  return static_cast<T*>(model.FindObject(className, name, false));
}

// The objects of a block between its BLOCK and ENDBLK markers.
inline std::vector<vxDbObject*> BlockContent(const CvxDXFExport& model, const std::string& blockName) {
  std::vector<vxDbObject*> content;
  const auto* record = Find<vxDbBlockTableRecord>(model, "vxDbBlockTableRecord", blockName);
  if (record == nullptr) return content;
  for (vxDbObject* object : record->contents)
    if (!object->IsKindOf("vxDbBlockBegin") && !object->IsKindOf("vxDbBlockEnd")) content.push_back(object);
  return content;
}

template <typename T>
std::vector<T*> BlockObjectsOf(const CvxDXFExport& model, const std::string& blockName, const char* className) {
  std::vector<T*> found;
  for (vxDbObject* object : BlockContent(model, blockName))
    if (object->IsKindOf(className)) found.push_back(static_cast<T*>(object));
  return found;
}

// Where the tests' DXF files go: test-output/dxf under the build tree. Every file there must
// load and pass the audit.
inline fs::path DxfOutput(const std::string& fileName) {
  const fs::path dir = fs::path(PELVARN_TEST_OUTPUT_DIR) / "dxf";
  fs::create_directories(dir);
  return dir / fileName;
}

// Where files that are broken on purpose (fixtures of the reader's refusals) go.
inline fs::path FixtureOutput(const std::string& fileName) {
  const fs::path dir = fs::path(PELVARN_TEST_OUTPUT_DIR) / "cvdxf-fixtures";
  fs::create_directories(dir);
  return dir / fileName;
}

struct EzdxfResult {
  int exitCode = -1;
  std::string output;  // the checker's report (JSON on success)
};

// Loads the file with Debian's ezdxf and runs its audit (cvdxf_audit.py): exit code 0 when the
// file loads and the audit finds no error.
inline EzdxfResult AuditWithEzdxf(const fs::path& dxf) {
  const fs::path script = fs::path(PELVARN_SOURCE_DIR) / "tests" / "vuzarod" / "drawing" / "cvdxf_audit.py";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + dxf.string() + "' 2>&1";
  EzdxfResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Saves the drawing under test-output/dxf and expects the structural checker (handles, block
// names, table counts, finite numbers) and ezdxf to find nothing wrong; returns ezdxf's report.
inline std::string SaveAndAudit(CCvDXFBase& drawing, const std::string& fileName) {
  const fs::path path = DxfOutput(fileName);
  EXPECT_TRUE(drawing.SaveToFile(path.string())) << path;
  std::ifstream file(path, std::ios::binary);
  const test::DxfCheckResult structure =
      test::CheckDxfStructure(std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_TRUE(structure.Ok()) << path << "\n" << structure.Summary();
  const EzdxfResult result = AuditWithEzdxf(path);
  EXPECT_EQ(result.exitCode, 0) << path << "\n" << result.output;
  return result.output;
}

}  // namespace pelvarn::cvdxf_test
