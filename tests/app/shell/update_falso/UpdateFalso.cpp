// A stand-in for the updater program in the tests of the update launcher: it writes the arguments
// it was started with, each ended by a NUL byte, into the file update-args beside its own program
// file, and ends. The file is written under another name and renamed into place, so a reader
// never sees half of it.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::error_code erro;
  const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro) return 1;
  const std::filesystem::path pasta = programa.parent_path();
  const std::filesystem::path temporario = pasta / ("update-args." + std::to_string(getpid()));
  {
    std::ofstream saida(temporario, std::ios::binary);
    for (int i = 1; i < argc; ++i) {
      saida << argv[i];
      saida.put('\0');
    }
    if (!saida) return 1;
  }
  std::filesystem::rename(temporario, pasta / "update-args", erro);
  return erro ? 1 : 0;
}
