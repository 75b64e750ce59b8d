#include "platform/sys/Process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/sys/FileLookup.h"

extern char** environ;

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

// argv for exec: the executable path, then the arguments; the strings stay owned by the caller.
std::vector<char*> ArgumentVector(const std::string& executable, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

std::string RefusedPath(const fs::path& executable) {
  return "program path is not absolute: \"" + executable.string() + "\"";
}

// What the detached process tells its starter through the pipe when a step fails.
struct StartFailure {
  int step;  // 0 setsid, 1 fork, 2 exec
  int error;
};

[[noreturn]] void FailStart(int pipe, int step) {
  const StartFailure failure{step, errno};
  [[maybe_unused]] ssize_t written = ::write(pipe, &failure, sizeof failure);
  ::_exit(127);
}

// Between fork and exec: only async-signal-safe calls.
void PrepareChild(long openMax) {
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &defaultAction, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);

  const int devNull = ::open("/dev/null", O_RDONLY);
  if (devNull >= 0 && devNull != STDIN_FILENO) {
    ::dup2(devNull, STDIN_FILENO);
    ::close(devNull);
  }
  // Every file beyond the standard three closes at exec (the failure pipe included).
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    for (int fd = 3; fd < openMax; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

long OpenMax() {
  const long limit = ::sysconf(_SC_OPEN_MAX);
  return limit > 0 ? std::min(limit, 65536L) : 1024L;
}

pid_t WaitFor(pid_t pid, int* status) {
  pid_t result;
  do {
    result = ::waitpid(pid, status, 0);
  } while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

bool StartDetached(const fs::path& executable, const std::vector<std::string>& arguments, std::string* error) {
  if (!executable.is_absolute()) {
    if (error != nullptr) *error = RefusedPath(executable);
    return false;
  }
  const std::string path = executable.string();
  std::vector<char*> argv = ArgumentVector(path, arguments);
  char** envp = environ;
  const long openMax = OpenMax();

  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    if (error != nullptr) *error = std::string("cannot start ") + path + ": " + std::strerror(errno);
    return false;
  }
  const pid_t intermediate = ::fork();
  if (intermediate < 0) {
    const int err = errno;
    ::close(pipe[0]);
    ::close(pipe[1]);
    if (error != nullptr) *error = std::string("cannot start ") + path + ": " + std::strerror(err);
    return false;
  }
  if (intermediate == 0) {
    ::close(pipe[0]);
    if (::setsid() < 0) FailStart(pipe[1], 0);
    const pid_t program = ::fork();
    if (program < 0) FailStart(pipe[1], 1);
    if (program > 0) ::_exit(0);
    PrepareChild(openMax);
    ::execve(argv[0], argv.data(), envp);
    FailStart(pipe[1], 2);
  }

  ::close(pipe[1]);
  StartFailure failure{};
  size_t received = 0;
  for (;;) {
    const ssize_t n = ::read(pipe[0], reinterpret_cast<char*>(&failure) + received, sizeof failure - received);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    received += static_cast<size_t>(n);
    if (received == sizeof failure) break;
  }
  ::close(pipe[0]);
  int status = 0;
  WaitFor(intermediate, &status);
  if (received == sizeof failure) {
    static constexpr const char* steps[] = {"cannot start a session for ", "cannot start ", "cannot execute "};
    if (error != nullptr) *error = std::string(steps[failure.step]) + path + ": " + std::strerror(failure.error);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error != nullptr) *error = "cannot start " + path;
    return false;
  }
  return true;
}

ProcessResult RunAndWait(const fs::path& executable, const std::vector<std::string>& arguments) {
  ProcessResult result;
  if (!executable.is_absolute()) {
    result.error = RefusedPath(executable);
    return result;
  }
  const std::string path = executable.string();
  std::vector<char*> argv = ArgumentVector(path, arguments);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int failed = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    result.error = "cannot execute " + path + ": " + std::strerror(failed);
    return result;
  }
  result.started = true;
  int status = 0;
  if (WaitFor(pid, &status) < 0) {
    result.error = std::string("cannot wait for ") + path + ": " + std::strerror(errno);
    return result;
  }
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

namespace {

// The process ids whose executable path (as /proc shows it, without the mark of a removed file)
// `matches` accepts, in increasing order.
template <class Match>
std::vector<int> ProcessesWhoseExecutable(Match&& matches) {
  std::vector<int> found;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return found;
  while (const dirent* entry = ::readdir(proc)) {
    const char* name = entry->d_name;
    if (name[0] < '1' || name[0] > '9' || std::strspn(name, "0123456789") != std::strlen(name)) continue;
    const std::string link = std::string("/proc/") + name + "/exe";
    char target[4096];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    std::string_view path(target, static_cast<size_t>(n));
    // A file removed or replaced while it runs is shown with this mark.
    constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted)) path.remove_suffix(deleted.size());
    if (matches(name, path)) found.push_back(std::atoi(name));
  }
  ::closedir(proc);
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<int> FindProcesses(std::string_view executableName) {
  return ProcessesWhoseExecutable([&](const char*, std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return EqualNoCase(fileName, executableName);
  });
}

std::vector<int> FindProcessesOfUser(const fs::path& executable) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(executable, error);
  const std::string wanted = (error ? executable : resolved).string();
  const uid_t user = ::getuid();
  return ProcessesWhoseExecutable([&](const char* pid, std::string_view path) {
    struct stat st {};
    return path == wanted && ::stat((std::string("/proc/") + pid).c_str(), &st) == 0 && st.st_uid == user;
  });
}

bool IsProcessRunning(std::string_view executableName) { return !FindProcesses(executableName).empty(); }

}  // namespace pelvarn::sys
