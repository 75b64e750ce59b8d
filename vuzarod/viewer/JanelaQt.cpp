#include "vuzarod/viewer/JanelaQt.h"

#include <map>
#include <GL/gl.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QSurfaceFormat>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/ini/IniFile.h"
#include "platform/sys/FileLookup.h"
#include "platform/vcl/Services.h"
#include "vuzarod/drawing/CvDXF.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/viewer/Blocos.h"
#include "vuzarod/viewer/DetConfig.h"
#include "vuzarod/viewer/Entradas.h"
#include "vuzarod/viewer/Exportados.h"
#include "vuzarod/viewer/Locacao.h"
#include "vuzarod/viewer/Miniaturas.h"
#include "vuzarod/viewer/Impressao.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/Modo.h"
#include "vuzarod/viewer/Renderizadores.h"

namespace pelvarn::vuzarod {

namespace {

constexpr int kLarguraDeProjeto = 742, kAlturaDeProjeto = 560;
constexpr int kLarguraMinima = 600, kAlturaMinima = 240;
constexpr int kLarguraDoPainelDeBlocos = 185;
constexpr int kLarguraDoMemoDeDados = 185;
constexpr int kLarguraDoAguarde = 185, kAlturaDoAguarde = 61;
// X key symbols of the right-hand modifier keys (the native key of a key event under xcb).
constexpr quint32 kShiftDireito = 0xffe2, kCtrlDireito = 0xffe4;
constexpr int kAlturaDaLinhaDeComando = 90;
constexpr int kLarguraDoNome = 155;
constexpr const char* kTituloDaJanela = "Vuzarodmento";
constexpr const char* kFiltroDxf = "Arquivos DXF|*.dxf";
// The papers a drawing printed to a PDF file can take.
constexpr QPageSize::PageSizeId kPapeisDoArquivo[] = {QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1,
                                                      QPageSize::A0, QPageSize::Letter, QPageSize::Legal};
constexpr int kMaximizada = 2;  // WindowState of a maximised window
// The command line's note when the view draws without OpenGL.
constexpr const char* kSemOpenGL =
    "OpenGL indisponível: o desenho é mostrado sem aceleração (sem seleção destacada nem linhas elásticas).";

QString Q(const std::string& s) { return QString::fromStdString(s); }

float Canal(uint32_t cor, int deslocamento) { return static_cast<float>((cor >> deslocamento) & 0xFF) / 255.0f; }

// The OpenGL format the view asks for: OpenGL 2.1 with the fixed pipeline, no depth buffer.
QSurfaceFormat FormatoDaVista() {
  QSurfaceFormat formato;
  formato.setVersion(2, 1);
  formato.setProfile(QSurfaceFormat::CompatibilityProfile);
  formato.setDepthBufferSize(0);
  return formato;
}

// Whether an OpenGL context of the view's format can be made and made current here. Without one
// (an X server without GLX, the offscreen platform) the OpenGL view would end the program at its
// first paint.
bool OpenGLDisponivel() {
  QOpenGLContext contexto;
  contexto.setFormat(FormatoDaVista());
  if (!contexto.create() || !contexto.isValid()) return false;
  QOffscreenSurface superficie;
  superficie.setFormat(contexto.format());
  superficie.create();
  if (!superficie.isValid() || !contexto.makeCurrent(&superficie)) return false;
  const bool funcoes = contexto.functions() != nullptr && contexto.getProcAddress("glBegin") != nullptr;
  contexto.doneCurrent();
  return funcoes;
}

// A view of the drawing ("ogl"): the pointer, the wheel and a block dropped from the library go
// to the window's model, whatever paints it.
template <class Superficie>
class VistaDoDesenho : public Superficie {
 public:
  VistaDoDesenho(TfrmVuzarod& modelo, QWidget* pai, std::function<QString()> blocoSelecionado)
      : Superficie(pai), modelo_(modelo), blocoSelecionado_(std::move(blocoSelecionado)) {
    this->setObjectName("ogl");
    this->setCursor(Qt::CrossCursor);
    this->setMouseTracking(true);
    this->setAcceptDrops(true);
    this->setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // The view has a new size: the model's, and the drawing fitted to it again (it gets its size
  // when first shown, after the drawings were made, and a new one with the window or the command
  // line's splitter).
  void NovoTamanho() {
    modelo_.DefineTamanho(this->width(), this->height());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    modelo_.ZoomExtents(nan, nan, nan, nan);
  }

  static int Botao(Qt::MouseButton b) {
    switch (b) {
      case Qt::LeftButton: return 1;
      case Qt::RightButton: return 2;
      case Qt::MiddleButton: return 4;
      default: return 0;
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (const int b = Botao(e->button())) {
      modelo_.MouseDown(b, e->position().x(), e->position().y(), e->modifiers() & Qt::ShiftModifier);
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    int botoes = 0;
    if (e->buttons() & Qt::LeftButton) botoes |= 1;
    if (e->buttons() & Qt::RightButton) botoes |= 2;
    if (e->buttons() & Qt::MiddleButton) botoes |= 4;
    modelo_.MouseMove(botoes, e->position().x(), e->position().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (const int b = Botao(e->button())) modelo_.MouseUp(b, e->position().x(), e->position().y());
  }
  void wheelEvent(QWheelEvent* e) override {
    const int passo = e->angleDelta().y();
    if (passo != 0) modelo_.Roda(passo > 0 ? 1 : -1, e->position().x(), e->position().y());
    e->accept();
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (blocoSelecionado_ && !blocoSelecionado_().isEmpty()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
  void dropEvent(QDropEvent* e) override {
    if (!blocoSelecionado_) return;
    const QString bloco = blocoSelecionado_();
    if (bloco.isEmpty()) return;
    modelo_.SoltaBloco(bloco.toStdString(), e->position().x(), e->position().y());
    e->acceptProposedAction();
  }

  TfrmVuzarod& modelo_;

 private:
  std::function<QString()> blocoSelecionado_;
};

// The OpenGL view of the drawing: one unit is one pixel, the origin at the view's centre.
class VistaGL final : public VistaDoDesenho<QOpenGLWidget> {
 public:
  VistaGL(TfrmVuzarod& modelo, QWidget* pai, std::function<QString()> blocoSelecionado)
      : VistaDoDesenho(modelo, pai, std::move(blocoSelecionado)) {
    setFormat(FormatoDaVista());
  }

 protected:
  void initializeGL() override { glShadeModel(GL_FLAT); }

  void resizeGL(int w, int h) override {
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    NovoTamanho();
  }

  void paintGL() override {
    const uint32_t fundo = modelo_.CorFundo;
    glClearColor(Canal(fundo, 0), Canal(fundo, 8), Canal(fundo, 16), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    RenderizadorGL renderizador(modelo_.Fontes);
    modelo_.Pinta(renderizador);
    glFlush();
  }
};

// The view where no OpenGL context can be made: the drawing's entities through the QPainter
// renderer of printing, at the window's zoom and pan.
class VistaPintada final : public VistaDoDesenho<QWidget> {
 public:
  using VistaDoDesenho::VistaDoDesenho;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    NovoTamanho();
  }

  void paintEvent(QPaintEvent*) override {
    const uint32_t fundo = modelo_.CorFundo;
    QPainter pintor(this);
    pintor.fillRect(rect(), QColor(fundo & 0xFF, (fundo >> 8) & 0xFF, (fundo >> 16) & 0xFF));
    RenderizadorQPainter renderizador(pintor, modelo_.Fontes);
    modelo_.PintaNoCanvas(renderizador);
  }
};

class JanelaQt : public QDialog, public IVistaDaJanela {
 public:
  explicit JanelaQt(TfrmVuzarod& modelo) : modelo_(modelo) {
    setObjectName("frmVuzarod");
    setWindowTitle(kTituloDaJanela);
    resize(kLarguraDeProjeto, kAlturaDeProjeto);
    setMinimumSize(kLarguraMinima, kAlturaMinima);
    setModal(true);
    MontaMenus();
    MontaCorpo();
    modelo_.DefineVista(this);
  }

  ~JanelaQt() override {
    qApp->removeEventFilter(this);
    modelo_.DefineVista(nullptr);
  }

  // ---- IVistaDaJanela ----
  void Posta(std::function<void()> chamada) override {
    QMetaObject::invokeMethod(this, std::move(chamada), Qt::QueuedConnection);
  }
  // The status bar's cursor position and message go with every repaint: a mouse move or a wheel
  // turn asks only for a repaint.
  void Redesenha() override {
    gl_->update();
    MostraStatus();
  }
  void MostraStatus() {
    for (int i = 0; i < 3; ++i)
      if (status_[i] != nullptr) status_[i]->setText(Q(modelo_.status[i]));
  }
  void Atualiza() override {
    // Console: the lines not shown yet.
    while (linhasMostradas_ < modelo_.console.size()) {
      console_->appendPlainText(Q(modelo_.console[linhasMostradas_++]));
    }
    console_->verticalScrollBar()->setValue(console_->verticalScrollBar()->maximum());
    if (linha_->text() != Q(modelo_.linhaDeComando)) {
      linha_->setText(Q(modelo_.linhaDeComando));
      if (modelo_.linhaSelecionada) {
        linha_->selectAll();
        linha_->setFocus();
      }
    }
    nome_->setText(Q(modelo_.nomeDoDesenho));
    MostraStatus();
    menuFerramentas_->menuAction()->setVisible(modelo_.ferramentasVisivel);
    menuEditar_->menuAction()->setVisible(modelo_.edicaoVisivel);
    menuDesenhos_->clear();
    std::map<std::string, QMenu*> submenus;
    for (const ItemDeDesenho& item : modelo_.itensDeDesenho) {
      QMenu* menu = menuDesenhos_;
      if (!item.submenu.empty()) {
        QMenu*& sub = submenus[item.submenu];
        if (sub == nullptr) sub = menuDesenhos_->addMenu(Q(item.submenu));
        menu = sub;
      }
      QAction* a = menu->addAction(Q(item.titulo));
      a->setCheckable(true);
      a->setChecked(item.marcado);
      if (!item.atalho.empty()) a->setShortcut(QKeySequence(Q(item.atalho)));
      const int tag = item.tag;
      connect(a, &QAction::triggered, this, [this, tag] { Protegido([&] { modelo_.MostraDesenho(tag); }); });
    }
    menuDesenhos_->menuAction()->setVisible(modelo_.itensDeDesenho.size() > 1);
    painelDeComando_->setVisible(modelo_.linhaDeComandoVisivel);
    if (memoDados_->toPlainText() != Q(modelo_.memoDados)) memoDados_->setPlainText(Q(modelo_.memoDados));
    memoDados_->setVisible(modelo_.dadosVisiveis);
  }

  void MostraAguarde() override {
    const PainelAguarde& a = modelo_.aguarde;
    if (!a.visivel) {
      aguarde_->hide();
      return;
    }
    textoAguarde_->setText(Q(a.texto));
    progressoAguarde_->setRange(0, std::max(a.maximo, 1));
    progressoAguarde_->setValue(a.posicao);
    // Not in a layout: over the middle of the client area.
    aguarde_->move((width() - kLarguraDoAguarde) / 2, (height() - kAlturaDoAguarde) / 2);
    aguarde_->show();
    aguarde_->raise();
    aguarde_->repaint();
  }

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    if (construido_) return;
    construido_ = true;
    modelo_.AoMostrar();
    Atualiza();
    QTimer::singleShot(0, this, [this] { Constroi(); });
  }

  void keyPressEvent(QKeyEvent* e) override {
    // Key preview: every key passes here first; Escape never closes the window.
    const bool escape = e->key() == Qt::Key_Escape;
    const QString texto = e->text();
    const char32_t tecla = texto.isEmpty() ? 0 : texto.toUcs4().value(0);
    if (modelo_.TeclaDoFormulario(tecla, escape, linha_->hasFocus())) {
      Atualiza();
      if (!escape) {
        linha_->setFocus();
        linha_->setCursorPosition(static_cast<int>(linha_->text().size()));
      }
      e->accept();
      return;
    }
    QDialog::keyPressEvent(e);
  }

  // The right Shift and the right Ctrl, whichever window of the program has the keyboard (the
  // About box is one); keys released while another program has it count as released.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::ApplicationDeactivate) shiftDireito_ = ctrlDireito_ = false;
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      const bool apertada = evento->type() == QEvent::KeyPress;
      if (tecla->nativeVirtualKey() == kShiftDireito) shiftDireito_ = apertada;
      if (tecla->nativeVirtualKey() == kCtrlDireito) ctrlDireito_ = apertada;
    }
    return LinhaDeComando(objeto, evento) || QDialog::eventFilter(objeto, evento);
  }

  void closeEvent(QCloseEvent* e) override {
    Fecha();
    QDialog::closeEvent(e);
  }

  void reject() override {
    Fecha();
    QDialog::reject();
  }

 private:
  // Runs a handler; a failure is shown, never thrown into Qt.
  template <typename F>
  void Protegido(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloVuzarodmento, e.what());
    } catch (...) {
      vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloVuzarodmento, kMensagemErroDxf);
    }
    Atualiza();
  }

