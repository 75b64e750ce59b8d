#include "platform/vcl/Forms.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vcl {
namespace {

constexpr int kFrame = 3;         // window frame, each side
constexpr int kCaptionBar = 19;   // caption bar
constexpr int kMenuBar = 19;      // menu bar

// The first control inside `container` (depth first) that satisfies `test`.
template <class T, class F>
T* FindInside(TWinControl* container, F&& test) {
  for (int i = 0; i < container->ControlCount(); ++i) {
    TControl* c = container->Controls(i);
    if (auto* t = dynamic_cast<T*>(c); t && test(t)) return t;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (T* found = FindInside<T>(w, test)) return found;
  }
  return nullptr;
}

}  // namespace

TForm::TForm(TComponent* owner) : TForm(owner, "TForm") {}

TForm::TForm(TComponent* owner, std::string className) : TWinControl(owner, std::move(className)) {
  visible_ = false;
  SetParentFont(false);
  UpdateFrame();
}

TForm::~TForm() {
  NotifyObservers([this](TFormObserver& o) { o.FormDestroying(*this); });
  observers_.clear();
  SetDestroying();
  activeControl_ = nullptr;
  menu_ = nullptr;
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

void TForm::BeforeDestruction() {
  if (destroyedEventFired_) return;
  destroyedEventFired_ = true;
  FireNotify(OnDestroy);
}

int TForm::FrameWidth() const { return borderStyle_ == TFormBorderStyle::bsNone ? 0 : 2 * kFrame; }

int TForm::FrameHeight() const {
  int height = borderStyle_ == TFormBorderStyle::bsNone ? 0 : 2 * kFrame + kCaptionBar;
  if (menu_) height += kMenuBar;
  return height;
}

void TForm::UpdateFrame() {
  TControl::SetBounds(Left(), Top(), clientWidth_ + FrameWidth(), clientHeight_ + FrameHeight());
}

void TForm::SetClientWidth(int width) {
  width = std::max(0, width);
  if (width == clientWidth_) return;
  clientWidth_ = width;
  UpdateFrame();
}

void TForm::SetClientHeight(int height) {
  height = std::max(0, height);
  if (height == clientHeight_) return;
  clientHeight_ = height;
  UpdateFrame();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  clientWidth_ = std::max(0, width - FrameWidth());
  clientHeight_ = std::max(0, height - FrameHeight());
  TControl::SetBounds(left, top, clientWidth_ + FrameWidth(), clientHeight_ + FrameHeight());
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  UpdateFrame();
  Changed(TProperty::Appearance);
}

void TForm::SetPosition(TPosition position) { position_ = position; }

void TForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) return;
  formStyle_ = style;
  Changed(TProperty::Appearance);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_) RemoveFreeNotification(menu_);
  menu_ = menu;
  if (menu_) FreeNotification(menu_);
  UpdateFrame();
  Changed(TProperty::Menu);
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == menu_) {
    menu_ = nullptr;
    UpdateFrame();
    Changed(TProperty::Menu);
  }
  if (component == activeControl_) activeControl_ = nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control && (control == this || GetParentForm(control) != this || !control->CanFocus())) return;
  TWinControl* old = activeControl_;
  activeControl_ = control;
  NotifyObservers([control](TFormObserver& o) { o.FocusChanged(control); });
  if (old && old->OnExit && old->EventsEnabled() && EventsEnabled()) {
    TNotifyEvent handler = old->OnExit;
    handler(old);
  }
  if (control && activeControl_ == control && control->OnEnter && control->EventsEnabled() &&
      EventsEnabled()) {
    TNotifyEvent handler = control->OnEnter;
    handler(control);
  }
}

void TForm::DropActiveControlIfUnfocusable() {
  if (!activeControl_ || activeControl_->CanFocus()) return;
  activeControl_ = nullptr;
  NotifyObservers([](TFormObserver& o) { o.FocusChanged(nullptr); });
}

bool TForm::DialogKey(Word key, TWinControl* from) {
  auto usable = [](TButton* b) { return b->CanFocus(); };
  if (key == VK_RETURN) {
    if (auto* focused = dynamic_cast<TButton*>(from)) {
      focused->Click();
      return true;
    }
    if (TButton* b = FindInside<TButton>(this, [&](TButton* b) { return b->Default() && usable(b); })) {
      b->Click();
      return true;
    }
  } else if (key == VK_ESCAPE) {
    if (TButton* b = FindInside<TButton>(this, [&](TButton* b) { return b->Cancel() && usable(b); })) {
      b->Click();
      return true;
    }
  }
  return false;
}

