#include "platform/qt/FormView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "platform/qt/Convert.h"
#include "platform/qt/Widgets.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::qtview {

using vcl::TProperty;

enum class Kind {
  Edit, Memo, Label, StaticText, Button, SpeedButton, CheckBox, RadioButton, ComboBox, ListBox,
  GroupBox, RadioGroup, Panel, Image, Shape, Bevel, Grid, PageControl, TabSheet, ToolBar,
  ToolButton, StatusBar, ProgressBar, UpDown, Container, Graphic
};

struct FormView::Binding {
  vcl::TControl* control = nullptr;
  const vcl::TComponent* parent = nullptr;  // the control's parent when the widget was made
  Kind kind = Kind::Graphic;
  QWidget* widget = nullptr;
  QWidget* container = nullptr;             // where the widgets of the children go
  std::vector<QRadioButton*> groupButtons;  // the buttons of a radio group
  std::vector<QObject*> watched;            // objects whose events the view filters
};

namespace {

// Kinds that handle no mouse event themselves: the view takes their mouse events, so that they do
// not go on to the parent's widget as well.
bool Passive(Kind kind) {
  switch (kind) {
    case Kind::Label:
    case Kind::StaticText:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Bevel:
    case Kind::Panel:
    case Kind::GroupBox:
    case Kind::Container:
    case Kind::Graphic:
    case Kind::StatusBar:
    case Kind::ToolBar:
    case Kind::TabSheet:
    case Kind::RadioGroup: return true;
    default: return false;
  }
}

Qt::Alignment HorizontalAlignment(vcl::TAlignment alignment) {
  switch (alignment) {
    case vcl::taRightJustify: return Qt::AlignRight;
    case vcl::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

Qt::Alignment VerticalAlignment(vcl::TTextLayout layout) {
  switch (layout) {
    case vcl::tlCenter: return Qt::AlignVCenter;
    case vcl::tlBottom: return Qt::AlignBottom;
    default: return Qt::AlignTop;
  }
}

// The palette roles that show a control's colour and its text colour.
void ApplyColours(QWidget* widget, vcl::TColor color, vcl::TColor text, QPalette::ColorRole background,
                  QPalette::ColorRole foreground) {
  QPalette palette = widget->palette();
  const QColor c = ToQColor(color), t = ToQColor(text);
  if (palette.color(QPalette::Active, background) == c && palette.color(QPalette::Active, foreground) == t) return;
  palette.setColor(background, c);
  palette.setColor(QPalette::Active, foreground, t);
  palette.setColor(QPalette::Inactive, foreground, t);
  widget->setPalette(palette);
}

QString Text(const vcl::TControl& control) { return Qs(control.Text()); }

// A check box or a radio button: its caption, its state and the side its caption stands on.
template <class Button, class Model>
void ShowCheckable(QWidget* widget, vcl::TControl& control, bool text, bool checked, bool all) {
  auto* button = qobject_cast<Button*>(widget);
  auto& model = dynamic_cast<Model&>(control);
  if (text) button->setText(Text(control));
  if (checked) button->setChecked(model.Checked());
  if (all) {
    button->setLayoutDirection(model.Alignment() == vcl::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

FormView::FormView(vcl::TForm& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(&form) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  client_ = new QWidget(this);
  client_->setObjectName("ClientArea");
  client_->setAutoFillBackground(true);
  client_->setMouseTracking(true);
  client_->installEventFilter(this);
  layout->addWidget(client_);
  setFocusPolicy(Qt::StrongFocus);
  if (form.BorderStyle() == vcl::TFormBorderStyle::bsNone) setWindowFlag(Qt::FramelessWindowHint);
  if (form.BorderStyle() == vcl::TFormBorderStyle::bsToolWindow ||
      form.BorderStyle() == vcl::TFormBorderStyle::bsSizeToolWin)
    setWindowFlag(Qt::Tool);
  if (form.FormStyle() == vcl::fsStayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint);
  form.AddObserver(this);
  BuildAll();
}

FormView::~FormView() {
  if (form_) form_->RemoveObserver(this);
  for (auto& [component, binding] : bindings_) delete binding;
}

QWidget* FormView::WidgetOf(const vcl::TComponent& component) const {
  if (form_ && &component == form_) return client_;
  auto it = bindings_.find(&component);
  return it == bindings_.end() ? nullptr : it->second->widget;
}

QAction* FormView::ActionOf(const vcl::TMenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

bool FormView::Alive(const vcl::TComponent* component) const {
  return form_ && (component == form_ || bindings_.count(component) > 0);
}

// ---------------------------------------------------------------------------------------------
// Building

void FormView::BuildAll() {
  ++updating_;
  std::vector<const vcl::TComponent*> tops;
  for (auto& [component, binding] : bindings_)
    if (binding->parent == form_) tops.push_back(component);
  for (const vcl::TComponent* c : tops) Forget(*c);
  for (int i = 0; i < form_->ControlCount(); ++i) Build(*form_->Controls(i), client_);
  Restack(*form_);
  RefreshForm(TProperty::Appearance);
  --updating_;
  RebuildMenu();
  ApplyTabOrder();
  ApplyFocus();
}

void FormView::Build(vcl::TControl& control, QWidget* parentContainer) {
  auto* binding = new Binding;
  binding->control = &control;
  binding->parent = control.Parent();
  QWidget* widget = CreateWidget(control, parentContainer, *binding);
  binding->widget = widget;
  if (!binding->container) binding->container = widget;
  widget->setObjectName(Qs(control.Name()));
  binding->watched.push_back(widget);
  for (QObject* watched : binding->watched) {
    watched->installEventFilter(this);
    watched_[watched] = binding;
    if (auto* w = qobject_cast<QWidget*>(watched)) w->setMouseTracking(true);
  }
  bindings_[&control] = binding;
  ++updating_;
  RefreshControl(*binding, TProperty::Appearance);
  --updating_;
  Connect(control, widget);
  if (auto* container = dynamic_cast<vcl::TWinControl*>(&control)) {
    for (int i = 0; i < container->ControlCount(); ++i) Build(*container->Controls(i), binding->container);
    Restack(*container);
  }
  if (binding->kind == Kind::PageControl) {
    ++updating_;
    RefreshControl(*binding, TProperty::ActivePage);
    --updating_;
  }
  if (binding->kind != Kind::TabSheet) widget->setVisible(control.Visible());
}

QWidget* FormView::CreateWidget(vcl::TControl& control, QWidget* parent, Binding& binding) {
  auto set = [&](Kind kind, QWidget* w) {
    binding.kind = kind;
    return w;
  };
  if (dynamic_cast<vcl::TMemo*>(&control)) {
    auto* w = new QPlainTextEdit(parent);
    binding.watched.push_back(w->viewport());
    return set(Kind::Memo, w);
  }
  if (dynamic_cast<vcl::TCustomEdit*>(&control)) return set(Kind::Edit, new QLineEdit(parent));
  if (dynamic_cast<vcl::TButton*>(&control)) {
    auto* w = new QPushButton(parent);
    w->setAutoDefault(false);
    return set(Kind::Button, w);
  }
  if (dynamic_cast<vcl::TCheckBox*>(&control)) return set(Kind::CheckBox, new QCheckBox(parent));
  if (dynamic_cast<vcl::TRadioButton*>(&control)) {
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false);
    return set(Kind::RadioButton, w);
  }
  if (auto* combo = dynamic_cast<vcl::TComboBox*>(&control)) {
    auto* w = new QComboBox(parent);
    w->setEditable(combo->Style() != vcl::csDropDownList);
    if (w->lineEdit()) binding.watched.push_back(w->lineEdit());
    return set(Kind::ComboBox, w);
  }
  if (dynamic_cast<vcl::TListBox*>(&control)) {
    auto* w = new QListWidget(parent);
    binding.watched.push_back(w->viewport());
    return set(Kind::ListBox, w);
  }
  if (dynamic_cast<vcl::TRadioGroup*>(&control)) return set(Kind::RadioGroup, new QGroupBox(parent));
  if (dynamic_cast<vcl::TGroupBox*>(&control)) return set(Kind::GroupBox, new QGroupBox(parent));
  if (dynamic_cast<vcl::TPanel*>(&control)) {
    auto* w = new PanelWidget(parent);
    w->setAutoFillBackground(true);
    return set(Kind::Panel, w);
  }
  if (dynamic_cast<vcl::TStaticText*>(&control)) return set(Kind::StaticText, new QLabel(parent));
  if (dynamic_cast<vcl::TLabel*>(&control)) return set(Kind::Label, new QLabel(parent));
  if (dynamic_cast<vcl::TImage*>(&control)) return set(Kind::Image, new PictureWidget(parent));
  if (dynamic_cast<vcl::TShape*>(&control)) return set(Kind::Shape, new ShapeWidget(parent));
  if (dynamic_cast<vcl::TBevel*>(&control)) return set(Kind::Bevel, new BevelWidget(parent));
  if (dynamic_cast<vcl::TSpeedButton*>(&control)) {
    auto* w = new QToolButton(parent);
    w->setFocusPolicy(Qt::NoFocus);
    w->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return set(Kind::SpeedButton, w);
  }
  if (dynamic_cast<vcl::TStringGrid*>(&control)) {
    auto* w = new QTableWidget(parent);
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    w->horizontalHeader()->setMinimumSectionSize(1);
    w->verticalHeader()->setMinimumSectionSize(1);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setWordWrap(false);
    w->setItemDelegate(new GridCellDelegate(w));
    binding.watched.push_back(w->viewport());
    return set(Kind::Grid, w);
  }
  if (dynamic_cast<vcl::TPageControl*>(&control)) return set(Kind::PageControl, new QTabWidget(parent));
  if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(&control)) {
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
      ++updating_;
      tabs->insertTab(std::max(0, sheet->PageIndex()), page, Qs(sheet->Caption()));
      --updating_;
    } else {
      page->setParent(parent);
    }
    return set(Kind::TabSheet, page);
  }
  if (dynamic_cast<vcl::TToolBar*>(&control)) {
    auto* w = new QFrame(parent);
    w->setAutoFillBackground(true);
    return set(Kind::ToolBar, w);
  }
  if (dynamic_cast<vcl::TToolButton*>(&control)) {
    auto* w = new QToolButton(parent);
    w->setFocusPolicy(Qt::NoFocus);
    w->setAutoRaise(true);
    return set(Kind::ToolButton, w);
  }
  if (dynamic_cast<vcl::TStatusBar*>(&control)) {
    auto* w = new StatusBarWidget(parent);
    w->setAutoFillBackground(true);
    return set(Kind::StatusBar, w);
  }
  if (dynamic_cast<vcl::TProgressBar*>(&control)) {
    auto* w = new QProgressBar(parent);
    w->setTextVisible(false);
    return set(Kind::ProgressBar, w);
  }
  if (dynamic_cast<vcl::TUpDown*>(&control)) return set(Kind::UpDown, new UpDownWidget(parent));
  if (dynamic_cast<vcl::TWinControl*>(&control)) return set(Kind::Container, new QWidget(parent));
  return set(Kind::Graphic, new QWidget(parent));
}

// What a person does with a widget goes to its control.
void FormView::Connect(vcl::TControl& control, QWidget* widget) {
  vcl::TControl* c = &control;
  // Runs `action` on the control when the signal comes from a person and the control still has
  // its widget; then shows the control's state again (a handler may have refused the change).
  auto guard = [this, c](std::function<void()> action, TProperty refresh) {
    if (updating_ || !Alive(c)) return;
    action();
    if (Alive(c)) Refresh(*c, refresh);
  };
  if (auto* edit = dynamic_cast<vcl::TCustomEdit*>(c); edit && qobject_cast<QLineEdit*>(widget)) {
    connect(qobject_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
            [guard, edit](const QString& text) { guard([&] { edit->UserEdit(Ss(text)); }, TProperty::Text); });
    ConnectPaste(*edit, qobject_cast<QLineEdit*>(widget));
  } else if (auto* memo = dynamic_cast<vcl::TMemo*>(c)) {
    auto* w = qobject_cast<QPlainTextEdit*>(widget);
    connect(w, &QPlainTextEdit::textChanged, this,
            [guard, memo, w] { guard([&] { memo->UserEdit(Ss(w->toPlainText())); }, TProperty::Text); });
  } else if (dynamic_cast<vcl::TButton*>(c)) {
    connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, this,
            [guard, c] { guard([&] { c->Click(); }, TProperty::Appearance); });
  } else if (auto* box = dynamic_cast<vcl::TCheckBox*>(c)) {
    connect(qobject_cast<QCheckBox*>(widget), &QCheckBox::clicked, this,
            [guard, box](bool checked) { guard([&] { box->SetChecked(checked); }, TProperty::Checked); });
  } else if (auto* radio = dynamic_cast<vcl::TRadioButton*>(c)) {
    connect(qobject_cast<QRadioButton*>(widget), &QRadioButton::clicked, this,
            [guard, radio] { guard([&] { radio->SetChecked(true); }, TProperty::Checked); });
  } else if (auto* combo = dynamic_cast<vcl::TComboBox*>(c)) {
    auto* w = qobject_cast<QComboBox*>(widget);
    connect(w, &QComboBox::activated, this,
            [guard, combo](int index) { guard([&] { combo->UserSelect(index); }, TProperty::ItemIndex); });
    if (w->lineEdit())
      connect(w->lineEdit(), &QLineEdit::textEdited, this,
              [guard, combo](const QString& text) { guard([&] { combo->UserEdit(Ss(text)); }, TProperty::Text); });
  } else if (auto* list = dynamic_cast<vcl::TListBox*>(c)) {
    connect(qobject_cast<QListWidget*>(widget), &QListWidget::currentRowChanged, this,
            [guard, list](int row) { guard([&] { list->UserSelect(row); }, TProperty::ItemIndex); });
  } else if (auto* grid = dynamic_cast<vcl::TStringGrid*>(c)) {
    auto* w = qobject_cast<QTableWidget*>(widget);
    connect(w, &QTableWidget::currentCellChanged, this, [guard, grid](int row, int col, int, int) {
      if (row >= 0 && col >= 0) guard([&] { grid->UserSelectCell(col, row); }, TProperty::Selection);
    });
    connect(w, &QTableWidget::itemChanged, this, [guard, grid](QTableWidgetItem* item) {
      guard([&] { grid->UserSetCell(item->column(), item->row(), Ss(item->text())); }, TProperty::Cells);
    });
  } else if (auto* pages = dynamic_cast<vcl::TPageControl*>(c)) {
    connect(qobject_cast<QTabWidget*>(widget), &QTabWidget::currentChanged, this,
            [guard, pages](int index) { guard([&] { pages->UserSelectPage(index); }, TProperty::ActivePage); });
  } else if (dynamic_cast<vcl::TSpeedButton*>(c) || dynamic_cast<vcl::TToolButton*>(c)) {
    connect(qobject_cast<QToolButton*>(widget), &QToolButton::clicked, this,
            [guard, c] { guard([&] { c->Click(); }, TProperty::Checked); });
  } else if (auto* upDown = dynamic_cast<vcl::TUpDown*>(c)) {
    auto* w = qobject_cast<UpDownWidget*>(widget);
    connect(w, &UpDownWidget::clickedNext, this,
            [guard, upDown] { guard([&] { upDown->UserClick(vcl::btNext); }, TProperty::Position); });
    connect(w, &UpDownWidget::clickedPrev, this,
            [guard, upDown] { guard([&] { upDown->UserClick(vcl::btPrev); }, TProperty::Position); });
  }
}

void FormView::Forget(const vcl::TComponent& component) {
  auto top = bindings_.find(&component);
  if (top == bindings_.end()) return;
  std::vector<const vcl::TComponent*> gone;
  for (auto& [c, binding] : bindings_) {
    for (const vcl::TComponent* p = c; p;) {
      if (p == &component) {
        gone.push_back(c);
        break;
      }
      auto it = bindings_.find(p);
      p = it == bindings_.end() ? nullptr : it->second->parent;
    }
  }
  Binding* topBinding = top->second;
  if (topBinding->kind == Kind::TabSheet) {
    auto parent = bindings_.find(topBinding->parent);
    if (parent != bindings_.end())
      if (auto* tabs = qobject_cast<QTabWidget*>(parent->second->widget)) {
        ++updating_;
        tabs->removeTab(tabs->indexOf(topBinding->widget));
        --updating_;
      }
  }
  for (const vcl::TComponent* c : gone) {
    Binding* binding = bindings_[c];
    for (QObject* watched : binding->watched) {
      watched->removeEventFilter(this);
      watched_.erase(watched);
      QObject::disconnect(watched, nullptr, this, nullptr);
    }
    QObject::disconnect(binding->widget, nullptr, this, nullptr);
    for (QRadioButton* b : binding->groupButtons) QObject::disconnect(b, nullptr, this, nullptr);
    if (auto* combo = qobject_cast<QComboBox*>(binding->widget); combo && combo->lineEdit())
      QObject::disconnect(combo->lineEdit(), nullptr, this, nullptr);
    bindings_.erase(c);
    if (binding != topBinding) delete binding;
  }
  topBinding->widget->hide();
  topBinding->widget->deleteLater();
  delete topBinding;
}

// ---------------------------------------------------------------------------------------------
// Model -> widgets

void FormView::ComponentInserted(vcl::TComponent& component) {
  if (dynamic_cast<vcl::TMenuItem*>(&component)) {
    ScheduleMenuRebuild();
    return;
  }
  auto* control = dynamic_cast<vcl::TControl*>(&component);
  if (!control || bindings_.count(control)) return;
  QWidget* container = nullptr;
  if (control->Parent() == form_) {
    container = client_;
  } else {
    auto it = bindings_.find(control->Parent());
    if (it == bindings_.end()) return;
    container = it->second->container;
  }
  Build(*control, container);
  Restack(*control->Parent());
  ApplyTabOrder();
}

void FormView::ComponentRemoved(vcl::TComponent& component) {
  if (bindings_.count(&component)) {
    Forget(component);
    return;
  }
  if (auto* item = dynamic_cast<const vcl::TMenuItem*>(&component)) {
    auto it = actions_.find(item);
    if (it != actions_.end()) {
      QObject::disconnect(it->second, nullptr, this, nullptr);
      actions_.erase(it);
    }
  }
  // A menu item leaving takes its sub-items with it.
  ScheduleMenuRebuild();
}

void FormView::PropertyChanged(vcl::TComponent& component, TProperty property) { Refresh(component, property); }

void FormView::Refresh(vcl::TComponent& component, TProperty property) {
  if (!form_) return;
  ++updating_;
  if (&component == form_) {
    RefreshForm(property);
  } else if (auto* item = dynamic_cast<vcl::TMenuItem*>(&component)) {
    if (QAction* action = ActionOf(*item)) {
      action->setText(Qs(item->Caption()));
      action->setEnabled(item->Enabled());
      action->setVisible(item->Visible());
      action->setCheckable(item->Checked() || item->RadioItem());
      action->setChecked(item->Checked());
      action->setShortcut(QKeySequence(Qs(item->ShortCut())));
      action->setStatusTip(Qs(item->Hint()));
    }
  } else if (auto it = bindings_.find(&component); it != bindings_.end()) {
    RefreshControl(*it->second, property);
    if (property == TProperty::TabOrder) ApplyTabOrder();
    if (property == TProperty::ZOrder)
      if (auto* container = dynamic_cast<vcl::TWinControl*>(&component)) Restack(*container);
  }
  --updating_;
}

void FormView::RefreshForm(TProperty property) {
  vcl::TForm& form = *form_;
  if (property == TProperty::Menu) {
    RebuildMenu();
    return;
  }
  if (property == TProperty::ModalResult || property == TProperty::Visible) return;
  setWindowTitle(Qs(form.Caption()));
  FitWindow();
  ApplyColours(client_, form.Color(), form.Font().Color(), QPalette::Window, QPalette::WindowText);
  client_->setFont(ToQFont(form.Font()));
  client_->setCursor(CursorShape(form.Cursor()));
  client_->setEnabled(form.Enabled());
}

// The window takes the form's client size plus the menu bar. A sizeable form's client area
// follows the window afterwards; any other keeps its size.
void FormView::FitWindow() {
  if (!form_) return;
  const QSize size(form_->ClientWidth(), form_->ClientHeight());
  const bool sizeable = form_->BorderStyle() == vcl::TFormBorderStyle::bsSizeable ||
                        form_->BorderStyle() == vcl::TFormBorderStyle::bsSizeToolWin;
  if (sizeable) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize window(size.width(), size.height() + (menuBar_->isHidden() ? 0 : menuBar_->sizeHint().height()));
    if (client_->size() != size || this->size() != window) {
      ++updating_;
      client_->resize(size);
      resize(window);
      --updating_;
    }
  } else {
    client_->setFixedSize(size);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
}

void FormView::ArrangeToolButtons(const vcl::TToolBar& bar) {
  int x = 0;
  for (int i = 0; i < bar.ControlCount(); ++i) {
    const auto* button = dynamic_cast<const vcl::TToolButton*>(bar.Controls(i));
    if (button == nullptr || !button->Visible()) continue;
    auto it = bindings_.find(button);
    if (it == bindings_.end()) continue;
    QWidget* w = it->second->widget;
    const bool separator = button->Style() == vcl::tbsSeparator || button->Style() == vcl::tbsDivider;
    const int width = separator ? button->Width() : w->sizeHint().width();
    const QRect r(x, button->Top(), width, button->Height());
    if (w->geometry() != r) w->setGeometry(r);
    x += width;
  }
}

void FormView::PlaceWidget(Binding& b) {
  if (b.kind == Kind::TabSheet) return;
  vcl::TControl& c = *b.control;
  if (b.kind == Kind::ToolButton) {
    if (const vcl::TToolBar* bar = dynamic_cast<vcl::TToolButton&>(c).ToolBar(); bar && bar->ShowCaptions()) {
      ArrangeToolButtons(*bar);
      return;
    }
  }
  QRect r(c.Left(), c.Top(), c.Width(), c.Height());
  auto* label = qobject_cast<QLabel*>(b.widget);
  bool autoSize = false;
  bool wordWrap = false;
  if (auto* l = dynamic_cast<vcl::TLabel*>(&c)) {
    autoSize = l->AutoSize();
    wordWrap = l->WordWrap();
  } else if (auto* s = dynamic_cast<vcl::TStaticText*>(&c)) {
    autoSize = s->AutoSize();
  }
  if (label && autoSize) {
    QSize hint = label->sizeHint();
    r.setSize(wordWrap ? QSize(c.Width(), label->heightForWidth(c.Width())) : hint);
  }
  if (b.widget->geometry() != r) b.widget->setGeometry(r);
}

void FormView::RefreshControl(Binding& b, TProperty property) {
  vcl::TControl& c = *b.control;
  QWidget* w = b.widget;
  const bool all = property == TProperty::Appearance;
  auto is = [&](std::initializer_list<TProperty> props) {
    if (all) return true;
    for (TProperty p : props)
      if (p == property) return true;
    return false;
  };

  if (is({TProperty::Visible}) && b.kind != Kind::TabSheet && w->isVisibleTo(w->parentWidget()) != c.Visible())
    w->setVisible(c.Visible());
  if (is({TProperty::Enabled})) w->setEnabled(c.Enabled());
  if (is({TProperty::Hint})) w->setToolTip(c.ShowHint() ? Qs(c.Hint()) : QString());
  if (is({TProperty::Cursor})) w->setCursor(CursorShape(c.Cursor()));
  if (is({TProperty::Font})) w->setFont(ToQFont(c.Font()));
  if (is({TProperty::Color, TProperty::Font})) {
    switch (b.kind) {
      case Kind::Edit:
      case Kind::Memo:
      case Kind::ComboBox:
      case Kind::ListBox:
      case Kind::Grid: ApplyColours(w, c.Color(), c.Font().Color(), QPalette::Base, QPalette::Text); break;
      case Kind::Button:
      case Kind::SpeedButton:
      case Kind::ToolButton: ApplyColours(w, vcl::clBtnFace, c.Font().Color(), QPalette::Button, QPalette::ButtonText); break;
      default: ApplyColours(w, c.Color(), c.Font().Color(), QPalette::Window, QPalette::WindowText); break;
    }
  }
  if (auto* win = dynamic_cast<vcl::TWinControl*>(&c); win && is({TProperty::TabOrder}) && !Passive(b.kind) &&
                                                       b.kind != Kind::SpeedButton && b.kind != Kind::ToolButton &&
                                                       b.kind != Kind::UpDown)
    w->setFocusPolicy(win->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);

  switch (b.kind) {
    case Kind::Edit: {
      auto* e = qobject_cast<QLineEdit*>(w);
      auto& edit = dynamic_cast<vcl::TCustomEdit&>(c);
      if (is({TProperty::Text}) && e->text() != Text(c)) e->setText(Text(c));
      if (is({TProperty::ReadOnly})) e->setReadOnly(edit.ReadOnly());
      if (is({TProperty::MaxLength})) e->setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : 32767);
      if (all) e->setFrame(edit.BorderStyle() == vcl::TBorderStyle::bsSingle);
      break;
    }
    case Kind::Memo: {
      auto* e = qobject_cast<QPlainTextEdit*>(w);
      auto& memo = dynamic_cast<vcl::TMemo&>(c);
      if (is({TProperty::Text}) && e->toPlainText() != Text(c)) e->setPlainText(Text(c));
      if (is({TProperty::ReadOnly})) e->setReadOnly(memo.ReadOnly());
      if (all) {
        e->setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        const auto s = memo.ScrollBars();
        e->setVerticalScrollBarPolicy(s == vcl::TScrollStyle::ssVertical || s == vcl::TScrollStyle::ssBoth
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(s == vcl::TScrollStyle::ssHorizontal || s == vcl::TScrollStyle::ssBoth
                                            ? Qt::ScrollBarAlwaysOn
                                            : Qt::ScrollBarAlwaysOff);
      }
      break;
    }
    case Kind::Label: {
      auto* l = qobject_cast<QLabel*>(w);
      auto& label = dynamic_cast<vcl::TLabel&>(c);
      if (is({TProperty::Text})) l->setText(WithoutAccelerator(c.Text()));
      if (all) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(HorizontalAlignment(label.Alignment()) | VerticalAlignment(label.Layout()));
        l->setWordWrap(label.WordWrap());
      }
      if (is({TProperty::Color})) l->setAutoFillBackground(!label.Transparent());
      break;
    }
    case Kind::StaticText: {
      auto* l = qobject_cast<QLabel*>(w);
      auto& text = dynamic_cast<vcl::TStaticText&>(c);
      if (is({TProperty::Text})) l->setText(WithoutAccelerator(c.Text()));
      if (all) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(HorizontalAlignment(text.Alignment()) | Qt::AlignVCenter);
        l->setFrameStyle(text.BorderStyle() == vcl::TBorderStyle::bsSingle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        l->setAutoFillBackground(true);
      }
      break;
    }
    case Kind::Button: {
      auto* p = qobject_cast<QPushButton*>(w);
      if (is({TProperty::Text})) p->setText(Text(c));
      if (auto* bit = dynamic_cast<vcl::TBitBtn*>(&c); bit && is({TProperty::Picture})) {
        QPixmap glyph = LoadPixmap(bit->Glyph().FileName(), true);
        p->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
        if (!glyph.isNull()) p->setIconSize(glyph.size());
      }
      break;
    }
    case Kind::SpeedButton: {
      auto* t = qobject_cast<QToolButton*>(w);
      auto& speed = dynamic_cast<vcl::TSpeedButton&>(c);
      if (is({TProperty::Text})) t->setText(Text(c));
      if (is({TProperty::Picture})) {
        QPixmap glyph = LoadPixmap(speed.Glyph().FileName(), true);
        t->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
        if (!glyph.isNull()) t->setIconSize(glyph.size());
      }
      if (is({TProperty::Checked})) {
        t->setCheckable(speed.GroupIndex() != 0);
        t->setChecked(speed.Down());
      }
      if (all) t->setAutoRaise(speed.Flat());
      break;
    }
    case Kind::CheckBox:
      ShowCheckable<QCheckBox, vcl::TCheckBox>(w, c, is({TProperty::Text}), is({TProperty::Checked}), all);
      break;
    case Kind::RadioButton:
      ShowCheckable<QRadioButton, vcl::TRadioButton>(w, c, is({TProperty::Text}), is({TProperty::Checked}), all);
      break;
    case Kind::ComboBox: {
      auto* box = qobject_cast<QComboBox*>(w);
      auto& combo = dynamic_cast<vcl::TComboBox&>(c);
      if (is({TProperty::Items})) {
        QStringList items;
        for (const std::string& s : combo.Items()) items << Qs(s);
        QStringList present;
        for (int i = 0; i < box->count(); ++i) present << box->itemText(i);
        if (items != present) {
          box->clear();
          box->addItems(items);
        }
        // The entries' pictures of an extended combo box.
        if (auto* ex = dynamic_cast<vcl::TComboBoxEx*>(&combo)) {
          for (int i = 0; i < box->count(); ++i) {
            const int image = ex->ItemImageIndex(i);
            const QPixmap icon = ex->Images() && image >= 0 ? LoadPixmap(ex->Images()->FileName(image), true) : QPixmap();
            box->setItemIcon(i, icon.isNull() ? QIcon() : QIcon(icon));
          }
          if (ex->Images()) box->setIconSize(QSize(ex->Images()->Width(), ex->Images()->Height()));
        }
      }
      if (is({TProperty::Items, TProperty::ItemIndex, TProperty::Text})) {
        if (box->currentIndex() != combo.ItemIndex()) box->setCurrentIndex(combo.ItemIndex());
        if (box->isEditable() && box->currentText() != Text(c)) box->setEditText(Text(c));
      }
      if (all) box->setMaxVisibleItems(combo.DropDownCount());
      break;
    }
    case Kind::ListBox: {
      auto* list = qobject_cast<QListWidget*>(w);
      auto& box = dynamic_cast<vcl::TListBox&>(c);
      if (is({TProperty::Items})) {
        list->clear();
        for (const std::string& s : box.Items()) list->addItem(Qs(s));
      }
      if (is({TProperty::Items, TProperty::ItemIndex}) && list->currentRow() != box.ItemIndex())
        list->setCurrentRow(box.ItemIndex());
      if (all) list->setFrameShape(box.BorderStyle() == vcl::TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
      break;
    }
    case Kind::GroupBox: qobject_cast<QGroupBox*>(w)->setTitle(Text(c)); break;
    case Kind::RadioGroup: {
      auto* group = qobject_cast<QGroupBox*>(w);
      auto& radio = dynamic_cast<vcl::TRadioGroup&>(c);
      group->setTitle(Text(c));
      if (is({TProperty::Items, TProperty::Bounds})) {
        for (QRadioButton* old : b.groupButtons) old->deleteLater();
        b.groupButtons.clear();
        const int n = radio.Items().Count();
        const int rows = n == 0 ? 1 : (n + radio.Columns() - 1) / radio.Columns();
        const vcl::TRect area = radio.AlignRect();
        const int width = area.Width() / radio.Columns(), height = area.Height() / rows;
        for (int i = 0; i < n; ++i) {
          auto* button = new QRadioButton(Qs(radio.Items()[i]), group);
          button->setAutoExclusive(false);
          button->setGeometry(area.Left + (i / rows) * width + 6, area.Top + (i % rows) * height, width - 6, height);
          button->show();
          vcl::TRadioGroup* model = &radio;
          connect(button, &QRadioButton::clicked, this, [this, model, i] {
            if (updating_ || !Alive(model)) return;
            model->UserSelect(i);
            if (Alive(model)) Refresh(*model, TProperty::ItemIndex);
          });
          b.groupButtons.push_back(button);
        }
      }
      for (std::size_t i = 0; i < b.groupButtons.size(); ++i)
        b.groupButtons[i]->setChecked(static_cast<int>(i) == radio.ItemIndex());
      break;
    }
    case Kind::Panel: {
      auto* frame = static_cast<PanelWidget*>(w);
      auto& panel = dynamic_cast<vcl::TPanel&>(c);
      frame->SetCaption(WithoutAccelerator(c.Text()), HorizontalAlignment(panel.Alignment()));
      if (all) {
        const vcl::TPanelBevel outer = panel.BevelOuter();
        int shadow = outer == vcl::bvRaised ? QFrame::Raised : outer == vcl::bvLowered ? QFrame::Sunken : QFrame::Plain;
        frame->setFrameStyle(outer == vcl::bvNone || outer == vcl::bvSpace ? QFrame::NoFrame : (QFrame::Panel | shadow));
        frame->setLineWidth(panel.BevelWidth());
      }
      break;
    }
    case Kind::Image:
      if (is({TProperty::Picture, TProperty::Bounds})) {
        auto& image = dynamic_cast<vcl::TImage&>(c);
        PictureWidget::Look look;
        look.file = image.Picture().Empty() ? std::filesystem::path() : image.Picture().FileName();
        look.stretch = image.Stretch();
        look.proportional = image.Proportional();
        look.center = image.Center();
        look.transparent = image.Transparent();
        const vcl::TRect& area = image.PictureArea();
        if (area.Width() > 0 && area.Height() > 0) look.area = QRect(area.Left, area.Top, area.Width(), area.Height());
        look.operations = image.Canvas().Operations();
        static_cast<PictureWidget*>(w)->SetLook(std::move(look));
      }
      break;
    case Kind::Shape: {
      auto& shape = dynamic_cast<vcl::TShape&>(c);
      static_cast<ShapeWidget*>(w)->SetShape(shape.Shape(), shape.Brush(), shape.Pen());
      break;
    }
    case Kind::Bevel: {
      auto& bevel = dynamic_cast<vcl::TBevel&>(c);
      static_cast<BevelWidget*>(w)->SetBevel(bevel.Shape(), bevel.Style());
      break;
    }
    case Kind::Grid: {
      auto* table = qobject_cast<QTableWidget*>(w);
      auto& grid = dynamic_cast<vcl::TStringGrid&>(c);
      // An owner-drawn grid draws its cells again when the current cell moves.
      const bool desenhada = static_cast<bool>(grid.OnDrawCell);
      if (is({TProperty::GridLayout, TProperty::Cells, TProperty::Color}) || (desenhada && is({TProperty::Selection}))) {
        table->setColumnCount(grid.ColCount());
        table->setRowCount(grid.RowCount());
        for (int col = 0; col < grid.ColCount(); ++col) table->setColumnWidth(col, grid.ColWidths(col));
        for (int row = 0; row < grid.RowCount(); ++row) table->setRowHeight(row, grid.RowHeights(row));
        const vcl::TGridOptions options = grid.Options();
        for (int row = 0; row < grid.RowCount(); ++row)
          for (int col = 0; col < grid.ColCount(); ++col) {
            QTableWidgetItem* item = table->item(row, col);
            if (!item) {
              item = new QTableWidgetItem;
              table->setItem(row, col, item);
            }
            const QString text = Qs(grid.Cells(col, row));
            if (item->text() != text) item->setText(text);
            const bool fixed = row < grid.FixedRows() || col < grid.FixedCols();
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!fixed) flags |= Qt::ItemIsSelectable;
            if (!fixed && options.Contains(vcl::goEditing)) flags |= Qt::ItemIsEditable;
            if (item->flags() != flags) item->setFlags(flags);
            if (desenhada) {
              const vcl::TCellLook look = grid.CellLook(col, row);
              item->setBackground(QBrush(ToQColor(look.brushColor)));
              item->setForeground(QBrush(ToQColor(look.fontColor)));
              QFont font = table->font();
              font.setBold(look.fontStyle.Contains(vcl::fsBold));
              font.setItalic(look.fontStyle.Contains(vcl::fsItalic));
              item->setFont(font);
              item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            } else {
              item->setBackground(fixed ? QBrush(ToQColor(grid.FixedColor())) : QBrush());
            }
          }
        // The grid's own look of the selection stands for the view's.
        if (desenhada) table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setShowGrid(options.Contains(vcl::goHorzLine) || options.Contains(vcl::goVertLine));
        table->setEditTriggers(options.Contains(vcl::goEditing)
                                   ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(options.Contains(vcl::goRowSelect) ? QAbstractItemView::SelectRows
                                                                       : QAbstractItemView::SelectItems);
      }
      if (all) {
        const auto s = grid.ScrollBars();
        table->setVerticalScrollBarPolicy(s == vcl::TScrollStyle::ssVertical || s == vcl::TScrollStyle::ssBoth
                                              ? Qt::ScrollBarAsNeeded
                                              : Qt::ScrollBarAlwaysOff);
        table->setHorizontalScrollBarPolicy(s == vcl::TScrollStyle::ssHorizontal || s == vcl::TScrollStyle::ssBoth
                                                ? Qt::ScrollBarAsNeeded
                                                : Qt::ScrollBarAlwaysOff);
        table->setFrameShape(grid.BorderStyle() == vcl::TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
      }
      if (is({TProperty::Selection, TProperty::GridLayout}) &&
          (table->currentRow() != grid.Row() || table->currentColumn() != grid.Col()))
        table->setCurrentCell(grid.Row(), grid.Col());
      break;
    }
    case Kind::PageControl: {
      auto* tabs = qobject_cast<QTabWidget*>(w);
      auto& pages = dynamic_cast<vcl::TPageControl&>(c);
      if (is({TProperty::ActivePage}) && pages.ActivePage())
        if (auto it = bindings_.find(pages.ActivePage()); it != bindings_.end())
          tabs->setCurrentWidget(it->second->widget);
      break;
    }
    case Kind::TabSheet: {
      auto& sheet = dynamic_cast<vcl::TTabSheet&>(c);
      auto parent = bindings_.find(b.parent);
      if (parent == bindings_.end()) break;
      if (auto* tabs = qobject_cast<QTabWidget*>(parent->second->widget)) {
        const int index = tabs->indexOf(w);
        if (index >= 0) {
          tabs->setTabText(index, Text(c));
          tabs->setTabVisible(index, sheet.TabVisible());
          tabs->setTabEnabled(index, c.Enabled());
        }
      }
      break;
    }
    case Kind::ToolButton: {
      auto* t = qobject_cast<QToolButton*>(w);
      auto& button = dynamic_cast<vcl::TToolButton&>(c);
      const bool separator = button.Style() == vcl::tbsSeparator || button.Style() == vcl::tbsDivider;
      t->setEnabled(c.Enabled() && !separator);
      t->setText(separator ? QString() : Text(c));
      t->setToolTip(Qs(c.Hint()));
      vcl::TToolBar* bar = button.ToolBar();
      QPixmap icon;
      if (bar && bar->Images()) icon = LoadPixmap(bar->Images()->FileName(button.ImageIndex()), true);
      t->setIcon(icon.isNull() ? QIcon() : QIcon(icon));
      t->setToolButtonStyle(bar && bar->ShowCaptions() ? Qt::ToolButtonTextUnderIcon
                                                       : (icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly));
      t->setCheckable(button.Style() == vcl::tbsCheck);
      t->setChecked(button.Down());
      break;
    }
    case Kind::StatusBar: {
      auto& bar = dynamic_cast<vcl::TStatusBar&>(c);
      std::vector<StatusBarWidget::Panel> panels;
      for (int i = 0; i < bar.PanelCount(); ++i)
        panels.push_back({Qs(bar.Panel(i).Text), bar.Panel(i).Width, HorizontalAlignment(bar.Panel(i).Alignment)});
      static_cast<StatusBarWidget*>(w)->SetPanels(std::move(panels), bar.SimplePanel(), Qs(bar.SimpleText()));
      break;
    }
    case Kind::ProgressBar: {
      auto* p = qobject_cast<QProgressBar*>(w);
      auto& bar = dynamic_cast<vcl::TProgressBar&>(c);
      p->setRange(bar.Min(), bar.Max());
      p->setValue(bar.Position());
      p->setOrientation(bar.Orientation() == vcl::pbVertical ? Qt::Vertical : Qt::Horizontal);
      break;
    }
    case Kind::UpDown:
      if (all) static_cast<UpDownWidget*>(w)->SetOrientation(dynamic_cast<vcl::TUpDown&>(c).Orientation() == vcl::udHorizontal);
      break;
    case Kind::ToolBar:
    case Kind::Container:
    case Kind::Graphic: break;
  }
  if (is({TProperty::Bounds, TProperty::Text, TProperty::Font})) PlaceWidget(b);
}

void FormView::Restack(const vcl::TWinControl& container) {
  // As the class library paints them: the controls drawn on their parent (labels, pictures,
  // bevels, shapes) beneath every windowed control, each tier in the order of its controls.
  for (const bool windowed : {false, true})
    for (int i = 0; i < container.ControlCount(); ++i) {
      const vcl::TControl* c = container.Controls(i);
      if ((dynamic_cast<const vcl::TWinControl*>(c) != nullptr) != windowed) continue;
      if (auto it = bindings_.find(c); it != bindings_.end() && it->second->kind != Kind::TabSheet)
        it->second->widget->raise();
    }
}

void FormView::ApplyTabOrder() {
  std::vector<QWidget*> chain;
  std::function<void(const vcl::TWinControl&)> walk = [&](const vcl::TWinControl& container) {
    for (vcl::TWinControl* child : container.TabList()) {
      auto it = bindings_.find(child);
      if (it == bindings_.end()) continue;
      if (child->TabStop() && !Passive(it->second->kind)) chain.push_back(it->second->widget);
      walk(*child);
    }
  };
  walk(*form_);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::ApplyFocus() {
  if (!form_ || !form_->ActiveControl()) return;
  if (QWidget* w = WidgetOf(*form_->ActiveControl())) {
    ++updating_;
    w->setFocus(Qt::OtherFocusReason);
    --updating_;
  }
}

void FormView::FocusChanged(vcl::TWinControl* /*focused*/) { ApplyFocus(); }

void FormView::FormLoaded(vcl::TForm&) { BuildAll(); }

void FormView::FormDestroying(vcl::TForm&) {
  std::vector<const vcl::TComponent*> tops;
  for (auto& [component, binding] : bindings_)
    if (binding->parent == form_) tops.push_back(component);
  for (const vcl::TComponent* c : tops) Forget(*c);
  for (auto& [item, action] : actions_) QObject::disconnect(action, nullptr, this, nullptr);
  actions_.clear();
  form_ = nullptr;
  emit formDestroyed();
  hide();
  if (deleteWithForm_) deleteLater();
}

// ---------------------------------------------------------------------------------------------
// Menus

void FormView::ScheduleMenuRebuild() {
  if (menuRebuildPending_) return;
  menuRebuildPending_ = true;
  QTimer::singleShot(0, this, [this] {
    menuRebuildPending_ = false;
    RebuildMenu();
  });
}

void FormView::RebuildMenu() {
  for (auto& [item, action] : actions_) QObject::disconnect(action, nullptr, this, nullptr);
  actions_.clear();
  menuBar_->clear();
  vcl::TMainMenu* menu = form_ ? form_->Menu() : nullptr;
  menuBar_->setVisible(menu != nullptr);
  if (!menu) {
    FitWindow();
    return;
  }
  std::function<void(QWidget*, vcl::TMenuItem*)> add = [&](QWidget* parent, vcl::TMenuItem* item) {
    auto* parentMenu = qobject_cast<QMenu*>(parent);
    if (item->IsLine()) {
      if (parentMenu) actions_[item] = parentMenu->addSeparator();
      return;
    }
    QAction* action = nullptr;
    if (item->Count() > 0) {
      auto* sub = new QMenu(Qs(item->Caption()), parent);
      for (int i = 0; i < item->Count(); ++i) add(sub, item->Items(i));
      action = sub->menuAction();
      connect(sub, &QMenu::aboutToShow, this, [this, item] {
        if (actions_.count(item)) item->Click();
      });
    } else {
      action = new QAction(Qs(item->Caption()), parent);
      connect(action, &QAction::triggered, this, [this, item] {
        if (actions_.count(item)) item->Click();
      });
    }
    parent->addAction(action);
    actions_[item] = action;
    action->setEnabled(item->Enabled());
    action->setVisible(item->Visible());
    action->setCheckable(item->Checked() || item->RadioItem());
    action->setChecked(item->Checked());
    action->setShortcut(QKeySequence(Qs(item->ShortCut())));
    action->setStatusTip(Qs(item->Hint()));
  };
  for (int i = 0; i < menu->Items()->Count(); ++i) add(menuBar_, menu->Items()->Items(i));
  FitWindow();
}

// ---------------------------------------------------------------------------------------------
// Widgets -> model

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (!form_) return QWidget::eventFilter(watched, event);
  if (watched == client_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        if (!FromChildControl(client_, nullptr, event)) MouseEvent(*form_, client_, event);
        return false;
      case QEvent::Resize:
        if (!updating_ && isVisible() && (form_->BorderStyle() == vcl::TFormBorderStyle::bsSizeable ||
                                          form_->BorderStyle() == vcl::TFormBorderStyle::bsSizeToolWin)) {
          ++updating_;
          form_->SetClientWidth(client_->width());
          form_->SetClientHeight(client_->height());
          --updating_;
        }
        return false;
      default: return false;
    }
  }
  auto found = watched_.find(watched);
  if (found == watched_.end()) return QWidget::eventFilter(watched, event);
  Binding* binding = found->second;
  vcl::TControl* control = binding->control;
  auto* win = dynamic_cast<vcl::TWinControl*>(control);
  // A key goes to the focused widget first; one that comes on to another widget of the same
  // control (an editable combo box's line edit passing arrows to the combo box) was handled.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != watched) {
      auto it = watched_.find(focus);
      if (it != watched_.end() && it->second == binding) return false;
    }
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) keysDown_.insert(static_cast<QKeyEvent*>(event)->key());
      if (win) return KeyPress(*win, static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
      return false;
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!win || key->isAutoRepeat() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
      if (!keysDown_.contains(key->key())) return false;
      vcl::Word vk = VirtualKey(*key);
      if (vk != 0) win->DispatchKeyUp(vk, ShiftState(key->modifiers()));
      return !Alive(control);
    }
    case QEvent::FocusIn:
      if (win && !updating_ && !win->Focused()) win->SetFocus();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      // The middle button pastes the selection, through the key handlers as Ctrl+V does.
      if (auto* mouse = static_cast<QMouseEvent*>(event); win && mouse->button() == Qt::MiddleButton &&
                                                          TextLine(static_cast<QWidget*>(watched)) != nullptr) {
        if (event->type() == QEvent::MouseButtonRelease && QGuiApplication::clipboard()->supportsSelection())
          PasteTyped(*win, static_cast<QWidget*>(watched), QClipboard::Selection);
        return true;
      }
      const bool passive = Passive(binding->kind);
      if (FromChildControl(static_cast<QWidget*>(watched), binding, event)) return false;
      const bool gone = MouseEvent(*control, static_cast<QWidget*>(watched), event);
      return gone || passive;
    }
    default: return false;
  }
}

