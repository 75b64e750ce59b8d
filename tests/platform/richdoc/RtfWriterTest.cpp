/*
 * Checks the RTF text that WriteRtf makes from a Document and a StyleSheet. Apart from the escape
 * test, which calls EscapeRtfText alone, a test builds a document block by block, writes it, then
 * searches the string for exact runs of control words or reads it back with ReadRtf to compare
 * brace balance, paragraph texts and picture bytes. Widths, indents and spacings are given in
 * pixels and come out as twips, 15 to the pixel; \fs counts half points. Fonts and colours are
 * numbered in order of first use, so a block added early in a test can shift the \f and \cf
 * numbers expected further down.
 */
#include "platform/richdoc/RtfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "tests/platform/richdoc/TestSupport.h"

namespace pelvarn::richdoc {
namespace {

using test::Count;
using test::DecodeJpeg;
using test::OutputFolder;
using test::ReadRtf;

// The lowest byte of the number is red: 9580590 is 0x92302E, so red is 0x2E = 46, green 0x30 = 48
// and blue 0x92 = 146, the entry expected in the colour table of the boxed looks test.
constexpr Color kBoxBlue = ColorFromTColor(9580590);

// Red and blue change from pixel to pixel, so a shifted or swapped pixel shows up in a comparison.
// The casts wrap modulo 256: pixel 37 has red 259 - 256 = 3, and from pixel 256 on blue starts
// again at 255.
std::shared_ptr<const Picture> TestPicture(int width, int height, std::string name) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    image.rgb.push_back(static_cast<std::uint8_t>(i * 7));
    image.rgb.push_back(200);
    image.rgb.push_back(static_cast<std::uint8_t>(255 - i));
  }
  return Picture::FromImage(image, std::move(name));
}

