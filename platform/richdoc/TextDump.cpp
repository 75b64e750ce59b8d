#include "platform/richdoc/TextDump.h"

namespace pelvarn::richdoc {

namespace {

void AppendText(std::string& out, const std::string& text) {
  for (char c : text) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
}

void AppendParagraph(std::string& out, const Paragraph& paragraph) {
  for (const Item& item : paragraph.items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      AppendText(out, text->text);
    } else if (const auto& picture = std::get<PictureItem>(item).picture) {
      out += "[picture ";
      AppendText(out, picture->name);
      out += "]";
    }
  }
}

void AppendCell(std::string& out, const TableCell& cell) {
  for (std::size_t p = 0; p < cell.paragraphs.size(); ++p) {
    if (p > 0) out += " / ";
    AppendParagraph(out, cell.paragraphs[p]);
  }
}

}  // namespace

std::string DumpText(const Document& document) {
  std::string out;
  for (const Block& block : document.Blocks()) {
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
      AppendParagraph(out, *paragraph);
      out += '\n';
    } else if (const auto* box = std::get_if<Box>(&block)) {
      for (const Paragraph& boxed : box->paragraphs) {
        out += "[box] ";
        AppendParagraph(out, boxed);
        out += '\n';
      }
    } else if (const auto* table = std::get_if<Table>(&block)) {
      for (int r = 0; r < table->RowCount(); ++r) {
        bool first = true;
        for (int c = 0; c < table->ColumnCount(); ++c) {
          const TableCell& cell = table->Cell(r, c);
          if (cell.covered) continue;
          if (!first) out += " | ";
          first = false;
          AppendCell(out, cell);
        }
        out += '\n';
      }
    } else {
      out += "[rule]\n";
    }
  }
  return out;
}

}  // namespace pelvarn::richdoc
