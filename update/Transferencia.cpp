#include "update/Transferencia.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include "update/Parametros.h"

namespace pelvarn::update {

namespace {

constexpr int kStatusOk = 200;
constexpr quint16 kPortaHttps = 443;

QUrl Endereco(const std::string& base, std::string_view caminho) {
  std::string url = base;
  while (url.ends_with('/')) url.pop_back();
  url += '/';
  url += caminho;
  return QUrl(QString::fromStdString(url), QUrl::StrictMode);
}

// "30 s", "1.5 s".
std::string Segundos(int ms) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%g s", ms / 1000.0);
  return texto;
}

}  // namespace

struct Transferencia::Estado {
  std::string url;
  LimitesTransferencia limites;
  QSslConfiguration tls;
  QNetworkAccessManager rede;
  QPointer<QNetworkReply> resposta;
};

Transferencia::Transferencia(const AjustesAtualizacao& ajustes) : estado_(std::make_unique<Estado>()) {
  estado_->url = ajustes.url;
  estado_->limites = ajustes.limites;
  estado_->tls = QSslConfiguration::defaultConfiguration();
  // The build's own authorities go beside the system's store, which then has to be named as well.
  if (!ajustes.certificadosCa.empty())
    estado_->tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                   QSslCertificate::fromData(QByteArray::fromStdString(ajustes.certificadosCa), QSsl::Pem));
  estado_->tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  estado_->tls.setProtocol(QSsl::TlsV1_2OrLater);
  estado_->rede.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
  estado_->rede.setTransferTimeout(kTempoLimiteTransferenciaMs);
}

Transferencia::~Transferencia() { Cancelar(); }

bool Transferencia::Ativa() const { return estado_->resposta != nullptr && !estado_->resposta->isFinished(); }

void Transferencia::Cancelar() {
  if (Ativa()) estado_->resposta->abort();
}

ResultadoTransferencia Transferencia::Baixar(std::string_view caminho, ArquivoNovo& destino, std::uint64_t limite,
                                             const ProgressoTransferencia& progresso) {
  ResultadoTransferencia resultado;
  const QUrl url = Endereco(estado_->url, caminho);
  if (!CaminhoServidorValido(caminho) || !url.isValid() || url.scheme() != "https") {
    resultado.erro = "invalid server path";
    return resultado;
  }
  QNetworkRequest pedido(url);
  pedido.setSslConfiguration(estado_->tls);
  pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  pedido.setTransferTimeout(kTempoLimiteTransferenciaMs);

  ResumoSha256 resumo;
  bool falhaGravacao = false;
  QNetworkReply* resposta = estado_->rede.get(pedido);
  estado_->resposta = resposta;
  QEventLoop laco;

  // The two bounds of a download that Qt's transfer timeout does not give.
  const LimitesTransferencia& limites = estado_->limites;
  bool prazoEsgotado = false;
  bool lenta = false;
  std::uint64_t bytesNaJanela = 0;
  QTimer prazo;
  prazo.setSingleShot(true);
  QObject::connect(&prazo, &QTimer::timeout, resposta, [&] {
    prazoEsgotado = true;
    resposta->abort();
  });
  QTimer janela;
  QObject::connect(&janela, &QTimer::timeout, resposta, [&] {
    const auto minimo = static_cast<std::uint64_t>(limites.bytesPorSegundo) * static_cast<std::uint64_t>(limites.janelaMs) / 1000u;
    if (bytesNaJanela < minimo) {
      lenta = true;
      resposta->abort();
    }
    bytesNaJanela = 0;
  });
  prazo.start(limites.prazoMs);
  janela.start(limites.janelaMs);

  QObject::connect(resposta, &QNetworkReply::readyRead, resposta, [&] {
    const QByteArray dados = resposta->readAll();
    const auto tamanho = static_cast<std::uint64_t>(dados.size());
    bytesNaJanela += tamanho;
    if (resultado.excedeu || falhaGravacao) return;
    if (resultado.bytes + tamanho > limite) {
      resultado.excedeu = true;
      resposta->abort();
      return;
    }
    const std::string_view pedaco(dados.constData(), dados.size());
    if (!destino.Gravar(pedaco)) {
      falhaGravacao = true;
      resposta->abort();
      return;
    }
    resumo.Acrescentar(pedaco);
    resultado.bytes += tamanho;
  });
  if (progresso)
    QObject::connect(resposta, &QNetworkReply::downloadProgress, resposta,
                     [&](qint64 recebidos, qint64 total) { progresso(recebidos, total); });
  QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
  if (!resposta->isFinished()) laco.exec();
  // The loop also ends when the application is quitting: the transfer does not outlive it.
  if (!resposta->isFinished()) resposta->abort();
  prazo.stop();
  janela.stop();

  const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (resultado.excedeu) resultado.erro = "the answer is longer than expected";
  else if (prazoEsgotado)
    resultado.erro = "overall deadline: the download ran " + Segundos(limites.prazoMs) + " without ending";
  else if (lenta)
    resultado.erro = "minimum rate: fewer than " + std::to_string(limites.bytesPorSegundo) + " bytes/s over " +
                     Segundos(limites.janelaMs);
  else if (falhaGravacao) resultado.erro = "cannot write " + destino.Caminho().string();
  else if (resposta->error() != QNetworkReply::NoError) resultado.erro = resposta->errorString().toStdString();
  else if (status != kStatusOk) resultado.erro = "HTTP status " + std::to_string(status);
  else resultado.sucesso = true;
  resultado.sha256 = resumo.Final();
  estado_->resposta = nullptr;
  delete resposta;
  return resultado;
}

bool TestarConexao(const std::string& url) {
  const QUrl endereco(QString::fromStdString(url), QUrl::StrictMode);
  if (!endereco.isValid() || endereco.host().isEmpty()) return false;
  QTcpSocket socket;
  socket.connectToHost(endereco.host(), static_cast<quint16>(endereco.port(kPortaHttps)));
  return socket.waitForConnected(kTempoLimiteConexaoMs);
}

}  // namespace pelvarn::update
