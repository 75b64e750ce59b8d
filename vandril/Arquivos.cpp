#include "vandril/Arquivos.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileLookup.h"

namespace pelvarn::vandril {

namespace fs = std::filesystem;

namespace {

Pastas& Atuais() {
  static Pastas pastas;
  return pastas;
}

bool PodeEscrever(const fs::path& pasta) { return ::access(pasta.c_str(), W_OK | X_OK) == 0; }

}  // namespace

void DefinirPastas(Pastas pastas) { Atuais() = std::move(pastas); }

const Pastas& PastasAtuais() { return Atuais(); }

std::optional<fs::path> ArquivoParaLer(std::string_view relativo) {
  const Pastas& pastas = Atuais();
  if (!pastas.usuario.empty()) {
    if (auto copia = sys::FindFileNoCase(pastas.usuario, relativo)) return copia;
  }
  if (pastas.programa.empty()) return std::nullopt;
  return sys::FindFileNoCase(pastas.programa, relativo);
}

std::optional<fs::path> ArquivoParaEscrever(std::string_view relativo) {
  const Pastas& pastas = Atuais();
  if (!pastas.usuario.empty()) {
    if (auto copia = sys::FindFileNoCase(pastas.usuario, relativo)) return copia;
  }
  if (!pastas.programa.empty()) {
    std::optional<fs::path> arquivo = sys::ResolvePathNoCase(pastas.programa, relativo);
    if (!arquivo) return std::nullopt;
    if (!pastas.programaSomenteLeitura && PodeEscrever(arquivo->parent_path())) return arquivo;
  }
  if (pastas.usuario.empty()) return std::nullopt;
  std::optional<fs::path> copia = sys::ResolvePathNoCase(pastas.usuario, relativo);
  if (!copia) return std::nullopt;
  // A configuration folder made here is the user's alone.
  std::error_code erro;
  const bool nova = !fs::exists(pastas.usuario, erro);
  fs::create_directories(copia->parent_path(), erro);
  if (nova && !erro) fs::permissions(pastas.usuario, fs::perms::owner_all, fs::perm_options::replace, erro);
  return copia;
}

std::optional<std::vector<std::string>> LerLinhas(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(std::move(linha));
  }
  if (entrada.bad()) return std::nullopt;
  return linhas;
}

bool EscreverLinhas(const fs::path& arquivo, const std::vector<std::string>& linhas) {
  // A list is replaced only once its new text is written whole: a full disk keeps the old list.
  std::string texto;
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  return sys::WriteFileAtomically(arquivo, texto);
}

}  // namespace pelvarn::vandril
