#include "platform/vcl/Graphics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/vcl/Exceptions.h"

namespace pelvarn::vcl {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t U16(Bytes b, std::size_t at) {
  return at + 2 <= b.size() ? std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) : 0;
}
std::uint32_t U32(Bytes b, std::size_t at) {
  return at + 4 <= b.size() ? U16(b, at) | (U16(b, at + 2) << 16) : 0;
}
std::uint32_t BigU32(Bytes b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
}

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;  // empty when only the size is known
};

// The value of a masked channel scaled to 0..255.
int MaskedChannel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  std::uint32_t m = mask >> shift;
  std::uint32_t v = (value & mask) >> shift;
  return static_cast<int>(v * 255u / m);
}

// Reads the size from the header; with `pixels` also the colours (uncompressed BMP only).
bool DecodeBmp(Bytes b, Decoded& out, bool pixels) {
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
  std::uint32_t dataOffset = U32(b, 10);
  std::uint32_t headerSize = U32(b, 14);
  int width = 0, height = 0, bpp = 0;
  std::uint32_t compression = 0, colorsUsed = 0;
  std::size_t paletteEntry = 4;
  if (headerSize == 12) {
    width = static_cast<std::int16_t>(U16(b, 18));
    height = static_cast<std::int16_t>(U16(b, 20));
    bpp = static_cast<int>(U16(b, 24));
    paletteEntry = 3;
  } else if (headerSize >= 40 && b.size() >= 54) {
    width = static_cast<std::int32_t>(U32(b, 18));
    height = static_cast<std::int32_t>(U32(b, 22));
    bpp = static_cast<int>(U16(b, 28));
    compression = U32(b, 30);
    colorsUsed = U32(b, 46);
  } else {
    return false;
  }
  bool topDown = height < 0;
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return false;
  out.width = width;
  out.height = height;
  if (!pixels) return true;

  std::uint32_t masks[3] = {0, 0, 0};
  if (compression == 3 /* bit fields */) {
    std::size_t at = headerSize >= 52 ? 40 + 14 : 14 + headerSize;
    masks[0] = U32(b, at);
    masks[1] = U32(b, at + 4);
    masks[2] = U32(b, at + 8);
  } else if (compression != 0) {
    return true;  // compressed: size only
  } else if (bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else if (bpp == 32) {
    masks[0] = 0x00FF0000;
    masks[1] = 0x0000FF00;
    masks[2] = 0x000000FF;
  }

  std::vector<TColor> palette;
  if (bpp <= 8) {
    std::size_t count = colorsUsed ? colorsUsed : (std::size_t{1} << bpp);
    std::size_t at = 14 + headerSize;
    for (std::size_t i = 0; i < count && at + 3 <= b.size(); ++i, at += paletteEntry)
      palette.push_back(RGB(b[at + 2], b[at + 1], b[at]));
  }
  std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  if (dataOffset + stride * static_cast<std::size_t>(height) > b.size()) return true;  // size only

  out.pixels.assign(static_cast<std::size_t>(width) * height, clBlack);
  for (int y = 0; y < height; ++y) {
    std::size_t row = dataOffset + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      TColor c = clBlack;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          std::size_t bit = static_cast<std::size_t>(x) * bpp;
          unsigned byte = b[row + bit / 8];
          unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          c = index < palette.size() ? palette[index] : clBlack;
          break;
        }
        case 16: {
          std::uint32_t v = U16(b, row + static_cast<std::size_t>(x) * 2);
          c = RGB(MaskedChannel(v, masks[0]), MaskedChannel(v, masks[1]), MaskedChannel(v, masks[2]));
          break;
        }
        case 24: {
          std::size_t at = row + static_cast<std::size_t>(x) * 3;
          c = RGB(b[at + 2], b[at + 1], b[at]);
          break;
        }
        case 32: {
          std::uint32_t v = U32(b, row + static_cast<std::size_t>(x) * 4);
          c = RGB(MaskedChannel(v, masks[0]), MaskedChannel(v, masks[1]), MaskedChannel(v, masks[2]));
          break;
        }
        default:
          out.pixels.clear();
          return true;
      }
      out.pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
  }
  return true;
}

// PNG and JPEG pictures are shown by the view from their file: only their size is read here.
bool DecodePng(Bytes b, Decoded& out) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return false;
  out.width = static_cast<int>(BigU32(b, 16));
  out.height = static_cast<int>(BigU32(b, 20));
  return out.width > 0 && out.height > 0;
}

bool DecodeJpeg(Bytes b, Decoded& out) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  std::size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return false;
    unsigned marker = b[i + 1];
    std::size_t length = (std::size_t(b[i + 2]) << 8) | b[i + 3];
    if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      out.height = (int(b[i + 5]) << 8) | b[i + 6];
      out.width = (int(b[i + 7]) << 8) | b[i + 8];
      return out.width > 0 && out.height > 0;
    }
    i += 2 + length;
  }
  return false;
}

bool IsJpeg(Bytes b) { return b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8; }

// A file kept open for the time it is read.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Up to `count` bytes from the start of the file into `into`; how many were read, or nothing on
// a read error.
std::optional<std::size_t> ReadFront(int fd, unsigned char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, into + done, count - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// The header of a picture file: as much of it as its kind needs to say its size.
constexpr std::size_t kHeaderBytes = 4096;

}  // namespace

