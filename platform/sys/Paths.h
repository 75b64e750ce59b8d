#pragma once
// Where the program lives and where it may write.
//
// The program folder is the folder of the running executable, found through /proc/self/exe with
// symbolic links resolved; never the working folder. Read-only resources (imagens/, Fonts/,
// help/, Zavizu/, ...) are looked up there. A shared library finds its own folder with
// OwnModuleDir (or ModuleDirOf an address inside it), which is where it loads its neighbours from.
//
// Writable files (<program>.ini, Config/, lists) go to the program folder when the process may
// write there, else to the per-user configuration folder $XDG_CONFIG_HOME/Corvane/<program>/
// ($XDG_CONFIG_HOME defaults to ~/.config), which is created on demand with mode 0700.

#include <filesystem>
#include <string>
#include <cstdint>
#include <string_view>

namespace pelvarn::sys {

// The running executable, absolute and with symbolic links resolved. A file that was deleted
// while running still gives its former path.
std::filesystem::path ExecutablePath();

// The program folder: the folder of ExecutablePath(), or the folder set by SetProgramDirOverride.
std::filesystem::path ProgramDir();

// How many times SetProgramDirOverride and SetProgramModule have been called: what is found
// beside the program once (its picture folder) is found again when it changes.
std::uint64_t ProgramDirVersion();

// The executable's file name without extension ("Pelvarn" for bin/Pelvarn).
std::string ProgramName();

// For tests: ProgramDir() answers `dir` from now on; an empty path restores the real folder.
void SetProgramDirOverride(const std::filesystem::path& dir);

// A shared library that stands in for a program (the host library CV_Pelvarn3D): from now on
// ProgramDir() answers `dir` (the library's own folder) and ProgramName() `name`, so that every
// look-up "beside the program" (resources, pictures, settings, neighbouring libraries) and every
// writable folder is the library's. Called once, at the library's start.
void SetProgramModule(const std::filesystem::path& dir, std::string name);

// The folder of the loaded module (executable or shared library) that holds `address` (a function
// or an object of that module), absolute with links resolved; empty when the address belongs to
// no loaded module.
std::filesystem::path ModuleDirOf(const void* address);

// The folder of the module this code is linked into: a shared library that links pelvarn_sys gets
// its own folder, the executable gets the program folder (without the override).
std::filesystem::path OwnModuleDir();

// $XDG_CONFIG_HOME/Corvane/<programName> ($XDG_CONFIG_HOME when set to an absolute path, else
// $HOME/.config, HOME taken from the user database when unset). Only computed, nothing created.
// Stands in for the registry key Software\Corvane\<program> and the application-data folder.
std::filesystem::path UserConfigDir(std::string_view programName);

// The folder for writable files: `programDir` when the process may create files in it, else
// UserConfigDir(programName), created with its missing parents, each with mode 0700. Empty, with
// the reason in *error when given, when neither is usable.
std::filesystem::path WritableDir(const std::filesystem::path& programDir,
                                  std::string_view programName, std::string* error = nullptr);

// WritableDir(ProgramDir(), ProgramName()).
std::filesystem::path WritableDir(std::string* error = nullptr);

}  // namespace pelvarn::sys
