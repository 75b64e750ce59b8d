#include "platform/sys/Library.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sys/FileLookup.h"

namespace pelvarn::sys {

namespace fs = std::filesystem;

namespace {

std::string LoaderError() {
  const char* text = ::dlerror();
  return text != nullptr ? text : "unknown error";
}

}  // namespace

Library::Library(const fs::path& absolutePath) { Load(absolutePath); }

Library::~Library() { Close(); }

Library::Library(Library&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Library& Library::operator=(Library&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
  }
  return *this;
}

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the system libraries that a loaded library pulled in (Qt, the OpenMP
// runtime under Qt's hashing library) stay loaded when it is released; the library itself still
// goes. The leak check runs at exit and sees only into the static storage of what is still mapped:
// the start-up allocations those libraries keep there would otherwise be reported, unnamed.
static void KeepDependenciesLoaded(void* handle) {
  link_map* own = nullptr;
  if (::dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr) return;
  std::vector<std::string> loaded;
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
        return 0;
      },
      &loaded);
  for (const std::string& name : loaded) {
    if (own->l_name != nullptr && name == own->l_name) continue;
    if (void* pinned = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ::dlclose(pinned);
  }
}
#else
static void KeepDependenciesLoaded(void*) {}
#endif

bool Library::Load(const fs::path& absolutePath) {
  Close();
  error_.clear();
  path_ = absolutePath;
  if (!absolutePath.is_absolute()) {
    error_ = "library path is not absolute: \"" + absolutePath.string() + "\"";
    return false;
  }
  ::dlerror();
  handle_ = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = "cannot load " + absolutePath.string() + ": " + LoaderError();
    return false;
  }
  KeepDependenciesLoaded(handle_);
  return true;
}

Library Library::FindLoaded(std::string_view fileName) {
  struct Search {
    std::string_view name;
    std::string path;
  } search{fileName, {}};
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
        const fs::path loaded(info->dlpi_name);
        if (!EqualNoCase(loaded.filename().string(), s->name)) return 0;
        s->path = info->dlpi_name;
        return 1;
      },
      &search);
  Library library;
  library.path_ = search.path;
  if (search.path.empty()) {
    library.error_ = "no loaded library named " + std::string(fileName);
    return library;
  }
  ::dlerror();
  library.handle_ = ::dlopen(search.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (library.handle_ == nullptr) library.error_ = "cannot bind " + search.path + ": " + LoaderError();
  return library;
}

void* Library::Symbol(const char* name) {
  if (handle_ == nullptr) {
    error_ = std::string("no library loaded to look up ") + name;
    return nullptr;
  }
  ::dlerror();
  void* address = ::dlsym(handle_, name);
  if (address == nullptr) {
    error_ = std::string("no symbol ") + name + " in " + path_.string() + ": " + LoaderError();
    return nullptr;
  }
  return address;
}

void Library::Close() {
  if (handle_ != nullptr) {
    ::dlclose(handle_);
    handle_ = nullptr;
  }
}

}  // namespace pelvarn::sys
