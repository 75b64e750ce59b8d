#include "app/checks/UnidadesInternas.h"

#include "app/core/Numeros.h"

namespace pelvarn::checks {

float TensaoInterna(float mpa) { return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa)); }

float ComprimentoInterno(float mm) { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm)); }

float ForcaInterna(float valor, const UnidadesExibicao& unidades) {
  return static_cast<float>(ConverterUnidade(unidades.forca, "", "kgf", "", valor));
}

float MomentoInterno(float valor, const UnidadesExibicao& unidades) {
  return static_cast<float>(ConverterUnidade(unidades.forca, "." + unidades.comprimento, "kgf", ".cm", valor));
}

}  // namespace pelvarn::checks
