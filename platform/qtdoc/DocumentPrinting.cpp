#include "platform/qtdoc/DocumentPrinting.h"

namespace pelvarn::qtdoc {

namespace {

// Without a printer: a document fills one page, and nothing reaches paper.
class NoPrinter : public TDocumentPrinter {
 public:
  int Paginate(const TPrintJob& job) override { return job.document && !job.document->IsEmpty() ? 1 : 0; }
  bool Print(const TPrintJob&, const std::string&, int, bool) override { return false; }
};

NoPrinter& DefaultPrinter() {
  static NoPrinter printer;
  return printer;
}

TDocumentPrinter* installed = nullptr;

}  // namespace

TDocumentPrinter& DocumentPrinter() { return installed ? *installed : DefaultPrinter(); }

void SetDocumentPrinter(TDocumentPrinter* printer) { installed = printer; }

ScriptedDocumentPrinter::ScriptedDocumentPrinter(bool install) : installed_(install) {
  if (install) SetDocumentPrinter(this);
}

ScriptedDocumentPrinter::~ScriptedDocumentPrinter() {
  if (installed_ && &DocumentPrinter() == this) SetDocumentPrinter(nullptr);
}

int ScriptedDocumentPrinter::Paginate(const TPrintJob& job) {
  ++paginateCalls_;
  return job.document && !job.document->IsEmpty() ? pages_ : 0;
}

bool ScriptedDocumentPrinter::Print(const TPrintJob& job, const std::string& title, int copies, bool collate) {
  const int pages = job.document && !job.document->IsEmpty() ? pages_ : 0;
  printed_.push_back(PrintRecord{title, copies, collate, pages, job.leftMarginPx, job.rightMarginPx});
  return pages > 0;
}

}  // namespace pelvarn::qtdoc
