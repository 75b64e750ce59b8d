// Components, controls and forms: ownership and creation order, names, tab order, alignment,
// focus, the form's frame, colours and fonts that follow the parent, and what observers hear.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "tests/platform/vcl/TestBitmap.h"

namespace pelvarn::vcl {
namespace {

int destroyedEdits = 0;

class CountedEdit : public TEdit {
 public:
  using TEdit::TEdit;
  ~CountedEdit() override { ++destroyedEdits; }
};

std::vector<std::string> Names(const TComponent& owner) {
  std::vector<std::string> names;
  for (int i = 0; i < owner.ComponentCount(); ++i) names.push_back(owner.Components(i)->Name());
  return names;
}

TEST(VclComponent, OwnerKeepsComponentsInCreationOrderAndFindsThemByName) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* edit2 = new TEdit(&form);
  edit2->SetName("Edit2");
  auto* timer = new TTimer(&form);
  timer->SetName("Timer1");
  auto* edit1 = new TEdit(&form);
  edit1->SetName("Edit1");
  EXPECT_EQ(Names(form), (std::vector<std::string>{"Edit2", "Timer1", "Edit1"}));
  EXPECT_EQ(edit1->ComponentIndex(), 2);
  EXPECT_EQ(form.FindComponent("edit1"), edit1) << "names compare without regard to case";
  EXPECT_EQ(form.Find<TEdit>("Timer1"), nullptr) << "Find gives only components of the class asked for";
  EXPECT_EQ(form.FindComponent("Edit9"), nullptr);
  EXPECT_EQ(edit1->ClassName(), "TEdit");
  EXPECT_EQ(timer->ClassName(), "TTimer");
  EXPECT_EQ(form.ClassName(), "TForm");

  EXPECT_THROW(edit1->SetName("EDIT2"), EComponentError) << "a name the owner has already";
  EXPECT_THROW(edit1->SetName("1Edit"), EComponentError) << "not an identifier";
  EXPECT_EQ(edit1->Name(), "Edit1");

