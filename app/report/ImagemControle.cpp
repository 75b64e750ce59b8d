#include "app/report/ImagemControle.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/report/EscritaDocumento.h"
#include "platform/richdoc/VerifiedRasters.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/FileStamp.h"

namespace pelvarn {

namespace {

std::vector<std::uint8_t> LerArquivo(const std::filesystem::path& arquivo) {
  std::vector<std::uint8_t> bytes;
  sys::ReadWholeFile(arquivo, bytes);
  return bytes;
}

bool EhBmp(const std::filesystem::path& arquivo) {
  std::string extensao = arquivo.extension().string();
  std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return extensao == ".bmp";
}

// A copy of pixels for a drawing to draw over, made as one block (the pixel allocator constructs
// a copy byte by byte otherwise).
richdoc::Image CopiaDe(const richdoc::Image& imagem) {
  richdoc::Image copia{imagem.width, imagem.height, richdoc::PixelBytes(imagem.rgb.size())};
  std::copy_n(imagem.rgb.data(), imagem.rgb.size(), copia.rgb.data());
  return copia;
}

// ----- The picture files of the process

// The pixels of the program's picture files, each file read and decoded once a process and shared
// by every drawing that shows it (a host record's report is drawn again for the governing load
// combination, a form's for each "Verificar"); read again only when the file changes. A file
// changed less than a moment ago is not kept: another change within the file system's time
// resolution would go unseen. Of the print rasters, megabytes each once decoded, the process keeps
// their bytes and whether their image data decodes whole, not their pixels: a composed drawing
// takes over the pixels it decodes, and is itself kept by the report window (Tfrtf).
class FigurasDoProcesso {
 public:
  static FigurasDoProcesso& Instancia() {
    static FigurasDoProcesso figuras;
    return figuras;
  }

  // The bitmap of a BMP file; an empty image when it is no readable BMP.
  std::shared_ptr<const richdoc::Image> Bitmap(const std::filesystem::path& arquivo) {
    const std::optional<sys::FileStamp> versao = sys::StampOfFile(arquivo);
    {
      std::lock_guard trava(mutex_);
      if (const Entrada* e = Achar(arquivo, versao); e != nullptr && e->bitmap) return e->bitmap;
    }
    auto bitmap = std::make_shared<const richdoc::Image>(LerBitmap(arquivo));
    if (Guardavel(arquivo, versao)) {
      std::lock_guard trava(mutex_);
      Entrada& e = Tomar(arquivo, *versao);
      e.bitmap = bitmap;
    }
    return bitmap;
  }

  // The bytes of the print raster file of a bitmap file; null when it has none.
  std::shared_ptr<const std::vector<std::uint8_t>> Png(const std::filesystem::path& arquivo) {
    const std::optional<sys::FileStamp> versao = sys::StampOfFile(arquivo);
    {
      std::lock_guard trava(mutex_);
      if (const Entrada* e = Achar(arquivo, versao); e != nullptr && e->png && PngIgual(*e->png)) return e->png->bytes;
    }
    auto png = std::make_shared<ArquivoPng>();
    if (const std::optional<std::filesystem::path> caminho = ArquivoDeImpressao(arquivo)) {
      png->caminho = *caminho;
      png->versao = sys::StampOfFile(*caminho);
      auto bytes = std::make_shared<std::vector<std::uint8_t>>(LerArquivo(*caminho));
      png->bytes = std::move(bytes);
      if (!(sys::StampOfFile(*caminho) == png->versao)) png->versao.reset();
      // A raster the build decoded whole, as it was then, is not decoded again to learn it.
      if (png->versao && VerificadoNaConstrucao(*caminho, *png->versao)) png->legivel = true;
    }
    // A bitmap without a print raster is looked at again next time: one may be put beside it.
    if (Guardavel(arquivo, versao) && png->versao && png->versao->settled) {
      std::lock_guard trava(mutex_);
      Tomar(arquivo, *versao).png = png;
    }
    return png->bytes;
  }

