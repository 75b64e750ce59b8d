#include "platform/sys/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/Paths.h"
#include "tests/platform/sys/SysTestSupport.h"

namespace pelvarn::sys {
namespace {

using test::ReadFile;
using test::ScopedEnv;
using test::ScratchFolder;
namespace fs = std::filesystem;

const fs::path kChild = SYS_TEST_CHILD;

// Arguments a shell would take apart or expand; they must arrive as they are.
const std::vector<std::string> kAwkwardArguments = {
    "AtualizacaoAutomatica/Pelvarn_4.0/update.exe",
    "Pelvarn 4.0.exe",
    "\"quoted\" 'single'",
    "$HOME `id` $(id)",
    "a;b|c&d>e<f",
    "*.kxn ?",
    "",
    "line\nbreak\ttab",
    "ação \\ back\\slash",
    "-x",
};

struct Dump {
  std::string session, stdinNull, extraFiles, parent;
  std::vector<std::string> arguments;
};

Dump ParseDump(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
    items.push_back(text.substr(start, end - start));
  Dump dump;
  if (items.size() < 4) return dump;
  dump.session = items[0];
  dump.stdinNull = items[1];
  dump.extraFiles = items[2];
  dump.parent = items[3];
  dump.arguments.assign(items.begin() + 4, items.end());
  return dump;
}

std::vector<std::string> DumpCommand(const fs::path& out, const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"dump", out.string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// Waits up to ten seconds for a file that another process writes.
bool WaitForFile(const fs::path& path) {
  for (int i = 0; i < 1000; ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A file descriptor open without close-on-exec, as a careless library might leave one.
class LeakyFile {
 public:
  LeakyFile() : fd_(::open("/dev/null", O_RDONLY)) {}
  ~LeakyFile() { ::close(fd_); }
  int fd() const { return fd_; }

 private:
  int fd_;
};

TEST(SysProcess, RunAndWaitPassesArgumentsVerbatim) {
  ScratchFolder scratch;
  LeakyFile leaky;
  ASSERT_GE(leaky.fd(), 3);
  const fs::path out = scratch.path() / "dump";
  const ProcessResult result = RunAndWait(kChild, DumpCommand(out, kAwkwardArguments));
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 0);
  const Dump dump = ParseDump(ReadFile(out));
  EXPECT_EQ(dump.arguments, kAwkwardArguments);
  EXPECT_EQ(dump.session, "session=" + std::to_string(::getsid(0)));
  EXPECT_EQ(dump.stdinNull, "stdin-null=1");
  EXPECT_EQ(dump.extraFiles, "extra-files=0");
  EXPECT_EQ(dump.parent, "parent=" + std::to_string(::getpid()));
}

TEST(SysProcess, RunAndWaitReportsHowTheProgramEnded) {
  ProcessResult exited = RunAndWait(kChild, {"exit", "7"});
  ASSERT_TRUE(exited.started) << exited.error;
  EXPECT_TRUE(exited.exited);
  EXPECT_EQ(exited.exitCode, 7);

  ProcessResult killed = RunAndWait(kChild, {"signal"});
  ASSERT_TRUE(killed.started) << killed.error;
  EXPECT_FALSE(killed.exited);
  EXPECT_EQ(killed.signal, SIGTERM);
}

TEST(SysProcess, StartDetachedPassesArgumentsVerbatimToAProgramOfItsOwn) {
  ScratchFolder scratch;
  LeakyFile leaky;
  const fs::path out = scratch.path() / "dump";
  std::string error;
  ASSERT_TRUE(StartDetached(kChild, DumpCommand(out, kAwkwardArguments), &error)) << error;
  ASSERT_TRUE(WaitForFile(out));
  const Dump dump = ParseDump(ReadFile(out));
  EXPECT_EQ(dump.arguments, kAwkwardArguments);
  EXPECT_NE(dump.session, "session=" + std::to_string(::getsid(0)));  // a session of its own
  EXPECT_EQ(dump.stdinNull, "stdin-null=1");
  EXPECT_EQ(dump.extraFiles, "extra-files=0");
  EXPECT_NE(dump.parent, "parent=" + std::to_string(::getpid()));
}

// No PATH look-up and no working folder: a program is named by its absolute path only.
TEST(SysProcess, RefusesProgramsThatCannotBeStarted) {
  ScratchFolder scratch;
  const fs::path notExecutable = scratch.Add("update.exe", "#!/bin/sh\necho hi\n");
  const fs::path previous = fs::current_path();
  fs::current_path(kChild.parent_path());
  ScopedEnv path("PATH", kChild.parent_path().string());
  const std::string name = kChild.filename().string();
  struct Case {
    fs::path program;
    std::string reason;  // a part of the error text
  };
  const Case cases[] = {
      {name, "not absolute"},
      {"./" + name, "not absolute"},
      {scratch.path() / "missing", "No such file"},
      {notExecutable, "Permission denied"},
      {scratch.path(), "Permission denied"},  // a folder
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(StartDetached(c.program, {"exit", "0"}, &error)) << c.program;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.program << ": " << error;
    const ProcessResult result = RunAndWait(c.program, {"exit", "0"});
    EXPECT_FALSE(result.started) << c.program;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.program << ": " << result.error;
  }
  fs::current_path(previous);
}

TEST(SysProcess, FindsRunningProcessesByExecutableName) {
  const std::string self = ExecutablePath().filename().string();
  std::string upper = self;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& name : {self, upper}) {
    const std::vector<int> found = FindProcesses(name);
    EXPECT_NE(std::find(found.begin(), found.end(), ::getpid()), found.end()) << name;
  }
  EXPECT_TRUE(IsProcessRunning(self));
  EXPECT_TRUE(FindProcesses("no-such-program.exe").empty());
  EXPECT_FALSE(IsProcessRunning("no-such-program.exe"));
}

// The updater runs from a copy that is deleted once it has started; it must still be found.
TEST(SysProcess, FindsAProcessWhoseProgramFileWasDeleted) {
  ScratchFolder scratch;
  const fs::path copy = scratch.path() / "updateTmp.exe";
  fs::copy_file(kChild, copy);
  const fs::path ready = scratch.path() / "pid";
  std::string error;
  ASSERT_TRUE(StartDetached(copy, {"sleep", ready.string()}, &error)) << error;
  ASSERT_TRUE(WaitForFile(ready));
  const int pid = std::stoi(ReadFile(ready));
  fs::remove(copy);
  const std::vector<int> found = FindProcesses("UPDATETMP.EXE");
  ::kill(pid, SIGTERM);
  EXPECT_EQ(found, std::vector<int>{pid});
}

}  // namespace
}  // namespace pelvarn::sys
