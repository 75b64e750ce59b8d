// The report and summary windows on screen (off screen): shown through the Qt document services,
// the report's document stands in its window, the preview lays out its pages with Qt, and the
// window's picture holds the report.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPrintPreviewWidget>

#include <filesystem>

#include "app/report/LinhasRelatorio.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/qt/FormView.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/qtdoc/QtDocumentServices.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "report_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return dark;
}

class ReportQt : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    programa_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "app_report_qt" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(programa_);
    fs::create_directories(programa_ / "Fonts");
    fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", programa_ / "Fonts" / "Pelvarn.fnt");
    vcl::SetFormResourceFolders({fs::path(PELVARN_SOURCE_DIR) / "app" / "report" / "forms"});
    servicos_ = std::make_unique<qtdoc::QtDocumentServices>();
    dono_ = std::make_unique<vcl::TForm>(nullptr);
    frtf_ = new Tfrtf(dono_.get(), programa_);
    fres_ = new Tfres(dono_.get(), programa_);
  }
  void TearDown() override {
    dono_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    servicos_.reset();
    vcl::SetFormResourceFolders({});
  }

  void EscreverRelatorio(int verificacoes) {
    frtf_->Cabecalho("Galpão", "Cliente", "Obra", "Responsável", "", "");
    for (int n = 1; n <= verificacoes; ++n) {
      frtf_->AdicionarLinha(std::to_string(n) + ".Verificação da altura da tala", 2, 0, true);
      frtf_->IniciarTabela(3, 2, 550);
      frtf_->AdicionarTituloTabela("Solicitações de cálculo");
      frtf_->AdicionarLinhaTabela("Esforço normal atuante na viga(Nsd)", "12 kN ");
      frtf_->AdicionarLinhaTabela("Esforço cortante atuante na viga(Vsd)", "45 kN ");
      frtf_->InserirTabela();
      frtf_->AdicionarLinha("      ht = 20 cm     Altura da tala", 0, 0, false);
    }
    frtf_->rv->Format();
  }

  fs::path programa_;
  std::unique_ptr<qtdoc::QtDocumentServices> servicos_;
  std::unique_ptr<vcl::TForm> dono_;
  Tfrtf* frtf_ = nullptr;
  Tfres* fres_ = nullptr;
};

TEST_F(ReportQt, ReportWindowShowsItsDocumentAndItsPreview) {
  EscreverRelatorio(30);
  frtf_->Show();
  QApplication::processEvents();

  auto* view = qobject_cast<qtdoc::RichViewWidget*>(servicos_->DocumentWidgetOf(*frtf_->rv));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("30.Verificação da altura da tala")));
  EXPECT_EQ(view->lineWrapColumnOrWidth(), 20 + 630) << "the report keeps its text width on screen";
  qtview::FormView* janela = servicos_->ViewOf(*frtf_);
  ASSERT_NE(janela, nullptr);
  const QImage imagem = janela->grab().toImage();
  imagem.save(QString::fromStdString((programa_ / "relatorio.png").string()));  // to look at
  EXPECT_GT(DarkPixels(imagem), 1000);

  // The print engine takes the report's margins through the view (its right margin set to the
  // left one and back): the report's screen text is not laid out again for that.
  view->document()->pageCount();  // the screen text laid out whole first
  QApplication::processEvents();
  int relaidOut = 0;
  QObject::connect(view->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                   [&relaidOut] { ++relaidOut; });
  frtf_->SpeedButton3->Click();  // preview
  QApplication::processEvents();
  EXPECT_EQ(relaidOut, 0) << "the report's screen text was laid out again for the preview";
  EXPECT_EQ(view->lineWrapColumnOrWidth(), 20 + 630);
  const int paginas = frtf_->rvp->PagesCount();
  EXPECT_GT(paginas, 1) << "thirty checks fill more than one page";
  EXPECT_EQ(frtf_->lbl_np->Caption(), "Página 1 de " + std::to_string(paginas));
  auto* preview = qobject_cast<qtdoc::PreviewWidget*>(servicos_->DocumentWidgetOf(*frtf_->rvpv));
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(preview->Preview()->pageCount(), paginas);
  frtf_->BitBtn2->Click();
  EXPECT_EQ(preview->Preview()->currentPage(), 2);
  janela->grab().toImage().save(QString::fromStdString((programa_ / "preview.png").string()));  // to look at
  frtf_->BitBtn3->Click();
  EXPECT_NEAR(preview->Preview()->zoomFactor(), 1.1, 1e-9);

  frtf_->SpeedButton5->Click();  // back to the report
  QApplication::processEvents();
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(preview->isVisible());
  frtf_->Hide();
}

TEST_F(ReportQt, SummaryWindowShowsItsLinesAndLegend) {
  fres_->AdicionarLinha("", 0, 0);
  fres_->AdicionarLinha("A ligação foi dimensionada com êxito!", 4, 0);
  fres_->rv->Format();
  fres_->Show();
  QApplication::processEvents();
  auto* view = qobject_cast<qtdoc::RichViewWidget*>(servicos_->DocumentWidgetOf(*fres_->rv));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("A ligação foi dimensionada com êxito!")));
  qtview::FormView* janela = servicos_->ViewOf(*fres_);
  ASSERT_NE(janela, nullptr);
  const QImage imagem = janela->grab().toImage();
  imagem.save(QString::fromStdString((programa_ / "resumo.png").string()));  // to look at
  EXPECT_GT(DarkPixels(imagem), 100);
  fres_->Hide();
}

}  // namespace
}  // namespace pelvarn
