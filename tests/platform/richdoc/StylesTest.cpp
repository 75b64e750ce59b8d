/*
 * Checks the style sheets of the document writer from three sides: the two lists built in code,
 * the .fnt file read from disk, and the colour conversions both depend on. The built-in report
 * list is the reference: it is compared with a table written out here, and the summary list and
 * the shipped files are then compared with it. A change to a built-in look therefore has to be
 * made in the code, in the shipped file and in the tables below together. The reading tests write
 * small files into folders of their own and compare whole styles, so a field that is misread shows
 * up even when no line names it.
 */
#include "platform/richdoc/Styles.h"

#include <gtest/gtest.h>

#include "tests/platform/richdoc/TestSupport.h"

namespace pelvarn::richdoc {
namespace {

using test::OutputFolder;
using test::WriteFile;

constexpr Color kBlack{0, 0, 0};

TEST(RichdocStyles, ColoursFromTheClassLibraryNumbersAndFromText) {
  // The number holds red in its lowest byte and blue in its highest: 9580590 is 0x92302E, so red
  // is 0x2E = 46, green 0x30 = 48 and blue 0x92 = 146.
  EXPECT_EQ(ColorFromTColor(9580590), (Color{46, 48, 146}));  // the dark blue of boxed lines
  // 48895 is 0x00BEFF: red 255, green 190, and blue 0 from the empty high byte.
  EXPECT_EQ(ColorFromTColor(48895), (Color{255, 190, 0}));    // the orange band
  EXPECT_EQ(ColorText(Color{46, 48, 146}), "#2E3092");

  struct Case {
    const char* text;
    std::optional<Color> colour;
  };
  // Only a hash with exactly six hex digits is a colour, in either letter case. The refused texts
  // each break one part of that: nothing at all, no hash, a digit too few, a digit too many,
  // letters beyond F, and the decimal form that ColorFromTColor takes as a number.
  const Case cases[] = {
      {"#2E3092", Color{46, 48, 146}}, {"#2e3092", Color{46, 48, 146}}, {"#FFFFFF", Color{255, 255, 255}},
      {"", std::nullopt},              {"2E3092", std::nullopt},        {"#2E309", std::nullopt},
      {"#2E30921", std::nullopt},      {"#GG0000", std::nullopt},       {"9580590", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColor(c.text), c.colour) << c.text;
}

TEST(RichdocStyles, ReportStylesHoldTheLooksOfTheReport) {
  const StyleSheet styles = ReportStyles();
  // The counts come first and stop the test, because a lookup past the end gives a plain style
  // instead of failing; a missing entry could otherwise pass for a plain one.
  ASSERT_EQ(styles.textStyles.size(), 18u);
  ASSERT_EQ(styles.paragraphStyles.size(), 7u);

  struct TextCase {
    int number;
    const char* name;
    int size;
    bool bold, underline;
    Color colour;
  };
  // The number is the position in the sheet, and documents refer to styles by it, so inserting or
  // reordering entries would change the look of text that already uses a later number.
  const TextCase texts[] = {
      {0, "Normal", 8, false, false, kBlack},         {1, "Titulo", 8, true, false, Color{255, 255, 255}},
      {2, "SubTitulo", 8, true, false, kBlack},       {3, "Cabecario", 8, true, true, kBlack},
      {4, "Ok", 8, true, false, Color{0, 0, 128}},    {5, "Errado", 8, true, false, Color{255, 0, 0}},
      {6, "UnderLine", 8, false, true, kBlack},       {7, "end", 8, false, false, Color{128, 128, 128}},
      {8, "hb", 8, true, false, kBlack},              {9, "hn", 8, false, false, kBlack},
      {10, "Font Style", 8, true, false, Color{0, 255, 255}},
      {11, "por-20", 8, true, false, Color{0, 255, 255}},
      {12, "por-40", 8, true, false, Color{0, 0, 255}},
      {13, "por-60", 8, true, false, Color{0, 128, 0}},
      {14, "por-80", 8, true, false, Color{128, 128, 0}},
      {15, "por-100", 8, true, false, ColorFromTColor(48895)},
      {16, "por-M100", 8, true, false, Color{255, 0, 0}},
      {17, "Cabecalho", 12, true, false, kBlack},
  };
  for (const TextCase& c : texts) {
    const TextStyle& style = styles.Text(c.number);
    EXPECT_EQ(style.name, c.name) << c.number;
    EXPECT_EQ(style.fontName, "Tahoma") << c.number;
    EXPECT_EQ(style.size, c.size) << c.number;
    EXPECT_EQ(style.bold, c.bold) << c.number;
    EXPECT_FALSE(style.italic) << c.number;
    EXPECT_EQ(style.underline, c.underline) << c.number;
    EXPECT_EQ(style.color, c.colour) << c.number;
    // The background is optional; unset means that no colour is painted behind the text, which
    // differs from a white background.
    EXPECT_FALSE(style.background) << c.number;
  }

  struct ParagraphCase {
    int number;
    const char* name;
    Alignment alignment;
    int firstIndent;
  };
  const ParagraphCase paragraphs[] = {
      {0, "Paragraph Style", Alignment::Left, 30}, {1, "Centered", Alignment::Center, 0},
      {2, "SubTitulo", Alignment::Left, 3},        {3, "Normal_sem_recuo", Alignment::Left, 0},
      {4, "cab_l", Alignment::Left, 5},            {5, "cab_c", Alignment::Center, 0},
      {6, "cab_r", Alignment::Right, 0},
  };
  for (const ParagraphCase& c : paragraphs) {
    const ParagraphStyle& style = styles.Paragraph(c.number);
    EXPECT_EQ(style.name, c.name) << c.number;
    EXPECT_EQ(style.alignment, c.alignment) << c.number;
    EXPECT_EQ(style.firstIndent, c.firstIndent) << c.number;
    // The measures without a column in the table are zero for the built-in paragraph styles, so
    // they are checked together as one sum.
    EXPECT_EQ(style.leftIndent + style.rightIndent + style.spaceBefore + style.spaceAfter + style.borderWidth, 0)
        << c.number;
  }
}

TEST(RichdocStyles, SummaryStylesAreTheBuiltInListWithoutTheHeaderStyle) {
  const StyleSheet summary = SummaryStyles();
  const StyleSheet report = ReportStyles();
  // One fewer than the report's 18: number 17, the 12-point Cabecalho, is the one left out. As it
  // is the last, the numbers 0 to 16 mean the same style in both sheets.
  ASSERT_EQ(summary.textStyles.size(), 17u);
  EXPECT_EQ(summary.paragraphStyles, report.paragraphStyles);
  // The report writes style 1 in white; the summary keeps it bold but black.
  EXPECT_EQ(summary.Text(1).color, kBlack);  // no dark-blue cells in the summary
  EXPECT_TRUE(summary.Text(1).bold);
  for (int n = 0; n < 17; ++n) {
    // Style 1 differs in colour, as checked above, so it is left out of the comparison of whole
    // styles.
    if (n != 1) {
      EXPECT_EQ(summary.Text(n), report.Text(n)) << n;
    }
  }
}

TEST(RichdocStyles, NumbersOutsideTheSheetGiveThePlainStyle) {
  const StyleSheet summary = SummaryStyles();
  // 17 is the first number past the summary's end, though the report has a style there. Text that
  // carries a report number into a summary thus falls back to the plain style.
  for (int number : {17, -1, 1000}) EXPECT_EQ(summary.Text(number), TextStyle{}) << number;
  for (int number : {7, -1, 1000}) EXPECT_EQ(summary.Paragraph(number), ParagraphStyle{}) << number;
  // Even a sheet with no styles answers with a usable font and size, so a caller need not check
  // that the sheet is filled.
  EXPECT_EQ(StyleSheet{}.Text(0).fontName, "Tahoma");
  EXPECT_EQ(StyleSheet{}.Text(0).size, 8);
}

TEST(RichdocStyles, TheShippedStyleFileHoldsTheBuiltInStyles) {
  // The same file is read twice, from the source tree and from the program's folder, so an
  // outdated copy beside the program fails as well.
  const std::filesystem::path files[] = {
      std::filesystem::path(PELVARN_SOURCE_DIR) / "resources/fonts/Pelvarn.fnt",
      std::filesystem::path(PELVARN_PROGRAM_DIR) / "Fonts/Pelvarn.fnt",
  };
  for (const auto& file : files) {
    const std::optional<StyleSheet> read = ReadStyleFile(file);
    // Stops here when the file can't be read, since the next line dereferences the result.
    ASSERT_TRUE(read) << file;
    EXPECT_EQ(*read, ReportStyles()) << file;
  }
}

TEST(RichdocStyles, MissingFileOrSectionGivesNothing) {
  // The folder has just been emptied, so the first read meets a file that doesn't exist.
  const auto folder = OutputFolder("styles-missing");
  EXPECT_FALSE(ReadStyleFile(folder / "Pelvarn.fnt"));
  EXPECT_FALSE(ReadStyleFile(folder));  // a folder is no file
  // A readable file with well-formed entries, but under another section name than the StyleAzul
  // used in the tests below; the entries alone are not enough.
  WriteFile(folder / "other.fnt", std::string_view("[StyleVerde]\nTextStyles=1\nText0.Name=Normal\n"));
  EXPECT_FALSE(ReadStyleFile(folder / "other.fnt"));
}

TEST(RichdocStyles, StylesReadFromAFile) {
  const auto folder = OutputFolder("styles-read");
  // Text1 and Para0 set nearly every key to a value that differs from the default, so a key that
  // is ignored or mixed up with its neighbour shows. Text2 and Para1 hold values that can't be
  // used. Negative numbers are treated by key: a first indent of -10 is kept, a left indent of -5
  // is not.
  WriteFile(folder / "Pelvarn.fnt", std::string_view(
                                        "[StyleAzul]\r\n"
                                        "TextStyles=3\r\n"
                                        "ParaStyles=2\r\n"
                                        "text0.name=Normal\r\n"  // names match without case
                                        "Text1.Name=Titulo\r\n"
                                        "Text1.Font=DejaVu Sans\r\n"
                                        "Text1.Size=11\r\n"
                                        "Text1.Bold=1\r\n"
                                        "Text1.Italic=1\r\n"
                                        "Text1.Underline=1\r\n"
                                        "Text1.Color=#2E3092\r\n"
                                        "Text1.Background=#FFFF00\r\n"
                                        "Text2.Font=\r\n"
                                        "Text2.Size=big\r\n"
                                        "Text2.Color=blue\r\n"
                                        "Text2.Background=#12\r\n"
                                        "Para0.Alignment=Right\r\n"
                                        "Para0.FirstIndent=-10\r\n"
                                        "Para0.LeftIndent=12\r\n"
                                        "Para0.RightIndent=7\r\n"
                                        "Para0.SpaceBefore=4\r\n"
                                        "Para0.SpaceAfter=6\r\n"
                                        "Para0.Border=2\r\n"
                                        "Para0.BorderColor=#FF0000\r\n"
                                        "Para1.Alignment=middle\r\n"
                                        "Para1.LeftIndent=-5\r\n"));
  const std::optional<StyleSheet> read = ReadStyleFile(folder / "Pelvarn.fnt");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->textStyles.size(), 3u);
  ASSERT_EQ(read->paragraphStyles.size(), 2u);

  EXPECT_EQ(read->Text(0).name, "Normal");
  TextStyle titulo{"Titulo", "DejaVu Sans", 11, true, true, true, Color{46, 48, 146}, Color{255, 255, 0}};
  EXPECT_EQ(read->Text(1), titulo);
  // Text2 has no name either, so the whole style equals a default one: each bad value falls back
  // by itself, and the file is still accepted.
  TextStyle plain;  // unreadable values give the plain look
  EXPECT_EQ(read->Text(2), plain);

  // The name is empty because the file gives none for Para0. The numbers follow the order of the
  // fields: first, left and right indent, space before and after, border width.
  ParagraphStyle first{"", Alignment::Right, -10, 12, 7, 4, 6, 2, Color{255, 0, 0}};
  EXPECT_EQ(read->Paragraph(0), first);
  EXPECT_EQ(read->Paragraph(1), ParagraphStyle{});
}

TEST(RichdocStyles, CountsOutsideTheirRangeReadAsNoStyles) {
  const auto folder = OutputFolder("styles-counts");
  // The section exists, so the read succeeds with an empty sheet, unlike a file without the
  // section, which gives nothing. A count too large counts as none; it is not cut down to a limit.
  WriteFile(folder / "Pelvarn.fnt", std::string_view("[StyleAzul]\nTextStyles=-3\nParaStyles=99999999\n"));
  const std::optional<StyleSheet> read = ReadStyleFile(folder / "Pelvarn.fnt");
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->textStyles.empty());
  EXPECT_TRUE(read->paragraphStyles.empty());
}

}  // namespace
}  // namespace pelvarn::richdoc
