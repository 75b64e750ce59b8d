// What a person does, without a screen: typing through OnKeyPress, keys for the default and
// cancel buttons, key preview, clicks on controls a person can or cannot reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Input.h"
#include "platform/vcl/Vcl.h"

namespace pelvarn::vcl {
namespace {

// The numeric key filter of the connection forms: digits, '.', '-' and backspace pass.
void NumericKeys(TObject*, Char& key) {
  // Backspace arrives as the character '\b' through the same event, so it has to be in the list:
  // without it "12\b3" would end as "123". Setting the key to 0 is how a handler swallows it.
  const std::u32string allowed = U"0123456789.-\b";
  if (allowed.find(key) == std::u32string::npos) key = 0;
}

// Members are built in this order: the edits take &form as owner, so form must come before them.
// The edits are plain pointers because the form owns them, so nothing here deletes them.
struct InputForm {
  ScriptedServices services;
  TForm form{nullptr};
  TEdit* edit1 = new TEdit(&form);
  TEdit* edit2 = new TEdit(&form);
  std::vector<std::string> log;
  InputForm() {
    // A failure reported by the scripted services fails the running test, even where the test
    // itself checks nothing about them.
    services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    edit1->SetName("Edit1");
    edit2->SetName("Edit2");
    edit1->SetParent(&form);
    edit2->SetParent(&form);
    // The handler reads the text when it is called, so each entry holds the text after that change
    // and the log's size is the number of changes.
    edit1->OnChange = [this](TObject*) { log.push_back("change " + edit1->Text()); };
  }
};

TEST(VclInput, TypedKeysGoThroughOnKeyPressAndASwallowedKeyIsNotInserted) {
  struct Case {
    const char* what;
    const char* typed;
    std::string expectedText;
    // Counts OnChange calls, not keys. For "12\b3" the text goes "1", "12", "1", "13", which makes
    // 4; a swallowed key adds none.
    int changes;
  };
  const std::vector<Case> cases = {
      {"digits", "12", "12", 2},
      {"a letter is swallowed", "12a", "12", 2},
      {"a comma is swallowed", "1,5", "15", 2},
      {"backspace deletes", "12\b3", "13", 4},
      {"backspace in an empty input changes nothing", "\b", "", 0},
      {"enter inserts nothing", "7\r", "7", 1},
  };
  for (const Case& c : cases) {
    // A new form for each case, so text and log start empty.
    InputForm f;
    f.edit1->OnKeyPress = NumericKeys;
    // The result tells whether the control could be typed into, not whether characters were
    // inserted: it is true even for the cases where keys are swallowed.
    EXPECT_TRUE(TypeKeys(*f.edit1, c.typed)) << c.what;
    EXPECT_EQ(f.edit1->Text(), c.expectedText) << c.what;
    EXPECT_EQ(static_cast<int>(f.log.size()), c.changes) << c.what;
  }
}

TEST(VclInput, HandlerMayReplaceTheTypedCharacter) {
  InputForm f;
  // The key is passed by reference, and what the handler leaves in it is what gets inserted.
  f.edit1->OnKeyPress = [](TObject*, Char& key) {
    if (key == ',') key = '.';
  };
  TypeKeys(*f.edit1, "1,5");
  EXPECT_EQ(f.edit1->Text(), "1.5");
  TypeKeys(*f.edit1, "ç");
  EXPECT_EQ(f.edit1->Text(), "1.5ç") << "a character beyond ASCII goes in whole";
  // Start 1 and length 2 select ".5" in "1.5ç"; typing "2" puts one character in their place and
  // leaves the "ç" after them.
  f.edit1->SetSelStart(1);
  f.edit1->SetSelLength(2);
  TypeKeys(*f.edit1, "2");
  EXPECT_EQ(f.edit1->Text(), "12ç") << "typing replaces the selection";
}

TEST(VclInput, ReadOnlyAndMaxLengthLimitWhatIsTyped) {
  InputForm f;
  f.edit1->SetReadOnly(true);
  int presses = 0;
  f.edit1->OnKeyPress = [&](TObject*, Char&) { ++presses; };
  TypeKeys(*f.edit1, "12");
  EXPECT_EQ(f.edit1->Text(), "");
  EXPECT_EQ(presses, 2) << "a read-only input still hears its keys";
  f.edit2->SetMaxLength(3);
  // The limit of 3 drops the "4" and the "5" and keeps what was typed before them.
  TypeKeys(*f.edit2, "12345");
  EXPECT_EQ(f.edit2->Text(), "123");
}

TEST(VclInput, KeyPreviewGivesTheFormTheKeysFirst) {
  InputForm f;
  std::vector<std::string> order;
  f.form.SetKeyPreview(true);
  f.form.OnKeyPress = [&](TObject* sender, Char& key) {
    order.push_back(sender == &f.form ? "form" : "?");
    // Zeroing the key in the form's handler ends its way there: the "1" gives "form" then "edit",
    // the "x" gives just "form".
    if (key == 'x') key = 0;
  };
  f.edit1->OnKeyPress = [&](TObject*, Char&) { order.push_back("edit"); };
  TypeKeys(*f.edit1, "1x");
  EXPECT_EQ(order, (std::vector<std::string>{"form", "edit", "form"}));
  EXPECT_EQ(f.edit1->Text(), "1");
  // The form's handler stays assigned, yet without preview it isn't called, so the same "x" now
  // reaches the edit.
  f.form.SetKeyPreview(false);
  order.clear();
  TypeKeys(*f.edit1, "x");
  EXPECT_EQ(order, (std::vector<std::string>{"edit"}));
}

TEST(VclInput, EnterAndEscGoToTheDefaultAndCancelButtons) {
  InputForm f;
  auto* ok = new TButton(&f.form);
  auto* cancel = new TButton(&f.form);
  ok->SetParent(&f.form);
  cancel->SetParent(&f.form);
  ok->SetDefault(true);
  // Clicking a button copies its modal result to the form, which is how ModalResult() becomes mrOk
  // below without the form being shown modally.
  ok->SetModalResult(mrOk);
  cancel->SetCancel(true);
  std::vector<std::string> log;
  ok->OnClick = [&](TObject*) { log.push_back("ok"); };
  cancel->OnClick = [&](TObject*) { log.push_back("cancel"); };
  f.edit1->OnKeyPress = [&](TObject*, Char&) { log.push_back("keypress"); };
  f.edit1->OnKeyUp = [&](TObject*, Word& key, TShiftState) { log.push_back("keyup " + std::to_string(key)); };

  // The press sends key down and key up. The default button takes the key on its way down, so the
  // edit's OnKeyPress adds no "keypress"; the 13 in the log is VK_RETURN.
  PressKey(*f.edit1, VK_RETURN);
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "keyup 13"})) << "the button takes the key; the key still comes up";
  EXPECT_EQ(f.form.ModalResult(), mrOk);
  log.clear();
  PressKey(*f.edit1, VK_ESCAPE);
  EXPECT_EQ(log, (std::vector<std::string>{"cancel", "keyup 27"}));
  log.clear();
  ok->SetEnabled(false);
  cancel->Hide();
  // With the default button disabled, Enter goes on to the edit as an ordinary key, so "keypress"
  // appears and "ok" does not.
  PressKey(*f.edit1, VK_RETURN);
  EXPECT_EQ(log, (std::vector<std::string>{"keypress", "keyup 13"})) << "a disabled default button takes no key";
}