// Whether a mouse event comes on from the widget of a child control that did not take it (a
// button ignores mouse moves); the child's control has had it already.
bool FormView::FromChildControl(QWidget* widget, const Binding* binding, QEvent* event) const {
  auto* mouse = static_cast<QMouseEvent*>(event);
  QWidget* child = widget->childAt(mouse->position().toPoint());
  for (QWidget* c = child; c && c != widget; c = c->parentWidget()) {
    auto it = watched_.find(c);
    if (it != watched_.end() && it->second != binding) return true;
  }
  return false;
}

bool FormView::MouseEvent(vcl::TControl& control, QWidget* widget, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  QPoint p = mouse->position().toPoint();
  if (QWidget* own = WidgetOf(control); own && own != widget) p = widget->mapTo(own, p);
  const vcl::TShiftState shift = ShiftState(mouse->modifiers(), mouse->buttons());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      control.DispatchMouseDown(MouseButton(mouse->button()), shift, p.x(), p.y());
      break;
    case QEvent::MouseButtonRelease:
      control.DispatchMouseUp(MouseButton(mouse->button()), shift, p.x(), p.y());
      break;
    case QEvent::MouseButtonDblClick: {
      vcl::TShiftState doubled = shift;
      doubled << vcl::ssDouble;
      control.DispatchMouseDown(MouseButton(mouse->button()), doubled, p.x(), p.y());
      if (Alive(&control)) control.DispatchDblClick();
      break;
    }
    default: control.DispatchMouseMove(shift, p.x(), p.y()); break;
  }
  return !Alive(&control);
}

