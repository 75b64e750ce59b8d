#include "platform/sys/Paths.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

std::mutex overrideMutex;
fs::path programDirOverride;
fs::path moduleDir;       // SetProgramModule
std::string moduleName;
std::atomic<std::uint64_t> programDirVersion{0};

// The kernel appends " (deleted)" to the link of a file that was removed while in use.
std::string WithoutDeletedMark(std::string target) {
  constexpr std::string_view mark = " (deleted)";
  if (target.size() > mark.size() && target.ends_with(mark)) target.resize(target.size() - mark.size());
  return target;
}

std::string ReadLink(const char* link) {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = ::readlink(link, buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path result = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : result;
}

std::string HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr)
    return found->pw_dir;
  return {};
}

// Makes every missing folder of `dir` with `mode`; existing ones are left as they are.
bool MakeFolders(const fs::path& dir, mode_t mode, std::string* error) {
  fs::path partial;
  for (const fs::path& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), mode) == 0 || errno == EEXIST) continue;
    if (error != nullptr) *error = "cannot create folder " + partial.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error != nullptr) *error = dir.string() + " is not a folder";
    return false;
  }
  return true;
}

// Whether this process (with its effective ids) may create files in `dir`.
bool MayCreateFilesIn(const fs::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

fs::path ExecutablePath() {
  static const fs::path path = Canonical(WithoutDeletedMark(ReadLink("/proc/self/exe")));
  return path;
}

fs::path ProgramDir() {
  {
    std::lock_guard lock(overrideMutex);
    if (!programDirOverride.empty()) return programDirOverride;
    if (!moduleDir.empty()) return moduleDir;
  }
  return ExecutablePath().parent_path();
}

std::uint64_t ProgramDirVersion() { return programDirVersion.load(std::memory_order_acquire); }

std::string ProgramName() {
  {
    std::lock_guard lock(overrideMutex);
    if (!moduleName.empty()) return moduleName;
  }
  return ExecutablePath().stem().string();
}

void SetProgramModule(const fs::path& dir, std::string name) {
  std::lock_guard lock(overrideMutex);
  moduleDir = dir.empty() ? fs::path() : fs::absolute(dir);
  moduleName = std::move(name);
  programDirVersion.fetch_add(1, std::memory_order_release);
}

void SetProgramDirOverride(const fs::path& dir) {
  std::lock_guard lock(overrideMutex);
  programDirOverride = dir.empty() ? fs::path() : fs::absolute(dir);
  programDirVersion.fetch_add(1, std::memory_order_release);
}

fs::path ModuleDirOf(const void* address) {
  Dl_info info{};
  link_map* module = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0 || module == nullptr)
    return {};
  // The executable's own entry has an empty name; a library's is the path it was loaded by.
  if (module->l_name == nullptr || module->l_name[0] == '\0') return ExecutablePath().parent_path();
  return Canonical(module->l_name).parent_path();
}

namespace {
void ModuleAnchor() {}
}  // namespace

fs::path OwnModuleDir() { return ModuleDirOf(reinterpret_cast<const void*>(&ModuleAnchor)); }

fs::path UserConfigDir(std::string_view programName) {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const std::string home = HomeDir();
    if (home.empty()) return {};
    base = fs::path(home) / ".config";
  }
  return base / "Corvane" / fs::path(std::string(programName));
}

fs::path WritableDir(const fs::path& programDir, std::string_view programName, std::string* error) {
  if (MayCreateFilesIn(programDir)) return programDir;
  const fs::path userDir = UserConfigDir(programName);
  if (userDir.empty()) {
    if (error != nullptr) *error = "no home folder for the configuration folder";
    return {};
  }
  if (!MakeFolders(userDir, 0700, error)) return {};
  if (!MayCreateFilesIn(userDir)) {
    if (error != nullptr) *error = "cannot write in " + userDir.string();
    return {};
  }
  return userDir;
}

fs::path WritableDir(std::string* error) { return WritableDir(ProgramDir(), ProgramName(), error); }

}  // namespace pelvarn::sys
