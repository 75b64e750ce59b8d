/*
 * Keeps the tree of controls and turns property changes and input into change notices, layout
 * passes and events. A control's parent_ and its parent's controls_ and tabList_ describe the same
 * link, so SetParent, LeaveParent and the TWinControl destructor update both ends. Property
 * setters generally return early when nothing changes, then store the value, report it through
 * Changed and, where it matters, realign the parent or let the form drop its active control.
 * Colours are looked up through the parents, while fonts are copied down the tree. The key
 * functions try the form before the control, and Realign hands out the client area piece by piece.
 */
#include "platform/vcl/Controls.h"

#include <algorithm>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::vcl {

// Climbs to the topmost parent and tests that one alone, so a chain that does not end in a form
// gives null, and a form without a parent gives itself.
TForm* GetParentForm(const TControl* control) {
  if (!control) return nullptr;
  const TControl* top = control;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* owner) : TControl(owner, "TControl") {}

TControl::TControl(TComponent* owner, std::string className)
    : TComponent(owner, std::move(className)) {
  // Callers can change the font through the reference Font() returns, so this handler is how the
  // control learns of it.
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  SetDestroying();
  LeaveParent();
}

// Safe to run twice: the TWinControl destructor calls it first, and the call from the TControl
// destructor then finds no parent and returns.
void TControl::LeaveParent() {
  if (!parent_) return;
  TForm* form = GetParentForm(this);
  if (form && !form->Destroying()) {
    // The focus may sit on a control deeper inside this one, so the whole subtree is tested.
    // Observers hear of the lost focus, but OnExit does not fire here.
    if (form->activeControl_ && ContainsOrIs(this, form->activeControl_)) {
      form->activeControl_ = nullptr;
      form->NotifyObservers([](TFormObserver& o) { o.FocusChanged(nullptr); });
    }
    // Observers are told while parent_ is still set, so they can still find the control's place in
    // the form.
    if (!form->Loading())
      form->NotifyObservers([this](TFormObserver& o) { o.ComponentRemoved(*this); });
  }
  TWinControl* parent = parent_;
  parent_ = nullptr;
  parent->RemoveChild(this);
}

bool TControl::ContainsOrIs(const TControl* outer, const TControl* inner) {
  for (const TControl* c = inner; c; c = c->parent_)
    if (c == outer) return true;
  return false;
}

TForm* TControl::ObserverForm() const { return GetParentForm(this); }

void TControl::NotifyInserted() {
  if (Loading()) return;
  TForm* form = GetParentForm(this);
  if (!form || form == this || form->Loading() || form->Destroying()) return;
  form->NotifyObservers([this](TFormObserver& o) { o.ComponentInserted(*this); });
}

// Unlinks from the old parent, then links to the new one. The cycle check comes before any change,
// so a refused call leaves the tree as it was.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent && ContainsOrIs(this, parent))
    throw EInvalidOperation("A control cannot have itself or one of its children as parent");
  if (parent_) {
    TForm* form = GetParentForm(this);
    if (form && !form->Destroying()) {
      if (!Loading() && !form->Loading())
        form->NotifyObservers([this](TFormObserver& o) { o.ComponentRemoved(*this); });
      TWinControl* old = parent_;
      parent_ = nullptr;
      old->RemoveChild(this);
      // This must follow the unlinking: CanFocus looks for the form through the parents, so a
      // control inside the moved subtree no longer counts as focusable on the old form.
      form->DropActiveControlIfUnfocusable();
    } else {
      TWinControl* old = parent_;
      parent_ = nullptr;
      old->RemoveChild(this);
    }
  }
  if (!parent) return;
  // parent_ is set before InsertChild because a waiting tab order is applied there through
  // SetTabOrder, which needs the parent.
  parent_ = parent;
  parent->InsertChild(this);
  if (parentFont_) CopyParentFont();
  NotifyInserted();
}

void TControl::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void TControl::SetTop(int top) { SetBounds(left_, top, width_, height_); }
void TControl::SetWidth(int width) { SetBounds(left_, top_, width, height_); }
void TControl::SetHeight(int height) { SetBounds(left_, top_, width_, height); }
void TControl::SetClientWidth(int width) { SetWidth(width); }
void TControl::SetClientHeight(int height) { SetHeight(height); }

