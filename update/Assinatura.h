#pragma once
// Ed25519 signatures and SHA-256 digests, through OpenSSL.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "update/Ajustes.h"

namespace pelvarn::update {

inline constexpr std::size_t kTamanhoAssinatura = 64;  // bytes of an Ed25519 signature

using Sha256 = std::array<unsigned char, 32>;

// Whether `assinatura` is an Ed25519 signature of `mensagem` by one of `chaves`. A signature of
// another length is refused.
bool AssinaturaValida(std::string_view mensagem, std::string_view assinatura, const std::vector<ChavePublica>& chaves);

// A SHA-256 digest computed piece by piece, while the data is stored.
class ResumoSha256 {
 public:
  ResumoSha256();
  ~ResumoSha256();
  ResumoSha256(const ResumoSha256&) = delete;
  ResumoSha256& operator=(const ResumoSha256&) = delete;

  void Acrescentar(std::string_view dados);
  // The digest of everything added; the object is spent afterwards.
  Sha256 Final();

 private:
  struct Contexto;
  std::unique_ptr<Contexto> contexto_;
};

}  // namespace pelvarn::update
