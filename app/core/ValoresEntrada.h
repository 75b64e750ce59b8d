#pragma once
// The value block of a connection form: 112 cells of four bytes. Cells 1 to 99 hold the numeric
// inputs Edit1 .. Edit99 as single-precision values, exactly as typed; a few cells above them hold
// integers (the named cells below). The detailing library reads the same block.
// A cell is four bytes seen either as a float or as a 32-bit integer; both views read the same bits.

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pelvarn {

class ValoresEntrada {
 public:
  static constexpr int kNumeroCelulas = 112;

  // Inputs Edit1 .. Edit99 go to cells 1 .. 99; cell 0 is never written.
  static constexpr int kPrimeiraEntrada = 1;
  static constexpr int kUltimaEntrada = 99;

  // Integer cells. 100, 101 and 110 are not used.
  static constexpr int kContadorAviso = 102;       // tick counter of the blinking warning
  static constexpr int kFamiliaPerfil1 = 103;      // profile family codes kept by some forms
  static constexpr int kFamiliaPerfil2 = 104;
  static constexpr int kContadorTitulo1 = 105;     // report heading counters, levels 1 to 3
  static constexpr int kContadorTitulo2 = 106;
  static constexpr int kContadorTitulo3 = 107;
  static constexpr int kTipoLigacao = 108;         // connection type number: sections, last values
  static constexpr int kCodigoProgresso = 109;     // progress code of the running calculation
  static constexpr int kNumeroLigacao = 111;       // connection type number written as ZuzNumber

  float Real(int celula) const { return std::bit_cast<float>(celulas_[Indice(celula)]); }
  void DefinirReal(int celula, float valor) {
    celulas_[Indice(celula)] = std::bit_cast<std::uint32_t>(valor);
  }

  std::int32_t Inteiro(int celula) const {
    return std::bit_cast<std::int32_t>(celulas_[Indice(celula)]);
  }
  void DefinirInteiro(int celula, std::int32_t valor) {
    celulas_[Indice(celula)] = std::bit_cast<std::uint32_t>(valor);
  }

  // Every cell back to 0 (0.0f and 0 share the same bits).
  void Limpar() { celulas_.fill(0); }

  static constexpr bool CelulaValida(int celula) { return celula >= 0 && celula < kNumeroCelulas; }

 private:
  static std::size_t Indice(int celula) {
    if (!CelulaValida(celula)) {
      throw std::out_of_range("ValoresEntrada: célula " + std::to_string(celula) +
                              " fora de 0.." + std::to_string(kNumeroCelulas - 1));
    }
    return static_cast<std::size_t>(celula);
  }

  std::array<std::uint32_t, kNumeroCelulas> celulas_{};
};

static_assert(sizeof(float) == 4 && sizeof(std::int32_t) == 4);

}  // namespace pelvarn
