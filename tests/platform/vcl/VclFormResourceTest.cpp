// Form resources: a derived resource on a base resource (fixtures TBase.form and TDerived.form),
// handlers bound by name, no events while loading, and the errors, each naming file and line.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "tests/platform/vcl/TestBitmap.h"

namespace pelvarn::vcl {
namespace {

// The fixtures are only read. What the tests write goes below kOutput, so a run leaves the
// fixtures as they were.
const std::filesystem::path kFixtures = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "platform/vcl/forms";
const std::filesystem::path kOutput = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "vcl_forms";

// The base form class: its handlers, registered by name. It loads no resource itself; the most
// derived class does.
class TBaseForm : public TForm {
 public:
  // Shared by the handlers of both classes, so the tests see base and derived calls in one
  // sequence.
  std::vector<std::string> log;
  void FormCreate(TObject*) { log.push_back("FormCreate"); }
  // Setting key to 0 swallows it: a '!' never gets to the focused edit, while other keys pass
  // unchanged.
  void FormKeyPress(TObject*, Char& key) {
    if (key == '!') key = 0;
  }
  void Salvar1Click(TObject*) { log.push_back("Salvar1Click"); }
  // The cast is unchecked, so the handler may be bound only to events whose sender is a
  // TComponent. The name in the entry tells apart the controls that share the handler.
  void EditChange(TObject* sender) { log.push_back("EditChange " + static_cast<TComponent*>(sender)->Name()); }
  // Narrows the key to one char, which is enough for the plain ASCII keys typed in these tests.
  void EditKeyPress(TObject*, Char& key) { log.push_back("EditKeyPress " + std::string(1, static_cast<char>(key))); }
  void ButtonClick(TObject* sender) { log.push_back("Base ButtonClick " + static_cast<TComponent*>(sender)->Name()); }
  void Timer1Timer(TObject*) { log.push_back("Timer1Timer"); }

 protected:
  // Protected, so a TBaseForm can be built only as part of a derived form, which then does the
  // loading.
  explicit TBaseForm(TComponent* owner) : TForm(owner) {}
  // The strings are the names that a resource writes after an event, so they must match its
  // spelling, not just the method's. Each entry is bound to this object, so the table is of use
  // only while the form lives.
  void RegisterHandlers(THandlerTable& t) override {
    TForm::RegisterHandlers(t);
    t.Add("FormCreate", this, &TBaseForm::FormCreate);
    t.Add("FormKeyPress", this, &TBaseForm::FormKeyPress);
    t.Add("Salvar1Click", this, &TBaseForm::Salvar1Click);
    t.Add("EditChange", this, &TBaseForm::EditChange);
    t.Add("EditKeyPress", this, &TBaseForm::EditKeyPress);
    t.Add("ButtonClick", this, &TBaseForm::ButtonClick);
    t.Add("Timer1Timer", this, &TBaseForm::Timer1Timer);
  }
};

class TDerivedForm : public TBaseForm {
 public:
  // In this constructor's body the object is already a TDerivedForm, so a virtual call reaches the
  // RegisterHandlers below. Loading from the TBaseForm constructor would reach the base version
  // instead, and RadioClick would be unknown.
  explicit TDerivedForm(TComponent* owner) : TBaseForm(owner) { LoadFromResource("TDerived"); }
  void RadioClick(TObject* sender) { log.push_back("RadioClick " + static_cast<TComponent*>(sender)->Name()); }
  void ButtonClick(TObject* sender) { log.push_back("Derived ButtonClick " + static_cast<TComponent*>(sender)->Name()); }

