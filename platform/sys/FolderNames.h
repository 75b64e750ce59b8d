#pragma once
// The names in a folder, read straight from the directory stream: no path object, no stat per
// entry ("." and ".." left out). For folders of thousands of files read at a program's start.

#include <dirent.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

namespace pelvarn::sys {

// Calls `each(name)` for every entry of `folder`, in the order the file system gives them;
// false when the folder cannot be opened.
template <typename Each>
bool ForEachNameIn(const std::filesystem::path& folder, Each&& each) {
  // Closed however the walk ends, also when `each` throws.
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
  if (stream == nullptr) return false;
  while (const dirent* entry = ::readdir(stream.get())) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    each(std::string_view(name, std::strlen(name)));
  }
  return true;
}

}  // namespace pelvarn::sys