  delete edit2;  // leaves its owner
  EXPECT_EQ(Names(form), (std::vector<std::string>{"Timer1", "Edit1"}));
}

// The owner finds a component by the name it has now: after a rename, a move to another owner,
// a removal and a destruction, under any case, and never by a name that is no identifier.
TEST(VclComponent, OwnerFindsComponentsByTheirPresentName) {
  ScriptedServices services;
  TForm form(nullptr);
  TForm other(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetName("Edit1");
  auto* label = new TLabel(&form);
  label->SetName("Rotulo");
  auto* timer = new TTimer(&form);
  timer->SetName("Timer1");
  edit->SetName("EditNovo");
  other.InsertComponent(label);
  form.RemoveComponent(timer);
  auto* unnamed = new TEdit(&form);
  struct Case {
    const TComponent& owner;
    const char* name;
    const TComponent* found;
  };
  const Case cases[] = {
      {form, "Edit1", nullptr},      {form, "editnovo", edit},     {form, "EDITNOVO", edit},
      {form, "Rotulo", nullptr},     {other, "ROTULO", label},     {form, "Timer1", nullptr},
      {form, "", nullptr},           {form, "Edit\xC3\xA7", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.owner.FindComponent(c.name), c.found) << c.name;
  unnamed->SetName("Edit1");
  EXPECT_EQ(form.FindComponent("EDIT1"), unnamed) << "the old name of a renamed component is free";
  EXPECT_THROW(unnamed->SetName("editNOVO"), EComponentError);
  delete edit;
  EXPECT_EQ(form.FindComponent("EditNovo"), nullptr);
  timer->SetName("EditNovo");
  form.InsertComponent(timer);
  EXPECT_EQ(form.FindComponent("editnovo"), timer);
}

TEST(VclComponent, DestroyingOwnerOrContainerDestroysWhatItHolds) {
  ScriptedServices services;
  destroyedEdits = 0;
  {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* inside = new CountedEdit(&form);
    inside->SetParent(panel);
    auto* outside = new CountedEdit(&form);
    outside->SetParent(&form);
    inside->SetFocus();
    ASSERT_EQ(form.ActiveControl(), inside);

    // A container destroys its children, whoever owns them, and the form forgets the focus.
    delete panel;
    EXPECT_EQ(destroyedEdits, 1);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.ControlCount(), 1);
  }
  EXPECT_EQ(destroyedEdits, 2);
}

TEST(VclComponent, FormDestroyRunsOnDestroyOnlyThroughFree) {
  ScriptedServices services;
  int destroyed = 0;
  auto* form = new TForm(nullptr);
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  TObject::Free(form);
  EXPECT_EQ(destroyed, 1);
}

TEST(VclComponent, TabOrderIsThePlaceInTheParentsTabList) {
  ScriptedServices services;
  TForm form(nullptr);
  std::vector<TEdit*> edits;
  for (int i = 0; i < 3; ++i) {
    edits.push_back(new TEdit(&form));
    edits.back()->SetParent(&form);
  }
  EXPECT_EQ(edits[0]->TabOrder(), 0);
  EXPECT_EQ(edits[2]->TabOrder(), 2);
  edits[2]->SetTabOrder(0);
  EXPECT_EQ(edits[2]->TabOrder(), 0);
  EXPECT_EQ(edits[0]->TabOrder(), 1);
  EXPECT_EQ(edits[1]->TabOrder(), 2);
  edits[2]->SetTabOrder(99);  // beyond the list: last
  EXPECT_EQ(edits[2]->TabOrder(), 2);

  // A tab order set before the control has a parent takes effect when it gets one.
  auto* late = new TEdit(&form);
  late->SetTabOrder(1);
  late->SetParent(&form);
  EXPECT_EQ(late->TabOrder(), 1);
  EXPECT_EQ(form.TabList()[1], late);
}

TEST(VclComponent, AlignedControlsShareTheParentsClientArea) {
  ScriptedServices services;
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  auto* top = new TPanel(&form);
  top->SetHeight(30);
  top->SetAlign(alTop);
  top->SetParent(&form);
  auto* bottom = new TStatusBar(&form);  // alBottom by itself, 19 high
  bottom->SetParent(&form);
  auto* left = new TPanel(&form);
  left->SetWidth(50);
  left->SetAlign(alLeft);
  left->SetParent(&form);
  auto* client = new TPanel(&form);
  client->SetAlign(alClient);
  client->SetParent(&form);
  EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 30));
  EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 81, 200, 19));
  EXPECT_EQ(left->BoundsRect(), Bounds(0, 30, 50, 51));
  EXPECT_EQ(client->BoundsRect(), Bounds(50, 30, 150, 51));

  form.SetClientWidth(300);
  EXPECT_EQ(client->BoundsRect(), Bounds(50, 30, 250, 51));
  top->Hide();  // a hidden aligned control takes no room
  EXPECT_EQ(client->BoundsRect(), Bounds(50, 0, 250, 81));

  // Children of a panel align inside its bevel.
  auto* inner = new TPanel(&form);
  inner->SetAlign(alClient);
  inner->SetParent(client);
  EXPECT_EQ(inner->BoundsRect(), Bounds(1, 1, 248, 79));
}

TEST(VclComponent, FormFrameFollowsBorderAndMenu) {
  ScriptedServices services;
  TForm form(nullptr);
  form.SetClientWidth(914);
  form.SetClientHeight(600);
  EXPECT_EQ(form.Width(), 914 + 6);
  EXPECT_EQ(form.Height(), 600 + 6 + 19);
  auto* menu = new TMainMenu(&form);
  form.SetMenu(menu);
  EXPECT_EQ(form.Height(), 600 + 6 + 19 + 19);
  EXPECT_EQ(form.ClientHeight(), 600);
  delete menu;
  EXPECT_EQ(form.Menu(), nullptr);
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  EXPECT_EQ(form.Width(), 914);
  form.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(form.ClientWidth(), 500);
}

TEST(VclComponent, ScreenCentredFormIsPlacedInTheWorkAreaWhenShown) {
  ScriptedServices services;
  services.SetWorkArea(TRect{0, 0, 1280, 800});
  TForm form(nullptr);
  form.SetClientWidth(914);
  form.SetClientHeight(600);
  form.SetPosition(poScreenCenter);
  form.Show();
  EXPECT_EQ(form.Left(), (1280 - 920) / 2);
  EXPECT_EQ(form.Top(), (800 - 625) / 2);
}

