#include "platform/sys/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/sys/FolderNames.h"
#include "platform/sys/TempDir.h"

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

// ".<name>.tmp<pid>_<counter>_<ticks>": hidden, unique within the process, hard to guess.
std::string TemporaryName(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  return "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
         "_" + std::to_string(ticks % 1000000);
}

// Whether `fd` is the file the folder names `path` (a sweep of another process may have removed
// the name meanwhile).
bool IsNamed(int fd, const fs::path& path) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// The process id of a name TemporaryName made, or nothing: ".<name>.tmp<pid>_<counter>_<ticks>".
std::optional<pid_t> WriterOf(std::string_view name) {
  const std::size_t tmp = name.rfind(".tmp");
  if (name.size() < 2 || name.front() != '.' || tmp == std::string_view::npos || tmp == 0) return std::nullopt;
  std::string_view rest = name.substr(tmp + 4);
  std::optional<pid_t> pid;
  for (int part = 0; part < 3; ++part) {
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || end == rest.data()) return std::nullopt;
    if (part == 0) {
      if (value == 0 || value > static_cast<unsigned long long>(INT32_MAX)) return std::nullopt;
      pid = static_cast<pid_t>(value);
    }
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (part < 2) {
      if (rest.empty() || rest.front() != '_') return std::nullopt;
      rest.remove_prefix(1);
    }
  }
  return rest.empty() ? pid : std::nullopt;
}

// Once per folder and process: a folder of many files is not read again at every write.
void RemoveAbandonedPartialFilesOnce(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> done;
  {
    std::lock_guard lock(mutex);
    std::error_code ec;
    fs::path key = fs::absolute(folder, ec);
    if (ec) key = folder;
    if (!done.insert(key.lexically_normal()).second) return;
  }
  RemoveAbandonedPartialFiles(folder);
}

}  // namespace

void RemoveAbandonedPartialFiles(const fs::path& folder) {
  // One pass over the names; then each partial file is abandoned when its lock can be taken. The
  // process id in its name decides nothing: the writer may run in another PID namespace (a
  // container) or on another machine sharing the folder, where this process cannot see it, and a
  // number this process sees may be another process's.
  std::vector<fs::path> candidates;
  ForEachNameIn(folder, [&](std::string_view name) {
    if (WriterOf(name)) candidates.push_back(folder / name);
  });
  for (const fs::path& file : candidates) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A file system without locks refuses flock: nothing there is taken for abandoned.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsNamed(fd, file))
      ::unlink(file.c_str());
    ::close(fd);
  }
}

fs::path WriteTarget(const fs::path& path) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) {
    const fs::path target = fs::weakly_canonical(path, ec);
    if (!ec) return target;
  }
  return path;
}

AtomicFileWriter::AtomicFileWriter(const fs::path& path) : target_(WriteTarget(path)) {
  if (target_.empty()) {
    error_ = ENOENT;
    return;
  }
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    error_ = errno;
    return;
  }
  if (exists && S_ISDIR(existing.st_mode)) {
    error_ = EISDIR;
    return;
  }
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device, a FIFO or a socket is no file to replace: it is written in place.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) error_ = errno;
    inPlace_ = true;
    return;
  }
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  RemoveAbandonedPartialFilesOnce(folder);
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = folder / TemporaryName(target_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt > 100)) {
      error_ = errno;
      temporary_.clear();
      return;
    }
    if (fd_ >= 0 && !HoldWhileWritten()) {
      // Taken for abandoned by a sweep between its making and its lock: another name.
      ::close(fd_);
      fd_ = -1;
    }
  }
  if (exists) (void)::fchmod(fd_, existing.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (!committed_) Abandon();
}

bool AtomicFileWriter::HoldWhileWritten() {
  // The lock goes with a second descriptor of the same open file: the first is closed before the
  // rename (its close reports a delayed write error), the lock stays until the rename is done.
  lock_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (lock_ >= 0 && ::flock(lock_, LOCK_EX) != 0) {
    // No locks on this file system: no sweep can take the file for abandoned either.
    ::close(lock_);
    lock_ = -1;
  }
  if (IsNamed(fd_, temporary_)) return true;
  LetGoOfLock();
  return false;
}

void AtomicFileWriter::LetGoOfLock() {
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

void AtomicFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  LetGoOfLock();
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (error_ != 0 || fd_ < 0) return false;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      Abandon();
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (error_ != 0 || fd_ < 0) return false;
  const int closed = ::close(fd_);  // a delayed write error shows here
  fd_ = -1;
  if (inPlace_) {
    if (closed != 0) error_ = errno;
    committed_ = closed == 0;
    return committed_;
  }
  const int replaced = closed == 0 ? HoldReplacedFile() : -1;
  if (closed != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error_ = errno;
    if (replaced >= 0) ::close(replaced);
    Abandon();
    return false;
  }
  LetGoOfLock();
  if (replaced >= 0) LetGoOfReplacedFile(replaced);
  temporary_.clear();
  committed_ = true;
  return true;
}

// The file a rename replaces is freed when its last reference goes. A file system that discards
// freed blocks at once (ext4 mounted with discard) makes that a wait on the disk of milliseconds
// for a report of a few megabytes: the old file is held open across the rename and let go on a
// thread of its own, while the caller goes on. Nothing (-1) when there is no file to replace or it
// cannot be opened for reading, which changes nothing but who waits.
int AtomicFileWriter::HoldReplacedFile() const {
  return ::open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

void AtomicFileWriter::LetGoOfReplacedFile(int fd) {
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::exception&) {  // no thread could start, or no memory for its state
    ::close(fd);
  }
}

std::string AtomicFileWriter::ErrorText() const { return std::generic_category().message(error_); }

fs::path ScratchFileFor(const fs::path& path) {
  const fs::path target = WriteTarget(path);
  fs::path folder = ProcessTempDir();
  if (folder.empty()) folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::path candidate;
  do {
    candidate = folder / TemporaryName(target);
  } while (fs::exists(fs::symlink_status(candidate, ec)));
  return candidate;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, int* error) {
  AtomicFileWriter writer(path);
  const bool done = writer.Write(bytes) && writer.Commit();
  if (error != nullptr) *error = writer.error();
  return done;
}

bool CopyFileAtomically(const fs::path& from, const fs::path& path, int* error) {
  // 1 MiB at a time: a file of any size is copied without holding it.
  constexpr std::size_t kPiece = 1u << 20;
  int failure = 0;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (in < 0 || ::fstat(in, &st) != 0) failure = errno;
  else if (S_ISDIR(st.st_mode)) failure = EISDIR;
  else if (!S_ISREG(st.st_mode)) failure = EINVAL;
  if (failure == 0) {
    AtomicFileWriter writer(path);
    std::vector<char> piece(kPiece);
    std::uint64_t copied = 0;
    while (writer.ok()) {
      const ssize_t n = ::read(in, piece.data(), piece.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        failure = errno;
        break;
      }
      if (n == 0) break;
      if (!writer.Write(std::string_view(piece.data(), static_cast<std::size_t>(n)))) break;
      copied += static_cast<std::uint64_t>(n);
    }
    if (failure == 0 && writer.ok() && copied != static_cast<std::uint64_t>(st.st_size)) failure = EIO;
    if (failure == 0 && !writer.Commit()) failure = writer.error();
    if (failure == 0 && !writer.ok()) failure = writer.error();
  }
  if (in >= 0) ::close(in);
  if (error != nullptr) *error = failure;
  return failure == 0;
}

}  // namespace pelvarn::sys
