#pragma once
// The updater's files: the ones it downloads into its private folder, the parameter file it reads,
// and its log.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelvarn::update {

// A file made for writing by this run: created new (O_EXCL), never through a symbolic link, mode
// 0600. Closed by the destructor.
class ArquivoNovo {
 public:
  // Nothing when the file exists already or cannot be made.
  static std::optional<ArquivoNovo> Criar(const std::filesystem::path& caminho);
  ~ArquivoNovo();
  ArquivoNovo(ArquivoNovo&& outro) noexcept;
  ArquivoNovo& operator=(ArquivoNovo&&) = delete;
  ArquivoNovo(const ArquivoNovo&) = delete;

  // Writes all of `dados`; false on a write error.
  bool Gravar(std::string_view dados);
  // Sets the mode bits (0700 to make it runnable by its owner alone).
  bool MudarModo(unsigned modo);
  // Closes it; false when the data could not be written out.
  bool Fechar();
  const std::filesystem::path& Caminho() const { return caminho_; }

 private:
  ArquivoNovo(int descritor, std::filesystem::path caminho) : descritor_(descritor), caminho_(std::move(caminho)) {}
  int descritor_ = -1;
  std::filesystem::path caminho_;
};

// The whole of a regular file of at most `maximo` bytes; nothing when it is missing, no regular
// file, unreadable or longer.
std::optional<std::string> LerArquivoPequeno(const std::filesystem::path& caminho, std::size_t maximo);

// Replaces `caminho` with `texto` at once (a new file beside it, renamed over it), mode 0600; the
// missing folders are made with mode 0700. A symbolic link at the file's name is replaced, not
// followed; the folder itself must be a real folder. False when it could not be written.
bool SubstituirArquivo(const std::filesystem::path& caminho, std::string_view texto);

}  // namespace pelvarn::update
