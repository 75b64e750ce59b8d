// The chooser window, driven as a person would drive it: typing into the search box, picking a
// row, typing dimensions, pressing OK or Cancel.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <chrono>
#include <cstdio>

#include "radevavu/ChooserDialog.h"
#include "tests/radevavu/RadevavuTestApp.h"

namespace pelvarn::radevavu {
namespace {

// Opens a ChooserDialog over a real Catalogue, works its controls by object name, and reads back
// the rows, labels, result and choice() that follow. The dialog has a table page and a typed page,
// and the text passed to its constructor decides which one opens and what is filled in. No test
// runs the dialog's own event loop: setText and click act at once, and events are processed by
// hand only where painting is timed. The fixture calls test::App() before any widget is built, and
// skips every test here when the rolled table is absent. L fills the dimension slots a profile
// does not use.
constexpr float L = kLackingDimension;

// Adds the end mark that closes the code list, so {24, 26} is read as exactly those two families,
// in that order.
Catalogue ForFamilies(std::vector<int> codes) {
  codes.push_back(kFamilyListEnd);
  return Catalogue(ReadFamilyList(codes.data()), RolledRows(), RolledTableAvailable());
}

// Searches the whole widget tree, so controls inside either tab page are found from the dialog
// itself. EXPECT reports a missing name but does not stop the caller, which then receives null.
template <class W>
W* Child(QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Reads the model behind the view, so rows scrolled out of sight count too, and rows the filter
// removed do not.
std::vector<std::string> ShownNames(QWidget& dialog) {
  QTreeView* list = Child<QTreeView>(dialog, "lista");
  std::vector<std::string> names;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    names.push_back(list->model()->index(row, 0).data().toString().toStdString());
  }
  return names;
}

// Goes to column 0 because the current cell may lie in another column. With no current row the
// invalid index yields an empty string.
std::string CurrentName(QWidget& dialog) {
  return Child<QTreeView>(dialog, "lista")->currentIndex().siblingAtColumn(0).data().toString().toStdString();
}

void ClickOk(QWidget& dialog) { Child<QPushButton>(dialog, "ok")->click(); }

class RadevavuChooser : public ::testing::Test {
 protected:
  // The application comes first, as Qt widgets cannot be created without one. A skip here keeps
  // the test body from running at all.
  void SetUp() override {
    test::App();
    if (!RolledTableAvailable()) GTEST_SKIP() << "built without the shape file";
  }
};

// Each keystroke filters the whole list and the window shows the result before the next one;
// measured with the window on screen, the repaint included. The word is typed three times and the
// best of the three runs counts, so that a busy machine does not decide the result.
TEST_F(RadevavuChooser, SearchBoxFiltersTheWholeListAtEachKeystroke) {
  const Catalogue catalogue(ReadFamilyList(nullptr), RolledRows(), true);
  ChooserDialog dialog(catalogue, "");
  dialog.show();
  // Gets the first painting done now, so that it is not charged to the first keystroke.
  QApplication::processEvents();
  QLineEdit* search = Child<QLineEdit>(dialog, "procurar");
  EXPECT_EQ(ShownNames(dialog).size(), catalogue.listed().size());

  using Clock = std::chrono::steady_clock;
  // The lower-case w and capital X differ from the listed name on purpose, since the search
  // ignores case.
  const std::string typed = "w 310 X 38.7";
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    search->clear();
    // Each run starts from the full list again, and the repaint after clearing stays outside the
    // timed span.
    QApplication::processEvents();
    Clock::duration slowest{};
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      const auto start = Clock::now();
      search->setText(QString::fromStdString(typed.substr(0, n)));
      // The repaint is queued by setText and carried out here, so it falls inside the measured
      // time.
      QApplication::processEvents();
      slowest = std::max(slowest, Clock::now() - start);
      // Checked after the clock has stopped. Each row still shown must contain the typed prefix
      // once both are turned into search keys.
      for (const std::string& name : ShownNames(dialog)) {
        ASSERT_NE(SearchKey(name).find(SearchKey(typed.substr(0, n))), std::string::npos) << name;
      }
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(slowest).count());
  }
  std::printf("chooser window, %zu listed profiles: slowest keystroke with repaint %.3f ms\n",
              catalogue.listed().size(), best);
  RecordProperty("slowest_keystroke_ms", std::to_string(best));
#if !defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers every allocation is tracked and the time says nothing of the window's.
  EXPECT_LT(best, 16.0);
#endif
  // The full text leaves a single row, and that row becomes current without a click.
  EXPECT_EQ(ShownNames(dialog), std::vector<std::string>{"W 310 x 38.7"});
  EXPECT_EQ(CurrentName(dialog), "W 310 x 38.7");

  search->setText("");
  EXPECT_EQ(ShownNames(dialog).size(), catalogue.listed().size());
  EXPECT_EQ(CurrentName(dialog), "W 310 x 38.7");  // the selection survives the filter
}

