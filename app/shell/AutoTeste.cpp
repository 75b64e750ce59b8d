#include "app/shell/AutoTeste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/shell/Ua.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormView.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "platform/qtdoc/DocumentWidgets.h"
#include "platform/qtdoc/QtDocumentPrinter.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn {

namespace {

constexpr const char* kOpcaoAutoTesteSaida = "--self-test-exit";
// Time for a window that showed its first frame to lay out its documents before it is read.
constexpr int kEsperaJanelaMs = 300;
// How often and how long a window that is to appear is looked for.
constexpr int kIntervaloDeBuscaMs = 50;
constexpr int kTentativasDeBusca = 600;  // 30 s: a slow sanitizer build still draws in time
// The longest a file dialog takes to read its folder.
constexpr int kEsperaPastaMs = 3000;
// The question of a drawing asked for while checks did not pass.
constexpr const char* kPerguntaProsseguir = "Deseja prosseguir?";
// The drawing window of the detailing library and its OpenGL view.
constexpr const char* kJanelaDeDesenho = "frmVuzarod";
constexpr const char* kVistaDoDesenho = "ogl";
constexpr const char* kPainelAguarde = "panAguarde";

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0' && std::strcmp(valor, "0") != 0;
}

std::string Variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor != nullptr ? valor : "";
}

void Clicar(QWidget& widget) { qtview::ClickLikeMouse(widget); }

// The widget of a control of the window's form, found by the control's name.
QWidget* WidgetDoControle(qtview::FormView& vista, const char* nome) {
  vcl::TComponent* controle = vista.Form() ? vista.Form()->FindComponent(nome) : nullptr;
  return controle ? vista.WidgetOf(*controle) : nullptr;
}

// The shown window of a form of that class.
qtview::FormView* FormularioAberto(const char* classe) {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    auto* vista = qobject_cast<qtview::FormView*>(janela);
    if (vista != nullptr && vista->isVisible() && vista->Form() != nullptr && vista->Form()->ClassName() == classe)
      return vista;
  }
  return nullptr;
}

template <class Widget>
Widget* PrimeiroVisivel(qtview::FormView& vista) {
  for (Widget* widget : vista.findChildren<Widget*>())
    if (widget->isVisible()) return widget;
  return nullptr;
}

// The answer given to a message box, as the batch tool's --answer names it ("ok" closes a box that
// asks nothing).
void Resposta(QMessageBox::ButtonRole papel) {
  const char* resposta = papel == QMessageBox::YesRole   ? "yes"
                         : papel == QMessageBox::NoRole  ? "no"
                         : papel == QMessageBox::AcceptRole ? "ok"
                                                          : "cancel";
  std::printf("pelvarn-self-test-answer %s\n", resposta);
  std::fflush(stdout);
}

void EscreverArquivo(const std::string& caminho, const std::string& texto) {
  std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
  arquivo << texto;
}

// What a file dialog lists of its folder, a line a row as its columns show it: the column headings,
// then each entry's name, size, kind and date.
std::string ListaDoDialogo(QFileDialog& dialogo) {
  std::string linhas;
  auto* lista = dialogo.findChild<QTreeView*>("treeView");
  if (lista == nullptr || lista->model() == nullptr) return linhas;
  QAbstractItemModel& modelo = *lista->model();
  const QModelIndex pasta = lista->rootIndex();
  // The folder is read on a thread of the dialog's model: its rows come in while events run.
  QElapsedTimer espera;
  espera.start();
  while (modelo.rowCount(pasta) == 0 && espera.elapsed() < kEsperaPastaMs) {
    if (modelo.canFetchMore(pasta)) modelo.fetchMore(pasta);
    QApplication::processEvents(QEventLoop::AllEvents, kIntervaloDeBuscaMs);
  }
  auto linha = [&](auto texto) {
    QStringList colunas;
    for (int c = 0; c < modelo.columnCount(pasta); ++c)
      if (!lista->isColumnHidden(c)) colunas << texto(c);
    linhas += colunas.join('\t').toStdString() + '\n';
  };
  linha([&](int c) { return modelo.headerData(c, Qt::Horizontal).toString(); });
  for (int r = 0; r < modelo.rowCount(pasta); ++r) linha([&](int c) { return modelo.index(r, c, pasta).data().toString(); });
  return linhas;
}

// The connection form's picture, and the pictures it shows in it, one per line:
// "<control> x y width height <file>", the place in that picture ("-" for a marker the form adds
// without a name).
void GravarFormulario(qtview::FormView& vista, const std::string& base) {
  vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
  std::string figuras;
  vcl::TForm& formulario = *vista.Form();
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* imagem = dynamic_cast<vcl::TImage*>(formulario.Components(i));
    if (imagem == nullptr || imagem->Picture().Empty()) continue;
    QWidget* widget = vista.WidgetOf(*imagem);
    if (widget == nullptr || !widget->isVisible()) continue;
    const QRect lugar = QRect(widget->mapTo(&vista, QPoint(0, 0)), widget->size()).intersected(vista.rect());
    if (lugar.isEmpty()) continue;
    figuras += (imagem->Name().empty() ? std::string("-") : imagem->Name()) + ' ' + std::to_string(lugar.x()) + ' ' + std::to_string(lugar.y()) + ' ' +
               std::to_string(lugar.width()) + ' ' + std::to_string(lugar.height()) + ' ' +
               imagem->Picture().FileName().filename().string() + '\n';
  }
  EscreverArquivo(base + ".figuras", figuras);
}

}  // namespace

ModoAutoTeste ModoAutoTeste::Ler(std::vector<std::string>& argumentos) {
  ModoAutoTeste modo;
  for (auto it = argumentos.begin(); it != argumentos.end();) {
    if (it != argumentos.begin() && *it == kOpcaoAutoTesteSaida) {
      modo.sair = true;
      it = argumentos.erase(it);
    } else {
      ++it;
    }
  }
  if (Ligado("PELVARN_SELF_TEST_EXIT")) modo.sair = true;
  modo.pastaImagens = Variavel("PELVARN_SELF_TEST_GRAB");
  modo.pastaVerificar = Variavel("PELVARN_SELF_TEST_VERIFY");
  modo.pastaDesenho = Variavel("PELVARN_SELF_TEST_DRAW");
  modo.pastaKalvora = Variavel("PELVARN_SELF_TEST_KALVORA");
  modo.pastaDialogos = Variavel("PELVARN_SELF_TEST_DIALOGS");
  modo.pastaReabrir = Variavel("PELVARN_SELF_TEST_REOPEN");
  modo.pastaFechar = Variavel("PELVARN_SELF_TEST_CLOSE");
  modo.pastaRoteiro = Variavel("PELVARN_SELF_TEST_SCRIPT");
  if (!modo.pastaRoteiro.empty()) modo.sair = true;
  modo.tipoDoMenu = std::atoi(Variavel("PELVARN_SELF_TEST_TYPE").c_str());
  for (const std::string* pasta : {&modo.pastaImagens, &modo.pastaVerificar, &modo.pastaDesenho, &modo.pastaKalvora,
                                   &modo.pastaDialogos, &modo.pastaReabrir, &modo.pastaFechar})
    if (!pasta->empty()) modo.sair = true;
  modo.tempos = Ligado("PELVARN_SELF_TEST_TIMES");
  return modo;
}