TEST(RichdocRtfEscape, TextIsEscapedSoThatItCannotBreakTheFile) {
  struct Case {
    const char* what;
    std::string text;
    std::string rtf;
  };
  // Code units above 0x7FFF are written less 65536: U+FF21 is 65313, giving -223, and U+1F600 goes
  // out as its surrogates 0xD83D and 0xDE00, giving -10179 and -8704. Each byte that fits no
  // sequence becomes U+FFFD, hence -3. The "b" after \x7F is a separate literal because it is a
  // hexadecimal digit and would otherwise join the escape.
  const Case cases[] = {
      {"plain", "Verificar 1.0", "Verificar 1.0"},
      {"backslash", "C:\\r\\a.rtf", "C:\\\\r\\\\a.rtf"},
      {"braces", "{x}", "\\{x\\}"},
      {"Windows-1252 letters", "Ligação", "Liga\\'e7\\'e3o"},
      {"upper-case and degree", "NÃO 60°", "N\\'c3O 60\\'b0"},
      {"the 0x80 block", "€ “x”", "\\'80 \\'93x\\'94"},
      {"no Windows-1252 form", "σ ≤ 1", "\\u963? \\u8804? 1"},
      {"above 0x7FFF", "\xEF\xBC\xA1", "\\u-223?"},  // U+FF21, full-width A
      {"beyond the first plane", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
      {"tab and line break", "a\tb\r\nc\nd", "a\\tab b\\line c\\line d"},
      {"other control characters", std::string("a\x01\x1F\x7F", 4) + "b\xC2\x81", "ab"},
      {"bytes that are no UTF-8", "a\xFF\xC3", "a\\u-3?\\u-3?"},
      {"cut sequence before ASCII", "\xE2\x82z", "\\u-3?\\u-3?z"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeRtfText(c.text), c.rtf) << c.what;
}

// Texts full of braces, backslashes and control words must return unchanged through ReadRtf, from
// plain paragraphs, table cells and a boxed paragraph alike. Leading blanks survive too, since
// only the first space after a control word belongs to that word.
TEST(RichdocRtf, HostileTextsComeBackWhole) {
  const std::vector<std::string> texts = {
      "}{\\par\\rtf1 {\\*\\x}",  "Ligação \\ { }",     "σ ≤ 1 😀 € “x”",
      "\\'e7 \\u963? \\",       "text with {{{ three", "}}} closing",
      "",                        "  two leading blanks", "NÃO PASSOU!",
  };
  Document document;
  for (const std::string& text : texts) document.AddParagraph(text, 0, 0);
  Table table(1, 2);
  table.SetCellText(0, 0, "}\\cell", 2, 3);
  table.SetCellText(0, 1, "{\\row", 0, 3);
  document.AddTable(table);
  document.AddBoxedParagraph("}}", 1, 0, BoxLook{});

  StyleSheet styles = ReportStyles();
  styles.textStyles[0].fontName = "Evil}{;\\Font";  // a font name cannot break the font table
  const std::string rtf = WriteRtf(document, styles);
  const test::RtfContent read = ReadRtf(rtf);
  ASSERT_TRUE(read.balanced) << rtf;
  // ReadRtf lists paragraphs in document order, with each cell's paragraph as an entry of its own,
  // so the two cells follow the plain paragraphs and the boxed one comes last. The empty text
  // keeps its place in the list as well.
  std::vector<std::string> expected = texts;
  expected.insert(expected.end(), {"}\\cell", "{\\row", "}}"});
  EXPECT_EQ(read.paragraphs, expected);
  // Braces and the backslash of the name are escaped, but its semicolon is left out, because a
  // semicolon ends an entry of the font table.
  EXPECT_NE(rtf.find("{\\f0\\fswiss\\fcharset0 Evil\\}\\{\\\\Font;}"), std::string::npos) << rtf.substr(0, 200);
  for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "the file is 7-bit";
}

TEST(RichdocRtf, HeaderTablesAndParagraphFormats) {
  Document document;
  // The first number picks the text style and the second the paragraph style. Paragraph style 3
  // has no indent here, while style 0 indents the first line by 30 pixels.
  document.AddParagraph("Relatório", 17, 3);
  document.AddParagraph("1.DADOS", 2, 0);
  // AppendText adds a run to the paragraph before it, so both runs share one \par and the second
  // brings its own colour.
  document.AppendText("    OK!", 4);
  document.AddParagraph("centred", 1, 1);
  document.AddParagraph("right", 8, 6);
  document.AddParagraph("", 0, 0);
  const std::string rtf = WriteRtf(document, ReportStyles());

  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n", 0), 0u) << rtf.substr(0, 60);
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}"), std::string::npos);
  // Colours in order of first use: black (header title), navy (pass text), white (style 1).
  EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red255\\green255\\blue255;}"),
            std::string::npos)
      << rtf;
  // The page is A4 in twips with margins of 2 cm. That leaves 11906 - 2 * 1134 = 9638 twips for
  // text, or 642 whole pixels, the width from which the right indent of boxed paragraphs is worked
  // out.
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"), std::string::npos);

  struct Case {
    const char* what;
    std::string piece;
  };
  // 12 pt is \fs24 and 30 pixels are \fi450. The first space after \cf2 only ends the control
  // word, so five spaces in the file stand for the four blanks of "    OK!". The paragraph repeats
  // its run's look before the first group, and an empty line has nothing but that to give it its
  // height.
  const Case cases[] = {
      {"header title: 12 pt bold, no indent",
       "\\pard\\plain\\ql\\fi0\\li0\\ri0\\f0\\fs24\\b\\cf1{\\f0\\fs24\\b\\cf1 Relat\\'f3rio}\\par"},
      {"first-line indent of 30 px, appended pass text in navy",
       "\\pard\\plain\\ql\\fi450\\li0\\ri0\\f0\\fs16\\b\\cf1{\\f0\\fs16\\b\\cf1 1.DADOS}{\\f0\\fs16\\b\\cf2     OK!}\\par"},
      {"centred", "\\qc\\fi0\\li0\\ri0\\f0\\fs16\\b\\cf3{\\f0\\fs16\\b\\cf3 centred}\\par"},
      {"right-aligned", "\\qr\\fi0\\li0\\ri0\\f0\\fs16\\b\\cf1{\\f0\\fs16\\b\\cf1 right}\\par"},
      {"empty line keeps its size", "\\pard\\plain\\ql\\fi450\\li0\\ri0\\f0\\fs16\\cf1\\par"},
  };
  for (const Case& c : cases) EXPECT_NE(rtf.find(c.piece), std::string::npos) << c.what << "\n" << rtf;
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

