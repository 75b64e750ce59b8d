/*
 * Holds the state of paged, tool, status, progress and up-down controls, plus a combo box with
 * item images, and reports changes to observers through Changed. Setters store a value first, then
 * lay out dependent children or push text to a linked control. The page control and tool bar place
 * their children again when ChildrenChanged runs, so layout follows the list of controls.
 * References to image lists and to an up-down's associate are registered with FreeNotification and
 * dropped in Notification, which keeps them from dangling. Methods named User... act for the user
 * and fire events that the plain setters leave out.
 */
#include "platform/vcl/ComCtrls.h"

#include <algorithm>
#include <string>

#include "platform/vcl/Exceptions.h"

namespace pelvarn::vcl {

// ---------------------------------------------------------------------------------------------
TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, "TTabSheet") { SetParentColor(true); }

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

// Null is accepted and detaches the sheet. Any other parent must be a page control, which is
// checked before the base class changes anything, so a refused parent leaves the sheet where it
// was.
void TTabSheet::SetParent(TWinControl* parent) {
  if (parent && !dynamic_cast<TPageControl*>(parent))
    throw EInvalidOperation("The parent of a tab sheet must be a page control");
  TWinControl::SetParent(parent);
}

// The position among the tab sheets of the page control, not among all its controls; -1 without a
// page control. It is found by scanning, and each Pages call scans again, so avoid it in tight
// loops.
int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  if (!pc) return -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Pages(i) == this) return i;
  return -1;
}

// Only the tab's flag changes here. Whether the sheet itself is shown is decided by PlacePages
// from the active page.
void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, "TPageControl") {
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

int TPageControl::PageCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++n;
  return n;
}

// Counts tab sheets only: with the controls sheet, other control, sheet, Pages(1) is the third
// control. A negative index never equals the count and so ends in the exception, like one past the
// end.
TTabSheet* TPageControl::Pages(int index) const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* page = dynamic_cast<TTabSheet*>(Controls(i))) {
      if (n == index) return page;
      ++n;
    }
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

// An index outside the pages is no error: it leaves no page active.
void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

// A sheet belonging elsewhere is ignored silently. OnChange is not fired from here; UserSelectPage
// does that.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  if (page == activePage_) return;
  activePage_ = page;
  // Must follow the assignment, since PlacePages shows the page that equals activePage_ and hides
  // the others.
  PlacePages();
  Changed(TProperty::ActivePage);
}

// Leaves a border of 4 and 24 at the top for the tabs: a control of 289 by 193 gives 4, 24, 285,
// 189. The lower limits stop right and bottom from passing left and top when the control is tiny.
TRect TPageControl::DisplayRect() const {
  return TRect{4, 24, std::max(4, Width() - 4), std::max(24, Height() - 4)};
}

void TPageControl::PlacePages() {
  TRect r = DisplayRect();
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* page = Pages(i);
    page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    page->SetVisible(page == activePage_);
  }
}

void TPageControl::ChildrenChanged() {
  if (Destroying()) return;
  bool present = false;
  for (int i = 0; i < PageCount(); ++i) present = present || Pages(i) == activePage_;
  // True when the active page has left, and also when none was active, as Pages never yields null.
  // The first page then takes over, so a cleared selection lasts only until the children change
  // again.
  if (!present) {
    activePage_ = PageCount() > 0 ? Pages(0) : nullptr;
    Changed(TProperty::ActivePage);
  }
  PlacePages();
}

void TPageControl::Resized() {
  PlacePages();
  TWinControl::Resized();
}

void TPageControl::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == activePage_) activePage_ = nullptr;
}

// Selecting the active page or an index out of range does nothing, so no event fires. OnChanging
// can veto the switch through `allow`; OnChange follows once the new page is in place.
void TPageControl::UserSelectPage(int index) {
  if (index < 0 || index >= PageCount() || Pages(index) == activePage_) return;
  bool allow = true;
  if (OnChanging && EventsEnabled()) {
    // A copy is called, so the handler may replace or clear OnChanging while it runs.
    TTabChangingEvent handler = OnChanging;
    handler(this, allow);
  }
  if (!allow) return;
  SetActivePage(Pages(index));
  FireNotify(OnChange);
}

// ---------------------------------------------------------------------------------------------
TImageList::TImageList(TComponent* owner) : TComponent(owner, "TImageList") {}

TComboBoxEx::TComboBoxEx(TComponent* owner) : TComboBox(owner) { SetClassName("TComboBoxEx"); }