AutoTeste::AutoTeste(ModoAutoTeste modo, const RegistroFormularios& registro, qtdoc::QtDocumentPrinter& impressora)
    : modo_(std::move(modo)), registro_(registro) {
  for (const std::string& pasta :
       {modo_.pastaDesenho, modo_.pastaKalvora, modo_.pastaDialogos, modo_.pastaReabrir, modo_.pastaFechar})
    if (!pasta.empty()) QDir().mkpath(QString::fromStdString(pasta));
  if (!modo_.pastaVerificar.empty()) {
    QDir().mkpath(QString::fromStdString(modo_.pastaVerificar));
    impressora.SetOutputFile(QString::fromStdString(modo_.pastaVerificar + "/relatorio.pdf"));
  }
}

bool AutoTeste::eventFilter(QObject* objeto, QEvent* evento) {
  if (modo_.sair && evento->type() == QEvent::Show) {
    if (!modo_.pastaDesenho.empty() && objeto->isWidgetType() && objeto->objectName() == kJanelaDeDesenho)
      Passo("drawing window shown");
    if (auto* caixa = qobject_cast<QMessageBox*>(objeto)) {
      std::string texto = caixa->text().toStdString();
      for (std::size_t i = 0; (i = texto.find('\n', i)) != std::string::npos;) texto.replace(i, 1, "\\n");
      std::printf("pelvarn-self-test-message %s\n", texto.c_str());
      std::fflush(stdout);
      QPointer<QMessageBox> alvo(caixa);
      // Asked for the drawing, the engineer goes on although checks did not pass.
      const bool prossegue = !modo_.pastaDesenho.empty() && texto.find(kPerguntaProsseguir) != std::string::npos;
      QTimer::singleShot(0, this, [alvo, prossegue] {
        if (!alvo) return;
        const auto papeis = prossegue ? std::vector<QMessageBox::ButtonRole>{QMessageBox::YesRole}
                                      : std::vector<QMessageBox::ButtonRole>{QMessageBox::NoRole, QMessageBox::RejectRole,
                                                                             QMessageBox::AcceptRole};
        for (QMessageBox::ButtonRole papel : papeis) {
          for (QAbstractButton* botao : alvo->buttons()) {
            if (alvo->buttonRole(botao) != papel) continue;
            Resposta(papel);
            botao->click();
            return;
          }
        }
        Resposta(QMessageBox::RejectRole);
        alvo->reject();
      });
    }
    return false;
  }
  if (evento->type() != QEvent::Paint || !objeto->isWidgetType()) return false;
  auto* vista = qobject_cast<qtview::FormView*>(static_cast<QWidget*>(objeto)->window());
  if (vista == nullptr || vista->Form() == nullptr || !vistas_.insert(vista).second) return false;
  connect(vista, &QObject::destroyed, this, [this, vista] { vistas_.erase(vista); });
  // The frame is complete once the paint in progress has ended.
  QPointer<qtview::FormView> alvo(vista);
  QTimer::singleShot(0, this, [this, alvo] {
    if (alvo && alvo->Form()) PrimeiroQuadro(*alvo);
  });
  return false;
}

void AutoTeste::PrimeiroQuadro(qtview::FormView& vista) {
  vcl::TForm& formulario = *vista.Form();
  if (modo_.tempos) {
    timespec agora{};
    clock_gettime(CLOCK_MONOTONIC, &agora);
    std::printf("pelvarn-first-frame %s %lld\n", formulario.ClassName().c_str(),
                static_cast<long long>(agora.tv_sec) * 1000000000LL + agora.tv_nsec);
    std::fflush(stdout);
  }
  if (!modo_.sair) return;
  const std::string classe = formulario.ClassName();
  if (classe == "Tf_ab") {
    formulario.Close();
  } else if (&formulario == Form1) {
    MenuMostrado(vista);
  } else if (!modo_.pastaVerificar.empty() || !modo_.pastaDesenho.empty() || !modo_.pastaKalvora.empty() ||
             !modo_.pastaDialogos.empty() || !modo_.pastaReabrir.empty() || !modo_.pastaFechar.empty() ||
             !modo_.pastaRoteiro.empty()) {
    const bool documentos = classe == "Tfres" || classe == "Tfrtf";
    // A script takes the summary and the report in its own steps; the other modes that do not
    // look at them close them.
    if (documentos && !modo_.pastaRoteiro.empty()) return;
    if (documentos && modo_.pastaVerificar.empty()) formulario.Close();
    else if (classe == "Tfres") ResumoMostrado(vista);
    else if (classe == "Tfrtf") RelatorioMostrado(vista);
    else if (formulario.FindComponent("verifica") != nullptr && !formularioVerificado_) UsarFormulario(vista);
  } else {
    Gravar(vista, "form_" + std::to_string(tipoAberto_));
    if (!modo_.pastaImagens.empty()) {
      std::ofstream tamanho(modo_.pastaImagens + "/form_" + std::to_string(tipoAberto_) + ".txt");
      tamanho << formulario.ClientWidth() << ' ' << formulario.ClientHeight() << '\n';
    }
    formulario.Close();
  }
}

void AutoTeste::MenuMostrado(qtview::FormView& vista) {
  Gravar(vista, "menu");
  const std::vector<int> tipos = registro_.Tipos();
  if (modo_.tipoDoMenu > 0) {
    tipoAberto_ = modo_.tipoDoMenu;
  } else if (!modo_.pastaImagens.empty() && !tipos.empty()) {
    tipoAberto_ = tipos.front();
  } else {
    Form1->Close();
    return;
  }
  QTimer::singleShot(0, this, [this] {
    if (Form1 == nullptr) return;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
      if (auto* item = dynamic_cast<vcl::TLabel*>(Form1->Components(i)); item && item->Tag() == tipoAberto_) {
        Form1->Label4Click(item);
        break;
      }
    }
    if (Form1 != nullptr) Form1->Close();
  });
}

void AutoTeste::Gravar(qtview::FormView& vista, const std::string& nome) {
  if (modo_.pastaImagens.empty()) return;
  QDir().mkpath(QString::fromStdString(modo_.pastaImagens));
  vista.grab().save(QString::fromStdString(modo_.pastaImagens + "/" + nome + ".png"), "PNG");
}

// ----- The verification

void AutoTeste::Passo(const std::string& passo) {
  std::printf("pelvarn-self-test-step %s\n", passo.c_str());
  std::fflush(stdout);
}

void AutoTeste::Falha(const std::string& motivo) {
  std::printf("pelvarn-self-test-failure %s\n", motivo.c_str());
  std::fflush(stdout);
}

void AutoTeste::UsarFormulario(qtview::FormView& vista) {
  formularioVerificado_ = &vista;
  Passo("form " + vista.Form()->ClassName());
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    if (!alvo || !alvo->Form()) return;
    if (!modo_.pastaDesenho.empty()) VisualizarFormulario(*alvo);
    else if (!modo_.pastaKalvora.empty()) AbrirVigaMista(*alvo);
    else if (!modo_.pastaDialogos.empty()) AbrirDialogosDoFormulario(*alvo);
    else if (!modo_.pastaReabrir.empty()) ReabrirFormulario(*alvo);
    else if (!modo_.pastaFechar.empty()) FecharFormulario(*alvo);
    else if (!modo_.pastaRoteiro.empty()) ExecutarRoteiro();
    else VerificarFormulario(*alvo);
    // The mode's windows ran modally inside its clicks; the form is done with.
    if (alvo && alvo->Form()) alvo->Form()->Close();
  });
}