 protected:
  // The base has to register first. ButtonClick is then added a second time under the same name
  // and the later entry counts; with the order turned round, the base's handler would win.
  void RegisterHandlers(THandlerTable& t) override {
    TBaseForm::RegisterHandlers(t);
    t.Add("RadioClick", this, &TDerivedForm::RadioClick);
    t.Add("ButtonClick", this, &TDerivedForm::ButtonClick);  // replaces the base's
  }
};

class VclFormResource : public ::testing::Test {
 protected:
  void SetUp() override {
    services.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    // The folders are set through free functions, not on a form, so they apply to every form
    // loaded until TearDown resets them.
    SetFormResourceFolders({kFixtures});
    // Each test its own folder: CTest runs the tests side by side.
    const std::filesystem::path pictures =
        kOutput / ::testing::UnitTest::GetInstance()->current_test_info()->name() / "imagens";
    SetPictureFolder(pictures);
    // The colours run row by row, three to a row, so the second one, clRed, is the pixel at column
    // 1, row 0. The checks on im_1 rest on this and on the size of 3 by 2.
    testing::WriteBitmap(pictures / "fig1.bmp", 3, 2, {clWhite, clRed, clBlue, clBlack, clLime, clAqua});
    testing::WriteBitmap(pictures / "verifica.bmp", 2, 2, {clGreen, clGreen, clGreen, clGreen});
  }
  void TearDown() override {
    // Emptied again so that a later test in the same process does not find this test's folders.
    SetFormResourceFolders({});
    SetPictureFolder({});
  }
  // A fixture member is built before SetUp and destroyed after the test body, so it outlives the
  // forms that the tests make as locals.
  ScriptedServices services;
};

TEST_F(VclFormResource, DerivedResourceBuildsOnItsBase) {
  TDerivedForm form(nullptr);
  // The class name is the one from the resource, "TDerived", not the C++ name TDerivedForm.
  EXPECT_EQ(form.ClassName(), "TDerived");
  EXPECT_EQ(form.Name(), "Derived");
  EXPECT_EQ(form.Caption(), "Derivado");
  EXPECT_EQ(form.ClientWidth(), 500) << "overridden by the derived resource";
  EXPECT_EQ(form.ClientHeight(), 300) << "inherited";
  EXPECT_EQ(form.Color(), clWhite);
  EXPECT_TRUE(form.KeyPreview());

  std::vector<std::string> names;
  // Collects the names by index, so the comparison covers the order of creation as well as the set
  // of components. A component added to either fixture has to be added here at its place.
  for (int i = 0; i < form.ComponentCount(); ++i) names.push_back(form.Components(i)->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"MainMenu1", "Arquivo1", "Salvar1", "Panel1", "Edit1", "Edit2", "lbl_aco",
                                             "bit_verificar", "bit_sair", "cbx_rosca", "Timer1", "Panel2", "cbx_vv",
                                             "cbx_vp", "Panel3", "cbx_alma", "cbx_mesa", "cb_z", "sg_aco", "im_1",
                                             "im_2", "UpDown1", "Edit3"}))
      << "base components first, in the creation order of the resources";

  auto* edit1 = form.Find<TEdit>("Edit1");
  auto* edit2 = form.Find<TEdit>("Edit2");
  auto* panel1 = form.Find<TPanel>("Panel1");
  // Asserted, not merely expected, because the lines below dereference all three pointers.
  ASSERT_TRUE(edit1 && edit2 && panel1);
  EXPECT_EQ(edit1->Parent(), panel1);
  EXPECT_EQ(edit1->Text(), "250");
  EXPECT_EQ(edit1->Tag(), 1);
  EXPECT_EQ(edit1->Hint(), "Tensão de escoamento");
  EXPECT_EQ(edit1->Font().Color(), clNavy) << "the form's font, through the panel";
  EXPECT_EQ(edit2->Font().Color(), clBlue);
  EXPECT_EQ(edit2->BoundsRect(), Bounds(600, 8, 80, 21)) << "Left overridden, the rest inherited";
  EXPECT_EQ(edit2->Hint(), "Fora");
  EXPECT_EQ(edit2->Tag(), -1);
  // Edit1 was created before Edit2, yet comes second in the tab order: the order follows what the
  // resources say, not the creation order.
  EXPECT_EQ(edit2->TabOrder(), 0);
  EXPECT_EQ(edit1->TabOrder(), 1);
  EXPECT_EQ(panel1->Width(), 500) << "the top-aligned panel takes the derived form's width";
  EXPECT_EQ(form.Find<TLabel>("lbl_aco")->Tag(), 333);

  EXPECT_EQ(form.Find<TBitBtn>("bit_verificar")->Caption(), "Verificar");
  EXPECT_EQ(form.Find<TBitBtn>("bit_verificar")->Glyph().Width(), 2);
  EXPECT_EQ(form.Find<TBitBtn>("bit_sair")->ModalResult(), mrCancel);
  EXPECT_TRUE(form.Find<TBitBtn>("bit_sair")->Cancel());
  EXPECT_TRUE(form.Find<TCheckBox>("cbx_rosca")->Checked());