  // The window's place, kept in config.ini (section "Position").
  void LePosicao() {
    const std::filesystem::path config = CaminhoConfigIni();
    if (config.empty() || !std::filesystem::exists(config)) return;
    ini::TIniFile ini(config);
    const QRect atual = geometry();
    const int top = ini.ReadInteger("Position", "Top", atual.top());
    const int left = ini.ReadInteger("Position", "Left", atual.left());
    const int width = ini.ReadInteger("Position", "Width", atual.width());
    const int height = ini.ReadInteger("Position", "Height", atual.height());
    setGeometry(left, top, std::max(width, kLarguraMinima), std::max(height, kAlturaMinima));
    if (ini.ReadInteger("Position", "WindowState", 0) == kMaximizada) showMaximized();
  }

  void GuardaPosicao() {
    const std::filesystem::path config = CaminhoConfigIni();
    if (config.empty()) return;
    try {
      std::filesystem::create_directories(config.parent_path());
      ini::TIniFile ini(config);
      const QRect g = normalGeometry();
      ini.WriteInteger("Position", "Top", g.top());
      ini.WriteInteger("Position", "Left", g.left());
      ini.WriteInteger("Position", "Width", g.width());
      ini.WriteInteger("Position", "Height", g.height());
      ini.WriteInteger("Position", "WindowState", isMaximized() ? kMaximizada : 0);
      ini.UpdateFile();
    } catch (const std::exception&) {
      // A settings file that cannot be written keeps the old place; the window closes anyway.
    }
  }

