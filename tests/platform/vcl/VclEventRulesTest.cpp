// The class library's event rules that the forms rely on, one table of cases: which events an
// action fires, in which order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace pelvarn::vcl {
namespace {

// A form with one control of every kind whose events have rules, each handler writing
// "<name>.<event>" into the log.
struct EventForm {
  // Declared first because members are built in declaration order and destroyed in reverse: the
  // services exist before the form and its controls do, and outlive them.
  ScriptedServices services;
  TForm form{nullptr};
  std::vector<std::string> log;
  // Each control gets the form as its owner and is not deleted here. form has to stand above these
  // members, since their initialisers already pass its address.
  TPanel* panel = new TPanel(&form);
  TEdit* edit = new TEdit(&form);
  TEdit* upDownEdit = new TEdit(&form);
  TMemo* memo = new TMemo(&form);
  TCheckBox* check = new TCheckBox(&form);
  TRadioButton* rb1 = new TRadioButton(&form);
  TRadioButton* rb2 = new TRadioButton(&form);
  TComboBox* combo = new TComboBox(&form);
  TListBox* list = new TListBox(&form);
  TRadioGroup* group = new TRadioGroup(&form);
  TButton* button = new TButton(&form);
  TSpeedButton* speed = new TSpeedButton(&form);
  TStringGrid* grid = new TStringGrid(&form);
  TPageControl* pages = new TPageControl(&form);
  TTabSheet* page1 = new TTabSheet(&form);
  TTabSheet* page2 = new TTabSheet(&form);
  TUpDown* upDown = new TUpDown(&form);
  TMainMenu* menu = new TMainMenu(&form);
  TMenuItem* item = new TMenuItem(&form);

  // The name and event are captured by value, so the handler outlives the strings passed in. It
  // also captures this, so an EventForm must stay where it was built while its handlers are
  // attached. Logger("edit", "OnChange") yields a handler that appends "edit.OnChange".
  TNotifyEvent Logger(const std::string& name, const std::string& event) {
    return [this, name, event](TObject*) { log.push_back(name + "." + event); };
  }

