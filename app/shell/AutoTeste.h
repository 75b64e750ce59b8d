#pragma once
// Modes of the program Pelvarn for the tests that start the whole program, never for users. Each
// leaves the command line alone, so a project path still works behind --self-test-exit.
//
//   --self-test-exit, or PELVARN_SELF_TEST_EXIT=1 in the environment: the splash window closes
//     after its first frame, as a click on it would, and the main menu closes after its first
//     frame, so the program ends by itself.
//   PELVARN_SELF_TEST_GRAB=<folder>: as above; the first frame of the main menu is written to
//     <folder>/menu.png, and when connection forms are registered the menu then opens the form of
//     the first registered type, writes its first frame to <folder>/form_<n>.png (its model's
//     client size to <folder>/form_<n>.txt), closes it and closes itself.
//   PELVARN_SELF_TEST_VERIFY=<folder>: as --self-test-exit, and the connection form of the project
//     given on the command line is written out and used as a person would use it: a mouse click
//     on its "Verificar" button, then in the summary window what it shows is written out and
//     "&Continuar" clicked; in the report window what it shows is written out, "Visualizar" clicked
//     and the preview written out, "Sair" and "Imprimir" clicked (the printer writes
//     <folder>/relatorio.pdf), and "Voltar" clicked; then the connection form and the menu
//     close. Written into <folder>:
//       formulario.png              the connection form's picture, before the click
//       formulario.figuras          the pictures it shows, one per line: "<control> x y width
//                                   height <file>", their place in formulario.png ("-" for
//                                   a marker without a name)
//       resumo.png, relatorio.png   the window's picture
//       resumo.area, relatorio.area "x y width height" of the document in that picture
//       resumo.txt, relatorio.txt   the text of the document widget of the window
//       relatorio-comandos.txt      the texts the report window's controls show, one a line
//       preview.png                 the picture of the print preview
//       preview.txt                 the preview's page label ("Página 1 de N")
//       preview-2.png               the print preview after "Página seguinte"
//       preview-2.txt               its page label then ("Página 2 de N", or 1 of 1)
//       relatorio.pdf               the printed report
//     Each step done is written to standard output as "pelvarn-self-test-step <step>". The preview
//     is written once every picture on its pages shows its print raster; the times from the click
//     on "Visualizar" to the first paint of its pages and to the first paint with every print
//     raster go to standard output as "pelvarn-self-test-time preview-first-page <ms>" and
//     "pelvarn-self-test-time preview-print-rasters <ms>".
//   PELVARN_SELF_TEST_DRAW=<folder>: as --self-test-exit, and in the connection form of the
//     project "Visualizar" is clicked; the question whether to go on when checks did not pass is
//     answered Yes. Once the drawing window has made its drawing and hidden its wait panel, the
//     frame of its OpenGL view is written to <folder>/desenho.png, the temporary DXF file of the
//     process is copied to <folder>/desenho.dxf and the captions of the checked items of its
//     "Desenhos" menu go to <folder>/desenho.txt. The mouse wheel is turned over the view: three
//     notches in with the cursor a quarter across and a third down, then two out three quarters
//     across and two thirds down; each turn gives a line of <folder>/roda.txt, "<notches> <x y
//     under the cursor before> <after> <x y under the view's centre before> <after>", as the
//     status bar shows them once the cursor has moved there. Its "Salvar Arquivo DXF..." is clicked and
//     <folder>/salvo.dxf typed into the save dialog (the dialog, before, to <folder>/salvar.png,
//     the folder it opened in and the name it proposes, a line each, to <folder>/salvar-proposto.txt,
//     the texts its controls show and then its list of the folder, the column headings and a row
//     an entry, columns apart by tabs, to <folder>/salvar.txt). Its "Imprimir" is clicked and, in the print
//     dialog, the PDF file chosen as the printer and <folder>/desenho.pdf typed as its name. Then
//     its dialogs are opened from their menu
//     items, "Configurações" always and "Locação de Pilares" where the window shows its
//     "Ferramentas" menu: each is written to <folder>/configuracoes.png or locacao.png, each other
//     page its tabs show to <folder>/configuracoes-<page>.png (the texts its controls show, on
//     every page, to the .txt beside it) and closed with its Cancel button. Last its "Sair"
//     is clicked and the connection form and the menu close.
//   PELVARN_SELF_TEST_KALVORA=<folder>: as --self-test-exit, and in the connection form of the
//     project "Viga Mista" is clicked twice: the composite-beam form that opens is written out
//     (<folder>/kalvora-<n>.png; <folder>/kalvora-<n>.area "x y width height" of its connector
//     panel pconec in that picture; <folder>/kalvora-<n>.txt the class names of the forms shown
//     in that panel), and closed with "Cancelar" the first time and "Ok" the second; then the
//     connection form and the menu close. Before the first "Cancelar", the connector form's "U
//     Laminado" is clicked, then one line of its list two below the highlighted one (the first
//     when that is near the end); <folder>/ulaminado.txt gets a line after each click: the index
//     of the highlighted line and the texts of d, tf and tw ("-" for an empty one).
//   PELVARN_SELF_TEST_DIALOGS=<folder>: as --self-test-exit, and in the connection form of the
//     project the first shown and enabled button of each kind of choice is clicked, by its hint:
//     "Selecionar aço", "Selecionar eletrodo", "Selecionar parafuso", "Selecionar chumbador",
//     "Selecionar perfil" and the settings ("Exibe janela de configuração deste programa"). The
//     window that opens is written out (<folder>/<kind>.png, its title and then the texts its
//     controls show, one a line, in <folder>/<kind>.txt;
//     kinds aco, eletrodo, parafuso, chumbador, perfil, configuracoes) and closed as with the title
//     bar's close button; the captions of the form's labels, the texts of its inputs, the state of
//     its check boxes, radio buttons and combo boxes and whether each is enabled must be as before
//     the click (a closed dialog is a cancelled choice).
//     Then the connection form and the menu close.
//   PELVARN_SELF_TEST_REOPEN=<folder>: as --self-test-exit, and the connection form of the project
//     writes its state to <folder>/aberto.txt: one line per label, input, check box, radio button
//     and combo box, "<name>: <text> [checked|unchecked|item N] [disabled] [greyed]" (disabled:
//     the control's own state; greyed: its widget takes no mouse). Then "Salvar como" of its menu
//     is clicked and <folder>/salvo.kxn typed into the save dialog (state to salvo.txt), "Abrir
//     arquivo" with the same path typed into the open dialog (reaberto.txt), and the first item of
//     "Arquivos recentes" (recente.txt); then the connection form and the menu close.
//   PELVARN_SELF_TEST_CLOSE=<folder>: as --self-test-exit, and the connection form of the project,
//     left as it opened, is closed with its title bar's close button (a question about saving it
//     shows as below); its state goes first to <folder>/aberto.txt as in PELVARN_SELF_TEST_REOPEN.
//     With PELVARN_SELF_TEST_TYPE=<n> and no project, the main menu opens the form of connection
//     type n as a click on its item does, on its last values.
//     Steps and failures of these modes are written as in PELVARN_SELF_TEST_VERIFY.
//   PELVARN_SELF_TEST_SCRIPT=<folder>: as --self-test-exit, and the connection form of the project
//     (or, with PELVARN_SELF_TEST_TYPE, of the menu) is used as the script <folder>/roteiro.txt
//     says, one step a line "<form class>: <action>" ("formulario" for the connection form), each
//     once a shown window of that form is the one that takes the input (no other modal window
//     over it); the summary and the report are left to the script's steps too; a
//     control is named as in its form, or "<embedded form class>.<name>" for one of a form shown
//     inside that window. Actions, each as a person's mouse and keys do it:
//       click NAME        a mouse click on the control's widget
//       type NAME TEXT    the input focused, its text selected and TEXT typed over it key by key
//                         (no TEXT: the selection deleted with Backspace)
//       item NAME N       item N of the combo box chosen
//       key KEY           KEY (Escape, Return) pressed on the focused widget and released on the
//                         widget focused by then
//       state FILE        the window's state written as in PELVARN_SELF_TEST_REOPEN
//       texts FILE        the texts the window's controls show, one a line
//       grab FILE         the window's picture
//       close             the title bar's close button
//     FILE is relative to the folder; each step is written as "pelvarn-self-test-step
//     <line>" before it runs. Blank lines and lines beginning with '#' are skipped. Once the steps
//     are done the connection form, when still open, and the menu close.
//   In these modes a message box or question that appears is written to standard output as one
//   line "pelvarn-self-test-message <text>" (line breaks as \n) and answered at once: No where it
//   has that button, else its Cancel or OK button; the answer follows as one line
//   "pelvarn-self-test-answer yes|no|cancel|ok".
//   PELVARN_SELF_TEST_TIMES=1: at each window's first frame a line
//     "pelvarn-first-frame <form class> <CLOCK_MONOTONIC nanoseconds>" goes to standard output,
//     for the start-up benchmark.

