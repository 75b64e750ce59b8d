#include "host3d/Aplicacao.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <new>
#include <optional>
#include <set>

#include "app/core/MemoriaInsuficiente.h"
#include "app/framework/Tfpai.h"
#include "host3d/Biblioteca.h"
#include "host3d/F_gerente.h"
#include "host3d/Roteiro.h"
#include "host3d/RoteiroNaTela.h"
#include "host3d/Ua.h"
#include "platform/qt/Aplicacao.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormView.h"
#include "platform/qtdoc/QtDocumentServices.h"
#include "platform/sys/ThreadStart.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/Input.h"

namespace pelvarn::host3d {

namespace {

constexpr const char* kVariavelGravar = "PELVARN_SELF_TEST_GRAB";
// The Qt platform without a screen, where a script drives the forms' models alone.
constexpr const char* kSemTela = "offscreen";
// The connection type whose picture the grabbing mode clicks in the menu: one with variants, so
// that the variant chooser shows too.
constexpr int kTipoComVariantes = 11;

// The application the library made, when the host had none. The arguments it keeps by reference
// live on the heap with it, for the life of the process.
QApplication* aplicacaoPropria = nullptr;

// What the Qt application and its platform plugin map when they start, with a margin. Qt ends the
// process when its platform plugin cannot be loaded: without that room the call ends as a
// shortage before the application is made.
constexpr std::size_t kEspacoDaAplicacao = 8u << 20;

void GarantirAplicacaoQt() {
  if (QCoreApplication::instance() != nullptr) return;
  if (!sys::RoomFor(kEspacoDaAplicacao)) throw std::bad_alloc();
  auto* argc = new int(1);
  auto** argv = new char*[2]{new char[std::strlen(kNomeBiblioteca) + 1], nullptr};
  std::strcpy(argv[0], kNomeBiblioteca);
  aplicacaoPropria = new qtview::AplicacaoProtegida(*argc, argv, [](const std::exception& erro) { MostrarFalha(erro); });
  QApplication::setStyle("Fusion");
  QApplication::setQuitOnLastWindowClosed(false);
  qtview::InstallPortugueseTranslations();
}

// A read-only input tells assistive technology that it only shows its text: a value to read, not a
// field to type into (Qt's own line edit says "editable" even when it is read-only).
class EntradaSomenteLeitura : public QAccessibleWidget {
 public:
  explicit EntradaSomenteLeitura(QLineEdit* entrada) : QAccessibleWidget(entrada, QAccessible::StaticText) {}

  QAccessible::State state() const override {
    // The input may take typing again later (an option releases it): the state is read each time.
    const bool somenteLeitura = static_cast<const QLineEdit*>(widget())->isReadOnly();
    QAccessible::State estado = QAccessibleWidget::state();
    estado.editable = !somenteLeitura;
    estado.readOnly = somenteLeitura;
    estado.selectableText = true;
    return estado;
  }

  QString text(QAccessible::Text tipo) const override {
    const QString proprio = QAccessibleWidget::text(tipo);
    if (tipo == QAccessible::Value || (tipo == QAccessible::Name && proprio.isEmpty()))
      return static_cast<const QLineEdit*>(widget())->text();
    return proprio;
  }
};

// Only the inputs of this library's forms, which go with the call that made them.
QAccessibleInterface* AcessoDaEntrada(const QString& classe, QObject* objeto) {
  auto* entrada = qobject_cast<QLineEdit*>(objeto);
  if (classe != QLatin1String("QLineEdit") || entrada == nullptr || !entrada->isReadOnly() ||
      qobject_cast<qtview::FormView*>(entrada->window()) == nullptr)
    return nullptr;
  return new EntradaSomenteLeitura(entrada);
}

// An input that becomes read-only (or takes typing again) after its accessible interface was made
// gets the interface of its new state at the next query.
class TrocaDeAcesso : public QObject {
 public:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::ReadOnlyChange && qobject_cast<QLineEdit*>(objeto) != nullptr) {
      if (QAccessibleInterface* acesso = QAccessible::queryAccessibleInterface(objeto))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(acesso));
    }
    return false;
  }
};

