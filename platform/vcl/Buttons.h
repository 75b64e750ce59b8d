#pragma once
// Bitmap buttons and speed buttons.

#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vcl {

// A button with a picture beside its caption.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  TPicture& Glyph() { return glyph_; }
  const TPicture& Glyph() const { return glyph_; }

 private:
  TPicture glyph_;
};

// A flat tool button that takes no focus. With a GroupIndex other than 0 it stays down when
// clicked and the other speed buttons of the same parent and group come up; clicking the button
// that is down brings it up only with AllowAllUp. Setting Down from code follows the same group
// rule and fires nothing.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  void Click() override;
  TPicture& Glyph() { return glyph_; }
  const TPicture& Glyph() const { return glyph_; }
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex);
  bool Down() const { return down_; }
  void SetDown(bool down);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp);
  bool ClicksOnMouseUp() const override { return false; }

 private:
  TPicture glyph_;
  bool flat_ = false;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
};

}  // namespace pelvarn::vcl
