#pragma once
// The update manifest: the server's word on the newest version, signed by the maker.
//
// A UTF-8 text of at most 64 KiB, lines "key=value" (LF or CR LF; blank lines are skipped), each key
// at most once:
//   produto=Pelvarn
//   versao=4.0.3.0                  four numbers 0-65535
//   tamanho=1234567                 bytes of the setup
//   sha256=<64 hex digits>          of the setup
//   mensagem_antes=...              shown before the setup runs, when longer than one character
//   mensagem_depois=...             shown after it has run, likewise
// Keys this updater does not know are skipped. Beside it on the server lies its signature: the
// 64 bytes of an Ed25519 signature over the whole file. The signature is checked before anything
// in the file is read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "update/Ajustes.h"
#include "update/Assinatura.h"

namespace pelvarn::update {

inline constexpr std::size_t kManifestoTamanhoMaximo = 64 * 1024;
inline constexpr std::string_view kProdutoManifesto = "Pelvarn";

// Four numbers: major, minor, release, build.
struct Versao {
  std::array<int, 4> partes{};
  int Maior() const { return partes[0]; }
  // "4.0.3.12".
  std::string Texto() const;
};

// "a.b.c.d", each part 0 to 65535 in decimal; nothing for any other text.
std::optional<Versao> LerVersao(std::string_view texto);

// Whether the server's version is newer than the installed one of the same major: its minor,
// release and build numbers, compared in this order, are greater at the first part where they differ.
bool VersaoMaisNova(const Versao& site, const Versao& instalada);

struct Manifesto {
  Versao versao;
  std::uint64_t tamanho = 0;
  Sha256 sha256{};
  std::string mensagemAntes;
  std::string mensagemDepois;
};

enum class EstadoManifesto {
  Valido,
  Recusado,   // bad signature, too long, another product, a line or value that does not parse
  SemVersao,  // signed and readable, but without a version
};

struct LeituraManifesto {
  EstadoManifesto estado = EstadoManifesto::Recusado;
  Manifesto manifesto;
};

LeituraManifesto LerManifesto(std::string_view texto, std::string_view assinatura,
                              const std::vector<ChavePublica>& chaves);

}  // namespace pelvarn::update
