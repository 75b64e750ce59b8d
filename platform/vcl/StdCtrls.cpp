#include "platform/vcl/StdCtrls.h"

#include <algorithm>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Utf8.h"

namespace pelvarn::vcl {

// ---------------------------------------------------------------------------------------------
TLabel::TLabel(TComponent* owner) : TGraphicControl(owner, "TLabel") {
  SetParentColor(true);
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  Changed(TProperty::Appearance);
}
void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TProperty::Appearance);
}
void TLabel::SetLayout(TTextLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Changed(TProperty::Appearance);
}
void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Changed(TProperty::Appearance);
}
void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TCustomEdit::TCustomEdit(TComponent* owner, std::string className)
    : TWinControl(owner, std::move(className)) {
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetText(const std::string& text) {
  if (text == Text()) {
    pendingCaret_ = -1;
    return;
  }
  TWinControl::SetText(text);
  int length = utf8::Length(Text());
  selStart_ = pendingCaret_ >= 0 ? std::min(pendingCaret_, length) : length;
  selLength_ = 0;
  pendingCaret_ = -1;
  Change();
}

void TCustomEdit::Change() { FireNotify(OnChange); }

void TCustomEdit::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Changed(TProperty::ReadOnly);
}

void TCustomEdit::SetMaxLength(int maxLength) {
  maxLength = std::max(0, maxLength);
  if (maxLength == maxLength_) return;
  maxLength_ = maxLength;
  Changed(TProperty::MaxLength);
}

void TCustomEdit::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Changed(TProperty::Appearance);
}

void TCustomEdit::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, utf8::Length(Text()));
  selLength_ = std::min(selLength_, utf8::Length(Text()) - selStart_);
}

void TCustomEdit::SetSelLength(int length) {
  selLength_ = std::clamp(length, 0, utf8::Length(Text()) - selStart_);
}

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = utf8::Length(Text());
}

void TCustomEdit::TypeChar(Char key) {
  if (key == 0 || readOnly_) return;
  const std::string& text = Text();
  int length = utf8::Length(text);
  int start = std::clamp(selStart_, 0, length);
  int count = std::clamp(selLength_, 0, length - start);
  std::string inserted;
  if (key == 8) {
    if (count == 0) {
      if (start == 0) return;
      --start;
      count = 1;
    }
  } else if (key == 13 || key == 10) {
    if (!AcceptsLineBreaks()) return;
    inserted = "\n";
  } else if (key < 32 || key == 127) {
    return;
  } else {
    if (maxLength_ > 0 && length - count + 1 > maxLength_) return;
    inserted = utf8::Encode(key);
  }
  std::size_t from = utf8::Offset(text, start);
  std::size_t to = utf8::Offset(text, start + count);
  std::string changed = text.substr(0, from) + inserted + text.substr(to);
  int caret = start + (inserted.empty() ? 0 : 1);
  if (changed == text) return;
  pendingCaret_ = caret;
  SetText(changed);
}

// ---------------------------------------------------------------------------------------------
TMemo::TMemo(TComponent* owner) : TCustomEdit(owner, "TMemo") {
  SetBounds(0, 0, 185, 89);
  lines_.OnChange = [this] { LinesChanged(); };
}

void TMemo::SetText(const std::string& text) {
  if (!syncing_) {
    syncing_ = true;
    lines_.SetText(text);
    syncing_ = false;
  }
  TCustomEdit::SetText(text);
}

void TMemo::LinesChanged() {
  if (syncing_) return;
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  syncing_ = true;
  TCustomEdit::SetText(text);
  syncing_ = false;
}

void TMemo::SetScrollBars(TScrollStyle scrollBars) {
  if (scrollBars == scrollBars_) return;
  scrollBars_ = scrollBars;
  Changed(TProperty::Appearance);
}
void TMemo::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Changed(TProperty::Appearance);
}
void TMemo::SetWantReturns(bool wantReturns) { wantReturns_ = wantReturns; }

