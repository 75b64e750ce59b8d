#pragma once
// Panels, images, shapes, bevels, radio groups and timers.

#include <string>

#include "platform/vcl/Controls.h"

namespace pelvarn::vcl {

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // Alignment of the caption.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Aligned children stay inside the bevels and the border.
  TRect AlignRect() const override;

 private:
  TPanelBevel bevelOuter_ = bvRaised;
  TPanelBevel bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsNone;
  TAlignment alignment_ = taCenter;
};

// A picture. With AutoSize the image takes the size of every picture loaded into it. What is
// drawn on its Canvas is painted over the picture; loading a picture forgets it.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }
  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // Stretch fills the control (keeping the picture's proportions when Proportional is set);
  // Center centres an unstretched picture.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // The part of the picture the control shows, in the picture's pixels, laid out as the whole
  // picture would be; empty: the whole picture.
  const TRect& PictureArea() const { return pictureArea_; }
  void SetPictureArea(const TRect& area);

 private:
  void PictureChanged();
  TPicture picture_;
  TRect pictureArea_;
  TCanvas canvas_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  TPen& Pen() { return pen_; }
  const TPen& Pen() const { return pen_; }

 private:
  TShapeType shape_ = stRectangle;
  TBrush brush_;
  TPen pen_;
};

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

// A group of radio buttons made from Items. Setting ItemIndex to another item fires OnClick, as
// checking one of its radio buttons does; a person's choice (UserSelect) does the same.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* owner);
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  void UserSelect(int index) { SetItemIndex(index); }
  bool ClicksOnMouseUp() const override { return false; }
  TRect AlignRect() const override;

 private:
  void ItemsChanged();
  TStrings items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

// A timer. It runs while Enabled is set and Interval is above 0 (and no form resource is being
// read into it); the service interface keeps the time and calls Fire, which fires OnTimer.
// Enabling it, or changing its interval, starts the count again.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Milliseconds.
  int Interval() const { return interval_; }
  void SetInterval(int interval);
  bool Active() const { return enabled_ && interval_ > 0 && !Loading() && !Destroying(); }
  // Fires OnTimer (called by the service interface when the interval has passed).
  void Fire();

  TNotifyEvent OnTimer;

 protected:
  void Loaded() override;

 private:
  void Update();
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace pelvarn::vcl
