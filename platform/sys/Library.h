#pragma once
// Shared libraries loaded at run time, by absolute path only.
//
// Stands in for LoadLibrary / GetProcAddress / FreeLibrary. A library is always named by an
// absolute path built from a known folder (ProgramDir(), OwnModuleDir()); a bare name or a
// relative path is refused, so neither the working folder nor the system's search path can put a
// foreign library in its place. The library's symbols stay local to it (RTLD_LOCAL) and are all
// bound at load (RTLD_NOW), so a missing dependency shows up as a load error, not a crash later.
//
//   sys::Library vuzarod(sys::ProgramDir() / "libvuzarod.so");
//   if (auto* ping = vuzarod.Function<int(int)>("Ping")) answer = ping(type);
//   // closed when vuzarod goes out of scope

#include <filesystem>
#include <string>
#include <string_view>

namespace pelvarn::sys {

class Library {
 public:
  Library() = default;
  // Loads the library at `absolutePath`; see IsLoaded() and Error().
  explicit Library(const std::filesystem::path& absolutePath);
  ~Library();
  Library(Library&& other) noexcept;
  Library& operator=(Library&& other) noexcept;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Closes what this object held, then loads `absolutePath`. False, with Error() set, when the
  // path is not absolute or the library cannot be loaded (missing, not a library, a dependency
  // or a symbol missing).
  bool Load(const std::filesystem::path& absolutePath);

  // A library that is already loaded in the process, found by its file name ("libradevavu.so",
  // compared without regard to case) among the loaded modules; nothing is loaded. The returned
  // object holds its own reference, so the library stays loaded while it lives. Not loaded:
  // IsLoaded() is false.
  static Library FindLoaded(std::string_view fileName);

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  // The address of the exported symbol `name`; nullptr, with Error() set, when the library is
  // not loaded or does not export it.
  void* Symbol(const char* name);

  // Symbol() as a pointer to a function of type F: lib.Function<int(int)>("Ping").
  template <class F>
  F* Function(const char* name) {
    return reinterpret_cast<F*>(Symbol(name));
  }

  // Closes the library (FreeLibrary). No pointer obtained from it may be used afterwards.
  void Close();

  // The reason of the last failure: which path or symbol, and the dynamic loader's own text.
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace pelvarn::sys
