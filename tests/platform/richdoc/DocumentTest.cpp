#include "platform/richdoc/Document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pelvarn::richdoc {
namespace {

std::shared_ptr<const Picture> SolidPicture(int width, int height, std::string name) {
  Image image{width, height, PixelBytes(static_cast<std::size_t>(width * height * 3), 200)};
  return Picture::FromImage(image, std::move(name));
}

const Paragraph& ParagraphAt(const Document& document, std::size_t index) {
  return std::get<Paragraph>(document.Blocks().at(index));
}

std::string TextOf(const Item& item) { return std::get<TextItem>(item).text; }

TEST(RichdocDocument, AppendTextContinuesTheLastParagraphOrStartsOneInStyleZero) {
  Document document;
  document.AppendText("first", 4);  // nothing yet: a new paragraph
  document.AddParagraph("heading", 2, 4);
  document.AppendText(" = 0.85 ", 0);
  document.AppendText("<", 6);
  document.AddTable(Table(1, 1));
  document.AppendText("after table", 5);

  ASSERT_EQ(document.Blocks().size(), 4u);
  EXPECT_EQ(ParagraphAt(document, 0).style, 0);
  EXPECT_EQ(TextOf(ParagraphAt(document, 0).items.at(0)), "first");

  const Paragraph& heading = ParagraphAt(document, 1);
  EXPECT_EQ(heading.style, 4);
  ASSERT_EQ(heading.items.size(), 3u);
  EXPECT_EQ(TextOf(heading.items[1]), " = 0.85 ");
  EXPECT_EQ(std::get<TextItem>(heading.items[2]).style, 6);

  EXPECT_TRUE(std::holds_alternative<Table>(document.Blocks()[2]));
  EXPECT_EQ(ParagraphAt(document, 3).style, 0);
  EXPECT_EQ(std::get<TextItem>(ParagraphAt(document, 3).items.at(0)).style, 5);
}

TEST(RichdocDocument, EmptyTextGivesAnEmptyLineThatKeepsItsStyles) {
  Document document;
  document.AddParagraph("", 1, 3);
  const Paragraph& line = ParagraphAt(document, 0);
  EXPECT_EQ(line.style, 3);
  ASSERT_EQ(line.items.size(), 1u);
  EXPECT_EQ(TextOf(line.items[0]), "");
  EXPECT_EQ(std::get<TextItem>(line.items[0]).style, 1);
}

TEST(RichdocDocument, PicturesGoInTheirOwnParagraphOrAfterTheText) {
  Document document;
  EXPECT_TRUE(document.AddPicture(SolidPicture(4, 3, "f1.bmp"), 0, VerticalAlign::Middle));
  document.AppendText(" = 1 ", 0);
  EXPECT_TRUE(document.AppendPicture(SolidPicture(2, 2, "certo.bmp"), VerticalAlign::Baseline));

  ASSERT_EQ(document.Blocks().size(), 1u);
  const Paragraph& line = ParagraphAt(document, 0);
  ASSERT_EQ(line.items.size(), 3u);
  const auto& first = std::get<PictureItem>(line.items[0]);
  EXPECT_EQ(first.picture->name, "f1.bmp");
  EXPECT_EQ(first.picture->width, 4);
  EXPECT_EQ(first.picture->height, 3);
  EXPECT_EQ(first.align, VerticalAlign::Middle);
  EXPECT_EQ(std::get<PictureItem>(line.items[2]).align, VerticalAlign::Baseline);
}

// A picture replaced in place keeps its paragraph, its place in it and its alignment; a block that
// is no paragraph with a picture, or no picture to put, changes nothing.
TEST(RichdocDocument, TheFirstPictureOfAParagraphIsReplacedInPlace) {
  Document document;
  EXPECT_FALSE(document.LastBlock().has_value());
  document.AddParagraph("    ", 0, 0);
  document.AddPicture(SolidPicture(2, 2, "certo.bmp"), 0, VerticalAlign::Baseline);
  document.AppendText("1.Verificação", 2);
  document.AppendPicture(SolidPicture(2, 2, "fig.bmp"), VerticalAlign::Middle);
  document.AddRule(1, Color{});
  ASSERT_EQ(document.LastBlock(), 2u);

  EXPECT_FALSE(document.ReplaceFirstPicture(0, SolidPicture(2, 2, "errado.bmp")));  // text only
  EXPECT_FALSE(document.ReplaceFirstPicture(2, SolidPicture(2, 2, "errado.bmp")));  // a rule
  EXPECT_FALSE(document.ReplaceFirstPicture(3, SolidPicture(2, 2, "errado.bmp")));  // none there
  EXPECT_FALSE(document.ReplaceFirstPicture(1, nullptr));
  EXPECT_TRUE(document.ReplaceFirstPicture(1, SolidPicture(2, 2, "errado.bmp")));

  const Paragraph& line = ParagraphAt(document, 1);
  ASSERT_EQ(line.items.size(), 3u);
  EXPECT_EQ(std::get<PictureItem>(line.items[0]).picture->name, "errado.bmp");
  EXPECT_EQ(std::get<PictureItem>(line.items[0]).align, VerticalAlign::Baseline);
  EXPECT_EQ(std::get<PictureItem>(line.items[2]).picture->name, "fig.bmp");
}

TEST(RichdocDocument, MissingOrEmptyPicturesAddNothing) {
  const Image empty;
  const std::shared_ptr<const Picture> cases[] = {nullptr, Picture::FromImage(empty, "empty.bmp")};
  for (const auto& picture : cases) {
    Document document;
    EXPECT_FALSE(document.AddPicture(picture, 0, VerticalAlign::Middle));
    EXPECT_FALSE(document.AppendPicture(picture, VerticalAlign::Middle));
    EXPECT_TRUE(document.IsEmpty());
  }
}

TEST(RichdocDocument, BoxedParagraphsShareAFrameOnlyWhileTheyFollowEachOtherWithOneLook) {
  const BoxLook blue{1, ColorFromTColor(9580590), ColorFromTColor(9580590), 2, 600};
  BoxLook red = blue;
  red.borderColor = Color{255, 0, 0};

  Document document;
  document.AddBoxedParagraph("A", 1, 0, blue);
  document.AddBoxedParagraph("B", 1, 0, blue);
  document.AddBoxedParagraph("C", 1, 0, red);
  document.AddParagraph("", 0, 0);
  document.AddBoxedParagraph("D", 1, 0, red);

  ASSERT_EQ(document.Blocks().size(), 4u);
  EXPECT_EQ(std::get<Box>(document.Blocks()[0]).paragraphs.size(), 2u);
  EXPECT_EQ(std::get<Box>(document.Blocks()[1]).paragraphs.size(), 1u);
  EXPECT_EQ(std::get<Box>(document.Blocks()[3]).paragraphs.size(), 1u);
  EXPECT_EQ(std::get<Box>(document.Blocks()[0]).look, blue);
}

TEST(RichdocDocument, ClearEmptiesTheDocument) {
  Document document;
  document.AddParagraph("x", 0, 0);
  document.AddRule(2, Color{});
  EXPECT_FALSE(document.IsEmpty());
  document.Clear();
  EXPECT_TRUE(document.IsEmpty());
}

TEST(RichdocTable, CellsOutsideTheTableThrow) {
  Table table(3, 2);
  const std::pair<int, int> outside[] = {{3, 0}, {0, 2}, {-1, 0}, {0, -1}};
  for (const auto& [row, column] : outside) {
    EXPECT_THROW(table.Cell(row, column), std::out_of_range) << row << ", " << column;
    EXPECT_THROW(table.SetCellText(row, column, "x", 0, 0), std::out_of_range);
  }
  EXPECT_EQ(Table(0, -4).RowCount(), 1);
  EXPECT_EQ(Table(0, -4).ColumnCount(), 1);
}

TEST(RichdocTable, SetCellTextReplacesTheContent) {
  Table table(2, 2);
  table.SetCellText(1, 1, "old", 0, 3);
  table.SetCellText(1, 1, "  12 kN ", 0, 3);
  const TableCell& cell = table.Cell(1, 1);
  ASSERT_EQ(cell.paragraphs.size(), 1u);
  EXPECT_EQ(cell.paragraphs[0].style, 3);
  EXPECT_EQ(TextOf(cell.paragraphs[0].items.at(0)), "  12 kN ");
}

TEST(RichdocTable, MergingJoinsCellsOfARow) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> merges;  // (column, count) on row 0 of a 1 x 4 table
    std::vector<int> spans;                   // colSpan of each column, 0 for a covered one
  };
  const Case cases[] = {
      {"two cells", {{0, 2}}, {2, 0, 1, 1}},
      {"again: nothing changes", {{0, 2}, {0, 2}}, {2, 0, 1, 1}},
      {"cut at the end of the row", {{2, 9}}, {1, 1, 2, 0}},
      {"a run inside is taken whole", {{1, 3}, {0, 2}}, {4, 0, 0, 0}},
      {"a shorter merge keeps the run", {{0, 3}, {0, 2}}, {3, 0, 0, 1}},
      {"one cell: nothing", {{1, 1}}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    Table table(1, 4);
    for (int column = 0; column < 4; ++column) table.SetCellText(0, column, "c" + std::to_string(column), 0, 0);
    for (const auto& [column, count] : c.merges) table.MergeCells(0, column, count);
    for (int column = 0; column < 4; ++column) {
      const TableCell& cell = table.Cell(0, column);
      const int span = cell.covered ? 0 : cell.colSpan;
      EXPECT_EQ(span, c.spans[static_cast<std::size_t>(column)]) << c.what << ", column " << column;
      if (cell.covered) {
        EXPECT_TRUE(cell.paragraphs.empty()) << c.what;
      }
    }
  }

  Table table(1, 3);
  table.MergeCells(0, 0, 2);
  EXPECT_THROW(table.MergeCells(0, 1, 2), std::out_of_range);
}

