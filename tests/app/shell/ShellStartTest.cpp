// The whole program: it starts, shows its main window and ends by itself with exit code 0 when
// asked to by --self-test-exit (or the environment variable); under a real X server (Xvfb) its
// first frames are pictures of the menu and of a connection form that are not blank.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with the arguments and extra environment (NAME=VALUE; NAME= removes NAME); the
// exit code, or -1 when it had to be killed after `timeout`, or -2 when it died of a signal.
// With `output`, the program's standard output goes to that file.
int RunProgram(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
               std::chrono::seconds timeout, const fs::path& output = {}) {
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    if (!output.empty()) {
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) dup2(fd, STDOUT_FILENO);
    }
    for (const std::string& e : env) {
      const std::size_t eq = e.find('=');
      if (eq + 1 == e.size()) unsetenv(e.substr(0, eq).c_str());
      else setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

const std::string kProgram = std::string(PELVARN_PROGRAM_DIR) + "/Pelvarn";

TEST(ShellStart, ProgramShowsItsWindowAndEndsCleanlyWhenAskedTo) {
  ASSERT_TRUE(fs::exists(kProgram));
  EXPECT_EQ(RunProgram(kProgram, {"--self-test-exit"}, {"QT_QPA_PLATFORM=offscreen"}, std::chrono::seconds(60)), 0);
  EXPECT_EQ(RunProgram(kProgram, {}, {"QT_QPA_PLATFORM=offscreen", "PELVARN_SELF_TEST_EXIT=1"}, std::chrono::seconds(60)),
            0);
}

// A program folder of the test's own: the program file (a hard link, or a copy) and links to the
// read-only folders and libraries of the build's program folder, so that what the program writes
// (settings, last values) stays in the test's folder.
fs::path OwnProgramFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::error_code error;
  fs::create_hard_link(kProgram, folder / "Pelvarn", error);
  if (error) fs::copy_file(kProgram, folder / "Pelvarn");
  for (const auto& entry : fs::directory_iterator(PELVARN_PROGRAM_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "Pelvarn" || name == "Config" || name == "update" || name.ends_with(".ini")) continue;
    fs::create_symlink(entry.path(), folder / name);
  }
  return folder / "Pelvarn";
}

// The distinct colours inside a rectangle of the image.
std::size_t Colours(const QImage& image, int left, int top, int width, int height) {
  std::set<QRgb> colours;
  for (int y = top; y < top + height && y < image.height(); ++y)
    for (int x = left; x < left + width && x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(ShellStart, FirstFramesUnderXvfbAreNotBlank) {
  if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path base = fs::path(PELVARN_TEST_OUTPUT_DIR) / "shell" / "FirstFramesUnderXvfb";
  const fs::path program = OwnProgramFolder(base / "bin");
  const fs::path pictures = base / "frames";
  // A server number of this process's own to begin the search for a free one, so that test
  // programs started at the same time do not race for the same display.
  const std::string display = std::to_string(100 + getpid() % 800);
  ASSERT_EQ(RunProgram("/usr/bin/xvfb-run",
                       {"-a", "-n", display, "-s", "-screen 0 1280x1024x24 -nolisten tcp", program.string()},
                       {"QT_QPA_PLATFORM=xcb", "PELVARN_SELF_TEST_GRAB=" + pictures.string(),
                        "PELVARN_SELF_TEST_EXIT=", "XDG_CONFIG_HOME=" + (base / "config").string(),
                        "PELVARN_SELF_TEST_TIMES=1",
                        "LSAN_OPTIONS=suppressions=" + std::string(PELVARN_TEST_DATA_DIR) + "/app/shell/xcb-leaks.supp"},
                       std::chrono::seconds(120), base / "output.txt"),
            0);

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
