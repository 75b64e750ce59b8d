#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "vuzarod/drawing/CMath.h"
#include "vuzarod/drawing/StrokeFont.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

fs::path WriteFontFile(const std::string& name, const std::string& contents) {
  const fs::path dir = fs::path(PELVARN_TEST_OUTPUT_DIR) / "strokefont";
  fs::create_directories(dir);
  const fs::path path = dir / name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

struct Comando {
  int kind;
  float x1, y1, x2, y2;
};

// What one sink call saw: 'B' begin strip, 'V' vertex, 'E' end strip.
struct Chamada {
  char what;
  float x;
  float y;
};

class RecordingSink : public CCvStrokeSink {
 public:
  void BeginStrip(float x, float y) override { calls.push_back({'B', x, y}); }
  void AddVertex(float x, float y) override { calls.push_back({'V', x, y}); }
  void EndStrip() override { calls.push_back({'E', 0.0f, 0.0f}); }
  std::vector<Chamada> calls;
};

class RecordingCanvas : public CCvCanvas {
 public:
  void MoveTo(int x, int y) override { calls.push_back({'M', static_cast<float>(x), static_cast<float>(y)}); }
  void LineTo(int x, int y) override { calls.push_back({'L', static_cast<float>(x), static_cast<float>(y)}); }
  std::vector<Chamada> calls;
};

void ExpectCalls(const std::vector<Chamada>& got, const std::vector<Chamada>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].what, expected[i].what);
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-5);
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-5);
  }
}

// ---------------------------------------------------------------------------------------------
// Reading a font file

struct CasoLeitura {
  const char* nome;
  const char* arquivo;
  float escala;
  int codigo;                      // the glyph checked
  std::vector<Comando> esperado;  // its commands
};

