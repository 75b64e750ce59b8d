// Cost of a purlin series as it grows: N bars without an input file (what a purlin host hands over
// as parameter lines), planned as the window and pelvarn-batch --terca plan them, and the series'
// two wall views drawn (purlin system 5, ten girts: each girt line lays every purlin item end to
// end). Prints for each N the planning time, the memory the plan holds and the time of the views,
// and their growth from the smallest N to the largest: linear grows by the ratio of the sizes (8
// from 125 to 1,000 drawings), where one copy of the growing parameter lines per drawing grew the
// memory with its square, and a look-up of each item through the lines made each view cubic.
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/engines/SerieDeTercas.h"
#include "vuzarod/engines/TercaVuzarod.h"

#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace pelvarn;

namespace {

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

struct Medida {
  int bars = 0;
  double plan = 0.0, bytes = 0.0, views = 0.0;
};

}  // namespace

int main() {
  const std::filesystem::path dir = std::filesystem::path(PELVARN_TEST_OUTPUT_DIR) / "bench" / "tercas";
  std::filesystem::create_directories(dir);
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  DefineModoVuzarodmento(kModoTerca);
  Medida first, last;
  // The largest series the window takes: the bars and their two walls.
  for (const int n : {125, 250, 500, kMaximoDeDesenhosDaSerie - 2}) {
    vcl::TStrings parametros;
    std::string linhas = "cfg_count=" + std::to_string(n) +
                         "\nger_TipoDeTerca=8\nger_SistemaEstrutural=5\nger_h1=6000\nger_h2=6000\n"
                         "ger_comprimento=30000\nger_af1=300\nger_intertercas=10\nger_intertercas2=10\n";
    for (int i = 0; i < 10; ++i) linhas += "ger_intert" + std::to_string(i) + "=0.5\nger_intert_" + std::to_string(i) + "=0.5\n";
    for (int i = 0; i < n; ++i) {
      const std::string k = std::to_string(i);
      linhas += k + "tipo=T\n" + k + "perfil=W 150 x 13\n" + k + "vao=6000\n" + k + "t1=0\n" + k + "t4=0\n";
    }
    parametros.SetText(linhas);
    Medida m;
    m.bars = n;
    const std::size_t antes = mallinfo2().uordblks;
    const auto a = std::chrono::steady_clock::now();
    const SerieDeTercas serie = PlanejaSerieDeTercas(parametros, kNumeracaoGlobal);
    const auto b = std::chrono::steady_clock::now();
    m.bytes = static_cast<double>(mallinfo2().uordblks - antes);
    m.plan = Seconds(a, b);
    int vistas = 0;
    for (const DesenhoDaSerie& d : serie.desenhos) {
      if (d.indice >= 0) continue;
      CTercaVuzarod motor;
      d.PoeParametrosEm(motor.Parametros);
      motor.Indice = d.indice;
      motor.Nome = (dir / ("vista" + std::to_string(-d.indice) + ".dxf")).string();
      motor.Vuzarodr();
      ++vistas;
    }
    m.views = Seconds(b, std::chrono::steady_clock::now());
    std::printf("%5d drawings: plan %.4f s, %.1f MB held; %d views %.3f s\n", static_cast<int>(serie.desenhos.size()),
                m.plan, m.bytes / 1e6, vistas, m.views);
    if (first.bars == 0) first = m;
    last = m;
  }
  if (last.bars > first.bars && first.plan > 0.0 && first.bytes > 0.0 && first.views > 0.0)
    std::printf("growth %d -> %d bars: plan x%.1f, memory x%.1f, views x%.1f (linear: x%.1f)\n", first.bars, last.bars,
                last.plan / first.plan, last.bytes / first.bytes, last.views / first.views,
                static_cast<double>(last.bars) / first.bars);
  return 0;
}