void TControl::SetBounds(int left, int top, int width, int height) {
  // Clamping comes before the comparison, so asking for width -5 on a control of width 0 is no
  // change.
  width = std::max(0, width);
  height = std::max(0, height);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TProperty::Bounds);
  // An aligned control does not keep bounds of its own choosing: the parent lays its children out
  // again. When the parent's own Realign made this call, its aligning_ flag ends the nested one at
  // once.
  if (parent_ && align_ != alNone) parent_->Realign();
  if (resized) Resized();
}

void TControl::Resized() { FireNotify(OnResize); }

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
  Changed(TProperty::Appearance);
}

bool TControl::Showing() const {
  const TControl* c = this;
  for (; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TProperty::Visible);
  // Realign leaves hidden controls out, so siblings take over the space of a hidden one and give
  // it back when it shows again.
  if (parent_ && align_ != alNone) parent_->Realign();
  if (!visible)
    if (TForm* form = GetParentForm(this)) form->DropActiveControlIfUnfocusable();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TProperty::Enabled);
  if (!enabled)
    if (TForm* form = GetParentForm(this)) form->DropActiveControlIfUnfocusable();
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(TProperty::Text);
}

void TControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(TProperty::Hint);
}

void TControl::SetShowHint(bool show) {
  if (show == showHint_) return;
  showHint_ = show;
  Changed(TProperty::Hint);
}

// With ParentColor set the lookup climbs until it meets a control that has its own colour or no
// parent; color_ is the fallback at the top.
TColor TControl::Color() const { return parentColor_ && parent_ ? parent_->Color() : color_; }

void TControl::SetColor(TColor color) {
  // Setting the colour already stored still counts as a change while ParentColor is set, since the
  // flag has to be cleared.
  if (color == color_ && !parentColor_) return;
  color_ = color;
  parentColor_ = false;
  Changed(TProperty::Color);
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->controls_) c->ParentColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  if (parentColor == parentColor_) return;
  // Freezes the inherited colour so the control looks the same afterwards. It has to run before
  // the flag changes, because Color() reads the flag.
  if (!parentColor) color_ = Color();
  parentColor_ = parentColor;
  ParentColorChanged();
}

// Nothing is stored, as Color() finds the new value by itself; this just passes the notice down
// and stops at controls with their own colour.
void TControl::ParentColorChanged() {
  if (!parentColor_) return;
  Changed(TProperty::Color);
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->controls_) c->ParentColorChanged();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  parentFont_ = parentFont;
  if (parentFont_) CopyParentFont();
}

void TControl::CopyParentFont() {
  if (!parent_) return;
  copyingFont_ = true;
  font_.Assign(parent_->font_);
  copyingFont_ = false;
}

void TControl::ParentFontChanged() {
  if (parentFont_) CopyParentFont();
}

// A change that does not come from CopyParentFont is the control's own and ends ParentFont.
// Children that follow the font then copy it in turn, which carries it down the tree.
void TControl::FontChanged() {
  if (!copyingFont_) parentFont_ = false;
  Changed(TProperty::Font);
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->controls_) c->ParentFontChanged();
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Changed(TProperty::Cursor);
}

void TControl::FireNotify(const TNotifyEvent& event) {
  if (!event || !EventsEnabled()) return;
  TNotifyEvent handler = event;  // the handler may replace itself
  handler(this);
}

void TControl::Click() { FireNotify(OnClick); }
void TControl::DblClick() { FireNotify(OnDblClick); }

void TControl::DispatchMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) mousePressed_ = true;
  if (OnMouseDown && EventsEnabled()) {
    TMouseEvent handler = OnMouseDown;
    handler(this, button, shift, x, y);
  }
}

