#pragma once
// Fonts, brushes, pens, pictures and the drawing canvas of an image.
//
// A picture is a file (BMP or PNG) read from disk: the model knows its size, and for BMP files
// also its pixels (Pixel), so that code can ask a picture's colour at a point. Drawing on an
// image's canvas (text, other pictures, filled rectangles) is kept as a list of operations over
// the picture, which the view paints; the model does not render.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/FileStamp.h"
#include "platform/vcl/Types.h"

namespace pelvarn::vcl {

class TFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  // Size in points; the view shows 1 point as 96/72 pixels, as the Windows program did at its
  // normal resolution.
  int Size() const { return size_; }
  void SetSize(int size);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  void Assign(const TFont& other);
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.name_ == b.name_ && a.size_ == b.size_ && a.color_ == b.color_ && a.style_ == b.style_;
  }

  // Called after every change; the owning control uses it.
  std::function<void()> OnChange;

 private:
  void Changed();
  std::string name_ = "Tahoma";
  int size_ = 8;
  TColor color_ = clWindowText;
  TFontStyles style_;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  std::function<void()> OnChange;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = TBrushStyle::bsSolid;
};

class TPen {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);
  std::function<void()> OnChange;

 private:
  TPenMode mode_ = pmCopy;
  TColor color_ = clBlack;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};

class TPicture {
 public:
  // Reads a BMP or PNG file. Throws EFOpenError when the file cannot be opened and
  // EInvalidGraphic when it is no picture of these kinds; the picture is unchanged then.
  // Only the file's header is read: its colours are read when first asked for (Pixel), from the
  // file as it was loaded (a file changed or removed since then gives no colours, as the view
  // then no longer shows it). A file the picture holds already, unchanged on disk (same file,
  // size and times), is not read again; OnChange fires all the same.
  void LoadFromFile(const std::filesystem::path& path);
  void Clear();
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The file the picture came from; empty when it is empty.
  const std::filesystem::path& FileName() const { return fileName_; }
  // The colour at (x, y) for a BMP picture; nothing outside the picture or for other formats.
  std::optional<TColor> Pixel(int x, int y) const;
  void Assign(const TPicture& other);

  std::function<void()> OnChange;

 private:
  std::filesystem::path fileName_;
  sys::FileStamp stamp_;
  int width_ = 0;
  int height_ = 0;
  bool bmp_ = false;
  mutable bool decoded_ = false;        // BMP only: the colours were read
  mutable std::vector<TColor> pixels_;  // BMP only, rows from the top, once decoded
};

// What was drawn on an image's canvas, in order, over its picture.
struct TCanvasOperation {
  enum class Kind { Text, Picture, FillRect };
  Kind kind = Kind::Text;
  int x = 0;                 // Text, Picture: top left corner
  int y = 0;
  std::string text;          // Text
  TFont font;                // Text
  bool opaque = false;       // Text: the text cell is filled with brushColor
  TColor brushColor = clWhite;  // Text (opaque), FillRect
  TRect rect;                // FillRect
  std::filesystem::path pictureFile;  // Picture
};

class TCanvas {
 public:
  TFont& Font() { return font_; }
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }
  // Writes a text with its top left corner at (x, y), in the canvas font; the text cell is
  // filled with the brush colour unless the brush style is bsClear.
  void TextOut(int x, int y, const std::string& text);
  // Draws a picture (its file) with its top left corner at (x, y).
  void Draw(int x, int y, const TPicture& picture);
  void FillRect(const TRect& rect);
  // Forgets everything drawn.
  void Clear();
  const std::vector<TCanvasOperation>& Operations() const { return operations_; }

  std::function<void()> OnChange;

 private:
  void Changed();
  TFont font_;
  TBrush brush_;
  TPen pen_;
  std::vector<TCanvasOperation> operations_;
};

}  // namespace pelvarn::vcl
