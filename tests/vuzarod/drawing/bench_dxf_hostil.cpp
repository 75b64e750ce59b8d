// Cost of hostile DXF files as they grow, imported and painted as the detailing window paints:
//   - nested blocks: twenty levels, each block a line and two references to the next, and R
//     references to the outermost in the drawing (a file of a few kilobytes). From four references
//     on, their expansion passes what a paint shows and the reader refuses the file at import,
//     having summed the cost per block definition (where each reference had a budget of its own,
//     R multiplied a paint);
//   - one MTEXT of N kilobytes of "\P"-separated lines, imported, measured (its box) and painted.
// Prints the times for each size and the growth from the smallest to the largest.
#include "vuzarod/drawing/CvDXFBase.h"
#include "vuzarod/drawing/DXFExport.h"
#include "vuzarod/drawing/DXFHelper.h"
#include "vuzarod/drawing/DXFReader.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/drawing/Renderer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace pelvarn;

namespace {

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

std::string Line(double x) {
  return "0\nLINE\n8\n0\n10\n" + std::to_string(x) + "\n20\n0\n11\n" + std::to_string(x + 1) + "\n21\n1\n";
}

std::string Insert(const std::string& block, double x) {
  return "0\nINSERT\n8\n0\n2\n" + block + "\n10\n" + std::to_string(x) + "\n20\n0\n30\n0\n";
}

std::string NestedBlocks(int references) {
  constexpr int kLevels = 20;
  std::string dxf = "0\nSECTION\n2\nBLOCKS\n";
  for (int level = kLevels - 1; level >= 0; --level) {
    dxf += "0\nBLOCK\n2\nN" + std::to_string(level) + "\n70\n0\n" + Line(0);
    if (level + 1 < kLevels)
      for (int twice = 0; twice < 2; ++twice) dxf += Insert("N" + std::to_string(level + 1), twice);
    dxf += "0\nENDBLK\n";
  }
  dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (int r = 0; r < references; ++r) dxf += Insert("N0", r * 10.0);
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

std::string LargeMText(int kilobytes) {
  std::string text;
  while (text.size() < static_cast<std::size_t>(kilobytes) * 1024) text += "CH 12.5 x 250\\P";
  return "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n71\n1\n1\n" + text +
         "\n0\nENDSEC\n0\nEOF\n";
}

// A renderer that only counts what it is asked to draw (a paint of a quarter of a million
// objects would otherwise be held in memory).
class Contador : public vxRenderer {
 public:
  void SetColour(float, float, float, float) override {}
  void EnableLineStipple(bool) override {}
  void LineStipple(int, uint16_t) override {}
  void PolygonStipple(const uint8_t*) override {}
  void EnableBlending(bool) override {}
  void LineWidth(float) override {}
  void Begin(vxPrimitive) override { ++primitivas; }
  void Vertex(double, double, double) override {}
  void End() override {}
  void PushMatrix() override {}
  void PopMatrix() override {}
  void Translate(double, double, double) override {}
  void Scale(double, double, double) override {}
  void Rotate(double) override {}
  void Text(double, double, const std::string&, int, double, double) override { ++primitivas; }
  void CanvasPenColour(uint32_t) override {}
  void CanvasPenWidth(int) override {}
  void CanvasBrush(vxBrushStyle, uint32_t) override {}
  void CanvasMoveTo(int, int) override {}
  void CanvasLineTo(int, int) override {}
  void CanvasPolygon(const vxPixel*, int) override {}
  void CanvasEllipse(int, int, int, int) override {}
  void CanvasArc(int, int, int, int, int, int, int, int) override {}
  void CanvasText(const std::string&, int, const CMath&) override {}

  long primitivas = 0;
};

// Imports the file and paints the drawing once on screen; the import and the paint times.
std::pair<double, double> ImportAndPaint(const std::string& path) {
  CCvDXFBase drafting;
  const auto a = std::chrono::steady_clock::now();
  const bool read = ImportDXF(drafting, path, false, "") == 1;
  const auto b = std::chrono::steady_clock::now();
  if (!read) return {Seconds(a, b), 0.0};  // refused at import: nothing to paint
  Contador renderer;
  CDXFHelper context;
  context.renderer = &renderer;
  context.Attach(drafting.Model());
  context.DrawEntities(*drafting.Model(), false);
  const auto c = std::chrono::steady_clock::now();
  return {Seconds(a, b), Seconds(b, c)};
}

template <typename Make>
void Series(const char* what, const int (&sizes)[4], Make make, const std::string& dir) {
  double first = 0.0, last = 0.0;
  for (int size : sizes) {
    const std::string path = dir + "/bench_hostil_" + what + "_" + std::to_string(size) + ".dxf";
    const std::string bytes = make(size);
    std::ofstream(path, std::ios::binary) << bytes;
    const auto [import, paint] = ImportAndPaint(path);
    std::printf("%-7s %6d: %6zu bytes, import %.3f s, paint %.3f s\n", what, size, bytes.size(), import, paint);
    if (size == sizes[0]) first = import + paint;
    last = import + paint;
  }
  if (first > 0.0)
    std::printf("%-7s growth %d -> %d: x%.1f (sizes x%.0f)\n", what, sizes[0], sizes[3], last / first,
                static_cast<double>(sizes[3]) / sizes[0]);
}

}  // namespace

int main() {
  const std::string dir = std::string(PELVARN_TEST_OUTPUT_DIR) + "/bench";
  std::filesystem::create_directories(dir);
  Series("blocks", {25, 50, 100, 200}, NestedBlocks, dir);
  Series("mtext", {100, 200, 400, 800}, LargeMText, dir);
  return 0;
}
