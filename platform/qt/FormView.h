#pragma once
// The Qt view of a form model.
//
// A FormView is the window of one vcl::TForm: a menu bar built from the form's main menu and a
// client area in which every control of the form has one widget at the control's place and size
// (an edit a QLineEdit, a label a QLabel, a grid a QTableWidget, a page control a QTabWidget,
// an image a widget that paints the picture file and what was drawn on the image's canvas, ...).
// The view watches the form (vcl::TFormObserver) and shows every change of the model; what a
// person does goes back into the model through the model's own functions, so the model's event
// rules hold for people as for tests:
//
// - typing: each key goes first to the model (DispatchKeyDown, DispatchKeyPress); a key that a
//   handler swallows never reaches the widget, a character that a handler changes goes in
//   changed, and the widget's new text is set through the model's text setter (so OnChange
//   fires only when the text really changed); key releases go to DispatchKeyUp;
// - clicks, choices in lists, combo boxes, grids, tabs and menus call Click, Toggle,
//   SetChecked and the User... functions of the controls;
// - the widget that gets the focus gives it to its control (OnEnter, OnExit), and a focus change
//   in the model moves the widget focus;
// - mouse presses, releases, moves and double clicks reach DispatchMouse...;
// - closing the window asks the form to Close; the model decides.
//
// The view never keeps a value of its own: it re-reads the model whenever the model says that
// something changed. It outlives the form safely: when the form is destroyed the view drops every
// widget and deletes itself later (formDestroyed is emitted first).

#include <QClipboard>
#include <QWidget>

#include <unordered_map>
#include <unordered_set>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Observer.h"

class QAction;
class QLineEdit;
class QMenuBar;

namespace pelvarn::vcl {
class TMenuItem;
class TToolBar;
}

namespace pelvarn::qtview {

class FormView : public QWidget, private vcl::TFormObserver {
  Q_OBJECT

 public:
  explicit FormView(vcl::TForm& form, QWidget* parent = nullptr);
  ~FormView() override;

  // The form shown; null once it was destroyed.
  vcl::TForm* Form() const { return form_; }
  // The widget that shows a control (the window's client area for the form itself); null when
  // the control has none.
  QWidget* WidgetOf(const vcl::TComponent& component) const;
  // The action that shows a menu item; null when none.
  QAction* ActionOf(const vcl::TMenuItem& item) const;
  QWidget* ClientArea() const { return client_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  // Whether the view deletes itself (later) when its form is destroyed; the services' views do.
  void SetDeleteWithForm(bool deleteWithForm) { deleteWithForm_ = deleteWithForm; }

 signals:
  void formDestroyed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  struct Binding;

  // vcl::TFormObserver
  void ComponentInserted(vcl::TComponent& component) override;
  void ComponentRemoved(vcl::TComponent& component) override;
  void PropertyChanged(vcl::TComponent& component, vcl::TProperty property) override;
  void FocusChanged(vcl::TWinControl* focused) override;
  void FormLoaded(vcl::TForm& form) override;
  void FormDestroying(vcl::TForm& form) override;

  void BuildAll();
  void Build(vcl::TControl& control, QWidget* parentContainer);
  QWidget* CreateWidget(vcl::TControl& control, QWidget* parentContainer, Binding& binding);
  void Connect(vcl::TControl& control, QWidget* widget);
  void Forget(const vcl::TComponent& component);
  void Refresh(vcl::TComponent& component, vcl::TProperty property);
  void RefreshControl(Binding& binding, vcl::TProperty property);
  void RefreshForm(vcl::TProperty property);
  void PlaceWidget(Binding& binding);
  // A tool bar that shows captions gives each button the width of its caption in the view's
  // font, from left to right in the bar's order (as the class library's tool buttons sized to
  // their captions): a caption is never cut, whatever the bar's ButtonWidth.
  void ArrangeToolButtons(const vcl::TToolBar& bar);
  void FitWindow();
  // The stacking of the container's widgets: its graphic controls beneath its windowed ones.
  void Restack(const vcl::TWinControl& container);
  void ApplyTabOrder();
  void RebuildMenu();
  void ScheduleMenuRebuild();
  void ApplyFocus();
  bool Alive(const vcl::TComponent* component) const;
  // Key events of a control's widget; true when the key must not reach the widget.
  bool KeyPress(vcl::TWinControl& control, QWidget* widget, QKeyEvent* event);
  // What a person types or pastes goes through the control's key handlers, one character at a
  // time, as the class library's edits did: `kept` gets what they let through, as they changed
  // it; `changed` tells whether they swallowed or changed any. False when the control is gone.
  bool FilterTyped(vcl::TWinControl& control, const QString& text, QString& kept, bool& changed);
  // The line edit of a widget (a line edit, an editable combo box); null when none.
  static QLineEdit* TextLine(QWidget* widget);
  // Inserts the printable characters at the cursor of an editable text widget, as typed.
  void InsertTyped(QWidget* widget, const QString& kept);
  // Pastes the clipboard's text through the control's key handlers.
  void PasteTyped(vcl::TWinControl& control, QWidget* widget, QClipboard::Mode mode);
  void ConnectPaste(vcl::TWinControl& control, QLineEdit* line);
  bool MouseEvent(vcl::TControl& control, QWidget* widget, QEvent* event);
  bool FromChildControl(QWidget* widget, const Binding* binding, QEvent* event) const;

  vcl::TForm* form_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::unordered_map<const vcl::TComponent*, Binding*> bindings_;
  std::unordered_map<const QObject*, Binding*> watched_;
  std::unordered_map<const vcl::TMenuItem*, QAction*> actions_;
  // Non-zero while the view writes into widgets: the widgets' own signals are not passed on.
  int updating_ = 0;
  bool menuRebuildPending_ = false;
  bool deleteWithForm_ = false;
  // The keys pressed in this window whose release it waits for: a key-up whose key went down in
  // another window (the Esc that closed a report over this form) is not this window's.
  std::unordered_set<int> keysDown_;
};

}  // namespace pelvarn::qtview