void TControl::DispatchMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The click is decided before the press is forgotten. The right and bottom edges are outside: at
  // width 80, a release at x = 79 clicks and one at x = 80 does not.
  bool click = button == mbLeft && mousePressed_ && x >= 0 && y >= 0 && x < width_ && y < height_;
  if (button == mbLeft) mousePressed_ = false;
  if (click && ClicksOnMouseUp()) Click();
  if (OnMouseUp && EventsEnabled()) {
    TMouseEvent handler = OnMouseUp;
    handler(this, button, shift, x, y);
  }
}

void TControl::DispatchMouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove && EventsEnabled()) {
    TMouseMoveEvent handler = OnMouseMove;
    handler(this, shift, x, y);
  }
}

void TControl::DispatchDblClick() { DblClick(); }

void TControl::BringToFront() {
  if (parent_) parent_->RestackChild(this, true);
}
void TControl::SendToBack() {
  if (parent_) parent_->RestackChild(this, false);
}

void TControl::Repaint() { Changed(TProperty::Appearance); }

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, "TWinControl") {}

TWinControl::TWinControl(TComponent* owner, std::string className)
    : TControl(owner, std::move(className)) {}

TWinControl::~TWinControl() {
  SetDestroying();
  // Must run here and not wait for the TControl destructor: by then the dynamic_cast in
  // RemoveChild no longer sees a TWinControl, and the parent's tab list would keep a dangling
  // pointer.
  LeaveParent();
  // A container destroys its children, whoever owns them, as the class library does.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    controls_.pop_back();
    if (auto* w = dynamic_cast<TWinControl*>(c))
      tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), w), tabList_.end());
    // With the child already out of controls_ and its parent cleared, its own LeaveParent does
    // nothing and cannot alter the list this loop walks.
    c->parent_ = nullptr;
    TObject::Free(c);
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  return control && ContainsOrIs(this, control);
}

TControl* TWinControl::FindChildControl(std::string_view name) const {
  for (TControl* c : controls_)
    if (!c->Name().empty() && SameText(c->Name(), name)) return c;
  return nullptr;
}

void TWinControl::InsertChild(TControl* control) {
  controls_.push_back(control);
  if (auto* w = dynamic_cast<TWinControl*>(control)) {
    tabList_.push_back(w);
    // Applies a tab order set before there was a parent. It is clamped to the siblings present
    // now: order 3 in a list of two gives place 1.
    if (w->pendingTabOrder_ >= 0) {
      int order = w->pendingTabOrder_;
      w->pendingTabOrder_ = -1;
      w->SetTabOrder(order);
    }
  }
  ChildrenChanged();
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveChild(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  if (auto* w = dynamic_cast<TWinControl*>(control))
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), w), tabList_.end());
  // A container being destroyed neither reports the change nor lays out its children again.
  if (Destroying()) return;
  ChildrenChanged();
  if (control->Align() != alNone) Realign();
}

// Changes the stacking order only; the tab order stays.
void TWinControl::RestackChild(TControl* control, bool toFront) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  if (toFront) controls_.push_back(control);
  else controls_.insert(controls_.begin(), control);
  Changed(TProperty::ZOrder);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return pendingTabOrder_;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Without a parent a negative order is stored as 0; with one it is ignored.
void TWinControl::SetTabOrder(int tabOrder) {
  if (!Parent()) {
    pendingTabOrder_ = std::max(0, tabOrder);
    return;
  }
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  int current = static_cast<int>(it - list.begin());
  int target = std::clamp(tabOrder, 0, static_cast<int>(list.size()) - 1);
  if (tabOrder < 0 || target == current) return;
  // The target counts places after the removal: moving A to 2 in A B C D gives B C A D. In a list
  // of four, order 9 is clamped to 3, the end.
  list.erase(it);
  list.insert(list.begin() + target, this);
  Changed(TProperty::TabOrder);
}

void TWinControl::SetTabStop(bool tabStop) {
  if (tabStop == tabStop_) return;
  tabStop_ = tabStop;
  Changed(TProperty::TabOrder);
}

bool TWinControl::CanFocus() const {
  TForm* form = GetParentForm(this);
  if (!form) return false;
  // The loop stops before the form, so a hidden or disabled form does not keep its controls from
  // being focusable.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  TForm* form = GetParentForm(this);
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TForm* form = GetParentForm(this);
  if (!form || form == this) return;
  form->SetActiveControl(this);
}

