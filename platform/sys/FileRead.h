#pragma once
// A whole file read in one call: its size taken first, the bytes read into one buffer (a reader
// going byte by byte through a stream buffer took most of the time of reading a report's pictures).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pelvarn::sys {

enum class FileRead { Done, NotOpened, Failed };

// The bytes of the file into `bytes` (emptied first); a file that grows while it is read is read
// to its end.
FileRead ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

}  // namespace pelvarn::sys
