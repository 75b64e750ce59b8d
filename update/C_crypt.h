#pragma once
// The scrambled format of the updater's parameter file update.bin. It hides the contents from a
// casual reader; it has no key and no integrity check (what must be trusted comes signed, see
// Manifesto.h).
//
// File, little-endian: 10 header bytes that the decoder does not use, then records of three signed
// 32-bit integers (kind, position, value), as many whole records as the file holds; trailing bytes
// of an incomplete record are ignored. Each record gives one byte of the plain text, at its
// position; the plain text has as many bytes as there are records, positions that no record names
// keep the filler byte, and a later record for a position overwrites an earlier one. The byte is the
// record's value shifted by the offset of its kind (lowest 8 bits).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvarn::update {

struct RegistroCrypt {
  std::int32_t tipo;
  std::int32_t posicao;
  std::int32_t valor;
};

// The constants of the scheme, shared with the tool that writes the files.
inline constexpr unsigned char kCryptPreenchimento = 0x20;
inline constexpr std::int32_t kCryptTipoSubtrai = 0x4B1D;
inline constexpr std::int32_t kCryptTipoSoma = 0x2E77;
inline constexpr std::int32_t kCryptTipoSomaLonga = 0x6A03;
inline constexpr int kCryptDeslocamentoSubtrai = 17;
inline constexpr int kCryptDeslocamentoSoma = 41;
inline constexpr int kCryptDeslocamentoSomaLonga = 73;
inline constexpr int kCryptDeslocamentoPadrao = 5;

inline constexpr std::size_t kCryptCabecalho = 10;
inline constexpr std::size_t kCryptTamanhoRegistro = 12;
// The largest scrambled file read; a longer one is refused.
inline constexpr std::size_t kCryptTamanhoMaximo = 64 * 1024;

// What a record's value is shifted by for its kind.
int C_crypt_Deslocamento(std::int32_t tipo);

// The plain bytes of the records. False (and `saida` untouched) when a position lies outside the
// `quantidade` bytes of the output.
bool C_crypt_Montar(const std::vector<RegistroCrypt>& registros, std::string& saida, std::size_t quantidade);

// The plain text of a scrambled file held in memory; nothing when it is longer than
// kCryptTamanhoMaximo, holds no whole record (under 22 bytes) or names a position outside the output.
std::optional<std::string> C_crypt_Decodifica(std::string_view origem);

}  // namespace pelvarn::update
