#include "ServidorHttps.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace pelvarn::update::teste {

namespace {

constexpr int kEsperaMs = 50;
constexpr int kTempoLimiteConexaoS = 5;
constexpr std::size_t kPedidoMaximo = 16 * 1024;

SSL_CTX* Contexto(void* contexto) { return static_cast<SSL_CTX*>(contexto); }

std::string TextoStatus(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

ServidorHttps::ServidorHttps(const std::filesystem::path& certificado, const std::filesystem::path& chave) {
  // A client that goes away while an answer is written (a download the updater stopped) makes the
  // write fail, not the test process end.
  ::signal(SIGPIPE, SIG_IGN);
  SSL_CTX* contexto = SSL_CTX_new(TLS_server_method());
  contexto_ = contexto;
  if (contexto == nullptr || SSL_CTX_use_certificate_chain_file(contexto, certificado.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(contexto, chave.c_str(), SSL_FILETYPE_PEM) != 1)
    throw std::runtime_error("cannot load the test server's certificate");
  escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = 0;
  socklen_t tamanho = sizeof endereco;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
      ::listen(escuta_, 8) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  porta_ = ntohs(endereco.sin_port);
  linha_ = std::thread([this] { Servir(); });
}

ServidorHttps::~ServidorHttps() {
  parar_ = true;
  if (linha_.joinable()) linha_.join();
  if (escuta_ >= 0) ::close(escuta_);
  SSL_CTX_free(Contexto(contexto_));
}

std::string ServidorHttps::Url() const { return "https://127.0.0.1:" + std::to_string(porta_); }

void ServidorHttps::Definir(const std::string& caminho, RespostaHttp resposta) {
  std::lock_guard trava(mutex_);
  respostas_[caminho] = std::move(resposta);
}

void ServidorHttps::Limpar() {
  std::lock_guard trava(mutex_);
  respostas_.clear();
  pedidos_.clear();
}

std::vector<std::string> ServidorHttps::Pedidos() const {
  std::lock_guard trava(mutex_);
  return pedidos_;
}

void ServidorHttps::Servir() {
  while (!parar_) {
    pollfd espera{escuta_, POLLIN, 0};
    if (::poll(&espera, 1, kEsperaMs) <= 0) continue;
    const int conexao = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conexao < 0) continue;
    timeval limite{kTempoLimiteConexaoS, 0};
    ::setsockopt(conexao, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
    ::setsockopt(conexao, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
    Atender(conexao);
    ::close(conexao);
  }
}

void ServidorHttps::Atender(int conexao) {
  SSL* ssl = SSL_new(Contexto(contexto_));
  SSL_set_fd(ssl, conexao);
  if (SSL_accept(ssl) == 1) {
    std::string pedido;
    char bloco[4096];
    while (pedido.find("\r\n\r\n") == std::string::npos && pedido.size() < kPedidoMaximo) {
      const int n = SSL_read(ssl, bloco, sizeof bloco);
      if (n <= 0) break;
      pedido.append(bloco, static_cast<std::size_t>(n));
    }
    const std::size_t inicio = pedido.find(' ');
    const std::size_t fim = inicio == std::string::npos ? std::string::npos : pedido.find(' ', inicio + 1);
    if (fim != std::string::npos) {
      const std::string caminho = pedido.substr(inicio + 1, fim - inicio - 1);
      RespostaHttp resposta{404, "not found", {}};
      {
        std::lock_guard trava(mutex_);
        pedidos_.push_back(caminho);
        if (const auto it = respostas_.find(caminho); it != respostas_.end()) resposta = it->second;
      }
      std::string texto = "HTTP/1.1 " + std::to_string(resposta.status) + " " + TextoStatus(resposta.status) +
                          "\r\nContent-Length: " + std::to_string(resposta.corpo.size()) +
                          "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
      if (!resposta.local.empty()) texto += "Location: " + resposta.local + "\r\n";
      texto += "\r\n";
      const std::size_t cabecalho = texto.size();
      texto += resposta.corpo;
      for (std::size_t enviado = 0; enviado < texto.size() && !parar_;) {
        std::size_t pedaco = texto.size() - enviado;
        if (resposta.intervaloMs > 0) {
          // The head at once, the body at the answer's pace.
          if (enviado < cabecalho) {
            pedaco = cabecalho - enviado;
          } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(resposta.intervaloMs));
            pedaco = 1;
          }
        }
        const int n = SSL_write(ssl, texto.data() + enviado, static_cast<int>(pedaco));
        if (n <= 0) break;
        enviado += static_cast<std::size_t>(n);
      }
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
}

}  // namespace pelvarn::update::teste
