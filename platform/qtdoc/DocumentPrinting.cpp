#include "platform/qtdoc/DocumentPrinting.h"

namespace pelvarn::qtdoc {

namespace {

class Counted : public TPages {
 public:
  explicit Counted(int count) : count_(count) {}
  int Count() const override { return count_; }

 private:
  int count_;
};

// Without a printer: a document fills one page, and nothing reaches paper.
class NoPrinter : public TDocumentPrinter {
 public:
  std::shared_ptr<const TPages> Paginate(const TPrintJob& job) override {
    return CountedPages(job.document && !job.document->IsEmpty() ? 1 : 0);
  }
  bool Print(const TPrintJob&, const std::string&, int, bool) override { return false; }
};

NoPrinter& DefaultPrinter() {
  static NoPrinter printer;
  return printer;
}

TDocumentPrinter* installed = nullptr;

}  // namespace

std::shared_ptr<const TPages> CountedPages(int count) { return std::make_shared<Counted>(count); }

TDocumentPrinter& DocumentPrinter() { return installed ? *installed : DefaultPrinter(); }

void SetDocumentPrinter(TDocumentPrinter* printer) { installed = printer; }

ScriptedDocumentPrinter::ScriptedDocumentPrinter(bool install) : installed_(install) {
  if (install) SetDocumentPrinter(this);
}

ScriptedDocumentPrinter::~ScriptedDocumentPrinter() {
  if (installed_ && &DocumentPrinter() == this) SetDocumentPrinter(nullptr);
}

std::shared_ptr<const TPages> ScriptedDocumentPrinter::Paginate(const TPrintJob& job) {
  ++paginateCalls_;
  return CountedPages(job.document && !job.document->IsEmpty() ? pages_ : 0);
}

bool ScriptedDocumentPrinter::Print(const TPrintJob& job, const std::string& title, int copies, bool collate) {
  const int pages = job.document && !job.document->IsEmpty() ? pages_ : 0;
  printed_.push_back(PrintRecord{title, copies, collate, pages, job.leftMarginPx, job.rightMarginPx});
  return pages > 0;
}

}  // namespace pelvarn::qtdoc
