#pragma once
// Case-insensitive look-up of the program's own files.
//
// The Windows program named its files in any mix of case ("imagens\Fig5_ZUZ3.BMP" for
// imagens/fig5_zuz3.bmp), and Windows matched them without case. These functions find the file
// whose every path component matches without regard to case (ASCII and Latin-1 letters, in
// UTF-8). Where several entries of one folder match, the exact spelling wins, then the first in
// byte order.
//
// The relative path usually comes from a file (a project, a settings file, a form resource), so
// it may never reach outside the base folder: a path that is absolute ("/x", "\x", "C:x"), that
// holds a ".." component or a NUL byte, or that is empty is refused. Both '/' and '\' separate
// components, so Windows paths read from files work as they are; "." and empty components are
// skipped.

#include <filesystem>
#include <optional>
#include <string_view>

namespace pelvarn::sys {

// Whether two names are equal without regard to the case of ASCII and Latin-1 letters (UTF-8).
bool EqualNoCase(std::string_view a, std::string_view b);

// The existing file or folder `relative` below `base`, spelt as it is on disk; nothing when it
// does not exist or the relative path is refused.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& base,
                                                    std::string_view relative);

// The regular file `path` as written, else looked up without case below the deepest folder of it
// that exists as written (below the working folder for a bare name); nothing when there is none.
std::optional<std::filesystem::path> FindRegularFileNoCase(const std::filesystem::path& path);

// The path to write `relative` below `base`: the components that exist take their spelling on
// disk, the first missing one and everything after it stay as given (so writing KXN_3.ini where
// config/kxn_3.INI exists replaces that file). Nothing when the relative path is refused.
std::optional<std::filesystem::path> ResolvePathNoCase(const std::filesystem::path& base,
                                                       std::string_view relative);

}  // namespace pelvarn::sys
