#pragma once
// The Qt services of a program whose forms hold report documents.
//
// QtDocumentServices is qtview::QtServices with two additions: it installs the Qt document
// printer (QtDocumentPrinter) for the print engines of the forms, and whenever a form is shown it
// puts a RichViewWidget over every TRichView and a PreviewWidget over every TRVPrintPreview of
// the form, in the form's window (FormView). The widgets follow their controls: place, size and
// visibility from the model, the document when the control is formatted or cleared, the page and
// zoom of a preview. These are the services of the program and of every test that shows its
// windows, so a window works on the screen exactly as it does in its tests:
//
//   QApplication app(argc, argv);
//   qtdoc::QtDocumentServices services;   // installs itself; uninstalls itself when destroyed

#include <map>
#include <memory>

#include "platform/qt/QtServices.h"
#include "platform/qtdoc/QtDocumentPrinter.h"

class QWidget;

namespace pelvarn::vcl {
class TControl;
}

namespace pelvarn::qtdoc {

class DocumentAttachment;

class QtDocumentServices : public qtview::QtServices {
  Q_OBJECT

 public:
  explicit QtDocumentServices(bool install = true);
  ~QtDocumentServices() override;

  // The widget that shows a rich-text control of a shown form; null when it has none.
  QWidget* DocumentWidgetOf(const vcl::TControl& control) const;
  // The printer the report windows print through.
  QtDocumentPrinter& Printer() { return printer_; }

  void FormVisibilityChanged(vcl::TForm& form) override;

 private:
  QtDocumentPrinter printer_;
  std::map<const vcl::TForm*, std::unique_ptr<DocumentAttachment>> attachments_;
};

}  // namespace pelvarn::qtdoc
