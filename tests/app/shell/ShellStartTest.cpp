// The whole program: it starts, shows its main window and ends by itself with exit code 0 when
// asked to by --self-test-exit (or the environment variable); under a real X server (Xvfb) its
// first frames are pictures of the menu and of a connection form that are not blank.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "tests/support/ProgramaEmTeste.h"

namespace {

namespace fs = std::filesystem;

using namespace pelvarn::teste;

const std::string kProgram = ProgramaDoBuild().string();

TEST(ShellStart, ProgramShowsItsWindowAndEndsCleanlyWhenAskedTo) {
  ASSERT_TRUE(fs::exists(kProgram));
  EXPECT_EQ(RunProgram(kProgram, {"--self-test-exit"}, {"QT_QPA_PLATFORM=offscreen"}, std::chrono::seconds(60)), 0);
  EXPECT_EQ(RunProgram(kProgram, {}, {"QT_QPA_PLATFORM=offscreen", "PELVARN_SELF_TEST_EXIT=1"}, std::chrono::seconds(60)),
            0);
}

// The distinct colours inside a rectangle of the image.
std::size_t Colours(const QImage& image, int left, int top, int width, int height) {
  std::set<QRgb> colours;
  for (int y = top; y < top + height && y < image.height(); ++y)
    for (int x = left; x < left + width && x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(ShellStart, FirstFramesUnderXvfbAreNotBlank) {
  if (!fs::exists(kXvfbRun)) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path base = fs::path(PELVARN_TEST_OUTPUT_DIR) / "shell" / "FirstFramesUnderXvfb";
  const fs::path program = OwnProgramFolder(base / "bin");
  const fs::path pictures = base / "frames";
  std::vector<std::string> environment = XvfbEnvironment(base / "config");
  environment.insert(environment.end(), {"PELVARN_SELF_TEST_GRAB=" + pictures.string(), "PELVARN_SELF_TEST_EXIT=",
                                         "PELVARN_SELF_TEST_TIMES=1"});
  ASSERT_EQ(RunProgram(kXvfbRun, UnderXvfb(program, {}), environment, std::chrono::seconds(120), base / "output.txt"), 0);

  // The program answers every message box by itself in this mode and names it: none may appear
  // before the menu's first frame; those of the connection form are listed.
  bool menuShown = false;
  std::ifstream output(base / "output.txt");
  for (std::string line; std::getline(output, line);) {
    if (line.starts_with("pelvarn-first-frame TForm1 ")) menuShown = true;
    if (!line.starts_with("pelvarn-self-test-message ")) continue;
    if (!menuShown) ADD_FAILURE() << "message box before the main menu showed: " << line;
    else std::cout << "message box of the connection form: " << line << '\n';
  }
  EXPECT_TRUE(menuShown);

  // The main menu: its client area, the bars on the left, the default picture on the right.
  const QImage menu(QString::fromStdString((pictures / "menu.png").string()));
  ASSERT_FALSE(menu.isNull()) << "no picture of the menu";
  EXPECT_EQ(menu.width(), 832);
  EXPECT_EQ(menu.height(), 508);
  EXPECT_GT(Colours(menu, 0, 0, menu.width(), menu.height()), 1u);
  EXPECT_GT(Colours(menu, 24, 16, 238, 32), 3u) << "the bar ABRIR ARQUIVO with its caption";
  EXPECT_GT(Colours(menu, 350, 29, 480, 450), 3u) << "the default preview picture";

  // The first registered connection form, when there is one.
  pelvarn::RegistroFormularios registro;
  pelvarn::RegistrarLigacoes(registro);
  if (registro.Tipos().empty()) return;
  const std::string name = "form_" + std::to_string(registro.Tipos().front());
  const QImage form(QString::fromStdString((pictures / (name + ".png")).string()));
  ASSERT_FALSE(form.isNull()) << "no picture of " << name;
  int clientWidth = 0, clientHeight = 0;
  std::ifstream(pictures / (name + ".txt")) >> clientWidth >> clientHeight;
  EXPECT_EQ(form.width(), clientWidth);
  EXPECT_GE(form.height(), clientHeight);
  EXPECT_LE(form.height(), clientHeight + 60) << "the client area and at most a menu bar";
  EXPECT_GT(Colours(form, 0, 0, form.width(), form.height()), 1u);
}

}  // namespace
