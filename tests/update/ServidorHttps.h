#pragma once
// A small HTTPS server on 127.0.0.1 for the updater's tests: it answers GET requests from a table of
// paths, one connection at a time, in a thread of its own, and stops with the object. Its
// certificate and key are PEM files the test made.

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelvarn::update::teste {

struct RespostaHttp {
  int status = 200;
  std::string corpo;
  std::string local;  // Location of a redirect
  // The body sent one byte at a time, this many milliseconds apart (0: at once), as a server that
  // stalls does.
  int intervaloMs = 0;
};

class ServidorHttps {
 public:
  ServidorHttps(const std::filesystem::path& certificado, const std::filesystem::path& chave);
  ~ServidorHttps();
  ServidorHttps(const ServidorHttps&) = delete;
  ServidorHttps& operator=(const ServidorHttps&) = delete;

  // https://127.0.0.1:<port>
  std::string Url() const;
  int Porta() const { return porta_; }
  // The answer to GET `caminho` (from the first '/'); other paths get 404.
  void Definir(const std::string& caminho, RespostaHttp resposta);
  void Limpar();
  // The paths asked for, in order.
  std::vector<std::string> Pedidos() const;

 private:
  void Servir();
  void Atender(int conexao);

  void* contexto_ = nullptr;  // SSL_CTX
  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  mutable std::mutex mutex_;
  std::map<std::string, RespostaHttp> respostas_;
  std::vector<std::string> pedidos_;
  std::thread linha_;
};

}  // namespace pelvarn::update::teste
