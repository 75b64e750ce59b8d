// A build without the shape file: the table is empty, the chooser says so and offers only the
// families typed by their dimensions.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "radevavu/ChooserDialog.h"
#include "tests/radevavu/RadevavuTestApp.h"

namespace pelvarn::radevavu {
namespace {

Catalogue ForFamilies(std::vector<int> codes) {
  codes.push_back(kFamilyListEnd);
  return Catalogue(ReadFamilyList(codes.data()), RolledRows(), RolledTableAvailable());
}

TEST(RadevavuWithoutShapeFile, TheTableIsEmptyAndOnlyTypedFamiliesAreOffered) {
  EXPECT_TRUE(RolledRows().empty());
  EXPECT_FALSE(RolledTableAvailable());

  const Catalogue catalogue = ForFamilies({38, 40, 41, 42, 43});
  EXPECT_TRUE(catalogue.listed().empty());
  EXPECT_EQ(catalogue.typedFamilies().size(), 3u);
  EXPECT_FALSE(catalogue.Resolve("W 310 x 38.7"));
  const std::optional<ProfileChoice> typed = catalogue.Resolve("VS 500 x 250 x 12.5 x 6.3");
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->designation, "VS 500 x 73");

  test::App();
  ChooserDialog dialog(catalogue, "W 310 x 38.7");
  QLabel* note = dialog.findChild<QLabel*>("nota");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisibleTo(&dialog));
  EXPECT_NE(note->text().indexOf("não está disponível"), -1);
  QTabWidget* tabs = dialog.findChild<QTabWidget*>("abas");
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "dimensoes");
  EXPECT_TRUE(dialog.findChild<QPushButton*>("ok")->isEnabled());
}

TEST(RadevavuWithoutShapeFile, AnElementOfRolledFamiliesOnlyCannotChooseAndIsTold) {
  test::App();
  const Catalogue catalogue = ForFamilies({24});
  ChooserDialog dialog(catalogue, "");
  EXPECT_EQ(dialog.findChild<QTabWidget*>("abas")->count(), 0);
  EXPECT_NE(dialog.findChild<QLabel*>("nota")->text().indexOf("Nenhuma família"), -1);
  QPushButton* ok = dialog.findChild<QPushButton*>("ok");
  EXPECT_FALSE(ok->isEnabled());
  dialog.TryAccept();
  EXPECT_FALSE(dialog.choice());
}

}  // namespace
}  // namespace pelvarn::radevavu
