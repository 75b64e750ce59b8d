#include "platform/qtdoc/QtDocumentPrinter.h"

#include <filesystem>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qtdoc/DocumentLayout.h"

namespace pelvarn::qtdoc {

namespace {

// The PDF proposed for a print job in a folder: the job's name without its last extension, with
// ".pdf" ("Ligação 2 - tipo 3.rtf" in /obra gives /obra/Ligação 2 - tipo 3.pdf).
QString ProposedPdfFile(const std::string& folder, const std::string& jobName) {
  const std::filesystem::path name = std::filesystem::path(jobName).stem();
  return QString::fromStdString((std::filesystem::path(folder) / name).string() + ".pdf");
}

}  // namespace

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
    // No default printer: the person chooses one (or a file). The file is proposed in the
    // document's folder under the print job's name; Qt's dialog would propose the working folder,
    // and that only inside the home folder.
    if (!job.fileFolder.empty()) printer.setOutputFileName(ProposedPdfFile(job.fileFolder, title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  return PaintPages(job, printer);
}

}  // namespace pelvarn::qtdoc
