#include "update/Arquivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace pelvarn::update {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kModoPrivado = 0600;
constexpr mode_t kModoPastaPrivada = 0700;

bool GravarTudo(int descritor, std::string_view dados) {
  while (!dados.empty()) {
    const ssize_t n = ::write(descritor, dados.data(), dados.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    dados.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the missing folders of `pasta`, each with mode 0700.
bool CriarPastas(const fs::path& pasta) {
  fs::path caminho;
  for (const fs::path& parte : pasta) {
    caminho /= parte;
    if (::mkdir(caminho.c_str(), kModoPastaPrivada) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::optional<ArquivoNovo> ArquivoNovo::Criar(const fs::path& caminho) {
  const int descritor =
      ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kModoPrivado);
  if (descritor < 0) return std::nullopt;
  return ArquivoNovo(descritor, caminho);
}

ArquivoNovo::~ArquivoNovo() { Fechar(); }

ArquivoNovo::ArquivoNovo(ArquivoNovo&& outro) noexcept
    : descritor_(std::exchange(outro.descritor_, -1)), caminho_(std::move(outro.caminho_)) {}

bool ArquivoNovo::Gravar(std::string_view dados) { return descritor_ >= 0 && GravarTudo(descritor_, dados); }

bool ArquivoNovo::MudarModo(unsigned modo) { return descritor_ >= 0 && ::fchmod(descritor_, modo) == 0; }

bool ArquivoNovo::Fechar() {
  if (descritor_ < 0) return true;
  const bool fechado = ::close(descritor_) == 0;
  descritor_ = -1;
  return fechado;
}

std::optional<std::string> LerArquivoPequeno(const fs::path& caminho, std::size_t maximo) {
  const int descritor = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (descritor < 0) return std::nullopt;
  struct stat estado {};
  std::optional<std::string> conteudo;
  if (::fstat(descritor, &estado) == 0 && S_ISREG(estado.st_mode) && static_cast<std::size_t>(estado.st_size) <= maximo) {
    std::string bytes(maximo + 1, '\0');
    std::size_t lidos = 0;
    for (;;) {
      const ssize_t n = ::read(descritor, bytes.data() + lidos, bytes.size() - lidos);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        lidos = bytes.size();  // unreadable: refused below
        break;
      }
      if (n == 0 || (lidos += static_cast<std::size_t>(n)) == bytes.size()) break;
    }
    if (lidos <= maximo) {
      bytes.resize(lidos);
      conteudo = std::move(bytes);
    }
  }
  ::close(descritor);
  return conteudo;
}

bool SubstituirArquivo(const fs::path& caminho, std::string_view texto) {
  const fs::path pasta = caminho.parent_path();
  if (!CriarPastas(pasta)) return false;
  const int descritorPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descritorPasta < 0) return false;
  const std::string nome = caminho.filename().string();
  const std::string temporario = "." + nome + "." + std::to_string(::getpid()) + ".novo";
  bool gravado = false;
  ::unlinkat(descritorPasta, temporario.c_str(), 0);  // left by a run that was killed
  const int descritor = ::openat(descritorPasta, temporario.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kModoPrivado);
  if (descritor >= 0) {
    gravado = GravarTudo(descritor, texto) && ::fsync(descritor) == 0;
    gravado = ::close(descritor) == 0 && gravado;
    gravado = gravado && ::renameat(descritorPasta, temporario.c_str(), descritorPasta, nome.c_str()) == 0;
    if (!gravado) ::unlinkat(descritorPasta, temporario.c_str(), 0);
  }
  ::close(descritorPasta);
  return gravado;
}

}  // namespace pelvarn::update
