#pragma once
// Downloads from the update server over HTTPS (Qt Network): the server's certificate must chain to
// a trusted authority (the system's, or the build's own) and name the server; redirects may not
// leave the server's origin; a transfer that stalls ends. A download runs a local event loop, so the
// window stays alive (progress, "Cancelar") while it blocks its caller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "update/Ajustes.h"
#include "update/Arquivos.h"
#include "update/Assinatura.h"

namespace pelvarn::update {

// How long a transfer may go without a byte before it is given up, and how long the connection
// test may take.
inline constexpr int kTempoLimiteTransferenciaMs = 30000;
inline constexpr int kTempoLimiteConexaoMs = 5000;

struct ResultadoTransferencia {
  bool sucesso = false;       // the whole answer (status 200) was stored, within the limit
  bool excedeu = false;       // the answer was longer than the limit; the transfer was stopped
  std::uint64_t bytes = 0;    // bytes stored
  Sha256 sha256{};            // of the bytes stored
  std::string erro;           // why not, for the log
};

// Bytes received and bytes expected (-1: unknown).
using ProgressoTransferencia = std::function<void(std::int64_t recebidos, std::int64_t total)>;

class Transferencia {
 public:
  explicit Transferencia(const AjustesAtualizacao& ajustes);
  ~Transferencia();
  Transferencia(const Transferencia&) = delete;
  Transferencia& operator=(const Transferencia&) = delete;

  // GET of the server address, "/" and `caminho` into `destino`, hashed while it is stored. A path
  // that is not a valid server path (CaminhoServidorValido) is not asked for.
  ResultadoTransferencia Baixar(std::string_view caminho, ArquivoNovo& destino, std::uint64_t limite,
                                const ProgressoTransferencia& progresso = {});
  // Stops the running download (it ends without success); nothing when none runs.
  void Cancelar();
  bool Ativa() const;

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
};

// Whether a TCP connection to the host and port of `url` can be made within kTempoLimiteConexaoMs.
bool TestarConexao(const std::string& url);

}  // namespace pelvarn::update