// The factory and the filter for one call of CalcularZuz: the library may be unloaded after it.
class AcessoDasEntradas {
 public:
  AcessoDasEntradas() {
    QAccessible::installFactory(AcessoDaEntrada);
    qApp->installEventFilter(&troca_);
  }
  ~AcessoDasEntradas() {
    qApp->removeEventFilter(&troca_);
    QAccessible::removeFactory(AcessoDaEntrada);
  }
  AcessoDasEntradas(const AcessoDasEntradas&) = delete;
  AcessoDasEntradas& operator=(const AcessoDasEntradas&) = delete;

 private:
  TrocaDeAcesso troca_;
};

// Services of the screen, for the forms with report documents.
struct ServicosDaTela : qtdoc::QtDocumentServices {
  ServicosDaTela() : QtDocumentServices(true) {}
};

// The grabbing mode: saves each window's first frame and closes it.
class Gravador : public QObject {
 public:
  explicit Gravador(std::string pasta) : pasta_(std::move(pasta)) {
    QDir().mkpath(QString::fromStdString(pasta_));
    qApp->installEventFilter(this);
  }
  ~Gravador() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Paint || !objeto->isWidgetType()) return false;
    auto* vista = qobject_cast<qtview::FormView*>(static_cast<QWidget*>(objeto)->window());
    if (vista == nullptr || vista->Form() == nullptr || !vistas_.insert(vista).second) return false;
    QPointer<qtview::FormView> alvo(vista);
    // The frame is complete once the paint in progress has ended.
    QTimer::singleShot(0, this, [this, alvo] {
      if (alvo && alvo->Form()) PrimeiroQuadro(*alvo);
    });
    return false;
  }

 private:
  void PrimeiroQuadro(qtview::FormView& vista) {
    vcl::TForm& formulario = *vista.Form();
    const std::string base = pasta_ + "/" + formulario.ClassName();
    vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
    std::ofstream(base + ".txt", std::ios::binary) << Textos(vista, formulario);
    std::ofstream(base + ".titulo") << vista.width() << ' ' << LarguraDoTitulo(vista) << '\n';
    if (&formulario == Form1) {
      for (int i = 0; i < formulario.ComponentCount(); ++i)
        if (auto* figura = dynamic_cast<vcl::TImage*>(formulario.Components(i)); figura && figura->Tag() == kTipoComVariantes) {
          vcl::UserClick(*figura);
          return;
        }
    }
    if (auto* gerente = dynamic_cast<TFGerente*>(&formulario); gerente != nullptr && gerente->FormAtual() != nullptr)
      AbrirJanelasDoFormulario(*gerente->FormAtual());
    formulario.Close();
  }

  // The width a desktop's title bar needs to show the window's title whole: the title in the
  // window's family, bold, at the size title bars use, beside the window's icon and buttons.
  static int LarguraDoTitulo(const QWidget& janela) {
    QFont fonte = janela.font();
    fonte.setBold(true);
    fonte.setPixelSize(kPixelsDaBarraDeTitulo);
    return QFontMetrics(fonte).horizontalAdvance(janela.windowTitle()) + kIconeEBotoesDaBarraDeTitulo;
  }
  static constexpr int kPixelsDaBarraDeTitulo = 15;         // 11 points
  static constexpr int kIconeEBotoesDaBarraDeTitulo = 100;  // an icon and up to three buttons

  // The window's title, the texts its shown controls show and the heading row of each grid, one
  // a line (a grid's headings apart by tabs).
  static std::string Textos(const qtview::FormView& vista, vcl::TForm& formulario) {
    std::string textos = vista.windowTitle().toStdString() + '\n' + qtview::TextosVisiveis(vista);
    for (int i = 0; i < formulario.ComponentCount(); ++i) {
      const auto* grade = dynamic_cast<const vcl::TStringGrid*>(formulario.Components(i));
      if (grade == nullptr) continue;
      for (int c = 0; c < grade->ColCount(); ++c) textos += (c > 0 ? "\t" : "") + grade->Cells(c, 0);
      textos += '\n';
    }
    return textos;
  }

  // The windows a host connection form opens: each is grabbed and closed in turn (its modal run
  // ends before the next one opens).
  static void AbrirJanelasDoFormulario(Tfpai& ligacao) {
    // The combinations button (Button3 on the flexible end plate).
    for (const char* nome : {"Button1", "Button3"})
      if (auto* botao = ligacao.Find<vcl::TToolButton>(nome)) {
        vcl::UserClick(*botao);
        break;
      }
    // The settings and about windows, as their menu items open them.
    ligacao.bit_configClick(ligacao.bit_config);
    ligacao.SobreoPelvarn1Click(ligacao.SobreoPelvarn1);
  }

  std::string pasta_;
  std::set<const qtview::FormView*> vistas_;
};

