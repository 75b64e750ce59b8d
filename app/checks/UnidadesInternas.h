#pragma once
// The internal units of the calculations (kgf, cm, kgf/cm², kgf·cm) and the progress code of a
// running calculation, shared by the families whose forms type lengths in millimetres and
// strengths in MPa, and whose forces and moments follow the display units of the settings. The
// inputs are converted once on entry.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/ValoresEntrada.h"

namespace pelvarn::checks {

// The display units of the settings, as TextoUnidade gives them: force "kgf", "kN" or "tf";
// length "mm", "cm" or "m".
struct UnidadesExibicao {
  std::string forca = "kgf";
  std::string comprimento = "cm";
};

float TensaoInterna(float mpa);                                         // MPa to kgf/cm²
float ComprimentoInterno(float mm);                                     // mm to cm
float ForcaInterna(float valor, std::string_view unidadeForca);         // display force to kgf
float MomentoInterno(float valor, std::string_view unidadeForca, std::string_view unidadeComprimento);
float ForcaInterna(float valor, const UnidadesExibicao& unidades);      // display force to kgf
float MomentoInterno(float valor, const UnidadesExibicao& unidades);    // display force·length to kgf·cm

// The progress code of the running calculation: cell 109 of the value block, written as each
// stage begins, so that the verification driver names the stage a calculation fault stopped.
class ProgressoCalculo {
 public:
  explicit ProgressoCalculo(ValoresEntrada& valores) : valores_(valores) {}
  void Marcar(std::int32_t codigo) { valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }

 private:
  ValoresEntrada& valores_;
};

}  // namespace pelvarn::checks
