#include "platform/sys/Library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "tests/platform/sys/SysTestSupport.h"

namespace pelvarn::sys {
namespace {

using test::ScratchFolder;
namespace fs = std::filesystem;

const fs::path kPlugin = SYS_TEST_PLUGIN;

TEST(SysLibrary, LoadsByAbsolutePathAndBindsFunctions) {
  Library library(kPlugin);
  ASSERT_TRUE(library.IsLoaded()) << library.Error();
  EXPECT_EQ(library.path(), kPlugin);
  auto* answer = library.Function<int(int)>("SysTestPluginAnswer");
  ASSERT_NE(answer, nullptr) << library.Error();
  EXPECT_EQ(answer(20), 41);

  EXPECT_EQ(library.Function<void()>("GoKXN"), nullptr);
  EXPECT_NE(library.Error().find("GoKXN"), std::string::npos) << library.Error();
  // A failed look-up leaves the library usable.
  EXPECT_EQ(library.Function<int(int)>("SysTestPluginAnswer")(1), 3);

  Library moved = std::move(library);
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_EQ(library.Symbol("SysTestPluginAnswer"), nullptr);
  ASSERT_TRUE(moved.IsLoaded());
  EXPECT_EQ(moved.Function<int(int)>("SysTestPluginAnswer")(2), 5);
  moved.Close();
  EXPECT_FALSE(moved.IsLoaded());
  EXPECT_EQ(moved.Symbol("SysTestPluginAnswer"), nullptr);
}

// A bare or relative name is refused even where the working folder or the loader's search path
// would find the file.
TEST(SysLibrary, RefusesNamesThatAreNotAbsolutePaths) {
  const fs::path previous = fs::current_path();
  fs::current_path(kPlugin.parent_path());
  const std::string name = kPlugin.filename().string();
  for (const fs::path& relative : {fs::path(name), fs::path("./" + name), fs::path("../sys-plugin/" + name)}) {
    ASSERT_TRUE(fs::exists(relative));
    Library library(relative);
    EXPECT_FALSE(library.IsLoaded()) << relative;
    EXPECT_NE(library.Error().find("not absolute"), std::string::npos) << library.Error();
  }
  Library libc("libc.so.6");
  EXPECT_FALSE(libc.IsLoaded());
  fs::current_path(previous);
}

TEST(SysLibrary, ExplainsWhyALibraryCannotBeLoaded) {
  ScratchFolder scratch;
  const fs::path missing = scratch.path() / "libvuzarod.so";
  const fs::path notALibrary = scratch.Add("libtext.so", "not a library\n");
  for (const fs::path& path : {missing, notALibrary}) {
    Library library;
    EXPECT_FALSE(library.Load(path));
    EXPECT_FALSE(library.IsLoaded());
    // Our own text names the file; the loader's follows it.
    EXPECT_EQ(library.Error().rfind("cannot load " + path.string() + ": ", 0), 0u) << library.Error();
    EXPECT_GT(library.Error().size(), ("cannot load " + path.string() + ": ").size());
  }
}

TEST(SysLibrary, FindsALibraryAlreadyLoadedByItsFileName) {
  Library loaded(kPlugin);
  ASSERT_TRUE(loaded.IsLoaded()) << loaded.Error();
  std::string upper = kPlugin.filename().string();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Library found = Library::FindLoaded(upper);
  ASSERT_TRUE(found.IsLoaded()) << found.Error();
  EXPECT_EQ(fs::canonical(found.path()), fs::canonical(kPlugin));
  EXPECT_EQ(found.Symbol("SysTestPluginAnswer"), loaded.Symbol("SysTestPluginAnswer"));
  // It holds its own reference: the library stays when the first holder lets go.
  loaded.Close();
  EXPECT_EQ(found.Function<int(int)>("SysTestPluginAnswer")(10), 21);

  Library none = Library::FindLoaded("libradevavu.so");
  EXPECT_FALSE(none.IsLoaded());
  EXPECT_FALSE(none.Error().empty());
}

}  // namespace
}  // namespace pelvarn::sys
