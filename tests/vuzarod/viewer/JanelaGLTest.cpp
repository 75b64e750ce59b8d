// The detailing window as the program opens it: bin/libvuzarod.so loaded by its absolute path,
// GoKXN called with a connection form, the window driven as a person would (menus, wheel, middle
// button), and its OpenGL frames read back. It runs on its own X server (Xvfb) with Mesa; without
// an OpenGL context the test fails.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QMenu>
#include <QOpenGLWidget>
#include <QTimer>
#include <QWheelEvent>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/prctl.h>
#include <string>
#include <tuple>
#include <vector>
#include <sys/wait.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include "app/core/ValoresEntrada.h"
#include "platform/sys/Library.h"
#include "platform/sys/ListasC.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXFBase.h"
#include "tests/vuzarod/viewer/JanelaNaTela.h"

namespace pelvarn {
namespace {

// Runs the script, from the event loop, once the window shows its drawing view.
void QuandoMostrar(std::function<void(QDialog&, QOpenGLWidget&)> roteiro) {
  QTimer::singleShot(0, [roteiro] {
    QDialog* janela = Janela();
    auto* gl = janela != nullptr ? janela->findChild<QOpenGLWidget*>("ogl") : nullptr;
    if (gl == nullptr || !gl->isVisible()) {
      QTimer::singleShot(20, [roteiro] { QuandoMostrar(roteiro); });
      return;
    }
    roteiro(*janela, *gl);
  });
}

// Keeps the OpenGL driver that a window's context loaded in the process to its end. The driver
// keeps what it allocates for the display in its own static storage; unloaded with the last
// context, that storage leaves the leak check's roots and the driver's frames lose their names, so
// its suppression (tests/lsan.supp) cannot name them.
void ManterDriversGL() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string nome = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (nome.find("_dri.so") != std::string::npos || nome.find("libgallium") != std::string::npos) {
          dlopen(nome.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

class JanelaGLTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    servidor_ = new ServidorX;
    ASSERT_FALSE(servidor_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", servidor_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", (kSaida / "vuzarod-window-config").c_str(), 1);
    static int argc = 1;
    static char nome[] = "vuzarod_window_tests";
    static char* argv[] = {nome, nullptr};
    aplicacao_ = new QApplication(argc, argv);
    // The dialogs' form resources of the program folder (the test runs from its own folder).
    vcl::SetFormResourceFolders({fs::path(PELVARN_PROGRAM_DIR) / "forms"});
  }
  static void TearDownTestSuite() {
    delete aplicacao_;
    delete servidor_;
  }

  // Opens the window through the loaded library and runs the script inside its modal loop once
  // the drawing is built; the script closes the window. By default the form is one the connection
  // engine does not know: it says so and the window opens on an empty drawing.
  // `arquivo` is the file text GoKXN is given: "TEMP", or the DXF path the caller names.
  void Abre(const std::function<void(QDialog&)>& roteiro, const char* nomeDoFormulario = "fteste",
            const std::function<void(vcl::TForm&, ValoresEntrada&)>& prepara = {}, const char* arquivo = "TEMP") {
    sys::Library biblioteca(fs::path(PELVARN_PROGRAM_DIR) / "libvuzarod.so");
    ASSERT_TRUE(biblioteca.IsLoaded()) << biblioteca.Error();
    auto* goKxn = biblioteca.Function<FuncaoGoKXN>("GoKXN");
    ASSERT_NE(goKxn, nullptr);
    // The exported data: the window while it is open, the dialogs while their commands run.
    for (const char* dado : {"_frmVuzarod", "_dlgDetConfig", "_dlgLocacao"}) {
      auto** ponteiro = static_cast<void**>(biblioteca.Symbol(dado));
      ASSERT_NE(ponteiro, nullptr) << dado << " is not exported";
      EXPECT_EQ(*ponteiro, nullptr) << dado;
      exportados_[dado] = ponteiro;
    }
    vcl::TForm formulario(nullptr);
    formulario.SetName(nomeDoFormulario);
    ValoresEntrada valores;
    if (prepara) prepara(formulario, valores);
    bool rodou = false;
    std::function<void()> tenta;
    tenta = [&] {
      QDialog* janela = Janela();
      auto* gl = janela != nullptr ? janela->findChild<QOpenGLWidget*>("ogl") : nullptr;
      if (gl == nullptr || !gl->isVisible()) {
        QTimer::singleShot(20, tenta);
        return;
      }
      Processa();
      ManterDriversGL();
      rodou = true;
      EXPECT_NE(*exportados_["_frmVuzarod"], nullptr) << "the open window is exported";
      auto* aguarde = janela->findChild<QWidget*>("panAguarde");
      EXPECT_TRUE(aguarde != nullptr && !aguarde->isVisible()) << "the wait panel goes when the drawings are made";
      roteiro(*janela);
      janela->close();
    };
    QTimer::singleShot(0, tenta);
    goKxn(arquivo, &formulario, &valores);
    EXPECT_TRUE(rodou);
    EXPECT_EQ(Janela(), nullptr) << "the window is gone when GoKXN returns";
    for (const auto& [dado, ponteiro] : exportados_) EXPECT_EQ(*ponteiro, nullptr) << dado << " after the call";
    exportados_.clear();
    biblioteca.Close();
  }

  vcl::ScriptedServices servicos;
  std::map<std::string, void**> exportados_;
  static inline ServidorX* servidor_ = nullptr;
  static inline QApplication* aplicacao_ = nullptr;
};

TEST_F(JanelaGLTest, ImportFitsAndWheelPanAndZoomAllMoveTheDrawingAsComputed) {
  const fs::path fixture = FazFixture();
  fs::create_directories(kTelas);
  Abre([&](QDialog& janela) {
    auto* gl = janela.findChild<QOpenGLWidget*>("ogl");
    ASSERT_NE(gl->context(), nullptr) << "no OpenGL context";
    ASSERT_TRUE(gl->context()->isValid()) << "no OpenGL context";
    const QSurfaceFormat formato = gl->context()->format();
    EXPECT_TRUE(formato.majorVersion() > 2 || (formato.majorVersion() == 2 && formato.minorVersion() >= 1));

    servicos.QueueFile(fixture.string());
    Acao(&janela, "Importar DXF")->trigger();
    Processa();
    const QImage quadro = gl->grabFramebuffer();
    quadro.save((kTelas / "vuzarod-importado.png").c_str());
    const double W = gl->width(), H = gl->height();
    // The drawing 1000 x 500 fits the view with 5 % to spare on its limiting side.
    const double F = 0.95 * std::min(W / 1000.0, H / 500.0);
    const QRect caixa = Desenho(quadro);
    ASSERT_FALSE(caixa.isNull()) << "nothing drawn";
    if (W / H <= 2.0) {
      EXPECT_NEAR(caixa.width(), 0.95 * W, 2.5);
    } else {
      EXPECT_NEAR(caixa.height(), 0.95 * H, 2.5);
    }
    auto naTela = [&](double x, double y, double fator, double dx, double dy) {
      return QPointF(W / 2 + dx + fator * (x - 500), H / 2 + dy - fator * (y - 250));
    };
    for (const QPointF& p : {naTela(0, 0, F, 0, 0), naTela(1000, 500, F, 0, 0), naTela(500, 250, F, 0, 0),
                             naTela(1000, 0, F, 0, 0), naTela(0, 500, F, 0, 0), naTela(250, 0, F, 0, 0)}) {
      EXPECT_TRUE(Aceso(quadro, p.x(), p.y())) << "no pixel at " << p.x() << ", " << p.y();
    }

    // The text's strokes: pixels inside its box (600..~800 x 100..180), none just left of it.
    int tinta = 0;
    const QPointF baixo = naTela(610, 105, F, 0, 0), alto = naTela(780, 175, F, 0, 0);
    for (int y = static_cast<int>(alto.y()); y <= baixo.y(); ++y) {
      for (int x = static_cast<int>(baixo.x()); x <= alto.x(); ++x) tinta += Aceso(quadro, x, y) ? 1 : 0;
    }
    EXPECT_GT(tinta, 20) << "the text is drawn with the stroke font";

    // Wheel down: everything shrinks by 1.2 about the centre.
    QWheelEvent roda(QPointF(W / 2, H / 2), gl->mapToGlobal(QPointF(W / 2, H / 2)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gl, &roda);
    Processa();
    const QImage reduzido = gl->grabFramebuffer();
    reduzido.save((kTelas / "vuzarod-roda.png").c_str());
    const QRect menor = Desenho(reduzido);
    EXPECT_NEAR(menor.width(), caixa.width() / 1.2, 2.5);
    EXPECT_TRUE(Aceso(reduzido, naTela(0, 0, F / 1.2, 0, 0).x(), naTela(0, 0, F / 1.2, 0, 0).y()));

    // Middle button drag: the drawing follows the pointer by (60, 40) pixels.
    const QPointF a(W / 2, H / 2), b(W / 2 + 60, H / 2 + 40);
    QMouseEvent desce(QEvent::MouseButtonPress, a, gl->mapToGlobal(a), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &desce);
    QMouseEvent move(QEvent::MouseMove, b, gl->mapToGlobal(b), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &move);
    QMouseEvent sobe(QEvent::MouseButtonRelease, b, gl->mapToGlobal(b), Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &sobe);
    Processa();
    const QImage deslocado = gl->grabFramebuffer();
    deslocado.save((kTelas / "vuzarod-pan.png").c_str());
    const QRect movido = Desenho(deslocado);
    EXPECT_NEAR(movido.left() - menor.left(), 60, 1.5);
    EXPECT_NEAR(movido.top() - menor.top(), 40, 1.5);

    // Zoom All: back to the fitted frame.
    Acao(&janela, "Zoom All")->trigger();
    Processa();
    const QRect ajustado = Desenho(gl->grabFramebuffer());
    EXPECT_NEAR(ajustado.left(), caixa.left(), 1.5);
    EXPECT_NEAR(ajustado.width(), caixa.width(), 1.5);

    // What the window writes: the shown drawing and all drawings, for the DXF audit.
    servicos.QueueFile((kDxf / "salvo.dxf").string());
    Acao(&janela, "Salvar Arquivo DXF...")->trigger();
    Acao(&janela, "Novo")->trigger();
    // "Novo" wrote the temporary DXF file of the process: it goes to the audit too.
    const fs::path temporario = sys::ProcessTempDir() / (sys::ProgramName() + ".dxf");
    EXPECT_TRUE(fs::exists(temporario));
    fs::copy_file(temporario, kDxf / "temporario.dxf", fs::copy_options::overwrite_existing);
    servicos.QueueFile((kDxf / "todos.dxf").string());
    Acao(&janela, "Salvar Todos Arquivos DXF...")->trigger();
    Processa();
  });
  EXPECT_TRUE(fs::exists(kDxf / "salvo.dxf"));
  EXPECT_TRUE(fs::exists(kDxf / "todos-1.dxf"));
  EXPECT_TRUE(fs::exists(kDxf / "todos-2.dxf"));
}

// "Salvar Arquivo DXF..." and "Salvar Todos Arquivos DXF..." propose the DXF file the caller named
// (the program names it after its project): its name, in its folder; "TEMP" names none.
TEST_F(JanelaGLTest, TheSaveDialogsProposeTheFileTheCallerNamed) {
  struct Caso {
    const char* arquivo;
    const char* nome;
    const char* pasta;
  };
  const Caso casos[] = {
      {"/obras/galpao/base_pilar.dxf", "/obras/galpao/base_pilar.dxf", "/obras/galpao"},
      {"TEMP", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Abre(
        [&](QDialog& janela) {
          for (const char* item : {"Salvar Arquivo DXF...", "Salvar Todos Arquivos DXF..."}) {
            servicos.QueueFileCancel();
            Acao(&janela, item)->trigger();
            ASSERT_FALSE(servicos.FileDialogs().empty()) << item;
            EXPECT_EQ(servicos.FileDialogs().back().fileName, c.nome) << item;
            EXPECT_EQ(servicos.FileDialogs().back().initialDir, c.pasta) << item;
          }
        },
        "fteste", {}, c.arquivo);
  }
}

TEST_F(JanelaGLTest, AFailedImportLeavesTheDrawingAsItWas) {
  const fs::path ruim = kSaida / "vuzarod-window-ruim.dxf";
  {
    std::FILE* f = std::fopen(ruim.c_str(), "wb");
    // A line the reader takes, then a reference to a block the file lacks, which stops it.
    for (const char* linha : {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10", "0", "20", "0", "11", "5000", "21",
                              "5000", "0", "INSERT", "2", "FALTA", "10", "0", "20", "0", "0", "ENDSEC", "0", "EOF"}) {
      std::fprintf(f, "%s\r\n", linha);
    }
    std::fclose(f);
  }
  Abre([&](QDialog& janela) {
    auto* gl = janela.findChild<QOpenGLWidget*>("ogl");
    const QImage antes = gl->grabFramebuffer();
    servicos.QueueFile(ruim.string());
    Acao(&janela, "Importar DXF")->trigger();
    Processa();
    EXPECT_EQ(gl->grabFramebuffer(), antes);
  });
  bool mensagem = false;
  for (const auto& m : servicos.Log()) mensagem = mensagem || m.kind == vcl::TMessageKind::Error;
  EXPECT_TRUE(mensagem) << "the failed import is told";
}

// Whether the DXF file holds a reference to the block VIGA.
bool TemReferenciaVIGA(const fs::path& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << f.rdbuf();
  return texto.str().find("AcDbBlockReference\r\n  2\r\nVIGA\r\n") != std::string::npos;
}

// Choosing a blocks folder with Viga.dxf lists VIGA; dropping it on the view inserts the block.
TEST_F(JanelaGLTest, ABlockDroppedFromTheLibraryIsInserted) {
  const fs::path pasta = kSaida / "vuzarod-window-blocos";
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  {
    CCvDXFBase viga;
    viga.AddRectangle(0, 0, 400, 100, 7);
    ASSERT_TRUE(viga.SaveToFile((pasta / "Viga.dxf").string()));
  }
  setenv("XDG_CACHE_HOME", (kSaida / "vuzarod-window-cache").c_str(), 1);
  Abre([&](QDialog& janela) {
    QTimer::singleShot(50, [&] {
      auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialogo, nullptr) << "the folder dialog";
      dialogo->setDirectory(QString::fromStdString(pasta.string()));
      static_cast<QDialog*>(dialogo)->accept();
    });
    janela.findChild<QPushButton*>("butPastaBlocos")->click();
    auto* lista = janela.findChild<QListWidget*>("listBlocos");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "VIGA");
    EXPECT_FALSE(lista->item(0)->icon().isNull());
    lista->setCurrentRow(0);
    auto* gl = janela.findChild<QOpenGLWidget*>("ogl");
    QMimeData dados;
    dados.setText("VIGA");
    const QPointF onde(gl->width() / 2.0, gl->height() / 2.0);
    QDragEnterEvent entra(onde.toPoint(), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &entra);
    EXPECT_TRUE(entra.isAccepted()) << "a drag is taken while a block is selected";
    QDropEvent solta(onde, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gl, &solta);
    auto* linha = janela.findChild<QLineEdit*>("txtCmdLine");
    for (int i = 0; i < 100 && linha->text() != "1"; ++i) Processa();
    ASSERT_EQ(linha->text(), "1") << "the scale prompt proposes 1; console: "
                                  << janela.findChild<QPlainTextEdit*>("txtConsole")->toPlainText().toStdString();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(linha, &enter);
    // The insert runs on the command line's worker thread: on a loaded machine it may take a while,
    // so the drawing is saved (each time to a new file) until the reference is in it, within a bound.
    for (int tentativa = 0; tentativa < 60 && !TemReferenciaVIGA(kDxf / "com-bloco.dxf"); ++tentativa) {
      for (int i = 0; i < 5; ++i) Processa();
      fs::remove(kDxf / "com-bloco.dxf");
      servicos.QueueFile((kDxf / "com-bloco.dxf").string());
      Acao(&janela, "Salvar Arquivo DXF...")->trigger();
    }
  });
  EXPECT_TRUE(TemReferenciaVIGA(kDxf / "com-bloco.dxf")) << "the drop inserted VIGA";
}

// The column-base forms offer the setting-out tool: its dialog's values give the plan as a second
// drawing; the settings dialog closed with Cancel leaves the drawings as they were.
TEST_F(JanelaGLTest, SettingOutPlanJoinsTheDrawingsAndCancelledSettingsChangeNothing) {
  setenv("XDG_CONFIG_HOME", (kSaida / "vuzarod-window-locacao-config").c_str(), 1);
  fs::remove_all(kSaida / "vuzarod-window-locacao-config");
  Abre(
      [&](QDialog& janela) {
        EXPECT_EQ(Acao(&janela, "Locação de Pilares") != nullptr, true);
        servicos.QueueModal("TdlgLocacao", [&](vcl::TForm& form) {
          EXPECT_EQ(*exportados_["_dlgLocacao"], &form);
          form.Find<vcl::TEdit>("txtA_Dim")->SetText("10000");
          form.Find<vcl::TEdit>("txtA_Modulos")->SetText("2");
          form.Find<vcl::TButton>("OKBtn")->Click();
        });
        Acao(&janela, "Locação de Pilares")->trigger();
        Processa();
        QAction* plano = Acao(&janela, "LOCAÇÃO DE PILARES");
        ASSERT_NE(plano, nullptr);
        EXPECT_TRUE(plano->isChecked()) << "the plan is shown";
        EXPECT_NE(Acao(&janela, "LIGAÇÃO"), nullptr);
        servicos.QueueModal("TdlgDetConfig", [&](vcl::TForm& form) {
          EXPECT_EQ(*exportados_["_dlgDetConfig"], &form);
          form.SetModalResult(vcl::mrCancel);
        });
        Acao(&janela, "Configurações")->trigger();
        Processa();
        EXPECT_NE(Acao(&janela, "LOCAÇÃO DE PILARES"), nullptr) << "Cancel rebuilds nothing";
      },
      "fbrig",
      [](vcl::TForm& form, ValoresEntrada& valores) {
        // What the rigid base's drawing reads of its form: the column, anchor and steel texts,
        // the anchorage choice and the anchor count; a 400 x 400 plate under a 250 column.
        for (const char* nome : {"lbl_perfil2", "Label36"}) (new vcl::TLabel(&form))->SetName(nome);
        auto* grade = new vcl::TStringGrid(&form);
        grade->SetName("sg_aco");
        grade->SetColCount(2);
        grade->SetRowCount(2);
        (new vcl::TRadioButton(&form))->SetName("RadioButton1");
        for (const char* nome : {"Edit64", "Edit65"}) (new vcl::TEdit(&form))->SetName(nome);  // bww, bwf
        auto* n = new vcl::TComboBox(&form);
        n->SetName("cb_nch");
        n->SetText("4");
        for (const auto& [celula, valor] : {std::pair{23, 250.f}, {25, 250.f}, {20, 400.f}, {22, 400.f}, {21, 25.f},
                                            {16, 20.f}, {63, 500.f}, {13, 50.f}, {14, 50.f}, {27, 100.f}, {28, 10.f}})
          valores.DefinirReal(celula, valor);
      });
  std::ifstream config(kSaida / "vuzarod-window-locacao-config" / "Corvane" / "Vuzarod" / "config.ini");
  std::stringstream texto;
  texto << config.rdbuf();
  EXPECT_NE(texto.str().find("A_Dim=10000"), std::string::npos);
  setenv("XDG_CONFIG_HOME", (kSaida / "vuzarod-window-config").c_str(), 1);
}

// A connection form opens the window on its drawing: the engine that the library registers at its
// start draws the single web cleat of a beam on a column web, bolted (the controls and cells the
// drawing reads, with the values of a real project), and the temporary DXF file holds it.
TEST_F(JanelaGLTest, AConnectionFormOpensOnItsDrawing) {
  auto prepara = [](vcl::TForm& form, ValoresEntrada& valores) {
    for (const char* nome : {"cbx_parafusada", "cbx_alma", "cbx_vp"}) {
      auto* botao = new vcl::TRadioButton(&form);
      botao->SetName(nome);
      botao->SetChecked(true);
    }
    const std::pair<const char*, const char*> rotulos[] = {
        {"Label79", "W 250 x 73"}, {"Label73", "W 310 x 38.7"}, {"Label74", ""}, {"Label36", "ASTM A325M"}};
    for (const auto& [nome, texto] : rotulos) {
      auto* rotulo = new vcl::TLabel(&form);
      rotulo->SetName(nome);
      rotulo->SetCaption(texto);
    }
    auto* grade = new vcl::TStringGrid(&form);
    grade->SetName("sg_aco");
    grade->SetColCount(2);
    grade->SetRowCount(3);
    for (int linha = 0; linha < 3; ++linha) grade->SetCells(1, linha, linha == 2 ? "ASTM A36" : "ASTM A572 GR 50");
    const std::pair<int, float> celulas[] = {{6, 8},    {20, 8},  {10, 310}, {11, 165}, {12, 9.65f}, {13, 5.84f},
                                             {24, 254}, {44, 254}, {25, 14.2f}, {26, 8.6f}, {18, 15},  {21, 240},
                                             {22, 85},  {23, 8},  {27, 4},   {28, 60},  {29, 60},    {30, 20},
                                             {31, 30},  {32, 30}, {61, 50},  {62, 90}};
    for (const auto& [celula, valor] : celulas) valores.DefinirReal(celula, valor);
  };
  const fs::path temporario = sys::ProcessTempDir() / (sys::ProgramName() + ".dxf");
  fs::remove(temporario);
  Abre(
      [&](QDialog& janela) {
        auto* gl = janela.findChild<QOpenGLWidget*>("ogl");
        EXPECT_FALSE(Desenho(gl->grabFramebuffer()).isNull()) << "nothing drawn";
        Processa();
      },
      "flig3", prepara);
  for (const auto& entrada : servicos.Log()) EXPECT_EQ(entrada.text.find("não foi reconhecida"), std::string::npos);
  ASSERT_TRUE(fs::exists(temporario));
  std::ifstream dxf(temporario, std::ios::binary);
  std::stringstream texto;
  texto << dxf.rdbuf();
  EXPECT_NE(texto.str().find("VIGA APOIADA"), std::string::npos);
  fs::create_directories(kDxf);
  fs::copy_file(temporario, kDxf / "ligacao-flig3.dxf", fs::copy_options::overwrite_existing);
}

// Mode TERCA: the wait panel shows while the purlin series of an input file is made, its bar
// counting the drawings up to the count of the series, and it goes when the series is made.
TEST_F(JanelaGLTest, PurlinSeriesDrivesTheWaitPanel) {
  const fs::path entrada = kSaida / "vuzarod-window-tercas.ini";
  std::ofstream(entrada) << "[cfg]\nTemLateral1=1\nger_comprimento=12000\n"
                            "[Lateral1]\ncfg_count=2\n0tipo=T\n1tipo=T\nger_TipoDeTerca=8\nger_h1=6000\n";
  // What the bar shows each time the window moves it: panel shown, maximum, position.
  struct Observador : QObject {
    std::vector<std::tuple<bool, int, int>> passos;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
      if (evento->type() != QEvent::Show || objeto->objectName() != "frmVuzarod") return false;
      auto* janela = static_cast<QWidget*>(objeto);
      auto* barra = janela->findChild<QProgressBar*>("progAguarde");
      auto* painel = janela->findChild<QWidget*>("panAguarde");
      if (barra != nullptr && painel != nullptr && passos.empty()) {
        QObject::connect(barra, &QProgressBar::valueChanged, this, [this, barra, painel](int valor) {
          passos.emplace_back(painel->isVisible(), barra->maximum(), valor);
        });
      }
      return false;
    }
  } observador;
  aplicacao_->installEventFilter(&observador);
  sys::Library biblioteca(fs::path(PELVARN_PROGRAM_DIR) / "libvuzarod.so");
  ASSERT_TRUE(biblioteca.IsLoaded()) << biblioteca.Error();
  auto* goEx = biblioteca.Function<FuncaoGoEx>("GoEx");
  ASSERT_NE(goEx, nullptr);
  bool aguardeSumiu = false;
  QuandoMostrar([&](QDialog& janela, QOpenGLWidget&) {
    aguardeSumiu = !janela.findChild<QWidget*>("panAguarde")->isVisible();
    janela.close();
  });
  CvTextos parametros = {};
  ASSERT_TRUE(CvTextosAcrescentar(&parametros, ("caminho=" + entrada.string()).c_str()));
  goEx("TERCA", 0, &parametros);
  CvTextosLiberar(&parametros);
  aplicacao_->removeEventFilter(&observador);
  biblioteca.Close();
  EXPECT_TRUE(aguardeSumiu);
  // Two purlins and the wall view of Lateral1: three drawings.
  const std::vector<std::tuple<bool, int, int>> esperados = {{true, 3, 1}, {true, 3, 2}, {true, 3, 3}};
  std::vector<std::tuple<bool, int, int>> daSerie;
  for (const auto& passo : observador.passos)
    if (std::get<1>(passo) == 3 && std::get<2>(passo) > 0) daSerie.push_back(passo);
  EXPECT_EQ(daSerie, esperados);
}

// Mode AC: the composite beam's sheet in one drawing "DETALHE1", the edit menu hidden; the
// settings file is the one beside the host program. The lists are the drawing cases' own: a
// solid-web beam on plates and a truss on angle cleats are drawn and saved (the truss through Go,
// which opens mode AC from a library folder without DU_RUREV); the solid-web beam on
// angle cleats with a settings file without the hole clearance "folga_p" ends with the message
// naming the key, keeps on screen what was drawn before it (the general view) and is not saved.
TEST_F(JanelaGLTest, CompositeBeamOpensOnItsDrawing) {
  const fs::path fixturas = fs::path(PELVARN_TEST_DATA_DIR) / "vuzarod/engines/fixtures";
  const auto le = [](const fs::path& arquivo) {
    std::ifstream entrada(arquivo);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  };
  const std::string configuracao = le(fixturas / "ac_det_config.txt");
  std::string semFolga;
  std::istringstream linhasDaConfiguracao(configuracao);
  for (std::string l; std::getline(linhasDaConfiguracao, l);) {
    if (l.rfind("folga_p=", 0) != 0) semFolga += l + "\n";
  }
  ASSERT_NE(semFolga.size(), configuracao.size());
  struct Caso {
    const char* nome;
    const char* lista;
    const std::string& configuracao;
    bool pelaGo;  // through Go, else GoEx("AC", ...)
    bool salvo;
    const char* mensagem;  // empty: none
  };
  const Caso casos[] = {
      {"vuzarod-viga-mista", "ac_apoios_iguais_chapa.txt", configuracao, false, true, ""},
      {"vuzarod-viga-mista-trelica", "ac_trelica_apoios_iguais.txt", configuracao, true, true, ""},
      {"vuzarod-viga-mista-sem-folga", "ac_apoios_iguais.txt", semFolga, false, false, "folga_p"},
  };
  const fs::path arquivoDeConfiguracao = sys::ExecutablePath().parent_path() / "det_config.txt";
  const fs::path temporario = sys::ProcessTempDir() / (sys::ProgramName() + ".dxf");
  fs::create_directories(kTelas);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::ofstream(arquivoDeConfiguracao) << caso.configuracao;
    fs::remove(temporario);
    servicos.ClearLog();
    sys::Library biblioteca(fs::path(PELVARN_PROGRAM_DIR) / "libvuzarod.so");
    ASSERT_TRUE(biblioteca.IsLoaded()) << biblioteca.Error();
    auto* goEx = biblioteca.Function<FuncaoGoEx>("GoEx");
    auto* go = biblioteca.Function<FuncaoGo>("Go");
    ASSERT_TRUE(goEx && go);
    bool desenhou = false;
    QuandoMostrar([&](QDialog& janela, QOpenGLWidget& gl) {
      Processa();
      const QImage quadro = gl.grabFramebuffer();
      quadro.save((kTelas / (std::string(caso.nome) + ".png")).c_str());
      desenhou = !Desenho(quadro).isNull();
      EXPECT_NE(Acao(&janela, "DETALHE1"), nullptr);
      for (QMenu* menu : janela.findChildren<QMenu*>()) {
        if (menu->title() == "Editar") {
          EXPECT_FALSE(menu->menuAction()->isVisible());
        }
      }
      janela.close();
    });
    CvTextos parametros = {};
    std::istringstream lista(le(fixturas / caso.lista));
    int linhas = 0;
    for (std::string l; std::getline(lista, l); ++linhas) ASSERT_TRUE(CvTextosAcrescentar(&parametros, l.c_str()));
    ASSERT_GT(linhas, 20) << caso.lista;
    if (caso.pelaGo) {
      go(0, &parametros);
    } else {
      goEx("AC", 0, &parametros);
    }
    CvTextosLiberar(&parametros);
    biblioteca.Close();
    EXPECT_TRUE(desenhou) << "nothing drawn";
    EXPECT_EQ(fs::exists(temporario), caso.salvo);
    const std::string mensagem = caso.mensagem;
    if (mensagem.empty()) {
      for (const auto& entrada : servicos.Log()) ADD_FAILURE() << entrada.title << ": " << entrada.text;
    } else {
      ASSERT_EQ(servicos.Log().size(), 1u);
      EXPECT_NE(servicos.Log().front().text.find(mensagem), std::string::npos) << servicos.Log().front().text;
    }
  }
  fs::remove(arquivoDeConfiguracao);
}

