#include "platform/qtdoc/QtDocumentPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qtdoc/DocumentLayout.h"

namespace pelvarn::qtdoc {

QtDocumentPrinter::QtDocumentPrinter(bool install) : installed_(install) {
  if (install) SetDocumentPrinter(this);
}

QtDocumentPrinter::~QtDocumentPrinter() {
  if (installed_ && &DocumentPrinter() == this) SetDocumentPrinter(nullptr);
}

std::shared_ptr<const TPages> QtDocumentPrinter::Paginate(const TPrintJob& job) { return LayOutPages(job); }

bool QtDocumentPrinter::Print(const TPrintJob& job, const std::string& title, int copies, bool collate) {
  if (!job.document || job.document->IsEmpty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(title));
  printer.setCopyCount(copies);
  printer.setCollateCopies(collate);
  if (!outputFile_.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile_);
  } else if (printer.printerName().isEmpty()) {
    // No default printer: the person chooses one (or a file).
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  return PaintPages(job, printer);
}

}  // namespace pelvarn::qtdoc
