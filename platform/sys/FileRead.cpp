#include "platform/sys/FileRead.h"

#include <fstream>

namespace pelvarn::sys {

FileRead ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return FileRead::NotOpened;
  const std::streamoff size = file.tellg();
  if (size < 0) return FileRead::Failed;
  bytes.resize(static_cast<std::size_t>(size));
  file.seekg(0);
  if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size)) return FileRead::Failed;
  for (char rest[4096]; file.read(rest, sizeof rest) || file.gcount() > 0;)
    bytes.insert(bytes.end(), rest, rest + file.gcount());
  return file.bad() ? FileRead::Failed : FileRead::Done;
}

}  // namespace pelvarn::sys
