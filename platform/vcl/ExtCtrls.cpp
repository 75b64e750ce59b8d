#include "platform/vcl/ExtCtrls.h"

#include <algorithm>

#include "platform/vcl/Services.h"

namespace pelvarn::vcl {

// ---------------------------------------------------------------------------------------------
TPanel::TPanel(TComponent* owner) : TWinControl(owner, "TPanel") { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  Changed(TProperty::Appearance);
  Realign();
}
void TPanel::SetBevelInner(TPanelBevel bevel) {
  if (bevel == bevelInner_) return;
  bevelInner_ = bevel;
  Changed(TProperty::Appearance);
  Realign();
}
void TPanel::SetBevelWidth(int width) {
  width = std::max(1, width);
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  Changed(TProperty::Appearance);
  Realign();
}
void TPanel::SetBorderWidth(int width) {
  width = std::max(0, width);
  if (width == borderWidth_) return;
  borderWidth_ = width;
  Changed(TProperty::Appearance);
  Realign();
}
void TPanel::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Changed(TProperty::Appearance);
  Realign();
}
void TPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TProperty::Appearance);
}

TRect TPanel::AlignRect() const {
  int inset = borderWidth_ + (borderStyle_ == TBorderStyle::bsSingle ? 1 : 0);
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return TRect{inset, inset, std::max(inset, Width() - inset), std::max(inset, Height() - inset)};
}

// ---------------------------------------------------------------------------------------------
TImage::TImage(TComponent* owner) : TGraphicControl(owner, "TImage") {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
  picture_.OnChange = [this] { PictureChanged(); };
  canvas_.OnChange = [this] { Changed(TProperty::Picture); };
}

void TImage::PictureChanged() {
  canvas_.Clear();
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Changed(TProperty::Picture);
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Changed(TProperty::Appearance);
}
void TImage::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Changed(TProperty::Appearance);
}
void TImage::SetProportional(bool proportional) {
  if (proportional == proportional_) return;
  proportional_ = proportional;
  Changed(TProperty::Appearance);
}
void TImage::SetCenter(bool center) {
  if (center == center_) return;
  center_ = center;
  Changed(TProperty::Appearance);
}
void TImage::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed(TProperty::Appearance);
}
void TImage::SetPictureArea(const TRect& area) {
  if (area == pictureArea_) return;
  pictureArea_ = area;
  Changed(TProperty::Picture);
}

// ---------------------------------------------------------------------------------------------
TShape::TShape(TComponent* owner) : TGraphicControl(owner, "TShape") {
  SetBounds(0, 0, 65, 65);
  brush_.OnChange = [this] { Changed(TProperty::Appearance); };
  pen_.OnChange = [this] { Changed(TProperty::Appearance); };
}

void TShape::SetShape(TShapeType shape) {
  if (shape == shape_) return;
  shape_ = shape;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TBevel::TBevel(TComponent* owner) : TGraphicControl(owner, "TBevel") {
  SetParentColor(true);
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  Changed(TProperty::Appearance);
}
void TBevel::SetStyle(TBevelStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed(TProperty::Appearance);
}

// ---------------------------------------------------------------------------------------------
TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner, "TRadioGroup") {
  SetParentColor(true);
  SetTabStop(true);
  SetBounds(0, 0, 185, 105);
  items_.OnChange = [this] { ItemsChanged(); };
}

void TRadioGroup::ItemsChanged() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  Changed(TProperty::Items);
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(TProperty::ItemIndex);
  if (index >= 0) Click();
}

void TRadioGroup::SetColumns(int columns) {
  columns = std::max(1, columns);
  if (columns == columns_) return;
  columns_ = columns;
  Changed(TProperty::Appearance);
}

TRect TRadioGroup::AlignRect() const {
  return TRect{2, 15, std::max(2, Width() - 2), std::max(15, Height() - 2)};
}

// ---------------------------------------------------------------------------------------------
TTimer::TTimer(TComponent* owner) : TComponent(owner, "TTimer") {}

TTimer::~TTimer() {
  SetDestroying();
  Services().TimerDestroyed(*this);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int interval) {
  interval = std::max(0, interval);
  if (interval == interval_) return;
  interval_ = interval;
  Update();
}

void TTimer::Update() {
  if (!Loading() && !Destroying()) Services().TimerChanged(*this);
}

void TTimer::Loaded() {
  TComponent::Loaded();
  Update();
}

void TTimer::Fire() {
  if (!OnTimer || !Active()) return;
  TNotifyEvent handler = OnTimer;
  handler(this);
}

}  // namespace pelvarn::vcl