bool FormView::KeyPress(vcl::TWinControl& control, QWidget* widget, QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
  const vcl::Word vk = VirtualKey(*event);
  if (vk != 0) {
    vcl::Word key = vk;
    const bool goesOn = control.DispatchKeyDown(key, ShiftState(event->modifiers()));
    if (!Alive(&control) || !goesOn) return true;
  }
  QString text = event->text();
  // A letter with Ctrl types its control character (Ctrl+A is 1 .. Ctrl+Z is 26), as the class
  // library's edits had it; some platforms send the letter itself.
  if ((event->modifiers() & Qt::ControlModifier) && text.size() == 1 && text[0].toUpper() >= QLatin1Char('A') &&
      text[0].toUpper() <= QLatin1Char('Z'))
    text = QChar(text[0].toUpper().unicode() - u'A' + 1);
  const bool paste = event->matches(QKeySequence::Paste) && TextLine(widget) != nullptr;
  if (text.isEmpty() && !paste) return false;
  QString kept;
  bool changed = false;
  if (!FilterTyped(control, text, kept, changed)) return true;
  if (paste) {
    // Ctrl+V types its own character (22) first; a handler that swallows it refuses the paste.
    if (text.isEmpty() || !kept.isEmpty()) PasteTyped(control, widget, QClipboard::Clipboard);
    return true;
  }
  if (!changed) return false;  // the widget takes the key as it came
  // A character was swallowed or changed: only what is left goes in.
  InsertTyped(widget, kept);
  return true;
}

