#pragma once
// How a view watches a form model.
//
// A view (the Qt view, or a test) registers a TFormObserver with a form (TForm::AddObserver) and
// from then on hears of every control that enters or leaves the form, every property change of
// the form and its controls and menu items, and every change of focus. The model knows nothing
// of the observer beyond this interface: no toolkit type appears here.
//
// The observer re-reads the changed property from the model; the notifications carry no values.
// Notifications are not sent while a form resource is being loaded into the form; the loader
// sends one FormLoaded when it has finished, after which the view builds its widgets anew.

namespace pelvarn::vcl {

class TComponent;
class TWinControl;
class TForm;

enum class TProperty {
  Bounds,       // Left, Top, Width, Height (also client size of a form)
  Visible,
  Enabled,
  Text,         // Text and Caption
  Hint,         // Hint and ShowHint
  Color,
  Font,
  Cursor,
  ReadOnly,
  MaxLength,
  Checked,      // Checked of check boxes, radio buttons and menu items; Down of speed buttons
  ItemIndex,
  Items,        // Items of lists, combo boxes and radio groups; Lines of memos
  Picture,      // picture of an image or glyph of a button, and drawing on an image's canvas
  Cells,        // contents of grid cells
  GridLayout,   // column and row counts, fixed rows and columns, widths, heights, options
  Selection,    // current column and row of a grid
  TabOrder,
  ZOrder,       // order of the children of a container
  ActivePage,
  Position,     // Position, Min and Max of progress bars and up-down controls
  Panels,       // panels and simple text of a status bar
  Menu,         // the form's main menu
  ModalResult,
  Appearance,   // any other property that only changes the look (alignment, borders, bevels,
                // auto size, stretching, transparency, shape, brush, pen, style, columns, ...)
};

class TFormObserver {
 public:
  virtual ~TFormObserver() = default;
  // A control was placed in the form (it got a parent inside the form), or a menu item was added
  // to a menu of the form.
  virtual void ComponentInserted(TComponent& /*component*/) {}
  // A control leaves the form (its parent changes, or it is destroyed), or a menu item leaves its
  // menu. When it is being destroyed, the parts of its class below TControl (or TMenuItem) may
  // be gone already: use the reference only to find what the observer keeps for it. Its
  // children leave with it without notifications of their own.
  virtual void ComponentRemoved(TComponent& /*component*/) {}
  virtual void PropertyChanged(TComponent& /*component*/, TProperty /*property*/) {}
  // The form's active control changed (null: no control has the focus).
  virtual void FocusChanged(TWinControl* /*focused*/) {}
  // A form resource was loaded into the form: every control may have changed.
  virtual void FormLoaded(TForm& /*form*/) {}
  // The form is being destroyed: the observer must forget it and everything in it.
  virtual void FormDestroying(TForm& /*form*/) {}
};

}  // namespace pelvarn::vcl