  // Whether the print raster whose bytes Png gave decodes whole; nothing while it was never
  // decoded (or the file changed since).
  std::optional<bool> RasterLegivel(const std::filesystem::path& arquivo, const std::vector<std::uint8_t>* bytes) {
    std::lock_guard trava(mutex_);
    const auto e = entradas_.find(arquivo.native());
    if (e == entradas_.end() || !e->second.png || e->second.png->bytes.get() != bytes) return std::nullopt;
    return e->second.png->legivel;
  }
  void GuardarRasterLegivel(const std::filesystem::path& arquivo, const std::vector<std::uint8_t>* bytes, bool legivel) {
    std::lock_guard trava(mutex_);
    const auto e = entradas_.find(arquivo.native());
    if (e != entradas_.end() && e->second.png && e->second.png->bytes.get() == bytes) e->second.png->legivel = legivel;
  }

 private:
  static constexpr std::size_t kMaximoArquivos = 4096;

  // The build's record of the rasters of a folder that decode whole (richdoc::kVerifiedRastersFile),
  // read again when it changes.
  struct RegistroVerificadas {
    std::optional<sys::FileStamp> versao;
    richdoc::VerifiedRecord linhas;
  };

  bool VerificadoNaConstrucao(const std::filesystem::path& raster, const sys::FileStamp& versao) {
    const std::filesystem::path arquivo = raster.parent_path() / richdoc::kVerifiedRastersFile;
    const std::optional<sys::FileStamp> versaoRegistro = sys::StampOfFile(arquivo);
    if (!versaoRegistro) return false;
    std::lock_guard trava(mutex_);
    RegistroVerificadas& registro = registros_[arquivo.native()];
    if (!(registro.versao == versaoRegistro)) {
      std::vector<std::uint8_t> bytes;
      sys::ReadWholeFile(arquivo, bytes);
      registro.linhas = richdoc::VerifiedRecord(std::string(bytes.begin(), bytes.end()));
      registro.versao = versaoRegistro;
    }
    return registro.linhas.Holds({raster.filename().string(), versao.size, versao.modifiedNs});
  }

  struct ArquivoPng {
    std::filesystem::path caminho;
    std::optional<sys::FileStamp> versao;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::optional<bool> legivel;  // its image data decodes whole
  };
  struct Entrada {
    sys::FileStamp versao;
    std::shared_ptr<const richdoc::Image> bitmap;
    std::shared_ptr<ArquivoPng> png;
  };

  static richdoc::Image LerBitmap(const std::filesystem::path& arquivo) {
    if (arquivo.empty() || !EhBmp(arquivo)) return {};
    try {
      return richdoc::ReadBmp(LerArquivo(arquivo));
    } catch (const richdoc::PictureError&) {
      return {};
    }
  }

  // The file is as it was when `versao` was taken, long enough ago to stand for its content.
  static bool Guardavel(const std::filesystem::path& arquivo, const std::optional<sys::FileStamp>& versao) {
    return versao && versao->settled && sys::StampOfFile(arquivo) == versao;
  }

  // The print raster file is still the one read.
  static bool PngIgual(const ArquivoPng& png) { return sys::StampOfFile(png.caminho) == png.versao; }

  const Entrada* Achar(const std::filesystem::path& arquivo, const std::optional<sys::FileStamp>& versao) const {
    if (!versao) return nullptr;
    const auto e = entradas_.find(arquivo.native());
    return e != entradas_.end() && e->second.versao == *versao ? &e->second : nullptr;
  }

  Entrada& Tomar(const std::filesystem::path& arquivo, const sys::FileStamp& versao) {
    if (entradas_.size() >= kMaximoArquivos && !entradas_.contains(arquivo.native())) entradas_.clear();
    Entrada& e = entradas_[arquivo.native()];
    if (!(e.versao == versao)) e = Entrada{versao, nullptr, nullptr};
    return e;
  }

  std::mutex mutex_;
  std::map<std::string, Entrada> entradas_;
  std::map<std::string, RegistroVerificadas> registros_;
};

// The picture files of one drawing, each taken from the process's (FigurasDoProcesso) or read
// and decoded once however often the drawing and its print form use it.
class LeitorDeFiguras {
 public:
  // The bitmap of a file, or an empty image when it is no readable BMP.
  const richdoc::Image& Bitmap(const std::filesystem::path& arquivo) {
    auto [entrada, nova] = bitmaps_.try_emplace(arquivo);
    if (nova) {
      entrada->second = arquivo.empty() ? std::make_shared<const richdoc::Image>()
                                        : FigurasDoProcesso::Instancia().Bitmap(arquivo);
    }
    return *entrada->second;
  }

