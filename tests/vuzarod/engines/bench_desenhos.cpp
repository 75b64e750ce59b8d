// What drawing a connection and writing its DXF costs (not a test): every project of
// casos_desenhos.txt verified by pelvarn-batch's work in this process, with and without --dxf;
// the difference of the medians is the drawing and its file.
//
//   bench_desenhos [RUNS]

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "connections/Registro.h"
#include "tools/pelvarn-batch/Lote.h"

namespace {

namespace fs = std::filesystem;

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string Apara(std::string s) {
  const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pelvarn;
  const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  RegistroFormularios registro;
  RegistrarLigacoes(registro);
  const lote::RecursosPrograma recursos = lote::RecursosDaPasta(PELVARN_PROGRAM_DIR);
  const fs::path saida = fs::path(PELVARN_TEST_OUTPUT_DIR) / "bench-desenhos";
  fs::create_directories(saida);
  std::ifstream casos(fs::path(PELVARN_SOURCE_DIR) / "tests" / "vuzarod" / "engines" / "casos_desenhos.txt");
  std::string linha;
  while (std::getline(casos, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    std::vector<std::string> campos;
    std::istringstream partes(linha);
    for (std::string campo; std::getline(partes, campo, '|');) campos.push_back(Apara(campo));
    if (campos.size() < 3) continue;
    const std::string projeto = (fs::path(PELVARN_SOURCE_DIR) / "tests" / campos[1]).string();
    std::vector<std::string> base = {projeto};
    std::istringstream respostas(campos[2]);
    for (std::string r; respostas >> r;) base.insert(base.end(), {"--answer", r});
    std::vector<double> sem, com;
    for (int i = 0; i < rodadas; ++i) {
      for (bool desenha : {false, true}) {
        std::vector<std::string> argumentos = base;
        if (desenha) argumentos.insert(argumentos.end(), {"--dxf", (saida / (campos[0] + ".dxf")).string()});
        std::ostringstream o, e;
        const auto inicio = std::chrono::steady_clock::now();
        lote::ExecutarLote(argumentos, registro, recursos, o, e);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        (desenha ? com : sem).push_back(ms);
      }
    }
    std::cout << campos[0] << "\tdrawing and DXF " << (Mediana(com) - Mediana(sem)) << " ms\n";
  }
  return 0;
}
