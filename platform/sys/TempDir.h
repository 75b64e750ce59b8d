#pragma once
// A private temporary folder for files the program writes and later reads or runs (the updater's
// copy, the detailing library's working DXF file, decoded parameter files).
//
// The folder is made by mkdtemp with a unique name "<prefix>-<pid>-XXXXXX" under $XDG_RUNTIME_DIR when
// that is an absolute path to a folder of this user that nobody else may write, else under
// $TMPDIR (absolute) or /tmp. After creation it is checked to be a real folder (no symbolic link)
// owned by this user with mode 0700, so no other user can read, plant or swap a file in it.
// The process id in the name tells a later run whose folder it is (RemoveAbandonedTempDirs).

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelvarn::sys {

class PrivateTempDir {
 public:
  // A new folder under the base chosen as above; nothing, with the reason in *error, on failure.
  static std::optional<PrivateTempDir> Create(std::string_view prefix, std::string* error = nullptr);
  // A new folder under `base` (which must be an existing folder).
  static std::optional<PrivateTempDir> CreateIn(const std::filesystem::path& base,
                                                std::string_view prefix, std::string* error = nullptr);

  // Removes the folder and everything in it.
  ~PrivateTempDir();
  PrivateTempDir(PrivateTempDir&& other) noexcept;
  PrivateTempDir& operator=(PrivateTempDir&& other) noexcept;
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Whether the folder still is what Create made: a real folder of this user with mode 0700.
  bool IsIntact() const;

 private:
  explicit PrivateTempDir(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
  int lock_ = -1;  // the folder open with an exclusive flock while it lives
};

// The process's own private temporary folder ("<program name>-XXXXXX"), made at the first call and
// removed with its contents when the process ends normally. Made anew when it has disappeared
// meanwhile (a temporary-files cleaner) or is no longer intact. Empty when it cannot be made.
// Safe to call from several threads.
std::filesystem::path ProcessTempDir();

// Whether no process of that id exists any more (what a run ended by SIGKILL left behind is its).
bool ProcessIsGone(pid_t pid);

// Makes the private folders outlive no signal that ends the process: SIGTERM, SIGINT and SIGHUP,
// and the crashes SIGSEGV, SIGBUS, SIGILL and SIGABRT, first remove every PrivateTempDir the
// process holds at that moment, then take the course they had before (the handler installed
// before, say a sanitizer's, or the default action, which ends the process by that signal). The
// removal uses only async-signal-safe calls. SIGFPE is left alone (calculation faults), and so is
// a signal the process was started to ignore (nohup).
void RemovePrivateFoldersOnSignals();

// Removes the folders "<prefix>-<pid>-XXXXXX" under the base Create uses whose process no longer
// exists and whose lock (held by the folder's PrivateTempDir while it lives) nobody holds: what a
// run ended by SIGKILL or a power cut left. Only private folders of this user are touched; a
// folder whose process still runs, or may (a process of another PID namespace holds its lock),
// stays. Returns how many went.
int RemoveAbandonedTempDirs(std::string_view prefix);
// The same under `base` (a folder given to CreateIn).
int RemoveAbandonedTempDirsIn(const std::filesystem::path& base, std::string_view prefix);

}  // namespace pelvarn::sys
