#pragma once
// Printing of report documents, as a service.
//
// Laying out pages needs fonts and a printer, which the component model does not have: the
// print engine of a report window (TRVPrint) asks the process-wide TDocumentPrinter to lay a
// document out on pages, keeps those pages, and hands them to it to print. The Qt build installs
// the printer of platform/qtdoc (QtDocumentPrinter); tests install a ScriptedDocumentPrinter.
// Without one, a document makes one page when it holds anything and printing prints nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/richdoc/Document.h"
#include "platform/richdoc/Styles.h"

namespace pelvarn::qtdoc {

// A document laid out on pages by a document printer. The print engine keeps the pages it laid
// out last, and its preview and its printout paint those: the document is laid out once for all
// of them.
class TPages {
 public:
  virtual ~TPages() = default;
  virtual int Count() const = 0;
};

// Pages known by their count alone (a printer that lays nothing out).
std::shared_ptr<const TPages> CountedPages(int count);

// One document laid out on pages.
struct TPrintJob {
  const richdoc::Document* document = nullptr;
  const richdoc::StyleSheet* styles = nullptr;
  // Page margins, millimetres.
  int marginLeftMm = 20;
  int marginRightMm = 20;
  int marginTopMm = 20;
  int marginBottomMm = 20;
  // The document's own margins inside the page's text area, screen pixels (96 per inch).
  int leftMarginPx = 0;
  int rightMarginPx = 0;
  // The folder of the document's files, where a PDF of it is proposed; empty: none (the print
  // dialog proposes its own).
  std::string fileFolder;
  // The pages the print engine laid this document out on (null: not laid out since it was last
  // formatted). A printer paints them when they are its own and made for this job, else lays the
  // job out anew.
  std::shared_ptr<const TPages> pages;
};

class TDocumentPrinter {
 public:
  virtual ~TDocumentPrinter() = default;
  // The job laid out on pages (none for an empty document), never null.
  virtual std::shared_ptr<const TPages> Paginate(const TPrintJob& job) = 0;
  // Prints the job's pages under the print-job title; false when nothing was printed.
  virtual bool Print(const TPrintJob& job, const std::string& title, int copies, bool collate) = 0;
};

// The printer in use.
TDocumentPrinter& DocumentPrinter();
// Installs a printer (not owned); null restores the default.
void SetDocumentPrinter(TDocumentPrinter* printer);

// The printer for tests: a fixed number of pages for every non-empty document, and a record of
// the print jobs. Installs itself for its lifetime unless told not to.
class ScriptedDocumentPrinter : public TDocumentPrinter {
 public:
  explicit ScriptedDocumentPrinter(bool install = true);
  ~ScriptedDocumentPrinter() override;

  void SetPagesPerDocument(int pages) { pages_ = pages; }

  struct PrintRecord {
    std::string title;
    int copies = 0;
    bool collate = false;
    int pages = 0;
    int leftMarginPx = 0;
    int rightMarginPx = 0;
  };
  const std::vector<PrintRecord>& Printed() const { return printed_; }
  int PaginateCalls() const { return paginateCalls_; }

  std::shared_ptr<const TPages> Paginate(const TPrintJob& job) override;
  bool Print(const TPrintJob& job, const std::string& title, int copies, bool collate) override;

 private:
  bool installed_ = false;
  int pages_ = 1;
  int paginateCalls_ = 0;
  std::vector<PrintRecord> printed_;
};

}  // namespace pelvarn::qtdoc