void TComboBoxEx::SetImages(TImageList* images) {
  if (images == images_) return;
  if (images_) RemoveFreeNotification(images_);
  images_ = images;
  if (images_) FreeNotification(images_);
  Changed(TProperty::Items);
}

int TComboBoxEx::AddItem(const std::string& text, int imageIndex) {
  const int index = Items().Count();
  // Brings entries_ level with the items before appending: with 3 items and 1 entry it pads to 3,
  // so the new entry lands at index 3 like its item. Surplus entries are cut. The entry is stored
  // before the item is added, so a reader told of the new item finds its image already.
  entries_.resize(static_cast<std::size_t>(index));
  entries_.push_back({text, imageIndex});
  return Items().Add(text);
}

// Items can also be changed through Items() without touching entries_. The stored text must
// therefore still equal the item's text exactly; otherwise the entry is taken as stale and the
// result is -1.
int TComboBoxEx::ItemImageIndex(int index) const {
  if (index < 0 || index >= Items().Count() || index >= static_cast<int>(entries_.size())) return -1;
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  return entry.text == Items()[index] ? entry.imageIndex : -1;
}

void TComboBoxEx::Notification(TComponent* component, TOperation operation) {
  TComboBox::Notification(component, operation);
  if (operation == opRemove && component == images_) images_ = nullptr;
}

// An index outside the list gives an empty path instead of an exception.
std::filesystem::path TImageList::FileName(int index) const {
  if (index < 0 || index >= Count()) return {};
  return files_[static_cast<std::size_t>(index)];
}

int TImageList::Add(const std::filesystem::path& file) {
  files_.push_back(file);
  return Count() - 1;
}

// ---------------------------------------------------------------------------------------------
TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner, "TToolButton") {
  SetParentColor(true);
  SetBounds(0, 0, 23, 22);
}

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

void TToolButton::SetParent(TWinControl* parent) {
  if (parent && !dynamic_cast<TToolBar*>(parent))
    throw EInvalidOperation("The parent of a tool button must be a tool bar");
  TGraphicControl::SetParent(parent);
}

void TToolButton::Click() {
  // Toggled before the base Click, so code run by the click reads the new state.
  if (style_ == tbsCheck && EventsEnabled()) SetDown(!down_);
  TGraphicControl::Click();
}

void TToolButton::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed(TProperty::Picture);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed(TProperty::Appearance);
  // Separators and dividers have their own width, so a new style moves the buttons after this one.
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed(TProperty::Checked);
}

// ---------------------------------------------------------------------------------------------
TToolBar::TToolBar(TComponent* owner) : TWinControl(owner, "TToolBar") {
  SetParentColor(true);
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
}

// Negative widths count as 0. The buttons are laid out again even when the width is unchanged.
void TToolBar::SetButtonWidth(int width) {
  buttonWidth_ = std::max(0, width);
  ArrangeButtons();
}
void TToolBar::SetButtonHeight(int height) {
  buttonHeight_ = std::max(0, height);
  ArrangeButtons();
}
void TToolBar::SetShowCaptions(bool show) {
  if (show == showCaptions_) return;
  showCaptions_ = show;
  Changed(TProperty::Appearance);
}
void TToolBar::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  Changed(TProperty::Appearance);
}

void TToolBar::SetImages(TImageList* images) {
  if (images == images_) return;
  if (images_) RemoveFreeNotification(images_);
  images_ = images;
  if (images_) FreeNotification(images_);
  Changed(TProperty::Picture);
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == images_) images_ = nullptr;
}

void TToolBar::ChildrenChanged() {
  if (!Destroying()) ArrangeButtons();
}

// Lays the visible buttons in one row in control order, without wrapping. With a button width of
// 23, a button, a separator and a button start at 0, 23 and 31. Hidden buttons and other controls
// take no room.
void TToolBar::ArrangeButtons() {
  int x = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* button = dynamic_cast<TToolButton*>(Controls(i));
    if (!button || !button->Visible()) continue;
    bool separator = button->Style() == tbsSeparator || button->Style() == tbsDivider;
    int width = separator ? 8 : buttonWidth_;
    button->SetBounds(x, 0, width, buttonHeight_);
    x += width;
  }
}

// ---------------------------------------------------------------------------------------------
TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, "TStatusBar") {
  SetBounds(0, 0, 150, 19);
  SetAlign(alBottom);
}