  void Constroi() {
    LePosicao();
    try {
      modelo_.Constroi(true);
    } catch (...) {
      // The drawings made so far stay; the message is the entry point's.
      vcl::Services().ShowMessage(vcl::TMessageKind::Error,
                                  modelo_.Modo == kModoKXN ? kTituloErroDxf : kTituloVuzarodmento, kMensagemErroDxf);
    }
    setWindowTitle(kTituloVuzarodmento);
    gl_->show();
    Atualiza();
  }

  void Fecha() {
    if (fechado_) return;
    fechado_ = true;
    modelo_.Limpa();  // the command's thread ends before anything of the window goes
    GuardaPosicao();
  }

  QAction* Acao(QMenu* menu, const char* titulo, const char* atalho, std::function<void()> f) {
    QAction* a = menu->addAction(titulo);
    if (atalho != nullptr) a->setShortcut(QKeySequence(atalho));
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] { Protegido(f); });
    return a;
  }

  void MontaMenus() {
    auto* barra = new QMenuBar(this);
    QMenu* arquivo = barra->addMenu("Arquivo");
    novo_ = Acao(arquivo, "Novo", "Ctrl+N", [this] { modelo_.Novo(); });
    salvar_ = Acao(arquivo, "Salvar Arquivo DXF...", "Ctrl+S", [this] { SalvaDXF(true); });
    Acao(arquivo, "Salvar Todos Arquivos DXF...", nullptr, [this] { SalvaDXF(false); });
    Acao(arquivo, "Importar DXF", nullptr, [this] { Importa(); });
    Acao(arquivo, "Imprimir", "Ctrl+P", [this] { Imprime(); });
    Acao(arquivo, "Configurar Impressão", nullptr, [this] { ConfiguraImpressao(); });
    Acao(arquivo, "Sair", nullptr, [this] { close(); });
    menuEditar_ = barra->addMenu("Editar");
    Acao(menuEditar_, "Configurações", nullptr, [this] { Configura(); });
    QMenu* exibir = barra->addMenu("Exibir");
    Acao(exibir, "Pan e Zoom", "Ctrl+Z", [] {})->setVisible(false);
    Acao(exibir, "Zoom Window", "Ctrl+W", [] {})->setVisible(false);
    Acao(exibir, "Zoom All", "Ctrl+A", [this] { ZoomAll(); });
    Acao(exibir, "Dados", nullptr, [this] { modelo_.AlternaDados(); })->setVisible(false);
    blocosVisiveis_ = Acao(exibir, "Blocos Disponíveis", nullptr, [this] {
      painelDeBlocos_->setVisible(!painelDeBlocos_->isVisible());
      blocosVisiveis_->setChecked(painelDeBlocos_->isVisible());
    });
    blocosVisiveis_->setCheckable(true);
    blocosVisiveis_->setChecked(true);
    menuFerramentas_ = barra->addMenu("Ferramentas");
    Acao(menuFerramentas_, "Locação de Pilares", nullptr, [this] { LocaPilares(); });
    menuFerramentas_->menuAction()->setVisible(false);
    menuDesenhos_ = barra->addMenu("Desenhos");
    menuDesenhos_->menuAction()->setVisible(false);
    QMenu* ajuda = barra->addMenu("Ajuda");
    Acao(ajuda, "Sobre...", "F1", [this] {
      const char* modulo = modelo_.Modo == kModoKXN ? "Módulo de Vuzarodmento do Pelvarn"
                                                    : "Módulo de Vuzarodmento do Dremik AC";
      vcl::Services().ShowMessage(vcl::TMessageKind::Information, kTituloVuzarodmento,
                                  std::string(modulo) + "\n\nCorvane\n\nCompilado em " + __DATE__ + ", às " +
                                      __TIME__ + ".");
      modelo_.SobreFechado(shiftDireito_, ctrlDireito_);
    });
    barra_ = barra;
  }

