#include "app/checks/NoTrelica.h"

#include <cmath>

namespace pelvarn::checks::no_trelica {

int CodigoDecisivo(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante) {
  if (diagonal1.presente) return diagonal1.codigo;
  if (diagonal2.presente) return diagonal2.codigo;
  return montante.codigo;
}

std::optional<int> CodigoFigura(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante) {
  if (!diagonal1.presente && !diagonal2.presente && !montante.presente) return std::nullopt;
  return CodigoDecisivo(diagonal1, diagonal2, montante);
}

int CodigoDaFigura(int codigo) {
  struct Dobra {
    int de, para;
  };
  constexpr Dobra kDobras[] = {{14, 4}, {15, 5}, {20, 0}};
  for (const Dobra& d : kDobras) {
    if (d.de == codigo) return d.para;
  }
  return codigo;
}

bool MesmoTipoDeSecao(std::initializer_list<Presenca> membros) {
  std::optional<int> referencia;
  for (const Presenca& m : membros) {
    if (!m.presente) continue;
    if (!referencia) referencia = m.codigo;
    if (m.codigo != *referencia) return false;
  }
  return true;
}

bool AbaixoDaSolicitacaoMinima(float kgf) { return std::fabs(kgf) < kSolicitacaoMinima; }

}  // namespace pelvarn::checks::no_trelica
