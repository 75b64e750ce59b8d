#pragma once
// What the updater's tests make at run time with the openssl command (as a maker would): the test
// server's certificates and the Ed25519 keys that sign manifests; and the encoder of the scrambled
// parameter file, which only the tests need.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "update/Ajustes.h"

namespace pelvarn::update::teste {

struct MaterialTeste {
  std::filesystem::path pasta;
  std::filesystem::path certificado;          // the server's, for 127.0.0.1, trusted by the tests
  std::filesystem::path chaveCertificado;
  std::filesystem::path certificadoEstranho;  // another one for 127.0.0.1 that nobody trusts
  std::filesystem::path chaveEstranha;
  std::filesystem::path assinante;            // Ed25519 private keys (PEM)
  std::filesystem::path assinanteNovo;        // the key that takes over from `assinante`
  std::filesystem::path assinanteEstranho;
  ChavePublica publica{};
  ChavePublica publicaNova{};
};

// Made once per test program under the test output folder.
const MaterialTeste& Material();

// Runs /usr/bin/openssl with the arguments; its exit code.
int Openssl(const std::vector<std::string>& argumentos);

// The Ed25519 signature of `texto` by the private key in `chave`, made with `openssl pkeyutl`.
std::string Assinar(const std::filesystem::path& chave, std::string_view texto);

// The raw public key of the private key in `chave` (`openssl pkey -pubout -outform DER`, last 32 bytes).
ChavePublica ChavePublicaDe(const std::filesystem::path& chave);

// Scrambles `texto` with one record per byte, each of kind `tipos[i % tipos.size()]`.
std::string Codificar(std::string_view texto, const std::vector<std::int32_t>& tipos);
// One record as the file holds it.
std::string Registro(std::int32_t tipo, std::int32_t posicao, std::int32_t valor);
// The ten header bytes.
std::string Cabecalho();

std::string LerTudo(const std::filesystem::path& arquivo);
void GravarTudo(const std::filesystem::path& arquivo, std::string_view texto);
// The entries of a folder (empty when it is missing).
std::vector<std::string> Conteudo(const std::filesystem::path& pasta);

}  // namespace pelvarn::update::teste
