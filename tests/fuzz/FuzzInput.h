#pragma once
// The input of one fuzzing run as a file: the readers under test read files, as the program does.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelvarn::fuzz {

// A file of this process in the temporary folder, rewritten with each input.
inline const std::filesystem::path& InputFile(const char* extension) {
  static const std::filesystem::path path = [extension] {
    const char* base = std::getenv("TMPDIR");
    return std::filesystem::path(base != nullptr && *base != '\0' ? base : "/tmp") /
           ("pelvarn-fuzz-" + std::to_string(::getpid()) + extension);
  }();
  return path;
}

inline const std::filesystem::path& WriteInput(const uint8_t* data, size_t size, const char* extension) {
  const std::filesystem::path& path = InputFile(extension);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return path;
}

}  // namespace pelvarn::fuzz
