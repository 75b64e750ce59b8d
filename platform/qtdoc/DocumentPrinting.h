#pragma once
// Printing of report documents, as a service.
//
// Laying out pages needs fonts and a printer, which the component model does not have: the
// print engine of a report window (TRVPrint) asks the process-wide TDocumentPrinter how many
// pages a document makes and hands it the pages to print. The Qt build installs the printer of
// platform/qtdoc (QtDocumentPrinter); tests install a ScriptedDocumentPrinter. Without one, a
// document makes one page when it holds anything and printing prints nothing.

#include <string>
#include <vector>

#include "platform/richdoc/Document.h"
#include "platform/richdoc/Styles.h"

namespace pelvarn::qtdoc {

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
};

class TDocumentPrinter {
 public:
  virtual ~TDocumentPrinter() = default;
  // The number of pages the job makes; 0 for an empty document.
  virtual int Paginate(const TPrintJob& job) = 0;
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

  int Paginate(const TPrintJob& job) override;
  bool Print(const TPrintJob& job, const std::string& title, int copies, bool collate) override;

 private:
  bool installed_ = false;
  int pages_ = 1;
  int paginateCalls_ = 0;
  std::vector<PrintRecord> printed_;
};

}  // namespace pelvarn::qtdoc
