#include "platform/qtdoc/DocumentWidgets.h"

#include <QEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/qtdoc/DocumentLayout.h"
#include "platform/qtdoc/PrintRasters.h"

namespace pelvarn::qtdoc {

// ---------------------------------------------------------------------------------------------
// RichViewWidget

RichViewWidget::RichViewWidget(TRichView& control, QWidget* parent) : QTextEdit(parent), control_(&control) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  setFrameShape(QFrame::NoFrame);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
  Refresh();
}

RichViewWidget::~RichViewWidget() {
  // The editor lets go of the document before the document goes.
  setDocument(nullptr);
}

void RichViewWidget::ApplyMargins() {
  if (!control_ || !text_) return;
  // The text is as wide as the control less its right margin; the left margin lies inside it.
  const int width = std::max(control_->Width() - control_->RightMargin(), control_->LeftMargin() + 50);
  QTextFrameFormat root = text_->rootFrame()->frameFormat();
  if (root.leftMargin() != control_->LeftMargin() || root.rightMargin() != 0) {
    root.setLeftMargin(control_->LeftMargin());
    root.setRightMargin(0);
    text_->rootFrame()->setFrameFormat(root);
  }
  if (lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
}

void RichViewWidget::Refresh() {
  if (!control_) return;
  if (!built_ || control_->Revision() != shownRevision_ || &control_->Styles() != shownStyles_) {
    LayoutOptions options;
    options.textWidth = std::max(control_->Width() - control_->RightMargin(), control_->LeftMargin() + 50);
    options.leftMargin = control_->LeftMargin();
    std::unique_ptr<QTextDocument> text = BuildTextDocument(control_->Document(), control_->Styles(), options);
    setDocument(text.get());
    text_ = std::move(text);
    shownRevision_ = control_->Revision();
    shownStyles_ = &control_->Styles();
    built_ = true;
    ApplyMargins();
    return;
  }
  ApplyMarginsSoon();
}

void RichViewWidget::ApplyMarginsSoon() {
  if (marginsPending_) return;
  marginsPending_ = true;
  QTimer::singleShot(0, this, [this] {
    marginsPending_ = false;
    ApplyMargins();
  });
}

// ---------------------------------------------------------------------------------------------
// PreviewWidget

namespace {

// How often the preview looks for print rasters decoded since (milliseconds): a few looks while
// a report's rasters are decoded, each page painted again only when some arrived.
constexpr int kDecodedPollMs = 40;

}  // namespace

PreviewWidget::PreviewWidget(TRVPrintPreview& control, QWidget* parent)
    : QWidget(parent), control_(&control), printer_(QPrinter::HighResolution), poll_(new QTimer(this)) {
  printer_.setPageSize(QPageSize(QPageSize::A4));
  printer_.setFullPage(true);
  preview_ = new QPrintPreviewWidget(&printer_, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(preview_);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { Paint(printer); });
  for (QGraphicsView* view : preview_->findChildren<QGraphicsView*>()) view->viewport()->installEventFilter(this);
  poll_->setInterval(kDecodedPollMs);
  connect(poll_, &QTimer::timeout, this, [this] { TakeDecoded(); });
  Refresh();
}

// The reading ends with the widget: the pictures not begun are let go, those being decoded finish
// on their threads into the reading's own storage before it goes.
PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::Forget() {
  control_ = nullptr;
  StopReading();
}

void PreviewWidget::Paint(QPrinter* printer) {
  if (!control_ || !control_->RVPrint()) {
    StopReading();
    return;
  }
  // The preview shows a 96-dpi pixel of the page as zoom x (its screen's dots per inch / 96)
  // device pixels: the pictures are made for those pixels, whatever the screen's scaling.
  const double screen = preview_->logicalDpiY() / kScreenDpi * preview_->devicePixelRatioF();
  const TPrintJob job = control_->RVPrint()->Job();
  ReadPictures(job, control_->ZoomPercent() / 100.0 * screen);
  PaintPages(job, *printer, [this](const richdoc::Picture& picture) { return ImageShown(picture); });
}

void PreviewWidget::ReadPictures(const TPrintJob& job, double zoom) {
  const TRichView* source = control_->RVPrint()->Source();
  const unsigned revision = source ? source->Revision() : 0;
  if (readDocument_ != nullptr && job.document == readDocument_ && revision == readRevision_ && zoom == readZoom_)
    return;
  StopReading();
  readDocument_ = job.document;
  readRevision_ = revision;
  readZoom_ = zoom;
  if (!job.document) return;
  readPictures_ = PicturesInOrder(*job.document);
  reading_ = std::make_unique<PrintRasterReading>(*job.document, zoom);
  poll_->start();
}

void PreviewWidget::StopReading() {
  poll_->stop();
  reading_.reset();
  printShown_.clear();
  screenShown_.clear();
  readPictures_.clear();
  readDocument_ = nullptr;
}

QImage PreviewWidget::ImageShown(const richdoc::Picture& picture) {
  if (const auto print = printShown_.find(&picture); print != printShown_.end()) return print->second;
  auto screen = screenShown_.find(&picture);
  if (screen == screenShown_.end())
    screen = screenShown_.emplace(&picture, ScaledToZoom(ScreenImage(picture), picture, readZoom_)).first;
  return screen->second;
}

void PreviewWidget::TakeDecoded() {
  if (!reading_) {
    poll_->stop();
    return;
  }
  const bool done = reading_->Done();
  std::map<const richdoc::Picture*, QImage> decoded = reading_->TakeDecoded();
  if (done) {
    poll_->stop();
    reading_.reset();
  }
  if (decoded.empty()) return;
  for (auto& [picture, image] : decoded) {
    if (image.isNull()) continue;  // none of its data can be read: its screen raster stays
    screenShown_.erase(picture);
    printShown_[picture] = std::move(image);
  }
  // The pages painted again, where the person scrolled to (the page the control names is not
  // applied again).
  preview_->updatePreview();
}

void PreviewWidget::Refresh() {
  wholePage_ = false;
  PaintSoon();
}

void PreviewWidget::PaintSoon() {
  if (paintPending_) return;
  paintPending_ = true;
  QTimer::singleShot(0, this, [this] {
    paintPending_ = false;
    ApplyZoom();
    preview_->updatePreview();
    ApplyPage();
  });
}

void PreviewWidget::RefreshPosition() {
  // The pictures are made for the zoom (PaintPages): the pages are painted again.
  if (ApplyZoom()) PaintSoon();
  ApplyPage();
}

bool PreviewWidget::ApplyZoom() {
  if (!control_) return false;
  const double factor = control_->ZoomPercent() / 100.0;
  if (preview_->zoomMode() == QPrintPreviewWidget::CustomZoom && std::abs(preview_->zoomFactor() - factor) <= 1e-6)
    return false;
  preview_->setZoomFactor(factor);
  return true;
}

void PreviewWidget::ApplyPage() {
  if (control_ && control_->PageNo() > 0 && preview_->currentPage() != control_->PageNo()) {
    preview_->setCurrentPage(control_->PageNo());
  }
}

void PreviewWidget::SwitchZoom() {
  if (!control_) return;
  if (!wholePage_) {
    zoomBeforeWholePage_ = control_->ZoomPercent();
    preview_->fitInView();
    const int percent = std::max(1, static_cast<int>(std::lround(preview_->zoomFactor() * 100.0)));
    wholePage_ = true;
    control_->SetZoomPercent(percent);
  } else {
    wholePage_ = false;
    control_->SetZoomPercent(zoomBeforeWholePage_);
  }
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event) {
  if (control_ && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->angleDelta().y() != 0) control_->DispatchMouseWheel(wheel->angleDelta().y() < 0);
    return true;
  }
  if (control_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    SwitchZoom();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pelvarn::qtdoc
