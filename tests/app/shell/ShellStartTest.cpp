// The whole program starts, shows its main window and ends by itself with exit code 0 when asked
// to by --self-test-exit (or the environment variable).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the program with the arguments and extra environment; the exit code, or -1 when it had to
// be killed after `timeout`, or -2 when it died of a signal.
int RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env, std::chrono::seconds timeout) {
  const std::string program = std::string(PELVARN_PROGRAM_DIR) + "/Pelvarn";
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(ShellStart, ProgramShowsItsWindowAndEndsCleanlyWhenAskedTo) {
  ASSERT_TRUE(std::filesystem::exists(std::string(PELVARN_PROGRAM_DIR) + "/Pelvarn"));
  EXPECT_EQ(RunProgram({"--self-test-exit"}, {"QT_QPA_PLATFORM=offscreen"}, std::chrono::seconds(60)), 0);
  EXPECT_EQ(RunProgram({}, {"QT_QPA_PLATFORM=offscreen", "PELVARN_SELF_TEST_EXIT=1"}, std::chrono::seconds(60)), 0);
}

}  // namespace
