#include "update/C_crypt.h"

namespace pelvarn::update {

namespace {

std::int32_t LerInteiro(std::string_view bytes, std::size_t deslocamento) {
  std::uint32_t valor = 0;
  for (int i = 3; i >= 0; --i) valor = (valor << 8) | static_cast<unsigned char>(bytes[deslocamento + i]);
  return static_cast<std::int32_t>(valor);
}

}  // namespace

int C_crypt_Deslocamento(std::int32_t tipo) {
  switch (tipo) {
    case kCryptTipoSubtrai: return -kCryptDeslocamentoSubtrai;
    case kCryptTipoSoma: return kCryptDeslocamentoSoma;
    case kCryptTipoSomaLonga: return kCryptDeslocamentoSomaLonga;
    default: return kCryptDeslocamentoPadrao;
  }
}

bool C_crypt_Montar(const std::vector<RegistroCrypt>& registros, std::string& saida, std::size_t quantidade) {
  std::string bytes(quantidade, static_cast<char>(kCryptPreenchimento));
  for (const RegistroCrypt& registro : registros) {
    if (registro.posicao < 0 || static_cast<std::size_t>(registro.posicao) >= quantidade) return false;
    const auto valor = static_cast<std::uint32_t>(registro.valor) + static_cast<std::uint32_t>(C_crypt_Deslocamento(registro.tipo));
    bytes[static_cast<std::size_t>(registro.posicao)] = static_cast<char>(valor & 0xFFu);
  }
  saida = std::move(bytes);
  return true;
}

std::optional<std::string> C_crypt_Decodifica(std::string_view origem) {
  if (origem.size() > kCryptTamanhoMaximo || origem.size() < kCryptCabecalho + kCryptTamanhoRegistro)
    return std::nullopt;
  const std::size_t quantidade = (origem.size() - kCryptCabecalho) / kCryptTamanhoRegistro;
  std::vector<RegistroCrypt> registros;
  registros.reserve(quantidade);
  for (std::size_t i = 0; i < quantidade; ++i) {
    const std::size_t inicio = kCryptCabecalho + i * kCryptTamanhoRegistro;
    registros.push_back({LerInteiro(origem, inicio), LerInteiro(origem, inicio + 4), LerInteiro(origem, inicio + 8)});
  }
  std::string saida;
  if (!C_crypt_Montar(registros, saida, quantidade)) return std::nullopt;
  return saida;
}

}  // namespace pelvarn::update
