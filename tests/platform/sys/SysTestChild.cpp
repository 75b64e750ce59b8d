// The program the process tests start.
//   dump <file> <arguments...>  writes what it received and how it was started into <file>
//   exit <code>                 ends with that exit code
//   signal                      ends by SIGTERM
//   sleep <file>                writes its process id into <file>, then sleeps until killed
// The dump is NUL-separated: "session=<session id>", "stdin-null=<0|1>", "extra-files=<n>",
// "parent=<pid>", then every argument after <file> as received.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool StdinIsNull() {
  struct stat in {};
  struct stat null {};
  return fstat(0, &in) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(in.st_mode) && in.st_rdev == null.st_rdev;
}

// Open files beyond standard input, output and error (the folder listing's own excluded).
int ExtraFiles() {
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    if (fd > 2 && fd != dirfd(dir)) ++count;
  }
  closedir(dir);
  return count;
}

// Writes the whole text into `path` at once (through a temporary name), so a reader never sees part.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  if (mode == "exit" && argc == 3) return std::atoi(argv[2]);
  if (mode == "signal") {
    raise(SIGTERM);
    return 3;
  }
  if (mode == "sleep" && argc == 3) {
    if (!WriteFile(argv[2], std::to_string(getpid()))) return 4;
    for (int i = 0; i < 120; ++i) sleep(1);
    return 0;
  }
  if (mode == "dump" && argc >= 3) {
    std::string text;
    auto add = [&text](const std::string& item) { text.append(item).push_back('\0'); };
    add("session=" + std::to_string(getsid(0)));
    add(std::string("stdin-null=") + (StdinIsNull() ? "1" : "0"));
    add("extra-files=" + std::to_string(ExtraFiles()));
    add("parent=" + std::to_string(getppid()));
    for (int i = 3; i < argc; ++i) add(argv[i]);
    return WriteFile(argv[2], text) ? 0 : 5;
  }
  return 2;
}
