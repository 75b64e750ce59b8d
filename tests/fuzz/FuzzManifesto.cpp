// The updater's manifest (update/Manifesto.h): a text signed with Ed25519. Each input is read
// twice: signed by a key of this harness (made once), so that every line reaches the parser, and
// as it came with its last 64 bytes taken for the signature, which must never be accepted.
// Nothing may crash; a manifest read as valid names the setup's size.
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "update/Assinatura.h"
#include "update/Manifesto.h"

namespace {

using pelvarn::update::ChavePublica;

struct Chave {
  EVP_PKEY* privada = nullptr;
  ChavePublica publica{};
};

const Chave& ChaveDoHarness() {
  static const Chave chave = [] {
    Chave c;
    EVP_PKEY_CTX* contexto = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (contexto == nullptr || EVP_PKEY_keygen_init(contexto) <= 0 || EVP_PKEY_keygen(contexto, &c.privada) <= 0)
      std::abort();
    EVP_PKEY_CTX_free(contexto);
    std::size_t n = c.publica.size();
    if (EVP_PKEY_get_raw_public_key(c.privada, c.publica.data(), &n) <= 0 || n != c.publica.size()) std::abort();
    return c;
  }();
  return chave;
}

std::string Assinar(std::string_view texto) {
  EVP_MD_CTX* contexto = EVP_MD_CTX_new();
  std::string assinatura(pelvarn::update::kTamanhoAssinatura, '\0');
  std::size_t n = assinatura.size();
  if (contexto == nullptr || EVP_DigestSignInit(contexto, nullptr, nullptr, nullptr, ChaveDoHarness().privada) <= 0 ||
      EVP_DigestSign(contexto, reinterpret_cast<unsigned char*>(assinatura.data()), &n,
                     reinterpret_cast<const unsigned char*>(texto.data()), texto.size()) <= 0)
    std::abort();
  EVP_MD_CTX_free(contexto);
  return assinatura;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pelvarn::update;
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  const std::vector<ChavePublica> chaves = {ChaveDoHarness().publica};

  const LeituraManifesto assinado = LerManifesto(texto, Assinar(texto), chaves);
  if (assinado.estado == EstadoManifesto::Valido && assinado.manifesto.tamanho == 0)
    std::abort();  // a valid manifest names the setup's size
  (void)LerVersao(texto);

  if (size > kTamanhoAssinatura) {
    const std::string_view corpo = texto.substr(0, size - kTamanhoAssinatura);
    const std::string_view assinatura = texto.substr(size - kTamanhoAssinatura);
    if (LerManifesto(corpo, assinatura, chaves).estado != EstadoManifesto::Recusado && assinatura != Assinar(corpo))
      std::abort();
  }
  return 0;
}