bool TWinControl::DispatchKeyDown(Word& key, TShiftState shift) {
  TForm* form = GetParentForm(this);
  // A key taken by a form button returns here, before any OnKeyDown fires. WantsKey is asked
  // first, so a control that wants Enter keeps it from the buttons.
  if ((key == VK_RETURN || key == VK_ESCAPE) && !WantsKey(key) && form && form->DialogKey(key, this))
    return false;
  // The test against this keeps a form that receives the key itself from firing its handler twice.
  if (form && form != this && form->KeyPreview() && form->OnKeyDown && form->EventsEnabled()) {
    TKeyEvent handler = form->OnKeyDown;
    handler(form, key, shift);
    if (key == 0) return false;
  }
  if (OnKeyDown && EventsEnabled()) {
    TKeyEvent handler = OnKeyDown;
    handler(this, key, shift);
  }
  return key != 0;
}

bool TWinControl::DispatchKeyPress(Char& key) {
  TForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && form->OnKeyPress && form->EventsEnabled()) {
    TKeyPressEvent handler = form->OnKeyPress;
    handler(form, key);
    if (key == 0) return false;
  }
  if (OnKeyPress && EventsEnabled()) {
    TKeyPressEvent handler = OnKeyPress;
    handler(this, key);
  }
  return key != 0;
}

void TWinControl::DispatchKeyUp(Word& key, TShiftState shift) {
  TForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && form->OnKeyUp && form->EventsEnabled()) {
    TKeyEvent handler = form->OnKeyUp;
    handler(form, key, shift);
    if (key == 0) return;
  }
  if (OnKeyUp && EventsEnabled()) {
    TKeyEvent handler = OnKeyUp;
    handler(this, key, shift);
  }
}

void TWinControl::Resized() {
  // Children are placed before OnResize fires, so its handler sees the new layout.
  Realign();
  TControl::Resized();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

// Gives each group its strip of r and shrinks r for the next. In a 200 by 100 area, an alTop child
// 20 high gets the full width, an alLeft child 50 wide then gets height 80, and an alClient child
// is left with 150 by 80 at (50, 20).
void TWinControl::Realign() {
  if (aligning_ || Loading() || Destroying()) return;
  aligning_ = true;
  TRect r = AlignRect();
  auto place = [&](TAlign align) {
    std::vector<TControl*> group;
    for (TControl* c : controls_)
      if (c->Align() == align && c->Visible()) group.push_back(c);
    // Sorting by current position lets a control's place decide its rank. Bottom and right groups
    // sort in reverse, so the outermost is placed first, and the stable sort keeps ties in child
    // order.
    auto byTop = [](TControl* a, TControl* b) { return a->Top() < b->Top(); };
    auto byLeft = [](TControl* a, TControl* b) { return a->Left() < b->Left(); };
    switch (align) {
      case alTop: std::stable_sort(group.begin(), group.end(), byTop); break;
      case alBottom:
        std::stable_sort(group.begin(), group.end(), [&](TControl* a, TControl* b) { return byTop(b, a); });
        break;
      case alLeft: std::stable_sort(group.begin(), group.end(), byLeft); break;
      case alRight:
        std::stable_sort(group.begin(), group.end(), [&](TControl* a, TControl* b) { return byLeft(b, a); });
        break;
      default: break;
    }
    for (TControl* c : group) {
      switch (align) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
          // Reads the height back after SetBounds, which is virtual and may settle on another
          // value.
          r.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
          r.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
          r.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
          r.Right -= c->Width();
          break;
        // r is not reduced here, so several alClient children lie over one another in the same
        // area.
        case alClient: c->SetBounds(r.Left, r.Top, r.Width(), r.Height()); break;
        case alNone: break;
      }
      // Keeps the rest from turning negative: two 20 high alTop children in a 30 high area move
      // Top to 40, and Bottom follows, leaving height 0.
      r.Bottom = std::max(r.Bottom, r.Top);
      r.Right = std::max(r.Right, r.Left);
    }
  };
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
  aligning_ = false;
}

}  // namespace pelvarn::vcl
