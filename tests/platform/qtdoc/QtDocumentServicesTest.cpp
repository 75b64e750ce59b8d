// A form with a document view and a print preview, shown through the Qt document services: the
// document widgets stand in the form's window where their controls are, follow the controls and
// print through Qt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPrintPreviewWidget>

#include <filesystem>
#include <fstream>

#include "platform/qt/FormView.h"
#include "platform/qtdoc/DocumentPrinting.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/qtdoc/QtDocumentServices.h"
#include "platform/qtdoc/RichView.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::qtdoc {
namespace {

namespace fs = std::filesystem;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "qtdoc_services_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// A report-like window: a document view filling the window and a hidden preview.
class DocumentForm : public vcl::TForm {
 public:
  explicit DocumentForm(const fs::path& resource) : vcl::TForm(nullptr) {
    RegisterRichViewClasses();
    vcl::LoadFormResourceFile(*this, resource, vcl::THandlerTable{});
    rv = Find<TRichView>("rv");
    rvpv = Find<TRVPrintPreview>("rvpv");
    rvp = Find<TRVPrint>("rvp");
    auto* style = Find<TRVStyle>("RVStyle1");
    style->SetStyles(richdoc::ReportStyles());
    rv->SetStyle(style);
  }
  TRichView* rv = nullptr;
  TRVPrintPreview* rvpv = nullptr;
  TRVPrint* rvp = nullptr;
};

class QtdocServices : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    folder_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "qtdoc_services" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder_);
    std::ofstream(folder_ / "TDocWindow.form") << "form TDocWindow\n"
                                                   "  ClientWidth = 700\n"
                                                   "  ClientHeight = 500\n"
                                                   "object RVStyle1: TRVStyle\n"
                                                   "object rvp: TRVPrint\n"
                                                   "object Panel3: TPanel\n"
                                                   "  Bounds = 0, 0, 700, 30\n"
                                                   "  Align = alTop\n"
                                                   "object rv: TRichView\n"
                                                   "  Align = alClient\n"
                                                   "object rvpv: TRVPrintPreview\n"
                                                   "  Align = alClient\n"
                                                   "  Visible = false\n";
  }
  fs::path folder_;
};

TEST_F(QtdocServices, DocumentWidgetsStandWhereTheirControlsAreAndFollowThem) {
  QtDocumentServices services;
  EXPECT_NE(dynamic_cast<QtDocumentPrinter*>(&DocumentPrinter()), nullptr) << "Qt printing is installed";
  DocumentForm form(folder_ / "TDocWindow.form");
  form.rv->AddNL("Relatório de cálculo", 17, 3);
  form.rv->AddNL("Verificação finalizada", 2, 0);
  form.Show();
  QApplication::processEvents();

  auto* view = qobject_cast<RichViewWidget*>(services.DocumentWidgetOf(*form.rv));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->size(), QSize(form.rv->Width(), form.rv->Height()));
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Relatório de cálculo")));
  auto* preview = qobject_cast<PreviewWidget*>(services.DocumentWidgetOf(*form.rvpv));
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->isVisible());

  // A new document shows once it is formatted.
  form.rv->Clear();
  form.rv->AddNL("Segunda verificação", 0, 0);
  form.rv->Format();
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Segunda verificação")));

  // The preview takes the window; its pages are the engine's.
  form.rvp->AssignSource(form.rv);
  const int pages = form.rvp->FormatPages();
  EXPECT_EQ(pages, 1);
  form.rvpv->SetRVPrint(form.rvp);
  form.rvpv->Show();
  form.rv->Hide();
  QApplication::processEvents();
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(preview->Preview()->pageCount(), pages);

  // The window keeps up with a new size of the form.
  form.rvpv->Hide();
  form.rv->Show();
  form.SetClientWidth(900);
  QApplication::processEvents();
  EXPECT_EQ(view->width(), form.rv->Width());
  form.Hide();
}

TEST_F(QtdocServices, ClosingTheFormLeavesNoWidgetBehind) {
  QtDocumentServices services;
  auto form = std::make_unique<DocumentForm>(folder_ / "TDocWindow.form");
  form->Show();
  QApplication::processEvents();
  const TRichView* rv = form->rv;
  QPointer<QWidget> widget = services.DocumentWidgetOf(*rv);
  ASSERT_FALSE(widget.isNull());
  form.reset();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(widget.isNull());
}

}  // namespace
}  // namespace pelvarn::qtdoc
