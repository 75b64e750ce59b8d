#include "app/report/EscritaDocumento.h"

#include <sys/stat.h>

#include <cctype>
#include <map>
#include <mutex>
#include <system_error>

#include "app/report/ImagemControle.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/FileStamp.h"

namespace pelvarn {

int ProfundidadeTitulo(std::string_view titulo) {
  int partes = 0;
  std::size_t i = 0;
  while (i < titulo.size() && std::isdigit(static_cast<unsigned char>(titulo[i]))) {
    std::size_t fim = i;
    while (fim < titulo.size() && std::isdigit(static_cast<unsigned char>(titulo[fim]))) ++fim;
    if (fim >= titulo.size() || titulo[fim] != '.') break;
    ++partes;
    i = fim + 1;
  }
  return partes;
}


namespace fs = std::filesystem;

richdoc::Table NovaTabela(int linhas, int colunas, int larguraIdeal) {
  richdoc::Table tabela(linhas, colunas);
  tabela.cellPadding = 3;
  tabela.cellSpacing = 0;
  tabela.borderWidth = 0;
  tabela.borderColor = richdoc::Color{0, 0, 0};
  tabela.cellBorderWidth = 1;
  tabela.cellBorderColor = richdoc::Color{0, 0, 0};
  if (larguraIdeal != 0) tabela.bestWidth = larguraIdeal;
  for (int r = 0; r < tabela.RowCount(); ++r) {
    for (int c = 0; c < tabela.ColumnCount(); ++c) {
      richdoc::CellBorders& bordas = tabela.Cell(r, c).borders;
      bordas.right = c == tabela.ColumnCount() - 1;
      bordas.bottom = r == tabela.RowCount() - 1;
    }
  }
  tabela.Cell(0, 0).borders.right = true;
  return tabela;
}

void AplicarEstiloCaixa(richdoc::Table& tabela) {
  tabela.cellBorderColor = kCorCaixaRgb;
  tabela.cellSpacing = 2;
  tabela.borderColor = kCorCaixaRgb;
  for (int r = 0; r < tabela.RowCount(); ++r) {
    for (int c = 0; c < tabela.ColumnCount(); ++c) tabela.Cell(r, c).borders = richdoc::CellBorders{};
  }
}

void EscreverCelulaTabela(richdoc::Table& tabela, const std::string& texto, int linha, int coluna, int estiloTexto,
                          int estiloParagrafo, int larguraIdeal) {
  tabela.SetCellText(linha, coluna, "  " + texto, estiloTexto, estiloParagrafo);
  if (larguraIdeal != 0) tabela.Cell(linha, coluna).bestWidth = larguraIdeal;
}

std::optional<fs::path> LocalizarArquivo(const fs::path& caminho) { return sys::FindRegularFileNoCase(caminho); }

TipoFigura TipoPelaExtensao(const fs::path& caminho) {
  const std::string texto = caminho.string();
  const std::size_t barra = texto.find_last_of("/\\");
  const std::string nome = barra == std::string::npos ? texto : texto.substr(barra + 1);
  const std::size_t ponto = nome.rfind('.');
  if (ponto == std::string::npos) return TipoFigura::Nenhum;
  std::string extensao = nome.substr(ponto + 1);
  for (char& c : extensao) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extensao == "bmp") return TipoFigura::Bitmap;
  if (extensao == "jpg") return TipoFigura::Jpeg;
  return TipoFigura::Nenhum;
}

namespace {

// What tells a file's versions apart: its times, its size and the file itself (a file put in its
// place, as a copy that keeps the times does, is another one).
using Versao = sys::FileStamp;

// The version of a regular file, from one stat call; nothing for anything else.
std::optional<Versao> VersaoDoArquivo(const fs::path& arquivo) { return sys::StampOfFile(arquivo); }

// The formula pictures of a report repeat from check to check: each file is read and made into
// a picture once, and again only when the file changes (another time, size or file).
class CacheFiguras {
 public:
  std::shared_ptr<const richdoc::Picture> Procurar(const fs::path& arquivo, const Versao& versao) {
    std::lock_guard trava(mutex_);
    const auto achado = entradas_.find(arquivo.native());
    if (achado == entradas_.end() || !(achado->second.versao == versao)) return nullptr;
    return achado->second.figura;
  }

  void Guardar(const fs::path& arquivo, const Versao& versao, std::shared_ptr<const richdoc::Picture> figura) {
    std::lock_guard trava(mutex_);
    if (entradas_.size() >= kMaximo) entradas_.clear();
    entradas_[arquivo.native()] = Entrada{versao, std::move(figura)};
  }

 private:
  static constexpr std::size_t kMaximo = 1024;
  struct Entrada {
    Versao versao;
    std::shared_ptr<const richdoc::Picture> figura;
  };
  std::mutex mutex_;
  std::map<std::string, Entrada> entradas_;
};

CacheFiguras& Cache() {
  static CacheFiguras cache;
  return cache;
}

}  // namespace

std::optional<fs::path> ArquivoDeImpressao(const fs::path& figura) {
  if (figura.empty()) return std::nullopt;
  return LocalizarArquivo(figura.parent_path() / kPastaImpressao / (figura.stem().string() + ".png"));
}

std::shared_ptr<const richdoc::Picture> CarregarFigura(const fs::path& caminho, bool guardar) {
  const TipoFigura tipo = TipoPelaExtensao(caminho);
  if (tipo == TipoFigura::Nenhum) return nullptr;
  // The path as written first (the usual case), then looked up without case.
  fs::path arquivo = caminho;
  std::optional<Versao> versao = VersaoDoArquivo(arquivo);
  if (!versao) {
    const std::optional<fs::path> achado = LocalizarArquivo(caminho);
    if (!achado) return nullptr;
    arquivo = *achado;
    versao = VersaoDoArquivo(arquivo);
  }
  if (guardar && versao) {
    if (auto figura = Cache().Procurar(arquivo, *versao)) return figura;
  }
  std::shared_ptr<const richdoc::Picture> figura;
  if (tipo == TipoFigura::Bitmap) {
    // The print raster as the sketches take theirs: one that would not print whole is left out,
    // and the picture prints from its screen pixels.
    figura = richdoc::Picture::FromBmpFileWithPrintPng(arquivo, RasterDeImpressao(arquivo).value_or(
                                                                    std::vector<std::uint8_t>{}));
  } else {
    figura = richdoc::Picture::FromJpegFile(arquivo);
  }
  if (guardar && versao && figura) Cache().Guardar(arquivo, *versao, figura);
  return figura;
}

bool AdicionarFiguraDocumento(richdoc::Document& documento, const fs::path& caminho,
                              richdoc::VerticalAlign alinhamento, bool guardar) {
  return AdicionarFiguraCarregada(documento, CarregarFigura(caminho, guardar), alinhamento);
}

bool AdicionarFiguraCarregada(richdoc::Document& documento, std::shared_ptr<const richdoc::Picture> figura,
                              richdoc::VerticalAlign alinhamento) {
  if (!figura) return false;
  documento.AddParagraph("    ", 0, 0);
  return documento.AddPicture(std::move(figura), 0, alinhamento);
}

}  // namespace pelvarn