TEST(RichdocRtf, CharacterAndParagraphLooksFromTheStyles) {
  StyleSheet styles;
  styles.textStyles.push_back(TextStyle{"x", "DejaVu Sans", 10, true, true, true, Color{1, 2, 3}, Color{4, 5, 6}});
  // The numbers turn up in the expected text times 15: first-line indent -5 as \fi-75, left 10 as
  // \li150, right 20 as \ri300, space before 2 as \sb30, space after 3 as \sa45 and border width 1
  // as \brdrw15.
  ParagraphStyle paragraph{"p", Alignment::Justify, -5, 10, 20, 2, 3, 1, Color{7, 8, 9}};
  styles.paragraphStyles.push_back(paragraph);
  Document document;
  document.AddParagraph("t", 0, 0);
  document.AddParagraph("u", 42, 42);  // numbers the sheet lacks take the plain look
  const std::string rtf = WriteRtf(document, styles);
  // Colours in order of first use: the paragraph's border, then the text and its background.
  EXPECT_NE(rtf.find("\\pard\\plain\\qj\\fi-75\\li150\\ri300\\sb30\\sa45\\box\\brdrs\\brdrw15\\brdrcf1"
                     "\\f0\\fs20\\b\\i\\ul\\cf2\\chcbpat3{\\f0\\fs20\\b\\i\\ul\\cf2\\chcbpat3 t}\\par"),
            std::string::npos)
      << rtf;
  // The plain look is 8 pt Tahoma, left-aligned and without indents. This sheet does not name that
  // font or colour, so they enter the tables after the styled paragraph's own, as \f1 and \cf4.
  EXPECT_NE(rtf.find("\\pard\\plain\\ql\\fi0\\li0\\ri0\\f1\\fs16\\cf4{\\f1\\fs16\\cf4 u}\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 DejaVu Sans;}{\\f1\\fswiss\\fcharset0 Tahoma;}}"),
            std::string::npos);
}

// Pictures are PNG, without loss; one with a print-resolution raster is written as that raster
// shown at its screen size, so it prints sharp and stands as large on the page as before.
TEST(RichdocRtf, PicturesArePngOfTheirSizeCentredOnTheLineWhenAskedFor) {
  Document document;
  const std::shared_ptr<const Picture> formula = TestPicture(37, 11, "f1.bmp");
  ASSERT_TRUE(document.AddPicture(formula, 0, VerticalAlign::Middle));
  document.AppendText(" = 0.85 ", 0);
  ASSERT_TRUE(document.AddPicture(TestPicture(5, 4, "certo.bmp"), 0, VerticalAlign::Baseline));
  // TestPicture gives a pointer to a const picture, so a copy is made to set the print fields on.
  // The copy keeps its 6 x 3 screen pixels and gains a raster of 24 x 12.
  auto nitida = std::make_shared<Picture>(*TestPicture(6, 3, "fig_nitida.bmp"));
  nitida->printPng = TestPicture(24, 12, "fig_nitida.png")->Png();
  nitida->printWidth = 24;
  nitida->printHeight = 12;
  ASSERT_TRUE(document.AddPicture(nitida, 0, VerticalAlign::Baseline));
  const std::string rtf = WriteRtf(document, ReportStyles());
  EXPECT_EQ(Count(rtf, "\\jpegblip"), 0);

  std::vector<std::array<int, 4>> sizes;
  const std::string head = "{\\pict\\pngblip";
  for (std::size_t at = rtf.find(head); at != std::string::npos; at = rtf.find(head, at + 1)) {
    std::array<int, 4> size{};
    // %2c stores two raw characters, line ends included, and adds no terminating null. It counts
    // as one conversion, so a full match returns 5.
    char end[3] = {};
    ASSERT_EQ(std::sscanf(rtf.c_str() + at + head.size(), "\\picw%d\\pich%d\\picwgoal%d\\pichgoal%d%2c", &size[0],
                          &size[1], &size[2], &size[3], end),
              5);
    EXPECT_EQ(std::string(end, 2), "\r\n");
    sizes.push_back(size);
  }
  ASSERT_EQ(sizes.size(), 3u) << rtf;
  // \picw and \pich count the raster's own pixels, while the goals are the screen size in twips:
  // 37 * 15 = 555 and 11 * 15 = 165.
  EXPECT_EQ(sizes[0], (std::array<int, 4>{37, 11, 555, 165}));
  EXPECT_EQ(sizes[1], (std::array<int, 4>{5, 4, 75, 60}));
  EXPECT_EQ(sizes[2], (std::array<int, 4>{24, 12, 90, 45})) << "the print raster at the screen size (6 x 3 pixels)";

  const test::RtfContent read = ReadRtf(rtf);
  ASSERT_TRUE(read.balanced);
  ASSERT_EQ(read.pictures.size(), 3u);
  using test::DecodePng;
  const Image first = DecodePng(read.pictures[0]);
  EXPECT_EQ(first.width, 37);
  EXPECT_EQ(first.height, 11);
  EXPECT_EQ(first.rgb, DecodePng(formula->Png()).rgb);
  EXPECT_EQ(DecodePng(formula->Png()).rgb.size(), 37u * 11u * 3u);
  EXPECT_EQ(DecodePng(read.pictures[1]).width, 5);
  EXPECT_EQ(DecodePng(read.pictures[2]).width, 24);

  // The middle-aligned picture's paragraph has the centred font alignment; the others not.
  EXPECT_EQ(Count(rtf, "\\facenter"), 1);
  EXPECT_NE(rtf.find("\\facenter\\f0\\fs16\\cf1{\\pict\\pngblip\\picw37"), std::string::npos);
  // Each AddPicture opens a paragraph and AppendText continues it, so three pictures and one text
  // make three paragraphs, two of them without text.
  EXPECT_EQ(read.paragraphs, (std::vector<std::string>{" = 0.85 ", "", ""}));
  for (std::size_t at = rtf.find("\r\n"); at != std::string::npos; at = rtf.find("\r\n", at + 2)) {
    const std::size_t next = rtf.find("\r\n", at + 2);
    if (next != std::string::npos) {
      EXPECT_LE(next - at - 2, 2000u) << "lines stay short";
    }
  }
}