#include <QObject>
#include <QPointer>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/RegistroFormularios.h"

class QEventLoop;
class QFileDialog;

namespace pelvarn {

namespace qtview {
class FormView;
}
namespace qtdoc {
class QtDocumentPrinter;
}

struct ModoAutoTeste {
  bool sair = false;          // close the splash and the menu after their first frames
  std::string pastaImagens;   // where the first frames are written; empty: none
  std::string pastaVerificar; // where the verification's windows are written; empty: no verification
  std::string pastaDesenho;   // where the drawing window is written; empty: no "Visualizar"
  std::string pastaKalvora;   // where the composite-beam form is written; empty: no "Viga Mista"
  std::string pastaDialogos;  // where the choice dialogs are written; empty: none opened
  std::string pastaReabrir;   // where the states of the form saved and opened again go; empty: none
  std::string pastaFechar;    // where the state of the form closed as it opened goes; empty: not closed so
  std::string pastaRoteiro;   // the folder of the script the connection form is used by; empty: none
  int tipoDoMenu = 0;         // the connection type whose form the menu opens; 0: none
  bool tempos = false;        // print the time of each first frame
  bool Ativo() const { return sair || tempos; }

  // The modes the command line (which loses --self-test-exit) and the environment ask for.
  static ModoAutoTeste Ler(std::vector<std::string>& argumentos);
};

// Watches the first frame of every window of the program and acts as the test mode asks.
class AutoTeste : public QObject {
 public:
  AutoTeste(ModoAutoTeste modo, const RegistroFormularios& registro, qtdoc::QtDocumentPrinter& impressora);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PrimeiroQuadro(qtview::FormView& vista);
  void MenuMostrado(qtview::FormView& vista);
  void Gravar(qtview::FormView& vista, const std::string& nome);

