// Writing and reading speed of a large drawing: 100,000 lines and 10,000 texts, written to a DXF
// file and read back, five runs each; prints the median times.
#include "TestDrafting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

using namespace pelvarn;
using namespace pelvarn::test;

namespace {

double Milliseconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  TestDrafting drafting;
  drafting.SetLayer("PERFIL");
  for (int i = 0; i < 100000; ++i) {
    const double x = (i % 1000) * 12.5;
    const double y = (i / 1000) * 7.25;
    drafting.AddLine(x, y, x + 10.125, y + 3.0625, 256, "BYLAYER");
  }
  drafting.SetLayer("REGUA80");
  for (int i = 0; i < 10000; ++i) {
    drafting.AddText((i % 100) * 40.0, (i / 100) * 9.5, "CH. 12.5 A-36 n\xC2\xBA " + std::to_string(i), 2.5, 1.0, 0, 0,
                     "STANDARD", 256, 0);
  }
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/bench";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/bench_dxf.dxf";

  std::vector<double> writes, reads;
  size_t bytes = 0;
  int objects = 0;
  for (int run = 0; run < 5; ++run) {
    const auto a = std::chrono::steady_clock::now();
    if (!drafting.model.SaveToFile(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    const auto b = std::chrono::steady_clock::now();
    writes.push_back(Milliseconds(a, b));
    bytes = std::filesystem::file_size(path);

    TestDrafting reader;
    const int before = reader.model.Count();
    const auto c = std::chrono::steady_clock::now();
    if (ImportDXF(reader, path, false, "") != 1) return 1;
    const auto d = std::chrono::steady_clock::now();
    reads.push_back(Milliseconds(c, d));
    objects = reader.model.Count() - before;
  }
  std::printf("model: 100000 lines, 10000 texts; file %zu bytes; %d objects read back\n", bytes, objects);
  std::printf("write: median %.1f ms (limit 100 ms) runs:", Median(writes));
  for (double w : writes) std::printf(" %.1f", w);
  std::printf("\nread:  median %.1f ms (limit 150 ms) runs:", Median(reads));
  for (double r : reads) std::printf(" %.1f", r);
  std::printf("\n");
  return Median(writes) < 100.0 && Median(reads) < 150.0 ? 0 : 2;
}
