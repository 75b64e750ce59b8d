// What a composite-beam sheet costs as its supported beams grow (not a test): pelvarn-batch --ac
// on the beam of ac_cantoneiras_e_vigas_apoiadas.txt carrying 64 and then 256 supported beams
// (angles at their webs, 250 mm apart on a span long enough), drawn as a whole program. Prints
// each median wall time and the growth from 64 to 256: linear grows by about 4.
//
//   bench_vigas_apoiadas [RUNS] [PROGRAM_FOLDER]     (3 runs; the folder of this build's program)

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
  const fs::path fixtures = fs::path(PELVARN_SOURCE_DIR) / "tests" / "vuzarod" / "engines" / "fixtures";
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-vigas-apoiadas";
  fs::create_directories(saida);
  setenv("XDG_CONFIG_HOME", (saida / "config").c_str(), 1);
  // The beam's own lines, without its supported beams.
  std::ifstream entrada(fixtures / "ac_cantoneiras_e_vigas_apoiadas.txt");
  std::string viga;
  for (std::string linha; std::getline(entrada, linha);) {
    if (linha.rfind("Vg_", 0) == 0 || linha.rfind("Edit1->Vao=", 0) == 0) continue;
    viga += linha + "\n";
  }
  double primeiro = 0.0;
  for (const int n : {64, 256}) {
    const fs::path parametros = saida / ("vigas-" + std::to_string(n) + ".txt");
    {
      std::ofstream linhas(parametros);
      linhas << viga << "Edit1->Vao=" << 0.25 * (n + 1) << "\nVg_Quantidade=" << n << "\n";
      for (int i = 0; i < n; ++i) {
        const std::string k = "Vg_" + std::to_string(i);
        linhas << k << "Aft=" << 250 * (i + 1) << "\n" << k << "Cant=0\n" << k << "Combo=2½''  x  1/4''\n"
               << k << "Ab=35\n" << k << "Af=70\n" << k << "Diam=16\n" << k << "Num=2\n" << k
               << "NDPerfil=W 250 x 17.9\n" << k << "bw=251\n" << k << "bfc=101\n" << k << "tfc=5.3\n" << k
               << "tw=4.8\n" << k << "bft=101\n" << k << "tft=5.3\n" << k << "Perfil=2\n";
      }
    }
    const double s = pelvarn::teste::MedianaDeProcesso({(pasta / "pelvarn-batch").string(), "--ac", parametros.string(), "--det-config",
                              (fixtures / "ac_det_config.txt").string(), "--dxf", (saida / "vigas.dxf").string()},
                             rodadas);
    std::printf("%3d supported beams: %.3f s\n", n, s);
    if (primeiro == 0.0) primeiro = s;
    else std::printf("growth 64 -> 256: x%.1f (linear: x4)\n", s / primeiro);
  }
  return 0;
}
