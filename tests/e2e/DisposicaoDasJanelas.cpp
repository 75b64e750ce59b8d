// Every window as an engineer sees it: each form and dialog resource of the program, in its real Qt
// view at the program's font, must be readable.
//
//   - no two visible sibling controls cover each other (group boxes, bevels and shapes, which
//     frame others, pictures laid over pictures, and a picture beneath the controls it holds, a
//     background, aside): what a control covers is its caption where it has one (a label's text,
//     a check box's box and text), else its whole rectangle;
//   - every caption fits its control (font metrics): labels, buttons, check and radio buttons,
//     group-box titles, tool buttons, every cell of a grid, and every column of a grid without a
//     horizontal scroll bar; every picture fits its frame (unless stretched to it);
//   - nothing a control shows stands across the border of a sibling frame that encloses a group
//     (a bevel box or frame, a group box): a caption and its input stand inside their group or
//     outside it, whole;
//   - no one-line bevel (a separating line) runs through what a control shows;
//   - every control lies inside its parent (a control wholly outside is parked there by the
//     program, which neither shows nor reads it);
// on every page of a page control.
//
// The connection forms are built by their own classes as the main menu builds them, so the arrows
// and markers their code adds beside the inputs are there, new and as each project of the test
// fixtures opens them (designations, dimension captions, section pictures); every other resource
// is loaded into a plain form with handlers that do nothing. Each window's picture is written to
// <test output>/disposicao/<resource>[-<project>].png to be looked at, each other page of a page
// control to <resource>-<page>.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/F_about.h"
#include "app/dialogs/F_aco.h"
#include "app/dialogs/Fab.h"
#include "app/dialogs/Versao.h"
#include "app/framework/ListaEntradas.h"
#include "app/shell/RegistroFormularios.h"
#include "app/shell/Ua.h"
#include "connections/Registro.h"
#include "platform/ini/IniFile.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormView.h"
#include "platform/qt/Widgets.h"
#include "platform/sys/Paths.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;
using namespace pelvarn;

// Room a push button or a tool button needs around its caption: its frame and margins, as the
// program's style draws them.
constexpr int kMargemDoBotao = 8;
// Room a group box's title needs beside the text: the frame's corner on either side.
constexpr int kMargemDoTitulo = 16;
// What a check or radio button may have beside its box and still show no caption.
constexpr int kFolgaDaCaixa = 4;
// What a picture drawn to fill its panel may lose of its white edge to the panel's bevel.
constexpr int kBordaDaFigura = 4;
// Room a grid's cell needs beside its text: the margin the view draws it from.
constexpr int kMargemDaCelula = qtview::kGridTextMargin;

QApplication& App() {
  static int argc = 1;
  static char nome[] = "pelvarn_layout_tests";
  static char* argv[] = {nome, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setFont(qtview::ProgramFont());
    return a;
  }();
  return *app;
}

// ----- What a control covers and what its caption needs

enum class Papel { Moldura, Figura, Outro };

Papel PapelDe(const vcl::TControl& c) {
  if (dynamic_cast<const vcl::TGroupBox*>(&c) || dynamic_cast<const vcl::TRadioGroup*>(&c) || dynamic_cast<const vcl::TBevel*>(&c) ||
      dynamic_cast<const vcl::TShape*>(&c))
    return Papel::Moldura;
  if (dynamic_cast<const vcl::TImage*>(&c)) return Papel::Figura;
  return Papel::Outro;
}

// The parts of the widget that show something, in its parent's coordinates; none when nothing.
// A one-line label's text counts as the runs of its words: a run of blanks in a caption leaves
// room on purpose (for a symbol's picture, or between the columns of a header).
std::vector<QRect> Ocupado(const QWidget& w) {
  const QRect r = w.geometry();
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    if (label->text().isEmpty() && label->pixmap().isNull()) return {};
    if (label->wordWrap() || label->frameShape() != QFrame::NoFrame || label->text().contains('\n'))
      return {r};
    const QFontMetrics fm(label->font());
    const QString texto = label->text();
    const QRect linha = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), fm.size(0, texto), label->contentsRect())
                            .translated(r.topLeft());
    std::vector<QRect> partes;
    static const QRegularExpression palavras(QStringLiteral("\\S+(?: {1,2}\\S+)*"));
    for (auto m = palavras.globalMatch(texto); m.hasNext();) {
      const QRegularExpressionMatch p = m.next();
      const int inicio = fm.horizontalAdvance(texto.left(p.capturedStart()));
      partes.push_back(QRect(linha.left() + inicio, linha.top(), fm.horizontalAdvance(p.captured()), linha.height())
                           .intersected(r));
    }
    return partes;
  }
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
    const QSize dica = w.sizeHint();
    return {QRect(r.topLeft(), QSize(std::min(dica.width(), r.width()), r.height()))};
  }
  return {r};
}

// A check or radio button as wide as its box alone shows no caption, by design (a box beside a
// label of its own).
bool SoACaixa(const QAbstractButton& botao) {
  const QStyle::PixelMetric caixa =
      qobject_cast<const QCheckBox*>(&botao) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
  return botao.width() <= botao.style()->pixelMetric(caixa, nullptr, &botao) + kFolgaDaCaixa;
}

