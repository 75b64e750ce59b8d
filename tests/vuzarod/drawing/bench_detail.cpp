// Cost of a detailing drawing as it grows: a unit of shop-drawing content (a plate outline, its
// centre lines, four holes, a fillet arc, one dimension, a text, a block reference and a hatch)
// drawn through the drafting interface N times, written to a DXF file and read back. Prints the
// times for each N and the growth from each smaller N to the largest (the whole and the drawing
// alone); the drawing should cost the same per unit whatever its size. The sizes run up to the
// first argument (16000 when none is given; 32000 for all of them).
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DXFReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace pelvarn;

namespace {

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

void DrawUnit(CCvDXFBase& d, int i) {
  const double x = (i % 100) * 400.0;
  const double y = (i / 100) * 300.0;
  d.SetLayer("PERFIL");
  d.AddRectangle(x, y, x + 250.0, y + 180.0, 256);
  d.AddLine(x + 125.0, y - 10.0, x + 125.0, y + 190.0, 256, "BYLAYER");
  d.AddLine(x - 10.0, y + 90.0, x + 260.0, y + 90.0, 256, "BYLAYER");
  for (int h = 0; h < 4; ++h) d.AddCircle(x + 40.0 + (h % 2) * 170.0, y + 40.0 + (h / 2) * 100.0, 11.0, 256);
  d.AddArc(x + 250.0, y + 180.0, 0.0, 15.0, 180.0, 270.0, 256);
  d.AddDimension(30.0, x, y, x + 250.0, y, 256, 3, false, "", 1.0);
  d.AddText(x + 10.0, y + 190.0, "CH. 12.5 x 250 x 180 n\xC2\xBA " + std::to_string(i), 2.5, 1.0, 0, 0, "STANDARD",
            256, 0.0);
  d.InsertBlock("LOGO_CORVANE", x + 300.0, y, 0.0, 1.0, 1.0, 1.0, 0.0, "BYLAYER", false, false);
  d.AddHatch(x + 10.0, y + 10.0, x + 30.0, y + 30.0, "ANSI31", 256);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/bench";
  std::filesystem::create_directories(dir);
  const int sizes[] = {1000, 4000, 16000, 32000};
  const int largest = argc > 1 ? std::atoi(argv[1]) : 16000;
  struct Run {
    int units;
    double draw, total;
  };
  std::vector<Run> runs;
  for (int units : sizes) {
    if (units > largest) break;
    CCvDXFBase drafting;
    drafting.CreateLogoBlock();
    const auto a = std::chrono::steady_clock::now();
    for (int i = 0; i < units; ++i) DrawUnit(drafting, i);
    const auto b = std::chrono::steady_clock::now();
    const std::string path = dir + "/bench_detail_" + std::to_string(units) + ".dxf";
    if (!drafting.SaveToFile(path)) return 1;
    const auto c = std::chrono::steady_clock::now();
    CCvDXFBase reader;
    if (ImportDXF(reader, path, false, "") != 1) return 1;
    const auto e = std::chrono::steady_clock::now();
    const double total = Seconds(a, e);
    std::printf("%6d units: draw %.3f s, write %.3f s, read %.3f s, total %.3f s (%d objects)\n", units, Seconds(a, b),
                Seconds(b, c), Seconds(c, e), total, drafting.ObjectCount());
    runs.push_back({units, Seconds(a, b), total});
  }
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    const Run& from = runs[i];
    const Run& to = runs.back();
    std::printf("growth %d -> %d units: %.1f times for %.0f times the units (drawing alone %.1f times)\n", from.units,
                to.units, to.total / from.total, static_cast<double>(to.units) / from.units, to.draw / from.draw);
  }
  return 0;
}