  QAction* Botao(QToolBar* barra, const char* dica, std::function<void()> f) {
    QAction* a = barra->addAction(dica);
    a->setToolTip(dica);
    connect(a, &QAction::triggered, this, [this, f = std::move(f)] { Protegido(f); });
    return a;
  }

  void MontaCorpo() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->setMenuBar(barra_);
    auto* ferramentas = new QToolBar(this);
    Botao(ferramentas, "Salvar DXF", [this] { SalvaDXF(true); });
    Botao(ferramentas, "Zoom All", [this] { ZoomAll(); });
    Botao(ferramentas, "Imprimir", [this] { Imprime(); });
    Botao(ferramentas, "PAN", [this] { modelo_.Comando("_PAN"); });
    Botao(ferramentas, "Zoom Window", [this] { modelo_.Comando("_Z"); });
    Botao(ferramentas, "MOVE", [this] { modelo_.Comando("_MOVE"); });
    Botao(ferramentas, "SCALE", [this] { modelo_.Comando("_SCALE"); });
    Botao(ferramentas, "ERASE", [this] { modelo_.Comando("_ERASE"); });
    Botao(ferramentas, "DIST", [this] { modelo_.Comando("_DIST"); })->setVisible(false);
    Botao(ferramentas, "TESTE", [] {})->setVisible(false);
    auto* mola = new QWidget(ferramentas);
    mola->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ferramentas->addWidget(mola);
    nome_ = new QLabel(ferramentas);
    nome_->setFixedWidth(kLarguraDoNome);
    nome_->setAlignment(Qt::AlignCenter);
    nome_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ferramentas->addWidget(nome_);
    Botao(ferramentas, "Desenho Anterior", [this] { modelo_.DesenhoAnterior(); });
    Botao(ferramentas, "Próximo Desenho", [this] { modelo_.ProximoDesenho(); });
    raiz->addWidget(ferramentas);