// Why the widget's caption does not fit it; empty when it fits.
std::string CaptionCortado(const QWidget& w) {
  const QFontMetrics fm(w.font());
  auto largura = [&](const QString& texto) { return fm.horizontalAdvance(texto); };
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) {
      if (label->heightForWidth(label->contentsRect().width()) > label->contentsRect().height()) return "wrapped text taller than the label";
      return {};
    }
    // A caption may hold line breaks of its own.
    const QSize texto = fm.size(0, label->text());
    if (texto.width() > label->contentsRect().width() || texto.height() > label->contentsRect().height() + 1)
      return "text " + std::to_string(texto.width()) + " x " + std::to_string(texto.height()) + " in " +
             std::to_string(label->contentsRect().width()) + " x " + std::to_string(label->contentsRect().height());
    return {};
  }
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
    const auto* botao = static_cast<const QAbstractButton*>(&w);
    if (botao->text().isEmpty() || SoACaixa(*botao)) return {};
    if (w.sizeHint().width() > w.width())
      return "needs " + std::to_string(w.sizeHint().width()) + " of " + std::to_string(w.width());
    return {};
  }
  if (const auto* botao = qobject_cast<const QAbstractButton*>(&w)) {
    if (botao->text().isEmpty()) return {};
    const bool aoLado = qobject_cast<const QPushButton*>(&w) ||
                        static_cast<const QToolButton*>(botao)->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    const int icone = botao->icon().isNull() || !aoLado ? 0 : botao->iconSize().width() + 4;
    const int precisa = largura(botao->text().remove('&')) + icone + kMargemDoBotao;
    if (precisa > w.width()) return "needs " + std::to_string(precisa) + " of " + std::to_string(w.width());
    return {};
  }
  if (const auto* grupo = qobject_cast<const QGroupBox*>(&w)) {
    const int precisa = largura(grupo->title()) + kMargemDoTitulo;
    if (!grupo->title().isEmpty() && precisa > w.width())
      return "title needs " + std::to_string(precisa) + " of " + std::to_string(w.width());
    return {};
  }
  if (const auto* tabela = qobject_cast<const QTableWidget*>(&w)) {
    // Each cell's text whole in its column (the table would cut it short with an ellipsis).
    const QFontMetrics celulas(tabela->font());
    for (int l = 0; l < tabela->rowCount(); ++l)
      for (int c = 0; c < tabela->columnCount(); ++c)
        if (const QTableWidgetItem* item = tabela->item(l, c);
            item != nullptr && celulas.horizontalAdvance(item->text()) + kMargemDaCelula > tabela->columnWidth(c))
          return "cell \"" + item->text().toStdString() + "\" needs " +
                 std::to_string(celulas.horizontalAdvance(item->text()) + kMargemDaCelula) + " of " +
                 std::to_string(tabela->columnWidth(c));
    if (tabela->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return {};
    int colunas = 0;
    for (int c = 0; c < tabela->columnCount(); ++c) colunas += tabela->columnWidth(c);
    if (colunas > tabela->viewport()->width())
      return "columns " + std::to_string(colunas) + " wide in " + std::to_string(tabela->viewport()->width());
  }
  return {};
}

// Why the picture a control shows is cut by its frame; empty when it shows whole (a stretched
// picture is fitted to its frame).
std::string FiguraCortada(const vcl::TControl& c) {
  const auto* imagem = dynamic_cast<const vcl::TImage*>(&c);
  if (imagem == nullptr || imagem->Stretch() || imagem->Picture().Empty()) return {};
  const vcl::TPicture& figura = imagem->Picture();
  if (figura.Width() <= imagem->Width() + kBordaDaFigura && figura.Height() <= imagem->Height() + kBordaDaFigura)
    return {};
  return "picture " + std::to_string(figura.Width()) + " x " + std::to_string(figura.Height()) + " in " +
         std::to_string(imagem->Width()) + " x " + std::to_string(imagem->Height());
}

// ----- The checks over a whole view

struct Visto {
  const vcl::TControl* controle;
  const QWidget* widget;
  int ordem;  // the place in its parent's controls: later ones lie above
};

// A picture beneath a control and around it is the control's background (a splash picture under
// its texts), not something that covers it.
bool FundoDe(const Visto& figura, const Visto& outro) {
  return PapelDe(*figura.controle) == Papel::Figura && figura.ordem < outro.ordem &&
         figura.widget->geometry().contains(outro.widget->geometry());
}

