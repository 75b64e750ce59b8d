#pragma once
// The dialogs are built from the form resources of the source tree, with pictures from a folder of
// the test's own (empty unless a test writes a bitmap into it), and every message box, question
// and modal run goes through scripted services.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/FormResource.h"
#include "platform/vcl/ScriptedServices.h"
#include "tests/platform/vcl/TestBitmap.h"

namespace pelvarn::testing {

class DialogsTest : public ::testing::Test {
 protected:
  // In the constructor, so that dialogs that are members of a derived fixture find their resources.
  DialogsTest() {
    services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    vcl::SetFormResourceFolders({std::filesystem::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pictures = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "dialogs" / info->test_suite_name() / info->name();
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    vcl::SetPictureFolder(pictures);
  }
  void TearDown() override { services.ExpectAllConsumed(); }
  ~DialogsTest() override {
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
  }

  // A plain picture of the given size in the test's picture folder.
  void WritePicture(const std::string& name, int width, int height) {
    vcl::testing::WriteBitmap(pictures / name, width, height,
                              std::vector<vcl::TColor>(static_cast<std::size_t>(width * height), vcl::clWhite));
  }

  vcl::ScriptedServices services;
  std::filesystem::path pictures;
};

// A mouse button pressed and released over a control at (x, y), as a person's click.
inline void ReleaseOver(vcl::TControl& control, int x, int y) {
  control.DispatchMouseDown(vcl::mbLeft, {}, x, y);
  control.DispatchMouseUp(vcl::mbLeft, {}, x, y);
}

}  // namespace pelvarn::testing
