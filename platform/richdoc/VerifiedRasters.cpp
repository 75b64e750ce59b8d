#include "platform/richdoc/VerifiedRasters.h"

#include <algorithm>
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

bool VerifiedRecord::Holds(const VerifiedRaster& raster) const {
  std::string linha = FormatVerifiedRasters({raster});
  linha.pop_back();  // its line break
  const std::string_view texto = text_;
  // [inicio, fim): whole lines, the raster's among them if the record has it.
  std::size_t inicio = 0;
  std::size_t fim = texto.size();
  while (inicio < fim) {
    const std::size_t meio = inicio + (fim - inicio) / 2;
    const std::size_t antes = meio == inicio ? std::string_view::npos : texto.rfind('\n', meio - 1);
    const std::size_t comeco = antes == std::string_view::npos || antes < inicio ? inicio : antes + 1;
    const std::size_t quebra = texto.find('\n', comeco);
    const std::size_t fimDaLinha = quebra == std::string_view::npos ? fim : quebra;
    const std::string_view esta = texto.substr(comeco, fimDaLinha - comeco);
    const std::string_view nome = esta.substr(0, esta.find('\t'));
    if (nome == raster.name) return quebra != std::string_view::npos && esta == linha;
    if (nome < raster.name) {
      if (quebra == std::string_view::npos) return false;
      inicio = quebra + 1;
    } else {
      fim = comeco;
    }
  }
  return false;
}

void SortVerifiedRasters(std::vector<VerifiedRaster>& rasters) {
  std::sort(rasters.begin(), rasters.end(),
            [](const VerifiedRaster& a, const VerifiedRaster& b) { return a.name < b.name; });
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
