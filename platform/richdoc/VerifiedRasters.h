#pragma once
// The record of the print rasters that the build decoded whole: one line a raster of its folder,
// its file name, size in bytes and modification time in nanoseconds, tab-separated. A report
// trusts a raster whose size and time are the recorded ones without decoding it; any other
// raster (changed, put there by hand, copied elsewhere) is decoded to learn whether it is whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelvarn::richdoc {

// The record's file, in the folder of the rasters it names.
inline constexpr std::string_view kVerifiedRastersFile = "verificadas.txt";

struct VerifiedRaster {
  std::string name;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  friend bool operator==(const VerifiedRaster&, const VerifiedRaster&) = default;
};

std::string FormatVerifiedRasters(const std::vector<VerifiedRaster>& rasters);
// The lines that are a name, a size and a time; any other line is left out.
std::vector<VerifiedRaster> ParseVerifiedRasters(std::string_view text);
// A record's text, its lines in the order of their names (FormatVerifiedRasters of rasters sorted
// by name, as the build writes it): a raster is looked up by halving, without reading the record
// through. In a record out of that order a raster may not be found, and it is then decoded.
class VerifiedRecord {
 public:
  VerifiedRecord() = default;
  explicit VerifiedRecord(std::string text) : text_(std::move(text)) {}

  // The record has the raster's line, ended by its line break.
  bool Holds(const VerifiedRaster& raster) const;

 private:
  std::string text_;
};

// The rasters in the record's order: by name.
void SortVerifiedRasters(std::vector<VerifiedRaster>& rasters);

// The raster file decoded whole (ReadPng): its record line; nothing when it is unreadable, no PNG,
// damaged, or changed while it was read.
std::optional<VerifiedRaster> VerifyRaster(const std::filesystem::path& png);

}  // namespace pelvarn::richdoc