void AutoTeste::Esperar(const std::string& oQue, std::function<QWidget*()> achar, std::function<void(QWidget&)> acao,
                        int tentativas) {
  if (tentativas < 0) tentativas = kTentativasDeBusca;
  if (QWidget* achado = achar()) {
    acao(*achado);
    return;
  }
  if (tentativas == 0) {
    Falha(oQue + " did not show");
    return;
  }
  QTimer::singleShot(kIntervaloDeBuscaMs, this, [this, oQue, achar = std::move(achar), acao = std::move(acao), tentativas] {
    Esperar(oQue, achar, acao, tentativas - 1);
  });
}

void AutoTeste::VerificarFormulario(qtview::FormView& vista) {
  QWidget* verificar = WidgetDoControle(vista, "verifica");
  if (verificar == nullptr) {
    Falha("no Verificar button");
    return;
  }
  GravarFormulario(vista, modo_.pastaVerificar + "/formulario");
  Passo("form written");
  Passo("click Verificar");
  // The summary and the report run modally inside this click.
  Clicar(*verificar);
  Passo("verification ended");
}

namespace {

// A report window's picture, the place of its document in it, and the document widget's text.
bool GravarJanelaDeDocumento(qtview::FormView& vista, const std::string& base) {
  auto* documento = PrimeiroVisivel<qtdoc::RichViewWidget>(vista);
  vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
  if (documento == nullptr) return false;
  const QPoint origem = documento->mapTo(&vista, QPoint(0, 0));
  EscreverArquivo(base + ".area", std::to_string(origem.x()) + ' ' + std::to_string(origem.y()) + ' ' +
                                      std::to_string(documento->width()) + ' ' +
                                      std::to_string(documento->height()) + '\n');
  EscreverArquivo(base + ".txt", documento->toPlainText().toStdString());
  return true;
}

}  // namespace

void AutoTeste::ResumoMostrado(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    if (!alvo || !alvo->Form()) return;
    if (!GravarJanelaDeDocumento(*alvo, modo_.pastaVerificar + "/resumo")) Falha("the summary shows no document");
    Passo("summary written");
    if (QWidget* continuar = WidgetDoControle(*alvo, "bit_continuar")) Clicar(*continuar);
    else alvo->Form()->Close();
  });
}

namespace {

// The time from the click on the report window's "Visualizar" to the first paint of the preview's
// pages, and to the first paint once every print raster is on them, each written to standard
// output as "pelvarn-self-test-time <what> <milliseconds>" when that paint has reached the window.
class TempoDoPreview : public QObject {
 public:
  TempoDoPreview(qtdoc::PreviewWidget& preview, QElapsedTimer desdeOClique)
      : QObject(&preview), preview_(&preview), desdeOClique_(desdeOClique) {
    for (QGraphicsView* paginas : preview.Preview()->findChildren<QGraphicsView*>())
      paginas->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Paint || preview_ == nullptr) return QObject::eventFilter(objeto, evento);
    if (!primeiraPagina_) {
      primeiraPagina_ = true;
      Escrever("preview-first-page");
    }
    if (!rastersDeImpressao_ && !preview_->PrintRastersPending()) {
      rastersDeImpressao_ = true;
      Escrever("preview-print-rasters");
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  // Once the paint under way is done; the preview then holds the property of that name, so the
  // step that grabs the pages waits for the first page's time to be written before its own.
  void Escrever(const char* oQue) {
    QTimer::singleShot(0, this, [this, oQue] {
      std::printf("pelvarn-self-test-time %s %.1f\n", oQue, static_cast<double>(desdeOClique_.nsecsElapsed()) / 1e6);
      std::fflush(stdout);
      if (preview_) preview_->setProperty(oQue, true);
    });
  }

  QPointer<qtdoc::PreviewWidget> preview_;
  QElapsedTimer desdeOClique_;
  bool primeiraPagina_ = false;
  bool rastersDeImpressao_ = false;
};

}  // namespace

void AutoTeste::RelatorioMostrado(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
    if (!alvo || !alvo->Form()) return;
    if (!GravarJanelaDeDocumento(*alvo, modo_.pastaVerificar + "/relatorio")) Falha("the report shows no document");
    EscreverArquivo(modo_.pastaVerificar + "/relatorio-comandos.txt", qtview::TextosVisiveis(*alvo));
    Passo("report written");
    QWidget* preview = WidgetDoControle(*alvo, "SpeedButton3");
    if (preview == nullptr) {
      Falha("no Preview button");
      alvo->Form()->Close();
      return;
    }
    QElapsedTimer desdeOClique;
    desdeOClique.start();
    Clicar(*preview);
    if (auto* pagina = PrimeiroVisivel<qtdoc::PreviewWidget>(*alvo)) new TempoDoPreview(*pagina, desdeOClique);
    QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo] {
      if (!alvo || !alvo->Form()) return;
      // The preview is written once every picture shows its print raster and its first page has
      // been painted (its time written).
      Esperar(
          "the print rasters of the preview",
          [alvo]() -> QWidget* {
            auto* pagina = alvo ? PrimeiroVisivel<qtdoc::PreviewWidget>(*alvo) : nullptr;
            if (pagina == nullptr) return alvo.data();
            return !pagina->PrintRastersPending() && pagina->property("preview-first-page").toBool() ? alvo.data()
                                                                                                     : nullptr;
          },
          [this, alvo](QWidget&) {
            if (alvo && alvo->Form()) PreviewMostrado(*alvo);
          });
    });
  });
}

void AutoTeste::PreviewMostrado(qtview::FormView& vista) {
  // The page shown and its label as <base>.png and <base>.txt.
  const auto gravarPagina = [this, &vista](const std::string& base) {
    if (auto* pagina = PrimeiroVisivel<qtdoc::PreviewWidget>(vista)) {
      pagina->grab().save(QString::fromStdString(modo_.pastaVerificar + "/" + base + ".png"), "PNG");
    } else {
      Falha("the preview shows no page");
    }
    if (auto* rotulo = vista.Form()->Find<vcl::TLabel>("lbl_np"))
      EscreverArquivo(modo_.pastaVerificar + "/" + base + ".txt", rotulo->Caption() + '\n');
  };
  gravarPagina("preview");
  // "Página seguinte": the next page, the first again when there is no other.
  if (QWidget* seguinte = WidgetDoControle(vista, "BitBtn2")) {
    Clicar(*seguinte);
    gravarPagina("preview-2");
  } else {
    Falha("no button BitBtn2");
  }
  Passo("preview written");
  for (const char* botao : {"SpeedButton5", "SpeedButton2"}) {  // "Sair" of the preview, "Imprimir"
    QWidget* widget = WidgetDoControle(vista, botao);
    if (widget == nullptr) {
      Falha(std::string("no button ") + botao);
      break;
    }
    Clicar(*widget);
  }
  Passo(QFile::exists(QString::fromStdString(modo_.pastaVerificar + "/relatorio.pdf")) ? "printed" : "not printed");
  if (QWidget* voltar = WidgetDoControle(vista, "SpeedButton4")) Clicar(*voltar);
  else vista.Form()->Close();
}

// ----- The drawing