  EventForm() {
    // Turns a failure reported by the services into a test failure, without stopping the test.
    services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    form.SetClientWidth(600);
    form.SetClientHeight(400);
    struct Named {
      TControl* control;
      const char* name;
      // The parent is separate from the owner: every control here is owned by the form, but the
      // radio buttons sit in panel and the tab sheets in pages.
      TWinControl* parent;
    };
    // A parent stands before its children, panel before rb1 and pages before page1, so it has its
    // own parent by the time they join it. The menu and its item are not in the list; they are
    // attached further down through Items()->Add and SetMenu.
    for (Named n : {Named{panel, "panel", &form}, Named{edit, "edit", &form}, Named{upDownEdit, "upDownEdit", &form},
                    Named{memo, "memo", &form}, Named{check, "check", &form}, Named{rb1, "rb1", panel},
                    Named{rb2, "rb2", panel}, Named{combo, "combo", &form}, Named{list, "list", &form},
                    Named{group, "group", &form}, Named{button, "button", &form}, Named{speed, "speed", &form},
                    Named{grid, "grid", &form}, Named{pages, "pages", &form}, Named{page1, "page1", pages},
                    Named{page2, "page2", pages}, Named{upDown, "upDown", &form}}) {
      n.control->SetName(n.name);
      n.control->SetParent(n.parent);
    }
    // The starting state is set before the handlers are attached, so these calls log nothing. The
    // cases depend on it: rb1 is the checked button, and the group stands at item 0, which makes
    // SetItemIndex(0) a call without a change.
    rb1->SetChecked(true);
    combo->Items().SetCommaText("a,b,c");
    list->Items().SetCommaText("a,b,c");
    group->Items().SetCommaText("x,y");
    group->SetItemIndex(0);
    speed->SetGroupIndex(1);
    speed->SetAllowAllUp(true);
    // The range is 1 to 5; the case for the arrow at its end relies on 5 being the maximum.
    upDown->SetMin(1);
    upDown->SetMax(5);
    upDown->SetAssociate(upDownEdit);
    menu->Items()->Add(item);
    form.SetMenu(menu);

    edit->OnChange = Logger("edit", "OnChange");
    edit->OnEnter = Logger("edit", "OnEnter");
    edit->OnExit = Logger("edit", "OnExit");
    upDownEdit->OnChange = Logger("upDownEdit", "OnChange");
    memo->OnChange = Logger("memo", "OnChange");
    check->OnClick = Logger("check", "OnClick");
    check->OnEnter = Logger("check", "OnEnter");
    rb1->OnClick = Logger("rb1", "OnClick");
    rb2->OnClick = Logger("rb2", "OnClick");
    combo->OnClick = Logger("combo", "OnClick");
    combo->OnChange = Logger("combo", "OnChange");
    list->OnClick = Logger("list", "OnClick");
    group->OnClick = Logger("group", "OnClick");
    button->OnClick = Logger("button", "OnClick");
    speed->OnClick = Logger("speed", "OnClick");
    grid->OnClick = Logger("grid", "OnClick");
    // Logs column before row, so SetRow(3) with column 1 current gives "1,3". The bool& is left as
    // passed in, so the handler does not alter whether the cell is selected.
    grid->OnSelectCell = [this](TObject*, int col, int row, bool&) {
      log.push_back("grid.OnSelectCell " + std::to_string(col) + "," + std::to_string(row));
    };
    pages->OnChange = Logger("pages", "OnChange");
    // Leaves the bool& untouched, so it only records that the event came and does not hold back
    // the page change.
    pages->OnChanging = [this](TObject*, bool&) { log.push_back("pages.OnChanging"); };
    // Any value other than btNext is logged as "prev".
    upDown->OnClick = [this](TObject*, TUDBtnType b) { log.push_back(b == btNext ? "upDown.OnClick next" : "upDown.OnClick prev"); };
    item->OnClick = Logger("item", "OnClick");
    // OnChange is already attached here, so this may leave an entry in the log; the test clears
    // the log before it acts. "10" is the text that the case for setting the same text repeats.
    edit->SetText("10");
  }
};

struct EventCase {
  const char* what;
  std::function<void(EventForm&)> act;
  // Compared as a whole, so order and number both count; an empty list means that no logged event
  // may fire.
  std::vector<std::string> expected;
};

// Each row acts on a form in the starting state that the EventForm constructor leaves, and its
// expected list is written against that state. A change to the constructor can therefore alter the
// result of rows that look unrelated.
TEST(VclEventRules, EachActionFiresExactlyItsEvents) {
  const std::vector<EventCase> cases = {
      {"edit text changed from code", [](EventForm& f) { f.edit->SetText("12"); }, {"edit.OnChange"}},
      {"edit text set to the same text", [](EventForm& f) { f.edit->SetText("10"); }, {}},
      {"edit emptied", [](EventForm& f) { f.edit->Clear(); }, {"edit.OnChange"}},
      {"detached OnChange fires nothing",
       [](EventForm& f) {
         // The handler is away just for the change from "10" to "". The log has to stay empty
         // afterwards too, so putting the handler back must not deliver the missed change.
         TNotifyEvent saved = f.edit->OnChange;
         f.edit->OnChange = nullptr;
         f.edit->SetText("");
         f.edit->OnChange = saved;
       },
       {}},
      {"memo line added", [](EventForm& f) { f.memo->Lines().Add("linha"); }, {"memo.OnChange"}},
      {"check box checked from code", [](EventForm& f) { f.check->SetChecked(true); }, {"check.OnClick"}},
      {"check box unchecked from code",
       [](EventForm& f) {
         // Checking the box is only preparation here. With the handler detached it logs nothing,
         // so the single expected entry belongs to the unchecking.
         f.check->OnClick = nullptr;
         f.check->SetChecked(true);
         f.check->OnClick = f.Logger("check", "OnClick");
         f.check->SetChecked(false);
       },
       {"check.OnClick"}},
      {"check box set to its present state", [](EventForm& f) { f.check->SetChecked(false); }, {}},
      {"radio button becomes checked", [](EventForm& f) { f.rb2->SetChecked(true); }, {"rb2.OnClick"}},
      {"checked radio button unchecked from code", [](EventForm& f) { f.rb1->SetChecked(false); }, {}},
      {"checked radio button checked again", [](EventForm& f) { f.rb1->SetChecked(true); }, {}},
      {"combo box ItemIndex and Text from code",
       [](EventForm& f) {
         // Three changes in a row, to an item, to a text and to no item at all (-1), and none of
         // them may reach OnClick or OnChange.
         f.combo->SetItemIndex(1);
         f.combo->SetText("c");
         f.combo->SetItemIndex(-1);
       },
       {}},
      {"combo box chosen by a person", [](EventForm& f) { f.combo->UserSelect(2); }, {"combo.OnClick", "combo.OnChange"}},
      {"combo box chosen by a person, with OnSelect",
       [](EventForm& f) {
         // OnChange is still attached, yet the expected log holds OnSelect in its place: a choice
         // reports to OnSelect when that is set, and to OnChange otherwise, as the case before
         // shows.
         f.combo->OnSelect = f.Logger("combo", "OnSelect");
         f.combo->UserSelect(0);
       },
       {"combo.OnClick", "combo.OnSelect"}},
      {"combo box typed in by a person", [](EventForm& f) { f.combo->UserEdit("b2"); }, {"combo.OnChange"}},
      {"list box ItemIndex from code", [](EventForm& f) { f.list->SetItemIndex(2); }, {}},
      {"list box chosen by a person", [](EventForm& f) { f.list->UserSelect(1); }, {"list.OnClick"}},
      {"radio group moved to another item", [](EventForm& f) { f.group->SetItemIndex(1); }, {"group.OnClick"}},
      {"radio group set to its present item", [](EventForm& f) { f.group->SetItemIndex(0); }, {}},
      {"button clicked", [](EventForm& f) { f.button->Click(); }, {"button.OnClick"}},
      {"speed button clicked", [](EventForm& f) { f.speed->Click(); }, {"speed.OnClick"}},
      {"menu item clicked", [](EventForm& f) { f.item->Click(); }, {"item.OnClick"}},
      {"focus moves from one control to another",
       [](EventForm& f) {
         // The first call gives "edit.OnEnter". The second must let the old control leave before
         // the new one is entered, hence "edit.OnExit" before "check.OnEnter".
         f.edit->SetFocus();
         f.check->SetFocus();
       },
       {"edit.OnEnter", "edit.OnExit", "check.OnEnter"}},
      {"focus asked for a hidden control",
       [](EventForm& f) {
         // Hidden first, so the request for focus must not produce an OnEnter.
         f.edit->Hide();
         f.edit->SetFocus();
       },
       {}},
      {"grid row set from code", [](EventForm& f) { f.grid->SetRow(3); }, {"grid.OnSelectCell 1,3"}},
      {"grid cell chosen by a person", [](EventForm& f) { f.grid->UserSelectCell(2, 2); },
       {"grid.OnSelectCell 2,2", "grid.OnClick"}},
      {"grid cell text set", [](EventForm& f) { f.grid->SetCells(1, 1, "x"); }, {}},
      {"page chosen from code", [](EventForm& f) { f.pages->SetActivePage(f.page2); }, {}},
      {"page chosen by a person", [](EventForm& f) { f.pages->UserSelectPage(1); }, {"pages.OnChanging", "pages.OnChange"}},
      {"up-down arrow clicked by a person", [](EventForm& f) { f.upDown->UserClick(btNext); },
       {"upDownEdit.OnChange", "upDown.OnClick next"}},
      {"up-down arrow at its end", [](EventForm& f) {
         // Moving to the maximum can change the associated edit, so the log is cleared before the
         // click. From 5 the position cannot rise, the edit keeps its text, and just the arrow's
         // own OnClick is left.
         f.upDown->SetPosition(5);
         f.log.clear();
         f.upDown->UserClick(btNext);
       },
       {"upDown.OnClick next"}},
  };
  for (const EventCase& c : cases) {
    // A new form for each case keeps one case's changes out of the next. Clearing the log drops
    // whatever the constructor wrote.
    EventForm f;
    f.log.clear();
    c.act(f);
    EXPECT_EQ(f.log, c.expected) << c.what;
  }
}

// Works with two panels on one form. All the buttons have the same owner, so whatever separates
// the two groups must come from their parents.
TEST(VclEventRules, RadioButtonsAreExclusiveWithinTheirParentOnly) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* left = new TPanel(&form);
  auto* right = new TPanel(&form);
  left->SetParent(&form);
  right->SetParent(&form);
  std::vector<TRadioButton*> a, b;
  for (int i = 0; i < 3; ++i) {
    a.push_back(new TRadioButton(&form));
    a.back()->SetParent(left);
  }
  for (int i = 0; i < 2; ++i) {
    b.push_back(new TRadioButton(&form));
    b.back()->SetParent(right);
  }
  auto* check = new TCheckBox(&form);  // check boxes take no part
  check->SetParent(left);
  // Checked before the radio buttons are touched, so the later check shows that it survives their
  // changes.
  check->SetChecked(true);

