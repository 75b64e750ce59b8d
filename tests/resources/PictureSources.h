// Reading the picture sources of resources/pictures and the picture names that the program's
// code and form resources use, for the picture tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

// One line of the formula catalogue: "<name>.bmp <TeX math>".
struct CatalogueEntry {
  int line = 0;
  std::string name;  // the picture's file name, as written
  std::string tex;
};

// Reads the catalogue text; lines that break the format are described in errors.
std::vector<CatalogueEntry> readCatalogue(const std::string& text, std::vector<std::string>& errors);

// A picture name found in a source file, with the line it stands on.
struct NameUse {
  std::string name;  // file name without folder, e.g. "certo.bmp"
  int line = 0;
};

enum class SourceKind { Cpp, Form };

// The picture names a source names. In C++ these are the string literals ending in ".bmp" (in
// any case), outside comments; in form resources every word ending in ".bmp", quoted or not.
// A folder in front of the name is dropped. A bare ".bmp" (a suffix joined at run time) and
// patterns such as "fig%d.bmp" name no picture of their own and are left out.
std::vector<NameUse> pictureNamesIn(const std::string& text, SourceKind kind);

std::string lowerCase(std::string text);
std::string readFile(const std::filesystem::path& path);

// A 24-bit Windows bitmap as the program loads it; pixel rows top down.
struct Bitmap {
  bool valid = false;
  std::string problem;  // why it is not valid
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB
};

Bitmap readBitmap(const std::filesystem::path& path);

}  // namespace pictures
