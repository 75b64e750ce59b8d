#include "platform/qtdoc/RichView.h"

#include <algorithm>

#include "platform/vcl/FormResource.h"

namespace pelvarn::qtdoc {

using vcl::TComponent;
using vcl::TOperation;
using vcl::TProperty;

// ---------------------------------------------------------------------------------------------
// TRVStyle

TRVStyle::TRVStyle(TComponent* owner) : TComponent(owner, "TRVStyle") {}

void TRVStyle::SetStyles(richdoc::StyleSheet styles) { styles_ = std::move(styles); }

// ---------------------------------------------------------------------------------------------
// TRichView

TRichView::TRichView(TComponent* owner) : TWinControl(owner, "TRichView") {
  SetColor(vcl::clWindow);
  SetTabStop(true);
}

TRichView::~TRichView() {
  if (style_) RemoveFreeNotification(style_);
}

void TRichView::SetStyle(TRVStyle* style) {
  if (style == style_) return;
  if (style_) RemoveFreeNotification(style_);
  style_ = style;
  if (style_) FreeNotification(style_);
  Changed(TProperty::Appearance);
}

const richdoc::StyleSheet& TRichView::Styles() const {
  static const richdoc::StyleSheet none;
  return style_ ? style_->Styles() : none;
}

void TRichView::SetLeftMargin(int margin) {
  if (margin == leftMargin_) return;
  leftMargin_ = margin;
  Changed(TProperty::Appearance);
}

void TRichView::SetRightMargin(int margin) {
  if (margin == rightMargin_) return;
  rightMargin_ = margin;
  Changed(TProperty::Appearance);
}

void TRichView::AddNL(std::string text, int textStyle, int paragraphStyle) {
  document_.AddParagraph(std::move(text), textStyle, paragraphStyle);
}

void TRichView::Add(std::string text, int textStyle) { document_.AppendText(std::move(text), textStyle); }

void TRichView::Clear() {
  document_.Clear();
  ++revision_;
  Changed(TProperty::Picture);
}

void TRichView::Format() {
  ++revision_;
  Changed(TProperty::Picture);
}

void TRichView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == style_) style_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TRVPrint

TRVPrint::TRVPrint(TComponent* owner) : TComponent(owner, "TRVPrint") {}

TRVPrint::~TRVPrint() {
  if (source_) RemoveFreeNotification(source_);
}

void TRVPrint::SetMargins(int left, int right, int top, int bottom) {
  marginLeft_ = left;
  marginRight_ = right;
  marginTop_ = top;
  marginBottom_ = bottom;
}

void TRVPrint::AssignSource(TRichView* source) {
  if (source != source_) {
    if (source_) RemoveFreeNotification(source_);
    source_ = source;
    if (source_) FreeNotification(source_);
    if (pages_) {
      pages_.reset();
      if (OnPagesChanged) OnPagesChanged();
    }
  }
  sourceLeftMargin_ = source_ ? source_->LeftMargin() : 0;
  sourceRightMargin_ = source_ ? source_->RightMargin() : 0;
}

TPrintJob TRVPrint::Job() const {
  TPrintJob job;
  if (source_) {
    job.document = &source_->Document();
    job.styles = &source_->Styles();
  }
  job.marginLeftMm = marginLeft_;
  job.marginRightMm = marginRight_;
  job.marginTopMm = marginTop_;
  job.marginBottomMm = marginBottom_;
  job.leftMarginPx = sourceLeftMargin_;
  job.rightMarginPx = sourceRightMargin_;
  job.fileFolder = fileFolder_;
  if (source_ && source_->Revision() == pagesRevision_) job.pages = pages_;
  return job;
}

int TRVPrint::FormatPages() {
  pages_.reset();
  if (source_) {
    pages_ = DocumentPrinter().Paginate(Job());
    pagesRevision_ = source_->Revision();
  }
  if (OnPagesChanged) OnPagesChanged();
  return PagesCount();
}

void TRVPrint::Clear() {
  AssignSource(nullptr);
  pages_.reset();
  if (OnPagesChanged) OnPagesChanged();
}

bool TRVPrint::Print(const std::string& title, int copies, bool collate) {
  if (!source_ || PagesCount() <= 0) return false;
  return DocumentPrinter().Print(Job(), title, copies, collate);
}

void TRVPrint::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == source_) {
    source_ = nullptr;
    pages_.reset();
  }
}

// ---------------------------------------------------------------------------------------------
// TRVPrintPreview

TRVPrintPreview::TRVPrintPreview(TComponent* owner) : TWinControl(owner, "TRVPrintPreview") {
  SetColor(vcl::clBtnShadow);
}

TRVPrintPreview::~TRVPrintPreview() {
  if (print_) {
    print_->OnPagesChanged = nullptr;
    RemoveFreeNotification(print_);
  }
}

void TRVPrintPreview::SetRVPrint(TRVPrint* print) {
  if (print == print_) return;
  if (print_) {
    print_->OnPagesChanged = nullptr;
    RemoveFreeNotification(print_);
  }
  print_ = print;
  if (print_) {
    FreeNotification(print_);
    print_->OnPagesChanged = [this] { PagesChanged(); };
  }
  pageNo_ = PageCount() > 0 ? 1 : 0;
  Changed(TProperty::Appearance);
}

void TRVPrintPreview::PagesChanged() {
  const int count = PageCount();
  pageNo_ = count == 0 ? 0 : std::clamp(pageNo_, 1, count);
  Changed(TProperty::Appearance);
}

void TRVPrintPreview::SetPageNo(int page) {
  const int count = PageCount();
  const int wanted = count == 0 ? 0 : std::clamp(page, 1, count);
  if (wanted == pageNo_) return;
  pageNo_ = wanted;
  Changed(TProperty::Position);
}

void TRVPrintPreview::SetZoomPercent(int percent) {
  percent = std::max(percent, 1);
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  Changed(TProperty::Position);
  FireNotify(OnZoomChanged);
}

void TRVPrintPreview::DispatchMouseWheel(bool down) { FireNotify(down ? OnMouseWheelDown : OnMouseWheelUp); }

void TRVPrintPreview::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == print_) {
    print_ = nullptr;
    pageNo_ = 0;
  }
}

// ---------------------------------------------------------------------------------------------

void RegisterRichViewClasses() {
  static const bool registered = [] {
    vcl::RegisterComponentClass("TRVStyle", [](TComponent* owner) { return new TRVStyle(owner); });
    vcl::RegisterComponentClass("TRichView", [](TComponent* owner) { return new TRichView(owner); });
    vcl::RegisterComponentClass("TRVPrint", [](TComponent* owner) { return new TRVPrint(owner); });
    vcl::RegisterComponentClass("TRVPrintPreview", [](TComponent* owner) { return new TRVPrintPreview(owner); });
    return true;
  }();
  (void)registered;
}

}  // namespace pelvarn::qtdoc