  // The pixels of a bitmap file when it is `largura` x `altura` pixels, for a drawing to draw
  // over; nothing when it has another size.
  std::optional<richdoc::Image> TomarBitmap(const std::filesystem::path& arquivo, int largura, int altura) {
    const richdoc::Image& bitmap = Bitmap(arquivo);
    if (bitmap.width <= 0 || bitmap.width != largura || bitmap.height != altura) return std::nullopt;
    return CopiaDe(bitmap);
  }

  // The scale of the print raster of a bitmap file (kPastaImpressao beside it); 0 when it has
  // none that is a whole multiple of at least 2 of the bitmap's size.
  int Escala(const std::filesystem::path& arquivo) {
    const richdoc::Image& bitmap = Bitmap(arquivo);
    const std::vector<std::uint8_t>* png = Png(arquivo);
    if (bitmap.width <= 0 || png == nullptr) return 0;
    try {
      const richdoc::PictureSize tamanho = richdoc::ReadPngSize(*png);
      const int escala = tamanho.width / bitmap.width;
      return escala >= 2 && tamanho.width == bitmap.width * escala && tamanho.height == bitmap.height * escala ? escala
                                                                                                               : 0;
    } catch (const richdoc::PictureError&) {
      return 0;
    }
  }

  // The print raster of a bitmap file at `escala` times its size; null when there is none of
  // that size.
  const richdoc::Image* Raster(const std::filesystem::path& arquivo, int escala) {
    PrepararRasters({arquivo}, escala);
    const std::optional<richdoc::Image>& raster = rasters_.at(arquivo);
    return raster ? &*raster : nullptr;
  }

  // Whether the print raster of a bitmap file at `escala` decodes whole: as the process knows it,
  // else decoded (Raster).
  bool RasterLegivel(const std::filesystem::path& arquivo, int escala) {
    return RasterSabidoLegivel(arquivo) || Raster(arquivo, escala) != nullptr;
  }

  // Whether the process knows the print raster of the file to decode whole.
  bool RasterSabidoLegivel(const std::filesystem::path& arquivo) {
    const std::vector<std::uint8_t>* png = Png(arquivo);
    return png != nullptr && FigurasDoProcesso::Instancia().RasterLegivel(arquivo, png) == true;
  }

  // The print raster of a file handed over when it is `largura` x `altura` pixels (Raster finds
  // none for it afterwards); nothing when there is none of that size.
  std::optional<richdoc::Image> TomarRaster(const std::filesystem::path& arquivo, int escala, int largura, int altura) {
    const richdoc::Image* raster = Raster(arquivo, escala);
    if (raster == nullptr || raster->width != largura || raster->height != altura) return std::nullopt;
    return std::exchange(rasters_[arquivo], std::nullopt);
  }

  // The bytes of the print raster file of a bitmap file; null when it has none.
  const std::vector<std::uint8_t>* Png(const std::filesystem::path& arquivo) {
    auto [entrada, nova] = pngs_.try_emplace(arquivo);
    if (nova && !arquivo.empty()) entrada->second = FigurasDoProcesso::Instancia().Png(arquivo);
    return entrada->second.get();
  }

  // Starts decoding the print rasters of the files, whatever their scale, on the shared threads
  // while the caller goes on; PrepararRasters takes them.
  void IniciarRasters(const std::vector<std::filesystem::path>& arquivos) {
    std::vector<std::filesystem::path> novos;
    for (const std::filesystem::path& arquivo : arquivos) {
      const auto ja = [&](const std::vector<std::filesystem::path>& lista) {
        return std::find(lista.begin(), lista.end(), arquivo) != lista.end();
      };
      if (rasters_.contains(arquivo) || decodificados_.contains(arquivo) || ja(emLeitura_) || ja(novos)) continue;
      if (Png(arquivo) != nullptr) novos.push_back(arquivo);
    }
    if (novos.empty()) return;
    TerminarLeitura();
    std::vector<std::span<const std::uint8_t>> pngs;
    for (const std::filesystem::path& arquivo : novos) pngs.emplace_back(*Png(arquivo));
    leitura_ = std::make_unique<richdoc::PngReading>(pngs);
    emLeitura_ = std::move(novos);
  }

