#include "platform/richdoc/VerifiedRasters.h"

#include <charconv>

#include "platform/richdoc/Picture.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/FileStamp.h"

namespace pelvarn::richdoc {

namespace {

bool LerInteiro(std::string_view texto, std::int64_t& valor) {
  const char* fim = texto.data() + texto.size();
  const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
  return erro == std::errc() && resto == fim && !texto.empty();
}

}  // namespace

std::string FormatVerifiedRasters(const std::vector<VerifiedRaster>& rasters) {
  std::string texto;
  for (const VerifiedRaster& r : rasters)
    texto += r.name + '\t' + std::to_string(r.size) + '\t' + std::to_string(r.modifiedNs) + '\n';
  return texto;
}

std::vector<VerifiedRaster> ParseVerifiedRasters(std::string_view text) {
  std::vector<VerifiedRaster> rasters;
  while (!text.empty()) {
    const std::size_t quebra = text.find('\n');
    const std::string_view linha = text.substr(0, quebra);
    text = quebra == std::string_view::npos ? std::string_view{} : text.substr(quebra + 1);
    const std::size_t tab1 = linha.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : linha.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || tab1 == 0) continue;
    VerifiedRaster r{std::string(linha.substr(0, tab1))};
    if (LerInteiro(linha.substr(tab1 + 1, tab2 - tab1 - 1), r.size) && LerInteiro(linha.substr(tab2 + 1), r.modifiedNs) &&
        r.size > 0)
      rasters.push_back(std::move(r));
  }
  return rasters;
}

bool RecordHolds(std::string_view text, const VerifiedRaster& raster) {
  const std::string linha = FormatVerifiedRasters({raster});
  if (text.starts_with(linha)) return true;
  return text.find('\n' + linha) != std::string_view::npos;
}

std::optional<VerifiedRaster> VerifyRaster(const std::filesystem::path& png) {
  const std::optional<sys::FileStamp> antes = sys::StampOfFile(png);
  if (!antes || antes->size <= 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (sys::ReadWholeFile(png, bytes) != sys::FileRead::Done) return std::nullopt;
  try {
    ReadPng(bytes);
  } catch (const PictureError&) {
    return std::nullopt;
  }
  if (!(sys::StampOfFile(png) == antes) || static_cast<std::int64_t>(bytes.size()) != antes->size) return std::nullopt;
  return VerifiedRaster{png.filename().string(), antes->size, antes->modifiedNs};
}

}  // namespace pelvarn::richdoc