// ---------------------------------------------------------------------------------------------
TButton::TButton(TComponent* owner, std::string className) : TWinControl(owner, std::move(className)) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
  if (TForm* form = GetParentForm(this); form && EventsEnabled()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

void TButton::SetDefault(bool isDefault) {
  if (isDefault == default_) return;
  default_ = isDefault;
  Changed(TProperty::Appearance);
}

void TButton::SetCancel(bool cancel) { cancel_ = cancel; }

// ---------------------------------------------------------------------------------------------
TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, "TCheckBox") {
  SetParentColor(true);
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(TProperty::Checked);
  Click();
}

void TCheckBox::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, "TRadioButton") {
  SetParentColor(true);
  SetTabStop(true);
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(TProperty::Checked);
  if (!checked) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
  }
  Click();
}

void TRadioButton::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, "TComboBox") {
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
  items_.OnChange = [this] { ItemsChanged(); };
}

void TComboBox::ItemsChanged() {
  if (items_.Count() == 0) {
    itemIndex_ = -1;
    TWinControl::SetText(std::string());
  } else if (itemIndex_ >= items_.Count()) {
    itemIndex_ = -1;
    if (style_ == csDropDownList) TWinControl::SetText(std::string());
  } else if (itemIndex_ >= 0 && style_ == csDropDownList) {
    TWinControl::SetText(items_[itemIndex_]);
  }
  Changed(TProperty::Items);
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  const std::string& text = index >= 0 ? items_[index] : std::string();
  if (index == itemIndex_ && text == Text()) return;
  itemIndex_ = index;
  TWinControl::SetText(index >= 0 ? items_[index] : std::string());
  Changed(TProperty::ItemIndex);
}

void TComboBox::SetText(const std::string& text) {
  if (style_ == csDropDownList) {
    SetItemIndex(items_.IndexOf(text));
    return;
  }
  TWinControl::SetText(text);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  if (style_ == csDropDownList) TWinControl::SetText(itemIndex_ >= 0 ? items_[itemIndex_] : std::string());
  Changed(TProperty::Appearance);
}

void TComboBox::SetDropDownCount(int count) { dropDownCount_ = std::max(1, count); }

void TComboBox::SetMaxLength(int maxLength) {
  maxLength_ = std::max(0, maxLength);
  Changed(TProperty::MaxLength);
}

void TComboBox::UserSelect(int index) {
  if (index < 0 || index >= items_.Count() || index == itemIndex_) return;
  SetItemIndex(index);
  Click();
  FireNotify(OnSelect ? OnSelect : OnChange);
}

void TComboBox::UserEdit(const std::string& text) {
  if (style_ == csDropDownList || text == Text()) return;
  TWinControl::SetText(text);
  int index = -1;
  for (int i = 0; i < items_.Count(); ++i)
    if (items_[i] == text) {
      index = i;
      break;
    }
  if (index != itemIndex_) {
    itemIndex_ = index;
    Changed(TProperty::ItemIndex);
  }
  FireNotify(OnChange);
}

// ---------------------------------------------------------------------------------------------
TListBox::TListBox(TComponent* owner) : TWinControl(owner, "TListBox") {
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
  items_.OnChange = [this] { ItemsChanged(); };
}

void TListBox::ItemsChanged() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed(TProperty::Items);
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(TProperty::ItemIndex);
}

void TListBox::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Changed(TProperty::Appearance);
}

void TListBox::UserSelect(int index) {
  if (index < 0 || index >= items_.Count()) return;
  SetItemIndex(index);
  Click();
}

// ---------------------------------------------------------------------------------------------
TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, "TGroupBox") {
  SetParentColor(true);
  SetBounds(0, 0, 185, 105);
}

TRect TGroupBox::AlignRect() const {
  return TRect{2, 15, std::max(2, Width() - 2), std::max(15, Height() - 2)};
}

// ---------------------------------------------------------------------------------------------
TStaticText::TStaticText(TComponent* owner) : TWinControl(owner, "TStaticText") {
  SetParentColor(true);
  SetBounds(0, 0, 65, 17);
}

void TStaticText::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TProperty::Appearance);
}
void TStaticText::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  Changed(TProperty::Appearance);
}
void TStaticText::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Changed(TProperty::Appearance);
}

}  // namespace pelvarn::vcl
