#pragma once
// Menus and menu items.
//
// A menu (TMainMenu) has a root item whose sub-items are the entries of the menu bar; each item
// may hold sub-items. An item whose caption is "-" is a separator. Items belong to their owner
// (usually the form) like any component; the menu tree is kept apart from ownership, as in the
// class library. Click() fires OnClick; a person's choice in the view calls Click().

#include <string>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Events.h"

namespace pelvarn::vcl {

class TMenu;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsLine() const { return caption_ == "-"; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Setting Checked fires nothing. A checked RadioItem unchecks the radio items of the same
  // parent and GroupIndex.
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radioItem);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex);
  // A key sequence in the text form "Ctrl+S"; empty for none.
  const std::string& ShortCut() const { return shortCut_; }
  void SetShortCut(const std::string& shortCut);

  // The item above this one (the menu's root item for the entries of a menu bar); null for a
  // root item or an item in no menu.
  TMenuItem* Parent() const { return parent_; }
  // The menu this item belongs to (through its parents); null when none.
  TMenu* GetParentMenu() const;
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  // Adds an item at the end, or inserts it at a place; an item that has a parent leaves it first.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes an item out without destroying it.
  void Remove(TMenuItem* item);
  // Destroys the sub-items.
  void Clear();

  virtual void Click();

  TForm* ObserverForm() const override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  std::string caption_;
  std::string hint_;
  std::string shortCut_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  TMenuItem* parent_ = nullptr;
  TMenu* rootOf_ = nullptr;  // set for the root item of a menu
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
 public:
  ~TMenu() override;
  // The root item; its sub-items are the entries of the menu.
  TMenuItem* Items() const { return root_; }

 protected:
  TMenu(TComponent* owner, std::string className);

 private:
  TMenuItem* root_ = nullptr;
};

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner, "TMainMenu") {}
};

}  // namespace pelvarn::vcl