namespace {

// The drawing window of the detailing library once it has made its drawing: its view shown and
// its wait panel gone.
QWidget* JanelaDeDesenhoPronta() {
  for (QWidget* janela : QApplication::topLevelWidgets()) {
    if (janela->objectName() != kJanelaDeDesenho || !janela->isVisible()) continue;
    auto* vista = janela->findChild<QWidget*>(kVistaDoDesenho);
    auto* aguarde = janela->findChild<QWidget*>(kPainelAguarde);
    if (vista != nullptr && vista->isVisible() && (aguarde == nullptr || !aguarde->isVisible())) return janela;
  }
  return nullptr;
}

QAction* AcaoDoMenu(QWidget& janela, const QString& titulo) {
  for (QAction* acao : janela.findChildren<QAction*>())
    if (acao->text() == titulo) return acao;
  return nullptr;
}

// A menu of the window's menu bar, when the window shows it.
bool MenuVisivel(QWidget& janela, const QString& titulo) {
  for (QMenu* menu : janela.findChildren<QMenu*>())
    if (menu->title() == titulo) return menu->menuAction()->isVisible();
  return false;
}

// The dialogs of the drawing window, each opened from its menu item: the settings always, the
// setting-out of columns where the window shows its menu (the column bases).
struct DialogoDoDesenho {
  const char* menu;
  const char* item;
  const char* classe;   // the dialog's form class
  const char* arquivo;  // <folder>/<arquivo>.png and .txt
};
constexpr DialogoDoDesenho kDialogosDoDesenho[] = {
    {"Editar", "Configurações", "TdlgDetConfig", "configuracoes"},
    {"Ferramentas", "Locação de Pilares", "TdlgLocacao", "locacao"},
};
constexpr const char* kBotaoCancelarDialogo = "CancelBtn";

}  // namespace

void AutoTeste::VisualizarFormulario(qtview::FormView& vista) {
  QWidget* visualizar = WidgetDoControle(vista, "sb_dxfview");
  if (visualizar == nullptr || !visualizar->isVisible()) {
    Falha("no Visualizar button");
    return;
  }
  Esperar("the drawing window", &JanelaDeDesenhoPronta, [this](QWidget& janela) {
    QPointer<QWidget> pronta(&janela);
    // The frame of the drawing is painted after the view shows.
    QTimer::singleShot(kEsperaJanelaMs, this, [this, pronta] {
      if (pronta) DesenhoMostrado(*pronta);
    });
  });
  Passo("click Visualizar");
  // The drawing window runs modally inside this click.
  Clicar(*visualizar);
  Passo("drawing window closed");
}

// The file dialog that the next menu item opens, once it shows: the whole path typed into its
// name field, then its accept button (Save or Open). `qual` names the dialog in the steps.
void AutoTeste::DigitarNoDialogoDeArquivo(const std::string& caminho, const std::string& qual,
                                          std::function<void(QFileDialog&)> antes) {
  const QString arquivo = QString::fromStdString(caminho);
  Esperar(
      "the " + qual, [] { return static_cast<QWidget*>(qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); },
      [this, arquivo, qual, antes](QWidget& dialogo) {
        QPointer<QFileDialog> alvo(static_cast<QFileDialog*>(&dialogo));
        QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo, arquivo, qual, antes] {
          if (!alvo) return;
          // The whole path typed into the dialog's name field, then its Save or Open button.
          auto* nome = alvo->findChild<QLineEdit*>("fileNameEdit");
          if (nome == nullptr) {
            Falha("the " + qual + " has no name field");
            alvo->reject();
            return;
          }
          if (antes) antes(*alvo);
          nome->setText(arquivo);
          Passo(qual + " accepted");
          QMetaObject::invokeMethod(alvo.data(), "accept");
          if (alvo && alvo->isVisible()) {
            Falha("the " + qual + " took no name: " + alvo->selectedFiles().join(",").toStdString());
            alvo->reject();
          }
        });
      });
}

void AutoTeste::SalvarDesenho(QWidget& janela) {
  QAction* salvar = AcaoDoMenu(janela, "Salvar Arquivo DXF...");
  if (salvar == nullptr || !salvar->isEnabled()) {
    Falha("no menu item Salvar Arquivo DXF...");
    return;
  }
  DigitarNoDialogoDeArquivo(modo_.pastaDesenho + "/salvo.dxf", "save dialog", [this](QFileDialog& dialogo) {
    dialogo.grab().save(QString::fromStdString(modo_.pastaDesenho + "/salvar.png"), "PNG");
    EscreverArquivo(modo_.pastaDesenho + "/salvar.txt", qtview::TextosVisiveis(dialogo) + ListaDoDialogo(dialogo));
    const auto* nome = dialogo.findChild<QLineEdit*>("fileNameEdit");
    EscreverArquivo(modo_.pastaDesenho + "/salvar-proposto.txt",
                    dialogo.directory().absolutePath().toStdString() + '\n' +
                        (nome != nullptr ? nome->text().toStdString() : std::string()) + '\n');
  });
  Passo("click Salvar Arquivo DXF");
  // The save dialog runs modally inside the menu item.
  salvar->trigger();
  Passo("drawing saved");
}

void AutoTeste::ImprimirDesenho(QWidget& janela) {
  QAction* imprimir = AcaoDoMenu(janela, "Imprimir");
  if (imprimir == nullptr || !imprimir->isEnabled()) {
    Falha("no menu item Imprimir");
    return;
  }
  const QString arquivo = QString::fromStdString(modo_.pastaDesenho + "/desenho.pdf");
  auto dialogoDeImpressao = [] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->inherits("QPrintDialog") ? modal : nullptr;
  };
  Esperar("the print dialog", dialogoDeImpressao, [this, arquivo](QWidget& dialogo) {
    QPointer<QWidget> alvo(&dialogo);
    QTimer::singleShot(kEsperaJanelaMs, this, [this, alvo, arquivo] {
      if (!alvo) return;
      // The dialog's printer list ends with the PDF file; its name goes into the file field.
      auto* impressoras = alvo->findChild<QComboBox*>("printers");
      auto* nome = alvo->findChild<QLineEdit*>("filename");
      if (impressoras == nullptr || impressoras->count() == 0 || nome == nullptr) {
        Falha("the print dialog offers no printer and no file");
        QMetaObject::invokeMethod(alvo.data(), "reject");
        return;
      }
      std::string oferecidas;
      for (int i = 0; i < impressoras->count(); ++i) oferecidas += impressoras->itemText(i).toStdString() + '\n';
      EscreverArquivo(modo_.pastaDesenho + "/impressoras.txt", oferecidas);
      impressoras->setCurrentIndex(impressoras->count() - 1);
      // The file the dialog proposes for the PDF, before the test's own goes in.
      EscreverArquivo(modo_.pastaDesenho + "/impressao-proposta.txt", QFileInfo(nome->text()).fileName().toStdString() + '\n');
      nome->setText(arquivo);
      Passo("print dialog accepted");
      QMetaObject::invokeMethod(alvo.data(), "accept");
      if (alvo && alvo->isVisible()) {
        Falha("the print dialog took no file");
        QMetaObject::invokeMethod(alvo.data(), "reject");
      }
    });
  });
  Passo("click Imprimir");
  // The print dialog runs modally inside the menu item, and the drawing prints after it.
  imprimir->trigger();
  Passo(QFile::exists(arquivo) ? "drawing printed" : "drawing not printed");
}

