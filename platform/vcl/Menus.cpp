#include "platform/vcl/Menus.h"

#include <algorithm>
#include <string>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::vcl {
namespace {

template <class F>
void Notify(const TMenuItem& item, F&& call) {
  if (item.Loading()) return;
  TForm* form = item.ObserverForm();
  if (!form || form->Loading() || form->Destroying()) return;
  form->NotifyObservers(call);
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner, "TMenuItem") {}

TMenuItem::~TMenuItem() {
  SetDestroying();
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) {
    TMenuItem* item = items_.back();
    items_.pop_back();
    item->parent_ = nullptr;
    TObject::Free(item);
  }
}

TForm* TMenuItem::ObserverForm() const {
  TMenu* menu = GetParentMenu();
  return menu ? menu->ObserverForm() : nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* top = this;
  while (top->parent_) top = top->parent_;
  return top->rootOf_;
}

void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed(TProperty::Text);
}

void TMenuItem::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(TProperty::Hint);
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TProperty::Enabled);
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TProperty::Visible);
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (checked_ && radioItem_ && parent_)
    for (TMenuItem* other : parent_->items_)
      if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_ && other->checked_) {
        other->checked_ = false;
        other->Changed(TProperty::Checked);
      }
  Changed(TProperty::Checked);
}

void TMenuItem::SetRadioItem(bool radioItem) {
  if (radioItem == radioItem_) return;
  radioItem_ = radioItem;
  Changed(TProperty::Appearance);
}

void TMenuItem::SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }

void TMenuItem::SetShortCut(const std::string& shortCut) {
  if (shortCut == shortCut_) return;
  shortCut_ = shortCut;
  Changed(TProperty::Appearance);
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EInvalidOperation("A menu item cannot hold itself");
  if (item->parent_) item->parent_->Remove(item);
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Notify(*item, [item](TFormObserver& o) { o.ComponentInserted(*item); });
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  if (!Destroying()) Notify(*item, [item](TFormObserver& o) { o.ComponentRemoved(*item); });
  items_.erase(std::find(items_.begin(), items_.end(), item));
  item->parent_ = nullptr;
}

void TMenuItem::Clear() {
  while (!items_.empty()) TObject::Free(items_.back());
}

void TMenuItem::Click() {
  if (!OnClick || !EventsEnabled()) return;
  TNotifyEvent handler = OnClick;
  handler(this);
}

// ---------------------------------------------------------------------------------------------
TMenu::TMenu(TComponent* owner, std::string className) : TComponent(owner, std::move(className)) {
  root_ = new TMenuItem(nullptr);
  root_->rootOf_ = this;
}

TMenu::~TMenu() {
  SetDestroying();
  TMenuItem* root = root_;
  root_ = nullptr;
  root->rootOf_ = nullptr;
  TObject::Free(root);
}

}  // namespace pelvarn::vcl