    auto* meio = new QHBoxLayout;
    auto* divisor = new QSplitter(Qt::Vertical, this);
    const auto blocoSelecionado = [this] {
      QListWidgetItem* item = listaDeBlocos_ != nullptr ? listaDeBlocos_->currentItem() : nullptr;
      return item != nullptr ? item->text() : QString();
    };
    if (OpenGLDisponivel()) {
      gl_ = new VistaGL(modelo_, divisor, blocoSelecionado);
    } else {
      gl_ = new VistaPintada(modelo_, divisor, blocoSelecionado);
      modelo_.console.push_back(kSemOpenGL);
    }
    gl_->hide();
    painelDeComando_ = new QWidget(divisor);
    painelDeComando_->setObjectName("panCmdLine");
    painelDeComando_->setMinimumHeight(50);
    auto* comando = new QVBoxLayout(painelDeComando_);
    comando->setContentsMargins(0, 0, 0, 0);
    console_ = new QPlainTextEdit(painelDeComando_);
    console_->setObjectName("txtConsole");
    console_->setReadOnly(true);
    linha_ = new QLineEdit(painelDeComando_);
    linha_->setObjectName("txtCmdLine");
    comando->addWidget(console_);
    comando->addWidget(linha_);
    divisor->setSizes({kAlturaDeProjeto - kAlturaDaLinhaDeComando, kAlturaDaLinhaDeComando});
    connect(linha_, &QLineEdit::textEdited, this, [this](const QString& t) {
      const QString maiusculas = t.toUpper();
      if (maiusculas != t) {
        const int cursor = linha_->cursorPosition();
        linha_->setText(maiusculas);
        linha_->setCursorPosition(cursor);
      }
      modelo_.linhaDeComando = maiusculas.toStdString();
      modelo_.linhaSelecionada = false;
    });
    auto* divisorDados = new QSplitter(Qt::Horizontal, this);
    divisorDados->addWidget(divisor);
    memoDados_ = new QPlainTextEdit(divisorDados);
    memoDados_->setObjectName("memoDados");
    memoDados_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoDados_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDados_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDados_->hide();
    divisorDados->setStretchFactor(0, 1);
    divisorDados->setSizes({kLarguraDeProjeto - kLarguraDoPainelDeBlocos - kLarguraDoMemoDeDados, kLarguraDoMemoDeDados});
    meio->addWidget(divisorDados, 1);