TEST_F(RadevavuChooser, FamilyFilterNarrowsTheList) {
  const Catalogue catalogue = ForFamilies({38, 40, 24});
  ChooserDialog dialog(catalogue, "");
  QComboBox* family = Child<QComboBox>(dialog, "familiaTabela");
  ASSERT_EQ(family->count(), 4);  // all, then the caller's families in its order
  EXPECT_EQ(family->itemText(3).toStdString(), "Cantoneira laminada");
  family->setCurrentIndex(3);
  // Finding "LLM " at position 0 is a test for a prefix. The blank in it keeps out the unequal
  // angles, which begin with LLMD.
  for (const std::string& name : ShownNames(dialog)) ASSERT_EQ(name.rfind("LLM ", 0), 0u) << name;
  // The search and the family filter apply together, and no rolled angle contains W 310. Going
  // back to the first family entry below brings rows back while the search text stays.
  Child<QLineEdit>(dialog, "procurar")->setText("W 310");
  EXPECT_TRUE(ShownNames(dialog).empty());
  family->setCurrentIndex(0);
  EXPECT_FALSE(ShownNames(dialog).empty());
}

TEST_F(RadevavuChooser, OkTakesTheSelectedProfileAndCancelTakesNothing) {
  const Catalogue catalogue = ForFamilies({38, 40, 41, 42, 43});
  {
    ChooserDialog dialog(catalogue, "W 310 x 38.7");
    EXPECT_EQ(CurrentName(dialog), "W 310 x 38.7");
    // The details label must show the table's flange thickness, the third of the dimensions
    // checked below.
    EXPECT_NE(Child<QLabel>(dialog, "detalhes")->text().indexOf("tf = 9.65 mm"), -1);
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.choice());
    EXPECT_EQ(dialog.choice()->designation, "W 310 x 38.7");
    EXPECT_EQ(dialog.choice()->dims, (std::array<float, 5>{310, 165, 9.65f, 5.84f, L}));
    EXPECT_EQ(AreaText(dialog.choice()->areaCm2), "49.4");
  }
  {
    ChooserDialog dialog(catalogue, "W 310 x 38.7");
    Child<QPushButton>(dialog, "cancelar")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The profile given at opening was already selected, yet Cancel must not hand it back as a
    // choice.
    EXPECT_FALSE(dialog.choice());
  }
  {
    // A search that leaves nothing: OK explains and the window stays open.
    ChooserDialog dialog(catalogue, "");
    Child<QLineEdit>(dialog, "procurar")->setText("no such profile");
    ClickOk(dialog);
    // A dialog that has not been closed also reports Rejected, Qt's initial result, so the test
    // can only say that it was not accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Child<QLabel>(dialog, "mensagem")->text().toStdString(), "Escolha um perfil da lista.");
  }
}

TEST_F(RadevavuChooser, TypedPageShowsTheDesignationAndAreaAsTheyAreTyped) {
  const Catalogue catalogue = ForFamilies({38, 40, 41, 42, 43});
  ChooserDialog dialog(catalogue, "");
  // The window must be shown, because isVisible is false for every control of a hidden window and
  // the check on dim4 would then prove nothing.
  dialog.show();
  QTabWidget* tabs = Child<QTabWidget>(dialog, "abas");
  // Controls on a tab page that is not current are not visible either, so the typed page is
  // brought to the front first.
  tabs->setCurrentWidget(Child<QWidget>(dialog, "dimensoes"));
  QComboBox* family = Child<QComboBox>(dialog, "familiaDigitada");
  ASSERT_EQ(family->count(), 3);
  family->setCurrentIndex(0);  // PS
  const char* values[] = {"500", "250", "12,5", "6.3"};
  // The boxes take d, bf, tf and tw in that order. The value "12,5" shows that a decimal comma is
  // accepted as well as a point.
  for (int i = 0; i < 4; ++i) Child<QLineEdit>(dialog, ("dim" + std::to_string(i)).c_str())->setText(values[i]);
  // PS needs four dimensions, so the fifth box stays hidden.
  EXPECT_FALSE(Child<QLineEdit>(dialog, "dim4")->isVisible());
  EXPECT_EQ(Child<QLabel>(dialog, "designacao")->text().toStdString(), "Designação: PS 500 x 250 x 12.5 x 6.3");
  EXPECT_EQ(Child<QLabel>(dialog, "area")->text().toStdString(), "Área: 92.425 cm²");

  // Flanges thicker than half the depth: refused with the reason, the window stays open.
  Child<QLineEdit>(dialog, "dim2")->setText("300");
  // With tf = 300 the flanges need 2 × 300 = 600 mm of a 500 mm depth. The designation gives way
  // to a dash at once, before OK is pressed.
  EXPECT_EQ(Child<QLabel>(dialog, "designacao")->text().toStdString(), "Designação: —");
  ClickOk(dialog);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Child<QLabel>(dialog, "mensagem")->text().toStdString(), "d deve ser maior que 2 × tf.");

  Child<QLineEdit>(dialog, "dim2")->setText("12.5");
  // The values are not typed again, so changing the family must keep what the boxes hold.
  family->setCurrentIndex(1);  // CS, same dimensions
  ClickOk(dialog);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.choice());
  // The series name carries a mass in place of the thicknesses: 92.425 cm² × 0.785 is about 72.55
  // kg/m, rounded to 73. The exact thicknesses survive only in dims.
  EXPECT_EQ(dialog.choice()->designation, "CS 500 x 73");
  EXPECT_EQ(dialog.choice()->dims, (std::array<float, 5>{500, 250, 12.5f, 6.3f, L}));
}

