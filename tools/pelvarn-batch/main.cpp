// pelvarn-batch: opens a project in its connection form without a screen, verifies it and writes
// the report and the summary (tools/pelvarn-batch/Lote.h).

#include <malloc.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/core/MemoriaInsuficiente.h"
#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TempDir.h"
#include "tools/pelvarn-batch/Lote.h"

namespace {

// A run builds one report: its pictures take buffers of several megabytes each (a sketch's print
// raster, its filtered rows, the report's bytes), one after the other. Memory a run frees stays
// with the allocator for the next buffer instead of going back to the kernel, which would give
// it again page by page, each page zeroed on its first touch. Both bounds are the largest the
// allocator takes; the process ends with its report.
constexpr int kMaiorBlocoDoHeap = 32 << 20;        // bytes: smaller blocks come from the heap
constexpr int kLivreAntesDeDevolver = 256 << 20;  // bytes free at the heap's top before it shrinks

void GuardarMemoriaLiberada() {
  mallopt(M_MMAP_THRESHOLD, kMaiorBlocoDoHeap);
  mallopt(M_TRIM_THRESHOLD, kLivreAntesDeDevolver);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pelvarn;
  GuardarMemoriaLiberada();
  // The run's private folder goes with the run, also when a signal ends it; what runs ended by
  // SIGKILL left goes now.
  sys::RemovePrivateFoldersOnSignals();
  sys::RemoveAbandonedTempDirs(sys::ProgramName());
  const std::vector<std::string> argumentos(argv + 1, argv + argc);
  RegistroFormularios registro;
  try {
    RegistrarLigacoes(registro);
  } catch (const std::exception& erro) {
    std::cerr << "pelvarn-batch: " << TextoDaExcecao(erro) << '\n';
    return lote::kSaidaErro;
  }
  return lote::ExecutarLote(argumentos, registro, lote::RecursosDaPasta(sys::ProgramDir()), std::cout, std::cerr);
}