// A picture's bytes are written as lines of 128 lower-case hexadecimal digits, each after a line
// end, whatever their number (the encoding takes whole blocks of bytes and then the rest), and a
// picture that stands again is written again in full.
TEST(RichdocRtf, PictureBytesAreHexadecimalLinesOfEveryLength) {
  // The lengths lie just below, at and just above 16 and 64 bytes, where a block or a line fills
  // up. 64 bytes make 128 digits, so 65 bytes need a second line of two digits.
  const std::size_t lengths[] = {1, 15, 16, 17, 63, 64, 65, 128, 300, 513};
  for (const std::size_t length : lengths) {
    auto picture = std::make_shared<Picture>(*TestPicture(2, 2, "p.bmp"));
    picture->printPng.clear();
    // i * 37 takes all 256 byte values before it repeats; i / 256 then shifts the next round by
    // one, so byte 256 is 1 where byte 0 is 0 and a block copied from the wrong round is noticed.
    // The bytes are no real PNG, so the writer has to pass them on undecoded.
    for (std::size_t i = 0; i < length; ++i) picture->printPng.push_back(static_cast<std::uint8_t>(i * 37 + i / 256));
    picture->printWidth = 4;
    picture->printHeight = 4;
    std::string expected;
    for (std::size_t i = 0; i < length; ++i) {
      if (i % 64 == 0) expected += "\r\n";
      char digits[3];
      std::snprintf(digits, sizeof digits, "%02x", picture->printPng[i]);
      expected += digits;
    }
    Document document;
    ASSERT_TRUE(document.AddPicture(picture, 0, VerticalAlign::Baseline));
    ASSERT_TRUE(document.AddPicture(picture, 0, VerticalAlign::Baseline));
    const std::string rtf = WriteRtf(document, ReportStyles());
    // The goals come from the 2 x 2 screen size, not from the 4 x 4 print size. The closing brace
    // proves that nothing follows the last byte, and the second search starts behind the first
    // group so that it cannot find the same one again.
    const std::string group = "\\picwgoal30\\pichgoal30" + expected + "}";
    const std::size_t first = rtf.find(group);
    ASSERT_NE(first, std::string::npos) << length;
    EXPECT_NE(rtf.find(group, first + group.size()), std::string::npos) << length;
  }
}