// ---------------------------------------------------------------------------------------------
void TFont::Changed() {
  if (OnChange) OnChange();
}
void TFont::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  Changed();
}
void TFont::SetSize(int size) {
  if (size == size_) return;
  size_ = size;
  Changed();
}
void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}
void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}
void TFont::Assign(const TFont& other) {
  if (*this == other) return;
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
}

void TBrush::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (OnChange) OnChange();
}
void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  if (OnChange) OnChange();
}

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  if (OnChange) OnChange();
}
void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  if (OnChange) OnChange();
}
void TPen::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  if (OnChange) OnChange();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (OnChange) OnChange();
}

// ---------------------------------------------------------------------------------------------
void TPicture::LoadFromFile(const std::filesystem::path& path) {
  const auto cannotOpen = [&path] { return EFOpenError("Cannot open file \"" + path.string() + "\""); };
  if (stamp_.settled && path == fileName_ && sys::StampOfFile(path) == stamp_) {
    if (OnChange) OnChange();  // the same picture, shown anew
    return;
  }
  OpenFile file(path);
  struct stat st {};
  if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || S_ISDIR(st.st_mode)) throw cannotOpen();
  const sys::FileStamp stamp = sys::StampOfStatus(st);
  unsigned char head[kHeaderBytes];
  const std::optional<std::size_t> headSize = ReadFront(file.get(), head, sizeof head);
  if (!headSize) throw cannotOpen();
  Decoded d;
  Bytes front(head, *headSize);
  const bool bmp = DecodeBmp(front, d, false);
  bool known = bmp || DecodePng(front, d) || DecodeJpeg(front, d);
  if (!known && IsJpeg(front) && *headSize == sizeof head) {
    // The frame header of a JPEG file may come after long metadata: the whole file then.
    const std::size_t size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
    auto whole = std::make_unique_for_overwrite<unsigned char[]>(size);
    const std::optional<std::size_t> read = ReadFront(file.get(), whole.get(), size);
    if (!read) throw cannotOpen();
    known = DecodeJpeg(Bytes(whole.get(), *read), d);
  }
  if (!known) throw EInvalidGraphic("Unknown picture file format: \"" + path.string() + "\"");
  fileName_ = path;
  stamp_ = stamp;
  width_ = d.width;
  height_ = d.height;
  bmp_ = bmp;
  decoded_ = false;
  pixels_.clear();
  if (OnChange) OnChange();
}

void TPicture::Clear() {
  if (Empty() && fileName_.empty()) return;
  fileName_.clear();
  stamp_ = {};
  width_ = height_ = 0;
  bmp_ = false;
  decoded_ = false;
  pixels_.clear();
  if (OnChange) OnChange();
}

std::optional<TColor> TPicture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  if (bmp_ && !decoded_) {
    // The colours of the file as it was loaded: a file changed since then has colours of another
    // picture, which this one does not know.
    decoded_ = true;
    OpenFile file(fileName_);
    struct stat st {};
    if (file.get() >= 0 && ::fstat(file.get(), &st) == 0 && sys::StampOfStatus(st) == stamp_) {
      const std::size_t size = static_cast<std::size_t>(std::max<off_t>(st.st_size, 0));
      auto bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
      if (const std::optional<std::size_t> read = ReadFront(file.get(), bytes.get(), size)) {
        Decoded d;
        if (DecodeBmp(Bytes(bytes.get(), *read), d, true) && d.width == width_ && d.height == height_)
          pixels_ = std::move(d.pixels);
      }
    }
  }
  if (pixels_.empty()) return std::nullopt;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void TPicture::Assign(const TPicture& other) {
  if (this == &other) return;
  fileName_ = other.fileName_;
  stamp_ = other.stamp_;
  width_ = other.width_;
  height_ = other.height_;
  bmp_ = other.bmp_;
  decoded_ = other.decoded_;
  pixels_ = other.pixels_;
  if (OnChange) OnChange();
}

// ---------------------------------------------------------------------------------------------
void TCanvas::Changed() {
  if (OnChange) OnChange();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  TCanvasOperation op;
  op.kind = TCanvasOperation::Kind::Text;
  op.x = x;
  op.y = y;
  op.text = text;
  op.font.Assign(font_);
  op.opaque = brush_.Style() != TBrushStyle::bsClear;
  op.brushColor = brush_.Color();
  operations_.push_back(std::move(op));
  Changed();
}

void TCanvas::Draw(int x, int y, const TPicture& picture) {
  if (picture.Empty()) return;
  TCanvasOperation op;
  op.kind = TCanvasOperation::Kind::Picture;
  op.x = x;
  op.y = y;
  op.pictureFile = picture.FileName();
  operations_.push_back(std::move(op));
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  TCanvasOperation op;
  op.kind = TCanvasOperation::Kind::FillRect;
  op.rect = rect;
  op.brushColor = brush_.Color();
  operations_.push_back(std::move(op));
  Changed();
}

void TCanvas::Clear() {
  if (operations_.empty()) return;
  operations_.clear();
  Changed();
}

}  // namespace pelvarn::vcl
