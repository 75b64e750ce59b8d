#pragma once
// Which file on disk, in which state: what a reader keeps to know, at its next read, whether the
// file it read before is still the same (a file rewritten or replaced has another stamp).

#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;  // <sys/stat.h>

namespace pelvarn::sys {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  // Both times were already in the past when the stamp was taken, so that any later change of
  // the file gives a later time, even where the file system keeps times to a few milliseconds:
  // only a settled stamp may stand for the file's content.
  bool settled = false;
  // The same file in the same state (whether settled or not).
  friend bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs &&
           a.changedNs == b.changedNs;
  }
};

// The stamp of a regular file by its path; nothing when it is missing or no regular file.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);
// The stamp of the file a stat or fstat call described.
FileStamp StampOfStatus(const struct ::stat& status);

}  // namespace pelvarn::sys