namespace {

// The wheel turns of the drawing's view: at a point a quarter across and a third down, three
// notches in; at a point three quarters across and two thirds down, two notches out.
struct GiroDaRoda {
  double x, y;  // the cursor, as a share of the view's width and height
  int passos;
};
constexpr GiroDaRoda kGirosDaRoda[] = {{0.25, 1.0 / 3.0, 3}, {0.75, 2.0 / 3.0, -2}};

// The drawing point under the cursor as the window's status bar shows it ("x y"), once the
// cursor has moved to `onde` of the view.
std::string PontoNoStatus(QWidget& janela, QWidget& vista, QPointF onde) {
  const QPointF global = vista.mapToGlobal(onde);
  QMouseEvent movimento(QEvent::MouseMove, onde, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&vista, &movimento);
  QCoreApplication::processEvents();
  auto* barra = janela.findChild<QStatusBar*>();
  const QList<QLabel*> campos = barra != nullptr ? barra->findChildren<QLabel*>() : QList<QLabel*>{};
  if (campos.size() < 2) return "- -";
  const auto campo = [](const QLabel* rotulo) {
    return rotulo->text().isEmpty() ? std::string("-") : rotulo->text().toStdString();
  };
  return campo(campos[0]) + ' ' + campo(campos[1]);
}

}  // namespace

void AutoTeste::RodaNoDesenho(QWidget& janela) {
  QWidget* vista = janela.findChild<QWidget*>(kVistaDoDesenho);
  if (vista == nullptr) {
    Falha("the drawing window has no view");
    return;
  }
  const QPointF centro = QRectF(vista->rect()).center();
  std::string linhas;
  for (const GiroDaRoda& giro : kGirosDaRoda) {
    const QPointF onde(giro.x * vista->width(), giro.y * vista->height());
    const std::string centroAntes = PontoNoStatus(janela, *vista, centro);
    const std::string antes = PontoNoStatus(janela, *vista, onde);
    for (int i = 0; i < std::abs(giro.passos); ++i) qtview::WheelLikeMouse(*vista, onde, giro.passos > 0 ? 1 : -1);
    const std::string depois = PontoNoStatus(janela, *vista, onde);
    const std::string centroDepois = PontoNoStatus(janela, *vista, centro);
    linhas += std::to_string(giro.passos) + ' ' + antes + ' ' + depois + ' ' + centroAntes + ' ' + centroDepois + '\n';
  }
  EscreverArquivo(modo_.pastaDesenho + "/roda.txt", linhas);
  Passo("wheel turned");
}

void AutoTeste::DesenhoMostrado(QWidget& janela) {
  if (QWidget* vista = janela.findChild<QWidget*>(kVistaDoDesenho)) {
    vista->grab().save(QString::fromStdString(modo_.pastaDesenho + "/desenho.png"), "PNG");
  }
  // The shown drawing is the checked item of the "Desenhos" menu or of one of its submenus.
  std::string itens;
  for (QMenu* menu : janela.findChildren<QMenu*>()) {
    if (menu->title() != "Desenhos") continue;
    QList<QMenu*> partes = menu->findChildren<QMenu*>();
    partes.append(menu);
    for (QMenu* parte : partes)
      for (QAction* acao : parte->actions())
        if (acao->isCheckable() && acao->isChecked()) itens += acao->text().toStdString() + '\n';
  }
  EscreverArquivo(modo_.pastaDesenho + "/desenho.txt", itens);
  // The temporary file exists while the program runs: it is copied before the program ends.
  const QString temporario =
      QString::fromStdString((sys::ProcessTempDir() / (sys::ProgramName() + ".dxf")).string());
  const QString copia = QString::fromStdString(modo_.pastaDesenho + "/desenho.dxf");
  QFile::remove(copia);
  if (!QFile::copy(temporario, copia)) Falha("no temporary DXF file " + temporario.toStdString());
  Passo("drawing written");
  QPointer<QWidget> desenho(&janela);
  RodaNoDesenho(janela);
  SalvarDesenho(janela);
  if (desenho) ImprimirDesenho(*desenho);
  for (const DialogoDoDesenho& dialogo : kDialogosDoDesenho) {
    if (!desenho || !MenuVisivel(*desenho, QString::fromUtf8(dialogo.menu))) continue;
    AbrirDialogoDoDesenho(*desenho, dialogo.item, dialogo.classe, dialogo.arquivo);
  }
  if (!desenho) return;
  if (QAction* sair = AcaoDoMenu(*desenho, "Sair")) sair->trigger();
  else desenho->close();
}

void AutoTeste::AbrirDialogoDoDesenho(QWidget& janela, const char* item, const char* classe, const char* arquivo) {
  QAction* acao = AcaoDoMenu(janela, QString::fromUtf8(item));
  if (acao == nullptr || !acao->isEnabled()) {
    Falha(std::string("no menu item ") + item);
    return;
  }
  const std::string nome = arquivo;
  Esperar(std::string("the dialog ") + classe, [classe] { return static_cast<QWidget*>(FormularioAberto(classe)); },
          [this, nome](QWidget& dialogo) {
            QPointer<qtview::FormView> vista(static_cast<qtview::FormView*>(&dialogo));
            QTimer::singleShot(kEsperaJanelaMs, this, [this, vista, nome] {
              if (vista && vista->Form()) DialogoDoDesenhoMostrado(*vista, nome);
            });
          });
  Passo(std::string("click ") + item);
  // The dialog runs modally inside the menu item.
  acao->trigger();
  Passo(nome + " dialog closed");
}

void AutoTeste::DialogoDoDesenhoMostrado(qtview::FormView& vista, const std::string& nome) {
  const std::string base = modo_.pastaDesenho + "/" + nome;
  vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
  std::string textos = qtview::TextosVisiveis(vista);
  vcl::TForm& formulario = *vista.Form();
  // Each other page a tab shows, in turn: <base>-<page>.png, and its texts after the first page's.
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* paginas = dynamic_cast<vcl::TPageControl*>(formulario.Components(i));
    if (paginas == nullptr) continue;
    vcl::TTabSheet* ativa = paginas->ActivePage();
    for (int k = 0; k < paginas->PageCount(); ++k) {
      vcl::TTabSheet* pagina = paginas->Pages(k);
      if (pagina == ativa || !pagina->TabVisible()) continue;
      paginas->SetActivePage(pagina);
      QApplication::processEvents();
      vista.grab().save(QString::fromStdString(base + "-" + pagina->Name() + ".png"), "PNG");
      textos += qtview::TextosVisiveis(vista);
    }
    paginas->SetActivePage(ativa);
  }
  EscreverArquivo(base + ".txt", textos);
  Passo(nome + " dialog written");
  QWidget* cancelar = WidgetDoControle(vista, kBotaoCancelarDialogo);
  if (cancelar == nullptr) {
    Falha("the dialog " + formulario.ClassName() + " has no Cancel button");
    formulario.SetModalResult(vcl::mrCancel);
    return;
  }
  Clicar(*cancelar);
  if (formulario.ModalResult() == vcl::mrNone) {
    Falha("Cancel left the dialog " + formulario.ClassName() + " open");
    formulario.SetModalResult(vcl::mrCancel);
  }
}

// ----- The composite beam

namespace {

constexpr const char* kBotaoVigaMista = "BitBtn9";
constexpr const char* kFormularioVigaMista = "Tfkalvora";
constexpr int kRodadasVigaMista = 2;  // Cancelar, then Ok

}  // namespace

