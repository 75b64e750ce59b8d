// A shared library for the loading tests.
#include <cstring>
#include <string>

#include "platform/sys/Paths.h"

extern "C" __attribute__((visibility("default"))) int SysTestPluginAnswer(int x) { return 2 * x + 1; }

// Its own folder, as the library finds it; false when the buffer is too small.
extern "C" __attribute__((visibility("default"))) bool SysTestPluginFolder(char* buffer, int size) {
  const std::string folder = pelvarn::sys::OwnModuleDir().string();
  if (static_cast<int>(folder.size()) >= size) return false;
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return true;
}
