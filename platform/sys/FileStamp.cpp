#include "platform/sys/FileStamp.h"

#include <sys/stat.h>

#include <chrono>

namespace pelvarn::sys {
namespace {

constexpr std::chrono::seconds kSettled{2};

std::int64_t Nanoseconds(const struct timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

}  // namespace

FileStamp StampOfStatus(const struct ::stat& st) {
  FileStamp s;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.modifiedNs = Nanoseconds(st.st_mtim);
  s.changedNs = Nanoseconds(st.st_ctim);
  const std::int64_t settledNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     (std::chrono::system_clock::now() - kSettled).time_since_epoch())
                                     .count();
  s.settled = s.modifiedNs < settledNs && s.changedNs < settledNs;
  return s;
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampOfStatus(st);
}

}  // namespace pelvarn::sys