// The plain frame of a data table: every cell hides its right border except in the last
// column and its bottom border except in the last row, and the first cell shows its right
// border again. Shared sides show only where both cells show them.
Table FramedTable(int rows, int columns) {
  Table table(rows, columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      table.Cell(r, c).borders.right = c == columns - 1;
      table.Cell(r, c).borders.bottom = r == rows - 1;
    }
  }
  table.Cell(0, 0).borders.right = true;
  return table;
}

TEST(RichdocTable, DrawnBordersOfTheFrameGiveTheOutlineAndOneLineAfterTheFirstCell) {
  const Table table = FramedTable(3, 2);
  struct Case {
    int row, column;
    CellBorders drawn;  // left, top, right, bottom
  };
  const Case cases[] = {
      {0, 0, {true, true, true, false}},  {0, 1, {true, true, true, false}},
      {1, 0, {true, false, false, false}}, {1, 1, {false, false, true, false}},
      {2, 0, {true, false, false, true}},  {2, 1, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.DrawnBorders(c.row, c.column), c.drawn) << c.row << ", " << c.column;
  }
}

TEST(RichdocTable, DrawnBordersWithSpacingMergingAndNoWidth) {
  Table spaced = FramedTable(2, 2);
  spaced.cellSpacing = 2;
  EXPECT_EQ(spaced.DrawnBorders(1, 1), (CellBorders{true, true, true, true}));
  EXPECT_EQ(spaced.DrawnBorders(0, 1), (CellBorders{true, true, true, false}));

  Table titled = FramedTable(3, 2);
  titled.MergeCells(0, 0, 2);
  EXPECT_EQ(titled.DrawnBorders(0, 0), (CellBorders{true, true, true, false}));
  EXPECT_EQ(titled.DrawnBorders(0, 1), (CellBorders{false, false, false, false}));
  EXPECT_EQ(titled.DrawnBorders(1, 1), (CellBorders{false, false, true, false}));

  Table bare = FramedTable(1, 1);
  bare.cellBorderWidth = 0;
  EXPECT_EQ(bare.DrawnBorders(0, 0), (CellBorders{false, false, false, false}));
}

