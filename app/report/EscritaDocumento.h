#pragma once
// What the report window and the summary window write alike: the look of their tables, the
// writing of a cell, the picture files, the heading counter they read.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/ValoresEntrada.h"
#include "platform/richdoc/Document.h"
#include "platform/richdoc/Picture.h"

namespace pelvarn {

// 9580590: the dark blue of boxed lines, table title rows and the frames of boxed tables.
inline constexpr std::uint32_t kCorCaixa = 9580590;
inline constexpr richdoc::Color kCorCaixaRgb = richdoc::ColorFromTColor(kCorCaixa);

// The form's level-2 heading counter, as the windows read it: a cell of the form's value block.
// Without a block the counter reads 0.
class ContadorNivel2 {
 public:
  void Definir(const ValoresEntrada* bloco, int celula = ValoresEntrada::kContadorTitulo2) {
    bloco_ = bloco;
    celula_ = celula;
  }
  std::int32_t Valor() const { return bloco_ ? bloco_->Inteiro(celula_) : 0; }

 private:
  const ValoresEntrada* bloco_ = nullptr;
  int celula_ = ValoresEntrada::kContadorTitulo2;
};

// The depth of a heading by its item number: the count of the number's parts before its text
// ("8." 1, "8.2." 2, "8.2.6.Estado ..." 3); 0 for a heading without a number.
int ProfundidadeTitulo(std::string_view titulo);

// A new table of linhas x colunas cells with the plain look of the windows' tables: inner
// margin 3, no frame, black cell borders of width 1 that draw only the outer frame and one
// vertical line after the first cell of the first row; the best width when not 0.
richdoc::Table NovaTabela(int linhas, int colunas, int larguraIdeal);

// The boxed look: dark-blue cell borders on all four sides of every cell, 2 pixels between the
// cells.
void AplicarEstiloCaixa(richdoc::Table& tabela);

// Replaces the cell's content by two blanks and the text, as one paragraph; a best width that is
// not 0 is given to the cell. Throws std::out_of_range for a cell outside the table.
void EscreverCelulaTabela(richdoc::Table& tabela, const std::string& texto, int linha, int coluna, int estiloTexto,
                          int estiloParagrafo, int larguraIdeal);

// The file at the path, looked up without regard to letter case below the deepest folder of the
// path that exists as written ('/' and '\' both separate); nothing when there is none.
std::optional<std::filesystem::path> LocalizarArquivo(const std::filesystem::path& caminho);

// The kinds of picture file the windows load, told by the file name's extension (any case).
enum class TipoFigura { Nenhum, Bitmap, Jpeg };
TipoFigura TipoPelaExtensao(const std::filesystem::path& caminho);

// The folder beside a picture that holds its print-resolution raster, "<name>.png" (made with the
// pictures at build time).
inline constexpr const char* kPastaImpressao = "impressao";
// The print-resolution raster of a picture file, looked up without case; nothing when none.
std::optional<std::filesystem::path> ArquivoDeImpressao(const std::filesystem::path& figura);

// The picture of a file: a bitmap made into a picture, with its print-resolution raster when the
// folder `kPastaImpressao` beside it has one that prints whole (RasterDeImpressao,
// ImagemControle.h); a JPEG file as it stands. Nothing
// when no file exists at the path (looked up without case) or its extension is neither .bmp nor
// .jpg. A file that exists but cannot be read throws richdoc::PictureError.
// With `guardar`, a picture once made is kept and given again while its file keeps its time and
// size (the formula pictures repeat throughout a report); files the program writes itself are
// read without it.
std::shared_ptr<const richdoc::Picture> CarregarFigura(const std::filesystem::path& caminho, bool guardar = true);

// AdicionarFigura of both windows: when the picture file exists, a paragraph of four blanks and
// then the picture in a paragraph of its own (style 0), aligned as asked; a picture of width 0
// adds only the blanks. True when the picture was added.
bool AdicionarFiguraDocumento(richdoc::Document& documento, const std::filesystem::path& caminho,
                              richdoc::VerticalAlign alinhamento, bool guardar = true);
// The same with the picture loaded (CarregarFigura); nothing is added for a null one.
bool AdicionarFiguraCarregada(richdoc::Document& documento, std::shared_ptr<const richdoc::Picture> figura,
                              richdoc::VerticalAlign alinhamento);

}  // namespace pelvarn
