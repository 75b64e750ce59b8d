#pragma once
// The pixels of a picture control, for the report: its bitmap with what was drawn on its canvas.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/richdoc/Picture.h"
#include "platform/vcl/ExtCtrls.h"

namespace pelvarn {

// The control's picture as pixels: as large as its picture, or as the control when it has no
// picture but a drawing. White under everything; the bitmap (BMP) of the picture, then the
// canvas operations in order: pictures (BMP files) drawn at their place, rectangles filled with
// their colour, both cut at the edges. Texts on the canvas are not drawn (the model has no
// fonts). An image without picture and drawing gives an empty image.
richdoc::Image PixelsDaImagem(const vcl::TImage& imagem);

// The same drawing at `escala` times its size, from the print rasters of its picture files
// (EscritaDocumento.h, kPastaImpressao); an empty image when one of them has no raster of that
// scale, or for a scale below 2.
richdoc::Image PixelsDeImpressao(const vcl::TImage& imagem, int escala);

// The scale of the print raster of the control's first picture file; 0 when it has none.
int EscalaDeImpressao(const vcl::TImage& imagem);

// The control's pixels for a report, every picture file read once: on screen (PixelsDaImagem) and
// for paper at the scale of the first file's print raster (PixelsDeImpressao at
// EscalaDeImpressao; empty when it has none). A drawing that is one picture file whose print
// raster covers it exactly, a plain RGB PNG (richdoc::IsPlainRgbPng) whose image data decodes
// whole, has that file's bytes as its print form instead (`pngImpressao`; `impressao` then empty):
// they are its pixels. A raster that cannot be read (damaged image data, no memory for it) gives
// neither; `impressaoEsperada` says that the drawing is meant to print from print rasters
// (ImpressaoPrevista of its first picture file), so that a print form missing, whatever the
// cause, is a fallback to the screen pixels, not a drawing without one.
struct PixelsDoRelatorio {
  richdoc::Image tela;
  richdoc::Image impressao;
  std::vector<std::uint8_t> pngImpressao;
  bool impressaoEsperada = false;
};
PixelsDoRelatorio PixelsParaRelatorio(const vcl::TImage& imagem);

// Whether a bitmap file is meant to print from a print raster: it is a readable bitmap with the
// folder kPastaImpressao (EscritaDocumento.h) beside it, where the build puts the rasters of the
// program's pictures. A picture meant to print so that prints from its screen pixels instead is
// a fallback, whatever the cause (no raster file, an empty one, no PNG, damaged image data).
bool ImpressaoPrevista(const std::filesystem::path& bitmap);

// The bytes of the print raster of a bitmap file as they stand when they print it: a PNG whose
// size is a whole multiple of at least 2 of the bitmap's and whose image data decodes whole, as
// the build's record or an earlier decoding tells, else decoded now. Nothing otherwise.
std::optional<std::vector<std::uint8_t>> RasterDeImpressao(const std::filesystem::path& bitmap);

// What the control's pixels are made of: its name, picture file and sizes and the canvas
// operations that draw pixels (texts are not drawn). Equal compositions of the program's picture
// files give equal pixels, so a report drawn again with the same sketch (each load combination of
// a host record) takes the picture it made before.
struct ComposicaoDaImagem {
  struct Operacao {
    vcl::TCanvasOperation::Kind kind;
    int x, y;
    vcl::TRect rect;
    vcl::TColor brushColor;
    std::filesystem::path pictureFile;
    friend bool operator==(const Operacao&, const Operacao&) = default;
  };
  std::string nome;
  std::filesystem::path figura;
  int larguraFigura = 0, alturaFigura = 0, largura = 0, altura = 0;
  std::vector<Operacao> operacoes;
  friend bool operator==(const ComposicaoDaImagem&, const ComposicaoDaImagem&) = default;
};
ComposicaoDaImagem ComposicaoDe(const vcl::TImage& imagem);

// Writes the pixels as a 24-bit Windows bitmap, replacing the file; false when it cannot be
// written whole or the image is empty.
bool SalvarBmp(const richdoc::Image& pixels, const std::filesystem::path& arquivo);

}  // namespace pelvarn