TEST(VclInput, KeyUpReachesTheControlThatHasTheFocusThen) {
  InputForm f;
  // Enter in Edit1 moves the focus to the empty Edit2 on key down.
  f.edit1->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    if (key == VK_RETURN) f.edit2->SetFocus();
  };
  std::vector<std::string> ups;
  f.edit1->OnKeyUp = [&](TObject*, Word&, TShiftState) { ups.push_back("Edit1"); };
  f.edit2->OnKeyUp = [&](TObject*, Word&, TShiftState) { ups.push_back("Edit2"); };
  // The key goes down in Edit1, but the target of the key up is looked up again after the handler
  // moved the focus, so Edit1 hears no key up.
  PressKey(*f.edit1, VK_RETURN);
  EXPECT_EQ(ups, (std::vector<std::string>{"Edit2"}));
  EXPECT_TRUE(f.edit2->Focused());
}

TEST(VclInput, MemoTakesEnterAsALineBreak) {
  InputForm f;
  auto* memo = new TMemo(&f.form);
  memo->SetParent(&f.form);
  // The same '\r' that a single-line edit ignores splits the text here.
  TypeKeys(*memo, "a\rb");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"a", "b"}));
}

TEST(VclInput, APersonReachesOnlyVisibleEnabledControls) {
  InputForm f;
  auto* panel = new TPanel(&f.form);
  panel->SetParent(&f.form);
  auto* check = new TCheckBox(&f.form);
  // The check box sits in the panel, not directly on the form, so that disabling the panel can
  // later block it while its own enabled state is left alone.
  check->SetParent(panel);
  auto* label = new TLabel(&f.form);
  label->SetParent(&f.form);
  auto* button = new TButton(&f.form);
  button->SetParent(&f.form);
  std::vector<std::string> log;
  check->OnClick = [&](TObject*) { log.push_back("check"); };
  label->OnClick = [&](TObject*) { log.push_back("label"); };
  // Logged apart from OnClick to fix the order of events: the click comes before the mouse up.
  label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("label up"); };
  button->OnClick = [&](TObject*) { log.push_back("button"); };

  EXPECT_TRUE(UserClick(*check));
  EXPECT_TRUE(check->Checked());
  EXPECT_TRUE(check->Focused()) << "a click gives a check box the focus";
  EXPECT_TRUE(UserClick(*label));
  EXPECT_TRUE(UserClick(*button));
  EXPECT_EQ(log, (std::vector<std::string>{"check", "label", "label up", "button"}));

  log.clear();
  panel->SetEnabled(false);
  EXPECT_FALSE(UserClick(*check));
  label->Hide();
  EXPECT_FALSE(UserClick(*label));
  // Typing follows the same rule as clicking: a disabled control refuses it, returns false and
  // keeps its text.
  f.edit2->SetEnabled(false);
  EXPECT_FALSE(TypeKeys(*f.edit2, "1"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(f.edit2->Text(), "");
}

TEST(VclInput, EditableComboBoxTakesTyping) {
  InputForm f;
  auto* combo = new TComboBox(&f.form);
  combo->SetParent(&f.form);
  // The comma text makes two items, "10" at index 0 and "25" at index 1.
  combo->Items().SetCommaText("10,25");
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  TypeKeys(*combo, "25");
  EXPECT_EQ(combo->Text(), "25");
  EXPECT_EQ(combo->ItemIndex(), 1) << "the text of an item chooses it";
  // One change for each typed character: "2", then "25".
  EXPECT_EQ(changes, 2);
  combo->SetStyle(csDropDownList);
  TypeKeys(*combo, "1");
  EXPECT_EQ(combo->Text(), "25") << "a drop-down list takes no typing";
}

TEST(VclInput, MenuItemsOfADisabledMenuCannotBeChosen) {
  InputForm f;
  auto* menu = new TMainMenu(&f.form);
  auto* file = new TMenuItem(&f.form);
  auto* save = new TMenuItem(&f.form);
  menu->Items()->Add(file);
  // The chain is menu, file, save. Disabling file must block save, although save itself stays
  // enabled.
  file->Add(save);
  int clicks = 0;
  save->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_TRUE(UserClick(*save));
  file->SetEnabled(false);
  EXPECT_FALSE(UserClick(*save));
  // Still 1: the refused click did not run the handler.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pelvarn::vcl
