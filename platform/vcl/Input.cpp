#include "platform/vcl/Input.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Utf8.h"

namespace pelvarn::vcl {
namespace {

// Hears whether a component is destroyed while a person's action runs its handlers.
class Watch : public TComponent {
 public:
  explicit Watch(TComponent* watched) : TComponent(nullptr) { FreeNotification(watched); }
  bool Gone() const { return gone_; }

 protected:
  void Notification(TComponent* /*component*/, TOperation operation) override {
    if (operation == opRemove) gone_ = true;
  }

 private:
  bool gone_ = false;
};

// The control that receives keys now: the form's active control, else the given one.
TWinControl* KeyTarget(TWinControl& control) {
  TForm* form = GetParentForm(&control);
  return form && form->ActiveControl() ? form->ActiveControl() : &control;
}

// What a typed character does to the text of the control that has it.
void Insert(TWinControl& control, Char key) {
  if (auto* edit = dynamic_cast<TCustomEdit*>(&control)) {
    edit->TypeChar(key);
    return;
  }
  auto* combo = dynamic_cast<TComboBox*>(&control);
  if (!combo || combo->Style() == csDropDownList) return;
  std::string text = combo->Text();
  if (key == 8) {
    std::u32string chars = utf8::Decode(text);
    if (chars.empty()) return;
    text.resize(utf8::Offset(text, static_cast<int>(chars.size()) - 1));
  } else if (key >= 32 && key != 127) {
    if (combo->MaxLength() > 0 && utf8::Length(text) >= combo->MaxLength()) return;
    utf8::Append(text, key);
  } else {
    return;
  }
  combo->UserEdit(text);
}

// One key stroke on the focused control: down, the typed character (if any), up.
void Stroke(TWinControl& control, Word key, Char typed, TShiftState shift) {
  TWinControl* target = KeyTarget(control);
  Watch watch(target);
  bool goesOn = true;
  if (key != 0) {
    Word down = key;
    goesOn = target->DispatchKeyDown(down, shift);
  }
  if (goesOn && typed != 0 && !watch.Gone()) {
    Char c = typed;
    if (target->DispatchKeyPress(c) && !watch.Gone()) Insert(*target, c);
  }
  if (key != 0) {
    TWinControl* upTarget = watch.Gone() ? nullptr : KeyTarget(*target);
    if (upTarget) {
      Word up = key;
      upTarget->DispatchKeyUp(up, shift);
    }
  }
}

}  // namespace

bool CanReach(const TControl& control) {
  TForm* form = GetParentForm(&control);
  for (const TControl* c = &control; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return form != nullptr || control.Visible();
}

bool UserFocus(TWinControl& control) {
  if (!CanReach(control)) return false;
  control.SetFocus();
  return control.Focused();
}

bool TypeKeys(TWinControl& control, std::string_view text) {
  if (!UserFocus(control)) return false;
  for (char32_t c : utf8::Decode(text)) Stroke(control, VirtualKeyOf(c), c, {});
  return true;
}

bool PressKey(TWinControl& control, Word key, TShiftState shift) {
  if (!UserFocus(control)) return false;
  Char typed = key == VK_RETURN ? 13 : key == VK_ESCAPE ? 27 : key == VK_BACK ? 8 : 0;
  Stroke(control, key, typed, shift);
  return true;
}

bool UserClick(TControl& control) {
  if (!CanReach(control)) return false;
  Watch watch(&control);
  if (auto* w = dynamic_cast<TWinControl*>(&control); w && w->TabStop()) w->SetFocus();
  if (watch.Gone()) return true;
  if (dynamic_cast<TComboBox*>(&control) || dynamic_cast<TListBox*>(&control) ||
      dynamic_cast<TStringGrid*>(&control) || dynamic_cast<TPageControl*>(&control) ||
      dynamic_cast<TRadioGroup*>(&control) || dynamic_cast<TUpDown*>(&control))
    return true;
  int x = control.Width() / 2, y = control.Height() / 2;
  control.DispatchMouseDown(mbLeft, TShiftState{ssLeft}, x, y);
  if (watch.Gone()) return true;
  if (auto* box = dynamic_cast<TCheckBox*>(&control)) box->Toggle();
  else if (auto* radio = dynamic_cast<TRadioButton*>(&control)) radio->SetChecked(true);
  else if (!control.ClicksOnMouseUp()) control.Click();
  if (watch.Gone()) return true;
  control.DispatchMouseUp(mbLeft, TShiftState{}, x, y);
  return true;
}

bool UserDblClick(TControl& control) {
  Watch watch(&control);
  if (!UserClick(control)) return false;
  if (!watch.Gone()) control.DispatchDblClick();
  return true;
}

bool UserClick(TMenuItem& item) {
  for (const TMenuItem* i = &item; i && i->Parent(); i = i->Parent())
    if (!i->Visible() || !i->Enabled()) return false;
  item.Click();
  return true;
}

}  // namespace pelvarn::vcl
