#include "platform/sys/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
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
    bytes.insert(bytes.end(), rest, rest + got);
  }
}

}  // namespace pelvarn::sys
