// An RTF report opened by a word processor: LibreOffice converts it to PDF and the text of the
// PDF is read back. Skipped where LibreOffice is not installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/richdoc/RtfWriter.h"
#include "tests/platform/richdoc/TestSupport.h"

namespace pelvarn::richdoc {
namespace {

// Tries the folders of PATH in their order and returns the first regular file with that name. An
// empty path means that none was found, and the test turns that into a skip.
std::filesystem::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  // getenv gives null when PATH is unset, and a string must not be built from null; the empty text
  // makes the loop end at once.
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    std::error_code error;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    // An empty entry would turn the candidate into a bare name, looked up in the current folder.
    // The error_code form makes an unreadable folder count as no match instead of throwing.
    if (!folder.empty() && std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

// Inside single quotes the shell neither splits a path at spaces nor expands a $ in it.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The test searches the PDF for many of these strings, so a text changed here may have to change
// in its list too.
Document SampleReport() {
  Image drawing{24, 12, {}};
  // The 288 pixels share red and green while blue climbs from 0 to 255, then starts again at 0 for
  // the last 32.
  for (int i = 0; i < 24 * 12; ++i) drawing.rgb.insert(drawing.rgb.end(), {46, 48, static_cast<std::uint8_t>(i % 256)});

  Document document;
  document.AddParagraph("Relatório de Cálculo", 17, 3);
  Table header(2, 2);
  header.bestWidth = 600;
  header.SetCellText(0, 0, "Cliente: ", 2, 6);
  // Braces and the backslash are RTF syntax, so this text comes back whole only if the writer
  // escapes them.
  header.SetCellText(0, 1, "Construtora {Ação} \\ Ltda", 0, 3);
  header.SetCellText(1, 0, "Obra: ", 2, 6);
  // Windows-1252 has no σ or ≤, so a single byte of that code page cannot carry them.
  header.SetCellText(1, 1, "Galpão σ ≤ 1", 0, 3);
  header.Cell(0, 0).bestWidth = 140;
  document.AddTable(header);
  document.AddParagraph("", 0, 0);
  document.AddBoxedParagraph("1.DADOS DE ENTRADA", 1, 0, BoxLook{1, ColorFromTColor(9580590), ColorFromTColor(9580590), 2, 600});
  document.AddParagraph("    ", 0, 0);
  document.AddPicture(Picture::FromImage(drawing, "f1.bmp"), 0, VerticalAlign::Middle);
  document.AppendText(" = 0.85 ", 0);
  document.AppendText("<", 6);
  document.AppendText(" 1.0", 0);
  document.AppendText("    OK!", 4);
  document.AddParagraph("NÃO PASSOU!", 5, 0);
  document.AddParagraph("", 0, 0);

  // A boxed heading made as a one-cell table with spacing, and a data table with a plain frame
  // and a dark-blue title row over both columns.
  Table boxed(1, 1);
  boxed.bestWidth = 600;
  boxed.cellPadding = 3;
  boxed.cellSpacing = 2;
  boxed.cellBorderColor = ColorFromTColor(9580590);
  boxed.Cell(0, 0).color = ColorFromTColor(9580590);
  boxed.SetCellText(0, 0, "  2.VERIFICAÇÕES", 1, 0);
  document.AddTable(boxed);
  document.AddParagraph("", 0, 0);
  Table data(3, 2);
  data.bestWidth = 550;
  data.cellPadding = 3;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) {
      // Only outer edges get a line here: cell (2, 1) has right and bottom, cell (1, 0) neither.
      data.Cell(r, c).borders.right = c == 1;
      data.Cell(r, c).borders.bottom = r == 2;
    }
  }
  // The loop left this off because the cell is in column 0, but once merged its right edge is the
  // table's.
  data.Cell(0, 0).borders.right = true;
  data.Cell(0, 0).color = ColorFromTColor(9580590);
  data.SetCellText(0, 0, "  PERFIL DA VIGA", 1, 1);
  data.MergeCells(0, 0, 2);
  data.SetCellText(1, 0, "  Altura:", 2, 3);
  data.SetCellText(1, 1, "  300 mm", 0, 3);
  data.SetCellText(2, 0, "  Espessura da alma:", 2, 3);
  data.SetCellText(2, 1, "  6.3 mm", 0, 3);
  data.Cell(1, 1).bestWidth = 180;
  document.AddTable(data);
  document.AddRule(2, Color{});
  document.AddParagraph("Fim", 7, 0);
  return document;
}

TEST(RichdocLibreOffice, ReportOpensInAWordProcessor) {
  const std::filesystem::path soffice = FindProgram("soffice");
  if (soffice.empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";

  const auto folder = test::OutputFolder("libreoffice");
  const auto rtf = folder / "relatorio.rtf";
  ASSERT_TRUE(SaveRtf(SampleReport(), ReportStyles(), rtf));

  // A profile of its own keeps the run apart from the user's settings and from a LibreOffice
  // already open.
  const std::string profile = "file://" + (folder / "profile").string();
  // A hung conversion is stopped after 180 seconds with a non-zero status. Both output streams go
  // to soffice.log, which the failure messages print.
  const std::string convert = "cd " + Quoted(folder) + " && HOME=" + Quoted(folder) + " timeout 180 " + Quoted(soffice) +
                              " -env:UserInstallation=" + profile + " --headless --convert-to pdf --outdir " +
                              Quoted(folder) + " " + Quoted(rtf) + " > " + Quoted(folder / "soffice.log") + " 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0) << test::ReadFile(folder / "soffice.log");
  const std::string pdf = test::ReadFile(folder / "relatorio.pdf");
  // Exit status 0 alone does not prove that a PDF was written. With position 0, rfind tries a
  // match only at the start.
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << test::ReadFile(folder / "soffice.log");

  const std::filesystem::path pdftotext = FindProgram("pdftotext");
  if (pdftotext.empty()) GTEST_SKIP() << "pdftotext is not installed: the PDF was made but its text is not checked";
  // UTF-8 output is needed for the byte-by-byte search with the accented strings below.
  const std::string extract = Quoted(pdftotext) + " -enc UTF-8 " + Quoted(folder / "relatorio.pdf") + " " +
                              Quoted(folder / "relatorio.txt");
  ASSERT_EQ(std::system(extract.c_str()), 0);
  const std::string text = test::ReadFile(folder / "relatorio.txt");
  // Each piece may stand anywhere in the text, so order and layout are not checked. The indents of
  // the cells are left out, and the "<" between "= 0.85" and "1.0" is not looked for.
  for (const char* expected : {"Relatório de Cálculo", "Cliente:", "Construtora {Ação} \\ Ltda", "Galpão σ ≤ 1",
                               "1.DADOS DE ENTRADA", "= 0.85", "1.0", "OK!", "NÃO PASSOU!",
                               "2.VERIFICAÇÕES", "PERFIL DA VIGA", "Espessura da alma:", "6.3 mm", "Fim"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n--- text of the PDF ---\n" << text;
  }
}

}  // namespace
}  // namespace pelvarn::richdoc