std::string Texto(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

std::string Nome(const vcl::TControl& c) { return c.Name().empty() ? c.ClassName() : c.Name(); }

// A frame that encloses a group of inputs: a bevel drawn as a box or a frame, a group box (a
// bevel drawn as one line only separates, and a shape is a drawing).
bool CercaUmGrupo(const vcl::TControl& moldura) {
  if (const auto* bevel = dynamic_cast<const vcl::TBevel*>(&moldura))
    return bevel->Shape() == vcl::TBevelShape::bsBox || bevel->Shape() == vcl::TBevelShape::bsFrame;
  return dynamic_cast<const vcl::TGroupBox*>(&moldura) != nullptr || dynamic_cast<const vcl::TRadioGroup*>(&moldura) != nullptr;
}

// The line a one-line bevel draws (two pixels along the edge its shape names), in its parent's
// coordinates; none for a box, a frame or a spacer.
std::optional<QRect> LinhaDoBevel(const vcl::TControl& c, const QWidget& w) {
  const auto* bevel = dynamic_cast<const vcl::TBevel*>(&c);
  if (bevel == nullptr) return std::nullopt;
  const QRect r = w.geometry();
  switch (bevel->Shape()) {
    case vcl::TBevelShape::bsTopLine: return QRect(r.left(), r.top(), r.width(), 2);
    case vcl::TBevelShape::bsBottomLine: return QRect(r.left(), r.bottom() - 1, r.width(), 2);
    case vcl::TBevelShape::bsLeftLine: return QRect(r.left(), r.top(), 2, r.height());
    case vcl::TBevelShape::bsRightLine: return QRect(r.right() - 1, r.top(), 2, r.height());
    default: return std::nullopt;
  }
}

// Where a one-line bevel runs through what a control shows (a caption or an input struck through);
// empty where it runs clear.
std::string AtravessadoPelaLinha(const QRect& linha, const QWidget& w) {
  for (const QRect& parte : Ocupado(w))
    if (parte.intersects(linha)) return Texto(parte);
  return {};
}

// Where what a control shows stands partly inside a sibling frame and partly outside it (a caption
// across a group's border, read as belonging to both groups or to neither); empty when it stands
// wholly inside or wholly outside.
std::string CruzaABorda(const QWidget& moldura, const QWidget& w) {
  const QRect quadro = moldura.geometry();
  for (const QRect& parte : Ocupado(w))
    if (parte.intersects(quadro) && !quadro.contains(parte)) return Texto(parte);
  return {};
}

void VerificarFilhos(const qtview::FormView& vista, const vcl::TWinControl& pai, std::vector<std::string>& falhas) {
  std::vector<Visto> vistos;
  for (int i = 0; i < pai.ControlCount(); ++i) {
    const vcl::TControl& c = *pai.Controls(i);
    const QWidget* w = vista.WidgetOf(c);
    if (w == nullptr || !w->isVisibleTo(&vista)) continue;
    if (dynamic_cast<const vcl::TTabSheet*>(&c)) {
      VerificarFilhos(vista, dynamic_cast<const vcl::TWinControl&>(c), falhas);
      continue;
    }
    const QRect area = w->parentWidget()->rect();
    if (!w->geometry().intersects(area)) continue;  // parked outside: not shown, not read
    if (!area.contains(w->geometry()))
      falhas.push_back(Nome(c) + " lies partly outside " + Nome(pai));
    if (const std::string corte = CaptionCortado(*w); !corte.empty())
      falhas.push_back(Nome(c) + ": caption cut (" + corte + ")");
    if (const std::string corte = FiguraCortada(c); !corte.empty())
      falhas.push_back(Nome(c) + ": " + corte);
    vistos.push_back({&c, w, i});
    if (const auto* conteiner = dynamic_cast<const vcl::TWinControl*>(&c)) VerificarFilhos(vista, *conteiner, falhas);
  }
  for (std::size_t i = 0; i < vistos.size(); ++i)
    for (std::size_t j = i + 1; j < vistos.size(); ++j) {
      const Papel a = PapelDe(*vistos[i].controle), b = PapelDe(*vistos[j].controle);
      if ((a == Papel::Moldura) != (b == Papel::Moldura) && a != Papel::Figura && b != Papel::Figura) {
        const Visto& moldura = a == Papel::Moldura ? vistos[i] : vistos[j];
        const Visto& outro = a == Papel::Moldura ? vistos[j] : vistos[i];
        if (const std::string cruza = CruzaABorda(*moldura.widget, *outro.widget);
            CercaUmGrupo(*moldura.controle) && !cruza.empty())
          falhas.push_back(Nome(*outro.controle) + " stands across the border of " + Nome(*moldura.controle) + " at " +
                           cruza);
        if (const auto linha = LinhaDoBevel(*moldura.controle, *moldura.widget))
          if (const std::string atravessado = AtravessadoPelaLinha(*linha, *outro.widget); !atravessado.empty())
            falhas.push_back("the line of " + Nome(*moldura.controle) + " runs through " + Nome(*outro.controle) +
                             " at " + atravessado);
      }
      if (a == Papel::Moldura || b == Papel::Moldura || (a == Papel::Figura && b == Papel::Figura)) continue;
      if (FundoDe(vistos[i], vistos[j]) || FundoDe(vistos[j], vistos[i])) continue;
      for (const QRect& a1 : Ocupado(*vistos[i].widget))
        for (const QRect& a2 : Ocupado(*vistos[j].widget))
          if (a1.intersects(a2))
            falhas.push_back(Nome(*vistos[i].controle) + " and " + Nome(*vistos[j].controle) + " overlap at " +
                             Texto(a1.intersected(a2)));
    }
}

std::vector<std::string> FalhasDeDisposicao(vcl::TForm& formulario, const std::string& nome) {
  qtview::FormView vista(formulario);
  vista.show();
  QApplication::processEvents();
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "disposicao";
  fs::create_directories(pasta);
  vista.grab().save(QString::fromStdString((pasta / (nome + ".png")).string()), "PNG");
  std::vector<std::string> falhas;
  VerificarFilhos(vista, formulario, falhas);
  // Each page of a page control, in turn (the view shows the active one).
  for (int i = 0; i < formulario.ComponentCount(); ++i) {
    auto* paginas = dynamic_cast<vcl::TPageControl*>(formulario.Components(i));
    if (paginas == nullptr) continue;
    vcl::TTabSheet* ativa = paginas->ActivePage();
    for (int k = 0; k < paginas->PageCount(); ++k) {
      if (paginas->Pages(k) == ativa || !paginas->Pages(k)->TabVisible()) continue;
      paginas->SetActivePage(paginas->Pages(k));
      QApplication::processEvents();
      vista.grab().save(QString::fromStdString((pasta / (nome + "-" + paginas->Pages(k)->Name() + ".png")).string()),
                        "PNG");
      VerificarFilhos(vista, *paginas->Pages(k), falhas);
    }
    paginas->SetActivePage(ativa);
  }
  vista.hide();
  std::sort(falhas.begin(), falhas.end());
  falhas.erase(std::unique(falhas.begin(), falhas.end()), falhas.end());
  return falhas;
}

std::string Juntar(const std::vector<std::string>& falhas) {
  std::string texto;
  for (const std::string& f : falhas) texto += "\n  " + f;
  return texto;
}

// ----- A program folder for the forms: its settings in a folder of the test, its pictures, form
// resources and style file those of the built program.

fs::path FonteDasFormas() { return fs::path(PELVARN_SOURCE_DIR) / "resources" / "forms"; }

class Disposicao : public ::testing::Test {
 protected:
  Disposicao() {
    App();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    pasta_ = fs::path(PELVARN_TEST_OUTPUT_DIR) / "disposicao-programa" / info->name();
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "Fonts");
    fs::create_directories(pasta_ / "Config");
    fs::copy_file(fs::path(PELVARN_SOURCE_DIR) / "resources" / "fonts" / "Pelvarn.fnt", pasta_ / "Fonts" / "Pelvarn.fnt");
    std::ofstream(pasta_ / (sys::ProgramName() + ".ini"), std::ios::binary)
        << "[CONFIGURACOES]\r\nview_res=0\r\nview_rel=0\r\nauto_completar=1\r\n";
    sys::SetProgramDirOverride(pasta_);
    vcl::SetFormResourceFolders({FonteDasFormas(), fs::path(PELVARN_SOURCE_DIR) / "app" / "report" / "forms"});
    vcl::SetPictureFolder(fs::path(PELVARN_PROGRAM_DIR) / "imagens");
    vcl::Application().SetTitle("Pelvarn");
  }
  ~Disposicao() override {
    sys::SetProgramDirOverride({});
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
    vcl::Application().ResetTerminated();
  }

  // Calls `usar` with each connection form as the first fixture project of its type opens it.
  void ComOPrimeiroProjetoDeCadaTipo(const std::function<void(Tfpai*)>& usar);

  vcl::ScriptedServices servicos_;
  fs::path pasta_;
};

