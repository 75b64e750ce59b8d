#pragma once
// The rich-text components of the report windows, as model controls without a screen:
//
//   TRVStyle          the style set: text and paragraph styles by number
//   TRichView         a document view: the richdoc::Document with its margins, written through
//                     the calls the report code uses (AddNL, Add, Clear, Format)
//   TRVPrint          the print engine: a source view, page margins, the page count, printing
//   TRVPrintPreview   the print preview: the engine it shows, the page shown, the zoom
//
// They are vcl components, so form resources name them (after RegisterRichViewClasses) and the
// forms' code drives them like any control; the Qt view of platform/qtdoc shows them. Laying out
// and printing pages goes through the document printer service (DocumentPrinting.h).
//
// Views hear of changes through the form's observers: a TRichView reports its document with
// TProperty::Picture when it is formatted or cleared (writing alone does not repaint, as the
// document is usually written whole and then formatted), its margins with Appearance; a
// TRVPrintPreview reports its page and zoom with Position and its engine with Appearance.

#include <memory>
#include <string>

#include "platform/qtdoc/DocumentPrinting.h"
#include "platform/richdoc/Document.h"
#include "platform/richdoc/Styles.h"
#include "platform/vcl/Controls.h"

namespace pelvarn::qtdoc {

class TRVStyle : public vcl::TComponent {
 public:
  explicit TRVStyle(vcl::TComponent* owner);
  richdoc::StyleSheet& Styles() { return styles_; }
  const richdoc::StyleSheet& Styles() const { return styles_; }
  void SetStyles(richdoc::StyleSheet styles);

 private:
  richdoc::StyleSheet styles_;
};

class TRichView : public vcl::TWinControl {
 public:
  explicit TRichView(vcl::TComponent* owner);
  ~TRichView() override;

  richdoc::Document& Document() { return document_; }
  const richdoc::Document& Document() const { return document_; }

  // The style set (null: none, every style then looks plain).
  TRVStyle* Style() const { return style_; }
  void SetStyle(TRVStyle* style);
  const richdoc::StyleSheet& Styles() const;

  // Margins around the text, pixels.
  int LeftMargin() const { return leftMargin_; }
  void SetLeftMargin(int margin);
  int RightMargin() const { return rightMargin_; }
  void SetRightMargin(int margin);

  // ----- writing, as the report code calls it
  // A new paragraph with the text.
  void AddNL(std::string text, int textStyle, int paragraphStyle);
  // The text at the end of the current paragraph.
  void Add(std::string text, int textStyle);
  // Empties the document (the view shows it at the next Format).
  void Clear();
  // The document was written: the views lay it out and show it.
  void Format();
  // Blocks of the document (paragraphs, tables, boxes, rules); 0 when empty.
  int ItemCount() const { return static_cast<int>(document_.Blocks().size()); }
  // Counts every Format and Clear, so that a view can tell whether it shows the latest document.
  unsigned Revision() const { return revision_; }

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  richdoc::Document document_;
  TRVStyle* style_ = nullptr;
  int leftMargin_ = 5;
  int rightMargin_ = 5;
  unsigned revision_ = 0;
};

class TRVPrint : public vcl::TComponent {
 public:
  explicit TRVPrint(vcl::TComponent* owner);
  ~TRVPrint() override;

  // Page margins, millimetres.
  int MarginLeft() const { return marginLeft_; }
  int MarginRight() const { return marginRight_; }
  int MarginTop() const { return marginTop_; }
  int MarginBottom() const { return marginBottom_; }
  void SetMargins(int left, int right, int top, int bottom);
  bool PreviewCorrection() const { return previewCorrection_; }
  void SetPreviewCorrection(bool correction) { previewCorrection_ = correction; }

  // The view whose document is printed (null: none). Takes the view's margins as they are now;
  // another view leaves the engine without pages.
  TRichView* Source() const { return source_; }
  void AssignSource(TRichView* source);
  // Lays out the pages of the source's document and keeps them; the page count (0 without a
  // source or for an empty document).
  int FormatPages();
  int PagesCount() const { return pages_ ? pages_->Count() : 0; }
  // Forgets the source and the pages.
  void Clear();
  // Prints the pages laid out by FormatPages; false when nothing was printed.
  bool Print(const std::string& title, int copies, bool collate);
  // The folder where a PDF of the printed document is proposed (TPrintJob::fileFolder).
  void SetFileFolder(std::string folder) { fileFolder_ = std::move(folder); }

  // What the printer and the preview paint: the source's document with the pages FormatPages laid
  // it out on, while the source has not been formatted or cleared since.
  TPrintJob Job() const;

  // Called after FormatPages and Clear (the preview that shows this engine listens).
  std::function<void()> OnPagesChanged;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  int marginLeft_ = 20;
  int marginRight_ = 20;
  int marginTop_ = 20;
  int marginBottom_ = 20;
  bool previewCorrection_ = false;
  TRichView* source_ = nullptr;
  int sourceLeftMargin_ = 0;
  int sourceRightMargin_ = 0;
  std::string fileFolder_;
  std::shared_ptr<const TPages> pages_;
  unsigned pagesRevision_ = 0;  // the source's revision the pages were laid out from
};

class TRVPrintPreview : public vcl::TWinControl {
 public:
  explicit TRVPrintPreview(vcl::TComponent* owner);
  ~TRVPrintPreview() override;

  // The engine whose pages are shown (null: none, nothing is shown). Linking shows page 1.
  TRVPrint* RVPrint() const { return print_; }
  void SetRVPrint(TRVPrint* print);

  // The page shown, from 1; 0 when there is none.
  int PageNo() const { return pageNo_; }
  void SetPageNo(int page);
  void First() { SetPageNo(1); }
  void Next() { SetPageNo(pageNo_ + 1); }
  void Prev() { SetPageNo(pageNo_ - 1); }
  int PageCount() const { return print_ ? print_->PagesCount() : 0; }

  // Zoom in percent. A change fires OnZoomChanged, whether it came from code or from a person
  // (a click in the preview through the view).
  int ZoomPercent() const { return zoomPercent_; }
  void SetZoomPercent(int percent);

  // The mouse wheel over the preview (from the view, or a test): fires OnMouseWheelDown or
  // OnMouseWheelUp.
  void DispatchMouseWheel(bool down);

  vcl::TNotifyEvent OnZoomChanged;
  vcl::TNotifyEvent OnMouseWheelDown;
  vcl::TNotifyEvent OnMouseWheelUp;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void PagesChanged();

  TRVPrint* print_ = nullptr;
  int pageNo_ = 0;
  int zoomPercent_ = 100;
};

// Lets form resources name TRVStyle, TRichView, TRVPrint and TRVPrintPreview. Safe to call more
// than once.
void RegisterRichViewClasses();

}  // namespace pelvarn::qtdoc
