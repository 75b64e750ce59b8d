#include "update/Assinatura.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace pelvarn::update {

namespace {

struct LiberaChave {
  void operator()(EVP_PKEY* chave) const { EVP_PKEY_free(chave); }
};
struct LiberaContexto {
  void operator()(EVP_MD_CTX* contexto) const { EVP_MD_CTX_free(contexto); }
};

bool AssinadoPor(std::string_view mensagem, std::string_view assinatura, const ChavePublica& chave) {
  std::unique_ptr<EVP_PKEY, LiberaChave> publica(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, chave.data(), chave.size()));
  std::unique_ptr<EVP_MD_CTX, LiberaContexto> contexto(EVP_MD_CTX_new());
  if (!publica || !contexto) return false;
  if (EVP_DigestVerifyInit(contexto.get(), nullptr, nullptr, nullptr, publica.get()) != 1) return false;
  return EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(assinatura.data()),
                          assinatura.size(), reinterpret_cast<const unsigned char*>(mensagem.data()),
                          mensagem.size()) == 1;
}

}  // namespace

bool AssinaturaValida(std::string_view mensagem, std::string_view assinatura, const std::vector<ChavePublica>& chaves) {
  if (assinatura.size() != kTamanhoAssinatura) return false;
  for (const ChavePublica& chave : chaves)
    if (AssinadoPor(mensagem, assinatura, chave)) return true;
  return false;
}

struct ResumoSha256::Contexto {
  std::unique_ptr<EVP_MD_CTX, LiberaContexto> md{EVP_MD_CTX_new()};
};

ResumoSha256::ResumoSha256() : contexto_(std::make_unique<Contexto>()) {
  if (!contexto_->md || EVP_DigestInit_ex(contexto_->md.get(), EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
}

ResumoSha256::~ResumoSha256() = default;

void ResumoSha256::Acrescentar(std::string_view dados) {
  EVP_DigestUpdate(contexto_->md.get(), dados.data(), dados.size());
}

Sha256 ResumoSha256::Final() {
  Sha256 resumo{};
  unsigned int tamanho = 0;
  EVP_DigestFinal_ex(contexto_->md.get(), resumo.data(), &tamanho);
  return resumo;
}

}  // namespace pelvarn::update
