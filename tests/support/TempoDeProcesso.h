#pragma once
// The wall time of one run of a program as a process, its output thrown away: for the benchmarks
// that time whole programs.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace pelvarn::teste {

// Seconds from the start of the program to its end; negative when it could not be started.
inline double TempoDeProcesso(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  const auto inicio = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int erro = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) return -1.0;
  int estado = 0;
  waitpid(pid, &estado, 0);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The median of `rodadas` runs, after one run that warms the caches.
inline double MedianaDeProcesso(const std::vector<std::string>& argumentos, int rodadas) {
  TempoDeProcesso(argumentos);
  std::vector<double> tempos;
  for (int i = 0; i < rodadas; ++i) tempos.push_back(TempoDeProcesso(argumentos));
  std::sort(tempos.begin(), tempos.end());
  return tempos[tempos.size() / 2];
}

// A program's time against a yardstick's, the two run in turn (A B A B ...) so that the machine's
// drift between runs moves both: the median of each and the median of the ratios pair by pair.
struct TempoPareado {
  double mediana = 0.0;         // seconds, the program
  double medianaPadrao = 0.0;   // seconds, the yardstick
  double medianaDaRazao = 0.0;  // of program / yardstick, pair by pair
};

inline TempoPareado TempoPareadoDeProcesso(const std::vector<std::string>& argumentos,
                                           const std::vector<std::string>& padrao, int rodadas) {
  TempoDeProcesso(argumentos);  // warm the caches
  TempoDeProcesso(padrao);
  std::vector<double> tempos, temposPadrao, razoes;
  for (int i = 0; i < rodadas; ++i) {
    const double t = TempoDeProcesso(argumentos);
    const double p = TempoDeProcesso(padrao);
    tempos.push_back(t);
    temposPadrao.push_back(p);
    if (t > 0.0 && p > 0.0) razoes.push_back(t / p);
  }
  const auto mediana = [](std::vector<double>& valores) {
    if (valores.empty()) return -1.0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
  };
  return {mediana(tempos), mediana(temposPadrao), mediana(razoes)};
}

}  // namespace pelvarn::teste