  EXPECT_FALSE(form.Find<TRadioButton>("cbx_vv")->Checked());
  // cbx_vp is the checked one of its pair. HandlersAreBoundByNameToTheFormObject relies on it when
  // it checks cbx_vv and expects a click.
  EXPECT_TRUE(form.Find<TRadioButton>("cbx_vp")->Checked());
  EXPECT_TRUE(form.Find<TRadioButton>("cbx_alma")->Checked()) << "another panel, another group";

  auto* combo = form.Find<TComboBox>("cb_z");
  EXPECT_EQ(combo->Items().Lines(), (std::vector<std::string>{"10", "25", "50"}));
  // Index 1 of "10", "25", "50" is "25", which the text has to show as well.
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "25");

  auto* grid = form.Find<TStringGrid>("sg_aco");
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_EQ(grid->ColWidths(1), 107);
  EXPECT_EQ(grid->Cells(1, 0), "ASTM A36");
  EXPECT_FALSE(grid->Options().Contains(goVertLine));

  auto* image = form.Find<TImage>("im_1");
  EXPECT_EQ(image->BoundsRect(), Bounds(10, 180, 3, 2)) << "AutoSize takes the picture's size";
  EXPECT_EQ(image->Picture().Pixel(1, 0), clRed);
  EXPECT_TRUE(form.Find<TImage>("im_2")->Picture().Empty());

  auto* upDown = form.Find<TUpDown>("UpDown1");
  auto* edit3 = form.Find<TEdit>("Edit3");
  // UpDown1 is created before Edit3, as the list of names shows, so this reference points forward
  // and can be resolved only once Edit3 exists.
  EXPECT_EQ(upDown->Associate(), edit3);
  EXPECT_EQ(upDown->Position(), 2);
  EXPECT_EQ(edit3->Text(), "2");
  // The up-down control stands directly at the right edge of its edit, wherever that edit is
  // placed.
  EXPECT_EQ(upDown->Left(), edit3->Left() + edit3->Width());

  ASSERT_NE(form.Menu(), nullptr);
  EXPECT_EQ(form.Menu()->Name(), "MainMenu1");
  TMenuItem* arquivo = form.Menu()->Items()->Items(0);
  EXPECT_EQ(arquivo->Caption(), "&Arquivo");
  EXPECT_EQ(arquivo->Items(0)->Name(), "Salvar1");
  EXPECT_EQ(arquivo->Items(0)->ShortCut(), "Ctrl+S");

  // FormCreate is the single entry expected, although loading gave texts, checked states and an
  // item index to controls, some of which have handlers.
  EXPECT_EQ(form.log, (std::vector<std::string>{"FormCreate"}))
      << "no event fires while loading: not the edit's OnChange, not the check box's or radio buttons' OnClick";
}

TEST_F(VclFormResource, HandlersAreBoundByNameToTheFormObject) {
  TDerivedForm form(nullptr);
  // Drops the FormCreate entry left by construction.
  form.log.clear();
  form.Find<TBitBtn>("bit_verificar")->Click();
  form.Find<TCheckBox>("cbx_rosca")->Toggle();  // its OnClick was detached by the derived resource
  // Checking cbx_vv releases cbx_vp, but the log gets one RadioClick, for cbx_vv: the button that
  // is released fires nothing.
  form.Find<TRadioButton>("cbx_vv")->SetChecked(true);
  form.Find<TMenuItem>("Salvar1")->Click();
  form.Find<TEdit>("Edit1")->SetText("300");
  EXPECT_EQ(form.log, (std::vector<std::string>{"Derived ButtonClick bit_verificar", "RadioClick cbx_vv", "Salvar1Click",
                                                "EditChange Edit1"}));

  // The form's OnKeyPress (KeyPreview) sees the key first and may swallow it.
  form.log.clear();
  auto* edit1 = form.Find<TEdit>("Edit1");
  // The edit holds "300" from above. The '5' passes the form, is logged by EditKeyPress and then
  // changes the text to "3005". The '!' becomes 0 in FormKeyPress, so it leaves neither an entry
  // nor a character.
  TypeKeys(*edit1, "5!");
  EXPECT_EQ(edit1->Text(), "3005");
  EXPECT_EQ(form.log, (std::vector<std::string>{"EditKeyPress 5", "EditChange Edit1"}));

  // The timer was disabled by the resource; enabled, it fires every 300 ms of the clock.
  form.log.clear();
  auto* timer = form.Find<TTimer>("Timer1");
  // More than three intervals pass while the timer is disabled, and none of them may fire or be
  // made up for later.
  services.Advance(1000);
  EXPECT_TRUE(form.log.empty());
  timer->SetEnabled(true);
  // 650 ms hold two whole intervals of 300, at 300 and 600; the remaining 50 fire nothing.
  services.Advance(650);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Timer1Timer", "Timer1Timer"}));
}