TEST(VclComponent, ColourAndFontFollowTheParentUntilSetOwnValue) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetParentColor(true);
  auto* label = new TLabel(&form);
  label->SetParent(panel);
  auto* edit = new TEdit(&form);
  edit->SetParent(panel);
  form.SetColor(clWhite);
  form.Font().SetColor(clNavy);
  EXPECT_EQ(panel->Color(), clWhite);
  EXPECT_EQ(label->Color(), clWhite) << "label -> panel -> form";
  EXPECT_EQ(edit->Color(), clWindow) << "an edit keeps its own colour";
  EXPECT_EQ(label->Font().Color(), clNavy);
  EXPECT_EQ(edit->Font().Color(), clNavy);

  edit->Font().SetColor(clBlue);
  EXPECT_FALSE(edit->ParentFont());
  form.Font().SetColor(clRed);
  EXPECT_EQ(edit->Font().Color(), clBlue);
  EXPECT_EQ(label->Font().Color(), clRed);
  label->SetColor(clYellow);
  form.SetColor(clGray);
  EXPECT_EQ(label->Color(), clYellow);
  EXPECT_EQ(panel->Color(), clGray);
}

TEST(VclComponent, FocusOnlyForControlsThatCanTakeIt) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  auto* edit = new TEdit(&form);
  edit->SetParent(panel);
  auto* other = new TEdit(&form);
  other->SetParent(&form);
  auto* stray = new TEdit(nullptr);  // on no form
  EXPECT_TRUE(edit->CanFocus());
  EXPECT_FALSE(stray->CanFocus());
  panel->SetEnabled(false);
  EXPECT_FALSE(edit->CanFocus()) << "a disabled parent";
  edit->SetFocus();
  EXPECT_EQ(form.ActiveControl(), nullptr);
  panel->SetEnabled(true);
  edit->SetFocus();
  EXPECT_TRUE(edit->Focused());
  panel->Hide();  // the focused control can no longer have the focus
  EXPECT_EQ(form.ActiveControl(), nullptr);
  other->SetFocus();
  form.SetActiveControl(stray);
  EXPECT_EQ(form.ActiveControl(), other) << "a control of no form is refused";
  delete stray;
}

class Recorder : public TFormObserver {
 public:
  std::vector<std::string> events;
  void ComponentInserted(TComponent& c) override { events.push_back("inserted " + c.Name()); }
  void ComponentRemoved(TComponent& c) override { events.push_back("removed " + c.Name()); }
  void PropertyChanged(TComponent& c, TProperty p) override {
    if (p == TProperty::Text) events.push_back("text " + c.Name());
    if (p == TProperty::Checked) events.push_back("checked " + c.Name());
    if (p == TProperty::Bounds) events.push_back("bounds " + c.Name());
  }
  void FocusChanged(TWinControl* c) override { events.push_back("focus " + (c ? c->Name() : std::string("none"))); }
  void FormLoaded(TForm&) override { events.push_back("loaded"); }
  void FormDestroying(TForm&) override { events.push_back("destroying"); }
};

TEST(VclComponent, ObserverHearsChangesOfTheFormAndItsControlsAndMenus) {
  ScriptedServices services;
  Recorder recorder;
  {
    TForm form(nullptr);
    form.AddObserver(&recorder);
    auto* edit = new TEdit(&form);
    edit->SetName("Edit1");
    edit->SetText("not on the form yet");  // nobody hears a control outside the form
    edit->SetParent(&form);
    edit->SetText("12");
    edit->SetText("12");  // no change, no notification
    edit->SetFocus();
    auto* menu = new TMainMenu(&form);
    auto* item = new TMenuItem(&form);
    item->SetName("Salvar1");
    menu->Items()->Add(item);
    item->SetChecked(true);
    delete edit;
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"inserted Edit1", "text Edit1", "focus Edit1",
                                                          "inserted Salvar1", "checked Salvar1", "focus none",
                                                          "removed Edit1"}));
    recorder.events.clear();
  }
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"destroying"}));
}

TEST(VclComponent, StringListTextCommaTextAndValues) {
  TStringList list;
  list.SetText("a\r\nb\nc");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Text(), "a\nb\nc\n");
  list.SetCommaText("um,\"dois tres\",\"a \"\"b\"\"\" quatro");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"um", "dois tres", "a \"b\"", "quatro"}));
  EXPECT_EQ(list.CommaText(), "um,\"dois tres\",\"a \"\"b\"\"\",quatro");
  EXPECT_EQ(list.IndexOf("DOIS TRES"), 1);
  list.Clear();
  list.SetValue("Fy", "250");
  list.SetValue("fu", "400");
  list.SetValue("FY", "345");
  EXPECT_EQ(list.Values("fy"), "345");
  EXPECT_EQ(list.Count(), 2);
  list.SetValue("fu", "");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_THROW(list.Strings(5), EListError);
  EXPECT_TRUE(SameText("AÇO", "aço"));
}

