// The splash window, the about window and the help page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/F_about.h"
#include "app/dialogs/Fab.h"
#include "pelvarn/Version.h"
#include "platform/vcl/Input.h"
#include "tests/app/dialogs/DialogsFixture.h"

namespace pelvarn {
namespace {

using testing::DialogsTest;
using testing::ReleaseOver;

// Checks the splash window, the about window and the opening of the help page, with the clock, the
// messages and the desktop viewer played by the fixture's services. The splash runs modally inside
// its own constructor, so its callback must be queued before the object is made and gets the
// window as a parameter. The about window is built first and shown later, so its callbacks can use
// the local object. The last test reads the delivered help page itself.
class DialogsSobre : public DialogsTest {};

// The four parts all differ, so a label that swapped two of them would show a wrong text.
constexpr VersaoPrograma kVersao{4, 0, 3, 17};

TEST_F(DialogsSobre, TheSplashShowsTheVersionAndItsFullNumberOnAClickOfTheLabel) {
  services.QueueModal("Tf_ab", [&](vcl::TForm& janela) {
    // The local splash is still under construction when this runs, so the window is reached
    // through the parameter. A cast to a reference throws if another kind of window was opened.
    auto& splash = dynamic_cast<Tf_ab&>(janela);
    EXPECT_EQ(f_ab, &splash);
    EXPECT_EQ(splash.ClientWidth(), 599);
    EXPECT_EQ(splash.ClientHeight(), 253);
    EXPECT_EQ(splash.Label1->Left(), 9);
    EXPECT_EQ(splash.Label1->Top(), 9);
    EXPECT_EQ(splash.Label1->Font().Color(), vcl::RGB(186, 186, 153));
    EXPECT_EQ(splash.Label1->Caption(), "Versão 4.0");
    ReleaseOver(*splash.Label1, 2, 2);
    EXPECT_EQ(splash.Label1->Caption(), "Versão 4.0.3.17");
    EXPECT_FALSE(splash.ModalEnded());
    EXPECT_EQ(splash.ModalResult(), vcl::mrNone);  // a click on the label does not close it
    // Nothing else closes the window here, so the clock is moved on until its timer does.
    services.Advance(3000);
  });
  Tf_ab splash(nullptr, kVersao);
  EXPECT_TRUE(splash.ModalEnded());
  EXPECT_FALSE(splash.Visible());
}

TEST_F(DialogsSobre, TheSplashClosesByItselfAfterThreeSeconds) {
  services.QueueModal("Tf_ab", [&](vcl::TForm& janela) {
    auto& splash = dynamic_cast<Tf_ab&>(janela);
    EXPECT_TRUE(splash.Timer1->Enabled());
    // One millisecond short of the limit the window must still be open; the next step of 1 reaches
    // 3000.
    services.Advance(2999);
    EXPECT_EQ(splash.ModalResult(), vcl::mrNone);
    services.Advance(1);
    EXPECT_NE(splash.ModalResult(), vcl::mrNone);
    EXPECT_FALSE(splash.Timer1->Enabled());
  });
  Tf_ab splash(nullptr, kVersao);
  EXPECT_TRUE(splash.ModalEnded());
  // The splash object is still alive at this point, so the count shows that closing stopped the
  // timer, not the destructor.
  EXPECT_EQ(services.ActiveTimerCount(), 0);
}

TEST_F(DialogsSobre, AClickOnTheSplashPictureClosesItAtOnce) {
  services.QueueModal("Tf_ab", [&](vcl::TForm& janela) {
    auto& splash = dynamic_cast<Tf_ab&>(janela);
    ASSERT_TRUE(vcl::UserClick(*splash.Image1));
    EXPECT_NE(splash.ModalResult(), vcl::mrNone);
  });
  Tf_ab splash(nullptr, kVersao);
  EXPECT_TRUE(splash.ModalEnded());
  // The clock never moved, so the click and not the timer closed the window.
  EXPECT_EQ(services.Now(), 0);
}

TEST_F(DialogsSobre, WithoutAVersionTheLabelsKeepTheirDesignTexts) {
  services.QueueModal("Tf_ab", [&](vcl::TForm& janela) {
    auto& splash = dynamic_cast<Tf_ab&>(janela);
    EXPECT_EQ(splash.Label1->Caption(), "--");
    // With no version there is no full number to switch to, so the click must leave the label as
    // it was.
    ReleaseOver(*splash.Label1, 2, 2);
    EXPECT_EQ(splash.Label1->Caption(), "--");
    splash.Close();
  });
  { Tf_ab splash(nullptr, std::nullopt); }
  // The splash above lived in a block of its own, and its end has to clear the pointer.
  EXPECT_EQ(f_ab, nullptr);

  Tfabout sobre(nullptr, std::nullopt);
  services.QueueModal("Tfabout", [&](vcl::TForm&) {
    EXPECT_EQ(sobre.Label6->Caption(), "--");
    sobre.Close();
  });
  sobre.ShowModal();
}

TEST_F(DialogsSobre, TheProgramsVersionIsTheBuildsVersion) {
  const auto versao = VersaoDoPrograma();
  ASSERT_TRUE(versao.has_value());
  EXPECT_EQ(versao->maior, kVersionMajor);
  EXPECT_EQ(versao->menor, kVersionMinor);
  EXPECT_EQ(versao->revisao, kVersionRelease);
  EXPECT_EQ(versao->compilacao, kVersionBuild);
  // The text is checked with the fixed version, so the expected string does not change with the
  // build.
  EXPECT_EQ(TextoVersaoCompleta(kVersao), "4.0.3.17");
}

TEST_F(DialogsSobre, TheAboutWindowShowsTheVersionAndClosesOnAnyKeyOrClick) {
  enum class Fecho { Tecla, Clique };
  // Each way of closing gets a new window, so the second pass cannot succeed on a modal result
  // left by the first.
  for (Fecho fecho : {Fecho::Tecla, Fecho::Clique}) {
    Tfabout sobre(nullptr, kVersao);
    EXPECT_EQ(fabout, &sobre);
    EXPECT_EQ(sobre.ClientWidth(), 591);
    EXPECT_EQ(sobre.ClientHeight(), 250);
    EXPECT_EQ(sobre.Label7->Caption(), "Visite nosso site para obter atualizações ");
    EXPECT_EQ(sobre.Label3->Caption(), "e conhecer nossos programas.");
    services.QueueModal("Tfabout", [&](vcl::TForm&) {
      EXPECT_EQ(sobre.Label6->Caption(), "4.0.3.17");
      if (fecho == Fecho::Tecla) {
        vcl::Word tecla = 'A';
        sobre.DispatchKeyUp(tecla, {});
      } else {
        ReleaseOver(*sobre.Image1, 100, 100);
      }
      EXPECT_NE(sobre.ModalResult(), vcl::mrNone);
    });
    sobre.ShowModal();
    EXPECT_TRUE(sobre.ModalEnded());
  }
  EXPECT_EQ(fabout, nullptr);
}

TEST_F(DialogsSobre, TheProgramsLineTurnsBlueUnderTheMouse) {
  Tfabout sobre(nullptr, kVersao);
  sobre.Label8->DispatchMouseMove({}, 5, 5);
  EXPECT_EQ(sobre.Label8->Font().Color(), vcl::clBlue);
  for (vcl::TControl* fora : {static_cast<vcl::TControl*>(sobre.Image1), static_cast<vcl::TControl*>(sobre.Label7),
                              static_cast<vcl::TControl*>(sobre.Label3)}) {
    // The line is turned blue again before each move away; otherwise it would still be gray from
    // the previous control and the check would prove nothing.
    sobre.Label8->DispatchMouseMove({}, 5, 5);
    fora->DispatchMouseMove({}, 5, 5);
    EXPECT_EQ(sobre.Label8->Font().Color(), vcl::clGray) << fora->Name();
  }
}

TEST_F(DialogsSobre, MostrarSobreRunsTheWindowOnceAndFreesIt) {
  vcl::TComponent formulario(nullptr);
  services.QueueModal("Tfabout", [&](vcl::TForm& janela) {
    EXPECT_EQ(janela.Owner(), &formulario);
    janela.Close();
  });
  MostrarSobre(&formulario);
  EXPECT_EQ(fabout, nullptr);
  // The owner holds no component any more, which shows that the window was freed and not merely
  // closed.
  EXPECT_EQ(formulario.ComponentCount(), 0);
}

TEST_F(DialogsSobre, TheHelpPageIsOpenedWhenItExists) {
  const auto pasta = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "dialogs" / "programa";
  // Files left by an earlier run would make the first call find a help page.
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);