    painelDeBlocos_ = new QWidget(this);
    painelDeBlocos_->setObjectName("panBlocos");
    painelDeBlocos_->setFixedWidth(kLarguraDoPainelDeBlocos);
    auto* blocos = new QVBoxLayout(painelDeBlocos_);
    blocos->addWidget(new QLabel("Blocos Disponíveis:", painelDeBlocos_));
    auto* pasta = new QPushButton("...", painelDeBlocos_);
    pasta->setObjectName("butPastaBlocos");
    pasta->setToolTip("Escolher pasta com os blocos em arquivos DXF");
    connect(pasta, &QPushButton::clicked, this, [this] { Protegido([this] { EscolhePastaDeBlocos(); }); });
    blocos->addWidget(pasta);
    listaDeBlocos_ = new QListWidget(painelDeBlocos_);
    listaDeBlocos_->setObjectName("listBlocos");
    listaDeBlocos_->setViewMode(QListView::IconMode);
    listaDeBlocos_->setIconSize(QSize(128, 64));
    listaDeBlocos_->setFlow(QListView::LeftToRight);
    listaDeBlocos_->setDragEnabled(true);
    blocos->addWidget(listaDeBlocos_, 1);
    meio->addWidget(painelDeBlocos_);
    pastaDeBlocos_ = PastaDeBlocos(modelo_.NomeHospedeiro);
    modelo_.Controlador().DefinePastaDeBlocos(pastaDeBlocos_.string() + "/");
    PreencheBlocos();
    raiz->addLayout(meio, 1);

