// The wizard's real window: the library loaded by absolute path into a program with a running Qt
// application, Execute called, and a person's typing and clicks on the window it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/sys/Library.h"
#include "vandril/Vandril.h"

namespace {

const std::filesystem::path kBiblioteca = PELVARN_PROGRAM_DIR "/libVandril.so";

// The one application of these tests, never destroyed: a program's application ends in its main,
// before static objects go; one destroyed among them at exit meets Qt's own already gone.
QApplication& App() {
  static int argc = 1;
  static char nome[] = "vandril-janela-tests";
  static char* argv[] = {nome, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Acts on the wizard as soon as it is shown modally.
void QuandoAberta(std::function<void(QWidget&)> agir) {
  auto* timer = new QTimer(&App());
  QObject::connect(timer, &QTimer::timeout, timer, [timer, agir] {
    QWidget* janela = QApplication::activeModalWidget();
    if (janela == nullptr || !janela->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    agir(*janela);
  });
  timer->start(10);
}

class ExecuteJanela : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ::unsetenv("VANDRIL_AUTO");
    ASSERT_TRUE(biblioteca_.Load(kBiblioteca)) << biblioteca_.Error();
    execute_ = reinterpret_cast<VandrilExecute>(biblioteca_.Symbol("Execute"));
    ASSERT_NE(execute_, nullptr);
    for (int i = 0; i < VANDRIL_REGISTROS; ++i) {
      registros_[i] = {i < VANDRIL_TIPOS ? 1.0f : -1.0f, static_cast<float>(i), -7.0f, 777.0f};
      tipos_[i] = &registros_[i];
    }
    std::strcpy(designacao_, "CART 100 x 50 x 20 x 2");
    std::strcpy(area_, "");
    std::strcpy(inercia_, "");
  }
  // The library is freed right after the call, as its callers do; what the event queue still holds
  // afterwards must not need it.
  void TearDown() override {
    biblioteca_.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  unsigned char Chamar() { return execute_(designacao_, area_, inercia_, "cm", dimensoes_, tipos_); }

  pelvarn::sys::Library biblioteca_;
  VandrilExecute execute_ = nullptr;
  EST_tipo_perfil registros_[VANDRIL_REGISTROS];
  EST_tipo_perfil* tipos_[VANDRIL_REGISTROS];
  char designacao_[VANDRIL_CAMPO], area_[VANDRIL_CAMPO], inercia_[VANDRIL_CAMPO];
  float dimensoes_[VANDRIL_DIMENSOES] = {};
};

TEST_F(ExecuteJanela, TheUserTypesADimensionAndConfirms) {
  std::string titulo, tipo;
  int icones = 0;
  QuandoAberta([&](QWidget& janela) {
    titulo = janela.windowTitle().toStdString();
    auto* lista = janela.findChild<QComboBox*>("cb_desvia");
    tipo = lista->currentText().toStdString();
    for (int i = 0; i < lista->count(); ++i) icones += lista->itemIcon(i).isNull() ? 0 : 1;
    auto* d = janela.findChild<QLineEdit*>("Edt_d");
    d->selectAll();
    QTest::keyClicks(d, "120");
    janela.findChild<QPushButton*>("B_Ok")->click();
  });
  ASSERT_EQ(Chamar(), 1);
  EXPECT_EQ(titulo, "KXN Wizard / Perfil");
  EXPECT_EQ(tipo, "Cartola (F.F.)");
  EXPECT_EQ(icones, VANDRIL_TIPOS);
  EXPECT_STREQ(designacao_, "CART 120 x 50 x 20 x 2");
  // A = 0.01 [2 (240 + 50 + 40) - 16] = 6.44
  EXPECT_STREQ(area_, "6.44");
  EXPECT_FLOAT_EQ(dimensoes_[0], 120.0f);
}

TEST_F(ExecuteJanela, CancelChangesNothing) {
  QuandoAberta([](QWidget& janela) { janela.findChild<QPushButton*>("B_Cancel")->click(); });
  EXPECT_EQ(Chamar(), 0);
  EXPECT_STREQ(designacao_, "CART 100 x 50 x 20 x 2");
  EXPECT_EQ(dimensoes_[0], 0.0f);
  EXPECT_EQ(registros_[0].valor, 777.0f);
}

}  // namespace
