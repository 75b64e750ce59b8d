#include "platform/sys/TempDir.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/sys/FolderNames.h"
#include "platform/sys/Paths.h"

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

// A folder of this user, not a symbolic link, that nobody else may write in.
bool IsPrivateFolder(const fs::path& dir, bool exactly0700) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return exactly0700 ? (st.st_mode & 07777) == 0700 : (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsFolder(const fs::path& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

fs::path DefaultBase() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime, false))
    return runtime;
  if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && tmp[0] == '/' && IsFolder(tmp)) return tmp;
  return "/tmp";
}

// ----- The folders a signal removes
//
// A fixed table of the folders the process holds, readable from a signal handler: a slot is taken
// by a compare-and-swap of its state, filled, then published; the handler reads published slots
// only.

constexpr std::size_t kFoldersTracked = 32;
enum SlotState : int { kFree = 0, kFilling = 1, kPublished = 2 };

struct TrackedFolder {
  std::atomic<int> state{kFree};
  char path[PATH_MAX] = {};
};

std::array<TrackedFolder, kFoldersTracked> trackedFolders;

void Track(const fs::path& dir) {
  const std::string& text = dir.native();
  if (text.empty() || text.size() >= PATH_MAX) return;
  for (TrackedFolder& slot : trackedFolders) {
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slot.path, text.c_str(), text.size() + 1);
    slot.state.store(kPublished);
    return;
  }
}

void Untrack(const fs::path& dir) {
  for (TrackedFolder& slot : trackedFolders) {
    int expected = kPublished;
    if (std::strcmp(slot.path, dir.c_str()) != 0 || !slot.state.compare_exchange_strong(expected, kFilling)) continue;
    slot.path[0] = '\0';
    slot.state.store(kFree);
    return;
  }
}

// How deep the removal from a signal handler goes into the folders of a private folder (the
// program makes one or two levels; the handler's stack bounds it).
constexpr int kMaxDepthRemoved = 16;
// Bytes of folder entries read at a time, on the handler's stack.
constexpr std::size_t kDirectoryBlock = 4096;

// Removes everything below the open folder `dir` (closed here), with async-signal-safe calls
// only: getdents64, openat, unlinkat, close. Links are removed, never followed.
void RemoveContentsSignalSafe(int dir, int depth) {
  alignas(8) char buffer[kDirectoryBlock];
  for (;;) {
    const long n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
    if (n <= 0) break;
    for (long offset = 0; offset < n;) {
      struct Entry {
        ino64_t inode;
        off64_t next;
        unsigned short length;
        unsigned char type;
        char name[1];
      };
      const auto* entry = reinterpret_cast<const Entry*>(buffer + offset);
      offset += entry->length;
      const char* name = entry->name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      if (::unlinkat(dir, name, 0) == 0 || depth >= kMaxDepthRemoved) continue;
      const int child = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child < 0) continue;
      RemoveContentsSignalSafe(child, depth + 1);
      ::unlinkat(dir, name, AT_REMOVEDIR);
    }
  }
  ::close(dir);
}

void RemoveTrackedFolders() {
  for (TrackedFolder& slot : trackedFolders) {
    if (slot.state.load() != kPublished) continue;
    const int dir = ::open(slot.path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) continue;
    RemoveContentsSignalSafe(dir, 0);
    ::rmdir(slot.path);
  }
}

// The signals that end the process and leave its folders behind, with what they did before.
constexpr std::array<int, 7> kEndingSignals = {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGBUS, SIGILL, SIGABRT};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

void OnEndingSignal(int sig, siginfo_t* info, void* /*context*/) {
  const int saved = errno;
  RemoveTrackedFolders();
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == sig) ::sigaction(sig, &previousActions[i], nullptr);
  }
  errno = saved;
  // A fault of an instruction happens again on return, now for the handler before ours; any
  // other signal is sent again.
  const bool fault = (sig == SIGSEGV || sig == SIGBUS || sig == SIGILL) && info != nullptr && info->si_code > 0;
  if (!fault) ::raise(sig);
}

