#pragma once
// Stroke fonts of the drawings.
//
// Texts of a drawing are shown on screen, on paper and in thumbnails with vector stroke fonts, not
// with the system's fonts, so that they look the same everywhere and scale with the drawing. A
// `CCvCadFont` holds one font: for each of the 256 character codes (Windows-1252) an ordered list
// of line strokes and pen moves, read from a small text file (`Fonts/txt.cv_fonte`,
// `Fonts/romans.cv_fonte` in the library's folder).
//
// Font file, one command a line, the first character says which:
//   X <scale>             the font scale (font units to text units)
//   S <code>              the following lines fill the glyph of that code (0..255; others skipped)
//   L <x1> <y1> <x2> <y2> a line stroke
//   M <dx> <dy>           a pen move; every glyph ends with the move that advances to the next one
// Numbers are written with '.', whatever the locale.
//
// Nothing here draws: the layout hands line strips to a `CCvStrokeSink` (the OpenGL view turns
// them into GL line strips) and pen moves in whole pixels to a `CCvCanvas` (printing and
// thumbnails), so the drawing model stays free of any toolkit.
//
// Texts may come as UTF-8 (the program's own texts) or as Windows-1252 bytes (texts read from DXF
// files); `TextoCp1252` turns either into the character codes the fonts are indexed by, and the two
// layouts below apply it to the text they are given.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn {

class CMath;

// Receives the line strips of a text laid out for the screen, in text units: font units times
// the font scale, from the text's origin at the baseline, x to the right and y up.
class CCvStrokeSink {
 public:
  virtual ~CCvStrokeSink() = default;
  virtual void BeginStrip(float x, float y) = 0;
  virtual void AddVertex(float x, float y) = 0;
  virtual void EndStrip() = 0;
};

// The pen of a printing or thumbnail canvas, in whole pixels.
class CCvCanvas {
 public:
  virtual ~CCvCanvas() = default;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
};

class CCvCadFont {
 public:
  // One command of a glyph: a line from (x1, y1) to (x2, y2), or a move of the pen origin by
  // (x1, y1) (x2 and y2 unused).
  struct CCvFontCommand {
    int kind = kLine;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
  };
  static constexpr int kLine = 1;
  static constexpr int kMove = 2;

  CCvCadFont() = default;

  // Reads a font file into this font. False, with nothing changed, when the file cannot be
  // opened. Commands are appended to what the glyphs already hold.
  bool Carrega(const std::string& path);

  // Lays out the text for the screen: strokes that continue where the previous one ended join
  // into one strip; a move ends the current strip. Bytes whose glyph is empty draw nothing and do
  // not advance.
  void DesenhaGL(std::string_view text, CCvStrokeSink& sink) const;

  // Draws the text on a canvas through the matrix m (a 4 x 4 transform from text units to
  // pixels); m is post-multiplied by the font scale and by every move, so it is changed.
  void DesenhaCanvas(CCvCanvas& canvas, std::string_view text, CMath& m) const;

  // For each code, the x of the glyph's last move times the font scale (0 without a move): the
  // advance widths with which texts are measured.
  void Larguras(float widths[256]) const;

  float Escala() const { return escala_; }
  const std::vector<CCvFontCommand>& Glifo(unsigned char code) const { return glifos_[code]; }

 private:
  std::array<std::vector<CCvFontCommand>, 256> glifos_;
  float escala_ = 1.0f;
};

// The two stroke fonts of the drawings.
inline constexpr int kFonteTxt = 0;     // "txt": font 0, the default of texts and measurements
inline constexpr int kFonteRomans = 1;  // "romans": font 1

// File name of each font inside the library's `Fonts` folder.
inline constexpr std::string_view kArquivoFonteTxt = "txt.cv_fonte";
inline constexpr std::string_view kArquivoFonteRomans = "romans.cv_fonte";

// The shared tables of glyph advance widths (one per font, 256 codes each) with which every
// drawing measures its texts. The detailing window fills them from its fonts when it opens
// (`CCvCadFont::Larguras`); until then every width is 0. A font number other than 0 or 1 is
// ignored.
void DefineLargurasDaFonte(int fonte, const float widths[256]);

// The width table entry of a character code of a font (0 or 1): 0 for a code outside 0..255 or
// another font. A negative code (a signed char above 127) counts as code + 256.
float GlyphWidth(int code, int fonte);

// The advance of a digit of the stroke fonts in text heights (20 font units over a cap height of 21).
inline constexpr float kAvancoDoAlgarismo = 20.0f / 21.0f;

// The advance of a character code in text heights, as drawn: the font's width table once it has
// been given, otherwise the advance of a digit, so that a drawing built without the window (a
// batch run, a test) still measures its texts.
float TextAdvance(int code, int fonte);

// The advances of a line's characters summed, in text heights (a line of text, read as
// TextoCp1252 reads it).
double LineAdvances(std::string_view line, int fonte);

// The text as Windows-1252 character codes: a text that is valid UTF-8 is converted (characters
// outside the code page become '?'), any other text is taken as Windows-1252 already. Plain ASCII
// is the same either way.
std::string TextoCp1252(std::string_view text);

}  // namespace pelvarn
