// What a verification with its RTF report costs against the process floor (not a test): for one
// project of each connection type, bin/pelvarn-batch PROJECT --rtf OUT run as a process in turn
// with bin/pelvarn-batch --help, the floor of starting the program. Prints each type's median
// wall time, the floor's median beside it, and the median of the ratios pair by pair (the floor
// of a few milliseconds moves with the machine's state; the pairs move together), then the largest
// ratio.
//
//   bench_verificacao [RUNS] [PROGRAM_FOLDER]     (5 runs; the folder of this build's program)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempoDeProcesso.h"

namespace {

namespace fs = std::filesystem;

struct Caso {
  int tipo;
  const char* projeto;  // under tests/
  const char* resposta;  // the answer to the run's question, or null
};

constexpr Caso kCasos[] = {
    {3, "connections/web_cleat/tflig3_viga_viga_parafusada.kxn", nullptr},
    {50, "connections/web_cleat/tflig5_mesa_pilar_parafusada.kxn", "yes"},
    {51, "connections/web_cleat/tflig5vv_recorte_inferior.kxn", nullptr},
    {7, "connections/end_plate/fixtures/lig7_8_parafusos_nervuras_enrijecedores_contrachapa.kxn", "yes"},
    {6, "connections/end_plate/fixtures/vprig_sem_alavanca_tf_m.kxn", "yes"},
    {10, "connections/end_plate/fixtures/lfce_4_parafusos.kxn", nullptr},
    {13, "connections/beam_column/fixtures/lvps_2vigas_sem_enrijecedores.kxn", "yes"},
    {12, "connections/beam_column/fixtures/lvpt_4_parafusos.kxn", "yes"},
    {11, "connections/truss_welded/fixtures/no11_caixa_entalhe.kxn", nullptr},
    {41, "connections/truss_bolted/fixtures/no41_u_soldada.kxn", nullptr},
    {21, "connections/base_pinned/fixtures/bflex_compressao_aisc.kxn", nullptr},
    {22, "connections/base_rigid/fixtures/brig_I_tracao_nao_estendida.kxn", nullptr},
    {23, "vuzarod/engines/fixtures/beng_I_8_chumbadores.kxn", nullptr},
    {31, "connections/splice_iu/fixtures/emvv_2_linhas_sem_talas_internas.kxn", nullptr},
    {32, "connections/splice_iu/fixtures/emuu_laminado_A.kxn", nullptr},
    {33, "connections/splice_angle/fixtures/emcc_L.kxn", nullptr},
    {34, "connections/splice_tube_endplate/fixtures/emtc_1x1.kxn", nullptr},
    {35, "connections/splice_tube_endplate/fixtures/emvvct_8_nervuras.kxn", nullptr},
    {36, "connections/splice_tension/fixtures/emt_box_nervuras.kxn", nullptr},
    {9, "vuzarod/engines/fixtures/ligt_variante1_8_parafusos.kxn", "yes"},
    {14, "connections/tubular/fixtures/gap_tubos.kxn", nullptr},
};

}  // namespace

int main(int argc, char** argv) {
  const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path pasta = argc > 2 ? fs::path(argv[2]) : fs::path(PELVARN_PROGRAM_DIR);
  const std::string programa = (pasta / "pelvarn-batch").string();
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-verificacao";
  fs::create_directories(saida);
  setenv("XDG_CONFIG_HOME", (saida / "config").c_str(), 1);
  const std::vector<std::string> piso = {programa, "--help"};
  if (pelvarn::teste::TempoDeProcesso(piso) <= 0.0) {
    std::fprintf(stderr, "%s cannot be started\n", programa.c_str());
    return 1;
  }
  double maior = 0.0;
  int tipoMaior = 0;
  for (const Caso& caso : kCasos) {
    std::vector<std::string> argumentos = {programa, (fs::path(PELVARN_SOURCE_DIR) / "tests" / caso.projeto).string(),
                                           "--rtf", (saida / ("tipo" + std::to_string(caso.tipo) + ".rtf")).string()};
    if (caso.resposta != nullptr) argumentos.insert(argumentos.end(), {"--answer", caso.resposta});
    const pelvarn::teste::TempoPareado tempo = pelvarn::teste::TempoPareadoDeProcesso(argumentos, piso, rodadas);
    std::printf("type %2d: %7.1f ms, floor %4.1f ms, %5.1f x the floor\n", caso.tipo, 1000.0 * tempo.mediana,
                1000.0 * tempo.medianaPadrao, tempo.medianaDaRazao);
    if (tempo.medianaDaRazao > maior) {
      maior = tempo.medianaDaRazao;
      tipoMaior = caso.tipo;
    }
  }
  std::printf("largest: type %d at %.1f x the floor\n", tipoMaior, maior);
  return 0;
}
