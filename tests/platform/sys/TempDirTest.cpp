#include "platform/sys/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/platform/sys/SysTestSupport.h"

namespace pelvarn::sys {
namespace {

using test::ModeOf;
using test::ScopedEnv;
using test::ScratchFolder;
namespace fs = std::filesystem;

void ExpectPrivate(const fs::path& dir) {
  struct stat st {};
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0) << dir;
  EXPECT_TRUE(S_ISDIR(st.st_mode)) << dir;
  EXPECT_EQ(st.st_uid, ::geteuid()) << dir;
  EXPECT_EQ(st.st_mode & 07777, 0700u) << dir;
}

TEST(SysTempDir, CreatesAUniquePrivateFolderAndRemovesIt) {
  ScratchFolder scratch;
  fs::path first;
  {
    std::string error;
    auto a = PrivateTempDir::CreateIn(scratch.path(), "Pelvarn", &error);
    auto b = PrivateTempDir::CreateIn(scratch.path(), "Pelvarn", &error);
    ASSERT_TRUE(a && b) << error;
    first = a->path();
    EXPECT_NE(a->path(), b->path());
    EXPECT_EQ(a->path().parent_path(), scratch.path());
    EXPECT_EQ(a->path().filename().string().rfind("Pelvarn-", 0), 0u) << a->path();
    ExpectPrivate(a->path());
    EXPECT_TRUE(a->IsIntact());
    std::ofstream(a->path() / "updateTmp.exe") << "x";
    fs::create_directories(a->path() / "sub" / "deeper");

    PrivateTempDir moved = std::move(*a);
    EXPECT_EQ(moved.path(), first);
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_TRUE(fs::is_empty(scratch.path()));

  std::string error;
  EXPECT_FALSE(PrivateTempDir::CreateIn(scratch.path() / "missing", "Pelvarn", &error));
  EXPECT_FALSE(error.empty());
}

TEST(SysTempDir, IsIntactOnlyWhileItStaysPrivate) {
  ScratchFolder scratch;
  auto dir = PrivateTempDir::CreateIn(scratch.path(), "Pelvarn");
  ASSERT_TRUE(dir);
  fs::permissions(dir->path(), fs::perms(0755));
  EXPECT_FALSE(dir->IsIntact());
  fs::permissions(dir->path(), fs::perms(0700));
  EXPECT_TRUE(dir->IsIntact());
  // Swapped for a symbolic link to a folder of the same owner and mode: no longer ours.
  const fs::path elsewhere = scratch.path() / "elsewhere";
  fs::create_directory(elsewhere);
  fs::permissions(elsewhere, fs::perms(0700));
  fs::rename(dir->path(), scratch.path() / "moved-away");
  fs::create_directory_symlink(elsewhere, dir->path());
  EXPECT_FALSE(dir->IsIntact());
}

// Which base folder Create takes: $XDG_RUNTIME_DIR only when it is private to this user.
TEST(SysTempDir, ChoosesAPrivateBaseFolder) {
  ScratchFolder scratch;
  const fs::path runtime = scratch.path() / "runtime";
  const fs::path open = scratch.path() / "open";
  const fs::path link = scratch.path() / "link";
  const fs::path tmpdir = scratch.path() / "tmpdir";
  for (const fs::path& dir : {runtime, open, tmpdir}) fs::create_directory(dir);
  fs::permissions(runtime, fs::perms(0700));
  fs::permissions(open, fs::perms(0777));
  fs::create_directory_symlink(runtime, link);
  struct Case {
    std::optional<std::string> runtimeDir;
    std::optional<std::string> tmpDir;
    fs::path expectedBase;
  };
  const Case cases[] = {
      {runtime.string(), tmpdir.string(), runtime},
      {open.string(), tmpdir.string(), tmpdir},   // others may write there
      {link.string(), tmpdir.string(), tmpdir},   // a symbolic link
      {"relative/run", tmpdir.string(), tmpdir},
      {std::nullopt, tmpdir.string(), tmpdir},
      {std::nullopt, "relative/tmp", "/tmp"},
      {std::nullopt, std::nullopt, "/tmp"},
  };
  for (const Case& c : cases) {
    ScopedEnv runtimeVar("XDG_RUNTIME_DIR", c.runtimeDir);
    ScopedEnv tmpVar("TMPDIR", c.tmpDir);
    std::string error;
    auto dir = PrivateTempDir::Create("Pelvarn", &error);
    ASSERT_TRUE(dir) << error;
    EXPECT_EQ(dir->path().parent_path(), c.expectedBase) << c.runtimeDir.value_or("(unset)");
    ExpectPrivate(dir->path());
  }
}

TEST(SysTempDir, ProcessFolderIsKeptAndMadeAgainWhenItDisappears) {
  const fs::path first = ProcessTempDir();
  ASSERT_FALSE(first.empty());
  ExpectPrivate(first);
  EXPECT_EQ(ProcessTempDir(), first);
  fs::remove_all(first);
  const fs::path second = ProcessTempDir();
  ASSERT_FALSE(second.empty());
  ExpectPrivate(second);
}

}  // namespace
}  // namespace pelvarn::sys