  // The order matters: b[0] is checked between a[0] and a[2]. Checking a[2] must release a[0] in
  // the left panel while b[0] in the right one keeps its state.
  a[0]->SetChecked(true);
  b[0]->SetChecked(true);
  a[2]->SetChecked(true);
  EXPECT_FALSE(a[0]->Checked());
  EXPECT_FALSE(a[1]->Checked());
  EXPECT_TRUE(a[2]->Checked());
  EXPECT_TRUE(b[0]->Checked()) << "a radio button of another parent stays checked";
  EXPECT_TRUE(check->Checked());

  // Unchecking leaves a parent with none checked; nothing else moves.
  a[2]->SetChecked(false);
  EXPECT_FALSE(a[0]->Checked() || a[1]->Checked() || a[2]->Checked());

  // Moved into the other panel, a button joins that group.
  a[1]->SetParent(right);
  // b[0] has been checked since the start and a[1] arrives unchecked. Checking a[1] now has to
  // release b[0], which it could not do from the left panel.
  a[1]->SetChecked(true);
  EXPECT_FALSE(b[0]->Checked());
}

// AllowAllUp is not set here, unlike in EventForm, so a click on the button that is down must not
// raise it.
TEST(VclEventRules, SpeedButtonsOfAGroupStayDownOneAtATime) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* a = new TSpeedButton(&form);
  auto* b = new TSpeedButton(&form);
  auto* other = new TSpeedButton(&form);
  for (TSpeedButton* s : {a, b, other}) s->SetParent(&form);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  other->SetGroupIndex(2);
  // Puts the button of group 2 down before group 1 is clicked; the last check expects it to be
  // still down after three clicks in the other group.
  other->SetDown(true);
  a->Click();
  EXPECT_TRUE(a->Down());
  b->Click();
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  // A second click on the same button, the one case where AllowAllUp would make a difference.
  b->Click();
  EXPECT_TRUE(b->Down()) << "without AllowAllUp the button that is down stays down";
  EXPECT_TRUE(other->Down());
}

}  // namespace
}  // namespace pelvarn::vcl
