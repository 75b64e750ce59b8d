#pragma once
// What the updater needs to know besides its command line: where the update server is, which keys
// may sign a manifest, which certificate authorities to trust, and where it keeps its files. The
// program takes them from the build (AjustesDaCompilacao); the tests make their own.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::update {

// A raw Ed25519 public key.
using ChavePublica = std::array<unsigned char, 32>;

// How long a download may run, and how slowly. Qt's transfer timeout restarts with each byte, so a
// server that sends one byte every few seconds would hold the run for ever: a download ends when
// it has run `prazoMs` in all, or when a window of `janelaMs` brings fewer than `bytesPorSegundo`
// bytes a second on average.
struct LimitesTransferencia {
  int prazoMs = 60 * 60 * 1000;
  int janelaMs = 30 * 1000;
  std::int64_t bytesPorSegundo = 1024;
};

struct AjustesAtualizacao {
  // https://host[:port][/base]; the server paths of the command line are taken below it.
  std::string url;
  // The keys whose signature on a manifest is accepted (one, or two while the key is replaced).
  std::vector<ChavePublica> chaves;
  // PEM certificates trusted besides the system's store (empty: the system's store alone).
  std::string certificadosCa;
  // The updater itself: started again with the values when it was started without them.
  std::filesystem::path atualizador;
  // The program whose processes are waited for before the setup runs.
  std::filesystem::path programa;
  // Where the private folder of each run is made (empty: the system's choice, see sys::PrivateTempDir).
  std::filesystem::path baseTemporaria;
  // The log file, replaced at the end of each run.
  std::filesystem::path arquivoLog;
  // The bounds of each download.
  LimitesTransferencia limites;

  // Both an address and a key are there.
  bool Configurado() const { return !url.empty() && !chaves.empty(); }
};

// The settings compiled into this build: this updater, the program `Pelvarn` beside it, the log
// $XDG_STATE_HOME/Corvane/update/update.log ($XDG_STATE_HOME defaults to ~/.local/state).
AjustesAtualizacao AjustesDaCompilacao();

// Keys in hex (64 digits each) separated by ';', ',' or blanks; nothing when one is not such a key.
std::optional<std::vector<ChavePublica>> LerChavesHex(std::string_view texto);

// $XDG_STATE_HOME/Corvane/update/update.log.
std::filesystem::path ArquivoLogPadrao();

}  // namespace pelvarn::update
