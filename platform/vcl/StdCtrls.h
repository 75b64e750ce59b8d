#pragma once
// The standard controls: labels, edits, memos, buttons, check boxes, radio buttons, combo
// boxes, list boxes, group boxes and static texts.
//
// Event rules (the class library's, which the forms rely on):
// - an edit's or memo's OnChange fires when its text really changes, from code or from typing;
//   setting the same text fires nothing;
// - setting Checked from code fires OnClick when the state changes; a radio button only when it
//   becomes checked, and checking it unchecks the radio buttons of the same parent (without
//   their OnClick);
// - setting ItemIndex or Text of a combo box or list box from code fires nothing; a person's
//   choice (UserSelect) fires OnClick and then OnSelect, or OnChange when OnSelect is empty;
//   a person's typing in a combo box (UserEdit) fires OnChange;
// - Click() of a button sets its form's modal result to the button's ModalResult, then fires
//   OnClick.

#include <string>

#include "platform/vcl/Controls.h"

namespace pelvarn::vcl {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  // With AutoSize the view sizes the label to its text; the model keeps Left and Top.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // Without Transparent the label paints its colour behind the text.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  bool autoSize_ = true;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool transparent_ = false;
};

class TCustomEdit : public TWinControl {
 public:
  void SetText(const std::string& text) override;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Most characters a person may type (0: no limit). Texts set from code are not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  // The caret and the selection, in characters (not bytes). Setting the text from code puts the
  // caret after the text with nothing selected.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int start);
  void SetSelLength(int length);
  void SelectAll();
  void Clear() { SetText(std::string()); }

  // What a person's typing does to the text, after the key events let the character through:
  // a printable character replaces the selection (or goes in at the caret), backspace deletes
  // the selection or the character before the caret; nothing happens in a read-only control or
  // beyond MaxLength. Enter inserts a line break only in a memo that wants returns; other control
  // characters insert nothing.
  void TypeChar(Char key);
  // A person replaced the whole text (the view reports what the person's editing produced).
  void UserEdit(const std::string& text) { SetText(text); }

  TNotifyEvent OnChange;

 protected:
  TCustomEdit(TComponent* owner, std::string className);
  virtual void Change();
  virtual bool AcceptsLineBreaks() const { return false; }

 private:
  int pendingCaret_ = -1;  // caret after the next text change (typing), in characters
  bool readOnly_ = false;
  int maxLength_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner, "TEdit") {}
};

// A text of several lines. Lines and Text are the same text; a change of either fires OnChange.
class TMemo : public TCustomEdit {
 public:
  explicit TMemo(TComponent* owner);
  void SetText(const std::string& text) override;
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool wantReturns);

 protected:
  bool WantsKey(Word key) const override { return key == VK_RETURN && wantReturns_; }
  bool AcceptsLineBreaks() const override { return wantReturns_; }

 private:
  void LinesChanged();
  TStrings lines_;
  bool syncing_ = false;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner) : TButton(owner, "TButton") {}
  // Sets the form's modal result to ModalResult (also 0), then fires OnClick.
  void Click() override;
  bool ClicksOnMouseUp() const override { return false; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // The default button is clicked by Enter, the cancel button by Esc, anywhere on its form.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel);

 protected:
  TButton(TComponent* owner, std::string className);

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked() const { return checked_; }
  // Fires OnClick when the state changes.
  void SetChecked(bool checked);
  // What a person's click does: the state flips (and so OnClick fires).
  void Toggle() { SetChecked(!checked_); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool ClicksOnMouseUp() const override { return false; }

 private:
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent and fires OnClick; unchecking
  // fires nothing.
  void SetChecked(bool checked);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool ClicksOnMouseUp() const override { return false; }

 private:
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // -1 when no item is chosen. Setting it from code fires nothing; the text becomes the item's
  // text (empty for -1). An index outside the list counts as -1.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // Setting the text from code fires nothing: a drop-down list chooses the item of that text
  // (IndexOf, -1 when none); an editable combo box keeps its chosen item.
  void SetText(const std::string& text) override;
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);

  // A person chose another item from the list: fires OnClick, then OnSelect (or OnChange when
  // OnSelect is empty). Choosing the item already chosen fires nothing.
  void UserSelect(int index);
  // A person typed in an editable combo box: the text changes and OnChange fires when it really
  // changed; the chosen item is the one with exactly that text, if any.
  void UserEdit(const std::string& text);
  bool ClicksOnMouseUp() const override { return false; }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;

 private:
  void ItemsChanged();
  TStrings items_;
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // Setting it from code fires nothing; an index outside the list counts as -1.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // A person clicked an item: it is chosen and OnClick fires.
  void UserSelect(int index);
  bool ClicksOnMouseUp() const override { return false; }

 private:
  void ItemsChanged();
  TStrings items_;
  int itemIndex_ = -1;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  // Aligned children stay below the caption.
  TRect AlignRect() const override;
};

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // bsSingle draws a sunken frame.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

 private:
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TBorderStyle borderStyle_ = TBorderStyle::bsNone;
};

}  // namespace pelvarn::vcl