TEST(RichdocTable, ColumnWidths) {
  struct Case {
    const char* what;
    int rows, columns, tableWidth;
    std::vector<std::tuple<int, int, int>> cellWidths;  // row, column, best width
    bool mergeFirstRow;
    int available;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"data table 550 with value cells of 180", 3, 2, 550, {{1, 1, 180}, {2, 1, 180}}, true, 642, {370, 180}},
      {"header 600 with label cells of 140", 3, 2, 600, {{0, 0, 140}, {1, 0, 140}, {2, 0, 140}}, false, 642, {140, 460}},
      {"boxed line: one cell of 140 in 600", 1, 1, 600, {{0, 0, 140}}, false, 642, {600}},
      {"proportional share", 1, 2, 400, {{0, 0, 100}, {0, 1, 300}}, false, 642, {100, 300}},
      {"proportional growth", 1, 2, 600, {{0, 0, 100}, {0, 1, 200}}, false, 642, {200, 400}},
      {"best widths wider than the table", 1, 2, 100, {{0, 0, 100}, {0, 1, 200}}, false, 642, {100, 200}},
      {"no width: the available width, remainder last", 1, 3, 0, {}, false, 100, {33, 33, 34}},
      {"no room: the least width", 1, 3, 200, {{0, 0, 190}}, false, 642, {190, 20, 20}},
      {"a merged cell's width does not count", 2, 2, 300, {{0, 0, 250}}, true, 642, {150, 150}},
  };
  for (const Case& c : cases) {
    Table table(c.rows, c.columns);
    table.bestWidth = c.tableWidth;
    for (const auto& [row, column, width] : c.cellWidths) table.Cell(row, column).bestWidth = width;
    if (c.mergeFirstRow) table.MergeCells(0, 0, c.columns);
    EXPECT_EQ(table.ColumnWidths(c.available), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace pelvarn::richdoc