// The handlers a resource names, each as a handler that does nothing, of the type its event takes.
vcl::THandlerTable HandlersQueNadaFazem(const fs::path& recurso) {
  static const std::map<std::string, vcl::THandler> porEvento = {
      {"OnKeyPress", vcl::TKeyPressEvent([](vcl::TObject*, vcl::Char&) {})},
      {"OnKeyDown", vcl::TKeyEvent([](vcl::TObject*, vcl::Word&, vcl::TShiftState) {})},
      {"OnKeyUp", vcl::TKeyEvent([](vcl::TObject*, vcl::Word&, vcl::TShiftState) {})},
      {"OnMouseDown", vcl::TMouseEvent([](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {})},
      {"OnMouseUp", vcl::TMouseEvent([](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {})},
      {"OnMouseMove", vcl::TMouseMoveEvent([](vcl::TObject*, vcl::TShiftState, int, int) {})},
      {"OnClose", vcl::TCloseEvent([](vcl::TObject*, vcl::TCloseAction&) {})},
      {"OnCloseQuery", vcl::TCloseQueryEvent([](vcl::TObject*, bool&) {})},
      {"OnSelectCell", vcl::TSelectCellEvent([](vcl::TObject*, int, int, bool&) {})},
  };
  static const std::regex vinculo(R"(^\s*(On[A-Za-z]+)\s*=\s*([A-Za-z_][A-Za-z0-9_]*)\s*$)");
  static const std::regex heranca(R"(^form\s+\S+\s+inherits\s+(\S+))");
  vcl::THandlerTable tabela;
  std::vector<fs::path> arquivos{recurso};
  for (std::size_t i = 0; i < arquivos.size(); ++i) {
    std::ifstream entrada(arquivos[i]);
    for (std::string linha; std::getline(entrada, linha);) {
      std::smatch m;
      if (std::regex_search(linha, m, heranca)) {
        if (auto base = vcl::FindFormResource(m[1].str())) arquivos.push_back(*base);
      } else if (std::regex_match(linha, m, vinculo)) {
        auto tipo = porEvento.find(m[1].str());
        tabela.Add(m[2].str(), tipo != porEvento.end() ? tipo->second : vcl::THandler(vcl::TNotifyEvent([](vcl::TObject*) {})));
      }
    }
  }
  return tabela;
}

TEST_F(Disposicao, EveryConnectionFormIsReadableWithItsArrowsAndMarkers) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  vcl::TForm menu(nullptr);
  std::string falhas;
  for (int tipo : registro.Tipos()) {
    FormularioLigacao formulario = (*registro.Fabrica(tipo))(&menu);
    ASSERT_TRUE(formulario) << "type " << tipo;
    const std::string classe = formulario->ClassName();
    const std::vector<std::string> daForma = FalhasDeDisposicao(*formulario, classe);
    if (!daForma.empty()) falhas += "\n" + classe + " (type " + std::to_string(tipo) + "):" + Juntar(daForma);
  }
  EXPECT_TRUE(falhas.empty()) << falhas;
}

// The projects of the connection tests' fixtures, in the order of their paths.
std::vector<fs::path> ProjetosDasLigacoes() {
  std::vector<fs::path> projetos;
  for (const auto& arquivo : fs::recursive_directory_iterator(fs::path(PELVARN_SOURCE_DIR) / "tests" / "connections"))
    if (arquivo.path().extension() == ".kxn") projetos.push_back(arquivo.path());
  std::sort(projetos.begin(), projetos.end());
  return projetos;
}

// The connection form of the project's type as the main menu opens it with the project (`menu`
// hands the project over); none when no form of that type is registered.
FormularioLigacao AbrirProjeto(const RegistroFormularios& registro, const fs::path& projeto, vcl::TForm& menu) {
  const auto fabrica = registro.Fabrica(ini::TIniFile(projeto).ReadInteger("IDENT", "ZuzNumber", -1));
  if (!fabrica) return nullptr;
  menu.SetHint(projeto.string());
  return (*fabrica)(&menu);
}

// Each connection form as a project of the test fixtures opens it: the profiles' dimension
// captions, the designations, the section pictures and the inputs the project enables.
TEST_F(Disposicao, EveryConnectionFormOpenedFromAProjectIsReadable) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const std::vector<fs::path> projetos = ProjetosDasLigacoes();
  ASSERT_FALSE(projetos.empty());
  std::string falhas;
  int abertos = 0;
  for (const fs::path& projeto : projetos) {
    vcl::TForm menu(nullptr);
    FormularioLigacao formulario = AbrirProjeto(registro, projeto, menu);
    if (!formulario) continue;
    ++abertos;
    const std::string nome = formulario->ClassName() + "-" + projeto.stem().string();
    const std::vector<std::string> daForma = FalhasDeDisposicao(*formulario, nome);
    if (!daForma.empty()) falhas += "\n" + fs::relative(projeto, PELVARN_SOURCE_DIR).string() + ":" + Juntar(daForma);
  }
  EXPECT_GT(abertos, 0);
  EXPECT_TRUE(falhas.empty()) << falhas;
}

