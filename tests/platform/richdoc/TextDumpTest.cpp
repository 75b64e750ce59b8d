/*
 * Pins down the plain-text form of a document, which other checks can compare line by line. The
 * first test builds one document with each kind of block and compares the whole dump; the second
 * covers picture names and pictures that are absent. The expected strings are the format itself,
 * so a changed separator or marker has to be changed here too.
 */
#include "platform/richdoc/TextDump.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pelvarn::richdoc {
namespace {

std::shared_ptr<const Picture> NamedPicture(std::string name) {
  return Picture::FromImage(Image{2, 2, PixelBytes(12, 90)}, std::move(name));
}

TEST(RichdocTextDump, EveryBlockKindInItsLines) {
  Document document;
  document.AddParagraph("", 0, 0);
  document.AddParagraph("Ligação Viga-Pilar", 17, 3);
  document.AddBoxedParagraph("1.DADOS DE ENTRADA", 1, 0, BoxLook{});
  document.AddBoxedParagraph("segunda linha", 1, 0, BoxLook{});
  Table table(3, 2);
  table.SetCellText(0, 0, "  Perfil", 1, 1);
  // The merged cells print as one, so the row has no separator; row 2 keeps its empty first cell
  // and starts with " | ".
  table.MergeCells(0, 0, 2);
  table.SetCellText(1, 0, "  Altura:", 2, 3);
  table.SetCellText(1, 1, "  300 mm", 0, 3);
  table.Cell(2, 1).paragraphs = {Paragraph{3, {TextItem{"a", 0}}}, Paragraph{3, {TextItem{"b", 0}}}};
  document.AddTable(table);
  document.AddParagraph("    ", 0, 0);
  document.AddPicture(NamedPicture("f_vrd.bmp"), 0, VerticalAlign::Middle);
  // Appended text joins the paragraph the picture opened, so all of it lands on one line.
  document.AppendText(" = 0.85 ", 0);
  document.AppendText("<", 6);
  document.AppendText(" 1.0", 0);
  document.AppendText("    OK!", 4);
  document.AddRule(2, Color{});
  // The carriage return, the line feed and the tab each come out as a space, which keeps a
  // paragraph on one line.
  document.AddParagraph("linha\r\ncom\tquebras", 0, 0);
  document.AddPicture(NamedPicture(""), 0, VerticalAlign::Baseline);

  EXPECT_EQ(DumpText(document),
            "\n"
            "Ligação Viga-Pilar\n"
            "[box] 1.DADOS DE ENTRADA\n"
            "[box] segunda linha\n"
            "  Perfil\n"
            "  Altura: |   300 mm\n"
            " | a / b\n"
            "    \n"
            "[picture f_vrd.bmp] = 0.85 < 1.0    OK!\n"
            "[rule]\n"
            "linha  com quebras\n"
            "[picture ]\n");
}

TEST(RichdocTextDump, PictureNamesLoseTheirFolder) {
  const auto folder = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "richdoc" / "dump-picture" / "imagens";
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> jpeg = EncodeJpeg(Image{1, 1, {1, 2, 3}});
  {
    // The inner block closes the file, so its bytes are on disk before the picture is loaded.
    std::ofstream file(folder / "certo.jpg", std::ios::binary);
    file.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  }
  Document document;
  ASSERT_TRUE(document.AddPicture(Picture::FromJpegFile(folder / "certo.jpg"), 0, VerticalAlign::Baseline));
  EXPECT_EQ(DumpText(document), "[picture certo.jpg]\n");
  EXPECT_EQ(DumpText(Document{}), "");

  Table table(1, 1);
  // A picture item without a picture, put into the cell directly, leaves no trace in the dump.
  table.Cell(0, 0).paragraphs = {Paragraph{0, {PictureItem{nullptr, VerticalAlign::Middle}, TextItem{"x", 0}}}};
  Document byHand;
  byHand.AddTable(table);
  EXPECT_EQ(DumpText(byHand), "x\n");
}

}  // namespace
}  // namespace pelvarn::richdoc
