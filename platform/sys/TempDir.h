#pragma once
// A private temporary folder for files the program writes and later reads or runs (the updater's
// copy, the detailing library's working DXF file, decoded parameter files).
//
// The folder is made by mkdtemp with a unique name "<prefix>-XXXXXX" under $XDG_RUNTIME_DIR when
// that is an absolute path to a folder of this user that nobody else may write, else under
// $TMPDIR (absolute) or /tmp. After creation it is checked to be a real folder (no symbolic link)
// owned by this user with mode 0700, so no other user can read, plant or swap a file in it.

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
};

// The process's own private temporary folder ("<program name>-XXXXXX"), made at the first call and
// removed with its contents when the process ends normally. Made anew when it has disappeared
// meanwhile (a temporary-files cleaner) or is no longer intact. Empty when it cannot be made.
// Safe to call from several threads.
std::filesystem::path ProcessTempDir();

}  // namespace pelvarn::sys