TEST(RichdocRtf, APictureFileThatIsMissingWritesNothing) {
  const auto folder = OutputFolder("rtf-missing-picture");
  Document document;
  document.AddParagraph("    ", 0, 0);
  // AddPicture must answer false for a picture that could not be loaded and leave the document in
  // a state that still writes as balanced RTF.
  EXPECT_FALSE(document.AddPicture(Picture::FromBmpFile(folder / "nao_existe.bmp"), 0, VerticalAlign::Middle));
  const std::string rtf = WriteRtf(document, ReportStyles());
  EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
  EXPECT_TRUE(ReadRtf(rtf).balanced);
}

// A two-column data table as the report writes one: plain frame, a dark-blue merged title row.
Table DataTable() {
  Table table(3, 2);
  table.bestWidth = 550;
  table.cellPadding = 3;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) {
      // Only cells on the outer edge keep a right or bottom border, so no lines are drawn between
      // the cells.
      table.Cell(r, c).borders.right = c == 1;
      table.Cell(r, c).borders.bottom = r == 2;
    }
  }
  // The loop switched this border off for column 0, but after the merge the title cell reaches the
  // right edge of the table and has to close the frame there.
  table.Cell(0, 0).borders.right = true;
  table.Cell(0, 0).color = kBoxBlue;
  table.SetCellText(0, 0, "  DADOS DE ENTRADA", 1, 1);
  table.MergeCells(0, 0, 2);
  table.SetCellText(1, 0, "  Altura:", 2, 3);
  table.SetCellText(1, 1, "  300 mm", 0, 3);
  // The second column takes 180 of the 550 pixels and leaves 370 for the labels, so the cells end
  // at 370 * 15 = 5550 and 550 * 15 = 8250 twips, the \cellx values of the lower rows.
  table.Cell(1, 1).bestWidth = 180;
  table.Cell(2, 1).bestWidth = 180;
  return table;
}