// "Verificar" with an input emptied, on each connection form as a project of the test fixtures
// opens it: no message box, the focus on the input, and the form's status line, shown inside the
// form, names the input in words that fit it ("Valor inválido em <caption>: o campo está vazio").
TEST_F(Disposicao, VerificarWithAnEmptyInputNamesItInTheStatusLine) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  std::map<int, fs::path> projetoDoTipo;  // the first fixture of each type whose inputs all pass
  std::string falhas;
  for (const fs::path& projeto : ProjetosDasLigacoes()) {
    const int tipo = ini::TIniFile(projeto).ReadInteger("IDENT", "ZuzNumber", -1);
    if (projetoDoTipo.count(tipo)) continue;
    vcl::TForm menu(nullptr);
    FormularioLigacao formulario = AbrirProjeto(registro, projeto, menu);
    if (!formulario) continue;
    vcl::TEdit* entrada = nullptr;
    bool validas = true;
    for (vcl::TControl* c : formulario->ListaEntradas()) {
      if (!c->Visible() || !c->Enabled()) continue;
      validas = validas && RegraQuebrada(c->Text(), std::strtof(c->Text().c_str(), nullptr), c->Tag()).empty();
      auto* edit = dynamic_cast<vcl::TEdit*>(c);
      if (entrada == nullptr && edit != nullptr && !edit->ReadOnly()) entrada = edit;
    }
    if (!validas || entrada == nullptr) continue;
    projetoDoTipo[tipo] = projeto;
    SCOPED_TRACE(fs::relative(projeto, PELVARN_SOURCE_DIR).string());
    qtview::FormView vista(*formulario);
    vista.show();
    QApplication::processEvents();
    entrada->SetText("");
    servicos_.ClearLog();
    formulario->bit_verificarClick(formulario->bit_verificar);  // the form is not run: its button's handler
    QApplication::processEvents();
    EXPECT_TRUE(servicos_.Log().empty()) << "a message box";
    EXPECT_EQ(formulario->ActiveControl(), entrada);
    const std::string aviso = AvisoEntradaInvalida(*entrada, "o campo está vazio");
    EXPECT_EQ(formulario->lb_text->Caption(), aviso);
    const QWidget* linha = vista.WidgetOf(*formulario->lb_text);
    const bool mostrada = linha != nullptr && linha->isVisibleTo(&vista) &&
                          linha->parentWidget()->rect().contains(linha->geometry());
    std::string corte = mostrada ? CaptionCortado(*linha) : "not shown inside the form";
    if (!corte.empty()) falhas += "\n" + std::string(formulario->ClassName()) + ": the status line \"" + aviso + "\": " + corte;
    vista.hide();
  }
  EXPECT_EQ(projetoDoTipo.size(), registro.Tipos().size()) << "a form without a fixture to verify";
  EXPECT_TRUE(falhas.empty()) << falhas;
}

void Disposicao::ComOPrimeiroProjetoDeCadaTipo(const std::function<void(Tfpai*)>& usar) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  std::set<int> tipos;
  for (const fs::path& projeto : ProjetosDasLigacoes()) {
    if (!tipos.insert(ini::TIniFile(projeto).ReadInteger("IDENT", "ZuzNumber", -1)).second) continue;
    vcl::TForm menu(nullptr);
    FormularioLigacao formulario = AbrirProjeto(registro, projeto, menu);
    if (!formulario) continue;
    SCOPED_TRACE(fs::relative(projeto, PELVARN_SOURCE_DIR).string());
    usar(formulario.get());
  }
}