  // The print rasters at `escala` of the files that a drawing will ask for one by one (a sketch
  // and the pictures drawn over it), decoded at once, together; nothing for a file without one of
  // that size.
  void PrepararRasters(const std::vector<std::filesystem::path>& arquivos, int escala) {
    IniciarRasters(arquivos);
    TerminarLeitura();
    for (const std::filesystem::path& arquivo : arquivos) {
      if (rasters_.contains(arquivo)) continue;
      std::optional<richdoc::Image> raster;
      if (const auto decodificado = decodificados_.find(arquivo); decodificado != decodificados_.end()) {
        raster = std::move(decodificado->second);
        decodificados_.erase(decodificado);
      }
      const richdoc::Image& bitmap = Bitmap(arquivo);
      if (raster && (bitmap.width <= 0 || raster->width != bitmap.width * escala || raster->height != bitmap.height * escala))
        raster.reset();
      rasters_.emplace(arquivo, std::move(raster));
    }
  }

 private:
  // The files being decoded, and those decoded at any scale that PrepararRasters has not taken;
  // the process learns whether each decodes whole.
  void TerminarLeitura() {
    if (!leitura_) return;
    for (std::size_t i = 0; i < emLeitura_.size(); ++i) {
      std::optional<richdoc::Image> raster = leitura_->Take(i);
      FigurasDoProcesso::Instancia().GuardarRasterLegivel(emLeitura_[i], Png(emLeitura_[i]), raster.has_value());
      decodificados_[emLeitura_[i]] = std::move(raster);
    }
    leitura_.reset();
    emLeitura_.clear();
  }

  std::map<std::filesystem::path, std::shared_ptr<const richdoc::Image>> bitmaps_;
  std::map<std::filesystem::path, std::shared_ptr<const std::vector<std::uint8_t>>> pngs_;
  std::map<std::filesystem::path, std::optional<richdoc::Image>> rasters_;  // each at the one scale asked
  std::map<std::filesystem::path, std::optional<richdoc::Image>> decodificados_;
  std::vector<std::filesystem::path> emLeitura_;   // the files of leitura_, in order
  std::unique_ptr<richdoc::PngReading> leitura_;   // last: done before the bytes it reads go
};

void Desenhar(richdoc::Image& destino, const richdoc::Image& origem, int x, int y) {
  // The columns of the source inside the destination, copied row by row.
  const int c0 = std::max(0, -x);
  const int c1 = std::min(origem.width, destino.width - x);
  if (c0 >= c1) return;
  const std::size_t bytes = static_cast<std::size_t>(c1 - c0) * 3;
  for (int linha = 0; linha < origem.height; ++linha) {
    const int yd = y + linha;
    if (yd < 0 || yd >= destino.height) continue;
    const std::size_t de = (static_cast<std::size_t>(linha) * origem.width + c0) * 3;
    const std::size_t para = (static_cast<std::size_t>(yd) * destino.width + (x + c0)) * 3;
    std::copy_n(origem.rgb.data() + de, bytes, destino.rgb.data() + para);
  }
}

void Preencher(richdoc::Image& destino, const vcl::TRect& retangulo, vcl::TColor cor) {
  if (vcl::IsSystemColor(cor) || cor == vcl::clNone || cor == vcl::clDefault) return;
  const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(vcl::GetRValue(cor)),
                               static_cast<std::uint8_t>(vcl::GetGValue(cor)),
                               static_cast<std::uint8_t>(vcl::GetBValue(cor))};
  const int x0 = std::max(retangulo.Left, 0);
  const int x1 = std::min(retangulo.Right, destino.width);
  const int y0 = std::max(retangulo.Top, 0);
  const int y1 = std::min(retangulo.Bottom, destino.height);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      std::copy_n(rgb, 3, destino.rgb.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * destino.width + x) * 3));
    }
  }
}

void EscreverInteiro(std::vector<std::uint8_t>& saida, std::uint32_t valor, int bytes) {
  for (int k = 0; k < bytes; ++k) saida.push_back(static_cast<std::uint8_t>((valor >> (8 * k)) & 0xFF));
}

}  // namespace