TEST(RichdocRtf, TablesAreWrittenRowByRowWithTheirBordersAndColours) {
  Document document;
  document.AddTable(DataTable());
  document.AddParagraph("after", 0, 0);
  const std::string rtf = WriteRtf(document, ReportStyles());

  EXPECT_EQ(Count(rtf, "\\trowd"), 3);
  EXPECT_EQ(Count(rtf, "\\row\r\n"), 3);
  // One merged title cell and two rows of two cells make five. The two cells of the last row were
  // given no text but still count, and read back as empty paragraphs.
  EXPECT_EQ(Count(rtf, "\\cell\r\n"), 5);  // the title row is one cell
  EXPECT_EQ(Count(rtf, "\\intbl"), 5);

  const std::string frame = "\\brdrs\\brdrw15\\brdrcf1";
  const std::string rows =
      "\\trowd\\trkeep\\trgaph45\\trleft0\\trpaddl45\\trpaddt45\\trpaddb45\\trpaddr45\\trpaddfl3\\trpaddft3\\trpaddfb3\\trpaddfr3"
      "\\clbrdrt" + frame + "\\clbrdrl" + frame + "\\clbrdrr" + frame + "\\clcbpat2\\cellx8250\r\n";
  EXPECT_NE(rtf.find(rows), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\pard\\plain\\intbl\\keepn\\qc\\fi0\\li0\\ri0\\f0\\fs16\\b\\cf3{\\f0\\fs16\\b\\cf3   DADOS DE ENTRADA}\\cell"),
            std::string::npos)
      << rtf;
  // Middle row: the label cell shows only its left side, the value cell only its right side.
  EXPECT_NE(rtf.find("\\clbrdrl" + frame + "\\cellx5550\\clbrdrr" + frame + "\\cellx8250\r\n"), std::string::npos);
  // Last row: the bottom of the frame too.
  EXPECT_NE(rtf.find("\\clbrdrl" + frame + "\\clbrdrb" + frame + "\\cellx5550\\clbrdrb" + frame + "\\clbrdrr" + frame +
                     "\\cellx8250\r\n"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\row\r\n\\pard\\plain\\ql"), std::string::npos) << "the next paragraph leaves the table";
  // A table is never split: every row stays whole, and every row but the last keeps with the next.
  EXPECT_EQ(Count(rtf, "\\trowd\\trkeep"), 3);
  EXPECT_EQ(Count(rtf, "\\intbl\\keepn"), 3) << "the title row and the two cells of the middle row";

  const test::RtfContent read = ReadRtf(rtf);
  ASSERT_TRUE(read.balanced);
  EXPECT_EQ(read.paragraphs,
            (std::vector<std::string>{"  DADOS DE ENTRADA", "  Altura:", "  300 mm", "", "", "after"}));
}

TEST(RichdocRtf, BoxedLooksOfTablesAndParagraphs) {
  Table boxed(1, 1);
  boxed.bestWidth = 600;
  boxed.cellSpacing = 2;
  boxed.cellBorderColor = kBoxBlue;
  boxed.Cell(0, 0).color = kBoxBlue;
  // This width does not narrow the cell: as the only one in its row it fills the table, so its
  // edge is expected at 600 * 15 = 9000 twips and not at 140 * 15.
  boxed.Cell(0, 0).bestWidth = 140;
  boxed.SetCellText(0, 0, "  1.DADOS DE ENTRADA", 1, 0);
  boxed.borderWidth = 1;
  boxed.borderColor = kBoxBlue;

  Document document;
  document.AddTable(boxed);
  const BoxLook look{1, kBoxBlue, kBoxBlue, 2, 600};
  document.AddBoxedParagraph("2.VERIFICAÇÕES", 1, 0, look);
  document.AddBoxedParagraph("segunda", 1, 0, look);
  document.AddRule(2, Color{0, 0, 0});
  const std::string rtf = WriteRtf(document, ReportStyles());

  const std::string blue = "\\brdrs\\brdrw15\\brdrcf1";
  EXPECT_NE(rtf.find("\\trspdl30\\trspdt30\\trspdb30\\trspdr30\\trspdfl3\\trspdft3\\trspdfb3\\trspdfr3"), std::string::npos);
  EXPECT_NE(rtf.find("\\trbrdrt" + blue + "\\trbrdrl" + blue + "\\trbrdrb" + blue + "\\trbrdrr" + blue), std::string::npos);
  EXPECT_NE(rtf.find("\\clbrdrt" + blue + "\\clbrdrl" + blue + "\\clbrdrb" + blue + "\\clbrdrr" + blue +
                     "\\clcbpat1\\cellx9000\r\n"),
            std::string::npos)
      << rtf;
  // A box 600 px wide in a text width of 642 px: 42 px of right indent.
  const std::string boxedParagraph = "\\pard\\plain\\ql\\fi450\\li0\\ri630\\box" + blue + "\\brsp30\\cbpat1";
  EXPECT_EQ(Count(rtf, boxedParagraph), 2) << rtf;
  EXPECT_NE(rtf.find("2.VERIFICA\\'c7\\'d5ES}\\par"), std::string::npos);
  // A rule is an empty paragraph with a bottom border, here 2 * 15 = 30 twips thick. The 2 pt
  // font, \fs4, keeps its line low.
  EXPECT_NE(rtf.find("\\pard\\plain\\brdrb\\brdrs\\brdrw30\\brdrcf3\\fs4\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{\\colortbl;\\red46\\green48\\blue146;\\red255\\green255\\blue255;\\red0\\green0\\blue0;}"),
            std::string::npos)
      << rtf;
  EXPECT_TRUE(ReadRtf(rtf).balanced);
}

TEST(RichdocRtf, EmptyDocumentAndEmptyCellsStayValid) {
  EXPECT_TRUE(ReadRtf(WriteRtf(Document{}, ReportStyles())).balanced);
  EXPECT_TRUE(ReadRtf(WriteRtf(Document{}, StyleSheet{})).balanced);
  Document document;
  document.AddTable(Table(2, 3));
  const std::string rtf = WriteRtf(document, StyleSheet{});
  // The cells of the first row keep with the next row and those of the last do not, three of each.
  // The two patterns cannot count the same cell, because \keepn stands right after \intbl in one
  // and is absent from the other.
  EXPECT_EQ(Count(rtf, "\\pard\\plain\\intbl\\keepn\\ql\\fi0\\li0\\ri0\\f0\\fs16\\cf1\\cell"), 3);
  EXPECT_EQ(Count(rtf, "\\pard\\plain\\intbl\\ql\\fi0\\li0\\ri0\\f0\\fs16\\cf1\\cell"), 3);
  EXPECT_TRUE(ReadRtf(rtf).balanced);
}

// A heading keeps with what follows it: its paragraph, or the last row of a boxed heading.
TEST(RichdocRtf, HeadingsKeepWithTheNextBlock) {
  Document document;
  Table caixa(1, 1);
  caixa.SetCellText(0, 0, "  1.DADOS DE ENTRADA", 1, 0);
  document.AddTable(caixa);
  // This marks the last block added. The last row of a table otherwise has no \keepn, so this
  // one-row table gets its only one from the call.
  document.KeepLastWithNext();
  document.AddParagraph("2.Verificação das mesas da viga", 2, 0);
  document.KeepLastWithNext();
  EXPECT_TRUE(document.LastKeepsWithNext());
  document.AddParagraph("texto", 0, 0);
  // The mark stays with the heading: a block added later starts without it, which leaves two
  // \keepn in the whole file.
  EXPECT_FALSE(document.LastKeepsWithNext());
  const std::string rtf = WriteRtf(document, ReportStyles());
  EXPECT_EQ(Count(rtf, "\\keepn"), 2) << rtf;
  EXPECT_NE(rtf.find("\\pard\\plain\\intbl\\keepn"), std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\keepn\\ql\\fi450"), std::string::npos) << rtf;
}

TEST(RichdocRtf, CellContentPutInByHandIsWrittenSafely) {
  Table table(1, 1);
  // Filling the cell directly goes past AddPicture and its refusal, so the writer itself must pass
  // over a null picture and one without pixels. Their paragraphs remain: the first keeps its "x"
  // and the second reads back empty. With no picture written, \facenter is absent as well.
  table.Cell(0, 0).paragraphs = {Paragraph{0, {PictureItem{nullptr, VerticalAlign::Middle}, TextItem{"x", 0}}},
                                 Paragraph{0, {PictureItem{Picture::FromImage(Image{}, "e"), VerticalAlign::Middle}}}};
  Document document;
  document.AddTable(table);
  // A border width of 0 leaves out \box, but the background colour is still written.
  document.AddBoxedParagraph("sem moldura", 0, 0, BoxLook{0, Color{}, Color{1, 1, 1}, 0, 0});
  const std::string rtf = WriteRtf(document, ReportStyles());
  EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
  EXPECT_EQ(rtf.find("\\facenter"), std::string::npos);
  EXPECT_EQ(rtf.find("\\box"), std::string::npos);
  EXPECT_NE(rtf.find("\\cbpat"), std::string::npos);
  const test::RtfContent read = ReadRtf(rtf);
  ASSERT_TRUE(read.balanced);
  EXPECT_EQ(read.paragraphs, (std::vector<std::string>{"x", "", "sem moldura"}));
}

// A sketch whose print raster is still being compressed when the report is written: the rest of
// the body is written meanwhile and the picture's group put in its place (each place it stands),
// so the file is the same as one written after the compression ended.
TEST(RichdocRtf, APictureStillBeingEncodedIsWrittenWhereItStands) {
  constexpr int kWidth = 2400, kHeight = 1600;  // about a sketch at print resolution
  const auto sketch = [] {
    Image print{kWidth, kHeight, {}};
    print.rgb.assign(std::size_t{kWidth} * kHeight * 3, 255);
    for (int y = 0; y < kHeight; y += 7)
      for (int x = y % 13; x < kWidth; x += 11) print.rgb[(std::size_t{y} * kWidth + x) * 3] = 0;
    // The screen image has a quarter of the print size each way, 600 x 400, while the \picw and
    // \pich expected further down are those of the print raster.
    Image screen{kWidth / 4, kHeight / 4, {}};
    screen.rgb.assign(std::size_t{kWidth / 4} * (kHeight / 4) * 3, 255);
    return Picture::FromImage(screen, "croqui", std::move(print));
  };
  // The sketch stands three times, as the first block, inside a table cell and after the table,
  // with a small picture second. ReadRtf therefore lists it at 0, 2 and 3.
  const auto build = [](const std::shared_ptr<const Picture>& croqui) {
    Document document;
    EXPECT_TRUE(document.AddPicture(croqui, 0, VerticalAlign::Baseline));
    document.AddParagraph("Ligação", 2, 0);
    EXPECT_TRUE(document.AddPicture(TestPicture(9, 9, "p.bmp"), 0, VerticalAlign::Middle));
    Table table = DataTable();
    table.Cell(1, 1).paragraphs.push_back(Paragraph{0, {PictureItem{croqui, VerticalAlign::Baseline}}});
    document.AddTable(std::move(table));
    EXPECT_TRUE(document.AddPicture(croqui, 0, VerticalAlign::Baseline));
    document.AddParagraph("fim", 2, 0);
    return document;
  };
  const auto folder = OutputFolder("rtf-late-picture");
  // Each of the three outputs needs a sketch of its own, because a picture whose compression has
  // ended would no longer exercise the late path.
  const std::shared_ptr<const Picture> written = sketch();
  const std::string whileEncoding = WriteRtf(build(written), ReportStyles());
  const std::shared_ptr<const Picture> saved = sketch();
  ASSERT_TRUE(SaveRtf(build(saved), ReportStyles(), folder / "a.rtf"));
  const std::shared_ptr<const Picture> ready = sketch();
  // Once PrintPng has handed over the bytes the picture must no longer count as pending, so the
  // write that follows works from a finished raster and serves as the reference.
  ASSERT_FALSE(ready->PrintPng().empty());
  EXPECT_FALSE(ready->PrintPngPending());
  const std::string afterEncoding = WriteRtf(build(ready), ReportStyles());

  EXPECT_EQ(whileEncoding, afterEncoding);
  EXPECT_EQ(test::ReadFile(folder / "a.rtf"), afterEncoding);
  const test::RtfContent read = ReadRtf(afterEncoding);
  ASSERT_TRUE(read.balanced);
  ASSERT_EQ(read.pictures.size(), 4u);
  for (const std::size_t at : {0u, 2u, 3u}) {
    EXPECT_EQ(read.pictures[at], ready->PrintPng()) << at;
  }
  EXPECT_EQ(Count(afterEncoding, "\\picw2400\\pich1600"), 3);
  // Text added between and after the late pictures must stay in order: "fim" is looked for only
  // from "Ligação" onwards.
  const auto ligacao = std::find(read.paragraphs.begin(), read.paragraphs.end(), "Ligação");
  ASSERT_NE(ligacao, read.paragraphs.end());
  EXPECT_NE(std::find(ligacao, read.paragraphs.end(), "fim"), read.paragraphs.end());
}

TEST(RichdocRtf, SameDocumentSameBytesAndSavedAsWritten) {
  auto build = [] {
    Document document;
    document.AddParagraph("Ligação", 2, 0);
    document.AddPicture(TestPicture(9, 9, "p.bmp"), 0, VerticalAlign::Middle);
    document.AddTable(DataTable());
    return document;
  };
  const std::string first = WriteRtf(build(), ReportStyles());
  // Each build makes its picture anew, so equal strings also require the PNG encoding to give the
  // same bytes every time.
  EXPECT_EQ(first, WriteRtf(build(), ReportStyles()));

  const auto folder = OutputFolder("rtf-save");
  const auto path = folder / "a.rtf";
  test::WriteFile(path, std::string(100000, 'x'));  // a longer old file is replaced whole
  ASSERT_TRUE(SaveRtf(build(), ReportStyles(), path));
  EXPECT_EQ(test::ReadFile(path), first);
  int error = 0;
  EXPECT_FALSE(SaveRtf(build(), ReportStyles(), folder / "no-folder" / "a.rtf", {}, &error));
  EXPECT_EQ(error, ENOENT);
  // The path is an existing folder, so opening it for writing has to fail, and the code must
  // replace the ENOENT left from the call before.
  EXPECT_FALSE(SaveRtf(build(), ReportStyles(), folder, {}, &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_EQ(test::ReadFile(path), first);
}

}  // namespace
}  // namespace pelvarn::richdoc
