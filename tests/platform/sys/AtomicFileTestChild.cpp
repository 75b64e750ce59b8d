// The writer the file-replacement tests start, each in a PID namespace of its own:
//   hold <file> <ready> <go>   starts replacing <file>, writes half of it, makes <ready>, waits
//                              (at most a minute) for <go> to exist, writes the rest and commits;
//                              exit 0 when <file> then holds the whole text
//   save <file>                replaces <file> with "salvo" (the process's first write in that
//                              folder, which removes the partial files nobody holds); exit 0 when
//                              it did
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sys/AtomicFile.h"

namespace {

constexpr const char* kFirstHalf = "[IDENT]\r\nZuzNumber=3\r\n";
constexpr const char* kSecondHalf = "[KXN3]\r\nEdit1=50\r\n";

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool AppearsWithinAMinute(const std::filesystem::path& path) {
  for (int tick = 0; tick < 6000; ++tick) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using pelvarn::sys::AtomicFileWriter;
  if (argc == 3 && std::strcmp(argv[1], "save") == 0) return pelvarn::sys::WriteFileAtomically(argv[2], "salvo") ? 0 : 1;
  if (argc != 5 || std::strcmp(argv[1], "hold") != 0) return 2;
  AtomicFileWriter writer(argv[2]);
  if (!writer.Write(kFirstHalf)) return 3;
  std::ofstream(argv[3]) << ::getpid() << '\n';
  if (!AppearsWithinAMinute(argv[4])) return 4;
  if (!writer.Write(kSecondHalf) || !writer.Commit()) return 5;
  return Read(argv[2]) == std::string(kFirstHalf) + kSecondHalf ? 0 : 6;
}