namespace {

// The control's drawing at `escala` times its size, each picture file's pixels given by `ler`
// (null: none); an empty image when a picture the drawing needs cannot be read at that scale (the
// screen scale reads every BMP, a missing one draws nothing).
template <class Ler, class Tomar>
richdoc::Image Compor(const vcl::TImage& imagem, int escala, Ler ler, Tomar tomar) {
  const vcl::TPicture& figura = imagem.Picture();
  const auto& operacoes = imagem.Canvas().Operations();
  int largura = 0;
  int altura = 0;
  if (!figura.Empty()) {
    largura = figura.Width();
    altura = figura.Height();
  } else if (!operacoes.empty()) {
    largura = imagem.Width();
    altura = imagem.Height();
  }
  if (largura <= 0 || altura <= 0) return {};

  // What fills the drawing from its corner first: its picture, or without one the first operation
  // that draws pixels when it draws a picture file at the corner. When no other operation draws
  // that file, its pixels of the drawing's size are taken over as they are rather than copied onto
  // white (a sketch is mostly one raster of the whole drawing with a few details over it).
  const vcl::TCanvasOperation* primeira = nullptr;  // the operation that draws `base`, if one does
  std::filesystem::path base;
  if (!figura.Empty()) {
    base = figura.FileName();
  } else {
    const auto desenha = std::find_if(operacoes.begin(), operacoes.end(), [](const vcl::TCanvasOperation& o) {
      return o.kind != vcl::TCanvasOperation::Kind::Text;
    });
    if (desenha != operacoes.end() && desenha->kind == vcl::TCanvasOperation::Kind::Picture && desenha->x == 0 &&
        desenha->y == 0) {
      primeira = &*desenha;
      base = primeira->pictureFile;
    }
  }
  const bool repetida = std::any_of(operacoes.begin(), operacoes.end(), [&](const vcl::TCanvasOperation& o) {
    return &o != primeira && o.kind == vcl::TCanvasOperation::Kind::Picture && o.pictureFile == base;
  });
  richdoc::Image pixels;
  if (!base.empty() && !repetida) {
    if (std::optional<richdoc::Image> tomado = tomar(base, largura * escala, altura * escala))
      pixels = std::move(*tomado);
  }
  const bool tomada = pixels.width > 0;
  if (!tomada) {
    pixels.width = largura * escala;
    pixels.height = altura * escala;
    pixels.rgb.assign(static_cast<std::size_t>(pixels.width) * pixels.height * 3, 255);
  }
  const auto desenhar = [&](const std::filesystem::path& arquivo, int x, int y) {
    const richdoc::Image* origem = ler(arquivo);
    if (origem != nullptr) Desenhar(pixels, *origem, x * escala, y * escala);
    return origem != nullptr;
  };
  if (!figura.Empty() && !tomada && !desenhar(figura.FileName(), 0, 0)) return {};
  for (const vcl::TCanvasOperation& o : operacoes) {
    const vcl::TCanvasOperation* operacao = &o;
    if (tomada && operacao == primeira) continue;
    switch (operacao->kind) {
      case vcl::TCanvasOperation::Kind::Picture:
        if (!desenhar(operacao->pictureFile, operacao->x, operacao->y)) return {};
        break;
      case vcl::TCanvasOperation::Kind::FillRect: {
        const vcl::TRect& r = operacao->rect;
        Preencher(pixels, {r.Left * escala, r.Top * escala, r.Right * escala, r.Bottom * escala}, operacao->brushColor);
        break;
      }
      case vcl::TCanvasOperation::Kind::Text:
        break;
    }
  }
  return pixels;
}

// The first picture file of the control, whose print raster gives the scale of its print form.
std::filesystem::path PrimeiraFigura(const vcl::TImage& imagem) {
  std::filesystem::path arquivo = imagem.Picture().FileName();
  for (const vcl::TCanvasOperation& operacao : imagem.Canvas().Operations()) {
    if (!arquivo.empty()) break;
    if (operacao.kind == vcl::TCanvasOperation::Kind::Picture) arquivo = operacao.pictureFile;
  }
  return arquivo;
}

// The picture file that is the whole drawing by itself: the control's picture with nothing drawn
// on its canvas, or without one the only thing its canvas draws, a picture at the corner (texts
// draw no pixels). Nothing for any other drawing.
std::optional<std::filesystem::path> FiguraUnica(const vcl::TImage& imagem) {
  const vcl::TCanvasOperation* desenha = nullptr;
  for (const vcl::TCanvasOperation& operacao : imagem.Canvas().Operations()) {
    if (operacao.kind == vcl::TCanvasOperation::Kind::Text) continue;
    if (desenha != nullptr) return std::nullopt;
    desenha = &operacao;
  }
  if (!imagem.Picture().Empty()) {
    if (desenha != nullptr) return std::nullopt;
    return imagem.Picture().FileName();
  }
  if (desenha == nullptr || desenha->kind != vcl::TCanvasOperation::Kind::Picture || desenha->x != 0 || desenha->y != 0)
    return std::nullopt;
  return desenha->pictureFile;
}

// The print form of a drawing that is one picture file whose print raster covers it exactly, as
// that raster's PNG file stands: the pixels NoPapel would compose are the raster's own, so the
// file needs no encoding again. The raster has a scale (Escala: a whole multiple of the bitmap)
// and the bitmap is the drawing's size. Nothing when the drawing is any other, when the file is not
// a plain RGB PNG (whose colours a reader might show otherwise than ReadPng), or when its image
// data does not decode whole: chunks whose checksums hold may still carry a damaged deflate
// stream, which a word processor shows as no picture at all.
std::optional<std::vector<std::uint8_t>> PngGuardado(const vcl::TImage& imagem, LeitorDeFiguras& leitor) {
  const std::optional<std::filesystem::path> arquivo = FiguraUnica(imagem);
  if (!arquivo || leitor.Escala(*arquivo) < 2) return std::nullopt;
  const vcl::TPicture& figura = imagem.Picture();
  const int largura = figura.Empty() ? imagem.Width() : figura.Width();
  const int altura = figura.Empty() ? imagem.Height() : figura.Height();
  const richdoc::Image& bitmap = leitor.Bitmap(*arquivo);
  const std::vector<std::uint8_t>* png = leitor.Png(*arquivo);
  if (bitmap.width != largura || bitmap.height != altura || !richdoc::IsPlainRgbPng(*png)) return std::nullopt;
  if (!leitor.RasterLegivel(*arquivo, leitor.Escala(*arquivo))) return std::nullopt;
  return *png;
}

richdoc::Image NaTela(const vcl::TImage& imagem, LeitorDeFiguras& leitor) {
  // The sizes of the bitmaps stay with the reader: the print form takes them.
  return Compor(
      imagem, 1, [&leitor](const std::filesystem::path& arquivo) { return &leitor.Bitmap(arquivo); },
      [&leitor](const std::filesystem::path& arquivo, int largura, int altura) {
        return leitor.TomarBitmap(arquivo, largura, altura);
      });
}

// The picture files the drawing draws, in order (a file drawn twice is there twice).
std::vector<std::filesystem::path> ArquivosDasFiguras(const vcl::TImage& imagem) {
  std::vector<std::filesystem::path> arquivos;
  if (!imagem.Picture().Empty()) arquivos.push_back(imagem.Picture().FileName());
  for (const vcl::TCanvasOperation& operacao : imagem.Canvas().Operations()) {
    if (operacao.kind == vcl::TCanvasOperation::Kind::Picture) arquivos.push_back(operacao.pictureFile);
  }
  return arquivos;
}

richdoc::Image NoPapel(const vcl::TImage& imagem, int escala, LeitorDeFiguras& leitor) {
  if (escala < 2) return {};
  leitor.PrepararRasters(ArquivosDasFiguras(imagem), escala);
  return Compor(
      imagem, escala, [&leitor, escala](const std::filesystem::path& arquivo) { return leitor.Raster(arquivo, escala); },
      [&leitor, escala](const std::filesystem::path& arquivo, int largura, int altura) {
        return leitor.TomarRaster(arquivo, escala, largura, altura);
      });
}

}  // namespace

