#pragma once
// Writes small 24-bit bitmaps for the tests that load pictures.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/vcl/Types.h"

namespace pelvarn::vcl::testing {

// `pixels` holds the rows from the top, `width` colours each.
inline void WriteBitmap(const std::filesystem::path& file, int width, int height, const std::vector<TColor>& pixels) {
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * height);
  std::vector<unsigned char> b;
  auto u16 = [&](unsigned v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  b.push_back('B');
  b.push_back('M');
  u32(54 + dataSize);
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  u32(0);
  u32(dataSize);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      TColor c = pixels[static_cast<std::size_t>(y * width + x)];
      b.push_back(static_cast<unsigned char>(GetBValue(c)));
      b.push_back(static_cast<unsigned char>(GetGValue(c)));
      b.push_back(static_cast<unsigned char>(GetRValue(c)));
    }
    for (int pad = width * 3; pad < stride; ++pad) b.push_back(0);
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace pelvarn::vcl::testing
