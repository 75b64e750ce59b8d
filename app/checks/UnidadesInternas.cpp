#include "app/checks/UnidadesInternas.h"

#include "app/core/Numeros.h"

namespace pelvarn::checks {

float TensaoInterna(float mpa) { return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa)); }

float ComprimentoInterno(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }

float ForcaInterna(float valor, std::string_view unidadeForca) {
  return static_cast<float>(ConverterUnidade(unidadeForca, "", "kgf", "", valor));
}

float MomentoInterno(float valor, std::string_view unidadeForca, std::string_view unidadeComprimento) {
  const std::string deComprimento = "." + std::string(unidadeComprimento);
  return static_cast<float>(ConverterUnidade(unidadeForca, deComprimento, "kgf", ".cm", valor));
}

float ForcaInterna(float valor, const UnidadesExibicao& unidades) { return ForcaInterna(valor, unidades.forca); }

float MomentoInterno(float valor, const UnidadesExibicao& unidades) {
  return MomentoInterno(valor, unidades.forca, unidades.comprimento);
}

}  // namespace pelvarn::checks
