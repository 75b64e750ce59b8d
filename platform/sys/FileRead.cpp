#include "platform/sys/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pelvarn::sys {

namespace {

// The file descriptor closed however the reading ends.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `count` bytes into `into`, again after an interruption; the bytes read, or -1.
ssize_t ReadSome(int fd, std::uint8_t* into, std::size_t count) {
  for (;;) {
    const ssize_t got = ::read(fd, into, count);
    if (got >= 0 || errno != EINTR) return got;
  }
}

void Append(std::vector<std::uint8_t>& bytes, const std::uint8_t* more, std::size_t count) {
  bytes.insert(bytes.end(), more, more + count);
}
void Append(FileBytes& bytes, const std::uint8_t* more, std::size_t count) { bytes.append(more, count); }

// The bytes of the file into `bytes` (a vector or FileBytes).
template <typename Buffer>
FileRead ReadWholeFileInto(const std::filesystem::path& path, Buffer& bytes) {
  bytes.clear();
  const OpenFile file(path);
  if (file.Fd() < 0) return FileRead::NotOpened;
  struct stat st {};
  if (::fstat(file.Fd(), &st) != 0 || S_ISDIR(st.st_mode) || st.st_size < 0) return FileRead::Failed;
  // The size the file has now in one read (a few where the system hands over less at a time),
  // then whatever it grew by meanwhile, to its end.
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ReadSome(file.Fd(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) return FileRead::Failed;
    if (got == 0) {  // shorter than it was
      bytes.resize(filled);
      return FileRead::Done;
    }
    filled += static_cast<std::size_t>(got);
  }
  for (std::uint8_t rest[4096];;) {
    const ssize_t got = ReadSome(file.Fd(), rest, sizeof rest);
    if (got < 0) return FileRead::Failed;
    if (got == 0) return FileRead::Done;
    Append(bytes, rest, static_cast<std::size_t>(got));
  }
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  return ReadWholeFileInto(path, bytes);
}

FileRead ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes) { return ReadWholeFileInto(path, bytes); }

void FileBytes::resize(std::size_t size) {
  if (size > capacity_) {
    // A file that grows while it is read: room for as much again.
    const std::size_t capacity = std::max(size, capacity_ == 0 ? size : 2 * capacity_);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
    data_ = std::move(larger);
    capacity_ = capacity;
  }
  size_ = size;
}

void FileBytes::append(const std::uint8_t* bytes, std::size_t count) {
  const std::size_t at = size_;
  resize(size_ + count);
  std::memcpy(data_.get() + at, bytes, count);
}

}  // namespace pelvarn::sys