// "<prefix>-<pid>-XXXXXX": the process id of a folder this program made, or nothing.
std::optional<pid_t> OwnerOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() < prefix.size() + 1 || name[prefix.size()] != '-') return std::nullopt;
  name.remove_prefix(prefix.size() + 1);
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || name.size() - dash - 1 != 6) return std::nullopt;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + dash, pid);
  if (ec != std::errc() || end != name.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

std::optional<PrivateTempDir> PrivateTempDir::Create(std::string_view prefix, std::string* error) {
  return CreateIn(DefaultBase(), prefix, error);
}

std::optional<PrivateTempDir> PrivateTempDir::CreateIn(const fs::path& base, std::string_view prefix,
                                                       std::string* error) {
  const std::string pattern = (base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    if (error != nullptr) *error = "cannot create a temporary folder in " + base.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  PrivateTempDir dir{fs::path(name.data())};
  Track(dir.path());
  // Held while the folder lives: a later run that can take the lock knows nobody uses the folder.
  dir.lock_ = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir.lock_ >= 0) (void)::flock(dir.lock_, LOCK_EX | LOCK_NB);
  if (!dir.IsIntact()) {
    if (error != nullptr) *error = "temporary folder " + dir.path().string() + " is not private";
    return std::nullopt;  // dir's destructor removes what mkdtemp made
  }
  return dir;
}

PrivateTempDir::~PrivateTempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
  Untrack(path_);
  if (lock_ >= 0) ::close(lock_);
}

PrivateTempDir::PrivateTempDir(PrivateTempDir&& other) noexcept : path_(std::move(other.path_)), lock_(other.lock_) {
  other.path_.clear();
  other.lock_ = -1;
}

PrivateTempDir& PrivateTempDir::operator=(PrivateTempDir&& other) noexcept {
  if (this != &other) {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
      Untrack(path_);
    }
    if (lock_ >= 0) ::close(lock_);
    path_ = std::move(other.path_);
    lock_ = other.lock_;
    other.path_.clear();
    other.lock_ = -1;
  }
  return *this;
}

bool PrivateTempDir::IsIntact() const { return !path_.empty() && IsPrivateFolder(path_, true); }

fs::path ProcessTempDir() {
  static std::mutex mutex;
  static std::optional<PrivateTempDir> dir;
  std::lock_guard lock(mutex);
  if (!dir || !dir->IsIntact()) {
    dir.reset();
    dir = PrivateTempDir::Create(ProgramName());
  }
  return dir ? dir->path() : fs::path();
}

void RemovePrivateFoldersOnSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      // A signal the process was started to ignore (nohup, a background job) stays ignored.
      if (::sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0) continue;
      if ((previousActions[i].sa_flags & SA_SIGINFO) == 0 && previousActions[i].sa_handler == SIG_IGN) continue;
      struct sigaction ours {};
      ours.sa_sigaction = &OnEndingSignal;
      ours.sa_flags = SA_SIGINFO | SA_RESTART;
      sigemptyset(&ours.sa_mask);
      ::sigaction(kEndingSignals[i], &ours, nullptr);
    }
  });
}

int RemoveAbandonedTempDirs(std::string_view prefix) { return RemoveAbandonedTempDirsIn(DefaultBase(), prefix); }

int RemoveAbandonedTempDirsIn(const fs::path& base, std::string_view prefix) {
  // One pass over the names; only those of the pattern, of a process that is gone, are looked at.
  std::vector<std::string> candidates;
  const pid_t self = ::getpid();
  ForEachNameIn(base, [&](std::string_view name) {
    const std::optional<pid_t> owner = OwnerOf(name, prefix);
    if (owner && *owner != self && ProcessIsGone(*owner)) candidates.emplace_back(name);
  });
  int removed = 0;
  for (const std::string& name : candidates) {
    const fs::path folder = base / name;
    if (!IsPrivateFolder(folder, true)) continue;
    // The process id may be of another PID namespace sharing the folder: only a folder whose lock
    // nobody holds is abandoned.
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0) continue;
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
      std::error_code removal;
      if (fs::remove_all(folder, removal) > 0 && !removal) ++removed;
    }
    ::close(lock);
  }
  return removed;
}

}  // namespace pelvarn::sys