richdoc::Image PixelsDaImagem(const vcl::TImage& imagem) {
  LeitorDeFiguras leitor;
  return NaTela(imagem, leitor);
}

richdoc::Image PixelsDeImpressao(const vcl::TImage& imagem, int escala) {
  LeitorDeFiguras leitor;
  return NoPapel(imagem, escala, leitor);
}

int EscalaDeImpressao(const vcl::TImage& imagem) {
  LeitorDeFiguras leitor;
  return leitor.Escala(PrimeiraFigura(imagem));
}

bool ImpressaoPrevista(const std::filesystem::path& bitmap) {
  if (bitmap.empty()) return false;
  std::error_code erro;
  return std::filesystem::is_directory(bitmap.parent_path() / kPastaImpressao, erro) &&
         FigurasDoProcesso::Instancia().Bitmap(bitmap)->width > 0;
}

std::optional<std::vector<std::uint8_t>> RasterDeImpressao(const std::filesystem::path& bitmap) {
  LeitorDeFiguras leitor;
  const int escala = leitor.Escala(bitmap);
  if (escala < 2 || !leitor.RasterLegivel(bitmap, escala)) return std::nullopt;
  return *leitor.Png(bitmap);
}

PixelsDoRelatorio PixelsParaRelatorio(const vcl::TImage& imagem) {
  LeitorDeFiguras leitor;
  PixelsDoRelatorio pixels;
  // The print rasters are decoded while the screen form is drawn; a drawing that is one picture
  // whose raster is known to decode whole prints that raster's file and decodes none.
  const std::optional<std::filesystem::path> unica = FiguraUnica(imagem);
  if (!unica || !leitor.RasterSabidoLegivel(*unica)) leitor.IniciarRasters(ArquivosDasFiguras(imagem));
  pixels.tela = NaTela(imagem, leitor);
  if (pixels.tela.width <= 0) return pixels;
  pixels.impressaoEsperada = leitor.Escala(PrimeiraFigura(imagem)) >= 2 || ImpressaoPrevista(PrimeiraFigura(imagem));
  if (std::optional<std::vector<std::uint8_t>> png = PngGuardado(imagem, leitor)) {
    pixels.pngImpressao = std::move(*png);
  } else {
    pixels.impressao = NoPapel(imagem, leitor.Escala(PrimeiraFigura(imagem)), leitor);
  }
  return pixels;
}