  AbrirAjuda(pasta);
  EXPECT_EQ(services.LogTexts(), std::vector<std::string>{"Não foi possível encontrar o arquivo de ajuda!"});
  EXPECT_TRUE(services.ShellOpened().empty());

  // A folder of that name is no help page.
  std::filesystem::create_directories(pasta / "help" / "KXN_HELP.HTM");
  AbrirAjuda(pasta);
  // The log was not cleared in between, so two entries mean that the folder brought up a second
  // message.
  EXPECT_EQ(services.LogTexts().size(), 2u);
  // On a file system that tells case apart, this folder would otherwise stand beside the "Help"
  // made next.
  std::filesystem::remove_all(pasta / "help");

  // Looked up without case, as the program's other files.
  std::filesystem::create_directories(pasta / "Help");
  // The stream is a temporary and closes at the end of the statement, so the page is complete
  // before it is looked up.
  std::ofstream(pasta / "Help" / "kxn_help.htm") << "<html></html>";
  services.ClearLog();
  AbrirAjuda(pasta);
  EXPECT_TRUE(services.Log().empty());
  ASSERT_EQ(services.ShellOpened().size(), 1u);
  EXPECT_EQ(std::filesystem::path(services.ShellOpened()[0]), pasta / "Help" / "kxn_help.htm");

