/*
 * Glues argument pieces together until one holds the project extension, then checks the result on
 * disk.
 */
#include "app/shell/LinhaDeComando.h"

#include <filesystem>
#include <system_error>

namespace pelvarn {

namespace {

constexpr std::size_t kUltimoArgumento = 11;

}  // namespace

std::string ArquivoDaLinhaDeComando(const std::vector<std::string>& argumentos) {
  auto argumento = [&](std::size_t i) -> std::string { return i < argumentos.size() ? argumentos[i] : std::string(); };
  std::string caminho;
  for (std::size_t i = 1;; ++i) {
    const std::string parte = argumento(i);
    caminho += parte;
    if (parte.find(".kxn") != std::string::npos) break;
    // Ends the otherwise endless loop: missing arguments read as empty, so i reaches 11 even on a
    // short command line.
    if (i >= kUltimoArgumento) return {};
    caminho += ' ';
  }
  std::error_code erro;
  return std::filesystem::is_regular_file(caminho, erro) ? caminho : std::string();
}

}  // namespace pelvarn
