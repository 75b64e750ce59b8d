#pragma once
// The document printer on Qt Print Support: pages laid out as DocumentLayout.h lays them out
// (LayOutPages), printed on the system's default printer (a print dialog chooses one when there
// is none), or written as a PDF file when an output file is set.

#include <QString>

#include "platform/qtdoc/DocumentPrinting.h"

namespace pelvarn::qtdoc {

class QtDocumentPrinter : public TDocumentPrinter {
 public:
  // Installs itself as the document printer unless told not to; uninstalls itself when
  // destroyed.
  explicit QtDocumentPrinter(bool install = true);
  ~QtDocumentPrinter() override;

  // A PDF file that receives every print job instead of a printer; empty: the printer.
  void SetOutputFile(const QString& fileName) { outputFile_ = fileName; }
  const QString& OutputFile() const { return outputFile_; }

  std::shared_ptr<const TPages> Paginate(const TPrintJob& job) override;
  bool Print(const TPrintJob& job, const std::string& title, int copies, bool collate) override;

 private:
  bool installed_ = false;
  QString outputFile_;
};

}  // namespace pelvarn::qtdoc
