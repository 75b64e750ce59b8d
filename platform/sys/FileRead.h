#pragma once
// A whole file read in one call: its size taken first, the bytes read into one buffer (a reader
// going byte by byte through a stream buffer took most of the time of reading a report's pictures).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace pelvarn::sys {

enum class FileRead { Done, NotOpened, Failed };

// The bytes of the file into `bytes` (emptied first); a file that grows while it is read is read
// to its end.
FileRead ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

// A whole file's bytes in one buffer that is neither zeroed before the file is read into it nor
// copied after (a 72 MB drawing is read whole and walked twice).
class FileBytes {
 public:
  std::string_view View() const { return std::string_view(data_.get(), size_); }

  // The buffer as ReadWholeFile fills it.
  void clear() { size_ = 0; }
  void resize(std::size_t size);  // the bytes up to the smaller size kept, the others left as they are
  void append(const std::uint8_t* bytes, std::size_t count);
  std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(data_.get()); }
  std::size_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

FileRead ReadWholeFile(const std::filesystem::path& path, FileBytes& bytes);

}  // namespace pelvarn::sys