// Each connection form, as the first fixture of its type opens it, starts its run with the
// keyboard in an input that takes typing, never in a padlocked one (the welded and bolted truss
// nodes and the I splice began in their locked profile dimensions).
TEST_F(Disposicao, EveryConnectionFormStartsWithTheKeyboardInAnInputThatTakesTyping) {
  ComOPrimeiroProjetoDeCadaTipo([this](Tfpai* formulario) {
    const vcl::TWinControl* foco = nullptr;
    servicos_.QueueModal(formulario->ClassName(), [&foco](vcl::TForm& f) {
      foco = f.ActiveControl();
      f.SetModalResult(vcl::mrCancel);
    });
    formulario->Run();
    ASSERT_NE(foco, nullptr) << "no input has the keyboard";
    EXPECT_NE(dynamic_cast<const vcl::TCustomEdit*>(foco), nullptr) << foco->Name();
    EXPECT_TRUE(PodeEditar(*foco)) << foco->Name() << " takes no typing";
  });
}

// Each connection form as each fixture project opens it, and as the menu opens it with no project
// on the last values that closing it wrote, shows itself unmodified: closed at once, it asks
// nothing (the fixed column base, built on its last values, filled e = B and the cut R and asked
// "Deseja salvar o seu trabalho?").
TEST_F(Disposicao, AFormOpenedAndClosedAtOnceAsksNothing) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  std::string falhas;
  for (const fs::path& projeto : ProjetosDasLigacoes()) {
    for (const bool comProjeto : {true, false}) {
      vcl::TForm menu(nullptr);
      FormularioLigacao formulario = AbrirProjeto(registro, projeto, menu);
      if (!formulario) break;
      if (!comProjeto) {
        formulario->Close();  // its last values, for the form opened with no project
        formulario.reset();
        menu.SetHint("");
        formulario = (*registro.Fabrica(ini::TIniFile(projeto).ReadInteger("IDENT", "ZuzNumber", -1)))(&menu);
      }
      bool modificado = true;
      servicos_.QueueModal(formulario->ClassName(), [&modificado](vcl::TForm& f) {
        modificado = dynamic_cast<Tfpai&>(f).Modificado();
        f.Close();
      });
      servicos_.ClearLog();
      formulario->Run();
      const std::vector<std::string> perguntas = servicos_.LogTexts();
      if (modificado || !perguntas.empty())
        falhas += "\n" + fs::relative(projeto, PELVARN_SOURCE_DIR).string() + (comProjeto ? "" : " (no project)") +
                  (modificado ? ": modified" : "") + (perguntas.empty() ? "" : ": asks \"" + perguntas.front() + "\"");
    }
  }
  EXPECT_TRUE(falhas.empty()) << falhas;
}

// Whether each input, option and button of the form is enabled, by name.
std::map<std::string, bool> Habilitados(const vcl::TForm& formulario) {
  std::map<std::string, bool> estados;
  for (int i = 0; i < formulario.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<vcl::TWinControl*>(formulario.Components(i)); c != nullptr && !c->Name().empty())
      estados[c->Name()] = c->Enabled();
  return estados;
}

// "Salvar como" on each connection form as each fixture project opens it: the save dialog
// proposes the project's name, the form is no longer modified (closing it asks nothing), and the
// project saved opens again with every control enabled as it was when it was saved.
TEST_F(Disposicao, SalvarComoClearsTheModifiedStateAndTheProjectReopensAsSaved) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  int tipo = 0;
  for (const fs::path& projeto : ProjetosDasLigacoes()) {
    ++tipo;  // a file of its own for each project
    vcl::TForm menu(nullptr);
    FormularioLigacao formulario = AbrirProjeto(registro, projeto, menu);
    if (!formulario) continue;
    SCOPED_TRACE(fs::relative(projeto, PELVARN_SOURCE_DIR).string());
    formulario->DefinirModificado(true);
    const std::map<std::string, bool> salvos = Habilitados(*formulario);
    const fs::path copia = pasta_ / ("salvo-" + std::to_string(tipo) + ".kxn");
    servicos_.QueueFile(copia.string());
    formulario->Salvarcomo1Click(formulario.get());
    ASSERT_FALSE(servicos_.FileDialogs().empty());
    EXPECT_EQ(servicos_.FileDialogs().back().fileName, projeto.string()) << "the dialog proposes the project";
    EXPECT_FALSE(formulario->Modificado());
    ASSERT_TRUE(fs::exists(copia));
    vcl::TForm outroMenu(nullptr);
    FormularioLigacao reaberto = AbrirProjeto(registro, copia, outroMenu);
    ASSERT_TRUE(reaberto);
    const std::map<std::string, bool> lidos = Habilitados(*reaberto);
    for (const auto& [nome, habilitado] : salvos) {
      const auto lido = lidos.find(nome);
      if (lido != lidos.end()) {
        EXPECT_EQ(lido->second, habilitado) << nome;
      }
    }
  }
}

