#pragma once
// Forms and the application object.
//
// A form is the top of a tree of controls. It keeps the active control (focus), its main menu,
// its modal result, and the observers (views) that watch it. A form class built from a form
// resource registers its handler methods by name (RegisterHandlers) and loads its resource in
// its constructor (LoadFromResource); see FormResource.h.
//
// Sizes: Left, Top, Width and Height of a form are those of its window frame; ClientWidth and
// ClientHeight of the area inside it, which the controls use. The frame is 3 pixels on each side
// (none for bsNone), the caption bar 19 pixels (none for bsNone) and the menu bar 19 pixels
// when the form has a menu with visible entries.
//
// Closing (Close): a modal form gets the modal result mrCancel and its modal run closes it.
// Otherwise OnCloseQuery may refuse, OnClose may change the action (caNone refuses, caHide
// hides, caFree hides and destroys the form after the present event); closing the main form
// ends the application. A modal run ends when the modal result is set (by a button's
// ModalResult, by code or by Close) and OnCloseQuery and OnClose let it; otherwise the modal
// result goes back to mrNone and the form stays.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Services.h"

namespace pelvarn::vcl {

class TMainMenu;
class THandlerTable;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  void SetClientWidth(int width) override;
  void SetClientHeight(int height) override;
  void SetBounds(int left, int top, int width, int height) override;

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  // Keys go to the form's key events before the focused control's.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // The control with the focus (null: none). Setting it fires OnExit of the old control and
  // OnEnter of the new one; a control that is not on this form or cannot take the focus is
  // refused (ignored).
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  bool Modal() const { return modal_; }
  bool ModalEnded() const { return modalEnded_; }

  // Shows the form (OnShow first when it was hidden). A form with Position poScreenCenter,
  // poDesktopCenter or poMainFormCenter is centred in the screen's work area when shown.
  void SetVisible(bool visible) override;
  // Runs the form modally and gives back its modal result. Throws EInvalidOperation when the
  // form is visible already.
  TModalResult ShowModal();
  void Close();
  // OnCloseQuery's answer (true without a handler).
  bool CloseQuery();
  // For the service implementations: when the modal result is set, runs OnCloseQuery and
  // OnClose; true when the modal run may end (the form is then marked ModalEnded), false when the
  // close was refused (the modal result is back at mrNone).
  bool TryCloseModal();
  // Destroys the form after the present event (through the services' Post).
  void Release();

  void AddObserver(TFormObserver* observer);
  void RemoveObserver(TFormObserver* observer);
  // For the model: tells every observer.
  template <class F>
  void NotifyObservers(F&& call) {
    if (Destroying()) return;
    auto observers = observers_;
    for (TFormObserver* o : observers)
      if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) call(*o);
  }

  // A form embedded in a control of another form is one of that form's controls: its changes
  // (shown, placed, sized) go to the observers of the form on top, whose view shows it.
  TForm* ObserverForm() const override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  TForm(TComponent* owner, std::string className);
  // A form class registers its published handler methods here, after its base class's
  // (`Tfpai::RegisterHandlers(table); table.Add("cbx_vpClick", this, &Tflig3::cbx_vpClick);`).
  virtual void RegisterHandlers(THandlerTable& table);
  // Builds the form from the resource of `formClass` (with the resources it inherits): the form
  // takes that class name, its properties and its components, the handlers are bound by name
  // through RegisterHandlers, and then OnCreate fires. Throws EFormResourceError.
  void LoadFromResource(const std::string& formClass);
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TControl;
  friend class TWinControl;
  friend class TFormResourceLoader;
  int FrameWidth() const;
  int FrameHeight() const;
  void PlaceOnScreen();
  // The active control can no longer take the focus: forget it without events.
  void DropActiveControlIfUnfocusable();
  // Enter and Esc for the default and cancel buttons (Enter also clicks a focused button); true
  // when a button took the key.
  bool DialogKey(Word key, TWinControl* from);
  // The frame size follows the border style and the menu.
  void UpdateFrame();

  int clientWidth_ = 0;
  int clientHeight_ = 0;
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TPosition position_ = poDesigned;
  TFormStyle formStyle_ = fsNormal;
  bool keyPreview_ = false;
  TMainMenu* menu_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool modalEnded_ = false;
  bool destroyedEventFired_ = false;
  std::vector<TFormObserver*> observers_;
};

// The application object: its title, its main form, its end.
class TApplication {
 public:
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // Closing the main form ends the application.
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // Ends the application: every modal run ends with mrCancel and the main loop stops.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // For tests: the application runs again.
  void ResetTerminated() { terminated_ = false; }
  void ProcessMessages();
  // The class library's message box: `flags` are MB_... buttons and icon; the answer is an ID...
  // value. The caption defaults to the title when empty.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

 private:
  std::string title_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

TApplication& Application();

// Buttons and icons of TApplication::MessageBox, and its answers.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The screen's work area (Services().WorkArea()).
std::optional<TRect> ScreenWorkArea();

}  // namespace pelvarn::vcl
