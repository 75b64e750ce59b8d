#include "update/Ajustes.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "pelvarn/update/AjustesCompilados.h"
#include "platform/sys/Paths.h"

namespace pelvarn::update {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparadoresChaves = ";, \t\r\n";
constexpr std::string_view kPrograma = "Pelvarn";

int ValorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<ChavePublica> LerChave(std::string_view hex) {
  ChavePublica chave{};
  if (hex.size() != 2 * chave.size()) return std::nullopt;
  for (std::size_t i = 0; i < chave.size(); ++i) {
    const int alto = ValorHex(hex[2 * i]);
    const int baixo = ValorHex(hex[2 * i + 1]);
    if (alto < 0 || baixo < 0) return std::nullopt;
    chave[i] = static_cast<unsigned char>(alto * 16 + baixo);
  }
  return chave;
}

fs::path PastaPessoal() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* usuario = ::getpwuid(::getuid()); usuario != nullptr && usuario->pw_dir != nullptr)
    return usuario->pw_dir;
  return "/";
}

// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
fs::path PastaEstado() {
  if (const char* estado = std::getenv("XDG_STATE_HOME"); estado != nullptr && estado[0] == '/') return estado;
  return PastaPessoal() / ".local" / "state";
}

}  // namespace

std::optional<std::vector<ChavePublica>> LerChavesHex(std::string_view texto) {
  std::vector<ChavePublica> chaves;
  std::size_t inicio = 0;
  while ((inicio = texto.find_first_not_of(kSeparadoresChaves, inicio)) != std::string_view::npos) {
    const std::size_t fim = std::min(texto.find_first_of(kSeparadoresChaves, inicio), texto.size());
    const auto chave = LerChave(texto.substr(inicio, fim - inicio));
    if (!chave) return std::nullopt;
    chaves.push_back(*chave);
    inicio = fim;
  }
  return chaves;
}

fs::path ArquivoLogPadrao() { return PastaEstado() / "Corvane" / "update" / "update.log"; }

AjustesAtualizacao AjustesDaCompilacao() {
  AjustesAtualizacao ajustes;
  ajustes.url = kUrlCompilada;
  ajustes.chaves = LerChavesHex(kChavesCompiladas).value_or(std::vector<ChavePublica>{});
  ajustes.certificadosCa = kCertificadosCompilados;
  ajustes.atualizador = sys::ExecutablePath();
  ajustes.programa = sys::ProgramDir() / kPrograma;
  ajustes.arquivoLog = ArquivoLogPadrao();
  return ajustes;
}

}  // namespace pelvarn::update