// The force unit changed in "Configurações" while the form holds a project: the force inputs
// (forces, and moments in their force unit) are converted, so the connection stays the same, on
// each connection form as the first fixture of its type opens it; changed back, every input reads
// as it was typed, but the one typed into in the other unit, which converts from what was typed
// there. The program's units take 1 tf = 10 kN = 1000 kgf: 5000 kgf is 50 kN, and shown as 5000 kN
// it would be a hundred times the load.
TEST_F(Disposicao, ChangingTheForceUnitConvertsTheForceInputs) {
  constexpr double kPorTf[] = {1000.0, 10.0, 1.0};  // kgf, kN, tf in one tonne-force
  constexpr int kKgf = 0, kKn = 1;
  constexpr double kDigitado = 30.0;  // typed into a force input in the other unit
  constexpr const char* kTextoDigitado = "30";
  std::string falhas;
  ComOPrimeiroProjetoDeCadaTipo([&](Tfpai* formulario) {
    std::map<std::string, std::string> antes;
    for (int i = 0; i < formulario->ComponentCount(); ++i)
      if (auto* e = dynamic_cast<vcl::TEdit*>(formulario->Components(i))) antes[e->Name()] = e->Text();
    std::string digitada;
    double fatorDeVolta = 1.0;
    const int inicial = formulario->Zuz().forca;
    // To the other unit and back, each through the dialog's "Ok".
    // "Configurações" with the force unit, and its "Ok".
    const auto mudarForca = [&](int unidade) {
      servicos_.QueueModal("Tfconfig", [unidade](vcl::TForm& dialogo) {
        dialogo.Find<vcl::TComboBox>("cbx_forc")->SetItemIndex(unidade);
        dialogo.Find<vcl::TBitBtn>("bit_ok")->Click();
      });
      formulario->bit_configClick(formulario->bit_config);
    };
    for (const int unidade : {inicial == kKgf ? kKn : kKgf, inicial}) {
      const bool modificado = formulario->Modificado();
      mudarForca(unidade);
      EXPECT_EQ(formulario->Modificado(), modificado) << "a conversion is no change of the connection";
      if (unidade == inicial) continue;
      // Every input that changed holds its force in the new unit.
      const double fator = kPorTf[unidade] / kPorTf[inicial];
      int convertidas = 0;
      for (const auto& [nome, texto] : antes) {
        const std::string agora = formulario->Find<vcl::TEdit>(nome)->Text();
        if (agora == texto) continue;
        ++convertidas;
        EXPECT_NEAR(std::stod(agora), std::stod(texto) * fator, 1e-6 * std::fabs(std::stod(texto) * fator)) << nome;
      }
      if (convertidas == 0) falhas += "\n" + formulario->ClassName() + ": no force input converted";
      // The last converted input is the one typed into in the new unit, in the second round.
      for (const auto& [nome, texto] : antes)
        if (formulario->Find<vcl::TEdit>(nome)->Text() != texto) digitada = nome;
      fatorDeVolta = 1.0 / fator;
    }
    for (const auto& [nome, texto] : antes) EXPECT_EQ(formulario->Find<vcl::TEdit>(nome)->Text(), texto) << nome << " back";
    if (digitada.empty()) return;
    // There again, a value typed (the completion may change other inputs), and back.
    for (const int unidade : {inicial == kKgf ? kKn : kKgf, inicial}) {
      mudarForca(unidade);
      if (unidade != inicial) formulario->Find<vcl::TEdit>(digitada)->SetText(kTextoDigitado);
    }
    EXPECT_NEAR(std::stod(formulario->Find<vcl::TEdit>(digitada)->Text()), kDigitado * fatorDeVolta,
                1e-6 * kDigitado * fatorDeVolta)
        << digitada << " typed in the other unit";
  });
  EXPECT_TRUE(falhas.empty()) << falhas;
}

// The pictures and captions forms show beside their inputs: the member angles of the bolted truss
// node with their heading, the bolt beside the diameter inputs, the group headings and the steel
// table's heading of the tension splice. Each picture is loaded (not a blank frame) and shown.
TEST_F(Disposicao, FormsShowTheirPicturesAndCaptions) {
  struct Caso {
    int tipo;
    const char* controle;
    const char* figura;   // the picture's file, or empty for a caption
    const char* legenda;  // the caption, or empty for a picture
  };
  const Caso casos[] = {
      {41, "im_teta1", "zuz41_teta1.bmp", ""},
      {41, "im_teta2", "zuz41_teta2.bmp", ""},
      {41, "Image3", "zuz41_tetam.bmp", ""},
      {41, "Image4", "zuz41_teta.bmp", ""},
      {41, "Image5", "zuz41_teta.bmp", ""},
      {41, "Image6", "zuz41_teta.bmp", ""},
      {22, "im_parafuso", "parafuso.bmp", ""},
      {33, "im_parafuso", "parafuso.bmp", ""},
      {36, "im_parafuso", "parafuso.bmp", ""},
      {36, "Label92", "", "    Elemento             Tipo           fy(MPa)   fu(MPa) "},
      {36, "Label4", "", "Perfil"},
      {36, "Label11", "", "Nervura"},
      {36, "Label12", "", "Chapa"},
      {36, "Label68", "", "Espaçamentos"},
  };
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  vcl::TForm menu(nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.controle);
    FormularioLigacao formulario = (*registro.Fabrica(c.tipo))(&menu);
    ASSERT_TRUE(formulario);
    vcl::TComponent* componente = formulario->FindComponent(c.controle);
    ASSERT_NE(componente, nullptr);
    if (std::string(c.figura).empty()) {
      auto* rotulo = dynamic_cast<vcl::TLabel*>(componente);
      ASSERT_NE(rotulo, nullptr);
      EXPECT_EQ(rotulo->Caption(), c.legenda);
      EXPECT_TRUE(rotulo->Visible());
      continue;
    }
    auto* imagem = dynamic_cast<vcl::TImage*>(componente);
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->Picture().FileName().filename().string(), c.figura);
    EXPECT_FALSE(imagem->Picture().Empty());
    EXPECT_TRUE(imagem->Visible());
  }
  // The heading over the truss node's member angles.
  FormularioLigacao no41 = (*registro.Fabrica(41))(&menu);
  bool inclinacoes = false;
  for (int i = 0; i < no41->ComponentCount(); ++i)
    if (auto* r = dynamic_cast<vcl::TLabel*>(no41->Components(i)); r != nullptr && r->Caption() == "Inclinações")
      inclinacoes = true;
  EXPECT_TRUE(inclinacoes);
}

