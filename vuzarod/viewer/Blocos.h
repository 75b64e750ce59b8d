#pragma once
// The block library of the detailing window: a folder of DXF files, each a block named by its
// file name in capitals, shown as a list of cached thumbnails (128 x 64 pixels, 16 greys, BMP) from
// which the user drags blocks into the drawing. The folder is kept per host program in config.ini
// (section <HOST>.PATH, key "blocksPath"); the thumbnails in the user's cache folder
// Corvane/Vuzarod/thumbs_cache/<HOST>/. Plain C++: the thumbnails are drawn by the Qt view.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pelvarn::vuzarod {

inline constexpr int kLarguraDaMiniatura = 128;
inline constexpr int kAlturaDaMiniatura = 64;

struct ItemDeBloco {
  std::string nome;                 // the block: file name without extension, in capitals
  std::filesystem::path miniatura;  // its cached thumbnail
};

// The blocks folder of the host program: config.ini, else <library folder>/Detalhes.
std::filesystem::path PastaDeBlocos(const std::string& nomeHospedeiro);
void GuardaPastaDeBlocos(const std::string& nomeHospedeiro, const std::filesystem::path& pasta);
// The host program's thumbnail cache folder (not created).
std::filesystem::path PastaDeMiniaturas(const std::string& nomeHospedeiro);

// The DXF files of the blocks folder (files only, any letter case of ".dxf"), sorted by name.
std::vector<std::filesystem::path> ArquivosDeBlocos(const std::filesystem::path& pasta);
// One item per cached thumbnail whose DXF file is still in the blocks folder.
std::vector<ItemDeBloco> CarregaBlocos(const std::filesystem::path& pastaDeBlocos,
                                       const std::filesystem::path& cache);

// Writes a picture of 8-bit greys (row 0 at the top) as a 4-bit BMP with a palette of 16 greys.
bool GravaBmpCinza4(const std::filesystem::path& caminho, int largura, int altura, const std::vector<uint8_t>& cinzas);

// The grey of a thumbnail pixel from the sum t of the lowest colour bytes of its 3 x 3 samples:
// (t / (9 * 255))^3 * 255, so thin dark lines stay visible.
uint8_t CinzaDaAmostra(int soma);

}  // namespace pelvarn::vuzarod
