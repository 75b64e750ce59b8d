// A detailing library for the tests of the base form: it details connection types 3 and 6 only,
// and GoKXN writes one line per call into the file named by PELVARN_TESTE_VUZAROD:
// "<file text>|<connection type of cell 108>|<value of cell 1>".

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int Ping(int tipoLigacao) { return tipoLigacao == 3 || tipoLigacao == 6 ? 1 : 0; }

extern "C" void GoKXN(const char* arquivo, void* /*formulario*/, const void* valores) {
  const char* registro = std::getenv("PELVARN_TESTE_VUZAROD");
  if (registro == nullptr) return;
  std::int32_t tipo = 0;
  float celula1 = 0.0f;
  std::memcpy(&tipo, static_cast<const char*>(valores) + 108 * 4, 4);
  std::memcpy(&celula1, static_cast<const char*>(valores) + 1 * 4, 4);
  if (std::FILE* f = std::fopen(registro, "a")) {
    std::fprintf(f, "%s|%d|%g\n", arquivo, static_cast<int>(tipo), static_cast<double>(celula1));
    std::fclose(f);
  }
}
