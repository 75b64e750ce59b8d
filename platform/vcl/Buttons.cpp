/*
 * Gives bitmap and speed buttons their change reports and keeps the pressed state of speed
 * buttons. A click or SetDown presses a button, then raises the pressed ones that share its parent
 * and non-zero group. Setters that call Changed do so only when the value really differs.
 */
#include "platform/vcl/Buttons.h"

namespace pelvarn::vcl {

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner, "TBitBtn") {
  glyph_.OnChange = [this] { Changed(TProperty::Picture); };
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner, "TSpeedButton") {
  SetParentColor(true);
  SetBounds(0, 0, 23, 22);
  glyph_.OnChange = [this] { Changed(TProperty::Picture); };
}

void TSpeedButton::Click() {
  // The state changes first, so whatever the base Click runs already sees the new Down.
  if (groupIndex_ != 0 && EventsEnabled()) SetDown(!down_);
  TGraphicControl::Click();
}

void TSpeedButton::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  Changed(TProperty::Appearance);
}

void TSpeedButton::SetGroupIndex(int groupIndex) {
  if (groupIndex == groupIndex_) return;
  groupIndex_ = groupIndex;
  if (groupIndex_ == 0 && down_) {
    down_ = false;
    Changed(TProperty::Checked);
  }
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  if (down_ && !allowAllUp_) return;
  down_ = down;
  Changed(TProperty::Checked);
  if (!down || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
      // Written directly, since SetDown(false) would be refused while the other button's
      // AllowAllUp is off.
      other->down_ = false;
      other->Changed(TProperty::Checked);
    }
  }
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }

}  // namespace pelvarn::vcl
