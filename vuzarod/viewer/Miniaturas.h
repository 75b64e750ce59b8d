#pragma once
// Thumbnails of the block library, drawn with the QPainter renderer: the block's DXF file at three
// times the size, centred across and standing on the bottom edge, then shrunk by 3 x 3 samples to
// 128 x 64 greys and written as a 4-bit BMP.

#include <filesystem>
#include <functional>

#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn::vuzarod {

// False when the DXF file does not exist; raises when it cannot be drawn.
bool GeraMiniatura(const std::filesystem::path& dxf, const std::filesystem::path& bmp, const CCvCadFont* fontes);

// The thumbnails of every DXF file of the blocks folder into the cache (emptied first of its
// bitmaps when `refaz`); a file that fails shows "Erro no <file>" and the others go on.
// `progresso` hears of each file done.
void GeraMiniaturas(const std::filesystem::path& pastaDeBlocos, const std::filesystem::path& cache, bool refaz,
                    const CCvCadFont* fontes, const std::function<void(int feitos, int total)>& progresso = {});

}  // namespace pelvarn::vuzarod
