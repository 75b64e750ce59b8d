#pragma once
// Page controls and their tab sheets, tool bars and tool buttons, status bars, progress bars,
// up-down buttons and image lists.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vcl {

class TPageControl;

// A page of a page control. Its parent is the page control; only the active page is visible.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* pageControl);
  // The place of the page among the pages of its page control; -1 without one.
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  void SetParent(TWinControl* parent) override;

 private:
  bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  int PageCount() const;
  TTabSheet* Pages(int index) const;
  // Setting it from code fires nothing; the first page put in becomes active.
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The area the pages take inside the control, below the tabs.
  TRect DisplayRect() const;
  // A person chose a tab: OnChanging may refuse; after the change OnChange fires.
  void UserSelectPage(int index);
  bool ClicksOnMouseUp() const override { return false; }

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  void ChildrenChanged() override;
  void Resized() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void PlacePages();
  TTabSheet* activePage_ = nullptr;
};

// A list of pictures (files) that tool buttons name by index.
class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner);
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int Count() const { return static_cast<int>(files_.size()); }
  // The file of picture i; empty for an index outside the list.
  std::filesystem::path FileName(int index) const;
  int Add(const std::filesystem::path& file);
  void Clear() { files_.clear(); }

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<std::filesystem::path> files_;
};

// A drop-down list whose entries carry a picture of an image list (the class library's extended
// combo box). AddItem gives an entry its picture; an entry added through Items() has none.
class TComboBoxEx : public TComboBox {
 public:
  explicit TComboBoxEx(TComponent* owner);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  // Adds an entry with picture `imageIndex` of Images (-1: none); its index in the list.
  int AddItem(const std::string& text, int imageIndex);
  // The picture of entry `index`; -1 for none, an index outside the list, or an entry that was
  // not added by AddItem.
  int ItemImageIndex(int index) const;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  struct Entry {
    std::string text;
    int imageIndex;
  };
  TImageList* images_ = nullptr;
  std::vector<Entry> entries_;  // the AddItem entries, by their place in Items()
};

class TToolBar;

// A button of a tool bar. A tbsCheck button flips Down when clicked; a tbsSeparator or
// tbsDivider button only makes room.
class TToolButton : public TGraphicControl {
 public:
  explicit TToolButton(TComponent* owner);
  void Click() override;
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle style);
  bool Down() const { return down_; }
  void SetDown(bool down);
  TToolBar* ToolBar() const;
  void SetParent(TWinControl* parent) override;
  bool ClicksOnMouseUp() const override { return false; }

 private:
  int imageIndex_ = -1;
  TToolButtonStyle style_ = tbsButton;
  bool down_ = false;
};

// A bar that places its tool buttons from left to right in the order of its children.
class TToolBar : public TWinControl {
 public:
  explicit TToolBar(TComponent* owner);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int width);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool show);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  // Places the buttons again (done by itself when buttons come or go).
  void ArrangeButtons();

 protected:
  void ChildrenChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  int buttonWidth_ = 23;
  int buttonHeight_ = 22;
  bool showCaptions_ = false;
  bool flat_ = true;
  TImageList* images_ = nullptr;
};

struct TStatusPanel {
  std::string Text;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  const TStatusPanel& Panel(int index) const;
  int AddPanel(int width, const std::string& text = {});
  void SetPanelText(int index, const std::string& text);
  void SetPanelWidth(int index, int width);
  void ClearPanels();
  // With SimplePanel the bar shows SimpleText instead of its panels.
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);

 private:
  std::vector<TStatusPanel> panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
};

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int min);
  void SetMax(int max);
  // Kept within Min..Max.
  int Position() const { return position_; }
  void SetPosition(int position);
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  void StepIt() { SetPosition(position_ + step_); }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth);
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation orientation);

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int step_ = 10;
  bool smooth_ = false;
  TProgressBarOrientation orientation_ = pbHorizontal;
};

// A pair of arrow buttons that counts Position between Min and Max. With an associated control
// it sits at that control's right and keeps Position in the control's text (setting the text
// fires the control's OnChange when it changes).
class TUpDown : public TWinControl {
 public:
  explicit TUpDown(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int min);
  void SetMax(int max);
  // Kept within Min..Max; setting it from code fires nothing but updates the associated text.
  int Position() const { return position_; }
  void SetPosition(int position);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  TUDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TUDOrientation orientation);
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* control);
  // A person clicked an arrow: Position moves by Increment (wrapping around with Wrap, else
  // stopping at the ends) and OnClick fires with the arrow.
  void UserClick(TUDBtnType button);
  bool ClicksOnMouseUp() const override { return false; }

  TUDClickEvent OnClick;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  void UpdateAssociate();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int increment_ = 1;
  bool wrap_ = false;
  TUDOrientation orientation_ = udVertical;
  TWinControl* associate_ = nullptr;
};

}  // namespace pelvarn::vcl
