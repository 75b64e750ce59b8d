// What the host library's verification of one connection costs as its load combinations grow
// (not a test): a pinned column base (registros/21.ini) and a bolted single web cleat
// (registros/3-viga-viga-parafusada.ini), both passing, with 1, 10, 100, 1000 and 3000
// combinations, each verified by bin/host3d through the manager's "Ver. todos" and stored with
// "Sair".
// Combination i of n carries the record's first combination's forces times (n - i) / n, so every
// one passes and the first governs. Prints each median wall time, its ratio to that of one
// combination and the governing ratio the record receives: the report of the governing
// combination is written whole, the others are calculated for their ratio alone.
//
//   bench_combinacoes [RUNS] [PROGRAM_FOLDER]     (3 runs; the folder of this build's program)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempoDeProcesso.h"

namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::stringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The name=value lines of a section of the record file.
std::vector<std::pair<std::string, std::string>> Secao(const std::string& texto, const std::string& secao) {
  std::vector<std::pair<std::string, std::string>> linhas;
  std::istringstream entrada(texto.substr(std::min(texto.size(), texto.find("[" + secao + "]"))));
  std::string linha;
  std::getline(entrada, linha);
  while (std::getline(entrada, linha) && !linha.starts_with("[")) {
    if (const std::size_t igual = linha.find('='); igual != std::string::npos)
      linhas.emplace_back(linha.substr(0, igual), linha.substr(igual + 1));
  }
  return linhas;
}

// The record with n combinations made from its first one.
void EscreverCombinacoes(const std::string& registro, int n, const fs::path& arquivo) {
  const auto forcas = Secao(registro, "ligacao.0.combinacao.0");
  std::ofstream saida(arquivo);
  saida << registro.substr(0, registro.find("[ligacao.0.combinacao.0]"));
  for (int i = 0; i < n; ++i) {
    saida << "[ligacao.0.combinacao." << i << "]\n";
    for (const auto& [nome, valor] : forcas) saida << nome << "=" << std::stod(valor) * (n - i) / n << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path pasta = argc > 2 ? fs::path(argv[2]) : fs::path(PELVARN_PROGRAM_DIR);
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-combinacoes";
  fs::create_directories(saida);
  {
    std::ofstream roteiro(saida / "roteiro.txt");
    roteiro << "TFGerente: click BitBtn1; click BitBtn2\n";
  }
  setenv("PELVARN_HOST_SCRIPT", (saida / "roteiro.txt").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("XDG_CONFIG_HOME", (saida / "config").c_str(), 1);
  const fs::path registros = fs::path(PELVARN_SOURCE_DIR) / "tests" / "host3d" / "registros";
  for (const char* nome : {"21.ini", "3-viga-viga-parafusada.ini"}) {
    const std::string registro = Ler(registros / nome);
    std::printf("%s\n", nome);
    double uma = 0.0;
    for (const int n : {1, 10, 100, 1000, 3000}) {
      const std::string base = fs::path(nome).stem().string() + "-" + std::to_string(n);
      const fs::path arquivo = saida / ("combinacoes-" + base + ".ini");
      const fs::path gravado = saida / ("gravado-" + base + ".ini");
      EscreverCombinacoes(registro, n, arquivo);
      const std::vector<std::string> argumentos = {(pasta / "host3d").string(), arquivo.string(), "--out",
                                                   gravado.string()};
      pelvarn::teste::TempoDeProcesso(argumentos);  // warm the caches
      std::vector<double> tempos;
      for (int i = 0; i < rodadas; ++i) tempos.push_back(pelvarn::teste::TempoDeProcesso(argumentos));
      std::sort(tempos.begin(), tempos.end());
      const double mediana = tempos[tempos.size() / 2];
      if (n == 1) uma = mediana;
      std::string sdrd = "?";
      for (const auto& [chave, valor] : Secao(Ler(gravado), "ligacao.0"))
        if (chave == "sdrd") sdrd = valor;
      std::printf("%6d combinations: %.3f s, %.1f x one, governing Sd/Rd %s\n", n, mediana,
                  uma > 0.0 ? mediana / uma : 0.0, sdrd.c_str());
    }
  }
  return 0;
}
