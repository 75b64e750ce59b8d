// What a purlin series costs as a whole program (not a test): pelvarn-batch --terca on 125, 250
// and 500 purlins (no input file, a wall view per side), against the process floor of
// pelvarn-batch --help. Prints each median wall time, its ratio to the floor and to the series of
// half as many bars (2 when the series grows linearly); the profile library and its Qt libraries
// loaded for every drawing made 250 bars about 600 times the floor.
//
//   bench_serie_tercas [RUNS] [PROGRAM_FOLDER]     (3 runs; the folder of this build's program)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempoDeProcesso.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

int main(int argc, char** argv) {
  const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path pasta = argc > 2 ? fs::path(argv[2]) : fs::path(PELVARN_PROGRAM_DIR);
  const std::string programa = (pasta / "pelvarn-batch").string();
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-serie-tercas";
  fs::create_directories(saida);
  setenv("XDG_CONFIG_HOME", (saida / "config").c_str(), 1);
  const double piso = pelvarn::teste::MedianaDeProcesso({programa, "--help"}, rodadas);
  std::printf("floor (--help): %.1f ms\n", 1000.0 * piso);
  double anterior = 0.0;
  for (const int n : {125, 250, 500}) {
    const fs::path parametros = saida / ("serie-" + std::to_string(n) + ".txt");
    {
      std::ofstream linhas(parametros);
      linhas << "cfg_count=" << n << "\nger_TipoDeTerca=8\nger_SistemaEstrutural=5\nger_h1=6000\nger_h2=6000\n"
             << "ger_comprimento=30000\nger_af1=300\nger_intertercas=10\nger_intertercas2=10\n";
      for (int i = 0; i < n; ++i)
        linhas << i << "tipo=T\n" << i << "perfil=W 150 x 13\n" << i << "vao=6000\n" << i << "t1=0\n" << i << "t4=0\n";
    }
    const double s = pelvarn::teste::MedianaDeProcesso({programa, "--terca", parametros.string(), "--dxf", (saida / "serie.dxf").string()}, rodadas);
    std::printf("%d bars: %.3f s, %.0f x the floor", n, s, s / piso);
    if (anterior > 0.0) std::printf(", %.2f x half as many", s / anterior);
    std::printf("\n");
    anterior = s;
  }
  // A drawing a bar: hundreds of megabytes.
  std::error_code erro;
  fs::remove_all(saida, erro);
  return 0;
}