// The detailing library's drawing window is a window of that library, not a form of this
// component model: "Visualizar" runs it modally inside the click. Under a script it takes the next
// line, which names it "frmVuzarod" and may hold "grab PATH" (the window as shown, saved as PNG)
// and "menu MENU/ITEM" (the item triggered; a dialog it opens takes the script's next line) before
// "close". The window is closed whatever the line says, so that no script hangs on it.
class JanelaDeDesenhoRoteirizada : public QObject {
 public:
  explicit JanelaDeDesenhoRoteirizada(Roteiro& roteiro) : roteiro_(roteiro) { qApp->installEventFilter(this); }
  ~JanelaDeDesenhoRoteirizada() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Show || !objeto->isWidgetType()) return false;
    auto* janela = static_cast<QWidget*>(objeto);
    if (!janela->isWindow() || janela->objectName() != kJanelaDeDesenho) return false;
    QPointer<QWidget> alvo(janela);
    // The drawing is painted once the window has been laid out and shown.
    QTimer::singleShot(kEsperaDesenhoMs, this, [this, alvo] {
      if (alvo) Executar(*alvo);
    });
    return false;
  }

  static constexpr const char* kJanelaDeDesenho = "frmVuzarod";

 private:
  static constexpr int kEsperaDesenhoMs = 300;

  void Executar(QWidget& janela) {
    const std::optional<LinhaModal> linha = roteiro_.ProximaModal();
    if (!linha || linha->formulario != kJanelaDeDesenho) {
      Relatar("unexpected", std::string("unscripted window ") + kJanelaDeDesenho);
    } else {
      for (const std::string& acao : linha->acoes) {
        if (acao.rfind("grab ", 0) == 0) {
          const QString caminho = QString::fromStdString(acao.substr(5));
          if (!janela.grab().save(caminho, "PNG")) Relatar("unexpected", "cannot write " + acao.substr(5));
        } else if (acao.rfind("menu ", 0) == 0) {
          if (QAction* item = ItemDeMenu(janela, acao.substr(5))) item->trigger();
          else Relatar("unexpected", std::string(kJanelaDeDesenho) + ": no menu item " + acao.substr(5));
        } else if (acao != "close") {
          Relatar("unexpected", std::string(kJanelaDeDesenho) + ": unknown action '" + acao + "'");
        }
      }
    }
    Relatar("window", std::string(kJanelaDeDesenho) + " closed");
    janela.close();
  }

  // "MENU/ITEM": the item of that caption in the menu of that title.
  static QAction* ItemDeMenu(QWidget& janela, const std::string& caminho) {
    const auto barra = caminho.find('/');
    if (barra == std::string::npos) return nullptr;
    const QString titulo = QString::fromStdString(caminho.substr(0, barra));
    const QString item = QString::fromStdString(caminho.substr(barra + 1));
    for (QMenu* menu : janela.findChildren<QMenu*>()) {
      if (menu->title() != titulo) continue;
      for (QAction* acao : menu->actions())
        if (acao->text() == item) return acao;
    }
    return nullptr;
  }

  Roteiro& roteiro_;
};

