// Start-up benchmark of the program (not a test): the time from the start of the process to the
// first frame of the splash window and to the first frame of the main menu, median of N runs.
//
//   pelvarn_bench_inicio [runs=10] [program=<build>/bin/Pelvarn]
//
// Each run starts the program with --self-test-exit and PELVARN_SELF_TEST_TIMES=1: the splash closes
// after its first frame (as a click on it would) and the menu after its own, and the program prints
// the CLOCK_MONOTONIC time of each first frame. The clock is read here right before the process is
// made. Without DISPLAY the program draws off screen; under xvfb-run it draws on the X server.

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

long long Agora() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Medida {
  double abertura = -1;  // ms to the splash window's first frame
  double menu = -1;      // ms to the main menu's first frame
  double total = -1;     // ms to the end of the process
};

bool Medir(const std::string& programa, Medida& medida) {
  int canal[2];
  if (pipe(canal) != 0) return false;
  const long long inicio = Agora();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(canal[1], STDOUT_FILENO);
    close(canal[0]);
    close(canal[1]);
    setenv("PELVARN_SELF_TEST_TIMES", "1", 1);
    if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(programa.c_str(), programa.c_str(), "--self-test-exit", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(canal[1]);
  std::string saida;
  char bloco[512];
  for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) saida.append(bloco, static_cast<std::size_t>(n));
  close(canal[0]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  medida.total = static_cast<double>(Agora() - inicio) / 1e6;
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return false;
  std::size_t pos = 0;
  while (pos < saida.size()) {
    const std::size_t fim = saida.find('\n', pos);
    const std::string linha = saida.substr(pos, fim == std::string::npos ? std::string::npos : fim - pos);
    pos = fim == std::string::npos ? saida.size() : fim + 1;
    char classe[64] = {};
    long long quando = 0;
    if (std::sscanf(linha.c_str(), "pelvarn-first-frame %63s %lld", classe, &quando) != 2) continue;
    const double ms = static_cast<double>(quando - inicio) / 1e6;
    if (std::strcmp(classe, "Tf_ab") == 0 && medida.abertura < 0) medida.abertura = ms;
    if (std::strcmp(classe, "TForm1") == 0 && medida.menu < 0) medida.menu = ms;
  }
  return medida.menu >= 0;
}

double Mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  const std::size_t n = valores.size();
  return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int execucoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::string programa = argc > 2 ? argv[2] : std::string(PELVARN_PROGRAM_DIR) + "/Pelvarn";
  std::vector<double> abertura, menu, total;
  for (int i = 0; i < execucoes; ++i) {
    Medida medida;
    if (!Medir(programa, medida)) {
      std::fprintf(stderr, "run %d failed (program %s)\n", i + 1, programa.c_str());
      return 1;
    }
    std::printf("run %2d: splash %7.1f ms  menu %7.1f ms  process %7.1f ms\n", i + 1, medida.abertura, medida.menu,
                medida.total);
    abertura.push_back(medida.abertura);
    menu.push_back(medida.menu);
    total.push_back(medida.total);
  }
  std::printf("median of %d runs (%s): first frame of the splash %.1f ms, of the main menu %.1f ms, whole run %.1f ms\n",
              execucoes, std::getenv("DISPLAY") ? "X server" : "off screen", Mediana(abertura), Mediana(menu),
              Mediana(total));
  return 0;
}
