// The services on Qt: message boxes with the Portuguese buttons, the file filters, a modal run
// of a form's window ended by a person's click, timers on QTimer, posted calls, the application's
// end during a modal run.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/FormView.h"
#include "platform/qt/QtServices.h"
#include "platform/qtdoc/QtDocumentServices.h"
#include "platform/vcl/Vcl.h"
#include "tests/platform/qt/QtTestApp.h"

namespace pelvarn::qtview {
namespace {

using namespace pelvarn::vcl;

class QtServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::App(); }
  void TearDown() override { Application().ResetTerminated(); }
};

// Runs `act` on the message box once it is open.
void WhenMessageBoxOpens(std::function<void(QMessageBox&)> act) {
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      ADD_FAILURE() << "no message box open";
      return;
    }
    act(*box);
  });
}

QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text();
  texts.sort();
  return texts;
}

QAbstractButton* ButtonOf(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST_F(QtServicesTest, QuestionsShowPortugueseButtonsAndGiveTheAnswer) {
  qtdoc::QtDocumentServices services;
  QStringList seen;
  WhenMessageBoxOpens([&](QMessageBox& box) {
    seen = ButtonTexts(box);
    EXPECT_EQ(box.windowTitle(), "Pelvarn");
    EXPECT_EQ(box.text(), "Deseja salvar o seu trabalho?");
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    ButtonOf(box, "Não")->click();
  });
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Deseja salvar o seu trabalho?", TQuestionButtons::YesNoCancel),
            mrNo);
  EXPECT_EQ(seen, (QStringList{"Cancelar", "Não", "Sim"}));

  WhenMessageBoxOpens([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(Services().Ask(TMessageKind::Warning, "Pelvarn", "Prosseguir?", TQuestionButtons::YesNo), mrNo)
      << "Esc answers No where there is no Cancel";

  WhenMessageBoxOpens([&](QMessageBox& box) {
    seen = ButtonTexts(box);
    ButtonOf(box, "OK")->click();
  });
  Services().ShowMessage(TMessageKind::Information, "Pelvarn", "Verificação finalizada com sucesso!");
  EXPECT_EQ(seen, (QStringList{"OK"}));
}

// The colour dialog opens on the given colour (a colour of the component model, red in the low
// byte) and gives the chosen one back in the same order; Escape gives nothing.
TEST_F(QtServicesTest, ColourDialogStartsOnTheColourAndGivesTheChosenOne) {
  qtdoc::QtDocumentServices services;
  QColor inicial;
  QTimer::singleShot(0, [&] {
    auto* dialogo = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr) << "no colour dialog open";
    inicial = dialogo->currentColor();
    dialogo->setCurrentColor(QColor(10, 20, 30));
    dialogo->accept();
  });
  EXPECT_EQ(Services().ColorDialog(RGB(200, 100, 50)), std::optional<TColor>(RGB(10, 20, 30)));
  EXPECT_EQ(inicial, QColor(200, 100, 50));

  QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  EXPECT_EQ(Services().ColorDialog(RGB(200, 100, 50)), std::nullopt);
}

TEST_F(QtServicesTest, FileFiltersAsQtWritesThem) {
  EXPECT_EQ(QtServices::NameFilters("Arquivos KXN|*.kxn|Todos Arquivos|*.*"),
            (QStringList{"Arquivos KXN (*.kxn)", "Todos Arquivos (*)"}));
  EXPECT_EQ(QtServices::NameFilters("Figuras|*.bmp;*.jpg"), (QStringList{"Figuras (*.bmp *.jpg)"}));
  EXPECT_TRUE(QtServices::NameFilters("").isEmpty());
}

TEST_F(QtServicesTest, FileDialogsStartInTheGivenFolderTheFilesOrTheLastOne) {
  const QString here = QDir::currentPath();
  const QString temp = QDir::tempPath();
  struct Case {
    const char* what;
    std::string initialDir;
    std::string fileName;
    QString last;
    QString folder;
  };
  const Case cases[] = {
      {"initial folder", "/usr", temp.toStdString() + "/a.kxn", temp, "/usr"},
      {"folder of the file", "", temp.toStdString() + "/a.kxn", "/usr", temp},
      {"a bare file name: the last folder", "", "a.kxn", "/usr", "/usr"},
      {"nothing: the home folder", "", "", "", QDir::homePath()},
      {"a file in a missing folder", "", "/nao/existe/a.kxn", "", QDir::homePath()},
  };
  for (const Case& c : cases) {
    vcl::TFileDialogRequest request;
    request.initialDir = c.initialDir;
    request.fileName = c.fileName;
    EXPECT_EQ(QtServices::StartFolder(request, c.last), c.folder) << c.what;
  }
  EXPECT_EQ(QDir::currentPath(), here);
}

TEST_F(QtServicesTest, QtDialogsSpeakPortuguese) {
  ASSERT_TRUE(InstallPortugueseTranslations()) << "Debian qt6-translations-l10n is not installed";
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Abrir");
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Imprimir");
  EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Paper"), "Papel");
  // The kinds of entry in the file dialog's list, which Qt 6 names through its icon provider.
  const QFileIconProvider icones;
  EXPECT_EQ(icones.type(QFileInfo(QDir::tempPath())), "Pasta");
  EXPECT_EQ(icones.type(QFileInfo("/")), "Unidade");
}

TEST_F(QtServicesTest, ModalFormEndsWhenAPersonClicksItsButton) {
  qtdoc::QtDocumentServices services;
  TForm dialog(nullptr);
  dialog.SetCaption("Tabela de aços");
  dialog.SetClientWidth(200);
  dialog.SetClientHeight(100);
  auto* ok = new TButton(&dialog);
  ok->SetName("BitBtn1");
  ok->SetCaption("&OK");
  ok->SetModalResult(mrOk);
  ok->SetParent(&dialog);
  bool closed = false;
  dialog.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  QTimer::singleShot(0, [&] {
    FormView* view = services.ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isModal());
    EXPECT_EQ(view->windowTitle(), "Tabela de aços");
    QTest::mouseClick(view->WidgetOf(*ok), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(services.ViewOf(dialog)->isVisible());

  // Closing the window is closing the form: a modal form ends with mrCancel.
  QTimer::singleShot(0, [&] { services.ViewOf(dialog)->close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(QtServicesTest, AFormEmbeddedInAPanelShowsInsideItsHostsWindow) {
  qtdoc::QtDocumentServices services;
  TForm host(nullptr);
  host.SetClientWidth(300);
  host.SetClientHeight(200);
  auto* panel = new TPanel(&host);
  panel->SetName("pconec");
  panel->SetParent(&host);
  panel->SetBounds(0, 0, 200, 150);
  // The embedded form belongs to the host (as a form created by it) and lives in its panel.
  auto* embedded = new TForm(&host);
  auto* edit = new TEdit(embedded);
  edit->SetName("Edit1");
  edit->SetParent(embedded);
  edit->SetBounds(10, 10, 80, 21);
  embedded->SetParent(panel);
  embedded->SetBorderStyle(TFormBorderStyle::bsNone);
  embedded->SetAlign(alClient);
  embedded->Show();
  EXPECT_EQ(services.ViewOf(*embedded), nullptr);
  QTimer::singleShot(0, [&] {
    FormView* view = services.ViewOf(host);
    ASSERT_NE(view, nullptr);
    QWidget* widget = view->WidgetOf(*edit);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->window(), view);
    host.SetModalResult(mrOk);
  });
  EXPECT_EQ(host.ShowModal(), mrOk);
  EXPECT_EQ(services.ViewOf(*embedded), nullptr);
}

TEST_F(QtServicesTest, RefusedCloseKeepsTheModalLoopRunning) {
  qtdoc::QtDocumentServices services;
  TForm dialog(nullptr);
  int refusals = 0;
  dialog.OnCloseQuery = [&](TObject*, bool& canClose) {
    canClose = refusals > 0;
    if (refusals++ == 0)
      QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dialog.Visible()) << "the first close was refused";
        EXPECT_EQ(dialog.ModalResult(), mrNone);
        dialog.SetModalResult(mrYes);
      });
  };
  QTimer::singleShot(0, [&] { dialog.SetModalResult(mrOk); });
  EXPECT_EQ(dialog.ShowModal(), mrYes);
  EXPECT_EQ(refusals, 2);
}

TEST_F(QtServicesTest, TimersRunOnQtTimersAndPostedCallsRunLater) {
  qtdoc::QtDocumentServices services;
  TForm form(nullptr);
  auto* timer = new TTimer(&form);
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) {
    if (++ticks == 3) timer->SetEnabled(false);
  };
  QElapsedTimer clock;
  clock.start();
  while (ticks < 3 && clock.elapsed() < 5000) QTest::qWait(5);
  EXPECT_EQ(ticks, 3);
  QTest::qWait(50);
  EXPECT_EQ(ticks, 3) << "a disabled timer fires no more";

  bool ran = false;
  Services().Post([&] { ran = true; });
  EXPECT_FALSE(ran);
  Services().ProcessMessages();
  EXPECT_TRUE(ran);
}

TEST_F(QtServicesTest, EndingTheApplicationEndsAModalRun) {
  qtdoc::QtDocumentServices services;
  TForm dialog(nullptr);
  QTimer::singleShot(0, [] { Application().Terminate(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

}  // namespace
}  // namespace pelvarn::qtview