// A print dialog under a script (the report's "Imprimir", the drawing window's): the file it
// proposes for the PDF is reported, "pelvarn-host-print-file PATH", and the dialog is cancelled, so
// that the script prints nothing and no script hangs on it.
class DialogoDeImpressaoRoteirizado : public QObject {
 public:
  DialogoDeImpressaoRoteirizado() { qApp->installEventFilter(this); }
  ~DialogoDeImpressaoRoteirizado() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Show || !objeto->isWidgetType() || !objeto->inherits("QPrintDialog")) return false;
    QPointer<QWidget> dialogo(static_cast<QWidget*>(objeto));
    // The proposal is read once the dialog has filled its fields and shown.
    QTimer::singleShot(kEsperaDialogoMs, this, [dialogo] {
      if (!dialogo) return;
      const auto* arquivo = dialogo->findChild<QLineEdit*>(kCampoDoArquivo);
      Relatar("print-file", arquivo != nullptr ? arquivo->text().toStdString() : std::string("(no file field)"));
      QMetaObject::invokeMethod(dialogo.data(), "reject");
    });
    return false;
  }

 private:
  static constexpr int kEsperaDialogoMs = 300;
  // The print dialog's input of the PDF file's path.
  static constexpr const char* kCampoDoArquivo = "filename";
};

}  // namespace

namespace {

// The calls of CalcularZuz in progress: only they have the library's services up to show a message.
int chamadasComTela = 0;

}  // namespace

struct ChamadaExportada::Estado {
  std::unique_ptr<AcessoDasEntradas> acesso;
  std::unique_ptr<vcl::TServices> servicos;
  std::unique_ptr<Gravador> gravador;
  std::unique_ptr<JanelaDeDesenhoRoteirizada> desenho;
  std::unique_ptr<DialogoDeImpressaoRoteirizado> impressao;
};

ChamadaExportada::ChamadaExportada() : estado_(std::make_unique<Estado>()) {
  GarantirAplicacaoQt();
  estado_->acesso = std::make_unique<AcessoDasEntradas>();
  // The script first: a call whose script cannot be read has no services, and no count of its own.
  Roteiro* roteiro = Roteiro::DoAmbiente();
  ++chamadasComTela;
  if (roteiro != nullptr) {
    if (QGuiApplication::platformName() == kSemTela) estado_->servicos = std::make_unique<ServicosRoteiro>(*roteiro);
    else estado_->servicos = std::make_unique<ServicosRoteiroNaTela>(*roteiro);
    estado_->desenho = std::make_unique<JanelaDeDesenhoRoteirizada>(*roteiro);
    estado_->impressao = std::make_unique<DialogoDeImpressaoRoteirizado>();
    return;
  }
  estado_->servicos = std::make_unique<ServicosDaTela>();
  if (const char* pasta = std::getenv(kVariavelGravar); pasta != nullptr && pasta[0] != '\0')
    estado_->gravador = std::make_unique<Gravador>(pasta);
}

ChamadaExportada::~ChamadaExportada() {
  --chamadasComTela;
  estado_->desenho.reset();
  estado_->gravador.reset();
  estado_->servicos.reset();
  // Windows whose deletion still waits in the event queue go now, while their code is here.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  estado_->acesso.reset();
}

bool NaLinhaDaAplicacao() {
  const QCoreApplication* aplicacao = QCoreApplication::instance();
  return aplicacao == nullptr || QThread::currentThread() == aplicacao->thread();
}

void MostrarFalha(const char* texto) noexcept {
  try {
    if (QCoreApplication::instance() != nullptr && NaLinhaDaAplicacao() && chamadasComTela > 0) {
      vcl::ShowMessage(texto);
      return;
    }
  } catch (...) {
    // the message could not be shown: said below
  }
  std::fprintf(stderr, "%s: %s\n", kNomeBiblioteca, texto);
}

void MostrarFalha(const std::exception& erro) noexcept { MostrarFalha(TextoDaExcecao(erro)); }

}  // namespace pelvarn::host3d