TEST_F(RadevavuChooser, PairOfRolledAnglesTakesItsSpacing) {
  const Catalogue catalogue = ForFamilies({24, 26});
  ChooserDialog dialog(catalogue, "");
  dialog.show();
  QLineEdit* spacing = Child<QLineEdit>(dialog, "espacamento");
  // This text also occurs inside "2LLM 76 x 6.4", so both rows pass the filter, and the single
  // angle has to be the current one.
  Child<QLineEdit>(dialog, "procurar")->setText("LLM 76 x 6.4");
  EXPECT_EQ(CurrentName(dialog), "LLM 76 x 6.4");
  EXPECT_FALSE(spacing->isVisible());
  Child<QLineEdit>(dialog, "procurar")->setText("2LLM 76 x 6.4");
  EXPECT_EQ(CurrentName(dialog), "2LLM 76 x 6.4");
  // The spacing box follows the selected row: hidden for a single angle, shown for a pair.
  EXPECT_TRUE(spacing->isVisible());

  // An empty spacing is refused rather than taken as zero.
  ClickOk(dialog);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Child<QLabel>(dialog, "mensagem")->text().toStdString(),
            "Digite para B um valor que não seja negativo.");
  spacing->setText("9,5");
  ClickOk(dialog);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.choice());
  // The comma typed in the box comes out as a point, and the spacing is added to the listed name
  // and fills the fifth dimension.
  EXPECT_EQ(dialog.choice()->designation, "2LLM 76 x 6.4 x 9.5");
  EXPECT_EQ(dialog.choice()->dims, (std::array<float, 5>{76.2f, L, L, 6.35f, 9.5f}));
  EXPECT_EQ(AreaText(dialog.choice()->areaCm2), "18.58");
}

TEST_F(RadevavuChooser, OpensOnTheCallersProfile) {
  const Catalogue catalogue = ForFamilies({26, 41, 42, 40});
  {
    ChooserDialog dialog(catalogue, "2LLM 76 x 6.4 x 10");
    EXPECT_EQ(Child<QTabWidget>(dialog, "abas")->currentWidget()->objectName(), "tabela");
    // The caller's text is taken apart: the listed name selects the row, and the trailing 10 goes
    // into the spacing box.
    EXPECT_EQ(CurrentName(dialog), "2LLM 76 x 6.4");
    EXPECT_EQ(Child<QLineEdit>(dialog, "espacamento")->text(), "10");
  }
  {
    ChooserDialog dialog(catalogue, "PS 500 x 250 x 12.5 x 6.3");
    EXPECT_EQ(Child<QTabWidget>(dialog, "abas")->currentWidget()->objectName(), "dimensoes");
    EXPECT_EQ(Child<QComboBox>(dialog, "familiaDigitada")->currentText().toStdString(), "PS soldado");
    EXPECT_EQ(Child<QLineEdit>(dialog, "dim2")->text(), "12.5");
    // Pressing OK without touching anything must give back the same designation the dialog was
    // opened with.
    ClickOk(dialog);
    ASSERT_TRUE(dialog.choice());
    EXPECT_EQ(dialog.choice()->designation, "PS 500 x 250 x 12.5 x 6.3");
  }
  {
    // A series name opens its family, its dimensions still to be typed.
    ChooserDialog dialog(catalogue, "CS 300 x 62");
    EXPECT_EQ(Child<QTabWidget>(dialog, "abas")->currentWidget()->objectName(), "dimensoes");
    EXPECT_EQ(Child<QComboBox>(dialog, "familiaDigitada")->currentText().toStdString(), "CS soldado");
    // Even the 300 is not filled in, because the name as a whole does not give the profile's
    // dimensions.
    EXPECT_EQ(Child<QLineEdit>(dialog, "dim0")->text(), "");
  }
  {
    ChooserDialog dialog(catalogue, "Selecionar perfil");
    EXPECT_EQ(Child<QTabWidget>(dialog, "abas")->currentWidget()->objectName(), "tabela");
    // This dialog is never shown, so isVisible would be false whatever the label's state.
    // isVisibleTo asks whether the label would appear if the dialog were shown.
    EXPECT_FALSE(Child<QLabel>(dialog, "nota")->isVisibleTo(&dialog));
  }
}

}  // namespace
}  // namespace pelvarn::radevavu