// ----- errors

struct ErrorCase {
  const char* what;
  const char* resource;  // written as TErr.form
  int line;
  const char* message;   // a part of the message after "<file>:<line>: "
};

TEST_F(VclFormResource, ErrorsNameFileAndLine) {
  // As a rule the line is that of the faulty statement. Where something is absent, as with a menu
  // item that has no Parent, it is the object's own line. Menu = E fails for its class and not for
  // a missing name, although E is declared one line later, so references are resolved after the
  // objects are read. The objects A and a clash, so names are compared without regard to case.
  const std::vector<ErrorCase> cases = {
      {"unknown class", "form TErr\nobject Foo1: TFoo\n", 2, "unknown class 'TFoo'"},
      {"unknown handler", "form TErr\nobject B: TButton\n  OnClick = Nope\n", 3, "unknown handler 'Nope' for OnClick"},
      {"handler that does not fit the event", "form TErr\nobject E: TEdit\n  OnKeyPress = Click\n", 3,
       "handler 'Click' does not fit OnKeyPress"},
      {"a line that is no property", "form TErr\nobject E: TEdit\n  Text \"x\"\n", 3, "expected '<Property> = <value>'"},
      {"text without its end", "form TErr\n  Caption = \"Pelvarn\n", 2, "text without its closing"},
      {"unknown property", "form TErr\nobject L: TLabel\n  ReadOnly = true\n", 3, "a TLabel has no property ReadOnly"},
      {"value of the wrong kind", "form TErr\nobject L: TLabel\n  Left = \"10\"\n", 3, "Left takes a whole number"},
      {"bad enumeration value", "form TErr\nobject L: TLabel\n  Alignment = taMiddle\n", 3, "Alignment takes one of"},
      {"bad colour", "form TErr\n\n  Color = azul\n", 3, "'azul' is no colour"},
      {"component named twice", "form TErr\nobject A: TEdit\nobject a: TLabel\n", 3, "exists already"},
      {"inherited name unknown", "form TErr\ninherited Edit9\n", 2, "no inherited component named 'Edit9'"},
      {"missing base resource", "# comment\nform TErr inherits TNothing\n", 2, "TNothing.form is not in the form folders"},
      {"parent that holds no controls", "form TErr\nobject L: TLabel\nobject E: TEdit\n  Parent = L\n", 4,
       "cannot hold controls"},
      {"unknown parent", "form TErr\nobject E: TEdit\n  Parent = Panel9\n", 3, "no component named 'Panel9'"},
      {"menu item without parent", "form TErr\nobject M: TMainMenu\nobject I: TMenuItem\n  Caption = \"x\"\n", 3,
       "a menu item needs Parent"},
      {"reference to a missing component", "form TErr\n  Menu = MainMenu9\nobject E: TEdit\n", 2,
       "no component named 'MainMenu9' for Menu"},
      {"reference to a component of another class", "form TErr\n  Menu = E\nobject E: TEdit\n", 2,
       "Menu must name a main menu"},
      {"'+=' on a property that is no list", "form TErr\nobject E: TEdit\n  Text += \"x\"\n", 3, "takes '=', not '+='"},
      {"name on a property line", "form TErr\nobject E: TEdit\n  Name = \"F\"\n", 3, "given on its 'object' line"},
      {"no form line", "object E: TEdit\n", 1, "must begin with 'form <FormClass>'"},
      {"tab sheet outside a page control", "form TErr\nobject P: TPanel\nobject T: TTabSheet\n  Parent = P\n", 4,
       "must be a page control"},
      {"cell with a missing text", "form TErr\nobject G: TStringGrid\n  Cells = 0, 1\n", 3, "Cells takes a column"},
      {"trailing comma", "form TErr\nobject C: TComboBox\n  Items = \"a\",\n", 3, "value is missing after the last ','"},
  };
  THandlerTable handlers;
  // The single known handler, and it has the notify signature. That lets OnKeyPress = Click fail
  // for its type, while Nope fails for its name.
  handlers.Add("Click", TNotifyEvent([](TObject*) {}));
  // An ofstream creates the file but not its folder, so the folder has to be there first.
  std::filesystem::create_directories(kOutput / "errors");
  // Takes the place of the fixture folder set in SetUp, so only the file written below can be
  // found.
  SetFormResourceFolders({kOutput / "errors"});
  for (const ErrorCase& c : cases) {
    const std::filesystem::path file = kOutput / "errors" / "TErr.form";
    {
      // The inner block closes the stream, which puts the whole text on disk before it is loaded.
      // Binary mode keeps each "\n" as it is on every platform, and trunc removes the previous
      // case's text.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << c.resource;
    }
    // A new form for each case, so that components made before one failure cannot clash with names
    // in the next.
    TForm form(nullptr);
    try {
      LoadFormResource(form, "TErr", handlers);
      // Reached only when loading did not throw. An exception of another type is not caught here
      // and ends the whole test, leaving the remaining cases unrun.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EFormResourceError& e) {
      EXPECT_EQ(e.File(), file.string()) << c.what;
      EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.what();
      const std::string prefix = file.string() + ":" + std::to_string(c.line) + ": ";
      EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    EXPECT_FALSE(form.Loading()) << c.what << ": the form is usable after a failed load";
  }
}

TEST_F(VclFormResource, ErrorInABaseResourceNamesTheBaseFile) {
  std::filesystem::create_directories(kOutput / "chain");
  // The files are written through temporary streams, which close at the end of their statement, so
  // each file is complete before it is loaded.
  SetFormResourceFolders({kOutput / "chain"});
  { std::ofstream(kOutput / "chain" / "TTop.form") << "form TTop inherits TMiddle\n"; }
  { std::ofstream(kOutput / "chain" / "TMiddle.form") << "form TMiddle\nobject E: TEdit\n  Widht = 5\n"; }
  TForm form(nullptr);
  try {
    LoadFormResource(form, "TTop", THandlerTable{});
    ADD_FAILURE() << "no error";
  } catch (const EFormResourceError& e) {
    EXPECT_EQ(std::filesystem::path(e.File()).filename(), "TMiddle.form");
    EXPECT_EQ(e.Line(), 3);
  }

  { std::ofstream(kOutput / "chain" / "TMiddle.form") << "form TMiddle inherits TTop\n"; }
  // TTop.form still inherits TMiddle, which now inherits TTop. Loading has to end in the exception
  // instead of following the circle without end.
  TForm again(nullptr);
  EXPECT_THROW(LoadFormResource(again, "TTop", THandlerTable{}), EFormResourceError) << "resources inheriting in a circle";

  TForm none(nullptr);
  try {
    LoadFormResource(none, "TMissing", THandlerTable{});
    ADD_FAILURE() << "no error";
  } catch (const EFormResourceError& e) {
    // Nothing was found, so there is no resource line to check; the test looks at the message
    // alone.
    EXPECT_NE(std::string(e.what()).find("no form resource for TMissing"), std::string::npos) << e.what();
  }
}

// A form made again from a resource that changed in between is made from the resource as it is
// now: each way of changing the file, a base resource's change, and a resource broken since.
TEST_F(VclFormResource, FormMadeAgainFollowsItsChangedResource) {
  namespace fs = std::filesystem;
  const fs::path folder = kOutput / "again";
  fs::create_directories(folder);
  SetFormResourceFolders({folder});
  const fs::path top = folder / "TTop.form", base = folder / "TBase2.form";
  const auto write = [](const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  };
  // Builds a new form on each call and puts both resources into one string: the caption comes from
  // TTop and the width from TBase2, as in "Um/300".
  const auto made = [] {
    TForm form(nullptr);
    LoadFormResource(form, "TTop", THandlerTable{});
    return form.Caption() + "/" + std::to_string(form.ClientWidth());
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"unchanged", [] {}, "Um/300"},
      {"rewritten with the same size and modification time",
       [&] {
         // "Do" is as long as "Um", so the size stays the same, and the old time is put back after
         // writing. A check of size and modification time alone would miss this change.
         const auto time = fs::last_write_time(top);
         write(top, "form TTop inherits TBase2\n  Caption = \"Do\"\n");
         fs::last_write_time(top, time);
       },
       "Do/300"},
      {"replaced by another file", [&] {
         // The new text is written under another name and then renamed over TTop.form, so the path
         // leads to a different file instead of one rewritten in place.
         write(folder / "novo.form", "form TTop inherits TBase2\n  Caption = \"Tres\"\n");
         fs::rename(folder / "novo.form", top);
       },
       "Tres/300"},
      {"its base changed", [&] { write(base, "form TBase2\n  ClientWidth = 280\n"); }, "Um/280"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Both files go back to the starting text in each round, so the cases do not build on one
    // another.
    write(top, "form TTop inherits TBase2\n  Caption = \"Um\"\n");
    write(base, "form TBase2\n  ClientWidth = 300\n");
    // Moves both times an hour back, so that a write in the next moment gets a clearly different
    // time even where file times are coarse.
    for (const fs::path& file : {top, base}) fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    // This first load matters for more than its result: it gives the loader the chance to keep
    // what it read, and the second load would expose an outdated copy.
    EXPECT_EQ(made(), "Um/300");
    c.apply();
    EXPECT_EQ(made(), c.expected);
  }
  // Um without quotes is no text value. The resource loaded well a moment ago, so an earlier
  // result used again would show up here as a missing exception.
  write(top, "form TTop inherits TBase2\n  Caption = Um\n");
  EXPECT_THROW(made(), EFormResourceError) << "a resource broken since it was last read";
}

TEST_F(VclFormResource, ResourceFilesAreFoundWithoutRegardToCase) {
  // Asserted because the next line dereferences the result, which is empty when nothing is found.
  ASSERT_TRUE(FindFormResource("tderived"));
  // The result carries the file's own spelling, not the one asked for.
  EXPECT_EQ(FindFormResource("tderived")->filename(), "TDerived.form");
  EXPECT_FALSE(FindFormResource("TNothing"));
  EXPECT_TRUE(FindPicture("FIG1.bmp"));
  EXPECT_FALSE(FindPicture("../forms/TBase.form")) << "no way out of the picture folder";
}

// A resource of the first folder that inherits from its own class changes the one it shadows in a
// later folder; alone, or in the last folder, it has nothing to inherit from.
TEST_F(VclFormResource, ResourceChangesTheOneOfItsClassItShadows) {
  const std::filesystem::path variante = kOutput / "variante", base = kOutput / "base";
  std::filesystem::create_directories(variante);
  std::filesystem::create_directories(base);
  { std::ofstream(base / "TCamada.form") << "form TCamada\n  ClientWidth = 300\nobject E: TEdit\n  Bounds = 1, 2, 30, 20\n"; }
  { std::ofstream(variante / "TCamada.form") << "form TCamada inherits TCamada\n  ClientWidth = 250\ninherited E\n  Enabled = false\n"; }

  // The order of the folders is the order of search, so variante shadows base. Its TCamada
  // inherits TCamada, which here means the next one along, in base. The width of 250 and the
  // disabled edit come from variante, while the edit itself and its width of 30 come from base.
  SetFormResourceFolders({variante, base});
  TForm form(nullptr);
  LoadFormResource(form, "TCamada", THandlerTable{});
  EXPECT_EQ(form.ClientWidth(), 250);
  // The cast gives null both when there is no E and when E is no TEdit, so the assertion below
  // covers either.
  auto* edit = dynamic_cast<TEdit*>(form.FindComponent("E"));
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->Enabled());
  EXPECT_EQ(edit->Width(), 30);

  // With base alone the same class name gives the unchanged form: width 300 and an enabled edit.
  SetFormResourceFolders({base});
  TForm programa(nullptr);
  LoadFormResource(programa, "TCamada", THandlerTable{});
  EXPECT_EQ(programa.ClientWidth(), 300);
  EXPECT_TRUE(dynamic_cast<TEdit*>(programa.FindComponent("E"))->Enabled());

  // With variante alone, its TCamada finds no later resource of that name to inherit from, so
  // loading throws. With base in front, base's own TCamada is taken, which inherits nothing, so
  // the width is 300 and variante has no effect.
  for (const std::vector<std::filesystem::path>& pastas : {std::vector{variante}, std::vector{base, variante}}) {
    SetFormResourceFolders(pastas);
    TForm sozinho(nullptr);
    // The number of folders tells the two setups apart: one folder must fail, two must load.
    if (pastas.size() == 1) {
      EXPECT_THROW(LoadFormResource(sozinho, "TCamada", THandlerTable{}), EFormResourceError);
    } else {
      LoadFormResource(sozinho, "TCamada", THandlerTable{});  // the base folder comes first: its own
      EXPECT_EQ(sozinho.ClientWidth(), 300);
    }
  }
}

}  // namespace
}  // namespace pelvarn::vcl
