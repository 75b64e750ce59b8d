#pragma once
// The Qt widgets of the rich-text controls:
//
//   RichViewWidget   shows a TRichView's document, read-only, with the control's margins: the
//                    text runs from LeftMargin to the control's width minus RightMargin
//   PreviewWidget    shows the pages of the TRVPrint that a TRVPrintPreview is linked to, at the
//                    preview's zoom and page; a click switches between that zoom and the whole
//                    page (the zoom reached goes to the model, which fires OnZoomChanged); the
//                    mouse wheel goes to the model (OnMouseWheelDown, OnMouseWheelUp); its pages
//                    show at once with the pictures' screen rasters, each replaced by its print
//                    raster as the shared picture threads decode it (PrintRasterReading)
//
// Both keep nothing of their own: Refresh() re-reads the control. The code that places them
// (QtDocumentServices) calls Refresh when the control reports a change, and Forget() when the
// control goes away.

#include <QPrinter>
#include <QTextEdit>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include "platform/qtdoc/RichView.h"

class QPrintPreviewWidget;
class QTextDocument;
class QTimer;

namespace pelvarn::qtdoc {

class PrintRasterReading;

class RichViewWidget : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichViewWidget(TRichView& control, QWidget* parent = nullptr);
  ~RichViewWidget() override;

  TRichView* Control() const { return control_; }
  // Lays out the control's document again when it was formatted since, with its margins; else
  // applies the margins once the events under way are handled: margins a window sets and sets
  // back in one go (the report window's, while its print engine takes them) lay nothing out.
  void Refresh();
  void Forget() { control_ = nullptr; }

 private:
  void ApplyMargins();
  void ApplyMarginsSoon();

  TRichView* control_;
  std::unique_ptr<QTextDocument> text_;
  unsigned shownRevision_ = 0;
  bool built_ = false;
  bool marginsPending_ = false;
  const richdoc::StyleSheet* shownStyles_ = nullptr;
};

class PreviewWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWidget(TRVPrintPreview& control, QWidget* parent = nullptr);
  ~PreviewWidget() override;

  TRVPrintPreview* Control() const { return control_; }
  // Pages again (a new link or new pages), once the events under way are handled: the changes a
  // window makes to the control in one go (link, place, visibility) paint the pages once.
  void Refresh();
  // Page and zoom only.
  void RefreshPosition();
  void Forget();

  QPrintPreviewWidget* Preview() const { return preview_; }
  // Some page still shows a picture from its screen raster: its print raster is being decoded.
  bool PrintRastersPending() const { return reading_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint(QPrinter* printer);
  // The pages painted once the events under way are handled, at the control's zoom and page.
  void PaintSoon();
  // The view's zoom made the control's; true when it changed.
  bool ApplyZoom();
  void ApplyPage();
  void SwitchZoom();
  // The pictures of the job at the zoom: kept while the document and the zoom stay, else read anew.
  void ReadPictures(const TPrintJob& job, double zoom);
  void StopReading();
  // The image the pages draw for the picture now: its print raster once decoded, else its screen raster.
  QImage ImageShown(const richdoc::Picture& picture);
  // The print rasters decoded since the last look go onto the pages.
  void TakeDecoded();

  TRVPrintPreview* control_;
  QPrinter printer_;
  QPrintPreviewWidget* preview_;
  QTimer* poll_;
  bool wholePage_ = false;
  int zoomBeforeWholePage_ = 100;
  bool paintPending_ = false;
  // What the pictures are read for: the document (with its revision) and the zoom.
  const richdoc::Document* readDocument_ = nullptr;
  unsigned readRevision_ = 0;
  double readZoom_ = 0;
  // The pictures of the document read, kept while their images are: no other picture takes the
  // place of one in memory, and its images with it.
  std::vector<std::shared_ptr<const richdoc::Picture>> readPictures_;
  std::map<const richdoc::Picture*, QImage> printShown_;   // print rasters at the zoom
  std::map<const richdoc::Picture*, QImage> screenShown_;  // screen rasters at the zoom, until then
  std::unique_ptr<PrintRasterReading> reading_;           // null when every raster is shown
};

}  // namespace pelvarn::qtdoc