ComposicaoDaImagem ComposicaoDe(const vcl::TImage& imagem) {
  ComposicaoDaImagem c;
  c.nome = imagem.Name();
  c.figura = imagem.Picture().FileName();
  c.larguraFigura = imagem.Picture().Width();
  c.alturaFigura = imagem.Picture().Height();
  c.largura = imagem.Width();
  c.altura = imagem.Height();
  for (const vcl::TCanvasOperation& o : imagem.Canvas().Operations()) {
    if (o.kind == vcl::TCanvasOperation::Kind::Text) continue;
    c.operacoes.push_back({o.kind, o.x, o.y, o.rect, o.brushColor, o.pictureFile});
  }
  return c;
}

bool SalvarBmp(const richdoc::Image& pixels, const std::filesystem::path& arquivo) {
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  const std::uint32_t linha = (static_cast<std::uint32_t>(pixels.width) * 3 + 3) & ~3u;
  const std::uint32_t dados = linha * static_cast<std::uint32_t>(pixels.height);
  std::vector<std::uint8_t> saida;
  saida.reserve(54 + dados);
  saida.push_back('B');
  saida.push_back('M');
  EscreverInteiro(saida, 54 + dados, 4);
  EscreverInteiro(saida, 0, 4);
  EscreverInteiro(saida, 54, 4);
  EscreverInteiro(saida, 40, 4);
  EscreverInteiro(saida, static_cast<std::uint32_t>(pixels.width), 4);
  EscreverInteiro(saida, static_cast<std::uint32_t>(pixels.height), 4);
  EscreverInteiro(saida, 1, 2);
  EscreverInteiro(saida, 24, 2);
  EscreverInteiro(saida, 0, 4);
  EscreverInteiro(saida, dados, 4);
  EscreverInteiro(saida, 3780, 4);  // 96 pixels per inch
  EscreverInteiro(saida, 3780, 4);
  EscreverInteiro(saida, 0, 4);
  EscreverInteiro(saida, 0, 4);
  // Rows bottom-up, blue-green-red, each padded to four bytes.
  for (int y = pixels.height - 1; y >= 0; --y) {
    const std::size_t inicio = static_cast<std::size_t>(y) * pixels.width * 3;
    for (int x = 0; x < pixels.width; ++x) {
      const std::size_t p = inicio + static_cast<std::size_t>(x) * 3;
      saida.push_back(pixels.rgb[p + 2]);
      saida.push_back(pixels.rgb[p + 1]);
      saida.push_back(pixels.rgb[p]);
    }
    for (std::uint32_t k = static_cast<std::uint32_t>(pixels.width) * 3; k < linha; ++k) saida.push_back(0);
  }
  return sys::WriteFileAtomically(
      arquivo, std::string_view(reinterpret_cast<const char*>(saida.data()), saida.size()));
}

}  // namespace pelvarn
