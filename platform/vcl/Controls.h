#pragma once
// Controls: components with a place on a form.
//
// TControl has a parent, a position and size relative to its parent's client area (Left, Top,
// Width, Height), visibility, enabled state, text (Text and Caption are one text, as in the class
// library), hint, colour and font. TWinControl can hold children, take the keyboard focus and
// receive keys; TGraphicControl cannot.
//
// What a person does reaches the model through the Dispatch... and User... functions (called by
// the Qt view, and by the helpers of Input.h in tests), which fire the same events a person's
// action fires. Setting properties from code fires only the events the class library fires for
// code (see each property).
//
// Focus: a form keeps its active control. SetFocus on a control that cannot take the focus
// (hidden or disabled, itself or a parent) is ignored. Changing the active control fires OnExit
// of the old one, then OnEnter of the new one.
//
// Keys: DispatchKeyDown, DispatchKeyPress and DispatchKeyUp give the form the key first when its
// KeyPreview is set; Enter and Esc are first offered to the form's default and cancel buttons
// (unless the control wants them, as a memo wants Enter).

#include <string>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"

namespace pelvarn::vcl {

class TWinControl;
class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // Moves the control into another container (null takes it off any). Throws EInvalidOperation
  // when the new parent is the control itself or lies inside it.
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  // Negative sizes count as 0. Fires OnResize when the size changes.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  // The area inside the control in which its children lie (the whole control, except for forms).
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  virtual void SetClientWidth(int width);
  virtual void SetClientHeight(int height);
  TRect ClientRect() const { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

  // An aligned control is placed by its parent: alTop and alBottom take the parent's width,
  // alLeft and alRight its height, alClient what is left; in the order top, bottom, left, right,
  // client, each group in the order of its controls' positions.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to the form; a form counts when it is visible itself.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetText(caption); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  // Whether the hint shows as a tool tip.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  // The colour of the control; while ParentColor is set it is the parent's colour. Setting a
  // colour clears ParentColor.
  TColor Color() const;
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

  // The font; while ParentFont is set it is a copy of the parent's font. Changing the font
  // clears ParentFont.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // Fires OnClick (buttons also set their form's modal result first).
  virtual void Click();
  virtual void DblClick();
  // A mouse button pressed, released or the mouse moved over the control (x, y inside it). A
  // release over the control after a press on it is a click: OnClick, then OnMouseUp.
  void DispatchMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void DispatchMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DispatchMouseMove(TShiftState shift, int x, int y);
  void DispatchDblClick();
  // Whether a mouse release after a press on the control is its click. Controls whose click is
  // an action of their own (buttons, check boxes, lists, grids, speed and tool buttons) answer
  // false: the view reports their click through Click, Toggle or their User... functions.
  virtual bool ClicksOnMouseUp() const { return true; }

  // Moves the control to the top or the bottom of its parent's children.
  void BringToFront();
  void SendToBack();
  // Asks the view to paint the control again.
  void Repaint();
  void Refresh() { Repaint(); }
  void Invalidate() { Repaint(); }

  TForm* ObserverForm() const override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  TControl(TComponent* owner, std::string className);
  // The parent's colour or font changed; children that follow it update and pass it on.
  virtual void ParentColorChanged();
  virtual void ParentFontChanged();
  // Called after the size changed.
  virtual void Resized();
  // Keeps the font's change handler from clearing ParentFont while the parent's font is copied.
  void CopyParentFont();
  // Fires a notify event with this control as sender, unless events are off (loading).
  void FireNotify(const TNotifyEvent& event);
  // Tells the form's observers that this control entered the form.
  void NotifyInserted();
  // Takes the control off its parent (telling the observers) as it is destroyed.
  void LeaveParent();
  // Whether `inner` is `outer` or lies inside it.
  static bool ContainsOrIs(const TControl* outer, const TControl* inner);

 private:
  friend class TWinControl;
  friend class TForm;
  void FontChanged();

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool copyingFont_ = false;
  TCursor cursor_ = crDefault;
  bool mousePressed_ = false;
};

// A control that cannot hold children or take the focus (labels, images, shapes, bevels, speed
// buttons).
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TGraphicControl(owner, "TGraphicControl") {}

 protected:
  TGraphicControl(TComponent* owner, std::string className) : TControl(owner, std::move(className)) {}
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The children, from the bottom of the stacking order to the top (creation order unless
  // restacked).
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  // Whether the control is this one or lies inside it.
  bool ContainsControl(const TControl* control) const;
  // The child (not grandchild) of that name, compared without regard to case.
  TControl* FindChildControl(std::string_view name) const;

  // The place of the control in its parent's tab list (0 first); -1 without parent. Setting it
  // moves the control to that place and renumbers its siblings; a value beyond the list puts it
  // last.
  int TabOrder() const;
  void SetTabOrder(int tabOrder);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // The children of this container in tab order.
  std::vector<TWinControl*> TabList() const { return tabList_; }

  // Visible and enabled, with every parent up to its form; false without a form.
  virtual bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // A key pressed: offered to the form's default or cancel button (Enter, Esc), then to the
  // form's OnKeyDown (KeyPreview), then to the control's. False when the key went no further
  // (taken by a button, or set to 0 by a handler).
  bool DispatchKeyDown(Word& key, TShiftState shift);
  // A character typed: the form's OnKeyPress (KeyPreview), then the control's. False when a
  // handler swallowed it (set it to 0); the caller then does not insert it.
  bool DispatchKeyPress(Char& key);
  void DispatchKeyUp(Word& key, TShiftState shift);

  // Places the aligned children again (done by itself when sizes or alignments change).
  void Realign();
  // The part of the client area in which aligned children lie.
  virtual TRect AlignRect() const { return ClientRect(); }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  TWinControl(TComponent* owner, std::string className);
  // Whether the control handles Enter or Esc itself instead of the form's buttons.
  virtual bool WantsKey(Word /*key*/) const { return false; }
  void Resized() override;
  void Loaded() override;
  // A child was inserted or removed (after the change).
  virtual void ChildrenChanged() {}

 private:
  friend class TControl;
  friend class TForm;
  void InsertChild(TControl* control);
  void RemoveChild(TControl* control);
  void RestackChild(TControl* control, bool toFront);

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  bool aligning_ = false;
  int pendingTabOrder_ = -1;  // a tab order set before the control had a parent
};

// The form a control lies on (the form at the top of its parent chain); null when none.
TForm* GetParentForm(const TControl* control);

}  // namespace pelvarn::vcl