  // The connection form of the project, used as the mode asks.
  void UsarFormulario(qtview::FormView& vista);
  // The verification as a person does it, one window after the other.
  void VerificarFormulario(qtview::FormView& vista);
  // "Visualizar", and the drawing window once it shows the drawing.
  void VisualizarFormulario(qtview::FormView& vista);
  void DesenhoMostrado(QWidget& janela);
  // Wheel turns over the drawing's view, and the drawing point under the cursor before and after.
  void RodaNoDesenho(QWidget& janela);
  // "Salvar Arquivo DXF..." of the drawing window, and its save dialog once it shows.
  void SalvarDesenho(QWidget& janela);
  // "Imprimir" of the drawing window, and its print dialog once it shows: the PDF file is chosen.
  void ImprimirDesenho(QWidget& janela);
  // A dialog of the drawing window opened from its menu item, written out and cancelled.
  void AbrirDialogoDoDesenho(QWidget& janela, const char* item, const char* classe, const char* arquivo);
  void DialogoDoDesenhoMostrado(qtview::FormView& vista, const std::string& nome);
  // "Viga Mista" twice, and the composite-beam form each time.
  void AbrirVigaMista(qtview::FormView& vista);
  void VigaMistaMostrada(qtview::FormView& vista, int rodada);
  // In the composite-beam form's connector form, "U Laminado" clicked and then one line of its
  // list; after each, the highlighted line and the d, tf, tw inputs.
  void ConectoresULaminado(qtview::FormView& vista);
  // The choice dialogs of the form (steel, electrode, bolt, profile), each opened and closed.
  void AbrirDialogosDoFormulario(qtview::FormView& vista);
  void DialogoDoFormularioMostrado(QWidget& janela, const std::string& nome);
  // The project saved under another name and opened again, by the file dialog and from the recent
  // list, the form's state written after each.
  void ReabrirFormulario(qtview::FormView& vista);
  // The form closed as it opened, with its title bar's close button.
  void FecharFormulario(qtview::FormView& vista);
  // The steps of the script, in turn, until the last is done or one fails.
  void ExecutarRoteiro();
  void ProximoPassoDoRoteiro(QEventLoop& laco, std::size_t passo, int tentativas);
  // One step on the window it names; the reason when it cannot be done.
  std::string ExecutarPasso(qtview::FormView& vista, const std::string& acao);
  // The file dialog that the next menu item opens is given `caminho` once it shows.
  // Types the path into the file dialog that opens next and accepts it; `antes` sees the dialog
  // as it opened, before anything is typed.
  void DigitarNoDialogoDeArquivo(const std::string& caminho, const std::string& qual,
                                 std::function<void(QFileDialog&)> antes = {});
  // Calls `acao` with what `achar` finds as soon as it finds it (polling); a failure when it finds
  // nothing within the time limit.
  void Esperar(const std::string& oQue, std::function<QWidget*()> achar, std::function<void(QWidget&)> acao,
               int tentativas = -1);
  void ResumoMostrado(qtview::FormView& vista);
  void RelatorioMostrado(qtview::FormView& vista);
  void PreviewMostrado(qtview::FormView& vista);
  void Passo(const std::string& passo);
  void Falha(const std::string& motivo);

  ModoAutoTeste modo_;
  const RegistroFormularios& registro_;
  std::set<const QObject*> vistas_;
  int tipoAberto_ = 0;
  QPointer<qtview::FormView> formularioVerificado_;
  std::vector<std::pair<std::string, std::string>> passosDoRoteiro_;  // form class, action
};

}  // namespace pelvarn
