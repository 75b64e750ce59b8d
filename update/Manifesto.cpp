#include "update/Manifesto.h"

#include <charconv>
#include <map>
#include <optional>

#include "platform/text/Encoding.h"

namespace pelvarn::update {

namespace {

constexpr int kParteMaxima = 65535;

constexpr std::string_view kChaveProduto = "produto";
constexpr std::string_view kChaveVersao = "versao";
constexpr std::string_view kChaveTamanho = "tamanho";
constexpr std::string_view kChaveSha256 = "sha256";
constexpr std::string_view kChaveMensagemAntes = "mensagem_antes";
constexpr std::string_view kChaveMensagemDepois = "mensagem_depois";

bool SoDigitos(std::string_view texto) {
  return !texto.empty() && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

template <class T>
std::optional<T> LerDecimal(std::string_view texto) {
  if (!SoDigitos(texto)) return std::nullopt;
  T valor{};
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

std::optional<Sha256> LerSha256(std::string_view hex) {
  Sha256 resumo{};
  if (hex.size() != 2 * resumo.size()) return std::nullopt;
  for (std::size_t i = 0; i < resumo.size(); ++i) {
    unsigned valor = 0;
    const auto [fim, erro] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, valor, 16);
    if (erro != std::errc() || fim != hex.data() + 2 * i + 2) return std::nullopt;
    resumo[i] = static_cast<unsigned char>(valor);
  }
  return resumo;
}

// The lines "key=value" of the text; nothing when a line has no '=' or a key comes twice.
std::optional<std::map<std::string, std::string, std::less<>>> Pares(std::string_view texto) {
  std::map<std::string, std::string, std::less<>> pares;
  while (!texto.empty()) {
    const std::size_t quebra = texto.find('\n');
    std::string_view linha = texto.substr(0, quebra);
    texto = quebra == std::string_view::npos ? std::string_view{} : texto.substr(quebra + 1);
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    if (linha.empty()) continue;
    const std::size_t igual = linha.find('=');
    if (igual == std::string_view::npos || igual == 0) return std::nullopt;
    if (!pares.emplace(std::string(linha.substr(0, igual)), std::string(linha.substr(igual + 1))).second)
      return std::nullopt;
  }
  return pares;
}

}  // namespace

std::string Versao::Texto() const {
  return std::to_string(partes[0]) + "." + std::to_string(partes[1]) + "." + std::to_string(partes[2]) + "." +
         std::to_string(partes[3]);
}

std::optional<Versao> LerVersao(std::string_view texto) {
  Versao versao;
  for (std::size_t i = 0; i < versao.partes.size(); ++i) {
    const std::size_t ponto = i + 1 < versao.partes.size() ? texto.find('.') : texto.size();
    if (ponto == std::string_view::npos) return std::nullopt;
    const auto parte = LerDecimal<int>(texto.substr(0, ponto));
    if (!parte || *parte > kParteMaxima) return std::nullopt;
    versao.partes[i] = *parte;
    texto = texto.substr(std::min(ponto + 1, texto.size()));
  }
  return versao;
}

bool VersaoMaisNova(const Versao& site, const Versao& instalada) {
  for (std::size_t i = 1; i < site.partes.size(); ++i)
    if (site.partes[i] != instalada.partes[i]) return site.partes[i] > instalada.partes[i];
  return false;
}

LeituraManifesto LerManifesto(std::string_view texto, std::string_view assinatura,
                              const std::vector<ChavePublica>& chaves) {
  LeituraManifesto leitura;
  if (texto.size() > kManifestoTamanhoMaximo || !AssinaturaValida(texto, assinatura, chaves)) return leitura;
  if (!text::IsValidUtf8(texto)) return leitura;
  const auto pares = Pares(texto);
  if (!pares) return leitura;
  const auto valor = [&](std::string_view chave) -> const std::string* {
    const auto it = pares->find(chave);
    return it == pares->end() ? nullptr : &it->second;
  };
  const std::string* produto = valor(kChaveProduto);
  if (produto == nullptr || *produto != kProdutoManifesto) return leitura;
  const std::string* versao = valor(kChaveVersao);
  if (versao == nullptr) {
    leitura.estado = EstadoManifesto::SemVersao;
    return leitura;
  }
  const std::string* tamanho = valor(kChaveTamanho);
  const std::string* sha256 = valor(kChaveSha256);
  if (tamanho == nullptr || sha256 == nullptr) return leitura;
  const auto versaoLida = LerVersao(*versao);
  const auto tamanhoLido = LerDecimal<std::uint64_t>(*tamanho);
  const auto sha256Lido = LerSha256(*sha256);
  if (!versaoLida || !tamanhoLido || !sha256Lido || tamanhoLido.value() == 0) return leitura;
  leitura.manifesto.versao = versaoLida.value();
  leitura.manifesto.tamanho = tamanhoLido.value();
  leitura.manifesto.sha256 = sha256Lido.value();
  if (const std::string* antes = valor(kChaveMensagemAntes)) leitura.manifesto.mensagemAntes = *antes;
  if (const std::string* depois = valor(kChaveMensagemDepois)) leitura.manifesto.mensagemDepois = *depois;
  leitura.estado = EstadoManifesto::Valido;
  return leitura;
}

}  // namespace pelvarn::update
