// The decoder of the scrambled parameter file: the plain text from the records, what it ignores
// and what it refuses.

#include <gtest/gtest.h>

#include "MaterialTeste.h"
#include "update/C_crypt.h"

namespace pelvarn::update {
namespace {

using teste::Cabecalho;
using teste::Codificar;
using teste::Registro;

struct CasoCrypt {
  const char* nome;
  std::string arquivo;
  std::optional<std::string> texto;  // nothing: refused
};

// The output has as many bytes as the file has complete records, which is why position 1 is
// refused in a file with a single record.
TEST(Crypt, DecodesKeepsFillerIgnoresTailAndRefusesWhatItCannotPlace) {
  const std::string filler(1, static_cast<char>(kCryptPreenchimento));
  // The record holds the character minus the offset that the decoder adds back. Header and record
  // make 22 bytes, so cutting to 21 leaves no complete record.
  const std::string umRegistro = Cabecalho() + Registro(kCryptTipoSoma, 0, 'A' - kCryptDeslocamentoSoma);
  // Codificar takes its offsets from C_crypt_Deslocamento, while the hand-built records use the
  // named constants and so pin the offset of each kind independently. In the filler case three
  // records name positions 2, 2 and 0: 'y' replaces 'z' and position 1 is never written.
  const CasoCrypt casos[] = {
      {"one record gives one byte", umRegistro, "A"},
      {"every kind shifts by its own offset",
       Codificar("update.bin", {kCryptTipoSubtrai, kCryptTipoSoma, kCryptTipoSomaLonga, 7}), "update.bin"},
      {"the first kind subtracts its offset, the third adds its own",
       Cabecalho() + Registro(kCryptTipoSubtrai, 0, 'a' + kCryptDeslocamentoSubtrai) +
           Registro(kCryptTipoSomaLonga, 1, 'b' - kCryptDeslocamentoSomaLonga),
       "ab"},
      {"positions no record names keep the filler, a later record wins",
       Cabecalho() + Registro(kCryptTipoSoma, 2, 'z' - kCryptDeslocamentoSoma) + Registro(9, 2, 'y' - kCryptDeslocamentoPadrao) +
           Registro(9, 0, 'x' - kCryptDeslocamentoPadrao),
       "x" + filler + "y"},
      {"an incomplete record at the end is ignored", umRegistro + std::string(11, '\x7f'), "A"},
      {"only the lowest 8 bits count", Cabecalho() + Registro(kCryptTipoSoma, 0, 0x100 + 'B' - kCryptDeslocamentoSoma),
       "B"},
      {"21 bytes hold no record", umRegistro.substr(0, 21), std::nullopt},
      {"the header alone", Cabecalho(), std::nullopt},
      {"a position past the output", Cabecalho() + Registro(kCryptTipoSoma, 1, 0), std::nullopt},
      {"a negative position", Cabecalho() + Registro(kCryptTipoSoma, -1, 0), std::nullopt},
      {"64 KiB and one byte", Cabecalho() + std::string(kCryptTamanhoMaximo + 1 - kCryptCabecalho, '\0'), std::nullopt},
  };
  for (const CasoCrypt& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Comparing optionals keeps a refusal distinct from an empty text.
    EXPECT_EQ(C_crypt_Decodifica(caso.arquivo), caso.texto);
  }
}

TEST(Crypt, LargestFileIsDecoded) {
  // The division rounds down to whole records: with a 10-byte header, 12-byte records and a 64 KiB
  // limit, 5460 records fit and the file has 65530 bytes.
  const std::size_t registros = (kCryptTamanhoMaximo - kCryptCabecalho) / kCryptTamanhoRegistro;
  const std::string texto(registros, 'k');
  const std::string arquivo = Codificar(texto, {kCryptTipoSomaLonga});
  ASSERT_LE(arquivo.size(), kCryptTamanhoMaximo);
  EXPECT_EQ(C_crypt_Decodifica(arquivo), texto);
}

}  // namespace
}  // namespace pelvarn::update
