#pragma once
// The design forces of the host's load combinations, by connection type: the force names (the
// columns of the combinations window) and the inputs a verification run fills with them.

#include <initializer_list>
#include <string_view>

namespace pelvarn {

struct ForcaCombinacao {
  std::string_view nome;     // the force's name in the combination ("NSd1", "VSd1" ...)
  std::string_view entrada;  // the input a run fills; empty: none
  std::string_view padrao;   // the text when the combination lacks the force
};

struct ForcasLigacao {
  int tipoLigacao;
  std::initializer_list<ForcaCombinacao> forcas;
  // The inputs are filled only while enabled (the members a node has).
  bool somenteHabilitadas;
  // Column bases: the axial force goes in as its magnitude, and its sign checks the compression
  // or the tension button.
  std::string_view botaoCompressao;
  std::string_view botaoTracao;
};

// The forces of a connection type; null for a type without them.
const ForcasLigacao* ForcasDaLigacao(int tipoLigacao);

// The input of that name (without regard to case) is one a run fills with a force of the type's
// combinations: what is typed there is never verified.
bool EntradaDeForca(int tipoLigacao, std::string_view nome);

// The axial force of a column base (its sign decides compression or tension).
inline constexpr std::string_view kNormalBase = "NSd1";

}  // namespace pelvarn
