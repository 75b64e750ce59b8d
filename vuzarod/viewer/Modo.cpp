#include "vuzarod/viewer/Modo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <system_error>

#include "platform/sys/Paths.h"

namespace pelvarn::vuzarod {

namespace {

// The connection types of the main program that the connection engine draws.
constexpr std::array<int, 21> kTiposDetalhaveis = {2,  3,  6,  7,  9,  10, 11, 12, 13, 21, 22,
                                                   23, 31, 32, 33, 34, 35, 36, 41, 50, 51};

// An object of this library: its address names the library's file among the loaded modules.
const char kMarcaDoModulo = 0;

std::filesystem::path CalcularPastaDoModulo() {
  std::filesystem::path pasta = sys::ModuleDirOf(&kMarcaDoModulo);
  if (!pasta.empty()) return pasta;
  const std::filesystem::path programa = sys::ExecutablePath().parent_path();
  std::error_code erro;
  if (std::filesystem::is_regular_file(programa / "libvuzarod.so", erro)) return programa;
  return programa / "MVuzarodmento";
}

}  // namespace

EstadoVuzarodmento& Estado() {
  static EstadoVuzarodmento estado;
  return estado;
}

bool PodeVuzarodr(int tipoLigacao) {
  return std::find(kTiposDetalhaveis.begin(), kTiposDetalhaveis.end(), tipoLigacao) != kTiposDetalhaveis.end();
}

const std::filesystem::path& PastaDoModulo() {
  static const std::filesystem::path pasta = CalcularPastaDoModulo();
  return pasta;
}

bool PastaDeTercas(const std::filesystem::path& pasta) {
  std::string texto = pasta.string();
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::toupper(c) : c); });
  return texto.find("DU_RUREV") != std::string::npos;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return (x < 0x80 ? std::tolower(x) : x) == (y < 0x80 ? std::tolower(y) : y);
         });
}

}  // namespace pelvarn::vuzarod