void AutoTeste::AbrirVigaMista(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  for (int rodada = 1; rodada <= kRodadasVigaMista; ++rodada) {
    QWidget* botao = alvo ? WidgetDoControle(*alvo, kBotaoVigaMista) : nullptr;
    if (botao == nullptr) {
      Falha("no Viga Mista button");
      return;
    }
    Esperar("the composite-beam form", [] { return static_cast<QWidget*>(FormularioAberto(kFormularioVigaMista)); },
            [this, rodada](QWidget& janela) {
              QPointer<qtview::FormView> kalvora(static_cast<qtview::FormView*>(&janela));
              QTimer::singleShot(kEsperaJanelaMs, this, [this, kalvora, rodada] {
                if (kalvora && kalvora->Form()) VigaMistaMostrada(*kalvora, rodada);
              });
            });
    Passo("click Viga Mista");
    // The composite-beam form runs modally inside this click.
    Clicar(*botao);
  }
  Passo("composite beam ended");
}

void AutoTeste::VigaMistaMostrada(qtview::FormView& vista, int rodada) {
  const std::string base = modo_.pastaKalvora + "/kalvora-" + std::to_string(rodada);
  vista.grab().save(QString::fromStdString(base + ".png"), "PNG");
  vcl::TForm& formulario = *vista.Form();
  std::string mostrados;
  if (auto* painel = formulario.Find<vcl::TWinControl>("pconec")) {
    if (QWidget* widget = vista.WidgetOf(*painel)) {
      const QPoint origem = widget->mapTo(&vista, QPoint(0, 0));
      EscreverArquivo(base + ".area", std::to_string(origem.x()) + ' ' + std::to_string(origem.y()) + ' ' +
                                          std::to_string(widget->width()) + ' ' + std::to_string(widget->height()) +
                                          '\n');
    }
    // The forms placed in the panel, where their widgets show.
    for (int i = 0; i < painel->ControlCount(); ++i) {
      auto* embutido = dynamic_cast<vcl::TForm*>(painel->Controls(i));
      QWidget* widget = embutido != nullptr ? vista.WidgetOf(*embutido) : nullptr;
      if (widget != nullptr && widget->isVisible()) mostrados += embutido->ClassName() + '\n';
    }
  } else {
    Falha("the composite-beam form has no connector panel");
  }
  EscreverArquivo(base + ".txt", mostrados);
  Passo("composite beam " + std::to_string(rodada) + " written");
  const bool cancela = rodada == 1;
  // The connector kind chosen in the run that is cancelled leaves the project as it was.
  if (cancela) ConectoresULaminado(vista);
  QWidget* botao = WidgetDoControle(vista, cancela ? "bit_cancel" : "bit_ok");
  if (botao == nullptr) {
    Falha(cancela ? "no Cancelar button" : "no Ok button");
    formulario.Close();
    return;
  }
  Clicar(*botao);
  // The button ends the modal run by its modal result; a refused input leaves none, and the form
  // then goes with Cancelar.
  if (formulario.ModalResult() != vcl::mrNone) {
    Passo(cancela ? "composite beam cancelled" : "composite beam accepted");
    return;
  }
  Falha(cancela ? "Cancelar left the composite-beam form open" : "Ok left the composite-beam form open");
  formulario.SetModalResult(vcl::mrCancel);
}

namespace {

// The connector form's highlighted line (as its list shows it) and its d, tf and tw inputs.
std::string LinhaEDimensoes(qtview::FormView& vista, vcl::TForm& conectores, QListWidget& lista) {
  std::string linha = std::to_string(lista.currentRow());
  for (const char* nome : {"Edit1", "Edit2", "Edit3"}) {
    const auto* entrada = conectores.Find<vcl::TControl>(nome);
    const auto* widget = entrada != nullptr ? qobject_cast<QLineEdit*>(vista.WidgetOf(*entrada)) : nullptr;
    linha += ' ' + (widget != nullptr && !widget->text().isEmpty() ? widget->text().toStdString() : std::string("-"));
  }
  return linha + '\n';
}

}  // namespace

void AutoTeste::ConectoresULaminado(qtview::FormView& vista) {
  vcl::TForm* conectores = nullptr;
  for (int i = 0; i < vista.Form()->ComponentCount() && conectores == nullptr; ++i)
    if (auto* f = dynamic_cast<vcl::TForm*>(vista.Form()->Components(i)); f != nullptr && f->ClassName() == "Tfcon")
      conectores = f;
  const auto* tipo = conectores != nullptr ? conectores->Find<vcl::TControl>("rb2") : nullptr;
  const auto* controleLista = conectores != nullptr ? conectores->Find<vcl::TControl>("lb_per") : nullptr;
  QWidget* botao = tipo != nullptr ? vista.WidgetOf(*tipo) : nullptr;
  auto* lista = controleLista != nullptr ? qobject_cast<QListWidget*>(vista.WidgetOf(*controleLista)) : nullptr;
  if (botao == nullptr || lista == nullptr || !botao->isVisible()) {
    Falha("the connector form shows no U Laminado button or no list");
    return;
  }
  Clicar(*botao);
  Passo("click U Laminado");
  std::string linhas = LinhaEDimensoes(vista, *conectores, *lista);
  // One click on a line two below the highlighted one (the first line when it is near the end).
  const int outra = lista->currentRow() + 2 < lista->count() ? lista->currentRow() + 2 : 0;
  if (QListWidgetItem* item = lista->item(outra)) {
    lista->scrollToItem(item);
    qtview::ClickLikeMouse(*lista->viewport(), QRectF(lista->visualItemRect(item)).center());
    Passo("click line " + std::to_string(outra));
  }
  linhas += LinhaEDimensoes(vista, *conectores, *lista);
  EscreverArquivo(modo_.pastaKalvora + "/ulaminado.txt", linhas);
}

// ----- The choice dialogs

namespace {

// The buttons that open a choice dialog, by the hint they show, and the name each dialog is
// written under. Closing a dialog (as a cancelled choice) must leave the form as it was.
struct BotaoDeEscolha {
  const char* dica;
  const char* nome;
};
constexpr BotaoDeEscolha kBotoesDeEscolha[] = {
    {"Selecionar aço", "aco"},
    {"Selecionar eletrodo", "eletrodo"},
    {"Selecionar parafuso", "parafuso"},
    {"Selecionar chumbador", "chumbador"},
    {"Selecionar perfil", "perfil"},
    {"Exibe janela de configuração deste programa", "configuracoes"},
};

// The first button of the form with that hint that a person can click.
QWidget* BotaoComDica(qtview::FormView& vista, const std::string& dica) {
  vcl::TForm& formulario = *vista.Form();
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* controle = dynamic_cast<vcl::TControl*>(formulario.Components(i));
    if (controle == nullptr || controle->Hint() != dica) continue;
    QWidget* widget = vista.WidgetOf(*controle);
    if (widget != nullptr && widget->isVisible() && widget->isEnabled()) return widget;
  }
  return nullptr;
}

