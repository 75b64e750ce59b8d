#include "platform/sys/TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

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

}  // namespace

std::optional<PrivateTempDir> PrivateTempDir::Create(std::string_view prefix, std::string* error) {
  return CreateIn(DefaultBase(), prefix, error);
}

std::optional<PrivateTempDir> PrivateTempDir::CreateIn(const fs::path& base, std::string_view prefix,
                                                       std::string* error) {
  const std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    if (error != nullptr) *error = "cannot create a temporary folder in " + base.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  PrivateTempDir dir{fs::path(name.data())};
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
}

PrivateTempDir::PrivateTempDir(PrivateTempDir&& other) noexcept : path_(std::move(other.path_)) {
  other.path_.clear();
}

PrivateTempDir& PrivateTempDir::operator=(PrivateTempDir&& other) noexcept {
  if (this != &other) {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
    path_ = std::move(other.path_);
    other.path_.clear();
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

}  // namespace pelvarn::sys