void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class StrokeFontLeitura : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(StrokeFontLeitura, FillsTheGlyphsOfTheFile) {
  const CasoLeitura& caso = GetParam();
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(WriteFontFile(std::string(caso.nome) + ".cv_fonte", caso.arquivo).string()));
  EXPECT_FLOAT_EQ(font.Escala(), caso.escala);
  const auto& glifo = font.Glifo(static_cast<unsigned char>(caso.codigo));
  ASSERT_EQ(glifo.size(), caso.esperado.size());
  for (size_t i = 0; i < glifo.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(glifo[i].kind, caso.esperado[i].kind);
    EXPECT_FLOAT_EQ(glifo[i].x1, caso.esperado[i].x1);
    EXPECT_FLOAT_EQ(glifo[i].y1, caso.esperado[i].y1);
    EXPECT_FLOAT_EQ(glifo[i].x2, caso.esperado[i].x2);
    EXPECT_FLOAT_EQ(glifo[i].y2, caso.esperado[i].y2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StrokeFont, StrokeFontLeitura,
    ::testing::Values(
        CasoLeitura{"code_above_255_skipped",
                    "X 0.5\nS 300\nL 1 1 2 2\nM 3 0\nS 65\nL 0 0 4 8\nM 6 0\n", 0.5f, 65,
                    {{1, 0, 0, 4, 8}, {2, 6, 0, 0, 0}}},
        CasoLeitura{"code_300_adds_nothing_anywhere", "S 300\nL 1 1 2 2\nS 44\n", 1.0f, 44, {}},
        CasoLeitura{"negative_code_skipped", "S 66\nL 1 1 2 2\nS -1\nL 9 9 9 9\n", 1.0f, 66,
                    {{1, 1, 1, 2, 2}}},
        CasoLeitura{"lines_before_first_s_ignored_but_x",
                    "L 1 2 3 4\nM 5 0\nX 2.5\nS 70\nM 1 0\n", 2.5f, 70, {{2, 1, 0, 0, 0}}},
        CasoLeitura{"repeated_code_appends", "S 66\nL 0 0 1 1\nS 67\nM 9 0\nS 66\nM 2 0\n", 1.0f,
                    66, {{1, 0, 0, 1, 1}, {2, 2, 0, 0, 0}}},
        CasoLeitura{"tabs_and_crlf_separate_items", "S 66\r\nL\t0.5  -1.25\t3 4\r\nM 7\t0\r\n",
                    1.0f, 66, {{1, 0.5f, -1.25f, 3, 4}, {2, 7, 0, 0, 0}}},
        CasoLeitura{"unparsable_numbers_read_as_zero", "X abc\nS 66\nL a 2 b 4\nM x\n", 0.0f, 66,
                    {{1, 0, 2, 0, 4}, {2, 0, 0, 0, 0}}},
        CasoLeitura{"other_lines_ignored", "S 66\n# comment\nQ 1 2\n\nL 1 2 3 4\n", 1.0f, 66,
                    {{1, 1, 2, 3, 4}}},
        CasoLeitura{"decimal_point_whatever_the_locale", "X 0.047619\nS 66\nL 1.5 2.25 3 4\n",
                    0.047619f, 66, {{1, 1.5f, 2.25f, 3, 4}}}),
    [](const ::testing::TestParamInfo<CasoLeitura>& info) { return std::string(info.param.nome); });

TEST(StrokeFontLeituraArquivo, MissingFileLeavesTheFontUnchanged) {
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(WriteFontFile("keep.cv_fonte", "X 3\nS 65\nM 4 0\n").string()));
  EXPECT_FALSE(font.Carrega((fs::path(PELVARN_TEST_OUTPUT_DIR) / "strokefont" / "none.cv_fonte").string()));
  EXPECT_FLOAT_EQ(font.Escala(), 3.0f);
  ASSERT_EQ(font.Glifo('A').size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Screen layout

struct CasoTela {
  const char* nome;
  const char* arquivo;
  std::string texto;
  std::vector<Chamada> esperado;
};

void PrintTo(const CasoTela& c, std::ostream* os) { *os << c.nome; }

class StrokeFontTela : public ::testing::TestWithParam<CasoTela> {};

TEST_P(StrokeFontTela, LaysOutLineStrips) {
  const CasoTela& caso = GetParam();
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(WriteFontFile(std::string(caso.nome) + ".cv_fonte", caso.arquivo).string()));
  RecordingSink sink;
  font.DesenhaGL(caso.texto, sink);
  ExpectCalls(sink.calls, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    StrokeFont, StrokeFontTela,
    ::testing::Values(
        // The second stroke starts within 0.001 of the first one's end: one strip, 3 vertices.
        CasoTela{"joined_strokes", "S 65\nL 0 0 1 2\nL 1.0009 2 2 0\nM 3 0\n", "A",
                 {{'B', 0, 0}, {'V', 1, 2}, {'V', 2, 0}, {'E', 0, 0}}},
        CasoTela{"separate_strokes", "S 65\nL 0 0 1 2\nL 1.002 2 2 0\nM 3 0\n", "A",
                 {{'B', 0, 0}, {'V', 1, 2}, {'E', 0, 0}, {'B', 1.002f, 2}, {'V', 2, 0}, {'E', 0, 0}}},
        // Moves advance the origin; the scale applies to strokes and moves alike.
        CasoTela{"moves_and_scale", "X 2\nS 65\nL 0 0 0 1\nM 3 0\n", "AA",
                 {{'B', 0, 0}, {'V', 0, 2}, {'E', 0, 0}, {'B', 6, 0}, {'V', 6, 2}, {'E', 0, 0}}},
        // A byte without glyph draws nothing and does not advance.
        CasoTela{"empty_glyph_does_not_advance", "S 65\nL 0 0 1 0\nM 2 0\n", "A\x01" "A",
                 {{'B', 0, 0}, {'V', 1, 0}, {'E', 0, 0}, {'B', 2, 0}, {'V', 3, 0}, {'E', 0, 0}}},
        // A glyph's first stroke always starts a strip, even where the previous glyph ended.
        CasoTela{"first_stroke_of_glyph_starts_strip", "S 65\nL 0 0 1 0\nM 1 0\n", "AA",
                 {{'B', 0, 0}, {'V', 1, 0}, {'E', 0, 0}, {'B', 1, 0}, {'V', 2, 0}, {'E', 0, 0}}},
        // A glyph without a closing move still has its strip closed at the end of the text.
        CasoTela{"glyph_without_move_closed", "S 65\nL 0 0 1 1\n", "AA",
                 {{'B', 0, 0}, {'V', 1, 1}, {'E', 0, 0}, {'B', 0, 0}, {'V', 1, 1}, {'E', 0, 0}}},
        // A move inside a glyph ends the strip; the next stroke starts a new one even when it
        // starts where the pen stood.
        CasoTela{"move_inside_glyph", "S 65\nL 0 0 1 0\nM 0 0\nL 1 0 1 1\nM 2 0\n", "A",
                 {{'B', 0, 0}, {'V', 1, 0}, {'E', 0, 0}, {'B', 1, 0}, {'V', 1, 1}, {'E', 0, 0}}},
        // A UTF-8 text is drawn by its Windows-1252 codes.
        CasoTela{"utf8_text_by_cp1252_code", "S 199\nL 0 0 0 1\nM 1 0\n", "\xC3\x87",
                 {{'B', 0, 0}, {'V', 0, 1}, {'E', 0, 0}}}),
    [](const ::testing::TestParamInfo<CasoTela>& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------------------------------------
// Canvas layout

TEST(StrokeFontCanvas, TransformsTruncatesAndAdvancesTheMatrix) {
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(WriteFontFile("canvas.cv_fonte", "X 0.5\nS 65\nL 0 0 3 -3.5\nM 4 0\n").string()));
  CMath m(4, 4);
  m.SetIdentity();
  m.PostTranslate(10.0f, 20.0f, 0.0f);
  RecordingCanvas canvas;
  font.DesenhaCanvas(canvas, "AA", m);
  // First A: (0,0) -> (10,20); (3,-3.5)*0.5 = (1.5,-1.75) -> (11.5,18.25) -> (11,18).
  // Second A after the move of 4 (2 in text units): (12,20) and (13.5,18.25) -> (13,18).
  ExpectCalls(canvas.calls, {{'M', 10, 20}, {'L', 11, 18}, {'M', 12, 20}, {'L', 13, 18}});
  // The matrix was changed: the scale and both moves are in it.
  double x = 0.0, y = 0.0;
  m.TransformPoint(0.0, 0.0, 0.0, x, y);
  EXPECT_DOUBLE_EQ(x, 14.0);
  EXPECT_DOUBLE_EQ(y, 20.0);
}

TEST(StrokeFontCanvas, TruncatesTowardZero) {
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(WriteFontFile("canvas_neg.cv_fonte", "S 65\nL -1.7 -0.2 1.7 2.9\n").string()));
  CMath m(4, 4);
  m.SetIdentity();
  RecordingCanvas canvas;
  font.DesenhaCanvas(canvas, "A", m);
  ExpectCalls(canvas.calls, {{'M', -1, 0}, {'L', 1, 2}});
}

// ---------------------------------------------------------------------------------------------
// Widths

TEST(StrokeFontLarguras, LastMoveTimesScale) {
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(
      WriteFontFile("widths.cv_fonte", "X 2\nS 65\nM 5 0\nL 0 0 1 1\nM 7 0\nS 66\nL 0 0 1 1\n").string()));
  float widths[256];
  font.Larguras(widths);
  EXPECT_FLOAT_EQ(widths['A'], 14.0f);
  EXPECT_FLOAT_EQ(widths['B'], 0.0f);  // no move
  EXPECT_FLOAT_EQ(widths['C'], 0.0f);  // empty glyph
}

struct CasoLargura {
  int codigo;
  int fonte;
  float esperado;
};

TEST(StrokeFontLarguras, SharedTablesByCodeAndFont) {
  float txt[256] = {};
  float romans[256] = {};
  txt[65] = 1.5f;
  txt[200] = 2.5f;
  romans[65] = 3.0f;
  DefineLargurasDaFonte(kFonteTxt, txt);
  DefineLargurasDaFonte(kFonteRomans, romans);
  DefineLargurasDaFonte(2, romans);  // no such font: ignored
  const CasoLargura casos[] = {
      {65, kFonteTxt, 1.5f},  {65, kFonteRomans, 3.0f}, {200, kFonteTxt, 2.5f},
      {200 - 256, kFonteTxt, 2.5f},  // a signed char above 127
      {256, kFonteTxt, 0.0f}, {-300, kFonteTxt, 0.0f},  {65, 2, 0.0f}, {65, -1, 0.0f},
  };
  for (const CasoLargura& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_FLOAT_EQ(GlyphWidth(c.codigo, c.fonte), c.esperado);
  }
  const float zeros[256] = {};
  DefineLargurasDaFonte(kFonteTxt, zeros);
  DefineLargurasDaFonte(kFonteRomans, zeros);
}

// ---------------------------------------------------------------------------------------------
// Character codes

TEST(StrokeFontCodigos, TextAsWindows1252) {
  struct Caso {
    std::string entrada;
    std::string esperado;
  };
  const Caso casos[] = {
      {"ABC 123", "ABC 123"},
      {"LIGA\xC3\x87\xC3\x83O", "LIGA\xC7\xC3O"},  // UTF-8 "LIGAÇÃO"
      {"LIGA\xC7\xC3O", "LIGA\xC7\xC3O"},          // already Windows-1252
      {"90\xC2\xB0", "90\xB0"},                    // degree sign
      {"\xE2\x82\xAC", "\x80"},                    // euro sign
      {"a\xE2\x86\x92" "b", "a?b"},               // an arrow is outside the code page
      {"\xC3", "\xC3"},                            // a lone lead byte is no UTF-8
      {"", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(TextoCp1252(c.entrada), c.esperado);
  }
}

// ---------------------------------------------------------------------------------------------
// The fonts made by the build

class StrokeFontPrograma : public ::testing::TestWithParam<std::string_view> {};

TEST_P(StrokeFontPrograma, BuiltFontHasTheCharactersOfTheDrawings) {
  const fs::path path = fs::path(PELVARN_PROGRAM_DIR) / "Fonts" / GetParam();
  CCvCadFont font;
  ASSERT_TRUE(font.Carrega(path.string())) << path;
  float widths[256];
  font.Larguras(widths);

  // Capitals are one text unit high.
  float top = 0.0f;
  for (const auto& c : font.Glifo('H'))
    if (c.kind == CCvCadFont::kLine) top = std::max({top, c.y1, c.y2});
  EXPECT_NEAR(top * font.Escala(), 1.0f, 1e-5);

  // Every printable character, the letters of Portuguese texts, the ordinals ("Nº PEDIDO"), the
  // diameter and degree signs.
  std::string codes;
  for (int c = 33; c < 127; ++c) codes.push_back(static_cast<char>(c));
  codes += TextoCp1252("ÁÂÃÀÇÉÊÍÓÔÕÚÜáâãàçéêíóôõúüøØ°ªº");
  for (char ch : codes) {
    const auto code = static_cast<unsigned char>(ch);
    SCOPED_TRACE(static_cast<int>(code));
    const auto& glifo = font.Glifo(code);
    ASSERT_GE(glifo.size(), 2u);
    EXPECT_EQ(glifo.back().kind, CCvCadFont::kMove);
    EXPECT_GT(widths[code], 0.0f);
  }
  EXPECT_GT(widths[' '], 0.0f);
  EXPECT_FLOAT_EQ(widths[static_cast<unsigned char>('\xC7')], widths['C']);  // Ç advances as C
  EXPECT_GT(font.Glifo(0xC7).size(), font.Glifo('C').size());
  EXPECT_TRUE(font.Glifo(1).empty());

  // An ordinal is a small raised letter over a line: it lies between the capitals' mid-height and
  // top, and is narrower than its letter.
  for (const unsigned char ordinal : {0xAAu, 0xBAu}) {
    SCOPED_TRACE(static_cast<int>(ordinal));
    float low = 1e9f, high = -1e9f;
    for (const auto& c : font.Glifo(ordinal))
      if (c.kind == CCvCadFont::kLine) {
        low = std::min({low, c.y1, c.y2});
        high = std::max({high, c.y1, c.y2});
      }
    EXPECT_GT(low * font.Escala(), 0.4f);
    EXPECT_NEAR(high * font.Escala(), 1.0f, 1e-5);
    EXPECT_LT(widths[ordinal], widths[ordinal == 0xAAu ? 'a' : 'o']);
  }
}

INSTANTIATE_TEST_SUITE_P(StrokeFont, StrokeFontPrograma,
                         ::testing::Values(kArquivoFonteTxt, kArquivoFonteRomans),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                           return info.param == kArquivoFonteTxt ? std::string("txt") : std::string("romans");
                         });

}  // namespace
}  // namespace pelvarn