// What a person sees of the form, by name: the captions of its labels, the texts of its inputs,
// the state of its check boxes and radio buttons, the item of its combo boxes, and whether each
// of them is enabled.
std::vector<std::pair<std::string, std::string>> TextosDoFormulario(vcl::TForm& formulario) {
  std::vector<std::pair<std::string, std::string>> textos;
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* controle = dynamic_cast<vcl::TControl*>(formulario.Components(i));
    if (controle == nullptr) continue;
    std::string estado;
    if (auto* caixa = dynamic_cast<vcl::TCheckBox*>(controle)) estado = caixa->Checked() ? "checked" : "unchecked";
    else if (auto* botao = dynamic_cast<vcl::TRadioButton*>(controle)) estado = botao->Checked() ? "checked" : "unchecked";
    else if (auto* lista = dynamic_cast<vcl::TComboBox*>(controle)) estado = "item " + std::to_string(lista->ItemIndex());
    else if (dynamic_cast<vcl::TLabel*>(controle) == nullptr && dynamic_cast<vcl::TCustomEdit*>(controle) == nullptr)
      continue;
    estado = controle->Text() + (estado.empty() ? "" : " " + estado) + (controle->Enabled() ? "" : " disabled");
    textos.emplace_back(controle->Name(), std::move(estado));
  }
  return textos;
}

}  // namespace

void AutoTeste::AbrirDialogosDoFormulario(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  for (const BotaoDeEscolha& botao : kBotoesDeEscolha) {
    if (!alvo || !alvo->Form()) return;
    QWidget* widget = BotaoComDica(*alvo, botao.dica);
    if (widget == nullptr) continue;
    const std::string nome = botao.nome;
    const auto antes = TextosDoFormulario(*alvo->Form());
    // The dialog runs modally inside the click: it is looked for while the click runs, and the
    // look-out ends with the click.
    bool mostrado = false;
    QTimer vigia;
    vigia.setInterval(kIntervaloDeBuscaMs);
    connect(&vigia, &QTimer::timeout, this, [this, alvo, nome, &vigia, &mostrado] {
      QWidget* janela = QApplication::activeModalWidget();
      if (janela == nullptr || janela == alvo.data() || qobject_cast<QMessageBox*>(janela) != nullptr) return;
      vigia.stop();
      mostrado = true;
      QPointer<QWidget> dialogo(janela);
      QTimer::singleShot(kEsperaJanelaMs, this, [this, dialogo, nome] {
        if (dialogo) DialogoDoFormularioMostrado(*dialogo, nome);
      });
    });
    vigia.start();
    Passo("click " + std::string(botao.dica));
    Clicar(*widget);
    vigia.stop();
    if (!mostrado) {
      Falha(std::string(botao.dica) + " opened no dialog");
      continue;
    }
    Passo(nome + " dialog closed");
    if (!alvo || !alvo->Form()) return;
    const auto depois = TextosDoFormulario(*alvo->Form());
    for (std::size_t i = 0; i < antes.size() && i < depois.size(); ++i)
      if (antes[i] != depois[i])
        Falha("closing the " + nome + " dialog changed " + antes[i].first + " from \"" + antes[i].second + "\" to \"" +
              depois[i].second + "\"");
  }
}

void AutoTeste::DialogoDoFormularioMostrado(QWidget& janela, const std::string& nome) {
  const std::string base = modo_.pastaDialogos + "/" + nome;
  janela.grab().save(QString::fromStdString(base + ".png"), "PNG");
  EscreverArquivo(base + ".txt", janela.windowTitle().toStdString() + '\n' + qtview::TextosVisiveis(janela));
  Passo(nome + " dialog written");
  // As the title bar's close button does.
  janela.close();
}

// ----- Saving and opening again

namespace {

// The form's state as a person sees it (TextosDoFormulario), one control a line, a control whose
// widget does not take the mouse marked "greyed".
void GravarEstadoDoFormulario(qtview::FormView& vista, const std::string& caminho) {
  std::string linhas;
  for (const auto& [nome, estado] : TextosDoFormulario(*vista.Form())) {
    const auto* controle = vista.Form()->Find<vcl::TControl>(nome);
    const QWidget* widget = controle != nullptr ? vista.WidgetOf(*controle) : nullptr;
    linhas += nome + ": " + estado + (widget != nullptr && !widget->isEnabled() ? " greyed" : "") + '\n';
  }
  EscreverArquivo(caminho, linhas);
}

}  // namespace

void AutoTeste::ReabrirFormulario(qtview::FormView& vista) {
  QPointer<qtview::FormView> alvo(&vista);
  const std::string projeto = modo_.pastaReabrir + "/salvo.kxn";
  GravarEstadoDoFormulario(vista, modo_.pastaReabrir + "/aberto.txt");
  Passo("state written aberto");
  struct ItemDeMenu {
    const char* nome;
    bool dialogo;         // opens the file dialog, which is given the project
    const char* estado;   // the file of the state after it
  };
  constexpr ItemDeMenu kItens[] = {{"Salvarcomo1", true, "salvo"}, {"Abrir1", true, "reaberto"}, {"r0", false, "recente"}};
  for (const ItemDeMenu& item : kItens) {
    if (!alvo || !alvo->Form()) return;
    const auto* menu = alvo->Form()->Find<vcl::TMenuItem>(item.nome);
    QAction* acao = menu != nullptr ? alvo->ActionOf(*menu) : nullptr;
    if (acao == nullptr || !acao->isEnabled()) {
      Falha(std::string("no menu item ") + item.nome);
      return;
    }
    if (item.dialogo) DigitarNoDialogoDeArquivo(projeto, std::string(item.nome) + " dialog");
    Passo(std::string("menu ") + item.nome);
    // The file dialog runs modally inside the menu item, and the project is read in it.
    acao->trigger();
    if (!alvo || !alvo->Form()) return;
    GravarEstadoDoFormulario(*alvo, modo_.pastaReabrir + "/" + item.estado + ".txt");
    Passo(std::string("state written ") + item.estado);
  }
}

void AutoTeste::FecharFormulario(qtview::FormView& vista) {
  GravarEstadoDoFormulario(vista, modo_.pastaFechar + "/aberto.txt");
  Passo("state written aberto");
  Passo("close");
  // As the title bar's close button does; a question runs modally inside it.
  vista.close();
  Passo("closed");
}

// ----- A script