const TStatusPanel& TStatusBar::Panel(int index) const {
  if (index < 0 || index >= PanelCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return panels_[static_cast<std::size_t>(index)];
}

int TStatusBar::AddPanel(int width, const std::string& text) {
  panels_.push_back(TStatusPanel{text, width, taLeftJustify});
  Changed(TProperty::Panels);
  return PanelCount() - 1;
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
  // Called only for its range check, which throws before panels_ is indexed.
  Panel(index);
  if (panels_[static_cast<std::size_t>(index)].Text == text) return;
  panels_[static_cast<std::size_t>(index)].Text = text;
  Changed(TProperty::Panels);
}

void TStatusBar::SetPanelWidth(int index, int width) {
  Panel(index);
  panels_[static_cast<std::size_t>(index)].Width = width;
  Changed(TProperty::Panels);
}

void TStatusBar::ClearPanels() {
  if (panels_.empty()) return;
  panels_.clear();
  Changed(TProperty::Panels);
}

void TStatusBar::SetSimplePanel(bool simple) {
  if (simple == simplePanel_) return;
  simplePanel_ = simple;
  Changed(TProperty::Panels);
}

void TStatusBar::SetSimpleText(const std::string& text) {
  if (text == simpleText_) return;
  simpleText_ = text;
  Changed(TProperty::Panels);
}

// ---------------------------------------------------------------------------------------------
TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, "TProgressBar") {
  SetBounds(0, 0, 150, 16);
}

void TProgressBar::SetMin(int min) {
  min_ = min;
  // The other limit gives way, so min_ <= max_ holds before std::clamp, which requires it. With a
  // range of 0 to 100, SetMin(120) makes both limits and the position 120.
  if (max_ < min_) max_ = min_;
  position_ = std::clamp(position_, min_, max_);
  Changed(TProperty::Position);
}

void TProgressBar::SetMax(int max) {
  max_ = max;
  if (min_ > max_) min_ = max_;
  position_ = std::clamp(position_, min_, max_);
  Changed(TProperty::Position);
}

void TProgressBar::SetPosition(int position) {
  // Clamped before the comparison: setting 150 on a bar already at its maximum of 100 reports
  // nothing.
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  Changed(TProperty::Position);
}

void TProgressBar::SetSmooth(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  Changed(TProperty::Appearance);
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, "TUpDown") { SetBounds(0, 0, 16, 24); }

// Unlike the progress bar, the limits may cross; neither is adjusted to the other. SetPosition
// only pulls the position into the new range and updates the associate if it moved.
void TUpDown::SetMin(int min) {
  min_ = min;
  SetPosition(position_);
  Changed(TProperty::Position);
}

void TUpDown::SetMax(int max) {
  max_ = max;
  SetPosition(position_);
  Changed(TProperty::Position);
}

void TUpDown::SetPosition(int position) {
  // Works with the limits in either order: with min_ 10 and max_ 0, a position of 12 becomes 10.
  position = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
  if (position == position_) return;
  position_ = position;
  Changed(TProperty::Position);
  UpdateAssociate();
}

void TUpDown::SetOrientation(TUDOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  Changed(TProperty::Appearance);
}

// Null only unlinks. Otherwise the up-down joins the control's parent, if it has one, and is
// placed against its right edge at the same height: a control at left 10 and 100 wide puts it at
// 110. The control's text is overwritten with the position at once.
void TUpDown::SetAssociate(TWinControl* control) {
  if (control == associate_) return;
  if (associate_) RemoveFreeNotification(associate_);
  associate_ = control;
  if (!associate_) return;
  FreeNotification(associate_);
  if (associate_->Parent() && associate_->Parent() != Parent()) SetParent(associate_->Parent());
  SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
  UpdateAssociate();
}

void TUpDown::UpdateAssociate() {
  if (associate_) associate_->SetText(std::to_string(position_));
}

// Writes the position once loading ends, because SetPosition updates the associate only when the
// value changes.
void TUpDown::Loaded() {
  TWinControl::Loaded();
  UpdateAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == associate_) associate_ = nullptr;
}

// Wrapping jumps to the opposite limit and drops the excess: in 0 to 10 with an increment of 3,
// next from 9 gives 0, or 10 without wrapping. OnClick comes after the move, so its handler reads
// the new position, and it fires even when the position stayed at a limit.
void TUpDown::UserClick(TUDBtnType button) {
  int low = std::min(min_, max_), high = std::max(min_, max_);
  int position = position_ + (button == btNext ? increment_ : -increment_);
  if (wrap_ && position > high) position = low;
  else if (wrap_ && position < low) position = high;
  SetPosition(std::clamp(position, low, high));
  if (OnClick && EventsEnabled()) {
    TUDClickEvent handler = OnClick;
    handler(this, button);
  }
}

}  // namespace pelvarn::vcl