// The input-data memo: About closed while the right Shift and the right Ctrl are held shows it,
// closed without them changes nothing, and the hidden "Dados" hides it again.
TEST_F(JanelaGLTest, AboutWithBothRightModifiersShowsTheDataMemo) {
  constexpr quint32 kShiftDireito = 0xffe2, kCtrlDireito = 0xffe4, kShiftEsquerdo = 0xffe1;
  Abre([&](QDialog& janela) {
    auto* memo = janela.findChild<QPlainTextEdit*>("memoDados");
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->isVisible());
    auto tecla = [&](QEvent::Type tipo, Qt::Key codigo, quint32 nativa) {
      QKeyEvent evento(tipo, codigo, Qt::NoModifier, 0, nativa, 0);
      QApplication::sendEvent(&janela, &evento);
    };
    auto sobre = [&] {
      Acao(&janela, "Sobre...")->trigger();
      Processa();
    };
    tecla(QEvent::KeyPress, Qt::Key_Shift, kShiftEsquerdo);
    tecla(QEvent::KeyPress, Qt::Key_Control, kCtrlDireito);
    sobre();
    EXPECT_FALSE(memo->isVisible()) << "the left Shift does not count";
    tecla(QEvent::KeyRelease, Qt::Key_Shift, kShiftEsquerdo);
    tecla(QEvent::KeyPress, Qt::Key_Shift, kShiftDireito);
    sobre();
    EXPECT_TRUE(memo->isVisible());
    tecla(QEvent::KeyRelease, Qt::Key_Shift, kShiftDireito);
    tecla(QEvent::KeyRelease, Qt::Key_Control, kCtrlDireito);
    sobre();
    EXPECT_TRUE(memo->isVisible()) << "About alone changes nothing";
    Acao(&janela, "Dados")->trigger();
    Processa();
    EXPECT_FALSE(memo->isVisible());
  });
  std::size_t caixasSobre = 0;
  for (const auto& m : servicos.Log()) caixasSobre += m.text.starts_with("Módulo de Vuzarodmento do Pelvarn") ? 1 : 0;
  EXPECT_EQ(caixasSobre, 3u);
}

// Three rounds in one process, the library loaded and unloaded each time.
TEST_F(JanelaGLTest, ThreeOpenCloseRounds) {
  for (int i = 0; i < 3; ++i) {
    Abre([](QDialog& janela) {
      Acao(&janela, "Novo")->trigger();
      Processa();
    });
  }
  // The window keeps its place in the settings file.
  std::ifstream config(kSaida / "vuzarod-window-config" / "Corvane" / "Vuzarod" / "config.ini");
  std::stringstream texto;
  texto << config.rdbuf();
  EXPECT_NE(texto.str().find("[Position]"), std::string::npos);
  EXPECT_NE(texto.str().find("Width=742"), std::string::npos);
}

}  // namespace
}  // namespace pelvarn