namespace {

// The name a script gives the connection form it uses, whatever its class.
constexpr const char* kFormularioDoRoteiro = "formulario";

// The window a step of the script acts on: a shown form of the class that takes the input, no
// other modal window over it.
qtview::FormView* JanelaDoPasso(const std::string& classe) {
  qtview::FormView* vista = FormularioAberto(classe.c_str());
  if (vista == nullptr) return nullptr;
  QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == vista ? vista : nullptr;
}

// A control of the window's form by its name, or "<form class>.<name>" in a form shown inside it.
vcl::TControl* ControleDoPasso(vcl::TForm& formulario, const std::string& nome) {
  const std::size_t ponto = nome.find('.');
  if (ponto == std::string::npos) return formulario.Find<vcl::TControl>(nome);
  for (int i = 0; i < formulario.ComponentCount(); ++i)
    if (auto* embutido = dynamic_cast<vcl::TForm*>(formulario.Components(i));
        embutido != nullptr && embutido->ClassName() == nome.substr(0, ponto))
      return embutido->Find<vcl::TControl>(nome.substr(ponto + 1));
  return nullptr;
}

// The key of a typed character (letters by their capital, as Qt numbers its keys).
int TeclaDoCaractere(QChar c) { return c.toUpper().unicode(); }

void Teclar(QWidget& widget, QEvent::Type tipo, int tecla, const QString& texto) {
  QKeyEvent evento(tipo, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(&widget, &evento);
}

// The widget that takes the keys now: the focused one, or, when no window is active, the focus
// widget of the window that takes the input.
QWidget* WidgetComFoco() {
  if (QWidget* foco = QApplication::focusWidget()) return foco;
  QWidget* janela = QApplication::activeModalWidget();
  if (janela == nullptr) return nullptr;
  return janela->focusWidget() != nullptr ? janela->focusWidget() : janela;
}

struct TeclaNomeada {
  const char* nome;
  int tecla;
  const char* texto;
};
// How long a key is held down in a keystroke.
constexpr int kDuracaoDaTeclaMs = 100;
constexpr TeclaNomeada kTeclasNomeadas[] = {{"Escape", Qt::Key_Escape, "\x1b"}, {"Return", Qt::Key_Return, "\r"}};

// Closes the modal windows left open by a step that failed, so that the script's run ends.
void FecharJanelasModais() {
  constexpr int kJanelasNoMaximo = 8;
  for (int i = 0; i < kJanelasNoMaximo; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    modal->close();
    QApplication::processEvents();
  }
}

}  // namespace

void AutoTeste::ExecutarRoteiro() {
  passosDoRoteiro_.clear();
  std::ifstream arquivo(modo_.pastaRoteiro + "/roteiro.txt");
  for (std::string linha; std::getline(arquivo, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.empty() || linha.front() == '#') continue;
    const std::size_t separador = linha.find(": ");
    if (separador == std::string::npos) {
      Falha("a script line without \"<form>: \": " + linha);
      return;
    }
    passosDoRoteiro_.emplace_back(linha.substr(0, separador), linha.substr(separador + 2));
  }
  // The steps run on timers of this loop, and of the modal windows' loops that steps open.
  QEventLoop laco;
  QTimer::singleShot(0, this, [this, &laco] { ProximoPassoDoRoteiro(laco, 0, kTentativasDeBusca); });
  laco.exec();
}

void AutoTeste::ProximoPassoDoRoteiro(QEventLoop& laco, std::size_t passo, int tentativas) {
  if (passo >= passosDoRoteiro_.size()) {
    Passo("script done");
    laco.quit();
    return;
  }
  const auto& [classe, acao] = passosDoRoteiro_[passo];
  qtview::FormView* vista = classe == kFormularioDoRoteiro && formularioVerificado_ && formularioVerificado_->Form()
                                ? JanelaDoPasso(formularioVerificado_->Form()->ClassName())
                                : JanelaDoPasso(classe);
  if (vista == nullptr) {
    if (tentativas == 0) {
      Falha("the window " + classe + " did not take the input for: " + acao);
      FecharJanelasModais();
      laco.quit();
      return;
    }
    QTimer::singleShot(kIntervaloDeBuscaMs, this,
                       [this, &laco, passo, tentativas] { ProximoPassoDoRoteiro(laco, passo, tentativas - 1); });
    return;
  }
  QPointer<qtview::FormView> alvo(vista);
  QTimer::singleShot(kEsperaJanelaMs, this, [this, &laco, alvo, passo] {
    // The next step is looked for while this one runs: a modal window it opens runs inside it.
    QTimer::singleShot(kEsperaJanelaMs, this,
                       [this, &laco, passo] { ProximoPassoDoRoteiro(laco, passo + 1, kTentativasDeBusca); });
    const auto& [classe, acao] = passosDoRoteiro_[passo];
    Passo(classe + ": " + acao);
    const std::string motivo = alvo && alvo->Form() ? ExecutarPasso(*alvo, acao) : "the window closed";
    if (!motivo.empty()) Falha(classe + ": " + acao + ": " + motivo);
  });
}

std::string AutoTeste::ExecutarPasso(qtview::FormView& vista, const std::string& acao) {
  const std::size_t espaco = acao.find(' ');
  const std::string verbo = acao.substr(0, espaco);
  const std::string resto = espaco == std::string::npos ? std::string() : acao.substr(espaco + 1);
  const std::string pasta = modo_.pastaRoteiro + "/";
  if (verbo == "close") {
    vista.close();
    return {};
  }
  if (verbo == "state") {
    GravarEstadoDoFormulario(vista, pasta + resto);
    return {};
  }
  if (verbo == "texts") {
    EscreverArquivo(pasta + resto, qtview::TextosVisiveis(vista));
    return {};
  }
  if (verbo == "grab") {
    vista.grab().save(QString::fromStdString(pasta + resto), "PNG");
    return {};
  }
  if (verbo == "key") {
    const auto nomeada = std::find_if(std::begin(kTeclasNomeadas), std::end(kTeclasNomeadas),
                                      [&resto](const TeclaNomeada& t) { return resto == t.nome; });
    if (nomeada == std::end(kTeclasNomeadas)) return "no key " + resto;
    QWidget* foco = vista.focusWidget() != nullptr ? vista.focusWidget() : &vista;
    Teclar(*foco, QEvent::KeyPress, nomeada->tecla, QString::fromLatin1(nomeada->texto));
    // The release comes a keystroke later, where the keys go by then (a window the key closed
    // has gone), as the X server sends it.
    QTimer::singleShot(kDuracaoDaTeclaMs, this, [nomeada] {
      if (QWidget* agora = WidgetComFoco())
        Teclar(*agora, QEvent::KeyRelease, nomeada->tecla, QString::fromLatin1(nomeada->texto));
    });
    return {};
  }
  // The rest act on a control: "<verb> NAME [argument]".
  const std::size_t fimDoNome = resto.find(' ');
  const std::string nome = resto.substr(0, fimDoNome);
  const std::string argumento = fimDoNome == std::string::npos ? std::string() : resto.substr(fimDoNome + 1);
  vcl::TControl* controle = ControleDoPasso(*vista.Form(), nome);
  QWidget* widget = controle != nullptr ? vista.WidgetOf(*controle) : nullptr;
  if (widget == nullptr || !widget->isVisible()) return "no control " + nome + " on screen";
  if (verbo == "click") {
    Clicar(*widget);
    return {};
  }
  if (verbo == "item") {
    auto* lista = qobject_cast<QComboBox*>(widget);
    const int item = std::atoi(argumento.c_str());
    if (lista == nullptr || item < 0 || item >= lista->count()) return nome + " has no item " + argumento;
    lista->setCurrentIndex(item);
    emit lista->activated(item);
    return {};
  }
  if (verbo == "type") {
    auto* linha = qobject_cast<QLineEdit*>(widget);
    if (linha == nullptr) return nome + " is no input";
    Clicar(*linha);
    linha->selectAll();
    QPointer<QLineEdit> alvo(linha);
    if (argumento.empty()) {
      Teclar(*linha, QEvent::KeyPress, Qt::Key_Backspace, QStringLiteral("\b"));
      if (alvo) Teclar(*linha, QEvent::KeyRelease, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    for (const QChar c : QString::fromStdString(argumento)) {
      if (!alvo) break;
      Teclar(*linha, QEvent::KeyPress, TeclaDoCaractere(c), QString(c));
      if (alvo) Teclar(*linha, QEvent::KeyRelease, TeclaDoCaractere(c), QString(c));
    }
    return {};
  }
  return "no action " + verbo;
}

}  // namespace pelvarn
