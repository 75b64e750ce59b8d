#pragma once
// The Qt widgets of the rich-text controls:
//
//   RichViewWidget   shows a TRichView's document, read-only, with the control's margins: the
//                    text runs from LeftMargin to the control's width minus RightMargin
//   PreviewWidget    shows the pages of the TRVPrint that a TRVPrintPreview is linked to, at the
//                    preview's zoom and page; a click switches between that zoom and the whole
//                    page (the zoom reached goes to the model, which fires OnZoomChanged); the
//                    mouse wheel goes to the model (OnMouseWheelDown, OnMouseWheelUp)
//
// Both keep nothing of their own: Refresh() re-reads the control. The code that places them
// (QtDocumentServices) calls Refresh when the control reports a change, and Forget() when the
// control goes away.

#include <QPrinter>
#include <QTextEdit>
#include <QWidget>

#include <memory>

#include "platform/qtdoc/RichView.h"

class QPrintPreviewWidget;
class QTextDocument;

namespace pelvarn::qtdoc {

class RichViewWidget : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichViewWidget(TRichView& control, QWidget* parent = nullptr);
  ~RichViewWidget() override;

  TRichView* Control() const { return control_; }
  // Lays out the control's document again when it was formatted since, and applies the margins.
  void Refresh();
  void Forget() { control_ = nullptr; }

 private:
  void ApplyMargins();

  TRichView* control_;
  std::unique_ptr<QTextDocument> text_;
  unsigned shownRevision_ = 0;
  bool built_ = false;
  const richdoc::StyleSheet* shownStyles_ = nullptr;
};

class PreviewWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewWidget(TRVPrintPreview& control, QWidget* parent = nullptr);
  ~PreviewWidget() override;

  TRVPrintPreview* Control() const { return control_; }
  // Pages again (a new link or new pages).
  void Refresh();
  // Page and zoom only.
  void RefreshPosition();
  void Forget() { control_ = nullptr; }

  QPrintPreviewWidget* Preview() const { return preview_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint(QPrinter* printer);
  void SwitchZoom();

  TRVPrintPreview* control_;
  QPrinter printer_;
  QPrintPreviewWidget* preview_;
  bool wholePage_ = false;
  int zoomBeforeWholePage_ = 100;
};

}  // namespace pelvarn::qtdoc
