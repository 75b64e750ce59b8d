#pragma once
// The inputs of a connection form in the calculations' internal units (kgf, cm, kgf/cm²,
// kgf·cm), converted once on entry with ConverterUnidade. Lengths of the splice forms are always
// typed in millimetres; forces and moments follow the display units of the settings; strengths
// are typed in MPa.

#include <string_view>

namespace pelvarn::checks {

float TensaoInterna(float mpa);                                  // MPa to kgf/cm²
float ComprimentoInterno(float mm);                              // mm to cm
float ForcaInterna(float valor, std::string_view unidadeForca);  // display force to kgf
float MomentoInterno(float valor, std::string_view unidadeForca, std::string_view unidadeComprimento);

}  // namespace pelvarn::checks
