// The structural checker of DxfChecker.cpp as a program: verifica_dxf FILE.dxf prints the faults
// and exits 1 when the file has any.

#include <fstream>
#include <iostream>
#include <sstream>

#include "DxfChecker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: verifica_dxf FILE.dxf\n";
    return 2;
  }
  std::ifstream arquivo(argv[1], std::ios::binary);
  if (!arquivo) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 2;
  }
  std::ostringstream bytes;
  bytes << arquivo.rdbuf();
  const pelvarn::test::DxfCheckResult resultado = pelvarn::test::CheckDxfStructure(bytes.str());
  if (resultado.Ok()) return 0;
  std::cout << resultado.Summary() << '\n';
  return 1;
}
