// Build step: writes the rolled-shape table of the profile library as C++ source.
//
//   radevavu_table_generator <shape file .csv> <output .cpp>
//
// A missing shape file is no error: the table is written empty, and the chooser then offers only
// the profiles typed by their dimensions. A shape file that cannot be read fails the build.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "radevavu/generator/ShapesCsv.h"

namespace fs = std::filesystem;
using namespace pelvarn::radevavu::generator;

namespace {

// Writes only when the text changed, so that an unchanged table compiles nothing again.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  std::ifstream existing(path, std::ios::binary);
  std::ostringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == text) return;
  existing.close();
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: radevavu_table_generator <shape file .csv> <output .cpp>\n";
    return 2;
  }
  const fs::path csvPath = argv[1];
  const fs::path outPath = argv[2];
  try {
    std::ifstream csv(csvPath, std::ios::binary);
    if (!csv) {
      std::cerr << "radevavu: shape file " << csvPath.string()
                << " not found; the rolled-shape table is empty and the profile chooser offers "
                   "only the profiles typed by their dimensions\n";
      WriteIfChanged(outPath, TableSource({}, false));
      return 0;
    }
    const ShapeFile file = ReadShapeFile(csv);
    for (const std::string& label : file.skipped) {
      std::cerr << "radevavu: shape " << label << " left out: a value it needs is missing\n";
    }
    WriteIfChanged(outPath, TableSource(file.rows, true));
    std::cout << "radevavu: " << file.rows.size() << " rolled shapes read from "
              << csvPath.string() << "\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "radevavu: " << csvPath.string() << ": " << error.what() << "\n";
    return 1;
  }
}