    auto* status = new QStatusBar(this);
    const int larguras[3] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
      status_[i] = new QLabel(status);
      status_[i]->setMinimumWidth(larguras[i]);
      status->addWidget(status_[i]);
    }
    raiz->addWidget(status);

    aguarde_ = new QFrame(this);
    aguarde_->setObjectName("panAguarde");
    aguarde_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    aguarde_->setAutoFillBackground(true);
    aguarde_->setFixedSize(kLarguraDoAguarde, kAlturaDoAguarde);
    auto* colunaAguarde = new QVBoxLayout(aguarde_);
    textoAguarde_ = new QLabel(kAguardeGerando, aguarde_);
    textoAguarde_->setObjectName("lblAguarde");
    textoAguarde_->setAlignment(Qt::AlignCenter);
    progressoAguarde_ = new QProgressBar(aguarde_);
    progressoAguarde_->setObjectName("progAguarde");
    progressoAguarde_->setRange(0, 100);
    progressoAguarde_->setTextVisible(false);
    colunaAguarde->addWidget(textoAguarde_);
    colunaAguarde->addWidget(progressoAguarde_);
    aguarde_->hide();
    qApp->installEventFilter(this);
  }

  bool LinhaDeComando(QObject* objeto, QEvent* evento) {
    if (objeto == linha_ && evento->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(evento);
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        Protegido([this] { modelo_.EnviaLinhaDeComando(); });
        linha_->clear();
        return true;
      }
      if (e->key() == Qt::Key_Escape) {
        Protegido([this] { modelo_.TeclaDoFormulario(0, true, true); });
        linha_->clear();
        return true;
      }
    }
    return false;
  }

  // "Configurações": with OK the drawings are made again with the new settings.
  void Configura() {
    TdlgDetConfig dialogo(nullptr);
    dialogo.CarregaConfig();
    if (dialogo.ShowModal() != vcl::mrOk) return;
    modelo_.Limpa();
    modelo_.Constroi(true);
  }

  // "Locação de Pilares": the dialog's values are kept and the plan joins the drawings.
  void LocaPilares() {
    const std::filesystem::path config = CaminhoConfigIni();
    if (config.empty()) return;
    std::filesystem::create_directories(config.parent_path());
    ini::TIniFile ini(config);
    TdlgLocacao dialogo(nullptr);
    dialogo.Carrega(ini);
    if (dialogo.ShowModal() != vcl::mrOk) return;
    dialogo.Grava(ini);
    ini.UpdateFile();
    modelo_.AdicionaLocacao(dialogo.Parametros());
  }

  void PreencheBlocos() {
    listaDeBlocos_->clear();
    for (const ItemDeBloco& item : CarregaBlocos(pastaDeBlocos_, PastaDeMiniaturas(modelo_.NomeHospedeiro))) {
      auto* i = new QListWidgetItem(QIcon(QPixmap(QString::fromStdString(item.miniatura.string()))), Q(item.nome));
      listaDeBlocos_->addItem(i);
    }
    if (listaDeBlocos_->count() > 0) listaDeBlocos_->setCurrentRow(0);
  }

  void EscolhePastaDeBlocos() {
    std::string inicio = pastaDeBlocos_.string();
    if (!std::filesystem::is_directory(inicio)) inicio = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/";
    const QString escolhida = QFileDialog::getExistingDirectory(this, QString(), Q(inicio), QFileDialog::DontUseNativeDialog);
    if (escolhida.isEmpty()) return;
    pastaDeBlocos_ = escolhida.toStdString();
    modelo_.MostraAguarde(true, kAguardeMiniaturas, kMaximoAguardeDaConstrucao);
    struct EscondeAguarde {
      TfrmVuzarod& janela;
      ~EscondeAguarde() { janela.MostraAguarde(false); }
    } escondeAguarde{modelo_};
    GuardaPastaDeBlocos(modelo_.NomeHospedeiro, pastaDeBlocos_);
    modelo_.Controlador().DefinePastaDeBlocos(pastaDeBlocos_.string() + "/");
    GeraMiniaturas(pastaDeBlocos_, PastaDeMiniaturas(modelo_.NomeHospedeiro), true, modelo_.Fontes,
                   [this](int feitos, int total) {
                     modelo_.aguarde.maximo = total;
                     modelo_.AvancaAguarde(feitos);
                   });
    PreencheBlocos();
  }

  void ZoomAll() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    modelo_.ZoomExtents(nan, nan, nan, nan);
  }

  void SalvaDXF(bool soOMostrado) {
    if (soOMostrado && modelo_.DesenhoAtual < 0) return;
    vcl::TFileDialogRequest pedido;
    pedido.save = true;
    pedido.filter = kFiltroDxf;
    pedido.defaultExt = "dxf";
    pedido.fileName = modelo_.ArquivoProposto;
    pedido.initialDir = std::filesystem::path(modelo_.ArquivoProposto).parent_path().string();
    const auto escolha = vcl::Services().FileDialog(pedido);
    if (!escolha) return;
    if (soOMostrado) modelo_.SalvaDesenho(escolha->fileName);
    else modelo_.SalvaTodos(escolha->fileName);
  }

  void Imprime() {
    const int atual = modelo_.DesenhoAtual;
    const int total = static_cast<int>(modelo_.Desenhos.size());
    if (atual < 0 || total == 0) return;
    // The name before the dialog: the dialog names a PDF file after it (".pdf" for its last
    // extension): the project's name and the word for drawing, "<project> - Desenho.pdf", a
    // file of its own beside the report's "<project>.pdf".
    const std::filesystem::path proposto(modelo_.ArquivoProposto);
    const std::string pdf = proposto.stem().string() + " - Desenho.pdf";
    impressora_.setDocName(proposto.filename().empty() ? QApplication::applicationName() + " - Vuzarodmento"
                                                       : QString::fromStdString(pdf));
    // Without a printer of the system chosen the dialog writes a PDF file: it is proposed in the
    // drawing's folder (the project's, or the host's records'), where the dialog would propose
    // the working folder, and that only inside the home folder.
    if (!proposto.filename().empty() && impressora_.printerName().isEmpty())
      impressora_.setOutputFileName(QString::fromStdString((proposto.parent_path() / pdf).string()));
    QPrintDialog dialogo(&impressora_, this);
    // The system's printers and a PDF file (the dialog's own options), and the drawings to print.
    dialogo.setOption(QAbstractPrintDialog::PrintToFile);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection);
    dialogo.setMinMax(1, total);
    dialogo.setFromTo(atual + 1, atual + 1);
    impressora_.setPrintRange(QPrinter::PageRange);
    if (dialogo.exec() != QDialog::Accepted) return;
    int de = impressora_.fromPage(), ate = impressora_.toPage();
    if (impressora_.printRange() == QPrinter::AllPages || de == 0) de = 1, ate = total;
    if (impressora_.printRange() == QPrinter::Selection) de = ate = atual + 1;
    impressora_.setPageOrientation(QPageLayout::Landscape);
    ImpressoraQt impressora(impressora_, modelo_.Fontes);
    if (!impressora.Ativa()) {
      vcl::Services().ShowMessage(vcl::TMessageKind::Error, kTituloErroDeImpressao, kMensagemErroDeImpressao);
      return;
    }
    modelo_.Imprime(impressora, de, ate);
    painelDeComando_->hide();
    painelDeComando_->setVisible(modelo_.linhaDeComandoVisivel);
  }

  // "Configurar Impressão": the system's page setup for a printer of the system. The window's
  // printer is a PDF file where the system has no printer (or a file was chosen to print to),
  // and the system's dialog cannot set one up: there the paper of the file is chosen.
  void ConfiguraImpressao() {
    if (impressora_.outputFormat() == QPrinter::NativeFormat) {
      QPageSetupDialog configuracao(&impressora_, this);
      configuracao.exec();
      return;
    }
    QDialog dialogo(this);
    dialogo.setWindowTitle("Configurar Impressão");
    auto* papel = new QComboBox(&dialogo);
    papel->setObjectName("papel");
    for (QPageSize::PageSizeId id : kPapeisDoArquivo) {
      papel->addItem(QPageSize::name(id), static_cast<int>(id));
      if (impressora_.pageLayout().pageSize().id() == id) papel->setCurrentIndex(papel->count() - 1);
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* forma = new QFormLayout(&dialogo);
    forma->addRow("Papel:", papel);
    forma->addRow(botoes);
    if (dialogo.exec() != QDialog::Accepted) return;
    impressora_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(papel->currentData().toInt())));
  }

  void Importa() {
    vcl::TFileDialogRequest pedido;
    pedido.filter = kFiltroDxf;
    const auto escolha = vcl::Services().FileDialog(pedido);
    if (escolha) modelo_.Importa(escolha->fileName);
  }

  TfrmVuzarod& modelo_;
  QPrinter impressora_{QPrinter::HighResolution};
  QMenuBar* barra_ = nullptr;
  QMenu* menuFerramentas_ = nullptr;
  QMenu* menuEditar_ = nullptr;
  QMenu* menuDesenhos_ = nullptr;
  QAction* novo_ = nullptr;
  QAction* salvar_ = nullptr;
  QAction* blocosVisiveis_ = nullptr;
  QWidget* gl_ = nullptr;  // the view of the drawing: VistaGL, or VistaPintada without OpenGL
  QWidget* painelDeComando_ = nullptr;
  QPlainTextEdit* console_ = nullptr;
  QLineEdit* linha_ = nullptr;
  QLabel* nome_ = nullptr;
  QLabel* status_[3] = {};
  QWidget* painelDeBlocos_ = nullptr;
  QListWidget* listaDeBlocos_ = nullptr;
  QPlainTextEdit* memoDados_ = nullptr;
  QFrame* aguarde_ = nullptr;
  QLabel* textoAguarde_ = nullptr;
  QProgressBar* progressoAguarde_ = nullptr;
  bool shiftDireito_ = false, ctrlDireito_ = false;
  std::filesystem::path pastaDeBlocos_;
  std::size_t linhasMostradas_ = 0;
  bool construido_ = false;
  bool fechado_ = false;
};