// The main menu, the about window and the splash window place their controls when they are
// created or shown: they are built by their own classes. The menu is looked at closed and with each
// of its three categories open.
TEST_F(Disposicao, TheMenuAboutAndSplashWindowsAreReadable) {
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  std::string falhas;
  auto anotar = [&falhas](const std::string& nome, const std::vector<std::string>& daForma) {
    if (!daForma.empty()) falhas += "\n" + nome + ":" + Juntar(daForma);
  };
  {
    TForm1* menu = new TForm1(nullptr, registro);
    menu->Show();
    anotar("TForm1", FalhasDeDisposicao(*menu, "TForm1"));
    for (vcl::TImage* categoria : {menu->im_1, menu->im_2, menu->im_3}) {
      ASSERT_TRUE(vcl::UserClick(*categoria)) << categoria->Name();
      const std::string nome = "TForm1-" + categoria->Name();
      anotar(nome, FalhasDeDisposicao(*menu, nome));
    }
    vcl::TObject::Free(menu);
  }
  {
    Tfabout sobre(nullptr, VersaoDoPrograma());
    sobre.Show();
    anotar("Tfabout", FalhasDeDisposicao(sobre, "Tfabout"));
  }
  servicos_.QueueModal("Tf_ab", [&](vcl::TForm& splash) {
    anotar("Tf_ab", FalhasDeDisposicao(splash, "Tf_ab"));
    splash.Close();
  });
  { Tf_ab splash(nullptr, VersaoDoPrograma()); }
  EXPECT_TRUE(falhas.empty()) << falhas;
}

// The steel dialog's chosen row: the highlight over the table's picture leaves the steel's name
// readable (dark pixels of its text inside the highlight), where an opaque bar hid it.
TEST_F(Disposicao, TheSteelDialogsChosenRowStaysReadable) {
  Tfaco aco(nullptr);
  aco.AdicionarElemento("Viga");
  aco.MostrarElemento("Viga");
  aco.sg_aco->SetRow(0);
  aco.Show();  // the table's picture comes with the window
  constexpr int kLinhaDaTabela = 90;  // a row of the steel table's picture
  aco.im->DispatchMouseDown(vcl::mbLeft, {}, 30, kLinhaDaTabela);
  aco.im->DispatchMouseUp(vcl::mbLeft, {}, 30, kLinhaDaTabela);
  ASSERT_GE(aco.LinhaEscolhida(), 0);
  qtview::FormView vista(aco);
  vista.show();
  QApplication::processEvents();
  const QWidget* realce = vista.WidgetOf(*aco.sel);
  ASSERT_NE(realce, nullptr);
  ASSERT_TRUE(realce->isVisible());
  const QImage quadro = realce->parentWidget()->grab(realce->geometry()).toImage();
  vista.grab().save(QString::fromStdString((fs::path(PELVARN_TEST_OUTPUT_DIR) / "disposicao" / "Tfaco-escolhido.png").string()));
  int escuros = 0;
  for (int y = 0; y < quadro.height(); ++y)
    for (int x = 0; x < quadro.width(); ++x) escuros += qGray(quadro.pixel(x, y)) < 96 ? 1 : 0;
  EXPECT_GT(escuros, 20) << "the chosen row's text is hidden under its highlight";
  vista.hide();
}

TEST_F(Disposicao, EveryOtherFormAndDialogResourceIsReadable) {
  // The connection forms' base (seen through every connection form), the connection forms and the
  // windows built by their own classes above.
  std::set<std::string> deLigacao{"Tfpai", "TForm1", "Tfabout", "Tf_ab"};
  {
    RegistroFormularios registro;
    RegistrarLigacoes(registro);
    vcl::TForm menu(nullptr);
    for (int tipo : registro.Tipos()) deLigacao.insert((*registro.Fabrica(tipo))(&menu)->ClassName());
  }
  std::vector<fs::path> recursos;
  for (const fs::path& pasta : vcl::FormResourceFolders())
    for (const auto& arquivo : fs::directory_iterator(pasta))
      if (arquivo.path().extension() == ".form" && !deLigacao.count(arquivo.path().stem().string()))
        recursos.push_back(arquivo.path());
  std::sort(recursos.begin(), recursos.end());
  ASSERT_FALSE(recursos.empty());
  std::string falhas;
  for (const fs::path& recurso : recursos) {
    vcl::TForm formulario(nullptr);
    vcl::LoadFormResourceFile(formulario, recurso, HandlersQueNadaFazem(recurso));
    const std::vector<std::string> daForma = FalhasDeDisposicao(formulario, recurso.stem().string());
    if (!daForma.empty()) falhas += "\n" + recurso.stem().string() + ":" + Juntar(daForma);
  }
  EXPECT_TRUE(falhas.empty()) << falhas;
}

}  // namespace