void TForm::SetModalResult(TModalResult result) {
  if (result == modalResult_) return;
  modalResult_ = result;
  Changed(TProperty::ModalResult);
}

TForm* TForm::ObserverForm() const {
  return Parent() != nullptr ? GetParentForm(this) : const_cast<TForm*>(this);
}

void TForm::PlaceOnScreen() {
  // An embedded form stands where its parent puts it.
  if (Parent() != nullptr) return;
  if (position_ != poScreenCenter && position_ != poDesktopCenter && position_ != poMainFormCenter &&
      position_ != poOwnerFormCenter)
    return;
  TRect area;
  TForm* around = nullptr;
  if (position_ == poMainFormCenter) around = Application().MainForm();
  if (position_ == poOwnerFormCenter) around = dynamic_cast<TForm*>(Owner());
  if (around && around != this && around->Visible()) {
    area = around->BoundsRect();
  } else {
    std::optional<TRect> work = ScreenWorkArea();
    if (!work) return;
    area = *work;
  }
  TControl::SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
                      Width(), Height());
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    PlaceOnScreen();
    FireNotify(OnShow);
  }
  TWinControl::SetVisible(visible);
  if (!visible) FireNotify(OnHide);
  if (!Loading() && !Destroying()) Services().FormVisibilityChanged(*this);
}

TModalResult TForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  modal_ = true;
  modalEnded_ = false;
  modalResult_ = mrNone;
  SetVisible(true);
  Services().RunModal(*this);
  if (!modalEnded_) modalResult_ = mrCancel;  // the application was ended
  TModalResult result = modalResult_;
  modal_ = false;
  SetVisible(false);
  return result;
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery && EventsEnabled()) {
    TCloseQueryEvent handler = OnCloseQuery;
    handler(this, canClose);
  }
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose && EventsEnabled()) {
    TCloseEvent handler = OnClose;
    handler(this, action);
  }
  if (action == caNone) return;
  if (Application().MainForm() == this) {
    Application().Terminate();
    return;
  }
  SetVisible(false);
  if (action == caFree) Release();
}

bool TForm::TryCloseModal() {
  if (!modal_) return false;
  if (modalEnded_) return true;
  if (modalResult_ == mrNone) return false;
  TCloseAction action = caHide;
  if (CloseQuery()) {
    if (OnClose && EventsEnabled()) {
      TCloseEvent handler = OnClose;
      handler(this, action);
    }
  } else {
    action = caNone;
  }
  if (action == caNone) {
    SetModalResult(mrNone);
    return false;
  }
  modalEnded_ = true;
  if (action == caFree) Release();
  return true;
}

void TForm::Release() {
  TForm* form = this;
  Services().Post([form] { TObject::Free(form); });
}

void TForm::AddObserver(TFormObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TForm::RemoveObserver(TFormObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TForm::RegisterHandlers(THandlerTable& /*table*/) {}

void TForm::LoadFromResource(const std::string& formClass) {
  THandlerTable handlers;
  RegisterHandlers(handlers);
  LoadFormResource(*this, formClass, handlers);
  FireNotify(OnCreate);
}

// ---------------------------------------------------------------------------------------------
TApplication& Application() {
  static TApplication application;
  return application;
}

void TApplication::Terminate() {
  terminated_ = true;
  Services().Terminate();
}

void TApplication::ProcessMessages() { Services().ProcessMessages(); }

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  const std::string& title = caption.empty() ? title_ : caption;
  TMessageKind kind = TMessageKind::Plain;
  switch (flags & 0xF0u) {
    case MB_ICONERROR: kind = TMessageKind::Error; break;
    case MB_ICONQUESTION: kind = TMessageKind::Question; break;
    case MB_ICONWARNING: kind = TMessageKind::Warning; break;
    case MB_ICONINFORMATION: kind = TMessageKind::Information; break;
    default: break;
  }
  switch (flags & 0x0Fu) {
    case MB_OKCANCEL: return Services().Ask(kind, title, text, TQuestionButtons::OkCancel);
    case MB_YESNOCANCEL: return Services().Ask(kind, title, text, TQuestionButtons::YesNoCancel);
    case MB_YESNO: return Services().Ask(kind, title, text, TQuestionButtons::YesNo);
    default: Services().ShowMessage(kind, title, text); return IDOK;
  }
}

std::optional<TRect> ScreenWorkArea() { return Services().WorkArea(); }

}  // namespace pelvarn::vcl