void MensagemDoDesenho(const std::string& texto, const std::string& titulo, vxMessageIcon icone) {
  const vcl::TMessageKind tipo = icone == vxMessageIcon::Error     ? vcl::TMessageKind::Error
                                 : icone == vxMessageIcon::Warning ? vcl::TMessageKind::Warning
                                                                   : vcl::TMessageKind::Information;
  vcl::Services().ShowMessage(tipo, titulo, texto);
}

bool ExecutaJanelaQt(const PedidoVuzarodmento& pedido) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw std::runtime_error("no window system for the detailing window");
  }
  SetDrawingMessageHook(&MensagemDoDesenho);
  TfrmVuzarod modelo;
  modelo.Modo = pedido.modo;
  modelo.FormChamador = pedido.formChamador;
  modelo.Dados = pedido.dados;
  modelo.ArquivoProposto = pedido.arquivoProposto;
  if (pedido.parametros != nullptr) modelo.Parametros = *pedido.parametros;
  bool feito;
  {
    // The exported pointer names the window while it exists, whatever ends the call.
    struct Exportada {
      explicit Exportada(TfrmVuzarod& janela) { _frmVuzarod = &janela; }
      ~Exportada() { _frmVuzarod = nullptr; }
    } exportada(modelo);
    JanelaQt janela(modelo);
    janela.exec();
    modelo.Limpa();
    feito = true;
  }
  SetDrawingMessageHook(nullptr);
  return feito;
}

}  // namespace

void RegistraVistaQt() { RegistraExecutorDaJanela(&ExecutaJanelaQt); }

}  // namespace pelvarn::vuzarod