bool FormView::FilterTyped(vcl::TWinControl& control, const QString& text, QString& kept, bool& changed) {
  for (char32_t original : text.toStdU32String()) {
    vcl::Char key = original;
    const bool goesOn = control.DispatchKeyPress(key);
    if (!Alive(&control)) return false;
    if (!goesOn) {
      changed = true;
      continue;
    }
    if (key != original) changed = true;
    kept += QString::fromUcs4(&key, 1);
  }
  return true;
}

QLineEdit* FormView::TextLine(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  return nullptr;
}

void FormView::InsertTyped(QWidget* widget, const QString& kept) {
  QString printable;
  for (QChar ch : kept)
    if (ch.isPrint()) printable += ch;
  if (printable.isEmpty()) return;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    if (!plain->isReadOnly()) plain->insertPlainText(printable);
  } else if (QLineEdit* line = TextLine(widget); line && !line->isReadOnly()) {
    line->insert(printable);
    emit line->textEdited(line->text());
  }
}

void FormView::PasteTyped(vcl::TWinControl& control, QWidget* widget, QClipboard::Mode mode) {
  QString kept;
  bool changed = false;
  if (FilterTyped(control, QGuiApplication::clipboard()->text(mode), kept, changed)) InsertTyped(widget, kept);
}

void FormView::ConnectPaste(vcl::TWinControl& control, QLineEdit* line) {
  // The context menu's "Paste" pastes as Ctrl+V does: through the control's key handlers.
  line->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(line, &QWidget::customContextMenuRequested, this, [this, &control, line](const QPoint& where) {
    QMenu* menu = line->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The line edit's own "Paste" (its text in the language loaded, the shortcut after a tab).
    for (QAction* paste : menu->actions()) {
      if (paste->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
      disconnect(paste, &QAction::triggered, nullptr, nullptr);
      connect(paste, &QAction::triggered, this, [this, &control, line] {
        if (Alive(&control)) PasteTyped(control, line, QClipboard::Clipboard);
      });
    }
    menu->popup(line->mapToGlobal(where));
  });
}

void FormView::keyPressEvent(QKeyEvent* event) {
  if (!form_) return;
  if (!event->isAutoRepeat()) keysDown_.insert(event->key());
  if (!KeyPress(*form_, this, event)) QWidget::keyPressEvent(event);
}

void FormView::keyReleaseEvent(QKeyEvent* event) {
  if (!form_ || event->isAutoRepeat()) return;
  // The release of a key this window did not see go down, or that a modal window took meanwhile.
  if (keysDown_.erase(event->key()) == 0) return;
  vcl::Word vk = VirtualKey(*event);
  if (vk != 0) form_->DispatchKeyUp(vk, ShiftState(event->modifiers()));
}

bool FormView::event(QEvent* event) {
  // A modal window over this one, or this one gone, takes the keys held down: their releases
  // come elsewhere.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide) keysDown_.clear();
  return QWidget::event(event);
}

void FormView::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (form_) form_->Close();
}

}  // namespace pelvarn::qtview