  // No desktop viewer could open it: the user is told where the page is.
  services.SetShellOpenResult(false);
  AbrirAjuda(pasta);
  // The successful call before logged nothing, so this message is the only entry.
  EXPECT_EQ(services.LogTexts(), std::vector<std::string>{"Não foi encontrado um programa para exibir a ajuda.\nAbra o arquivo " +
                                                          (pasta / "Help" / "kxn_help.htm").string() + " num navegador."});
}

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// that.
std::string LerTexto(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The attribute values that follow each occurrence of `inicio`, up to the closing quote.
std::vector<std::string> Valores(const std::string& texto, const std::string& inicio) {
  std::vector<std::string> valores;
  for (auto p = texto.find(inicio); p != std::string::npos; p = texto.find(inicio, p + 1)) {
    const auto de = p + inicio.size();
    // For `id="tipo-12"` and the start `id="tipo-`, de points at the 1 and the text up to the
    // quote is "12".
    valores.push_back(texto.substr(de, texto.find('"', de) - de));
  }
  return valores;
}

// The help page delivered beside the program describes every connection type of the menu.
TEST_F(DialogsSobre, TheHelpPageDescribesEveryConnectionType) {
  const auto arquivo = std::filesystem::path(PELVARN_SOURCE_DIR) / "resources" / "help" / "KXN_HELP.HTM";
  const std::string pagina = LerTexto(arquivo);
  ASSERT_FALSE(pagina.empty()) << arquivo;
  EXPECT_NE(pagina.find("charset=utf-8"), std::string::npos);
  std::set<int> tipos;
  for (const std::string& secao : Valores(pagina, "id=\"tipo-")) tipos.insert(std::stoi(secao));
  // The set ignores order and repeats, but a missing or an extra type fails, so a new connection
  // type needs its section in the page and its number here.
  EXPECT_EQ(tipos, (std::set<int>{2, 3, 6, 7, 9, 10, 11, 12, 13, 21, 22, 23, 31, 32, 33, 34, 35, 36, 41, 50, 51}));
  // Every link inside the page leads to a place in it.
  const auto ancoras = Valores(pagina, "href=\"#");
  // Without this check a page with no links at all would pass, as the loop would have nothing to
  // compare.
  EXPECT_FALSE(ancoras.empty());
  for (const std::string& ancora : ancoras)
    EXPECT_NE(pagina.find("id=\"" + ancora + "\""), std::string::npos) << ancora;
}

}  // namespace
}  // namespace pelvarn