// FoldedText is the key of SameText: two texts fold alike exactly when SameText holds, also for
// the multiplication sign, a broken UTF-8 byte, letters beyond Latin-1 that neither folds, and
// ASCII beginnings that differ only in case before a letter that is not ASCII.
TEST(VclComponent, FoldedTextIsEqualExactlyWhenSameTextHolds) {
  const char* textos[] = {"Aço", "AÇO", "aço", "aÇo ", "ACO", "×", "÷", "\xC3", "\xC3\xA7", "\xE7", "Ω", "ω", "Viga 1",
                          "VIGA 1", "viga 10", "Viga Ç", "VIGA ç", "viga ×", "Vig", ""};
  for (const char* a : textos) {
    for (const char* b : textos) {
      SCOPED_TRACE(std::string(a) + " / " + b);
      EXPECT_EQ(FoldedText(a) == FoldedText(b), SameText(a, b));
    }
  }
}

// A name index finds what IndexOfName and Values find: the first line of a name in any case, a
// line without '=' holding no name, an empty name before '='.
TEST(VclComponent, NameIndexFindsTheFirstLineOfANameAsTheList) {
  const TStrings list{"0tipo=T", "Aço=A36", "0TIPO=L", "sem igual", "=vazio", "AÇO=A572", "1tipo=", "x=a=b"};
  const TNameIndex index(list);
  for (const char* name : {"0tipo", "0Tipo", "aço", "AÇO", "sem igual", "", "1tipo", "x", "x=a", "2tipo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(index.IndexOfName(name), list.IndexOfName(name));
    EXPECT_EQ(index.Values(name), list.Values(name));
  }
}

// A list indexed after another whose lines begin with the same names (a copy with other values,
// or with lines added at its end) is answered from its own lines; one whose names differ anywhere
// (a name, its case, a line without '=' in another place, one line fewer) is indexed anew, so that
// each finds what its own IndexOfName and Values find.
TEST(VclComponent, NameIndexOfAListWithTheNamesOfAnotherFindsItsOwnLines) {
  const TStrings first{"0vao=6000", "cfg_desenho=1 / 2", "sem igual", "0VAO=1", "1vao=7000"};
  struct Caso {
    const char* nome;
    TStrings list;
  };
  const Caso casos[] = {
      {"the same names, other values", {"0vao=1e308", "cfg_desenho=2 / 2", "sem igual", "0VAO=", "1vao=8000"}},
      {"a name in another case", {"0VAO=9", "cfg_desenho=2 / 2", "sem igual", "0vao=1", "1vao=7000"}},
      {"a line without '=' that has one",
       {"0vao=6000", "cfg_desenho=1 / 2", "sem=igual", "0VAO=1", "1vao=7000"}},
      {"a name ending where another line's does not", {"0vao=6000", "cfg_desenho=1 / 2", "sem igual", "0VAO=1", "1va=o"}},
      {"lines added, one of a name there already",
       {"0vao=6000", "cfg_desenho=1 / 2", "sem igual", "0VAO=1", "1vao=7000", "0tipo=T", "1VAO=2", "sem"}},
      {"one line fewer", {"0vao=6000", "cfg_desenho=1 / 2", "sem igual", "0VAO=1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NameIndexOf(first).Values("0vao"), "6000");
    const TNameIndex& index = NameIndexOf(c.list);
    for (const char* name : {"0vao", "0Vao", "cfg_desenho", "sem igual", "sem", "1vao", "1va", "0tipo"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(index.IndexOfName(name), c.list.IndexOfName(name));
      EXPECT_EQ(index.Values(name), c.list.Values(name));
    }
  }
}

// A copy of an indexed list shares its names without reading them; each change after the copy
// (a renamed line, lines inserted, deleted, exchanged or moved, lines set anew, a copy of a list
// with lines added and then renamed) must leave the copy answered from its own lines, whatever
// index of the first list or of a copy before it was taken.
TEST(VclComponent, NameIndexOfACopyChangedAfterwardsFindsItsOwnLines) {
  const TStrings first{"0vao=6000", "cfg_desenho=1 / 2", "sem igual", "0VAO=1", "1vao=7000"};
  struct Caso {
    const char* nome;
    std::function<void(TStrings&)> muda;
  };
  const Caso casos[] = {
      {"a value put under its name", [](TStrings& l) { l.Put(1, "cfg_desenho=2 / 2"); }},
      {"a line added", [](TStrings& l) { l.Add("0tipo=T"); }},
      {"a line renamed", [](TStrings& l) { l.Put(0, "1vao=5"); }},
      {"a name's case changed", [](TStrings& l) { l.Put(3, "0vao=2"); }},
      {"a line without '=' given one", [](TStrings& l) { l.Put(2, "sem=igual"); }},
      {"a line inserted", [](TStrings& l) { l.Insert(0, "1vao=1"); }},
      {"the first line deleted", [](TStrings& l) { l.Delete(0); }},
      {"two lines exchanged", [](TStrings& l) { l.Exchange(0, 4); }},
      {"a line moved", [](TStrings& l) { l.Move(4, 0); }},
      {"cleared and filled", [](TStrings& l) { l.Clear(), l.Add("1vao=3"), l.Add("0vao=4"); }},
      {"set anew", [](TStrings& l) { l.SetText("1vao=9\n0vao=8\nsem igual\n"); }},
      {"lines added, then a copy of it renamed",
       [](TStrings& l) {
         l.Add("0tipo=T");
         TStrings copia = l;
         (void)NameIndexOf(copia).Values("0tipo");
         copia.Put(5, "0vao=3");
         l = copia;
       }},
      {"a line added, one before it renamed", [](TStrings& l) { l.Add("0tipo=T"), l.Put(4, "0tipo=L"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NameIndexOf(first).Values("0vao"), "6000");
    TStrings antes = first;
    EXPECT_EQ(NameIndexOf(antes).Values("1vao"), "7000");
    TStrings list = antes;
    c.muda(list);
    const TNameIndex& index = NameIndexOf(list);
    for (const char* name : {"0vao", "0Vao", "cfg_desenho", "sem igual", "sem", "1vao", "0tipo"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(index.IndexOfName(name), list.IndexOfName(name));
      EXPECT_EQ(index.Values(name), list.Values(name));
    }
  }
}

// After a mark, the lines kept are those before the first line changed in any way (its value
// too), all of them for lines added at the end, none for lines set anew; a swap carries the marks
// and the lines, and a copy is not marked.
TEST(VclComponent, LinesKeptSinceTheMarkEndAtTheFirstLineChanged) {
  struct Caso {
    const char* nome;
    std::function<void(TStrings&)> muda;
    std::size_t mantidas;
  };
  const Caso casos[] = {
      {"nothing", [](TStrings&) {}, 4},
      {"the same line put again", [](TStrings& l) { l.Put(1, "b=2"); }, 4},
      {"a value put under its name", [](TStrings& l) { l.Put(2, "c=9"); }, 2},
      {"lines added", [](TStrings& l) { l.Add("e=5"), l.Add("f=6"); }, 4},
      {"a line added, then the last taken off", [](TStrings& l) { l.Add("e=5"), l.Delete(4), l.Delete(3); }, 3},
      {"a line inserted", [](TStrings& l) { l.Insert(1, "x=0"); }, 1},
      {"two lines exchanged", [](TStrings& l) { l.Exchange(3, 2); }, 2},
      {"a line moved", [](TStrings& l) { l.Move(3, 1); }, 1},
      {"cleared", [](TStrings& l) { l.Clear(); }, 0},
      {"assigned", [](TStrings& l) { l = TStrings{"a=1", "b=2", "c=3", "z=4"}; }, 0},
      {"set anew", [](TStrings& l) { l.SetText("a=1\nb=2\n"); }, 0},
      {"swapped out and back", [](TStrings& l) { TStrings outra; outra.Swap(l), outra.Add("e=5"), l.Swap(outra); }, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TStrings list{"a=1", "b=2", "c=3", "d=4"};
    list.MarkLines();
    c.muda(list);
    EXPECT_EQ(list.LinesKeptSinceMark(), c.mantidas);
  }
  TStrings marcada{"a=1"};
  marcada.MarkLines();
  EXPECT_EQ(TStrings(marcada).LinesKeptSinceMark(), 0u);
}

TEST(VclComponent, ColoursReadAndWriteAsTheClassLibrary) {
  EXPECT_EQ(ColorToString(clBlue), "clBlue");
  EXPECT_EQ(ColorToString(clWindowText), "clWindowText");
  EXPECT_EQ(ColorToString(10469248), "$009FBF80");
  EXPECT_EQ(StringToColor("CLBLUE"), clBlue);
  EXPECT_EQ(StringToColor("10469248"), 10469248);
  EXPECT_EQ(StringToColor("$00FF0000"), clBlue);
  EXPECT_EQ(StringToColor("clLtGray"), clSilver);
  EXPECT_THROW(StringToColor("azul"), EConvertError);
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clRed), clRed);
}

TEST(VclComponent, StringGridKeepsCellsBeyondItsSize) {
  ScriptedServices services;
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->SetRowCount(3);
  grid->SetCells(0, 2, "Tala");
  grid->SetCells(0, 7, "beyond");
  grid->SetRowCount(1);
  grid->SetRowCount(4);
  EXPECT_EQ(grid->Cells(0, 2), "Tala");
  EXPECT_EQ(grid->Cells(0, 7), "beyond");
  EXPECT_EQ(grid->Cells(3, 3), "");
  EXPECT_THROW(grid->Cells(-1, 0), EListError);
  EXPECT_THROW(grid->SetRow(4), EInvalidOperation);
  grid->SetDefaultRowHeight(20);
  EXPECT_EQ(grid->RowHeights(0), 20);
}

TEST(VclComponent, PictureReadsBitmapSizeAndPixels) {
  std::filesystem::path dir = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "vcl_picture";
  testing::WriteBitmap(dir / "p.bmp", 3, 2, {clWhite, clBlack, clNavy, clRed, clBlue, 10469248});
  TPicture picture;
  picture.LoadFromFile(dir / "p.bmp");
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.Pixel(0, 0), clWhite);
  EXPECT_EQ(picture.Pixel(2, 0), clNavy);
  EXPECT_EQ(picture.Pixel(0, 1), clRed);
  EXPECT_EQ(picture.Pixel(2, 1), 10469248);
  EXPECT_EQ(picture.Pixel(3, 0), std::nullopt);
  EXPECT_THROW(picture.LoadFromFile(dir / "missing.bmp"), EFOpenError);
  EXPECT_EQ(picture.Width(), 3) << "a failed load leaves the picture as it was";
}

// Loading a file a picture holds already must still show the file as it is on disk: each way of
// changing it between two loads gives the new picture, and every load tells the control.
TEST(VclComponent, PictureLoadedAgainShowsTheFileAsItIsNow) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(PELVARN_TEST_OUTPUT_DIR) / "vcl_picture_again";
  fs::remove_all(dir);
  const fs::path file = dir / "p.bmp";
  struct Case {
    const char* change;
    std::function<void()> apply;  // between the two loads
    int width;
    TColor corner;
  };
  const std::vector<Case> cases = {
      {"unchanged", [] {}, 2, clRed},
      {"rewritten larger", [&] { testing::WriteBitmap(file, 3, 1, {clBlue, clBlue, clBlue}); }, 3, clBlue},
      {"rewritten with the same size and modification time",
       [&] {
         const auto time = fs::last_write_time(file);
         testing::WriteBitmap(file, 2, 1, {clLime, clLime});
         fs::last_write_time(file, time);
       },
       2, clLime},
      {"replaced by another file of the same size and time",
       [&] {
         const auto time = fs::last_write_time(file);
         testing::WriteBitmap(dir / "other.bmp", 2, 1, {clNavy, clNavy});
         fs::last_write_time(dir / "other.bmp", time);
         fs::rename(dir / "other.bmp", file);
       },
       2, clNavy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    testing::WriteBitmap(file, 2, 1, {clRed, clRed});
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&changes] { ++changes; };
    picture.LoadFromFile(file);
    c.apply();
    picture.LoadFromFile(file);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Pixel(0, 0), c.corner);
  }
  // Colours asked for after the file changed are not those of the picture loaded: none.
  testing::WriteBitmap(file, 2, 1, {clRed, clRed});
  TPicture picture;
  picture.LoadFromFile(file);
  testing::WriteBitmap(file, 3, 1, {clBlue, clBlue, clBlue});
  EXPECT_EQ(picture.Pixel(0, 0), std::nullopt);
  picture.LoadFromFile(file);
  EXPECT_EQ(picture.Pixel(1, 0), clBlue);
}

}  // namespace
}  // namespace pelvarn::vcl
