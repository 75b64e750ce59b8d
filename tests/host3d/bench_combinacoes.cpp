// What the host library's verification of one connection costs as its load combinations grow
// (not a test): a single web cleat record (registros/3.ini) with 1, 10, 100 and 1000
// combinations, each verified by bin/host3d through the manager's "Ver. todos" and stored with
// "Sair". Prints each median wall time and its ratio to that of one combination: a report with its
// pictures made once, the other combinations calculated, grows by far less than the count.
//
//   bench_combinacoes [RUNS] [PROGRAM_FOLDER]     (3 runs; the folder of this build's program)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempoDeProcesso.h"

namespace {

namespace fs = std::filesystem;


}  // namespace

int main(int argc, char** argv) {
  const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path pasta = argc > 2 ? fs::path(argv[2]) : fs::path(PELVARN_PROGRAM_DIR);
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-combinacoes";
  fs::create_directories(saida);
  std::ifstream entrada(fs::path(PELVARN_SOURCE_DIR) / "tests" / "host3d" / "registros" / "3.ini");
  std::stringstream texto;
  texto << entrada.rdbuf();
  const std::string registro = texto.str().substr(0, texto.str().find("[ligacao.0.combinacao.0]"));
  {
    std::ofstream roteiro(saida / "roteiro.txt");
    roteiro << "TFGerente: click BitBtn1; click BitBtn2\n";
  }
  setenv("PELVARN_HOST_SCRIPT", (saida / "roteiro.txt").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("XDG_CONFIG_HOME", (saida / "config").c_str(), 1);
  double uma = 0.0;
  for (const int n : {1, 10, 100, 1000}) {
    const fs::path arquivo = saida / ("combinacoes-" + std::to_string(n) + ".ini");
    {
      std::ofstream registros(arquivo);
      registros << registro;
      for (int i = 0; i < n; ++i)
        registros << "[ligacao.0.combinacao." << i << "]\nNSd1=" << 1000 + 10 * i << "\nVSd1=" << 6000 + 7 * i << "\n";
    }
    const std::vector<std::string> argumentos = {(pasta / "host3d").string(), arquivo.string(), "--out",
                                                 (saida / ("gravado-" + std::to_string(n) + ".ini")).string()};
    pelvarn::teste::TempoDeProcesso(argumentos);  // warm the caches
    std::vector<double> tempos;
    for (int i = 0; i < rodadas; ++i) tempos.push_back(pelvarn::teste::TempoDeProcesso(argumentos));
    std::sort(tempos.begin(), tempos.end());
    const double mediana = tempos[tempos.size() / 2];
    if (n == 1) uma = mediana;
    std::printf("%4d combinations: %.3f s, %.1f x one\n", n, mediana, uma > 0.0 ? mediana / uma : 0.0);
  }
  return 0;
}
